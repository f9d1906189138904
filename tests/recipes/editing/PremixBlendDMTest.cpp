// The premix editing module without windows: a premix loads composed by
// hand, its shares are shown and typed in grams per tonne (per kilogram for
// one customer), the doses in the feed and the source shares are columns of
// their own, prices are typed per kilogram or per tonne, the concentration
// and the mixer load are undoable attributes, a filler loses its nutrient,
// and the two grids follow a component and the nutrient it carries.
#include "tests/recipes/editing/MultiBlendFixture.h"
#include "tests/recipes/model/PremixRaws.h"

#include "recipes/editing/PremixBlendDM.h"
#include "recipes/model/PremixRcpData.h"

#include <gtest/gtest.h>
#include <functional>
#include <set>

namespace {

using namespace PremixRaws;
using multiblend_test::TMemoryStore;
using multiblend_test::TypeIntoCell;
// kMineral and kVitamin are nutrient ids, matched against QLT_ID, and the other five are raw ids,
// matched against RAW_ID. Both kinds are plain int, so the compiler does not catch one passed in
// place of the other.
constexpr int kMineral = Mineral;
constexpr int kCarrier = Carrier;
constexpr int kCarrier2 = Carrier2;
constexpr int kDirect = Direct;
constexpr int kFiller = Filler;
constexpr int kCarrier3 = Carrier3;
constexpr int kVitamin = Vitamin;

// The fixture keeps stored premixes in memory and opens the module on them. GoogleTest builds a
// fresh fixture for each test, so a setting or a raw changed in one test does not reach the next.
// The expected numbers in the tests come from the premix of StorePremix, except where a test
// composes its own.
class PrmxDM : public ::testing::Test {
protected:
    // The raws have to be in the context before StorePremix adds lines by their ids. Host receives
    // a pointer to Ctx, so Ctx must outlive it; declared first in the fixture, it is destroyed
    // after Host.
    void SetUp() override
    {
        PremixRaws::Add(Ctx);
        Host.Rcp = &Ctx;
        // Full access is granted whatever right is asked for, so a refused edit in these tests
        // comes from the premix rules and not from privileges.
        Host.PrivilegeAccess = [](const QString&) { return std::optional<TAccessType>(atAllAccess); };
    }
    // A stored premix: the vitamin at 1,000 mg/kg and the mineral at
    // 2,000 mg/kg with their carriers, a direct component and the filler.
    int StorePremix()
    {
        // The resulting shares are 0.2 % for the vitamin carrier (1,000 / 0.5 = 2,000 g/t), 0.8 %
        // for the mineral carrier (2,000 / 0.25 = 8,000 g/t) and 0.5 % for the direct component.
        // The filler takes the remaining 98.5 %. Changing a norm or a dose here shifts the
        // expected values of many tests below.
        auto rcp = Ctx.NewRecipe<TPremixRcpData>(22);
        rcp->PrmxAddIngredient(kFiller, 100, 0, 0)->SetIsFiller(true, true);
        // The nutrient goes in ahead of its carrier, so the premix already requires what the
        // carrier brings when the carrier is added. The same order is kept for the mineral.
        rcp->AddQltConstraint(kVitamin)->SetQltMin(1000);
        // The recipe holds the price per tonne, and the grid shows this one as 20 per kilogram.
        rcp->PrmxAddIngredient(kCarrier, 100, 0, 0)->SetRawPrice(20000);
        rcp->AddQltConstraint(kMineral)->SetQltMin(2000);
        rcp->PrmxAddIngredient(kCarrier2, 100, 0, 0);
        // This line is dosed by its amount in the feed instead of by a nutrient: 50 g/t of feed
        // with the premix at 1 % makes 5,000 g/t of premix.
        rcp->PrmxAddIngredient(kDirect, 100, 0, 0)->SetDozeInFeed(50);
        rcp->Doc().STRNUM = QStringLiteral("P%1").arg(rcp->RcpID());
        // The id is read before the move, because rcp no longer holds the recipe once the store
        // has taken it.
        const int id = rcp->RcpID();
        Store.Stored[id] = std::move(rcp);
        return id;
    }
    // The module works on the fixture's Host and Store, so the returned object must not outlive
    // the test body.
    std::unique_ptr<TPrmxDM> Open(int id)
    {
        auto dm = std::make_unique<TPrmxDM>(Host, &Store, true);
        // The ASSERT macros need a void function, so a failed load is only recorded here and the
        // module is still returned.
        EXPECT_EQ(dm->Load(id), 1);
        return dm;
    }
    // Reads the cell through the dataset's fields, with the scope placing the table on display row
    // r while that row is examined.
    static QVariant RawCell(TPrmxDM& dm, int rawID, const QString& field)
    {
        TMemTableEh& t = dm.Grids().mdsMultiBlendData;
        for (int r = 0; r < t.Rows().DisplayRowCount(); ++r) {
            const TDataSet::TRecordScope scope(t, r);
            if (t.FieldByName("RAW_ID").AsInteger() == rawID)
                return t.FieldByName(field).Value();
        }
        return QStringLiteral("no row");
    }
    // The display row whose key column holds the id, -1 when none.
    static int RowOf(TMemTableEh& t, const char* key, int id)
    {
        // The result is a position among the displayed rows, which is what TypeIntoCell takes, and
        // not an id. Callers that type into the row without checking it rely on the raw or
        // nutrient being displayed.
        for (int r = 0; r < t.Rows().DisplayRowCount(); ++r)
            if (multiblend_test::Cell(t, r, QLatin1String(key)).toInt() == id)
                return r;
        return -1;
    }
    // Recipe columns carry the recipe id in their name, such as RCP7_PERCENT for recipe 7. Columns
    // common to the recipes, such as RAW_PRICE and Activity, must not go through this helper.
    static QString Col(int rcpID, const char* suffix) { return QStringLiteral("RCP%1_%2").arg(rcpID).arg(suffix); }
    // Gives null when the raw has no line or the line is not a premix line. Most tests dereference
    // the result at once, so they need the raw to be present.
    TPremixRaw* Line(TPrmxDM& dm, int rawID) { return dynamic_cast<TPremixRaw*>(dm.ActivePremix()->GetRawByID(rawID)); }

