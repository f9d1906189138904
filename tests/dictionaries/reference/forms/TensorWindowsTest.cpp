// The tensor windows in the reference dictionaries' context: the entry editor with its
// grid and chart, the dose dialog, the tensor list by animal kind and the
// phytase version window, which writes only on OK and forgets on Cancel.
#include "tests/dictionaries/reference/forms/ReferenceFormsDbFixture.h"

#include "core/database/QueryHelpers.h"
#include "core/forms/FormSupport.h"
#include "dictionaries/reference/PhytaseTensor.h"
#include "dictionaries/reference/forms/PhytaseTensorDict.h"
#include "dictionaries/reference/forms/QltTensorEntryEditor.h"
#include "dictionaries/reference/forms/QltTensorList.h"
#include "platform/grid/DBGridEh.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QDir>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QSpinBox>
#include <QTest>

namespace {

// Each window is driven as a user would drive it, and the outcome is read back from the in-memory
// tensors, the controls or the FTU_TENSOR_LIST table. The editor and list tests build a version
// with VersionWithMatrix and show a window over its tensor or list directly. The version tests
// insert a row by SQL, call Load and run ShowAppVersions, whose modal dialogs are answered by a
// TModalDriverScope callback. PickKind supplies the animal kind, and Boxes gathers the messages,
// so a test clears it before counting them.
std::vector<double> Xs(const QXYSeries* series)
{
    std::vector<double> xs;
    // Points are taken in series order, so comparing the result with a literal checks the order of
    // the doses as well as their values.
    for (const QPointF& p : series->points())
        xs.push_back(p.x());
    return xs;
}

class TensorWindows : public ReferenceFormsDbTest {
protected:
    void SetUp() override
    {
        ReferenceFormsDbTest::SetUp();
    }
    void TearDown() override
    {
        ReferenceFormsDbTest::TearDown();
    }
    // The pointer is dereferenced without a check, so call this only where PhytaseTensorDct()
    // returns a dictionary, as in a test body after SetUp.
    TPhytaseTensorListVersionDct& Versions() { return *PhytaseTensorDct(); }
    // A new version with the matrix of layers (24): crude protein (7) and
    // dry matter (18) at doses 0 and 35.
    TPhytaseTensorListVersion* VersionWithMatrix(const QString& name)
    {
        TPhytaseTensorListVersion* v = Versions().NewPhytaseTensorListVersion(name);
        TAbstQltTensor* t = v->PhytaseTensorList()->NewAbstQltTensor(24);
        // The four coefficients all differ, so a value read back identifies its nutrient and dose:
        // 6.0 can only be dry matter at dose 35, and 2.0 only crude protein at 35.
        t->SetCoefficient(7, 0, 1.0);
        t->SetCoefficient(7, 35, 2.0);
        t->SetCoefficient(18, 0, 5.0);
        t->SetCoefficient(18, 35, 6.0);
        return v;
    }
    // The kind the picker answers.
    void PickKind(int kind)
    {
        // The hook outlives this call, which is why kind is captured by value. Returning true
        // reports that a choice was made. The answer stays in force until the next PickKind, so a
        // test sets a new one before each different pick.
        BeastPickHookOf(Context) = [kind](const TBeastDct*, int& id, const QString&) {
            id = kind;
            return true;
        };
    }

private:
};

// ---------------------------------------------------------------- entry editor

TEST_F(TensorWindows, TheEditorShowsADoseColumnPerDoseAndTheCurveOfTheCurrentNutrient)
{
    TAbstQltTensor* tensor = VersionWithMatrix(QStringLiteral("Тест"))->PhytaseTensorList()->GetByBeastID(24);
    // The last argument is the read-only flag; false leaves the grid editable. The editor works on
    // this very tensor, so the edits below can be read back through the same pointer.
    TfmQltTensorEntryEditor editor(Context, nullptr, tensor, false);
    editor.show();
    TMemTableEh& table = editor.DM()->mdsMain;
    ASSERT_TRUE(table.FindField(QStringLiteral("Dose_0")));
    ASSERT_TRUE(table.FindField(QStringLiteral("Dose_35")));
    EXPECT_EQ(table.RecordCount(), 2);
    // Dry matter (sequence 100) comes before crude protein (300).
    EXPECT_EQ(editor.DM()->CurrQltID(), 18);
    // The point series holds exactly the stored doses, whereas the line is sampled every ten units
    // and runs on to 40, the first step beyond the last dose of 35.
    EXPECT_EQ(Xs(editor.srcPoint), (std::vector<double>{0, 35}));
    EXPECT_DOUBLE_EQ(editor.srcPoint->at(1).y(), 6.0);
    EXPECT_EQ(Xs(editor.srcLine), (std::vector<double>{0, 10, 20, 30, 40}));
    EXPECT_TRUE(editor.Chart->title().contains(QStringLiteral("Животное")));

    table.Locate(QStringLiteral("QLT_ID"), 7);
    EXPECT_DOUBLE_EQ(editor.srcPoint->at(1).y(), 2.0); // the chart follows the row
    // The change follows the dataset's order of Edit, assignment and Post, and the results are
    // read after Post. The 2.0 at dose 35 then has to be 3.0 both in the tensor and in the chart.
    table.Edit();
    table.FieldByName(QStringLiteral("Dose_35")).SetValue(3.0);
    table.Post();
    EXPECT_DOUBLE_EQ(tensor->GetCoefficient(7, 35).toDouble(), 3.0);
    EXPECT_DOUBLE_EQ(editor.srcPoint->at(1).y(), 3.0);
    // An emptied cell deletes the point.
    table.Edit();
    table.FieldByName(QStringLiteral("Dose_0")).SetText(QString());
    table.Post();
    // A null point tells a deleted dose from a coefficient of zero. The nutrient itself still has
    // its value at dose 35, so GetQltTensorValues(7) can be dereferenced here.
    EXPECT_EQ(tensor->GetQltTensorValues(7)->GetByDose(0), nullptr);
}

TEST_F(TensorWindows, NewDoseColumnsComeFromTheDialogWhichRefusesMissingAndNonPositiveDoses)
{
    TAbstQltTensor* tensor = VersionWithMatrix(QStringLiteral("Дозы"))->PhytaseTensorList()->GetByBeastID(24);
    TfmQltTensorEntryEditor editor(Context, nullptr, tensor, false);
    editor.show();
    EXPECT_TRUE(editor.acAddCol->isEnabled());
    // Counts how often the callback gets as far as pressing OK. The value 1 at the end shows that
    // the dialog was opened, and that the refused OK kept the same dialog instead of starting
    // another.
    int attempts = 0;
    TModalDriverScope driver([&](QDialog& dialog) {
        auto* dlg = dynamic_cast<TfmQltTensorDoseDlg*>(&dialog);
        // A fatal assertion inside the lambda leaves only the lambda, not the test; attempts would
        // then still be 0 and the check after AddColumns would fail too.
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Добавить колонки с дозами"));
        EXPECT_EQ(dlg->mdsMain.RecordCount(), 1);
        // The row count is applied by an explicit call after the spin box is set, which takes the
        // table from one row to two.
        dlg->edtDoseCount->setValue(2);
        dlg->ApplyRowCount();
        ASSERT_EQ(dlg->mdsMain.RecordCount(), 2);
        // Go to the first row explicitly, since the steps below rely on the position: 25 goes into
        // row one, and Next then leads to the row that is still empty.
        dlg->mdsMain.First();
        dlg->mdsMain.Edit();
        // Zero is turned down as soon as the text is set, before any Post: the field stays null
        // and a message is issued. The row remains in edit mode, so 25 can follow at once.
        dlg->mdsMain.FieldByName(QStringLiteral("VALUE")).SetText(QStringLiteral("0"));
        EXPECT_TRUE(dlg->mdsMain.FieldByName(QStringLiteral("VALUE")).IsNull()); // refused
        dlg->mdsMain.FieldByName(QStringLiteral("VALUE")).SetText(QStringLiteral("25"));
        dlg->mdsMain.Post();
        ++attempts;
        dlg->bbOK->click(); // the second row has no dose yet
        EXPECT_TRUE(dlg->isVisible());
        dlg->mdsMain.Next();
        dlg->mdsMain.Edit();
        dlg->mdsMain.FieldByName(QStringLiteral("VALUE")).SetText(QStringLiteral("35"));
        dlg->mdsMain.Post();
        dlg->bbOK->click();
    });
    editor.AddColumns();
    EXPECT_EQ(attempts, 1);
    const auto texts = [&] {
        QStringList t;
        for (const auto& b : Boxes.Boxes())
            t << b.Text;
        return t;
    }();
    // QStringList::contains compares whole strings here, so the leading space belongs to the
    // expected message.
    EXPECT_TRUE(texts.contains(QStringLiteral(" Значение должно быть больше нуля.")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Укажите значение дозы для всех новых колонок.")));
    std::vector<double> doses;
    tensor->GetDoseList(doses, true);
    // Dose 25 is listed although no coefficient was entered for it, and the repeated 35 yields no
    // second entry.
    EXPECT_EQ(doses, (std::vector<double>{0, 25, 35})); // 35 was there already
    EXPECT_TRUE(editor.DM()->mdsMain.FindField(QStringLiteral("Dose_25")));
}

TEST_F(TensorWindows, AReadOnlyEditorOffersTheChartOnly)
{
    TAbstQltTensor* tensor = VersionWithMatrix(QStringLiteral("Просмотр"))->PhytaseTensorList()->GetByBeastID(24);
    TfmQltTensorEntryEditor editor(Context, nullptr, tensor, true);
    editor.show();
    for (QAction* a : {editor.acAddCol, editor.acDelCol, editor.acEditQltList})
        EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
    EXPECT_TRUE(editor.dgrQltTensor->ReadOnly());
    EXPECT_TRUE(editor.acChartZoomIn->isEnabled());
    // The chart starts out visible, so a single trigger hides it; this action keeps working in
    // read-only mode.
    editor.acChartVisible->trigger();
    EXPECT_FALSE(editor.pnlChart->isVisible());
    // Both methods are called directly, past the hidden actions, so they have to honour the
    // read-only flag themselves. No modal driver is installed here to answer a dialog. The count
    // of 2 stands for the untouched doses 0 and 35.
    editor.AddColumns();
    editor.DeleteColumn();
    EXPECT_EQ(tensor->DoseCount(), 2);
}

// ---------------------------------------------------------------- tensor list

TEST_F(TensorWindows, KindsAreAddedCopiedAndDeletedAndADuplicateIsRefused)
{
    TPhytaseTensorList* list = VersionWithMatrix(QStringLiteral("Список"))->PhytaseTensorList();
    TfmPhytaseTensorList window(Context, nullptr, list, false);
    window.show();
    EXPECT_EQ(window.DM()->mdsMain.RecordCount(), 1);
    EXPECT_EQ(window.EntryEditor()->QltTensor(), list->GetByBeastID(24));

    PickKind(25);
    // The added kind becomes the current row, and the embedded editor has to switch to its tensor
    // along with it.
    window.AddTensor();
    EXPECT_NE(list->GetByBeastID(25), nullptr);
    EXPECT_EQ(window.DM()->CurrBstID(), 25);
    EXPECT_EQ(window.EntryEditor()->QltTensor(), list->GetByBeastID(25));

    // Clear first, so that the count of one below covers only the refusal of the duplicate.
    Boxes.Clear();
    PickKind(24);
    window.AddTensor();
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes()[0].Text,
              QStringLiteral("Выполнить операцию невозможно т.к. данный вид животного уже имеется в списке."));
    // The refusal also moves the current row from 25 to the kind that already exists. The copy
    // below depends on this, because it takes the current matrix as its source.
    EXPECT_EQ(window.DM()->CurrBstID(), 24);

    PickKind(3);
    window.CopyTensor();
    ASSERT_NE(list->GetByBeastID(3), nullptr);
    // Kind 24 was current, so its crude protein value of 2.0 at dose 35 must turn up under kind 3.
    EXPECT_DOUBLE_EQ(list->GetByBeastID(3)->GetCoefficient(7, 35).toDouble(), 2.0);

    // DeleteTensor works on the current row, so 25 is selected first. Of the kinds 24, 25 and 3,
    // two remain.
    window.DM()->SetCurrBstID(25);
    window.DeleteTensor();
    EXPECT_EQ(list->GetByBeastID(25), nullptr);
    EXPECT_EQ(window.DM()->mdsMain.RecordCount(), 2);
}

TEST_F(TensorWindows, AFailureOtherThanADuplicateIsReportedAsItIs)
{
    TPhytaseTensorList* list = VersionWithMatrix(QStringLiteral("Сбой"))->PhytaseTensorList();
    TfmPhytaseTensorList window(Context, nullptr, list, false);
    window.show();
    // The generator is dropped only after the first matrix exists and the window is open, so the
    // failure strikes the AddTensor below and not the preparation.
    Exec(QStringLiteral("drop generator FTU_TENSOR_GEN"));
    Boxes.Clear();
    PickKind(3);
    window.AddTensor();
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_NE(Boxes.Boxes()[0].Text,
              QStringLiteral("Выполнить операцию невозможно т.к. данный вид животного уже имеется в списке."));
    // The text has to name the missing generator, in whatever case the database reports it, which
    // shows that the original error reached the user.
    EXPECT_TRUE(Boxes.Boxes()[0].Text.contains(QStringLiteral("FTU_TENSOR_GEN"), Qt::CaseInsensitive))
        << Boxes.Boxes()[0].Text.toStdString();
    // After the failure the list must not keep a tensor that could not be created.
    EXPECT_EQ(list->GetByBeastID(3), nullptr);
}

TEST_F(TensorWindows, AReadOnlyListHidesItsActionsAndItsName)
{
    TPhytaseTensorList* list = VersionWithMatrix(QStringLiteral("Только просмотр"))->PhytaseTensorList();
    TfmPhytaseTensorList window(Context, nullptr, list, true);
    window.show();
    EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral("(ТОЛЬКО ПРОСМОТР)")));
    for (QAction* a : {window.acAdd, window.acDelete, window.acCopy})
        EXPECT_FALSE(a->isVisible());
    EXPECT_TRUE(window.edtTensorName->isReadOnly());
    // The list passes its read-only flag on to the embedded editor.
    EXPECT_TRUE(window.EntryEditor()->dgrQltTensor->ReadOnly());
    // The picker offers a kind that is not in the list yet, so if nothing is added, that is due to
    // the read-only flag and not to a missing or duplicate choice.
    PickKind(25);
    window.AddTensor();
    EXPECT_EQ(list->GetByBeastID(25), nullptr);
}

