// The currency list window in the reference dictionaries' context: currencies typed
// into the grid, the shipped currency's name edited, and the application's
// currencies read again when the window closes (not after a cancelled pick).
#include "tests/dictionaries/reference/forms/ReferenceFormsDbFixture.h"

#include "core/forms/FormSupport.h"
#include "dictionaries/reference/Currency.h"
#include "dictionaries/reference/forms/CurrencyDctBrowser.h"
#include "platform/grid/DBGridEh.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

// The window is driven in two ways: modelessly, through OpenWindow and CloseWith, or modally,
// through ShowModalBrowser with a driver that presses the buttons. One currency is shipped, so a
// dictionary count of 1 means "not read again" and 2 means the added row has arrived.
class CurrencyWindow : public ReferenceFormsDbTest {
protected:
    void SetUp() override
    {
        ReferenceFormsDbTest::SetUp();
    }
    TfmCurrencyDct* OpenWindow()
    {
        auto* b = ::ShowBrowser<TfmCurrencyDct>(Context, nullptr, nullptr, bm4Browse);
        // Handles the events queued by opening, so that a test finds the window and its grid
        // already set up.
        QApplication::processEvents();
        return b;
    }
    static void CloseWith(QPushButton* button)
    {
        button->click();
        // Objects released with deleteLater go only when control returns to an event loop, and the
        // test body runs none, so those deletions are delivered by hand. Treat the window's
        // pointer as dead after this call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(CurrencyWindow, ANewCurrencyIsTypedIntoTheGridAndReloadsTheDictionary)
{
    TfmCurrencyDct* b = OpenWindow();
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Валюты"));
    EXPECT_EQ(b->dgrDDB->Columns()[0]->Title().Caption(), QStringLiteral("Наименование"));
    EXPECT_EQ(b->dgrDDB->Columns()[1]->Title().Caption(), QStringLiteral("сокр. наименование"));
    EXPECT_EQ(b->dgrDDB->Columns()[2]->Title().Caption(), QStringLiteral("Курс"));
    for (QAction* hidden : {b->acCopy, b->acEdit, b->acPrint})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();

    b->SetActiveControl(b->dgrDDB);
    bool editorOpened = false;
    // The driver would be handed any modal dialog; the flag staying false proves that the new row
    // opened in the grid itself.
    TModalDriverScope driver([&](QDialog&) { editorOpened = true; });
    b->acAdd->trigger();
    EXPECT_FALSE(editorOpened); // typed in place
    TDataSet* ds = b->DefaultDataSet();
    ASSERT_EQ(ds->State(), dsInsert);
    // The key is there as soon as the row is inserted. It is kept to check that posting does not
    // replace it and to find the currency after the reload.
    const int key = ds->FieldByName(QStringLiteral("CURRENCY_ID")).AsInteger();
    EXPECT_LT(key, 0);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("CURRENCY_NAME")).AsString(), QStringLiteral("Новая валюта"));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("CURRENCY_SHORT_NAME")).AsString(), QStringLiteral("Новая валюта"));
    EXPECT_DOUBLE_EQ(ds->FieldByName(QStringLiteral("EXCHANGE_RATE")).AsFloat(), 1.0);
    ds->FieldByName(QStringLiteral("CURRENCY_NAME")).SetValue(QStringLiteral("Доллар США"));
    ds->FieldByName(QStringLiteral("CURRENCY_SHORT_NAME")).SetValue(QStringLiteral("$"));
    ds->FieldByName(QStringLiteral("EXCHANGE_RATE")).SetValue(92.5);
    QTest::keyClick(b->dgrDDB, Qt::Key_Return); // Enter posts the row
    EXPECT_EQ(ds->State(), dsBrowse);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("CURRENCY_ID")).AsInteger(), key);
    // Posting changes the dataset only; the application's dictionary still holds the shipped
    // currency until the close takes it from 1 to 2.
    EXPECT_EQ(CurrencyDct()->Count(), 1); // not before the window closes
    CloseWith(b->bbOk);
    ASSERT_EQ(CurrencyDct()->Count(), 2);
    EXPECT_EQ(CurrencyDct()->GetByID(key)->CurrencyName(), QStringLiteral("Доллар США"));
    EXPECT_DOUBLE_EQ(CurrencyDct()->GetByID(key)->ExchangeRate(), 92.5);
}

