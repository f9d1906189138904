// The yearly statistics on a copy of the distribution database with its
// demo year of analyses, offscreen, driven as a user: the years typed,
// months picked with the mouse, the data loaded (a year without analyses
// reads "нет данных"), the lines sorted by a click on a column title,
// selected and copied with the keys, and saved as a workbook that the
// program's own reader opens again; the refusals and a folder that cannot
// be written end in the dialog's boxes.
#include "core/ParamStore.h"
#include "platform/xlsx/XlsxReader.h"
#include "quality/charts/ShuhartChart.h"
#include "quality/charts/ShuhartStatistics.h"
#include "quality/forms/ShuhartStatisticsWindow.h"
#include "quality/storage/ShuhartStore.h"
#include "tests/quality/storage/QualityDbFixture.h"
#include "tests/support/Shots.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// LibreOffice with its spreadsheet, where installed.
QString LibreOfficeCalc()
{
    // The soffice on the path is often a symbolic link, so it is resolved to the real program
    // folder, where the libraries lie. libsclo.so belongs to the spreadsheet component, which can
    // be absent although soffice itself is there. An empty result tells the caller to leave the
    // LibreOffice check out.
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty())
        return {};
    const QDir program = QFileInfo(QFileInfo(office).canonicalFilePath()).dir();
    return program.exists(QStringLiteral("libsclo.so")) ? office : QString();
}

// True only when the program ended within the patience time with exit code 0; one that could not
// be started counts as failed too. `output` receives standard output alone, and it is filled even
// when the run failed, with whatever had arrived by then.
bool Run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(testing_support::kPatienceMs);
    if (output)
        *output = process.readAllStandardOutput();
    return finished && process.exitCode() == 0;
}

// The workbook converted to PDF by LibreOffice and the PDF's text. With
// PABULON_SHOTS the first page is kept as a picture under `shot`.
QString LibreOfficeText(const QString& office, const QString& file, const QString& outDir, const char* shot)
{
    const QString toText = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (toText.isEmpty())
        return {};
    // A profile folder of its own keeps this run apart from a LibreOffice the user has open, whose
    // locked profile would otherwise get in the way of the conversion. The outcome is not looked
    // at here: a failed conversion leaves no PDF, the text stays empty and the caller's contains()
    // checks fail.
    Run(office, {QStringLiteral("-env:UserInstallation=file://") + outDir + QStringLiteral("/profile"),
                 QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                 QStringLiteral("--outdir"), outDir, file});
    // LibreOffice names the result after the source file, so Statistics.xlsx becomes
    // Statistics.pdf in outDir.
    const QString pdf = QDir(outDir).filePath(QFileInfo(file).completeBaseName() + QStringLiteral(".pdf"));
    QByteArray text;
    // The final "-" sends the text to standard output, where Run collects it, instead of into a
    // file.
    Run(toText, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")}, &text);
    const QString shots = qEnvironmentVariable("PABULON_SHOTS");
    const QString raster = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    // The picture is an extra for people and no part of the test. With -singlefile pdftoppm writes
    // the first page only and adds no page number to the name; it appends .png by itself, so
    // `shot` comes without an extension.
    if (!shots.isEmpty() && !raster.isEmpty()) {
        QDir().mkpath(shots);
        Run(raster, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-singlefile"),
                     pdf, QDir(shots).filePath(QString::fromLatin1(shot))});
    }
    return QString::fromUtf8(text);
}

class ShuhartStatisticsWindowTest : public QualityDbTest {
protected:
    // The base class goes first because RecipeOf and Scalar already query the database. A failed
    // ASSERT_NE here keeps the test body from running, so no test works with a recipe id of 0.
    void SetUp() override
    {
        QualityDbTest::SetUp();
        Rcp = RecipeOf("BR_START");
        ASSERT_NE(Rcp, 0);
        Bst = Scalar(QStringLiteral("select BST_ID from RCPLIST where RCP_ID = ?"), {Rcp}).toInt();
        Store = std::make_unique<TShuhartStore>(Db.get(), nullptr);
    }

