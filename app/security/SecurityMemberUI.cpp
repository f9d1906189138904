#include "app/security/SecurityMemberUI.h"

#include "app/ProcessContext.h"
#include "app/RootAppPanel.h"
#include "app/ThisApp.h"
#include "app/security/SecDM.h"
#include "app/security/SecPresentation.h"
#include "app/security/storage/SecurityStore.h"
#include "core/database/DBConnection.h"
#include "core/Logger.h"
#include "core/forms/WindowList.h"
#include "core/forms/FormSupport.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/grid/DataSourceAccess.h"
#include "platform/grid/GridTypes.h"
#include "platform/grid/DBGridEh.h"
#include "platform/grid/ColumnEh.h"
#include "platform/dataset/DataSource.h"
#include "platform/ui/AppImages.h"
#include "core/database/DataSetHelpers.h"
#include "core/forms/GridUtils.h"
#include "dictionaries/framework/controls/RecordsSelectionManager.h"
#include "platform/ui/AppForms.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr int kNameLength = 16;
constexpr int kDescriptionLength = 128;

} // namespace

// ---- TfmSecurityMember ----------------------------------------------------------------

namespace {

// The pictures of the tabs and of the name column.
QIcon MemberIcon(bool isGroup)
{
    return TAppImages::Named(isGroup ? QStringLiteral("system-users") : QStringLiteral("system-switch-user"));
}

constexpr int kToolBarWidth = 125;

} // namespace

TfmSecurityMember::TfmSecurityMember(const TBrowserArgs& args) : TfmAbstDctBrowser(args)
{
    setObjectName(QStringLiteral("TfmSecurityMember"));
    resize(860, 520);
    BuildMemberForm();
}

