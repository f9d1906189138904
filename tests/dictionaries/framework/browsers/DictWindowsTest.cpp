// The dictionary windows over a real dictionary: adding, copying, editing,
// deleting and moving objects and groups through the actions, what closing
// keeps, the event log, pickers and the read-only lock.

#include "tests/dictionaries/framework/browsers/OpenBrowsers.h"
#include "tests/dictionaries/framework/browsers/ObjDctTestDb.h"

#include "dictionaries/framework/browsers/DctEditors.h"
#include "dictionaries/framework/controls/GroupTreeItems.h"

#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

using namespace browser_test;

namespace {

// Drives the flat and the grouped dictionary window through their actions, buttons and drag calls,
// and compares three places: the rows on screen, the dictionary in memory (Items) and the database
// (Stored, StoredGroup, Scalar). An accepted edit reaches Items and the rows at once, and the
// database when bbOk is clicked. Property dialogs are modal, so a driver must exist before the
// action that opens the dialog and must live until that action returns. Message boxes collect in
// Boxes, which also supplies the answer, so their count and order show which questions and
// refusals came up.
class DictWindows : public ObjDctTest {
protected:
    // The action codes are shared by objects and groups, and the active control decides which of
    // the two they act on. The grid is made active here, so RunAction(oaAdd) means an object until
    // a test activates the group tree.
    template <class T>
    T* OpenOnGrid(TAbstDctBrowseMode mode = bm4Browse, const TParamStore* params = nullptr)
    {
        T* b = Open<T>(mode, params);
        b->SetActiveControl(b->dgrDDB);
        return b;
    }
    // The keys come in row order, so one comparison checks both which objects are shown and how
    // they are sorted.
    static std::vector<int> Rows(TfmAbstDctBrowser* b) { return Keys(b->DefaultDataSet(), QStringLiteral("ITEM_ID")); }
    // Selecting the node is not enough: until the navigation has settled, the rows are still those
    // of the group selected before.
    static void SelectGroup(TfmObjGroups* b, int groupID)
    {
        b->frmGroups->SetSelGroupID(groupID);
        testing_support::SettleNavigation(b); // the list follows the tree after the navigation delay
    }
    // Accepts (or cancels) the next property dialogs with a name typed in.
    static auto EditorAnswers(const QString& name, bool ok)
    {
        // The lambda holds copies of name and ok because it runs after this function has returned.
        // The driver is on the heap so that the caller's block decides how long it answers
        // dialogs.
        return std::make_unique<TDialogDriver<TfmItemEditor>>([name, ok](TfmItemEditor& d) {
            if (!name.isEmpty())
                d.edName->setText(name);
            // A new object has no short name yet and gets the first three letters, "Премикс П1"
            // giving "Пре". An object that has one keeps it: -2 stays "жм" after a rename, and the
            // event log test relies on that.
            if (d.edShort->text().isEmpty())
                d.edShort->setText(name.left(3));
            (ok ? d.bbOK : d.bbCancel)->click();
        });
    }
};

} // namespace

TEST_F(DictWindows, FlatWindowCopiesInTheDialogAndSavesOnOk)
{
    auto* b = OpenOnGrid<TfmObjItems>();
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Тестовые позиции"));
    EXPECT_TRUE(b->edFindText->isVisibleTo(b));
    EXPECT_EQ(Rows(b).size(), 9u);
    // The copy is made from the current object, so this choice also fixes the group checked at the
    // end: -2 is in group 2.
    b->DctDM()->SetCurrDctObjID(-2);
    {
        auto editor = EditorAnswers(QStringLiteral("Жмых 2"), false);
        b->RunAction(oaCopy);
        // Proves that the dialog did open, so the unchanged row count below is due to the cancel
        // and not to a copy that never started.
        EXPECT_EQ(editor->Count, 1);
    }
    EXPECT_EQ(Rows(b).size(), 9u); // cancelled: nothing added
    int copyID = 0;
    {
        auto editor = EditorAnswers(QStringLiteral("Жмых 2"), true);
        b->RunAction(oaCopy);
        // An accepted copy becomes the current object, which is how the test learns its new key.
        copyID = b->DctDM()->CurrDctObjID();
    }
    EXPECT_EQ(Rows(b).size(), 10u);
    EXPECT_EQ(b->DctDM()->CurrDctObj()->Name(), QStringLiteral("Жмых 2"));
    // The copy is on screen and in Items, but nothing has been written until OK is clicked.
    EXPECT_TRUE(Stored(copyID).isEmpty());
    b->bbOk->click();
    Pump();
    EXPECT_EQ(Stored(copyID), QStringLiteral("Жмых 2"));
    EXPECT_EQ(StoredGroup(copyID), 2);
}

