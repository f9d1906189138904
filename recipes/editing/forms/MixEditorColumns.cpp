// The columns of the mix editor's grids: one block per recipe built from
// the module's run-time fields, fixed widths so that a recipe's nutrient
// columns stand exactly under its raw columns, multi-level titles with the
// recipe's number, and the hooks that decide which cells take input.
#include "recipes/editing/forms/AbstMixEditor.h"

#include "core/forms/GridUtils.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "platform/grid/DBGridEh.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/data/RcpNumbering.h"

#include <QScopedValueRollback>
#include <algorithm>

namespace {

// Adds the columns of one table kind's fields to a grid at fixed widths,
// titled by the fields; a field the module lacks gives no column.
class TColumnAdder {
public:
    // Grid and fields are kept by reference, so an adder must not outlive the build method that
    // creates it; the type picks the table whose fields every later call looks up.
    TColumnAdder(TDBGridEh& grid, const TFieldsCache& fields, TMultiblendDataSetType type)
        : FGrid(grid), FFields(fields), FType(type)
    {
    }
    TColumnEh* Common(TMultiBlendCollumnType kind, int width) const { return Add(FFields.CommonField(FType, kind), width); }
    // The recipe's index, not its ID, selects the field. With visible false the column is still
    // created, just hidden, so SyncRcpColumnsVisibility can show it later without a rebuild.
    TColumnEh* Rcp(int rcpIndex, TMultiBlendCollumnType kind, int width, bool visible = true) const
    {
        return Add(FFields.RcpField(rcpIndex, FType, kind), width, visible);
    }
    // The shadow-price columns of every recipe, after all the recipes' blocks.
    void ShadowPrices(int rcpCount, std::initializer_list<TMultiBlendCollumnType> kinds, int width) const
    {
        // Columns are grouped by recipe and then by kind: two recipes with kinds A, B, C give A0
        // B0 C0 A1 B1 C1.
        for (int i = 0; i < rcpCount; ++i)
            for (TMultiBlendCollumnType kind : kinds)
                Rcp(i, kind, width);
    }

private:
    TColumnEh* Add(const TField* field, int width, bool visible = true) const
    {
        // A missing field yields nullptr, which is why callers test the result before setting
        // checkboxes or a display format.
        if (!field)
            return nullptr;
        // The read-only state starts from the field's own; the build methods and
        // UpdateRcpColumnsReadOnly act on the column afterwards.
        TColumnEh* column = AddGridColumn(&FGrid, field->FieldName(), field->DisplayLabel(), width, width,
                                          field->ReadOnly(), false, width);
        column->SetVisible(visible);
        return column;
    }

    TDBGridEh& FGrid;
    const TFieldsCache& FFields;
    TMultiblendDataSetType FType;
};

} // namespace

// Returns false when the module holds no recipes. The grid is then left bound to its source but
// without columns, and the caller must stop before it adds columns or registers the grid in the
// cache again.
bool TfmAbstMixEditor::StartColumns(TDBGridEh& grid, TDataSource* source)
{
    // The cache lets go of the columns before they go.
    FColumnsCache.Reset(grid);
    grid.SetDataSource(source);
    grid.Columns().Clear();
    if (FMixDM->RcpCount() == 0)
        return false;
    // Cells, not rows, are chosen; the widths and the order are the editor's.
    grid.SetOption(dgRowSelect, false);
    grid.SetOption(dgColumnResize, false);
    grid.SetOptionEh(dghColumnMove, false);
    return true;
}

void TfmAbstMixEditor::SetupGrids()
{
    SetupMixAndQMGrids();
    SetupRawQMGridColumns();
}

// The main grid has to be built first, because the nutrient grid copies its column widths through
// CopyColumnWidths. FinishRcpColumns comes last since it works on the columns of both grids.
void TfmAbstMixEditor::SetupMixAndQMGrids()
{
    SetupMixGridColumns();
    SetupRcpQMGridColumns();
    FinishRcpColumns();
}

// The builders look at the active recipe and the concentrate but not at compare or manual mode;
// the visibility pass here applies those two to the fresh columns.
void TfmAbstMixEditor::FinishRcpColumns()
{
    SyncRcpColumnsVisibility();
    UpdateRcpColumnsReadOnly();
    RefreshGridColumns();
}

