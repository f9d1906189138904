// The dosing-unit and mixer models as a technologist keeps them: the kinds'
// tree with the models of the selected kind typed in the grid, the two kinds
// of equipment switched from the tool button, what is refused where it is
// typed, commit at close and roll-back at Cancel, a read-only user, and the
// pickers with which a schema's element takes its model.
#include "TechFormsDb.h"

#include "core/ParamStore.h"
#include "platform/dataset/DataSet.h"
#include "platform/grid/DBGridEh.h"
#include "technology/forms/TechDozatorFixRaw.h"
#include "technology/forms/TechViewEquipment.h"
#include "tests/support/GridInput.h"
#include "tests/support/Shots.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <limits>

using namespace tech_forms_test;
using testing_support::ClickGridCell;
using testing_support::GridRowOf;
using testing_support::GridText;
using testing_support::TypeIntoGridCell;

namespace {

// Holds the steps shared by the equipment tests. Kind keys in these tests are node keys of the
// tree: 1 is the top node, which takes no models, and the kinds start at 2.
class TechViewEquipment : public TechFormsDb {
protected:
    // A new model of the current kind, added as the user adds it.
    static void AddModel(TfmTechViewEquipment* b)
    {
        // The commands depend on which control is active, so the grid is activated first, as a
        // click in it would do.
        b->SetActiveControl(b->dgrDDB);
        b->acAdd->trigger();
        QApplication::processEvents();
    }
    // Esc as the user gives up what the cell refused, then the row's edit.
    static void GiveUp(TfmAbstDctBrowser* b)
    {
        // The editor may already be closed, so Esc is sent just when there is one. Cancel on the
        // dataset then drops the row's pending edit; callers also use this when the row is already
        // back in browse state.
        if (QWidget* editor = b->dgrDDB->InplaceEditor())
            QTest::keyClick(editor, Qt::Key_Escape);
        QApplication::processEvents();
        b->DefaultDataSet()->Cancel();
    }
    // Counts what is committed, since Scalar reads over a separate connection. A row the window
    // has posted but not yet committed gives 0 here.
    int StoredDozators(const QString& name)
    {
        return Scalar(QStringLiteral("select count(*) from LIB_TOOLS_DOZATOR where NAME = ?"), {name}).toInt();
    }
};

// Covers the state right after opening, then how the grid's read-only state follows the selected
// node: 1 locks it and 3 unlocks it again.
TEST_F(TechViewEquipment, OpensOnTheDosingUnitsOfTheFirstKindAndTheTopNodeTakesNoModel)
{
    auto* b = Open<TfmTechViewEquipment>();
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Виды оборудования"));
    EXPECT_EQ(b->Kind(), TEquipmentKind::Dozator);
    EXPECT_TRUE(b->acSetDozator->isChecked());
    EXPECT_EQ(b->tbEquipment->toolTip(), QStringLiteral("Список оборудования"));
    // The window skips top node 1 and lands on kind 2, the first that can hold models.
    EXPECT_EQ(b->fdsGroups.FieldByName(QStringLiteral("DOZATOR_TYPE_ID")).AsInteger(), 2);
    EXPECT_EQ(b->ActiveControl(), b->dbtGroups);
    ASSERT_EQ(b->dgrDDB->Columns().Count(), 4);
    // This order is what the column numbers in the other tests rely on: 0 is NAME, 1 is DOZ_MIN, 2
    // is DOZ_MAX and 3 is ERROR_PRODUCTIVITY.
    const char* titles[] = {"Наименование и тип изделия", "НмПД", "НПД", "Предел погрешности, %"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(b->dgrDDB->Columns()[i]->Title().Caption(), QString::fromUtf8(titles[i]));
    EXPECT_EQ(GridText(*b->dgrDDB, 0, 0), QStringLiteral("ДП-1"));
    EXPECT_FALSE(b->dgrDDB->ReadOnly());
    // Rows are edited in the grid itself, so the separate edit and copy commands stay hidden.
    EXPECT_FALSE(b->acEdit->isVisible());
    EXPECT_FALSE(b->acCopy->isVisible());
    SelectNode(b->dbtGroups, 5);
    EXPECT_EQ(GridText(*b->dgrDDB, 0, 0), QStringLiteral("ДВМ-2000"));
    testing_support::SaveShot(b, "tech-view-equipment-dozators");

    // The top node: the grid refuses typing and the add command adds nothing.
    SelectNode(b->dbtGroups, 1);
    EXPECT_TRUE(b->dgrDDB->ReadOnly());
    AddModel(b);
    // Still browsing means that the add command did not even begin an insert.
    EXPECT_EQ(b->DefaultDataSet()->State(), dsBrowse);
    SelectNode(b->dbtGroups, 3);
    EXPECT_FALSE(b->dgrDDB->ReadOnly());
    // Deleting while the tree is active deletes no kind.
    b->SetActiveControl(b->dbtGroups);
    // The message box recorder is set to answer Yes, so a confirmation question would not be what
    // keeps the kind from being deleted.
    b->acDelete->trigger();
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from LIB_TYPE_DOZATOR")).toInt(), 8);
}

// Follows one row from insert through post to commit. Posting in the grid ends the row's edit, but
// the row becomes visible to other connections after the window is closed with its OK button.
TEST_F(TechViewEquipment, ANewDosingUnitIsTypedInPlaceAndStoredWhenTheWindowCloses)
{
    auto* b = Open<TfmTechViewEquipment>();
    SelectNode(b->dbtGroups, 4);
    AddModel(b);
    TDataSet* ds = b->DefaultDataSet();
    ASSERT_EQ(ds->State(), dsInsert);
    // The new row carries a negative key while it is being inserted, which keeps it apart from the
    // positive keys the stored models use in these tests.
    EXPECT_LT(ds->FieldByName(QStringLiteral("DOZATOR_ID")).AsInteger(), 0);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("NAME")).AsString(), QStringLiteral("Новый дозатор"));
    for (const char* f : {"DOZ_MIN", "DOZ_MAX", "ERROR_PRODUCTIVITY"})
        EXPECT_EQ(ds->FieldByName(QString::fromLatin1(f)).AsFloat(), 0.0) << f;
    // The kind comes from the selected node, 4, and is not asked of the user.
    EXPECT_EQ(ds->FieldByName(QStringLiteral("DOZATOR_TYPE_ID")).AsInteger(), 4);
    // Return posts the row with its defaults untouched. They pass the checks: the name is filled,
    // and a lower limit of 0 is not greater than an upper limit of 0.
    QTest::keyClick(b->dgrDDB, Qt::Key_Return);
    ASSERT_EQ(ds->State(), dsBrowse);
    // The row is found by its name, so the test does not depend on where the grid places it after
    // the post.
    const int row = GridRowOf(*b->dgrDDB, 0, QStringLiteral("Новый дозатор"));
    ASSERT_GE(row, 0);
    TypeIntoGridCell(*b->dgrDDB, row, 0, QStringLiteral("ДВК-500"));
    // The upper limit is typed before the lower one. Both start at 0, so typing 2 as the minimum
    // first would make it greater than the maximum and the cell would be refused. With 500 already
    // in place, 2 is accepted.
    TypeIntoGridCell(*b->dgrDDB, row, 2, QStringLiteral("500"));
    TypeIntoGridCell(*b->dgrDDB, row, 1, QStringLiteral("2"));
    TypeIntoGridCell(*b->dgrDDB, row, 3, QStringLiteral("0.4"));
    EXPECT_TRUE(Boxes.Boxes().empty());
    EXPECT_EQ(StoredDozators(QStringLiteral("ДВК-500")), 0); // the window's transaction is still open
    b->bbOk->click();
    // Delivers what the click has posted, deferred deletes included, before the stored values are
    // read back.
    Pump();
    EXPECT_EQ(StoredDozators(QStringLiteral("ДВК-500")), 1);
    EXPECT_DOUBLE_EQ(Scalar(QStringLiteral("select DOZ_MIN from LIB_TOOLS_DOZATOR where NAME = 'ДВК-500'")).toDouble(), 2);
    EXPECT_DOUBLE_EQ(Scalar(QStringLiteral("select DOZ_MAX from LIB_TOOLS_DOZATOR where NAME = 'ДВК-500'")).toDouble(), 500);
    EXPECT_DOUBLE_EQ(Scalar(QStringLiteral("select ERROR_PRODUCTIVITY from LIB_TOOLS_DOZATOR where NAME = 'ДВК-500'")).toDouble(),
                     0.4);
    EXPECT_EQ(Scalar(QStringLiteral("select DOZATOR_TYPE_ID from LIB_TOOLS_DOZATOR where NAME = 'ДВК-500'")).toInt(), 4);
}

