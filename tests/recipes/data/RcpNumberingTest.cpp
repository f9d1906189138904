// Document numbers: the generators, the patterns of printable numbers and
// the uniqueness of a number within its period.
#include "tests/support/MemoryRcpContext.h"

#include "core/database/QueryHelpers.h"
#include "recipes/model/RacionRcpData.h"
#include "recipes/data/RcpNumbering.h"
#include "recipes/data/RcpStorage.h"
#include "tests/support/TestDb.h"

#include <gtest/gtest.h>

namespace {

// Sets every token source to a distinct value and compares whole results, so a token wired to the
// wrong field shows at once.
TEST(RcpNumberPatterns, TokensAreReplacedAsTheTableSays)
{
    TRcpNumTokens t;
    t.RcpDate = QDate(2026, 8, 5);
    t.DocNum = 17;
    t.Price = 1234.5;
    t.SelfPrice = -2.5;
    t.KProd = QStringLiteral("PK-1");
    t.UlvikMonthNumber = 11;
    t.KHPCodeBy = QStringLiteral("KHP");
    t.SuppNumber = QStringLiteral("S9");
    t.DocID = -42;
    struct C {
        const char* Pattern;
        const char* Number;
    };
    // A double dollar gives one dollar, and token names match in any letter case. An unknown name
    // stays in the text in upper case with its dollars, and one left open gets its closing dollar:
    // "x$tail" becomes "x$TAIL$". MONTH comes from the date (8), R_MONTH from UlvikMonthNumber
    // (11). Prices are rounded to whole numbers, halves away from zero: 1234.5 gives 1235 and -2.5
    // gives -3.
    for (const C& c : {C{"$KPROD$-$DOC_NUM$", "PK-1-17"},
                       C{"$$", "$"},
                       C{"a$$b", "a$b"},
                       C{"$kprod$/$Doc_Num$", "PK-1/17"},
                       C{"N $comment$ x", "N $COMMENT$ x"},
                       C{"x$tail", "x$TAIL$"},
                       C{"$RCPDATE$", "05.08.2026"},
                       C{"$MONTH$ $R_MONTH$ $QUARTER$", "8 11 3"},
                       C{"$PRICE$ $SELF_PRICE$", "1235 -3"},
                       C{"$KHPCODE_BY$ $SUPP_NUMBER$ $DOC_ID$", "KHP S9 -42"},
                       C{"", ""}}) {
        // Converted to std::string so that the comparison with the char pointer is by content and
        // a failure prints readable text.
        EXPECT_EQ(RcpNumberFromPattern(QString::fromUtf8(c.Pattern), t).toStdString(), c.Number) << c.Pattern;
    }
}

TEST(RcpNumberPatterns, QuartersFollowTheMonths)
{
    TRcpNumTokens t;
    for (int month = 1; month <= 12; ++month) {
        // Integer division gives the expected quarter: March (3 + 2) / 3 = 1, April (4 + 2) / 3 =
        // 2, December (12 + 2) / 3 = 4.
        t.RcpDate = QDate(2026, month, 1);
        EXPECT_EQ(RcpNumberFromPattern(QStringLiteral("$QUARTER$"), t), QString::number((month + 2) / 3)) << month;
    }
}

// Gives each test its own copy of the distribution database and a recipe context that works on it.
// Dir is declared before Db and Db before Ctx; members are destroyed in reverse, so the context
// goes first, then the connection, then the folder with the file.
class RcpNumberingDb : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal assertion in SetUp keeps the test body from running, so the tests may rely on an
        // open database.
        ASSERT_TRUE(testing_support::LoadFbClient());
        const QString file = Dir.filePath(QStringLiteral("num.fdb"));
        ASSERT_TRUE(testing_support::CopyDistributionDb(file));
        Db = testing_support::OpenDb(file);
        Ctx.Raw.Db = Db.get();
        Ctx.Tran.SetDefaultDatabase(Db.get());
        // The product of the last test: its $KPROD$ comes out as K-5.
        Ctx.AddProd(-5);
    }
    void TearDown() override
    {
        // A test may end with the transaction open, as the uniqueness test does; it is closed here
        // while the connection still exists.
        if (Ctx.Tran.Active())
            Ctx.Tran.Rollback();
        Ctx.Raw.Db = nullptr;
    }
    // A stored recipe of a type with a number and a date.
    void Store(int docType, int docNum, const QDateTime& date, int month = 0)
    {
        // Raises LastID and uses it for both rows, so the first document gets id 101. Both inserts
        // run in Ctx.Tran, which the caller starts beforehand.
        ExecFIBSQL(Db.get(), QStringLiteral("insert into doc_dct (doc_id, doc_type_id, doc_num, cdate) values (?, ?, ?, ?)"),
                   {++LastID, docType, docNum, date}, &Ctx.Tran);
        ExecFIBSQL(Db.get(), QStringLiteral("insert into rcplist (rcp_id, month_number) values (?, ?)"), {LastID, month}, &Ctx.Tran);
    }

    QTemporaryDir Dir;
    std::unique_ptr<TFbDatabase> Db;
    TMemoryRcpContext Ctx;
    int LastID = 100;
};

