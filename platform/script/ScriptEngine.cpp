/*
 * Compiles a script, runs it and evaluates single expressions, with the global variables kept in
 * one store that all three share. Compile turns the text into FProgram; Execute needs that
 * program, restarts the store and runs the main block in a TRuntime that lives for the length of
 * the call. Host functions may call back into the engine during a run, so operations that would
 * change the program or its declarations first require it to be idle. Script faults become a
 * message and a "line:column" position as well as an exception the caller can catch.
 */
#include "platform/script/ScriptEngine.h"

#include "platform/script/ScriptClass.h"
#include "platform/script/detail/ScriptCompiler.h"
#include "platform/script/detail/ScriptStack.h"

#include <QRegularExpression>
#include <QtGlobal>

using namespace scriptengine;

namespace {

// Deep enough for any recursion a formula or report script needs.
constexpr int kDefaultMaxCallDepth = 10'000;

// ErrorLine and ErrorColumn take this text apart again at the colon, so the three must keep the
// same format.
QString PosText(int line, int column)
{
    return QStringLiteral("%1:%2").arg(line).arg(column);
}

} // namespace

// Connects a run to the engine's events.
class TScriptEngine::THost : public TRuntimeHost {
public:
    explicit THost(TScriptEngine& engine) : FEngine(engine) {}

    // The assignment stands unless the callback sets accept to false. The callback is not tested
    // here: the runtime is told when it is built whether one is set.
    bool AcceptAssignment(const QString& name, TScriptType type, const TValue& oldValue,
                          const TValue& newValue) override
    {
        bool accept = true;
        FEngine.FOnSetVarValue(name, TypeName(type), oldValue.ToVariant(), newValue.ToVariant(), accept);
        return accept;
    }

    void RunLine(TPos pos) override { FEngine.FOnRunLine(FEngine, pos.Line, pos.Col); }

    bool ContinueLongRun(qint64 elapsedMs) override
    {
        IScriptRunWatch* watch = FEngine.RunWatch();
        // Without a watch nobody can object, and the run goes on.
        return !watch || watch->ContinueRun(FEngine, elapsedMs);
    }

private:
    TScriptEngine& FEngine;
};

// Marks the engine as running, with the run's state, for the length of a run.
class TRunningFlag {
public:
    TRunningFlag(bool& flag, TRuntime*& active, TRuntime& rt) : FFlag(flag), FActive(active)
    {
        FFlag = true;
        FActive = &rt;
    }
    // Runs on exceptions too. FActive points to a TRuntime on Execute's stack and must not outlast
    // it.
    ~TRunningFlag()
    {
        FFlag = false;
        FActive = nullptr;
    }
    TRunningFlag(const TRunningFlag&) = delete;
    TRunningFlag& operator=(const TRunningFlag&) = delete;

private:
    bool& FFlag;
    TRuntime*& FActive;
};

// At the end of a run, however it ends: tells the watch of long runs when
// it was asked.
class TRunEnd {
public:
    // The watch is fetched once at the start, so the one told about the end is the one that was
    // set when the run began.
    TRunEnd(const TScriptEngine& engine, const TRuntime& rt) : FEngine(engine), FRt(rt), FWatch(engine.RunWatch()) {}
    ~TRunEnd()
    {
        if (FWatch && FRt.Watched())
            FWatch->RunEnded(FEngine);
    }
    TRunEnd(const TRunEnd&) = delete;
    TRunEnd& operator=(const TRunEnd&) = delete;

private:
    const TScriptEngine& FEngine;
    const TRuntime& FRt;
    IScriptRunWatch* FWatch;
};

// The variable knows its slot number rather than an address, so it still finds its data after the
// store's vectors have grown.
QString TScriptVariable::Name() const
{
    return FEngine->FStore->Infos[size_t(FSlot)].Name;
}

QString TScriptVariable::TypeName() const
{
    return scriptengine::TypeName(FEngine->FStore->Infos[size_t(FSlot)].Type);
}

QVariant TScriptVariable::Value() const
{
    return FEngine->FStore->Values[size_t(FSlot)].ToVariant();
}

