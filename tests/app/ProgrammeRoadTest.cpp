// The road of a feed programme through the windows, offscreen on a copy of
// the distribution database with the program's own wiring: the three demo
// broiler recipes are marked in the compound-feed archive and combined into
// a new programme, which opens in the programme editor; the production
// quantities and a limit on sunflower meal over the programme are set, the
// programme is optimised jointly to the demo set's reference, the
// optimisation undone and redone, the programme saved, and opened again
// equal. The ration and premix programme editors show their programmes.
// Each step leaves a picture when PABULON_SHOTS names a folder.
#include "ArchiveRoadSupport.h"

#include "app/SessionEnd.h"
#include "app/plugins/MixedFeedsWiring.h"
#include "app/ProcessContext.h"
#include "core/forms/MessageBoxes.h"
#include "core/forms/FormSupport.h"
#include "core/forms/GridUtils.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"
#include "platform/base/ScopeGuard.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/AppImages.h"
#include "platform/ui/TerminationSignals.h"
#include "platform/report/ReportServices.h"
#include "programmes/PrmxFeedPrgDM.h"
#include "programmes/RacionFeedPrgDM.h"
#include "programmes/forms/CombineRcpsDlg.h"
#include "programmes/forms/ProgrammeKindEditors.h"
#include "recipes/model/economics/SheetDocument.h"
#include "recipes/model/economics/SheetXlsx.h"
#include "recipes/editing/forms/economics/BeastEconomyDlg.h"
#include "recipes/data/RcpNumbering.h"
#include "recipes/data/RcpStorage.h"
#include "recipes/editing/MultiBlendHistory.h"
#include "recipes/editing/forms/MixEditorTypes.h"
#include "platform/base/Format.h"
#include "recipes/editors/forms/RecipeEconomics.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/model/RcpTypes.h"
#include "recipes/model/PremixRcpData.h"
#include "recipes/editing/MultiBlendGrids.h"
#include "recipes/editing/MultiBlendQltLists.h"
#include "recipes/editing/MultiBlendRaws.h"
#include "dictionaries/framework/browsers/GroupsFrame.h"
#include "dictionaries/framework/controls/SimpleGroupPickers.h"
#include "dictionaries/framework/controls/DBTreeView.h"
#include "dictionaries/framework/browsers/BrowserHost.h"
#include <QToolButton>
#include "dictionaries/raw/Prod.h"
#include "dictionaries/raw/forms/ProdDict.h"
#include "dictionaries/raw/forms/ProdDictDM.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/RawContext.h"
#include "recipes/model/RcpContext.h"
#include "recipes/editors/forms/PremixComponentMenus.h"
#include "recipes/editors/forms/PremixEditor.h"
#include "recipes/editors/forms/PrmxDoseDlgs.h"
#include "recipes/editors/forms/RacionCalcRequirement.h"
#include "recipes/editors/forms/RacionSectionDlg.h"
#include "recipes/editors/forms/RacionVolumeChangeDlg.h"
#include "tests/recipes/editing/forms/SetupWindowsSupport.h"
#include "tests/app/AppReportServices.h"

#include "core/database/QueryHelpers.h"

#include <cmath>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <map>
#include <QLineEdit>
#include <QGroupBox>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>
#include <QSignalSpy>
#include <QToolTip>
#include <QMessageBox>
#include <QTimer>

#include <csignal>
#include <pthread.h>

namespace {

// The demo programme with sunflower meal at most 40 t, RUB.
constexpr double kProgramme40 = 26216382.99;

class ProgrammeRoad : public ArchiveRoadTest {
protected:
    void SetUp() override
    {
        ArchiveRoadTest::SetUp();
        // The program's pictures, as the program installs them at its start.
        TAppImages::Install(testing_support::ProgramDir());
        ASSERT_TRUE(testing_support::CopyDistributionDb(DbFile, true)) << "the demo set";
        Start();
        ASSERT_TRUE(Online());
        CopyTemplates();
        ShowMainWindow();
        ASSERT_NE(OpenArchiveFromMenu(), nullptr);
        Archive->dgrDDB->setFocus();
        QApplication::processEvents();
    }
    void ToggleMark(int rcpID)
    {
        TDBGridEh* grid = Archive->dgrDDB;
        ASSERT_TRUE(Archive->fdsDct.Locate(QStringLiteral("RCP_ID"), rcpID));
        grid->setFocus();
        const TColumnEh* column = FindGridColumn(grid, QStringLiteral("SEL"));
        ASSERT_NE(column, nullptr);
        grid->SetSelectedIndex(column->Index());
        QTest::keyClick(grid, Qt::Key_Space);
        QApplication::processEvents();
    }
    int RawOf(const char* key)
    {
        return Scalar(QStringLiteral("select RAW_ID from RAW_DICT where EXTERNAL_ID = ?"), {QString::fromLatin1(key)})
            .toInt();
    }
    // The programme's cost: each recipe's raw cost of a tonne times its tonnes.
    static double ProgrammeCost(const TMultiBlendDM& dm)
    {
        double cost = 0;
        for (const auto& rcp : dm.Recipes())
            cost += rcp->RawCost() * rcp->Header().ProdQnt();
        return cost;
    }
    // Text typed into the programme-wide maximum of a raw in the main grid, ended by Enter.
    static void TypeLimit(TfmFeedPrgEditor& editor, int rawID, const QString& text)
    {
        TypeIntoGrid(editor, editor.dgrDDB, QStringLiteral("RAW_ID"), rawID, QStringLiteral("FeedPrgRawMax"), text);
    }
    // Text typed into a column of the grid on the row of the key, ended by
    // Enter ("." stands for the program's decimal separator); a refused
    // value is given up.
    static void TypeIntoGrid(TfmFeedPrgEditor& editor, TDBGridEh* grid, const QString& keyField, int key,
                             const QString& field, const QString& text)
    {
        ASSERT_NO_FATAL_FAILURE(FocusGridRow(editor, grid, *grid->DataSet(), keyField, key));
        TColumnEh* column = FindGridColumn(grid, field);
        ASSERT_NE(column, nullptr) << field.toStdString();
        grid->SetSelectedIndex(column->Index());
        QTest::keyClick(grid, Qt::Key_F2);
        auto* edit = qobject_cast<QLineEdit*>(grid->InplaceEditor());
        ASSERT_NE(edit, nullptr) << field.toStdString() << " takes typing";
        edit->selectAll();
        QTest::keyClicks(edit, QString(text).replace(QLatin1Char('.'), FormatSettings().DecimalSeparator));
        QTest::keyClick(edit, Qt::Key_Return);
        QApplication::processEvents();
        // A refused value stays in the editor to be put right: Esc gives it up.
        if (QWidget* open = grid->InplaceEditor())
            QTest::keyClick(open, Qt::Key_Escape);
        editor.PostGridEdits();
        QApplication::processEvents();
    }
    static QString Number(double value) { return QString::number(value, 'f', 3); }
    // A component with a share in the premix, not the filler (0: none).
    static int ComponentWithShare(const TPremixRcpData& premix)
    {
        for (int i = 0; i < premix.RawList().Count(); ++i)
            if (const TPremixRaw* line = premix.PremixLine(i); line && !line->IsFiller() && line->RawPct() > 0)
                return line->RawID();
        return 0;
    }
    // The raw's line in every premix of the programme that holds it.
    static std::vector<TPremixRaw*> PremixLinesOf(const TMultiBlendDM& dm, int rawID)
    {
        std::vector<TPremixRaw*> found;
        for (const auto& rcp : dm.Recipes())
            if (auto* line = dynamic_cast<TPremixRaw*>(rcp->GetRawByID(rawID)))
                found.push_back(line);
        return found;
    }
    // A new programme of the kind combined from the first stored recipes
    // of the document type, open in its editor (rolled back at the end).
    struct TOpenProgramme {
        TFeedPrgEditorEnv Env;
        std::unique_ptr<TFbTransaction> Tran;
        std::unique_ptr<TRcpDbStore> Store;
        std::unique_ptr<TMultiBlendDM> Dm;
        std::unique_ptr<TfmFeedPrgEditor> Editor;
        ~TOpenProgramme()
        {
            if (Editor)
                Editor->hide();
            Editor.reset();
            Dm.reset();
            Store.reset();
            if (Tran)
                Tran->Rollback();
        }
    };
    std::unique_ptr<TOpenProgramme> OpenCombined(int kind, int docType, int count, bool withEditor = true)
    {
        std::vector<int> ids;
        {
            const std::unique_ptr<TFbDatabase> db = OpenDb();
            TFbTransaction tran(db.get());
            tran.StartTransaction();
            for (IGCFIBQuery q = ExecFIBSQL(db.get(),
                                            QStringLiteral("select first %1 l.RCP_ID from RCPLIST l join DOC_DCT d on "
                                                           "d.DOC_ID = l.RCP_ID where d.DOC_TYPE_ID = ? order by 1")
                                                .arg(count),
                                            {docType}, &tran);
                 !q->Eof(); q->Next())
                ids.push_back(q->Fields(0).AsInteger());
            tran.Commit();
        }
        if (ids.empty())
            return nullptr;
        auto open = std::make_unique<TOpenProgramme>();
        open->Env = FeedPrgEditorEnv();
        const TFeedPrgEditorEnv& env = open->Env;
        open->Tran = std::make_unique<TFbTransaction>(env.Recipe.Database);
        open->Tran->StartTransaction();
        open->Store = std::make_unique<TRcpDbStore>(*env.Recipe.Host.Rcp, *open->Tran);
        open->Dm = NewFeedPrgDM(kind, env.Recipe.Host, open->Store.get());
        open->Dm->CreateNewFeedProgram(kind, TMultiBlendDM::RootGroupOf(kind), 0);
        open->Dm->CombineRcpsToFeedProgram(ids);
        if (!withEditor)
            return open;
        open->Editor = NewFeedPrgEditor(env, *open->Dm, false, nullptr);
        open->Editor->Initialize();
        open->Editor->show();
        QApplication::processEvents();
        open->Editor->resize(1500, 900);
        QApplication::processEvents();
        return open;
    }
    // The premix programme saved from its editor, closed, and opened again
    // from the programme list's road for `check`.
    void SaveAndReopenPremixProgramme(std::unique_ptr<TOpenProgramme>& open,
                                      const std::function<void(TPrmxFeedPrgDM&)>& check)
    {
        open->Editor->acSave->trigger();
        QApplication::processEvents();
        const int feedPrgID = open->Dm->Header().FeedPrgID;
        open.reset();
        bool reopened = false;
        OnEditor<TfmPremixPrgEditor>(
            [&](TfmPremixPrgEditor& again) {
                reopened = true;
                check(again.PrmxPrgDM());
            },
            TAfterWork::Close);
        EXPECT_EQ(OpenFeedPrgEditor(FeedPrgEditorEnv(), feedPrgID, TMultiBlendDM::fptPremix, false, Panel.get()), 2);
        EXPECT_TRUE(reopened);
    }
    static void ClickTab(QTabWidget* pages, QWidget* page)
    {
        QTabBar* bar = pages->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(pages->indexOf(page)).center());
        QApplication::processEvents();
    }
    static std::vector<double> Shares(const TMultiBlendDM& dm, int rawID)
    {
        std::vector<double> shares;
        for (const auto& rcp : dm.Recipes())
            shares.push_back(rcp->GetRawByID(rawID) ? rcp->GetRawByID(rawID)->RawPct() : -1);
        return shares;
    }
};