TEST_F(CurrencyWindow, ACancelledPickLeavesTheDictionaryAndAChoiceReloadsIt)
{
    // The row goes in behind the dictionary's back, so the count tells whether a reload took
    // place.
    Exec(QStringLiteral("insert into CURRENCY_DCT values (-5, 'Евро', 'EUR', 100)"));
    // The driver has to exist before the modal call, which does not return until the dialog is
    // closed.
    TModalDriverScope cancel([](QDialog& dialog) {
        auto* b = dynamic_cast<TfmCurrencyDct*>(&dialog);
        b->bbCancel->click();
    });
    TAbstDctBrowserParams r = ::ShowModalBrowser<TfmCurrencyDct>(Context, nullptr, bm4Select);
    EXPECT_TRUE(r.Canceled);
    EXPECT_EQ(CurrencyDct()->Count(), 1);

    // The cancelling driver is still in scope, so the test relies on the newer one answering the
    // next dialog.
    TModalDriverScope choose([](QDialog& dialog) {
        auto* b = dynamic_cast<TfmCurrencyDct*>(&dialog);
        // OK returns the key and name of the current row, so the row is located first.
        b->DefaultDataSet()->Locate(QStringLiteral("CURRENCY_ID"), -5);
        b->bbOk->click();
    });
    r = ::ShowModalBrowser<TfmCurrencyDct>(Context, nullptr, bm4Select);
    EXPECT_EQ(r.SelKey, -5);
    EXPECT_EQ(r.SelName, QStringLiteral("Евро"));
    EXPECT_EQ(CurrencyDct()->Count(), 2);
}

TEST_F(CurrencyWindow, ARateTheDatabaseRefusesIsToldInOwnWordsAndTheRowStays)
{
    Exec(QStringLiteral("insert into CURRENCY_DCT values (-5, 'Евро', 'EUR', 100)"));
    TfmCurrencyDct* b = OpenWindow();
    TDBGridEh* grid = b->dgrDDB;
    TDataSet* ds = b->DefaultDataSet();
    const int rows = grid->model()->rowCount();
    ASSERT_EQ(rows, 2);
    ASSERT_TRUE(ds->Locate(QStringLiteral("CURRENCY_ID"), -5));
    QApplication::processEvents();
    grid->setFocus();
    // Column 2 is the rate.
    grid->SetSelectedIndex(2);
    for (const QChar c : QStringLiteral("-5")) {
        // The target is looked up for each key: the first may go to the grid and open the in-place
        // editor, which then has to receive the next.
        QWidget* target = grid->InplaceEditor() ? grid->InplaceEditor() : static_cast<QWidget*>(grid);
        QTest::keyClick(target, c.toLatin1());
    }
    // Boxes gathered earlier are dropped, so the count below covers the refused post alone.
    Boxes.Clear();
    QTest::keyClick(grid->InplaceEditor() ? grid->InplaceEditor() : static_cast<QWidget*>(grid), Qt::Key_Return);
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Курс валюты должен быть больше нуля."));
    // The grid keeps its rows; Escape gives the row back as it is stored.
    EXPECT_EQ(grid->model()->rowCount(), rows);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("CURRENCY_ID")).AsInteger(), -5);
    QTest::keyClick(grid->InplaceEditor() ? grid->InplaceEditor() : static_cast<QWidget*>(grid), Qt::Key_Escape);
    // The first Escape may close just the cell editor; a second one then cancels the row's edit.
    if (ds->IsEditing())
        QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_EQ(ds->State(), dsBrowse);
    EXPECT_EQ(grid->model()->rowCount(), rows);
    EXPECT_DOUBLE_EQ(ds->FieldByName(QStringLiteral("EXCHANGE_RATE")).AsFloat(), 100.0);
    // The cell is read as well as the field, since the grid could go on showing the refused -5
    // over a restored dataset.
    EXPECT_EQ(grid->model()->index(grid->currentIndex().row(), 2).data().toString(), QStringLiteral("100"));
    CloseWith(b->bbCancel);
}

TEST_F(CurrencyWindow, TheWindowFollowsTheUsersRightOnIt)
{
    // The administrator's right: writable.
    TfmCurrencyDct* b = OpenWindow();
    EXPECT_FALSE(b->BrowserReadOnly());
    CloseWith(b->bbCancel);
    // A read-only right locks the grid.
    Browsers.Rights[QStringLiteral("TfmCurrencyDct")] = atReadOnly;
    // The right is changed while no window is open, and a new window is opened to pick it up.
    b = OpenWindow();
    EXPECT_TRUE(b->BrowserReadOnly());
    EXPECT_TRUE(b->dgrDDB->ReadOnly());
    // Adding is checked apart from the grid's own lock because it is started by an action.
    EXPECT_FALSE(b->acAdd->isEnabled());
    CloseWith(b->bbCancel);
}

} // namespace