// ---------------------------------------------------------------- phytase versions

TEST_F(TensorWindows, ANewVersionIsNamedInItsMatrixWindowAndWrittenOnOk)
{
    Exec(QStringLiteral("insert into FTU_TENSOR_LIST (FTL_ID, FTL_NAME, MAIN_QLT_ID) values (-3, 'Осень', 111)"));
    // The row was inserted behind the dictionary's back, so it must be loaded before its name can
    // clash with a new one.
    Versions().Load();
    // One callback serves two nested dialogs. ShowAppVersions opens the version window, and
    // AddVersion called from there opens the matrix window, so the callback is entered again while
    // its first run is still waiting inside AddVersion.
    TModalDriverScope driver([&](QDialog& dialog) {
        if (auto* matrices = dynamic_cast<TfmPhytaseTensorList*>(&dialog)) {
            EXPECT_EQ(matrices->edtTensorName->text(), QStringLiteral("Новый справочник"));
            matrices->edtTensorName->setText(QStringLiteral("Осень"));
            Boxes.Clear();
            matrices->bbOk->click(); // a name of another version is refused
            EXPECT_TRUE(matrices->isVisible());
            EXPECT_EQ(Boxes.Boxes().size(), 1u);
            // An empty name is refused as well: the window stays open after OK.
            matrices->edtTensorName->setText(QString());
            matrices->bbOk->click();
            EXPECT_TRUE(matrices->isVisible());
            matrices->edtTensorName->setText(QStringLiteral("осень")); // another case is another name
            matrices->bbOk->click();
            EXPECT_FALSE(matrices->isVisible());
            return;
        }
        auto* window = dynamic_cast<TfmPhytaseTensorDict*>(&dialog);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Фитазная активность"));
        window->AddVersion();
        // AddVersion has returned, so the matrix window is closed and the accepted name must
        // already show in the current row.
        EXPECT_EQ(window->DM()->CurrTensorVersionName(), QStringLiteral("осень"));
        window->bbOk->click();
    });
    EXPECT_EQ(TfmPhytaseTensorDict::ShowAppVersions(Context), static_cast<int>(mrOk));
    // The comparison is case-sensitive, so the inserted 'Осень' is not counted. The new row needs
    // a negative ID and a GUID of 36 characters, which is 32 hexadecimal digits and four hyphens
    // without braces.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from FTU_TENSOR_LIST where FTL_NAME = 'осень' and MAIN_QLT_ID = 111 "
                                    "and FTL_ID < 0 and char_length(GUID) = 36"))
                  .toInt(),
              1);
}

