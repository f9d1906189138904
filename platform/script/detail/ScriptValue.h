#pragma once
// The interpreter's own value: Null, Boolean, integer, real, string,
// variant array, or any other QVariant that passes through unchanged. It is
// cheaper to copy and to compute with than QVariant; values become QVariant
// only where they meet the program (function calls, variables by name).

#include "platform/script/VarArray.h"

#include <QString>
#include <QVariant>
#include <new>

namespace scriptengine {

// A position in the program text, both counted from 1.
struct TPos {
    int Line = 0;
    int Col = 0;
};

// An error raised while a script compiles or runs. Faults without a
// position get the one of the construct that sees them first.
struct TScriptFault {
    QString Message;
    TPos Pos;
    bool HasPos = false;
    // Step budget, nesting limit: no "except" of the script may catch these.
    bool Catchable = true;
};

[[noreturn]] void Fail(const QString& message);
[[noreturn]] void FailAt(const QString& message, TPos pos);

// Runs f; a fault without a position gets pos, that of the construct at hand.
template <class F>
auto WithPos(TPos pos, F&& f) -> decltype(f())
{
    try {
        return f();
    } catch (TScriptFault& fault) {
        if (!fault.HasPos) {
            fault.Pos = pos;
            fault.HasPos = true;
        }
        throw;
    }
}

// Texts longer than this end a run with an error instead of eating memory.
constexpr qsizetype kMaxTextLength = 10'000'000;
const QString& CheckedText(const QString& s);

enum class TKind : quint8 { Null, Bool, Int, Double, String, Array, Other };

class TValue {
public:
    TValue() noexcept : FKind(TKind::Null) { FData.Int = 0; }
    TValue(bool b) noexcept : FKind(TKind::Bool) { FData.Int = 0; FData.Bool = b; }
    TValue(int i) noexcept : FKind(TKind::Int) { FData.Int = i; }
    TValue(qint64 i) noexcept : FKind(TKind::Int) { FData.Int = i; }
    TValue(double d) noexcept : FKind(TKind::Double) { FData.Dbl = d; }
    TValue(const QString& s) : FKind(TKind::String) { new (FData.Raw) QString(s); }
    TValue(QString&& s) noexcept : FKind(TKind::String) { new (FData.Raw) QString(std::move(s)); }
    TValue(const TVarArray& a) : FKind(TKind::Array) { new (FData.Raw) TVarArray(a); }
    TValue(const char*) = delete;

    // Numbers and Booleans copy as plain bits; only texts, arrays and other
    // variants take the slow way.
    TValue(const TValue& other)
    {
        if (other.IsPlain()) {
            FKind = other.FKind;
            FData.Int = other.FData.Int;
        } else {
            CopyFrom(other);
        }
    }
    TValue(TValue&& other) noexcept
    {
        if (other.IsPlain()) {
            FKind = other.FKind;
            FData.Int = other.FData.Int;
        } else {
            MoveFrom(std::move(other));
        }
    }
    TValue& operator=(const TValue& other)
    {
        if (this == &other)
            return *this;
        if (IsPlain() && other.IsPlain()) {
            FKind = other.FKind;
            FData.Int = other.FData.Int;
            return *this;
        }
        TValue copy(other);
        return *this = std::move(copy);
    }
    TValue& operator=(TValue&& other) noexcept
    {
        if (this == &other)
            return *this;
        if (!IsPlain())
            Release();
        if (other.IsPlain()) {
            FKind = other.FKind;
            FData.Int = other.FData.Int;
        } else {
            MoveFrom(std::move(other));
        }
        return *this;
    }
    ~TValue()
    {
        if (!IsPlain())
            Release();
    }

    // Makes the value a real number in place.
    void SetReal(double d) noexcept
    {
        if (!IsPlain())
            Release();
        FKind = TKind::Double;
        FData.Dbl = d;
    }

    static TValue FromVariant(const QVariant& v);
    QVariant ToVariant() const;

    TKind Kind() const { return FKind; }
    bool IsNull() const { return FKind == TKind::Null; }
    bool IsNumeric() const { return FKind == TKind::Int || FKind == TKind::Double; }

    // Unchecked access: call only after looking at Kind().
    bool Bool() const { return FData.Bool; }
    qint64 Int() const { return FData.Int; }
    double Dbl() const { return FData.Dbl; }
    const QString& Str() const { return *reinterpret_cast<const QString*>(FData.Raw); }
    const TVarArray& Arr() const { return *reinterpret_cast<const TVarArray*>(FData.Raw); }
    TVarArray& Arr() { return *reinterpret_cast<TVarArray*>(FData.Raw); }
    const QVariant& Other() const { return *reinterpret_cast<const QVariant*>(FData.Raw); }

private:
    bool IsPlain() const { return FKind < TKind::String; }
    void CopyFrom(const TValue& other);
    void MoveFrom(TValue&& other) noexcept;
    void Release() noexcept;

    TKind FKind;
    union {
        bool Bool;
        qint64 Int;
        double Dbl;
        alignas(QVariant) unsigned char Raw[sizeof(QVariant)];
    } FData;
};

// The declared types of variables, parameters and results.
enum class TScriptType : quint8 { Variant, Integer, Double, String, Boolean, Array };

QString TypeName(TScriptType type);
QString KindName(TKind kind);

// Conversions with variant rules; Null and unconvertible values raise.
double ToDouble(const TValue& v);
qint64 ToInt(const TValue& v);
bool ToBool(const TValue& v);
QString ToStr(const TValue& v);
// Converts to a declared type: Variant and Array keep the value as it is.
TValue ConvertTo(TScriptType type, const TValue& v);
// As ConvertTo, but Null gives the type's default (0, '', False).
TValue ConvertLenient(TScriptType type, const TValue& v);
TValue DefaultOf(TScriptType type);
// A text read as a number: an integer when it has no fraction.
bool TextToNumber(const QString& text, TValue& number);
// Delphi's rounding of reals to integers: half to even.
qint64 RoundHalfEven(double x);
// NaN and infinities raise; any other real passes.
double CheckedReal(double x);
// A real without fraction as an integer; outside the Int64 range raises.
qint64 WholeToInt(double x);

enum class TBinOp : quint8 {
    Add, Sub, Mul, Divide, IntDiv, Mod, And, Or, Xor, Shl, Shr,
    Eq, Ne, Lt, Le, Gt, Ge
};
enum class TUnOp : quint8 { Neg, Plus, Not };

TValue Binary(TBinOp op, const TValue& a, const TValue& b);
TValue Unary(TUnOp op, const TValue& a);
// Variant equality: Null equals only Null.
bool ValuesEqual(const TValue& a, const TValue& b);
// Variant ordering: Null is below every other value.
int CompareValues(const TValue& a, const TValue& b);

} // namespace scriptengine