    TMemoryRcpContext Ctx;
    TMemoryStore Store;
    TMultiBlendHost Host;
};

// Checks the loaded state that the edit tests start from: manual mode, an empty history and a
// closed 100 %. The same share is seen as a percentage in the recipe and in g/t in the grid, where
// 0.2 % reads 2,000.
TEST_F(PrmxDM, APremixLoadsByHandWithItsColumnsInGramsPerTonne)
{
    const int id = StorePremix();
    auto dm = Open(id);
    ASSERT_TRUE(dm->ActivePremix());
    EXPECT_EQ(dm->ActivePremix()->Calc().CalcMode(), rcmManually);
    EXPECT_EQ(dm->History().UndoRedoMgr().Count(), 0) << "loading records nothing";
    // The vitamin carrier: 1,000 / 0.5 = 2,000 g/t.
    EXPECT_DOUBLE_EQ(RawCell(*dm, kCarrier, Col(id, "PERCENT")).toDouble(), 2000);
    EXPECT_DOUBLE_EQ(RawCell(*dm, kCarrier, Col(id, "RawRatio")).toDouble(), 100);
    EXPECT_DOUBLE_EQ(RawCell(*dm, kDirect, Col(id, "IN_FEED")).toDouble(), 50);
    EXPECT_DOUBLE_EQ(RawCell(*dm, kDirect, Col(id, "PERCENT")).toDouble(), 5000) << "50 g/t of feed at 1 %";
    EXPECT_DOUBLE_EQ(RawCell(*dm, kCarrier, "RAW_PRICE").toDouble(), 20) << "per kilogram on screen";
    const TField& percent = dm->Grids().mdsMultiBlendData.FieldByName(Col(id, "PERCENT"));
    EXPECT_TRUE(percent.DisplayLabel().endsWith(QStringLiteral("г/т")));
    // The column exists but is hidden, so it is fetched with FieldByName; the requirement is typed
    // in the NORM column of the nutrient grid.
    EXPECT_FALSE(dm->Grids().mdsMultiBlendData.FieldByName(Col(id, "MIN")).Visible());
    EXPECT_TRUE(dm->Grids().mdsRcpQltData.FindField(Col(id, "NORM")));
    EXPECT_NEAR(dm->ActivePremix()->RawPctSum(), 100, 1e-9);
}

TEST_F(PrmxDM, SharesAreTypedInGramsPerTonneOrPerKilogram)
{
    struct TCase {
        const char* Signature;
        double Typed;
    };
    // Both passes mean the same share: 0.25 % is 2,500 g/t or 2.5 g/kg. The signature is set
    // before the premix is composed and opened, and it selects the unit both for typing and for
    // display.
    for (const TCase& c : {TCase{"", 2500}, TCase{"BREVANTA", 2.5}}) {
        Ctx.RcpSettings.ClientSignature = QString::fromLatin1(c.Signature);
        const int id = StorePremix();
        auto dm = Open(id);
        dm->SetRcpRawPct(*dm->ActiveRcp(), kDirect, c.Typed);
        EXPECT_DOUBLE_EQ(Line(*dm, kDirect)->RawPct(), 0.25) << c.Signature;
        EXPECT_DOUBLE_EQ(Line(*dm, kDirect)->DozeInFeed(), 25) << "0.25 x 1 % x 100";
        EXPECT_DOUBLE_EQ(RawCell(*dm, kDirect, Col(id, "PERCENT")).toDouble(), c.Typed) << c.Signature;
        EXPECT_NEAR(dm->ActivePremix()->RawPctSum(), 100, 1e-9) << "the filler closes the 100 %";
    }
}

// The edits go through the dataset itself, without a grid view. 80 g/t of feed at 1 % gives 80 /
// (1 x 100) = 0.8 %, and halving the source share takes the vitamin carrier from 0.2 % to 0.1 %.
// The filler gives or takes the difference.
TEST_F(PrmxDM, CellEditsOfTheGridReachThePremix)
{
    const int id = StorePremix();
    auto dm = Open(id);
    TMemTableEh& t = dm->Grids().mdsMultiBlendData;
    ASSERT_TRUE(t.Locate("RAW_ID", kDirect));
    t.Edit();
    t.FieldByName(Col(id, "IN_FEED")).SetAsFloat(80);
    t.Post();
    EXPECT_DOUBLE_EQ(Line(*dm, kDirect)->RawPct(), 0.8);
    ASSERT_TRUE(t.Locate("RAW_ID", kCarrier));
    t.Edit();
    t.FieldByName(Col(id, "RawRatio")).SetAsFloat(50);
    t.Post();
    EXPECT_DOUBLE_EQ(Line(*dm, kCarrier)->RawPct(), 0.1) << "half the vitamin from this carrier";
    EXPECT_DOUBLE_EQ(RawCell(*dm, kCarrier, Col(id, "PERCENT")).toDouble(), 1000);
    EXPECT_NEAR(dm->ActivePremix()->RawPctSum(), 100, 1e-9);
}

TEST_F(PrmxDM, EveryPremixCellEditChangesThePremixAndUndoesAndRedoes)
{
    const int id = StorePremix();
    auto dm = Open(id);
    TPremixRcpData& premix = *dm->ActivePremix();
    // The line is looked up again at each read, so no line pointer is kept across edits, undo and
    // redo. The same holds for the nutrient below.
    const auto line = [&](int rawID) { return dynamic_cast<TPremixRaw*>(premix.GetRawByID(rawID)); };
    const auto qlt = [&](int qltID) { return premix.GetQltByID(qltID); };
    struct TCase {
        const char* Name;
        bool RawGrid;
        int Key;           // raw or nutrient
        const char* Field; // a recipe's column suffix, or a common column
        const char* Typed;
        std::function<double()> Read;
        double After;
        int Tag;
        const char* Description;
    };
    // The order of the cases matters, because an edit stays applied while the next ones run. The
    // second case, for instance, starts from a dose of 25 g/t left by the first, not from the
    // stored 50. Read returns the recipe's own unit, so 25 typed as a price per kilogram is read
    // back as 25,000.
    const std::vector<TCase> cases{
        {"share in g/t", true, kDirect, "PERCENT", "2500", [&] { return line(kDirect)->RawPct(); }, 0.25, 30,
         "Изменение % ввода R-3"},
        {"dose in the feed", true, kDirect, "IN_FEED", "80", [&] { return line(kDirect)->DozeInFeed(); }, 80, 49,
         "Изменение значения \"В корме\" R-3"},
        {"share of the source", true, kCarrier, "RawRatio", "50", [&] { return line(kCarrier)->RawRatio(); }, 50, 50,
         "Изменение значения \"% источника\" R-1"},
        {"activity", true, kCarrier, "Activity", "0.25", [&] { return line(kCarrier)->Activity(); }, 0.25, 48,
         "Изменение активности R-1"},
        {"price per kilogram", true, kCarrier, "RAW_PRICE", "25", [&] { return line(kCarrier)->RawPrice(); }, 25000,
         31, "Изменение цены R-1"},
        {"norm", false, kVitamin, "NORM", "1500", [&] { return qlt(kVitamin)->QltMin(); }, 1500, 46,
         "Изменение значения \"Норма\" Q88"},
        {"content in the feed", false, kMineral, "IN_FEED", "30", [&] { return qlt(kMineral)->ValueInFeed(); }, 30, 47,
         "Изменение значения \"В корме\" Q40"},
    };
    std::vector<double> before;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Taken with the earlier edits in place, so before[i] is the value to expect when
        // everything from case i on has been undone.
        before.push_back(c.Read());
        const int items = dm->History().UndoRedoMgr().Count();
        QString field = QLatin1String(c.Field);
        // These two columns are common ones and keep their plain names; the others get the prefix
        // of the recipe.
        if (field != QLatin1String("RAW_PRICE") && field != QLatin1String("Activity"))
            field = Col(id, c.Field);
        TMemTableEh& table = c.RawGrid ? dm->Grids().mdsMultiBlendData : dm->Grids().mdsRcpQltData;
        const int row = RowOf(table, c.RawGrid ? "RAW_ID" : "QLT_ID", c.Key);
        ASSERT_GE(row, 0);
        QString error;
        EXPECT_TRUE(TypeIntoCell(c.RawGrid ? dm->Grids().dsMultiBlendData : dm->Grids().dsRcpQltData, row, field,
                                 c.Typed, &error))
            << error.toStdString();
        EXPECT_NEAR(c.Read(), c.After, 1e-9);
        EXPECT_NEAR(premix.RawPctSum(), 100, 1e-9) << "the filler closes the 100 %";
        // Stops the test when no item was added, since the current item would then belong to an
        // earlier edit or not exist.
        ASSERT_EQ(dm->History().UndoRedoMgr().Count(), items + 1) << "one item";
        TAbstUndoRedoItem* item = dm->History().UndoRedoMgr().CurrentItem();
        EXPECT_EQ(item->PropertyTag(), c.Tag);
        EXPECT_EQ(item->Description(), QString::fromUtf8(c.Description));

        dm->History().Undo();
        EXPECT_NEAR(c.Read(), before.back(), 1e-9) << "undone";
        // Redone on purpose and left so: the next case builds on this edit, and the loop at the
        // end needs all the edits applied.
        dm->History().Redo();
        EXPECT_NEAR(c.Read(), c.After, 1e-9) << "redone";
        EXPECT_EQ(dm->History().UndoRedoMgr().Count(), items + 1) << "undo and redo record nothing";
    }
    // Back to the start, the last edit first; the grid shows the premix.
    for (size_t i = cases.size(); i-- > 0;) {
        dm->History().Undo();
        EXPECT_NEAR(cases[i].Read(), before[i], 1e-9) << cases[i].Name;
    }
    EXPECT_FALSE(dm->History().CanUndo());
    EXPECT_DOUBLE_EQ(RawCell(*dm, kDirect, Col(id, "PERCENT")).toDouble(), 5000);
    EXPECT_DOUBLE_EQ(RawCell(*dm, kCarrier, Col(id, "PERCENT")).toDouble(), 2000);
    EXPECT_DOUBLE_EQ(RawCell(*dm, kCarrier, "RAW_PRICE").toDouble(), 20) << "per kilogram again";
}