TEST_F(ProgrammeRoad, MarkedBroilersCombinedLimitedOptimisedUndoneSavedAndReopenedEqual)
{
    const int start = LocateDemoRecipe("BR_START"), grow = LocateDemoRecipe("BR_GROW"), fin = LocateDemoRecipe("BR_FIN");
    for (const int id : {start, grow, fin})
        ToggleMark(id);
    ASSERT_EQ(Archive->GetMarkedRcpIDs().size(), 3u);
    QAction* combine = Archive->findChild<QAction*>(QStringLiteral("acCombineRcpsToFeedPrg"));
    ASSERT_NE(combine, nullptr);
    EXPECT_TRUE(combine->isVisible());
    const int sfm = RawOf("SFM");
    ASSERT_NE(sfm, 0);
    const int before = Scalar(QStringLiteral("select count(*) from FEED_PRG_LIST")).toInt();

    TDialogDriver<TfmCombineRcpsDlg> dialog([](TfmCombineRcpsDlg& dlg) {
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Объединение рецептов"));
        EXPECT_FALSE(dlg.edtRcpGroup->text().isEmpty());
        EXPECT_EQ(dlg.dgrRcps->Model()->rowCount(), 3);
        const QString product = dlg.dgrRcps->DataSet()->FieldByName(QStringLiteral("prod_name")).AsString();
        EXPECT_FALSE(product.isEmpty()) << "the marked recipes by their products";
        EXPECT_NE(product, QStringLiteral("Рецепт"));
        // The demo recipes keep no number text: the program's numbering.
        const QString number = dlg.dgrRcps->DataSet()->FieldByName(QStringLiteral("strnum")).AsString();
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\S+-\\d+$")).match(number).hasMatch()) << number.toStdString();
        // Every column with its title in view.
        for (int c = 0; c < dlg.dgrRcps->Columns().Count(); ++c) {
            TColumnEh* column = dlg.dgrRcps->Columns().Items(c);
            EXPECT_FALSE(column->Title().Caption().isEmpty()) << c;
            const QRect cell = dlg.dgrRcps->visualRect(dlg.dgrRcps->model()->index(0, column->Index()));
            EXPECT_LE(cell.right(), dlg.dgrRcps->viewport()->width()) << c;
        }
        dlg.chkOpenAfterCombineRcpsToFP->setChecked(true);
        Shot(&dlg, "prg-01-combine-dialog");
        dlg.bbOK->click();
    });
    std::vector<double> optimisedShares;
    double optimisedCost = 0;
    OnEditor<TfmFeedPrgEditor>(
        [&](TfmFeedPrgEditor& editor) {
            TMultiBlendDM& dm = editor.FeedPrgDM();
            ASSERT_EQ(dm.RcpCount(), 3);
            EXPECT_EQ(dm.GetRcp(0)->Doc().BasedOn, start) << "copies of the archive's recipes, in order";
            EXPECT_EQ(editor.dgrRcpQnt->Model()->rowCount(), 3) << "the recipe list";
            // Every recipe holds every raw of the others.
            for (const auto& rcp : dm.Recipes())
                EXPECT_EQ(rcp->RawList().Count(), dm.GetRcp(0)->RawList().Count());
            const double tonnes[] = {100, 300, 600};
            for (int i = 0; i < 3; ++i)
                dm.SetRcpProdQnt(*dm.GetRcp(i), tonnes[i]);
            editor.resize(1500, 900);
            // The recipe list's footer: the recipes counted, their tonnes summed.
            TColumnEh* named = FindGridColumn(editor.dgrRcpQnt, QStringLiteral("RCP_NAME"));
            TColumnEh* tonnage = FindGridColumn(editor.dgrRcpQnt, QStringLiteral("RCP_QNT"));
            ASSERT_NE(named, nullptr);
            ASSERT_NE(tonnage, nullptr);
            EXPECT_EQ(named->Footers(0).DisplayText(), QStringLiteral("3"));
            EXPECT_EQ(tonnage->Footers(0).DisplayText().remove(QChar(0xA0)).remove(QLatin1Char(' ')), QStringLiteral("1000"));
            QApplication::processEvents();
            // A limit typed as text or negative is refused, nothing changes.
            Boxes.Clear();
            TypeLimit(editor, sfm, QStringLiteral("forty"));
            EXPECT_FALSE(dm.HasGlobalRawConstraint());
            TypeLimit(editor, sfm, QStringLiteral("-5"));
            EXPECT_FALSE(dm.HasGlobalRawConstraint());
            EXPECT_FALSE(Boxes.Boxes().empty()) << "the negative limit is refused in words";
            TypeLimit(editor, sfm, QStringLiteral("40"));
            EXPECT_TRUE(dm.HasGlobalRawConstraint());
            EXPECT_EQ(dm.GetFeedPrgRawMax(sfm), 40);
            ASSERT_TRUE(editor.acFeedPrgOptimization->isVisible()) << "the joint optimisation is wired";
            EXPECT_TRUE(editor.acRawParametricAnalysisFromFeedPrg->isVisible()) << "the price sweep is wired";
            EXPECT_TRUE(editor.acPrintFeedPrg->isVisible()) << "the programme's print is wired";
            const int builds = dm.Grids().BuildCount();
            editor.acFeedPrgOptimization->trigger();
            QApplication::processEvents();
            EXPECT_EQ(dm.Grids().BuildCount(), builds) << "the changed cells repainted, no table built anew";
            EXPECT_NEAR(ProgrammeCost(dm), kProgramme40, kProgramme40 * 5e-3);
            // The programme prints: its preview exports a PDF that names
            // every recipe of the programme.
            {
                QTemporaryDir dir;
                const QString pdf = dir.filePath(QStringLiteral("programme.pdf"));
                TfrxReportServices saved = AppReportServices();
                const auto restore = ScopeExit([&] { AppReportServices() = saved; });
                AppReportServices().AskFileName = [&pdf](QWidget*, const QString&, const QString&, const QString&) {
                    return pdf;
                };
                int previews = 0;
                TModalDriverScope driver([&](QDialog& d) {
                    if (auto* preview = dynamic_cast<TfrxPreviewForm*>(&d)) {
                        ++previews;
                        preview->ExportTo(TfrxExportKind::PDF);
                    }
                });
                editor.acPrintFeedPrg->trigger();
                ASSERT_EQ(previews, 1) << "the programme's report is shown: " << (Boxes.Boxes().empty() ? std::string() : Boxes.Boxes().back().Text.toStdString());
                QProcess text;
                text.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                           {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
                text.waitForFinished(60000);
                const QString printed = QString::fromUtf8(text.readAllStandardOutput());
                for (const auto& rcp : dm.Recipes())
                    EXPECT_TRUE(printed.contains(rcp->Doc().STRNUM)) << rcp->Doc().STRNUM.toStdString();
            }
            optimisedShares = Shares(dm, sfm);
            optimisedCost = ProgrammeCost(dm);
            double sfmTonnes = 0;
            for (const auto& rcp : dm.Recipes())
                if (const TRcpRaw* line = rcp->GetRawByID(sfm))
                    sfmTonnes += line->RawPct() / 100 * rcp->Header().ProdQnt();
            EXPECT_LE(sfmTonnes, 40.05);
            Shot(&editor, "prg-02-feed-programme-editor-optimised");
            // Undone: the recipes as before; redone: optimised again.
            editor.acUndo->trigger();
            QApplication::processEvents();
            EXPECT_NE(Shares(dm, sfm), optimisedShares);
            editor.acRedo->trigger();
            QApplication::processEvents();
            EXPECT_EQ(Shares(dm, sfm), optimisedShares);
            editor.acSave->trigger();
            QApplication::processEvents();
        },
        TAfterWork::Close);
    combine->trigger();
    QApplication::processEvents();
    ASSERT_EQ(dialog.Count, 1);
    ASSERT_EQ(Scalar(QStringLiteral("select count(*) from FEED_PRG_LIST")).toInt(), before + 1) << "saved";
    const int feedPrgID = Scalar(QStringLiteral("select max(FEED_PRG_ID) from FEED_PRG_LIST")).toInt();

    // Opened again through the one opening of programmes: equal.
    bool reopened = false;
    OnEditor<TfmFeedPrgEditor>(
        [&](TfmFeedPrgEditor& editor) {
            reopened = true;
            TMultiBlendDM& dm = editor.FeedPrgDM();
            ASSERT_EQ(dm.RcpCount(), 3);
            EXPECT_EQ(Shares(dm, sfm), optimisedShares);
            EXPECT_NEAR(ProgrammeCost(dm), optimisedCost, 0.01);
            EXPECT_EQ(dm.GetFeedPrgRawMax(sfm), 40);
            EXPECT_EQ(dm.GetRcp(2)->Header().ProdQnt(), 600);
            EXPECT_FALSE(dm.History().CanUndo());
            editor.resize(1500, 900);
            QApplication::processEvents();
            Shot(&editor, "prg-03-feed-programme-reopened");
        },
        TAfterWork::Close);
    EXPECT_EQ(OpenFeedPrgEditor(FeedPrgEditorEnv(), feedPrgID, TMultiBlendDM::fptCompoundFeed, false, Panel.get()), 2)
        << "closed unsaved";
    EXPECT_TRUE(reopened);
}

TEST_F(ProgrammeRoad, RecipesOfAnotherKindOrOpenElsewhereAreRefusedAndNothingIsKept)
{
    const int before = Scalar(QStringLiteral("select count(*) from FEED_PRG_LIST")).toInt();
    const int ration = Scalar(QStringLiteral("select min(RCP_ID) from RCPLIST l join DOC_DCT d on d.DOC_ID = l.RCP_ID "
                                             "where d.DOC_TYPE_ID = 24")).toInt();
    ASSERT_NE(ration, 0);
    TFeedPrgCombineEnv env;
    env.Editor = FeedPrgEditorEnv();
    TDialogDriver<TfmCombineRcpsDlg> dialog([](TfmCombineRcpsDlg& dlg) { dlg.bbOK->click(); });
    int folder = 0;
    Boxes.Clear();
    EXPECT_EQ(CombineRcpsToFeedPrg(env, TMultiBlendDM::fptCompoundFeed, {LocateDemoRecipe("BR_START"), ration},
                                   {{}, {}}, folder, Panel.get()),
              0);
    ASSERT_FALSE(Boxes.Boxes().empty());
    EXPECT_EQ(Boxes.Boxes().back().Text, QStringLiteral("Рецепт этого вида нельзя включить в данную кормовую программу."));
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from FEED_PRG_LIST")).toInt(), before);

    // A recipe open in another editor (its row locked there) is refused too.
    const std::unique_ptr<TFbDatabase> other = OpenDb();
    TFbTransaction otherTran(other.get());
    otherTran.StartTransaction();
    const int grow = LocateDemoRecipe("BR_GROW");
    ASSERT_NE(TRcpStorage::Load(*env.Editor.Recipe.Host.Rcp, &otherTran, grow, true), nullptr);
    Boxes.Clear();
    EXPECT_EQ(CombineRcpsToFeedPrg(env, TMultiBlendDM::fptCompoundFeed, {LocateDemoRecipe("BR_START"), grow}, {{}, {}},
                                   folder, Panel.get()),
              0);
    EXPECT_EQ(Boxes.Boxes().size(), 1u) << "said once";
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from FEED_PRG_LIST")).toInt(), before);
    otherTran.Rollback();
}

// A raw priced differently in two recipes is not made free: every recipe
// takes the programme price list's price, and the one message names it.
TEST_F(ProgrammeRoad, ARawPricedDifferentlyTakesThePriceListsPriceInEveryRecipe)
{
    const int start = LocateDemoRecipe("BR_START"), grow = LocateDemoRecipe("BR_GROW");
    const int sfm = RawOf("SFM");
    const double listPrice =
        Scalar(QStringLiteral("select PRICE from HOT_RAW_LIST where HOT_RAW_LIST_ID = 2 and RAW_ID = ?"), {sfm}).toDouble();
    ASSERT_GT(listPrice, 0);
    Exec(QStringLiteral("update RCPREP set RAW_PRICE = ? where RCP_ID = ? and RAW_ID = ?"), {listPrice + 1000, grow, sfm});
    TFeedPrgCombineEnv env;
    env.Editor = FeedPrgEditorEnv();
    TDialogDriver<TfmCombineRcpsDlg> dialog([](TfmCombineRcpsDlg& dlg) {
        dlg.chkOpenAfterCombineRcpsToFP->setChecked(true);
        dlg.bbOK->click();
    });
    std::vector<double> prices;
    OnEditor<TfmFeedPrgEditor>(
        [&](TfmFeedPrgEditor& editor) {
            for (const auto& rcp : editor.MixDM().Recipes())
                prices.push_back(rcp->GetRawByID(sfm) ? rcp->GetRawByID(sfm)->RawPrice() : -1);
            // Several recipes: the commands on them are offered, and the
            // active one moves right and back as one step each.
            EXPECT_TRUE(editor.acDelRcp->isEnabled());
            const int active = editor.ActiveRcp()->RcpID();
            // The cursor on a column of no recipe: the user is asked to put it on one.
            TDBGridEh& main = *editor.dgrDDB;
            main.setFocus();
            main.SetSelectedIndex(FindGridColumn(&main, QStringLiteral("RAW_NAME"))->Index());
            const size_t boxes = Boxes.Boxes().size();
            editor.acMoveRightRcp->trigger();
            ASSERT_EQ(Boxes.Boxes().size(), boxes + 1);
            EXPECT_EQ(Boxes.Boxes().back().Text,
                      QStringLiteral("Установите курсор таблицы на рецепт,\r\nкоторый необходимо переместить."));
            EXPECT_EQ(editor.MixDM().GetRcp(0)->RcpID(), active) << "nothing moved";
            // On the recipe's share it moves, and the cursor stays on that share.
            const QString share = QStringLiteral("RCP%1_PERCENT").arg(active);
            main.SetSelectedIndex(FindGridColumn(&main, share)->Index());
            editor.acMoveRightRcp->trigger();
            EXPECT_EQ(editor.MixDM().GetRcp(1)->RcpID(), active);
            ASSERT_NE(main.SelectedField(), nullptr);
            EXPECT_EQ(main.SelectedField()->FieldName(), share);
            editor.acUndo->trigger();
            QApplication::processEvents();
            EXPECT_EQ(editor.MixDM().GetRcp(0)->RcpID(), active);
            // A copy joins the programme; the removal asks and the neighbour becomes active.
            editor.acCopyRecipe->trigger();
            EXPECT_EQ(editor.MixDM().RcpCount(), 3);
            EXPECT_EQ(editor.GetNeighbourRcpID(), editor.MixDM().GetRcp(1)->RcpID());
            editor.acDelRcp->trigger();
            EXPECT_EQ(editor.MixDM().RcpCount(), 2);
            Boxes.SetAnswer(TMsgAnswer::No);
        },
        TAfterWork::Close);
    Boxes.Clear();
    Boxes.SetAnswer(TMsgAnswer::Yes);
    int folder = 0;
    EXPECT_NE(CombineRcpsToFeedPrg(env, TMultiBlendDM::fptCompoundFeed, {start, grow}, {{}, {}}, folder, Panel.get()), 0);
    ASSERT_EQ(prices.size(), 2u);
    EXPECT_EQ(prices[0], listPrice);
    EXPECT_EQ(prices[1], listPrice);
    bool told = false;
    for (const auto& box : Boxes.Boxes())
        told = told || (box.Text.startsWith(QStringLiteral("Обнаружено расхождение цен")) &&
                        box.Text.contains(QStringLiteral("Шрот подсолнечный")));
    EXPECT_TRUE(told);
}

// The programme's economic sheet: a column per recipe from the broiler
// template, stored with the programme (FEED_PRG_LIST.ECONOMIC) and opened again.
TEST_F(ProgrammeRoad, TheProgrammesEconomicSheetHasAColumnPerRecipeAndIsStoredWithTheProgramme)
{
    const std::vector<int> ids{LocateDemoRecipe("BR_START"), LocateDemoRecipe("BR_GROW"), LocateDemoRecipe("BR_FIN")};
    const auto hasColumnOf = [](TSheetDocument& sheet, int rcpID) {
        for (int row = 0; row < 30; ++row)
            for (int col = 0; col < 30; ++col)
                if (sheet.DisplayText(row, col) == QStringLiteral("RCP_%1").arg(rcpID))
                    return true;
        return false;
    };
    TFeedPrgCombineEnv env;
    env.Editor = FeedPrgEditorEnv();
    TDialogDriver<TfmCombineRcpsDlg> dialog([](TfmCombineRcpsDlg& dlg) {
        dlg.chkOpenAfterCombineRcpsToFP->setChecked(true);
        dlg.bbOK->click();
    });
    std::vector<int> copies;
    OnEditor<TfmFeedPrgEditor>(
        [&](TfmFeedPrgEditor& editor) {
            TDialogDriver<TfmBeastEconomyDlg> kind([](TfmBeastEconomyDlg& dlg) {
                for (QRadioButton* item : dlg.rgBeastEconomy->findChildren<QRadioButton*>())
                    if (item->text() == QStringLiteral("Бройлер"))
                        item->setChecked(true);
                dlg.bbOK->click();
            });
            editor.Economics().acBeastEconomy->trigger();
            QApplication::processEvents();
            ASSERT_EQ(kind.Count, 1);
            ASSERT_TRUE(editor.Economics().IsLoaded());
            for (const auto& rcp : editor.MixDM().Recipes()) {
                copies.push_back(rcp->RcpID());
                EXPECT_TRUE(hasColumnOf(editor.Economics().Sheet(), rcp->RcpID())) << rcp->RcpID();
            }
            editor.pgcRcpQM->setCurrentWidget(editor.Economics().tsEconomics);
            editor.resize(1500, 900);
            QApplication::processEvents();
            Shot(&editor, "prg-06-feed-programme-economic-sheet");
            editor.acSave->trigger();
            QApplication::processEvents();
        },
        TAfterWork::Close);
    int folder = 0;
    const int feedPrgID = CombineRcpsToFeedPrg(env, TMultiBlendDM::fptCompoundFeed, ids, {{}, {}, {}}, folder, Panel.get());
    ASSERT_NE(feedPrgID, 0);
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_GT(Scalar(QStringLiteral("select octet_length(ECONOMIC) from FEED_PRG_LIST where FEED_PRG_ID = ?"), {feedPrgID})
                  .toInt(),
              0);
    bool reopened = false;
    OnEditor<TfmFeedPrgEditor>(
        [&](TfmFeedPrgEditor& editor) {
            reopened = true;
            EXPECT_TRUE(editor.Economics().acBeastEconomy->isChecked());
            EXPECT_TRUE(editor.Economics().IsLoaded());
            for (const int id : copies)
                EXPECT_TRUE(hasColumnOf(editor.Economics().Sheet(), id)) << id;
            // Saved as a new programme: the copy's sheet names the copies' recipes.
            editor.acSaveAs->trigger();
            QApplication::processEvents();
            const int copyID = editor.FeedPrgDM().Header().FeedPrgID;
            ASSERT_NE(copyID, feedPrgID);
            std::vector<int> again;
            for (const auto& rcp : editor.MixDM().Recipes())
                again.push_back(rcp->RcpID());
            ASSERT_EQ(again.size(), copies.size());
            TSheetDocument stored;
            LoadSheetXlsx(stored, Scalar(QStringLiteral("select ECONOMIC from FEED_PRG_LIST where FEED_PRG_ID = ?"), {copyID})
                                      .toByteArray());
            for (size_t i = 0; i < again.size(); ++i) {
                EXPECT_NE(again[i], copies[i]) << "a copy";
                EXPECT_TRUE(hasColumnOf(stored, again[i])) << again[i];
                EXPECT_FALSE(hasColumnOf(stored, copies[i])) << copies[i];
            }
        },
        TAfterWork::Close);
    OpenFeedPrgEditor(env.Editor, feedPrgID, TMultiBlendDM::fptCompoundFeed, false, Panel.get());
    EXPECT_TRUE(reopened);
}

// The ration and premix programmes in their editors, for the pictures and
// their own columns.
TEST_F(ProgrammeRoad, RationAndPremixProgrammesShowTheirOwnColumns)
{
    const auto show = [&](int kind, int docType, const char* shot, const std::function<void(TfmFeedPrgEditor&)>& check) {
        const std::unique_ptr<TOpenProgramme> open = OpenCombined(kind, docType, 2);
        ASSERT_NE(open, nullptr) << shot;
        check(*open->Editor);
        Shot(open->Editor.get(), shot);
    };
    show(TMultiBlendDM::fptRacion, 24, "prg-04-ration-programme-editor", [](TfmFeedPrgEditor& editor) {
        auto* ration = qobject_cast<TfmRacionPrgEditor*>(&editor);
        ASSERT_NE(ration, nullptr);
        EXPECT_NE(FindGridColumn(editor.dgrRcpQnt, QStringLiteral("RCP_HEAD_NUMBER")), nullptr);
        EXPECT_FALSE(editor.acFeedPrgOptWithoutVolumeRaws->isVisible());
        EXPECT_TRUE(editor.windowTitle().startsWith(QStringLiteral("Программа кормления КРС")));
        EXPECT_EQ(editor.acCopyRecipe->text(), QStringLiteral("Копировать рацион"));
        EXPECT_EQ(editor.acCopyRecipe->iconText(), QStringLiteral("Скопировать рацион"));
        // The stored rations were optimal: combined, each nutrient's value
        // still lies within its limits, in whichever unit both are shown.
        for (const auto& rcp : editor.MixDM().Recipes())
            for (const auto& qlt : rcp->QltList()) {
                if (!qlt->Balanced() || qlt->QltMax() <= 0)
                    continue;
                TRcpQltValues values;
                qlt->CalcAllValues(values);
                const double value = values.PureValue * qlt->BaseToCurrent();
                // Line amounts stand rounded, so a value at its bound may miss
                // it by a little.
                const auto slack = [](double limit) { return 0.01 * std::max(1.0, std::abs(limit)); };
                EXPECT_GE(value, qlt->QltMin() - slack(qlt->QltMin())) << qlt->QltName().toStdString();
                EXPECT_LE(value, qlt->QltMax() + slack(qlt->QltMax())) << qlt->QltName().toStdString();
            }
    });
    show(TMultiBlendDM::fptPremix, 22, "prg-05-premix-programme-editor", [](TfmFeedPrgEditor& editor) {
        auto* premix = qobject_cast<TfmPremixPrgEditor*>(&editor);
        ASSERT_NE(premix, nullptr);
        EXPECT_NE(FindGridColumn(editor.dgrRcpQnt, QStringLiteral("PRMX_CONCENTRARION")), nullptr);
        EXPECT_FALSE(editor.acFeedPrgOptimization->isVisible()) << "premixes are composed by hand";
        for (const auto& rcp : editor.MixDM().Recipes())
            EXPECT_EQ(rcp->Calc().CalcMode(), rcmManually);
    });
}

// The ration programme's pages, driven as a user does: the requirement
// page follows the ration chosen in the recipe list and calculates its
// limits as one step; the feed mass changes in manual composition only;
// a feeding section is added for the ration picked in the dialog (none
// picked: refused, the dialog stays) and deleted again.
TEST_F(ProgrammeRoad, RationProgrammeRequirementFeedMassAndSectionsAreWorkedThroughItsPages)
{
    const std::unique_ptr<TOpenProgramme> open = OpenCombined(TMultiBlendDM::fptRacion, 24, 2);
    ASSERT_NE(open, nullptr);
    auto* editor = qobject_cast<TfmRacionPrgEditor*>(open->Editor.get());
    ASSERT_NE(editor, nullptr);
    TRacionFeedPrgDM& dm = editor->RacionPrgDM();
    ASSERT_GE(dm.RcpCount(), 1);
    // The demo set has one ration: its copy is the second.
    if (dm.RcpCount() == 1) {
        editor->dgrDDB->setFocus();
        editor->acCopyRecipe->trigger();
        QApplication::processEvents();
    }
    ASSERT_EQ(dm.RcpCount(), 2);
    Boxes.Clear();

    // The requirement page shows the active ration, and the next one once
    // the recipe list's cursor moves to it.
    ClickTab(editor->pgcRcpQM, editor->tsRacionFactorial);
    ASSERT_EQ(editor->pgcRcpQM->currentWidget(), editor->tsRacionFactorial);
    TfmRacionCalcRequirement& page = *editor->fmRacionCalcRequirement;
    EXPECT_TRUE(page.isVisible());
    EXPECT_EQ(page.Racion(), dm.ActiveRacion());
    editor->dgrRcpQnt->setFocus();
    QTest::keyClick(editor->dgrRcpQnt, Qt::Key_Home, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(dm.ActiveRcp(), dm.GetRcp(0));
    EXPECT_EQ(page.Racion(), dm.ActiveRacion());
    QTest::keyClick(editor->dgrRcpQnt, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(dm.ActiveRcp(), dm.GetRcp(1)) << "the list's row is the active ration";
    EXPECT_EQ(page.Racion(), dm.ActiveRacion()) << "the page follows it";
    TRacionRcpData* racion = dm.ActiveRacion();
    ASSERT_NE(racion, nullptr);

    // A cow of 650 kg giving 30 kg of milk: the engine's limits, one step.
    page.tcBeastType->setCurrentIndex(3);
    TypeNumber(page.edBodyWeight, QStringLiteral("650"));
    TypeNumber(page.edUdoi, QStringLiteral("30"));
    const int steps = dm.History().UndoRedoMgr().UndoItemCount();
    QTest::mouseClick(page.bbOK, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(dm.History().UndoRedoMgr().UndoItemCount(), steps + 1);
    ASSERT_NE(racion->GetQltByID(102), nullptr);
    // The demo cow's energy norm, as the demo ration has it.
    EXPECT_DOUBLE_EQ(racion->GetQltByID(102)->QltMin(), 138);
    Shot(editor, "prg-07-ration-programme-requirement");

    // The feed mass: refused while the ration is optimised, by 10 % by hand.
    std::map<int, double> amounts;
    for (const auto& line : racion->RawList())
        amounts[line->RawID()] = line->RawPct();
    const double tonnes = dm.RacionTonnes(*racion);
    if (editor->acCalcMixByManually->isChecked())
        editor->acCalcMixByManually->trigger();
    TDialogDriver<TfmRacionVolumeChangeDlg> volume([](TfmRacionVolumeChangeDlg& dlg) {
        QTest::mouseClick(dlg.rgRacionVolume[0], Qt::LeftButton);
        TypeNumber(dlg.edtRacionVolume[0], QStringLiteral("10"));
        QTest::mouseClick(dlg.bbOK, Qt::LeftButton);
    });
    const size_t boxes = Boxes.Boxes().size();
    editor->acRacionVolume->trigger();
    QApplication::processEvents();
    EXPECT_EQ(volume.Count, 0) << "refused outside manual composition";
    ASSERT_EQ(Boxes.Boxes().size(), boxes + 1);
    EXPECT_TRUE(Boxes.Boxes().back().Text.endsWith(QStringLiteral("\"") + editor->acCalcMixByManually->text()
                                                   + QStringLiteral("\"!")))
        << Boxes.Boxes().back().Text.toStdString();
    editor->acCalcMixByManually->trigger();
    ASSERT_TRUE(editor->acCalcMixByManually->isChecked());
    const int beforeMass = dm.History().UndoRedoMgr().UndoItemCount();
    editor->acRacionVolume->trigger();
    QApplication::processEvents();
    ASSERT_EQ(volume.Count, 1);
    EXPECT_EQ(dm.History().UndoRedoMgr().UndoItemCount(), beforeMass + 1) << "one step";
    for (const auto& [id, kg] : amounts)
        EXPECT_NEAR(racion->GetRawByID(id)->RawPct(), kg * 1.1, 0.0005 + 1e-9) << id;
    EXPECT_NEAR(dm.RacionTonnes(*racion), tonnes * 1.1, tonnes * 0.002 + 1e-9) << "the tonnes follow";
    EXPECT_TRUE(dm.Grids().mdsRcpQntGridData.Locate(QStringLiteral("RCP_ID"), racion->RcpID()));
    EXPECT_NEAR(dm.Grids().mdsRcpQntGridData.FieldByName(QStringLiteral("RCP_QNT")).AsFloat(), dm.RacionTonnes(*racion),
                1e-6);
    editor->acUndo->trigger();
    QApplication::processEvents();
    for (const auto& [id, kg] : amounts)
        EXPECT_DOUBLE_EQ(racion->GetRawByID(id)->RawPct(), kg) << id;

    // A feeding section: the dialog refuses it without a ration.
    ClickTab(editor->pgcRcpQM, editor->tsRacionSection);
    EXPECT_FALSE(editor->acDelRacionSection->isEnabled()) << "no section to delete";
    TRacionRcpData* last = dynamic_cast<TRacionRcpData*>(dm.GetRcp(dm.RcpCount() - 1));
    ASSERT_NE(last, nullptr);
    QString refusal;
    bool stayed = false;
    TDialogDriver<TfmRacionSectionDlg> section([&](TfmRacionSectionDlg& dlg) {
        EXPECT_EQ(dlg.edtRacionSection->text(), QStringLiteral("Секция №1"));
        EXPECT_EQ(dlg.cbxRacion->count(), dm.RcpCount());
        QTest::mouseClick(dlg.bbOK, Qt::LeftButton);
        refusal = Boxes.Boxes().empty() ? QString() : Boxes.Boxes().back().Text;
        stayed = dlg.isVisible();
        dlg.cbxRacion->setFocus();
        for (int i = 0; i < dm.RcpCount(); ++i)
            QTest::keyClick(dlg.cbxRacion, Qt::Key_Down);
        dlg.edtRacionSection->selectAll();
        QTest::keyClicks(dlg.edtRacionSection, QStringLiteral("Milking 1"));
        Shot(&dlg, "prg-08-ration-section-dialog");
        QTest::mouseClick(dlg.bbOK, Qt::LeftButton);
    });
    editor->acAddRacionSection->trigger();
    QApplication::processEvents();
    ASSERT_EQ(section.Count, 1);
    EXPECT_EQ(refusal, QStringLiteral("Выберите рацион, с которым должна быть связана секция."));
    EXPECT_TRUE(stayed) << "the dialog stays open";
    ASSERT_EQ(last->Sections().Count(), 1) << "the ration picked last in the list";
    EXPECT_EQ(last->Sections().Items(0)->Name(), QStringLiteral("Milking 1"));
    EXPECT_EQ(dm.Qlts().SectionsCount(), 1);
    EXPECT_TRUE(editor->acDelRacionSection->isEnabled());
    EXPECT_FALSE(editor->dgrRacionSection->ReadOnly());
    Shot(editor, "prg-09-ration-programme-sections");

    // The feed distribution list of the rations needs the mixer volume.
    Boxes.Clear();
    editor->acPrintRacionSection->trigger();
    QApplication::processEvents();
    ASSERT_FALSE(Boxes.Boxes().empty());
    EXPECT_EQ(Boxes.Boxes().back().Text, QStringLiteral("Укажите верное значение объема миксера."));
    editor->edtMixerVolume->setFocus();
    editor->edtMixerVolume->selectAll();
    QTest::keyClicks(editor->edtMixerVolume, QStringLiteral("5"));
    QTest::keyClick(editor->edtMixerVolume, Qt::Key_Return);
    QApplication::processEvents();
    for (const auto& rcp : dm.Recipes())
        EXPECT_DOUBLE_EQ(rcp->Doc().MixerVolume, 5) << "every ration's mixer";
    Boxes.Clear();
    {
        TDialogDriver<TfrxPreviewForm> previews([&](TfrxPreviewForm& preview) {
            preview.resize(1200, 850);
            Shot(&preview, "prg-09a-ration-programme-feed-distribution-list");
        });
        editor->acPrintRacionSection->trigger();
        QApplication::processEvents();
        EXPECT_EQ(previews.Count, 1) << (Boxes.Boxes().empty() ? std::string() : Boxes.Boxes()[0].Text.toStdString());
    }

    editor->acDelRacionSection->trigger();
    QApplication::processEvents();
    EXPECT_EQ(dm.Qlts().SectionsCount(), 0);
    EXPECT_FALSE(editor->acDelRacionSection->isEnabled());
}

// The premix programme's component menus: the active substance and the
// filler mark go to every premix that holds the component, each one step
// of the history; the dose per mixer load to the active premix alone; the
// prices of the raw grid are typed per kilogram.
TEST_F(ProgrammeRoad, PremixProgrammeComponentMenusReachEveryPremixThatHoldsTheComponent)
{
    const std::unique_ptr<TOpenProgramme> open = OpenCombined(TMultiBlendDM::fptPremix, 22, 2);
    ASSERT_NE(open, nullptr);
    auto* editor = qobject_cast<TfmPremixPrgEditor*>(open->Editor.get());
    ASSERT_NE(editor, nullptr);
    TPrmxFeedPrgDM& dm = editor->PrmxPrgDM();
    ASSERT_GE(dm.RcpCount(), 1);
    // A component with a share in the active premix, not the filler.
    TPremixRcpData* active = dm.ActivePremix();
    ASSERT_NE(active, nullptr);
    const int rawID = ComponentWithShare(*active);
    ASSERT_NE(rawID, 0);
    const auto lines = [&] { return PremixLinesOf(dm, rawID); };
    ASSERT_EQ(lines().size(), static_cast<size_t>(dm.RcpCount())) << "the combined premixes share their raws";
    FocusGridRow(*editor, editor->dgrDDB, dm.Grids().mdsMultiBlendData, QStringLiteral("RAW_ID"), rawID);

    // The active substance: the menu's first nutrient, in every premix.
    ASSERT_NE(editor->ComponentMenus, nullptr);
    QMenu* menu = OpenGridMenu(*editor, editor->dgrDDB);
    ASSERT_NE(menu, nullptr);
    QMenu* activity = editor->ComponentMenus->pmiRawActivity;
    ASSERT_GE(activity->actions().size(), 2) << "\"Не задано\" and the premix's nutrients";
    EXPECT_EQ(activity->actions()[0]->text(), QStringLiteral("Не задано"));
    QAction* nutrient = activity->actions()[1];
    const int qltID = nutrient->data().toInt();
    const int steps = dm.History().UndoRedoMgr().UndoItemCount();
    nutrient->trigger();
    menu->close();
    QApplication::processEvents();
    for (const TPremixRaw* line : lines())
        EXPECT_EQ(line->PrimaryQltID(), qltID);
    EXPECT_EQ(dm.History().UndoRedoMgr().UndoItemCount(), steps + 1);

    // The filler: the user is asked (it loses its active substance); No keeps it.
    Boxes.Clear();
    Boxes.SetAnswer(TMsgAnswer::No);
    ChooseGridMenuItem(*editor, editor->dgrDDB, editor->ComponentMenus->acIsRawFiller);
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    for (const TPremixRaw* line : lines())
        EXPECT_FALSE(line->IsFiller());
    Boxes.SetAnswer(TMsgAnswer::Yes);
    ChooseGridMenuItem(*editor, editor->dgrDDB, editor->ComponentMenus->acIsRawFiller);
    for (const TPremixRaw* line : lines()) {
        EXPECT_TRUE(line->IsFiller());
        EXPECT_EQ(line->PrimaryQltID(), 0) << "a filler carries no active substance";
    }
    EXPECT_EQ(dm.History().UndoRedoMgr().UndoItemCount(), steps + 2);
    editor->acUndo->trigger();
    QApplication::processEvents();
    for (const TPremixRaw* line : lines()) {
        EXPECT_FALSE(line->IsFiller());
        EXPECT_EQ(line->PrimaryQltID(), qltID);
    }
    // The nutrient grid follows the raw grid to the nutrient the component carries.
    FocusGridRow(*editor, editor->dgrDDB, dm.Grids().mdsMultiBlendData, QStringLiteral("RAW_ID"), rawID);
    EXPECT_EQ(dm.Grids().mdsRcpQltData.FieldByName(QStringLiteral("QLT_ID")).AsInteger(), qltID);

    // The active premix's mixer load, typed on the attribute panel: that premix's alone.
    const double otherLoad = dm.RcpCount() > 1 ? dynamic_cast<TPremixRcpData*>(dm.GetRcp(1))->MixerCapacity() : 0;
    editor->edtMixerVolume->setFocus();
    editor->edtMixerVolume->selectAll();
    QTest::keyClicks(editor->edtMixerVolume, QStringLiteral("1000"));
    QTest::keyClick(editor->edtMixerVolume, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(active->MixerCapacity(), 1000);
    if (dm.RcpCount() > 1) {
        EXPECT_DOUBLE_EQ(dynamic_cast<TPremixRcpData*>(dm.GetRcp(1))->MixerCapacity(), otherLoad);
    }

    // Weighed per mixer load in the active premix only: 250 g of its 500 kg load.
    WhenShown<TfmPrmxDosePerMixerDlg>([&](TfmPrmxDosePerMixerDlg& dlg) {
        TypeNumber(dlg.edtDosePerMixer, QStringLiteral("250"));
        QTest::mouseClick(dlg.bbOK, Qt::LeftButton);
    });
    FocusGridRow(*editor, editor->dgrDDB, dm.Grids().mdsMultiBlendData, QStringLiteral("RAW_ID"), rawID);
    ChooseGridMenuItem(*editor, editor->dgrDDB, editor->ComponentMenus->acSwitchOnDosePerMixer);
    auto* activeLine = dynamic_cast<TPremixRaw*>(dm.ActivePremix()->GetRawByID(rawID));
    ASSERT_NE(activeLine, nullptr);
    EXPECT_DOUBLE_EQ(activeLine->DosePerMixer(), 250);
    EXPECT_NEAR(activeLine->RawPct(), 250.0 / (active->MixerCapacity() * 1000) * 100, 1e-9);
    for (const TPremixRaw* line : lines())
        if (line != activeLine) {
            EXPECT_DOUBLE_EQ(line->DosePerMixer(), 0) << "the other premixes keep theirs";
        }
    QColor blue;
    EXPECT_TRUE(TfmPremixEditor::DosedRawColor(dm, blue));
    EXPECT_EQ(blue, QColor(Qt::blue));
    menu = OpenGridMenu(*editor, editor->dgrDDB);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(editor->ComponentMenus->acSwitchOnDosePerMixer->isChecked());
    menu->close();
    Shot(editor, "prg-10-premix-programme-dosed");
    editor->ComponentMenus->acSwitchOffDosePerMixer->trigger();
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(activeLine->DosePerMixer(), 0);

    // Prices are typed per kilogram (the setting is off): the recipes keep tonnes.
    const TField* price = dm.Grids().FieldsCache().Common(mdstMultiblendData, mbctPrice).Field;
    ASSERT_NE(price, nullptr);
    EXPECT_TRUE(price->DisplayLabel().startsWith(QStringLiteral("Цена 1кг."))) << price->DisplayLabel().toStdString();
    FocusGridRow(*editor, editor->dgrDDB, dm.Grids().mdsMultiBlendData, QStringLiteral("RAW_ID"), rawID);
    TColumnEh* column = FindGridColumn(editor->dgrDDB, QStringLiteral("RAW_PRICE"));
    ASSERT_NE(column, nullptr);
    editor->dgrDDB->SetSelectedIndex(column->Index());
    QTest::keyClick(editor->dgrDDB, Qt::Key_F2);
    auto* cell = qobject_cast<QLineEdit*>(editor->dgrDDB->InplaceEditor());
    ASSERT_NE(cell, nullptr) << "the price takes typing";
    cell->selectAll();
    QTest::keyClicks(cell, QStringLiteral("7"));
    QTest::keyClick(cell, Qt::Key_Return);
    QApplication::processEvents();
    editor->PostGridEdits();
    for (const TPremixRaw* line : lines())
        EXPECT_DOUBLE_EQ(line->RawPrice(), 7000);
}

// The premix programme's commands on a component and the concentration
// typed into the recipe list: the active substance and the filler mark in
// every premix that holds the component, the concentration of the row's
// premix. Each is one step of the history that undo takes back to the
// figure and redo repeats; the grids repaint the cells that changed (no
// reset of any of them), and the programme keeps the result saved.
TEST_F(ProgrammeRoad, PremixProgrammeCommandsAndConcentrationRepaintTheirCellsAndAreOneStepEach)
{
    std::unique_ptr<TOpenProgramme> open = OpenCombined(TMultiBlendDM::fptPremix, 22, 2);
    ASSERT_NE(open, nullptr);
    auto* editor = qobject_cast<TfmPremixPrgEditor*>(open->Editor.get());
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->ComponentMenus, nullptr);
    TPrmxFeedPrgDM& dm = editor->PrmxPrgDM();
    TPremixRcpData* active = dm.ActivePremix();
    ASSERT_NE(active, nullptr);
    const int rawID = ComponentWithShare(*active);
    ASSERT_NE(rawID, 0);
    const int substance = active->GetRawByID(rawID)->PrimaryQltID();
    const int rcpID = active->RcpID();
    // Every figure of every premix the commands may change.
    using TFigures = std::map<QString, double>;
    const auto figures = [&] {
        TFigures all;
        for (const auto& rcp : dm.Recipes()) {
            auto* premix = dynamic_cast<TPremixRcpData*>(rcp.get());
            if (!premix)
                continue;
            const QString id = QString::number(premix->RcpID());
            all[id + QStringLiteral("/conc")] = premix->Concentration();
            for (int i = 0; i < premix->RawList().Count(); ++i)
                if (const TPremixRaw* line = premix->PremixLine(i)) {
                    const QString key = id + QLatin1Char('/') + QString::number(line->RawID()) + QLatin1Char('/');
                    all[key + QStringLiteral("pct")] = line->RawPct();
                    all[key + QStringLiteral("qlt")] = line->PrimaryQltID();
                    all[key + QStringLiteral("filler")] = line->IsFiller();
                    all[key + QStringLiteral("ratio")] = line->RawRatio();
                    all[key + QStringLiteral("infeed")] = line->DozeInFeed();
                }
            for (const auto& qlt : premix->QltList())
                all[id + QStringLiteral("/q") + QString::number(qlt->ID())] = qlt->QltMin();
        }
        return all;
    };
    const auto differences = [](const TFigures& a, const TFigures& b) {
        QStringList found;
        for (const auto& [key, value] : a)
            if (!b.count(key) || b.at(key) != value)
                found << key;
        return found.join(QLatin1Char(' ')).toStdString();
    };
    const auto lines = [&] { return PremixLinesOf(dm, rawID); };
    ASSERT_EQ(lines().size(), static_cast<size_t>(dm.RcpCount()));
    const int steps = dm.History().UndoRedoMgr().UndoItemCount();
    const auto stepsMade = [&] { return dm.History().UndoRedoMgr().UndoItemCount() - steps; };
    QAbstractItemModel* raws = editor->dgrDDB->model();
    QAbstractItemModel* qlts = editor->dgrRcpQM->model();
    QAbstractItemModel* list = editor->dgrRcpQnt->model();
    QSignalSpy rawResets(raws, &QAbstractItemModel::modelReset), rawCells(raws, &QAbstractItemModel::dataChanged);
    QSignalSpy qltResets(qlts, &QAbstractItemModel::modelReset), qltCells(qlts, &QAbstractItemModel::dataChanged);
    QSignalSpy listResets(list, &QAbstractItemModel::modelReset), listCells(list, &QAbstractItemModel::dataChanged);
    const auto resets = [&] { return rawResets.count() + qltResets.count() + listResets.count(); };
    // Some announcement of the spy covers a cell of the row in one of the
    // columns; the announcements are forgotten.
    const auto covered = [](QSignalSpy& spy, int row, std::vector<int> columns) {
        bool found = false;
        for (const QList<QVariant>& signal : spy) {
            const auto from = signal.at(0).value<QModelIndex>(), to = signal.at(1).value<QModelIndex>();
            for (int column : columns)
                found = found
                        || (from.row() <= row && row <= to.row() && from.column() <= column && column <= to.column());
        }
        spy.clear();
        return found;
    };
    const auto rawRow = [&] {
        FocusGridRow(*editor, editor->dgrDDB, dm.Grids().mdsMultiBlendData, QStringLiteral("RAW_ID"), rawID);
        QApplication::processEvents();
        return editor->dgrDDB->currentIndex().row();
    };
    const auto columnOf = [](TDBGridEh* grid, const QString& field) {
        const TColumnEh* column = FindGridColumn(grid, field);
        return column ? column->Index() : -1;
    };
    const auto undoRedo = [&](const TFigures& before, const TFigures& after, const char* what) {
        const int made = stepsMade();
        editor->acUndo->trigger();
        QApplication::processEvents();
        EXPECT_EQ(differences(before, figures()), "") << what << " undone";
        EXPECT_EQ(differences(figures(), before), "") << what << " undone";
        editor->acRedo->trigger();
        QApplication::processEvents();
        EXPECT_EQ(differences(after, figures()), "") << what << " redone";
        EXPECT_EQ(stepsMade(), made);
        EXPECT_EQ(resets(), 0) << what << ": undo and redo repaint cells";
    };
    ASSERT_GE(rawRow(), 0);
    // The component's row, where the command left the raw grid's cursor.
    const auto componentRow = [&] {
        EXPECT_EQ(dm.Grids().mdsMultiBlendData.FieldByName(QStringLiteral("RAW_ID")).AsInteger(), rawID)
            << "the raw grid stays on the component";
        return editor->dgrDDB->currentIndex().row();
    };
    const int activityColumn = columnOf(editor->dgrDDB, QStringLiteral("Activity"));
    const int ratioColumn = columnOf(editor->dgrDDB, QStringLiteral("RCP%1_RawRatio").arg(rcpID));
    ASSERT_GE(activityColumn, 0);
    ASSERT_GE(ratioColumn, 0);

    // The active substance, chosen from the submenu of the raw grid's menu.
    const TFigures initial = figures();
    QMenu* menu = OpenGridMenu(*editor, editor->dgrDDB);
    ASSERT_NE(menu, nullptr);
    QMenu* substances = editor->ComponentMenus->pmiRawActivity;
    ASSERT_GE(substances->actions().size(), 2);
    // Another nutrient than the one it carries.
    QAction* nutrient = nullptr;
    for (QAction* item : substances->actions())
        if (!nutrient && item->data().toInt() != 0 && item->data().toInt() != substance)
            nutrient = item;
    ASSERT_NE(nutrient, nullptr);
    const int qltID = nutrient->data().toInt();
    ASSERT_NE(qltID, 0);
    menu->setActiveAction(substances->menuAction());
    QTest::keyClick(menu, Qt::Key_Right);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(substances));
    QTest::mouseClick(substances, Qt::LeftButton, {}, substances->actionGeometry(nutrient).center());
    QApplication::processEvents();
    menu->close();
    for (const TPremixRaw* line : lines())
        EXPECT_EQ(line->PrimaryQltID(), qltID);
    EXPECT_EQ(stepsMade(), 1);
    EXPECT_EQ(resets(), 0) << "the command repaints the cells it changed";
    EXPECT_TRUE(covered(rawCells, componentRow(), {activityColumn, ratioColumn})) << "the component's cells";
    const TFigures withSubstance = figures();
    undoRedo(initial, withSubstance, "the active substance");

    // The filler, after the user agreed to lose the active substance.
    Boxes.Clear();
    Boxes.SetAnswer(TMsgAnswer::Yes);
    ASSERT_NO_FATAL_FAILURE(rawRow());
    rawCells.clear();
    ChooseGridMenuItem(*editor, editor->dgrDDB, editor->ComponentMenus->acIsRawFiller);
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    for (const TPremixRaw* line : lines()) {
        EXPECT_TRUE(line->IsFiller());
        EXPECT_EQ(line->PrimaryQltID(), 0);
    }
    EXPECT_EQ(stepsMade(), 2);
    EXPECT_EQ(resets(), 0);
    EXPECT_TRUE(covered(rawCells, componentRow(), {activityColumn, ratioColumn})) << "the component's cells";
    const TFigures asFiller = figures();
    undoRedo(withSubstance, asFiller, "the filler");

    // The concentration typed into the recipe list's row of the premix.
    const double concentration = active->Concentration();
    ASSERT_GT(concentration, 0);
    const double doubled = std::min(concentration * 2, 100.0);
    ASSERT_NE(doubled, concentration);
    ASSERT_TRUE(dm.Grids().mdsRcpQntGridData.Locate(QStringLiteral("RCP_ID"), rcpID));
    listCells.clear();
    qltCells.clear();
    ASSERT_NO_FATAL_FAILURE(TypeIntoGrid(*editor, editor->dgrRcpQnt, QStringLiteral("RCP_ID"), rcpID,
                                         QStringLiteral("PRMX_CONCENTRARION"), Number(doubled)));
    const int listRow = editor->dgrRcpQnt->currentIndex().row();
    EXPECT_NEAR(active->Concentration(), doubled, 1e-9);
    EXPECT_EQ(stepsMade(), 3);
    EXPECT_EQ(resets(), 0);
    EXPECT_TRUE(covered(listCells, listRow, {columnOf(editor->dgrRcpQnt, QStringLiteral("PRMX_CONCENTRARION"))}));
    EXPECT_GT(qltCells.count(), 0) << "the nutrients' norms follow";
    const TFigures concentrated = figures();
    // The norms of the nutrients (of the content in the feed) follow it.
    int normsChanged = 0;
    for (const auto& [key, value] : concentrated)
        normsChanged += key.startsWith(QString::number(rcpID) + QStringLiteral("/q")) && asFiller.at(key) != value;
    EXPECT_GT(normsChanged, 0);
    EXPECT_EQ(editor->edtAttrPrmxConc->text(), FloatToStr(doubled)) << "the attribute panel shows it";
    undoRedo(asFiller, concentrated, "the concentration");

    // A concentration of 0 is refused in words; nothing changes.
    Boxes.Clear();
    ASSERT_NO_FATAL_FAILURE(TypeIntoGrid(*editor, editor->dgrRcpQnt, QStringLiteral("RCP_ID"), rcpID,
                                         QStringLiteral("PRMX_CONCENTRARION"), QStringLiteral("0")));
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Концентрация премикса должна быть больше нуля."));
    EXPECT_EQ(differences(concentrated, figures()), "");
    EXPECT_EQ(stepsMade(), 3);
    ASSERT_TRUE(dm.Grids().mdsRcpQntGridData.Locate(QStringLiteral("RCP_ID"), rcpID));
    EXPECT_NEAR(dm.Grids().mdsRcpQntGridData.FieldByName(QStringLiteral("PRMX_CONCENTRARION")).AsFloat(), doubled, 1e-9)
        << "the cell shows the premix's";
    EXPECT_EQ(resets(), 0);

    // Typed on the attribute panel, the active premix's concentration is a step as well.
    const double tripled = std::min(concentration * 3, 100.0);
    listCells.clear();
    editor->edtAttrPrmxConc->setFocus();
    editor->edtAttrPrmxConc->selectAll();
    QTest::keyClicks(editor->edtAttrPrmxConc,
                     Number(tripled).replace(QLatin1Char('.'), FormatSettings().DecimalSeparator));
    QTest::keyClick(editor->edtAttrPrmxConc, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_NEAR(active->Concentration(), tripled, 1e-9);
    EXPECT_EQ(stepsMade(), 4);
    EXPECT_EQ(resets(), 0);
    EXPECT_TRUE(covered(listCells, listRow, {columnOf(editor->dgrRcpQnt, QStringLiteral("PRMX_CONCENTRARION"))}))
        << "the recipe list shows it";
    const TFigures saved = figures();
    undoRedo(concentrated, saved, "the concentration on the panel");
    rawRow();
    Shot(editor, "prg-14-premix-programme-commands-and-concentration");

    // Saved with the programme and read back the same.
    std::map<int, int> indexOf;
    for (const auto& rcp : dm.Recipes())
        indexOf[rcp->RcpID()] = dm.IndexOfRcp(rcp.get());
    SaveAndReopenPremixProgramme(open, [&](TPrmxFeedPrgDM& read) {
        ASSERT_EQ(read.RcpCount(), static_cast<int>(indexOf.size()));
        for (const auto& [key, value] : saved) {
            const QStringList parts = key.split(QLatin1Char('/'));
            auto* premix = dynamic_cast<TPremixRcpData*>(read.GetRcp(indexOf.at(parts[0].toInt())));
            ASSERT_NE(premix, nullptr) << key.toStdString();
            if (parts[1] == QStringLiteral("conc")) {
                EXPECT_NEAR(premix->Concentration(), value, 1e-9);
                continue;
            }
            if (parts[1].startsWith(QLatin1Char('q'))) {
                const TRcpQlt* qlt = premix->GetQltByID(parts[1].mid(1).toInt());
                ASSERT_NE(qlt, nullptr) << key.toStdString();
                EXPECT_NEAR(qlt->QltMin(), value, 1e-6 * std::max(1.0, std::abs(value))) << key.toStdString();
                continue;
            }
            auto* line = dynamic_cast<TPremixRaw*>(premix->GetRawByID(parts[1].toInt()));
            ASSERT_NE(line, nullptr) << key.toStdString();
            if (parts[2] == QStringLiteral("filler")) {
                EXPECT_EQ(line->IsFiller(), value != 0) << key.toStdString();
            } else if (parts[2] == QStringLiteral("qlt")) {
                EXPECT_EQ(line->PrimaryQltID(), static_cast<int>(value)) << key.toStdString();
            } else if (parts[2] == QStringLiteral("pct")) {
                EXPECT_NEAR(line->RawPct(), value, 1e-6) << key.toStdString();
            }
        }
    });
}

// A raw excluded from the programme's optimisation through the raw grid's
// menu: out of every recipe, none of it after the programme is optimised;
// the same item takes it back in. The concentrate's offer waits for the
// concentrate mode.
TEST_F(ProgrammeRoad, ARawExcludedFromTheProgrammeIsLeftOutOfEveryRecipesOptimisation)
{
    const std::unique_ptr<TOpenProgramme> open = OpenCombined(TMultiBlendDM::fptCompoundFeed, 21, 3);
    ASSERT_NE(open, nullptr);
    TfmFeedPrgEditor& editor = *open->Editor;
    TMultiBlendDM& dm = *open->Dm;
    // The raw with the largest share in the first recipe.
    int rawID = 0;
    double most = 0;
    for (const auto& line : dm.GetRcp(0)->RawList())
        if (line->RawPct() > most && !line->IsVirtualConcentrate()) {
            most = line->RawPct();
            rawID = line->RawID();
        }
    ASSERT_NE(rawID, 0);
    EXPECT_FALSE(editor.acPrintFPConcCommPropos->isEnabled()) << "no concentrate";
    FocusGridRow(editor, editor.dgrDDB, dm.Grids().mdsMultiBlendData, QStringLiteral("RAW_ID"), rawID);
    ChooseGridMenuItem(editor, editor.dgrDDB, editor.acIsPrgRawDisabled);
    EXPECT_TRUE(dm.Raws().IsRawDisabled(0, rawID));
    for (const auto& rcp : dm.Recipes())
        if (const TRcpRaw* line = rcp->GetRawByID(rawID)) {
            EXPECT_TRUE(line->IsDisabledIngredient());
        }
    QMenu* menu = OpenGridMenu(editor, editor.dgrDDB);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(editor.acIsPrgRawDisabled->isChecked()) << "the item shows it";
    menu->close();

    editor.acFeedPrgOptWithoutVolumeRaws->trigger();
    QApplication::processEvents();
    for (const auto& rcp : dm.Recipes())
        if (const TRcpRaw* line = rcp->GetRawByID(rawID)) {
            EXPECT_DOUBLE_EQ(line->RawPct(), 0) << rcp->Doc().STRNUM.toStdString();
        }
    FocusGridRow(editor, editor.dgrDDB, dm.Grids().mdsMultiBlendData, QStringLiteral("RAW_ID"), rawID);
    // The grid shows what the recipes hold.
    for (int i = 0; i < dm.RcpCount(); ++i) {
        const TField* share = dm.Grids().FieldsCache().Rcp(i, mdstMultiblendData, mbctPercent).Field;
        ASSERT_NE(share, nullptr);
        EXPECT_EQ(share->AsFloat(), 0) << i;
    }
    static_cast<QAbstractItemView*>(editor.dgrDDB)->scrollTo(editor.dgrDDB->currentIndex());
    QApplication::processEvents();
    Shot(&editor, "prg-11-feed-programme-raw-excluded");

    FocusGridRow(editor, editor.dgrDDB, dm.Grids().mdsMultiBlendData, QStringLiteral("RAW_ID"), rawID);
    ChooseGridMenuItem(editor, editor.dgrDDB, editor.acIsPrgRawDisabled);
    EXPECT_FALSE(dm.Raws().IsRawDisabled(0, rawID));
    for (const auto& rcp : dm.Recipes())
        if (const TRcpRaw* line = rcp->GetRawByID(rawID)) {
            EXPECT_FALSE(line->IsDisabledIngredient());
        }
}

// The product and the animal kind of a recipe are picked from the recipe
// list's row (its button, Ctrl+Enter), for that row's recipe alone, as one
// step each; a kind outside the product's is refused and changes nothing.
TEST_F(ProgrammeRoad, TheRecipeListsRowPicksItsRecipesProductAndAnimalKind)
{
    const std::unique_ptr<TOpenProgramme> open = OpenCombined(TMultiBlendDM::fptCompoundFeed, 21, 3);
    ASSERT_NE(open, nullptr);
    TfmFeedPrgEditor& editor = *open->Editor;
    TMultiBlendDM& dm = *open->Dm;
    ASSERT_GE(dm.RcpCount(), 2);
    TMixedFeedRcpData* second = dm.GetRcp(1);
    const int firstProd = dm.GetRcp(0)->Header().ProdID();
    IRcpContext* context = dm.Host().Rcp;
    ASSERT_NE(context, nullptr);
    // Another product of the compound feeds than the second recipe's.
    int product = 0;
    for (const QString& key : {QStringLiteral("BR_START"), QStringLiteral("BR_GROWER"), QStringLiteral("BR_FINISHER")}) {
        const int id = Scalar(QStringLiteral("select RAW_ID from RAW_DICT where EXTERNAL_ID = ?"), {key}).toInt();
        if (id != 0 && id != second->Header().ProdID() && product == 0)
            product = id;
    }
    ASSERT_NE(product, 0);
    const int productGroup = Scalar(QStringLiteral("select PROD_GROUP_ID from PROD_DICT where RAW_ID = ?"), {product}).toInt();
    const TProd* chosen = context->ProdDct()->GetByID(product);
    ASSERT_NE(chosen, nullptr);

    // The second row's product: its button opens the dictionary on it.
    TDBGridEh* list = editor.dgrRcpQnt;
    const auto pickIn = [&](const char* field) {
        ASSERT_TRUE(dm.Grids().mdsRcpQntGridData.Locate(QStringLiteral("RCP_ID"), second->RcpID()));
        list->setFocus();
        TColumnEh* column = FindGridColumn(list, QLatin1String(field));
        ASSERT_NE(column, nullptr);
        list->SetSelectedIndex(column->Index());
        QTest::keyClick(list, Qt::Key_Return, Qt::ControlModifier);
        QApplication::processEvents();
    };
    int opened = -1;
    TDialogDriver<TfmRcpProdDict> products([&](TfmRcpProdDict& picker) {
        opened = picker.ProdDM()->mdsDct.FieldByName(QStringLiteral("PROD_ID")).AsInteger();
        picker.frmGroups->SetSelGroupID(productGroup);
        QApplication::processEvents();
        EXPECT_TRUE(picker.ProdDM()->mdsDct.Locate(QStringLiteral("PROD_ID"), product));
        QApplication::processEvents();
        picker.bbOk->click();
    });
    const int steps = dm.History().UndoRedoMgr().UndoItemCount();
    pickIn("RCP_PROD_NAME");
    ASSERT_EQ(products.Count, 1);
    EXPECT_EQ(dm.ActiveRcp(), second) << "the row's recipe";
    EXPECT_EQ(second->Header().ProdID(), product);
    EXPECT_EQ(dm.GetRcp(0)->Header().ProdID(), firstProd) << "the other recipes keep theirs";
    EXPECT_EQ(dm.History().UndoRedoMgr().UndoItemCount(), steps + 1);
    ASSERT_TRUE(dm.Grids().mdsRcpQntGridData.Locate(QStringLiteral("RCP_ID"), second->RcpID()));
    EXPECT_EQ(dm.Grids().mdsRcpQntGridData.FieldByName(QStringLiteral("RCP_PROD_ID")).AsInteger(), product);
    EXPECT_EQ(dm.Grids().mdsRcpQntGridData.FieldByName(QStringLiteral("RCP_PROD_NAME")).AsString(), chosen->Name());

    // Its animal kind: the product's own is taken and shown by name.
    ASSERT_NE(chosen->Beast(), nullptr);
    const int kind = chosen->Beast()->ID();
    TDialogDriver<TfmSimpleGroupObjectBrowser> kinds([&](TfmSimpleGroupObjectBrowser& picker) {
        picker.frmGroups->SetSelGroupID(kind);
        picker.bbOK->click();
    });
    pickIn("RCP_BEAST_NAME");
    ASSERT_EQ(kinds.Count, 1);
    EXPECT_EQ(second->Header().BeastType(), kind);
    ASSERT_TRUE(dm.Grids().mdsRcpQntGridData.Locate(QStringLiteral("RCP_ID"), second->RcpID()));
    EXPECT_EQ(dm.Grids().mdsRcpQntGridData.FieldByName(QStringLiteral("RCP_BEAST_NAME")).AsString(),
              chosen->Beast()->Name());
    Shot(&editor, "prg-12-recipe-list-product-and-kind");

    // A kind outside the product's is refused.
    int other = 0;
    for (const auto& [id, candidate] : context->Raws().BeastDct()->Items())
        if (!candidate->IsIncludedIn(chosen->Beast()) && (other == 0 || id < other))
            other = id;
    ASSERT_NE(other, 0);
    Boxes.Clear();
    TDialogDriver<TfmSimpleGroupObjectBrowser> refused([&](TfmSimpleGroupObjectBrowser& picker) {
        picker.frmGroups->SetSelGroupID(other);
        picker.bbOK->click();
    });
    pickIn("RCP_BEAST_NAME");
    ASSERT_EQ(refused.Count, 1);
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_TRUE(Boxes.Boxes()[0].Text.startsWith(QStringLiteral("Недопустимый вид животных.")))
        << Boxes.Boxes()[0].Text.toStdString();
    EXPECT_EQ(second->Header().BeastType(), kind);

    // Undo: the kind, then the product.
    editor.acUndo->trigger();
    editor.acUndo->trigger();
    QApplication::processEvents();
    EXPECT_NE(second->Header().ProdID(), product);
}

// The premix programme's own cells, typed into its grids: the activity of a
// carrier (every premix that holds it), its share of its nutrient, a
// nutrient's norm and, once the component carries no nutrient, its dose in
// the feed (the active premix's). Each is one step of the history that
// undo takes back, a negative value is refused, the grids repaint the
// rows that changed (no reset), and the programme keeps the values saved.
TEST_F(ProgrammeRoad, PremixProgrammeCellsAreTypedIntoItsGridsAndSavedWithTheProgramme)
{
    std::unique_ptr<TOpenProgramme> open = OpenCombined(TMultiBlendDM::fptPremix, 22, 2);
    ASSERT_NE(open, nullptr);
    auto* editor = qobject_cast<TfmPremixPrgEditor*>(open->Editor.get());
    ASSERT_NE(editor, nullptr);
    TPrmxFeedPrgDM& dm = editor->PrmxPrgDM();
    TPremixRcpData* active = dm.ActivePremix();
    ASSERT_NE(active, nullptr);
    // A carrier of a nutrient with a share in the active premix.
    TPremixRaw* carrier = nullptr;
    for (int i = 0; i < active->RawList().Count() && !carrier; ++i)
        if (TPremixRaw* line = active->PremixLine(i); line && !line->IsFiller() && line->PrimaryQltID() != 0 && line->RawPct() > 0)
            carrier = line;
    ASSERT_NE(carrier, nullptr);
    const int rawID = carrier->RawID(), qltID = carrier->PrimaryQltID(), rcpID = active->RcpID();
    const auto field = [&](const char* suffix) { return QStringLiteral("RCP%1_%2").arg(rcpID).arg(QLatin1String(suffix)); };
    const auto carriers = [&] {
        std::vector<TPremixRaw*> found;
        for (const auto& rcp : dm.Recipes())
            if (auto* line = dynamic_cast<TPremixRaw*>(rcp->GetRawByID(rawID)); line && line->PrimaryQltID() == qltID)
                found.push_back(line);
        return found;
    };
    const int steps = dm.History().UndoRedoMgr().UndoItemCount();
    const auto stepsMade = [&] { return dm.History().UndoRedoMgr().UndoItemCount() - steps; };
    QSignalSpy rawResets(editor->dgrDDB->model(), &QAbstractItemModel::modelReset);
    QSignalSpy rawCells(editor->dgrDDB->model(), &QAbstractItemModel::dataChanged);
    QSignalSpy qltResets(editor->dgrRcpQM->model(), &QAbstractItemModel::modelReset);

    // The activity: the raw's in every premix that holds it.
    const double activity = carrier->Activity();
    ASSERT_GT(activity, 0);
    ASSERT_NO_FATAL_FAILURE(TypeIntoGrid(*editor, editor->dgrDDB, QStringLiteral("RAW_ID"), rawID,
                                         QStringLiteral("Activity"), Number(activity / 2)));
    for (TPremixRaw* line : carriers())
        EXPECT_NEAR(line->Activity(), activity / 2, 1e-6);
    EXPECT_EQ(stepsMade(), 1);
    editor->acUndo->trigger();
    QApplication::processEvents();
    for (TPremixRaw* line : carriers())
        EXPECT_NEAR(line->Activity(), activity, 1e-9) << "undone in every premix";
    editor->acRedo->trigger();
    QApplication::processEvents();
    carrier = dynamic_cast<TPremixRaw*>(active->GetRawByID(rawID));
    ASSERT_NE(carrier, nullptr);
    EXPECT_NEAR(carrier->Activity(), activity / 2, 1e-6);

    // Its share of the nutrient's need, in the active premix: the share follows.
    const double share = carrier->RawPct(), covered = carrier->RawRatio();
    ASSERT_GT(covered, 0);
    ASSERT_NO_FATAL_FAILURE(TypeIntoGrid(*editor, editor->dgrDDB, QStringLiteral("RAW_ID"), rawID, field("RawRatio"),
                                         QStringLiteral("50")));
    carrier = dynamic_cast<TPremixRaw*>(active->GetRawByID(rawID));
    EXPECT_DOUBLE_EQ(carrier->RawRatio(), 50);
    EXPECT_NEAR(carrier->RawPct(), share * 50 / covered, share * 1e-6) << "the carrier brings that much of the nutrient";
    EXPECT_EQ(stepsMade(), 2);

    // The nutrient's norm in the premix: the carrier's share follows it.
    TRcpQlt* nutrient = active->GetQltByID(qltID);
    ASSERT_NE(nutrient, nullptr);
    const double norm = nutrient->QltMin(), halfShare = carrier->RawPct();
    ASSERT_GT(norm, 0);
    ASSERT_NO_FATAL_FAILURE(TypeIntoGrid(*editor, editor->dgrRcpQM, QStringLiteral("QLT_ID"), qltID, field("NORM"),
                                         Number(norm * 0.8)));
    carrier = dynamic_cast<TPremixRaw*>(active->GetRawByID(rawID));
    EXPECT_NEAR(active->GetQltByID(qltID)->QltMin(), norm * 0.8, norm * 1e-3);
    EXPECT_NEAR(carrier->RawPct(), halfShare * 0.8, halfShare * 2e-3);
    EXPECT_EQ(stepsMade(), 3);
    editor->acUndo->trigger();
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(active->GetQltByID(qltID)->QltMin(), norm);
    editor->acRedo->trigger();
    QApplication::processEvents();

    EXPECT_EQ(rawResets.count(), 0) << "the edits repaint the rows that changed";
    EXPECT_EQ(qltResets.count(), 0);
    EXPECT_GT(rawCells.count(), 0);

    // Without its active substance the component is dosed in the feed:
    // g/t of feed, its share from the premix's concentration.
    FocusGridRow(*editor, editor->dgrDDB, dm.Grids().mdsMultiBlendData, QStringLiteral("RAW_ID"), rawID);
    QMenu* menu = OpenGridMenu(*editor, editor->dgrDDB);
    ASSERT_NE(menu, nullptr);
    editor->ComponentMenus->pmiRawActivity->actions()[0]->trigger();
    menu->close();
    QApplication::processEvents();
    carrier = dynamic_cast<TPremixRaw*>(active->GetRawByID(rawID));
    ASSERT_EQ(carrier->PrimaryQltID(), 0);
    const int before = stepsMade();
    rawResets.clear();
    ASSERT_NO_FATAL_FAILURE(TypeIntoGrid(*editor, editor->dgrDDB, QStringLiteral("RAW_ID"), rawID, field("IN_FEED"),
                                         QStringLiteral("120")));
    carrier = dynamic_cast<TPremixRaw*>(active->GetRawByID(rawID));
    EXPECT_DOUBLE_EQ(carrier->DozeInFeed(), 120);
    EXPECT_NEAR(carrier->RawPct(), 120 / (active->Concentration() * 100), 1e-9);
    EXPECT_EQ(stepsMade(), before + 1);
    ASSERT_TRUE(dm.Grids().mdsMultiBlendData.Locate(QStringLiteral("RAW_ID"), rawID));
    EXPECT_DOUBLE_EQ(dm.Grids().mdsMultiBlendData.FieldByName(field("IN_FEED")).AsFloat(), 120) << "the cell shows it";

    // A negative dose is refused in words; nothing changes.
    Boxes.Clear();
    ASSERT_NO_FATAL_FAILURE(TypeIntoGrid(*editor, editor->dgrDDB, QStringLiteral("RAW_ID"), rawID, field("IN_FEED"),
                                         QStringLiteral("-5")));
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Значение \"В корме г/т\" не может быть отрицательным."));
    EXPECT_DOUBLE_EQ(dynamic_cast<TPremixRaw*>(active->GetRawByID(rawID))->DozeInFeed(), 120);
    EXPECT_EQ(stepsMade(), before + 1);
    EXPECT_EQ(rawResets.count(), 0);
    Shot(editor, "prg-13-premix-programme-cells-typed");

    // Saved with the programme and read back the same.
    const double ratio = 50, normNow = active->GetQltByID(qltID)->QltMin();
    const double otherActivity = [&] {
        for (const auto& rcp : dm.Recipes())
            if (rcp.get() != active)
                if (auto* line = dynamic_cast<TPremixRaw*>(rcp->GetRawByID(rawID)); line && line->PrimaryQltID() != 0)
                    return line->Activity();
        return -1.0;
    }();
    const int activeIndex = dm.IndexOfRcp(active);
    SaveAndReopenPremixProgramme(open, [&](TPrmxFeedPrgDM& read) {
        auto* premix = dynamic_cast<TPremixRcpData*>(read.GetRcp(activeIndex));
        ASSERT_NE(premix, nullptr);
        auto* line = dynamic_cast<TPremixRaw*>(premix->GetRawByID(rawID));
        ASSERT_NE(line, nullptr);
        EXPECT_DOUBLE_EQ(line->DozeInFeed(), 120);
        EXPECT_DOUBLE_EQ(line->RawRatio(), ratio);
        EXPECT_NEAR(premix->GetQltByID(qltID)->QltMin(), normNow, normNow * 1e-9);
        if (otherActivity >= 0)
            for (const auto& rcp : read.Recipes())
                if (auto* other = dynamic_cast<TPremixRaw*>(rcp->GetRawByID(rawID)); other && rcp.get() != premix) {
                    EXPECT_NEAR(other->Activity(), otherActivity, 1e-9);
                }
    });
}

// The recipe list of a programme: each recipe by its number text (the
// combined demo recipes have none of their own: the program's numbering
// gives it), its state as a picture whose hint says it, and as many rows as
// there are recipes after a copy. The sections grid of a ration programme
// titles each ration's column by its number text within its width limits;
// no page offers a ration structure, which a programme does not keep.
TEST_F(ProgrammeRoad, TheRecipeListNamesEveryRecipeShowsItsStateAndGrowsWithTheRecipes)
{
    {
        const std::unique_ptr<TOpenProgramme> open = OpenCombined(TMultiBlendDM::fptCompoundFeed, 21, 3);
        ASSERT_NE(open, nullptr);
        TfmFeedPrgEditor& editor = *open->Editor;
        TMultiBlendDM& dm = *open->Dm;
        TDBGridEh* list = editor.dgrRcpQnt;
        TMemTableEh& rows = dm.Grids().mdsRcpQntGridData;
        ASSERT_EQ(rows.RecordCount(), 3);
        for (const auto& rcp : dm.Recipes()) {
            ASSERT_TRUE(rows.Locate(QStringLiteral("RCP_ID"), rcp->RcpID()));
            EXPECT_TRUE(rcp->Doc().STRNUM.isEmpty()) << "the demo recipes keep no number text";
            // The program's numbering: the product's code and the document's number.
            EXPECT_EQ(rows.FieldByName(QStringLiteral("RCP_NAME")).AsString(),
                      QStringLiteral("%1-%2").arg(rcp->Header().KPROD()).arg(rcp->Header().DOC_NUM()));
        }

        // The state: a picture, no words; the hint gives the optimiser's messages.
        TColumnEh* state = FindGridColumn(list, QStringLiteral("RCP_CALC_STATE"));
        ASSERT_NE(state, nullptr);
        const auto cellOf = [&](int row) { return list->visualRect(list->model()->index(row, state->Index())); };
        const auto picture = [&](int row) { return list->viewport()->grab(cellOf(row)).toImage(); };
        const auto painted = [&](int row) {
            const QImage image = picture(row);
            const QRgb background = image.pixel(1, image.height() - 2);
            int differing = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    differing += image.pixel(x, y) != background;
            return differing;
        };
        ASSERT_EQ(dm.GetRcp(0)->Calc().CalcState(), rcsRcpOptimal);
        EXPECT_GT(painted(0), 40) << "the optimal recipe's picture";
        const QString optimiser = dm.GetRcp(0)->Calc().StatusMsg().join(QLatin1Char('\n'));
        ASSERT_FALSE(optimiser.isEmpty());
        const auto hintAt = [&](int row) {
            QToolTip::hideText();
            const QPoint at = cellOf(row).center();
            QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
            QApplication::sendEvent(list->viewport(), &help);
            QApplication::processEvents();
            return QToolTip::text();
        };
        EXPECT_EQ(hintAt(0), optimiser);
        EXPECT_EQ(list->HintHidePause(), 30000) << "the list's hints stay half a minute";
        // A recipe changed by hand is not calculated: another picture, its state in words.
        const QImage optimal = picture(1);
        ASSERT_TRUE(rows.Locate(QStringLiteral("RCP_ID"), dm.GetRcp(1)->RcpID()));
        TColumnEh* manual = FindGridColumn(list, QStringLiteral("RCP_CALC_MODE"));
        ASSERT_NE(manual, nullptr);
        list->setFocus();
        list->SetSelectedIndex(manual->Index());
        QTest::keyClick(list, Qt::Key_Space);
        QApplication::processEvents();
        editor.PostGridEdits();
        ASSERT_EQ(dm.GetRcp(1)->Calc().CalcMode(), rcmManually);
        editor.OptimizeFeedPrg(false);
        ASSERT_NO_FATAL_FAILURE(TypeIntoGrid(editor, editor.dgrDDB, QStringLiteral("RAW_ID"),
                                             dm.GetRcp(1)->RawList().Items(0)->RawID(),
                                             QStringLiteral("RCP%1_PERCENT").arg(dm.GetRcp(1)->RcpID()),
                                             Number(dm.GetRcp(1)->RawList().Items(0)->RawPct() + 1)));
        QApplication::processEvents();
        ASSERT_NE(dm.GetRcp(1)->Calc().CalcState(), rcsRcpOptimal);
        EXPECT_NE(picture(1), optimal);
        ASSERT_TRUE(rows.Locate(QStringLiteral("RCP_ID"), dm.GetRcp(1)->RcpID()));
        EXPECT_EQ(hintAt(1), GetCalcStateCaption(static_cast<TCalcState>(rows.FieldByName(QStringLiteral("RCP_CALC_STATE")).AsInteger())))
            << "the state the row shows, in words";

        // A copy: the list grows to show every recipe.
        editor.dgrDDB->setFocus();
        editor.acCopyRecipe->trigger();
        QApplication::processEvents();
        ASSERT_EQ(rows.RecordCount(), 4);
        for (int row = 0; row < 4; ++row)
            EXPECT_LE(cellOf(row).bottom(), list->viewport()->height()) << "row " << row << " in view";
        Shot(&editor, "prg-14-feed-programme-recipe-list");
    }
    const std::unique_ptr<TOpenProgramme> open = OpenCombined(TMultiBlendDM::fptRacion, 24, 2);
    ASSERT_NE(open, nullptr);
    auto* ration = qobject_cast<TfmRacionPrgEditor*>(open->Editor.get());
    ASSERT_NE(ration, nullptr);
    // A programme keeps no ration structure: no page offers one.
    for (int i = 0; i < ration->pgcRcpQM->count(); ++i)
        EXPECT_FALSE(ration->pgcRcpQM->tabText(i).contains(QStringLiteral("Структура"))) << i;
    for (const auto& rcp : open->Dm->Recipes()) {
        TColumnEh* column = FindGridColumn(ration->dgrRacionSection, QStringLiteral("RCP_%1").arg(rcp->RcpID()));
        ASSERT_NE(column, nullptr);
        EXPECT_EQ(column->Title().Caption(), RcpNumberText(*rcp));
        EXPECT_FALSE(column->Title().Caption().startsWith(QStringLiteral("RCP_")));
        column->SetWidth(1000);
        EXPECT_EQ(column->Width(), 250);
        column->SetWidth(5);
        EXPECT_EQ(column->Width(), 30);
    }
}

// The combined programme goes into the folder the user picks with the
// dialog's "…" button; the archive offers that folder the next time.
TEST_F(ProgrammeRoad, TheCombinedProgrammeGoesIntoTheFolderChosenInTheDialog)
{
    constexpr int kBroilersFolder = 30;
    Exec(QStringLiteral("insert into FEED_PRG_GROUPS (FP_GROUP_ID, PARENT, FP_GROUP_NAME, SEQUENCE_ID) "
                        "values (?, 2, 'Бройлеры', 1)"),
         {kBroilersFolder});
    for (const int id : {LocateDemoRecipe("BR_START"), LocateDemoRecipe("BR_GROW")})
        ToggleMark(id);
    QAction* combine = Archive->findChild<QAction*>(QStringLiteral("acCombineRcpsToFeedPrg"));
    ASSERT_NE(combine, nullptr);
    int picks = 0, dialogs = 0;
    QStringList folders;
    // One driver for both windows: the folder picker opens from the dialog.
    TModalDriverScope driver([&](QDialog& d) {
        if (auto* picker = dynamic_cast<TfmSimpleGroupsBrowser*>(&d)) {
            ++picks;
            picker->show();
            const QModelIndex node = picker->dbtGroups->FindNode(kBroilersFolder);
            ASSERT_TRUE(node.isValid());
            picker->dbtGroups->SetNavigationDelay(0);
            picker->dbtGroups->expand(node.parent());
            QApplication::processEvents();
            QTest::mouseClick(picker->dbtGroups->viewport(), Qt::LeftButton, Qt::NoModifier,
                              picker->dbtGroups->visualRect(node).center());
            QApplication::processEvents();
            QTest::mouseClick(picker->bbOK, Qt::LeftButton);
            return;
        }
        auto* dlg = dynamic_cast<TfmCombineRcpsDlg*>(&d);
        if (!dlg)
            return;
        ++dialogs;
        dlg->show();
        QApplication::processEvents();
        folders << dlg->edtRcpGroup->text();
        EXPECT_TRUE(dlg->btnRcpGroup->isVisible());
        QTest::mouseClick(dlg->btnRcpGroup, Qt::LeftButton);
        QApplication::processEvents();
        folders << dlg->edtRcpGroup->text();
        Shot(dlg, "prg-00-combine-dialog-folder");
        dlg->chkOpenAfterCombineRcpsToFP->setChecked(false);
        dlg->bbOK->click();
    });
    combine->trigger();
    QApplication::processEvents();
    ASSERT_EQ(dialogs, 1);
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(folders, QStringList({QStringLiteral("Кормовые программы"), QStringLiteral("Бройлеры")}));
    const int feedPrgID = Scalar(QStringLiteral("select max(FEED_PRG_ID) from FEED_PRG_LIST")).toInt();
    EXPECT_EQ(Scalar(QStringLiteral("select FP_GROUP_ID from FEED_PRG_LIST where FEED_PRG_ID = ?"), {feedPrgID}).toInt(),
              kBroilersFolder);
    EXPECT_EQ(BrowserHost().SettingsOrNull()->GetVarValues(QStringLiteral("TfmRcpListBrowser.LastCombineFolderID")).toInt(),
              kBroilersFolder);
}

// The programme editor compares its recipes on the user's command (their
// shares only, the active one's prices besides) and keeps the mode with the
// programme; its recipe list shows the supplementary number and the price
// with losses.
TEST_F(ProgrammeRoad, TheProgrammeEditorComparesItsRecipesAndKeepsTheMode)
{
    int feedPrgID = 0;
    {
        const std::unique_ptr<TOpenProgramme> open = OpenCombined(TMultiBlendDM::fptCompoundFeed, 21, 3);
        ASSERT_NE(open, nullptr);
        TfmFeedPrgEditor& editor = *open->Editor;
        TMultiBlendDM& dm = *open->Dm;
        QStringList titles;
        for (const auto& column : editor.dgrRcpQnt->Columns())
            if (column->Visible())
                titles << column->FieldName();
        const auto at = [&](const char* field) { return titles.indexOf(QLatin1String(field)); };
        EXPECT_EQ(at("RCP_SUPP_NUMBER"), at("RCP_NUM") + 1);
        EXPECT_EQ(at("RCP_COST_W_LOST"), at("RCP_COST") + 1);
        EXPECT_EQ(FindGridColumn(editor.dgrRcpQnt, QStringLiteral("RCP_SUPP_NUMBER"))->Title().Caption(), QStringLiteral("Доп. №"));
        // The programme menu's copy and the raw sweep say what they work on.
        EXPECT_EQ(editor.acCopyRecipe->text(), QStringLiteral("Копировать рецепт"));
        EXPECT_EQ(editor.acCopyRecipe->iconText(), QStringLiteral("Скопировать рецепт"));
        const auto* sweep = editor.findChild<QAction*>(QStringLiteral("acAnalizeParamRaw"));
        ASSERT_NE(sweep, nullptr);
        EXPECT_EQ(sweep->text(), QStringLiteral("Параметрический анализ сырья активного рецепта"));
        EXPECT_TRUE(FindGridColumn(editor.dgrRcpQnt, QStringLiteral("RCP_COST_W_LOST"))->ReadOnly());
        EXPECT_TRUE(FindGridColumn(editor.dgrRcpQnt, QStringLiteral("RCP_COST_W_LOST"))
                        ->Title()
                        .Caption()
                        .startsWith(QStringLiteral("Цена с уч. потерь")));

        QAction* compare = editor.acShowOnlyColPct;
        EXPECT_EQ(compare->text(), QStringLiteral("Режим \"Сравнение рецептов\""));
        ASSERT_TRUE(compare->isVisible());
        ASSERT_TRUE(compare->isEnabled());
        const auto limitsShown = [&](int index) {
            const TColumnEh* min =
                FindGridColumn(editor.dgrDDB, QStringLiteral("RCP%1_MIN").arg(dm.GetRcp(index)->RcpID()));
            return min && min->Visible();
        };
        const int active = dm.IndexOfRcp(editor.ActiveRcp());
        ASSERT_GE(active, 0);
        EXPECT_TRUE(limitsShown(active));
        compare->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(dm.CompareModeEnabled());
        for (int i = 0; i < dm.RcpCount(); ++i)
            EXPECT_FALSE(limitsShown(i)) << "recipe " << i;
        Shot(&editor, "prg-15-feed-programme-compared");
        editor.acSave->trigger();
        QApplication::processEvents();
        feedPrgID = dm.Header().FeedPrgID;
        ASSERT_NE(feedPrgID, 0);
    }
    bool reopened = false;
    OnEditor<TfmFeedPrgEditor>(
        [&](TfmFeedPrgEditor& editor) {
            reopened = true;
            EXPECT_TRUE(editor.acShowOnlyColPct->isChecked()) << "the mode saved with the programme";
            for (int i = 0; i < editor.FeedPrgDM().RcpCount(); ++i) {
                const TColumnEh* min = FindGridColumn(
                    editor.dgrDDB, QStringLiteral("RCP%1_MIN").arg(editor.FeedPrgDM().GetRcp(i)->RcpID()));
                EXPECT_TRUE(min && !min->Visible()) << "recipe " << i;
            }
        },
        TAfterWork::Close);
    OpenFeedPrgEditor(FeedPrgEditorEnv(), feedPrgID, TMultiBlendDM::fptCompoundFeed, false, Panel.get());
    EXPECT_TRUE(reopened);
}

// A logout or shutdown ends the program also while the modal programme
// editor is open with changes nobody will save: the signal closes the
// editor without a question left on the screen (the save question is
// answered No, as in silent mode, where no box is shown at all), and the
// program's own loop ends as it does with no window open.
TEST_F(ProgrammeRoad, ATerminationSignalEndsTheProgramWhileTheProgrammeEditorIsOpen)
{
    for (const bool silent : {false, true}) {
        SCOPED_TRACE(silent ? "silent" : "interactive");
        std::unique_ptr<TOpenProgramme> open = OpenCombined(TMultiBlendDM::fptCompoundFeed, 21, 3, false);
        ASSERT_TRUE(open);
        // A change: closing the editor asks whether to save it.
        open->Dm->SetRcpProdQnt(*open->Dm->GetRcp(0), 250);
        ASSERT_TRUE(open->Dm->History().CanUndo());
        const int saves = Scalar(QStringLiteral("select count(*) from FEED_PRG_LIST")).toInt();
        App->SilentMode = silent;
        // The real boxes: a question nobody answers would stay open.
        SetMessageBoxHook({});
        const auto restore = ScopeExit([this] {
            InstallMessageBoxes();
            SetMessageBoxHook(&testing_support::FirstButtonAnswer);
            App->SilentMode = false;
        });

        TTerminationSignals termination;
        termination.SetOnQuitRequested([this] { PrepareForSessionEnd(App.get()); });
        bool timedOut = false;
        QTimer timeout;
        timeout.setSingleShot(true);
        QObject::connect(&timeout, &QTimer::timeout, [&] {
            timedOut = true;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<TfmFeedPrgEditor*>(w) || qobject_cast<QMessageBox*>(w))
                    w->hide();
            QCoreApplication::exit(1);
        });
        timeout.start(60000);
        int result = -1;
        QTimer::singleShot(0, [&] { result = ShowFeedPrgEditor(open->Env, *open->Dm, false, Panel.get()); });
        bool editorSeen = false;
        OnEditor<TfmFeedPrgEditor>([&](TfmFeedPrgEditor& editor) {
            editorSeen = editor.isModal() && editor.isVisible();
            // To the main thread: the database client's threads of this test
            // started before the signals were blocked (the program blocks them
            // before any thread starts).
            ::pthread_kill(::pthread_self(), SIGTERM);
        });
        const int code = QCoreApplication::exec();
        EXPECT_TRUE(editorSeen);
        EXPECT_FALSE(timedOut);
        EXPECT_EQ(code, 0);
        EXPECT_TRUE(termination.QuitRequested());
        EXPECT_EQ(result, 2) << "closed, not saved";
        EXPECT_EQ(Scalar(QStringLiteral("select count(*) from FEED_PRG_LIST")).toInt(), saves);
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE((qobject_cast<TfmFeedPrgEditor*>(w) || qobject_cast<QMessageBox*>(w)) && w->isVisible());
    }
}

TEST(SessionEnd, EveryBoxIsAnsweredAsAUserEndingWithoutSavingWould)
{
    const std::pair<TMsgButtons, TMsgAnswer> cases[] = {
        {TMsgButtons::YesNoCancel, TMsgAnswer::No}, {TMsgButtons::YesNo, TMsgAnswer::No},
        {TMsgButtons::OkCancel, TMsgAnswer::Cancel}, {TMsgButtons::RetryCancel, TMsgAnswer::Cancel},
        {TMsgButtons::AbortRetryIgnore, TMsgAnswer::Abort}, {TMsgButtons::Ok, TMsgAnswer::Ok},
    };
    for (const auto& [buttons, answer] : cases)
        EXPECT_EQ(SessionEndAnswer(buttons), answer) << static_cast<int>(buttons);
}

} // namespace

