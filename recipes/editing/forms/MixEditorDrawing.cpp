// How the mix editor's grids tell the optimisation's meaning: the colours
// and fonts of cells (binding and violated limits, prices that move the
// optimum, unused, excluded and faulty raws, the active recipe's frame),
// the recipe titles by calculation state, the hints that explain prices and
// limits, the footers of the main grid, the keys that start edits and the
// mouse and scroll bars that keep the two recipe grids together.
//
// Every field is reached through the module's field cache and every column
// through the editor's columns cache; the grid has made the drawn row the
// tables' current row while a cell is drawn.
#include "recipes/editing/forms/AbstMixEditor.h"

#include "core/database/DataSetHelpers.h"
#include "core/Logger.h"
#include "core/NumericHelpers.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/grid/DBGridEh.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRaw.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTimer>

namespace {

// A shadow price is worth showing in bold when it moves the cost by more
// than half a percent.
constexpr double kPriceThreshold = 0.005;

// Takes the kind as an int because callers pass a field's Tag. An empty list gives false.
bool IsKind(int kind, std::initializer_list<TMultiBlendCollumnType> kinds)
{
    for (TMultiBlendCollumnType k : kinds)
        if (kind == k)
            return true;
    return false;
}

// Changes the weight alone, so italic and strike-out set by other steps of the cell's drawing are
// kept whatever the order.
void MakeBold(TColCellParamsEh& params)
{
    params.Font.setBold(true);
}

bool IsEnterKey(int key)
{
    // Qt reports the main Enter as Key_Return and the keypad's as Key_Enter, so both have to be
    // tested.
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// A key that starts typing a number into the nutrient grid's cell.
bool StartsNumberEdit(int key)
{
    // The separator of the default locale is accepted besides the period and the comma, for
    // locales that use some other sign.
    const QChar decimal = QLocale().decimalPoint().at(0);
    // Arrows, Tab and the like give false, so moving through a fixed limit is not refused, only
    // starting a number in it.
    return IsEnterKey(key) || key == Qt::Key_Insert || (key >= Qt::Key_0 && key <= Qt::Key_9)
        || key == Qt::Key_Period || key == Qt::Key_Comma || key == decimal.unicode();
}

// The "+Ф" row of a nutrient that enzymes change takes no limits of its own:
// typing into its minimum or maximum is refused.
bool TypesIntoFixedLimit(const TDBGridEh& grid, int key)
{
    const TField* field = grid.SelectedField();
    const TDataSet* table = grid.DataSet();
    // The tests run from cheap to dependent: the table is asked for rows only after it is known to
    // exist, and an empty table has no row whose CAN_EDIT could be read.
    if (!StartsNumberEdit(key) || !field || !table || table->IsEmpty())
        return false;
    const TField* canEdit = table->FindField(QStringLiteral("CAN_EDIT"));
    const QString name = field->FieldName().toUpper();
    // A row counts as fixed only when CAN_EDIT holds an explicit false; a table without the field,
    // or a NULL in it, leaves the row editable. The limit columns are recognised by MIN or MAX
    // anywhere in the upper-cased field name, so renaming such a field changes what is refused.
    return canEdit && !canEdit->IsNull() && !canEdit->AsBoolean()
        && (name.contains(QLatin1String("MIN")) || name.contains(QLatin1String("MAX")));
}

// A premix's nutrient drawn red gives what its doses give against its norm,
// so that the colour is not taken for a broken limit of an optimal recipe.
void DeviationFromNormHint(const TDBGridEh& grid, const TFieldsCache& fc, int rcpIndex, THintParamsEh& params,
                           bool& processed)
{
    const TField* value = fc.RcpField(rcpIndex, mdstRcpQltData, mbctPercent);
    const TField* norm = fc.RcpField(rcpIndex, mdstRcpQltData, mbctNorm);
    // The comparison is exact, like the one GridCellParams uses to paint a premix's nutrient, so
    // the hint and the red colour follow the same test.
    if (!value || !norm || value->AsFloat() == norm->AsFloat())
        return;
    // Stays empty when the grid has no table or the table no MEASURE_NAME; the hint then shows
    // bare numbers.
    QString unit;
    if (const TField* measure = grid.DataSet() ? grid.DataSet()->FindField(QStringLiteral("MEASURE_NAME")) : nullptr)
        unit = measure->AsString();
    const QString& text = value->AsFloat() > norm->AsFloat()
        ? LC("Выделено красным: состав премикса с наполнителем даёт %s %s, больше нормы %s %s.")
        : LC("Выделено красным: состав премикса с наполнителем даёт %s %s, меньше нормы %s %s.");
    // The unit fills two of the four places, after the value and after the norm. The display texts
    // are used so that the hint repeats the number as the cell formats it: a value of 12 against a
    // norm of 10 gives the "больше нормы" text.
    params.HintStr = Fmt(text, value->DisplayText().trimmed(), unit, norm->DisplayText().trimmed(), unit);
    processed = true;
}

} // namespace

// Tells whose recipe a cell speaks of, as an index into the module's recipes. The column must have
// a field, as it is read without a test; GridCellParams and DataHintShow check that before they
// call. Without an active recipe the name column gives -1.
int TfmAbstMixEditor::ColumnRcpIndex(const TColumnEh* column) const
{
    // The raw's name speaks of the active recipe.
    if (column->Field()->Tag() == mbctName)
        return ActiveRcp() ? FMixDM->IndexOfRcp(ActiveRcp()) : -1;
    return FColumnsCache.RcpIndex(column);
}

// Answers for the table's current row, so it is right for a drawn cell only while the grid keeps
// the drawn row current. A missing field or a NULL counts as a used raw.
bool TfmAbstMixEditor::IsCurrentRawUnused() const
{
    const TField* unused = FMixDM->Grids().FieldsCache().CommonField(mdstMultiblendData, mbctIsUnusedRaw);
    return unused && !unused->IsNull() && unused->AsBoolean();
}

// Wires one grid to the editor. The handlers capture the editor, so it has to live as long as they
// can fire, and dgrRcpQM must already be set when its grid is passed: the OnEnter handler is
// attached by comparing with it.
void TfmAbstMixEditor::ConnectGridHandlers(TDBGridEh& grid)
{
    grid.SetOption(dgAlwaysShowSelection, true);
    // Rows come and go through the module's commands, not the grid's keys.
    grid.SetAllowedOperations(alopUpdateEh);
    grid.Events().OnGetCellParams = [this](TDBGridEh* g, TColumnEh* column, TColCellParamsEh& params) {
        GridCellParams(g, column, params);
    };
    grid.Events().OnDrawColumnCell = [this](TDBGridEh* g, const QRect& rect, int, TColumnEh* column, TGridDrawState) {
        DrawRcpFrame(g, rect, column);
    };
    grid.Events().OnDataHintShow = [this](TDBGridEh* g, const QPoint&, TGridCoordEh cell, const QPoint&, TColumnEh* column,
                                 THintParamsEh& params, bool& processed) {
        DataHintShow(g, cell.Row, column, params, processed);
    };
    grid.Events().OnKeyDown = [this](TDBGridEh* g, int& key, Qt::KeyboardModifiers shift) { GridKeyDown(g, key, shift); };
    // SyncMeasureEditor runs even when ColEnter returns early because of a held mouse button, so
    // whether the cell can be edited is settled before the release.
    grid.Events().OnColEnter = [this](TDBGridEh* g) {
        ColEnter(g);
        if (g == dgrRcpQM)
            SyncMeasureEditor(*g);
    };
    // Focus can come back to the grid with the column unchanged but another page shown, so editing
    // is settled on entry as well as on a change of column.
    if (&grid == dgrRcpQM)
        grid.Events().OnEnter = [this](TDBGridEh* g) { SyncMeasureEditor(*g); };
    grid.Events().OnTitleClick = [this](TColumnEh* column) { TitleClick(column); };
    grid.Events().OnMouseDown = [this](TDBGridEh* g, Qt::MouseButton, Qt::KeyboardModifiers, const QPoint&) {
        GridMouseDown(g);
    };
    grid.Events().OnMouseUp = [this](TDBGridEh* g, Qt::MouseButton, Qt::KeyboardModifiers, const QPoint&) { GridMouseUp(g); };
    // A press whose release never reaches the grid (a dialog opened by the
    // press took it) holds nothing back once the grid is left.
    grid.Events().OnExit = [this](TDBGridEh* g) {
        if (g == FMouseDownGrid)
            FMouseDownGrid = nullptr;
    };
}

// Works in layers, and a later layer overwrites the colour of an earlier one: unused row, limits
// and prices, concentrate line, zero price, the raw's own colour, strike-out, and last the raw's
// faults. Moving a block therefore changes which meaning wins. Bold, italic and strike-out add up
// instead.
void TfmAbstMixEditor::GridCellParams(TDBGridEh* grid, TColumnEh* column, TColCellParamsEh& params)
{
    const TField* field = column->Field();
    if (!field || !FMixDM)
        return;
    const TFieldsCache& fc = FMixDM->Grids().FieldsCache();
    const int kind = field->Tag();
    const TMultiblendDataSetType type = FColumnsCache.GetGridType(*grid);
    const bool mainGrid = grid == dgrDDB;
    const bool selected = (params.State & gdSelected) != 0;
    TMixedFeedRcpData* active = ActiveRcp();
    const int rcpIndex = ColumnRcpIndex(column);
    // 0 means that the cell belongs to no recipe. The range is tested because the index comes from
    // the columns cache and may be -1.
    const int rcpID = rcpIndex >= 0 && rcpIndex < FMixDM->RcpCount() ? FMixDM->GetRcp(rcpIndex)->RcpID() : 0;
    const bool activeColumn = active && rcpID == active->RcpID();
    const auto rcpField = [&](TMultiBlendCollumnType k) { return fc.RcpField(rcpIndex, type, k); };
    const auto common = [&](TMultiBlendCollumnType k) { return fc.CommonField(type, k); };
    // With an output cost of 20000 the threshold is 100, so a shadow price of 120 or -120 is bold
    // and 100 is not. The 0 used without an active recipe has no effect, since the threshold is
    // read only for the active recipe's columns.
    const double threshold = active ? kPriceThreshold * active->OutCost() : 0;
    // A missing field exceeds nothing, so callers may pass a lookup's result untested. The sign is
    // dropped because a saving matters as much as a rise.
    const auto exceeds = [](const TField* f, double limit) { return f && std::abs(f->AsFloat()) > limit; };

    // Unused raws are grey and carry no other meaning.
    const bool unused = !selected && mainGrid && IsCurrentRawUnused();
    // The selected cell of an unused raw is not counted as unused: it keeps the selection colour
    // and goes through the steps for ordinary raws.
    if (unused)
        params.Background = MixColors::UnusedRaw;
    const bool meaningful = IsKind(kind, {mbctName, mbctPercent, mbctMinPercent, mbctMaxPercent, mbctMinusPrice,
                                          mbctPlusPrice, mbctDelta, mbctRawTotalQNT, mbctSV, mbctFeedPrgRawMin,
                                          mbctFeedPrgRawMax, mbctMinusPriceGlobalRestrict,
                                          mbctPlusPriceGlobalRestrict});
    // These columns hold one value for the whole programme, so they are read through the common
    // fields and not through a recipe index.
    const bool programmeWide = type == mdstMultiblendData
        && IsKind(kind, {mbctRawTotalQNT, mbctFeedPrgRawMin, mbctFeedPrgRawMax, mbctMinusPriceGlobalRestrict,
                         mbctPlusPriceGlobalRestrict});
    if (!unused && meaningful && programmeWide) {
        // The total is faulty below the minimum or above the maximum, and a NULL limit is not
        // checked. With limits 50 and 80 a total of 45 or 81 is marked, while 50 and 80 themselves
        // pass.
        if (kind == mbctRawTotalQNT) {
            const TField* total = common(mbctRawTotalQNT);
            const TField* mn = common(mbctFeedPrgRawMin);
            const TField* mx = common(mbctFeedPrgRawMax);
            if (total && mn && mx
                && ((!total->IsNull() && !mn->IsNull() && mn->AsFloat() > total->AsFloat())
                    || (!mx->IsNull() && total->AsFloat() > mx->AsFloat()))) {
                params.FontColor = MixColors::Violated;
                MakeBold(params);
            }
        } else {
            const TField* limitType = common(mbctGlobalRestrictLimitType);
            const int lt = limitType ? limitType->AsInteger() : 0;
            // A limit type of 1 says that the minimum binds, 2 that the maximum does; anything
            // else, or no field, binds neither. The recipe columns and the hints read the type the
            // same way.
            const bool binding = (lt == 1 && kind == mbctFeedPrgRawMin) || (lt == 2 && kind == mbctFeedPrgRawMax);
            if (binding)
                params.FontColor = MixColors::BindingLimit;
            const TField* minus = common(mbctMinusPriceGlobalRestrict);
            const TField* plus = common(mbctPlusPriceGlobalRestrict);
            // Measured against the cost of the whole programme, as the limit spans its recipes;
            // the recipe columns use the active recipe's cost.
            const double total = kPriceThreshold * FTotalCost;
            // A binding limit turns bold together with the prices, so that the limit worth moving
            // stands out in its own column too. One large price of the two is enough.
            if ((binding || kind == mbctMinusPriceGlobalRestrict || kind == mbctPlusPriceGlobalRestrict) && minus
                && plus && (exceeds(minus, total) || exceeds(plus, total)))
                MakeBold(params);
        }
    } else if (!unused && meaningful && rcpIndex >= 0) {
        const TField* limitType = rcpField(mbctLimitType);
        const int lt = limitType ? limitType->AsInteger() : 0;
        const bool bindingKind = (lt == 1 && kind == mbctMinPercent) || (lt == 2 && kind == mbctMaxPercent);
        const TField* balance = rcpField(mbctBalance);
        // Missing or NULL counts as not balanced, which keeps the binding colour off nutrients
        // whose state is unknown.
        const bool balanced = balance && !balance->IsNull() && balance->AsBoolean();
        if (type == mdstMultiblendData) {
            // Raws get the colour alone here; their shadow prices are made bold further down,
            // together with those of the other tables.
            if (bindingKind && limitType)
                params.FontColor = MixColors::BindingLimit;
        } else if (!IsKind(kind, {mbctPercent, mbctMinusPrice, mbctPlusPrice})) {
            if (type == mdstRcpQltData) {
                // Leaves the whole method, not just this branch: without a limit type field the
                // cell gets none of the later colours.
                if (!limitType)
                    return;
                // A limit the recipe's shares leave (its deviation is not 0)
                // is broken, not met at its edge.
                const TField* delta = rcpField(mbctDelta);
                // The sign tells which side is broken: -0.5 marks the minimum, 0.5 the maximum,
                // and 0 or NULL neither. This is tested before the binding case, so a broken limit
                // is not shown as one just met.
                const double off = delta && !delta->IsNull() ? delta->AsFloat() : 0;
                if ((off < 0 && kind == mbctMinPercent) || (off > 0 && kind == mbctMaxPercent)) {
                    params.FontColor = MixColors::Violated;
                    MakeBold(params);
                } else if (bindingKind) {
                    if (balanced && off == 0)
                        params.FontColor = MixColors::BindingLimit;
                    // Bold is a question of price and is limited to the active recipe, whose cost
                    // the threshold is taken from; the binding colour above applies to any recipe.
                    if (activeColumn && rcpField(mbctMinusPrice) && rcpField(mbctPlusPrice)
                        && (exceeds(rcpField(mbctMinusPrice), threshold) || exceeds(rcpField(mbctPlusPrice), threshold)))
                        MakeBold(params);
                }
            } else if (IsKind(kind, {mbctMinPercent, mbctMaxPercent})) {
                // For the remaining tables a limit is taken as binding when the value equals it
                // exactly. A value of 12 with a minimum of 12 is marked; 0 with a minimum of 0 is
                // not, as a zero value says nothing about the limit.
                const TField* value = rcpField(mbctPercent);
                const TField* limit = rcpField(static_cast<TMultiBlendCollumnType>(kind));
                if (limit && value && value->AsFloat() != 0 && value->AsFloat() == limit->AsFloat() && balanced) {
                    params.FontColor = MixColors::BindingLimit;
                    MakeBold(params);
                }
            }
        }
        if (grid == dgrRcpQM && IsKind(kind, {mbctPercent, mbctName})) {
            bool deviates = false;
            // A premix is judged against its norm and any difference counts. Other mixes are
            // judged by the deviation, which must be over 1 either way in a balanced row: 1.2 is
            // marked, 1 is not.
            if (IsPremixMixType(GetMixType())) {
                const TField* value = rcpField(mbctPercent);
                const TField* norm = rcpField(mbctNorm);
                deviates = value && norm && value->AsFloat() != norm->AsFloat();
            } else {
                deviates = exceeds(rcpField(mbctDelta), 1) && balanced;
            }
            if (deviates) {
                params.FontColor = MixColors::Violated;
                MakeBold(params);
            }
        }
        // Tints would hide the selection, so a selected cell takes none. The percent column is
        // tinted for every recipe, the limits only for the active one, which shows whose limits
        // are being worked on.
        if (!selected) {
            if (kind == mbctPercent)
                params.Background = MixColors::Percent;
            else if (activeColumn && kind == mbctMinPercent)
                params.Background = MixColors::ActiveMin;
            else if (activeColumn && kind == mbctMaxPercent)
                params.Background = MixColors::ActiveMax;
        }
        // In a price column the cell's own field is the shadow price, so no further lookup is
        // needed.
        if (activeColumn && IsKind(kind, {mbctMinusPrice, mbctPlusPrice}) && exceeds(field, threshold))
            MakeBold(params);
    }

    const bool focused = (params.State & gdFocused) != 0;
    if (mainGrid && !selected && !focused) {
        const TField* id = common(mbctID);
        // Comes after the grey of unused raws and the column tints and so replaces them: the
        // concentrate's line looks the same across its cells, apart from a selected or focused
        // one.
        if (id && id->AsInteger() == RcpIDs::VirtualConcentrateRaw)
            params.Background = MixColors::ConcentrateLine;
    }
    // Tied to the right to see prices, since the colour by itself would tell that a price is zero.
    if (mainGrid && kind == mbctPrice && !unused && FMixDM->AllowedShowRcpPrices()) {
        const TField* price = common(mbctPrice);
        if (price && price->AsFloat() == 0)
            params.Background = MixColors::ZeroPrice;
    }
    // Stays null outside the raws' table or without an active recipe; the steps for the name
    // column below rely on this test.
    TRcpRaw* raw = type == mdstMultiblendData && active ? FMixDM->Grids().GetCurrentRaw() : nullptr;
    if (mainGrid && kind == mbctName && raw) {
        // Remains invalid when one of the first two cases wins, because GetRawCellColor is then
        // not called. That is why the test for italic names those cases again besides asking for a
        // valid colour.
        QColor own;
        if (raw->IsOuterDoze())
            params.FontColor = MixColors::OuterDoze;
        else if (raw->IsDavalRaw())
            params.FontColor = MixColors::DavalRaw;
        else if (GetRawCellColor(column, params.State, own))
            params.FontColor = own;
        if (raw->IsOuterDoze() || raw->IsDavalRaw() || own.isValid())
            params.Font.setItalic(true);
    }
    if (type == mdstMultiblendData) {
        const TField* id = common(mbctID);
        const int rawID = id ? id->AsInteger() : 0;
        // 0 stands for a row without a raw, which cannot be disabled.
        if (rawID != 0) {
            bool strike = false;
            // In a programme, recipe id 0 asks about the whole programme and strikes the entire
            // row. A raw disabled in one recipe strikes just that recipe's figures. The list of
            // kinds matters: the name column resolves to the active recipe, and without the list
            // the name would be struck as if the raw were off everywhere.
            if (IsProgrammeMixType(GetMixType()))
                strike =
                    FMixDM->Raws().IsRawDisabled(0, rawID)
                    || (FMixDM->Raws().IsRawDisabled(rcpID, rawID)
                        && IsKind(kind, {mbctPercent, mbctMinPercent, mbctMaxPercent, mbctMinusPrice, mbctPlusPrice,
                                         mbctMinPrice, mbctMaxPrice, mbctFeedPrgRawMin, mbctFeedPrgRawMax}));
            else
                strike = FMixDM->Raws().IsRawDisabled(rcpID, rawID);
            if (strike)
                params.Font.setStrikeOut(true);
        }
    }
    if (mainGrid && kind == mbctName && raw) {
        bool marked = false;
        // Runs last so that a fault outranks the raw's own colour. A missing external id is looked
        // at only when the check has passed and the setting asks for it.
        if (!raw->VerifyQlt(active, nullptr)) {
            params.FontColor = MixColors::RawFault;
            marked = true;
        } else if (FSettings.HighlightEmptyExternalID && raw->ExternalID().isEmpty()) {
            params.FontColor = MixColors::NoExternalID;
            marked = true;
        }
        // On the highlight colour a marking could be unreadable, so the palette's own text colour
        // for selections is used there.
        if (marked && params.Background == QApplication::palette().color(QPalette::Active, QPalette::Highlight))
            params.FontColor = QApplication::palette().color(QPalette::Active, QPalette::HighlightedText);
    }
}

// The kind returned has to be the leftmost column of the recipe's block, or the frame's left line
// would cut through the block. The concentrate column leads only when there is a concentrate and
// the recipes are not being compared.
TMultiBlendCollumnType TfmAbstMixEditor::GetRcpFrameFirstKind(const TDBGridEh& grid) const
{
    if (&grid == dgrRcpQM)
        return mbctBalance;
    return FMixDM->Concentrate().HasConcentrate() && !IsCompareMode() ? mbctConc : mbctPercent;
}

// Called for each drawn cell and adds just the vertical edge that falls in it, so the lines of the
// rows join into one frame. With a single recipe there is nothing to tell apart and no frame.
void TfmAbstMixEditor::DrawRcpFrame(TDBGridEh* grid, const QRect& rect, TColumnEh* column)
{
    const TMixedFeedRcpData* active = ActiveRcp();
    if (!active || FMixDM->RcpCount() < 2 || !FColumnsCache.IsValid() || !column->Field())
        return;
    const int index = FMixDM->IndexOfRcp(active);
    const TMultiblendDataSetType type = FColumnsCache.GetGridType(*grid);
    TColumnEh* first = FColumnsCache.RcpColumn(index, type, GetRcpFrameFirstKind(*grid));
    // The preferred first column may be absent from the grid; the percent column then carries the
    // left line.
    if (!first)
        first = FColumnsCache.RcpColumn(index, type, mbctPercent);
    const TColumnEh* last = RcpFrameLastColumn(*grid, index);
    TGridCanvas* canvas = grid->Canvas();
    if (!canvas || (column != first && column != last))
        return;
    canvas->Pen = QPen(Qt::black, 1, Qt::SolidLine);
    // Compared, the main grid frames the recipe's one column on both sides.
    const bool both = column == first && grid == dgrDDB && IsCompareMode();
    // Two separate tests, not an either-or: when the block is one column wide, the same cell needs
    // both lines.
    if (column == first)
        canvas->Line(rect.topLeft(), rect.bottomLeft());
    if (column == last || both)
        canvas->Line(rect.topRight(), rect.bottomRight());
}

void TfmAbstMixEditor::ColorRcpColumnTitles(TDBGridEh& grid)
{
    // The grid must be known to the cache before its type is asked for in the next step.
    if (!ActiveRcp() || !FColumnsCache.IsValid() || !FColumnsCache.Knows(grid))
        return;
    const TMultiblendDataSetType g = FColumnsCache.GetGridType(grid);
    const bool mainGrid = &grid == dgrDDB;
    const bool racionEditor = IsRacionMixType(GetMixType());
    for (int i = 0; i < FMixDM->RcpCount(); ++i) {
        const TMixedFeedRcpData* rcp = FMixDM->GetRcp(i);
        const QColor color = GetCalcStateColor(rcp->Calc().CalcState(), FSettings.ThemeActive);
        std::vector<TMultiBlendCollumnType> kinds{mbctPercent, mbctMinPercent, mbctMaxPercent, mbctConcPct};
        if (racionEditor || (!mainGrid && rcp->IsRacion()))
            kinds.push_back(mbctSV);
        kinds.push_back(mainGrid ? mbctConc : mbctBalance);
        // A kind the grid has no column for yields null and is passed over, so one list can serve
        // both grids.
        for (TMultiBlendCollumnType kind : kinds)
            if (TColumnEh* column = FColumnsCache.RcpColumn(i, g, kind))
                column->Title().SetColor(color);
    }
}

void TfmAbstMixEditor::RefreshGridColumns()
{
    ColorRcpColumnTitles(*dgrDDB);
    ColorRcpColumnTitles(*dgrRcpQM);
    ShowCalcStateCaption();
}

// -------------------------------------------------------------------- hints

void TfmAbstMixEditor::DataHintShow(TDBGridEh* grid, int cellRow, TColumnEh* column, THintParamsEh& params,
                                    bool& processed)
{
    const TField* field = column ? column->Field() : nullptr;
    TMixedFeedRcpData* active = ActiveRcp();
    // Handled before the active recipe is required, because a premix's percent column names its
    // recipe itself. Other premix columns go on to the limit hints.
    if (field && grid == dgrRcpQM && IsPremixMixType(GetMixType()) && IsKind(field->Tag(), {mbctPercent, mbctName})) {
        DeviationFromNormHint(*grid, FMixDM->Grids().FieldsCache(), ColumnRcpIndex(column), params, processed);
        return;
    }
    if (!field || !active || !IsKind(field->Tag(), {mbctMinPercent, mbctMaxPercent, mbctMaxPrice}))
        return;
    const int kind = field->Tag();
    const bool mainGrid = grid == dgrDDB;
    const TMultiblendDataSetType type = FColumnsCache.GetGridType(*grid);
    const TFieldsCache& fc = FMixDM->Grids().FieldsCache();
    const int index = FMixDM->IndexOfRcp(active);
    const TField* limitType = fc.RcpField(index, type, mbctLimitType);
    const TField* minus = fc.RcpField(index, type, mbctMinusPrice);
    const TField* plus = fc.RcpField(index, type, mbctPlusPrice);
    if (!limitType || !minus || !plus)
        return;
    const TField* maxPrice = mainGrid ? fc.RcpField(index, type, mbctMaxPrice) : nullptr;
    // Stays 0 for the maximum price, which cannot be a binding limit, so no step is derived from
    // it.
    double limit = 0;
    if (kind != mbctMaxPrice)
        if (const TField* f = fc.RcpField(index, type, static_cast<TMultiBlendCollumnType>(kind)))
            limit = f->AsFloat();
    QString text;
    const int lt = limitType->AsInteger();
    const bool binding = (lt == 1 && kind == mbctMinPercent) || (lt == 2 && kind == mbctMaxPercent);
    TDataSet* table = grid->DataSet();
    // The shadow prices are read from the table's current record, so the lines about changing a
    // limit are built only when the mouse is over that same row.
    if (binding && table && cellRow == table->Rows().CurrentDisplayRow()) {
        // The step is derived from the size of the limit, by the raws' rule in the main grid and
        // by the nutrients' rule in the other.
        const double step = mainGrid ? TRcpRaw::GetRawDelta(limit) : TRcpQlt::GetQltDelta(limit);
        QString unit = QStringLiteral("%");
        if (!mainGrid)
            if (const TField* measure = table->FindField(QStringLiteral("MEASURE_NAME")))
                unit = measure->AsString();
        const auto line = [&](const char* pattern, const TField* price) {
            // A negative price brings its own sign in the display text; a rise gets a plus, so 12
            // reads "+12" and -5 stays "-5".
            const QString sign = price->AsFloat() > 0 ? QStringLiteral("+") : QString();
            return Fmt(LC(pattern), FloatToStr(step), unit, sign + price->DisplayText(), FSettings.CurrencyShortName);
        };
        if (minus->AsFloat() != 0)
            text = line("Уменьшение на %s%s изменит цену: %s %s", minus);
        if (plus->AsFloat() != 0) {
            if (!text.isEmpty())
                text += QLatin1Char('\n');
            text += line("Увеличение на %s%s изменит цену: %s %s", plus);
        }
    }
    if (maxPrice && maxPrice->AsFloat() != 0) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += LC("Макс. цена") + QStringLiteral(": ") + FloatToStr(RoundToDigits(maxPrice->AsFloat(), 0));
    }
    // With nothing to say, processed is left as it came, and the hint is not claimed.
    if (!text.isEmpty()) {
        params.HintStr = text;
        processed = true;
    }
}