TEST_F(PrmxDM, CellsAPremixLineDoesNotTakeAreLeftAlone)
{
    const int id = StorePremix();
    auto dm = Open(id);
    struct TCase {
        const char* Name;
        int RawID;
        const char* Field;
    };
    // A carrier's dose follows from its nutrient, a filler's from the rest;
    // a directly dosed component has no source to share.
    for (const TCase& c : {TCase{"carrier's dose", kCarrier, "IN_FEED"}, TCase{"filler's dose", kFiller, "IN_FEED"},
                           TCase{"component's source", kDirect, "RawRatio"}}) {
        const double share = Line(*dm, c.RawID)->RawPct();
        // The typing itself succeeds and reports no error; the value is dropped without changing
        // the share. One module serves the three cases, so the history count would also show a
        // step left by an earlier one.
        EXPECT_TRUE(TypeIntoCell(dm->Grids().dsMultiBlendData, RowOf(dm->Grids().mdsMultiBlendData, "RAW_ID", c.RawID),
                                 Col(id, c.Field), "77"))
            << c.Name;
        EXPECT_DOUBLE_EQ(Line(*dm, c.RawID)->RawPct(), share) << c.Name;
        EXPECT_EQ(dm->History().UndoRedoMgr().Count(), 0) << c.Name;
    }
    // The same norm again changes nothing and records nothing.
    EXPECT_TRUE(TypeIntoCell(dm->Grids().dsRcpQltData, RowOf(dm->Grids().mdsRcpQltData, "QLT_ID", kVitamin),
                             Col(id, "NORM"), "1000"));
    EXPECT_EQ(dm->History().UndoRedoMgr().Count(), 0);
}

