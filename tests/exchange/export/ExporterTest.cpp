// The export driver on a copy of the distribution database with its demo
// recipes: the package, its documents, the export log, the failures.
#include "exchange/export/Exporter.h"
#include "exchange/export/PbqContainer.h"
#include "exchange/export/binding/RcpDocument_rcp.h"
#include "tests/exchange/export/ExchangeTestSupport.h"
#include "tests/exchange/export/RcpRowsCheck.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace exchange_test;

namespace {

// Each test gets its own copy of the demo database, exports recipes from it into a package in a
// temporary directory, and reads that package back to compare it with the tables. SetUp opens the
// copy, names the sheet rows and collects the recipe IDs; Export then carries one run from opening
// the package to finishing it. Failures are provoked through a callback that changes the run
// before it finishes. The EXPORT_LOG count tells whether a run was recorded.
class ExporterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testing_support::LoadFbClient());
        ASSERT_TRUE(testing_support::CopyDistributionDb(Dir.filePath(QStringLiteral("src.fdb")), true));
        Db = testing_support::OpenDb(Dir.filePath(QStringLiteral("src.fdb")));
        // Must happen before any export: the tests look for sheet row names in the document, and
        // the demo rows have none of their own.
        NameDemoSheetRows(Db.get());
        Ids = DemoRecipeIDs(Db.get());
        // Guards the tests that take Ids[0], and makes sure that an export of all IDs covers
        // several recipes.
        ASSERT_GE(Ids.size(), 3u);
    }

    // Writes the recipes into `file`; `prepare` may change the run before it finishes.
    void Export(const QString& file, const std::vector<int>& ids, const std::function<void(TExporter&)>& prepare = {})
    {
        TExporter run(etRcp, ContextOn(Db.get()), RcpRowsCatalogue());
        // The order matters: the package is opened first, prepare may then alter the run, the
        // recipes are queued, and DoExport does the writing last.
        run.MakePkt(file);
        // An empty std::function throws when called, so the default argument has to be tested
        // first.
        if (prepare)
            prepare(run);
        for (int id : ids)
            run.RootExporter().AddObjID(etRcp, id);
        run.DoExport();
    }

    int LogRows() { return testing_support::ScalarSql(Db.get(), QStringLiteral("select count(*) from EXPORT_LOG")).toInt(); }

    QTemporaryDir Dir;
    // Members are destroyed in reverse order, so Db, declared after Dir, closes the database
    // before the temporary directory with its file is removed.
    std::unique_ptr<TFbDatabase> Db;
    std::vector<int> Ids;
};