    // Shows the dialog without blocking, so the test can go on driving it. The file chooser
    // captures `this` and reads ChosenFile at the moment of the export, so a test may set the path
    // long after opening. Both waits matter: keys and focus reach the dialog only once its window
    // is active.
    std::unique_ptr<TfmChartShuhartStatistics> Open(const TRcpSelList& selection)
    {
        auto dialog = std::make_unique<TfmChartShuhartStatistics>(*Store, selection, Bst, 49,
                                                                  [this](QWidget*) { return ChosenFile; });
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        return dialog;
    }

    // The mouse goes to the tool button and not to QAction::trigger(), so an action that is
    // disabled or has lost its button would show up. The action has to be on tbCommands, otherwise
    // there is no widget to click.
    static void Click(TfmChartShuhartStatistics& dialog, QAction* action)
    {
        QTest::mouseClick(dialog.tbCommands->widgetForAction(action), Qt::LeftButton);
    }
    // Ctrl+A marks the old year so that the digits replace it instead of being added to it. While
    // 2024 is typed, the beginnings 2, 20 and 202 lie below the minimum of 1900 and are only
    // intermediate text. Tab then leaves the box, which makes it take the finished number.
    static void TypeYear(QSpinBox* edit, int year)
    {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, QString::number(year));
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    // `month` counts from 1, the rows from 0. The click goes to the viewport because that is the
    // widget which receives the mouse and whose coordinates visualItemRect uses. Without a
    // modifier the click starts a new selection; with Ctrl it adds the month to those already
    // picked.
    static void ClickMonth(QListWidget* list, int month, Qt::KeyboardModifiers modifiers)
    {
        const QRect rect = list->visualItemRect(list->item(month - 1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, rect.center());
    }
    // A cell without an item reads as empty text, so a wrong table fails a comparison instead of
    // crashing the test.
    static QString Cell(const QTableWidget* table, int row, int column)
    {
        const QTableWidgetItem* item = table->item(row, column);
        return item ? item->text() : QString();
    }
    // Counts straight from the tables, as a check independent of the statistics code. The range is
    // half open: for December 2025 it runs from 2025-12-01 00:00 up to, but not including,
    // 2026-01-01 00:00, so analyses of the last day count at any hour. No recipe is filtered, so
    // the number fits only a dialog opened with an empty selection.
    int AnalysesOf(int year, int month)
    {
        const QDate first(year, month, 1);
        return Scalar(QStringLiteral("select count(*) from RCP_ANALYSES a join RCPLIST r on r.RCP_ID = a.RCP_ID "
                                     "where r.BST_ID = ? and a.MAKE_DATE >= ? and a.MAKE_DATE < ?"),
                      {Bst, first.startOfDay(), first.addMonths(1).startOfDay()})
            .toInt();
    }

    int Rcp = 0;
    int Bst = 0;
    std::unique_ptr<TShuhartStore> Store;
    // What the file chooser hands to the export; empty means that the user cancelled.
    QString ChosenFile;
    // Boxes add up until Clear(), so a test clears the recorder before a step whose boxes it
    // counts.
    testing_support::TMessageBoxRecorder Boxes;
};

TEST_F(ShuhartStatisticsWindowTest, MonthsOfTwoYearsLoadedSortedCopiedAndSaved)
{
    // Left empty on purpose: an empty selection means no filter by recipe, which is why the counts
    // below can be compared with AnalysesOf.
    const TRcpSelList everyRecipe;
    const auto dialog = Open(everyRecipe);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Статистика стабильности процесса за определенный период"));
    EXPECT_EQ(dialog->findChild<QGroupBox*>(QStringLiteral("gbMonth"))->title(), QStringLiteral("Выбор  месяцев"));
    EXPECT_EQ(dialog->findChild<QGroupBox*>(QStringLiteral("gbYears"))->title(), QStringLiteral("Период лет"));
    EXPECT_EQ(dialog->acExportToExcel->text(), QStringLiteral("Экспортировать данные в MS Excel"));
    EXPECT_EQ(dialog->acLoad->text(), QStringLiteral("Загрузить данные"));
    ASSERT_EQ(dialog->lbxMonth->count(), 12);
    EXPECT_EQ(dialog->lbxMonth->item(8)->text(), QStringLiteral("Сентябрь"));
    EXPECT_EQ(dialog->edtBegYear->value(), QDate::currentDate().year());
    EXPECT_EQ(dialog->edtEndYear->value(), QDate::currentDate().year());
    EXPECT_EQ(dialog->edtBegYear->minimum(), 1900);
    EXPECT_EQ(dialog->edtEndYear->maximum(), 2099);
    const QStringList titles{QStringLiteral("Год"), QStringLiteral("Название месяца"),
                             QStringLiteral("Число всех образцов"), QStringLiteral("Число вышедших образцов"),
                             QStringLiteral("Стабильность процесса")};
    const int widths[] = {48, 120, 145, 160, 158};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(dialog->lvStaticYear->horizontalHeaderItem(c)->text(), titles.at(c));
        EXPECT_EQ(dialog->lvStaticYear->columnWidth(c), widths[c]);
    }
    const QStringList menu{dialog->acClipBoard->text(), dialog->acSelectAll->text()};
    EXPECT_EQ(menu, (QStringList{QStringLiteral("Копировать"), QStringLiteral("Выделить все")}));
    EXPECT_EQ(dialog->lvStaticYear->contextMenuPolicy(), Qt::ActionsContextMenu);

