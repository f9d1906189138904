// The customer export of recipe compositions, read back from the workbook:
// the header, one row per line with a positive share, a blank row between
// recipes, the dry-matter contribution rounded to the line's digits and
// taken from the programme's raw list where the line has none.
#include "planning/Export4Brevanta.h"
#include "platform/xlsx/XlsxReader.h"
#include "tests/planning/PlanDbFixture.h"

namespace {

class Export4BrevantaTest : public TPlanDbFixture {};

TEST_F(Export4BrevantaTest, TheSheetHoldsEachRecipesLinesWithABlankRowBetweenRecipes)
{
    std::vector<int> lines;
    for (int id : Broilers)
        lines.push_back(Scalar(QStringLiteral("select count(*) from RCPREP where RCP_ID = ? and RAW_PERCENT > 0"), {id}).toInt());
    const QString file = Dir.filePath(QStringLiteral("export.xlsx"));
    ASSERT_TRUE(TBrevantaExporter::Run(Db.get(), Broilers, false, file));
    TXlsxWorkbook book(file);
    const TXlsxSheet& sheet = book.Sheet(0);
    const auto headers = TBrevantaExporter::Headers();
    for (int c = 0; c < 9; ++c)
        EXPECT_EQ(sheet.Cell(1, c + 1).AsText(), headers[static_cast<size_t>(c)]);
    EXPECT_EQ(headers[0], QStringLiteral("Номер рецептуры"));
    EXPECT_EQ(headers[8], QStringLiteral("Содерж."));
    // Rows 2 .. : the first recipe's lines, a blank row, the second's, ...
    int row = 2;
    for (size_t r = 0; r < Broilers.size(); ++r) {
        const QString strnum = Scalar(QStringLiteral("select STRNUM from DOC_DCT where DOC_ID = ?"), {Broilers[r]}).toString();
        for (int i = 0; i < lines[r]; ++i, ++row) {
            EXPECT_EQ(sheet.Cell(row, 2).AsText(), strnum) << row;
            EXPECT_FALSE(sheet.Cell(row, 6).IsEmpty()) << row;
            EXPECT_TRUE(sheet.Cell(row, 3).IsEmpty());
        }
        if (r + 1 < Broilers.size()) {
            for (int c = 1; c <= 9; ++c)
                EXPECT_TRUE(sheet.Cell(row, c).IsEmpty()) << row;
            ++row;
        }
    }
    EXPECT_EQ(sheet.LastRow(), row - 1);
}

TEST_F(Export4BrevantaTest, TheDryMatterIsRoundedToTheLinesDigitsOrTakenFromTheProgramme)
{
    const int rcp = Broilers[0];
    const int line = Scalar(QStringLiteral("select first 1 RCPREP_ID from RCPREP where RCP_ID = ? and RAW_PERCENT > 0 "
                                           "order by SEQUENCE_ID, RCPREP_ID"),
                            {rcp})
                         .toInt();
    Exec(QStringLiteral("delete from RCPREP where RCP_ID = ? and RCPREP_ID <> ?"), {rcp, line});
    Exec(QStringLiteral("update RCPREP set RAW_PERCENT = 12.5 where RCPREP_ID = ?"), {line});
    Exec(QStringLiteral("update or insert into RCP_RAW_QLT (RCPREP_ID, QLT_ID, QLT_VAL) values (?, 18, 87.3) matching "
                        "(RCPREP_ID, QLT_ID)"),
         {line});
    struct TCase {
        int digits;
        bool lineValue;
        QString expected;
    } cases[] = {{0, true, QStringLiteral("11")}, {1, true, QStringLiteral("10.9")}, {2, true, QStringLiteral("10.91")}};
    for (const TCase& c : cases) {
        Exec(QStringLiteral("update RCPREP set ROUND_DIGITS = ? where RCPREP_ID = ?"), {c.digits, line});
        TBrevantaExporter exporter;
        exporter.Prepare(Db.get(), {rcp}, false);
        ASSERT_EQ(exporter.RowCount(), 1);
        EXPECT_NEAR(exporter.DataBlock()[0][8].toDouble(), c.expected.toDouble(), 1e-9) << c.digits;
    }
    // Without the line's value the programme's own value of the raw material counts.
    Exec(QStringLiteral("delete from RCP_RAW_QLT where RCPREP_ID = ? and QLT_ID = 18"), {line});
    const QVariant programmeValue = Scalar(
        QStringLiteral("select q.QLT_VAL from FEED_PRG_RAW_QLT q join FEED_PRG_RAW_LIST l on l.FEED_PRG_RAW_LIST_ID = "
                       "q.FEED_PRG_RAW_LIST_ID join FEED_PRG_RCP r on r.FEED_PRG_ID = l.FEED_PRG_ID join RCPREP rr on "
                       "rr.RCPREP_ID = ? and rr.RAW_ID = l.RAW_ID where r.RCP_ID = ? and q.QLT_ID = 18"),
        {line, rcp});
    TBrevantaExporter exporter;
    exporter.Prepare(Db.get(), {rcp}, false);
    if (programmeValue.isValid()) {
        EXPECT_NEAR(exporter.DataBlock()[0][8].toDouble(), std::round(12.5 * programmeValue.toDouble()) / 100, 0.01);
    }
    Exec(QStringLiteral("delete from FEED_PRG_RCP where RCP_ID = ?"), {rcp});
    exporter.Prepare(Db.get(), {rcp}, false);
    EXPECT_FALSE(exporter.DataBlock()[0][8].isValid()); // neither value: the cell stays empty
    // Only lines with a positive share: nothing at all, no workbook.
    Exec(QStringLiteral("update RCPREP set RAW_PERCENT = 0 where RCPREP_ID = ?"), {line});
    EXPECT_FALSE(TBrevantaExporter::Run(Db.get(), {rcp}, false, Dir.filePath(QStringLiteral("none.xlsx"))));
    EXPECT_FALSE(QFile::exists(Dir.filePath(QStringLiteral("none.xlsx"))));
}

} // namespace
