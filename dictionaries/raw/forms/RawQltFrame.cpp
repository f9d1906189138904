/*
 * Shows the nutrient values and nested ingredients of one raw material in an editable grid, with
 * switches, commands and a context menu around it. The data module FRawQltDM holds the rows and
 * both modes. User clicks change the module first, and the Sync methods then copy its state back
 * to the controls. Binding another raw goes through InitRawQltDM, which reloads the module and
 * brings switches and actions into line. Fills and cursor moves in the module come back through
 * OnFilled and AfterScroll, which refresh the failing nutrients and the enabled actions. Dialogs
 * for nutrients, ingredients and units are reached through replaceable hooks.
 */
#include "dictionaries/raw/forms/RawQltFrame.h"

#include "core/Logger.h"
#include "core/ProgramSettings.h"
#include "core/forms/GridUtils.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/controls/SmallPickers.h"
#include "dictionaries/raw/NestedIngredients.h"
#include "dictionaries/raw/Raw.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/RawQlt.h"
#include "dictionaries/raw/forms/RawDict.h"
#include "dictionaries/raw/forms/RawFormsHost.h"
#include "dictionaries/raw/forms/RawFrameHooks.h"
#include "dictionaries/reference/AltQltGroup.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/RawContext.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "dictionaries/reference/forms/MeasureDctBrowser.h"
#include "dictionaries/reference/forms/QltDict.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/Values.h"
#include "platform/grid/DBGridEh.h"
#include "platform/base/ScreenCursor.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace {

const QColor kEditableColor(0xCA, 0xFF, 0xCA);   // $CAFFCA
// A deeper green than kEditableColor: the legend swatch resembles the editable cells but does not
// match them exactly.
const QColor kLegendColor(0xB0, 0xFF, 0xB0);     // $B0FFB0
// The dollar notation lists blue, green, red, while QColor takes red, green, blue. So $FFF5EC
// becomes 0xEC, 0xF5, 0xFF; copying the digits in their written order would swap red and blue.
const QColor kManualGridColor(0xEC, 0xF5, 0xFF); // $FFF5EC
const QColor kErrorFontColor(0xFF, 0x15, 0x15);  // $1515FF

// Humidity and dry matter are the pair that DeleteCurrentRow refuses and GetCellParams colours by
// its own rule. Ingredient rows carry QLT_ID 0 and so do not match.
bool Is17or18(int qltID) { return qltID == RawQltIDs::Humidity || qltID == RawQltIDs::DryMatter; }

// Reads the palette through a temporary widget at each call, so the QApplication must already
// exist. A namespace-level constant would be built too early for that.
QColor BtnFace() { return QWidget().palette().color(QPalette::Button); }

} // namespace

// Fills in the standard dialogs. The frame tests a hook before calling it, so an emptied hook
// turns its command into a no-op. ShowBook gets no default here, and the comment command does
// nothing until one is assigned.
TRawFrameHooks::TRawFrameHooks()
{
    PickMeasure = [](const TAppContext& context, int measureID) { return TfmMeasureDct::SelectMeasure(context, measureID); };
    PickNestedIngredients = &TfmRawDict::PickNestedIngredients;
    PickQlts = [](const TAppContext& context, int selKey) {
        std::vector<int> ids;
        // A cancelled dialog must yield an empty list even if it has already written to ids,
        // because the caller adds every non-zero id it receives.
        if (!TfmQltDict::SelectQltList(context, ids, selKey))
            ids.clear();
        return ids;
    };
}

// Hands out a modifiable reference, so a hook replaced through it stays replaced for later callers
// that get the same service object.
TRawFrameHooks& RawFrameHooksOf(const TAppContext& context)
{
    return context.Service<TRawFrameHooks>();
}

