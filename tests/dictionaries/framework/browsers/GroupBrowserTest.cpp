// The group list window on a real database: the tree and the objects of the
// selected group, adding, renaming, deleting and reordering groups, moving
// objects up and down and between groups by drag and drop (kept even when
// the window is cancelled), the folders' access lists, and the remembered
// group.

#include "tests/dictionaries/framework/browsers/BrowserTestDb.h"

#include "dictionaries/framework/browsers/DctEditors.h"
#include "dictionaries/framework/controls/DBTreeView.h"
#include "platform/grid/DBEdits.h"

#include <QAction>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

using namespace browser_test;

namespace {

// Runs the group window against a real database, where a tree of groups steers a list of the
// selected group's objects. The active control decides whether shared actions such as acAdd,
// acDelete and acGroupUp work on the group or on the object, so tests set it before triggering
// them. Added and renamed groups are looked up in the database after the window closes, while
// moves and drops are already there before it does. Dialogs are answered by a driver created
// before the action, message boxes collect in Boxes, and access levels come from Folders.
class GroupBrowser : public BrowserDbTest {
protected:
    void SetUp() override
    {
        BrowserDbTest::SetUp();
        // An empty group below 3. It has neither objects nor subgroups, so it can be deleted,
        // renamed and used as a drop target without touching the other rows.
        Exec(QStringLiteral("insert into TEST_GRP values (5, 3, 3, 'Пусто')"));
        // Records the calls that mirror group changes as "mode:id:name", for example "1:-11:Соли".
        // The remaining arguments are left out of the record.
        Host.SyncFolderACL = [this](TACLType, TDocACLSyncMode mode, int id, int, const QString& name, TFbTransaction*) {
            Syncs << QStringLiteral("%1:%2:%3").arg(int(mode)).arg(id).arg(name);
        };
    }
    TfmTestGroups* OpenGroups(TAbstDctBrowseMode mode = bm4Browse)
    {
        TfmTestGroups* b = Open<TfmTestGroups>(mode);
        return b;
    }
    // Selects the group's node and lets the list follow at once.
    static void SelectGroup(TfmTestGroups* b, int key)
    {
        // The tree delays its navigation by a timer. Calling the timer's handler directly spares
        // the wait; without it the list would still show the previous group.
        b->dbtGroups->setCurrentIndex(b->dbtGroups->FindNode(key));
        b->dbtGroups->NavigationTimer();
    }
    // Rows in their shown order, so a comparison checks the sorting too. Not to be confused with
    // Items() of the tree, which is its model.
    static std::vector<int> Items(TfmTestGroups* b) { return Keys(b->DefaultDataSet(), QStringLiteral("ITEM_ID")); }
    // Lists the direct children in tree order, without grandchildren. The key has to be in the
    // tree: by Qt's convention an invalid index stands for the invisible root, so an unknown key
    // would give the top-level nodes.
    static std::vector<int> Children(TfmTestGroups* b, int key)
    {
        std::vector<int> keys;
        const QModelIndex node = b->dbtGroups->FindNode(key);
        for (int r = 0; r < b->dbtGroups->Items()->rowCount(node); ++r)
            keys.push_back(b->dbtGroups->KeyOf(b->dbtGroups->Items()->index(r, 0, node)));
        return keys;
    }
    // Asks the database and not the window, so a change that is merely on screen does not count.
    int StoredGroupOf(int item)
    {
        return Scalar(QStringLiteral("select GRP_ID from TEST_DCT where ITEM_ID = ?"), {item}).toInt();
    }
    QStringList Syncs;
};

// Names a group in the dialog the action opens.
void NameGroup(QAction* action, const QString& name, bool confirm)
{
    // Capturing by reference works because trigger() returns after the modal dialog has closed,
    // while name and confirm are still alive.
    TModalDriverScope driver([&](QDialog& dialog) {
        auto* editor = dynamic_cast<TfmGrpEntryEditor*>(&dialog);
        // A failed assertion leaves the lambda, not the test, which is allowed because the lambda
        // returns nothing.
        ASSERT_NE(editor, nullptr);
        editor->edtName->setText(name);
        (confirm ? editor->bbOK : editor->bbCancel)->click();
    });
    action->trigger();
}

TEST_F(GroupBrowser, TheTreeShowsTheGroupsAndTheListTheSelectedGroupsObjects)
{
    TfmTestGroups* b = OpenGroups();
    EXPECT_TRUE(b->pnlGroups->isVisibleTo(b));
    // The keys come depth first: 4 follows its parent 2, and 5 its parent 3.
    EXPECT_EQ(b->dbtGroups->NodeKeys(), (std::vector<int>{1, 2, 4, 3, 5}));
    EXPECT_TRUE(b->dbtGroups->isExpanded(b->dbtGroups->FindNode(1)));
    EXPECT_EQ(b->ActiveControl(), b->dgrDDB);
    EXPECT_EQ(b->CurrentGroupID().toInt(), 1);
    // The list holds a group's own objects, not those of its subgroups: the root shows none, and
    // group 2 shows 10 to 12 without the 30 of its subgroup 4.
    EXPECT_TRUE(Items(b).empty());
    SelectGroup(b, 2);
    EXPECT_EQ(Items(b), (std::vector<int>{10, 11, 12}));
    SelectGroup(b, 3);
    EXPECT_EQ(Items(b), (std::vector<int>{20, 21}));
    EXPECT_EQ(b->stbDctStatus->currentMessage(), QStringLiteral("Минералы"));
}

TEST_F(GroupBrowser, TheWindowReopensOnTheGroupAndRowItWasClosedOn)
{
    TfmTestGroups* b = OpenGroups();
    SelectGroup(b, 3);
    b->DefaultDataSet()->Locate(QStringLiteral("ITEM_ID"), 21);
    Close(b);
    // The group is remembered per user, under the window's class name.
    EXPECT_EQ(Scalar(QStringLiteral("select V_VAL from CFG where ATTRIB_NAME = ? and USER_ID = 1"),
                     {QStringLiteral("browser_test::TfmTestGroups.LastGrpID")})
                  .toInt(),
              3);
    b = OpenGroups();
    EXPECT_EQ(b->CurrentGroupID().toInt(), 3);
    EXPECT_EQ(CurrentKey(b), 21);
    Close(b);

    // A picker opened on a row opens on its group.
    TParamStore params;
    // The remembered group is 3 at this point, while object 30 lies in 4, so the requested row has
    // to win over the memory.
    params.SetVar(QStringLiteral("SelKey"), 30);
    int openedOn = 0, group = 0;
    TModalDriverScope driver([&](QDialog& dialog) {
        auto* p = dynamic_cast<TfmTestGroups*>(&dialog);
        // Copied while the picker is open, because the window is not available after the modal
        // call returns.
        openedOn = CurrentKey(p);
        group = p->CurrentGroupID().toInt();
    });
    ::ShowModalBrowser<TfmTestGroups>(Context, &params, bm4Select);
    EXPECT_EQ(group, 4);
    EXPECT_EQ(openedOn, 30);
}

TEST_F(GroupBrowser, AGroupIsNamedBeforeItIsMadeAndACancelLeavesNone)
{
    TfmTestGroups* b = OpenGroups();
    SelectGroup(b, 2);
    // With the tree active acAdd makes a subgroup of the selected group; with the grid active it
    // would make an object.
    b->SetActiveControl(b->dbtGroups);
    NameGroup(b->acAdd, QStringLiteral("Ячмень"), false);
    EXPECT_EQ(b->dbtGroups->NodeKeys(), (std::vector<int>{1, 2, 4, 3, 5}));
    // Counts the records behind the tree as well, so an unfinished record that the tree does not
    // show would be noticed.
    EXPECT_EQ(b->fdsGroups.RecordCount(), 5);

    NameGroup(b->acAdd, QStringLiteral("Ячмень"), true);
    // The new group goes below the selected group 2, after its existing child 4, and becomes
    // current.
    EXPECT_EQ(Children(b, 2), (std::vector<int>{4, -11}));
    EXPECT_EQ(b->dbtGroups->FindNode(-11).data().toString(), QStringLiteral("Ячмень"));
    EXPECT_EQ(b->CurrentGroupID().toInt(), -11);
    Close(b);
    // Five groups and the new one: the cancelled attempt left no row behind.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from TEST_GRP")).toInt(), 6);
    EXPECT_EQ(Scalar(QStringLiteral("select GRP_NAME from TEST_GRP where GRP_ID = -11 and PARENT = 2 and SEQUENCE_ID = -11")).toString(),
              QStringLiteral("Ячмень"));
}

TEST_F(GroupBrowser, AnEmptyGroupNameIsRefusedAndRenamesAreStored)
{
    TfmTestGroups* b = OpenGroups();
    SelectGroup(b, 5);
    b->SetActiveControl(b->dbtGroups);
    ASSERT_TRUE(b->acGroupRename->isEnabled());
    bool stayedOpen = false;
    {
        TModalDriverScope driver([&](QDialog& dialog) {
            auto* editor = dynamic_cast<TfmGrpEntryEditor*>(&dialog);
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(editor->windowTitle(), QStringLiteral("Свойства. Код (5)"));
            EXPECT_EQ(editor->edtName->text(), QStringLiteral("Пусто"));
            // A name of blanks counts as empty. OK must then leave the dialog open, which is why
            // visibility is read straight after the click and the same dialog is used for the
            // second try.
            editor->edtName->setText(QStringLiteral("   "));
            editor->bbOK->click();
            stayedOpen = editor->isVisible();
            // The blanks around the name are cut off: the tree and the database both hold
            // "Добавки".
            editor->edtName->setText(QStringLiteral(" Добавки "));
            editor->bbOK->click();
        });
        b->acGroupRename->trigger();
    }
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(Boxes.Boxes().front().Text, QStringLiteral("Название не должно быть пустым."));
    EXPECT_EQ(b->dbtGroups->FindNode(5).data().toString(), QStringLiteral("Добавки"));
    // A refusal of the window's check keeps the old name.
    b->FEditGroupEvent = [](QObject*, const QString&, bool& allow) { allow = false; };
    // The dialog is confirmed with a valid name, so it is the window's check alone that stops this
    // rename.
    NameGroup(b->acGroupRename, QStringLiteral("Премиксы"), true);
    EXPECT_EQ(b->dbtGroups->FindNode(5).data().toString(), QStringLiteral("Добавки"));
    Close(b);
    EXPECT_EQ(Scalar(QStringLiteral("select GRP_NAME from TEST_GRP where GRP_ID = 5")).toString(), QStringLiteral("Добавки"));
}

TEST_F(GroupBrowser, EditWithTheTreeActiveEditsTheGroupRow)
{
    TfmTestGroups* b = OpenGroups();
    SelectGroup(b, 5);
    b->SetActiveControl(b->dbtGroups);
    ASSERT_TRUE(b->acEdit->isEnabled());
    QString caption, shown;
    // acEdit opens another editor than acGroupRename does: a row editor whose name box is
    // edNaming.
    TModalDriverScope driver([&](QDialog& dialog) {
        auto* editor = dynamic_cast<TfmAbstGroupEntryEditor*>(&dialog);
        ASSERT_NE(editor, nullptr);
        caption = editor->windowTitle();
        shown = editor->edNaming->text();
        // The typed text has to replace "Пусто" and not be added to it.
        editor->edNaming->selectAll();
        TypeInto(editor->edNaming, QStringLiteral("Добавки"));
        editor->bbOK->click();
    });
    b->acEdit->trigger();
    EXPECT_EQ(caption, QStringLiteral("Код (5)Пусто"));
    EXPECT_EQ(shown, QStringLiteral("Пусто"));
    EXPECT_EQ(b->dbtGroups->FindNode(5).data().toString(), QStringLiteral("Добавки"));
    Close(b);
    EXPECT_EQ(Scalar(QStringLiteral("select GRP_NAME from TEST_GRP where GRP_ID = 5")).toString(), QStringLiteral("Добавки"));
}

TEST_F(GroupBrowser, OnlyGroupsNothingHoldsAreDeletedAndNeverTheRoot)
{
    TfmTestGroups* b = OpenGroups();
    SelectGroup(b, 4); // holds an item
    b->SetActiveControl(b->dbtGroups);
    b->acDelete->trigger();
    // The question comes first and the refusal after it, because group 4 is found to be in use
    // when the deletion is tried.
    ASSERT_EQ(Boxes.Boxes().size(), 2u);
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Удалить Пшеница?"));
    EXPECT_EQ(Boxes.Boxes()[1].Text, QStringLiteral("Группа не может быть удалена"));
    EXPECT_TRUE(b->dbtGroups->FindNode(4).isValid());

    Boxes.Clear();
    SelectGroup(b, 1);
    b->acDelete->trigger();
    // For the root there is one box: it is refused without a question.
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Группа не может быть удалена"));

    SelectGroup(b, 5);
    b->acDelete->trigger();
    EXPECT_FALSE(b->dbtGroups->FindNode(5).isValid());
    EXPECT_EQ(b->dbtGroups->NodeKeys(), (std::vector<int>{1, 2, 4, 3}));
    Close(b);
    // Of the five groups just the empty one is gone; the two refused deletions changed nothing.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from TEST_GRP")).toInt(), 4);
}

TEST_F(GroupBrowser, ObjectsAddedInTheGridGoIntoTheSelectedGroup)
{
    TfmTestGroups* b = OpenGroups();
    SelectGroup(b, 3);
    // With the grid active acAdd opens the object editor, and the new object belongs to the group
    // selected in the tree.
    b->SetActiveControl(b->dgrDDB);
    TModalDriverScope driver([](QDialog& dialog) {
        auto* editor = dynamic_cast<TfmAbstDctEntryEditor*>(&dialog);
        ASSERT_NE(editor, nullptr);
        TypeInto(editor->edNaming, QStringLiteral("Ракушка"));
        editor->bbOK->click();
    });
    b->acAdd->trigger();
    // The new object comes after the existing ones and becomes the current row.
    EXPECT_EQ(Items(b), (std::vector<int>{20, 21, -101}));
    EXPECT_EQ(CurrentKey(b), -101);
    Close(b);
    EXPECT_EQ(StoredGroupOf(-101), 3);
}

TEST_F(GroupBrowser, GroupsAndObjectsMoveUpAndDownAndTheMoveIsKept)
{
    TfmTestGroups* b = OpenGroups();
    SelectGroup(b, 3);
    b->SetActiveControl(b->dbtGroups);
    // Refreshes the enabled states, which are then read for the new selection.
    b->UpdateActionsForTest();
    EXPECT_TRUE(b->acGroupUp->isEnabled());
    EXPECT_FALSE(b->acGroupDown->isEnabled()); // the last child
    b->acGroupUp->trigger();
    // Group 3 passes its sibling 2 and stays selected, so a further step could follow at once.
    EXPECT_EQ(Children(b, 1), (std::vector<int>{3, 2}));
    EXPECT_EQ(b->dbtGroups->KeyOf(b->dbtGroups->currentIndex()), 3);
    // The first node (the root) never moves.
    SelectGroup(b, 1);
    b->UpdateActionsForTest();
    EXPECT_FALSE(b->acGroupUp->isEnabled());
    EXPECT_FALSE(b->acGroupDown->isEnabled());

    SelectGroup(b, 2);
    // The same action now moves the object, because the grid is active: 12 passes 11.
    b->SetActiveControl(b->dgrDDB);
    b->DefaultDataSet()->Locate(QStringLiteral("ITEM_ID"), 12);
    ASSERT_TRUE(b->acGroupUp->isEnabled());
    b->acGroupUp->trigger();
    EXPECT_EQ(Items(b), (std::vector<int>{10, 12, 11}));
    EXPECT_EQ(CurrentKey(b), 12);
    EXPECT_TRUE(b->SequenceChanged());

    // Both moves are in the database before the window closes, and a Cancel keeps them.
    EXPECT_LT(Scalar(QStringLiteral("select SEQUENCE_ID from TEST_GRP where GRP_ID = 3")).toInt(),
              Scalar(QStringLiteral("select SEQUENCE_ID from TEST_GRP where GRP_ID = 2")).toInt());
    b->bbCancel->click();
    Pump();
    EXPECT_LT(Scalar(QStringLiteral("select SEQUENCE_ID from TEST_DCT where ITEM_ID = 12")).toInt(),
              Scalar(QStringLiteral("select SEQUENCE_ID from TEST_DCT where ITEM_ID = 11")).toInt());
}

TEST_F(GroupBrowser, ADraggedObjectMovesToTheDroppedGroupForGood)
{
    TfmTestGroups* b = OpenGroups();
    SelectGroup(b, 2);
    b->SetActiveControl(b->dgrDDB);
    b->DefaultDataSet()->Locate(QStringLiteral("ITEM_ID"), 11);
    std::unique_ptr<QMimeData> data(b->ObjectDragData());
    const QModelIndex minerals = b->dbtGroups->FindNode(3);
    ASSERT_TRUE(b->TreeAcceptsDrop(data.get(), minerals));

    // The first drop is declined and must leave object 11 in group 2. The same drag data is then
    // used again for the accepted one.
    Boxes.SetAnswer(TMsgAnswer::No);
    b->DropOnTree(data.get(), minerals);
    EXPECT_EQ(Boxes.Boxes().back().Text, QStringLiteral("Вы действительно хотите переместить объект?"));
    EXPECT_EQ(StoredGroupOf(11), 2);

    Boxes.SetAnswer(TMsgAnswer::Yes);
    b->DropOnTree(data.get(), minerals);
    // The window follows the object: the target group is selected and the moved row stays current.
    EXPECT_EQ(b->CurrentGroupID().toInt(), 3);
    EXPECT_EQ(Items(b), (std::vector<int>{11, 20, 21}));
    EXPECT_EQ(CurrentKey(b), 11);
    EXPECT_EQ(StoredGroupOf(11), 3); // written and committed at once
    b->bbCancel->click();
    Pump();
    EXPECT_EQ(StoredGroupOf(11), 3);
}

TEST_F(GroupBrowser, ADraggedGroupMovesUnderTheTargetButNotUnderItself)
{
    TfmTestGroups* b = OpenGroups();
    SelectGroup(b, 2);
    b->SetActiveControl(b->dbtGroups);
    std::unique_ptr<QMimeData> data(b->GroupDragData());
    // A group dropped on itself or on its own subgroup would become its own ancestor and be cut
    // off from the root.
    EXPECT_FALSE(b->TreeAcceptsDrop(data.get(), b->dbtGroups->FindNode(2))); // itself
    EXPECT_FALSE(b->TreeAcceptsDrop(data.get(), b->dbtGroups->FindNode(4))); // below itself
    // Group 5 lies below 3, outside the branch of 2, so this target is allowed.
    ASSERT_TRUE(b->TreeAcceptsDrop(data.get(), b->dbtGroups->FindNode(5)));
    b->DropOnTree(data.get(), b->dbtGroups->FindNode(5));
    EXPECT_EQ(b->dbtGroups->FindNode(2).parent(), b->dbtGroups->FindNode(5));
    // Read while the window is still open, so the new parent was written by the drop and not by
    // the close.
    EXPECT_EQ(Scalar(QStringLiteral("select PARENT from TEST_GRP where GRP_ID = 2")).toInt(), 5);

    // The root is never dragged, and another window's data is not taken.
    SelectGroup(b, 1);
    std::unique_ptr<QMimeData> root(b->GroupDragData());
    EXPECT_FALSE(b->TreeAcceptsDrop(root.get(), b->dbtGroups->FindNode(3)));
    TfmTestGroups* other = OpenGroups();
    SelectGroup(other, 3);
    std::unique_ptr<QMimeData> foreign(other->GroupDragData());
    EXPECT_FALSE(b->TreeAcceptsDrop(foreign.get(), b->dbtGroups->FindNode(4)));
}

TEST_F(GroupBrowser, AGridDragStartsPastFifteenPixelsAndKeepsTheRow)
{
    TfmTestGroups* b = OpenGroups();
    SelectGroup(b, 2);
    b->resize(700, 500);
    b->DefaultDataSet()->Locate(QStringLiteral("ITEM_ID"), 10);
    QWidget* viewport = b->dgrDDB->viewport();
    const QPoint start(20, 5);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, start);
    EXPECT_TRUE(b->DragArmed());
    // Both axes are added and the sum must exceed 15: 8 + 7 = 15 is not enough, 8 + 8 = 16 is.
    EXPECT_FALSE(b->GridDragDistanceReached(start + QPoint(8, 7)));
    EXPECT_TRUE(b->GridDragDistanceReached(start + QPoint(8, 8)));
    // A move event has no button of its own, so the first button argument is NoButton and the held
    // left button is passed in the second. The offset of 2 + 30 = 32 is well past the limit.
    QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(2, 30)), QPointF(viewport->mapToGlobal(start + QPoint(2, 30))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    ASSERT_EQ(b->Drags.size(), 1u);
    EXPECT_TRUE(b->Drags[0].startsWith(QStringLiteral("objects:")));
    // The drag data ends with the key of the pressed row, here 10.
    EXPECT_TRUE(b->Drags[0].endsWith(QStringLiteral(":10")));
    EXPECT_EQ(CurrentKey(b), 10); // the grid did not select another row meanwhile
}

