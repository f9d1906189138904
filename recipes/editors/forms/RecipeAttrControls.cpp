// The version, supplementary number, product, animal-kind and humidity rows of the
// recipe editor's attribute panel and their pickers.
#include "recipes/editors/forms/RecipeAttrControls.h"

#include "core/Logger.h"
#include "core/ProgramSettings.h"
#include "dictionaries/framework/AppContext.h"
#include "core/forms/WidgetKit.h"
#include "dictionaries/framework/controls/SimpleGroupPickers.h"
#include "dictionaries/raw/Prod.h"
#include "dictionaries/raw/forms/ProdDict.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/RawContext.h"
#include "localisation/LCStrings.h"
#include "platform/grid/GridTypes.h"
#include "recipes/editing/AbstMultiBlendDM.h"
#include "recipes/editors/forms/RecipeEditor.h"
#include "recipes/model/HumidityNormalisationModes.h"
#include "recipes/model/RcpContext.h"
#include "recipes/model/RcpTypes.h"

#include <QComboBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

// Builds the rows of the attribute panel and carries their values both ways between the widgets
// and the data module. A typed text, a chosen mode or a picked id passes through a commit or
// select method into WriteAttribute; what the module reports comes back through ShowAttribute. The
// edit's modified flag separates the two directions, since a text set by code does not count as
// typed. The pickers return 0 for "nothing chosen", and FReadOnly stops the commits and the
// pickers even when they are called without the buttons.
TProdDictPicker ProdDictPickerOf(const TAppContext& context, int docTypeID)
{
    const int kind = docTypeID == RcpIDs::DocPremix || docTypeID == RcpIDs::DocRacion ? docTypeID : RcpIDs::DocRcp;
    // The picker keeps a reference to the context, which must outlive it; the kind is copied.
    return [&context, kind](int prodID) { return TfmRcpProdDict::SelectProd(context, kind, prodID); };
}

// The object is a child of the editor and the widgets are children of the panel, so Qt deletes
// them all. With numberRow 0 the version lands in row 1 and the supplementary number in row 2, so
// the number's row must already be in the form.
TRecipeAttrControls::TRecipeAttrControls(TfmRecipeEditor& editor, QFormLayout& form, int numberRow)
    : QObject(&editor), FEditor(editor)
{
    QWidget* panel = editor.pnlMixAttributes;
    const auto label = [&](const char* name, const QString& text, QWidget* buddy) {
        auto* lb = new QLabel(text, panel);
        lb->setObjectName(QLatin1String(name));
        lb->setBuddy(buddy);
        return lb;
    };
    edtAttrVersion = NewNamed<QLineEdit>(panel, "edtAttrVersion");
    // The upper bound is the largest int, so an accepted text fits the toInt of CommitVersion. Qt
    // holds back editingFinished while the validator does not accept the text.
    edtAttrVersion->setValidator(new QIntValidator(0, 2147483647, edtAttrVersion));
    form.insertRow(numberRow + 1, label("lbAttrVersion", LC("Версия:"), edtAttrVersion), edtAttrVersion);
    edtAttrSuppNumber = NewNamed<QLineEdit>(panel, "edtAttrSuppNumber");
    form.insertRow(numberRow + 2, label("lbAttrSuppNumber", LC("Доп. номер:"), edtAttrSuppNumber),
                   edtAttrSuppNumber);

    // The product and the kind are the pickers' to set.
    edtProdType = NewReadOnlyEdit(panel, "edtProdType");
    btnProdType = NewToolButton(panel, "btnProdType");
    form.addRow(label("lbProdType", LC("Тип продукции:"), edtProdType),
                BoxWithButtons(panel, edtProdType, {btnProdType}));
    edtAttrBeast = NewReadOnlyEdit(panel, "edtAttrBeast");
    btnAttrBeast = NewToolButton(panel, "btnAttrBeast");
    form.addRow(label("lbAttrBeast", LC("Вид животного:"), edtAttrBeast),
                BoxWithButtons(panel, edtAttrBeast, {btnAttrBeast}));
    cbxHumidityNormalisation = NewNamed<QComboBox>(panel, "cbxHumidityNormalisation");
    // The mode's ID travels as the item data: CommitHumidityNormalisation reads it and
    // ShowAttribute searches by it, so the order of the list is free to change.
    for (const TIDName& mode : HumidityNormalisationChoices())
        cbxHumidityNormalisation->addItem(mode.Name, mode.ID);
    // Qt selects the first item added to an empty combo box. Clearing that keeps the row blank
    // until the module reports the recipe's mode.
    cbxHumidityNormalisation->setCurrentIndex(-1);
    form.addRow(label("lbHumidityNormalisation", LC("Усушка/увлажнение продукта:"), cbxHumidityNormalisation),
                cbxHumidityNormalisation);

    // The version belongs to the codes "number/version"; the supplementary
    // number to the programs that keep one.
    IRcpContext* rcp = editor.MixDM().Host().Rcp;
    // Without a recipe context the format counts as 0, which hides the version row.
    const int codeFormat = rcp ? rcp->Settings().RcpCodeFormat : 0;
    // The program's switch, as the archives read it for their column.
    const TProgramSettings* settings = editor.MixDM().Host().WindowContext().Settings;
    const bool suppNumber = settings && settings->RcpHasSuppNumber();
    // A hidden row stays in the form with its widgets, so ShowAttribute can fill it without asking
    // whether it is shown.
    form.setRowVisible(edtAttrVersion, codeFormat == 4 || codeFormat == 10);
    form.setRowVisible(edtAttrSuppNumber, suppNumber);

    connect(edtAttrVersion, &QLineEdit::editingFinished, this, [this] { CommitVersion(); });
    connect(edtAttrSuppNumber, &QLineEdit::editingFinished, this, [this] { CommitSuppNumber(); });
    connect(btnProdType, &QToolButton::clicked, this, [this] { SelectProduct(); });
    connect(btnAttrBeast, &QToolButton::clicked, this, [this] { SelectBeastGroup(); });
    // A user's choice only: the module's own report selects without writing back.
    connect(cbxHumidityNormalisation, &QComboBox::activated, this, [this] { CommitHumidityNormalisation(); });
}

