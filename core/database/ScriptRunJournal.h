#pragma once
// TScriptRunJournal: what the database upgrade and the anonymisation keep
// while the script engine runs one of their scripts: the run's log beside
// the database, the hard and soft error counts and the three handlers given
// to the engine (lines, failures, progress).
//
// The log is written anew for each run: UTF-8 with a byte-order mark, lines
// ending CR LF, mode 0600.

#include "core/database/ScriptErrorClass.h"

#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <functional>

class TFIBScript;

class TScriptRunJournal {
public:
    using TProgressNotify = std::function<void(const QString& text)>;

    // `progress` receives "Обновление метаданных: (%d%%)  %s ..." texts.
    explicit TScriptRunJournal(TProgressNotify progress = {});
    ~TScriptRunJournal();
    TScriptRunJournal(const TScriptRunJournal&) = delete;
    TScriptRunJournal& operator=(const TScriptRunJournal&) = delete;

    // Creates the log anew; false when it cannot be written (the run goes
    // on without it).
    bool Open(const QString& fileName);
    void Close();
    bool IsOpen() const { return FFile.isOpen(); }
    const QString& FileName() const { return FFileName; }
    void WriteLine(const QString& line);

    // Record 1: `heading` ("DB upgrade process started at: ") and the time;
    // the elapsed time of the closing record counts from here.
    void Start(const QString& heading);
    // The closing records: "DB upgrade process finished at: " with the
    // time, "Total time for upgrade = " with the elapsed time, then the
    // summary (nothing when it is empty).
    void Finish(const QString& summary);

    void ResetCounts();
    bool WasHardErrors() const { return FWasHardErrors; }
    int SoftErrCount() const { return FSoftErrCount; }
    int HardErrCount() const { return FHardErrCount; }

    // Sets the engine's OnProcessLine, OnError and OnProgressLine.
    void Attach(TFIBScript& script);

    // The engine's events.
    void ScriptLineHandler(const QString& line);
    void ScriptErrorHandler(TFIBScript* sender, const QString& expression, const QString& line, bool& isHardError);
    void ScriptProgressHandler(const QString& expression, int lineNo, int numLines);

private:
    TProgressNotify FProgress;
    QFile FFile;
    QString FFileName;
    QElapsedTimer FTimer;
    bool FWasHardErrors = false;
    int FSoftErrCount = 0;
    int FHardErrCount = 0;
};

// The percentage of the progress text: lineNo / numLines * 100 to the
// nearest integer, halves to even; 0 when numLines is 0.
int ScriptProgressPercent(int lineNo, int numLines);
// The current time as "hh:mm:ss.zzz".
QString JournalTimeText();
