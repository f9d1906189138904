/*
 * Helpers that act on widgets, actions, menus and colours handed in by the caller; they keep no
 * state of their own between calls. What outlasts a call sits in the Qt objects, such as the
 * property that marks a disabled action. Some functions split the decision from the effect:
 * PlaceFormOnWorkArea only calculates and EnsureFormOnWorkArea applies the result to the window.
 * VirtualKeyOf turns a Qt key event into the number that IsNumericEditKey tests.
 */
#include "core/forms/ControlUtils.h"

#include "platform/base/Format.h"
#include "platform/ui/AppForms.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>
#include <QThread>
#include <QToolButton>
#include <algorithm>

// The walk also crosses window borders, so a dialog whose parent window is disabled counts as
// disabled, although Qt does not pass the disabled state on to child windows. A null control gives
// false.
bool IsControlOrParentDisabled(const QWidget* control)
{
    for (const QWidget* w = control; w; w = w->parentWidget())
        if (w->testAttribute(Qt::WA_Disabled))
            return true;
    return false;
}

void DisableAction(QAction* action)
{
    if (!action)
        return;
    // The mark is set before the state changes, so code reacting to the action's change signals
    // already finds it.
    action->setProperty(kActionUpdateRemoved, true);
    action->setEnabled(false);
    action->setVisible(false);
}

void DisableControlAction(QWidget* control)
{
    if (!control)
        return;
    auto* button = qobject_cast<QToolButton*>(control);
    if (button && button->defaultAction()) {
        // Working on the action rather than the button also reaches the other menus and buttons
        // that show it.
        DisableAction(button->defaultAction());
        return;
    }
    control->setVisible(false);
    control->setEnabled(false);
}

bool IsNumericEditKey(quint16 key)
{
    if (key > 255)
        return false;
    // In the numbers VirtualKeyOf produces, these are Enter, Insert (or minus, which has the same
    // code 45), the digits of the main block, the digits of the keypad and the keypad's decimal
    // key.
    if (key == 13 || key == 45 || (key >= 48 && key <= 57) || (key >= 96 && key <= 105) || key == 110)
        return true;
    return key == FormatSettings().DecimalSeparator.unicode();
}

// Enter and Insert have Qt codes far above 255, so they are mapped by hand before the general
// range test; other special keys, such as the function keys, end as 0.
quint16 VirtualKeyOf(const QKeyEvent& event)
{
    const int key = event.key();
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return 13;
    if (key == Qt::Key_Insert)
        return 45;
    // The digit 7 gives 55 on the main block and 96 + 7 = 103 on the keypad.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<quint16>(keypad ? 96 + (key - Qt::Key_0) : key);
    if (keypad && (key == Qt::Key_Period || key == Qt::Key_Comma))
        return 110;
    if (key > 0 && key <= 255)
        return static_cast<quint16>(key);
    return 0;
}

namespace {
void SetBackground(QWidget* control, const QColor& color)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, color);
    control->setPalette(palette);
}

// Blocks the caller for about 3 * (400 + 400) = 2400 ms when no pause function is given.
void Flash(QWidget* control, const QColor& color, const TFlashPause& pause)
{
    const auto wait = [&pause](int ms) {
        if (pause)
            pause(ms);
        else
            QThread::msleep(static_cast<unsigned long>(ms));
    };
    // The resting colour comes from the application's palette, not from the control.
    const QColor window = QApplication::palette().color(QPalette::Base); // clWindow
    for (int i = 0; i < 3; ++i) {
        SetBackground(control, color);
        // Lets the new colour be painted before the wait; a sleeping thread would draw nothing.
        TAppForms::ProcessMessages();
        wait(400);
        SetBackground(control, window);
        TAppForms::ProcessMessages();
        wait(400);
    }
}
} // namespace

void FlashGridEh(QWidget* form, QAbstractItemView* grid, const QColor& color, const TFlashPause& pause)
{
    if (!form || !grid)
        return;
    grid->setFocus();
    Flash(grid, color, pause);
}

void FlashMaskEdit(QWidget* form, QLineEdit* edit, const QColor& color, const TFlashPause& pause)
{
    if (!form || !edit)
        return;
    // The edit must be able to take the focus, but unlike the grid it is not given it here.
    const bool canFocus = edit->isVisible() && edit->isEnabled() && edit->focusPolicy() != Qt::NoFocus;
    if (!canFocus)
        return;
    Flash(edit, color, pause);
}

// Pure calculation, without touching a window. On a work area of 1920 x 1040 at 0,0, a form of 800
// x 600 at 1800,100 fails the test because 1800 + 192 exceeds 1920; it is centred at left 960 -
// 400 = 560 and top 520 - 300 = 220.
TFormPlacement PlaceFormOnWorkArea(const QRect& form, const QRect& workArea)
{
    // The work area as Left, Top, Right, Bottom with exclusive right and bottom edges.
    const int waLeft = workArea.x(), waTop = workArea.y();
    const int waRight = workArea.x() + workArea.width(), waBottom = workArea.y() + workArea.height();
    TFormPlacement p;
    p.Rect = form;
    int left = form.x(), top = form.y(), width = form.width(), height = form.height();
    // The form stays put if 192 pixels reach in from the left, right and bottom edges and its top
    // is at most 8 pixels above the area.
    if (left + width - 192 >= waLeft && top + 8 >= waTop && left + 192 <= waRight && top + 192 <= waBottom)
        return p;
    p.Moved = true;
    // Only a form that is being moved is shrunk. With a right edge of 1920, a width of 1800
    // becomes 1670, and the form lands at left 960 - 835 = 125.
    if (width + 250 > waRight) {
        p.RestoreNormal = true;
        width = waRight - 250;
    }
    if (height + 250 > waBottom) {
        p.RestoreNormal = true;
        height = waBottom - 250;
    }
    top = std::max(0, waBottom / 2 - height / 2);
    left = std::max(0, waRight / 2 - width / 2);
    p.Rect = QRect(left, top, width, height);
    return p;
}

