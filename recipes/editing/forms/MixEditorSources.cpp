// The mix editor's source pages: the page control around the recipe grids,
// the raw lists with their group tree and find box, the archive lists with
// their period; ticks go to the source lists, which change the recipes.
#include "recipes/editing/forms/MixEditorSources.h"

#include "core/Logger.h"
#include "core/forms/GridUtils.h"
#include "core/forms/WidgetKit.h"
#include "dictionaries/framework/controls/DBTreeView.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "platform/base/ScreenCursor.h"
#include "platform/dataset/DataSetTableModel.h"
#include "platform/grid/DBGridEh.h"
#include "recipes/editing/forms/AbstMixEditor.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The field that holds a row's tick. The columns, the double click, FlipTick and the archive
// filter all tell the tick from data by this name.
const QString kSel = QStringLiteral("SEL");

// The grid shows the list's visible fields in their order; only the tick
// takes input.
void AddListColumns(TDBGridEh& grid, TDataSet& list)
{
    // The raw grid passes here again whenever it changes between its two lists, so the columns of
    // the former list have to go first.
    grid.Columns().Clear();
    for (int i = 0; i < list.FieldCount(); ++i) {
        TField* field = list.Fields()[i];
        if (!field->Visible())
            continue;
        const bool tick = field->FieldName() == kSel;
        // The tick is tested before the type, so it gets 36 whatever type its field has; of the
        // rest, wide strings get 180 and other types 80.
        TColumnEh* column = AddGridColumn(&grid, field->FieldName(), field->DisplayLabel(), 0, 0, !tick, false,
                                          tick ? 36 : field->DataType() == ftWideString ? 180 : 80);
        if (tick)
            column->SetCheckboxes(true);
    }
}

} // namespace

// Takes the editor by reference and reaches the lists through it at each call, so the editor's
// MixDM() must still answer when the destructor runs.
TMixEditorSourcePages::TMixEditorSourcePages(TfmAbstMixEditor& editor, int fetchingLimit, QObject* parent)
    : QObject(parent), FEditor(editor), FFetchingLimit(fetchingLimit)
{
    setObjectName(QStringLiteral("MixEditorSourcePages"));
    // Built before the callbacks are set, because RawListScrolled reads the page control and the
    // pages. If building throws, the destructor will not run, and no callback is left behind
    // holding this object.
    CreatePages();
    Sources().OnRawListScroll = [this](TMemTableEh& list, int rawID) { RawListScrolled(list, rawID); };
    Sources().OnRcpListScroll = [this](TMemTableEh&, int rcpID) {
        if (rcpID != 0)
            RunReported([this, rcpID] { FEditor.MixDM().RawQlt().FillRawQltTableFromArchiveRcp(rcpID); });
    };
}

TMultiBlendSources& TMixEditorSourcePages::Sources() const
{
    return FEditor.MixDM().Sources();
}

// Both callbacks capture this object, so they are cleared before anything else; detaching a grid
// below can then no longer call back into it.
TMixEditorSourcePages::~TMixEditorSourcePages()
{
    // The module may stay after the window: its lists tell the pages no more.
    Sources().OnRawListScroll = nullptr;
    Sources().OnRcpListScroll = nullptr;
    // The window's panels may have taken the grids already; those left let
    // go of the lists before the lists go.
    for (const QPointer<QWidget>& view : FViews) {
        // A view already destroyed leaves its QPointer null; qobject_cast gives null for null, so
        // such an entry passes both tests untouched.
        if (auto* grid = qobject_cast<TDBGridEh*>(view.data()))
            grid->SetDataSource(nullptr);
        else if (auto* tree = qobject_cast<TDBTreeView*>(view.data()))
            tree->SetDataSource(nullptr);
    }
}

