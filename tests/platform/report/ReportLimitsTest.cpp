// Crafted templates (templates/crafted, written by its make_crafted.py) end
// in a clear error instead of taking the memory, the stack or files outside
// the template's folder; a long preparation stops at its budget or when the
// user cancels it.
#include "platform/report/Report.h"
#include "platform/report/ReportErrors.h"
#include "platform/report/ReportServices.h"
#include "tests/platform/report/ReportTestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace report_test;

namespace {

QString Crafted(const char* name)
{
    return QStringLiteral(PABULON_REPORT_TEST_TEMPLATES "/crafted/") + QString::fromLatin1(name);
}

// The message of what fails; empty when nothing does.
QString ErrorOf(const std::function<void()>& run)
{
    // Only EReportError is turned into a message. Anything else, such as std::bad_alloc, passes on
    // to GoogleTest and fails the test, so running out of memory cannot pass for a refusal.
    try {
        run();
    } catch (const EReportError& e) {
        return e.Message();
    }
    return {};
}

} // namespace

TEST(ReportLimits, CraftedTemplatesAreRefusedWhenRead)
{
    const struct {
        const char* File;
        const char* Says;
    } cases[] = {
        {"rowcount-2e9.fr3", "RowCount=\"2000000000\" вне допустимых пределов: от 0 до 1000000"},
        {"rowcount-1e10.fr3", "RowCount=\"1e10\" вне допустимых пределов"},
        {"width-1e-300.fr3", "Width=\"1e-300\" вне допустимых пределов: от 0.1 до 10000"},
        {"width-nan.fr3", "Width=\"nan\""},
        {"cellwidth-1e-300.fr3", "CellWidth=\"1e-300\" вне допустимых пределов"},
        {"band-height-1e-300.fr3", "Высота (Height) бэнда должна быть 0 или не меньше 0.1 мм"},
        {"nested-bands-4000.fr3", "Бэнды вложены глубже 32 уровней"},
        {"picture-absolute.fr3", "должен лежать в папке шаблона"},
        {"picture-dev-zero.fr3", "должен лежать в папке шаблона"},
        {"picture-parent.fr3", "должен лежать в папке шаблона"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        // A new report for each case, so that the pages checked below can only come from this
        // load: a refused template must leave none behind.
        TfrxReport report;
        const QString error = ErrorOf([&] { report.LoadFromFile(Crafted(c.File)); });
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.Says))) << error.toStdString();
        EXPECT_TRUE(error.contains(QString::fromLatin1(c.File))) << error.toStdString();
        EXPECT_TRUE(report.Pages().empty());
    }
}

TEST(ReportLimits, DeeplyNestedExpressionsAreRefusedWithoutOverflowingTheStack)
{
    TServicesScope services;
    TfrxReport report;
    services.On(report);
    // The load stands outside ErrorOf, so it has to succeed: the nesting is refused by the
    // preparation, not by the reader.
    report.LoadFromFile(Crafted("nested-sum-3000.fr3"));
    const QString error = ErrorOf([&] { report.PrepareReport(); });
    EXPECT_TRUE(error.contains(QStringLiteral("Expression nested too deeply"))) << error.toStdString();

    // Nesting that a formula may have still works.
    report.LoadFromString(QStringLiteral("<Report Name=\"T\"><Page Name=\"Page1\"><MasterData Name=\"M\" RowCount=\"3\">"
                                         "<Memo Name=\"a\"/></MasterData><ReportSummary Name=\"S\">"
                                         "<Memo Name=\"mSum\" Text=\"[SUM((((Line# * 2))), M)]\"/>"
                                         "</ReportSummary></Page></Report>"));
    // The report that has just failed is loaded and prepared again, so a refused preparation must
    // not leave it unusable.
    ASSERT_TRUE(report.PrepareReport());
    // Line# is 1, 2 and 3 for the three rows, so the doubled values add up to 2 + 4 + 6 = 12.
    EXPECT_EQ(TextsOf(report.PreparedPages(), 0, QStringLiteral("mSum")), QStringList{QStringLiteral("12")});
}

