// The additivity matrix window in the reference dictionaries' context: the list of
// matrices with the property dialog, the grid of category combinations with
// its columns and coefficients, the column dialog with the nutrient picker,
// the matrices that recipes name and the read-only mode; the database is
// checked after the window saves.
#include "tests/dictionaries/reference/forms/ReferenceFormsDbFixture.h"
#include "tests/dictionaries/framework/browsers/OpenBrowsers.h"

#include "core/database/QueryHelpers.h"
#include "core/forms/FormSupport.h"
#include "dictionaries/framework/controls/RecordsSelectionManager.h"
#include "dictionaries/framework/controls/SmallPickers.h"
#include "dictionaries/reference/FermentAddMatrix.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/forms/FermentAddMXDict.h"
#include "dictionaries/reference/forms/QltDict.h"
#include "platform/grid/DBEdits.h"
#include "platform/grid/DBGridEh.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <set>

namespace {

// Ticks exactly these entries of a check-list picker and presses OK.
void Tick(TfmSelObjects& picker, const std::set<int>& ids)
{
    // Each entry's state is written, so marks the picker opened with do not survive unless their
    // key is in ids. A key in ids that the list lacks is passed over without a failure.
    for (int i = 0; i < picker.clbObjects->count(); ++i) {
        QListWidgetItem* item = picker.clbObjects->item(i);
        item->setCheckState(ids.count(item->data(Qt::UserRole).toInt()) ? Qt::Checked : Qt::Unchecked);
    }
    picker.bbOK->click();
}

// Matrices are made through the dictionary and saved first, then a window is opened on the same
// Context, moved to a matrix by key and brought up to date with Settle. Tests that press OK read
// the tables afterwards with plain SQL.
class FermentMatrixWindows : public ReferenceFormsDbTest {
protected:
    void SetUp() override
    {
        ReferenceFormsDbTest::SetUp();
    }
    void TearDown() override
    {
        // The windows work on the dictionaries that the base fixture set up, so they are deleted
        // while those are still there.
        testing_support::DeleteOpenBrowsers();
        ReferenceFormsDbTest::TearDown();
    }
    TFermentAddMatrixDct& Matrices() { return *FermentMatrixDct(); }
    // A stored matrix of categories 1 and 2 with one column of phosphorus (50) at 80 and 60 percent.
    int StoredMatrix(const QString& name)
    {
        // The temporary TFermentAddMatrix serves as a factory and is gone after this statement.
        // The new matrix belongs to created until Attach takes it over.
        std::unique_ptr<TAbstDctObject> created = TFermentAddMatrix(nullptr).CreateNew(&Matrices(), 1);
        auto* matrix = static_cast<TFermentAddMatrix*>(created.get());
        matrix->SetName(name);
        // The categories come first because they produce the rows: 1 and 2 give the single
        // combination 1+2, which is the Items(0) read below. Without a row there would be no row
        // key to store the coefficients under.
        matrix->SetFermentCategoriesList({1, 2});
        TFermentAddMatrixColumn* column = matrix->NewColumn();
        column->SetMembers({{50, 0}});
        const int rowID = matrix->Rows().Items(0)->ID();
        matrix->SetCoefficientValue(rowID, column->ID(), 1, 80);
        matrix->SetCoefficientValue(rowID, column->ID(), 2, 60);
        // The key is read while created still owns the matrix. After the move the tests reach the
        // object through GetByID.
        const int id = matrix->ID();
        Matrices().Attach(std::move(created));
        // Saving here puts the matrix into the database before any window opens, so a test can
        // refer to its key in SQL, as the recipe test does with RCPLIST.
        Matrices().Save(nullptr);
        return id;
    }
    TfmFermentAddMXDict* Open(TAbstDctBrowseMode mode = bm4Browse)
    {
        return testing_support::OpenBrowser<TfmFermentAddMXDict>(Context, mode);
    }
    // The grid shows the list's current matrix (as the navigation delay would).
    static void Settle(TfmFermentAddMXDict* b)
    {
        // The timer is stopped before the load is called by hand. Left running, it could load the
        // same matrix again later, when a test processes events, and disturb an edit in progress.
        b->MXDM()->tmNavi.stop();
        b->MXDM()->OnLoadDctObjSubObject(b->MXDM()->CurrDctObj());
    }
    static QStringList CoeffFields(const TfmFermentAddMXEntryEditor& grid)
    {
        // The names keep the order of the dataset's fields, and the first test compares them with
        // an ordered list, so a change in the order in which fields are created shows up there.
        QStringList names;
        for (const auto& f : grid.DM()->mdsMainData.Fields())
            if (TdmFermentAddMXEntryEditor::IsCoeffField(f.get()))
                names << f->FieldName();
        return names;
    }
};

} // namespace