void TfmSecurityMember::BuildMemberForm()
{
    acPropertyMember = new QAction(LC("Свойства"), alDct);
    acPropertyMember->setObjectName(QStringLiteral("acPropertyMember"));
    acPropertyMember->setIcon(QIcon::fromTheme(QStringLiteral("document-properties")));
    acPropertyMember->setProperty("Category", QStringLiteral("Основные"));
    addAction(acPropertyMember);
    tbrMain->insertAction(tbSep1, acPropertyMember);
    pmDefault->insertAction(acDelete, acPropertyMember);
    connect(acPropertyMember, &QAction::triggered, this, [this] { RunUserOperation([this] { PropertyMember(); }); });

    chkSecurity = new QCheckBox(LC("При входе в программу спрашивать логин и пароль"), tbrMain);
    chkSecurity->setObjectName(QStringLiteral("chkSecurity"));
    chkSecurity->setChecked(ThisApp && ThisApp->CheckLogin() != 0);
    tbrMain->addWidget(chkSecurity);

    tsSecMember = new QTabBar(TopPanel);
    tsSecMember->setObjectName(QStringLiteral("tsSecMember"));
    tsSecMember->addTab(MemberIcon(false), LC("Пользователи"));
    tsSecMember->addTab(MemberIcon(true), LC("Группы"));
    tsSecMember->addTab(LC("Пользователи и группы"));
    TopPanel->layout()->addWidget(tsSecMember);

    // The member grid and, beside it, the privileges of its current member.
    auto* mainLayout = static_cast<QVBoxLayout*>(MainPanel->layout());
    splMembers = new QSplitter(MainPanel);
    splMembers->setObjectName(QStringLiteral("splMembers"));
    mainLayout->removeWidget(dgrDDB);
    splMembers->addWidget(dgrDDB);
    pnlPrivileges = new QWidget(splMembers);
    pnlPrivileges->setObjectName(QStringLiteral("pnlPrivileges"));
    auto* right = new QVBoxLayout(pnlPrivileges);
    right->setContentsMargins(0, 0, 0, 0);
    right->addWidget(new QLabel(LC("Список привилегий"), pnlPrivileges));
    dgrPrivileges = new TDBGridEh(pnlPrivileges);
    dgrPrivileges->setObjectName(QStringLiteral("dgrPrivileges"));
    dgrPrivileges->SetReadOnly(true);
    dgrPrivileges->SetOption(dgRowSelect, true);
    dgrPrivileges->SetAutoFitColWidths(true);
    dgrPrivileges->setContextMenuPolicy(Qt::CustomContextMenu);
    right->addWidget(dgrPrivileges);
    splMembers->addWidget(pnlPrivileges);
    splMembers->setStretchFactor(0, 1);
    splMembers->setStretchFactor(1, 1);
    mainLayout->addWidget(splMembers);
    pmiPrivilegeAccess = new QMenu(this);
    pmiPrivilegeAccess->setObjectName(QStringLiteral("pmiPrivilegeAccess"));

    TSecPresentation* view = SecDM ? &SecDM->Presentation() : nullptr;
    const auto source = [this, view](TMemTableEh* table, const char* name) {
        auto* ds = new TDataSource(view ? table : nullptr, this);
        ds->setObjectName(QString::fromLatin1(name));
        return ds;
    };
    dsAllUsers = source(view ? &view->mdsAllUsers : nullptr, "dsAllUsers");
    dsAllGroups = source(view ? &view->mdsAllGroups : nullptr, "dsAllGroups");
    dsAllMembers = source(view ? &view->mdsAllMembers : nullptr, "dsAllMembers");
    dsMemberPrivileges = source(view ? &view->mdsMemberPrivileges : nullptr, "dsMemberPrivileges");
    for (TDataSource* ds : {dsAllUsers, dsAllGroups, dsAllMembers})
        ds->OnDataChange = [this](TDataSource* sender, TField*) {
            if (Prepared() && dgrDDB->DataSource() == sender)
                UpdateActions(ActiveControl());
        };

    TColumnEh* name = AddGridColumn(dgrDDB, QStringLiteral("NAME"), QString(), 0, 0, true, false, 160);
    QFont bold = dgrDDB->font();
    bold.setBold(true);
    name->SetFont(bold);
    AddGridColumn(dgrDDB, QStringLiteral("DESC"), QString(), 0, 0, true, false, 220);
    dgrDDB->Events().OnDrawColumnCell = [this](TDBGridEh*, const QRect& rect, int, TColumnEh* column, TGridDrawState) {
        DrawMemberCell(rect, column);
    };
    AddGridColumn(dgrPrivileges, QStringLiteral("DESC"), QString(), 0, 0, true, false, 220);
    AddGridColumn(dgrPrivileges, QStringLiteral("ACCESS_NAME"), QString(), 0, 0, true, false, 120);
    dgrPrivileges->Events().OnDataHintShow = [](TDBGridEh*, const QPoint&, TGridCoordEh, const QPoint&, TColumnEh* column,
                                       THintParamsEh& params, bool& processed) {
        if (column->FieldName() != QLatin1String("DESC") || !column->Field())
            return;
        params.HintStr = column->Field()->DisplayText();
        processed = true;
    };
    // A double click on a level moves it on; elsewhere it does nothing.
    dgrPrivileges->Events().OnDblClick = [this](TDBGridEh* grid) {
        const TColumnEh* column = grid->SelectedColumn();
        if (!BrowserReadOnly() && column && column->FieldName().toUpper() == QLatin1String("ACCESS_NAME"))
            RunUserOperation([this] { NextPrivilegeLevel(); });
    };
    connect(dgrPrivileges, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { RunUserOperation([&] { PopupPrivilegeLevels(at); }); });
    connect(tsSecMember, &QTabBar::currentChanged, this, [this] { RunUserOperation([this] { TabChanged(); }); });
}

TfmSecurityMember* TfmSecurityMember::Open(QWidget* owner)
{
    return ::ShowBrowser<TfmSecurityMember>(AppContext(), owner, nullptr, bm4Browse);
}

bool TfmSecurityMember::SelectUser(QWidget* owner, int& userID, QString& userName)
{
    Q_UNUSED(owner);
    TParamStore params;
    params.SetVar(QString::fromLatin1(kSecurityMembersParam), 0);
    const TAbstDctBrowserParams chosen = ::ShowModalBrowser<TfmSecurityMember>(AppContext(), &params, bm4Select);
    if (chosen.Canceled || chosen.SelKey == 0)
        return false;
    userID = chosen.SelKey;
    userName = chosen.SelName;
    return true;
}

