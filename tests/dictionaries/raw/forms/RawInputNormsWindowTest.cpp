// The norm-set window in the raw materials' context: sets typed in place under
// an animal kind, group rows picked and cached until the set changes or the
// window closes, the shipped set protected, and a copy with its rows.
#include "tests/dictionaries/framework/browsers/OpenBrowsers.h"
#include "tests/dictionaries/raw/forms/RawFormsDbFixture.h"

#include "core/database/QueryHelpers.h"
#include "core/forms/FormSupport.h"
#include "dictionaries/framework/controls/DBTreeView.h"
#include "dictionaries/raw/forms/RawInputNormsDct.h"
#include "platform/grid/DBGridEh.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

// Works the norm-set window through its actions and grids and reads the stored rows back by SQL
// once it is closed. SelectKind moves the tree and lets the list of sets follow, PickGroup
// replaces the group picker, and CloseWith ends the window. The add action serves both grids: the
// active control decides whether a set or a group row is meant, so it is set before the action is
// triggered. A new set has a negative key, and the tests find it in the database under that key.
class RawInputNormsWindow : public RawFormsDbTest {
protected:
    void SetUp() override
    {
        RawFormsDbTest::SetUp();
    }
    void TearDown() override
    {
        RawFormsDbTest::TearDown();
    }
    TfmRawInputNorms* OpenWindow()
    {
        auto* b = ::ShowBrowser<TfmRawInputNorms>(Context, nullptr, nullptr, bm4Browse);
        // Lets what the window queued while opening run before a test touches it.
        QApplication::processEvents();
        return b;
    }
    static void CloseWith(QPushButton* button)
    {
        button->click();
        // An object released with deleteLater is destroyed when its DeferredDelete event is
        // delivered, and no event loop is running here to do that. The pointer from OpenWindow
        // must not be used after this call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void SelectKind(TfmRawInputNorms* b, int kind)
    {
        const QModelIndex node = b->dbtGroups->FindNode(kind);
        // On failure this leaves the helper only; the calling test goes on.
        ASSERT_TRUE(node.isValid());
        b->dbtGroups->setCurrentIndex(node);
        b->dbtGroups->NavigationTimer();
        testing_support::SettleNavigation(b); // the list follows the tree after its delay
    }
    void PickGroup(int group)
    {
        // Hands the captured group back as the pick, with true for a confirmed choice. The hook
        // stays set, so each later addition is given the same group.
        RawGroupPickHookOf(Context) = [group](TFbDatabase*, int& id, const QString&) {
            id = group;
            return true;
        };
    }

private:
};

TEST_F(RawInputNormsWindow, ASetIsTypedUnderTheKindAndItsGroupRowsAreWrittenOnClose)
{
    auto* b = OpenWindow();
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Рекомендации по вводу компонентов"));
    EXPECT_TRUE(b->RightPanel->isVisible());
    EXPECT_TRUE(b->dbtGroups->ReadOnly());
    SelectKind(b, 24);
    b->SetActiveControl(b->dgrDDB);
    b->acAdd->trigger();
    TDataSet* ds = b->DefaultDataSet();
    ASSERT_EQ(ds->State(), dsInsert);
    // The key is taken while the row is still being inserted. It stays the same after posting, so
    // it finds the row again after the refresh and in the queries below.
    const int key = ds->FieldByName(QStringLiteral("RAW_INPUT_NORM_ID")).AsInteger();
    EXPECT_LT(key, 0);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("RAW_INPUT_NORM_NAME")).AsString(), QStringLiteral("Новые рекомендации"));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("BST_ID")).AsInteger(), 24);
    ds->FieldByName(QStringLiteral("RAW_INPUT_NORM_NAME")).SetValue(QStringLiteral("Несушки, лето"));
    // Return in the grid posts the typed row, which takes the data set from dsInsert to dsBrowse.
    QTest::keyClick(b->dgrDDB, Qt::Key_Return);
    ASSERT_EQ(ds->State(), dsBrowse);
    b->RefreshList();
    // The cursor is put back on the new set before the group rows are reopened, as those belong to
    // the current set.
    ds->Locate(QStringLiteral("RAW_INPUT_NORM_ID"), key);
    b->ReopenValues();

    // From here on the add action means a group row, because the values grid is the active
    // control.
    b->SetActiveControl(b->dgrValues);
    PickGroup(15);
    b->acAdd->setEnabled(true);
    b->acAdd->trigger();
    ASSERT_EQ(b->fdsValues.RecordCount(), 1);
    b->fdsValues.Edit();
    b->fdsValues.FieldByName(QStringLiteral("RAW_MAX")).SetValue(12.5);
    b->fdsValues.Post();
    b->acAdd->trigger(); // the same group is only found again
    EXPECT_EQ(b->fdsValues.RecordCount(), 1);
    // Cached until the window closes.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from RAW_INPUT_NORM_VALUES where RAW_INPUT_NORM_ID = ?"), {key}).toInt(), 0);
    // OK writes the cached rows: the count was 0 just before, and the 12.5 is read from the table
    // just after.
    CloseWith(b->bbOk);
    EXPECT_EQ(Scalar(QStringLiteral("select RAW_INPUT_NORM_NAME from V_RAW_INPUT_NORMS where RAW_INPUT_NORM_ID = ?"), {key})
                  .toString(),
              QStringLiteral("Несушки, лето"));
    EXPECT_DOUBLE_EQ(Scalar(QStringLiteral("select RAW_MAX from RAW_INPUT_NORM_VALUES where RAW_INPUT_NORM_ID = ? and "
                                           "RAW_GROUP_ID = 15"), {key})
                         .toDouble(),
                     12.5);
}

