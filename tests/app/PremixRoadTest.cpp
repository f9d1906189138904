// The road of a premix plant's technologist, offscreen on a copy of the
// distribution database with its demo premixes: the archive menu opens the
// premix archive, Enter opens the broiler premix in the premix editor, the
// concentration and the required choline are typed, the doses are read
// against values worked out by hand (grams per tonne of premix and of feed,
// kilograms per mixer load, the filler making up the 100 %), a component is
// weighed per mixer load through its dose dialog, the premix is saved, and
// opened again it is the premix saved.
// Each step leaves a picture when PABULON_SHOTS names a folder.
#include "ArchiveRoadSupport.h"
#include "tests/recipes/editing/forms/SetupWindowsSupport.h"

#include "platform/base/Format.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"
#include "platform/report/ReportPreview.h"
#include "core/forms/FormSupport.h"
#include "recipes/editing/PremixBlendDM.h"
#include "recipes/editing/forms/MixEditorCommands.h"
#include "recipes/editing/forms/MixEditorTypes.h"
#include "recipes/editors/forms/PremixComponentMenus.h"
#include "recipes/editors/forms/PremixEditor.h"
#include "recipes/editors/forms/PrmxDoseDlgs.h"
#include "recipes/editors/forms/PrmxListBrowser.h"
#include "recipes/editors/forms/PrmxPrintActions.h"
#include "recipes/model/PremixRcpData.h"
#include "recipes/model/RcpQlt.h"

#include <QApplication>
#include <QDirIterator>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

// The demo broiler premix's components (raw ids) and the nutrients they carry.
constexpr int kMethionineSource = 2026;
constexpr int kLysineSource = 2025;
constexpr int kCholineSource = 2029;
constexpr int kFiller = 2007;
constexpr int kCholine = 88;
constexpr int kLysine = 20;
constexpr int kMethionine = 22;

