// The report template editor: the shipped and the customer's templates in
// its tree, a check that names the line of a fault, saving into the user's
// folder with the shipped file left as it was, and the preview.
#include "app/reports/ReportEditor.h"
#include "core/forms/ReportPreparationProgress.h"
#include "platform/dataset/MemTable.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/ReportPreviewData.h"
#include "platform/report/ReportServices.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <functional>
#include <QTreeWidget>
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

namespace {

// Gives each test its own copy of the folder layout the editor works on: the shipped templates, a
// customer's templates and the user's folder, all inside one temporary directory. Tests build
// their editor from these three paths, so whatever they save, rename or restore never touches the
// templates in the program folder. The customer's folder lies below the shipped one, so a listing
// of the shipped templates has to leave it out.
class ReportEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The three paths end in a slash because the tests append relative template names to them
        // with a plain +.
        Shipped = Dir->filePath(QStringLiteral("reports/"));
        Customer = Dir->filePath(QStringLiteral("reports/ClientReports/X/"));
        Own = Dir->filePath(QStringLiteral("own/"));
        // QFile::copy does not create folders, so the target folders have to exist first. No
        // folder is made for Own; it is only a path until something is saved there.
        QDir().mkpath(Shipped + QStringLiteral("Common/PriceLists"));
        QDir().mkpath(Customer);
        ASSERT_TRUE(QFile::copy(testing_support::ProgramDir() + QStringLiteral("/reports/Common/PriceLists/PriceList.fr3"),
                                Shipped + QStringLiteral("Common/PriceLists/PriceList.fr3")));
        ASSERT_TRUE(QFile::copy(testing_support::ProgramDir() + QStringLiteral("/reports/Dcts/RawNutrValue.fr3"),
                                Customer + QStringLiteral("Label.fr3")));
    }
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    static QString Read(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // Collects the texts of the childless items below `item`, depth first and in tree order;
    // `item` itself is not listed. With children B and C, where B holds D, the result is D, C.
    static QStringList Leaves(const QTreeWidgetItem* item)
    {
        QStringList out;
        for (int i = 0; i < item->childCount(); ++i) {
            const QTreeWidgetItem* child = item->child(i);
            if (child->childCount() == 0)
                out << child->text(0);
            // For a leaf this adds an empty list, so no else branch is needed.
            out << Leaves(child);
        }
        return out;
    }

    // Declared first, so it is destroyed last: the other members are gone before the directory
    // that the paths point into.
    std::unique_ptr<QTemporaryDir> Dir = testing_support::MakeTempDir();
    QString Shipped, Customer, Own;
    // Gathers the message boxes a test causes. Tests that count boxes after earlier steps clear it
    // first.
    testing_support::TMessageBoxRecorder Boxes;
};

} // namespace

TEST_F(ReportEditor, TheTreeListsTheShippedAndTheCustomersTemplates)
{
    TfmReportEditor editor(Shipped, Customer, Own);
    ASSERT_EQ(editor.tvTemplates->topLevelItemCount(), 2);
    // Exact equality also shows that Label.fr3, although it lies below the shipped folder, is not
    // listed a second time under the shipped templates.
    EXPECT_EQ(Leaves(editor.tvTemplates->topLevelItem(0)), QStringList{QStringLiteral("PriceList.fr3")});
    EXPECT_EQ(Leaves(editor.tvTemplates->topLevelItem(1)), QStringList{QStringLiteral("Label.fr3")});
    // Choosing the item opens the template in the editor.
    QTreeWidgetItem* item = editor.tvTemplates->findItems(QStringLiteral("PriceList.fr3"), Qt::MatchRecursive).value(0);
    // value(0) yields a null pointer when nothing was found, so the test stops here before the
    // item is used.
    ASSERT_NE(item, nullptr);
    editor.tvTemplates->setCurrentItem(item);
    // The current name is the path relative to its root folder, in the same form that OpenTemplate
    // takes.
    EXPECT_EQ(editor.CurrentName(), QStringLiteral("Common/PriceLists/PriceList.fr3"));
    EXPECT_TRUE(editor.Text().contains(QStringLiteral("<Report Name=\"PriceList\"")));
    EXPECT_FALSE(editor.Modified());
}