TEST_F(PrmxDM, APremixEditRewritesItsRowsWithoutARebuild)
{
    const int id = StorePremix();
    auto dm = Open(id);
    // The spy is attached after loading, so it sees only what the edit causes. A reset of the view
    // would redraw everything, which the test forbids along with a rebuild of the grids.
    multiblend_test::TViewSpy raws(dm->Grids().dsMultiBlendData);
    const int builds = dm->Grids().BuildCount();
    const int row = RowOf(dm->Grids().mdsMultiBlendData, "RAW_ID", kDirect);
    ASSERT_TRUE(TypeIntoCell(dm->Grids().dsMultiBlendData, row, Col(id, "IN_FEED"), "80"));
    EXPECT_EQ(dm->Grids().BuildCount(), builds);
    EXPECT_EQ(raws.Resets.count(), 0);
    const std::vector<int> changed = raws.ChangedRows();
    // A row may be reported more than once, so the set counts distinct rows for the comparison
    // with the number displayed.
    const std::set<int> rows(changed.begin(), changed.end());
    // The component and the filler that closes the premix, not every row.
    EXPECT_TRUE(rows.count(row));
    EXPECT_TRUE(rows.count(RowOf(dm->Grids().mdsMultiBlendData, "RAW_ID", kFiller)));
    EXPECT_LT(rows.size(), static_cast<size_t>(dm->Grids().mdsMultiBlendData.Rows().DisplayRowCount()));
}

