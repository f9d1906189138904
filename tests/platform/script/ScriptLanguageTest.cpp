// The language: a table of small programs and the value each leaves in R.

#include "ScriptTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>

using namespace script_test;

namespace {

// Checks the script language by running small programs and comparing the value each leaves in R
// with the one its table row expects. Bare expressions go through ExpectValues to Eval, whole
// programs go to RunProgram, and both give back a TOutcome that tells whether the text compiled,
// whether it ran to its end, what R holds, and the error with its position. SameValue then
// compares type first and value second, so a row pins the kind of result as well as its size. The
// last test drives a TScriptEngine directly, because a program without declarations has no R to
// read.
bool SameValue(const QVariant& actual, const QVariant& expected)
{
    // An invalid QVariant is how the tables write Null, and nothing but another invalid value
    // matches it: a result of 0 or False fails such a row.
    if (!expected.isValid())
        return !actual.isValid();
    // QVariant's own comparison converts between numeric types, so without this line an integer 3
    // would pass for 3.0. The row "9 / 3" expects 3.0 and thereby checks that / gives a double
    // even when the division comes out even.
    if (actual.typeId() != expected.typeId())
        return false;
    // The tolerance is absolute up to a magnitude of 1 and relative above it: 0.0 allows 1e-12,
    // 150.5 allows about 1.5e-10. For 9223372036854775808.0 it grows to about 9.2 million, so that
    // row proves the type and the magnitude, not the last digits. A NaN result fails, since
    // comparing it gives false.
    if (expected.typeId() == QMetaType::Double)
        return std::fabs(actual.toDouble() - expected.toDouble()) <= 1e-12 * std::max(1.0, std::fabs(expected.toDouble()));
    // What is left (integers, booleans, strings) must match exactly, letter case included.
    return actual == expected;
}

// The C++ literal in a row also sets the expected type: 14 asks for an int, 14.0 for a double,
// true for a bool. Changing one form into the other changes what the row tests.
struct TExprCase {
    // Read as UTF-8 by ExpectValues, so rows with Cyrillic or accented letters depend on this
    // source being compiled with UTF-8 literals.
    const char* Expression;
    QVariant Expected;
};

// Evaluates each expression and compares the value it gives.
void ExpectValues(std::span<const TExprCase> cases)
{
    // The checks are EXPECT, not ASSERT, so a failing row is reported with its expression and the
    // rows after it still run.
    for (const TExprCase& c : cases) {
        const TOutcome out = Eval(QString::fromUtf8(c.Expression));
        // Needed beside the value check: a row that expects Null could otherwise pass just because
        // its expression did not compile or stopped half-way and R was left unset.
        EXPECT_TRUE(out.Compiled && out.Completed) << c.Expression << ": " << out.Error << " at " << out.Pos;
        EXPECT_TRUE(SameValue(out.R, c.Expected))
            << c.Expression << " gave " << Show(out.R) << ", expected " << Show(c.Expected);
    }
}

// Unlike an expression row, the text here is a complete program and has to declare R itself, in
// any letter case.
struct TProgramCase {
    // Used in failure messages alone; it tells which rule broke without printing the whole
    // program.
    const char* Name;
    const char* Program;
    QVariant Expected;
};

} // namespace

