// The laboratory import dialog on a copy of the distribution database,
// driven as a user: an administrator in the mapping mode opens a report,
// assigns nutrients, units and the dry-matter flag with the keyboard and
// applies it to a raw material of the demo price list; an ordinary user with
// the same switch sees only the mapped values, read-only, and applies them
// to another raw; a refused import writes nothing.
#include "tests/dictionaries/raw/RawDbFixture.h"

#include "core/CmdLine.h"
#include "core/forms/FormSupport.h"
#include "dictionaries/raw/PriceListDct.h"
#include "dictionaries/raw/PriceListRaw.h"
#include "dictionaries/raw/forms/RawFrameHooks.h"
#include "quality/forms/LabQltAnalyzesImporterDlg.h"
#include "quality/labimport/Laboratory.h"
#include "tests/support/Shots.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr int DemoList = 2;

QString Example(const char* name) { return QStringLiteral(PABULON_LAB_EXAMPLES "/") + QString::fromLatin1(name); }

class LabImportDialog : public RawDbTest {
protected:
    void SetUp() override
    {
        RawDbTest::SetUp();
        Context.CurrentUserIsAdmin = [this] { return Admin; };
        RawFrameHooksOf(Context).PickQlts = [this](const TAppContext&, int) {
            ++Picks;
            return std::vector<int>{NextQlt};
        };
        RawFrameHooksOf(Context).PickMeasure = [this](const TAppContext&, int) {
            ++Picks;
            return NextMeasure;
        };
        Context.Service<TLabImportFileDialogs>().ChooseReport = [this](QWidget*) { return File; };
    }
    TPriceListRaw* Row(int rawID)
    {
        TPriceListRaw* row = nullptr;
        EXPECT_TRUE(AppPriceListDct(Context)->TryGetByRawID(DemoList, rawID, row));
        return row;
    }
    std::unique_ptr<TfmLabQltAnalyzesImporterDlg> Open(TPriceListRaw* row, const char* file)
    {
        // As the program started with "-lab": the mapping mode is the administrator's.
        auto dlg = std::make_unique<TfmLabQltAnalyzesImporterDlg>(Context, row, nullptr, true);
        dlg->show();
        File = Example(file);
        dlg->acLoadAnalysis->trigger();
        QApplication::processEvents();
        return dlg;
    }
    // Goes to a cell and presses a key there.
    static void KeyAt(TfmLabQltAnalyzesImporterDlg& dlg, int row, int column, Qt::Key key)
    {
        dlg.dgrAnalysis->setFocus();
        dlg.dgrAnalysis->setCurrentCell(row, column);
        QTest::keyClick(dlg.dgrAnalysis, key);
    }
    static QStringList Column(const TfmLabQltAnalyzesImporterDlg& dlg, int column)
    {
        QStringList texts;
        for (int r = 0; r < dlg.dgrAnalysis->rowCount(); ++r)
            texts << dlg.dgrAnalysis->item(r, column)->text();
        return texts;
    }
    int Rows(const char* table) { return Count(QStringLiteral("select count(*) from ") + QString::fromLatin1(table)); }

    bool Admin = true;
    int Picks = 0;
    int NextQlt = 0;
    int NextMeasure = 0;
    QString File;
    testing_support::TMessageBoxRecorder Boxes{TMsgAnswer::Yes};
};

