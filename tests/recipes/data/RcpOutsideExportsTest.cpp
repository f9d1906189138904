// The recipe archive's exports to outside systems on a copy of the
// distribution database: the grain-plant text line by line and byte for
// byte (the worked values: kilograms rounded half away from zero, shares
// with seven decimals in the format settings, 0 for a missing nutrient 7 or
// price), and the production-line tables that a second export replaces.
#include "recipes/data/RcpOutsideExports.h"

#include "core/database/DataSetHelpers.h"
#include "core/database/QueryHelpers.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "tests/support/TestDb.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::ExecSql;
using testing_support::ScalarSql;

namespace {

// The one recipe of these tests; its id is bound into the inserts, the exports and the queries.
constexpr int kRcp = -700;

class RcpOutsideExports : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        ASSERT_TRUE(testing_support::LoadFbClient());
        ASSERT_TRUE(testing_support::CopyDistributionDb(Dir.filePath(QStringLiteral("rcp.fdb")), false));
        Db = testing_support::OpenDb(Dir.filePath(QStringLiteral("rcp.fdb")));
        Product = ScalarSql(Db.get(), QStringLiteral("select min(RAW_ID) from PROD_DICT")).toInt();
        // Two raws that are not products, taken in id order so that RawA is the smaller one and
        // the choice repeats from run to run. The lambda ends its read transaction before the
        // updates below begin.
        const QStringList raws = [&] {
            QStringList ids;
            auto tr = CreateReadCommittedTransaction(Db.get());
            for (IGCFIBQuery q = ExecFIBSQL(Db.get(), QStringLiteral("select first 2 r.RAW_ID from RAW_DICT r where not exists "
                                                                     "(select 1 from PROD_DICT p where p.RAW_ID = r.RAW_ID) order by r.RAW_ID"),
                                            {}, tr.get());
                 !q->Eof(); q->Next())
                ids << q->Fields(0).AsString();
            tr->Commit();
            return ids;
        }();
        // Guards the two index accesses that follow.
        ASSERT_EQ(raws.size(), 2);
        RawA = raws[0].toInt();
        RawB = raws[1].toInt();
        ExecSql(Db.get(), QStringLiteral("update RAW_DICT set EXTERNAL_ID = 'ПР-1' where RAW_ID = ?"), {Product});
        // The code is built from the row's own id, so the two raws get different codes and a
        // mix-up of the lines would be seen.
        ExecSql(Db.get(), QStringLiteral("update RAW_DICT set EXTERNAL_ID = 'К-' || RAW_ID where RAW_ID in (?, ?)"), {RawA, RawB});
        ExecSql(Db.get(), QStringLiteral("insert into CLIENTS_DICT (CLIENT_ID, CLIENT_NAME, EXTERNAL_ID) values (-70, 'Агрофирма', 'CL-7')"));
        // The comment holds a CR LF, which would break the line-based export if it went out
        // unchanged. STRNUM and DOC_NUM differ, so it can be seen which of them an export uses.
        ExecSql(Db.get(), QStringLiteral("insert into DOC_DCT (DOC_ID, DOC_TYPE_ID, DOC_NUM, CDATE, CLIENT_ID, COMMENT, STRNUM) "
                                         "values (?, 21, 123, '2026-03-01 10:00:00', -70, ?, 'ПК-123')"),
                {kRcp, QStringLiteral("для несушек\r\nпартия 2")});
        // A planned quantity of 1.2345 t is 1234.5 kg, right at a rounding half.
        ExecSql(Db.get(), QStringLiteral("insert into RCPLIST (RCP_ID, PROD_ID, QNT) values (?, ?, 1.2345)"), {kRcp, Product});
        ExecSql(Db.get(), QStringLiteral("insert into RCPREP (RCPREP_ID, RCP_ID, RAW_ID, RAW_PERCENT, RAW_PRICE, IS_OUTER_DOZE) values (71, ?, ?, 12.5, 1234.567, 0)"),
                {kRcp, RawA});
        // The null price and the missing nutrient row must become zeros in the text file; the
        // outer-dose flag must arrive in the production-line table as 1.
        ExecSql(Db.get(), QStringLiteral("insert into RCPREP (RCPREP_ID, RCP_ID, RAW_ID, RAW_PERCENT, RAW_PRICE, IS_OUTER_DOZE) values (72, ?, ?, 87.5, null, 1)"),
                {kRcp, RawB});
        ExecSql(Db.get(), QStringLiteral("insert into RCP_RAW_QLT (RCPREP_ID, QLT_ID, QLT_VAL) values (71, 7, 11.25)"));
    }
    QString Text(const QString& sql, const QVariantList& params = {}) const { return ScalarSql(Db.get(), sql, params).toString(); }
    QString RawName(int id) const { return Text(QStringLiteral("select RAW_NAME from V_RAW_DICT where RAW_ID = ?"), {id}); }
    // The short name is read from a different view than the full name.
    QString ShortName(int id) const { return Text(QStringLiteral("select RAW_SHORT_NAME from V_RAW_DICT_RAW where RAW_ID = ?"), {id}); }
    // Uses a new transaction for each call, so that a test can change rows between two calls and
    // see the change in the second.
    QStringList Lines()
    {
        auto tr = CreateReadCommittedTransaction(Db.get());
        const QStringList lines = GrainPlantLines(Db.get(), tr.get(), kRcp);
        tr->Commit();
        return lines;
    }

    QTemporaryDir Dir;
    std::unique_ptr<TFbDatabase> Db;
    int Product = 0, RawA = 0, RawB = 0;
};

} // namespace

