// A ration's requirements computed by its requirement script through the
// factorial engine, then the ration optimised at least cost in one call:
// with the scripts compiled (the program's cache) and with a cold cache.
// Everything in memory: a dairy cow of 650 kg giving 30 kg of milk, nine
// feeds, six balanced nutrients.
#include "bench/BenchMain.h"
#include "bench/BenchRuns.h"
#include "tests/support/MemoryRcpContext.h"

#include "formulas/rations/RacionScript.h"
#include "formulas/rations/RcpParamsDct.h"
#include "recipes/model/RacionRcpData.h"
#include "recipes/optimisation/OptimizeRecipe.h"
#include "recipes/optimisation/RacionOptimizer.h"

#include <benchmark/benchmark.h>

#include <map>

namespace {

// Limits in the ration's sums (kilograms times the value per kilogram).
const char* const kCowScript =
    "tmp1 := 0.025 * ___1 + 0.1 * ___8;\n"
    "SetMinMaxAndBalanced('__18', 95 * tmp1, 105 * tmp1);\n"
    "tmp2 := 0.293 * Pow(___1, 0.75) + ___8 * (0.38 * ___12 + 0.21 * ___13 + 0.95);\n"
    "if ___10 > 220 then tmp2 := tmp2 + 13;\n"
    "SetMinMaxAndBalanced('__102', tmp2, 1.08 * tmp2);\n"
    "tmp3 := (450 + ___8 * ___13 * 10 / 0.65) / 0.67 / 10;\n"
    "SetMinMaxAndBalanced('__7', tmp3, 1.12 * tmp3);\n"
    "SetMinMaxAndBalanced('__10', 17 * tmp1, 22 * tmp1);\n"
    "CallLS('______m20001');";
// Called from the last line of the cow script, so one requirement run compiles and executes two
// scripts. At weight 650 and yield 30, nutrient 49 gets (0.04 * 650 + 2.8 * 30) / 10 = 11 as its
// minimum and 16.5 as its maximum; nutrient 50 gets 6.92 and 9.688.
const char* const kMineralScript =
    "SetMinMaxAndBalanced('__49', (0.04 * ___1 + 2.8 * ___8) / 10, 1.5 * (0.04 * ___1 + 2.8 * ___8) / 10);\n"
    "SetMinMaxAndBalanced('__50', (0.028 * ___1 + 1.7 * ___8) / 10, 1.4 * (0.028 * ___1 + 1.7 * ___8) / 10);";

// Supplies the script list from constants and small tables, so no database time enters the
// measurement.
class TBenchScriptContext : public IRacionScriptContext {
public:
    TBenchScriptContext()
    {
        // The ids are the numbers the scripts use after the underscores: ___1 is weight, ___8
        // yield, ___12 and ___13 milk fat and protein. A script that uses a new parameter needs
        // its id here.
        const std::pair<int, const char*> params[] = {{1, "Живая масса"}, {2, "Прирост"}, {8, "Удой"}, {10, "День стельности"},
                                                      {12, "Жир молока"},  {13, "Белок молока"}};
        for (const auto& [id, name] : params)
            Params.Add(std::make_unique<TRcpParam>(id, QString::fromUtf8(name), id, rptSimpleParam, rpdtDouble));
    }
    bool ReadScript(int bookID, int bstID, int& rcqID, QString& text) override
    {
        // Book 1 holds just two scripts: 11 for the cow and -20001, the m20001 of the cow script's
        // CallLS. Any other request returns false and leaves both outputs untouched.
        if (bookID != 1 || (bstID != 11 && bstID != -20001))
            return false;
        rcqID = bstID;
        text = QString::fromLatin1(bstID == 11 ? kCowScript : kMineralScript);
        return true;
    }
    std::vector<int> NutrientIDs() override { return {7, 10, 17, 18, 49, 50, 102}; }
    TRcpParamsDct& RcpParams() override { return Params; }
    // Climbs one step per call: 15, 11, 4, 1, then 0. An id outside the table, 0 included, gives
    // nullopt, which is distinct from the parent 0 of beast 1.
    std::optional<int> ParentBeastOf(int bstID) override
    {
        static const std::map<int, int> parents{{1, 0}, {4, 1}, {11, 4}, {15, 11}};
        const auto it = parents.find(bstID);
        return it == parents.end() ? std::nullopt : std::optional<int>(it->second);
    }
    TRcpParamsDct Params;
};

// Member order matters: Scripts is built on ScriptCtx and must follow it, and Rcp comes after
// both, so the recipe is destroyed before the contexts and scripts.
struct TBenchRacion {
    TBenchRacion()
    {
        for (int id : {7, 10, 49, 50})
            Ctx.Raw.AddQlt(id, 4);
        Ctx.Raw.AddQlt(102, 3);
        struct TFeed {
            int ID;
            double DM, CP, CF, NEL, Ca, P, Price, Max;
            bool Concentrate;
        };
        // Values follow the field order of TFeed; Max is the most kilograms of that feed allowed
        // in the ration.
        const TFeed feeds[] = {
            {-1, 33, 2.6, 6.5, 2.1, 0.08, 0.07, 3500, 30, false}, {-2, 35, 5, 9, 2.0, 0.2, 0.1, 3800, 12, false},
            {-3, 86, 9, 28, 4.8, 0.5, 0.25, 8000, 4, false},      {-4, 87, 11, 5, 7.1, 0.06, 0.35, 11800, 4, true},
            {-5, 87, 12.5, 2.5, 7.4, 0.05, 0.35, 14000, 3, true}, {-6, 88, 46, 6, 7.6, 0.3, 0.65, 38000, 3.5, true},
            {-7, 90, 36, 20, 5.5, 0.4, 1.0, 21000, 2.5, true},    {-8, 99, 0, 0, 0, 38, 0, 3000, 0.25, true},
            {-9, 97, 0, 0, 0, 16, 21, 60000, 0.15, true}};
        for (const TFeed& f : feeds) {
            TRaw* raw = Ctx.AddRaw(f.ID, {{18, f.DM}, {7, f.CP}, {10, f.CF}, {102, f.NEL}, {49, f.Ca}, {50, f.P}});
            raw->SetRawName(QStringLiteral("Feed %1").arg(-f.ID));
            if (f.Concentrate)
                raw->SetFeedTypeID(1);
        }
        Ctx.RacionScriptList = &Scripts;
        Rcp = Ctx.NewRecipe<TRacionRcpData>(24);
        for (const TFeed& f : feeds) {
            TRcpRaw* line = Rcp->AddIngredient(f.ID, 0, 0);
            line->SetRawPrice(f.Price);
            // A zero minimum lets the optimiser leave a feed out altogether.
            line->SetRawMin(0);
            line->SetRawMax(f.Max);
            line->SetRoundDigits(3);
        }
        // No limits are given here; the scripts set them for all six on each run. For nutrient 18,
        // tmp1 = 0.025 * 650 + 0.1 * 30 = 19.25, so its sum must lie between 1828.75 and 2021.25.
        for (int id : {7, 10, 18, 49, 50, 102})
            Rcp->AddQltConstraint(id);
        Rcp->FactorialEngine().SetCalcMethod(1);
    }
    void Run()
    {
        // Must precede the optimiser, which works within the limits this call puts on the recipe.
        Rcp->FactorialEngine().Make(Params, false);
        TRacionOptimizer opt(*Rcp, {});
        if (!PerformOptimize(opt))
            throw Exception(QStringLiteral("no optimum"));
    }

