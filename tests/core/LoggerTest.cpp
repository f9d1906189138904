/*
 * Drives TAppLogger, AppMessageBox and ShowFailure with a log in a temporary folder and a
 * TMessageBoxRecorder that collects the boxes. A record goes to the file and, with LF_SHOWMSGBOX,
 * to a box too, while OnExceptionHandler decides by the kind of exception what the user sees. The
 * logger writes one record when it is constructed and one when it is destroyed, so a test that
 * needs the whole session ends the logger's scope before it reads the file. The last tests take
 * the folder away, put a link in place of the file or lock it, to see how a failed write is
 * reported.
 */
#include "core/Logger.h"
#include "platform/base/Exceptions.h"
#include "platform/firebird/FbError.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

using testing_support::ReadUtf16File;
using testing_support::TMessageBoxRecorder;

namespace {
// Gives the class name of a database error without being of that type, which shows that the
// handler's decoding goes by ClassName().
class EFIBInterBaseErrorStub : public Exception {
public:
    using Exception::Exception;
    QString ClassName() const override { return QStringLiteral("EFIBInterBaseError"); }
};
} // namespace

TEST(Logger, RecordsAreUtf16WithoutBomAndBracketTheSession)
{
    QTemporaryDir dir;
    const QString base = dir.path() + QStringLiteral("/Pabulon");
    {
        // The inner scope ends the session: the destructor writes the "Session finished" record
        // that is checked below.
        TAppLogger logger(nullptr, base);
        // With flags 0 there is no time stamp, but the colon that follows the stamp stays, so the
        // line begins with it.
        logger.WriteMessage(QStringLiteral("без метки"), CONFMSG_INFO, 0);
        logger.WriteMessage(QStringLiteral("вопрос"), CONFMSG_INFO, LF_USERCONFIRMATION);
    }
    QFile raw(base + QStringLiteral(".log"));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    // FF FE would be the byte order mark of little-endian UTF-16.
    EXPECT_NE(bytes.left(2), QByteArray("\xFF\xFE", 2));
    EXPECT_EQ(raw.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
    const QStringList lines = ReadUtf16File(base + QStringLiteral(".log")).split(QStringLiteral("\r\n"));
    // Four records each end in CR LF, so the split yields a fifth, empty piece.
    ASSERT_EQ(lines.size(), 5);
    static const QRegularExpression stamped(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d:Session started$"));
    EXPECT_TRUE(stamped.match(lines[0]).hasMatch()) << lines[0].toStdString();
    EXPECT_EQ(lines[1], QStringLiteral(":без метки"));
    EXPECT_EQ(lines[2], QStringLiteral(":Вопрос пользователю: вопрос"));
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral(":Session finished")));
    EXPECT_EQ(lines[4], QString());
}

TEST(Logger, ShowMsgBoxRecordsTakeTheCaptionAndIconOfTheirSeverity)
{
    const struct {
        TSeverityCode Severity;
        TMsgIcon Icon;
        const char* Caption;
    } cases[] = {
        {CONFMSG_INFO, TMsgIcon::Information, "Информация"},
        {CONFMSG_WARNING, TMsgIcon::Warning, "Предупреждение"},
        {CONFMSG_ERROR, TMsgIcon::Error, "Ошибка"},
        // A record asks nothing: a question is shown as information.
        {CONFMSG_QUESTION, TMsgIcon::Information, "Информация"},
        {CONFMSG_USER, TMsgIcon::Information, "Информация"},
    };
    QTemporaryDir dir;
    TAppLogger logger(nullptr, dir.path() + QStringLiteral("/x"));
    for (const auto& c : cases) {
        // A new recorder for each case keeps the count at one box and the index at 0.
        TMessageBoxRecorder boxes;
        logger.WriteMessage(QStringLiteral("text"), c.Severity, LF_TIMESTAMP | LF_SHOWMSGBOX);
        ASSERT_EQ(boxes.Boxes().size(), 1u) << c.Caption;
        // The box gets the text with the line end of a record added.
        EXPECT_EQ(boxes.Boxes()[0].Text, QStringLiteral("text\r\n"));
        EXPECT_EQ(boxes.Boxes()[0].Icon, c.Icon) << c.Caption;
        EXPECT_EQ(boxes.Boxes()[0].Buttons, TMsgButtons::Ok) << c.Caption;
        EXPECT_EQ(boxes.Boxes()[0].Caption, QString::fromUtf8(c.Caption));
    }
}

