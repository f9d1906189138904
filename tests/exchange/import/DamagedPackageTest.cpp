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
#include <functional>
#include <map>
#include <sstream>

using namespace exchange_test;
using testing_support::ScalarSql;

namespace {

// The cases list pairs a package file with an optional edit of one entry and the words the refusal
// must contain. The fixture gives each test a fresh copy of the distribution database, PackageOf
// yields the file to read, and Import takes it through load, decision, check and write, turning a
// refusal into text. The parameterised test compares table counts taken around that call. The
// chain test reuses the same Import on a generated package that must go in, then walks the written
// parents from the bottom group to the top.
QString DataFile(const char* name) { return QStringLiteral(PABULON_SOURCE_DIR "/tests/exchange/import/data/") + QLatin1String(name); }

// Every table an import of these packages could write.
const char* const kWritten[] = {"DOC_DCT", "RCPLIST", "RCPREP", "RCPCORRQ", "RCP_RAW_QLT", "RCP_OVP", "RCP_FMNT_AFF_RAW",
                                "QLT_DICT", "QLT_DICT_LNG", "QLT_GROUPS", "QLT_GROUPS_LNG", "MEA_DICT", "BEAST", "BEAST_LNG",
                                "RAW_DICT", "RAW_GROUPS", "RAW_GROUPS_LNG", "PROD_DICT", "PROD_GROUPS", "CLIENTS_DICT",
                                "CLIENT_GROUPS", "HOT_RAW_LISTS", "OVP_ALG_VAL_NAMING", "OBJECT_SYNONYMS", "FTU_TENSOR_LIST"};

// A package made from one of the damaged set, one entry changed.
struct TDamagedCase {
    // Becomes the test's name in the suite, so it must be unique and hold only letters, digits and
    // underscores.
    const char* Name;
    const char* File;
    const char* Words; // what the refusal must say
    // Null means the file is read as it stands. When it is set, Edit must be set too, since
    // PackageOf calls it without asking.
    const char* Entry = nullptr;
    // Gets the root element of the entry, not the document, so paths in an edit start below the
    // root.
    std::function<void(pugi::xml_node)> Edit = {};
};

// A name that is not found gives a null node, and pugixml lets further calls and set_value on it
// pass without effect. A misspelt path therefore leaves the entry unedited and shows up as a
// failed expectation.
pugi::xml_node Child(pugi::xml_node n, std::initializer_list<const char*> path)
{
    for (const char* c : path)
        n = n.child(c);
    return n;
}

// The nutrient group of the self-parent package made a top group.
void TopGroup(pugi::xml_node doc) { Child(doc, {"QltGroups", "QltGroup"}).attribute("ParentID").set_value(0); }

// Unit 4 of the package made a unit this database lacks.
std::function<void(pugi::xml_node)> NewUnitWithDigits(int digits)
{
    // The digits are captured by value, because the function is kept in the static case list long
    // after this call has returned.
    return [digits](pugi::xml_node doc) {
        for (pugi::xml_node u : doc.child("MeasureUnits").children("Unit"))
            if (u.child("Header").attribute("ID").as_int() == 4) {
                // The one damaged value; the new GUID and names below only make the unit a
                // different object, so that it comes in as new.
                u.attribute("RoundDigits").set_value(digits);
                u.child("Header").attribute("GUID").set_value("{0B6C1A0E-3F43-4E49-9E5C-8C1B0E3B1D44}");
                // The name is replaced in each language the unit has, and the first of the two
                // unit cases looks for this text in the refusal.
                for (pugi::xml_node n : u.child("Header").child("Names").children("Name"))
                    n.attribute("Value").set_value("единица пакета");
            }
    };
}

const std::vector<TDamagedCase>& DamagedCases()
{
    // Words are matched as a part of the message, so a row may leave out the object's name and
    // begin at its kind, as "(Рецепты) имеет ..." does. Rows that give an entry reuse a file
    // damaged in another way, and their edit must first mend that damage or the refusal would be
    // about it.
    static const std::vector<TDamagedCase> cases = {
        {"GroupItsOwnParent", "exchange-group-self-parent.pbq",
         "Пакет обмена повреждён: родительские объекты \"Группа 900\" (Группы показателей питательности) замыкаются в круг."},
        {"TwoGroupsEachOthersParent", "exchange-group-cycle2.pbq", "(Группы показателей питательности) замыкаются в круг."},
        {"AnimalKindItsOwnParent", "exchange-beast-self-parent.pbq", "(Виды животных) замыкаются в круг."},
        {"RawGroupItsOwnParent", "exchange-rawgroup-self-parent.pbq", "(Группы ингредиентов) замыкаются в круг."},
        {"RecipeCalcMode7", "exchange-rcp-calcmode-7.pbq", "(Рецепты) имеет недопустимое значение 7 в поле CalcMode."},
        {"RecipeQntNegative", "exchange-rcp-qnt-negative.pbq", "(Рецепты) имеет недопустимое значение -5 в поле Qnt."},
        {"RecipeQnt1e308", "exchange-rcp-qnt-1e308.pbq", "(Рецепты) имеет недопустимое значение 1e+308 в поле Qnt."},
        {"RecipeDocType99", "exchange-rcp-doctype-99.pbq", "(Рецепты) имеет недопустимое значение 99 в поле DocType."},
        {"RecipeCalcState99", "exchange-rcp-calcmode-7.pbq", "имеет недопустимое значение 99 в поле CalcState.", "RcpList.xml",
         [](pugi::xml_node doc) {
             // This file's recipes carry CalcMode 7, as the RecipeCalcMode7 case shows. It is put
             // back to 0 so that CalcState is what gets refused.
             for (pugi::xml_node r : doc.child("RcpList").children("Rcp")) {
                 r.attribute("CalcMode").set_value(0);
                 r.attribute("CalcState").set_value(99);
             }
         }},
        {"GroupWithoutName", "exchange-group-self-parent.pbq",
         "Пакет обмена повреждён: объект \"ID=900\" (Группы показателей питательности) имеет недопустимое значение \"\" в поле Names.",
         "Qlt.xml",
         [](pugi::xml_node doc) {
             // Without this the group would still be its own parent and could be refused for the
             // circle instead of the name.
             TopGroup(doc);
             // With the name emptied the message has nothing to call the group by, which is why
             // the expected words name it as "ID=900".
             Child(doc, {"QltGroups", "QltGroup", "Header", "Names", "Name"}).attribute("Value").set_value("");
         }},
        {"NegativeMinVersion", "exchange-group-self-parent.pbq",
         "Пакет обмена повреждён: Qlt.xml/Header/Version/@MinVersion содержит \"-1\", а это не целое число в допустимых пределах.",
         "Qlt.xml",
         [](pugi::xml_node doc) {
             TopGroup(doc);
             Child(doc, {"Header", "Version"}).attribute("MinVersion").set_value(-1);
         }},
        {"TwoGroupsOfOneID", "exchange-group-cycle2.pbq",
         "Пакет обмена повреждён: объекты \"Группа 900\" и \"Группа 901\" (Группы показателей питательности) имеют один и тот же "
         "идентификатор 900.",
         "Qlt.xml",
         [](pugi::xml_node doc) {
             // Parent 0 makes both groups top groups and so opens their circle; what is left wrong
             // is the id 900 borne by both.
             for (pugi::xml_node g : doc.child("QltGroups").children("QltGroup")) {
                 g.attribute("ParentID").set_value(0);
                 g.child("Header").attribute("ID").set_value(900);
             }
         }},
        {"TwoGroupsOfOneGUID", "exchange-group-cycle2.pbq",
         "Пакет обмена повреждён: объекты \"Группа 900\" и \"Группа 901\" (Группы показателей питательности) имеют один и тот же "
         "GUID {26C2F98F-AFB3-4D28-8A87-D4651BFBD47D}.",
         "Qlt.xml",
         [](pugi::xml_node doc) {
             // The circle is opened in the same way, but the ids stay as the file has them, so the
             // repeated GUID is the thing to refuse.
             for (pugi::xml_node g : doc.child("QltGroups").children("QltGroup")) {
                 g.attribute("ParentID").set_value(0);
                 g.child("Header").attribute("GUID").set_value("{26C2F98F-AFB3-4D28-8A87-D4651BFBD47D}");
             }
         }},
        {"UnitRoundDigits30000", "exchange-group-chain5000.pbq", "\"единица пакета\" (Единицы измерения) имеет недопустимое значение 30000 в поле RoundDigits.",
         "MeasureUnits.xml", NewUnitWithDigits(30000)},
        {"UnitRoundDigitsMinus5", "exchange-group-chain5000.pbq", "(Единицы измерения) имеет недопустимое значение -5 в поле RoundDigits.",
         "MeasureUnits.xml", NewUnitWithDigits(-5)},
    };
    return cases;
}

class DamagedPackage : public ::testing::TestWithParam<TDamagedCase> {
protected:
    void SetUp() override
    {
        // A failed assertion here ends SetUp, and the framework then skips the test body, so no
        // test runs with Db unopened.
        ASSERT_TRUE(testing_support::LoadFbClient());
        ASSERT_TRUE(testing_support::CopyDistributionDb(Dir.filePath(QStringLiteral("dst.fdb")), false));
        Db = testing_support::OpenDb(Dir.filePath(QStringLiteral("dst.fdb")));
    }

