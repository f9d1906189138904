/*
 * Runs the list of registered databases against real list and database files in a temporary
 * folder. A typical test writes db.ini, builds a list over the folder, changes it, and then reads
 * the raw text or builds a second list, because only that proves what reached the disk. Failures
 * come back as outcomes with messages, and nothing is shown until the caller passes them to
 * ShowOutcome; the question asked by RemoveDB is the exception. New databases are copied from the
 * distribution file, which has to be named before one is added.
 */
#include "DbTestSupport.h"

#include "core/database/DBApplication.h"
#include "core/database/DatabaseList.h"

#include <QDir>
#include <QRegularExpression>

namespace {

// The database side of an application object, not started.
class TAbstDBApplicationStub : public TAbstDBApplication {
public:
    // The overrides do nothing: the tests need the object only for the main connection it holds.
    void SetFRExportFileName(const QString&, const QString&) override {}
    void SetFRExportPath(const QString&) override {}
};

class DbList : public DbTest {
protected:
    // Replaces the whole file. A failed ASSERT returns from this helper only, not from the test
    // that called it.
    void WriteIni(const QString& text)
    {
        QFile f(Dir.filePath(QStringLiteral("db.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }
    // A file that cannot be opened reads as empty text, so a missing file and an empty one look
    // the same to the caller.
    QString ReadIni()
    {
        QFile f(Dir.filePath(QStringLiteral("db.ini")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // The constructor already reads db.ini, so the file must be written before this is called; a
    // later change needs Fetch or a new list. Each call gives an independent list over the same
    // file.
    std::unique_ptr<TAppDataBasesList> MakeList()
    {
        auto l = std::make_unique<TAppDataBasesList>(nullptr, Dir.path());
        l->SetDistDBName(DistDB);
        return l;
    }
    // Being a member, the recorder catches the boxes of the whole test, so an empty record means
    // that nothing was shown at any point.
    testing_support::TMessageBoxRecorder Boxes;
};

TEST_F(DbList, DefaultMarksAreNormalised)
{
    WriteIni(QStringLiteral("[Site0]\nDefault=0\nName=A\nDBName=/a.fdb\n[Site1]\nDefault=0\nName=B\nDBName=/b.fdb\n"));
    auto l = MakeList();
    // No entry is marked, so the first becomes the default, and its own mark is set to agree with
    // the index.
    EXPECT_EQ(l->DefIdx(), 0);
    EXPECT_TRUE(l->Items(0).Default);
    WriteIni(QStringLiteral("[Site0]\nDefault=0\nName=A\nDBName=/a.fdb\n[Site1]\nDefault=1\nName=B\nDBName=/b.fdb\n"
                            "[Site2]\nDefault=1\nName=C\nDBName=/c.fdb\n"));
    // Entries 1 and 2 both claim to be the default. The first of them wins and the mark of the
    // other is cleared, so exactly one stays marked.
    EXPECT_TRUE(l->Fetch());
    EXPECT_EQ(l->DefIdx(), 1);
    EXPECT_FALSE(l->Items(2).Default);
    EXPECT_EQ(l->DefaultDB().Name, QStringLiteral("B"));
}

TEST_F(DbList, FlushWritesTheEntriesAndKeepsWhatItDoesNotUnderstand)
{
    const QString original = QStringLiteral(
        "; the databases of this workstation\n"
        "[Site0]\nDefault=1\nName=Основная\nDBName=/a.fdb\n; the main one\nColour=green\n"
        "[Site7]\nName=B\nDBName=srv/3051:/data/b.fdb\n"
        "[Site9]\nName=NoConnectString\n"
        "[Sites0]\nName=Typo\nDBName=/typo.fdb\n"
        "[Other]\nKey=Value\n");
    WriteIni(original);
    auto l = MakeList();
    // Only Site0 and Site7 count. Site9 has no connect string, Sites0 is not a valid section name
    // and Other is foreign; these are carried along as text and are not reported as a problem.
    ASSERT_EQ(l->Count(), 2);
    EXPECT_TRUE(l->Problem().isEmpty());
    EXPECT_TRUE(l->Items(1).isRemote());
    // The connect string is split at the colon before the path, and the port stays with the server
    // name.
    EXPECT_EQ(l->Items(1).ServerName(), QStringLiteral("srv/3051"));
    EXPECT_EQ(l->Items(1).FileName(), QStringLiteral("/data/b.fdb"));
    // The GUIDs the file lacks are a change; after that, nothing is written
    // while nothing changes.
    ASSERT_TRUE(l->Flush());
    const QString first = ReadIni();
    EXPECT_NE(first, original);
    // A new list now finds the GUIDs in the file, so it has nothing to write and the text stays
    // identical.
    ASSERT_TRUE(MakeList()->Flush());
    EXPECT_EQ(ReadIni(), first);
    auto again = MakeList();
    // Entry 0 is the default already, so setting it again is no change.
    again->SetDefaultDB(0);
    ASSERT_TRUE(again->Flush());
    EXPECT_EQ(ReadIni(), first);
    // A change rewrites the entries and keeps every other line.
    again->SetDefaultDB(1);
    ASSERT_TRUE(again->Flush());
    const QString text = ReadIni();
    for (const char* kept : {"; the databases of this workstation\n", "; the main one\nColour=green\n",
                             "[Site9]\nName=NoConnectString\n", "[Sites0]\nName=Typo\nDBName=/typo.fdb\n",
                             "[Other]\nKey=Value\n", "Name=Основная\n", "DBName=srv/3051:/data/b.fdb\n"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(kept))) << kept << "\n" << text.toStdString();
    // Rewriting numbers the sections by position: the entry read from Site7 is now Site1.
    EXPECT_TRUE(text.contains(QStringLiteral("[Site1]\nDefault=1\n"))) << text.toStdString();
    auto read = MakeList();
    ASSERT_EQ(read->Count(), 2);
    EXPECT_EQ(read->DefIdx(), 1);
    // GUIDs are made once and then kept; a new one for each read would break this comparison.
    EXPECT_EQ(read->Items(0).GUID(), again->Items(0).GUID());
    // Comments and unknown keys inside a section belong to its entry and keep their order.
    EXPECT_EQ(read->Items(0).ExtraLines, (QStringList{QStringLiteral("; the main one"), QStringLiteral("Colour=green")}));
}

TEST_F(DbList, EntriesComeBackAsTheyWereWritten)
{
    // Cases the fuzzing of the list found: a lone CR ends a line, and blank
    // lines at the end of an entry's kept lines are no part of them.
    const struct {
        const char* Text;
        const char* GUID;
        int Extras;
    } cases[] = {
        {"[Site0]\nDB_GUID={1}\rName=A\nDBName=/a.fdb\n", "{1}", 0},
        {"[Site0]\nColour=red\n\nDBName=/a.fdb\n\n", "", 1},
        {"[Site0]\r\nDBName=/a.fdb\r\n; note\r\n\r\n\r\n", "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        WriteIni(QString::fromUtf8(c.Text));
        auto l = MakeList();
        // The second and third case have no Name; a connect string alone is enough for an entry.
        ASSERT_EQ(l->Count(), 1);
        // An empty GUID in the table means that the file has none. The list then makes one, whose
        // value cannot be known here.
        if (*c.GUID) {
            EXPECT_EQ(l->Items(0).GUID(), QString::fromUtf8(c.GUID));
        }
        EXPECT_EQ(l->Items(0).ExtraLines.size(), c.Extras);
        // The new name is a change in every case, so the flush really rewrites the file.
        l->Items(0).Name = QStringLiteral("B");
        ASSERT_TRUE(l->Flush());
        auto again = MakeList();
        ASSERT_EQ(again->Count(), 1);
        // Compared with the first list and not with the table, so that generated GUIDs are covered
        // too.
        EXPECT_EQ(again->Items(0).GUID(), l->Items(0).GUID());
        EXPECT_EQ(again->Items(0).ExtraLines, l->Items(0).ExtraLines);
        EXPECT_EQ(again->Items(0).Name, QStringLiteral("B"));
    }
}

TEST_F(DbList, ConnectStringsKeepTheirMeaningThroughASave)
{
    struct C {
        const char* Text;
        const char* Server;
        const char* File;
    };
    // A single letter before the colon is a drive only when a backslash follows: "C:\data" is
    // local, while "A:/data" and "x:db" name servers. In the inet form the first slash after the
    // host only separates, so "A/p/db" gives the file "p/db", and a path from the root needs two
    // slashes. A port written as ":3051" becomes "/3051" in the server name.
    const C cases[] = {{"srv:C:\\data\\base.fdb", "srv", "C:\\data\\base.fdb"},
                       {"C:\\data\\base.fdb", "", "C:\\data\\base.fdb"},
                       {"\\\\share\\base.fdb", "", "\\\\share\\base.fdb"},
                       {"/home/u/base.fdb", "", "/home/u/base.fdb"},
                       {"localhost/3051:/tmp/x.fdb", "localhost/3051", "/tmp/x.fdb"},
                       {"a.fdb", "", "a.fdb"},
                       {"C :/p/db", "C", "/p/db"},
                       {"inet://A/p/db", "A", "p/db"},
                       {"inet://A", "A", ""},
                       {"inet://host:3051//srv/db.fdb", "host/3051", "/srv/db.fdb"},
                       {"A:/data/x.fdb", "A", "/data/x.fdb"},
                       {"x:db", "x", "db"}};
    QString ini;
    int n = 0;
    for (const auto& c : cases)
        ini += QStringLiteral("[Site%1]\nName=%2\nDBName=%2\n").arg(n++).arg(QString::fromLatin1(c.Text));
    WriteIni(ini);
    auto before = MakeList();
    ASSERT_EQ(before->Count(), n);
    // Without marks the first entry is the default, so choosing the last is a change. It makes the
    // flush write the file, and the second list then reads what the program wrote.
    before->SetDefaultDB(n - 1);
    ASSERT_TRUE(before->Flush());
    auto after = MakeList();
    ASSERT_EQ(after->Count(), n);
    for (int i = 0; i < n; ++i) {
        const C& c = cases[i];
        // The text has to come back character by character: the parts are worked out from it, and
        // its spelling is not normalised.
        EXPECT_EQ(after->Items(i).ConnectString(), QString::fromLatin1(c.Text));
        EXPECT_EQ(after->Items(i).ServerName(), QString::fromLatin1(c.Server)) << c.Text;
        EXPECT_EQ(after->Items(i).FileName(), QString::fromLatin1(c.File)) << c.Text;
        EXPECT_EQ(after->Items(i).isRemote(), before->Items(i).isRemote()) << c.Text;
    }
}

TEST_F(DbList, AFileThatCannotBeUsedAsItStandsIsNeverWritten)
{
    // The first case holds bytes that are not valid UTF-8, which is why the texts are byte arrays.
    // The others hold a connect string that no entry can take: a wrong section name, a misspelt
    // key, and keys without a section. Why is a word that the problem text must contain.
    const struct {
        QByteArray Bytes;
        const char* Why;
    } cases[] = {
        {QByteArray("[Site0]\nDefault=1\nName=\xce\xf1\xed\xee\xe2\xed\xe0\xff\nDBName=/a.fdb\n"), "UTF-8"},
        {QByteArray("[Sites0]\nDefault=1\nName=A\nDBName=/a.fdb\n"), "DBName"},
        {QByteArray("[Site0]\nName=A\nDBNmae=/a.fdb\n"), "DBName"},
        {QByteArray("Name=A\nDBName=/a.fdb\n"), "DBName"},
    };
    for (const auto& c : cases) {
        {
            QFile f(Dir.filePath(QStringLiteral("db.ini")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.Bytes);
        }
        auto l = MakeList();
        EXPECT_TRUE(l->Problem().contains(QLatin1String(c.Why))) << c.Bytes.toStdString();
        // The list tells its reader why; it shows nothing itself.
        ASSERT_EQ(l->ReadOutcome().Messages().size(), 1u) << c.Bytes.toStdString();
        EXPECT_EQ(l->ReadOutcome().Messages()[0].Severity, CONFMSG_ERROR);
        EXPECT_TRUE(l->ReadOutcome().Messages()[0].Text.contains(Dir.filePath(QStringLiteral("db.ini"))));
        // No working database is made that the list could not register.
        EXPECT_EQ(l->EnsureDefaultEntry(Dir.filePath(QStringLiteral("data"))).Succeeded(), l->Count() > 0);
        EXPECT_FALSE(QFileInfo::exists(Dir.filePath(QStringLiteral("data/PabulonOvrant-DB.fdb"))));
        if (l->Count() > 0) {
            // The change gives the flush something to write, so its failure comes from the problem
            // found while reading.
            l->Items(0).Name = QStringLiteral("Changed");
            EXPECT_FALSE(l->Flush());
        }
        QFile f(Dir.filePath(QStringLiteral("db.ini")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Compared as bytes, since decoding could hide a change in the invalid text.
        EXPECT_EQ(f.readAll(), c.Bytes);
    }
    EXPECT_TRUE(Boxes.Boxes().empty());
    // Only comments: a list without entries, which the first database fills.
    WriteIni(QStringLiteral("; no databases yet\n\n"));
    auto l = MakeList();
    EXPECT_TRUE(l->Problem().isEmpty());
    ASSERT_TRUE(l->EnsureDefaultEntry(Dir.filePath(QStringLiteral("data"))));
    // The new section goes after the existing comment and blank line, which stay as they were.
    EXPECT_TRUE(ReadIni().startsWith(QStringLiteral("; no databases yet\n\n[Site0]\n"))) << ReadIni().toStdString();
}

TEST_F(DbList, NoDatabaseIsCopiedThatTheListCannotRegister)
{
    // The list file's place is taken by a folder: nothing can be written.
    const QString blocked = Dir.filePath(QStringLiteral("blocked.ini"));
    // A folder under the list's name blocks writing whatever the file permissions are.
    ASSERT_TRUE(QDir().mkpath(blocked));
    TAppDataBasesList l(nullptr, Dir.path(), blocked);
    l.SetDistDBName(DistDB);
    EXPECT_FALSE(l.CanWrite());
    // Whether the list can be written has to be settled before the copy; otherwise a database
    // would be left on disk that no entry names.
    const TOutcome made = l.EnsureDefaultEntry(Dir.filePath(QStringLiteral("data")));
    EXPECT_FALSE(made);
    EXPECT_EQ(l.Count(), 0);
    EXPECT_FALSE(QFileInfo::exists(Dir.filePath(QStringLiteral("data/PabulonOvrant-DB.fdb"))));
    ASSERT_EQ(made.Messages().size(), 1u);
    EXPECT_TRUE(made.Messages()[0].Text.contains(blocked));
    EXPECT_TRUE(Boxes.Boxes().empty());
    // The caller shows it.
    ShowOutcome(made);
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_TRUE(Boxes.Boxes()[0].Text.contains(blocked));
}

TEST_F(DbList, EntryByNameIgnoresCase)
{
    WriteIni(QStringLiteral("[Site0]\nDefault=1\nName=Other\nDBName=/a.fdb\n[Site1]\nName=Main\nDBName=/b.fdb\n"));
    auto l = MakeList();
    EXPECT_TRUE(l->SetDBEntryByName(QStringLiteral("MAIN")));
    EXPECT_EQ(l->DefIdx(), 1);
    EXPECT_TRUE(Boxes.Boxes().empty());
    // The failure leaves the default at entry 1, chosen by the previous call, and does not go back
    // to the entry marked in the file. It is reported as information, not as an error.
    const TOutcome missing = l->SetDBEntryByName(QStringLiteral("missing"));
    EXPECT_FALSE(missing);
    EXPECT_EQ(l->DefIdx(), 1);
    EXPECT_TRUE(Boxes.Boxes().empty());
    ASSERT_EQ(missing.Messages().size(), 1u);
    EXPECT_EQ(missing.Messages()[0].Severity, CONFMSG_INFO);
    EXPECT_EQ(missing.Messages()[0].Text,
              QStringLiteral("База данных \"missing\" не найдена в списке зарегистрированных, подключаемся к БД по умолчанию"));
}

TEST_F(DbList, AddDBCopiesTheDistributionDatabase)
{
    auto l = MakeList();
    ASSERT_EQ(l->Count(), 0);
    // The folder "sub" need not exist; adding the database creates it.
    const QString file = Dir.filePath(QStringLiteral("sub/new.fdb"));
    ASSERT_TRUE(l->AddDB(QStringLiteral("Новая"), file));
    EXPECT_TRUE(QFile::exists(file));
    // The first database added becomes the default, and the list is saved without a separate
    // Flush.
    EXPECT_EQ(l->DefIdx(), 0);
    EXPECT_TRUE(ReadIni().contains(QStringLiteral("DBName=") + file));
    // An existing file is refused; the list is unchanged.
    const TOutcome again = l->AddDB(QStringLiteral("Again"), file);
    EXPECT_FALSE(again);
    EXPECT_EQ(l->Count(), 1);
    EXPECT_TRUE(Boxes.Boxes().empty());
    ASSERT_EQ(again.Messages().size(), 1u);
    EXPECT_EQ(again.Messages()[0].Text, QStringLiteral("База данных с таким названием уже существует!"));
    EXPECT_EQ(again.Messages()[0].Severity, CONFMSG_ERROR);
    // A copy that fails registers nothing.
    l->SetDistDBName(Dir.filePath(QStringLiteral("missing-dist.fdb")));
    EXPECT_FALSE(l->AddDB(QStringLiteral("Broken"), Dir.filePath(QStringLiteral("broken.fdb"))));
    EXPECT_EQ(l->Count(), 1);
    // A new list checks the file as well as the object: a failed copy must leave no entry in
    // either.
    EXPECT_EQ(MakeList()->Count(), 1);
    // A distribution file that is no database leaves neither copy nor entry.
    const QString junk = Dir.filePath(QStringLiteral("junk-dist.fdb"));
    {
        QFile f(junk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file exists and can be copied, so only a check of its content can refuse it.
        f.write(QByteArray(4096, 'x'));
    }
    l->SetDistDBName(junk);
    const QString notADb = Dir.filePath(QStringLiteral("not-a-db.fdb"));
    const TOutcome junkCopy = l->AddDB(QStringLiteral("Junk"), notADb);
    EXPECT_FALSE(junkCopy);
    EXPECT_FALSE(QFile::exists(notADb));
    EXPECT_EQ(MakeList()->Count(), 1);
    ASSERT_FALSE(junkCopy.Messages().empty());
    EXPECT_TRUE(junkCopy.Messages()[0].Text.contains(QStringLiteral("not a Firebird database")));
}

TEST_F(DbList, RemoveDBAsksDeletesAndMovesTheDefault)
{
    auto l = MakeList();
    const QString a = Dir.filePath(QStringLiteral("a.fdb")), b = Dir.filePath(QStringLiteral("b.fdb"));
    ASSERT_TRUE(l->AddDB(QStringLiteral("A"), a));
    ASSERT_TRUE(l->AddDB(QStringLiteral("B"), b));
    // B is made the default so that removing it also has to choose a new one.
    l->SetDefaultDB(1);
    Boxes.SetAnswer(TMsgAnswer::No);
    // A No keeps both the entry and the file.
    EXPECT_FALSE(l->RemoveDB(1));
    EXPECT_TRUE(QFile::exists(b));
    EXPECT_EQ(l->Count(), 2);
    Boxes.SetAnswer(TMsgAnswer::Yes);
    EXPECT_TRUE(l->RemoveDB(1));
    EXPECT_FALSE(QFile::exists(b));
    EXPECT_EQ(l->Count(), 1);
    EXPECT_EQ(l->DefIdx(), 0);
    EXPECT_EQ(l->DefaultDB().Name, QStringLiteral("A"));
    // The new default has been saved too, not just changed in memory.
    EXPECT_EQ(MakeList()->DefaultDB().Name, QStringLiteral("A"));
}

TEST_F(DbList, AFailedFlushIsReportedAndTheFileKept)
{
    const QString folder = Dir.filePath(QStringLiteral("sub"));
    const QByteArray text("[Site0]\nDefault=1\nName=A\nDBName=/a.fdb\n");
    ASSERT_TRUE(QDir().mkpath(folder));
    {
        QFile f(folder + QStringLiteral("/db.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    TAppDataBasesList l(nullptr, folder, folder + QStringLiteral("/db.ini"));
    ASSERT_EQ(l.Count(), 1);
    // The change is made while the list is already loaded, so the flush has something to write
    // once the folder is gone.
    l.Items(0).Name = QStringLiteral("B");
    // The folder gives way to a file before the list is written.
    ASSERT_TRUE(QDir().rename(folder, Dir.filePath(QStringLiteral("moved"))));
    {
        // A file now has the folder's name, so the list's path can neither be opened nor be
        // created again by making folders.
        QFile f(folder);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const TOutcome flushed = l.Flush();
    EXPECT_FALSE(flushed);
    EXPECT_EQ(flushed.Messages().size(), 1u);
    EXPECT_TRUE(Boxes.Boxes().empty());
    QFile kept(Dir.filePath(QStringLiteral("moved/db.ini")));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The original moved along with its folder and must still hold the old name.
    EXPECT_EQ(kept.readAll(), text);
}

TEST_F(DbList, AFileInUseIsOnlyUnregistered)
{
    const QString a = Dir.filePath(QStringLiteral("a.fdb")), shared = Dir.filePath(QStringLiteral("shared.fdb"));
    ASSERT_TRUE(QFile::copy(DistDB, a) && QFile::copy(DistDB, shared));
    // Gives the shared file a second path. The entry for it below also takes a detour through
    // "sub/..", so comparing the path texts would not show that both are the same file.
    ASSERT_TRUE(QFile::link(shared, Dir.filePath(QStringLiteral("link.fdb"))));
    // All four paths are put in by one call, so a percent sign in an inserted path is not taken
    // for a placeholder.
    WriteIni(QStringLiteral("[Site0]\nName=A\nDBName=%1\n[Site1]\nName=Shared\nDBName=%2\n"
                            "[Site2]\nName=Same file\nDBName=%3\n[Site3]\nName=Distribution\nDBName=%4\n"
                            "[Site4]\nName=Server\nDBName=srv:/data/x.fdb\n")
                 .arg(a, shared, Dir.filePath(QStringLiteral("sub/../link.fdb")), DistDB));
    auto l = MakeList();
    ASSERT_EQ(l->Count(), 5);
    Boxes.SetAnswer(TMsgAnswer::Yes);
    // The question names the file; the distribution database, a file that
    // another entry names and a server's database are never deleted.
    for (const QString& name : {QStringLiteral("Distribution"), QStringLiteral("Shared"), QStringLiteral("Server")}) {
        Boxes.Clear();
        int idx = 0;
        // The entry is looked up by name because each removal shifts the positions.
        while (l->Items(idx).Name != name)
            ++idx;
        const QString file = TAppDataBasesList::LocalFile(l->Items(idx).ConnectString());
        // Success means that the entry is gone; the question has already said that the file stays.
        ASSERT_TRUE(l->RemoveDB(idx)) << name.toStdString();
        ASSERT_EQ(Boxes.Boxes().size(), 1u);
        EXPECT_TRUE(Boxes.Boxes()[0].Text.contains(QStringLiteral("удален не будет"))) << Boxes.Boxes()[0].Text.toStdString();
        // A server's database has no local file, so for that entry there is nothing to look for on
        // disk.
        if (!file.isEmpty()) {
            EXPECT_TRUE(Boxes.Boxes()[0].Text.contains(file)) << Boxes.Boxes()[0].Text.toStdString();
            EXPECT_TRUE(QFile::exists(file)) << name.toStdString();
        }
    }
    EXPECT_TRUE(QFile::exists(DistDB));
    EXPECT_TRUE(QFile::exists(shared));
    // The last entry of the shared file takes it along; the question says so.
    Boxes.Clear();
    // With three entries gone, A is at 0 and this one at 1. No other entry names the shared file
    // any more, so it may now be deleted.
    ASSERT_EQ(l->Items(1).Name, QStringLiteral("Same file"));
    ASSERT_TRUE(l->RemoveDB(1));
    // The question gives the file the link leads to, not the path in the entry, and it is that
    // file which goes.
    EXPECT_TRUE(Boxes.Boxes()[0].Text.contains(shared)) << Boxes.Boxes()[0].Text.toStdString();
    EXPECT_FALSE(QFile::exists(shared));
    // An open database stays where it is.
    TAbstDBApplicationStub app;
    app.SetMainDBConnection(std::make_unique<TdmAbstApp>(testing_support::FbClient(), &app, a));
    // The connection to a.fdb stays open during the removal below; that is what protects the file,
    // as no other entry names it.
    app.MainDBConnection()->fdbApp->Open();
    // This list knows the application and so can tell which database is open. Its single entry
    // shows that the removals above were saved.
    TAppDataBasesList withApp(&app, Dir.path(), QStringLiteral("db.ini"));
    ASSERT_EQ(withApp.Count(), 1);
    ASSERT_TRUE(withApp.RemoveDB(0));
    EXPECT_TRUE(QFile::exists(a));
}

TEST_F(DbList, FirstStartMakesAWorkingDatabase)
{
    auto l = MakeList();
    ASSERT_TRUE(l->EnsureDefaultEntry(Dir.filePath(QStringLiteral("data"))));
    ASSERT_EQ(l->Count(), 1);
    // For a local database the connect string is the file's path and can be used as one.
    EXPECT_TRUE(QFile::exists(l->DefaultDB().ConnectString()));
    // The second call finds the entry and succeeds without adding another.
    EXPECT_TRUE(l->EnsureDefaultEntry(Dir.filePath(QStringLiteral("data"))));
    EXPECT_EQ(l->Count(), 1);
}

} // namespace

namespace {

TEST_F(DbList, TheProgramFoldersListIsCopiedOnceAsTheUsersOwn)
{
    const QString program = Dir.filePath(QStringLiteral("program")), user = Dir.filePath(QStringLiteral("user/qel/Pabulon"));
    ASSERT_TRUE(QDir().mkpath(program));
    const QByteArray installed("; the installer's list\n[Site0]\nDefault=1\nName=A\nDBName=/a.fdb\n");
    {
        QFile f(program + QStringLiteral("/db.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(installed);
    }
    // Installed read-only for everybody.
    QFile::setPermissions(program + QStringLiteral("/db.ini"), QFileDevice::ReadOwner | QFileDevice::ReadOther);
    const QString own = user + QStringLiteral("/db.ini");
    {
        // The empty third argument selects the usual file name in the user's folder, which does
        // not exist yet. The fourth is the folder whose list serves as the default.
        TAppDataBasesList l(nullptr, user, {}, program);
        EXPECT_EQ(l.ListFileName(), own);
        EXPECT_EQ(l.DefaultsFileName(), program + QStringLiteral("/db.ini"));
        // The constructor has already made the copy, so the entries come from the user's own file.
        EXPECT_EQ(l.SourceFileName(), own);
        ASSERT_EQ(l.Count(), 1);
        EXPECT_EQ(l.DefaultDB().Name, QStringLiteral("A"));
        // The user's copy is theirs to change.
        l.Items(0).Name = QStringLiteral("Mine");
        ASSERT_TRUE(l.Flush());
    }
    QFile installedNow(program + QStringLiteral("/db.ini"));
    ASSERT_TRUE(installedNow.open(QIODevice::ReadOnly));
    EXPECT_EQ(installedNow.readAll(), installed);
    // The next run reads the user's list; the default is not copied again.
    TAppDataBasesList again(nullptr, user, {}, program);
    EXPECT_EQ(again.DefaultDB().Name, QStringLiteral("Mine"));
    // A list named outright has no default beside the program.
    TAppDataBasesList named(nullptr, user, Dir.filePath(QStringLiteral("elsewhere.ini")), program);
    EXPECT_TRUE(named.DefaultsFileName().isEmpty());
    EXPECT_EQ(named.Count(), 0);
    EXPECT_FALSE(QFile::exists(Dir.filePath(QStringLiteral("elsewhere.ini"))));
}

} // namespace
