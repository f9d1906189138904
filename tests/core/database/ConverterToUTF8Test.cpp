/*
 * Builds a small WIN1251 database with domains, a table, a view, a procedure and triggers,
 * converts it to UTF8 and compares structure, data and code with what is expected. One test
 * converts through the script command, the other calls TConverterToUTF8 directly and does so
 * twice. Both end in ExpectConverted, so the same final state is demanded whichever way is taken.
 * Setup and script steps go through Run, single values through Value.
 */
#include "core/database/ConverterToUTF8.h"
#include "core/database/FIBScript.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbTransaction.h"
#include "tests/support/TestDb.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A database of the old kind: default character set WIN1251, text in
// WIN1251 and NONE domains and columns, a view, a procedure and triggers.
class ConverterToUTF8Test : public ::testing::Test {
protected:
    // Each test gets a new database file. The connection's character set is chosen before the file
    // is created, and the transaction is made only once the database is open.
    void SetUp() override
    {
        ASSERT_TRUE(testing_support::LoadFbClient());
        Db.SetDatabaseName(Dir.filePath(QStringLiteral("old.fdb")));
        Db.SetCharSet(QStringLiteral("WIN1251"));
        Db.CreateDatabase(8192, QStringLiteral("WIN1251"));
        Tr = std::make_unique<TFbTransaction>(&Db);
        Tr->SetReadCommitted();
        // The row is given as hex literals, so the same bytes land in WIN1251 and NONE columns
        // alike. C names no character set and takes the database default. TR is active and TR2
        // inactive on purpose, to see that each keeps its state.
        Run(QStringLiteral(
            "create domain D_NAME as varchar(20) character set WIN1251;\n"
            "create domain D_RAW as varchar(20) character set NONE default 'z';\n"
            "create domain WIN_OLD as varchar(10) character set WIN1251;\n"
            "create domain D_UNUSED as integer;\n"
            "create table T (ID integer not null primary key, N D_NAME, R D_RAW, W WIN_OLD, C varchar(10), "
            "X varchar(10) character set NONE);\n"
            "create index T_N on T (N);\n"
            "create view V as select ID, N, R from T;\n"
            "set term ^ ;\n"
            "create procedure P (A D_NAME, B varchar(5), K numeric(10,2) = 3) returns (O varchar(30), Q numeric(10,2)) as\n"
            "declare variable S varchar(10);\n"
            "begin\n"
            "  S = :B;\n"
            "  O = :A || S;\n"
            "  Q = :K;\n"
            "  suspend;\n"
            "end^\n"
            "create trigger TR for T active before insert or update position 0 as begin new.W = coalesce(new.W, 'w'); end^\n"
            "create trigger TR2 for T inactive after insert position 5 as begin end^\n"
            "set term ; ^\n"
            "insert into T (ID, N, R, C, X) values (1, x'CFF8E5EDE8F6E0', x'CFF8E5EDE8F6E0', x'D0E6', x'D0E6');"));
    }

