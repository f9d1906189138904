// The engine's interface: lines, variables by name, Find, functions added
// with a dispatcher, the assignment and run-line events, Terminate, errors
// that functions raise, the parent unit.

#include "ScriptTestHelpers.h"

#include "platform/base/Exceptions.h"
#include "platform/script/ScriptLibrary.h"

#include <gtest/gtest.h>

namespace {

// Records every call of added functions and answers from a table.
struct TRecorder {
    // Calls and Args grow together, so entry i of both lists belongs to the same call. Nothing
    // empties them between runs, and a test that executes twice finds both runs one after the
    // other.
    QStringList Calls;
    QList<QVariantList> Args;
    // Read at the moment of the call, not when the handler is made, so a test can change the
    // answer between two runs without adding its functions again. Left unset, it is the invalid
    // QVariant, which stands for "no value".
    QVariant Answer;
    // The lambda captures this, not a copy. The recorder must therefore stay alive and in place as
    // long as a script may still call the handler, and one recorder can serve several functions,
    // with the name argument telling them apart.
    TScriptMethod Handler()
    {
        return [this](const QString& name, QVariantList& args) {
            Calls.append(name);
            Args.append(args);
            return Answer;
        };
    }
};

} // namespace

// Walks a variable through its stages: unknown before compiling, initialised after it, changed by
// a run, then written from outside. Names are given in varying case throughout, because lookup
// ignores case in the script and in the interface alike.
TEST(ScriptEngine, VariablesByNameAndFind)
{
    TScriptEngine fs;
    fs.Lines() << "var Total: Double = 1.5; Name: String; Kind: Variant = 0;"
               << "begin"
               << "  Total := Total * 2;"
               << "  NAME := 'done';"
               << "end.";
    EXPECT_FALSE(fs.IsCompiled());
    EXPECT_FALSE(fs.Variable("Total").isValid()) << "not compiled yet";
    ASSERT_TRUE(fs.Compile()) << fs.ErrorMsg();
    // The initialiser takes effect in Compile, so 1.5 can be read before anything has run. The run
    // then doubles it to 3.0.
    EXPECT_EQ(fs.Variable("total"), QVariant(1.5)) << "initialised by the compilation";
    EXPECT_TRUE(fs.Execute());
    EXPECT_EQ(fs.Variable("TOTAL"), QVariant(3.0));
    EXPECT_EQ(fs.Variable("Name"), QVariant(QStringLiteral("done")));
    EXPECT_FALSE(fs.Variable("Missing").isValid());

    // Values written by name are what the next run sees, converted to the declared type.
    fs.SetVariable("Total", QStringLiteral("10"));
    // The declared type decides what is stored: the text "10" becomes the number 10.0, and an
    // invalid QVariant, written next, becomes the Double zero instead of leaving the variable
    // without a value.
    EXPECT_EQ(fs.Variable("Total"), QVariant(10.0));
    fs.SetVariable("Total", QVariant());
    EXPECT_EQ(fs.Variable("Total"), QVariant(0.0));
    // The run starts from this 4 and not from the declared 1.5, hence 8.0 afterwards; starting
    // from 1.5 would give 3.0 again.
    fs.SetVariable("Total", 4);
    EXPECT_TRUE(fs.Execute());
    EXPECT_EQ(fs.Variable("Total"), QVariant(8.0));
    // A value that cannot be converted raises at the write itself, in the calling C++ code, and
    // does not wait for the next run.
    EXPECT_THROW(fs.SetVariable("Total", QStringLiteral("abc")), EVariantError);

    // Find hands out the variable itself: a value set through the pointer is what Variable returns
    // afterwards. An unknown name gives null, so the result has to be checked before use.
    TScriptVariable* kind = fs.Find("kind");
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->Name(), QStringLiteral("Kind"));
    EXPECT_EQ(kind->TypeName(), QStringLiteral("Variant"));
    EXPECT_EQ(kind->Value(), QVariant(0));
    kind->SetValue(QStringLiteral("x"));
    EXPECT_EQ(fs.Variable("Kind"), QVariant(QStringLiteral("x")));
    EXPECT_EQ(fs.Find("Missing"), nullptr);
    // The list keeps the order and the spelling of the declarations, whatever case the script or
    // the caller used later, such as NAME or "TOTAL".
    EXPECT_EQ(fs.VariableNames(), (QStringList{"Total", "Name", "Kind"}));
}

