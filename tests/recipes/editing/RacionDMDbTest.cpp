// The ration's editing module on a copy of the distribution database, over
// the demo dairy ration of its ration archive: the ration's kind, unit and
// folder, the feed mass changed as one undo step (and refused where it
// would turn amounts negative), the production quantity following days and
// heads, the structure table following nutrient 100, the requirement
// calculation of the factorial engine as one undo step (implausible animal
// parameters refused with every complaint), and the optimum of the demo set.
#include "tests/recipes/optimisation/DemoRcpContext.h"

#include "formulas/rations/RacionScript.h"
#include "formulas/rations/RcpParamsDct.h"
#include "recipes/editing/RacionDM.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/optimisation/SOptimizer.h"
#include "recipes/model/RcpRaw.h"
#include "platform/base/Format.h"
#include "tests/support/TestDb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

// Serves twice: as the cost stored with the ration, met within 0.01, and as the optimum to be
// found again, met within a ten-thousandth, about 0.03.
constexpr double kReferenceCost = 311.73; // RUB per head and day

// Each test gets a freshly opened demo database, a store on its transaction and a module that has
// loaded the demo ration. The tests change the ration through the module, then compare the model,
// the grid tables and the undo history. Amounts() and Steps() take the snapshots that show whether
// a change was recorded as one step, undone exactly or refused without a trace. Attribute changes
// announced by the module are collected in Fired.
class RacionDMDb : public ::testing::Test {
protected:
    void SetUp() override
    {
        const ::testing::AssertionResult opened = Ctx.Open(QStringLiteral("racion-dm.fdb"), true);
        // FAIL() returns from SetUp, so nothing below is built on a database that did not open.
        if (!opened)
            FAIL() << opened.message();
        Scripts = std::make_unique<TDemoRacionScripts>(Ctx);
        Host.Rcp = &Ctx;
        Store = std::make_unique<TRcpDbStore>(Ctx, *Ctx.DbTran);
        Dm = std::make_unique<TRacionDM>(Host, Store.get(), true);
        // Keeps the last value announced for each attribute, so a test can see which attributes a
        // change brings along besides the one it set.
        Dm->Attributes().OnAttributeChange = [this](TParamAttribute a, const QVariant& v) { Fired[a] = v; };
        // Found by its document type, so the test does not rely on a fixed ID. An empty result
        // becomes 0 and is caught by the assertion below.
        DemoID = testing_support::ScalarSql(Ctx.Copy.Db.get(),
                                            QStringLiteral("select first 1 DOC_ID from DOC_DCT where DOC_TYPE_ID = 24"))
                     .toInt();
        ASSERT_NE(DemoID, 0) << "the demo ration of the ration archive";
        ASSERT_EQ(Dm->Load(DemoID), 1);
        ASSERT_NE(Racion(), nullptr);
    }
    void TearDown() override
    {
        // Fired is declared after Dm and would be destroyed before it. Resetting here lets the
        // module go while the map that its callback writes to still exists.
        Dm.reset();
    }
    TRacionRcpData* Racion() const { return Dm->ActiveRacion(); }
    // In a ration RawPct() holds kilograms per head and day, not a percentage. Keyed by raw, two
    // snapshots can be compared as a whole.
    std::map<int, double> Amounts() const
    {
        std::map<int, double> amounts;
        for (const auto& line : Racion()->RawList())
            amounts[line->RawID()] = line->RawPct();
        return amounts;
    }
    int Steps() const { return Dm->History().UndoRedoMgr().UndoItemCount(); }
    // The cow of the demo set, as the demo ration keeps it for its requirement page.
    void DemoCow()
    {
        const TRacionFactorialEngine& cow = Racion()->FactorialEngine();
        ASSERT_EQ(cow.BeastType(), rbtKorova);
        ASSERT_EQ(cow.CalcMethod(), 1);
        ASSERT_DOUBLE_EQ(cow.BodyWeight(), 650);
        ASSERT_DOUBLE_EQ(cow.Udoi(), 30);
        ASSERT_DOUBLE_EQ(cow.MilkFat(), 3.8);
        ASSERT_DOUBLE_EQ(cow.MilkProtein(), 3.2);
    }