TEST_F(PrmxDM, PricesAreTypedPerKilogramOrPerTonne)
{
    for (const bool perTonne : {false, true}) {
        // The setting is in place before the module opens. Typing 1.5 then means 1,500 per tonne
        // in the first pass and 1.5 per tonne in the second, as the recipe holds prices per tonne
        // in both.
        Ctx.RcpSettings.PremixRawPricePerTonna = perTonne;
        auto dm = Open(StorePremix());
        const double old = Line(*dm, kDirect)->RawPrice();
        dm->SetRawPriceInAllRcps(kDirect, 1.5);
        EXPECT_DOUBLE_EQ(Line(*dm, kDirect)->RawPrice(), perTonne ? 1.5 : 1500);
        dm->History().Undo();
        EXPECT_DOUBLE_EQ(Line(*dm, kDirect)->RawPrice(), old) << "the price per tonne comes back as it was";
        dm->History().Redo();
        EXPECT_DOUBLE_EQ(Line(*dm, kDirect)->RawPrice(), perTonne ? 1.5 : 1500);
    }
}

TEST_F(PrmxDM, ConcentrationAndMixerLoadAreUndoable)
{
    const int id = StorePremix();
    auto dm = Open(id);
    std::vector<double> told;
    // The handler hears of other attributes too and keeps just the concentration, so the last
    // value in told is not one of the mixer load.
    dm->Attributes().OnAttributeChange = [&](TParamAttribute a, const QVariant& v) {
        if (a == paConcentration)
            told.push_back(v.toDouble());
    };
    const double direct = Line(*dm, kDirect)->RawPct();
    // Halving the concentration from 1 % to 0.5 % must double the share to keep 50 g/t in the
    // feed: 50 / (0.5 x 100) = 1 % instead of 0.5 %.
    dm->AttributeChange(paConcentration, 0.5);
    EXPECT_DOUBLE_EQ(dm->GetConcentration(), 0.5);
    EXPECT_DOUBLE_EQ(Line(*dm, kDirect)->RawPct(), direct * 2) << "the dose in the feed stays";
    dm->SetMixerVolume(250);
    ASSERT_EQ(dm->History().UndoRedoMgr().Count(), 2);
    EXPECT_EQ(dm->History().UndoRedoMgr().Items(0)->PropertyTag(), TPrmxDM::putConcentration);
    EXPECT_EQ(dm->History().UndoRedoMgr().Items(1)->PropertyTag(), TPrmxDM::putMixerVolume);
    dm->History().UndoRedoMgr().Undo();
    EXPECT_DOUBLE_EQ(dm->GetMixerVolume(), 500);
    dm->History().UndoRedoMgr().Undo();
    EXPECT_DOUBLE_EQ(dm->GetConcentration(), 1);
    EXPECT_DOUBLE_EQ(Line(*dm, kDirect)->RawPct(), direct);
    EXPECT_EQ(dm->History().UndoRedoMgr().Count(), 2) << "undo records nothing new";
    dm->History().UndoRedoMgr().Redo();
    EXPECT_DOUBLE_EQ(dm->GetConcentration(), 0.5);
    // Asks for the attributes to be announced again after the redo, so that the last value heard
    // can be compared with the restored concentration.
    dm->RefreshAttributes();
    ASSERT_FALSE(told.empty());
    EXPECT_DOUBLE_EQ(told.back(), 0.5);
}

