// The mix editor's source pages over the demo feed of the distribution
// database, driven as a user drives them: the page "Все сырье" lists the
// raws of the dictionary with the recipe's raws ticked; a click on a box
// brings a raw into the recipe (one undo step) and a second click takes it
// out; the ticks follow an undo and a redo while the recipe page is shown;
// the find box keeps the raws whose names contain the typed text; the
// compound-feed archive opens for its period.
#include "tests/recipes/editing/forms/SetupWindowsSupport.h"

#include "core/Logger.h"
#include "core/forms/GridUtils.h"
#include "dictionaries/framework/controls/DBTreeView.h"
#include "platform/base/Format.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"
#include "recipes/editing/forms/AbstMixEditor.h"
#include "recipes/editing/forms/MixEditorCommands.h"
#include "recipes/editing/forms/MixEditorSources.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/optimisation/RcpIngredients.h"
#include "tests/support/Shots.h"

#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The smallest editor that can be created: it answers what the abstract class leaves open and
// leaves the caption alone, which no test here looks at.
class TSourcesTestEditor : public TfmAbstMixEditor {
public:
    explicit TSourcesTestEditor(TMixEditorArgs args) : TfmAbstMixEditor(std::move(args)) {}

protected:
    QString GetDocKindName() const override { return QStringLiteral("Рецепт"); }
    TMixType GetMixType() const override { return mixRcp; }
    QString GetAttributesTitle() const override { return QStringLiteral("Свойства рецепта"); }
    void UpdateCaption() override {}
};