TEST_F(LabImportDialog, AnAdministratorMapsAReportAndAnOrdinaryUserAppliesOnlyTheMappedValues)
{
    using D = TfmLabQltAnalyzesImporterDlg;
    {
        auto dlg = Open(Row(DemoRaw::Wheat), "cvas-sample.xml");
        ASSERT_TRUE(dlg->MappingMode());
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Результаты анализа [") + Example("cvas-sample.xml") + QStringLiteral("]"));
        EXPECT_EQ(dlg->lbLab->text(), QStringLiteral("Лаборатория: CVAS"));
        EXPECT_EQ(dlg->lbNum->text(), QStringLiteral("№ C-7781"));
        EXPECT_EQ(dlg->lbSampleDesc->text(), QStringLiteral("Исследуемый образец: Maize silage"));
        // Every parameter, by its id in the report.
        EXPECT_EQ(Column(*dlg, D::colSrcID), (QStringList{"Ash", "CP", "Oil"}));
        EXPECT_FALSE(dlg->dgrAnalysis->isColumnHidden(D::colSrcMeasure));
        EXPECT_TRUE(dlg->acSaveParams->isVisible());
        // CP: crude protein on dry matter in "%DM" = %.
        NextQlt = 7;
        KeyAt(*dlg, 1, D::colQltName, Qt::Key_Return);
        NextMeasure = 4;
        KeyAt(*dlg, 1, D::colMeasureName, Qt::Key_Return);
        KeyAt(*dlg, 1, D::colDryMatter, Qt::Key_Space);
        // Oil: crude fat, its unit already mapped with CP's.
        NextQlt = 9;
        KeyAt(*dlg, 2, D::colQltName, Qt::Key_Return);
        KeyAt(*dlg, 2, D::colDryMatter, Qt::Key_Space);
        EXPECT_EQ(Column(*dlg, D::colQltName), (QStringList{"", "Сырой протеин", "Сырой жир"}));
        EXPECT_EQ(Column(*dlg, D::colMeasureName), (QStringList{"%", "%", "%"}));
        EXPECT_EQ(dlg->dgrAnalysis->item(1, D::colDryMatter)->checkState(), Qt::Checked);
        testing_support::SaveShot(dlg.get(), "lab-import-mapping-mode");
        // The parameter list, sorted, for the laboratory's documentation.
        const QString listFile = Dir.filePath(QStringLiteral("LabAnalysis.txt"));
        Context.Service<TLabImportFileDialogs>().ChooseSaveFile = [&](QWidget*) { return listFile; };
        dlg->acSaveParams->trigger();
        QFile list(listFile);
        ASSERT_TRUE(list.open(QIODevice::ReadOnly));
        EXPECT_EQ(list.readAll(), QByteArray("'Ash',\n'CP',\n'Oil',\n"));
        QTest::mouseClick(dlg->bbOk, Qt::LeftButton);
        EXPECT_FALSE(dlg->isVisible()) << Boxes.Boxes().size();
        EXPECT_EQ(dlg->result(), QDialog::Accepted);
    }
    EXPECT_EQ(Picks, 3);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from LAB_QLT where LAB_ID = 52 and QOT_ID = 2")), 2);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from LAB_MEASURE where LAB_ID = 52")), 1);
    EXPECT_NEAR(Row(DemoRaw::Wheat)->RawQltList().GetByID(7)->ValueInDM(), 8.4, 1e-9);
    EXPECT_NEAR(Row(DemoRaw::Wheat)->RawQltList().GetByID(9)->ValueInDM(), 3.1, 1e-9);

    // An ordinary user with the same switch: only the mapped values, read-only.
    Admin = false;
    Picks = 0;
    auto dlg = Open(Row(DemoRaw::Barley), "cvas-sample.xml");
    EXPECT_FALSE(dlg->MappingMode());
    EXPECT_EQ(Column(*dlg, D::colQltName), (QStringList{"Сырой протеин", "Сырой жир"}));
    EXPECT_TRUE(dlg->dgrAnalysis->isColumnHidden(D::colSrcID));
    EXPECT_TRUE(dlg->dgrAnalysis->isColumnHidden(D::colSrcMeasure));
    EXPECT_FALSE(dlg->acSaveParams->isVisible());
    KeyAt(*dlg, 0, D::colQltName, Qt::Key_Return);
    KeyAt(*dlg, 0, D::colDryMatter, Qt::Key_Space);
    EXPECT_EQ(Picks, 0);
    EXPECT_EQ(dlg->dgrAnalysis->item(0, D::colDryMatter)->checkState(), Qt::Checked);
    // The find field filters the rows by the current column.
    dlg->dgrAnalysis->setCurrentCell(0, D::colValue);
    EXPECT_EQ(dlg->lbFind->text(), QStringLiteral("Искать в поле \"Значение\":"));
    QTest::keyClicks(dlg->edFindText, QStringLiteral("3,"));
    EXPECT_TRUE(dlg->dgrAnalysis->isRowHidden(0));
    EXPECT_FALSE(dlg->dgrAnalysis->isRowHidden(1));
    dlg->edFindText->clear();
    testing_support::SaveShot(dlg.get(), "lab-import-user-mode");
    // Applied to wheat before: asked, and Yes binds it to barley.
    QTest::mouseClick(dlg->bbOk, Qt::LeftButton);
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_TRUE(Boxes.Boxes()[0].Text.startsWith(QStringLiteral("Ранее этот анализ был загружен в другое сырье")));
    EXPECT_NEAR(Row(DemoRaw::Barley)->RawQltList().GetByID(7)->ValueInDM(), 8.4, 1e-9);
    EXPECT_EQ(Count(QStringLiteral("select HOT_RAW_ID from LAB_ANALYSE where ANALYSE_ID = 'C-7781'")), Row(DemoRaw::Barley)->ID());
    EXPECT_EQ(Count(QStringLiteral("select count(*) from LAB_QLT where LAB_ID = 52")), 2);
}

