// The nutrient values of one raw material beside the raw grid: of the
// active recipe's line under the raw grid's cursor, or of a raw of the
// dictionary while a source list is browsed; and, row by row, whether a
// value may be edited. The table follows the raw grid's cursor 300 ms after
// the last move, so that fast scrolling refreshes it once.
#include "recipes/editing/AbstMultiBlendDM.h"

#include "dictionaries/raw/NestedIngredients.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/RawQlt.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/model/RcpRawQlt.h"

#include <algorithm>

namespace {

// The columns of the table, in their order.
enum TRawQltColumn {
    rqIsCalcByFormula, rqRawID, rqQltID, rqQltGroupID, rqFmntAffected, rqQltName, rqMeasureID, rqASV, rqMeasureName,
    rqQltVal, rqRoundDigits, rqCanEdit, rqSequenceID, rqColumnCount
};

constexpr int kDryMatter = 18;
constexpr int kIngredientSeqShift = 1000000000;

} // namespace

void TAbstMultiBlendDM::CreateRawQltFields()
{
    TMemTableEh& t = mdsRawQltData;
    t.AddField(QStringLiteral("IS_CALC_BY_FORMULA"), ftBoolean).SetDisplayLabel(QStringLiteral("По формуле"));
    for (const char* hidden : {"RAW_ID", "QLT_ID", "QLT_GROUP_ID", "FMNT_AFFECTED"})
        t.AddField(QLatin1String(hidden), ftInteger).SetVisible(false);
    t.AddField(QStringLiteral("QLT_NAME"), ftWideString, 32).SetDisplayLabel(QStringLiteral("Показатель"));
    t.AddField(QStringLiteral("MEASURE_ID"), ftInteger);
    TField& asv = t.AddField(QStringLiteral("ASV"), ftFloat);
    asv.SetDisplayLabel(QStringLiteral("Знач. на СВ"));
    t.AddField(QStringLiteral("MEASURE_NAME"), ftWideString, 16).SetDisplayLabel(LC("Ед. изм."));
    TField& value = t.AddField(QStringLiteral("QLT_VAL"), ftFloat);
    value.SetDisplayLabel(LC("Значение"));
    t.AddField(QStringLiteral("ROUND_DIGITS"), ftInteger);
    t.AddField(QStringLiteral("CAN_EDIT"), ftBoolean);
    t.AddField(QStringLiteral("SEQUENCE_ID"), ftInteger).SetVisible(false);
    for (TField* f : {&asv, &value}) {
        f->OnGetText = [this](TField* fld, QString& text, bool display) { RawQltValueGetText(fld, text, display); };
        f->OnChange = [this](TField* fld) {
            if (!IsLoading() && !FChangingRcpRawQlt)
                FieldDataChange(fld);
        };
    }
    t.CreateDataSet();
}

void TAbstMultiBlendDM::RawQltValueGetText(TField* field, QString& text, bool displayText)
{
    if (!displayText) {
        text = field->IsNull() ? QString() : field->AsString();
        return;
    }
    const double value = field->IsNull() ? 0 : field->AsFloat();
    if (value == 0) {
        text.clear();
        return;
    }
    const TField* digits = mdsRawQltData.Fields()[rqRoundDigits];
    text = Format(QStringLiteral("%15.*n"), {(digits->IsNull() ? 2 : digits->AsInteger()) + 1, value});
}

void TAbstMultiBlendDM::RawGridScrolled()
{
    if (IsLoading()) {
        RefreshCurrentRawQlt();
        return;
    }
    FNavigationDelayTimer.stop();
    FNavigationDelayTimer.start();
}

void TAbstMultiBlendDM::RefreshCurrentRawQlt()
{
    FNavigationDelayTimer.stop();
    if (mdsMultiBlendData.ControlsDisabled())
        return;
    BuildRawQltData(FRawSrc, FRawSrcRawID);
    if (OnRawScroll && FActiveRcp && FRawSrc == rsRcp)
        if (TRcpRaw* line = GetCurrentRaw())
            OnRawScroll(line);
}

void TAbstMultiBlendDM::BuildRawQltData(TRawSrc source, int rawID)
{
    if (!FActiveRcp)
        return;
    FRawSrc = source;
    FRawSrcRawID = source == rsRcp ? 0 : rawID;
    int id = rawID;
    if (source == rsRcp) {
        const TField* raw = FFieldsCache.CommonField(mdstMultiblendData, mbctID);
        id = raw && mdsMultiBlendData.Active() && !mdsMultiBlendData.IsEmpty() ? raw->AsInteger() : 0;
    }
    BuildRawQltTable(id, source);
}