TEST_F(ExporterTest, ThePackageOfTheDemoRecipesOpensAsAZipAndEveryDocumentCarriesItsHeader)
{
    const QString file = Dir.filePath(QStringLiteral("demo.pbq"));
    Export(file, Ids);
    const auto entries = ReadZip(file);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Name, QStringLiteral("RcpList.xml")) << "the root's document first";
    EXPECT_EQ(entries[1].Name, QStringLiteral("Packet.xml")) << "the header last";
    for (const auto& e : entries) {
        EXPECT_EQ(e.Method, ZIP_CM_DEFLATE);
        EXPECT_TRUE(e.Bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << e.Bytes.left(60).toStdString();
    }
    // A reader that is not ours takes it as a zip too.
    QProcess py;
    // The script fails with a non-zero exit code if testzip finds a damaged entry. Otherwise it
    // prints each name with its compression type, where 8 is deflate, in the order of the
    // archive's directory.
    py.start(QStringLiteral("python3"), {QStringLiteral("-c"),
                                         QStringLiteral("import sys, zipfile\nz = zipfile.ZipFile(sys.argv[1])\n"
                                                        "assert z.testzip() is None\n"
                                                        "print(','.join(i.filename + ':' + str(i.compress_type) for i in z.infolist()))"),
                                         file});
    // Also false if python3 cannot be started, so the test needs it on the machine.
    ASSERT_TRUE(py.waitForFinished(60000));
    EXPECT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(py.readAllStandardOutput()).trimmed(), QStringLiteral("RcpList.xml:8,Packet.xml:8"));

    const auto packet = LoadPacketHeader(entries[1].Bytes);
    TXMLPacketHeaderType h(packet->Root());
    EXPECT_EQ(h.Header().Type(), QStringLiteral("PktHeader"));
    EXPECT_EQ(h.ExportType(), QStringLiteral("Rcp"));
    EXPECT_EQ(h.Tag(), PacketTagText());
    EXPECT_EQ(h.Tag().size(), 23);
    // The context is built again without a database, just to get at the constants that ContextOn
    // fills in.
    EXPECT_EQ(h.Organization(), ContextOn(nullptr).EnterpriseName);
    EXPECT_EQ(h.OrganizationGUID(), XmlGuidText(ContextOn(nullptr).EnterpriseGUID));
    EXPECT_EQ(h.PabulonUser(), QStringLiteral("Технолог"));
    EXPECT_EQ(h.Language(), QStringLiteral("RU"));
    EXPECT_FALSE(h.Encrypted());
    EXPECT_FALSE(XmlToDateTime(h.ExportTime(), QStringLiteral("ExportTime")).isNull());
    const auto rcpList = LoadRcpList(entries[0].Bytes);
    TXMLRcpListType_rcp root(rcpList->Root());
    const TXMLFileHeaderType_ct rh = root.Header();
    EXPECT_EQ(rh.Type(), QStringLiteral("Rcp"));
    EXPECT_EQ(rh.FileName(), QStringLiteral("RcpList.xml"));
    EXPECT_EQ(rh.Version().Version(), 2);
    EXPECT_EQ(rh.Version().MinVersion(), 1);
    // The kind is looked up for Ids[0] because Export queues the IDs in their given order, which
    // makes this the first recipe.
    const int firstType = testing_support::ScalarSql(Db.get(), QStringLiteral("select DOC_TYPE_ID from DOC_DCT where DOC_ID = ?"), {Ids[0]}).toInt();
    EXPECT_EQ(rh.AddInfo(), firstType) << "the kind of the first recipe written for itself";
    // The header lists itself too, so the count equals the two entries of the archive.
    ASSERT_EQ(h.Files().Count(), 2);
    EXPECT_EQ(h.Files()[0].FileName(), QStringLiteral("RcpList.xml"));
    EXPECT_EQ(h.Files()[0].AddInfo(), firstType);
    EXPECT_EQ(h.Files()[1].FileName(), QStringLiteral("Packet.xml"));
    EXPECT_EQ(LogRows(), 1);
    // The log keeps the bare file name without its directory. The query relies on there being a
    // single row, which the line before checks.
    EXPECT_EQ(testing_support::ScalarSql(Db.get(), QStringLiteral("select FILENAME || '|' || EXPORT_TYPE || '|' || PB_USER from EXPORT_LOG")).toString(),
              QStringLiteral("demo.pbq|Rcp|Технолог"));
}

