#include "platform/base/Format.h"

#include "platform/base/ApplicationParts.h"
#include "platform/base/Exceptions.h"

#include <QDate>
#include <QLocale>
#include <QObject>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The format of the running application.
class TFormatSettingsPart : public QObject {
public:
    static constexpr const char* kPartName = "PabulonFormatSettings";
    using QObject::QObject;
    TFormatSettings Settings;
};

const TFormatSettings kDefaultFormatSettings{};

} // namespace

const TFormatSettings& FormatSettings()
{
    const TFormatSettingsPart* part = ApplicationPart<TFormatSettingsPart>();
    return part ? part->Settings : kDefaultFormatSettings;
}

TFormatSettings& EditFormatSettings()
{
    TFormatSettingsPart* part = ApplicationPart<TFormatSettingsPart>();
    if (!part)
        throw Exception(QStringLiteral("The format settings are changed in a running application only."));
    return part->Settings;
}

void InitFormatSettingsFromLocale()
{
    const QLocale locale = QLocale::system();
    ApplyLocaleFormats(locale);
    EditFormatSettings().CurrencyString = locale.currencySymbol();
}

void ApplyLocaleFormats(const QLocale& locale)
{
    auto& fs = EditFormatSettings();
    const QString dec = locale.decimalPoint();
    const QString grp = locale.groupSeparator();
    fs.DecimalSeparator = dec.size() == 1 ? dec.at(0) : QLatin1Char('.');
    // A locale that groups with nothing, or with the decimal point, is
    // given the separator that cannot be mistaken for it.
    fs.ThousandSeparator = grp.size() == 1 && grp.at(0) != fs.DecimalSeparator
        ? grp.at(0)
        : (fs.DecimalSeparator == QLatin1Char(',') ? QChar(0x00A0) : QLatin1Char(','));
    // The C locale's short form names the month ("18 Dec 2026"): digits read
    // alike in every language.
    const QString date = locale.dateFormat(QLocale::ShortFormat);
    fs.ShortDateFormat = locale.language() == QLocale::C || date.contains(QLatin1String("MMM")) || date.isEmpty()
        ? QStringLiteral("dd.MM.yyyy")
        : date;
}

QString DateToStr(const QDate& date)
{
    return date.isValid() ? date.toString(FormatSettings().ShortDateFormat) : QString();
}

namespace {

// Decimal digits of |value| rounded to `significant` digits, with the
// position of the decimal point (number of digits before it).
struct TDecimalDigits {
    QString digits;  // without leading zeros; "0" for zero
    int exponent = 0; // value = 0.d1d2d3... * 10^exponent
    bool negative = false;
    bool zero = true;
};

// Rounds a string of decimal digits to `keep` digits, halves away from
// zero (the digits are exact, so a tie is a real tie). Returns true when
// the rounding carried into a new leading digit.
bool RoundDigitString(QString& digits, int keep)
{
    if (keep >= digits.size())
        return false;
    const bool up = keep >= 0 && digits.at(keep) >= QLatin1Char('5');
    digits.truncate(std::max(keep, 0));
    if (!up)
        return false;
    for (int i = digits.size() - 1; i >= 0; --i) {
        if (digits.at(i) == QLatin1Char('9')) {
            digits[i] = QLatin1Char('0');
        } else {
            digits[i] = QChar(digits.at(i).unicode() + 1);
            return false;
        }
    }
    digits.prepend(QLatin1Char('1'));
    return true;
}

// Splits printf's "%f" text of a non-negative number into its digits
// without the point and the number of digits before the point (0 below one).
void SplitFixedText(const char* buf, QString& digits, int& intDigits)
{
    const QString text = QString::fromLatin1(buf);
    // The C library writes the decimal point of the process's locale
    // (a comma under a Russian one).
    int dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0)
        dot = text.indexOf(QLatin1Char(','));
    QString intPart = text.left(dot);
    if (intPart == QLatin1String("0"))
        intPart.clear();
    digits = intPart + text.mid(dot + 1);
    intDigits = static_cast<int>(intPart.size());
}