TfrmRawQlt::TfrmRawQlt(const TAppContext& context, QWidget* owner)
    : QWidget(owner), FContext(context), FRawQltDM(std::make_unique<TdmRawQlt>(context))
{
    setObjectName(QStringLiteral("frmRawQlt"));
    // The order matters: BuildControls creates the grid that BuildGrid configures, and the module
    // has to exist before BuildGrid because the grid is attached to its data source.
    BuildControls();
    BuildActions();
    BuildGrid();
    FRawQltDM->SetGrid(dgrRawQlt);
    FRawQltDM->OnFilled = [this] { NoteFailingQlts(); };
    // The module's own AfterScroll handler is captured before the assignment replaces it, and it
    // runs first. Without this chaining the module would no longer react to a change of row.
    FRawQltDM->mdsRawQlt.AfterScroll = [this, moduleScroll = FRawQltDM->mdsRawQlt.AfterScroll](TDataSet* ds) {
        if (moduleScroll)
            moduleScroll(ds);
        UpdateActions();
    };
    ShowSortingQltGroup();
    SetExternalIDVisible(context.Settings && context.Settings->DisplayExternalID());
    SyncCalcByFormulasControls();
    SyncValueOnASVControls();
    UpdateActions();
}

TfrmRawQlt::~TfrmRawQlt()
{
    // FRawQltDM is destroyed right after this body, while the grid lives on until the QWidget base
    // deletes its children. Detaching here keeps the grid from pointing at a data source that is
    // already gone.
    dgrRawQlt->SetDataSource(nullptr);
}

void TfrmRawQlt::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pnlCalcMode = new QWidget(this);
    pnlCalcMode->setObjectName(QStringLiteral("pnlCalcMode"));
    auto* modes = new QHBoxLayout(pnlCalcMode);
    modes->setContentsMargins(2, 2, 2, 2);
    auto* switches = new QVBoxLayout;
    chkCalcByFormulas = new QCheckBox(QStringLiteral("Расчёт показателей по формулам"), pnlCalcMode);
    chkCalcByFormulas->setObjectName(QStringLiteral("chkCalcByFormulas"));
    chkCalcByFormulas->setToolTip(QStringLiteral("Расчёт показателей питательности по формулам"));
    chkCalcByFormulas->setChecked(true);
    chkValueOnASV = new QCheckBox(QStringLiteral("Значение на СВ"), pnlCalcMode);
    chkValueOnASV->setObjectName(QStringLiteral("chkValueOnASV"));
    chkValueOnASV->setToolTip(QStringLiteral("Данные на абсолютно сухое вещество"));
    switches->addWidget(chkCalcByFormulas);
    switches->addWidget(chkValueOnASV);
    modes->addLayout(switches);

    gbxSortingQltByGroup = new QGroupBox(QStringLiteral("Аналитические показатели питательности"), pnlCalcMode);
    gbxSortingQltByGroup->setObjectName(QStringLiteral("gbxSortingQltByGroup"));
    auto* sorting = new QHBoxLayout(gbxSortingQltByGroup);
    sorting->setContentsMargins(4, 2, 4, 2);
    edtSortingQltByGroup = new QLineEdit(gbxSortingQltByGroup);
    edtSortingQltByGroup->setObjectName(QStringLiteral("edtSortingQltByGroup"));
    edtSortingQltByGroup->setReadOnly(true);
    btnPickSortingGroup = new QToolButton(gbxSortingQltByGroup);
    btnPickSortingGroup->setObjectName(QStringLiteral("btnPickSortingGroup"));
    btnPickSortingGroup->setText(QStringLiteral("…"));
    btnClearSortingGroup = new QToolButton(gbxSortingQltByGroup);
    btnClearSortingGroup->setObjectName(QStringLiteral("btnClearSortingGroup"));
    btnClearSortingGroup->setText(QStringLiteral("×"));
    sorting->addWidget(edtSortingQltByGroup, 1);
    sorting->addWidget(btnPickSortingGroup);
    sorting->addWidget(btnClearSortingGroup);
    modes->addWidget(gbxSortingQltByGroup, 1);

    const QString legendHint = QStringLiteral("Вкл./Выкл. опции \"Значение на СВ\" определяет данные доступные к редактированию");
    pnlEditorModeColor = new QLabel(pnlCalcMode);
    pnlEditorModeColor->setObjectName(QStringLiteral("pnlEditorModeColor"));
    pnlEditorModeColor->setFixedSize(16, 16);
    // A QLabel does not paint its Window colour by itself; without auto-fill the swatch would show
    // only its frame.
    pnlEditorModeColor->setAutoFillBackground(true);
    QPalette swatch = pnlEditorModeColor->palette();
    swatch.setColor(QPalette::Window, kLegendColor);
    pnlEditorModeColor->setPalette(swatch);
    pnlEditorModeColor->setFrameShape(QFrame::Box);
    pnlEditorModeColor->setToolTip(legendHint);
    lbEditorModeColor = new QLabel(QStringLiteral("- данные доступные для изменения"), pnlCalcMode);
    lbEditorModeColor->setObjectName(QStringLiteral("lbEditorModeColor"));
    lbEditorModeColor->setToolTip(legendHint);
    modes->addWidget(pnlEditorModeColor);
    modes->addWidget(lbEditorModeColor);
    layout->addWidget(pnlCalcMode);

    dgrRawQlt = new TDBGridEh(this);
    dgrRawQlt->setObjectName(QStringLiteral("dgrRawQlt"));
    layout->addWidget(dgrRawQlt, 1);

    // The clicked signal comes from a user's click and not from setChecked, so the Sync methods
    // can update the boxes without starting these commands again.
    connect(chkCalcByFormulas, &QCheckBox::clicked, this, [this] { RunReported([this] { chkCalcByFormulasClick(); }); });
    connect(chkValueOnASV, &QCheckBox::clicked, this, [this] { RunReported([this] { chkValueOnASVClick(); }); });
    connect(btnPickSortingGroup, &QToolButton::clicked, this, [this] { RunReported([this] { PickSortingQltGroup(); }); });
    connect(btnClearSortingGroup, &QToolButton::clicked, this, [this] { RunReported([this] { ClearSortingQltGroup(); }); });
}

