/*
 * Checks how ClassifyScriptError sorts failed script statements into kinds. The first test creates
 * a temporary database, runs statements that must fail through TFIBScript, and passes what its
 * OnError handler receives to the classifier. The second needs no database: it feeds in fixed
 * message texts and also checks the headings.
 */
#include "core/database/FIBScript.h"
#include "core/database/ScriptErrorClass.h"
#include "platform/firebird/FbClient.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbTransaction.h"
#include "tests/support/TestDb.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace {

// One failing statement and the kind expected when the classifier's last argument is false.
struct TClassCase {
    const char* Statement;
    TScriptErrorKind Kind;
};

// Every case fails on a real database; the class comes from the server's own words.
TEST(ScriptErrorClass, JudgesTheServersRealMessages)
{
    using K = TScriptErrorKind;
    // Must come before FbClient is used; without the client library no later step can run, so the
    // test stops here.
    ASSERT_TRUE(testing_support::LoadFbClient());
    // Declared before the database, transaction and script, so it is destroyed after them and the
    // folder goes last.
    QTemporaryDir dir;
    TFbDatabase db{testing_support::FbClient()};
    db.SetDatabaseName(dir.filePath(QStringLiteral("classes.fdb")));
    db.CreateDatabase();
    TFbTransaction tr(&db);
    tr.SetReadCommitted();
    TFIBScript script;
    script.SetDatabase(&db);
    script.SetTransaction(&tr);
    // Each object here makes some case below fail: T already holds 1, RAW_QLT already holds (1,
    // 1), and RAW_DICT has no 7 for the foreign key to find.
    QStringList setup = {
        "create table T (A integer not null primary key);",
        "create table RAW_DICT (RAW_ID integer not null constraint PK_RAW_DICT primary key);",
        "create table RAW_QLT (RAW_ID integer not null, QLT_ID integer not null, "
        "constraint PK_RAW_QLT primary key (RAW_ID, QLT_ID), "
        "constraint FK_RAW_QLT_FK_RAW_ID foreign key (RAW_ID) references RAW_DICT (RAW_ID));",
        "create generator G;",
        "create domain D as integer;",
        "create index I on T (A);",
        "create trigger TR for T before insert as begin end;",
        "insert into T values (1);",
        "insert into RAW_DICT values (1);",
        "insert into RAW_QLT values (1, 1);",
    };
    script.SetScript(setup);
    script.Execute(QString());
    // If the setup failed, the cases would fail for other reasons than the ones they are meant to
    // show.
    ASSERT_FALSE(script.Error());

    // The kind follows from the statement as well as the error. A duplicate key is soft in RAW_QLT
    // but hard in T, and a missing column is soft when dropped but hard when its type is altered.
    const std::vector<TClassCase> cases = {
        {"create table T (A integer)", K::Soft},
        {"create generator G", K::Soft},
        {"create domain D as integer", K::Soft},
        {"alter table T add A integer", K::Soft},
        {"create index I on T (A)", K::Soft},
        {"create trigger TR for T before insert as begin end", K::Soft},
        {"drop table NOPE", K::Soft},
        {"drop view NOPE", K::Soft},
        {"alter table T drop NOPE", K::Soft},
        {"drop procedure NOPE", K::Soft},
        {"drop generator NOPE", K::Soft},
        {"drop index NOPE", K::Soft},
        {"drop domain NOPE", K::Soft},
        {"alter table T alter column NOPE type integer", K::Hard},
        {"alter domain NOPE type integer", K::Hard},
        {"insert into RAW_QLT values (1, 1)", K::Soft},
        {"insert into RAW_QLT values (7, 1)", K::Soft},
        {"insert into T values (1)", K::Hard},
        {"select * from NOPE", K::Hard},
        {"update rdb$relation_fields set rdb$field_source = 'D'", K::Hard},
        {"  ", K::Soft},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Statement);
        std::vector<std::pair<QString, QString>> failures;
        // Set anew in each round, because it captures that round's failures vector by reference.
        // It clears hard and only records, leaving the verdict to the classifier below.
        script.OnError = [&](TFIBScript*, const QString& e, const QString& l, int, int, bool& hard) {
            failures.emplace_back(e, l);
            hard = false;
        };
        script.SetScript(QStringList{QString::fromUtf8(c.Statement)});
        script.Execute(QString());
        // Fatal, because failures[0] is read next. It also catches a statement that unexpectedly
        // succeeds.
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(ClassifyScriptError(failures[0].first, failures[0].second, false), c.Kind)
            << failures[0].second.toStdString();
        // With the last argument true even the hard cases, such as "select * from NOPE", must come
        // out soft.
        EXPECT_EQ(ClassifyScriptError(failures[0].first, failures[0].second, true), K::Soft);
    }
}

TEST(ScriptErrorClass, OlderServerTextsAndTimingReports)
{
    using K = TScriptErrorKind;
    // The same first line opens the next three messages, so the kind has to come from the
    // statement and the text that follows.
    const QString meta = QStringLiteral("This operation is not defined for system tables.\n");
    EXPECT_EQ(ClassifyScriptError(QStringLiteral("alter table T add X integer"),
                                  meta + QStringLiteral("Column X not found"), false),
              K::Hard);
    // Unlike the missing column above, a missing table reported while creating that table is soft.
    EXPECT_EQ(ClassifyScriptError(QStringLiteral("create table T"), meta + QStringLiteral("Table T not found"), false),
              K::Soft);
    EXPECT_EQ(ClassifyScriptError(QStringLiteral("create generator G"),
                                  meta + QStringLiteral("DEFINE GENERATOR failed\nattempt to store duplicate value "
                                                        "(visible to active transactions) in unique index"),
                                  false),
              K::Soft);
    EXPECT_EQ(ClassifyScriptError(QStringLiteral("insert"),
                                  QStringLiteral("Profiling: Statement executed in 1,00 ms. \r\n"), false),
              K::Timing);
    // A text cut short is still a timing report, and the last argument does not turn it soft as it
    // does for errors.
    EXPECT_EQ(ClassifyScriptError(QStringLiteral("insert"), QStringLiteral("Profiling: Statement executed in 1"), true),
              K::Timing);
    EXPECT_EQ(ScriptErrorHeading(K::Hard), QStringLiteral("*** Hard error ***"));
    EXPECT_EQ(ScriptErrorHeading(K::Soft), QStringLiteral("*** Soft error ***"));
}

} // namespace
