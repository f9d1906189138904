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

class QDate;
class QLocale;

// The program's format of what the user reads: numbers (their decimal and
// thousands separators) and short dates. It follows the interface
// language; texts the program stores or exchanges (files, SQL, settings)
// keep fixed forms of their own and never read it. The running application
// object keeps it (ApplicationParts.h): a new application starts with these
// defaults, and without one they are what every text is formatted by.
struct TFormatSettings {
    QChar DecimalSeparator = QLatin1Char('.');
    QChar ThousandSeparator = QLatin1Char(',');
    QString CurrencyString;
    // A date pattern as QDate::toString takes it.
    QString ShortDateFormat = QStringLiteral("dd.MM.yyyy");
};
const TFormatSettings& FormatSettings();
// The format of the running application, to change; raises without an
// application object.
TFormatSettings& EditFormatSettings();
// Re-reads the separators, the date form and the currency from the system
// locale (done once at start-up, before the interface language is known).
void InitFormatSettingsFromLocale();
// Takes the separators and the short date form of a locale (the interface
// language's); the currency stays.
void ApplyLocaleFormats(const QLocale& locale);
// A date in the short form of the format settings (empty for no date).
QString DateToStr(const QDate& date);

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
// The same with "." as the decimal point whatever the format settings say:
// for texts that are stored or exchanged, not read by the user.
QString FloatToPlainStr(double value);
// A number by a picture such as "0.00", "#,##0.###" or "0.0;-0.0;zero".
QString FormatFloat(const QString& picture, double value);
// Money as the program writes it in grids, pages and prints alike: the
// thousands grouped ("14 800,00"), two decimals when the primary currency
// has parts, none when it has not.
QString MoneyPicture(bool currencyHasParts = true);
QString FormatMoney(double value, bool currencyHasParts = true);
