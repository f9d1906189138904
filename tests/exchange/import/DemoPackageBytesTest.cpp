// The packages of the demo recipes as this program has always written
// them: every document of the package (the header aside, which carries the
// time of the run) is the same byte for byte, through the program's
// writers (every object the recipes name) and through the writer of the
// recipe rows the exchange tests use, recipe by recipe and with the
// recipes one of them uses taken first.
#include "exchange/export/Exporter.h"
#include "tests/exchange/export/ExchangeTestSupport.h"
#include "tests/exchange/export/RcpRowsExporter.h"
#include "tests/exchange/import/WholeExchange.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <string>

using namespace exchange_test;

namespace {

// Each document's name with its size and SHA-256.
std::map<std::string, std::string> Documents(const QString& file)
{
    std::map<std::string, std::string> docs;
    for (const TZipEntry& e : ReadZip(file))
        if (e.Name != QLatin1String("Packet.xml"))
            docs[e.Name.toStdString()] =
                std::to_string(e.Bytes.size()) + ' ' + QCryptographicHash::hash(e.Bytes, QCryptographicHash::Sha256).toHex().toStdString();
    return docs;
}

std::string Shown(const std::map<std::string, std::string>& docs)
{
    std::string text;
    for (const auto& [name, digest] : docs)
        text += "{\"" + name + "\", \"" + digest + "\"},\n";
    return text;
}

class DemoPackageBytesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testing_support::LoadFbClient());
        ASSERT_TRUE(testing_support::CopyDistributionDb(Dir.filePath(QStringLiteral("src.fdb")), true));
        Db = testing_support::OpenDb(Dir.filePath(QStringLiteral("src.fdb")));
    }

    std::map<std::string, std::string> Write(const TExporterCatalogue& catalogue, const std::vector<int>& ids)
    {
        const QString file = Dir.filePath(QStringLiteral("demo.pbq"));
        QFile::remove(file);
        TExporter run(etRcp, ContextOn(Db.get()), catalogue);
        run.MakePkt(file);
        for (int id : ids)
            run.RootExporter().AddObjID(etRcp, id);
        run.DoExport();
        return Documents(file);
    }

    QTemporaryDir Dir;
    std::unique_ptr<TFbDatabase> Db;
};

