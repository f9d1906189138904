#pragma once
// Runs small programs for the script engine tests.

#include "platform/script/ScriptEngine.h"

#include <QString>
#include <QVariant>
#include <ostream>

namespace script_test {

struct TOutcome {
    bool Compiled = false;
    bool Completed = false;
    QString Error;
    QString Pos;
    QVariant R; // the program's variable R after the run
};

// Compiles and runs a program whose result is its global variable R.
inline TOutcome RunProgram(const QString& program, qint64 stepLimit = 0)
{
    TOutcome out;
    TScriptEngine fs;
    if (stepLimit > 0)
        fs.SetStepLimit(stepLimit);
    fs.Lines().append(program);
    out.Compiled = fs.Compile();
    try {
        out.Completed = out.Compiled && fs.Execute();
    } catch (const EScriptError&) {
        out.Completed = false;
    }
    out.Error = fs.ErrorMsg();
    out.Pos = fs.ErrorPos();
    out.R = fs.Variable(QStringLiteral("R"));
    return out;
}

// "var R: Variant; begin R := <expression>; end."
inline TOutcome Eval(const QString& expression)
{
    return RunProgram(QStringLiteral("var R: Variant;\nbegin\n  R := %1;\nend.").arg(expression));
}

inline QString Show(const QVariant& v)
{
    if (!v.isValid())
        return QStringLiteral("Null");
    if (TVarArray::IsArray(v))
        return QStringLiteral("<array>");
    return QStringLiteral("%1(%2)").arg(QString::fromLatin1(v.typeName()), v.toString());
}

} // namespace script_test

inline std::ostream& operator<<(std::ostream& os, const QString& s)
{
    return os << s.toStdString();
}

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
