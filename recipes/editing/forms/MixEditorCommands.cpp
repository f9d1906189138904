// The mix editor's commands: what Ins and Del do in each grid, the price
// checks, the raw order, the analysis and the column widths.
#include "recipes/editing/forms/MixEditorCommands.h"

#include "core/Logger.h"
#include "core/ParamStore.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/controls/SmallPickers.h"
#include "dictionaries/reference/forms/AltQltGroupsDict.h"
#include "dictionaries/reference/forms/QltDict.h"
#include "dictionaries/reference/forms/RelationQltDict.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/grid/DBGridEh.h"
#include "platform/system/SettingsStore.h"
#include "recipes/editing/MultiBlendQltLists.h"
#include "recipes/editing/MultiBlendSort.h"
#include "recipes/editing/forms/AbstMixEditor.h"
#include "recipes/editing/forms/MixEditorConcActions.h"
#include "recipes/editing/forms/MixEditorDialogs.h"
#include "recipes/editing/forms/MixEditorPriceListActions.h"
#include "recipes/editing/forms/MixEditorRawActions.h"
#include "recipes/editing/forms/MixEditorSources.h"
#include "recipes/editing/forms/MixEditorViewActions.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <utility>

namespace {

// Qt keeps override cursors on a stack, so each set needs exactly one restore. Tying the pair to a
// scope restores the cursor on an early return or an exception too, and copying is deleted because
// a copy would pop the stack a second time.
class TWaitCursor {
public:
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

// The kept widths: their value names and the widths they set.
struct TKeptWidth {
    const char* Name;
    // A pointer to member, so one loop can read or write a different width of whichever
    // TMixColumnWidths it is given.
    int TMixColumnWidths::*Width;
};
// InitColWidths, StoreColWidths and ChangeColWidths all walk this table, and the names serve both
// as the ends of the settings value names and as the dialog's parameter names. Renaming an entry
// therefore loses the width a user has kept under the old name. WidthMeasure is not here, because
// it follows the price width.
constexpr TKeptWidth kKeptWidths[] = {
    {"ColRcpRawName", &TMixColumnWidths::WidthRawName},
    {"ColRcpRawPrice", &TMixColumnWidths::WidthPrice},
    {"ColRcpPct", &TMixColumnWidths::WidthPct},
    {"ColMinMaxRcpRawPct", &TMixColumnWidths::WidthMinMax},
    {"ExternalID", &TMixColumnWidths::WidthExternalID},
};

} // namespace

QString TMixEditorCommands::CurrentText(const TDataSet* table, const QString& field)
{
    // A closed or empty table has no current row to read, so this test comes before the field is
    // touched.
    if (!table || !table->Active() || table->IsEmpty())
        return {};
    const TField* f = table->FindField(field);
    return f ? f->AsString() : QString();
}

// Returns 0 for no table, no row, no such field and a null value alike. The callers rely on this
// and read an id of 0 as "nothing to work on".
int TMixEditorCommands::CurrentInt(const TDataSet* table, const QString& field)
{
    if (!table || !table->Active() || table->IsEmpty())
        return 0;
    const TField* f = table->FindField(field);
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

bool TMixEditorCommands::AskYes(const QString& question)
{
    return AppMessageBox(question, CONFMSG_QUESTION, TMsgButtons::YesNo) == TMsgAnswer::Yes;
}

TMixEditorCommands::TMixEditorCommands(TfmAbstMixEditor& editor, TMixEditorCommandsEnv env)
    : QObject(&editor), FEditor(editor), FEnv(std::move(env))
{
    setObjectName(QStringLiteral("alDct"));
    // The widths of the kind and the screen, then the user's own.
    int screen = FEnv.ScreenWidth;
    // If there is no primary screen either, the width stays 0 and InitColWidths leaves out its
    // small-screen step.
    if (screen == 0 && QGuiApplication::primaryScreen())
        screen = QGuiApplication::primaryScreen()->geometry().width();
    // The widths are kept under the editor's runtime class name, so two editor classes do not
    // overwrite each other's.
    InitColWidths(FEditor.FSettings.Widths, FEditor.MixType(), screen, FEnv.RegKeyColWidth,
                  QString::fromLatin1(FEditor.metaObject()->className()), &FEditor.font());
    // Must run before the helpers below are built: it creates mnuRaws, mnuPrices and mnuView,
    // which they are handed.
    CreateActions();
    // The source pages need a store with a transaction. Otherwise SourcePages stays null, which is
    // why it is tested again before its signals are connected.
    if (IMultiBlendStore* store = FEditor.MixDM().Store(); store && store->Transaction()) {
        SourcePages = new TMixEditorSourcePages(FEditor, FEnv.FetchingLimit, this);
        SourcePages->OnInformation = [](const QString& text) { AppMessageBox(text, CONFMSG_INFO); };
    }
    // What a command of the module has done is told in a box (a concentrate filed).
    TAbstMultiBlendDM& dm = FEditor.MixDM();
    // A handler that is already set is left in place.
    if (!dm.OnInformation)
        dm.OnInformation = [](const QString& text) { AppMessageBox(text, CONFMSG_INFO); };
    // The commands that stand beside the source pages come after them.
    QMenuBar* bar = FEditor.mmMain;
    Conc = new TMixEditorConcActions(*this, FEditor, bar->findChild<QMenu*>(QStringLiteral("mnuRcp")));
    Raws = new TMixEditorRawActions(*this, FEditor, {FEnv.PriceLists, FEnv.CalcRawPctByDMOnLoadQltFrom}, mnuRaws);
    // Takes *Raws by reference, so the raw actions have to exist first.
    PriceListActions = new TMixEditorPriceListActions(*this, FEditor, *Raws, mnuPrices);
    View = new TMixEditorViewActions(*this, FEditor, FEnv.Tools.Vars, mnuView,
                                     bar->findChild<QMenu*>(QStringLiteral("mnuRcp")));
    // After an undo or a redo the states follow the module, and so they do
    // when a cursor moved (a key works only while its command is enabled).
    connect(&FEditor, &TfmAbstMixEditor::ViewRefreshed, this, [this] { UpdateActions(); });
    // Shared by all the data sources below. A change that names a field is passed over; one with a
    // null field asks for new states.
    const auto moved = [this](TField* field) {
        if (!field)
            ScheduleUpdateActions();
    };
    for (TDataSource* source : {&dm.Grids().dsMultiBlendData, &dm.Grids().dsRcpQltData, &dm.Grids().dsRcpRelData,
                                &dm.RawQlt().dsRawQltData, &dm.PriceLists().dsUsedHotRawLists})
        connect(source, &TDataSource::DataChanged, this, moved);
    if (SourcePages) {
        for (TDataSource* source : {&SourcePages->Sources().dsExistsRaw, &SourcePages->Sources().dsAllRaw})
            connect(source, &TDataSource::DataChanged, this, moved);
        connect(SourcePages->pgcMain, &QTabWidget::currentChanged, this, [this] { ScheduleUpdateActions(); });
    }
    // The first pass that reaches all the helpers. The call at the end of CreateActions ran while
    // Conc, Raws, PriceListActions and View were still null.
    UpdateActions();
}

// Folds a burst of cursor moves into one pass: the first call sets the flag and starts the timer,
// and later calls return at once until it fires. Five moves in one event thus cost one
// UpdateActions.
void TMixEditorCommands::ScheduleUpdateActions()
{
    // Once the rows stopped moving.
    if (std::exchange(FUpdatePending, true))
        return;
    // The zero delay runs the lambda when control is back in the event loop. Having this object as
    // the context drops the call if the object is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the update, so a move that happens during UpdateActions can schedule
        // another pass.
        FUpdatePending = false;
        UpdateActions();
    });
}

