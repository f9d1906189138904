// The row operations of the dataset list window on a real database: adding
// through the entry editor, editing, deleting (one row, marked rows, refused
// rows), copying, the find box and the search window, sorting, the grid's
// keys, refreshing after another workstation's change, and the other
// workstation's locks and deletions.

#include "tests/dictionaries/framework/browsers/BrowserTestDb.h"

#include "platform/base/Format.h"
#include "core/database/QueryHelpers.h"
#include "dictionaries/framework/browsers/DctEditors.h"
#include "platform/firebird/FbTransaction.h"
#include "platform/grid/DBEdits.h"
#include "platform/ui/AppForms.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace browser_test;

namespace {

// SetUp builds a fresh database for each test, with items 10, 11, 12, 20, 21 and 30 in sequence
// order 1 to 6 and both item generators at 100. The literal keys, counts and orders below follow
// from those rows, so a change to the seed data means recalculating them.
class BrowserRows : public BrowserDbTest {
protected:
    // The window is left positioned on the row with this key. The result of Locate is not checked,
    // so pass a key that the window lists; a test that depends on the row confirms it later
    // through CurrentKey or the text of a box.
    TfmTestItems* OpenOn(int key)
    {
        TfmTestItems* b = Open<TfmTestItems>();
        b->DefaultDataSet()->Locate(QStringLiteral("ITEM_ID"), key);
        return b;
    }
    // The texts of the boxes shown so far.
    QStringList BoxTexts() const
    {
        // The result holds questions as well as refusals, in the order shown, and it grows through
        // a test. Call Boxes.Clear() between steps when the second step compares the whole list.
        QStringList texts;
        for (const auto& box : Boxes.Boxes())
            texts << box.Text;
        return texts;
    }
};

// Runs `work` on the entry editor the action opens.
void WithEditor(QAction* action, const std::function<void(TfmAbstDctEntryEditor&)>& work)
{
    bool opened = false;
    // The driver has to be in place before the trigger, because the action does not return until
    // its modal dialog has closed. Dialogs of another type are ignored and leave `opened` false.
    TModalDriverScope driver([&](QDialog& dialog) {
        if (auto* editor = dynamic_cast<TfmAbstDctEntryEditor*>(&dialog)) {
            opened = true;
            work(*editor);
        }
    });
    action->trigger();
    // Without this check, an action that opens no editor would skip every expectation inside
    // `work` and the test would still pass.
    EXPECT_TRUE(opened) << action->objectName().toStdString();
}

// Both generators stand at 100, so the first number drawn from each is 101: the key is stored
// negated as -101, while SEQUENCE_ID keeps the positive 101 and puts the new row after the seeded
// sequences 1 to 6.
TEST_F(BrowserRows, AddGivesANegativeKeyAndTheNextSequenceAndKeepsTheNewRow)
{
    TfmTestItems* b = OpenOn(20);
    QString caption;
    bool okAtStart = true;
    WithEditor(b->acAdd, [&](TfmAbstDctEntryEditor& e) {
        caption = e.windowTitle();
        okAtStart = e.bbOK->isEnabled(); // the name is required
        TypeInto(e.edNaming, QStringLiteral("Рожь"));
        EXPECT_TRUE(e.bbOK->isEnabled());
        TypeInto(e.edShortNaming, QStringLiteral("рж"));
        e.bbOK->click();
    });
    // The caption was read before anything was typed, so the key is already assigned when the
    // editor opens; no name follows it because the row has none yet.
    EXPECT_EQ(caption, QStringLiteral("Код (-101)"));
    EXPECT_FALSE(okAtStart);
    EXPECT_EQ(CurrentKey(b), -101);
    EXPECT_EQ(b->okey, -101);
    EXPECT_TRUE(b->DataChanged());
    // The window is closed before the table is read, so the checks below see what was really
    // stored and not the window's own copy.
    Close(b);
    EXPECT_EQ(StoredName(-101), QStringLiteral("Рожь"));
    EXPECT_EQ(Scalar(QStringLiteral("select SEQUENCE_ID from TEST_DCT where ITEM_ID = -101")).toInt(), 101);
    EXPECT_EQ(Scalar(QStringLiteral("select SHORT_NAME from TEST_DCT where ITEM_ID = -101")).toString(), QStringLiteral("рж"));
}

TEST_F(BrowserRows, ACancelledAddLeavesNoRowAndGoesBackToTheRow)
{
    TfmTestItems* b = OpenOn(21);
    WithEditor(b->acAdd, [&](TfmAbstDctEntryEditor& e) {
        TypeInto(e.edNaming, QStringLiteral("Рожь"));
        e.bbCancel->click();
    });
    // The add started from row 21, so cancelling has to restore that position as well as drop the
    // new row. The count of 6 is checked in the window first and in the table after the close.
    EXPECT_EQ(CurrentKey(b), 21);
    EXPECT_EQ(b->DefaultDataSet()->RecordCount(), 6);
    EXPECT_FALSE(b->DataChanged());
    Close(b);
    EXPECT_EQ(StoredCount(), 6);
}

TEST_F(BrowserRows, EditWritesTheRowAndStaysOnIt)
{
    TfmTestItems* b = OpenOn(12);
    QString caption;
    WithEditor(b->acEdit, [&](TfmAbstDctEntryEditor& e) {
        caption = e.windowTitle();
        // TypeInto sends key events and does not clear the control, so the old name is selected
        // first and the first typed character replaces it.
        e.edNaming->selectAll();
        TypeInto(e.edNaming, QStringLiteral("Овёс голозёрный"));
        e.bbOK->click();
    });
    // The caption still carries the old name, since it was captured before the typing; unlike the
    // caption of an add, it has the name right after the key.
    EXPECT_EQ(caption, QStringLiteral("Код (12)Овёс"));
    EXPECT_EQ(CurrentKey(b), 12);
    EXPECT_EQ(b->DefaultDataSet()->FieldByName(QStringLiteral("ITEM_NAME")).AsString(), QStringLiteral("Овёс голозёрный"));
    Close(b);
    EXPECT_EQ(StoredName(12), QStringLiteral("Овёс голозёрный"));
}

TEST_F(BrowserRows, TheEditorRefusesEmptyMarkedFieldsAndFollowsTheWindow)
{
    TfmTestItems* b = OpenOn(10);
    // Tag 1 makes an otherwise optional column required: SHORT_NAME may be null in the table, so
    // the refusal below comes from the tag and not from the database.
    b->DefaultDataSet()->FieldByName(QStringLiteral("SHORT_NAME")).SetTag(1);
    WithEditor(b->acEdit, [&](TfmAbstDctEntryEditor& e) {
        EXPECT_TRUE(e.bbOK->isEnabled());
        EXPECT_FALSE(e.gbExternalInterface->isVisible());
        EXPECT_FALSE(e.btnIDToClipBoard->isVisible());
        e.edShortNaming->selectAll();
        QTest::keyClick(e.edShortNaming, Qt::Key_Delete);
        EXPECT_FALSE(e.bbOK->isEnabled()); // a Tag-1 field holds nothing
        // Two separate guards are tested: the OK button follows the text while it is edited, and
        // CanCloseWithOk looks at the field. The empty text must therefore reach the field before
        // the second check means anything.
        ASSERT_TRUE(e.edShortNaming->UpdateRecord()); // what leaving the edit writes
        EXPECT_FALSE(e.CanCloseWithOk());
        e.bbCancel->click();
    });
    EXPECT_EQ(BoxTexts(), QStringList{QStringLiteral("Поле \"SHORT_NAME\" не должно быть пустым!")});
    // The emptied value had already been written to the field, so finding "ячм" again shows that
    // Cancel undid the edit in the dataset too.
    EXPECT_EQ(b->DefaultDataSet()->FieldByName(QStringLiteral("SHORT_NAME")).AsString(), QStringLiteral("ячм"));

    // With the external keys linked, the editor offers the key and the code button.
    Host.LinkDctsWithOtherPrograms = [] { return true; };
    WithEditor(b->acEdit, [&](TfmAbstDctEntryEditor& e) {
        EXPECT_TRUE(e.gbExternalInterface->isVisible());
        EXPECT_EQ(e.edExternalID->DataField(), QStringLiteral("EXTERNAL_ID"));
        EXPECT_TRUE(e.btnIDToClipBoard->isVisible());
        e.bbCancel->click();
    });

    // An editor of a read-only window says so and cannot be confirmed.
    Close(b);
    b = Open<TfmTestItems>(bm4ReadOnly);
    // The editor is built directly on the read-only window instead of through an edit action,
    // which lets its caption and button be checked whether or not the window offers editing.
    TfmAbstDctEntryEditor editor(*b);
    TModalDriverScope driver([&](QDialog&) {
        EXPECT_TRUE(editor.windowTitle().endsWith(QStringLiteral(" (ТОЛЬКО ПРОСМОТР)")));
        EXPECT_FALSE(editor.bbOK->isEnabled());
    });
    editor.ShowDlg(nullptr);
}

TEST_F(BrowserRows, DeleteAsksAndGoesToTheNextRow)
{
    TfmTestItems* b = OpenOn(12);
    // The recorder answers Yes unless told otherwise, so No has to be set before the trigger. The
    // first pass proves that a declined question leaves all 6 rows.
    Boxes.SetAnswer(TMsgAnswer::No);
    b->acDelete->trigger();
    EXPECT_EQ(BoxTexts(), QStringList{QStringLiteral("Удалить Овёс?")});
    EXPECT_EQ(b->DefaultDataSet()->RecordCount(), 6);

    Boxes.SetAnswer(TMsgAnswer::Yes);
    b->acDelete->trigger();
    EXPECT_EQ(b->DefaultDataSet()->RecordCount(), 5);
    // In sequence order the rows are 10, 11, 12, 20, 21, 30, so the row after the deleted 12 is
    // 20.
    EXPECT_EQ(CurrentKey(b), 20);
    EXPECT_TRUE(b->DataChanged());
    Close(b);
    EXPECT_EQ(StoredCount(QStringLiteral("ITEM_ID = 12")), 0);
}

// Item 11 is the one seeded in TEST_USE, whose foreign key makes the database refuse the delete.
// Its document, 500, has the number 7, which is where "Рецепт№7" in the message comes from.
TEST_F(BrowserRows, ARefusedDeleteListsTheDocumentsThatHoldTheRow)
{
    TfmTestItems* b = OpenOn(11);
    b->acDelete->trigger();
    const QStringList texts = BoxTexts();
    // One box is the question, answered Yes by default, and the other is the refusal. ASSERT stops
    // the test here if either is absent, as the lines below index both.
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0], QStringLiteral("Удалить Кукуруза?"));
    // The comparison ends before the document's date, so it does not depend on how dates are
    // formatted.
    EXPECT_TRUE(texts[1].startsWith(QStringLiteral("УДАЛЯЕМАЯ ЗАПИСЬ ПРИСУТСТВУЕТ В СЛЕДУЮЩИХ РЕЦЕПТАХ:\r\nРецепт№7 от ")))
        << texts[1].toStdString();
    EXPECT_EQ(CurrentKey(b), 11);
    EXPECT_EQ(b->DefaultDataSet()->RecordCount(), 6);
    EXPECT_FALSE(b->DataChanged());

    // Without a question, the refusal names the row.
    Boxes.Clear();
    // With this flag the delete runs without asking first, so the list holds the refusal alone and
    // its text has to identify the row by itself.
    b->Flag |= dfSmartDelete;
    b->acDelete->trigger();
    EXPECT_EQ(BoxTexts(), QStringList{QStringLiteral("Нельзя удалить Кукуруза. Возможно, на эту запись есть ссылки.")});
    EXPECT_EQ(CurrentKey(b), 11);
    Close(b);
    EXPECT_EQ(StoredCount(QStringLiteral("ITEM_ID = 11")), 1);
}