    TDemoDbKeysContext Ctx;
    std::unique_ptr<TDemoRacionScripts> Scripts;
    TMultiBlendHost Host;
    std::unique_ptr<TRcpDbStore> Store;
    std::unique_ptr<TRacionDM> Dm;
    std::map<TParamAttribute, QVariant> Fired;
    int DemoID = 0;
};

TEST_F(RacionDMDb, TheDemoRationOpensAsARationInKilograms)
{
    EXPECT_TRUE(Dm->IsRacion());
    EXPECT_EQ(Racion()->DocTypeID(), 24);
    EXPECT_GT(Racion()->RawList().Count(), 10);
    const TField* amount = Dm->Grids().FieldsCache().RcpField(0, mdstMultiblendData, mbctPercent);
    ASSERT_NE(amount, nullptr);
    EXPECT_TRUE(amount->DisplayLabel().endsWith(QStringLiteral(", кг"))) << amount->DisplayLabel().toStdString();
    // Stored optimised: the demo set's least cost.
    EXPECT_NEAR(Racion()->RawCost(), kReferenceCost, 0.01);
}

TEST_F(RacionDMDb, TheFeedMassChangesAsOneStepOrNotAtAll)
{
    const std::map<int, double> before = Amounts();
    double total = 0;
    for (const auto& [id, kg] : before)
        total += kg;
    // The dry matter in kilograms: a ration's sum of kilograms times percent.
    const double dryMatter = Racion()->GetQltByID(RcpIDs::DryMatter)->ValueWORounding() / 100;
    struct TCase {
        double Value;
        TRacionVolumeChangeType Type;
        double Factor; // 0: refused
        const char* Text;
        bool Raises;
    };
    // A percentage is a change and a mass is the new total: 10 % gives the factor 1.1, and twice
    // the present kilograms gives 2. A change of 0 % is still recorded as a step, while a target
    // of 0 kg does nothing and raises nothing. -150 % would leave -0.5 times the feed and, like a
    // negative mass, is refused with an exception.
    const TCase cases[] = {
        {10, rvcPct, 1.1, "Изменение массы корма на 10%", false},
        {-25, rvcPct, 0.75, "Изменение массы корма на -25%", false},
        {0, rvcPct, 1, "Изменение массы корма на 0%", false},
        {2 * total, rvcKg, 2, "Изменение массы корма %1 кг", false},
        {dryMatter / 2, rvcKgDM, 0.5, "Изменение массы корма на СВ %1 кг", false},
        {-150, rvcPct, 0, nullptr, true},
        {-5, rvcKg, 0, nullptr, true},
        {0, rvcKg, 0, nullptr, false},
        {0, rvcKgDM, 0, nullptr, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Value);
        SCOPED_TRACE(int(c.Type));
        const int steps = Steps();
        if (c.Raises)
            EXPECT_THROW(Dm->ChangeRacionVolume(c.Value, c.Type), EInputRefused);
        else
            Dm->ChangeRacionVolume(c.Value, c.Type);
        // The factor 0 is a marker set in the table and not a computed value, so the exact
        // comparison holds. These cases have no step to undo and end here.
        if (c.Factor == 0) {
            EXPECT_EQ(Steps(), steps) << "nothing recorded";
            EXPECT_EQ(Amounts(), before) << "nothing changed";
            continue;
        }
        ASSERT_EQ(Steps(), steps + 1);
        const TAbstUndoRedoItem* step = Dm->History().UndoRedoMgr().CurrentItem();
        EXPECT_EQ(step->PropertyTag(), rutWholeRecipe);
        const QString text = QString::fromUtf8(c.Text).replace(QStringLiteral("%1"), FloatToStr(c.Value));
        // arg() works on the quoted suffix alone, so the percent signs in the step's text are not
        // taken for place markers.
        EXPECT_EQ(step->Description(), text + QStringLiteral(" \"%1\" (ID=%2)").arg(Racion()->Doc().STRNUM).arg(DemoID));
        // The tolerance is half a gram, the largest error of an amount rounded to whole grams,
        // with a little room for binary fractions.
        for (const auto& line : Racion()->RawList())
            EXPECT_NEAR(line->RawPct(), before.at(line->RawID()) * c.Factor, 0.0005 + 1e-9) << line->RawID();
        const std::map<int, double> changed = Amounts();
        Dm->History().Undo();
        EXPECT_EQ(Amounts(), before) << "undone exactly";
        Dm->History().Redo();
        EXPECT_EQ(Amounts(), changed) << "redone";
        // Leaves the ration at its first amounts, which the next case takes as its start.
        Dm->History().Undo();
    }
    EXPECT_EQ(TRacionDM::GetDescriptionUndoRedo(20, rvcKgDM), QStringLiteral("Изменение массы корма на СВ 20 кг"));
    // A kind outside the known ones gets the general text without a number.
    EXPECT_EQ(TRacionDM::GetDescriptionUndoRedo(20, static_cast<TRacionVolumeChangeType>(7)),
              QStringLiteral("Изменение массы корма"));
}

