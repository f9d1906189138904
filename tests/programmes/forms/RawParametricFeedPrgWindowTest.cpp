// The raw price sweep window over the demo feed programme with sunflower
// meal at most 40 t, driven as a user drives it: it opens on the raw of the
// programme grid's current row, swept over its default eleven prices; a
// step of 0, a negative step and bounds the wrong way round are refused
// with a message and change nothing; a long sweep is asked about first;
// another raw in the list is swept at once; the print previews the table.
// Every recipe is as it was after each sweep. With PABULON_SHOTS set the
// window is saved there as a picture.
#include "tests/recipes/data/RcpDump.h"
#include "tests/programmes/DemoProgrammeFixture.h"
#include "tests/support/TestSupport.h"

#include "core/forms/FormSupport.h"
#include "localisation/LCStrings.h"
#include "platform/grid/ResultsGrid.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/ReportServices.h"
#include "platform/base/ScopeGuard.h"
#include "programmes/forms/RawParametricAnalysisFeedPrgDlg.h"
#include "recipes/model/RcpRaw.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using testing_support::TMessageBoxRecorder;

void SaveShot(QWidget& window, const char* name)
{
    const QString dir = qEnvironmentVariable("PABULON_SHOTS");
    if (dir.isEmpty())
        return;
    window.resize(1280, 640);
    window.show();
    QApplication::processEvents();
    window.grab().save(QDir(dir).filePath(QString::fromLatin1(name)));
}

void Type(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

QStringList Recipes(const TMultiBlendDM& dm)
{
    QStringList out;
    for (const auto& rcp : dm.Recipes())
        out << DumpRecipe(*rcp) << QString::number(rcp->OutCost(), 'g', 17);
    return out;
}

class RawParametricFeedPrgWindow : public TDemoProgrammeFixture {
protected:
    void SetUp() override
    {
        TDemoProgrammeFixture::SetUp();
        if (HasFatalFailure())
            return;
        Wheat = RawOf("WHEAT");
        DM->SetFeedPrgRawMax(Sunflower, 40);
        ASSERT_TRUE(Opt().PerformOptimize(opFast));
        DM->Grids().BuildData(true);
        ASSERT_TRUE(DM->Grids().mdsMultiBlendData.Locate(QStringLiteral("RAW_ID"), Sunflower));
    }
    static TfmRawParametricAnalysysFeedPrgDlg::TReportLoader Loader()
    {
        return [](TfrxReport& report, const QString& name) {
            // The preview opens through the program's modal show.
            auto services = std::make_shared<TfrxReportServices>();
            services->ExecModal = [](QDialog& dialog) { return ExecModal(dialog); };
            report.SetServices(std::move(services));
            report.LoadFromFile(QDir(testing_support::ProgramDir()).filePath(QStringLiteral("reports/") + name +
                                                                             QStringLiteral(".fr3")));
        };
    }
    // The titles of the columns the user sees.
    static QStringList Titles(const TResultsGrid& grid)
    {
        QStringList titles;
        for (int c = 0; c < grid.Columns().Count(); ++c)
            titles << grid.Columns()[c]->Title().Caption();
        return titles;
    }
    // How the grid draws a cell of a row: its font and colours.
    static TColCellParamsEh CellLook(TResultsGrid& grid, int row, int column)
    {
        TColCellParamsEh params;
        params.Row = row;
        params.Font = grid.font();
        const TDataSet::TRecordScope scope(grid.Table(), row);
        grid.Events().OnGetCellParams(&grid, grid.Columns()[column], params);
        return params;
    }
    static void ClickCell(TResultsGrid& grid, int row, int column)
    {
        const QModelIndex index = grid.Model()->index(row, column);
        static_cast<QAbstractItemView&>(grid).scrollTo(index);
        grid.setFocus();
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, grid.visualRect(index).center());
        QApplication::processEvents();
        ASSERT_EQ(grid.CurrentRow(), row);
    }

    int Wheat = 0;
};