TEST_F(RcpOutsideExports, TheGrainPlantFileHasALineOfTwelveFieldsPerRecipeLineInWindows1251)
{
    // The format settings are shared by the process and edited in place through this reference.
    // The saved copy is put back when the scope ends, also if an assertion leaves the test early.
    TFormatSettings& fs = EditFormatSettings();
    const TFormatSettings saved = fs;
    const auto restore = ScopeExit([&] { EditFormatSettings() = saved; });
    fs.DecimalSeparator = QLatin1Char('.');
    fs.ThousandSeparator = QLatin1Char(',');
    const QString comment = QStringLiteral("для несушек партия 2"); // the line break as a space
    // The price 1234.567 is rounded to two decimals with a thousands separator, 1,234.57, while
    // the 1235 kilograms carry none. The nutrient value is printed without padding. The second
    // line shows the defaults: 0 for the nutrient and 0.00 for the price.
    const QStringList expected = {
        QStringLiteral("ПР-1;ПК-123;К-%1;12.5000000;CL-7;1235;11.25;1,234.57;Агрофирма;%2;%3;%4")
            .arg(RawA).arg(comment, RawName(RawA), ShortName(RawA)),
        QStringLiteral("ПР-1;ПК-123;К-%1;87.5000000;CL-7;1235;0;0.00;Агрофирма;%2;%3;%4").arg(RawB).arg(comment, RawName(RawB), ShortName(RawB)),
    };
    const QStringList lines = Lines();
    EXPECT_EQ(lines, expected);
    // Eleven separators make twelve fields, so neither the comment nor a name has added one.
    for (const QString& line : lines)
        EXPECT_EQ(line.count(QLatin1Char(';')), 11);
    // The bytes: Windows-1251, CR LF after each line, nothing else.
    const QByteArray bytes = GrainPlantBytes(lines);
    EXPECT_TRUE(bytes.startsWith("\xcf\xd0-1;\xcf\xca-123;")) << bytes.left(16).toHex().toStdString();
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), 2);
    // The whole content is compared as well, with one line break between the lines and one after
    // the last.
    EXPECT_EQ(bytes, EncodeWin1251(expected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));

    // A comma as the decimal separator, a space between thousands.
    fs.DecimalSeparator = QLatin1Char(',');
    // Changing the settings between two exports shows that they are read at export time.
    fs.ThousandSeparator = QLatin1Char(' ');
    ExecSql(Db.get(), QStringLiteral("update RCP_RAW_QLT set QLT_VAL = 0.125 where RCPREP_ID = 71"));
    // The first line is that of RawA, the one with a price. Index 3 is its share, 6 the value of
    // nutrient 7, and 7 the price.
    const QStringList comma = Lines().front().split(QLatin1Char(';'));
    EXPECT_EQ(comma[3], QStringLiteral("12,5000000"));
    EXPECT_EQ(comma[6], QStringLiteral("0,125"));
    EXPECT_EQ(comma[7], QStringLiteral("1 234,57"));
}

