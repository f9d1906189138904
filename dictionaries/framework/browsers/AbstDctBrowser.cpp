#include "dictionaries/framework/browsers/AbstDctBrowser.h"

#include "core/AbstApplication.h"
#include "core/AttributesList.h"
#include "core/DataSetHelpers.h"
#include "core/forms/WidgetKit.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "core/Logger.h"
#include "core/QueryHelpers.h"
#include "core/forms/AppDlg.h"
#include "core/forms/HelpViewer.h"
#include "core/forms/ControlUtils.h"
#include "core/forms/FormSupport.h"
#include "core/forms/GridUtils.h"
#include "dictionaries/framework/browsers/DctEditors.h"
#include "dictionaries/framework/controls/DBTreeView.h"
#include "dictionaries/framework/controls/RecordsSelectionManager.h"
#include "localisation/LCStrings.h"
#include "platform/dataset/MemTable.h"
#include "platform/grid/DBControls.h"
#include "platform/grid/DBGridEh.h"
#include "platform/grid/DataSourceAccess.h"
#include "platform/system/SettingsStore.h"
#include "platform/ui/AppForms.h"
#include "platform/ui/WindowFit.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton* ButtonOf(QToolBar* bar, QAction* action, const char* name, int tag)
{
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
    if (button) {
        button->setObjectName(QString::fromLatin1(name));
        SetControlTag(button, tag);
    }
    return button;
}

// The data-aware control (grid, tree, edit) a focused widget belongs to.
QWidget* OwningControl(QWidget* widget, const QWidget* form)
{
    for (QWidget* w = widget; w && w != form; w = w->parentWidget()) {
        if (qobject_cast<TDBGridEh*>(w) || qobject_cast<TDBTreeView*>(w) || dynamic_cast<TDataAwareControl*>(w)
            || qobject_cast<QLineEdit*>(w))
            return w;
    }
    return widget;
}

} // namespace

// ---------------------------------------------------------------- construction

TfmAbstDctBrowser::TfmAbstDctBrowser(const TBrowserArgs& args) : QDialog(args.Owner), FContext(args.Context)
{
    // The steps of construction that need no override: parameters and transaction.
    FFindClass = [](QWidget* parent) -> std::unique_ptr<TfmAbstSearch> { return std::make_unique<TfmSimpleSearch>(parent); };
    if (args.Params)
        InParams.Add(args.Params);
    Params.SelKey = InParams.CheckExists(QStringLiteral("SelKey")) ? InParams.GetVar(QStringLiteral("SelKey")).toInt() : 0;
    if (args.UsedTransaction) {
        FfibtDct = args.UsedTransaction;
        UseInheritedTran = true;
    }
    FModal = args.UseAsModalWindow;
    setObjectName(QStringLiteral("fmAbstDctBrowser"));
    setWindowTitle(LCKey(QStringLiteral("DICTIONARY")));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    resize(620, 440);
    BuildActions();
    BuildForm();
}

TfmAbstDctBrowser::~TfmAbstDctBrowser()
{
    disconnect(FFocusConnection);
    // A window deleted without closing keeps nothing of its work: its own
    // transaction rolls back when it goes.
    if (!FFinished)
        RemoveFromWindowList();
}

void TfmAbstDctBrowser::BuildActions()
{
    alDct = new QObject(this);
    alDct->setObjectName(QStringLiteral("alDct"));
    acAdd = NewAction(this, "acAdd", LC("Добавить"), {.Key = QKeySequence(Qt::Key_Insert), .Icon = "list-add"}, alDct);
    acDelete = NewAction(this, "acDelete", LC("Удалить (Del)"), {.Icon = "list-remove"}, alDct);
    acDelSelRecords = NewAction(this, "acDelSelRecords", LC("Удалить выбранные записи"), {}, alDct);
    acDelSelRecords->setVisible(false);
    acEdit = NewAction(this, "acEdit", LC("Изменить"), {.Icon = "document-edit"}, alDct);
    acCopy = NewAction(this, "acCopy", LC("Копировать"), {.Key = QKeySequence(Qt::Key_F2), .Icon = "edit-copy"}, alDct);
    acCopy->setEnabled(false);
    acCopy->setVisible(false);
    acPrint = NewAction(this, "acPrint", LC("Печать"), {.Key = QKeySequence(Qt::Key_F9), .Icon = "document-print"}, alDct);
    acPrint->setVisible(false);
    acExpand = NewAction(this, "acExpand", QStringLiteral("Expand"), {.Key = QKeySequence(Qt::Key_F11)}, alDct);
    acExpand->setCheckable(true);
    acExpand->setVisible(false);
    acFind = NewAction(this, "acFind", LC("Поиск"), {.Key = QKeySequence(Qt::Key_F7), .Icon = "edit-find"}, alDct);
    acExit = NewAction(this, "acExit", LC("Закрыть "), {}, alDct);
    acWhatIsThis = NewAction(this, "acWhatIsThis", LC("Комментарий"), {}, alDct);
    acWhatIsThis->setEnabled(false);
    acWhatIsThis->setVisible(false);
    for (QAction* a : alDct->findChildren<QAction*>())
        a->setProperty("Category", QStringLiteral("Основные"));

    connect(acAdd, &QAction::triggered, this, [this] { RunUserOperation([this] { AddRecord(acAdd); }); });
    connect(acDelete, &QAction::triggered, this, [this] { RunUserOperation([this] { DeleteRecord(acDelete); }); });
    connect(acDelSelRecords, &QAction::triggered, this, [this] { RunUserOperation([this] { DeleteSelectedRecords(); }); });
    connect(acEdit, &QAction::triggered, this, [this] { RunUserOperation([this] { EditCurrentRecord(); }); });
    connect(acCopy, &QAction::triggered, this, [this] { RunUserOperation([this] { acCopyExecute(); }); });
    connect(acExpand, &QAction::triggered, this, [this] { RunUserOperation([this] { acExpandExecute(); }); });
    connect(acFind, &QAction::triggered, this, [this] { RunUserOperation([this] { acFindExecute(); }); });
    connect(acExit, &QAction::triggered, this, [this] { FrameWindow()->close(); });
    connect(acWhatIsThis, &QAction::triggered, this, [this] { RunUserOperation([this] { WhatIsThis(acWhatIsThis); }); });
}