// Fixture that composes a demo feed, loads it into a module and shows a real editor over it. The
// helpers work with mouse clicks at pixel positions, so the tests take the same path through grid
// and pages as a user does.
class MixEditorSources : public TViewsDbSuite<MixEditorSources, TPricedViewsDbContext> {
public:
    static constexpr const char* kDbFile = "demo-sources.fdb";

protected:
    void SetUp() override
    {
        TViewsDbSuite::SetUp();
        // Without a context there is nothing to build on. TearDown copes with that, as resetting
        // an empty pointer does nothing.
        if (!Ctx)
            return;
        Host.Rcp = Ctx;
        Host.App = &Ctx->App;
        Host.CurrencyShortName = QStringLiteral("руб.");
        // Every message box is answered with Ok and its text kept. A test that expects no message
        // compares Boxes with an empty list.
        SetMessageBoxHook([this](const TMessageBoxRequest& request) {
            Boxes << request.Text;
            return TMsgAnswer::Ok;
        });
        // The store and the composing of the feed use the same transaction, so the module can load
        // the recipe without a commit in between.
        Store = std::make_unique<TRcpDbStore>(*Ctx, *Ctx->DbTran);
        Dm = ModuleOfRecipe(Host, Store.get(),
                            ComposeDemoFeed(*Ctx, Ctx->DbTran.get(), Ctx->ProductID(QStringLiteral("BR_START"))));
        TMixEditorArgs args;
        args.MixDM = Dm.get();
        Editor = std::make_unique<TSourcesTestEditor>(std::move(args));
        Commands = new TMixEditorCommands(*Editor, {});
        // The window must be shown and large enough, because the helpers click where rows and tabs
        // are actually laid out.
        ShowEditor(*Editor, 1400, 900);
        Pages = Commands->SourcePages;
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // null Pages.
        ASSERT_NE(Pages, nullptr);
    }
    void TearDown() override
    {
        // The editor holds a plain pointer to the module, so it has to go first. The message hook
        // captures the fixture and is taken off before the fixture ends.
        Editor.reset();
        Dm.reset();
        SetMessageBoxHook({});
    }
    // The tab is found through its page, so the order of the tabs does not matter. A failed ASSERT
    // in a helper leaves only the helper; the test itself runs on.
    void ClickTab(QWidget* page)
    {
        QTabBar* bar = Pages->pgcMain->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(Pages->pgcMain->indexOf(page)).center());
        ASSERT_EQ(Pages->pgcMain->currentWidget(), page);
    }
    // Clicks the tick box of the raw's row in the raw list.
    void ClickTick(int rawID)
    {
        TDBGridEh* grid = Pages->dgrRawList;
        TDataSet& list = *grid->DataSet();
        // Locate moves the list's cursor to the raw, and CurrentDisplayRow then tells which grid
        // row it is shown in. If the raw is filtered out of the list, the helper ends here without
        // a click.
        ASSERT_TRUE(list.Locate(QStringLiteral("RAW_ID"), rawID));
        const int row = list.Rows().CurrentDisplayRow();
        const int column = FindGridColumn(grid, QStringLiteral("SEL"))->Index();
        const QModelIndex index = grid->Model()->index(row, column);
        // The row must be in view before its rectangle is asked for, as the click goes to a point
        // of the viewport.
        static_cast<QAbstractItemView*>(grid)->scrollTo(index);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(index).center());
        // Tests look at the recipe as soon as the helper returns, so waiting ticks are carried
        // over now.
        Pages->Sources().PostTicks();
    }

    // Double-clicks the name of the raw's row in the raw list.
    void DoubleClickName(int rawID)
    {
        TDBGridEh* grid = Pages->dgrRawList;
        TDataSet& list = *grid->DataSet();
        ASSERT_TRUE(list.Locate(QStringLiteral("RAW_ID"), rawID));
        const QModelIndex index =
            grid->Model()->index(list.Rows().CurrentDisplayRow(), FindGridColumn(grid, QStringLiteral("RAW_NAME"))->Index());
        // As in ClickTick, scrolling comes before the rectangle is taken, since it moves the row.
        static_cast<QAbstractItemView*>(grid)->scrollTo(index);
        const QPoint at = grid->visualRect(index).center();
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        Pages->Sources().PostTicks();
    }
    // The first raw of the list that the recipe lacks.
    int FirstRawNotHeld(TMemTableEh& list) const
    {
        // The raw must also be found in the dictionary, as the tests go on to add it to the
        // recipe. The search moves the list's cursor, and 0 means that no raw fits, which callers
        // have to check.
        for (list.First(); !list.Eof(); list.Next()) {
            const int rawID = list.FieldByName(QStringLiteral("RAW_ID")).AsInteger();
            if (!Dm->ActiveRcp()->GetRawByID(rawID) && Ctx->RawDct()->GetByID(rawID))
                return rawID;
        }
        return 0;
    }
    static int Sel(TMemTableEh& list, int rawID)
    {
        // A raw missing from the list gives a null value, which converts to 0. A result of 0 thus
        // means unticked or not listed.
        return list.Lookup(QStringLiteral("RAW_ID"), rawID, QStringLiteral("SEL")).toInt();
    }

    // Members are destroyed from the last to the first, so Host and Store outlive the module and
    // the editor. TearDown relies on the same order when it resets only those two.
    TMultiBlendHost Host;
    std::unique_ptr<TRcpDbStore> Store;
    std::unique_ptr<TAbstMultiBlendDM> Dm;
    std::unique_ptr<TSourcesTestEditor> Editor;
    TMixEditorCommands* Commands = nullptr;
    TMixEditorSourcePages* Pages = nullptr;
    QStringList Boxes;
};

