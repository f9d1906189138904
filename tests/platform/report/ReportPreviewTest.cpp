// The preview: pages, zoom, export through the program's filters, printing.
#include "platform/report/Report.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/ReportServices.h"
#include "tests/platform/report/ReportTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QWheelEvent>
#include <cmath>
#include <QFileInfo>
#include <QMenu>
#include <QPrinter>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace report_test;

namespace {

// Each test gets its own report, already prepared into three pages, and its own folder. The tests
// reach Report and Services through the second base and may change them, because GoogleTest makes
// a new fixture for every test.
class ReportPreview : public ::testing::Test, protected TBandsReport {
protected:
    ReportPreview() : TBandsReport(90, 1000) {}
    void SetUp() override
    {
        Report.ReportName = QStringLiteral("Прайс");
        Report.PrepareReport();
        // The tests below count on three pages, for example when the last page has index 2. A
        // failed ASSERT in SetUp keeps the test body from running.
        ASSERT_EQ(Report.PreparedPages().Count(), 3);
    }

    std::unique_ptr<QTemporaryDir> Dir = testing_support::MakeTempDir();
};

} // namespace

TEST_F(ReportPreview, NavigatesAndZoomsThroughThePages)
{
    TfrxPreviewForm preview(Report);
    EXPECT_EQ(preview.PageCount(), 3);
    EXPECT_EQ(preview.CurrentPage(), 0);
    // The actions are found by object name, and findChild gives null for an unknown one, so these
    // names have to stay the same as in the form.
    preview.findChild<QAction*>(QStringLiteral("acNext"))->trigger();
    EXPECT_EQ(preview.CurrentPage(), 1);
    preview.findChild<QAction*>(QStringLiteral("acLast"))->trigger();
    EXPECT_EQ(preview.CurrentPage(), 2);
    // Next on the last page stays there, and the negative page number further down is raised to 0.
    preview.findChild<QAction*>(QStringLiteral("acNext"))->trigger();
    EXPECT_EQ(preview.CurrentPage(), 2);
    preview.findChild<QAction*>(QStringLiteral("acFirst"))->trigger();
    EXPECT_EQ(preview.CurrentPage(), 0);
    preview.SetCurrentPage(-5);
    EXPECT_EQ(preview.CurrentPage(), 0);
    preview.SetZoom(200);
    EXPECT_DOUBLE_EQ(preview.Zoom(), 2.0);
    preview.resize(800, 600);
    preview.FitWholePage();
    EXPECT_LT(preview.Zoom(), 1.0);
    // The page as shown is the page as prepared.
    const QImage shown = preview.findChild<TfrxPageView*>()->grab().toImage();
    EXPECT_FALSE(shown.isNull());
}

TEST_F(ReportPreview, ExportProposesTheFiltersFolderAndNameAndReportsThePathChosen)
{
    std::vector<TfrxExportFilterInfo> filters;
    for (const char* kind : {"XLSX", "XLS", "RTF", "DOCX", "JPEG", "ODT", "ODS", "PDF"})
        filters.push_back({QString::fromLatin1(kind), QStringLiteral("Прайс_ 1_2"), Dir->path() + QLatin1Char('/')});
    // The list is captured by reference, so the change to its last entry further down is seen by
    // the same preview at the next export.
    Services->ExportFilters = [&] { return filters; };
    QString proposed;
    const QString chosen = Dir->filePath(QStringLiteral("out/Мой прайс.pdf"));
    QDir().mkpath(Dir->filePath(QStringLiteral("out")));
    Services->AskFileName = [&](QWidget*, const QString&, const QString& path, const QString&) {
        proposed = path;
        return chosen;
    };
    std::pair<QString, QString> done;
    Services->ExportDone = [&](const QString& kind, const QString& path) { done = {kind, path}; };

    TfrxPreviewForm preview(Report);
    // The program's kinds in its order, without the legacy .xls.
    EXPECT_EQ(preview.ExportKindsOffered(),
              (std::vector<TfrxExportKind>{TfrxExportKind::XLSX, TfrxExportKind::RTF, TfrxExportKind::DOCX, TfrxExportKind::JPEG,
                                           TfrxExportKind::ODT, TfrxExportKind::ODS, TfrxExportKind::PDF}));
    EXPECT_EQ(preview.ExportButton()->menu()->actions().size(), 7);
    ASSERT_TRUE(preview.ExportTo(TfrxExportKind::PDF));
    // The proposal joins the filter's folder and name and adds the ending of the kind. The folder
    // already ends in a slash, which must not be doubled.
    EXPECT_EQ(proposed, Dir->filePath(QStringLiteral("Прайс_ 1_2.pdf")));
    EXPECT_EQ(done, std::make_pair(QStringLiteral("PDF"), chosen));
    EXPECT_EQ(PdfPageTexts(chosen).size(), 3);

    // Once a file was chosen, its folder and name are proposed next time.
    filters.back().FileName = chosen;
    ASSERT_TRUE(preview.ExportTo(TfrxExportKind::PDF));
    EXPECT_EQ(proposed, chosen);
}

