/*
 * Narrows, searches and sorts the rows of a list window. Typing in the find box stores the text in
 * capitals, has the window apply it and then marks the main grid and the naming column's title.
 * SortByMarkers turns a grid's sort markers into a field and a direction and passes them to
 * DoSort, which changes the order, returns to the current row and remembers the sort for later
 * calls. Open has to run before Find, because Find works through the search window that Open
 * makes.
 */
#include "dictionaries/framework/browsers/BrowserSearch.h"

#include "core/database/DataSetHelpers.h"
#include "core/Logger.h"
#include "dictionaries/framework/browsers/AbstDctBrowser.h"
#include "dictionaries/framework/browsers/BrowserSelection.h"
#include "dictionaries/framework/controls/RecordsSelectionManager.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/dataset/DataSet.h"
#include "platform/dataset/Field.h"
#include "platform/grid/DBGridEh.h"
#include "platform/grid/DataSourceAccess.h"

#include <QColor>
#include <QLineEdit>

TBrowserSearch::TBrowserSearch(TfmAbstDctBrowser& browser)
    : FBrowser(browser),
      FFindClass([](QWidget* parent) -> std::unique_ptr<TfmAbstSearch> { return std::make_unique<TfmSimpleSearch>(parent); })
{
}

TBrowserSearch::~TBrowserSearch() = default;

void TBrowserSearch::Open()
{
    FFindWindow = FFindClass(&FBrowser);
    RememberNamingColumnTitle();
}

void TBrowserSearch::RememberNamingColumnTitle()
{
    // Call this while the title is unmarked: FindTextChanged builds each marked title from the
    // remembered text, so a mark caught here would appear twice.
    const QString naming = FBrowser.NamingField();
    if (TColumnEh* column = naming.isEmpty() ? nullptr : FBrowser.dgrDDB->FindFieldColumn(naming))
        FNamingColumnTitle = column->Title().Caption();
}

