/*
 * Edits three sets of figures about raw materials on three tabs: variation rows per group,
 * digestibility coefficients and amino-acid regression coefficients. The variation rows are edited
 * through fdsDct; the coefficients live in FQltSys, which can be null and has a transaction of its
 * own, kept or rolled back on closing. Every tab shares the tree on the left, whose query changes
 * between groups alone and groups with raws. A move in the tree or a change of tab ends in
 * AfterGroupMove, which on a coefficient tab calls RefreshCoeffPage to load the table for the
 * chosen book and node. FSwitching mutes the handlers while code changes lists or tabs.
 */
#include "technology/forms/VariatNutDct.h"

#include "core/AttributesList.h"
#include "core/NumericHelpers.h"
#include "core/ParamStore.h"
#include "core/ProgramSettings.h"
#include "core/database/DataSetHelpers.h"
#include "core/Logger.h"
#include "core/forms/FormSupport.h"
#include "core/forms/GridUtils.h"
#include "core/forms/WidgetKit.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/controls/DBTreeView.h"
#include "dictionaries/framework/browsers/ContextDlg.h"
#include "dictionaries/framework/storage/DctTransaction.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "formulas/forms/CreateQltSysUI.h"
#include "formulas/FormulaServices.h"
#include "formulas/quality-systems/QltSysCoeffGrids.h"
#include "formulas/quality-systems/QltSysDM.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "platform/base/ScreenCursor.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/MemTable.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"
#include "platform/report/Report.h"
#include "technology/forms/TechReports.h"
#include "technology/forms/VariatNutPrints.h"
#include "technology/storage/TechDictStorage.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <cmath>

namespace {

// The names below are built from this prefix during start-up, so it has to stay above them. They
// are also the keys under which the settings are stored: a renamed key no longer finds the value
// saved before.
const QString kVarPrefix = QStringLiteral("TfmVariatNutDct");
const QString kTabVar = kVarPrefix + QStringLiteral(".CurrentTabIndex");
const QString kGroupVar = kVarPrefix + QStringLiteral(".CurrentRawGroupID");
const QString kDigestVar = kVarPrefix + QStringLiteral(".LastDigestibilityID");
const QString kRegressVar = kVarPrefix + QStringLiteral(".LastRegressionID");
constexpr int kRawImage = 175;
// The quality systems' signs: digestibility, regression, both.
constexpr int kSignDigestibility = 0;
constexpr int kSignRegression = 1;
constexpr int kSignBoth = 2;

// Shows the refusal and gives up the row's edit: nothing is written.
[[noreturn]] void RefuseRow(TDataSet* ds, const QString& message, bool& shown)
{
    // A refusal raised while the box is still open shows no second box, but it still cancels the
    // row and ends the operation. The flag drops as soon as the box closes, so the next mistake is
    // reported again.
    if (!shown) {
        shown = true;
        const auto reset = ScopeExit([&shown] { shown = false; });
        AppMessageBox(message, CONFMSG_ERROR);
    }
    CancelAndAbort(ds);
    Abort(); // without a dataset the operation still ends here
}

} // namespace

// FQltSys may come back null here, which is why the methods of the coefficient pages test it
// before use. BuildPages comes after the columns because it moves the finished grid onto the first
// tab.
TfmVariatNutDct::TfmVariatNutDct(const TBrowserArgs& args) : TfmGroupDctBrowser(args)
{
    setObjectName(QStringLiteral("fmVariatNutDct"));
    FQltSys = AppQltSystems(Context());
    TRawVariationStorage::PrepareVariations(fdsDct);
    // The checks and the display format are attached on every opening, when the fields can be
    // found by name. A field the query does not return is skipped.
    fdsDct.AfterOpen = [this](TDataSet* ds) {
        for (const char* name : {"AVG_VALUE", "VN_MIN", "VN_MAX", "AVG_QUADRATIC"})
            if (TField* f = ds->FindField(QString::fromLatin1(name))) {
                f->OnValidate = [this](TField* field) { ValueTyped(field); };
                f->SetDisplayFormat(QStringLiteral("#,##0.####"));
            }
    };
    fdsDct.BeforePost = [this](TDataSet* ds) { CheckRowBeforePost(ds); };
    dgrDDB->SetReadOnly(false);
    dgrDDB->SetEditing(true);
    // With whole-row selection on, a grid cell cannot be entered for typing, so it is turned off
    // together with read-only.
    dgrDDB->SetOption(dgRowSelect, false);
    AddGridColumn(dgrDDB, QStringLiteral("QLT_NAME"), LC("Показатель"), 200, 300, true, true, 220);
    const struct {
        const char* Field;
        const char* Title;
    } values[] = {{"AVG_VALUE", "Ср.знач."}, {"VN_MIN", "Мин."}, {"VN_MAX", "Макс."}, {"AVG_QUADRATIC", "Ср. статист. отклонение"}};
    for (const auto& v : values)
        AddGridColumn(dgrDDB, QString::fromLatin1(v.Field), LC(v.Title), 65, 75, false, true, 75);
    BuildPages();
    resize(1120, 560);
}

QString TfmVariatNutDct::GetWindowCaption() const { return LC("Доступность питательных веществ в сырье"); }

// The answer depends on the current tab, so a change of tab has to close the groups, set this text
// again and reopen them, as PageChanged does.
QString TfmVariatNutDct::GetGroupsSelectSQL() const
{
    return CurrentPage() == pgVariation ? TRawVariationStorage::GroupsSelectSQL()
                                        : TRawVariationStorage::GroupsAndRawsSelectSQL();
}

