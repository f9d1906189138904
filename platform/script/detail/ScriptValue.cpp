#include "platform/script/detail/ScriptValue.h"

#include "platform/base/DateTime.h"
#include "platform/base/Format.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <cmath>
#include <limits>

namespace scriptengine {

// Throws a fault without a script position; the third field is false here and true in FailAt,
// which does supply one.
void Fail(const QString& message)
{
    throw TScriptFault{message, {}, false, true};
}

void FailAt(const QString& message, TPos pos)
{
    throw TScriptFault{message, pos, true, true};
}

// Returns the same reference it was given, so it can wrap an expression without copying; the
// string must outlive the use of the result. A text of exactly kMaxTextLength still passes.
const QString& CheckedText(const QString& s)
{
    if (s.size() > kMaxTextLength)
        Fail(QStringLiteral("String too long"));
    return s;
}

namespace {

[[noreturn]] void CastError(TKind from, const QString& to)
{
    Fail(QStringLiteral("Could not convert variant of type (%1) into type (%2)").arg(KindName(from), to));
}

[[noreturn]] void InvalidOperation()
{
    Fail(QStringLiteral("Invalid variant operation"));
}

// The numeric form of an operand of arithmetic: Int or Double.
TValue AsNumber(const TValue& v)
{
    switch (v.Kind()) {
    case TKind::Int:
    case TKind::Double: return v;
    case TKind::Bool: return TValue(qint64(v.Bool() ? -1 : 0));
    case TKind::String: {
        TValue n;
        if (!TextToNumber(v.Str(), n))
            CastError(TKind::String, QStringLiteral("Double"));
        return n;
    }
    case TKind::Other: {
        bool ok = false;
        const double d = v.Other().toDouble(&ok);
        if (!ok)
            InvalidOperation();
        return TValue(d);
    }
    // Null and arrays end here. Binary and Unary answer Null operands before they get this far.
    default: InvalidOperation();
    }
}

// Stays in integers while the result fits 64 bits and otherwise yields a Double:
// 9223372036854775807 + 1 becomes about 9.22e18 instead of wrapping.
TValue IntOrReal(TBinOp op, qint64 a, qint64 b)
{
    qint64 r = 0;
    bool overflow = false;
    switch (op) {
    case TBinOp::Add: overflow = __builtin_add_overflow(a, b, &r); break;
    case TBinOp::Sub: overflow = __builtin_sub_overflow(a, b, &r); break;
    default: overflow = __builtin_mul_overflow(a, b, &r); break;
    }
    if (!overflow)
        return TValue(r);
    // On overflow r holds the wrapped result, so the operation is repeated from the operands. Even
    // the largest product, about 8.5e37, is finite as a double and needs no CheckedReal.
    const double x = double(a), y = double(b);
    return TValue(op == TBinOp::Add ? x + y : op == TBinOp::Sub ? x - y : x * y);
}

TValue Arithmetic(TBinOp op, const TValue& a, const TValue& b)
{
    // Plus joins only when both sides are strings: "1" + "2" is "12", but "1" + 2 goes through
    // AsNumber and gives 3.
    if (op == TBinOp::Add && a.Kind() == TKind::String && b.Kind() == TKind::String) {
        // The length is checked before joining, so an oversized string is not built first.
        if (a.Str().size() + b.Str().size() > kMaxTextLength)
            Fail(QStringLiteral("String too long"));
        return TValue(a.Str() + b.Str());
    }
    const TValue x = AsNumber(a), y = AsNumber(b);
    // This operator yields a Double even for two integers, so 6 / 2 is 3.0; IntDiv in Integral is
    // the one that keeps integers.
    if (op == TBinOp::Divide) {
        const double divisor = ToDouble(y);
        if (divisor == 0.0)
            Fail(QStringLiteral("Division by zero"));
        return TValue(CheckedReal(ToDouble(x) / divisor));
    }
    if (x.Kind() == TKind::Int && y.Kind() == TKind::Int)
        return IntOrReal(op, x.Int(), y.Int());
    const double p = ToDouble(x), q = ToDouble(y);
    switch (op) {
    case TBinOp::Add: return TValue(CheckedReal(p + q));
    case TBinOp::Sub: return TValue(CheckedReal(p - q));
    default: return TValue(CheckedReal(p * q));
    }
}

// Two Booleans under And, Or or Xor give a Boolean. Other operands go through ToInt and work on
// bits, so True And 6 is -1 & 6, which is 6. Doubles are rounded first, half to even.
TValue Integral(TBinOp op, const TValue& a, const TValue& b)
{
    if (a.Kind() == TKind::Bool && b.Kind() == TKind::Bool) {
        switch (op) {
        case TBinOp::And: return TValue(a.Bool() && b.Bool());
        case TBinOp::Or: return TValue(a.Bool() || b.Bool());
        case TBinOp::Xor: return TValue(a.Bool() != b.Bool());
        default: break;
        }
    }
    const qint64 x = ToInt(a), y = ToInt(b);
    switch (op) {
    case TBinOp::IntDiv:
    case TBinOp::Mod:
        if (y == 0)
            Fail(QStringLiteral("Division by zero"));
        // The lowest 64-bit integer divided by -1 does not fit, and in C++ both / and % are
        // undefined for that pair. So -1 is handled apart: the remainder is 0 and the quotient is
        // the negation, as a Double for that one value.
        if (y == -1) {
            if (op == TBinOp::Mod)
                return TValue(qint64(0));
            return x == std::numeric_limits<qint64>::min() ? TValue(-double(x)) : TValue(-x);
        }
        // C++ division truncates toward zero and the remainder takes the sign of the dividend: -7
        // and 2 give -3 and -1.
        return TValue(op == TBinOp::Mod ? x % y : x / y);
    case TBinOp::And: return TValue(x & y);
    case TBinOp::Or: return TValue(x | y);
    case TBinOp::Xor: return TValue(x ^ y);
    // The mask keeps the count in 0..63, since a wider shift is undefined in C++; a count of 64
    // therefore shifts by 0. Shifting as unsigned makes the right shift fill with zeros, so -1
    // shifted right by 1 is 9223372036854775807.
    case TBinOp::Shl: return TValue(qint64(quint64(x) << (y & 63)));
    default: return TValue(qint64(quint64(x) >> (y & 63)));
    }
}

} // namespace

QString TypeName(TScriptType type)
{
    switch (type) {
    case TScriptType::Integer: return QStringLiteral("Integer");
    case TScriptType::Double: return QStringLiteral("Double");
    case TScriptType::String: return QStringLiteral("String");
    case TScriptType::Boolean: return QStringLiteral("Boolean");
    case TScriptType::Array: return QStringLiteral("Array");
    default: return QStringLiteral("Variant");
    }
}

QString KindName(TKind kind)
{
    switch (kind) {
    case TKind::Null: return QStringLiteral("Null");
    case TKind::Bool: return QStringLiteral("Boolean");
    case TKind::Int: return QStringLiteral("Integer");
    case TKind::Double: return QStringLiteral("Double");
    case TKind::String: return QStringLiteral("String");
    case TKind::Array: return QStringLiteral("Array");
    default: return QStringLiteral("Unknown");
    }
}

// Maps the Qt types a script can calculate with to native kinds; dates become the numbers given by
// the DateTime helpers. A type with no mapping is kept whole as Other, so ToVariant can hand it
// back.
TValue TValue::FromVariant(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr: return TValue();
    case QMetaType::Bool: return TValue(v.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar: return TValue(qint64(v.toLongLong()));
    case QMetaType::ULongLong:
    case QMetaType::ULong: {
        const qulonglong u = v.toULongLong();
        // Unsigned values above the signed maximum become Double, because a cast to qint64 would
        // turn them negative.
        return u > qulonglong(std::numeric_limits<qint64>::max()) ? TValue(double(u)) : TValue(qint64(u));
    }
    case QMetaType::Double:
    case QMetaType::Float: return TValue(v.toDouble());
    case QMetaType::QString: return TValue(v.toString());
    case QMetaType::QChar: return TValue(QString(v.toChar()));
    case QMetaType::QByteArray: return TValue(QString::fromUtf8(v.toByteArray()));
    case QMetaType::QDate: return TValue(DateFromQt(v.toDate()));
    case QMetaType::QDateTime: return TValue(DateTimeFromQt(v.toDateTime()));
    case QMetaType::QVariantList:
    case QMetaType::QStringList: return TValue(TVarArray::FromVariant(v));
    default: break;
    }
    // TVarArray is not a built-in Qt type with a constant id to switch on, so it is tested
    // separately.
    if (TVarArray::IsArray(v))
        return TValue(v.value<TVarArray>());
    if (!v.isValid())
        return TValue();
    TValue other;
    other.FKind = TKind::Other;
    // The buffer is raw memory, so the QVariant has to be constructed in place; assigning to it
    // would act on an object that does not exist. Release runs the matching destructor.
    new (other.FData.Raw) QVariant(v);
    return other;
}

// Builds a copy in this value's buffer without destroying what was there, so the buffer must hold
// no live object. The default branch assumes a QVariant, so call it only when other is a String,
// Array or Other.
void TValue::CopyFrom(const TValue& other)
{
    FKind = other.FKind;
    switch (FKind) {
    case TKind::String: new (FData.Raw) QString(other.Str()); break;
    case TKind::Array: new (FData.Raw) TVarArray(other.Arr()); break;
    default: new (FData.Raw) QVariant(other.Other()); break;
    }
}

// Has the same preconditions as CopyFrom. The source keeps its kind and a live, moved-from object,
// which still needs its own Release. Arrays are copy-constructed rather than moved, so the source
// keeps its array.
void TValue::MoveFrom(TValue&& other) noexcept
{
    FKind = other.FKind;
    switch (FKind) {
    case TKind::String: new (FData.Raw) QString(std::move(*reinterpret_cast<QString*>(other.FData.Raw))); break;
    case TKind::Array: new (FData.Raw) TVarArray(other.Arr()); break;
    default: new (FData.Raw) QVariant(std::move(*reinterpret_cast<QVariant*>(other.FData.Raw))); break;
    }
}

// Valid only for String, Array and Other, because the default branch destroys a QVariant. Setting
// the kind to Null afterwards records that the buffer no longer holds an object; a second call
// would break that precondition.
void TValue::Release() noexcept
{
    switch (FKind) {
    case TKind::String: reinterpret_cast<QString*>(FData.Raw)->~QString(); break;
    case TKind::Array: reinterpret_cast<TVarArray*>(FData.Raw)->~TVarArray(); break;
    default: reinterpret_cast<QVariant*>(FData.Raw)->~QVariant(); break;
    }
    FKind = TKind::Null;
}

QVariant TValue::ToVariant() const
{
    switch (Kind()) {
    case TKind::Bool: return QVariant(Bool());
    case TKind::Int:
        // Values that fit go out as a plain int and larger ones as a 64-bit integer, so the type
        // of the variant depends on the value: 5 is an int, 3000000000 a qlonglong.
        if (Int() >= std::numeric_limits<int>::min() && Int() <= std::numeric_limits<int>::max())
            return QVariant(int(Int()));
        return QVariant(qlonglong(Int()));
    case TKind::Double: return QVariant(Dbl());
    case TKind::String: return QVariant(Str());
    case TKind::Array: return QVariant::fromValue(Arr());
    case TKind::Other: return Other();
    default: return QVariant();
    }
}

double CheckedReal(double x)
{
    if (std::isnan(x))
        Fail(QStringLiteral("Invalid floating point operation"));
    if (std::isinf(x))
        Fail(QStringLiteral("Floating point overflow"));
    return x;
}

qint64 WholeToInt(double x)
{
    CheckedReal(x);
    // The limit is 2^63. The upper test includes it because the largest qint64 is 2^63 - 1, while
    // -2^63 itself is valid. Casting a double outside this range is undefined, so the check must
    // come before the cast.
    if (x >= 9.2233720368547758e18 || x < -9.2233720368547758e18)
        Fail(QStringLiteral("Integer overflow"));
    return qint64(x);
}

qint64 RoundHalfEven(double x)
{
    return WholeToInt(std::fabs(x - std::trunc(x)) == 0.5 ? 2.0 * std::round(x / 2.0) : std::round(x));
}

// Yields an Int where the text is a whole number in range and a Double otherwise. On failure it
// returns false and leaves number untouched, so callers choose their own error.
bool TextToNumber(const QString& text, TValue& number)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    // A leading $ marks hexadecimal: "$FF" is 255. Such text is not retried as a decimal, so
    // digits that do not fit 64 bits make it fail.
    if (t.startsWith(QLatin1Char('$'))) {
        bool ok = false;
        const qint64 v = t.mid(1).toLongLong(&ok, 16);
        if (ok)
            number = TValue(v);
        return ok;
    }
    const QChar sep = FormatSettings().DecimalSeparator;
    // The Qt conversions below expect a point. With a comma as separator, "1,5" and "1.5" both
    // read as 1.5.
    if (sep != QLatin1Char('.'))
        t.replace(sep, QLatin1Char('.'));
    bool ok = false;
    const qint64 i = t.toLongLong(&ok);
    if (ok) {
        number = TValue(i);
        return true;
    }
    for (QChar c : t)
        if (!(c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char('e') || c == QLatin1Char('E')
              || c == QLatin1Char('+') || c == QLatin1Char('-')))
            return false;
    const double d = t.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return false;
    number = TValue(d);
    return true;
}

