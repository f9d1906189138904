// Recipes and feed programmes between two database files: the demo recipes
// and the demo programme are exported from one copy of the distribution
// database and imported into a second copy without them (raws, products and
// price lists matched by GUID); the rows are compared with their references
// as GUIDs, and a second import adds nothing. Also: recipes that use each
// other, the export options, and the packages the import refuses.
#include "exchange/import/XMLImportWizardDM.h"
#include "programmes/MultiBlendDataModule.h"
#include "recipes/data/RcpStorage.h"
#include "tests/exchange/export/ExchangeTestSupport.h"
#include "tests/exchange/import/TwoDatabaseExchange.h"
#include "tests/exchange/import/WholeExchange.h"

#include <QTemporaryDir>
#include <functional>
#include <QSet>
#include <map>
#include <sstream>
#include <gtest/gtest.h>

using namespace exchange_test;
using testing_support::ExecSql;
using testing_support::ScalarSql;

namespace {

// The recipe rows as texts, a recipe named by its kind and text number,
// references by GUID.
const char* const kRcpRows[] = {
    "select d.DOC_TYPE_ID || '|' || d.DOC_NUM || '|' || d.STRNUM || '|' || coalesce(d.COMMENT, '') || '|' || r.QNT || '|' "
    "|| coalesce(r.PROD_PRICE, 0) || '|' || coalesce(upper(p.GUID), '-') || '|' || coalesce(r.CALC_MODE, 0) || '|' || coalesce(r.CALC_STATE, 0) "
    "|| '|' || coalesce(r.PRMX_CONC, 0) || '|' || coalesce(upper(h.GUID), '-') || '|' || coalesce(r.RSL_ID, 0) || '|' "
    "|| coalesce(r.EXTERNAL_ID, '') || '|' || coalesce(r.MSG_STATUS_CALC, '') || '|' || coalesce(r.MIN_PRICE, 0) || '|' "
    "|| coalesce(r.RACION_CALC_METHOD_NRC, 0) from DOC_DCT d join RCPLIST r on r.RCP_ID = d.DOC_ID "
    "left join RAW_DICT p on p.RAW_ID = r.PROD_ID left join HOT_RAW_LISTS h on h.HOT_RAW_LIST_ID = r.HOT_RAW_LIST_ID",
    "select d.DOC_TYPE_ID || '/' || d.STRNUM || '|' || coalesce(upper(x.GUID), '-') || '|' || l.RAW_PERCENT || '|' || coalesce(l.RAW_PRICE, 0) "
    "|| '|' || coalesce(l.RAW_MIN, 0) || '|' || coalesce(l.RAW_MAX, 0) || '|' || coalesce(l.SEQUENCE_ID, 0) || '|' "
    "|| coalesce(u.DOC_TYPE_ID || '/' || u.STRNUM, '-') || '|' || coalesce(upper(q.GUID), '-') || '|' || coalesce(l.COEFF_LOST, 0) || '|' "
    "|| coalesce(l.IS_RAW_DISABLED, 0) || '|' || coalesce(l.CONCENTRATED, 0) || '|' || coalesce(l.LIMIT_TYPE, 0) from RCPREP l "
    "join DOC_DCT d on d.DOC_ID = l.RCP_ID left join RAW_DICT x on x.RAW_ID = l.RAW_ID left join DOC_DCT u on u.DOC_ID = l.DOC_ID "
    "left join QLT_DICT q on q.QLT_ID = l.QLT_ID",
    // Constraints that travel: shown ones, those with a value, every ratio.
    "select d.DOC_TYPE_ID || '/' || d.STRNUM || '|' || upper(q.GUID) || '|' || coalesce(upper(q2.GUID), '-') || '|' || coalesce(c.QLT_MIN, 0) "
    "|| '|' || coalesce(c.QLT_MAX, 0) || '|' || coalesce(c.QLT_IN_CALC, 0) || '|' || coalesce(upper(m.GUID), '-') || '|' "
    "|| coalesce(c.VISIBLE, 0) || '|' || coalesce(c.BALANCED, 0) from RCPCORRQ c join DOC_DCT d on d.DOC_ID = c.RCP_ID "
    "join QLT_DICT q on q.QLT_ID = c.QLT_ID left join QLT_DICT q2 on q2.QLT_ID = c.QLT_ID_2 "
    "left join MEA_DICT m on m.MEASURE_ID = coalesce(c.MEASURE_ID, q.MEASURE_ID) "
    "where c.QLT_ID_2 is not null or coalesce(c.VISIBLE, 0) <> 0 or coalesce(c.QLT_IN_CALC, 0) <> 0",
    "select d.DOC_TYPE_ID || '/' || d.STRNUM || '|' || coalesce(l.SEQUENCE_ID, 0) || '|' || upper(q.GUID) || '|' || coalesce(v.QLT_VAL, 0) "
    "|| '|' || coalesce(v.VALUE_IN_DM, 0) || '|' || coalesce(v.IS_CALC_BY_FORMULA, 0) from RCP_RAW_QLT v join RCPREP l on l.RCPREP_ID = v.RCPREP_ID "
    "join DOC_DCT d on d.DOC_ID = l.RCP_ID join QLT_DICT q on q.QLT_ID = v.QLT_ID where (coalesce(v.QLT_VAL, 0) <> 0 or "
    "coalesce((select first 1 c.VISIBLE from RCPCORRQ c where c.RCP_ID = l.RCP_ID and c.QLT_ID = v.QLT_ID and c.QLT_ID_2 is null), 1) <> 0)",
    "select d.DOC_TYPE_ID || '/' || d.STRNUM || '|' || o.DOC_TYPE_ID || '|' || o.SEQUENCE_ID || '|' || o.ALG_TYPE_ID || '|' "
    "|| coalesce(o.ARGUMENT, 0) || '|' || coalesce(o.VAL, 0) || '|' || coalesce(o.EXPRESSION, '') || '|' || coalesce(upper(n.GUID), '-') "
    "from RCP_OVP o join DOC_DCT d on d.DOC_ID = o.RCP_ID left join OVP_ALG_VAL_NAMING n on n.OAVN_ID = o.OAVN_ID",
    "select d.DOC_TYPE_ID || '/' || d.STRNUM || '|' || coalesce(l.SEQUENCE_ID, 0) || '|' || coalesce(p.IS_FILLER, 0) || '|' "
    "|| coalesce(p.IN_FEED, 0) || '|' || coalesce(p.RAW_RATIO, 0) from PRMX_RAW_LIST p join RCPREP l on l.RCPREP_ID = p.RCPREP_ID "
    "join DOC_DCT d on d.DOC_ID = l.RCP_ID",
    "select d.DOC_TYPE_ID || '/' || d.STRNUM || '|' || coalesce(l.SEQUENCE_ID, 0) || '|' || upper(g.GUID) || '|' || a.EFFECTIVE_MIN || '|' "
    "|| (select count(*) from RCP_FMNT_AFF_QLT x where x.RCP_FMNT_AFF_RAW_ID = a.RCP_FMNT_AFF_RAW_ID) from RCP_FMNT_AFF_RAW a "
    "join RCPREP l on l.RCPREP_ID = a.RCPREP_ID join DOC_DCT d on d.DOC_ID = l.RCP_ID join RAW_GROUPS g on g.RAW_GROUP_ID = a.RAW_GROUP_ID",
};

// Programmes are named by FEED_PRG_NAME and their raws and nutrients by GUID, because numeric IDs
// may differ between the two databases. The nullable columns go through coalesce, since in SQL one
// null operand turns the whole concatenation into null and the row would lose its text. The joins
// to RAW_DICT, QLT_DICT and DOC_DCT are inner, so a line whose reference leads nowhere drops out
// of the list and shows up as a difference.
const char* const kPrgRows[] = {
    "select p.FEED_PRG_NAME || '|' || coalesce(p.FEED_PRG_NUM, 0) || '|' || p.FEED_PRG_TYPE || '|' || coalesce(upper(h.GUID), '-') || '|' "
    "|| coalesce(p.DESCRIPTION, '') || '|' || coalesce(p.APPLY_OVP_DATA_FOR_ALL_RCPS, 0) || '|' || coalesce(p.RSL_ID, 0) from FEED_PRG_LIST p "
    "left join HOT_RAW_LISTS h on h.HOT_RAW_LIST_ID = p.HOT_RAW_LIST_ID",
    "select p.FEED_PRG_NAME || '|' || upper(x.GUID) || '|' || coalesce(r.RAW_MIN, 0) || '|' || coalesce(r.RAW_MAX, 0) || '|' "
    "|| coalesce(r.SHADOW_PRICE, 0) || '|' || coalesce(r.LIMIT_TYPE, 0) from FEED_PRG_RAW_LIST r join FEED_PRG_LIST p on p.FEED_PRG_ID = r.FEED_PRG_ID "
    "join RAW_DICT x on x.RAW_ID = r.RAW_ID",
    "select p.FEED_PRG_NAME || '|' || upper(x.GUID) || '|' || upper(q.GUID) || '|' || coalesce(v.QLT_VAL, 0) from FEED_PRG_RAW_QLT v "
    "join FEED_PRG_RAW_LIST r on r.FEED_PRG_RAW_LIST_ID = v.FEED_PRG_RAW_LIST_ID join FEED_PRG_LIST p on p.FEED_PRG_ID = r.FEED_PRG_ID "
    "join RAW_DICT x on x.RAW_ID = r.RAW_ID join QLT_DICT q on q.QLT_ID = v.QLT_ID",
    ("select p.FEED_PRG_NAME || '|' || coalesce(f.SEQUENCE_ID, 0) || '|' || d.DOC_TYPE_ID || '/' || d.STRNUM from FEED_PRG_RCP f "
     "join FEED_PRG_LIST p on p.FEED_PRG_ID = f.FEED_PRG_ID join DOC_DCT d on d.DOC_ID = f.RCP_ID"),
};

// Runs the queries one after another and pools their texts in one list. Duplicates are kept, so a
// row that was imported twice makes the list differ from its source.
QStringList Rows(TFbDatabase* db, const std::vector<const char*>& sqls)
{
    QStringList rows;
    for (const char* sql : sqls)
        rows << Strings(db, QString::fromLatin1(sql));
    // The queries have no "order by", and rows may come back in another order from the second
    // database. Sorting makes two lists with the same content equal.
    rows.sort();
    return rows;
}
QStringList RcpRows(TFbDatabase* db) { return Rows(db, {std::begin(kRcpRows), std::end(kRcpRows)}); }
QStringList PrgRows(TFbDatabase* db) { return Rows(db, {std::begin(kPrgRows), std::end(kPrgRows)}); }

// The tables that a repeated or refused import must leave at the same size. Besides the recipe and
// programme tables they include the nutrient and measure dictionaries, so a nutrient or unit added
// by mistake is noticed too. Only row counts are taken from them: a change inside an existing row
// does not show here.
const char* const kCounted[] = {"DOC_DCT", "RCPLIST", "RCPREP", "RCPCORRQ", "RCP_RAW_QLT", "RCP_OVP", "PRMX_RAW_LIST", "RCP_FMNT_AFF_RAW",
                                "OVP_ALG_VAL_NAMING", "FEED_PRG_LIST", "FEED_PRG_RAW_LIST", "FEED_PRG_RAW_QLT", "FEED_PRG_RCP",
                                "QLT_DICT", "MEA_DICT"};

// The qualifier is needed: inside this namespace the one-argument Counts hides the shared function
// of the same name, and an unqualified call would find only this one.
QString Counts(TFbDatabase* db) { return exchange_test::Counts(db, kCounted); }

// The source with the demo programme; the runs through every writer and reader.
class RcpExchangeTest : public TwoDatabaseExchange {
protected:
    // Googletest calls this before each test, so a test may change both databases freely without
    // affecting the next one. A failed ASSERT here also keeps the test body from running, so the
    // bodies can rely on open databases.
    void SetUp() override
    {
        ASSERT_TRUE(testing_support::LoadFbClient());
        ASSERT_TRUE(testing_support::CopyDistributionDb(Dir.filePath(QStringLiteral("src.fdb")), true, true));
        ASSERT_TRUE(testing_support::CopyDistributionDb(Dir.filePath(QStringLiteral("dst.fdb")), false));
        // The files have to be copied before they are opened. From here on Src is only exported
        // from and prepared by the tests, while Dst receives the imports.
        Src = testing_support::OpenDb(Dir.filePath(QStringLiteral("src.fdb")));
        Dst = testing_support::OpenDb(Dir.filePath(QStringLiteral("dst.fdb")));
        // Export, Import and EditEntry share this one path, so an import reads what the latest
        // export or edit left there.
        Package = Dir.filePath(QStringLiteral("rcp.pbq"));
    }

