// The nutrient window and its pickers, and the window of the alternative
// nutrient groups, in the reference dictionaries' context: the kind filter of the
// picker, pre-marked choices, marking the members of alternative groups,
// the property dialogs with the database checked, and the read-only mode.
#include "tests/dictionaries/reference/forms/ReferenceFormsDbFixture.h"
#include "tests/dictionaries/framework/browsers/OpenBrowsers.h"

#include "core/ProgramSettings.h"
#include "core/database/QueryHelpers.h"
#include "core/forms/FormSupport.h"
#include "dictionaries/framework/controls/RecordsSelectionManager.h"
#include "dictionaries/framework/controls/SimpleGroupPickers.h"
#include "dictionaries/framework/controls/SmallPickers.h"
#include "dictionaries/reference/AltQltGroup.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/PhytaseTensor.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/forms/AltQltGroupsDict.h"
#include "dictionaries/reference/forms/QltDict.h"
#include "dictionaries/reference/forms/QltTensorEntryEditor.h"
#include "platform/dataset/MemTable.h"
#include "platform/grid/DBEdits.h"
#include "platform/grid/DBGridEh.h"
#include "platform/base/ScopeGuard.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>
#include <set>

namespace {

std::set<int> Keys(TDataSet* ds, const QString& keyField)
{
    // Walks the whole dataset and leaves its cursor at the end, so a caller that needs a certain
    // record has to locate it afterwards. As a set, the result loses the display order and any
    // repeated keys.
    std::set<int> keys;
    for (ds->First(); !ds->Eof(); ds->Next())
        keys.insert(ds->FieldByName(keyField).AsInteger());
    return keys;
}

// The windows run on the real dictionaries and a database. Modal dialogs are answered by a
// TModalDriverScope that must be installed before the call that opens them, and message boxes by
// the fixture's Boxes.
class QltWindows : public ReferenceFormsDbTest {
protected:
    void SetUp() override
    {
        ReferenceFormsDbTest::SetUp();
    }
    void TearDown() override
    {
        testing_support::DeleteOpenBrowsers();
        ReferenceFormsDbTest::TearDown();
    }
    template <class T>
    T* Open(TAbstDctBrowseMode mode = bm4Browse)
    {
        return testing_support::OpenBrowser<T>(Context, mode);
    }
    static void CloseWith(QPushButton* button)
    {
        // Closing posts a deferred deletion, which is delivered here because no event loop runs in
        // the test. The window and its button are gone on return, so anything needed from them
        // must be read beforehand.
        button->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The current user works with layers (24, below poultry 2).
    void UserWorksWithLayers()
    {
        UserBeastDct()->RemoveUser(UserID); // a new database gives the administrator every kind
        // Layers are a narrower kind, which lets a test tell a binding to the kind itself from a
        // binding to poultry above it.
        UserBeastDct()->AddNewUser(UserID)->Add(&BeastDct()->Get(24));
    }
    int StoredQltID(const QString& name)
    {
        // Reads the database, not the dictionary, so it finds a nutrient once it has been saved. A
        // null result becomes 0, which cannot be mistaken for the negative key of a user's
        // nutrient.
        return Scalar(QStringLiteral("select QLT_ID from V_QLT_DICT where QLT_NAME = ?"), {name}).toInt();
    }
};

// ---------------------------------------------------------------- nutrient window

TEST_F(QltWindows, TheMenuWindowShowsEveryNutrientThePickerOnlyThoseOfTheUsersKinds)
{
    Exec(QStringLiteral("insert into QLT_BEAST (QLT_ID, BST_ID) values (7, 3)"));  // crude protein: pigs
    Exec(QStringLiteral("insert into QLT_BEAST (QLT_ID, BST_ID) values (20, 2)")); // lysine: poultry
    UserWorksWithLayers();

    auto* b = Open<TfmQltDict>();
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Показатели питательности"));
    EXPECT_FALSE(b->QltDM()->FilterByBeast());
    std::set<int> shown = Keys(b->DefaultDataSet(), QStringLiteral("QLT_ID"));
    // The three nutrients stand for the three cases that the picker treats differently below: 7 is
    // bound to a foreign kind, 20 to a broader one and 18 to none. The window opened for browsing
    // must show them all.
    EXPECT_TRUE(shown.count(7) && shown.count(20) && shown.count(18));
    for (QAction* off : {b->acCopy, b->acPrint, b->acSelAltQltGroups, b->acFilterByBeast})
        EXPECT_FALSE(off->isVisible()) << off->objectName().toStdString();

    std::set<int> offered;
    TModalDriverScope driver([&](QDialog& dialog) {
        auto* picker = dynamic_cast<TfmQltDict*>(&dialog);
        ASSERT_NE(picker, nullptr);
        EXPECT_TRUE(picker->QltDM()->FilterByBeast());
        EXPECT_EQ(picker->QltDM()->CurrDctObjID(), 18); // opened on the caller's nutrient
        // The keys are collected before the choice, since Keys moves the cursor that bbOk takes
        // the result from. Locate then puts it on 20.
        offered = Keys(picker->DefaultDataSet(), QStringLiteral("QLT_ID"));
        picker->DefaultDataSet()->Locate(QStringLiteral("QLT_ID"), 20);
        picker->bbOk->click();
    });
    // The call blocks until the driver has pressed OK and then returns the chosen key. By that
    // time offered is filled and can be checked.
    EXPECT_EQ(TfmQltDict::SelectQlt(Context, 18), 20);
    EXPECT_FALSE(offered.count(7)) << "bound to pigs only";
    EXPECT_TRUE(offered.count(20)) << "bound to poultry, above the user's layers";
    EXPECT_TRUE(offered.count(18)) << "bound to no kind";
}

TEST_F(QltWindows, AMultiPickerPreMarksTheCallersNutrientsButNotTheRatioRows)
{
    // From a list of keys; the result keeps the order of choosing.
    std::vector<int> ids{7, 18};
    std::vector<int> premarked;
    {
        // The scope ends with the block, before the next driver is installed for the second call.
        TModalDriverScope driver([&](QDialog& dialog) {
            auto* picker = dynamic_cast<TfmQltDict*>(&dialog);
            ASSERT_NE(picker, nullptr);
            EXPECT_TRUE(picker->acSelAltQltGroups->isVisible());
            EXPECT_TRUE(picker->acSelAltQltGroups->isEnabled()) << "not locked by the picker's read-only state";
            // Taken before 20 is added, so it holds just what the picker marked by itself.
            premarked = picker->Selection().Manager()->SelRecords;
            picker->Selection().Manager()->SelectRecord(20, false);
            picker->bbOk->click();
        });
        // The vector carries the marks in and the choice out: 7 and 18 keep their places and 20 is
        // appended.
        EXPECT_TRUE(TfmQltDict::SelectQltList(Context, ids));
    }
    EXPECT_EQ(premarked, (std::vector<int>{7, 18}));
    EXPECT_EQ(ids, (std::vector<int>{7, 18, 20}));

    // From a table of recipe constraints with a ratio row; it keeps its row.
    TMemTableEh constraints;
    constraints.AddField(QStringLiteral("QLT_ID"), ftInteger);
    constraints.AddField(QStringLiteral("QLT_ID_2"), ftInteger);
    constraints.CreateDataSet();
    // The second key is 0 in one row and null in another, and both count as plain constraints. The
    // row 20/17 is a ratio, so its nutrient 20 must not be marked.
    constraints.AppendRows({{7, 0}, {20, 17}, {18, QVariant()}});
    // The cursor is set on the ratio row by both keys, so that the test can later see whether the
    // picker moved it.
    constraints.Locate(QStringLiteral("QLT_ID;QLT_ID_2"), QVariantList{20, 17});
    std::vector<int> chosen;
    {
        TModalDriverScope driver([&](QDialog& dialog) {
            auto* picker = dynamic_cast<TfmQltDict*>(&dialog);
            premarked = picker->Selection().Manager()->SelRecords;
            picker->bbOk->click();
        });
        EXPECT_TRUE(TfmQltDict::SelectQltListFor(Context, &constraints, chosen));
    }
    EXPECT_EQ(premarked, (std::vector<int>{7, 18}));
    EXPECT_EQ(chosen, (std::vector<int>{7, 18}));
    // The table had to be read from end to end to find the marks, yet the caller's cursor is back
    // on the ratio row.
    EXPECT_EQ(constraints.FieldByName(QStringLiteral("QLT_ID_2")).AsInteger(), 17);

    // Cancel leaves the caller's list alone.
    TModalDriverScope driver([&](QDialog& dialog) { dynamic_cast<TfmQltDict&>(dialog).bbCancel->click(); });
    EXPECT_FALSE(TfmQltDict::SelectQltList(Context, ids));
    EXPECT_EQ(ids, (std::vector<int>{7, 18, 20}));
}

TEST_F(QltWindows, TheTensorEditorChangesItsNutrientsInTheNutrientPicker)
{
    // The version and its matrix exist in memory only; the test does not save them.
    TAbstQltTensor* tensor =
        PhytaseTensorDct()->NewPhytaseTensorListVersion(QStringLiteral("Тест"))->PhytaseTensorList()->NewAbstQltTensor(24);
    // One coefficient is enough to make 7 a nutrient of the matrix, and that is what the picker
    // must show as marked.
    tensor->SetCoefficient(7, 0, 1.0);
    TfmQltTensorEntryEditor editor(Context, nullptr, tensor, false);
    editor.show();
    EXPECT_TRUE(editor.acEditQltList->isEnabled());
    std::vector<int> premarked;
    TModalDriverScope driver([&](QDialog& dialog) {
        auto* picker = dynamic_cast<TfmQltDict*>(&dialog);
        ASSERT_NE(picker, nullptr);
        premarked = picker->Selection().Manager()->SelRecords;
        picker->Selection().Manager()->SelectRecord(20, false);
        picker->bbOk->click();
    });
    editor.acEditQltList->trigger();
    EXPECT_EQ(premarked, (std::vector<int>{7}));
    // The order in QltIDs is not part of what is tested, so the keys are compared as sets.
    const std::vector<int> ids = tensor->QltIDs();
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()), (std::set<int>{7, 20}));
    // The editor's table has one record for each nutrient and must follow the change at once.
    EXPECT_EQ(editor.DM()->mdsMain.RecordCount(), 2);
}

