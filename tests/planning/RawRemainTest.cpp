// The remainder file: written and read back, refused whole when it is
// damaged or foreign, moved from one database into another, and a damaged
// file leaves the stock as it was.
#include "planning/RawRemainStock.h"
#include "planning/storage/ProductionPlanStore.h"
#include "tests/planning/PlanDbFixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QTimeZone>

#include <functional>
#include <limits>

namespace {

// Builds one item on a single line, with its values put in as they are, so a test can pass a
// broken number or id and still know which line it lands on.
QByteArray Item(const char* rawID, const char* id, const char* qnt)
{
    return QByteArray("<RawRem><RawID>") + rawID + "</RawID><PabulonRawID>" + id + "</PabulonRawID><RawName>x</RawName><Qnt>" +
           qnt + "</Qnt></RawRem>";
}

QByteArray File(const QByteArray& items, const char* root = "RawRemainExportData", const char* ns = "Pabulon")
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<") + root + " xmlns=\"" + ns +
           "\">\n<ExportDateTime>2026-12-19T14:05:01.250+03:00</ExportDateTime>\n<Comment>c</Comment>\n"
           "<RawRemainList>\n" + items + "\n</RawRemainList>\n</" + root + ">\n";
}

TEST(RawRemainFile, AWrittenFileReadsBackWithItsMomentAndQuantities)
{
    TXMLRawRemainExportDataType data;
    // A fixed offset of three hours and a part of a second of 250 ms, so that losing either one in
    // the text shows up when the moment is compared.
    data.ExportDateTime = QDateTime(QDate(2026, 12, 19), QTime(14, 5, 1, 250), QTimeZone(3 * 3600));
    data.Comment = QStringLiteral("Экспорт из данных предприятия ООО «Ферма»");
    // One item is known by an external key and the other has its own negative id as the key, the
    // two forms a file may hold.
    data.RawRemainList = {{QStringLiteral("EXT-1"), 5, QStringLiteral("Пшеница"), 12.5},
                          {QStringLiteral("-7"), -7, QStringLiteral("Соя"), 0.001}};
    const QByteArray text = RawRemainExportDataText(data);
    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << text.constData();
    EXPECT_TRUE(text.contains("<RawRemainExportData xmlns=\"Pabulon\">"));
    EXPECT_TRUE(text.contains("<Qnt>12.5</Qnt>"));
    EXPECT_TRUE(text.contains("\n  <Comment>")); // indented
    const TXMLRawRemainExportDataType back = ParseRawRemainExportData(text);
    EXPECT_EQ(back.ExportDateTime, data.ExportDateTime);
    EXPECT_EQ(back.Comment, data.Comment);
    ASSERT_EQ(back.RawRemainList.size(), 2u);
    EXPECT_EQ(back.RawRemainList[0].RawID, QStringLiteral("EXT-1"));
    EXPECT_EQ(back.RawRemainList[1].PabulonRawID, -7);
    // Compared exactly: the text written for 0.001 has to read back as the same double, with no
    // rounding on the way.
    EXPECT_EQ(back.RawRemainList[1].Qnt, 0.001);
    // Equality of two QDateTime values compares the moment and not how it was written, so the
    // written form, with three digits of milliseconds and a numeric offset, needs this check of
    // its own.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}[+-]\\d\\d:\\d\\d$"))
                    .match(XmlSchemaDateTime(data.ExportDateTime))
                    .hasMatch());
}

TEST(RawRemainFile, AnEmptyQuantityIsZeroAndAPlanWithoutRowsHasNoList)
{
    // A quantity made of blanks counts as zero, unlike text such as abc, which is refused.
    const auto data = ParseRawRemainExportData(File(Item("A", "0", "  ")));
    ASSERT_EQ(data.RawRemainList.size(), 1u);
    EXPECT_EQ(data.RawRemainList[0].Qnt, 0);
    TXMLRawRemainExportDataType empty;
    empty.ExportDateTime = QDateTime::currentDateTime();
    // With no rows the list element is left out altogether, and after reading, HasRawRemainList
    // tells this apart from a file that has a list.
    EXPECT_FALSE(RawRemainExportDataText(empty).contains("RawRemainList"));
    EXPECT_FALSE(ParseRawRemainExportData(RawRemainExportDataText(empty)).HasRawRemainList);
}

