// The import engine between two database files: a package of the demo
// recipes written from one, read and matched against the other, written in
// one transaction; the packages it refuses.
#include "exchange/export/Exporter.h"
#include "exchange/import/WriteRefusal.h"
#include "platform/firebird/FbError.h"
#include "tests/exchange/export/ExchangeTestSupport.h"
#include "tests/exchange/export/RcpRowsExporter.h"
#include "tests/exchange/import/RcpTestImporter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace exchange_test;

namespace {

// Trimmed and in upper case, so that the text can be compared with the GUIDs the tests bind
// themselves. The naming is an id in the given database; an id without a row gives an empty text.
QString GuidOf(TFbDatabase* db, int naming)
{
    return testing_support::ScalarSql(db, QStringLiteral("select GUID from OVP_ALG_VAL_NAMING where OAVN_ID = ?"), {naming}).toString().trimmed().toUpper();
}

// Each test gets its own pair of database files and a package of the demo recipes freshly written
// from Src. Tests therefore change Dst, and even Src, without regard to one another; the static
// FailAt is the one thing they share.
class ImporterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with databases
        // that were not opened.
        ASSERT_TRUE(OpenSourceAndTarget(Dir, Src, Dst));
        // Src has to be in its final state before the exporter below reads it.
        NameDemoSheetRows(Src.get());
        Ids = DemoRecipeIDs(Src.get());
        Package = Dir.filePath(QStringLiteral("demo.pbq"));
        TExporter run(etRcp, ContextOn(Src.get()), RcpRowsCatalogue());
        run.MakePkt(Package);
        // The roots are named one by one, and DoExport runs once all of them are known.
        for (int id : Ids)
            run.RootExporter().AddObjID(etRcp, id);
        run.DoExport();
        // FailAt is static and outlives the fixture; 0 means that no fault is injected.
        TRcpTestImporter::FailAt = 0;
    }
    // Reset here as well, because a test that leaves early through an ASSERT would otherwise hand
    // its fault on to whatever runs next.
    void TearDown() override { TRcpTestImporter::FailAt = 0; }

    // Returns an importer that has read the package and matched it against db but has written
    // nothing yet. The test may change actions through the holders and then calls MakeImport.
    // Without a file name the fixture's own package is read.
    std::unique_ptr<TImporter> Load(TFbDatabase* db, const QString& file = QString())
    {
        auto imp = std::make_unique<TImporter>(ContextOn(db), RcpTestCatalogue());
        imp->LoadFile(file.isEmpty() ? Package : file, etPktHeader);
        return imp;
    }

    // What an import could have written, table by table.
    QString Counts(TFbDatabase* db)
    {
        // One text such as "DOC_DCT=6 RCPLIST=6 ..." lets a single comparison cover all the tables
        // and shows in a failure which one differs. It sees rows added or removed, not values
        // changed in place.
        QStringList c;
        for (const char* t : {"DOC_DCT", "RCPLIST", "RCP_OVP", "RCPREP", "OVP_ALG_VAL_NAMING", "OVP_ALG_VAL_NAMING_LNG", "OBJECT_SYNONYMS"})
            c << QStringLiteral("%1=%2").arg(QLatin1String(t)).arg(testing_support::ScalarSql(db, QStringLiteral("select count(*) from %1").arg(QLatin1String(t))).toInt());
        return c.join(QLatin1Char(' '));
    }

    // The id is the one the object has in the package, that is, in the source database; the
    // holder's DstID is its id in the receiving one.
    TImportingObjectHolder* Naming(TImporter& imp, int id) { return imp.GetImportingObjectsList(iotOVPNaming).GetByID(id); }

    // Declared before the databases and so destroyed after them: the connections are gone before
    // the directory with their files is removed.
    QTemporaryDir Dir;
    std::unique_ptr<TFbDatabase> Src, Dst;
    std::vector<int> Ids;
    QString Package;
};