TEST_F(GroupBrowser, FoldersTheAccessListHidesAreLeftOutAndReadOnlyOnesLocked)
{
    TfmTestGroups::AclType = aclRecipe;
    // The levels are set before the window is opened, because the tree leaves out hidden folders
    // when it is filled.
    Folders[5] = atNone;
    Folders[4] = atReadOnly;
    Folders[3] = atDenyAll;
    TfmTestGroups* b = OpenGroups();
    EXPECT_EQ(b->dbtGroups->NodeKeys(), (std::vector<int>{1, 2, 4})); // 3 and the 5 below it are hidden
    SelectGroup(b, 4);
    b->SetActiveControl(b->dbtGroups);
    // Selecting the read-only folder 4 locks the tree and the grid together, whichever of them is
    // active.
    EXPECT_TRUE(b->dbtGroups->ReadOnly());
    EXPECT_TRUE(b->dgrDDB->ReadOnly());
    for (QAction* a : {b->acAdd, b->acDelete, b->acGroupRename, b->acGroupUp, b->acGroupDown})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    b->SetActiveControl(b->dgrDDB);
    EXPECT_TRUE(b->acFind->isEnabled());

    // Full access gives tree and grid back.
    SelectGroup(b, 2);
    b->SetActiveControl(b->dbtGroups);
    // The lock follows the selection, so it has to be lifted again when a folder with full access
    // is chosen.
    EXPECT_FALSE(b->dbtGroups->ReadOnly());
    EXPECT_TRUE(b->acAdd->isEnabled());

    // A drop onto a folder the user may not change ends silently.
    Folders[2] = atReadOnly;
    b->SetActiveControl(b->dgrDDB);
    b->DefaultDataSet()->Locate(QStringLiteral("ITEM_ID"), 10);
    Folders[2] = atAllAccess;
    std::unique_ptr<QMimeData> data(b->ObjectDragData());
    // Folder 4 is read-only, so the drop ends before the question: no box appears and object 10
    // stays in group 2.
    b->DropOnTree(data.get(), b->dbtGroups->FindNode(4));
    EXPECT_TRUE(Boxes.Boxes().empty());
    EXPECT_EQ(StoredGroupOf(10), 2);
}