TEST_F(ReportEditor, TheCheckNamesTheLineOfAFault)
{
    TfmReportEditor editor(Shipped, Customer, Own);
    ASSERT_TRUE(editor.OpenTemplate(QStringLiteral("Common/PriceLists/PriceList.fr3")));
    int line = -1;
    EXPECT_EQ(editor.CheckTemplate(&line), QString()) << editor.lblCheck->text().toStdString();
    EXPECT_EQ(line, 0);
    const QString sound = editor.Text();
    const auto lineOf = [&](const QString& text, const QString& what) {
        return int(text.left(text.indexOf(what)).count(QLatin1Char('\n'))) + 1;
    };
    // Each entry breaks the sound template in one place. For the expression that does not compile,
    // the marker is the name of the memo, because the check reports the line of that name.
    const struct {
        const char* From;
        const char* To;
        const char* Marker; // text on the line the fault is on
    } faults[] = {
        {"Paper=\"A4\"", "Papr=\"A4\"", "Papr="},                                        // an unknown attribute
        {"<ReportTitle Name=\"ReportTitle1\" Height=\"22\">", "<ReportTitle Name=\"ReportTitle1\" Height=\"22\"", "Height=\"22\""}, // broken XML
        {"Text=\"[Line#]\"", "Text=\"[Line# +]\"", "Name=\"mNo\""},                        // an expression that does not compile
    };
    for (const auto& f : faults) {
        // Each round starts from the sound text again, so the check meets one kind of fault at a
        // time.
        QString text = sound;
        text.replace(QString::fromUtf8(f.From), QString::fromUtf8(f.To));
        // replace() leaves the text as it is when nothing matches; without this guard a changed
        // template would make the round test a sound text.
        ASSERT_NE(text, sound) << f.From;
        editor.SetText(text);
        const QString fault = editor.CheckTemplate(&line);
        EXPECT_FALSE(fault.isEmpty()) << f.From;
        // A missing closing bracket is noticed only when the parser reads on, possibly on a later
        // line, so here the marker's line is just a lower bound. The other faults must name their
        // line exactly.
        if (QString::fromUtf8(f.Marker) == QLatin1String("Height=\"22\""))
            EXPECT_GE(line, lineOf(text, QString::fromUtf8(f.Marker))) << f.From << ": " << fault.toStdString();
        else
            EXPECT_EQ(line, lineOf(text, QString::fromUtf8(f.Marker))) << f.From << ": " << fault.toStdString();
        EXPECT_TRUE(editor.lblCheck->text().startsWith(QStringLiteral("Строка %1: ").arg(line)))
            << editor.lblCheck->text().toStdString();
    }
    // A faulty template is not saved.
    Boxes.Clear();
    // The editor still holds the last faulty text from the loop. The save must return false, show
    // one message box and leave no file in the user's folder.
    EXPECT_FALSE(editor.SaveTemplate());
    EXPECT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_FALSE(QFile::exists(Own + QStringLiteral("Common/PriceLists/PriceList.fr3")));
}

