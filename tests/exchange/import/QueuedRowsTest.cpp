// Many rows of an import written together: the rows that reach the
// database are those written one at a time (the same ids, the generator's
// values in the same order, the same names), a row the database refuses
// among hundreds is told of its own object and leaves every table as it
// was, and which statements may wait to be written together.
#include "exchange/storage/ImportRowQueue.h"
#include "platform/base/Values.h"
#include "tests/exchange/import/TwoDatabaseExchange.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace exchange_test;
using testing_support::ExecSql;
using testing_support::ScalarSql;

namespace {

constexpr int kUnits = 300;
constexpr int kFirstID = 600000;
const char* const kUnitTables[] = {"MEA_DICT", "MEA_DICT_LNG"};

class QueuedRowsFixture : public TwoDatabaseExchange {
protected:
    void SetUp() override
    {
        TwoDatabaseExchange::SetUp();
        if (HasFatalFailure())
            return;
        std::vector<int> ids;
        for (int i = 0; i < kUnits; ++i) {
            const int id = kFirstID + i;
            ExecSql(Src.get(), QStringLiteral("insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (?, ?, ?, ?)"),
                    {id, 1 + i % 2, i % 4, GUIDToStrNoBraces(NewGUID())});
            ExecSql(Src.get(), QStringLiteral("insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME) values (?, 1, ?)"),
                    {id, QStringLiteral("ед. %1").arg(i)});
            ids.push_back(id);
        }
        // Every seventh id is another unit's in the target: those get the generator's values.
        for (int i = 0; i < kUnits; i += 7) {
            ExecSql(Dst.get(), QStringLiteral("insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (?, 1, 0, ?)"),
                    {kFirstID + i, GUIDToStrNoBraces(NewGUID())});
            ExecSql(Dst.get(), QStringLiteral("insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME) values (?, 1, ?)"),
                    {kFirstID + i, QStringLiteral("своя %1").arg(i)});
        }
        Export(etMeasureUnit, ids);
    }

    // The units written, by GUID: id (a generated one as its distance from
    // the generator's value before), type, digits and the names of
    // languages 1 and 2, in the order of their ids.
    static QStringList Written(TImporter& imp, int generatorBefore)
    {
        QStringList rows;
        IGCFIBQuery q = ExecFIBSQL(imp.Database(),
                                   QStringLiteral("select m.MEASURE_ID, upper(m.GUID), m.MEASURE_TYPE, m.ROUND_DIGITS, a.MEASURE_NAME, b.MEASURE_NAME "
                                                  "from MEA_DICT m left join MEA_DICT_LNG a on a.MEASURE_ID = m.MEASURE_ID and a.LANG_ID = 1 "
                                                  "left join MEA_DICT_LNG b on b.MEASURE_ID = m.MEASURE_ID and b.LANG_ID = 2 "
                                                  "where m.MEASURE_ID > ? and m.MEASURE_ID < ? or m.MEASURE_ID >= ? order by m.MEASURE_ID"),
                                   {generatorBefore, kFirstID, kFirstID}, &imp.Transaction());
        for (; !q->Eof(); q->Next()) {
            const int id = q->Fields(0).AsInteger();
            const QString key = id < kFirstID ? QStringLiteral("gen+%1").arg(id - generatorBefore) : QString::number(id);
            rows << QStringList{key, q->Fields(1).AsString(), q->Fields(2).AsString(), q->Fields(3).AsString(), q->Fields(4).AsString(),
                                q->Fields(5).AsString()}
                        .join(QLatin1Char('|'));
        }
        return rows;
    }

