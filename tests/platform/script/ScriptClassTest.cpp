// Classes of the program's objects: methods and properties reached with a
// dot, looked up along the class chain in the engine's own unit and its
// parent, objects passed in and out of functions, and the errors of a
// wrong member, a Null object or an object freed meanwhile.

#include "ScriptTestHelpers.h"

#include "platform/script/ScriptLibrary.h"

#include <QObject>
#include <gtest/gtest.h>

#include <memory>

using namespace script_test;

namespace {

// Objects as a report engine would have them.
class TTestView : public QObject {
    Q_OBJECT
public:
    // Starts as true so that a script's False is a visible change.
    bool Visible = true;
};

// Declares no Visible of its own, so a script reaches that property through the parent class.
class TTestPicture : public TTestView {
    Q_OBJECT
public:
    // Keeps the argument of the last LoadPicture call, which lets a test see that the call reached
    // this object.
    QString Loaded;
};

// A separate object behind a memo's property, used to try a chain of two dots such as
// Memo1.Format.FormatStr.
class TTestFormat : public QObject {
    Q_OBJECT
public:
    QString FormatStr;
};

class TTestMemo : public TTestView {
    Q_OBJECT
public:
    // Held by value, so it lives exactly as long as the memo; references that scripts get to it
    // point into the memo.
    TTestFormat Format;
    QString Text = QStringLiteral("memo");
};

// The calls the handlers saw: class, member and arguments.
QStringList gCalls;

// The program's library of these tests, with the classes registered once in
// its unit, the way the program registers its report classes.
const TScriptLibrary& RegisterTestClasses()
{
    // Both statics are set up on the first call, the library before the initialiser of done fills
    // it. Later calls return the same library, so the classes are not registered again for each
    // engine.
    static TScriptLibrary library;
    static const bool done = [] {
        TScriptUnit& unit = library.Unit();
        unit.AddClass("TTestView", "TTestComponent")
            .AddProperty(
                "Visible", "Boolean",
                [](QObject* o, const QString&, const QString&) { return QVariant(static_cast<TTestView*>(o)->Visible); },
                [](QObject* o, const QString& cls, const QString& name, const QVariant& v) {
                    // Only the writing handler records the call; reading Visible leaves no trace
                    // in gCalls.
                    gCalls.append(cls + QLatin1Char('.') + name);
                    // The cast is unchecked, so the registered class must match the C++ class of
                    // the objects that reach it. The other handlers depend on the same rule.
                    static_cast<TTestView*>(o)->Visible = v.toBool();
                });
        // Naming TTestView as the parent is what makes Visible available on a picture.
        unit.AddClass("TTestPicture", "TTestView")
            .AddMethod("procedure LoadPicture(Name: string)",
                       [](QObject* o, const QString& cls, const QString& name, QVariantList& args) {
                           gCalls.append(cls + QLatin1Char('.') + name + QLatin1Char('(') + args[0].toString()
                                         + QLatin1Char(')'));
                           static_cast<TTestPicture*>(o)->Loaded = args[0].toString();
                           return QVariant();
                       });
        unit.AddClass("TTestMemo", "TTestView")
            .AddProperty("Format", "Variant",
                         [](QObject* o, const QString&, const QString&) {
                             // Wraps the address of the memo's member as an object value, on which
                             // the script can use a further dot.
                             return TScriptObject(&static_cast<TTestMemo*>(o)->Format).ToVariant();
                         })
            .AddProperty("Text", "String",
                         [](QObject* o, const QString&, const QString&) { return QVariant(static_cast<TTestMemo*>(o)->Text); })
            .AddMethod("function Measure(Extra: Integer; var Width: Double): Integer",
                       [](QObject* o, const QString&, const QString&, QVariantList& args) {
                           // The var parameter is read as well as written: an unset width counts
                           // as 0, so Measure(1, w) on "memo" gives 0 + 4 + 1 = 5.
                           args[1] = args[1].toDouble() + static_cast<TTestMemo*>(o)->Text.size() + args[0].toInt();
                           return QVariant(7);
                       });
        // Reading yields no value and writing is ignored, as older templates expect.
        unit.AddClass("TTestFormat").AddProperty(
            "FormatStr", "String", {}, [](QObject* o, const QString&, const QString&, const QVariant& v) {
                // The value is stored in the object, where a test can check it from C++ although
                // the script reads nothing back.
                static_cast<TTestFormat*>(o)->FormatStr = v.toString();
            });
        return true;
    }();
    (void)done;
    return library;
}

// An engine with two named objects and two functions, ready to run short script bodies. Building
// one clears gCalls, so the calls of an earlier report must be checked before the next is created.
struct TReport {
    TReport()
    {
        gCalls.clear();
        fs.AddObject("Picture1", &Picture);
        fs.AddObject("Memo1", &Memo);
        fs.AddMethod("function Find(Name: String): TTestView", [this](const QString&, QVariantList& args) {
            QObject* found = args[0].toString() == QLatin1String("Picture1") ? static_cast<QObject*>(&Picture) : nullptr;
            // An unknown name gives an empty variant, which the script sees as nil.
            return found ? TScriptObject(found).ToVariant() : QVariant();
        });
        fs.AddMethod("function NameOf(Obj: Variant): String", [](const QString&, QVariantList& args) {
            // InstanceOf gives no object for a nil value, and the script then gets "none".
            QObject* o = TScriptObject::InstanceOf(args[0]);
            return QVariant(o ? QString::fromLatin1(o->metaObject()->className()) : QStringLiteral("none"));
        });
    }
    TOutcome Run(const QString& body)
    {
        fs.Lines().clear();
        fs.Lines() << "var R, w: Variant; p: TTestPicture; n: Integer;" << "begin" << body << "end.";
        TOutcome out;
        out.Compiled = fs.Compile();
        try {
            // Execution is skipped when compiling failed, and Completed then stays false.
            out.Completed = out.Compiled && fs.Execute();
        } catch (const EScriptError&) {
        }
        out.Error = fs.ErrorMsg();
        out.Pos = fs.ErrorPos();
        out.R = fs.Variable("R");
        return out;
    }
    // Both objects are declared before fs, so the engine that refers to them is destroyed first.
    TTestPicture Picture;
    TTestMemo Memo;
    TScriptEngine fs{RegisterTestClasses()};
};

} // namespace

