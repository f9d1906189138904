// The columns of the mix editor's grids: one block per recipe built from
// the module's run-time fields, fixed widths so that a recipe's nutrient
// columns stand exactly under its raw columns, multi-level titles with the
// recipe's number, and the hooks that decide which cells take input.
#include "recipes/editing/forms/AbstMixEditor.h"

#include "platform/base/ScopeGuard.h"
#include "platform/grid/DBGridEh.h"
#include "recipes/model/RcpRaw.h"

#include <QScopedValueRollback>
#include <algorithm>

namespace {

constexpr int kConcentrateRawID = 100;

} // namespace

TColumnEh* TfmAbstMixEditor::AddGridColumn(TDBGridEh& grid, const TField& field, int width, bool visible)
{
    TColumnEh* column = grid.Columns().Add(field.FieldName());
    column->Title().SetCaption(field.DisplayLabel());
    column->SetMinWidth(width);
    column->SetMaxWidth(width);
    column->SetWidth(width);
    column->SetReadOnly(field.ReadOnly());
    column->SetWordWrap(false);
    column->SetVisible(visible);
    return column;
}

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
    SetupMixGridColumns();
    SetupRcpQMGridColumns();
    SetupRawQMGridColumns();
}

void TfmAbstMixEditor::SetupMixAndQMGrids()
{
    SetupMixGridColumns();
    SetupRcpQMGridColumns();
}

void TfmAbstMixEditor::SetupMixGridColumns()
{
    dgrDDB->SetUseMultiTitle(true);
    {
        QScopedValueRollback lock(fLockColEnter, fLockColEnter + 1);
        BuildMixColumns();
        dgrDDB->SetSelectedIndex(0);
    }
    for (const auto& column : dgrDDB->Columns())
        column->OnGetCellParams = [this](TColumnEh* c, bool editMode, TColCellParamsEh& params) {
            MixCellParams(c, editMode, params);
        };
    SyncRcpColumnsVisibility();
    UpdateRcpColumnsReadOnly();
    SetupMixGridFooters();
    ColorRcpColumnTitles(*dgrDDB);
}

void TfmAbstMixEditor::BuildMixColumns()
{
    TDBGridEh& grid = *dgrDDB;
    const TMixColumnWidths& w = FSettings.Widths;
    const TFieldsCache& fields = FMixDM->FieldsCache();
    const TMultiblendDataSetType t = mdstMultiblendData;
    const TMixType mix = GetMixType();
    grid.Columns().BeginUpdate();
    const auto end = ScopeExit([&grid] {
        grid.Columns().EndUpdate();
        grid.SetFrozenCols(2);
    });
    if (!StartColumns(grid, &FMixDM->dsMultiBlendData))
        return;
    const auto common = [&](TMultiBlendCollumnType kind, int width) -> TColumnEh* {
        const TField* field = fields.CommonField(t, kind);
        return field ? AddGridColumn(grid, *field, width) : nullptr;
    };
    if (FSettings.DisplayExternalID)
        common(mbctExternalID, w.WidthExternalID);
    common(mbctName, w.WidthRawName);
    if (IsPremixMixType(mix))
        common(mbctActivity, w.WidthActivity);
    if (TColumnEh* price = common(mbctPrice, w.WidthPrice); price && !FMixDM->AllowedShowRcpPrices())
        price->SetReadOnly(true);

    const bool hasConc = FMixDM->HasConcentrate();
    for (int i = 0; i < FMixDM->RcpCount(); ++i) {
        const bool active = FMixDM->GetRcp(i) == ActiveRcp();
        const auto add = [&](TMultiBlendCollumnType kind, int width, bool visible = true) -> TColumnEh* {
            const TField* field = fields.RcpField(i, t, kind);
            return field ? AddGridColumn(grid, *field, width, visible) : nullptr;
        };
        if (IsPremixMixType(mix))
            add(mbctInFeed, w.WidthInFeed, active);
        if (TColumnEh* conc = add(mbctConc, w.WidthCheckCol, hasConc && active))
            conc->SetCheckboxes(true);
        if (IsRacionMixType(mix)) {
            add(mbctPercent, w.WidthPct - w.WidthDryMatter);
            add(mbctSV, w.WidthDryMatter);
        } else {
            add(mbctPercent, w.WidthPct);
        }
        add(mbctConcPct, w.WidthConcPct, hasConc && active);
        if (IsPremixMixType(mix)) {
            add(mbctRawRatio, w.WidthMinMax, active);
        } else {
            add(mbctMinPercent, w.WidthMinMax, active);
            add(mbctMaxPercent, w.WidthMinMax, active);
        }
    }
    if (!IsPremixMixType(mix))
        for (int i = 0; i < FMixDM->RcpCount(); ++i)
            for (TMultiBlendCollumnType kind : {mbctMinusPrice, mbctPlusPrice, mbctMaxPrice})
                if (const TField* field = fields.RcpField(i, t, kind))
                    AddGridColumn(grid, *field, w.WidthPct);
    const bool feedPrg = mix == mixFeedPrg;
    if (feedPrg) {
        common(mbctFeedPrgRawMin, w.WidthMinMax);
        common(mbctFeedPrgRawMax, w.WidthMinMax);
    }
    common(mbctRawTotalQNT, w.WidthMinMax);
    if (feedPrg)
        for (TMultiBlendCollumnType kind :
             {mbctMinusPriceGlobalRestrict, mbctPlusPriceGlobalRestrict, mbctCompRejectionGlobalRestrict})
            common(kind, w.WidthMinMax);
    FColumnsCache.SyncFieldsCache(grid, t, fields, FMixDM->RcpCount());
    RefreshColumnTitles(grid);
}