TEST_F(MixEditorSources, AClickOnATickBringsTheRawIntoTheRecipeAndASecondTakesItOut)
{
    ClickTab(Pages->tsAllRaw);
    TMemTableEh& list = Pages->Sources().fdsAllRaw;
    ASSERT_TRUE(list.Active());
    ASSERT_EQ(Pages->dgrRawList->DataSet(), &list);
    TMixedFeedRcpData& rcp = *Dm->ActiveRcp();
    // The recipe's raws are ticked; a raw it lacks is not.
    int added = 0;
    // One pass does two things: it checks the tick of each row against the recipe, and remembers
    // the first raw that can be added.
    for (list.First(); !list.Eof(); list.Next()) {
        const int rawID = list.FieldByName(QStringLiteral("RAW_ID")).AsInteger();
        const bool held = rcp.GetRawByID(rawID) != nullptr;
        EXPECT_EQ(list.FieldByName(QStringLiteral("SEL")).AsInteger(), held ? 1 : 0) << rawID;
        if (!held && added == 0 && Ctx->RawDct()->GetByID(rawID))
            added = rawID;
    }
    ASSERT_NE(added, 0);
    // Later counts are taken relative to this one, so it does not matter what the history already
    // holds.
    const int steps = Dm->History().UndoRedoMgr().Count();

    ClickTick(added);
    EXPECT_EQ(Boxes, QStringList());
    EXPECT_NE(rcp.GetRawByID(added), nullptr);
    EXPECT_EQ(Dm->History().UndoRedoMgr().Count(), steps + 1);
    EXPECT_FALSE(
        Dm->Grids().mdsMultiBlendData.Lookup(QStringLiteral("RAW_ID"), added, QStringLiteral("RAW_ID")).isNull())
        << "the raw grid shows it";

    // Taking the raw out is a step of its own, not an undo of the first click, so the count goes
    // up to steps + 2.
    ClickTick(added);
    EXPECT_EQ(rcp.GetRawByID(added), nullptr);
    EXPECT_EQ(Dm->History().UndoRedoMgr().Count(), steps + 2);

    // The find box keeps the raws whose names hold the text in any case.
    const QString name = list.Lookup(QStringLiteral("RAW_ID"), added, QStringLiteral("RAW_NAME")).toString();
    // The first three letters in lower case: names written with capitals are then found only if
    // the search ignores case.
    const QString part = name.left(3).toLower();
    Pages->edtRawFind->setFocus();
    Pages->edtRawFind->insert(part);
    // An empty list would pass the loop below without checking a single name, so there must be at
    // least one match.
    ASSERT_GT(list.RecordCount(), 0);
    for (list.First(); !list.Eof(); list.Next())
        EXPECT_TRUE(list.FieldByName(QStringLiteral("RAW_NAME")).AsString().toUpper().contains(part.toUpper()));
}

TEST_F(MixEditorSources, TheTicksFollowAnUndoAndARedoWhileTheRecipePageIsShown)
{
    ClickTab(Pages->tsAllRaw);
    TMemTableEh& list = Pages->Sources().fdsAllRaw;
    const int added = FirstRawNotHeld(list);
    ASSERT_NE(added, 0);
    ClickTick(added);
    ASSERT_NE(Dm->ActiveRcp()->GetRawByID(added), nullptr);
    // A raw the recipe held before the tick.
    const int held = Dm->ActiveRcp()->RawList().Items(0)->RawID();
    ASSERT_NE(held, added);

    // The raw list is now hidden, so the ticks have to follow the undo by themselves and not
    // because their page is opened.
    ClickTab(Pages->tsFeedPrg);
    ASSERT_TRUE(Editor->acUndo->isEnabled());
    Editor->acUndo->trigger();
    EXPECT_EQ(Dm->ActiveRcp()->GetRawByID(added), nullptr);
    EXPECT_EQ(Sel(list, added), 0) << "the tick leaves with the raw";
    // A raw of the recipe need not be in the list. Locate decides what to expect: 1 if it is
    // listed, else the 0 that Sel gives for a missing row.
    EXPECT_EQ(Sel(list, held), list.Locate(QStringLiteral("RAW_ID"), held) ? 1 : 0) << "the others stay";

    Editor->acRedo->trigger();
    EXPECT_NE(Dm->ActiveRcp()->GetRawByID(added), nullptr);
    EXPECT_EQ(Sel(list, added), 1) << "and comes back with it";

    // Shown again, the list is as the recipes are.
    ClickTab(Pages->tsAllRaw);
    EXPECT_EQ(Sel(list, added), 1);
    EXPECT_EQ(Boxes, QStringList());
}

