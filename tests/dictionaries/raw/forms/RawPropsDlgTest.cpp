// The raw-material property dialog on the demo raw materials: what it
// shows, its checks on OK, what OK writes and logs, Cancel after every
// picker (object and database unchanged) and the read-only mode.
#include "tests/dictionaries/raw/forms/RawFormsDbFixture.h"

#include "core/forms/FormSupport.h"
#include "dictionaries/framework/browsers/BrowserHost.h"
#include "dictionaries/framework/browsers/GroupsFrame.h"
#include "dictionaries/framework/controls/SimpleGroupPickers.h"
#include "dictionaries/framework/controls/SmallPickers.h"
#include "dictionaries/raw/RawCategory.h"
#include "dictionaries/raw/forms/FmntAffectionFrame.h"
#include "dictionaries/raw/forms/RawFormsHost.h"
#include "dictionaries/raw/forms/RawFrameHooks.h"
#include "dictionaries/raw/forms/RawPropsDlg.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/raw/RawQlt.h"
#include "dictionaries/raw/RawQltTensor.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/forms/BeastPickers.h"
#include "dictionaries/reference/forms/QltTensorList.h"
#include "dictionaries/reference/forms/RawUseConstraintsDict.h"
#include "platform/base/ScopeGuard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace DemoRaw;

namespace {

// Runs the property dialog modally and then compares the raw object, the database rows and the
// event log. Show sets up a driver that hands the editor to one callback and other dialogs to a
// second, then calls Execute, so the checks on the controls run inside the callback while the
// dialog is open. SetUp puts a copy of the browser host into the context, and its WriteEventLog
// collects entries of this type in Log. OK changes the object and writes the log; the database
// follows only when the raw itself is saved.
struct TLogEntry {
    QString Message, Context;
    int Type = 0;
};

class RawPropsDlg : public RawFormsDbTest {
protected:
    void SetUp() override
    {
        RawFormsDbTest::SetUp();
        // The test's context and host, but the event log kept here.
        Host = BrowserHostOf(Context);
        // Only the logging function is replaced; the rest of the copied host stays as it was
        // attached. The lambda holds this fixture, so it must not be called after the fixture is
        // gone.
        Host.WriteEventLog = [this](const QString& m, const QString& c, int t, TFbTransaction*) { Log.push_back({m, c, t}); };
        Context.Browsers = &Host;
    }
    void TearDown() override
    {
        RawFormsDbTest::TearDown();
    }

