/*
 * Converts between in-memory values, database variants and texts, and adds small helpers for
 * dates, files, timing and messages. Parsing of decimal texts ends in TryStrToFloat, which follows
 * the program's decimal separator; the tolerant functions prepare the text or choose a fallback
 * around it. The month and year helpers split a date into its parts and encode a new one, so the
 * old time of day never carries over. Apart from one shared timer, nothing here changes state
 * between calls.
 */
#include "core/Utils.h"

#include "app/ThisApp.h"
#include "core/Logger.h"
#include "dictionaries/reference/Qlt.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/system/HostInfo.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <cmath>
#include <sys/stat.h>
#include <unistd.h>

QUuid NewGUID()
{
    return QUuid::createUuid();
}

QString GUIDToStrNoBraces(const QUuid& guid)
{
    return guid.toString(QUuid::WithoutBraces).toUpper();
}

QUuid StrToGUIDNoBraces(const QString& text)
{
    if (text.isEmpty())
        return QUuid();
    static const QRegularExpression re(QStringLiteral(
        "^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$"));
    // The length test is needed besides the pattern: in a regular expression $ also matches before
    // a final line break, so a good GUID followed by a newline would pass the pattern alone.
    if (text.size() != 36 || !re.match(text).hasMatch())
        throw EConvertError(QStringLiteral("'%1' is not a valid GUID value").arg(text));
    return QUuid::fromString(text);
}

QVariant DateTimeToVarOrNull(TDateTime value)
{
    return value == 0 ? QVariant() : QVariant(DateTimeToQt(value));
}

QVariant IntToVarOrNull(int value)
{
    return value == 0 ? QVariant() : QVariant(value);
}

QVariant FloatToVarOrNull(double value)
{
    return value == 0 ? QVariant() : QVariant(value);
}

QVariant StrToVarOrNull(const QString& value)
{
    return value.isEmpty() ? QVariant() : QVariant(value);
}

int VarToIntZ(const QVariant& v)
{
    // An invalid variant gives 0, while a typed Null raises below. An invalid QVariant also
    // reports isNull, so this test must come first or empty variants would raise too.
    if (!v.isValid())
        return 0;
    if (v.isNull())
        throw EVariantError(QStringLiteral("Could not convert variant of type (Null) into type (Integer)"));
    if (v.typeId() == QMetaType::Double) {
        // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
        return static_cast<int>(std::llround(v.toDouble()));
    }
    bool ok = false;
    const int i = v.toInt(&ok);
    if (!ok) {
        if (v.typeId() == QMetaType::Bool)
            return v.toBool() ? -1 : 0;
        throw EVariantError(QStringLiteral("Could not convert variant of type (%1) into type (Integer)")
                                .arg(QString::fromLatin1(v.typeName())));
    }
    return i;
}

double VarToFloatZ(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return 0;
    // Text follows the program's decimal separator; QVariant's own conversion would expect a point
    // whatever the settings.
    if (v.typeId() == QMetaType::QString) {
        double d = 0;
        return TryStrToFloat(v.toString(), d) ? d : 0;
    }
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : 0;
}

bool VarToBoolZ(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return false;
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString();
        // A text is true only in these three spellings, so "2" is false although the number 2 is
        // true further down.
        return s == QLatin1String("1") || s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0
            || s.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
    }
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok && d != 0;
}

// Writes value only on success. Blanks around the number are ignored, but blank text fails.
bool TryStrToFloat(const QString& s, double& value)
{
    QString t = s.trimmed();
    if (t.isEmpty())
        return false;
    const QChar dec = FormatSettings().DecimalSeparator;
    if (dec != QLatin1Char('.')) {
        if (t.contains(QLatin1Char('.')))
            return false;
        t.replace(dec, QLatin1Char('.'));
    }
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (ok)
        value = d;
    return ok;
}

bool IsValidFloatStr(const QString& s)
{
    double d = 0;
    return TryStrToFloat(s, d);
}

// Always writes value, unlike TryStrToFloat: empty text gives 0 and success, bad text gives 0 and
// false. Text made of blanks alone is not empty here and fails.
bool TryStrToFloatZ(const QString& s, double& value)
{
    value = 0;
    if (s.isEmpty())
        return true;
    double d = 0;
    if (TryStrToFloat(s, d)) {
        value = d;
        return true;
    }
    return false;
}

// Takes either separator and drops grouping blanks: where the program uses a comma, "1 234.5"
// turns into "1234,5" and gives 1234.5. A text with both, such as "1,234.5", ends up with two
// equal separators, does not parse and gives 0.
double StrToFloatLoose(const QString& s)
{
    if (s.isEmpty() || s.toUpper() == QLatin1String("NAN"))
        return 0;
    QString t = s;
    const QChar dec = FormatSettings().DecimalSeparator;
    if (dec == QLatin1Char(','))
        t.replace(QLatin1Char('.'), QLatin1Char(','));
    else
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    t.remove(QChar(0x00A0));
    t.remove(QLatin1Char(' '));
    double d = 0;
    return TryStrToFloat(t, d) ? d : 0;
}