void TfmAbstMixEditor::BuildQltColumns(TDataSource* source)
{
    TDBGridEh& grid = *dgrRcpQM;
    const TMixColumnWidths& w = FSettings.Widths;
    const TFieldsCache& fields = FMixDM->FieldsCache();
    // The ratio table shares the constraint table's field names.
    const TMultiblendDataSetType t = mdstRcpQltData;
    const TMultiblendDataSetType bound = source == &FMixDM->dsRcpRelData ? mdstRcpRelData : mdstRcpQltData;
    const TMixType mix = GetMixType();
    grid.Columns().BeginUpdate();
    const auto end = ScopeExit([&grid] {
        grid.Columns().EndUpdate();
        grid.SetFrozenCols(grid.Columns().Count() > 3 ? 3 : 0);
    });
    if (!StartColumns(grid, source))
        return;
    const auto common = [&](TMultiBlendCollumnType kind, int width) -> TColumnEh* {
        const TField* field = fields.CommonField(t, kind);
        return field ? AddGridColumn(grid, *field, width) : nullptr;
    };
    if (FSettings.DisplayExternalID)
        common(mbctExternalID, w.WidthExternalID);
    if (TColumnEh* print = common(mbctPrint, w.WidthCheckCol))
        print->SetCheckboxes(true);
    common(mbctName, w.WidthRawName);
    common(mbctMeasureName, w.WidthPrice);

    const bool hasConc = FMixDM->HasConcentrate();
    for (int i = 0; i < FMixDM->RcpCount(); ++i) {
        const bool active = FMixDM->GetRcp(i) == ActiveRcp();
        const auto add = [&](TMultiBlendCollumnType kind, int width, bool visible = true) -> TColumnEh* {
            const TField* field = fields.RcpField(i, t, kind);
            return field ? AddGridColumn(grid, *field, width, visible) : nullptr;
        };
        if (!IsPremixMixType(mix))
            if (TColumnEh* balance = add(mbctBalance, w.WidthCheckCol, active))
                balance->SetCheckboxes(true);
        add(mbctPercent, w.WidthPct);
        if (IsPremixMixType(mix)) {
            add(mbctNorm, w.WidthNorm, active);
            add(mbctInFeed, w.WidthInFeed, active);
            continue;
        }
        if (IsRacionMixType(mix))
            add(mbctSV, w.WidthDryMatter);
        add(mbctConcPct, w.WidthConcPct, hasConc && active);
        add(mbctMinPercent, w.WidthMinMax, active);
        add(mbctMaxPercent, w.WidthMinMax, active);
    }
    if (!IsPremixMixType(mix))
        for (int i = 0; i < FMixDM->RcpCount(); ++i)
            for (TMultiBlendCollumnType kind : {mbctMinusPrice, mbctPlusPrice, mbctDelta})
                if (const TField* field = fields.RcpField(i, t, kind))
                    AddGridColumn(grid, *field, w.WidthPct);
    FColumnsCache.SyncFieldsCache(grid, bound, fields, FMixDM->RcpCount());
    RefreshColumnTitles(grid);
}