// Imports the same package twice with two importers. The first run finds no recipe and adds them
// all; the second finds each by the GUID the first one wrote.
TEST_F(ImporterTest, APackageGoesIntoAnEmptyDatabaseAndAgainWritesNothingTwice)
{
    {
        auto imp = Load(Dst.get());
        EXPECT_EQ(imp->PacketHeader().ExportType(), QStringLiteral("Rcp"));
        TImportingObjectList& recipes = imp->GetImportingObjectsList(iotRcp);
        ASSERT_EQ(recipes.Count(), int(Ids.size()));
        for (int i = 0; i < recipes.Count(); ++i) {
            // No action was set by hand: adding is what the importer itself proposes for a recipe
            // it did not find.
            EXPECT_EQ(recipes[i]->Action(), oaAddAsNew);
            EXPECT_EQ(recipes[i]->State(), stNotFound);
        }
        EXPECT_EQ(Naming(*imp, 1)->State(), stOK) << "the delivered names match by GUID";
        EXPECT_EQ(Naming(*imp, 1)->DstID(), 1);
        std::vector<TImportingObjectType> types;
        imp->GetImportingObjectsTypesList(types);
        // The vectors are compared in order: the header, then the roots, then the names the roots
        // refer to.
        EXPECT_EQ(types, (std::vector<TImportingObjectType>{iotPktHeader, iotRcp, iotOVPNaming}));
        QString msg;
        ASSERT_TRUE(imp->CheckBeforeImporting(msg)) << msg.toStdString();
        int progress = 0;
        imp->OnProgress = [&](TImporter&, TImportingObjectHolder*) { ++progress; };
        imp->MakeImport();
        // The call comes once per recipe. The names, which were matched and need no writing, do
        // not count.
        EXPECT_EQ(progress, int(Ids.size()));
    } // committed
    for (int id : Ids) {
        EXPECT_EQ(testing_support::ScalarSql(Dst.get(), QStringLiteral("select RCP_GUID from RCPLIST where RCP_ID = ?"), {id}).toString(),
                  testing_support::ScalarSql(Src.get(), QStringLiteral("select RCP_GUID from RCPLIST where RCP_ID = ?"), {id}).toString())
            << "recipe " << id << " keeps its number and GUID";
        // The recipe's own row could arrive without its details, so the rows of both detail tables
        // are compared with the source too.
        EXPECT_EQ(testing_support::ScalarSql(Dst.get(), QStringLiteral("select count(*) from RCP_OVP where RCP_ID = ?"), {id}).toInt(),
                  testing_support::ScalarSql(Src.get(), QStringLiteral("select count(*) from RCP_OVP where RCP_ID = ?"), {id}).toInt());
        EXPECT_EQ(testing_support::ScalarSql(Dst.get(), QStringLiteral("select count(*) from RCPREP where RCP_ID = ?"), {id}).toInt(),
                  testing_support::ScalarSql(Src.get(), QStringLiteral("select count(*) from RCPREP where RCP_ID = ?"), {id}).toInt());
    }
    // A match by GUID needs no synonym, so none may be left behind.
    EXPECT_EQ(testing_support::ScalarSql(Dst.get(), QStringLiteral("select count(*) from OBJECT_SYNONYMS")).toInt(), 0);
    const QString after = Counts(Dst.get());
    {
        auto imp = Load(Dst.get());
        TImportingObjectList& recipes = imp->GetImportingObjectsList(iotRcp);
        for (int i = 0; i < recipes.Count(); ++i) {
            EXPECT_TRUE(recipes[i]->IsObjectExists());
            // Now that the recipe is found, the proposed action turns from adding to ignoring.
            EXPECT_EQ(recipes[i]->Action(), oaIgnore);
        }
        // An import in which every recipe is ignored is still a valid one and ends without an
        // error.
        imp->MakeImport();
    }
    EXPECT_EQ(Counts(Dst.get()), after) << "matched, nothing duplicated";
}

TEST_F(ImporterTest, APackageReadBackIntoItsOwnDatabaseMatchesEverything)
{
    const QString before = Counts(Src.get());
    {
        auto imp = Load(Src.get());
        TImportingObjectList& recipes = imp->GetImportingObjectsList(iotRcp);
        for (int i = 0; i < recipes.Count(); ++i) {
            // StoredState keeps the outcome of the search, while State also takes into account
            // whether the object is in use. An ignored recipe that was found therefore shows stOK
            // in one and stNotUsed in the other.
            EXPECT_EQ(recipes[i]->StoredState(), stOK);
            EXPECT_EQ(recipes[i]->State(), stNotUsed) << "found by its GUID, ignored, and so not in use";
            // Ignoring a recipe does not clear the id it was matched with. The ids are equal
            // because the package came from this very database.
            EXPECT_EQ(recipes[i]->DstID(), recipes[i]->SrcID());
        }
        EXPECT_EQ(imp->GetImportingObjectsList(iotOVPNaming).HasUnmappedObjects(), false);
        imp->MakeImport();
    }
    EXPECT_EQ(Counts(Src.get()), before);
}

