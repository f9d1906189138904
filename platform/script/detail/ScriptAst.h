#pragma once
// The compiled form of a program: a tree of expressions and statements whose
// names are already bound to variable slots, constants and functions, so
// that running it looks nothing up by name.

#include "platform/script/ScriptUnit.h"
#include "platform/script/detail/ScriptRuntime.h"

#include <memory>
#include <vector>

namespace scriptengine {

struct TParam {
    QString Name;
    TScriptType Type = TScriptType::Variant;
    bool ByRef = false;
    bool HasDefault = false;
    TValue Default;
};

// The heading of a routine: name, parameters and result type.
struct TSignature {
    QString Name;
    std::vector<TParam> Params;
    bool IsFunction = false;
    TScriptType ResultType = TScriptType::Variant;

    int MinArgs() const;
};

// A function of a unit: either part of the standard library (Builtin) or a
// function the program added (Method).
struct TNativeFunction {
    TSignature Sig;
    QString UpperName;
    TBuiltinFn Builtin = nullptr;
    TRealFn2 Real2 = nullptr;
    TScriptMethod Method;
    QString Category;
    QString Description;
};

// Where a variable lives.
struct TVarSlot {
    enum class TScope : quint8 { Global, Local, LocalRef };
    TScope Scope = TScope::Global;
    int Slot = 0;
    TScriptType Type = TScriptType::Variant;
    QString Name;
};

inline TValue& SlotRef(TRuntime& rt, const TVarSlot& v)
{
    switch (v.Scope) {
    case TVarSlot::TScope::Global: return rt.Globals[size_t(v.Slot)];
    case TVarSlot::TScope::Local: return rt.Frame->Values[size_t(v.Slot)];
    default: return *rt.Frame->Refs[size_t(v.Slot)].Value;
    }
}

// The name the assignment event gets for a variable: for a parameter passed
// by reference, that of the caller's variable it stands for.
inline const QString& SlotName(const TRuntime& rt, const TVarSlot& v)
{
    return v.Scope == TVarSlot::TScope::LocalRef ? *rt.Frame->Refs[size_t(v.Slot)].Name : v.Name;
}

// Stores a value (already of the variable's type) in a variable after the
// assignment event has accepted it; a refused value leaves the variable as
// it was. Every statement that changes a variable goes through here.
inline void StoreChecked(TRuntime& rt, const TVarSlot& v, TValue value)
{
    TValue& target = SlotRef(rt, v);
    if (rt.HasAssignHook() && !rt.AcceptAssignment(SlotName(rt, v), v.Type, target, value))
        return;
    target = std::move(value);
}

// How the numeric fast path reads a value it holds: true with the number in
// real when it is a real, otherwise false with a copy in other.
inline bool RealOrValue(const TValue& v, double& real, TValue& other)
{
    if (v.Kind() == TKind::Double) {
        real = v.Dbl();
        return true;
    }
    other = v;
    return false;
}

class TVarExpr;

class TExpr {
public:
    explicit TExpr(TPos pos) : Pos(pos) {}
    virtual ~TExpr() = default;
    virtual TValue Eval(TRuntime& rt) const = 0;
    // The numeric fast path: true with the value in real when it is a real
    // number, otherwise false with the value in other. Formulas are mostly
    // real arithmetic, which so runs without building values.
    virtual bool EvalReal(TRuntime& rt, double& real, TValue& other) const
    {
        other = Eval(rt);
        if (other.Kind() != TKind::Double)
            return false;
        real = other.Dbl();
        return true;
    }
    virtual bool IsConstant() const { return false; }
    virtual const TVarExpr* AsVariable() const { return nullptr; }
    TPos Pos;
};
using TExprPtr = std::unique_ptr<TExpr>;

class TConstExpr : public TExpr {
public:
    TConstExpr(TPos pos, TValue value) : TExpr(pos), Value(std::move(value)) {}
    TValue Eval(TRuntime&) const override { return Value; }
    bool EvalReal(TRuntime&, double& real, TValue& other) const override { return RealOrValue(Value, real, other); }
    bool IsConstant() const override { return true; }
    TValue Value;
};

// A variable; one subclass per kind of slot so that reading it is direct.
class TVarExpr : public TExpr {
public:
    TVarExpr(TPos pos, TVarSlot var) : TExpr(pos), Var(std::move(var)) {}
    const TVarExpr* AsVariable() const override { return this; }
    TVarSlot Var;
};

template <TVarSlot::TScope Scope>
class TScopedVarExpr : public TVarExpr {
public:
    using TVarExpr::TVarExpr;
    const TValue& Ref(TRuntime& rt) const
    {
        if constexpr (Scope == TVarSlot::TScope::Global)
            return rt.Globals[size_t(Var.Slot)];
        else if constexpr (Scope == TVarSlot::TScope::Local)
            return rt.Frame->Values[size_t(Var.Slot)];
        else
            return *rt.Frame->Refs[size_t(Var.Slot)].Value;
    }
    TValue Eval(TRuntime& rt) const override { return Ref(rt); }
    bool EvalReal(TRuntime& rt, double& real, TValue& other) const override
    {
        return RealOrValue(Ref(rt), real, other);
    }
};

TExprPtr MakeVarExpr(TPos pos, const TVarSlot& var);

// a[i, j], a[i][j], s[i]: indices are applied dimension by dimension.
class TIndexExpr : public TExpr {
public:
    TIndexExpr(TPos pos, TExprPtr base, std::vector<TExprPtr> indices)
        : TExpr(pos), Base(std::move(base)), Indices(std::move(indices)) {}
    TValue Eval(TRuntime& rt) const override;
    TExprPtr Base;
    std::vector<TExprPtr> Indices;
};

class TUnaryExpr : public TExpr {
public:
    TUnaryExpr(TPos pos, TUnOp op, TExprPtr operand) : TExpr(pos), Op(op), Operand(std::move(operand)) {}
    TValue Eval(TRuntime& rt) const override;
    bool IsConstant() const override { return Operand->IsConstant(); }
    TUnOp Op;
    TExprPtr Operand;
};

class TBinaryExpr : public TExpr {
public:
    TBinaryExpr(TPos pos, TBinOp op, TExprPtr left, TExprPtr right)
        : TExpr(pos), Op(op), Left(std::move(left)), Right(std::move(right)) {}
    TValue Eval(TRuntime& rt) const override;
    bool EvalReal(TRuntime& rt, double& real, TValue& other) const override;
    bool IsConstant() const override { return Left->IsConstant() && Right->IsConstant(); }
    TBinOp Op;
    TExprPtr Left, Right;

