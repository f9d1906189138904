// Whole programs of the kinds the application builds: formula scripts
// wrapped in generated declarations and initialisation lines, requirement
// scripts over two-dimensional nutrient arrays, price build-up expressions
// and parameter scripts.

#include "ScriptTestHelpers.h"

#include "platform/script/ScriptLibrary.h"

#include <QHash>
#include <gtest/gtest.h>

namespace {

// The generated part of a formula program for nutrients 7 and 9.
QStringList FormulaDeclarations(const QString& userDeclaration)
{
    // One list element is one program line. The position tests count on that: 3 lines here, 20 tmp
    // lines, InitFinish and one user declaration make 25.
    QStringList lines{"var", "__7: Variant = 0;", "__9: Variant = 0;"};
    for (int i = 1; i <= 20; ++i)
        lines.append(QStringLiteral("tmp%1: Variant;").arg(i));
    lines.append("InitFinish: Variant;");
    if (!userDeclaration.isEmpty())
        lines.append(userDeclaration);
    return lines;
}

// InitFinish has to be 0 while the InitVar lines assign and 1 afterwards. Were it already 1, the
// guard in TFormulaScript would refuse the value for __7. These five lines also shift the user
// text, so adding one moves the expected error positions.
const QStringList kFormulaInit{"", "InitFinish := 0;", "__7:= InitVar('__7');", "__9:= InitVar('__9');",
                               "InitFinish := 1;"};

// A raw material whose nutrient 7 is stored (not computed by formula) and
// whose nutrient 9 is computed: the assignment guard lets the script change
// only nutrient 9 once the initialisation lines are done.
class TFormulaScript {
public:
    // The program is put together in a fixed order: declarations, begin, initialisation, user
    // text, end. The handlers capture this, so they hold good only while the object lives at the
    // address where it was built.
    TFormulaScript(const QString& userText)
    {
        FEngine.Lines().append(FormulaDeclarations("k: Variant;"));
        FEngine.Lines().append("begin");
        FEngine.Lines().append(kFormulaInit);
        // Goes in as one element even when it holds several lines; error positions still count the
        // line breaks inside it.
        FEngine.Lines().append(userText);
        FEngine.Lines().append("end.");
        // Looks in FStored at the moment of the call, so replacing the map changes what the next
        // run reads without a new Compile. A name not in the map gives an invalid QVariant, which
        // the script sees as Null.
        const TScriptMethod stored = [this](const QString&, QVariantList& args) { return FStored.value(args[0].toString()); };
        FEngine.AddMethod("function Get(Name: String): Variant", stored);
        // Shares the lookup with Get, so Get('__9') returns the stored value even after the script
        // has assigned __9.
        FEngine.AddMethod("function InitVar(AQltID: string): Variant", stored);
        FEngine.AddMethod("function MJ2KCal(AValue: double): double",
                          [](const QString&, QVariantList& args) { return QVariant(args[0].toDouble() / 4.1868 * 1000); });
        // Called for assignments made by the script; leaving accept alone lets the value through,
        // so the handler only ever has to say no.
        FEngine.SetOnSetVarValue([this](const QString& name, const QString&, const QVariant&, const QVariant&, bool& accept) {
            if (name.compare(QLatin1String("InitFinish"), Qt::CaseInsensitive) == 0)
                return;
            // The flag is read afresh at each assignment, which is what lets one handler treat the
            // same variable differently before and after the initialisation lines.
            if (FEngine.Variable("InitFinish").toInt() == 1 && name == QLatin1String("__7"))
                accept = false;
        });
    }

    TScriptEngine FEngine;
    QHash<QString, QVariant> FStored{{"__7", 10.0}, {"__9", 1.0}};
};

} // namespace

