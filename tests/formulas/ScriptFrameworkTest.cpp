// The script framework without a database: variable names, the generated
// program, user declarations, the cache, the tokenizer, the functions that
// need no dictionary and the errors of formulas that do not compile or run
// away.
#include "tests/formulas/MemoryScriptContext.h"

#include "formulas/rations/RacionScript.h"
#include "formulas/scripts/RawScript.h"
#include "formulas/scripts/ScriptNames.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

using Tag = TRawScriptTagID;

// A formula's text goes through a TRawScriptList, which wraps it in a generated program, and the
// tests run that program and read its variables back from the engine. The fixture gives each test
// a new context and list, so the scripts of one test share cache and declarations with each other
// but not with other tests. Before a script runs, InitBeforeExec has to name the raw material and
// the script. The parser tests need no list: small subclasses of TAbstScriptParser convert between
// readable nutrient names and the stored underscore form, or cut text into tokens.
TEST(ScriptNames, EncodeAndDecodeEveryKind)
{
    struct C {
        Tag Kind;
        int ID;
        const char* Name;
    };
    // The run of underscores tells the kind and a leading m stands for the minus sign, so nutrient
    // -12 becomes __m12, a valid identifier. The last row takes a ten-digit negative number near
    // the limit of a 32-bit int through both directions.
    for (const C& c : {C{Tag::idQlt, 12, "__12"}, C{Tag::idQlt, -12, "__m12"}, C{Tag::idBst, 7, "___7"}, C{Tag::idQltSysID, -7, "____m7"},
                       C{Tag::idBookID, 7, "_____7"}, C{Tag::idGSID, -2100000001, "______m2100000001"}}) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TRawScriptList::ScriptParamToStr(c.ID, c.Kind), QString::fromLatin1(c.Name));
        EXPECT_EQ(TRawScriptList::ScriptParamToID(QString::fromLatin1(c.Name), c.Kind), c.ID);
        // The third argument changes nothing for a well-formed name; its effect shows with __abc
        // below, where it turns the exception into 0.
        EXPECT_EQ(TRawScriptList::ScriptParamToID(QString::fromLatin1(c.Name), c.Kind, true), c.ID);
    }
    // ___7 also begins with the two underscores of a nutrient, so the decoder must tell a longer
    // run from its own prefix and answer 0 instead of failing on the rest.
    EXPECT_EQ(TRawScriptList::ScriptParamToID(QStringLiteral("___7"), Tag::idQlt), 0) << "three underscores are no nutrient";
    EXPECT_EQ(TRawScriptList::ScriptParamToID(QStringLiteral("__12"), Tag::idBst), 0);
    EXPECT_EQ(TRawScriptList::ScriptParamToID(QString(), Tag::idQltSysID), 0) << "an empty argument";
    EXPECT_EQ(TRawScriptList::ScriptParamToID(QStringLiteral("0"), Tag::idQlt), 0) << "a plain number";
    EXPECT_THROW(TRawScriptList::ScriptParamToID(QStringLiteral("__abc"), Tag::idQlt), EConvertError);
    EXPECT_EQ(TRawScriptList::ScriptParamToID(QStringLiteral("__abc"), Tag::idQlt, true), 0);
}

TEST(ScriptNames, EachFamilyNamesItsKindsWithItsOwnPrefixes)
{
    using RTag = TRacionScriptTagID;
    struct C {
        QString Name;
        QString Expected;
        // Compared with 7 in every row, which is why the row that encodes -7 negates its decoded
        // value.
        int Decoded;
    };
    const C cases[] = {
        {TRacionScriptList::ScriptParamToStr(7, RTag::idQlt), "__7", TRacionScriptList::ScriptParamToID("__7", RTag::idQlt)},
        {TRacionScriptList::ScriptParamToStr(7, RTag::idRacionParam), "___7", TRacionScriptList::ScriptParamToID("___7", RTag::idRacionParam)},
        {TRacionScriptList::ScriptParamToStr(7, RTag::idBookID), "_____7", TRacionScriptList::ScriptParamToID("_____7", RTag::idBookID)},
        {TRacionScriptList::ScriptParamToStr(-7, RTag::idGSID), "______m7", -TRacionScriptList::ScriptParamToID("______m7", RTag::idGSID)},
        {TRawScriptList::ScriptParamToStr(7, Tag::idBookID), "_____7", TRawScriptList::ScriptParamToID("_____7", Tag::idBookID)},
        {TRawScriptList::ScriptParamToStr(7, Tag::idBst), "___7", TRawScriptList::ScriptParamToID("___7", Tag::idBst)},
    };
    for (const C& c : cases) {
        EXPECT_EQ(c.Name, c.Expected);
        EXPECT_EQ(c.Decoded, 7) << c.Expected.toStdString();
    }
    EXPECT_EQ(TRacionScriptList::ScriptParamToID(QStringLiteral("____7"), RTag::idBookID), 0) << "a quality system's name is none of the rations'";
    // A null and an empty QString compare equal, so this accepts either one.
    EXPECT_EQ(RacionScriptFamily.Prefix(9), QString()) << "a kind beyond the list has no prefix";
}