QString DupeString(const QString& s, int count)
{
    return count <= 0 ? QString() : s.repeated(count);
}

// Counts by the length lost when the matches are removed, so matches do not overlap: "aa" in
// "aaaaa" leaves one character, and (5 - 1) / 2 = 2.
int CountSubstr(const QString& subStr, const QString& s)
{
    if (subStr.isEmpty() || s.isEmpty())
        return 0;
    QString rest = s;
    rest.remove(subStr);
    return static_cast<int>((s.size() - rest.size()) / subStr.size());
}

QString NormalizeLineBreaks(const QString& s)
{
    QString t = s;
    // The pairs must shrink to one character first; otherwise the CR and the LF of a pair would
    // each grow into a line break of their own.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    int start = 0, end = t.size();
    while (start < end && t.at(start).unicode() <= 32)
        ++start;
    while (end > start && t.at(end - 1).unicode() <= 32)
        --end;
    return t.mid(start, end - start);
}

QString IntArrayToDelimitedText(const TDynArrOfInt& values, QChar delimiter)
{
    QString out;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i)
            out += delimiter;
        out += QString::number(values[i]);
    }
    return out;
}

int FillDoubleArray(TDynArrOfDouble& values, double value)
{
    std::fill(values.begin(), values.end(), value);
    return static_cast<int>(values.size());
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

// Gives the last millisecond of the month, so a comparison with <= takes in the whole last day.
// The day count allows for leap years.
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
    // Month 5 gives (5 - 1) / 3 + 1 = 2, month 12 gives 4.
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
    if (!base.isEmpty())
        out += QLatin1Char('_');
    out += prefix;
    if (!prefix.isEmpty())
        out += QLatin1Char('_');
    out += QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
    // Runs over the finished name, so a slash in the base becomes an underscore as well: callers
    // pass a name, not a path.
    for (QChar& c : out)
        if (QStringLiteral("'\":?*\\/").contains(c))
            c = QLatin1Char('_');
    return out;
}

// stat follows symbolic links, so a link whose target is gone counts as absent.
bool FileOrDirExists(const QString& path)
{
    if (path.isEmpty())
        return false;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0)
        return true;
    // A path that cannot be read (denied) still counts as existing.
    return errno != ENOENT && errno != ENOTDIR;
}

// All or nothing: access() tests the wanted rights together, so the result is the whole of
// desiredAccess or 0.
unsigned CheckFileAccess(const QString& path, unsigned desiredAccess)
{
    const QByteArray p = QFile::encodeName(path);
    struct stat st {};
    if (::stat(p.constData(), &st) != 0)
        return 0;
    int mode = 0;
    // The three masks share bits (read and write have 0x120000 in common), so each is compared as
    // a whole; a test for a nonzero overlap would find write in a request for read.
    if ((desiredAccess & FILE_GENERIC_READ) == FILE_GENERIC_READ)
        mode |= R_OK;
    if ((desiredAccess & FILE_GENERIC_WRITE) == FILE_GENERIC_WRITE)
        mode |= W_OK;
    if ((desiredAccess & FILE_GENERIC_EXECUTE) == FILE_GENERIC_EXECUTE)
        mode |= X_OK;
    if (mode == 0)
        mode = F_OK;
    return ::access(p.constData(), mode) == 0 ? desiredAccess : 0;
}

QString GetTempDir()
{
    return HostInfo::UserTempDir() + QLatin1Char('/');
}

namespace {
// One timer serves the whole program, so each StartPerfTimer restarts a measurement already
// running.
QElapsedTimer& PerfTimer()
{
    static QElapsedTimer timer;
    return timer;
}
} // namespace

void StartPerfTimer()
{
    PerfTimer().start();
}

qint64 ElapsedMicroseconds()
{
    if (!PerfTimer().isValid())
        return 0;
    // Adding 500 rounds to the nearest microsecond: 1499 ns gives 1, 1500 ns gives 2.
    return (PerfTimer().nsecsElapsed() + 500) / 1000;
}

int ShowNoRightsMessage()
{
    return AppMessageBox(LC("Недостаточно прав для выполнения данной операции."), CONFMSG_ERROR);
}

int ShowNoRightsToSelectMessage()
{
    return AppMessageBox(LC("Недостаточно прав для выбора указанного объекта."), CONFMSG_ERROR);
}

QString QuoteReportString(const QString& value)
{
    QString v = value;
    v.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + v + QLatin1Char('\'');
}

bool IsVirtualNutrient(int qltID)
{
    // An id that the loaded dictionary does not hold also falls through to the fixed ids.
    if (ThisApp && ThisApp->QltDct) {
        if (const TQlt* q = ThisApp->QltDct->GetByID(qltID))
            return q->IsVirtualNutrient();
    }
    // Without a loaded dictionary the fixed ids still decide.
    return TQlt::IsVirtualNutrientID(qltID);
}
