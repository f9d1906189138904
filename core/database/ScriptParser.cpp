/*
 * Cuts script text into lines, gathers lines into statements and splits a statement into words
 * that tell its command. The path is ScriptLinesFromText, TScriptReader::ReadStatement,
 * StatementWords and then RecogniseCommand, while StatementText joins the same lines with their
 * comments kept. The reader holds its position and terminator between calls, so each call goes on
 * where the last one stopped. The remaining helpers interpret single words or build the statement
 * for one row of a bulk file.
 */
#include "core/database/ScriptParser.h"

#include <algorithm>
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
        // CR LF is one line end; without this step its LF would add an empty line. "a\r\nb\rc"
        // gives "a", "b" and "c".
        if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // Text after the last line end is a line of its own, but a text that closes with a line end
    // gets no empty line added.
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
        // The star is the second character of an opener but the first of a closer, so the offsets
        // are the reverse of those for "/".
        if ((opener >= 0 && pos == opener + 1) || (closer >= 0 && pos == closer))
            return -1;
    }
    return pos;
}

QStringList TScriptReader::ReadStatement(const TLineRead& onLine)
{
    QStringList statement;
    while (FPos < FLines.size()) {
        // FPos moves on before the callback, which therefore gets line numbers that start at 1.
        const QString line = FLines[FPos++];
        if (onLine)
            onLine(line, static_cast<int>(FPos));
        const qsizetype pos = TerminatorPos(line, FTerm);
        if (pos < 0) {
            statement << line;
            continue;
        }
        // The terminator itself is left out, and the next call starts at the following line.
        statement << line.left(pos);
        break;
    }
    // Lines without a terminator at the end of the script still come back as a statement. A lone
    // terminator gives one empty line, so an empty list means that the reader is exhausted.
    return statement;
}

QString StatementText(const QStringList& lines) { return lines.join(QLatin1Char('\n')); }

QString RemoveBlockComments(const QString& source)
{
    // The first opener and the first closer of the text are removed with
    // what lies between, again and again. In one pass: what is kept so far
    // holds no opener or closer, except one that the removal may have made
    // of its last character and the next one.
    QString kept;
    kept.reserve(source.size());
    const qsizetype n = source.size();
    qsizetype i = 0;
    qsizetype nextOpener = -1, nextCloser = -1; // in `source`, at or after i
    auto find = [&](qsizetype& cache, const QLatin1String& mark) {
        // A position before `i` is out of date and searched for again. The value `n` records that
        // no mark is left, which spares further scans of the rest.
        if (cache < i && cache != n)
            cache = source.indexOf(mark, i);
        if (cache < 0)
            cache = n;
        return cache;
    };
    for (;;) {
        // Positions in the text as it stands: kept + source[i..].
        const qsizetype base = kept.size();
        qsizetype opener = -1, closer = -1;
        if (!kept.isEmpty() && i < n) {
            const QChar last = kept.back(), next = source[i];
            if (last == QLatin1Char('/') && next == QLatin1Char('*'))
                opener = base - 1;
            else if (last == QLatin1Char('*') && next == QLatin1Char('/'))
                closer = base - 1;
        }
        if (opener < 0) {
            const qsizetype o = find(nextOpener, QLatin1String("/*"));
            // Turns a position in `source` into one in the text as it stands, where source[i] has
            // the index `base`.
            opener = o < n ? base + (o - i) : -1;
        }
        if (closer < 0) {
            const qsizetype c = find(nextCloser, QLatin1String("*/"));
            closer = c < n ? base + (c - i) : -1;
        }
        if (opener < 0 && closer < 0) {
            kept += QStringView(source).mid(i);
            return kept;
        }
        // One mark without the other, or a closer ahead of the first opener, can't be paired.
        if (opener < 0 || closer < 0 || closer < opener)
            throw EScriptParseError(QStringLiteral("Error parsing comments"));
        // Keep the text before the opener; go on after the closer.
        if (opener >= base)
            kept += QStringView(source).mid(i, opener - base);
        else
            kept.truncate(opener);
        // Turns the closer's position back into a step in `source`, past its two characters. In
        // the example above, the second round has i = 5, base = 1 and closer = 5, so i grows by 6
        // to 11, the end of the text.
        i += closer + 2 - base;
    }
}

static bool IsBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