TEST_F(ReportEditor, SavingGoesToTheUsersFolderAndTheShippedTemplateStays)
{
    const QString shippedFile = Shipped + QStringLiteral("Common/PriceLists/PriceList.fr3");
    const QString before = Read(shippedFile);
    {
        // This editor lives only in the inner block, so the one opened later can get the changed
        // text only from the disk.
        TfmReportEditor editor(Shipped, Customer, Own);
        ASSERT_TRUE(editor.OpenTemplate(QStringLiteral("Common/PriceLists/PriceList.fr3")));
        QString text = editor.Text();
        text.replace(QStringLiteral("Всего позиций"), QStringLiteral("Итого позиций"));
        editor.SetText(text);
        EXPECT_TRUE(editor.Modified());
        ASSERT_TRUE(editor.SaveTemplate());
        EXPECT_FALSE(editor.Modified());
        EXPECT_TRUE(editor.acRestore->isEnabled());
        // Once a copy is saved, the user's file takes the place of the shipped one under the same
        // relative name.
        EXPECT_EQ(editor.EffectiveFile(QStringLiteral("Common/PriceLists/PriceList.fr3")),
                  Own + QStringLiteral("Common/PriceLists/PriceList.fr3"));
    }
    EXPECT_EQ(Read(shippedFile), before);
    EXPECT_TRUE(Read(Own + QStringLiteral("Common/PriceLists/PriceList.fr3")).contains(QStringLiteral("Итого позиций")));
    // Opened again, the user's copy is what is edited; restoring drops it.
    TfmReportEditor again(Shipped, Customer, Own);
    ASSERT_TRUE(again.OpenTemplate(QStringLiteral("Common/PriceLists/PriceList.fr3")));
    EXPECT_TRUE(again.Text().contains(QStringLiteral("Итого позиций")));
    // Set before the call, so that a question put during RestoreShipped is answered with Yes.
    Boxes.SetAnswer(TMsgAnswer::Yes);
    ASSERT_TRUE(again.RestoreShipped());
    EXPECT_FALSE(QFile::exists(Own + QStringLiteral("Common/PriceLists/PriceList.fr3")));
    // Restoring also reloads the editor: the shipped wording is back in the text, not only on the
    // disk.
    EXPECT_TRUE(again.Text().contains(QStringLiteral("Всего позиций")));
}

TEST_F(ReportEditor, ThePreviewPrintsTheEditedTextOnSampleRows)
{
    TfmReportEditor editor(Shipped, Customer, Own);
    ASSERT_TRUE(editor.OpenTemplate(QStringLiteral("Common/PriceLists/PriceList.fr3")));
    int pages = 0;
    QString caption;
    // The editor's reports print with the services it is handed.
    const auto services = std::make_shared<TfrxReportServices>();
    editor.SetReportServices(services);
    // Stands in for running the dialog modally, so no user is needed and the preview is read while
    // it still exists. The services object is shared with the editor, which is why this hook can
    // be set after SetReportServices. The 1 it returns equals QDialog::Accepted.
    services->ExecModal = [&](QDialog& d) {
        if (auto* preview = dynamic_cast<TfrxPreviewForm*>(&d)) {
            pages = preview->PageCount();
            caption = preview->windowTitle();
            const QString shots = qEnvironmentVariable("PABULON_SHOTS");
            if (!shots.isEmpty()) {
                preview->resize(1200, 740);
                preview->show();
                preview->FitPageWidth();
                QTest::qWait(200);
                preview->grab().save(shots + QStringLiteral("/template-editor-preview.png"));
            }
        }
        return 1;
    };
    editor.PreviewTemplate();
    // `pages` starts at 0, so this also fails if no preview was shown at all.
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(caption.startsWith(QStringLiteral("Прайс-лист"))) << caption.toStdString();
    const QString shots = qEnvironmentVariable("PABULON_SHOTS");
    if (!shots.isEmpty()) {
        editor.tvTemplates->setCurrentItem(editor.tvTemplates->findItems(QStringLiteral("PriceList.fr3"), Qt::MatchRecursive).value(0));
        QString text = editor.Text();
        // The picture shows the editor with a failed check, so the expression is broken on purpose
        // and put back afterwards.
        text.replace(QStringLiteral("Text=\"[Line#]\""), QStringLiteral("Text=\"[Line# +]\""));
        editor.SetText(text);
        editor.CheckTemplate();
        editor.resize(1280, 720);
        editor.show();
        QTest::qWait(200);
        editor.grab().save(shots + QStringLiteral("/template-editor.png"));
        editor.SetText(text.replace(QStringLiteral("[Line# +]"), QStringLiteral("[Line#]")));
        // SetText counts as an edit even when it brings the old text back, so the changed mark is
        // cleared by hand.
        editor.edText->setModified(false);
    }
}