void TMixEditorCommands::CreateActions()
{
    // Makes an action owned by the editor, names it for lookup and adds it to the editor itself,
    // so that its shortcut works without a menu being open. The menu may be null.
    const auto make = [this](const char* name, const QString& caption, QMenu* menu) {
        auto* action = new QAction(caption, &FEditor);
        action->setObjectName(QLatin1String(name));
        // The key is caught anywhere in the editor's window while the action is enabled.
        // UpdateActions must therefore disable Ins and Del outside the grids, or text edits would
        // lose those keys.
        action->setShortcutContext(Qt::WindowShortcut);
        FEditor.addAction(action);
        if (menu)
            menu->addAction(action);
        return action;
    };
    // An edit menu that is already on the bar is extended; a new one is made only if none carries
    // this name.
    QMenu* edit = FEditor.mmMain->findChild<QMenu*>(QStringLiteral("mnuEdit"));
    if (!edit)
        edit = FEditor.mmMain->addMenu(LC("Правка"));
    edit->addSeparator();
    acAdd = make("acAdd", LC("Добавить"), edit);
    acAdd->setShortcut(Qt::Key_Insert);
    // As with the commands below, the work goes through Run, which gives it the wait cursor, the
    // failure report and fresh states afterwards.
    connect(acAdd, &QAction::triggered, this, [this] { Run([this] { DoAddCommand(); }); });
    acDelete = make("acDelete", LC("Удалить (Del)"), edit);
    acDelete->setShortcut(Qt::Key_Delete);
    connect(acDelete, &QAction::triggered, this, [this] { Run([this] { DoDeleteCommand(); }); });

    mnuRaws = FEditor.mmMain->addMenu(LC("Сырьё"));
    mnuRaws->setObjectName(QStringLiteral("mnuRaws"));
    acRawRoundDigits = make("acRawRoundDigits", LC("Настройка точности округления"), mnuRaws);
    // The argument picks the side: true rounds the raws, and acQltRoundDigits calls the same
    // method with false for the nutrients.
    connect(acRawRoundDigits, &QAction::triggered, this, [this] { Run([this] { SetupRoundDigits(true); }); });
    acCustomSortRcpRawList = make("acCustomSortRcpRawList", LC("Сортировка ингредиентов"), mnuRaws);
    connect(acCustomSortRcpRawList, &QAction::triggered, this, [this] { Run([this] { CustomSortRawsDlg(); }); });
    acAutoSortRcpRawList = make("acAutoSortRcpRawList", LC("Автоматическая сортировка ингредиентов"), mnuRaws);
    connect(acAutoSortRcpRawList, &QAction::triggered, this, [this] { Run([this] { AutoSortRaws(); }); });
    CreateSetupActions();

    mnuPrices = FEditor.mmMain->addMenu(LC("Прайс-лист"));
    mnuPrices->setObjectName(QStringLiteral("mnuPrices"));
    acRefreshPriceQlt = make("acRefreshPriceQlt", LC("Сверить цены и качество с прайс-листом"), mnuPrices);
    connect(acRefreshPriceQlt, &QAction::triggered, this, [this] { Run([this] { RefreshPrice(prBoth, true); }); });
    acRefreshPrice = make("acRefreshPrice", LC("Сверить цены с прайс-листом"), mnuPrices);
    connect(acRefreshPrice, &QAction::triggered, this, [this] { Run([this] { RefreshPrice(prPrice, true); }); });
    acRefreshQlt = make("acRefreshQlt", LC("Сверить качество с прайс-листом"), mnuPrices);
    // A check of quality alone passes false for the costs, so RefreshCostAttributes is not called.
    // The two checks that include prices pass true.
    connect(acRefreshQlt, &QAction::triggered, this, [this] { Run([this] { RefreshPrice(prQlt, false); }); });
    acCurrencyRates = make("acCurrencyRates", LC("Прайс-листы и курсы валют"), mnuPrices);
    acCurrencyRates->setToolTip(LC("Курсы валют"));
    connect(acCurrencyRates, &QAction::triggered, this, [this] { Run([this] { EditPriceSources(); }); });
    mnuPrices->addSeparator();
    acSaveAsHotRawList = make("acSaveAsHotRawList", LC("Сохранить как прайс-лист"), mnuPrices);
    connect(acSaveAsHotRawList, &QAction::triggered, this, [this] { Run([this] { SaveAsHotRawListDlg(); }); });
    // Writing price lists is the program's: without it the command waits.
    acSaveAsHotRawList->setVisible(static_cast<bool>(FEditor.MixDM().Host().SaveRecipeAsPriceList));

    QMenu* qltMenu = FEditor.mmMain->addMenu(LC("Питательность"));
    qltMenu->setObjectName(QStringLiteral("mnuQlt"));
    acQltRoundDigits = make("acQltRoundDigits", LC("Настройка точности округления"), qltMenu);
    connect(acQltRoundDigits, &QAction::triggered, this, [this] { Run([this] { SetupRoundDigits(false); }); });
    acSignRcpQltList = make("acSignRcpQltList", LC("Балансируемые"), qltMenu);
    connect(acSignRcpQltList, &QAction::triggered, this, [this] { Run([this] { SignRcpQltListByGroup(); }); });
    acReloadQltConstraints = make("acReloadQltConstraints", LC("Возврат нормативов"), qltMenu);
    connect(acReloadQltConstraints, &QAction::triggered, this, [this] { Run([this] { ReloadQltConstraints(); }); });
    // The rounding dialog is the program's: without it the commands wait.
    for (QAction* action : {acRawRoundDigits, acQltRoundDigits})
        action->setVisible(static_cast<bool>(FEditor.MixDM().Host().SetupRoundDigits));

    mnuView = FEditor.mmMain->addMenu(LC("Вид"));
    mnuView->setObjectName(QStringLiteral("mnuView"));
    acRcpValidate = make("acRcpValidate", LC("Анализ"), mnuView);
    acRcpValidate->setToolTip(LC("Анализ рецепта"));
    connect(acRcpValidate, &QAction::triggered, this, [this] { Run([this] { FEditor.ShowCalcStatus({}); }); });
    acChangeColWidth = make("acChangeColWidth", LC("Изменить ширину колонок"), mnuView);
    connect(acChangeColWidth, &QAction::triggered, this, [this] { Run([this] { ChangeColWidths(); }); });
    acHidePanelInfo = make("acHidePanelInfo", LC("Скрыть панель свойств"), mnuView);
    acHidePanelInfo->setCheckable(true);
    // Uses toggled rather than triggered, so the panel also follows when code changes the check
    // mark. It is called directly, without Run.
    connect(acHidePanelInfo, &QAction::toggled, this, [this](bool checked) { HideAttributePanel(checked); });

    // Needs mnuRaws and qltMenu to exist, and must itself exist before Tools->mnuCharts is read in
    // the menu loop below.
    Tools = new TMixEditorToolActions(*this, FEditor, FEnv.Tools, mnuRaws, qltMenu);
    CreateGridMenus();

    FEditor.tbMain->addSeparator();
    FEditor.tbMain->addAction(acAdd);
    FEditor.tbMain->addAction(acDelete);
    // The states follow the focus and the module.
    connect(qApp, &QApplication::focusChanged, this, [this] { UpdateActions(); });
    for (QMenu* menu : {edit, mnuRaws, mnuPrices, qltMenu, mnuView, Tools->mnuCharts,
                        FEditor.mmMain->findChild<QMenu*>(QStringLiteral("mnuRcp"))})
        if (menu)
            connect(menu, &QMenu::aboutToShow, this, [this] { UpdateActions(); });
    UpdateActions();
}