QStringList MakeTokens(const QString& source)
{
    // One pass over the text: each search for a blank, a parenthesis or a
    // quote remembers where it stopped, since the position only grows.
    QStringList words;
    const QString& text = source;
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    qsizetype i = 0;
    auto skipSpaces = [&] {
        while (i < end && text[i].isSpace())
            ++i;
    };
    auto find = [&](qsizetype& cache, qsizetype from, auto match) {
        // A stop at or after `from` is still the nearest match and is reused. This holds only
        // while callers never pass a smaller `from` for the same cache.
        if (cache < from) {
            cache = from;
            while (cache < end && !match(text[cache]))
                ++cache;
        }
        return cache; // `end` when there is none
    };
    auto is = [](char c) { return [c](QChar x) { return x == QLatin1Char(c); }; };
    qsizetype blankAt = -1, parenAt = -1, quoteAt = -1, closeAt = -1;
    skipSpaces();
    while (i < end) {
        const qsizetype blank = find(blankAt, i, IsBlank);
        const qsizetype paren = find(parenAt, i, is('('));
        // With no blank or parenthesis ahead, the rest is a single word: "connect 'a.fdb'" gives
        // "connect" and "'a.fdb'" with its quotes, the form that ScriptFilePath expects.
        if (blank == end && paren == end) {
            words << text.mid(i, end - i); // the last word keeps its quotes
            break;
        }
        // A quoted word that isn't caught by the test above loses its quotes and keeps its blanks:
        // "'a b' c" gives "a b" and "c".
        if (text[i] == QLatin1Char('\'')) {
            const qsizetype close = find(quoteAt, i + 1, is('\''));
            if (close == end)
                throw EInvalidParameters(QStringLiteral("Unterminated string in MakeTokens, source: ") + source);
            words << text.mid(i + 1, close - i - 1);
            i = close + 1;
            skipSpaces();
            continue;
        }
        if (paren == i) {
            const qsizetype close = find(closeAt, i, is(')'));
            // The word runs to the first ")" and takes one more character if there is one: "t (a),
            // b" gives "t", "(a)," and "b". Without a ")" it takes all the rest.
            const qsizetype stop = close == end ? end : std::min(close + 2, end);
            words << text.mid(i, stop - i);
            i = stop;
            skipSpaces();
            continue;
        }
        // A parenthesis ends a word even without a blank before it, so "T(A) x" gives "T" first
        // and "(A)" begins the next word.
        if (paren < blank) {
            words << text.mid(i, paren - i);
            i = paren; // the parenthesis opens the next word
            continue;
        }
        words << text.mid(i, blank - i);
        i = blank + 1;
        skipSpaces();
    }
    return words;
}

QStringList StatementWords(const QStringList& lines)
{
    QString joined;
    // Joined with blanks, not line breaks, because MakeTokens ends a plain word at a blank or tab
    // only. Comments are removed after the joining, so that one spanning several lines is found
    // whole.
    for (const QString& line : lines)
        joined += line + QLatin1Char(' ');
    return MakeTokens(RemoveBlockComments(joined).trimmed());
}

namespace {

bool WordIs(const QStringList& words, int index, const char* word)
{
    // An index past the end is simply no match, so callers needn't check how many words there are.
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

// Compares leading words without regard to case and ignores what follows them. None means that no
// command of this list was recognised, not that the statement is wrong.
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
    // The table's name stands between the two words, so word 1 is left untested.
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
    // Only the first word counts, so "create database" passes too, although RecogniseCommand has a
    // command of its own for it.
    return WordIs(words, 0, "create") || WordIs(words, 0, "alter");
}

// Takes a word still in its quotes, with or without a closing ";": "'a.sql';" and the folder "/s/"
// give "/s/a.sql". The outer characters are cut whatever they are, and no separator is added, so
// `baseFolder` must bring its own.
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
    // Two characters are needed, or a lone quote would count as both ends of a pair. Words without
    // a matching pair come back unchanged.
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
        // The callers pass eight digits, at most FFFFFFFF, which fits a qint64 without overflow.
        value = value * 16 + digit;
    }
    return value;
}

std::optional<TBlobRef> ParseBlobRef(const QString& name)
{
    // The form is "h", eight hex digits, "_" and eight more, 18 characters in all:
    // "h0000000A_00000010" gives 10 and 16. Any other name is no blob reference and gives nothing.
    if (name.size() != 18 || (name[0] != QLatin1Char('h') && name[0] != QLatin1Char('H')) ||
        name[9] != QLatin1Char('_'))
        return std::nullopt;
    return TBlobRef{HexDigits(name.mid(1, 8)), HexDigits(name.mid(10, 8))};
}

QString BulkRowStatement(const QString& statement, const QString& firstWord, const QString& row)
{
    const bool update = firstWord.compare(QLatin1String("massiveupdate"), Qt::CaseInsensitive) == 0;
    QString text = statement;
    // The search minds case, unlike the comparison above, so `firstWord` must be spelled as in the
    // statement. "massiveinsert into T (A)" with the row "1" gives "insert into T (A) values (1)";
    // the row goes in as it stands and must already be a list of SQL values.
    text.replace(firstWord, update ? QStringLiteral("update") : QStringLiteral("insert"));
    return text + QStringLiteral(" values (") + row + QLatin1Char(')');
}