// Builds the tabs, the label of the chosen node, the commands and the links between them. The
// coefficient grids must exist before the book commands are added to their popup menus, and the
// currentChanged handler is connected last.
void TfmVariatNutDct::BuildPages()
{
    pgcVarNut = new QTabWidget(MainPanel);
    pgcVarNut->setObjectName(QStringLiteral("pgcVarNut"));
    // The variation grid goes onto the first page, the pages where the grid stood.
    auto* variation = NewTabPage(pgcVarNut, "tsVarNut", LC("Вариация питательной ценности сырья"));
    splGroups->replaceWidget(1, pgcVarNut);
    splGroups->setStretchFactor(1, 1);
    splGroups->setSizes({220, 680});
    variation->layout()->addWidget(dgrDDB);
    // The tabs have to stand in the order of the TPage values: CurrentPage casts the tab's index
    // straight to TPage, and the saved tab number is read the same way.
    pgcVarNut->addTab(BuildCoeffPage(pgDigestibility), LC("Доступность питательных веществ"));
    pgcVarNut->addTab(BuildCoeffPage(pgRegression), LC("Коэффициенты регрессии для расчета аминокислот"));

    lbRawSign = new QLabel(TopPanel);
    lbRawSign->setObjectName(QStringLiteral("lbRawSign"));
    lbRawSign->setAlignment(Qt::AlignCenter);
    lbRawSign->setStyleSheet(QStringLiteral("font-weight: bold; color: blue;"));
    lbRawSign->hide();
    TopPanel->layout()->addWidget(lbRawSign);

    acRevertToInherited = NewAction(this, "acRevertToInherited", LC("Возврат к родительскому значению"), {}, alDct);
    connect(acRevertToInherited, &QAction::triggered, this, [this] { RunUserOperation([this] { RevertCellToInherited(); }); });
    acAddQltSysBook = NewAction(this, "acAddQltSysBook", LC("Добавить новый справочник"), {.Category = QStringLiteral("QltSys")}, alDct);
    connect(acAddQltSysBook, &QAction::triggered, this, [this] { RunUserOperation([this] { AddBook(); }); });
    acEditQltSysBook = NewAction(this, "acEditQltSysBook", LC("Редактировать справочник"), {.Category = QStringLiteral("QltSys")}, alDct);
    connect(acEditQltSysBook, &QAction::triggered, this, [this] { RunUserOperation([this] { EditBook(); }); });
    acDelQltSysBook = NewAction(this, "acDelQltSysBook", LC("Удалить справочник"), {.Category = QStringLiteral("QltSys")}, alDct);
    connect(acDelQltSysBook, &QAction::triggered, this, [this] { RunUserOperation([this] { DeleteBook(); }); });
    acCopyQltSysBook = NewAction(this, "acCopyQltSysBook", LC("Копировать справочник"), {.Category = QStringLiteral("QltSys")}, alDct);
    connect(acCopyQltSysBook, &QAction::triggered, this, [this] { RunUserOperation([this] { CopyBook(); }); });
    tbSave = NewAction(this, "tbSave", LC("Сохранить"), {.Icon = "document-save"}, alDct);
    // A cell still being edited is posted first, otherwise its value would not be part of the
    // commit. The window stays open and goes on working in the retained transaction.
    connect(tbSave, &QAction::triggered, this, [this] {
        RunUserOperation([this] {
            PostIfEditing(&fdsDct);
            CommitDctRetaining(fibtDct());
        });
    });
    tbrMain->addSeparator();
    tbrMain->addAction(tbSave);
    for (QAction* a : {acAddQltSysBook, acDelQltSysBook, acEditQltSysBook, acCopyQltSysBook})
        tbrMain->addAction(a);
    for (TDBGridEh* grid : {dgrDigest, dgrRegressCoeff}) {
        // The grid's popup menu is simply its list of actions, so a command added to the grid
        // below appears there without a menu object.
        grid->setContextMenuPolicy(Qt::ActionsContextMenu);
        for (QAction* a : {acAddQltSysBook, acDelQltSysBook, acEditQltSysBook, acCopyQltSysBook, acRevertToInherited})
            grid->addAction(a);
    }
    BuildPrintActions();
    // Connected only now because adding the first tab to an empty tab widget already emits
    // currentChanged, and PageChanged would then run on a half-built window.
    connect(pgcVarNut, &QTabWidget::currentChanged, this, [this](int index) { PageChanged(index); });
    dbtGroups->OnAddedNode = [](const QModelIndex&) {};
}

// Builds either coefficient page, as the two differ only in captions, object names and the table
// shown. The widgets are stored in the members of the matching page at the end, so each page must
// be built once and before anything reads those members.
QWidget* TfmVariatNutDct::BuildCoeffPage(TPage page)
{
    const bool digest = page == pgDigestibility;
    auto* w = new QWidget(pgcVarNut);
    w->setObjectName(digest ? QStringLiteral("tsDigest") : QStringLiteral("tsRegress"));
    auto* column = new QVBoxLayout(w);
    auto* row = new QHBoxLayout();
    auto* label = new QLabel(digest ? LC("Модель доступности:") : LC("Уравнения регрессии аминокислот:"), w);
    auto* books = new QComboBox(w);
    books->setObjectName(digest ? QStringLiteral("cbxDigestQlt") : QStringLiteral("cbxRegressCoeffs"));
    books->setMinimumWidth(160);
    auto* init = new QPushButton(LC("Автозаполнение"), w);
    init->setObjectName(digest ? QStringLiteral("btnInitDigestCoeff") : QStringLiteral("btnInitRegCoeff"));
    init->setToolTip(digest ? LC("Автоматически проинициализировать значения показателей ингредиента")
                            : LC("Автоматически проинициализировать значения коэффициентов"));
    auto* pushUp = new QPushButton(LC("Копировать в родителя"), w);
    pushUp->setObjectName(digest ? QStringLiteral("btnPushUpDigestCoeff") : QStringLiteral("btnPushUpRegCoeff"));
    pushUp->setToolTip(digest ? LC("Копировать значения показателей ингредиента в его родителя")
                              : LC("Копировать значения коэфф. ингредиента в его родителя"));
    auto* revert = new QPushButton(LC("Заполнить из родительской группы"), w);
    revert->setObjectName(digest ? QStringLiteral("btnRevertDigestibilityToParent")
                                 : QStringLiteral("btnRevertRegressionToParent"));
    row->addWidget(label);
    row->addWidget(books, 1);
    row->addWidget(init);
    row->addWidget(pushUp);
    row->addWidget(revert);
    column->addLayout(row);
    auto* source = new TDataSource(this);
    // Without FQltSys the source stays empty and the grid shows no rows; the page itself is still
    // built, so the tab numbers do not shift.
    if (FQltSys)
        source->SetDataSet(digest ? &FQltSys->Grids().Digestibility() : &FQltSys->Grids().Regression());
    auto* grid = new TDBGridEh(w);
    grid->setObjectName(digest ? QStringLiteral("dgrDigest") : QStringLiteral("dgrRegressCoeff"));
    grid->SetDataSource(source);
    grid->SetEditing(true);
    grid->SetOption(dgRowSelect, false);
    // An inherited value on light green.
    grid->Events().OnGetCellParams = [this, digest](TDBGridEh*, TColumnEh* col, TColCellParamsEh& p) {
        // Selected and focused cells keep the grid's own colours, so the marking of inherited
        // values does not hide where the user stands.
        if (!FQltSys || !col || (p.State & gdSelected) || (p.State & gdFocused))
            return;
        TDataSet* ds = digest ? &FQltSys->Grids().Digestibility() : &FQltSys->Grids().Regression();
        const QString name = col->FieldName();
        const int qlt = ds->FieldByName(QStringLiteral("QLT_ID")).AsInteger();
        const int book = ds->FieldByName(QStringLiteral("SYSTEM_ID")).AsInteger();
        const int raw = ds->FieldByName(QStringLiteral("RAW_ID")).AsInteger();
        const int group = ds->FieldByName(QStringLiteral("GROUP_ID")).AsInteger();
        const TAbstSysCoeff* coeff = nullptr;
        // A digestibility row holds one coefficient per BST column, and the field's Tag tells them
        // apart in the lookup. In the regression table COEFF and COEFF2 both match the name test
        // and lead to the same coefficient, so the two cells are coloured together.
        if (digest && name.contains(QLatin1String("BST"))) {
            if (const TField* f = ds->FindField(name))
                coeff = FQltSys->Digestibility(book, f->Tag(), qlt, raw, group);
        } else if (!digest && name.contains(QLatin1String("COEFF"))) {
            coeff = FQltSys->Regression(book, qlt, raw, group);
        }
        if (coeff && coeff->IsInherited())
            p.Background = QColor(217, 255, 236);
    };
    column->addWidget(grid, 1);
    // The handlers below capture this by value, since they run long after this method has
    // returned.
    const auto confirmed = [] {
        return AppMessageBox(LC("Вы действительно хотите выполнить данное действие?"), CONFMSG_QUESTION) == TMsgAnswer::Yes;
    };
    connect(pushUp, &QPushButton::clicked, this, [this, confirmed] {
        RunUserOperation([this, confirmed] {
            if (confirmed())
                PushUp();
        });
    });
    connect(init, &QPushButton::clicked, this, [this, confirmed] {
        RunUserOperation([this, confirmed] {
            if (confirmed())
                AutoFill();
        });
    });
    connect(revert, &QPushButton::clicked, this, [this, confirmed] {
        RunUserOperation([this, confirmed] {
            if (confirmed())
                RevertToParent();
        });
    });
    // Filling the list in code also changes its index. FSwitching keeps those changes from
    // reloading the table for a book that is only passing by.
    connect(books, &QComboBox::currentIndexChanged, this, [this] {
        if (!FSwitching)
            RunUserOperation([this] { RefreshCoeffPage(); });
    });
    if (digest) {
        cbxDigestQlt = books;
        btnInitDigestCoeff = init;
        btnPushUpDigestCoeff = pushUp;
        btnRevertDigestibilityToParent = revert;
        dgrDigest = grid;
        dsDigestibility = source;
    } else {
        cbxRegressCoeffs = books;
        btnInitRegCoeff = init;
        btnPushUpRegCoeff = pushUp;
        btnRevertRegressionToParent = revert;
        dgrRegressCoeff = grid;
        dsRegression = source;
    }
    return w;
}

