// The archives as the signed-in program offers them, offscreen on a copy of
// the distribution database with its demo recipes and demo programme: the
// three modules put seven archives into the archive menu with their keys
// (the concentrate archive once), each opens from its entry on its demo
// documents, and the compound-feed programme archive opens "Бройлеры 1000 т"
// through the opener the programme editors register (a stub here) and
// prints its raw consumption; programmes are made from the delivered
// templates in the compound-feed and ration programme archives. Each archive
// leaves a picture when PABULON_SHOTS names a folder.
#include "app/AppServices.h"
#include "tests/app/AppReportServices.h"
#include "ArchiveRoadSupport.h"

#include "app/mainwindow/PluginList.h"
#include "core/forms/ToolBarMenuButton.h"
#include "exchange/export/forms/PackageExport.h"
#include "recipes/editors/forms/RcpArchiveExports.h"
#include "recipes/editors/forms/ArchiveList.h"
#include "recipes/editors/forms/ArchivePickerBar.h"
#include "recipes/editors/forms/RcpArchiveHost.h"
#include "planning/forms/ProductionPlan.h"
#include "platform/grid/DBGridEh.h"
#include "platform/xlsx/XlsxReader.h"
#include "programmes/FeedPrgEditorOpeners.h"
#include "programmes/forms/FeedPrgEditor.h"
#include "programmes/forms/FeedPrgList.h"
#include "recipes/editors/forms/PrmxListBrowser.h"

#include <QMenu>
#include <QPainter>
#include <QToolBar>
#include <QTest>
#include <map>

