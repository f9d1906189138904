// Compile and run-time errors: the message and the "line:col" position,
// the step budget, deep recursion, and what a script cannot reach.

#include "ScriptTestHelpers.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

#include <limits>
#include <utility>

using namespace script_test;

namespace {

// Message and Pos are compared exactly, so rewording an error or moving its reported token breaks
// the case. Program is one text with line breaks in it, and Pos counts lines and columns from 1.
struct TErrorCase {
    const char* Program;
    const char* Message;
    const char* Pos;
};

} // namespace

TEST(ScriptErrors, CompileErrorsGiveTheMessageAndTheOffendingToken)
{
    // What is missing is reported where something else was found: after "x := 1" without a
    // semicolon the error is at the next x, 4:3. Unclosed strings and comments are reported where
    // they open. "1 / 0" already fails here because both operands are constants.
    const TErrorCase cases[] = {
        {"begin\n  x := 1;\nend.", "Undeclared identifier: 'x'", "2:3"},
        {"var x: Integer;\nbegin\n  x := 1\n  x := 2;\nend.", "';' expected but identifier 'x' found", "4:3"},
        {"var x: Variant;\nbegin\n  x := 'abc;\nend.", "Unterminated string", "3:8"},
        {"var x: Variant;\n{ never closed\nbegin end.", "Unterminated comment", "2:1"},
        {"var x: Foo;\nbegin end.", "Undeclared type: 'Foo'", "1:8"},
        {"var x: Variant;\nbegin\n  x := Abs(1, 2);\nend.", "Too many actual parameters", "3:15"},
        {"var x: Variant;\nbegin\n  x := Copy('a');\nend.", "Not enough actual parameters", "3:8"},
        {"begin\n  1 := 2;\nend.", "Statement expected but number found", "2:3"},
        {"begin\n  Break;\nend.", "BREAK or CONTINUE outside of loop", "2:3"},
        {"var x: Variant;\nbegin\n  x := 1 / 0;\nend.", "Division by zero", "3:10"},
        {"var x: Variant;\nbegin\n  if x then x := 1; else x := 2;\nend.", "';' not allowed before 'else'", "3:21"},
        {"var x, x: Variant;\nbegin end.", "Identifier redeclared: 'x'", "1:8"},
        {"const N = 1;\nbegin\n  N := 2;\nend.", "Left side cannot be assigned to", "3:3"},
        {"var x: Variant;\nbegin\n  Inc(5);\nend.", "Variable required", "3:7"},
        {"var x: Variant;\nbegin\n  x := (1 + 2;\nend.", "')' expected but ';' found", "3:14"},
        {"var x: Variant;\nbegin\n  x := 1;", "'end' expected but end of text found", "3:10"},
        {"var x: Variant;\nbegin\n  x := 1 ? 2;\nend.", "Illegal character in input: '?'", "3:10"},
        {"procedure P;\nbegin end;\nvar x: Variant;\nbegin\n  x := P;\nend.", "Procedure 'P' has no value to use in an expression",
         "5:8"},
        {"procedure P(var d: Double);\nbegin d := 1.5; end;\nvar i: Integer;\nbegin\n  P(i);\nend.",
         "Types of actual and formal var parameters must be identical", "5:5"},
        {"procedure P; forward;\nbegin\n  P;\nend.", "Unsatisfied forward or external declaration: 'P'", "1:1"},
        {"procedure P(x: Integer); forward;\nprocedure P(x: String);\nbegin end;\nbegin end.",
         "Declaration of 'P' differs from previous declaration", "2:11"},
        {"procedure P;\nbegin end;\nprocedure P;\nbegin end;\nbegin end.", "Identifier redeclared: 'P'", "3:11"},
        {"var x: Variant;\nbegin\n  P;\nend.\nprocedure P;\nbegin end;", "Undeclared identifier: 'P'", "3:3"},
    };
    for (const TErrorCase& c : cases) {
        // One call compiles and, if that succeeds, would run the program. Compiled has to be
        // false, or an error raised during the run could pass for one of the compiler.
        const TOutcome out = RunProgram(QString::fromUtf8(c.Program));
        EXPECT_FALSE(out.Compiled) << c.Program;
        EXPECT_EQ(out.Error, QString::fromUtf8(c.Message)) << c.Program;
        EXPECT_EQ(out.Pos, QString::fromUtf8(c.Pos)) << c.Program;
    }
}

