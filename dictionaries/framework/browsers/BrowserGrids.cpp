/*
 * Wires the grids of a list window to the window's own operations and reports when the focus moves
 * to another control. PrepareGrids installs the handlers, most of which forward to the window
 * through RunUserOperation; typed keys are filtered here. Focus changes arrive from the whole
 * application and are narrowed to this window, then compared with FActiveControl, which the class
 * reads here but stores only through SetActiveControl.
 */
#include "dictionaries/framework/browsers/BrowserGrids.h"

#include "dictionaries/framework/browsers/AbstDctBrowser.h"
#include "dictionaries/framework/controls/DBTreeView.h"
#include "platform/base/Format.h"
#include "platform/dataset/DataSet.h"
#include "platform/dataset/Field.h"
#include "platform/grid/DBControls.h"
#include "platform/grid/DBGridEh.h"
#include "platform/grid/DataSourceAccess.h"

#include <QApplication>
#include <QLineEdit>

TBrowserGrids::TBrowserGrids(TfmAbstDctBrowser& browser) : FBrowser(browser)
{
    // The active control follows the focus inside this window.
    FFocusConnection = QObject::connect(qApp, &QApplication::focusChanged, &FBrowser,
                                        [this](QWidget*, QWidget* now) { FocusChanged(now); });
}

// The connection's lambda holds this object while its context is the window, so it must be cut
// here or it could be called after this object is gone.
TBrowserGrids::~TBrowserGrids() { StopFollowingFocus(); }

void TBrowserGrids::StopFollowingFocus() { QObject::disconnect(FFocusConnection); }

QWidget* TBrowserGrids::OwningControl(QWidget* widget) const
{
    // The innermost match wins: a line edit placed inside a grid is returned itself, not the grid.
    // A widget with no such ancestor comes back unchanged.
    for (QWidget* w = widget; w && w != &FBrowser; w = w->parentWidget()) {
        if (qobject_cast<TDBGridEh*>(w) || qobject_cast<TDBTreeView*>(w) || dynamic_cast<TDataAwareControl*>(w)
            || qobject_cast<QLineEdit*>(w))
            return w;
    }
    return widget;
}

void TBrowserGrids::FocusChanged(QWidget* now)
{
    if (!FBrowser.OwnsWidget(now))
        return;
    QWidget* control = OwningControl(now);
    // Focus moving between parts of the same control is no change and runs nothing.
    if (control == FActiveControl)
        return;
    FBrowser.RunUserOperation([this, control] { FBrowser.OnActiveControlChange(control); });
}

void TBrowserGrids::PrepareGrids()
{
    TfmAbstDctBrowser& b = FBrowser;
    for (TDBGridEh* grid : b.findChildren<TDBGridEh*>()) {
        if (!b.OwnsWidget(grid))
            continue;
        // Clears the append bit alone; the other operations the grid allows stay as they were.
        grid->SetAllowedOperations(grid->AllowedOperations() & ~alopAppendEh);
        if (grid->minimumHeight() == 0)
            grid->setMinimumHeight(90);
        // This handler and those below are set only where the grid has none, so handlers assigned
        // before PrepareGrids survive. The sort-marking handler is the exception and is replaced.
        if (!grid->Events().OnColEnter)
            grid->Events().OnColEnter = [this](TDBGridEh* g) { ColumnEntered(g); };
        if (!grid->Events().OnEnter)
            grid->Events().OnEnter = [this](TDBGridEh* g) { ColumnEntered(g); };
        if (!grid->Events().OnKeyPress)
            grid->Events().OnKeyPress = [this](TDBGridEh* g, QChar& key) { KeyPressed(g, key); };
        if (!grid->Events().OnKeyDown)
            grid->Events().OnKeyDown = [&b](TDBGridEh* g, int& key, Qt::KeyboardModifiers shift) {
                b.RunUserOperation([&] { b.dgrDDBKeyDown(g, key, shift); });
            };
        if (!grid->Events().OnDblClick)
            grid->Events().OnDblClick = [&b](TDBGridEh*) {
                if (!(b.Flag & dfSmartReturnKey))
                    b.RunUserOperation([&b] { b.ChooseCurrent(true); });
            };
        if (!grid->Events().OnEditButtonClick)
            grid->Events().OnEditButtonClick = [&b](TDBGridEh* g, TColumnEh*, bool& handled) {
                handled = true;
                TDataSet* ds = GetGridDataSet(g);
                b.RunUserOperation([&] {
                    // The button on a row still being inserted continues as an addition; on other
                    // rows it opens the current record for editing.
                    if (ds && ds->State() == dsInsert)
                        b.AddRecord(g);
                    else
                        b.EditCurrentRecord();
                });
            };
        grid->SetOptionEh(dghAutoSortMarking, true);
        grid->Sorting().OnSortMarkingChanged = [&b](TDBGridEh* g) { b.RunUserOperation([&] { b.GridSortMarkerChanged(g); }); };
        grid->SetCheckBoxesAlwaysEditable(true);
        for (const auto& column : grid->Columns())
            if (column->MinWidth() == 0)
                column->SetMinWidth(15);
    }
}

int TBrowserGrids::GridKeyValue(TDBGridEh* grid) const
{
    TDataSet* ds = grid ? GetGridDataSet(grid) : nullptr;
    const QString keyField = FBrowser.KeyField();
    // A closed dataset, an empty key name or an absent field gives 0, the same answer as no grid.
    TField* key = ds && ds->Active() && !keyField.isEmpty() ? ds->FindField(keyField) : nullptr;
    return key ? key->AsInteger() : 0;
}

void TBrowserGrids::ColumnEntered(TDBGridEh* grid) { FBrowser.SetupGridEditing(grid); }

void TBrowserGrids::KeyPressed(TDBGridEh* grid, QChar& key)
{
    if (key == QLatin1Char('\r'))
        return;
    TDataSet* ds = GetGridDataSet(grid);
    // With no rows and no insertion under way there is nothing to type into, so the key is
    // blanked.
    if (ds && ds->Active() && ds->IsEmpty() && ds->State() != dsInsert) {
        key = QChar();
        return;
    }
    // In an otherwise empty list, a key typed on an untouched new row cancels that row and is
    // dropped. Return has already left above and does not cancel it.
    if (ds && ds->Active() && ds->IsEmpty() && ds->State() == dsInsert && !ds->Modified()) {
        ds->Cancel();
        key = QChar();
        return;
    }
    const QChar separator = FormatSettings().DecimalSeparator;
    // With a comma as the separator, a typed "." becomes "," in a float column, so 1.5 is entered
    // as 1,5; in a text column the point stays.
    if ((key == QLatin1Char('.') || key == QLatin1Char(',')) && key != separator) {
        const TField* field = grid->SelectedField();
        if (field && IsFloatFieldType(field->DataType()))
            key = separator;
    }
}
