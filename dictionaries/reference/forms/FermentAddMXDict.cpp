/*
 * Maintains matrices of ferment coefficients: a list of matrices on top, and below it the grid of
 * the selected one. TdmFermentAddMXEntryEditor turns a matrix into a memory table with one field
 * per column and category, and sends typed values straight back to the matrix object.
 * TfmFermentAddMXEntryEditor builds its grid columns from those fields and rebuilds everything
 * after a structural change. The window passes it the newly selected matrix and then sets
 * read-only mode, which depends on the user's rights and on use in recipes. Two dialogs edit a
 * column's members and a matrix's name and categories.
 */
#include "dictionaries/reference/forms/FermentAddMXDict.h"

#include "core/database/DataSetHelpers.h"
#include "core/Logger.h"
#include "core/forms/ControlUtils.h"
#include "core/forms/FormSupport.h"
#include "core/forms/GridUtils.h"
#include "core/forms/WidgetKit.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/reference/FermentAddMatrix.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "dictionaries/reference/forms/ReferencePickers.h"
#include "dictionaries/reference/forms/QltDict.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "platform/grid/DBEdits.h"
#include "platform/grid/DBGridEh.h"
#include "platform/base/ScreenCursor.h"

#include <QAction>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QString kRowID = QStringLiteral("ROW_ID");
const QString kFamrID = QStringLiteral("FAMR_ID");
const QString kCtgsName = QStringLiteral("FMNT_CTGS_NAME");

// Can be null when the context has no such dictionary; the code in this unit that looks up items
// tests for that.
TQltDct* AppQltDct(const TAppContext& context) { return context.Dct<TQltDct>(OwnedDct::QltDct); }

} // namespace

// ================================================================ list module

TdmFermentAddMXDict::TdmFermentAddMXDict(const TAppContext& context) : TdmAbstDict(context)
{
    setObjectName(QStringLiteral("dmFermentAddMXDict"));
    mdsDct.AddField(QStringLiteral("FERMENT_ADD_MX_ID"), ftInteger);
    mdsDct.AddField(QStringLiteral("FERMENT_ADD_MX_NAME"), ftWideString, 150).SetDisplayLabel(QStringLiteral("Наименование"));
}

TBaseDct* TdmFermentAddMXDict::GetDct() const { return AppFermentMatrixDct(Context()); }

const CAbstDctObjClass& TdmFermentAddMXDict::GetDctObjClass() const
{
    // Static because the function returns a reference, which has to stay valid after the call.
    static const TDctObjClassOf<TFermentAddMatrix> cls;
    return cls;
}

// Gives null both when nothing is selected and when the current object is of another type.
TFermentAddMatrix* TdmFermentAddMXDict::CurrMatrix() const { return dynamic_cast<TFermentAddMatrix*>(CurrDctObj()); }

// The list needs just the key and the name; rows, columns and coefficients are read from the
// matrix object itself by the grid module.
void TdmFermentAddMXDict::FillDctDSRecord(TAbstDctObject* object, bool)
{
    mdsDct.FieldByName(QStringLiteral("FERMENT_ADD_MX_ID")).SetValue(object->ID());
    mdsDct.FieldByName(QStringLiteral("FERMENT_ADD_MX_NAME")).SetValue(object->Name());
}

// ================================================================ grid module

TdmFermentAddMXEntryEditor::TdmFermentAddMXEntryEditor(QObject* owner) : QObject(owner)
{
    setObjectName(QStringLiteral("dmFermentAddMXEntryEditor"));
    dsMainData = new TDataSource(this);
    dsMainData->setObjectName(QStringLiteral("dsMainData"));
    dsMainData->SetDataSet(&mdsMainData);
}

// A loose test by name: it works because ROW_ID, FAMR_ID and FMNT_CTGS_NAME do not contain "MX". A
// new fixed field must not contain it either, or the grid would treat it as a coefficient.
bool TdmFermentAddMXEntryEditor::IsCoeffField(const QString& fieldName) { return fieldName.contains(QStringLiteral("MX")); }

bool TdmFermentAddMXEntryEditor::IsCoeffField(const TField* field) { return field && IsCoeffField(field->FieldName()); }

// Packs both keys into the field name, so a cell can be traced back to its coefficient without a
// separate table. Column 12 with category 3 gives MX12_3, and an unsaved column -1 gives MX-1_3.
// ParseCoeffField is the reverse and must change together with this format.
QString TdmFermentAddMXEntryEditor::CoeffFieldName(int columnID, int categoryID)
{
    return QStringLiteral("MX%1_%2").arg(columnID).arg(categoryID);
}