void TfmAbstMixEditor::SetupMixGridColumns()
{
    dgrDDB->Titles().SetUseMultiTitle(true);
    {
        // The lock stays raised while columns are cleared, built and the first one selected, so
        // column-enter handling can tell these moves from the user's. It is a counter restored at
        // the end of the block, so a lock already held outside survives.
        QScopedValueRollback lock(fLockColEnter, fLockColEnter + 1);
        BuildMixColumns();
        dgrDDB->SetSelectedIndex(0);
    }
    // Clearing the grid dropped the former columns together with their hooks, so each rebuild has
    // to attach them again.
    for (const auto& column : dgrDDB->Columns())
        column->OnGetCellParams = [this](TColumnEh* c, bool editMode, TColCellParamsEh& params) {
            MixCellParams(c, editMode, params);
        };
    SetupMixGridFooters();
}

void TfmAbstMixEditor::BuildMixColumns()
{
    TDBGridEh& grid = *dgrDDB;
    const TMixColumnWidths& w = FSettings.Widths;
    const TFieldsCache& fields = FMixDM->Grids().FieldsCache();
    const TMultiblendDataSetType t = mdstMultiblendData;
    const TMixType mix = GetMixType();
    grid.Columns().BeginUpdate();
    // Runs on every way out, including the early return without recipes, so BeginUpdate is always
    // matched. The two frozen columns are the first two added: external ID and name when the ID is
    // displayed, otherwise the name and the column after it.
    const auto end = ScopeExit([&grid] {
        grid.Columns().EndUpdate();
        grid.SetFrozenCols(2);
    });
    if (!StartColumns(grid, &FMixDM->Grids().dsMultiBlendData))
        return;
    const TColumnAdder add(grid, fields, t);
    if (FSettings.DisplayExternalID)
        add.Common(mbctExternalID, w.WidthExternalID);
    add.Common(mbctName, w.WidthRawName);
    if (IsPremixMixType(mix))
        add.Common(mbctActivity, w.WidthActivity);
    if (TColumnEh* price = add.Common(mbctPrice, w.WidthPrice)) {
        // Prices as money: thousands grouped, kopecks when the currency has them.
        price->SetDisplayFormat(MoneyPicture(FSettings.CurrencyHasParts));
        // This can only take editing away: a price field that is itself read-only stays so even
        // when recipe prices may be shown.
        if (!FMixDM->AllowedShowRcpPrices())
            price->SetReadOnly(true);
    }

    // A programme's own limits on each raw's tonnage come beside the raw,
    // before the recipes: the user finds them without scrolling past every
    // recipe's columns.
    const bool feedPrg = mix == mixFeedPrg;
    if (feedPrg) {
        add.Common(mbctFeedPrgRawMin, w.WidthMinMax);
        add.Common(mbctFeedPrgRawMax, w.WidthMinMax);
    }

    const bool hasConc = FMixDM->Concentrate().HasConcentrate();
    for (int i = 0; i < FMixDM->RcpCount(); ++i) {
        // Recipes are compared by pointer, so the active recipe must be the very object the module
        // holds. Flags, limits and ratios of the other recipes are created hidden, while their
        // percents stay visible.
        const bool active = FMixDM->GetRcp(i) == ActiveRcp();
        if (IsPremixMixType(mix))
            add.Rcp(i, mbctInFeed, w.WidthInFeed, active);
        if (TColumnEh* conc = add.Rcp(i, mbctConc, w.WidthCheckCol, hasConc && active))
            conc->SetCheckboxes(true);
        if (IsRacionMixType(mix)) {
            // The percent gives up exactly what the mbctSV column takes, so the block keeps its
            // width: with WidthPct 100 and WidthDryMatter 40 the two columns are 60 and 40.
            add.Rcp(i, mbctPercent, w.WidthPct - w.WidthDryMatter);
            add.Rcp(i, mbctSV, w.WidthDryMatter);
        } else {
            add.Rcp(i, mbctPercent, w.WidthPct);
        }
        add.Rcp(i, mbctConcPct, w.WidthConcPct, hasConc && active);
        // A premix has a ratio column in place of the minimum and maximum. Code that later asks
        // the cache for a kind left out here must expect no column.
        if (IsPremixMixType(mix)) {
            add.Rcp(i, mbctRawRatio, w.WidthMinMax, active);
        } else {
            add.Rcp(i, mbctMinPercent, w.WidthMinMax, active);
            add.Rcp(i, mbctMaxPercent, w.WidthMinMax, active);
        }
    }
    // These columns are added visible for every recipe; SyncRcpColumnsVisibility then hides those
    // of inactive recipes and, in manual mode, all of them.
    if (!IsPremixMixType(mix))
        add.ShadowPrices(FMixDM->RcpCount(), {mbctMinusPrice, mbctPlusPrice, mbctMaxPrice}, w.WidthPct);
    add.Common(mbctRawTotalQNT, w.WidthMinMax);
    if (feedPrg)
        for (TMultiBlendCollumnType kind :
             {mbctMinusPriceGlobalRestrict, mbctPlusPriceGlobalRestrict, mbctCompRejectionGlobalRestrict})
            add.Common(kind, w.WidthMinMax);
    // Must follow the last added column and precede the titles: RefreshColumnTitles finds its
    // columns through this cache and does nothing for a grid the cache does not know.
    FColumnsCache.SyncFieldsCache(grid, t, fields, FMixDM->RcpCount());
    RefreshColumnTitles(grid);
}

