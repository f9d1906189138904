/*
 * Runs scripts through TFIBScript on a database created anew for each test and checks what the
 * engine reports and what ends up in the tables. Run clears the recorded events, hands over the
 * text and executes it; the engine's callbacks sort what happens into Lines, Progress, Hard, Soft
 * and Timings, and Value then reads the database in a separate transaction. The error callback
 * also decides whether a run goes on, so the fixture classifies errors by ClassifyScriptError as
 * real callers do. Settings of the engine outlive a run, and some commands leave the database
 * closed, which later steps of a test have to allow for.
 */
#include "core/database/FIBScript.h"
#include "core/database/ScriptErrorClass.h"
#include "core/database/ScriptHost.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbTransaction.h"
#include "tests/support/TestDb.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// The real services with the application's hooks recorded.
class TRecordingHost : public TDefaultScriptHost {
public:
    TRecordingHost() : TDefaultScriptHost(testing_support::FbClient()) {}
    QString StartupDir() const override { return Startup; }
    void RecalcRawDictQlt(const QString& dictName) override { Recalcs << dictName; }
    // Records the path and returns it without loading anything, so the test process keeps the
    // client library it already uses.
    QString LoadClientLibrary(const QString& libFile) override
    {
        Libraries << libFile;
        return libFile;
    }
    QString Startup = QStringLiteral("/opt/prog/");
    QStringList Recalcs;
    QStringList Libraries;
};

// One callback as it arrived: the statement, the text reported about it, the line it refers to and
// the number of lines in the script.
struct TEvent {
    QString Expression, Line;
    int LineNo, NumLines;
};

class FIBScriptTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testing_support::LoadFbClient());
        ASSERT_TRUE(Dir.isValid());
        Base = Dir.path() + QLatin1Char('/');
        // Built from the inside out: the transaction needs the database, and the script is given
        // plain pointers to both.
        Db = std::make_unique<TFbDatabase>(testing_support::FbClient());
        Db->SetDatabaseName(Base + QStringLiteral("script.fdb"));
        Db->CreateDatabase();
        Tr = std::make_unique<TFbTransaction>(Db.get());
        Tr->SetReadCommitted();
        Script = std::make_unique<TFIBScript>(&Host);
        Script->SetDatabase(Db.get());
        Script->SetTransaction(Tr.get());
        // Scripts that reconnect would otherwise wait between closing and opening.
        Script->ReconnectDelayMs = 0;
        Script->OnProcessLine = [this](TFIBScript*, const QString& e, const QString& l, int n, int c) {
            Lines.push_back({e, l, n, c});
        };
        Script->OnProgressLine = [this](TFIBScript*, const QString& e, const QString& l, int n, int c) {
            Progress.push_back({e, l, n, c});
        };
        // The callers' rule: hard unless classified otherwise.
        Script->OnError = [this](TFIBScript* s, const QString& e, const QString& l, int n, int c, bool& hard) {
            // Timing reports come through the error callback as well. They are stored apart and
            // marked not hard, or profiling a statement would stop the script after it.
            const TScriptErrorKind kind = ClassifyScriptError(e, l, s->IgnoreHardErrors());
            if (kind == TScriptErrorKind::Timing) {
                Timings.push_back({e, l, n, c});
                hard = false;
                return;
            }
            // The flag is handed back to the engine: true ends the run, false lets it continue
            // with the next statement.
            hard = kind == TScriptErrorKind::Hard;
            (hard ? Hard : Soft).push_back({e, l, n, c});
        };
    }
    void TearDown() override
    {
        // Taken down in reverse order, because the script holds pointers to the transaction and
        // the database, and the transaction belongs to the database.
        Script.reset();
        Tr.reset();
        Db.reset();
    }

    void Run(const QString& text)
    {
        // Only the records are cleared. The ignore switch, the terminator and the file names set
        // by an earlier script stay in force.
        Lines.clear();
        Progress.clear();
        Hard.clear();
        Soft.clear();
        Timings.clear();
        Script->SetScriptText(text);
        Script->Execute(Base);
    }
    // A value read in a transaction of its own.
    QVariant Value(const QString& sql)
    {
        // A script may have closed the database, so it is opened again here. A test that checks
        // Connected has to do so before calling this.
        if (!Db->Connected())
            Db->Open();
        return testing_support::ScalarSql(Db.get(), sql);
    }
    void WriteFile(const QString& name, const QByteArray& bytes)
    {
        QFile f(Base + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Joins all recorded events, both to explain a failed check and to search everything reported
    // for text that must not appear.
    QString AllTexts() const
    {
        QString all;
        for (const auto* list : {&Lines, &Progress, &Hard, &Soft, &Timings})
            for (const TEvent& e : *list)
                all += e.Expression + QLatin1Char('|') + e.Line + QLatin1Char('\n');
        return all;
    }

    QTemporaryDir Dir;
    QString Base;
    TRecordingHost Host;
    std::unique_ptr<TFbDatabase> Db;
    std::unique_ptr<TFbTransaction> Tr;
    std::unique_ptr<TFIBScript> Script;
    std::vector<TEvent> Lines, Progress, Hard, Soft, Timings;
};

TEST_F(FIBScriptTest, RunsStatementsProceduresAndCommitsEachOne)
{
    // The terminator is changed to ^ so that the semicolons in the procedure body do not end the
    // statement. P(21) returns 42, the one row that is kept. In the last line the engine splits at
    // the semicolon inside 'a;b', so the insert is cut off and fails.
    Run(QStringLiteral("create table T (A integer, S varchar(20));\n"
                       "/* a procedure whose body uses :variables */\n"
                       "set term ^ ;\n"
                       "create procedure P (X integer) returns (Y integer) as\n"
                       "begin\n"
                       "  Y = :X * 2;\n"
                       "  suspend;\n"
                       "end^\n"
                       "set term ; ^\n"
                       "insert into T select Y, 'p' from P(21);\n"
                       "create generator G;\n"
                       "set generator G to 5;\n"
                       "select count(*) from T;\n"
                       "insert into T values (1, 'a;b'); insert into T values (99, 'lost');"));
    // The literal's semicolon ended the last insert there; the rest of the line is lost.
    EXPECT_TRUE(Script->Error());
    ASSERT_EQ(Hard.size(), 1u) << AllTexts().toStdString();
    EXPECT_TRUE(Hard[0].Line.startsWith(QStringLiteral("FAILED: "))) << Hard[0].Line.toStdString();
    EXPECT_EQ(Hard[0].Expression, QStringLiteral("insert into T values (1, 'a"));
    EXPECT_EQ(Value(QStringLiteral("select count(*) from T")).toInt(), 1);
    EXPECT_EQ(Value(QStringLiteral("select A from T")).toInt(), 42);
    EXPECT_EQ(Value(QStringLiteral("select gen_id(G, 0) from rdb$database")).toInt(), 5);
    // The script itself set the terminator back, and the engine must have followed.
    EXPECT_EQ(Script->Terminator(), QStringLiteral(";"));
    // The line events: a start mark before each statement, then its lines.
    EXPECT_TRUE(Lines[0].Line.startsWith(QStringLiteral("Statement started: ")));
    // The start mark has line number 0, while the lines of the text count from 1, so the
    // fourteenth and last line is reported as 14.
    EXPECT_EQ(Lines[0].LineNo, 0);
    EXPECT_EQ(Lines[1].Line, QStringLiteral("create table T (A integer, S varchar(20));"));
    EXPECT_EQ(Lines[1].LineNo, 1);
    EXPECT_EQ(Lines[1].NumLines, 14);
    EXPECT_EQ(Lines.back().LineNo, 14);
    ASSERT_FALSE(Progress.empty());
    EXPECT_EQ(Progress[0].Expression, QStringLiteral("create table T (A integer, S varchar(20))"));
    EXPECT_EQ(Progress[0].LineNo, 1);
}

TEST_F(FIBScriptTest, ByteOrderMarkOfTheTextIsNoPartOfTheFirstStatement)
{
    // The mark is removed when the text is set; left in, it would be part of "create" and the
    // statement would fail.
    Run(QStringLiteral("\uFEFFcreate table T (A integer);\ninsert into T values (1);"));
    EXPECT_FALSE(Script->Error()) << AllTexts().toStdString();
    EXPECT_EQ(Script->Script().first(), QStringLiteral("create table T (A integer);"));
    EXPECT_EQ(Value(QStringLiteral("select count(*) from T")).toInt(), 1);
}

TEST_F(FIBScriptTest, HardErrorStopsTheRunAndKeepsEarlierStatements)
{
    Run(QStringLiteral("create table T (A integer);\ninsert into T values (1);\ninsert into NOPE values (2);\n"
                       "insert into T values (3);"));
    EXPECT_TRUE(Script->Error());
    ASSERT_EQ(Hard.size(), 1u);
    EXPECT_EQ(Hard[0].LineNo, 3);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from T")).toInt(), 1);
}

TEST_F(FIBScriptTest, SoftErrorsLetTheRunGoOn)
{
    // The word "maybe" is neither on nor off and adds no error. The blank line after the last
    // semicolon forms a fourth, empty statement, which counts as soft although ignoring is off by
    // then.
    Run(QStringLiteral("create table T (A integer);\ncreate table T (A integer);\nalter table T drop NOPE;\n"
                       "ignore errors on;\ninsert into NOPE values (1);\nignore errors maybe;\n"
                       "insert into T values (1);\nignore errors off;\n\n"));
    // Error is true after soft errors too, so it cannot tell whether a run was stopped.
    EXPECT_TRUE(Script->Error());
    EXPECT_TRUE(Hard.empty()) << AllTexts().toStdString();
    // Existing table, missing column dropped, error while ignoring, empty statement.
    ASSERT_EQ(Soft.size(), 4u);
    EXPECT_EQ(Soft[3].Line, QStringLiteral("FAILED: Can't Prepare , because  query is empty"));
    EXPECT_FALSE(Script->IgnoreHardErrors());
    EXPECT_EQ(Value(QStringLiteral("select count(*) from T")).toInt(), 1);
}

TEST_F(FIBScriptTest, BreakScriptEndsSilently)
{
    Run(QStringLiteral("create table T (A integer);\nbreak script;\ninsert into T values (1);"));
    EXPECT_FALSE(Script->Error());
    EXPECT_TRUE(Hard.empty());
    // Value reads in its own transaction, so whatever the script's transaction still holds is
    // committed first; an insert that had run after the break would then show up.
    Tr->Commit();
    EXPECT_EQ(Value(QStringLiteral("select count(*) from T")).toInt(), 0);
}

struct TCommandErrorCase {
    const char* Statement;
    const char* Message;
};

TEST_F(FIBScriptTest, CommandsWithWrongWordsFailWithTheirMessages)
{
    // Messages are compared whole, so their spelling here must match the engine's exactly.
    const std::vector<TCommandErrorCase> cases = {
        {"set term", "Incorrect Set Term"},
        {"set names UTF8 WIN1251", "Incorrect parameters for set names"},
        {"connect 'a.fdb' user 'x'", "Too few paramters for connect"},
        {"create database 'x.fdb' user 'u'", "Too few paramters for create"},
        {"drop database now", "Incorrect Drop Database"},
        {"recalc_raw_dict_qlt", "Incorrect parameter count to recalc_raw_dict_qlt"},
        {"ignore errors", "Incorrect params to ignore errors"},
        {"/* open comment commit", "Error parsing comments"},
        {"set blobfile 'a b.lob", "Unterminated string in MakeTokens, source: set blobfile 'a b.lob"},
        {"set clientlib ../../lib/evil.so", "Incorrect client library name: ../../lib/evil.so"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Statement);
        // Ignoring is switched on first so that the faulty command is recorded as soft, whatever
        // its kind; one entry means that nothing else failed.
        Run(QStringLiteral("ignore errors on;\n") + QString::fromUtf8(c.Statement) + QStringLiteral(";"));
        ASSERT_EQ(Soft.size(), 1u) << AllTexts().toStdString();
        EXPECT_EQ(Soft[0].Line, QStringLiteral("FAILED: ") + QString::fromUtf8(c.Message));
        // The switch would stay on after the run, so it is turned off again.
        Run(QStringLiteral("ignore errors off;"));
    }
    // The path with ".." was turned down before it reached the host, and the incomplete connect
    // and create commands failed before closing the database.
    EXPECT_TRUE(Host.Libraries.isEmpty());
    EXPECT_TRUE(Db->Connected());
}

TEST_F(FIBScriptTest, ApplicationCommandsReachTheHost)
{
    WriteFile(QStringLiteral("gone.tmp"), "x");
    // The file to delete is given by its full path, while the library name is relative and gets
    // the host's StartupDir in front.
    Run(QStringLiteral("recalc_raw_dict_qlt RAW_DICT;\nshell del ") + Base +
        QStringLiteral("gone.tmp;\nset clientlib Firebird_3_0/libfbclient.so;\nselect 1 from rdb$database;"));
    EXPECT_EQ(Host.Recalcs, QStringList{"RAW_DICT"});
    EXPECT_FALSE(QFile::exists(Base + QStringLiteral("gone.tmp")));
    EXPECT_EQ(Host.Libraries, QStringList{"/opt/prog/Firebird_3_0/libfbclient.so"});
    // The database stays closed after "set clientlib": the next statement fails.
    EXPECT_FALSE(Db->Connected());
    EXPECT_EQ(Hard.size(), 1u);
}

TEST_F(FIBScriptTest, FilesOfCommandsStayInTheScriptsAndTheDatabasesFolders)
{
    // The script runs from a folder of its own; the database lies in Base.
    const QString scriptFolder = Base + QStringLiteral("scripts/");
    QTemporaryDir outside;
    ASSERT_TRUE(QDir().mkpath(scriptFolder));
    // The link lies inside the script's folder but leads out of it, so comparing path texts alone
    // would let it through.
    ASSERT_TRUE(QFile::link(outside.path(), scriptFolder + QStringLiteral("away")));
    // True only if the byte was really written, so a later "file is gone" cannot come from a file
    // that never existed.
    auto touch = [](const QString& file) {
        QFile f(file);
        return f.open(QIODevice::WriteOnly) && f.write("x") == 1;
    };
    // Paths are judged by where they lead. "../" from the script's folder is Base, where the
    // database lies, and is allowed; "../../" leaves both folders and is refused, as is the way
    // through the link. The last case has no file of its own and only checks the refusal.
    const struct {
        const char* Command;
        const char* File;   // made before, relative to the script's folder
        bool Deleted;       // false: refused, the file stays
    } cases[] = {
        {"shell del 'quoted.tmp'", "quoted.tmp", true},
        {"shell del \"with blanks.tmp\"", "with blanks.tmp", true},
        {"shell del 'with blanks 2.tmp'", "with blanks 2.tmp", true},
        {"shell del plain.tmp", "plain.tmp", true},
        {"shell del ../beside-db.tmp", "../beside-db.tmp", true}, // the database's folder
        {"shell del ../../escaped.tmp", "../../escaped.tmp", false},
        {"shell del away/linked.tmp", "away/linked.tmp", false},
        {"shell del /etc/hostname-of-no-one", "", false},
    };
    for (const auto& c : cases) {
        const QString file = scriptFolder + QString::fromUtf8(c.File);
        if (*c.File) {
            ASSERT_TRUE(touch(file)) << c.Command;
        }
        Hard.clear();
        Lines.clear();
        // Run is not used here, as it would execute in Base and not in the script's own folder.
        Script->SetScriptText(QString::fromUtf8(c.Command));
        Script->Execute(scriptFolder);
        if (*c.File) {
            EXPECT_EQ(QFile::exists(file), !c.Deleted) << c.Command;
        }
        // A permitted command reports no hard error; a refused one reports exactly one, and the
        // file must still be there.
        EXPECT_EQ(Hard.size(), c.Deleted ? 0u : 1u) << c.Command;
        if (!c.Deleted && !Hard.empty()) {
            EXPECT_TRUE(Hard[0].Line.contains(QStringLiteral("lies outside"))) << Hard[0].Line.toStdString();
        }
        // Refused files are still on disk, one of them outside the temporary folder, which would
        // not be cleaned up with it.
        QFile::remove(file);
    }
    // Blob, bulk and backup files take the same road.
    ASSERT_TRUE(touch(outside.path() + QStringLiteral("/data.lob")));
    for (const char* command : {"set blobfile '../../x.lob'", "set insertfile 'away/data.lob'",
                                "backup database /tmp/outside.fbk", "restore database away/data.lob"}) {
        Hard.clear();
        Script->SetScriptText(QString::fromUtf8(command));
        Script->Execute(scriptFolder);
        ASSERT_EQ(Hard.size(), 1u) << command;
        EXPECT_TRUE(Hard[0].Line.contains(QStringLiteral("lies outside"))) << Hard[0].Line.toStdString();
        EXPECT_TRUE(Db->Connected()) << command; // refused before the database was closed
    }
    EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/outside.fbk")));
    // The names are stored as canonical paths, with ".." resolved, and need not exist yet. The
    // second command has no semicolon: the end of the text ends it as well.
    Script->SetScriptText(QStringLiteral("set blobfile 'in.lob';\nset insertfile '../rows.txt'"));
    Script->Execute(scriptFolder);
    EXPECT_EQ(Script->BlobFile(), QDir(scriptFolder).canonicalPath() + QStringLiteral("/in.lob"));
    EXPECT_EQ(Script->InsertFile(), QDir(Base).canonicalPath() + QStringLiteral("/rows.txt"));
}

TEST_F(FIBScriptTest, BlobReferencesLoadTheirOwnByteRanges)
{
    // Each byte equals its own position, so a wrong offset or length shows in the value read.
    QByteArray bytes;
    for (int i = 0; i < 64; ++i)
        bytes += static_cast<char>(i);
    WriteFile(QStringLiteral("data.lob"), bytes);
    // A reference holds offset and length in hexadecimal: h0000000A_00000004 is 4 bytes from
    // offset 10, and h0000003E_00000002 the last 2 bytes of 64, from offset 62. Eight bytes from
    // there would end at 70, past the end. A length of 0 and a capital H are accepted.
    Run(QStringLiteral("create table B (K integer, V blob sub_type binary, W blob sub_type binary);\n"
                       "set blobfile 'data.lob';\n"
                       "insert into B values (1, :h0000000A_00000004, :H00000000_00000000);\n"
                       "update B set W = :h0000003E_00000002 where K = 1;\n"
                       "insert into B values (2, :h0000003E_00000008, null);\n"
                       "insert into B values (3, null, null);"));
    EXPECT_EQ(Script->BlobFile(), Base + QStringLiteral("data.lob"));
    EXPECT_EQ(Value(QStringLiteral("select V from B where K = 1")).toByteArray(), bytes.mid(10, 4));
    EXPECT_EQ(Value(QStringLiteral("select W from B where K = 1")).toByteArray(), bytes.mid(62, 2));
    // A range past the end of the file is a failure, not a silent end.
    ASSERT_EQ(Hard.size(), 1u);
    EXPECT_TRUE(Hard[0].Line.contains(QStringLiteral("holds no 8 bytes at offset 62"))) << Hard[0].Line.toStdString();
    // The insert of row 2 leaves nothing behind, and row 3 is not reached after the hard error.
    EXPECT_EQ(Value(QStringLiteral("select count(*) from B")).toInt(), 1);
}

TEST_F(FIBScriptTest, MissingBlobFileIsAFailure)
{
    // Naming a file that does not exist is accepted; the error comes once the insert needs its
    // bytes.
    Run(QStringLiteral("create table B (V blob);\nset blobfile 'none.lob';\ninsert into B values (:h00000000_00000001);"));
    EXPECT_TRUE(Script->Error());
    ASSERT_EQ(Hard.size(), 1u);
    EXPECT_EQ(Hard[0].Line, QStringLiteral("FAILED: Cannot open blob file: ") + Base + QStringLiteral("none.lob"));
}

TEST_F(FIBScriptTest, BulkFilesInsertRowByRowInTheirEncoding)
{
    // One file is UTF-8 with a byte order mark, the other WIN1251 without one, and both must
    // arrive as readable text. The third row repeats key 1.
    WriteFile(QStringLiteral("rows.txt"), "\xEF\xBB\xBF" "1, 'Пшеница'\n2, 'Ячмень'\n1, 'dup'\n3, 'Овёс'\n");
    WriteFile(QStringLiteral("rows1251.txt"), QByteArray("4, '\xCE\xE2\xE5\xF1'\n"));
    // The word "massive" stands before an ordinary insert, and each line of the file supplies the
    // values for one execution of it. The second form shows that "update or insert" works the same
    // way.
    Run(QStringLiteral("create table R (K integer not null primary key, N varchar(20));\n"
                       "set insertfile 'rows.txt';\n"
                       "ignore errors on;\n"
                       "massiveinsert into R (K, N);\n"
                       "ignore errors off;\n"
                       "set insertfile 'rows1251.txt';\n"
                       "massiveupdate or insert into R (K, N);"));
    ASSERT_EQ(Soft.size(), 1u) << AllTexts().toStdString();
    EXPECT_TRUE(Soft[0].Line.startsWith(QStringLiteral("FAILED - \rinsert into R (K, N) values (1, 'dup')\r")));
    // The line in the data file appears only in the text of the message; the event's own LineNo
    // stays 1.
    EXPECT_TRUE(Soft[0].Line.endsWith(QStringLiteral(" in file: ") + Base + QStringLiteral("rows.txt at line:3")));
    EXPECT_EQ(Soft[0].LineNo, 1);
    // Rows 1, 2 and 3 of the first file and 4 of the second: the duplicate is skipped and the rows
    // after it still go in.
    EXPECT_EQ(Value(QStringLiteral("select count(*) from R")).toInt(), 4);
    EXPECT_EQ(Value(QStringLiteral("select N from R where K = 4")).toString(), QStringLiteral("Овес"));
}

TEST_F(FIBScriptTest, CredentialsNeverReachTheEvents)
{
    // The second password stands on a line of its own, apart from the word "password", and is
    // unquoted. Masking must therefore cover the single line events as well as whole statements.
    Run(QStringLiteral("connect '") + Db->DatabaseName() +
        QStringLiteral("' user 'SYSDBA' password 'Secret1';\nconnect 'nowhere.fdb' user SYSDBA password\n Secret2;\n"
                       "create table T (A integer);"));
    EXPECT_FALSE(AllTexts().contains(QStringLiteral("Secret")));
    EXPECT_TRUE(AllTexts().contains(QStringLiteral("password '***'")));
    EXPECT_EQ(Hard.size(), 1u); // the second connect
    // The failed connect leaves no connection open and stops the script, so the table is not
    // created.
    EXPECT_FALSE(Db->Connected());
}

TEST_F(FIBScriptTest, ReconnectAndSetNamesKeepTheRunGoing)
{
    // The row is inserted while the connection uses WIN1251 and read after the change back to
    // UTF8. The run must survive each change without an error.
    Run(QStringLiteral("create table T (S varchar(10));\nreconnect;\nset names WIN1251;\ninsert into T values ('x');\n"
                       "set names UTF8;\nset sql dialect 3;\ncommit work;"));
    EXPECT_FALSE(Script->Error()) << AllTexts().toStdString();
    EXPECT_EQ(Db->CharSet(), QStringLiteral("UTF8"));
    EXPECT_EQ(Value(QStringLiteral("select S from T")).toString(), QStringLiteral("x"));
}

TEST_F(FIBScriptTest, TimingReportsCountRowsWhenProfiling)
{
    Script->ProfilingEnabled = true;
    Run(QStringLiteral("create table T (A integer);\ninsert into T values (1);\nupdate T set A = 2;\n"
                       "delete from T;"));
    // The reports pass through the error callback but must not count as errors.
    EXPECT_FALSE(Script->Error());
    // One report for each of the four statements. The row counts cover that statement alone, so
    // the update shows 1 update and not the insert before it.
    ASSERT_EQ(Timings.size(), 4u);
    EXPECT_TRUE(Timings[0].Line.startsWith(QStringLiteral("Profiling: Statement executed in ")));
    EXPECT_TRUE(Timings[1].Line.endsWith(QStringLiteral(" ms. \r\nUpdates: 0 Deletes: 0 Inserts: 1 Selects: 0.\r\n")));
    EXPECT_TRUE(Timings[2].Line.endsWith(QStringLiteral("Updates: 1 Deletes: 0 Inserts: 0 Selects: 0.\r\n")));
    EXPECT_TRUE(Timings[3].Line.endsWith(QStringLiteral("Updates: 0 Deletes: 1 Inserts: 0 Selects: 0.\r\n")));
    EXPECT_EQ(Timings[1].Expression, QStringLiteral("insert into T values (1)"));
}

TEST_F(FIBScriptTest, AStopRequestEndsTheRunAsAHardFailure)
{
    // This replaces the fixture's callback, so Progress stays empty here. The request is made when
    // the second insert is announced, before it takes effect, which is why only row 1 is kept.
    Script->OnProgressLine = [](TFIBScript* s, const QString& e, const QString&, int, int) {
        if (e.startsWith(QStringLiteral("insert into T values (2)")))
            s->RequestStop();
    };
    Run(QStringLiteral("create table T (A integer);\ninsert into T values (1);\ninsert into T values (2);\n"
                       "insert into T values (3);"));
    // A stop counts as a hard error, so a caller cannot mistake the shortened run for a complete
    // one.
    EXPECT_TRUE(Script->Error());
    ASSERT_EQ(Hard.size(), 1u);
    EXPECT_EQ(Hard[0].Line, QStringLiteral("FAILED: Script stopped by the user"));
    EXPECT_EQ(Value(QStringLiteral("select count(*) from T")).toInt(), 1);
}

TEST_F(FIBScriptTest, FixLocaleRunsTheFileOfTheBaseFolder)
{
    // The mark must be dropped here too, and the last statement needs no semicolon. 1 plus 10
    // gives 11.
    WriteFile(QStringLiteral("fixlocale.sql"), "\xEF\xBB\xBFupdate T set A = A + 10");
    Run(QStringLiteral("create table T (A integer);\ninsert into T values (1);\nfixlocale;"));
    EXPECT_FALSE(Script->Error()) << AllTexts().toStdString();
    EXPECT_EQ(Value(QStringLiteral("select A from T")).toInt(), 11);
    QFile::remove(Base + QStringLiteral("fixlocale.sql"));
    // With the file gone, the command finds nothing to run and has to fail.
    Run(QStringLiteral("fixlocale;"));
    // Reported by the command with its own text, then as the statement's failure.
    ASSERT_EQ(Hard.size(), 2u);
    EXPECT_TRUE(Hard[0].Line.startsWith(QStringLiteral("FAILED - \r\n")));
    EXPECT_TRUE(Hard[0].Line.endsWith(QStringLiteral(" in file: ") + Base + QStringLiteral("fixlocale.sql")));
}

TEST_F(FIBScriptTest, BackupRestoreAndDefragmentThroughTheServices)
{
    const QString fbk = Base + QStringLiteral("copy.fbk");
    // The backup holds row 1. Row 2 is added later and vanishes with the restore, then 3 and 4
    // follow: three rows with the sum 8. No reconnect stands after the restore or the
    // defragmentation, so both must leave the database usable for the next insert.
    Run(QStringLiteral("create table T (A integer);\ninsert into T values (1);\nbackup database ") + fbk +
        QStringLiteral(";\nreconnect;\ninsert into T values (2);\nrestore database ") + fbk +
        QStringLiteral(";\ninsert into T values (3);\ndefragment;\ninsert into T values (4);"));
    EXPECT_FALSE(Script->Error()) << AllTexts().toStdString();
    // The restore brought back the state of the backup.
    EXPECT_EQ(Value(QStringLiteral("select count(*) from T")).toInt(), 3);
    EXPECT_EQ(Value(QStringLiteral("select sum(A) from T")).toInt(), 8);
    // Defragmentation goes through a temporary file, which must not be left beside the database.
    EXPECT_FALSE(QFile::exists(DefragmentTempFile(Db->DatabaseName())));
}

} // namespace
