/*
 * Lets the user edit product kinds straight in the grid. The constructor binds the data set, opens
 * the grid for editing cell by cell and fills the names of an inserted row, while the overrides
 * decide which rows may change and which commands stay visible.
 */
#include "dictionaries/raw/forms/ProdKindsDct.h"

#include "core/forms/GridUtils.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/raw/storage/RawListsStorage.h"
#include "localisation/LCStrings.h"
#include "platform/grid/DBGridEh.h"

TfmProdKindsDct::TfmProdKindsDct(const TBrowserArgs& args) : TfmAbstDctBrowser(args)
{
    setObjectName(QStringLiteral("fmProdKindsDct"));
    TRawFormsStorage::PrepareProdKinds(fdsDct);
    fdsDct.AutoUpdateOptions.KeyFields = QStringLiteral("PROD_KIND_ID");
    // Both names get the same text, so a new row that is saved untouched has neither of them
    // blank.
    fdsDct.AfterInsert = [this](TDataSet* ds) {
        const QString name = GetDefaultNewObjectName();
        ds->FieldByName(QStringLiteral("PROD_KIND_NAME")).SetValue(name);
        ds->FieldByName(QStringLiteral("ALT_PROD_KIND_NAME")).SetValue(name);
    };
    dgrDDB->SetReadOnly(false);
    dgrDDB->SetEditing(true);
    dgrDDB->SetOption(dgRowSelect, false);
    AddGridColumn(dgrDDB, QStringLiteral("PROD_KIND_NAME"), LC("Наименование"), 0, 0, false, false, 240);
    AddGridColumn(dgrDDB, QStringLiteral("ALT_PROD_KIND_NAME"), LC("Наименование 2"), 0, 0, false, false, 240);
    // A click, and a key outside editing, apply the row's own editing rule.
    dgrDDB->Events().OnCellClick = [this](TColumnEh*) { SetupGridEditing(dgrDDB); };
    // Outside edit mode the row's rule is set before the key is handled, so a key that opens the
    // editor meets the current row's setting.
    dgrDDB->Events().OnKeyDown = [this](TDBGridEh* grid, int& key, Qt::KeyboardModifiers shift) {
        if (!grid->EditorMode())
            SetupGridEditing(grid);
        RunUserOperation([&] { dgrDDBKeyDown(grid, key, shift); });
    };
}

void TfmProdKindsDct::UpdateActions(QWidget* control)
{
    TfmAbstDctBrowser::UpdateActions(control);
    Commands().HideCopyEditPrint();
}

bool TfmProdKindsDct::IsRecordEditable(int key) const
{
    // Key -5 needs only the base class's consent; keys 12 and 0 need developer mode as well.
    return TfmAbstDctBrowser::IsRecordEditable(key) && (key < 0 || Context().InDBDeveloperMode());
}

QString TfmProdKindsDct::GetWindowCaption() const { return LC("Виды продукции"); }

QString TfmProdKindsDct::GetDefaultNewObjectName() const { return LC("Новый вид продукции"); }
