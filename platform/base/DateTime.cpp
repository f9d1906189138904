/*
 * Converts between Qt dates and day numbers held in a double. The month and year functions decode
 * a value through YMD and encode the wanted edge anew, which drops the original time of day.
 * Encoding and decoding share one sign rule: before day 0 the fraction still counts forward
 * through the day, so it is subtracted from the negative day number.
 */
#include "platform/base/DateTime.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"

#include <cmath>

namespace {
const QDate kEpoch(1899, 12, 30);
constexpr qint64 kMsPerDay = 86400000;
} // namespace

TDateTime DateFromQt(const QDate& d)
{
    // daysTo returns 0 when the date is invalid, so such a date comes out as day 0 and raises no
    // error.
    return static_cast<double>(kEpoch.daysTo(d));
}

TDateTime DateTimeFromQt(const QDateTime& dt)
{
    const double days = static_cast<double>(kEpoch.daysTo(dt.date()));
    const double frac = dt.time().msecsSinceStartOfDay() / static_cast<double>(kMsPerDay);
    // Noon on 29 December 1899 is day -1 with fraction 0.5, stored as -1.5. Adding would give
    // -0.5, which decodes as noon on the 30th.
    return days >= 0 ? days + frac : days - frac;
}

QDateTime DateTimeToQt(TDateTime value)
{
    int y, m, d, h, n, s, ms;
    DecodeDateTime(value, y, m, d, h, n, s, ms);
    return QDateTime(QDate(y, m, d), QTime(h, n, s, ms));
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int msec)
{
    const QDate date(year, month, day);
    if (!date.isValid())
        throw EConvertError(QStringLiteral("Invalid argument to date encode"));
    const double days = static_cast<double>(kEpoch.daysTo(date));
    const double frac = (((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + msec) / kMsPerDay;
    return days >= 0 ? days + frac : days - frac;
}

void DecodeDateTime(TDateTime value, int& year, int& month, int& day, int& hour, int& minute, int& second, int& msec)
{
    const double whole = std::trunc(value);
    // Truncation goes toward zero and the sign is dropped, so -1.25 reads as day -1 at 06:00.
    const double frac = std::fabs(value - whole);
    const QDate date = kEpoch.addDays(static_cast<qint64>(whole));
    year = date.year();
    month = date.month();
    day = date.day();
    qint64 ms = std::llround(frac * kMsPerDay);
    // A fraction just below 1 can round up to a full day, which would give hour 24; it is held at
    // 23:59:59.999 of the same day.
    if (ms >= kMsPerDay)
        ms = kMsPerDay - 1;
    hour = static_cast<int>(ms / 3600000);
    minute = static_cast<int>(ms / 60000 % 60);
    second = static_cast<int>(ms / 1000 % 60);
    msec = static_cast<int>(ms % 1000);
}

TDateTime Now() { return DateTimeFromQt(QDateTime::currentDateTime()); }
TDateTime Date() { return DateFromQt(QDate::currentDate()); }

TDateTime VariantToDateTime(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QDate: return DateFromQt(v.toDate());
    case QMetaType::QDateTime: return DateTimeFromQt(v.toDateTime());
    case QMetaType::QString: {
        // Text is tried as an ISO date first, then as a plain day number such as "1.5"; text that
        // is neither throws.
        const QDateTime dt = QDateTime::fromString(v.toString(), Qt::ISODate);
        if (dt.isValid())
            return DateTimeFromQt(dt);
        bool ok = false;
        const double d = v.toString().toDouble(&ok);
        if (!ok)
            throw EVariantError(QStringLiteral("Could not convert variant of type (String) into type (Date)"));
        return d;
    }
    // Other types must convert to a number of days; an empty variant does not, and throws.
    default: {
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (!ok)
            throw EVariantError(QStringLiteral("Could not convert variant into type (Date)"));
        return d;
    }
    }
}

namespace {
void YMD(TDateTime d, int& y, int& m, int& day)
{
    int h, n, s, ms;
    DecodeDateTime(d, y, m, day, h, n, s, ms);
}
} // namespace

TDateTime StartOfTheMonthDT(TDateTime d)
{
    int y, m, day;
    YMD(d, y, m, day);
    return EncodeDateTime(y, m, 1);
}

TDateTime EndOfTheMonthDT(TDateTime d)
{
    int y, m, day;
    YMD(d, y, m, day);
    return EncodeDateTime(y, m, QDate(y, m, 1).daysInMonth(), 23, 59, 59, 999);
}

TDateTime StartOfTheYearDT(TDateTime d)
{
    int y, m, day;
    YMD(d, y, m, day);
    return EncodeDateTime(y, 1, 1);
}

TDateTime EndOfTheYearDT(TDateTime d)
{
    int y, m, day;
    YMD(d, y, m, day);
    return EncodeDateTime(y, 12, 31, 23, 59, 59, 999);
}

int MonthOfDate(TDateTime d)
{
    int y, m, day;
    YMD(d, y, m, day);
    return m;
}

int QuarterOfDate(TDateTime d)
{
    // Integer division groups the months by three: May gives (5 - 1) / 3 + 1 = 2.
    return (MonthOfDate(d) - 1) / 3 + 1;
}

QString DateTimeToStampStr(TDateTime d)
{
    int y, m, day, h, n, s, ms;
    DecodeDateTime(d, y, m, day, h, n, s, ms);
    return Fmt(QStringLiteral("%4d.%2d.%2d %2d.%2d.%2d.%2d"), y, m, day, h, n, s, ms);
}

QString MakeTimeStampedName(const QString& base, const QString& prefix)
{
    QString out = base;
    // An empty base or prefix brings no underscore of its own, so two empty ones leave just the
    // time stamp.
    if (!base.isEmpty())
        out += QLatin1Char('_');
    out += prefix;
    if (!prefix.isEmpty())
        out += QLatin1Char('_');
    out += QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
    // The replacement runs over the finished name, so characters from base and prefix are covered
    // too.
    for (QChar& c : out)
        if (QStringLiteral("'\":?*\\/").contains(c))
            c = QLatin1Char('_');
    return out;
}