TEST(ScriptPrograms, AFormulaScriptInItsGeneratedWrapping)
{
    // The BeginDefVars block is a plain comment to the engine; k is declared by the line passed to
    // FormulaDeclarations. With the stored 10 and 1, k becomes 1 and __9 becomes 10 * 2 + 1 = 21.
    TFormulaScript script("(*BeginDefVars\nk: Variant;\nEndDefVars*)\n"
                          "k := Get('__9');\n"
                          "__9 := __7 * 2 + k;\n"
                          "__7 := 5;\n"
                          "tmp1 := MJ2KCal(1);");
    TScriptEngine& fs = script.FEngine;
    ASSERT_TRUE(fs.Compile()) << fs.ErrorMsg() << " at " << fs.ErrorPos();
    // A refused assignment is not an error: __7 := 5 is skipped, the run still succeeds and the
    // next line sets tmp1.
    ASSERT_TRUE(fs.Execute());
    EXPECT_EQ(fs.Variable("__9"), QVariant(21.0));
    EXPECT_EQ(fs.Variable("__7"), QVariant(10.0)) << "a stored nutrient keeps its value";
    EXPECT_NEAR(fs.Variable("tmp1").toDouble(), 238.8459, 1e-4);
    EXPECT_EQ(fs.Variable("InitFinish"), QVariant(1));
    EXPECT_NE(fs.Find("tmp20"), nullptr);

    // Run again for another raw material: the initialisation lines reload the values.
    script.FStored = {{"__7", 1.0}, {"__9", 0.5}};
    // No second Compile is needed. InitFinish := 0 comes first in the block, so the guard lets
    // InitVar put 1.0 into __7, and the formula gives 1 * 2 + 0.5 = 2.5.
    ASSERT_TRUE(fs.Execute());
    EXPECT_EQ(fs.Variable("__9"), QVariant(2.5));
}

TEST(ScriptPrograms, ErrorPositionsInTheWrappingPointIntoTheUserText)
{
    // Compiled program: the user's third line is line 31 + 3 of the program.
    TFormulaScript script("k := 1;\n__9 := 2;\n__9 := __9 +;\n");
    EXPECT_FALSE(script.FEngine.Compile());
    // 25 declaration lines, begin and 5 initialisation lines make 31, so the third user line is
    // 34. Column 13 is the semicolon, standing where the operand after + was due; columns count
    // from 1.
    EXPECT_EQ(script.FEngine.ErrorPos(), QStringLiteral("34:13"));

    // The editor's test program (declarations, begin, text, end.): the
    // editor line is the row minus the declaration lines minus one.
    TScriptEngine editor;
    const QStringList declarations = FormulaDeclarations("k: Variant;");
    editor.Lines().append(declarations);
    editor.Lines().append("begin");
    editor.Lines().append("k := 1;\nk := k * 2;\nk := Missing(k);");
    editor.Lines().append("end.");
    EXPECT_FALSE(editor.Compile());
    EXPECT_EQ(editor.ErrorMsg(), QStringLiteral("Undeclared identifier: 'Missing'"));
    // The error is in row 29: 25 declarations, begin, then the third line of the text. 29 - 25 - 1
    // gives 3.
    EXPECT_EQ(editor.ErrorLine() - declarations.size() - 1, 3);
    // Points at the first letter of the unknown name, not at the start of the statement.
    EXPECT_EQ(editor.ErrorColumn(), 6);
}

