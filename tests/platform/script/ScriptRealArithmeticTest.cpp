// Formula arithmetic on reals takes a short road (a flat list of steps, and
// assignments that follow one another run as one piece). An engine with an
// assignment event takes the long road of every statement, so each program
// runs both ways: value, kind, error and position must be the same, and
// where given the value is the one expected.

#include "ScriptTestHelpers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace script_test;

namespace {

// What one run leaves behind for comparison. Assigned fills only when RunWith is asked for events;
// without them it stays empty.
struct TRun {
    TOutcome Out;
    qint64 Steps = 0;
    std::vector<QString> Assigned;
    std::vector<int> Lines;
};

// Runs with or without the events that make every statement go its own way.
TRun RunWith(const QString& program, bool events, qint64 stepLimit = 0)
{
    TRun run;
    TScriptEngine fs;
    // Zero means no explicit limit: the engine's own setting stays in force.
    if (stepLimit > 0)
        fs.SetStepLimit(stepLimit);
    // The handler leaves the accept flag as it finds it and only notes the name. It matters mostly
    // by being there, since that alone sends every statement down the long road.
    if (events)
        fs.SetOnSetVarValue([&run](const QString& name, const QString&, const QVariant&, const QVariant&, bool&) {
            run.Assigned.push_back(name);
        });
    fs.Lines().append(program);
    run.Out.Compiled = fs.Compile();
    // A failing program throws. The exception is swallowed because its message and position are
    // read from the engine below, the same way as after a good run or a failed compilation.
    try {
        run.Out.Completed = run.Out.Compiled && fs.Execute();
    } catch (const EScriptError&) {
        run.Out.Completed = false;
    }
    run.Out.Error = fs.ErrorMsg();
    run.Out.Pos = fs.ErrorPos();
    // Read after a failure too, so both roads must also leave the same R behind when they stop
    // early.
    run.Out.R = fs.Variable(QStringLiteral("R"));
    run.Steps = fs.StepsTaken();
    return run;
}

// The same value to the bit, of the same kind.
bool Identical(const QVariant& a, const QVariant& b)
{
    // Validity and type come first: an int 3 and a double 3.0 are different results here, although
    // they compare equal as numbers.
    if (a.isValid() != b.isValid() || a.typeId() != b.typeId())
        return false;
    // With == on doubles, 0.0 would equal -0.0 and a NaN would differ from itself. Comparing the
    // bytes tells a lost minus sign from a kept one, which the "minus zero" case depends on.
    if (a.typeId() == QMetaType::Double) {
        const double x = a.toDouble(), y = b.toDouble();
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    return a == b;
}

struct TCase {
    const char* Name;
    const char* Program;
    // The C++ type of the literal counts, since Identical compares types: 11 asks for an int, so a
    // result of 11.0 would fail.
    QVariant Expected; // Null: only both roads agree
    // Given, the run must fail with a message that starts so; nullptr means it must run to the
    // end.
    const char* Error = nullptr; // how the error begins
};

// Runs the program down both roads and compares everything observable. Only the short road is then
// held against Error and Expected, because the earlier checks already tie the long road to it.
void ExpectBothRoadsAgree(const TCase& c, qint64 stepLimit = 0)
{
    const QString program = QString::fromUtf8(c.Program);
    const TRun fast = RunWith(program, false, stepLimit);
    const TRun full = RunWith(program, true, stepLimit);
    // The one fatal check: with a program that does not compile the rest would say nothing. It
    // leaves this helper only, so a caller's loop goes on to its next case.
    ASSERT_TRUE(fast.Out.Compiled) << c.Name << ": " << fast.Out.Error;
    EXPECT_EQ(fast.Out.Completed, full.Out.Completed) << c.Name;
    EXPECT_EQ(fast.Out.Error, full.Out.Error) << c.Name;
    EXPECT_EQ(fast.Out.Pos, full.Out.Pos) << c.Name;
    // A flat run of assignments must be charged step for step like single statements, or a step
    // limit would stop the two roads at different places.
    EXPECT_EQ(fast.Steps, full.Steps) << c.Name;
    EXPECT_TRUE(Identical(fast.Out.R, full.Out.R))
        << c.Name << ": " << Show(fast.Out.R) << " against " << Show(full.Out.R);
    if (c.Error) {
        EXPECT_FALSE(fast.Out.Completed) << c.Name;
        EXPECT_TRUE(fast.Out.Error.startsWith(QString::fromUtf8(c.Error))) << c.Name << ": " << fast.Out.Error;
    } else {
        EXPECT_TRUE(fast.Out.Completed) << c.Name << ": " << fast.Out.Error << " at " << fast.Out.Pos;
    }
    // An invalid Expected cannot ask for a Null result: it skips this check, and then only the
    // agreement of the roads is tested.
    if (c.Expected.isValid())
        EXPECT_TRUE(Identical(fast.Out.R, c.Expected))
            << c.Name << " gave " << Show(fast.Out.R) << ", expected " << Show(c.Expected);
}

} // namespace

// Small programs where the short road could go astray: kinds that change midway, signs, overflow,
// Null, text, errors inside a row, and calls.
TEST(ScriptRealArithmetic, GivesWhatEveryStatementGivesOnItsOwn)
{
    // Expected reals are mostly written as the same operations in the same order as the program,
    // so that C++ rounds at the same points and the bits can match. "Assignments in a row", for
    // example, goes b = 3, c = 3.75, b = 0.75, R = 4.5, and reads b both before and after it is
    // overwritten. In "an integer in the middle of a row" c is the integer 6 between reals: d = 6
    // + 3.0 = 9.0, so R = 3.0.
    const TCase cases[] = {
        {"reals", "var a: Variant = 1.5; b: Variant = 2.25; R: Variant;\nbegin\n  R := a * b + a / b - 0.5;\nend.",
         1.5 * 2.25 + 1.5 / 2.25 - 0.5},
        {"constant first", "var a: Variant = 12.5; R: Variant;\nbegin\n  R := 100 - a;\nend.", 87.5},
        {"constant beside a bracket", "var a: Variant = 1.5; R: Variant;\nbegin\n  R := 10 - a * 2 + 1 / (a + 0.5);\nend.",
         10 - 1.5 * 2 + 1 / (1.5 + 0.5)},
        {"brackets on both sides",
         "var a: Variant = 1.5; b: Variant = 4.0; R: Variant;\nbegin\n  R := (a + b) / (b - a) - (a * b) * (b / a);\nend.",
         (1.5 + 4.0) / (4.0 - 1.5) - (1.5 * 4.0) * (4.0 / 1.5)},
        {"minus", "var a: Variant = 1.5; b: Variant = 0.25; R: Variant;\nbegin\n  R := -(a * 2) - -b;\nend.",
         -(1.5 * 2) + 0.25},
        {"minus zero", "var a: Variant = 0.0; R: Variant;\nbegin\n  R := -a;\nend.", -0.0},
        {"integers stay integers", "var a: Variant = 7; b: Variant = 2; R: Variant;\nbegin\n  R := a * b - 3;\nend.",
         11},
        {"integer beside a real", "var a: Variant = 3; b: Variant = 2.5; R: Variant;\nbegin\n  R := a * b + 1;\nend.",
         8.5},
        {"integer division gives a real", "var a: Variant = 7; R: Variant;\nbegin\n  R := a / 2;\nend.", 3.5},
        {"integer overflow", "var a: Variant = 9223372036854775807; R: Variant;\nbegin\n  R := a + 1;\nend.",
         9223372036854775808.0},
        {"integer overflow beside a real",
         "var a: Variant = 9223372036854775807; b: Variant = 0.5; R: Variant;\nbegin\n  R := a * 2 + b;\nend.", {}},
        {"division by zero", "var a: Variant = 1.5; z: Variant = 0.0; R: Variant;\nbegin\n  R := a / z;\nend.", {},
         "Division by zero"},
        {"division by a zero bracket",
         "var a: Variant = 1.5; R: Variant;\nbegin\n  R := 1;\n  R := (a + 1) / (a - a);\nend.", {}, "Division by zero"},
        {"overflow", "var a: Variant = 1e308; R: Variant;\nbegin\n  R := a * 10;\nend.", {}, "Floating point overflow"},
        {"overflow divided into", "var a: Variant = 1e308; R: Variant;\nbegin\n  R := 1 / (a * 10);\nend.", {}, "Floating point overflow"},
        {"Null", "var n: Variant; R: Variant;\nbegin\n  R := n * 2.5 + 1;\nend.", {}},
        {"text that is a number", "var s: Variant = '2.5'; R: Variant;\nbegin\n  R := s * 2.0;\nend.", 5.0},
        {"text concatenation", "var s: Variant = 'ab'; t: Variant = 'cd'; R: Variant;\nbegin\n  R := s + t;\nend.",
         QStringLiteral("abcd")},
        {"text beside a real", "var s: Variant = 'ab'; R: Variant;\nbegin\n  R := s + 1.5;\nend.", {}, "Could not convert variant of type (String) into type (Double)"},
        {"a text variable becomes a real",
         "var v: Variant = 'text'; a: Variant = 2.0; R: Variant;\nbegin\n  v := a * 2;\n  R := v;\nend.", 4.0},
        {"an Integer variable rounds half to even",
         "var n: Integer; a: Variant = 1.25; R: Variant;\nbegin\n  n := a * 2;\n  R := n;\nend.", 2},
        {"a Double variable", "var d: Double; a: Variant = 1.25; R: Variant;\nbegin\n  d := a * 2;\n  R := d;\nend.",
         2.5},
        {"assignments in a row",
         "var a: Variant = 1.5; k: Variant = 0.8; b, c, R: Variant;\nbegin\n  b := a * 2;\n  c := b / k;\n  b := c - b;\n"
         "  R := b + c;\nend.",
         ((1.5 * 2) / 0.8 - 1.5 * 2) + (1.5 * 2) / 0.8},
        {"an integer in the middle of a row",
         "var a: Variant = 1.5; i: Variant = 2; b, c, d, R: Variant;\nbegin\n  b := a * 2;\n  c := i * 3;\n"
         "  d := c + b;\n  R := d - c;\nend.",
         3.0},
        {"an integer in a row stays one",
         "var a: Variant = 1.5; i: Variant = 2; b, R: Variant;\nbegin\n  b := a * 2;\n  R := i * 3;\nend.", 6},
        {"an error in the middle of a row",
         "var a: Variant = 1.5; z: Variant = 0.0; b, c, R: Variant;\nbegin\n  b := a * 2;\n  c := b / z;\n"
         "  R := c;\nend.",
         {}, "Division by zero"},
        {"a row in a routine",
         "var a: Variant = 1.5; b, R: Variant;\nprocedure P;\nbegin\n  b := a * 4;\n  R := b - a;\nend;\n"
         "begin\n  P;\nend.",
         4.5},
        {"a function of reals",
         "var R: Variant;\nfunction F(x: Double): Double;\nbegin\n  Result := x * 2;\n  Result := Result + x;\nend;\n"
         "begin\n  R := F(1.5) * 2;\nend.",
         9.0},
        {"Min and Max of reals",
         "var a: Variant = 0.05; b: Variant = 0.6; k: Variant = 0.875; R: Variant;\nbegin\n"
         "  R := Max(a, 0.1) + Min(b * k, 1.5);\nend.",
         0.1 + 0.6 * 0.875},
        {"Max of a real and an integer is a real", "var a: Variant = 0.5; R: Variant;\nbegin\n  R := Max(a, 1);\nend.",
         1.0},
        {"Max of integers is an integer", "var i: Variant = 3; R: Variant;\nbegin\n  R := Max(i, 2);\nend.", 3},
        {"Max of constants", "var a: Variant = 1.5; R: Variant;\nbegin\n  R := a * Max(2, 3);\nend.", 4.5},
        {"Min with Null", "var n: Variant; R: Variant;\nbegin\n  R := Min(n, 1.5);\nend.", {},
         "Could not convert variant of type (Null) into type (Double)"},
        {"Max with a text", "var s: Variant = '2.5'; R: Variant;\nbegin\n  R := Max(s, 1.5);\nend.", {}},
        {"Max in a row",
         "var a: Variant = 0.5; b, R: Variant;\nbegin\n  b := a * 3;\n  R := Max(b, a) - Min(b, 0.25);\nend.", 1.25},
        {"a function's result from variables",
         "var a: Variant = 1.5; R: Variant;\nfunction F: Double;\nbegin\n  Result := a * 2;\nend;\n"
         "begin\n  R := F + 1;\nend.",
         4.0},
        {"comparisons of reals and integers",
         "var a: Variant = 2.5; i: Variant = 2; R: Variant;\nbegin\n  R := (a > i) and (i < 2.5) and (a = 2.5) and not (i = 2.5);\nend.",
         true},
        {"comparison of a large integer",
         "var i: Variant = 9007199254740993; R: Variant;\nbegin\n  R := i = 9007199254740992.0;\nend.", {}},
        {"comparison with Null", "var n: Variant; R: Variant;\nbegin\n  R := n < 2.5;\nend.", true},
    };
    for (const TCase& c : cases)
        ExpectBothRoadsAgree(c);
}

TEST(ScriptRealArithmetic, DeepBracketsGiveTheSameValue)
{
    // Deeper than the short road takes: the tree computes it.
    QString e = QStringLiteral("(a * a)");
    // Each turn wraps the text in one more bracket and adds one more square, so 24 turns around
    // the first (a * a) give 25 squares.
    for (int i = 0; i < 24; ++i)
        e = QStringLiteral("((a * a) + %1)").arg(e);
    const QString program = QStringLiteral("var a: Variant = 1.5; R: Variant;\nbegin\n  R := %1;\nend.").arg(e);
    // TCase keeps only a pointer to the text, so the bytes need a named owner that outlives the
    // call.
    const QByteArray text = program.toUtf8();
    // 25 times 2.25 is 56.25. Every partial sum is exact in a double, so adding the squares one by
    // one and multiplying by 25 give the same bits.
    ExpectBothRoadsAgree({"deep", text.constData(), 1.5 * 1.5 * 25});
}

// A row that runs as one piece must still stop inside itself when the budget ends there, not only
// before or after the whole row.
TEST(ScriptRealArithmetic, ARowCountsEachStatementAgainstTheBudget)
{
    QString program = QStringLiteral("var a: Variant = 1.5; R: Variant = 0.0;\nbegin\n");
    // Twelve assignments, each using the R of the one before. R thus tells how many were carried
    // out, and a road that stopped one statement later would show another value.
    for (int i = 0; i < 12; ++i)
        program += QStringLiteral("  R := R + a;\n");
    program += QStringLiteral("end.");
    const QByteArray text = program.toUtf8();
    // Limits well inside the row, one short of its end, exactly its length and one above. Twelve
    // statements fit a limit of 12, so only 5 and 11 must fail. The error text is cut before the
    // number, which differs with the limit.
    for (const qint64 limit : {qint64(5), qint64(11), qint64(12), qint64(13)})
        ExpectBothRoadsAgree({"budget", text.constData(), {},
                              limit < 12 ? "Script stopped: it ran more than " : nullptr},
                             limit);
}

TEST(ScriptRealArithmetic, EventsSeeEveryAssignmentAndLineOfARow)
{
    const QString program =
        QStringLiteral("var a: Variant = 1.5; b, c, R: Variant;\nbegin\n  b := a * 2;\n  c := b + a;\n  R := c / b;\nend.");
    const TRun assigned = RunWith(program, true);
    // One event for each assignment, in program order. The starting value of a does not show up as
    // one.
    EXPECT_EQ(assigned.Assigned, (std::vector<QString>{"b", "c", "R"}));

    TScriptEngine fs;
    std::vector<int> lines;
    // Here both events are set on one engine, to see that neither hides the other's calls.
    fs.SetOnRunLine([&lines](TScriptEngine&, int line, int) { lines.push_back(line); });
    bool refused = false;
    fs.SetOnSetVarValue([&refused](const QString& name, const QString&, const QVariant&, const QVariant&, bool& accept) {
        // Only c is refused. The other assignments keep the flag the engine passed in.
        if (name == QLatin1String("c")) {
            accept = false;
            refused = true;
        }
    });
    fs.Lines().append(program);
    ASSERT_TRUE(fs.Compile());
    ASSERT_TRUE(fs.Execute());
    // The lines of the three assignments, counted from 1; "begin" and "end." are not reported.
    EXPECT_EQ(lines, (std::vector<int>{3, 4, 5}));
    // Shows that c is Null because the handler turned the value down, not because the assignment
    // never came.
    EXPECT_TRUE(refused);
    // A refused assignment is no error: Execute still succeeded, and c keeps the Null it started
    // with.
    EXPECT_FALSE(fs.Variable("c").isValid());
    // The next statement must read the c that was really stored. Null / 3.0 gives Null; had the
    // computed 4.5 been carried along the row, R would be 1.5.
    EXPECT_TRUE(Identical(fs.Variable("R"), QVariant()));
}

TEST(ScriptRealArithmetic, AFunctionOfTheProgramWithTheNameOfAStandardOneIsCalled)
{
    TScriptEngine fs;
    int calls = 0;
    // The answer ignores its arguments, so it cannot be mistaken for the standard Max, which would
    // give 1.5 for 1.5 and 0.5.
    fs.AddMethod("function Max(A, B: Variant): Variant", [&calls](const QString&, QVariantList&) {
        ++calls;
        return QVariant(42.0);
    });
    fs.Lines() << "var a: Variant = 0.5; b, R: Variant;" << "begin" << "  b := a * 3;" << "  R := Max(b, a) + b;"
               << "end.";
    ASSERT_TRUE(fs.Compile());
    ASSERT_TRUE(fs.Execute());
    // Exactly one call: the function has a side effect, so evaluating the expression a second time
    // would show here.
    EXPECT_EQ(calls, 1);
    // b is 1.5, so R is 42 + 1.5 = 43.5; with the standard Max it would be 3.0.
    EXPECT_TRUE(Identical(fs.Variable("R"), QVariant(43.5)));
}
