// The selling-price windows on a copy of the distribution database, driven
// as a user drives them: the flag editor over the bits of a row, the value
// names (add, rename, refuse a duplicate, delete only what users made, save
// or drop on cancel, a failed save shown and nothing lost; delivered names
// kept outside developer mode, the user's rights, the filter box's keys and
// the grid's pop-up menu) and the
// templates by document type (add, activate, delete, save, cancel, and the
// user's rights).
#include "tests/support/GridInput.h"
#include "tests/support/Shots.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestSupport.h"

#include "core/forms/FormSupport.h"
#include "core/database/QueryHelpers.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/browsers/BrowserHost.h"
#include "platform/base/ScopeGuard.h"
#include "recipes/data/OVPNamingDbStorage.h"
#include "recipes/data/OVPTemplateList.h"
#include "recipes/editing/forms/OVPFlagEdit.h"
#include "recipes/editing/forms/OVPNamingWindow.h"
#include "recipes/editing/forms/OVPSheetWindow.h"
#include "recipes/editing/forms/OVPTemplateWindow.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QComboBox>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <QDir>
#include <QLabel>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using testing_support::ClickGridCell;
using testing_support::GridRows;
using testing_support::GridText;
using testing_support::TMessageBoxRecorder;
using testing_support::TypeIntoGridCell;

// The flag word mixes bits the editor shows as boxes with bits it has no box for, so the round
// trip through ChecksOf and FlagOf must touch the shown ones alone. Here the word 163 (1 + 2 + 128
// + 32) loses 32 and gains 16 and 4096, which gives 4243; bits 1, 2 and 128 come through because
// FlagOf also takes the old word.
TEST(OVPFlagEdit, ChecksFollowTheBitsAndLeaveTheOthers)
{
    // Bit 16 clear: printed; 32 costs; 1, 2 and 128 not shown.
    const int flag = 1 | 2 | 128 | 32;
    const std::vector<bool> checks = TfmOVPFlagEdit::ChecksOf(flag);
    // A fatal check, since the lines below index the vector up to 11 and a shorter one would be
    // read past its end.
    ASSERT_EQ(checks.size(), 13u);
    // The first box works the other way round from the rest checked here: it is ticked while bit
    // 16 is clear, so unticking it sets the bit.
    EXPECT_TRUE(checks[0]) << "printed";
    EXPECT_TRUE(checks[2]) << "costs";
    EXPECT_FALSE(checks[11]) << "VAT";
    std::vector<bool> edited = checks;
    edited[0] = false;  // not printed: bit 16
    edited[11] = true;  // VAT
    edited[2] = false;
    EXPECT_EQ(TfmOVPFlagEdit::FlagOf(flag, edited), 1 | 2 | 128 | 16 | 4096);
}

TEST(OVPFlagEdit, TheUserTicksItemsAndCancelGivesTheWordBack)
{
    // The driver has to exist before EditFlag is called: the call returns after the dialog has
    // closed, so the ticking and the click on a button must come from the lambda while the dialog
    // is open.
    TDialogDriver<TfmOVPFlagEdit> ok([](TfmOVPFlagEdit& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Редактор признаков строки расчета"));
        d.clbFlags->item(9)->setCheckState(Qt::Checked); // profitability
        QTest::mouseClick(d.bbOK, Qt::LeftButton);
    });
    // Item 9 of the list stands for bit 2048. The starting 128 has no box and must still be in the
    // result, 2176.
    EXPECT_EQ(TfmOVPFlagEdit::EditFlag(128), 128 | 2048);
    TDialogDriver<TfmOVPFlagEdit> cancel([](TfmOVPFlagEdit& d) {
        // Unticking the first item would set bit 16 and give 144 on OK. The change is made so that
        // Cancel has something to throw away; without it, getting 128 back would prove nothing.
        d.clbFlags->item(0)->setCheckState(Qt::Unchecked);
        QTest::mouseClick(d.bbCancel, Qt::LeftButton);
    });
    EXPECT_EQ(TfmOVPFlagEdit::EditFlag(128), 128);
}

// Each test gets a fixture of its own, with its own copy of the database in a temporary directory,
// so tests may save, delete and run raw SQL without seeing each other's rows. The tests open
// windows through Host and compare three places: the window's grid, the in-memory Names or
// Templates, and the stored rows read with Stored.
class OVPWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps googletest from running the test body, so the tests can
        // rely on Db, Names and Templates being set. TearDown still runs then, and resetting the
        // empty pointers does nothing.
        if (::testing::AssertionResult loaded = testing_support::LoadFbClient(); !loaded)
            FAIL() << loaded.message();
        const QString file = Dir.filePath(QStringLiteral("ovp-windows.fdb"));
        ASSERT_TRUE(testing_support::CopyDistributionDb(file));
        Db = testing_support::OpenDb(file);
        // The lambda looks Db up at each call instead of keeping the pointer, as the ones for Host
        // and Templates do.
        App.Database = [this] { return Db.get(); };
        App.Browsers = &Host;
        Host.Database = [this] { return Db.get(); };
        // Stands in for the user's rights. It notes which privilege was asked for, so a test can
        // check the window's name in Asked, and answers with the value Access has at that moment.
        // A test therefore changes the rights by assigning Access before it opens the next window.
        Host.PrivilegeAccess = [this](const QString& privilege) {
            Asked << privilege;
            return std::optional<TAccessType>(Access);
        };
        // The storage gets a bare pointer, so Db has to outlive Names.
        Names = std::make_unique<TOVPNamingDict>(std::make_unique<TOVPNamingDbStorage>(Db.get()));
        Names->Load();
        Templates = std::make_unique<TOVPTemplateList>(App, [this] { return Db.get(); });
        Templates->Load();
    }
    void TearDown() override
    {
        // Templates and Names both reach into Db, so they are released here while it still exists.
        Templates.reset();
        Names.reset();
    }
    // Reads one number through the same connection the windows use. Tests take such a count before
    // a window opens and compare with it afterwards, which keeps them free of fixed row counts of
    // the distribution database.
    int Stored(const QString& sql) { return testing_support::ScalarSql(Db.get(), sql).toInt(); }
    // Takes the text before the column, the reverse of GridRowOf. The result is -1 when no row has
    // the text. The name column depends on how the names window was opened: 0 when it edits, 1
    // when it selects, because the tick boxes then take column 0.
    static int RowOf(TDBGridEh& grid, const QString& text, int column) { return testing_support::GridRowOf(grid, column, text); }
    // A name typed over in its cell and Enter; a refused name's editor is closed with Escape.
    static void Rename(TDBGridEh& grid, int row, int column, const QString& text)
    {
        // Stops on the -1 that RowOf gives for a missing name. ASSERT leaves this helper alone and
        // not the calling test, so a caller that must not go on wraps the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_GE(row, 0);
        ASSERT_NO_FATAL_FAILURE(TypeIntoGridCell(grid, row, column, text));
        // An accepted name has closed its editor by now; one that is still open holds a refused
        // text, and leaving it there would disturb the next click or key.
        if (grid.InplaceEditor())
            QTest::keyClick(grid.InplaceEditor(), Qt::Key_Escape);
        QApplication::processEvents();
    }

    // Declared before Db on purpose of order: members are destroyed from last to first, so the
    // database object goes before the directory holding its file is removed.
    QTemporaryDir Dir;
    std::unique_ptr<TFbDatabase> Db;
    TAppContext App;
    TBrowserHost Host;
    // Full rights unless a test says otherwise.
    TAccessType Access = atAllAccess;
    QStringList Asked;
    std::unique_ptr<TOVPNamingDict> Names;
    std::unique_ptr<TOVPTemplateList> Templates;
    // Records the message boxes and answers them with Yes, so delete questions are confirmed
    // without a user. Tests count the recorded boxes and call Clear before a step whose own boxes
    // they want to count.
    TMessageBoxRecorder Boxes{TMsgAnswer::Yes};
};