    // Shows the dialog on the raw; `work` drives it, nested dialogs go to `nested`.
    // `keptWritable`: opened as a window that may change raws opens it.
    int Show(TRaw& raw, bool readOnly, const std::function<void(TfmRawEntryEditor&)>& work,
             const std::function<void(QDialog&)>& nested = {}, bool keptWritable = false)
    {
        // The editor is told by its type. Dialogs opened while `work` runs go to `nested`, and
        // without one they are left as they are. Capturing by reference is enough, because Execute
        // returns before the callbacks go out of scope.
        TModalDriverScope driver([&](QDialog& dialog) {
            if (auto* d = dynamic_cast<TfmRawEntryEditor*>(&dialog))
                work(*d);
            else if (nested)
                nested(dialog);
        });
        // The fourth argument is false for a raw that already exists; the test of a new raw passes
        // true there and therefore calls Execute itself.
        return TfmRawEntryEditor::Execute(Context, &raw, readOnly, false, nullptr, keptWritable);
    }
    // The nested pickers: the group, the first raw category ticked, a kind for
    // the use constraints.
    static void DrivePickers(QDialog& dialog, int groupID)
    {
        // One callback serves all the pickers, since each window is recognised by its type; a
        // window of another type is ignored.
        if (auto* g = dynamic_cast<TfmSimpleGroupObjectBrowser*>(&dialog)) {
            g->frmGroups->SetSelGroupID(groupID);
            g->bbOK->click();
        } else if (auto* c = dynamic_cast<TfmSelObjects*>(&dialog)) {
            QListWidgetItem* item = c->clbObjects->item(0);
            // The tick is flipped, not set, so the choice differs from the stored one in either
            // case: a category the raw has is dropped, one it lacks is added.
            item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            c->bbOK->click();
        } else if (auto* u = dynamic_cast<TfmRawUseConstraintsDict*>(&dialog)) {
            // The kinds come from the hook that PickKinds installs, so that has to be called
            // before the editor is shown.
            u->EditBeasts();
            u->bbOK->click();
        } else if (auto* t = dynamic_cast<TfmRawQltTensorList*>(&dialog)) {
            // Adds a matrix in the window and confirms it; the test of Cancel counts it on the raw
            // while the editor is still open.
            EXPECT_TRUE(t->DM()->AddRawQltTensor(3));
            t->bbOk->click();
        }
    }
    // The chosen kinds replace the ids passed in instead of being added to them, so the outcome
    // does not depend on what was ticked before.
    void PickKinds(std::set<int> kinds)
    {
        // The application, and with it its context, is the test's own.
        BeastMultiPickHookOf(Context) = [kinds](const TBeastDct*, std::set<int>& ids) {
            ids = kinds;
            return true;
        };
    }
    // The three Stored functions ask the database and not the object, so they tell what has been
    // saved from what the dialog changed in memory. This one returns the group's key, the other
    // two a number of rows.
    int StoredGroup(int rawID) { return Count(QStringLiteral("select RAW_GROUP_ID from V_RAW_DICT_RAW where RAW_ID = ?"), {rawID}); }
    int StoredCategories(int rawID) { return Count(QStringLiteral("select count(*) from RAW_RAW_CATEGORIES where RAW_ID = ?"), {rawID}); }
    int StoredConstraints(int rawID)
    {
        return Count(QStringLiteral("select count(*) from V_RAW_USAGE_CONSTRAINTS where RAW_ID = ?"), {rawID});
    }
    // The IDs keep the order of the raw's list, so comparing two results compares the order as
    // well as the members.
    static std::vector<int> CategoryIDs(TRaw& raw)
    {
        std::vector<int> ids;
        for (int i = 0; i < raw.RawCategories().Count(); ++i)
            ids.push_back(raw.RawCategories().Items(i)->ID());
        return ids;
    }

    // Context.Browsers points at this member from SetUp on, so it has to stay in place while
    // windows of the test are open; the base TearDown closes them before the fixture is destroyed.
    TBrowserHost Host;
    // Starts empty in each test, as the framework builds a new fixture for every one.
    std::vector<TLogEntry> Log;
};

} // namespace

TEST_F(RawPropsDlg, ShowsTheRawAsStored)
{
    TRaw& maize = Raw(Maize);
    // Set in memory before the dialog opens: a value that is not exactly zero still has to be
    // shown as a plain "0".
    maize.SetDoze(5e-11);
    const int result = Show(maize, false, [&](TfmRawEntryEditor& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Код (%1) %2").arg(Maize).arg(maize.Name()));
        EXPECT_EQ(d.edtName->text(), maize.Name().trimmed());
        EXPECT_EQ(d.edtShortName->text(), maize.ShortName().trimmed());
        EXPECT_EQ(d.cbxGroup->text(), Raws().GetGroup(GrainsGroup)->Name());
        EXPECT_EQ(d.edtOver100->text(), QStringLiteral("0")); // a dose below 1e-10
        EXPECT_EQ(d.cbxRawUseConstraints->text(), QStringLiteral("нет ограничений"));
        EXPECT_EQ(d.cbxPhytaseTensor->itemText(0), QStringLiteral("Не задано"));
        EXPECT_EQ(d.cbxPhytaseTensor->currentIndex(), 0);
        EXPECT_EQ(d.cbValuta->currentData().toInt(), maize.CurrencyID());
        // No active nutrient: an empty box and a disabled activity.
        EXPECT_TRUE(d.cbActiveQlt->text().isEmpty());
        EXPECT_FALSE(d.ceActivity->isEnabled());
        // isHidden tells whether the widget itself was hidden, while isVisible would also be false
        // because of a hidden parent.
        EXPECT_TRUE(d.cbIsFerment->isHidden());
        EXPECT_TRUE(d.cbIsForPremix->isHidden()); // no premix module
        d.bbCancel->click();
    });
    EXPECT_EQ(result, mrCancel);
    EXPECT_EQ(TfmRawEntryEditor::NumberText(0), QStringLiteral("0"));
    EXPECT_EQ(TfmRawEntryEditor::NumberText(5e-11), QStringLiteral("0"));
    // The Russian interface's decimal comma.
    EXPECT_EQ(TfmRawEntryEditor::NumberText(2.5), QStringLiteral("2,5"));
}

