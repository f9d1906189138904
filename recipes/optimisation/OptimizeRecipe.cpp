/*
 * Runs one least-cost optimisation from checks to status lines. PerformOptimize copies the recipe
 * for undo, refuses manual or unsolvable input, then solves in stages, each falling back on the
 * next when the answer is not optimal. The stages share the recipe itself: a solve leaves its
 * shares, sums and result there, and the next step reads them, so limits are assigned again before
 * each solve. Prices stay locked from the first solve to the wrap-up, which records the undo step;
 * a solve cut off puts the old recipe back instead.
 */
#include "recipes/optimisation/OptimizeRecipe.h"

#include "core/NumericHelpers.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/QltTensor.h"
#include "dictionaries/reference/RawContext.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "recipes/data/RcpNumbering.h"
#include "recipes/model/RcpCopy.h"
#include "recipes/model/RcpQltRelation.h"
#include "recipes/model/RcpRawQlt.h"
#include "recipes/optimisation/RcpIngredients.h"
#include "recipes/optimisation/SOptimizer.h"
#include "solver/SolverError.h"

#include <QElapsedTimer>

namespace {

QString FailureText()
{
    return LC(" Получение оптимального рецепта невозможно");
}

// The phytase of the recipe below the smallest dose of its animal kind's table.
QString PhytaseBelowMinimumText(TMixedFeedRcpData& rcp)
{
    // Each lookup may come back null. The text is still built then, with 0 for a missing dose and
    // empty names for a missing unit or animal kind.
    TAbstQltTensorList* tensors = rcp.Context().PhytaseTensorList(rcp.Options().PhytaseTensorListVersionID());
    const TAbstQltTensor* tensor = tensors ? tensors->FindByBeast(rcp.Header().BeastType()) : nullptr;
    const TMeasure* dose = tensors ? tensors->DoseMeasure() : nullptr;
    const TRcpQlt* phytase = rcp.GetQltByID(RcpIDs::Phytase);
    double value = phytase ? phytase->Value() : 0;
    // The dose is compared in the table's unit, so the value is converted only when the two
    // measures are different objects. With a factor of 1000, a value of 0.5 is shown as 500.
    if (phytase && dose && phytase->RcpBaseMeasure() && phytase->RcpBaseMeasure() != dose)
        value *= phytase->RcpBaseMeasure()->ConvertTo(*dose);
    const TBeastDct* beasts = rcp.Context().Raws().BeastDct();
    const TBeast* beast = beasts ? beasts->Find(rcp.Header().BeastType()) : nullptr;
    const QString unit = dose ? dose->Name() : QString();
    // Five placeholders share four arguments: %1:s takes the unit again by its index, counted from
    // zero.
    return Fmt(LC(" В рецепт введена фитаза в количестве %f%s, тогда как минимальная дозировка для вида "
                  "животных <%s> составляет %f%1:s."),
               value, unit, beast ? beast->Name() : QString(), tensor ? tensor->GetMinDose() : 0.0);
}

// The check of humidity normalisation: every line that takes part has dry matter.
void CheckDryMatterForNormalisation(TMixedFeedRcpData& rcp)
{
    if (rcp.Options().HumidityNormalisation() == hnNone)
        return;
    // Virtual concentrates and disabled lines are passed over. The first remaining line with no
    // dry matter raises the error, so only that one is named, and the line is handed over with it.
    for (const auto& line : rcp.RawList())
        if (!line->IsVirtualConcentrate() && !line->IsDisabledIngredient() && line->DryMatterFraction() == 0)
            rcp.Calc().RaiseRcpCalcError(
                OptCalcErrors::NoDryMatterForNormalisation,
                Fmt(LC("У сырья %s нет сухого вещества: пересчёт на нормализованную влажность невозможен"),
                    line->RawName()),
                line.get());
}

// The undo step of one optimisation: the recipe before it, and the recipe
// as optimised once the step is undone (an optimisation never undone costs
// one copy). The copy before also puts the recipe back when a solve cut
// off ends the optimisation.
class TOptimizeUndo {
public:
    // The copy is taken in the constructor, so the object has to be created before anything the
    // step should bring back is changed.
    explicit TOptimizeUndo(TMixedFeedRcpData& rcp) : FRcp(rcp), FOld(std::make_shared<TRcpUndoCopy>(rcp.Duplicate()))
    {}
    // The recipe as it was before; no step is recorded any more.
    void PutBack()
    {
        // Marking the step as recorded first turns any later Record into a no-op, so a recipe put
        // back leaves no step in the history.
        FRecorded = true;
        FRcp.ApplyUndoCopy(FOld.get());
    }
    void Record()
    {
        TUndoRedoMgr* mgr = FRcp.Calc().UndoRedoMgr();
        // Nothing happens without a manager or on a second call. One optimisation therefore adds
        // at most one step, however many exits call this.
        if (!mgr || !FOld || FRecorded)
            return;
        FRecorded = true;
        // A recipe whose number was never stored is named by the number it shows.
        const QString description =
            Fmt(QStringLiteral("%s \"%s\" (ID=%d)"), LC("Оптимизация рецепта"), RcpNumberText(FRcp), FRcp.RcpID());
        // The lambda holds the recipe's address, not this object, which is gone when
        // PerformOptimize returns. The recipe has to outlive the history items that call it.
        const TUndoRedoProc proc = [rcp = &FRcp](TAbstUndoRedoItem& item) { rcp->UndoRedoProc(item); };
        // One procedure serves both directions, because the item hands over the value to apply as
        // OldValue and the manager swaps the pair between undo and redo.
        mgr->AddDataAction(description, rutWholeRecipe, TRcpUndoCopy::WhenUndone(), FOld, proc, proc, nullptr);
    }

private:
    TMixedFeedRcpData& FRcp;
    std::shared_ptr<TRcpUndoCopy> FOld;
    bool FRecorded = false;
};

// A ration's check of one of its own limits (the structure or the dry-matter
// share): solved without it, the limit is to blame when the deviation shrinks.
void CheckRacionLimit(TSOptimizer& opt, double d0, int qltID, void (TRcpCalcOptions::*setEnabled)(bool))
{
    // d0 is the largest deviation with the limit on. If it was 4.0 and the trial without the limit
    // gives 1.5, the limit is reported; if it stays 4.0, nothing is said. Only the switch is
    // restored afterwards: the figures of the trial solve stay in the recipe until a later solve
    // replaces them.
    TMixedFeedRcpData& rcp = opt.Rcp();
    (rcp.Options().*setEnabled)(false);
    // Assigned after the switch is off, so that the trial is set up without the limit.
    opt.AssignTempLimits();
    opt.SetOptStage("RacionStructureProblemCheck");
    opt.FindSolution(opt.ResultPBlock());
    if (rcp.Sums().MaxQltDelta() < d0) {
        const TQltDct* nutrients = rcp.Context().Raws().QltDct();
        const TQltDctItem* qlt = nutrients ? nutrients->GetByID(qltID) : nullptr;
        rcp.Calc().PrintStatusMessage(
            Fmt(LC("Ограничение на %s мешает получить оптимальный рецепт"), qlt ? qlt->QltShortName() : QString()));
    }
    (rcp.Options().*setEnabled)(true);
}

} // namespace

