/*
 * Holds the members a class offers to scripts and wraps program objects as script values.
 * AddMethod and AddProperty build a complete member and file it under its upper-case name, where
 * FindMember later looks it up. A TScriptObject travels inside a QVariant and is recognised there
 * by its meta type.
 */
#include "platform/script/ScriptClass.h"

#include "platform/script/ScriptErrors.h"
#include "platform/script/detail/ScriptCompiler.h"
#include "platform/script/detail/ScriptMembers.h"

using namespace scriptengine;

TScriptClass::TScriptClass(const QString& name, const QString& parentName) : FName(name), FParentName(parentName)
{
}

TScriptClass::~TScriptClass() = default;

// The declaration is parsed before the insert, so a faulty one leaves the class unchanged.
// "procedure LoadPicture(Name: string)" is filed under LOADPICTURE.
TScriptClass& TScriptClass::AddMethod(const QString& syntax, TScriptClassMethod handler)
{
    if (!handler)
        throw EScriptError(QStringLiteral("No handler for \"%1\"").arg(syntax));
    auto member = std::make_shared<TClassMember>();
    try {
        member->Sig = ParseDeclaration(syntax);
    } catch (const TScriptFault& fault) {
        throw EScriptError(QStringLiteral("Invalid declaration \"%1\": %2").arg(syntax, fault.Message));
    }
    member->Name = member->Sig.Name;
    member->UpperName = member->Name.toUpper();
    member->Method = std::move(handler);
    // A copy, because member is moved from in the call that uses the key.
    const QString key = member->UpperName;
    FMembers.insert(key, std::move(member));
    return *this;
}

TScriptClass& TScriptClass::AddProperty(const QString& name, const QString& typeName, TScriptPropertyGetter getter,
                                        TScriptPropertySetter setter)
{
    auto member = std::make_shared<TClassMember>();
    if (!TypeFromName(typeName, member->Type))
        throw EScriptError(QStringLiteral("Undeclared type: '%1'").arg(typeName));
    member->Name = name.trimmed();
    member->UpperName = member->Name.toUpper();
    member->IsProperty = true;
    member->Getter = std::move(getter);
    member->Setter = std::move(setter);
    const QString key = member->UpperName;
    FMembers.insert(key, std::move(member));
    return *this;
}

// Expects the name in upper case already; an unknown one gives a null pointer.
std::shared_ptr<const TClassMember> TScriptClass::FindMember(const QString& upperName) const
{
    return FMembers.value(upperName);
}

// FGiven remembers that there was an object, so that IsFreed can tell a freed one from a null one
// given at the start.
TScriptObject::TScriptObject(QObject* instance, const QString& className)
    : FInstance(instance), FGiven(instance != nullptr), FClassName(className)
{
}

bool TScriptObject::IsObject(const QVariant& v)
{
    return v.metaType() == QMetaType::fromType<TScriptObject>();
}

QObject* TScriptObject::InstanceOf(const QVariant& v)
{
    return IsObject(v) ? v.value<TScriptObject>().Instance() : nullptr;
}
