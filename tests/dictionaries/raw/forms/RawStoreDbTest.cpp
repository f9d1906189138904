// The raw materials' store on a copy of the distribution database: a raw's
// stored row as the model reads it, a host's nested ingredients replaced
// and read back, the rows every raw material's values come in.
#include "tests/dictionaries/raw/RawDbFixture.h"

#include "dictionaries/raw/StoredRow.h"
#include "dictionaries/raw/storage/RawStore.h"

#include <map>
#include <utility>
#include <vector>

namespace {

using namespace DemoRaw;

// Reads the store's rows through callbacks and checks what the callbacks saw against known
// constants or against a count taken by plain SQL. A new TRawStore over MainDb() is made for each
// call, so a read after a write sees what the write left in the database and not something kept in
// a store object. The counters and maps live in the test and are filled by reference from inside
// the callback, so they are complete once the visit returns.
class RawStoreDb : public RawDbTest {
protected:
    std::map<int, double> Nested(int hostID)
    {
        std::map<int, double> rows;
        TRawStore(MainDb()).VisitNested(QStringLiteral("RAW_NESTED_INGRS"), QStringLiteral("RAW_ID"), hostID,
                                        [&rows](const IStoredRow& row) {
                                            // The key column is asked for by name and by position:
                                            // the host's key has to be field 0 of a nested row.
                                            EXPECT_EQ(IntColumn(row, "RAW_ID"), row.Field(0).AsInteger());
                                            rows[IntColumn(row, "NESTED_ING_ID")] = DoubleColumn(row, "PCT");
                                        });
        // Keyed by ingredient, so the order in which rows arrive has no effect on the comparison,
        // and a second row for the same ingredient would replace the first.
        return rows;
    }
};

TEST_F(RawStoreDb, AStoredRawRowIsReadByItsColumnsNames)
{
    int rows = 0;
    TRawStore(MainDb()).VisitRawRow(Maize, [&rows](const IStoredRow& row) {
        ++rows;
        EXPECT_EQ(IntColumn(row, "raw_id"), Maize) << "names in any case";
        EXPECT_EQ(IntColumn(row, "RAW_GROUP_ID"), GrainsGroup);
        EXPECT_EQ(row.FieldCount(), 22);
        EXPECT_THROW(row.FieldByName(QStringLiteral("NO_SUCH_COLUMN")), std::exception);
    });
    EXPECT_EQ(rows, 1);
    // The counter is not reset between visits: a visit without a match must leave it at 1.
    TRawStore(MainDb()).VisitRawRow(999999, [&rows](const IStoredRow&) { ++rows; });
    EXPECT_EQ(rows, 1) << "no row for a raw that is not stored";
    TRawStore(MainDb()).VisitRawRows([&rows](const IStoredRow&) { ++rows; });
    // One is taken off for the row of the first visit: with N stored raws the counter ends at N +
    // 1.
    EXPECT_EQ(rows - 1, Count(QStringLiteral("select count(*) from v_raw_dict_raw")));
}

TEST_F(RawStoreDb, NestedIngredientsAreReplacedAsAWhole)
{
    struct TStep {
        std::vector<std::pair<int, double>> Written;
        std::map<int, double> Read;
    };
    // The steps work on one host in this order, each starting from the rows of the step before.
    // The second has to drop maize and raise wheat from 60 to 100, and the third has to remove
    // wheat although it writes nothing.
    const TStep steps[] = {
        {{{Maize, 40}, {Wheat, 60}}, {{Maize, 40}, {Wheat, 60}}},
        {{{Wheat, 100}}, {{Wheat, 100}}},
        {{}, {}},
    };
    for (const TStep& step : steps) {
        TRawStore(MainDb()).WriteNested(QStringLiteral("RAW_NESTED_INGRS"), QStringLiteral("RAW_ID"), Premix, step.Written);
        EXPECT_EQ(Nested(Premix), step.Read);
    }
}

TEST_F(RawStoreDb, EveryValueRowNamesItsRawAndNutrient)
{
    int rows = 0;
    TRawStore(MainDb()).VisitAllValues([&rows](const IStoredRow& row) {
        ++rows;
        EXPECT_NE(IntColumn(row, "RAW_ID"), 0);
        EXPECT_NE(IntColumn(row, "QLT_ID"), 0);
    });
    EXPECT_EQ(rows, Count(QStringLiteral("select count(*) from raw_qlt")));
    EXPECT_TRUE(TRawStore(MainDb()).RecipesWithEnzymeMatrix(Maize).empty()) << "maize has no enzyme effects";
}

} // namespace