// Fills the two keys only on a full match, otherwise leaves them as they were and returns false.
// "MX-1_3" yields -1 and 3, while "ROW_ID" is refused.
bool TdmFermentAddMXEntryEditor::ParseCoeffField(const QString& fieldName, int& columnID, int& categoryID)
{
    // Columns not stored yet have negative keys.
    static const QRegularExpression pattern(QStringLiteral("^MX(-?\\d+)_(-?\\d+)$"));
    const QRegularExpressionMatch match = pattern.match(fieldName);
    if (!match.hasMatch())
        return false;
    columnID = match.captured(1).toInt();
    categoryID = match.captured(2).toInt();
    return true;
}

void TdmFermentAddMXEntryEditor::DisableDataSet() { DisableDataSetEvents(&mdsMainData); }

void TdmFermentAddMXEntryEditor::EnableDataSet() { EnableDataSetEvents(&mdsMainData); }

// Returns the running number shown in the first column, not the key of a matrix row. 0 means there
// is no position to remember.
int TdmFermentAddMXEntryEditor::GetCurrRowID() const
{
    if (!mdsMainData.Active() || mdsMainData.IsEmpty() || !mdsMainData.FindField(kRowID))
        return 0;
    return mdsMainData.FieldByName(kRowID).AsInteger();
}

// Rebuilds the table from scratch, since its set of fields depends on the matrix. A null matrix
// leaves the three fixed fields and no rows.
void TdmFermentAddMXEntryEditor::BuildData(TFermentAddMatrix* matrix)
{
    // While this is above zero, CoefficientChanged ignores field changes, so loading values does
    // not write them back to the matrix.
    const QScopedValueRollback building(FDataBuilding, FDataBuilding + 1);
    DisableDataSet();
    // Declared right after the disabling call, so events are switched on again even if building
    // throws.
    const auto enable = ScopeExit([this] { EnableDataSet(); });
    FMatrix = matrix;
    mdsMainData.Close();
    mdsMainData.ClearFields();
    TField& number = mdsMainData.AddField(kRowID, ftInteger);
    number.SetDisplayLabel(LC("№"));
    number.SetDisplayWidth(5);
    // Holds the key of the matrix row, which CoefficientChanged needs. It is hidden, and the form
    // makes no grid column for hidden fields.
    mdsMainData.AddField(kFamrID, ftInteger).SetVisible(false);
    TField& categories = mdsMainData.AddField(kCtgsName, ftWideString, 64);
    categories.SetDisplayLabel(LC("Категории ферментов"));
    categories.SetDisplayWidth(40);
    struct TCoeffColumn {
        int ColumnID, CategoryID;
    };
    // Remembers the pairs in the order their fields are created, so the row values below can be
    // laid out in the same order.
    std::vector<TCoeffColumn> coefficients;
    if (matrix)
        for (const auto& column : matrix->Columns())
            for (const auto& c : matrix->Coefficients()) {
                // Compares addresses, so a coefficient is matched to the very column object it
                // belongs to.
                if (c->Column() != column.get())
                    continue;
                const QString name = CoeffFieldName(column->ID(), c->Category()->ID());
                // The same column and category come up again for other matrix rows: with three
                // rows a pair can appear three times, yet it needs one field.
                if (mdsMainData.FindField(name))
                    continue;
                TField& f = mdsMainData.AddField(name, ftFloat);
                f.SetDisplayLabel(column->Caption() + QLatin1Char('|') + c->Category()->Name());
                f.SetDisplayWidth(10);
                f.OnChange = [this](TField* changed) { CoefficientChanged(changed); };
                // The percent sign is added for display only. A cell shown as 5% opens for editing
                // as 5, and an empty cell stays blank instead of showing a lone sign.
                f.OnGetText = [](TField* sender, QString& text, bool displayText) {
                    text = sender->IsNull() ? QString() : sender->FormatValue(sender->Value(), displayText);
                    if (displayText && !text.isEmpty())
                        text += QLatin1Char('%');
                };
                coefficients.push_back({column->ID(), c->Category()->ID()});
            }
    // The fields have to be complete before the table is created, and the table created before
    // rows are added.
    mdsMainData.CreateDataSet();
    if (matrix) {
        std::vector<std::vector<QVariant>> rows;
        int number = 0;
        for (const auto& row : matrix->Rows()) {
            // The order must match the AddField calls above: number, row key, caption, then the
            // coefficients. Numbering starts at 1, which leaves 0 free to mean no row.
            std::vector<QVariant> values{++number, row->ID(), row->Caption()};
            for (const TCoeffColumn& c : coefficients) {
                const TFermentAddCoefficient* k = matrix->Coefficients().GetByID(row->ID(), c.ColumnID, c.CategoryID);
                // A combination without a coefficient object becomes a null cell, which differs
                // from a stored 0.
                values.push_back(k ? QVariant(k->Value()) : QVariant());
            }
            rows.push_back(std::move(values));
        }
        mdsMainData.AppendRows(std::move(rows));
    }
    mdsMainData.First();
}