// Fills the one nutrient grid for either of its tables, chosen by the source passed in. The widths
// set here are provisional; SetupRcpQMGridColumns corrects them once the columns are in the cache.
void TfmAbstMixEditor::BuildQltColumns(TDataSource* source)
{
    TDBGridEh& grid = *dgrRcpQM;
    const TMixColumnWidths& w = FSettings.Widths;
    const TFieldsCache& fields = FMixDM->Grids().FieldsCache();
    // The ratio table shares the constraint table's field names.
    const TMultiblendDataSetType t = mdstRcpQltData;
    // Fields are looked up by `t`, but the grid is registered under `bound`. Later lookups must
    // therefore ask GetGridType for the type instead of assuming the constraint table.
    const TMultiblendDataSetType bound = source == &FMixDM->Grids().dsRcpRelData ? mdstRcpRelData : mdstRcpQltData;
    const TMixType mix = GetMixType();
    grid.Columns().BeginUpdate();
    const auto end = ScopeExit([&grid] {
        grid.Columns().EndUpdate();
        // Freezing three columns needs at least a fourth to scroll. With three or fewer, including
        // none when there are no recipes, nothing is frozen.
        grid.SetFrozenCols(grid.Columns().Count() > 3 ? 3 : 0);
    });
    if (!StartColumns(grid, source))
        return;
    const TColumnAdder add(grid, fields, t);
    if (FSettings.DisplayExternalID)
        add.Common(mbctExternalID, w.WidthExternalID);
    if (TColumnEh* print = add.Common(mbctPrint, w.WidthCheckCol))
        print->SetCheckboxes(true);
    add.Common(mbctName, w.WidthRawName);
    add.Common(mbctMeasureName, w.WidthPrice);

    const bool hasConc = FMixDM->Concentrate().HasConcentrate();
    for (int i = 0; i < FMixDM->RcpCount(); ++i) {
        const bool active = FMixDM->GetRcp(i) == ActiveRcp();
        if (!IsPremixMixType(mix))
            if (TColumnEh* balance = add.Rcp(i, mbctBalance, w.WidthCheckCol, active))
                balance->SetCheckboxes(true);
        add.Rcp(i, mbctPercent, w.WidthPct);
        if (IsPremixMixType(mix)) {
            add.Rcp(i, mbctNorm, w.WidthNorm, active);
            add.Rcp(i, mbctInFeed, w.WidthInFeed, active);
            // A premix block ends here: it has a norm and an in-feed value but no balance flag,
            // concentrate percent or limits.
            continue;
        }
        if (IsRacionMixType(mix))
            add.Rcp(i, mbctSV, w.WidthDryMatter);
        add.Rcp(i, mbctConcPct, w.WidthConcPct, hasConc && active);
        add.Rcp(i, mbctMinPercent, w.WidthMinMax, active);
        add.Rcp(i, mbctMaxPercent, w.WidthMinMax, active);
    }
    // The third kind is the deviation, where the main grid has the maximum price, so both grids
    // carry three columns per recipe after the blocks.
    if (!IsPremixMixType(mix))
        add.ShadowPrices(FMixDM->RcpCount(), {mbctMinusPrice, mbctPlusPrice, mbctDelta}, w.WidthPct);
    FColumnsCache.SyncFieldsCache(grid, bound, fields, FMixDM->RcpCount());
    RefreshColumnTitles(grid);
}