// Works out all states afresh from the focus, the active recipe and the read-only flag, so it can
// be called at any time and as often as needed. Focus changes, opening menus, moved cursors and
// Run all lead here.
void TMixEditorCommands::UpdateActions()
{
    // May be null, or the raw's nutrient grid dgrRawQM. Neither counts for Ins and Del, so both
    // actions are then disabled.
    TDBGridEh* grid = FocusedGrid();
    const bool hasRcp = FEditor.ActiveRcp() != nullptr;
    // Ins and Del work in the raw grid and the nutrient grid; with the focus
    // elsewhere (an attribute edit) the keys stay the edit's.
    const bool inGrids = grid == FEditor.dgrDDB || grid == FEditor.dgrRcpQM;
    acAdd->setEnabled(hasRcp && inGrids);
    // The order of the tests matters: grid is dereferenced only after inGrids has matched it to
    // one of the two grids, and IsEmpty is asked only of an open table.
    acDelete->setEnabled(hasRcp && inGrids && grid->DataSet() && grid->DataSet()->Active()
                         && !grid->DataSet()->IsEmpty());
    for (QAction* action : {acRawRoundDigits, acQltRoundDigits, acSignRcpQltList, acCurrencyRates})
        action->setEnabled(hasRcp);
    acReloadQltConstraints->setEnabled(hasRcp && !FReadOnly);
    UpdateSetupActions();
    // The helpers are tested for null because CreateActions calls this method before the
    // constructor has built them.
    if (Tools)
        Tools->UpdateActions();
    if (Conc)
        Conc->UpdateActions();
    if (Raws)
        Raws->UpdateActions();
    if (PriceListActions)
        PriceListActions->UpdateActions();
    if (View)
        View->UpdateActions();
}