TEST_F(TechViewEquipment, LimitsAndErrorsOutsideTheirRangeAreRefusedWhereTypedInTheProgramsWords)
{
    auto* b = Open<TfmTechViewEquipment>();
    SelectNode(b->dbtGroups, 5); // ДВМ-2000: 20 to 2000 kg, 0.5 %
    // The first three values break the range of their own column. The last two are within range
    // but contradict the other limit: 2500 is above the maximum of 2000, and 10 is below the
    // minimum of 20, so both give the message about the pair.
    const struct {
        int Column;
        const char* Text;
        const char* Message;
    } cases[] = {
        {1, "-1", "НмПД: значение должно быть числом от 0 до 100000"},
        {2, "1e9", "НПД: значение должно быть числом от 0 до 100000"},
        {3, "150", "Предел погрешности, %: значение должно быть числом от 0 до 100"},
        {1, "2500", "Наименьший предел дозирования (НмПД) больше наибольшего (НПД)"},
        {2, "10", "Наименьший предел дозирования (НмПД) больше наибольшего (НПД)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        Boxes.Clear();
        TypeIntoGridCell(*b->dgrDDB, 0, c.Column, QString::fromLatin1(c.Text));
        // Gives the row up before the assertions. The recorded boxes survive this, and the next
        // case starts from the unchanged figures.
        GiveUp(b);
        // Guards the front() below, which must not be called on an empty list.
        ASSERT_FALSE(Boxes.Boxes().empty());
        EXPECT_EQ(Boxes.Boxes().front().Text, QString::fromUtf8(c.Message));
    }
    // A value that is no number, as a paste or an import could give it.
    Boxes.Clear();
    TDataSet* ds = b->DefaultDataSet();
    ds->Edit();
    // NaN compares false with both bounds, so a check that looks just for values below 0 or above
    // 100 would let it through. It is set on the field directly, past the cell editor, and must be
    // refused by an exception as well as a message.
    EXPECT_ANY_THROW(ds->FieldByName(QStringLiteral("ERROR_PRODUCTIVITY")).SetValue(std::numeric_limits<double>::quiet_NaN()));
    ASSERT_FALSE(Boxes.Boxes().empty());
    EXPECT_EQ(Boxes.Boxes().front().Text, QStringLiteral("Предел погрешности, %: значение должно быть числом от 0 до 100"));
    // The refused assignment leaves the earlier value in the field.
    EXPECT_DOUBLE_EQ(ds->FieldByName(QStringLiteral("ERROR_PRODUCTIVITY")).AsFloat(), 0.5);
    ds->Cancel();
    // An emptied name: the row stays in editing after the warning.
    Boxes.Clear();
    // A single space counts as an empty name.
    TypeIntoGridCell(*b->dgrDDB, 0, 0, QStringLiteral(" "));
    ASSERT_FALSE(Boxes.Boxes().empty());
    EXPECT_EQ(Boxes.Boxes().back().Text, QStringLiteral("Заполните все поля!"));
    GiveUp(b);
    b->bbOk->click();
    Pump();
    // Model 2 is the row edited above. Joining the four columns into one string checks them
    // together; the long decimals are how the database turns its floating-point values into text.
    EXPECT_EQ(Scalar(QStringLiteral("select DOZ_MIN || ':' || DOZ_MAX || ':' || ERROR_PRODUCTIVITY || ':' || NAME "
                                    "from LIB_TOOLS_DOZATOR where DOZATOR_ID = 2"))
                  .toString(),
              QStringLiteral("20.00000000000000:2000.000000000000:0.5000000000000000:ДВМ-2000"));
}

// Mixers have their own tree of kinds and their own columns. The values typed here are partly
// refused and partly accepted, and the last accepted one is read back from the database at the
// end.
TEST_F(TechViewEquipment, TheMixersComeOnceEachTimeTheirItemIsChosenAndTheUniformityIsAFraction)
{
    auto* b = Open<TfmTechViewEquipment>();
    b->acSetMixer->trigger();
    // The second trigger finds the mixers already chosen, so the switch counter stays at 1.
    b->acSetMixer->trigger();
    EXPECT_EQ(b->ModeSwitches(), 1);
    EXPECT_EQ(b->Kind(), TEquipmentKind::Mixer);
    // Switching the equipment starts again at the first kind below the top node, now read from the
    // mixers' key field.
    EXPECT_EQ(b->fdsGroups.FieldByName(QStringLiteral("MIXER_TYPE_ID")).AsInteger(), 2);
    ASSERT_EQ(b->dgrDDB->Columns().Count(), 3);
    EXPECT_EQ(b->dgrDDB->Columns()[1]->Title().Caption(), QStringLiteral("Вместимость"));
    EXPECT_EQ(b->dgrDDB->Columns()[2]->Title().Caption(), QStringLiteral("Однородность смешивания, %"));
    SelectNode(b->dbtGroups, 3);
    ASSERT_EQ(GridText(*b->dgrDDB, 0, 0), QStringLiteral("А9-ДСГ-01"));
    testing_support::SaveShot(b, "tech-view-equipment-mixers");
    // Uniformity is a fraction from 0 to 1, so 1.5 lies above the range and -0.1 below it.
    for (const char* refused : {"1.5", "-0.1"}) {
        Boxes.Clear();
        TypeIntoGridCell(*b->dgrDDB, 0, 2, QString::fromLatin1(refused));
        ASSERT_FALSE(Boxes.Boxes().empty()) << refused;
        EXPECT_EQ(Boxes.Boxes().front().Text, QStringLiteral("Однородность смешивания должна быть в диапазоне от 0 до 1!"));
        // Here the program drops the edit itself, unlike the emptied name of a dosing unit, where
        // the row stays in editing.
        EXPECT_EQ(b->DefaultDataSet()->State(), dsBrowse); // the row edit is cancelled
        GiveUp(b);
    }
    // Both ends of the range are allowed. The order matters: 0.92 comes last, and it is the value
    // expected in the database after the window closes.
    for (const char* accepted : {"0", "1", "0.92"}) {
        Boxes.Clear();
        TypeIntoGridCell(*b->dgrDDB, 0, 2, QString::fromLatin1(accepted));
        // Comparing the whole list instead of testing for emptiness makes a failure print the
        // texts of the unexpected boxes.
        EXPECT_EQ(BoxTexts(), std::vector<QString>{}) << accepted;
    }
    Boxes.Clear();
    TypeIntoGridCell(*b->dgrDDB, 0, 1, QStringLiteral("-100"));
    ASSERT_FALSE(Boxes.Boxes().empty());
    EXPECT_EQ(Boxes.Boxes().front().Text, QStringLiteral("Вместимость: значение должно быть числом от 0 до 100000"));
    GiveUp(b);

    // A new mixer.
    b->SetActiveControl(b->dgrDDB);
    b->acAdd->trigger();
    TDataSet* ds = b->DefaultDataSet();
    ASSERT_EQ(ds->State(), dsInsert);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("NAME")).AsString(), QStringLiteral("Новый смеситель"));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("CAPACITY")).AsInteger(), 0);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("UNIFORMITY_MIXING")).AsFloat(), 0.0);
    // The mixer takes kind 3 from the node selected earlier in the test.
    EXPECT_EQ(ds->FieldByName(QStringLiteral("MIXER_TYPE_ID")).AsInteger(), 3);
    // The defaults can be posted as they are, since a capacity of 0 and a uniformity of 0 both lie
    // within their ranges.
    ds->Post();
    b->bbOk->click();
    Pump();
    // Mixer 1 is the row that was edited first, so this shows the last accepted value surviving
    // the refused capacity and the later insert.
    EXPECT_DOUBLE_EQ(Scalar(QStringLiteral("select UNIFORMITY_MIXING from LIB_TOOLS_MIXER where MIXER_ID = 1")).toDouble(), 0.92);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from LIB_TOOLS_MIXER where NAME = 'Новый смеситель' and MIXER_TYPE_ID = 3"))
                  .toInt(),
              1);
}