// Prepares Dst so that names 1 to 5 each meet a different outcome of the matching, checks what the
// importer proposes, then makes the open choices and looks at what the import wrote.
TEST_F(ImporterTest, ObjectsMatchByGuidBySynonymAndByName)
{
    // Here the names 2 to 5 have other GUIDs than in the package.
    const QString g2 = GuidOf(Src.get(), 2), g3 = GuidOf(Src.get(), 3), g4 = GuidOf(Src.get(), 4), g5 = GuidOf(Src.get(), 5);
    const QString local2 = GUIDToStrNoBraces(NewGUID()), local3 = GUIDToStrNoBraces(NewGUID());
    auto exec = [&](const QString& sql, const QVariantList& p) { testing_support::ExecSql(Dst.get(), sql, p); };
    // Name 2 loses the package's GUID, but the synonym added next leads from that GUID to the new
    // one.
    exec(QStringLiteral("update OVP_ALG_VAL_NAMING set GUID = ? where OAVN_ID = ?"), {local2, 2});
    exec(QStringLiteral("insert into OBJECT_SYNONYMS (EXTERNAL_GUID, INTERNAL_GUID) values (?, ?)"), {g2, local2});
    // Name 3 gets another GUID and no synonym. Its text is left alone, so the name is all that can
    // still match.
    exec(QStringLiteral("update OVP_ALG_VAL_NAMING set GUID = ? where OAVN_ID = ?"), {local3, 3});
    // For 4 and 5 the text is changed along with the GUID; otherwise they would be matched by name
    // like 3, and their useless synonyms would go untested.
    for (int id : {4, 5}) {
        exec(QStringLiteral("update OVP_ALG_VAL_NAMING set GUID = ? where OAVN_ID = ?"), {GUIDToStrNoBraces(NewGUID()), id});
        exec(QStringLiteral("update OVP_ALG_VAL_NAMING_LNG set NAMING = NAMING || ' (здесь)' where OAVN_ID = ?"), {id});
    }
    // A synonym of an object no longer here, and the zero synonym a match by name once left.
    exec(QStringLiteral("insert into OBJECT_SYNONYMS (EXTERNAL_GUID, INTERNAL_GUID) values (?, ?)"), {g4, GUIDToStrNoBraces(NewGUID())});
    exec(QStringLiteral("insert into OBJECT_SYNONYMS (EXTERNAL_GUID, INTERNAL_GUID) values (?, ?)"), {g5, QStringLiteral("00000000-0000-0000-0000-000000000000")});

    // The matching is done while the package is loaded, so all changes to Dst have to come before
    // this.
    auto imp = Load(Dst.get());
    // Exists is true just for the match by GUID; an object reached through a synonym or a name is
    // mapped instead. A match by name keeps the state stNotFound and shows itself in the action
    // and in DstID.
    const struct {
        int ID;
        const char* How;
        TObjectStateType State;
        TObjectAction Action;
        int DstID;
        QString DstGUID;
        bool Exists;
    } cases[] = {
        {1, "its own GUID", stOK, oaUnAssigned, 1, GuidOf(Src.get(), 1), true},
        {2, "a synonym", stOK, oaMapOnExisting, 2, local2, false},
        {3, "its name", stNotFound, oaMapOnExisting, 3, local3, false},
        {4, "a synonym of a gone object", stNotFound, oaUnAssigned, 0, QString(), false},
        {5, "the zero synonym", stNotFound, oaUnAssigned, 0, QString(), false},
    };
    for (const auto& c : cases) {
        TImportingObjectHolder* h = Naming(*imp, c.ID);
        ASSERT_NE(h, nullptr) << c.How;
        EXPECT_EQ(h->State(), c.State) << c.How;
        EXPECT_EQ(h->Action(), c.Action) << c.How;
        EXPECT_EQ(h->DstID(), c.DstID) << c.How;
        // A null GUID is compared as an empty text, which is what the two unmatched cases expect.
        EXPECT_EQ(h->DstGUID().isNull() ? QString() : GUIDToStrNoBraces(h->DstGUID()), c.DstGUID) << c.How;
        EXPECT_EQ(h->IsObjectExists(), c.Exists) << c.How;
    }
    QString msg;
    // Names 4 and 5 still have no action, and one such object is enough to fail the check.
    EXPECT_FALSE(imp->CheckBeforeImporting(msg));
    EXPECT_TRUE(msg.startsWith(QStringLiteral("Не все объекты имеют назначенные действия."))) << msg.toStdString();
    EXPECT_THROW(imp->MakeImport(), EImportError) << "an undecided object stops the import";
    EXPECT_EQ(testing_support::ScalarSql(Dst.get(), QStringLiteral("select count(*) from RCPLIST")).toInt(), 0);

    // The wizard's choices: a name that is taken cannot be added again.
    QStringList told;
    // Set before the refused change below, which tells its reason through this callback and then
    // throws EAbort.
    imp->OnMessage = [&](const QString& m) { told << m; };
    // This is accepted where the same action for 3 is refused, because the text of name 4 was
    // changed in Dst and its name from the package is free there.
    Naming(*imp, 4)->SetAction(oaAddAsNew);
    Naming(*imp, 5)->SetAction(oaIgnore);
    EXPECT_THROW(Naming(*imp, 3)->SetAction(oaAddAsNew), EAbort);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains(QStringLiteral("уже существует в базе данных")));
    EXPECT_EQ(Naming(*imp, 3)->Action(), oaMapOnExisting) << "the refused change leaves the holder as it was";
    // Every name now has an action: 3 is mapped, 4 is added and 5 is ignored.
    ASSERT_TRUE(imp->CheckBeforeImporting(msg)) << msg.toStdString();
    imp->MakeImport();
    // The importer is let go before the results are read, as the end of the inner scope does in
    // other tests.
    imp.reset();

    auto synonym = [&](const QString& ext) {
        return testing_support::ScalarSql(Dst.get(), QStringLiteral("select INTERNAL_GUID from OBJECT_SYNONYMS where EXTERNAL_GUID = ?"), {ext}).toString().trimmed();
    };
    // With this row written, a later import finds name 3 by its synonym and no longer depends on
    // the text.
    EXPECT_EQ(synonym(g3), local3) << "the match by name points at the object it found";
    // The zero synonym the test itself inserted for name 5 is left out of the count; the import
    // must not have added another.
    EXPECT_EQ(testing_support::ScalarSql(Dst.get(), QStringLiteral("select count(*) from OBJECT_SYNONYMS where INTERNAL_GUID = '00000000-0000-0000-0000-000000000000' and EXTERNAL_GUID <> ?"), {g5}).toInt(), 0);
    // Found by its GUID, since its number cannot be known in advance: 4 is taken in Dst by the
    // renamed row, so the new row has to have another id.
    const QVariant added = testing_support::ScalarSql(Dst.get(), QStringLiteral("select OAVN_ID from OVP_ALG_VAL_NAMING where GUID = ?"), {g4});
    ASSERT_TRUE(added.isValid()) << "the name added as new keeps its GUID";
    EXPECT_EQ(testing_support::ScalarSql(Dst.get(), QStringLiteral("select count(*) from OVP_ALG_VAL_NAMING_LNG where OAVN_ID = ? and LANG_ID in (1, 2)"), {added}).toInt(), 2)
        << "one name in one language is also the name in language 2";
    // References are rewritten to the new id: as many sheet rows point to it here as point to 4 in
    // the source.
    EXPECT_EQ(testing_support::ScalarSql(Dst.get(), QStringLiteral("select count(*) from RCP_OVP where OAVN_ID = ?"), {added}).toInt(),
              testing_support::ScalarSql(Src.get(), QStringLiteral("select count(*) from RCP_OVP where OAVN_ID = 4")).toInt());
    // Dst has a name of its own with the number 5, so a source id copied unchanged would silently
    // attach the rows to the wrong name.
    EXPECT_EQ(testing_support::ScalarSql(Dst.get(), QStringLiteral("select count(*) from RCP_OVP where OAVN_ID = 5")).toInt(), 0)
        << "a reference to an ignored object is written as Null";
    EXPECT_EQ(testing_support::ScalarSql(Dst.get(), QStringLiteral("select count(*) from RCP_OVP where OAVN_ID = 3")).toInt(),
              testing_support::ScalarSql(Src.get(), QStringLiteral("select count(*) from RCP_OVP where OAVN_ID = 3")).toInt());
}

