// The source lists beside the editor and the stored values of an archived
// recipe read through the reads the module's store hands out: the lists
// show what the reads give with their ticks first, a list read again asks
// for the database as it is now, and a store without reads refuses the
// lists in the program's words and shows no archived values.
#include "tests/recipes/editing/MultiBlendFixture.h"

#include "platform/dataset/MemTable.h"

#include <tuple>

namespace multiblend_test {
namespace {

// Feeds the source lists and the archive view from rows held in memory and checks what the tables
// make of them. The store hands its reads to the module through SourceReads(), and the module's
// lists call them for groups, raws and recipes. The raw group has to be opened first, because its
// ID goes into the later raw list reads. The raw list reads also note their arguments, which lets
// a test tell a priced read or a fresh one from the rest.
class TMemoryReads : public IMultiBlendSourceReads {
public:
    // The caller's table is closed and stripped of its fields first, so a table already in use can
    // be filled again. The fields have to be there before CreateDataSet, and the rows come after
    // it.
    void RawGroups(TMemTableEh& into) override
    {
        into.Close();
        into.ClearFields();
        into.AddField(QStringLiteral("RAW_GROUP_ID"), ftInteger);
        into.AddField(QStringLiteral("RAW_GROUP_NAME"), ftWideString, 64);
        into.CreateDataSet();
        into.AppendRows(std::vector<std::vector<QVariant>>{{7, QStringLiteral("Зерновые")}});
    }
    TRows RawList(int rawGroupID, std::optional<int> priceListID, bool fresh) override
    {
        // Keeps only whether a price list was given, not which one.
        RawListsAsked.emplace_back(rawGroupID, priceListID.has_value(), fresh);
        // The row's shape depends on the price list: with one, a single raw with its price of 500;
        // without, three raws with no price. The values go by position, external ID, raw ID, name,
        // so their order matters.
        return priceListID ? TRows{{QStringLiteral("E2"), -2, QStringLiteral("Ячмень"), 500.0, 1}}
                           : TRows{{QStringLiteral("E1"), -1, QStringLiteral("Пшеница")},
                                   {QStringLiteral("E2"), -2, QStringLiteral("Ячмень")},
                                   {QStringLiteral("E3"), -3, QStringLiteral("Овёс")}};
    }
    TRows RecipeList(int docType, TDateTime, TDateTime, bool) override
    {
        // Only this document type has a recipe. The period is ignored, so the test can pass 0 for
        // both ends.
        if (docType != 21)
            return {};
        return {{901, -1, 5, QDateTime(QDate(2026, 3, 1), QTime()), QStringLiteral("K-5"), QStringLiteral("K"),
                 QStringLiteral("Комбикорм"), QString(), 0.0, QString(), 0, 0.0}};
    }
    bool IsOldVersionRecipe(int rcpID) override { return rcpID == 901; }
    std::vector<std::pair<int, double>> ArchivedIngredients(int) override { return {{-3, 0.25}}; }
    std::map<int, double> ArchivedNutrients(int) override { return {{7, 14.5}, {40, 2}}; }

    std::vector<std::tuple<int, bool, bool>> RawListsAsked;
};

class TReadingStore : public TMemoryStore {
public:
    // The reads are a member of the store, so the pointer is good for as long as the store lives.
    IMultiBlendSourceReads* SourceReads() override { return &Reads; }
    TMemoryReads Reads;
};

class MultiBlendSourceReads : public TMultiBlendFixture {
protected:
    std::unique_ptr<TAbstMultiBlendDM> ReadingModule()
    {
        const int id = StoreRecipe({{-1, 60, 200}, {-2, 40, 500}});
        // StoreRecipe writes into the fixture's own store, so the document is moved to the store
        // with reads before the module loads it from there.
        Reading.Stored[id] = std::move(Store.Stored[id]);
        auto dm = std::make_unique<TAbstMultiBlendDM>(Host, &Reading, true);
        dm->Load(id);
        return dm;
    }
    // Pairs come in display order, so comparing them checks the sorting along with the ticks.
    static std::vector<std::pair<int, int>> Ticks(TMemTableEh& list)
    {
        std::vector<std::pair<int, int>> ticks;
        for (int r = 0; r < list.Rows().DisplayRowCount(); ++r)
            ticks.emplace_back(Cell(list, r, QStringLiteral("RAW_ID")).toInt(), Cell(list, r, QStringLiteral("SEL")).toInt());
        return ticks;
    }