TEST_F(ExporterTest, TheRecipeDocumentReadsBackAsTheRecipesAreStored)
{
    const QString file = Dir.filePath(QStringLiteral("demo.pbq"));
    Export(file, Ids);
    TPbqReader package(file);
    const auto doc = LoadRcpList(package.Read(QStringLiteral("RcpList.xml")));
    const TXMLRcpListType_rcp root(doc->Root());
    // All queries of the comparison share this one transaction, which is committed at the very
    // end.
    auto tr = CreateReadCommittedTransaction(Db.get());
    std::set<int> seen;
    // These totals are checked after the loops, because comparing an empty document with empty
    // tables would otherwise pass without testing anything.
    int lines = 0, values = 0, constraints = 0, sheetRows = 0;
    for (const TXMLRcpType_rcp& rcp : root.RcpList().Items()) {
        const int id = rcp.ID();
        // insert reports false in second for an ID already in the set, which reveals a recipe
        // written twice.
        EXPECT_TRUE(seen.insert(id).second) << "recipe " << id << " written once";
        IGCFIBQuery h = ExecFIBSQL(Db.get(), RcpSelect(), {id}, tr.get());
        ASSERT_FALSE(h->Eof());
        ExpectCols(rcp, *h, RcpCols());
        EXPECT_EQ(rcp.RCPGUID(), StrToGUIDNoBraces(h->FieldByName(QStringLiteral("RCP_GUID")).AsString()));
        EXPECT_EQ(rcp.CreationDate(), h->FieldByName(QStringLiteral("CDATE")).AsDateTime());
        EXPECT_EQ(rcp.V_2().RSLID(), h->FieldByName(QStringLiteral("RSL_ID")).AsInteger());
        EXPECT_EQ(rcp.V_2().ExternalID(), h->FieldByName(QStringLiteral("EXTERNAL_ID")).AsString());
        // The attribute must be present for document kind 22 and absent for every other kind, not
        // merely empty.
        EXPECT_EQ(rcp.HasAttr("PrmxConc"), rcp.DocType() == 22);
        IGCFIBQuery q = ExecFIBSQL(Db.get(), RawSelect(), {id}, tr.get());
        const auto raws = rcp.RcpRawList().Items();
        // The rows of the query and the items of the document are walked side by side, so the
        // document must keep the order of RawSelect.
        size_t i = 0;
        for (; !q->Eof(); q->Next(), ++i) {
            // Stops before an index past the end when the document has fewer lines than the table;
            // the comparison of i with raws.size() after the loop catches the opposite case.
            ASSERT_LT(i, raws.size());
            ExpectCols(raws[i], *q, RawCols());
            EXPECT_EQ(raws[i].V_2().SequenceID(), q->FieldByName(QStringLiteral("SEQUENCE_ID")).AsInteger());
            EXPECT_EQ(raws[i].HasPrmxRawExt(), rcp.DocType() == 22);
            // Values are matched by position, so the document has to hold them in ascending QLT_ID
            // order.
            IGCFIBQuery v = ExecFIBSQL(Db.get(), QStringLiteral("select * from RCP_RAW_QLT where RCPREP_ID = ? order by QLT_ID"),
                                       {raws[i].RcpRepID()}, tr.get());
            const auto vals = raws[i].RcpRawQltList().Items();
            size_t k = 0;
            for (; !v->Eof(); v->Next(), ++k) {
                ASSERT_LT(k, vals.size());
                ExpectCols(vals[k], *v, RawQltCols());
            }
            EXPECT_EQ(k, vals.size());
            values += int(k);
        }
        EXPECT_EQ(i, raws.size()) << "recipe " << id;
        lines += int(i);
        IGCFIBQuery c = ExecFIBSQL(Db.get(), QltSelect(), {id}, tr.get());
        const auto qlts = rcp.RcpQltList().Items();
        size_t j = 0;
        for (; !c->Eof(); c->Next(), ++j) {
            ASSERT_LT(j, qlts.size());
            ExpectCols(qlts[j], *c, QltCols());
            // A constraint counts as a relation exactly when its second nutrient column is not
            // null.
            EXPECT_EQ(qlts[j].IsRelation(), !c->FieldByName(QStringLiteral("QLT_ID_2")).IsNull());
        }
        EXPECT_EQ(j, qlts.size());
        constraints += int(j);
        for (const TXMLOVPAlgType_rcp& sheet : rcp.OVPAlgList().Items()) {
            IGCFIBQuery o = ExecFIBSQL(Db.get(), OVPSelect(), {id, sheet.DocTypeID()}, tr.get());
            const auto items = sheet.Items();
            size_t n = 0;
            for (; !o->Eof(); o->Next(), ++n) {
                ASSERT_LT(n, items.size());
                ExpectCols(items[n], *o, OVPItemCols());
                // Each sheet row refers to its name by ID, and that ID must resolve within the
                // same document, so that a reader needs no dictionary from the source database.
                EXPECT_FALSE(root.OVPNamingList().ByID(items[n].NamingID()).IsNull()) << "every row's name travels";
                EXPECT_NE(items[n].NamingID(), 0);
            }
            EXPECT_EQ(n, items.size());
            sheetRows += int(n);
        }
    }
    // Together with the uniqueness check above, this shows that every requested recipe is there
    // once and that no other recipe came along.
    EXPECT_EQ(seen, std::set<int>(Ids.begin(), Ids.end()));
    EXPECT_GT(lines, 0);
    EXPECT_GT(values, 0);
    EXPECT_GT(constraints, 0);
    EXPECT_GT(sheetRows, 0);
    for (const TXMLOVPNamingType_rcp& n : root.OVPNamingList().Items()) {
        // Entries without a GUID are passed over; the others must carry the stored text, where
        // language 1 of the table appears as RU.
        if (!n.HasGUID())
            continue;
        const QString name = testing_support::ScalarSql(Db.get(), QStringLiteral("select NAMING from OVP_ALG_VAL_NAMING_LNG where OAVN_ID = ? and LANG_ID = 1"), {n.ID()}).toString();
        EXPECT_EQ(n.Naming().NameIn(QStringLiteral("RU")), name);
    }
    tr->Commit();
}