// Two kinds of variables are told apart here: those the program provides, which live on across
// Compile, and those the script declares, which go with the old text.
TEST(ScriptEngine, VariablesTheProgramProvideSurviveRecompiling)
{
    TScriptEngine fs;
    fs.AddVariable("Rate", "Double", 2);
    // Caption is declared nowhere. Setting an unknown name creates the variable, which is why the
    // script below compiles although it has no declaration for it.
    fs.SetVariable("Caption", QStringLiteral("t"));
    fs.Lines() << "var R: Variant;" << "begin R := Caption + FloatToStr(Rate * 3); end.";
    ASSERT_TRUE(fs.Compile()) << fs.ErrorMsg();
    ASSERT_TRUE(fs.Execute());
    // Rate * 3 is 6, FloatToStr writes it without decimals, and Caption puts the "t" in front.
    EXPECT_EQ(fs.Variable("R"), QVariant(QStringLiteral("t6")));
    fs.Lines().clear();
    // The new text does not declare Rate, so it can only mean the added variable. That one still
    // holds 2 from before the recompilation, and the run makes it 3.
    fs.Lines() << "begin Rate := Rate + 1; end.";
    ASSERT_TRUE(fs.Compile()) << fs.ErrorMsg();
    ASSERT_TRUE(fs.Execute());
    EXPECT_EQ(fs.Variable("Rate"), QVariant(3.0));
    EXPECT_FALSE(fs.Variable("R").isValid()) << "the old program's variable is gone";
}

TEST(ScriptEngine, LinesMayHoldSeveralLinesAndPositionsCountTheWholeProgram)
{
    TScriptEngine fs;
    fs.Lines().append(QStringList{"var", "a: Variant;"});
    fs.Lines().append("b: Variant;\r\nc: Variant;\rbegin\n  a := 1;");
    fs.Lines().append("  b := ;");
    fs.Lines().append("end.");
    EXPECT_FALSE(fs.Compile());
    // Lines and columns count from 1. In "  b := ;" the semicolon stands in column 8, where an
    // expression should begin. ProgramLines is an ordinary list counted from 0, so the same line
    // is its entry 6.
    EXPECT_EQ(fs.ErrorPos(), QStringLiteral("7:8"));
    EXPECT_EQ(fs.ErrorLine(), 7);
    EXPECT_EQ(fs.ErrorColumn(), 8);
    EXPECT_EQ(fs.ProgramLines().size(), 8);
    EXPECT_EQ(fs.ProgramLines().at(6), QStringLiteral("  b := ;"));
    // Running without a compiled program is reported by the return value and not by an exception,
    // so a caller that ignores the result notices nothing.
    EXPECT_FALSE(fs.Execute()) << "nothing compiled, nothing runs";
    EXPECT_FALSE(fs.Variable("a").isValid());
}