TEST(RawRemainFile, ADamagedOrForeignFileIsRefusedNamingItsLine)
{
    struct TCase {
        QByteArray text;
        const char* expected;
    } cases[] = {
        {"this is not xml", "строка 1: файл не является документом XML"},
        {File(Item("A", "1", "1")).left(120), "файл не является документом XML"},
        {File(Item("A", "1", "1"), "Other"), "строка 2: это не файл остатков сырья"},
        {File(Item("A", "1", "1"), "RawRemainExportData", "urn:other"), "это не файл остатков сырья"},
        {File(Item("A", "1", "1") + "\n" + Item("B", "2", "-3")), "строка 7: количество -3 отрицательно"},
        {File(Item("A", "1", "1,5")), "строка 6: количество \"1,5\" не является числом с десятичной точкой"},
        {File(Item("A", "1", "abc")), "количество \"abc\" не является числом с десятичной точкой"},
        {File(Item("A", "x1", "1")), "строка 6: \"x1\" не является целым числом"},
        {File("<RawRem><RawID>A</RawID><Qnt>1</Qnt></RawRem>"), "строка 6: нет элемента PabulonRawID"},
        {File("<Other/>"), "строка 6: неизвестный элемент Other"},
        {QByteArray(kRawRemainMaxFileSize + 1, ' '), "файл слишком велик"},
    };
    for (const TCase& c : cases) {
        try {
            ParseRawRemainExportData(c.text);
            // Reaching this line means that a bad text was accepted. ADD_FAILURE does not stop the
            // test, so the remaining cases still run, and the expected message tells which one
            // failed.
            ADD_FAILURE() << "accepted: " << c.expected;
        } catch (const ERawRemainFile& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.expected))) << e.Message().toStdString();
        }
    }
}

class RawRemainDbTest : public TPlanDbFixture {
protected:
    const QDate Start{2026, 12, 1}, End{2026, 12, 31};
    // Gives -1 for a raw that has no row in the plan. A stock cannot be negative, so this is not
    // mistaken for a row whose stock is 0.
    static double Stock(const TProductionPlanModel& plan, int raw)
    {
        const int row = plan.FindRaw(raw);
        return row < 0 ? -1 : plan.Raws()[static_cast<size_t>(row)].InitQnt;
    }
};

TEST_F(RawRemainDbTest, AFileWrittenByOneDatabaseIsReadIntoAnother)
{
    TProductionPlanModel plan(ProductionPlanStoreOf(Db.get()), {kCompoundFeed, kUser});
    plan.Open(Start, End, false);
    ASSERT_GE(plan.Raws().size(), 2u);
    // The ids are copied out because the plan's rows are loaded again below, after the keys have
    // changed in the database.
    const int a = plan.Raws()[0].RawID, b = plan.Raws()[1].RawID;
    // One raw material with an external key, one without.
    Exec(QStringLiteral("update RAW_DICT set EXTERNAL_ID = 'ERP-A' where RAW_ID = ?"), {a});
    Exec(QStringLiteral("update RAW_DICT set EXTERNAL_ID = null where RAW_ID = ?"), {b});
    // The plan read its external keys when it was opened, so it has to load them again before the
    // export. The quantities are typed after this, on the reloaded rows.
    plan.LoadPlanData();
    plan.SetInitQnt(0, 11.25);
    plan.SetInitQnt(1, 3);
    const QString file = Dir.filePath(QStringLiteral("RawRemain.pbr"));
    SaveRawRemainExportData(RawRemainFromPlan(plan, QDateTime::currentDateTime(), QStringLiteral("Ферма")), file);
    const auto written = LoadRawRemainExportData(file);
    EXPECT_EQ(written.RawRemainList[0].RawID, QStringLiteral("ERP-A"));
    // A raw without an external key is written with its id as the key, which is what allows it to
    // be matched by id later.
    EXPECT_EQ(written.RawRemainList[1].RawID, QString::number(b));
    EXPECT_EQ(written.Comment, QStringLiteral("Экспорт из данных предприятия Ферма"));

    // The other installation knows raw a under another id, by its key only.
    auto other = OpenCopy(QStringLiteral("other.fdb"));
    ASSERT_TRUE(other);
    testing_support::ExecSql(other.get(), QStringLiteral("update RAW_DICT set EXTERNAL_ID = null where RAW_ID = ?"), {b});
    // Raw a keeps its id in the other database but gets a different key. A match that trusted the
    // id from the file would now pick the wrong raw.
    testing_support::ExecSql(other.get(), QStringLiteral("update RAW_DICT set EXTERNAL_ID = 'OLD' where RAW_ID = ?"), {a});
    // The twin is looked up in the first database, which works because both are copies of the same
    // one and share their raw ids.
    const int twin = Scalar(QStringLiteral("select max(RAW_ID) from RAW_DICT where RAW_ID > 0 and RAW_ID <> ?"), {a}).toInt();
    testing_support::ExecSql(other.get(), QStringLiteral("update RAW_DICT set EXTERNAL_ID = 'ERP-A' where RAW_ID = ?"), {twin});
    const auto stock = MatchRawRemains(other.get(), LoadRawRemainExportData(file));
    // The sizes agree because each raw of the plan was exported, those with no stock as well, and
    // each item found its raw in the other database.
    ASSERT_EQ(stock.size(), plan.Raws().size());
    EXPECT_EQ(stock[0], std::make_pair(twin, 11.25)); // by the key: the id names another raw there
    EXPECT_EQ(stock[1], std::make_pair(b, 3.0));      // by the id, which the file writes as its key
    // The second copy has no marks of its own, since the fixture marks only Db. Without these the
    // plan there would open with no recipes.
    testing_support::ExecSql(other.get(), QStringLiteral("insert into SEL_RCPLIST (RCP_ID, DOC_TYPE_ID, USER_ID) "
                                                         "select RCP_ID, 21, -1 from FEED_PRG_RCP"));
    TProductionPlanModel there(ProductionPlanStoreOf(other.get()), {kCompoundFeed, kUser});
    there.Open(Start, End, false);
    there.ReplaceStock(stock);
    EXPECT_EQ(Stock(there, b), 3);
    // 11.25 + 3 = 14.25 is found in the table although SavePlan was not called: ReplaceStock
    // writes to the database itself. The sum also covers the twin, whether or not the plan there
    // has a row for it.
    EXPECT_EQ(testing_support::ScalarSql(other.get(), QStringLiteral("select sum(INIT_QNT) from PRODUCTION_PLAN_REM_RAW"))
                  .toDouble(),
              14.25);
}