// Shared by the raw grid and the three archive grids. Fitting is switched off, which leaves the
// columns at the widths chosen in AddListColumns.
void TMixEditorSourcePages::SetupListGrid(TDBGridEh& grid)
{
    grid.SetCheckBoxesAlwaysEditable(true);
    grid.SetAutoFitColWidths(false);
    // A refused tick is told once, in the program's words.
    grid.Model()->OnEditError = ShowFailure;
    // A double click on a row brings its raw or recipe in, or takes it out,
    // as a click on its box does (the box takes its own clicks).
    // A double click on a compound feed or concentrate of the archive opens
    // it for reading beside the recipe, when the window can.
    grid.Events().OnDblClick = [this](TDBGridEh* clicked) {
        // The selected index may lie outside the columns, for instance while there are none; the
        // click then counts as one on the row, not on the box.
        const TColumnEh* column = clicked->SelectedIndex() >= 0 && clicked->SelectedIndex() < clicked->Columns().Count()
                                      ? clicked->Columns()[clicked->SelectedIndex()]
                                      : nullptr;
        if (column && column->FieldName() == kSel)
            return;
        // Opening comes before ticking. With a callback set, a row of dgrArchivRcp or
        // dgrArchivCons that has a recipe number opens; a row of dgrArchivPrmx or of the raw grid
        // yields 0 and is ticked instead.
        if (FOpenArchivedRecipe && ArchivedRecipeToOpen(*clicked) != 0)
            RunReported([this, clicked] { OpenArchivedRecipe(*clicked); });
        else
            RunReported([this, clicked] { FlipTick(*clicked); });
    };
}

// Answers 0 for "nothing to open": another grid, a list that is absent or closed, or an empty one.
// Callers treat 0 as no recipe, so the field is read only when there is a row.
int TMixEditorSourcePages::ArchivedRecipeToOpen(const TDBGridEh& grid) const
{
    if (&grid != dgrArchivRcp && &grid != dgrArchivCons)
        return 0;
    const TDataSet* list = grid.DataSet();
    return list && list->Active() && !list->IsEmpty() ? list->FieldByName(QStringLiteral("RCP_ID")).AsInteger() : 0;
}

void TMixEditorSourcePages::OpenArchivedRecipe(const TDBGridEh& grid)
{
    // The ticks wait for no recipe window.
    Sources().PostTicks();
    // The number is read after the posting, so it belongs to the row that is current by then. Both
    // conditions are tested again because the menu action comes here without the tests of the
    // double click.
    if (const int rcpID = ArchivedRecipeToOpen(grid); rcpID != 0 && FOpenArchivedRecipe)
        FOpenArchivedRecipe(rcpID);
}

// An empty function takes the offer back: the action is hidden and both grids return to the
// default menu policy.
void TMixEditorSourcePages::SetOpenArchivedRecipe(std::function<void(int rcpID)> open)
{
    FOpenArchivedRecipe = std::move(open);
    acOpenArchivedRcp->setVisible(static_cast<bool>(FOpenArchivedRecipe));
    for (TDBGridEh* grid : {dgrArchivRcp, dgrArchivCons})
        grid->setContextMenuPolicy(FOpenArchivedRecipe ? Qt::ActionsContextMenu : Qt::DefaultContextMenu);
}

// Does by code what a click on the box does. The field stays null for a missing, closed or empty
// list and for one without a tick field, and then nothing is edited or posted.
void TMixEditorSourcePages::FlipTick(TDBGridEh& grid)
{
    TDataSet* list = grid.DataSet();
    TField* sel = list && list->Active() && !list->IsEmpty() ? list->FindField(kSel) : nullptr;
    if (FReadOnly || grid.ReadOnly() || !sel)
        return;
    // Declared before the posting guard and therefore destroyed after it: the hourglass stays on
    // until the ticks are posted, also when setting the value throws.
    const auto hourGlass = HourGlassScope();
    // The tick is posted whatever its handler answers (a refusal puts it back).
    const auto post = ScopeExit([this] { Sources().PostTicks(); });
    list->Edit();
    // Any value other than 0 counts as ticked and becomes 0; only 0 becomes 1.
    sel->SetValue(sel->AsInteger() == 0 ? 1 : 0);
}