// The documents of the demo recipes as the writers write them
// (name: size and SHA-256).
const std::map<std::string, std::string> kProgram = {
    {"Beasts.xml", "2140 3c069c377bcac5f2db5a70104f8323fb96fbbfb695bfd4556e45c35b79cd9ac8"},
    {"Clients.xml", "596 fe58fbdd58d8746b9a5a06fad903eaca66d04e144cf0865ae49799068cc8b0e7"},
    {"MeasureUnits.xml", "1769 4ee45c69d4340598b47f9adbdb729899b8df252336c8f59b8281f00098249b8d"},
    {"PhytaseTensor.xml", "217 1c8ee3581736e84baf7bdb63d7e6c51b82b3d696f4547e200d5a15771abfee4a"},
    {"PriceLists.xml", "54384 94a7111c9f9c327a72a041c8dbd48906ea094c672d6c68389696e698ce8bdec1"},
    {"Prod.xml", "31668 3edd561b07d10f1951ec4d946354fd605cadcf7cae482d3d01552a06966c68f0"},
    {"Qlt.xml", "17117 669f81037c0a81b84413f8d8ca98ffa02aad2ba5020dd12c37ac5d13d666fe53"},
    {"Raw.xml", "93542 8c12b409e55a80fa55f10b3b4a9277381e6b7ba0a8115fe272d97ce1c44a85a2"},
    {"RcpList.xml", "623453 180b51141e8a375f5e6274429a0163ed236bd864637871a059702517c6304edc"},
    {"beast_economic_id_24.blob", "6689 a2c7d400fe5d4a1567e0fa43222d6061040947d2bc58759fe4cda8d91ac8dba2"},
    {"beast_economic_id_25.blob", "6666 4e43ad00234ce28d3d9e98a41374c992fce0757ff7f8d15552205b9ad5488467"},
    {"beast_economic_id_3.blob", "6654 cafe6f10ddcbcfc3a1d1b2c8f6fc2415e82b2d27c4af3eebb3fdf8734338a27b"},
    {"beast_economic_id_4.blob", "6610 28d1ed5b77e2fea11733502ee69c16b688bc6119520f034eab19b39be7ab79ea"}
};
const std::map<std::string, std::string> kProgramReversed = {
    {"Beasts.xml", "2140 42e1ab1e6f652e0d57874dcb3d29f7129da4d3237f23aa09fdae2f15dde8f987"},
    {"Clients.xml", "596 fe58fbdd58d8746b9a5a06fad903eaca66d04e144cf0865ae49799068cc8b0e7"},
    {"MeasureUnits.xml", "1769 0e35de5b75e89a51e7f567c78e4883b5578e8e171a6e8c075bdc8ea954611fac"},
    {"PhytaseTensor.xml", "217 1c8ee3581736e84baf7bdb63d7e6c51b82b3d696f4547e200d5a15771abfee4a"},
    {"PriceLists.xml", "54384 94a7111c9f9c327a72a041c8dbd48906ea094c672d6c68389696e698ce8bdec1"},
    {"Prod.xml", "31668 7ecff8f7489b8b30113bbd741b64199083379d8ad28ef3a8c041f8b311b3329e"},
    {"Qlt.xml", "17117 d3939794135236a70436c1d00edf43a0832347e418264e00ef427f86a21dce24"},
    {"Raw.xml", "93542 f5731a8bad10e0e805722327d75357d678286d01074560c770179a25d4ec893f"},
    {"RcpList.xml", "623453 9091527290dc8ab1bbc6fd594b46f834b430f86102bc79cc6332bc770a814915"},
    {"beast_economic_id_24.blob", "6689 a2c7d400fe5d4a1567e0fa43222d6061040947d2bc58759fe4cda8d91ac8dba2"},
    {"beast_economic_id_25.blob", "6666 4e43ad00234ce28d3d9e98a41374c992fce0757ff7f8d15552205b9ad5488467"},
    {"beast_economic_id_3.blob", "6654 cafe6f10ddcbcfc3a1d1b2c8f6fc2415e82b2d27c4af3eebb3fdf8734338a27b"},
    {"beast_economic_id_4.blob", "6610 28d1ed5b77e2fea11733502ee69c16b688bc6119520f034eab19b39be7ab79ea"}
};
const std::map<std::string, std::string> kRows = {
    {"RcpList.xml", "834077 bd3b3123b5af23e9707057449b96d7c5a71fb76ffa870336ccd2daa12310cb33"}
};
const std::map<std::string, std::string> kRowsReversed = {
    {"RcpList.xml", "834077 aed85ba6c747226f7ada22c9e7a53a01f3c52c45f032743273d932c2db6d4f95"}
};

struct TCase {
    const char* Name;
    bool RowsWriter;
    bool Reversed; // the recipes in the order of falling ids
    const std::map<std::string, std::string>* Expected;
};

class DemoPackageBytesCases : public DemoPackageBytesTest, public ::testing::WithParamInterface<TCase> {};

TEST_P(DemoPackageBytesCases, EveryDocumentIsTheSameByteForByte)
{
    const TCase& c = GetParam();
    if (c.RowsWriter)
        NameDemoSheetRows(Db.get());
    std::vector<int> ids = DemoRecipeIDs(Db.get());
    ASSERT_GE(ids.size(), 10u);
    if (c.Reversed)
        std::reverse(ids.begin(), ids.end());
    const auto docs = Write(c.RowsWriter ? RcpRowsCatalogue() : EveryExporter(), ids);
    EXPECT_EQ(docs, *c.Expected) << Shown(docs);
}

INSTANTIATE_TEST_SUITE_P(Writers, DemoPackageBytesCases,
                         ::testing::Values(TCase{"Program", false, false, &kProgram}, TCase{"ProgramReversed", false, true, &kProgramReversed},
                                           TCase{"Rows", true, false, &kRows}, TCase{"RowsReversed", true, true, &kRowsReversed}),
                         [](const ::testing::TestParamInfo<TCase>& info) { return std::string(info.param.Name); });

} // namespace