// Follows coefficients in both directions: from the stored matrix into the grid's memory table,
// from a posted edit back into the matrix object, and from there into FERMENT_ADD_MX_COEFF when OK
// is pressed.
TEST_F(FermentMatrixWindows, TheGridShowsARowPerCombinationAndAColumnPerMatrixColumnAndCategory)
{
    const int id = StoredMatrix(QStringLiteral("Матрица 1"));
    TFermentAddMatrix* matrix = Matrices().GetByID(id);
    auto* b = Open();
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Матрицы аддитивности ферментов"));
    b->MXDM()->SetCurrDctObjID(id);
    Settle(b);
    TfmFermentAddMXEntryEditor& grid = *b->fmFermentAddMXEntryEditor;
    TMemTableEh& table = grid.DM()->mdsMainData;
    ASSERT_EQ(table.RecordCount(), 1);
    const QString categories = FermentCategoryDct()->GetByID(1)->Name() + QStringLiteral(", ")
                               + FermentCategoryDct()->GetByID(2)->Name();
    EXPECT_EQ(table.FieldByName(QStringLiteral("FMNT_CTGS_NAME")).AsString(), categories);
    EXPECT_EQ(table.FieldByName(QStringLiteral("ROW_ID")).AsInteger(), 1);
    const int columnID = matrix->Columns().Items(0)->ID();
    // A coefficient field is named MX, the column's key, an underscore and the category's key.
    // Column 15 would have the fields MX15_1 and MX15_2 for categories 1 and 2.
    const QString mx1 = QStringLiteral("MX%1_1").arg(columnID);
    EXPECT_EQ(CoeffFields(grid), (QStringList{mx1, QStringLiteral("MX%1_2").arg(columnID)}));
    EXPECT_EQ(table.FieldByName(mx1).DisplayLabel(),
              matrix->Columns().Items(0)->Caption() + QLatin1Char('|') + FermentCategoryDct()->GetByID(1)->Name());
    EXPECT_EQ(table.FieldByName(mx1).DisplayText(), QStringLiteral("80%"));
    // The matrix is used by no recipe and the window is in browse mode, so the grid is editable.
    // The combination and the row number stay locked all the same, because they are derived from
    // the matrix's categories.
    EXPECT_FALSE(grid.ReadOnly());
    EXPECT_TRUE(grid.dgrFermentAddMX->FindFieldColumn(QStringLiteral("FMNT_CTGS_NAME"))->ReadOnly());
    EXPECT_TRUE(grid.dgrFermentAddMX->FindFieldColumn(QStringLiteral("ROW_ID"))->ReadOnly());

    // A typed coefficient goes into the matrix at once.
    table.Edit();
    // The text is typed without the percent sign. The field parses it to 55 and adds the sign for
    // display only, so the matrix holds the plain number.
    table.FieldByName(mx1).SetText(QStringLiteral("55"));
    table.Post();
    EXPECT_DOUBLE_EQ(matrix->Coefficients().GetByID(matrix->Rows().Items(0)->ID(), columnID, 1)->Value(), 55.0);
    EXPECT_EQ(table.FieldByName(mx1).DisplayText(), QStringLiteral("55%"));
    // A value still being typed is saved by OK too.
    const QString mx2 = QStringLiteral("MX%1_2").arg(columnID);
    table.Edit();
    table.FieldByName(mx2).SetText(QStringLiteral("45"));
    b->bbOk->click();
    // No event loop runs here, so the deferred deletion of the closed window is delivered by hand.
    // From this point b, grid and table refer to deleted objects; the queries below use columnID,
    // which was copied earlier.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The matrix has one row, so the column and category keys together pick out exactly one
    // coefficient.
    EXPECT_DOUBLE_EQ(Scalar(QStringLiteral("select COEFF from FERMENT_ADD_MX_COEFF where FAMC_ID = ? "
                                           "and FERMENT_CATEGORY_ID = 1"),
                            {columnID})
                         .toDouble(),
                     55.0);
    EXPECT_DOUBLE_EQ(Scalar(QStringLiteral("select COEFF from FERMENT_ADD_MX_COEFF where FAMC_ID = ? and FERMENT_CATEGORY_ID = 2"),
                            {columnID})
                         .toDouble(),
                     45.0);
}