void TfmAbstDctBrowser::BuildForm()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    mmWindowMenu = new QMenuBar(this);
    mmWindowMenu->setObjectName(QStringLiteral("mmWindowMenu"));
    miEdit = mmWindowMenu->addMenu(LC("Правка"));
    miEdit->setObjectName(QStringLiteral("miEdit"));
    miEdit->menuAction()->setProperty("GroupIndex", 2);
    acResetLayout = new QAction(LC("Сброс настройки интерфейса"), miEdit);
    acResetLayout->setObjectName(QStringLiteral("miResetLayout"));
    connect(acResetLayout, &QAction::triggered, this, [this] { RunUserOperation([this] { ResetLayout(); }); });
    miEdit->addActions({acAdd, acDelete, acEdit});
    miEdit->addSeparator();
    miEdit->addActions({acCopy, acFind, acExpand, acPrint, acResetLayout});
    miEdit->addSeparator();
    miEdit->addAction(acExit);
    root->setMenuBar(mmWindowMenu);

    tbrMain = new QToolBar(this);
    tbrMain->setObjectName(QStringLiteral("tbrMain"));
    tbrMain->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tbrMain->addAction(acAdd);
    tbrMain->addAction(acDelete);
    tbrMain->addAction(acEdit);
    tbSep1 = tbrMain->addSeparator();
    tbSep1->setObjectName(QStringLiteral("tbSep1"));
    tbSep1->setVisible(false);
    tbrMain->addAction(acCopy);
    tbrMain->addAction(acPrint);
    tbrMain->addAction(acExpand);
    tbrMain->addAction(acFind);
    tbIns = ButtonOf(tbrMain, acAdd, "tbIns", 1);
    tbDel = ButtonOf(tbrMain, acDelete, "tbDel", 2);
    tbEdit = ButtonOf(tbrMain, acEdit, "tbEdit", 4);
    tbClone = ButtonOf(tbrMain, acCopy, "tbClone", 0);
    tbPrint = ButtonOf(tbrMain, acPrint, "tbPrint", 0);
    tbExpand = ButtonOf(tbrMain, acExpand, "tbExpand", 0);
    tbFind = ButtonOf(tbrMain, acFind, "tbFind", 0);
    root->addWidget(tbrMain);

    TopPanel = new QWidget(this);
    TopPanel->setObjectName(QStringLiteral("TopPanel"));
    TopPanel->setLayout(new QVBoxLayout);
    TopPanel->layout()->setContentsMargins(0, 0, 0, 0);
    root->addWidget(TopPanel);

    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    LeftPanel = new QWidget(this);
    LeftPanel->setObjectName(QStringLiteral("LeftPanel"));
    LeftPanel->setLayout(new QVBoxLayout);
    LeftPanel->layout()->setContentsMargins(0, 0, 0, 0);
    MainPanel = new QWidget(this);
    MainPanel->setObjectName(QStringLiteral("MainPanel"));
    auto* mainLayout = new QVBoxLayout(MainPanel);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    dgrDDB = new TDBGridEh(MainPanel);
    dgrDDB->setObjectName(QStringLiteral("dgrDDB"));
    dgrDDB->SetReadOnly(true);
    dgrDDB->SetOption(dgRowSelect, true);
    dgrDDB->SetOption(dgConfirmDelete, true);
    dgrDDB->SetOptionEh(dghIncSearch, true);
    dgrDDB->SetOptionEh(dghRowHighlight, true);
    dgrDDB->SetOptionEh(dghColumnMove, true);
    dgrDDB->SetOption(dgColumnResize, true);
    dgrDDB->SetAutoFitColWidths(true);
    dgrDDB->setContextMenuPolicy(Qt::CustomContextMenu);
    mainLayout->addWidget(dgrDDB);
    RightPanel = new QWidget(this);
    RightPanel->setObjectName(QStringLiteral("RightPanel"));
    RightPanel->setLayout(new QVBoxLayout);
    RightPanel->layout()->setContentsMargins(0, 0, 0, 0);
    RightPanel->hide();
    middle->addWidget(LeftPanel);
    middle->addWidget(MainPanel, 1);
    middle->addWidget(RightPanel);
    root->addLayout(middle, 1);

    BottomPanel = new QWidget(this);
    BottomPanel->setObjectName(QStringLiteral("BottomPanel"));
    BottomPanel->setLayout(new QVBoxLayout);
    BottomPanel->layout()->setContentsMargins(0, 0, 0, 0);
    root->addWidget(BottomPanel);

    ButtonsPanel = new QWidget(this);
    ButtonsPanel->setObjectName(QStringLiteral("ButtonsPanel"));
    auto* buttons = new QHBoxLayout(ButtonsPanel);
    buttons->setContentsMargins(4, 3, 4, 3);
    lblFindFilter = new QLabel(LC("Искать:"), ButtonsPanel);
    lblFindFilter->setObjectName(QStringLiteral("lblFindFilter"));
    QFont bold = lblFindFilter->font();
    bold.setBold(true);
    lblFindFilter->setFont(bold);
    edFindText = new QLineEdit(ButtonsPanel);
    edFindText->setObjectName(QStringLiteral("edFindText"));
    lblFindFilter->setBuddy(edFindText);
    lblFindFilter->hide();
    edFindText->hide();
    bbOk = new QPushButton(LC("Сохранить"), ButtonsPanel);
    bbOk->setObjectName(QStringLiteral("bbOk"));
    bbCancel = new QPushButton(LC("Отмена"), ButtonsPanel);
    bbCancel->setObjectName(QStringLiteral("bbCancel"));
    bbHelp = new QPushButton(LC("Помощь"), ButtonsPanel);
    bbHelp->setObjectName(QStringLiteral("bbHelp"));
    // F1 and "Помощь" go through the window's own help command.
    setProperty(kOwnHelpKeyProperty, true);
    for (QPushButton* b : {bbOk, bbCancel, bbHelp}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    buttons->addWidget(lblFindFilter);
    buttons->addWidget(edFindText, 1);
    buttons->addStretch();
    buttons->addWidget(bbOk);
    buttons->addWidget(bbCancel);
    buttons->addWidget(bbHelp);
    root->addWidget(ButtonsPanel);

    stbDctStatus = new QStatusBar(this);
    stbDctStatus->setObjectName(QStringLiteral("stbDctStatus"));
    stbDctStatus->setSizeGripEnabled(false);
    root->addWidget(stbDctStatus);

    dsDDB = new TDataSource(&fdsDct, this);
    dsDDB->setObjectName(QStringLiteral("dsDDB"));
    dgrDDB->SetDataSource(dsDDB);

    pmDefault = new QMenu(this);
    pmDefault->setObjectName(QStringLiteral("pmDefault"));
    pmDefault->addActions({acAdd, acDelete, acDelSelRecords, acEdit, acCopy, acExpand, acFind, acPrint});
    pmDefault->addSeparator();
    pmDefault->addAction(acWhatIsThis);
    connect(dgrDDB, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { pmDefault->popup(dgrDDB->mapToGlobal(pos)); });

    tmNavigationDelay = new QTimer(this);
    tmNavigationDelay->setObjectName(QStringLiteral("tmNavigationDelay"));
    tmNavigationDelay->setInterval(500);
    tmNavigationDelay->setSingleShot(true);
    connect(tmNavigationDelay, &QTimer::timeout, this, [this] { RunUserOperation([this] { NavigationTimerFired(); }); });

    connect(bbOk, &QPushButton::clicked, this, [this] { RunUserOperation([this] { bbOkClick(); }); });
    connect(bbCancel, &QPushButton::clicked, this, [this] { RunUserOperation([this] { bbCancelClick(); }); });
    connect(bbHelp, &QPushButton::clicked, this, [this] { ShowHelpTopic(0); });
    connect(edFindText, &QLineEdit::textChanged, this, [this] { RunUserOperation([this] { edFindTextChange(); }); });
    edFindText->installEventFilter(this);

    // The active control follows the focus inside this window.
    FFocusConnection = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusChanged(now); });
}