class RawScriptListTest : public ::testing::Test {
protected:
    // Declared before List because List takes the context in its initializer; members are built in
    // this order and destroyed in reverse.
    TMemoryScriptContext Context;
    TRawScriptList List{Context};

    // Caches the text under book 1, the item and the group flag, the key that FindScript and
    // ChangeScript look up. The tests never delete the returned script.
    TRawScript* Script(const QString& text, int itemID = 1000, bool isGroup = false)
    {
        return List.NewScript(isGroup, 1, itemID, 0, text);
    }
    // Reads the variable after the run, so the engine must keep its values once Execute returns.
    // An exception from the formula passes through to the caller, which the Pow(-8, 1/3) check
    // relies on.
    QVariant RunAndRead(const QString& text, const QString& variable)
    {
        TRawScript* script = Script(text);
        List.InitBeforeExec(nullptr, 1000, script);
        script->Execute();
        return script->Engine().Variable(variable);
    }
};

TEST_F(RawScriptListTest, TheProgramWrapsTheTextInTheGeneratedLines)
{
    // The declarations sit inside a brace comment, which Pascal skips, so k exists for the program
    // because the list copies its line into the var section. The trailing comment is cut off on
    // the way, and the line holding nothing but a comment yields no declaration.
    TRawScript* script = Script(QStringLiteral("{ BeginDefVars\n  k: Variant; // a factor\n  // only a comment\n  EndDefVars }\n__9 := 1;"));
    const QStringList lines = script->Engine().ProgramLines();
    const int n = static_cast<int>(lines.size());
    // All three nutrients are declared although the formula mentions just __9: the set does not
    // depend on the text.
    EXPECT_EQ(lines.mid(0, 4), (QStringList{"var", "__7: Variant = 0;", "__9: Variant = 0;", "__12: Variant = 0;"}));
    EXPECT_EQ(lines.at(4), QStringLiteral("tmp1: Variant;"));
    EXPECT_EQ(lines.at(23), QStringLiteral("tmp20: Variant;"));
    EXPECT_EQ(lines.at(24), QStringLiteral("InitFinish: Variant;"));
    EXPECT_EQ(lines.at(25), QStringLiteral("k: Variant;"));
    EXPECT_EQ(lines.mid(26, 7), (QStringList{"begin", "", "InitFinish := 0;", "__7:= InitVar('__7');", "__9:= InitVar('__9');",
                                             "__12:= InitVar('__12');", "InitFinish := 1;"}));
    EXPECT_EQ(lines.at(n - 1), QStringLiteral("end."));
    EXPECT_EQ(script->PrologueLines(), 33);
    EXPECT_TRUE(script->Engine().IsCompiled()) << script->Engine().ErrorMsg().toStdString();
    EXPECT_EQ(List.UserVarNames(), QStringList{"k"});
    EXPECT_EQ(List.GetVarNames(), (QStringList{"__7", "__9", "__12"}));
}