// Rebuilds the nutrient grid for the tab now open, then fits its widths to the main grid. The main
// grid's columns must already be in the cache, otherwise there is no width to copy.
void TfmAbstMixEditor::SetupRcpQMGridColumns()
{
    TDBGridEh& grid = *dgrRcpQM;
    const TMixColumnWidths& w = FSettings.Widths;
    const bool relations = pgcRcpQM->currentWidget() == tsRcpRelations;
    grid.Titles().SetUseMultiTitle(true);
    {
        QScopedValueRollback lock(fLockColEnter, fLockColEnter + 1);
        BuildQltColumns(relations ? &FMixDM->Grids().dsRcpRelData : &FMixDM->Grids().dsRcpQltData);
        grid.SetSelectedIndex(0);
    }
    // The same grid object serves both tabs, so editing has to be set each time: off for ratios
    // and on again for constraints.
    grid.SetEditing(!relations);
    // Without recipes BuildQltColumns returns before registering the grid, and there is nothing to
    // fit.
    if (!FColumnsCache.Knows(grid))
        return;
    const TMultiblendDataSetType d = FColumnsCache.GetGridType(grid);
    TColumnEh* print = FColumnsCache.CommonColumn(d, mbctPrint);
    // The print flag takes its width out of the name, so both together are as wide as the main
    // grid's name column: a 20 wide flag and a name width of 200 leave 180 for the name.
    const int p = print ? w.WidthCheckCol : 0;
    FixColumnWidth(print, w.WidthCheckCol);
    FixColumnWidth(FColumnsCache.CommonColumn(d, mbctName), w.WidthRawName - p);
    if (TColumnEh* measure = FColumnsCache.CommonColumn(d, mbctMeasureName)) {
        // Replaces the price width the column was built with.
        FixColumnWidth(measure, w.WidthMeasure);
        measure->SetAlignment(Qt::AlignCenter);
        // A ratio's unit is its nutrients' own.
        if (!relations)
            AttrPickers->OfferMeasurePicker(measure);
    }
    for (const auto& column : grid.Columns())
        column->OnGetCellParams = [this](TColumnEh* c, bool editMode, TColCellParamsEh& params) {
            QltCellParams(c, editMode, params);
        };
    for (int i = 0; i < FMixDM->RcpCount(); ++i) {
        FixColumnWidth(FColumnsCache.RcpColumn(i, d, mbctBalance), w.WidthCheckCol);
        FixColumnWidth(FColumnsCache.RcpColumn(i, d, mbctSV), w.WidthDryMatter);
        // SyncRcpColumnsVisibility sets this width again when it knows which balance flags are
        // hidden.
        FixColumnWidth(FColumnsCache.RcpColumn(i, d, mbctPercent),
                       CalcPctColumnWidth(grid, FMixDM->GetRcp(i)->RcpID()));
        CopyColumnWidths(i, mbctMinPercent, mbctMinPercent);
        CopyColumnWidths(i, mbctMaxPercent, mbctMaxPercent);
        CopyColumnWidths(i, mbctMinusPrice, mbctMinusPrice);
        CopyColumnWidths(i, mbctPlusPrice, mbctPlusPrice);
        // The kinds differ because the deviation stands under the main grid's maximum price and
        // must be as wide.
        CopyColumnWidths(i, mbctMaxPrice, mbctDelta);
    }
}

// No columns are built here: the grid is bound to its table, and RefreshRawQltEditing then looks
// the columns up by field name, so the source must be set first.
void TfmAbstMixEditor::SetupRawQMGridColumns()
{
    TDBGridEh& grid = *dgrRawQM;
    grid.SetDataSource(&FMixDM->RawQlt().dsRawQltData);
    // Existing values may be changed, but rows are neither added nor deleted from this grid.
    grid.SetAllowedOperations(alopUpdateEh);
    grid.Events().OnGetCellParams = [this](TDBGridEh*, TColumnEh* column, TColCellParamsEh& params) {
        RawQltCellLook(column, params);
    };
    RefreshRawQltEditing();
}