void TfrmRawQlt::BuildGrid()
{
    dgrRawQlt->SetDataSource(&FRawQltDM->dsRawQlt);
    dgrRawQlt->SetOption(dgRowSelect, false);
    dgrRawQlt->SetEditing(true);
    dgrRawQlt->SetAutoFitColWidths(true);
    dgrRawQlt->SetOptionEh(dghIncSearch, true);
    dgrRawQlt->SetOptionEh(dghRowHighlight, true);
    dgrRawQlt->SetAllowedOperations(kAllOperations);
    TColumnEh* flag = AddGridColumn(dgrRawQlt, QStringLiteral("IS_CALC_BY_FORMULA"), QStringLiteral("По формуле"), 30, 30,
                                    false, false, 30);
    flag->SetCheckboxes(true);
    flag->SetColor(BtnFace());
    AddGridColumn(dgrRawQlt, QStringLiteral("EXTERNAL_ID"), QStringLiteral("Внеш.ключ"), 0, 0, true, false, 70);
    AddGridColumn(dgrRawQlt, QStringLiteral("QLT_NAME"), QStringLiteral("Наименование"), 0, 0, true, false, 200)
        ->SetToolTips(true);
    TColumnEh* unit = AddGridColumn(dgrRawQlt, QStringLiteral("MEASURE_NAME"), QStringLiteral("Ед.изм."), 0, 0, true, false, 60);
    unit->SetButtonStyle(cbsEllipsis);
    // The unit is changed through a picker, not by typing. Setting handled first marks the click
    // as dealt with even when the user cancels or the row has no changeable unit.
    unit->OnEditButtonClick = [this](TDBGridEh*, TColumnEh*, bool& handled) {
        handled = true;
        RunReported([this] { ChangeCurrentMeasure(); });
    };
    AddGridColumn(dgrRawQlt, QStringLiteral("QLT_VAL"), QStringLiteral("Знач."), 0, 0, false, false, 80);
    AddGridColumn(dgrRawQlt, QStringLiteral("VALUE_IN_DM"), QStringLiteral("Знач. на СВ"), 0, 0, false, false, 80);
    dgrRawQlt->Events().OnGetCellParams = [this](TDBGridEh*, TColumnEh* column, TColCellParamsEh& params) {
        GetCellParams(column, params);
    };
    // Both events are needed: focus can enter the grid without a change of column, and the column
    // can change while focus stays.
    dgrRawQlt->Events().OnColEnter = [this](TDBGridEh*) { ColumnEntered(); };
    dgrRawQlt->Events().OnEnter = [this](TDBGridEh*) { ColumnEntered(); };
    dgrRawQlt->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area the requested position is relative to the viewport, so the viewport does
    // the mapping; the grid's own mapping would be off by its frame and headers.
    connect(dgrRawQlt, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        if (!FReadOnly)
            pmMain->popup(dgrRawQlt->viewport()->mapToGlobal(pos));
    });
}

