#pragma once
// Control functions of the general library: hiding actions and controls,
// the keys that start numeric editing, flashing a control to draw the eye,
// keeping a form on the screen, copying and clearing menus, and the colours
// of selected grid cells.

#include <QColor>
#include <QRect>
#include <QString>
#include <functional>

class QAbstractItemView;
class QAction;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QMenuBar;
class QWidget;

// True when the control or any of its parents is disabled.
bool IsControlOrParentDisabled(const QWidget* control);

// Actions whose update handler was removed carry this property (true);
// whatever refreshes actions leaves them alone, so nothing turns them on.
inline constexpr const char* kActionUpdateRemoved = "UpdateRemoved";
// Removes the update handler, disables and hides the action (its controls follow).
void DisableAction(QAction* action);
// A control with an action (a tool button's default action): DisableAction
// of it; any other control is hidden and disabled.
void DisableControlAction(QWidget* control);

// Key codes (the original's virtual-key numbers) that start editing a
// numeric cell: 13, 45, 48..57, 96..105, 110 and the code of the program's
// decimal separator; nothing above 255.
bool IsNumericEditKey(quint16 key);
// The virtual-key number of a Qt key event (0 when it has none).
quint16 VirtualKeyOf(const QKeyEvent& event);

// Three flashes of the grid's / edit's background in `color` (400 ms each
// way, pending events processed between): points at a control before a
// message. Nothing when the form or control is missing; the edit only when
// it can take the focus.
// `pause` waits between the flashes (none: the thread sleeps; tests count).
using TFlashPause = std::function<void(int milliseconds)>;
void FlashGridEh(QWidget* form, QAbstractItemView* grid, const QColor& color, const TFlashPause& pause = {});
void FlashMaskEdit(QWidget* form, QLineEdit* edit, const QColor& color, const TFlashPause& pause = {});

// Where a form must go to stay usable on the work area (left, top, width,
// height of the form; the work area as the screen less the task bar).
// `restoreNormal` tells that a maximised form must become normal.
struct TFormPlacement {
    QRect Rect;
    bool Moved = false;
    bool RestoreNormal = false;
};
TFormPlacement PlaceFormOnWorkArea(const QRect& form, const QRect& workArea);
// Restores a minimised form and moves it back onto its screen's work area
// when less than 192 pixels of it lie inside or its caption is above it.
void EnsureFormOnWorkArea(QWidget* form);

// Copies the top-level items of a pop-up menu into `item` (or into a new
// menu inserted into the main menu at `index`) titled `caption`; the copies
// share the pop-up's actions. Returns the target menu.
QMenu* CopyPopupMenuToMenuItem(QMenuBar* mainMenu, QMenu* item, int index, const QString& caption, QMenu* popup);
// Removes the items of `item` from `fromIndex` on; with freeActions their
// actions are destroyed too.
void ClearMenuItemsFrom(QMenu* item, bool freeActions, int fromIndex);

// The colour with every RGB bit inverted (alpha kept).
QColor InvertColor(const QColor& color);
// A colour shifted by `delta` luminance units on the 0..240 HLS scale.
QColor ColorAdjustLuma(const QColor& color, int delta);

// The colours of one grid cell prepared for drawing (brush and font).
// fontColor invalid means "no colour" (clNone).
struct TCellColors {
    QColor Brush;
    QColor Font;
};
struct TCellDrawState {
    bool Selected = false;
    bool Focused = false;
    bool Current = false;
};
// The common colouring of selected cells: highlight (focused) or button
// shadow (not focused) lightened, highlight text or the given font colour,
// inverted when it would be the highlight text colour.
TCellColors DrawGridCellSelected(const TCellColors& normal, const TCellDrawState& state, const QColor& fontColor);