TEST_F(RawRemainDbTest, ADamagedFileOrAnUnknownRawLeavesTheStockUnchanged)
{
    TProductionPlanModel plan(ProductionPlanStoreOf(Db.get()), {kCompoundFeed, kUser});
    plan.Open(Start, End, false);
    plan.SetInitQnt(0, 5);
    // Puts the 5 into the table, which gives the loop below a stored value to compare with after
    // each refusal.
    plan.SavePlan();
    const QString raw0 = QString::number(plan.Raws()[0].RawID);
    // The key is formed the way an export forms it: the external key if there is one, otherwise
    // the id. The first item of both files is therefore a valid one.
    const QString key0 = plan.Raws()[0].ExternalID.isEmpty() ? raw0 : plan.Raws()[0].ExternalID;
    // Both files start with a good item of quantity 1 and end with a bad one. If the good item
    // were applied before the bad one was found, the stored sum would be 1 and not 5.
    struct TCase {
        QByteArray text;
        const char* expected;
    } cases[] = {
        {File(Item(key0.toUtf8(), raw0.toUtf8(), "1") + Item("A", "1", "-1")), "отрицательно"},
        {File(Item(key0.toUtf8(), raw0.toUtf8(), "1") + "\n" + Item("NOPE", "0", "2")),
         "Для данного сырья нет соответствия в базе данных: \nстрока 7: x ID=NOPE"},
    };
    for (const TCase& c : cases) {
        try {
            // The negative quantity is caught while parsing and the unknown key while matching
            // against the database. Arguments are evaluated before the call, so ReplaceStock is
            // not reached in either case.
            plan.ReplaceStock(MatchRawRemains(Db.get(), ParseRawRemainExportData(c.text)));
            ADD_FAILURE() << "accepted: " << c.expected;
        } catch (const ERawRemainFile& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.expected))) << e.Message().toStdString();
        }
        EXPECT_EQ(Scalar(QStringLiteral("select sum(INIT_QNT) from PRODUCTION_PLAN_REM_RAW")).toDouble(), 5);
    }
}

TEST_F(RawRemainDbTest, KeptElsewhereTheStockIsSummedByKeyInMemoryOnly)
{
    TProductionPlanModel plan(ProductionPlanStoreOf(Db.get()), {kCompoundFeed, kUser});
    plan.Open(Start, End, false);
    Exec(QStringLiteral("update RAW_DICT set EXTERNAL_ID = 'K' where RAW_ID = ?"), {plan.Raws()[0].RawID});
    // Loads the key K, set just above, into the plan, because the matching by external key works
    // on the plan's rows.
    plan.LoadPlanData();
    // Both items name K, so they add up: 1.5 + 2 = 3.5. The table stays empty because this path
    // changes the plan only and nothing saves it here.
    ApplyRawRemainsByExternalKey(plan, ParseRawRemainExportData(File(Item("K", "0", "1.5") + Item("K", "0", "2"))));
    EXPECT_EQ(plan.Raws()[0].InitQnt, 3.5);
    EXPECT_EQ(plan.Raws()[1].InitQnt, 0);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from PRODUCTION_PLAN_REM_RAW")).toInt(), 0);
}