// ------------------------------------------------------------------ footers

void TfmAbstMixEditor::SetupMixGridFooters()
{
    TDBGridEh& grid = *dgrDDB;
    // The rows are the total, the price difference and the price, in this order. The labels here,
    // both refresh methods and DrawFooterParams address them by number, so a change of order has
    // to be made in all of them.
    grid.Footer().SetFooterRowCount(3);
    grid.Footer().SetSumListActive(true);
    QFont font = grid.Footer().FooterFont();
    font.setBold(true);
    grid.Footer().SetFooterFont(font);
    const bool racion = IsRacionMixType(GetMixType());
    for (int i = 0; i < FColumnsCache.RcpCount(); ++i) {
        // Static text, because the figures come from the recipe's own sums and costs and not from
        // adding up the column's cells.
        if (TColumnEh* pct = FColumnsCache.RcpColumn(i, mdstMultiblendData, mbctPercent))
            for (int row = 0; row < 3; ++row)
                pct->Footers(row).SetValueType(fvtStaticText);
        if (racion)
            if (TColumnEh* sv = FColumnsCache.RcpColumn(i, mdstMultiblendData, mbctSV))
                sv->Footers(0).SetValueType(fvtStaticText);
    }
    if (TColumnEh* name = FColumnsCache.CommonColumn(mdstMultiblendData, mbctName)) {
        const QString& cur = FSettings.CurrencyShortName;
        const QStringList texts = racion
            ? QStringList{LC("Всего, кг"), Fmt(LC("Разница, %s"), cur), Fmt(LC("Цена, %s"), cur)}
            : QStringList{LC("Всего, %"), Fmt(LC("Разница, %s/т:"), cur), Fmt(LC("Отп. цена, %s/т"), cur)};
        for (int row = 0; row < 3; ++row) {
            name->Footers(row).SetValueType(fvtStaticText);
            name->Footers(row).SetValue(texts[row]);
        }
    }
    grid.Footer().OnGetFooterParams = [this](TDBGridEh*, int, int row, TColumnEh* column, TColCellParamsEh& params) {
        DrawFooterParams(row, column, params);
    };
    // The columns have just become static text and hold no figures yet, so both refreshes fill
    // them at once.
    RefreshPctFooters();
    RefreshPriceFooters();
}