TEST_F(PrmxDM, AFillerLosesItsNutrient)
{
    auto dm = Open(StorePremix());
    dm->SetIsFiller(kCarrier2, true);
    EXPECT_TRUE(Line(*dm, kCarrier2)->IsFiller());
    EXPECT_EQ(Line(*dm, kCarrier2)->PrimaryQltID(), 0);
    // Clearing the flag does not bring the former dosing back: the line stays at zero until it is
    // given a nutrient and a source share.
    dm->SetIsFiller(kCarrier2, false);
    EXPECT_DOUBLE_EQ(Line(*dm, kCarrier2)->RawPct(), 0);
    EXPECT_DOUBLE_EQ(Line(*dm, kCarrier2)->RawRatio(), 0) << "no longer a share of the filler";
    // The nutrient comes before the share, because the share is a part of what that nutrient
    // requires. With 100 % of 2,000 mg/kg at activity 0.25 the line needs 8,000 g/t.
    dm->SetPrimaryQltID(kCarrier2, kMineral);
    dm->SetRawRatio(kCarrier2, 100);
    EXPECT_DOUBLE_EQ(Line(*dm, kCarrier2)->RawPct(), 0.8) << "it carries the mineral again: 2,000 / 0.25 g/t";
}

TEST_F(PrmxDM, AnAddedRawComesInAsAComponentWithoutSourceShare)
{
    const int id = StorePremix();
    auto dm = Open(id);
    ASSERT_TRUE(dm->Raws().AddRaw(kCarrier3, 0, 0));
    TPremixRaw* added = Line(*dm, kCarrier3);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->PrimaryQltID(), kVitamin) << "the premix requires what it carries";
    EXPECT_DOUBLE_EQ(added->RawRatio(), 0);
    EXPECT_DOUBLE_EQ(added->RawPct(), 0);
    // Until the next call the existing carrier still has its 100 %. With both at 50, each brings
    // 500 mg/kg, and 500 / 0.5 is 1,000 g/t for either.
    dm->SetRawRatio(kCarrier3, 50);
    dm->SetRawRatio(kCarrier, 50);
    EXPECT_DOUBLE_EQ(RawCell(*dm, kCarrier3, Col(id, "PERCENT")).toDouble(), 1000);
    EXPECT_DOUBLE_EQ(RawCell(*dm, kCarrier, Col(id, "PERCENT")).toDouble(), 1000);
    EXPECT_NEAR(dm->ActivePremix()->RawPctSum(), 100, 1e-9);
}

