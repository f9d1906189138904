#pragma once
// Turns a program text into its compiled form: parses it, binds every name
// (variables to slots, calls to routines of the script or of the units) and
// folds constant expressions. Errors raise TScriptFault with the position of
// the offending token.

#include "platform/script/detail/ScriptAst.h"

#include <QHash>
#include <memory>

namespace scriptengine {

// The global variables of an engine: those the program added by name and
// those the compiled program declares, in one array of slots.
class TGlobalStore {
public:
    struct TInfo {
        QString Name;
        TScriptType Type = TScriptType::Variant;
        bool Host = false; // added by the program, kept across compilations
    };

    int Add(const QString& name, TScriptType type, TValue value, bool host = false);
    int IndexOf(const QString& name) const; // -1 when absent
    // Drops the variables of the compiled program (slots are renumbered).
    void KeepHostOnly();
    void Clear();
    int Count() const { return int(Values.size()); }

    // Keeps the values the compiled program declares as those every run
    // starts with.
    void KeepStartValues();
    // Marks a value the program wrote between runs: the next run starts with it.
    void NoteWritten(int slot);
    // Puts the program's variables back to their start values, except those
    // written since the last run.
    void Restart();

    std::vector<TValue> Values;
    std::vector<TInfo> Infos;

private:
    QHash<QString, int> FIndex; // upper-case name to slot
    // The program's own variables take the slots from FFirstOwn to the
    // end of FStart (those the program adds come first or after them).
    std::vector<TValue> FStart;
    size_t FFirstOwn = 0;
    std::vector<char> FWritten;
    bool FAnyWritten = false;
};

struct TSymbol {
    enum class TKind : quint8 { Var, Const, Routine, Native, Exit, Break, Continue };
    TKind Kind = TKind::Var;
    TVarSlot Var;
    TValue Const;
    TRoutine* Routine = nullptr;
    std::shared_ptr<const TNativeFunction> Native;
};

struct TProgram {
    std::vector<std::unique_ptr<TRoutine>> Routines;
    std::unique_ptr<TBlockStmt> Main;
    // The names declared at the top level, for expressions evaluated later.
    QHash<QString, TSymbol> Symbols;
};

// Where names that the script does not declare are looked up, in order.
struct TNameSources {
    const TGlobalStore* Globals = nullptr;
    const TScriptUnit* Own = nullptr;
    const TScriptUnit* Parent = nullptr;
};

// Declares the program's global variables in the store.
std::unique_ptr<TProgram> CompileProgram(const QString& text, TGlobalStore& globals, const TNameSources& names);
// An expression over the top-level names of a compiled program (or none).
TExprPtr CompileExpression(const QString& text, const TProgram* program, const TNameSources& names);
// "function Name(A: String; var B: Integer = 0): Variant".
TSignature ParseDeclaration(const QString& text);
// A type name of a declaration ("Double", "TDateTime"); false if unknown.
bool TypeFromName(const QString& name, TScriptType& type);

} // namespace scriptengine
