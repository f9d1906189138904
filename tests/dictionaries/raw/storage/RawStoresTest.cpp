// The raw materials' stores splice table and column names into their
// statements: they take only the names of their own lists and refuse any
// other before they reach the database.
#include "dictionaries/raw/storage/RawListsStorage.h"
#include "dictionaries/raw/storage/RawModelListsStore.h"
#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

struct TBaseListCase {
    const char* Table;
    bool Taken;
};

TEST(RawStores, BaseListsTakeOnlyTheirTwoTables)
{
    const TBaseListCase cases[] = {
        {"RAW_BASE_QLT", true},
        {"HOT_RAW_BASE_QLT", true},
        {"raw_base_qlt", true},
        {"RAW_DICT", false},
        {"RAW_BASE_QLT; delete from RAW_DICT", false},
        {"", false},
    };
    for (const TBaseListCase& c : cases) {
        const QString table = QString::fromLatin1(c.Table);
        if (c.Taken)
            EXPECT_NO_THROW(TBaseQltStorage(nullptr, table)) << c.Table;
        else
            EXPECT_THROW(TBaseQltStorage(nullptr, table), Exception) << c.Table;
    }
}

TEST(RawStores, MarksTakeOnlyPlainNames)
{
    const TRawModelListsStore store(nullptr);
    for (const auto& [table, column] : std::vector<std::pair<QString, QString>>{
             {QStringLiteral("RAW_RAW_CATEGORIES"), QStringLiteral("RAW_CATEGORY_ID); delete from RAW_DICT; --")},
             {QStringLiteral("RAW_FERMENT_EXT x, RAW_DICT"), QStringLiteral("FERMENT_CATEGORY_ID")},
             {QString(), QStringLiteral("RAW_CATEGORY_ID")}}) {
        EXPECT_THROW(store.Marks(table, column, 1), Exception) << table.toStdString();
        EXPECT_THROW(store.ReplaceMarks(table, column, 1, {2}), Exception) << table.toStdString();
    }
}

} // namespace