TEST_F(FermentMatrixWindows, ColumnsComeFromTheColumnDialogAndGoAfterAQuestion)
{
    const int id = StoredMatrix(QStringLiteral("Матрица 2"));
    TFermentAddMatrix* matrix = Matrices().GetByID(id);
    auto* b = Open();
    b->MXDM()->SetCurrDctObjID(id);
    Settle(b);
    TfmFermentAddMXEntryEditor& grid = *b->fmFermentAddMXEntryEditor;
    EXPECT_FALSE(grid.acDelCol->isEnabled()) << "not on a coefficient column";

    // A new column: refused without members, then with magnesium from the picker.
    QStringList errors;
    // One answerer serves both kinds of box: Yes dismisses the error about missing members and
    // later confirms the deletion. It also collects the texts, in the order in which they
    // appeared.
    Boxes.SetAnswerer([&](const TMessageBoxRequest& r) {
        errors << r.Text;
        return TMsgAnswer::Yes;
    });
    // The driver is entered a second time while it is still handling the column dialog, because
    // cbxQltButtonClick opens the nutrient picker on top of it. The picker is therefore recognised
    // first and handled in its own branch.
    TModalDriverScope driver([&](QDialog& dialog) {
        if (auto* picker = dynamic_cast<TfmQltDict*>(&dialog)) {
            EXPECT_EQ(picker->BrowseMode, bm4MultiSelect);
            picker->Selection().Manager()->SelectRecord(55, false);
            picker->bbOk->click();
            return;
        }
        auto* columnDlg = dynamic_cast<TfmFermentAddMXColumnDlg*>(&dialog);
        ASSERT_NE(columnDlg, nullptr);
        EXPECT_EQ(columnDlg->windowTitle().left(39), QStringLiteral("Колонка матрицы аддитивности ферментов"));
        columnDlg->bbOK->click();
        EXPECT_TRUE(columnDlg->isVisible());
        // The call returns after the nested picker has closed, so the chosen nutrient's name can
        // be checked on the next line.
        columnDlg->cbxQltButtonClick();
        EXPECT_EQ(columnDlg->cbxQlt->text(), QltDct()->GetByID(55)->Name());
        columnDlg->bbOK->click();
    });
    grid.acAddCol->trigger();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], QStringLiteral("Укажите значение в поле \"Показатели питательности\"!"));
    ASSERT_EQ(matrix->Columns().Count(), 2);
    const int newColumn = matrix->Columns().Items(1)->ID();
    const QString added = QStringLiteral("MX%1_2").arg(newColumn);
    ASSERT_TRUE(grid.DM()->mdsMainData.FindField(added));
    // Two matrix columns times two categories give four coefficient fields.
    EXPECT_EQ(CoeffFields(grid).size(), 4);
    EXPECT_DOUBLE_EQ(grid.DM()->mdsMainData.FieldByName(added).AsFloat(), 0.0) << "zero for every category";

    // A cancelled new column goes again.
    {
        // While this inner scope lives it answers the dialogs instead of the outer driver. If the
        // outer one answered, it would pick magnesium again and the count below would be 3.
        TModalDriverScope cancel([&](QDialog& dialog) { dialog.reject(); });
        grid.acAddCol->trigger();
    }
    EXPECT_EQ(matrix->Columns().Count(), 2);

    // Deleting the new column: the question, then its fields are gone.
    grid.dgrFermentAddMX->SetSelectedIndex(grid.dgrFermentAddMX->FindFieldColumn(added)->Index());
    grid.UpdateActions();
    EXPECT_TRUE(grid.acDelCol->isEnabled());
    // The earlier refusal is dropped, so the comparison below proves that deleting asked exactly
    // one question.
    errors.clear();
    grid.acDelCol->trigger();
    EXPECT_EQ(errors, (QStringList{QStringLiteral("Вы действительно хотите удалить колонку?")}));
    EXPECT_EQ(matrix->Columns().Count(), 1);
    EXPECT_EQ(CoeffFields(grid).size(), 2);
    EXPECT_EQ(grid.DM()->GetCurrRowID(), 1);
}

