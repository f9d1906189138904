/*
 * Picks the node class for a binary operator when the tree is built, so that evaluation need not
 * test operator or operand kind again. MakeBinaryExpr turns the operator into a template argument,
 * then Specialised fixes the left operand's shape and WithRight the right one's. Three shapes on
 * two sides give 9 classes per operator, 90 for the ten operators listed.
 */
#include "platform/script/detail/ScriptArith.h"

namespace scriptengine {

namespace {

enum class TShape { Node, Global, Const };

// The answer must agree with the operand class chosen from it: TConstOperand casts to TConstExpr
// unchecked, and TGlobalOperand takes its slot from AsVariable. Locals and by-reference variables
// count as Node.
TShape ShapeOf(const TExpr& e)
{
    if (dynamic_cast<const TConstExpr*>(&e))
        return TShape::Const;
    if (dynamic_cast<const TScopedVarExpr<TVarSlot::TScope::Global>*>(&e))
        return TShape::Global;
    return TShape::Node;
}

template <template <TBinOp, class, class> class TNode, TBinOp O, class L>
TExprPtr WithRight(TPos pos, TExprPtr left, TExprPtr right)
{
    switch (ShapeOf(*right)) {
    case TShape::Global: return std::make_unique<TNode<O, L, TGlobalOperand>>(pos, std::move(left), std::move(right));
    case TShape::Const: return std::make_unique<TNode<O, L, TConstOperand>>(pos, std::move(left), std::move(right));
    default: return std::make_unique<TNode<O, L, TNodeOperand>>(pos, std::move(left), std::move(right));
    }
}

template <template <TBinOp, class, class> class TNode, TBinOp O>
TExprPtr Specialised(TPos pos, TExprPtr left, TExprPtr right)
{
    switch (ShapeOf(*left)) {
    case TShape::Global: return WithRight<TNode, O, TGlobalOperand>(pos, std::move(left), std::move(right));
    case TShape::Const: return WithRight<TNode, O, TConstOperand>(pos, std::move(left), std::move(right));
    default: return WithRight<TNode, O, TNodeOperand>(pos, std::move(left), std::move(right));
    }
}

} // namespace

TExprPtr MakeBinaryExpr(TPos pos, TBinOp op, TExprPtr left, TExprPtr right)
{
    TExprPtr l = std::move(left), r = std::move(right);
    switch (op) {
    case TBinOp::Add: return Specialised<TArithExpr, TBinOp::Add>(pos, std::move(l), std::move(r));
    case TBinOp::Sub: return Specialised<TArithExpr, TBinOp::Sub>(pos, std::move(l), std::move(r));
    case TBinOp::Mul: return Specialised<TArithExpr, TBinOp::Mul>(pos, std::move(l), std::move(r));
    case TBinOp::Divide: return Specialised<TArithExpr, TBinOp::Divide>(pos, std::move(l), std::move(r));
    case TBinOp::Eq: return Specialised<TCompareExpr, TBinOp::Eq>(pos, std::move(l), std::move(r));
    case TBinOp::Ne: return Specialised<TCompareExpr, TBinOp::Ne>(pos, std::move(l), std::move(r));
    case TBinOp::Lt: return Specialised<TCompareExpr, TBinOp::Lt>(pos, std::move(l), std::move(r));
    case TBinOp::Le: return Specialised<TCompareExpr, TBinOp::Le>(pos, std::move(l), std::move(r));
    case TBinOp::Gt: return Specialised<TCompareExpr, TBinOp::Gt>(pos, std::move(l), std::move(r));
    case TBinOp::Ge: return Specialised<TCompareExpr, TBinOp::Ge>(pos, std::move(l), std::move(r));
    // And and Or must come here, because the short circuit lives in TBinaryExpr::EvalReal; the
    // specialised nodes read both operands.
    default: return std::make_unique<TBinaryExpr>(pos, op, std::move(l), std::move(r));
    }
}

} // namespace scriptengine