// Writes a typed value into the matrix object as soon as the field changes, without waiting for
// the row to be posted. A cleared cell is stored as 0.0.
void TdmFermentAddMXEntryEditor::CoefficientChanged(TField* field)
{
    int columnID = 0;
    int categoryID = 0;
    if (FDataBuilding > 0 || !FMatrix || !field || !ParseCoeffField(field->FieldName(), columnID, categoryID))
        return;
    // The row is identified by FAMR_ID, because ROW_ID is just its place in the table.
    const int rowID = mdsMainData.FieldByName(kFamrID).AsInteger();
    FMatrix->SetCoefficientValue(rowID, columnID, categoryID, field->IsNull() ? 0.0 : field->AsFloat());
}

// Removes the whole column whichever of its categories is selected: MX12_3 and MX12_4 both lead to
// column 12. The result tells the form whether it has to rebuild.
bool TdmFermentAddMXEntryEditor::DeleteMXColumn(const TField* field)
{
    int columnID = 0;
    int categoryID = 0;
    if (!FMatrix || !field || !ParseCoeffField(field->FieldName(), columnID, categoryID) || columnID == 0)
        return false;
    TFermentAddMatrixColumn* column = FMatrix->Columns().GetByID(columnID);
    if (!column)
        return false;
    column->Delete();
    return true;
}

// ================================================================ grid form

