// What a recipe reads and writes beside its own rows goes through its
// context's queries: a line's values by its storage id, the premix's
// carriers in their order of preference, the premix columns of changed
// lines only, a ration's sections by their states. Queries in memory that
// answer and record stand for the database here.
#include "tests/recipes/model/PremixRaws.h"

#include "recipes/model/RacionRcpData.h"

#include <gtest/gtest.h>

namespace {

// The arguments of one call for the latest premix's carrier, kept so that a test can check what
// was asked.
struct TCarrierQuery {
    int QltID = 0, RcpID = 0, HotRawListID = 0;
    bool SkipBlocked = false;
};

// Each override answers from a public field the test fills, or appends what it was given to a log.
// The logs keep growing, so a test with several passes clears them itself. Queries not overridden
// here keep the behaviour of the base class.
class TRecordedQueries : public TMemoryRcpQueries {
public:
    std::vector<TRcpRawQltRow> LineValues(TFbTransaction*, int storageID, bool ofFeedPrg) override
    {
        ValuesAsked.emplace_back(storageID, ofFeedPrg);
        return Values;
    }
    void WriteLineValue(const TAbstRcpData&, TFbTransaction*, int rcpRepID, const TRcpRawQltRow& row) override
    {
        ValuesWritten.emplace_back(rcpRepID, row);
    }
    // Calls to this one are not logged. That the price list comes first shows only in the latest
    // premix not being asked once the list has answered.
    std::optional<int> PriceListCarrier(TFbTransaction*, int, int) override { return ListCarrier; }
    std::optional<int> LatestPremixCarrier(TFbTransaction*, int qltID, int rcpID, int hotRawListID, bool skipBlocked) override
    {
        CarrierAsked.push_back({qltID, rcpID, hotRawListID, skipBlocked});
        return LatestCarrier;
    }
    std::vector<TPremixLineRow> PremixLines(TFbTransaction*, int) override { return StoredPremixLines; }
    // One entry for each call, so a write of no lines could be told from no write at all.
    void WritePremixLines(const TAbstRcpData&, const std::vector<TPremixLineValues>& lines) override
    {
        PremixWrites.push_back(lines);
    }
    std::vector<TSectionRow> Sections(TFbTransaction*, int) override { return StoredSections; }
    // Only the state and the name are kept, which is enough to check which sections are written
    // and in what order.
    void WriteSection(TFbTransaction*, TStateType state, const TSectionRow& section) override
    {
        SectionWrites.emplace_back(state, section.Name);
    }