// The exact decimal expansion of |value|, split as above.
void ExactDigits(double a, QString& digits, int& intDigits)
{
    char buf[1200];
    std::snprintf(buf, sizeof buf, "%.400f", a);
    SplitFixedText(buf, digits, intDigits);
}

// Printing the whole expansion costs far more than the formatting around it,
// so digits are printed with this many guard digits past the rounding
// position. printf rounds the last guard digit to nearest, which decides a
// half-away-from-zero rounding at the kept position in every case except a
// guard of "5000...": that may be an exact half, and the exact expansion
// decides it.
constexpr int kGuardDigits = 20;

bool MayBeExactHalf(const QString& digits, int keep)
{
    if (keep < 0 || keep >= digits.size() || digits.at(keep) != QLatin1Char('5'))
        return false;
    for (int i = keep + 1; i < digits.size(); ++i)
        if (digits.at(i) != QLatin1Char('0'))
            return false;
    return true;
}

TDecimalDigits SignificantDigits(double value, int significant)
{
    TDecimalDigits r;
    r.negative = std::signbit(value) && value != 0.0;
    const double a = std::fabs(value);
    if (a == 0.0) {
        r.digits = QStringLiteral("0");
        return r;
    }
    significant = std::clamp(significant, 1, 18);
    // "d.ddd...e+XX": the leading digit, the rest, and the exponent.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1 + kGuardDigits, a);
    const QString text = QString::fromLatin1(buf);
    const int e = text.indexOf(QLatin1Char('e'));
    QString digits = text.left(1) + text.mid(2, e - 2);
    r.exponent = text.mid(e + 1).toInt() + 1;
    if (MayBeExactHalf(digits, significant)) {
        int intDigits = 0;
        ExactDigits(a, digits, intDigits);
        int lead = 0;
        while (lead < digits.size() && digits.at(lead) == QLatin1Char('0'))
            ++lead;
        digits = digits.mid(lead);
        r.exponent = intDigits - lead;
    }
    if (RoundDigitString(digits, significant))
        ++r.exponent;
    digits.truncate(significant);
    r.digits = digits;
    r.zero = false;
    return r;
}

// Fixed-point text of |value| with `decimals` decimals, using '.', halves
// rounded away from zero. At most `precision` digits are significant: the
// places beyond them are zeros, whatever the binary value holds there.
QString FixedDigits(double value, int decimals, int precision = 18)
{
    decimals = std::max(decimals, 0);
    const double a = std::fabs(value);
    if (a == 0.0)
        return decimals > 0 ? QStringLiteral("0.") + QString(decimals, QLatin1Char('0')) : QStringLiteral("0");
    // Below 10^(precision - decimals - 2) every place asked for is within the
    // significant digits: no need to count them first.
    const int within = precision - decimals - 2;
    const TDecimalDigits sig = within > -300 && a < std::pow(10.0, within) ? TDecimalDigits{} : SignificantDigits(a, precision);
    if (!sig.zero && sig.exponent + decimals > precision) {
        // More places than significant digits: the digits, then zeros.
        QString intPart, frac;
        if (sig.exponent <= 0) {
            intPart = QStringLiteral("0");
            frac = QString(-sig.exponent, QLatin1Char('0')) + sig.digits;
        } else {
            intPart = sig.digits.left(sig.exponent).leftJustified(sig.exponent, QLatin1Char('0'));
            frac = sig.digits.mid(sig.exponent);
        }
        frac = frac.leftJustified(decimals, QLatin1Char('0'), true);
        return decimals > 0 ? intPart + QLatin1Char('.') + frac : intPart;
    }
    char buf[512]; // at most 309 integer digits or 341 decimals here, and the guard digits
    std::snprintf(buf, sizeof buf, "%.*f", decimals + kGuardDigits, a);
    QString digits;
    int intDigits = 0;
    SplitFixedText(buf, digits, intDigits);
    if (MayBeExactHalf(digits, intDigits + decimals))
        ExactDigits(a, digits, intDigits);
    if (RoundDigitString(digits, intDigits + decimals))
        ++intDigits;
    QString intPart = digits.left(intDigits);
    if (intPart.isEmpty())
        intPart = QStringLiteral("0");
    const QString frac = digits.mid(intDigits, decimals).leftJustified(decimals, QLatin1Char('0'));
    return decimals > 0 ? intPart + QLatin1Char('.') + frac : intPart;
}