double ToDouble(const TValue& v)
{
    switch (v.Kind()) {
    case TKind::Double: return v.Dbl();
    case TKind::Int: return double(v.Int());
    case TKind::Bool: return v.Bool() ? -1.0 : 0.0;
    case TKind::String: {
        TValue n;
        if (!TextToNumber(v.Str(), n))
            CastError(TKind::String, QStringLiteral("Double"));
        return n.Kind() == TKind::Int ? double(n.Int()) : n.Dbl();
    }
    case TKind::Other: {
        bool ok = false;
        const double d = v.Other().toDouble(&ok);
        if (ok)
            return d;
        break;
    }
    default: break;
    }
    CastError(v.Kind(), QStringLiteral("Double"));
}

qint64 ToInt(const TValue& v)
{
    switch (v.Kind()) {
    case TKind::Int: return v.Int();
    case TKind::Double: return RoundHalfEven(v.Dbl());
    case TKind::Bool: return v.Bool() ? -1 : 0;
    case TKind::String: {
        TValue n;
        if (!TextToNumber(v.Str(), n))
            CastError(TKind::String, QStringLiteral("Integer"));
        // Text with a fraction is accepted and rounded like a Double, so "2.5" gives 2.
        return n.Kind() == TKind::Int ? n.Int() : RoundHalfEven(n.Dbl());
    }
    case TKind::Other: {
        bool ok = false;
        const qint64 i = v.Other().toLongLong(&ok);
        if (ok)
            return i;
        break;
    }
    default: break;
    }
    CastError(v.Kind(), QStringLiteral("Integer"));
}