// The link works both ways: moving in the raw grid places the nutrient grid on what the raw
// carries, and moving in the nutrient grid places the raw grid on its carrier.
TEST_F(PrmxDM, TheGridsFollowAComponentAndItsNutrient)
{
    auto dm = Open(StorePremix());
    TMemTableEh& raws = dm->Grids().mdsMultiBlendData;
    TMemTableEh& qlts = dm->Grids().mdsRcpQltData;
    ASSERT_TRUE(raws.Locate("RAW_ID", kCarrier2));
    EXPECT_EQ(qlts.FieldByName("QLT_ID").AsInteger(), kMineral);
    ASSERT_TRUE(qlts.Locate("QLT_ID", kVitamin));
    EXPECT_EQ(raws.FieldByName("RAW_ID").AsInteger(), kCarrier);
}

TEST_F(PrmxDM, DosesShowAtMostThreeDecimals)
{
    // Separators of the program's number format left aside.
    const QChar decimal = TPrmxDM::PrmxDoseText(0.5).at(1);
    // The decimal sign is learned from the text of 0.5, where it follows the zero. Everything that
    // is neither a digit nor that sign is dropped, so a group separator in 1234.568 does not
    // matter, but a minus sign would be lost as well.
    const auto plain = [decimal](const QString& text) {
        QString out;
        for (const QChar ch : text)
            if (ch.isDigit())
                out += ch;
            else if (ch == decimal)
                out += QLatin1Char('.');
        return out;
    };
    struct TCase {
        double Value;
        const char* Text;
    };
    // The fourth decimal is rounded and not cut (1234.5678 gives 1234.568), trailing zeros
    // disappear, and a zero dose is shown as empty text.
    for (const TCase& c : {TCase{0.125, "0.125"}, TCase{2.0, "2"}, TCase{0, ""}, TCase{1234.5678, "1234.568"},
                           TCase{0.12500, "0.125"}, TCase{7.1, "7.1"}})
        EXPECT_EQ(plain(TPrmxDM::PrmxDoseText(c.Value)), QLatin1String(c.Text)) << c.Value;
}

TEST_F(PrmxDM, ANutrientAddedBringsItsCarrierAndItsUndoTakesTheContentAway)
{
    // The raw is marked as a premix source before the module opens. The premix starts with the
    // filler alone, so the carrier found later can only have come with the nutrient.
    Ctx.Raw.Raws.GetByID(kCarrier2)->SetIsPremixSource(true);
    auto rcp = Ctx.NewRecipe<TPremixRcpData>(22);
    rcp->PrmxAddIngredient(kFiller, 100, 0, 0)->SetIsFiller(true, true);
    const int id = rcp->RcpID();
    Store.Stored[id] = std::move(rcp);
    auto dm = Open(id);

    dm->AddRcpQlt(kMineral);
    ASSERT_GE(RowOf(dm->Grids().mdsMultiBlendData, "RAW_ID", kCarrier2), 0) << "the carrier is a row of the raw grid";
    EXPECT_EQ(Line(*dm, kCarrier2)->PrimaryQltID(), kMineral);
    ASSERT_GE(RowOf(dm->Grids().mdsRcpQltData, "QLT_ID", kMineral), 0);
    QString error;
    ASSERT_TRUE(TypeIntoCell(dm->Grids().dsRcpQltData, RowOf(dm->Grids().mdsRcpQltData, "QLT_ID", kMineral),
                             Col(id, "NORM"), 2000, &error))
        << error.toStdString();
    EXPECT_DOUBLE_EQ(RawCell(*dm, kCarrier2, Col(id, "PERCENT")).toDouble(), 8000) << "2,000 mg/kg at activity 0.25";

    // The nutrient leaves: its carrier has nothing left to carry.
    dm->Qlts().DeleteRcpQlt(kMineral);
    // The nutrient is hidden and not removed from the recipe, which is why it can still be fetched
    // by id after the deletion.
    EXPECT_FALSE(dm->ActivePremix()->GetQltByID(kMineral)->Visible());
    EXPECT_EQ(Line(*dm, kCarrier2)->RawPct(), 0);
    // Null means that the carrier's row remains with an empty share; a missing row would give a
    // text here and fail the check.
    EXPECT_TRUE(RawCell(*dm, kCarrier2, Col(id, "PERCENT")).isNull());
    EXPECT_NEAR(dm->ActivePremix()->RawPctSum(), 100, 1e-9) << "the filler closes the 100 %";
    dm->History().Undo();
    EXPECT_TRUE(dm->ActivePremix()->GetQltByID(kMineral)->Visible());
}

} // namespace