void TfmSecurityMember::InitBrowser()
{
    // The tables exist before the base binds the grid to them.
    if (SecDM)
        SecDM->RefreshDataSets(0, 0);
    dgrDDB->SetDataSource(dsAllMembers);
    TfmAbstDctBrowser::InitBrowser();
    Commands().SetCopyDisabled(true);
    dgrPrivileges->SetDataSource(dsMemberPrivileges);
}

void TfmSecurityMember::PrepareData()
{
    const QString param = QString::fromLatin1(kSecurityMembersParam);
    if (BrowserIsSelectionMode() && InParams.CheckExists(param)) {
        const int flags = InParams.GetVar(param).toInt();
        const QSignalBlocker block(tsSecMember);
        if (!(flags & 2))
            tsSecMember->removeTab(tabAll);
        if (!(flags & 1))
            tsSecMember->removeTab(tabGroups);
    }
    TabChanged();
    TfmAbstDctBrowser::PrepareData();
    RestorePanelWidth();
    tbrMain->setMinimumWidth(kToolBarWidth);
}

QString TfmSecurityMember::GetWindowCaption() const { return LC("Пользователи и группы"); }

TDataSet* TfmSecurityMember::GetDefaultDataSet() const { return GetGridDataSet(dgrDDB); }

bool TfmSecurityMember::GetBrowserReadOnly() const
{
    // The level of the signed-in user for this window decides too.
    return TfmAbstDctBrowser::GetBrowserReadOnly() || !SecDM || !SecDM->MayChangeMembers();
}

void TfmSecurityMember::SetBrowserReadOnly()
{
    TfmAbstDctBrowser::SetBrowserReadOnly();
    chkSecurity->setEnabled(false);
    dgrPrivileges->setContextMenuPolicy(Qt::NoContextMenu);
}

bool TfmSecurityMember::IsLockedInReadOnly(QObject* component) const
{
    // The properties stay open to reading.
    return component != acPropertyMember && TfmAbstDctBrowser::IsLockedInReadOnly(component);
}

int TfmSecurityMember::Tab() const
{
    const QString caption = tsSecMember->tabText(tsSecMember->currentIndex());
    if (caption == LC("Пользователи"))
        return tabUsers;
    if (caption == LC("Группы"))
        return tabGroups;
    return tabAll;
}

void TfmSecurityMember::SetTab(int tab)
{
    for (int i = 0; i < tsSecMember->count(); ++i) {
        tsSecMember->setCurrentIndex(i);
        if (Tab() == tab)
            return;
    }
}

void TfmSecurityMember::TabChanged()
{
    TDataSource* source = Tab() == tabUsers ? dsAllUsers : Tab() == tabGroups ? dsAllGroups : dsAllMembers;
    dgrDDB->SetDataSource(source);
    if (SecDM && source->DataSet())
        SecDM->Presentation().SynchroDS(source->DataSet());
    if (IsMultiSelect() && Selection().Manager()) {
        Selection().StartMarking();
        for (const auto& column : dgrDDB->Columns())
            column->SetReadOnly(column->FieldName() != TSecPresentation::MarkFieldName());
    }
    if (Prepared())
        UpdateActions(ActiveControl());
}

TSecurityMember* TfmSecurityMember::CurrentMember() const
{
    const TDataSet* ds = GetDefaultDataSet();
    if (!SecDM || !ds || !ds->Active() || ds->IsEmpty())
        return nullptr;
    return SecDM->FindMember(ds->FieldByName(QStringLiteral("ID")).AsInteger());
}

void TfmSecurityMember::SelectMember(int memberID)
{
    if (TDataSet* ds = GetDefaultDataSet(); ds && ds->Active())
        ds->Locate(QStringLiteral("ID"), memberID);
}

void TfmSecurityMember::SelectPrivilege(int privilegeID)
{
    if (SecDM)
        SecDM->Presentation().mdsMemberPrivileges.Locate(QStringLiteral("ID"), privilegeID);
}