    // Every case the fast paths leave: integers, texts, Null, errors.
    bool Finish(TRuntime& rt, TValue l, TValue r, double& real, TValue& other) const;
};

// A binary operator node; arithmetic and comparisons get specialised
// nodes (ScriptArith.h).
TExprPtr MakeBinaryExpr(TPos pos, TBinOp op, TExprPtr left, TExprPtr right);

// [a, b, c]: an open array (a one-dimensional variant array) or, on the
// right of "in", a set that may hold ranges (lo..hi).
class TSetExpr : public TExpr {
public:
    struct TItem {
        TExprPtr Low;
        TExprPtr High; // null unless a range
    };
    explicit TSetExpr(TPos pos) : TExpr(pos) {}
    TValue Eval(TRuntime& rt) const override;
    bool Contains(TRuntime& rt, const TValue& value) const;
    std::vector<TItem> Items;
};

class TInExpr : public TExpr {
public:
    TInExpr(TPos pos, TExprPtr value, TExprPtr set) : TExpr(pos), Value(std::move(value)), Set(std::move(set)) {}
    TValue Eval(TRuntime& rt) const override;
    TExprPtr Value;
    TExprPtr Set;
};

enum class TFlow : quint8 { Normal, Break, Continue, Exit };

class TStmt {
public:
    explicit TStmt(TPos pos) : Pos(pos) {}
    virtual ~TStmt() = default;
    virtual TFlow Exec(TRuntime& rt) const = 0;
    TPos Pos;
};
using TStmtPtr = std::unique_ptr<TStmt>;

// A routine declared in the script.
struct TRoutine {
    TSignature Sig;
    TPos Pos;
    int FrameSize = 0;
    int ResultSlot = -1;
    bool HasRefs = false;
    // Starting values of the result and the local variables, set per call.
    std::vector<std::pair<int, TValue>> LocalInits;
    TStmtPtr Body;
};

class TRoutineCallExpr : public TExpr {
public:
    TRoutineCallExpr(TPos pos, const TRoutine* routine, std::vector<TExprPtr> args)
        : TExpr(pos), Routine(routine), Args(std::move(args)) {}
    TValue Eval(TRuntime& rt) const override;
    const TRoutine* Routine;
    std::vector<TExprPtr> Args;
};

class TNativeCallExpr : public TExpr {
public:
    TNativeCallExpr(TPos pos, std::shared_ptr<const TNativeFunction> fn, std::vector<TExprPtr> args)
        : TExpr(pos), Fn(std::move(fn)), Args(std::move(args)) {}
    TValue Eval(TRuntime& rt) const override;
    std::shared_ptr<const TNativeFunction> Fn;
    std::vector<TExprPtr> Args;

private:
    TValue CallMethod(TRuntime& rt, TValue* args, int count) const;
};

class TBlockStmt : public TStmt {
public:
    explicit TBlockStmt(TPos pos) : TStmt(pos) {}
    TFlow Exec(TRuntime& rt) const override;
    std::vector<TStmtPtr> Items;
};

class TAssignStmt : public TStmt {
public:
    TAssignStmt(TPos pos, TVarSlot target, std::vector<TExprPtr> indices, TExprPtr value)
        : TStmt(pos), Target(std::move(target)), Indices(std::move(indices)), Value(std::move(value)) {}
    TFlow Exec(TRuntime& rt) const override;
    TVarSlot Target;
    std::vector<TExprPtr> Indices;
    TExprPtr Value;

protected:
    // The assignment after its step has been counted.
    TFlow Assign(TRuntime& rt) const;

private:
    void AssignElement(TRuntime& rt, TValue value) const;
};

class TExprStmt : public TStmt {
public:
    TExprStmt(TPos pos, TExprPtr expr) : TStmt(pos), Expr(std::move(expr)) {}
    TFlow Exec(TRuntime& rt) const override;
    TExprPtr Expr;
};

class TIfStmt : public TStmt {
public:
    explicit TIfStmt(TPos pos) : TStmt(pos) {}
    TFlow Exec(TRuntime& rt) const override;
    TExprPtr Cond;
    TStmtPtr Then, Else;
};

class TWhileStmt : public TStmt {
public:
    explicit TWhileStmt(TPos pos) : TStmt(pos) {}
    TFlow Exec(TRuntime& rt) const override;
    TExprPtr Cond;
    TStmtPtr Body;
};

class TRepeatStmt : public TStmt {
public:
    explicit TRepeatStmt(TPos pos) : TStmt(pos) {}
    TFlow Exec(TRuntime& rt) const override;
    TStmtPtr Body;
    TExprPtr Cond;
};

class TForStmt : public TStmt {
public:
    explicit TForStmt(TPos pos) : TStmt(pos) {}
    TFlow Exec(TRuntime& rt) const override;
    TVarSlot Var;
    TExprPtr From, To;
    bool Down = false;
    TStmtPtr Body;
};

class TCaseStmt : public TStmt {
public:
    struct TLabel {
        TValue Low, High;
        bool Range = false;
    };
    struct TBranch {
        std::vector<TLabel> Labels;
        TStmtPtr Body;
    };
    explicit TCaseStmt(TPos pos) : TStmt(pos) {}
    TFlow Exec(TRuntime& rt) const override;
    TExprPtr Selector;
    std::vector<TBranch> Branches;
    TStmtPtr Else;
};

class TJumpStmt : public TStmt {
public:
    TJumpStmt(TPos pos, TFlow flow) : TStmt(pos), Flow(flow) {}
    TFlow Exec(TRuntime& rt) const override;
    TFlow Flow;
    // Exit(value) in a function: the value goes to Result first.
    TExprPtr Value;
    TVarSlot Result;
};

class TTryExceptStmt : public TStmt {
public:
    explicit TTryExceptStmt(TPos pos) : TStmt(pos) {}
    TFlow Exec(TRuntime& rt) const override;
    TStmtPtr Body, Handler;
};

class TTryFinallyStmt : public TStmt {
public:
    explicit TTryFinallyStmt(TPos pos) : TStmt(pos) {}
    TFlow Exec(TRuntime& rt) const override;
    TStmtPtr Body, Finally;
};

// Reads a[i, j, ...] out of a value; raises on a value that is no array,
// a wrong number of indices or an index outside the bounds.
TValue IndexValue(const TValue& base, const qint64* indices, int count);

} // namespace scriptengine