TEST_F(BrowserRows, MarkedRowsAreDeletedAndTheRefusedOnesReportedOnce)
{
    TfmTestItems* b = OpenOn(20);
    TDataSet* ds = b->DefaultDataSet();
    // Marking goes through an ordinary edit of the SEL field, posted row by row. Row 11 is among
    // the marked ones because its delete will be refused, while 20, which becomes the current row,
    // stays unmarked.
    for (int key : {10, 11, 21}) {
        ds->Locate(QStringLiteral("ITEM_ID"), key);
        ds->Edit();
        ds->FieldByName(QStringLiteral("SEL")).SetValue(1);
        ds->Post();
    }
    ds->Locate(QStringLiteral("ITEM_ID"), 20);
    b->acDelSelRecords->setVisible(true);
    b->UpdateActionsForTest();
    // QAction ignores a trigger while it is explicitly disabled. Enabling comes after the update
    // so that the state the update leaves does not decide whether the delete runs.
    b->acDelSelRecords->setEnabled(true);
    b->acDelSelRecords->trigger();
    const QStringList texts = BoxTexts();
    // Three boxes are expected: one question for the whole set, the refusal for row 11, and one
    // closing summary. A refusal in the middle does not stop the run, since 21, marked after it,
    // is deleted as well.
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[0], QStringLiteral("Вы действительно хотите удалить выбранные записи?"));
    EXPECT_TRUE(texts[1].startsWith(QStringLiteral("УДАЛЯЕМАЯ ЗАПИСЬ ПРИСУТСТВУЕТ В СЛЕДУЮЩИХ РЕЦЕПТАХ:"))); // Кукуруза
    EXPECT_EQ(texts[2], QStringLiteral("Не все выбранные записи удалось удалить."));
    // Of the six rows, 10 and 21 are gone and the refused 11 remains, which leaves four. The
    // unmarked current row 20 keeps its position.
    EXPECT_EQ(Keys(ds, QStringLiteral("ITEM_ID")), (std::vector<int>{11, 12, 20, 30}));
    EXPECT_EQ(CurrentKey(b), 20);
    Close(b);
    EXPECT_EQ(StoredCount(), 4);
}