    // Imports every unit as new and reads what was written; rolled back.
    QStringList ImportAndRollBack(bool rowByRow)
    {
        const int before = ScalarSql(Dst.get(), QStringLiteral("select gen_id(MEA_DICT_GEN, 0) from rdb$database")).toInt();
        TImporter imp(ContextOn(Dst.get()), ImporterCatalogue());
        imp.LoadFile(Package, etPktHeader);
        imp.AddUndecidedAsNew();
        if (rowByRow)
            imp.Transaction(); // handed out: every row is written when it is asked
        imp.MakeImport();
        QStringList rows = Written(imp, before);
        imp.Transaction().Rollback();
        return rows;
    }
};

TEST_F(QueuedRowsFixture, ManyUnitsAreWrittenAsOneAtATimeWithTheGeneratorsValuesInTheirOrder)
{
    const QStringList together = ImportAndRollBack(false);
    const QStringList oneByOne = ImportAndRollBack(true);
    // The units whose id the target had: the generator's next values, in the package's order.
    const int generated = (kUnits + 6) / 7;
    ASSERT_EQ(together.size(), kUnits + generated); // with the target's own
    EXPECT_EQ(together, oneByOne);
    for (int k = 0; k < generated; ++k)
        EXPECT_TRUE(together[k].startsWith(QStringLiteral("gen+%1|").arg(k + 1))) << together[k].toStdString();
    EXPECT_GE(together.indexOf(QRegularExpression(QStringLiteral("^%1\\|.*\\|ед\\. 1\\|ед\\. 1$").arg(kFirstID + 1))), 0);
}

TEST_F(QueuedRowsFixture, ARowRefusedAmongHundredsNamesItsOwnObjectAndNothingIsWritten)
{
    // One name in the middle of the package longer than its column.
    const QString longName = QString(80, QChar(0x0436));
    std::vector<TZipEntry> entries = ReadZip(Package);
    for (TZipEntry& e : entries)
        if (e.Name == QLatin1String("MeasureUnits.xml"))
            e.Bytes.replace(QStringLiteral("\"ед. 137\"").toUtf8(), (QLatin1Char('"') + longName + QLatin1Char('"')).toUtf8());
    WriteZip(Package, entries);
    const QString before = Counts(Dst.get(), kUnitTables);
    TImporter imp(ContextOn(Dst.get()), ImporterCatalogue());
    imp.LoadFile(Package, etPktHeader);
    imp.AddUndecidedAsNew();
    try {
        imp.MakeImport();
        FAIL() << "written";
    } catch (const EImportObjectRefused& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Объект \"%1\" (Единицы измерения) не может быть импортирован: один из его текстов длиннее, "
                                              "чем допускает база данных.")
                                   .arg(longName));
    }
    EXPECT_EQ(Counts(Dst.get(), kUnitTables), before);
}

struct TShapeCase {
    const char* Sql;
    bool Queued;
    int Params;
    int Streams;
    const char* Generators;
};

TEST(QueuedStatementShapeTest, OnlyInsertsOfBoundValuesWait)
{
    const TShapeCase cases[] = {
        {"insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (?, ?, ?, ?)", true, 4, 1, ""},
        {"insert into RCP_OVP (RCP_OVP_ID, RCP_ID, VAL) values (gen_id(RCP_OVP_GEN, 1), ?, ?)", true, 2, 1, "RCP_OVP_GEN"},
        {"update or insert into EMP_RESP (EMP_ID, EMP_TYPE_FLAG) values (?, ?) matching (EMP_ID, EMP_TYPE_FLAG)", true, 2, 3, ""},
        {"update or insert into RAW_FMNT_AFF_RAW (A, B) values (?, ?)", true, 2, 3, ""},
        {"insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME) select RAW_ID, LANG_ID, cast(? as varchar(20)) from RAW_DICT_LNG "
         "where RAW_ID = ?",
         false, 0, 0, ""},
        {"insert into T (A, B) values (cast(? as integer), ?)", false, 0, 0, ""},
        {"insert into T (A, B) values (?, 'x')", false, 0, 0, ""},
        {"insert into T (A, NOPE) values (?, ?)", false, 0, 0, ""},
        {"insert into T (A, B) values (?)", false, 0, 0, ""},
        {"select 1 from RCPLIST where RCP_GUID = ?", false, 0, 0, ""},
        {"update BEAST set ECONOMIC_TPL = ? where BST_ID = ?", false, 0, 0, ""},
        {"delete from RCP_FMNT_AFF_RAW where RCPREP_ID = ?", false, 0, 0, ""},
    };
    const auto bytes = [](const QString&, const QString& column) { return column == QLatin1String("NOPE") ? -1 : 10; };
    for (const TShapeCase& c : cases) {
        SCOPED_TRACE(c.Sql);
        TQueuedStatementShape shape;
        ASSERT_EQ(QueuedStatementShape(QString::fromLatin1(c.Sql), bytes, shape), c.Queued);
        if (!c.Queued)
            continue;
        EXPECT_EQ(shape.ParamTypes.size(), c.Params);
        EXPECT_EQ(shape.Pieces.size(), c.Params + 1);
        EXPECT_EQ(shape.Bytes, 10 * c.Params);
        EXPECT_EQ(shape.Streams, c.Streams);
        EXPECT_EQ(shape.Generators.join(QLatin1Char(',')), QLatin1String(c.Generators));
    }
    TQueuedStatementShape shape;
    ASSERT_TRUE(QueuedStatementShape(QStringLiteral("insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME) values (?, ?, ?)"), bytes, shape));
    EXPECT_EQ(shape.ParamTypes.join(QLatin1Char(',')),
              QStringLiteral("type of column MEA_DICT_LNG.MEASURE_ID,type of column MEA_DICT_LNG.LANG_ID,type of column MEA_DICT_LNG.MEASURE_NAME"));
}

} // namespace