bool ToBool(const TValue& v)
{
    switch (v.Kind()) {
    case TKind::Bool: return v.Bool();
    case TKind::Int: return v.Int() != 0;
    case TKind::Double: return v.Dbl() != 0.0;
    case TKind::String: {
        const QString t = v.Str().trimmed();
        // The words are tried before the number, in any letter case; after that "0" is false and
        // "-1" is true, while other text such as "yes" fails.
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
        TValue n;
        if (TextToNumber(t, n))
            return ToDouble(n) != 0.0;
        break;
    }
    case TKind::Other:
        if (v.Other().canConvert<bool>())
            return v.Other().toBool();
        break;
    default: break;
    }
    CastError(v.Kind(), QStringLiteral("Boolean"));
}

QString ToStr(const TValue& v)
{
    switch (v.Kind()) {
    case TKind::String: return v.Str();
    case TKind::Int: return QString::number(v.Int());
    case TKind::Double: return FloatToStr(v.Dbl());
    case TKind::Bool: return v.Bool() ? QStringLiteral("True") : QStringLiteral("False");
    case TKind::Other:
        if (v.Other().canConvert<QString>())
            return v.Other().toString();
        break;
    default: break;
    }
    CastError(v.Kind(), QStringLiteral("String"));
}

TValue DefaultOf(TScriptType type)
{
    switch (type) {
    case TScriptType::Integer: return TValue(qint64(0));
    case TScriptType::Double: return TValue(0.0);
    case TScriptType::String: return TValue(QString());
    case TScriptType::Boolean: return TValue(false);
    // Array and Variant start out as Null.
    default: return TValue();
    }
}

