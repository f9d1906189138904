// The optimiser's table of coefficients: a nutrient's column is read once
// and read again only when what a line's value depends on has changed (an
// enzyme's line gaining or losing its share, a line's limits, the lines
// themselves, the enzyme additivity's state), never for a share alone of a
// line that no value depends on; and what it gives is what a fresh read
// gives. An enzyme with an effect on the phosphorus of the grains; its keys
// from a copy of the distribution database.
#include "tests/support/MemoryRcpContext.h"

#include "dictionaries/framework/AppContext.h"
#include "dictionaries/raw/FmntAffection.h"
#include "recipes/model/RcpRawQlt.h"
#include "recipes/optimisation/RcpCoeffTable.h"
#include "tests/support/TestDb.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr int Wheat = -1;
constexpr int Barley = -2;
constexpr int Oats = -3;
constexpr int Enzyme = -11; // +5 % phosphorus of the grains
constexpr int Phosphorus = 50;

class RcpCoeffTableTest : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(testing_support::LoadFbClient());
        const QString file = Dir.filePath(QStringLiteral("coeffs.fdb"));
        ASSERT_TRUE(testing_support::CopyDistributionDb(file));
        Db = testing_support::OpenDb(file);
        Ctx.Raw.Db = Db.get();
        App.Database = [this] { return Db.get(); };
        Ctx.Raw.AddQlt(Phosphorus, 4);
        Ctx.Raw.Raws.LoadGroupRows({{1, 0, 1, QStringLiteral("root"), {}},
                                    {10, 1, 1, QStringLiteral("grains"), {}},
                                    {30, 1, 2, QStringLiteral("additives"), {}}});
        Ctx.AddRaw(Wheat, {{18, 88}, {Phosphorus, 3}}, 10);
        Ctx.AddRaw(Barley, {{18, 87}, {Phosphorus, 4}}, 10);
        Ctx.AddRaw(Oats, {{18, 86}, {Phosphorus, 2}}, 10);
        TRaw* enzyme = Ctx.AddRaw(Enzyme, {{18, 90}}, 30);
        enzyme->SetIsFerment(true);
        enzyme->FmntAffection().SetQltDiff(10, QVariant(), Phosphorus, 5);
        Ctx.Raw.Raws.FileLoadedObjects();
        enzyme->FmntAffection().RefreshAffValue();
        Rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21);
        Rcp->Options().SetCalcFmntAffection(true);
        Rcp->AddIngredient(Wheat, 0, 0)->SetRawPct(60);
        Rcp->AddIngredient(Barley, 0, 0)->SetRawPct(39.99);
        TRcpRaw* line = Rcp->AddIngredient(Enzyme, 0, 0);
        line->SetRawPct(0.01);
        line->SetRawMax(0.05); // an enzyme with no limits does not act in an optimisation
        Qlt = Rcp->AddQltConstraint(Phosphorus);
    }
    void TearDown() override
    {
        Rcp.reset();
        Ctx.Raw.Db = nullptr;
    }
    // The column of phosphorus, counting the lines read.
    const std::vector<double>& Column()
    {
        Table.Check(*Rcp);
        return Table.Column(*Qlt, [this](const TRcpRaw& line) {
            ++Reads;
            return P(line);
        });
    }
    // A line's phosphorus as the recipe gives it now (none: 0).
    static double P(const TRcpRaw& line)
    {
        const TRcpRawQlt* value = const_cast<TRcpRaw&>(line).RcpRawQltList().Find(Phosphorus);
        return value ? value->Value() : 0;
    }
    TRcpRaw& Line(int rawID) { return *Rcp->GetRawByID(rawID); }

    QTemporaryDir Dir;
    std::unique_ptr<TFbDatabase> Db;
    TAppContext App;
    TMemoryRcpContext Ctx;
    std::unique_ptr<TMixedFeedRcpData> Rcp;
    TRcpQlt* Qlt = nullptr;
    TRcpCoeffTable Table;
    int Reads = 0;
};

TEST_F(RcpCoeffTableTest, AColumnIsReadAgainOnlyWhenTheValuesMayHaveChanged)
{
    struct C {
        const char* What;
        std::function<void(RcpCoeffTableTest&)> Change;
        bool ReadAgain;
    };
    const C cases[] = {
        {"nothing changed", [](RcpCoeffTableTest&) {}, false},
        {"a grain's share", [](RcpCoeffTableTest& t) { t.Line(Wheat).SetRawPct(59); }, false},
        {"the enzyme's share, still some", [](RcpCoeffTableTest& t) { t.Line(Enzyme).SetRawPct(0.02); }, false},
        {"the enzyme's share gone", [](RcpCoeffTableTest& t) { t.Line(Enzyme).SetRawPct(0); }, true},
        {"the enzyme's share back", [](RcpCoeffTableTest& t) { t.Line(Enzyme).SetRawPct(0.01); }, true},
        {"a grain's maximum", [](RcpCoeffTableTest& t) { t.Line(Barley).SetRawMax(50); }, true},
        {"a grain left out", [](RcpCoeffTableTest& t) { t.Line(Barley).SetIsDisabledIngredient(true); }, true},
        {"the enzyme additivity reset", [](RcpCoeffTableTest& t) { t.Rcp->FermentAdditivityData().Reset(); }, true},
        {"a line added", [](RcpCoeffTableTest& t) { t.Rcp->AddIngredient(Oats, 0, 0); }, true},
        {"the enzyme effects switched off", [](RcpCoeffTableTest& t) { t.Rcp->Options().SetCalcFmntAffection(false); },
         true},
    };
    Column();
    for (const C& c : cases) {
        SCOPED_TRACE(c.What);
        Reads = 0;
        c.Change(*this);
        const std::vector<double> kept = Column();
        EXPECT_EQ(Reads > 0, c.ReadAgain);
        ASSERT_EQ(kept.size(), static_cast<size_t>(Rcp->RawList().Count()));
        for (int j = 0; j < Rcp->RawList().Count(); ++j)
            EXPECT_EQ(kept[j], P(*Rcp->RawList().Items(j))) << "line " << j;
    }
}

TEST_F(RcpCoeffTableTest, TheEnzymesShareDecidesTheGrainsValues)
{
    const double with = Column()[0];
    EXPECT_NEAR(with, 3 * 1.05, 1e-12);
    Line(Enzyme).SetRawPct(0);
    EXPECT_DOUBLE_EQ(Column()[0], 3) << "the effect goes with the enzyme's share";
}

TEST_F(RcpCoeffTableTest, AReaderThatThrowsLeavesTheColumnUnkept)
{
    Table.Check(*Rcp);
    EXPECT_THROW(Table.Column(*Qlt, [](const TRcpRaw&) -> double { throw std::runtime_error("no dry matter"); }),
                 std::runtime_error);
    EXPECT_EQ(Table.KeptColumns(), 0);
    EXPECT_EQ(Column().size(), 3u);
    EXPECT_EQ(Reads, 3);
}

} // namespace