    // The refusal's text; empty when the package went in.
    QString Import(const QString& file)
    {
        try {
            // The importer is made and used inside the try, so a refusal comes back the same way
            // whether loading, checking or writing raised it. Another kind of exception is not
            // caught and fails the test.
            TImporter imp(ContextOn(Db.get()), EveryImporter());
            imp.LoadFile(file, etPktHeader);
            // Objects the load left without a decision are marked as new before the check, so the
            // check and the write see a complete set of decisions.
            imp.AddUndecidedAsNew();
            QString msg;
            // A check that says no reports through msg, not by an exception, and MakeImport is
            // then never reached.
            if (!imp.CheckBeforeImporting(msg))
                return msg;
            imp.MakeImport();
        } catch (const EPackageRefused& e) {
            return e.Message();
        }
        return QString();
    }

    // The case's package: the file of the set, or a copy with its entry edited.
    QString PackageOf(const TDamagedCase& c)
    {
        // An unedited case reads the file of the set directly; nothing is copied.
        if (!c.Entry)
            return DataFile(c.File);
        // The other entries are written back with the bytes they were read with; only the named
        // one is parsed and saved anew.
        std::vector<TZipEntry> entries = ReadZip(DataFile(c.File));
        for (TZipEntry& e : entries)
            if (e.Name == QLatin1String(c.Entry)) {
                pugi::xml_document doc;
                doc.load_buffer(e.Bytes.constData(), size_t(e.Bytes.size()));
                c.Edit(doc.document_element());
                std::ostringstream out;
                // Raw format adds no indents or line breaks, so the edit is the only change of
                // content.
                doc.save(out, "", pugi::format_raw);
                e.Bytes = QByteArray::fromStdString(out.str());
            }
        const QString file = Dir.filePath(QStringLiteral("edited.pbq"));
        WriteZip(file, entries);
        return file;
    }