TEST_F(RawPropsDlg, OkRefusesDuplicateNamesAndReportsOnlyTheFirstMissingField)
{
    TRaw& maize = Raw(Maize);
    const QString name = maize.Name();
    const QString wheatName = Raw(Wheat).Name().trimmed();
    const QString wheatShort = Raw(Wheat).ShortName().trimmed();
    const int result = Show(maize, false, [&](TfmRawEntryEditor& d) {
        // Both names are empty, yet one click gives one box, for the full name, and puts the focus
        // there. The three clicks on OK in this test give boxes 0 to 2, and Cancel gives box 3.
        d.edtName->clear();
        d.edtShortName->clear();
        d.bbOK->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.focusWidget(), d.edtName);
        // Now the full name is the wheat's and the short one is new, so only the check of the full
        // name can refuse.
        d.edtName->setText(wheatName);
        d.edtShortName->setText(QStringLiteral("Новое"));
        d.bbOK->click();
        EXPECT_TRUE(d.isVisible());
        // The other way round: the full name is free and the short one is taken, and the focus has
        // to go to the short name.
        d.edtName->setText(QStringLiteral("Кукуруза новая"));
        d.edtShortName->setText(wheatShort);
        d.bbOK->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.focusWidget(), d.edtShortName);
        d.bbCancel->click();
    });
    EXPECT_EQ(result, mrCancel);
    // The cancel of what was typed asked first (the recorder's OK is no No).
    ASSERT_EQ(Boxes.Boxes().size(), 4u);
    EXPECT_EQ(Boxes.Boxes()[3].Text, QStringLiteral("Внесённые изменения не будут сохранены.\r\nЗакрыть окно?"));
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Укажите значение в поле \"Наименование\"!"));
    EXPECT_EQ(Boxes.Boxes()[1].Text, QStringLiteral("Наименование \"%1\" повторяет уже существующее!").arg(wheatName));
    EXPECT_EQ(Boxes.Boxes()[2].Text,
              QStringLiteral("Сокращенное наименование \"%1\" повторяет уже существующее!").arg(wheatShort));
    EXPECT_EQ(maize.Name(), name);
}

TEST_F(RawPropsDlg, CancelUndoesEveryPickerInMemoryAndInTheDatabase)
{
    TRaw& barley = Raw(Barley);
    // The state before is taken from the object and from the database, since Cancel has to leave
    // both as they were.
    const std::vector<int> categories = CategoryIDs(barley);
    const int storedCategories = StoredCategories(Barley);
    const int kinds = barley.BeastList().Count();
    const int tensors = barley.RawQltTensorList().Count();
    PickKinds({3});
    const int result = Show(
        barley, false,
        [&](TfmRawEntryEditor& d) {
            // The pickers are confirmed in their own windows and only the editor is cancelled, so
            // it is the editor that has to undo their choices.
            d.PickGroup();
            EXPECT_EQ(d.cbxGroup->text(), Raws().GetGroup(ProteinGroup)->Name());
            d.PickRawCategories();
            d.PickRawUseConstraints();
            EXPECT_NE(d.cbxRawUseConstraints->text(), QStringLiteral("нет ограничений"));
            d.EditRawQltTensors();
            // The matrix is on the raw itself while the editor is still open, not just after OK,
            // so Cancel has to take it off again.
            EXPECT_EQ(barley.RawQltTensorList().Count(), tensors + 1);
            // With a typed change Cancel asks before closing; the recorder's default answer lets
            // it go on.
            d.edtName->setText(QStringLiteral("Ячмень изменённый"));
            d.bbCancel->click();
        },
        [](QDialog& dialog) { DrivePickers(dialog, ProteinGroup); });
    EXPECT_EQ(result, mrCancel);
    EXPECT_EQ(barley.GroupID(), GrainsGroup);
    EXPECT_EQ(CategoryIDs(barley), categories);
    EXPECT_EQ(barley.BeastList().Count(), kinds);
    EXPECT_EQ(barley.RawQltTensorList().Count(), tensors);
    // An equal count is not enough: a matrix added and taken away again must not leave the list
    // marked as changed.
    EXPECT_FALSE(barley.RawQltTensorList().Modified());
    EXPECT_FALSE(barley.Modified());
    EXPECT_EQ(barley.RawUseConstraints().Count(), 0); // read again: nothing was stored
    EXPECT_EQ(StoredGroup(Barley), GrainsGroup);
    EXPECT_EQ(StoredCategories(Barley), storedCategories);
    EXPECT_EQ(StoredConstraints(Barley), 0);
    EXPECT_TRUE(Log.empty());
}