TEST_F(ExporterTest, EachObjectIsWrittenOnceAndAReferenceToNothingWritesNone)
{
    const QString file = Dir.filePath(QStringLiteral("twice.pbq"));
    // The same ID comes before and after a 0, so neither the repeats nor the empty reference may
    // add or suppress a recipe.
    Export(file, {Ids[0], Ids[0], 0, Ids[0]});
    TPbqReader package(file);
    const auto doc = LoadRcpList(package.Read(QStringLiteral("RcpList.xml")));
    int count = 0;
    for (const auto& r : TXMLRcpListType_rcp(doc->Root()).RcpList().Items())
        count += r.ID() == Ids[0] ? 1 : 0;
    EXPECT_EQ(count, 1);

    const QString empty = Dir.filePath(QStringLiteral("empty.pbq"));
    // With nothing but a 0 the export still succeeds: the recipe list is empty, AddInfo falls back
    // to 0, and both documents are in the package.
    Export(empty, {0});
    TPbqReader none(empty);
    const auto nothing = LoadRcpList(none.Read(QStringLiteral("RcpList.xml")));
    EXPECT_EQ(TXMLRcpListType_rcp(nothing->Root()).RcpList().Count(), 0);
    EXPECT_EQ(TXMLRcpListType_rcp(nothing->Root()).Header().AddInfo(), 0);
    EXPECT_EQ(TXMLPacketHeaderType(LoadPacketHeader(none.Read(QStringLiteral("Packet.xml")))->Root()).Files().Count(), 2);
}

