/*
 * Runs a script by walking its tree: expressions give values, and statements give a flow code that
 * tells the enclosing statement whether to go on, leave a loop or leave the routine. Eval builds a
 * value, while EvalReal returns true with a plain double, or false with the result in other, which
 * spares building values for real arithmetic. The nodes share one TRuntime, whose Frame holds the
 * running routine's variables; a call evaluates its arguments in the caller's frame and only then
 * switches to its own. Errors travel as C++ exceptions up to the try statements.
 */
#include "platform/script/detail/ScriptAst.h"

#include "platform/base/Exceptions.h"
#include "platform/script/detail/ScriptStack.h"

#include <cmath>

namespace scriptengine {

namespace {

// A Bool is taken directly; other kinds go through ToBool, and a failure there is tied to the
// position of the condition, not of the statement.
bool Truth(TRuntime& rt, const TExpr& cond)
{
    const TValue v = cond.Eval(rt);
    if (v.Kind() == TKind::Bool)
        return v.Bool();
    return WithPos(cond.Pos, [&] { return ToBool(v); });
}

qint64 IntOf(TRuntime& rt, const TExpr& e)
{
    const TValue v = e.Eval(rt);
    if (v.Kind() == TKind::Int)
        return v.Int();
    return WithPos(e.Pos, [&] { return ToInt(v); });
}

// Used when storing into an array: a value is converted to the element type first. Codes without a
// case here, varVariant among them, give Variant.
TScriptType ElementTypeOf(int varType)
{
    switch (varType) {
    case varInteger:
    case varInt64: return TScriptType::Integer;
    case varDouble: return TScriptType::Double;
    case varString: return TScriptType::String;
    case varBoolean: return TScriptType::Boolean;
    default: return TScriptType::Variant;
    }
}

// Checks the range before narrowing to int. Without it 4294967296 would become 0 and reach an
// element the script did not ask for.
int ArrayIndex(qint64 i)
{
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
        Fail(QStringLiteral("Variant or safe array index out of bounds"));
    return int(i);
}

// The flat position in an array of the first DimCount indices.
int ArrayOffset(const TVarArray& a, const qint64* indices, int count)
{
    // Surplus indices are allowed and left to the caller, which applies them to the element found:
    // with three indices on a two-dimensional array, the first two are used here and one remains.
    // Too few indices fail.
    const int dims = a.DimCount();
    if (dims == 0)
        Fail(QStringLiteral("Variant is not an array"));
    if (count < dims)
        Fail(QStringLiteral("Wrong number of array indices"));
    int idx[16];
    // Must precede the loop, which writes dims entries into the fixed idx buffer.
    if (dims > 16)
        Fail(QStringLiteral("Too many array dimensions"));
    for (int i = 0; i < dims; ++i)
        idx[i] = ArrayIndex(indices[i]);
    const int offset = a.Offset(idx, dims);
    if (offset < 0)
        Fail(QStringLiteral("Variant or safe array index out of bounds"));
    return offset;
}

// Script strings count from 1 and QString from 0: for 'abc' the indices 1 to 3 give 0 to 2, while
// 0 and 4 fail. An empty string has no valid index.
int StringIndex(const QString& s, qint64 i)
{
    if (i < 1 || i > s.size())
        Fail(QStringLiteral("String index out of range"));
    return int(i - 1);
}

// Stores one element, changing container in place. It calls itself when indices remain after the
// array's own dimensions, so the innermost container may be a nested array or a string, whose
// single character is then replaced.
void PutElement(TValue& container, const qint64* indices, int count, const TValue& value)
{
    if (container.Kind() == TKind::Array) {
        TVarArray& a = container.Arr();
        const int offset = ArrayOffset(a, indices, count);
        const int dims = a.DimCount();
        if (count == dims) {
            a.SetAt(offset, ConvertTo(ElementTypeOf(a.ElementType()), value).ToVariant());
        } else {
            // inner is a separate value, so a change to it reaches the array only through the
            // SetAt below. For a[2, 5] on a one-dimensional array of arrays, element 2 is taken
            // out, its element 5 is set, and the whole is put back at 2.
            TValue inner = TValue::FromVariant(a.At(offset));
            PutElement(inner, indices + dims, count - dims, value);
            a.SetAt(offset, inner.ToVariant());
        }
        return;
    }
    if (container.Kind() == TKind::String && count == 1) {
        QString s = container.Str();
        const int at = StringIndex(s, indices[0]);
        const QString c = ToStr(value);
        // The new text must be exactly one character, so an element store can't change the
        // string's length; empty text fails too.
        if (c.size() != 1)
            Fail(QStringLiteral("Incompatible types: a single character is required"));
        s[at] = c.at(0);
        container = TValue(std::move(s));
        return;
    }
    Fail(QStringLiteral("Variant is not an array"));
}

// Indices of an element, evaluated; small counts stay on the stack.
class TIndexList {
public:
    // Evaluates the indices from left to right, once each. Up to four stay in FLocal; five or more
    // move to FHeap.
    TIndexList(TRuntime& rt, const std::vector<TExprPtr>& exprs)
    {
        if (exprs.size() > std::size(FLocal)) {
            FHeap.resize(exprs.size());
            FData = FHeap.data();
        }
        for (size_t i = 0; i < exprs.size(); ++i)
            FData[i] = IntOf(rt, *exprs[i]);
        FCount = int(exprs.size());
    }
    const qint64* Data() const { return FData; }
    int Count() const { return FCount; }

private:
    qint64 FLocal[4] = {};
    std::vector<qint64> FHeap;
    // May point into the object itself, so a copied list would still refer to the first one's
    // FLocal. Use a list where it was built.
    qint64* FData = FLocal;
    int FCount = 0;
};

// Restores the caller's frame when a call ends, also by an exception.
class TFrameSwitch {
public:
    TFrameSwitch(TRuntime& rt, TFrame* frame) : FRt(rt), FSaved(rt.Frame) { rt.Frame = frame; }
    ~TFrameSwitch() { FRt.Frame = FSaved; }
    TFrameSwitch(const TFrameSwitch&) = delete;
    TFrameSwitch& operator=(const TFrameSwitch&) = delete;

private:
    TRuntime& FRt;
    TFrame* FSaved;
};

// The comparisons, alike for integers and reals.
template <class T>
bool FastCompare(TBinOp op, T a, T b, TValue& result)
{
    switch (op) {
    case TBinOp::Eq: result = TValue(a == b); return true;
    case TBinOp::Ne: result = TValue(a != b); return true;
    case TBinOp::Lt: result = TValue(a < b); return true;
    case TBinOp::Le: result = TValue(a <= b); return true;
    case TBinOp::Gt: result = TValue(a > b); return true;
    case TBinOp::Ge: result = TValue(a >= b); return true;
    // Not a comparison: false leaves the operator to Binary, by way of Finish. Integer division
    // ends up here as well, since FastInteger has no case for it.
    default: return false;
    }
}

// Returns false, with result untouched, for a zero divisor, a result that is not finite or an
// operator it does not know; Finish then lets Binary decide.
bool FastNumeric(TBinOp op, double a, double b, TValue& result)
{
    double x = 0;
    switch (op) {
    case TBinOp::Add: x = a + b; break;
    case TBinOp::Sub: x = a - b; break;
    case TBinOp::Mul: x = a * b; break;
    case TBinOp::Divide:
        if (b == 0.0)
            return false;
        x = a / b;
        break;
    default: return FastCompare(op, a, b, result);
    }
    if (!std::isfinite(x))
        return false;
    result = TValue(x);
    return true;
}

// Works on whole 64-bit integers, so neighbours above 2^53, which a double can't tell apart, still
// compare as different. On overflow, such as 9223372036854775807 + 1, it returns false and Finish
// turns to Binary.
bool FastInteger(TBinOp op, qint64 a, qint64 b, TValue& result)
{
    qint64 r = 0;
    switch (op) {
    case TBinOp::Add:
        if (__builtin_add_overflow(a, b, &r))
            return false;
        break;
    case TBinOp::Sub:
        if (__builtin_sub_overflow(a, b, &r))
            return false;
        break;
    case TBinOp::Mul:
        if (__builtin_mul_overflow(a, b, &r))
            return false;
        break;
    default: return FastCompare(op, a, b, result);
    }
    result = TValue(r);
    return true;
}

} // namespace

// The number of parameters without a default: with three parameters of which the last has one, the
// result is 2.
int TSignature::MinArgs() const
{
    int n = 0;
    for (const TParam& p : Params)
        if (!p.HasDefault)
            ++n;
    return n;
}

// Applies the indices step by step until none are left; with count 0 the base itself comes back.
// If element 0 of a one-dimensional array is 'abc', the indices 0, 2 first give 'abc' and then
// 'b'.
TValue IndexValue(const TValue& base, const qint64* indices, int count)
{
    TValue cur = base;
    while (count > 0) {
        if (cur.Kind() == TKind::Array) {
            const int offset = ArrayOffset(cur.Arr(), indices, count);
            // Read before cur is replaced, because the array goes with it. It is at least 1, since
            // ArrayOffset fails on an array without dimensions, so count shrinks on every round.
            const int dims = cur.Arr().DimCount();
            TValue next = TValue::FromVariant(cur.Arr().At(offset));
            cur = std::move(next);
            indices += dims;
            count -= dims;
        } else if (cur.Kind() == TKind::String) {
            const int at = StringIndex(cur.Str(), indices[0]);
            TValue next(QString(cur.Str().at(at)));
            cur = std::move(next);
            ++indices;
            --count;
        } else {
            Fail(QStringLiteral("Variant is not an array"));
        }
    }
    return cur;
}

TValue TIndexExpr::Eval(TRuntime& rt) const
{
    // The base is evaluated before the indices, an order that scripts can notice when either calls
    // a routine with effects.
    const TValue base = Base->Eval(rt);
    const TIndexList indices(rt, Indices);
    return WithPos(Pos, [&] { return IndexValue(base, indices.Data(), indices.Count()); });
}

TValue TUnaryExpr::Eval(TRuntime& rt) const
{
    const TValue v = Operand->Eval(rt);
    if (Op == TUnOp::Neg && v.Kind() == TKind::Double)
        return TValue(-v.Dbl());
    return WithPos(Pos, [&] { return Unary(Op, v); });
}

// Settles the variable's scope once, when the tree is built. The Global node is the class that
// ShapeOf looks for when it picks an operand read straight from its slot.
TExprPtr MakeVarExpr(TPos pos, const TVarSlot& var)
{
    switch (var.Scope) {
    case TVarSlot::TScope::Global: return std::make_unique<TScopedVarExpr<TVarSlot::TScope::Global>>(pos, var);
    case TVarSlot::TScope::Local: return std::make_unique<TScopedVarExpr<TVarSlot::TScope::Local>>(pos, var);
    default: return std::make_unique<TScopedVarExpr<TVarSlot::TScope::LocalRef>>(pos, var);
    }
}

TValue TBinaryExpr::Eval(TRuntime& rt) const
{
    double real = 0;
    TValue other;
    if (EvalReal(rt, real, other))
        return TValue(real);
    return other;
}

bool TBinaryExpr::EvalReal(TRuntime& rt, double& real, TValue& other) const
{
    double a = 0, b = 0;
    TValue l, r;
    const bool realA = Left->EvalReal(rt, a, l);
    // Short circuit, only for a left side that is already Bool: False and x gives False, True or x
    // gives True, and x is not evaluated. Any other left side has the right one evaluated too.
    if (!realA && l.Kind() == TKind::Bool) {
        if (Op == TBinOp::And && !l.Bool()) {
            other = TValue(false);
            return false;
        }
        if (Op == TBinOp::Or && l.Bool()) {
            other = TValue(true);
            return false;
        }
    }
    const bool realB = Right->EvalReal(rt, b, r);
    if (realA)
        l = TValue(a);
    if (realB)
        r = TValue(b);
    return Finish(rt, std::move(l), std::move(r), real, other);
}

// Common end of the binary nodes, called with both operands evaluated. Two integers stay integers,
// and an integer beside a real becomes a real. What the fast functions decline goes to Binary. As
// in EvalReal, true means the result is in real, false that it is in other.
bool TBinaryExpr::Finish(TRuntime& rt, TValue l, TValue r, double& real, TValue& other) const
{
    const TKind kl = l.Kind(), kr = r.Kind();
    if ((kl == TKind::Double || kl == TKind::Int) && (kr == TKind::Double || kr == TKind::Int)) {
        TValue result;
        const bool done = kl == TKind::Int && kr == TKind::Int
            ? FastInteger(Op, l.Int(), r.Int(), result)
            : FastNumeric(Op, kl == TKind::Int ? double(l.Int()) : l.Dbl(), kr == TKind::Int ? double(r.Int()) : r.Dbl(),
                          result);
        if (done) {
            if (result.Kind() == TKind::Double) {
                real = result.Dbl();
                return true;
            }
            other = std::move(result);
            return false;
        }
    }
    other = WithPos(Pos, [&] { return Binary(Op, l, r); });
    // A string result is charged by its length, so the cost of building long text counts and not
    // just the one operation.
    if (other.Kind() == TKind::String)
        rt.Charge(other.Str().size() / kCharsPerStep);
    if (other.Kind() != TKind::Double)
        return false;
    real = other.Dbl();
    return true;
}

TValue TSetExpr::Eval(TRuntime& rt) const
{
    QVariantList values;
    values.reserve(qsizetype(Items.size()));
    for (const TItem& item : Items) {
        if (item.High)
            FailAt(QStringLiteral("Ranges are allowed only on the right of 'in'"), item.Low->Pos);
        values.append(item.Low->Eval(rt).ToVariant());
    }
    return TValue(TVarArray::Of(values));
}

// Tests the items in order and stops at the first match, so later items are not evaluated. Ranges
// include both ends: for 5 in [1, 3..7], 1 does not match, then 3 <= 5 <= 7 does.
bool TSetExpr::Contains(TRuntime& rt, const TValue& value) const
{
    for (const TItem& item : Items) {
        const TValue low = item.Low->Eval(rt);
        const bool match = WithPos(item.Low->Pos, [&] {
            if (!item.High)
                return ValuesEqual(value, low);
            const TValue high = item.High->Eval(rt);
            return CompareValues(value, low) >= 0 && CompareValues(value, high) <= 0;
        });
        if (match)
            return true;
    }
    return false;
}

TValue TInExpr::Eval(TRuntime& rt) const
{
    const TValue v = Value->Eval(rt);
    // A set written in place is tested item by item, which is what makes ranges usable here:
    // evaluating it as a value, as below, would reject them.
    if (const auto* set = dynamic_cast<const TSetExpr*>(Set.get()))
        return TValue(set->Contains(rt, v));
    const TValue container = Set->Eval(rt);
    return WithPos(Pos, [&] {
        if (container.Kind() != TKind::Array)
            Fail(QStringLiteral("Set or array required on the right of 'in'"));
        for (const QVariant& item : container.Arr().Elements())
            if (ValuesEqual(v, TValue::FromVariant(item)))
                return TValue(true);
        return TValue(false);
    });
}

// Parameter i occupies slot i of the new frame. Omitted arguments take the default, by-reference
// ones store the address of the caller's variable, and the rest are converted to the parameter's
// type.
TValue TRoutineCallExpr::Eval(TRuntime& rt) const
{
    const TRoutine& r = *Routine;
    TFrame frame;
    frame.Values.resize(size_t(r.FrameSize));
    if (r.HasRefs)
        frame.Refs.resize(r.Sig.Params.size());
    for (size_t i = 0; i < r.Sig.Params.size(); ++i) {
        const TParam& p = r.Sig.Params[i];
        if (i >= Args.size()) {
            frame.Values[i] = p.Default;
        } else if (p.ByRef) {
            // SlotRef must run while rt.Frame is still the caller's, because var is a slot of the
            // caller. The same holds for the argument evaluation below.
            const TVarSlot& var = Args[i]->AsVariable()->Var;
            frame.Refs[i] = {&SlotRef(rt, var), &SlotName(rt, var)};
        } else {
            TValue v = Args[i]->Eval(rt);
            frame.Values[i] = WithPos(Args[i]->Pos, [&] { return ConvertTo(p.Type, v); });
        }
    }
    for (const auto& [slot, value] : r.LocalInits)
        frame.Values[size_t(slot)] = value;
    const TCallDepth depth(rt, Pos);
    {
        const TFrameSwitch use(rt, &frame);
        // The flow returned by the body is dropped, so an Exit inside it ends this call and does
        // not reach the caller's statements.
        rt.Stacks.RunWithStackRoom(Pos, [&] { r.Body->Exec(rt); });
    }
    // A negative ResultSlot means there is no result, and the call gives an empty value.
    return r.ResultSlot >= 0 ? std::move(frame.Values[size_t(r.ResultSlot)]) : TValue();
}

// Calls a built-in function or, when Builtin is null, a host method through CallMethod. Arguments
// are gathered in an array, on the stack for up to four parameters. By-reference ones are passed
// as copies and written back after the call, so an exception leaves the variables unchanged.
TValue TNativeCallExpr::Eval(TRuntime& rt) const
{
    const TSignature& sig = Fn->Sig;
    const int n = int(sig.Params.size());
    TValue local[4];
    std::vector<TValue> heap;
    TValue* args = local;
    if (n > int(std::size(local))) {
        heap.resize(size_t(n));
        args = heap.data();
    }
    const bool host = Fn->Builtin == nullptr;
    bool byRef = false;
    for (int i = 0; i < n; ++i) {
        const TParam& p = sig.Params[size_t(i)];
        if (i >= int(Args.size())) {
            args[i] = p.Default;
            continue;
        }
        const TExpr& arg = *Args[size_t(i)];
        if (p.ByRef) {
            byRef = true;
            const TValue& v = SlotRef(rt, arg.AsVariable()->Var);
            // Host methods receive Null as it is, whatever the declared type; for built-ins it
            // goes through ConvertTo unless the parameter is a Variant.
            if (p.Type == TScriptType::Variant || (host && v.IsNull()))
                args[i] = v;
            else
                args[i] = WithPos(arg.Pos, [&] { return ConvertTo(p.Type, v); });
            continue;
        }
        double real = 0;
        TValue v;
        const bool isReal = arg.EvalReal(rt, real, v);
        if (isReal && (p.Type == TScriptType::Variant || p.Type == TScriptType::Double)) {
            args[i] = TValue(real);
        } else {
            if (isReal)
                v = TValue(real);
            if (p.Type == TScriptType::Variant || (host && v.IsNull()))
                args[i] = std::move(v);
            else
                args[i] = WithPos(arg.Pos, [&] { return ConvertTo(p.Type, v); });
        }
    }
    TValue result;
    if (host) {
        result = CallMethod(rt, args, n);
    } else {
        try {
            result = WithPos(Pos, [&] { return Fn->Builtin(args, n, rt); });
        } catch (const EAbort&) {
            throw;
        } catch (const Exception& e) {
            FailAt(e.Message(), Pos);
        }
    }
    if (byRef) {
        // Stops at the arguments actually written, since a parameter filled from its default has
        // no variable to store into.
        for (int i = 0; i < n && i < int(Args.size()); ++i) {
            if (!sig.Params[size_t(i)].ByRef)
                continue;
            const TVarSlot& var = Args[size_t(i)]->AsVariable()->Var;
            // Converted to the variable's own type, which may differ from the parameter's.
            TValue v = WithPos(Args[size_t(i)]->Pos, [&] { return ConvertTo(var.Type, args[i]); });
            StoreChecked(rt, var, std::move(v));
        }
    }
    return result;
}

TValue TNativeCallExpr::CallMethod(TRuntime& rt, TValue* args, int count) const
{
    QVariantList list;
    list.reserve(count);
    for (int i = 0; i < count; ++i)
        list.append(args[i].ToVariant());
    QVariant r;
    try {
        r = Fn->Method(Fn->UpperName, list);
    } catch (...) {
        // Only the position is noted; the host's exception itself goes on with its type intact.
        rt.NoteFault(Pos);
        throw;
    }
    // The method hands back by-reference results by changing list. Should it leave the list
    // shorter, value(i) gives an invalid QVariant instead of reading past the end.
    for (int i = 0; i < count; ++i)
        if (Fn->Sig.Params[size_t(i)].ByRef)
            args[i] = TValue::FromVariant(list.value(i));
    if (!Fn->Sig.IsFunction)
        return TValue();
    const TValue v = TValue::FromVariant(r);
    return WithPos(Pos, [&] { return ConvertLenient(Fn->Sig.ResultType, v); });
}

// The first flow other than Normal skips the remaining statements and is passed up for a loop or
// routine to handle.
TFlow TBlockStmt::Exec(TRuntime& rt) const
{
    for (const TStmtPtr& item : Items) {
        const TFlow flow = item->Exec(rt);
        if (flow != TFlow::Normal)
            return flow;
    }
    return TFlow::Normal;
}

TFlow TAssignStmt::Exec(TRuntime& rt) const
{
    rt.Step(Pos);
    return Assign(rt);
}

TFlow TAssignStmt::Assign(TRuntime& rt) const
{
    double real = 0;
    TValue v;
    // The right side is evaluated before any index of the target, so in a[f] := g the call of g
    // comes first.
    if (Value->EvalReal(rt, real, v)) {
        // Shortcut for a real going into a plain Variant or Double variable. It bypasses
        // StoreChecked, so it is barred when an assign hook is set, which would otherwise miss the
        // change.
        if (Indices.empty() && !rt.HasAssignHook()
            && (Target.Type == TScriptType::Variant || Target.Type == TScriptType::Double)) {
            SlotRef(rt, Target).SetReal(real);
            return TFlow::Normal;
        }
        v = TValue(real);
    }
    if (!Indices.empty()) {
        AssignElement(rt, std::move(v));
        return TFlow::Normal;
    }
    if (Target.Type != TScriptType::Variant && Target.Type != TScriptType::Array)
        v = WithPos(Pos, [&] { return ConvertTo(Target.Type, v); });
    StoreChecked(rt, Target, std::move(v));
    return TFlow::Normal;
}

void TAssignStmt::AssignElement(TRuntime& rt, TValue value) const
{
    const TIndexList indices(rt, Indices);
    WithPos(Pos, [&] {
        // The old element is read only for the hook. A wrong index therefore raises before the
        // hook is asked, and a refusal leaves the element as it was.
        if (rt.HasAssignHook()) {
            const TValue old = IndexValue(SlotRef(rt, Target), indices.Data(), indices.Count());
            if (!rt.AcceptAssignment(SlotName(rt, Target), Target.Type, old, value))
                return;
        }
        PutElement(SlotRef(rt, Target), indices.Data(), indices.Count(), value);
    });
}

TFlow TExprStmt::Exec(TRuntime& rt) const
{
    rt.Step(Pos);
    Expr->Eval(rt);
    return TFlow::Normal;
}

TFlow TIfStmt::Exec(TRuntime& rt) const
{
    rt.Step(Pos);
    if (Truth(rt, *Cond))
        return Then ? Then->Exec(rt) : TFlow::Normal;
    return Else ? Else->Exec(rt) : TFlow::Normal;
}

TFlow TWhileStmt::Exec(TRuntime& rt) const
{
    for (;;) {
        // Runs on each round, so a loop with an empty body still counts its steps. Break ends here
        // as Normal, Exit is passed up, and any other flow starts the next round.
        rt.Step(Pos);
        if (!Truth(rt, *Cond))
            return TFlow::Normal;
        const TFlow flow = Body->Exec(rt);
        if (flow == TFlow::Break)
            return TFlow::Normal;
        if (flow == TFlow::Exit)
            return flow;
    }
}

TFlow TRepeatStmt::Exec(TRuntime& rt) const
{
    for (;;) {
        rt.Step(Pos);
        const TFlow flow = Body->Exec(rt);
        if (flow == TFlow::Break)
            return TFlow::Normal;
        if (flow == TFlow::Exit)
            return flow;
        // The condition is tested after the body, which therefore runs at least once; true ends
        // the loop.
        if (Truth(rt, *Cond))
            return TFlow::Normal;
    }
}

TFlow TForStmt::Exec(TRuntime& rt) const
{
    rt.Step(Pos);
    // Both bounds are evaluated once, before the first round. If the range is empty, as in 5 to 3,
    // the loop variable is not touched.
    const qint64 from = IntOf(rt, *From);
    const qint64 to = IntOf(rt, *To);
    if (Down ? from < to : from > to)
        return TFlow::Normal;
    // The count is kept in i, apart from the script's variable: a body that changes the variable
    // does not alter the number of rounds, and the next round overwrites it.
    for (qint64 i = from;; Down ? --i : ++i) {
        StoreChecked(rt, Var, WithPos(Pos, [&] { return ConvertTo(Var.Type, TValue(i)); }));
        const TFlow flow = Body->Exec(rt);
        if (flow == TFlow::Break)
            return TFlow::Normal;
        if (flow == TFlow::Exit)
            return flow;
        // Tested before i moves on, so a bound at the very end of the 64-bit range can't overflow
        // the counter.
        if (i == to)
            return TFlow::Normal;
        rt.Step(Pos);
    }
}

TFlow TCaseStmt::Exec(TRuntime& rt) const
{
    rt.Step(Pos);
    // Evaluated once, then compared with the labels in order; the first match wins and ranges
    // include both ends. A matching branch without a body does nothing, and Else is not run for
    // it.
    const TValue selector = Selector->Eval(rt);
    for (const TBranch& branch : Branches) {
        for (const TLabel& label : branch.Labels) {
            const bool match = WithPos(Pos, [&] {
                if (label.Range)
                    return CompareValues(selector, label.Low) >= 0 && CompareValues(selector, label.High) <= 0;
                return ValuesEqual(selector, label.Low);
            });
            if (match)
                return branch.Body ? branch.Body->Exec(rt) : TFlow::Normal;
        }
    }
    return Else ? Else->Exec(rt) : TFlow::Normal;
}

TFlow TJumpStmt::Exec(TRuntime& rt) const
{
    rt.Step(Pos);
    if (Value) {
        // The value is stored in the result variable before the flow is returned, since the flow
        // code itself carries no value.
        TValue v = Value->Eval(rt);
        StoreChecked(rt, Result, WithPos(Pos, [&] { return ConvertTo(Result.Type, v); }));
    }
    return Flow;
}

TFlow TTryExceptStmt::Exec(TRuntime& rt) const
{
    try {
        return Body->Exec(rt);
    } catch (TScriptFault& fault) {
        // Faults marked as not catchable, and EAbort below, pass through without running the
        // handler.
        if (!fault.Catchable)
            throw;
        rt.ExceptionMessage = fault.Message;
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        rt.ExceptionMessage = e.Message();
    }
    // The fault counts as handled from here, so its position mark is cleared first. Calls that
    // were unwound have already restored rt.Frame, so the handler sees the variables of its own
    // routine.
    rt.FaultPosSet = false;
    return Handler->Exec(rt);
}

TFlow TTryFinallyStmt::Exec(TRuntime& rt) const
{
    TFlow flow = TFlow::Normal;
    try {
        flow = Body->Exec(rt);
    } catch (...) {
        // The flow of the finally part is ignored here: even an Exit in it does not stop the
        // exception, which goes on afterwards.
        Finally->Exec(rt);
        throw;
    }
    const TFlow after = Finally->Exec(rt);
    // Without an exception, a jump in the finally part overrides the body's; otherwise a Break or
    // Exit from the body takes effect now.
    return after != TFlow::Normal ? after : flow;
}

} // namespace scriptengine