// Two items of one raw material of 1e308 each: each is a number, their sum
// is not. The file is refused naming the item's line and the raw material,
// and neither the database nor the plan in memory changes.
TEST_F(RawRemainDbTest, ItemsWhoseSumIsNotFiniteRefuseTheFileAndWriteNothing)
{
    TProductionPlanModel plan(ProductionPlanStoreOf(Db.get()), {kCompoundFeed, kUser});
    plan.Open(Start, End, false);
    // The first file refers to raw 100 by its key. An update that matches no row raises no error,
    // so without this check a missing raw would surface later as a misleading message.
    ASSERT_EQ(Scalar(QStringLiteral("select count(*) from RAW_DICT where RAW_ID = 100")).toInt(), 1);
    Exec(QStringLiteral("update RAW_DICT set EXTERNAL_ID = 'EXT-100' where RAW_ID = 100"));
    // The key used by the second file goes to the plan's first row, the one whose stock of 5 must
    // survive.
    Exec(QStringLiteral("update RAW_DICT set EXTERNAL_ID = 'K-2001' where RAW_ID = ?"), {plan.Raws()[0].RawID});
    plan.LoadPlanData();
    plan.SetInitQnt(0, 5);
    plan.SavePlan();
    // Returns the refusal message, or an empty string if the file was accepted, so an accepted
    // file fails the text comparison that follows. Other exceptions are not caught and fail the
    // test.
    const auto refused = [](const std::function<void()>& read) {
        try {
            read();
        } catch (const ERawRemainFile& e) {
            return e.Message();
        }
        return QString();
    };
    // The macro has to be a string literal, because it is joined with the slash at compile time.
    const QString dir = QStringLiteral(PABULON_PLANNING_FIXTURES "/");

    const QString text = refused([&] {
        plan.ReplaceStock(MatchRawRemains(Db.get(), LoadRawRemainExportData(dir + QStringLiteral("rawremain-sum-inf.pbr"))));
    });
    // 1e308 + 1e308 is beyond the largest double, about 1.8e308, so the sum becomes infinity
    // although each item parsed well. The line named is that of an item, not of the list.
    EXPECT_EQ(text, QStringLiteral("Файл остатков сырья не может быть загружен: строка 5: сумма количеств сырья \"a\" "
                                   "ID=EXT-100 не является конечным числом"));
    EXPECT_EQ(Scalar(QStringLiteral("select sum(INIT_QNT) from PRODUCTION_PLAN_REM_RAW")).toDouble(), 5);

    // Kept elsewhere: summed in memory, and no row takes a part of the file.
    const QString elsewhere = refused([&] {
        ApplyRawRemainsByExternalKey(plan, LoadRawRemainExportData(dir + QStringLiteral("rawremain-sum-inf-elsewhere.pbr")));
    });
    EXPECT_TRUE(elsewhere.contains(QStringLiteral("строка 5: сумма количеств сырья \"a\" ID=K-2001 не является конечным числом")))
        << elsewhere.toStdString();
    // The row still has 5 and not 1e308, so the first item was not applied before the second made
    // the sum overflow.
    EXPECT_EQ(Stock(plan, plan.Raws()[0].RawID), 5);
    EXPECT_EQ(Scalar(QStringLiteral("select sum(INIT_QNT) from PRODUCTION_PLAN_REM_RAW")).toDouble(), 5);
}

TEST_F(RawRemainDbTest, AStockThatIsNotAFiniteNonNegativeNumberIsRefused)
{
    TProductionPlanModel plan(ProductionPlanStoreOf(Db.get()), {kCompoundFeed, kUser});
    plan.Open(Start, End, false);
    plan.SetInitQnt(0, 5);
    const int raw = plan.Raws()[0].RawID;
    // Each of these needs its own case. NaN compares false with any number, so a plain check for
    // less than zero would let it through, and positive infinity would pass it too.
    for (const double bad : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN(), -1.0}) {
        EXPECT_THROW(plan.SetInitQnt(0, bad), EProductionPlan) << bad;
        // The refused value must not replace the earlier one, and this is checked after each
        // attempt, so the value that slipped through is named.
        EXPECT_EQ(Stock(plan, raw), 5) << bad;
        EXPECT_THROW(plan.ReplaceStock({{raw, bad}}), EProductionPlan) << bad;
    }
    // Saving after all the refusals shows that neither SetInitQnt nor ReplaceStock left anything
    // behind that would now be written: the table holds just the 5.
    plan.SavePlan();
    EXPECT_EQ(Scalar(QStringLiteral("select sum(INIT_QNT) from PRODUCTION_PLAN_REM_RAW")).toDouble(), 5);
}

} // namespace
