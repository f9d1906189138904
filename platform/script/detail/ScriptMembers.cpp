/*
 * Carries out member access while a script runs: the base is evaluated, the name is bound to a
 * live object's registered member, and the bound getter, method or setter is then called. Values
 * cross to these callbacks as QVariant; arguments and assigned values go through ConvertTo on the
 * way out, results through ConvertLenient on the way back. An exception from a callback is noted
 * with the script position and passed on unchanged.
 */
#include "platform/script/detail/ScriptMembers.h"

#include "platform/base/Exceptions.h"
#include "platform/script/ScriptUnit.h"

#include <QMetaObject>

namespace scriptengine {

namespace {

// The registered class of that name nearest to the script: the engine's
// own unit first, then its parent.
const TScriptClass* FindClass(const TRuntime& rt, const QString& name)
{
    for (const TScriptUnit* unit : {rt.OwnUnit, rt.ParentUnit})
        if (unit)
            if (const TScriptClass* cls = unit->FindClass(name))
                return cls;
    return nullptr;
}

// The class the object counts as: the one it was given with, else the
// nearest registered one of its Qt class chain.
QString ScriptClassOf(const TRuntime& rt, const TScriptObject& object)
{
    if (!object.ClassName().isEmpty())
        return object.ClassName();
    // The walk starts at the most derived class, so the closest registration wins: a QPushButton
    // with only QWidget registered counts as QWidget.
    for (const QMetaObject* meta = object.Instance()->metaObject(); meta; meta = meta->superClass()) {
        const QString name = QString::fromLatin1(meta->className());
        if (FindClass(rt, name))
            return name;
    }
    // With nothing registered the later member search fails, and this name then appears in its
    // message.
    return QString::fromLatin1(object.Instance()->metaObject()->className());
}

// The member in the class or its ancestors; each class may be registered
// in both units, the engine's own additions coming first.
bool FindMember(const TRuntime& rt, const QString& className, const QString& upperName, TBoundMember& bound)
{
    QString name = className;
    // A chain longer than this has a loop in it.
    for (int guard = 0; !name.isEmpty() && guard < 64; ++guard) {
        // The first non-empty parent name is kept, so the parent unit's registration decides the
        // ancestor only when the own unit's gives none.
        QString parent;
        // Both units are asked before climbing, so a member registered on the class in either unit
        // hides an inherited one.
        for (const TScriptUnit* unit : {rt.OwnUnit, rt.ParentUnit}) {
            const TScriptClass* cls = unit ? unit->FindClass(name) : nullptr;
            if (!cls)
                continue;
            if (auto member = cls->FindMember(upperName)) {
                bound.ClassName = cls->Name();
                bound.Member = std::move(member);
                return true;
            }
            if (parent.isEmpty())
                parent = cls->ParentName();
        }
        name = parent;
    }
    return false;
}

TValue ToScript(const QVariant& v, TScriptType type, TPos pos)
{
    const TValue value = TValue::FromVariant(v);
    return WithPos(pos, [&] { return ConvertLenient(type, value); });
}

} // namespace

// The order of checks matters: ScriptClassOf dereferences the instance, so a freed object must be
// refused first. The search uses the upper-case name, while messages keep the script's spelling.
TBoundMember BindMember(const TRuntime& rt, const TValue& object, const QString& name)
{
    if (object.IsNull())
        Fail(QStringLiteral("Object reference is Null: '%1'").arg(name));
    if (object.Kind() != TKind::Other || !TScriptObject::IsObject(object.Other()))
        Fail(QStringLiteral("Object required before '.%1'").arg(name));
    const TScriptObject obj = object.Other().value<TScriptObject>();
    if (!obj.Instance())
        Fail(QStringLiteral("The object has been freed: '%1'").arg(name));
    TBoundMember bound;
    bound.Instance = obj.Instance();
    const QString className = ScriptClassOf(rt, obj);
    if (!FindMember(rt, className, name.toUpper(), bound))
        Fail(QStringLiteral("Undeclared identifier: '%1' of class %2").arg(name, className));
    return bound;
}

TValue TMemberExpr::Eval(TRuntime& rt) const
{
    const TValue object = Base->Eval(rt);
    const TBoundMember bound = WithPos(Pos, [&] { return BindMember(rt, object, Name); });
    const TClassMember& member = *bound.Member;
    if (!member.IsProperty)
        return CallMethod(rt, bound);
    // ArgList differs from a non-empty Args: obj.Name() has no arguments but is still refused for
    // a property.
    if (ArgList)
        FailAt(QStringLiteral("'%1' is a property, not a method").arg(Name), Pos);
    // A property without a getter raises nothing here; it reads as an empty value converted to its
    // type.
    if (!member.Getter)
        return ToScript(QVariant(), member.Type, Pos);
    QVariant v;
    try {
        v = member.Getter(bound.Instance, bound.ClassName, member.UpperName);
    } catch (...) {
        rt.NoteFault(Pos);
        throw;
    }
    return ToScript(v, member.Type, Pos);
}

TValue TMemberExpr::CallMethod(TRuntime& rt, const TBoundMember& bound) const
{
    const TClassMember& member = *bound.Member;
    const TSignature& sig = member.Sig;
    // Signature checks come before the argument loop, so a call with a wrong argument count runs
    // none of its arguments.
    if (!Statement && !sig.IsFunction)
        FailAt(QStringLiteral("Procedure '%1' has no value to use in an expression").arg(Name), Pos);
    if (int(Args.size()) < sig.MinArgs())
        FailAt(QStringLiteral("Not enough actual parameters"), Pos);
    if (Args.size() > sig.Params.size())
        FailAt(QStringLiteral("Too many actual parameters"), Args[sig.Params.size()]->Pos);
    // The list gets one entry per declared parameter. With three parameters, one of them required,
    // a call passing one argument sends that value and two defaults.
    QVariantList list;
    list.reserve(qsizetype(sig.Params.size()));
    for (size_t i = 0; i < sig.Params.size(); ++i) {
        const TParam& p = sig.Params[i];
        if (i >= Args.size()) {
            list.append(p.Default.ToVariant());
            continue;
        }
        const TExpr& arg = *Args[i];
        if (p.ByRef && !arg.AsVariable())
            FailAt(QStringLiteral("Variable required"), arg.Pos);
        const TValue v = arg.Eval(rt);
        // Null skips the conversion, so a method can receive an empty value for a typed parameter.
        if (p.Type == TScriptType::Variant || v.IsNull())
            list.append(v.ToVariant());
        else
            list.append(WithPos(arg.Pos, [&] { return ConvertTo(p.Type, v); }).ToVariant());
    }
    QVariant r;
    try {
        r = member.Method(bound.Instance, bound.ClassName, member.UpperName, list);
    } catch (...) {
        rt.NoteFault(Pos);
        throw;
    }
    // By-reference results are read back from the list after the call, so an exception in the
    // method leaves the variables unwritten. Only passed arguments are visited, as defaults have
    // no variable behind them. Conversion is to the variable's own type, not the parameter's.
    for (size_t i = 0; i < Args.size(); ++i) {
        if (!sig.Params[i].ByRef)
            continue;
        const TVarSlot& var = Args[i]->AsVariable()->Var;
        const TValue v = TValue::FromVariant(list.value(qsizetype(i)));
        StoreChecked(rt, var, WithPos(Args[i]->Pos, [&] { return ConvertTo(var.Type, v); }));
    }
    if (!sig.IsFunction)
        return TValue();
    return ToScript(r, sig.ResultType, Pos);
}

// The member and its setter are checked before the right side is evaluated, so assigning to a
// read-only property never runs that expression. Unlike a method argument, a Null value goes
// through ConvertTo too.
TFlow TMemberAssignStmt::Exec(TRuntime& rt) const
{
    rt.Step(Pos);
    const TValue object = Base->Eval(rt);
    const TBoundMember bound = WithPos(Pos, [&] { return BindMember(rt, object, Name); });
    const TClassMember& member = *bound.Member;
    if (!member.IsProperty)
        FailAt(QStringLiteral("Left side cannot be assigned to"), Pos);
    if (!member.Setter)
        FailAt(QStringLiteral("Cannot assign to a read-only property: '%1'").arg(Name), Pos);
    const TValue value = Value->Eval(rt);
    const TValue converted = WithPos(Pos, [&] { return ConvertTo(member.Type, value); });
    try {
        member.Setter(bound.Instance, bound.ClassName, member.UpperName, converted.ToVariant());
    } catch (...) {
        rt.NoteFault(Pos);
        throw;
    }
    return TFlow::Normal;
}

} // namespace scriptengine
