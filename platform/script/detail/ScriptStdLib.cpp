/*
 * Implements the built-in functions, procedures and constants of the script language and adds them
 * to a script unit. Each function takes its arguments as an array of values and returns a value;
 * procedures write their result back into an argument slot and return an empty value. Shared
 * helpers read arguments, check ranges and end the call through Fail when one is unusable.
 * Functions that may build long texts or large arrays charge the run for that work in steps, so
 * the step budget also bounds it. A table pairs each declaration with its function, and the
 * registration at the end walks that table and then adds the named constants.
 */
#include "platform/script/detail/ScriptStdLib.h"

#include "platform/base/DateTime.h"
#include "platform/base/Format.h"
#include "platform/script/ScriptClass.h"
#include "platform/script/ScriptUnit.h"
#include "platform/script/detail/ScriptAst.h"

#include <cmath>
#include <limits>

namespace scriptengine {

namespace {

// Arguments arrive converted to the declared parameter types.
using TArgs = TValue*;

double Real(const TValue& v) { return v.Kind() == TKind::Double ? v.Dbl() : ToDouble(v); }
qint64 Integer(const TValue& v) { return v.Kind() == TKind::Int ? v.Int() : ToInt(v); }
// Gives a reference into v without converting, so it fits parameters declared String. Functions
// that change a text copy it before they overwrite the argument slot.
const QString& Text(const TValue& v) { return v.Str(); }

// A number for the functions that keep integers integral.
TValue Numeric(const TValue& v)
{
    if (v.Kind() == TKind::Int || v.Kind() == TKind::Double)
        return v;
    if (v.Kind() == TKind::String) {
        TValue n;
        if (TextToNumber(v.Str(), n))
            return n;
    }
    return TValue(ToDouble(v));
}

// Squares and multiplies: b runs through base, base^2, base^4 and so on, and every set bit of the
// exponent multiplies its power into the result. For 2 to the 10 (binary 1010) these are 4 and
// 256, giving 1024. Exponent 0 gives 1 whatever the base. The result can be infinite, so the
// callers pass it through CheckedReal.
double IntPower(double base, qint64 exponent)
{
    double result = 1.0;
    // Unsigned negation: the lowest Int64 has no positive counterpart.
    quint64 e = exponent < 0 ? 0 - quint64(exponent) : quint64(exponent);
    double b = base;
    while (e) {
        if (e & 1)
            result *= b;
        b *= b;
        e >>= 1;
    }
    return exponent < 0 ? 1.0 / result : result;
}

// The order of the cases matters: exponent 0 is answered first, so 0 to the 0 is 1. Whole
// exponents go through IntPower, which also serves negative bases, as in -2 to the 3 giving -8.
// Other exponents need the logarithm of the base.
double Power(double base, double exponent)
{
    if (exponent == 0.0)
        return 1.0;
    if (base == 0.0 && exponent > 0.0)
        return 0.0;
    // The bound on the exponent is tested before the cast, so the conversion to qint64 stays in
    // range.
    if (std::trunc(exponent) == exponent && std::fabs(exponent) <= 2147483647.0)
        return CheckedReal(IntPower(base, qint64(exponent)));
    // A negative base with a fractional exponent, such as -8 to the 0.5, has no real result, and
    // its logarithm would be NaN.
    if (base < 0.0)
        Fail(QStringLiteral("Invalid floating point operation"));
    return CheckedReal(std::exp(exponent * std::log(base)));
}

// Used both by MinMax and, through the table, as the real form of Min, so the two ways of running
// a formula agree. When neither value is smaller, q is returned; this also decides between 0.0 and
// -0.0 and when one of them is NaN.
double MinOfReals(double p, double q)
{
    return p < q ? p : q;
}

double MaxOfReals(double p, double q)
{
    return p > q ? p : q;
}

// Two integers give an integer; one real among them makes the result real. So Max(2, 3) is the
// integer 3, while Max(3, 2.5) is the real 3.0. The first test spares two reals the conversions
// and gives what the last lines would give.
TValue MinMax(TArgs a, bool max)
{
    if (a[0].Kind() == TKind::Double && a[1].Kind() == TKind::Double) {
        const double p = a[0].Dbl(), q = a[1].Dbl();
        return TValue(max ? MaxOfReals(p, q) : MinOfReals(p, q));
    }
    const TValue x = Numeric(a[0]), y = Numeric(a[1]);
    if (x.Kind() == TKind::Int && y.Kind() == TKind::Int)
        return TValue(max ? std::max(x.Int(), y.Int()) : std::min(x.Int(), y.Int()));
    const double p = ToDouble(x), q = ToDouble(y);
    return TValue(max ? MaxOfReals(p, q) : MinOfReals(p, q));
}

// For Variant parameters, which arrive in whatever kind the script passed: 123 is taken as the
// text '123'.
QString RequireString(const TValue& v)
{
    return v.Kind() == TKind::String ? v.Str() : ToStr(v);
}

TVarArray RequireArray(const TValue& v)
{
    if (v.Kind() != TKind::Array)
        Fail(QStringLiteral("Variant is not an array"));
    return v.Arr();
}

// Dimensions count from 1. An array without dimensions has no valid dim, so the call is refused
// for it too.
int ArrayDim(const TVarArray& a, qint64 dim)
{
    if (dim < 1 || dim > a.DimCount())
        Fail(QStringLiteral("Variant array dimension out of range"));
    return int(dim);
}

TValue Abs(TArgs a, int, TRuntime&)
{
    if (a[0].IsNull())
        return TValue();
    const TValue n = Numeric(a[0]);
    // The lowest Int64 has no positive counterpart, so its absolute value is given as the real
    // 9223372036854775808; std::abs would overflow on it.
    if (n.Kind() == TKind::Int)
        return n.Int() == std::numeric_limits<qint64>::min() ? TValue(-double(n.Int())) : TValue(std::abs(n.Int()));
    return TValue(std::fabs(n.Dbl()));
}

TValue Sqr(TArgs a, int, TRuntime&)
{
    if (a[0].IsNull())
        return TValue();
    const TValue n = Numeric(a[0]);
    // The square stays an integer while it fits: 3037000499 squared does, 3037000500 squared does
    // not and is computed as a real below.
    if (n.Kind() == TKind::Int) {
        qint64 r = 0;
        if (!__builtin_mul_overflow(n.Int(), n.Int(), &r))
            return TValue(r);
    }
    const double d = ToDouble(n);
    return TValue(CheckedReal(d * d));
}

TValue Round(TArgs a, int, TRuntime&) { return TValue(RoundHalfEven(Real(a[0]))); }
// Rounds toward zero, so -2.5 gives -2; Floor gives -3 for it. WholeToInt gets a real that is
// already whole.
TValue Trunc(TArgs a, int, TRuntime&) { return TValue(WholeToInt(std::trunc(Real(a[0])))); }
TValue Ceil(TArgs a, int, TRuntime&) { return TValue(WholeToInt(std::ceil(Real(a[0])))); }
TValue Floor(TArgs a, int, TRuntime&) { return TValue(WholeToInt(std::floor(Real(a[0])))); }
// Unlike Trunc, the result stays real, so it is not bound to the range of Int64.
TValue Int(TArgs a, int, TRuntime&) { return TValue(std::trunc(Real(a[0]))); }
TValue Frac(TArgs a, int, TRuntime&)
{
    // The fraction keeps the sign of x: -2.75 gives -0.75, because trunc goes toward zero.
    const double x = Real(a[0]);
    return TValue(x - std::trunc(x));
}
TValue Sqrt(TArgs a, int, TRuntime&) { return TValue(CheckedReal(std::sqrt(Real(a[0])))); }
TValue Exp(TArgs a, int, TRuntime&) { return TValue(CheckedReal(std::exp(Real(a[0])))); }
// The argument of a logarithm: positive.
double LogArgument(const TValue& v)
{
    const double x = Real(v);
    if (x <= 0.0)
        Fail(QStringLiteral("Invalid floating point operation"));
    return x;
}
TValue Ln(TArgs a, int, TRuntime&) { return TValue(std::log(LogArgument(a[0]))); }
TValue Log10(TArgs a, int, TRuntime&) { return TValue(std::log10(LogArgument(a[0]))); }
TValue Log2(TArgs a, int, TRuntime&) { return TValue(std::log2(LogArgument(a[0]))); }
TValue LogN(TArgs a, int, TRuntime&)
{
    // The base comes first: LogN(2, 8) is 3. Base 1 is refused because its logarithm is 0 and
    // would be the divisor.
    const double base = LogArgument(a[0]);
    if (base == 1.0)
        Fail(QStringLiteral("Invalid floating point operation"));
    return TValue(std::log(LogArgument(a[1])) / std::log(base));
}
TValue PowerFn(TArgs a, int, TRuntime&) { return TValue(Power(Real(a[0]), Real(a[1]))); }
TValue IntPowerFn(TArgs a, int, TRuntime&) { return TValue(CheckedReal(IntPower(Real(a[0]), Integer(a[1])))); }
TValue Sin(TArgs a, int, TRuntime&) { return TValue(CheckedReal(std::sin(Real(a[0])))); }
TValue Cos(TArgs a, int, TRuntime&) { return TValue(CheckedReal(std::cos(Real(a[0])))); }
TValue Tan(TArgs a, int, TRuntime&) { return TValue(CheckedReal(std::tan(Real(a[0])))); }
TValue ArcTan(TArgs a, int, TRuntime&) { return TValue(std::atan(Real(a[0]))); }
TValue Pi(TArgs, int, TRuntime&) { return TValue(3.14159265358979323846); }
TValue Min(TArgs a, int, TRuntime&) { return MinMax(a, false); }
TValue Max(TArgs a, int, TRuntime&) { return MinMax(a, true); }
// The lowest bit is set for negative odd numbers as well: -3 & 1 is 1.
TValue Odd(TArgs a, int, TRuntime&) { return TValue((Integer(a[0]) & 1) != 0); }
TValue Sign(TArgs a, int, TRuntime&)
{
    const double x = Real(a[0]);
    return TValue(qint64(x > 0 ? 1 : (x < 0 ? -1 : 0)));
}
// The first parameter is declared var, so the new value is stored in its slot; the comma then
// yields the empty value of a procedure. Binary does the addition, so it follows the rules of the
// language's own + operator.
TValue Inc(TArgs a, int, TRuntime&) { return a[0] = Binary(TBinOp::Add, a[0], a[1]), TValue(); }
TValue Dec(TArgs a, int, TRuntime&) { return a[0] = Binary(TBinOp::Sub, a[0], a[1]), TValue(); }

TValue IntToStr(TArgs a, int, TRuntime&) { return TValue(QString::number(Integer(a[0]))); }
TValue FloatToStrFn(TArgs a, int, TRuntime&) { return TValue(FloatToStr(Real(a[0]))); }
TValue StrToFloat(TArgs a, int, TRuntime&)
{
    TValue n;
    if (!TextToNumber(Text(a[0]), n))
        Fail(QStringLiteral("'%1' is not a valid floating point value").arg(Text(a[0])));
    // The text may hold an integer, but the function is declared to return a real, so '3' gives
    // 3.0.
    return TValue(ToDouble(n));
}
TValue StrToFloatDef(TArgs a, int, TRuntime&)
{
    TValue n;
    return TextToNumber(Text(a[0]), n) ? TValue(ToDouble(n)) : a[1];
}
// Succeeds only for text that reads as a number of integer kind. On failure value is left as it
// was, and the callers choose between raising an error and returning the default.
bool TextToInteger(const QString& text, qint64& value)
{
    TValue n;
    if (!TextToNumber(text, n) || n.Kind() != TKind::Int)
        return false;
    value = n.Int();
    return true;
}
TValue StrToInt(TArgs a, int, TRuntime&)
{
    qint64 v = 0;
    if (!TextToInteger(Text(a[0]), v))
        Fail(QStringLiteral("'%1' is not a valid integer value").arg(Text(a[0])));
    return TValue(v);
}
TValue StrToIntDef(TArgs a, int, TRuntime&)
{
    qint64 v = 0;
    return TextToInteger(Text(a[0]), v) ? TValue(v) : a[1];
}
TValue FormatFloatFn(TArgs a, int, TRuntime&) { return TValue(FormatFloat(Text(a[0]), Real(a[1]))); }
// Widths and precisions beyond any sensible text are refused before the
// formatter tries to build them.
void CheckPlaceholders(const QString& fmt)
{
    qint64 number = 0;
    bool inPlaceholder = false;
    for (QChar c : fmt) {
        // A percent sign opens a placeholder or closes the one just opened, so '%%' leaves the
        // state as it was. In '%10.2f' the number grows to 10, the point resets it, it becomes 2,
        // and the letter f ends the placeholder.
        if (c == QLatin1Char('%')) {
            inPlaceholder = !inPlaceholder;
            number = 0;
        } else if (inPlaceholder && c.isDigit()) {
            number = number * 10 + c.digitValue();
            // Tested after each digit, so a long run of digits is refused at the fourth or fifth
            // significant one and number cannot overflow. A width of 1000 still passes.
            if (number > 1000)
                Fail(QStringLiteral("Format width or precision too large"));
        } else if (inPlaceholder && c == QLatin1Char('*')) {
            Fail(QStringLiteral("Format width or precision from the arguments is not supported"));
        } else if (inPlaceholder && c.isLetter()) {
            inPlaceholder = false;
        } else {
            number = 0;
        }
    }
}

TValue FormatFn(TArgs a, int, TRuntime& rt)
{
    CheckPlaceholders(Text(a[0]));
    // An array supplies its elements as the arguments, a single value counts as one argument, and
    // Null means none.
    QVariantList args;
    if (a[1].Kind() == TKind::Array)
        args = a[1].Arr().Elements();
    else if (!a[1].IsNull())
        args.append(a[1].ToVariant());
    // The values are Variants: one that holds an integer is taken as a
    // number where the text wants one ("%f" of a Variant 3 gives "3.00").
    if (const auto kinds = FormatArgumentKinds(Text(a[0])))
        for (const auto& [index, kind] : *kinds)
            if (kind == QLatin1String("f") && index < args.size() && IsIntegerArgument(args[index]))
                args[index] = args[index].toDouble();
    const QString text = Format(Text(a[0]), args);
    CheckedText(text);
    // Whole division: a text of 6400 characters costs 100 steps, one shorter than 64 costs none.
    rt.Charge(text.size() / kCharsPerStep);
    return TValue(text);
}

TValue Copy(TArgs a, int, TRuntime&)
{
    const QString& s = Text(a[0]);
    // Positions count from 1. An index below 1 is raised to 1 without shortening the count, so
    // Copy('abcdef', 0, 2) gives 'ab'.
    qint64 index = std::max<qint64>(Integer(a[1]), 1);
    const qint64 count = Integer(a[2]);
    if (count <= 0 || index > s.size())
        return TValue(QString());
    // Limiting the count to the length of the text allows MaxInt for "to the end": Copy('abc', 2,
    // MaxInt) asks for 3 characters from offset 1 and gets 'bc'.
    return TValue(s.mid(qsizetype(index - 1), qsizetype(std::min<qint64>(count, s.size()))));
}
TValue Pos(TArgs a, int, TRuntime&)
{
    // An empty text would be found at offset 0 and reported as position 1; this makes it 0, not
    // found.
    if (Text(a[0]).isEmpty())
        return TValue(qint64(0));
    // indexOf gives -1 when nothing is found, so adding 1 gives both the 1-based position and 0
    // for no match.
    return TValue(qint64(Text(a[1]).indexOf(Text(a[0])) + 1));
}
TValue Length(TArgs a, int, TRuntime&)
{
    switch (a[0].Kind()) {
    case TKind::Null: return TValue(qint64(0));
    case TKind::Array: {
        const TVarArray& arr = a[0].Arr();
        // Only the first dimension counts: bounds 2 to 5 give 4.
        return TValue(qint64(arr.DimCount() == 0 ? 0 : arr.HighBound(1) - arr.LowBound(1) + 1));
    }
    default: return TValue(qint64(RequireString(a[0]).size()));
    }
}
// UpperCase and LowerCase change only the letters A to Z; the Ansi
// functions change every letter.
QString ChangeAsciiCase(QString s, char16_t from, char16_t to)
{
    // s is a copy, so the argument keeps its text. Letters move by the distance between the two
    // alphabets: 'c' is 99, and 99 - 97 + 65 is 67, 'C'.
    for (QChar& c : s)
        if (c.unicode() >= from && c.unicode() <= from + 25)
            c = QChar(static_cast<char16_t>(c.unicode() - from + to));
    return s;
}
TValue UpperCase(TArgs a, int, TRuntime&) { return TValue(ChangeAsciiCase(Text(a[0]), u'a', u'A')); }
TValue LowerCase(TArgs a, int, TRuntime&) { return TValue(ChangeAsciiCase(Text(a[0]), u'A', u'a')); }
TValue AnsiUpperCase(TArgs a, int, TRuntime&) { return TValue(Text(a[0]).toUpper()); }
TValue AnsiLowerCase(TArgs a, int, TRuntime&) { return TValue(Text(a[0]).toLower()); }
// The trims remove every character up to the blank (controls included)
// and nothing else.
qsizetype LeadingControls(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && s.at(i) <= QLatin1Char(' '))
        ++i;
    return i;
}
qsizetype LengthWithoutTrailingControls(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) <= QLatin1Char(' '))
        --n;
    return n;
}
TValue Trim(TArgs a, int, TRuntime&)
{
    const QString& s = Text(a[0]);
    const qsizetype start = LeadingControls(s);
    // For '  a ' the start is 2 and the end 3, which leaves one character. In a text of blanks
    // alone the two scans pass each other, and the length would come out negative, so that case is
    // answered first.
    return TValue(start == s.size() ? QString() : s.mid(start, LengthWithoutTrailingControls(s) - start));
}
TValue TrimLeft(TArgs a, int, TRuntime&)
{
    const QString& s = Text(a[0]);
    return TValue(s.mid(LeadingControls(s)));
}
TValue TrimRight(TArgs a, int, TRuntime&)
{
    const QString& s = Text(a[0]);
    return TValue(s.left(LengthWithoutTrailingControls(s)));
}
TValue Delete(TArgs a, int, TRuntime&)
{
    QString s = Text(a[0]);
    const qint64 index = Integer(a[1]), count = Integer(a[2]);
    // An index outside the text or a count of 0 or less leaves the text unchanged; it is not an
    // error.
    if (index >= 1 && index <= s.size() && count > 0)
        s.remove(qsizetype(index - 1), qsizetype(std::min<qint64>(count, s.size())));
    a[0] = TValue(std::move(s));
    return TValue();
}
TValue Insert(TArgs a, int, TRuntime&)
{
    QString s = Text(a[1]);
    // Unlike Delete, Insert moves an index outside the text to the nearest end: inserting 'x' into
    // 'ab' at 9 uses position 3 and gives 'abx'.
    const qint64 index = std::clamp<qint64>(Integer(a[2]), 1, s.size() + 1);
    s.insert(qsizetype(index - 1), Text(a[0]));
    // The source is argument 0 and the variable argument 1. The text goes through CheckedText
    // before the variable is written.
    a[1] = TValue(CheckedText(s));
    return TValue();
}
TValue Chr(TArgs a, int, TRuntime&)
{
    const qint64 code = Integer(a[0]);
    // A character here is one UTF-16 unit; larger codes would need two.
    if (code < 0 || code > 0xFFFF)
        Fail(QStringLiteral("Character code out of range"));
    return TValue(QString(QChar(char16_t(code))));
}
TValue Ord(TArgs a, int, TRuntime&)
{
    switch (a[0].Kind()) {
    case TKind::String:
        // There is no first character to read, and at(0) needs one.
        if (a[0].Str().isEmpty())
            Fail(QStringLiteral("Ord of an empty string"));
        return TValue(qint64(a[0].Str().at(0).unicode()));
    case TKind::Bool: return TValue(qint64(a[0].Bool() ? 1 : 0));
    default: return TValue(ToInt(a[0]));
    }
}
TValue CompareText(TArgs a, int, TRuntime&)
{
    // Only the sign of the result carries meaning: negative, zero or positive for less, equal or
    // greater.
    return TValue(qint64(QString::compare(Text(a[0]), Text(a[1]), Qt::CaseInsensitive)));
}
TValue CompareStr(TArgs a, int, TRuntime&) { return TValue(qint64(QString::compare(Text(a[0]), Text(a[1])))); }
TValue SameText(TArgs a, int, TRuntime&)
{
    return TValue(QString::compare(Text(a[0]), Text(a[1]), Qt::CaseInsensitive) == 0);
}
TValue QuotedStr(TArgs a, int, TRuntime&)
{
    QString s = Text(a[0]);
    // Quotes inside are doubled before the outer ones are added, so it's becomes 'it''s'.
    s.replace(QLatin1Char('\''), QLatin1String("''"));
    return TValue(QLatin1Char('\'') + s + QLatin1Char('\''));
}
TValue StringOfChar(TArgs a, int, TRuntime& rt)
{
    const qint64 count = Integer(a[1]);
    if (Text(a[0]).isEmpty() || count <= 0)
        return TValue(QString());
    // The length is checked and the steps charged before the text is built, so an oversized
    // request or a spent budget ends the call without taking the memory. Only the first character
    // of the argument is repeated.
    if (count > kMaxTextLength)
        Fail(QStringLiteral("String too long"));
    rt.Charge(count / kCharsPerStep);
    return TValue(QString(qsizetype(count), Text(a[0]).at(0)));
}
TValue IntToHex(TArgs a, int, TRuntime&)
{
    // Digits is a minimum width, filled with zeros: 255 with 4 digits gives 00FF. Sixteen digits
    // hold every 64-bit value. The unsigned cast shows negative numbers in two's complement, so -1
    // gives sixteen F.
    const qint64 digits = std::clamp<qint64>(Integer(a[1]), 0, 16);
    return TValue(QStringLiteral("%1").arg(quint64(Integer(a[0])), int(digits), 16, QLatin1Char('0')).toUpper());
}
TValue StringReplace(TArgs a, int, TRuntime& rt)
{
    // Flags come as one number or as an array whose elements are combined by bits: rfReplaceAll
    // (1) and rfIgnoreCase (2) together give 3.
    qint64 flags = 0;
    if (a[3].Kind() == TKind::Array) {
        for (const QVariant& f : a[3].Arr().Elements())
            flags |= f.toLongLong();
    } else if (!a[3].IsNull()) {
        flags = ToInt(a[3]);
    }
    const Qt::CaseSensitivity cs = (flags & 2) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    QString s = Text(a[0]);
    rt.Charge(s.size() / kCharsPerStep);
    const QString& from = Text(a[1]);
    // Qt finds an empty pattern at every position, which would put the new text between all the
    // characters, so the text is returned unchanged.
    if (from.isEmpty())
        return TValue(s);
    if (flags & 1)
        return TValue(QString(CheckedText(s.replace(from, Text(a[2]), cs))));
    // Without rfReplaceAll only the first match is replaced.
    const qsizetype at = s.indexOf(from, 0, cs);
    if (at >= 0)
        s.replace(at, from.size(), Text(a[2]));
    return TValue(std::move(s));
}