void TfmAbstMixEditor::RefreshPctFooters()
{
    if (!FColumnsCache.IsValid())
        return;
    // Writes only a text that differs, so a recalculation that leaves the sum alone does not touch
    // the footer. Columns that are absent or have no footer are skipped.
    const auto put = [](TColumnEh* column, const QString& text) {
        if (column && column->FooterCount() > 0 && column->Footers(0).Value() != text)
            column->Footers(0).SetValue(text);
    };
    // Bounded by both counts, since the module's recipes and the cached columns can differ in
    // number.
    for (int i = 0; i < FMixDM->RcpCount() && i < FColumnsCache.RcpCount(); ++i) {
        const TMixedFeedRcpData* rcp = FMixDM->GetRcp(i);
        // Up to six decimals without trailing zeros: a sum of 100 shows as "100" and 99.5 keeps
        // its one decimal. DrawFooterParams turns this text back into a number to choose the
        // colour.
        put(FColumnsCache.RcpColumn(i, mdstMultiblendData, mbctPercent),
            FormatFloat(QStringLiteral("#,##0.######"), rcp->RawPctSum()));
        if (IsRacionMixType(GetMixType()))
            put(FColumnsCache.RcpColumn(i, mdstMultiblendData, mbctSV),
                FormatFloat(QStringLiteral("#,##0.###"), rcp->Sums().DryMatterValue()));
    }
}

