/*
 * Lets the user pick a node of the price-list tree and enter the data of a new, copied or edited
 * one. ShowGroups builds the picker on the stack, has Setup fill its tree and title, runs it and
 * returns its parameters with the cancel flag set. The entry dialog reads its parameter bag in
 * PrepareToShow, which also shows or hides fields by DlgType, and writes the bag back only after
 * the checks in bbOKClick have passed. Its folder button opens the picker in folder mode, so the
 * two windows meet in SelectFolder.
 */
#include "dictionaries/raw/forms/PriceListDialogs.h"

#include "core/Logger.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/browsers/BrowserHost.h"
#include "dictionaries/framework/browsers/GroupsFrame.h"
#include "dictionaries/raw/PriceListDct.h"
#include "dictionaries/raw/forms/PriceListDM.h"
#include "dictionaries/reference/RawContext.h"
#include "dictionaries/reference/forms/ClientsDct.h"
#include "dictionaries/reference/storage/ReferenceListsStorage.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

// ---------------------------------------------------------------- the picker

TfmPriceTreeDlg::TfmPriceTreeDlg(const TAppContext& context, QWidget* parent)
    : TfmSimpleGroupObjectBrowser(context, parent)
{
    setObjectName(QStringLiteral("fmPriceTreeDlg"));
}

void TfmPriceTreeDlg::Setup(int selGroupID, TPriceSelectMode selMode, TACLType aclType)
{
    TPriceListDct* lists = AppPriceListDct(Context());
    // The callback gets only a tree index, so it reads the node's number from GroupIDRole and
    // looks the picture up by it. The dictionary pointer is captured by value because the callback
    // outlives this method's locals.
    const TGroupImageEvent image = [lists](const QModelIndex& node) {
        return PriceTreeImageIndex(lists, node.data(GroupIDRole).toInt(), false);
    };
    PrepareData(lists ? lists->DctTree() : nullptr, selGroupID, TPriceListDct::RootID, image, image, aclType);
    // The mode is kept because bbOKClick needs it later to refuse a node of the wrong kind; the
    // tree itself offers folders and lists alike.
    FSelectMode = selMode;
    switch (selMode) {
    case psmFolder:
        setWindowTitle(LC("Выберите папку..."));
        break;
    case psmPrice:
        setWindowTitle(LC("Выберите прайс-лист..."));
        break;
    case psmBoth:
        setWindowTitle(LC("Выберите объект..."));
        break;
    }
}

TAbstDctBrowserParams TfmPriceTreeDlg::ShowGroups(const TAppContext& context, int selGroupID, TPriceSelectMode selMode,
                                                  TACLType aclType)
{
    TfmPriceTreeDlg window(context, nullptr);
    window.Setup(selGroupID, selMode, aclType);
    // Setup has to run first: it chooses the title by mode, and that title is then handed to
    // ShowDlg as the caption.
    const QString caption = window.windowTitle();
    const int result = window.ShowDlg(nullptr, caption);
    // Any result other than mrOk counts as a cancel, so a caller must test Canceled before it uses
    // SelKey.
    window.Params.Canceled = result != mrOk;
    return window.Params;
}

void TfmPriceTreeDlg::bbOKClick()
{
    if (FSelectMode != psmBoth) {
        // A selection with no node behind it skips both kind checks and goes straight to the base
        // handler.
        if (TPriceListOrFolder* node = AppPriceListNode(Context(), frmGroups->SelGroupID())) {
            if (FSelectMode == psmFolder && !node->IsGroup()) {
                AppMessageBox(LC("Необходимо выбрать папку, а не прайс-лист."), CONFMSG_ERROR);
                // Abort leaves the handler before the base class can accept the selection.
                Abort();
            }
            if (FSelectMode == psmPrice && node->IsGroup()) {
                AppMessageBox(LC("Необходимо выбрать прайс-лист, а не папку."), CONFMSG_ERROR);
                Abort();
            }
        }
    }
    TfmSimpleGroupObjectBrowser::bbOKClick();
}

// ---------------------------------------------------------------- the creation dialog

