// The archives as the signed-in program offers them, offscreen on a copy of
// the distribution database with its demo recipes and demo programme: the
// three modules put seven archives into the archive menu with their keys
// (the concentrate archive once), each opens from its entry on its demo
// documents, and the compound-feed programme archive opens "Бройлеры 1000 т"
// through the opener the programme editors register (a stub here) and
// prints its raw consumption. Each archive leaves a picture when
// PABULON_SHOTS names a folder.
#include "ArchiveRoadSupport.h"

#include "app/mainwindow/PluginList.h"
#include "planning/forms/CompositionExport.h"
#include "planning/forms/ProductionPlan.h"
#include "platform/grid/DBGridEh.h"
#include "platform/xlsx/XlsxReader.h"
#include "programmes/FeedPrgEditorOpeners.h"
#include "programmes/forms/FeedPrgEditor.h"
#include "programmes/forms/FeedPrgList.h"
#include "recipes/editors/forms/PrmxListBrowser.h"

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
        RegisterFeedPrgEditorOpener(TMultiBlendDM::fptCompoundFeed, {});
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
        return ds && ds->Active() ? ds->DisplayRowCount() : 0;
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
        {"TfmRacionListBrowser", QKeySequence(Qt::SHIFT | Qt::Key_F5)},
        {"TfmRacionPrgList", QKeySequence(Qt::SHIFT | Qt::Key_F8)},
    };
    for (const TEntry& e : entries) {
        QAction* entry = Panel->FindMenuItem(QString::fromLatin1(e.ClassName));
        ASSERT_NE(entry, nullptr) << e.ClassName;
        // The ration archive's Shift+F5 is held by the concentrates: shown, not taken.
        if (QByteArray(e.ClassName) == "TfmRacionListBrowser")
            EXPECT_TRUE(entry->text().endsWith(e.Key.toString(QKeySequence::NativeText))) << entry->text().toStdString();
        else
            EXPECT_EQ(entry->shortcut(), e.Key) << e.ClassName;
    }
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
    RegisterFeedPrgEditorOpener(TMultiBlendDM::fptCompoundFeed, [&](TFeedPrgOpenRequest& r) {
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
    EXPECT_EQ(archive->fdsRcpList.DisplayRowCount(), 3);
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
    const TAskCompositionFile saved = CompositionFileAsker();
    CompositionFileAsker() = [&file](QWidget*) { return file; };
    emit archive->pmDefault->aboutToShow();
    EXPECT_TRUE(archive->pmiExportRcpToExcel->isVisible());
    EXPECT_TRUE(archive->pmiExportSelRcpsToExcel->isVisible());
    // Nothing marked: the marked recipes' command says so and writes nothing.
    Boxes.Clear();
    archive->pmiExportSelRcpsToExcel->trigger();
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Выберите рецепты для выгрузки в Excel."));
    EXPECT_FALSE(QFile::exists(file));
    // The current recipe: its number in column A of every line.
    const int docNum = archive->fdsDct.FieldByName(QStringLiteral("DOC_NUM")).AsInteger();
    archive->pmiExportRcpToExcel->trigger();
    CompositionFileAsker() = saved;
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
    const auto planOf = [this](TfmAbstRcpBrowser* archive) {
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