// May be called repeatedly, since each call overwrites the read-only state and the hook. It ends
// in CalcModeChecks->Sync, which does not run the `changed` callback, so passing this method as
// that callback causes no endless loop.
void TfmAbstMixEditor::RefreshRawQltEditing()
{
    // Without the user's right the values of a raw are only shown here; the
    // by-formula flags follow the calculation mode of the raw's values.
    for (const char* name : {"QLT_VAL", "ASV"})
        if (TColumnEh* column = dgrRawQM->FindFieldColumn(QLatin1String(name))) {
            column->SetReadOnly(!FSettings.AllowEditingRcpRawQlt);
            // Only the value column is checked row by row; ASV follows the user's right alone.
            if (QLatin1String(name) == QLatin1String("QLT_VAL"))
                column->OnGetCellParams = [this](TColumnEh*, bool editMode, TColCellParamsEh& params) {
                    if (editMode)
                        CanEditRawQlt(params);
                };
        }
    CalcModeChecks->Sync();
}

void TfmAbstMixEditor::CanEditRawQlt(TColCellParamsEh& params)
{
    // The virtual concentrate line has no values of its own, and a row the
    // module marks fixed takes no input.
    const TField* rawID = FMixDM->Grids().FieldsCache().CommonField(mdstMultiblendData, mbctID);
    // A missing field or a null flag leaves the row editable; only an explicit false locks it. The
    // concentrate test reads the current row of the main grid's table, not of this one, and only
    // while that table is active.
    const TField* canEdit = FMixDM->RawQlt().mdsRawQltData.FindField(QStringLiteral("CAN_EDIT"));
    if ((rawID && FMixDM->Grids().mdsMultiBlendData.Active() && rawID->AsInteger() == RcpIDs::VirtualConcentrateRaw)
        || (canEdit && !canEdit->IsNull() && !canEdit->AsBoolean()))
        params.ReadOnly = true;
}

// Gives value cells their editable tint and marks the names of nutrients that fail the raw's check
// against the active recipe.
void TfmAbstMixEditor::RawQltCellLook(TColumnEh* column, TColCellParamsEh& params)
{
    const QString name = column->FieldName();
    // A selected cell keeps the grid's own selection colours until the table is in edit mode; then
    // it is coloured like the others.
    const bool editing = FMixDM->RawQlt().mdsRawQltData.State() == dsEdit;
    if ((params.State & gdSelected) && !editing)
        return;
    if (name == QLatin1String("QLT_VAL") && FSettings.AllowEditingRcpRawQlt)
        params.Background = MixColors::EditableRawQlt;
    // The check needs a recipe's line and an active recipe, so names stay plain when the values
    // shown come from another source.
    if (name != QLatin1String("QLT_NAME") || FMixDM->RawQlt().RawSrc() != rsRcp || !ActiveRcp())
        return;
    const TField* qltID = FMixDM->RawQlt().mdsRawQltData.FindField(QStringLiteral("QLT_ID"));
    TRcpRaw* raw = FMixDM->Grids().GetCurrentRaw();
    std::vector<int> errors;
    // The raw is verified as a whole and the row is marked only if its own nutrient is among the
    // errors: with errors 5 and 12, the row with QLT_ID 12 is coloured and the one with 7 is not.
    // This runs for each name cell, so VerifyQlt's cost counts when painting.
    if (qltID && raw && !raw->VerifyQlt(ActiveRcp(), &errors)
        && std::find(errors.begin(), errors.end(), qltID->AsInteger()) != errors.end())
        params.FontColor = MixColors::RawFault;
}

// Gives the percent's width before any hidden balance flag is accounted for;
// SyncRcpColumnsVisibility adds that part.
int TfmAbstMixEditor::CalcPctColumnWidth(const TDBGridEh& grid, int rcpID) const
{
    const TMixColumnWidths& w = FSettings.Widths;
    if (&grid != dgrRcpQM || IsPremixMixType(GetMixType()))
        return w.WidthPct;
    // The balance flag stands beside the percent under the main grid's
    // percent column, unless the concentrate flag takes that place (which
    // the active recipe's block leaves out when recipes are compared).
    int width = w.WidthPct;
    // With WidthPct 100 and WidthCheckCol 20 and no further deduction, a recipe gets 80 without a
    // concentrate and 100 with one, but the active recipe in compare mode gets 80 either way.
    const bool comparedActive = IsCompareMode() && ActiveRcp() && ActiveRcp()->RcpID() == rcpID;
    if (!FMixDM->Concentrate().HasConcentrate() || comparedActive)
        width -= w.WidthCheckCol;
    if (IsRacionMixType(GetMixType()))
        width -= 50;
    return width;
}