// The copy takes the name and group 3 of row 20 but draws its own numbers from the generators: key
// -101 and sequence 101, not the source's sequence 4.
TEST_F(BrowserRows, CopyMakesANewRowAndGoesToIt)
{
    TfmTestItems* b = OpenOn(20);
    ASSERT_TRUE(b->acCopy->isEnabled());
    b->acCopy->trigger();
    EXPECT_EQ(CurrentKey(b), -101);
    EXPECT_EQ(b->DefaultDataSet()->FieldByName(QStringLiteral("ITEM_NAME")).AsString(), QStringLiteral("Мел"));
    Close(b);
    EXPECT_EQ(StoredName(-101), QStringLiteral("Мел"));
    EXPECT_EQ(Scalar(QStringLiteral("select GRP_ID from TEST_DCT where ITEM_ID = -101")).toInt(), 3);
    EXPECT_EQ(Scalar(QStringLiteral("select SEQUENCE_ID from TEST_DCT where ITEM_ID = -101")).toInt(), 101);
}

TEST_F(BrowserRows, TheFindBoxFiltersTintsAndMarksTheColumn)
{
    TfmTestItems* b = Open<TfmTestItems>();
    TDataSet* ds = b->DefaultDataSet();
    TColumnEh* name = b->dgrDDB->FindFieldColumn(QStringLiteral("ITEM_NAME"));
    b->edFindText->setText(QStringLiteral("о"));
    // The match ignores case and may fall anywhere in the name: "о" finds Овёс by its first letter
    // and Соль by its second. The column title shows the text in upper case.
    EXPECT_EQ(Keys(ds, QStringLiteral("ITEM_ID")), (std::vector<int>{12, 21}));
    EXPECT_EQ(b->dgrDDB->Color(), QColor(242, 242, 255));
    EXPECT_EQ(name->Title().Caption(), QStringLiteral("Наименование (поиск \"О\")"));
    // Up and Down in the box move through the rows found.
    QTest::keyClick(b->edFindText, Qt::Key_Down);
    // The filtered list is 12, 21. Down reaching 21 also shows that the filter had left the window
    // on its first match, 12.
    EXPECT_EQ(CurrentKey(b), 21);
    QTest::keyClick(b->edFindText, Qt::Key_Up);
    EXPECT_EQ(CurrentKey(b), 12);

    b->edFindText->clear();
    EXPECT_EQ(ds->RecordCount(), 6);
    // An invalid QColor means that no colour is set, so clearing the box removes the tint
    // altogether instead of painting another colour over it.
    EXPECT_FALSE(b->dgrDDB->Color().isValid());
    EXPECT_EQ(name->Title().Caption(), QStringLiteral("Наименование"));
    Close(b);

    // "FindText" types into the box as the window opens.
    TParamStore params;
    params.SetVar(QStringLiteral("FindText"), QStringLiteral("ПШ"));
    b = Open<TfmTestItems>(bm4Browse, &params);
    EXPECT_EQ(Keys(b->DefaultDataSet(), QStringLiteral("ITEM_ID")), (std::vector<int>{30}));
}