void TfmAbstDctBrowser::Initialize()
{
    // A window of its own that prepares its data on creation lives in the
    // main window's work area.
    QMdiArea* area = !FModal && PrepareDataOnCreate() ? Host().WorkAreaOrNull() : nullptr;
    FMdiChild = area != nullptr;
    InitBrowser();
    TranslateForm();
    if (!FModal) {
        setAttribute(Qt::WA_DeleteOnClose);
        if (PrepareDataOnCreate())
            PrepareData();
    }
    if (area) {
        QMdiSubWindow* sub = area->addSubWindow(this);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setWindowTitle(windowTitle());
    }
}

void TfmAbstDctBrowser::ShowNonModal(TAbstDctBrowseMode bm)
{
    Params.SelKey = InParams.CheckExists(QStringLiteral("SelKey")) ? InParams.GetVar(QStringLiteral("SelKey")).toInt() : 0;
    BrowseMode = bm;
    FrameWindow()->show();
}

TAbstDctBrowserParams TfmAbstDctBrowser::RunModal(TAbstDctBrowseMode bm)
{
    BrowseMode = bm;
    setWindowModality(Qt::ApplicationModal);
    const int result = ExecModal(*this);
    TAbstDctBrowserParams answer;
    if (result == mrOk) {
        Params.Canceled = false;
        answer = Params;
    } else {
        Params.Canceled = true;
        answer.Canceled = true;
    }
    FinishBrowser();
    return answer;
}

TAbstDctBrowserParams TfmAbstDctBrowser::ShowInstanceModalBrowser(const TParamStore* params, TAbstDctBrowseMode bm)
{
    FrameWindow()->hide();
    InParams.Clear();
    if (params)
        InParams.Add(params);
    Params.SelKey = InParams.CheckExists(QStringLiteral("SelKey")) ? InParams.GetVar(QStringLiteral("SelKey")).toInt() : 0;
    BrowseMode = bm;
    FModal = true;
    if (!FPrepared)
        FShownOnce = false;
    const int result = ExecModal(*this);
    if (result != mrOk)
        Params.SelKey = 0;
    return Params;
}

TAbstDctBrowserParams TfmAbstDctBrowser::ShowOwnClassModalBrowser(const TParamStore* params, TAbstDctBrowseMode bm) const
{
    if (!FOwnClassModal) {
        TAbstDctBrowserParams none;
        none.Canceled = true;
        return none;
    }
    return FOwnClassModal(FContext, params, bm, nullptr);
}

void TfmAbstDctBrowser::ApplyXSelect(TAbstDctBrowserParams& result, TDataSet* dataSet, const QString& keyField,
                                     bool forInsert, bool isDataSetUnique, int violKey)
{
    if (result.SelKey == 0)
        return;
    const QVariant previous = dataSet->FieldByName(keyField).Value();
    const bool present = isDataSetUnique && !dataSet->Lookup(keyField, result.SelKey, keyField).isNull();
    if (present || result.SelKey == violKey) {
        result.Canceled = true;
        result.CancelByDuplicate = true;
        CancelIfEditing(dataSet);
        return;
    }
    if (forInsert)
        dataSet->Insert();
    else
        dataSet->Edit();
    dataSet->FieldByName(keyField).SetValue(result.SelKey);
    dataSet->Post();
    // An in-memory table keeps its rows only while it stays open.
    RefreshDataSetKeepPosition(dataSet, keyField, forInsert ? QVariant(result.SelKey) : previous,
                               dynamic_cast<TpFIBDataSet*>(dataSet) != nullptr);
}

