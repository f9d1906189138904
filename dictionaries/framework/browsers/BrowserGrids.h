#pragma once
// The grids of a list window and the control it treats as active: every
// grid of the window gets the window's handlers (keys, double-click, edit
// button, sort markers, the editing of the column entered); the focus
// inside the window names the active control (a grid, tree or edit) and
// runs the window's OnActiveControlChange when it moves to another one.

#include <QChar>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

class TDBGridEh;
class TfmAbstDctBrowser;

class TBrowserGrids {
public:
    explicit TBrowserGrids(TfmAbstDctBrowser& browser);
    ~TBrowserGrids();
    TBrowserGrids(const TBrowserGrids&) = delete;
    TBrowserGrids& operator=(const TBrowserGrids&) = delete;

    // Gives every grid of the window its handlers, minimum sizes and sort marking.
    void PrepareGrids();
    // The key of the grid's current row (0 without one).
    int GridKeyValue(TDBGridEh* grid) const;

    // The window on its way out hears of the focus no more.
    void StopFollowingFocus();

    // The control the focus last reached (null before the first change).
    QWidget* ActiveControl() const { return FActiveControl; }
    void SetActiveControl(QWidget* control) { FActiveControl = control; }
    // The data-aware control (grid, tree, edit) a focused widget belongs to.
    QWidget* OwningControl(QWidget* widget) const;

private:
    void ColumnEntered(TDBGridEh* grid);
    void KeyPressed(TDBGridEh* grid, QChar& key);
    void FocusChanged(QWidget* now);

    TfmAbstDctBrowser& FBrowser;
    QPointer<QWidget> FActiveControl;
    QMetaObject::Connection FFocusConnection;
};