// ---------------------------------------------------------------- start and close

void TfmVariatNutDct::InitBrowser()
{
    // The saved variables have to be bound before FillBookLists, which reads the last used books
    // from them. The value 0 means that no book was remembered.
    TfmGroupDctBrowser::InitBrowser();
    Flag |= dfSmartInsert;
    if (TAbstAttributesList* vars = Host().SettingsOrNull()) {
        vars->BindUserVar(kDigestVar, CFGVT_INT, 0);
        vars->BindUserVar(kRegressVar, CFGVT_INT, 0);
        vars->BindUserVar(kTabVar, CFGVT_INT, 0);
    }
    // The window holds a transaction on the coefficients from the start, so that closing it can
    // commit or roll back the whole session's changes.
    if (FQltSys)
        StartTransactionIfIdle(FQltSys->Transaction());
    FillBookLists();
    // The first tab is set without its signal: PageChanged would reopen the groups, which
    // PrepareData has yet to deal with. FLastPage is set by hand for the same reason.
    const QSignalBlocker block(pgcVarNut);
    pgcVarNut->setCurrentIndex(pgVariation);
    FLastPage = pgVariation;
}

// Restores the saved tab and node. The tab comes first, because a raw's node exists only in the
// tree that the coefficient tabs load. A raw found this way leaves FLastGroupKey at 0, which tells
// PageChanged to take the raw's parent group when the user goes to the variation tab.
void TfmVariatNutDct::PrepareData()
{
    TfmGroupDctBrowser::PrepareData();
    TAbstAttributesList* vars = Host().SettingsOrNull();
    if (vars)
        vars->BindUserVar(kGroupVar, CFGVT_INT, 1);
    const int page = vars ? vars->GetVarValues(kTabVar).toInt() : 0;
    const int key = vars ? vars->GetVarValues(kGroupVar).toInt() : 1;
    // Only the two coefficient tabs need a switch, as InitBrowser has already set the variation
    // tab. A saved number outside the tabs, such as 5, is ignored.
    if (page > pgVariation && page <= pgRegression)
        pgcVarNut->setCurrentIndex(page);
    if (key != 0 && fdsGroups.Active())
        fdsGroups.Locate(GroupKeyField(), key);
    // The tree keeps its width beside the pages.
    if (splGroups->sizes().value(0) < 100)
        splGroups->setSizes({240, 860});
    // A raw opened on: the variation page shows its group.
    FLastGroupKey = NodeIsRaw() ? 0 : key;
}

// Writes the tab, the node and both books, then unbinds the variables. Without a settings store
// nothing is kept. A list without a chosen book saves 0, and on the next opening FillBookLists
// then falls back to the first book.
void TfmVariatNutDct::SaveSettings()
{
    TAbstAttributesList* vars = Host().SettingsOrNull();
    if (!vars)
        return;
    vars->SetVarValues(kTabVar, pgcVarNut->currentIndex());
    // An empty or closed tree saves 1, the same default with which the variable is bound.
    const QVariant key = fdsGroups.Active() && !fdsGroups.IsEmpty() ? fdsGroups.FieldByName(GroupKeyField()).Value() : QVariant(1);
    vars->SetVarValues(kGroupVar, key.toInt());
    vars->SetVarValues(kDigestVar, CurrentBookID(pgDigestibility));
    vars->SetVarValues(kRegressVar, CurrentBookID(pgRegression));
    for (const QString& name : {kTabVar, kGroupVar, kDigestVar, kRegressVar})
        vars->UnBindAndFlush(name);
}

void TfmVariatNutDct::bbOkClick()
{
    // "Сохранить" keeps the coefficients too.
    if (FQltSys && DctTransactionActive(&FQltSys->Transaction())) {
        // The flag tells DoCloseBrowser that the coefficients are already kept, so it does not
        // roll back even when the window's result is something other than 1.
        CommitDctRetaining(&FQltSys->Transaction());
        FQltSysCommitted = true;
    }
    TfmGroupDctBrowser::bbOkClick();
}

void TfmVariatNutDct::DoCloseBrowser()
{
    // The settings are taken before the base class closes the window, while the tree and the lists
    // can still be asked for their current choice.
    SaveSettings();
    // Closed otherwise than by "Сохранить": every coefficient change goes.
    if (FQltSys && MResult != 1 && !FQltSysCommitted) {
        // The rollback undoes the database side; the refresh after it makes the objects of FQltSys
        // follow, so the order matters.
        RollbackDctRetaining(&FQltSys->Transaction());
        FQltSys->Refresh();
    }
    TfmGroupDctBrowser::DoCloseBrowser();
}

// Takes away every way of changing the coefficients, by button, command or cell. UpdateActions
// leaves its own part of these commands alone in a read-only window, so they are not enabled again
// later.
void TfmVariatNutDct::SetBrowserReadOnly()
{
    TfmGroupDctBrowser::SetBrowserReadOnly();
    for (QWidget* w : std::initializer_list<QWidget*>{btnInitDigestCoeff, btnPushUpDigestCoeff, btnRevertDigestibilityToParent,
                                                      btnInitRegCoeff, btnPushUpRegCoeff, btnRevertRegressionToParent}) {
        w->setEnabled(false);
        w->setVisible(false);
    }
    for (QAction* a : {tbSave, acRevertToInherited, acAddQltSysBook, acEditQltSysBook, acDelQltSysBook, acCopyQltSysBook, acPrint,
                       acPrintAADigestCoeffs, acPrintAARegressionCoeffs, acPrintAAValuesByRegression,
                       acPrintAADigestValuesByRegression}) {
        a->setEnabled(false);
        a->setVisible(false);
    }
    tbrMain->hide();
    for (TDBGridEh* grid : {dgrDigest, dgrRegressCoeff}) {
        grid->SetReadOnly(true);
        grid->SetEditing(false);
    }
}