TEST_F(RcpOutsideExports, PlannedKilogramsRoundHalfAwayFromZeroAndTheFileIsNamedByTheSystem)
{
    // The halves matter: 0.0005 t is 0.5 kg and gives 1, where rounding halves to even would give
    // 0; 1.2345 t gives 1235, not 1234. The 0.4 kg of 0.0004 t still falls to 0.
    const std::pair<double, qint64> cases[] = {{1.2345, 1235}, {0.0005, 1}, {0.0004, 0}, {2.0, 2000}, {0.0015, 2}, {0, 0}};
    for (const auto& [tonnes, kg] : cases)
        EXPECT_EQ(PlannedKilograms(tonnes), kg) << tonnes;
    EXPECT_EQ(GrainPlantSystem(2).FileName, QStringLiteral("pk-zerno.txt"));
    EXPECT_EQ(GrainPlantSystem(2).ProgramName, QStringLiteral("ПК \"Зерно\""));
    EXPECT_EQ(GrainPlantSystem(1).FileName, QStringLiteral("ais-khp.txt"));
    EXPECT_EQ(GrainPlantSystem(1).ProgramName, QStringLiteral("АИС КХП"));
    // A nested recipe whose raw has no short name is named by its number text.
    ExecSql(Db.get(), QStringLiteral("update RAW_DICT_RAW_LNG set RAW_SHORT_NAME = null where RAW_ID = ?"), {RawB});
    // The line is made to refer to the recipe itself, which spares a second document: the number
    // expected at the end of the line is this recipe's STRNUM.
    ExecSql(Db.get(), QStringLiteral("update RCPREP set DOC_ID = ? where RCPREP_ID = 72"), {kRcp});
    // Makes sure that the update took effect in the view; otherwise the check below would test the
    // ordinary short name.
    ASSERT_TRUE(ShortName(RawB).isEmpty());
    EXPECT_TRUE(Lines()[1].endsWith(QStringLiteral(";ПК-123")));
}

TEST_F(RcpOutsideExports, AnExportToTheProductionLineTablesReplacesTheRecipesEarlierRows)
{
    // The first export is committed before the second starts, so the second meets finished rows
    // and has to replace them. Rows merely added would show in the counts as 2 recipes and 4
    // lines.
    for (int run = 0; run < 2; ++run) {
        auto tr = CreateReadCommittedTransaction(Db.get());
        ExportRcpToOutbound(Db.get(), tr.get(), kRcp);
        tr->Commit();
    }
    EXPECT_EQ(ScalarSql(Db.get(), QStringLiteral("select count(*) from OUTBOUND_RCP")).toInt(), 1);
    // This table gets DOC_NUM (123) and not the printable number, the product's external code, and
    // the quantity in tonnes. The cast fixes the number of decimals in the text.
    EXPECT_EQ(Text(QStringLiteral("select RCP_NUM || '|' || PROD_ID || '|' || cast(TOTAL_WEIGHT as numeric(18, 4)) from OUTBOUND_RCP where RCP_ID = ?"), {kRcp}),
              QStringLiteral("123|ПР-1|1.2345"));
    EXPECT_EQ(ScalarSql(Db.get(), QStringLiteral("select count(*) from OUTBOUND_RCP_RAW where RCP_ID = ?"), {kRcp}).toInt(), 2);
    // The raws go out under their own ids here, not under the external codes of the text file. The
    // last figure repeats the outer-dose flag: 0 for the line of 12.5 and 1 for the line of 87.5.
    EXPECT_EQ(Text(QStringLiteral("select list(RAW_ID || ':' || cast(RAW_PCT as numeric(9, 1)) || ':' || OVER100, ',') from "
                                  "(select RAW_ID, RAW_PCT, OVER100 from OUTBOUND_RCP_RAW where RCP_ID = ? order by RAW_PCT)"),
                   {kRcp}),
              QStringLiteral("%1:12.5:0,%2:87.5:1").arg(RawA).arg(RawB));
    // Both sides are put in upper case, so the letter case of the stored GUID does not matter.
    EXPECT_EQ(Text(QStringLiteral("select upper(RAW_GUID) from OUTBOUND_RCP_RAW where RCP_ID = ? and RAW_ID = ?"), {kRcp, RawA}),
              Text(QStringLiteral("select upper(GUID) from RAW_DICT where RAW_ID = ?"), {RawA}));
}