// A value already of the wanted kind is returned as it is. Array and Variant targets take the
// value unchanged, whatever its kind. Null fails for the four simple types, which is where
// ConvertLenient differs.
TValue ConvertTo(TScriptType type, const TValue& v)
{
    switch (type) {
    case TScriptType::Integer: return v.Kind() == TKind::Int ? v : TValue(ToInt(v));
    case TScriptType::Double: return v.Kind() == TKind::Double ? v : TValue(ToDouble(v));
    case TScriptType::String: return v.Kind() == TKind::String ? v : TValue(ToStr(v));
    case TScriptType::Boolean: return v.Kind() == TKind::Bool ? v : TValue(ToBool(v));
    default: return v;
    }
}

// Null becomes the default of the type, so an Integer target gets 0 and a String target an empty
// text instead of a cast error.
TValue ConvertLenient(TScriptType type, const TValue& v)
{
    return v.IsNull() ? DefaultOf(type) : ConvertTo(type, v);
}

bool ValuesEqual(const TValue& a, const TValue& b)
{
    const TKind ka = a.Kind(), kb = b.Kind();
    // Null equals only Null. This comes before the array test, so comparing an array with Null
    // gives false, whereas comparing it with anything else fails.
    if (ka == TKind::Null || kb == TKind::Null)
        return ka == kb;
    if (ka == TKind::Int && kb == TKind::Int)
        return a.Int() == b.Int();
    if (ka == TKind::String && kb == TKind::String)
        return a.Str() == b.Str();
    if (ka == TKind::Bool && kb == TKind::Bool)
        return a.Bool() == b.Bool();
    if (ka == TKind::Array || kb == TKind::Array)
        InvalidOperation();
    if (ka == TKind::Other && kb == TKind::Other)
        return a.Other() == b.Other();
    if ((ka == TKind::Bool && kb == TKind::String) || (ka == TKind::String && kb == TKind::Bool))
        return ToBool(a) == ToBool(b);
    // Remaining mixed pairs compare as numbers, so "1.0" equals 1, and True equals -1 but not 1.
    // Text that is not a number raises a cast error.
    return ToDouble(a) == ToDouble(b);
}