TEST_F(RacionDMDb, DaysAndHeadsSetTheProductionQuantity)
{
    const double kg = Racion()->RawPctSum();
    // The values are passed as text, as from an edit field, and have to arrive in the header as
    // whole numbers.
    Dm->AttributeChange(paNumberOfHeads, QStringLiteral("120"));
    Dm->AttributeChange(paDaysOfFeeding, QStringLiteral("30"));
    EXPECT_EQ(Racion()->Header().HeadNumber(), 120);
    EXPECT_EQ(Racion()->Header().DaysOfFeeding(), 30);
    // No call here sets paProdQnt, so an entry for it shows that the module announced the
    // dependent quantity itself.
    ASSERT_TRUE(Fired.count(paProdQnt));
    EXPECT_NEAR(Fired[paProdQnt].toDouble(), Dm->Costs().GetProdQnt(), 1e-9);
    // Kilograms per head and day times heads and days, divided by 1,000 to give tonnes: 5 kg for
    // 120 heads over 30 days make 18 t.
    EXPECT_NEAR(Racion()->GetRawTotalQnt(Racion()->RawList().Items(0)->RawID()),
                Racion()->RawList().Items(0)->RawPct() * 120 * 30 / 1000, 1e-9);
    EXPECT_GT(kg, 0);
    // One undo takes back the later change alone, so the days return to 1.
    Dm->History().Undo();
    EXPECT_EQ(Racion()->Header().DaysOfFeeding(), 1);
}

TEST_F(RacionDMDb, TheStructureTableFollowsTheLimitsOfNutrient100)
{
    TMemTableEh& qlts = Dm->Grids().mdsRcpQltData;
    TField* min = Dm->Grids().FieldsCache().RcpField(0, mdstRcpQltData, mbctMinPercent);
    ASSERT_NE(min, nullptr);
    // Types a minimum into the nutrient grid's table by the route of edit and post, so whatever
    // the module ties to that table runs. It leaves the nutrient table's cursor on the row typed
    // into.
    auto typeMin = [&](int qltID, double value) {
        ASSERT_TRUE(qlts.Locate(QStringLiteral("QLT_ID"), qltID)) << qltID;
        qlts.Edit();
        min->SetAsFloat(value);
        qlts.Post();
    };
    // Closed, the table is left alone.
    Dm->AddRcpQlt(RcpIDs::RacionStructure);
    typeMin(RcpIDs::RacionStructure, 20);
    // Typing the limit must not open the structure table as a side effect.
    EXPECT_FALSE(Dm->mdsRacionStructures.Active());

    Dm->DisplayRacionStructure();
    TMemTableEh& structure = Dm->mdsRacionStructures;
    ASSERT_TRUE(structure.Active());
    ASSERT_GE(structure.RecordCount(), 2) << "concentrates and forages";
    double shares = 0;
    for (structure.First(); !structure.Eof(); structure.Next())
        shares += structure.FieldByName(QStringLiteral("Value")).AsFloat();
    EXPECT_NEAR(shares, 100, 1e-6);
    // The row with feed type 1 is the one rewritten by the limit of nutrient 100. Starting from
    // another row is what lets the test notice a cursor that was not put back.
    structure.Last();
    const int where = structure.FieldByName(QStringLiteral("FEED_TYPE_ID")).AsInteger();
    ASSERT_NE(where, 1);
    typeMin(RcpIDs::RacionStructure, 35);
    EXPECT_EQ(structure.FieldByName(QStringLiteral("FEED_TYPE_ID")).AsInteger(), where) << "the cursor came back";
    ASSERT_TRUE(structure.Locate(QStringLiteral("FEED_TYPE_ID"), 1));
    EXPECT_DOUBLE_EQ(structure.FieldByName(QStringLiteral("Min")).AsFloat(), 35);
    // The cursor still stands on feed type 1, so a limit of 19 wrongly taken from dry matter would
    // show there in place of 35.
    typeMin(RcpIDs::DryMatter, 19);
    EXPECT_DOUBLE_EQ(structure.FieldByName(QStringLiteral("Min")).AsFloat(), 35) << "another nutrient";
}

