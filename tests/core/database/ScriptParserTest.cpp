/*
 * Checks each stage that turns SQL script text into lines, statements, words and a recognised
 * command, along with the helpers for file names, blob references and bulk rows. Expected strings
 * are compared exactly, so blanks and line feeds left in a statement matter. The Split helper
 * chains the stages: the lines fill a TScriptReader, each statement is cut into words, and a
 * recognised "set term" changes the terminator before the next read. The other tests call a single
 * stage, or two in a row, with literal input.
 */
#include "core/database/ScriptParser.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Splits a script the way the engine does, following "set term".
std::vector<QString> Split(const QString& script)
{
    TScriptReader reader(ScriptLinesFromText(script));
    std::vector<QString> statements;
    // A statement made of one blank line is a list holding an empty string, not an empty list, so
    // it passes the break below and is returned as "".
    while (!reader.AtEnd()) {
        const QStringList lines = reader.ReadStatement();
        if (lines.isEmpty())
            break;
        // StatementWords throws on unbalanced block comments, so such a script makes Split throw
        // instead of returning a partial list.
        const QStringList words = StatementWords(lines);
        // Exactly three words are needed because the third one becomes the terminator: "set term ^
        // ;" is cut at ";" and gives set, term, ^. The change must come before the next
        // ReadStatement, or the procedure body that follows would be cut at its first ";".
        if (RecogniseCommand(words) == TScriptCommand::SetTerm && words.size() == 3)
            reader.SetTerminator(words[2]);
        // The "set term" statements are returned too, so the expected lists contain them with the
        // blank that stood before the terminator.
        statements.push_back(StatementText(lines));
    }
    return statements;
}