void TfrmRawQlt::BuildActions()
{
    auto make = [this](const char* name, const QString& caption) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QString::fromLatin1(name));
        // The shortcut works only while focus is inside this frame, so Insert or Ctrl+F4 does not
        // act from elsewhere in the window or clash with a second frame. It also requires the
        // action to be added to the frame itself, which addAction below does.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
        return action;
    };
    acAddRawQlt = make("acAddRawQlt", QStringLiteral("Добавить"));
    acAddRawQlt->setShortcut(QKeySequence(Qt::Key_Insert));
    acDelRawQlt = make("acDelRawQlt", QStringLiteral("Удалить"));
    acDelRawQlt->setToolTip(QStringLiteral("Удалить (Del)"));
    acChangeHumidity = make("acChangeHumidity", QStringLiteral("Скорректировать влажность ингредиента"));
    acChangeHumidity->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
    acPerformRawQltListCalc = make("acPerformRawQltListCalc", LC("Пересчитать питательность"));
    acFindRawQlt = make("acFindRawQlt", QStringLiteral("Поиск"));
    acQltComment = make("acQltComment", QStringLiteral("Комментарий"));
    pmMain = new QMenu(this);
    pmMain->setObjectName(QStringLiteral("pmMain"));
    pmMain->addActions({acAddRawQlt, acDelRawQlt, acChangeHumidity, acPerformRawQltListCalc, acFindRawQlt});
    pmMain->addSeparator();
    pmMain->addAction(acQltComment);
    connect(acAddRawQlt, &QAction::triggered, this, [this] { RunReported([this] { AddRawQltOrIngredient(); }); });
    connect(acDelRawQlt, &QAction::triggered, this, [this] { RunReported([this] { DeleteCurrentRow(); }); });
    connect(acChangeHumidity, &QAction::triggered, this, [this] { RunReported([this] { ChangeHumidity(); }); });
    connect(acPerformRawQltListCalc, &QAction::triggered, this,
            [this] { RunReported([this] { FRawQltDM->PerformCalculation(); }); });
    // UpdateActions does not manage this action, so the conditions are checked when it is
    // triggered: ingredient rows, whose nutrient id is 0, and a missing hook are passed over
    // silently.
    connect(acQltComment, &QAction::triggered, this, [this] {
        if (FRawQltDM->GetCurrentQltID() != 0 && RawFrameHooksOf(FContext).ShowBook)
            RawFrameHooksOf(FContext).ShowBook(FContext, 2, FRawQltDM->GetCurrentObjectName());
    });
}

// ---------------------------------------------------------------- properties

void TfrmRawQlt::SetRaw(TRaw* raw)
{
    // Setting the same raw again reloads nothing, even if its lists have changed meanwhile. A null
    // raw is valid and unbinds the module.
    if (raw == FRaw)
        return;
    FRaw = raw;
    InitRawQltDM();
}

void TfrmRawQlt::SetFilterByBeast(bool value)
{
    if (value == FFilterByBeast)
        return;
    FFilterByBeast = value;
    InitRawQltDM();
}

void TfrmRawQlt::SetReadOnly(bool value)
{
    if (value == FReadOnly)
        return;
    // Must be stored before the calls below: SetEnabledControlCalcMode and UpdateActions both read
    // FReadOnly and would otherwise apply the old mode.
    FReadOnly = value;
    dgrRawQlt->SetReadOnly(value);
    dgrRawQlt->SetEditing(!value);
    // Leaving read-only mode enables both switches, whatever an earlier
    // SetEnabledControlCalcMode(false) had set.
    SetEnabledControlCalcMode(!value);
    // The legend of the editable cells goes with them.
    pnlEditorModeColor->setVisible(!value);
    lbEditorModeColor->setVisible(!value);
    dgrRawQlt->viewport()->update();
    UpdateActions();
}