// The operators shl, shr, div, mod and "and" bind like multiplication, "or" and "xor" like
// addition, and comparisons come last. So "1 shl 4 + 1" is 16 + 1 = 17, not 1 shl 5 = 32, and
// comparisons joined by "and" need their parentheses. On integers the logical words work on bits:
// 5 and 3 is 1, 5 or 3 is 7, not 0 is -1.
TEST(ScriptLanguage, ExpressionsFollowPascalPrecedenceAndVariantRules)
{
    // An integer sum that leaves the 64-bit range goes on as a double instead of wrapping round.
    // With +, one number among the operands is enough to make it a sum ('5' + 1 is 6), while two
    // texts are joined ('5' + '1' is '51'). Null swallows arithmetic but not comparison: Null + 1
    // is Null, yet Null = Null is True and Null sorts below 0.
    const TExprCase cases[] = {
        // Precedence: unary, multiplicative, additive, relational.
        {"2 + 3 * 4", 14},
        {"(2 + 3) * 4", 20},
        {"-2 * 3 + 10", 4},
        {"2 * -3", -6},
        {"10 - 4 - 3", 3},
        {"7 div 2 * 2 + 7 mod 2", 7},
        {"10 / 4", 2.5},
        {"9 / 3", 3.0},
        {"1 shl 4 + 1", 17},
        {"256 shr 4", 16},
        {"$FF xor $0F", 240},
        {"5 and 3", 1},
        {"5 or 3", 7},
        {"not 0", -1},
        {"not True or True", true},
        {"not (True or True)", false},
        {"(1 < 2) and (3 > 4)", false},
        {"(1 < 2) or (3 > 4)", true},
        {"True xor True", false},
        {"2 + 3 = 5", true},
        {"3 <> 3", false},
        {"2.5 >= 2.5", true},
        {"'abc' < 'abd'", true},
        {"1.5e2 + 0.5", 150.5},
        {"9223372036854775807 + 1", 9223372036854775808.0},
        // Strings.
        {"'ab' + 'cd'", QStringLiteral("abcd")},
        {"'it''s'", QStringLiteral("it's")},
        {"'x' + #65#66", QStringLiteral("xAB")},
        {"'Корм' + ' ' + 'ОК'", QStringLiteral("Корм ОК")},
        // Variant rules: Null propagates, texts that are numbers take part in arithmetic.
        {"Null + 1", QVariant()},
        {"Null * 2 - 3", QVariant()},
        {"-Null", QVariant()},
        {"Null = Null", true},
        {"Null <> 1", true},
        {"Null < 0", true},
        {"nil", QVariant()},
        {"'5' + 1", 6},
        {"'2.5' * 2", 5.0},
        {"'5' + '1'", QStringLiteral("51")},
        {"'10' = 10", true},
        {"True = True", true},
        // Short-circuit: the right side is not evaluated once the left decides.
        {"False and (StrToInt('x') = 1)", false},
        {"True or (StrToInt('x') = 1)", true},
        // Sets.
        {"3 in [1, 3, 5]", true},
        {"4 in [1..3, 5..9]", false},
        {"7 in [1..3, 5..9]", true},
        {"'b' in ['a', 'b']", true},
    };
    ExpectValues(cases);
}

// Round takes a half to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2. Trunc and Int
// both cut towards zero but differ in type, -2 against -2.0. Sqr, Min and Max stay integer for
// integer arguments, and one fractional argument makes the result a double, so Max(3, 2.5) is 3.0.
TEST(ScriptLanguage, StandardFunctions)
{
    // Text positions count from 1, and Pos answers 0 when nothing is found. A start of 0 or a
    // count past the end is cut to the text, so Copy('abc', 0, 10) gives 'abc'. VarArrayCreate
    // takes low and high bounds in pairs: in [0, 4, 1, 3] the second dimension runs from 1 to 3,
    // hence the high bound 3.
    const TExprCase cases[] = {
        {"Abs(-3)", 3},
        {"Abs(-2.5)", 2.5},
        {"Round(2.5)", 2},
        {"Round(3.5)", 4},
        {"Round(-2.5)", -2},
        {"Round(2.6)", 3},
        {"Trunc(-2.7)", -2},
        {"Int(-2.7)", -2.0},
        {"Frac(2.75)", 0.75},
        {"Sqr(3)", 9},
        {"Sqr(1.5)", 2.25},
        {"Sqrt(16)", 4.0},
        {"Exp(0)", 1.0},
        {"Ln(1)", 0.0},
        {"Log10(1000)", 3.0},
        {"Power(2, 10)", 1024.0},
        {"Power(0, 3)", 0.0},
        {"Power(5, 0)", 1.0},
        {"Power(4, 0.5)", 2.0},
        {"Power(2, -2)", 0.25},
        {"Min(3, 2)", 2},
        {"Max(3, 2.5)", 3.0},
        {"Ceil(1.2)", 2},
        {"Floor(-1.2)", -2},
        {"Odd(3)", true},
        {"IntToStr(42)", QStringLiteral("42")},
        {"FloatToStr(2.5)", QStringLiteral("2.5")},
        {"StrToFloat('2.5') * 2", 5.0},
        {"StrToInt('42') + 1", 43},
        {"StrToIntDef('x', 7)", 7},
        {"Copy('abcdef', 2, 3)", QStringLiteral("bcd")},
        {"Copy('abc', 0, 10)", QStringLiteral("abc")},
        {"Copy('abc', 5, 1)", QStringLiteral("")},
        {"Pos('cd', 'abcdef')", 3},
        {"Pos('x', 'abc')", 0},
        {"Length('abc')", 3},
        {"UpperCase('Abc')", QStringLiteral("ABC")},
        {"LowerCase('AbC')", QStringLiteral("abc")},
        {"Trim('  a b  ')", QStringLiteral("a b")},
        {"Format('%d-%s-%.2f', [5, 'x', 2.5])", QStringLiteral("5-x-2.50")},
        {"FormatFloat('0.00', 3.14159)", QStringLiteral("3.14")},
        {"VarIsNull(Null)", true},
        {"VarIsNull(0)", false},
        {"VarToStr(Null)", QStringLiteral("")},
        {"VarArrayHighBound(VarArrayCreate([0, 4, 1, 3], varVariant), 2)", 3},
        {"VarArrayDimCount(VarArrayOf([1, 2]))", 1},
        {"Length(VarArrayOf([1, 2, 3]))", 3},
        {"StringReplace('a-b-c', '-', '+', [rfReplaceAll])", QStringLiteral("a+b+c")},
        {"SameText('ABC', 'abc')", true},
        {"Chr(65) + IntToStr(Ord('B'))", QStringLiteral("A66")},
    };
    ExpectValues(cases);
}