void TfmAbstMixEditor::RefreshPriceFooters()
{
    if (!FColumnsCache.IsValid())
        return;
    const QString format = MoneyPicture(FSettings.CurrencyHasParts);
    for (int i = 0; i < FMixDM->RcpCount() && i < FColumnsCache.RcpCount(); ++i) {
        TColumnEh* pct = FColumnsCache.RcpColumn(i, mdstMultiblendData, mbctPercent);
        if (!pct)
            continue;
        const TMixedFeedRcpData* rcp = FMixDM->GetRcp(i);
        // The change of the selling price over the base the user chose.
        const double delta = FMixDM->Costs().GetRcpDeltaPrice(*rcp);
        // The footer count is tested per row, so a grid whose three rows are not set up yet is
        // simply left without these figures.
        if (pct->FooterCount() > 1)
            pct->Footers(1).SetValue(FormatFloat(format, delta));
        if (pct->FooterCount() > 2)
            pct->Footers(2).SetValue(FormatFloat(format, rcp->OutCost()));
    }
}

void TfmAbstMixEditor::DrawFooterParams(int row, TColumnEh* column, TColCellParamsEh& params)
{
    if (!column->FieldName().toUpper().contains(QLatin1String("PERCENT")))
        return;
    // The event hands over just the formatted text, so the number has to be read back from it.
    const double value = FooterNumber(params.Text);
    // An invalid colour means that the sum needs no marking. In the second row a difference of 150
    // is bold and dark red, -150 bold and green, 0 plain; the third row is left alone.
    if (row == 0) {
        if (const QColor color = PctSumColor(value); color.isValid())
            params.FontColor = color;
    } else if (row == 1 && value != 0) {
        params.Font.setBold(true);
        params.FontColor = value > 0 ? MixColors::DarkRed : MixColors::Green;
    }
}