TEST_F(RawInputNormsWindow, TheShippedSetIsReadOnlyAndCannotBeDeleted)
{
    auto* b = OpenWindow();
    SelectKind(b, 11);
    TDataSet* ds = b->DefaultDataSet();
    ASSERT_TRUE(ds->Locate(QStringLiteral("RAW_INPUT_NORM_ID"), 3));
    // Set 3 is the protected one. The grid of its group rows has to follow that answer once the
    // values are reopened.
    EXPECT_FALSE(b->IsNormEditable(3));
    b->ReopenValues();
    EXPECT_TRUE(b->dgrValues->ReadOnly());
    b->SetActiveControl(b->dgrDDB);
    // Emptied so that the single box counted below belongs to the deletion.
    Boxes.Clear();
    b->DeleteRecord(b->dgrDDB);
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_TRUE(Boxes.Boxes()[0].Text.startsWith(QStringLiteral("Данный объект нельзя удалить")));
    CloseWith(b->bbOk);
    // Asked after the window has closed, so that a deletion held back until then would show as
    // well.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from RAW_INPUT_NORMS where RAW_INPUT_NORM_ID = 3")).toInt(), 1);
}

TEST_F(RawInputNormsWindow, ACopyTakesTheNameWithAPlusAndTheGroupRows)
{
    auto* b = OpenWindow();
    SelectKind(b, 11);
    TDataSet* ds = b->DefaultDataSet();
    ASSERT_TRUE(ds->Locate(QStringLiteral("RAW_INPUT_NORM_ID"), 3));
    b->SetActiveControl(b->dgrDDB);
    // Enabled by hand, so the copy does not depend on whether the window has already updated the
    // state of its action.
    b->acCopy->setEnabled(true);
    b->acCopy->trigger();
    // After the copy the cursor stands on the new set; the negative key tells it from set 3.
    const int copy = ds->FieldByName(QStringLiteral("RAW_INPUT_NORM_ID")).AsInteger();
    ASSERT_LT(copy, 0);
    CloseWith(b->bbOk);
    // The stored name is trimmed before the plus is added, so a source "X" has to give exactly
    // "X+".
    const QString source = Scalar(QStringLiteral("select RAW_INPUT_NORM_NAME from V_RAW_INPUT_NORMS where RAW_INPUT_NORM_ID = 3")).toString();
    EXPECT_EQ(Scalar(QStringLiteral("select RAW_INPUT_NORM_NAME from V_RAW_INPUT_NORMS where RAW_INPUT_NORM_ID = ?"), {copy}).toString(),
              source.trimmed() + QLatin1Char('+'));
    // The group rows are compared by their number, not by their contents.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from RAW_INPUT_NORM_VALUES where RAW_INPUT_NORM_ID = ?"), {copy}).toInt(),
              Scalar(QStringLiteral("select count(*) from RAW_INPUT_NORM_VALUES where RAW_INPUT_NORM_ID = 3")).toInt());
}

} // namespace