TEST_F(TensorWindows, CancelForgetsEveryChangeOfTheWindow)
{
    Exec(QStringLiteral("insert into FTU_TENSOR_LIST (FTL_ID, FTL_NAME, MAIN_QLT_ID) values (-4, 'Зима', 111)"));
    Versions().Load();
    // Questions raised along the way are answered with Yes, so the changes are not stopped by a
    // confirmation before Cancel is pressed.
    Boxes.SetAnswer(TMsgAnswer::Yes);
    TModalDriverScope driver([&](QDialog& dialog) {
        if (dynamic_cast<TfmPhytaseTensorList*>(&dialog)) {
            dialog.accept();
            return;
        }
        auto* window = dynamic_cast<TfmPhytaseTensorDict*>(&dialog);
        window->DM()->SetCurrTensorVersionID(-4);
        window->DeleteVersion();
        window->CopyVersion();
        window->bbCancel->click();
    });
    EXPECT_EQ(TfmPhytaseTensorDict::ShowAppVersions(Context), static_cast<int>(mrCancel));
    // The stored state is back in memory, and nothing went to the database.
    ASSERT_EQ(Versions().Count(), 1);
    EXPECT_EQ(Versions().Items(0)->ID(), -4);
    // Cancel must also clear the modified state, not just bring the version back.
    EXPECT_FALSE(Versions().Modified());
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from FTU_TENSOR_LIST")).toInt(), 1);
}

