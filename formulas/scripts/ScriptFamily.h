#pragma once
// A family of user scripts on the framework of AbstScript.h: the
// raw-material formulas (RawScript.h) and the ration requirements
// (RacionScript.h) are two. What the families share is here once: the
// naming of the variables, the faults with their place in the user's
// text, the current script and the calls of one script from another, the
// walk up a tree to the script an item inherits, the registration of the
// functions. What tells one family from the other is handed in: a
// description (TScriptFamily: the name kinds, the functions, the rule for
// an empty text) and, for what the description cannot say, a few virtual
// operations of the list (where a script is stored, the tree, the
// functions' bodies, the assignment guard).
//
//   extern const TScriptFamily RawScriptFamily;
//   class TRawScript : public TFamilyScript<TRawScript, TRawScriptList, ERawFormulaError> { ... };
//   class TRawScriptList : public TScriptFamilyList<TRawScript, TAbstRawQltList, TRawScriptTagID, RawScriptFamily> { ... };
//
//   TRawScript* script = list.GetScript(false, bookID, rawID); // its own, else a group's
//   list.InitBeforeExec(&values, rawID, script);
//   script->Execute();                                         // faults raise ERawFormulaError

#include "dictionaries/framework/OwnedDictionaries.h"
#include "formulas/scripts/AbstScript.h"
#include "platform/base/ScopeGuard.h"
#include "platform/script/ScriptErrors.h"

#include <optional>
#include <span>

// What tells one family of scripts from another, as data. Each family has
// one, a constant of its code.
struct TScriptFamily {
    // The number of "_" of each name kind's prefix, by kind; the nutrients'
    // kind (0) has none. A kind beyond the list has no prefix.
    std::span<const int> PrefixLengths{};
    // The kind of the global scripts' names.
    int GlobalScriptKind = 0;
    // The functions the scripts call, in the order they are registered.
    std::span<const char* const> Functions{};
    // Whether a script whose text is empty sets nothing when it runs; else
    // it counts as one that did not compile.
    bool EmptyTextSetsNothing = false;

    // The display conversion (TScriptFamilyParser). A kind whose names
    // become variables only as an argument of certain calls (upper case):
    // of all calls of the rules the nearest before the name decides.
    struct TArgumentRule {
        int Kind = 0;
        std::span<const char* const> Calls{};
    };
    std::span<const TArgumentRule> ArgumentRules{};
    // Words never converted, whatever an object is called (letter case ignored).
    std::span<const char* const> UnconvertedWords{};

    QString Prefix(int kind) const;
    // The variable name of an id of a kind, and the id of a name (0 for a
    // name of another kind; see ScriptNames.h).
    QString Encode(int id, int kind) const;
    int Decode(const QString& name, int kind, bool safely = false) const;
};

// The calls whose argument names a global script, in every family.
inline constexpr const char* GlobalScriptCalls[] = {"CALLGS", "CALLLS"};

// A script of a family that did not compile or failed while it ran. The
// position is counted in the script's own text (0 when the fault is
// outside it). Each family names its own (ERawFormulaError, ...).
class EUserScriptError : public EScriptError {
public:
    const QString& EngineMessage() const { return FEngineMessage; }
    int Line() const { return FLine; }
    int Column() const { return FColumn; }

protected:
    // `faultAt` takes the line, column and engine message (%1 to %3),
    // `fault` the engine message alone.
    EUserScriptError(const QString& faultAt, const QString& fault, const QString& engineMessage, int line, int column);

private:
    QString FEngineMessage;
    int FLine;
    int FColumn;
};

// One script of a family: TSelf the script, TList its list, TError its fault.
template <class TSelf, class TList, class TError>
class TFamilyScript : public TAbstScript {
public:
    explicit TFamilyScript(TAbstScriptListBase* owner) : TAbstScript(owner) {}
    TList* List() const { return static_cast<TList*>(Owner()); }
    void MakeCurrent() override { List()->SetCurrentScript(static_cast<TSelf*>(this)); }