TEST_F(RawPropsDlg, OkWritesThePickersChoicesAndLogsTheChange)
{
    TRaw& barley = Raw(Barley);
    const std::vector<int> categories = CategoryIDs(barley);
    PickKinds({3});
    const int result = Show(
        barley, false,
        [&](TfmRawEntryEditor& d) {
            d.PickGroup();
            d.PickRawCategories();
            d.PickRawUseConstraints();
            // The blanks around the text are there to be cut; the raw receives the trimmed
            // comment.
            d.edtComment->setText(QStringLiteral("  с поля  "));
            d.bbOK->click();
        },
        [](QDialog& dialog) { DrivePickers(dialog, ProteinGroup); });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(barley.GroupID(), ProteinGroup);
    EXPECT_NE(CategoryIDs(barley), categories);
    EXPECT_EQ(barley.Comment(), QStringLiteral("с поля"));
    ASSERT_NE(barley.RawUseConstraints().GetByBeastID(3), nullptr);
    ASSERT_EQ(Log.size(), 1u);
    EXPECT_EQ(Log[0].Message, QStringLiteral("Изменение свойств сырья %1 в справочнике").arg(barley.ShortName()));
    EXPECT_EQ(Log[0].Context, QStringLiteral("Сырье \"%1\" (ID=%2)").arg(barley.ShortName()).arg(Barley));
    // Type 2 goes with a change, type 1 with a newly created raw.
    EXPECT_EQ(Log[0].Type, 2);
    // Nothing is stored before the dictionary saves the raw.
    EXPECT_EQ(StoredGroup(Barley), GrainsGroup);
    EXPECT_EQ(StoredConstraints(Barley), 0);
    // Only here do the choices reach the tables: the stored group goes from GrainsGroup to
    // ProteinGroup and the constraints from 0 to 1.
    ASSERT_TRUE(barley.Save(nullptr));
    EXPECT_EQ(StoredGroup(Barley), ProteinGroup);
    EXPECT_EQ(StoredConstraints(Barley), 1);
}

TEST_F(RawPropsDlg, ANewRawIsLoggedAsCreated)
{
    TRaw* raw = NewRaw(QStringLiteral("Сорго опытное"));
    raw->SetShortName(QStringLiteral("Сорго оп."));
    TModalDriverScope driver([&](QDialog& dialog) {
        auto* d = dynamic_cast<TfmRawEntryEditor*>(&dialog);
        ASSERT_NE(d, nullptr);
        // A combo box without a selection has index -1; only then is the first feed type taken, so
        // a type the new raw already has is kept.
        if (d->cbFeedType->currentIndex() < 0)
            d->cbFeedType->setCurrentIndex(0);
        d->bbOK->click();
    });
    EXPECT_EQ(TfmRawEntryEditor::Execute(Context, raw, false, true, nullptr), mrOk);
    ASSERT_EQ(Log.size(), 1u);
    EXPECT_EQ(Log[0].Message, QStringLiteral("Создание нового сырья Сорго оп. в справочнике"));
    EXPECT_EQ(Log[0].Type, 1);
}

