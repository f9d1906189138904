/*
 * Plain functions over texts: each works on a copy or builds a new text, so the caller's value
 * stays as it was.
 */
#include "platform/base/Strings.h"

QString DupeString(const QString& s, int count)
{
    return count <= 0 ? QString() : s.repeated(count);
}

int CountSubstr(const QString& subStr, const QString& s)
{
    if (subStr.isEmpty() || s.isEmpty())
        return 0;
    // Counts by what removal takes away: "aa" in "aaa" leaves one character, (3 - 1) / 2 = 1, so
    // overlapping finds count once.
    QString rest = s;
    rest.remove(subStr);
    return static_cast<int>((s.size() - rest.size()) / subStr.size());
}

QString NormalizeLineBreaks(const QString& s)
{
    QString t = s;
    // CR LF must shrink to LF before a lone CR is replaced, or one break would end up as two.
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

QString IntArrayToDelimitedText(const std::vector<int>& values, QChar delimiter)
{
    QString out;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i)
            out += delimiter;
        out += QString::number(values[i]);
    }
    return out;
}

QString QuoteReportString(const QString& value)
{
    QString v = value;
    v.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + v + QLatin1Char('\'');
}
