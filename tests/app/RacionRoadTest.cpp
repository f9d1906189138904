// The road of a cattle nutritionist from the main window to the demo dairy
// ration and back, offscreen on a copy of the distribution database with its
// demo archive, driven through the windows: the menu opens the ration
// archive, Enter opens the demo ration in the ration editor, the editor
// optimises it to the demo set's least cost, the page "Факториальный
// принцип" refuses an implausible cow with every complaint in one box and
// calculates the limits of the demo cow, to which the ration is optimised,
// manual composition changes the feed mass by 10 % through its dialog, undo
// takes back the mass change, the mode, the optimisation and the
// calculation, the ration is optimised to the reference again and saved,
// and a feeding section is added (refused without heads) and saved. Each
// step leaves a picture when PABULON_SHOTS names a folder.
#include "ArchiveRoadSupport.h"
#include "tests/recipes/editing/forms/SetupWindowsSupport.h"

#include "core/forms/FormSupport.h"
#include "platform/grid/DBGridEh.h"
#include "recipes/editing/RacionDM.h"
#include "recipes/editing/forms/MixAttrChoices.h"
#include "recipes/editors/forms/RacionCalcRequirement.h"
#include "recipes/editors/forms/RacionEditor.h"
#include "recipes/editors/forms/RacionVolumeChangeDlg.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/optimisation/SOptimizer.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <cmath>
#include <map>
#include <utility>

namespace {

// RUB per head and day, as the demo set was checked.
constexpr double kDairyRationLeastCost = 311.73;
constexpr int kNel = 102, kCrudeProtein = 7;

class RacionRoad : public ArchiveRoadTest {
protected:
    bool WithDemoRecipes() const override { return true; }

    // A click on the tool bar's button of the action.
    static void ClickAction(QToolBar* bar, QAction* action)
    {
        auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
        if (button && button->isVisible())
            QTest::mouseClick(button, Qt::LeftButton);
        else
            action->trigger();
        QApplication::processEvents();
    }
    static void ClickTab(QTabWidget* pages, QWidget* page)
    {
        QTabBar* bar = pages->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(pages->indexOf(page)).center());
        QApplication::processEvents();
    }
    static std::map<int, double> Amounts(const TMixedFeedRcpData& rcp)
    {
        std::map<int, double> amounts;
        for (const auto& line : rcp.RawList())
            amounts[line->RawID()] = line->RawPct();
        return amounts;
    }
};