    // Writes a package whose roots are the given IDs. What those objects refer to is left to the
    // exporters to bring along, and several tests rely on that by naming a single root. `options`
    // can set parameters on the exporter first.
    void Export(TExportType root, const std::vector<int>& ids, const std::function<void(TExporter&)>& options = {})
    {
        TExporter run(root, ContextOn(Src.get()), EveryExporter());
        // The default argument is an empty std::function, and calling one throws
        // std::bad_function_call, hence the test.
        if (options)
            options(run);
        // The options have been applied by now, before the package is made and before any object
        // is added, so they hold for the whole run.
        run.MakePkt(Package);
        for (int id : ids)
            run.RootExporter().AddObjID(root, id);
        run.DoExport();
    }

    // The IDs are those of the source database and must not be used as keys for recipes or
    // programmes in Dst. They come in the order of the query, so a test that depends on "first"
    // needs an "order by". No rows give an empty vector, on which the callers' at(0) throws.
    std::vector<int> IDs(const QString& sql)
    {
        std::vector<int> ids;
        for (const QString& s : Strings(Src.get(), sql))
            ids.push_back(s.toInt());
        return ids;
    }

    // Plays a user who accepts the defaults: load, add as new whatever is still undecided, check,
    // import. The tests that make decisions of their own or look at the importer between these
    // steps drive a TImporter themselves.
    void Import(TExportType root = etPktHeader)
    {
        // A fresh importer for each call, so a second import knows about the first only through
        // what the database holds.
        TImporter imp(ContextOn(Dst.get()), EveryImporter());
        imp.LoadFile(Package, root);
        imp.AddUndecidedAsNew();
        QString msg;
        // ASSERT returns from this helper only, not from the test that called it. After a failed
        // check nothing is imported and the test goes on to its own comparisons.
        ASSERT_TRUE(imp.CheckBeforeImporting(msg)) << msg.toStdString();
        imp.MakeImport();
    }

