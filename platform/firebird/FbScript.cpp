#include "platform/firebird/FbScript.h"

#include <QRegularExpression>

qsizetype SqlQuoteOrCommentEnd(const QString& sql, qsizetype i)
{
    const qsizetype n = sql.size();
    const QChar c = sql[i];
    if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
        // A doubled quote stands for itself.
        for (qsizetype j = i + 1; j < n; ++j) {
            if (sql[j] != c)
                continue;
            if (j + 1 < n && sql[j + 1] == c)
                ++j;
            else
                return j + 1;
        }
        return n;
    }
    if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
        const qsizetype eol = sql.indexOf(QLatin1Char('\n'), i);
        return eol < 0 ? n : eol;
    }
    if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
        const qsizetype close = sql.indexOf(QStringLiteral("*/"), i + 2);
        return close < 0 ? n : close + 2;
    }
    return i;
}

QStringList SplitSqlScript(const QString& script)
{
    QStringList result;
    QString term = QStringLiteral(";");
    QString current;
    static const QRegularExpression setTerm(QStringLiteral("^\\s*set\\s+term\\s+(\\S+)\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const qsizetype n = script.size();
    auto flush = [&] {
        const QString stmt = current.trimmed();
        current.clear();
        if (stmt.isEmpty())
            return;
        const auto m = setTerm.match(stmt);
        if (m.hasMatch()) {
            term = m.captured(1);
            return;
        }
        result << stmt;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = script[i];
        const qsizetype end = SqlQuoteOrCommentEnd(script, i);
        if (end > i) {
            if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
                current += script.mid(i, end - i);
            else if (c == QLatin1Char('/'))
                current += QLatin1Char(' ');
            // A line comment drops out; its line break follows as usual.
            i = end - 1;
        } else if (script.mid(i, term.size()) == term) {
            // "SET TERM ^ ;" ends with the old terminator too.
            i += term.size() - 1;
            flush();
        } else {
            current += c;
        }
    }
    flush();
    return result;
}
