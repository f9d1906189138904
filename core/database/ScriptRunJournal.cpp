/*
 * Keeps the record of one script run: a log file, the error counts and the progress texts. A
 * caller opens the log, starts the clock with Start and hands the three handlers to the engine
 * with Attach; from then on the engine drives the object through its callbacks, and Finish writes
 * the closing records. Everything written passes through WriteLine, which does nothing while no
 * file is open, so the counting and the progress texts work without a log.
 */
#include "core/database/ScriptRunJournal.h"

#include "core/database/FIBScript.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"

#include <QCoreApplication>
#include <QTime>
#include <cmath>

namespace {
// Lets the interface repaint and react during a long script. Events need an application object, so
// without one the call does nothing.
void ProcessMessages()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

// Adds the duration to midnight and prints it as a time of day: 90500 ms gives "00:01:30.500".
QString ElapsedText(qint64 ms) { return QTime(0, 0).addMSecs(static_cast<int>(ms)).toString(QStringLiteral("hh:mm:ss.zzz")); }
} // namespace

QString JournalTimeText() { return QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")); }

int ScriptProgressPercent(int lineNo, int numLines)
{
    if (numLines == 0)
        return 0;
    return static_cast<int>(std::nearbyint(static_cast<double>(lineNo) / numLines * 100.0)); // FE_TONEAREST: halves to even
}

// The timer runs from construction, so Finish has a valid start even when Start was never called.
TScriptRunJournal::TScriptRunJournal(TProgressNotify progress) : FProgress(std::move(progress)) { FTimer.start(); }

TScriptRunJournal::~TScriptRunJournal() { Close(); }

bool TScriptRunJournal::Open(const QString& fileName)
{
    // QFile must not be given a new name while it is open, so an earlier log is closed first.
    Close();
    FFileName = fileName;
    FFile.setFileName(fileName);
    if (!FFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The mode is narrowed before the first byte is written.
    FFile.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    FFile.write("\xEF\xBB\xBF");
    return true;
}

void TScriptRunJournal::Close()
{
    if (FFile.isOpen())
        FFile.close();
}

void TScriptRunJournal::WriteLine(const QString& line)
{
    if (FFile.isOpen()) {
        FFile.write((line + QStringLiteral("\r\n")).toUtf8());
        FFile.flush(); // a run that ends the process keeps what it wrote
    }
}

// Restarts the clock only; the error counts stay until ResetCounts is called.
void TScriptRunJournal::Start(const QString& heading)
{
    FTimer.start();
    WriteLine(heading + JournalTimeText());
}

void TScriptRunJournal::Finish(const QString& summary)
{
    // One call writes two records, because the text carries its own CR LF in the middle.
    WriteLine(QStringLiteral("DB upgrade process finished at: ") + JournalTimeText() + QStringLiteral("\r\n") +
              QStringLiteral("Total time for upgrade = ") + ElapsedText(FTimer.elapsed()));
    if (!summary.isEmpty())
        WriteLine(summary);
}

void TScriptRunJournal::ResetCounts()
{
    FWasHardErrors = false;
    FSoftErrCount = 0;
    FHardErrCount = 0;
}

// The handlers capture this journal by pointer, so it must outlive every run of the script they
// are attached to.
void TScriptRunJournal::Attach(TFIBScript& script)
{
    script.OnProcessLine = [this](TFIBScript*, const QString&, const QString& line, int, int) { ScriptLineHandler(line); };
    script.OnError = [this](TFIBScript* sender, const QString& expression, const QString& line, int, int, bool& isHardError) {
        ScriptErrorHandler(sender, expression, line, isHardError);
    };
    script.OnProgressLine = [this](TFIBScript*, const QString& expression, const QString&, int lineNo, int numLines) {
        ScriptProgressHandler(expression, lineNo, numLines);
    };
}

void TScriptRunJournal::ScriptLineHandler(const QString& line) { WriteLine(line); }

void TScriptRunJournal::ScriptErrorHandler(TFIBScript* sender, const QString& expression, const QString& line,
                                           bool& isHardError)
{
    // Without a sender nothing is ignored, so the failure starts out as hard until it is
    // classified below.
    const bool ignore = sender && sender->IgnoreHardErrors();
    isHardError = !ignore;
    ProcessMessages();
    const TScriptErrorKind kind = ClassifyScriptError(expression, line, ignore);
    // A timing message arrives through the error event but is no failure: it is logged without a
    // heading, leaves both counts alone and is reported back as not hard.
    if (kind == TScriptErrorKind::Timing) {
        isHardError = false;
        WriteLine(QString());
        WriteLine(line);
        return;
    }
    // The classification replaces the provisional value; the engine gets the result through the
    // reference.
    isHardError = kind == TScriptErrorKind::Hard;
    if (isHardError) {
        FWasHardErrors = true;
        ++FHardErrCount;
    } else {
        ++FSoftErrCount;
    }
    // The database layer decodes its messages from UTF-8 already; they are
    // written as they arrive.
    WriteLine(QString());
    WriteLine(ScriptErrorHeading(kind));
    WriteLine(line);
    WriteLine(QString());
}

void TScriptRunJournal::ScriptProgressHandler(const QString& expression, int lineNo, int numLines)
{
    // The statement is cut to its first 128 characters to keep the progress text short.
    if (FProgress)
        FProgress(Fmt(LC("Обновление метаданных: (%d%%)  %s ..."), ScriptProgressPercent(lineNo, numLines),
                      expression.left(128)));
}