// --------------------------------------------------------------------- keys

void TfmAbstMixEditor::GridKeyDown(TDBGridEh* grid, int& key, Qt::KeyboardModifiers)
{
    // The keyboard moves the cell: its column is entered at once.
    if (grid == FMouseDownGrid)
        FMouseDownGrid = nullptr;
    // Tested before the Enter handling, as Enter also starts an edit. Zeroing the key keeps the
    // grid from acting on it. The table is not tested again, because TypesIntoFixedLimit gives
    // true only with one present.
    if (grid == dgrRcpQM && TypesIntoFixedLimit(*grid, key)) {
        key = 0;
        TDataSet* table = grid->DataSet();
        const TField* qltName = table->FindField(QStringLiteral("QLT_NAME"));
        AppMessageBox(Fmt(LC("Изменять ограничение можно только у показателя питательности \"%s+Ф\""),
                          qltName ? qltName->AsString() : QString()),
                      CONFMSG_WARNING);
        CancelIfEditing(table);
        return;
    }
    if (IsEnterKey(key) && KeepEditingAfterEnter(*grid))
        key = 0;
}

// Returns true when Enter was used up here, and GridKeyDown then zeroes the key. With no edit open
// and nothing typed it returns false and Enter keeps its usual meaning in the grid.
bool TfmAbstMixEditor::KeepEditingAfterEnter(TDBGridEh& grid)
{
    // The grid has written the typed text when Enter comes here (the module
    // may have posted the row with it already).
    TDataSet* table = grid.DataSet();
    // The cast gives null when there is no editor or it is not a line edit; the table's state
    // alone then decides.
    const auto* typed = qobject_cast<const QLineEdit*>(grid.InplaceEditor());
    const bool editing = table && (table->State() == dsEdit || table->State() == dsInsert);
    if (!table || !(editing || (typed && typed->isModified())))
        return false;
    // The row is posted and the same cell takes the next number, as a
    // column of figures is typed. The module may have laid its rows out
    // anew while it took the number and the grid's cursor gone back to the
    // first column: the cell is the one the editor stood over, opened again
    // once the module has shown what the number changed (it may take no
    // input any more).
    const QWidget* editor = grid.InplaceEditor();
    // Must be read before the editor is hidden below, as its position is the only trace of the
    // cell once the cursor has moved. If no editor stands in the viewport, the selected column is
    // used.
    const int column = editor && editor->parentWidget() == grid.viewport()
        ? grid.indexAt(editor->geometry().center()).column()
        : grid.SelectedIndex();
    grid.HideEditor(true);
    RunReported([table] {
        // The state is asked again because closing the editor may already have posted the row, and
        // Post is meant for a row still being edited.
        if (table->State() == dsEdit || table->State() == dsInsert)
            table->Post();
    });
    // A zero timer fires once control is back in the event loop. The grid is the timer's context
    // object, so the call is dropped if the grid is destroyed first. A column of -1, when no cell
    // lay under the editor, leaves the cursor where it is.
    QTimer::singleShot(0, &grid, [grid = &grid, column] {
        if (column >= 0 && grid->SelectedIndex() != column)
            grid->SetSelectedIndex(column);
        grid->ShowEditor();
    });
    return true;
}