TEST_F(RcpNumberingDb, EachDocumentTypeCountsOnItsOwnGenerator)
{
    // Two calls for type 21 move its counter to 2, yet 22, 23 and 24 still begin at 1. A type
    // without a generator, 25, is refused with an exception instead of sharing a counter.
    EXPECT_EQ(TRcpNumbering::GetNextRcpNumber(Db.get(), 21), 1);
    EXPECT_EQ(TRcpNumbering::GetNextRcpNumber(Db.get(), 21), 2);
    EXPECT_EQ(TRcpNumbering::GetNextRcpNumber(Db.get(), 22), 1);
    EXPECT_EQ(TRcpNumbering::GetNextRcpNumber(Db.get(), 23), 1);
    EXPECT_EQ(TRcpNumbering::GetNextRcpNumber(Db.get(), 24), 1);
    EXPECT_THROW(TRcpNumbering::GetNextRcpNumber(Db.get(), 25), ERcpStorageError);
}

TEST_F(RcpNumberingDb, ANumberIsUniqueWithinItsPeriod)
{
    Ctx.Tran.StartTransaction();
    // The number under test, 7, is taken by a recipe of 10 March 2025 with month number 3. Number
    // 8 belongs to another document type and is used at the end.
    Store(21, 7, QDateTime(QDate(2025, 3, 10), QTime(12, 0)), 3);
    Store(22, 8, QDateTime(QDate(2026, 3, 10), QTime(12, 0)));
    auto rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21);
    rcp->Header().SetDOC_NUM(7);
    struct C {
        int Period, Mode;
        QDate Date;
        int Month;
        bool Free;
    };
    // In the last two cases the month number decides against the date. In mode 4, May 2025 would
    // be free by date, but month number 3 equals the stored one, so the number is taken. In mode
    // 10, 1 March 2025 lies in the stored month, but month number 4 differs from 3, so the number
    // is free.
    for (const C& c : {C{2, 0, QDate(2026, 1, 1), 0, false},  // the whole archive
                       C{0, 0, QDate(2026, 3, 10), 0, true},   // another year
                       C{0, 0, QDate(2025, 12, 31), 0, false}, // the same year
                       C{1, 0, QDate(2025, 4, 1), 0, true},    // another month
                       C{1, 0, QDate(2025, 3, 31), 0, false},  // the same month
                       C{1, 4, QDate(2025, 5, 1), 3, false},   // mode 4: the stored month number
                       C{1, 10, QDate(2025, 3, 1), 4, true}}) {
        TRcpNumberingSettings settings;
        settings.AutoNumberingPeriod = c.Period;
        settings.RcpCodeFormat = c.Mode;
        // The time differs from the stored noon on purpose: the period is a matter of the date.
        rcp->Doc().RcpDate = QDateTime(c.Date, QTime(8, 0));
        rcp->Doc().UlvikMonthNumber = c.Month;
        EXPECT_EQ(TRcpNumbering(settings).CheckRcpNum(Db.get(), *rcp), c.Free) << c.Period << " " << c.Mode << " "
                                                                               << c.Date.toString().toStdString();
    }
    rcp->Header().SetDOC_NUM(8);
    EXPECT_TRUE(TRcpNumbering({}).CheckRcpNum(Db.get(), *rcp)) << "another document type";
}

TEST_F(RcpNumberingDb, ThePrintableNumberIsStoredOrComputed)
{
    auto rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21, -5);
    rcp->Header().SetDOC_NUM(17);
    TRcpNumberingSettings settings;
    settings.RcpCodeFormat = 3;
    // Mode 3 and the other modes give visibly different patterns, so the results below tell which
    // mode was asked for.
    settings.FormatOfMode = [](int mode) { return mode == 3 ? QStringLiteral("$KPROD$-$DOC_NUM$") : QStringLiteral("M$DOC_NUM$"); };
    TRcpNumbering numbering(settings);
    EXPECT_EQ(numbering.GetSTRNUM(*rcp), QStringLiteral("K-5-17")) << "none stored: the mode's pattern";
    // A mode passed in explicitly wins over the 3 in the settings.
    EXPECT_EQ(numbering.GetRcpNum(*rcp, 1, false), QStringLiteral("M17"));
    rcp->Doc().STRNUM = QStringLiteral("HAND-1");
    EXPECT_EQ(numbering.GetSTRNUM(*rcp), QStringLiteral("HAND-1"));
    // With this flag the pattern beats the stored HAND-1. The pattern is now the string in the
    // settings, and the price comes from the callback: 99.5 is printed as 100.
    settings.AlwaysCalculateRcpNum = true;
    settings.RcpCodeFormatStr = QStringLiteral("$DOC_NUM$/$PRICE$");
    TRcpNumbering always(settings, [](const TAbstRcpData&, bool isConc) { return isConc ? 0.0 : 99.5; });
    EXPECT_EQ(always.GetSTRNUM(*rcp), QStringLiteral("17/100"));
    // The last argument reaches the price callback as isConc, so this number ends in 0 where the
    // recipe's own ends in 100.
    EXPECT_EQ(always.GetRcpNum(*rcp, -1, true), QStringLiteral("17/0"));
    auto ration = Ctx.NewRecipe<TRacionRcpData>(24);
    ration->Doc().STRNUM = QStringLiteral("R-1");
    EXPECT_EQ(always.GetSTRNUM(*ration), QStringLiteral("R-1")) << "a ration keeps its stored number";
}

} // namespace