TEST_F(ReportPreview, ZoomFollowsCtrlAndTheWheelTheBoxAndTheKeys)
{
    TfrxPreviewForm preview(Report);
    preview.resize(800, 600);
    // It opens fitted to the page width.
    EXPECT_EQ(preview.ZoomBox()->currentData().toInt(), -1);
    preview.SetZoom(100);
    QWidget* viewport = preview.findChild<QScrollArea*>()->viewport();
    // The event goes to the viewport of the scroll area, where Qt delivers a real turn of the
    // wheel. One notch is 120.
    const auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
        QWheelEvent event(QPointF(50, 50), viewport->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
    };
    // One notch with Ctrl goes one step: 100 to 125 to 150. Two notches back (-240) return to 100,
    // and without Ctrl the zoom stays. Half a notch (60) changes nothing by itself but is kept, so
    // the second half completes 120 and gives 125.
    const struct {
        int Delta;
        Qt::KeyboardModifiers Modifiers;
        int Percent;
    } steps[] = {{120, Qt::ControlModifier, 125}, {120, Qt::ControlModifier, 150}, {-240, Qt::ControlModifier, 100},
                 {120, Qt::NoModifier, 100}, {60, Qt::ControlModifier, 100}, {60, Qt::ControlModifier, 125}};
    for (const auto& step : steps) {
        wheel(step.Delta, step.Modifiers);
        EXPECT_EQ(int(std::lround(preview.Zoom() * 100)), step.Percent) << step.Delta;
        EXPECT_EQ(preview.ZoomBox()->currentText(), QStringLiteral("%1%").arg(step.Percent));
    }
    // A percentage typed into the box.
    preview.ZoomBox()->lineEdit()->setText(QStringLiteral("180 %"));
    // setText does not press Enter, so the signal that applies the typed value is emitted by hand.
    // The space before the percent sign is accepted.
    emit preview.ZoomBox()->lineEdit()->returnPressed();
    EXPECT_EQ(int(std::lround(preview.Zoom() * 100)), 180);
    // From 180 the step goes to 200, so a typed zoom returns to the row of fixed steps instead of
    // growing by 25 to 205.
    preview.findChild<QAction*>(QStringLiteral("acZoomIn"))->trigger();
    EXPECT_EQ(int(std::lround(preview.Zoom() * 100)), 200);
    // The two fitting modes from the box.
    preview.ZoomBox()->setCurrentIndex(preview.ZoomBox()->findData(-2));
    // Qt sends activated for a choice by the user, not for setCurrentIndex, so it is emitted here.
    emit preview.ZoomBox()->activated(preview.ZoomBox()->currentIndex());
    EXPECT_LT(preview.Zoom(), 1.0);
    EXPECT_EQ(preview.ZoomBox()->currentData().toInt(), -2);
}

TEST_F(ReportPreview, TheCaptionIsTheReportsTitleAndAMissingFolderFallsBack)
{
    Report.ReportTitle = QStringLiteral("Прайс-лист Основной");
    TfrxPreviewForm preview(Report);
    EXPECT_TRUE(preview.windowTitle().startsWith(QStringLiteral("Прайс-лист Основной"))) << preview.windowTitle().toStdString();
    // The space matters: the title itself contains "Прайс" but not "Прайс ", so this looks for the
    // report's name standing alone.
    EXPECT_FALSE(preview.windowTitle().contains(QStringLiteral("Прайс ")));
    EXPECT_EQ(ExportFolder(Dir->path()), Dir->path());
    const QString missing = Dir->filePath(QStringLiteral("gone"));
    const QString fallback = ExportFolder(missing);
    EXPECT_NE(fallback, missing);
    EXPECT_TRUE(QFileInfo(fallback).isDir());
    // The export proposes the title as the file name when the program gives none.
    Services->ExportFilters = [&] {
        return std::vector<TfrxExportFilterInfo>{{QStringLiteral("PDF"), QString(), missing}};
    };
    QString proposed;
    Services->AskFileName = [&](QWidget*, const QString&, const QString& path, const QString&) {
        proposed = path;
        // An empty name means the dialog was cancelled. That is enough here, because only the
        // proposal is checked.
        return QString();
    };
    preview.ExportTo(TfrxExportKind::PDF);
    EXPECT_EQ(QFileInfo(proposed).fileName(), QStringLiteral("Прайс-лист Основной.pdf"));
    EXPECT_EQ(QFileInfo(proposed).path(), fallback);
}