// Trim drops every character up to the blank (controls too) and nothing
// else; UpperCase and LowerCase change A to Z only, the Ansi functions
// every letter; a Variant that holds an integer formats as a number.
TEST(ScriptLanguage, TextFunctionsAsTheirPascalNamesakes)
{
    // Character 160, the no-break space, lies above the blank (32) and so survives Trim. In
    // '%5.1f' the 5 is a minimum width: 4 becomes 4.0 with two blanks in front.
    const TExprCase cases[] = {
        {"Trim(#1 + 'a b' + #2#9)", QStringLiteral("a b")},
        {"Trim(#160 + 'a' + #160)", QStringLiteral("\u00A0a\u00A0")},
        {"Trim(#13#10#31)", QStringLiteral("")},
        {"TrimLeft(#0 + 'a ')", QStringLiteral("a ")},
        {"TrimRight(' a' + #0)", QStringLiteral(" a")},
        {"UpperCase('àbc яz')", QStringLiteral("àBC яZ")},
        {"LowerCase('ÀBC ЯZ')", QStringLiteral("Àbc Яz")},
        {"AnsiUpperCase('àbc яz')", QStringLiteral("ÀBC ЯZ")},
        {"AnsiLowerCase('ÀBC ЯZ')", QStringLiteral("àbc яz")},
        {"Format('%.2f', [3])", QStringLiteral("3.00")},
        {"Format('%d|%5.1f', [3, 4])", QStringLiteral("3|  4.0")},
    };
    ExpectValues(cases);
}