// ---------------------------------------------------------------- initialisation

TFbDatabase* TfmAbstDctBrowser::Database() const { return Host().DatabaseOrNull(); }

const TBrowserHost& TfmAbstDctBrowser::Host() const { return BrowserHostOf(FContext); }

QString TfmAbstDctBrowser::ClassName() const { return QString::fromLatin1(metaObject()->className()); }

void TfmAbstDctBrowser::InitBrowser()
{
    Flag = 0;
    SetActionHints();
    TFbDatabase* db = Database();
    if (db && !TblName().isEmpty())
        isSequenced = FieldExists(db, TblName().toUpper(), QStringLiteral("SEQUENCE_ID"));
    FFindWindow = FFindClass(this);
    if (db)
        BindRowPosVar();
    if (TDataSet* ds = GetDefaultDataSet()) {
        if (!ds->AfterScroll)
            ds->AfterScroll = [this](TDataSet*) { DataScrolled(); };
        if (!ds->Filtering().OnFilterRecord)
            ds->Filtering().OnFilterRecord = [this](TDataSet* d, bool& accept) { FilterRecord(d, accept); };
    }
    StartDictionaryTransaction();
    BindTransaction();
    SetFetchAllOnDataSets();
    if (TColumnEh* column = NamingField().isEmpty() ? nullptr : dgrDDB->FindFieldColumn(NamingField()))
        FNamingColumnTitle = column->Title().Caption();
}

void TfmAbstDctBrowser::TranslateForm() { ::TranslateForm(this); }

void TfmAbstDctBrowser::StartDictionaryTransaction()
{
    TFbDatabase* db = Database();
    if (!db)
        return;
    if (!UseInheritedTran) {
        FOwnTransaction = CreateReadCommittedTransaction(db);
        FfibtDct = FOwnTransaction.get();
    }
    if (!FfibtDct->Active()) {
        if (!FfibtDct->DefaultDatabase())
            FfibtDct->SetDefaultDatabase(db);
        FfibtDct->StartTransaction();
    }
}

std::vector<TDataSet*> TfmAbstDctBrowser::FormDataSets() const
{
    std::vector<TDataSet*> result{const_cast<TpFIBDataSet*>(&fdsDct)};
    for (TDataSource* source : findChildren<TDataSource*>())
        if (TDataSet* ds = source->DataSet(); ds && std::find(result.begin(), result.end(), ds) == result.end())
            result.push_back(ds);
    return result;
}

void TfmAbstDctBrowser::BindTransaction()
{
    TFbDatabase* db = Database();
    if (!db || !FfibtDct)
        return;
    if (!FfibtDct->DefaultDatabase())
        FfibtDct->SetDefaultDatabase(db);
    AssignDatabaseToDataSets(FormDataSets(), db, FfibtDct);
}

// Every database dataset of ours reads all its rows when it opens.
void TfmAbstDctBrowser::SetFetchAllOnDataSets() {}

void TfmAbstDctBrowser::SetActionHints()
{
    for (QAction* a : alDct->findChildren<QAction*>())
        if (a->toolTip().isEmpty() || a->toolTip() == a->iconText())
            a->setToolTip(a->text());
}

// ---------------------------------------------------------------- preparation

void TfmAbstDctBrowser::PrepareData()
{
    EnsureFormOnWorkArea(this);
    if (IsMultiSelect())
        FSelRecManager = std::make_unique<TRecordsSelectionManager>(GetMultiSelGrid(), GetMultiSelKeyField(), true);
    AddToWindowList();
    TDataSet* ds = GetDefaultDataSet();
    if (AutoOpenDataSet() && ds && !ds->Active()) {
        if (auto* table = dynamic_cast<TMemTableEh*>(ds))
            table->CreateDataSet();
        else
            ds->Open();
    }
    LocateInitialRow();
    PrepareGrids();
    RestoreLayout();
    TDBGridEh* main = GetMainGrid();
    if (main && OwnsWidget(main) && !main->isHidden())
        SetActiveControl(main);
    setWindowTitle(GetWindowCaption());
    // A picker saves nothing: it confirms the choice.
    if (BrowserIsSelectionMode())
        bbOk->setText(TfmAppDlg::PickerOKCaption());
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->setWindowTitle(windowTitle());
    if (TAppWindowList* list = Host().WindowListOrNull())
        list->RefreshList();
    if (HideWindowMenu())
        mmWindowMenu->hide();
    lblFindFilter->setVisible(ShowFindFilter());
    edFindText->setVisible(ShowFindFilter());
    if (auto* grid = qobject_cast<TDBGridEh*>(ActiveControl()))
        SetupGridEditing(grid);
    FixMenuBarColumnColours();
    UpdateActions(ActiveControl());
    FPrepared = true;
    if (InParams.CheckExists(QStringLiteral("FindText")))
        edFindText->setText(InParams.GetVar(QStringLiteral("FindText")).toString());
}

// Columns coloured like the menu bar keep their colour: nothing to change here.
void TfmAbstDctBrowser::FixMenuBarColumnColours() {}

void TfmAbstDctBrowser::LocateInitialRow()
{
    TDataSet* ds = GetDefaultDataSet();
    if (!ds || !ds->Active())
        return;
    if (BrowserIsSelectionMode() && Params.SelKey != 0) {
        if (!KeyField().isEmpty() && ds->FindField(KeyField()))
            ds->Locate(KeyField(), Params.SelKey);
        return;
    }
    TDataSet* rowPos = GetRowPosDataSet();
    if (ds != rowPos || !UseLastRowPosition() || BrowserIsSelectionMode())
        return;
    const int last = GetLastRowPos();
    if (last == 0 || !rowPos->FindField(GetRowPosKeyField()))
        return;
    if (!rowPos->Active())
        rowPos->Open();
    rowPos->Locate(GetRowPosKeyField(), last);
}

