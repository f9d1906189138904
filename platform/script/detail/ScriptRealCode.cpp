/*
 * Turns real arithmetic on global variables and constants into a flat list of steps around one
 * accumulator, run in place of the expression tree. MakeAssignStmt tries to build such code for
 * each plain assignment, and JoinRealAssignments merges neighbouring ones into a single list with
 * Store steps. The code handles only globals that hold a Double at that moment, and it refuses
 * zero or non-finite divisors and non-finite results. A refusal is no error: the statement is
 * executed the general way instead, so a refused assignment must not have written its target.
 */
#include "platform/script/detail/ScriptRealCode.h"

#include <algorithm>

namespace scriptengine {

namespace {

// Nesting of operands the code takes at most; deeper arithmetic stays a tree.
constexpr int kMaxDepth = 16;

// Infinity minus infinity and NaN minus NaN are both NaN, which equals nothing, so only finite
// numbers give true. This relies on IEEE arithmetic; a build that lets the compiler assume finite
// math would break it.
bool Finite(double x)
{
    return x - x == 0.0;
}

// Where a step refuses: the stores done so far go back to the caller.
bool Refused(int& storesDone, int stores)
{
    storesDone = stores;
    return false;
}

} // namespace

// The operator is written for every binary expression, so it has meaning only when the result is
// true.
bool TRealCode::IsArith(const TExpr& e, TBinOp& op)
{
    const auto* binary = dynamic_cast<const TBinaryExpr*>(&e);
    if (!binary)
        return false;
    op = binary->Op;
    return op == TBinOp::Add || op == TBinOp::Sub || op == TBinOp::Mul || op == TBinOp::Divide;
}

// Fills slot for Global and value for Const, and leaves the other untouched. Callers start both at
// 0 and can therefore pass the pair into a step without asking which one applies.
TRealCode::TLeaf TRealCode::LeafOf(const TExpr& e, int& slot, double& value)
{
    if (const auto* c = dynamic_cast<const TConstExpr*>(&e)) {
        if (c->Value.Kind() == TKind::Double) {
            value = c->Value.Dbl();
            return TLeaf::Const;
        }
        // An integer beside a real is read as a real, as the tree does.
        if (c->Value.Kind() == TKind::Int) {
            value = double(c->Value.Int());
            return TLeaf::Const;
        }
        return TLeaf::None;
    }
    if (dynamic_cast<const TScopedVarExpr<TVarSlot::TScope::Global>*>(&e)) {
        slot = e.AsVariable()->Var.Slot;
        return TLeaf::Global;
    }
    return TLeaf::None;
}

// A lone constant is refused because a LoadConst step would turn an integer into a real: a Variant
// given 1 must not end up with 1.0. A lone global is accepted, as Run checks its kind. Emit may
// fail after adding steps, hence the second clear.
bool TRealCode::Build(const TExpr& e)
{
    FSteps.clear();
    FDepth = 0;
    if (dynamic_cast<const TConstExpr*>(&e) || !Emit(e, 0)) {
        FSteps.clear();
        return false;
    }
    return true;
}

// Appends steps that leave the value of the expression in the accumulator. The depth is the number
// of stack entries already in use at that point. After false the list may hold a partial sequence,
// so the whole build has to be dropped.
bool TRealCode::Emit(const TExpr& e, int depth)
{
    int slot = 0;
    double value = 0;
    switch (LeafOf(e, slot, value)) {
    case TLeaf::Global: FSteps.push_back({TCode::LoadGlobal, slot, 0, 0}); return true;
    case TLeaf::Const: FSteps.push_back({TCode::LoadConst, 0, 0, value}); return true;
    case TLeaf::None: break;
    }
    if (const auto* unary = dynamic_cast<const TUnaryExpr*>(&e)) {
        // The minus of a constant is folded already; that of a variable or
        // of arithmetic negates a real.
        if (unary->Op != TUnOp::Neg || unary->Operand->IsConstant() || !Emit(*unary->Operand, depth))
            return false;
        FSteps.push_back({TCode::Neg, 0, 0, 0});
        return true;
    }
    if (const auto* call = dynamic_cast<const TNativeCallExpr*>(&e)) {
        // Both arguments constant: the builtin decides the kind of the result.
        if (!call->Fn->Real2 || call->Args.size() != 2 || depth + 1 > kMaxDepth
            || (call->Args[0]->IsConstant() && call->Args[1]->IsConstant()) || !Emit(*call->Args[0], depth))
            return false;
        // The first argument waits on the stack while the second is computed in the accumulator,
        // which is why the second is emitted one level deeper.
        FSteps.push_back({TCode::Push, 0, 0, 0});
        FDepth = std::max(FDepth, depth + 1);
        if (!Emit(*call->Args[1], depth + 1))
            return false;
        FSteps.push_back({TCode::Call2, 0, 0, 0, call->Fn->Real2});
        return true;
    }
    TBinOp op;
    if (!IsArith(e, op))
        return false;
    const auto& binary = static_cast<const TBinaryExpr&>(e);
    int slotL = 0, slotR = 0;
    double valueL = 0, valueR = 0;
    const TLeaf leafL = LeafOf(*binary.Left, slotL, valueL);
    const TLeaf leafR = LeafOf(*binary.Right, slotR, valueR);
    // Two constants make no real of their own (integers stay integers).
    if (leafL == TLeaf::Const && leafR == TLeaf::Const)
        return false;
    const int index = op == TBinOp::Add ? 0 : op == TBinOp::Sub ? 1 : op == TBinOp::Mul ? 2 : 3;
    // Two leaves: one step.
    if (leafL == TLeaf::Global && leafR == TLeaf::Global) {
        static constexpr TCode kCodes[] = {TCode::AddGlobals, TCode::SubGlobals, TCode::MulGlobals, TCode::DivGlobals};
        FSteps.push_back({kCodes[index], slotL, slotR, 0});
        return true;
    }
    if (leafL == TLeaf::Global && leafR == TLeaf::Const) {
        static constexpr TCode kCodes[] = {TCode::AddGlobalConst, TCode::SubGlobalConst, TCode::MulGlobalConst,
                                           TCode::DivGlobalConst};
        FSteps.push_back({kCodes[index], slotL, 0, valueR});
        return true;
    }
    // Add and Mul reuse the global-first codes, as order does not matter there. For 10 / g the
    // step is DivConstGlobal with the slot of g and the value 10.
    if (leafL == TLeaf::Const && leafR == TLeaf::Global) {
        static constexpr TCode kCodes[] = {TCode::AddGlobalConst, TCode::SubConstGlobal, TCode::MulGlobalConst,
                                           TCode::DivConstGlobal};
        FSteps.push_back({kCodes[index], slotR, 0, valueL});
        return true;
    }
    // A leaf on the right needs no stack: (a + b) * c becomes AddGlobals for a and b, then
    // MulGlobal for c.
    if (leafR != TLeaf::None) {
        if (!Emit(*binary.Left, depth))
            return false;
        static constexpr TCode kGlobal[] = {TCode::AddGlobal, TCode::SubGlobal, TCode::MulGlobal, TCode::DivGlobal};
        static constexpr TCode kConst[] = {TCode::AddConst, TCode::SubConst, TCode::MulConst, TCode::DivConst};
        FSteps.push_back({leafR == TLeaf::Global ? kGlobal[index] : kConst[index], slotR, 0, valueR});
        return true;
    }
    // Here the right side is computed first and the leaf is applied from the left: 10 - a * b
    // becomes MulGlobals, then RSubConst with 10, which computes 10 minus the accumulator.
    if (leafL != TLeaf::None) {
        // Sums and products of reals do not depend on the order of their
        // operands; differences and quotients take the operand first.
        if (!Emit(*binary.Right, depth))
            return false;
        static constexpr TCode kGlobal[] = {TCode::AddGlobal, TCode::RSubGlobal, TCode::MulGlobal, TCode::RDivGlobal};
        static constexpr TCode kConst[] = {TCode::AddConst, TCode::RSubConst, TCode::MulConst, TCode::RDivConst};
        FSteps.push_back({leafL == TLeaf::Global ? kGlobal[index] : kConst[index], slotL, 0, valueL});
        return true;
    }
    // Neither side is a leaf, so the left value is pushed while the right is computed. For (a + b)
    // * (c - d) with 1, 2, 5, 3: AddGlobals gives 3, Push saves it, SubGlobals gives 2, MulPop
    // gives 6. Push writes at index depth, so the limit keeps that index below kMaxDepth, the size
    // of the stack in Steps.
    if (depth + 1 > kMaxDepth || !Emit(*binary.Left, depth))
        return false;
    FSteps.push_back({TCode::Push, 0, 0, 0});
    FDepth = std::max(FDepth, depth + 1);
    if (!Emit(*binary.Right, depth + 1))
        return false;
    static constexpr TCode kPop[] = {TCode::AddPop, TCode::SubPop, TCode::MulPop, TCode::DivPop};
    FSteps.push_back({kPop[index], 0, 0, 0});
    return true;
}

// Meant for code from Build, which has no Store steps, so a false result means that no global was
// changed. The output is written only on success.
bool TRealCode::Run(TValue* globals, double& real) const
{
    double acc;
    int stores = 0;
    if (!Steps(globals, acc, stores))
        return false;
    real = acc;
    return true;
}

// Each expression takes off the stack what it pushed, so the joined code starts every value with
// an empty stack and needs the largest depth, not the sum.
void TRealCode::AppendStore(const TRealCode& value, int slot)
{
    FSteps.insert(FSteps.end(), value.FSteps.begin(), value.FSteps.end());
    FSteps.push_back({TCode::Store, slot, 0, 0});
    FDepth = std::max(FDepth, value.FDepth);
}

// The result of Steps is not needed: the number of completed stores alone tells the caller where
// to go on.
int TRealCode::RunStores(TValue* globals) const
{
    double acc;
    int stores = 0;
    Steps(globals, acc, stores);
    return stores;
}

// Runs the list once from the start. On every way out storesDone tells how many Store steps
// completed; result is set only when true is returned.
bool TRealCode::Steps(TValue* globals, double& result, int& storesDone) const
{
    // Counted here and handed back at the end: the stores into the
    // variables could otherwise be taken to change the count.
    int stores = 0;
    double stack[kMaxDepth];
    int top = 0;
    double acc = 0;
    // A step that overflows gives an infinity or NaN, which every later
    // step keeps, except a division by it: so divisors are checked as they
    // come, and the result once at the end.
    bool ok = true;
    // The number is usable only when this returns true; a variable of another kind makes the step
    // refuse.
    const auto global = [globals](const TStep& step, double& x) {
        const TValue& v = globals[step.Slot];
        x = v.Dbl();
        return v.Kind() == TKind::Double;
    };
    // Both variables of a step: the first into acc, the second into x.
    const auto globals2 = [globals, &acc](const TStep& step, double& x) {
        const TValue& a = globals[step.Slot];
        const TValue& b = globals[step.Slot2];
        acc = a.Dbl();
        x = b.Dbl();
        return a.Kind() == TKind::Double && b.Kind() == TKind::Double;
    };
    // An infinite divisor must be caught here because 5 divided by infinity is 0, and the overflow
    // would no longer show at the end. The division still takes place; the cleared flag is never
    // set again, so the next Store or the end of the list refuses.
    const auto divisor = [&ok](double x) {
        ok &= x != 0.0 && Finite(x);
        return x;
    };
    for (const TStep& step : FSteps) {
        double x;
        switch (step.Code) {
        case TCode::LoadGlobal:
            if (!global(step, acc))
                return Refused(storesDone, stores);
            break;
        case TCode::LoadConst: acc = step.Value; break;
        // There is no bounds check here: the depth limit in Emit is what keeps the index inside
        // the array.
        case TCode::Push: stack[top++] = acc; break;
        case TCode::Neg: acc = -acc; break;
        case TCode::AddGlobal:
            if (!global(step, x))
                return Refused(storesDone, stores);
            acc = acc + x;
            break;
        case TCode::SubGlobal:
            if (!global(step, x))
                return Refused(storesDone, stores);
            acc = acc - x;
            break;
        case TCode::MulGlobal:
            if (!global(step, x))
                return Refused(storesDone, stores);
            acc = acc * x;
            break;
        case TCode::DivGlobal:
            if (!global(step, x))
                return Refused(storesDone, stores);
            acc = acc / divisor(x);
            break;
        case TCode::RSubGlobal:
            if (!global(step, x))
                return Refused(storesDone, stores);
            acc = x - acc;
            break;
        case TCode::RDivGlobal:
            if (!global(step, x))
                return Refused(storesDone, stores);
            acc = x / divisor(acc);
            break;
        case TCode::AddConst: acc = acc + step.Value; break;
        case TCode::SubConst: acc = acc - step.Value; break;
        case TCode::MulConst: acc = acc * step.Value; break;
        case TCode::DivConst: acc = acc / divisor(step.Value); break;
        case TCode::RSubConst: acc = step.Value - acc; break;
        case TCode::RDivConst: acc = step.Value / divisor(acc); break;
        // In the Pop steps the stack holds the left operand and the accumulator the right: with 3
        // on the stack and 2 in the accumulator, SubPop gives 1.
        case TCode::AddPop: acc = stack[--top] + acc; break;
        case TCode::SubPop: acc = stack[--top] - acc; break;
        case TCode::MulPop: acc = stack[--top] * acc; break;
        case TCode::DivPop:
            x = divisor(acc);
            acc = stack[--top] / x;
            break;
        case TCode::AddGlobals:
            if (!globals2(step, x))
                return Refused(storesDone, stores);
            acc = acc + x;
            break;
        case TCode::SubGlobals:
            if (!globals2(step, x))
                return Refused(storesDone, stores);
            acc = acc - x;
            break;
        case TCode::MulGlobals:
            if (!globals2(step, x))
                return Refused(storesDone, stores);
            acc = acc * x;
            break;
        case TCode::DivGlobals:
            if (!globals2(step, x))
                return Refused(storesDone, stores);
            acc = acc / divisor(x);
            break;
        case TCode::AddGlobalConst:
            if (!global(step, acc))
                return Refused(storesDone, stores);
            acc = acc + step.Value;
            break;
        case TCode::SubGlobalConst:
            if (!global(step, acc))
                return Refused(storesDone, stores);
            acc = acc - step.Value;
            break;
        case TCode::MulGlobalConst:
            if (!global(step, acc))
                return Refused(storesDone, stores);
            acc = acc * step.Value;
            break;
        case TCode::DivGlobalConst:
            if (!global(step, acc))
                return Refused(storesDone, stores);
            acc = acc / divisor(step.Value);
            break;
        case TCode::SubConstGlobal:
            if (!global(step, x))
                return Refused(storesDone, stores);
            acc = step.Value - x;
            break;
        case TCode::DivConstGlobal:
            if (!global(step, x))
                return Refused(storesDone, stores);
            acc = step.Value / divisor(x);
            break;
        case TCode::Call2:
            acc = step.Fn(stack[--top], acc);
            break;
        case TCode::Store:
            // The check comes before the write, so a refused assignment leaves its variable as it
            // was, while earlier stores remain. Later steps read the globals afresh and see these
            // new values, as separate statements would: after x := a + b, y := x * 2 uses the new
            // x.
            if (!ok || !Finite(acc))
                return Refused(storesDone, stores);
            globals[step.Slot].SetReal(acc);
            ++stores;
            break;
        }
    }
    storesDone = stores;
    if (!ok || !Finite(acc))
        return false;
    result = acc;
    return true;
}

// Step runs once, whichever way the value is computed. With an assign hook present, or after a
// refusal, Assign does the work; Run has changed nothing by then. The operands are globals, but
// the target may have another scope, hence SlotRef.
TFlow TRealAssignStmt::Exec(TRuntime& rt) const
{
    rt.Step(Pos);
    double real;
    if (!rt.HasAssignHook() && FCode.Run(rt.Globals.data(), real)) {
        SlotRef(rt, Target).SetReal(real);
        return TFlow::Normal;
    }
    return Assign(rt);
}

namespace {

// Only global targets qualify, since a Store step writes straight into the array of globals by
// slot.
const TRealAssignStmt* JoinableAssignment(const TStmtPtr& s)
{
    const auto* assign = dynamic_cast<const TRealAssignStmt*>(s.get());
    return assign && assign->Target.Scope == TVarSlot::TScope::Global ? assign : nullptr;
}

} // namespace

// Needs a non-empty list made up solely of TRealAssignStmt, as the casts below are unchecked. The
// position is read before the list is moved, because the base class is initialised first.
TRealRunStmt::TRealRunStmt(std::vector<TStmtPtr> items) : TStmt(items.front()->Pos), FItems(std::move(items))
{
    for (const TStmtPtr& item : FItems) {
        const auto& assign = static_cast<const TRealAssignStmt&>(*item);
        FCode.AppendStore(assign.Code(), assign.Target.Slot);
    }
}

TFlow TRealRunStmt::Exec(TRuntime& rt) const
{
    const int count = int(FItems.size());
    int done = 0;
    // The runtime is asked about the whole run beforehand, since stores already made are not
    // undone.
    if (!rt.HasAssignHook() && rt.CanStepAhead(count)) {
        done = FCode.RunStores(rt.Globals.data());
        // Only completed assignments are reported; the others call Step in their own Exec, so none
        // is counted twice. If the third of five has a zero divisor, RunStores returns 2,
        // StepAhead gets 2 with the second one's position, and the loop executes the last three
        // singly.
        if (done > 0)
            rt.StepAhead(done, FItems[size_t(done - 1)]->Pos);
    }
    for (int i = done; i < count; ++i)
        FItems[size_t(i)]->Exec(rt);
    return TFlow::Normal;
}

// Replaces each unbroken stretch of two or more joinable assignments by one TRealRunStmt and keeps
// the order of everything else. Two assignments, a loop and one more assignment become a run, the
// loop and the single assignment.
void JoinRealAssignments(std::vector<TStmtPtr>& items)
{
    std::vector<TStmtPtr> joined;
    joined.reserve(items.size());
    for (size_t i = 0; i < items.size();) {
        size_t end = i;
        while (end < items.size() && JoinableAssignment(items[end]))
            ++end;
        if (end - i >= 2) {
            std::vector<TStmtPtr> run;
            for (size_t k = i; k < end; ++k)
                run.push_back(std::move(items[k]));
            joined.push_back(std::make_unique<TRealRunStmt>(std::move(run)));
            i = end;
        } else {
            // Taken both for a statement that cannot be joined and for a lone assignment, which
            // gains nothing from a run. Advancing by one keeps the outer loop moving when the
            // stretch is empty.
            joined.push_back(std::move(items[i]));
            ++i;
        }
    }
    items = std::move(joined);
}

// Real code is tried only for targets without indices whose type can hold a real as it is, because
// SetReal does no conversion to the target type. Build only reads the expression, so after a
// refusal the value is still whole and can be moved into the general statement.
TStmtPtr MakeAssignStmt(TPos pos, TVarSlot target, std::vector<TExprPtr> indices, TExprPtr value)
{
    if (indices.empty() && (target.Type == TScriptType::Variant || target.Type == TScriptType::Double)) {
        TRealCode code;
        if (code.Build(*value))
            return std::make_unique<TRealAssignStmt>(pos, std::move(target), std::move(value), std::move(code));
    }
    return std::make_unique<TAssignStmt>(pos, std::move(target), std::move(indices), std::move(value));
}

} // namespace scriptengine