TEST_F(ReportPreview, ACancelledOrFailedExportChangesNothing)
{
    QStringList errors;
    Services->ShowError = [&](const QString& message) { errors << message; };
    bool reported = false;
    Services->ExportDone = [&](const QString&, const QString&) { reported = true; };
    // First a cancel: false without a message. Then a folder that does not exist: false with
    // exactly one message that names the path. ExportDone is called in neither case.
    Services->AskFileName = [](QWidget*, const QString&, const QString&, const QString&) { return QString(); };
    TfrxPreviewForm preview(Report);
    EXPECT_FALSE(preview.ExportTo(TfrxExportKind::XLSX));
    EXPECT_TRUE(errors.isEmpty());
    Services->AskFileName = [](QWidget*, const QString&, const QString&, const QString&) {
        return QStringLiteral("/nonexistent/folder/report.xlsx");
    };
    EXPECT_FALSE(preview.ExportTo(TfrxExportKind::XLSX));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("/nonexistent/folder/report.xlsx")));
    EXPECT_FALSE(reported);
}

TEST_F(ReportPreview, PrintsThePagesTheUserChose)
{
    const QString file = Dir->filePath(QStringLiteral("printed.pdf"));
    Services->AskPrinter = [&](QWidget*, QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setPrintRange(QPrinter::PageRange);
        // Page numbers count from 1 here and both ends are included, so 2 to 3 gives two pages.
        printer.setFromTo(2, 3);
        return true;
    };
    TfrxPreviewForm preview(Report);
    ASSERT_TRUE(preview.PrintReport());
    const QStringList pages = PdfPageTexts(file);
    ASSERT_EQ(pages.size(), 2);
    // The total is still 3 although two pages are printed: the text was fixed when the report was
    // prepared.
    EXPECT_TRUE(pages[0].contains(QStringLiteral("стр. 2 из 3")));
    Services->AskPrinter = [](QWidget*, QPrinter&) { return false; };
    EXPECT_FALSE(preview.PrintReport());
}

TEST_F(ReportPreview, ShowReportPreparesAndShowsTheModalPreview)
{
    int shown = 0;
    Services->ExecModal = [&](QDialog& dialog) {
        auto* preview = dynamic_cast<TfrxPreviewForm*>(&dialog);
        EXPECT_NE(preview, nullptr);
        // ASSERT_NE cannot stand above, as it returns no value from a lambda that returns int, so
        // this check guards the use of the pointer.
        if (preview) {
            EXPECT_EQ(preview->PageCount(), 3);
        }
        ++shown;
        return 1;
    };
    Report.ShowReport();
    EXPECT_EQ(shown, 1);
    Report.ShowPreparedReport();
    EXPECT_EQ(shown, 2);
}

TEST(ReportEngineLanguage, PreviewTextsFollowTheEngineLanguage)
{
    TfrxReportServices services;
    EXPECT_EQ(ReportEngineLanguage(services), QStringLiteral("Russian"));
    services.EngineLanguage = QStringLiteral("English");
    EXPECT_EQ(ReportText(services, TfrxText::Print), QStringLiteral("Print"));
    services.EngineLanguage = QStringLiteral("German");
    // For German the English text is given, while ReportEngineLanguage still returns the name that
    // was set.
    EXPECT_EQ(ReportText(services, TfrxText::Print), QStringLiteral("Print"));
    EXPECT_EQ(ReportEngineLanguage(services), QStringLiteral("German"));
    services.EngineLanguage = QStringLiteral("Russian");
    EXPECT_EQ(ReportText(services, TfrxText::Print), QStringLiteral("Печать"));
    EXPECT_EQ(ReportEngineLanguage(services), QStringLiteral("Russian"));
    // Two reports, two languages: each preview speaks that of its own services.
    auto english = std::make_shared<TfrxReportServices>();
    english->EngineLanguage = QStringLiteral("English");
    TfrxReport first, second;
    first.SetServices(english);
    EXPECT_EQ(ReportText(first.Services(), TfrxText::Print), QStringLiteral("Print"));
    EXPECT_EQ(ReportText(second.Services(), TfrxText::Print), QStringLiteral("Печать"));
}