TEST_F(DictWindows, FlatWindowClosedWithoutOkDropsTheSession)
{
    auto* b = OpenOnGrid<TfmObjItems>();
    b->DctDM()->SetCurrDctObjID(-3);
    int copyID = 0;
    {
        auto editor = EditorAnswers(QStringLiteral("Премикс 2"), true);
        b->RunAction(oaCopy);
        copyID = b->DctDM()->CurrDctObjID();
    }
    // Checked before the close as well, otherwise the check after it would also pass for a copy
    // that was never added.
    EXPECT_TRUE(Items->ContainsKey(copyID));
    Close(b);
    EXPECT_FALSE(Items->ContainsKey(copyID)); // the dictionary was read again
    EXPECT_TRUE(Stored(copyID).isEmpty());
}

TEST_F(DictWindows, ObjectsOfTheProgramOpenReadOnlyOutsideDeveloperMode)
{
    auto* b = OpenOnGrid<TfmObjItems>();
    b->DctDM()->SetCurrDctObjID(10);
    // Starts as false, so the first expectation can pass only if the dialog opened and reported
    // itself read-only.
    bool readOnly = false;
    {
        TDialogDriver<TfmItemEditor> editor([&](TfmItemEditor& d) {
            readOnly = d.DlgReadOnly();
            d.bbOK->click();
        });
        b->RunAction(oaEdit);
        EXPECT_EQ(editor.Count, 1);
    }
    EXPECT_TRUE(readOnly);
    // Deleting it is refused before the question.
    b->RunAction(oaDelete);
    // Exactly one box: the refusal came without a delete question before it.
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes()[0].Text,
              QStringLiteral("Данный объект нельзя удалить,\r\nон необходим для обеспечения нормального функционирования программы."));
    EXPECT_TRUE(Items->ContainsKey(10));

    // In developer mode the same object 10 can be edited. readOnly is still true from the first
    // dialog, so the check for false also proves that a second dialog ran.
    Db->SetDeveloperMode(true);
    {
        TDialogDriver<TfmItemEditor> editor([&](TfmItemEditor& d) {
            readOnly = d.DlgReadOnly();
            d.edName->setText(QStringLiteral("Ячмень кормовой"));
            d.bbOK->click();
        });
        b->RunAction(oaEdit);
    }
    Db->SetDeveloperMode(false);
    EXPECT_FALSE(readOnly);
    EXPECT_EQ(b->DefaultDataSet()->FieldValue(QStringLiteral("ITEM_NAME")).toString(), QStringLiteral("Ячмень кормовой"));
}

TEST_F(DictWindows, DeletingAsksFirstAndAReferencedObjectStays)
{
    auto* b = OpenOnGrid<TfmObjItems>();
    b->DctDM()->SetCurrDctObjID(-1);
    b->RunAction(oaDelete);
    // Two boxes in this order: the question is confirmed, then the deletion itself fails because
    // -1 is referenced. The program's own objects, by contrast, are refused with a single box.
    ASSERT_EQ(Boxes.Boxes().size(), 2u);
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Удалить \"Шрот\"?"));
    EXPECT_EQ(Boxes.Boxes()[1].Text, QStringLiteral("Данный объект удалить нельзя так как на него ссылаются другие объекты."));
    EXPECT_TRUE(Items->ContainsKey(-1));
    EXPECT_EQ(b->DctDM()->CurrDctObjID(), -1);

    // With No the object stays and remains current, so the second oaDelete below needs no new
    // selection.
    Boxes.SetAnswer(TMsgAnswer::No);
    b->DctDM()->SetCurrDctObjID(-2);
    b->RunAction(oaDelete);
    EXPECT_TRUE(Items->ContainsKey(-2));
    Boxes.SetAnswer(TMsgAnswer::Yes);
    b->RunAction(oaDelete);
    EXPECT_FALSE(Items->ContainsKey(-2));
    b->bbOk->click();
    Pump();
    EXPECT_TRUE(Stored(-2).isEmpty());
    EXPECT_EQ(Stored(-1), QStringLiteral("Шрот"));
}

