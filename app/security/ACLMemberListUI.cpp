/*
 * Shows the members of one object's access list in a read-only grid and hands each change to the
 * data module, which owns the table behind the grid. A double click or a menu choice changes the
 * ACL at once; the Save button then stores it, and the Cancel button has the entry reread. The
 * constructor builds and translates the widgets first and loads the data afterwards, because the
 * caption, the popup menu and the Save button depend on what was loaded.
 */
#include "app/security/ACLMemberListUI.h"

#include "app/ThisApp.h"
#include "app/security/ACLMemberList.h"
#include "app/security/SecDM.h"
#include "core/Logger.h"
#include "localisation/LCStrings.h"
#include "localisation/TransUIMgr.h"
#include "localisation/ui/FormTranslation.h"
#include "platform/dataset/DataSource.h"
#include "platform/grid/DBGridEh.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// Empty until the application sets it; SaveClick tests it before the call. Being static, it serves
// every editor window.
std::function<void(QWidget* owner)> TfmACLMemberListUI::OnACLSaved;

TfmACLMemberListUI::TfmACLMemberListUI(QWidget* owner, const TACLInfo& aclInfo)
    : QDialog(owner), FDataModule(std::make_unique<TdmACLMemberList>(aclInfo)), FOwner(owner)
{
    setObjectName(QStringLiteral("TfmACLMemberListUI"));
    setWindowTitle(LC("Настройка безопасности"));
    setModal(true);

    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("pcACL"));
    auto* page = new QWidget(tabs);
    page->setObjectName(QStringLiteral("tsSecurity"));
    tabs->addTab(page, LC("Безопасность"));

    auto* lblObject = new QLabel(LC("Имя объекта:"), page);
    lblObject->setObjectName(QStringLiteral("lblObject"));
    lblObjectName = new QLabel(QStringLiteral("???"), page);
    lblObjectName->setObjectName(QStringLiteral("lblObjectName"));
    auto* lblMembers = new QLabel(LC("Группы/пользователи и их права на объект:"), page);
    lblMembers->setObjectName(QStringLiteral("lblMembers"));

    FSource = new TDataSource(this);
    // The grid reads through FSource from a table that lives inside the data module, so the module
    // has to outlast this link.
    FSource->SetDataSet(&FDataModule->mdsACLMemberList);
    dgrACLMembers = new TDBGridEh(page);
    dgrACLMembers->setObjectName(QStringLiteral("dgrACLMembers"));
    dgrACLMembers->SetDataSource(FSource);
    dgrACLMembers->Columns().Add(QStringLiteral("NAME"))->Title().SetCaption(LC("Группы или пользователи"));
    TColumnEh* kind = dgrACLMembers->Columns().Add(QStringLiteral("IS_GROUP"));
    kind->Title().SetCaption(LC("Тип"));
    // Keys and captions are matched by position: a stored 1 shows as the group caption and 0 as
    // the user caption.
    kind->SetKeyList({QStringLiteral("1"), QStringLiteral("0")});
    kind->SetPickList({LC("Группа"), LC("Пользователь")});
    dgrACLMembers->Columns().Add(QStringLiteral("ACCESS_NAME"))->Title().SetCaption(LC("Разрешение"));
    // The numbers are column positions in the order of the Add calls above, so a column inserted
    // there shifts the widths.
    for (const auto& [column, width] : {std::pair{0, 200}, std::pair{1, 110}, std::pair{2, 160}})
        dgrACLMembers->Columns()[column]->SetWidth(width);
    dgrACLMembers->SetAutoFitColWidths(true);
    // Levels change by double click or from the menu, not by typing.
    dgrACLMembers->SetReadOnly(true);
    dgrACLMembers->SetEditing(false);
    dgrACLMembers->SetOption(dgRowSelect, true);
    pmAccess = new QMenu(this);
    pmAccess->setObjectName(QStringLiteral("pmAccess"));

    auto* objectRow = new QHBoxLayout;
    objectRow->addWidget(lblObject);
    objectRow->addWidget(lblObjectName, 1);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addLayout(objectRow);
    pageLayout->addWidget(lblMembers);
    pageLayout->addWidget(dgrACLMembers, 1);

    bbOK = new QPushButton(LC("Сохранить"), this);
    bbOK->setObjectName(QStringLiteral("bbOK"));
    bbOK->setDefault(true);
    bbCancel = new QPushButton(LC("Отмена"), this);
    bbCancel->setObjectName(QStringLiteral("bbCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bbOK);
    buttons->addWidget(bbCancel);
    auto* root = new QVBoxLayout(this);
    root->addWidget(tabs, 1);
    root->addLayout(buttons);

    // The window closes only after SaveClick returns; if saving raises an error, accept is not
    // reached.
    connect(bbOK, &QPushButton::clicked, this, [this] {
        SaveClick();
        accept();
    });
    connect(bbCancel, &QPushButton::clicked, this, [this] {
        CancelClick();
        reject();
    });
    // An EAbort means that the action was given up without a message, so it ends here. Rights
    // errors have already been shown by GridDoubleClick.
    dgrACLMembers->Events().OnDblClick = [this](TDBGridEh*) {
        try {
            GridDoubleClick();
        } catch (const EAbort&) {
        }
    };
    // The menu is rebuilt at each request, since its check mark belongs to the row that is current
    // at that moment.
    connect(dgrACLMembers, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        FillAccessMenu();
        pmAccess->popup(dgrACLMembers->viewport()->mapToGlobal(pos));
    });

    // Translation runs while lblObjectName still holds its placeholder, so the object's own name,
    // set further down, is not put through it.
    if (ThisApp && ThisApp->TransUIMgr)
        TranslateForm(*ThisApp->TransUIMgr, this);
    FDataModule->BuildData();
    lblObjectName->setText(FDataModule->ObjectName());
    // The grid gets its popup menu only when there are rows.
    dgrACLMembers->setContextMenuPolicy(FDataModule->MemberCount() > 0 ? Qt::CustomContextMenu : Qt::NoContextMenu);
    // Storing takes full access to the object. A user with a lower level can still open the window
    // and look at the list.
    bbOK->setEnabled(FDataModule->CanEdit());
}