// Several rows are chosen so that a wrong reading gives another number. With x = 5 the dangling
// else yields 2 only if it belongs to the inner if. The downto loop adds 10 + 9 + 8 = 27 before
// Break, the while loop adds the odd numbers 1 to 9 for 25, and Sign3 gives -1 * 10 + 1 = -9.
TEST(ScriptLanguage, StatementsDeclarationsAndRoutines)
{
    // Longer traces: Swap leaves a = 2 and b = 1, so AddTo(21) uses its default for 121 and
    // AddTo(0, 1) adds 1, giving 122.0. Inc and Dec take n through 6, 16 and 15, while Delete
    // turns 'abcdef' into 'adef' before Insert puts 'XY' in front. The two-dimensional array sums
    // 5 + 10 + 2, the last being the high bound of dimension 1. A and B call each other down to
    // B(0) = 0, then come back through 1, 2, 3, 6, 7 and 14 to 15.
    const TProgramCase cases[] = {
        {"if/else, dangling else binds to the inner if",
         "var R: Variant; x: Integer = 5;\nbegin\n  if x > 3 then if x > 10 then R := 1 else R := 2 else R := 3;\nend.", 2},
        {"for to", "var R, i: Variant;\nbegin R := 0; for i := 1 to 10 do R := R + i; end.", 55},
        {"for downto with break",
         "var R, i: Variant;\nbegin R := 0; for i := 10 downto 1 do begin if i = 7 then Break; R := R + i; end; end.",
         27},
        {"for over an empty range leaves the body out",
         "var R, i: Variant;\nbegin R := 0; for i := 5 to 1 do R := 1; end.", 0},
        {"while with continue",
         "var R, i: Variant;\nbegin R := 0; i := 0;\n while i < 10 do begin i := i + 1; if i mod 2 = 0 then Continue; R := R + i; "
         "end;\nend.",
         25},
        {"repeat until", "var R: Variant;\nbegin R := 1; repeat R := R * 2 until R > 100; end.", 128},
        {"case with lists, ranges and else",
         "var R, x: Variant;\nbegin x := 7;\n case x of\n 1, 2: R := 'low';\n 3..9: R := 'mid';\n else R := 'high';\n end;\nend.",
         QStringLiteral("mid")},
        {"case on strings falls to else",
         "var R: Variant;\nbegin case 'z' of 'a': R := 1; 'b': R := 2 else R := 0 end; end.", 0},
        {"const section and typed constants",
         "const N = 10; Half: Double = N / 4; Name = 'x' + 'y';\nvar R: Variant;\nbegin R := Name + FloatToStr(Half); end.",
         QStringLiteral("xy2.5")},
        {"typed variables convert what they are given",
         "var R: Variant; i: Integer; d: Double; s: String; b: Boolean;\n"
         "begin i := 2.5; d := 3; s := 12; b := 1; R := IntToStr(i) + '|' + FloatToStr(d) + '|' + s + '|' + VarToStr(b); end.",
         QStringLiteral("2|3|12|True")},
        {"initialised variables and defaults",
         "var R: Variant; a: Variant = 0; b: Integer; c: String; d: Variant;\n"
         "begin R := VarToStr(a) + '|' + IntToStr(b) + '|' + c + '|' + VarToStr(VarIsNull(d)); end.",
         QStringLiteral("0|0||True")},
        {"recursive function",
         "var R: Variant;\nfunction Fact(n: Integer): Integer;\nbegin if n <= 1 then Result := 1 else Result := n * Fact(n - 1); end;\n"
         "begin R := Fact(10); end.",
         3628800},
        {"function name as the result, Exit with a value",
         "var R: Variant;\nfunction Sign3(x: Double): Integer;\nbegin\n if x < 0 then Exit(-1);\n Sign3 := 1;\nend;\n"
         "begin R := Sign3(-5) * 10 + Sign3(2); end.",
         -9},
        {"var parameters, locals and default parameters",
         "var R, a, b: Variant;\nprocedure Swap(var x, y: Variant);\nvar t: Variant;\nbegin t := x; x := y; y := t; end;\n"
         "function AddTo(x: Double; y: Double = 100): Double;\nbegin Result := x + y; end;\n"
         "begin a := 1; b := 2; Swap(a, b); R := AddTo(a * 10 + b) + AddTo(0, 1); end.",
         122.0},
        {"Exit leaves a procedure and the main block",
         "var R: Variant;\nprocedure P;\nbegin R := 1; Exit; R := 2; end;\nbegin P; if R = 1 then Exit; R := 3; end.", 1},
        {"standard procedures with var parameters",
         "var R, s: Variant; n: Integer;\nbegin n := 5; Inc(n); Inc(n, 10); Dec(n);\n s := 'abcdef'; Delete(s, 2, 2); Insert('XY', s, 1);\n"
         " R := IntToStr(n) + s; end.",
         QStringLiteral("15XYadef")},
        {"two-dimensional variant arrays, both index forms",
         "var R, a: Variant;\nbegin a := VarArrayCreate([0, 2, 0, 3], varVariant);\n a[1, 2] := 5; a[2][3] := a[1][2] * 2;\n"
         " R := a[1, 2] + a[2, 3] + VarArrayHighBound(a, 1); end.",
         17},
        {"array elements start Null, copies are independent",
         "var R, a, b: Variant;\nbegin a := VarArrayCreate([1, 3], varVariant); b := a; b[1] := 5;\n R := VarIsNull(a[1]) and (b[1] = 5); end.",
         true},
        {"static arrays and string indexing",
         "var R: Variant; a: array[1..3] of Double; s: String;\nbegin a[2] := 1.5; s := 'abc'; s[2] := 'X'; R := s + FloatToStr(a[1] + a[2]); end.",
         QStringLiteral("aXc1.5")},
        {"try except catches a run-time error and tells its message",
         "var R: Variant;\nbegin R := 0; try R := 1 div R; except R := 'caught: ' + ExceptionMessage; end; end.",
         QStringLiteral("caught: Division by zero")},
        {"try finally runs the final part",
         "var R: Variant;\nbegin R := 0; try R := R + 1; finally R := R * 10; end; end.", 10},
        {"comments of three kinds and any letter case",
         "VAR r: VARIANT; // line comment\n{ brace\n comment } (* round\n comment *)\nBEGIN R := 1; { inside } r := R + 1 END.", 2},
        {"names of generated variables: underscores and an m for negatives",
         "var R, __12, __m12, ___7: Variant;\nbegin __12 := 12; __m12 := -12; ___7 := 7; R := __12 + __m12 + ___7; end.", 7},
        {"a user block in a comment inside the body",
         "var R, k: Variant;\nbegin\n(*BeginDefVars\nk: Variant;\nEndDefVars*)\n k := 2; R := k * 3;\nend.", 6},
        {"mutual recursion through a forward declaration",
         "var R: Variant;\nfunction IsOdd(n: Integer): Boolean; forward;\n"
         "function IsEven(n: Integer): Boolean;\nbegin if n = 0 then Result := True else Result := IsOdd(n - 1); end;\n"
         "function IsOdd(n: Integer): Boolean;\nbegin if n = 0 then Result := False else Result := IsEven(n - 1); end;\n"
         "begin R := IsEven(10) and IsOdd(7) and not IsOdd(4); end.",
         true},
        {"the body of a forward routine may leave out its parameter list",
         "var R: Variant;\nprocedure Twice(x: Integer); forward;\nprocedure Show;\nbegin Twice(21); end;\n"
         "procedure Twice;\nbegin R := x * 2; end;\nbegin Show; end.",
         42},
        {"a routine may call one declared later in the text",
         "var R: Variant;\nfunction A(n: Integer): Integer;\nbegin Result := B(n) + 1; end;\n"
         "function B(n: Integer): Integer;\nbegin if n > 0 then Result := A(n - 1) * 2 else Result := 0; end;\n"
         "begin R := A(3); end.",
         15},
        {"program heading and uses are accepted",
         "program Test;\nuses Classes;\nvar R: Variant;\nbegin R := 'ok' end.", QStringLiteral("ok")},
    };
    for (const TProgramCase& c : cases) {
        const TOutcome out = RunProgram(QString::fromUtf8(c.Program));
        // The position counts within the program text of the row, where each \n starts a new line;
        // it is not a line of this source.
        EXPECT_TRUE(out.Compiled && out.Completed) << c.Name << ": " << out.Error << " at " << out.Pos;
        EXPECT_TRUE(SameValue(out.R, c.Expected)) << c.Name << " gave " << Show(out.R) << ", expected " << Show(c.Expected);
    }
}

TEST(ScriptLanguage, AnEmptyProgramCompilesAndDoesNothing)
{
    TScriptEngine fs;
    // There is no var section, no begin and no end, so the engine must accept a text without a
    // main block.
    fs.Lines() << "" << "  { nothing }  ";
    EXPECT_TRUE(fs.Compile());
    EXPECT_TRUE(fs.Execute());
    // The engine adds no variable of its own accord; R exists in the other tests because their
    // program text declares it.
    EXPECT_TRUE(fs.VariableNames().isEmpty());
}