void TScriptVariable::SetValue(const QVariant& value)
{
    // Goes through the engine, so that the value is converted to the variable's type and noted for
    // the next run when the engine is idle.
    FEngine->SetVariable(Name(), value);
}

TScriptEngine::TScriptEngine()
    : FSyntaxType(QStringLiteral("PascalScript")), FParent(&TScriptUnit::Standard()), FUnit(new TScriptUnit),
      FStore(new TGlobalStore), FHost(new THost(*this)),
      FStackBounds(std::make_unique<TThreadStackBounds>()), FStepLimit(kDefaultStepLimit),
      FTimeLimit(DefaultTimeLimit()), FMaxCallDepth(kDefaultMaxCallDepth)
{
}

TScriptEngine::TScriptEngine(const TScriptLibrary& library) : TScriptEngine()
{
    SetLibrary(&library);
}

TScriptEngine::~TScriptEngine() = default;

// A limit named in the environment wins if it is a whole number of 0 or more; text that does not
// parse, such as "5s", and negative numbers fall back to the built-in limit.
qint64 TScriptEngine::DefaultTimeLimit()
{
    bool ok = false;
    const qint64 named = qEnvironmentVariable(kTimeLimitVariable).toLongLong(&ok);
    return ok && named >= 0 ? named : kDefaultTimeLimit;
}

void TScriptEngine::SetLibrary(const TScriptLibrary* library)
{
    // Only pointers are kept, so the library has to outlive its use by this engine. A null library
    // returns to the standard unit.
    FLibrary = library;
    FParent = library ? &library->Unit() : &TScriptUnit::Standard();
}

TRunLimits TScriptEngine::Limits() const
{
    return {FStepLimit, FTimeLimit, FMaxCallDepth};
}

// The action completes the message, as in "A running script cannot be compiled".
void TScriptEngine::RequireIdle(const char* action) const
{
    if (FRunning)
        throw EScriptError(QStringLiteral("A running script cannot be %1").arg(QLatin1String(action)));
}

void TScriptEngine::Clear()
{
    RequireIdle("cleared");
    FLines.clear();
    FUnit->Clear();
    FProgram.reset();
    FStore->Clear();
    // Pointers handed out by Find end here, and likewise in Compile.
    FVariables.clear();
    FErrorMsg.clear();
    FErrorPos.clear();
}

QString TScriptEngine::ProgramText() const
{
    return FLines.join(QLatin1Char('\n'));
}

QStringList TScriptEngine::ProgramLines() const
{
    // An entry of FLines may itself contain breaks, so the joined text is split afresh. "\r\n"
    // stands first in the pattern so that it counts as one break.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return ProgramText().split(breaks);
}

void TScriptEngine::AddMethod(const QString& syntax, TScriptMethod callback, const QString& category,
                              const QString& description)
{
    RequireIdle("changed");
    FUnit->AddMethod(syntax, std::move(callback), category, description);
}

void TScriptEngine::AddVariable(const QString& name, const QString& typeName, const QVariant& value)
{
    RequireIdle("changed");
    TScriptType type = TScriptType::Variant;
    if (!TypeFromName(typeName, type))
        throw EScriptError(QStringLiteral("Undeclared type: '%1'").arg(typeName));
    TValue v;
    try {
        // Converted before the store is touched: a value that does not fit the type leaves an
        // existing variable as it was.
        v = ConvertLenient(type, TValue::FromVariant(value));
    } catch (const TScriptFault& fault) {
        throw EVariantError(fault.Message);
    }
    // A known name keeps its slot and takes the new type and value, so a TScriptVariable already
    // handed out goes on referring to it.
    const int slot = FStore->IndexOf(name);
    if (slot >= 0) {
        FStore->Infos[size_t(slot)].Type = type;
        FStore->Values[size_t(slot)] = std::move(v);
        FStore->NoteWritten(slot);
        return;
    }
    FStore->Add(name, type, std::move(v), true);
}

void TScriptEngine::AddObject(const QString& name, QObject* instance, const QString& className)
{
    AddVariable(name, QStringLiteral("Variant"), TScriptObject(instance, className).ToVariant());
}

