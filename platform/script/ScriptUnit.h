#pragma once
// A set of functions and constants that scripts can call: each engine has
// its own, and every engine also sees its parent, normally the global unit
// with the standard library (Abs, Round, Copy, Format, VarArrayCreate ...).
// Functions are added from their declaration text, as a script would
// declare them, with one handler that receives the name in upper case and
// the arguments; the same goes for the classes of the program's objects
// (ScriptClass.h). There is nothing else a script can reach, in particular
// no files, processes, network or databases.

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>

class TScriptClass;

namespace scriptengine {
class TValue;
class TRuntime;
struct TNativeFunction;
using TBuiltinFn = TValue (*)(TValue* args, int count, TRuntime& rt);
// The same function of two reals, for when both arguments are reals: what
// the builtin would give for them, without building values.
using TRealFn2 = double (*)(double a, double b);
} // namespace scriptengine

// The handler of functions added by the program. Arguments arrive converted
// to the declared parameter types (Null stays Null); the handler may change
// the elements of "var" parameters. A procedure's result is ignored; a
// function declared with a type gets its result converted to that type, an
// empty (null) result becoming 0, '' or False.
using TScriptMethod = std::function<QVariant(const QString& upperName, QVariantList& args)>;

class TScriptUnit {
public:
    TScriptUnit();
    ~TScriptUnit();
    TScriptUnit(const TScriptUnit&) = delete;
    TScriptUnit& operator=(const TScriptUnit&) = delete;

    // "function GetMin(AQltID: string): Variant", "procedure Inherit".
    // A second function of the same name replaces the first. A declaration
    // that does not parse raises EScriptError.
    void AddMethod(const QString& syntax, TScriptMethod callback, const QString& category = QString(),
                   const QString& description = QString());
    void AddConst(const QString& name, const QVariant& value);
    bool HasFunction(const QString& name) const;
    QStringList FunctionNames() const;
    // A class of the program's objects (ScriptClass.h); an existing class
    // of that name is returned as it is, given the parent when it had none.
    TScriptClass& AddClass(const QString& name, const QString& parentName = QString());
    const TScriptClass* FindClass(const QString& name) const;
    void Clear();

    // The standard library alone, the parent of an engine made without a
    // library (ScriptLibrary.h holds the program's unit, which adds to it).
    static const TScriptUnit& Standard();

    // For the compiler and the standard library.
    void AddBuiltin(const QString& syntax, scriptengine::TBuiltinFn fn, scriptengine::TRealFn2 real = nullptr);
    std::shared_ptr<const scriptengine::TNativeFunction> FindFunction(const QString& upperName) const;
    bool FindConst(const QString& upperName, QVariant& value) const;

private:
    void Add(std::shared_ptr<scriptengine::TNativeFunction> fn);

    QHash<QString, std::shared_ptr<const scriptengine::TNativeFunction>> FFunctions;
    QHash<QString, QVariant> FConsts;
    QHash<QString, std::shared_ptr<TScriptClass>> FClasses; // by upper-case name
};