// Injects a fault while recipes are being written, checks that both the database and the
// importer's holders are back where they were, then runs the same importer again.
TEST_F(ImporterTest, AFailureHalfwayLeavesTheDatabaseAsItWasAndASecondTrySucceeds)
{
    // A name the package brings that this database lacks, so that the import adds one.
    const QString g4 = GuidOf(Src.get(), 4);
    // Both the GUID and, in the next statement, the text are changed, so that name 4 is matched by
    // neither and its name is free to be added.
    testing_support::ExecSql(Dst.get(), QStringLiteral("update OVP_ALG_VAL_NAMING set GUID = ? where OAVN_ID = 4"), {GUIDToStrNoBraces(NewGUID())});
    testing_support::ExecSql(Dst.get(), QStringLiteral("update OVP_ALG_VAL_NAMING_LNG set NAMING = 'другое' where OAVN_ID = 4"));
    const QString before = Counts(Dst.get());
    auto imp = Load(Dst.get());
    Naming(*imp, 4)->SetAction(oaAddAsNew);
    // With 6 recipes this gives 6 / 2 + 1 = 4, past the middle. The added 1 also keeps the value
    // from being 0 for a single recipe, which would switch the fault off.
    TRcpTestImporter::FailAt = int(Ids.size()) / 2 + 1;
    try {
        imp->MakeImport();
        FAIL() << "the fault was not injected";
    } catch (const EImportError& e) {
        // The whole message is compared: the error reaches the caller in its own words.
        EXPECT_EQ(e.Message(), QStringLiteral("injected fault"));
    }
    {
        // A separate connection sees just what was committed, so rows still pending on the
        // importer's side could not be mistaken for a clean result or hide in one.
        auto other = testing_support::OpenDb(Dir.filePath(QStringLiteral("dst.fdb")));
        EXPECT_EQ(Counts(other.get()), before) << "nothing of the import stays";
    }
    TImportingObjectList& recipes = imp->GetImportingObjectsList(iotRcp);
    for (int i = 0; i < recipes.Count(); ++i) {
        // An id kept from the failed run would make the second one refer to a row that does not
        // exist.
        EXPECT_EQ(recipes[i]->DstID(), 0) << "no holder keeps the id of a row rolled back";
        // The chosen actions survive the failure, so the second try needs no new decisions.
        EXPECT_EQ(recipes[i]->Action(), oaAddAsNew);
    }
    EXPECT_EQ(Naming(*imp, 4)->DstID(), 0);
    // The fault has to be switched off first, as the same importer with the same loaded package
    // runs again.
    TRcpTestImporter::FailAt = 0;
    imp->MakeImport();
    imp.reset();
    EXPECT_EQ(testing_support::ScalarSql(Dst.get(), QStringLiteral("select count(*) from RCPLIST")).toInt(), int(Ids.size()));
    // Exactly one: the failed run left no copy of the name behind.
    EXPECT_EQ(testing_support::ScalarSql(Dst.get(), QStringLiteral("select count(*) from OVP_ALG_VAL_NAMING where GUID = ?"), {g4}).toInt(), 1);
    // Rows without a name are left out, since a null reference is allowed.
    EXPECT_EQ(testing_support::ScalarSql(Dst.get(), QStringLiteral("select count(*) from RCP_OVP o where o.OAVN_ID is not null and "
                                                                   "not exists (select 1 from OVP_ALG_VAL_NAMING n where n.OAVN_ID = o.OAVN_ID)")).toInt(),
              0)
        << "every sheet row names a name that exists";
}