TEST_F(RawPropsDlg, ReadOnlyKeepsTheExternalKeyAndTheLossEditableAndOkWritesThem)
{
    // The answer has to be in place before the dialog is shown, as the test expects the loss box
    // to be open for input under it.
    RawFormsHostOf(Context).PctLostByRaw = [](const TAppContext&) { return true; };
    // As the raw-material window opens a raw of the program: the window may change raws.
    TRaw& maize = Raw(Maize);
    const QString name = maize.Name();
    int tensorWindows = 0;
    const int result = Show(maize, true, [&](TfmRawEntryEditor& d) {
        EXPECT_TRUE(d.windowTitle().endsWith(QStringLiteral("(ТОЛЬКО ПРОСМОТР)")));
        EXPECT_TRUE(d.edtName->isReadOnly());
        EXPECT_TRUE(d.edtShortName->isReadOnly());
        EXPECT_FALSE(d.edtExternalID->isReadOnly());
        EXPECT_TRUE(d.edtExternalID->isEnabled());
        EXPECT_FALSE(d.edtCoeffLoss->isReadOnly());
        EXPECT_TRUE(d.edtCoeffLoss->isEnabled());
        EXPECT_FALSE(d.btnGroup->isEnabled());
        EXPECT_FALSE(d.btnRawCategories->isEnabled());
        EXPECT_FALSE(d.btnRawUseConstraints->isEnabled());
        EXPECT_FALSE(d.cbValuta->isEnabled());
        EXPECT_TRUE(d.btnRawQltTensor->isEnabled()); // the matrices open read-only
        // Opens the matrix window on top of the editor. Show passes it to the second callback,
        // which checks that it is read-only and counts it.
        d.btnRawQltTensor->click();
        // Typed as a user would: into the two boxes, then OK.
        d.edtExternalID->selectAll();
        QTest::keyClicks(d.edtExternalID, QStringLiteral("X-1"));
        d.edtCoeffLoss->selectAll();
        // Typed with a point although numbers are shown with a decimal comma; it still has to give
        // 2.5.
        QTest::keyClicks(d.edtCoeffLoss, QStringLiteral("2.5"));
        // Key presses have no effect on a read-only line edit, whereas setText would change its
        // text all the same. That is why the boxes are typed into here, and why the name has to
        // come out unchanged.
        QTest::keyClicks(d.edtName, QStringLiteral("zz"));
        d.bbOK->click();
    }, [&](QDialog& dialog) {
        auto* tensors = dynamic_cast<TfmRawQltTensorList*>(&dialog);
        ASSERT_NE(tensors, nullptr);
        EXPECT_TRUE(tensors->FormReadOnly());
        ++tensorWindows;
    }, true);
    EXPECT_EQ(tensorWindows, 1);
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(maize.ExternalID(), QStringLiteral("X-1"));
    EXPECT_NEAR(maize.PctLost(), 2.5, 1e-9);
    EXPECT_EQ(maize.Name(), name);
    EXPECT_TRUE(maize.Modified());
    ASSERT_EQ(Log.size(), 1u);
    EXPECT_EQ(Log[0].Type, 2);
}

TEST_F(RawPropsDlg, ReadOnlyCancelOrAWindowThatMayChangeNothingWritesNothing)
{
    TRaw& maize = Raw(Maize);
    const QString externalID = maize.ExternalID();
    // The first round opens the box for the external key, types into it and cancels. In the second
    // the window may change nothing, so the box takes no input and OK is pressed instead. Both
    // rounds use the same raw, so the first has to leave it unmodified for the second to start
    // from the same state.
    for (const bool windowMayChange : {true, false}) {
        SCOPED_TRACE(windowMayChange);
        const int result = Show(maize, true, [&](TfmRawEntryEditor& d) {
            EXPECT_EQ(d.edtExternalID->isEnabled() && !d.edtExternalID->isReadOnly(), windowMayChange);
            QTest::keyClicks(d.edtExternalID, QStringLiteral("X-1"));
            if (windowMayChange)
                d.bbCancel->click();
            else
                d.bbOK->click();
        }, {}, windowMayChange);
        // In the second round even the OK button must not end in mrOk, since nothing was open to
        // be changed.
        EXPECT_NE(result, mrOk);
        EXPECT_EQ(maize.ExternalID(), externalID);
        EXPECT_FALSE(maize.Modified());
        EXPECT_TRUE(Log.empty());
    }
}