TEST_F(GroupBrowser, AFoldersLevelDecidesWhichActionsStayFree)
{
    TfmTestGroups* b = OpenGroups();
    // One row per action, with its freedom under the read-only and the deny-all level. Copying,
    // editing and finding survive read-only, while printing survives both.
    const struct {
        QAction* Action;
        bool ReadOnlyFree, DenyAllFree;
    } cases[] = {
        {b->acAdd, false, false},       {b->acDelete, false, false},  {b->acGroupUp, false, false},
        {b->acGroupDown, false, false}, {b->acGroupRename, false, false}, {b->acDelSelRecords, false, false},
        {b->acCopy, true, false},       {b->acEdit, true, false},     {b->acFind, true, false},
        {b->acPrint, true, true},
    };
    for (const auto& c : cases) {
        const std::string name = c.Action->objectName().toStdString();
        EXPECT_TRUE(b->ActionFree(c.Action, atAllAccess)) << name;
        EXPECT_EQ(b->ActionFree(c.Action, atReadOnly), c.ReadOnlyFree) << name;
        // Browsing the list is held to the same column as read-only, so the two levels must treat
        // these actions alike.
        EXPECT_EQ(b->ActionFree(c.Action, atBrowseList), c.ReadOnlyFree) << name;
        EXPECT_EQ(b->ActionFree(c.Action, atDenyAll), c.DenyAllFree) << name;
    }
}