TEST_F(ImporterTest, ASourceNumberTakenHereGetsANewOneAndTheOtherRecipeStays)
{
    // A different recipe takes the number of the first demo recipe, in both DOC_DCT and RCPLIST.
    // Its GUID is new, so the two share the number and nothing else, and the importer must not
    // treat them as one.
    testing_support::ExecSql(Dst.get(), QStringLiteral("insert into DOC_DCT (DOC_ID, DOC_TYPE_ID, STRNUM) values (?, 21, 'чужой')"), {Ids[0]});
    testing_support::ExecSql(Dst.get(), QStringLiteral("insert into RCPLIST (RCP_ID, RCP_GUID) values (?, ?)"), {Ids[0], GUIDToStrNoBraces(NewGUID())});
    {
        auto imp = Load(Dst.get());
        imp->MakeImport();
        const TImportingObjectHolder* h = imp->GetImportingObjectsList(iotRcp).GetByID(Ids[0]);
        EXPECT_NE(h->DstID(), Ids[0]);
        // DstID is 0 while a holder has no row, so being different from the source number does not
        // suffice.
        EXPECT_GT(h->DstID(), 0);
    }
    // The text of the other document shows that its row was not overwritten.
    EXPECT_EQ(testing_support::ScalarSql(Dst.get(), QStringLiteral("select STRNUM from DOC_DCT where DOC_ID = ?"), {Ids[0]}).toString(), QStringLiteral("чужой"));
    // The imported recipe is looked up by GUID because its number has changed; it has to be there
    // once.
    const QString guid = testing_support::ScalarSql(Src.get(), QStringLiteral("select RCP_GUID from RCPLIST where RCP_ID = ?"), {Ids[0]}).toString();
    EXPECT_EQ(testing_support::ScalarSql(Dst.get(), QStringLiteral("select count(*) from RCPLIST where RCP_GUID = ?"), {guid}).toInt(), 1);
}

// Whether a name is in use depends on the recipes that refer to it, and is worked out anew when
// their actions change.
TEST_F(ImporterTest, IgnoringARootTakesWhatOnlyItUsesOutOfUse)
{
    auto imp = Load(Dst.get());
    TImportingObjectList& recipes = imp->GetImportingObjectsList(iotRcp);
    for (int i = 0; i < recipes.Count(); ++i)
        recipes[i]->SetAction(oaIgnore);
    // With all recipes ignored nothing needs the name any more, although it was matched.
    EXPECT_EQ(Naming(*imp, 1)->State(), stNotUsed);
    // A single recipe that refers to the name is enough to bring it back into use, with the result
    // of its match intact.
    recipes[0]->SetAction(oaAddAsNew);
    EXPECT_EQ(Naming(*imp, 1)->State(), stOK);
    EXPECT_FALSE(imp->GetImportingObjectsList(iotOVPNaming).OpenExistingObjects().empty());
    // 38 characters are a GUID in braces: 32 hexadecimal digits, 4 hyphens and 2 braces.
    EXPECT_EQ(imp->GetImportingObjectsList(iotOVPNaming).OpenExistingObjects().front().GUID.size(), 38);
}