TGridRows TAbstMultiBlendDM::RawQltRowsFromRcp(int rawID)
{
    TGridRows rows;
    TRcpRaw* line = FActiveRcp->GetRawByID(rawID);
    if (!line)
        return rows;
    if (const TNestedIngredientsList* ingredients = line->NestedIngredientsIfMade())
        for (int i = 0; i < ingredients->Count(); ++i) {
            const TNestedIngredient* entry = ingredients->Items(i);
            const TRaw* raw = entry->Ingredient();
            std::vector<QVariant> row(rqColumnCount);
            row[rqQltID] = 0;
            row[rqRoundDigits] = 0;
            row[rqRawID] = raw->ID();
            row[rqQltName] = FHost.UseRawFullNameInWindows ? raw->RawName() : raw->RawShortName();
            row[rqMeasureName] = QStringLiteral("г/т");
            row[rqQltVal] = entry->Pct() * 10000;
            row[rqSequenceID] = raw->SequenceID() - kIngredientSeqShift;
            row[rqFmntAffected] = 0;
            rows.push_back(std::move(row));
        }
    const auto& displayed = FActiveRcp->DisplayedQltList();
    for (const auto& qlt : FActiveRcp->QltList()) {
        if (qlt->IsVirtualNutrient())
            continue;
        TRcpRawQlt* value = line->RawQltByID(qlt->ID());
        if (!value)
            continue;
        const bool listed = std::find(displayed.begin(), displayed.end(), qlt.get()) != displayed.end()
                            || (qlt->IsTraceElement() && line->IsPremix()) || qlt->ID() == kDryMatter
                            || (IsPremix() && qlt->PrintableForWideReport());
        if (!listed)
            continue;
        const double factor = qlt->BaseToCurrent();
        const auto makeRow = [&](bool enzymeRow) {
            std::vector<QVariant> row(rqColumnCount);
            row[rqFmntAffected] = enzymeRow ? 1 : 0;
            if (enzymeRow) {
                row[rqQltName] = qlt->QltName() + QStringLiteral("+Ф");
                row[rqQltVal] = value->Value() * factor;
                row[rqASV] = value->ValueInDM() * factor;
            } else {
                row[rqQltName] = qlt->QltName();
                row[rqQltVal] = (line->IsVirtualConcentrate() ? qlt->ValueInConc() : value->ValueWOFerment()) * factor;
                row[rqASV] = value->GetValueInDMWOFerment() * factor;
            }
            row[rqRawID] = rawID;
            row[rqQltID] = qlt->ID();
            row[rqRoundDigits] = qlt->RoundDigits();
            row[rqQltGroupID] = qlt->GroupID();
            row[rqMeasureID] = qlt->CurrentMeasureID() ? qlt->CurrentMeasureID() : qlt->MeasureID();
            row[rqMeasureName] = qlt->MeasureName();
            row[rqSequenceID] = qlt->SequenceID();
            row[rqIsCalcByFormula] = value->IsCalcByFormula();
            rows.push_back(std::move(row));
        };
        if (qlt->FmntAffected())
            makeRow(true);
        makeRow(false);
    }
    return rows;
}