QString ApplySeparators(const QString& plain, bool thousands)
{
    // plain: digits with an optional '.'
    const auto& fs = FormatSettings();
    const int dot = plain.indexOf(QLatin1Char('.'));
    QString intPart = dot < 0 ? plain : plain.left(dot);
    QString frac = dot < 0 ? QString() : plain.mid(dot + 1);
    if (thousands && intPart.size() > 3) {
        QString grouped;
        const int n = intPart.size();
        for (int i = 0; i < n; ++i) {
            if (i > 0 && (n - i) % 3 == 0)
                grouped += fs.ThousandSeparator;
            grouped += intPart.at(i);
        }
        intPart = grouped;
    }
    return dot < 0 ? intPart : intPart + fs.DecimalSeparator + frac;
}

bool IsZeroText(const QString& plain)
{
    for (QChar c : plain)
        if (c.isDigit() && c != QLatin1Char('0'))
            return false;
    return true;
}

QString ExponentText(int exp, int minDigits, bool alwaysSign)
{
    QString s = QString::number(std::abs(exp));
    while (s.size() < minDigits)
        s.prepend(QLatin1Char('0'));
    if (exp < 0)
        s.prepend(QLatin1Char('-'));
    else if (alwaysSign)
        s.prepend(QLatin1Char('+'));
    return QLatin1Char('E') + s;
}

} // namespace

QString FloatToStrF(double value, TFloatFormat format, int precision, int digits)
{
    const auto& fs = FormatSettings();
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (precision <= 0 || precision > 18)
        precision = 15;

    switch (format) {
    case TFloatFormat::ffFixed:
    case TFloatFormat::ffNumber: {
        // Beyond the precision's range the number falls back to the exponent form.
        const auto sig = SignificantDigits(value, precision);
        if (!sig.zero && sig.exponent > precision)
            return FloatToStrF(value, TFloatFormat::ffGeneral, precision, 0);
        const QString plain = FixedDigits(value, std::clamp(digits, 0, 18), precision);
        QString text = ApplySeparators(plain, format == TFloatFormat::ffNumber);
        if (value < 0 && !IsZeroText(plain))
            text.prepend(QLatin1Char('-'));
        return text;
    }
    case TFloatFormat::ffExponent: {
        const auto sig = SignificantDigits(value, precision);
        QString d = sig.digits;
        while (d.size() < precision)
            d += QLatin1Char('0');
        QString text = d.left(1);
        if (d.size() > 1)
            text += fs.DecimalSeparator + d.mid(1);
        text += ExponentText(sig.zero ? 0 : sig.exponent - 1, std::clamp(digits, 0, 4), true);
        if (sig.negative)
            text.prepend(QLatin1Char('-'));
        return text;
    }
    case TFloatFormat::ffGeneral:
    default: {
        const auto sig = SignificantDigits(value, precision);
        if (sig.zero)
            return QStringLiteral("0");
        QString d = sig.digits;
        while (d.size() > 1 && d.endsWith(QLatin1Char('0')))
            d.chop(1);
        QString text;
        const double a = std::fabs(value);
        if (sig.exponent <= precision && a >= 0.00001) {
            if (sig.exponent <= 0) {
                text = QStringLiteral("0") + fs.DecimalSeparator + QString(-sig.exponent, QLatin1Char('0')) + d;
            } else if (d.size() <= sig.exponent) {
                text = d + QString(sig.exponent - d.size(), QLatin1Char('0'));
            } else {
                text = d.left(sig.exponent) + fs.DecimalSeparator + d.mid(sig.exponent);
            }
        } else {
            text = d.left(1);
            if (d.size() > 1)
                text += fs.DecimalSeparator + d.mid(1);
            text += ExponentText(sig.exponent - 1, std::clamp(digits, 0, 4), false);
        }
        if (sig.negative)
            text.prepend(QLatin1Char('-'));
        return text;
    }
    }
}

QString FloatToStr(double value)
{
    return FloatToStrF(value, TFloatFormat::ffGeneral, 15, 0);
}

