/*
 * Flattens a recipe into text lines so that two recipes can be compared with a plain string
 * comparison, where a mismatch names the field. The header, options and calculation state come
 * first, then the columns of the recipe's kind, parameters and rates, the ingredient lines with
 * their nested data, the nutrients and ratios, and last the price sheets. Repeated items carry
 * their ids in the name, so lines stay distinguishable without relying on their position. A field
 * that is not put here can be lost by a save without the comparisons noticing it.
 */
#pragma once
// Every stored field of a recipe as "name=value" lines, in a fixed order:
// two recipes that store the same give the same lines.

#include "dictionaries/raw/NestedIngredients.h"
#include "dictionaries/raw/RawQltTensor.h"
#include "recipes/model/AbstRcpData.h"
#include "recipes/model/RcpRawQlt.h"

#include <QStringList>

// Works on the base class and reaches the fields of a particular kind through WriteKindColumns, so
// one function serves all kinds. The calls on the recipe read it; the map that is filled is local.
inline QStringList DumpRecipe(TAbstRcpData& r)
{
    QStringList out;
    // Values pass through QVariant::toString: booleans become true or false, and a null variant
    // gives the same empty text as an empty string.
    const auto put = [&](const QString& name, const QVariant& value) { out << name + QLatin1Char('=') + value.toString(); };
    const TRcpDocHeader& h = r.Doc();
    put("RcpID", r.RcpID());
    put("DocTypeID", r.DocTypeID());
    put("DocGroupID", r.Header().DocGroupID());
    put("Guid", r.Header().RcpGuid().toString());
    put("DOC_NUM", r.Header().DOC_NUM());
    put("ProdID", r.Header().ProdID());
    put("ProdTypeID", r.Header().ProdTypeID());
    put("BeastType", r.Header().BeastType());
    put("HotRawListID", r.Header().HotRawListID());
    put("ProdQnt", r.Header().ProdQnt());
    put("COMMENT", r.Header().COMMENT());
    put("RcpStatusID", r.Header().RcpStatusID());
    put("ReadOnly", r.Header().ReadOnly());
    put("TRANSACTED", r.Header().TRANSACTED());
    put("CalcNativeBAV", r.Options().CalcNativeBAV());
    put("CalcFmntAffection", r.Options().CalcFmntAffection());
    put("CalcConcentrates", r.Options().CalcConcentrates());
    // The enum is dumped as its integer, as are CalcMode and CalcState below.
    put("HumidityNormalisation", static_cast<int>(r.Options().HumidityNormalisation()));
    put("RacionStructureEnabled", r.Options().RacionStructureEnabled());
    put("PhytaseTensorListVersionID", r.Options().PhytaseTensorListVersionID());
    put("DaysOfFeeding", r.Header().DaysOfFeeding());
    put("HeadNumber", r.Header().HeadNumber());
    put("CalcMode", static_cast<int>(r.Calc().CalcMode()));
    put("CalcState", static_cast<int>(r.Calc().CalcState()));
    // The list is joined into one line: the messages a and b read as "a|b".
    put("StatusMsg", r.Calc().StatusMsg().join(QLatin1Char('|')));
    put("Concentration", r.Concentration());
    // Milliseconds are kept, so a time of 10:11:12.500 that came back as 10:11:12 would show as a
    // difference.
    put("RcpDate", h.RcpDate.toString(Qt::ISODateWithMs));
    put("STRNUM", h.STRNUM);
    put("ExternalID", h.ExternalID);
    put("PriceCalcPerKg", h.PriceCalcPerKg);
    put("IsEconomics", h.IsEconomics);
    put("EconomicType", h.EconomicType);
    // Binary data goes out as hex, since it may hold zero bytes: 01 02 00 03 gives "01020003".
    put("EconomicData", h.EconomicData.toHex());
    put("ClientID", h.ClientID);
    put("EnterpriseID", h.EnterpriseID);
    put("OVPAlgTemplateID", h.OVPAlgTemplateID);
    put("ConcOVPAlgTemplateID", h.ConcOVPAlgTemplateID);
    put("PackingTypeID", h.PackingTypeID);
    put("MixerVolume", h.MixerVolume);
    put("ProdPrice", h.ProdPrice);
    put("IsContractedRcp", h.IsContractedRcp);
    put("UlvikMonthNumber", h.UlvikMonthNumber);
    put("SuppNumber", h.SuppNumber);
    put("FermentAddMatrixID", h.FermentAddMatrixID);
    put("BasedOn", h.BasedOn);
    TRcpKindColumns kindColumns;
    r.WriteKindColumns(kindColumns);
    // A null column is spelled NULL, because put alone would print it like an empty text and hide
    // a change from one to the other.
    for (auto it = kindColumns.cbegin(); it != kindColumns.cend(); ++it)
        put("kind." + it.key(), it.value().isNull() ? QStringLiteral("NULL") : it.value());
    put("ConcentratePercent", h.ConcentratePercent);
    // The parameter id is part of the name, so the value 1.25 of parameter 20 reads
    // "Param20=1.25".
    for (const auto& [id, v] : h.ParamValues)
        put(QStringLiteral("Param%1").arg(id), v);
    for (const auto& [id, v] : h.SelectedParams)
        put(QStringLiteral("Selected%1").arg(id), v);
    for (const auto& [id, v] : r.Prices().CurrencyRates())
        put(QStringLiteral("Rate%1").arg(id), v);
    // Lines are told apart by their raw's id, not by their index: the share of raw -1 appears as
    // "Line-1.RawPct=60".
    for (const auto& line : r.RawList()) {
        const QString p = QStringLiteral("Line%1.").arg(line->RawID());
        put(p + "RcpRepID", line->RcpRepID());
        put(p + "RawPct", line->RawPct());
        put(p + "RawPrice", line->RawPrice());
        put(p + "CurrencyPrice", line->CurrencyPrice());
        put(p + "CurrencyID", line->CurrencyID());
        put(p + "HotRawListID", line->HotRawListID());
        put(p + "RawMin", line->RawMin());
        put(p + "RawMax", line->RawMax());
        put(p + "DocID", line->DocID());
        put(p + "PrimaryQltID", line->PrimaryQltID());
        put(p + "LimitType", line->LimitType());
        put(p + "PriceDeltaMin", line->PriceDeltaMin());
        put(p + "PriceDeltaMax", line->PriceDeltaMax());
        put(p + "ShadowPrice", line->ShadowPrice());
        put(p + "IsOuterDoze", line->IsOuterDoze());
        put(p + "ManualQltCalc", line->ManualQltCalc());
        put(p + "QltByDM", line->QltByDM());
        put(p + "Concentrated", line->Concentrated());
        put(p + "RoundDigits", line->RoundDigits());
        put(p + "IsDavalRaw", line->IsDavalRaw());
        put(p + "CreditPct", line->CreditPct());
        put(p + "CoeffLost", line->CoeffLost());
        put(p + "DosePerMixer", line->DosePerMixer());
        put(p + "DosePerQuantum", line->DosePerQuantum());
        put(p + "HasStoredDMValue", line->HasStoredDMValue());
        put(p + "DMValue", line->DMValue());
        put(p + "Sequence", line->RcpRawSequenceID());
        put(p + "Disabled", line->IsDisabledIngredient());
        put(p + "RawPctInConc", line->RawPctInConc());
        for (const auto& [qltID, value] : line->RcpRawQltList().Items()) {
            // An unchecked cast: the items of this list have to be TRcpRawQlt objects, although
            // the list hands them out through another pointer type.
            const auto* v = static_cast<const TRcpRawQlt*>(value.get());
            // An entry with these three values at zero is left out, so it compares equal to an
            // entry that is absent. ValueInDM takes no part in the decision and is printed just
            // for entries that stay.
            if (v->StoredValueWOFerment() == 0 && v->ValueNative() == 0 && v->ValuePremix() == 0)
                continue;
            put(p + QStringLiteral("Qlt%1").arg(qltID),
                QStringLiteral("%1/%2/%3/%4").arg(v->StoredValueWOFerment()).arg(v->ValueInDM()).arg(v->ValueNative()).arg(v->ValuePremix()));
        }
        // A table is dumped point by point, with beast id, nutrient id and dose all in the name. A
        // moved dose therefore shows as a different name, a changed coefficient as a different
        // value.
        for (const auto& [beastID, tensor] : line->RawQltTensorList().Items())
            for (const auto& table : tensor->Values())
                for (const auto& point : table->Points())
                    put(p + QStringLiteral("Tensor%1/%2/%3").arg(beastID).arg(table->QltID()).arg(point->Dose()),
                        point->Coefficient());
        // Nested ingredients are named under the line that holds them, so the same raw nested in
        // two lines gives two different names.
        for (int i = 0; i < line->NestedIngredients().Count(); ++i) {
            const TNestedIngredient* ni = line->NestedIngredients().Items(i);
            put(p + QStringLiteral("Nested%1").arg(ni->Ingredient()->RawID()), ni->Pct());
        }
    }
    // Shared by nutrients and ratios, so that a field added here is compared for both; the
    // caller's prefix keeps the two apart.
    const auto putQlt = [&](const QString& p, TRcpQlt& q) {
        put(p + "pkgen_id", q.pkgen_id());
        put(p + "Min", q.QltMin());
        put(p + "Max", q.QltMax());
        put(p + "Balanced", q.Balanced());
        put(p + "Visible", q.Visible());
        put(p + "Printable", q.Printable());
        put(p + "Printable2", q.PrintableForWideReport());
        put(p + "ValueInFeed", q.ValueInFeed());
        put(p + "LimitType", q.LimitType());
        put(p + "PriceDeltaMin", q.PriceDeltaMin());
        put(p + "PriceDeltaMax", q.PriceDeltaMax());
        put(p + "RoundDigits", q.RoundDigits());
        put(p + "MeasureID", q.CurrentMeasureID());
        put(p + "Value", q.Value());
    };
    for (const auto& q : r.QltList())
        putQlt(QStringLiteral("Qlt%1.").arg(q->ID()), *q);
    // A ratio needs both ids in its name, since one nutrient can be the first member of several
    // ratios. The minimum of 7 to 18 reads "Ratio7/18.Min=0.1".
    for (const auto& q : r.QltRelList())
        putQlt(QStringLiteral("Ratio%1/%2.").arg(q->ID()).arg(q->QltID_2()), *q);
    // Writes one text line per sheet row, named by the row's SequenceID; texts, argument and
    // calculated value are compared together.
    const auto putSheet = [&](const QString& p, const TAbstOVPCalculator& sheet) {
        for (const auto& row : sheet) {
            const TOVPItemRow v = row->Row();
            // The arg calls fill the lowest free slot first, so their order is the order of the
            // fields; the call with two texts fills slots 6 and 7 together.
            put(p + QString::number(v.SequenceID),
                QStringLiteral("%1/%2/%3/%4/%5/%6/%7/%8/%9")
                    .arg(v.RowID)
                    .arg(v.AlgTypeID)
                    .arg(v.Flag)
                    .arg(v.RoundDigits)
                    .arg(v.NamingID)
                    .arg(v.Naming, v.Expression)
                    .arg(v.Argument)
                    .arg(v.Value));
        }
    };
    putSheet(QStringLiteral("Sheet."), r.Prices().OVPCalculator());
    // The concentrate's sheet may be absent, in which case nothing is written for it. Its own
    // prefix keeps its rows apart from those of the main sheet with the same SequenceID.
    if (r.Prices().ConcOVPCalculator())
        putSheet(QStringLiteral("ConcSheet."), *r.Prices().ConcOVPCalculator());
    return out;
}