void CleanRawLimitations(TMixedFeedRcpData& rcp)
{
    for (const auto& line : rcp.RawList()) {
        line->SetLimitType(0);
        line->SetShadowPrice(0);
        line->SetPriceDeltaMin(0);
        line->SetPriceDeltaMax(0);
    }
}

void CleanQltLimitations(TMixedFeedRcpData& rcp)
{
    // Ratios are handled as nutrients here, so one lambda clears both lists.
    const auto clean = [](TRcpQlt& qlt) {
        qlt.SetLimitType(0);
        qlt.SetPriceDeltaMin(0);
        qlt.SetPriceDeltaMax(0);
    };
    for (const auto& qlt : rcp.QltList())
        clean(*qlt);
    for (const auto& ratio : rcp.QltRelList())
        clean(*ratio);
}

void CleanResults(TMixedFeedRcpData& rcp)
{
    // Lines that NotExcludedRaw rejects keep the share they have.
    for (const auto& line : rcp.RawList())
        if (TAbstRcpData::NotExcludedRaw(line->RawID()))
            line->SetRawPct(0);
}

bool ValidateOptConstraints(TSOptimizer& opt)
{
    // Only a recipe calculation error counts as a failed check; any other exception passes to the
    // caller. When the first check raises, the dry-matter check is not reached.
    try {
        opt.Rcp().CheckOptConstraints();
        CheckDryMatterForNormalisation(opt.Rcp());
    } catch (const ERcpCalcError&) {
        return false;
    }
    return true;
}