namespace {

// The programme's print command, its preview exported to a PDF; the PDF's
// text as laid out on its pages (a form feed between pages). With
// PABULON_SHOTS set the pages are also rendered there as `shot`-N.png.
QString PrintProgrammeToPdf(TfmFeedPrgEditor& editor, const QString& shot)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("programme.pdf"));
    TfrxReportServices saved = AppReportServices();
    const auto restore = ScopeExit([&] { AppReportServices() = saved; });
    AppReportServices().AskFileName = [&pdf](QWidget*, const QString&, const QString&, const QString&) { return pdf; };
    TModalDriverScope driver([&](QDialog& d) {
        if (auto* preview = dynamic_cast<TfrxPreviewForm*>(&d))
            preview->ExportTo(TfrxExportKind::PDF);
    });
    editor.acPrintFeedPrg->trigger();
    QApplication::processEvents();
    if (!QFileInfo::exists(pdf))
        return {};
    const QString shots = qEnvironmentVariable("PABULON_SHOTS");
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        QProcess render;
        render.start(QStandardPaths::findExecutable(QStringLiteral("pdftoppm")),
                     {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), pdf, shots + QLatin1Char('/') + shot});
        render.waitForFinished(60000);
    }
    QProcess text;
    text.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
               {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    text.waitForFinished(60000);
    return QString::fromUtf8(text.readAllStandardOutput());
}