    // Runs a script in Tr and fails the test with the offending lines. The assertion returns only
    // from Run, not from its caller, so a test goes on after a failed script.
    void Run(const QString& text)
    {
        TFIBScript script;
        script.SetDatabase(&Db);
        script.SetTransaction(Tr.get());
        QStringList failures;
        script.OnError = [&](TFIBScript*, const QString&, const QString& line, int, int, bool& hard) {
            failures << line;
            hard = true;
        };
        script.SetScriptText(text);
        script.Execute(QString());
        ASSERT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
    }
    QVariant Value(const QString& sql) { return testing_support::ScalarSql(&Db, sql); }
    // A column's character set is kept with its domain, so the query goes from the column to its
    // field source. Names must be in upper case, as the catalogue stores them.
    int CharSetOf(const char* table, const char* column)
    {
        return Value(QStringLiteral("select f.rdb$character_set_id from rdb$relation_fields rf join rdb$fields f on "
                                    "f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = '%1' and "
                                    "rf.rdb$field_name = '%2'")
                         .arg(QLatin1String(table), QLatin1String(column)))
            .toInt();
    }
    bool DomainExists(const char* name)
    {
        return Value(QStringLiteral("select count(*) from rdb$fields where rdb$field_name = '%1'")
                         .arg(QLatin1String(name)))
                   .toInt() == 1;
    }
    // Expects row 1 of SetUp to be present; rows added by a test do not disturb it.
    void ExpectConverted()
    {
        EXPECT_EQ(Db.CharSet(), QStringLiteral("UTF8"));
        // The catalogue pads names with blanks, hence the trimming.
        EXPECT_EQ(Value(QStringLiteral("select rdb$character_set_name from rdb$database")).toString().trimmed(),
                  QStringLiteral("UTF8"));
        // Id 4 is UTF8 in Firebird. The list covers columns typed by domain (N, R, W) as well as
        // those with a type of their own (C, X).
        for (const char* column : {"N", "R", "W", "C", "X"})
            EXPECT_EQ(CharSetOf("T", column), 4) << column;
        EXPECT_EQ(Value(QStringLiteral("select N from T where ID = 1")).toString(), QStringLiteral("Пшеница"));
        // R was a NONE column, so its bytes carried no character set; they must have been read as
        // WIN1251 to give the same word as N.
        EXPECT_EQ(Value(QStringLiteral("select R from T where ID = 1")).toString(), QStringLiteral("Пшеница"));
        EXPECT_EQ(Value(QStringLiteral("select C from T where ID = 1")).toString(), QStringLiteral("Рж"));
        EXPECT_EQ(Value(QStringLiteral("select X from T where ID = 1")).toString(), QStringLiteral("Рж"));
        EXPECT_EQ(Value(QStringLiteral("select R from V where ID = 1")).toString(), QStringLiteral("Пшеница"));
        // Passes one letter through a parameter typed by a domain and one through a local
        // variable, so the procedure must work with converted types throughout.
        EXPECT_EQ(Value(QStringLiteral("select O from P('Ё', 'ж')")).toString(), QStringLiteral("Ёж"));
        // K is left out of the call, so Q shows its default of 3.
        EXPECT_EQ(Value(QStringLiteral("select Q from P('a', 'b')")).toDouble(), 3.0); // the default stays
        // Here 0 means active and 1 inactive: the conversion must not switch on a trigger that was
        // off.
        EXPECT_EQ(Value(QStringLiteral("select rdb$trigger_inactive from rdb$triggers where rdb$trigger_name = 'TR'")).toInt(), 0);
        EXPECT_EQ(Value(QStringLiteral("select rdb$trigger_inactive from rdb$triggers where rdb$trigger_name = 'TR2'")).toInt(), 1);
        // The old domains must be gone, including D_UNUSED, which no column uses. SetUp never
        // creates WIN_D_RAW, so finding it would mean a leftover of the conversion itself.
        EXPECT_FALSE(DomainExists("D_NAME"));
        EXPECT_FALSE(DomainExists("D_UNUSED"));
        EXPECT_FALSE(DomainExists("WIN_OLD"));
        EXPECT_FALSE(DomainExists("WIN_D_RAW"));
        EXPECT_TRUE(DomainExists("UTF_D_NAME"));
        // Columns declared with their own type keep an implicit domain.
        EXPECT_TRUE(Value(QStringLiteral("select rdb$field_source from rdb$relation_fields where rdb$relation_name = 'T' "
                                         "and rdb$field_name = 'X'"))
                        .toString()
                        .startsWith(QStringLiteral("RDB$")));
    }

    // The order of these members matters: they are destroyed in reverse, so the transaction goes
    // before its database, and the folder is removed last.
    QTemporaryDir Dir;
    TFbDatabase Db{testing_support::FbClient()};
    std::unique_ptr<TFbTransaction> Tr;
};

TEST_F(ConverterToUTF8Test, ScriptCommandConvertsDomainsColumnsDataAndCode)
{
    // The insert follows in the same script, so it already runs on the converted database. It
    // leaves out R and W: 'z' must come from the domain default and 'w' from trigger TR.
    Run(QStringLiteral("convert_to_utf8;\ninsert into T (ID, N) values (2, 'Овёс');"));
    ExpectConverted();
    // New rows take the twin's default and the restored trigger.
    EXPECT_EQ(Value(QStringLiteral("select R || W from T where ID = 2")).toString(), QStringLiteral("zw"));
    EXPECT_EQ(Value(QStringLiteral("select N from T where ID = 2")).toString(), QStringLiteral("Овёс"));
}

TEST_F(ConverterToUTF8Test, ADatabaseInUtf8AlreadyConvertsAgainWithoutHarm)
{
    // The second pass meets domains that already carry the UTF_ prefix, and the checks still look
    // for UTF_D_NAME, so names must not gain another prefix.
    TConverterToUTF8::Convert(Db);
    Tr = std::make_unique<TFbTransaction>(&Db);
    TConverterToUTF8::Convert(Db);
    ExpectConverted();
}

} // namespace
