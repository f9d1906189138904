// The assignment event on every way a script can change a variable: the
// event names the variable itself (not a parameter that stands for it) and
// comes before the change, so that refusing it keeps the value.

#include "ScriptTestHelpers.h"

#include <gtest/gtest.h>

using namespace script_test;

namespace {

// One way for a script to change __7, together with the value expected after a refused and after
// an accepted run.
struct TRoute {
    const char* Name;
    const char* Declarations; // of __7 and of routines
    const char* Body;
    QVariant Initial;         // __7 after the run when the change is refused
    QVariant Changed;         // __7 after the run when it is accepted
};

// For the routes over an array: a three-element array with element 1 set
// to 5, or grown to five elements.
const QVariant kEmpty3 = TVarArray::Create({0, 2}).ToVariant();
// The index list comes first and the value second. Elements 0 and 2 stay as Create left them, so
// the result differs from kEmpty3 in one place.
QVariant WithElement1()
{
    TVarArray a = TVarArray::Create({0, 2});
    a.Put({1}, 5);
    return a.ToVariant();
}
// The numbers are a lower and an upper bound, not a length: 0 to 4 makes five elements.
const QVariant kGrown5 = TVarArray::Create({0, 4}).ToVariant();

struct TSeen {
    QString Name;
    QVariant New;
};

// Runs the program with a guard that refuses (or accepts) every change of __7.
struct TGuardedRun {
    // Does the whole run in the constructor, so a finished object holds the results. The event
    // handler captures this, so the object must stay where it was built and not be copied or
    // moved.
    TGuardedRun(const TRoute& route, bool refuse)
    {
        // A routine of the program returns a var parameter by writing to args. The engine carries
        // that value back to the script's variable, and this step has to raise the event as well.
        fs.AddMethod("procedure Twice(var X: Double)", [](const QString&, QVariantList& args) {
            args[0] = args[0].toDouble() * 2;
            return QVariant();
        });
        fs.SetOnSetVarValue([this, refuse](const QString& name, const QString&, const QVariant&, const QVariant& newValue,
                                           bool& accept) {
            // Recorded before the decision, so refused changes are in the list too.
            Seen.push_back({name, newValue});
            // Refuses __7 alone. The helper variable n and the parameters of routines can still
            // change, so the rest of the script runs normally.
            if (refuse && name == QLatin1String("__7"))
                accept = false;
        });
        // n is declared for every route because the bodies of the for loops count with it.
        fs.Lines() << "var n: Variant = 0;" << QString::fromUtf8(route.Declarations) << "begin"
                   << QString::fromUtf8(route.Body) << "end.";
        Compiled = fs.Compile();
        if (Compiled)
            fs.Execute();
    }
    TScriptEngine fs;
    bool Compiled = false;
    std::vector<TSeen> Seen;
};

// Must stay below kEmpty3 and kGrown5, since objects of one source file are initialised in the
// order of their definition. A for loop leaves the last value it counted, so "1 to 3" ends with 3
// and not 4. String positions start at 1: Delete(__7, 1, 2) turns 'abcdef' into 'cdef'.
const TRoute kRoutes[] = {
    {"assignment", "var __7: Variant = 10;", "__7 := 5;", 10, 5},
    {"Inc with a step", "var __7: Variant = 10;", "Inc(__7, 5);", 10, 15},
    {"Dec", "var __7: Variant = 10;", "Dec(__7);", 10, 9},
    {"var parameter of a script procedure",
     "var __7: Variant = 10;\nprocedure Bump(var z: Variant);\nbegin z := z + 5; end;", "Bump(__7);", 10, 15},
    {"out parameter", "var __7: Variant = 10;\nprocedure Give(out z: Variant);\nbegin z := 3; end;", "Give(__7);", 10, 3},
    {"var parameter passed on to another procedure",
     "var __7: Variant = 10;\nprocedure Inner(var b: Variant);\nbegin b := b * 2; end;\n"
     "procedure Outer(var a: Variant);\nbegin Inner(a); end;",
     "Outer(__7);", 10, 20},
    {"Inc on a var parameter", "var __7: Variant = 10;\nprocedure P(var q: Variant);\nbegin Inc(q, 2); end;",
     "P(__7);", 10, 12},
    {"for counter", "var __7: Variant = 10;", "for __7 := 1 to 3 do n := n + 1;", 10, 3},
    {"for counter through a var parameter",
     "var __7: Variant = 10;\nprocedure Count(var c: Variant);\nbegin for c := 1 to 2 do n := n + 1; end;",
     "Count(__7);", 10, 2},
    {"array element", "var __7: array[0..2] of Variant;", "__7[1] := 5;", kEmpty3, WithElement1()},
    {"array element through a var parameter",
     "var __7: array[0..2] of Variant;\nprocedure Put(var a: array of Variant);\nbegin a[1] := 5; end;", "Put(__7);",
     kEmpty3, WithElement1()},
    {"SetLength", "var __7: array[0..2] of Variant;", "SetLength(__7, 5);", kEmpty3, kGrown5},
    {"Delete", "var __7: String = 'abcdef';", "Delete(__7, 1, 2);", QStringLiteral("abcdef"), QStringLiteral("cdef")},
    {"Insert", "var __7: String = 'abc';", "Insert('x', __7, 1);", QStringLiteral("abc"), QStringLiteral("xabc")},
    {"var parameter of a function of the program", "var __7: Double = 10;", "Twice(__7);", 10.0, 20.0},
};

} // namespace