    // The package entry `name` parsed, changed by `edit` and written back.
    void EditEntry(const char* name, const std::function<void(pugi::xml_node)>& edit)
    {
        // The entries are edited in memory and the package is written again as a whole. If no
        // entry has the given name, the same entries are written back and no failure is reported.
        std::vector<TZipEntry> entries = ReadZip(Package);
        for (TZipEntry& e : entries)
            if (e.Name == QLatin1String(name)) {
                pugi::xml_document doc;
                doc.load_buffer(e.Bytes.constData(), size_t(e.Bytes.size()));
                // `edit` gets the root element, not the document, so its paths start below that
                // element. The node belongs to `doc` and is valid only during the call.
                edit(doc.document_element());
                // Saved with format_raw, which adds no indentation or line breaks, so the entry
                // differs from the exported one by the edit and not by layout.
                std::ostringstream out;
                doc.save(out, "", pugi::format_raw);
                e.Bytes = QByteArray::fromStdString(out.str());
            }
        WriteZip(Package, entries);
    }
};

// Takes all recipes of the source through a package into Dst and compares them in three ways: as
// row texts, by their GUIDs, and by table counts after a second import of the same package.
TEST_F(RcpExchangeTest, DemoRecipesRoundTripIntoASecondDatabaseKeepingTheirGuidsAndComeOnce)
{
    Export(etRcp, IDs(QStringLiteral("select RCP_ID from RCPLIST")));
    const QStringList source = RcpRows(Src.get());
    // Guards the comparison below: two empty lists would be equal as well.
    ASSERT_GT(source.size(), 100);
    Import();
    EXPECT_ROWS(RcpRows(Dst.get()), source);
    EXPECT_EQ(ScalarSql(Dst.get(), QStringLiteral("select count(*) from RCPLIST")).toInt(),
              ScalarSql(Src.get(), QStringLiteral("select count(*) from RCPLIST")).toInt());
    // A recipe added as new keeps its GUID: sent back it is found as itself.
    EXPECT_EQ(ScalarSql(Dst.get(), QStringLiteral("select count(*) from RCPLIST where RCP_GUID in (%1)")
                                       .arg(Strings(Src.get(), QStringLiteral("select '''' || RCP_GUID || '''' from RCPLIST")).join(QLatin1Char(','))))
                  .toInt(),
              ScalarSql(Src.get(), QStringLiteral("select count(*) from RCPLIST")).toInt());
    // A recipe that kept its own GUID needs no synonym leading to it, so no synonym may have a
    // recipe's GUID as its internal one.
    EXPECT_EQ(ScalarSql(Dst.get(), QStringLiteral("select count(*) from OBJECT_SYNONYMS s join RCPLIST r on r.RCP_GUID = s.INTERNAL_GUID")).toInt(),
              0);
    EXPECT_GT(ScalarSql(Dst.get(), QStringLiteral("select count(*) from DOC_DCT where DOC_GROUP_ID = 2 and DOC_TYPE_ID = 21")).toInt(), 0)
        << "compound feeds land in their home folder";

    // Taken after the first import, so the second one is measured against a database that already
    // holds all these recipes, not against the empty start.
    const QString once = Counts(Dst.get());
    Import();
    EXPECT_EQ(Counts(Dst.get()), once) << "the second import matches every recipe through its synonym";
}

// Exports only the programme and expects its recipes to follow by reference. The rows are then
// compared by name and GUID, and the links are also counted.
TEST_F(RcpExchangeTest, TheDemoProgrammeArrivesWithItsRawsAndItsRecipesLinked)
{
    const std::vector<int> prg = IDs(QStringLiteral("select FEED_PRG_ID from FEED_PRG_LIST"));
    // Exactly one programme is needed: the queries on FEED_PRG_LIST below read a single GUID
    // without a "where".
    ASSERT_EQ(prg.size(), 1u);
    Export(etFeedPrg, prg);
    const pugi::xml_node doc = Entry("FeedPrg.xml");
    ASSERT_TRUE(doc);
    EXPECT_EQ(TXMLFileHeaderType_ct(doc.child("Header")).AddInfo(), 1) << "the kind of the first programme";
    EXPECT_TRUE(Entry("RcpList.xml")) << "the programme's recipes travel with it";
    const QStringList source = PrgRows(Src.get());
    // Keeps an empty comparison from passing. The programme's header row and the three recipe
    // links expected below already make 4.
    ASSERT_GE(source.size(), 4);
    Import();
    EXPECT_ROWS(PrgRows(Dst.get()), source);
    EXPECT_EQ(ScalarSql(Dst.get(), QStringLiteral("select count(*) from FEED_PRG_RCP")).toInt(), 3);
    EXPECT_EQ(ScalarSql(Dst.get(), QStringLiteral("select GUID from FEED_PRG_LIST")).toString(),
              ScalarSql(Src.get(), QStringLiteral("select GUID from FEED_PRG_LIST")).toString())
        << "a programme added as new keeps its GUID";
    // The inner join limits the check to recipes linked to a programme, and a single one without a
    // document group makes the count differ from 0.
    EXPECT_EQ(ScalarSql(Dst.get(), QStringLiteral("select count(*) from DOC_DCT d join FEED_PRG_RCP f on f.RCP_ID = d.DOC_ID "
                                                  "where d.DOC_GROUP_ID is null")).toInt(),
              0) << "the programme's recipes are in the archive";

    const QString once = Counts(Dst.get());
    Import();
    EXPECT_EQ(Counts(Dst.get()), once) << "imported again: nothing duplicated";
}

// The wizard only has to build its data from the package for this. The test asks it for the
// message numbers directly and makes no import of its own.
TEST_F(RcpExchangeTest, TheWizardTellsTheArchivesOfTheKindItsPackageHolds)
{
    // Each case pairs the root kind of an export with the window the wizard is opened for and the
    // messages expected, in order.
    const struct {
        TExportType Root;
        TImportingObjectTypeUI Window;
        const char* Select;
        std::vector<int> Messages;
    } cases[] = {
        {etRcp, iotUIRecipe, "select first 1 RCP_ID from RCPLIST order by RCP_ID", {1038}},
        // The programmes' archive and, for the recipes that came with them, the recipes'.
        {etFeedPrg, iotUIFeedPrg, "select FEED_PRG_ID from FEED_PRG_LIST", {1037, 1038}},
    };
    for (const auto& c : cases) {
        Export(c.Root, IDs(QString::fromLatin1(c.Select)));
        // The wizard gets a function that makes importers instead of an importer, so each call
        // hands it a new one on Dst. The last argument answers Yes to any question, which keeps
        // the test from waiting for a user.
        TdmXMLImportWizard wizard(
            c.Window, [this] { return std::make_unique<TImporter>(ContextOn(Dst.get()), EveryImporter()); },
            [](const QString&, TSeverityCode, TMsgButtons) { return TMsgAnswer::Yes; });
        wizard.BuildData(Package);
        // Vectors are compared element by element, so the order counts too: a programme package
        // must give 1037 and then 1038, not the reverse.
        EXPECT_EQ(wizard.ImportedObjectsMessages(), c.Messages) << ExportTypeToStr(c.Root).toStdString();
    }
}

// Builds a cycle in the source, recipe a using b and b using a, and exports only a. The export has
// to end, write both recipes once, and leave enough in the package for the import to restore both
// links.
TEST_F(RcpExchangeTest, RecipesThatUseEachOtherAreWrittenOnceEachAndLinkedBothWays)
{
    const std::vector<int> ids = IDs(QStringLiteral("select first 2 RCP_ID from RCPLIST r join DOC_DCT d on d.DOC_ID = r.RCP_ID "
                                                    "where d.DOC_TYPE_ID = 21 order by RCP_ID"));
    ASSERT_EQ(ids.size(), 2u);
    const int a = ids[0], b = ids[1];
    // Turns the owner's first line with a positive percentage into a line that uses the other
    // recipe. The parameters follow the question marks: the used recipe for DOC_ID, the used
    // recipe again to look up its product, then the owner whose line is changed.
    const auto link = [&](int owner, int used) {
        // The line holds the used recipe's product.
        ExecSql(Src.get(), QStringLiteral("update RCPREP set DOC_ID = ?, RAW_ID = (select PROD_ID from RCPLIST where RCP_ID = ?) "
                                          "where RCPREP_ID = (select min(RCPREP_ID) from RCPREP where RCP_ID = ? and RAW_PERCENT > 0)"),
                {used, used, owner});
    };
    link(a, b);
    link(b, a);
    // Recipe b is not named here. It can reach the package only because a line of a refers to it.
    Export(etRcp, {a});
    const pugi::xml_node doc = Entry("RcpList.xml");
    std::vector<int> written;
    for (pugi::xml_node r = doc.child("RcpList").child("Rcp"); r; r = r.next_sibling("Rcp"))
        written.push_back(r.attribute("ID").as_int());
    // Starting from a, the export meets b first and writes it first. The reference from b back to
    // a must not write a a second time, so the list is b, a and not a, b, a.
    EXPECT_EQ(written, (std::vector<int>{b, a})) << "the used recipe first, each once";
    EXPECT_EQ(TXMLFileHeaderType_ct(doc.child("Header")).AddInfo(), 21);

    Import();
    // Links are written as pairs of text numbers, such as "owner>used", because document IDs may
    // differ in Dst. The inner join on DOC_ID leaves out lines that use no recipe.
    const QStringList links = Strings(Dst.get(), QStringLiteral("select o.STRNUM || '>' || u.STRNUM from RCPREP l join DOC_DCT o on o.DOC_ID = l.RCP_ID "
                                                                "join DOC_DCT u on u.DOC_ID = l.DOC_ID"));
    const QStringList expected = Strings(Src.get(), QStringLiteral("select o.STRNUM || '>' || u.STRNUM from RCPREP l join DOC_DCT o on o.DOC_ID = l.RCP_ID "
                                                                   "join DOC_DCT u on u.DOC_ID = l.DOC_ID"));
    // Sets ignore the order of the rows, but they also hide repeats, so the size is checked
    // separately: the cycle has two links and there must be two rows.
    EXPECT_EQ(QSet<QString>(links.begin(), links.end()), QSet<QString>(expected.begin(), expected.end()));
    EXPECT_EQ(links.size(), 2);
    // Both sides of the condition are IDs of Dst, so this holds only if the line's raw and the
    // used recipe's product were translated to the same raw.
    EXPECT_EQ(ScalarSql(Dst.get(), QStringLiteral("select count(*) from RCPREP l join RCPLIST u on u.RCP_ID = l.DOC_ID "
                                                  "where l.RAW_ID = u.PROD_ID")).toInt(),
              2)
        << "each line holds the product of the recipe it uses";
}

// Exports the same programme twice, first with all export rights switched off and then with the
// defaults. The second run shows that the first one left the data out because of the rights and
// not because the source had none.
TEST_F(RcpExchangeTest, WithoutTheExportRightsNoClientPriceListOrPriceLeaves)
{
    const std::vector<int> prg = IDs(QStringLiteral("select FEED_PRG_ID from FEED_PRG_LIST"));
    // The programme and the documents are given a client first. Without one, the zero client and
    // enterprise IDs below would be found whatever the rights are.
    ExecSql(Src.get(), QStringLiteral("update FEED_PRG_LIST set CLIENT_ID = 1, ENTERPRISE_ID = 1"));
    ExecSql(Src.get(), QStringLiteral("update DOC_DCT set CLIENT_ID = 1"));
    // Each right has a parameter name of its own. Walking through ExportRights() also covers a
    // right that is added to that list later.
    Export(etFeedPrg, prg, [](TExporter& run) {
        for (const QString& right : TExporter::ExportRights())
            run.Parameters().SetValue(TExporter::ExportRightToParamName(right), false);
    });
    // An entry that is not in the package gives an empty node, which counts as false.
    EXPECT_FALSE(Entry("Clients.xml"));
    EXPECT_FALSE(Entry("PriceLists.xml"));
    const pugi::xml_node p = Entry("FeedPrg.xml").child("FeedPrgList").child("FeedPrg");
    // In pugixml as_int() gives 0 for a missing attribute, so these checks accept both an
    // attribute that is left out and one written as 0.
    EXPECT_EQ(p.attribute("ClientID").as_int(), 0);
    EXPECT_EQ(p.attribute("EnterpriseID").as_int(), 0);
    EXPECT_EQ(p.attribute("HotRawListID").as_int(), 0);
    const pugi::xml_node rcps = Entry("RcpList.xml").child("RcpList");
    int lines = 0;
    for (pugi::xml_node r = rcps.child("Rcp"); r; r = r.next_sibling("Rcp")) {
        EXPECT_EQ(r.attribute("ClientID").as_int(), 0);
        EXPECT_EQ(r.attribute("HotRawListID").as_int(), 0);
        EXPECT_EQ(r.attribute("ProdPrice").as_double(), 0.0);
        for (pugi::xml_node l = r.child("RcpRawList").child("RcpRaw"); l; l = l.next_sibling("RcpRaw"), ++lines) {
            EXPECT_EQ(l.attribute("RawPrice").as_double(), 0.0);
            // Unlike its neighbours this attribute has to be present: if it were missing, it would
            // read as 0 and not as 1.
            EXPECT_EQ(l.attribute("CurrencyID").as_int(), 1);
            EXPECT_EQ(l.attribute("HotRawListID").as_int(), 0);
        }
    }
    // The checks on the lines sit inside loops that would pass silently over an empty list, so at
    // least one line must have been seen.
    EXPECT_GT(lines, 0);

    // With them, the programme's client and price list travel.
    Export(etFeedPrg, prg);
    EXPECT_TRUE(Entry("Clients.xml"));
    EXPECT_TRUE(Entry("PriceLists.xml"));
    EXPECT_EQ(Entry("FeedPrg.xml").child("FeedPrgList").child("FeedPrg").attribute("HotRawListID").as_int(), 2);
}

// A damaged package is refused while it is read, or its import undone: nothing is written.
TEST_F(RcpExchangeTest, SheetRowsWithoutANamingBringNoNamelessCostItemAlsoFromAnOlderPackage)
{
    // Picks the recipe with the lowest ID among those that have rows in RCP_OVP; a recipe without
    // them would leave nothing to test.
    const std::vector<int> ids = IDs(QStringLiteral("select first 1 RCP_ID from RCP_OVP group by RCP_ID order by RCP_ID"));
    ASSERT_EQ(ids.size(), 1u);
    ExecSql(Src.get(), QStringLiteral("update RCP_OVP set OAVN_ID = null where RCP_ID = ?"), {ids[0]});
    // The number of rows whose naming was just cleared. It is what the receiving database must
    // hold at the end.
    const int rows = ScalarSql(Src.get(), QStringLiteral("select count(*) from RCP_OVP where RCP_ID = ?"), {ids[0]}).toInt();
    ASSERT_GT(rows, 0);
    Export(etRcp, ids);
    const pugi::xml_node list = Entry("RcpList.xml").child("RcpList");
    EXPECT_FALSE(list.child("OVPNamingList").child("OVPNaming")) << "no naming of nothing travels";
    // A missing NamingID reads as 0 as well, so an item passes whether the attribute is left out
    // or written as 0.
    for (pugi::xml_node sheet = list.child("Rcp").child("OVPAlgList").child("OVPAlg"); sheet; sheet = sheet.next_sibling("OVPAlg"))
        for (pugi::xml_node item = sheet.child("Item"); item; item = item.next_sibling("Item"))
            EXPECT_EQ(item.attribute("NamingID").as_int(), 0);
    // A package of an earlier version names those rows by a naming of id 0 without a name.
    EditEntry("RcpList.xml", [](pugi::xml_node root) { root.child("RcpList").child("OVPNamingList").append_child("OVPNaming").append_attribute("ID") = 0; });
    // Dst may already hold namings of its own, so the count is taken before the import and
    // compared afterwards instead of being expected to be 0.
    const int namings = ScalarSql(Dst.get(), QStringLiteral("select count(*) from OVP_ALG_VAL_NAMING")).toInt();
    {
        // Driven by hand because the importer's lists have to be examined between loading and
        // importing. AddUndecidedAsNew is left out on purpose: the loaded objects must all have an
        // action already, which the check before MakeImport confirms.
        TImporter imp(ContextOn(Dst.get()), EveryImporter());
        imp.LoadFile(Package, etPktHeader);
        EXPECT_EQ(imp.GetImportingObjectsList(iotOVPNaming).Count(), 0) << "nothing to decide about";
        EXPECT_TRUE(imp.IsAllObjectsHasAssignedAction());
        imp.MakeImport();
    }
    EXPECT_EQ(ScalarSql(Dst.get(), QStringLiteral("select count(*) from OVP_ALG_VAL_NAMING")).toInt(), namings);
    // The receiving database had no recipes: every row is the new recipe's.
    EXPECT_EQ(ScalarSql(Dst.get(), QStringLiteral("select count(*) from RCP_OVP where OAVN_ID is null")).toInt(), rows);
    // Together with the line above: as many rows without a naming as there are rows at all, so
    // none was dropped and none was given a naming.
    EXPECT_EQ(ScalarSql(Dst.get(), QStringLiteral("select count(*) from RCP_OVP")).toInt(), rows);
}

// Each case exports a good package, breaks one reference in it and expects an exception with the
// right message. The table counts of Dst must then be the same as before the first case.
TEST_F(RcpExchangeTest, APackageThatLacksWhatItsRecipesNameIsRefusedWithNothingWritten)
{
    const std::vector<int> prg = IDs(QStringLiteral("select FEED_PRG_ID from FEED_PRG_LIST"));
    // AtLoad tells whether LoadFile itself must refuse the package or only a later step. Root
    // defaults to the programme, and only the first case replaces it, with a recipe.
    const struct {
        const char* What;
        const char* Entry;
        std::function<void(pugi::xml_node)> Edit;
        const char* Message;
        bool AtLoad;
        TExportType Root = etFeedPrg;
    } cases[] = {
        {"a raw the package lacks", "Raw.xml",
         [this](pugi::xml_node root) {
             // The raw to remove is looked up in the recipe list, as the raw of the first recipe's
             // first line, so it is certain that something in the package refers to it.
             const int raw = Entry("RcpList.xml").child("RcpList").child("Rcp").child("RcpRawList").child("RcpRaw").attribute("RawID").as_int();
             for (pugi::xml_node r = root.child("RawList").child("Raw"); r; r = r.next_sibling("Raw"))
                 if (TXMLObjectHeaderType_ct(r.child("Header")).ID() == raw) {
                     // Return at once: the removed node is gone, and the loop could not go on from
                     // it to its next sibling.
                     root.child("RawList").remove_child(r);
                     return;
                 }
             // If no raw was removed, the package would still be whole and the case would test
             // nothing, so this is reported as a failure.
             ADD_FAILURE() << "raw " << raw << " is not in the package";
         },
         "ссылается на объект вида \"Ингредиенты\" с ID=", true, etRcp},
        {"a nested recipe missing", "RcpList.xml",
         [](pugi::xml_node root) { root.child("RcpList").child("Rcp").child("RcpRawList").child("RcpRaw").attribute("DocID").set_value(99999); },
         "(Рецепты) ссылается на объект вида \"Рецепты\" с ID=99999, которого в пакете нет.", true},
        {"a programme recipe missing", "FeedPrg.xml",
         [](pugi::xml_node root) { root.child("FeedPrgList").child("FeedPrg").child("RCPList").child("Rcp").attribute("RcpID").set_value(99998); },
         "(Кормовые программы) ссылается на объект вида \"Рецепты\" с ID=99998, которого в пакете нет.", true},
        {"a programme whose recipe fails", "RcpList.xml",
         [](pugi::xml_node root) {
             // Changes a nutrient value in the last recipe of the list. This reference is not
             // refused at loading but only when the recipe is imported, so the case also shows
             // that what the same import had done before that point is undone.
             root.child("RcpList").last_child().child("RcpRawList").child("RcpRaw").child("RcpRawQltList").child("RcpRawQlt").attribute("ID").set_value(99997);
         },
         "(Рецепты) не может быть импортирован: он ссылается на объект вида \"Показатели питательности\" с ID=99997, которого в пакете нет.",
         false},
    };
    // Taken once, before the first case. Comparing each case with it also shows that the cases
    // leave nothing behind for one another.
    const QString before = Counts(Dst.get());
    for (const auto& c : cases) {
        // Each case starts from a newly exported package, so the edits do not add up. For the
        // recipe case one recipe is enough; the others export the programme.
        Export(c.Root, c.Root == etRcp ? IDs(QStringLiteral("select first 1 RCP_ID from RCPLIST order by RCP_ID")) : prg);
        EditEntry(c.Entry, c.Edit);
        try {
            TImporter imp(ContextOn(Dst.get()), EveryImporter());
            imp.LoadFile(Package, etPktHeader);
            // Reached only when loading succeeded, which is right only for a case with AtLoad
            // false. For the others LoadFile has to throw, and control goes straight to the catch.
            EXPECT_FALSE(c.AtLoad) << c.What << ": refused while read";
            imp.AddUndecidedAsNew();
            imp.MakeImport();
            // Reached only if neither loading nor importing threw an exception.
            ADD_FAILURE() << c.What << ": imported";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.Message))) << c.What << ": " << e.Message().toStdString();
        }
        // Stands after the try block, so it runs whichever step refused the package, and the
        // importer has been destroyed by then.
        EXPECT_EQ(Counts(Dst.get()), before) << c.What << ": nothing written";
    }
}

} // namespace