void TSOptimizer::AnalyzeInfeasibleRcp()
{
    TMixedFeedRcpData& rcp = Rcp();
    const QString warning = LC("Данное ограничение может привести невозможности получения рецепта,\r\nа также к отклонениям по питательности.");
    // A price of 0 means no limit. With a minimum of 0 and a maximum of 50 only the maximum is
    // added to the text. No solve is made here: the limits are listed as possible causes, not
    // proven ones.
    if (rcp.MinPrice() != 0 || rcp.MaxPrice() != 0) {
        QString text = LC("Задано ограничение на стоимость рецепта");
        const QString currency = rcp.Context().Settings().CurrencyShortName;
        if (rcp.MinPrice() != 0)
            text += Fmt(LC("Мин. = %g%s"), rcp.MinPrice(), currency);
        if (rcp.MaxPrice() != 0)
            text += Fmt(LC("Макс. = %g%s"), rcp.MaxPrice(), currency);
        StatusMessage(text);
        StatusMessage(warning);
    }
    if (rcp.ConcPctRestricted() && rcp.Options().CalcConcentrates()) {
        StatusMessage(Fmt(LC("Задано ограничение на процент ввода концентрата =%g%%\r\n"), rcp.DesiredConcPct()));
        StatusMessage(warning);
    }
}

void TSOptimizer::ValidateOptimalResult()
{
    TMixedFeedRcpData& rcp = Rcp();
    const double s = rcp.RawPctSum();
    const int digits = rcp.Sums().MaxRoundDigits();
    // The sum is rounded to the recipe's finest precision before the exact comparison. With 2
    // digits, 99.996 becomes 100 and passes, while 99.99 is reported.
    if (RoundToDigits(s, digits) != 100)
        StatusMessage(Fmt(LC("Ошибка округления, сумма процентов ввода = %10.*f. Попробуйте изменить "
                                         "настройки точности округления."),
                          digits, s));
}