    // Declared before Db and so destroyed after it: the database is closed before its directory is
    // removed.
    QTemporaryDir Dir;
    std::unique_ptr<TFbDatabase> Db;
};

TEST_P(DamagedPackage, IsRefusedInTheProgramsWordsAndWritesNothing)
{
    // Taken before the import as one text covering the listed tables, so a row added to or lost
    // from one of them makes the two texts differ.
    const QString before = Counts(Db.get(), kWritten);
    const QString refusal = Import(PackageOf(GetParam()));
    // An accepted package gives an empty text, which contains none of the expected words, so
    // acceptance fails here too.
    EXPECT_TRUE(refusal.contains(QString::fromUtf8(GetParam().Words))) << refusal.toStdString();
    EXPECT_EQ(Counts(Db.get(), kWritten), before);
}

INSTANTIATE_TEST_SUITE_P(Packages, DamagedPackage, ::testing::ValuesIn(DamagedCases()),
                         [](const auto& info) { return std::string(info.param.Name); });

// A package of nutrient groups chained `length` deep (each the parent of
// the one before) and one nutrient in the deepest, made from the chain of
// the damaged packages' set.
void WriteChain(const QString& file, int length)
{
    // The other entries of the set's package are kept, among them the units, because the nutrient
    // below refers to unit 4.
    std::vector<TZipEntry> entries = ReadZip(DataFile("exchange-group-chain5000.pbq"));
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><QltDict xmlns=\"Pabulon\"><Header><Type>Qlt</Type><AddInfo>0</AddInfo>"
                     "<FileName>Qlt.xml</FileName><Version Version=\"1\" MinVersion=\"1\"/></Header><QltGroups>";
    for (int i = 0; i < length; ++i) {
        // Group i has the id 100000 + i and names the next id as its parent; the last names 0.
        // With a length of 3 that is 100000 under 100001 under 100002, and 100002 at the top.
        const int id = 100000 + i;
        xml += QStringLiteral("<QltGroup Hidden=\"false\" ParentID=\"%1\"><Header ID=\"%2\" SequenceID=\"1\"><Names><Name Lng=\"RU\" "
                              "Value=\"Цепь %2\"/></Names></Header></QltGroup>")
                   .arg(i + 1 < length ? id + 1 : 0)
                   .arg(id)
                   .toUtf8();
    }
    // The nutrient sits in group 100000, the first written and the deepest, so its group is where
    // the walk up the whole chain starts.
    xml += "</QltGroups><QltList><Qlt GroupID=\"100000\" ExternalID=\"\" IsTraceElement=\"false\"><Header ID=\"5000\" "
           "GUID=\"{573FC0E0-59AC-4706-A031-C30D4F339088}\" SequenceID=\"1\"><Names><Name Lng=\"RU\" Value=\"Показатель цепи\"/></Names>"
           "<ShortNames><Name Lng=\"RU\" Value=\"ПЦ\"/></ShortNames></Header><MeasureIDs MixedFeed=\"4\" Racion=\"4\" Premix=\"4\"/>"
           "<RoundDigits MixedFeed=\"2\" Racion=\"2\" Premix=\"2\"/></Qlt></QltList></QltDict>";
    // Guards against a package without this entry, which would otherwise be written with its old
    // chain and tested in place of the new one.
    bool replaced = false;
    for (TZipEntry& e : entries)
        if (e.Name == QLatin1String("Qlt.xml")) {
            e.Bytes = xml;
            replaced = true;
        }
    // ASSERT_TRUE returns from the function it stands in, which is why WriteChain returns nothing.
    // On failure the file is not written.
    ASSERT_TRUE(replaced);
    WriteZip(file, entries);
}

TEST_F(DamagedPackage, AChainOfTwentyThousandParentsIsReadAndWrittenWithoutRecursion)
{
    const QString file = Dir.filePath(QStringLiteral("chain.pbq"));
    WriteChain(file, 20000);
    // The database has groups of its own, so the test checks the growth, not the total.
    const int groups = ScalarSql(Db.get(), QStringLiteral("select count(*) from QLT_GROUPS")).toInt();
    EXPECT_EQ(Import(file), QString());
    EXPECT_EQ(ScalarSql(Db.get(), QStringLiteral("select count(*) from QLT_GROUPS")).toInt(), groups + 20000);
    // The nutrient's group, its parent's parent ... up to the top, which has none.
    const QVariant deepest = ScalarSql(Db.get(), QStringLiteral("select q.QLT_GROUP_ID from QLT_DICT q join QLT_DICT_LNG l on l.QLT_ID = q.QLT_ID "
                                                                "where l.QLT_NAME = ?"),
                                       {QStringLiteral("Показатель цепи")});
    // The start of the walk is asked of the database by the nutrient's name, because written
    // groups need not have the ids of the package.
    ASSERT_TRUE(deepest.isValid());
    // The parents are read by one query and followed in memory, which spares a query for each of
    // the 20000 steps.
    std::map<int, int> parentOf;
    for (const QString& row : Strings(Db.get(), QStringLiteral("select QLT_GROUP_ID || ' ' || coalesce(PARENT, 0) from QLT_GROUPS")))
        parentOf[row.section(QLatin1Char(' '), 0, 0).toInt()] = row.section(QLatin1Char(' '), 1, 1).toInt();
    int depth = 0;
    // Each step up adds one, so three chained groups give 3 when the top's parent 0 is reached.
    // The bound ends the walk if the written parents form a circle: depth then reaches 20001 and
    // the check below fails.
    for (int id = deepest.toInt(); id != 0 && depth <= 20000; ++depth)
        id = parentOf[id];
    EXPECT_EQ(depth, 20000);
}

} // namespace
