#pragma once
// Arithmetic and comparison nodes specialised by operator and by the shape
// of their operands: a global variable or a constant is read in place
// instead of through a call, so that formula arithmetic stays close to the
// cost of the operation itself.

#include "platform/script/detail/ScriptAst.h"

namespace scriptengine {

// Any operand: asks the node. Evaluating it may have effects, so it cannot
// be looked at before it is its turn.
struct TNodeOperand {
    static constexpr bool Peekable = false;
    explicit TNodeOperand(const TExpr& e) : Expr(&e) {}
    bool Real(TRuntime& rt, double& real, TValue& other) const { return Expr->EvalReal(rt, real, other); }
    const TExpr* Expr;
};

// A global variable: read from its slot.
struct TGlobalOperand {
    static constexpr bool Peekable = true;
    explicit TGlobalOperand(const TExpr& e) : Slot(size_t(e.AsVariable()->Var.Slot)) {}
    // 1 for a real, 2 for an integer (given as a real), 0 for anything else.
    int Peek(TRuntime& rt, double& real) const
    {
        const TValue& v = rt.Globals[Slot];
        if (v.Kind() == TKind::Double) {
            real = v.Dbl();
            return 1;
        }
        if (v.Kind() == TKind::Int) {
            real = double(v.Int());
            return 2;
        }
        return 0;
    }
    bool Real(TRuntime& rt, double& real, TValue& other) const { return RealOrValue(rt.Globals[Slot], real, other); }
    size_t Slot;
};

// A constant: kept in the node.
struct TConstOperand {
    static constexpr bool Peekable = true;
    explicit TConstOperand(const TExpr& e)
        : Value(static_cast<const TConstExpr&>(e).Value),
          Shape(Value.Kind() == TKind::Double ? 1 : Value.Kind() == TKind::Int ? 2 : 0),
          AsReal(Shape == 1 ? Value.Dbl() : Shape == 2 ? double(Value.Int()) : 0.0)
    {
    }
    int Peek(TRuntime&, double& real) const
    {
        real = AsReal;
        return Shape;
    }
    bool Real(TRuntime&, double& real, TValue& other) const { return RealOrValue(Value, real, other); }
    TValue Value;
    int Shape;
    double AsReal;
};

// Reads both operands; an integer meeting a real becomes a real.
template <class L, class R>
inline void ReadOperands(TRuntime& rt, const L& left, const R& right, double& a, double& b, TValue& l, TValue& r,
                         bool& realA, bool& realB)
{
    realA = left.Real(rt, a, l);
    realB = right.Real(rt, b, r);
    if (realA != realB) {
        if (!realA && l.Kind() == TKind::Int) {
            a = double(l.Int());
            realA = true;
        } else if (!realB && r.Kind() == TKind::Int) {
            b = double(r.Int());
            realB = true;
        }
    }
}

// +, -, *, /.
template <TBinOp O, class L, class R>
class TArithExpr final : public TBinaryExpr {
public:
    TArithExpr(TPos pos, TExprPtr left, TExprPtr right)
        : TBinaryExpr(pos, O, std::move(left), std::move(right)), FLeft(*Left), FRight(*Right)
    {
    }
    TValue Eval(TRuntime& rt) const override
    {
        double real = 0;
        TValue other;
        if (EvalReal(rt, real, other))
            return TValue(real);
        return other;
    }
    bool EvalReal(TRuntime& rt, double& real, TValue& other) const override
    {
        // Two operands that can be looked at without effects, a real and a
        // real or an integer: no values are built at all.
        if constexpr (L::Peekable && R::Peekable) {
            double a, b;
            const int shapeA = FLeft.Peek(rt, a);
            const int shapeB = FRight.Peek(rt, b);
            if (shapeA && shapeB && (shapeA == 1 || shapeB == 1) && Apply(a, b, real))
                return true;
        }
        return General(rt, real, other);
    }

private:
    static bool Apply(double a, double b, double& real)
    {
        double x;
        if constexpr (O == TBinOp::Add)
            x = a + b;
        else if constexpr (O == TBinOp::Sub)
            x = a - b;
        else if constexpr (O == TBinOp::Mul)
            x = a * b;
        else
            x = a / b;
        // Finite and no division by zero; anything else raises in Finish.
        if (x - x == 0.0 && (O != TBinOp::Divide || b != 0.0)) {
            real = x;
            return true;
        }
        return false;
    }

    bool General(TRuntime& rt, double& real, TValue& other) const
    {
        double a = 0, b = 0;
        TValue l, r;
        bool realA, realB;
        ReadOperands(rt, FLeft, FRight, a, b, l, r, realA, realB);
        if (realA && realB && Apply(a, b, real))
            return true;
        if (realA)
            l = TValue(a);
        if (realB)
            r = TValue(b);
        return Finish(rt, std::move(l), std::move(r), real, other);
    }

    L FLeft;
    R FRight;
};

// =, <>, <, <=, >, >=.
template <TBinOp O, class L, class R>
class TCompareExpr final : public TBinaryExpr {
public:
    TCompareExpr(TPos pos, TExprPtr left, TExprPtr right)
        : TBinaryExpr(pos, O, std::move(left), std::move(right)), FLeft(*Left), FRight(*Right)
    {
    }
    TValue Eval(TRuntime& rt) const override
    {
        // A real beside a real or an integer: compared as reals, without
        // building the operands' values.
        if constexpr (L::Peekable && R::Peekable) {
            double x, y;
            const int shapeA = FLeft.Peek(rt, x);
            const int shapeB = FRight.Peek(rt, y);
            if (shapeA && shapeB && (shapeA == 1 || shapeB == 1))
                return TValue(Test(x, y));
        }
        double a = 0, b = 0;
        TValue l, r;
        bool realA, realB;
        ReadOperands(rt, FLeft, FRight, a, b, l, r, realA, realB);
        if (realA && realB)
            return TValue(Test(a, b));
        if (l.Kind() == TKind::Int && r.Kind() == TKind::Int)
            return TValue(Test(l.Int(), r.Int()));
        if (realA)
            l = TValue(a);
        if (realB)
            r = TValue(b);
        double real = 0;
        TValue other;
        Finish(rt, std::move(l), std::move(r), real, other);
        return other;
    }
    bool EvalReal(TRuntime& rt, double&, TValue& other) const override
    {
        other = Eval(rt);
        return false;
    }

private:
    template <class T>
    static bool Test(T a, T b)
    {
        if constexpr (O == TBinOp::Eq)
            return a == b;
        else if constexpr (O == TBinOp::Ne)
            return a != b;
        else if constexpr (O == TBinOp::Lt)
            return a < b;
        else if constexpr (O == TBinOp::Le)
            return a <= b;
        else if constexpr (O == TBinOp::Gt)
            return a > b;
        else
            return a >= b;
    }

    L FLeft;
    R FRight;
};

} // namespace scriptengine