// The product and kind edits are missing here because they are created read-only; their buttons
// are what changes.
void TRecipeAttrControls::SetReadOnly(bool readOnly)
{
    FReadOnly = readOnly;
    edtAttrVersion->setReadOnly(readOnly);
    edtAttrSuppNumber->setReadOnly(readOnly);
    btnProdType->setEnabled(!readOnly);
    btnAttrBeast->setEnabled(!readOnly);
    cbxHumidityNormalisation->setEnabled(!readOnly);
}

// The editor is told through AttributeWritten after a refused write too. The result lets the
// pickers go on after a successful write alone.
bool TRecipeAttrControls::WriteAttribute(TParamAttribute attribute, const QVariant& value)
{
    const bool written = RunReported([&] { FEditor.MixDM().AttributeChange(attribute, value); }, ShowFailure);
    FEditor.AttributeWritten();
    return written;
}

void TRecipeAttrControls::CommitVersion()
{
    // The modified flag is set by typing and cleared by setText, so a version that ShowAttribute
    // put here is not written back.
    if (FReadOnly || !edtAttrVersion->isModified())
        return;
    // Cleared before the write: Enter followed by loss of focus ends the editing twice, and the
    // second time must not write again.
    edtAttrVersion->setModified(false);
    WriteAttribute(paVersion, edtAttrVersion->text().trimmed().toInt());
}

void TRecipeAttrControls::CommitSuppNumber()
{
    if (FReadOnly || !edtAttrSuppNumber->isModified())
        return;
    edtAttrSuppNumber->setModified(false);
    // The text goes to the module as typed, spaces included, because this number need not be
    // numeric.
    WriteAttribute(paSuppNum, edtAttrSuppNumber->text());
}

void TRecipeAttrControls::CommitHumidityNormalisation()
{
    // Index -1 means that no mode is selected, so there is no item data to read.
    if (FReadOnly || cbxHumidityNormalisation->currentIndex() < 0)
        return;
    const int mode = cbxHumidityNormalisation->currentData().toInt();
    // The module fires the attribute back: a refused or unchanged mode shows what the recipe keeps.
    if (FEditor.ActiveRcp() && static_cast<int>(FEditor.ActiveRcp()->Options().HumidityNormalisation()) != mode)
        WriteAttribute(paHumidityNormalisation, mode);
}

