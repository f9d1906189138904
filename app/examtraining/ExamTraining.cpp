// pabulon_exam_training <distribution database> <folder>
// Writes the exams' training databases into the folder: a copy of the
// distribution database for each exam with its records
// (TExamTrainingDb, exam/storage/TrainingDb.h).

#include "exam/storage/TrainingDb.h"
#include "platform/base/Exceptions.h"
#include "platform/firebird/FbClient.h"
#include "platform/firebird/FbDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <functional>

namespace {

// Returns the exit code 1, so main can report and leave in one statement.
int Fail(const QString& message)
{
    std::fprintf(stderr, "pabulon_exam_training: %s\n", message.toUtf8().constData());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication qapp(argc, argv);
    const QStringList args = qapp.arguments();
    // The program's own name counts as the first argument, so two given arguments make 3.
    if (args.size() != 3)
        return Fail(QStringLiteral("usage: pabulon_exam_training <distribution database> <folder>"));
    QString error;
    TFbClient client;
    if (!client.Load({TFbClient::SystemLibraryName()}, &error))
        return Fail(QStringLiteral("cannot load the Firebird client library: ") + error);
    // Pairs a file name with the function that fills that file; the loop below treats the pairs
    // alike.
    const std::pair<QString, std::function<void(TFbDatabase*)>> exams[] = {
        {TExamTrainingDb::MixedFeedFileName(), &TExamTrainingDb::WriteMixedFeed},
        {TExamTrainingDb::RacionFileName(), &TExamTrainingDb::WriteRacion}};
    for (const auto& [fileName, write] : exams) {
        const QString target = QDir(args[2]).absoluteFilePath(fileName);
        // QFile::copy does not overwrite, so a file from an earlier run has to go first.
        QFile::remove(target);
        if (!QFile::copy(args[1], target))
            return Fail(QStringLiteral("cannot copy %1 to %2").arg(args[1], target));
        // The copy takes over the source's permissions; without this a read-only source would give
        // a file that cannot be written.
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                          | QFileDevice::ReadOther);
        try {
            // Declared inside the try block, so the database object is gone before the handler
            // below removes its file.
            TFbDatabase db(client);
            db.SetDatabaseName(target);
            db.Open();
            write(&db);
        } catch (const std::exception& e) {
            QFile::remove(target);
            return Fail(QString::fromUtf8(e.what()));
        }
    }
    return 0;
}