// Several declarations share one handler, which tells them apart by name. The declaration text
// carries the parameter and result types, and the engine converts by them on the way in and on the
// way out.
TEST(ScriptEngine, AddedFunctionsGoThroughOneDispatcher)
{
    TScriptEngine fs;
    TRecorder rec;
    rec.Answer = 12.5;
    // The two trailing strings may be left out, as the next declaration does; both forms add a
    // callable function.
    fs.AddMethod("function GetMin(AQltID: string): Variant", rec.Handler(), QString(), QString());
    fs.AddMethod("procedure SetMinMax(AQltID: string; Value1, Value2: Variant)", rec.Handler());
    fs.AddMethod("procedure Inherit", rec.Handler());
    // The uneven spacing is deliberate test input: the text is parsed as a declaration, so blanks
    // around the name, the colon and the types carry no meaning.
    fs.AddMethod("function  RcpPercent(Col:Integer):Extended", rec.Handler());
    fs.AddMethod("function RoundTo(const Value: Extended; Digits: integer): Extended", rec.Handler());
    fs.Lines() << "var a, b, c, d: Variant;"
               << "begin"
               << "  a := GetMin(12);"
               << "  SetMinMax('__7', Null, 2.5);"
               << "  Inherit;"
               << "  b := RcpPercent('3');"
               << "  c := RoundTo(1, 2);"
               << "  d := getmin('x') + 1;"
               << "end.";
    ASSERT_TRUE(fs.Compile()) << fs.ErrorMsg();
    ASSERT_TRUE(fs.Execute());
    // The handler gets the name in upper case, however the declaration or the call spells it:
    // "getmin" and "GetMin" both arrive as GETMIN. A dispatcher that compares with mixed case
    // would match nothing.
    EXPECT_EQ(rec.Calls, (QStringList{"GETMIN", "SETMINMAX", "INHERIT", "RCPPERCENT", "ROUNDTO", "GETMIN"}));
    // Arguments come converted to the declared types; Null stays Null.
    EXPECT_EQ(rec.Args[0], (QVariantList{QStringLiteral("12")}));
    // One parameter group, "Value1, Value2: Variant", still yields two separate arguments, so with
    // AQltID there are three. The script's Null arrives as an invalid QVariant in its own place
    // and is not dropped from the list.
    EXPECT_EQ(rec.Args[1].size(), 3);
    EXPECT_FALSE(rec.Args[1][1].isValid());
    EXPECT_EQ(rec.Args[1][2], QVariant(2.5));
    EXPECT_TRUE(rec.Args[2].isEmpty());
    // Conversion works in both directions: the text '3' becomes the integer 3 for Col, while above
    // the number 12 became the text "12" for a string parameter.
    EXPECT_EQ(rec.Args[3], (QVariantList{3}));
    EXPECT_EQ(rec.Args[4], (QVariantList{1.0, 2}));
    EXPECT_EQ(fs.Variable("a"), QVariant(12.5));
    EXPECT_EQ(fs.Variable("b"), QVariant(12.5));
    // The second GetMin call also answers 12.5, and the script adds 1 to it.
    EXPECT_EQ(fs.Variable("d"), QVariant(13.5));

    // A function declared with a type turns "no value" into that type's zero.
    rec.Answer = QVariant();
    ASSERT_TRUE(fs.Execute());
    EXPECT_FALSE(fs.Variable("a").isValid());
    // b comes from RcpPercent, declared Extended, so the missing value becomes 0.0. a comes from
    // GetMin, declared Variant, which has room for "no value" and keeps it.
    EXPECT_EQ(fs.Variable("b"), QVariant(0.0));

    // A malformed declaration is refused when it is added, so the mistake shows at the AddMethod
    // call and not later in some script that uses the function.
    EXPECT_THROW(fs.AddMethod("function Broken(: Integer", rec.Handler()), EScriptError);
}

TEST(ScriptEngine, VarParametersOfAddedFunctionsAreWrittenBack)
{
    TScriptEngine fs;
    // The handler works on the argument list it was given. Because X is a var parameter, the
    // engine stores the changed args[0] back into the caller's variable: 4 becomes 8, and the
    // second call makes that 16.
    fs.AddMethod("procedure Twice(var X: Double)", [](const QString&, QVariantList& args) {
        args[0] = args[0].toDouble() * 2;
        return QVariant();
    });
    fs.Lines() << "var x: Variant;" << "begin x := 4; Twice(x); Twice(x); end.";
    ASSERT_TRUE(fs.Compile()) << fs.ErrorMsg();
    ASSERT_TRUE(fs.Execute());
    EXPECT_EQ(fs.Variable("x"), QVariant(16.0));
}

// Names are looked up in the engine first and then in its parent. A fresh engine already has the
// standard library as its parent, which is why Abs works here without being added.
TEST(ScriptEngine, FunctionsOfTheEngineHideThoseOfItsParent)
{
    TScriptEngine fs;
    // The answer -1 is one the standard Log10 could not give for 100, whose logarithm is 2, so the
    // result shows which of the two functions ran.
    fs.AddMethod("function Log10(X: double): double", [](const QString&, QVariantList&) { return QVariant(-1.0); });
    fs.Lines() << "var a, b: Variant;" << "begin a := Log10(100); b := Abs(-2); end.";
    ASSERT_TRUE(fs.Compile()) << fs.ErrorMsg();
    ASSERT_TRUE(fs.Execute());
    EXPECT_EQ(fs.Variable("a"), QVariant(-1.0));
    EXPECT_EQ(fs.Variable("b"), QVariant(2));

    // Another parent: its functions are seen, the standard library is not.
    TScriptUnit unit;
    unit.AddMethod("function RoundTo05(const Value: Extended; Digits: integer): Extended",
                   [](const QString& name, QVariantList& args) { return QVariant(args[0].toDouble() + args[1].toInt()); });
    fs.Clear();
    // SetParent replaces the parent and does not add to it. RoundTo05 becomes visible, and the
    // standard functions disappear along with the unit that held them.
    fs.SetParent(&unit);
    fs.Lines() << "var a: Variant;" << "begin a := RoundTo05(1.5, 2); end.";
    ASSERT_TRUE(fs.Compile()) << fs.ErrorMsg();
    ASSERT_TRUE(fs.Execute());
    EXPECT_EQ(fs.Variable("a"), QVariant(3.5));
    // Entry 1 is the second line of the program. The same Abs that compiled at the top of this
    // test is now undeclared, because neither the engine nor the new parent has it.
    fs.Lines()[1] = "begin a := Abs(1); end.";
    EXPECT_FALSE(fs.Compile());
    EXPECT_EQ(fs.ErrorMsg(), QStringLiteral("Undeclared identifier: 'Abs'"));
}