namespace {

class ArchivesRoad : public ArchiveRoadTest {
protected:
    void SetUp() override
    {
        ArchiveRoadTest::SetUp();
        ASSERT_TRUE(testing_support::CopyDistributionDb(DbFile, true, true)) << "the demo recipes and programme";
        Start();
        ASSERT_TRUE(Online());
        ShowMainWindow();
    }
    void TearDown() override
    {
        AppFeedPrgEditorOpeners().Register(TMultiBlendDM::fptCompoundFeed, {});
        ArchiveRoadTest::TearDown();
    }
    template <class T>
    T* OpenFromMenu()
    {
        QAction* entry = Panel->FindMenuItem(QString::fromLatin1(T::staticMetaObject.className()));
        EXPECT_NE(entry, nullptr) << T::staticMetaObject.className();
        if (!entry)
            return nullptr;
        entry->trigger();
        QApplication::processEvents();
        for (QMdiSubWindow* window : Panel->WorkArea->subWindowList())
            if (auto* archive = qobject_cast<T*>(window->widget()))
                return archive;
        ADD_FAILURE() << "no window of " << T::staticMetaObject.className();
        return nullptr;
    }
    static int Rows(TfmAbstDctBrowser* archive)
    {
        TDataSet* ds = archive->DefaultDataSet();
        return ds && ds->Active() ? ds->Rows().DisplayRowCount() : 0;
    }
};

TEST_F(ArchivesRoad, TheModulesPutSevenArchivesWithTheirKeysIntoTheMenu)
{
    struct TEntry {
        const char* ClassName;
        QKeySequence Key;
    };
    const TEntry entries[] = {
        {"TfmRcpListBrowser", QKeySequence(Qt::SHIFT | Qt::Key_F4)},
        {"TfmConcListBrowser", QKeySequence(Qt::SHIFT | Qt::Key_F5)},
        {"TfmFeedPrgList", QKeySequence(Qt::SHIFT | Qt::Key_F7)},
        {"TfmPrmxListBrowser", QKeySequence(Qt::SHIFT | Qt::Key_F6)},
        {"TfmPremixPrgList", QKeySequence(Qt::SHIFT | Qt::Key_F9)},
        {"TfmRacionListBrowser", QKeySequence(Qt::SHIFT | Qt::Key_F3)},
        {"TfmRacionPrgList", QKeySequence(Qt::SHIFT | Qt::Key_F8)},
    };
    for (const TEntry& e : entries) {
        QAction* entry = Panel->FindMenuItem(QString::fromLatin1(e.ClassName));
        ASSERT_NE(entry, nullptr) << e.ClassName;
        EXPECT_EQ(entry->shortcut(), e.Key) << e.ClassName;
    }
    // Each key of the menus opens one window: no two commands of the main
    // window share a key (Qt would call it ambiguous and open neither).
    std::map<QString, QStringList> byKey;
    for (QAction* a : Panel->findChildren<QAction*>())
        if (!a->shortcut().isEmpty() && TPluginList::WindowClassOf(a))
            byKey[a->shortcut().toString()] << TPluginList::WindowClassOf(a).ClassName;
    for (const auto& [key, classes] : byKey)
        EXPECT_EQ(classes.size(), 1) << key.toStdString() << ": " << classes.join(QLatin1Char(' ')).toStdString();
    // Seven archive windows: the ration module's concentrate entry stands behind the compound-feed module's.
    std::map<QString, int> windows;
    for (QAction* a : Panel->findChildren<QAction*>())
        if (const TPluginWindowClass cls = TPluginList::WindowClassOf(a))
            ++windows[cls.ClassName];
    int archives = 0;
    for (const TEntry& e : entries) {
        EXPECT_EQ(windows[QString::fromLatin1(e.ClassName)], 1) << e.ClassName;
        archives += windows[QString::fromLatin1(e.ClassName)];
    }
    EXPECT_EQ(archives, 7);
}

// The keys the user presses in the main window: each opens its own window,
// also those two modules once shared (the concentrates and the rations,
// the feed programmes and the nutrients).
TEST_F(ArchivesRoad, EachKeyOfTheMenusOpensItsOwnWindow)
{
    struct TCase {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        const char* ClassName;
    };
    const TCase cases[] = {
        {Qt::Key_F3, Qt::ShiftModifier, "TfmRacionListBrowser"},
        {Qt::Key_F5, Qt::ShiftModifier, "TfmConcListBrowser"},
        {Qt::Key_F7, Qt::ShiftModifier, "TfmFeedPrgList"},
        {Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier, "TfmQltDict"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.ClassName);
        if (App && App->WindowList)
            App->WindowList->CloseAllWindows(Panel.get());
        QApplication::processEvents();
        Panel->activateWindow();
        QApplication::processEvents();
        QTest::keyClick(Panel.get(), c.Key, c.Modifiers);
        QApplication::processEvents();
        QStringList open;
        for (QMdiSubWindow* window : Panel->WorkArea->subWindowList())
            open << QString::fromLatin1(window->widget()->metaObject()->className());
        EXPECT_EQ(open.join(QLatin1Char(' ')).toStdString(), c.ClassName);
    }
}

TEST_F(ArchivesRoad, EachArchiveOpensFromItsEntryOnItsDemoDocuments)
{
    const auto open = [this](auto* archive, const char* shot, bool hasDemo) {
        ASSERT_NE(archive, nullptr) << shot;
        EXPECT_EQ(Rows(archive) > 0, hasDemo) << shot;
        Shot(Panel.get(), shot);
        archive->close();
        QApplication::processEvents();
    };
    open(OpenFromMenu<TfmRcpListBrowser>(), "archive-compound-feeds", true);
    open(OpenFromMenu<TfmConcListBrowser>(), "archive-concentrates", false);
    open(OpenFromMenu<TfmRacionListBrowser>(), "archive-rations", true);
    open(OpenFromMenu<TfmPrmxListBrowser>(), "archive-premixes", true);
    open(OpenFromMenu<TfmFeedPrgList>(), "archive-feed-programmes", true);
    open(OpenFromMenu<TfmRacionPrgList>(), "archive-ration-programmes", false);
    open(OpenFromMenu<TfmPremixPrgList>(), "archive-premix-programmes", false);
}

TEST_F(ArchivesRoad, TheProgrammeArchiveOpensTheDemoProgrammeThroughTheRegisteredOpener)
{
    std::vector<int> opened;
    AppFeedPrgEditorOpeners().Register(TMultiBlendDM::fptCompoundFeed, [&](TFeedPrgOpenRequest& r) {
        opened.push_back(r.Params.GetVar(QStringLiteral("SelKey")).toInt());
        return true;
    });
    TfmFeedPrgList* archive = OpenFromMenu<TfmFeedPrgList>();
    ASSERT_NE(archive, nullptr);
    const int demo = Scalar(QStringLiteral("select FEED_PRG_ID from FEED_PRG_LIST where FEED_PRG_NAME = 'Бройлеры 1000 т'")).toInt();
    ASSERT_TRUE(archive->fdsDct.Locate(QStringLiteral("FEED_PRG_ID"), demo));
    archive->dgrDDB->setFocus();
    QApplication::processEvents();
    QTest::keyClick(archive->dgrDDB, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(opened, std::vector<int>{demo});
    // The recipes of the programme below, three broiler phases.
    EXPECT_EQ(archive->fdsRcpList.Rows().DisplayRowCount(), 3);
    Shot(Panel.get(), "archive-feed-programmes-current");
}

} // namespace

namespace {

// Through the program's own opener: the demo programme opens in the
// programme editor with its three recipes, and a new programme whose editor
// is closed unsaved is not kept in the archive.
TEST_F(ArchivesRoad, TheProgrammeArchiveOpensTheEditorAndKeepsNoNewProgrammeClosedUnsaved)
{
    TfmFeedPrgList* archive = OpenFromMenu<TfmFeedPrgList>();
    ASSERT_NE(archive, nullptr);
    const int demo = Scalar(QStringLiteral("select FEED_PRG_ID from FEED_PRG_LIST where FEED_PRG_NAME = 'Бройлеры 1000 т'")).toInt();
    ASSERT_TRUE(archive->fdsDct.Locate(QStringLiteral("FEED_PRG_ID"), demo));
    int recipes = 0;
    OnEditor<TfmFeedPrgEditor>([&](TfmFeedPrgEditor& editor) { recipes = editor.FeedPrgDM().RcpCount(); },
                               TAfterWork::Close);
    archive->dgrDDB->setFocus();
    QApplication::processEvents();
    QTest::keyClick(archive->dgrDDB, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(recipes, 3);

    const QString count = QStringLiteral("select count(*) from FEED_PRG_LIST");
    const int before = Scalar(count).toInt();
    bool shown = false;
    OnEditor<TfmFeedPrgEditor>([&](TfmFeedPrgEditor&) { shown = true; }, TAfterWork::Close);
    EXPECT_EQ(archive->NewFeedPrg(), 0) << "closed unsaved";
    EXPECT_TRUE(shown);
    EXPECT_EQ(Scalar(count).toInt(), before);
}

TEST_F(ArchivesRoad, TheCompoundFeedArchiveWritesTheCurrentRecipesCompositionInTheCustomersLayout)
{
    auto* archive = OpenFromMenu<TfmRcpListBrowser>();
    ASSERT_NE(archive, nullptr);
    const QString file = Dir.filePath(QStringLiteral("compositions.xlsx"));
    auto& dialog = AppRcpArchiveHost().SaveFileDialog;
    const auto saved = dialog;
    dialog = [&file](QWidget*, const QString&, const QString&) { return file; };
    auto* current = archive->findChild<QAction*>(QStringLiteral("acSaveRcpToExcel"));
    auto* marked = archive->findChild<QAction*>(QStringLiteral("acSaveRecipesToExcel"));
    ASSERT_TRUE(current && marked);
    emit archive->pmDefault->aboutToShow();
    EXPECT_TRUE(current->isVisible());
    EXPECT_TRUE(marked->isVisible());
    // Nothing marked: the marked recipes' command says so and writes nothing.
    Boxes.Clear();
    marked->trigger();
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Выберите рецепты для выгрузки в Excel."));
    EXPECT_FALSE(QFile::exists(file));
    // The current recipe: its number in column A of every line.
    const int docNum = archive->fdsDct.FieldByName(QStringLiteral("DOC_NUM")).AsInteger();
    current->trigger();
    dialog = saved;
    ASSERT_TRUE(QFile::exists(file));
    TXlsxWorkbook book(file);
    const TXlsxSheet& sheet = book.Sheet(0);
    EXPECT_EQ(sheet.Cell(1, 1).AsText(), QStringLiteral("Номер рецептуры"));
    EXPECT_EQ(sheet.Cell(2, 1).AsText(), QString::number(docNum));
    EXPECT_FALSE(sheet.Cell(2, 6).IsEmpty());
    EXPECT_EQ(Boxes.Boxes().size(), 1u);
}

TEST_F(ArchivesRoad, TheCompoundFeedAndRationArchivesOpenThePurchasePlanOfTheirKind)
{
    const auto planOf = [](TfmAbstRcpBrowser* archive) {
        std::pair<QString, int> seen{QString(), 0};
        EXPECT_TRUE(archive->miProductionPlan->isVisible());
        TModalDriverScope driver([&](QDialog& d) {
            if (auto* plan = qobject_cast<TfmProductionPlan*>(&d)) {
                seen = {QString::fromLatin1(plan->metaObject()->className()), plan->Plan().Scope().DocType};
                EXPECT_EQ(plan->windowTitle(), QStringLiteral("Планирование закупок сырья"));
                plan->reject();
            }
        });
        archive->miProductionPlan->trigger();
        return seen;
    };
    auto* feeds = OpenFromMenu<TfmRcpListBrowser>();
    ASSERT_NE(feeds, nullptr);
    EXPECT_EQ(planOf(feeds), std::make_pair(QStringLiteral("TfmProductionPlan"), 21));
    auto* rations = OpenFromMenu<TfmRacionListBrowser>();
    ASSERT_NE(rations, nullptr);
    EXPECT_EQ(planOf(rations), std::make_pair(QStringLiteral("TfmRacionProductionPlan"), 24));
    for (const auto& box : Boxes.Boxes())
        ADD_FAILURE() << box.Text.toStdString();
}

} // namespace

#include "core/forms/FormSupport.h"
#include "dictionaries/framework/browsers/GroupsFrame.h"
#include "dictionaries/raw/forms/PriceListDialogs.h"
#include "planning/forms/ProductionPlan.h"
#include "programmes/forms/ProgrammeKindEditors.h"
#include "programmes/forms/templates/FeedPrgTplDict.h"
#include "recipes/model/RacionRcpData.h"
#include "recipes/optimisation/SOptimizer.h"
#include "platform/base/ScopeGuard.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/ReportServices.h"

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// A programme made from a template through the program's own wiring: the
// command of the archive's pop-up menu, the template chosen in the template
// dictionary, the demo price list in the price-list picker; the programme
// opens in the editor of its kind with one recipe per phase, optimises, is
// saved and is then listed in the archive's folder. The broiler template
// makes a compound-feed programme, the dairy herd's a ration programme.
constexpr int kDemoPriceList = 2;

TEST_F(ArchivesRoad, AProgrammeIsMadeFromATemplateOptimisedSavedAndListed)
{
    struct TCase {
        const char* Name;
        int TemplateID;
        int Phases;
        bool Rations;
    };
    const TCase cases[] = {{"broilers", 1, 3, false}, {"dairy herd", 2, 4, true}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Boxes.Clear();
        TfmFeedPrgList* archive = c.Rations ? static_cast<TfmFeedPrgList*>(OpenFromMenu<TfmRacionPrgList>())
                                            : OpenFromMenu<TfmFeedPrgList>();
        ASSERT_NE(archive, nullptr);
        archive->dgrDDB->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(archive->acNewFeedPrgByFPTmpl->isVisible());
        ASSERT_TRUE(archive->acNewFeedPrgByFPTmpl->isEnabled());
        const QString count = QStringLiteral("select count(*) from FEED_PRG_LIST where FEED_PRG_TYPE = ?");
        const int before = Scalar(count, {archive->GetFeedPrgType()}).toInt();
        int templatePicks = 0, pricePicks = 0;
        TModalDriverScope drive([&](QDialog& dialog) {
            if (auto* dict = dynamic_cast<TfmFeedPrgTplDict*>(&dialog)) {
                ++templatePicks;
                EXPECT_TRUE(dict->BrowserReadOnly()) << "a picker edits nothing";
                dict->frmGroups->SetSelGroupID(c.Rations ? 3 : 2);
                QApplication::processEvents();
                EXPECT_TRUE(dict->DefaultDataSet()->Locate(QStringLiteral("FPT_ID"), c.TemplateID));
                Shot(dict, c.Rations ? "feedprg-from-template-dairy-choice" : "feedprg-from-template-broiler-choice");
                dict->bbOk->click();
            } else if (auto* tree = dynamic_cast<TfmPriceTreeDlg*>(&dialog)) {
                ++pricePicks;
                tree->frmGroups->SetSelGroupID(kDemoPriceList);
                tree->bbOK->click();
            }
        });
        int recipes = 0, failed = 0, saves = 0;
        QString names;
        OnEditor<TfmFeedPrgEditor>(
            [&](TfmFeedPrgEditor& editor) {
                TMultiBlendDM& dm = editor.FeedPrgDM();
                recipes = dm.RcpCount();
                EXPECT_EQ(dm.FeedPrgType(), archive->GetFeedPrgType());
                EXPECT_EQ(dm.GetHotRawListID(), kDemoPriceList);
                EXPECT_EQ(c.Rations, qobject_cast<TfmRacionPrgEditor*>(&editor) != nullptr);
                Boxes.Clear();
                // Each phase calculates as its product's recipes before it (the
                // demo recipes count every raw's vitamins) and has its number.
                EXPECT_TRUE(editor.acCalcNativeBAV->isChecked());
                for (const auto& rcp : dm.Recipes()) {
                    EXPECT_TRUE(rcp->Options().CalcNativeBAV()) << rcp->RcpID();
                    EXPECT_GT(rcp->Header().DOC_NUM(), 0) << rcp->RcpID();
                }
                editor.acFeedPrgOptimization->trigger();
                QApplication::processEvents();
                // The optimisation's summary names each recipe by its number.
                for (const auto& box : Boxes.Boxes())
                    EXPECT_FALSE(box.Text.contains(QStringLiteral("Рецепт \"\""))) << box.Text.toStdString();
                // The broiler phases reach the optimum each reaches alone (RUB/t),
                // within what rounding the shares to the editor's digits costs.
                const double references[] = {28219.57, 26646.65, 25359.95};
                for (int i = 0; !c.Rations && i < std::min(dm.RcpCount(), 3); ++i)
                    EXPECT_NEAR(dm.GetRcp(i)->RawCost(), references[i], references[i] * 2e-3) << i;
                for (const auto& rcp : dm.Recipes()) {
                    names += rcp->Calc().CalcError().Msg + QLatin1Char(';');
                    EXPECT_EQ(c.Rations, dynamic_cast<TRacionRcpData*>(rcp.get()) != nullptr);
                    if (rcp->Calc().CalcError().ErrorCode != 0 || rcp->RawCost() <= 0)
                        ++failed;
                    // Each stage of the herd is met by the demo feeds in full:
                    // no norm is given up, the dry cows' neither.
                    if (c.Rations)
                        EXPECT_EQ(rcp->OptResult(), OptResults::Optimal)
                            << rcp->Header().BeastType() << "\n"
                            << rcp->Calc().StatusMsg().join(QLatin1Char('\n')).toStdString();
                }
                editor.resize(1500, 900);
                QApplication::processEvents();
                Shot(&editor, c.Rations ? "feedprg-from-template-dairy-optimised"
                                        : "feedprg-from-template-broiler-optimised");
                const int savesBefore = dm.SaveCount();
                editor.acSave->trigger();
                QApplication::processEvents();
                saves = dm.SaveCount() - savesBefore;
                EXPECT_EQ(saves, 1) << (Boxes.Boxes().empty() ? std::string() : Boxes.Boxes().back().Text.toStdString());
                // Saved, the editor closes without a question; one that stays is a failure, not a hang.
                editor.close();
                QApplication::processEvents();
                if (editor.isVisible()) {
                    ADD_FAILURE() << "the editor stays open: "
                                  << (Boxes.Boxes().empty() ? std::string() : Boxes.Boxes().back().Text.toStdString());
                    editor.hide();
                }
            });
        const int made = archive->NewFeedPrgFromTemplate();
        EXPECT_EQ(templatePicks, 1);
        EXPECT_EQ(pricePicks, 1);
        EXPECT_EQ(recipes, c.Phases) << "one recipe per phase";
        EXPECT_EQ(failed, 0) << names.toStdString();
        ASSERT_NE(made, 0) << "saved in the editor";
        EXPECT_EQ(Scalar(count, {archive->GetFeedPrgType()}).toInt(), before + 1);
        // Each recipe numbered in its kind, as one made in its archive.
        EXPECT_EQ(Scalar(QStringLiteral("select count(distinct d.DOC_NUM) from FEED_PRG_RCP r join DOC_DCT d on "
                                        "d.DOC_ID = r.RCP_ID where r.FEED_PRG_ID = ? and d.DOC_NUM > 0"),
                         {made})
                      .toInt(),
                  c.Phases);
        // The price list chosen is the archive's now, shown beside the tool bar.
        EXPECT_EQ(archive->List().PriceListID(), kDemoPriceList);
        EXPECT_FALSE(archive->List().PickerBar()->edtPriceList->text().isEmpty());
        // Listed and current in the archive, its recipes below.
        EXPECT_EQ(archive->CurrentFeedPrgID(), made);
        EXPECT_EQ(archive->fdsRcpList.Rows().DisplayRowCount(), c.Phases);
        Shot(Panel.get(), c.Rations ? "feedprg-from-template-dairy-listed" : "feedprg-from-template-broiler-listed");
        if (c.Rations) {
            // The ration programmes plan their purchases over the marked programmes' rations.
            ASSERT_TRUE(archive->miProductionPlan->isVisible());
            Boxes.Clear();
            archive->miProductionPlan->trigger();
            ASSERT_EQ(Boxes.Boxes().size(), 1u) << "nothing marked";
            EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Ни один рацион не выбран! Используйте пробел для выбора!"));
            archive->MarkAll(1);
            int plans = 0;
            size_t planned = 0;
            {
                TDialogDriver<TfmProductionPlan> plan([&](TfmProductionPlan& dlg) {
                    ++plans;
                    planned = dlg.Plan().Recipes().size();
                    Shot(&dlg, "feedprg-ration-purchase-plan");
                });
                archive->miProductionPlan->trigger();
            }
            EXPECT_EQ(plans, 1);
            EXPECT_EQ(planned, static_cast<size_t>(c.Phases)) << "the programme's rations";
        }
        archive->close();
        QApplication::processEvents();
    }
}

// A choice cancelled at either step opens nothing; a programme from a
// template whose editor closes unsaved is not kept, recipes neither.
TEST_F(ArchivesRoad, AProgrammeFromATemplateIsKeptOnlyWhenSavedInItsEditor)
{
    TfmFeedPrgList* archive = OpenFromMenu<TfmFeedPrgList>();
    ASSERT_NE(archive, nullptr);
    const auto counts = [this] {
        return std::pair{Scalar(QStringLiteral("select count(*) from FEED_PRG_LIST")).toInt(),
                         Scalar(QStringLiteral("select count(*) from RCPLIST")).toInt()};
    };
    const auto before = counts();
    bool cancelTemplate = true, cancelPriceList = false;
    int templateID = 1;
    TModalDriverScope drive([&](QDialog& dialog) {
        if (auto* dict = dynamic_cast<TfmFeedPrgTplDict*>(&dialog)) {
            dict->frmGroups->SetSelGroupID(templateID == 1 ? 2 : 3);
            QApplication::processEvents();
            EXPECT_TRUE(dict->DefaultDataSet()->Locate(QStringLiteral("FPT_ID"), templateID));
            (cancelTemplate ? dict->bbCancel : dict->bbOk)->click();
        } else if (auto* tree = dynamic_cast<TfmPriceTreeDlg*>(&dialog)) {
            tree->frmGroups->SetSelGroupID(kDemoPriceList);
            (cancelPriceList ? tree->bbCancel : tree->bbOK)->click();
        }
    });
    bool shown = false;
    EXPECT_EQ(archive->NewFeedPrgFromTemplate(), 0) << "no template chosen";
    cancelTemplate = false;
    // The dairy herd's phases make rations: not a compound-feed programme.
    templateID = 2;
    Boxes.Clear();
    EXPECT_EQ(archive->NewFeedPrgFromTemplate(), 0) << "a ration template";
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes()[0].Text,
              QStringLiteral("Шаблон \"Дойное стадо: фазы лактации\" не подходит для программ этого вида."));
    templateID = 1;
    cancelPriceList = true;
    EXPECT_EQ(archive->NewFeedPrgFromTemplate(), 0) << "no price list chosen";
    cancelPriceList = false;
    // The unsaved programme's question answered No: closed without saving.
    Boxes.SetAnswer(TMsgAnswer::No);
    OnEditor<TfmFeedPrgEditor>([&](TfmFeedPrgEditor& editor) { shown = editor.FeedPrgDM().RcpCount() == 3; },
                               TAfterWork::Close);
    EXPECT_EQ(archive->NewFeedPrgFromTemplate(), 0) << "closed unsaved";
    EXPECT_TRUE(shown);
    EXPECT_EQ(counts(), before);
}

// The recipe archive's reports menu prints the commercial proposal of the
// marked recipes over the program's own template, to a PDF read back.
TEST_F(ArchivesRoad, TheRecipeArchivePrintsTheCommercialProposalOfItsMarkedRecipes)
{
    CopyTemplates();
    TfmRcpListBrowser* archive = OpenFromMenu<TfmRcpListBrowser>();
    ASSERT_NE(archive, nullptr);
    archive->MarkAllRecipes(1);
    ASSERT_FALSE(archive->GetMarkedRcpIDs().empty());
    QAction* item = archive->findChild<QAction*>(QStringLiteral("miPrintRcpPropos"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Коммерческое предложение"));
    // The brigade report stands in the same menu (the ration archive adds its cumulative form).
    ASSERT_NE(archive->findChild<QAction*>(QStringLiteral("miBrRep")), nullptr);
    EXPECT_EQ(archive->findChild<QAction*>(QStringLiteral("miBrRep"))->text(), QStringLiteral("Расход кормов бригадами"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("proposal.pdf"));
    TfrxReportServices saved = AppReportServices();
    const auto restore = ScopeExit([&] { AppReportServices() = saved; });
    AppReportServices().AskFileName = [&pdf](QWidget*, const QString&, const QString&, const QString&) { return pdf; };
    int previews = 0;
    TModalDriverScope driver([&](QDialog& d) {
        if (auto* preview = dynamic_cast<TfrxPreviewForm*>(&d)) {
            ++previews;
            preview->ExportTo(TfrxExportKind::PDF);
        }
    });
    item->trigger();
    ASSERT_EQ(previews, 1) << (Boxes.Boxes().empty() ? std::string() : Boxes.Boxes().back().Text.toStdString());
    QProcess text;
    text.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
               {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    text.waitForFinished(60000);
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains(QStringLiteral("Коммерческое предложение"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Пшеница фуражная"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Цена без НДС"))) << printed.toStdString();
}

} // namespace

#include "dictionaries/framework/browsers/DctPackages.h"
#include "exchange/export/PbqContainer.h"
#include "exchange/export/forms/ExportParametersDlg.h"

namespace {

// The package save dialog answers `File` (noting the name it proposed) while this lives.
struct TPackageDialogAnswer {
    QString File;
    QString Proposed;
    TPackageDialogAnswer()
    {
        const TPackageSaveDialog dialog = [this](QWidget*, const QString&, const QString& name) {
            Proposed = QFileInfo(name).fileName();
            return File;
        };
        AppPackageExchange().SaveDialog = dialog;
        AppPackageExportHost().SaveDialog = dialog;
    }
    ~TPackageDialogAnswer()
    {
        AppPackageExchange().SaveDialog = nullptr;
        AppPackageExportHost().SaveDialog = nullptr;
    }
    TPackageDialogAnswer(const TPackageDialogAnswer&) = delete;
    TPackageDialogAnswer& operator=(const TPackageDialogAnswer&) = delete;
};

TEST_F(ArchivesRoad, TheArchivesWriteTheirRecipesAndProgrammesIntoPackagesAndOfferTheirImport)
{
    QDir().mkpath(Dir.filePath(QStringLiteral("out")));
    TPackageDialogAnswer answer;
    QString& file = answer.File;
    const QString& proposed = answer.Proposed;
    // The options dialog, where the user's rights show it, is taken as it opens.
    int options = 0;
    TModalDriverScope driver([&](QDialog& d) {
        if (qobject_cast<TfmExportParametersDlg*>(&d)) {
            ++options;
            d.accept();
        }
    });

    auto* recipes = OpenFromMenu<TfmRcpListBrowser>();
    ASSERT_NE(recipes, nullptr);
    auto* one = recipes->findChild<QAction*>(QStringLiteral("acSaveRcpToXML"));
    auto* marked = recipes->findChild<QAction*>(QStringLiteral("acSaveRecipesToXML"));
    auto* load = recipes->findChild<QAction*>(QStringLiteral("acLoadRecipesFromXML"));
    ASSERT_TRUE(one && marked && load);
    EXPECT_TRUE(one->isVisible());
    EXPECT_TRUE(load->isVisible()) << "the program reads recipe packages";
    // Nothing marked: the command says so and writes nothing.
    file = Dir.filePath(QStringLiteral("out/none.pbq"));
    Boxes.Clear();
    marked->trigger();
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Выберите рецепты для выгрузки в XML."));
    EXPECT_FALSE(QFile::exists(file));
    // The current recipe, under its kind and number.
    const int docNum = recipes->fdsDct.FieldByName(QStringLiteral("DOC_NUM")).AsInteger();
    file = Dir.filePath(QStringLiteral("out/recipe.pbq"));
    one->trigger();
    EXPECT_TRUE(proposed.startsWith(QStringLiteral("Рецепт№%1_").arg(docNum))) << proposed.toStdString();
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_TRUE(TPbqReader(file).Has(QStringLiteral("RcpList.xml")));

    // The programme archive writes the current programme.
    auto* programmes = OpenFromMenu<TfmFeedPrgList>();
    ASSERT_NE(programmes, nullptr);
    ASSERT_TRUE(programmes->acSaveFeedPrgToXML->isVisible());
    EXPECT_TRUE(programmes->acLoadFeedPrgListFromXML->isVisible());
    file = Dir.filePath(QStringLiteral("out/programme.pbq"));
    programmes->acSaveFeedPrgToXML->trigger();
    ASSERT_TRUE(QFile::exists(file)) << (Boxes.Boxes().empty() ? std::string() : Boxes.Boxes().back().Text.toStdString());
    const TPbqReader package(file);
    EXPECT_TRUE(package.Has(QStringLiteral("FeedPrg.xml")));
    EXPECT_TRUE(package.Has(QStringLiteral("RcpList.xml"))) << "with the recipes it holds";
}

// Clicks the archive's save button on its tool bar as a user does and
// answers the object names of the commands its menu shows (open after).
std::string ClickSaveButton(TfmAbstDctBrowser* archive, const char* name, const QPoint& at)
{
    auto* button = archive->findChild<TToolBarMenuButton*>(QString::fromLatin1(name));
    if (!button)
        return "no button";
    // The window as wide as its tool bar (the screen of the run is narrow:
    // the last buttons would stand behind the bar's extension).
    auto* frame = qobject_cast<QMdiSubWindow*>(archive->parentWidget());
    if (frame && frame->width() < 2400) {
        frame->resize(2400, frame->height());
        QApplication::processEvents();
    }
    // ... and moved left until the button is on the screen, where the menu can open at the mouse.
    if (frame && button->isVisible()) {
        frame->move(frame->x() - (button->mapToGlobal(QPoint()).x() - 300), frame->y());
        QApplication::processEvents();
    }
    if (!button->isVisible())
        return "no visible button";
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
    QApplication::processEvents();
    QMenu* menu = button->Menu();
    if (!menu->isVisible() || QApplication::activePopupWidget() != menu)
        return "no menu";
    EXPECT_EQ(menu->pos(), button->mapToGlobal(at)) << "where the mouse pressed";
    QStringList shown;
    for (QAction* a : menu->actions())
        if (!a->isSeparator() && a->isVisible())
            shown << a->objectName();
    return shown.join(QLatin1Char(' ')).toStdString();
}

// Picks a command of the open menu with the mouse.
void PickFromMenu(QMenu* menu, const char* command)
{
    QAction* action = nullptr;
    for (QAction* a : menu->actions())
        action = a->objectName() == QLatin1String(command) ? a : action;
    ASSERT_NE(action, nullptr) << command;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    QApplication::processEvents();
    EXPECT_FALSE(menu->isVisible());
}

// The window's upper part with the open menu drawn where it stands.
void ShotWithMenu(QWidget* window, QMenu* menu, const char* name)
{
    if (qEnvironmentVariable("PABULON_SHOTS").isEmpty())
        return;
    // The part of the (wide) window around the menu.
    const QPoint menuAt = menu->pos() - window->mapToGlobal(QPoint());
    const int left = std::max(0, menuAt.x() - 700);
    const QRect part(left, 0, std::min(window->width() - left, 1100), std::min(window->height(), menuAt.y() + menu->height() + 40));
    QPixmap picture = window->grab(part);
    QPainter painter(&picture);
    painter.drawPixmap(menuAt - part.topLeft(), menu->grab());
    painter.end();
    QDir().mkpath(qEnvironmentVariable("PABULON_SHOTS"));
    picture.save(QDir(qEnvironmentVariable("PABULON_SHOTS")).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
}

TEST_F(ArchivesRoad, TheArchivesSaveButtonsOpenTheirCommandsWhereClickedAndThePickedOneWritesThePackage)
{
    QDir().mkpath(Dir.filePath(QStringLiteral("out")));
    TPackageDialogAnswer answer;
    QString& file = answer.File;
    const QString& proposed = answer.Proposed;
    TModalDriverScope driver([&](QDialog& d) {
        if (qobject_cast<TfmExportParametersDlg*>(&d))
            d.accept();
    });
    const QPoint at(12, 9);
    const std::string recipeCommands = "acSaveRcpToXML acSaveRecipesToXML acSaveRcpToExcel acSaveRecipesToExcel";
    struct TRoad {
        const char* Button;
        const char* Caption;
        std::string Commands;
        const char* Shot;
        // The command picked, and the package's part of the archive's kind.
        const char* Pick;
        const char* Part;
    };
    // Clicks the archive's button, checks its menu and picks the current
    // document's command: the package under the proposed name; the name's start.
    const auto road = [&](TfmAbstDctBrowser* archive, const TRoad& r, const QString& proposedStart) {
        ASSERT_NE(archive, nullptr) << r.Button;
        auto* button = archive->findChild<TToolBarMenuButton*>(QString::fromLatin1(r.Button));
        ASSERT_NE(button, nullptr) << r.Button;
        EXPECT_EQ(button->text(), QString::fromUtf8(r.Caption));
        EXPECT_EQ(ClickSaveButton(archive, r.Button, at), r.Commands);
        if (r.Shot)
            ShotWithMenu(archive->parentWidget(), button->Menu(), r.Shot);
        file = Dir.filePath(QStringLiteral("out/%1.pbq").arg(QString::fromLatin1(r.Button) + archive->objectName()));
        PickFromMenu(button->Menu(), r.Pick);
        EXPECT_TRUE(proposed.startsWith(proposedStart)) << proposed.toStdString();
        ASSERT_TRUE(QFile::exists(file)) << (Boxes.Boxes().empty() ? std::string() : Boxes.Boxes().back().Text.toStdString());
        EXPECT_TRUE(TPbqReader(file).Has(QString::fromLatin1(r.Part)));
    };
    const auto docNum = [](TfmAbstDctBrowser* archive) {
        return archive ? archive->fdsDct.FieldByName(QStringLiteral("DOC_NUM")).AsInteger() : 0;
    };

    // The compound-feed archive: the package and the workbook commands.
    auto* recipes = OpenFromMenu<TfmRcpListBrowser>();
    road(recipes,
         {"tbSaveRecipesToXML", "Сохранить рецепты в файл", recipeCommands, "archive-compound-feeds-save-menu", "acSaveRcpToXML",
          "RcpList.xml"},
         QStringLiteral("Рецепт№%1_").arg(docNum(recipes)));
    recipes->close();
    QApplication::processEvents();

    // The premix archive names its kind; the marked premixes, none marked, are refused.
    auto* premixes = OpenFromMenu<TfmPrmxListBrowser>();
    ASSERT_NE(premixes, nullptr);
    EXPECT_EQ(ClickSaveButton(premixes, "tbSaveRecipesToXML", at), recipeCommands);
    file = Dir.filePath(QStringLiteral("out/none.pbq"));
    Boxes.Clear();
    PickFromMenu(premixes->tbSaveRecipesToXML->Menu(), "acSaveRecipesToXML");
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Выберите рецепты для выгрузки в XML."));
    EXPECT_FALSE(QFile::exists(file));
    road(premixes, {"tbSaveRecipesToXML", "Сохранить премиксы в файл", recipeCommands, nullptr, "acSaveRcpToXML", "RcpList.xml"},
         QStringLiteral("Премикс№%1_").arg(docNum(premixes)));
    premixes->close();
    QApplication::processEvents();

    // The programme archive: its two save commands.
    road(OpenFromMenu<TfmFeedPrgList>(),
         {"tbSaveFeedPrgListToXML", "Сохранить кормовые программы в файл", "acSaveFeedPrgToXML acSaveFeedPrgListToXML",
          "archive-feed-programmes-save-menu", "acSaveFeedPrgToXML", "FeedPrg.xml"},
         QStringLiteral("Кормовая программа№"));
}

} // namespace