TEST_F(MixEditorSources, ADoubleClickOnARawBringsItInAndASecondTakesItOut)
{
    ClickTab(Pages->tsAllRaw);
    TMemTableEh& list = Pages->Sources().fdsAllRaw;
    const int added = FirstRawNotHeld(list);
    ASSERT_NE(added, 0);
    const int steps = Dm->History().UndoRedoMgr().Count();
    // A double click also contains ordinary clicks. The count must still rise by one only, as
    // toggling twice would leave the raw out again.
    DoubleClickName(added);
    EXPECT_EQ(Boxes, QStringList());
    EXPECT_NE(Dm->ActiveRcp()->GetRawByID(added), nullptr);
    EXPECT_EQ(Sel(list, added), 1);
    EXPECT_EQ(Dm->History().UndoRedoMgr().Count(), steps + 1);
    DoubleClickName(added);
    EXPECT_EQ(Dm->ActiveRcp()->GetRawByID(added), nullptr);
    EXPECT_EQ(Sel(list, added), 0);
}

TEST_F(MixEditorSources, ARecipeWithoutRawsOffersTheRawsOfItsPriceListInEveryGroup)
{
    TMixedFeedRcpData& rcp = *Dm->ActiveRcp();
    // Each removal shortens the list, so the first item is taken until none is left; a rising
    // index would skip every second raw.
    while (rcp.RawList().Count() > 0)
        rcp.RemoveIngredient(rcp.RawList().Items(0)->RawID(), 0);
    // The raws were taken out of the recipe directly, past the module, so the grids are rebuilt to
    // match the empty recipe.
    Dm->Grids().BuildData(true);
    // The recipe keeps its price list even with no raws left, and the page below is expected to
    // open with that list.
    ASSERT_EQ(rcp.Header().HotRawListID(), DemoSet::PriceList);

    ClickTab(Pages->tsHotRaw);
    EXPECT_EQ(Dm->PriceLists().CurrentUsedHotRawListID(), DemoSet::PriceList) << "the recipe's own price list";
    TMemTableEh& list = Pages->Sources().fdsExistsRaw;
    const int all = list.RecordCount();
    EXPECT_EQ(all, 38) << "every raw of the demo price list under the root group";
    // Each group of the demo raws, chosen in the tree, lists its own.
    int listed = 0;
    // The root showed 38 raws. If the nine groups also add up to 38, no raw is lost; one shown
    // under two groups would push the sum above it.
    for (int group = 2001; group <= 2009; ++group) {
        const QModelIndex node = Pages->dbtRawGroups->FindNode(group);
        ASSERT_TRUE(node.isValid()) << group;
        Pages->dbtRawGroups->scrollTo(node);
        QTest::mouseClick(Pages->dbtRawGroups->viewport(), Qt::LeftButton, Qt::NoModifier,
                          Pages->dbtRawGroups->visualRect(node).center());
        // Makes sure the click reached the tree; otherwise the count would be that of the group
        // chosen before.
        ASSERT_EQ(Pages->Sources().RawGroupID(), group);
        EXPECT_GT(list.RecordCount(), 0) << group;
        listed += list.RecordCount();
    }
    EXPECT_EQ(listed, all);
    // A double click brings the raw in at the price list's price.
    const int wheat = 2002;
    const QModelIndex cereals = Pages->dbtRawGroups->FindNode(2001);
    // After the loop the list shows group 2009 alone. The cereals are chosen again so that
    // DoubleClickName can find the wheat row.
    QTest::mouseClick(Pages->dbtRawGroups->viewport(), Qt::LeftButton, Qt::NoModifier,
                      Pages->dbtRawGroups->visualRect(cereals).center());
    DoubleClickName(wheat);
    const TRcpRaw* line = rcp.GetRawByID(wheat);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->HotRawListID(), DemoSet::PriceList);
    EXPECT_EQ(line->RawPrice(), 14000);
    EXPECT_EQ(Boxes, QStringList());
}