TValue VarIsNull(TArgs a, int, TRuntime&) { return TValue(a[0].IsNull()); }
// An object of the program that is still alive.
TValue Assigned(TArgs a, int, TRuntime&)
{
    return TValue(a[0].Kind() == TKind::Other && TScriptObject::InstanceOf(a[0].Other()) != nullptr);
}
TValue VarIsArray(TArgs a, int, TRuntime&) { return TValue(a[0].Kind() == TKind::Array); }
TValue VarIsNumeric(TArgs a, int, TRuntime&) { return TValue(a[0].IsNumeric()); }
TValue VarIsStr(TArgs a, int, TRuntime&) { return TValue(a[0].Kind() == TKind::String); }
TValue VarToStr(TArgs a, int, TRuntime&) { return a[0].IsNull() ? TValue(QString()) : TValue(ToStr(a[0])); }
TValue VarType(TArgs a, int, TRuntime&)
{
    switch (a[0].Kind()) {
    case TKind::Null: return TValue(qint64(varNull));
    case TKind::Bool: return TValue(qint64(varBoolean));
    case TKind::Int:
        // The script has one integer kind, so the reported type depends on the value: 5 is
        // varInteger, 3000000000 is varInt64.
        return TValue(qint64(a[0].Int() >= std::numeric_limits<int>::min() && a[0].Int() <= std::numeric_limits<int>::max()
                                 ? varInteger
                                 : varInt64));
    case TKind::Double: return TValue(qint64(varDouble));
    case TKind::String: return TValue(qint64(varString));
    // The array flag is combined with the element type; 0x2000 is the value scripts know as
    // varArray.
    case TKind::Array: return TValue(qint64(0x2000 | a[0].Arr().ElementType()));
    default: return TValue(qint64(varVariant));
    }
}
TValue VarArrayCreate(TArgs a, int, TRuntime& rt)
{
    const QVariantList bounds = RequireArray(a[0]).Elements();
    // Bounds are pairs of low and high, one pair per dimension: 0, 2, 1, 4 describes 3 by 4
    // elements.
    if (bounds.isEmpty() || bounds.size() % 2 != 0)
        Fail(QStringLiteral("Invalid variant array bounds"));
    std::vector<TVarArrayBound> pairs;
    for (qsizetype i = 0; i < bounds.size(); i += 2) {
        const qint64 low = ToInt(TValue::FromVariant(bounds.at(i)));
        const qint64 high = ToInt(TValue::FromVariant(bounds.at(i + 1)));
        // A high bound one below the low one is allowed and gives an empty dimension. The low
        // bound is tested first, so low - 1 is computed only when it cannot overflow.
        if (low < std::numeric_limits<int>::min() || high > std::numeric_limits<int>::max() || high < low - 1)
            Fail(QStringLiteral("Invalid variant array bounds"));
        pairs.push_back({int(low), int(high)});
    }
    TVarArray result(pairs, int(Integer(a[1])));
    rt.Charge(result.ElementCount() / kElementsPerStep);
    return TValue(result);
}
TValue VarArrayOf(TArgs a, int, TRuntime&)
{
    // An array gives a new array built from its elements; a single value gives an array of one
    // element.
    if (a[0].Kind() == TKind::Array)
        return TValue(TVarArray::Of(a[0].Arr().Elements()));
    return TValue(TVarArray::Of({a[0].ToVariant()}));
}
TValue VarArrayDimCount(TArgs a, int, TRuntime&)
{
    return TValue(qint64(a[0].Kind() == TKind::Array ? a[0].Arr().DimCount() : 0));
}
TValue VarArrayLowBound(TArgs a, int, TRuntime&)
{
    const TVarArray arr = RequireArray(a[0]);
    return TValue(qint64(arr.LowBound(ArrayDim(arr, Integer(a[1])))));
}
TValue VarArrayHighBound(TArgs a, int, TRuntime&)
{
    const TVarArray arr = RequireArray(a[0]);
    return TValue(qint64(arr.HighBound(ArrayDim(arr, Integer(a[1])))));
}
TValue High(TArgs a, int, TRuntime&)
{
    if (a[0].Kind() == TKind::Array) {
        const TVarArray& arr = a[0].Arr();
        // With Low giving 0 for an array without dimensions, -1 makes a loop from Low to High run
        // no turns. For texts the pair is 1 and the length, so an empty text gives no turns
        // either.
        return TValue(qint64(arr.DimCount() == 0 ? -1 : arr.HighBound(1)));
    }
    return TValue(qint64(RequireString(a[0]).size()));
}
TValue Low(TArgs a, int, TRuntime&)
{
    if (a[0].Kind() == TKind::Array) {
        const TVarArray& arr = a[0].Arr();
        return TValue(qint64(arr.DimCount() == 0 ? 0 : arr.LowBound(1)));
    }
    // Called for the conversion alone, so that Low refuses whatever High would refuse.
    RequireString(a[0]);
    return TValue(qint64(1));
}
TValue SetLength(TArgs a, int, TRuntime& rt)
{
    const qint64 count = Integer(a[1]);
    if (count < 0 || count > kMaxTextLength)
        Fail(QStringLiteral("Invalid length"));
    // Charged before the text or array grows, so a spent budget stops the run first. Texts are
    // charged at the array rate here as well.
    rt.Charge(count / kElementsPerStep);
    if (a[0].Kind() == TKind::String) {
        QString s = a[0].Str();
        // Shortening cuts the end; lengthening fills with blanks, so 'abc' set to 5 gains two.
        if (count < s.size())
            s.truncate(qsizetype(count));
        else
            s += QString(qsizetype(count - s.size()), QLatin1Char(' '));
        a[0] = TValue(std::move(s));
        return TValue();
    }
    // A value that is neither text nor array is dropped and replaced by a new array. The variable
    // is written only after Resize has returned.
    TVarArray arr = a[0].Kind() == TKind::Array ? a[0].Arr() : TVarArray();
    arr.Resize(int(count));
    a[0] = TValue(arr);
    return TValue();
}