// -------------------------------------------------------------------- mouse

void TfmAbstMixEditor::GridMouseDown(TDBGridEh* grid)
{
    // While this is set, ColEnter returns at once, which puts off changing the active recipe until
    // the release. The column is kept so that GridMouseUp can tell whether the press moved to
    // another one.
    FMouseDownGrid = grid;
    FMouseDownColumn = grid->SelectedIndex();
}

void TfmAbstMixEditor::GridMouseUp(TDBGridEh* grid)
{
    if (grid != FMouseDownGrid)
        return;
    // Has to be cleared before ColEnter is called below, which would otherwise return without
    // doing anything.
    FMouseDownGrid = nullptr;
    // The column the press chose is entered now, once. A press on the
    // grid's own current cell enters it too when it belongs to a recipe
    // other than the active one (the other grid made that one active).
    const TField* field = grid->SelectedField();
    // 0 for a column that belongs to no recipe, such as the name; a click that stays on such a
    // column enters nothing.
    const int rcpID = field ? TMultiBlendGrids::GetRcpIDByFieldName(field->FieldName()) : 0;
    const bool otherRcp = rcpID != 0 && (!ActiveRcp() || ActiveRcp()->RcpID() != rcpID);
    if (grid->SelectedIndex() != FMouseDownColumn || otherRcp)
        ColEnter(grid);
}