TEST(ScriptClass, MethodsAndPropertiesOfTheProgramsObjects)
{
    TReport report;
    const TOutcome out = report.Run("  Picture1.LoadPicture('Logo');\n"
                                    "  Picture1.Visible := False;\n"
                                    "  Memo1.Format.FormatStr := '%2.2f';\n"
                                    "  n := Memo1.Measure(1, w);\n"
                                    "  R := VarToStr(Memo1.Format.FormatStr) + '|' + VarToStr(Picture1.Visible) + '|' + Memo1.Text\n"
                                    "    + '|' + IntToStr(n) + '|' + FloatToStr(w);\n"
                                    "  p := Find('Picture1');\n"
                                    "  if Assigned(p) and (p = Picture1) and (Find('x') = nil) then\n"
                                    "    R := R + '|' + NameOf(p) + '|' + NameOf(Find('x'));");
    ASSERT_TRUE(out.Completed) << out.Error << " at " << out.Pos;
    EXPECT_EQ(report.Picture.Loaded, QStringLiteral("Logo"));
    EXPECT_FALSE(report.Picture.Visible);
    EXPECT_EQ(report.Memo.Format.FormatStr, QStringLiteral("%2.2f"));
    // The text starts with "|" because reading FormatStr yields no value. The 7 is the result of
    // Measure, the 5 its var parameter, and "none" comes from the name that Find does not know.
    EXPECT_EQ(out.R, QVariant(QStringLiteral("|False|memo|7|5|TTestPicture|none")));
    // The handler hears the class that holds the member, found along the chain.
    EXPECT_EQ(gCalls, (QStringList{"TTestPicture.LOADPICTURE(Logo)", "TTestView.VISIBLE"}));
}

TEST(ScriptClass, AnEngineMayAddMembersThatOnlyItsScriptsSee)
{
    TReport report;
    // Goes into the engine's own unit and not into the shared library, so the class there stays as
    // it was.
    report.fs.AddClass("TTestPicture").AddMethod("function Flash(Times: Integer): Integer",
                                                 [](QObject*, const QString&, const QString&, QVariantList& args) {
                                                     return QVariant(args[0].toInt() * 2);
                                                 });
    // An engine's own member comes before the parent's of the same name.
    report.fs.AddClass("TTestView").AddProperty("Visible", "String",
                                                [](QObject*, const QString&, const QString&) { return QVariant("own"); });
    const TOutcome out = report.Run("  R := IntToStr(Picture1.Flash(3)) + Picture1.Visible;");
    ASSERT_TRUE(out.Completed) << out.Error << " at " << out.Pos;
    // Flash(3) gives 6, and "own" comes from the engine's Visible in place of the library's
    // Boolean.
    EXPECT_EQ(out.R, QVariant(QStringLiteral("6own")));

    // A second engine on the same library shows that the added method did not spread.
    TReport other;
    const TOutcome unseen = other.Run("  R := Picture1.Flash(3);");
    EXPECT_FALSE(unseen.Completed);
    EXPECT_EQ(unseen.Error, QStringLiteral("Undeclared identifier: 'Flash' of class TTestPicture"));
}

