// The ration in memory: the factorial engine's defaults, animal kinds,
// maintenance needs and parameter checks (all complaints together, no
// limit changed), its limits from a requirement script, the dry-matter
// shares, the CVB intake, the structure row's coefficients, amounts per
// head, volume changes and sections.
#include "tests/support/MemoryRcpContext.h"

#include "formulas/rations/RacionScript.h"
#include "formulas/rations/RcpParamScripts.h"
#include "formulas/rations/RcpParamsDct.h"
#include "recipes/model/RacionRcpData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

// Stands in for the requirement-script database: TRacionScriptList asks it for script text,
// nutrient IDs, the parameter dictionary and the parents of an animal kind. The tests fill Scripts
// directly, and the fixture binds its own Params to the dictionary held here.
class TRacionScriptContext : public IRacionScriptContext {
public:
    bool ReadScript(int bookID, int bstID, int& rcqID, QString& text) override
    {
        // Only an exact pair of book and animal kind counts as found. Climbing to a parent kind is
        // left to the caller through ParentBeastOf. On a miss both output arguments stay
        // untouched.
        const auto it = Scripts.find({bookID, bstID});
        if (it == Scripts.end())
            return false;
        // All stored scripts share the ID 1, so a test cannot tell two of them apart by rcqID.
        rcqID = 1;
        text = it->second;
        return true;
    }
    std::vector<int> NutrientIDs() override { return {7, 17, 18, 100, 196}; }
    TRcpParamsDct& RcpParams() override { return Params; }
    std::optional<int> ParentBeastOf(int bstID) override
    {
        // Child to parent: kinds 12 to 15 hang under 11, then 11 under 4, 4 under 1 and 1 under 0.
        // An unknown kind gives nullopt, which differs from the 0 returned for kind 1.
        static const std::map<int, int> parents{{1, 0}, {4, 1}, {11, 4}, {12, 11}, {13, 11}, {14, 11}, {15, 11}, {16, 4}};
        const auto it = parents.find(bstID);
        return it == parents.end() ? std::nullopt : std::optional<int>(it->second);
    }
    TRcpParamsDct Params;
    std::map<std::pair<int, int>, QString> Scripts;
};

// Builds a two-line ration, concentrate and silage without amounts, with constraints on nutrients
// 7 and 18. Tests set amounts and engine parameters themselves, and each gets a fresh fixture, so
// changes do not leak between them.
class Racion : public ::testing::Test {
protected:
    void SetUp() override
    {
        Ctx.Raw.AddQlt(7, 4, 2, 1);
        Ctx.Raw.AddQlt(100, 4, 2, 1);
        Ctx.Raw.AddQlt(196, 4, 2, 1);
        Ctx.Raw.AddQlt(110, 4, 2, 2);
        // Raw -3 is the only one carrying nutrient 110. It stays out of the ration until the
        // intake test adds it.
        Ctx.AddRaw(-3, {{18, 90}, {110, 1}});
        Ctx.AddRaw(-1, {{18, 86}, {7, 12}})->SetFeedTypeID(1); // concentrate
        Ctx.AddRaw(-2, {{18, 35}, {7, 3}});                     // silage
        // Parameter 1 is the live weight and 8 the milk yield; requirement scripts read them by
        // these IDs as ___1 and ___8.
        Params.Add(std::make_unique<TRcpParam>(1, QStringLiteral("Живая масса"), 1, rptSimpleParam, rpdtDouble));
        Params.Add(std::make_unique<TRcpParam>(8, QStringLiteral("Удой"), 8, rptSimpleParam, rpdtDouble));
        Ctx.RacionScriptList = &Scripts;
        Rcp = Ctx.NewRecipe<TRacionRcpData>(24);
        Conc = Rcp->AddIngredient(-1, 0, 0);
        Silage = Rcp->AddIngredient(-2, 0, 0);
        Rcp->AddQltConstraint(7);
        Rcp->AddQltConstraint(18);
    }
    TMemoryRcpContext Ctx;
    TRacionScriptContext ScriptCtx;
    // A reference into ScriptCtx, so it must be declared after it. Parameters added through it are
    // the ones the script list sees.
    TRcpParamsDct& Params = ScriptCtx.Params;
    TRacionScriptList Scripts{ScriptCtx};
    // Declared after the context and the scripts, so the recipe is destroyed before them.
    std::unique_ptr<TRacionRcpData> Rcp;
    // Conc and Silage point at lines the recipe handed out; they are not owned here.
    TRcpRaw* Conc = nullptr;
    TRcpRaw* Silage = nullptr;
};

