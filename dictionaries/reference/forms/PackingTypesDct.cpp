/*
 * Shows the packing types in a grid edited in place, with prices displayed in the program's format
 * but edited as the plain field value. The constructor sets up the dataset handlers and the
 * columns; InitBrowser later gives the price column a heading with the currency name, so that
 * column has to exist by then.
 */
#include "dictionaries/reference/forms/PackingTypesDct.h"

#include "core/ProgramSettings.h"
#include "core/forms/GridUtils.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/reference/PackingTypes.h"
#include "dictionaries/reference/storage/ReferenceListsStorage.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/grid/DBGridEh.h"

namespace {

// The price as the program shows prices: with the primary currency's parts
// or without them.
QString FormatPackingPrice(const TProgramSettings* settings, double price)
{
    // Two decimals are the default, also when there are no settings; for a currency without parts
    // a price of 12.4 is shown as 12. Trimming removes the padding to ten characters.
    const int digits = settings && !settings->PrimaryCurrencyHasParts() ? 0 : 2;
    return Format(QStringLiteral("%10.*n"), {digits, price}).trimmed();
}

} // namespace

TfmPackingTypesDct::TfmPackingTypesDct(const TBrowserArgs& args) : TfmAbstDctBrowser(args)
{
    setObjectName(QStringLiteral("fmPackingTypesDct"));
    TReferenceListsStorage::PreparePackingTypes(fdsDct);
    fdsDct.AutoUpdateOptions.KeyFields = QStringLiteral("PACKING_TYPE_ID");
    fdsDct.AfterInsert = [this](TDataSet* ds) {
        ds->FieldByName(QStringLiteral("PACKING_TYPE_NAME")).SetValue(GetDefaultNewObjectName());
    };
    fdsDct.AfterOpen = [this](TDataSet* ds) {
        if (TField* field = ds->FindField(QStringLiteral("PACKING_PRICE")))
            field->OnGetText = [settings = Context().Settings](TField* f, QString& text, bool displayText) {
                // An empty price stays blank instead of showing as zero. The cell editor asks with
                // displayText false and gets the unrounded value, so opening a cell does not lose
                // decimals.
                text = f->IsNull()    ? QString()
                       : displayText ? FormatPackingPrice(settings, f->AsFloat())
                                     : f->FormatValue(f->Value(), false);
            };
    };
    dgrDDB->SetReadOnly(false);
    dgrDDB->SetEditing(true);
    dgrDDB->SetOption(dgRowSelect, false);
    AddGridColumn(dgrDDB, QStringLiteral("PACKING_TYPE_NAME"), QStringLiteral("Наименование"), 0, 0, false, false, 220);
    AddGridColumn(dgrDDB, QStringLiteral("PACKING_SIZE"), QStringLiteral("Вес, кг."), 0, 0, false, false, 90);
    AddGridColumn(dgrDDB, QStringLiteral("PACKING_PRICE"), QStringLiteral("Стоимость упаковки"), 0, 0, false, false, 140);
}

void TfmPackingTypesDct::InitBrowser()
{
    TfmAbstDctBrowser::InitBrowser();
    Flag |= dfSmartInsert;
    const QString currency = Context().Settings ? Context().Settings->CurrencyShortName() : QString();
    if (TColumnEh* price = FindGridColumn(dgrDDB, QStringLiteral("PACKING_PRICE")))
        price->Title().SetCaption(TPackingTypeList::PriceCaption(currency));
}

void TfmPackingTypesDct::UpdateActions(QWidget* control)
{
    TfmAbstDctBrowser::UpdateActions(control);
    // Follows the base class update, which could otherwise bring these commands back.
    Commands().HideCopyEditPrint();
}

QString TfmPackingTypesDct::GetWindowCaption() const { return LCKey(QStringLiteral("PACKING_TYPES")); }

QString TfmPackingTypesDct::GetDefaultNewObjectName() const { return LC("Новый вид упаковки"); }
