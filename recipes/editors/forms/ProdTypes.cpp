// The product types of compound feeds and the concentrate's product dialog.
#include "recipes/editors/forms/ProdTypes.h"

#include "core/Logger.h"
#include "recipes/data/RcpArchiveStorage.h"
#include "core/forms/GridUtils.h"
#include "core/forms/WidgetKit.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/controls/SimpleGroupPickers.h"
#include "dictionaries/raw/forms/ProdDict.h"
#include "localisation/LCStrings.h"
#include "platform/grid/DBGridEh.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QToolButton>

// ------------------------------------------------------------ product types

TfmAbstProdTypesDct::TfmAbstProdTypesDct(const TBrowserArgs& args, bool withProcessing) : TfmAbstDctBrowser(args)
{
    setObjectName(QStringLiteral("fmAbstProdTypesDct"));
    // TfmRcpProdTypesDct prepares the same dataset again once this constructor has finished, so
    // settings both routines make end up as the derived class wants them.
    TRcpArchiveStorage::PrepareProdTypeCosts(fdsDct);
    // Automatic updates find the edited row by this key, so it must match GetKeyField.
    fdsDct.AutoUpdateOptions.KeyFields = QStringLiteral("PRODTYPE_ID");
    dgrDDB->SetReadOnly(false);
    dgrDDB->SetEditing(true);
    // Selecting whole rows would keep a single cell from being edited in place.
    dgrDDB->SetOption(dgRowSelect, false);
    AddGridColumn(dgrDDB, QStringLiteral("PRODTYPE_NAME"), LC("Тип комбикормовой продукции"), 0, 0, false,
                  false, 206);
    if (withProcessing)
        AddGridColumn(dgrDDB, QStringLiteral("PROCESSING_NAME"), LC("Наименование процесса производства"), 0,
                      0, false, false, 263);
    AddGridColumn(dgrDDB, QStringLiteral("PROD_OVER_PRICE"), LC("Издержки, руб./тонну"), 0, 0, false, false,
                  118);
}

void TfmAbstProdTypesDct::InitBrowser()
{
    TfmAbstDctBrowser::InitBrowser();
    // Added with OR so that the flags set by the base initialisation survive; it therefore follows
    // the base call.
    Flag |= dfSmartInsert;
}

TfmRcpProdTypesDct::TfmRcpProdTypesDct(const TBrowserArgs& args) : TfmAbstProdTypesDct(args, true)
{
    setObjectName(QStringLiteral("fmRcpProdTypesDct"));
    TRcpArchiveStorage::PrepareProdTypes(fdsDct);
    // A click, and a key outside editing, apply the row's own editing rule.
    dgrDDB->Events().OnCellClick = [this](TColumnEh*) { SetupGridEditing(dgrDDB); };
    // The row's rule is applied before the key is handled, so a key that starts editing already
    // meets the rule of the current row. While a cell editor is open the rule is left as it is.
    dgrDDB->Events().OnKeyDown = [this](TDBGridEh* grid, int& key, Qt::KeyboardModifiers shift) {
        if (!grid->EditorMode())
            SetupGridEditing(grid);
        RunUserOperation([&] { dgrDDBKeyDown(grid, key, shift); });
    };
}

void TfmRcpProdTypesDct::UpdateActions(QWidget* control)
{
    TfmAbstProdTypesDct::UpdateActions(control);
    // Follows the base update so that hiding has the last word.
    Commands().HideCopyEditPrint();
}

bool TfmRcpProdTypesDct::IsRecordEditable(int key) const
{
    // The base rule must agree first. After that, key -3 is editable for everyone, while key 12
    // needs developer mode; key 0 falls under the developer rule too, as the test is for below
    // zero.
    return TfmAbstProdTypesDct::IsRecordEditable(key) && (key < 0 || Context().InDBDeveloperMode());
}

QString TfmRcpProdTypesDct::GetWindowCaption() const { return LC("Виды комбикормовой продукции"); }

// ------------------------------------------------------------ the concentrate's product