TEST_F(ImporterTest, TheHomeGroupsComeFromTheBrowsersVariablesOrTheirDefaults)
{
    TExchangeContext ctx = ContextOn(Dst.get());
    // Answers for one variable and gives an invalid QVariant for all others. So the first value
    // below is the configured 17, and the other two, 5 and -1, are the defaults.
    ctx.ConfigVariable = [](const QString& name) { return name == QLatin1String("TfmRcpListBrowser.HomeGroupID") ? QVariant(17) : QVariant(); };
    // No package is loaded: the parameters are filled in as soon as the importer is constructed.
    TImporter imp(ctx, RcpTestCatalogue());
    EXPECT_EQ(imp.Parameters().GetValue(QStringLiteral("Kombikorm.GroupID")).toInt(), 17);
    EXPECT_EQ(imp.Parameters().GetValue(QStringLiteral("Racion.GroupID")).toInt(), 5);
    EXPECT_EQ(imp.Parameters().GetValue(QStringLiteral("HotRawList.GroupID")).toInt(), -1);
}

// A package like the good one with one entry changed (or none, or an entry more).
QString Altered(const QString& good, const QString& file, const QString& entry, const std::function<void(QByteArray&)>& change,
                bool drop = false, const TZipEntry* extra = nullptr)
{
    // Entries keep their order, and extra goes last. If no entry has the given name, change is not
    // called, nor is it for a dropped entry, so those callers may pass an empty function.
    std::vector<TZipEntry> entries;
    // Each entry is a copy, so change can edit its bytes freely.
    for (TZipEntry e : ReadZip(good)) {
        if (e.Name == entry) {
            if (drop)
                continue;
            change(e.Bytes);
        }
        entries.push_back(e);
    }
    if (extra)
        entries.push_back(*extra);
    WriteZip(file, entries);
    return file;
}