TEST_F(RawScriptListTest, UserDeclarationsAreCollectedOnceAndOnlyFromAnOrderedBlock)
{
    Script(QStringLiteral("{ BeginDefVars\n  K: Variant;\n  // only a comment\n EndDefVars }"), 1);
    // Markers and names are matched without regard to case: k repeats the K of item 1 and is not
    // added again, the first spelling stays, and m is new.
    Script(QStringLiteral("{ beginDefVars\n  k: variant;\n  m: Variant;\nenddefvars }"), 2);
    // The end marker comes before the begin marker, so z is not collected.
    Script(QStringLiteral("{ EndDefVars  BeginDefVars\n  z: Variant; }"), 3);
    const QStringList& declarations = List.GetVarList(QString());
    // The nutrient lines end in "= 0;" and fail the first filter, and InitFinish passes it but
    // fails the second, which leaves the 20 tmp variables.
    EXPECT_EQ(declarations.filter(QStringLiteral(": Variant;")).filter(QStringLiteral("tmp")).size(), 20);
    // 25 lines come before the user's own: var, three nutrients, 20 tmp variables and InitFinish.
    EXPECT_EQ(declarations.mid(25), (QStringList{"K: Variant;", "m: Variant;"}));
    EXPECT_EQ(List.UserVarNames(), (QStringList{"K", "m"}));
    List.Clear();
    Script(QStringLiteral("{ BeginDefVars\n  K: Variant;\n EndDefVars }"), 1);
    EXPECT_EQ(List.GetVarList(QString()).mid(25), QStringList{"K: Variant;"}) << "after Clear the lines are built afresh";
    EXPECT_EQ(List.GetVarNames(), (QStringList{"__7", "__9", "__12"}));
}

TEST_F(RawScriptListTest, TheCacheFindsChangesAndDropsItems)
{
    TRawScript* script = Script(QStringLiteral("__9 := 1;"), 5);
    EXPECT_EQ(List.FindScript(1, 5, false), script);
    // The group flag is part of the key, so a group numbered 5 is not the raw material numbered 5.
    EXPECT_EQ(List.FindScript(1, 5, true), nullptr);
    EXPECT_EQ(List.FindScript(2, 5, false), nullptr);
    script->Engine().SetStepLimit(12345); // survives only if the program is not rebuilt
    EXPECT_TRUE(List.ChangeScript(1, 5, false, QStringLiteral("__9 := 1;")));
    // The marker goes straight into the program's lines, behind the list's back. Building the
    // program again would wipe it, so finding it afterwards proves that the same text left the
    // program alone.
    script->Engine().Lines().append(QStringLiteral("// marker"));
    EXPECT_TRUE(List.ChangeScript(1, 5, false, QStringLiteral("__9 := 1;")));
    EXPECT_TRUE(script->Engine().Lines().last() == QStringLiteral("// marker")) << "the same text does not recompile";
    EXPECT_TRUE(List.ChangeScript(1, 5, false, QStringLiteral("__9 := 2;")));
    // With a new text the marker is gone and the generated end is last again, so the same script
    // object received a newly built program.
    EXPECT_EQ(script->Engine().Lines().last(), QStringLiteral("end."));
    // An empty text removes the item and still counts as success. The next change finds nothing
    // cached under the key and returns false; script is not used after this point.
    EXPECT_TRUE(List.ChangeScript(1, 5, false, QString()));
    EXPECT_EQ(List.FindScript(1, 5, false), nullptr);
    EXPECT_FALSE(List.ChangeScript(1, 5, false, QStringLiteral("x")));
}

