#include "core/database/ScriptParser.h"

#include <array>

QStringList ScriptLinesFromText(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines << text.mid(start, i - start);
        if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines << text.mid(start);
    return lines;
}

qsizetype TScriptReader::TerminatorPos(const QString& line, const QString& term)
{
    const qsizetype pos = line.indexOf(term);
    if (pos < 0)
        return -1;
    const qsizetype opener = line.indexOf(QStringLiteral("/*"));
    const qsizetype closer = line.indexOf(QStringLiteral("*/"));
    // A "/" or "*" terminator that belongs to the first comment mark of the
    // line is part of the comment, and the line stays in the statement.
    if (term == QLatin1String("/")) {
        if ((closer >= 0 && pos == closer + 1) || (opener >= 0 && pos == opener))
            return -1;
    } else if (term == QLatin1String("*")) {
        if ((opener >= 0 && pos == opener + 1) || (closer >= 0 && pos == closer))
            return -1;
    }
    return pos;
}

QStringList TScriptReader::ReadStatement(const TLineRead& onLine)
{
    QStringList statement;
    while (FPos < FLines.size()) {
        const QString line = FLines[FPos++];
        if (onLine)
            onLine(line, static_cast<int>(FPos));
        const qsizetype pos = TerminatorPos(line, FTerm);
        if (pos < 0) {
            statement << line;
            continue;
        }
        statement << line.left(pos);
        break;
    }
    return statement;
}

QString StatementText(const QStringList& lines) { return lines.join(QLatin1Char('\n')); }

QString RemoveBlockComments(const QString& source)
{
    QString text = source;
    for (;;) {
        const qsizetype opener = text.indexOf(QStringLiteral("/*"));
        const qsizetype closer = text.indexOf(QStringLiteral("*/"));
        if (opener < 0 && closer < 0)
            return text;
        if (opener < 0 || closer < 0 || closer < opener)
            throw EScriptParseError(QStringLiteral("Error parsing comments"));
        text.remove(opener, closer + 2 - opener);
    }
}

static bool IsBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

QStringList MakeTokens(const QString& source)
{
    QStringList words;
    QString text = source.trimmed();
    while (!text.isEmpty()) {
        qsizetype blank = -1;
        for (qsizetype i = 0; i < text.size(); ++i)
            if (IsBlank(text[i])) {
                blank = i;
                break;
            }
        const qsizetype paren = text.indexOf(QLatin1Char('('));
        if (blank < 0 && paren < 0) {
            words << text; // the last word keeps its quotes
            break;
        }
        if (text.startsWith(QLatin1Char('\''))) {
            const qsizetype close = text.indexOf(QLatin1Char('\''), 1);
            if (close < 0)
                throw EInvalidParameters(QStringLiteral("Unterminated string in MakeTokens, source: ") + source);
            words << text.mid(1, close - 1);
            text = text.mid(close + 1).trimmed();
            continue;
        }
        if (paren == 0) {
            const qsizetype close = text.indexOf(QLatin1Char(')'));
            const qsizetype len = close < 0 ? text.size() : close + 2;
            words << text.left(len);
            text = text.mid(len).trimmed();
            continue;
        }
        if (paren > 0 && (blank < 0 || paren < blank)) {
            words << text.left(paren);
            text = text.mid(paren); // the parenthesis opens the next word
            continue;
        }
        words << text.left(blank);
        text = text.mid(blank + 1).trimmed();
    }
    return words;
}

QStringList StatementWords(const QStringList& lines)
{
    QString joined;
    for (const QString& line : lines)
        joined += line + QLatin1Char(' ');
    return MakeTokens(RemoveBlockComments(joined).trimmed());
}

