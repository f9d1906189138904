#pragma once
// One script engine: the program lines of one script, the functions the
// program added to it, the compiled program and its variables. The language
// is the Pascal syntax of user formulas and scripts ("PascalScript"): var
// and const sections, procedures and functions, begin/end, if, case, for,
// while, repeat, try, Variant values with Null, variant arrays. A script
// reaches only the functions of its own unit and of its parent (normally
// the global unit with the standard library); it has no access to files,
// processes, the network or databases. A run stops with an error once it
// has taken more steps or more time than its limits allow, or has nested
// calls deeper than its own call limit (each engine counts its own calls;
// deep recursion moves to a stack of its own and never overflows the
// machine stack).
//
// Each run starts afresh: every variable the program declares begins with
// its declared value (the "= value" of its declaration, else Null, 0, ''
// or False), so nothing of an earlier run leaks into the next one. Values
// that the program writes by name between runs (SetVariable, Find) are
// what the next run starts with; variables the program added itself
// (AddVariable, AddObject) keep whatever they hold.
//
// Typical use:
//   TScriptEngine fs;
//   fs.Lines() << "var x: Variant;" << "begin" << "x := Get('a') * 2;" << "end.";
//   fs.AddMethod("function Get(Name: String): Variant", handler);
//   if (fs.Compile()) fs.Execute(); else show fs.ErrorMsg() at fs.ErrorPos();
//   QVariant x = fs.Variable("x");

#include "platform/script/ScriptClass.h"
#include "platform/script/ScriptErrors.h"
#include "platform/script/ScriptLibrary.h"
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
struct TRunLimits;
struct TThreadStackBounds;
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

// Raised before the script changes one of its variables, whatever the way:
// an assignment, an element (a[i] := v), a for counter, a var or out
// argument written back by a standard procedure (Inc, Dec, Delete ...), by
// a function of the program or by the script's own routine. The name is
// that of the variable changed, also when a routine changes it through a
// parameter. Clearing accept refuses the change (the variable keeps its
// value and the script goes on). For an element the old and new values are
// those of the element. varType is the declared type: "Variant",
// "Integer", "Double", "String", "Boolean" or "Array". Writes by name from
// the program (SetVariable) do not raise it.
using TSetVarValueEvent = std::function<void(const QString& varName, const QString& varType,
                                             const QVariant& oldValue, const QVariant& newValue, bool& accept)>;
// Raised before each statement runs, with its position in the program.
using TRunLineEvent = std::function<void(TScriptEngine& sender, int line, int column)>;

// Looks after runs that take long, on behalf of the user: the program
// installs one in its script library (TScriptLibrary::SetRunWatch) that
// shows a progress window and stops the run on Esc. Every engine made with
// that library asks it on the installing thread about every 100 ms once a
// run has lasted that long; the time spent in the watch does not count
// towards the run's time limit.
class IScriptRunWatch {
public:
    virtual ~IScriptRunWatch() = default;
    // Whether the run of engine, elapsedMs long so far, may go on; false
    // stops it with the error "Script stopped by the user".
    virtual bool ContinueRun(const TScriptEngine& engine, qint64 elapsedMs) = 0;
    // A run that ContinueRun was asked about has ended, however it ended.
    virtual void RunEnded(const TScriptEngine& engine) = 0;
};

class TScriptEngine {
public:
    // An engine that sees the standard library alone, without a watch.
    TScriptEngine();
    // An engine that sees the library's unit and asks its watch; the
    // library outlives the engine.
    explicit TScriptEngine(const TScriptLibrary& library);
    ~TScriptEngine();
    TScriptEngine(const TScriptEngine&) = delete;
    TScriptEngine& operator=(const TScriptEngine&) = delete;

    // The unit whose functions the script sees besides its own; a new
    // engine starts with its library's unit, else TScriptUnit::Standard().
    // None hides the standard library.
    void SetParent(const TScriptUnit* parent) { FParent = parent; }
    // Takes the library's unit as the parent and asks its watch; none goes
    // back to the standard library without a watch.
    void SetLibrary(const TScriptLibrary* library);
    const TScriptLibrary* Library() const { return FLibrary; }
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
    // An object of the program that the script reaches by name, as an
    // instance of a registered class (ScriptClass.h): that of className,
    // else the first registered class of the object's Qt class chain.
    void AddObject(const QString& name, QObject* instance, const QString& className = QString());
    // A class, or members of a class, that only this engine's scripts see;
    // they come before those of the parent unit.
    TScriptClass& AddClass(const QString& name, const QString& parentName = QString());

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
    // Written between runs, the value is what the next run starts with.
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
    // The budget an engine starts with. Generous: formulas take hundreds of
    // steps; the time limit stops a runaway loop first.
    static constexpr qint64 kDefaultStepLimit = 50'000'000;
    // Milliseconds one run may last; 0 means no limit.
    qint64 TimeLimit() const { return FTimeLimit; }
    void SetTimeLimit(qint64 milliseconds) { FTimeLimit = milliseconds; }
    // The time limit an engine starts with: a formula runs in microseconds,
    // a script still busy after a second is stuck, and the window it froze
    // comes back. The environment of the process may name another one in
    // milliseconds (kTimeLimitVariable; 0 for none), as the tests do, whose
    // scripts end by their step budget, never by how busy the machine is.
    static constexpr qint64 kDefaultTimeLimit = 1000;
    static constexpr const char* kTimeLimitVariable = "PABULON_SCRIPT_TIME_LIMIT_MS";
    static qint64 DefaultTimeLimit();
    // Calls of script routines one run may nest (thousands by default);
    // 0 means only the memory set aside for script stacks limits it.
    int MaxCallDepth() const { return FMaxCallDepth; }
    void SetMaxCallDepth(int depth) { FMaxCallDepth = depth; }

    // The watch of long runs this engine asks on the calling thread, or none.
    IScriptRunWatch* RunWatch() const { return FLibrary ? FLibrary->RunWatch() : nullptr; }

private:
    friend class TScriptVariable;
    class THost;

    void RequireIdle(const char* action) const;
    void SetError(const QString& message, int line, int column);
    scriptengine::TRunLimits Limits() const;

    QStringList FLines;
    QString FSyntaxType;
    const TScriptUnit* FParent;
    const TScriptLibrary* FLibrary = nullptr;
    std::unique_ptr<TScriptUnit> FUnit;
    std::unique_ptr<scriptengine::TGlobalStore> FStore;
    std::unique_ptr<scriptengine::TProgram> FProgram;
    std::unique_ptr<THost> FHost;
    // The bounds of the stack of the thread the engine last ran on.
    std::unique_ptr<scriptengine::TThreadStackBounds> FStackBounds;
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
    qint64 FTimeLimit;
    int FMaxCallDepth;
};