namespace {

// Two nutrients of one recipe led to the same nutrient of Dst would give that recipe two entries
// for it. CheckBeforeImporting must report this through its result and message; MakeImport is not
// called at all.
TEST_F(RcpExchangeTest, TwoNutrientsOfANewRecipeMappedOntoOneAreRefusedBeforeAnythingIsWritten)
{
    Export(etRcp, IDs(QStringLiteral("select first 1 RCP_ID from RCPLIST order by RCP_ID")));
    TImporter imp(ContextOn(Dst.get()), EveryImporter());
    imp.LoadFile(Package, etPktHeader);
    imp.AddUndecidedAsNew();
    TImportingObjectHolder* rcp = imp.GetImportingObjectsList(iotRcp)[0];
    // The case is about a new recipe, so it is first made sure that this one was not matched to an
    // existing one.
    ASSERT_EQ(rcp->Action(), oaAddAsNew);
    std::vector<TImportingObjectHolder*> nutrients;
    // The same nutrient may appear more than once among the subholders. Leaving out repeats makes
    // sure that the first two in the list are different objects, as the mapping below needs.
    for (TImportingObjectHolder* sub : rcp->Subholders())
        if (sub->Type() == iotQlt && std::find(nutrients.begin(), nutrients.end(), sub) == nutrients.end())
            nutrients.push_back(sub);
    ASSERT_GE(nutrients.size(), 2u);
    // Sends the second nutrient to the target of the first, the decision a user could make by
    // hand.
    nutrients[1]->SetDstID(nutrients[0]->DstID());
    QString msg;
    EXPECT_FALSE(imp.CheckBeforeImporting(msg));
    // The message has to name the recipe concerned as well as the reason, so that the user can
    // find it.
    EXPECT_TRUE(msg.contains(rcp->Name()) && msg.contains(QStringLiteral("сопоставленных с одним и тем же показателем"))) << msg.toStdString();
}

} // namespace