TEST(ScriptAssignmentGuard, EveryRouteRaisesTheEventWithTheVariablesOwnNameAndARefusalKeepsTheValue)
{
    for (const TRoute& route : kRoutes) {
        // The accepted run comes first to prove that the route really changes the variable.
        // Without it, a route that did nothing would pass the refusal check below.
        const TGuardedRun accepted(route, false);
        ASSERT_TRUE(accepted.Compiled) << route.Name << ": " << accepted.fs.ErrorMsg() << " at " << accepted.fs.ErrorPos();
        EXPECT_EQ(accepted.fs.Variable("__7"), route.Changed) << route.Name << ": the route changes the variable";

        const TGuardedRun refused(route, true);
        // A refusal is not a script error; the program goes on with the old value.
        EXPECT_TRUE(refused.fs.ErrorMsg().isEmpty()) << route.Name << ": " << refused.fs.ErrorMsg();
        EXPECT_EQ(refused.fs.Variable("__7"), route.Initial) << route.Name << ": the refused change left the value";
        // The event came under the variable's own name, never a parameter's.
        bool ownName = false;
        for (const TSeen& s : refused.Seen) {
            // A parameter's name such as z or q would fail here: the event has to name the
            // variable behind it.
            EXPECT_TRUE(s.Name == QLatin1String("__7") || s.Name == QLatin1String("n")) << route.Name << ": " << s.Name;
            ownName = ownName || s.Name == QLatin1String("__7");
        }
        // Guards against a list with no event for __7, which the loop above would let pass.
        EXPECT_TRUE(ownName) << route.Name;
    }
}

TEST(ScriptAssignmentGuard, ARefusedForCounterLeavesTheVariableButTheLoopStillCounts)
{
    TScriptEngine fs;
    QVariantList values;
    // Keeps each offered value and then refuses it, so the list shows the loop's own progress
    // while the variable stands still.
    fs.SetOnSetVarValue([&](const QString& name, const QString&, const QVariant&, const QVariant& newValue, bool& accept) {
        if (name == QLatin1String("__7")) {
            values.append(newValue);
            accept = false;
        }
    });
    fs.Lines() << "var __7: Variant = 10; n: Variant = 0;" << "begin for __7 := 1 to 3 do n := n + __7; end.";
    ASSERT_TRUE(fs.Compile()) << fs.ErrorMsg();
    ASSERT_TRUE(fs.Execute());
    EXPECT_EQ(values, (QVariantList{1, 2, 3}));
    EXPECT_EQ(fs.Variable("__7"), QVariant(10));
    // 10 + 10 + 10 = 30. Had the changes been accepted, the sum would be 1 + 2 + 3 = 6.
    EXPECT_EQ(fs.Variable("n"), QVariant(30)) << "three turns, each seeing the kept value";
}

TEST(ScriptAssignmentGuard, RoutinesRunByEvaluateAreGuardedToo)
{
    TScriptEngine fs;
    QStringList names;
    fs.SetOnSetVarValue([&](const QString& name, const QString&, const QVariant&, const QVariant&, bool& accept) {
        names.append(name);
        // Sets accept both ways, so the write to Result goes through while the one to __7 is
        // refused.
        accept = name != QLatin1String("__7");
    });
    // The main program is empty, so the events can come only from the routine that Evaluate calls.
    fs.Lines() << "var __7: Variant = 10;" << "function Change: Variant;" << "begin __7 := 1; Result := 2; end;"
               << "begin end.";
    ASSERT_TRUE(fs.Compile()) << fs.ErrorMsg();
    // Change goes on after the refused assignment and returns 2, so the expression gives 3.
    EXPECT_EQ(fs.Evaluate("Change + 1"), QVariant(3));
    EXPECT_EQ(fs.Variable("__7"), QVariant(10));
    // Setting a function's result raises the event too, under the name Result and in the order of
    // the statements.
    EXPECT_EQ(names, (QStringList{"__7", "Result"}));
}