void TfmAbstDctBrowser::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (FShownOnce)
        return;
    FShownOnce = true;
    RunUserOperation([this] {
        if (!FPrepared)
            PrepareData();
        if (BrowserReadOnly() || BrowserIsSelectionMode())
            SetBrowserReadOnly();
        ApplyPrivileges();
        UpdateActions(ActiveControl());
        GiveMainGridItsWidth();
    });
}

void TfmAbstDctBrowser::GiveMainGridItsWidth()
{
    TDBGridEh* grid = GetMainGrid();
    if (!isWindow() || !grid || grid->window() != this || grid->isHidden())
        return;
    if (layout())
        layout()->activate();
    int wanted = 0;
    for (int i = 0; i < grid->Columns().Count(); ++i)
        if (const TColumnEh* column = grid->Columns()[i]; column->Visible())
            wanted += column->Width();
    // Room for the scroll bar a long list shows.
    wanted += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int missing = wanted - grid->viewport()->width();
    if (missing <= 0)
        return;
    resize(width() + missing, height());
    FitWindowToScreen(this);
}

void TfmAbstDctBrowser::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && FPrepared)
        AddToWindowList();
}

// ---------------------------------------------------------------- window list

void TfmAbstDctBrowser::AddToWindowList()
{
    if (FModal && !parentWidget())
        return;
    TAppWindowList* list = Host().WindowListOrNull();
    if (!list)
        return;
    std::lock_guard lock(list->ThreadLock());
    if (list->FindWindow(this) < 0)
        list->AddWindow(this);
}

void TfmAbstDctBrowser::RemoveFromWindowList()
{
    TAppWindowList* list = Host().WindowListOrNull();
    if (!list)
        return;
    std::lock_guard lock(list->ThreadLock());
    const int index = list->FindWindow(this);
    if (index >= 0)
        list->RemoveWindowByIdx(index);
}

// ---------------------------------------------------------------- actions

void TfmAbstDctBrowser::ShowAction(QAction* action, bool show)
{
    if (!action || IsLockedInReadOnly(action) || action->property(kActionUpdateRemoved).toBool())
        return;
    action->setEnabled(show);
    action->setVisible(show);
}

void TfmAbstDctBrowser::SetAddDisabled(bool disabled)
{
    if (!IsLockedInReadOnly(acAdd) && !acAdd->property(kActionUpdateRemoved).toBool())
        acAdd->setEnabled(!disabled);
    UpdateToolbarMask();
}

void TfmAbstDctBrowser::SetDeleteDisabled(bool disabled)
{
    if (!IsLockedInReadOnly(acDelete) && !acDelete->property(kActionUpdateRemoved).toBool()) {
        acDelete->setEnabled(!disabled);
        if (!disabled)
            acDelete->setVisible(true);
    }
    UpdateToolbarMask();
}

void TfmAbstDctBrowser::SetEditDisabled(bool disabled)
{
    if (!acEdit->property(kActionUpdateRemoved).toBool())
        acEdit->setEnabled(!disabled);
    if (tbEdit)
        tbEdit->setEnabled(!disabled);
    UpdateToolbarMask();
}

void TfmAbstDctBrowser::SetCopyDisabled(bool disabled)
{
    FCopyDisabled = disabled;
    if (disabled)
        ShowAction(acCopy, false);
    UpdateToolbarMask();
}

void TfmAbstDctBrowser::HideCopyEditPrint()
{
    for (QAction* a : {acCopy, acEdit, acPrint}) {
        a->setEnabled(false);
        a->setVisible(false);
    }
}

void TfmAbstDctBrowser::UpdateToolbarMask()
{
    if (FTBParams == -1)
        return;
    for (QToolButton* button : tbrMain->findChildren<QToolButton*>()) {
        const int tag = ControlTag(button);
        if (tag != 0 && button->defaultAction())
            button->defaultAction()->setEnabled((FTBParams & tag) != 0);
    }
}

bool TfmAbstDctBrowser::IsDeleteDisabled(QObject*) const { return !(acDelete->isVisible() && acDelete->isEnabled()); }
bool TfmAbstDctBrowser::IsAddDisabled(QObject*) const { return !acAdd->isEnabled(); }
bool TfmAbstDctBrowser::IsEditDisabled(QObject*) const { return !acEdit->isEnabled(); }

void TfmAbstDctBrowser::UpdateActions(QWidget* control)
{
    ShowAction(acFind, acFind->isVisible() && FFindWindow != nullptr);
    ShowAction(acCopy, false);
    ShowAction(acPrint, false);
    const bool readOnly = BrowserReadOnly();
    if (readOnly)
        SetCopyDisabled(true);
    SetAddDisabled(readOnly);
    auto* grid = qobject_cast<TDBGridEh*>(control);
    if (TDataSet* ds = grid ? GetGridDataSet(grid) : nullptr) {
        SetAddDisabled(readOnly);
        SetDeleteDisabled(readOnly || !DataSetHasRecords(ds));
        SetEditDisabled(readOnly || !acDelete->isEnabled());
        const bool copy = !FCopyDisabled && DataSetHasRecords(ds);
        ShowAction(acCopy, copy);
    }
    UpdateActionStates();
}

// What the action list's update keeps true: an invisible action is never enabled.
void TfmAbstDctBrowser::UpdateActionStates()
{
    for (QAction* a : alDct->findChildren<QAction*>())
        if (!a->isVisible() && a->isEnabled())
            a->setEnabled(false);
}

// ---------------------------------------------------------------- active control

QWidget* TfmAbstDctBrowser::ActiveControl() const
{
    // The focus changes reach BrowserActiveControl; before the first, the
    // window's focus control stands for it.
    if (BrowserActiveControl)
        return BrowserActiveControl;
    QWidget* focus = focusWidget();
    return OwnsWidget(focus) ? OwningControl(focus, this) : nullptr;
}