TScriptClass& TScriptEngine::AddClass(const QString& name, const QString& parentName)
{
    RequireIdle("changed");
    return FUnit->AddClass(name, parentName);
}

// Reports faults through the return value and the error texts rather than by throwing, except when
// a script is running. The old program is dropped first, so after a failure Execute returns false
// instead of running the former script.
bool TScriptEngine::Compile()
{
    RequireIdle("compiled");
    FProgram.reset();
    FStore->KeepHostOnly();
    FVariables.clear();
    FErrorMsg.clear();
    FErrorPos.clear();
    if (FSyntaxType.compare(QLatin1String("PascalScript"), Qt::CaseInsensitive) != 0) {
        FErrorMsg = QStringLiteral("Unknown script syntax: %1").arg(FSyntaxType);
        return false;
    }
    try {
        FProgram = CompileProgram(ProgramText(), *FStore, {FStore.get(), FUnit.get(), FParent});
        FStore->KeepStartValues();
        return true;
    } catch (const TScriptFault& fault) {
        SetError(fault.Message, fault.HasPos ? fault.Pos.Line : 0, fault.Pos.Col);
    } catch (const Exception& e) {
        SetError(e.Message(), 0, 0);
    }
    // The compiler worked on the store itself, so the store is cut back once more after a failure.
    FStore->KeepHostOnly();
    return false;
}

// Returns true when the script ran to its end and false when there is no program or the run was
// terminated; any other failure is thrown. Each way out of the run copies the step count first,
// because the runtime is gone afterwards.
bool TScriptEngine::Execute()
{
    if (!FProgram)
        return false;
    RequireIdle("started again");
    // A plain store: a Terminate from another thread before the run has
    // begun is forgotten either way, and a fence here would cost more than
    // the arithmetic of a formula line.
    FTerminate.store(false, std::memory_order_relaxed);
    FErrorMsg.clear();
    FErrorPos.clear();
    FErrorSetByProgram = false;
    FStepsTaken = 0;
    FRunThread = std::this_thread::get_id();
    FStore->Restart();
    TRuntime rt(FStore->Values, FHost.get(), Limits(), &FTerminate, bool(FOnSetVarValue), bool(FOnRunLine));
    rt.Stacks.KeepBoundsIn(FStackBounds.get());
    rt.OwnUnit = FUnit.get();
    rt.ParentUnit = FParent;
    // Order matters: destructors run in reverse, so the running flag is cleared first, then the
    // watch hears of the end with the engine idle, and rt, declared before both, still exists for
    // them.
    const TRunEnd end(*this, rt);
    const TRunningFlag running(FRunning, FRuntime, rt);
    try {
        rt.Stacks.RunWithStackRoom(FProgram->Main->Pos, [&] { FProgram->Main->Exec(rt); });
        FStepsTaken = rt.Steps();
        return true;
    } catch (const TTerminated&) {
        FStepsTaken = rt.Steps();
        return false;
    } catch (const TScriptFault& fault) {
        FStepsTaken = rt.Steps();
        // A fault without a position of its own is placed where the run had got to.
        const TPos pos = fault.HasPos ? fault.Pos : rt.CurrentPos;
        SetError(fault.Message, pos.Line, pos.Col);
        throw EScriptError(fault.Message);
    } catch (const std::exception& e) {
        FStepsTaken = rt.Steps();
        // A host function may have called SetErrorMsg or SetErrorPos before it threw; its own text
        // is then kept. The exception goes on with its original type.
        if (!FErrorSetByProgram) {
            const TPos pos = rt.FaultPosSet ? rt.FaultPos : rt.CurrentPos;
            SetError(ExceptionMessage(e), pos.Line, pos.Col);
        }
        throw;
    }
}

void TScriptEngine::Terminate()
{
    FTerminate.store(true);
    // CheckSoon touches the runtime directly, so it is called only from the thread of the run, as
    // when a host function terminates the script. Any other thread just sets the flag.
    if (FRuntime && FRunThread == std::this_thread::get_id())
        FRuntime->CheckSoon();
}

