/*
 * Keeps functions, constants and classes in hash tables keyed by upper-case name, which makes
 * script names case-insensitive. AddMethod and AddBuiltin both parse a declaration into a
 * signature, attach their kind of handler and end in Add, where a later function of the same name
 * takes the place of the earlier one. FindFunction and FindConst expect a name already in upper
 * case, while HasFunction and FindClass convert it themselves.
 */
#include "platform/script/ScriptUnit.h"

#include "platform/script/ScriptClass.h"
#include "platform/script/ScriptErrors.h"
#include "platform/script/detail/ScriptCompiler.h"
#include "platform/script/detail/ScriptStdLib.h"

using namespace scriptengine;

namespace {

// Turns the parser's TScriptFault into the EScriptError that callers of a unit expect, quoting the
// whole declaration.
TSignature Declared(const QString& syntax)
{
    try {
        return ParseDeclaration(syntax);
    } catch (const TScriptFault& fault) {
        throw EScriptError(QStringLiteral("Invalid declaration \"%1\": %2").arg(syntax, fault.Message));
    }
}

} // namespace

TScriptUnit::TScriptUnit() = default;
TScriptUnit::~TScriptUnit() = default;

void TScriptUnit::AddMethod(const QString& syntax, TScriptMethod callback, const QString& category,
                            const QString& description)
{
    if (!callback)
        throw EScriptError(QStringLiteral("No handler for \"%1\"").arg(syntax));
    auto fn = std::make_shared<TNativeFunction>();
    // A declaration that does not parse throws here, before Add, so the unit keeps what it had.
    fn->Sig = Declared(syntax);
    fn->Method = std::move(callback);
    fn->Category = category;
    fn->Description = description;
    Add(std::move(fn));
}

void TScriptUnit::AddBuiltin(const QString& syntax, TBuiltinFn builtin, TRealFn2 real)
{
    auto fn = std::make_shared<TNativeFunction>();
    fn->Sig = Declared(syntax);
    fn->Builtin = builtin;
    fn->Real2 = real;
    Add(std::move(fn));
}

void TScriptUnit::Add(std::shared_ptr<TNativeFunction> fn)
{
    fn->UpperName = fn->Sig.Name.toUpper();
    // Compiled programs keep their own reference, so a replaced function
    // stays valid for them until they are compiled again.
    const QString key = fn->UpperName;
    // The key is a copy because fn is moved in this same call and might be empty before
    // fn->UpperName were read.
    FFunctions.insert(key, std::move(fn));
}

void TScriptUnit::AddConst(const QString& name, const QVariant& value)
{
    FConsts.insert(name.toUpper(), value);
}

bool TScriptUnit::HasFunction(const QString& name) const
{
    return FFunctions.contains(name.toUpper());
}

QStringList TScriptUnit::FunctionNames() const
{
    QStringList names;
    for (const auto& fn : FFunctions)
        names.append(fn->Sig.Name);
    names.sort(Qt::CaseInsensitive);
    return names;
}

TScriptClass& TScriptUnit::AddClass(const QString& name, const QString& parentName)
{
    const QString key = name.trimmed().toUpper();
    if (key.isEmpty())
        throw EScriptError(QStringLiteral("A class needs a name"));
    // For a new name operator[] inserts an empty pointer, which the next test takes as the sign to
    // create the class. A parent given for a class that already has one is ignored.
    auto& cls = FClasses[key];
    if (!cls)
        cls = std::make_shared<TScriptClass>(name.trimmed(), parentName.trimmed());
    else if (cls->ParentName().isEmpty())
        cls->SetParentName(parentName.trimmed());
    return *cls;
}

const TScriptClass* TScriptUnit::FindClass(const QString& name) const
{
    // An unknown name yields an empty shared pointer and so null. The caller gets no share in the
    // ownership.
    return FClasses.value(name.toUpper()).get();
}

void TScriptUnit::Clear()
{
    FFunctions.clear();
    FConsts.clear();
    FClasses.clear();
}

std::shared_ptr<const TNativeFunction> TScriptUnit::FindFunction(const QString& upperName) const
{
    return FFunctions.value(upperName);
}

bool TScriptUnit::FindConst(const QString& upperName, QVariant& value) const
{
    const auto it = FConsts.constFind(upperName);
    if (it == FConsts.constEnd())
        return false;
    value = it.value();
    return true;
}

namespace {
// The standard library as a unit, built once and never changed.
class TStandardUnit : public TScriptUnit {
public:
    // Filling the unit in a constructor lets Standard() hold it as a const object.
    TStandardUnit() { RegisterStandardLibrary(*this); }
};
} // namespace

const TScriptUnit& TScriptUnit::Standard()
{
    static const TStandardUnit unit;
    return unit;
}