bool TfmAbstDctBrowser::OwnsWidget(const QWidget* widget) const
{
    // A window of the main window's work area is no window of its own: a
    // widget is the browser's when the browser comes before any window on
    // the way up (a dialog the browser opened is a window of its own).
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w == this)
            return true;
        if (w->isWindow())
            return false;
    }
    return false;
}

void TfmAbstDctBrowser::SetActiveControl(QWidget* control)
{
    if (!control)
        return;
    control->setFocus(Qt::OtherFocusReason);
    OnActiveControlChange(control);
}

void TfmAbstDctBrowser::FocusChanged(QWidget* now)
{
    if (!OwnsWidget(now))
        return;
    QWidget* control = OwningControl(now, this);
    if (control == BrowserActiveControl)
        return;
    RunUserOperation([this, control] { OnActiveControlChange(control); });
}

void TfmAbstDctBrowser::OnActiveControlChange(QWidget* sender)
{
    BrowserActiveControl = sender ? sender : ActiveControl();
    QWidget* control = BrowserActiveControl;
    UpdateActions(control);
    if (control && control == GetMainGrid()) {
        auto* fds = dynamic_cast<TpFIBDataSet*>(GetDefaultDataSet());
        if (fds && fds->Database() && fds->Active() && fds->AfterScroll)
            fds->AfterScroll(fds);
    }
}

bool TfmAbstDctBrowser::GridIsActive() const
{
    QWidget* control = ActiveControl();
    return control && control == GetMainGrid();
}

// ---------------------------------------------------------------- read-only and rights

bool TfmAbstDctBrowser::IsLockedInReadOnly(QObject* component) const
{
    if (!BrowserReadOnly())
        return false;
    return !(component == acFind || component == acPrint || component == acEdit || component == edFindText);
}

void TfmAbstDctBrowser::SetBrowserReadOnly()
{
    FBrowserReadOnly = true;
    const QList<QObject*> all = findChildren<QObject*>();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        QObject* c = *it;
        if (auto* w = qobject_cast<QWidget*>(c); w && !OwnsWidget(w))
            continue; // the search window and editors keep their own state
        if (!IsLockedInReadOnly(c))
            continue;
        if (auto* action = qobject_cast<QAction*>(c)) {
            if (action->parent() == alDct)
                DisableAction(action);
        } else if (auto* grid = qobject_cast<TDBGridEh*>(c)) {
            grid->SetReadOnly(true);
            grid->SetEditing(false);
        } else if (auto* tree = qobject_cast<TDBTreeView*>(c)) {
            tree->SetReadOnly(true);
        } else if (auto* control = dynamic_cast<TDBFieldControl*>(c)) {
            control->SetReadOnly(true);
        } else if (auto* edit = qobject_cast<QLineEdit*>(c); edit && !qobject_cast<TDBGridEh*>(edit->parentWidget())) {
            edit->setReadOnly(true);
        }
    }
    HideDoubleSeparators();
}

void TfmAbstDctBrowser::HideDoubleSeparators()
{
    for (QToolBar* bar : findChildren<QToolBar*>()) {
        QAction* previousVisible = nullptr;
        for (QAction* a : bar->actions()) {
            if (!a->isVisible())
                continue;
            if (a->isSeparator() && previousVisible && previousVisible->isSeparator()) {
                a->setVisible(false);
                continue;
            }
            previousVisible = a;
        }
    }
}

void TfmAbstDctBrowser::ApplyPrivileges()
{
    const std::optional<TAccessType> access = Host().PrivilegeAccessOf(ClassName());
    if (access && IsAccessReadOnly(*access) && !BrowserReadOnly())
        SetBrowserReadOnly();
}

void TfmAbstDctBrowser::LockGrids()
{
    for (TDBGridEh* grid : findChildren<TDBGridEh*>()) {
        grid->SetReadOnly(true);
        grid->SetEditing(false);
    }
}

// ---------------------------------------------------------------- choosing and closing

void TfmAbstDctBrowser::ChooseCurrent(bool aEdit)
{
    if (BrowseMode == bm4Select) {
        TDataSet* ds = GetDefaultDataSet();
        if (!DataSetHasRecords(ds))
            return;
        Params.SelKey = ds->FieldByName(KeyField()).AsInteger();
        Params.SelName = NamingField().isEmpty() ? QString() : ds->FieldByName(NamingField()).AsString();
        done(mrOk);
    } else if (IsMultiSelect()) {
        bbOkClick();
    } else if (aEdit && GridIsActive()) {
        EditCurrentRecord();
    }
}

void TfmAbstDctBrowser::FillSelectedRecords()
{
    if (!FSelRecManager)
        return;
    if (FSelRecManager->SelectedRecordCount() == 0) {
        TDataSet* ds = GetGridDataSet(GetMultiSelGrid());
        if (DataSetHasRecords(ds))
            FSelRecManager->SelRecords.push_back(ds->FieldByName(GetMultiSelKeyField()).AsInteger());
    }
    auto list = NewGCIDList();
    AssignIntList(list->IDList(), FSelRecManager->SelRecords);
    Params.SelectedRecords = list;
}

void TfmAbstDctBrowser::bbOkClick()
{
    if (BrowserIsSelectionMode()) {
        TDataSet* ds = GetDefaultDataSet();
        if (!KeyField().isEmpty() && DataSetHasRecords(ds)) {
            Params.SelKey = ds->FieldByName(KeyField()).AsInteger();
            Params.SelName = NamingField().isEmpty() ? QString() : ds->FieldByName(NamingField()).AsString();
        }
        if (IsMultiSelect())
            FillSelectedRecords();
    } else {
        MResult = 1;
    }
    if (FModal)
        done(mrOk);
    else
        FrameWindow()->close();
}

