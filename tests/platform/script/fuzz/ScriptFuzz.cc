// Feeds the script engine random programs, mutations of valid ones and
// truncated texts for a while; every input must compile or fail with an
// error, and every compiled program must run or fail with an error, within
// its step budget. A crash or a hang is a defect.

#include "platform/script/ScriptEngine.h"

#include <QCoreApplication>
#include <QStringList>
#include <chrono>
#include <cstdio>
#include <random>

namespace {

// Starting points for the mutations, also run unchanged by main. Get, Obj and TFuzzObject are no
// part of the language: RunOne has to register them, or the seeds that use them lose their
// purpose.
const char* const kSeeds[] = {
    "var R: Variant;\nbegin\n  R := 2 + 3 * 4;\nend.",
    "var R, i: Variant;\nbegin R := 0; for i := 1 to 10 do R := R + i; end.",
    "var R, i: Variant;\nbegin R := 0; i := 0;\n while i < 10 do begin i := i + 1; if i mod 2 = 0 then Continue; R := R + i; end;\nend.",
    "var R: Variant;\nbegin R := 1; repeat R := R * 2 until R > 100; end.",
    "var R, x: Variant;\nbegin x := 7;\n case x of\n 1, 2: R := 'low';\n 3..9: R := 'mid';\n else R := 'high';\n end;\nend.",
    "const N = 10; Half: Double = N / 4;\nvar R: Variant;\nbegin R := FloatToStr(Half) + 'x'; end.",
    "var R: Variant;\nfunction Fact(n: Integer): Integer;\nbegin if n <= 1 then Result := 1 else Result := n * Fact(n - 1); end;\nbegin R := Fact(10); end.",
    "var R, a, b: Variant;\nprocedure Swap(var x, y: Variant);\nvar t: Variant;\nbegin t := x; x := y; y := t; end;\nbegin a := 1; b := 2; Swap(a, b); R := a; end.",
    "var R, a: Variant;\nbegin a := VarArrayCreate([0, 2, 0, 3], varVariant);\n a[1, 2] := 5; a[2][3] := a[1][2] * 2; R := a[2, 3]; end.",
    "var R: Variant; s: String;\nbegin s := 'abc'; s[2] := 'X'; R := Copy(s, 2, 1) + Format('%d', [5]); end.",
    "var R: Variant;\nbegin R := 0; try R := 1 div R; except R := ExceptionMessage; end; end.",
    "var R: Variant;\nbegin R := 0; try R := R + 1; finally R := R * 10; end; end.",
    "var __7: Variant = 0; __9: Variant = 0; InitFinish: Variant;\nbegin\nInitFinish := 0;\n__7:= Get('__7');\nInitFinish := 1;\n(*BeginDefVars\nk: Variant;\nEndDefVars*)\n__9 := __7 * 2 + Get('__9');\nend.",
    "var \rResult: double;\r\nbegin\nResult := Get('ROW2') * 1.1\nend.",
    "var R: Variant;\nbegin R := 3 in [1..3, 5]; R := not R or (Null = Null); R := 'a' + #13#10 + 'b'; end.",
    "var R: Variant; a: array[1..3] of Double;\nbegin a[2] := 1.5; R := a[2] + Length(a) + High(a); Inc(R); end.",
    // A script of several lines is one element: its lines stand in parentheses.
    ("var R: Variant;\nfunction IsOdd(n: Integer): Boolean; forward;\nfunction IsEven(n: Integer): Boolean;\n"
     "begin if n = 0 then Result := True else Result := IsOdd(n - 1); end;\nfunction IsOdd(n: Integer): Boolean;\n"
     "begin if n = 0 then Result := False else Result := IsEven(n - 1); end;\nbegin R := IsEven(3000); end."),
    ("var R: Variant;\nfunction Deep(n: Integer): Integer;\nbegin if n > 0 then Result := Deep(n - 1) + 1 else Result := 0; end;\n"
     "begin R := Deep(20000); end."),
    "var R: Variant; o: TFuzzObject;\nbegin o := Obj; o.Value := 3; R := Obj.Twice(o.Value) + Obj.Value; Obj.Value := R; end.",
};

// Words, signs and names for random texts. Among them are unpaired quotes and comment marks, which
// can swallow whatever follows, and numbers at the edge of their range.
const char* const kTokens[] = {
    "begin", "end", "end.", "var", "const", "if", "then", "else", "for", "to", "downto", "do", "while", "repeat",
    "until", "case", "of", "try", "except", "finally", "procedure", "function", "Result", "Exit", "Break",
    "Continue", "and", "or", "not", "xor", "div", "mod", "shl", "shr", "in", "nil", "Null", "True", "False",
    ":=", ";", ":", ",", ".", "..", "(", ")", "[", "]", "+", "-", "*", "/", "=", "<>", "<", "<=", ">", ">=",
    "R", "x", "i", "a", "__7", "Get", "Abs", "Round", "Copy", "Format", "VarArrayCreate", "Inc", "SetLength",
    "0", "1", "-1", "2.5", "1e308", "9223372036854775807", "$FF", "'s'", "''", "#65", "{", "}", "(*", "*)", "//",
    "'", "\n", " ", "Variant", "Integer", "Double", "String", "Boolean", "array", "[0..2]",
    "forward", "Obj", ".Value", ".Twice(1)", "TFuzzObject", "out",
};

// Statements that keep a seed compilable, inserted after a ";".
const char* const kStatements[] = {
    " R := R + 1;", " R := Null;", " R := 'x' * 2;", " R := VarArrayCreate([0, 1], varVariant);", " R := R[1];",
    " R := VarArrayCreate([0, 1, 0, 1], varVariant); R[1, 1] := R;", " R := Copy('abc', -5, 99999999999);",
    " R := Power(R, 1e300);", " R := 1 / (R - R);", " R := StrToInt(VarToStr(R));", " while True do R := 1;",
    " R := R + R + R;", " R := Format('%d %s %5.2f', [R, R, R]);", " R := Get(R);", " R := Round(1e300);",
    " R := -9223372036854775807 - 1; R := R div -1;", " R := 1 shl 200;", " R := Chr(70000);",
    " try R := 1 div 0; except R := ExceptionMessage; end;", " R := StringOfChar('a', 20000000);",
    " R := Trunc(R);", " R := SameText(R, Null);", " R := Length(R) + High(R);", " SetLength(R, 3); R[2] := 1;",
};

// Makes the inputs. All choices draw on one generator, so the same seed gives the same sequence of
// texts in the same build, and a failing run can be repeated. An added or removed Pick shifts
// everything after it.
class TFuzzer {
public:
    explicit TFuzzer(unsigned seed) : FRandom(seed) {}