void TfmAbstMixEditor::ScrollGridsTogether()
{
    // Each recipe's block is as wide in both grids, and so are the columns
    // before the blocks: scrolled by the same pixels the blocks stand one
    // under the other. The other grid only follows, so that one grid's
    // shorter range never holds the scrolled one back.
    const auto follow = [this](TDBGridEh* from, TDBGridEh* to) {
        // Meant to run once per editor: a second call would connect the scroll bars again.
        connect(from->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this, to](int value) {
            // Setting the other bar makes it report a change too. If one grid is at 500 and the
            // other can reach only 300, the flag keeps that 300 from being sent back to the first.
            if (FScrollingTogether)
                return;
            // Restores the flag on leaving the handler, whichever way it is left.
            const QScopedValueRollback together(FScrollingTogether, true);
            to->horizontalScrollBar()->setValue(value);
        });
    };
    follow(dgrDDB, dgrRcpQM);
    follow(dgrRcpQM, dgrDDB);
}

void TfmAbstMixEditor::TitleClick(TColumnEh* column)
{
    column->Grid()->SetSelectedIndex(column->Index());
    // Called directly as well, because selecting the column that is already current need not count
    // as entering it. Entering the same column twice does no harm: the same recipe is set again.
    ColEnter(column->Grid());
}

