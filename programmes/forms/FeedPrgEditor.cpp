// The feed-programme editor: the recipe list, the programme's commands and
// attributes over the recipe editor.
#include "programmes/forms/FeedPrgEditor.h"

#include "core/Logger.h"
#include "core/database/DataSetHelpers.h"
#include "core/ParamStore.h"
#include "core/forms/FormSupport.h"
#include "core/forms/WidgetKit.h"
#include "core/forms/GridUtils.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "platform/base/ScreenCursor.h"
#include "platform/base/Values.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"
#include "platform/ui/AppImages.h"
#include "programmes/MultiBlendDataModule.h"
#include "recipes/data/RcpNumbering.h"
#include "recipes/editing/MultiBlendCosts.h"
#include "recipes/editing/MultiBlendEdits.h"
#include "recipes/editing/MultiBlendGrids.h"
#include "recipes/editing/MultiBlendRaws.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/editing/forms/MixEditorCommands.h"
#include "recipes/editing/forms/MixEditorTypes.h"
#include "recipes/editing/forms/OptimizationBreak.h"
#include "recipes/editors/forms/RecipeAttrControls.h"
#include "recipes/editors/forms/RecipeEconomics.h"
#include "recipes/model/RcpTypes.h"
#include "recipes/optimisation/OptimizeRecipe.h"

#include <QAction>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <optional>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QSplitter>
#include <QToolBar>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>
#include <utility>

namespace {

// Adding the action to the owner keeps its shortcut working while the window is active, even if
// the action stands in no menu or toolbar. The object name is what findChild goes by; an empty key
// leaves the action without a shortcut.
QAction* NewAction(QWidget* owner, const char* name, const QString& caption, const QKeySequence& key = {})
{
    auto* action = new QAction(caption, owner);
    action->setObjectName(QLatin1String(name));
    action->setToolTip(caption);
    if (!key.isEmpty())
        action->setShortcut(key);
    owner->addAction(action);
    return action;
}

} // namespace

// The base constructor must have built the splitter, menus and actions by now, since both Create
// calls look them up or change them. The recipe list gets its columns later, in the first
// showEvent, where a saved compare mode is also applied by checking acShowOnlyColPct.
// TranslateForm comes last so that it meets every widget made here.
TfmFeedPrgEditor::TfmFeedPrgEditor(TMixEditorArgs args, TMixEditorCommandsEnv commands, bool readOnly,
                                   TFeedPrgEditorHooks hooks, TMixType kind)
    : TfmRecipeEditor(std::move(args), std::move(commands), readOnly, false, kind), FHooks(std::move(hooks))
{
    setObjectName(QStringLiteral("fmFeedPrgEditor"));
    CreateRcpListGrid();
    CreateFeedPrgActions();
    // The recipes side by side, each with its shares only; the programme
    // keeps the mode it was saved in.
    acShowOnlyColPct->setVisible(true);
    acShowOnlyColPct->setEnabled(true);
    connect(acShowOnlyColPct, &QAction::toggled, this, [this](bool on) { FeedPrgDM().SetCompareModeEnabled(on); });
    TranslateForm(this);
}

TfmFeedPrgEditor::~TfmFeedPrgEditor() = default;

// The cast is unchecked: this editor must be constructed over a TMultiBlendDM, or every call
// through this reference is undefined behaviour.
TMultiBlendDM& TfmFeedPrgEditor::FeedPrgDM() const { return static_cast<TMultiBlendDM&>(MixDM()); }

QString TfmFeedPrgEditor::GetFeedPrgKindName() const { return LC("Программа кормления"); }

QString TfmFeedPrgEditor::GetDocKindName() const { return LC("Кормовая программа"); }

QString TfmFeedPrgEditor::GetAttributesTitle() const { return LC("Свойства кормовой программы"); }

// Gives, for number 12, ID 345 and the name "Старт", the title "Программа кормления №12 (ID 345):
// Старт". With an empty name the colon is left out too. It has to run again whenever the name or
// the number changes, as after a rename or a save as new.
void TfmFeedPrgEditor::UpdateCaption()
{
    const TMultiBlendDM& dm = FeedPrgDM();
    QString caption = GetFeedPrgKindName() + QLatin1Char(' ')
                      + Fmt(LC("№%d (ID %d)"), dm.MultiblendNumber(), dm.Header().FeedPrgID);
    if (!dm.GetMixName().isEmpty())
        caption += QStringLiteral(": ") + dm.GetMixName();
    setWindowTitle(caption);
}

QString TfmFeedPrgEditor::SaveQuestion() const { return LC("Сохранить изменения в кормовой программе?"); }

// The action is disabled as well as hidden, so its shortcut cannot run a command the user does not
// see. A null action is accepted and ignored.
void TfmFeedPrgEditor::HideAction(QAction* action)
{
    if (!action)
        return;
    action->setEnabled(false);
    action->setVisible(false);
}

// ------------------------------------------------------------ the recipe list