// ---------------------------------------------------------------- pages and the tree

TfmVariatNutDct::TPage TfmVariatNutDct::CurrentPage() const
{
    // Before the tabs are built there is no widget to ask, and the variation page is the answer.
    return pgcVarNut ? static_cast<TPage>(pgcVarNut->currentIndex()) : pgVariation;
}

void TfmVariatNutDct::SetCurrentPage(TPage page) { pgcVarNut->setCurrentIndex(page); }

// On the variation page the answer is always no, since the tree there holds groups only. A query
// without the IS_RAW column also gives no, rather than an error.
bool TfmVariatNutDct::NodeIsRaw() const
{
    if (CurrentPage() == pgVariation || !fdsGroups.Active() || fdsGroups.IsEmpty())
        return false;
    const TField* isRaw = fdsGroups.FindField(QStringLiteral("IS_RAW"));
    return isRaw && isRaw->AsInteger() == 1;
}

// A raw's node key carries the raw's ID in the thousands, and integer division drops the rest: the
// key 57000 gives 57. For a group the result is 0.
int TfmVariatNutDct::SelectedRawID() const
{
    if (!NodeIsRaw())
        return 0;
    return fdsGroups.FieldByName(GroupKeyField()).AsInteger() / 1000;
}

// A group's node key is its ID as it stands. Together with SelectedRawID this gives a pair of
// which at most one is not 0, and that pair is how the coefficient calls are told whether a raw or
// a group is meant.
int TfmVariatNutDct::SelectedGroupID() const
{
    if (NodeIsRaw() || !fdsGroups.Active() || fdsGroups.IsEmpty())
        return 0;
    return fdsGroups.FieldByName(GroupKeyField()).AsInteger();
}

// On the coefficient pages raws get a picture of their own; a group, an invalid node or a node
// whose row is not found gets the base class's picture.
int TfmVariatNutDct::GetGroupImageIndex(const QModelIndex& node) const
{
    if (CurrentPage() != pgVariation && node.isValid()) {
        const int row = dbtGroups->FindDataSourceData(dbtGroups->KeyOf(node));
        if (row >= 0) {
            // The node being drawn is seldom the current one, so its row is read through a record
            // scope. The cast is needed because the scope works on a dataset that can be moved,
            // while this method is const.
            const TDataSet::TRecordScope scope(const_cast<TpFIBDataSet&>(fdsGroups), row);
            const TField* isRaw = fdsGroups.FindField(QStringLiteral("IS_RAW"));
            if (scope.Valid() && isRaw && isRaw->AsInteger() == 1)
                return kRawImage;
        }
    }
    return TfmGroupDctBrowser::GetGroupImageIndex(node);
}

// Moves the window to another tab, reloading the tree only when its kind changes. Between the two
// coefficient tabs the tree and its node stay as they are, and only the table is loaded again.
void TfmVariatNutDct::PageChanged(int index)
{
    if (FSwitching)
        return;
    FSwitching = true;
    // FLastPage still names the tab being left until this guard runs, and the code below relies on
    // that. The guard also frees FSwitching if an exception ends the switch early; without it
    // every later change of tab would be ignored.
    const auto done = ScopeExit([this, index] {
        FLastPage = index;
        FSwitching = false;
    });
    // The row being typed is posted before the groups are reopened. A refusal by
    // CheckRowBeforePost therefore comes before the tree is touched.
    PostIfEditing(&fdsDct);
    const bool toCoeff = index != pgVariation;
    const bool fromCoeff = FLastPage != pgVariation;
    if (!(toCoeff && fromCoeff)) {
        // Say the user leaves the variation tab on group 12 and then picks the raw with key 57000.
        // On the way back the groups' tree has no 57000, so the search falls back to 12. A group
        // picked on a coefficient tab is found by its own key and needs no fallback.
        const int key = fdsGroups.Active() && !fdsGroups.IsEmpty() ? fdsGroups.FieldByName(GroupKeyField()).AsInteger() : 1;
        if (!fromCoeff)
            FLastGroupKey = key;
        else if (const TField* isRaw = fdsGroups.FindField(QStringLiteral("IS_RAW"));
                 FLastGroupKey == 0 && isRaw && isRaw->AsInteger() == 1)
            FLastGroupKey = fdsGroups.FieldByName(QStringLiteral("PARENT")).AsInteger(); // opened on a raw: its group
        lbRawSign->setVisible(toCoeff);
        // The tree of the new page: groups alone, or groups with their raws
        // (opening it moves the variation page's last group to the root).
        const int fallback = FLastGroupKey;
        fdsGroups.Close();
        fdsGroups.SetSelectSQL(GetGroupsSelectSQL());
        fdsGroups.Open();
        // A raw's node is not in the groups' tree: the group shown last there.
        if (!fdsGroups.Locate(GroupKeyField(), key) && fallback != 0)
            fdsGroups.Locate(GroupKeyField(), fallback);
    }
    AfterGroupMove();
    UpdateActions(ActiveControl());
}

// The one place where the right side follows the tree. The variation page leaves the rows to the
// base class and remembers the group for PageChanged; a coefficient page loads its own table
// instead and names the node above it, with a word telling a raw from a group.
void TfmVariatNutDct::AfterGroupMove()
{
    lbRawSign->clear();
    if (CurrentPage() == pgVariation) {
        TfmGroupDctBrowser::AfterGroupMove();
        if (fdsGroups.Active() && !fdsGroups.IsEmpty())
            FLastGroupKey = fdsGroups.FieldByName(GroupKeyField()).AsInteger();
        return;
    }
    RefreshCoeffPage();
    if (fdsGroups.Active() && !fdsGroups.IsEmpty())
        lbRawSign->setText(Format(QStringLiteral("%s (%s)"),
                                  {fdsGroups.FieldByName(GroupNamingField()).AsString(),
                                   NodeIsRaw() ? LC("ингредиент") : LC("группа ингредиентов")}));
}