void TBrowserSearch::Find()
{
    QWidget* control = FBrowser.ActiveControl();
    if (!control)
        return;
    TDataSet* ds = nullptr;
    // A focused grid says which list is meant. With the focus elsewhere the default dataset is
    // taken only if the window has exactly one grid; otherwise ds stays null, no field is
    // collected and the message below appears.
    if (auto* grid = qobject_cast<TDBGridEh*>(control))
        ds = GetGridDataSet(grid);
    else if (FBrowser.findChildren<TDBGridEh*>().size() == 1)
        ds = FBrowser.GetDefaultDataSet();
    // The find fields the data set has.
    QStringList fields;
    // Fields the dataset lacks are dropped: "A;B;C" without B in the data is searched as "A;C".
    for (const QString& field : FBrowser.GetFindFields().split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (ds && ds->FindField(field))
            fields << field;
    if (fields.isEmpty()) {
        AppMessageBox(LC("Нет источника данных для поиска"), CONFMSG_ERROR);
        return;
    }
    FFindWindow->FindX(ds, fields.join(QLatin1Char(';')), false);
}

void TBrowserSearch::FindTextChanged()
{
    // Stored before ApplyFindText so that the narrowing can work with the new text, not the
    // previous one.
    FFindingText = FBrowser.edFindText->text().toUpper();
    FBrowser.ApplyFindText();
    TDBGridEh* grid = FBrowser.GetMainGrid();
    if (!grid)
        return;
    // The tint shows that the list is narrowed. An empty box passes QColor(), an invalid colour in
    // Qt, in its place.
    grid->SetColor(FFindingText.isEmpty() ? QColor() : QColor(242, 242, 255));
    const QString naming = FBrowser.NamingField();
    if (TColumnEh* column = naming.isEmpty() ? nullptr : grid->FindFieldColumn(naming)) {
        // Built from the remembered title each time, so marks do not pile up as the user types.
        // With the title "Name" and the text "ab" the mark ends in "AB" in quotes.
        if (FFindingText.isEmpty())
            column->Title().SetCaption(FNamingColumnTitle);
        else
            column->Title().SetCaption(FNamingColumnTitle + QStringLiteral(" (")
                                       + LCKey(QStringLiteral("D21F7DD7-8AFA-4EF3-B485-6E31991019F3"))
                                       + Fmt(QStringLiteral(" \"%s\")"), FFindingText));
    }
}

// Up, Down and Enter count as taken even when there is no open dataset to act on.
bool TBrowserSearch::FindTextKeyDown(int key)
{
    TDataSet* ds = FBrowser.GetDefaultDataSet();
    switch (key) {
    case Qt::Key_Up:
        if (ds && ds->Active())
            ds->Prior();
        return true;
    case Qt::Key_Down:
        if (ds && ds->Active())
            ds->Next();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter means one of three things, tested in this order: choose the row in a single
        // picker, toggle its mark in a multiple picker, or edit it in an ordinary list.
        if (FBrowser.BrowseMode == bm4Select) {
            FBrowser.ChooseCurrent(true);
        } else if (FBrowser.IsMultiSelect()) {
            // Enter marks the current row (or takes the mark off).
            if (TRecordsSelectionManager* marks = FBrowser.Selection().Manager(); marks && DataSetHasRecords(ds))
                marks->SelectCurrentRecord();
        } else if (TDBGridEh* grid = FBrowser.GetMainGrid()) {
            FBrowser.SetActiveControl(grid);
            FBrowser.EditGridRecord();
        }
        return true;
    default:
        return false;
    }
}

void TBrowserSearch::SortByMarkers(TDBGridEh* grid)
{
    const std::vector<TColumnEh*> marked = grid->Sorting().SortMarkedColumns();
    TColumnEh* column = nullptr;
    // The first column in grid order that shows a marker wins. The front of the marked list is
    // only a fallback, and if it shows no marker the flag stays 0.
    for (const auto& c : grid->Columns())
        if (c->Title().SortMarker() != smNoneEh) {
            column = c.get();
            break;
        }
    if (!column && !marked.empty())
        column = marked.front();
    // Up is ascending and down descending, as the grid draws them.
    int flag = 0;
    if (column && column->Title().SortMarker() == smUpEh)
        flag = 1;
    else if (column && column->Title().SortMarker() == smDownEh)
        flag = 2;
    // Without a marked column the previous sort field is passed with flag 0. DoSort then takes
    // only the dataset from it and goes back to the list's own order.
    TField* field = column ? column->Field() : FSortField;
    if (!field && flag == 0)
        if (TDataSet* ds = GetGridDataSet(grid))
            field = ds->FindField(QStringLiteral("SEQUENCE_ID"));
    DoSort(field, flag);
}

void TBrowserSearch::DoSort(TField* field, int flag)
{
    TDataSet* ds = field ? field->DataSet() : FBrowser.GetDefaultDataSet();
    if (!ds)
        return;
    const QString keyField = FBrowser.KeyField();
    // 0 means there is no row to return to, so restore skips the Locate.
    int key = 0;
    if (!keyField.isEmpty() && ds->FindField(keyField))
        key = CurrentKeyOf(ds, keyField);
    ds->DisableControls();
    // The scroll handler is taken off so that re-sorting and the return to the row do not run it.
    // It is set to nullptr explicitly because a moved-from handler need not be empty.
    TDataSetNotifyEvent afterScroll = std::move(ds->AfterScroll);
    ds->AfterScroll = nullptr;
    // Used on both the normal and the failing path. The Locate comes before the handler is put
    // back, so going back to the row does not count as a scroll.
    auto restore = [&] {
        if (ds->Active() && key != 0 && !keyField.isEmpty() && ds->FindField(keyField))
            ds->Locate(keyField, key);
        ds->EnableControls();
        ds->AfterScroll = std::move(afterScroll);
    };
    try {
        if (ds->Active()) {
            if (flag == 0) {
                // Back to the list's own order: SEQUENCE_ID, else the order it was read in.
                ds->Filtering().SetSortOrder(ds->FindField(QStringLiteral("SEQUENCE_ID")) ? QStringLiteral("SEQUENCE_ID") : QString());
            } else if (field) {
                // For the field NAME, flag 1 gives "NAME" and flag 2 gives "NAME desc".
                ds->Filtering().SetSortOrder(field->FieldName() + (flag == 2 ? QStringLiteral(" desc") : QString()));
            }
        }
        // Recorded even when the dataset is closed and nothing was sorted; an exception from the
        // sort skips this and leaves the previous sort on record.
        FSortField = field;
        FSortFlag = flag;
    } catch (...) {
        restore();
        throw;
    }
    restore();
}