// The unit column can be edited only while it shows the ellipsis button. Other columns can be
// edited except on the relations page; without a page control they can be.
void TfmAbstMixEditor::SyncMeasureEditor(TDBGridEh& grid)
{
    const TColumnEh* column = grid.SelectedColumn();
    if (column && column->FieldName() == QLatin1String("MEASURE_NAME"))
        grid.SetEditing(column->ButtonStyle() == cbsEllipsis);
    else
        grid.SetEditing(!pgcRcpQM || pgcRcpQM->currentWidget() != tsRcpRelations);
}

void TfmAbstMixEditor::ColEnter(TDBGridEh* grid)
{
    // Two separate holds: a counter, which lets nested sections lock it, and a mouse button still
    // down in either grid. GridMouseUp makes up for the entry skipped by the second.
    if (fLockColEnter > 0 || FMouseDownGrid)
        return;
    const TField* field = grid->SelectedField();
    const int id = field ? TMultiBlendGrids::GetRcpIDByFieldName(field->FieldName()) : 0;
    // A column of no recipe, or an id the module does not know, keeps the active recipe as it is.
    // The titles are refreshed in either case.
    if (TMixedFeedRcpData* rcp = id != 0 ? FMixDM->GetRcpByID(id) : nullptr)
        SetActiveRcp(rcp);
    RefreshGridColumns();
}