// The base class sets its commands first, and the lines after it override that result, so the base
// call has to stay on top.
void TfmVariatNutDct::UpdateActions(QWidget* control)
{
    TfmGroupDctBrowser::UpdateActions(control);
    for (QAction* a : {acEdit, acGroupUp, acGroupDown, acCopy, acGroupRename}) {
        a->setEnabled(false);
        a->setVisible(false);
    }
    tbGroupSep1->setVisible(false);
    tbGroupSep2->setVisible(false);
    const bool variation = CurrentPage() == pgVariation;
    // Rows come with the nutrients of the group: the add command adds none.
    acAdd->setEnabled(false);
    acAdd->setVisible(false);
    // On the variation page the base class's decision about deleting stands.
    if (!variation)
        acDelete->setEnabled(false);
    // In a read-only window SetBrowserReadOnly has switched these commands off, and enabling them
    // here would bring them back.
    if (!BrowserReadOnly()) {
        const bool books = !variation && FQltSys;
        // Editing, deleting and copying need a chosen book, while adding one works with an empty
        // list too.
        const bool book = books && CurrentBookID(CurrentPage()) != 0;
        acAddQltSysBook->setEnabled(books);
        acEditQltSysBook->setEnabled(book);
        acDelQltSysBook->setEnabled(book);
        acCopyQltSysBook->setEnabled(book);
        // The prints concern the book and the node of a coefficient page.
        acPrint->setVisible(true);
        for (QAction* a : {acPrint, acPrintAADigestCoeffs, acPrintAARegressionCoeffs, acPrintAAValuesByRegression,
                           acPrintAADigestValuesByRegression})
            a->setEnabled(!variation);
        // Reverting works on the focused cell, so the command is live only while one of the
        // coefficient grids has the focus.
        acRevertToInherited->setEnabled(!variation && (control == dgrDigest || control == dgrRegressCoeff));
    }
}

// False for the grids means that no separate edit window opens: their values are typed straight
// into the cells.
bool TfmVariatNutDct::EditGridRecord()
{
    if (ActiveControl() == dbtGroups)
        return TfmGroupDctBrowser::EditGridRecord();
    return false;
}

bool TfmVariatNutDct::DeleteCurrentRecord()
{
    if (ActiveControl() == dgrDDB) {
        if (!DataSetHasRecords(&fdsDct))
            return false;
        return TfmGroupDctBrowser::DeleteCurrentRecord();
    }
    // The raw groups are kept in the raw-material dictionary.
    return false;
}

// ---------------------------------------------------------------- the variation rows

void TfmVariatNutDct::ValueTyped(TField* field)
{
    // Runs as a value is entered in one of the four numeric columns. A refusal here cancels the
    // whole row and not just the cell, because RefuseRow gives up the edit.
    const QVariant value = field->Value();
    const QString name = field->FieldName().toUpper();
    TDataSet* ds = field->DataSet();
    const QString nutrient = ds->FieldByName(QStringLiteral("QLT_NAME")).AsString();
    if (value.isNull())
        return; // an empty value is never compared
    // The finite test is needed beside the sign test: a NaN compares false with everything and
    // would pass the check for less than 0.
    if (!std::isfinite(value.toDouble()) || value.toDouble() < 0)
        RefuseRow(ds, Format(LC("%s: значение должно быть неотрицательным числом"), {nutrient}), FValMsgTrigger);
    const double v = value.toDouble();
    // Each bound is compared only with the other one, and only when that one is filled. With a
    // maximum of 4, a minimum of 5 is refused, while 4 is accepted, as equal bounds are allowed.
    const TField& min = ds->FieldByName(QStringLiteral("VN_MIN"));
    const TField& max = ds->FieldByName(QStringLiteral("VN_MAX"));
    if (name == QLatin1String("VN_MIN") && !max.IsNull() && v > max.AsFloat())
        RefuseRow(ds,
                  Format(LC("Противоречивое требование к вариации питательности для %s\r\nМинимум больше максимума"), {nutrient}),
                  FValMsgTrigger);
    if (name == QLatin1String("VN_MAX") && !min.IsNull() && v < min.AsFloat())
        RefuseRow(ds,
                  Format(LC("Противоречивое требование к вариации питательности для %s\r\nМаксимум меньше минимума"), {nutrient}),
                  FValMsgTrigger);
}

void TfmVariatNutDct::CheckRowBeforePost(TDataSet* ds)
{
    // The mean lies within the observed range.
    const TField& avg = ds->FieldByName(QStringLiteral("AVG_VALUE"));
    // The mean is checked when the row is posted and not while typing, so the three cells can be
    // changed in any order as long as they agree in the end.
    const TField& min = ds->FieldByName(QStringLiteral("VN_MIN"));
    const TField& max = ds->FieldByName(QStringLiteral("VN_MAX"));
    if (avg.IsNull())
        return;
    // An empty bound sets no limit, and the bounds themselves are allowed. With 8 and 12 as
    // minimum and maximum, a mean of 12 passes and 13 is refused; with the maximum empty, 13
    // passes.
    if ((!min.IsNull() && avg.AsFloat() < min.AsFloat()) || (!max.IsNull() && avg.AsFloat() > max.AsFloat()))
        RefuseRow(ds,
                  Format(LC("%s: среднее значение вне диапазона от минимума до максимума"),
                         {ds->FieldByName(QStringLiteral("QLT_NAME")).AsString()}),
                  FValMsgTrigger);
}

// ---------------------------------------------------------------- the coefficient pages

int TfmVariatNutDct::CurrentBookID(TPage page) const
{
    // The variation page has no list, and a list may have nothing chosen; both give 0, which
    // callers read as no book. The books' IDs are kept as the items' data, not their positions.
    const QComboBox* list = page == pgDigestibility ? cbxDigestQlt : page == pgRegression ? cbxRegressCoeffs : nullptr;
    return list && list->currentIndex() >= 0 ? list->currentData().toInt() : 0;
}

// Fills both lists from the books of FQltSys and tries to keep what was chosen. The earlier value
// of FSwitching is put back rather than false, so a call made during another switch does not end
// that switch too soon.
void TfmVariatNutDct::FillBookLists()
{
    const bool switching = FSwitching;
    FSwitching = true;
    const auto restore = ScopeExit([this, switching] { FSwitching = switching; });
    TAbstAttributesList* vars = Host().SettingsOrNull();
    const int lastDigest = vars ? vars->GetVarValues(kDigestVar).toInt() : 0;
    const int lastRegress = vars ? vars->GetVarValues(kRegressVar).toInt() : 0;
    // Both choices must be read before the lists are cleared. A filled list keeps its current
    // book; an empty one, as at the start, takes the book saved in the settings.
    const int keepDigest = cbxDigestQlt->count() > 0 ? CurrentBookID(pgDigestibility) : lastDigest;
    const int keepRegress = cbxRegressCoeffs->count() > 0 ? CurrentBookID(pgRegression) : lastRegress;
    cbxDigestQlt->clear();
    cbxRegressCoeffs->clear();
    if (!FQltSys)
        return;
    // A book for both purposes passes both tests and appears in each list.
    for (const auto& book : FQltSys->SystemBooks()) {
        if (book->Sign() == kSignDigestibility || book->Sign() == kSignBoth)
            cbxDigestQlt->addItem(book->Name(), book->ID());
        if (book->Sign() == kSignRegression || book->Sign() == kSignBoth)
            cbxRegressCoeffs->addItem(book->Name(), book->ID());
    }
    // If the kept book is gone, for instance book 7 after its deletion, the search gives -1 and
    // the first book is chosen. An empty list is left without a choice.
    for (auto [list, id] : {std::pair{cbxDigestQlt, keepDigest}, std::pair{cbxRegressCoeffs, keepRegress}}) {
        const int at = list->findData(id);
        list->setCurrentIndex(at >= 0 ? at : (list->count() > 0 ? 0 : -1));
    }
}