// Call it after construction, since the helpers are used here without null tests. The flag is set
// first so that the closing UpdateActions already sees it.
void TMixEditorCommands::SetReadOnly()
{
    FReadOnly = true;
    acReloadQltConstraints->setVisible(false);
    Conc->SetReadOnly();
    Raws->SetReadOnly();
    PriceListActions->SetReadOnly();
    View->SetReadOnly();
    UpdateActions();
}

void TMixEditorCommands::Run(const std::function<void()>& command)
{
    // Declared first, so the hourglass lasts until the states have been updated and is removed
    // however the method is left.
    TWaitCursor wait;
    RunReported(command, ShowFailure);
    UpdateActions();
}

TDBGridEh* TMixEditorCommands::FocusedGrid() const
{
    for (TDBGridEh* grid : {FEditor.dgrDDB, FEditor.dgrRcpQM, FEditor.dgrRawQM}) {
        const QWidget* focus = QApplication::focusWidget();
        // While a cell is being edited the focus can be on a widget inside the grid, so
        // descendants count as the grid too.
        if (focus && (focus == grid || grid->isAncestorOf(focus)))
            return grid;
    }
    return nullptr;
}

bool TMixEditorCommands::RelationsPageShown() const
{
    // Asked only when ratios are not shown in the nutrient list; in the combined list the current
    // row decides instead.
    return FEditor.pgcRcpQM->currentWidget() == FEditor.tsRcpRelations;
}

void TMixEditorCommands::RefreshAfterEdit()
{
    // An edit is shown the same way as an undo: the editor refreshes itself from the module.
    FEditor.RefreshAfterUndo();
}

// ------------------------------------------------------------ add and delete

void TMixEditorCommands::DoAddCommand()
{
    if (!FEditor.ActiveRcp())
        return;
    // The grid is noted before the pending edits are posted, so a change of focus caused by
    // posting cannot alter which kind of line is added.
    TDBGridEh* grid = FocusedGrid();
    FEditor.PostGridEdits();
    if (grid == FEditor.dgrDDB) {
        AddRawsFromPriceList();
    } else if (grid == FEditor.dgrRcpQM) {
        TAbstMultiBlendDM& dm = FEditor.MixDM();
        if (dm.Grids().ShowRelationsInQltList()) {
            // Preselects the kind of the current row. With QLT_ID_2 = 8 the row is a ratio and
            // variant 2 is offered; with 0, or no row, variant 1. An answer other than 1 or 2 adds
            // nothing.
            const int preset = CurrentInt(&dm.Grids().mdsRcpQltData, QStringLiteral("QLT_ID_2")) != 0 ? 2 : 1;
            const int choice = TfmChooseVariantDlg::ChooseVariant(
                {LC("Показатель питательности"), LC("Отношение качественных показателей")}, LC("Добавить"), preset);
            if (choice == 1)
                AddRcpQltFromDict();
            else if (choice == 2)
                AddRcpRelationFromDict();
        } else if (RelationsPageShown()) {
            AddRcpRelationFromDict();
        } else {
            AddRcpQltFromDict();
        }
    }
}