TEST_F(QltWindows, MarkingAlternativeGroupsMarksASharedNutrientOnce)
{
    // A second set sharing crude protein (7) with the shipped set 1.
    TAltQltGroupItem* set1 = AltQltGroupDct()->GetByID(1);
    ASSERT_NE(set1, nullptr);
    auto second = set1->CreateNew(nullptr, 1);
    second->SetName(QStringLiteral("Протеин и кальций"));
    // Attach takes the set over and second is empty afterwards. The returned pointer is kept
    // because the new set's key is needed in the driver.
    auto* added = static_cast<TAltQltGroupItem*>(AltQltGroupDct()->Attach(std::move(second)));
    // Iron goes in before the shared crude protein. Since 7 is already marked through set 1, the
    // second set should contribute 71 alone.
    added->AddQlt(71);
    added->AddQlt(7);

    std::vector<int> marked;
    int setPickers = 0;
    // Handles two dialogs, one on top of the other: the nutrient picker, and the set window that
    // its acSelAltQltGroups action opens.
    TModalDriverScope driver([&](QDialog& dialog) {
        if (auto* sets = dynamic_cast<TfmAltQltGroupsDict*>(&dialog)) {
            ++setPickers;
            EXPECT_EQ(sets->BrowseMode, bm4MultiSelect);
            sets->Selection().Manager()->SelectRecord(1, false);
            sets->Selection().Manager()->SelectRecord(added->ID(), false);
            sets->bbOk->click();
            return;
        }
        auto* picker = dynamic_cast<TfmQltDict*>(&dialog);
        ASSERT_NE(picker, nullptr);
        picker->frmGroups->SetSelGroupID(2);
        // Lets the queued effects of the group change run before the sets are applied, so that
        // they cannot interfere with the marks later.
        QApplication::processEvents();
        // The trigger returns once the nested set window has closed, so the marks can be read on
        // the next line.
        picker->acSelAltQltGroups->trigger();
        marked = picker->Selection().Manager()->SelRecords;
        picker->bbOk->click();
    });
    std::vector<int> ids;
    EXPECT_TRUE(TfmQltDict::SelectQltList(Context, ids));
    EXPECT_EQ(setPickers, 1);
    // The members of set 1 in member order, then iron; crude protein once.
    std::vector<int> expected;
    for (const auto& member : *set1)
        expected.push_back(member->QltID());
    expected.push_back(71);
    // Twelve members of set 1 and iron make 13; with crude protein marked twice there would be 14.
    // The comparisons that follow use vectors, so they check the order as well.
    EXPECT_EQ(expected.size(), 13u);
    EXPECT_EQ(marked, expected);
    EXPECT_EQ(ids, expected);
}

