// A database dataset that reads its first page when it opens and the rest
// on demand: callers still see one whole set, views read on as they scroll.

#include "platform/base/Exceptions.h"
#include "platform/dataset/DataSetTableModel.h"
#include "platform/dataset/FIBDataSet.h"
#include "tests/platform/dataset/FetchOnDemandFixture.h"

#include <QAbstractItemModelTester>
#include <QSet>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

TEST_F(FetchOnDemandTest, OpeningReadsTheFirstPageAndTheCursorReadsOnRowByRow)
{
    Ds.Open();
    EXPECT_EQ(Ds.Rows().FetchedDisplayRowCount(), kPage);
    EXPECT_TRUE(Ds.Rows().RowsPending());
    EXPECT_EQ(Id(), 1);
    // Walking the rows reads each page as the cursor reaches it, the blob too.
    int walked = 0;
    for (Ds.First(); !Ds.Eof(); Ds.Next()) {
        ++walked;
        ASSERT_EQ(Id(), walked);
        // The limit is one page ahead of the cursor: on row 1 at most 41 rows may have been read,
        // so an open that read all 250 would fail at once.
        ASSERT_LE(Ds.Rows().FetchedDisplayRowCount(), walked + kPage);
    }
    EXPECT_EQ(walked, kRows);
    EXPECT_FALSE(Ds.Rows().RowsPending());
    EXPECT_EQ(Ds.FieldByName(QStringLiteral("NOTE")).AsString(), QStringLiteral("примечание %1").arg(kRows));
}

TEST_F(FetchOnDemandTest, WhatNeedsEveryRowReadsTheRestFirst)
{
    // The flag is compared with RowsPending after both Act and Check have run, so a case may do
    // its reading in either one; the count does it in Check.
    struct TCase {
        const char* What;
        std::function<void(TpFIBDataSet&)> Act;
        std::function<void(TpFIBDataSet&)> Check;
        bool ReadsEveryRow = true; // else only as far as it goes
    };
    const auto id = [](TpFIBDataSet& ds) { return ds.FieldByName(QStringLiteral("ID")).AsInteger(); };
    // Whole pages up to row 201 or 230 end at row 240, so the move and the row number leave rows
    // pending. The lookup finds ID 240 and is still expected to read everything.
    const std::vector<TCase> cases = {
        {"the count", [](TpFIBDataSet&) {}, [](TpFIBDataSet& ds) { EXPECT_EQ(ds.RecordCount(), kRows); }},
        {"the display rows", [](TpFIBDataSet&) {}, [](TpFIBDataSet& ds) { EXPECT_EQ(ds.Rows().DisplayRowCount(), kRows); }},
        {"the last row", [](TpFIBDataSet& ds) { ds.Last(); }, [&](TpFIBDataSet& ds) { EXPECT_EQ(id(ds), kRows); }},
        {"a move by many rows", [](TpFIBDataSet& ds) { EXPECT_EQ(ds.MoveBy(200), 200); },
         [&](TpFIBDataSet& ds) { EXPECT_EQ(id(ds), 201); }, false},
        {"a row number", [](TpFIBDataSet& ds) { ds.SetRecNo(230); }, [&](TpFIBDataSet& ds) { EXPECT_EQ(id(ds), 230); }, false},
        {"a lookup",
         [](TpFIBDataSet&) {},
         [](TpFIBDataSet& ds) {
             EXPECT_EQ(ds.Lookup(QStringLiteral("ID"), 240, QStringLiteral("NAME")).toString(), QStringLiteral("Строка 240"));
         }},
        {"a sort",
         [](TpFIBDataSet& ds) {
             ds.Filtering().SetSortOrder(QStringLiteral("ID desc"));
             ds.First();
         },
         [&](TpFIBDataSet& ds) {
             EXPECT_EQ(id(ds), kRows);
             // The highest ID comes first in this order, and the first 40 rows cannot show which
             // one that is.
             EXPECT_EQ(ds.Rows().FetchedDisplayRowCount(), kRows);
             ds.Filtering().SetSortOrder({});
         }},
        {"an appended row",
         [](TpFIBDataSet& ds) { ds.AppendRecord({1000, QStringLiteral("Новая")}); },
         [&](TpFIBDataSet& ds) {
             // Number 251 shows that the other 250 rows were read before the new one was added.
             EXPECT_EQ(ds.RecNo(), kRows + 1);
             ds.Last();
             EXPECT_EQ(id(ds), 1000);
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        Ds.Open();
        ASSERT_TRUE(Ds.Rows().RowsPending());
        c.Act(Ds);
        c.Check(Ds);
        EXPECT_EQ(Ds.Rows().RowsPending(), !c.ReadsEveryRow);
        Ds.Close();
        // Undoes what a case wrote in this transaction, so that each case starts from the same 250
        // rows.
        Tr->Rollback();
    }
}

TEST_F(FetchOnDemandTest, ASearchReadsOnlyAsFarAsItsRowAndAFilterAppliesToEachPage)
{
    Ds.Open();
    ASSERT_TRUE(Ds.Locate(QStringLiteral("ID"), 60));
    EXPECT_EQ(Id(), 60);
    EXPECT_LT(Ds.Rows().FetchedDisplayRowCount(), kRows);
    EXPECT_TRUE(Ds.Rows().RowsPending());
    // Only reading to the end can prove that ID 251 is missing, so a failed search leaves nothing
    // pending.
    EXPECT_FALSE(Ds.Locate(QStringLiteral("ID"), kRows + 1));
    EXPECT_FALSE(Ds.Rows().RowsPending());
    Ds.Close();

    // A filter that hides the whole first page: the open reads on to the first row shown.
    Ds.Filtering().SetFilter(QStringLiteral("ID > 245"));
    Ds.Filtering().SetFiltered(true);
    Ds.Open();
    EXPECT_FALSE(Ds.IsEmpty());
    // The first six pages end at ID 240 and hold no match; the open has to reach the seventh to
    // find 246.
    EXPECT_EQ(Id(), 246);
    EXPECT_EQ(Ds.RecordCount(), 5);
}

TEST_F(FetchOnDemandTest, WithoutAPageSizeEveryRowIsReadOnOpen)
{
    // Zero turns paging off. It is set before Open because that is where the first read happens.
    Ds.Rows().SetFetchPageSize(0);
    Ds.Open();
    EXPECT_FALSE(Ds.Rows().RowsPending());
    EXPECT_EQ(Ds.Rows().FetchedDisplayRowCount(), kRows);
}

TEST_F(FetchOnDemandTest, ARefreshKeepsTheRowAndReadsOnlyAsFarAsIt)
{
    Ds.Open();
    ASSERT_TRUE(Ds.Locate(QStringLiteral("ID"), 90));
    Ds.Refresh();
    EXPECT_EQ(Id(), 90);
    EXPECT_TRUE(Ds.Rows().RowsPending());
    // The count comes last because it reads the remaining rows, after which the pending check
    // above would fail.
    EXPECT_EQ(Ds.RecordCount(), kRows);
}

TEST_F(FetchOnDemandTest, RowsLeftWhenTheTransactionEndsAreRefusedAloudNotDropped)
{
    Ds.Open();
    ASSERT_TRUE(Ds.Rows().RowsPending());
    Tr->Commit();
    // Last needs rows that were still to be fetched when the commit ended their transaction, so it
    // has to throw instead of stopping at the last row already read.
    EXPECT_THROW(Ds.Last(), EDatabaseError);
    EXPECT_FALSE(Ds.Rows().RowsPending());
}

