/*
 * Carries a parsed analysis into the store and into a raw material's nutrient values. The items
 * are checked first, then the user may be asked about an earlier binding, then the analysis is
 * stored as one unit, and only after that is the raw in memory changed and its formulas run. Up to
 * the store step a problem ends the call with an exception or a refusal; after it, a value that
 * cannot be written is reported in the outcome and the rest go on.
 */
#include "quality/labimport/LabAnalysisApply.h"

#include "dictionaries/raw/PriceListRaw.h"
#include "dictionaries/raw/RawQlt.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/Qlt.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "quality/labimport/Laboratory.h"

#include <cmath>

namespace {

// Asks when the analysis was applied to another raw material before;
// false when the user keeps it there.
bool ConfirmRawBinding(const TAnalysis& analysis, const TPriceListRaw& raw, const TLabApplyEnv& env)
{
    // No question for an analysis that was never bound or that is bound to this same price-list
    // row.
    if (analysis.HotRawID() == 0 || analysis.HotRawID() == raw.ID())
        return true;
    ILabImportStore& store = analysis.OwnerLaboratory()->Store();
    const std::optional<int> bound = store.RawOfHotRaw(analysis.HotRawID());
    // Another row is still no reason to ask when it holds the same raw material, or when the old
    // row is gone and there is nothing to compare with.
    if (!bound || *bound == raw.RawID())
        return true;
    const QString oldName = env.RawShortName ? env.RawShortName(*bound) : QString();
    const QString question =
        Fmt(LC("Ранее этот анализ был загружен в другое сырье, а именно: \"%s\".\r\nПривязать его к сырью \"%s\"?"),
            oldName, raw.RawShortName());
    // Without a Confirm callback the answer is No, so the analysis stays where it was.
    return env.Confirm && env.Confirm(question);
}

QString MeasureName(const TMeasureDct* measures, int measureID)
{
    const TMeasure* m = measures ? measures->GetByID(measureID) : nullptr;
    return m ? m->Name() : QString();
}

// The item's value in the nutrient's base unit; raises when the units do not convert.
double InBaseUnit(const TAnalysisItem& item, const TRawQlt& value, const TLabApplyEnv& env)
{
    const int base = value.BaseMeasureID();
    // A value already in the base unit needs no unit dictionary, so this path works with
    // env.Measures null.
    if (item.MeasureID() == base)
        return item.Value();
    const TMeasure* from = env.Measures ? env.Measures->GetByID(item.MeasureID()) : nullptr;
    const TMeasure* to = env.Measures ? env.Measures->GetByID(base) : nullptr;
    if (!from || !to)
        throw EMeasureConvertError(Fmt(LC("Неприводимые единицы измерения %d -> %d"), item.MeasureID(), base));
    // ConvertTo gives a factor: with a factor of 10, a value of 2.5 becomes 25.
    const double converted = item.Value() * from->ConvertTo(*to);
    if (!std::isfinite(converted))
        throw EMeasureConvertError(Fmt(LC("Значение показателя %s не является конечным числом."), value.Qlt() ? value.Qlt()->QltName() : item.SourceID()));
    return converted;
}

} // namespace

TLabApplyOutcome ApplyAnalysisTo(TAnalysis& analysis, TPriceListRaw& raw, const TLabApplyEnv& env)
{
    TLabApplyOutcome outcome;
    // Nothing is written while one mapped parameter lacks its unit.
    for (int i = 0; i < analysis.Count(); ++i) {
        const TAnalysisItem& item = analysis.Item(i);
        if (item.QltID() != 0 && item.MeasureID() == 0)
            throw ELaboratoryError(Fmt(LC("Параметру %s не сопоставлена единица измерения"), item.SourceID()), &item);
        if (item.QltID() != 0 && !std::isfinite(item.Value()))
            throw ELaboratoryError(Fmt(LC("Значение показателя %s не является конечным числом."), item.SourceID()), &item);
    }
    if (!ConfirmRawBinding(analysis, raw, env))
        return outcome;
    // Set before the save, which reads the row back from the analysis.
    analysis.SetHotRawID(raw.ID());

    TLaboratory& lab = *analysis.OwnerLaboratory();
    lab.Store().AllOrNothing([&] {
        lab.Store().SaveAnalysis(lab.ID(), analysis.ID(), analysis.Date(), analysis.HotRawID());
        for (int i = 0; i < analysis.Count(); ++i) {
            const TAnalysisItem& item = analysis.Item(i);
            if (item.QltID() != 0)
                lab.Store().SaveValue(lab.ID(), analysis.ID(), item.QltID(), item.MeasureID(), item.Value());
        }
    });
    // Stays true even if values are skipped below, because the analysis is stored by now.
    outcome.Applied = true;

    for (int i = 0; i < analysis.Count(); ++i) {
        const TAnalysisItem& item = analysis.Item(i);
        if (item.QltID() == 0 || item.MeasureID() == 0)
            continue;
        TRawQlt* value = raw.RawQltList().GetByID(item.QltID());
        // A nutrient this raw does not list is passed over without a line in Skipped; its value is
        // in the store all the same.
        if (!value)
            continue;
        try {
            // Converted before the raw is touched, so a unit that does not convert leaves both the
            // formula flag and the old value in place.
            const double v = InBaseUnit(item, *value, env);
            value->SetIsCalcByFormula(false);
            if (item.OnDryMatter())
                value->SetValueInDM(v);
            else
                value->SetValue(v);
        } catch (const Exception&) {
            const QString nutrient = value->Qlt() ? value->Qlt()->QltName() : item.SourceID();
            outcome.Skipped << Fmt(LC("Ошибка сохранения значения показателя %s в %s. Базовая единица измерения %s"),
                                   nutrient, MeasureName(env.Measures, item.MeasureID()), value->MeasureName());
        }
    }
    // Runs after the loop so that the formulas see the values just written.
    const std::vector<TRawFormulaFault> faults = PerformCalculations({&raw}, env.CalcSystem);
    if (!faults.empty())
        outcome.FormulaFaults = FormulaFaultsText(faults);
    return outcome;
}
