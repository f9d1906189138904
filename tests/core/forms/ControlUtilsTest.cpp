/*
 * Exercises the widget helpers one group at a time: numeric keys, disabling, form placement,
 * menus, colours and flashing. The tests are independent of each other, but the key test changes
 * the global decimal separator and has to put it back. Forms are never shown here, which affects
 * the checks on visibility and focus. The flash helpers take their pause as a function, so nothing
 * really waits.
 */
#include "core/forms/ControlUtils.h"
#include "platform/base/Format.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>

TEST(ControlUtils, NumericEditKeys)
{
    // The separator is global and would leak into other tests. The checks below are EXPECTs, which
    // do not return early, so the restoring line at the end is reached.
    const QChar saved = FormatSettings().DecimalSeparator;
    EditFormatSettings().DecimalSeparator = QLatin1Char('.');
    // 48 to 57 and 96 to 105 are accepted ranges: their ends are tried here and their outer
    // neighbours 47, 58, 95 and 106 below. 46 is the code of "." and 44 that of ","; each is
    // accepted while it is the separator.
    for (quint16 key : {13, 45, 48, 57, 96, 105, 110, 46})
        EXPECT_TRUE(IsNumericEditKey(key)) << key;
    for (quint16 key : {44, 47, 58, 95, 106, 300, 65})
        EXPECT_FALSE(IsNumericEditKey(key)) << key;
    EditFormatSettings().DecimalSeparator = QLatin1Char(',');
    EXPECT_TRUE(IsNumericEditKey(44));
    EXPECT_FALSE(IsNumericEditKey(46));
    EditFormatSettings().DecimalSeparator = saved;
}

TEST(ControlUtils, ParentDisabledCounts)
{
    QWidget form;
    QWidget panel(&form);
    QLineEdit edit(&panel);
    EXPECT_FALSE(IsControlOrParentDisabled(&edit));
    panel.setEnabled(false);
    EXPECT_TRUE(IsControlOrParentDisabled(&edit));
    // The search goes up from the control to its parents, so a disabled child does not affect the
    // form.
    EXPECT_FALSE(IsControlOrParentDisabled(&form));
}

TEST(ControlUtils, DisableActionAndControls)
{
    QWidget form;
    QAction action(QStringLiteral("a"));
    QToolButton button(&form);
    // With a default action set, the helper works on the action and the button follows it.
    button.setDefaultAction(&action);
    QLineEdit plain(&form);
    DisableControlAction(&button);
    EXPECT_FALSE(action.isEnabled());
    EXPECT_FALSE(action.isVisible());
    // The action is also marked with this property, besides being disabled and hidden.
    EXPECT_TRUE(action.property(kActionUpdateRemoved).toBool());
    EXPECT_FALSE(button.isEnabled()); // follows its action
    DisableControlAction(&plain);
    EXPECT_FALSE(plain.isEnabled());
    // isHidden is tested because isVisible would be false in any case while the form is not shown.
    EXPECT_TRUE(plain.isHidden());
}

TEST(ControlUtils, FormPlacementOnWorkArea)
{
    const QRect workArea(0, 0, 1024, 768);
    // Fully inside: unchanged.
    auto p = PlaceFormOnWorkArea(QRect(100, 100, 400, 300), workArea);
    EXPECT_FALSE(p.Moved);
    EXPECT_EQ(p.Rect, QRect(100, 100, 400, 300));
    // Left 10 pixels short of the right edge: centred.
    p = PlaceFormOnWorkArea(QRect(1014, 100, 400, 300), workArea);
    EXPECT_TRUE(p.Moved);
    // The centre of the work area is (512, 384), so the form lands at (312, 234) with its size
    // unchanged.
    EXPECT_EQ(p.Rect, QRect(512 - 200, 384 - 150, 400, 300));
    // Caption above the work area.
    EXPECT_TRUE(PlaceFormOnWorkArea(QRect(100, -20, 400, 300), workArea).Moved);
    // Too big: shrunk to leave 250 pixels, top-left not negative.
    p = PlaceFormOnWorkArea(QRect(-900, 0, 1000, 700), workArea);
    EXPECT_TRUE(p.RestoreNormal);
    // 1024 - 250 = 774 and 768 - 250 = 518 give the new size. Half of each taken from the centre
    // puts the corner at (125, 125).
    EXPECT_EQ(p.Rect, QRect(512 - 387, 384 - 259, 774, 518));
}