    // Runs the engine; a text that did not compile and a failing run
    // (including one over its step or time limit) raise TError.
    void Execute()
    {
        TScriptEngine& fs = Engine();
        if (!fs.IsCompiled()) {
            if (List()->Family().EmptyTextSetsNothing && ScriptText().trimmed().isEmpty())
                return;
            throw Fault(fs.ErrorMsg());
        }
        try {
            fs.Execute();
        } catch (const TError&) {
            throw; // raised by a script this one called, with its own position
        } catch (const EScriptError& e) {
            // A fault a check reported keeps the position it put into the engine.
            if (List()->CurrentScript() == nullptr && fs.ErrorMsg() == e.Message())
                throw;
            throw Fault(fs.ErrorMsg().isEmpty() ? e.Message() : fs.ErrorMsg());
        } catch (const Exception& e) {
            throw Fault(fs.ErrorMsg().isEmpty() ? e.Message() : fs.ErrorMsg());
        }
    }

private:
    TError Fault(const QString& message) const
    {
        const auto [line, column] = UserErrorPosition();
        return TError(message, line, column);
    }
};

// The list of a family: the cache of its compiled scripts (one serves the
// whole program, IOwnedDictionary) and what the script functions work on.
// T is the family's script, TData what its scripts compute for, TTag the
// enumeration of its name kinds, Description the family's description.
template <class T, class TData, class TTag, const TScriptFamily& Description>
class TScriptFamilyList : public TAbstScriptList<T>, public IOwnedDictionary {
public:
    static const TScriptFamily& Family() { return Description; }
    // The variable names of the family's objects.
    static QString GetPrefixID(TTag kind) { return Description.Prefix(int(kind)); }
    static QString ScriptParamToStr(int id, TTag kind) { return Description.Encode(id, int(kind)); }
    static int ScriptParamToID(const QString& name, TTag kind, bool safely = false) { return Description.Decode(name, int(kind), safely); }

    // The script that applies to an item of a book: its own, else the one
    // of the nearest group above it that has one; with isGroup, the item is
    // a group and its own script is a group's. None without.
    T* GetScript(bool isGroup, int bookID, int itemID)
    {
        if (T* cached = this->FindScript(bookID, itemID, isGroup))
            return cached;
        int group = itemID;
        if (!isGroup) {
            if (T* own = LoadScript(false, bookID, itemID))
                return own;
            group = GroupOf(itemID);
        }
        while (group != 0) {
            const std::optional<int> parent = ParentOf(group);
            if (!parent)
                return nullptr;
            if (T* cached = this->FindScript(bookID, group, true))
                return cached;
            if (T* loaded = LoadScript(true, bookID, group))
                return loaded;
            group = *parent;
        }
        return nullptr;
    }

    // Binds the data, the item and the current script before a run.
    virtual void InitBeforeExec(TData* data, int itemID, T* script)
    {
        FData = data;
        this->SetNativeItemID(itemID);
        FCurrentScript = script;
    }
    TData* Data() const { return FData; }
    void SetData(TData* data) { FData = data; }
    T* CurrentScript() const { return FCurrentScript; }
    void SetCurrentScript(T* script) { FCurrentScript = script; }
    // While a script runs another: the caller's engine, whose values the
    // callee's initialisation lines start from. None otherwise.
    TScriptEngine* CallingEngine() const { return FCallingEngine; }

    // The dispatcher of the family's functions (name in upper case).
    virtual QVariant CallMethod(const QString& upperName, QVariantList& args) = 0;
    // Records the item the functions compute for and registers the
    // family's functions on the engine.
    void PerformScriptMethods(bool isGroup, int itemID, int bookID, TScriptEngine& engine) override
    {
        FItem = {isGroup, itemID, bookID};
        for (const char* declaration : Description.Functions)
            engine.AddMethod(QString::fromLatin1(declaration),
                             [this](const QString& upperName, QVariantList& args) { return CallMethod(upperName, args); });
    }
    void SetNativeItemID(int itemID) override
    {
        TAbstScriptListBase::SetNativeItemID(itemID);
        FItem.ItemID = itemID;
    }
    void ClearGlobalScript() override
    {
        FCurrentScript = nullptr;
        FCallingEngine = nullptr;
    }
    void Clear() override
    {
        TAbstScriptList<T>::Clear();
        ClearGlobalScript();
        FData = nullptr;
    }
    // As the application's cache: loading and emptying drop every script.
    void Load() override { Clear(); }
    void Empty() override { Clear(); }

protected:
    TScriptFamilyList() = default;