void TMixEditorCommands::AddRawsFromPriceList()
{
    TAbstMultiBlendDM& dm = FEditor.MixDM();
    TMixedFeedRcpData* rcp = FEditor.ActiveRcp();
    if (!rcp)
        return;
    std::vector<int> chosen;
    const int listID = dm.GetHotRawListID();
    if (!TfmPriceListRawPicker::SelectRaws(FEnv.PriceLists, listID, *rcp, chosen))
        return;
    // Holds the last raw that AddRaw accepted and doubles as the "anything added" flag. If 12, 40
    // and 7 are chosen and 7 is refused, last is 40; if all are refused it stays 0 and nothing is
    // rebuilt.
    int last = 0;
    for (const int rawID : chosen)
        if (dm.Raws().AddRaw(rawID, listID, 0))
            last = rawID;
    if (last == 0)
        return;
    // The grid data are rebuilt once, after the whole loop, and receive the id of the last raw
    // added.
    dm.Grids().BuildData(false, last);
    RefreshAfterEdit();
}

// Opens the dictionary at the current nutrient and adds whatever was chosen. Cancelling and
// confirming an empty choice both leave the recipe alone.
void TMixEditorCommands::AddRcpQltFromDict()
{
    TAbstMultiBlendDM& dm = FEditor.MixDM();
    std::vector<int> chosen;
    if (!TfmQltDict::SelectQltListFor(dm.Host().WindowContext(), &dm.Grids().mdsRcpQltData, chosen,
                                      CurrentInt(&dm.Grids().mdsRcpQltData, QStringLiteral("QLT_ID"))))
        return;
    if (chosen.empty())
        return;
    for (const int qltID : chosen)
        dm.AddRcpQlt(qltID);
    dm.Grids().BuildData(false);
    // Has to follow BuildData, since the search runs over the rebuilt rows. The cursor goes to the
    // last nutrient chosen.
    LocateQlt(chosen.back());
    RefreshAfterEdit();
}

void TMixEditorCommands::AddRcpRelationFromDict()
{
    TAbstMultiBlendDM& dm = FEditor.MixDM();
    TRcpQltDesc pair;
    // The browser starts from the current ratio, or from 0 and 0 if there is none. It works on the
    // same pair, which holds the user's choice when the call returns 1.
    pair.QltID = CurrentInt(&dm.Grids().mdsRcpRelData, QStringLiteral("QLT_ID"));
    pair.QltID_2 = CurrentInt(&dm.Grids().mdsRcpRelData, QStringLiteral("QLT_ID_2"));
    if (TfmRelationQltDict::ShowModalBrowser(dm.Host().WindowContext(), pair) != 1)
        return;
    dm.Qlts().AddRcpRelation(pair.QltID, pair.QltID_2);
    dm.Grids().BuildData(false);
    RefreshAfterEdit();
}

void TMixEditorCommands::LocateQlt(int qltID)
{
    TMemTableEh& table = FEditor.MixDM().Grids().mdsRcpQltData;
    // An id of 0 means there was no row to go back to, so no search is made.
    if (qltID != 0 && table.Active())
        table.Locate(QStringLiteral("QLT_ID"), qltID);
}

void TMixEditorCommands::DoDeleteCommand()
{
    if (!FEditor.ActiveRcp())
        return;
    // Read before the edits are posted, for the same reason as in DoAddCommand.
    TDBGridEh* grid = FocusedGrid();
    FEditor.PostGridEdits();
    TAbstMultiBlendDM& dm = FEditor.MixDM();
    if (grid == FEditor.dgrDDB) {
        DeleteCurrRawAsk();
    } else if (grid == FEditor.dgrRcpQM) {
        if (dm.Grids().ShowRelationsInQltList()) {
            const int qltID_2 = CurrentInt(&dm.Grids().mdsRcpQltData, QStringLiteral("QLT_ID_2"));
            // In the combined list a second nutrient marks a ratio. A row with QLT_ID 5 and
            // QLT_ID_2 8 is deleted as the ratio of 5 and 8; a row with QLT_ID 5 and QLT_ID_2 0 as
            // a plain nutrient.
            if (qltID_2 != 0)
                DeleteRcpRelationAsk(CurrentInt(&dm.Grids().mdsRcpQltData, QStringLiteral("QLT_ID")), qltID_2);
            else
                DeleteRcpQltAsk();
        } else if (RelationsPageShown()) {
            // Zeros stand for the current row of the separate ratio table, which
            // DeleteRcpRelationAsk then checks for itself.
            DeleteRcpRelationAsk(0, 0);
        } else {
            DeleteRcpQltAsk();
        }
    }
}

