/*
 * Searches a stored argument list for switches and extracts their values. Item 0 is the program's
 * path, so searches start at 1, and the first match wins. The program's own switches go through
 * FindSwitchIndex; standard switches and the database name have their own loops, which also accept
 * a slash.
 */
#include "core/CmdLine.h"

#include "platform/system/HostInfo.h"

#include <algorithm>

namespace {
// Folds only A to Z ('A', 65, becomes 'a', 97); other letters keep their case and must match
// exactly.
QString LowerLatin(QString s)
{
    for (QChar& c : s)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + 32);
    return s;
}
} // namespace

int TCmdLine::ParamCount() const
{
    // An empty list would give -1; the clamp makes it 0.
    return std::max<int>(0, FItems.size() - 1);
}

QString TCmdLine::ParamStr(int index) const
{
    return index >= 0 && index < FItems.size() ? FItems.at(index) : QString();
}

int TCmdLine::FindSwitchIndex(const QString& name, bool exact, bool ignoreCase) const
{
    QString pattern = QLatin1Char('-') + name;
    if (ignoreCase)
        pattern = LowerLatin(pattern);
    for (int i = 1; i <= ParamCount(); ++i) {
        QString arg = ParamStr(i);
        if (ignoreCase)
            arg = LowerLatin(arg);
        const bool match = exact ? arg == pattern : arg.startsWith(pattern);
        if (match)
            return i;
    }
    return -1;
}

bool TCmdLine::SwitchValue(const QString& name, QString& value) const
{
    const int idx = FindSwitchIndex(name, false, false);
    if (idx < 0)
        return false;
    const QString arg = ParamStr(idx);
    // The first colon ends the name, so later ones stay in the value: "-x:C:/a" gives "C:/a".
    const int colon = arg.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return false;
    value = arg.mid(colon + 1);
    return true;
}

bool TCmdLine::HasSwitch(const QString& name) const
{
    return FindSwitchIndex(name, true, false) > 0;
}

bool TCmdLine::HasStdSwitch(const QString& name) const
{
    for (int i = 1; i <= ParamCount(); ++i) {
        const QString arg = ParamStr(i);
        if (arg.size() < 2 || (arg.at(0) != QLatin1Char('-') && arg.at(0) != QLatin1Char('/')))
            continue;
        if (arg.mid(1).compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool IsIDERunning()
{
    return false;
}

qint64 GetParentProcessID(qint64 processID)
{
    return HostInfo::ParentProcessID(processID);
}

bool IsChildProcess(qint64 parentID, qint64 processID)
{
    const qint64 parent = HostInfo::ParentProcessID(processID);
    // A parent of 0 never matches, even when parentID is 0 too.
    return parent != 0 && parent == parentID;
}

QString DequoteSwitchValue(const QString& value)
{
    if (!value.startsWith(QLatin1Char('"')))
        return value;
    QString plain;
    for (qsizetype k = 1; k < value.size(); ++k) {
        if (value[k] == QLatin1Char('"')) {
            // A doubled quote adds one quote and skips its twin; a single one ends the value. So
            // "a""b"c gives a"b and the c is dropped.
            if (k + 1 < value.size() && value[k + 1] == QLatin1Char('"')) {
                plain += QLatin1Char('"');
                ++k;
                continue;
            }
            break;
        }
        plain += value[k];
    }
    return plain;
}

bool TCmdLine::DBNameSwitch(QString& name) const
{
    for (int i = 1; i <= ParamCount(); ++i) {
        const QString item = ParamStr(i);
        const QString lower = item.toLower();
        if (lower.startsWith(QStringLiteral("/dbname=")) || lower.startsWith(QStringLiteral("-dbname="))) {
            // Both prefixes are 8 characters long. The value is cut from the original item, not
            // the lowered copy, to keep its case.
            name = DequoteSwitchValue(item.mid(8, 1024));
            return true;
        }
    }
    return false;
}