TEST_F(BrowserRows, TheSearchWindowFindsOnTheNamingField)
{
    TfmTestItems* b = OpenOn(10);
    // This dialog is not an entry editor, so WithEditor would not recognise it and the test
    // installs its own driver. The search starts on row 10 and "сол" has to move it to Соль, key
    // 21.
    TModalDriverScope driver([](QDialog& dialog) {
        auto* search = dynamic_cast<TfmSimpleSearch*>(&dialog);
        ASSERT_NE(search, nullptr);
        search->Edit1->setText(QStringLiteral("сол"));
        search->btFind->click();
    });
    b->acFind->trigger();
    EXPECT_EQ(CurrentKey(b), 21);
}

TEST_F(BrowserRows, TitleClicksSortAndNoMarkerRestoresTheSequence)
{
    TfmTestItems* b = OpenOn(20);
    TDataSet* ds = b->DefaultDataSet();
    // Column 0 is ITEM_NAME. Successive clicks go through ascending (flag 1), descending (flag 2)
    // and unsorted (flag 0). By name the order is Кукуруза, Мел, Овёс, Пшеница мягкая, Соль,
    // Ячмень, which gives 11, 20, 12, 30, 21, 10; the second click is its exact reverse.
    b->dgrDDB->TitleClicked(0, Qt::NoModifier);
    EXPECT_EQ(Keys(ds, QStringLiteral("ITEM_ID")), (std::vector<int>{11, 20, 12, 30, 21, 10}));
    EXPECT_EQ(b->Search().SortFlag(), 1);
    EXPECT_EQ(CurrentKey(b), 20);
    b->dgrDDB->TitleClicked(0, Qt::NoModifier);
    EXPECT_EQ(Keys(ds, QStringLiteral("ITEM_ID")), (std::vector<int>{10, 21, 30, 12, 20, 11}));
    EXPECT_EQ(b->Search().SortFlag(), 2);
    b->dgrDDB->TitleClicked(0, Qt::NoModifier);
    EXPECT_EQ(Keys(ds, QStringLiteral("ITEM_ID")), (std::vector<int>{10, 11, 12, 20, 21, 30}));
    EXPECT_EQ(b->Search().SortFlag(), 0);
    // Sorting rearranges the rows but the current record stays the same one, although 20 is second
    // after the first click and fourth in the sequence.
    EXPECT_EQ(CurrentKey(b), 20);
}