// The grid comes back through the reference, which is the member itself. The columns are made here
// once, from the fields the list has at this moment, so the source must already have its dataset
// and that dataset its fields.
QWidget* TMixEditorSourcePages::NewArchivePage(const char* name, const QString& caption, const char* gridName,
                                               TDBGridEh*& grid, TDataSource* source)
{
    QWidget* page = NewTabPage(pgcMain, name, caption);
    grid = NewNamed<TDBGridEh>(page, gridName);
    FViews.emplace_back(grid);
    page->layout()->addWidget(grid);
    grid->SetDataSource(source);
    AddListColumns(*grid, *source->DataSet());
    SetupListGrid(*grid);
    return page;
}

void TMixEditorSourcePages::CreatePages()
{
    // The recipe grids become the first page of the page control.
    auto* grids = FEditor.findChild<QSplitter*>(QStringLiteral("pnlMainGrids"));
    // The grids must sit directly in a splitter, since the page control takes over their place
    // there; with any other parent the cast gives null and building stops.
    auto* main = grids ? qobject_cast<QSplitter*>(grids->parentWidget()) : nullptr;
    if (!main)
        throw EMultiBlendError(QStringLiteral("The mix editor has no recipe grids to stand beside"));
    // The place is taken while the grids still stand in it. With the grids at 1, the holder goes
    // in at 1 and pushes them to 2; addTab then takes them out of the splitter, and the holder
    // remains at 1 with its stretch.
    const int at = main->indexOf(grids);
    auto* holder = new QWidget;
    holder->setObjectName(QStringLiteral("pnlSources"));
    auto* holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    holderLayout->setSpacing(0);
    pgcMain = NewNamed<QTabWidget>(holder, "pgcMain");
    holderLayout->addWidget(pgcMain, 1);
    main->insertWidget(at, holder);
    main->setStretchFactor(at, 4);
    // The splitter itself serves as the page. It is neither a raw page nor an archive page, so
    // PageChanged handles it in its last branch.
    tsFeedPrg = grids;
    pgcMain->addTab(grids, LC("Рецепт"));

    TMultiBlendSources& s = Sources();
    tsHotRaw = NewTabPage(pgcMain, "tsHotRaw", LC("Прайс-листы"));
    tsAllRaw = NewTabPage(pgcMain, "tsAllRaw", LC("Все сырье"));
    tsArchivCons = NewArchivePage("tsArchivCons", LC("Архив концентратов"), "dgrArchivCons", dgrArchivCons, &s.dsRcpList_Cons);
    tsArchivFeed = NewArchivePage("tsArchivFeed", LC("Архив комбикормов"), "dgrArchivRcp", dgrArchivRcp, &s.dsRcpList_RCP);
    tsArchivPrmx = NewArchivePage("tsArchivPrmx", LC("Архив премиксов"), "dgrArchivPrmx", dgrArchivPrmx, &s.dsRcpList_Prmx);

    // One raw panel moves between the two raw pages: the groups, the list
    // and, on the price-list page, the used price lists.
    pnlRawList = NewNamed<QWidget>(tsHotRaw, "pnlRawList");
    tsHotRaw->layout()->addWidget(pnlRawList);
    auto* rawLayout = new QHBoxLayout(pnlRawList);
    rawLayout->setContentsMargins(0, 0, 0, 0);
    auto* split = new QSplitter(pnlRawList);
    rawLayout->addWidget(split);
    // The tree gets its fields here but no data source yet; PageChanged attaches it when a raw
    // page first opens the groups.
    dbtRawGroups = NewNamed<TDBTreeView>(split, "dbtRawGroups");
    dbtRawGroups->SetDataField(QStringLiteral("RAW_GROUP_ID"));
    dbtRawGroups->SetParentField(QStringLiteral("PARENT"));
    dbtRawGroups->SetLabelField(QStringLiteral("RAW_GROUP_NAME"));
    dbtRawGroups->SetRootID(1);
    dbtRawGroups->SetNavigationDelay(0);
    dgrRawList = NewNamed<TDBGridEh>(split, "dgrRawList");
    FViews.emplace_back(dgrRawList);
    FViews.emplace_back(dbtRawGroups);
    SetupListGrid(*dgrRawList);
    pnlPrices = NewNamed<QWidget>(split, "pnlPrices");
    auto* pricesLayout = new QVBoxLayout(pnlPrices);
    pricesLayout->setContentsMargins(0, 0, 0, 0);
    dgrHotRawLists = NewNamed<TDBGridEh>(pnlPrices, "dgrHotRawLists");
    dgrHotRawLists->SetDataSource(&FEditor.MixDM().PriceLists().dsUsedHotRawLists);
    dgrHotRawLists->SetReadOnly(true);
    // The client and the list's name side by side in the narrow panel.
    dgrHotRawLists->SetAutoFitColWidths(true);
    pricesLayout->addWidget(dgrHotRawLists);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 3);
    split->setStretchFactor(2, 1);

    // The find box and the archive period under the pages.
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("pnlFind"));
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(4, 2, 4, 2);
    auto* findLabel = new QLabel(LC("Поиск") + QLatin1Char(':'), bar);
    edtRawFind = NewNamed<QLineEdit>(bar, "edtRawFind");
    findLabel->setBuddy(edtRawFind);
    barLayout->addWidget(findLabel);
    barLayout->addWidget(edtRawFind, 1);
    dtpStart = NewNamed<QDateEdit>(bar, "dtpStart");
    dtpEnd = NewNamed<QDateEdit>(bar, "dtpEnd");
    for (QDateEdit* date : {dtpStart, dtpEnd}) {
        date->setCalendarPopup(true);
        date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    }
    const QDate today = QDate::currentDate();
    // The period starts on the first day of the previous calendar year, so by default it covers
    // more than one year and at most two.
    dtpStart->setDate(QDate(today.year() - 1, 1, 1));
    dtpEnd->setDate(today);
    barLayout->addWidget(new QLabel(LC("Период с"), bar));
    barLayout->addWidget(dtpStart);
    barLayout->addWidget(new QLabel(LC("по"), bar));
    barLayout->addWidget(dtpEnd);
    chkRcpFetchingLimit = NewNamed<QCheckBox>(bar, "chkRcpFetchingLimit");
    chkRcpFetchingLimit->setText(Fmt(LC("Не более %d рецептов"), FFetchingLimit));
    // A limit of 0 or less means none: the box is then unticked and hidden, and
    // LoadRcpArchiveByPeriod reads without a limit.
    chkRcpFetchingLimit->setChecked(FFetchingLimit > 0);
    chkRcpFetchingLimit->setVisible(FFetchingLimit > 0);
    barLayout->addWidget(chkRcpFetchingLimit);
    btnLoadRcpArchiveByPeriod = NewNamed<QPushButton>(bar, "btnLoadRcpArchiveByPeriod");
    btnLoadRcpArchiveByPeriod->setText(LC("Показать"));
    barLayout->addWidget(btnLoadRcpArchiveByPeriod);
    holderLayout->addWidget(bar);

    // Opening an archived recipe: the archive grids' menu, once the window can.
    acOpenArchivedRcp = new QAction(LC("Открыть рецепт для просмотра"), this);
    acOpenArchivedRcp->setObjectName(QStringLiteral("acOpenArchivedRcp"));
    acOpenArchivedRcp->setVisible(false);
    // One action serves both grids and does not say which of them it was called from, so its
    // handler asks for the grid of the current page.
    for (TDBGridEh* grid : {dgrArchivRcp, dgrArchivCons})
        grid->addAction(acOpenArchivedRcp);
    connect(acOpenArchivedRcp, &QAction::triggered, this, [this] {
        if (TDBGridEh* grid = GetPageGrid())
            RunReported([this, grid] { OpenArchivedRecipe(*grid); });
    });

    // Connected only now, since the first tab added to a QTabWidget already changes the current
    // page, and PageChanged uses the date boxes and the raw panel, which did not exist then.
    connect(pgcMain, &QTabWidget::currentChanged, this, [this] { RunReported([this] { PageChanged(); }); });
    connect(edtRawFind, &QLineEdit::textChanged, this, [this] { RunReported([this] { RawFindChanged(); }); });
    connect(btnLoadRcpArchiveByPeriod, &QPushButton::clicked, this,
            [this] { RunReported([this] { LoadRcpArchiveByPeriod(); }); });
}