TfmACLMemberListUI::~TfmACLMemberListUI()
{
    // The grid lets go of the table before the data module goes.
    dgrACLMembers->SetDataSource(nullptr);
}

// The dialog lives on the stack and exec blocks until it is closed, so the data module is gone by
// the time the result reaches the caller.
int TfmACLMemberListUI::ShowDlg(QWidget* owner, const TACLInfo& aclInfo)
{
    TfmACLMemberListUI dlg(owner, aclInfo);
    return dlg.exec();
}

// Rebuilds the menu from the levels that have a name and checks the current member's one. Without
// a security module the menu stays empty.
void TfmACLMemberListUI::FillAccessMenu()
{
    pmAccess->clear();
    if (!SecDM)
        return;
    // An action group is exclusive by default, which makes the checkable items behave as radio
    // buttons.
    auto* group = new QActionGroup(pmAccess);
    const TAccessType current = FDataModule->CurrentMemberAccess();
    for (int level = 0; level < AccessTypeCount; ++level) {
        const QString caption = SecDM->AccessTypeNames()[level];
        if (caption.isEmpty())
            continue;
        QAction* item = pmAccess->addAction(caption);
        item->setCheckable(true);
        item->setChecked(level == current);
        group->addAction(item);
        // Captured by value for each item, because the skipped levels make an item's position in
        // the menu differ from its level.
        const TAccessType access = AccessTypeFromInt(level);
        // A rights error from this path reaches the application's error handler.
        connect(item, &QAction::triggered, this, [this, access] {
            // The error is handled inside the slot, as Qt does not support exceptions passing
            // through its signal delivery. Without a logger a message box shows it instead.
            try {
                FDataModule->SetCurrentMemberAccess(access);
            } catch (const Exception& e) {
                if (TAppLogger* logger = ThisApp ? ThisApp->Logger : nullptr)
                    logger->OnExceptionHandler(e);
                else
                    AppMessageBox(e.Message(), CONFMSG_ERROR);
            }
        });
    }
}

void TfmACLMemberListUI::GridDoubleClick()
{
    // Only a refusal for lack of rights is shown here; other exceptions go on to the caller. The 0
    // passed below stands for the current row.
    try {
        FDataModule->SetNextAccessMember(0);
    } catch (const ESecurityError& e) {
        AppMessageBox(e.Message(), CONFMSG_ERROR);
    }
}

// The callback comes after Save, so a save that raises an error announces nothing to other
// workstations.
void TfmACLMemberListUI::SaveClick()
{
    FDataModule->Save();
    if (FOwner && OnACLSaved)
        OnACLSaved(FOwner);
}

void TfmACLMemberListUI::CancelClick()
{
    FDataModule->Cancel();
}