    // January, September and December of 2024 (no analyses) and 2025.
    TypeYear(dialog->edtBegYear, 2024);
    TypeYear(dialog->edtEndYear, 2025);
    ClickMonth(dialog->lbxMonth, 1, Qt::NoModifier);
    ClickMonth(dialog->lbxMonth, 9, Qt::ControlModifier);
    ClickMonth(dialog->lbxMonth, 12, Qt::ControlModifier);
    Click(*dialog, dialog->acLoad);
    EXPECT_TRUE(Boxes.Boxes().empty());
    EXPECT_EQ(dialog->StatusText(), QStringLiteral("Статистический анализ кальция за 2024-2025 год"));
    QTableWidget* list = dialog->lvStaticYear;
    ASSERT_EQ(list->rowCount(), 6);
    const int months[] = {1, 9, 12};
    // Loaded for 2025 alone, so model[0..2] belong to the table rows 3..5, while rows 0..2 are the
    // lines of 2024. The cells are compared with the texts the model itself gives: this checks
    // what the table shows, not how the limits are calculated.
    const std::vector<TMonthStatistics> model =
        LoadYearlyStatistics(*Store, Bst, 49, 2025, 2025, {1, 9, 12}, everyRecipe).Lines;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(months[i]);
        EXPECT_EQ(Cell(list, i, 0), QStringLiteral("2024"));
        EXPECT_EQ(Cell(list, i, 1), MonthNameOf(months[i]));
        for (int c = 2; c < 5; ++c)
            EXPECT_EQ(Cell(list, i, c), QStringLiteral("нет данных"));
        EXPECT_EQ(list->item(i, 0)->background().color(), QColor(255, 255, 217)) << "an even year";
        EXPECT_EQ(Cell(list, i + 3, 0), QStringLiteral("2025"));
        ASSERT_GT(AnalysesOf(2025, months[i]), 0);
        EXPECT_EQ(Cell(list, i + 3, 2), QString::number(AnalysesOf(2025, months[i])));
        EXPECT_EQ(Cell(list, i + 3, 3), model[size_t(i)].OutsideText());
        EXPECT_EQ(Cell(list, i + 3, 4), model[size_t(i)].StabilityText());
        EXPECT_EQ(list->item(i + 3, 4)->background().color(), QColor(217, 255, 217)) << "an odd year";
    }
    testing_support::SaveShot(dialog.get(), "shuhart-statistics-loaded");

    // A click on "Название месяца": the names as text, not calendar order.
    QHeaderView* header = list->horizontalHeader();
    // Ten pixels inside the section keeps clear of its edge, where a press would start resizing
    // the column instead of sorting.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(header->sectionViewportPosition(1) + 10, header->height() / 2));
    // By the alphabet Д comes before С and С before Я; each name stands twice, once for each year.
    const QStringList sorted{QStringLiteral("Декабрь"), QStringLiteral("Декабрь"), QStringLiteral("Сентябрь"),
                             QStringLiteral("Сентябрь"), QStringLiteral("Январь"), QStringLiteral("Январь")};
    QStringList shown;
    for (int r = 0; r < list->rowCount(); ++r)
        shown << Cell(list, r, 1);
    EXPECT_EQ(shown, sorted);
    // "Год" again: 2024 first, each year's lines in the order they stood.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(header->sectionViewportPosition(0) + 10, header->height() / 2));
    EXPECT_EQ(Cell(list, 0, 0), QStringLiteral("2024"));
    EXPECT_EQ(Cell(list, 5, 0), QStringLiteral("2025"));

    // Every line selected and copied with the keys, in the list's order.
    QApplication::clipboard()->clear();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get())) << "the keys came back after the progress panel";
    list->setFocus();
    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(list->selectionModel()->selectedRows().size(), 6);
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    // Lines() has to follow the sorting of the table for this to hold. After the two clicks each
    // year reads December, September, January, no longer the January, September, December in which
    // it was loaded.
    EXPECT_EQ(QApplication::clipboard()->text(), StatisticsClipboardText(dialog->Lines()));
    // The table repeats the text in all three value columns, but the copied line carries it once
    // and leaves the other two empty, hence the two tabs at the end.
    EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("2024\tСентябрь\tнет данных\t\t")));

    // Saved as a workbook and read back as the user sees it.
    ChosenFile = Dir.filePath(QStringLiteral("Statistics.xlsx"));
    Click(*dialog, dialog->acExportToExcel);
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Данные успешно экспортированы в MS Excel."));
    EXPECT_EQ(Boxes.Boxes()[0].Icon, TMsgIcon::Information);
    TXlsxWorkbook book(ChosenFile);
    const TXlsxSheet& sheet = book.Sheet(0);
    EXPECT_EQ(sheet.Cell(1, 2).AsText(), dialog->StatusText());
    EXPECT_EQ(sheet.Cell(2, 2).AsText(), QStringLiteral("Название месяца"));
    // Row 1 holds the status line, row 2 the titles and rows 3 to 8 the six lines, so 2 + 6 = 8.
    // Sheet cells count from 1 and table cells from 0: table cell (0, 0) is found at sheet cell
    // (3, 1).
    ASSERT_EQ(sheet.LastRow(), 8);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(sheet.Cell(r + 3, c + 1).AsText(), Cell(list, r, c)) << r << " " << c;
    // LibreOffice, where installed, opens it with the status line and the titles.
    if (const QString office = LibreOfficeCalc(); !office.isEmpty()) {
        const QString text = LibreOfficeText(office, ChosenFile, Dir.path(), "shuhart-statistics-workbook");
        EXPECT_TRUE(text.contains(dialog->StatusText())) << text.toStdString();
        // Only the start of the title is searched for, because a title wrapped in its cell reaches
        // the PDF text broken over several lines.
        EXPECT_TRUE(text.contains(QStringLiteral("Число вышедших"))) << text.toStdString();
    }

    // A folder that cannot be written: the error box, no file.
    Boxes.Clear();
    // A plain file stands where the path needs a folder, so the write fails whatever rights the
    // user has. A write-protected folder would not stop a test run as root.
    const QString notAFolder = Dir.filePath(QStringLiteral("quality.fdb"));
    ChosenFile = notAFolder + QStringLiteral("/Statistics.xlsx");
    Click(*dialog, dialog->acExportToExcel);
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Не удалось экспортировать данные в MS Excel."));
    EXPECT_EQ(Boxes.Boxes()[0].Icon, TMsgIcon::Error);
    EXPECT_FALSE(QFile::exists(ChosenFile));

    // Cancelled: nothing asked further.
    Boxes.Clear();
    ChosenFile.clear();
    Click(*dialog, dialog->acExportToExcel);
    EXPECT_TRUE(Boxes.Boxes().empty());
}