TEST(ScriptEngine, ClearDropsLinesFunctionsVariablesAndTheProgram)
{
    TScriptEngine fs;
    TRecorder rec;
    fs.AddMethod("function Get(Name: String): Variant", rec.Handler());
    fs.AddVariable("Extra", "Variant", 1);
    fs.Lines() << "var x: Variant;" << "begin x := Get('a'); end.";
    ASSERT_TRUE(fs.Compile());
    fs.Clear();
    EXPECT_TRUE(fs.Lines().isEmpty());
    EXPECT_FALSE(fs.IsCompiled());
    // An added variable survives a recompilation but not Clear, which takes the program's own
    // additions as well as the script's.
    EXPECT_FALSE(fs.Variable("Extra").isValid());
    EXPECT_FALSE(fs.Execute());
    fs.Lines() << "var x: Variant;" << "begin x := Get('a'); end.";
    // The same text compiled a moment ago. It fails now because Get went with Clear, and so a
    // cleared engine needs its functions added again before the next Compile.
    EXPECT_FALSE(fs.Compile());
    EXPECT_EQ(fs.ErrorMsg(), QStringLiteral("Undeclared identifier: 'Get'"));
    // Setting an unknown syntax raises nothing by itself. It comes out at the next Compile, as an
    // ordinary compile error with a message.
    fs.SetSyntaxType("C++Script");
    EXPECT_FALSE(fs.Compile());
    EXPECT_EQ(fs.ErrorMsg(), QStringLiteral("Unknown script syntax: C++Script"));
}

TEST(ScriptEngine, TheAssignmentEventSeesEveryAssignmentAndCanRefuseIt)
{
    TScriptEngine fs;
    struct TSeen {
        QString Name, Type;
        QVariant Old, New;
    };
    std::vector<TSeen> seen;
    // The handler runs before the value is stored, which is what makes refusing possible. Setting
    // accept to false keeps the old value and lets the script go on with the next statement;
    // leaving it alone lets the assignment happen.
    fs.SetOnSetVarValue([&](const QString& name, const QString& type, const QVariant& oldValue,
                            const QVariant& newValue, bool& accept) {
        seen.push_back({name, type, oldValue, newValue});
        // Reading a variable by name from inside the event gives its value at this point of the
        // run. InitFinish is 0 when 3 is assigned and 1 when 5 is, so the second one is refused.
        if (name == QLatin1String("__7") && fs.Variable("InitFinish").toInt() == 1)
            accept = false;
    });
    fs.Lines() << "var __7: Variant = 0; InitFinish: Variant; n: Integer; a: Variant;"
               << "begin"
               << "  InitFinish := 0;"
               << "  __7 := 3;"
               << "  InitFinish := 1;"
               << "  __7 := 5;"
               << "  n := 2;"
               << "  a := VarArrayCreate([0, 1], varVariant);"
               << "  a[1] := 'x';"
               << "end.";
    ASSERT_TRUE(fs.Compile()) << fs.ErrorMsg();
    ASSERT_TRUE(fs.Execute());
    EXPECT_EQ(fs.Variable("__7"), QVariant(3)) << "the refused assignment left the value";
    // One event per executed assignment: two to InitFinish, two to __7, one each to n, a and a[1].
    // The refused one counts too, while the initialiser "= 0" in the declaration does not.
    ASSERT_EQ(seen.size(), 7u);
    EXPECT_EQ(seen[1].Name, QStringLiteral("__7"));
    EXPECT_EQ(seen[1].Old, QVariant(0));
    EXPECT_EQ(seen[1].New, QVariant(3));
    EXPECT_EQ(seen[3].New, QVariant(5));
    EXPECT_EQ(seen[4].Name, QStringLiteral("n"));
    EXPECT_EQ(seen[4].Type, QStringLiteral("Integer"));
    // An assignment to an element is reported under the name of the array, but with the old and
    // new values of the element. Old is invalid because a[1] had not been written before.
    EXPECT_EQ(seen[6].Name, QStringLiteral("a"));
    EXPECT_FALSE(seen[6].Old.isValid());
    EXPECT_EQ(seen[6].New, QVariant(QStringLiteral("x")));

    // Writes by name from the program do not raise the event.
    seen.clear();
    // InitFinish is still 1 after the run, so the handler would have refused this write had it
    // been asked. The 9 gets through because SetVariable bypasses the event.
    fs.SetVariable("__7", 9);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(fs.Variable("__7"), QVariant(9));
}