TEST_F(RacionDMDb, TheRequirementCalculationIsOneStep)
{
    const double nelBefore = Racion()->GetQltByID(102)->QltMin();
    ASSERT_NO_FATAL_FAILURE(DemoCow());
    const int steps = Steps();
    Dm->CalculateRequirement();
    ASSERT_EQ(Steps(), steps + 1);
    EXPECT_EQ(Dm->History().UndoRedoMgr().CurrentItem()->Description(),
              QStringLiteral("Расчет потребности КРС в питательных веществах"));
    // 0.335 x 650^0.75 + 30 x (0.39 x 3.8 + 0.23 x 3.2 + 0.945), to whole MJ: the demo ration's norm.
    const double nel = std::round(0.335 * std::pow(650, 0.75) + 30 * (0.39 * 3.8 + 0.23 * 3.2 + 0.945));
    EXPECT_DOUBLE_EQ(nel, 138);
    EXPECT_DOUBLE_EQ(Racion()->GetQltByID(102)->QltMin(), nel);
    EXPECT_EQ(Racion()->Calc().CalcState(), rcsRcpNotCalc) << "not calculated for the new limits";
    Dm->History().Undo();
    EXPECT_DOUBLE_EQ(Racion()->GetQltByID(102)->QltMin(), nelBefore) << "the limits as before";
    // The undo brings back the calculation state together with the limits, as the stored amounts
    // are optimal for the old limits again.
    EXPECT_EQ(Racion()->Calc().CalcState(), rcsRcpOptimal);
}

TEST_F(RacionDMDb, ImplausibleAnimalsAreRefusedWithEveryComplaint)
{
    ASSERT_NO_FATAL_FAILURE(DemoCow());
    const double nelBefore = Racion()->GetQltByID(102)->QltMin();
    TRacionFactorialEngine& cow = Racion()->FactorialEngine();
    // Set on the engine directly, past the module, so these two lines need no undo step. Two wrong
    // values at once show that the check does not stop at the first.
    cow.SetBodyWeight(5000);
    cow.SetUdoi(300);
    const int steps = Steps();
    // Caught by hand and not with EXPECT_THROW, because the list of complaints inside the
    // exception is compared too, including its order.
    try {
        Dm->CalculateRequirement();
        FAIL() << "refused";
    } catch (const EFactorialParamsError& e) {
        EXPECT_EQ(e.Complaints(), (QStringList{QStringLiteral("Некорректное значение массы животного"),
                                               QStringLiteral("Некорректное значение суточного удоя")}));
    }
    // The refusal has to come before anything is recorded or any limit is written.
    EXPECT_EQ(Steps(), steps);
    EXPECT_DOUBLE_EQ(Racion()->GetQltByID(102)->QltMin(), nelBefore);
}

TEST_F(RacionDMDb, TheDemoRationOptimisesToTheReference)
{
    // Moves the ration off its stored optimum, so the optimiser has real work to do. With 20 %
    // more feed the cost is about 374, well above the 343 asked for below.
    Dm->ChangeRacionVolume(20, rvcPct);
    EXPECT_GT(Racion()->RawCost(), kReferenceCost * 1.1);
    Dm->PerformOptimization(*Racion());
    EXPECT_EQ(Racion()->OptResult(), OptResults::Optimal)
        << Racion()->Calc().StatusMsg().join(QLatin1Char('\n')).toStdString();
    EXPECT_NEAR(Racion()->RawCost(), kReferenceCost, kReferenceCost * 1e-4);
}

} // namespace