bool TMixEditorSourcePages::IsArchivePage(const QWidget* page) const
{
    return page == tsArchivCons || page == tsArchivFeed || page == tsArchivPrmx;
}

// Both raw pages give the same grid, so the page, not the grid, tells which raw list is shown. The
// recipe page gives null.
TDBGridEh* TMixEditorSourcePages::GetPageGrid() const
{
    QWidget* page = pgcMain->currentWidget();
    if (page == tsHotRaw || page == tsAllRaw)
        return dgrRawList;
    if (page == tsArchivCons)
        return dgrArchivCons;
    if (page == tsArchivFeed)
        return dgrArchivRcp;
    return page == tsArchivPrmx ? dgrArchivPrmx : nullptr;
}

// Runs at every change of page and brings the new page up to date: a raw page opens what it needs
// on the first visit, an archive page reads its list anew each time, and the recipe page takes in
// the pending ticks.
void TMixEditorSourcePages::PageChanged()
{
    QWidget* page = pgcMain->currentWidget();
    TMultiBlendSources& s = Sources();
    const bool archive = IsArchivePage(page);
    for (QWidget* w : {static_cast<QWidget*>(dtpStart), static_cast<QWidget*>(dtpEnd),
                       static_cast<QWidget*>(btnLoadRcpArchiveByPeriod)})
        w->setEnabled(archive);
    if (page == tsHotRaw || page == tsAllRaw) {
        const auto hourGlass = HourGlassScope();
        const bool priced = page == tsHotRaw;
        // Adding the panel to this page's layout also makes the page its parent, which takes it
        // away from the other raw page.
        page->layout()->addWidget(pnlRawList);
        pnlPrices->setVisible(priced);
        // The groups are opened once for both raw pages; later visits keep the tree as the user
        // left it.
        if (!s.fdsRawGroups.Active()) {
            s.OpenRawGroups();
            dbtRawGroups->SetDataSource(&s.dsRawGroups);
            dbtRawGroups->expandToDepth(0);
        }
        TMemTableEh& list = priced ? s.fdsExistsRaw : s.fdsAllRaw;
        // The list has to be open before its columns are built below, as these come from its
        // fields.
        if (!list.Active())
            s.OpenRawList(list);
        TDataSource* source = priced ? &s.dsExistsRaw : &s.dsAllRaw;
        // Columns are rebuilt only when the list really changes. Going from the price lists to the
        // recipe and back keeps them; going on to all raws replaces them.
        if (dgrRawList->DataSource() != source) {
            dgrRawList->SetDataSource(source);
            AddListColumns(*dgrRawList, list);
        }
        // Outside the tests for opening, so a list opened on an earlier visit is brought up to
        // date as well.
        s.RefreshRawExistanceData();
        s.MarkSelectedSources();
        // Asked for directly, because a change of page need not move the list's cursor and so may
        // bring no scroll call. An empty list passes 0 as its raw.
        FEditor.MixDM().RawQlt().BuildRawQltData(
            priced ? rsHotRawList : rsAllRaw,
            list.IsEmpty() ? 0 : list.FieldByName(QStringLiteral("RAW_ID")).AsInteger());
        // The find box is shared by the pages, so text typed on another page must be applied to
        // the list now shown.
        RawFindChanged();
        dgrRawList->setFocus();
    } else if (archive) {
        LoadRcpArchiveByPeriod();
        RawFindChanged();
    } else {
        // Ticks still waiting are posted first, so that the values built next are those of the
        // recipe with these ticks in it.
        s.PostTicks();
        FEditor.MixDM().RawQlt().BuildRawQltData(rsRcp);
    }
}