TValue NowFn(TArgs, int, TRuntime&) { return TValue(Now()); }
TValue DateFn(TArgs, int, TRuntime&) { return TValue(Date()); }
TValue ExceptionMessage(TArgs, int, TRuntime& rt) { return TValue(rt.ExceptionMessage); }

// One row of the table: the declaration as a script would write it, the function that runs it,
// and, for functions of two reals that have one, the plain form for formula code. Null there means
// the function is run only through Fn.
struct TEntry {
    const char* Syntax;
    TBuiltinFn Fn;
    TRealFn2 Real = nullptr;
};

// The declared types have to match how the function reads its arguments: Text needs a parameter
// declared String, while a Variant arrives in its own kind and has to be tested. Parameters marked
// var are those the function writes back to. Two names may share one function, as VarIsNull and
// VarIsEmpty do.
const TEntry kEntries[] = {
    {"function Abs(X: Variant): Variant", Abs},
    {"function Sqr(X: Variant): Variant", Sqr},
    {"function Round(X: Extended): Int64", Round},
    {"function Trunc(X: Extended): Int64", Trunc},
    {"function Ceil(X: Extended): Int64", Ceil},
    {"function Floor(X: Extended): Int64", Floor},
    {"function Int(X: Extended): Extended", Int},
    {"function Frac(X: Extended): Extended", Frac},
    {"function Sqrt(X: Extended): Extended", Sqrt},
    {"function Exp(X: Extended): Extended", Exp},
    {"function Ln(X: Extended): Extended", Ln},
    {"function Log10(X: Extended): Extended", Log10},
    {"function Log2(X: Extended): Extended", Log2},
    {"function LogN(Base, X: Extended): Extended", LogN},
    {"function Power(Base, Exponent: Extended): Extended", PowerFn},
    {"function IntPower(Base: Extended; Exponent: Integer): Extended", IntPowerFn},
    {"function Sin(X: Extended): Extended", Sin},
    {"function Cos(X: Extended): Extended", Cos},
    {"function Tan(X: Extended): Extended", Tan},
    {"function ArcTan(X: Extended): Extended", ArcTan},
    {"function Pi: Extended", Pi},
    {"function Min(A, B: Variant): Variant", Min, MinOfReals},
    {"function Max(A, B: Variant): Variant", Max, MaxOfReals},
    {"function Odd(X: Int64): Boolean", Odd},
    {"function Sign(X: Extended): Integer", Sign},
    {"procedure Inc(var X: Variant; N: Int64 = 1)", Inc},
    {"procedure Dec(var X: Variant; N: Int64 = 1)", Dec},
    {"function IntToStr(X: Int64): String", IntToStr},
    {"function FloatToStr(X: Extended): String", FloatToStrFn},
    {"function StrToFloat(S: String): Extended", StrToFloat},
    {"function StrToFloatDef(S: String; Default: Extended): Extended", StrToFloatDef},
    {"function StrToInt(S: String): Int64", StrToInt},
    {"function StrToIntDef(S: String; Default: Int64): Int64", StrToIntDef},
    {"function FormatFloat(Format: String; Value: Extended): String", FormatFloatFn},
    {"function Format(Fmt: String; Args: Variant): String", FormatFn},
    {"function Copy(S: String; Index, Count: Int64): String", Copy},
    {"function Pos(SubStr, S: String): Integer", Pos},
    {"function Length(S: Variant): Integer", Length},
    {"function UpperCase(S: String): String", UpperCase},
    {"function LowerCase(S: String): String", LowerCase},
    {"function AnsiUpperCase(S: String): String", AnsiUpperCase},
    {"function AnsiLowerCase(S: String): String", AnsiLowerCase},
    {"function Trim(S: String): String", Trim},
    {"function TrimLeft(S: String): String", TrimLeft},
    {"function TrimRight(S: String): String", TrimRight},
    {"procedure Delete(var S: String; Index, Count: Int64)", Delete},
    {"procedure Insert(Source: String; var S: String; Index: Int64)", Insert},
    {"function Chr(X: Int64): String", Chr},
    {"function Ord(C: Variant): Int64", Ord},
    {"function CompareText(S1, S2: String): Integer", CompareText},
    {"function CompareStr(S1, S2: String): Integer", CompareStr},
    {"function SameText(S1, S2: String): Boolean", SameText},
    {"function QuotedStr(S: String): String", QuotedStr},
    {"function StringOfChar(C: String; Count: Int64): String", StringOfChar},
    {"function IntToHex(Value: Int64; Digits: Integer): String", IntToHex},
    {"function StringReplace(S, OldPattern, NewPattern: String; Flags: Variant = 0): String", StringReplace},
    {"function VarIsNull(V: Variant): Boolean", VarIsNull},
    {"function Assigned(V: Variant): Boolean", Assigned},
    {"function VarIsEmpty(V: Variant): Boolean", VarIsNull},
    {"function VarIsArray(V: Variant): Boolean", VarIsArray},
    {"function VarIsNumeric(V: Variant): Boolean", VarIsNumeric},
    {"function VarIsStr(V: Variant): Boolean", VarIsStr},
    {"function VarToStr(V: Variant): String", VarToStr},
    {"function VarType(V: Variant): Integer", VarType},
    {"function VarArrayCreate(Bounds: Variant; VarType: Integer): Variant", VarArrayCreate},
    {"function VarArrayOf(Values: Variant): Variant", VarArrayOf},
    {"function VarArrayDimCount(A: Variant): Integer", VarArrayDimCount},
    {"function VarArrayLowBound(A: Variant; Dim: Integer): Integer", VarArrayLowBound},
    {"function VarArrayHighBound(A: Variant; Dim: Integer): Integer", VarArrayHighBound},
    {"function High(A: Variant): Integer", High},
    {"function Low(A: Variant): Integer", Low},
    {"procedure SetLength(var A: Variant; Count: Int64)", SetLength},
    {"function Now: TDateTime", NowFn},
    {"function Date: TDateTime", DateFn},
    {"function ExceptionMessage: String", ExceptionMessage},
};

} // namespace

void RegisterStandardLibrary(TScriptUnit& unit)
{
    for (const TEntry& e : kEntries)
        unit.AddBuiltin(QString::fromLatin1(e.Syntax), e.Fn, e.Real);
    // Some of these values are also written as plain numbers in the functions above: StringReplace
    // tests bits 1 and 2, and VarType uses 0x2000. Change them together, or scripts that use the
    // names get other behaviour.
    const struct {
        const char* Name;
        QVariant Value;
    } constants[] = {
        {"varEmpty", varEmpty},     {"varNull", varNull},         {"varSmallint", 2},       {"varInteger", varInteger},
        {"varSingle", 4},           {"varDouble", varDouble},     {"varCurrency", 6},       {"varDate", 7},
        {"varBoolean", varBoolean}, {"varVariant", varVariant},   {"varByte", 17},          {"varInt64", varInt64},
        {"varString", varString},   {"varUString", 0x102},        {"varArray", 0x2000},     {"rfReplaceAll", 1},
        {"rfIgnoreCase", 2},        {"MaxInt", 2147483647},
    };
    for (const auto& c : constants)
        unit.AddConst(QString::fromLatin1(c.Name), c.Value);
}

} // namespace scriptengine