TEST_F(GroupBrowser, GroupChangesAreMirroredIntoTheFoldersAccessList)
{
    TfmTestGroups::AclType = aclRecipe;
    TfmTestGroups* b = OpenGroups();
    // Drops whatever was recorded while the window opened, so the comparison below covers the two
    // changes alone.
    Syncs.clear();
    SelectGroup(b, 3);
    b->SetActiveControl(b->dbtGroups);
    NameGroup(b->acAdd, QStringLiteral("Соли"), true);
    SelectGroup(b, 5);
    b->acDelete->trigger();
    // The add arrives as mode 1 with the new key and name. The deletion arrives as mode 3 with 0
    // and an empty name in the recorded places.
    EXPECT_EQ(Syncs, (QStringList{QStringLiteral("1:-11:Соли"), QStringLiteral("3:0:")}));
}

TEST_F(GroupBrowser, AReorderingRunsTheWindowsProcedureAtCloseUnlessCancelled)
{
    Exec(QStringLiteral("create table TEST_RESEQ_LOG (N integer)"));
    // The procedure adds one row per run, so counting the rows counts the runs.
    Exec(QStringLiteral("create procedure TEST_RESEQ as begin insert into TEST_RESEQ_LOG values (1); end"));
    TfmTestGroups::SequenceProc = QStringLiteral("TEST_RESEQ");
    // The cancelled round comes first because the log is kept between the rounds: it must still be
    // empty then, and the second round must bring it to exactly one row.
    for (bool cancel : {true, false}) {
        TfmTestGroups* b = OpenGroups();
        // The first round moves 3 above 2, and the cancel keeps that order. The second child is
        // therefore 2 in the next round, and moving it up is possible again.
        SelectGroup(b, cancel ? 3 : 2); // the second child of the root each time
        b->SetActiveControl(b->dbtGroups);
        b->UpdateActionsForTest();
        b->acGroupUp->trigger();
        (cancel ? b->bbCancel : b->bbOk)->click();
        Pump();
        EXPECT_EQ(Scalar(QStringLiteral("select count(*) from TEST_RESEQ_LOG")).toInt(), cancel ? 0 : 1) << cancel;
    }
}

TEST_F(GroupBrowser, TheSecurityActionEditsTheFoldersAccessList)
{
    TfmTestGroups::AclType = aclRecipe;
    QString edited;
    Host.EditFolderACL = [&](QWidget* owner, TACLType kind, int folder, TFbTransaction* tr) {
        // Owner and transaction are reduced to one flag, true when both are given.
        edited = QStringLiteral("%1:%2:%3").arg(int(kind)).arg(folder).arg(tr != nullptr && owner != nullptr ? QStringLiteral("true") : QStringLiteral("false"));
    };
    TfmTestGroups* b = OpenGroups();
    EXPECT_FALSE(b->acSetACLGroup->isVisible()); // descendants offer it
    // The action is hidden in this window, so the test shows it by hand before using it.
    b->acSetACLGroup->setVisible(true);
    SelectGroup(b, 2);
    b->SetActiveControl(b->dbtGroups);
    ASSERT_TRUE(b->acSetACLGroup->isEnabled());
    b->acSetACLGroup->trigger();
    // The first 2 is the numeric value of aclRecipe, the second the key of the selected group.
    EXPECT_EQ(edited, QStringLiteral("2:2:true"));
}

} // namespace