TfmCreatePriceDlg::TfmCreatePriceDlg(const TAppContext& context, QWidget* parent) : TfmContextDlg(context, parent)
{
    setObjectName(QStringLiteral("fmCreatePriceDlg"));
    auto* layout = new QVBoxLayout(InfoPanel);
    rgGroupType = new QGroupBox(QStringLiteral("Что создать?"), InfoPanel);
    rgGroupType->setObjectName(QStringLiteral("rgGroupType"));
    auto* typeLayout = new QHBoxLayout(rgGroupType);
    rbFolder = new QRadioButton(QStringLiteral("Папку"), rgGroupType);
    rbPrice = new QRadioButton(LC("Прайс-лист"), rgGroupType);
    typeLayout->addWidget(rbFolder);
    typeLayout->addWidget(rbPrice);
    layout->addWidget(rgGroupType);

    gbGeneral = new QGroupBox(QStringLiteral("Общие "), InfoPanel);
    gbGeneral->setObjectName(QStringLiteral("gbGeneral"));
    auto* grid = new QGridLayout(gbGeneral);
    // Builds a read-only field with a "..." button in a box of its own and returns that box for
    // the grid. The two pointers are taken by reference, so the call fills the members directly.
    // Since the box is the field's parent, hiding edtFolder->parentWidget() hides the button along
    // with the field.
    const auto withButton = [this](QLineEdit*& edit, QToolButton*& button, const char* name) {
        auto* box = new QWidget(gbGeneral);
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(0, 0, 0, 0);
        edit = new QLineEdit(box);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setReadOnly(true);
        button = new QToolButton(box);
        button->setText(QStringLiteral("..."));
        row->addWidget(edit, 1);
        row->addWidget(button);
        return box;
    };
    lblFolder = new QLabel(QStringLiteral("Папка:"), gbGeneral);
    grid->addWidget(lblFolder, 0, 0);
    grid->addWidget(withButton(edtFolder, btnFolder, "edtFolder"), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Имя клиента:"), gbGeneral), 1, 0);
    grid->addWidget(withButton(edtClient, btnClient, "edtClient"), 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Наименование:"), gbGeneral), 2, 0);
    edtName = new QLineEdit(gbGeneral);
    edtName->setObjectName(QStringLiteral("edtName"));
    // The finder's LIST_NAME column is declared with the same 64 characters.
    edtName->setMaxLength(64);
    grid->addWidget(edtName, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Дата создания:"), gbGeneral), 3, 0);
    dtpDate = new QDateEdit(QDate::currentDate(), gbGeneral);
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    dtpDate->setCalendarPopup(true);
    dtpDate->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    grid->addWidget(dtpDate, 3, 1);
    layout->addWidget(gbGeneral);
    // The folder's widgets follow the label's visibility.
    edtFolder->parentWidget()->setVisible(false);
    lblFolder->setVisible(false);

    connect(btnClient, &QToolButton::clicked, this, [this] { SelectClient(); });
    connect(btnFolder, &QToolButton::clicked, this, [this] { SelectFolder(); });
    connect(edtName, &QLineEdit::textChanged, this, [this] { InfoChange(edtName); });
    FormCreate();
    // FClientID starts at -1, so this call gets past the equality test in SetClientID and leaves
    // the dialog at 0, no client, with an empty field.
    SetClientID(0);
}

void TfmCreatePriceDlg::SetClientID(int value)
{
    // A repeated number returns here without another database read, so the name shown is the one
    // found when the number was first set.
    if (value == FClientID)
        return;
    FClientID = value;
    QString name;
    // Without a database the number is still stored, and only the name stays empty.
    TFbDatabase* db = Context().DatabaseOrNull();
    if (db && value != 0)
        name = TClientsStorage(db, nullptr).ClientName(value);
    edtClient->setText(name);
}

QString TfmCreatePriceDlg::ClientName() const { return edtClient->text(); }
QString TfmCreatePriceDlg::GroupName() const { return edtName->text(); }

int TfmCreatePriceDlg::GroupType() const
{
    if (rbFolder->isChecked())
        return gtFolder;
    if (rbPrice->isChecked())
        return gtPrice;
    return -1;
}

TDateTime TfmCreatePriceDlg::PriceListDate() const { return DateFromQt(dtpDate->date()); }
void TfmCreatePriceDlg::SetPriceListDate(TDateTime value) { dtpDate->setDate(DateTimeToQt(value).date()); }

void TfmCreatePriceDlg::SetFolder(int folderID)
{
    // The number is kept even when no node is found for it; in that case the field is just blank.
    FHotRawListID = folderID;
    TPriceListOrFolder* node = AppPriceListNode(Context(), folderID);
    edtFolder->setText(node ? node->Name() : QString());
}

void TfmCreatePriceDlg::PrepareToShow()
{
    // Stays 0 when there is no bag, which hides both the type choice and the folder row. With a
    // bag but no DlgType it becomes 1.
    int type = 0;
    if (Params) {
        if (Params->Exists(QStringLiteral("ClientID")))
            SetClientID(Params->GetVar(QStringLiteral("ClientID")).toInt());
        if (Params->Exists(QStringLiteral("Date")))
            SetPriceListDate(VariantToDateTime(Params->GetVar(QStringLiteral("Date"))));
        type = Params->Exists(QStringLiteral("DlgType")) ? Params->GetVar(QStringLiteral("DlgType")).toInt() : 1;
        // Only a copy reads the target folder; in the other modes FHotRawListID keeps the value it
        // had.
        if (type == 2)
            SetFolder(Params->Exists(QStringLiteral("HotRawListID")) ? Params->GetVar(QStringLiteral("HotRawListID")).toInt()
                                                                     : 0);
        if (Params->Exists(QStringLiteral("GroupName")))
            edtName->setText(Params->GetVar(QStringLiteral("GroupName")).toString());
    }
    rgGroupType->setVisible(type == 1);
    lblFolder->setVisible(type == 2);
    edtFolder->parentWidget()->setVisible(type == 2);
    adjustSize();
    edtName->setFocus();
    // Called explicitly because textChanged does not fire when the name stays empty, and OK must
    // be disabled in that case too.
    InfoChange();
}

void TfmCreatePriceDlg::InfoChange(QObject* sender)
{
    // The base handler goes first. Its verdict on the button can only be narrowed here: a name
    // made of blanks keeps OK disabled.
    TfmContextDlg::InfoChange(sender);
    bbOK->setEnabled(bbOK->isEnabled() && !edtName->text().trimmed().isEmpty());
}

void TfmCreatePriceDlg::SelectClient()
{
    const int chosen = TfmClientsDct::SelectClient(Context(), FClientID);
    // Zero means that no client was chosen, so the current one stays.
    if (chosen != 0)
        SetClientID(chosen);
}

void TfmCreatePriceDlg::SelectFolder()
{
    const TAbstDctBrowserParams r = TfmPriceTreeDlg::ShowGroups(Context(), FHotRawListID, psmFolder, aclPriceList);
    if (!r.Canceled)
        SetFolder(r.SelKey);
}

void TfmCreatePriceDlg::bbOKClick()
{
    if (edtName->text().trimmed().isEmpty())
        Abort();
    // The type is demanded only where the choice is offered. isHidden() reads the group's own
    // flag, set in PrepareToShow, whereas isVisible() would also depend on the window being shown.
    if (!rgGroupType->isHidden() && GroupType() < 0) {
        AppMessageBox(LC("Укажите что необходимо создать: папку или прайс-лист?"), CONFMSG_ERROR);
        Abort();
    }
    if (!Params)
        return;
    Params->SetVar(QStringLiteral("Date"), DateTimeToQt(PriceListDate()));
    Params->SetVar(QStringLiteral("GroupName"), GroupName());
    // With the choice hidden and neither button checked, as in a copy or an edit, this stores -1.
    Params->SetVar(QStringLiteral("GroupType"), GroupType());
    Params->SetVar(QStringLiteral("ClientID"), FClientID);
    Params->SetVar(QStringLiteral("HotRawListID"), FHotRawListID);
}
