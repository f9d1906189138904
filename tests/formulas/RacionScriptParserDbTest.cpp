// Requirement-script texts converted between the names users read and the
// variable names they are stored with, on a copy of the distribution
// database (its equation systems and the dairy cows' global script); the
// delivered requirement scripts and raw-material formulas converted back
// and forth many times keep no memory.
#include "core/database/QueryHelpers.h"
#include "formulas/rations/RacionScript.h"
#include "formulas/rations/RacionScriptParser.h"
#include "formulas/rations/RcpParamsDct.h"
#include "formulas/scripts/RawScriptParser.h"
#include "tests/support/TestDb.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <malloc.h>

namespace {

// The tests run script texts through a parser in two directions, sdmName from stored variable
// names to readable ones and sdmID back, and mostly require the round trip to restore the stored
// text exactly. Nutrient and equation-system names are passed to the parser, parameters come from
// Params, and global scripts are read from the database and held until RefreshGS or Refresh reads
// them again. Each test has its own database copy, so it can add or rename scripts freely. The
// last test repeats conversions in bulk and measures the heap.
class RacionScriptParserDb : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order matters: the client library must be loaded and the file copied before the
        // database can be opened. Each step is asserted, so a failure stops the set-up there.
        ASSERT_TRUE(testing_support::LoadFbClient());
        const QString file = Dir.filePath(QStringLiteral("parser.fdb"));
        ASSERT_TRUE(testing_support::CopyDistributionDb(file));
        Db = testing_support::OpenDb(file);
        Params.Add(std::make_unique<TRcpParam>(1, QStringLiteral("Живая масса, кг"), 10, rptSimpleParam, rpdtDouble));
        Params.Add(std::make_unique<TRcpParam>(8, QStringLiteral("Суточный удой, кг"), 80, rptSimpleParam, rpdtDouble));
        Params.Add(std::make_unique<TRcpParam>(10, QStringLiteral("День стельности"), 100, rptSimpleParam, rpdtDouble));
        // Nutrient 50 bears the name of a script function on purpose; the test on where names may
        // stand uses the clash.
        Parser = std::make_unique<TRacionScriptParser>(
            Db.get(), TRacionScriptParser::TNames{{7, QStringLiteral("Сырой протеин")}, {50, QStringLiteral("GetMin")}},
            Params, TRacionScriptParser::TNames{{1, QStringLiteral("Нормы по чистой энергии лактации")}, {3, QStringLiteral("Нормы по VEM и DVE")}});
    }
    // The text is taken by value because the parser rewrites it in place, so the caller's string
    // stays as it was. EXPECT is used since ASSERT cannot stand in a function that returns a
    // value.
    QString Convert(TScriptDisplayMode mode, int system, QString text)
    {
        EXPECT_TRUE(Parser->Parser(mode, system, text));
        EXPECT_EQ(Parser->ScriptText(), text);
        return text;
    }

    // Members are destroyed in reverse order: the parser goes before the parameters and database
    // it was given, and the database closes before the temporary directory is removed. Keep Dir
    // first.
    QTemporaryDir Dir;
    std::unique_ptr<TFbDatabase> Db;
    TRcpParamsDct Params;
    std::unique_ptr<TRacionScriptParser> Parser;
};