TEST(ScriptClass, WrongMembersNullAndFreedObjectsAreErrorsAtTheMember)
{
    // Positions are line and column of the member. In "  Picture1.LoadPictur" the object fills
    // columns 3 to 10 and the dot is column 11, so the member is at 3:12. For "Variable required"
    // the position is that of the argument, 3:25.
    const struct {
        const char* Body;
        const char* Error;
        const char* Pos;
    } cases[] = {
        {"  Picture1.LoadPictur('x');", "Undeclared identifier: 'LoadPictur' of class TTestPicture", "3:12"},
        {"  Memo1.Text := 'x';", "Cannot assign to a read-only property: 'Text'", "3:9"},
        {"  Picture1.LoadPicture := 'x';", "Left side cannot be assigned to", "3:12"},
        {"  R := Picture1.LoadPicture('x');", "Procedure 'LoadPicture' has no value to use in an expression", "3:17"},
        {"  R := Memo1.Text('x');", "'Text' is a property, not a method", "3:14"},
        {"  Picture1.LoadPicture;", "Not enough actual parameters", "3:12"},
        {"  n := Memo1.Measure(1, 2);", "Variable required", "3:25"},
        {"  p := Find('none');\n  p.Visible := True;", "Object reference is Null: 'Visible'", "4:5"},
        {"  R := 5;\n  R.Visible := True;", "Object required before '.Visible'", "4:5"},
    };
    for (const auto& c : cases) {
        // A new report for each case, so no error or value is left from the one before.
        TReport report;
        const TOutcome out = report.Run(QString::fromUtf8(c.Body));
        // These scripts compile: the member is looked up when the statement runs, so the error
        // belongs to execution.
        EXPECT_TRUE(out.Compiled) << c.Body << ": " << out.Error;
        EXPECT_FALSE(out.Completed) << c.Body;
        EXPECT_EQ(out.Error, QString::fromUtf8(c.Error)) << c.Body;
        EXPECT_EQ(out.Pos, QString::fromUtf8(c.Pos)) << c.Body;
    }

    // An object freed after it was handed over is found gone, not touched.
    TScriptEngine fs(RegisterTestClasses());
    // Owned by a pointer here, because the picture inside a TReport could not be freed before its
    // engine.
    auto picture = std::make_unique<TTestPicture>();
    fs.AddObject("Picture1", picture.get());
    fs.Lines() << "var R: Variant;" << "begin" << "  R := Assigned(Picture1);" << "  Picture1.LoadPicture('x');" << "end.";
    ASSERT_TRUE(fs.Compile()) << fs.ErrorMsg();
    // Freed between compiling and running, while the engine still knows the name Picture1.
    picture.reset();
    EXPECT_THROW(fs.Execute(), EScriptError);
    EXPECT_EQ(fs.ErrorMsg(), QStringLiteral("The object has been freed: 'LoadPicture'"));
    EXPECT_EQ(fs.ErrorPos(), QStringLiteral("4:12"));
    EXPECT_EQ(fs.Variable("R"), QVariant(false));
}

TEST(ScriptClass, VariablesMayBeDeclaredWithARegisteredClass)
{
    TScriptEngine fs(RegisterTestClasses());
    // The registered class is accepted as a type, so the error names the second variable's class.
    fs.Lines() << "var p: TTestPicture; q: TNoSuchClass;" << "begin end.";
    EXPECT_FALSE(fs.Compile());
    EXPECT_EQ(fs.ErrorMsg(), QStringLiteral("Undeclared type: 'TNoSuchClass'"));
    // A property's type name is checked at registration, before any script uses it. The cast is
    // legal because the library behind the const reference is not itself const.
    EXPECT_THROW(const_cast<TScriptLibrary&>(RegisterTestClasses()).Unit().AddClass("TTestFormat").AddProperty("Width", "Pixels", {}), EScriptError);
}

#include "ScriptClassTest.moc"