    std::vector<TRcpRawQltRow> Values;
    std::vector<std::pair<int, bool>> ValuesAsked;
    std::vector<std::pair<int, TRcpRawQltRow>> ValuesWritten;
    // Empty means that no carrier was found. A carrier of 0 is a separate answer, which one of the
    // cases below uses.
    std::optional<int> ListCarrier, LatestCarrier;
    std::vector<TCarrierQuery> CarrierAsked;
    std::vector<TPremixLineRow> StoredPremixLines;
    std::vector<std::vector<TPremixLineValues>> PremixWrites;
    std::vector<TSectionRow> StoredSections;
    std::vector<std::pair<TStateType, QString>> SectionWrites;
};

class RecipeQueries : public ::testing::Test {
protected:
    // The queries are put in place before a test makes its recipe, so all the recipe reads and
    // writes goes through them.
    void SetUp() override
    {
        PremixRaws::Add(Ctx);
        Ctx.RcpQueries = &Queries;
    }
    TMemoryRcpContext Ctx;
    TRecordedQueries Queries;
};

TEST_F(RecipeQueries, ALinesValuesAreReadByItsStorageIDAndAChangedOneIsWrittenAsStored)
{
    TRcpRawQltRow vitamin;
    vitamin.QltID = PremixRaws::Vitamin;
    // 12.5 is the value as fed, 14.25 the one on dry matter, and true marks it as computed by a
    // formula, as the checks after reading show.
    vitamin.Value = {0, 12.5, 14.25, true};
    vitamin.ValueNative = 1.5;
    vitamin.ValuePremix = 2.5;
    TRcpRawQltRow dryMatter;
    dryMatter.QltID = 18;
    dryMatter.Value.QltVal = 88;
    TRcpRawQltRow unknown;
    unknown.QltID = 4242;
    unknown.Value.QltVal = 9;
    Queries.Values = {dryMatter, vitamin, unknown};
    // A recipe with a feed program must ask with the flag set and one without it with the flag
    // clear.
    for (const int feedPrg : {0, 5}) {
        SCOPED_TRACE(feedPrg);
        Queries.ValuesAsked.clear();
        Queries.ValuesWritten.clear();
        auto rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21);
        rcp->SetFeedPrgID(feedPrg);
        std::unique_ptr<TRcpRaw> line = rcp->NewRcpRaw();
        line->SetRawID(-77);
        // The raw id, the row id 31 and the storage id 77 all differ in what they serve: values
        // are read by the storage id but written under the row id, and mixing them up would fail
        // here.
        line->SetRcpRepID(31);
        line->SetStorageID(77);
        // A nested premix: its own native and premix parts count.
        line->SetIsPremix(true);
        line->SetDocID(9);
        // Its other parts as built in memory, its values not read yet.
        line->MarkLoadedInMemory();
        // This must follow MarkLoadedInMemory: the line as a whole counts as loaded, and only its
        // values are set back to unread, so that the next access fetches them.
        line->RawQltListForBatch().SetLoaded(false);
        TRcpRawQltList& values = line->RcpRawQltList();
        ASSERT_EQ(Queries.ValuesAsked, (std::vector<std::pair<int, bool>>{{77, feedPrg != 0}})) << "asked once, by its storage id";
        const TRcpRawQlt* read = values.Find(PremixRaws::Vitamin);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->StoredValueWOFerment(), 12.5);
        EXPECT_EQ(read->ValueInDM(), 14.25);
        EXPECT_EQ(read->ValueNative(), 1.5);
        EXPECT_EQ(read->ValuePremix(), 2.5);
        EXPECT_TRUE(read->IsCalcByFormula());
        EXPECT_FALSE(values.Find(4242)) << "a nutrient the dictionary does not know is left out";

        // Of the two known nutrients only this one changes, so one row is written and dry matter
        // is left out. Its native and premix parts go along unchanged.
        values.GetByID(PremixRaws::Vitamin)->SetValueInBaseUnits(13);
        values.WriteChanges(rcp->Tran());
        ASSERT_EQ(Queries.ValuesWritten.size(), 1u);
        const auto& [rcpRepID, written] = Queries.ValuesWritten.front();
        EXPECT_EQ(rcpRepID, 31);
        EXPECT_EQ(written.QltID, PremixRaws::Vitamin);
        EXPECT_EQ(written.Value.QltVal, 13);
        EXPECT_EQ(written.ValueNative, 1.5);
        EXPECT_EQ(written.ValuePremix, 2.5);
    }
}

TEST_F(RecipeQueries, APremixTakesTheCarrierOfItsPriceListThenOfTheLatestPremixThenOfTheDictionary)
{
    // This raw is the dictionary's carrier, the last resort once neither query gives one.
    Ctx.Raw.Raws.GetByID(PremixRaws::Carrier3)->SetIsPremixSource(true);
    struct TCase {
        std::optional<int> List, Latest;
        bool Blocking;
        int Carrier;
        bool LatestAsked;
    };
    // With -1 from the price list the latest premix is not asked at all. Without it, -2 from the
    // latest premix is taken. A latest carrier of 0 counts as none and leads on to the dictionary,
    // just as an empty answer does.
    const TCase cases[] = {{-1, -2, false, -1, false},
                           {std::nullopt, -2, true, -2, true},
                           {std::nullopt, 0, false, PremixRaws::Carrier3, true},
                           {std::nullopt, std::nullopt, false, PremixRaws::Carrier3, true}};
    // One premix serves all cases, so a carrier remembered from an earlier call would make the
    // later ones fail.
    auto premix = Ctx.NewRecipe<TPremixRcpData>(22);
    for (const TCase& c : cases) {
        Queries.ListCarrier = c.List;
        Queries.LatestCarrier = c.Latest;
        Queries.CarrierAsked.clear();
        Ctx.Raw.RawBlocking = c.Blocking;
        EXPECT_EQ(premix->GetSynchRawIDByQltID(PremixRaws::Vitamin), c.Carrier);
        ASSERT_EQ(Queries.CarrierAsked.size(), c.LatestAsked ? 1u : 0u);
        if (c.LatestAsked) {
            EXPECT_EQ(Queries.CarrierAsked[0].QltID, PremixRaws::Vitamin);
            EXPECT_EQ(Queries.CarrierAsked[0].RcpID, premix->RcpID());
            EXPECT_EQ(Queries.CarrierAsked[0].SkipBlocked, c.Blocking) << "blocked raws are left out when raws may be blocked";
        }
    }
}

