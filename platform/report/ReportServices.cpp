/*
 * Supplies a report's texts and turns numbers, money and dates into strings. The number and format
 * functions first try the matching callback in the services and use a simple built-in rule when it
 * isn't set; money goes through the number function, so it follows the same callback. Dates take
 * no services: their picture is read here letter by letter, with month and day names from the
 * default locale. Nothing is kept between calls.
 */
#include "platform/report/ReportServices.h"

#include <QLocale>

namespace {

// Compares the whole name: "RUSSIAN" matches, "ru" doesn't.
bool IsRussian(const QString& languageName)
{
    return languageName.compare(QLatin1String("Russian"), Qt::CaseInsensitive) == 0;
}

struct TTextPair {
    TfrxText Key;
    const char* Ru;
    const char* En;
};

// Rows are found by key, so their order is free. Both languages of a row need the same %n marks,
// since the marks and not their position decide where an argument lands: ScriptError shows %2
// before %1.
const TTextPair kTexts[] = {
    {TfrxText::PreviewCaption, "Предварительный просмотр", "Preview"},
    {TfrxText::Print, "Печать", "Print"},
    {TfrxText::Export, "Экспорт", "Export"},
    {TfrxText::Close, "Закрыть", "Close"},
    {TfrxText::FirstPage, "Первая страница", "First page"},
    {TfrxText::PriorPage, "Предыдущая страница", "Previous page"},
    {TfrxText::NextPage, "Следующая страница", "Next page"},
    {TfrxText::LastPage, "Последняя страница", "Last page"},
    {TfrxText::Zoom, "Масштаб", "Zoom"},
    {TfrxText::PageWidth, "По ширине страницы", "Page width"},
    {TfrxText::WholePage, "Страница целиком", "Whole page"},
    {TfrxText::PageOf, "%1 из %2", "%1 of %2"},
    {TfrxText::ExportCaption, "Экспорт в %1", "Export to %1"},
    {TfrxText::ExportFailed, "Не удалось экспортировать отчёт:\r\n%1", "The report could not be exported:\r\n%1"},
    {TfrxText::TemplateError, "Ошибка в шаблоне отчёта %1, строка %2:\r\n%3", "Error in report template %1, line %2:\r\n%3"},
    {TfrxText::TemplateFileError, "Не удалось прочитать шаблон отчёта %1:\r\n%2", "The report template %1 cannot be read:\r\n%2"},
    {TfrxText::ExpressionError, "Ошибка в выражении объекта %1:\r\n%2\r\n%3", "Error in the expression of object %1:\r\n%2\r\n%3"},
    {TfrxText::UnknownDataSet, "Набор данных \"%1\" (%2) не передан отчёту", "The data set \"%1\" (%2) is not available to the report"},
    {TfrxText::UnknownObject, "В отчёте нет объекта \"%1\"", "The report has no object \"%1\""},
    {TfrxText::UnknownBand, "В отчёте нет бэнда \"%1\"", "The report has no band \"%1\""},
    {TfrxText::ScriptError, "Ошибка в сценарии отчёта (%2):\r\n%1", "Error in the report script (%2):\r\n%1"},
    {TfrxText::NoPages, "Отчёт не содержит страниц", "The report has no pages"},
    {TfrxText::TooManyPages, "Отчёт слишком велик: больше %1 страниц. Сузьте выборку данных.",
     "The report is too large: more than %1 pages. Narrow down its data."},
    {TfrxText::TooManyBands, "Отчёт слишком велик: больше %1 строк. Сузьте выборку данных.",
     "The report is too large: more than %1 rows. Narrow down its data."},
    {TfrxText::PreparationCancelled, "Подготовка отчёта прервана пользователем", "Report preparation cancelled by the user"},
    {TfrxText::AllFiles, "Все файлы", "All files"},
};

// Fills with zeros on the left and doesn't cut: 7 at width 2 is "07", 123 stays "123".
QString Pad(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

} // namespace

// Brings any spelling of Russian to one form and an empty name to "English". Other names pass
// unchanged, although ReportText shows them English texts.
QString ReportEngineLanguage(const TfrxReportServices& services)
{
    const QString& language = services.EngineLanguage;
    return IsRussian(language) ? QStringLiteral("Russian") : (language.isEmpty() ? QStringLiteral("English") : language);
}

QString ReportText(const TfrxReportServices& services, TfrxText key)
{
    const bool russian = IsRussian(services.EngineLanguage);
    for (const TTextPair& t : kTexts)
        if (t.Key == key)
            return QString::fromUtf8(russian ? t.Ru : t.En);
    // Reached only by a key with no row in the table.
    return {};
}

QString ReportFormatFloat(const TfrxReportServices& services, const QString& picture, double value)
{
    if (services.FormatFloat)
        return services.FormatFloat(picture, value);
    // Fallback: the digits after the point of the picture's first section.
    const QString section = picture.section(QLatin1Char(';'), 0, 0);
    // In "#,##0.00;-#,##0.00" the first section has 8 characters and its point at index 5, so 8 -
    // 5 - 1 = 2 decimals, and 1234.5 comes out as "1,234.50". Without a point the value is rounded
    // to a whole number.
    const int point = section.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : int(section.size() - point - 1);
    if (!section.contains(QLatin1Char(',')))
        return QString::number(value, 'f', decimals);
    // The picture groups the thousands; the C locale leaves them out unless told.
    QLocale grouped = QLocale::c();
    grouped.setNumberOptions(QLocale::DefaultNumberOptions);
    return grouped.toString(value, 'f', decimals);
}

QString ReportFormat(const TfrxReportServices& services, const QString& format, const QVariantList& args)
{
    if (services.Format)
        return services.Format(format, args);
    // The fallback puts the arguments in from left to right as plain text, ignoring width and
    // precision: "%s: %.2f" with "A" and 1.5 gives "A: 1.5". Surplus arguments are dropped, and
    // marks without an argument stay in the text.
    QString result = format;
    for (const QVariant& a : args) {
        const int at = result.indexOf(QLatin1Char('%'));
        if (at < 0)
            break;
        int end = at + 1;
        // A mark ends at its first letter, so flags, digits and the point in between are replaced
        // with it.
        while (end < result.size() && !result.at(end).isLetter())
            ++end;
        result.replace(at, end - at + 1, a.toString());
    }
    return result;
}

QString ReportFloatToStr(const TfrxReportServices& services, double value)
{
    if (services.FloatToStr)
        return services.FloatToStr(value);
    // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 prints as "0.3".
    return QString::number(value, 'g', 15);
}

QString ReportFormatMoney(const TfrxReportServices& services, double value)
{
    // A callback that is missing and one that returns an empty picture both lead to the default
    // with two decimals.
    const QString picture = services.MoneyPicture ? services.MoneyPicture() : QString();
    return ReportFormatFloat(services, picture.isEmpty() ? QStringLiteral("#,##0.00") : picture, value);
}

QString ReportFormatDateTime(const QString& picture, const QDateTime& value)
{
    const QDate d = value.date();
    const QTime t = value.time();
    const QLocale locale;
    QString out;
    // Decides whether "m" means minutes or the month: "hh:mm" prints minutes, "dd.mm" the month.
    // Separators and quoted text leave the flag alone, so the colon between hour and minute
    // doesn't end it.
    bool lastWasHour = false;
    int i = 0;
    const int n = int(picture.size());
    // Length of the run of one letter from i on, in either case; c has to be lower case already.
    auto count = [&](QChar c) {
        int k = i;
        while (k < n && picture.at(k).toLower() == c)
            ++k;
        return k - i;
    };
    while (i < n) {
        const QChar c = picture.at(i);
        const QChar lc = c.toLower();
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // Quoted text is copied without its quotes, and an unclosed quote takes the rest of
            // the picture.
            const int end = picture.indexOf(c, i + 1);
            out += picture.mid(i + 1, (end < 0 ? n : end) - i - 1);
            i = end < 0 ? n : end + 1;
            continue;
        }
        // Has to come before the letter runs, or the "m" in "am/pm" would be read as a minute or
        // month.
        if (picture.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0) {
            out += t.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm");
            i += 5;
            continue;
        }
        // At least 1, as the character at i matches itself, so the step at the end of the loop
        // always moves on.
        const int k = count(lc);
        if (lc == QLatin1Char('d')) {
            if (k >= 5)
                out += Pad(d.day(), 2) + QLatin1Char('.') + Pad(d.month(), 2) + QLatin1Char('.') + Pad(d.year(), 4);
            else if (k == 4)
                out += locale.dayName(d.dayOfWeek(), QLocale::LongFormat);
            else if (k == 3)
                out += locale.dayName(d.dayOfWeek(), QLocale::ShortFormat);
            else
                out += k == 2 ? Pad(d.day(), 2) : QString::number(d.day());
            lastWasHour = false;
        } else if (lc == QLatin1Char('m')) {
            // Only one or two letters can be minutes; "mmm" right after an hour is still a month
            // name.
            if (lastWasHour && k <= 2)
                out += k == 2 ? Pad(t.minute(), 2) : QString::number(t.minute());
            else if (k >= 4)
                out += locale.monthName(d.month(), QLocale::LongFormat);
            else if (k == 3)
                out += locale.monthName(d.month(), QLocale::ShortFormat);
            else
                out += k == 2 ? Pad(d.month(), 2) : QString::number(d.month());
            lastWasHour = false;
        } else if (lc == QLatin1Char('y')) {
            // For 2024, "y" and "yy" give "24", three letters or more "2024".
            out += k <= 2 ? Pad(d.year() % 100, 2) : Pad(d.year(), 4);
            lastWasHour = false;
        } else if (lc == QLatin1Char('h')) {
            out += k >= 2 ? Pad(t.hour(), 2) : QString::number(t.hour());
            lastWasHour = true;
        } else if (lc == QLatin1Char('n')) {
            out += k >= 2 ? Pad(t.minute(), 2) : QString::number(t.minute());
            lastWasHour = false;
        } else if (lc == QLatin1Char('s')) {
            out += k >= 2 ? Pad(t.second(), 2) : QString::number(t.second());
            lastWasHour = false;
        } else if (lc == QLatin1Char('z')) {
            out += k >= 3 ? Pad(t.msec(), 3) : QString::number(t.msec());
        } else if (lc == QLatin1Char('c')) {
            // The date, followed by the time unless it is exactly midnight: "05.03.2024", but
            // "05.03.2024 14:07:00".
            out += Pad(d.day(), 2) + QLatin1Char('.') + Pad(d.month(), 2) + QLatin1Char('.') + Pad(d.year(), 4);
            if (t != QTime(0, 0))
                out += QLatin1Char(' ') + Pad(t.hour(), 2) + QLatin1Char(':') + Pad(t.minute(), 2) + QLatin1Char(':')
                       + Pad(t.second(), 2);
        } else if (c == QLatin1Char('/')) {
            // The slash stands for the date separator, here a fixed point: "dd/mm/yyyy" prints
            // "05.03.2024".
            out += QLatin1Char('.');
            i += 1;
            continue;
        } else {
            out += c;
            i += 1;
            continue;
        }
        // Only the letter branches get here, to skip their whole run; the others have moved i
        // themselves.
        i += k;
    }
    return out;
}