TEST_F(QltWindows, ANewNutrientTakesTheUnitsChosenInTheDialogAndIsStoredOnClose)
{
    auto* b = Open<TfmQltDict>();
    // The new nutrient is created next to the current one and takes its group, so the starting
    // point matters for the group 2 expected in the dialog and in the stored row.
    b->QltDM()->SetCurrDctObjID(7);
    int dialogs = 0;
    QStringList messages;
    Boxes.SetAnswerer([&](const TMessageBoxRequest& r) {
        messages << r.Text;
        return TMsgAnswer::Ok;
    });
    TModalDriverScope driver([&](QDialog& dialog) {
        // The dialog is confirmed three times: without units, with a name already taken, and with
        // everything in order. Both refusals leave it open with what was entered so far.
        auto* editor = dynamic_cast<TfmQltEntryEditor*>(&dialog);
        ASSERT_NE(editor, nullptr);
        ++dialogs;
        // The object's code replaces the dialog's own caption.
        EXPECT_TRUE(editor->windowTitle().startsWith(QStringLiteral("Код ("))) << editor->windowTitle().toStdString();
        EXPECT_FALSE(editor->windowTitle().contains(QStringLiteral("Свойства показателя")));
        // Next to crude protein: its group, the units are the user's choice.
        EXPECT_EQ(editor->ChosenGroupID(), 2);
        EXPECT_EQ(editor->cbxMeasure->currentIndex(), -1);
        EXPECT_TRUE(editor->cbxMeasure->isEnabled());
        // The other unit lists depend on the base unit and stay empty until one is chosen.
        EXPECT_EQ(editor->cbxRacionMeasure->count(), 0);
        editor->edtName->setText(QStringLiteral("Сырой протеин"));
        editor->edtShortName->setText(QStringLiteral("ТестП"));
        editor->bbOK->click(); // no units yet
        EXPECT_TRUE(editor->isVisible());
        // Units are selected by key through findData, so the test does not depend on their order
        // in the list.
        editor->cbxMeasure->setCurrentIndex(editor->cbxMeasure->findData(4));
        ASSERT_GT(editor->cbxRacionMeasure->count(), 0) << "the base unit fills the other lists";
        editor->cbxRacionMeasure->setCurrentIndex(editor->cbxRacionMeasure->findData(12));
        editor->cbxPremixMeasure->setCurrentIndex(editor->cbxPremixMeasure->findData(6));
        editor->bbOK->click(); // the name of crude protein
        EXPECT_TRUE(editor->isVisible());
        // The spaces at both ends are there on purpose: the dictionary and the database must hold
        // the trimmed name.
        editor->edtName->setText(QStringLiteral("  Тестовый показатель  "));
        editor->chkIsTraceElement->setChecked(true);
        editor->edtPrmxRoundDigits->setValue(4);
        editor->edtExternalID->setText(QStringLiteral("EXT-1"));
        editor->bbOK->click();
    });
    b->SetActiveControl(b->dgrDDB);
    b->acAdd->trigger();
    EXPECT_EQ(dialogs, 1);
    // Must hold before the two texts are indexed. A third message would mean that the final OK was
    // refused too.
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("Базовая ед. изм."))) << messages[0].toStdString();
    EXPECT_EQ(messages[1], QStringLiteral("Наименование \"Сырой протеин\" повторяет уже существующее!"));
    EXPECT_EQ(b->QltDM()->CurrQlt()->Name(), QStringLiteral("Тестовый показатель"));
    CloseWith(b->bbOk);

    const int id = StoredQltID(QStringLiteral("Тестовый показатель"));
    // Shows two things at once: the row is in the database, and its key is negative, as for other
    // entries made outside developer mode.
    ASSERT_LT(id, 0);
    // Scalar returns one value, so the row is put together column by column, in the same order as
    // the expected list below: three units, group, trace element flag, rounding digits and
    // external key.
    const QVariantList row = {Scalar(QStringLiteral("select MEASURE_ID from QLT_DICT where QLT_ID = ?"), {id}),
                              Scalar(QStringLiteral("select RACION_MEASURE_ID from QLT_DICT where QLT_ID = ?"), {id}),
                              Scalar(QStringLiteral("select PREMIX_MEASURE_ID from QLT_DICT where QLT_ID = ?"), {id}),
                              Scalar(QStringLiteral("select QLT_GROUP_ID from QLT_DICT where QLT_ID = ?"), {id}),
                              Scalar(QStringLiteral("select IS_TRACE_ELEMENT from QLT_DICT where QLT_ID = ?"), {id}),
                              Scalar(QStringLiteral("select ROUND_DIGITS_PRMX from QLT_DICT where QLT_ID = ?"), {id}),
                              Scalar(QStringLiteral("select EXTERNAL_ID from QLT_DICT where QLT_ID = ?"), {id})};
    EXPECT_EQ(row, (QVariantList{4, 12, 6, 2, 1, 4, QStringLiteral("EXT-1")}));
}