// Deletes the same model twice. The first deletion is rolled back by Cancel and the second is
// committed by OK, which also proves that the first left the model in place to be deleted again.
TEST_F(TechViewEquipment, ADeletedModelAndEveryEditAreDroppedByCancel)
{
    auto* b = Open<TfmTechViewEquipment>();
    SelectNode(b->dbtGroups, 3);
    ASSERT_EQ(GridText(*b->dgrDDB, 0, 0), QStringLiteral("ДВП-50"));
    b->SetActiveControl(b->dgrDDB);
    // The recorder answers the question with Yes, so the row leaves the grid at once although
    // nothing is committed yet.
    b->acDelete->trigger();
    ASSERT_FALSE(Boxes.Boxes().empty());
    EXPECT_EQ(Boxes.Boxes().front().Text, QStringLiteral("Удалить ДВП-50?"));
    // GridRowOf gives -1 when no row has the text.
    EXPECT_EQ(GridRowOf(*b->dgrDDB, 0, QStringLiteral("ДВП-50")), -1);
    b->bbCancel->click();
    Pump();
    EXPECT_EQ(StoredDozators(QStringLiteral("ДВП-50")), 1);

    // The first window has been closed, so b is pointed at a newly opened one before it is used
    // again.
    b = Open<TfmTechViewEquipment>();
    SelectNode(b->dbtGroups, 3);
    b->SetActiveControl(b->dgrDDB);
    b->acDelete->trigger();
    b->bbOk->click();
    Pump();
    EXPECT_EQ(StoredDozators(QStringLiteral("ДВП-50")), 0);
}