TEST(ScriptEngine, AnAssignmentEventThatRaisesEndsTheRunAtTheStatement)
{
    TScriptEngine fs;
    fs.SetOnSetVarValue([](const QString& name, const QString&, const QVariant&, const QVariant&, bool&) {
        if (name == QLatin1String("__x1"))
            throw EConvertError(QStringLiteral("'x1' is not a valid integer value"));
    });
    fs.Lines() << "var __x1, y: Variant;" << "begin" << "  y := 1;" << "  __x1 := y;" << "  y := 2;" << "end.";
    ASSERT_TRUE(fs.Compile());
    // The exception reaches the caller with its own type, not wrapped in a script error, while its
    // message and position are also kept in the engine. The position 4:3 is the start of the
    // refused statement.
    EXPECT_THROW(fs.Execute(), EConvertError);
    EXPECT_EQ(fs.ErrorMsg(), QStringLiteral("'x1' is not a valid integer value"));
    EXPECT_EQ(fs.ErrorPos(), QStringLiteral("4:3"));
    // Nothing is rolled back: y keeps the 1 assigned before the failure, and the statement that
    // would make it 2 is not reached.
    EXPECT_EQ(fs.Variable("y"), QVariant(1));
}

TEST(ScriptEngine, TerminateStopsARunQuietly)
{
    TScriptEngine fs;
    int lines = 0;
    QList<int> rows;
    fs.SetOnRunLine([&](TScriptEngine& sender, int line, int column) {
        EXPECT_TRUE(sender.Running());
        rows.append(line);
        // The event counter is what ends the endless loop. Terminate only asks for the stop; the
        // handler returns normally and the engine then leaves the run.
        if (++lines == 50)
            sender.Terminate();
    });
    fs.Lines() << "var i: Variant;" << "begin" << "  i := 0;" << "  while True do" << "    i := i + 1;" << "end.";
    ASSERT_TRUE(fs.Compile());
    // A terminated run returns false without raising and leaves the message empty. That is how a
    // caller tells a wanted stop from a failure.
    EXPECT_FALSE(fs.Execute());
    EXPECT_FALSE(fs.Running());
    EXPECT_TRUE(fs.ErrorMsg().isEmpty());
    // Each statement reports its line as it is reached: the first assignment on 3, the loop on 4,
    // its body on 5, then the loop again for the next condition.
    EXPECT_EQ(rows.mid(0, 4), (QList<int>{3, 4, 5, 4}));
    EXPECT_GT(fs.Variable("i").toInt(), 20);

    // A function can stop the run too; the next run starts afresh.
    TScriptEngine other;
    other.AddMethod("procedure Stop", [&](const QString&, QVariantList&) {
        EXPECT_TRUE(other.Running());
        other.Terminate();
        return QVariant();
    });
    other.Lines() << "var x: Variant;" << "begin x := 1; Stop; x := 2; end.";
    ASSERT_TRUE(other.Compile());
    EXPECT_FALSE(other.Execute());
    // The stop asked for inside a function takes effect before the next statement, so x := 2 on
    // the same line is not executed.
    EXPECT_EQ(other.Variable("x"), QVariant(1));
}

