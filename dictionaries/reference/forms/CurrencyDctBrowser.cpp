/*
 * Puts the currency table into a grid that is edited in place, then brings the application's
 * loaded currencies up to date when the window closes. The constructor readies the query, the
 * defaults for a new row and the columns, while the base browser runs the window. The overrides
 * call the base version first and then adjust what it set up. DoCloseBrowser decides whether
 * ReloadCurrencyDct has to run.
 */
#include "dictionaries/reference/forms/CurrencyDctBrowser.h"

#include "core/forms/GridUtils.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/reference/Currency.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "dictionaries/reference/storage/ReferenceListsStorage.h"
#include "localisation/LCStrings.h"
#include "platform/grid/DBGridEh.h"

TfmCurrencyDct::TfmCurrencyDct(const TBrowserArgs& args) : TfmAbstDctBrowser(args)
{
    setObjectName(QStringLiteral("fmCurrencyDct"));
    TReferenceListsStorage::PrepareCurrencies(fdsDct);
    fdsDct.AutoUpdateOptions.KeyFields = QStringLiteral("CURRENCY_ID");
    fdsDct.OnNewRecord = [](TDataSet* ds) {
        const QString name = LC("Новая валюта");
        ds->FieldByName(QStringLiteral("CURRENCY_NAME")).SetValue(name);
        ds->FieldByName(QStringLiteral("CURRENCY_SHORT_NAME")).SetValue(name);
        ds->FieldByName(QStringLiteral("EXCHANGE_RATE")).SetValue(1.0);
    };
    dgrDDB->SetReadOnly(false);
    dgrDDB->SetEditing(true);
    // Row selection goes off so that a single cell can take the focus and be typed into.
    dgrDDB->SetOption(dgRowSelect, false);
    AddGridColumn(dgrDDB, QStringLiteral("CURRENCY_NAME"), QStringLiteral("Наименование"), 0, 0, false, false, 220);
    AddGridColumn(dgrDDB, QStringLiteral("CURRENCY_SHORT_NAME"), QStringLiteral("сокр. наименование"), 0, 0, false, false, 120);
    AddGridColumn(dgrDDB, QStringLiteral("EXCHANGE_RATE"), QStringLiteral("Курс"), 0, 0, false, false, 90);
}

void TfmCurrencyDct::InitBrowser()
{
    TfmAbstDctBrowser::InitBrowser();
    // Added with |= after the base call, so the flags set there stay.
    Flag |= dfSmartInsert;
}

void TfmCurrencyDct::UpdateActions(QWidget* control)
{
    TfmAbstDctBrowser::UpdateActions(control);
    Commands().HideCopyEditPrint();
}

QString TfmCurrencyDct::GetWindowCaption() const { return LC("Валюты"); }

void TfmCurrencyDct::DoCloseBrowser()
{
    // MResult 1 reloads even if Params.Canceled is set, and any other result reloads unless it is
    // set.
    TfmAbstDctBrowser::DoCloseBrowser();
    // A picker left with Cancel changed nothing.
    if (MResult != 1 && Params.Canceled)
        return;
    ReloadCurrencyDct();
}

void TfmCurrencyDct::ReloadCurrencyDct()
{
    // Without a currency dictionary in the context there is nothing to reload.
    if (auto* currencies = Context().Dct<TCurrencyDct>(OwnedDct::CurrencyDct))
        currencies->Load();
}
