#pragma once
// The text side of the SQL script engine: splitting a script into statements
// at a changeable terminator, cutting a statement into words, recognising the
// engine's own commands and decoding blob references. Pure text, no database.

#include "platform/base/Exceptions.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// A command of a script with wrong words ("Incorrect Set Term", ...).
PABULON_EXCEPTION_CLASS(EInvalidParameters, Exception)
// A statement whose block comments do not pair up.
PABULON_EXCEPTION_CLASS(EScriptParseError, Exception)

// The lines of a text as a list editor keeps them: CR LF, LF or CR end a
// line; a line break at the very end makes no extra empty line.
QStringList ScriptLinesFromText(const QString& text);

// Reads statements from the script lines. A line without the terminator
// belongs to the statement whole; at the first line that holds it, the text
// before its first occurrence ends the statement and the rest of that line
// is dropped. With the terminator "/" or "*", an occurrence that is part of
// the line's first comment opener or closer does not end the statement.
class TScriptReader {
public:
    explicit TScriptReader(const QStringList& lines) : FLines(lines) {}

    const QString& Terminator() const { return FTerm; }
    void SetTerminator(const QString& term) { FTerm = term; }
    // Script lines read so far.
    int LinesRead() const { return FPos; }
    int LineCount() const { return static_cast<int>(FLines.size()); }
    bool AtEnd() const { return FPos >= FLines.size(); }

    // Called with each line as it is read and the count of lines read.
    using TLineRead = std::function<void(const QString& line, int linesRead)>;
    // The lines of the next statement (the last part cut at the terminator);
    // empty only at the end of the script.
    QStringList ReadStatement(const TLineRead& onLine = {});

    // Whether the terminator's first occurrence on `line` ends a statement;
    // -1 when the line belongs to the statement whole, else its position.
    static qsizetype TerminatorPos(const QString& line, const QString& term);

private:
    QStringList FLines;
    qsizetype FPos = 0;
    QString FTerm = QStringLiteral(";");
};

// The statement text sent to the server: its lines joined by line breaks.
QString StatementText(const QStringList& lines);
// The words of a statement (the lines joined with blanks, block comments
// removed, trimmed, then cut by MakeTokens). Raises EScriptParseError
// "Error parsing comments" and EInvalidParameters for an open quote.
QStringList StatementWords(const QStringList& lines);
// Removes block comments, the first opener with the first closer, again and
// again; a closer before the opener or an unclosed opener is an error.
QString RemoveBlockComments(const QString& text);
// Cuts text into words: a word ends at a blank or "("; a word that starts
// with a quote is the text up to the next quote (without the quotes); a
// parenthesis opens a word that runs to the first ")" and one character
// after it; whatever remains at the end is the last word, quotes included.
QStringList MakeTokens(const QString& text);

// The engine's own commands, in the order in which they are tried.
enum class TScriptCommand {
    None, // an SQL statement
    Connect,
    SetNames,
    CreateDatabase,
    DropDatabase,
    SetTerm,
    Commit,
    Reconnect,
    BreakScript,
    BreakToDebugger,
    SetSqlDialect,
    SetBlobFile,
    InsertInto,
    UpdateOrInsert,
    UpdateSet,
    SetInsertFile,
    SetUpdateFile,
    MassiveInsert,
    MassiveUpdate,
    ConvertToUtf8,
    Defragment,
    SetClientLib,
    BackupDatabase,
    RestoreDatabase,
    ShellDel,
    RecalcRawDictQlt,
    IgnoreErrors,
    FixLocale,
};

// The command the words start with (None for SQL). Word counts are checked
// later, by the command itself.
TScriptCommand RecogniseCommand(const QStringList& words);

// Whether the statement defines metadata: its first word is "create" or
// "alter" (any case).
bool IsDefinitionStatement(const QStringList& words);

// A file word of "set blobfile" and its kin: a trailing ";" removed, then
// the first and last character (the quotes), the base folder in front.
QString ScriptFilePath(const QString& word, const QString& baseFolder);
// A word without the single or double quotes around it.
QString UnquoteWord(const QString& word);

// A blob reference parameter "hOOOOOOOO_LLLLLLLL": offset and length of a
// byte range of the blob file in hexadecimal; both 0 mean the whole file.
struct TBlobRef {
    qint64 Offset = 0;
    qint64 Length = 0;
    bool WholeFile() const { return Offset == 0 && Length == 0; }
};
std::optional<TBlobRef> ParseBlobRef(const QString& paramName);
// The largest byte range a blob reference may ask for.
constexpr qint64 MaxBlobRefLength = 262144;

// The bulk statement for one row of a bulk file: the statement's first word
// replaced (wherever it occurs) by "update" for MASSIVEUPDATE and "insert"
// otherwise, then " values (" + row + ")".
QString BulkRowStatement(const QString& statement, const QString& firstWord, const QString& row);
