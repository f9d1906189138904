#pragma once
// Texts with values: the placeholder grammar of the message table,
// "%[index:][-][width][.precision]type", with the types s, d, u, x, e, f,
// g, n, m and p, "*" for a width or precision taken from the arguments and
// "%%" for one percent sign. Numbers use the program's format settings.

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <map>
#include <optional>
#include <type_traits>

// The program's number format, derived once from the user's locale.
struct TFormatSettings {
    QChar DecimalSeparator = QLatin1Char('.');
    QChar ThousandSeparator = QLatin1Char(',');
    QString CurrencyString;
};
TFormatSettings& FormatSettings();
// Re-reads the separators from the system locale (done once at start-up).
void InitFormatSettingsFromLocale();

// Fails with EConvertError when a placeholder has no argument or an argument
// of another type; arguments beyond the placeholders are ignored.
QString Format(const QString& fmt, const QVariantList& args);

// Whether a value is an integer as the integer placeholders (d, u, x, p)
// take it; the number placeholders (e, f, g, n, m) refuse it.
bool IsIntegerArgument(const QVariant& v);

// The arguments a text takes when it is formatted: for each argument index
// the kinds of value its placeholders want ("s" text, "d" integer, "f"
// number, "p" pointer; two letters when two placeholders disagree).
// Nothing when the text is no valid format.
std::optional<std::map<int, QString>> FormatArgumentKinds(const QString& fmt);

template <typename T>
QVariant FmtArg(const T& value)
{
    if constexpr (std::is_convertible_v<T, QString>)
        return QVariant(QString(value));
    else
        return QVariant::fromValue(value);
}

// Format with the arguments given directly: Fmt("%s: %d", name, count).
template <typename... Args>
QString Fmt(const QString& fmt, const Args&... args)
{
    return Format(fmt, QVariantList{FmtArg(args)...});
}

enum class TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber };

// The number with the given precision and digits as the format's rules say.
QString FloatToStrF(double value, TFloatFormat format, int precision, int digits);
// The shortest exact text of a number (general format, 15 significant digits).
QString FloatToStr(double value);
// A number by a picture such as "0.00", "#,##0.###" or "0.0;-0.0;zero".
QString FormatFloat(const QString& picture, double value);