TEST(ScriptErrors, RunTimeErrorsRaiseWithMessageAndPosition)
{
    // Operators are reported at their own sign, so "1 / y" gives column 10, and reading an element
    // at the bracket, as in 4:9 for a[5]. A failing store is reported at the start of its
    // statement, as in 4:3 for a[3, 0] := 1.
    const TErrorCase cases[] = {
        {"var x, y: Variant;\nbegin\n  y := 0;\n  x := 1 / y;\nend.", "Division by zero", "4:10"},
        {"var x, y: Variant;\nbegin\n  y := 0;\n  x := 5 mod y;\nend.", "Division by zero", "4:10"},
        {"var x, y: Variant;\nbegin\n  y := 'abc';\n  x := y * 2;\nend.",
         "Could not convert variant of type (String) into type (Double)", "4:10"},
        {"var a, x: Variant;\nbegin\n  a := VarArrayCreate([0, 2], varVariant);\n  x := a[5];\nend.",
         "Variant or safe array index out of bounds", "4:9"},
        {"var a: Variant;\nbegin\n  a := VarArrayCreate([0, 2, 0, 1], varVariant);\n  a[3, 0] := 1;\nend.",
         "Variant or safe array index out of bounds", "4:3"},
        {"var x, y: Variant;\nbegin\n  x := 5;\n  y := x[1];\nend.", "Variant is not an array", "4:9"},
        {"var i: Integer;\nbegin\n  i := Null;\nend.", "Could not convert variant of type (Null) into type (Integer)", "3:3"},
        {"var x: Variant;\nbegin\n  x := StrToInt('12a');\nend.", "'12a' is not a valid integer value", "3:8"},
        {"var x: Variant;\nbegin\n  x := Sqrt(-1);\nend.", "Invalid floating point operation", "3:8"},
        {"var x: Variant;\nbegin\n  x := Power(-8, 1 / 3);\nend.", "Invalid floating point operation", "3:8"},
        {"var x: Variant;\nbegin\n  if x then x := 1;\nend.", "Could not convert variant of type (Null) into type (Boolean)",
         "3:6"},
        // Sizes that only a runaway script reaches.
        {"var x: Variant;\nbegin\n  x := StringOfChar('a', 20000000);\nend.", "String too long", "3:8"},
        {"var x: Variant;\nbegin\n  x := 'ab';\n  while True do x := x + x;\nend.", "String too long", "4:24"},
        {"var x: Variant;\nbegin\n  x := VarArrayCreate([0, 2000000], varVariant);\nend.", "Variant array too large", "3:8"},
        {"var x: Variant;\nbegin\n  x := Format('%2000d', [1]);\nend.", "Format width or precision too large", "3:8"},
    };
    for (const TErrorCase& c : cases) {
        TScriptEngine fs;
        fs.Lines().append(QString::fromUtf8(c.Program));
        // Compiling must succeed first. The zero divisors stand in variables here, which is what
        // moves the same "Division by zero" from the compiler to the run.
        ASSERT_TRUE(fs.Compile()) << c.Program << ": " << fs.ErrorMsg();
        try {
            fs.Execute();
            // Reached only if Execute did not raise. It records a failure without throwing, so the
            // remaining checks and cases still run.
            ADD_FAILURE() << "no error: " << c.Program;
        } catch (const EScriptError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Message)) << c.Program;
        }
        // The error is available twice, in the exception and afterwards in the engine; the
        // position is read from the engine.
        EXPECT_EQ(fs.ErrorMsg(), QString::fromUtf8(c.Message)) << c.Program;
        EXPECT_EQ(fs.ErrorPos(), QString::fromUtf8(c.Pos)) << c.Program;
        // The run is marked as ended even when an exception leaves Execute. Otherwise the engine
        // would refuse to compile or run again.
        EXPECT_FALSE(fs.Running());
    }
}