namespace {

// Holds the lock an editor would take, tries to export, then releases the lock and exports again.
// The successful second run shows that the lock alone stopped the first.
TEST_F(RcpExchangeTest, ADocumentOpenForEditingElsewhereStopsTheExportAndLeavesNoPackage)
{
    // Locked as the editors lock them when they open one.
    const struct {
        const char* What;
        TExportType Root;
        const char* Select;
        std::function<bool(TFbTransaction&, int)> Lock;
        const char* Message;
    } cases[] = {
        {"a recipe", etRcp, "select first 2 RCP_ID from RCPLIST order by RCP_ID",
         [](TFbTransaction& t, int id) { return TRcpStorage::TryLockDocument(&t, id); }, "используется другим пользователем!"},
        {"a programme", etFeedPrg, "select FEED_PRG_ID from FEED_PRG_LIST order by FEED_PRG_ID",
         [](TFbTransaction& t, int id) {
             // LockHeaderRow is used here without a result, so the wrapper returns true to fit the
             // common signature. If it throws, the test fails with that exception.
             TMultiBlendDM::LockHeaderRow(t, id);
             return true;
         },
         "Кормовая программа открыта другим пользователем"},
    };
    for (const auto& c : cases) {
        // Removes the package the previous case exported at its end. Otherwise the check that no
        // file exists would find that old one.
        QFile::remove(Package);
        const std::vector<int> ids = IDs(QString::fromLatin1(c.Select));
        ASSERT_FALSE(ids.empty()) << c.What;
        // The lock must come from a second connection to the same file, as it would from another
        // user. The transaction is declared after its connection and so is destroyed before it.
        auto other = testing_support::OpenDb(Src->DatabaseName());
        TFbTransaction editing(other.get());
        editing.StartTransaction();
        // Locks the last ID. Of the two recipes the first stays free, so the export can get past
        // it and must still leave no package when it meets the second.
        ASSERT_TRUE(c.Lock(editing, ids.back())) << c.What;
        try {
            Export(c.Root, ids);
            ADD_FAILURE() << c.What << ": exported";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.Message))) << c.What << ": " << e.Message().toStdString();
        }
        EXPECT_FALSE(QFile::exists(Package)) << c.What;
        // Ends the editor's transaction and with it the lock, so the same export can now succeed.
        editing.Rollback();
        Export(c.Root, ids);
        EXPECT_TRUE(QFile::exists(Package)) << c.What << ": once the editor lets it go";
    }
}

} // namespace

