// The certificates and labels of demo batches printed from the real
// analysis editors, offscreen, through our templates and report engine and
// read back from their PDFs: a broiler compound feed and a premix, every
// command of the menu (the customers' ones by the installation's
// signature), the composition and restriction lines as the certificate
// builds them; a batch without nutrient rows, a recipe without a product
// and a customer's missing template print nothing and say why.
#include "core/AbstApplication.h"
#include "core/AccessTypes.h"
#include "platform/grid/DBGridEh.h"
#include "platform/report/Report.h"
#include "platform/report/ReportExport.h"
#include "quality/forms/QltCertEditor.h"
#include "quality/forms/QltCertPrint.h"
#include "quality/storage/QltAnalysesStore.h"
#include "tests/quality/storage/QualityDbFixture.h"
#include "tests/support/DemoRcpContext.h"
#include "tests/support/Shots.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QApplication>
#include <QPoint>
#include <QDate>
#include <memory>
#include <gtest/gtest.h>

namespace {

using A = TCertPrintAction;

// Returns the text of a PDF by running pdftotext on it. The "-" given as the output file sends the
// text to standard output, and UTF-8 on both sides keeps the Cyrillic intact. If the tool cannot
// start, nothing is read and the result is an empty string, so the text checks of the tests fail
// rather than pass.
QString PdfText(const QString& pdf)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
            {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    // Blocks up to 60 seconds. QProcess buffers the output meanwhile, so the read below gets it
    // all at once.
    p.waitForFinished(60000);
    // One line per paragraph, whatever the wrapping of the page.
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

// One record per template load. Load adds it with Text empty and Show fills Text in, so an empty
// Text means that a template was loaded but no document reached the preview.
struct TPrinted {
    QString Template;
    QString ExportName;
    QString Text;
};

// Prints through the real editors, with the preview replaced by a PDF export whose text is read
// back. Load and Show, the two callbacks made by Env, share Printed, and the tests compare it with
// the commands they triggered.
class QltCertPrintTest : public QualityDbTest {
protected:
    void SetUp() override
    {
        QualityDbTest::SetUp();
        // A fatal failure here keeps gtest from running the test body, so a machine without
        // pdftotext reports this line and not a series of empty texts.
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty());
        Context.Load(Db.get());
    }
    void TearDown() override { Context.Unload(); }

    // The callbacks capture the fixture and the environment points at its Context, so an editor
    // given this environment must not outlive the test. The shot name is captured by value because
    // the callbacks run after Env has returned.
    TQltCertPrintEnv Env(const QString& signature, const QString& shotName = {})
    {
        TQltCertPrintEnv env;
        env.Context = &Context;
        env.ClientSignature = signature;
        env.Load = [this](TfrxReport& report, const QString& name, const QString& exportName) {
            const QString path = testing_support::ProgramDir() + QStringLiteral("/reports/") + name + QStringLiteral(".fr3");
            // Throws before the load and before the record is added: a missing template leaves no
            // trace in Printed. The name compared is the one the command asks for, with its folder
            // but without "reports/" and ".fr3", and a match counts as missing even when the file
            // exists.
            if (!QFileInfo::exists(path) || name == MissingTemplate)
                throw EReportTemplateNotFound(QStringLiteral("Не найден шаблон отчета: ") + path);
            report.LoadFromFile(path);
            Printed.push_back({name, exportName, {}});
        };
        // Stands in for the preview window. It relies on Load having run for the same document,
        // since it completes the last record of Printed.
        env.Show = [this, shotName](TfrxReport& report, QWidget*) {
            // Each document overwrites the same file, so its text has to be taken before the next
            // command prints.
            const QString pdf = Out.filePath(QStringLiteral("print.pdf"));
            ExportReport(report.PreparedPages(), TfrxExportKind::PDF, pdf);
            Printed.back().Text = PdfText(pdf);
            // The first document goes to every format of the preview, under its export name.
            if (Printed.size() == 1)
                for (TfrxExportKind kind : ExportKinds()) {
                    // Load has already added the record, hence a size of 1 for the first document.
                    // A test that clears Printed between its cases exports the first document of
                    // each case again, and Exported keeps growing.
                    const QString file = Out.filePath(Printed.back().ExportName + ExportKindExtension(kind));
                    ExportReport(report.PreparedPages(), kind, file);
                    Exported << QFileInfo(file).size();
                }
            // Copies are kept only when the variable names a folder and the test gave a shot name.
            const QString shots = qEnvironmentVariable("PABULON_SHOTS");
            if (!shots.isEmpty() && !shotName.isEmpty()) {
                QDir().mkpath(shots);
                // The template's folder is dropped: shot name "broiler" and template
                // "MixedFeed/MixedFeedQltCert-43" give "broiler-MixedFeedQltCert-43.pdf". Commands
                // that share a template therefore share one file name.
                const QString file = shots + QLatin1Char('/') + shotName + QLatin1Char('-') +
                                     QFileInfo(Printed.back().Template).fileName() + QStringLiteral(".pdf");
                // The first print of a template is kept.
                if (!Shots.contains(file)) {
                    Shots << file;
                    // QFile::copy does not overwrite, so a copy left by an earlier run has to go
                    // first.
                    QFile::remove(file);
                    QFile::copy(pdf, file);
                }
            }
        };
        return env;
    }
    // The statements hold Cyrillic literals, so they are decoded as UTF-8 and not as Latin-1.
    void Exec(const char* sql, const QVariantList& params = {})
    {
        testing_support::ExecSql(Db.get(), QString::fromUtf8(sql), params);
    }
    // A restriction and an interaction of the broilers for the feed's soda.
    void AddBroilerConstraints()
    {
        // The value row below refers to this row by RUC_ID. The second pair has the same BST_ID,
        // trigger and interaction text, and differs in the raw material and the period.
        Exec("insert into RAW_USAGE_CONSTRAINTS (RUC_ID, RAW_ID, BST_ID, INTERACTIONS_WITH_OTHER) values "
             "(-1, 2024, 25, 'Не скармливать с подкислителями')");
        Exec("insert into RAW_USAGE_CONSTR_TRG_VALS (RUCTV_ID, RUC_ID, RUCT_ID, MIN_VAL, RESTRICTIONS_ON_USE) values "
             "(-1, -1, 1, 2, 'Отменить за 2 дня до убоя')");
        // The limestone's longer withdrawal of the same trigger is the one printed.
        Exec("insert into RAW_USAGE_CONSTRAINTS (RUC_ID, RAW_ID, BST_ID, INTERACTIONS_WITH_OTHER) values "
             "(-2, 2023, 25, 'Не скармливать с подкислителями')");
        // MIN_VAL 5 stands against 2 for the same RUCT_ID, so the documents must carry the text
        // with 5 days and nowhere the one with 2.
        Exec("insert into RAW_USAGE_CONSTR_TRG_VALS (RUCTV_ID, RUC_ID, RUCT_ID, MIN_VAL, RESTRICTIONS_ON_USE) values "
             "(-2, -2, 1, 5, 'Отменить за 5 дней до убоя')");
    }

    TDemoRcpContext Context;
    QTemporaryDir Out;
    std::vector<TPrinted> Printed;
    // Name of the template that Load reports as not found; only the last test sets it.
    QString MissingTemplate;
    QList<qint64> Exported;
    // Files already copied by this test. gtest builds a new fixture for each test, so the list
    // starts empty every time.
    QStringList Shots;
};

TEST_F(QltCertPrintTest, EveryCommandPrintsTheBroilerBatchWithItsCompositionAndRestrictions)
{
    testing_support::TMessageBoxRecorder boxes;
    // Inserted before the editor exists, so that everything it reads already includes the
    // constraints.
    AddBroilerConstraints();
    const int rcp = RecipeOf("BR_START");
    ASSERT_NE(rcp, 0);
    TfmMixedFeedQltCertEditor editor(Db.get(), rcp, std::nullopt, atAllAccess);
    editor.AttachPrint(Env(QString(), QStringLiteral("broiler")));
    editor.PrepareData();
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    ASSERT_NE(editor.tbPrintQltCert, nullptr);
    // The print button drops the menu of the commands down.
    editor.Printer()->Menu()->popup(editor.tbPrintQltCert->mapToGlobal(QPoint(0, editor.tbPrintQltCert->height())));
    QTest::qWait(50);
    EXPECT_TRUE(editor.Printer()->Menu()->isVisible());
    testing_support::SaveShot(editor.Printer()->Menu(), "qlt-cert-print-menu");
    // An open popup takes the keyboard, so the menu must be gone before the shortcuts are tried.
    editor.Printer()->Menu()->hide();
    testing_support::SaveShot(&editor, "qlt-cert-print-editor");
    // Only the commands of every installation are offered.
    EXPECT_FALSE(editor.Printer()->Action(A::MarvestaLabel)->isVisible());
    EXPECT_FALSE(editor.Printer()->Action(A::QltCertDravolt)->isVisible());

    // The certificate after GOST R 51849-2001 by its key, the label by its own.
    QTest::keyClick(&editor, Qt::Key_F10);
    // The order of the calls matters: F10 gives Printed[0], Shift+F10 Printed[1] and the seven
    // actions below give 2 to 8, which is how the checks address them.
    QTest::keyClick(&editor, Qt::Key_F10, Qt::ShiftModifier);
    for (A action : {A::QNewWPct, A::QltCert43, A::QltCert43WOPct, A::QltCertZPP43, A::QltCertZPP43WOPct,
                     A::QltCertZPP43_PF, A::Print})
        editor.Printer()->Action(action)->trigger();
    EXPECT_TRUE(boxes.Boxes().empty()) << (boxes.Boxes().empty() ? std::string() : boxes.Boxes()[0].Text.toStdString());
    // Two keys and seven actions make nine. It is an assertion because the loop below indexes
    // templates, which has nine entries, by the same position.
    ASSERT_EQ(Printed.size(), 9u);
    ASSERT_EQ(Exported.size(), int(ExportKinds().size()));
    // A file that was never written has size 0 in QFileInfo, so the threshold catches a failed
    // export as well as a nearly empty one.
    for (qint64 size : Exported)
        EXPECT_GT(size, 1000);
    // The recipe's number as the numbering of the demo set prints it.
    const QString strNum = QStringLiteral("КБ-1-0-1");
    // The ingredients by falling share, the protein grade left on names
    // without "СП "; the ЗПП-43 forms keep the recipe's order.
    const QString composition = QStringLiteral(
        "Пшеница фуражная, Шрот соевый 46 %, Соя полножирная экструдированная, Тритикале, Кукуруза, "
        "Шрот подсолнечный 36 %, Барда кукурузная сухая (DDGS), Мука мясокостная 50 %, Шрот рапсовый, "
        "Масло подсолнечное, Известняковая мука, Монокальцийфосфат, Премикс для бройлеров 0,5 %, "
        "L-лизин монохлоргидрат 78 %, Соль поваренная, DL-метионин 99 %, L-треонин 98,5 %, Натрий двууглекислый.");
    const QString restrictions = QStringLiteral("Ограничения по применению: Отменить за 5 дней до убоя");
    const QString interactions = QStringLiteral("Взаимодействие с другими кормами: Не скармливать с подкислителями");
    // Parallel to the order of printing. Several commands share a template: 0 and 2, then 3, 4 and
    // 8, then 5 and 6.
    const char* const templates[] = {"MixedFeed/MixedFeedQltCert-51849", "MixedFeed/MixedFeedLabel-51849",
                                     "MixedFeed/MixedFeedQltCert-51849", "MixedFeed/MixedFeedQltCert-43",
                                     "MixedFeed/MixedFeedQltCert-43",    "MixedFeed/MixedFeedQltCert-BY-ZPP-43",
                                     "MixedFeed/MixedFeedQltCert-BY-ZPP-43", "MixedFeed/MixedFeedQltCert-BY-ZPP-43-PF",
                                     "MixedFeed/MixedFeedQltCert-43"};
    for (size_t i = 0; i < Printed.size(); ++i) {
        const TPrinted& p = Printed[i];
        SCOPED_TRACE(p.Template.toStdString());
        EXPECT_EQ(p.Template, QString::fromLatin1(templates[i]));
        EXPECT_EQ(p.ExportName, (i == 1 ? QStringLiteral("этикетка_рецепт_") : QStringLiteral("качественное_удостоверение_рецепт_")) + strNum);
        EXPECT_FALSE(p.Text.contains(QStringLiteral("Отменить за 2 дня до убоя"))) << p.Text.toStdString();
        // Index 1 is the label, which is not checked for the restriction and interaction lines;
        // the check above for the shorter withdrawal covers it too.
        if (i != 1) {
            EXPECT_TRUE(p.Text.contains(restrictions)) << p.Text.toStdString();
            EXPECT_TRUE(p.Text.contains(interactions)) << p.Text.toStdString();
        }
        // The plain order by share is compared on the F10 certificate, the label and the two
        // QltCert43 forms. The expected text ends with a full stop, so an extra ingredient at the
        // end would fail as well.
        if (i == 0 || i == 1 || i == 3 || i == 4) {
            EXPECT_TRUE(p.Text.contains(composition)) << p.Text.toStdString();
        }
    }
}

TEST_F(QltCertPrintTest, ThePremixEditorPrintsItsLabelAndTheCustomersCommands)
{
    testing_support::TMessageBoxRecorder boxes;
    const int rcp = RecipeOf("PMX_BR_AA");
    ASSERT_NE(rcp, 0);
    struct Case {
        const char* Signature;
        std::vector<A> Actions;
    };
    const Case cases[] = {
        {"", {A::Label, A::QNew, A::QltCertZPP43}},
        {"MARVESTA", {A::MarvestaLabel, A::MarvestaLabelPallette, A::QltCertMarvesta}},
        {"DRAVOLT", {A::QltCertDravolt, A::DravoltLabel4, A::DravoltLabel4alb}},
        {"SOLVANE", {A::SolvaneLabel, A::SolvaneLabel2, A::SolvaneQltCert}},
        {"QUELLMONT", {A::SolvaneQltCert}},
    };
    // The signature reaches the editor through AttachPrint, so each one gets a new editor on the
    // same recipe, and Printed is emptied to count that editor's documents alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Signature);
        Printed.clear();
        TfmPremixQltCertEditor editor(Db.get(), rcp, std::nullopt, atAllAccess);
        editor.AttachPrint(Env(QString::fromLatin1(c.Signature), QStringLiteral("premix")));
        editor.PrepareData();
        editor.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
        for (A action : c.Actions) {
            QAction* a = editor.Printer()->Action(action);
            EXPECT_TRUE(a->isVisible()) << a->objectName().toStdString();
            EXPECT_TRUE(editor.Printer()->Menu()->actions().contains(a));
            a->trigger();
        }
        EXPECT_TRUE(boxes.Boxes().empty()) << (boxes.Boxes().empty() ? std::string() : boxes.Boxes()[0].Text.toStdString());
        ASSERT_EQ(Printed.size(), c.Actions.size());
        for (const TPrinted& p : Printed) {
            EXPECT_FALSE(p.Text.isEmpty()) << p.Template.toStdString();
            // A premix names the components that carry a nutrient, fillers
            // left out; the customer's label names their groups in lower case.
            if (p.Template.contains(QStringLiteral("Label"))) {
                // The match on "Label" is case-sensitive and looks at the template's path, so
                // certificates skip this check. A path with "Solvane" expects the group names, any
                // other label the three components by name.
                EXPECT_TRUE(p.Text.contains(p.Template.contains(QStringLiteral("Solvane"))
                                                ? QStringLiteral("Состав: аминокислоты, добавки и премиксы, наполнитель.")
                                                : QStringLiteral("Состав: DL-метионин 99 %, L-лизин монохлоргидрат 78 %, Холинхлорид 60 %.")))
                    << p.Template.toStdString() << "\n" << p.Text.toStdString();
            }
            // The templates word the dosage in two ways; either one is enough.
            EXPECT_TRUE(p.Text.contains(QStringLiteral("Норма ввода: ")) || p.Text.contains(QStringLiteral(" кг премикса на 1 т комбикорма")))
                << p.Template.toStdString() << "\n" << p.Text.toStdString();
        }
        editor.reject();
    }
}