void TMixEditorCommands::DeleteCurrRawAsk()
{
    TAbstMultiBlendDM& dm = FEditor.MixDM();
    const QString name = CurrentText(&dm.Grids().mdsMultiBlendData, QStringLiteral("RAW_NAME"));
    // Without a current raw there is nothing to ask about, so the method ends before the question.
    if (CurrentInt(&dm.Grids().mdsMultiBlendData, QStringLiteral("RAW_ID")) == 0)
        return;
    if (!AskYes(Fmt(LC("Удалить ингредиент \"%s\"?"), name)))
        return;
    // No id is passed, so the cursor must still be on the raw that the question named.
    dm.DelCurrRaw();
    RefreshAfterEdit();
}

void TMixEditorCommands::DeleteRcpQltAsk()
{
    TAbstMultiBlendDM& dm = FEditor.MixDM();
    if (CurrentInt(&dm.Grids().mdsRcpQltData, QStringLiteral("QLT_ID")) == 0)
        return;
    if (!AskYes(Fmt(LC("Удалить показатель питательности \"%s\"?"),
                    CurrentText(&dm.Grids().mdsRcpQltData, QStringLiteral("QLT_NAME")))))
        return;
    dm.Qlts().DeleteRcpQlt(0);
    RefreshAfterEdit();
}

void TMixEditorCommands::DeleteRcpRelationAsk(int qltID, int qltID_2)
{
    TAbstMultiBlendDM& dm = FEditor.MixDM();
    // Ratios live in the nutrient table when the lists are combined and in their own table
    // otherwise. The question takes its name from the current row of that table, so any ids passed
    // in have to be that row's.
    TDataSet* table = dm.Grids().ShowRelationsInQltList() ? static_cast<TDataSet*>(&dm.Grids().mdsRcpQltData)
                                                          : &dm.Grids().mdsRcpRelData;
    if (qltID == 0 && CurrentInt(table, QStringLiteral("QLT_ID")) == 0)
        return;
    if (!AskYes(Fmt(LC("Удалить показатель соотношение показателей питательности \"%s\"?"),
                    CurrentText(table, QStringLiteral("QLT_NAME")))))
        return;
    dm.Qlts().DeleteRcpRelation(qltID, qltID_2);
    RefreshAfterEdit();
}

// ------------------------------------------------------------ prices

void TMixEditorCommands::RefreshPrice(TPriceRefreshType refreshType, bool refreshCosts, int priceListID,
                                      int newPriceListID)
{
    TAbstMultiBlendDM& dm = FEditor.MixDM();
    FEditor.PostGridEdits();
    // Both list ids default to 0, which means every line of the recipe; a nonzero id limits the
    // check to one list.
    const bool wholeRecipe = priceListID == 0 && newPriceListID == 0;
    // Shares are recounted on dry matter only if three things hold. With the setting on, prBoth
    // over the whole recipe gives true; prPrice gives false because no quality is loaded, and so
    // does a check of list 3 alone.
    const bool byDM = wholeRecipe && refreshType != prPrice && FEnv.CalcRawPctByDMOnLoadQltFrom;
    const bool changed = dm.PriceLists().RefreshPrice(refreshType, priceListID, newPriceListID, byDM);
    if (refreshCosts)
        FEditor.RefreshCostAttributes();
    // The view is refreshed before the box opens, so the user reads the message over current
    // figures. This runs even if nothing changed.
    RefreshAfterEdit();
    // A check that finds nothing to change says so.
    if (!changed)
        AppMessageBox(refreshType == prPrice ? LC("Цены сырья рецепта совпадают с прайс-листом: ничего не изменилось.")
                      : refreshType == prQlt ? LC("Качество сырья рецепта совпадает с прайс-листом: ничего не изменилось.")
                                             : LC("Цены и качество сырья рецепта совпадают с прайс-листом: ничего не изменилось."),
                      CONFMSG_INFO);
}

// ------------------------------------------------------------ raw order

void TMixEditorCommands::CollectRawList(QStringList& names, std::vector<int>& ids) const
{
    // Appends to both lists without clearing them, so callers pass empty ones. Entry i of names
    // and entry i of ids belong to the same raw.
    TMemTableEh& table = FEditor.MixDM().Grids().mdsMultiBlendData;
    if (!table.Active())
        return;
    // The rows in the grid's order; the cursor stays where it was.
    for (int row = 0; row < table.Rows().DisplayRowCount(); ++row) {
        const TDataSet::TRecordScope scope(table, row);
        const int rawID = table.FieldByName(QStringLiteral("RAW_ID")).AsInteger();
        // Rows without a raw are skipped before either list grows, which keeps the two in step.
        if (rawID == 0)
            continue;
        names << table.FieldByName(QStringLiteral("RAW_NAME")).AsString();
        ids.push_back(rawID);
    }
}