TEST_F(RawParametricFeedPrgWindow, OpensSweptOnTheCurrentRawAndRefusesBadRangesWithAMessage)
{
    const QStringList before = Recipes(*DM);
    TMessageBoxRecorder boxes;
    TfmRawParametricAnalysysFeedPrgDlg dlg(*DM, Opt(), Loader());
    dlg.show();
    // F5 is the window's key: the window has to be the active one.
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    EXPECT_EQ(dlg.cbxRawList->currentData().toInt(), Sunflower);
    EXPECT_EQ(dlg.cbxRawList->count(), DM->Grids().mdsMultiBlendData.RecordCount());
    TResultsGrid& grid = *dlg.dgrAnalysis;
    ASSERT_EQ(grid.Columns().Count(), 12);
    ASSERT_GE(grid.RowCount(), 4);
    EXPECT_EQ(grid.CurrentRow(), 0);
    EXPECT_EQ(grid.FrozenCols(), 1) << "the names stay in sight";
    EXPECT_EQ(grid.Columns()[0]->Title().Caption(), LC("Наименование"));
    EXPECT_EQ(grid.Columns()[0]->Width(), 260);
    EXPECT_EQ(grid.Columns()[1]->Width(), 100);
    EXPECT_EQ(grid.Columns()[1]->Title().Alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    const int name = 1; // behind the hidden row key
    EXPECT_EQ(grid.CellText(0, name), LC("СТОИМОСТЬ КОРМОВОЙ ПРОГРАММЫ"));
    EXPECT_EQ(grid.CellText(1, name), LC("РАЗНИЦА"));
    EXPECT_EQ(grid.CellText(2, name), LC("ТОННЫ"));
    EXPECT_EQ(grid.CellText(0, 2), QLocale().toString(grid.CellValue(0, 2).toDouble(), 'f', 2));
    // Summary rows: a bold caption on the fixed colour; a saving bold in
    // green; raw rows plain, odd ones striped.
    EXPECT_TRUE(CellLook(grid, 0, 0).Font.bold());
    EXPECT_EQ(CellLook(grid, 0, 0).Background, grid.palette().button().color());
    EXPECT_FALSE(CellLook(grid, 3, 0).Font.bold());
    EXPECT_NE(CellLook(grid, 3, 0).Background, CellLook(grid, 4, 0).Background);
    for (int c = 1; c < grid.Columns().Count(); ++c)
        if (grid.CellValue(1, c + 1).toDouble() < 0) {
            EXPECT_TRUE(CellLook(grid, 1, c).Font.bold());
            EXPECT_EQ(CellLook(grid, 1, c).FontColor, QColor(0x00, 0x9F, 0x00));
        } else {
            EXPECT_FALSE(CellLook(grid, 1, c).Font.bold());
        }
    EXPECT_EQ(dlg.gbxPriceParams->title().contains(QStringLiteral("%s")), false);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(Recipes(*DM), before);
    SaveShot(dlg, "raw-sweep-feed-programme.png");
    const QStringList titles = Titles(grid);

    struct {
        QString Min, Max, Step;
        QString Message;
    } refused[] = {
        {dlg.edtMin->text(), dlg.edtMax->text(), QStringLiteral("0"),
         LC("Неверное значение шага изменения цены 1 тонны сырья.\r\nУкажите значение шага отличное от нуля.")},
        {dlg.edtMin->text(), dlg.edtMax->text(), QStringLiteral("-100"), LC("Шаг анализа должен быть больше нуля.")},
        {dlg.edtMax->text(), dlg.edtMin->text(), QStringLiteral("100"),
         LC("Минимальная цена 1 тонны сырья больше максимальной.\r\nУкажите правильное значение минимальной и "
            "максимальной цены 1 тонны сырья.")},
    };
    const QString min = dlg.edtMin->text(), max = dlg.edtMax->text(), step = dlg.edtStep->text();
    for (const auto& c : refused) {
        boxes.Clear();
        Type(dlg.edtMin, c.Min);
        Type(dlg.edtMax, c.Max);
        Type(dlg.edtStep, c.Step);
        QTest::keyClick(dlg.edtStep, Qt::Key_F5);
        ASSERT_EQ(boxes.Boxes().size(), 1u) << c.Step.toStdString();
        EXPECT_EQ(boxes.Boxes()[0].Text, c.Message);
        EXPECT_EQ(Titles(grid), titles) << "the table stays as it was";
    }
    EXPECT_EQ(Recipes(*DM), before);

    // A sweep of more than 20 steps is asked about; Yes cancels it.
    Type(dlg.edtMin, min);
    Type(dlg.edtMax, max);
    Type(dlg.edtStep, QStringLiteral("1"));
    boxes.Clear();
    boxes.SetAnswer(TMsgAnswer::Yes);
    QTest::mouseClick(dlg.btnRun, Qt::LeftButton);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Icon, TMsgIcon::Question);
    EXPECT_EQ(Titles(grid), titles);
    // The user goes to the analysed raw's tonnes by click and key.
    ClickCell(grid, 1, 3);
    QTest::keyClick(&grid, Qt::Key_Down);
    ASSERT_EQ(grid.CurrentRow(), 2);
    // A shorter one runs at once and stays on that row.
    Type(dlg.edtStep, QString::number(QLocale().toDouble(step) * 2));
    boxes.Clear();
    QTest::mouseClick(dlg.btnRun, Qt::LeftButton);
    EXPECT_TRUE(boxes.Boxes().empty());
    // Six prices and the current one between them.
    EXPECT_EQ(grid.Columns().Count(), 1 + 7);
    EXPECT_EQ(grid.CellText(grid.CurrentRow(), name), LC("ТОННЫ"));
    EXPECT_EQ(Recipes(*DM), before);
}