TEST(ScriptEngine, ErrorsOfAddedFunctionsPassThroughWithTheirPosition)
{
    TScriptEngine fs;
    fs.AddMethod("function Fails(S: String): Variant",
                 [](const QString&, QVariantList& args) -> QVariant { throw EConvertError(args[0].toString()); });
    // A checking function puts its own message and position into the engine first.
    fs.AddMethod("procedure Check(S: String)", [&](const QString&, QVariantList& args) -> QVariant {
        // The engine fills in message and position only where the function has not done so. Here
        // both are set before raising, so 1:1 stays instead of the place of the call.
        fs.SetErrorMsg(QStringLiteral("wrong name ") + args[0].toString());
        fs.SetErrorPos(QStringLiteral("1:1"));
        throw EScriptError(fs.ErrorMsg());
    });
    fs.Lines() << "var x: Variant;" << "begin" << "  x := 1;" << "  x := x + Fails('bad');" << "end.";
    ASSERT_TRUE(fs.Compile());
    EXPECT_THROW(fs.Execute(), EConvertError);
    EXPECT_EQ(fs.ErrorMsg(), QStringLiteral("bad"));
    // The position is that of the call inside the expression, column 12, and not the start of the
    // statement in column 3.
    EXPECT_EQ(fs.ErrorPos(), QStringLiteral("4:12"));
    EXPECT_FALSE(fs.Running());

    fs.Lines()[3] = "  Check('q');";
    ASSERT_TRUE(fs.Compile()) << fs.ErrorMsg();
    EXPECT_THROW(fs.Execute(), EScriptError);
    EXPECT_EQ(fs.ErrorMsg(), QStringLiteral("wrong name q"));
    EXPECT_EQ(fs.ErrorPos(), QStringLiteral("1:1"));
}

TEST(ScriptEngine, ARunningEngineCannotBeStartedChangedOrClearedAgain)
{
    TScriptEngine fs;
    QStringList errors;
    fs.AddMethod("procedure Again", [&](const QString&, QVariantList&) {
        for (const auto& action : std::vector<std::function<void()>>{
                 [&] { fs.Execute(); }, [&] { fs.Compile(); }, [&] { fs.Clear(); }}) {
            // The errors are caught inside the function. If one escaped, it would end the outer
            // run, and the remaining actions would not be tried.
            try {
                action();
            } catch (const EScriptError& e) {
                errors.append(e.Message());
            }
        }
        return QVariant();
    });
    fs.Lines() << "begin Again; end.";
    ASSERT_TRUE(fs.Compile());
    // Three refused attempts leave the running script untouched, and it completes as usual.
    EXPECT_TRUE(fs.Execute());
    EXPECT_EQ(errors, (QStringList{"A running script cannot be started again", "A running script cannot be compiled",
                                   "A running script cannot be cleared"}));
}

TEST(ScriptEngine, EvaluateAnExpressionOverTheProgram)
{
    TScriptEngine fs;
    fs.Lines() << "var Price: Double = 10;" << "function Twice(x: Double): Double; begin Result := x * 2; end;"
               << "begin end.";
    ASSERT_TRUE(fs.Compile());
    // No Execute is needed: compiling has already set Price to 10, and the script's own functions
    // can be called, so Twice gives 20 and the sum is 21.
    EXPECT_EQ(fs.Evaluate("Twice(Price) + 1"), QVariant(21.0));
    EXPECT_EQ(fs.Evaluate("UpperCase('a') + 'b'"), QVariant(QStringLiteral("Ab")));
    // A syntax error and an error while computing both come out as EScriptError, so one handler
    // covers both.
    EXPECT_THROW(fs.Evaluate("Price +"), EScriptError);
    EXPECT_THROW(fs.Evaluate("Price / 0"), EScriptError);
}