void TfmAbstMixEditor::SetupRcpQMGridColumns()
{
    TDBGridEh& grid = *dgrRcpQM;
    const TMixColumnWidths& w = FSettings.Widths;
    const bool relations = pgcRcpQM->currentWidget() == tsRcpRelations;
    grid.SetUseMultiTitle(true);
    {
        QScopedValueRollback lock(fLockColEnter, fLockColEnter + 1);
        BuildQltColumns(relations ? &FMixDM->dsRcpRelData : &FMixDM->dsRcpQltData);
        grid.SetSelectedIndex(0);
    }
    const TMultiblendDataSetType d = relations ? mdstRcpRelData : mdstRcpQltData;
    const auto fix = [](TColumnEh* column, int width) {
        if (!column)
            return;
        column->SetMinWidth(width);
        column->SetMaxWidth(width);
        column->SetWidth(width);
    };
    TColumnEh* print = FColumnsCache.CommonColumn(d, mbctPrint);
    const int p = print ? w.WidthCheckCol : 0;
    fix(print, w.WidthCheckCol);
    fix(FColumnsCache.CommonColumn(d, mbctName), w.WidthRawName - p);
    if (TColumnEh* measure = FColumnsCache.CommonColumn(d, mbctMeasureName)) {
        fix(measure, w.WidthMeasure);
        measure->SetAlignment(Qt::AlignCenter);
    }
    grid.SetEditing(!relations);
    for (const auto& column : grid.Columns())
        column->OnGetCellParams = [this](TColumnEh* c, bool editMode, TColCellParamsEh& params) {
            QltCellParams(c, editMode, params);
        };
    for (int i = 0; i < FMixDM->RcpCount(); ++i) {
        const QString num = FMixDM->GetRcp(i)->Doc().STRNUM;
        for (TMultiBlendCollumnType kind : {mbctMinusPrice, mbctPlusPrice})
            if (TColumnEh* column = FColumnsCache.RcpColumn(i, d, kind); column && column->Field())
                column->Title().SetCaption(num + QLatin1Char('|') + cTitleShadowPrice + QLatin1Char('|')
                                           + column->Field()->DisplayLabel());
        fix(FColumnsCache.RcpColumn(i, d, mbctBalance), w.WidthCheckCol);
        fix(FColumnsCache.RcpColumn(i, d, mbctSV), w.WidthDryMatter);
        if (TColumnEh* pct = FColumnsCache.RcpColumn(i, d, mbctPercent))
            fix(pct, CalcPctColumnWidth(grid, *pct));
        if (TColumnEh* delta = FColumnsCache.RcpColumn(i, d, mbctDelta); delta && delta->Field())
            delta->Title().SetCaption(num + QLatin1Char('|') + delta->Field()->DisplayLabel());
        CopyColumnWidths(i, mbctMinPercent, mbctMinPercent);
        CopyColumnWidths(i, mbctMaxPercent, mbctMaxPercent);
        CopyColumnWidths(i, mbctMinusPrice, mbctMinusPrice);
        CopyColumnWidths(i, mbctPlusPrice, mbctPlusPrice);
        CopyColumnWidths(i, mbctMaxPrice, mbctDelta);
    }
    SyncRcpColumnsVisibility();
    UpdateRcpColumnsReadOnly();
    ColorRcpColumnTitles(grid);
}

void TfmAbstMixEditor::SetupRawQMGridColumns()
{
    TDBGridEh& grid = *dgrRawQM;
    grid.SetDataSource(&FMixDM->dsRawQltData);
    grid.SetAllowedOperations(alopUpdateEh);
    grid.OnGetCellParams = [this](TDBGridEh*, TColumnEh* column, TColCellParamsEh& params) {
        RawQltCellLook(column, params);
    };
    RefreshRawQltEditing();
}

void TfmAbstMixEditor::RefreshRawQltEditing()
{
    // Without the user's right the values of a raw are only shown here.
    for (const char* name : {"QLT_VAL", "ASV", "IS_CALC_BY_FORMULA"})
        if (TColumnEh* column = dgrRawQM->FindFieldColumn(QLatin1String(name))) {
            column->SetReadOnly(!FSettings.AllowEditingRcpRawQlt);
            if (QLatin1String(name) == QLatin1String("QLT_VAL"))
                column->OnGetCellParams = [this](TColumnEh*, bool editMode, TColCellParamsEh& params) {
                    if (editMode)
                        CanEditRawQlt(params);
                };
        }
}