TEST(Logger, LongTextsAreCut)
{
    TMessageBoxRecorder boxes;
    // The limit counts the tail: 2048 characters plus the 5 of ", ..." make 2053. A text of 2053
    // is therefore shown whole, and one of 2054 is cut to 2048 and given the tail.
    AppMessageBox(QString(2053, QLatin1Char('a')), CONFMSG_INFO);
    AppMessageBox(QString(2054, QLatin1Char('b')), CONFMSG_INFO);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].Text.size(), 2053);
    EXPECT_EQ(boxes.Boxes()[1].Text, QString(2048, QLatin1Char('b')) + QStringLiteral(", ..."));
}

TEST(Logger, SeverityDefaults)
{
    // The recorder answers No to the boxes, so the result of the question below comes from here.
    TMessageBoxRecorder boxes(TMsgAnswer::No);
    EXPECT_EQ(AppMessageBox(QStringLiteral("?"), CONFMSG_QUESTION), TMsgAnswer::No);
    AppMessageBox(QStringLiteral("u"), CONFMSG_USER);
    AppMessageBox(QStringLiteral("e"), CONFMSG_ERROR, TMsgButtons::OkCancel, QStringLiteral("Own"));
    ASSERT_EQ(boxes.Boxes().size(), 3u);
    EXPECT_EQ(boxes.Boxes()[0].Buttons, TMsgButtons::YesNo);
    EXPECT_EQ(boxes.Boxes()[0].Icon, TMsgIcon::Question);
    EXPECT_EQ(boxes.Boxes()[0].Caption, QStringLiteral("Вопрос"));
    // CONFMSG_USER has no caption of its own in a direct box, while a logged record of that
    // severity is shown as information.
    EXPECT_EQ(boxes.Boxes()[1].Caption, QString());
    EXPECT_EQ(boxes.Boxes()[2].Caption, QStringLiteral("Own"));
    EXPECT_EQ(boxes.Boxes()[2].Buttons, TMsgButtons::OkCancel);
    EXPECT_EQ(boxes.Boxes()[2].Icon, TMsgIcon::Error);
}

TEST(Logger, DatabaseErrorsAreDecodedFromUtf8)
{
    QTemporaryDir dir;
    TMessageBoxRecorder boxes;
    TAppLogger logger(nullptr, dir.path() + QStringLiteral("/x"));
    // Each UTF-8 byte becomes one Latin-1 character, so the 6 letters turn into 12 wrong ones. No
    // byte is lost, which is why the text can be restored.
    const QString mangled = QString::fromLatin1(QStringLiteral("Ошибка").toUtf8());
    logger.OnExceptionHandler(EFIBInterBaseErrorStub(mangled));
    logger.OnExceptionHandler(Exception(mangled));
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].Text,
              QStringLiteral("Возникла ошибка в программе: EFIBInterBaseError\r\nсообщение:\r\nОшибка\r\n"));
    // The same text in an ordinary exception is left as it came, since only database errors are
    // decoded.
    EXPECT_TRUE(boxes.Boxes()[1].Text.contains(mangled));
    EXPECT_TRUE(boxes.Boxes()[1].Text.contains(QStringLiteral(": Exception\r\n")));
}