TfmFermentAddMXEntryEditor::TfmFermentAddMXEntryEditor(const TAppContext& context, QWidget* owner, int fermentAddMXID)
    : QWidget(owner), FContext(context), FDM(std::make_unique<TdmFermentAddMXEntryEditor>())
{
    setObjectName(QStringLiteral("fmFermentAddMXEntryEditor"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    tbrMain = new QToolBar(QStringLiteral("Панель управления"), this);
    tbrMain->setObjectName(QStringLiteral("tbrMain"));
    tbrMain->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    const QString main = QStringLiteral("Main");
    acAddCol = NewAction(this, "acAddCol", QStringLiteral("Добавить колонку"),
                         {.Icon = "list-add", .Category = main, .FormShortcut = false});
    acDelCol = NewAction(this, "acDelCol", QStringLiteral("Удалить колонку"),
                         {.Icon = "list-remove", .Hint = QStringLiteral("Удалить колонку (Del)"), .Category = main, .FormShortcut = false});
    acEditFermentCategory = NewAction(this, "acEditFermentCategory", QStringLiteral("Изменить категорию ферментов"),
                                      {.Icon = "document-edit", .Category = main, .FormShortcut = false});
    tbrMain->addActions({acAddCol, acDelCol, acEditFermentCategory});
    root->addWidget(tbrMain);
    dgrFermentAddMX = new TDBGridEh(this);
    dgrFermentAddMX->setObjectName(QStringLiteral("dgrFermentAddMX"));
    dgrFermentAddMX->SetDataSource(FDM->dsMainData);
    // "column|category": the column's caption over its categories.
    dgrFermentAddMX->Titles().SetUseMultiTitle(true);
    pmDefault = new QMenu(dgrFermentAddMX);
    pmDefault->setObjectName(QStringLiteral("pmDefault"));
    // The popup menu and the toolbar share the same actions, so enabling or disabling one in
    // UpdateActions affects both.
    pmDefault->addActions({acAddCol, acDelCol, acEditFermentCategory});
    dgrFermentAddMX->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(dgrFermentAddMX, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { pmDefault->popup(dgrFermentAddMX->mapToGlobal(pos)); });
    // Moving between cells can change both whether typing is allowed and whether a column can be
    // deleted.
    dgrFermentAddMX->Events().OnColEnter = [this](TDBGridEh*) { ColumnEntered(); };
    root->addWidget(dgrFermentAddMX, 1);

    connect(acAddCol, &QAction::triggered, this, [this] { RunReported([this] { AddColumn(); }); });
    connect(acDelCol, &QAction::triggered, this, [this] { RunReported([this] { DeleteColumn(); }); });
    connect(acEditFermentCategory, &QAction::triggered, this, [this] { RunReported([this] { EditFermentCategory(); }); });

    // Key 0 means no matrix yet: the form opens with the fixed columns alone.
    if (fermentAddMXID != 0)
        Refresh(fermentAddMXID, false);
    else
        Refresh(static_cast<TFermentAddMatrix*>(nullptr), false);
    TranslateForm(this);
}

// FDM owns the data source and is destroyed with the members, before Qt deletes the child grid.
// The grid therefore has to let go of it here, or it would be left with a dangling pointer.
TfmFermentAddMXEntryEditor::~TfmFermentAddMXEntryEditor() { dgrFermentAddMX->SetDataSource(nullptr); }

// A key that is not found, or a missing dictionary, ends up as a null matrix and clears the grid.
void TfmFermentAddMXEntryEditor::Refresh(int fermentAddMXID, bool savePos)
{
    const TFermentAddMatrixDct* matrices = AppFermentMatrixDct(FContext);
    Refresh(matrices ? matrices->GetByID(fermentAddMXID) : nullptr, savePos);
}

// Rebuilds the table and the grid columns for a matrix and, with savePos, returns to the same
// place. The position is a row number and a field name, so it can also be applied to a different
// matrix.
void TfmFermentAddMXEntryEditor::Refresh(TFermentAddMatrix* matrix, bool savePos)
{
    const auto cursor = HourGlassScope();
    FMatrix = matrix;
    if (savePos) {
        // Both parts of the position must be read before the rebuild below, which throws away the
        // rows, fields and columns they come from.
        FRowStorageID = FDM->GetCurrRowID();
        const TField* field = dgrFermentAddMX->SelectedField();
        // The field name is kept instead of the column index, because indexes shift when matrix
        // columns are added or removed.
        FColStorageID = field ? field->FieldName() : QString();
    } else {
        FRowStorageID = 0;
        FColStorageID.clear();
    }
    {
        const QScopedValueRollback building(FDataBuilding, FDataBuilding + 1);
        // The old grid columns go first, before BuildData removes the fields they show.
        dgrFermentAddMX->Columns().Clear();
        FDM->BuildData(matrix);
        for (const auto& f : FDM->mdsMainData.Fields()) {
            if (!f->Visible())
                continue;
            const bool fixed = !TdmFermentAddMXEntryEditor::IsCoeffField(f.get());
            // The number column gets 40, the category name 220 and a coefficient 90.
            const int width = fixed ? (f->FieldName() == kRowID ? 40 : 220) : 90;
            // Fixed columns stay read-only in every mode; coefficient columns take the current
            // FReadOnly, so a rebuild does not unlock them.
            TColumnEh* column = AddGridColumn(dgrFermentAddMX, f->FieldName(), {}, 0, 0, fixed || FReadOnly, false, width);
            column->SetEndEllipsis(true);
            // The number and the categories look like the grid's fixed part.
            if (fixed)
                column->SetColor(palette().color(QPalette::Button));
        }
    }
    // With row 4 saved, the cursor goes to row 4 again. If the new matrix has fewer rows, it stays
    // on the first one, where BuildData left it.
    if (FRowStorageID != 0)
        FDM->mdsMainData.Locate(kRowID, FRowStorageID);
    // The name contains the column and category keys, so the field may be gone after a deletion or
    // in another matrix. The selection is then not restored.
    if (!FColStorageID.isEmpty())
        if (TColumnEh* column = dgrFermentAddMX->FindFieldColumn(FColStorageID))
            dgrFermentAddMX->SetSelectedIndex(column->Index());
    // Called directly so that editing and the actions fit the cell selected after the rebuild.
    ColumnEntered();
}

void TfmFermentAddMXEntryEditor::SetReadOnly(bool value)
{
    FReadOnly = value;
    dgrFermentAddMX->SetReadOnly(value);
    if (value)
        dgrFermentAddMX->SetEditing(false);
    // Coefficient columns alone are switched; the number and category columns keep the read-only
    // state they got in Refresh.
    for (int i = 0; i < dgrFermentAddMX->Columns().Count(); ++i)
        if (TColumnEh* column = dgrFermentAddMX->Columns()[i]; TdmFermentAddMXEntryEditor::IsCoeffField(column->FieldName()))
            column->SetReadOnly(value);
    UpdateActions();
}

void TfmFermentAddMXEntryEditor::ColumnEntered()
{
    // Only a coefficient cell is typed into.
    const bool coefficient = TdmFermentAddMXEntryEditor::IsCoeffField(dgrFermentAddMX->SelectedField());
    // Stepping onto the number or the category name turns typing off, and stepping back onto a
    // coefficient turns it on again unless the form is read-only.
    dgrFermentAddMX->SetEditing(coefficient && !FReadOnly);
    UpdateActions();
}

void TfmFermentAddMXEntryEditor::UpdateActions()
{
    const bool editable = !FReadOnly && FMatrix;
    acAddCol->setEnabled(editable);
    acEditFermentCategory->setEnabled(editable);
    // Deleting also needs a coefficient cell selected, because that cell tells which column is
    // meant.
    acDelCol->setEnabled(editable && TdmFermentAddMXEntryEditor::IsCoeffField(dgrFermentAddMX->SelectedField()));
}

void TfmFermentAddMXEntryEditor::AddColumn()
{
    if (FReadOnly || !FMatrix)
        return;
    // A value still being typed is posted first, since a successful add rebuilds the table.
    PostIfEditing(&FDM->mdsMainData);
    // The column is created in the matrix before the dialog opens, as the dialog works on a real
    // column. Any result other than mrOk therefore has to delete it again.
    TFermentAddMatrixColumn* column = FMatrix->NewColumn();
    if (TfmFermentAddMXColumnDlg::ShowDialog(FContext, column, false, true) == mrOk)
        Refresh(FMatrix, true);
    else
        column->Delete();
}

void TfmFermentAddMXEntryEditor::DeleteColumn()
{
    // Checks the same conditions as UpdateActions again, so the method does not depend on the
    // action having been disabled in time.
    if (FReadOnly || !FMatrix || !TdmFermentAddMXEntryEditor::IsCoeffField(dgrFermentAddMX->SelectedField()))
        return;
    PostIfEditing(&FDM->mdsMainData);
    if (AppMessageBox(LC("Вы действительно хотите удалить колонку?"), CONFMSG_QUESTION, TMsgButtons::YesNo) != TMsgAnswer::Yes)
        return;
    // The grid is rebuilt only if a column was really found and deleted.
    if (FDM->DeleteMXColumn(dgrFermentAddMX->SelectedField()))
        Refresh(FMatrix, true);
}

void TfmFermentAddMXEntryEditor::EditFermentCategory()
{
    if (FReadOnly || !FMatrix)
        return;
    PostIfEditing(&FDM->mdsMainData);
    // The picker works on a local list, and the matrix is given the new categories only after OK.
    TFermentCategoriesList categories = FMatrix->Categories();
    if (SelectFermentCategories(categories, AppFermentCategoryDct(FContext)) != mrOk)
        return;
    FMatrix->SetFermentCategoriesList(categories.IDs());
    // Categories are part of the table's structure, so new fields have to be built; savePos keeps
    // the user near the same cell.
    Refresh(FMatrix, true);
}

// ================================================================ column dialog

TfmFermentAddMXColumnDlg::TfmFermentAddMXColumnDlg(const TAppContext& context, TFermentAddMatrixColumn* column,
                                                   bool readOnly, bool isNewObj)
    : TfmAppDlg(nullptr), FContext(context), FMXColumn(column), FDlgReadOnly(readOnly), FIsNewObj(isNewObj)
{
    setObjectName(QStringLiteral("fmFermentAddMXColumnDlg"));
    DlgCapt = QStringLiteral("Колонка матрицы аддитивности ферментов");
    setWindowTitle(DlgCapt);
    auto* layout = new QVBoxLayout(InfoPanel);
    lblQlt = new QLabel(QStringLiteral("Показатели питательности:"), InfoPanel);
    cbxQlt = new TDBEditEh(InfoPanel);
    cbxQlt->setObjectName(QStringLiteral("cbxQlt"));
    cbxQlt->setReadOnly(true);
    cbxQlt->AddEditButton(QStringLiteral("…"), lblQlt->text(), [this] { cbxQltButtonClick(); });
    lblQlt->setBuddy(cbxQlt);
    lblQltGroup = new QLabel(QStringLiteral("Группы показателей питательности:"), InfoPanel);
    cbxQltGroup = new TDBEditEh(InfoPanel);
    cbxQltGroup->setObjectName(QStringLiteral("cbxQltGroup"));
    cbxQltGroup->setReadOnly(true);
    cbxQltGroup->AddEditButton(QStringLiteral("…"), lblQltGroup->text(), [this] { cbxQltGroupButtonClick(); });
    lblQltGroup->setBuddy(cbxQltGroup);
    for (QWidget* w : std::initializer_list<QWidget*>{lblQlt, cbxQlt, lblQltGroup, cbxQltGroup})
        layout->addWidget(w);
    acOK = new QAction(QStringLiteral("Сохранить"), this);
    acOK->setObjectName(QStringLiteral("acOK"));
    addAction(acOK);
    resize(460, 160);
    // A column's members are either single Qlt items or groups. They are sorted here into two
    // lists, one for each edit box, and bbOKClick joins them again.
    if (column) {
        const TQltDct* qlts = AppQltDct(context);
        for (const auto& member : column->QltOrQltGroupList()) {
            if (member->IsSingleQlt()) {
                if (TQltDctItem* qlt = qlts ? qlts->GetByID(member->QltID()) : nullptr)
                    FQltList.push_back(qlt);
            } else if (auto* group = dynamic_cast<TDctObjectGroup<TQltDctItem>*>(member->QltGroup(qlts))) {
                FQltGroupList.push_back(group);
            }
        }
    }
}

// Returns the modal result, which AddColumn compares with mrOk. For an existing column 12 the
// caption begins with "Код (12)"; a new column shows its caption without a code.
int TfmFermentAddMXColumnDlg::ShowDialog(const TAppContext& context, TFermentAddMatrixColumn* column, bool readOnly,
                                         bool isNewObj)
{
    TfmFermentAddMXColumnDlg dialog(context, column, readOnly, isNewObj);
    QString caption;
    if (!isNewObj && column)
        caption = Fmt(LC("Код (%d)"), column->ID()) + QLatin1Char(' ');
    if (column)
        caption += column->Caption();
    return dialog.ShowDlg(nullptr, caption);
}

// The edit boxes just display the two lists; the saved members come from the lists, so this has to
// run after each change to them.
void TfmFermentAddMXColumnDlg::ShowTexts()
{
    QStringList qlts;
    for (const TQltDctItem* qlt : FQltList)
        qlts << qlt->Name();
    QStringList groups;
    for (const auto* group : FQltGroupList)
        groups << group->Name();
    cbxQlt->setText(qlts.join(QStringLiteral("; ")));
    cbxQltGroup->setText(groups.join(QStringLiteral("; ")));
}

void TfmFermentAddMXColumnDlg::PrepareToShow()
{
    ShowTexts();
    if (FDlgReadOnly) {
        setWindowTitle(windowTitle() + QLatin1Char(' ') + LCKey(QStringLiteral("VIEW_ONLY_MSG")));
        acOK->setEnabled(false);
        acOK->setVisible(false);
        bbOK->setVisible(false);
        // Setting the edits read-only blocks typing but not their buttons, which are child widgets
        // and are disabled one by one.
        for (TDBEditEh* edit : {cbxQlt, cbxQltGroup})
            for (QWidget* button : edit->findChildren<QWidget*>())
                button->setEnabled(false);
    }
}

void TfmFermentAddMXColumnDlg::cbxQltButtonClick()
{
    if (FDlgReadOnly)
        return;
    // The keys go to the picker as the present selection and come back in the same vector as the
    // new one.
    std::vector<int> ids;
    for (const TQltDctItem* qlt : FQltList)
        ids.push_back(qlt->ID());
    if (!TfmQltDict::SelectQltList(FContext, ids))
        return;
    const TQltDct* qlts = AppQltDct(FContext);
    // Cleared only after the picker was confirmed, so cancelling it keeps the old list.
    FQltList.clear();
    for (int id : ids)
        if (TQltDctItem* qlt = qlts ? qlts->GetByID(id) : nullptr)
            FQltList.push_back(qlt);
    ShowTexts();
}

void TfmFermentAddMXColumnDlg::cbxQltGroupButtonClick()
{
    if (FDlgReadOnly)
        return;
    // This picker changes FQltGroupList itself, so after OK there is just the text to renew.
    if (SelectQltGroups(FQltGroupList, AppQltDct(FContext)) == mrOk)
        ShowTexts();
}

// Checks the choice and writes it to the column. Abort leaves the method by an exception, so
// nothing after it runs.
void TfmFermentAddMXColumnDlg::bbOKClick()
{
    // In a read-only dialog, OK amounts to Cancel: the result is set first, then Abort stops
    // further handling.
    if (FDlgReadOnly) {
        done(mrCancel);
        Abort();
    }
    // One list may be empty, as a column of groups alone or of single items alone is accepted;
    // both empty is refused.
    if (FQltList.empty() && FQltGroupList.empty()) {
        // The message reuses the label's text without its colon. text() returns a copy, so the
        // label on screen keeps it.
        AppMessageBox(Fmt(LC("Укажите значение в поле \"%s\""), lblQlt->text().remove(QLatin1Char(':'))) + QLatin1Char('!'),
                      CONFMSG_ERROR);
        Abort(); // the dialog stays open
    }
    // In each pair one half is 0 and shows which kind the member is: item 5 and group 2 become (5,
    // 0) and (0, 2).
    std::vector<TQltOrQltGroupKey> members;
    for (const TQltDctItem* qlt : FQltList)
        members.emplace_back(qlt->ID(), 0);
    for (const auto* group : FQltGroupList)
        members.emplace_back(0, group->ID());
    if (FMXColumn)
        FMXColumn->SetMembers(members);
}

// ================================================================ property dialog

TfmFermentAddMXPropDlg::TfmFermentAddMXPropDlg(const TAppContext& context, TAbstDctObject* object, bool readOnly,
                                               bool isNew)
    : TfmAbstDctObjEditor(context, object, readOnly, isNew)
{
    setObjectName(QStringLiteral("fmFermentAddMXPropDlg"));
    DlgCapt = QStringLiteral("Свойства матрицы ферментов");
    setWindowTitle(DlgCapt);
    auto* layout = new QVBoxLayout(InfoPanel);
    lblName = new QLabel(LC("Наименование:"), InfoPanel);
    edtName = new QLineEdit(InfoPanel);
    edtName->setObjectName(QStringLiteral("edtName"));
    // Equals the length of FERMENT_ADD_MX_NAME in the list module, so an accepted name fits that
    // field; change both together.
    edtName->setMaxLength(150);
    lblName->setBuddy(edtName);
    lblFermentCategories = new QLabel(LC("Категория ферментов:"), InfoPanel);
    edtFermentCategories = new TDBEditEh(InfoPanel);
    edtFermentCategories->setObjectName(QStringLiteral("edtFermentCategories"));
    edtFermentCategories->setReadOnly(true);
    edtFermentCategories->AddEditButton(QStringLiteral("…"), lblFermentCategories->text(),
                                        [this] { edtFermentCategoriesButtonClick(); });
    lblFermentCategories->setBuddy(edtFermentCategories);
    for (QWidget* w : std::initializer_list<QWidget*>{lblName, edtName, lblFermentCategories, edtFermentCategories})
        layout->addWidget(w);
    // The dialog keeps its own list of categories and hands it to the matrix in SaveControlsToObj.
    if (TFermentAddMatrix* matrix = Matrix())
        FFermentCategories = matrix->Categories();
    resize(420, 160);
}

TFermentAddMatrix* TfmFermentAddMXPropDlg::Matrix() const { return dynamic_cast<TFermentAddMatrix*>(DctObj()); }

void TfmFermentAddMXPropDlg::ClearRequiredFields()
{
    TfmAbstDctObjEditor::ClearRequiredFields();
    AddRequiredField(lblName);
    AddRequiredField(lblFermentCategories);
}

// Returns true when the matrix may be saved and false with a message when it may not. The base
// check of required fields goes first, so the name is compared only when they are filled.
bool TfmFermentAddMXPropDlg::GetMissingRequiredFields(QString& message)
{
    if (!TfmAbstDctObjEditor::GetMissingRequiredFields(message))
        return false;
    TFermentAddMatrix* matrix = Matrix();
    // The name is compared within the matrix's owner, or within the application's dictionary if it
    // has none.
    const TBaseDct* dct = matrix && matrix->Owner() ? matrix->Owner() : AppFermentMatrixDct(Context());
    // Trimmed just as in SaveControlsToObj, so the name checked is the name stored.
    const QString name = edtName->text().trimmed();
    if (matrix && !matrix->IsNameUnique(name, false, dct)) {
        message = Fmt(LC("Наименование \"%s\" повторяет уже существующее!"), name);
        edtName->setFocus();
        return false;
    }
    return true;
}

void TfmFermentAddMXPropDlg::LoadObjToControls()
{
    if (TFermentAddMatrix* matrix = Matrix())
        edtName->setText(matrix->Name().trimmed());
    // The text comes from the dialog's own list, so a selection not yet saved is not overwritten
    // by the matrix's one.
    edtFermentCategories->setText(FFermentCategories.Names(QStringLiteral("; ")));
}

void TfmFermentAddMXPropDlg::SaveControlsToObj()
{
    TFermentAddMatrix* matrix = Matrix();
    if (!matrix)
        return;
    matrix->SetName(edtName->text().trimmed());
    // The categories are set only if the picker was confirmed, so a plain change of name leaves
    // them untouched.
    if (FFermentCategoriesModified)
        matrix->SetFermentCategoriesList(FFermentCategories.IDs());
    matrix->SetModified(true);
}

void TfmFermentAddMXPropDlg::edtFermentCategoriesButtonClick()
{
    if (DlgReadOnly())
        return;
    if (SelectFermentCategories(FFermentCategories, AppFermentCategoryDct(Context())) != mrOk)
        return;
    // Set after OK only; a cancelled picker must not cause the categories to be written.
    FFermentCategoriesModified = true;
    edtFermentCategories->setText(FFermentCategories.Names(QStringLiteral("; ")));
}

// ================================================================ window

void TfmFermentAddMXDict::DoSaveObjToXML()
{
    // With nothing selected the key is 0 and no package is made; otherwise the list handed over
    // holds this one key.
    if (const int id = MXDM()->CurrDctObjID(); id != 0) {
        const std::vector<int> one{id};
        MXDM()->SaveToXMLPackage(this, &one, true);
    }
}

TfmFermentAddMXDict::TfmFermentAddMXDict(const TBrowserArgs& args) : TfmAbstDict(args)
{
    setObjectName(QStringLiteral("fmFermentAddMXDict"));
    // One matrix goes into a package at a time.
    acSaveObjListToXML->setVisible(false);
    AddGridColumn(dgrDDB, QStringLiteral("FERMENT_ADD_MX_NAME"), QStringLiteral("Наименование"), 0, 0, true, false, 300);
    // The cast is unchecked, so the layout of MainPanel has to be a QVBoxLayout.
    auto* mainLayout = static_cast<QVBoxLayout*>(MainPanel->layout());
    // The list grid leaves the panel's layout first, because the splitter takes it over as its
    // upper pane.
    mainLayout->removeWidget(dgrDDB);
    splGrid = new QSplitter(Qt::Vertical, MainPanel);
    splGrid->setObjectName(QStringLiteral("splGrid"));
    pnlDetail = new QWidget(splGrid);
    pnlDetail->setObjectName(QStringLiteral("pnlDetail"));
    auto* detail = new QVBoxLayout(pnlDetail);
    detail->setContentsMargins(0, 0, 0, 0);
    splGrid->addWidget(dgrDDB);
    splGrid->addWidget(pnlDetail);
    splGrid->setStretchFactor(1, 2);
    // The matrix grid starts with twice the height of the list, 280 against 140.
    splGrid->setSizes({140, 280});
    mainLayout->addWidget(splGrid);
    // Created with key 0, so it stays empty until CurrDctObjChanged passes it a matrix.
    fmFermentAddMXEntryEditor = new TfmFermentAddMXEntryEditor(Context(), pnlDetail, 0);
    detail->addWidget(fmFermentAddMXEntryEditor);
    resize(760, 560);
}

TfmFermentAddMXDict::~TfmFermentAddMXDict() = default;

TDctDMClass TfmFermentAddMXDict::GetDctDMClass() const
{
    return [](const TAppContext& context) { return std::make_unique<TdmFermentAddMXDict>(context); };
}

TDctObjEditorClass TfmFermentAddMXDict::GetDctObjEditorClass() const { return EditorClass<TfmFermentAddMXPropDlg>(); }

QString TfmFermentAddMXDict::GetDictionaryName() const { return LC("Матрицы аддитивности ферментов"); }

// Decides whether the lower grid may be typed into: there must be a matrix, an editable window,
// the right to edit this object and no recipe using it. The recipe check comes last, so it is
// skipped when a simpler test already says no.
bool TfmFermentAddMXDict::MatrixEditable(TFermentAddMatrix* matrix) const
{
    if (!matrix || BrowserReadOnly() || !CanEditObject(matrix->ID()))
        return false;
    try {
        return !matrix->IsUsedInRcp(nullptr);
    } catch (const std::exception& e) {
        // Without an answer the matrix is treated as used: shown, not changed.
        WriteTo(Context().Log, ExceptionMessage(e), CONFMSG_ERROR);
        return false;
    }
}

// The order matters: a pending value is posted while the old matrix is still attached, then the
// grid is rebuilt, then the mode is set.
void TfmFermentAddMXDict::CurrDctObjChanged(TAbstDctObject* object)
{
    // A value being typed belongs to the matrix shown so far.
    PostIfEditing(&fmFermentAddMXEntryEditor->DM()->mdsMainData);
    auto* matrix = dynamic_cast<TFermentAddMatrix*>(object);
    // The position is kept on purpose, so stepping through the list compares the same row across
    // matrices.
    fmFermentAddMXEntryEditor->Refresh(matrix, true);
    // Follows Refresh because it works on the coefficient columns that Refresh has just created.
    fmFermentAddMXEntryEditor->SetReadOnly(!MatrixEditable(matrix));
}

void TfmFermentAddMXDict::DoEdit()
{
    // The recipe check applies when the list grid is active; otherwise matrix is null and the base
    // class handles the command alone.
    TFermentAddMatrix* matrix = ObjectGridActive() && MXDM() ? MXDM()->CurrMatrix() : nullptr;
    if (matrix) {
        QString recipes;
        // This form of the call also fills in the recipes, so the message can tell the user where
        // the matrix is used.
        if (matrix->IsUsedInRcp(recipes, true, nullptr)) {
            AppMessageBox(Fmt(LC("Изменить матрицу аддитивности ферментов невозможно т.к. она используется в рецептах: %s"),
                              recipes),
                          CONFMSG_ERROR);
            return;
        }
    }
    TfmAbstDict::DoEdit();
    // The dialog may have changed the categories and with them the fields, so the lower grid is
    // rebuilt from the matrix that is current now.
    if (matrix)
        CurrDctObjChanged(MXDM()->CurrMatrix());
}

void TfmFermentAddMXDict::SwitchToReadOnly()
{
    TfmAbstDict::SwitchToReadOnly();
    // The lower grid is a separate widget with its own FReadOnly, so it has to be told explicitly.
    fmFermentAddMXEntryEditor->SetReadOnly(true);
}