void TfmAbstMixEditor::CanEditRawQlt(TColCellParamsEh& params)
{
    // The virtual concentrate line has no values of its own, and a row the
    // module marks fixed takes no input.
    const TField* rawID = FMixDM->FieldsCache().CommonField(mdstMultiblendData, mbctID);
    const TField* canEdit = FMixDM->mdsRawQltData.FindField(QStringLiteral("CAN_EDIT"));
    if ((rawID && FMixDM->mdsMultiBlendData.Active() && rawID->AsInteger() == kConcentrateRawID)
        || (canEdit && !canEdit->IsNull() && !canEdit->AsBoolean()))
        params.ReadOnly = true;
}

void TfmAbstMixEditor::RawQltCellLook(TColumnEh* column, TColCellParamsEh& params)
{
    const QString name = column->FieldName();
    const bool editing = FMixDM->mdsRawQltData.State() == dsEdit;
    if ((params.State & gdSelected) && !editing)
        return;
    if (name == QLatin1String("QLT_VAL") && FSettings.AllowEditingRcpRawQlt)
        params.Background = MixColors::EditableRawQlt;
    if (name != QLatin1String("QLT_NAME") || FMixDM->RawSrc() != rsRcp || !ActiveRcp())
        return;
    const TField* qltID = FMixDM->mdsRawQltData.FindField(QStringLiteral("QLT_ID"));
    TRcpRaw* raw = FMixDM->GetCurrentRaw();
    std::vector<int> errors;
    if (qltID && raw && !raw->VerifyQlt(ActiveRcp(), &errors)
        && std::find(errors.begin(), errors.end(), qltID->AsInteger()) != errors.end())
        params.FontColor = MixColors::RawFault;
}

int TfmAbstMixEditor::CalcPctColumnWidth(const TDBGridEh& grid, const TColumnEh&) const
{
    const TMixColumnWidths& w = FSettings.Widths;
    if (&grid != dgrRcpQM || IsPremixMixType(GetMixType()))
        return w.WidthPct;
    // The balance flag stands beside the percent under the main grid's
    // percent column, unless the concentrate flag takes that place.
    int width = w.WidthPct;
    if (!FMixDM->HasConcentrate())
        width -= w.WidthCheckCol;
    if (IsRacionMixType(GetMixType()))
        width -= 50;
    return width;
}

void TfmAbstMixEditor::CopyColumnWidths(int rcpIndex, TMultiBlendCollumnType mainKind, TMultiBlendCollumnType qltKind)
{
    const TColumnEh* source = FColumnsCache.RcpColumn(rcpIndex, mdstMultiblendData, mainKind);
    TColumnEh* target = FColumnsCache.RcpColumn(rcpIndex, FColumnsCache.GetGridType(*dgrRcpQM), qltKind);
    if (!source || !target)
        return;
    target->SetMinWidth(source->MinWidth());
    target->SetMaxWidth(source->MaxWidth());
    target->SetWidth(source->Width());
}

void TfmAbstMixEditor::RefreshColumnTitles(TDBGridEh& grid)
{
    if (!FColumnsCache.IsValid() || !FColumnsCache.Knows(grid))
        return;
    const TMultiblendDataSetType g = FColumnsCache.GetGridType(grid);
    const bool mainGrid = &grid == dgrDDB;
    const bool racion = IsRacionMixType(GetMixType());
    for (int i = 0; i < FMixDM->RcpCount(); ++i) {
        const TMixedFeedRcpData* rcp = FMixDM->GetRcp(i);
        const QString num = rcp->Doc().STRNUM;
        const auto retitle = [&](TMultiBlendCollumnType kind, bool shadow) {
            TColumnEh* column = FColumnsCache.RcpColumn(i, g, kind);
            if (!column)
                return;
            QString base = column->Title().Caption();
            if (const int first = base.indexOf(QLatin1Char('|')); first >= 0) {
                const int second = base.indexOf(QLatin1Char('|'), first + 1);
                base = base.mid((second >= 0 ? second : first) + 1);
            }
            QString prefix;
            if (shadow)
                prefix = mainGrid ? cTitleShadowPrice + QStringLiteral(", ") : cTitleShadowPrice;
            const QChar bar = QLatin1Char('|');
            QString title;
            if (ShowRcpNumInTitles()) {
                if (mainGrid)
                    title = prefix + num + bar + base;
                else
                    title = shadow ? num + bar + prefix + bar + base : num + bar + base;
            } else {
                if (mainGrid)
                    title = base;
                else
                    title = shadow ? prefix + bar + base : num + bar + base;
            }
            column->Title().SetCaption(title);
        };
        retitle(mbctMinusPrice, true);
        retitle(mbctPlusPrice, true);
        retitle(mainGrid ? mbctMaxPrice : mbctDelta, true);
        retitle(mbctPercent, false);
        if (racion)
            retitle(mbctSV, false);
        retitle(mbctMinPercent, false);
        retitle(mbctMaxPercent, false);
        retitle(mbctConcPct, false);
        if (mainGrid) {
            retitle(mbctConc, false);
        } else {
            retitle(mbctBalance, false);
            if (rcp->IsRacion())
                retitle(mbctSV, false);
            if (rcp->IsPremix()) {
                retitle(mbctNorm, false);
                retitle(mbctInFeed, false);
            }
        }
    }
}