TEST_F(QltWindows, TheDialogOfAStoredNutrientKeepsItsBaseUnitAndChangesGroupAndKindsOnlyOnOK)
{
    TQltDctItem* lysine = QltDct()->GetByID(20);
    const int group = lysine->GroupID();
    // Opens the dialog on the same nutrient, chooses group 3 and leaves with OK or Cancel. Running
    // the cancelled round first shows that the choice did not reach the nutrient; the second round
    // then starts from unchanged data.
    auto run = [&](bool accept) {
        TModalDriverScope driver([&](QDialog& dialog) {
            if (auto* groups = dynamic_cast<TfmSimpleGroupObjectBrowser*>(&dialog)) {
                groups->frmGroups->SetSelGroupID(3);
                groups->bbOK->click();
                return;
            }
            if (auto* kinds = dynamic_cast<TfmSelBeast*>(&dialog)) {
                kinds->bbOK->click(); // nothing ticked: no kinds
                return;
            }
            auto* editor = dynamic_cast<TfmQltEntryEditor*>(&dialog);
            ASSERT_NE(editor, nullptr);
            EXPECT_FALSE(editor->cbxMeasure->isEnabled());
            EXPECT_GT(editor->cbxRacionMeasure->count(), 0);
            // Opens the group browser on top of the editor, which brings the driver in again
            // through its first branch. The choice is then held by the editor alone, in
            // ChosenGroupID, until OK.
            editor->cbxGroupButtonClick();
            EXPECT_EQ(editor->ChosenGroupID(), 3);
            EXPECT_FALSE(editor->cbxGroup->text().isEmpty());
            (accept ? editor->bbOK : editor->bbCancel)->click();
        });
        return ShowDialog<TfmQltEntryEditor>(Context, lysine, false, false, nullptr);
    };
    EXPECT_EQ(run(false), mrCancel);
    EXPECT_EQ(lysine->GroupID(), group) << "Cancel keeps the nutrient's group";
    EXPECT_EQ(run(true), mrOk);
    EXPECT_EQ(lysine->GroupID(), 3);
}