TEST(ScriptPrograms, ARequirementScriptOverNutrientArrays)
{
    TScriptEngine fs;
    fs.Lines() << "var"
               << "__7: array of Variant;"
               << "__9: array of Variant;"
               << "___1: Variant = 0;"
               << "MilkFromPP: Variant = 0;";
    for (int i = 1; i <= 20; ++i)
        fs.Lines() << QStringLiteral("tmp%1: Variant;").arg(i);
    fs.Lines() << "InitFinish: Variant;"
               << "begin"
               << ""
               << "InitFinish := 0;"
               << "__7:= InitQltVar('__7');"
               << "__9:= InitQltVar('__9');"
               << "___1:= InitRacionParamVar('___1');"
               << "MilkFromPP:= InitMilkVar('MilkFromPP');"
               << "InitFinish := 1;"
               << "SetMin('__7', ___1 / 10);\n"
                  "SetRelMax('__7', '__9', 2);\n"
                  "tmp1 := GetMin('__7');\n"
                  "tmp2 := GetMin('__9');\n"
                  "__7 := 5;\n"
                  "if VarIsNull(tmp2) then MilkFromPP := tmp1 * 2 + __7[1, 2];"
               << "end.";

    // Drops the two leading underscores, so "__7" gives 7.
    const auto id = [](const QString& name) { return name.mid(2).toInt(); };
    // Builds two rows of four cells. Column 0 holds a nutrient number, the variable's own in row 0
    // and the other one's in row 1; column 1 is the cell SetMin fills and column 2 the one
    // SetRelMax fills. Cells not put here stay Null, and the checks on tmp2 and on cell 0, 2 rely
    // on that.
    fs.AddMethod("function InitQltVar(AQltID: string): Variant", [&](const QString&, QVariantList& args) {
        const int own = id(args[0].toString());
        TVarArray a = TVarArray::Create({0, 1, 0, 3});
        a.Put({0, 0}, own);
        a.Put({1, 0}, own == 7 ? 9 : 7);
        return a.ToVariant();
    });
    fs.AddMethod("function InitRacionParamVar(AParamID: string): Variant",
                 [](const QString&, QVariantList&) { return QVariant(650); });
    fs.AddMethod("function InitMilkVar(AVarName: string): Variant", [](const QString&, QVariantList&) { return QVariant(0); });
    fs.AddMethod("function GetMin(AQltID: string): Variant", [&](const QString&, QVariantList& args) {
        return fs.Variable(args[0].toString()).value<TVarArray>().Get({0, 1});
    });
    // Takes the array out of the variable, changes it and stores it back with SetVariable, so that
    // a later GetMin or index in the script reads the new cell.
    fs.AddMethod("procedure SetMin(AQltID: string; Value: Variant)", [&](const QString&, QVariantList& args) {
        TVarArray a = fs.Variable(args[0].toString()).value<TVarArray>();
        a.Put({0, 1}, args[1]);
        fs.SetVariable(args[0].toString(), a.ToVariant());
        return QVariant();
    });
    fs.AddMethod("procedure SetRelMax(AQltID1, AQltID2: string; Value: Variant)", [&](const QString&, QVariantList& args) {
        TVarArray a = fs.Variable(args[0].toString()).value<TVarArray>();
        // Starts at 1 because row 0 describes the nutrient itself. For '__7' and '__9' the search
        // finds 9 in row 1 and puts 2 into cell 1, 2; with no matching row the array goes back
        // unchanged.
        for (int row = 1; row <= a.HighBound(1); ++row)
            if (a.Get({row, 0}).toInt() == id(args[1].toString()))
                a.Put({row, 2}, args[2]);
        fs.SetVariable(args[0].toString(), a.ToVariant());
        return QVariant();
    });
    // The guard: after the initialisation lines a nutrient variable takes only arrays.
    fs.SetOnSetVarValue([&](const QString& name, const QString&, const QVariant&, const QVariant& newValue, bool& accept) {
        if (name == QLatin1String("InitFinish") || fs.Variable("InitFinish").toInt() != 1)
            return;
        // Refuses the script's "__7 := 5". Had the number replaced the array, the later __7[1, 2]
        // would have nothing to index.
        if ((name == QLatin1String("__7") || name == QLatin1String("__9")) && !TVarArray::IsArray(newValue))
            accept = false;
    });

    ASSERT_TRUE(fs.Compile()) << fs.ErrorMsg() << " at " << fs.ErrorPos();
    ASSERT_TRUE(fs.Execute());
    const TVarArray n7 = fs.Variable("__7").value<TVarArray>();
    EXPECT_EQ(n7.Get({0, 0}), QVariant(7));
    EXPECT_EQ(n7.Get({0, 1}), QVariant(65.0));
    EXPECT_EQ(n7.Get({1, 2}), QVariant(2));
    EXPECT_FALSE(n7.Get({0, 2}).isValid());
    EXPECT_EQ(fs.Variable("tmp1"), QVariant(65.0));
    EXPECT_FALSE(fs.Variable("tmp2").isValid());
    // GetMin gave 650 / 10 = 65.0 and the cell set by SetRelMax holds 2, so the sum is 65 * 2 + 2
    // = 132. It is reached only because tmp2 is Null and __7 is still an array.
    EXPECT_EQ(fs.Variable("MilkFromPP"), QVariant(132.0));
}