void TfmSecurityMember::UpdateActions(QWidget* control)
{
    TfmAbstDctBrowser::UpdateActions(control);
    Commands().HideCopyEditPrint();
    Commands().ShowAction(acExpand, false);
    const bool readOnly = BrowserReadOnly() || BrowserIsSelectionMode();
    const bool memberGrid = control != dgrPrivileges;
    const bool hasRow = CurrentMember() != nullptr;
    Commands().SetAddDisabled(readOnly || !memberGrid || Tab() == tabAll);
    Commands().SetDeleteDisabled(readOnly || !memberGrid || !hasRow);
    acPropertyMember->setEnabled(memberGrid && hasRow);
}

void TfmSecurityMember::ChooseCurrent(bool aEdit)
{
    if (BrowserIsSelectionMode() || !aEdit) {
        TfmAbstDctBrowser::ChooseCurrent(aEdit);
        return;
    }
    PropertyMember(); // Enter in either grid, a double click in the member grid
}

void TfmSecurityMember::AddRecord(QObject* sender)
{
    if (!acAdd->isEnabled() || IsAddDisabled(sender) || Tab() == tabAll)
        return;
    const bool isUser = Tab() == tabUsers;
    TfmSecMemberPropertyDlg dlg(this, isUser, 0);
    if (ExecModal(dlg) != QDialog::Accepted)
        return;
    FDataChanged = true;
    Refresh(SecDM->FindMember(dlg.MemberID()));
}

void TfmSecurityMember::PropertyMember()
{
    TSecurityMember* member = CurrentMember();
    if (!member)
        return;
    const int id = member->ID();
    const bool readOnly = BrowserReadOnly() || BrowserIsSelectionMode();
    if (TfmSecMemberPropertyDlg::ShowDlg(this, !member->IsGroup(), id, readOnly) == QDialog::Accepted && !readOnly) {
        FDataChanged = true;
        Refresh(SecDM->FindMember(id));
    }
}

bool TfmSecurityMember::DeleteCurrentRecord()
{
    TSecurityMember* member = CurrentMember();
    if (!member || ActiveControl() == dgrPrivileges || BrowserReadOnly() || BrowserIsSelectionMode())
        return false;
    const QString question = member->IsGroup() ? LC("Вы действительно хотите удалить группу?")
                                               : LC("Вы действительно хотите удалить пользователя?");
    if (AppMessageBox(question, CONFMSG_QUESTION) != TMsgAnswer::Yes)
        return false;
    try {
        SecDM->DeleteMember(member->ID());
    } catch (const EAbort&) {
        // the built-in members stay, silently
    }
    Refresh(nullptr);
    return true;
}

void TfmSecurityMember::Refresh(const TSecurityMember* member)
{
    const int privilege = SecDM->Presentation().mdsMemberPrivileges.Active() && !SecDM->Presentation().mdsMemberPrivileges.IsEmpty()
                              ? SecDM->Presentation().mdsMemberPrivileges.FieldByName(QStringLiteral("ID")).AsInteger()
                              : 0;
    const int userID = member && !member->IsGroup() ? member->ID() : 0;
    const int groupID = member && member->IsGroup() ? member->ID() : 0;
    const int currentID = member ? member->ID() : (CurrentMember() ? CurrentMember()->ID() : 0);
    SecDM->RefreshDataSets(userID, groupID);
    if (TDataSet* ds = GetDefaultDataSet(); ds && ds->Active() && currentID != 0)
        ds->Locate(QStringLiteral("ID"), currentID);
    SecDM->Presentation().SynchroDS(GetDefaultDataSet());
    if (privilege != 0)
        SelectPrivilege(privilege);
    UpdateActions(ActiveControl());
}

void TfmSecurityMember::NextPrivilegeLevel()
{
    if (BrowserReadOnly() || BrowserIsSelectionMode() || !SecDM)
        return;
    try {
        SecDM->SetNextAccessTypeToActivePrivilege();
    } catch (const ESecurityError& e) {
        AppMessageBox(e.Message(), CONFMSG_ERROR);
    }
    FDataChanged = true;
}