// Checks that read-only access locks the grid on a kind that otherwise allows typing, and that it
// disables the commands too.
TEST_F(TechViewEquipment, AReadOnlyUserSeesTheModelsWithoutAnyWayToChangeThem)
{
    // Set before Open, so that the host already answers with this level when the window asks for
    // the user's rights.
    Privilege = atReadOnly;
    auto* b = Open<TfmTechViewEquipment>();
    EXPECT_TRUE(b->BrowserReadOnly());
    SelectNode(b->dbtGroups, 5);
    EXPECT_TRUE(b->dgrDDB->ReadOnly());
    // With the grid active on an ordinary kind, neither the tree nor the top node can be the
    // reason for the disabled commands.
    b->SetActiveControl(b->dgrDDB);
    EXPECT_FALSE(b->acAdd->isEnabled());
    EXPECT_FALSE(b->acDelete->isEnabled());
    // Triggering a disabled QAction does nothing, so the dataset must still be browsing.
    b->acAdd->trigger();
    EXPECT_EQ(b->DefaultDataSet()->State(), dsBrowse);
}

// SelectModel takes the kind and the model to start from, and fills the caller's list with the
// chosen model's figures. It runs a modal dialog and returns after that closes, so a driver is
// installed beforehand to act inside the dialog. Each of the first two drivers has its own block
// and ends before the next is made.
TEST_F(TechViewEquipment, ThePickersHandBackTheModelsKeyHintAndFigures)
{
    TAParams chosen;
    int shownKind = 0;
    bool readOnly = false;
    {
        TModalDriverScope driver([&](QDialog& dialog) {
            auto* b = dynamic_cast<TfmSelModelAmalgamator*>(&dialog);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->windowTitle(), QStringLiteral("Виды смесителей"));
            // Copied into locals while the dialog is alive and checked after the call has
            // returned.
            shownKind = b->fdsGroups.FieldByName(QStringLiteral("MIXER_TYPE_ID")).AsInteger();
            readOnly = b->BrowserReadOnly();
            // The picker opens with the requested model already current, here mixer 2 of kind 3.
            EXPECT_EQ(b->DefaultDataSet()->FieldByName(QStringLiteral("MIXER_ID")).AsInteger(), 2);
            testing_support::SaveShot(b, "tech-select-mixer");
            b->bbOk->click();
        });
        const TAbstDctBrowserParams r = TfmSelModelAmalgamator::SelectModel(Context, 3, 2, chosen);
        ASSERT_FALSE(r.Canceled);
        EXPECT_EQ(r.SelKey, 2);
        // The hint for display marks the model's name in red; the last entry of the list holds the
        // same text without markup.
        EXPECT_EQ(r.SelName, QStringLiteral("Смеситель периодического действия: <FONT COLOR = \"clRed\">СГК-2000</FONT>"));
        // The result points to the caller's own list, so that list must outlive any use of
        // SuppData.
        EXPECT_EQ(r.SuppData, &chosen);
    }
    EXPECT_EQ(shownKind, 3);
    EXPECT_TRUE(readOnly); // models are chosen, not edited
    // A mixer yields four values in a fixed order: kind, capacity, uniformity and plain name.
    ASSERT_EQ(chosen.size(), 4u);
    EXPECT_EQ(chosen[0].toInt(), 3);
    EXPECT_DOUBLE_EQ(chosen[1].toDouble(), 2000);
    EXPECT_DOUBLE_EQ(chosen[2].toDouble(), 0.95);
    EXPECT_EQ(chosen[3].toString(), QStringLiteral("Смеситель периодического действия: СГК-2000"));

    // A model of another kind is not located until its kind is chosen.
    {
        TModalDriverScope driver([&](QDialog& dialog) {
            auto* b = dynamic_cast<TfmSelModelDozator*>(&dialog);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->windowTitle(), QStringLiteral("Виды дозаторов"));
            EXPECT_EQ(b->fdsGroups.FieldByName(QStringLiteral("DOZATOR_TYPE_ID")).AsInteger(), 4);
            // Model 2 was asked for together with kind 4 but belongs to kind 5. The window
            // therefore opens on kind 4 with model 3 current.
            EXPECT_EQ(b->DefaultDataSet()->FieldByName(QStringLiteral("DOZATOR_ID")).AsInteger(), 3);
            SelectNode(b->dbtGroups, 5);
            // Once kind 5 is selected, the requested model 2 is located after all.
            EXPECT_EQ(b->DefaultDataSet()->FieldByName(QStringLiteral("DOZATOR_ID")).AsInteger(), 2);
            b->bbOk->click();
        });
        const TAbstDctBrowserParams r = TfmSelModelDozator::SelectModel(Context, 4, 2, chosen);
        EXPECT_EQ(r.SelKey, 2);
        EXPECT_EQ(r.SelName, QStringLiteral("Многокомпонентный весовой дозатор: <FONT COLOR = \"clRed\">ДВМ-2000</FONT>"));
    }
    // A dosing unit yields five values: kind, lower limit, upper limit, error and plain name. The
    // list still held the mixer's four, so a size of 5 and not 9 shows that it is replaced rather
    // than extended.
    ASSERT_EQ(chosen.size(), 5u);
    // This is the kind the user ended on, 5, not the 4 passed in.
    EXPECT_EQ(chosen[0].toInt(), 5);
    EXPECT_DOUBLE_EQ(chosen[1].toDouble(), 20);
    EXPECT_DOUBLE_EQ(chosen[2].toDouble(), 2000);
    EXPECT_DOUBLE_EQ(chosen[3].toDouble(), 0.5);
    EXPECT_EQ(chosen[4].toString(), QStringLiteral("Многокомпонентный весовой дозатор: ДВМ-2000"));

    // Cancel.
    TModalDriverScope driver([&](QDialog& dialog) { dynamic_cast<TfmAbstDctBrowser&>(dialog).bbCancel->click(); });
    // Model 3 does belong to kind 4, so the cancelled result comes from the button and not from a
    // failed search.
    EXPECT_TRUE(TfmSelModelDozator::SelectModel(Context, 4, 3, chosen).Canceled);
}

} // namespace