TEST(ScriptEngine, VarArraysCrossBetweenScriptAndProgram)
{
    TScriptEngine fs;
    fs.AddMethod("function Make: Variant", [](const QString&, QVariantList&) {
        // The bounds come in pairs of low and high, one pair for each dimension: 0..2 by 0..3.
        TVarArray a = TVarArray::Create({0, 2, 0, 3});
        a.Put({0, 0}, 7);
        return a.ToVariant();
    });
    // Assigning an array copies it. Setting b[0, 1] to 1 therefore leaves the 12.5 in a, which
    // both checks below rely on.
    fs.Lines() << "var a, b, n: Variant;" << "begin a := Make; a[0, 1] := 12.5; b := a; b[0, 1] := 1; n := a[0, 0]; end.";
    ASSERT_TRUE(fs.Compile()) << fs.ErrorMsg();
    ASSERT_TRUE(fs.Execute());
    const QVariant v = fs.Variable("a");
    ASSERT_TRUE(TVarArray::IsArray(v));
    TVarArray a = v.value<TVarArray>();
    EXPECT_EQ(a.DimCount(), 2);
    // Dimensions are numbered from 1, as in the script's VarArrayHighBound, although the indexes
    // here start at 0.
    EXPECT_EQ(a.HighBound(1), 2);
    EXPECT_EQ(a.HighBound(2), 3);
    EXPECT_EQ(a.Get({0, 1}), QVariant(12.5));
    // An element within the bounds that was not written reads as invalid, while an index outside
    // them, such as 3 in the first dimension, raises.
    EXPECT_FALSE(a.Get({2, 3}).isValid());
    EXPECT_EQ(fs.Variable("b").value<TVarArray>().Get({0, 1}), QVariant(1));
    EXPECT_EQ(fs.Variable("n"), QVariant(7));
    EXPECT_THROW(a.Get({3, 0}), EScriptError);

    // Changed by the program and written back by name.
    a.Put({1, 2}, QStringLiteral("x"));
    fs.SetVariable("a", a.ToVariant());
    EXPECT_EQ(fs.Evaluate("a[1, 2]"), QVariant(QStringLiteral("x")));
    // A plain list from the program is a zero-based array to the script.
    fs.SetVariable("b", QVariantList{1, 2, 3});
    // b[2] is the third item, 3, and the upper bound of a list of three is 2, which together give
    // 5.
    EXPECT_EQ(fs.Evaluate("b[2] + VarArrayHighBound(b, 1)"), QVariant(5));
}

TEST(ScriptEngine, EveryRunStartsFromTheDeclaredValues)
{
    TScriptEngine fs;
    fs.AddVariable("Total", "Double", 0);
    fs.AddMethod("procedure Scribble", [&](const QString&, QVariantList&) {
        // This write comes after the script has raised k from 0 to 1, and it stays until the end
        // of the run. The next run sets k back to 0 first, so 100 does not become 101.
        fs.SetVariable("k", 100);
        return QVariant();
    });
    // Each variable would betray a value left from the run before: x would become 2, s "aa", a[0]
    // "bb", and tmp1 false, because it would already hold True.
    fs.Lines() << "var x: Variant = 0; s: String; a: array[0..1] of Variant; k: Integer; tmp1: Variant;"
               << "begin"
               << "  x := x + 1; s := s + 'a'; a[0] := VarToStr(a[0]) + 'b'; k := k + 1;"
               << "  tmp1 := VarIsNull(tmp1); Total := Total + 1;"
               << "  if x = 1 then Scribble;"
               << "end.";
    ASSERT_TRUE(fs.Compile()) << fs.ErrorMsg();
    for (int run = 1; run <= 2; ++run) {
        ASSERT_TRUE(fs.Execute());
        EXPECT_EQ(fs.Variable("x"), QVariant(1)) << "run " << run;
        EXPECT_EQ(fs.Variable("s"), QVariant(QStringLiteral("a"))) << "run " << run;
        EXPECT_EQ(fs.Variable("a").value<TVarArray>().Get({0}), QVariant(QStringLiteral("b"))) << "run " << run;
        EXPECT_EQ(fs.Variable("k"), QVariant(100)) << "run " << run << ": a function's write is part of its run";
        EXPECT_EQ(fs.Variable("tmp1"), QVariant(true)) << "run " << run << ": no scratch value of the run before";
        // A variable the program added is the program's: it keeps its value.
        EXPECT_EQ(fs.Variable("Total"), QVariant(double(run)));
    }

    // What the program writes between runs is what the next run starts with, once.
    fs.SetVariable("x", 10);
    // Writing through the found variable counts just like SetVariable. Both values enter the next
    // run, giving 11 and "za", and the run after that is back at 1 and "a".
    fs.Find("s")->SetValue(QStringLiteral("z"));
    ASSERT_TRUE(fs.Execute());
    EXPECT_EQ(fs.Variable("x"), QVariant(11));
    EXPECT_EQ(fs.Variable("s"), QVariant(QStringLiteral("za")));
    EXPECT_EQ(fs.Variable("k"), QVariant(1)) << "x was not 1, so nothing scribbled";
    ASSERT_TRUE(fs.Execute());
    EXPECT_EQ(fs.Variable("x"), QVariant(1));
    EXPECT_EQ(fs.Variable("s"), QVariant(QStringLiteral("a")));
}