TEST_F(Racion, ANewEngineHasItsDefaults)
{
    // The engine accepts a null ration, which lets the tests check defaults and pure formulas
    // without a recipe.
    TRacionFactorialEngine e(nullptr);
    EXPECT_DOUBLE_EQ(e.BodyWeight(), 625);
    EXPECT_DOUBLE_EQ(e.Udoi(), 40);
    EXPECT_DOUBLE_EQ(e.ConcFeed(), 50);
    EXPECT_EQ(e.LactationNumber(), 2);
    EXPECT_EQ(e.BullType(), 1);
    EXPECT_EQ(e.BeastType(), rbtTelenok);
}

TEST_F(Racion, TheParametersSelectTheAnimalKind)
{
    struct TCase {
        double StelDay, Gain, Milk;
        int BeastID;
    };
    // Neighbouring rows isolate one condition each. Day 230 gives kind 12 while day 220 still
    // gives 15, so the switch lies between them. A gain of 100 gives 14 even with milk at 30, and
    // without pregnancy, gain or milk the result is 13.
    const TCase cases[] = {{230, 0, 30, 12}, {220, 0, 30, 15}, {0, 100, 30, 14}, {0, 0, 30, 15}, {0, 0, 0, 13}};
    for (const TCase& c : cases) {
        TRacionFactorialEngine e(nullptr);
        e.SetStelDay(c.StelDay);
        e.SetGrowthSpeed(c.Gain);
        e.SetUdoi(c.Milk);
        // The animal type is set last, after the values that decide between the kinds of cow.
        e.SetBeastType(rbtKorova);
        EXPECT_EQ(e.BeastID(), c.BeastID) << c.StelDay << " " << c.Gain << " " << c.Milk;
    }
}

TEST_F(Racion, MaintenanceOfADryCow)
{
    TRacionFactorialEngine e(nullptr);
    e.SetDryCowPhase(1);
    e.SetIsDryCow(true);
    e.SetBodyWeight(650);
    // VEM and nXP are expected as whole numbers, while DVE and NEL are given to two decimals and
    // so compared within half of the last digit.
    EXPECT_DOUBLE_EQ(e.VEMForMaintenance(), 7153);
    EXPECT_NEAR(e.DVEForMaintenance(), 318.19, 0.005);
    EXPECT_NEAR(e.NELForMaintenance(), 50.72, 0.005);
    EXPECT_DOUBLE_EQ(e.nXPForMaintenance(), 1123);
    // This default for a dry cow is separate from the 50 that ConcFeed holds in a new engine.
    EXPECT_DOUBLE_EQ(e.ConcFeedDefaultValue(), 20);
}

TEST_F(Racion, EveryComplaintIsReportedTogetherAndNoLimitChanges)
{
    // This engine belongs to the recipe, so Make could write to its constraints, unlike the
    // free-standing engines built on nullptr.
    TRacionFactorialEngine& e = Rcp->FactorialEngine();
    e.SetBeastType(rbtKorova);
    e.SetBodyWeight(1000);
    e.SetMilkFat(9);
    // A marker value: if Make set any limit on nutrient 7 before checking the parameters, 3000
    // would be gone.
    Rcp->GetQltByID(7)->SetQltMin(3000);
    try {
        e.Make(false);
        ADD_FAILURE() << "no complaint";
    } catch (const EFactorialParamsError& error) {
        // The order matters too: weight comes before milk fat, although each is compared as a
        // separate string.
        EXPECT_EQ(error.Complaints(), (QStringList{QStringLiteral("Некорректное значение массы животного"),
                                                   QStringLiteral("Некорректное значение жирности молока")}));
    }
    EXPECT_DOUBLE_EQ(Rcp->GetQltByID(7)->QltMin(), 3000);
    // Silent: the same text, the calculation runs.
    EXPECT_EQ(e.Make(true),
              QStringLiteral("Некорректное значение массы животного;\r\nНекорректное значение жирности молока;"));
    // An in-calf heifer is checked for weight and gain only; a calf is not.
    TRacionFactorialEngine heifer(nullptr);
    // The temperature of 80 is ignored for this type, and the default weight of 625 passes, so the
    // list is empty.
    heifer.SetBeastType(rbtNetel);
    heifer.SetEnvTemp(80);
    EXPECT_TRUE(heifer.CheckParams().isEmpty());
    // The same engine keeps its temperature of 80, which now draws the one complaint. The new
    // weight of 100 draws none for a calf.
    heifer.SetBeastType(rbtTelenok);
    heifer.SetBodyWeight(100);
    EXPECT_EQ(heifer.CheckParams(), QStringList{QStringLiteral("Некорректное значение температуры окружающей среды")});
    // A bag without the beast type is refused before anything changes.
    try {
        // The silent flag covers complaints about values only; a missing BeastType still throws.
        // The bag holds a valid weight of 600, so finding 1000 afterwards proves that no entry was
        // applied before the check.
        e.Make(std::map<QString, QVariant>{{QStringLiteral("BodyWeight"), 600}}, true);
        ADD_FAILURE() << "no error";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("BeastType parameter missing"));
    }
    EXPECT_DOUBLE_EQ(e.BodyWeight(), 1000);
}