// The prices of the price-list page and of the archive pages are money,
// written as the recipe grids write it: thousands grouped, two decimals.
TEST_F(MixEditorSources, ThePricesOfThePriceListAndArchivePagesAreWrittenAsMoney)
{
    // Gives the text the grid shows in the list's current row, so callers place the cursor first.
    // An ASSERT cannot stand in a function that returns a value, hence the check by hand with an
    // empty text as the way out.
    const auto shown = [](TDBGridEh* grid, const QString& field) {
        TColumnEh* column = FindGridColumn(grid, field);
        EXPECT_NE(column, nullptr) << field.toStdString();
        if (!column)
            return QString();
        const QModelIndex index = grid->Model()->index(grid->DataSet()->Rows().CurrentDisplayRow(), column->Index());
        return grid->Model()->data(index, Qt::DisplayRole).toString();
    };
    ClickTab(Pages->tsHotRaw);
    TMemTableEh& raws = Pages->Sources().fdsExistsRaw;
    ASSERT_TRUE(raws.Locate(QStringLiteral("RAW_ID"), 2002)) << "wheat at 14000 a tonne";
    ASSERT_EQ(raws.FieldByName(QStringLiteral("PRICE")).AsFloat(), 14000);
    EXPECT_EQ(shown(Pages->dgrRawList, QStringLiteral("PRICE")), FormatMoney(14000));
    testing_support::SaveShot(Editor.get(), "recipe-editor-price-lists-ru");
    // The comparison above takes its expected text from FormatMoney itself. This one spells the
    // result out as 14, 000 and 00 joined by the current separators, so it holds under any
    // regional settings.
    EXPECT_EQ(FormatMoney(14000), QStringLiteral("14") + FormatSettings().ThousandSeparator + QStringLiteral("000")
                                      + FormatSettings().DecimalSeparator + QStringLiteral("00"));

    ClickTab(Pages->tsArchivFeed);
    TMemTableEh& archive = Pages->Sources().fdsRcpList_RCP;
    // Only the compound-feed page is opened here. The other two archive lists are checked by the
    // format of their price field instead of by shown cells.
    for (TMemTableEh* list : {&archive, &Pages->Sources().fdsRcpList_Cons, &Pages->Sources().fdsRcpList_Prmx})
        EXPECT_EQ(list->FieldByName(QStringLiteral("PROD_PRICE")).DisplayFormat(), MoneyPicture());
    // The loop moves the list's cursor, and shown reads the grid row that belongs to it, so each
    // price is compared with its own cell.
    for (archive.First(); !archive.Eof(); archive.Next())
        EXPECT_EQ(shown(Pages->dgrArchivRcp, QStringLiteral("PROD_PRICE")),
                  FormatMoney(archive.FieldByName(QStringLiteral("PROD_PRICE")).AsFloat()));
    testing_support::SaveShot(Editor.get(), "recipe-editor-archive-ru");
    ClickTab(Pages->tsFeedPrg);
}

TEST_F(MixEditorSources, TheCompoundFeedArchiveOpensForItsPeriod)
{
    // Opening the page is all it takes: the click must load the list, connect it to the archive
    // grid and raise no message.
    ClickTab(Pages->tsArchivFeed);
    EXPECT_TRUE(Pages->Sources().fdsRcpList_RCP.Active());
    EXPECT_EQ(Pages->dgrArchivRcp->DataSet(), &Pages->Sources().fdsRcpList_RCP);
    EXPECT_EQ(Boxes, QStringList());
    ClickTab(Pages->tsFeedPrg);
}

} // namespace