// Gives an empty name when the context or the dictionary is absent, when the id is 0 and when the
// id is unknown, so callers can show the result as it is.
QString TRecipeAttrControls::BeastName(int beastID) const
{
    IRcpContext* rcp = FEditor.MixDM().Host().Rcp;
    const TBeastDct* kinds = rcp ? rcp->Raws().BeastDct() : nullptr;
    const TBeast* kind = kinds && beastID != 0 ? kinds->Find(beastID) : nullptr;
    return kind ? kind->Name() : QString();
}

QString TRecipeAttrControls::ProductName(int prodID) const
{
    IRcpContext* rcp = FEditor.MixDM().Host().Rcp;
    TProdDct* products = rcp ? rcp->ProdDct() : nullptr;
    const TProd* prod = products && prodID != 0 ? products->GetByID(prodID) : nullptr;
    return prod ? prod->Name() : QString();
}

// A false result tells the editor to look for the attribute among its own rows. Setting a text
// here also clears the edit's modified flag, which keeps a reported value from being committed.
bool TRecipeAttrControls::ShowAttribute(TParamAttribute attribute, const QVariant& value)
{
    switch (attribute) {
    case paVersion:
        // A null of a number type would turn into the text "0", so it is shown as blank instead.
        edtAttrVersion->setText(value.isNull() ? QString() : value.toString());
        return true;
    case paSuppNum:
        edtAttrSuppNumber->setText(value.toString());
        return true;
    case paBeastID:
        // A kind the dictionary does not know shows nothing.
        edtAttrBeast->setText(BeastName(value.toInt()));
        return true;
    case paHumidityNormalisation:
        // A mode the list does not offer leaves the selection as it is.
        if (const int index = cbxHumidityNormalisation->findData(value.toInt()); index >= 0)
            cbxHumidityNormalisation->setCurrentIndex(index);
        return true;
    case paProdID:
        // Product id 0 counts as handled but leaves the shown name in place.
        if (value.toInt() != 0)
            edtProdType->setText(ProductName(value.toInt()));
        return true;
    default:
        return false;
    }
}

int TRecipeAttrControls::PickBeastGroup() const
{
    const TMixedFeedRcpData* rcp = FEditor.ActiveRcp();
    IRcpContext* context = FEditor.MixDM().Host().Rcp;
    TBeastDct* kinds = context ? context->Raws().BeastDct() : nullptr;
    if (FReadOnly || !rcp || !kinds)
        return 0;
    // The tree opens on the recipe's present kind.
    const TAbstDctBrowserParams chosen = TfmSimpleGroupObjectBrowser::ShowGroups(
        FEditor.MixDM().Host().WindowContext(), &kinds->DctTree(), rcp->Header().BeastType(), 0, LC("Выберите группу"));
    // A key that is not a kind of the dictionary counts as no choice, just like a cancelled
    // dialog.
    return chosen.Canceled || !kinds->Find(chosen.SelKey) ? 0 : chosen.SelKey;
}

void TRecipeAttrControls::SelectBeastGroup()
{
    const int chosen = PickBeastGroup();
    // The module refuses a kind outside its product's; the editor stays.
    if (chosen != 0 && WriteAttribute(paBeastID, chosen))
        edtAttrBeast->setText(BeastName(chosen));
}

int TRecipeAttrControls::PickProduct() const
{
    const TMixedFeedRcpData* rcp = FEditor.ActiveRcp();
    if (FReadOnly || !rcp)
        return 0;
    // GetProdDictClass returns a function for the recipe's document type; it is called at once
    // with the recipe's present product.
    const TAbstDctBrowserParams chosen = FEditor.GetProdDictClass()(rcp->Header().ProdID());
    return chosen.Canceled ? 0 : chosen.SelKey;
}

void TRecipeAttrControls::SelectProduct()
{
    const int chosen = PickProduct();
    if (chosen == 0)
        return;
    edtProdType->setText(ProductName(chosen));
    // The window caption names the product, so it is refreshed once the recipe has taken the new
    // one.
    if (WriteAttribute(paProdID, chosen))
        FEditor.RefreshCaption();
}