TEST_F(QltWindows, ANutrientWithoutExternalKeyIsTealOnlyWhileTheSettingIsOn)
{
    auto* b = Open<TfmQltDict>();
    TDataSet* table = b->DefaultDataSet();
    // The loop stops on the first nutrient without an external key or at the end of the table. The
    // assertion after it rules out the second case, in which there would be no row to ask a colour
    // for.
    for (table->First(); !table->Eof() && !table->FieldByName(QStringLiteral("EXTERNAL_ID")).AsString().isEmpty();)
        table->Next();
    ASSERT_FALSE(table->Eof()) << "a nutrient without external key";
    auto colourOfCurrentRow = [&] {
        TColCellParamsEh params;
        // RecNo counts from 1 and the grid's rows from 0, so the first record is row 0.
        params.Row = table->RecNo() - 1;
        // The grid's colour handler is called directly, so the test does not depend on painting.
        b->dgrDDB->Events().OnGetCellParams(b->dgrDDB, nullptr, params);
        return params.FontColor;
    };
    // The window stays open while the setting changes, so the handler has to read it at each call
    // and not once at opening.
    Settings->SetHighlightEmptyExternalID(true);
    EXPECT_EQ(colourOfCurrentRow(), QColor(0, 128, 128));
    Settings->SetHighlightEmptyExternalID(false);
    // An invalid colour means that the handler leaves the font as it is.
    EXPECT_FALSE(colourOfCurrentRow().isValid());
}