TEST_F(RawPropsDlg, ThePremixSourceShowsTheActiveNutrientWithThePremixModule)
{
    // Both hooks are set before the dialog is shown; the second stands for the nutrient picker and
    // confirms nutrient 7.
    RawFormsHostOf(Context).PremixModulePresent = [] { return true; };
    RawFormsHostOf(Context).PickQlt = [](const TAppContext&, int& id, QString& name) {
        id = 7;
        name = QStringLiteral("Протеин");
        return true;
    };
    TRaw& chol = Raw(Chol60);
    Show(chol, false, [&](TfmRawEntryEditor& d) {
        EXPECT_FALSE(d.cbIsForPremix->isHidden());
        // Unticked by code first, so that the click always ticks the box whatever the raw has
        // stored. Unlike setChecked, click also emits the clicked signal, as a user's press would.
        d.cbIsForPremix->setChecked(false);
        d.cbIsForPremix->click();
        EXPECT_FALSE(d.gbActiveQlt->isHidden());
        d.PickActiveQlt();
        // The picked key arrives from the hook, and 0 stands for no nutrient after clearing. The
        // activity box is enabled with the one and disabled with the other.
        EXPECT_EQ(d.FPrimaryQltID, 7);
        EXPECT_TRUE(d.ceActivity->isEnabled());
        d.ClearActiveQlt();
        EXPECT_EQ(d.FPrimaryQltID, 0);
        EXPECT_FALSE(d.ceActivity->isEnabled());
        // The second click unticks the box, and the group of the active nutrient disappears with
        // it.
        d.cbIsForPremix->click();
        EXPECT_TRUE(d.gbActiveQlt->isHidden());
        // Runs only when the variable names a folder for pictures. The box is ticked once more so
        // that the picture shows the group; nothing is checked here.
        if (qEnvironmentVariableIsSet("PABULON_SHOTS")) {
            d.cbIsForPremix->click();
            d.grab().save(QDir(qEnvironmentVariable("PABULON_SHOTS")).filePath(QStringLiteral("raw-props-dialog.png")));
        }
        d.bbCancel->click();
    });
}

TEST_F(RawPropsDlg, TheActiveNutrientIsShownAndAnUntouchedActivityIsNotRewritten)
{
    TRaw& chol = Raw(Chol60);
    chol.SetPrimaryQltID(88);
    const double stored = chol.RawQltList().ReadQlt(88);
    Show(chol, false, [&](TfmRawEntryEditor& d) {
        EXPECT_EQ(d.cbActiveQlt->text(), QltDct()->GetByID(88)->QltName());
        EXPECT_TRUE(d.ceActivity->isEnabled());
        // The box shows the stored number as a fraction of a million: 0.5 is stored further down
        // as 500000, so 0.448 stands for about 448000.
        EXPECT_NEAR(d.ceActivity->value(), 0.448, 1e-4);
        d.bbOK->click();
    });
    // Compared to double precision, so an OK that wrote the displayed, possibly rounded, figure
    // back would be noticed.
    EXPECT_DOUBLE_EQ(chol.RawQltList().ReadQlt(88), stored);
    Show(chol, false, [&](TfmRawEntryEditor& d) {
        d.ceActivity->setValue(0.5);
        d.bbOK->click();
    });
    EXPECT_DOUBLE_EQ(chol.RawQltList().ReadQlt(88), 500000);
}

