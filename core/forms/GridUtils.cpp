/*
 * Helps windows set up and use data grids, and links the grids to the program's message box and
 * settings. The functions work on the grid, column or dataset passed in and keep no state of their
 * own. Layouts go through a store that TProgramGridServices owns and lends to the application's
 * grid services, so that object has to live as long as grids are to load and save their columns.
 */
#include "core/forms/GridUtils.h"

#include "core/database/DataSetHelpers.h"
#include "core/Logger.h"
#include "core/forms/ControlUtils.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/grid/DBGridEh.h"
#include "platform/grid/DataSourceAccess.h"
#include "platform/system/SettingsStore.h"

#include <memory>

namespace {

// Column layouts as text values of the current user's settings, one key
// per window class below the layout store's key.
class TRegGridLayoutStore : public IGridLayoutStore {
public:
    explicit TRegGridLayoutStore(QString rootKey) : FRootKey(std::move(rootKey)) {}
    QString ReadLayout(const QString& section, const QString& name) override
    {
        TSettingsStore reg(TRegRoot::CurrentUser, true);
        // A key that cannot be opened reads as an empty layout.
        return reg.OpenKeyReadOnly(KeyOf(section)) ? reg.ReadString(name) : QString();
    }
    void WriteLayout(const QString& section, const QString& name, const QString& value) override
    {
        TSettingsStore reg(TRegRoot::CurrentUser);
        if (reg.OpenKey(KeyOf(section), true))
            reg.WriteString(name, value);
    }

private:
    // Root key "A\PropStorage" and section "TfmX" give "A\PropStorage\TfmX".
    QString KeyOf(const QString& section) const { return FRootKey + QLatin1Char('\\') + section; }
    QString FRootKey;
};

} // namespace

TDBGridEh* CreatePostingGrid(QWidget* parent, TDataSource* source, const QString& objectName)
{
    auto* grid = new TDBGridEh(parent);
    grid->setObjectName(objectName);
    grid->SetDataSource(source);
    grid->SetOption(dgIndicator, false);
    grid->SetAllowedOperations(alopUpdateEh);
    grid->Model()->AutoPost = true;
    grid->Model()->OnEditError = ShowFailure;
    return grid;
}

bool TakeTypedCell(TDBGridEh* grid)
{
    // The editor is closed before the post, since its text has to be in the dataset by then. A
    // refused text stops here and nothing is posted.
    if (!grid->HideEditor())
        return false;
    // A grid without a dataset, or one whose dataset is not being edited, has nothing to post and
    // still counts as success.
    if (TDataSet* ds = grid->DataSet(); ds && ds->IsEditing())
        ds->Post();
    return true;
}

void FixColumnWidth(TColumnEh* column, int width)
{
    if (!column)
        return;
    // Equal limits leave a fitting grid no room to change the column: 80 gives minimum, maximum
    // and width 80.
    column->SetMinWidth(width);
    column->SetMaxWidth(width);
    column->SetWidth(width);
}

int IntegerAtRow(const TDataSet& dataSet, int displayRow, const QString& fieldName)
{
    if (displayRow < 0 || displayRow >= dataSet.Rows().DisplayRowCount())
        return 0;
    // While the scope lives, field reads refer to this display row. The value is taken out as a
    // plain int before the scope ends at the return.
    const TDataSet::TRecordScope scope(dataSet, displayRow);
    return dataSet.FieldByName(fieldName).AsInteger();
}

TColumnEh* AddGridColumn(TDBGridEh* grid, const QString& fieldName, const QString& caption, int minWidth, int maxWidth,
                         bool readOnly, bool wordWrap, int width)
{
    if (!grid)
        return nullptr;
    TColumnEh* column = grid->Columns().Add(fieldName);
    if (!caption.isEmpty())
        column->Title().SetCaption(caption);
    column->SetMinWidth(minWidth);
    column->SetMaxWidth(maxWidth);
    column->SetReadOnly(readOnly);
    column->SetWordWrap(wordWrap);
    // With minWidth 60, a width of -1 gives 60 and a width of 90 gives 90.
    column->SetWidth(width == -1 ? minWidth : width);
    return column;
}

TColumnEh* FindGridColumn(const TDBGridEh* grid, const QString& fieldName)
{
    if (!grid)
        return nullptr;
    for (int i = 0; i < grid->Columns().Count(); ++i)
        if (grid->Columns()[i]->FieldName() == fieldName)
            return grid->Columns()[i];
    return nullptr;
}

void UpdateGridEditingForColumn(TDBGridEh* grid)
{
    if (!grid || grid->ReadOnly())
        return;
    const TColumnEh* column = grid->SelectedColumn();
    if (!column)
        return;
    grid->SetEditing(!(column->ReadOnly() || column->FieldName() == QLatin1String("SEL")));
}

void DrawGridCellSelected(TDBGridEh* grid, const QRect& rect, int dataCol, TColumnEh* column, TGridDrawState state,
                          const QColor& fontColor)
{
    TGridCanvas* canvas = grid ? grid->Canvas() : nullptr;
    if (!canvas)
        return;
    // The overload called here only works out colours, from the canvas's present ones and the
    // three state bits as separate flags.
    const TCellColors colors = DrawGridCellSelected({canvas->Brush, canvas->FontColor},
                                                    {(state & gdSelected) != 0, (state & gdFocused) != 0, (state & gdCurrent) != 0},
                                                    fontColor);
    // The canvas is recoloured before the default drawing that follows. An invalid font colour
    // leaves the one already on the canvas.
    canvas->Brush = colors.Brush;
    if (colors.Font.isValid())
        canvas->FontColor = colors.Font;
    grid->DefaultDrawColumnCell(rect, dataCol, column, state);
}

void CancelGridDataSetAndAbort(QAbstractItemView* grid)
{
    if (TDataSet* ds = GetGridDataSet(grid))
        CancelAndAbort(ds);
}

TProgramGridServices::TProgramGridServices(const QString& propStorageKey)
    : FStore(std::make_unique<TRegGridLayoutStore>(propStorageKey))
{
    if (TGridServices* services = ApplicationGridServices()) {
        services->Ask = [](QWidget*, const QString& text) { return AppMessageBox(text, CONFMSG_QUESTION) == TMsgAnswer::Yes; };
        // The services get a bare pointer while FStore keeps the ownership, so the pointer must be
        // withdrawn before this object is gone.
        services->LayoutStore = FStore.get();
        services->LayoutKey = propStorageKey;
    }
}

TProgramGridServices::~TProgramGridServices()
{
    // The store's address shows whose services these are. If another store has been put in since,
    // clearing them would take away the newer owner's settings.
    if (TGridServices* services = ApplicationGridServices(); services && services->LayoutStore == FStore.get())
        *services = TGridServices();
}