TEST_F(RacionScriptParserDb, TextsGoToNamesAndBack)
{
    struct TCase {
        const char* Stored;
        const char* Shown;
        int System;
    };
    // The number of underscores tells the kind of name: two for a nutrient, three for a parameter,
    // five for an equation system and six for a global script. The m stands for a minus sign, so
    // ______m20001 is the script whose BST_ID is -20001.
    const TCase cases[] = {
        {"SetMin('__7', 1200);", "SetMin('Сырой протеин', 1200);", 1},
        {"tmp1 := '___8' ;", "tmp1 := 'Суточный удой, кг' ;", 1},
        {"CallGS('_____1', '______m20001');", "CallGS('Нормы по чистой энергии лактации', 'Минеральные вещества');", 1},
        {"CallLS('______m20001');", "CallLS('Минеральные вещества');", 1},
        // A name beside the words of the language in one token.
        {"if ___10 > 220 then tmp2 := tmp2 + 13;", "if День стельности > 220 then tmp2 := tmp2 + 13;", 1},
        {"if ___8 > 20 then tmp1 := 1;", "if Суточный удой, кг > 20 then tmp1 := 1;", 1},
        {"if not ___10 then", "if not День стельности then", 1},
        {"tmp3 := ___10 div 2;", "tmp3 := День стельности div 2;", 1},
        // A word beside it that is not of the language: nothing is guessed.
        {"if tmp ___10 > 1 then", "if tmp ___10 > 1 then", 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Stored);
        const QString shown = Convert(TScriptDisplayMode::sdmName, c.System, QString::fromUtf8(c.Stored));
        EXPECT_EQ(shown, QString::fromUtf8(c.Shown));
        // The shown text is the input here, so each row tests both directions; the row with the
        // unknown word must pass through unchanged twice.
        EXPECT_EQ(Convert(TScriptDisplayMode::sdmID, c.System, shown), QString::fromUtf8(c.Stored)) << "and back";
    }
}

TEST_F(RacionScriptParserDb, EveryKindOfNameHoldingDelimitersConvertsBothWays)
{
    Params.Add(std::make_unique<TRcpParam>(9, QStringLiteral("Жир молока, %"), 90, rptSimpleParam, rpdtDouble));
    // The row is inserted before the new parser is built, because a parser knows only the global
    // scripts it read when built or last refreshed.
    testing_support::ExecSql(Db.get(), QStringLiteral("insert into RACION_GLOB_SCRIPT (RSES_ID, BST_ID, GS_NAME) values (3, -20002, 'Витамины (A, D), %')"));
    // The names contain commas, brackets and percent signs, which also delimit script text.
    // Nutrient 11 is called just what stands before the comma in the name of nutrient 10, so
    // cutting at the comma would give __11 instead of __10.
    Parser = std::make_unique<TRacionScriptParser>(
        Db.get(),
        TRacionScriptParser::TNames{{7, QStringLiteral("Сырой протеин")}, {10, QStringLiteral("Протеин, переваримый в кишечнике (DVE)")},
                                    {11, QStringLiteral("Протеин")}, {4, QStringLiteral("Жир, %")}},
        Params, TRacionScriptParser::TNames{{3, QStringLiteral("Нормы (VEM, DVE), 100%")}});
    struct TCase {
        const char* Stored;
        const char* Shown;
    };
    const TCase cases[] = {
        {"SetMin('__10', 1200);", "SetMin('Протеин, переваримый в кишечнике (DVE)', 1200);"},
        {"SetRelMin('__4', '__11', 0.1);", "SetRelMin('Жир, %', 'Протеин', 0.1);"},
        {"tmp1 := GetParam('___9') * GetParam('___1');", "tmp1 := GetParam('Жир молока, %') * GetParam('Живая масса, кг');"},
        {"CallGS('_____3', '______m20002');", "CallGS('Нормы (VEM, DVE), 100%', 'Витамины (A, D), %');"},
        {"CallLS('______m20002');", "CallLS('Витамины (A, D), %');"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Stored);
        const QString shown = Convert(TScriptDisplayMode::sdmName, 3, QString::fromUtf8(c.Stored));
        EXPECT_EQ(shown, QString::fromUtf8(c.Shown));
        EXPECT_EQ(Convert(TScriptDisplayMode::sdmID, 3, shown), QString::fromUtf8(c.Stored)) << "and back";
    }
    EXPECT_EQ(Convert(TScriptDisplayMode::sdmID, 3, QStringLiteral("CallLS('витамины (a, d), %')")), QStringLiteral("CallLS('______m20002')"))
        << "in any letter case";
}