TEST_F(RawScriptListTest, ConversionFunctionsPowerAndTheirFaults)
{
    EXPECT_NEAR(RunAndRead(QStringLiteral("tmp1 := MJ2KCal(1);"), QStringLiteral("tmp1")).toDouble(), 238.8459, 0.00005);
    EXPECT_DOUBLE_EQ(RunAndRead(QStringLiteral("tmp1 := KCal2MJ(1);"), QStringLiteral("tmp1")).toDouble(), 4.1868);
    EXPECT_DOUBLE_EQ(RunAndRead(QStringLiteral("tmp1 := KCal2MJ(1000);"), QStringLiteral("tmp1")).toDouble(), 4186.8);
    // The two functions are not inverses: 3 becomes 3 * 1000 / 4.1868, about 716.54, and
    // multiplying by 4.1868 gives 3000.
    EXPECT_NEAR(RunAndRead(QStringLiteral("tmp1 := KCal2MJ(MJ2KCal(3));"), QStringLiteral("tmp1")).toDouble(), 3000, 1e-9)
        << "the conversion multiplies without dividing by 1000, as stored formulas expect";
    struct C {
        const char* Call;
        double Expected;
    };
    // The rows include a zero base and a zero exponent, where a power computed through logarithms
    // needs care, as well as a negative and a fractional exponent.
    for (const C& c : {C{"Pow(2, 10)", 1024}, C{"Pow(0, 3)", 0}, C{"Pow(5, 0)", 1}, C{"Pow(2, -2)", 0.25}, C{"Pow(9, 0.5)", 3}}) {
        SCOPED_TRACE(c.Call);
        EXPECT_NEAR(RunAndRead(QStringLiteral("tmp1 := %1;").arg(QLatin1String(c.Call)), QStringLiteral("tmp1")).toDouble(), c.Expected, 1e-12);
    }
    // A negative base with a fractional exponent has no real result in floating-point arithmetic;
    // it must surface as a formula error and not as a NaN in the variable.
    EXPECT_THROW(RunAndRead(QStringLiteral("tmp1 := Pow(-8, 1/3);"), QStringLiteral("tmp1")), ERawFormulaError);
}