TEST_F(ShuhartStatisticsWindowTest, RefusedLoadsKeepTheListAndTheRecipeSelectionCounts)
{
    // Another recipe of the kind than the one the analyses are of: no month has samples.
    TRcpSelList other;
    other.Add(Rcp + 100000);
    {
        // The block destroys this dialog before the next one opens, so two dialogs never compete
        // for the active window and the keys.
        const auto dialog = Open(other);
        TypeYear(dialog->edtBegYear, 2025);
        TypeYear(dialog->edtEndYear, 2025);
        ClickMonth(dialog->lbxMonth, 6, Qt::NoModifier);
        Click(*dialog, dialog->acLoad);
        ASSERT_EQ(dialog->lvStaticYear->rowCount(), 1);
        EXPECT_EQ(Cell(dialog->lvStaticYear, 0, 2), QStringLiteral("нет данных"));
    }
    TRcpSelList one;
    one.Add(Rcp);
    const auto dialog = Open(one);
    // Pressed before any month is picked, which is what the warning refuses.
    Click(*dialog, dialog->acLoad);
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Выберите месяца, для которых необходимо получить данные."));
    EXPECT_EQ(Boxes.Boxes()[0].Icon, TMsgIcon::Warning);

    TypeYear(dialog->edtBegYear, 2025);
    TypeYear(dialog->edtEndYear, 2025);
    // The plain click on January starts the selection and the Ctrl clicks add the other eleven, so
    // one year gives twelve lines.
    for (int m = 1; m <= 12; ++m)
        ClickMonth(dialog->lbxMonth, m, m == 1 ? Qt::NoModifier : Qt::ControlModifier);
    Boxes.Clear();
    Click(*dialog, dialog->acLoad);
    EXPECT_TRUE(Boxes.Boxes().empty());
    ASSERT_EQ(dialog->lvStaticYear->rowCount(), 12);
    testing_support::SaveShot(dialog.get(), "shuhart-statistics-year");
    int samples = 0, outside = 0;
    // Counts is empty for a month without analyses; such lines add nothing to the sums.
    for (const TMonthStatistics& line : dialog->Lines())
        if (line.Counts) {
            samples += line.Counts->CountAll;
            outside += line.Counts->CountBag;
        }
    // This sum and the next are fixed figures of the demo data for this recipe in 2025 and have to
    // be adapted when that data changes.
    EXPECT_EQ(samples, 24) << "only the chosen recipe's batches";
    EXPECT_EQ(outside, 4);

    // Years in the wrong order: the error box, the list as it was.
    TypeYear(dialog->edtBegYear, 2026);
    Boxes.Clear();
    Click(*dialog, dialog->acLoad);
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Конечный год должен быть больше или равен начальному."));
    EXPECT_EQ(Boxes.Boxes()[0].Icon, TMsgIcon::Error);
    EXPECT_EQ(dialog->lvStaticYear->rowCount(), 12);

    // The chart's parameters replace those of the constructor.
    TParamStore params;
    // Both values differ from those given to the constructor (Bst and 49), otherwise the checks at
    // the end could not tell a replacement from the old state.
    params.SetVar(QStringLiteral("BstID"), Bst + 1000);
    params.SetVar(QStringLiteral("QltID"), 10);
    // The dialog was opened with show() and is hidden so that ShowDlg can bring it up anew. The
    // click on Cancel has to be queued before the call: ShowDlg returns only when the dialog is
    // closed, and the timer fires inside its event loop.
    dialog->hide();
    QTimer::singleShot(0, dialog.get(), [&] { dialog->bbCancel->click(); });
    dialog->ShowDlg(&params);
    EXPECT_EQ(dialog->BstID(), Bst + 1000);
    EXPECT_EQ(dialog->QltID(), 10);
}

} // namespace