TEST(Logger, ARefusedInputIsItsOwnTextInOneErrorBox)
{
    QTemporaryDir dir;
    TMessageBoxRecorder boxes;
    TAppLogger logger(nullptr, dir.path() + QStringLiteral("/x"));
    logger.OnExceptionHandler(EInputRefused(QStringLiteral("\"abc\" - не число.")));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    // No class name and no heading here, unlike the boxes for unexpected errors.
    EXPECT_EQ(boxes.Boxes()[0].Text, QStringLiteral("\"abc\" - не число."));
    EXPECT_EQ(boxes.Boxes()[0].Caption, TAppLogger::SeverityEntry(CONFMSG_ERROR).Msg);
    EXPECT_EQ(boxes.Boxes()[0].Icon, TMsgIcon::Error);
    // A row the database's rules refused, wherever it was written: the program's words.
    logger.OnExceptionHandler(EFIBInterBaseError(QStringLiteral("Operation violates CHECK constraint CHK_X on view or table T"),
                                                 -297, FbGds::CheckConstraint, {FbGds::CheckConstraint}));
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    // The engine's wording and the constraint's name CHK_X are kept from the user.
    EXPECT_EQ(boxes.Boxes()[1].Text, QStringLiteral("Значение не сохранено: оно вне допустимых пределов."));
}

// What a window's command met reaches the user one way: a cancel says
// nothing, a refusal and any other error their text alone, in an error box.
TEST(Logger, AFailureOfACommandIsItsTextInOneErrorBox)
{
    struct TCase {
        // Throws the exception itself, so each case keeps its own type; a stored copy of the base
        // class would slice it.
        std::function<void()> Raise;
        QString Shown; // empty: no box
    };
    const std::vector<TCase> cases = {
        {[] { throw EAbort(QStringLiteral("прервано")); }, {}},
        {[] { throw EInputRefused(QStringLiteral("Папку нельзя добавить в прайс-лист.")); },
         QStringLiteral("Папку нельзя добавить в прайс-лист.")},
        {[] {
             throw EFIBInterBaseError(QStringLiteral("Operation violates CHECK constraint CHK_X on view or table T"), -297,
                                      FbGds::CheckConstraint, {FbGds::CheckConstraint});
         },
         QStringLiteral("Значение не сохранено: оно вне допустимых пределов.")},
        {[] { throw Exception(QStringLiteral("Рецепт не найден")); }, QStringLiteral("Рецепт не найден")},
        {[] { throw std::runtime_error("сбой записи"); }, QStringLiteral("сбой записи")},
    };
    for (const TCase& c : cases) {
        TMessageBoxRecorder boxes;
        try {
            c.Raise();
        } catch (const std::exception& e) {
            ShowFailure(e);
        }
        // A cancel must leave the recorder empty, so the checks for a single box below do not
        // apply to it.
        if (c.Shown.isEmpty()) {
            EXPECT_TRUE(boxes.Boxes().empty());
            continue;
        }
        ASSERT_EQ(boxes.Boxes().size(), 1u) << c.Shown.toStdString();
        EXPECT_EQ(boxes.Boxes()[0].Text, c.Shown);
        EXPECT_EQ(boxes.Boxes()[0].Icon, TMsgIcon::Error);
    }
}

// The user's cancel reaches the handler as a silent abort: the log notes
// it, no box says anything; the texts go through no class name.
TEST(Logger, AUserCancelIsOnlyLogged)
{
    QTemporaryDir dir;
    TMessageBoxRecorder boxes;
    const QString base = dir.path() + QStringLiteral("/x");
    {
        TAppLogger logger(nullptr, base);
        logger.OnExceptionHandler(EAbort(QStringLiteral("Подготовка отчёта прервана пользователем")));
        // An abort without a text must be as silent as one with a text.
        logger.OnExceptionHandler(EAbort());
        EXPECT_EQ(TAppLogger::FailureText(EInputRefused(QStringLiteral("Папку нельзя добавить в прайс-лист."))),
                  QStringLiteral("Папку нельзя добавить в прайс-лист."));
        EXPECT_TRUE(TAppLogger::FailureText(Exception(QStringLiteral("сбой"))).contains(QStringLiteral(": Exception\r\n")));
    }
    // Checked after the logger is gone, so the closing record is covered as well.
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_TRUE(ReadUtf16File(base + QStringLiteral(".log")).contains(QStringLiteral("Подготовка отчёта прервана пользователем")));
}

