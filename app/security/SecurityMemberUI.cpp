#include "app/security/SecurityMemberUI.h"

#include "app/RootAppPanel.h"
#include "app/ThisApp.h"
#include "app/security/SecDM.h"
#include "app/security/SecPresentation.h"
#include "core/DBConnection.h"
#include "core/Logger.h"
#include "core/QueryHelpers.h"
#include "core/WindowList.h"
#include "core/forms/FormSupport.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/grid/GridTypes.h"
#include "platform/ui/AppForms.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabBar>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr int kNameLength = 16;
constexpr int kDescriptionLength = 128;

QTableWidget* MakeGrid(QWidget* parent, const char* name, const QStringList& titles)
{
    auto* grid = new QTableWidget(0, titles.size(), parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setHorizontalHeaderLabels(titles);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    return grid;
}

// The members a window lists: the users or the groups not marked deleted.
TDynArrOfSecMember LiveMembers(bool users)
{
    TDynArrOfSecMember out;
    if (!SecDM)
        return out;
    if (users) {
        for (int i = 0; i < SecDM->UsersCount(); ++i)
            if (!SecDM->GetUserByIdx(i)->Deleted())
                out.push_back(SecDM->GetUserByIdx(i));
    } else {
        for (int i = 0; i < SecDM->GroupsCount(); ++i)
            if (!SecDM->GetGroupByIdx(i)->Deleted())
                out.push_back(SecDM->GetGroupByIdx(i));
    }
    return out;
}

} // namespace

// ---- TfmSecurityMember ----------------------------------------------------------------

TfmSecurityMember::TfmSecurityMember(QWidget* parent, bool selectMode) : QDialog(parent), FSelectMode(selectMode)
{
    FReadOnly = !SecDM || !SecDM->MayChangeMembers();
    setObjectName(QStringLiteral("TfmSecurityMember"));
    setWindowTitle(LC("Пользователи и группы"));
    resize(860, 520);
    auto* layout = new QVBoxLayout(this);
    auto* tools = new QToolBar(this);
    acInsert = tools->addAction(LC("Добавить"));
    acInsert->setObjectName(QStringLiteral("acInsert"));
    acPropertyMember = tools->addAction(LC("Свойства"));
    acPropertyMember->setObjectName(QStringLiteral("acPropertyMember"));
    acDelete = tools->addAction(LC("Удалить"));
    acDelete->setObjectName(QStringLiteral("acDelete"));
    chkSecurity = new QCheckBox(LC("При входе в программу спрашивать логин и пароль"), this);
    chkSecurity->setObjectName(QStringLiteral("chkSecurity"));
    chkSecurity->setChecked(ThisApp && ThisApp->CheckLogin() != 0);
    tools->addWidget(chkSecurity);
    layout->addWidget(tools);

    tsSecMember = new QTabBar(this);
    tsSecMember->setObjectName(QStringLiteral("tsSecMember"));
    tsSecMember->addTab(LC("Пользователи"));
    tsSecMember->addTab(LC("Группы"));
    tsSecMember->addTab(LC("Пользователи и группы"));
    layout->addWidget(tsSecMember);

    auto* split = new QSplitter(this);
    FSplit = split;
    split->setObjectName(QStringLiteral("splMembers"));
    dgrDDB = MakeGrid(split, "dgrDDB", {QStringLiteral("Имя"), QStringLiteral("Тип"), QStringLiteral("Описание")});
    auto* right = new QWidget(split);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(new QLabel(LC("Список привилегий"), right));
    dgrPrivileges = MakeGrid(right, "dgrPrivileges", {LC("Привилегия"), LC("Разрешение")});
    dgrPrivileges->setContextMenuPolicy(Qt::CustomContextMenu);
    rightLayout->addWidget(dgrPrivileges);
    layout->addWidget(split, 1);
    pmiPrivilegeAccess = new QMenu(this);
    pmiPrivilegeAccess->setObjectName(QStringLiteral("pmiPrivilegeAccess"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("bbOK"));
    layout->addWidget(buttons);

    connect(tsSecMember, &QTabBar::currentChanged, this, [this] {
        FillMembers();
        UpdateActions();
    });
    connect(dgrDDB, &QTableWidget::currentCellChanged, this, [this] {
        FillPrivileges();
        UpdateActions();
    });
    connect(dgrDDB, &QTableWidget::cellDoubleClicked, this, [this] { ChooseOrEdit(); });
    connect(dgrPrivileges, &QTableWidget::cellDoubleClicked, this, [this](int, int column) {
        if (column == 1 && !FReadOnly)
            NextPrivilegeLevel();
    });
    dgrDDB->installEventFilter(this);
    dgrPrivileges->installEventFilter(this);
    connect(dgrPrivileges, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        TSecurityMember* member = CurrentMember();
        const int row = dgrPrivileges->currentRow();
        if (!member || !SecDM || row < 0)
            return;
        const TPrivilege* p = SecDM->GetPrivilege(FPrivilegeIDs.value(row));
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
            connect(item, &QAction::triggered, this, [this, access] { SetPrivilegeLevel(access); });
        }
        pmiPrivilegeAccess->popup(dgrPrivileges->viewport()->mapToGlobal(at));
    });
    connect(acInsert, &QAction::triggered, this, &TfmSecurityMember::AddMember);
    connect(acPropertyMember, &QAction::triggered, this, &TfmSecurityMember::EditMember);
    connect(acDelete, &QAction::triggered, this, &TfmSecurityMember::DeleteMember);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfmSecurityMember::Save);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfmSecurityMember::reject);

    TranslateForm(this);
    if (FSelectMode) {
        // The settings dialog picks a user: the other tabs go.
        tsSecMember->removeTab(tabAll);
        tsSecMember->removeTab(tabGroups);
    }
    ApplyReadOnly();
    FillMembers();
    UpdateActions();
    RestoreLayout();
    if (AbstApp() && AbstApp()->WindowList)
        AbstApp()->WindowList->AddWindow(this);
}

