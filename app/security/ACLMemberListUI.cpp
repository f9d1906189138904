#include "app/security/ACLMemberListUI.h"

#include "app/ThisApp.h"
#include "app/security/ACLMemberList.h"
#include "app/security/SecDM.h"
#include "core/Logger.h"
#include "localisation/LCStrings.h"
#include "localisation/TransUIMgr.h"
#include "localisation/ui/FormTranslation.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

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

    dgrACLMembers = new QTableWidget(0, 3, page);
    dgrACLMembers->setObjectName(QStringLiteral("dgrACLMembers"));
    dgrACLMembers->setHorizontalHeaderLabels(
        {LC("Группы или пользователи"), LC("Тип"), LC("Разрешение")});
    dgrACLMembers->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dgrACLMembers->setSelectionBehavior(QAbstractItemView::SelectRows);
    dgrACLMembers->setSelectionMode(QAbstractItemView::SingleSelection);
    dgrACLMembers->verticalHeader()->hide();
    dgrACLMembers->horizontalHeader()->setStretchLastSection(true);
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

    connect(bbOK, &QPushButton::clicked, this, [this] {
        SaveClick();
        accept();
    });
    connect(bbCancel, &QPushButton::clicked, this, [this] {
        CancelClick();
        reject();
    });
    connect(dgrACLMembers, &QTableWidget::cellDoubleClicked, this, [this](int, int) {
        try {
            GridDoubleClick();
        } catch (const EAbort&) {
        }
    });
    connect(dgrACLMembers, &QTableWidget::currentCellChanged, this, [this](int, int, int, int) { SyncCursorFromGrid(); });
    connect(dgrACLMembers, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        FillAccessMenu();
        pmAccess->popup(dgrACLMembers->viewport()->mapToGlobal(pos));
    });

    if (ThisApp && ThisApp->TransUIMgr)
        TranslateForm(*ThisApp->TransUIMgr, this);
    FDataModule->BuildData();
    lblObjectName->setText(FDataModule->ObjectName());
    // The grid gets its popup menu only when there are rows.
    dgrACLMembers->setContextMenuPolicy(FDataModule->MemberCount() > 0 ? Qt::CustomContextMenu : Qt::NoContextMenu);
    bbOK->setEnabled(FDataModule->CanEdit());
    RefreshGrid();
}

TfmACLMemberListUI::~TfmACLMemberListUI() = default;

int TfmACLMemberListUI::ShowDlg(QWidget* owner, const TACLInfo& aclInfo)
{
    TfmACLMemberListUI dlg(owner, aclInfo);
    return dlg.exec();
}

void TfmACLMemberListUI::RefreshGrid()
{
    TMemTableEh& t = FDataModule->mdsACLMemberList;
    const QSignalBlocker block(dgrACLMembers);
    dgrACLMembers->setRowCount(t.DisplayRowCount());
    for (int row = 0; row < t.DisplayRowCount(); ++row) {
        const TDataSet::TRecordScope scope(t, row);
        const bool group = t.FieldByName(QStringLiteral("IS_GROUP")).AsInteger() == 1;
        dgrACLMembers->setItem(row, 0, new QTableWidgetItem(t.FieldByName(QStringLiteral("NAME")).AsString()));
        dgrACLMembers->setItem(row, 1, new QTableWidgetItem(group ? LC("Группа") : LC("Пользователь")));
        dgrACLMembers->setItem(row, 2, new QTableWidgetItem(t.FieldByName(QStringLiteral("ACCESS_NAME")).AsString()));
    }
    SelectCurrentRow();
}

void TfmACLMemberListUI::SelectCurrentRow()
{
    const QSignalBlocker block(dgrACLMembers);
    const int row = FDataModule->mdsACLMemberList.CurrentDisplayRow();
    if (row >= 0 && row < dgrACLMembers->rowCount())
        dgrACLMembers->setCurrentCell(row, 0);
}

void TfmACLMemberListUI::SyncCursorFromGrid()
{
    const int row = dgrACLMembers->currentRow();
    if (row >= 0 && row < FDataModule->mdsACLMemberList.DisplayRowCount())
        FDataModule->mdsACLMemberList.MoveToDisplayRow(row);
}

void TfmACLMemberListUI::FillAccessMenu()
{
    pmAccess->clear();
    if (!SecDM)
        return;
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
        const TAccessType access = AccessTypeFromInt(level);
        // A rights error from this path reaches the application's error handler.
        connect(item, &QAction::triggered, this, [this, access] {
            try {
                FDataModule->SetCurrentMemberAccess(access);
            } catch (const Exception& e) {
                if (AppLogger())
                    AppLogger()->OnExceptionHandler(e);
                else
                    AppMessageBox(e.Message(), CONFMSG_ERROR);
            }
            RefreshGrid();
        });
    }
}

void TfmACLMemberListUI::GridDoubleClick()
{
    SyncCursorFromGrid();
    try {
        FDataModule->SetNextAccessMember(0);
    } catch (const ESecurityError& e) {
        AppMessageBox(e.Message(), CONFMSG_ERROR);
    } catch (...) {
        RefreshGrid();
        throw;
    }
    RefreshGrid();
}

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