TEST_F(TensorWindows, AShippedVersionIsNeitherDeletedNorEditedOutsideDeveloperMode)
{
    // The ID is positive here, unlike the -3 and -4 of the rows in the tests before.
    Exec(QStringLiteral("insert into FTU_TENSOR_LIST (FTL_ID, FTL_NAME, MAIN_QLT_ID) values (5, 'Базовая', 111)"));
    Versions().Load();
    // Starts as false, so the final check fails both when the matrix window is editable and when
    // it never opens.
    bool matricesReadOnly = false;
    TModalDriverScope driver([&](QDialog& dialog) {
        if (auto* matrices = dynamic_cast<TfmPhytaseTensorList*>(&dialog)) {
            matricesReadOnly = matrices->FormReadOnly();
            dialog.accept();
            return;
        }
        auto* window = dynamic_cast<TfmPhytaseTensorDict*>(&dialog);
        window->DM()->SetCurrTensorVersionID(5);
        Boxes.Clear();
        // The attempt ends in one message with the row still in place. Opening the version remains
        // possible, but its matrices come up read-only.
        window->acDelete->trigger();
        EXPECT_EQ(Boxes.Boxes().size(), 1u);
        EXPECT_EQ(window->DM()->mdsMain.RecordCount(), 1);
        window->OpenVersion();
        window->bbOk->click();
    });
    TfmPhytaseTensorDict::ShowAppVersions(Context);
    EXPECT_TRUE(matricesReadOnly);
    // The window was closed with OK, so this also shows that saving did not remove the row.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from FTU_TENSOR_LIST where FTL_ID = 5")).toInt(), 1);
}