    QString Next()
    {
        // Out of eight, three go to added statements, two (6 and 7) to mutation and one to each of
        // the others.
        switch (Pick(8)) {
        case 0: return RandomTokens();
        case 1: return Truncate(Seed());
        case 2: return Splice(Seed(), Seed());
        case 3:
        case 4:
        case 5: return AddStatements(Seed());
        default: return Mutate(Seed());
        }
    }

private:
    // Gives 0 to n - 1. n must be above zero, as the remainder by zero is undefined; callers that
    // pick a position pass size + 1, which also covers an empty text.
    int Pick(int n) { return int(FRandom() % unsigned(n)); }
    QString Seed() { return QString::fromUtf8(kSeeds[Pick(int(std::size(kSeeds)))]); }
    QString Token() { return QString::fromUtf8(kTokens[Pick(int(std::size(kTokens)))]); }

    // Up to 59 tokens, possibly none, so the empty program is tried as well.
    QString RandomTokens()
    {
        QString text;
        const int n = Pick(60);
        // About one token in three gets no space after it and merges with the next: "1" and "2.5"
        // become "12.5", "<" and "=" become "<=".
        for (int i = 0; i < n; ++i)
            text += Token() + (Pick(3) ? QStringLiteral(" ") : QString());
        return text;
    }

    QString AddStatements(QString text)
    {
        const int edits = 1 + Pick(4);
        for (int i = 0; i < edits; ++i) {
            // The search runs from a random place to the end. When no semicolon follows, the
            // result is -1 and this edit is dropped, so fewer statements than edits may go in.
            // Semicolons between declarations count too.
            const qsizetype at = text.indexOf(QLatin1Char(';'), Pick(int(text.size()) + 1));
            if (at >= 0)
                text.insert(at + 1, QString::fromUtf8(kStatements[Pick(int(std::size(kStatements)))]));
        }
        return text;
    }

    // The size + 1 lets the cut fall anywhere from the empty text to the whole one.
    QString Truncate(const QString& text) { return text.left(Pick(int(text.size()) + 1)); }