TEST_F(RacionScriptParserDb, FunctionsAndGlobalScriptsConvertOnlyWhereTheyMayStand)
{
    // The same word stands both as the function and as its quoted argument, and neither may turn
    // into __50.
    EXPECT_EQ(Convert(TScriptDisplayMode::sdmID, 1, QStringLiteral("GetMin('GetMin')")), QStringLiteral("GetMin('GetMin')"))
        << "a function's name is never converted, though a nutrient is called so";
    EXPECT_EQ(Convert(TScriptDisplayMode::sdmName, 1, QStringLiteral("GetMin('__50')")), QStringLiteral("GetMin('__50')"))
        << "so that nutrient is shown by its variable, which is stored back as it was";
    EXPECT_EQ(Convert(TScriptDisplayMode::sdmID, 1, QStringLiteral("tmp1 := 'Минеральные вещества';")),
              QStringLiteral("tmp1 := 'Минеральные вещества';"))
        << "a global script's name without CallGS or CallLS before it";
    // Script -20001 is filed under equation system 1, while the conversion asks for system 3, so
    // the name is not found there.
    EXPECT_EQ(Convert(TScriptDisplayMode::sdmName, 3, QStringLiteral("CallLS('______m20001');")),
              QStringLiteral("CallLS('______m20001');"))
        << "a global script the equation system does not have stays its variable name";

    // The parser is called directly because Convert expects success. A false result must leave the
    // text alone, and an empty text also gives false.
    QString text = QStringLiteral("SetMin('__7', 1);");
    EXPECT_FALSE(Parser->Parser(TScriptDisplayMode::sdmNone, 1, text));
    EXPECT_EQ(text, QStringLiteral("SetMin('__7', 1);"));
    QString empty;
    EXPECT_FALSE(Parser->Parser(TScriptDisplayMode::sdmID, 1, empty));
}

TEST_F(RacionScriptParserDb, RefreshGSTakesANewGlobalScript)
{
    const auto globalScripts = [this] {
        int n = 0;
        // Only entries of the global-script kind are counted, so the total does not depend on how
        // many nutrients or parameters are listed.
        for (const auto& entry : Parser->ParamNameList())
            n += entry.Kind == static_cast<int>(TRacionScriptTagID::idGSID);
        return n;
    };
    const int before = globalScripts();
    testing_support::ExecSql(Db.get(), QStringLiteral("insert into RACION_GLOB_SCRIPT (RSES_ID, BST_ID, GS_NAME) values (3, -20002, 'Витамины')"));
    EXPECT_EQ(Convert(TScriptDisplayMode::sdmID, 3, QStringLiteral("CallLS('Витамины')")), QStringLiteral("CallLS('Витамины')"))
        << "not yet listed";
    Parser->RefreshGS();
    EXPECT_EQ(globalScripts(), before + 1);
    EXPECT_EQ(Convert(TScriptDisplayMode::sdmID, 3, QStringLiteral("CallLS('Витамины')")), QStringLiteral("CallLS('______m20002')"));
    // A full refresh must replace the global scripts already listed; appending them would push the
    // count above before + 1.
    Parser->Refresh();
    EXPECT_EQ(globalScripts(), before + 1) << "a full refresh lists it once";
}

TEST_F(RacionScriptParserDb, GlobalScriptsAreReadByRefreshGSAndLookedUpFromThere)
{
    // Only the database row is renamed; the conversion below still gives the old name, which shows
    // that lookups use the names held in memory.
    testing_support::ExecSql(Db.get(), QStringLiteral("update RACION_GLOB_SCRIPT set GS_NAME = 'Минералы' where RSES_ID = 1 and BST_ID = -20001"));
    EXPECT_EQ(Convert(TScriptDisplayMode::sdmName, 1, QStringLiteral("CallLS('______m20001');")),
              QStringLiteral("CallLS('Минеральные вещества');"))
        << "the names read before stand until the next RefreshGS";
    Parser->RefreshGS();
    EXPECT_EQ(Convert(TScriptDisplayMode::sdmName, 1, QStringLiteral("CallLS('______m20001');")), QStringLiteral("CallLS('Минералы');"));
    EXPECT_EQ(Convert(TScriptDisplayMode::sdmID, 1, QStringLiteral("CallLS('Минералы');")), QStringLiteral("CallLS('______m20001');"));
}

// The heap in use, as the allocator counts it.
size_t HeapInUse()
{
    // The figure covers the whole process, not the parser alone, so it is suited to a generous
    // bound and not to an exact comparison.
    return mallinfo2().uordblks;
}