TEST_F(DictWindows, FindBoxNarrowsTheListByRefilling)
{
    auto* b = OpenOnGrid<TfmObjItems>();
    // "мы" occurs in "Жмых" alone, which leaves one row of nine. The text is typed in lower case,
    // while the column title shows it in upper case.
    b->edFindText->setText(QStringLiteral("мы"));
    EXPECT_EQ(Rows(b), (std::vector<int>{-2}));
    EXPECT_EQ(b->dgrDDB->FindFieldColumn(QStringLiteral("ITEM_NAME"))->Title().Caption(),
              QStringLiteral("Наименование (поиск \"МЫ\")"));
    b->edFindText->clear();
    EXPECT_EQ(Rows(b).size(), 9u);
}

TEST_F(DictWindows, PickerReturnsTheChosenObject)
{
    TParamStore params;
    // The picker opens on this key, so clicking OK without moving returns -2 itself.
    params.SetVar(QStringLiteral("SelKey"), -2);
    TAbstDctBrowserParams chosen;
    {
        TDialogDriver<TfmObjItems> driver([](TfmObjItems& b) {
            EXPECT_EQ(b.windowTitle(), QStringLiteral("Тестовые позиции (РЕЖИМ ВЫБОРА)"));
            EXPECT_TRUE(b.BrowserReadOnly()); // pickers never edit
            b.bbOk->click();
        });
        chosen = ::ShowModalBrowser<TfmObjItems>(Context, &params, bm4Select);
        EXPECT_EQ(driver.Count, 1);
    }
    EXPECT_FALSE(chosen.Canceled);
    EXPECT_EQ(chosen.SelKey, -2);
    EXPECT_EQ(chosen.SelName, QStringLiteral("Жмых"));
    {
        TDialogDriver<TfmObjItems> driver([](TfmObjItems& b) { b.bbCancel->click(); });
        chosen = ::ShowModalBrowser<TfmObjItems>(Context, &params, bm4Select);
    }
    // The window stood on -2 here too, yet a cancel hands back key 0 and an empty name, so the
    // starting row cannot be mistaken for a choice.
    EXPECT_TRUE(chosen.Canceled);
    EXPECT_EQ(chosen.SelKey, 0);
    EXPECT_TRUE(chosen.SelName.isEmpty());
}

TEST_F(DictWindows, AReadOnlyWindowLetsNoChangeThrough)
{
    // Set before the window is opened, and the assertion below confirms that the window took it
    // up.
    Privilege = atReadOnly;
    auto* b = OpenOnGrid<TfmObjGroups>();
    ASSERT_TRUE(b->BrowserReadOnly());
    for (QAction* a : {b->acAdd, b->acDelete, b->acEdit, b->acCopy, b->acMoveUp, b->acMoveDown, b->acLoadObjListFromXML})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_TRUE(b->acFind->isEnabled());
    EXPECT_TRUE(b->acPrint->isEnabled());
    EXPECT_FALSE(b->SaveToXMLVisible());
    EXPECT_TRUE(b->dgrDDB->ReadOnly());

    // Every path: the actions by kind, the grid's keys, a drop on a group.
    b->DctDM()->SetCurrDctObjID(-2);
    // The commands are run although their actions are disabled, because a greyed button alone
    // would not stop a caller of RunAction.
    for (int kind : {oaAdd, oaDelete, oaEdit, oaCopy, oaMoveUp, oaAddGroup, oaDeleteGroup})
        b->RunAction(kind);
    int key = Qt::Key_Delete;
    b->dgrDDB->Events().OnKeyDown(b->dgrDDB, key, Qt::NoModifier);
    std::unique_ptr<QMimeData> drag(b->ObjectDragData());
    EXPECT_FALSE(b->TreeAcceptsObjectDrag(drag.get(), FindGroupItem(b->frmGroups->dbtGroups, 3)));
    // The drop is carried out although the tree has just declined it, so the drop handler has to
    // refuse on its own.
    b->DropOnTree(drag.get(), FindGroupItem(b->frmGroups->dbtGroups, 3));
    EXPECT_TRUE(Items->ContainsKey(-2));
    EXPECT_EQ(Items->GetByID(-2)->GroupID(), 2);
    // A path may refuse silently, but a box that does appear must be the one about missing rights.
    // A delete question here would mean that the command had got past the lock.
    for (const auto& box : Boxes.Boxes())
        EXPECT_EQ(box.Text, QStringLiteral("Недостаточно прав для выполнения данной операции."));
    Close(b);
    EXPECT_EQ(Stored(-2), QStringLiteral("Жмых"));
}

