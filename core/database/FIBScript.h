#pragma once
// TFIBScript: the SQL script engine of the database upgrade and the
// anonymisation. It splits a script into statements at a changeable
// terminator, performs its own commands (connect, set names, set term,
// commit, reconnect, backup, restore, defragment, convert_to_utf8, blob and
// bulk files, ignore errors, ...), sends everything else to the server,
// commits after each statement and reports every line, statement, timing and
// failure through events; the failure handler decides whether to stop.
//
// Before Execute the caller sets the database, the transaction, the script
// lines and the events. Credentials written in the script are masked in
// every text the events receive.

#include "core/database/ScriptParser.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class TFbDatabase;
class TFbTransaction;
class TFbQuery;
class TScriptHost;

class TFIBScript {
public:
    // Sender, Expression (the statement), Line (the text), LineNo, NumLines.
    using TScriptNotifyEvent =
        std::function<void(TFIBScript* sender, const QString& expression, const QString& line, int lineNo, int numLines)>;
    // The same and isHardError, which the handler sets to stop the run.
    using TScriptErrorNotifyEvent = std::function<void(TFIBScript* sender, const QString& expression,
                                                       const QString& line, int lineNo, int numLines, bool& isHardError)>;
    using TNotifyEvent = std::function<void(TFIBScript* sender)>;

    // `host` (not owned) serves the program folder, the recalculation flag
    // and the services; null means the program's own (TDefaultScriptHost).
    explicit TFIBScript(TScriptHost* host = nullptr);
    ~TFIBScript();
    TFIBScript(const TFIBScript&) = delete;
    TFIBScript& operator=(const TFIBScript&) = delete;

    TFbDatabase* Database() const { return FDatabase; }
    void SetDatabase(TFbDatabase* db);
    TFbTransaction* Transaction() const { return FTransaction; }
    void SetTransaction(TFbTransaction* tr);

    const QStringList& Script() const { return FScript; }
    void SetScript(const QStringList& lines) { FScript = lines; }
    // Loads the lines of a UTF-8 text (a byte-order mark is skipped).
    void SetScriptText(const QString& text);

    // Runs the whole script; `baseFolder` (with a trailing "/") prefixes the
    // blob, bulk and fixlocale files.
    void Execute(const QString& baseFolder);

    // A statement or the final commit failed during the last run.
    bool Error() const { return FError; }
    // Set by "ignore errors on", cleared by "ignore errors off".
    bool IgnoreHardErrors() const { return FIgnoreHardErrors; }
    // Timing reports ("Profiling: Statement executed in ...") through OnError.
    bool ProfilingEnabled = false;
    // The wait of "pause" / "reconnect" between closing and opening.
    int ReconnectDelayMs = 1000;
    // The current terminator (";" at the start of each run).
    const QString& Terminator() const { return FTerm; }
    const QString& BlobFile() const { return FBlobFile; }
    const QString& InsertFile() const { return FInsertFile; }

    // Asks the run to stop; noticed while window messages are processed
    // before each statement and each bulk row. The stop is reported through
    // OnError as a hard failure ("Script stopped by the user").
    void RequestStop() { FStopRequested = true; }
    bool StopRequested() const { return FStopRequested; }

    TScriptNotifyEvent OnProcessLine;   // every line read, and "Statement started: "
    TNotifyEvent OnExecuteSQL;          // just before an SQL statement runs
    TScriptErrorNotifyEvent OnError;    // failures and timing reports
    TScriptNotifyEvent OnProgressLine;  // every statement before it runs

private:
    // Performing one statement.
    void Perform(const QStringList& lines);
    void RunCommand(TScriptCommand command, const QStringList& words, const QString& text);
    void RunSql(const QString& text, const QStringList& words);
    void RunWithBlobRefs(const QString& text, const QStringList& words, bool timed);
    void RunBulk(const QString& text, const QStringList& words);
    void RunFixLocale();
    void Execute(TFbQuery& query, const QString& masked, bool timed);

    // The file a command names (its quotes removed): a relative name lies
    // in the script's folder (the database's when the script has none).
    // Only a file inside the script's folder or the database's own folder
    // is taken, links resolved; any other raises EInvalidParameters.
    QString CommandFile(const QString& name, bool followLast) const;

    // Commands.
    void Connect(const QStringList& words);
    void SetNames(const QStringList& words);
    void CreateDatabase(const QStringList& words);
    void DropDatabase(const QStringList& words);
    void Reconnect();
    void Defragment();
    void SetClientLib(const QStringList& words);
    void BackupDatabase(const QStringList& words);
    void RestoreDatabase(const QStringList& words);

    // The transaction.
    void ApplyTransactionRule(const QStringList& words);
    void CommitIfActive();
    void StartIfConnected();
    void StartIfInactive();
    void CloseDatabase();
    void OpenDatabase();

    // Events.
    void NotifyLine(const QString& line, int lineNo, int numLines);
    void NotifyProgress(const QString& expression);
    bool NotifyError(const QString& expression, const QString& line, int lineNo, int numLines);
    void PumpMessages();

    TScriptHost& Host();
    int LinesRead() const;
    int LineCount() const { return static_cast<int>(FScript.size()); }

    TScriptHost* FHost;
    std::unique_ptr<TScriptHost> FOwnHost;
    TFbDatabase* FDatabase = nullptr;
    TFbTransaction* FTransaction = nullptr;
    QStringList FScript;
    QString FTerm = QStringLiteral(";");
    bool FError = false;
    bool FMetaData = false;
    bool FIgnoreHardErrors = false;
    bool FStopRequested = false;
    QString FBlobFile;
    QString FInsertFile;
    QString FUpdateFile; // stored, never read
    QString FBasePath;
    TScriptReader* FReader = nullptr;
};