TEST_F(QltWindows, AReadOnlyWindowLetsNoEditThrough)
{
    auto* b = Open<TfmQltDict>(bm4ReadOnly);
    b->SetActiveControl(b->dgrDDB);
    for (QAction* a : {b->acAdd, b->acEdit, b->acDelete, b->frmGroups->acAddGroup})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    int dialogs = 0;
    TModalDriverScope driver([&](QDialog&) { ++dialogs; });
    // Triggering a disabled action does nothing, so the commands are run directly to show that
    // each refuses by itself.
    for (int kind : {oaAdd, oaEdit, oaDelete, oaMoveUp, oaAddGroup})
        b->RunAction(kind);
    EXPECT_EQ(dialogs, 0);
    // The distribution database holds 93 nutrients; neither the add nor the delete may have
    // changed that.
    EXPECT_EQ(QltDct()->Count(), 93);
    // Nor by dragging a group (in developer mode every group could move).
    MainDb()->SetDeveloperMode(true);
    QTreeWidget* tree = b->frmGroups->dbtGroups;
    QTreeWidgetItem* root = tree->topLevelItem(0);
    ASSERT_TRUE(root && root->childCount() > 1);
    tree->setCurrentItem(root->child(1));
    // Developer mode has lifted the protection of built-in groups, so the refusal can only come
    // from the window's read-only mode. The second window below allows the same drop and serves as
    // the counter-check.
    EXPECT_FALSE(b->frmGroups->CanDropGroupOn(root->child(0)));
    auto* editable = Open<TfmQltDict>();
    editable->frmGroups->dbtGroups->setCurrentItem(editable->frmGroups->dbtGroups->topLevelItem(0)->child(1));
    EXPECT_TRUE(editable->frmGroups->CanDropGroupOn(editable->frmGroups->dbtGroups->topLevelItem(0)->child(0)));
    MainDb()->SetDeveloperMode(false);

    // The property dialog of a read-only window: the external key is locked
    // too, and OK writes nothing.
    TQltDctItem* lysine = QltDct()->GetByID(20);
    // Both values are copied as text, because lysine points to the live object that the dialogs
    // work on.
    const QString name = lysine->Name();
    const QString externalID = lysine->ExternalID();
    {
        TModalDriverScope locked([&](QDialog& dialog) {
            auto* editor = dynamic_cast<TfmQltEntryEditor*>(&dialog);
            ASSERT_NE(editor, nullptr);
            // Either kind of lock will do: the field may be disabled or read-only.
            EXPECT_FALSE(editor->edtExternalID->isEnabled() && !editor->edtExternalID->isReadOnly());
            // Setting the text from code works on a locked QLineEdit too. The editor therefore
            // holds a changed value when OK is pressed, and it is OK that must not write it.
            editor->edtExternalID->setText(QStringLiteral("X"));
            editor->bbOK->click();
        });
        EXPECT_NE(ShowDialog<TfmQltEntryEditor>(Context, lysine, true, false, nullptr), mrOk);
        EXPECT_EQ(lysine->ExternalID(), externalID);
    }
    // Read-only where the window may change nutrients: the external key stays
    // editable and OK writes it; everything else is locked.
    TModalDriverScope editing([&](QDialog& dialog) {
        auto* editor = dynamic_cast<TfmQltEntryEditor*>(&dialog);
        ASSERT_NE(editor, nullptr);
        EXPECT_FALSE(editor->edtExternalID->isReadOnly());
        EXPECT_TRUE(editor->edtExternalID->isEnabled());
        EXPECT_TRUE(editor->edtName->isReadOnly());
        editor->edtExternalID->selectAll();
        // Simulated keystrokes respect the read-only state, unlike setText. The typed text
        // therefore arrives in the external key and is refused by the name, which the last check
        // confirms.
        QTest::keyClicks(editor->edtExternalID, QStringLiteral("LYS-7"));
        QTest::keyClicks(editor->edtName, QStringLiteral("zz"));
        editor->bbOK->click();
    });
    // The extra true at the end is the one difference from the call above, and it is what opens
    // the external key for editing.
    EXPECT_EQ(ShowDialog<TfmQltEntryEditor>(Context, lysine, true, false, nullptr, true), mrOk);
    EXPECT_EQ(lysine->ExternalID(), QStringLiteral("LYS-7"));
    EXPECT_EQ(lysine->Name(), name);
}

TEST_F(QltWindows, BuiltInNutrientsAreEditedButDeletedInDeveloperModeOnly)
{
    auto* b = Open<TfmQltDict>();
    b->SetActiveControl(b->dgrDDB);
    b->QltDM()->SetCurrDctObjID(20);
    int dialogs = 0;
    TModalDriverScope driver([&](QDialog& dialog) {
        ++dialogs;
        auto* editor = dynamic_cast<TfmQltEntryEditor*>(&dialog);
        ASSERT_NE(editor, nullptr);
        EXPECT_FALSE(editor->edtName->isReadOnly()) << "a built-in nutrient opens for editing";
        editor->edtExternalID->setText(QStringLiteral("LYS"));
        editor->bbOK->click();
    });
    b->acEdit->trigger();
    EXPECT_EQ(dialogs, 1);
    // The delete is refused with a message box. The check for the box proves that the command was
    // really run, and the nutrient must still be in the dictionary.
    b->acDelete->trigger();
    ASSERT_FALSE(Boxes.Boxes().empty());
    EXPECT_NE(QltDct()->GetByID(20), nullptr);
    CloseWith(b->bbOk);
    // The edit of the built-in nutrient, unlike its deletion, goes through to the database when
    // the window closes.
    EXPECT_EQ(Scalar(QStringLiteral("select EXTERNAL_ID from QLT_DICT where QLT_ID = 20")).toString(), QStringLiteral("LYS"));
}

// ---------------------------------------------------------------- alternative groups