TEST_F(RawScriptListTest, FaultsOfAFormulaCarryTheirPlaceInTheFormula)
{
    struct C {
        const char* Text;
        int Line, Column;
    };
    // Lines and columns count from 1 in the formula's own text, without the generated lines. In
    // "__7 := ;" column 8 is the semicolon where a value was expected; for Pow(2) it is the start
    // of the call, and for KCal2MJ(1, 2) column 20 is the surplus argument. Column 0 means the
    // column is not compared.
    for (const C& c : {C{"__9 := 1;\n__7 := ;", 2, 8}, C{"tmp1 := Pow(2);", 1, 9}, C{"tmp1 := KCal2MJ(1, 2);", 1, 20},
                       C{"tmp1 := 1;\ntmp2 := GetLocal('__x');", 2, 9}, C{"while True do tmp1 := 1;", 1, 0}}) {
        SCOPED_TRACE(c.Text);
        TRawScript* script = Script(QString::fromUtf8(c.Text), 7000 + c.Line);
        // Turns the endless loop of the last case into an error; without a limit Execute would not
        // return.
        script->Engine().SetStepLimit(100000);
        List.InitBeforeExec(nullptr, 7000, script);
        try {
            script->Execute();
            ADD_FAILURE() << "no error";
        } catch (const ERawFormulaError& e) {
            EXPECT_EQ(e.Line(), c.Line) << e.Message().toStdString();
            if (c.Column) {
                EXPECT_EQ(e.Column(), c.Column) << e.Message().toStdString();
            }
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Ошибка в формуле (строка %1").arg(c.Line))) << e.Message().toStdString();
        }
    }
}

TEST_F(RawScriptListTest, WithoutARunningScriptTheFunctionsDoNothing)
{
    // Assigning inside each call yields the list itself, so CallMethod receives a named,
    // modifiable object and not a temporary.
    QVariantList none;
    EXPECT_TRUE(List.CallMethod(QStringLiteral("GETLOCAL2"), none = {7}).isNull());
    EXPECT_TRUE(List.CallMethod(QStringLiteral("INITVAR"), none = {QStringLiteral("__7")}).isNull());
    EXPECT_FALSE(List.CallMethod(QStringLiteral("ISCONCENTRATE"), none = {}).toBool());
    EXPECT_NO_THROW(List.CallMethod(QStringLiteral("INHERIT"), none = {}));
    EXPECT_NO_THROW(List.CallMethod(QStringLiteral("CALLLS"), none = {QStringLiteral("______m1")}));
    EXPECT_NO_THROW(List.CallMethod(QStringLiteral("SETLOCAL2"), none = {7, 5}));
    EXPECT_EQ(List.CallMethod(QStringLiteral("DIGESTIBILITY"), none = {QStringLiteral("__7"), QStringLiteral("___2"), QString()}).toDouble(), 0);
}

TEST_F(RawScriptListTest, ConcentrateTestLooksAtTheOwnScriptsRawMaterial)
{
    Context.FeedTypes[1000] = 1;
    // The group gets the same feed type as the raw material, so the false answer below cannot come
    // from a missing type; it follows from the script belonging to a group.
    Context.FeedTypes[10] = 1;
    EXPECT_TRUE(RunAndRead(QStringLiteral("tmp1 := IsConcentrate;"), QStringLiteral("tmp1")).toBool());
    TRawScript* group = Script(QStringLiteral("tmp1 := IsConcentrate;"), 10, true);
    List.InitBeforeExec(nullptr, 1000, group);
    group->Execute();
    EXPECT_FALSE(group->Engine().Variable(QStringLiteral("tmp1")).toBool()) << "a group's script is no raw material's own";
}

// A parser over a fixed list of nutrient names, as both instances list them.
class TNamesParser : public TAbstScriptParser {
public:
    explicit TNamesParser(const TNames& names)
    {
        for (const auto& [id, name] : names)
            Add(id, name, 0);
    }
    void Refresh() override {}
    void RefreshGS() override {}
    // Parser rewrites its argument in place, so the text is taken by value and the converted copy
    // is returned.
    QString Shown(QString text)
    {
        EXPECT_TRUE(Parser(TScriptDisplayMode::sdmName, 1, text));
        return text;
    }
    QString Stored(QString text)
    {
        EXPECT_TRUE(Parser(TScriptDisplayMode::sdmID, 1, text));
        return text;
    }

protected:
    QString ScriptParamName(int id, int) const override { return ScriptNames::Encode(QString(), id); }
};

TEST(ScriptParserNames, NamesWithDelimitersConvertBothWays)
{
    // Several names contain or begin others, such as Ca, "Ca, P" and "Ca, P, Mg", so a conversion
    // that took the first match would pick the wrong id. The blanks around name 8 are not shown.
    TNamesParser parser({{1, QStringLiteral("Ca, P")},
                         {2, QStringLiteral("Жир, %")},
                         {3, QStringLiteral("Влажность %")},
                         {4, QStringLiteral("Чистая энергия лактации (ЧЭЛ)")},
                         {5, QStringLiteral("Ca")},
                         {6, QStringLiteral("Лизин")},
                         {7, QStringLiteral("Лизин (усв.)")},
                         {8, QStringLiteral("  Сырой протеин  ")},
                         {9, QStringLiteral("P")},
                         {10, QStringLiteral("Ca, P, Mg")},
                         {11, QStringLiteral("Фосфор, % [усв.]")}});
    struct TCase {
        const char* Stored;
        const char* Shown;
    };
    const TCase cases[] = {
        {"__1 := __5 * 2;", "Ca, P := Ca * 2;"},
        {"__2 := __3 + 1;", "Жир, % := Влажность % + 1;"},
        {"__4 := (__7 - __6) / 2;", "Чистая энергия лактации (ЧЭЛ) := (Лизин (усв.) - Лизин) / 2;"},
        {"tmp1 := __8;", "tmp1 := Сырой протеин;"},
        {"GetMin('__1') + GetMin('__5') + GetMin('__10')", "GetMin('Ca, P') + GetMin('Ca') + GetMin('Ca, P, Mg')"},
        {"SetRelMin('__2', '__1', 1.5);", "SetRelMin('Жир, %', 'Ca, P', 1.5);"},
        {"x := __11*__10-__3;", "x := Фосфор, % [усв.]*Ca, P, Mg-Влажность %;"},
        {"// __4\n__7:=__6;", "// Чистая энергия лактации (ЧЭЛ)\nЛизин (усв.):=Лизин;"},
        {"\t__1 := 0;", " Ca, P := 0;"},
        // Side by side "Ca", ", " and "P" would read as "Ca, P": the first stays a variable.
        {"x := Max(__5, __9);", "x := Max(__5, P);"},
        {"y := Max(__5,__9) + __1;", "y := Max(Ca,P) + Ca, P;"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Stored);
        const QString shown = parser.Shown(QString::fromUtf8(c.Stored));
        EXPECT_EQ(shown, QString::fromUtf8(c.Shown));
        // A tab comes out as a blank when names are shown, so the way back cannot restore it and
        // the expected text is adjusted.
        EXPECT_EQ(parser.Stored(shown), QString::fromUtf8(c.Stored).replace(QLatin1Char('\t'), QLatin1Char(' '))) << "and back";
    }
}

TEST(ScriptParserNames, WrittenNamesConvertWhateverTheirCaseAndBlanks)
{
    TNamesParser parser({{1, QStringLiteral("Ca, P")}, {5, QStringLiteral("Ca")}, {9, QStringLiteral("P")}, {12, QStringLiteral("   ")},
                         {7, QStringLiteral("Лизин (усв.)")}, {2, QStringLiteral("Жир, %")}});
    struct TCase {
        const char* Written;
        const char* Stored;
    };
    // Blanks count inside a name: "Ca, P" with one blank is nutrient 1, while two blanks leave Ca
    // and P as separate nutrients 5 and 9. Blanks beside a quoted name stay where they were
    // written.
    const TCase cases[] = {
        {"GetMin('ca, p')", "GetMin('__1')"},
        {"GetMin(' Жир, % ')", "GetMin(' __2 ')"},
        {"лизин (УСВ.) := 1", "__7 := 1"},
        {"Max(Ca, P)", "Max(__1)"}, // the longest name where names overlap
        {"Max(Ca,  P)", "Max(__5,  __9)"},
        {"Cab, P := Ca1", "Cab, __9 := Ca1"}, // names only as whole words
        {"x := ( 1 ) ;", "x := ( 1 ) ;"},     // a blank name never matches
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Written);
        EXPECT_EQ(parser.Stored(QString::fromUtf8(c.Written)), QString::fromUtf8(c.Stored));
    }
}