TEST_F(ExporterTest, AFailedExportLeavesTheEarlierPackageAsItWasAndLogsNothing)
{
    const QString file = Dir.filePath(QStringLiteral("demo.pbq"));
    Export(file, {Ids[0]});
    // Kept byte for byte, so that any rewriting of the target by a failed run shows up, even one
    // that yields a valid package.
    const QByteArray earlier = FileBytes(file);
    ASSERT_EQ(LogRows(), 1);
    // Each row pairs a fault with a fragment of the message it must produce. The faults arise at
    // different points: just before logging, while a value is written, and through an object kind
    // that has no exporter.
    const struct {
        const char* Name;
        std::function<void(TExporter&)> Fault;
        const char* Says;
    } faults[] = {
        {"a database error before the log", [](TExporter& run) { run.BeforeExportLog = [] { throw EExchangeError(QStringLiteral("injected")); }; }, "injected"},
        {"a value that is not a number", [](TExporter& run) {
             // The cast is unchecked and holds only while the root exporter of this catalogue is a
             // TRcpRowsExporter. The message has to name the path to the attribute and the object
             // concerned.
             static_cast<TRcpRowsExporter&>(run.RootExporter()).QuantityOverride = std::nan("");
         }, "RcpList/RcpList/Rcp/@Qnt не является числом и не может быть записано в пакет обмена. (объект Rcp"},
        {"an unknown kind", [](TExporter& run) { run.AddObjID(etClient, 1); }, "Not implemented yet"},
    };
    for (const auto& f : faults) {
        try {
            Export(file, Ids, f.Fault);
            // Reached only if the export went through without an exception.
            ADD_FAILURE() << f.Name;
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(f.Says))) << f.Name << ": " << e.Message().toStdString();
        }
        EXPECT_EQ(FileBytes(file), earlier) << f.Name;
        EXPECT_EQ(LogRows(), 1) << f.Name;
        // Hidden files are included in the search, so a temporary .part file left behind under a
        // dotted name is found as well.
        EXPECT_EQ(QDir(Dir.path()).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden).size(), 0) << f.Name;
    }
    try {
        // New files cannot be created under /proc, which gives a real write failure. Only
        // EExchangeError is caught, so an exception of another type would fail the test.
        Export(QStringLiteral("/proc/demo.pbq"), Ids);
        ADD_FAILURE() << "written into /proc";
    } catch (const EExchangeError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("не удаётся записать"))) << e.Message().toStdString();
    }
    EXPECT_EQ(LogRows(), 1);
}

TEST_F(ExporterTest, NamesWithCharactersXmlMustEscapeTravelUnchanged)
{
    // Contains all five characters for which XML defines entities: the ampersand, both angle
    // brackets, the quotation mark and the apostrophe.
    const QString odd = QStringLiteral("Затраты & <прочие> \"цеховые\" 'x'");
    // Every name in language 1 gets this text, so each named entry of the document can be compared
    // with the same string.
    testing_support::ExecSql(Db.get(), QStringLiteral("update OVP_ALG_VAL_NAMING_LNG set NAMING = ? where LANG_ID = 1"), {odd});
    const QString file = Dir.filePath(QStringLiteral("odd.pbq"));
    Export(file, Ids);
    TPbqReader package(file);
    const auto doc = LoadRcpList(package.Read(QStringLiteral("RcpList.xml")));
    int named = 0;
    for (const auto& n : TXMLRcpListType_rcp(doc->Root()).OVPNamingList().Items())
        if (n.HasGUID()) {
            EXPECT_EQ(n.Naming().NameIn(QStringLiteral("RU")), odd);
            ++named;
        }
    // Without this count the test would pass on a document that has no named entries at all.
    EXPECT_GT(named, 0);
}

TEST(ExporterOptions, TheRightsSetTheFourOptions)
{
    // Running both answers shows that the options follow the right in each direction and are not
    // simply left at a default.
    for (bool held : {false, true}) {
        ASSERT_TRUE(testing_support::LoadFbClient());
        QTemporaryDir dir;
        ASSERT_TRUE(testing_support::CopyDistributionDb(dir.filePath(QStringLiteral("a.fdb"))));
        auto db = testing_support::OpenDb(dir.filePath(QStringLiteral("a.fdb")));
        TExchangeContext ctx = ContextOn(db.get());
        // The callback gives the same answer for every right, so all options must agree with held.
        ctx.HoldsRight = [held](const QString&) { return held; };
        TExporter run(etRcp, ctx, RcpRowsCatalogue());
        for (const QString& r : TExporter::ExportRights())
            EXPECT_EQ(run.Parameters().GetValue(TExporter::ExportRightToParamName(r)).toBool(), held) << r.toStdString();
    }
    // A name that is not among the known rights raises an error instead of yielding some parameter
    // name.
    EXPECT_THROW(TExporter::ExportRightToParamName(QStringLiteral("export_all")), EExchangeError);
}

} // namespace