    TReadingStore Reading;
};

TEST_F(MultiBlendSourceReads, TheListsShowWhatTheReadsGiveTickedByWhatTheRecipeHolds)
{
    auto dm = ReadingModule();
    TMultiBlendSources& sources = dm->Sources();
    sources.OpenRawGroups();
    EXPECT_EQ(sources.RawGroupID(), 7);
    sources.OpenRawList(sources.fdsAllRaw);
    // The recipe holds -1 and -2, so these two are ticked and stand ahead of -3.
    EXPECT_EQ(Ticks(sources.fdsAllRaw), (std::vector<std::pair<int, int>>{{-1, 1}, {-2, 1}, {-3, 0}}));
    EXPECT_EQ(Cell(sources.fdsAllRaw, 2, QStringLiteral("RAW_NAME")).toString(), QStringLiteral("Овёс"));
    EXPECT_EQ(Cell(sources.fdsAllRaw, 2, QStringLiteral("EXTERNAL_ID")).toString(), QStringLiteral("E3"));
    sources.OpenRawList(sources.fdsExistsRaw);
    ASSERT_EQ(sources.fdsExistsRaw.Rows().DisplayRowCount(), 1);
    EXPECT_DOUBLE_EQ(Cell(sources.fdsExistsRaw, 0, QStringLiteral("PRICE")).toDouble(), 500.0);
    sources.RereadRawList(sources.fdsAllRaw);
    using TAsked = std::tuple<int, bool, bool>;
    // The last entry differs from the first only in its third value: reading a list again asks
    // past anything kept from before.
    EXPECT_EQ(Reading.Reads.RawListsAsked,
              (std::vector<TAsked>{{7, false, false}, {7, true, false}, {7, false, true}}))
        << "group, priced, read as the database is now";

    sources.RefreshRCPList_RCP(0, 0);
    ASSERT_EQ(sources.fdsRcpList_RCP.Rows().DisplayRowCount(), 1);
    EXPECT_EQ(Cell(sources.fdsRcpList_RCP, 0, QStringLiteral("RCP_ID")).toInt(), 901);
    EXPECT_EQ(Cell(sources.fdsRcpList_RCP, 0, QStringLiteral("SEL")).toInt(), 0);
    QString refusal;
    // Recipe 901 is reported as an old version, so its tick is refused with a text and the cell
    // stays at 0.
    EXPECT_FALSE(TypeIntoCell(sources.dsRcpList_RCP, 0, QStringLiteral("SEL"), 1, &refusal));
    EXPECT_TRUE(refusal.contains(QStringLiteral("сохранен в старой версии программы"))) << refusal.toStdString();
    EXPECT_EQ(Cell(sources.fdsRcpList_RCP, 0, QStringLiteral("SEL")).toInt(), 0);
}

TEST_F(MultiBlendSourceReads, AnArchivedRecipeShowsItsStoredIngredientsAndNutrients)
{
    auto dm = ReadingModule();
    TMemTableEh& values = dm->RawQlt().mdsRawQltData;
    dm->RawQlt().FillRawQltTableFromArchiveRcp(901);
    std::map<std::pair<int, int>, double> shown;
    // Ingredient rows are keyed by raw with nutrient 0, nutrient rows by nutrient with raw 0. An
    // empty cell also turns into 0 here.
    for (int r = 0; r < values.Rows().DisplayRowCount(); ++r)
        shown[{Cell(values, r, QStringLiteral("RAW_ID")).toInt(), Cell(values, r, QStringLiteral("QLT_ID")).toInt()}] =
            Cell(values, r, QStringLiteral("QLT_VAL")).toDouble();
    // The ingredient in grams per tonne; of the nutrients those the recipe shows.
    EXPECT_EQ(shown, (std::map<std::pair<int, int>, double>{{{-3, 0}, 2500.0}, {{0, 7}, 14.5}}));
}

TEST_F(MultiBlendSourceReads, AStoreWithoutReadsRefusesTheListsAndShowsNoArchivedValues)
{
    auto dm = ModuleOf(1);
    try {
        dm->Sources().OpenRawGroups();
        FAIL() << "the lists were read without the database";
    } catch (const EMultiBlendError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("The source lists need the module's database"));
    }
    // Unlike the lists, this call does not throw without reads; it leaves the table empty.
    dm->RawQlt().FillRawQltTableFromArchiveRcp(901);
    EXPECT_EQ(dm->RawQlt().mdsRawQltData.Rows().DisplayRowCount(), 0);
}

} // namespace
} // namespace multiblend_test