void TfmFeedPrgEditor::CreateRcpListGrid()
{
    // Found by object name, so renaming the splitter leaves this null. The list is then created
    // but not placed in the splitter, and the code that sizes the panes does nothing.
    auto* grids = findChild<QSplitter*>(QStringLiteral("pnlMainGrids"));
    pnlContainerRcp = new QWidget(this);
    pnlContainerRcp->setObjectName(QStringLiteral("pnlContainerRcp"));
    auto* layout = new QVBoxLayout(pnlContainerRcp);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = NewNamed<QLabel>(pnlContainerRcp, "pnlTitleRcp");
    title->setText(LC("Рецепты"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    dgrRcpQnt = NewNamed<TDBGridEh>(pnlContainerRcp, "dgrRcpQnt");
    layout->addWidget(dgrRcpQnt);
    QFont font = dgrRcpQnt->font();
    // Only a larger font is cut to 8 points. A smaller one stays, and so does a font set in
    // pixels, for which pointSizeF gives -1.
    if (font.pointSizeF() > 8)
        font.setPointSizeF(8);
    dgrRcpQnt->setFont(font);
    dgrRcpQnt->Model()->OnEditError = ShowFailure;
    if (grids) {
        grids->insertWidget(0, pnlContainerRcp);
        // After the insertion at index 0 the panes that were 0 and 1 are 1 and 2, so these factors
        // share extra height as 1 : 4 : 2.
        grids->setStretchFactor(0, 1);
        grids->setStretchFactor(1, 4);
        grids->setStretchFactor(2, 2);
    }
    // The recipe of the list's current row is the active recipe.
    MixDM().Grids().mdsRcpQntGridData.AfterScroll = [this](TDataSet*) { RcpListRowChanged(); };
    // Draws the picture for the state column; SetupRcpQntColumns empties that column's text, so
    // the number does not show with it.
    dgrRcpQnt->Events().OnDrawColumnCell = [this](TDBGridEh*, const QRect& rect, int, TColumnEh* column, TGridDrawState) {
        DrawRcpCalcState(rect, column);
    };
    dgrRcpQnt->Events().OnDataHintShow = [this](TDBGridEh*, const QPoint&, TGridCoordEh, const QPoint&, TColumnEh* column,
                                       THintParamsEh& params, bool& processed) {
        if (column->FieldName() != QLatin1String("RCP_CALC_STATE"))
            return;
        // Set for the state column alone. For other columns the handler returns with the flag and
        // the hint as it received them.
        processed = true;
        const TDataSet& row = MixDM().Grids().mdsRcpQntGridData;
        const auto shown = static_cast<TCalcState>(row.FieldByName(QStringLiteral("RCP_CALC_STATE")).AsInteger());
        params.HintStr = RcpCalcStateHint(row.FieldByName(QStringLiteral("RCP_ID")).AsInteger(), shown);
    };
    // The state of a recipe may take long to read: its hints stay.
    dgrRcpQnt->SetHintHidePause(kRcpListHintHidePause);
}

// Gives an index into the application's images. A state without a case of its own gives -1, and
// DrawRcpCalcState paints nothing when the image it gets is null, so a new state stays blank in
// the list until it is added here.
int TfmFeedPrgEditor::RcpCalcStateImage(TCalcState state)
{
    switch (state) {
    case rcsRcpNotCalc:
        return 163;
    case rcsRcpOptimal:
        return 165;
    case rcsRcpOptimalDelta:
        return 164;
    default:
        return -1;
    }
}

// Looks the recipe up by ID at the moment the hint is shown, so a recipe that is no longer in the
// programme gives an empty hint. For a recipe that is not composed by hand the text is the
// optimiser's status lines, one to a line.
QString TfmFeedPrgEditor::RcpCalcStateHint(int rcpID, TCalcState shown) const
{
    const TMixedFeedRcpData* rcp = MixDM().GetRcpByID(rcpID);
    if (!rcp)
        return {};
    // A recipe composed by hand has no optimiser's messages: the state its row shows says it.
    if (rcp->Calc().CalcMode() == rcmManually)
        return GetCalcStateCaption(shown);
    return rcp->Calc().StatusMsg().join(QLatin1Char('\n'));
}

void TfmFeedPrgEditor::DrawRcpCalcState(const QRect& rect, const TColumnEh* column) const
{
    // The handler is called for the cells of all columns, so the field name picks out the state.
    // The record count is checked as well, because without a row there is no state to read.
    const TField* field = column ? column->Field() : nullptr;
    if (!field || field->FieldName() != QLatin1String("RCP_CALC_STATE") || field->DataSet()->RecordCount() == 0)
        return;
    const QIcon picture = TAppImages::Image(RcpCalcStateImage(static_cast<TCalcState>(field->AsInteger())));
    if (picture.isNull())
        return;
    // Centred across the cell, at its top.
    constexpr int size = 16;
    QPainter* p = dgrRcpQnt->Canvas()->Painter();
    // The clip is narrowed to this cell, within whatever clip the grid had set, and restore undoes
    // it; otherwise the cells painted next would be cut to this rectangle.
    p->save();
    p->setClipRect(rect, Qt::IntersectClip);
    // In a cell 48 pixels wide the picture starts at left + (48 - 16) / 2, that is 16 pixels in,
    // and one pixel below the top edge.
    picture.paint(p, QRect(rect.left() + (rect.width() - size) / 2, rect.top() + 1, size, size));
    p->restore();
}

void TfmFeedPrgEditor::FitRcpListToRecipes()
{
    // RefreshFeedPrgActions calls this after each change, but the panes are resized only when the
    // number of recipes differs from the last fitted one. A height the user has dragged therefore
    // stays until a recipe is added or deleted.
    auto* grids = findChild<QSplitter*>(QStringLiteral("pnlMainGrids"));
    const int count = MixDM().RcpCount();
    if (!grids || !isVisible() || dgrRcpQnt->Columns().Count() == 0 || count == FFittedRcpCount)
        return;
    FFittedRcpCount = count;
    // Every recipe's row (up to a number that leaves the main grid its
    // room), under the titles and over the footer and a scroll bar.
    const int rows = std::clamp(count, 1, kMaxListedRcps);
    // A visible scroll bar has already taken its height from the viewport and so is counted in the
    // difference below. A hidden one is given room in advance.
    const int scrollBar = dgrRcpQnt->horizontalScrollBar()->isVisible()
                              ? 0
                              : dgrRcpQnt->horizontalScrollBar()->sizeHint().height();
    // Everything in the container that is not rows: the title label with its spacing, then the
    // grid's column titles, footer and frame. It is measured from the present layout, so the grid
    // must already have its columns.
    const int around = (pnlContainerRcp->height() - dgrRcpQnt->height())
                       + (dgrRcpQnt->height() - dgrRcpQnt->viewport()->height()) + scrollBar;
    QList<int> sizes = grids->sizes();
    if (sizes.size() < 2)
        return;
    const int total = std::accumulate(sizes.begin(), sizes.end(), 0);
    // With 90 pixels around, 3 rows of 20 and 700 in total this is min(90 + 60 + 2, 350) = 152.
    // The list is never given more than half of the splitter.
    const int wanted = std::min(around + rows * dgrRcpQnt->verticalHeader()->defaultSectionSize() + 2, total / 2);
    // The main grid pays for the change, so the total and the third pane stay as they are: sizes
    // 100, 400, 200 with 152 wanted become 152, 348, 200. This must come before sizes[0] is
    // overwritten, as it needs the old height.
    sizes[1] -= wanted - sizes[0];
    sizes[0] = wanted;
    grids->setSizes(sizes);
}

void TfmFeedPrgEditor::SetupRcpQntColumns()
{
    // Run from showEvent while the grid has no columns. The order of the add calls below is the
    // order on screen.
    TDBGridEh& grid = *dgrRcpQnt;
    grid.Columns().Clear();
    grid.SetDataSource(&MixDM().Grids().dsRcpQntGridData);
    grid.Footer().SetFooterRowCount(1);
    // The footer counts the recipes and sums their quantities.
    grid.Footer().SetSumListActive(true);
    // These are the state and the name, the first two columns added below; putting another column
    // before them would change what stays in place while scrolling.
    grid.SetFrozenCols(2);
    // Returns the new column so that its settings can be chained. An empty caption or hint means
    // that the column's own is not touched.
    const auto add = [&grid](const char* field, const QString& caption, const QString& hint = {}) {
        TColumnEh* column = grid.Columns().Add(QLatin1String(field));
        if (!caption.isEmpty())
            column->Title().SetCaption(caption);
        if (!hint.isEmpty())
            column->Title().SetHint(hint);
        return column;
    };
    TColumnEh* state = add("RCP_CALC_STATE", LC("Сост."), LC("Состояние рецепта "));
    state->SetReadOnly(true);
    // The state is a picture; its hint says it in words.
    state->OnGetCellParams = [](TColumnEh*, bool, TColCellParamsEh& params) { params.Text.clear(); };
    state->SetWidth(48);
    state->Footer().SetValueType(fvtStaticText);
    state->Footer().SetValue(LC("Всего:"));
    add("RCP_NAME", LC("Наимен."), LC("Наименование рецепта"))->Footer().SetValueType(fvtCount);
    add("RCP_NUM", {}, LC("Номер рецепта"));
    add("RCP_SUPP_NUMBER", LC("Доп. №"));
    add("RCP_QNT", LC("К-во, т"), LC("Количество комбикорма, тонн"))->Footer().SetValueType(fvtSum);
    add("RCP_COST", {})->SetReadOnly(true);
    add("RCP_COST_W_LOST", {})->SetReadOnly(true);
    add("RCP_MIN_PRICE", LC("Мин. цена"));
    add("RCP_MAX_PRICE", LC("Макс. цена"));
    TColumnEh* manual = add("RCP_CALC_MODE", LC("Ручн."), LC("Ручное формирование рецепта"));
    manual->SetCheckboxes(true);
    TColumnEh* economics = add("RCP_IS_ECONOMICS", LC("Экон."), LC("Расчет экономики"));
    economics->SetCheckboxes(true);
    // The product and the animal kind of a row's recipe are picked by
    // their buttons (or Ctrl+Enter), as on the attribute panel.
    const auto picked = [this](TColumnEh* column, bool beast) {
        // Read-only keeps the user from typing a name that belongs to no product or animal kind;
        // the value comes from the picker alone, through PickForRcpListRow.
        column->SetReadOnly(true);
        column->SetButtonStyle(cbsEllipsis);
        column->OnEditButtonClick = [this, beast](TDBGridEh*, TColumnEh*, bool& handled) {
            handled = true;
            PickForRcpListRow(beast);
        };
    };
    picked(add("RCP_PROD_NAME", {}), false);
    add("RCP_PRODTYPE_NAME", {})->SetReadOnly(true);
    picked(add("RCP_BEAST_NAME", {}), true);
    add("RCP_COMMENT", {})->Footer().SetValueType(fvtStaticText);
    if (IsReadOnly())
        grid.SetReadOnly(true);
}

void TfmFeedPrgEditor::PickForRcpListRow(bool beast)
{
    // The read-only state is checked here too, because the button handlers call this method
    // directly.
    if (IsReadOnly())
        return;
    // The row's recipe is the active one the picker opens on.
    RcpListRowChanged();
    TDataSet& table = MixDM().Grids().mdsRcpQntGridData;
    // RcpListRowChanged may return without switching, for instance while the programme is loading.
    // The IDs are therefore compared before going on; otherwise the picker would open on one
    // recipe and the result would be written to the row of another.
    TMixedFeedRcpData* rcp = ActiveRcp();
    if (!rcp || !table.Active() || table.FieldByName(QStringLiteral("RCP_ID")).AsInteger() != rcp->RcpID())
        return;
    const int chosen = beast ? AttrControls().PickBeastGroup() : AttrControls().PickProduct();
    if (chosen == 0)
        return;
    RunChange([&] {
        // A kind outside the recipe's product is refused before the row changes.
        if (beast)
            MixDM().Edits().CheckBeastOfRcp(*rcp, chosen);
        // The choice is written to the list's table, at the row checked above, and not to the
        // recipe directly. An exception from the check before it ends the change, so the field is
        // not touched, and RunChange shows the reason.
        SetFieldValueIfChanged(&table, beast ? QStringLiteral("RCP_BEAST_ID") : QStringLiteral("RCP_PROD_ID"), chosen);
    });
    RefreshCostAttributes();
}

void TfmFeedPrgEditor::RcpListRowChanged()
{
    // Called from the table's AfterScroll, which also fires when code moves the row. During
    // loading, during a rebuild of the grid data or inside a switch already running, a row change
    // is not the user's choice and must not change the active recipe.
    if (FSyncingRcpList || MixDM().IsLoading() || MixDM().Grids().IsBuildDataDisabled())
        return;
    TDataSet& table = MixDM().Grids().mdsRcpQntGridData;
    if (!table.Active() || table.RecordCount() == 0)
        return;
    TMixedFeedRcpData* rcp = MixDM().GetRcpByID(table.FieldByName(QStringLiteral("RCP_ID")).AsInteger());
    if (!rcp || rcp == ActiveRcp())
        return;
    // Held until the method returns, because activating the recipe and selecting its column can
    // scroll the list again and so lead back here.
    QScopedValueRollback guard(FSyncingRcpList, true);
    SetActiveRcp(rcp);
    SelectRcpColumn(rcp->RcpID());
    RefreshFeedPrgActions();
}

void TfmFeedPrgEditor::DoGridsColumnsChange()
{
    TfmRecipeEditor::DoGridsColumnsChange();
    dgrRcpQnt->viewport()->update();
}

// ------------------------------------------------------------ commands

void TfmFeedPrgEditor::CreateFeedPrgActions()
{
    // The base's own actions are reused and only reworded, so their shortcuts and their places in
    // its menus remain.
    acRcpOptimization->setText(LC("Оптимизация активного рецепта"));
    acRcpOptimization->setToolTip(acRcpOptimization->text());
    acSave->setText(LC("Сохранить кормовую программу"));
    acSaveAs->setText(LC("Сохранить как новую кормовую программу"));
    acSaveAs->setVisible(MixDM().Store() != nullptr);
    acRcpOptWithoutVolumeRaws = NewAction(
        this, "acRcpOptWithoutVolumeRaws", LC("Оптимизация активного рецепта без учёта требований к объему сырья"),
        QKeySequence(Qt::Key_F6));
    acFeedPrgOptimization = NewAction(this, "acFeedPrgOptimization", LC("Оптимизация кормовой программы"),
                                      QKeySequence(Qt::SHIFT | Qt::Key_F5));
    acFeedPrgOptWithoutVolumeRaws =
        NewAction(this, "acFeedPrgOptWithoutVolumeRaws",
                  LC("Оптимизация кормовой программы без учёта требований к объему сырья"),
                  QKeySequence(Qt::SHIFT | Qt::Key_F6));
    acAddRcp = NewAction(this, "acAddRcp", LC("Добавить рецепты"));
    acAddRcp->setToolTip(LC("Добавить рецепт"));
    acDelRcp = NewAction(this, "acDelRcp", LC("Удалить активный рецепт"));
    acCopyRecipe = NewAction(this, "acCopyRecipe", LC("Скопировать рецепт"));
    // The menu lists the copy among the list's commands; a button or hint says what it does.
    acCopyRecipe->setIconText(acCopyRecipe->text());
    // The icon text and tooltip take the long wording from text(), so both must be set before
    // setText replaces it with the short menu wording.
    acCopyRecipe->setToolTip(acCopyRecipe->text());
    acCopyRecipe->setText(LC("Копировать рецепт"));
    acMoveLeftRcp = NewAction(this, "acMoveLeftRcp", LC("Переместить рецепт влево"));
    acMoveRightRcp = NewAction(this, "acMoveRightRcp", LC("Переместить рецепт вправо"));
    acPrintFeedPrg = NewAction(this, "acPrintFeedPrg", LC("Печать кормовой программы"));
    acPrintCommercialFeedPrg =
        NewAction(this, "acPrintCommercialFeedPrg", LC("Коммерческое предложение кормовой программы"));
    acRawParametricAnalysisFromFeedPrg = NewAction(this, "acRawParametricAnalysisFromFeedPrg",
                                                   LC("Параметрический анализ сырья кормовой программы"));
    acPrintFPConcCommPropos = NewAction(this, "acPrintFPConcCommPropos", LC("Коммерческое предложение концентрата"));
    acIsPrgRawDisabled =
        NewAction(this, "acIsPrgRawDisabled", LC("Исключить ингредиент из оптимизации корм. программы"));
    acIsPrgRawDisabled->setCheckable(true);

    connect(acRcpOptWithoutVolumeRaws, &QAction::triggered, this, [this] { OptimizeActiveRcp(false); });
    // The active recipe's command of the base runs through PerformOptimization below.
    disconnect(acRcpOptimization, &QAction::triggered, nullptr, nullptr);
    // The disconnect above drops every receiver of the signal, so this connect has to follow it.
    // In the other order the command would lose this handler as well.
    connect(acRcpOptimization, &QAction::triggered, this, [this] { OptimizeActiveRcp(true); });
    // Programme limits are asked for at the moment of the command, not when the window is built.
    // The action without volume requirements passes false and so always optimises recipe by
    // recipe.
    connect(acFeedPrgOptimization, &QAction::triggered, this, [this] { OptimizeFeedPrg(UsesProgrammeLimits()); });
    connect(acFeedPrgOptWithoutVolumeRaws, &QAction::triggered, this, [this] { OptimizeFeedPrg(false); });
    connect(acAddRcp, &QAction::triggered, this, [this] { AddRcp(); });
    connect(acDelRcp, &QAction::triggered, this, [this] { DelRcp(); });
    connect(acCopyRecipe, &QAction::triggered, this, [this] { CopyRecipe(); });
    connect(acMoveLeftRcp, &QAction::triggered, this, [this] { MoveRcp(true); });
    connect(acMoveRightRcp, &QAction::triggered, this, [this] { MoveRcp(false); });
    connect(acPrintFeedPrg, &QAction::triggered, this, [this] {
        // The full print carries the economic worksheet the window shows.
        if (FHooks.PrintFeedPrg)
            FHooks.PrintFeedPrg(FeedPrgDM(), 0, Economics().IsEconomics() ? &Economics().Sheet() : nullptr, this);
    });
    // The second argument tells the hook which print is wanted: 0 the full one, 1 the
    // concentrate's offer, 2 the commercial offer. Only the full print is handed the economic
    // worksheet; the others pass null.
    connect(acPrintCommercialFeedPrg, &QAction::triggered, this, [this] {
        if (FHooks.PrintFeedPrg)
            FHooks.PrintFeedPrg(FeedPrgDM(), 2, nullptr, this);
    });
    connect(acPrintFPConcCommPropos, &QAction::triggered, this, [this] {
        // The offer of the concentrate the programme's recipes are made on.
        if (FHooks.PrintFeedPrg && CheckAllOVPErrors())
            FHooks.PrintFeedPrg(FeedPrgDM(), 1, nullptr, this);
    });
    connect(acIsPrgRawDisabled, &QAction::triggered, this, [this] { SwitchPrgRawDisabled(); });
    // The state is read each time the menu opens, since it depends on the grid's current line.
    // This also corrects the mark that a click flips by itself: if the change failed, the next
    // opening shows what the data holds.
    if (QMenu* raws = Commands().pmDefault) {
        raws->addAction(acIsPrgRawDisabled);
        connect(raws, &QMenu::aboutToShow, this, [this] {
            const TRcpRaw* line = MixDM().Grids().GetCurrentRaw();
            acIsPrgRawDisabled->setEnabled(line && !IsReadOnly());
            acIsPrgRawDisabled->setChecked(line && MixDM().Raws().IsRawDisabled(0, line->RawID()));
        });
    }
    connect(acRawParametricAnalysisFromFeedPrg, &QAction::triggered, this, [this] {
        if (FHooks.SweepRawPrice)
            FHooks.SweepRawPrice(FeedPrgDM(), this);
    });

    mnuFeedPrg = new QMenu(LC("Кормовая программа"), mmMain);
    mnuFeedPrg->setObjectName(QStringLiteral("mnuFeedPrg"));
    // Puts the menu before the one now second. If the bar has fewer than two entries, value(1) is
    // null and insertMenu appends.
    mmMain->insertMenu(mmMain->actions().value(1), mnuFeedPrg);
    for (QAction* action : {acFeedPrgOptimization, acFeedPrgOptWithoutVolumeRaws, acRcpOptWithoutVolumeRaws})
        mnuFeedPrg->addAction(action);
    mnuFeedPrg->addSeparator();
    for (QAction* action : {acAddRcp, acDelRcp, acCopyRecipe, acMoveLeftRcp, acMoveRightRcp})
        mnuFeedPrg->addAction(action);
    mnuFeedPrg->addSeparator();
    for (QAction* action : {acRawParametricAnalysisFromFeedPrg, acPrintFeedPrg, acPrintCommercialFeedPrg,
                            acPrintFPConcCommPropos})
        mnuFeedPrg->addAction(action);
    tbMain->addSeparator();
    for (QAction* action : {acFeedPrgOptWithoutVolumeRaws, acAddRcp, acDelRcp, acMoveLeftRcp, acMoveRightRcp})
        tbMain->addAction(action);

    // A recipe of a programme is saved with the programme only.
    if (QAction* saveRcp = findChild<QAction*>(QStringLiteral("acSaveRcp")))
        HideAction(saveRcp);
    // The raw sweep of the mix editor looks at the active recipe of the programme.
    if (QAction* sweep = findChild<QAction*>(QStringLiteral("acAnalizeParamRaw")))
        sweep->setText(LC("Параметрический анализ сырья активного рецепта"));
    // What waits for its own part of the program stays hidden until handed in.
    if (!FHooks.OptimizeJointly) {
        // Without the joint optimiser both of these commands go, and the two that ignore volume
        // requirements remain; those need only the data module's own optimisation.
        HideAction(acFeedPrgOptimization);
        HideAction(acRcpOptimization);
    }
    if (!FHooks.PrintFeedPrg) {
        HideAction(acPrintFeedPrg);
        HideAction(acPrintCommercialFeedPrg);
        HideAction(acPrintFPConcCommPropos);
    }
    if (!FHooks.SweepRawPrice)
        HideAction(acRawParametricAnalysisFromFeedPrg);
    if (IsReadOnly())
        for (QAction* action : {acFeedPrgOptimization, acFeedPrgOptWithoutVolumeRaws, acRcpOptWithoutVolumeRaws,
                                acAddRcp, acDelRcp, acCopyRecipe, acMoveLeftRcp, acMoveRightRcp})
            HideAction(action);

    // The average cost stands after the cost of the batch.
    if (auto* form = pnlMixAttributes->findChild<QFormLayout*>()) {
        // Created only when the attribute panel has a form layout, so edtAttrAvgCost can stay null
        // and RefreshCostAttributes checks it.
        edtAttrAvgCost = NewReadOnlyEdit(pnlMixAttributes, "edtAttrAvgCost");
        auto* label = new QLabel(Fmt(LC("Средневзвешеная цена рецепта, %s/т:"), Settings().CurrencyShortName),
                                 pnlMixAttributes);
        label->setObjectName(QStringLiteral("lbAttrAvgCost"));
        int row = -1;
        QFormLayout::ItemRole role;
        // The row is set to -1 if the field is not in this layout, and the label and edit are then
        // appended at the end. Otherwise they go just below: a field in row 4 puts them in row 5.
        form->getWidgetPosition(edtAttrDeltaCost, &row, &role);
        form->insertRow(row < 0 ? -1 : row + 1, label, edtAttrAvgCost);
        // A programme's recipes keep their own numbers, quantities and prices (the recipe list).
        for (QWidget* edit : std::initializer_list<QWidget*>{edtAttrNumber, edtAttrMinPrice, edtAttrMaxPrice,
                                                             edtAttrCostWLost, edtExternalID})
            if (edit)
                form->setRowVisible(edit, false);
        if (AttrControls().edtAttrVersion)
            form->setRowVisible(AttrControls().edtAttrVersion, false);
        if (AttrControls().edtAttrSuppNumber)
            form->setRowVisible(AttrControls().edtAttrSuppNumber, false);
    }
    // The name of a programme is the user's to type.
    edtAttrName->setReadOnly(IsReadOnly());
    connect(edtAttrName, &QLineEdit::editingFinished, this, [this] {
        // editingFinished comes on Enter and again when the focus leaves. Only text the user has
        // typed counts as modified, since setText clears the flag, so passing through the field
        // makes no change.
        if (!edtAttrName->isModified() || IsReadOnly())
            return;
        // Cleared before the change runs, so that a second editingFinished raised meanwhile, for
        // example by a message taking the focus, does not repeat it.
        edtAttrName->setModified(false);
        RunChange([&] { FeedPrgDM().SetMixName(edtAttrName->text().trimmed()); });
        UpdateCaption();
    });
    // Shows the quantity the costs module gives for the whole programme; the quantities are
    // entered per recipe in the list.
    edtAttrProdQnt->setReadOnly(true);
}

void TfmFeedPrgEditor::RefreshFeedPrgActions()
{
    FitRcpListToRecipes();
    // Deleting must leave one recipe and moving needs a second one to pass, so these three require
    // at least two recipes. Optimising needs only one.
    const bool several = MixDM().RcpCount() > 1 && !IsReadOnly();
    for (QAction* action : {acDelRcp, acMoveLeftRcp, acMoveRightRcp})
        action->setEnabled(several);
    acCopyRecipe->setEnabled(ActiveRcp() && !IsReadOnly());
    const bool any = MixDM().RcpCount() > 0 && !IsReadOnly();
    for (QAction* action : {acFeedPrgOptimization, acFeedPrgOptWithoutVolumeRaws, acRcpOptWithoutVolumeRaws})
        action->setEnabled(any);
    acSaveAs->setEnabled(!MixDM().IsNew());
    // The concentrate's offer needs the concentrate.
    const QAction* conc = findChild<QAction*>(QStringLiteral("acConc"));
    acPrintFPConcCommPropos->setEnabled(FHooks.PrintFeedPrg && conc && conc->isChecked());
}

void TfmFeedPrgEditor::SwitchPrgRawDisabled()
{
    const TRcpRaw* line = MixDM().Grids().GetCurrentRaw();
    if (!line || IsReadOnly())
        return;
    // The ID is copied first, so that the change does not rely on the line pointer outliving what
    // it alters. The menu's check mark asks IsRawDisabled with the same 0 as first argument; the
    // two must agree, or the mark would show a different setting from the one switched here.
    const int rawID = line->RawID();
    RunChange([&] {
        if (MixDM().Raws().IsRawDisabled(0, rawID))
            MixDM().Raws().EnableRaw(0, rawID);
        else
            MixDM().Raws().DisableRaw(0, rawID);
    });
    dgrDDB->viewport()->update();
}

bool TfmFeedPrgEditor::RunChange(const std::function<void()>& change)
{
    // An exception from the change is shown by ShowFailure and turned into false, so callers need
    // no try of their own. The actions are refreshed on failure too, because the change may have
    // got part of the way.
    const bool ok = RunReported(change, ShowFailure);
    RefreshUndoActions();
    RefreshFeedPrgActions();
    return ok;
}

void TfmFeedPrgEditor::AddRcp()
{
    const int docType = TMultiBlendDM::RcpDocTypeOf(FeedPrgDM().FeedPrgType());
    int prodID = 0;
    // The hook, when given, replaces the product dictionary. Both ways end in 0 for no choice, and
    // then no recipe is added.
    if (FHooks.SelectProduct) {
        prodID = FHooks.SelectProduct(docType);
    } else {
        const TAbstDctBrowserParams chosen = ProdDictPickerOf(MixDM().Host().WindowContext(), docType)(0);
        prodID = chosen.Canceled ? 0 : chosen.SelKey;
    }
    if (prodID != 0)
        AddRcpForProd(prodID);
    Economics().RefreshEconomics(false);
}

int TfmFeedPrgEditor::AddRcpForProd(int prodID)
{
    const auto hourGlass = HourGlassScope();
    // A cell still being edited is posted first, while the row and column it belongs to exist;
    // SetupGrids later rebuilds the columns.
    PostGridEdits();
    TMixedFeedRcpData* added = nullptr;
    // The result comes back through the captured pointer, which is still null if the change threw.
    // Both the return value and the pointer are therefore checked before the grids are rebuilt.
    if (!RunChange([&] { added = FeedPrgDM().AddRcpForProd(prodID); }) || !added)
        return 0;
    SetupGrids();
    // Possible only after SetupGrids, which makes the new recipe's columns.
    SelectRcpColumn(added->RcpID());
    RefreshCostAttributes();
    return added->RcpID();
}

void TfmFeedPrgEditor::DelRcp()
{
    if (!ActiveRcp() || MixDM().RcpCount() <= 1)
        return;
    if (AppMessageBox(LC("Удалить активный рецепт?"), CONFMSG_QUESTION, TMsgButtons::YesNo) == TMsgAnswer::Yes)
        RemoveRcp();
}

int TfmFeedPrgEditor::GetNeighbourRcpID() const
{
    const TAbstMultiBlendDM& dm = MixDM();
    if (dm.RcpCount() <= 1 || !ActiveRcp())
        return 0;
    // The left neighbour is taken, and for the first recipe the one to its right. With three
    // recipes, active index 2 gives 1, and active index 0 also gives 1. Index 1 exists because at
    // least two recipes were required above.
    int index = -1;
    dm.GetRcpByID(ActiveRcp()->RcpID(), &index);
    return dm.GetRcp(index <= 0 ? 1 : index - 1)->RcpID();
}

void TfmFeedPrgEditor::RemoveRcp()
{
    // Found before the deletion, since it is worked out from the position of the recipe that is
    // about to go. Zero means there is no other recipe, and the last one is not deleted.
    const int neighbour = GetNeighbourRcpID();
    if (neighbour == 0)
        return;
    PostGridEdits();
    TMixedFeedRcpData* removed = ActiveRcp();
    if (!RunChange([&] { FeedPrgDM().DeleteRcp(removed); }))
        return;
    // A remaining recipe is made active before the grids are rebuilt, so nothing is set up around
    // the deleted one. The pointer in removed must not be used after DeleteRcp.
    if (TMixedFeedRcpData* next = MixDM().GetRcpByID(neighbour))
        SetActiveRcp(next);
    SetupGrids();
    FocusRcpPercentColumn(neighbour);
    RefreshCostAttributes();
    Economics().RefreshEconomics(false);
}

void TfmFeedPrgEditor::FocusRcpPercentColumn(int rcpID) { SelectRcpColumn(rcpID); }

void TfmFeedPrgEditor::CopyRecipe()
{
    if (!ActiveRcp())
        return;
    PostGridEdits();
    TMixedFeedRcpData* copy = nullptr;
    if (!RunChange([&] { copy = FeedPrgDM().CopyRcp(); }) || !copy)
        return;
    SetupGrids();
    SelectRcpColumn(copy->RcpID());
    RefreshCostAttributes();
    Economics().RefreshEconomics(false);
}

void TfmFeedPrgEditor::MoveRcp(bool left)
{
    TMixedFeedRcpData* rcp = ActiveRcp();
    if (!rcp)
        return;
    // The recipe moves with the cell of it the main grid's cursor is on.
    const TField* selected = dgrDDB->SelectedField();
    // A column outside the recipes gives recipe ID 0. The user is then asked to put the cursor on
    // a recipe, and nothing moves.
    if (!selected || TMultiBlendGrids::GetRcpIDByFieldName(selected->FieldName()) == 0) {
        AppMessageBox(LC("Установите курсор таблицы на рецепт,\r\nкоторый необходимо переместить."), CONFMSG_WARNING);
        return;
    }
    // Keeps everything after the first underscore: a field named RCP12_COST_X would give COST_X.
    // With the recipe's ID this forms the name by which the same column is found again after the
    // rebuild.
    const QString kind = selected->FieldName().section(QLatin1Char('_'), 1);
    // Noted before the grids are rebuilt, so that the focus is given back only if the main grid
    // had it.
    const bool gridActive = dgrDDB->hasFocus();
    PostGridEdits();
    const int rcpID = rcp->RcpID();
    bool moved = false;
    // Two results are told apart: an exception has been shown by RunChange, while moved stays
    // false also when the data module reports that the recipe did not move. In either case the
    // grids are left alone.
    RunChange([&] { moved = left ? FeedPrgDM().RcpLeft(rcpID) : FeedPrgDM().RcpRight(rcpID); });
    if (!moved)
        return;
    SetupGrids();
    SelectRcpColumn(rcpID);
    if (TColumnEh* same = FindGridColumn(dgrDDB, QStringLiteral("RCP%1_%2").arg(rcpID).arg(kind)); same && same->Visible())
        dgrDDB->SetSelectedIndex(same->Index());
    if (gridActive)
        dgrDDB->setFocus();
    Economics().RefreshEconomics(false);
}

// ------------------------------------------------------------ optimisation

void TfmFeedPrgEditor::OptimizeFeedPrg(bool useProgrammeLimits)
{
    TMultiBlendDM& dm = FeedPrgDM();
    if (dm.RcpCount() == 0) {
        AppMessageBox(LC("В кормовой программе нет рецептов: оптимизировать нечего."), CONFMSG_WARNING);
        return;
    }
    const auto hourGlass = HourGlassScope();
    PostGridEdits();
    ++fNotifyRcpCalcError;
    dm.BeginOptimization();
    // The costs are 0 while the programme is being optimised: the panel
    // shows them once it is over.
    bool ended = false;
    const auto endOptimization = [&] {
        // The end is called once by hand, before the views are refreshed, and again by the scope
        // guard on leaving. The exchange makes the second call do nothing, so BeginOptimization
        // and the counter are each matched exactly once, also when an exception leaves the method.
        if (std::exchange(ended, true))
            return;
        dm.EndOptimization();
        --fNotifyRcpCalcError;
    };
    const auto done = ScopeExit(endOptimization);
    QStringList status;
    // A long optimisation can be broken from its progress window; a solve
    // cut off ends it, leaving the recipe it optimised as it was.
    bool cutOff = false;
    // Held in an optional so that a failure handler can end it before showing its message, instead
    // of at the end of the method.
    std::optional<TOptimizationBreak> offer(std::in_place, dm);
    // The joint solve runs only if the caller asked for limits, they are in use, the hook is given
    // and the programme really has a constraint on a raw. If any of these is missing, the recipes
    // are solved one by one.
    if (useProgrammeLimits && UsesProgrammeLimits() && FHooks.OptimizeJointly && dm.HasGlobalRawConstraint()) {
        RunReported([&] { status << FHooks.OptimizeJointly(dm, false); }, [&](const std::exception& e) {
            cutOff = dynamic_cast<const EOptimizationCutOff*>(&e) != nullptr;
            offer.reset();
            ShowFailure(e);
        });
    } else {
        // Each recipe not composed by hand by itself, in the programme's order.
        for (const auto& rcp : dm.Recipes()) {
            if (rcp->Calc().CalcMode() == rcmManually)
                continue;
            // A calculation error is caught inside, so it is not shown as a failure and the loop
            // goes on. Other exceptions reach the handler and are shown; among them only a cut-off
            // stops the remaining recipes.
            RunReported(
                [&] {
                    try {
                        dm.PerformOptimization(*rcp);
                    } catch (const ERcpCalcError&) {
                        // The recipe keeps its error in its status lines.
                    }
                },
                [&](const std::exception& e) {
                    cutOff = dynamic_cast<const EOptimizationCutOff*>(&e) != nullptr;
                    offer.reset();
                    ShowFailure(e);
                });
            if (cutOff)
                break;
            const QString lines = rcp->Calc().StatusMsg().join(QLatin1Char(' ')).trimmed();
            // Status lines "a" and "b" of recipe 12 become one line ending in "a b"; a recipe with
            // no lines is reported as "рассчитан".
            status << Fmt(LC("Рецепт \"%s\": %s"), RcpNumberText(*rcp),
                          lines.isEmpty() ? LC("рассчитан") : lines);
        }
    }
    // Must precede the refreshes below, which would otherwise show the zero costs of a running
    // optimisation.
    endOptimization();
    RefreshGridColumns();
    RefreshCostAttributes();
    RefreshUndoActions();
    AfterFeedPrgOptimization();
    FLastStatus = status.join(QLatin1Char('\n'));
    Economics().RefreshEconomics(true);
    // A cut-off was said once; its recipes are as they were.
    if (!cutOff)
        AppMessageBox(FLastStatus, CONFMSG_INFO);
}

void TfmFeedPrgEditor::OptimizeActiveRcp(bool withVolumeRaws)
{
    // Kept in a member because the base's RcpOptimization takes no such argument:
    // PerformOptimization and ShowCalcStatus read it when the command reaches them. It is set anew
    // on each run, so a choice made earlier does not linger.
    FUseVolumeRawsConstraint =
        withVolumeRaws && UsesProgrammeLimits() && FHooks.OptimizeJointly && FeedPrgDM().HasGlobalRawConstraint();
    RcpOptimization();
}

bool TfmFeedPrgEditor::PerformOptimization()
{
    if (!FUseVolumeRawsConstraint)
        return TfmRecipeEditor::PerformOptimization();
    bool ok = true;
    // RunReported would take the cut-off for an ordinary failure and show it here. It is therefore
    // caught inside, copied, and thrown again once RunReported has returned; other exceptions are
    // shown and give false.
    std::optional<EOptimizationCutOff> cutOff;
    RunReported(
        [&] {
            try {
                FLastStatus = FHooks.OptimizeJointly(FeedPrgDM(), true);
            } catch (const EOptimizationCutOff& e) {
                cutOff = e;
            }
        },
        [&](const std::exception& e) {
            ok = false;
            ShowFailure(e);
        });
    // Said once by the command, with no status of a run that gave none.
    if (cutOff)
        throw *cutOff;
    return ok;
}

void TfmFeedPrgEditor::ShowCalcStatus(const QString& prefix)
{
    // The joint solve leaves its text in FLastStatus, so that is shown and the prefix is not used.
    // Without programme limits the base composes the message.
    if (FUseVolumeRawsConstraint) {
        AppMessageBox(FLastStatus, CONFMSG_WARNING);
        return;
    }
    TfmRecipeEditor::ShowCalcStatus(prefix);
}

// ------------------------------------------------------------ attributes, saving

double TfmFeedPrgEditor::AverageCost() const
{
    // Weighted by quantity: 10 t at 20000 and 30 t at 24000 give 920000 / 40 = 23000, not the
    // plain mean of 22000. With no quantity at all the result is 0 and nothing is divided.
    double tonnes = 0, cost = 0;
    for (const auto& rcp : MixDM().Recipes()) {
        tonnes += rcp->Header().ProdQnt();
        cost += rcp->Header().ProdQnt() * FeedPrgDM().GetRcpCost(rcp->RcpID());
    }
    return tonnes > 0 ? cost / tonnes : 0;
}

void TfmFeedPrgEditor::RefreshCostAttributes()
{
    TfmRecipeEditor::RefreshCostAttributes();
    if (edtAttrAvgCost)
        edtAttrAvgCost->setText(FormatFloat(Settings().CurrencyHasParts ? QStringLiteral("#,##0.00")
                                                                        : QStringLiteral("#,##0"),
                                            AverageCost()));
    if (edtAttrProdQnt)
        edtAttrProdQnt->setText(FloatToStr(MixDM().Costs().GetProdQnt()));
    // Not while the user is in the field: setText would replace what has been typed and clear the
    // modified flag, and the new name would then be lost when editing finishes.
    if (edtAttrName && !edtAttrName->hasFocus())
        edtAttrName->setText(FeedPrgDM().GetMixName());
}

void TfmFeedPrgEditor::RefreshView()
{
    TfmRecipeEditor::RefreshView();
    RefreshFeedPrgActions();
}

void TfmFeedPrgEditor::showEvent(QShowEvent* event)
{
    TfmRecipeEditor::showEvent(event);
    // A window can be shown many times; having no columns yet marks the first time, so later shows
    // keep the user's column and pane layout.
    if (dgrRcpQnt->Columns().Count() == 0) {
        SetupRcpQntColumns();
        if (FeedPrgDM().CompareModeEnabled() && !acShowOnlyColPct->isChecked())
            acShowOnlyColPct->setChecked(true);
        // The other grids share what the recipe list leaves (FitRcpListToRecipes).
        if (auto* grids = findChild<QSplitter*>(QStringLiteral("pnlMainGrids"))) {
            // A first division only: with 800 pixels and a list of 150 the rest is 650, split into
            // 390 and 260. RefreshFeedPrgActions below then fits the list to its recipes, which it
            // can do only now that the columns exist.
            const int list = pnlContainerRcp->height();
            const int rest = std::max(grids->height() - list, 200);
            grids->setSizes({list, rest * 3 / 5, rest * 2 / 5});
        }
    }
    UpdateCaption();
    RefreshFeedPrgActions();
    RefreshCostAttributes();
}

void TfmFeedPrgEditor::SaveAsNewMix()
{
    // A programme that has never been saved is refused, matching the condition under which
    // RefreshFeedPrgActions enables the action.
    if (IsReadOnly() || MixDM().IsNew())
        return;
    RunReported(
        [&] {
            PostGridEdits();
            TParamStore result;
            // The caption and grids are refreshed only after the save has succeeded, because the
            // programme now shown is the new one with its own number. If the save throws, the
            // steps below are skipped, the success message among them, and ShowFailure reports the
            // reason.
            MixDM().SaveAsNew(result);
            UpdateCaption();
            SetupGrids();
            RefreshCostAttributes();
            RefreshUndoActions();
            AppMessageBox(Fmt(LC("Кормовая программа сохранена как новая под №%d"),
                              result.GetVar(QStringLiteral("DOC_NUM")).toInt()),
                          CONFMSG_INFO);
        },
        ShowFailure);
}