// A zip written by hand with stored entries, which may share a name (libzip
// writes no such archive).
QString StoredZip(const QString& file, const std::vector<TZipEntry>& entries)
{
    // The CRC-32 of the zip format, bit by bit: it starts with all ones and ends with the
    // complement. The term 0u - (crc & 1u) is a mask of all ones when the low bit is set and 0
    // otherwise, which applies the polynomial without a branch.
    const auto crc32 = [](const QByteArray& bytes) {
        quint32 crc = 0xFFFFFFFFu;
        for (const char c : bytes) {
            crc ^= quint8(c);
            for (int k = 0; k < 8; ++k)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        return ~crc;
    };
    // Both parts grow in one pass: out takes the local headers with their data, directory the
    // matching central records, which the format wants after all the entries.
    QByteArray out, directory;
    // Zip numbers are little-endian: 0x04034b50 in 4 bytes becomes 50 4B 03 04, which starts with
    // the letters PK.
    const auto le = [](QByteArray& b, quint32 v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            b.append(char((v >> (8 * i)) & 0xFF));
    };
    for (const TZipEntry& e : entries) {
        const QByteArray name = e.Name.toUtf8();
        // The offset is taken before anything of this entry is appended, because its central
        // record has to point to the start of the local header.
        const quint32 crc = crc32(e.Bytes), size = quint32(e.Bytes.size()), offset = quint32(out.size());
        // Version 20, flag 0x800 for a UTF-8 name, method 0 for stored data, then time and date
        // left at 0. As stored data is not compressed, the same size is written below for both the
        // packed and the unpacked length.
        le(out, 0x04034b50, 4); le(out, 20, 2); le(out, 0x800, 2); le(out, 0, 2); le(out, 0, 2); le(out, 0, 2);
        le(out, crc, 4); le(out, size, 4); le(out, size, 4); le(out, quint32(name.size()), 2); le(out, 0, 2);
        out += name;
        out += e.Bytes;
        // The central record repeats the flags, checksum, sizes and name of the local header and
        // ends with its offset. The two must agree, or a reader could refuse the archive for
        // another reason than the doubled name.
        le(directory, 0x02014b50, 4); le(directory, 20, 2); le(directory, 20, 2); le(directory, 0x800, 2); le(directory, 0, 2);
        le(directory, 0, 2); le(directory, 0, 2); le(directory, crc, 4); le(directory, size, 4); le(directory, size, 4);
        le(directory, quint32(name.size()), 2); le(directory, 0, 2); le(directory, 0, 2); le(directory, 0, 2); le(directory, 0, 2);
        le(directory, 0, 4); le(directory, offset, 4);
        directory += name;
    }
    // The directory starts where the entries end; the closing record gives this position together
    // with the directory's size and its number of records.
    const quint32 at = quint32(out.size());
    out += directory;
    le(out, 0x06054b50, 4); le(out, 0, 2); le(out, 0, 2); le(out, quint32(entries.size()), 2); le(out, quint32(entries.size()), 2);
    le(out, quint32(directory.size()), 4); le(out, at, 4); le(out, 0, 2);
    QFile f(file);
    if (f.open(QIODevice::WriteOnly))
        f.write(out);
    return file;
}

// Builds one damaged package per case and expects four things of each: a message that names the
// trouble, an importer out of loading mode, an import that is refused, and unchanged tables.
TEST_F(ImporterTest, EveryBadPackageIsRefusedWithAClearMessageAndNothingWritten)
{
    const QString before = Counts(Dst.get());
    auto f = [&](const char* n) { return Dir.filePath(QLatin1String(n)); };
    // Makes a change for Altered that replaces the first occurrence of a text. The assertion
    // matters: if the exporter's wording changed, the package would stay good and the case would
    // no longer test its fault. The returned lambda keeps bare pointers, so both texts must live
    // until Altered has run.
    auto replace = [](const char* from, const char* to) {
        return [from, to](QByteArray& b) {
            ASSERT_TRUE(b.contains(from)) << from;
            b.replace(b.indexOf(from), int(std::strlen(from)), to);
        };
    };
    const QString firstId = QStringLiteral("<Rcp ID=\"%1\"").arg(Ids[0]);
    // Held in a variable because replace keeps the pointer from constData.
    const QByteArray firstIdText = firstId.toUtf8();
    {
        // Starts with PK as a real archive does, so a look at the first two bytes would not be
        // enough. The block closes the file before an importer opens it.
        QFile text(f("text.pbq"));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("PK not really");
    }
    const TZipEntry climb{QStringLiteral("../../escape.xml"), QByteArray("x")};
    // One byte longer than RatioFloor, and all of one value, which deflate packs to far less than
    // a hundredth of its length.
    const TZipEntry bomb{QStringLiteral("rcp_economic_id_1"), QByteArray(int(TPbqReader::RatioFloor) + 1, '\0')};
    const QByteArray tag = PacketTagText().toUtf8();
    QByteArray otherTag = tag;
    // One character differs and the length stays the same, so a check of the length or the
    // beginning would not notice it.
    otherTag[otherTag.size() - 1] = '2';
    // The files are written while this array is being filled, before the loop starts. Says is a
    // part of the expected message, enough to tell the reasons apart. In the last case the name
    // with ID 1 becomes 901 while the recipes still refer to 1, which is why the message speaks of
    // ID=1.
    const struct {
        const char* Name;
        QString File;
        const char* Says;
    } cases[] = {
        {"not a zip", f("text.pbq"), "не является исправным пакетом обмена"},
        {"an entry that climbs out", Altered(Package, f("climb.pbq"), QString(), {}, false, &climb), "вне корня пакета"},
        {"a zip bomb", Altered(Package, f("bomb.pbq"), QString(), {}, false, &bomb), "распаковывается более чем в 100 раз"},
        {"two entries of one name", StoredZip(f("twice.pbq"), [&] {
             std::vector<TZipEntry> entries = ReadZip(Package);
             entries.push_back(entries.front());
             return entries;
         }()),
         "Файл \"twice.pbq\" не является исправным пакетом обмена: в нём несколько записей одного имени."},
        {"no header document", Altered(Package, f("nohdr.pbq"), QStringLiteral("Packet.xml"), {}, true), "нет записи \"Packet.xml\""},
        {"no recipe document", Altered(Package, f("norcp.pbq"), QStringLiteral("RcpList.xml"), {}, true), "нет записи \"RcpList.xml\""},
        {"XML that is not well formed", Altered(Package, f("broken.pbq"), QStringLiteral("RcpList.xml"), [](QByteArray& b) { b.chop(20); }), "не является правильным XML"},
        {"declared entities", Altered(Package, f("entity.pbq"), QStringLiteral("RcpList.xml"),
                                      replace("?><RcpList", "?><!DOCTYPE RcpList [<!ENTITY a \"aaaa\">]><RcpList")), "сущности"},
        {"a newer document", Altered(Package, f("newer.pbq"), QStringLiteral("RcpList.xml"), replace("MinVersion=\"1\"", "MinVersion=\"3\"")),
         "Неподдерживаемая версия. Требуется минимальная версия импортера 3. Присутствует 2"},
        {"another kind of document", Altered(Package, f("kind.pbq"), QStringLiteral("RcpList.xml"), replace("<Type>Rcp</Type>", "<Type>Raw</Type>")),
         "Неожиданный тип пакета, ожидалось Rcp, присутствует Raw"},
        {"a wrong check text", Altered(Package, f("tag.pbq"), QStringLiteral("Packet.xml"), [&](QByteArray& b) { b.replace(tag, otherTag); }),
         "Файл \"tag.pbq\" - пакет обмена не этой программы: импортировать из него нельзя."},
        {"a header that names no kind", Altered(Package, f("pkt.pbq"), QStringLiteral("Packet.xml"), replace("<ExportType>Rcp<", "<ExportType>PktHeader<")),
         "не указывает, объекты какого вида"},
        {"a number out of range", Altered(Package, f("range.pbq"), QStringLiteral("RcpList.xml"), replace(firstIdText.constData(), "<Rcp ID=\"99999999999\"")),
         "целое число в допустимых пределах"},
        {"a GUID that is no GUID", Altered(Package, f("guid.pbq"), QStringLiteral("RcpList.xml"), replace("RCPGUID=\"{", "RCPGUID=\"{zz")), "а это не идентификатор GUID"},
        {"an unexpected element", Altered(Package, f("elem.pbq"), QStringLiteral("RcpList.xml"), replace("<OVPNamingList>", "<OVPNamingList><Script/>")),
         "неожиданный элемент \"Script\""},
        {"a reference to an object the package lacks",
         Altered(Package, f("ref.pbq"), QStringLiteral("RcpList.xml"), replace("<OVPNaming ID=\"1\"", "<OVPNaming ID=\"901\"")),
         "(Рецепты) ссылается на объект вида \"Статьи затрат\" с ID=1, которого в пакете нет."},
    };
    for (const auto& c : cases) {
        // Made here and not through Load, since the importer has to outlive the failed LoadFile
        // for the checks after it.
        auto imp = std::make_unique<TImporter>(ContextOn(Dst.get()), RcpTestCatalogue());
        try {
            imp->LoadFile(c.File, etPktHeader);
            ADD_FAILURE() << c.Name << " was read";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.Says))) << c.Name << ": " << e.Message().toStdString();
        }
        // The exception must not leave the importer half way through loading.
        EXPECT_FALSE(imp->LoadingMode()) << c.Name;
        // With nothing properly loaded, MakeImport has to refuse by itself even if a caller
        // ignores the first error.
        EXPECT_THROW(imp->MakeImport(), EImportError) << c.Name;
        imp.reset();
        EXPECT_EQ(Counts(Dst.get()), before) << c.Name;
    }
}

