#pragma once
// What the tests of the recipe set-up windows, the mix editors and their
// commands share: the demo context that lends the recipes the program's
// windows, opened once per suite, an editing module over one recipe and
// its editor on the screen, the user's ways into them (a menu item clicked,
// a number typed over a spin edit or into a grid cell) and their pictures.

#include "tests/recipes/optimisation/DemoRcpContext.h"

#include "core/forms/GridUtils.h"
#include "platform/firebird/FbTransaction.h"
#include "recipes/data/RcpStorage.h"
#include "dictionaries/raw/PriceListDct.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"
#include "recipes/editing/AbstMultiBlendDM.h"
#include "recipes/editing/forms/AbstMixEditor.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QLocale>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

// The demo context whose recipes ask ViewsGiven for their windows.
struct TViewsDbContext : TDemoDbContext {
    IRcpViews* Views() override { return ViewsGiven; }
    IRcpViews* ViewsGiven = nullptr;
};

// The same finding the price lists of the database, as the program's
// context does.
struct TPricedViewsDbContext : TViewsDbContext {

    bool PriceListName(int listID, QString& name) override
    {
        const TPriceListOrFolder* list = PriceLists ? PriceLists->FindListOrFolder(listID) : nullptr;
        if (!list || list->IsGroup())
            return false;
        name = list->Name();
        return true;
    }
    bool PriceListClient(int listID, int& clientID, QString& clientName) override
    {
        TPriceListOrFolder* list = PriceLists ? PriceLists->FindListOrFolder(listID) : nullptr;
        if (!list || list->IsGroup())
            return false;
        clientID = list->ClientID();
        clientName = clientID != 0 ? list->Client().ClientName : QString();
        return true;
    }
    bool PriceListEntry(int listID, int rawID, TRcpPriceEntry& entry) override
    {
        TPriceListRaw* row = nullptr;
        if (!PriceLists || listID == 0 || !PriceLists->TryGetByRawID(listID, rawID, row) || !row)
            return false;
        entry.Price = row->Price();
        entry.CurrencyPrice = row->CurrencyPrice();
        entry.CurrencyID = row->CurrencyID();
        entry.Raw = row;
        return true;
    }
};

// A suite over a copy of the distribution database named by the fixture;
// a test fails when the copy cannot be opened.
template <class Fixture, class Context = TViewsDbContext>
class TViewsDbSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Ctx = new Context;
        const ::testing::AssertionResult opened = Ctx->Open(QString::fromLatin1(Fixture::kDbFile));
        if (!opened) {
            Skip = opened.message();
            delete Ctx;
            Ctx = nullptr;
        }
    }
    static void TearDownTestSuite()
    {
        delete Ctx;
        Ctx = nullptr;
    }
    void SetUp() override
    {
        if (!Ctx)
            FAIL() << Skip;
    }

    static inline Context* Ctx = nullptr;
    static inline std::string Skip;
};

// An editing module over the one recipe, which is active, its grids built;
// the store is where a save goes (none: nothing can be saved).
inline std::unique_ptr<TAbstMultiBlendDM> ModuleOfRecipe(TMultiBlendHost& host, IMultiBlendStore* store,
                                                         std::unique_ptr<TMixedFeedRcpData> rcp)
{
    auto dm = std::make_unique<TAbstMultiBlendDM>(host, store, false);
    dm->BeginLoading();
    dm->AttachRcp(std::move(rcp));
    dm->EndLoading();
    dm->SetActiveRcp(dm->GetRcp(0));
    dm->Grids().BuildData(true);
    return dm;
}

// The editor initialised and on the screen at that size.
inline void ShowEditor(TfmAbstMixEditor& editor, int width, int height)
{
    editor.Initialize();
    editor.resize(width, height);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
}

// A command chosen from its menu with the mouse.
inline void ClickMenuItem(QMenu* menu, QAction* action)
{
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->actions().contains(action)) << action->text().toStdString();
    ASSERT_TRUE(action->isVisible() && action->isEnabled()) << action->text().toStdString();
    menu->popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    QApplication::processEvents();
}

// The demo feed of the product stored as a recipe of its own, under the
// number; its id.
inline int StoreDemoFeed(TDemoDbContext& ctx, const char* product, const QString& number)
{
    TFbTransaction tran(ctx.Copy.Db.get());
    tran.StartTransaction();
    auto rcp = ComposeDemoFeed(ctx, &tran, ctx.ProductID(QString::fromLatin1(product)));
    rcp->Doc().STRNUM = number;
    TRcpStorage::Save(*rcp);
    tran.Commit();
    return rcp->RcpID();
}

// The window is the active one again (a dialog was closed).
inline void ActivateWindowOf(QWidget& window)
{
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// The grid of the active window focused, its table on the row of the id.
inline void FocusGridRow(QWidget& window, TDBGridEh* grid, TDataSet& table, const QString& field, int id)
{
    ASSERT_NO_FATAL_FAILURE(ActivateWindowOf(window));
    grid->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(table.Locate(field, id)) << field.toStdString() << " " << id;
}

// A right click into the grid: the menu of the window that opened, none
// when none did.
inline QMenu* OpenGridMenu(QWidget& window, TDBGridEh* grid)
{
    const QPoint pos = grid->viewport()->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, grid->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(grid->viewport(), &event);
    for (QMenu* menu : window.findChildren<QMenu*>())
        if (menu->isVisible())
            return menu;
    return nullptr;
}

// The item of the grid's menu clicked with the mouse.
inline void ChooseGridMenuItem(QWidget& window, TDBGridEh* grid, QAction* action)
{
    QMenu* menu = OpenGridMenu(window, grid);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    ASSERT_TRUE(menu->actions().contains(action)) << action->text().toStdString();
    ASSERT_TRUE(action->isVisible() && action->isEnabled()) << action->text().toStdString();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    QApplication::processEvents();
}

// A number typed over the spin edit's text ("." stands for the locale's point).
inline void TypeNumber(QAbstractSpinBox* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QString(text).replace(QLatin1Char('.'), QLocale().decimalPoint()));
    QTest::keyClick(edit, Qt::Key_Tab);
}

// Text typed into a cell of the row of `id` (field "ID"), ended by Enter
// ("." stands for the locale's point).
inline void TypeInCell(TDBGridEh* grid, const QString& field, int id, const QString& text)
{
    ASSERT_TRUE(grid->DataSet()->Locate(QStringLiteral("ID"), id));
    grid->setFocus();
    TColumnEh* column = FindGridColumn(grid, field);
    ASSERT_NE(column, nullptr);
    grid->SetSelectedIndex(column->Index());
    const QString typed = QString(text).replace(QLatin1Char('.'), QLocale().decimalPoint());
    QTest::keyClick(grid, typed.at(0).toLatin1());
    QWidget* editor = grid->InplaceEditor();
    ASSERT_NE(editor, nullptr) << field.toStdString() << " takes typing";
    QTest::keyClicks(editor, typed.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
}

// The window saved as a picture in PABULON_SHOTS, when that is set.
inline void SaveShot(QWidget& window, const char* name)
{
    const QString dir = qEnvironmentVariable("PABULON_SHOTS");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    QApplication::processEvents();
    window.grab().save(QDir(dir).filePath(QString::fromLatin1(name)));
}