// The recipes' numbers as the report's head lists them, one row each in
// programme order ("1 КБ-1-12 ...").
QStringList HeadNumbers(const QString& text, int count)
{
    QStringList numbers;
    for (int i = 1; i <= count; ++i) {
        const auto m = QRegularExpression(QStringLiteral("(?m)^\\s*%1\\s+(\\S+)").arg(i)).match(text);
        numbers << (m.hasMatch() ? m.captured(1) : QString());
    }
    return numbers;
}

// The first line of a page that heads recipe columns: the recipes it names
// as "Рецепт <number>", left to right (the numbers asked about, in their order).
QStringList RecipeHeads(const QString& page, const QStringList& numbers)
{
    for (const QString& line : page.split(QLatin1Char('\n'))) {
        if (!line.contains(QStringLiteral("Рецепт ")))
            continue;
        std::vector<std::pair<qsizetype, QString>> found;
        for (const QString& number : numbers)
            if (const qsizetype at = line.indexOf(QStringLiteral("Рецепт ") + number); at >= 0)
                found.emplace_back(at, number);
        std::sort(found.begin(), found.end());
        QStringList heads;
        for (const auto& [at, number] : found)
            heads << number;
        if (line.count(QStringLiteral("Рецепт ")) != heads.size())
            heads << QStringLiteral("?");
        return heads;
    }
    return {};
}

} // namespace