// Read-only mode wins: a request for true is reduced to false while FReadOnly is set, and the
// request is not remembered.
void TfrmRawQlt::SetEnabledControlCalcMode(bool value)
{
    FEnabledControlCalcMode = value && !FReadOnly;
    chkCalcByFormulas->setEnabled(FEnabledControlCalcMode);
    chkValueOnASV->setEnabled(FEnabledControlCalcMode);
}

void TfrmRawQlt::SetOnLog(TOnLogEventProc handler) { FRawQltDM->SetOnLog(std::move(handler)); }

void TfrmRawQlt::SetExternalIDVisible(bool visible)
{
    if (TColumnEh* column = FindGridColumn(dgrRawQlt, QStringLiteral("EXTERNAL_ID")))
        column->SetVisible(visible);
}

// The guard to use before reading a field of the current row; Active is tested first so that
// IsEmpty is not asked of a closed table.
bool TfrmRawQlt::HasRows() const
{
    return FRawQltDM->mdsRawQlt.Active() && !FRawQltDM->mdsRawQlt.IsEmpty();
}

void TfrmRawQlt::UpdateActions()
{
    const bool editable = !FReadOnly;
    // Adding needs a raw but no rows, since the first row has to be addable to an empty table.
    acAddRawQlt->setEnabled(FRaw && editable);
    acDelRawQlt->setEnabled(HasRows() && editable);
    acChangeHumidity->setEnabled(HasRows() && editable);
    acFindRawQlt->setEnabled(HasRows() && editable);
    // Recalculation depends on rows alone and stays enabled in read-only mode. Whether it is
    // visible is decided separately in SyncCalcByFormulasControls.
    acPerformRawQltListCalc->setEnabled(HasRows());
}

// ---------------------------------------------------------------- data provider and switches

void TfrmRawQlt::InitRawQltDM()
{
    // The module gets pointers into the raw's own lists, so the raw must outlive the binding or be
    // replaced through SetRaw first.
    if (FRaw)
        FRawQltDM->Init(&FRaw->RawQltList(), &FRaw->NestedIngredients(), FFilterByBeast);
    else
        FRawQltDM->Init(nullptr, nullptr, FFilterByBeast);
    // With no raw there is nothing to verify, so ids left from the previous raw must not colour
    // the next rows red.
    if (!FRaw)
        FFailingQlts.clear();
    SyncCalcByFormulasControls();
    SyncValueOnASVControls();
    UpdateActions();
}

// Copies the module's formula mode to the controls, never the other way round. Call it after each
// change of that mode or of the raw.
void TfrmRawQlt::SyncCalcByFormulasControls()
{
    const bool on = FRawQltDM->CalcByFormulas();
    // Blocks the toggled and state-change signals that setChecked would otherwise emit to
    // listeners.
    const QSignalBlocker block(chkCalcByFormulas);
    chkCalcByFormulas->setChecked(on);
    dgrRawQlt->SetColor(on ? QColor() : kManualGridColor);
    if (TColumnEh* flag = FindGridColumn(dgrRawQlt, QStringLiteral("IS_CALC_BY_FORMULA"))) {
        flag->SetReadOnly(!on);
        flag->SetColor(on ? QColor() : BtnFace());
    }
    acPerformRawQltListCalc->setVisible(on);
    // The argument is the negated mode: with formulas off it is true and clears the whole column,
    // with formulas on it is false and restores each value's own flag.
    FRawQltDM->SyncStateCalcByFormulas(!on);
}

