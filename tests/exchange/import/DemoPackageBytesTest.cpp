// The packages of the demo recipes as this program has always written
// them: the recipe document is the same byte for byte, through the program's
// writers (every object the recipes name) and through the writer of the
// recipe rows the exchange tests use, recipe by recipe and with the
// recipes one of them uses taken first.
#include "exchange/export/Exporter.h"
#include "tests/exchange/export/ExchangeTestSupport.h"
#include "tests/exchange/export/RcpRowsExporter.h"
#include "tests/exchange/import/WholeExchange.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <string>

using namespace exchange_test;

namespace {

// The document with each GUID (made anew whenever the distribution
// database is built) named by the order it first comes in.
QByteArray WithoutGuids(const QByteArray& bytes)
{
    static const QRegularExpression guid(QStringLiteral("[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}"));
    const QString text = QString::fromUtf8(bytes);
    QString out;
    QHash<QString, int> seen;
    qsizetype at = 0;
    for (QRegularExpressionMatchIterator it = guid.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(at, m.capturedStart() - at);
        const QString key = m.captured(0).toUpper();
        if (!seen.contains(key))
            seen.insert(key, int(seen.size()));
        out += QStringLiteral("G%1").arg(seen.value(key));
        at = m.capturedEnd();
    }
    out += text.mid(at);
    return out.toUtf8();
}

// Each document's name with its size and SHA-256.
std::map<std::string, std::string> Documents(const QString& file)
{
    std::map<std::string, std::string> docs;
    for (const TZipEntry& e : ReadZip(file))
        if (e.Name != QLatin1String("Packet.xml")) {
            const QByteArray bytes = WithoutGuids(e.Bytes);
            docs[e.Name.toStdString()] =
                std::to_string(bytes.size()) + ' ' + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
        }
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
        // The demo recipes are dated when the distribution database is built.
        testing_support::ExecSql(Db.get(), QStringLiteral("update DOC_DCT set CDATE = '2024-03-01 10:00:00'"));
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

// The recipe document of the demo recipes as the writers write it (size
// and SHA-256, the GUIDs named by their order).
const char* const kProgram = "623080 b1e9e5ed2cb440edf03bc1bff1f1d23c31a9df54ba6bc6ad57bef4adbb38235c";
const char* const kProgramReversed = "623080 9d24ddb639bdafc996a2cd9c57f7ea287f5a5f250ffd0503c81e07264dfe0ddd";
const char* const kRows = "833539 2a52031dab1c50073c95805e164edf6646d3f0c88bb9b6652e422fcc38baa729";
const char* const kRowsReversed = "833539 433affec7854ab850e44f4e7a48f779df5b9adb4a994a18e6934e1860e4bfcbd";

struct TCase {
    const char* Name;
    bool RowsWriter;
    bool Reversed; // the recipes in the order of falling ids
    const char* Expected;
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
    ASSERT_TRUE(docs.count("RcpList.xml"));
    EXPECT_EQ(docs.at("RcpList.xml"), c.Expected) << Shown(docs);
}

INSTANTIATE_TEST_SUITE_P(Writers, DemoPackageBytesCases,
                         ::testing::Values(TCase{"Program", false, false, kProgram}, TCase{"ProgramReversed", false, true, kProgramReversed},
                                           TCase{"Rows", true, false, kRows}, TCase{"RowsReversed", true, true, kRowsReversed}),
                         [](const ::testing::TestParamInfo<TCase>& info) { return std::string(info.param.Name); });

} // namespace