TEST_F(DictWindows, GroupWindowAddsInTheSelectedGroupAndKeepsMovesAtClose)
{
    auto* b = OpenOnGrid<TfmObjGroups>();
    SelectGroup(b, 3);
    EXPECT_EQ(Rows(b), (std::vector<int>{20, 21}));
    EXPECT_EQ(b->stbDctStatus->currentMessage(), QStringLiteral("Минералы"));
    int addedID = 0;
    {
        auto editor = EditorAnswers(QStringLiteral("Известняк"), true);
        b->RunAction(oaAdd); // next to 20, an object of the program: refused with a hint
    }
    EXPECT_EQ(Boxes.Boxes().size(), 1u);
    SelectGroup(b, 4);
    b->DctDM()->SetCurrDctObjID(-3);
    {
        auto editor = EditorAnswers(QStringLiteral("Премикс П1"), true);
        b->RunAction(oaAdd);
        EXPECT_EQ(editor->Count, 1);
        addedID = b->DctDM()->CurrDctObjID();
    }
    EXPECT_EQ(Items->GetByID(addedID)->GroupID(), 4);
    // Group 4 held 30 and -3. With -3 current the new object goes between them, not to the end.
    EXPECT_EQ(Rows(b), (std::vector<int>{30, addedID, -3})); // placed before the current object

    // A drag of an object onto another group asks, then shows that group.
    SelectGroup(b, 2);
    b->DctDM()->SetCurrDctObjID(-2);
    // The distance is the sum of both axes and must exceed 15: from (10, 10) to (20, 15) it is 10
    // + 5 = 15, to (20, 16) it is 10 + 6 = 16.
    b->GridMouseDown(QPoint(10, 10));
    EXPECT_FALSE(b->GridMouseMove(QPoint(20, 15))); // 15 pixels: not yet
    EXPECT_TRUE(b->GridMouseMove(QPoint(20, 16)));
    std::unique_ptr<QMimeData> drag(b->ObjectDragData());
    QTreeWidgetItem* minerals = FindGroupItem(b->frmGroups->dbtGroups, 3);
    ASSERT_TRUE(b->TreeAcceptsObjectDrag(drag.get(), minerals));
    // Drops the refusal from the add above, so that box 0 is the question about the move.
    Boxes.Clear();
    b->DropOnTree(drag.get(), minerals);
    EXPECT_EQ(Boxes.Boxes().at(0).Text, QStringLiteral("Вы действительно хотите переместить объект?"));
    // The drop selects the target group, and the rows follow after the navigation delay.
    testing_support::SettleNavigation(b);
    EXPECT_EQ(b->SelectedGroupID(), 3);
    EXPECT_EQ(Rows(b), (std::vector<int>{20, 21, -2}));

    // A group moved down among its siblings.
    SelectGroup(b, 2);
    // With the tree active the move command acts on the selected group instead of the current
    // object.
    b->SetActiveControl(b->frmGroups->dbtGroups);
    b->RunAction(oaMoveDown);
    EXPECT_EQ(b->SelectedGroupID(), 2);

    // Closing with OK keeps all of it.
    b->bbOk->click();
    Pump();
    EXPECT_EQ(Stored(addedID), QStringLiteral("Премикс П1"));
    EXPECT_EQ(StoredGroup(addedID), 4);
    EXPECT_EQ(StoredGroup(-2), 3);
    // Groups 2 and 3 are neighbours, so one step down swaps them: 3 is stored with 1 and 2 with 2.
    EXPECT_EQ(Scalar(QStringLiteral("select SEQUENCE_ID from TEST_GRP where GRP_ID = 2")).toInt(), 2);
    EXPECT_EQ(Scalar(QStringLiteral("select SEQUENCE_ID from TEST_GRP where GRP_ID = 3")).toInt(), 1);
}