// ---------------------------------------------------------------- screenshots

// The editor as its picture for review shows it (the picture only when a
// folder is given): the version's name, the broilers' matrix with its two
// nutrients, and the current nutrient's coefficients over the doses drawn.
TEST_F(TensorWindows, Screenshots)
{
    // With the variable unset the string is empty and no file is written, but the checks on the
    // window still run.
    const QString folder = qEnvironmentVariable("PABULON_SHOTS");
    TPhytaseTensorListVersion* v = VersionWithMatrix(QStringLiteral("Фитаза 500 FTU"));
    TAbstQltTensor* t = v->PhytaseTensorList()->GetByBeastID(24);
    // Dose 100 is set before 60 on purpose of coverage: with 0 and 35 from the helper this makes
    // four doses for each nutrient.
    t->SetCoefficient(18, 100, 6.4);
    t->SetCoefficient(18, 60, 6.3);
    t->SetCoefficient(7, 100, 2.6);
    t->SetCoefficient(7, 60, 2.4);
    TfmPhytaseTensorList window(Context, nullptr, v->PhytaseTensorList(), false);
    window.resize(1100, 620);
    window.show();
    // Runs the event loop for 300 ms, which gives the window time to lay out and paint before it
    // is grabbed.
    QTest::qWait(300);
    EXPECT_EQ(window.edtTensorName->text(), QStringLiteral("Фитаза 500 FTU"));
    EXPECT_EQ(window.EntryEditor()->QltTensor(), t) << "the matrix of the first kind";
    EXPECT_EQ(window.EntryEditor()->dgrQltTensor->DataSource()->DataSet()->RecordCount(), 2) << "its two nutrients";
    EXPECT_EQ(window.EntryEditor()->srcPoint->count(), 4) << "a point per dose: 0, 35, 60 and 100";
    EXPECT_GE(window.EntryEditor()->srcLine->count(), 2);
    EXPECT_EQ(window.EntryEditor()->Chart->title().trimmed(), QStringLiteral("Животное \"Куры-несушки\"."));
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/tensor-editor.png")));
    }
}

} // namespace