TEST_F(RawParametricFeedPrgWindow, AnotherRawIsSweptAtOnceAndThePrintPreviewsTheTable)
{
    const QStringList before = Recipes(*DM);
    TMessageBoxRecorder boxes;
    TfmRawParametricAnalysysFeedPrgDlg dlg(*DM, Opt(), Loader());
    dlg.show();
    const int wheatItem = dlg.cbxRawList->findData(Wheat);
    ASSERT_GE(wheatItem, 0);
    // Through the list's keys, as a user picks it.
    dlg.cbxRawList->setFocus();
    const int steps = wheatItem - dlg.cbxRawList->currentIndex();
    for (int i = 0; i < std::abs(steps); ++i)
        QTest::keyClick(dlg.cbxRawList, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(dlg.cbxRawList->currentData().toInt(), Wheat);
    const double price = TAbstMultiBlendDM::GetRcpRawByID(DM->GetRcp(0), Wheat)->RawPrice();
    EXPECT_EQ(dlg.Analysis().Table().RawID, Wheat);
    EXPECT_EQ(dlg.Analysis().Table().Prices[5], price);
    EXPECT_EQ(Titles(*dlg.dgrAnalysis).value(6), QLocale().toString(price, 'f', 2));
    EXPECT_EQ(Recipes(*DM), before);
    EXPECT_TRUE(boxes.Boxes().empty());

    // The preview opens through the program's modal show (the loader's services).
    QStringList texts;
    TDialogDriver<TfrxPreviewForm> preview([&](TfrxPreviewForm& form) {
        for (int p = 0; p < form.PageCount(); ++p)
            texts << form.PageTexts(p);
        form.FitPageWidth();
        SaveShot(form, "raw-sweep-feed-programme-print.png");
    });
    QTest::mouseClick(dlg.btnPrint, Qt::LeftButton);
    ASSERT_EQ(preview.Count, 1);
    const QString all = texts.join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(dlg.cbxRawList->currentText())) << all.toStdString();
    EXPECT_TRUE(all.contains(LC("СТОИМОСТЬ КОРМОВОЙ ПРОГРАММЫ"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QLocale().toString(price, 'f', 2))) << all.toStdString();
    EXPECT_TRUE(boxes.Boxes().empty());
}

} // namespace

// A programme-wide minimum the recipes cannot take: at no price is there a
// programme, so every price costs nothing (the failed optimisation leaves
// no recipe optimal over its cleared shares). The recipes are as before.
TEST_F(RawParametricFeedPrgWindow, AProgrammeNoPriceCanMakeCostsNothingAtEveryPrice)
{
    DM->SetFeedPrgRawMax(Sunflower, 0);
    DM->SetFeedPrgRawMin(Sunflower, 900);
    const QStringList before = Recipes(*DM);
    TMessageBoxRecorder boxes;
    TfmRawParametricAnalysysFeedPrgDlg dlg(*DM, Opt(), Loader());
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    TResultsGrid& grid = *dlg.dgrAnalysis;
    ASSERT_EQ(grid.Columns().Count(), 12);
    // The cost, 0 at every price, is a row that says nothing and is left
    // out; the difference is the whole cost before, at every price.
    const int name = 1; // behind the hidden row key
    ASSERT_GE(grid.RowCount(), 1);
    EXPECT_EQ(grid.CellText(0, name), LC("РАЗНИЦА"));
    const double before0 = grid.CellValue(0, 2).toDouble();
    EXPECT_LT(before0, 0);
    for (int c = 1; c < grid.Columns().Count(); ++c)
        EXPECT_EQ(grid.CellValue(0, c + 1).toDouble(), before0) << grid.Columns()[c]->Title().Caption().toStdString();
    EXPECT_EQ(Recipes(*DM), before);
}