namespace {

TEST_F(PrmxDM, DosesPerMixerLoadAndPerCycleAreStepsOfTheHistory)
{
    auto dm = Open(StorePremix());
    // 500 g in a 500 kg load: 1,000 g/t.
    dm->SetDosePerMixer(kDirect, 500);
    EXPECT_DOUBLE_EQ(Line(*dm, kDirect)->DosePerMixer(), 500);
    EXPECT_DOUBLE_EQ(Line(*dm, kDirect)->RawPct(), 0.1);
    dm->SetDosePerQuantum(kDirect, 250);
    ASSERT_EQ(dm->History().UndoRedoMgr().Count(), 2);
    EXPECT_EQ(dm->History().UndoRedoMgr().Items(0)->PropertyTag(), TPrmxDM::putDosePerMixer);
    EXPECT_EQ(dm->History().UndoRedoMgr().Items(1)->PropertyTag(), TPrmxDM::putDosePerQuantum);
    dm->History().Undo();
    dm->History().Undo();
    // After both steps are undone neither dose is left at what was typed, and the dose in the feed
    // decides the share again.
    EXPECT_DOUBLE_EQ(Line(*dm, kDirect)->DosePerQuantum(), 0);
    EXPECT_DOUBLE_EQ(Line(*dm, kDirect)->DosePerMixer(), 0);
    EXPECT_DOUBLE_EQ(Line(*dm, kDirect)->RawPct(), 0.5) << "back to its dose in the feed, 50 g/t at 1 %";
    EXPECT_NEAR(dm->ActivePremix()->RawPctSum(), 100, 1e-9);
}

TEST_F(PrmxDM, AnEditTheFillerCannotMakeUpIsRefusedAndLeavesNoStep)
{
    const int id = StorePremix();
    auto dm = Open(id);
    // Kept for comparison after each refusal. The cases share one module, so a refused edit that
    // left anything behind would also disturb the next.
    const double filler = dm->ActivePremix()->FillerQnt();
    struct TCase {
        const char* Name;
        std::function<bool(QString&)> Edit;
    };
    // Each edit asks for more than the filler can give up. The typed share of 999,999 g/t is
    // almost 100 % by itself, and the two carriers need another 1 %. The dose per load is 600 kg
    // in a 500 kg load, or 120 %.
    const TCase cases[] = {
        // 300,000 mg/kg of a mineral carried at 0.25: 120 % of the premix.
        {"a norm typed", [&](QString& error) {
             TMemTableEh& q = dm->Grids().mdsRcpQltData;
             return TypeIntoCell(dm->Grids().dsRcpQltData, RowOf(q, "QLT_ID", kMineral), Col(id, "NORM"), 300000, &error);
         }},
        {"a share typed", [&](QString& error) {
             TMemTableEh& t = dm->Grids().mdsMultiBlendData;
             return TypeIntoCell(dm->Grids().dsMultiBlendData, RowOf(t, "RAW_ID", kDirect), Col(id, "PERCENT"), 999999,
                                 &error);
         }},
        {"a dose per load", [&](QString& error) {
             // Called directly, the setter reports its refusal by an exception. It is turned into
             // the false result and error text that TypeIntoCell gives, so one loop can check all
             // the cases.
             try {
                 dm->SetDosePerMixer(kDirect, 600000);
             } catch (const Exception& e) {
                 error = e.Message();
                 return false;
             }
             return true;
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QString error;
        EXPECT_FALSE(c.Edit(error));
        // The message must mention the filler, so an edit refused for some other reason does not
        // pass.
        EXPECT_TRUE(error.contains(QStringLiteral("наполнителя"))) << error.toStdString();
        EXPECT_NEAR(dm->ActivePremix()->FillerQnt(), filler, 1e-9);
        EXPECT_EQ(dm->History().UndoRedoMgr().Count(), 0);
        EXPECT_NEAR(RawCell(*dm, kDirect, Col(id, "PERCENT")).toDouble(), 5000, 1e-6) << "the grid shows the premix as it is";
    }
}

} // namespace
