#pragma once
// The interpreter's own value: Null, Boolean, integer, real, string,
// variant array, or any other QVariant that passes through unchanged. It is
// cheaper to copy and to compute with than QVariant; values become QVariant
// only where they meet the program (function calls, variables by name).

#include "platform/script/VarArray.h"

#include <QString>
#include <QVariant>
#include <variant>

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

enum class TKind : quint8 { Null, Bool, Int, Double, String, Array, Other };

class TValue {
public:
    TValue() = default;
    TValue(bool b) : V(b) {}
    TValue(int i) : V(qint64(i)) {}
    TValue(qint64 i) : V(i) {}
    TValue(double d) : V(d) {}
    TValue(const QString& s) : V(s) {}
    TValue(QString&& s) : V(std::move(s)) {}
    TValue(const TVarArray& a) : V(a) {}
    TValue(const char*) = delete;

    static TValue FromVariant(const QVariant& v);
    QVariant ToVariant() const;

    TKind Kind() const { return TKind(V.index()); }
    bool IsNull() const { return V.index() == 0; }
    bool IsNumeric() const { return V.index() == 2 || V.index() == 3; }

    // Unchecked access: call only after looking at Kind().
    bool Bool() const { return *std::get_if<bool>(&V); }
    qint64 Int() const { return *std::get_if<qint64>(&V); }
    double Dbl() const { return *std::get_if<double>(&V); }
    const QString& Str() const { return *std::get_if<QString>(&V); }
    const TVarArray& Arr() const { return *std::get_if<TVarArray>(&V); }
    TVarArray& Arr() { return *std::get_if<TVarArray>(&V); }
    const QVariant& Other() const { return *std::get_if<QVariant>(&V); }

    bool operator==(const TValue& other) const { return V == other.V; }

private:
    std::variant<std::monostate, bool, qint64, double, QString, TVarArray, QVariant> V;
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