// The property dialog is first confirmed with a name already taken and then with a free one. The
// categories ticked before the refusal must still be there at the second OK, since they are not
// chosen again.
TEST_F(FermentMatrixWindows, ANewMatrixTakesItsNameAndCategoriesFromTheDialogAndIsStoredOnOK)
{
    StoredMatrix(QStringLiteral("Основная"));
    auto* b = Open();
    b->SetActiveControl(b->dgrDDB);
    QStringList errors;
    Boxes.SetAnswerer([&](const TMessageBoxRequest& r) {
        errors << r.Text;
        return TMsgAnswer::Ok;
    });
    TModalDriverScope driver([&](QDialog& dialog) {
        if (auto* picker = dynamic_cast<TfmSelObjects*>(&dialog)) {
            Tick(*picker, {1, 2, 3});
            return;
        }
        auto* dlg = dynamic_cast<TfmFermentAddMXPropDlg*>(&dialog);
        ASSERT_NE(dlg, nullptr);
        EXPECT_TRUE(dlg->windowTitle().startsWith(QStringLiteral("Код ("))) << "the object's code replaces the dialog's caption";
        dlg->edtName->setText(QStringLiteral("Основная"));
        dlg->edtFermentCategoriesButtonClick();
        dlg->bbOK->click();
        EXPECT_TRUE(dlg->isVisible());
        dlg->edtName->setText(QStringLiteral("Тройная"));
        dlg->bbOK->click();
    });
    b->acAdd->trigger();
    EXPECT_EQ(errors, (QStringList{QStringLiteral("Наименование \"Основная\" повторяет уже существующее!")}));
    TFermentAddMatrix* matrix = b->MXDM()->CurrMatrix();
    ASSERT_NE(matrix, nullptr);
    EXPECT_EQ(matrix->Name(), QStringLiteral("Тройная"));
    // Rows are the combinations of at least two categories: three categories give three pairs and
    // one triple, four rows in all, while the two categories of StoredMatrix give one.
    EXPECT_EQ(matrix->Rows().Count(), 4) << "1+2, 1+3, 2+3, 1+2+3";
    Settle(b);
    EXPECT_EQ(b->fmFermentAddMXEntryEditor->DM()->mdsMainData.RecordCount(), 4);
    // Without columns: the number and the categories only; nothing to delete.
    EXPECT_TRUE(CoeffFields(*b->fmFermentAddMXEntryEditor).isEmpty());
    EXPECT_EQ(b->fmFermentAddMXEntryEditor->dgrFermentAddMX->Columns().Count(), 2);
    EXPECT_FALSE(b->fmFermentAddMXEntryEditor->acDelCol->isEnabled());
    const int id = matrix->ID();
    b->bbOk->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Scalar(QStringLiteral("select FERMENT_ADD_MX_NAME from V_FERMENT_ADD_MXS where FERMENT_ADD_MX_ID = ?"), {id})
                  .toString(),
              QStringLiteral("Тройная"));
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from FERMENT_ADD_MX_ROWS where FERMENT_ADD_MX_ID = ?"), {id}).toInt(), 4);
}