TEST_F(Racion, TheScriptOfTheAnimalKindSetsTheLimits)
{
    // Stored under kind 11, while the engine resolves to kind 15, so the script is reached through
    // the parent link from 15 to 11. With weight 650 and yield 30 the limits become 650 * 5 = 3250
    // and 30 * 200 = 6000.
    ScriptCtx.Scripts[{1, 11}] = QStringLiteral("SetMinMaxAndBalanced('__7', ___1 * 5, ___8 * 200);\nSetMax('__18', 22.456);");
    TRacionFactorialEngine& e = Rcp->FactorialEngine();
    e.SetCalcMethod(1);
    // An empty result means no complaints. Since the call is not silent, a bad value would have
    // thrown instead.
    EXPECT_TRUE(e.Make(std::map<QString, QVariant>{{QStringLiteral("BeastType"), rbtKorova},
                                                   {QStringLiteral("BodyWeight"), 650},
                                                   {QStringLiteral("Udoi"), 30}},
                       false)
                    .isEmpty());
    EXPECT_EQ(e.BeastID(), 15);
    const TRcpQlt* protein = Rcp->GetQltByID(7);
    EXPECT_TRUE(protein->Balanced());
    EXPECT_DOUBLE_EQ(protein->QltMin(), 3250);
    EXPECT_DOUBLE_EQ(protein->QltMax(), 6000);
    const TRcpQlt* dm = Rcp->GetQltByID(18);
    // The expectation is built from the constraint's own digits, so it holds for whatever rounding
    // nutrient 18 has. With two digits, for example, 22.456 would become 22.46.
    EXPECT_DOUBLE_EQ(dm->QltMax(), std::round(22.456 * std::pow(10, dm->RoundDigits())) / std::pow(10, dm->RoundDigits()))
        << "rounded to the constraint's digits";
    // The run also writes the recipe's description from the weight and yield, and sets the product
    // ID in the header.
    EXPECT_EQ(Rcp->Doc().STRNUM, QStringLiteral("ДК 650 кг, удой 30 л."));
    EXPECT_EQ(Rcp->Header().ProdID(), 101);

    // A script that fails leaves the limits.
    Scripts.Clear();
    // The first statement is valid and would set the minimum to 1; the second lacks a comma. The
    // minimum staying at 3250 shows that a broken script has no partial effect.
    ScriptCtx.Scripts[{1, 11}] = QStringLiteral("SetMin('__7', 1);\nSetMin('__7' 2);");
    EXPECT_THROW(e.Make(false), ERacionScriptError);
    EXPECT_DOUBLE_EQ(Rcp->GetQltByID(7)->QltMin(), 3250);
}

TEST_F(Racion, DryMatterSharesIntakeAndTheStructureRow)
{
    // With no amounts the total dry matter is zero, and the share must come out as 0 rather than
    // as a division by zero.
    EXPECT_DOUBLE_EQ(Rcp->GetDMInConc(), 0) << "no amounts yet";
    Conc->SetRawPct(5);
    Silage->SetRawPct(20);
    // 5 x 0.86 = 4.3 kg of 11.3 kg dry matter; the structure row reads the
    // dry matter in grams per kilogram (860 and 350).
    EXPECT_NEAR(Rcp->GetDMInConc(), 4.3 / 11.3 * 100, 1e-9);
    // The same 11.3 kg of dry matter, now set against the 25 kg of feed as it is, about 45.2 %.
    EXPECT_NEAR(Rcp->GetDMInRation(), 11.3 / 25 * 100, 1e-6);

    TRcpQlt* structure = Rcp->AddQltConstraint(100);
    structure->SetQltMin(30);
    structure->SetQltMax(60);
    std::vector<double> lower, upper;
    // Limits on nutrient 100 alone are not enough; the option must be on as well, otherwise the
    // call returns false.
    EXPECT_FALSE(Rcp->RacionStructureCoefficients(lower, upper)) << "the structure row is off";
    Rcp->Options().SetRacionStructureEnabled(true);
    ASSERT_TRUE(Rcp->RacionStructureCoefficients(lower, upper));
    // One coefficient per ration line, in the order the lines were added. The check must stop the
    // test because the next lines index the vectors.
    ASSERT_EQ(lower.size(), 2u);
    // The share limits are turned into sums compared with zero. A concentrate gets dry matter * (1
    // - limit), so 0.86 * 0.7 = 0.602 and 0.86 * 0.4 = 0.344; other feeds get -dry matter * limit,
    // so -0.35 * 0.3 = -0.105 and -0.35 * 0.6 = -0.21. For 5 and 20 kg the lower sum is 3.01 - 2.1
    // = 0.91, above zero, and the upper 1.72 - 4.2 = -2.48, below zero, which agrees with a share
    // of 38 %.
    EXPECT_NEAR(lower[0], 0.602, 1e-12);
    EXPECT_NEAR(upper[0], 0.344, 1e-12);
    EXPECT_NEAR(lower[1], -0.105, 1e-12);
    EXPECT_NEAR(upper[1], -0.21, 1e-12);
}