bool PerformOptimize(TSOptimizer& opt, const TOptimizeOptions& options)
{
    TMixedFeedRcpData& rcp = opt.Rcp();
    // Both ration limits start switched on, because CheckRacionLimit turns them off one at a time
    // and compares with a solve that had both.
    rcp.Options().SetRacionStructureEnabled(true);
    rcp.Options().SetDryMatterPercentConstraintEnabled(true);
    TOptimizeUndo undo(rcp);
    rcp.SetOptResult(OptResults::NoSolution);
    bool result = false;
    QString failure = FailureText();
    rcp.Calc().StatusMsg().clear();
    // Zero is kept as zero, without going through Downsize, so that a missing limit stays missing.
    rcp.SetMinPriceConstr(rcp.MinPrice() != 0 ? rcp.Prices().OVPCalculator().Downsize(rcp.MinPrice()) : 0);
    rcp.SetMaxPriceConstr(rcp.MaxPrice() != 0 ? rcp.Prices().OVPCalculator().Downsize(rcp.MaxPrice()) : 0);
    rcp.Calc().ClearCalcError();

    if (rcp.Calc().ManualModifiedRcp()) {
        try {
            rcp.Calc().RaiseRcpCalcError(RcpCalcErrors::ManuallyComposed,
                                         LC(" Рецепт составленный вручную нельзя оптимизировать!"));
        } catch (const ERcpCalcError&) {
            // Recorded in the recipe and its status lines.
        }
        // A refusal is a step too: the result, the price constraints and the status lines have
        // already been reset.
        undo.Record();
        return false;
    }
    if (!ValidateOptConstraints(opt)) {
        // The limits cannot be met: the shares stay, but the recipe is no
        // longer the optimum of its limits.
        rcp.Calc().SetCalcState(rcsRcpNotCalc);
        undo.Record();
        return false;
    }

    // Reached only after the checks pass, so a refused recipe keeps its earlier limit types and
    // price effects.
    CleanRawLimitations(rcp);
    CleanQltLimitations(rcp);
    QElapsedTimer timer;
    timer.start();
    // Locked just before the try block, whose every exit unlocks again, either in wrapUp or in the
    // cut-off handler.
    rcp.Prices().LockPrice();
    // What every end of the road does, also when an exception passes.
    const auto wrapUp = [&] {
        // The outgoing cost is refreshed while the price is still locked, and the integrals are
        // calculated after the unlock. The undo step comes last, once the recipe has its final
        // state.
        rcp.Calc().SetIgnoreStatusMessages(false);
        rcp.Prices().RefreshOutCost();
        rcp.Prices().UnLockPrice();
        rcp.CalcIntegrals();
        if (rcp.OptResult() == OptResults::Optimal)
            rcp.WarnQltDeviationAfterRounding();
        QString text;
        if (rcp.ValidateRcp(text, false) != vsOK)
            rcp.Calc().PrintStatusMessage(text);
        undo.Record();
    };
    try {
        // The cost is read before CleanResults sets the shares to zero, so it is that of the
        // recipe as it came in.
        rcp.Prices().SetPrevOutCost(rcp.OutCost());
        CleanResults(rcp);
        opt.AssignTempLimits();

        opt.BeginOptimization();
        opt.SetOptStage("FirstTouch");
        rcp.SetOptResult(opt.FindSolution(opt.ResultPBlock()));
        rcp.FermentAdditivityData().Reset();
        // The second solve runs only if the first found something, and its result replaces the
        // first one, even when it is worse.
        if (rcp.OptResult() != OptResults::NoSolution) {
            opt.AssignTempLimits();
            opt.SetOptStage("SecondPhaseOpt");
            rcp.SetOptResult(opt.FindSolution(opt.ResultPBlock()));
        }
        // The verdict is only kept here and applied after the price analysis. The deviation is
        // read next, before any trial solve can change it.
        const bool phytaseOk = rcp.CalcVirtualPhytase();
        const double d0 = rcp.Sums().MaxQltDelta();

        if (rcp.IsRacion() && rcp.OptResult() != OptResults::Optimal) {
            // Both trials are measured against the same d0 with the other limit on, so each limit
            // is judged alone.
            CheckRacionLimit(opt, d0, RcpIDs::RacionStructure, &TRcpCalcOptions::SetRacionStructureEnabled);
            CheckRacionLimit(opt, d0, RcpIDs::RacionDMPercent, &TRcpCalcOptions::SetDryMatterPercentConstraintEnabled);
        }
        bool ratioDropped = false;
        // Ratios are tried before the elastic pass. If CheckRelations succeeds, its recipe stands
        // and the elastic pass is skipped.
        if (rcp.OptResult() != OptResults::Optimal && opt.CountActiveRelations() > 0) {
            opt.AssignTempLimits();
            if (opt.CheckRelations()) {
                rcp.SetOptResult(OptResults::RatioOrElastic);
                ratioDropped = true;
            }
        }
        if (!ratioDropped) {
            // Without a solution, the elastic pass supplies the result. A relaxed recipe keeps its
            // result: the elastic pass runs for its side effects, and the same problem is then
            // solved again to bring the relaxed shares back.
            if (rcp.OptResult() == OptResults::NoSolution) {
                opt.AssignTempLimits();
                rcp.SetOptResult(opt.FindElasticSolution());
            } else if (rcp.OptResult() == OptResults::Relaxed) {
                opt.AssignTempLimits();
                opt.FindElasticSolution(); // for its limiting nutrients only
                rcp.FermentAdditivityData().Reset();
                opt.AssignTempLimits();
                opt.SetOptStage("ElasticSolutionVeryLastTouch");
                opt.FindSolution(opt.ResultPBlock());
            }
        }

        // The repeated solves of the price analysis would otherwise fill the status lines. Both
        // outer handlers switch messages on again, in case an exception skips the line below that
        // does so.
        rcp.Calc().SetIgnoreStatusMessages(true);
        if (rcp.OptResult() == OptResults::Optimal || rcp.OptResult() == OptResults::Relaxed) {
            result = true;
            try {
                opt.AssignTempLimits();
                opt.CalcAllDiffPrices();
                opt.AssignTempLimits();
                opt.CalcShadowPrices();
            } catch (const ESolveCutOff&) {
                throw; // no answer at all: the optimisation ends
            } catch (const std::exception&) {
                // The prices are a help only: the recipe is restored below.
            }
            // The price calculations solve altered problems, so a last solve with fresh limits is
            // needed before the doses and sums are read.
            opt.AssignTempLimits();
            opt.SetOptStage("LastTouch");
            opt.FindSolution(opt.ResultPBlock());
        }
        if (!rcp.CheckFermentDoses(failure))
            rcp.SetOptResult(OptResults::NoSolution);
        if (!phytaseOk) {
            rcp.SetOptResult(OptResults::NoSolution);
            if (!failure.isEmpty())
                failure += QStringLiteral("\r\n\r\n");
            failure += PhytaseBelowMinimumText(rcp);
        }
        rcp.Calc().SetIgnoreStatusMessages(false);
        // Read before the status texts and the wrap-up, so their time is not counted.
        const qint64 elapsed = timer.elapsed();

        // A ration is exempt from adding up to 100 percent.
        const bool hundred = rcp.Is100Pct() || rcp.IsRacion();
        switch (rcp.OptResult()) {
        case OptResults::Optimal:
            if (hundred) {
                rcp.Calc().SetCalcState(rcsRcpOptimal);
                rcp.Calc().StatusMsg().insert(0, rcp.OptMsgSuccess());
            } else {
                rcp.Calc().SetCalcState(rcsRcpNotCalc);
            }
            if (!rcp.IsRacion())
                opt.ValidateOptimalResult();
            break;
        case OptResults::Relaxed:
        case OptResults::RatioOrElastic: {
            result = true;
            // A deviation that rounds to zero counts as none. With 2 digits, 0.004 gives the
            // optimal state, while 0.3 gives the state with a deviation and a headline of 0.3%.
            const double g = RoundToDigits(rcp.Sums().MaxQltDelta(), rcp.Sums().MaxRoundDigits());
            if (hundred && rcp.RawPctSum() > 0) {
                if (g == 0) {
                    rcp.Calc().SetCalcState(rcsRcpOptimal);
                    rcp.Calc().StatusMsg().insert(0, rcp.OptMsgSuccess());
                } else {
                    rcp.Calc().SetCalcState(rcsRcpOptimalDelta);
                    opt.AnalyzeInfeasibleRcp();
                    // Inserted at the front, so the headline stands above the lines already
                    // collected.
                    rcp.Calc().StatusMsg().insert(
                        0, Fmt(LC("Получен рецепт\r\nс максимальным нарушением норм питательности\r\nна %2.1f%%."),
                               rcp.Sums().MaxQltDelta()));
                }
            } else {
                rcp.Calc().SetCalcState(rcsRcpNotCalc);
                rcp.Calc().PrintStatusMessage(failure);
            }
            break;
        }
        default:
            rcp.Calc().SetCalcState(rcsRcpNotCalc);
            opt.AnalyzeInfeasibleRcp();
            rcp.Calc().PrintStatusMessage(failure);
            break;
        }
        // This check overrides the state chosen in the switch: even an optimal recipe becomes not
        // calculated when it fails, and the hints on ferments and premixes are left out.
        if (!rcp.CheckNormalisedDryMatterValue()) {
            rcp.Calc().SetCalcState(rcsRcpNotCalc);
        } else if (rcp.OptResult() != OptResults::NoSolution) {
            rcp.Calc().PrintStatusMessage(DetectUnnecessaryFerments(rcp));
            rcp.Calc().PrintStatusMessage(rcp.CheckPremixExistence());
        }
        if (options.RunInDebugMode)
            rcp.Calc().PrintStatusMessage(Fmt(LC(" На оптимизацию затрачено %10d мс"), static_cast<int>(elapsed)));
    } catch (const ESolveCutOff& cutOff) {
        // Whatever the stages left is no answer: the recipe as it was.
        rcp.Calc().SetIgnoreStatusMessages(false);
        // wrapUp is not called here, since it would record a step and recalculate a recipe about
        // to be replaced. The price is unlocked by hand instead, and the exception thrown below
        // does not enter the next handler.
        rcp.Prices().UnLockPrice();
        undo.PutBack();
        ThrowOptimizationCutOff(cutOff);
    } catch (...) {
        rcp.Calc().SetIgnoreStatusMessages(false);
        // The recipe keeps what the stages left, but it is valued and gets its undo step before
        // the exception goes on.
        wrapUp();
        throw;
    }
    wrapUp();
    return result;
}

void ThrowOptimizationCutOff(const ESolveCutOff& cutOff)
{
    // A break by the user has its own message; every other reason is worded as reaching the limit
    // of steps or time.
    if (cutOff.Reason() == ESolveCutOff::TReason::Break)
        throw EOptimizationCutOff(LC("Оптимизация прервана пользователем: её результат не получен, изменения отменены."));
    throw EOptimizationCutOff(LC("Оптимизация прервана: решение задачи не завершилось за допустимое число шагов и "
                                 "время, её результат не получен, изменения отменены."));
}

bool OptimizeRecipe(TMixedFeedRcpData& rcp, const TSimplexPBlockOptions& block, const TOptimizeOptions& options)
{
    // The table of kinds is built on the first call and shared by later ones; the optimiser itself
    // is made anew for each call and freed on return or exception.
    static const TOptimizerKinds kinds = [] {
        TOptimizerKinds made;
        RegisterOptimizerKinds(made);
        return made;
    }();
    const std::unique_ptr<TSOptimizer> opt = kinds.Make(rcp, block);
    return PerformOptimize(*opt, options);
}