// Both columns are looked up for the same recipe, the target in whichever table the nutrient grid
// now shows. When the main grid lacks the column, as with a premix's limits, the target keeps its
// width.
void TfmAbstMixEditor::CopyColumnWidths(int rcpIndex, TMultiBlendCollumnType mainKind, TMultiBlendCollumnType qltKind)
{
    const TColumnEh* source = FColumnsCache.RcpColumn(rcpIndex, mdstMultiblendData, mainKind);
    TColumnEh* target = FColumnsCache.RcpColumn(rcpIndex, FColumnsCache.GetGridType(*dgrRcpQM), qltKind);
    if (source)
        FixColumnWidth(target, source->Width());
}

// Captions are always composed from the field's label, never from the present caption, so repeated
// calls do not pile up recipe numbers. The bar separates the levels of a multi-level title.
void TfmAbstMixEditor::RefreshColumnTitles(TDBGridEh& grid)
{
    if (!FColumnsCache.IsValid() || !FColumnsCache.Knows(grid))
        return;
    const TMultiblendDataSetType g = FColumnsCache.GetGridType(grid);
    const bool mainGrid = &grid == dgrDDB;
    const bool racion = IsRacionMixType(GetMixType());
    const QChar bar = QLatin1Char('|');
    for (int i = 0; i < FMixDM->RcpCount(); ++i) {
        const TMixedFeedRcpData* rcp = FMixDM->GetRcp(i);
        // A recipe without a number text is titled by its product.
        const QString text = RcpNumberText(*rcp);
        const QString num = text.isEmpty() ? rcp->Header().KPROD() : text;
        // The field's label under the recipe's number (and the shadow-price
        // group's title for a shadow price).
        const auto retitle = [&](TMultiBlendCollumnType kind, bool shadow) {
            TColumnEh* column = FColumnsCache.RcpColumn(i, g, kind);
            // Kinds that were not built for this mix are skipped here, so the calls below need not
            // repeat the builders' conditions.
            if (!column || !column->Field())
                return;
            const QString label = column->Field()->DisplayLabel();
            QString title;
            if (mainGrid) {
                // For recipe 12 and label L the main grid's shadow price reads "<shadow title>,
                // 12|L", with the group and number on one level; the nutrient grid puts them on
                // two, "12|<shadow title>|L".
                const QString prefix = shadow ? cTitleShadowPrice + QStringLiteral(", ") : QString();
                title = ShowRcpNumInTitles() ? prefix + num + bar + label : label;
            } else if (shadow) {
                title = ShowRcpNumInTitles() ? num + bar + cTitleShadowPrice + bar + label
                                             : cTitleShadowPrice + bar + label;
            } else {
                // In the nutrient grid an ordinary column carries the recipe's number even when
                // ShowRcpNumInTitles is off.
                title = num + bar + label;
            }
            column->Title().SetCaption(title);
        };
        retitle(mbctMinusPrice, true);
        retitle(mbctPlusPrice, true);
        // The nutrient grid's deviation stands under the main grid's
        // maximum price but is titled by its recipe alone.
        if (mainGrid)
            retitle(mbctMaxPrice, true);
        else
            retitle(mbctDelta, false);
        retitle(mbctPercent, false);
        if (racion || (!mainGrid && rcp->IsRacion()))
            retitle(mbctSV, false);
        retitle(mbctMinPercent, false);
        retitle(mbctMaxPercent, false);
        retitle(mbctConcPct, false);
        if (mainGrid) {
            retitle(mbctConc, false);
        } else {
            retitle(mbctBalance, false);
            if (rcp->IsPremix()) {
                retitle(mbctNorm, false);
                retitle(mbctInFeed, false);
            }
        }
    }
}

// Locks the virtual concentrate line's concentrate, price and percent cells. It only ever sets
// ReadOnly, so it never opens a cell that the column or field keeps closed.
void TfmAbstMixEditor::MixCellParams(TColumnEh* column, bool editMode, TColCellParamsEh& params)
{
    if (!editMode)
        return;
    const TField* id = FMixDM->Grids().FieldsCache().CommonField(mdstMultiblendData, mbctID);
    if (!id || id->AsInteger() != RcpIDs::VirtualConcentrateRaw)
        return;
    // Columns are matched by a part of the field name, in upper case, so a field whose name
    // contains one of these words is locked on that line too. Renaming fields in the module can
    // silently change which cells are covered.
    const QString name = column->FieldName().toUpper();
    if (name.contains(QLatin1String("CONC")) || name.contains(QLatin1String("RAW_PRICE"))
        || name.contains(QLatin1String("PERCENT")))
        params.ReadOnly = true;
}