void TfmAbstDctBrowser::bbCancelClick()
{
    MResult = 2;
    if (FModal)
        done(mrCancel);
    else
        FrameWindow()->close();
}

void TfmAbstDctBrowser::done(int result)
{
    // Leaving the list posts what is being typed first, so that the choice
    // and the commit see it.
    if (result == mrOk)
        if (TDataSet* ds = GetDefaultDataSet(); ds && ds->IsEditing())
            ds->Post();
    QDialog::done(result);
}

QWidget* TfmAbstDctBrowser::FrameWindow()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        return sub;
    return this;
}

TCloseAction TfmAbstDctBrowser::CloseForm()
{
    if (FModal) {
        done(mrCancel);
        return caHide;
    }
    return FrameWindow()->close() ? caFree : caNone;
}

void TfmAbstDctBrowser::closeEvent(QCloseEvent* event)
{
    if (FModal) {
        QDialog::closeEvent(event);
        return;
    }
    if (!FinishBrowser()) {
        event->ignore();
        return;
    }
    event->accept();
}

bool TfmAbstDctBrowser::FinishBrowser()
{
    if (FFinished)
        return true;
    try {
        DoCloseBrowser();
    } catch (const EAbort&) {
        return false;
    } catch (const std::exception& e) {
        AppMessageBox(ExceptionMessage(e), CONFMSG_ERROR);
        return false;
    }
    FFinished = true;
    emit BrowserClosed();
    return true;
}

void TfmAbstDctBrowser::DoCloseBrowser()
{
    StoreRowPosition();
    if (MResult == 1 || !Params.Canceled)
        AfterOkClose();
    TFbDatabase* db = Database();
    if (db)
        if (TAbstAttributesList* settings = Host().SettingsOrNull())
            settings->Save();
    tmNavigationDelay->stop();
    SaveLayout();
    const bool dropChanges = MResult == 2 || BrowserReadOnly();
    if (FfibtDct && FfibtDct->Active()) {
        for (TDataSet* ds : FormDataSets()) {
            auto* fds = dynamic_cast<TpFIBDataSet*>(ds);
            if (!fds || !fds->Active())
                continue;
            if (dropChanges)
                CancelDataSetUpdates(fds, false, true);
            else if (DataSetHasRecords(fds) || fds->Updates().UpdatesPending())
                FlushDataSet(fds, false, true);
        }
        if (UseInheritedTran) {
            if (!BrowserReadOnly()) {
                FfibtDct->CommitRetaining();
                AfterCommit();
                BroadcastDocListChange();
            }
        } else if (dropChanges) {
            FfibtDct->Rollback();
        } else {
            FfibtDct->Commit();
            AfterCommit();
            BroadcastDocListChange();
        }
    }
    RemoveFromWindowList();
    FSelRecManager.reset();
    FFindWindow.reset();
}

void TfmAbstDctBrowser::BroadcastDocListChange()
{
    const TDocumentListType type = GetChangedDocListType();
    if (type == dltUnknown)
        return;
    if (TAppWindowList* list = Host().WindowListOrNull())
        list->BroadcastMessage(WM_DOCLIST_CHANGED, type, 0);
}

// ---------------------------------------------------------------- row position

QString TfmAbstDctBrowser::RowPosVarName(const QString& suffix) const { return ClassName() + suffix; }

void TfmAbstDctBrowser::BindRowPosVar()
{
    if (TAbstAttributesList* settings = Host().SettingsOrNull())
        settings->BindUserVar(RowPosVarName(RowPosVarSuffix()), CFGVT_INT, 0);
}

int TfmAbstDctBrowser::GetLastRowPos() const
{
    TAbstAttributesList* settings = Host().SettingsOrNull();
    return settings ? settings->GetVarValues(RowPosVarName(RowPosVarSuffix())).toInt() : 0;
}

void TfmAbstDctBrowser::SetLastRowPos(int key)
{
    if (TAbstAttributesList* settings = Host().SettingsOrNull())
        settings->SetVarValues(RowPosVarName(RowPosVarSuffix()), key);
}

TDataSet* TfmAbstDctBrowser::GetRowPosDataSet() const
{
    if (!FRowPosDS) {
        TDataSet* ds = GetMainGrid() ? GetGridDataSet(GetMainGrid()) : nullptr;
        FRowPosDS = ds ? ds : const_cast<TpFIBDataSet*>(&fdsDct);
    }
    return FRowPosDS;
}

void TfmAbstDctBrowser::StoreRowPosition()
{
    TDataSet* ds = GetRowPosDataSet();
    if (!DataSetHasRecords(ds))
        return;
    if (TField* key = ds->FindField(GetRowPosKeyField()))
        SetLastRowPos(key->AsInteger());
}

// ---------------------------------------------------------------- accessors

TDataSet* TfmAbstDctBrowser::GetDefaultDataSet() const
{
    return const_cast<TfmAbstDctBrowser*>(this)->CachedDefaultDataSet();
}

TDataSet* TfmAbstDctBrowser::CachedDefaultDataSet()
{
    if (FDefaultDataSet)
        return FDefaultDataSet;
    TDBGridEh* grid = GetMainGrid();
    FDefaultDataSet = grid ? GetGridDataSet(grid) : nullptr;
    if (!FDefaultDataSet && !FDefaultDataSetReported) {
        FDefaultDataSetReported = true;
        AppMessageBox(ClassName() + QStringLiteral(".GetDefaultDataSet: Unassigned DataSet"), CONFMSG_ERROR);
    }
    return FDefaultDataSet;
}

TDataSet* TfmAbstDctBrowser::GetDataSetFromGrid(const QAbstractItemView* grid)
{
    if (!grid)
        throw Exception(QStringLiteral("nil GetDataSetFromGrid"));
    TDataSet* ds = GetGridDataSet(grid);
    if (!ds)
        throw Exception(QStringLiteral("nil GetDataSetFromGrid DataSet"));
    return ds;
}