namespace {

// Stores binary data in the ECONOMIC columns of the programme and of one of its recipes, and
// follows it into the package and into Dst. Only the programme is exported, so the recipe's data
// has to come along with the recipe.
TEST_F(RcpExchangeTest, EconomicWorksheetsTravelAsEntriesOfTheirOwnAndARecipesArrivesWithIt)
{
    const int prg = IDs(QStringLiteral("select FEED_PRG_ID from FEED_PRG_LIST")).at(0);
    const int rcp = IDs(QStringLiteral("select first 1 RCP_ID from FEED_PRG_RCP order by SEQUENCE_ID")).at(0);
    // The length is given because the data is binary: 20 characters of text and two control bytes
    // make 22. The other sheet is 3000 equal bytes, so its length can be checked on its own as
    // well.
    const QByteArray prgSheet("programme worksheet \x01\x02", 22), rcpSheet(3000, '\x7f');
    ExecSql(Src.get(), QStringLiteral("update FEED_PRG_LIST set ECONOMIC = ?"), {prgSheet});
    ExecSql(Src.get(), QStringLiteral("update RCPLIST set ECONOMIC = ? where RCP_ID = ?"), {rcpSheet, rcp});
    Export(etFeedPrg, {prg});
    // Looking up a name that is not in the map gives an empty array, which differs from both
    // sheets, so a missing entry fails the comparison below.
    std::map<QString, QByteArray> entries;
    for (const TZipEntry& e : ReadZip(Package))
        entries[e.Name] = e.Bytes;
    // The entry names carry the IDs of the source database, which is how a row in the XML and its
    // binary entry are tied together within one package.
    EXPECT_EQ(entries[QStringLiteral("fp_economic_id_%1").arg(prg)], prgSheet);
    EXPECT_EQ(entries[QStringLiteral("rcp_economic_id_%1").arg(rcp)], rcpSheet);
    EXPECT_EQ(Entry("FeedPrg.xml").child("FeedPrgList").child("FeedPrg").attribute("EconomicFile").as_string(),
              QStringLiteral("fp_economic_id_%1").arg(prg).toStdString());

    Import();
    // The recipe here is the one of the source's GUID.
    const QString guid = ScalarSql(Src.get(), QStringLiteral("select RCP_GUID from RCPLIST where RCP_ID = ?"), {rcp}).toString();
    // The recipe may have another ID in Dst, so it is found by its GUID. The placeholder %1 takes
    // the expression to select, while the GUID is passed as a query parameter.
    const QString here = QStringLiteral("select %1 from RCPLIST r where r.RCP_GUID = ?");
    EXPECT_EQ(ScalarSql(Dst.get(), here.arg(QStringLiteral("octet_length(r.ECONOMIC)")), {guid}).toInt(), 3000);
    EXPECT_EQ(ScalarSql(Dst.get(), here.arg(QStringLiteral("r.ECONOMIC")), {guid}).toByteArray(), rcpSheet);
    EXPECT_FALSE(ScalarSql(Dst.get(), QStringLiteral("select ECONOMIC from FEED_PRG_LIST")).isValid())
        << "a programme's worksheet is not read";
}

} // namespace