    // A beginning of one program with an ending of another, cut independently, so the join can
    // fall inside a word, a string or a comment.
    QString Splice(const QString& a, const QString& b)
    {
        return a.left(Pick(int(a.size()) + 1)) + b.mid(Pick(int(b.size()) + 1));
    }

    QString Mutate(QString text)
    {
        // One to six edits, each working on the result of the one before.
        const int edits = 1 + Pick(6);
        for (int i = 0; i < edits; ++i) {
            // May equal the size, which means the end of the text: fine for inserting, and
            // removing there takes nothing away.
            const int at = Pick(int(text.size()) + 1);
            switch (Pick(5)) {
            case 0: text.insert(at, Token()); break;
            case 1: text.remove(at, Pick(8)); break;
            // Codes 0 to 0x4FF, so control characters, the zero character and letters beyond ASCII
            // turn up in the text.
            case 2: text.insert(at, QChar(char16_t(Pick(0x500)))); break;
            // Repeats up to 39 characters from elsewhere in the text, which can double
            // declarations or nest blocks.
            case 3: text.insert(at, text.mid(Pick(int(text.size()) + 1), Pick(40))); break;
            default:
                // The end position has no character to replace. The new one is printable ASCII,
                // codes 32 to 126.
                if (at < text.size())
                    text[at] = QChar(char16_t(32 + Pick(95)));
                break;
            }
        }
        return text;
    }

    std::mt19937 FRandom;
};

// The counts overlap: a program can run to the end and still count a run error when R is evaluated
// afterwards.
struct TStats {
    long Inputs = 0, Compiled = 0, Completed = 0, RunErrors = 0;
};

// Builds a fresh engine and object for each input, so a failure depends on that text alone and not
// on what ran before.
void RunOne(const QString& text, TStats& stats)
{
    TScriptEngine fs;
    // Ends the endless loops that kStatements puts in on purpose, such as "while True do R := 1;".
    fs.SetStepLimit(20'000);
    // Answers 1.5 for a name of odd length and Null otherwise, so scripts meet both. "ROW2" has
    // four characters and gets Null. args.value(0) gives an empty variant instead of failing when
    // there is no argument.
    fs.AddMethod("function Get(Name: String): Variant", [](const QString&, QVariantList& args) {
        return args.value(0).toString().size() % 2 ? QVariant(1.5) : QVariant();
    });
    QObject obj;
    obj.setProperty("value", 1);
    fs.AddClass("TFuzzObject")
        .AddProperty(
            "Value", "Variant", [](QObject* o, const QString&, const QString&) { return o->property("value"); },
            [](QObject* o, const QString&, const QString&, const QVariant& v) { o->setProperty("value", v); })
        .AddMethod("function Twice(X: Variant): Variant", [](QObject*, const QString&, const QString&, QVariantList& args) {
            return QVariant(args[0].toDouble() * 2);
        });
    fs.AddObject("Obj", &obj);
    fs.Lines().append(text);
    ++stats.Inputs;
    // Refusing a text is a good outcome and needs no further count.
    if (!fs.Compile())
        return;
    ++stats.Compiled;
    try {
        if (fs.Execute())
            ++stats.Completed;
        // Evaluates an expression on the engine as the run left it, also when Execute returned
        // false. Not every seed declares R.
        fs.Evaluate(QStringLiteral("R"));
    } catch (const std::exception&) {
        ++stats.RunErrors;
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Text that is no number reads as 0 seconds, and then only the plain seeds run.
    const double seconds = argc > 1 ? std::atof(argv[1]) : 60;
    const unsigned seed = argc > 2 ? unsigned(std::atol(argv[2])) : 1;
    TFuzzer fuzzer(seed);
    TStats stats;
    // The seeds go first, unchanged and whatever the time given, so even the shortest run covers
    // each of them.
    for (const char* s : kSeeds)
        RunOne(QString::fromUtf8(s), stats);
    const auto start = std::chrono::steady_clock::now();
    // The clock is looked at between inputs only: a program that hangs is not cut off here and
    // shows as a run that never ends.
    while (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < seconds)
        RunOne(fuzzer.Next(), stats);
    std::printf("inputs %ld, compiled %ld, ran to the end %ld, run-time errors %ld\n", stats.Inputs,
                stats.Compiled, stats.Completed, stats.RunErrors);
    // The counts do not decide the result. A defect shows by the process dying or not returning.
    return 0;
}
