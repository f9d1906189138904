// Damaged packages of every kind read into a database of the program: each
// is refused with the program's words, naming what is wrong, and leaves
// every table as it was; a long chain of parents is read and written
// without recursion.
#include "exchange/export/Exporter.h"
#include "tests/exchange/export/ExchangeTestSupport.h"
#include "tests/exchange/import/ExchangeRows.h"
#include "tests/exchange/import/WholeExchange.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

using namespace exchange_test;
using testing_support::ScalarSql;

namespace {

QString DataFile(const char* name) { return QStringLiteral(PABULON_SOURCE_DIR "/tests/exchange/import/data/") + QLatin1String(name); }

// Every table an import of these packages could write.
const char* const kWritten[] = {"DOC_DCT", "RCPLIST", "RCPREP", "RCPCORRQ", "RCP_RAW_QLT", "RCP_OVP", "RCP_FMNT_AFF_RAW",
                                "QLT_DICT", "QLT_DICT_LNG", "QLT_GROUPS", "QLT_GROUPS_LNG", "MEA_DICT", "BEAST", "BEAST_LNG",
                                "RAW_DICT", "RAW_GROUPS", "RAW_GROUPS_LNG", "PROD_DICT", "PROD_GROUPS", "CLIENTS_DICT",
                                "CLIENT_GROUPS", "HOT_RAW_LISTS", "OVP_ALG_VAL_NAMING", "OBJECT_SYNONYMS", "FTU_TENSOR_LIST"};

struct TDamagedCase {
    const char* File;
    const char* Words; // what the refusal must say
};

const TDamagedCase kDamaged[] = {
    {"exchange-group-self-parent.pbq", "Пакет обмена повреждён: родительские объекты \"Группа 900\" (Группы показателей питательности) замыкаются в круг."},
    {"exchange-group-cycle2.pbq", "замыкаются в круг"},
    {"exchange-beast-self-parent.pbq", "(Виды животных) замыкаются в круг"},
    {"exchange-rawgroup-self-parent.pbq", "(Группы ингредиентов) замыкаются в круг"},
};

class DamagedPackage : public ::testing::TestWithParam<TDamagedCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testing_support::LoadFbClient());
        ASSERT_TRUE(testing_support::CopyDistributionDb(Dir.filePath(QStringLiteral("dst.fdb")), false));
        Db = testing_support::OpenDb(Dir.filePath(QStringLiteral("dst.fdb")));
    }

    // The refusal's text; empty when the package went in.
    QString Import(const QString& file)
    {
        try {
            TImporter imp(ContextOn(Db.get()), EveryImporter());
            imp.LoadFile(file, etPktHeader);
            imp.AddUndecidedAsNew();
            QString msg;
            if (!imp.CheckBeforeImporting(msg))
                return msg;
            imp.MakeImport();
        } catch (const EPackageRefused& e) {
            return e.Message();
        }
        return QString();
    }

    QTemporaryDir Dir;
    std::unique_ptr<TFbDatabase> Db;
};

TEST_P(DamagedPackage, IsRefusedInTheProgramsWordsAndWritesNothing)
{
    const QString before = Counts(Db.get(), kWritten);
    const QString refusal = Import(DataFile(GetParam().File));
    EXPECT_TRUE(refusal.contains(QString::fromUtf8(GetParam().Words))) << refusal.toStdString();
    EXPECT_EQ(Counts(Db.get(), kWritten), before);
}

INSTANTIATE_TEST_SUITE_P(Repro, DamagedPackage, ::testing::ValuesIn(kDamaged),
                         [](const auto& info) {
                             std::string name;
                             for (const char* c = info.param.File; *c && *c != '.'; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// A package of nutrient groups chained `length` deep (each the parent of
// the one before) and one nutrient in the deepest, made from the chain of
// the damaged packages' set.
void WriteChain(const QString& file, int length)
{
    std::vector<TZipEntry> entries = ReadZip(DataFile("exchange-group-chain5000.pbq"));
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><QltDict xmlns=\"Pabulon\"><Header><Type>Qlt</Type><AddInfo>0</AddInfo>"
                     "<FileName>Qlt.xml</FileName><Version Version=\"1\" MinVersion=\"1\"/></Header><QltGroups>";
    for (int i = 0; i < length; ++i) {
        const int id = 100000 + i;
        xml += QStringLiteral("<QltGroup Hidden=\"false\" ParentID=\"%1\"><Header ID=\"%2\" SequenceID=\"1\"><Names><Name Lng=\"RU\" "
                              "Value=\"Цепь %2\"/></Names></Header></QltGroup>")
                   .arg(i + 1 < length ? id + 1 : 0)
                   .arg(id)
                   .toUtf8();
    }
    xml += "</QltGroups><QltList><Qlt GroupID=\"100000\" ExternalID=\"\" IsTraceElement=\"false\"><Header ID=\"5000\" "
           "GUID=\"{573FC0E0-59AC-4706-A031-C30D4F339088}\" SequenceID=\"1\"><Names><Name Lng=\"RU\" Value=\"Показатель цепи\"/></Names>"
           "<ShortNames><Name Lng=\"RU\" Value=\"ПЦ\"/></ShortNames></Header><MeasureIDs MixedFeed=\"4\" Racion=\"4\" Premix=\"4\"/>"
           "<RoundDigits MixedFeed=\"2\" Racion=\"2\" Premix=\"2\"/></Qlt></QltList></QltDict>";
    bool replaced = false;
    for (TZipEntry& e : entries)
        if (e.Name == QLatin1String("Qlt.xml")) {
            e.Bytes = xml;
            replaced = true;
        }
    ASSERT_TRUE(replaced);
    WriteZip(file, entries);
}

TEST_F(DamagedPackage, AChainOfTwentyThousandParentsIsReadAndWrittenWithoutRecursion)
{
    const QString file = Dir.filePath(QStringLiteral("chain.pbq"));
    WriteChain(file, 20000);
    const int groups = ScalarSql(Db.get(), QStringLiteral("select count(*) from QLT_GROUPS")).toInt();
    EXPECT_EQ(Import(file), QString());
    EXPECT_EQ(ScalarSql(Db.get(), QStringLiteral("select count(*) from QLT_GROUPS")).toInt(), groups + 20000);
    // The nutrient's group, its parent's parent ... up to the top, which has none.
    const QVariant deepest = ScalarSql(Db.get(), QStringLiteral("select q.QLT_GROUP_ID from QLT_DICT q join QLT_DICT_LNG l on l.QLT_ID = q.QLT_ID "
                                                                "where l.QLT_NAME = ?"),
                                       {QStringLiteral("Показатель цепи")});
    ASSERT_TRUE(deepest.isValid());
    std::map<int, int> parentOf;
    for (const QString& row : Strings(Db.get(), QStringLiteral("select QLT_GROUP_ID || ' ' || coalesce(PARENT, 0) from QLT_GROUPS")))
        parentOf[row.section(QLatin1Char(' '), 0, 0).toInt()] = row.section(QLatin1Char(' '), 1, 1).toInt();
    int depth = 0;
    for (int id = deepest.toInt(); id != 0 && depth <= 20000; ++depth)
        id = parentOf[id];
    EXPECT_EQ(depth, 20000);
}

} // namespace