TEST(Logger, AnUnwritableLogNoticesOnceAndResumesWhenItCanWrite)
{
    QTemporaryDir dir;
    // The recorder stands before the logger because the constructor already writes a record, and
    // its failure shows the notice.
    TMessageBoxRecorder boxes;
    const QString folder = dir.path() + QStringLiteral("/missing");
    TAppLogger logger(nullptr, folder + QStringLiteral("/x"));
    // With the constructor's record, many writes fail in a row, yet only one box may appear.
    for (int i = 0; i < 20; ++i)
        logger.WriteMessage(QStringLiteral("lost %1").arg(i));
    EXPECT_TRUE(logger.WriteFailed());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_FALSE(boxes.Boxes()[0].Plain); // a box of the program, under its silent mode
    EXPECT_TRUE(boxes.Boxes()[0].Text.startsWith(QStringLiteral("Error writing log file\r\n") + folder));
    // The folder appears: the next record is written, and the notice is not repeated
    // when the log fails again.
    ASSERT_TRUE(QDir().mkpath(folder));
    // The folder did not exist when the logger was constructed, so this passes only if a write
    // tries to open the file again. Success also clears WriteFailed().
    logger.WriteMessage(QStringLiteral("written"));
    EXPECT_FALSE(logger.WriteFailed());
    EXPECT_TRUE(ReadUtf16File(logger.FileName()).contains(QStringLiteral(":written\r\n")));
    // The file goes first, since rmdir removes only an empty folder.
    ASSERT_TRUE(QFile::remove(logger.FileName()) && QDir().rmdir(folder));
    logger.WriteMessage(QStringLiteral("lost again"));
    // Still one box: a successful write in between does not rearm the notice.
    EXPECT_EQ(boxes.Boxes().size(), 1u);
}

TEST(Logger, TheLogIsNotReachedThroughALink)
{
    QTemporaryDir dir;
    const QString target = dir.path() + QStringLiteral("/elsewhere");
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The link has the very name the logger would use, its base plus ".log".
    ASSERT_TRUE(QFile::link(target, dir.path() + QStringLiteral("/x.log")));
    TMessageBoxRecorder boxes;
    TAppLogger logger(nullptr, dir.path() + QStringLiteral("/x"));
    // Already true here, because the constructor's own record was refused.
    EXPECT_TRUE(logger.WriteFailed());
    EXPECT_EQ(QFileInfo(target).size(), 0);
}

#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

TEST(Logger, WaitsForAnotherHolderOfTheFile)
{
    QTemporaryDir dir;
    TMessageBoxRecorder boxes;
    TAppLogger logger(nullptr, dir.path() + QStringLiteral("/held"));
    const QByteArray path = QFile::encodeName(logger.FileName());
    // Opened without O_CREAT: the file exists because the constructor has written its first
    // record.
    const int fd = ::open(path.constData(), O_WRONLY);
    ASSERT_GE(fd, 0);
    // flock belongs to the open file description, so this second descriptor blocks the logger even
    // within one process.
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    // Holds the lock for 300 ms, so the write below succeeds only if the logger keeps trying for
    // longer than that.
    std::thread holder([fd] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ::flock(fd, LOCK_UN);
        ::close(fd);
    });
    logger.WriteMessage(QStringLiteral("после ожидания"), CONFMSG_INFO, 0);
    holder.join();
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_TRUE(ReadUtf16File(logger.FileName()).contains(QStringLiteral(":после ожидания\r\n")));
}

TEST(Logger, GivesUpAfterTenAttemptsWithANotice)
{
    QTemporaryDir dir;
    TMessageBoxRecorder boxes;
    TAppLogger logger(nullptr, dir.path() + QStringLiteral("/held"));
    const int fd = ::open(QFile::encodeName(logger.FileName()).constData(), O_WRONLY);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    // Nobody releases the lock during this call, so it has to return by itself; the lock ends with
    // the close below.
    logger.WriteMessage(QStringLiteral("потеряно"), CONFMSG_INFO, 0);
    ::close(fd);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_TRUE(boxes.Boxes()[0].Text.startsWith(QStringLiteral("Error writing log file")));
    // The record is dropped, not kept for later: it is absent even though the lock is free by now.
    EXPECT_FALSE(ReadUtf16File(logger.FileName()).contains(QStringLiteral("потеряно")));
}