TEST_F(RacionRoad, TheDemoRationCalculatedChangedUndoneOptimisedAndSaved)
{
    Start();
    ASSERT_TRUE(Online());
    Boxes.SetAnswer(TMsgAnswer::Yes);
    ShowMainWindow();

    // 1. The ration archive from the menu, with the demo ration.
    auto* archive = OpenArchiveFromMenu<TfmRacionListBrowser>();
    ASSERT_NE(archive, nullptr);
    ASSERT_EQ(archive->DefaultDataSet()->RecordCount(), 1) << "the demo ration";
    const int demoID = archive->DefaultDataSet()->FieldByName(QStringLiteral("RCP_ID")).AsInteger();
    Shot(Panel.get(), "racion-01-archive");

    // 2. The editor.
    bool worked = false;
    double savedCost = 0;
    std::map<int, double> saved;
    OnEditor<TfmRacionEditor>(
        [&](TfmRacionEditor& editor) {
            worked = true;
            TRacionDM& dm = editor.RacionDM();
            TRacionRcpData* racion = dm.ActiveRacion();
            ASSERT_NE(racion, nullptr);
            EXPECT_EQ(racion->RcpID(), demoID);
            Shot(&editor, "racion-02-editor");
            auto* form = editor.pnlMixAttributes->findChild<QFormLayout*>();
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(qobject_cast<QLabel*>(form->labelForField(editor.edtAttrCost1T))->text(), QStringLiteral("Стоимость:"));
            EXPECT_FALSE(editor.AttrChoices->cbxTypeKorm->isVisible()) << "no compound-feed type";
            EXPECT_FALSE(editor.edtAttrCostWLost->isVisible()) << "no mill losses";

            // Optimised as it stands: the demo set's least cost.
            ClickAction(editor.tbMain, editor.acRcpOptimization);
            EXPECT_EQ(racion->OptResult(), OptResults::Optimal)
                << racion->Calc().StatusMsg().join(QLatin1Char('\n')).toStdString();
            EXPECT_NEAR(racion->RawCost(), kDairyRationLeastCost, kDairyRationLeastCost * 1e-4);
            const double productNel = racion->GetQltByID(kNel)->QltMin();
            std::map<int, std::pair<double, double>> productLimits;
            for (TRcpQlt* qlt : racion->BalancedQltList())
                productLimits[qlt->ID()] = {qlt->QltMin(), qlt->QltMax()};
            EXPECT_GE(productLimits.size(), 12u) << "the demo ration's norms";
            const std::map<int, double> optimised = Amounts(*racion);
            Shot(&editor, "racion-03-editor-optimised");

            // The requirement page shows the cow the ration was made for.
            ClickTab(editor.pgcRcpQM, editor.tsRacionFactorial);
            ASSERT_EQ(editor.pgcRcpQM->currentWidget(), editor.tsRacionFactorial);
            TfmRacionCalcRequirement& page = *editor.fmRacionCalcRequirement;
            EXPECT_TRUE(page.isVisible());
            EXPECT_EQ(page.tcBeastType->currentIndex(), 3) << "cows";
            EXPECT_DOUBLE_EQ(page.edBodyWeight->value(), 650);
            EXPECT_DOUBLE_EQ(page.edUdoi->value(), 30);
            EXPECT_DOUBLE_EQ(page.edMilkFat->value(), 3.8);
            EXPECT_DOUBLE_EQ(page.edMilkProtein->value(), 3.2);
            EXPECT_EQ(page.bbOK->text(), QStringLiteral("Рассчитать"));
            EXPECT_FALSE(page.bbCancel->isVisible());
            Shot(&editor, "racion-04-requirement-page");

            // An implausible cow: every complaint in one box, nothing changed.
            TypeNumber(page.edBodyWeight, QStringLiteral("5000"));
            TypeNumber(page.edUdoi, QStringLiteral("300"));
            const int steps = dm.History().UndoRedoMgr().UndoItemCount();
            const size_t boxes = Boxes.Boxes().size();
            QTest::mouseClick(page.bbOK, Qt::LeftButton);
            QApplication::processEvents();
            ASSERT_EQ(Boxes.Boxes().size(), boxes + 1);
            EXPECT_EQ(Boxes.Boxes().back().Text, QStringLiteral("Некорректное значение массы животного\r\n"
                                                                "Некорректное значение суточного удоя"));
            EXPECT_EQ(dm.History().UndoRedoMgr().UndoItemCount(), steps);
            EXPECT_DOUBLE_EQ(racion->GetQltByID(kNel)->QltMin(), productNel);
            EXPECT_TRUE(page.isVisible()) << "the page stays";

            // The demo cow: the limits of the requirement scripts, one step.
            TypeNumber(page.edBodyWeight, QStringLiteral("650"));
            TypeNumber(page.edUdoi, QStringLiteral("30"));
            QTest::mouseClick(page.bbOK, Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_EQ(dm.History().UndoRedoMgr().UndoItemCount(), steps + 1);
            // The demo cow's factorial norms are the demo ration's own.
            for (const auto& [id, limits] : productLimits) {
                const TRcpQlt* qlt = racion->GetQltByID(id);
                ASSERT_NE(qlt, nullptr) << id;
                EXPECT_NEAR(qlt->QltMin(), limits.first, 1e-6) << qlt->QltName().toStdString();
                EXPECT_NEAR(qlt->QltMax(), limits.second, 1e-6) << qlt->QltName().toStdString();
            }
            EXPECT_DOUBLE_EQ(racion->GetQltByID(kNel)->QltMin(), 138);
            EXPECT_DOUBLE_EQ(racion->GetQltByID(kCrudeProtein)->QltMin(), 3500);
            Shot(&editor, "racion-05-requirement-calculated");

            // Optimised to the cow's limits: the demo ration again, and its
            // energy and protein allow the milk it was made for.
            ClickAction(editor.tbMain, editor.acRcpOptimization);
            EXPECT_EQ(racion->OptResult(), OptResults::Optimal)
                << racion->Calc().StatusMsg().join(QLatin1Char('\n')).toStdString();
            EXPECT_NEAR(racion->RawCost(), kDairyRationLeastCost, kDairyRationLeastCost * 1e-4);
            for (const auto& [id, kg] : optimised)
                EXPECT_NEAR(Amounts(*racion)[id], kg, 0.0005 + 1e-9) << id;
            EXPECT_GE(racion->MilkFromNEL(), 29.9);
            EXPECT_GE(racion->MilkFromPP(), 29.9);
            const std::map<int, double> forTheCow = Amounts(*racion);

            // The feed mass: in manual composition only, by 10 % through the dialog.
            const size_t before = Boxes.Boxes().size();
            TDialogDriver<TfmRacionVolumeChangeDlg> volume([](TfmRacionVolumeChangeDlg& dlg) {
                QTest::mouseClick(dlg.rgRacionVolume[0], Qt::LeftButton);
                TypeNumber(dlg.edtRacionVolume[0], QStringLiteral("10"));
                Shot(&dlg, "racion-06-feed-mass-dialog");
                QTest::mouseClick(dlg.bbOK, Qt::LeftButton);
            });
            editor.acRacionVolumeChange->trigger();
            QApplication::processEvents();
            EXPECT_EQ(volume.Count, 0) << "refused outside manual composition";
            ASSERT_EQ(Boxes.Boxes().size(), before + 1);
            EXPECT_TRUE(Boxes.Boxes().back().Text.contains(QStringLiteral("\"Составление рациона вручную\"!")))
                << Boxes.Boxes().back().Text.toStdString();
            ClickAction(editor.tbMain, editor.acCalcMixByManually);
            ASSERT_TRUE(editor.acCalcMixByManually->isChecked());
            editor.acRacionVolumeChange->trigger();
            QApplication::processEvents();
            ASSERT_EQ(volume.Count, 1);
            for (const auto& [id, kg] : forTheCow)
                EXPECT_NEAR(racion->GetRawByID(id)->RawPct(), kg * 1.1, 0.0005 + 1e-9) << id;
            Shot(&editor, "racion-07-feed-mass-changed");

            // Undo: the mass change, the mode, the optimisation, the calculation.
            for (int i = 0; i < 4; ++i)
                ClickAction(editor.tbMain, editor.acUndo);
            EXPECT_EQ(Amounts(*racion), optimised);
            EXPECT_FALSE(editor.acCalcMixByManually->isChecked());
            EXPECT_DOUBLE_EQ(racion->GetQltByID(kNel)->QltMin(), productNel) << "the product's limits again";

            // Optimised again to the reference, and saved.
            ClickAction(editor.tbMain, editor.acRcpOptimization);
            EXPECT_NEAR(racion->RawCost(), kDairyRationLeastCost, kDairyRationLeastCost * 1e-4);
            ClickAction(editor.tbMain, editor.acSave);
            savedCost = racion->RawCost();
            saved = Amounts(*racion);
            Shot(&editor, "racion-08-editor-saved");

            // A feeding section: added from the grid's menu, refused without heads.
            ClickTab(editor.pgcRcpQM, editor.tsRacionSection);
            EXPECT_FALSE(editor.acDelRacionSection->isEnabled()) << "no section to delete";
            EXPECT_TRUE(editor.dgrRacionSection->ReadOnly());
            editor.acAddRacionSection->trigger();
            QApplication::processEvents();
            ASSERT_EQ(racion->Sections().Count(), 1);
            EXPECT_EQ(racion->Sections().Items(0)->Name(), QStringLiteral("Секция №1"));
            EXPECT_TRUE(editor.acDelRacionSection->isEnabled());
            const auto typeHeads = [&](const char* text) {
                TDBGridEh* grid = editor.dgrRacionSection;
                // A refused value stays in its cell until the user lets it go.
                if (QWidget* open = grid->InplaceEditor())
                    QTest::keyClick(open, Qt::Key_Escape);
                grid->setFocus();
                TColumnEh* column = FindGridColumn(grid, QStringLiteral("RCP_%1").arg(demoID));
                ASSERT_NE(column, nullptr);
                grid->SetSelectedIndex(column->Index());
                QTest::keyClick(grid, text[0]);
                QWidget* cell = grid->InplaceEditor();
                ASSERT_NE(cell, nullptr);
                QTest::keyClicks(cell, QString::fromLatin1(text + 1));
                QTest::keyClick(cell, Qt::Key_Return);
                QApplication::processEvents();
            };
            const size_t refusals = Boxes.Boxes().size();
            typeHeads("0");
            ASSERT_EQ(Boxes.Boxes().size(), refusals + 1);
            EXPECT_EQ(Boxes.Boxes().back().Text, QStringLiteral("Количество голов секции должно быть не меньше 1."));
            EXPECT_EQ(racion->Sections().Items(0)->HeadNumber(), 1);
            typeHeads("25");
            EXPECT_EQ(racion->Sections().Items(0)->HeadNumber(), 25);
            Shot(&editor, "racion-09-sections");
            ClickAction(editor.tbMain, editor.acSave);
        },
        TAfterWork::Close, {1400, 900});
    archive->dgrDDB->setFocus();
    QTest::keyClick(archive->dgrDDB, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_TRUE(worked);
    EXPECT_NEAR(savedCost, kDairyRationLeastCost, kDairyRationLeastCost * 1e-4);
    for (const auto& [id, kg] : saved)
        EXPECT_NEAR(Scalar(QStringLiteral("select RAW_PERCENT from RCPREP where RCP_ID = ? and RAW_ID = ?"), {demoID, id})
                        .toDouble(),
                    kg, 1e-9)
            << id;
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from SECTIONS where RACION_ID = ?"), {demoID}).toInt(), 1);
}

} // namespace

namespace {

// The archive is titled as the ration archive, and closing a changed ration
// asks about that ration: its number and its name, not its kind.
TEST_F(RacionRoad, TheArchiveIsTheRationArchiveAndClosingAChangedRationNamesIt)
{
    Start();
    ASSERT_TRUE(Online());
    ShowMainWindow();
    auto* archive = OpenArchiveFromMenu<TfmRacionListBrowser>();
    ASSERT_NE(archive, nullptr);
    EXPECT_TRUE(archive->windowTitle().startsWith(QStringLiteral("Архив рационов ("))) << archive->windowTitle().toStdString();
    const int demoID = archive->DefaultDataSet()->FieldByName(QStringLiteral("RCP_ID")).AsInteger();
    const int number = Scalar(QStringLiteral("select DOC_NUM from DOC_DCT where DOC_ID = ?"), {demoID}).toInt();
    const QString name = Scalar(QStringLiteral("select r.RAW_NAME from RCPLIST l join V_RAW_DICT r on r.RAW_ID = l.PROD_ID where l.RCP_ID = ?"), {demoID}).toString();
    Shot(Panel.get(), "racion-10-archive-title");
    QString question;
    bool worked = false;
    OnEditor<TfmRacionEditor>(
        [&](TfmRacionEditor& editor) {
            worked = true;
            ClickAction(editor.tbMain, editor.acRcpOptimization);
            Boxes.SetAnswer(TMsgAnswer::Cancel);
            const size_t before = Boxes.Boxes().size();
            EXPECT_FALSE(editor.close());
            ASSERT_EQ(Boxes.Boxes().size(), before + 1);
            question = Boxes.Boxes().back().Text;
            Boxes.SetAnswer(TMsgAnswer::No);
        },
        TAfterWork::Close, {1400, 900});
    archive->dgrDDB->setFocus();
    QTest::keyClick(archive->dgrDDB, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_TRUE(worked);
    EXPECT_EQ(question, QStringLiteral("Сохранить изменения в рационе № %1 \"%2\"?").arg(number).arg(name))
        << question.toStdString();
}

} // namespace