void TfmSecurityMember::SetPrivilegeLevel(TAccessType access)
{
    if (BrowserReadOnly() || BrowserIsSelectionMode() || !SecDM)
        return;
    QString refusal;
    try {
        refusal = SecDM->SetAccessTypeToActivePrivilege(access);
    } catch (const ESecurityError& e) {
        refusal = e.Message();
    }
    if (!refusal.isEmpty())
        AppMessageBox(refusal, CONFMSG_ERROR);
    FDataChanged = true;
}

void TfmSecurityMember::PopupPrivilegeLevels(const QPoint& at)
{
    const TDataSet& privileges = SecDM->Presentation().mdsMemberPrivileges;
    TSecurityMember* member = CurrentMember();
    if (!member || !privileges.Active() || privileges.IsEmpty())
        return;
    const TPrivilege* p = SecDM->GetPrivilege(privileges.FieldByName(QStringLiteral("ID")).AsInteger());
    if (!p)
        return;
    pmiPrivilegeAccess->clear();
    auto* group = new QActionGroup(pmiPrivilegeAccess);
    const TAccessType current = member->GetPrivilegeAccessType(p);
    for (int level = 0; level <= atDenyAll; ++level) {
        const QString caption = SecDM->AccessTypeNames()[level];
        if (caption.isEmpty() || !p->PossibleAccess().Contains(level))
            continue;
        QAction* item = pmiPrivilegeAccess->addAction(caption);
        item->setCheckable(true);
        item->setChecked(level == current);
        group->addAction(item);
        const TAccessType access = AccessTypeFromInt(level);
        connect(item, &QAction::triggered, this, [this, access] { RunUserOperation([&] { SetPrivilegeLevel(access); }); });
    }
    pmiPrivilegeAccess->popup(dgrPrivileges->viewport()->mapToGlobal(at));
}