// Both raw lists report here, but only the one on the current page counts: a move in fdsAllRaw
// while the price lists are shown changes nothing.
void TMixEditorSourcePages::RawListScrolled(TMemTableEh& list, int rawID)
{
    const QWidget* page = pgcMain->currentWidget();
    if ((page == tsHotRaw && &list == &Sources().fdsExistsRaw) || (page == tsAllRaw && &list == &Sources().fdsAllRaw))
        FEditor.MixDM().RawQlt().BuildRawQltData(page == tsHotRaw ? rsHotRawList : rsAllRaw, rawID);
}

// The raw lists get the text in upper case, the archive lists get it as typed. On the recipe page
// there is no grid, and the text just waits for the next page.
void TMixEditorSourcePages::RawFindChanged()
{
    QWidget* page = pgcMain->currentWidget();
    const QString text = edtRawFind->text().toUpper();
    if (page == tsHotRaw || page == tsAllRaw) {
        Sources().SetRawDSFilterText(text);
        return;
    }
    TDBGridEh* grid = GetPageGrid();
    if (!grid || !IsArchivePage(page))
        return;
    // The archive lists filter by the selected column (the number by default).
    const int selected = grid->SelectedIndex();
    const TColumnEh* column = selected >= 0 && selected < grid->Columns().Count() ? grid->Columns()[selected] : nullptr;
    // The tick column is no use for a text search, so with it selected, or with no valid column,
    // the filter falls back to DOC_NUM.
    const QString field = column && column->FieldName() != kSel ? column->FieldName() : QStringLiteral("DOC_NUM");
    Sources().FilterRcpIngridients(*grid->DataSource()->DataSet(), field, edtRawFind->text());
}