void TfrmRawQlt::SyncValueOnASVControls()
{
    const QSignalBlocker block(chkValueOnASV);
    chkValueOnASV->setChecked(FRawQltDM->ValueOnASV());
    // Only the dry-matter column is locked as a whole. QLT_VAL cannot be, because humidity and dry
    // matter are still entered there while values are on dry matter.
    if (TColumnEh* dm = FindGridColumn(dgrRawQlt, QStringLiteral("VALUE_IN_DM")))
        dm->SetReadOnly(!FRawQltDM->ValueOnASV());
    // Cell backgrounds depend on this mode but are worked out during painting; no data has
    // changed, so the repaint has to be requested.
    dgrRawQlt->viewport()->update();
}

void TfrmRawQlt::chkCalcByFormulasClick()
{
    // The module takes the mode first because the Sync calls read it back from there. The formulas
    // run last, when the flag column already shows each value's own flag again.
    FRawQltDM->SetCalcByFormulas(chkCalcByFormulas->isChecked());
    SyncCalcByFormulasControls();
    SyncValueOnASVControls();
    if (FRawQltDM->CalcByFormulas())
        FRawQltDM->PerformCalculation();
}

void TfrmRawQlt::chkValueOnASVClick()
{
    FRawQltDM->SetValueOnASV(chkValueOnASV->isChecked());
    SyncValueOnASVControls();
}

// ---------------------------------------------------------------- analytic grouping

void TfrmRawQlt::ShowSortingQltGroup()
{
    auto* groups = FContext.Dct<TAltQltGroupDct>(OwnedDct::AltQltGroupDct);
    // A missing dictionary or an id without a group leaves the box empty instead of failing.
    TAltQltGroupItem* group = groups ? groups->GetByID(FRawQltDM->SortingQltGroupID()) : nullptr;
    edtSortingQltByGroup->setText(group ? group->Name() : QString());
}

void TfrmRawQlt::PickSortingQltGroup()
{
    const TRawFormsHost& host = RawFormsHostOf(FContext);
    int id = FRawQltDM->SortingQltGroupID();
    QString name;
    // The id goes in as the current group and comes back as the chosen one. On cancel nothing is
    // stored, which also spares a refill. The returned name is unused, as ShowSortingQltGroup
    // looks it up by id.
    if (!host.PickAltQltGroup || !host.PickAltQltGroup(FContext, id, name))
        return;
    FRawQltDM->SetSortingQltGroupID(id);
    ShowSortingQltGroup();
}

void TfrmRawQlt::ClearSortingQltGroup()
{
    // Id 0 stands for no group, so the text can be cleared directly without a lookup.
    FRawQltDM->SetSortingQltGroupID(0);
    edtSortingQltByGroup->clear();
}

// ---------------------------------------------------------------- commands