TEST_F(Racion, AmountsPerHeadVolumeAndSections)
{
    Conc->SetRawPct(4);
    Silage->SetRawPct(20);
    Rcp->Header().SetHeadNumber(100);
    Rcp->Header().SetDaysOfFeeding(30);
    // Line amounts are kilograms per head and day, totals are tonnes: 20 * 100 * 30 / 1000 = 60. A
    // raw that is not in the ration gives 0.
    EXPECT_DOUBLE_EQ(Rcp->GetRawTotalQnt(-2), 60);
    EXPECT_DOUBLE_EQ(Rcp->GetRawTotalQnt(-99), 0);
    Rcp->RecalcProdQnt();
    // The whole ration: (4 + 20) * 100 * 30 / 1000 = 72.
    EXPECT_DOUBLE_EQ(Rcp->Header().ProdQnt(), 72);
    // In percent mode the number is a change, so 10 multiplies each line by 1.1 and 0 leaves them
    // alone.
    Rcp->ChangeRacionVolume(10, rvcPct);
    EXPECT_DOUBLE_EQ(Conc->RawPct(), 4.4);
    EXPECT_DOUBLE_EQ(Silage->RawPct(), 22);
    Rcp->ChangeRacionVolume(0, rvcPct);
    EXPECT_DOUBLE_EQ(Silage->RawPct(), 22);
    // In kilogram mode the number is the new total, and a total of 0 is refused with EAbort.
    EXPECT_THROW(Rcp->ChangeRacionVolume(0, rvcKg), EAbort);
    // The lines now add up to 26.4 kg, so a total of 13.2 halves each: 22 becomes 11 and the
    // proportions stay.
    Rcp->ChangeRacionVolume(13.2, rvcKg);
    EXPECT_DOUBLE_EQ(Silage->RawPct(), 11);

    TSections& sections = Rcp->Sections();
    TSection* a = sections.New(QStringLiteral("A"));
    EXPECT_EQ(a->State(), stInserted);
    a->SetName(QStringLiteral("B"));
    // Renaming must not turn a new section into a modified one, since it has yet to be inserted.
    EXPECT_EQ(a->State(), stInserted);
    sections.Delete(a);
    EXPECT_EQ(sections.Count(), 0);
    EXPECT_EQ(sections.DeletedCount(), 0) << "a section never saved never reaches the database";
}

TEST_F(Racion, TheCvbIntakeOfALactatingCow)
{
    // The other two lines have no amounts, so this raw alone supplies the feed and gives nutrient
    // 110 a value.
    Rcp->AddIngredient(-3, 0, 0)->SetRawPct(10);
    Rcp->AddQltConstraint(110);
    TRacionFactorialEngine& e = Rcp->FactorialEngine();
    e.SetLactationNumber(4); // like the first lactation
    e.SetOtelDay(100);
    e.SetStelDay(0);
    // Written as 100.0 to avoid integer division, which would make the fraction of the year 0.
    const double a = std::exp(-1.14 * (100.0 / 365));
    const double c = std::exp(0.3156 * (1 - std::exp(-0.05889 * 100)));
    const double capacity = 8.743 + 3.563 * (1 - a) + c;
    // Both values are read from the recipe, so the expectation follows its own calculation. The
    // check on the divisor stops the test before dividing by zero.
    const double dm = Rcp->GetQltByID(18)->Value(), divisor = Rcp->GetQltByID(110)->Value();
    ASSERT_GT(divisor, 0);
    EXPECT_NEAR(Rcp->DMICVB(), capacity * dm / divisor / 100, 1e-9);
}