TEST_F(QltWindows, MembersOfASetComeFromThePickerAndGoAfterAQuestion)
{
    auto* b = Open<TfmAltQltGroupsDict>();
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Группы показателей питательности"));
    EXPECT_EQ(b->pcMembers->tabText(0), QStringLiteral("Показатели питательности"));
    for (QAction* off : {b->acMoveUp, b->acMoveDown, b->acPrint, b->frmGroups->acMoveUp})
        EXPECT_FALSE(off->isVisible()) << off->objectName().toStdString();
    EXPECT_FALSE(b->frmGroups->acCopyGroup->isEnabled());
    // The grids show names and units, never the keys or the order behind them.
    const auto titles = [](TDBGridEh* grid) {
        // Collects the titles of the visible columns in model order, so a hidden key column that
        // becomes visible changes the result.
        QStringList shown;
        for (int c = 0; c < grid->Model()->columnCount(); ++c)
            if (!grid->isColumnHidden(c))
                shown << grid->Model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        return shown;
    };
    EXPECT_EQ(titles(b->dgrDDB), QStringList{QStringLiteral("Наименование")});
    EXPECT_EQ(titles(b->dgrAQGQlt), (QStringList{QStringLiteral("Наименование"), QStringLiteral("Ед. изм.")}));

    // A set of the users, renamed in its dialog.
    Exec(QStringLiteral("insert into ALT_QLT_GROUPS_DCT (AQG_ID, AQGT_ID, AQG_NAME) values (-5, 1, 'Амино')"));
    // The row was inserted behind the dictionary's back. The dictionary is reloaded first, then
    // the window's table is refilled from it, and only then can the set be made current by its
    // key.
    AltQltGroupDct()->Reload();
    b->AQGDM()->RefreshDctData(1, {});
    b->AQGDM()->SetCurrDctObjID(-5);
    b->SetActiveControl(b->dgrDDB);
    {
        TModalDriverScope driver([&](QDialog& dialog) {
            auto* editor = dynamic_cast<TfmAQGEntryEditor*>(&dialog);
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(editor->edtName->text(), QStringLiteral("Амино"));
            EXPECT_FALSE(editor->cbxGroup->text().isEmpty());
            editor->edtName->setText(QStringLiteral("Основные показатели"));
            editor->bbOK->click();
            EXPECT_TRUE(editor->isVisible()) << "a duplicate name";
            editor->edtName->setText(QStringLiteral(" Аминокислоты "));
            editor->bbOK->click();
        });
        b->acEdit->trigger();
    }
    EXPECT_EQ(Boxes.Boxes().back().Text, QStringLiteral("Наименование \"Основные показатели\" повторяет уже существующее!"));
    // Fills the table of members directly, without waiting for the delay that follows a move in
    // the list.
    b->AQGDM()->FillAQGQlt(b->AQGDM()->CurrAQG());
    TAltQltGroupItem* set = b->AQGDM()->CurrAQG();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->Name(), QStringLiteral("Аминокислоты"));
    EXPECT_EQ(b->AQGDM()->mdsAQGQlt.RecordCount(), 0);

    // Members through the picker: twice, the second time with a kept member.
    b->SetActiveControl(b->dgrAQGQlt);
    // The window has one pair of add and delete actions for two grids. With the members' grid
    // active they concern the nutrients of the current set, not the sets themselves.
    EXPECT_TRUE(b->acAdd->isEnabled());
    std::vector<int> premarked;
    // Runs the add action once, noting what the picker had marked and then marking the given keys.
    // The driver lives as long as the call, so each round has its own.
    auto pick = [&](std::vector<int> add) {
        TModalDriverScope driver([&, add](QDialog& dialog) {
            auto* picker = dynamic_cast<TfmQltDict*>(&dialog);
            ASSERT_NE(picker, nullptr);
            premarked = picker->Selection().Manager()->SelRecords;
            for (int id : add)
                picker->Selection().Manager()->SelectRecord(id, false);
            picker->bbOk->click();
        });
        b->acAdd->trigger();
    };
    // An empty set, so nothing may be marked yet. Both nutrients become members in this one round.
    pick({22, 20});
    EXPECT_TRUE(premarked.empty());
    EXPECT_EQ(Keys(&b->AQGDM()->mdsAQGQlt, QStringLiteral("QLT_ID")), (std::set<int>{20, 22}));
    EXPECT_EQ(b->AQGDM()->GetCurrQltID(), 20) << "on the last one handled";
    pick({23});
    EXPECT_EQ(std::set<int>(premarked.begin(), premarked.end()), (std::set<int>{20, 22}));
    // The comparison as sets would hide a nutrient marked twice; the size rules that out.
    EXPECT_EQ(premarked.size(), 2u);
    // The members 20 and 22 came back from the picker together with 23. They are kept and not
    // added a second time, so there are 3 and not 5.
    EXPECT_EQ(set->Count(), 3);
    EXPECT_EQ(b->AQGDM()->mdsAQGQlt.RecordCount(), 3);

    // Deleting asks with the nutrient's name; No keeps it.
    b->AQGDM()->mdsAQGQlt.Locate(QStringLiteral("QLT_ID"), 22);
    Boxes.SetAnswer(TMsgAnswer::No);
    b->acDelete->trigger();
    ASSERT_FALSE(Boxes.Boxes().empty());
    EXPECT_EQ(Boxes.Boxes().back().Text, QStringLiteral("Удалить \"") + QltDct()->GetByID(22)->Name() + QStringLiteral("\"?"));
    EXPECT_EQ(set->Count(), 3);
    Boxes.SetAnswer(TMsgAnswer::Yes);
    b->acDelete->trigger();
    EXPECT_EQ(set->Count(), 2);
    EXPECT_EQ(Keys(&b->AQGDM()->mdsAQGQlt, QStringLiteral("QLT_ID")), (std::set<int>{20, 23}));

    // The key is read before the window closes, and the two queries then check what was stored.
    const int id = set->ID();
    CloseWith(b->bbOk);
    EXPECT_EQ(Scalar(QStringLiteral("select AQG_NAME from V_ALT_QLT_GROUPS_DCT where AQG_ID = ?"), {id}).toString(),
              QStringLiteral("Аминокислоты"));
    // The inner query sorts the keys so that the joined text is the same on each run.
    EXPECT_EQ(Scalar(QStringLiteral("select list(QLT_ID, ',') from (select QLT_ID from ALT_QLT_GROUPS_DCT_ITEMS "
                                    "where AQG_ID = ? order by QLT_ID)"),
                     {id})
                  .toString(),
              QStringLiteral("20,23"));
}