TEST_F(ProgrammeRoad, TheProgrammeReportLaysTheRecipesOutInColumnsWithTheRowHeadsOnEveryPage)
{
    // Three archive recipes combined: side by side, a row per raw.
    {
        const std::unique_ptr<TOpenProgramme> open = OpenCombined(TMultiBlendDM::fptCompoundFeed, 21, 3);
        ASSERT_NE(open, nullptr);
        TfmFeedPrgEditor& editor = *open->Editor;
        TMultiBlendDM& dm = *open->Dm;
        {
            ASSERT_EQ(dm.RcpCount(), 3);
            const QString text = PrintProgrammeToPdf(editor, QStringLiteral("feed-programme-report-columns"));
            ASSERT_FALSE(text.isEmpty()) << (Boxes.Boxes().empty() ? std::string() : Boxes.Boxes().back().Text.toStdString());
            const int composition = text.indexOf(QStringLiteral("Состав рецептов"));
            ASSERT_GE(composition, 0) << text.toStdString();
            const QStringList numbers = HeadNumbers(text, dm.RcpCount());
            ASSERT_FALSE(numbers.contains(QString())) << text.toStdString();
            EXPECT_EQ(RecipeHeads(text.mid(composition), numbers), numbers) << "one column per recipe, in programme order";
            // Each raw once, its share in every recipe that uses it on its row.
            const QStringList lines = text.mid(composition).split(QLatin1Char('\n'));
            const TMixedFeedRcpData& first = *dm.GetRcp(0);
            int rows = 0;
            for (const auto& line : first.RawList()) {
                if (line->RawPct() == 0 || line->RawID() == RcpIDs::VirtualConcentrateRaw || line->RawID() == 110 ||
                    line->IsOuterDoze())
                    continue;
                const QString name = line->RawShortName4Report();
                const auto row = std::find_if(lines.begin(), lines.end(), [&](const QString& l) {
                    return l.trimmed().startsWith(name + QLatin1Char(' '));
                });
                ASSERT_NE(row, lines.end()) << name.toStdString();
                ++rows;
                QStringList shares;
                for (const auto& rcp : dm.Recipes())
                    if (const TRcpRaw* own = rcp->GetRawByID(line->RawID()); own && own->RawPct() != 0)
                        shares << Fmt(QStringLiteral("%2.*f %%"), own->RoundDigits(), own->RawPct());
                QString pattern;
                for (const QString& share : shares)
                    pattern += QRegularExpression::escape(share) + QStringLiteral(".*");
                EXPECT_TRUE(row->contains(QRegularExpression(pattern))) << row->toStdString() << " / " << pattern.toStdString();
            }
            EXPECT_GT(rows, 3);
            EXPECT_TRUE(text.indexOf(QStringLiteral("Наименование сырья"), composition) > composition);
            EXPECT_TRUE(text.indexOf(QStringLiteral("Питательность рецептов"), composition) > composition);
            const int qlt = text.indexOf(QStringLiteral("Питательность рецептов"));
            EXPECT_EQ(RecipeHeads(text.mid(qlt), numbers), numbers) << "the nutrients too";
            const int bav = text.indexOf(QStringLiteral("Содержание БАВ в рецептах"));
            ASSERT_GT(bav, qlt);
            EXPECT_EQ(RecipeHeads(text.mid(bav), numbers), numbers) << "and the trace nutrients";

        }
    }
    // Five recipes do not fit across the page: the fourth and fifth go on
    // a page of their own, with the raws' names again.
    {
        const std::unique_ptr<TOpenProgramme> open = OpenCombined(TMultiBlendDM::fptCompoundFeed, 21, 5);
        ASSERT_NE(open, nullptr);
        TfmFeedPrgEditor& editor = *open->Editor;
        TMultiBlendDM& dm = *open->Dm;
        {
            ASSERT_EQ(dm.RcpCount(), 5);
            const TMixedFeedRcpData& first = *dm.GetRcp(0);
            const QString wide = PrintProgrammeToPdf(editor, QStringLiteral("feed-programme-report-columns-wide"));
            ASSERT_FALSE(wide.isEmpty()) << (Boxes.Boxes().empty() ? std::string() : Boxes.Boxes().back().Text.toStdString());
            const QStringList wideNumbers = HeadNumbers(wide, dm.RcpCount());
            ASSERT_FALSE(wideNumbers.contains(QString())) << wide.toStdString();
            const QStringList pages = wide.split(QLatin1Char('\f'));
            int firstPass = -1;
            for (int p = 0; p < pages.size() && firstPass < 0; ++p)
                if (pages[p].contains(QStringLiteral("Состав рецептов")))
                    firstPass = p;
            ASSERT_GE(firstPass, 0) << wide.toStdString();
            const int compAt = int(pages[firstPass].indexOf(QStringLiteral("Состав рецептов")));
            EXPECT_EQ(RecipeHeads(pages[firstPass].mid(compAt), wideNumbers), wideNumbers.mid(0, 3));
            // The further recipes' page: the composition's heads and every raw again.
            int secondPass = -1;
            for (int p = firstPass + 1; p < pages.size() && secondPass < 0; ++p)
                if (pages[p].contains(QStringLiteral("Состав рецептов")))
                    secondPass = p;
            ASSERT_GT(secondPass, firstPass) << wide.toStdString();
            EXPECT_EQ(RecipeHeads(pages[secondPass], wideNumbers), wideNumbers.mid(3));
            EXPECT_TRUE(pages[secondPass].contains(QStringLiteral("Наименование сырья")));
            for (const auto& line : first.RawList())
                if (line->RawPct() != 0 && line->RawID() != RcpIDs::VirtualConcentrateRaw && line->RawID() != 110)
                    EXPECT_TRUE(pages[secondPass].contains(line->RawShortName4Report()))
                        << line->RawShortName4Report().toStdString();
            if (HasFailure())
                std::cerr << wide.toStdString();
        }
    }
}