// Returns -1, 0 or 1. Null sorts below every other value, arrays included. Two strings compare as
// text, so "10" is below "9", but "10" against 9 compares as numbers and is above.
int CompareValues(const TValue& a, const TValue& b)
{
    const TKind ka = a.Kind(), kb = b.Kind();
    if (ka == TKind::Null || kb == TKind::Null)
        return ka == kb ? 0 : (ka == TKind::Null ? -1 : 1);
    if (ka == TKind::Int && kb == TKind::Int)
        return a.Int() < b.Int() ? -1 : (a.Int() > b.Int() ? 1 : 0);
    if (ka == TKind::String && kb == TKind::String) {
        const int c = a.Str().compare(b.Str());
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    // Between two Booleans False is below True; against a number True counts as -1 and so is below
    // 0.
    if (ka == TKind::Bool && kb == TKind::Bool)
        return int(a.Bool()) - int(b.Bool());
    if (ka == TKind::Array || kb == TKind::Array || ka == TKind::Other || kb == TKind::Other)
        InvalidOperation();
    const double x = ToDouble(a), y = ToDouble(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

// Comparisons are answered before the Null test, so they give a Boolean even for Null operands.
// For the other operators Null on either side gives Null without looking at the other operand, so
// Null / 0 is Null and not an error.
TValue Binary(TBinOp op, const TValue& a, const TValue& b)
{
    switch (op) {
    case TBinOp::Eq: return TValue(ValuesEqual(a, b));
    case TBinOp::Ne: return TValue(!ValuesEqual(a, b));
    case TBinOp::Lt: return TValue(CompareValues(a, b) < 0);
    case TBinOp::Le: return TValue(CompareValues(a, b) <= 0);
    case TBinOp::Gt: return TValue(CompareValues(a, b) > 0);
    case TBinOp::Ge: return TValue(CompareValues(a, b) >= 0);
    default: break;
    }
    if (a.IsNull() || b.IsNull())
        return TValue();
    switch (op) {
    case TBinOp::Add:
    case TBinOp::Sub:
    case TBinOp::Mul:
    case TBinOp::Divide: return Arithmetic(op, a, b);
    default: return Integral(op, a, b);
    }
}

TValue Unary(TUnOp op, const TValue& a)
{
    if (a.IsNull())
        return TValue();
    if (op == TUnOp::Not) {
        if (a.Kind() == TKind::Bool)
            return TValue(!a.Bool());
        // For other kinds Not flips the bits of the integer form: Not 5 is -6.
        return TValue(~ToInt(a));
    }
    const TValue n = AsNumber(a);
    // Plus still converts, so +"5" is the integer 5 and +True is -1.
    if (op == TUnOp::Plus)
        return n;
    if (n.Kind() == TKind::Int) {
        // The lowest integer has no positive counterpart in 64 bits, so its negation is returned
        // as a Double, matching what IntOrReal does on overflow.
        if (n.Int() == std::numeric_limits<qint64>::min())
            return TValue(-double(n.Int()));
        return TValue(-n.Int());
    }
    return TValue(-n.Dbl());
}

} // namespace scriptengine