void EnsureFormOnWorkArea(QWidget* form)
{
    if (!form)
        return;
    // Done first, so that the geometry read below is that of the restored window.
    if (form->isMinimized())
        form->showNormal();
    QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const TFormPlacement p = PlaceFormOnWorkArea(form->frameGeometry(), screen->availableGeometry());
    if (!p.Moved)
        return;
    if (p.RestoreNormal && form->isMaximized())
        form->showNormal();
    // The placement is that of the whole frame, but resize takes the size without it, so the
    // frame's share is subtracted: a frame 16 wider and 39 higher than its contents turns 816 x
    // 639 into 800 x 600. move does count the frame.
    form->resize(p.Rect.size() - (form->frameGeometry().size() - form->size()));
    form->move(p.Rect.topLeft());
}

QMenu* CopyPopupMenuToMenuItem(QMenuBar* mainMenu, QMenu* item, int index, const QString& caption, QMenu* popup)
{
    // Only a menu made here is inserted below; one passed in is filled where it already is.
    // Without a main menu the new one has no parent, and the caller owns it.
    const bool created = item == nullptr;
    QMenu* target = item ? item : new QMenu(mainMenu);
    target->setTitle(caption);
    if (popup) {
        for (QAction* source : popup->actions()) {
            if (source->menu()) {
                // Sub-items are not copied: the copy is a plain item with the caption.
                auto* copy = new QAction(source->text(), target);
                target->addAction(copy);
            } else {
                // The same action sits in both menus, so its enabled state, check mark and trigger
                // stay in step.
                target->addAction(source);
            }
        }
    }
    if (created && mainMenu) {
        const QList<QAction*> items = mainMenu->actions();
        // An index outside the existing items, such as 5 among 3, puts the menu at the end.
        if (index >= 0 && index < items.size())
            mainMenu->insertMenu(items.at(index), target);
        else
            mainMenu->addMenu(target);
    }
    return target;
}

void ClearMenuItemsFrom(QMenu* item, bool freeActions, int fromIndex)
{
    if (!item)
        return;
    // The count is read anew on each pass because every removal moves the next item to fromIndex.
    // Of 5 items with fromIndex 2, three passes leave the first two.
    while (item->actions().size() > std::max(fromIndex, 0)) {
        QAction* sub = item->actions().at(fromIndex);
        item->removeAction(sub);
        // An item the menu made for itself goes with it; a shared action
        // only when asked.
        if (freeActions || sub->parent() == item)
            delete sub;
    }
}

QColor InvertColor(const QColor& color)
{
    // Masking drops the alpha byte, which is set separately below: FF3366 becomes 00CC99.
    QColor result = QColor::fromRgb((color.rgb() ^ 0xFFFFFFu) & 0xFFFFFFu);
    result.setAlpha(color.isValid() ? color.alpha() : 255);
    return result;
}

QColor ColorAdjustLuma(const QColor& color, int delta)
{
    float h = 0, s = 0, l = 0, a = 1;
    color.getHslF(&h, &s, &l, &a);
    // A lightness of 0.5 is 120 on this scale; a delta of 53 makes it 173, or about 0.72. The
    // clamp stops at black and white.
    const double luma240 = std::clamp(l * 240.0 + delta, 0.0, 240.0);
    QColor result;
    // Greys have no hue and report a negative one; 0 stands in, and their zero saturation keeps
    // them grey.
    result.setHslF(h < 0 ? 0 : h, s, static_cast<float>(luma240 / 240.0), a);
    return result.toRgb();
}

TCellColors DrawGridCellSelected(const TCellColors& normal, const TCellDrawState& state, const QColor& fontColor)
{
    const QPalette palette = QApplication::palette();
    enum { bkOther, bkHighlight, bkShadow } brushKind = bkOther;
    bool fontIsHighlightText = false;
    TCellColors c = normal;
    // A selected cell that is neither focused nor current keeps its normal brush.
    if (state.Selected && (state.Focused || state.Current)) {
        brushKind = state.Focused ? bkHighlight : bkShadow;
        c.Brush = palette.color(state.Focused ? QPalette::Highlight : QPalette::Dark);
        c.Font = palette.color(QPalette::HighlightedText);
        fontIsHighlightText = true;
    }
    // A given font colour applies to unselected cells too, and is used as it is, without
    // inversion.
    if (fontColor.isValid()) {
        c.Font = fontColor;
        fontIsHighlightText = false;
    }
    // "No colour" counts as white here, so its inversion is black.
    if (fontIsHighlightText)
        c.Font = InvertColor(fontColor.isValid() ? fontColor : QColor(Qt::white));
    // Lightening comes last and touches only a brush chosen above, never the caller's own.
    if (brushKind == bkHighlight)
        c.Brush = ColorAdjustLuma(c.Brush, 115);
    else if (brushKind == bkShadow)
        c.Brush = ColorAdjustLuma(c.Brush, 53);
    return c;
}