TEST(WriteRefusal, WhatTheDatabaseRefusedIsToldInTheProgramsWords)
{
    // Messages and codes are laid out as Firebird reports them, so no database is needed. A known
    // column is told by its object, CURRENCY_ID = 987 as "Валюта (ID=987)", and an unknown one by
    // its column name. The lock conflict gives an empty reason, as it says nothing about the
    // object being written.
    const struct {
        const char* Name;
        const char* Message;
        std::vector<long> Codes;
        const char* Reason;
    } cases[] = {
        {"a text too long", "Dynamic SQL Error\nSQL error code = -303\narithmetic exception, numeric overflow, or string truncation\n"
                            "string right truncation\nexpected length 64, actual 80",
         {335544569, 335544436, 335544321, 335544914, 335545033}, "один из его текстов длиннее, чем допускает база данных"},
        {"a number too large", "arithmetic exception, numeric overflow, or string truncation\nnumeric value is out of range", {335544321, 335544779},
         "одно из его чисел не помещается в поле базы данных"},
        {"a missing currency", "violation of FOREIGN KEY constraint \"FK_HOT_RAW_LIST_CURRENCY\" on table \"HOT_RAW_LIST\"\n"
                               "Foreign key reference target does not exist\nProblematic key value is (\"CURRENCY_ID\" = 987)",
         {335544466, 335545072}, "он ссылается на объект, которого нет в этой базе данных: Валюта (ID=987)"},
        {"another missing reference", "violation of FOREIGN KEY constraint \"FK_X\" on table \"T\"\nProblematic key value is (\"FEED_TYPE_ID\" = 5)",
         {335544466}, "он ссылается на объект, которого нет в этой базе данных: FEED_TYPE_ID (ID=5)"},
        {"a check", "Operation violates CHECK constraint CHK_MEA_DICT_TYPE on view or table MEA_DICT\nAt trigger 'CHECK_1'", {335544558},
         "одно из его значений вне допустимых пределов"},
        {"a second of a kind", "violation of PRIMARY or UNIQUE KEY constraint \"PK_MEA_DICT\" on table \"MEA_DICT\"", {335544665},
         "такой объект в этой базе данных уже есть, а он должен быть единственным"},
        {"a column without a value", "validation error for column \"MEA_DICT\".\"MEASURE_TYPE\", value \"*** null ***\"", {335544347},
         "значение его поля MEASURE_TYPE недопустимо"},
        {"a rule of a trigger", "exception 2\nE_HOT_RAW_LIST_TWICE\nA price list holds a raw material twice", {335544517},
         "правила базы данных не допускают его"},
        {"a lock conflict", "lock conflict on no wait transaction", {335544345}, ""},
    };
    for (const auto& c : cases) {
        // The error takes the first code by itself and then the whole list, in which the telling
        // code may stand further back.
        const EFIBInterBaseError e(QString::fromUtf8(c.Message), -1, c.Codes.front(), c.Codes);
        EXPECT_EQ(WriteRefusalReason(e), QString::fromUtf8(c.Reason)) << c.Name;
    }
}

} // namespace