void TfrmRawQlt::AddRawQltOrIngredient()
{
    if (!FRaw || FReadOnly)
        return;
    TMemTableEh& rows = FRawQltDM->mdsRawQlt;
    // QLT_ID 0 marks a nested-ingredient row; nutrient rows have a non-zero id.
    const bool onIngredient = HasRows() && rows.FieldByName(QStringLiteral("QLT_ID")).AsInteger() == 0;
    bool additive = false;
    if (FRaw->IsPremix()) {
        // Only a premix can take additives, so only there is the question asked. Answer 1 means a
        // nutrient, 2 an additive, and anything below 1 ends the command. The last argument uses
        // the same numbers to suggest the kind of the current row.
        const int choice = TfmChooseVariantDlg::ChooseVariant(
            {LCKey(QStringLiteral("NUTRIENT")), LC("Добавку (фермент, антиоксидант, антибиотик, адсорбент токсинов и т.д.)")},
            LCKey(QStringLiteral("ADD")), onIngredient ? 2 : 1);
        if (choice < 1)
            return;
        additive = choice == 2;
    }
    // The dictionary may be reloaded while a picker is open: the raw is taken again by its id.
    auto retake = [this] {
        // Only a raw owned by the dictionary is looked up again; one with another owner stays
        // bound. If the id is no longer found, the present raw is kept as well.
        TRawDct* raws = AppRawDct(FContext);
        if (raws && FRaw && FRaw->Owner() == raws)
            if (TRaw* again = raws->GetByID(FRaw->RawID()); again && again != FRaw)
                SetRaw(again);
    };
    if (!additive) {
        if (!RawFrameHooksOf(FContext).PickQlts)
            return;
        const std::vector<int> ids = RawFrameHooksOf(FContext).PickQlts(FContext, HasRows() ? rows.FieldByName(QStringLiteral("QLT_ID")).AsInteger() : 0);
        // Has to come before the first AddQlt, or the nutrients would go to the lists of the
        // replaced raw. The rows reference stays valid, because SetRaw rebinds the module without
        // replacing its table.
        retake();
        for (int id : ids)
            if (id != 0)
                FRawQltDM->AddQlt(id);
        // One calculation after the loop covers all the new nutrients; running it per id would
        // refill the table each time.
        if (!ids.empty() && FRawQltDM->CalcByFormulas())
            FRawQltDM->PerformCalculation();
    } else {
        if (!RawFrameHooksOf(FContext).PickNestedIngredients)
            return;
        const int selKey = HasRows() ? rows.FieldByName(QStringLiteral("NESTED_ING_ID")).AsInteger() : 0;
        const std::vector<int> ids = RawFrameHooksOf(FContext).PickNestedIngredients(FContext, selKey, FRaw);
        retake();
        for (int id : ids) {
            if (id == 0)
                continue;
            // Null means the raw is already an ingredient, and it is skipped. Otherwise the row is
            // already shown, but the entry belongs to this code until it is moved into the raw's
            // list; dropping it would leave a row without its object. Picking only existing
            // ingredients therefore does not mark the raw as modified.
            if (std::unique_ptr<TNestedIngredient> entry = FRawQltDM->AddNestedIngredient(id)) {
                FRaw->NestedIngredients().Add(std::move(entry));
                FRaw->SetModified(true);
            }
        }
    }
    UpdateActions();
}

void TfrmRawQlt::DeleteCurrentRow()
{
    if (!HasRows() || FReadOnly)
        return;
    // Refused before the question is asked, so that the user does not confirm a deletion the
    // module would not carry out.
    if (Is17or18(FRawQltDM->GetCurrentQltID())) {
        AppMessageBox(LCKey(QStringLiteral("CANT_DEL_SYSOBJECT")), CONFMSG_ERROR);
        return;
    }
    if (AppMessageBox(Fmt(LCKey(QStringLiteral("OBJ_DEL_QUESTION")), FRawQltDM->GetCurrentObjectName()), CONFMSG_QUESTION,
                      TMsgButtons::YesNo)
        != TMsgAnswer::Yes)
        return;
    FRawQltDM->DeleteCurrentObject();
    UpdateActions();
}

void TfrmRawQlt::ChangeHumidity()
{
    if (FReadOnly)
        return;
    TMemTableEh& rows = FRawQltDM->mdsRawQlt;
    // Lookup reads the humidity value without moving the cursor, so the command works from any
    // row, and cancelling or a rejected entry leaves the current row as it was.
    const QVariant current = rows.Lookup(QStringLiteral("QLT_ID"), RawQltIDs::Humidity, QStringLiteral("QLT_VAL"));
    QString text = FloatToStr(VarToFloatZ(current));
    if (!TfmDlgPrompt::GetPrompt(LC("Укажите новое значение влажности"), text, QStringLiteral("Введите значение"), true))
        return;
    double humidity = 0;
    // Empty input counts as a cancel and not as zero humidity; it ends without a message.
    if (text.trimmed().isEmpty())
        return;
    if (!TryStrToFloatLoose(text.trimmed(), humidity)) {
        AppMessageBox(Fmt(LC("\"%s\" - не число."), text), CONFMSG_ERROR);
        return;
    }
    // Both ends are allowed: 0 and 100 pass, 100.5 is rejected.
    if (humidity < 0 || humidity > 100) {
        AppMessageBox(LC("Влажность должна быть в диапазоне 0-100%"), CONFMSG_ERROR);
        return;
    }
    // From here the cursor does move and stays on the humidity row. If the table has no such row,
    // nothing is changed.
    if (!rows.Locate(QStringLiteral("QLT_ID"), RawQltIDs::Humidity))
        return;
    TField& value = rows.FieldByName(QStringLiteral("QLT_VAL"));
    // An unchanged value is not posted, which avoids a needless recalculation and the question
    // that may come with it.
    if (value.AsFloat() == humidity)
        return;
    // Goes through the table like a typed entry, so the module updates the dependent values and
    // the log. Writing to the raw directly would bypass both.
    rows.Edit();
    value.SetValue(humidity);
    rows.Post();
}