TEST_F(LabImportDialog, AReportOfSeveralSamplesOffersTheirDescriptionsAndReadsTheChosenOne)
{
    QStringList offered;
    TModalDriverScope driver([&](QDialog& d) {
        auto& choose = dynamic_cast<TfrmAnalisisChoose&>(d);
        EXPECT_EQ(choose.windowTitle(), QStringLiteral("Выбор анализа"));
        for (int i = 0; i < choose.lbItems->count(); ++i)
            offered << choose.lbItems->item(i)->text();
        EXPECT_EQ(choose.lbItems->currentRow(), 0);
        QTest::keyClick(choose.lbItems, Qt::Key_Down);
        choose.btOK->click();
    });
    auto dlg = Open(Row(DemoRaw::Wheat), "yarvet-sample.xml");
    EXPECT_EQ(offered, (QStringList{"Haylage first cut", "Haylage second cut"}));
    EXPECT_EQ(dlg->lbNum->text(), QStringLiteral("№ Y-302"));
    EXPECT_EQ(Column(*dlg, TfmLabQltAnalyzesImporterDlg::colSrcID), (QStringList{"CP", "Lys", "VEM"}));
}

TEST_F(LabImportDialog, ARefusedImportLeavesTheRowCountsUnchanged)
{
    const char* tables[] = {"LAB_QLT", "LAB_MEASURE", "LAB_ANALYSE", "LAB_ANALYSE_VALUES"};
    Exec(QStringLiteral("insert into LAB_QLT (LAB_ID, EXTERNAL_QLT_ID, QLT_ID, QOT_ID) values (51, 'Protein', 7, 1)"));
    std::vector<int> before;
    for (const char* t : tables)
        before.push_back(Rows(t));
    // A file of no known laboratory: the dialog is not shown.
    File = Example("README.md");
    EXPECT_THROW(TfmLabQltAnalyzesImporterDlg::ShowModalBrowser(Context, nullptr, Row(DemoRaw::Wheat)), Exception);
    // A mapped nutrient without its unit: OK stays open on that row.
    const double protein = Row(DemoRaw::Wheat)->RawQltList().GetByID(7)->Value();
    {
        auto dlg = Open(Row(DemoRaw::Wheat), "fendrill-sample.xml");
        KeyAt(*dlg, 0, TfmLabQltAnalyzesImporterDlg::colValue, Qt::Key_Down);
        QTest::mouseClick(dlg->bbOk, Qt::LeftButton);
        EXPECT_TRUE(dlg->isVisible());
        ASSERT_EQ(Boxes.Boxes().size(), 1u);
        EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Параметру Protein не сопоставлена единица измерения"));
        EXPECT_EQ(dlg->dgrAnalysis->item(dlg->dgrAnalysis->currentRow(), 0)->text(), QStringLiteral("Protein"));
        QTest::mouseClick(dlg->bbCancel, Qt::LeftButton);
    }
    for (size_t i = 0; i < std::size(tables); ++i)
        EXPECT_EQ(Rows(tables[i]), before[i]) << tables[i];
    EXPECT_DOUBLE_EQ(Row(DemoRaw::Wheat)->RawQltList().GetByID(7)->Value(), protein);
}

} // namespace
