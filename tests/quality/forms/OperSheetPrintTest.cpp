// The operation sheet of a demo premix batch printed through the program's
// template and our report engine, read back from its PDF: the batch's
// head, the components by group with the batch's quantities, the first
// mix answered; a recipe that is no premix prints nothing.
#include "core/AccessTypes.h"
#include "platform/report/Report.h"
#include "platform/report/ReportExport.h"
#include "quality/forms/OperList.h"
#include "quality/forms/OperSheetPrint.h"
#include "tests/quality/storage/QualityDbFixture.h"
#include "tests/support/DemoRcpContext.h"
#include "tests/support/GridInput.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Prints the operation sheet form to a PDF and judges it by its extracted text. The fixture stands
// in for the interactive parts through the print hooks: one loads the template from disk, one
// answers the question about the first mix, and one exports the prepared pages instead of showing
// them. The exporting hook appends the PDF's text to Texts, so the number of entries there tells
// how many sheets were shown. Both tests open the form, trigger its print action and then look at
// Texts and at the recorded message boxes.
QString PdfText(const QString& pdf)
{
    QProcess p;
    // The closing "-" sends the text to standard output, where it is read below; "-layout" keeps
    // the page's arrangement, so a caption and its value stay on one line.
    p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
            {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class OperSheetPrintTest : public QualityDbTest {
protected:
    void SetUp() override
    {
        QualityDbTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so a machine without
        // pdftotext fails here and not on empty text later.
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty());
        Context.Load(Db.get());
        Hooks.Load = [](TfrxReport& report, const QString& name) {
            report.LoadFromFile(testing_support::ProgramDir() + QStringLiteral("/reports/") + name +
                                QStringLiteral(".fr3"));
        };
        // The answer "3" is what the sheet later has to show as "Начальный замес: 3".
        Hooks.AskFirstMix = [](QWidget*) { return std::optional<QString>(QStringLiteral("3")); };
        Hooks.Show = [this](TfrxReport& report, QWidget*) {
            const QString pdf = Out.filePath(QStringLiteral("sheet.pdf"));
            ExportReport(report.PreparedPages(), TfrxExportKind::PDF, pdf);
            Texts << PdfText(pdf);
            const QString shots = qEnvironmentVariable("PABULON_SHOTS");
            if (!shots.isEmpty()) {
                QDir().mkpath(shots);
                // QFile::copy does not overwrite, so a picture left from an earlier run has to go
                // first.
                QFile::remove(shots + QStringLiteral("/oper-list-print.pdf"));
                QFile::copy(pdf, shots + QStringLiteral("/oper-list-print.pdf"));
            }
        };
    }
    void TearDown() override { Context.Unload(); }

    TDemoRcpContext Context;
    TOperSheetPrintHooks Hooks;
    QTemporaryDir Out;
    QStringList Texts;
};

TEST_F(OperSheetPrintTest, TheSheetOfTheCurrentBatchPrintsItsHeadAndComponentsByGroup)
{
    testing_support::TMessageBoxRecorder boxes;
    const int rcp = RecipeOf("PMX_BR_AA");
    ASSERT_NE(rcp, 0);
    TfmOperList sheet(Db.get(), rcp, std::nullopt, atAllAccess, MakeOperSheetPrint(Db.get(), Context, Hooks));
    sheet.PrepareData();
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    ASSERT_EQ(testing_support::GridRows(*sheet.dgrDDB), 1);
    // Columns 3 and 5 take the weight and the batch number; both are looked for in the printed
    // head.
    testing_support::TypeIntoGridCell(*sheet.dgrDDB, 0, 3, QStringLiteral("500"));
    testing_support::TypeIntoGridCell(*sheet.dgrDDB, 0, 5, QStringLiteral("P-500"));
    sheet.mOperList->trigger();
    EXPECT_TRUE(boxes.Boxes().empty()) << (boxes.Boxes().empty() ? std::string() : boxes.Boxes()[0].Text.toStdString());
    // One trigger gives one shown sheet; the check is fatal because Texts[0] is read next.
    ASSERT_EQ(Texts.size(), 1);
    const QString& text = Texts[0];
    for (const char* expected : {"Операционный лист", "Премикс ", "№ партии: P-500", "Вес партии, кг: 500", "Начальный замес: 3",
                                 "Наполнитель", "Компонент"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    // The demo premix's amino acids and choline are macro elements here.
    EXPECT_TRUE(text.contains(QStringLiteral("Макроэлементы"))) << text.toStdString();
}

TEST_F(OperSheetPrintTest, ARecipeThatIsNoPremixPrintsNothing)
{
    testing_support::TMessageBoxRecorder boxes;
    const int rcp = RecipeOf("BR_START");
    TfmOperList sheet(Db.get(), rcp, std::nullopt, atAllAccess, MakeOperSheetPrint(Db.get(), Context, Hooks));
    sheet.PrepareData();
    sheet.show();
    sheet.mOperList->trigger();
    // Neither a sheet nor a message: the command ends silently for this recipe.
    EXPECT_TRUE(Texts.isEmpty());
    EXPECT_TRUE(boxes.Boxes().empty());
}

} // namespace