    // The stored script of an item or a group of a book, made with
    // NewScript (cached and compiled); none when there is none.
    virtual T* LoadScript(bool isGroup, int bookID, int itemID) = 0;
    // The group whose script an item without its own uses; 0 for none.
    virtual int GroupOf(int itemID) = 0;
    // The parent of a group, 0 at the root; none for a group the tree
    // does not have, which ends the walk without a script.
    virtual std::optional<int> ParentOf(int groupID) = 0;

    // The script that calls: the innermost one called, else the current one.
    T* Caller() { return this->StackScript().empty() ? FCurrentScript : this->StackScript().back(); }
    // Runs `callee` from inside `caller`: while it runs it is current and
    // on the stack, and its initialisation lines read the caller's values;
    // then its dictionary variables, and those of `sharedNames` that both
    // engines have, go back to the caller. However it ends, the caller is
    // current again. Without a callee the caller stays current.
    void RunCalled(T* caller, T* callee, const QStringList& sharedNames = {})
    {
        // Finding the callee may have compiled it, which made it current.
        FCurrentScript = caller;
        if (!callee)
            return;
        TScriptEngine* const previousCalling = FCallingEngine;
        const auto restore = ScopeExit([this, caller, previousCalling] {
            FCallingEngine = previousCalling;
            if (!this->StackScript().empty())
                this->StackScript().pop_back();
            FCurrentScript = caller;
        });
        FCurrentScript = callee;
        this->StackScript().push_back(callee);
        FCallingEngine = &caller->Engine();
        callee->Execute();
        TScriptEngine& to = caller->Engine();
        const TScriptEngine& from = callee->Engine();
        for (const QString& name : this->GetVarNames())
            to.SetVariable(name, from.Variable(name));
        if (sharedNames.isEmpty())
            return;
        const QStringList callerNames = to.VariableNames(), calleeNames = from.VariableNames();
        for (const QString& name : sharedNames)
            if (callerNames.contains(name, Qt::CaseInsensitive) && calleeNames.contains(name, Qt::CaseInsensitive)) {
                try {
                    to.SetVariable(name, from.Variable(name));
                } catch (const Exception&) {
                }
            }
    }
    // Runs the global script a name stands for, of the calling script's
    // book, from inside that script; nothing under a check, without a
    // caller or for a name that is none.
    void CallGlobalScript(const QString& gsName, const QStringList& sharedNames = {})
    {
        if (this->UnderCheck())
            return;
        T* caller = Caller();
        if (!caller)
            return;
        const int id = Description.Decode(gsName, Description.GlobalScriptKind);
        if (id == 0)
            return;
        RunCalled(caller, GetScript(false, caller->BookID, id), sharedNames);
    }
    // The phase the assignment guard sees: 1 under a check, else the
    // current script's "InitFinish" (1 once its initialisation lines ran;
    // 0 before, and without a current script).
    int GuardPhase() const
    {
        if (this->UnderCheck())
            return 1;
        return FCurrentScript ? static_cast<int>(FCurrentScript->Engine().Variable(QStringLiteral("InitFinish")).toDouble()) : 0;
    }

    struct TItemContext {
        bool IsGroup = false;
        int ItemID = 0;
        int BookID = 0;
    };
    // The item the functions compute for, as PerformScriptMethods recorded
    // it; SetNativeItemID replaces its id.
    TItemContext FItem;

private:
    TData* FData = nullptr;
    T* FCurrentScript = nullptr;
    TScriptEngine* FCallingEngine = nullptr;
};