namespace {

// The user's decisions: a programme recipe mapped onto a recipe here, a
// nutrient ignored.
TEST_F(RcpExchangeTest, AProgrammeLinksToTheRecipeItsRecipeIsMappedOntoAndDropsTheValuesOfAnIgnoredNutrient)
{
    const int prg = IDs(QStringLiteral("select FEED_PRG_ID from FEED_PRG_LIST")).at(0);
    const std::vector<int> prgRecipes = IDs(QStringLiteral("select RCP_ID from FEED_PRG_RCP order by SEQUENCE_ID"));
    ASSERT_EQ(prgRecipes.size(), 3u);
    // A recipe of this database to map onto: another demo recipe, brought first.
    const int other = IDs(QStringLiteral("select first 1 RCP_ID from RCPLIST r where not exists (select 1 from FEED_PRG_RCP f "
                                         "where f.RCP_ID = r.RCP_ID) order by RCP_ID")).at(0);
    Export(etRcp, {other});
    Import();
    // The recipe's ID in Dst, where it may differ from `other`; it has just been imported and is
    // the only recipe there.
    const int here = ScalarSql(Dst.get(), QStringLiteral("select max(RCP_ID) from RCPLIST")).toInt();
    // A nutrient that the programme's raws really have values for, so that ignoring it has
    // something to drop. Its ID is also used in the queries on Dst, both databases being copies of
    // the same distribution database.
    const int ignored = ScalarSql(Src.get(), QStringLiteral("select first 1 v.QLT_ID from FEED_PRG_RAW_QLT v order by v.QLT_ID")).toInt();
    ASSERT_NE(ignored, 0);

    Export(etFeedPrg, {prg});
    {
        TImporter imp(ContextOn(Dst.get()), EveryImporter());
        imp.LoadFile(Package, etPktHeader);
        // The object is looked up by its ID in the package, while SetDstID takes an ID of Dst.
        // Both decisions must come before AddUndecidedAsNew, which would otherwise settle these
        // objects as well.
        imp.GetImportingObjectsList(iotRcp).GetByID(prgRecipes[0])->SetDstID(here);
        imp.GetImportingObjectsList(iotQlt).GetByID(ignored)->SetAction(oaIgnore);
        imp.AddUndecidedAsNew();
        imp.MakeImport();
    }
    // The lowest sequence number is the place of prgRecipes[0], the recipe that was mapped, as
    // that list was read in the same order.
    EXPECT_EQ(ScalarSql(Dst.get(), QStringLiteral("select RCP_ID from FEED_PRG_RCP where SEQUENCE_ID = (select min(SEQUENCE_ID) from FEED_PRG_RCP)")).toInt(),
              here)
        << "the mapped recipe is linked";
    // One recipe was there before, and of the programme's three the mapped one adds nothing: 1 + 2
    // = 3. A copy of it would make 4.
    EXPECT_EQ(ScalarSql(Dst.get(), QStringLiteral("select count(*) from RCPLIST")).toInt(), 3) << "no copy of the mapped recipe";
    EXPECT_EQ(ScalarSql(Dst.get(), QStringLiteral("select count(*) from FEED_PRG_RAW_QLT where QLT_ID = ?"), {ignored}).toInt(), 0);
    EXPECT_GT(ScalarSql(Dst.get(), QStringLiteral("select count(*) from FEED_PRG_RAW_QLT")).toInt(), 0) << "the other values are written";
    // The recipe `here` is left out because it was imported earlier, when no nutrient was ignored,
    // and may rightly have this one. A ratio names two nutrients, so the ignored one is looked for
    // on both sides.
    EXPECT_EQ(ScalarSql(Dst.get(), QStringLiteral("select count(*) from RCPCORRQ where (QLT_ID = ? or QLT_ID_2 = ?) and RCP_ID <> ?"),
                        {ignored, ignored, here}).toInt(),
              0)
        << "the programme's new recipes carry no constraint on it";
    // The same for the nutrient values of the recipe lines, again without those of the recipe
    // imported earlier.
    EXPECT_EQ(ScalarSql(Dst.get(), QStringLiteral("select count(*) from RCP_RAW_QLT v join RCPREP l on l.RCPREP_ID = v.RCPREP_ID "
                                                  "where v.QLT_ID = ? and l.RCP_ID <> ?"), {ignored, here}).toInt(),
              0);
}

} // namespace