TfmSecurityMember::~TfmSecurityMember()
{
    SaveLayout();
    if (AbstApp() && AbstApp()->WindowList)
        AbstApp()->WindowList->RemoveWindow(this);
}

TfmSecurityMember* TfmSecurityMember::ShowBrowser(QWidget* owner)
{
    auto* window = new TfmSecurityMember(owner);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

bool TfmSecurityMember::SelectUser(QWidget* owner, int& userID, QString& userName)
{
    TfmSecurityMember window(owner, true);
    if (ExecModal(window) != QDialog::Accepted)
        return false;
    const TSecurityMember* chosen = SecDM ? SecDM->FindMember(window.FChosenID) : nullptr;
    if (!chosen)
        return false;
    userID = chosen->ID();
    userName = chosen->Name();
    return true;
}

void TfmSecurityMember::ApplyReadOnly()
{
    if (!FReadOnly)
        return;
    chkSecurity->setEnabled(false);
    dgrPrivileges->setContextMenuPolicy(Qt::NoContextMenu);
    acInsert->setVisible(false);
    acDelete->setVisible(false);
}

void TfmSecurityMember::ChooseOrEdit()
{
    if (!FSelectMode) {
        EditMember();
        return;
    }
    if (const TSecurityMember* m = CurrentMember()) {
        FChosenID = m->ID();
        accept();
    }
}

bool TfmSecurityMember::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == dgrDDB || watched == dgrPrivileges)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ChooseOrEdit();
            return true;
        }
        if (key == Qt::Key_Delete && watched == dgrDDB && !FSelectMode) {
            DeleteMember();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfmSecurityMember::RestoreLayout()
{
    IGridLayoutStore* store = GridLayoutStore();
    if (!store)
        return;
    const QString section = objectName();
    const auto read = [&](const char* name) { return QByteArray::fromBase64(store->ReadLayout(section, QString::fromLatin1(name)).toLatin1()); };
    if (const QByteArray geometry = read("Geometry"); !geometry.isEmpty())
        restoreGeometry(geometry);
    if (const QByteArray state = read("Split"); !state.isEmpty())
        FSplit->restoreState(state);
    if (const QByteArray state = read("dgrDDB"); !state.isEmpty())
        dgrDDB->horizontalHeader()->restoreState(state);
    if (const QByteArray state = read("dgrPrivileges"); !state.isEmpty())
        dgrPrivileges->horizontalHeader()->restoreState(state);
}

void TfmSecurityMember::SaveLayout() const
{
    IGridLayoutStore* store = GridLayoutStore();
    if (!store)
        return;
    const QString section = objectName();
    const auto write = [&](const char* name, const QByteArray& value) {
        store->WriteLayout(section, QString::fromLatin1(name), QString::fromLatin1(value.toBase64()));
    };
    write("Geometry", saveGeometry());
    write("Split", FSplit->saveState());
    write("dgrDDB", dgrDDB->horizontalHeader()->saveState());
    write("dgrPrivileges", dgrPrivileges->horizontalHeader()->saveState());
}

void TfmSecurityMember::SetTab(int tab) { tsSecMember->setCurrentIndex(tab); }

int TfmSecurityMember::Tab() const { return tsSecMember->currentIndex(); }

void TfmSecurityMember::FillMembers()
{
    const TSecurityMember* kept = CurrentMember();
    const int keptID = kept ? kept->ID() : 0;
    TDynArrOfSecMember members;
    if (Tab() != tabUsers)
        members = LiveMembers(false);
    if (Tab() != tabGroups) {
        const TDynArrOfSecMember users = LiveMembers(true);
        members.insert(members.end(), users.begin(), users.end());
    }
    const QSignalBlocker block(dgrDDB);
    FMemberIDs.clear();
    dgrDDB->setRowCount(static_cast<int>(members.size()));
    for (int i = 0; i < static_cast<int>(members.size()); ++i) {
        const TSecurityMember* m = members[static_cast<size_t>(i)];
        FMemberIDs << m->ID();
        auto* name = new QTableWidgetItem(m->Name());
        QFont bold = name->font();
        bold.setBold(true);
        name->setFont(bold);
        name->setData(Qt::UserRole, m->IsGroup());
        dgrDDB->setItem(i, 0, name);
        dgrDDB->setItem(i, 1, new QTableWidgetItem(m->IsGroup() ? QStringLiteral("Группа") : QStringLiteral("Пользователь")));
        dgrDDB->setItem(i, 2, new QTableWidgetItem(m->Description()));
    }
    const int back = FMemberIDs.indexOf(keptID);
    dgrDDB->setCurrentCell(back >= 0 ? back : (FMemberIDs.isEmpty() ? -1 : 0), 0);
    FillPrivileges();
}

TSecurityMember* TfmSecurityMember::CurrentMember() const
{
    const int row = dgrDDB ? dgrDDB->currentRow() : -1;
    return SecDM && row >= 0 && row < FMemberIDs.size() ? SecDM->FindMember(FMemberIDs[row]) : nullptr;
}

void TfmSecurityMember::SelectMember(int memberID)
{
    const int row = FMemberIDs.indexOf(memberID);
    if (row >= 0)
        dgrDDB->setCurrentCell(row, 0);
}

void TfmSecurityMember::FillPrivileges()
{
    const int keptRow = dgrPrivileges->currentRow();
    FPrivilegeIDs.clear();
    TSecurityMember* member = CurrentMember();
    dgrPrivileges->setRowCount(member ? member->PrivilegeCount() : 0);
    for (int i = 0; member && i < member->PrivilegeCount(); ++i) {
        const TPrivilege* p = member->GetPrivilege(i)->Privilege();
        FPrivilegeIDs << p->ID();
        auto* desc = new QTableWidgetItem(p->Description());
        desc->setToolTip(p->Description());
        dgrPrivileges->setItem(i, 0, desc);
        dgrPrivileges->setItem(i, 1, new QTableWidgetItem(SecDM->AccessTypeNames()[member->GetPrivilegeAccessType(p)]));
    }
    if (dgrPrivileges->rowCount() > 0)
        dgrPrivileges->setCurrentCell(std::clamp(keptRow, 0, dgrPrivileges->rowCount() - 1), 0);
}

void TfmSecurityMember::SelectPrivilege(int privilegeID)
{
    const int row = FPrivilegeIDs.indexOf(privilegeID);
    if (row >= 0)
        dgrPrivileges->setCurrentCell(row, 0);
}

void TfmSecurityMember::UpdateActions()
{
    acInsert->setEnabled(!FReadOnly && !FSelectMode && Tab() != tabAll);
    acPropertyMember->setEnabled(CurrentMember() != nullptr);
    acDelete->setEnabled(!FReadOnly && !FSelectMode && CurrentMember() != nullptr);
}

void TfmSecurityMember::AddMember()
{
    if (FReadOnly || FSelectMode || Tab() == tabAll)
        return;
    if (TfmSecMemberPropertyDlg::ShowDlg(this, Tab() == tabUsers, 0) == QDialog::Accepted) {
        FillMembers();
        dgrDDB->setCurrentCell(dgrDDB->rowCount() - 1, 0);
    }
}

void TfmSecurityMember::EditMember()
{
    TSecurityMember* member = CurrentMember();
    if (!member)
        return;
    const int id = member->ID();
    if (TfmSecMemberPropertyDlg::ShowDlg(this, !member->IsGroup(), id, FReadOnly || FSelectMode) == QDialog::Accepted) {
        FillMembers();
        SelectMember(id);
    }
}

void TfmSecurityMember::DeleteMember()
{
    TSecurityMember* member = CurrentMember();
    if (!member || FReadOnly || FSelectMode)
        return;
    const QString question = member->IsGroup() ? LC("Вы действительно хотите удалить группу?")
                                               : LC("Вы действительно хотите удалить пользователя?");
    if (AppMessageBox(question, CONFMSG_QUESTION) != TMsgAnswer::Yes)
        return;
    try {
        SecDM->DeleteMember(member->ID());
    } catch (const EAbort&) {
        // the built-in members stay, silently
    }
    FillMembers();
}

bool TfmSecurityMember::PositionModel()
{
    TSecurityMember* member = CurrentMember();
    const int row = dgrPrivileges->currentRow();
    if (!member || row < 0 || row >= FPrivilegeIDs.size())
        return false;
    TSecPresentation& view = SecDM->Presentation();
    if (!view.mdsAllMembers.Locate(QStringLiteral("ID"), member->ID()))
        return false;
    view.BuildMemberPrivileges(member->ID());
    return view.mdsMemberPrivileges.Locate(QStringLiteral("ID"), FPrivilegeIDs[row]);
}

void TfmSecurityMember::NextPrivilegeLevel()
{
    if (FReadOnly || !PositionModel())
        return;
    try {
        SecDM->SetNextAccessTypeToActivePrivilege();
    } catch (const ESecurityError& e) {
        AppMessageBox(e.Message(), CONFMSG_ERROR);
    }
    FillPrivileges();
}

void TfmSecurityMember::SetPrivilegeLevel(TAccessType access)
{
    if (FReadOnly || !PositionModel())
        return;
    QString refusal;
    try {
        refusal = SecDM->SetAccessTypeToActivePrivilege(access);
    } catch (const ESecurityError& e) {
        refusal = e.Message();
    }
    if (!refusal.isEmpty())
        AppMessageBox(refusal, CONFMSG_ERROR);
    FillPrivileges();
}

bool TfmSecurityMember::AdministratorHasPassword() const
{
    const TUser* admin = SecDM->GetUser(AdminUserID);
    if (admin && !admin->PendingPassword().isEmpty())
        return true; // given in this window, saved with the rest
    TdmAbstApp* main = ThisApp ? ThisApp->MainDBConnection() : nullptr;
    if (!main || !main->Connected())
        return true; // nothing to ask the database; the switch is only stored
    IGCFIBQuery q = ExecFIBSQL(main->fdbApp.get(), QStringLiteral("select count(*) from USERS where USER_ID = ? and USER_PWD is not null"),
                               {AdminUserID});
    return q->Fields(0).AsInteger() != 0;
}

void TfmSecurityMember::Save()
{
    if (!SecDM || !ThisApp)
        return;
    if (FSelectMode) {
        ChooseOrEdit();
        return;
    }
    if (FReadOnly) {
        // Nothing could change here; OK only closes.
        accept();
        close();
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
    accept();
    close();
}

void TfmSecurityMember::reject()
{
    // Picking a user changes nothing, and the members another window holds
    // unsaved stay as they are.
    if (SecDM && !FSelectMode)
        SecDM->Cancel();
    QDialog::reject();
    close();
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