namespace {

// The extra constraint is in place before the window opens, so its writes already meet the rule.
// The window's own checks let the name pass and the refusal comes from the database.
TEST_F(TechViewEquipment, AWriteTheDatabaseRefusesIsToldOnceAndTheTypedRowStaysForMending)
{
    // A rule of the database the window does not know of.
    Exec(QStringLiteral("alter table LIB_TOOLS_DOZATOR add constraint CHK_TEST_NO_NAME check (NAME <> 'Запрет')"));
    auto* b = Open<TfmTechViewEquipment>();
    SelectNode(b->dbtGroups, 4);
    AddModel(b);
    // The default name satisfies the constraint, so the row is posted first and the refused write
    // that follows is a change of an existing row.
    QTest::keyClick(b->dgrDDB, Qt::Key_Return);
    TDataSet* ds = b->DefaultDataSet();
    ASSERT_EQ(ds->State(), dsBrowse);
    const int row = GridRowOf(*b->dgrDDB, 0, QStringLiteral("Новый дозатор"));
    ASSERT_GE(row, 0);
    Boxes.Clear();
    TypeIntoGridCell(*b->dgrDDB, row, 0, QStringLiteral("Запрет"));
    // Exactly one box: the failed post must not be reported again while the cell and the row are
    // being left.
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_TRUE(Boxes.Boxes().front().Text.startsWith(QStringLiteral("Модель не записана: "))) << Boxes.Boxes().front().Text.toStdString();
    EXPECT_NE(Boxes.Boxes().front().Text, QStringLiteral("Заполните все поля!"));
    // The user's edit is still there to mend.
    EXPECT_EQ(ds->State(), dsEdit);
    // The refused text is still in the field, so the user can correct it instead of typing the row
    // anew.
    EXPECT_EQ(ds->FieldByName(QStringLiteral("NAME")).AsString(), QStringLiteral("Запрет"));
    Boxes.Clear();
    // Correcting the same cell posts normally, which shows that the failed write has not spoiled
    // the window's open transaction.
    TypeIntoGridCell(*b->dgrDDB, row, 0, QStringLiteral("ДВК-9"));
    EXPECT_TRUE(Boxes.Boxes().empty());
    EXPECT_EQ(ds->State(), dsBrowse);
    b->bbOk->click();
    Pump();
    EXPECT_EQ(StoredDozators(QStringLiteral("ДВК-9")), 1);
    EXPECT_EQ(StoredDozators(QStringLiteral("Запрет")), 0);
}

// The binding window of a model, driven as the user drives it.
class DozatorFixRaw : public TechViewEquipment {
protected:
    // Reads over a separate connection, so it counts the bindings that are committed, not those
    // pending in an open window.
    int Bindings(int model)
    {
        return Scalar(QStringLiteral("select count(*) from LIB_TOOLS_DOZATOR_ALLOWED_RAW where DOZATOR_ID = ?"), {model}).toInt();
    }
    // Opens the lookup list of the cell and picks the group by its name.
    static void PickGroup(TfmTechDozatorFixRaw* w, int row, const QString& name)
    {
        ClickGridCell(*w->dgrDDB, row, 0);
        // F2 opens the cell's editor, which for this column must be a combo box. The cast gives
        // null for no editor or another type, and the assertion then leaves this helper but not
        // the test that called it.
        QTest::keyClick(w->dgrDDB, Qt::Key_F2);
        QApplication::processEvents();
        auto* combo = qobject_cast<QComboBox*>(w->dgrDDB->InplaceEditor());
        ASSERT_NE(combo, nullptr);
        // findText gives -1 when the list does not offer the group.
        const int at = combo->findText(name);
        ASSERT_GE(at, 0) << name.toStdString();
        combo->setCurrentIndex(at);
        // This Return ends the cell's editor. The row itself stays in insert state until the
        // caller sends a second Return to the grid.
        QTest::keyClick(combo, Qt::Key_Return);
        QApplication::processEvents();
    }
};

// Takes one group through binding, a refused duplicate, unbinding and binding again inside a
// single dialog. A second dialog then shows that Cancel drops an unbinding.
TEST_F(DozatorFixRaw, GroupsAreBoundPickedByNameOnceEachAndUnboundAfterTheQuestion)
{
    const int model = 2; // ДВМ-2000 of kind 5
    // The starting number is measured, so the later checks are relative and do not depend on how
    // many bindings the database comes with.
    const int before = Bindings(model);
    // Picks a group that model 2 does not have yet. Ordering by name makes the choice the same on
    // each run.
    const QString first = Scalar(QStringLiteral("select first 1 RAW_GROUP_NAME from V_RAW_GROUPS where RAW_GROUP_ID <> 1 and "
                                                "RAW_GROUP_ID not in (select RAW_GROUP_ID from LIB_TOOLS_DOZATOR_ALLOWED_RAW "
                                                "where DOZATOR_ID = 2) order by RAW_GROUP_NAME"))
                              .toString();
    ASSERT_FALSE(first.isEmpty());
    auto* b = Open<TfmTechViewEquipment>();
    SelectNode(b->dbtGroups, 5);
    b->SetActiveControl(b->dgrDDB);
    ASSERT_EQ(b->DefaultDataSet()->FieldByName(QStringLiteral("DOZATOR_ID")).AsInteger(), model);
    ASSERT_TRUE(b->acAllowedRaws->isVisible());
    ASSERT_TRUE(b->acAllowedRaws->isEnabled());
    EXPECT_EQ(b->acAllowedRaws->text(), QStringLiteral("Допустимые компоненты"));
    // A failed assertion inside the driver leaves just the lambda, so this counter confirms after
    // the call that the expected window did appear.
    int shown = 0;
    TModalDriverScope driver([&](QDialog& dialog) {
        auto* w = dynamic_cast<TfmTechDozatorFixRaw*>(&dialog);
        ASSERT_NE(w, nullptr);
        ++shown;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Привязка компонентов сырья за дозатором"));
        EXPECT_EQ(w->DozatorID(), model);
        ASSERT_EQ(w->dgrDDB->Columns().Count(), 1);
        EXPECT_EQ(w->dgrDDB->Columns()[0]->Title().Caption(), QStringLiteral("Наименование"));
        TDataSet* ds = w->DefaultDataSet();
        EXPECT_EQ(testing_support::GridRows(*w->dgrDDB), before);
        // A new binding: the group picked from the list.
        w->SetActiveControl(w->dgrDDB);
        w->acAdd->trigger();
        QApplication::processEvents();
        ASSERT_EQ(ds->State(), dsInsert);
        // The inserted row is the current one, so its position is taken from the grid.
        const int row = w->dgrDDB->currentIndex().row();
        PickGroup(w, row, first);
        QTest::keyClick(w->dgrDDB, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(ds->State(), dsBrowse);
        EXPECT_EQ(testing_support::GridRows(*w->dgrDDB), before + 1);
        EXPECT_GE(GridRowOf(*w->dgrDDB, 0, first), 0);
        testing_support::SaveShot(w, "tech-dozator-fix-raw");
        // The same group again: refused in the program's words, the new row goes.
        Boxes.Clear();
        w->acAdd->trigger();
        QApplication::processEvents();
        PickGroup(w, w->dgrDDB->currentIndex().row(), first);
        QTest::keyClick(w->dgrDDB, Qt::Key_Return);
        QApplication::processEvents();
        // The duplicate is refused when the row is posted, with a single message. The row is then
        // dropped instead of staying in editing, so the count remains at one above the start.
        EXPECT_EQ(BoxTexts(), std::vector<QString>{QStringLiteral("Данный компонент уже привязан за дозатором.")});
        EXPECT_EQ(ds->State(), dsBrowse);
        EXPECT_EQ(testing_support::GridRows(*w->dgrDDB), before + 1);
        // Unbound after its question with the group's name.
        Boxes.Clear();
        // The delete command works on the current row, so the group's row is looked up again and
        // clicked first.
        ClickGridCell(*w->dgrDDB, GridRowOf(*w->dgrDDB, 0, first), 0);
        w->acDelete->trigger();
        QApplication::processEvents();
        EXPECT_EQ(BoxTexts(), std::vector<QString>{QStringLiteral("Удалить %1 ?").arg(first)});
        EXPECT_EQ(testing_support::GridRows(*w->dgrDDB), before);
        EXPECT_LT(GridRowOf(*w->dgrDDB, 0, first), 0);
        // Bound once more and kept.
        w->acAdd->trigger();
        QApplication::processEvents();
        PickGroup(w, w->dgrDDB->currentIndex().row(), first);
        QTest::keyClick(w->dgrDDB, Qt::Key_Return);
        QApplication::processEvents();
        // The net change of this dialog is one added binding, since the first one was removed
        // again.
        w->bbOk->click();
    });
    // Blocks until the driver has closed the dialog, so the results can be checked right after it.
    b->acAllowedRaws->trigger();
    EXPECT_EQ(shown, 1);
    // The binding is visible to a separate connection while the equipment window is still open, so
    // the binding window commits on its own.
    EXPECT_EQ(Bindings(model), before + 1); // kept by the binding window's "Сохранить"
    // Cancelled, the binding window keeps nothing of what it was given.
    TModalDriverScope cancel([&](QDialog& dialog) {
        auto* w = dynamic_cast<TfmTechDozatorFixRaw*>(&dialog);
        ASSERT_NE(w, nullptr);
        ClickGridCell(*w->dgrDDB, GridRowOf(*w->dgrDDB, 0, first), 0);
        w->acDelete->trigger();
        QApplication::processEvents();
        // The row is gone from the grid at this point, yet the count after Cancel must still be
        // one above the start.
        EXPECT_LT(GridRowOf(*w->dgrDDB, 0, first), 0);
        w->bbCancel->click();
    });
    b->acAllowedRaws->trigger();
    EXPECT_EQ(Bindings(model), before + 1);
    b->bbOk->click();
    Pump();
    // Looks for the group by name, because an unchanged total alone would not show that the picked
    // group is the one that was kept.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from LIB_TOOLS_DOZATOR_ALLOWED_RAW a join V_RAW_GROUPS g on "
                                    "g.RAW_GROUP_ID = a.RAW_GROUP_ID where a.DOZATOR_ID = 2 and g.RAW_GROUP_NAME = ?"),
                     {first})
                  .toInt(),
              1);
}

} // namespace