// Works on the store as it stands, without restarting it, so an expression sees the values the
// last run left. Failures are thrown and leave ErrorMsg and ErrorPos alone; a terminated
// evaluation gives an invalid QVariant.
QVariant TScriptEngine::Evaluate(const QString& expression)
{
    TExprPtr e;
    try {
        e = CompileExpression(expression, FProgram.get(), {FStore.get(), FUnit.get(), FParent});
    } catch (const TScriptFault& fault) {
        throw EScriptError(fault.Message);
    }
    // The final false switches line events off for expressions.
    TRuntime rt(FStore->Values, FHost.get(), Limits(), &FTerminate, bool(FOnSetVarValue), false);
    rt.Stacks.KeepBoundsIn(FStackBounds.get());
    rt.OwnUnit = FUnit.get();
    rt.ParentUnit = FParent;
    const TRunEnd end(*this, rt);
    try {
        TValue result;
        rt.Stacks.RunWithStackRoom(e->Pos, [&] { result = e->Eval(rt); });
        return result.ToVariant();
    } catch (const TTerminated&) {
        return QVariant();
    } catch (const TScriptFault& fault) {
        throw EScriptError(fault.Message);
    }
}

QVariant TScriptEngine::Variable(const QString& name) const
{
    const int slot = FStore->IndexOf(name);
    // An unknown name reads as an invalid QVariant, not as an error.
    return slot < 0 ? QVariant() : FStore->Values[size_t(slot)].ToVariant();
}

// An unknown name is added as a Variant while the engine is idle, but is an error during a run,
// when variables cannot be declared. A known variable keeps its type and the value is converted to
// it.
void TScriptEngine::SetVariable(const QString& name, const QVariant& value)
{
    const int slot = FStore->IndexOf(name);
    if (slot < 0) {
        if (FRunning)
            throw EScriptError(QStringLiteral("Unknown variable: '%1'").arg(name));
        AddVariable(name, QStringLiteral("Variant"), value);
        return;
    }
    try {
        FStore->Values[size_t(slot)] =
            ConvertLenient(FStore->Infos[size_t(slot)].Type, TValue::FromVariant(value));
    } catch (const TScriptFault& fault) {
        throw EVariantError(fault.Message);
    }
    // Written while the script runs (the program's functions do), the value
    // is part of the run; written between runs, the next run starts with it.
    if (!FRunning)
        FStore->NoteWritten(slot);
}

TScriptVariable* TScriptEngine::Find(const QString& name)
{
    const int slot = FStore->IndexOf(name);
    if (slot < 0)
        return nullptr;
    // FVariables runs parallel to the slots and is filled on demand. Growing it moves the owning
    // pointers but not the variables, so pointers returned earlier stay valid.
    if (FVariables.size() < size_t(FStore->Count()))
        FVariables.resize(size_t(FStore->Count()));
    auto& variable = FVariables[size_t(slot)];
    if (!variable)
        variable.reset(new TScriptVariable(this, slot));
    return variable.get();
}

QStringList TScriptEngine::VariableNames() const
{
    QStringList names;
    for (const TGlobalStore::TInfo& info : FStore->Infos)
        names.append(info.Name);
    return names;
}

void TScriptEngine::SetErrorMsg(const QString& message)
{
    FErrorMsg = message;
    // Tells Execute not to overwrite this text when the host function goes on to throw. The flag
    // is reset at the start of each run.
    FErrorSetByProgram = true;
}

void TScriptEngine::SetErrorPos(const QString& pos)
{
    FErrorPos = pos;
    FErrorSetByProgram = true;
}

// Does not set FErrorSetByProgram, which is reserved for texts given by the host.
void TScriptEngine::SetError(const QString& message, int line, int column)
{
    FErrorMsg = message;
    FErrorPos = line > 0 ? PosText(line, column) : QString();
}

// For "12:5" the line is 12 and the column 5. An empty position, or one that is not a number,
// gives 0.
int TScriptEngine::ErrorLine() const
{
    return FErrorPos.section(QLatin1Char(':'), 0, 0).toInt();
}

int TScriptEngine::ErrorColumn() const
{
    return FErrorPos.section(QLatin1Char(':'), 1, 1).toInt();
}