QString FloatToPlainStr(double value)
{
    // The general form groups no digits: the decimal separator is its only
    // character that the format settings choose.
    QString text = FloatToStr(value);
    const QChar separator = FormatSettings().DecimalSeparator;
    if (separator != QLatin1Char('.'))
        text.replace(separator, QLatin1Char('.'));
    return text;
}

namespace {

[[noreturn]] void FormatError(const QString& fmt)
{
    throw EConvertError(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(fmt));
}

// The number placeholders (e, f, g, n, m) take floating-point values only,
// as an integer is no argument of theirs.
bool IsFloating(const QVariant& v)
{
    return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float;
}

// An integer argument of 64 bits (Int64), as opposed to one of 32.
bool IsWide(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

bool IsText(const QVariant& v)
{
    return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QChar
        || v.typeId() == QMetaType::QByteArray;
}

} // namespace

namespace {

// One placeholder after its "%": "[index:][-][width][.precision]type",
// "*" for a width or precision taken from the arguments.
struct TPlaceholder {
    int Index = -1; // an explicit argument index, -1 for the next argument
    bool LeftJustify = false;
    int Width = -1;
    bool WidthFromArg = false;
    int Precision = -1;
    bool PrecisionFromArg = false;
    QChar Type; // in lower case
};

// Reads the placeholder that starts at `i` (just after its "%", which is
// not "%%"); false when the text there is no placeholder. Widths,
// precisions and indexes beyond any sensible text are refused rather than
// overflowing.
bool ParsePlaceholder(const QString& fmt, int& i, TPlaceholder& p)
{
    constexpr int kMaxNumber = 100000;
    const int n = fmt.size();
    // -1 for a number past the limit, 0 for no digits, 1 for a number.
    auto readDigits = [&](int& value) -> int {
        const int start = i;
        value = 0;
        while (i < n && fmt.at(i).isDigit()) {
            value = value * 10 + fmt.at(i).digitValue();
            if (value > kMaxNumber)
                return -1;
            ++i;
        }
        return i > start ? 1 : 0;
    };
    p = TPlaceholder();
    int number = 0;
    const int save = i;
    const int index = readDigits(number);
    if (index < 0)
        return false;
    if (index > 0 && i < n && fmt.at(i) == QLatin1Char(':')) {
        p.Index = number;
        ++i;
    } else {
        i = save;
    }
    if (i < n && fmt.at(i) == QLatin1Char('-')) {
        p.LeftJustify = true;
        ++i;
    }
    if (i < n && fmt.at(i) == QLatin1Char('*')) {
        p.WidthFromArg = true;
        ++i;
    } else {
        const int width = readDigits(number);
        if (width < 0)
            return false;
        if (width > 0)
            p.Width = number;
    }
    if (i < n && fmt.at(i) == QLatin1Char('.')) {
        ++i;
        if (i < n && fmt.at(i) == QLatin1Char('*')) {
            p.PrecisionFromArg = true;
            ++i;
        } else {
            const int precision = readDigits(number);
            if (precision < 0)
                return false;
            p.Precision = precision > 0 ? number : 0;
        }
    }
    if (i >= n)
        return false;
    p.Type = fmt.at(i).toLower();
    ++i;
    return QStringLiteral("sduxefgnmp").contains(p.Type);
}

// The kind of argument a type letter takes: 's' text, 'd' integer, 'f'
// number, 'p' pointer.
QChar ArgumentKind(QChar type)
{
    switch (type.unicode()) {
    case 's': return QLatin1Char('s');
    case 'd':
    case 'u':
    case 'x': return QLatin1Char('d');
    case 'p': return QLatin1Char('p');
    default: return QLatin1Char('f');
    }
}

} // namespace

bool IsIntegerArgument(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

std::optional<std::map<int, QString>> FormatArgumentKinds(const QString& fmt)
{
    std::map<int, QString> kinds;
    auto use = [&](int index, QChar kind) {
        QString& k = kinds[index];
        if (!k.contains(kind)) {
            k += kind;
            std::sort(k.begin(), k.end());
        }
    };
    int argIndex = 0;
    for (int i = 0; i < fmt.size();) {
        if (fmt.at(i++) != QLatin1Char('%'))
            continue;
        if (i < fmt.size() && fmt.at(i) == QLatin1Char('%')) {
            ++i;
            continue;
        }
        TPlaceholder p;
        if (!ParsePlaceholder(fmt, i, p))
            return std::nullopt;
        if (p.Index >= 0)
            argIndex = p.Index;
        if (p.WidthFromArg)
            use(argIndex++, QLatin1Char('d'));
        if (p.PrecisionFromArg)
            use(argIndex++, QLatin1Char('d'));
        use(argIndex++, ArgumentKind(p.Type));
    }
    return kinds;
}

QString Format(const QString& fmt, const QVariantList& args)
{
    QString out;
    out.reserve(fmt.size() + 16);
    int argIndex = 0;
    const int n = fmt.size();
    int i = 0;
    auto nextArg = [&]() -> const QVariant& {
        if (argIndex < 0 || argIndex >= args.size())
            FormatError(fmt);
        return args.at(argIndex++);
    };
    auto numberArg = [&]() {
        const QVariant& v = nextArg();
        if (!IsIntegerArgument(v))
            FormatError(fmt);
        const qlonglong value = v.toLongLong();
        if (value > 100000 || value < -100000)
            FormatError(fmt);
        return static_cast<int>(value);
    };
    while (i < n) {
        const QChar c = fmt.at(i);
        if (c != QLatin1Char('%')) {
            out += c;
            ++i;
            continue;
        }
        ++i;
        if (i < n && fmt.at(i) == QLatin1Char('%')) {
            out += QLatin1Char('%');
            ++i;
            continue;
        }
        TPlaceholder p;
        if (!ParsePlaceholder(fmt, i, p))
            FormatError(fmt);
        if (p.Index >= 0)
            argIndex = p.Index;
        const int width = p.WidthFromArg ? numberArg() : p.Width;
        const int precision = p.PrecisionFromArg ? numberArg() : p.Precision;
        const QChar type = p.Type;
        const QVariant& arg = nextArg();
        QString piece;
        switch (type.unicode()) {
        case 's': {
            if (!IsText(arg))
                FormatError(fmt);
            piece = arg.toString();
            if (precision >= 0 && piece.size() > precision)
                piece.truncate(precision);
            break;
        }
        case 'd':
        case 'u': {
            if (!IsIntegerArgument(arg))
                FormatError(fmt);
            const qlonglong v = arg.toLongLong();
            const int id = arg.typeId();
            const bool isUnsigned = id == QMetaType::UInt || id == QMetaType::ULong || id == QMetaType::ULongLong
                                 || id == QMetaType::UShort;
            // "u" shows the bits of the argument's own width without a sign.
            const bool negative = type == QLatin1Char('d') && !isUnsigned && v < 0;
            const qulonglong magnitude = negative ? -static_cast<qulonglong>(v)
                                       : IsWide(arg)  ? static_cast<qulonglong>(v)
                                                      : static_cast<qulonglong>(static_cast<quint32>(v));
            QString digits = QString::number(magnitude);
            while (precision > 0 && digits.size() < precision)
                digits.prepend(QLatin1Char('0'));
            piece = negative ? QLatin1Char('-') + digits : digits;
            break;
        }
        case 'x': {
            if (!IsIntegerArgument(arg))
                FormatError(fmt);
            // The bits of the argument's own width.
            const qulonglong bits = static_cast<qulonglong>(arg.toLongLong());
            piece = QString::number(IsWide(arg) ? bits : bits & 0xFFFFFFFFull, 16).toUpper();
            while (precision > 0 && piece.size() < precision)
                piece.prepend(QLatin1Char('0'));
            break;
        }
        case 'e':
            if (!IsFloating(arg))
                FormatError(fmt);
            piece = FloatToStrF(arg.toDouble(), TFloatFormat::ffExponent, precision < 0 ? 15 : precision, 3);
            break;
        case 'f':
            if (!IsFloating(arg))
                FormatError(fmt);
            piece = FloatToStrF(arg.toDouble(), TFloatFormat::ffFixed, 18, precision < 0 ? 2 : precision);
            break;
        case 'g':
            if (!IsFloating(arg))
                FormatError(fmt);
            piece = FloatToStrF(arg.toDouble(), TFloatFormat::ffGeneral, precision < 0 ? 15 : precision, 3);
            break;
        case 'n':
            if (!IsFloating(arg))
                FormatError(fmt);
            piece = FloatToStrF(arg.toDouble(), TFloatFormat::ffNumber, 18, precision < 0 ? 2 : precision);
            break;
        case 'm': {
            if (!IsFloating(arg))
                FormatError(fmt);
            piece = FloatToStrF(arg.toDouble(), TFloatFormat::ffNumber, 18, precision < 0 ? 2 : precision);
            const QString cur = FormatSettings().CurrencyString;
            if (!cur.isEmpty())
                piece += QLatin1Char(' ') + cur;
            break;
        }
        case 'p': {
            if (!IsIntegerArgument(arg))
                FormatError(fmt);
            piece = QString::number(static_cast<qulonglong>(arg.toULongLong()), 16).toUpper().rightJustified(16, QLatin1Char('0'));
            break;
        }
        default:
            FormatError(fmt);
        }
        if (width > piece.size())
            piece = p.LeftJustify ? piece.leftJustified(width) : piece.rightJustified(width);
        out += piece;
    }
    return out;
}

namespace {

// Splits a picture into its ';' sections, honouring quoted literals.
QStringList PictureSections(const QString& picture)
{
    QStringList sections;
    QString current;
    QChar quote;
    for (QChar c : picture) {
        if (!quote.isNull()) {
            current += c;
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            current += c;
        } else if (c == QLatin1Char(';')) {
            sections << current;
            current.clear();
        } else {
            current += c;
        }
    }
    sections << current;
    return sections;
}

// Drops the trailing zeros of the decimals of a '.'-text beyond the first
// `kept` ('#' places), and the point when no decimal is left.
void DropOptionalDecimals(QString& text, int kept)
{
    const int dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return;
    const int keep = dot + 1 + kept;
    while (text.size() > keep && text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
}

// The number by one section of a picture; nothing when the number is too
// large for a fixed picture (more than 18 digits before the point), which
// takes the general format instead.
std::optional<QString> FormatBySection(const QString& section, double value)
{
    // Analyse the digit placeholders of the section.
    int intZeros = 0, intCount = 0, fracZeros = 0, fracCount = 0;
    bool thousands = false, inFrac = false, scientific = false;
    int expDigits = 0;
    bool expSign = false;
    QChar quote;
    int firstDigit = -1, lastDigit = -1;
    for (int i = 0; i < section.size(); ++i) {
        const QChar c = section.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            continue;
        }
        if (scientific)
            continue;
        if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (firstDigit < 0)
                firstDigit = i;
            lastDigit = i;
            if (inFrac) {
                ++fracCount;
                if (c == QLatin1Char('0'))
                    fracZeros = fracCount; // every place up to the last '0' is kept
            } else {
                ++intCount;
                if (c == QLatin1Char('0'))
                    ++intZeros;
            }
        } else if (c == QLatin1Char('.')) {
            if (!inFrac) {
                inFrac = true;
                if (firstDigit < 0)
                    firstDigit = i;
                lastDigit = i;
            }
        } else if (c == QLatin1Char(',')) {
            thousands = true;
        } else if ((c == QLatin1Char('E') || c == QLatin1Char('e')) && i + 1 < section.size()
                   && (section.at(i + 1) == QLatin1Char('+') || section.at(i + 1) == QLatin1Char('-'))) {
            scientific = true;
            expSign = section.at(i + 1) == QLatin1Char('+');
            int j = i + 2;
            while (j < section.size() && section.at(j) == QLatin1Char('0')) {
                ++expDigits;
                ++j;
            }
            lastDigit = j - 1;
            if (firstDigit < 0)
                firstDigit = i;
        }
    }
    const bool optionalDecimals = fracCount > fracZeros;
    const auto& fs = FormatSettings();
    QString number;
    if (firstDigit < 0) {
        number.clear();
    } else if (scientific) {
        // As many significant digits as the picture has places, rounded
        // half away from zero on the exact value.
        const int lead = std::max(intCount, 1);
        const int significant = lead + fracCount;
        const TDecimalDigits sig = SignificantDigits(value, significant);
        const QString digits = sig.zero ? QString(significant, QLatin1Char('0')) : sig.digits.leftJustified(significant, QLatin1Char('0'));
        const int exp = sig.zero ? 0 : sig.exponent - lead;
        QString m = digits.left(lead);
        if (fracCount > 0)
            m += QLatin1Char('.') + digits.mid(lead);
        if (optionalDecimals)
            DropOptionalDecimals(m, fracZeros);
        m.replace(QLatin1Char('.'), fs.DecimalSeparator);
        QString e = QString::number(std::abs(exp)).rightJustified(std::max(expDigits, 1), QLatin1Char('0'));
        number = m + QLatin1Char('E') + (exp < 0 ? QStringLiteral("-") : (expSign ? QStringLiteral("+") : QString())) + e;
    } else {
        // Only a value of 10^17 or more can have more than 18 digits before the point.
        if (std::fabs(value) >= 1e17 && SignificantDigits(value, 18).exponent > 18)
            return std::nullopt;
        QString plain = FixedDigits(value, fracCount);
        if (optionalDecimals)
            DropOptionalDecimals(plain, fracZeros);
        const int dot = plain.indexOf(QLatin1Char('.'));
        QString intPart = dot < 0 ? plain : plain.left(dot);
        const QString frac = dot < 0 ? QString() : plain.mid(dot + 1);
        if (intPart == QLatin1String("0") && intZeros == 0)
            intPart.clear();
        while (intPart.size() < intZeros)
            intPart.prepend(QLatin1Char('0'));
        QString joined = intPart + (frac.isEmpty() ? QString() : QStringLiteral(".") + frac);
        // Only "0" places show a digit that the number does not have:
        // "#" shows nothing for a value that rounds to zero.
        number = ApplySeparators(joined, thousands);
    }
    // Put the number in place of the placeholder span, literals kept.
    QString out;
    quote = QChar();
    for (int i = 0; i < section.size(); ++i) {
        const QChar c = section.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                out += c;
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            continue;
        }
        if (i == firstDigit)
            out += number;
        if (firstDigit >= 0 && i >= firstDigit && i <= lastDigit)
            continue;
        // A comma only asks for thousand separators, wherever it stands.
        if (c == QLatin1Char(',') && !scientific)
            continue;
        out += c;
    }
    return out;
}

} // namespace

