/*
 * Runs one of two exams on the data the program has loaded and shows the points in a message box.
 * RunMixedFeedExam and RunRacionExam both take their input from ProgramSources, score inside a try
 * block and, if that succeeds, pass total and breakdown to ShowResult, which appends the line of
 * ScoredDatabaseLine. An exception goes to HandleUnhandledError instead, and the run ends without
 * a score.
 */
#include "app/mainwindow/ExamRun.h"

#include "app/ProcessContext.h"
#include "app/ThisApp.h"
#include "exam/Exam.h"
#include "exam/RacionExam.h"
#include "app/plugins/MixedFeedsWiring.h"
#include "core/database/DBConnection.h"
#include "core/database/DatabaseList.h"
#include "core/Logger.h"
#include "dictionaries/reference/ClientInfo.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScreenCursor.h"
#include "platform/base/UnhandledErrors.h"
#include "platform/firebird/FbDatabase.h"

#include <QFileInfo>

namespace {

TExamSources ProgramSources()
{
    TExamSources sources;
    sources.App = &AppContext();
    sources.Enterprise = &ThisApp->Entprs;
    sources.Rcp = &ProgramRcpContext();
    return sources;
}

void ShowResult(int total, const QString& breakdown)
{
    AppMessageBox(Fmt(LC("В результате экзаменационного тестирования количество баллов, которое Вы набрали, равно %d (%s)"),
                      total, breakdown)
                      + ExamRun::ScoredDatabaseLine(),
                  CONFMSG_INFO);
}

} // namespace

namespace ExamRun {

QString ScoredDatabaseLine()
{
    // The trainee sees which database was scored: the working connection's
    // file, by the name the database list gives it.
    TdmAbstApp* main = ThisApp ? ThisApp->MainDBConnection() : nullptr;
    if (!main || !main->fdbApp)
        return {};
    const QString file = main->fdbApp->DatabaseName();
    // Starting value for a connection that no list entry matches: the file name without its folder
    // and last extension, so "/db/feed.v2.fdb" gives "feed.v2". The first entry whose connect
    // string equals the open one exactly replaces it.
    QString name = QFileInfo(file).completeBaseName();
    if (ThisApp->DBList)
        for (int i = 0; i < ThisApp->DBList->Count(); ++i)
            if (const TAppDatabaseEntry& entry = ThisApp->DBList->Items(i); entry.ConnectString() == file) {
                name = entry.Name;
                break;
            }
    return QStringLiteral("\n") + Fmt(LC("Оценена база данных «%s» (%s)."), name, file);
}

void RunMixedFeedExam()
{
    TTaskScore score;
    try {
        const auto hourGlass = HourGlassScope();
        TExam::Check(ProgramSources(), score);
    } catch (const std::exception& e) {
        // The run ends without a result; the error is logged and shown.
        HandleUnhandledError(e);
        return;
    }
    // Stands after the try block on purpose: the hourglass guard has already ended there, so the
    // message does not open under it.
    ShowResult(score.TotalScore(), score.ScoreString());
}

void RunRacionExam()
{
    int total = 0;
    QString breakdown;
    try {
        const auto hourGlass = HourGlassScope();
        const TRacionExamScore score = TRacionExam::Check(ProgramSources());
        total = score.TotalScore();
        breakdown = score.ScoreString();
    } catch (const std::exception& e) {
        // Only the look-up of the additive before the tasks ends the run.
        HandleUnhandledError(e);
        return;
    }
    ShowResult(total, breakdown);
}

} // namespace ExamRun