// Called by the button and by each change to an archive page; on other pages it does nothing. It
// reads only the list of the current page, so the other two archive lists keep what they had.
void TMixEditorSourcePages::LoadRcpArchiveByPeriod()
{
    QWidget* page = pgcMain->currentWidget();
    if (!IsArchivePage(page))
        return;
    const auto hourGlass = HourGlassScope();
    TMultiBlendSources& s = Sources();
    s.SetRcpFetchingLimit(chkRcpFetchingLimit->isVisible() && chkRcpFetchingLimit->isChecked());
    TMemTableEh& list = page == tsArchivCons ? s.fdsRcpList_Cons : page == tsArchivFeed ? s.fdsRcpList_RCP : s.fdsRcpList_Prmx;
    // The end date counts whole: the list reads up to the day after.
    s.RefreshRcpList(list, DateFromQt(dtpStart->date()), DateFromQt(dtpEnd->date().addDays(1)));
    // The message appears only when the limit was on for this reading, the list ran into it and a
    // receiver is set. It quotes the box's own caption, so the two always agree.
    if (s.RcpFetchingLimit() && TMultiBlendSources::LimitExceeded(list) && OnInformation)
        OnInformation(Fmt(LC("Выбрано максимально допустимое количество рецептов %d.\r\nДля показа всех рецептов выключите опцию \"%s\" на панели поиска."),
                          FFetchingLimit, chkRcpFetchingLimit->text()));
}

// Works one way: nothing here gives the raw pages back. The archive pages stay for looking, and
// FReadOnly stops FlipTick, while a double click can still open an archived recipe.
void TMixEditorSourcePages::SetReadOnly()
{
    FReadOnly = true;
    for (QWidget* page : {tsHotRaw, tsAllRaw})
        pgcMain->setTabVisible(pgcMain->indexOf(page), false);
    for (TDBGridEh* grid : {dgrArchivCons, dgrArchivRcp, dgrArchivPrmx})
        grid->SetReadOnly(true);
}