QString FormatFloat(const QString& picture, double value)
{
    // Not a number, the infinities, an empty picture: the general format.
    if (picture.isEmpty() || std::isnan(value) || std::isinf(value))
        return FloatToStrF(value, TFloatFormat::ffGeneral, 15, 0);
    const QStringList sections = PictureSections(picture);
    // The section of the value's sign shows the sign itself; an empty or
    // missing one gives way to the first section.
    QString section = sections.at(0);
    bool ownSign = false;
    if (value == 0.0 && sections.size() >= 3 && !sections.at(2).isEmpty()) {
        section = sections.at(2);
        ownSign = true;
    } else if (value < 0 && sections.size() >= 2 && !sections.at(1).isEmpty()) {
        section = sections.at(1);
        ownSign = true;
    }
    // An empty first section: the general format with 15 digits.
    if (section.isEmpty())
        return FloatToStrF(value, TFloatFormat::ffGeneral, 15, 0);
    const std::optional<QString> formatted = FormatBySection(section, std::fabs(value));
    if (!formatted)
        return FloatToStrF(value, TFloatFormat::ffGeneral, 15, 0);
    QString text = *formatted;
    bool nonZero = false;
    for (QChar c : text)
        if (c.isDigit() && c != QLatin1Char('0'))
            nonZero = true;
    if (value < 0 && !ownSign && nonZero)
        text.prepend(QLatin1Char('-'));
    return text;
}

QString MoneyPicture(bool currencyHasParts)
{
    return currencyHasParts ? QStringLiteral("#,##0.00") : QStringLiteral("#,##0");
}

QString FormatMoney(double value, bool currencyHasParts) { return FormatFloat(MoneyPicture(currencyHasParts), value); }