namespace {

bool WordIs(const QStringList& words, int index, const char* word)
{
    return index < words.size() && words[index].compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool Starts(const QStringList& words, std::initializer_list<const char*> lead)
{
    int i = 0;
    for (const char* w : lead)
        if (!WordIs(words, i++, w))
            return false;
    return true;
}

} // namespace

TScriptCommand RecogniseCommand(const QStringList& words)
{
    using C = TScriptCommand;
    if (words.isEmpty())
        return C::None;
    if (Starts(words, {"connect"}))
        return C::Connect;
    if (Starts(words, {"set", "names"}))
        return C::SetNames;
    if (Starts(words, {"create", "database"}))
        return C::CreateDatabase;
    if (Starts(words, {"drop", "database"}))
        return C::DropDatabase;
    if (Starts(words, {"set", "term"}))
        return C::SetTerm;
    if (Starts(words, {"commit"}))
        return C::Commit;
    if (Starts(words, {"pause"}) || Starts(words, {"reconnect"}))
        return C::Reconnect;
    if (Starts(words, {"break", "script"}))
        return C::BreakScript;
    if (Starts(words, {"break", "to", "debugger"}))
        return C::BreakToDebugger;
    if (Starts(words, {"set", "sql", "dialect"}))
        return C::SetSqlDialect;
    if (Starts(words, {"set", "blobfile"}))
        return C::SetBlobFile;
    if (Starts(words, {"insert", "into"}))
        return C::InsertInto;
    if (Starts(words, {"update", "or", "insert"}))
        return C::UpdateOrInsert;
    if (WordIs(words, 0, "update") && WordIs(words, 2, "set"))
        return C::UpdateSet;
    if (Starts(words, {"set", "insertfile"}))
        return C::SetInsertFile;
    if (Starts(words, {"set", "updatefile"}))
        return C::SetUpdateFile;
    if (Starts(words, {"massiveinsert", "into"}))
        return C::MassiveInsert;
    if (Starts(words, {"massiveupdate", "or", "insert", "into"}))
        return C::MassiveUpdate;
    if (Starts(words, {"convert_to_utf8"}))
        return C::ConvertToUtf8;
    if (Starts(words, {"defragment"}))
        return C::Defragment;
    if (Starts(words, {"set", "clientlib"}))
        return C::SetClientLib;
    if (Starts(words, {"backup", "database"}))
        return C::BackupDatabase;
    if (Starts(words, {"restore", "database"}))
        return C::RestoreDatabase;
    if (Starts(words, {"shell", "del"}))
        return C::ShellDel;
    if (Starts(words, {"recalc_raw_dict_qlt"}))
        return C::RecalcRawDictQlt;
    if (Starts(words, {"ignore", "errors"}))
        return C::IgnoreErrors;
    if (Starts(words, {"fixlocale"}))
        return C::FixLocale;
    return C::None;
}

bool IsDefinitionStatement(const QStringList& words)
{
    return WordIs(words, 0, "create") || WordIs(words, 0, "alter");
}

QString ScriptFilePath(const QString& word, const QString& baseFolder)
{
    QString name = word;
    if (name.endsWith(QLatin1Char(';')))
        name.chop(1);
    name = name.mid(1);
    name.chop(1);
    return baseFolder + name;
}

QString UnquoteWord(const QString& word)
{
    if (word.size() >= 2) {
        const QChar first = word.front();
        if ((first == QLatin1Char('\'') || first == QLatin1Char('"')) && word.back() == first)
            return word.mid(1, word.size() - 2);
    }
    return word;
}

static qint64 HexDigits(const QString& text)
{
    qint64 value = 0;
    for (const QChar c : text) {
        int digit = 0; // any other character counts as 0
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digit = c.unicode() - '0';
        else if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
            digit = c.unicode() - 'a' + 10;
        else if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
            digit = c.unicode() - 'A' + 10;
        value = value * 16 + digit;
    }
    return value;
}

std::optional<TBlobRef> ParseBlobRef(const QString& name)
{
    if (name.size() != 18 || (name[0] != QLatin1Char('h') && name[0] != QLatin1Char('H')) ||
        name[9] != QLatin1Char('_'))
        return std::nullopt;
    return TBlobRef{HexDigits(name.mid(1, 8)), HexDigits(name.mid(10, 8))};
}

QString BulkRowStatement(const QString& statement, const QString& firstWord, const QString& row)
{
    const bool update = firstWord.compare(QLatin1String("massiveupdate"), Qt::CaseInsensitive) == 0;
    QString text = statement;
    text.replace(firstWord, update ? QStringLiteral("update") : QStringLiteral("insert"));
    return text + QStringLiteral(" values (") + row + QLatin1Char(')');
}