TEST_F(OVPWindows, NamesAreAddedRenamedAndSavedOnOk)
{
    // The count before any change. Two names are added below and one of them is deleted again, so
    // after OK the view must hold exactly one more.
    const int delivered = Stored(QStringLiteral("select count(*) from v_ovp_alg_val_naming"));
    ASSERT_GE(delivered, 10);
    TDialogDriver<TfmOVPNamingDict> driver([&](TfmOVPNamingDict& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Стоимостные показатели"));
        w.acAdd->trigger();
        w.acAdd->trigger();
        EXPECT_GE(RowOf(*w.dgrDDB, QStringLiteral("НОВЫЙ ПОКАЗАТЕЛЬ+"), 0), 0) << "a second add gets a +";
        // Renaming the first new name frees "НОВЫЙ ПОКАЗАТЕЛЬ"; the one with the + keeps its own
        // name and is the subject of the steps that follow.
        Rename(*w.dgrDDB, RowOf(*w.dgrDDB, QStringLiteral("НОВЫЙ ПОКАЗАТЕЛЬ"), 0), 0, QStringLiteral("Доставка"));
        // The name of another entry in other letter case is refused.
        Rename(*w.dgrDDB, RowOf(*w.dgrDDB, QStringLiteral("НОВЫЙ ПОКАЗАТЕЛЬ+"), 0), 0, QStringLiteral("ндс"));
        // One box in all: the rename to "Доставка" went through silently and the one to "ндс" was
        // refused, because "НДС" is already there and case does not count.
        ASSERT_EQ(Boxes.Boxes().size(), 1u);
        EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Название не должно быть пустым и повторять имеющиеся."));
        EXPECT_GE(RowOf(*w.dgrDDB, QStringLiteral("НОВЫЙ ПОКАЗАТЕЛЬ+"), 0), 0) << "the name is put back";
        // A delivered name cannot be deleted.
        Boxes.Clear();
        // The delete action works on the current row, so the name is clicked first.
        ASSERT_NO_FATAL_FAILURE(ClickGridCell(*w.dgrDDB, RowOf(*w.dgrDDB, QStringLiteral("НДС"), 0), 0));
        w.acDelete->trigger();
        ASSERT_EQ(Boxes.Boxes().size(), 1u);
        EXPECT_TRUE(Boxes.Boxes()[0].Text.startsWith(QStringLiteral("Данный объект нельзя удалить")));
        // A user's name is, after the question.
        ASSERT_NO_FATAL_FAILURE(ClickGridCell(*w.dgrDDB, RowOf(*w.dgrDDB, QStringLiteral("НОВЫЙ ПОКАЗАТЕЛЬ+"), 0), 0));
        // The question is answered Yes by the recorder, so the row is gone from the grid at once,
        // while the database changes on OK.
        w.acDelete->trigger();
        EXPECT_EQ(RowOf(*w.dgrDDB, QStringLiteral("НОВЫЙ ПОКАЗАТЕЛЬ+"), 0), -1);
        // The filter.
        w.edFindText->insert(QStringLiteral("дост"));
        // The lower-case "дост" has to find "Доставка". The filter is still on when OK is pressed,
        // and the count after the window shows that hidden names are neither lost nor left
        // unsaved.
        EXPECT_EQ(GridRows(*w.dgrDDB), 1) << "the filter shows one name";
        EXPECT_EQ(GridText(*w.dgrDDB, 0, 0), QStringLiteral("Доставка"));
        QTest::mouseClick(w.pnlButtons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    EXPECT_TRUE(ShowOVPNamings(Host, *Names, false));
    EXPECT_EQ(Stored(QStringLiteral("select count(*) from v_ovp_alg_val_naming")), delivered + 1);
    EXPECT_LT(Stored(QStringLiteral("select oavn_id from v_ovp_alg_val_naming where oavn_name = 'Доставка'")), 0)
        << "a user's name has a negative key";
}

TEST_F(OVPWindows, CancelDropsTheChangesAndAFailedSaveIsShown)
{
    TDialogDriver<TfmOVPNamingDict> cancel([&](TfmOVPNamingDict& w) {
        w.acAdd->trigger();
        QTest::mouseClick(w.pnlButtons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    EXPECT_FALSE(ShowOVPNamings(Host, *Names, false));
    // Looks into the dictionary itself and not the grid: it outlives the window, so a name left
    // there after Cancel would turn up in the next window and be saved with it.
    EXPECT_FALSE(Names->HasName(QStringLiteral("НОВЫЙ ПОКАЗАТЕЛЬ")));

    // Another user stores the same key meanwhile: the save fails whole.
    const int id = Names->CreateNew(QStringLiteral("Доставка"));
    // Items is ordered by key, and names made by users get negative keys, so the last entry is a
    // delivered one and not the name just created. This edit is the witness for the rollback: it
    // is valid by itself and must still not be stored when the insert beside it fails.
    Names->EditValue(Names->Items().rbegin()->first, QStringLiteral("Стоимость сырья (изм.)")); // a delivered one
    // The new name has its key in memory but no row yet, so this insert succeeds and the window's
    // own insert of the same key then fails.
    testing_support::ExecSql(Db.get(), QStringLiteral("insert into v_ovp_alg_val_naming (oavn_id, oavn_name) values (?, 'X')"),
                             {id});
    bool stayed = false;
    TDialogDriver<TfmOVPNamingDict> failed([&](TfmOVPNamingDict& w) {
        QTest::mouseClick(w.pnlButtons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        // Read inside the driver, right after the click, because the window can no longer be asked
        // once ShowOVPNamings has returned.
        stayed = w.isVisible();
    });
    EXPECT_FALSE(ShowOVPNamings(Host, *Names, false)) << "a failed save is no success";
    EXPECT_TRUE(stayed) << "the window stays open";
    ASSERT_FALSE(Boxes.Boxes().empty());
    EXPECT_TRUE(Boxes.Boxes().back().Text.startsWith(QStringLiteral("Не удалось сохранить"))) << Boxes.Boxes().back().Text.toStdString();
    // Zero shows that the changes are saved as one unit: the rename of the delivered name went
    // with the failed insert.
    EXPECT_EQ(Stored(QStringLiteral("select count(*) from v_ovp_alg_val_naming where oavn_name = 'Стоимость сырья (изм.)'")), 0)
        << "nothing of the failed save is stored";
}

TEST_F(OVPWindows, SelectionGivesTheTickedNamesTheFilterShows)
{
    TDialogDriver<TfmOVPNamingDict> driver([&](TfmOVPNamingDict& w) {
        // The tick box is in column 0 while the row is found by its name in column 1.
        testing_support::ClickGridCheckBox(*w.dgrDDB, RowOf(*w.dgrDDB, QStringLiteral("НДС"), 1), 0);
        testing_support::ClickGridCheckBox(*w.dgrDDB, RowOf(*w.dgrDDB, QStringLiteral("Упаковка"), 1), 0);
        // Set after both ticks, so "Упаковка" is ticked but hidden when OK is pressed. Of the two
        // ticks the selection must give back the visible one, "НДС".
        w.edFindText->insert(QStringLiteral("ндс"));
        QTest::mouseClick(w.pnlButtons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    const TOVPNamingSelection chosen = SelectOVPNamings(Host, *Names);
    ASSERT_FALSE(chosen.Canceled);
    ASSERT_EQ(chosen.IDs.size(), 1u);
    EXPECT_EQ(Names->Name(chosen.IDs[0]), QStringLiteral("НДС"));
}

// Keys typed into a focused widget, Cyrillic ones as key events carrying their text.
void TypeKeys(QWidget* widget, const QString& text)
{
    testing_support::TypeKeysInto(widget, text);
}

// F2 on the row's name, the name typed over and Enter: false when no editor opened.
bool TypeName(TDBGridEh& grid, int row, int column, const QString& text)
{
    // Unlike Rename, which takes it for granted that the cell can be edited, this helper finds out
    // whether it can. The click makes the cell current and F2 asks for its editor; a read-only
    // cell leaves none.
    grid.setFocus();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, testing_support::GridCellRect(grid, row, column).center());
    QTest::keyClick(&grid, Qt::Key_F2);
    // The cast gives null both for no editor and for one that is not a line edit.
    auto* editor = qobject_cast<QLineEdit*>(grid.InplaceEditor());
    if (!editor)
        return false;
    // With the old text selected, the first key replaces it instead of adding to it.
    editor->selectAll();
    TypeKeys(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents(); // the delegate commits after the key
    // True says that the editor opened and took the keys, not that the name was accepted; callers
    // check the name in the grid or the database.
    return true;
}

// Opens the grid's pop-up menu over a row as a right click does; the menu shown, none without.
QMenu* PopUpOver(TfmOVPNamingDict& w, int row)
{
    // The cell's place is in the viewport's coordinates, and the event needs it in screen
    // coordinates as well, since menus are placed on the screen.
    const QPoint at = testing_support::GridCellRect(*w.dgrDDB, row, 0).center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, w.dgrDDB->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(w.dgrDDB->viewport(), &click);
    // sendEvent has returned by now, so this relies on the menu being shown without blocking. The
    // null result is what the read-only test expects.
    return w.pmDDB->isVisible() ? w.pmDDB : nullptr;
}

void ChooseInMenu(QMenu* menu, QAction* action)
{
    // The menu must be showing, as the click goes to the rectangle the action takes up in it.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    QApplication::processEvents();
}

TEST_F(OVPWindows, DeliveredNamesAreRenamedOnlyInDeveloperMode)
{
    // The order of the two passes matters: outside developer mode "НДС" must keep its name, so the
    // second pass still finds it to rename. The other way round the first pass would have stored
    // "НДС 20%".
    for (const bool developerMode : {false, true}) {
        SCOPED_TRACE(developerMode);
        Db->SetDeveloperMode(developerMode);
        TDialogDriver<TfmOVPNamingDict> driver([&](TfmOVPNamingDict& w) {
            const int vat = RowOf(*w.dgrDDB, QStringLiteral("НДС"), 0);
            ASSERT_GE(vat, 0);
            // The mode is also the expected result: no editor opens in the first pass, one opens
            // in the second.
            EXPECT_EQ(TypeName(*w.dgrDDB, vat, 0, QStringLiteral("НДС 20%")), developerMode) << "the cell opens for typing";
            EXPECT_EQ(RowOf(*w.dgrDDB, QStringLiteral("НДС 20%"), 0) >= 0, developerMode);
            // A user's name is always renamed.
            w.acAdd->trigger();
            // The row just added is the current one, so its number is taken from the grid instead
            // of searching by name.
            EXPECT_TRUE(TypeName(*w.dgrDDB, w.dgrDDB->currentIndex().row(), 0, QStringLiteral("Доставка")));
            EXPECT_TRUE(Boxes.Boxes().empty());
            QTest::mouseClick(w.pnlButtons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        EXPECT_TRUE(ShowOVPNamings(Host, *Names, false));
        EXPECT_EQ(Stored(QStringLiteral("select count(*) from v_ovp_alg_val_naming where oavn_name = 'НДС 20%'")), developerMode ? 1 : 0);
        EXPECT_EQ(Stored(QStringLiteral("select count(*) from v_ovp_alg_val_naming where oavn_name = 'Доставка'")), 1);
        // Clears the way for the next pass: with "Доставка" still stored, adding it again would be
        // a duplicate name.
        testing_support::ExecSql(Db.get(), QStringLiteral("delete from v_ovp_alg_val_naming where oavn_name = 'Доставка'"));
        // The delete went past the dictionary, which would still hold the name without this.
        Names->Load();
    }
}

TEST_F(OVPWindows, ReadOnlyRightsShowTheNamesAndLetThemBeTickedButNotChanged)
{
    // Set before the window opens, since the rights are asked for through Host. The database and
    // the dictionary are the same as with full rights, so what differs below comes from this
    // value.
    Access = atReadOnly;
    const int stored = Stored(QStringLiteral("select count(*) from v_ovp_alg_val_naming"));
    TDialogDriver<TfmOVPNamingDict> browse([&](TfmOVPNamingDict& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Стоимостные показатели. (ТОЛЬКО ПРОСМОТР)"));
        EXPECT_FALSE(w.tbrMain->isVisible());
        for (QAction* a : {w.acAdd, w.acDelete}) {
            EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
            EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
        }
        const int user = RowOf(*w.dgrDDB, QStringLiteral("НДС"), 0);
        EXPECT_FALSE(TypeName(*w.dgrDDB, user, 0, QStringLiteral("Другое"))) << "no cell opens";
        // The keys are tried as well as the actions, because a hidden toolbar does not by itself
        // stop a shortcut. A delete that got through would put up a question and show in the check
        // for boxes.
        QTest::keyClick(w.dgrDDB, Qt::Key_Insert);
        QTest::keyClick(w.dgrDDB, Qt::Key_Delete);
        EXPECT_FALSE(PopUpOver(w, user)) << "no pop-up menu of commands that cannot run";
        EXPECT_TRUE(Boxes.Boxes().empty());
        QTest::mouseClick(w.pnlButtons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    EXPECT_TRUE(ShowOVPNamings(Host, *Names, false)) << "the rights make the window read-only";
    EXPECT_EQ(browse.Count, 1);
    // The privilege is asked for under the window's class name.
    EXPECT_TRUE(Asked.contains(QStringLiteral("TfmOVPNamingDict")));
    EXPECT_FALSE(Names->Modified());
    EXPECT_EQ(Stored(QStringLiteral("select count(*) from v_ovp_alg_val_naming")), stored);

    TDialogDriver<TfmOVPNamingDict> select([&](TfmOVPNamingDict& w) {
        EXPECT_TRUE(w.ReadOnly());
        const int row = RowOf(*w.dgrDDB, QStringLiteral("Упаковка"), 1);
        QTest::keyClick(w.dgrDDB, Qt::Key_Insert);
        // Searched in column 1, as this window selects; -1 means that Insert added no row.
        EXPECT_EQ(RowOf(*w.dgrDDB, QStringLiteral("НОВЫЙ ПОКАЗАТЕЛЬ"), 1), -1);
        testing_support::ClickGridCheckBox(*w.dgrDDB, row, 0);
        QTest::mouseClick(w.pnlButtons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    const TOVPNamingSelection chosen = SelectOVPNamings(Host, *Names);
    ASSERT_FALSE(chosen.Canceled);
    ASSERT_EQ(chosen.IDs.size(), 1u) << "a tick needs no right to change";
    EXPECT_EQ(Names->Name(chosen.IDs[0]), QStringLiteral("Упаковка"));

    Access = atDenyAll;
    Boxes.Clear();
    // The empty lambda does no work; the driver is here for its Count, which tells that neither of
    // the two calls opened a window.
    TDialogDriver<TfmOVPNamingDict> refused([](TfmOVPNamingDict&) {});
    EXPECT_FALSE(ShowOVPNamings(Host, *Names, false));
    EXPECT_TRUE(SelectOVPNamings(Host, *Names).Canceled);
    EXPECT_EQ(refused.Count, 0);
    // One box for each refused call. A refused selection comes back as cancelled, so its caller
    // needs no case of its own.
    ASSERT_EQ(Boxes.Boxes().size(), 2u);
    EXPECT_EQ(Boxes.Boxes().back().Text, QStringLiteral("Недостаточно прав для выполнения данной операции."));
}

TEST_F(OVPWindows, TheFilterBoxMovesTheRowsAndItsEnterTicksOrPressesOk)
{
    TDialogDriver<TfmOVPNamingDict> select([&](TfmOVPNamingDict& w) {
        w.edFindText->setFocus();
        TypeKeys(w.edFindText, QStringLiteral("с"));
        // The filter's rows are the grid's rows.
        std::vector<int> shown;
        for (int r = 0; r < GridRows(*w.dgrDDB); ++r)
            shown.push_back(r);
        // The steps below go as far as the third row, so fewer than three matches would make
        // shown[2] invalid.
        ASSERT_GE(shown.size(), 3u);
        for (const int r : shown)
            EXPECT_TRUE(GridText(*w.dgrDDB, r, 1).toUpper().contains(QStringLiteral("С")));
        EXPECT_EQ(w.dgrDDB->currentIndex().row(), shown[0]) << "the current row is one the filter shows";
        // The arrow keys go to the filter box, which keeps the focus, and move the grid's current
        // row. From row 0 the two Downs lead to row 2, the first Up to row 1, the next to row 0,
        // and the last has nowhere to go.
        QTest::keyClick(w.edFindText, Qt::Key_Down);
        QTest::keyClick(w.edFindText, Qt::Key_Down);
        EXPECT_EQ(w.dgrDDB->currentIndex().row(), shown[2]) << "hidden rows are stepped over";
        QTest::keyClick(w.edFindText, Qt::Key_Up);
        EXPECT_EQ(w.dgrDDB->currentIndex().row(), shown[1]);
        QTest::keyClick(w.edFindText, Qt::Key_Up);
        QTest::keyClick(w.edFindText, Qt::Key_Up);
        EXPECT_EQ(w.dgrDDB->currentIndex().row(), shown[0]) << "the first row stays first";
        // Traced from row 0: Enter ticks it; Down and two Enters tick row 1 and untick it; Down
        // and the keypad's Enter tick row 2. Rows 0 and 2 stay ticked, which is why two names are
        // expected from the selection.
        QTest::keyClick(w.edFindText, Qt::Key_Return);
        QTest::keyClick(w.edFindText, Qt::Key_Down);
        QTest::keyClick(w.edFindText, Qt::Key_Return);
        QTest::keyClick(w.edFindText, Qt::Key_Return); // and off again
        QTest::keyClick(w.edFindText, Qt::Key_Down);
        QTest::keyClick(w.edFindText, Qt::Key_Enter);
        EXPECT_TRUE(w.isVisible()) << "Enter ticks in selection mode";
        QTest::mouseClick(w.pnlButtons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    const TOVPNamingSelection chosen = SelectOVPNamings(Host, *Names);
    ASSERT_FALSE(chosen.Canceled);
    ASSERT_EQ(chosen.IDs.size(), 2u);
    for (const int id : chosen.IDs)
        EXPECT_TRUE(Names->Name(id).toUpper().contains(QStringLiteral("С"))) << Names->Name(id).toStdString();

    TDialogDriver<TfmOVPNamingDict> browse([&](TfmOVPNamingDict& w) {
        // A new name gives OK something to save, so the stored row afterwards proves that Enter
        // did what OK does and did not merely close the window.
        w.acAdd->trigger();
        w.edFindText->setFocus();
        QTest::keyClick(w.edFindText, Qt::Key_Return);
    });
    EXPECT_TRUE(ShowOVPNamings(Host, *Names, false)) << "Enter presses OK in the other modes";
    EXPECT_EQ(Stored(QStringLiteral("select count(*) from v_ovp_alg_val_naming where oavn_name = 'НОВЫЙ ПОКАЗАТЕЛЬ'")), 1) << "and OK saves";
}

TEST_F(OVPWindows, TheGridsPopUpMenuAddsAndDeletesNames)
{
    TDialogDriver<TfmOVPNamingDict> driver([&](TfmOVPNamingDict& w) {
        QMenu* menu = PopUpOver(w, 0);
        ASSERT_TRUE(menu);
        // Compares the whole list, so another command or a changed order in the menu fails here.
        EXPECT_EQ(menu->actions(), (QList<QAction*>{w.acAdd, w.acDelete}));
        ChooseInMenu(menu, w.acAdd);
        const int added = RowOf(*w.dgrDDB, QStringLiteral("НОВЫЙ ПОКАЗАТЕЛЬ"), 0);
        ASSERT_GE(added, 0);
        EXPECT_EQ(w.dgrDDB->currentIndex().row(), added) << "the new name is current";
        const QString dir = qEnvironmentVariable("PABULON_SHOTS");
        // The picture is taken when the variable names a directory; without it the steps go
        // straight on to the delete.
        if (!dir.isEmpty()) {
            menu = PopUpOver(w, added);
            QImage shot = w.grab().toImage();
            if (menu) {
                QPainter p(&shot);
                // The menu is a window of its own and missing from the grab of w, so it is painted
                // in at its offset from that window. With the menu at (340, 260) and the window at
                // (300, 200) on the screen it lands at (40, 60).
                p.drawPixmap(menu->mapToGlobal(QPoint(0, 0)) - w.mapToGlobal(QPoint(0, 0)), menu->grab());
                // Closed so that the next right click starts with no menu showing, as it does when
                // no picture is taken.
                menu->hide();
            }
            shot.save(QDir(dir).filePath(QStringLiteral("ovp-naming-dictionary.png")));
        }
        Boxes.SetAnswer(TMsgAnswer::Yes);
        menu = PopUpOver(w, added);
        ASSERT_TRUE(menu);
        ChooseInMenu(menu, w.acDelete);
        // A single box means that adding from the menu asked nothing and the delete asked once.
        ASSERT_EQ(Boxes.Boxes().size(), 1u);
        EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Удалить НОВЫЙ ПОКАЗАТЕЛЬ?"));
        EXPECT_EQ(RowOf(*w.dgrDDB, QStringLiteral("НОВЫЙ ПОКАЗАТЕЛЬ"), 0), -1);
        QTest::mouseClick(w.pnlButtons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    EXPECT_TRUE(ShowOVPNamings(Host, *Names, false));
    EXPECT_EQ(driver.Count, 1);
    // A name added and deleted within one window leaves no row behind, although OK did save.
    EXPECT_EQ(Stored(QStringLiteral("select count(*) from v_ovp_alg_val_naming where oavn_name = 'НОВЫЙ ПОКАЗАТЕЛЬ'")), 0);
}

// The names' grid hears of the rows that came, went, changed or were
// filtered, never of a reset; ticks typed by Space and clicks are what
// the selection gives back.
TEST_F(OVPWindows, TheNamesGridChangesRowByRowAndItsTicksAreTheSelection)
{
    TDialogDriver<TfmOVPNamingDict> driver([&](TfmOVPNamingDict& w) {
        TDBGridEh& grid = *w.dgrDDB;
        EXPECT_EQ(grid.Model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Выб."));
        EXPECT_EQ(grid.Model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Наименование"));
        EXPECT_EQ(grid.columnWidth(0), 35);
        // Watches everything up to the final count. A reset invalidates the model's indexes and
        // makes a view drop its current cell and open editor, so each step must report rows
        // instead.
        QSignalSpy resets(grid.Model(), &QAbstractItemModel::modelAboutToBeReset);
        const int rows = GridRows(grid);
        w.acAdd->trigger();
        ASSERT_EQ(GridRows(grid), rows + 1);
        // Rows count from 0, so the old number of rows is the index of the one added at the end.
        EXPECT_EQ(grid.currentIndex().row(), rows) << "the new name comes last, current";
        ASSERT_NO_FATAL_FAILURE(Rename(grid, rows, 1, QStringLiteral("Доставка")));
        EXPECT_EQ(GridText(grid, rows, 1), QStringLiteral("Доставка"));
        EXPECT_TRUE(Names->HasName(QStringLiteral("Доставка")));
        // Ticked by a click and by Space.
        testing_support::ClickGridCheckBox(grid, rows, 0);
        const int vat = RowOf(grid, QStringLiteral("НДС"), 1);
        ASSERT_NO_FATAL_FAILURE(ClickGridCell(grid, vat, 1));
        // The click lands on the name, which leaves the tick as it is; Left then moves to the box
        // in column 0, so the tick must come from Space.
        QTest::keyClick(&grid, Qt::Key_Left);
        ASSERT_EQ(grid.SelectedIndex(), 0);
        EXPECT_FALSE(testing_support::GridChecked(grid, vat, 0));
        QTest::keyClick(&grid, Qt::Key_Space);
        EXPECT_TRUE(testing_support::GridChecked(grid, vat, 0));
        // The filter hides rows and brings them back.
        w.edFindText->setFocus();
        TypeKeys(w.edFindText, QStringLiteral("дост"));
        // Both ticks were made before this filter hides "НДС" and are expected in the selection,
        // so a tick has to survive its row being hidden and shown again.
        EXPECT_EQ(GridRows(grid), 1);
        w.edFindText->clear();
        EXPECT_EQ(GridRows(grid), rows + 1);
        EXPECT_EQ(resets.count(), 0);
        w.resize(520, 480);
        testing_support::SaveShot(&w, "ovp-naming-selection");
        QTest::mouseClick(w.pnlButtons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    const TOVPNamingSelection chosen = SelectOVPNamings(Host, *Names);
    ASSERT_FALSE(chosen.Canceled);
    ASSERT_EQ(chosen.IDs.size(), 2u);
    // "Доставка" was ticked first but comes second, so the order is that of the rows and not of
    // the ticks.
    EXPECT_EQ(Names->Name(chosen.IDs[0]), QStringLiteral("НДС")) << "in the grid's order";
    EXPECT_EQ(Names->Name(chosen.IDs[1]), QStringLiteral("Доставка"));
    EXPECT_EQ(Stored(QStringLiteral("select count(*) from v_ovp_alg_val_naming where oavn_name = 'Доставка'")), 1)
        << "OK saves the name added in selection mode";
}

TEST_F(OVPWindows, TemplatesAreAddedActivatedDeletedAndSavedOnOk)
{
    using testing_support::GridChecked;
    // One template of this type is added and one deleted below, so the stored count has to end
    // where it began.
    const int before = Stored(QStringLiteral("select count(*) from v_ovp_alg_templates where doc_type_id = 21"));
    TDialogDriver<TfmOVPTemplates> driver([&](TfmOVPTemplates& w) {
        TDBGridEh& grid = *w.dgrDDB;
        const int name = TfmOVPTemplates::colName, active = TfmOVPTemplates::colActive;
        EXPECT_EQ(w.DocTypeID(), 21);
        ASSERT_EQ(testing_support::GridRows(grid), before);
        EXPECT_EQ(grid.Model()->headerData(active, Qt::Horizontal).toString(), QStringLiteral("Активен"));
        EXPECT_EQ(grid.Model()->headerData(name, Qt::Horizontal).toString(), QStringLiteral("Наименование"));
        QSignalSpy resets(grid.Model(), &QAbstractItemModel::modelAboutToBeReset);
        w.acAdd->trigger();
        ASSERT_EQ(testing_support::GridRows(grid), before + 1);
        const int added = grid.currentIndex().row();
        // With the rows counted from 0, the old count is the index of the last row, where the new
        // template goes.
        EXPECT_EQ(added, before) << "the new template is current";
        EXPECT_EQ(testing_support::GridText(grid, added, name), QStringLiteral("Новый шаблон"));
        EXPECT_FALSE(GridChecked(grid, added, active));
        // Its name typed into its cell.
        ASSERT_NO_FATAL_FAILURE(testing_support::TypeIntoGridCell(grid, added, name, QStringLiteral("Оптовый")));
        EXPECT_EQ(w.CurrentTemplate()->OVPAlgTemplateName(), QStringLiteral("Оптовый"));
        // Activating it by a click on its box clears the mark of the old one.
        testing_support::ClickGridCheckBox(grid, added, active);
        // Counts the marks over all rows: exactly one template of a type is active, so setting the
        // new mark has to take the old one away.
        int marked = 0;
        for (int r = 0; r < testing_support::GridRows(grid); ++r)
            marked += GridChecked(grid, r, active) ? 1 : 0;
        EXPECT_EQ(marked, 1);
        EXPECT_TRUE(GridChecked(grid, added, active));
        EXPECT_TRUE(w.CurrentTemplate()->IsActive());
        EXPECT_EQ(resets.count(), 0) << "the grid hears of the rows whose marks moved";
        // The active one is not deleted; the other one is.
        ASSERT_NO_FATAL_FAILURE(ClickGridCell(grid, testing_support::GridRowOf(grid, name, QStringLiteral("Оптовый")), name));
        w.acDelete->trigger();
        // Unchanged, as the active template is refused.
        EXPECT_EQ(testing_support::GridRows(grid), before + 1);
        ASSERT_NO_FATAL_FAILURE(
            ClickGridCell(grid, testing_support::GridRowOf(grid, name, QStringLiteral("Рецепт комбикорма")), name));
        w.acDelete->trigger();
        EXPECT_EQ(testing_support::GridRows(grid), before);
        testing_support::SaveShot(&w, "ovp-templates");
        // Another document type.
        for (QTreeWidgetItem* item : w.tvGroups->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive))
            if (item->data(0, Qt::UserRole).toInt() == 22)
                w.tvGroups->setCurrentItem(item);
        EXPECT_EQ(w.DocTypeID(), 22);
        EXPECT_EQ(testing_support::GridText(grid, 0, name), QStringLiteral("Премикс"));
        // OK is pressed while type 22 is shown, and the changes made to type 21 must be stored all
        // the same.
        QTest::mouseClick(w.pnlButtons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    EXPECT_TRUE(ShowOVPTemplates(Host, *Templates));
    EXPECT_TRUE(Asked.contains(QStringLiteral("TfmOVPTemplates")));
    EXPECT_EQ(Stored(QStringLiteral("select count(*) from v_ovp_alg_templates where doc_type_id = 21")), before);
    EXPECT_EQ(Stored(QStringLiteral("select is_active from v_ovp_alg_templates where ovp_alg_template_name = 'Оптовый'")), 1);
}

TEST_F(OVPWindows, TemplatesFollowTheUsersRights)
{
    Access = atReadOnly;
    TDialogDriver<TfmOVPTemplates> readOnly([&](TfmOVPTemplates& w) {
        EXPECT_FALSE(w.acAdd->isEnabled());
        EXPECT_FALSE(w.acDelete->isEnabled());
        EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral("(ТОЛЬКО ПРОСМОТР)")));
        // Whether this click changed a mark is checked after the window, by asking the list if
        // anything in it changed.
        testing_support::ClickGridCheckBox(*w.dgrDDB, 0, TfmOVPTemplates::colActive);
        ASSERT_NO_FATAL_FAILURE(ClickGridCell(*w.dgrDDB, 0, TfmOVPTemplates::colName));
        // Typing a character into a cell opens its editor where editing is allowed, so a null
        // editor afterwards shows that the key was turned away.
        QTest::keyClicks(w.dgrDDB, QStringLiteral("x"));
        EXPECT_EQ(w.dgrDDB->InplaceEditor(), nullptr) << "no name is typed";
        QTest::mouseClick(w.pnlButtons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    ShowOVPTemplates(Host, *Templates);
    EXPECT_EQ(readOnly.Count, 1);
    EXPECT_FALSE(Templates->Templates().Changed());

    Access = atDenyAll;
    TDialogDriver<TfmOVPTemplates> refused([](TfmOVPTemplates&) {});
    EXPECT_FALSE(ShowOVPTemplates(Host, *Templates));
    EXPECT_EQ(refused.Count, 0);
    // The choosing call is refused like the editing one and reports it as a cancel.
    EXPECT_TRUE(SelectOVPTemplate(Host, *Templates, 0, 21).Canceled);
    ASSERT_FALSE(Boxes.Boxes().empty());
    EXPECT_EQ(Boxes.Boxes().back().Text, QStringLiteral("Недостаточно прав для выполнения данной операции."));
}

TEST_F(OVPWindows, CancelReadsTheTemplatesAgain)
{
    const int count = Templates->Templates().Count();
    TDialogDriver<TfmOVPTemplates> driver([&](TfmOVPTemplates& w) {
        w.acAdd->trigger();
        QTest::mouseClick(w.pnlButtons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    EXPECT_FALSE(ShowOVPTemplates(Host, *Templates));
    // The list is shared by all windows and outlives them, so the template added before Cancel
    // must be gone from it, not just from the grid.
    EXPECT_EQ(Templates->Templates().Count(), count);
    TDialogDriver<TfmOVPTemplates> choose([&](TfmOVPTemplates& w) {
        // Nothing is clicked in the grid: OK takes the template that is current when the window
        // opens.
        QTest::mouseClick(w.pnlButtons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    const TOVPTemplateChoice chosen = SelectOVPTemplate(Host, *Templates, 0, 23);
    EXPECT_FALSE(chosen.Canceled);
    EXPECT_EQ(chosen.Name, QStringLiteral("Концентрат"));
    // A double click on a row chooses its template.
    TDialogDriver<TfmOVPTemplates> click([&](TfmOVPTemplates& w) {
        const QRect cell = testing_support::GridCellRect(*w.dgrDDB, 0, TfmOVPTemplates::colName);
        // The single click makes the row current first, as a user's double click does. No button
        // is pressed, so the double click has to choose and close by itself.
        QTest::mouseClick(w.dgrDDB->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QTest::mouseDClick(w.dgrDDB->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    });
    const TOVPTemplateChoice clicked = SelectOVPTemplate(Host, *Templates, 0, 22);
    EXPECT_EQ(click.Count, 1);
    EXPECT_FALSE(clicked.Canceled);
    EXPECT_EQ(clicked.Name, QStringLiteral("Премикс"));
}

// The template case of the sheet: the sample raw cost 1000 and the types' template list.
TOVPSheetArgs TemplateSheetArgs(TBrowserHost& host, TOVPTemplateList& templates, TOVPNamingDict* names)
{
    TOVPSheetArgs args;
    args.Host = &host;
    // A bare pointer into the template list, good until the list is read again. Cancelling the
    // sheet does that, so a test must fetch the template anew afterwards instead of using
    // args.Calculator.
    args.Calculator = templates.Templates().GetTemplateForDocTypeID(21);
    args.DocTypeID = 21;
    args.InPrice = 1000;
    args.Templates = &templates;
    // May be null: the test of the user's rights opens the sheet without names.
    args.Names = names;
    return args;
}

TEST_F(OVPWindows, TheTemplateSheetIsCalculatedAtEveryChange)
{
    TOVPTemplate* sheet = Templates->Templates().GetTemplateForDocTypeID(21);
    ASSERT_TRUE(sheet);
    // Kept as a number because the sheet it comes from is replaced when Cancel reads the templates
    // again.
    const int rows = sheet->Count();
    const TOVPSheetArgs args = TemplateSheetArgs(Host, *Templates, Names.get());
    const auto cell = [](TfmOVPBrowser& w, int row, int column) { return GridText(*w.dgrDDB, row, column); };
    const auto number = [&](TfmOVPBrowser& w, int row, int column) {
        // The cells hold text in the locale's form, with its own decimal and group signs, so the
        // same locale has to read it back.
        return QLocale().toDouble(cell(w, row, column)); // as the interface's language writes it
    };
    TDialogDriver<TfmOVPBrowser> driver([&](TfmOVPBrowser& w) {
        TDBGridEh& grid = *w.dgrDDB;
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Алгоритм расчета цены"));
        EXPECT_EQ(w.dbeOVPAlgTemplate->text(), QStringLiteral("Рецепт комбикорма"));
        ASSERT_EQ(GridRows(grid), rows);
        // The first row is the incoming price from the arguments, with nothing added yet.
        EXPECT_EQ(number(w, 0, TfmOVPBrowser::colResult), 1000);
        EXPECT_EQ(cell(w, 1, TfmOVPBrowser::colAlgType), QStringLiteral("Значение"));
        // Production costs of 500 typed into the cell: every total after it moves.
        const double before = number(w, rows - 1, TfmOVPBrowser::colResult);
        // Row 1 is a plain value added to the running total: 1000 + 500 = 1500. The last row has
        // to grow as well, which shows that the change is carried down the sheet.
        ASSERT_NO_FATAL_FAILURE(TypeIntoGridCell(grid, 1, TfmOVPBrowser::colArgument, QStringLiteral("500")));
        EXPECT_EQ(number(w, 1, TfmOVPBrowser::colResult), 1500);
        EXPECT_GT(number(w, rows - 1, TfmOVPBrowser::colResult), before);
        // Enter after the edit neither chooses nor closes.
        QTest::keyClick(&grid, Qt::Key_Return);
        EXPECT_TRUE(w.isVisible());
        // A double click on a name opens the value names.
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        ASSERT_NO_FATAL_FAILURE(ClickGridCell(grid, 1, TfmOVPBrowser::colNaming));
        {
            // The driver lives in a block of its own, so it is gone before the next one for the
            // same window type is made.
            TDialogDriver<TfmOVPNamingDict> look([](TfmOVPNamingDict& n) {
                QTest::mouseClick(n.pnlButtons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
            });
            QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier,
                               testing_support::GridCellRect(grid, 1, TfmOVPBrowser::colNaming).center());
            EXPECT_EQ(look.Count, 1);
            EXPECT_EQ(GridRows(grid), rows) << "cancelled, it adds nothing";
        }
        // Two names ticked (Insert): two rows after the current one.
        TDialogDriver<TfmOVPNamingDict> names([](TfmOVPNamingDict& n) {
            // The names come in the grid's order, "Упаковка" first. Each is put right after row 1,
            // so "Услуги" takes row 2 and pushes "Упаковка" down to row 3.
            for (const char* name : {"Упаковка", "Услуги"})
                testing_support::ClickGridCheckBox(*n.dgrDDB, RowOf(*n.dgrDDB, QString::fromUtf8(name), 1), 0);
            QTest::mouseClick(n.pnlButtons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QTest::keyClick(&grid, Qt::Key_Insert);
        EXPECT_EQ(names.Count, 1);
        ASSERT_EQ(GridRows(grid), rows + 2);
        EXPECT_EQ(cell(w, 2, TfmOVPBrowser::colNaming), QStringLiteral("Услуги")) << "each goes right after the same row";
        EXPECT_EQ(cell(w, 3, TfmOVPBrowser::colNaming), QStringLiteral("Упаковка"));
        // The flags of a row (F4), and a row deleted after the question.
        ASSERT_NO_FATAL_FAILURE(ClickGridCell(grid, 3, TfmOVPBrowser::colNaming));
        w.activateWindow();
        // Keys are handled by the active window, and another dialog has just closed, so F4 waits
        // until the sheet is active again.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w)) << "the flag editor gave the focus back";
        TDialogDriver<TfmOVPFlagEdit> flags([](TfmOVPFlagEdit& f) {
            f.clbFlags->item(8)->setCheckState(Qt::Checked); // packing
            QTest::mouseClick(f.bbOK, Qt::LeftButton);
        });
        QTest::keyClick(&grid, Qt::Key_F4);
        EXPECT_EQ(flags.Count, 1);
        // Item 8 of the flag editor stands for bit 1024, and the editor's result goes back into
        // the row.
        EXPECT_TRUE(w.CurrentItem()->Flag() & 1024);
        ASSERT_NO_FATAL_FAILURE(ClickGridCell(grid, 2, TfmOVPBrowser::colNaming));
        w.acDelete->trigger();
        // Two rows were added and one of them deleted. "Упаковка" moves up from row 3 to row 2,
        // where its number, one more than its index, becomes 3.
        EXPECT_EQ(GridRows(grid), rows + 1);
        EXPECT_EQ(cell(w, 2, TfmOVPBrowser::colNaming), QStringLiteral("Упаковка")) << "the neighbour becomes current";
        EXPECT_EQ(w.CurrentItem()->Naming(), QStringLiteral("Упаковка"));
        EXPECT_EQ(cell(w, 2, TfmOVPBrowser::colNumber), QStringLiteral("3")) << "the rows are numbered again";
        // The packing row takes an amount.
        ASSERT_NO_FATAL_FAILURE(TypeIntoGridCell(grid, 2, TfmOVPBrowser::colArgument, QStringLiteral("12")));
        EXPECT_EQ(w.CurrentItem()->Argument(), 12);
        w.resize(1100, 560);
        testing_support::SaveShot(&w, "ovp-sheet");
        QTest::mouseClick(w.pnlButtons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    EXPECT_FALSE(ShowOVPSheet(args));
    EXPECT_EQ(driver.Count, 1);
    // Cancel reads the templates again: nothing of the edits stays.
    const TOVPTemplate* again = Templates->Templates().GetTemplateForDocTypeID(21);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Count(), rows);
    // Not changed, since the list now holds what the database has; the rows, amounts and flags
    // edited above were never stored.
    EXPECT_FALSE(Templates->Templates().Changed());
}

// Keys and clicks into the sheet's cells: the print mark, the rounding and
// the kind go into the sheet's rows; a refused text keeps the row as it
// was; the grid hears of the rows that changed, never of a reset; OK keeps
// the edits and the template list stores them.
TEST_F(OVPWindows, TheSheetsCellsTakeKeysAndClicksAndTheTemplateStoresThem)
{
    const TOVPSheetArgs args = TemplateSheetArgs(Host, *Templates, Names.get());
    // The cast holds because TemplateSheetArgs takes the calculator from the template list. The
    // keys are used after the window closes, to find the stored rows.
    const int templateID = static_cast<TOVPTemplate*>(args.Calculator)->OVPAlgTemplateID();
    const int rows = args.Calculator->Count();
    ASSERT_GE(rows, 3);
    // Filled in by the driver with the key of row 1 and used after the window to find the same row
    // in memory and in the database.
    int production = 0;
    TDialogDriver<TfmOVPBrowser> driver([&](TfmOVPBrowser& w) {
        TDBGridEh& grid = *w.dgrDDB;
        QSignalSpy resets(grid.Model(), &QAbstractItemModel::modelAboutToBeReset);
        QSignalSpy changes(grid.Model(), &QAbstractItemModel::dataChanged);
        // The read-only columns open no editor.
        for (const int column : {TfmOVPBrowser::colNumber, TfmOVPBrowser::colNaming, TfmOVPBrowser::colValue,
                                 TfmOVPBrowser::colResult}) {
            ASSERT_NO_FATAL_FAILURE(ClickGridCell(grid, 1, column));
            QTest::keyClicks(&grid, QStringLiteral("7"));
            EXPECT_EQ(grid.InplaceEditor(), nullptr) << column;
        }
        // The loop has left row 1 current, so this is its key.
        production = w.CurrentItem()->RowID();
        // A rounding out of -1..4 is refused in the window's words, the row kept.
        ASSERT_NO_FATAL_FAILURE(ClickGridCell(grid, 1, TfmOVPBrowser::colRoundDigits));
        QTest::keyClicks(&grid, QStringLiteral("7"));
        // The digit itself opened the editor; the text is judged when Enter tries to commit it.
        ASSERT_NE(grid.InplaceEditor(), nullptr);
        QTest::keyClick(grid.InplaceEditor(), Qt::Key_Return);
        ASSERT_EQ(Boxes.Boxes().size(), 1u);
        EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("\"7\" не является допустимым значением."));
        ASSERT_NE(grid.InplaceEditor(), nullptr) << "the refused text stays in the cell";
        // The refused text would stay in the way of the next cell; Escape drops it and shows the
        // row's value again.
        QTest::keyClick(grid.InplaceEditor(), Qt::Key_Escape);
        QApplication::processEvents();
        const int digitsBefore = w.CurrentItem()->RoundDigits();
        EXPECT_EQ(GridText(grid, 1, TfmOVPBrowser::colRoundDigits), QString::number(digitsBefore));
        // A rounding of 0 digits and an argument of 123.456: the result is whole.
        ASSERT_NO_FATAL_FAILURE(TypeIntoGridCell(grid, 1, TfmOVPBrowser::colRoundDigits, QStringLiteral("0")));
        // Forgets the signals of the rounding edit, so the check on rows below covers the change
        // of the argument alone.
        changes.clear();
        ASSERT_NO_FATAL_FAILURE(TypeIntoGridCell(grid, 1, TfmOVPBrowser::colArgument, QLocale().toString(123.456, 'f', 3)));
        // The rounding applies to the result: the argument keeps its three decimals, while the
        // value column shows 123 with two zeros.
        EXPECT_EQ(w.CurrentItem()->Argument(), 123.456);
        EXPECT_EQ(w.CurrentItem()->RoundDigits(), 0);
        EXPECT_EQ(GridText(grid, 1, TfmOVPBrowser::colValue), QLocale().toString(123.0, 'f', 2));
        // The first argument of dataChanged is the top left index, so its row is the first one
        // reported. Totals run downwards, and an edit in row 1 leaves row 0 as it was.
        for (const QList<QVariant>& change : changes)
            EXPECT_GE(change[0].toModelIndex().row(), 1) << "the rows above the edit stay as they are";
        // The print mark cleared by a click on its box.
        ASSERT_TRUE(testing_support::GridChecked(grid, 1, TfmOVPBrowser::colSel));
        testing_support::ClickGridCheckBox(grid, 1, TfmOVPBrowser::colSel);
        EXPECT_FALSE(testing_support::GridChecked(grid, 1, TfmOVPBrowser::colSel));
        EXPECT_FALSE(w.CurrentItem()->Printable());
        // The kind picked from the cell's list (Alt+Down opens it): a percentage of the sum.
        ASSERT_NO_FATAL_FAILURE(ClickGridCell(grid, 1, TfmOVPBrowser::colAlgType));
        QTest::keyClick(&grid, Qt::Key_Down, Qt::AltModifier);
        auto* kinds = qobject_cast<QComboBox*>(grid.InplaceEditor());
        ASSERT_NE(kinds, nullptr);
        EXPECT_EQ(kinds->count(), 7);
        EXPECT_EQ(kinds->itemText(6), QStringLiteral("Выражение"));
        EXPECT_EQ(kinds->currentText(), QStringLiteral("Значение"));
        ASSERT_TRUE(kinds->view()->isVisible());
        // The keys go to the list's own view, since the open list and not the box takes the
        // keyboard. One step down from "Значение" is the percentage, the kind with number 2.
        QTest::keyClick(kinds->view(), Qt::Key_Down);
        QTest::keyClick(kinds->view(), Qt::Key_Return);
        QApplication::processEvents();
        // Picking from the list may leave the cell's editor open; Enter then commits the choice to
        // the row.
        if (grid.InplaceEditor())
            QTest::keyClick(grid.InplaceEditor(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(w.CurrentItem()->AlgTypeID(), 2);
        EXPECT_EQ(GridText(grid, 1, TfmOVPBrowser::colAlgType), QStringLiteral("Процент от суммы"));
        // 123.456 % of 1000, rounded to whole money.
        EXPECT_EQ(GridText(grid, 1, TfmOVPBrowser::colValue), QLocale().toString(1235.0, 'f', 2));
        EXPECT_EQ(resets.count(), 0) << "the grid hears of rows, never of a reset";
        // A number typed and left open is taken by OK.
        ASSERT_NO_FATAL_FAILURE(ClickGridCell(grid, 2, TfmOVPBrowser::colArgument));
        // The 4 opens the editor and the 2 goes into it, without Enter, so the 42 exists just as
        // editor text when OK is clicked and is lost if OK does not commit it first.
        QTest::keyClicks(&grid, QStringLiteral("4"));
        ASSERT_NE(grid.InplaceEditor(), nullptr);
        QTest::keyClicks(grid.InplaceEditor(), QStringLiteral("2"));
        w.resize(1100, 560);
        testing_support::SaveShot(&w, "ovp-sheet-typed");
        QTest::mouseClick(w.pnlButtons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    EXPECT_TRUE(ShowOVPSheet(args));
    ASSERT_EQ(driver.Count, 1);
    const TOVPItem* edited = args.Calculator->GetByID(production);
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->AlgTypeID(), 2);
    // Read from the same calculator that was passed in: after OK the edits are in the template
    // list.
    EXPECT_EQ(args.Calculator->Items(2)->Argument(), 42);
    // OK on the sheet leaves the edits in memory, so the list is saved here before the database is
    // compared.
    Templates->SaveTemplates();
    // Filled in two steps: the first arg puts the column or expression in for %1, the second the
    // row's key for %2.
    const QString stored = QStringLiteral("select %1 from v_ovp_alg_template_values where ovp_alg_template_value_id = %2");
    EXPECT_EQ(testing_support::ScalarSql(Db.get(), stored.arg(QStringLiteral("argument")).arg(production)).toDouble(), 123.456);
    EXPECT_EQ(Stored(stored.arg(QStringLiteral("round_digits")).arg(production)), 0);
    EXPECT_EQ(Stored(stored.arg(QStringLiteral("alg_type_id")).arg(production)), 2);
    // The print mark is stored inverted, so the box cleared above shows up as bit 16 set.
    EXPECT_EQ(Stored(stored.arg(QStringLiteral("bin_and(flag, 16)")).arg(production)), 16) << "not printed";
    // The same number of rows as at the start: saving updated the rows and neither doubled nor
    // dropped any.
    EXPECT_EQ(Stored(QStringLiteral("select count(*) from v_ovp_alg_template_values where ovp_alg_template_id = %1")
                         .arg(templateID)),
              rows);
}

// The template box's button picks another template: the window goes on
// with that template's rows on the same row number.
TEST_F(OVPWindows, AnotherTemplatePickedKeepsTheRowNumber)
{
    const TOVPSheetArgs args = TemplateSheetArgs(Host, *Templates, Names.get());
    const int rows = args.Calculator->Count();
    TDialogDriver<TfmOVPBrowser> driver([&](TfmOVPBrowser& w) {
        TDBGridEh& grid = *w.dgrDDB;
        QSignalSpy resets(grid.Model(), &QAbstractItemModel::modelAboutToBeReset);
        // A row well below the first, so that a grid that fell back to the top would be noticed.
        ASSERT_NO_FATAL_FAILURE(ClickGridCell(grid, 3, TfmOVPBrowser::colNaming));
        // A new template of the type (a copy of its rows), chosen.
        TDialogDriver<TfmOVPTemplates> pick([](TfmOVPTemplates& t) {
            EXPECT_EQ(t.DocTypeID(), 21);
            // The added template becomes current, so OK chooses it. As a copy it has the same
            // number of rows, and row 3 exists in it too.
            t.acAdd->trigger();
            QTest::mouseClick(t.pnlButtons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QTest::mouseClick(w.btnOVPAlgTemplate, Qt::LeftButton);
        ASSERT_EQ(pick.Count, 1);
        EXPECT_EQ(w.dbeOVPAlgTemplate->text(), QStringLiteral("Новый шаблон"));
        EXPECT_NE(w.Calculator(), args.Calculator) << "the window edits the chosen template";
        EXPECT_EQ(GridRows(grid), rows);
        EXPECT_EQ(grid.currentIndex().row(), 3);
        // Having the right row number is not enough: the current item must belong to the new
        // calculator, not to the template the window started with.
        EXPECT_EQ(w.CurrentItem(), w.Calculator()->Items(3));
        EXPECT_EQ(resets.count(), 0);
        QTest::mouseClick(w.pnlButtons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    EXPECT_FALSE(ShowOVPSheet(args));
    EXPECT_EQ(driver.Count, 1);
}

TEST_F(OVPWindows, TheSheetFollowsTheUsersRights)
{
    const TOVPSheetArgs args = TemplateSheetArgs(Host, *Templates, nullptr);
    Access = atReadOnly;
    TDialogDriver<TfmOVPBrowser> readOnly([](TfmOVPBrowser& w) {
        EXPECT_FALSE(w.acAdd->isEnabled());
        EXPECT_FALSE(w.acDelete->isEnabled());
        EXPECT_FALSE(w.btnOVPAlgTemplate->isEnabled());
        // No cell takes input, no box a click.
        ASSERT_NO_FATAL_FAILURE(ClickGridCell(*w.dgrDDB, 1, TfmOVPBrowser::colArgument));
        QTest::keyClicks(w.dgrDDB, QStringLiteral("5"));
        EXPECT_EQ(w.dgrDDB->InplaceEditor(), nullptr);
        // Taken before the click, so the check holds whichever way the mark stands in the
        // delivered template.
        const bool printed = w.CurrentItem()->Printable();
        testing_support::ClickGridCheckBox(*w.dgrDDB, 1, TfmOVPBrowser::colSel);
        EXPECT_EQ(w.CurrentItem()->Printable(), printed);
    });
    ShowOVPSheet(args);
    EXPECT_EQ(readOnly.Count, 1);
    EXPECT_TRUE(Asked.contains(QStringLiteral("TfmOVPBrowser")));
    // No rights at all is a different value from the denial used in the other tests, and it must
    // keep the window from opening too.
    Access = atNone;
    TDialogDriver<TfmOVPBrowser> refused([](TfmOVPBrowser&) {});
    EXPECT_FALSE(ShowOVPSheet(args));
    EXPECT_EQ(refused.Count, 0);
}

} // namespace