class PremixRoad : public ArchiveRoadTest {
protected:
    void SetUp() override
    {
        ArchiveRoadTest::SetUp();
        ASSERT_TRUE(testing_support::CopyDistributionDb(DbFile, true)) << "the demo premixes";
        Start();
        ASSERT_TRUE(Online());
        ShowMainWindow();
    }
    TfmPrmxListBrowser* OpenPremixArchive()
    {
        QAction* entry = Panel->FindMenuItem(QStringLiteral("TfmPrmxListBrowser"));
        EXPECT_NE(entry, nullptr) << "the premix archive is in the menu";
        if (!entry)
            return nullptr;
        entry->trigger();
        QApplication::processEvents();
        for (QMdiSubWindow* w : Panel->WorkArea->subWindowList())
            if (auto* archive = qobject_cast<TfmPrmxListBrowser*>(w->widget()))
                return archive;
        ADD_FAILURE() << "no premix archive";
        return nullptr;
    }
    // Enter on the archive's row of the premix; `work` runs in the editor.
    void OpenWith(TfmPrmxListBrowser& archive, int rcpID, std::function<void(TfmPremixEditor&)> work)
    {
        ASSERT_TRUE(archive.fdsDct.Locate(QStringLiteral("RCP_ID"), rcpID));
        bool opened = false;
        OnEditor(
            [&](TfmRecipeEditor& editor) {
                auto* premix = qobject_cast<TfmPremixEditor*>(&editor);
                ASSERT_NE(premix, nullptr) << "a premix opens in the premix editor";
                opened = true;
                work(*premix);
            },
            TAfterWork::Close, {1500, 950});
        archive.dgrDDB->setFocus();
        QTest::keyClick(archive.dgrDDB, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_TRUE(opened);
    }
    static TPremixRaw& Line(TfmPremixEditor& editor, int rawID)
    {
        return dynamic_cast<TPremixRaw&>(*editor.PrmxDM().ActivePremix()->GetRawByID(rawID));
    }
    // Text typed into an attribute edit, then Tab.
    static void TypeAttribute(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
        QApplication::processEvents();
    }
    // The premix's column of the grid's current row: F2, the text, Enter.
    static void TypeIntoColumn(TfmPremixEditor& editor, TDBGridEh* grid, TMultiblendDataSetType type,
                               TMultiBlendCollumnType kind, const QString& text)
    {
        TColumnEh* column = editor.ColumnsCache().RcpColumn(0, type, kind);
        ASSERT_NE(column, nullptr);
        grid->setFocus();
        grid->SetSelectedIndex(column->Index());
        QTest::keyClick(grid, Qt::Key_F2);
        auto* cell = qobject_cast<QLineEdit*>(grid->InplaceEditor());
        ASSERT_NE(cell, nullptr);
        cell->selectAll();
        QTest::keyClicks(cell, text);
        QTest::keyClick(cell, Qt::Key_Return);
        QApplication::processEvents();
        if (QWidget* open = grid->InplaceEditor())
            QTest::keyClick(open, Qt::Key_Escape);
        editor.PostGridEdits();
    }
    int DemoPremixID(const char* productKey)
    {
        return Scalar(QStringLiteral("select min(l.RCP_ID) from RCPLIST l join RAW_DICT r on r.RAW_ID = l.PROD_ID "
                                     "where r.EXTERNAL_ID = ?"),
                      {QString::fromLatin1(productKey)})
            .toInt();
    }
};

TEST_F(PremixRoad, ADemoPremixIsDosedSavedAndOpensAgainAsSaved)
{
    TfmPrmxListBrowser* archive = OpenPremixArchive();
    ASSERT_NE(archive, nullptr);
    EXPECT_EQ(archive->fdsDct.RecordCount(), 2) << "the two demo premixes";
    const int rcpID = DemoPremixID("PMX_BR_AA");
    ASSERT_NE(rcpID, 0);
    Shot(Panel.get(), "premix-01-archive");

    double savedCholineShare = 0;
    OpenWith(*archive, rcpID, [&](TfmPremixEditor& editor) {
        EXPECT_TRUE(editor.windowTitle().startsWith(QStringLiteral("ПРЕМИКС (ID %1)").arg(rcpID)))
            << editor.windowTitle().toStdString();
        EXPECT_FALSE(editor.acRcpOptimization->isVisible()) << "a premix is not optimised";
        EXPECT_EQ(editor.edtAttrPrmxConc->text(), QStringLiteral("1"));
        EXPECT_EQ(editor.edtMixerVolume->text(), QStringLiteral("500"));
        EXPECT_TRUE(editor.edtAttrHotRawList->isVisibleTo(editor.pnlMixAttributes)) << "the premix's price list";
        Shot(&editor, "premix-02-editor-opened");

        // Lysine and methionine stand red: the filler carries some of its
        // own, so the premix gives more than their norms, and their hint
        // says so in the user's words.
        for (const int qltID : {kLysine, kMethionine}) {
            TDBGridEh& grid = *editor.dgrRcpQM;
            TDataSet& table = editor.MixDM().Grids().mdsRcpQltData;
            ASSERT_TRUE(table.Locate(QStringLiteral("QLT_ID"), qltID));
            const int row = table.Rows().CurrentDisplayRow();
            TColumnEh* value = editor.ColumnsCache().RcpColumn(0, mdstRcpQltData, mbctPercent);
            ASSERT_NE(value, nullptr);
            TColCellParamsEh look;
            look.Row = row;
            look.Font = grid.font();
            THintParamsEh hint;
            bool processed = false;
            {
                const TDataSet::TRecordScope scope(table, row);
                grid.Events().OnGetCellParams(&grid, value, look);
                grid.Events().OnDataHintShow(&grid, {}, {value->Index(), row}, {}, value, hint, processed);
            }
            EXPECT_EQ(look.FontColor, MixColors::Violated) << qltID;
            EXPECT_TRUE(processed) << qltID;
            EXPECT_TRUE(hint.HintStr.startsWith(QStringLiteral("Выделено красным: состав премикса с наполнителем даёт ")))
                << hint.HintStr.toStdString();
            EXPECT_TRUE(hint.HintStr.contains(QStringLiteral(", больше нормы "))) << hint.HintStr.toStdString();
        }
        // The hint shown as the user sees it, over the lysine's value.
        if (TColumnEh* value = editor.ColumnsCache().RcpColumn(0, mdstRcpQltData, mbctPercent)) {
            TDataSet& table = editor.MixDM().Grids().mdsRcpQltData;
            table.Locate(QStringLiteral("QLT_ID"), kLysine);
            editor.dgrRcpQM->setFocus();
            editor.dgrRcpQM->SetSelectedIndex(value->Index());
            QApplication::processEvents();
            Shot(&editor, "premix-02a-lysine-over-its-norm");
        }

        // Twice as concentrated: every content in the premix halves, the
        // contents in the feed stay.
        TypeAttribute(editor.edtAttrPrmxConc, QStringLiteral("2"));
        TPremixRcpData& premix = *editor.PrmxDM().ActivePremix();
        EXPECT_DOUBLE_EQ(premix.Concentration(), 2);
        // Choline required at 30,000 mg/kg of premix, typed into its norm.
        ASSERT_TRUE(editor.MixDM().Grids().mdsRcpQltData.Locate(QStringLiteral("QLT_ID"), kCholine));
        TypeIntoColumn(editor, editor.dgrRcpQM, mdstRcpQltData, mbctNorm, QStringLiteral("30000"));
        EXPECT_DOUBLE_EQ(premix.GetQltByID(kCholine)->QltMin(), 30000);

        // By hand: choline chloride carries 448,000 mg/kg (0.448), so
        // 30,000 / 0.448 = 66,964.29 g/t (6.696429 %), 1,339.2858 g/t of
        // feed at 2 %, 33.482145 kg in a 500 kg load; methionine 12.5 % /
        // 0.99 = 12.626263 %, lysine 7.5 % / 0.788 = 9.517766 %; the filler
        // 100 - 28.840458 = 71.159542 %.
        const TPremixLineDoses choline = premix.LineDoses(Line(editor, kCholineSource));
        EXPECT_NEAR(choline.GramsPerTonne, 66964.29, 1e-6);
        EXPECT_NEAR(choline.GramsPerTonneOfFeed, 1339.2858, 1e-6);
        EXPECT_NEAR(choline.KgPerMixer, 33.482145, 1e-6);
        EXPECT_NEAR(Line(editor, kMethionineSource).RawPct(), 12.626263, 1e-6);
        EXPECT_NEAR(Line(editor, kLysineSource).RawPct(), 9.517766, 1e-6);
        EXPECT_NEAR(premix.FillerQnt(), 71.159542, 1e-6);
        EXPECT_NEAR(Line(editor, kFiller).RawPct(), 71.159542, 1e-6);
        double sum = 0;
        for (const auto& line : premix.RawList())
            sum += line->RawPct();
        EXPECT_NEAR(sum, 100, 1e-9) << "the filler makes the premix whole";
        // The grid shows grams per tonne; the panel the current line's doses.
        FocusGridRow(editor, editor.dgrDDB, editor.MixDM().Grids().mdsMultiBlendData, QStringLiteral("RAW_ID"),
                     kCholineSource);
        const TColumnEh* percent = editor.ColumnsCache().RcpColumn(0, mdstMultiblendData, mbctPercent);
        ASSERT_NE(percent, nullptr);
        EXPECT_NEAR(percent->Field()->AsFloat(), 66964.29, 1e-6);
        EXPECT_TRUE(editor.lblDoses->text().contains(FormatFloat(QStringLiteral("#,##0.###"), 33.482145)))
            << editor.lblDoses->text().toStdString();
        Shot(&editor, "premix-03-doses");

        // A concentration of 0 is refused, said once, and the premix keeps 2 %.
        Boxes.Clear();
        TypeAttribute(editor.edtAttrPrmxConc, QStringLiteral("0"));
        ASSERT_EQ(Boxes.Boxes().size(), 1u);
        EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Концентрация премикса должна быть больше нуля."));
        EXPECT_DOUBLE_EQ(premix.Concentration(), 2);
        EXPECT_EQ(editor.edtAttrPrmxConc->text(), QStringLiteral("2"));

        // The methionine source weighed per mixer load: the switch of the
        // raw grid's menu opens the dose dialog; 0 is refused there, 6,500 g
        // (1.3 % of a 500 kg load) taken.
        FocusGridRow(editor, editor.dgrDDB, editor.MixDM().Grids().mdsMultiBlendData, QStringLiteral("RAW_ID"),
                     kMethionineSource);
        Boxes.Clear();
        QString dialogCaption;
        WhenShown<TfmPrmxDosePerMixerDlg>([&](TfmPrmxDosePerMixerDlg& dlg) {
            dialogCaption = dlg.windowTitle();
            QWidget* focused = dlg.focusWidget();
            EXPECT_TRUE(focused == dlg.edtDosePerMixer || dlg.edtDosePerMixer->isAncestorOf(focused))
                << "the dose has the focus";
            QTest::mouseClick(dlg.bbOK, Qt::LeftButton);
            EXPECT_TRUE(dlg.isVisible()) << "0 keeps it open";
            TypeNumber(dlg.edtDosePerMixer, QStringLiteral("6500"));
            Shot(&dlg, "premix-04-dose-dialog");
            QTest::mouseClick(dlg.bbOK, Qt::LeftButton);
        });
        ChooseGridMenuItem(editor, editor.dgrDDB, editor.ComponentMenus->acSwitchOnDosePerMixer);
        EXPECT_EQ(dialogCaption, QStringLiteral("Нормирование на порцию смесителя "));
        ASSERT_EQ(Boxes.Boxes().size(), 1u);
        EXPECT_EQ(Boxes.Boxes()[0].Text,
                  QStringLiteral("Задайте значение в поле \"Количество сырья на порцию смесителя, граммы\"."));
        EXPECT_DOUBLE_EQ(Line(editor, kMethionineSource).DosePerMixer(), 6500);
        EXPECT_NEAR(Line(editor, kMethionineSource).RawPct(), 1.3, 1e-9) << "6,500 g of 500 kg";
        EXPECT_NEAR(premix.RawPctSum(), 100, 1e-9);
        // Open again, the menu offers to change it, naming the dose.
        QMenu* menu = OpenGridMenu(editor, editor.dgrDDB);
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(editor.ComponentMenus->acSwitchOnDosePerMixer->isChecked());
        EXPECT_NE(editor.ComponentMenus->acSwitchOnDosePerMixer->menu(), nullptr) << "its edit and off items under it";
        EXPECT_EQ(editor.ComponentMenus->acEditDosePerMixer->text(),
                  Fmt(QStringLiteral("Изменить (текущ. знач. %4.1f г на порцию)"), 6500.0));
        menu->close();
        Shot(&editor, "premix-05-dosed-per-load");

        editor.acSave->trigger();
        QApplication::processEvents();
        EXPECT_FALSE(editor.MixDM().History().CanUndo()) << "saved";

        // Its technological card shows in the preview (Shift+F11).
        CopyTemplates();
        Boxes.Clear();
        {
            TDialogDriver<TfrxPreviewForm> previews([&](TfrxPreviewForm& preview) {
                preview.resize(1200, 850);
                Shot(&preview, "premix-05a-tech-card");
            });
            editor.PremixPrints->acPrintTech->trigger();
            EXPECT_EQ(previews.Count, 1) << Boxes.Boxes().size();
        }
        EXPECT_TRUE(Boxes.Boxes().empty()) << (Boxes.Boxes().empty() ? std::string() : Boxes.Boxes()[0].Text.toStdString());
        savedCholineShare = Line(editor, kCholineSource).RawPct();
    });

    OpenWith(*archive, rcpID, [&](TfmPremixEditor& editor) {
        TPremixRcpData& premix = *editor.PrmxDM().ActivePremix();
        EXPECT_EQ(editor.edtAttrPrmxConc->text(), QStringLiteral("2"));
        EXPECT_DOUBLE_EQ(premix.Concentration(), 2);
        EXPECT_DOUBLE_EQ(premix.GetQltByID(kCholine)->QltMin(), 30000);
        EXPECT_DOUBLE_EQ(Line(editor, kCholineSource).RawPct(), savedCholineShare);
        EXPECT_DOUBLE_EQ(Line(editor, kMethionineSource).DosePerMixer(), 6500);
        EXPECT_NEAR(Line(editor, kMethionineSource).RawPct(), 1.3, 1e-9);
        EXPECT_NEAR(premix.RawPctSum(), 100, 1e-9);
        EXPECT_FALSE(editor.MixDM().History().CanUndo()) << "opened as saved";
        Shot(&editor, "premix-06-reopened");
    });
    EXPECT_TRUE(App->WindowList->CloseAllWindows(Panel.get()));
}

} // namespace
