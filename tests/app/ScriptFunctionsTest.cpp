// The program's functions in the script engine: every script made with the
// application's script library sees RoundTo and RoundTo05.
#include "AppDbTestSupport.h"

#include "core/NumericHelpers.h"
#include "platform/script/ScriptEngine.h"
#include "platform/script/ScriptLibrary.h"

namespace {

QVariant RunScript(TScriptLibrary& library, const QString& expression)
{
    TScriptEngine fs(library);
    fs.Lines() << QStringLiteral("var x: Variant;") << QStringLiteral("begin") << QStringLiteral("x := %1;").arg(expression)
               << QStringLiteral("end.");
    EXPECT_TRUE(fs.Compile()) << fs.ErrorMsg().toStdString();
    EXPECT_TRUE(fs.Execute()) << fs.ErrorMsg().toStdString();
    return fs.Variable(QStringLiteral("x"));
}

class ScriptFunctions : public AppDbTest {};

} // namespace

TEST_F(ScriptFunctions, RoundToAndRoundTo05AreCallableFromScripts)
{
    Start();
    ASSERT_TRUE(Online());
    EXPECT_DOUBLE_EQ(RunScript(App->ScriptLibrary(), QStringLiteral("RoundTo(2.345, 2)")).toDouble(), 2.35);
    EXPECT_DOUBLE_EQ(RunScript(App->ScriptLibrary(), QStringLiteral("RoundTo(-2.5, 0)")).toDouble(), -3.0);
    // RoundTo05 is RoundTo while the premix setting is off...
    App->SetRoundPremixTechCard05(false);
    EXPECT_DOUBLE_EQ(RunScript(App->ScriptLibrary(), QStringLiteral("RoundTo05(123.44, 1)")).toDouble(), 123.4);
    // ...and then passes RoundTo's value through RoundToFive.
    App->SetRoundPremixTechCard05(true);
    EXPECT_DOUBLE_EQ(RunScript(App->ScriptLibrary(), QStringLiteral("RoundTo05(123.3, 1)")).toDouble(), RoundToFive(123.3));
    EXPECT_NE(RunScript(App->ScriptLibrary(), QStringLiteral("RoundTo05(123.3, 1)")).toDouble(), 123.3);
    // The formulas, the recipes and the reports of the program make their
    // engines with the library their context hands out: this one.
    EXPECT_EQ(&App->Context().Service<TScriptLibrary>(), &App->ScriptLibrary());
}