TEST_F(QltCertPrintTest, BadInputPrintsNothingAndSaysWhy)
{
    testing_support::TMessageBoxRecorder boxes;
    const int rcp = RecipeOf("BR_START");
    const int premix = RecipeOf("PMX_BR_AA");
    {
        // A batch whose nutrient rows were never filled, seen read-only.
        TQltEditTransaction tran(Db.get());
        // Committed and closed within this block, before any editor opens, so the editors find the
        // batch already stored.
        TQltAnalysesStore(Db.get(), tran.Get()).AddNewAnalysis(rcp, std::nullopt, QDate(2026, 5, 4));
        tran.Commit();
    }
    struct Case {
        const char* Trace;
        int Rcp;
        bool Premix;
        const char* Signature;
        TAccessType Access;
        A Action;
        const char* Message;
    };
    // The order counts: the last case removes the product from the premix recipe, which the case
    // before it still prints with.
    const Case cases[] = {
        {"no nutrient rows", rcp, false, "", atReadOnly, A::QNew,
         "В анализе партии нет показателей качества: удостоверение и этикетка не печатаются"},
        {"customer template missing", premix, true, "MARVESTA", atAllAccess, A::MarvestaLabel, "Не найден шаблон отчета: "},
        {"no product", premix, true, "", atAllAccess, A::Label,
         "У рецепта не указан продукт: удостоверение и этикетка не печатаются"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Trace);
        boxes.Clear();
        Printed.clear();
        MissingTemplate = QStringLiteral("ClientReports/Marvesta/PremixLabel-Marvesta");
        if (QString::fromLatin1(c.Trace) == QLatin1String("no product"))
            Exec("update RCPLIST set PROD_ID = null where RCP_ID = ?", {c.Rcp});
        // The premix editor derives from the mixed feed one, so one pointer type serves both and
        // the steps below are the same for each case.
        std::unique_ptr<TfmMixedFeedQltCertEditor> editor =
            c.Premix ? std::make_unique<TfmPremixQltCertEditor>(Db.get(), c.Rcp, std::nullopt, c.Access)
                     : std::make_unique<TfmMixedFeedQltCertEditor>(Db.get(), c.Rcp, std::nullopt, c.Access);
        editor->AttachPrint(Env(QString::fromLatin1(c.Signature)));
        editor->PrepareData();
        editor->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
        // The batch without rows is the newest; the read-only editor shows the list from the oldest.
        if (c.Access == atReadOnly)
            QTest::keyClick(editor->dgrDDB, Qt::Key_End, Qt::ControlModifier);
        QApplication::processEvents();
        editor->Printer()->Action(c.Action)->trigger();
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        // Only the beginning is compared, because Load appends the template's full path to its
        // message and that depends on where the program lies.
        EXPECT_TRUE(boxes.Boxes()[0].Text.startsWith(QString::fromUtf8(c.Message))) << boxes.Boxes()[0].Text.toStdString();
        // A record may exist if a template was loaded before the refusal; what counts is that Show
        // never filled in a text.
        for (const TPrinted& p : Printed)
            EXPECT_TRUE(p.Text.isEmpty()) << "nothing is shown";
        editor->reject();
    }
}

} // namespace