TEST(ReportLimits, PicturesComeOnlyFromRegularFilesInTheTemplatesFolder)
{
    QTemporaryDir dir;
    const QString templ = dir.filePath(QStringLiteral("reports/Picture.fr3"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("reports/pictures"))));
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(dir.filePath(QStringLiteral("reports/pictures/logo.png"))));
    ASSERT_TRUE(image.save(dir.filePath(QStringLiteral("outside.png"))));
    // The link lies in the template's folder but leads out of it, so a check of the path's text
    // alone would accept it.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("outside.png")), dir.filePath(QStringLiteral("reports/link.png"))));
    // Opening a pipe for reading blocks until someone opens it for writing. The loader has to look
    // at the kind of file before opening it, or this test hangs.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("reports/pipe.png"))).constData(), 0600), 0);
    // Writes a template that names the given picture, reads it back and returns the error, empty
    // when the picture was accepted. The name goes into the XML unescaped, so it must hold no
    // quotes or ampersands.
    const auto load = [&](const QString& file) {
        QFile f(templ);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QStringLiteral("<Report Name=\"T\"><Page Name=\"Page1\"><ReportTitle Name=\"R\" Height=\"20\">"
                               "<Picture Name=\"p\" File=\"%1\"/></ReportTitle></Page></Report>")
                    .arg(file)
                    .toUtf8());
        f.close();
        TfrxReport report;
        return ErrorOf([&] { report.LoadFromFile(templ); });
    };
    EXPECT_EQ(load(QStringLiteral("pictures/logo.png")), QString());
    // Steps up and down again are accepted as long as the resolved path stays in the folder.
    EXPECT_EQ(load(QStringLiteral("./pictures/../pictures/logo.png")), QString());
    // The first name points at the very picture accepted above: it is the absolute form that is
    // refused, not the place. The last three lie inside the folder by name and fail for their kind
    // or their absence.
    const struct {
        QString File;
        const char* Says;
    } refused[] = {
        {dir.filePath(QStringLiteral("reports/pictures/logo.png")), "должен лежать в папке шаблона"}, // absolute
        {QStringLiteral("../outside.png"), "должен лежать в папке шаблона"},
        {QStringLiteral("link.png"), "должен лежать в папке шаблона"},
        {QStringLiteral("pipe.png"), "не является обычным файлом"},
        {QStringLiteral("pictures"), "не является обычным файлом"},
        {QStringLiteral("missing.png"), "не прочитан"},
    };
    for (const auto& c : refused) {
        const QString error = load(c.File);
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.Says))) << c.File.toStdString() << ": " << error.toStdString();
    }
    // From text there is no folder to look in.
    TfrxReport report;
    EXPECT_TRUE(ErrorOf([&] {
                    report.LoadFromString(QStringLiteral("<Report Name=\"T\"><Page Name=\"Page1\"><ReportTitle Name=\"R\">"
                                                         "<Picture Name=\"p\" File=\"logo.png\"/></ReportTitle></Page></Report>"));
                }).contains(QStringLiteral("может назвать только шаблон, прочитанный из файла")));
}

TEST(ReportLimits, APreparationEndsAtItsPageOrRowBudget)
{
    TServicesScope services;
    TfrxReport report;
    services.On(report);
    report.LoadFromFile(Crafted("many-rows.fr3"));
    report.PrepareLimits.MaxPages = 20;
    QString error = ErrorOf([&] { report.PrepareReport(); });
    EXPECT_TRUE(error.contains(QStringLiteral("Отчёт слишком велик: больше 20 страниц"))) << error.toStdString();
    EXPECT_LE(report.PreparedPages().Count(), 21);

    // Back to the defaults first, or the limit of 20 pages would still hold and could end this run
    // with the other message.
    report.PrepareLimits = {};
    report.PrepareLimits.MaxBands = 500;
    error = ErrorOf([&] { report.PrepareReport(); });
    EXPECT_TRUE(error.contains(QStringLiteral("Отчёт слишком велик: больше 500 строк"))) << error.toStdString();
}

TEST(ReportLimits, TheUserMayCancelALongPreparation)
{
    TServicesScope services;
    int asked = 0, ended = 0;
    // Returning false stops the preparation. Asked once a page with 1, 2 and 3, it would answer
    // true, true, false, which makes the three calls expected below as the least.
    services->ContinuePreparation = [&](int pages) {
        ++asked;
        return pages < 3;
    };
    services->PreparationEnded = [&] { ++ended; };
    TfrxReport report;
    services.On(report);
    report.LoadFromFile(Crafted("many-rows.fr3"));
    // The user's cancel is a silent abort: no window reports it as an error.
    QString cancelled;
    // ErrorOf is not used because it keeps only the text, and IsSilentAbort needs the exception
    // itself. If nothing is thrown, cancelled stays empty and the comparison below fails.
    try {
        report.PrepareReport();
    } catch (const EReportCancelled& e) {
        cancelled = e.Message();
        EXPECT_TRUE(IsSilentAbort(e));
    }
    EXPECT_EQ(cancelled, QStringLiteral("Подготовка отчёта прервана пользователем"));
    EXPECT_GE(asked, 3);
    // The end is announced exactly once, also when the run was cancelled.
    EXPECT_EQ(ended, 1);
}