// Loads the table of the current tab for the chosen book and node and rebuilds the grid's columns.
// Whatever changes the book, the node or the coefficients ends here, because the grid shows only
// what was last loaded.
void TfmVariatNutDct::RefreshCoeffPage()
{
    if (!FQltSys || CurrentPage() == pgVariation)
        return;
    const int book = CurrentBookID(CurrentPage());
    TQltSysCoeffGrids& grids = FQltSys->Grids();
    if (CurrentPage() == pgDigestibility)
        grids.DigestibilityDataSet(book, SelectedRawID(), SelectedGroupID());
    else
        grids.RegressionDataSet(book, SelectedRawID(), SelectedGroupID());
    // The columns follow the book: one a visible field (the animal kinds of a
    // digestibility book), the nutrient's name not typed into.
    TDBGridEh* grid = CurrentPage() == pgDigestibility ? dgrDigest : dgrRegressCoeff;
    TDataSet& table = CurrentPage() == pgDigestibility ? grids.Digestibility() : grids.Regression();
    // The columns are built anew each time because the fields of the table differ from book to
    // book; old columns could point to fields that no longer exist.
    grid->Columns().Clear();
    for (int i = 0; i < table.FieldCount(); ++i) {
        const TField* f = table.Fields()[i];
        if (!f->Visible())
            continue;
        const bool name = f->FieldName() == QLatin1String("QLT_NAME");
        // The fixed titles in the interface's language; an animal kind's name as it stands.
        QString title = f->DisplayLabel();
        for (const char* fixed : {"К1", "К2", "Показатель", "Показатель питательности"})
            if (title == QString::fromUtf8(fixed))
                title = LC(fixed);
        AddGridColumn(grid, f->FieldName(), title, 0, 0, name || BrowserReadOnly(), true, name ? 240 : 90);
    }
    grid->viewport()->update();
}

// Copies the node's coefficients into its parent. CurrentBookID gives 0 on the variation page, so
// the test for 0 covers that page as well as an empty list.
void TfmVariatNutDct::PushUp()
{
    const int book = CurrentBookID(CurrentPage());
    if (!FQltSys || book == 0)
        return;
    if (CurrentPage() == pgDigestibility)
        FQltSys->Grids().PushDigestibilityUp(book, SelectedRawID(), SelectedGroupID());
    else
        FQltSys->Grids().PushRegressionUp(book, SelectedRawID(), SelectedGroupID());
    RefreshCoeffPage();
}

// The opposite direction of PushUp, with the same conditions: the coefficients of the whole node
// in this book are taken from the parent group.
void TfmVariatNutDct::RevertToParent()
{
    const int book = CurrentBookID(CurrentPage());
    if (!FQltSys || book == 0)
        return;
    if (CurrentPage() == pgDigestibility)
        FQltSys->Grids().RevertDigestibilityToParent(book, SelectedRawID(), SelectedGroupID());
    else
        FQltSys->Grids().RevertRegressionToParent(book, SelectedRawID(), SelectedGroupID());
    RefreshCoeffPage();
}

// Gives up one own value so that the inherited one shows again. The grid is chosen by the focus
// and not by the tab, and without a focused coefficient grid, a valid column or a record nothing
// happens.
void TfmVariatNutDct::RevertCellToInherited()
{
    if (!FQltSys)
        return;
    const bool digest = ActiveControl() == dgrDigest;
    TDBGridEh* grid = digest ? dgrDigest : ActiveControl() == dgrRegressCoeff ? dgrRegressCoeff : nullptr;
    if (!grid || grid->SelectedIndex() < 0 || grid->SelectedIndex() >= grid->Columns().Count())
        return;
    TDataSet* ds = digest ? &FQltSys->Grids().Digestibility() : &FQltSys->Grids().Regression();
    if (!DataSetHasRecords(ds))
        return;
    const QString name = grid->Columns()[grid->SelectedIndex()]->FieldName();
    // The key is read from the row itself, so the coefficient found belongs to the data shown,
    // whatever the list and the tree say.
    const int book = ds->FieldByName(QStringLiteral("SYSTEM_ID")).AsInteger();
    const int qlt = ds->FieldByName(QStringLiteral("QLT_ID")).AsInteger();
    const int raw = ds->FieldByName(QStringLiteral("RAW_ID")).AsInteger();
    const int group = ds->FieldByName(QStringLiteral("GROUP_ID")).AsInteger();
    TAbstSysCoeff* coeff = nullptr;
    // The nutrient's name column matches neither test, so no coefficient is looked up there. On
    // the regression page COEFF and COEFF2 lead to one object, so reverting either cell reverts
    // both.
    if (digest && name.contains(QLatin1String("BST_")))
        coeff = FQltSys->Digestibility(book, ds->FieldByName(name).Tag(), qlt, raw, group);
    else if (!digest && name.contains(QLatin1String("COEFF")))
        coeff = FQltSys->Regression(book, qlt, raw, group);
    if (coeff && !coeff->IsInherited())
        coeff->RevertToInherited();
    RefreshCoeffPage();
}

void TfmVariatNutDct::DeleteBook()
{
    const int id = CurrentBookID(CurrentPage());
    TQltSystem* book = FQltSys && id != 0 ? FQltSys->GetByID(id) : nullptr;
    if (!book)
        return;
    if (AppMessageBox(Format(LC("Вы действительно хотите удалить справочник \"%s\"?"), {book->Name()}), CONFMSG_QUESTION)
        != TMsgAnswer::Yes)
        return;
    // The pointer must not be used after this call. The name was needed for the question and is
    // read above it.
    book->DeleteBook();
    // The deleted book is no longer among those of FQltSys, so the list moves to its first
    // remaining book, and the table is then loaded for that one.
    FillBookLists();
    RefreshCoeffPage();
}

// Copies the chosen book under its name with a suffix and then selects the copy. The commit also
// makes permanent all coefficient changes made so far: closing the window without saving no longer
// undoes them.
void TfmVariatNutDct::CopyBook()
{
    const int id = CurrentBookID(CurrentPage());
    TQltSystem* book = FQltSys && id != 0 ? FQltSys->GetByID(id) : nullptr;
    if (!book)
        return;
    // The copy is committed with what was written before it, so that the
    // books read again hold it; the window's hold on the transaction goes on.
    CommitTransaction(FQltSys->Transaction());
    // The guard starts the transaction again on every way out, including a failed copy or an
    // exception, so that later changes can still be rolled back on closing.
    const auto hold = ScopeExit([this] { StartTransactionIfIdle(FQltSys->Transaction()); });
    TQltSystem* copy = FQltSys->CopyBook(id, book->Name() + QStringLiteral(" ") + LC("копия"), book->Comment());
    if (!copy) {
        AppMessageBox(LC("Выполнить копирование справочника не удалось"), CONFMSG_ERROR);
        return;
    }
    // The ID is kept because the lists store IDs, and the copy is looked up in the refilled list
    // by it.
    const int copyID = copy->ID();
    FillBookLists();
    QComboBox* list = CurrentPage() == pgDigestibility ? cbxDigestQlt : cbxRegressCoeffs;
    if (const int at = list->findData(copyID); at >= 0)
        list->setCurrentIndex(at);
    RefreshCoeffPage();
    AppMessageBox(LC("Копирование справочника успешно завершено."), CONFMSG_INFO);
}