TEST_F(QltWindows, TheMembersOfABuiltInSetAreReadOnlyOutsideDeveloperMode)
{
    auto* b = Open<TfmAltQltGroupsDict>();
    b->AQGDM()->SetCurrDctObjID(1);
    // The pending navigation is stopped and the members are filled by hand, so that a late timer
    // cannot refill the table during the checks.
    b->AQGDM()->tmNavi.stop();
    b->AQGDM()->FillAQGQlt(b->AQGDM()->CurrAQG());
    EXPECT_EQ(b->AQGDM()->mdsAQGQlt.RecordCount(), 12);
    // Looks for the member whose nutrient has the smallest SequenceID, with 0 meaning none found
    // yet. The table must stand on that nutrient after filling, whatever order the set keeps its
    // members in.
    int first = 0;
    for (const auto& member : *b->AQGDM()->CurrAQG())
        if (first == 0 || QltDct()->GetByID(member->QltID())->SequenceID() < QltDct()->GetByID(first)->SequenceID())
            first = member->QltID();
    EXPECT_EQ(b->AQGDM()->mdsAQGQlt.FieldByName(QStringLiteral("QLT_ID")).AsInteger(), first) << "by the nutrients' order";
    b->SetActiveControl(b->dgrAQGQlt);
    EXPECT_FALSE(b->acAdd->isEnabled());
    EXPECT_FALSE(b->acDelete->isEnabled());
    int dialogs = 0;
    TModalDriverScope driver([&](QDialog&) { ++dialogs; });
    // Both commands are run past their disabled actions, and the set must keep its 12 members
    // without a dialog.
    b->RunAction(oaAdd);
    b->RunAction(oaDelete);
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(b->AQGDM()->CurrAQG()->Count(), 12);

    MainDb()->SetDeveloperMode(true);
    // The control is made active again so that the state of the actions is worked out anew under
    // the changed mode.
    b->SetActiveControl(b->dgrAQGQlt);
    EXPECT_TRUE(b->acAdd->isEnabled());

    // Without a set (an empty folder) adding members is off.
    b->AQGDM()->mdsDct.EmptyTable();
    // The list of sets is emptied first and the members are then filled for no set at all.
    // Developer mode is still on, so it is the missing set that turns adding off.
    b->AQGDM()->FillAQGQlt(nullptr);
    b->SetActiveControl(b->dgrAQGQlt);
    EXPECT_FALSE(b->acAdd->isEnabled());
}

} // namespace

TEST_F(QltWindows, ASetIsPickedInTheSetWindowAndCancelLeavesTheCallersSet)
{
    TModalDriverScope pick([&](QDialog& dialog) {
        auto* sets = dynamic_cast<TfmAltQltGroupsDict*>(&dialog);
        ASSERT_NE(sets, nullptr);
        EXPECT_EQ(sets->BrowseMode, bm4Select);
        EXPECT_EQ(sets->AQGDM()->CurrDctObjID(), 1); // opened on the caller's set
        sets->bbOk->click();
    });
    // The key goes in as the set to open on and comes back as the choice. Pressing OK without
    // moving returns the same 1, so the return value is what tells acceptance from Cancel.
    int id = 1;
    EXPECT_TRUE(TfmAltQltGroupsDict::SelectAltQltGroup(Context, id));
    EXPECT_EQ(id, 1);

    // The first driver is still alive here. The one installed later answers the dialog, so this
    // window is cancelled and not confirmed.
    TModalDriverScope cancel([&](QDialog& dialog) { dynamic_cast<TfmAltQltGroupsDict&>(dialog).bbCancel->click(); });
    id = 1;
    EXPECT_FALSE(TfmAltQltGroupsDict::SelectAltQltGroup(Context, id));
    EXPECT_EQ(id, 1);
}