TGridRows TAbstMultiBlendDM::RawQltRowsFromRawDict(int rawID)
{
    TGridRows rows;
    TRawDct* dct = FHost.Rcp ? FHost.Rcp->RawDct() : nullptr;
    TRaw* raw = dct ? dct->GetByID(rawID) : nullptr;
    if (!raw)
        return rows;
    if (const TNestedIngredientsList* ingredients = raw->NestedIngredientsIfMade())
        for (int i = 0; i < ingredients->Count(); ++i) {
            const TNestedIngredient* entry = ingredients->Items(i);
            std::vector<QVariant> row(rqColumnCount);
            row[rqQltID] = 0;
            row[rqRoundDigits] = 0;
            row[rqRawID] = entry->Ingredient()->ID();
            row[rqQltName] = FHost.UseRawFullNameInWindows ? entry->Ingredient()->RawName()
                                                           : entry->Ingredient()->RawShortName();
            row[rqMeasureName] = QStringLiteral("г/т");
            row[rqQltVal] = entry->Pct() * 10000;
            row[rqSequenceID] = entry->Ingredient()->SequenceID() - kIngredientSeqShift;
            rows.push_back(std::move(row));
        }
    const auto& displayed = FActiveRcp->DisplayedQltList();
    for (const auto& qlt : FActiveRcp->QltList()) {
        if (qlt->IsVirtualNutrient())
            continue;
        const bool listed = (raw->IsPremix() && qlt->IsTraceElement())
                            || std::find(displayed.begin(), displayed.end(), qlt.get()) != displayed.end();
        if (!listed)
            continue;
        const TRawQlt* value = raw->RawQltList().GetByID(qlt->ID());
        const double factor = qlt->BaseToCurrent();
        std::vector<QVariant> row(rqColumnCount);
        row[rqQltVal] = value ? value->Value() * factor : 0.0;
        row[rqASV] = value ? value->ValueInDM() * factor : 0.0;
        row[rqIsCalcByFormula] = value ? value->IsCalcByFormula() : true;
        row[rqRawID] = rawID;
        row[rqQltID] = qlt->ID();
        row[rqRoundDigits] = qlt->RoundDigits();
        row[rqQltGroupID] = qlt->GroupID();
        row[rqFmntAffected] = 0;
        row[rqQltName] = qlt->QltName();
        row[rqMeasureName] = qlt->MeasureName();
        row[rqMeasureID] = qlt->MeasureID();
        row[rqSequenceID] = qlt->SequenceID();
        rows.push_back(std::move(row));
    }
    return rows;
}

void TAbstMultiBlendDM::SetRawQltCanEdit(TGridRows& rows, int rawID)
{
    const TRcpRaw* line = FActiveRcp->GetRawByID(rawID);
    const bool listAllowed = line && (line->HotRawListID() == 0 || FHost.HasPriceListAccess(line->HotRawListID()));
    int below = -1;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        const int qltID = (*it)[rqQltID].toInt();
        bool editable;
        if (line) {
            bool provisional;
            if (line->DocID() != 0)
                provisional = true;
            else if (const TRcpQlt* qlt = FActiveRcp->GetQltByID(qltID))
                provisional = (FActiveRcp->CalcNativeBAV() || !qlt->IsTraceElement() || line->IsPremix())
                              && qltID != below;
            else
                provisional = !(qltID == below && below != 0);
            editable = provisional && listAllowed;
        } else {
            editable = qltID != below;
        }
        (*it)[rqCanEdit] = editable;
        below = qltID;
    }
}

void TAbstMultiBlendDM::BuildRawQltTable(int rawID, TRawSrc source)
{
    if (!FActiveRcp)
        return;
    BeginLoading();
    const QVariant current = mdsRawQltData.Active() && !mdsRawQltData.IsEmpty()
                                 ? mdsRawQltData.Fields()[rqQltID]->Value()
                                 : QVariant();
    mdsRawQltData.DisableControls();
    const auto done = ScopeExit([this] {
        mdsRawQltData.EnableControls();
        EndLoading();
    });
    // The price list's own values are read by the source lists of the
    // editor; here the recipe and the dictionary give them.
    TGridRows rows = source == rsRcp ? RawQltRowsFromRcp(rawID)
                     : source == rsAllRaw ? RawQltRowsFromRawDict(rawID)
                                          : TGridRows{};
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        const int sa = a[rqSequenceID].toInt(), sb = b[rqSequenceID].toInt();
        return sa != sb ? sa < sb : a[rqRawID].toInt() < b[rqRawID].toInt();
    });
    SetRawQltCanEdit(rows, rawID);
    FChangingRcpRawQlt = source == rsRcp;
    const auto changed = ScopeExit([this] { FChangingRcpRawQlt = false; });
    FillTable(mdsRawQltData, std::move(rows), {});
    RestoreCursor(mdsRawQltData, QStringLiteral("QLT_ID"), current);
}

TRcpRawQlt* TAbstMultiBlendDM::GetCurrentRawQlt() const
{
    TRcpRaw* line = GetCurrentRaw();
    if (!line || !mdsRawQltData.Active() || mdsRawQltData.IsEmpty())
        return nullptr;
    return line->RawQltByID(mdsRawQltData.Fields()[rqQltID]->AsInteger());
}
