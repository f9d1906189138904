#pragma once
// One script engine: the program lines of one script, the functions the
// program added to it, the compiled program and its variables. The language
// is the Pascal syntax of user formulas and scripts ("PascalScript"): var
// and const sections, procedures and functions, begin/end, if, case, for,
// while, repeat, try, Variant values with Null, variant arrays. A script
// reaches only the functions of its own unit and of its parent (normally
// the global unit with the standard library); it has no access to files,
// processes, the network or databases, and a run stops with an error once
// it has taken more steps than its budget allows.
//
// Typical use:
//   TScriptEngine fs;
//   fs.Lines() << "var x: Variant;" << "begin" << "x := Get('a') * 2;" << "end.";
//   fs.AddMethod("function Get(Name: String): Variant", handler);
//   if (fs.Compile()) fs.Execute(); else show fs.ErrorMsg() at fs.ErrorPos();
//   QVariant x = fs.Variable("x");

#include "platform/script/ScriptErrors.h"
#include "platform/script/ScriptUnit.h"
#include "platform/script/VarArray.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace scriptengine {
class TGlobalStore;
class TRuntime;
struct TProgram;
} // namespace scriptengine

class TScriptEngine;

// A global variable of an engine, as Find returns it. Valid until the
// engine is compiled again or cleared.
class TScriptVariable {
public:
    QString Name() const;
    QString TypeName() const;
    QVariant Value() const;
    void SetValue(const QVariant& value);

private:
    friend class TScriptEngine;
    TScriptVariable(TScriptEngine* engine, int slot) : FEngine(engine), FSlot(slot) {}
    TScriptEngine* FEngine;
    int FSlot;
};

// Raised by an assignment statement of the script before the value is
// stored; clearing accept refuses the assignment (the variable keeps its
// value and the script goes on). For an element (a[i] := v) the old and new
// values are those of the element. varType is the declared type: "Variant",
// "Integer", "Double", "String", "Boolean" or "Array".
using TSetVarValueEvent = std::function<void(const QString& varName, const QString& varType,
                                             const QVariant& oldValue, const QVariant& newValue, bool& accept)>;
// Raised before each statement runs, with its position in the program.
using TRunLineEvent = std::function<void(TScriptEngine& sender, int line, int column)>;

class TScriptEngine {
public:
    TScriptEngine();
    ~TScriptEngine();
    TScriptEngine(const TScriptEngine&) = delete;
    TScriptEngine& operator=(const TScriptEngine&) = delete;

    // The unit whose functions the script sees besides its own; a new
    // engine starts with TScriptUnit::Global(). None hides the standard library.
    void SetParent(const TScriptUnit* parent) { FParent = parent; }
    const TScriptUnit* Parent() const { return FParent; }
    // Only "PascalScript" compiles.
    void SetSyntaxType(const QString& syntax) { FSyntaxType = syntax; }
    const QString& SyntaxType() const { return FSyntaxType; }

    // Drops the lines, the added functions and variables, the compiled
    // program and the error; events, parent and step budget stay.
    void Clear();
    // The program, one or more lines per entry.
    QStringList& Lines() { return FLines; }
    const QStringList& Lines() const { return FLines; }
    QString ProgramText() const;
    // The physical lines as positions count them ("\r\n", "\r", "\n" break).
    QStringList ProgramLines() const;

    void AddMethod(const QString& syntax, TScriptMethod callback, const QString& category = QString(),
                   const QString& description = QString());
    // A global variable the program provides, kept when the engine compiles
    // again. typeName as in a script ("Variant", "Double" ...).
    void AddVariable(const QString& name, const QString& typeName, const QVariant& value);

    // False with ErrorMsg and ErrorPos at the offending token.
    bool Compile();
    bool IsCompiled() const { return FProgram != nullptr; }
    // Runs the main block. True when it ran to its end; false when nothing
    // is compiled or Terminate stopped it. A run-time error raises
    // EScriptError; an exception of a function the program added passes
    // through unchanged. Either way ErrorMsg and ErrorPos tell where, unless
    // the raiser already put its own there (SetErrorMsg, SetErrorPos).
    bool Execute();
    // Stops a run at its next statement when called from an event or a
    // function of the run, or soon after when called from another thread.
    void Terminate();
    bool Running() const { return FRunning; }
    // An expression over the compiled program's global names and the units.
    QVariant Evaluate(const QString& expression);

    // Null for a name the engine does not have.
    QVariant Variable(const QString& name) const;
    // Converts to the variable's type (Null gives the type's default). An
    // unknown name adds a Variant variable, except while running (raises).
    void SetVariable(const QString& name, const QVariant& value);
    TScriptVariable* Find(const QString& name);
    QStringList VariableNames() const;

    const QString& ErrorMsg() const { return FErrorMsg; }
    void SetErrorMsg(const QString& message);
    // "line:col", both from 1, counted in the whole program; empty if none.
    const QString& ErrorPos() const { return FErrorPos; }
    void SetErrorPos(const QString& pos);
    int ErrorLine() const;
    int ErrorColumn() const;

    void SetOnSetVarValue(TSetVarValueEvent handler) { FOnSetVarValue = std::move(handler); }
    void SetOnRunLine(TRunLineEvent handler) { FOnRunLine = std::move(handler); }

    // Statements and loop turns one run may take; 0 means no limit.
    qint64 StepLimit() const { return FStepLimit; }
    void SetStepLimit(qint64 limit) { FStepLimit = limit; }
    qint64 StepsTaken() const { return FStepsTaken; }
    // The budget of engines created from now on (a program setting).
    static qint64 DefaultStepLimit();
    static void SetDefaultStepLimit(qint64 limit);

private:
    friend class TScriptVariable;
    class THost;

    void RequireIdle(const char* action) const;
    void SetError(const QString& message, int line, int column);

    QStringList FLines;
    QString FSyntaxType;
    const TScriptUnit* FParent;
    std::unique_ptr<TScriptUnit> FUnit;
    std::unique_ptr<scriptengine::TGlobalStore> FStore;
    std::unique_ptr<scriptengine::TProgram> FProgram;
    std::unique_ptr<THost> FHost;
    std::vector<std::unique_ptr<TScriptVariable>> FVariables;
    TSetVarValueEvent FOnSetVarValue;
    TRunLineEvent FOnRunLine;
    QString FErrorMsg;
    QString FErrorPos;
    bool FErrorSetByProgram = false;
    bool FRunning = false;
    std::atomic<bool> FTerminate{false};
    scriptengine::TRuntime* FRuntime = nullptr; // of the run under way
    std::thread::id FRunThread;
    qint64 FStepLimit;
    qint64 FStepsTaken = 0;
};