namespace {

// A price list of two rows as the program would give it.
class TStoredList : public TReportPreviewData {
public:
    TStoredList()
    {
        // The fields have to be defined before CreateDataSet and the rows added after it.
        // AppendRecord takes its values in the order of the fields: name, price, external id.
        Rows.AddField(QStringLiteral("RAW_NAME"), ftString, 60);
        Rows.AddField(QStringLiteral("PRICE"), ftFloat);
        Rows.AddField(QStringLiteral("EXTERNAL_ID"), ftString, 20);
        Rows.CreateDataSet();
        Rows.AppendRecord({QStringLiteral("Пшеница фуражная"), 14.5, QStringLiteral("A1")});
        Rows.AppendRecord({QStringLiteral("Шрот соевый"), 52.0, QStringLiteral("B2")});
        Rows.First();
    }
    // Supplies the one value that is not a column of the rows. For other names `value` is left
    // untouched.
    void Apply(TfrxReport& report) override
    {
        report.OnGetValue = [](const QString& name, QVariant& value) {
            if (name == QLatin1String("PriceListName"))
                value = QStringLiteral("Прайс склада");
        };
    }
    // Rows must stay ahead of Set, which is given its address: it is then constructed first and
    // destroyed last.
    TMemTableEh Rows{QStringLiteral("mdsRows")};
    TfrxDBDataset Set{&FOwner, QStringLiteral("frdsPrintHotRawList"), &Rows};
};

} // namespace

TEST_F(ReportEditor, ThePreviewPrintsTheReportsOwnDataWhereItHasAny)
{
    // The source below captures both variables by reference, so the test can count its calls and
    // change its answer between two previews.
    int asked = 0;
    bool hasData = true;
    // The source is keyed by the template's relative name without the .fr3 ending, unlike the name
    // passed to OpenTemplate.
    TReportPreviewSources sources{{QStringLiteral("Common/PriceLists/PriceList"), [&]() -> std::unique_ptr<TReportPreviewData> {
                                       ++asked;
                                       // A null result means there is no data of its own, and the
                                       // preview falls back to sample rows.
                                       return hasData ? std::make_unique<TStoredList>() : nullptr;
                                   }}};
    TfmReportEditor editor(Shipped, Customer, Own, sources);
    ASSERT_TRUE(editor.OpenTemplate(QStringLiteral("Common/PriceLists/PriceList.fr3")));
    QStringList texts;
    // The editor's reports print with the services it is handed.
    const auto services = std::make_shared<TfrxReportServices>();
    editor.SetReportServices(services);
    services->ExecModal = [&](QDialog& d) {
        if (auto* preview = dynamic_cast<TfrxPreviewForm*>(&d))
            texts = preview->PageTexts(0);
        return 1;
    };
    editor.PreviewTemplate();
    EXPECT_EQ(asked, 1);
    const QString page = texts.join(QLatin1Char('\n'));
    EXPECT_TRUE(page.contains(QStringLiteral("Пшеница фуражная")) && page.contains(QStringLiteral("Шрот соевый")))
        << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Прайс склада"))) << page.toStdString();
    // "Образец" appears in the sample rows, so its absence shows that none were mixed with the
    // report's own data.
    EXPECT_FALSE(page.contains(QStringLiteral("Образец")));

    // No list in the database: sample rows.
    hasData = false;
    editor.PreviewTemplate();
    // The source is asked again for each preview; the first answer is not kept.
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(texts.join(QLatin1Char('\n')).contains(QStringLiteral("Образец"))) << texts.join(QLatin1Char('|')).toStdString();
}