TfmSelProdType::TfmSelProdType(const TAppContext& context, QWidget* parent) : TfmContextDlg(context, parent)
{
    // Collects a product, a folder and a comment. The pickers fill FProdTypeID and FDocGroupID,
    // bbOKClick refuses while either is 0, and done copies everything into the parameter bag that
    // SelectConcentrateProduct reads.
    setObjectName(QStringLiteral("fmSelProdType"));
    DlgCapt = LC("Выберите тип продукции");
    setWindowTitle(DlgCapt);
    auto* form = new QFormLayout(InfoPanel);
    // Only the pickers choose: a product's name typed names nothing.
    edtProdType = NewNamed<QLineEdit>(InfoPanel, "edtProdType");
    btnProdType = NewToolButton(InfoPanel, "btnProdType");
    form->addRow(LC("Тип продукции:"), BoxWithButtons(InfoPanel, edtProdType, {btnProdType}));
    edtComment = NewNamed<QLineEdit>(InfoPanel, "edtComment");
    form->addRow(LC("Комментарий:"), edtComment);
    edtFolderName = NewReadOnlyEdit(InfoPanel, "edtFolderName");
    btnFolderName = NewToolButton(InfoPanel, "btnFolderName");
    form->addRow(LC("Папка:"), BoxWithButtons(InfoPanel, edtFolderName, {btnFolderName}));
    connect(btnProdType, &QToolButton::clicked, this, [this] { PickProduct(); });
    connect(btnFolderName, &QToolButton::clicked, this, [this] { PickFolder(); });
    resize(460, 160);
    FormCreate();
}

void TfmSelProdType::PrepareToShow() { edtProdType->setFocus(); }

void TfmSelProdType::SetProduct(int prodID, const QString& name)
{
    // The key and the shown name are set together; the OK check looks at the key alone.
    FProdTypeID = prodID;
    edtProdType->setText(name);
}

void TfmSelProdType::SetFolder(int docGroupID, const QString& name)
{
    FDocGroupID = docGroupID;
    edtFolderName->setText(name);
}

void TfmSelProdType::PickProduct()
{
    // The product window opens on the protein-vitamin-mineral concentrates.
    TParamStore params;
    params.SetVar(QStringLiteral("FindText"), QStringLiteral("БВМ"));
    // Opens on the product chosen earlier. Before any choice the variant is empty and converts to
    // 0.
    params.SetVar(QStringLiteral("SelKey"), FProdTypeID.toInt());
    const TAbstDctBrowserParams r = ::ShowModalBrowser<TfmRcpProdDict>(Context(), &params, bm4Select);
    // Cancelling the picker leaves the earlier product and its name in place.
    if (!r.Canceled)
        SetProduct(r.SelKey, r.SelName);
}

void TfmSelProdType::PickFolder()
{
    // Starts on the folder chosen before: with FDocGroupID 17 the picker gets 17, with 0 it gets
    // 3, the number the folder query also takes.
    const TAbstDctBrowserParams r = TfmSimpleGroupsBrowser::ShowGroups(Context(),
        LC("Выберите папку..."), QStringLiteral("DOC_GROUP_NAME"), QStringLiteral("DOC_GROUP_ID"),
        TRcpArchiveStorage::FoldersSelectSQL(3),
        FDocGroupID != 0 ? FDocGroupID : 3, 3, {}, {}, aclRecipe, false);
    if (!r.Canceled)
        SetFolder(r.SelKey, r.SelName);
}

void TfmSelProdType::bbOKClick()
{
    // An unset product reads as 0. The exception ends the check here, so when both values are
    // missing only the product is reported, and the folder's turn comes at the next OK.
    if (FProdTypeID.toInt() == 0) {
        AppMessageBox(LC("Укажите тип продукции."), CONFMSG_ERROR);
        edtProdType->setFocus();
        throw EAbort();
    }
    if (FDocGroupID == 0) {
        AppMessageBox(LC("Укажите группу продукции."), CONFMSG_ERROR);
        edtFolderName->setFocus();
        throw EAbort();
    }
}

// Accepting and rejecting a QDialog both end in done, which makes it the one place that covers
// every way of closing.
void TfmSelProdType::done(int result)
{
    // Whatever the result, the bag holds the values.
    if (Params) {
        // Stored as a plain integer, 0 when no product was picked, so readers of the bag never
        // meet an empty variant.
        Params->SetValue(QStringLiteral("ProdTypeID"), FProdTypeID.toInt());
        Params->SetValue(QStringLiteral("ProdTypeName"), edtProdType->text());
        Params->SetValue(QStringLiteral("DocGroupID"), FDocGroupID);
        Params->SetValue(QStringLiteral("Comment"), edtComment->text());
    }
    // The base call closes the dialog, so the bag is filled first.
    TfmAppDlg::done(result);
}

bool TfmSelProdType::SelectConcentrateProduct(const TAppContext& context, int& prodID, int& docGroupID, QString& comment)
{
    TParamStore params;
    // The bag is filled even on cancel, so only the modal result tells whether its values count.
    // On false the three output arguments keep what the caller had in them.
    if (ShowDialog<TfmSelProdType>(context, &params) != mrOk)
        return false;
    prodID = params.GetVar(QStringLiteral("ProdTypeID")).toInt();
    docGroupID = params.GetVar(QStringLiteral("DocGroupID")).toInt();
    comment = params.GetVar(QStringLiteral("Comment")).toString();
    return true;
}