// ---------------------------------------------------------------- auto-fill

void TfmVariatNutDct::AutoFill()
{
    // Fills the table of the current tab from the raw's own nutrient values. A group is refused
    // with a message, since the values are read by a raw's ID.
    if (!FQltSys || CurrentPage() == pgVariation || CurrentBookID(CurrentPage()) == 0)
        return;
    if (!NodeIsRaw()) {
        AppMessageBox(LC("Автозаполнение возможно только для ингредиентов, а не для групп."), CONFMSG_ERROR);
        return;
    }
    if (CurrentPage() == pgDigestibility)
        AutoFillDigestibility(SelectedRawID());
    else
        AutoFillRegression(SelectedRawID());
    RefreshCoeffPage();
}

// Computes each coefficient as the digestible share of the nutrient in percent. The raw's ID only
// selects the source values; the rows written are those RefreshCoeffPage last loaded, so the table
// must already stand on the same raw and book.
void TfmVariatNutDct::AutoFillDigestibility(int rawID)
{
    const TAACoeffReads reads(Database(), fibtDct());
    const std::map<int, double> values = reads.RawValues(rawID);
    // Nutrients 37 and 50 are treated apart: 37 is left out even if it is listed among the amino
    // acids, and 50 is added even if it is not. Rows outside this set keep their values.
    std::set<int> amino;
    for (const TAACoeffReads::TNutrient& n : reads.AminoAcids())
        if (n.ID != 37)
            amino.insert(n.ID);
    amino.insert(50);
    // An absent value stays apart from a zero here, because the two lead to different results
    // further down.
    auto value = [&values](int qlt) -> std::optional<double> {
        const auto it = values.find(qlt);
        return it == values.end() ? std::nullopt : std::optional(it->second);
    };
    TMemTableEh& table = FQltSys->Grids().Digestibility();
    // Only the kinds 2 and 3 have digestible amounts among a raw's values.
    const bool kind2 = table.FindField(QStringLiteral("BST_2")) != nullptr;
    const bool kind3 = table.FindField(QStringLiteral("BST_3")) != nullptr;
    // The loop leaves the table on its end, so the user's row is remembered and returned to if it
    // still exists. The guard also switches the grid's updating back on when a write fails
    // halfway.
    const TBookmark here = DataSetHasRecords(&table) ? table.GetBookmark() : TBookmark();
    table.DisableControls();
    const auto restore = ScopeExit([&table, here] {
        if (!here.isEmpty() && table.BookmarkValid(here))
            table.GotoBookmark(here);
        table.EnableControls();
    });
    auto put = [&table](bool has, const char* field, std::optional<double> coeff) {
        // A digestible amount the raw does not give leaves the column as it is.
        if (has && coeff)
            SetFieldValueIfChanged(&table, QString::fromLatin1(field), RoundToDigits(*coeff, 0));
    };
    for (table.First(); !table.Eof(); table.Next()) {
        const int a = table.FieldByName(QStringLiteral("QLT_ID")).AsInteger();
        if (!amino.count(a))
            continue;
        // An absent total counts as 0. In both cases 0 is written to the columns present, which
        // also avoids dividing by zero.
        const double v = value(a).value_or(0);
        if (v == 0) {
            put(kind2, "BST_2", 0.0);
            put(kind3, "BST_3", 0.0);
        } else if (a == 50) {
            // For nutrient 50 there is a single digestible amount, nutrient 48, so both kinds get
            // the same percentage. With 40 in total and 30 digestible, both columns get 100 * 30 /
            // 40 = 75.
            const std::optional<double> d = value(48);
            const std::optional<double> c = d ? std::optional(100 * *d / v) : std::nullopt;
            put(kind2, "BST_2", c);
            put(kind3, "BST_3", c);
        } else {
            // The digestible amounts lie at fixed distances from the nutrient's own ID: for
            // nutrient 10 they are 203 for kind 2 and 222 for kind 3. With a total of 8 and a
            // digestible amount of 5.3, the result 66.25 is rounded to 66.
            const std::optional<double> d2 = value(a + 193);
            const std::optional<double> d3 = value(a + 212);
            put(kind2, "BST_2", d2 ? std::optional(100 * *d2 / v) : std::nullopt);
            put(kind3, "BST_3", d3 ? std::optional(100 * *d3 / v) : std::nullopt);
        }
    }
}

// Fills every row of the regression table, with no filter by nutrient as on the digestibility
// page. Here a missing value counts as 0 and is written as such, so earlier coefficients of the
// row are replaced in any case.
void TfmVariatNutDct::AutoFillRegression(int rawID)
{
    const TAACoeffReads reads(Database(), fibtDct());
    const std::map<int, double> values = reads.RawValues(rawID);
    const auto at = [&values](int qlt) {
        const auto it = values.find(qlt);
        return it == values.end() ? 0.0 : it->second;
    };
    // Read once before the loop, as it is the divisor for all rows.
    const double protein = at(7);
    TMemTableEh& table = FQltSys->Grids().Regression();
    const TBookmark here = DataSetHasRecords(&table) ? table.GetBookmark() : TBookmark();
    table.DisableControls();
    const auto restore = ScopeExit([&table, here] {
        if (!here.isEmpty() && table.BookmarkValid(here))
            table.GotoBookmark(here);
        table.EnableControls();
    });
    // K1 the amino acid's share of the protein, K2 none.
    for (table.First(); !table.Eof(); table.Next()) {
        const int a = table.FieldByName(QStringLiteral("QLT_ID")).AsInteger();
        // With 45 of protein and 1.2 of the amino acid, the result is 1.2 / 45 = 0.02667, stored
        // as 0.0267. Four digits are kept because these shares are small. Without protein the
        // coefficient is 0 rather than a division by zero.
        SetFieldValueIfChanged(&table, QStringLiteral("COEFF"), protein == 0 ? 0.0 : RoundToDigits(at(a) / protein, 4));
        SetFieldValueIfChanged(&table, QStringLiteral("COEFF2"), 0.0);
    }
}

// ---------------------------------------------------------------- the books

int TfmVariatNutDct::RunBookDialog(TParamStore& params)
{
    // The dialog and the caller exchange values through params: the book's ID is read from there
    // after the dialog is confirmed. Cancelling, or a missing ID, gives 0, which callers take as
    // nothing to reload.
    if (TfmContextDlg::ShowDialog<TfmCreateQltSysUI>(Context(), &params) != mrOk)
        return 0;
    return params.GetVar(QStringLiteral("QltSysID")).toInt();
}

// The sign passed in follows the current tab, 0 for digestibility and 1 for regression, and
// matches the signs by which FillBookLists sorts the books.
void TfmVariatNutDct::AddBook()
{
    if (!FQltSys || CurrentPage() == pgVariation)
        return;
    TParamStore params;
    params.SetVar(QStringLiteral("QltSysSign"), CurrentPage() == pgDigestibility ? 0 : 1);
    if (const int id = RunBookDialog(params); id != 0)
        ReloadBooks(id);
}