TEST(ScriptPrograms, APriceBuildUpExpression)
{
    TScriptEngine fs;
    QHash<QString, double> rows{{"ROW2", 10.0}};
    // One engine serves all the expressions: each call clears it, then adds the functions and the
    // program lines again, so nothing of the previous program is left in front of the new one.
    const auto prepare = [&](const QString& expression) {
        fs.Clear();
        // The map's keys are in capitals, hence toUpper: 'row2' and 'ROW2' find the same row. An
        // unknown row counts as 0.0.
        fs.AddMethod("function Get(Name: String): Variant",
                     [&](const QString&, QVariantList& args) { return QVariant(rows.value(args[0].toString().toUpper())); });
        // An ordinary function, not a special form: both values are worked out before the call,
        // whichever one is returned.
        fs.AddMethod("function IIF(Expr: Boolean; TrueValue, FalseValue: Variant): Variant",
                     [](const QString&, QVariantList& args) { return args[0].toBool() ? args[1] : args[2]; });
        fs.Lines() << "var \rResult: double;\r"
                   << "begin"
                   << QStringLiteral("Result := ") + (expression.isEmpty() ? QStringLiteral("0;") : expression)
                   << "end.";
        return fs.Compile();
    };
    ASSERT_TRUE(prepare("Get('row2') * 1.1")) << fs.ErrorMsg();
    ASSERT_TRUE(fs.Execute());
    EXPECT_NEAR(fs.Variable("Result").toDouble(), 11.0, 1e-12);

    ASSERT_TRUE(prepare("IIF(Get('ROW2') > 5, 3, 4) + 0.5;"));
    ASSERT_TRUE(fs.Execute());
    EXPECT_EQ(fs.Variable("Result"), QVariant(3.5));

    ASSERT_TRUE(prepare(""));
    ASSERT_TRUE(fs.Execute());
    EXPECT_EQ(fs.Variable("Result"), QVariant(0.0));

    EXPECT_FALSE(prepare("Get('ROW2') *"));
    EXPECT_EQ(fs.ErrorMsg(), QStringLiteral("Expression expected but 'end' found"));
    EXPECT_EQ(fs.ErrorPos(), QStringLiteral("5:1")) << "the \\r ending the declaration and the line break count once";
}

TEST(ScriptPrograms, AParameterScript)
{
    TScriptEngine fs;
    // Knows a single parameter; for any other name, such as '__99', it returns Null, which must
    // reach __m7 in place of its initial 0.
    fs.AddMethod("function Get(Name: String): Variant", [](const QString&, QVariantList& args) {
        return args[0].toString() == QLatin1String("__1") ? QVariant(650.0) : QVariant();
    });
    fs.Lines() << "var " << "__1: Variant = 0;" << "__12: Variant = 0;" << "__m7: Variant = 0;"
               << "begin" << "__12 := Get('__1') / 10;\n__m7 := Get('__99');" << "end.";
    ASSERT_TRUE(fs.Compile()) << fs.ErrorMsg();
    ASSERT_TRUE(fs.Execute());
    EXPECT_EQ(fs.Variable("__12"), QVariant(65.0));
    EXPECT_FALSE(fs.Variable("__m7").isValid());

    // A script that does not compile runs nothing and has no variables.
    fs.Lines()[5] = "__12 := Get('__1') / ;";
    EXPECT_FALSE(fs.Compile());
    EXPECT_FALSE(fs.Execute());
    // The 65.0 of the earlier run is gone as well: a failed Compile does not leave the old
    // variables readable.
    EXPECT_FALSE(fs.Variable("__12").isValid());
}

TEST(ScriptPrograms, FunctionsAddedToALibraryReachEveryEngineMadeWithIt)
{
    TScriptLibrary library;
    // The heading is written as in Pascal, and its parameter types decide how a call is checked
    // and converted before the handler sees args.
    library.Unit().AddMethod("function RoundTo05(const Value: Extended; Digits: integer): Extended",
                             [](const QString& name, QVariantList& args) {
                                 // The handler gets the name in capitals, however it was declared
                                 // or called, so a handler shared by several functions has to
                                 // compare with the upper-case form.
                                 EXPECT_EQ(name, QStringLiteral("ROUNDTO05"));
                                 return QVariant(args[0].toDouble() * 2 + args[1].toInt());
                             });
    // Two engines in turn show that the function belongs to the library and is not used up by the
    // first. Each computes 1.25 * 2 + 1 = 3.5, which Round takes to the even 4.
    for (int i = 0; i < 2; ++i) {
        TScriptEngine fs(library);
        fs.Lines() << "var x: Variant;" << "begin x := Round(RoundTo05(1.25, 1)); end.";
        ASSERT_TRUE(fs.Compile()) << fs.ErrorMsg();
        ASSERT_TRUE(fs.Execute());
        EXPECT_EQ(fs.Variable("x"), QVariant(4));
    }
    // Another library, or none, knows nothing of it; the standard library
    // stays as it was.
    TScriptLibrary other;
    TScriptEngine elsewhere(other);
    TScriptEngine alone;
    for (TScriptEngine* fs : {&elsewhere, &alone}) {
        fs->Lines() << "var x: Variant;" << "begin x := RoundTo05(1.25, 1); end.";
        EXPECT_FALSE(fs->Compile());
    }
    // AddMethod on a library's unit must not write through to the shared standard unit, or the
    // function would turn up in engines made without that library.
    EXPECT_FALSE(TScriptUnit::Standard().HasFunction("RoundTo05"));
}