// The user presses Esc while a long report is being prepared, the editor
// still having the focus: the first Esc stops the preparation, the check
// line says so, and the editor stays open. No other key reaches the editor
// under the preparation.
TEST_F(ReportEditor, TheFirstEscStopsALongPreparationAndTheEditorStays)
{
    {
        // The file object lives in its own block, so it is closed and its content written out
        // before the editor opens the template.
        QFile f(Customer + QStringLiteral("Long.fr3"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The million rows keep the preparation running long enough for the keys to arrive in the
        // middle of it.
        f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Report Name=\"Long\">\n  <Page Name=\"Page1\">\n"
                "    <PageHeader Name=\"H\" Height=\"10\">\n      <Memo Name=\"mPage\">Страница [Page#]</Memo>\n    </PageHeader>\n"
                "    <MasterData Name=\"M\" RowCount=\"1000000\" Height=\"5\">\n"
                "      <Memo Name=\"a\" Width=\"50\">[Line#]</Memo>\n    </MasterData>\n  </Page>\n</Report>\n");
    }
    // A preparation is long from its first page on.
    TReportPreparationProgress progress(0);
    const auto services = std::make_shared<TfrxReportServices>();
    // `progress` is captured by reference and declared before the services and the editor, so it
    // outlives both.
    services->ContinuePreparation = [&](int pages) { return progress.Continue(pages); };
    services->PreparationEnded = [&] { progress.Ended(); };

    TfmReportEditor editor(Shipped, Customer, Own);
    editor.SetReportServices(services);
    editor.show();
    editor.activateWindow();
    ASSERT_TRUE(editor.OpenTemplate(QStringLiteral("Long.fr3")));
    // Makes the later check of Modified meaningful: a change found then could only come from the
    // key press.
    ASSERT_FALSE(editor.Modified());
    int pressed = 0;
    bool progressShown = false;
    // Pressed once the preparation runs: a key in the text first, then Esc
    // in the editor.
    QTimer::singleShot(0, &editor, [&] {
        // A zero timer fires only when events are processed, and the test does not do that itself
        // before the check is triggered. The keys therefore arrive from inside the preparation; if
        // it processed no events, `pressed` would stay 0.
        ++pressed;
        // The progress window has to be looked for here, since it is gone once the preparation has
        // ended.
        for (QWidget* w : QApplication::topLevelWidgets())
            progressShown |= w->objectName() == QLatin1String("fmAppProgressWindow") && w->isVisible();
        // This key must come before Esc, while the preparation still holds back input.
        QTest::keyClick(editor.edText, Qt::Key_A);
        QTest::keyClick(&editor, Qt::Key_Escape);
    });
    Boxes.Clear();
    // Returns only after the preparation has ended, so the lines below see the final state.
    editor.acCheck->trigger();
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(progressShown);
    EXPECT_TRUE(editor.isVisible()) << "the Esc was the preparation's";
    EXPECT_TRUE(editor.lblCheck->text().contains(QStringLiteral("Подготовка отчёта прервана пользователем")))
        << editor.lblCheck->text().toStdString();
    EXPECT_FALSE(editor.Modified()) << "the key did not reach the text";
    EXPECT_TRUE(Boxes.Boxes().empty());
    EXPECT_EQ(progress.Window(), nullptr);
    const QString shots = qEnvironmentVariable("PABULON_SHOTS");
    if (!shots.isEmpty())
        editor.grab().save(shots + QStringLiteral("/report-editor-esc-stops-preparation.png"));

    // Without a preparation Esc is the editor's again.
    QTest::keyClick(&editor, Qt::Key_Escape);
    // Shows that Esc does close the editor once nothing is being prepared, so its staying open
    // before was due to the preparation.
    EXPECT_FALSE(editor.isVisible());
}