TEST_F(BrowserRows, GridKeysDeleteOnlyWhereDeleteIsOffered)
{
    TfmTestItems* b = OpenOn(30);
    // Answering No keeps the row, so the question alone proves that the key reached the delete
    // action. In the read-only window the same key must not even ask.
    Boxes.SetAnswer(TMsgAnswer::No);
    QTest::keyClick(b->dgrDDB, Qt::Key_Delete);
    EXPECT_EQ(BoxTexts(), QStringList{QStringLiteral("Удалить Пшеница мягкая?")});
    Close(b);

    Boxes.Clear();
    b = Open<TfmTestItems>(bm4ReadOnly);
    QTest::keyClick(b->dgrDDB, Qt::Key_Delete);
    EXPECT_TRUE(BoxTexts().isEmpty());
    EXPECT_EQ(b->DefaultDataSet()->RecordCount(), 6);
}

TEST_F(BrowserRows, TypingIntoAnEmptyListInsertsNothingAndCommasBecomeTheSeparator)
{
    TfmTestItems* b = Open<TfmTestItems>();
    b->dgrDDB->SetReadOnly(false);
    b->dgrDDB->SetEditing(true);
    // The index counts columns in the order AddItemColumns adds them, so moving PRICE there would
    // aim this check at a field that is not a number.
    b->dgrDDB->SetSelectedIndex(2); // PRICE, a floating-point field
    QChar key = QLatin1Char(',');
    // The handler takes the character by reference and replaces it in place, so the test calls it
    // directly and inspects `key` afterwards.
    b->dgrDDB->Events().OnKeyPress(b->dgrDDB, key);
    EXPECT_EQ(key, FormatSettings().DecimalSeparator);

    // A filter that matches nothing is a quick way to an empty list. In an empty grid, typing or
    // moving down could start a new record, so the state must still be dsBrowse, not dsInsert.
    b->edFindText->setText(QStringLiteral("нет такого"));
    ASSERT_TRUE(b->DefaultDataSet()->IsEmpty());
    b->SetActiveControl(b->dgrDDB);
    TypeInto(b->dgrDDB, QStringLiteral("a1"));
    QTest::keyClick(b->dgrDDB, Qt::Key_Down);
    EXPECT_EQ(b->DefaultDataSet()->State(), dsBrowse);
    EXPECT_TRUE(b->DefaultDataSet()->IsEmpty());
}