TEST_F(Racion, ComputedParametersRunTheirScriptsForTheRation)
{
    auto computed = std::make_unique<TRcpParam>(30, QStringLiteral("Масса / 10"), 30, rptScriptParam, rpdtDouble);
    // Reads the weight through Get, so 650 must give 65.
    computed->SetScript(QStringLiteral("__30 := Get('__1') / 10;"));
    Params.Add(std::move(computed));
    auto itself = std::make_unique<TRcpParam>(31, QStringLiteral("Сам себя"), 31, rptScriptParam, rpdtDouble);
    // Reads its own value while computing it, the shortest possible cycle.
    itself->SetScript(QStringLiteral("__31 := Get('__31') + 1;"));
    Params.Add(std::move(itself));
    TRcpParamScriptList scripts(Params);
    // The two plain values enter by different routes, the selected parameters and the ration
    // parameters, and GetRcpParamValue has to find both.
    Rcp->Doc().SelectedParams[1] = 650;
    Rcp->RacionParams().SetRacionParam(8, 30.0);

    // Without the dictionary a ration has only its own values.
    EXPECT_EQ(Rcp->GetRcpParamValue(1), std::optional<double>(650));
    EXPECT_EQ(Rcp->GetRcpParamValue(30), std::nullopt);

    // Dictionary and script list are connected only now, after the checks on a ration without
    // them.
    Ctx.RcpParamsDct = &Params;
    Ctx.RcpParamScriptList = &scripts;
    struct TCase {
        int ParamID;
        std::optional<double> Value;
    };
    const TCase cases[] = {{30, 65}, {1, 650}, {8, 30}, {99, std::nullopt}};
    for (const TCase& c : cases)
        EXPECT_EQ(Rcp->GetRcpParamValue(c.ParamID), c.Value) << c.ParamID;
    EXPECT_DOUBLE_EQ(Rcp->FactorialEngine().GetParamValueByID(30).toDouble(), 65) << "what the requirement scripts read";
    // The engine answers with a QVariant, so an unknown parameter is an invalid variant here where
    // the recipe returns nullopt.
    EXPECT_FALSE(Rcp->FactorialEngine().GetParamValueByID(99).isValid());
    EXPECT_THROW(Rcp->GetRcpParamValue(31), ERcpParamScriptCycle);
    // The nesting count has to return to zero even when a script ends by an exception; otherwise
    // later evaluations would start from a wrong depth.
    EXPECT_EQ(scripts.Depth(), 0);
}

// Each line is rounded on its own; a line of more than 0.002 kg that its
// rounding moved by more than a tenth is named after the rounding, with
// the amounts to one digit more than the line has.
TEST_F(Racion, ALineTheRoundingMovesByMoreThanATenthIsWarnedAbout)
{
    Conc->SetRoundDigits(2);
    Silage->SetRoundDigits(2);
    // Solver results by raw ID. At two digits 0.0449 becomes 0.04 and 0.002 becomes 0.
    const std::map<int, double> solved{{-1, 0.0449}, {-2, 0.002}};
    std::vector<double> values;
    // RoundByVal and AssignResultToRcp take one value per line in RawList order, so the vector is
    // built by walking that list.
    for (const auto& line : Rcp->RawList())
        values.push_back(solved.count(line->RawID()) ? solved.at(line->RawID()) : 0.0);
    Rcp->RoundByVal(values, true);
    Rcp->AssignResultToRcp(values);
    EXPECT_DOUBLE_EQ(Conc->RawPctBeforeRounding(), 0.0449);
    EXPECT_DOUBLE_EQ(Conc->RawPct(), 0.04);
    EXPECT_DOUBLE_EQ(Silage->RawPct(), 0.0) << "no total to reach: each line on its own";
    // Drops earlier messages so that the comparison below sees only the warning.
    Rcp->Calc().StatusMsg().clear();

    Rcp->WarnQltDeviationAfterRounding();
    // 0.0449 -> 0.04 moves it by 10.9 %; the silage's 0.002 kg is too little to count.
    const std::string expected(QStringLiteral("Настройка округления для ингредиента\r\nR-1\r\nпривела к очень грубому "
                                              "округлению      0.045 ->      0.040 (12.25%) и несбалансированному "
                                              "рациону\r\n").toStdString());
    // Joined with a separator, so a second message would make the comparison fail.
    EXPECT_EQ(Rcp->Calc().StatusMsg().join(QLatin1Char('|')).toStdString(), expected);
    Rcp->WarnQltDeviationAfterRounding();
    EXPECT_EQ(Rcp->Calc().StatusMsg().join(QLatin1Char('|')).toStdString(), expected) << "said once";
}

} // namespace