void TfmSecurityMember::DrawMemberCell(const QRect& rect, TColumnEh* column)
{
    if (column->FieldName() != QLatin1String("NAME") || !column->Field())
        return;
    const TDataSet* ds = column->Field()->DataSet();
    const bool isGroup = ds && ds->FindField(QStringLiteral("IS_GROUP")) && ds->FieldByName(QStringLiteral("IS_GROUP")).AsBoolean();
    TGridCanvas* canvas = dgrDDB->Canvas();
    QPainter* p = canvas->Painter();
    p->save();
    p->setClipRect(rect, Qt::IntersectClip);
    canvas->FillRect(rect);
    MemberIcon(isGroup).paint(p, QRect(rect.left() + 1, rect.top() + 1, 16, 16));
    p->setFont(canvas->Font);
    p->setPen(canvas->FontColor);
    p->drawText(rect.adjusted(19, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, column->Field()->DisplayText());
    p->restore();
}

bool TfmSecurityMember::AdministratorHasPassword() const
{
    const TUser* admin = SecDM->GetUser(AdminUserID);
    if (admin && !admin->PendingPassword().isEmpty())
        return true; // given in this window, saved with the rest
    TdmAbstApp* main = ThisApp ? ThisApp->MainDBConnection() : nullptr;
    if (!main || !main->Connected())
        return true; // nothing to ask the database; the switch is only stored
    return SecDM->Store().HasPassword(AdminUserID);
}

void TfmSecurityMember::bbOkClick()
{
    if (BrowserIsSelectionMode() || BrowserReadOnly() || !SecDM || !ThisApp) {
        TfmAbstDctBrowser::bbOkClick(); // nothing could change here
        return;
    }
    // Asking for name and password needs a password somebody can give:
    // the administrator's. Checked before anything is written, so that a
    // refusal leaves every change open to Cancel.
    if (chkSecurity->isChecked() && !AdministratorHasPassword()) {
        AppMessageBox(LC("Чтобы при входе спрашивать логин и пароль, задайте сначала пароль администратору."), CONFMSG_ERROR);
        return;
    }
    try {
        SecDM->Save();
    } catch (const ESecurityError& e) {
        AppMessageBox(e.Message(), CONFMSG_ERROR);
        return;
    }
    ThisApp->SetCheckLogin(chkSecurity->isChecked());
    if (ThisApp->WindowList)
        ThisApp->WindowList->BroadcastMessage(WM_SECURITY_CHANGED);
    TfmAbstDctBrowser::bbOkClick();
}

void TfmSecurityMember::bbCancelClick()
{
    // Picking a user changes nothing, and the members another window holds
    // unsaved stay as they are.
    if (SecDM && !BrowserIsSelectionMode())
        SecDM->Cancel();
    TfmAbstDctBrowser::bbCancelClick();
}

void TfmSecurityMember::DoCloseBrowser()
{
    // Closed without OK or Cancel: what was changed here goes as with Cancel.
    if (MResult == 0 && SecDM && !BrowserIsSelectionMode() && SecDM->HasUnsavedChanges())
        SecDM->Cancel();
    StorePanelWidth();
    TfmAbstDctBrowser::DoCloseBrowser();
}

void TfmSecurityMember::RestorePanelWidth()
{
    IGridLayoutStore* store = GridLayoutStore();
    const int width = store ? store->ReadLayout(ClassName(), QStringLiteral("PrivilegePanelWidth")).toInt() : 0;
    if (width > 0)
        splMembers->setSizes({std::max(splMembers->width() - width, 100), width});
}

void TfmSecurityMember::StorePanelWidth() const
{
    if (IGridLayoutStore* store = GridLayoutStore(); store && pnlPrivileges->width() > 0)
        store->WriteLayout(ClassName(), QStringLiteral("PrivilegePanelWidth"), QString::number(pnlPrivileges->width()));
}

// ---- TfmSecMemberPropertyDlg ----------------------------------------------------------------

TfmSecMemberPropertyDlg::TfmSecMemberPropertyDlg(QWidget* owner, bool isUser, int memberID)
    : QDialog(owner), FIsUser(isUser), FMemberID(memberID)
{
    setObjectName(QStringLiteral("TfmSecMemberPropertyDlg"));
    auto* layout = new QVBoxLayout(this);
    const auto row = [&](QLabel*& label, const QString& text, QWidget* edit) {
        auto* line = new QHBoxLayout;
        label = new QLabel(text, this);
        label->setMinimumWidth(120);
        line->addWidget(label);
        line->addWidget(edit, 1);
        layout->addLayout(line);
    };
    edtName = new QLineEdit(this);
    edtName->setObjectName(QStringLiteral("edtName"));
    edtName->setMaxLength(kNameLength);
    row(lblName, isUser ? LC("Пользователь:") : LC("Имя группы:"), edtName);
    edtPwd = new QLineEdit(this);
    edtPwd->setObjectName(QStringLiteral("edtPwd"));
    edtConfirm = new QLineEdit(this);
    edtConfirm->setObjectName(QStringLiteral("edtConfirm"));
    QLabel* lblPwd = nullptr;
    QLabel* lblConfirm = nullptr;
    for (QLineEdit* e : {edtPwd, edtConfirm}) {
        e->setEchoMode(QLineEdit::Password);
        e->setMaxLength(kNameLength);
    }
    row(lblPwd, LC("Пароль:"), edtPwd);
    row(lblConfirm, LC("Подтверждение:"), edtConfirm);
    lblPwd->setVisible(isUser);
    lblConfirm->setVisible(isUser);
    edtPwd->setVisible(isUser);
    edtConfirm->setVisible(isUser);

    layout->addWidget(new QLabel(isUser ? LC("Членство в группах:") : LC("Члены группы:"), this));
    auto* membersLine = new QHBoxLayout;
    lbMembers = new QListWidget(this);
    lbMembers->setObjectName(QStringLiteral("lbMembers"));
    membersLine->addWidget(lbMembers, 1);
    auto* memberButtons = new QVBoxLayout;
    btnAdd = new QPushButton(LC("Добавить"), this);
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    btnRemove = new QPushButton(LC("Удалить"), this);
    btnRemove->setObjectName(QStringLiteral("btnRemove"));
    memberButtons->addWidget(btnAdd);
    memberButtons->addWidget(btnRemove);
    memberButtons->addStretch();
    membersLine->addLayout(memberButtons);
    layout->addLayout(membersLine);
    layout->addWidget(new QLabel(LC("Описание:"), this));
    memDesc = new QPlainTextEdit(this);
    memDesc->setObjectName(QStringLiteral("memDesc"));
    memDesc->setMaximumHeight(70);
    layout->addWidget(memDesc);
    auto* buttons = new QDialogButtonBox(this);
    bbOK = buttons->addButton(LC("ОК"), QDialogButtonBox::AcceptRole);
    bbOK->setObjectName(QStringLiteral("bbOK"));
    bbOK->setDefault(true);
    buttons->addButton(LC("Отмена"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);

    QString caption = LC("Свойства: ");
    TSecurityMember* member = SecDM && memberID != 0 ? SecDM->FindMember(memberID) : nullptr;
    if (member) {
        caption += QLatin1Char(' ') + member->Name();
        edtName->setText(member->Name());
        memDesc->setPlainText(member->Description());
        if (isUser) {
            edtPwd->setText(TUser::PasswordMask());
            edtConfirm->setText(TUser::PasswordMask());
        }
        for (int i = 0; i < member->OwnedObjectsCount(); ++i)
            if (TSecurityMember* m = member->GetOwnedObjects(i); m && !m->Deleted())
                FMembers.push_back(m);
    } else {
        caption += isUser ? LC("пользователь") : LC("группа");
    }
    setWindowTitle(caption);
    ShowMembers();

    connect(edtName, &QLineEdit::textChanged, this, &TfmSecMemberPropertyDlg::UpdateOK);
    connect(edtPwd, &QLineEdit::textChanged, this, &TfmSecMemberPropertyDlg::UpdateOK);
    connect(edtConfirm, &QLineEdit::textChanged, this, &TfmSecMemberPropertyDlg::UpdateOK);
    connect(memDesc, &QPlainTextEdit::textChanged, this, [this] {
        if (memDesc->toPlainText().size() > kDescriptionLength)
            memDesc->setPlainText(memDesc->toPlainText().left(kDescriptionLength));
    });
    connect(btnAdd, &QPushButton::clicked, this, [this] {
        TDynArrOfSecMember chosen;
        if (TfmSecurityMemberList::SelMemberDlg(this, !FIsUser, chosen))
            AddMembers(chosen);
    });
    connect(btnRemove, &QPushButton::clicked, this, &TfmSecMemberPropertyDlg::RemoveSelected);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (Apply())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    TranslateForm(this);
    UpdateOK();
    if (!member)
        edtName->setFocus();
}

int TfmSecMemberPropertyDlg::ShowDlg(QWidget* owner, bool isUser, int memberID, bool readOnly)
{
    TfmSecMemberPropertyDlg dlg(owner, isUser, memberID);
    if (readOnly)
        dlg.SetReadOnly();
    return ExecModal(dlg);
}

void TfmSecMemberPropertyDlg::SetReadOnly()
{
    FReadOnly = true;
    for (QLineEdit* e : {edtName, edtPwd, edtConfirm})
        e->setReadOnly(true);
    memDesc->setReadOnly(true);
    btnAdd->setEnabled(false);
    UpdateOK();
}

void TfmSecMemberPropertyDlg::UpdateOK()
{
    bool ok = !edtName->text().isEmpty();
    if (FIsUser)
        ok = ok && !edtPwd->text().isEmpty() && !edtConfirm->text().isEmpty();
    bbOK->setEnabled(ok && !FReadOnly);
    btnRemove->setEnabled(!FMembers.empty() && !FReadOnly);
}

void TfmSecMemberPropertyDlg::ShowMembers()
{
    lbMembers->clear();
    for (const TSecurityMember* m : FMembers)
        lbMembers->addItem(m->Name());
    if (btnRemove)
        btnRemove->setEnabled(!FMembers.empty() && !FReadOnly);
}

void TfmSecMemberPropertyDlg::AddMembers(const TDynArrOfSecMember& members)
{
    for (TSecurityMember* m : members)
        if (std::find(FMembers.begin(), FMembers.end(), m) == FMembers.end())
            FMembers.push_back(m);
    ShowMembers();
}

void TfmSecMemberPropertyDlg::RemoveSelected()
{
    const int row = lbMembers->currentRow();
    if (row < 0 || row >= static_cast<int>(FMembers.size()))
        return;
    const TSecurityMember* m = FMembers[static_cast<size_t>(row)];
    const QString question = m->IsGroup()
        ? Fmt(LC("Вы действительно хотите удалить пользователя из группы \"%s\""), m->Name())
        : Fmt(LC("Вы действительно хотите удалить пользователя \"%s\" из группы"), m->Name());
    if (AppMessageBox(question, CONFMSG_QUESTION, TMsgButtons::Default, LC("Пользователи и группы")) != TMsgAnswer::Yes)
        return;
    FMembers.erase(FMembers.begin() + row);
    ShowMembers();
}

bool TfmSecMemberPropertyDlg::Apply()
{
    if (!SecDM || FReadOnly)
        return false;
    const QString name = edtName->text();
    if (FIsUser && edtPwd->text() != edtConfirm->text()) {
        AppMessageBox(LC("Пароль не был корректно подтвержден.\r\nПароль и подтверждение должны совпадать."),
                      CONFMSG_ERROR, TMsgButtons::Default, LC("Пользователи"));
        return false;
    }
    // Exactly the same name as another member's (deleted ones included).
    for (int i = 0; i < SecDM->MembersCount(); ++i) {
        const TSecurityMember* m = SecDM->GetMemberByIdx(i);
        if (m->ID() != FMemberID && m->Name() == name) {
            AppMessageBox(LC("Запись с таким именем уже существует."), CONFMSG_ERROR, TMsgButtons::Default, LC("Пользователи и группы"));
            return false;
        }
    }
    try {
        TSecurityMember* member = FMemberID != 0 ? SecDM->FindMember(FMemberID) : nullptr;
        if (auto* user = dynamic_cast<TUser*>(member))
            user->Edit(name, edtPwd->text(), memDesc->toPlainText(), FMembers);
        else if (auto* group = dynamic_cast<TUserGroup*>(member))
            group->Edit(name, memDesc->toPlainText(), FMembers);
        else if (FIsUser)
            FMemberID = SecDM->NewUser(name, edtPwd->text(), memDesc->toPlainText(), FMembers)->ID();
        else
            FMemberID = SecDM->NewGroup(name, memDesc->toPlainText(), FMembers)->ID();
    } catch (const ESecurityError& e) {
        AppMessageBox(e.Message(), CONFMSG_ERROR, TMsgButtons::Default, LC("Пользователи и группы"));
        return false;
    }
    return true;
}

// ---- TfmSecurityMemberList ----------------------------------------------------------------

TfmSecurityMemberList::TfmSecurityMemberList(QWidget* owner, bool showUser) : QDialog(owner)
{
    setObjectName(QStringLiteral("TfmSecurityMemberList"));
    setWindowTitle(showUser ? LC("Список пользователей") : LC("Список групп"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(LC("Выберите из списка:"), this));
    lbMembers = new QListWidget(this);
    lbMembers->setObjectName(QStringLiteral("lbMembers"));
    lbMembers->setSelectionMode(QAbstractItemView::MultiSelection);
    layout->addWidget(lbMembers);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(LC("OK"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("bbOK"));
    buttons->addButton(LC("Отмена"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(lbMembers, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    if (SecDM) {
        if (showUser)
            for (int i = 0; i < SecDM->UsersCount(); ++i)
                FAll.push_back(SecDM->GetUserByIdx(i));
        else
            for (int i = 0; i < SecDM->GroupsCount(); ++i)
                FAll.push_back(SecDM->GetGroupByIdx(i));
    }
    for (const TSecurityMember* m : FAll)
        lbMembers->addItem(m->Name());
    TranslateForm(this);
}

TDynArrOfSecMember TfmSecurityMemberList::Selected() const
{
    TDynArrOfSecMember out;
    for (int i = 0; i < lbMembers->count(); ++i)
        if (lbMembers->item(i)->isSelected())
            out.push_back(FAll[static_cast<size_t>(i)]);
    return out;
}

bool TfmSecurityMemberList::SelMemberDlg(QWidget* owner, bool showUser, TDynArrOfSecMember& members)
{
    TfmSecurityMemberList dlg(owner, showUser);
    if (ExecModal(dlg) != QDialog::Accepted)
        return false;
    members = dlg.Selected();
    return true;
}