TEST_F(BrowserRows, AnotherWorkstationsChangeIsReadOnItsMessageKeepingRowAndEdit)
{
    TfmTestItems* b = OpenOn(20);
    // Exec works on a connection of its own, so the window does not learn of the row until a
    // message arrives. 1031 differs from RefreshMessage and is ignored; 1030 matches it and
    // triggers the reading.
    Exec(QStringLiteral("insert into TEST_DCT (ITEM_ID, ITEM_NAME, SEQUENCE_ID) values (-7, 'Известняк', 7)"));
    SendAppMessage(b, 1031, 0, 0); // not this window's list
    EXPECT_EQ(b->DefaultDataSet()->RecordCount(), 6);
    SendAppMessage(b, 1030, 0, 0);
    // Sequence 7 puts the new row last even though its key, -7, is the smallest.
    EXPECT_EQ(Keys(b->DefaultDataSet(), QStringLiteral("ITEM_ID")), (std::vector<int>{10, 11, 12, 20, 21, 30, -7}));
    EXPECT_EQ(CurrentKey(b), 20);

    // An edit in progress stays; the list is read once it is posted.
    TDataSet* ds = b->DefaultDataSet();
    ds->Edit();
    ds->FieldByName(QStringLiteral("ITEM_NAME")).SetValue(QStringLiteral("Мел кормовой"));
    Exec(QStringLiteral("insert into TEST_DCT (ITEM_ID, ITEM_NAME, SEQUENCE_ID) values (-8, 'Ракушка', 8)"));
    SendAppMessage(b, 1030, 0, 0);
    EXPECT_EQ(ds->State(), dsEdit);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ITEM_NAME")).AsString(), QStringLiteral("Мел кормовой"));
    // Reading the list now would discard the unposted name, so the request is remembered and not
    // carried out.
    EXPECT_TRUE(b->RefreshPending());
    ds->Post();
    // Posted events get their turn here before the flag and the count are checked. The count
    // becomes 8: six seeded rows plus -7 and -8.
    Pump();
    EXPECT_FALSE(b->RefreshPending());
    EXPECT_EQ(ds->RecordCount(), 8);
    EXPECT_EQ(CurrentKey(b), 20);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ITEM_NAME")).AsString(), QStringLiteral("Мел кормовой"));
}

TEST_F(BrowserRows, ARowHeldOrDeletedElsewhereEndsTheEditWithItsMessage)
{
    std::unique_ptr<TFbDatabase> other = OpenDb();
    TFbTransaction holder(other.get());
    // The update below is left uncommitted, so this second connection holds the lock on row 20
    // while the window tries to edit it. The transaction must stay open until the refusal has been
    // checked.
    holder.StartTransaction();
    ExecFIBSQL(other.get(), QStringLiteral("update TEST_DCT set ITEM_NAME = 'Мел кормовой' where ITEM_ID = 20"), {}, &holder);

    TfmTestItems* b = OpenOn(20);
    bool opened = false;
    // One driver serves both halves, and `opened` is never reset, so a dialog appearing in either
    // of them fails the test.
    TModalDriverScope driver([&](QDialog&) { opened = true; });
    b->acEdit->trigger();
    EXPECT_FALSE(opened);
    EXPECT_EQ(BoxTexts(), QStringList{QStringLiteral("Объект используется другим пользователем!")});
    EXPECT_EQ(b->DefaultDataSet()->State(), dsBrowse);
    EXPECT_EQ(CurrentKey(b), 20);
    holder.Rollback();

    Boxes.Clear();
    // No refresh message follows the delete, so the window still lists row 21 and Locate can go to
    // it. The edit is what discovers the loss.
    Exec(QStringLiteral("delete from TEST_DCT where ITEM_ID = 21"));
    b->DefaultDataSet()->Locate(QStringLiteral("ITEM_ID"), 21);
    b->acEdit->trigger();
    EXPECT_FALSE(opened);
    EXPECT_EQ(BoxTexts(), QStringList{QStringLiteral("Запись удалена другим пользователем.")});
    // Lookup gives an invalid QVariant when no row matches, which shows that the stale row has
    // also left the window's list.
    EXPECT_EQ(b->DefaultDataSet()->Lookup(QStringLiteral("ITEM_ID"), 21, QStringLiteral("ITEM_ID")), QVariant());
}

} // namespace