    TMemoryRcpContext Ctx;
    TBenchScriptContext ScriptCtx;
    TRacionScriptList Scripts{ScriptCtx};
    std::unique_ptr<TRacionRcpData> Rcp;
    const std::map<QString, QVariant> Params{{QStringLiteral("BeastType"), rbtKorova},
                                             {QStringLiteral("BodyWeight"), 650},
                                             {QStringLiteral("Udoi"), 30}};
};

void BM_RequirementsByScriptAndOptimise(benchmark::State& state)
{
    TBenchRacion racion;
    // Untimed first run, so the scripts are already compiled when the loop starts.
    racion.Run();
    for (auto _ : state)
        racion.Run();
    state.counters["cost"] = racion.Rcp->RawCost();
}

void BM_RequirementsByScriptAndOptimiseColdScripts(benchmark::State& state)
{
    TBenchRacion racion;
    for (auto _ : state) {
        // Inside the timed loop on purpose: each iteration pays for emptying the cache and
        // compiling both scripts again.
        racion.Scripts.Clear();
        racion.Run();
    }
}

BENCHMARK(BM_RequirementsByScriptAndOptimise)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(BenchMinTime(2));
BENCHMARK(BM_RequirementsByScriptAndOptimiseColdScripts)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(BenchMinTime(2));

} // namespace

int main(int argc, char** argv)
{
    return RunDatabaseBenchmarks(argc, argv);
}