void TfrmRawQlt::ChangeCurrentMeasure()
{
    if (!HasRows() || FReadOnly)
        return;
    TMemTableEh& rows = FRawQltDM->mdsRawQlt;
    if (rows.FieldByName(QStringLiteral("QLT_ID")).AsInteger() == 0) {
        AppMessageBox(LC("У вложенных ингредиентов нельзя изменить единицу измерения."), CONFMSG_ERROR);
        return;
    }
    if (!RawFrameHooksOf(FContext).PickMeasure)
        return;
    const int measureID = RawFrameHooksOf(FContext).PickMeasure(FContext, rows.FieldByName(QStringLiteral("MEASURE_ID")).AsInteger());
    TMeasureDct* measures = FContext.Dct<TMeasureDct>(OwnedDct::MeasureDct);
    // Id 0 means nothing was picked, and the unit stays as it is.
    if (measureID != 0 && measures)
        FRawQltDM->ChangeCurrQltMeasure(measures->GetByID(measureID));
}

// ---------------------------------------------------------------- grid look

void TfrmRawQlt::NoteFailingQlts()
{
    // The exchange empties the set and keeps the old one for comparison, so a missing raw or a
    // passed check simply leaves it empty. For example, going from one failing id to none differs
    // from before and triggers the repaint that removes the red.
    const auto before = std::exchange(FFailingQlts, {});
    if (FRaw) {
        std::vector<int> errors;
        if (!FRaw->VerifyQlt(FRaw->OwnerRecipe(), &errors))
            FFailingQlts.insert(errors.begin(), errors.end());
    }
    // A row may turn red or back with no value of its own changed.
    if (FFailingQlts != before && dgrRawQlt)
        dgrRawQlt->viewport()->update();
}

// Runs for each cell while the grid paints and reads QLT_ID from the table, so it relies on the
// table standing on the row being painted. Keep it cheap and do not move the cursor here.
void TfrmRawQlt::GetCellParams(TColumnEh* column, TColCellParamsEh& params)
{
    TMemTableEh& rows = FRawQltDM->mdsRawQlt;
    const QString field = column->FieldName();
    const int qltID = rows.FieldByName(QStringLiteral("QLT_ID")).AsInteger();
    // Stands before the early return so that failing nutrients stay red in read-only mode and on
    // the selected cell.
    if (field == QLatin1String("QLT_NAME") && FFailingQlts.count(qltID))
        params.FontColor = kErrorFontColor;
    // Green marks the cells that take an edit: none while read-only.
    if (FReadOnly || ((params.State & gdSelected) && !rows.IsEditing()))
        return;
    // With values on dry matter, an ordinary row is green in VALUE_IN_DM, while humidity and dry
    // matter are green in QLT_VAL and plain in VALUE_IN_DM. With the mode off, QLT_VAL is green in
    // all rows and VALUE_IN_DM keeps its colour.
    const bool onDM = FRawQltDM->ValueOnASV();
    if (field == QLatin1String("QLT_VAL") && (!onDM || Is17or18(qltID)))
        params.Background = kEditableColor;
    else if (field == QLatin1String("VALUE_IN_DM") && onDM)
        params.Background = Is17or18(qltID) ? palette().color(QPalette::Base) : kEditableColor;
}

void TfrmRawQlt::ColumnEntered()
{
    // The unit's button works while editing is on; other columns follow the shared rule.
    TColumnEh* column = dgrRawQlt->SelectedColumn();
    // The grid may have no selected column, hence the null test; that case falls to the shared
    // rule.
    if (column && column->FieldName() == QLatin1String("MEASURE_NAME"))
        dgrRawQlt->SetEditing(!FReadOnly);
    else
        UpdateGridEditingForColumn(dgrRawQlt);
}