void TMixEditorCommands::CustomSortRawsDlg()
{
    TRcpRawSortList list;
    CollectRawList(list.Names, list.IDs);
    TParamStore params;
    // The dialog gets the address of the local list and changes it in place, so list has to
    // outlive the dialog. Only the order of its IDs is used afterwards.
    params.SetObjectVar(QStringLiteral("RawList"), &list);
    if (ShowDialog<TfmRcpRawSortingDlg>(&params) != 1)
        return;
    CustomSortRcpRaws(FEditor.MixDM(), list.IDs);
    RefreshAfterEdit();
}

void TMixEditorCommands::AutoSortRaws()
{
    // An empty id list asks for the automatic order instead of a given one.
    CustomSortRcpRaws(FEditor.MixDM(), {});
    RefreshAfterEdit();
}

// ------------------------------------------------------------ column widths

int TMixEditorCommands::NumberColumnWidth(const QFont& font, double sample)
{
    // The cell's margins and line besides the text.
    return QFontMetrics(font).horizontalAdvance(FormatFloat(QStringLiteral("#,##0.00"), sample)) + 10;
}

// Works in layers, each over the one before: the recipe kind, the small screen, the room the font
// needs, then the user's kept widths. Fields that no layer sets keep the values they came in with,
// so the order of the steps decides the result.
void TMixEditorCommands::InitColWidths(TMixColumnWidths& widths, TMixType type, int screenWidth, const QString& regKey,
                                       const QString& className, const QFont* font)
{
    const bool premix = IsPremixMixType(type);
    const bool racion = IsRacionMixType(type);
    if (racion) {
        widths.WidthPct = 125;
        widths.WidthMinMax = 50;
    } else if (premix) {
        widths.WidthPct = 90;
    }
    // 1366 itself still counts as small and 1367 does not. A width of 0 means the screen is
    // unknown and skips the step.
    if (screenWidth > 0 && screenWidth <= 1366) {
        widths.WidthCheckCol = 25;
        widths.WidthPrice = 70;
        widths.WidthMeasure = premix ? 45 : 70;
        widths.WidthRawName = premix ? 130 : 160;
        // The value for ordinary recipes, which the branches below replace. On a small screen a
        // ration thus goes from 125 to 65 to 110, and a premix from 90 to 65 to 80.
        widths.WidthPct = 65;
        if (racion) {
            widths.WidthPct = 110;
            widths.WidthMinMax = 45;
        } else if (premix) {
            widths.WidthMinMax = 35;
            widths.WidthInFeed = 40;
            widths.WidthNorm = 50;
            widths.WidthPct = 80;
        } else {
            widths.WidthMinMax = 60;
        }
    }
    // A recipe's percent in the nutrient grid leaves room for the balance
    // flag (and a ration's dry matter) beside it under the main grid's
    // percent: the two together are as wide as the nutrient value needs.
    if (font) {
        const int value = NumberColumnWidth(*font, 8888.88);
        // Widens but does not narrow. If the number needs 70 and the check column is 25, an
        // ordinary recipe's 65 becomes 95, while a premix adds no check column and keeps its 80.
        widths.WidthPct =
            std::max(widths.WidthPct, value + (premix ? 0 : widths.WidthCheckCol) + (racion ? widths.WidthDryMatter : 0));
        // The unit's column of the nutrient grid stands under the price.
        const int price = NumberColumnWidth(*font, 888888.88);
        // Both columns grow by the same amount, so the difference between them is kept. With a
        // price width of 70 and 90 needed, a premix's measure column goes from 45 to 65.
        if (widths.WidthPrice < price) {
            widths.WidthMeasure += price - widths.WidthPrice;
            widths.WidthPrice = price;
        }
    }
    if (regKey.isEmpty())
        return;
    TSettingsStore reg(TRegRoot::CurrentUser, true);
    // A user who has kept no widths yet has no key, and the computed defaults stand.
    if (!reg.OpenKeyReadOnly(regKey))
        return;
    for (const TKeptWidth& kept : kKeptWidths) {
        const QString name = className + QLatin1Char('.') + QLatin1String(kept.Name);
        const int value = reg.ValueExists(name) ? reg.ReadInteger(name) : 0;
        // A kept 0 is no width.
        if (value == 0)
            continue;
        // Replaces the computed width outright, even when it is narrower than the font would need.
        widths.*kept.Width = value;
        // The measure column has no kept value of its own and takes the price's, as
        // ChangeColWidths also sets it.
        if (kept.Width == &TMixColumnWidths::WidthPrice)
            widths.WidthMeasure = value;
    }
}

void TMixEditorCommands::StoreColWidths(const TMixColumnWidths& widths, const QString& regKey, const QString& className)
{
    if (regKey.isEmpty())
        return;
    TSettingsStore reg(TRegRoot::CurrentUser);
    // If the key cannot be opened nothing is written and nothing is reported; the widths in memory
    // stay in force for this editor.
    if (!reg.OpenKey(regKey, true))
        return;
    for (const TKeptWidth& kept : kKeptWidths)
        reg.WriteInteger(className + QLatin1Char('.') + QLatin1String(kept.Name), widths.*kept.Width);
}