TEST_F(FermentMatrixWindows, TheCategoriesOfTheGridChangeItsRows)
{
    const int id = StoredMatrix(QStringLiteral("Матрица 3"));
    auto* b = Open();
    b->MXDM()->SetCurrDctObjID(id);
    Settle(b);
    TfmFermentAddMXEntryEditor& grid = *b->fmFermentAddMXEntryEditor;
    // The cast to a reference throws std::bad_cast if any other dialog appears, so an unexpected
    // window cannot pass unnoticed.
    TModalDriverScope driver([&](QDialog& dialog) { Tick(dynamic_cast<TfmSelObjects&>(dialog), {1, 2, 4}); });
    grid.acEditFermentCategory->trigger();
    // The matrix had one row for categories 1 and 2. Ticking 1, 2 and 4 makes it 1+2, 1+4, 2+4 and
    // 1+2+4, and both the grid's table and the matrix object must show the four rows.
    EXPECT_EQ(grid.DM()->mdsMainData.RecordCount(), 4);
    EXPECT_EQ(Matrices().GetByID(id)->Rows().Count(), 4);
}

TEST_F(FermentMatrixWindows, AMatrixThatRecipesNameIsShownButNotChanged)
{
    const int id = StoredMatrix(QStringLiteral("В рецептах"));
    // The type's name and the number 7 are set here because the refusal message is built from
    // them. It shows the type in lower case, hence "комбикорм №7" below. The document and the
    // recipe share the key 100.
    Exec(QStringLiteral("update DOC_TYPES set DOC_TYPE_NAME = 'Комбикорм' where DOC_TYPE_ID = 21"));
    Exec(QStringLiteral("insert into DOC_DCT (DOC_ID, DOC_TYPE_ID, DOC_NUM) values (100, 21, 7)"));
    Exec(QStringLiteral("insert into RCPLIST (RCP_ID, FERMENT_ADD_MX_ID) values (100, ?)"), {id});
    auto* b = Open();
    b->MXDM()->SetCurrDctObjID(id);
    Settle(b);
    TfmFermentAddMXEntryEditor& grid = *b->fmFermentAddMXEntryEditor;
    // The window itself is opened for editing, so the lock comes from the recipe alone.
    EXPECT_TRUE(grid.ReadOnly());
    EXPECT_TRUE(grid.dgrFermentAddMX->ReadOnly());
    for (QAction* a : {grid.acAddCol, grid.acDelCol, grid.acEditFermentCategory})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    int dialogs = 0;
    TModalDriverScope driver([&](QDialog&) { ++dialogs; });
    b->SetActiveControl(b->dgrDDB);
    b->acEdit->trigger();
    EXPECT_EQ(dialogs, 0);
    ASSERT_FALSE(Boxes.Boxes().empty());
    EXPECT_EQ(Boxes.Boxes().back().Text,
              QStringLiteral("Изменить матрицу аддитивности ферментов невозможно т.к. она используется в рецептах: \r\n"
                             "комбикорм №7"));
    // AddColumn is called directly, past the disabled action, so the method must refuse by itself:
    // no dialog and still one column.
    grid.AddColumn();
    EXPECT_EQ(Matrices().GetByID(id)->Columns().Count(), 1);
}

TEST_F(FermentMatrixWindows, AReadOnlyWindowLocksTheGridToo)
{
    const int id = StoredMatrix(QStringLiteral("Просмотр"));
    // No recipe names this matrix, so here the lock comes from the window's mode alone.
    auto* b = Open(bm4ReadOnly);
    b->MXDM()->SetCurrDctObjID(id);
    Settle(b);
    TfmFermentAddMXEntryEditor& grid = *b->fmFermentAddMXEntryEditor;
    EXPECT_TRUE(grid.ReadOnly());
    EXPECT_FALSE(grid.acAddCol->isEnabled());
    b->SetActiveControl(b->dgrDDB);
    for (QAction* a : {b->acAdd, b->acEdit, b->acDelete, b->acCopy})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    int dialogs = 0;
    TModalDriverScope driver([&](QDialog&) { ++dialogs; });
    // A disabled QAction ignores trigger, so RunAction is used to reach the code behind the
    // actions. Each of the four kinds has to stop before it opens a dialog or touches the matrix.
    for (int kind : {oaAdd, oaEdit, oaCopy, oaDelete})
        b->RunAction(kind);
    grid.AddColumn();
    grid.EditFermentCategory();
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(Matrices().GetByID(id)->Columns().Count(), 1);
    EXPECT_EQ(Matrices().Count(), 1);
}
