#pragma once
// Members of the program's objects in a compiled program: method calls,
// property reads and property assignments. The object's class and the
// member are found when the statement runs, since the script's variables
// hold objects of any class.

#include "platform/script/ScriptClass.h"
#include "platform/script/detail/ScriptAst.h"

namespace scriptengine {

struct TClassMember {
    QString Name;
    QString UpperName;
    bool IsProperty = false;
    // Methods.
    TSignature Sig;
    TScriptClassMethod Method;
    // Properties.
    TScriptType Type = TScriptType::Variant;
    TScriptPropertyGetter Getter;
    TScriptPropertySetter Setter;
};

// The object a value holds and the member a name finds for it.
struct TBoundMember {
    QObject* Instance = nullptr;
    QString ClassName; // of the class that holds the member
    std::shared_ptr<const TClassMember> Member;
};

// Raises with the script's message when the value is no live object or its
// class has no such member.
TBoundMember BindMember(const TRuntime& rt, const TValue& object, const QString& name);

// obj.Name, obj.Name(args): a property read or a method call.
class TMemberExpr : public TExpr {
public:
    TMemberExpr(TPos pos, TExprPtr base, QString name, std::vector<TExprPtr> args, bool argList)
        : TExpr(pos), Base(std::move(base)), Name(std::move(name)), Args(std::move(args)), ArgList(argList)
    {
    }
    TValue Eval(TRuntime& rt) const override;
    TExprPtr Base;
    QString Name;
    std::vector<TExprPtr> Args;
    bool ArgList;            // written with brackets
    bool Statement = false;  // stands alone, so a procedure may be called

private:
    TValue CallMethod(TRuntime& rt, const TBoundMember& bound) const;
};

// obj.Name := value.
class TMemberAssignStmt : public TStmt {
public:
    TMemberAssignStmt(TPos pos, TExprPtr base, QString name, TExprPtr value)
        : TStmt(pos), Base(std::move(base)), Name(std::move(name)), Value(std::move(value))
    {
    }
    TFlow Exec(TRuntime& rt) const override;
    TExprPtr Base;
    QString Name;
    TExprPtr Value;
};

} // namespace scriptengine