// What `conversions` round trips of the text through the parser leave on
// the heap, after a warm-up; the parser's lists stay as they were.
size_t HeapKeptByConversions(TAbstScriptParser& parser, int book, const QString& text, int conversions)
{
    // The list sizes are noted first so that entries added by conversions are reported on their
    // own, even if their memory is too small to exceed the bound.
    const size_t names = parser.ParamNameList().size(), ids = parser.ParamIDList().size();
    const auto roundTrips = [&](int n) {
        for (int i = 0; i < n; ++i) {
            // Each pass starts from a fresh copy, since the parser changes its argument; the
            // second call takes the readable text the first one produced.
            QString t = text;
            parser.Parser(TScriptDisplayMode::sdmName, book, t);
            parser.Parser(TScriptDisplayMode::sdmID, book, t);
        }
    };
    // Ten passes let buffers that are filled once and then reused reach their size before the
    // first reading, so they do not count as growth.
    roundTrips(10);
    const size_t before = HeapInUse();
    // One pass makes two conversions, so a request for 100 runs 50 passes.
    roundTrips(conversions / 2);
    const size_t after = HeapInUse();
    EXPECT_EQ(parser.ParamNameList().size(), names);
    EXPECT_EQ(parser.ParamIDList().size(), ids);
    // size_t is unsigned: if the heap shrank, the plain difference would wrap to a huge number, so
    // 0 is returned instead.
    return after > before ? after - before : 0;
}

QString StoredScripts(TFbDatabase* db, const QString& table)
{
    QString text;
    // The table name is inserted into the SQL text because a table cannot be a bound parameter;
    // pass fixed names only. All non-null scripts are joined with a newline after each, giving one
    // large text to convert.
    for (const IGCFIBQuery q = ExecFIBSQL(db, QStringLiteral("select script from %1 where script is not null").arg(table)); !q->Eof(); q->Next())
        text += q->Fields(0).AsString() + QLatin1Char('\n');
    return text;
}

TEST_F(RacionScriptParserDb, ManyConversionsOfTheDeliveredScriptsKeepNoMemory)
{
    TRacionScriptParser::TNames nutrients;
    for (const IGCFIBQuery q = ExecFIBSQL(Db.get(), QStringLiteral("select qlt_id, qlt_name from v_qlt_dict order by qlt_id")); !q->Eof(); q->Next())
        nutrients.emplace_back(q->Fields(0).AsInteger(), q->Fields(1).AsString());
    // The full dictionary replaces the fixture's two nutrients, and this check ensures that the
    // name lists are big enough for a kept copy to show up.
    ASSERT_GT(nutrients.size(), 50u);
    const QString requirements = StoredScripts(Db.get(), QStringLiteral("racion_script_qlt"));
    const QString formulas = StoredScripts(Db.get(), QStringLiteral("lib_qm_formuls"));
    // Without these checks an empty text would pass unnoticed: the parser turns it away and
    // nothing would be measured.
    ASSERT_FALSE(requirements.isEmpty());
    ASSERT_FALSE(formulas.isEmpty());
    // A conversion that kept its lists' worth (some 34 KB) would leave
    // megabytes here; what the allocator keeps for reuse stays far below.
    constexpr int Conversions = 100;
    // At about 34 KB per conversion, 100 conversions would keep some 3400 KB, more than six times
    // this limit of 512 KB.
    constexpr size_t Bound = 512 * 1024;
    TRacionScriptParser racion(Db.get(), nutrients, Params,
                               TRacionScriptParser::TNames{{1, QStringLiteral("Нормы по чистой энергии лактации")}, {3, QStringLiteral("Нормы по VEM и DVE")}});
    EXPECT_LT(HeapKeptByConversions(racion, 1, requirements, Conversions), Bound) << "requirement scripts";
    // Both parsers go through the same helper by way of their common base class; this one takes
    // neither parameters nor equation systems.
    TRawScriptParser raw(Db.get(), nutrients);
    EXPECT_LT(HeapKeptByConversions(raw, 1, formulas, Conversions), Bound) << "raw-material formulas";
}

} // namespace