void TMixEditorCommands::ChangeColWidths()
{
    // A reference to the editor's live settings, so the assignments below take effect without
    // copying back.
    TMixColumnWidths& widths = FEditor.FSettings.Widths;
    TParamStore params;
    for (const TKeptWidth& kept : kKeptWidths)
        params.SetVar(QLatin1String(kept.Name), widths.*kept.Width);
    params.SetVar(QStringLiteral("IsPremix"), IsPremixMixType(FEditor.MixType()));
    params.SetVar(QStringLiteral("DisplayExternalID"), FEnv.DisplayExternalID);
    // The parameters carry the widths both ways. Until the dialog returns 1 only params has been
    // touched, so cancelling needs no undoing.
    if (ShowDialog<TfmMixEditorColWidthStngDlg>(&params) != 1)
        return;
    // toInt gives 0 for a value that is not a number. A stored 0 is ignored by InitColWidths, so
    // the default returns the next time the editor is opened.
    for (const TKeptWidth& kept : kKeptWidths)
        widths.*kept.Width = params.GetVar(QLatin1String(kept.Name)).toInt();
    widths.WidthMeasure = widths.WidthPrice;
    StoreColWidths(widths, FEnv.RegKeyColWidth, QString::fromLatin1(FEditor.metaObject()->className()));
    // The grids are set up again only after all the widths, including the measure column's, have
    // their new values.
    FEditor.SetupGrids();
    FEditor.RefreshGridColumns();
}

// ------------------------------------------------------------ nutrients, panel

void TMixEditorCommands::SetupRoundDigits(bool setupRaw)
{
    TMixedFeedRcpData* rcp = FEditor.ActiveRcp();
    if (!rcp)
        return;
    // Puts a value still being typed into the recipe before the rounding is set up.
    FEditor.PostGridEdits();
    if (FEditor.MixDM().Qlts().SetupRoundDigits(setupRaw, 0, rcp->RcpID()))
        RefreshAfterEdit();
}

void TMixEditorCommands::SignRcpQltListByGroup()
{
    TAbstMultiBlendDM& dm = FEditor.MixDM();
    // Remembered before the rebuild so that the cursor can return to the same nutrient afterwards.
    const int current = CurrentInt(&dm.Grids().mdsRcpQltData, QStringLiteral("QLT_ID"));
    int groupID = 0;
    // A confirmed choice without a group counts as a cancel.
    if (!TfmAltQltGroupsDict::SelectAltQltGroup(dm.Host().WindowContext(), groupID) || groupID == 0)
        return;
    dm.Qlts().SyncRcpQltListWithQltGroup(groupID);
    dm.Grids().BuildData(false);
    LocateQlt(current);
    RefreshAfterEdit();
}

void TMixEditorCommands::ReloadQltConstraints()
{
    // The read-only state is tested here as well as in the action, because the method is public
    // and can be called without the menu.
    if (!FEditor.ActiveRcp() || FReadOnly)
        return;
    FEditor.PostGridEdits();
    using TReload = TMultiBlendQltLists::TNormsReload;
    const TReload outcome = FEditor.MixDM().Qlts().ReloadRcpQltConstraints();
    RefreshAfterEdit();
    // Only the outcomes that leave the norms as they were are told in a box; a real change shows
    // in the refreshed grid.
    if (outcome == TReload::NoNorms)
        AppMessageBox(LC("У продукта рецепта нет нормативов: нормативы рецепта оставлены как есть."), CONFMSG_INFO);
    else if (outcome == TReload::Unchanged)
        AppMessageBox(LC("Нормативы рецепта уже совпадают с нормативами продукта: ничего не изменилось."), CONFMSG_INFO);
}

void TMixEditorCommands::HideAttributePanel(bool hide)
{
    // The panel and the raw's nutrient values beside the grids.
    QWidget* side = FEditor.pnlMixAttributes->parentWidget();
    if (!side)
        return;
    side->setVisible(!hide);
    // A side area that was squeezed narrow would come back hardly visible. One 40 wide is brought
    // to 150, while one 300 wide keeps its size.
    if (!hide && side->width() < 150)
        side->resize(150, side->height());
}

void TMixEditorCommands::SaveAsHotRawListDlg()
{
    TAbstMultiBlendDM& dm = FEditor.MixDM();
    if (!FEditor.ActiveRcp())
        return;
    // The recipe's client and price list are the dialog's starting values. The same three
    // variables are passed on to the save once the dialog returns 1.
    int clientID = dm.ClientID();
    int listID = dm.GetHotRawListID();
    QString name = dm.GetHotRawListName();
    if (TfmRcpToPriceDlg::ShowModalDlg(dm.Host().WindowContext(), clientID, listID, name) != 1)
        return;
    dm.PriceLists().SaveAsHotRawList(clientID, listID, name);
}