TEST_F(RawPropsDlg, TheEnzymeCategoriesOfAnEnzymeUsedWithAMatrixStay)
{
    // These rows place raw 2030 in a recipe that uses an enzyme matrix: the RCPREP row joins the
    // raw to recipe 1, whose FERMENT_ADD_MX_ID is set, and document 1 supplies the number 101 that
    // the message has to name.
    for (const char* sql : {"insert into RAW_FERMENT_EXT values (2030, 1)",
                            "insert into DOC_DCT (DOC_ID, DOC_TYPE_ID, DOC_NUM) values (1, 21, 101)",
                            "insert into RCPLIST (RCP_ID, FERMENT_ADD_MX_ID) values (1, 1)",
                            "insert into RCPREP (RCPREP_ID, RCP_ID, RAW_ID) values (10, 1, 2030)"})
        Exec(QString::fromUtf8(sql));
    TRaw& premix = Raw(Premix);
    const int categories = premix.FermentCategories().Count();
    int pickers = 0;
    Show(premix, false, [&](TfmRawEntryEditor& d) {
        const QString shown = d.edtFermentCategories->text();
        d.PickFermentCategories();
        EXPECT_EQ(d.edtFermentCategories->text(), shown);
        d.bbOK->click();
    }, [&](QDialog&) { ++pickers; });
    // The refusal has to come before the picker opens, so the second callback, which only counts
    // dialogs, is never reached. The single box also shows that the OK afterwards raised no
    // message of its own.
    EXPECT_EQ(pickers, 0);
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    // Only the beginning is compared, as far as the number of the recipe; what may follow it is
    // left open.
    EXPECT_TRUE(Boxes.Boxes()[0].Text.startsWith(
        QStringLiteral("Изменить категорию фермента невозможно.\r\nДанное сырьё входит в рецепты, в которых используется матрица "
                       "аддитивности ферментов: \r\nрецепт №101")))
        << Boxes.Boxes()[0].Text.toStdString();
    EXPECT_EQ(premix.FermentCategories().Count(), categories);
    EXPECT_FALSE(premix.FermentCategories().Modified());
}

TEST_F(RawPropsDlg, TheRawWindowsHooksOpenTheseDialogs)
{
    // The hook was filled by WireRawForms in the fixture's Wire; it is checked before it is
    // called.
    ASSERT_TRUE(RawFrameHooksOf(Context).EditRaw);
    std::vector<QString> shown;
    TModalDriverScope driver([&](QDialog& dialog) {
        // The meta object gives the name of the dialog's real class even through a QDialog
        // reference, provided that class declares Q_OBJECT. Rejecting each window makes its hook
        // report a cancel, as mrCancel or false.
        shown.push_back(dialog.metaObject()->className());
        dialog.reject();
    });
    EXPECT_EQ(RawFrameHooksOf(Context).EditRaw(Context, &Raw(Maize), false, false, nullptr, false), mrCancel);
    int id = 7;
    QString name;
    EXPECT_FALSE(RawFormsHostOf(Context).PickQlt(Context, id, name)); // the nutrient dictionary, cancelled
    EXPECT_FALSE(RawFormsHostOf(Context).PickAltQltGroup(Context, id, name));
    double dose = 10;
    EXPECT_FALSE(RawFrameHooksOf(Context).ConvertRawQltListToRawQlt(Context, &Raw(Maize), dose));
    EXPECT_FALSE(RawFrameHooksOf(Context).ShowBaseQltList(Context, QStringLiteral("Базовые показатели питательности")));
    // Compares the windows in the order of the calls above, exactly one for each hook.
    EXPECT_EQ(shown, (std::vector<QString>{QStringLiteral("TfmRawEntryEditor"), QStringLiteral("TfmQltDict"),
                                           QStringLiteral("TfmAltQltGroupsDict"),
                                           QStringLiteral("TfmConvertRawQltListToRawQltDlg"),
                                           QStringLiteral("TfmRawBaseQltList")}));
    // Created without a parent, so the unique_ptr is the only owner and deletes the frame.
    std::unique_ptr<QWidget> frame(RawFrameHooksOf(Context).CreateFmntAffectedFrame(Context, nullptr));
    EXPECT_NE(qobject_cast<TframeFmntAffected*>(frame.get()), nullptr);
}