TEST(ScriptErrors, TheStepBudgetStopsARunawayScript)
{
    const struct {
        const char* Program;
        // A range and not one number, because the budget may run out in the loop's condition or in
        // its body, which can stand on different lines.
        int FirstLine, LastLine; // where the loop stands
    } cases[] = {
        {"begin\n  while True do ;\nend.", 2, 2},
        {"var i: Variant;\nbegin\n  repeat i := 1 until False;\nend.", 3, 3},
        // The script cannot catch the stop and go on.
        {"var i: Variant;\nbegin\n  while True do\n    try i := 1; except i := 2; end;\nend.", 3, 4},
        // Bulk work counts by its size.
        {"var a, i: Variant;\nbegin\n  for i := 1 to 100000 do\n    a := VarArrayCreate([0, 999999], varVariant);\nend.", 4, 4},
    };
    for (const auto& c : cases) {
        TScriptEngine fs;
        // Small enough to stop each loop quickly. The last case needs work counted by size: at one
        // step per call, thousands of arrays with a million elements would be built before the
        // budget ran out.
        fs.SetStepLimit(10'000);
        fs.Lines().append(QString::fromUtf8(c.Program));
        ASSERT_TRUE(fs.Compile()) << fs.ErrorMsg();
        EXPECT_THROW(fs.Execute(), EScriptError) << c.Program;
        EXPECT_EQ(fs.ErrorMsg(), QStringLiteral("Script stopped: it ran more than 10000 steps")) << c.Program;
        EXPECT_GE(fs.ErrorLine(), c.FirstLine) << c.Program;
        EXPECT_LE(fs.ErrorLine(), c.LastLine) << c.Program;
        // The run stops once the count has gone past the limit, not on reaching it, so the steps
        // taken are more than 10000.
        EXPECT_GT(fs.StepsTaken(), 10'000);
    }
    EXPECT_GE(TScriptEngine::kDefaultStepLimit, 1'000'000);
    EXPECT_EQ(TScriptEngine().StepLimit(), TScriptEngine::kDefaultStepLimit);
}

TEST(ScriptErrors, ArrayBoundsReachTheEdgesOfTheIntegerRangeWithoutWrappingRound)
{
    const TOutcome lowest = Eval("VarArrayLowBound(VarArrayCreate([-2147483648, -2147483647], varVariant), 1)");
    EXPECT_TRUE(lowest.Completed) << lowest.Error;
    // Both bounds lie at the bottom end of int, so calculating with them in int could wrap round.
    // The lower bound has to come back unchanged.
    EXPECT_EQ(lowest.R, QVariant(std::numeric_limits<int>::min()));

    // The array has one element, at the largest int. Two elements would need the upper bound
    // 2147483648, which does not fit, so SetLength has to raise and must not wrap to a negative
    // bound.
    const TOutcome grown = RunProgram("var R, a: Variant;\nbegin\n  a := VarArrayCreate([2147483647, 2147483647], varVariant);\n"
                                      "  SetLength(a, 2);\n  R := VarArrayHighBound(a, 1);\nend.");
    EXPECT_FALSE(grown.Completed);
    EXPECT_EQ(grown.Error, QStringLiteral("Invalid variant array bounds"));
    EXPECT_EQ(grown.Pos, QStringLiteral("4:3"));
}

namespace {

// A program whose function F recurses n deep and then calls Bottom.
QStringList RecursionProgram(int depth)
{
    return {"var x: Variant;",
            "function F(n: Integer): Variant;",
            "begin",
            "  if n = 0 then Result := Bottom(0) else Result := F(n - 1) + 1;",
            "end;",
            QStringLiteral("begin x := F(%1); end.").arg(depth)};
}

} // namespace

TEST(ScriptErrors, DeepRecursionRunsAndStopsCleanlyAtTheEnginesOwnLimit)
{
    // Thousands of calls deep, far below what the machine stack holds.
    TScriptEngine fs;
    EXPECT_GE(fs.MaxCallDepth(), 5000);
    fs.AddMethod("function Bottom(N: Integer): Variant", [](const QString&, QVariantList&) { return QVariant(0); });
    fs.Lines() = RecursionProgram(9000);
    ASSERT_TRUE(fs.Compile()) << fs.ErrorMsg();
    ASSERT_TRUE(fs.Execute()) << fs.ErrorMsg();
    // F(9000) leads to 9001 nested calls of F, and each return adds 1 to the 0 from Bottom. The
    // result shows that no level was skipped.
    EXPECT_EQ(fs.Variable("x"), QVariant(9000));

    // Beyond the engine's limit: an error at the call, which no "except" catches.
    fs.SetMaxCallDepth(500);
    fs.Lines() = RecursionProgram(1000);
    fs.Lines()[5] = "begin try x := F(1000); except x := 'caught'; end; end.";
    ASSERT_TRUE(fs.Compile()) << fs.ErrorMsg();
    EXPECT_THROW(fs.Execute(), EScriptError);
    EXPECT_EQ(fs.ErrorMsg(), QStringLiteral("Stack overflow: calls nested too deeply"));
    EXPECT_EQ(fs.ErrorLine(), 4);
    // x would hold 'caught' had the script's handler run. No value means that the stop passed it
    // by.
    EXPECT_FALSE(fs.Variable("x").isValid());

    // An error deep down reaches the script's own handler at the top.
    fs.SetMaxCallDepth(0);
    fs.Lines() = RecursionProgram(8000);
    // The innermost call divides by n, which is 0 there, so the error starts about 8000 calls
    // below the handler that receives it in the main block.
    fs.Lines()[3] = "  if n = 0 then Result := 1 div n else Result := F(n - 1) + 1;";
    fs.Lines()[5] = "begin try x := F(8000); except x := ExceptionMessage; end; end.";
    ASSERT_TRUE(fs.Compile()) << fs.ErrorMsg();
    ASSERT_TRUE(fs.Execute()) << fs.ErrorMsg();
    EXPECT_EQ(fs.Variable("x"), QVariant(QStringLiteral("Division by zero")));

    // Nested too deeply in the text itself.
    const TOutcome out = Eval(QString(500, QLatin1Char('(')) + QStringLiteral("1") + QString(500, QLatin1Char(')')));
    EXPECT_FALSE(out.Compiled);
    EXPECT_EQ(out.Error, QStringLiteral("Program nested too deeply"));
}

// The depth is counted per engine and not per thread, although both scripts run in the same one,
// the inner from within a function of the outer.
TEST(ScriptErrors, EachEngineCountsItsOwnCallsWhenOneRunsAnother)
{
    // The outer script is deep when it runs the inner one, which goes as
    // deep again: together beyond either engine's limit, each within its own.
    TScriptEngine inner;
    inner.AddMethod("function Bottom(N: Integer): Variant", [](const QString&, QVariantList&) { return QVariant(0); });
    inner.Lines() = RecursionProgram(6000);
    ASSERT_TRUE(inner.Compile()) << inner.ErrorMsg();
    TScriptEngine outer;
    // The outer script's Bottom runs the whole inner script and returns its result, 6000. An
    // exception from inner.Execute is not caught here and so travels on into the outer run.
    outer.AddMethod("function Bottom(N: Integer): Variant", [&](const QString&, QVariantList&) {
        inner.Execute();
        return inner.Variable("x");
    });
    outer.Lines() = RecursionProgram(6000);
    ASSERT_TRUE(outer.Compile()) << outer.ErrorMsg();
    // Guards the point of the test: if the limit were raised to 12000 or more, a shared count
    // would pass as well and the run below would prove nothing.
    ASSERT_GT(6000 + 6000, outer.MaxCallDepth());
    ASSERT_TRUE(outer.Execute()) << outer.ErrorMsg();
    // The inner script contributes 6000, and the 6000 levels of the outer one add 1 each.
    EXPECT_EQ(outer.Variable("x"), QVariant(12000));

    // The inner engine's limit is its own, however deep the outer one is.
    inner.SetMaxCallDepth(100);
    // The outer engine still has its own limit and stays within it. What ends it is the inner
    // error coming up through Bottom, which is why both engines show the same message.
    EXPECT_THROW(outer.Execute(), EScriptError);
    EXPECT_EQ(inner.ErrorMsg(), QStringLiteral("Stack overflow: calls nested too deeply"));
    EXPECT_EQ(outer.ErrorMsg(), QStringLiteral("Stack overflow: calls nested too deeply"));
}

TEST(ScriptErrors, DeepRecursionDoesNotNeedALargeMachineStack)
{
    // A thread with a small stack runs what would overflow it many times over.
    QString result;
    // The engine is created and used entirely inside the thread. Only result is shared, and the
    // test reads it after wait has returned.
    QThread* thread = QThread::create([&] {
        TScriptEngine fs;
        fs.AddMethod("function Bottom(N: Integer): Variant", [](const QString&, QVariantList&) { return QVariant(0); });
        fs.Lines() = RecursionProgram(5000);
        try {
            if (fs.Compile() && fs.Execute())
                result = fs.Variable("x").toString();
        } catch (const Exception& e) {
            result = e.Message();
        }
    });
    // Has to be set before start to have an effect. 256 KB over 5001 nested calls leaves about 52
    // bytes for each, far too little if every script call used a C++ call of its own.
    thread->setStackSize(256 * 1024);
    thread->start();
    thread->wait();
    delete thread;
    EXPECT_EQ(result, QStringLiteral("5000"));
}

TEST(ScriptErrors, TheTimeLimitStopsARunawayScript)
{
    // A second, for the program; the tests run with a far larger one.
    EXPECT_EQ(TScriptEngine::kDefaultTimeLimit, 1000);
    // A new engine takes its limit from DefaultTimeLimit, which looks at the environment, and not
    // straight from the constant.
    EXPECT_EQ(TScriptEngine().TimeLimit(), TScriptEngine::DefaultTimeLimit());
    // Read before the cases at the end overwrite the variable, which belongs to the whole process
    // and not just to this test.
    const QByteArray testsDefault = qgetenv(TScriptEngine::kTimeLimitVariable);
    for (const char* loop : {"  while True do ;", "  while True do try x := x + 1; except end;"}) {
        TScriptEngine fs;
        // With the step budget off, the time limit is what ends the loop. Otherwise a fast machine
        // might use up its steps within the 50 ms and give the other message.
        fs.SetStepLimit(0);
        fs.SetTimeLimit(50);
        fs.Lines() << "var x: Variant = 0;" << "begin" << loop << "end.";
        ASSERT_TRUE(fs.Compile()) << fs.ErrorMsg();
        EXPECT_THROW(fs.Execute(), EScriptError) << loop;
        EXPECT_EQ(fs.ErrorMsg(), QStringLiteral("Script stopped: it ran longer than 50 ms")) << loop;
        // The loop is the third line added. In the second program the try stands inside the loop,
        // and its empty except does not keep the script going.
        EXPECT_EQ(fs.ErrorLine(), 3) << loop;
    }
    // The environment's limit applies to engines created afterwards; a
    // value that is no number of milliseconds leaves the program's.
    const std::pair<const char*, qint64> named[] = {{"250", 250}, {"0", 0}, {"-5", 1000}, {"soon", 1000}};
    for (const auto& [text, limit] : named) {
        qputenv(TScriptEngine::kTimeLimitVariable, text);
        // A fresh engine for each case, since the limit is taken when the engine is created.
        EXPECT_EQ(TScriptEngine().TimeLimit(), limit) << text;
    }
    qputenv(TScriptEngine::kTimeLimitVariable, testsDefault);
}

TEST(ScriptErrors, NoFilesProcessesNetworkOrDatabases)
{
    // What such access would be called: none of it exists for a script.
    const char* const calls[] = {
        "AssignFile(x, '/etc/passwd')", "x := FileExists('/etc/passwd')", "DeleteFile('/tmp/a')",
        "x := LoadFromFile('/etc/passwd')", "ShellExecute(0, 'open', 'sh', '', '', 0)", "WinExec('sh', 0)",
        "x := CreateOleObject('Excel.Application')", "x := TFileStream.Create('/tmp/a', 0)", "Exec('rm -rf /')",
        "x := GetEnvironmentVariable('HOME')", "x := ExecSQL('drop table x')", "Halt(1)", "x := CreateProcess('sh')",
    };
    for (const char* call : calls) {
        // Each call becomes a whole program with x declared, so that the undeclared name can only
        // be the function or class. It is refused while compiling, and nothing of it runs.
        const TOutcome out = RunProgram(QStringLiteral("var x: Variant;\nbegin\n  %1;\nend.").arg(QString::fromUtf8(call)));
        EXPECT_FALSE(out.Compiled) << call;
        // Only the beginning of the message is compared, because the name that follows differs
        // from case to case.
        EXPECT_TRUE(out.Error.startsWith(QStringLiteral("Undeclared identifier"))) << call << ": " << out.Error;
    }
    // Matches anywhere in a name and ignores case, so it errs on the strict side: a function
    // called Redirect would be caught by "dir".
    static const QRegularExpression risky(
        QStringLiteral("file|dir|exec|shell|process|socket|http|url|sql|query|ole|stream|load|save|halt|env|system"),
        QRegularExpression::CaseInsensitiveOption);
    // The calls above are just samples; this goes through all names the standard unit lists. A
    // function added there later under such a name makes the test fail.
    for (const QString& name : TScriptUnit::Standard().FunctionNames())
        EXPECT_FALSE(risky.match(name).hasMatch()) << name;
}