namespace {

// The report's further sections stand in columns too, printed through the
// editor's print command and read back: the selling-price build-up a column
// per recipe, the concentrate a column per recipe that has one, the premixes
// a column each; a ration programme's composition a column per ration.
TEST_F(ProgrammeRoad, TheProgrammeReportsBuildUpConcentrateAndPremixesStandInColumns)
{
    App->SetPrintOVPDataInFeedPrgRpt(true);
    const auto restore = ScopeExit([this] { App->SetPrintOVPDataInFeedPrgRpt(false); });
    {
        const std::unique_ptr<TOpenProgramme> open = OpenCombined(TMultiBlendDM::fptCompoundFeed, 21, 3);
        ASSERT_NE(open, nullptr);
        TfmFeedPrgEditor& editor = *open->Editor;
        TMultiBlendDM& dm = *open->Dm;
        ASSERT_EQ(dm.RcpCount(), 3);
        // The first recipe's meat and bone meal goes into its concentrate.
        TRcpRaw* meal = nullptr;
        for (const auto& line : dm.GetRcp(0)->RawList())
            if (line->RawPct() != 0 && line->RawShortName4Report().startsWith(QStringLiteral("Мука мясокостная")))
                meal = line.get();
        ASSERT_NE(meal, nullptr);
        meal->SetConcentrated(true);
        const QString text = PrintProgrammeToPdf(editor, QStringLiteral("feed-programme-report-sections-columns"));
        ASSERT_FALSE(text.isEmpty()) << (Boxes.Boxes().empty() ? std::string() : Boxes.Boxes().back().Text.toStdString());
        const QStringList numbers = HeadNumbers(text, dm.RcpCount());
        ASSERT_FALSE(numbers.contains(QString())) << text.toStdString();
        const int price = text.indexOf(QStringLiteral("Формирование отпускной цены, "));
        ASSERT_GE(price, 0) << text.toStdString();
        EXPECT_EQ(RecipeHeads(text.mid(price), numbers), numbers) << "the build-up: a column per recipe";
        const int conc = text.indexOf(QStringLiteral("Концентраты рецептов"));
        ASSERT_GT(conc, price) << text.toStdString();
        EXPECT_EQ(RecipeHeads(text.mid(conc), numbers), numbers.mid(0, 1)) << "the one recipe with a concentrate";
        EXPECT_GT(text.indexOf(meal->RawShortName4Report(), conc), conc);
        const int premixes = text.indexOf(QStringLiteral("Премиксы"), conc);
        ASSERT_GT(premixes, conc) << text.toStdString();
        // The concentrate's total share reads as its lines do, its cost as money.
        const QString concPart = text.mid(conc, premixes - conc);
        const QRegularExpression total(QStringLiteral("Итого\\s+(\\S+ %)"));
        const QRegularExpressionMatch totalShare = total.match(concPart);
        ASSERT_TRUE(totalShare.hasMatch()) << concPart.toStdString();
        EXPECT_TRUE(concPart.contains(QStringLiteral("Стоимость, руб./т")));
        const QRegularExpression cost(QStringLiteral("Стоимость, руб\\./т\\s+(\\d{1,3}(?:[\\x{a0} ]\\d{3})*,\\d{2})"));
        EXPECT_TRUE(cost.match(concPart).hasMatch()) << concPart.toStdString();
        // The premix of the recipes heads its column once, its nutrients on rows.
        QString premix;
        for (const auto& line : dm.GetRcp(0)->RawList())
            if (line->IsPremix() && line->RawPct() != 0)
                premix = line->RawShortName4Report();
        ASSERT_FALSE(premix.isEmpty());
        const QString premixPart = text.mid(premixes);
        EXPECT_TRUE(premixPart.simplified().contains(premix.left(12))) << premixPart.toStdString();
        EXPECT_TRUE(premixPart.contains(QStringLiteral("Показатель")));
        if (HasFailure())
            std::cerr << text.toStdString();
    }
    {
        const std::unique_ptr<TOpenProgramme> open = OpenCombined(TMultiBlendDM::fptRacion, 24, 2);
        ASSERT_NE(open, nullptr);
        TfmFeedPrgEditor& editor = *open->Editor;
        TMultiBlendDM& dm = *open->Dm;
        if (dm.RcpCount() == 1) {
            editor.dgrDDB->setFocus();
            auto* ration = qobject_cast<TfmRacionPrgEditor*>(&editor);
            ASSERT_NE(ration, nullptr);
            ration->acCopyRecipe->trigger();
            QApplication::processEvents();
        }
        ASSERT_EQ(dm.RcpCount(), 2);
        for (const auto& rcp : dm.Recipes())
            ASSERT_TRUE(rcp->Calc().CalcState() != rcsRcpNotCalc) << "the combined rations print";
        const QString text = PrintProgrammeToPdf(editor, QStringLiteral("ration-programme-report-columns"));
        ASSERT_FALSE(text.isEmpty()) << (Boxes.Boxes().empty() ? std::string() : Boxes.Boxes().back().Text.toStdString());
        const int composition = text.indexOf(QStringLiteral("Состав рационов"));
        ASSERT_GE(composition, 0) << text.toStdString();
        // Both rations head a column on one line, the feeds on rows under them.
        const QStringList lines = text.mid(composition).split(QLatin1Char('\n'));
        const auto heads = std::find_if(lines.begin(), lines.end(),
                                        [](const QString& l) { return l.count(QStringLiteral("Рацион ")) == 2; });
        EXPECT_NE(heads, lines.end()) << text.toStdString();
        const TMixedFeedRcpData& first = *dm.GetRcp(0);
        for (const auto& line : first.RawList())
            if (line->RawPct() != 0 && line->RawID() != RcpIDs::VirtualConcentrateRaw && line->RawID() != 110)
                EXPECT_TRUE(text.indexOf(line->RawShortName4Report().left(20), composition) > composition)
                    << line->RawShortName4Report().toStdString();
        if (HasFailure())
            std::cerr << text.toStdString();
    }
}

} // namespace