TEST(ScriptParserTokens, TokensJoinBackAndKeepQuotedNames)
{
    class TParser : public TAbstScriptParser {
    public:
        bool Parser(TScriptDisplayMode, int, QString&) override { return false; }
        void Refresh() override {}
        void RefreshGS() override {}
        // Makes one name known without listing it. It answers false for "Ca, P", so the joined
        // token further down must come from the entry stored by Add.
        bool IsKnownName(const QString& name) const override { return name == QStringLiteral("Сырой протеин, %"); }
        QString ScriptParamName(int id, int) const override { return QString::number(id); }
        using TAbstScriptParser::Add;
        using TAbstScriptParser::DropEntriesOfKind;
    } parser;
    QStringList tokens;
    EXPECT_EQ(parser.Tokenize(QStringLiteral("GetMin('Сырой протеин, %')"), QStringLiteral("(),'"), tokens), 6);
    EXPECT_EQ(tokens, (QStringList{"GetMin", "(", "'", "Сырой протеин, %", "'", ")"}));
    // The last piece has no delimiter after it and must still be delivered; blanks stay with their
    // tokens, so joining them restores the text exactly.
    EXPECT_EQ(parser.Tokenize(QStringLiteral("a := b + last"), QStringLiteral(":=+"), tokens), 6);
    EXPECT_EQ(tokens.last(), QStringLiteral(" last"));
    EXPECT_EQ(tokens.join(QString()), QStringLiteral("a := b + last"));
    EXPECT_EQ(parser.Tokenize(QString(), QStringLiteral(":"), tokens), 0);

    // A name holding delimiters is one token from the moment it is listed
    // until it is dropped again.
    const QString text = QStringLiteral("x := Ca, P");
    const QString delimiters = QStringLiteral(":=,");
    const QStringList cut{"x ", ":", "=", " Ca", ",", " P"};
    EXPECT_EQ(parser.Tokenize(text, delimiters, tokens), 6);
    EXPECT_EQ(tokens, cut);
    parser.Add(1, QStringLiteral("Ca, P"), 1);
    // One token fewer: " Ca", "," and " P" become a lone blank and the whole name, the blank being
    // no part of the name.
    EXPECT_EQ(parser.Tokenize(text, delimiters, tokens), 5);
    EXPECT_EQ(tokens, (QStringList{"x ", ":", "=", " ", "Ca, P"}));
    parser.DropEntriesOfKind(1);
    parser.Tokenize(text, delimiters, tokens);
    EXPECT_EQ(tokens, cut);
}

} // namespace