TEST(ControlUtils, CopyAndClearMenus)
{
    QMenuBar bar;
    bar.addMenu(QStringLiteral("first"));
    bar.addMenu(QStringLiteral("last"));
    QMenu popup;
    QAction* a = popup.addAction(QStringLiteral("A"));
    QMenu* sub = popup.addMenu(QStringLiteral("Sub"));
    sub->addAction(QStringLiteral("deep"));
    // Position 1 places the copy between "first" and "last".
    QMenu* copy = CopyPopupMenuToMenuItem(&bar, nullptr, 1, QStringLiteral("Копия"), &popup);
    ASSERT_EQ(copy->actions().size(), 2);
    // The entry is the very QAction of the popup, not a duplicate, so its state is common to both
    // menus.
    EXPECT_EQ(copy->actions().at(0), a); // shared action
    EXPECT_EQ(copy->actions().at(1)->text(), QStringLiteral("Sub"));
    EXPECT_EQ(copy->actions().at(1)->menu(), nullptr); // sub-items are not copied
    EXPECT_EQ(bar.actions().at(1)->text(), QStringLiteral("Копия"));

    QMenu five;
    for (int i = 0; i < 5; ++i)
        five.addAction(QString::number(i));
    // Removal starts at index 2, so the entries "0" and "1" stay.
    ClearMenuItemsFrom(&five, false, 2);
    ASSERT_EQ(five.actions().size(), 2);
    EXPECT_EQ(five.actions().at(1)->text(), QStringLiteral("1"));

    // A shared action survives unless its freeing is asked for.
    ClearMenuItemsFrom(copy, false, 0);
    EXPECT_TRUE(copy->actions().isEmpty());
    // Had the action been freed with the copy, the popup would have lost its entry "A".
    EXPECT_EQ(popup.actions().at(0), a);
}

TEST(ControlUtils, Colours)
{
    // Each channel is taken from 0xFF: 0x12 gives 0xED, 0x34 gives 0xCB and 0x56 gives 0xA9.
    EXPECT_EQ(InvertColor(QColor(0x12, 0x34, 0x56)), QColor(0xED, 0xCB, 0xA9));
    EXPECT_EQ(ColorAdjustLuma(QColor(Qt::black), 240), QColor(Qt::white));
    // Brightening stops at white and does not wrap round to a dark colour.
    EXPECT_EQ(ColorAdjustLuma(QColor(Qt::white), 10), QColor(Qt::white));

    const QPalette pal = QApplication::palette();
    const TCellColors normal{QColor(Qt::white), QColor(Qt::black)};
    // Not selected: untouched, or only the font colour.
    auto c = DrawGridCellSelected(normal, {false, true, true}, QColor());
    EXPECT_EQ(c.Brush, normal.Brush);
    EXPECT_EQ(c.Font, normal.Font);
    EXPECT_EQ(DrawGridCellSelected(normal, {}, QColor(Qt::red)).Font, QColor(Qt::red));
    // Selected and focused: lightened highlight with black (inverted "no colour") text.
    c = DrawGridCellSelected(normal, {true, true, false}, QColor());
    EXPECT_EQ(c.Brush, ColorAdjustLuma(pal.color(QPalette::Highlight), 115));
    EXPECT_EQ(c.Font, QColor(Qt::black));
    // Selected, current, not focused: lightened shadow, given font colour kept.
    c = DrawGridCellSelected(normal, {true, false, true}, QColor(Qt::blue));
    EXPECT_EQ(c.Brush, ColorAdjustLuma(pal.color(QPalette::Dark), 53));
    EXPECT_EQ(c.Font, QColor(Qt::blue));
}

TEST(ControlUtils, FlashRestoresTheBackground)
{
    int pauses = 0;
    // Counts the pauses instead of waiting, and checks the length of each one.
    const TFlashPause pause = [&](int ms) { EXPECT_EQ(ms, 400); ++pauses; };
    QWidget form;
    QTableView grid(&form);
    // Without a form nothing flashes and no pause is taken.
    FlashGridEh(nullptr, &grid, Qt::red, pause);
    EXPECT_EQ(pauses, 0);
    FlashGridEh(&form, &grid, Qt::red, pause);
    EXPECT_EQ(pauses, 6);
    // After the six pauses the grid's base colour must equal the application's again, with no red
    // left behind.
    EXPECT_EQ(grid.palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
    QLineEdit hidden(&form); // cannot take the focus while its form is not shown
    FlashMaskEdit(&form, &hidden, Qt::red, pause);
    // The count has not moved, so an edit that cannot be focused is left alone.
    EXPECT_EQ(pauses, 6);
}