TEST_F(DictWindows, GroupsAreAddedEditedAndDeletedFromTheTree)
{
    auto* b = OpenOnGrid<TfmObjGroups>();
    SelectGroup(b, 2);
    // Makes oaAdd and oaDelete below work on groups, so the dialog to expect is the group editor.
    b->SetActiveControl(b->frmGroups->dbtGroups);
    const int groupsBefore = Items->DctTree()->Count();
    {
        TDialogDriver<TfmGrpEntryEditor> dialog([](TfmGrpEntryEditor& d) { d.bbCancel->click(); });
        b->RunAction(oaAdd);
        EXPECT_EQ(dialog.Count, 1);
    }
    EXPECT_EQ(Items->DctTree()->Count(), groupsBefore); // a cancelled add leaves nothing
    {
        TDialogDriver<TfmGrpEntryEditor> dialog([](TfmGrpEntryEditor& d) {
            d.edtName->setText(QStringLiteral("Отруби"));
            d.bbOK->click();
        });
        b->RunAction(oaAdd);
    }
    // An accepted group is selected at once. Its key is negative, as with the added objects.
    const int newGroup = b->SelectedGroupID();
    EXPECT_LT(newGroup, 0);
    EXPECT_EQ(b->frmGroups->SelGroupName(), QStringLiteral("Отруби"));

    // A group of the program is refused before the question.
    SelectGroup(b, 3);
    Boxes.Clear();
    b->RunAction(oaDelete);
    EXPECT_EQ(Boxes.Boxes().at(0).Text, QStringLiteral("Данную группу удалить нельзя так как\r\nона необходима для работы программы."));
    EXPECT_NE(FindGroupItem(b->frmGroups->dbtGroups, 3), nullptr);

    b->bbOk->click();
    Pump();
    EXPECT_EQ(Scalar(QStringLiteral("select GRP_NAME from TEST_GRP where GRP_ID = ?"), {newGroup}).toString(),
              QStringLiteral("Отруби"));
    // Four groups and the new one: neither the cancelled add nor the refused deletion changed the
    // count.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from TEST_GRP")).toInt(), 5);
}

TEST_F(DictWindows, GroupWindowWritesTheEventLog)
{
    TfmObjGroups::LogChanges = true;
    auto* b = OpenOnGrid<TfmObjGroups>();
    b->DctDM()->SetCurrDctObjID(-2);
    {
        auto editor = EditorAnswers(QStringLiteral("Жмых подсолнечный"), true);
        b->RunAction(oaEdit);
    }
    ASSERT_EQ(Logged.size(), 1u);
    // The entry types seen in these tests are 1 for a new object, 2 for an edit and 3 for a
    // deletion.
    EXPECT_EQ(Logged[0].Type, 2);
    EXPECT_EQ(Logged[0].Message, QStringLiteral("Изменение свойств норматива питательности Жмых подсолнечный в справочнике"));
    EXPECT_EQ(Logged[0].Context, QStringLiteral("Продукция \"Жмых подсолнечный\" (ID=-2)"));

    Boxes.SetAnswer(TMsgAnswer::No);
    b->RunAction(oaDelete);
    EXPECT_EQ(Logged.size(), 1u); // no entry without the deletion
    Boxes.SetAnswer(TMsgAnswer::Yes);
    b->RunAction(oaDelete);
    ASSERT_EQ(Logged.size(), 2u);
    EXPECT_EQ(Logged[1].Type, 3);
    // The deletion entry uses the short name "жм", which the rename left alone, while the edit
    // entry uses the new full name.
    EXPECT_EQ(Logged[1].Message, QStringLiteral("Удаление жм"));
    EXPECT_EQ(Logged[1].Context, QStringLiteral("ID=-2"));
    EXPECT_FALSE(Items->ContainsKey(-2));
}