namespace {

// A watch that lets a run go on a given number of times and then stops it.
struct TStopAfter : IScriptRunWatch {
    explicit TStopAfter(int times) : Times(times) {}
    bool ContinueRun(const TScriptEngine& engine, qint64 elapsedMs) override
    {
        EXPECT_TRUE(engine.Running());
        Elapsed.append(elapsedMs);
        // Answers true until the list has reached Times entries. With Times 3 the run goes on
        // twice and stops at the third question. Elapsed is not emptied between runs, so the count
        // carries over.
        return Elapsed.size() < Times;
    }
    void RunEnded(const TScriptEngine& engine) override
    {
        // The engine has already left its running state when it reports the end, unlike in
        // ContinueRun, where the run is still going.
        EXPECT_FALSE(engine.Running());
        ++Ended;
    }
    int Times;
    QList<qint64> Elapsed;
    int Ended = 0;
};

} // namespace

TEST(ScriptEngine, TheWatchOfLongRunsMayStopThem)
{
    // The library keeps a pointer to the watch, and the engine refers to the library. Declared in
    // this order they are destroyed in reverse, so nothing outlives what it points to.
    TStopAfter watch(3);
    TScriptLibrary library;
    library.SetRunWatch(&watch);
    TScriptEngine fs(library);
    // Zero switches off the time limit, and the next line does the same for the steps. The watch
    // is then the one thing left that can end the endless loop.
    fs.SetTimeLimit(0);
    fs.SetStepLimit(0);
    fs.Lines() << "var i: Variant;" << "begin" << "  i := 0;" << "  while True do" << "    try i := i + 1; except end;"
               << "end.";
    ASSERT_TRUE(fs.Compile());
    // The stop raises in spite of the try in the loop body: an except block in the script cannot
    // swallow it.
    EXPECT_THROW(fs.Execute(), EScriptError);
    EXPECT_EQ(fs.ErrorMsg(), QStringLiteral("Script stopped by the user"));
    EXPECT_GE(fs.ErrorLine(), 4);
    EXPECT_EQ(watch.Elapsed.size(), 3);
    EXPECT_TRUE(std::is_sorted(watch.Elapsed.begin(), watch.Elapsed.end()));
    // The end is reported once, even though the run ended with an exception.
    EXPECT_EQ(watch.Ended, 1);

    // The watch is asked only once a run has lasted a while (whether a
    // short run is asked at all depends on the machine: it is let go on).
    watch.Times = 1'000'000;
    fs.Lines()[3] = "  while i < 10 do";
    ASSERT_TRUE(fs.Compile());
    EXPECT_TRUE(fs.Execute());
    for (const qint64 elapsed : watch.Elapsed)
        EXPECT_GE(elapsed, 100);
    // An engine of another library, or of none, never asks it.
    const int asked = int(watch.Elapsed.size());
    TScriptLibrary other;
    TScriptEngine elsewhere(other);
    TScriptEngine alone;
    for (TScriptEngine* engine : {&elsewhere, &alone}) {
        // Without this a slow machine could run into the time limit before the 300000 rounds are
        // done. The loop is meant to last long enough that a watch, if there were one, might be
        // asked.
        engine->SetTimeLimit(0);
        engine->Lines() << "var i: Variant;" << "begin" << "  i := 0;" << "  while i < 300000 do i := i + 1;" << "end.";
        ASSERT_TRUE(engine->Compile());
        EXPECT_TRUE(engine->Execute());
        EXPECT_EQ(engine->RunWatch(), nullptr);
    }
    EXPECT_EQ(int(watch.Elapsed.size()), asked);
    // fs was created while the watch was set, yet it sees the change at once: the engine takes the
    // watch from its library and keeps none of its own.
    library.SetRunWatch(nullptr);
    EXPECT_EQ(fs.RunWatch(), nullptr);
}