void TfmAbstMixEditor::QltCellParams(TColumnEh* column, bool editMode, TColCellParamsEh& params)
{
    if (!editMode)
        return;
    // The type comes from the column's grid because the same hook serves both the constraint and
    // the ratio table. As with a raw's values, a null flag leaves the row editable.
    const TMultiblendDataSetType d = FColumnsCache.GetGridType(*column->Grid());
    const TField* canEdit = FMixDM->Grids().FieldsCache().CommonField(d, mbctCanEdit);
    if (canEdit && !canEdit->IsNull() && !canEdit->AsBoolean())
        params.ReadOnly = true;
}

// Shows and hides already built columns for the active recipe, the concentrate, and compare and
// manual mode. It creates nothing, so it can run on a mode change without a rebuild.
void TfmAbstMixEditor::SyncRcpColumnsVisibility()
{
    if (!FColumnsCache.IsValid())
        return;
    const bool hasConc = FMixDM->Concentrate().HasConcentrate();
    const bool manual = acCalcMixByManually->isChecked();
    // Compared, recipes show their shares and no limits.
    const bool compare = IsCompareMode();
    for (TDBGridEh* grid : {dgrDDB, dgrRcpQM}) {
        if (!FColumnsCache.Knows(*grid))
            continue;
        const TMultiblendDataSetType g = FColumnsCache.GetGridType(*grid);
        const bool mainGrid = grid == dgrDDB;
        grid->Columns().BeginUpdate();
        for (int i = 0; i < FMixDM->RcpCount(); ++i) {
            const bool active = FMixDM->GetRcp(i) == ActiveRcp();
            // A kind the grid does not have is passed over, which lets one list serve both grids
            // and every mix type.
            const auto show = [&](TMultiBlendCollumnType kind, bool visible) {
                if (TColumnEh* column = FColumnsCache.RcpColumn(i, g, kind))
                    column->SetVisible(visible);
            };
            const bool details = active && !compare;
            show(mbctConc, hasConc && details);
            show(mbctConcPct, hasConc && details);
            show(mbctMinPercent, details);
            show(mbctMaxPercent, details);
            show(mbctRawRatio, details);
            show(mbctInFeed, details);
            show(mbctNorm, details);
            // Unlike the limits, the balance flag of the active recipe stays in compare mode;
            // CalcPctColumnWidth counts on this when it narrows that recipe's percent.
            show(mbctBalance, active);
            // The shadow prices say nothing of a recipe composed by hand.
            const bool prices = active && !manual;
            show(mbctMinusPrice, prices);
            show(mbctPlusPrice, prices);
            // The two grids follow different rules in the same place: the maximum price goes away
            // in manual mode, while the deviation stays there and goes away in compare mode.
            show(mainGrid ? mbctMaxPrice : mbctDelta, mainGrid ? prices : details);
            // A hidden balance flag leaves its width to the recipe's percent,
            // so that the block keeps standing under the main grid's.
            if (!mainGrid)
                if (TColumnEh* pct = FColumnsCache.RcpColumn(i, g, mbctPercent)) {
                    const TColumnEh* balance = FColumnsCache.RcpColumn(i, g, mbctBalance);
                    // Must come after the balance flag's visibility is set above. With widths 100
                    // and 20 and no concentrate, an inactive recipe's percent is 80 plus the freed
                    // 20, so 100. With a concentrate the width was not reduced for a hidden flag,
                    // so nothing is given back.
                    const int freed = balance && !balance->Visible() && !hasConc ? balance->Width() : 0;
                    FixColumnWidth(pct, CalcPctColumnWidth(*grid, FMixDM->GetRcp(i)->RcpID()) + freed);
                }
        }
        grid->Columns().EndUpdate();
    }
}

// The builders do not consult manual mode, so switching it needs only the visibility pass and a
// refresh of the actions; the columns themselves stay.
void TfmAbstMixEditor::UpdateManualModeColumns()
{
    SyncRcpColumnsVisibility();
    RefreshActions();
}