QString TfmAbstDctBrowser::GetWindowCaption() const
{
    if (InParams.CheckExists(QStringLiteral("WindowCaption")))
        return InParams.GetVar(QStringLiteral("WindowCaption")).toString();
    return LCKey(QStringLiteral("DICTIONARY"));
}

QString TfmAbstDctBrowser::GetDefaultNewObjectName() const { return LCKey(QStringLiteral("NEW_OBJECT")); }

TEntryEditorFactory TfmAbstDctBrowser::GetEntryEditorClass() const
{
    return [](TfmAbstDctBrowser& owner) -> std::unique_ptr<TfmAbstDctEditor> {
        return std::make_unique<TfmAbstDctEntryEditor>(owner);
    };
}

int TfmAbstDctBrowser::GetGridKeyValue(TDBGridEh* grid) const
{
    TDataSet* ds = grid ? GetGridDataSet(grid) : nullptr;
    TField* key = ds && ds->Active() && !KeyField().isEmpty() ? ds->FindField(KeyField()) : nullptr;
    return key ? key->AsInteger() : 0;
}

// ---------------------------------------------------------------- messages, keys, help

bool TfmAbstDctBrowser::event(QEvent* event)
{
    const int type = static_cast<int>(event->type());
    if (type >= WM_DOCLIST_CHANGED && type <= 1040) {
        if (auto* message = dynamic_cast<TAppMessageEvent*>(event)) {
            RunUserOperation([&] {
                if (type == WM_DOCLIST_CHANGED)
                    OnDocListChanged(*message);
                if (RefreshesOnMessage(type))
                    RefreshList();
            });
            return true;
        }
    }
    // Help opens through F1 and the help button only.
    if (event->type() == QEvent::WhatsThis || event->type() == QEvent::EnterWhatsThisMode)
        return true;
    return QDialog::event(event);
}

void TfmAbstDctBrowser::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_0 && (event->modifiers() & Qt::AltModifier)) {
        if (TAppWindowList* list = Host().WindowListOrNull())
            TfmWindowListDlg::ChooseWindow(*list);
        return;
    }
    if (event->key() == Qt::Key_F1 && !(event->modifiers() & Qt::AltModifier)) {
        QWidget* control = ActiveControl();
        const int context = control ? ControlTag(control) : 0;
        ShowHelpTopic(context > 0 ? context : 0);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        RunUserOperation([this] { bbCancelClick(); });
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TfmAbstDctBrowser::ShowHelpTopic(int helpContext) { return Host().ShowHelp(this, helpContext); }

// ---------------------------------------------------------------- layout

QString TfmAbstDctBrowser::PlacementKey() const
{
    const TPropStorageManager* storage = TPropStorageManager::DefaultManager();
    return storage ? storage->Path + QLatin1Char('\\') + ClassName() + QStringLiteral("\\Placement") : QString();
}

void TfmAbstDctBrowser::RestoreLayout()
{
    for (TDBGridEh* grid : findChildren<TDBGridEh*>()) {
        grid->Layout().SetLayoutSection(ClassName());
        grid->Layout().RestoreColumnsLayout();
    }
    const QString key = PlacementKey();
    if (key.isEmpty() || FMdiChild)
        return;
    TSettingsStore reg(TRegRoot::CurrentUser, true);
    if (!reg.OpenKeyReadOnly(key))
        return;
    const int width = reg.ReadInteger(QStringLiteral("Width"));
    const int height = reg.ReadInteger(QStringLiteral("Height"));
    if (width > 0 && height > 0)
        setGeometry(reg.ReadInteger(QStringLiteral("Left")), reg.ReadInteger(QStringLiteral("Top")), width, height);
    if (reg.ReadInteger(QStringLiteral("WindowState")) == 2)
        setWindowState(windowState() | Qt::WindowMaximized);
    EnsureFormOnWorkArea(this);
}

void TfmAbstDctBrowser::SaveLayout()
{
    const QString key = PlacementKey();
    // The grids write their columns when they go away.
    if (key.isEmpty() || property("LayoutReset").toBool())
        return;
    if (FMdiChild)
        return;
    TSettingsStore reg(TRegRoot::CurrentUser);
    if (!reg.OpenKey(key, true))
        return;
    const QRect g = normalGeometry().isValid() ? normalGeometry() : geometry();
    reg.WriteInteger(QStringLiteral("Left"), g.left());
    reg.WriteInteger(QStringLiteral("Top"), g.top());
    reg.WriteInteger(QStringLiteral("Width"), g.width());
    reg.WriteInteger(QStringLiteral("Height"), g.height());
    reg.WriteInteger(QStringLiteral("WindowState"), isMaximized() ? 2 : 0);
}

void TfmAbstDctBrowser::ResetLayout()
{
    // Nothing is written at close, so that the next opening starts afresh.
    setProperty("LayoutReset", true);
    for (TDBGridEh* grid : findChildren<TDBGridEh*>())
        grid->Layout().DiscardColumnsLayout();
    if (const TPropStorageManager* storage = TPropStorageManager::DefaultManager()) {
        TSettingsStore reg(TRegRoot::CurrentUser);
        if (reg.OpenKeyReadOnly(storage->Path)) {
            reg.CloseKey();
            reg.DeleteKey(storage->Path + QLatin1Char('\\') + ClassName());
        }
    }
    AppMessageBox(LC("Закройте окно и откройте его снова!"), CONFMSG_INFO);
}

// ---------------------------------------------------------------- shared helpers

void TfmAbstDctBrowser::RunUserOperation(const std::function<void()>& operation)
{
    RunReported(operation, [](const std::exception& e) {
        if (AppLogger())
            AppLogger()->WriteMessage(ExceptionMessage(e), CONFMSG_ERROR, LF_TIMESTAMP);
        AppMessageBox(ExceptionMessage(e), CONFMSG_ERROR);
    });
}