// A ration programme counts a ration per head and day, as the ration
// editor does: its nutrients in grams, kilograms and megajoules in the
// editor's requirement page and in the programme's print, and its costs
// on the panel per head and day, not per tonne.
TEST_F(ProgrammeRoad, TheRationProgrammeShowsNutrientsAndCostsPerHeadAndDay)
{
    const std::unique_ptr<TOpenProgramme> open = OpenCombined(TMultiBlendDM::fptRacion, 24, 2);
    ASSERT_NE(open, nullptr);
    auto* editor = qobject_cast<TfmRacionPrgEditor*>(open->Editor.get());
    ASSERT_NE(editor, nullptr);
    TRacionFeedPrgDM& dm = editor->RacionPrgDM();
    ClickTab(editor->pgcRcpQM, editor->tsRcpQM);
    ASSERT_EQ(editor->pgcRcpQM->currentWidget(), editor->tsRcpQM);
    const std::map<int, QString> perHead{{18, QStringLiteral("кг")}, {7, QStringLiteral("г")},
                                         {10, QStringLiteral("г")}, {49, QStringLiteral("г")},
                                         {102, QStringLiteral("МДж")}};
    std::map<int, QString> shown;
    TDataSet* qlts = editor->dgrRcpQM->DataSet();
    ASSERT_NE(qlts, nullptr);
    for (qlts->First(); !qlts->Eof(); qlts->Next())
        shown[qlts->FieldByName(QStringLiteral("QLT_ID")).AsInteger()] =
            qlts->FieldByName(QStringLiteral("MEASURE_NAME")).AsString();
    for (const auto& [id, unit] : perHead)
        EXPECT_EQ(shown[id], unit) << id;
    // The value beside the unit is the ration's amount per head and day.
    TRacionRcpData* racion = dm.ActiveRacion();
    ASSERT_NE(racion, nullptr);
    ASSERT_NE(racion->GetQltByID(18), nullptr);
    EXPECT_NEAR(racion->GetQltByID(18)->Value() * racion->GetQltByID(18)->BaseToCurrent(), 21.183, 0.01) << "kg of dry matter";
    Shot(editor, "ration-programme-nutrients-per-head");

    QFormLayout* form = editor->pnlMixAttributes->findChild<QFormLayout*>();
    ASSERT_NE(form, nullptr);
    const auto caption = [&](QWidget* field) {
        auto* label = qobject_cast<QLabel*>(form->labelForField(field));
        return label ? label->text() : QString();
    };
    EXPECT_EQ(caption(editor->edtAttrCost1T), QStringLiteral("Стоимость на голову в сутки:"));
    EXPECT_EQ(caption(editor->edtAttrRawCost1T), QStringLiteral("Стоимость сырья на голову в сутки:"));
    EXPECT_TRUE(caption(editor->edtAttrAvgCost).endsWith(QStringLiteral("на голову в сутки:")));
    for (QLabel* label : editor->pnlMixAttributes->findChildren<QLabel*>())
        EXPECT_FALSE(label->isVisibleTo(editor->pnlMixAttributes) && label->text().contains(QStringLiteral("1 т")))
            << label->text().toStdString();

    // The print: each nutrient of a ration with its unit per head.
    const QString text = PrintProgrammeToPdf(*editor, QStringLiteral("ration-programme-report-per-head"));
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.contains(QStringLiteral("МДж"))) << text.toStdString();
    for (const char* unitless : {"СВ %", "СП %", "ЧЭЛ МДж/кг"})
        EXPECT_FALSE(text.simplified().contains(QString::fromUtf8(unitless))) << unitless << "\n" << text.toStdString();
}