// The ID set before the dialog tells it which book to open, and a nonzero result means that it was
// confirmed.
void TfmVariatNutDct::EditBook()
{
    const int id = CurrentBookID(CurrentPage());
    if (!FQltSys || id == 0)
        return;
    TParamStore params;
    params.SetVar(QStringLiteral("QltSysID"), id);
    if (RunBookDialog(params) != 0)
        ReloadBooks(id);
}

// Fills the lists again after a book was added or edited and selects that book on the current tab.
// The commands are updated at the end, because the first book added to an empty list makes
// editing, copying and deleting possible.
void TfmVariatNutDct::ReloadBooks(int bookID)
{
    FillBookLists();
    if (bookID != 0) {
        QComboBox* list = CurrentPage() == pgDigestibility ? cbxDigestQlt : CurrentPage() == pgRegression ? cbxRegressCoeffs : nullptr;
        if (list) {
            // FSwitching is held while the book is selected, so the table is loaded once, by the
            // call below, and not a second time by the list's handler.
            const bool switching = FSwitching;
            FSwitching = true;
            const auto restore = ScopeExit([this, switching] { FSwitching = switching; });
            // A renamed book shows its new name; one of the other kind is not in the list.
            if (const int at = list->findData(bookID); at >= 0)
                list->setCurrentIndex(at);
        }
    }
    RefreshCoeffPage();
    UpdateActions(ActiveControl());
}

// ---------------------------------------------------------------- prints

void TfmVariatNutDct::BuildPrintActions()
{
    // Creates the print commands and hangs them on the toolbar's print button as a menu. All of
    // them go through Print, which tells them apart by the action it receives.
    const TActionLook print{.Category = QStringLiteral("Печать")};
    acPrintAADigestCoeffs = NewAction(this, "acPrintAADigestCoeffs", LC("Коэффициенты доступности аминокислот (справочник)"), print, alDct);
    acPrintCalculatedAADigestCoeffs = NewAction(this, "acPrintCalculatedAADigestCoeffs",
                                                LC("Коэффициенты доступности аминокислот (расчетные)"), print, alDct);
    acPrintAARegressionCoeffs = NewAction(this, "acPrintAARegressionCoeffs", LC("Коэффициенты регрессии (справочник)"), print, alDct);
    acPrintCalculatedAARegressionCoeffs = NewAction(this, "acPrintCalculatedAARegressionCoeffs",
                                                    LC("Коэффициенты регрессии (расчетные)"), print, alDct);
    acPrintAAValuesByRegression = NewAction(this, "acPrintAAValuesByRegression",
                                            LC("Сравнение аминокислотного состава с регрессией"), print, alDct);
    acPrintAADigestValuesByRegression = NewAction(this, "acPrintAADigestValuesByRegression",
                                                  LC("Сравнение доступных аминокислот с регрессией"), print, alDct);
    auto* pmPrint = new QMenu(this);
    pmPrint->setObjectName(QStringLiteral("pmPrint"));
    for (QAction* a : {acPrintAADigestCoeffs, acPrintCalculatedAADigestCoeffs, acPrintAARegressionCoeffs,
                       acPrintCalculatedAARegressionCoeffs, acPrintAAValuesByRegression, acPrintAADigestValuesByRegression}) {
        pmPrint->addAction(a);
        connect(a, &QAction::triggered, this, [this, a] { RunUserOperation([this, a] { Print(a); }); });
    }
    // The calculated coefficients are not printed apart.
    for (QAction* a : {acPrintCalculatedAADigestCoeffs, acPrintCalculatedAARegressionCoeffs}) {
        a->setVisible(false);
        a->setEnabled(false);
    }
    // The button has a menu, yet pressing the button itself prints too: it runs the directory of
    // digestibility coefficients.
    acPrint->setMenu(pmPrint);
    connect(acPrint, &QAction::triggered, this, [this] { RunUserOperation([this] { Print(acPrintAADigestCoeffs); }); });
}

// Gathers the data of one report for the current book and group, loads its template and shows it.
// Without coefficients, an open tree with rows, a book or a report loader it ends silently.
void TfmVariatNutDct::Print(QAction* action)
{
    if (!FQltSys || CurrentPage() == pgVariation || !fdsGroups.Active() || fdsGroups.IsEmpty())
        return;
    // This value also serves any action not named below, so the calculated digestibility command
    // shares the kind of the directory one.
    TAAPrint kind = TAAPrint::DigestCoeffs;
    if (action == acPrintAARegressionCoeffs || action == acPrintCalculatedAARegressionCoeffs)
        kind = TAAPrint::RegressionCoeffs;
    else if (action == acPrintAAValuesByRegression)
        kind = TAAPrint::ValuesByRegression;
    else if (action == acPrintAADigestValuesByRegression)
        kind = TAAPrint::DigestValuesByRegression;
    // The regression prints take the regression book, the others the digestibility one.
    const bool regression = kind == TAAPrint::RegressionCoeffs || kind == TAAPrint::ValuesByRegression;
    // The book is taken from the list that suits the report, which may belong to the other
    // coefficient tab. A report can therefore end at the check below although the visible tab has
    // a book chosen.
    const int book = CurrentBookID(regression ? pgRegression : pgDigestibility);
    if (book == 0)
        return;
    const TTechReports& reports = Context().Service<TTechReports>();
    if (!reports.Load)
        return;
    const TAACoeffReads reads(Database(), fibtDct());
    // A raw's group stands for it.
    const int group = NodeIsRaw() ? reads.GroupOfRaw(SelectedRawID()) : SelectedGroupID();
    const auto hourGlass = HourGlassScope();
    // The data must outlive the report, which is created with the data's owner; being declared
    // first, it is destroyed last.
    TAACoeffsReportData data(*FQltSys, reads);
    // The signed-in user with animal kinds of his own sees those alone.
    const auto* users = Context().Dct<TUserBeastDct>(OwnedDct::UserBeastDct);
    // A user without a list of his own gets no filter, so the report is not narrowed by kind. The
    // filter is set before Build, which gathers the data.
    if (const TBeastList* mine = users ? users->CurrUserBeastList() : nullptr) {
        const TBeastDct* beasts = Context().FirstUseDct<TBeastDct>(OwnedDct::BeastDct);
        data.SetKindFilter([mine, beasts](int kindID) { return mine->ContainsID(kindID, false, beasts); });
    }
    data.Build(kind, book, group);
    data.SetHeader(action->text());
    TfrxReport report(&data.Owner());
    // The template has to be loaded before Apply can put the data into it, and only then is the
    // report shown. Without settings the export path is empty.
    reports.Load(report, TAACoeffsReportData::TemplateOf(kind), action->text(),
                 Context().Settings ? Context().Settings->ReportsExportPath() : QString());
    data.Apply(report);
    report.ShowReport();
}

QWidget* OpenVariatNutDct(const TAppContext& context, QWidget* owner)
{
    return ::ShowBrowser<TfmVariatNutDct>(context, owner);
}