TEST_F(RecipeQueries, APremixWritesTheColumnsOfTheLinesThatChangedSinceTheyWereRead)
{
    auto premix = Ctx.NewRecipe<TPremixRcpData>(22);
    TPremixRaw* carrier = premix->PrmxAddIngredient(PremixRaws::Carrier, 100, 0, 0);
    TPremixRaw* filler = premix->PrmxAddIngredient(PremixRaws::Filler, 100, 0, 0);
    // The row ids are given before loading, as the stored rows below carry the same 11 and 12 to
    // say which line each belongs to.
    carrier->SetRcpRepID(11);
    filler->SetRcpRepID(12);
    Queries.StoredPremixLines = {{11, PremixRaws::Carrier, false, QVariant(0.0), QVariant(100.0)},
                                 {12, PremixRaws::Filler, true, QVariant(), QVariant(40.0)}};
    // Besides filling the lines, loading sets the state that later saves compare with, so a save
    // straight after it makes no call to the query.
    premix->LoadKindRows();
    EXPECT_TRUE(filler->IsFiller());
    EXPECT_EQ(filler->RawRatio(), 40);
    premix->SaveKindRows();
    EXPECT_TRUE(Queries.PremixWrites.empty()) << "nothing changed since the rows were read";

    // Going from 40 to 60 makes the filler the only changed line. The carrier, row 11, must not
    // appear in the write.
    filler->SetRawRatio(60);
    premix->SaveKindRows();
    ASSERT_EQ(Queries.PremixWrites.size(), 1u);
    ASSERT_EQ(Queries.PremixWrites[0].size(), 1u);
    const TPremixLineValues& written = Queries.PremixWrites[0][0];
    EXPECT_EQ(written.RcpRepID, 12);
    EXPECT_TRUE(written.IsFiller);
    EXPECT_EQ(written.RawRatio, 60);
}

TEST_F(RecipeQueries, ARationsSectionsAreReadAndEachChangeIsWrittenByItsState)
{
    // An empty QVariant stands for a section without a stored head number, which reads as 0.
    Queries.StoredSections = {{1, 0, QStringLiteral("A"), QVariant(10)}, {2, 0, QStringLiteral("B"), QVariant()}};
    auto racion = Ctx.NewRecipe<TRacionRcpData>(24);
    TSections& sections = racion->Sections();
    sections.Load();
    ASSERT_EQ(sections.Count(), 2);
    EXPECT_EQ(sections.Items(0)->HeadNumber(), 10);
    EXPECT_EQ(sections.Items(1)->HeadNumber(), 0) << "no head number stored";
    sections.Items(0)->SetName(QStringLiteral("A2"));
    // Section B leaves the list but has to be remembered until Save, or its stored row could not
    // be deleted.
    sections.Delete(sections.Items(1));
    sections.New(QStringLiteral("C"));
    sections.Save();
    using TWrite = std::pair<TStateType, QString>;
    // The order is part of the check: the deletion is written last, although it was made before
    // section C was added.
    EXPECT_EQ(Queries.SectionWrites, (std::vector<TWrite>{{stUpdated, QStringLiteral("A2")},
                                                          {stInserted, QStringLiteral("C")},
                                                          {stDeleted, QStringLiteral("B")}}));
    Queries.SectionWrites.clear();
    // The second save finds nothing to do, so the first must have reset the states and dropped the
    // deleted section.
    sections.Save();
    EXPECT_TRUE(Queries.SectionWrites.empty()) << "saved sections are normal again";
}

} // namespace