TEST(ScriptLines, BreaksAtEveryLineEndWithoutATrailingEmptyLine)
{
    // "\r\n" is one line end, and a lone "\n" or "\r" is one as well. Taking "\r\n" as two would
    // put an empty line between a and b.
    EXPECT_EQ(ScriptLinesFromText(QStringLiteral("a\r\nb\nc\rd")), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(ScriptLinesFromText(QStringLiteral("a\n")), QStringList{"a"});
    // One closing line end adds no line; the second one stands for a real blank line.
    EXPECT_EQ(ScriptLinesFromText(QStringLiteral("a\n\n")), (QStringList{"a", ""}));
    EXPECT_TRUE(ScriptLinesFromText(QString()).isEmpty());
}

// Statements holds the complete output in order. Lines of one statement are joined with "\n", and
// the terminator that ended it is not part of the text.
struct TSplitCase {
    const char* Name;
    const char* Script;
    std::vector<const char*> Statements;
};

TEST(ScriptSplit, CutsStatementsAtTheTerminator)
{
    const std::vector<TSplitCase> cases = {
        {"two lines, one statement", "create table T (\n  A integer);", {"create table T (\n  A integer)"}},
        {"rest of the terminating line is lost", "insert into T values (1); insert into T values (2);\nselect 1 from rdb$database;",
         {"insert into T values (1)", "select 1 from rdb$database"}},
        {"last statement needs no terminator", "commit;\nselect 1 from rdb$database", {"commit", "select 1 from rdb$database"}},
        {"a literal does not protect the terminator", "insert into T values ('a;b');", {"insert into T values ('a"}},
        {"trailing blank lines form an empty statement", "commit;\n\n", {"commit", ""}},
        {"caret terminator keeps a procedure body whole",
         "set term ^ ;\ncreate procedure P as\ndeclare x integer;\nbegin\n  x = 1;\nend^\nset term ; ^\ncommit;",
         {"set term ^ ", "create procedure P as\ndeclare x integer;\nbegin\n  x = 1;\nend", "set term ; ", "commit"}},
        {"slash terminator inside a comment closer", "set term / ;\nselect 1 /* c */ from rdb$database\n/",
         {"set term / ", "select 1 /* c */ from rdb$database\n"}},
        {"slash terminator as comment opener", "set term / ;\n/* note */ select 1 /\nfrom rdb$database/",
         {"set term / ", "/* note */ select 1 /\nfrom rdb$database"}},
        {"star terminator inside a comment", "set term * ;\n/* x */ select 1\nfrom rdb$database*",
         {"set term * ", "/* x */ select 1\nfrom rdb$database"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto got = Split(QString::fromUtf8(c.Script));
        // Must be an ASSERT: the loop below indexes both lists by the same i and would run past
        // the shorter one. A wrong count also ends the test, so later rows are not tried.
        ASSERT_EQ(got.size(), c.Statements.size());
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(got[i], QString::fromUtf8(c.Statements[i]));
    }
}

TEST(ScriptSplit, ReportsEveryLineWithItsNumber)
{
    // Built straight from lines, without ScriptLinesFromText; no line carries a line end.
    TScriptReader reader(QStringList{"select 1", "from rdb$database;", "commit;"});
    std::vector<std::pair<QString, int>> seen;
    // The callback receives the raw line with its terminator and a number counted from 1, whereas
    // ReadStatement returns the text with the terminator cut off. Hence seen[2] is "commit;" with
    // 3 while the statement is "commit".
    const auto onLine = [&](const QString& line, int n) { seen.emplace_back(line, n); };
    EXPECT_EQ(reader.ReadStatement(onLine), (QStringList{"select 1", "from rdb$database"}));
    EXPECT_EQ(reader.LinesRead(), 2);
    EXPECT_EQ(reader.ReadStatement(onLine), QStringList{"commit"});
    EXPECT_TRUE(reader.AtEnd());
    // Reading past the end gives an empty list and must not call onLine again; the count of three
    // below would show an extra call.
    EXPECT_TRUE(reader.ReadStatement(onLine).isEmpty());
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2], std::make_pair(QStringLiteral("commit;"), 3));
}

struct TTokenCase {
    const char* Text;
    std::vector<const char*> Words;
};

TEST(ScriptWords, MakeTokensCutsAtBlanksQuotesAndParentheses)
{
    // The position of a word decides its form. A quoted word loses its quotes when more text
    // follows but keeps them at the end of the text, as 'pw' and 'data.lob' show. A parenthesised
    // group is one word; it keeps the blank after it when text follows, giving "(A,B) ", and has
    // none at the end.
    const std::vector<TTokenCase> cases = {
        {"set term ^", {"set", "term", "^"}},
        {"  commit   work  ", {"commit", "work"}},
        {"connect 'C:/db one.fdb' user 'SYSDBA' password 'pw'", {"connect", "C:/db one.fdb", "user", "SYSDBA", "password", "'pw'"}},
        {"massiveinsert into T(A, B)", {"massiveinsert", "into", "T", "(A, B)"}},
        {"insert into T (A,B) values (1, 2)", {"insert", "into", "T", "(A,B) ", "values", "(1, 2)"}},
        {"set blobfile 'data.lob'", {"set", "blobfile", "'data.lob'"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        QStringList expected;
        for (const char* w : c.Words)
            expected << QString::fromUtf8(w);
        EXPECT_EQ(MakeTokens(QString::fromUtf8(c.Text)), expected);
    }
}

TEST(ScriptWords, CommentsThatTheRemovalJoinsAreCommentsToo)
{
    const struct {
        const char* Text;
        const char* Kept;
    } cases[] = {
        {"a /* x */ b", "a  b"},
        {"a /*/ b", "a  b"}, // the opener's star closes it too
        {"a /**/ b /* c */", "a  b "},
        {"a//* x */* y */b", "ab"}, // the removal makes a new opener of "/" and "*"
        {"a*/* x */", ""},           // a closer before the first opener
        {"/* x */*/", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        if (*c.Kept)
            EXPECT_EQ(RemoveBlockComments(QString::fromUtf8(c.Text)), QString::fromUtf8(c.Kept));
        else
            EXPECT_THROW(RemoveBlockComments(QString::fromUtf8(c.Text)), EScriptParseError);
    }
}

TEST(ScriptWords, AStatementOfAMegabyteIsCutWordForWord)
{
    // Timing is the benchmark's (bench_sqlscript_bench); here the words.
    QStringList lines{QStringLiteral("insert into T (A, B) values")};
    // One arg call replaces all three %1 marks, as QString::arg fills each occurrence of the
    // lowest-numbered mark.
    for (int row = 0; row < 40000; ++row)
        lines << QStringLiteral("  %1, 'text %1', /* row %1 */").arg(row);
    const QStringList words = StatementWords(lines);
    // The first line gives five words: insert, into, T, "(A, B) " and values. Each row adds three:
    // row 0 gives "0,", then text 0 without its quotes, then the lone comma after the quote. Its
    // comment adds none.
    ASSERT_EQ(words.size(), 5 + 40000 * 3);
    EXPECT_EQ(words[3], QStringLiteral("(A, B) "));
    EXPECT_EQ(words[5], QStringLiteral("0,"));
    EXPECT_EQ(words[6], QStringLiteral("text 0"));
    EXPECT_EQ(words.last(), QStringLiteral(","));
}

TEST(ScriptWords, UnclosedQuoteAndBrokenCommentsAreErrors)
{
    try {
        MakeTokens(QStringLiteral("set blobfile 'abc def"));
        // Reached when nothing was thrown. An exception of another type passes the handler and
        // fails the test as well.
        FAIL();
    } catch (const EInvalidParameters& e) {
        // The message carries the whole source text, not just the part from the open quote on.
        EXPECT_EQ(e.Message(), QStringLiteral("Unterminated string in MakeTokens, source: set blobfile 'abc def"));
    }
    // The second text has one opener and one closer, so comparing their numbers would find nothing
    // wrong; their order is what makes it an error.
    for (const char* text : {"/* open only commit", "x */ commit /* y"}) {
        try {
            StatementWords(QStringList{QString::fromUtf8(text)});
            FAIL() << text;
        } catch (const EScriptParseError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Error parsing comments"));
        }
    }
}

TEST(ScriptWords, CommentsAreRemovedBeforeCommandsAreRecognised)
{
    EXPECT_EQ(StatementWords(QStringList{"/* first */ commit /* a", "b */"}), QStringList{"commit"});
    // Without the removal the leading words would come from the comment, and the command would not
    // be found.
    EXPECT_EQ(RecogniseCommand(StatementWords(QStringList{"/* c */ COMMIT"})), TScriptCommand::Commit);
}

struct TCommandCase {
    const char* Text;
    TScriptCommand Command;
};

TEST(ScriptCommands, AreRecognisedByTheirLeadingWordsInAnyCase)
{
    using C = TScriptCommand;
    // Some commands need more than their first word. "update T set" is UpdateSet while "update T"
    // alone is None, "shell" counts with "del" but not with "rm", and "create database" is a
    // command while "create table" is not. "pause" and "reconnect" share one value. None is also
    // the result for ordinary SQL.
    const std::vector<TCommandCase> cases = {
        {"connect 'a.fdb' user 'u' password 'p'", C::Connect},
        {"SET NAMES UTF8", C::SetNames},
        {"create database 'x.fdb' user 'u' password 'p'", C::CreateDatabase},
        {"drop database", C::DropDatabase},
        {"set term ^", C::SetTerm},
        {"commit work", C::Commit},
        {"pause", C::Reconnect},
        {"Reconnect", C::Reconnect},
        {"break script", C::BreakScript},
        {"break to debugger", C::BreakToDebugger},
        {"set sql dialect 3", C::SetSqlDialect},
        {"set blobfile 'a.lob'", C::SetBlobFile},
        {"insert into T values (1)", C::InsertInto},
        {"update or insert into T (A) values (1)", C::UpdateOrInsert},
        {"update T set A = 1", C::UpdateSet},
        {"set insertfile 'a.txt'", C::SetInsertFile},
        {"set updatefile 'a.txt'", C::SetUpdateFile},
        {"massiveinsert into T (A)", C::MassiveInsert},
        {"massiveupdate or insert into T (A)", C::MassiveUpdate},
        {"convert_to_utf8", C::ConvertToUtf8},
        {"defragment", C::Defragment},
        {"set clientlib lib.so", C::SetClientLib},
        {"backup database b.fbk", C::BackupDatabase},
        {"restore database b.fbk", C::RestoreDatabase},
        {"shell del x.tmp", C::ShellDel},
        {"recalc_raw_dict_qlt RAW_DICT", C::RecalcRawDictQlt},
        {"ignore errors on", C::IgnoreErrors},
        {"fixlocale", C::FixLocale},
        {"set generator G to 5", C::None},
        {"create table T (A integer)", C::None},
        {"update T", C::None},
        {"shell rm -rf /", C::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(RecogniseCommand(MakeTokens(QString::fromUtf8(c.Text))), c.Command);
    }
}

TEST(ScriptCommands, DefinitionStatementsStartWithCreateOrAlter)
{
    // The whole first word is compared, ignoring case, so "recreate" does not match through its
    // ending. An empty word list gives false.
    EXPECT_TRUE(IsDefinitionStatement(QStringList{"Create", "table"}));
    EXPECT_TRUE(IsDefinitionStatement(QStringList{"ALTER", "table"}));
    EXPECT_FALSE(IsDefinitionStatement(QStringList{"recreate", "table"}));
    EXPECT_FALSE(IsDefinitionStatement(QStringList{}));
}

TEST(ScriptFiles, PathsLoseQuotesAndTerminatorAndGainTheBaseFolder)
{
    // The folder is put in front as it stands, so it has to end with a slash: "/s/" and "data.lob"
    // give "/s/data.lob".
    EXPECT_EQ(ScriptFilePath(QStringLiteral("'data.lob'"), QStringLiteral("/s/")), QStringLiteral("/s/data.lob"));
    EXPECT_EQ(ScriptFilePath(QStringLiteral("'data.lob';"), QStringLiteral("/s/")), QStringLiteral("/s/data.lob"));
    EXPECT_EQ(UnquoteWord(QStringLiteral("\"a b\"")), QStringLiteral("a b"));
    EXPECT_EQ(UnquoteWord(QStringLiteral("'x'")), QStringLiteral("x"));
    // Quotes are removed as a pair; a closing quote without an opening one stays.
    EXPECT_EQ(UnquoteWord(QStringLiteral("x'")), QStringLiteral("x'"));
}

TEST(ScriptBlobRefs, DecodeOffsetAndLengthInHexadecimal)
{
    // The form is "h", eight digits, "_" and eight digits: offset first, then length. 0000000A is
    // 10 and 00000004 is 4.
    const auto ref = ParseBlobRef(QStringLiteral("h0000000A_00000004"));
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->Offset, 10);
    EXPECT_EQ(ref->Length, 4);
    // Letters may have either case: 000000fF is 15 * 16 + 15 = 255.
    const auto mixed = ParseBlobRef(QStringLiteral("H000000fF_0000001z"));
    ASSERT_TRUE(mixed);
    EXPECT_EQ(mixed->Offset, 255);
    EXPECT_EQ(mixed->Length, 16); // "z" counts as 0
    EXPECT_TRUE(ParseBlobRef(QStringLiteral("h00000000_00000000"))->WholeFile());
    // A wrong separator, a wrong first letter, seven digits instead of eight or a plain name gives
    // an empty result, not an exception.
    for (const char* name : {"h0000000A-00000004", "x0000000A_00000004", "h0000000A_0000004", "NAME"})
        EXPECT_FALSE(ParseBlobRef(QString::fromUtf8(name))) << name;
}

TEST(ScriptBulk, RowStatementReplacesTheCommandWord)
{
    // The command word is passed in the spelling the script used, and its replacement is in lower
    // case. The row text goes between the parentheses of "values (...)" unchanged, so its literals
    // must already be quoted.
    EXPECT_EQ(BulkRowStatement(QStringLiteral("massiveinsert into T (A, B)"), QStringLiteral("massiveinsert"),
                               QStringLiteral("1, 'x'")),
              QStringLiteral("insert into T (A, B) values (1, 'x')"));
    EXPECT_EQ(BulkRowStatement(QStringLiteral("MassiveUpdate or insert into T (A)"),
                               QStringLiteral("MassiveUpdate"), QStringLiteral("7")),
              QStringLiteral("update or insert into T (A) values (7)"));
}

} // namespace