TEST_F(DictWindows, MultiSelectPickerMarksWithEnterInTheFindBox)
{
    // Enter in the find box toggles the mark of the current row and stays on it: -2 is pressed
    // once and remains marked, -3 is pressed twice and ends unmarked.
    TDialogDriver<TfmObjItems> driver([](TfmObjItems& b) {
        b.DctDM()->SetCurrDctObjID(-2);
        QTest::keyClick(b.edFindText, Qt::Key_Return);
        b.DctDM()->SetCurrDctObjID(-3);
        QTest::keyClick(b.edFindText, Qt::Key_Return);
        QTest::keyClick(b.edFindText, Qt::Key_Return); // twice: the mark is off again
        b.bbOk->click();
    });
    const TAbstDctBrowserParams chosen = ::ShowModalBrowser<TfmObjItems>(Context, nullptr, bm4MultiSelect);
    ASSERT_TRUE(chosen.SelectedRecords);
    EXPECT_EQ(chosen.SelectedRecords->IDList(), (TIntList{-2}));

    // Nothing marked: the current row.
    TDialogDriver<TfmObjItems> none([](TfmObjItems& b) {
        b.DctDM()->SetCurrDctObjID(21);
        b.bbOk->click();
    });
    const TAbstDctBrowserParams current = ::ShowModalBrowser<TfmObjItems>(Context, nullptr, bm4MultiSelect);
    ASSERT_TRUE(current.SelectedRecords);
    EXPECT_EQ(current.SelectedRecords->IDList(), (TIntList{21}));
    EXPECT_EQ(current.SelKey, 21);
    EXPECT_EQ(current.SelName, QStringLiteral("Соль"));
}

TEST_F(DictWindows, OkRemembersTheObjectAndTheGroupForTheNextWindow)
{
    auto* first = OpenOnGrid<TfmObjGroups>();
    SelectGroup(first, 4);
    first->DctDM()->SetCurrDctObjID(-3);
    first->bbOk->click();
    Pump();
    auto* second = OpenOnGrid<TfmObjGroups>();
    EXPECT_EQ(second->SelectedGroupID(), 4);
    // The group is restored on opening, but the remembered row is checked after its list has been
    // filled.
    testing_support::SettleNavigation(second);
    EXPECT_EQ(second->DctDM()->CurrDctObjID(), -3);
    // Closed without OK: nothing is remembered.
    SelectGroup(second, 3);
    Close(second);
    auto* third = OpenOnGrid<TfmObjGroups>();
    EXPECT_EQ(third->SelectedGroupID(), 4);
    Close(third);

    // A picker starts on its own key, not on the remembered one.
    TDialogDriver<TfmObjGroups> picker([](TfmObjGroups& b) {
        EXPECT_NE(b.SelectedGroupID(), 4);
        b.bbCancel->click();
    });
    ::ShowModalBrowser<TfmObjGroups>(Context, nullptr, bm4Select);
    EXPECT_EQ(picker.Count, 1);
}

TEST_F(DictWindows, ANewObjectOfALoggedDictionaryIsLogged)
{
    TfmObjGroups::LogChanges = true;
    auto* b = OpenOnGrid<TfmObjGroups>();
    b->DctDM()->SetCurrDctObjID(-1);
    {
        auto editor = EditorAnswers(QStringLiteral("Шрот соевый"), true);
        // A copy is logged as a creation, type 1, under the name accepted in the dialog.
        b->RunAction(oaCopy);
    }
    ASSERT_EQ(Logged.size(), 1u);
    EXPECT_EQ(Logged[0].Type, 1);
    EXPECT_EQ(Logged[0].Message, QStringLiteral("Создание нового норматива кормления Шрот соевый в справочнике"));
    // Without the dictionary's wish nothing is logged for edits.
    TfmObjGroups::LogChanges = false;
    {
        auto editor = EditorAnswers(QStringLiteral("Шрот соевый 44"), true);
        b->RunAction(oaEdit);
    }
    EXPECT_EQ(Logged.size(), 1u);
}

TEST_F(DictWindows, MoveCommandsFollowTheCurrentRow)
{
    auto* b = OpenOnGrid<TfmObjItems>();
    // The first row can only go down and the last row only up.
    b->DctDM()->SetCurrDctObjID(10);
    EXPECT_FALSE(b->acMoveUp->isEnabled());
    EXPECT_TRUE(b->acMoveDown->isEnabled());
    b->DctDM()->SetCurrDctObjID(-3);
    EXPECT_TRUE(b->acMoveUp->isEnabled());
    EXPECT_FALSE(b->acMoveDown->isEnabled());
    b->RunAction(oaMoveUp);
    // -3 passes -2 although they belong to groups 4 and 2: the flat window orders across groups.
    EXPECT_EQ(Rows(b), (std::vector<int>{10, 11, 12, 20, 21, 30, -1, -3, -2}));
}