void TfmAbstMixEditor::MixCellParams(TColumnEh* column, bool editMode, TColCellParamsEh& params)
{
    if (!editMode)
        return;
    const TField* id = FMixDM->FieldsCache().CommonField(mdstMultiblendData, mbctID);
    if (!id || id->AsInteger() != kConcentrateRawID)
        return;
    const QString name = column->FieldName().toUpper();
    if (name.contains(QLatin1String("CONC")) || name.contains(QLatin1String("RAW_PRICE"))
        || name.contains(QLatin1String("PERCENT")))
        params.ReadOnly = true;
}

void TfmAbstMixEditor::QltCellParams(TColumnEh* column, bool editMode, TColCellParamsEh& params)
{
    if (!editMode)
        return;
    const TMultiblendDataSetType d = FColumnsCache.GetGridType(*column->Grid());
    const TField* canEdit = FMixDM->FieldsCache().CommonField(d, mbctCanEdit);
    if (canEdit && !canEdit->IsNull() && !canEdit->AsBoolean())
        params.ReadOnly = true;
}

void TfmAbstMixEditor::SyncRcpColumnsVisibility()
{
    if (!FColumnsCache.IsValid())
        return;
    const bool hasConc = FMixDM->HasConcentrate();
    const bool manual = acCalcMixByManually->isChecked();
    for (TDBGridEh* grid : {dgrDDB, dgrRcpQM}) {
        if (!FColumnsCache.Knows(*grid))
            continue;
        const TMultiblendDataSetType g = FColumnsCache.GetGridType(*grid);
        const bool mainGrid = grid == dgrDDB;
        grid->Columns().BeginUpdate();
        for (int i = 0; i < FMixDM->RcpCount(); ++i) {
            const bool active = FMixDM->GetRcp(i) == ActiveRcp();
            const auto show = [&](TMultiBlendCollumnType kind, bool visible) {
                if (TColumnEh* column = FColumnsCache.RcpColumn(i, g, kind))
                    column->SetVisible(visible);
            };
            show(mbctConc, hasConc && active);
            show(mbctConcPct, hasConc && active);
            show(mbctMinPercent, active);
            show(mbctMaxPercent, active);
            show(mbctRawRatio, active);
            show(mbctInFeed, active);
            show(mbctNorm, active);
            show(mbctBalance, active);
            // The shadow prices say nothing of a recipe composed by hand.
            const bool prices = active && !manual;
            show(mbctMinusPrice, prices);
            show(mbctPlusPrice, prices);
            show(mainGrid ? mbctMaxPrice : mbctDelta, mainGrid ? prices : active);
            // A hidden balance flag leaves its width to the recipe's percent,
            // so that the block keeps standing under the main grid's.
            if (!mainGrid)
                if (TColumnEh* pct = FColumnsCache.RcpColumn(i, g, mbctPercent)) {
                    const TColumnEh* balance = FColumnsCache.RcpColumn(i, g, mbctBalance);
                    const int freed = balance && !balance->Visible() && !hasConc ? balance->Width() : 0;
                    const int width = CalcPctColumnWidth(*grid, *pct) + freed;
                    pct->SetMinWidth(width);
                    pct->SetMaxWidth(width);
                    pct->SetWidth(width);
                }
        }
        grid->Columns().EndUpdate();
    }
}

void TfmAbstMixEditor::UpdateManualModeColumns()
{
    SyncRcpColumnsVisibility();
    RefreshActions();
}
