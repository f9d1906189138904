#pragma once
// The program's data grid driven in a test as a user drives it: what a cell
// shows, the row of a text, a click on a cell, text typed into it (typing
// starts the edit, Enter ends it) and a check box ticked by a click.

#include "platform/grid/DBGridEh.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace testing_support {

inline int GridRows(const TDBGridEh& grid)
{
    return grid.Model()->rowCount();
}

inline QString GridText(const TDBGridEh& grid, int row, int column)
{
    return grid.Model()->data(grid.Model()->index(row, column)).toString();
}

inline bool GridChecked(const TDBGridEh& grid, int row, int column)
{
    return grid.Model()->data(grid.Model()->index(row, column), Qt::CheckStateRole).toInt() == Qt::Checked;
}

// The first row whose cell of the column shows the text, -1 without one.
inline int GridRowOf(const TDBGridEh& grid, int column, const QString& text)
{
    for (int r = 0; r < GridRows(grid); ++r)
        if (GridText(grid, r, column) == text)
            return r;
    return -1;
}

inline QRect GridCellRect(TDBGridEh& grid, int row, int column)
{
    const QModelIndex index = grid.Model()->index(row, column);
    static_cast<QAbstractItemView&>(grid).scrollTo(index);
    return grid.visualRect(index);
}

// Keys typed into a widget; letters beyond ASCII as key events carrying their text.
inline void TypeKeysInto(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(widget, c.toLatin1());
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &press);
        QCoreApplication::sendEvent(widget, &release);
    }
}

// A click into the cell: it becomes the current one.
inline void ClickGridCell(TDBGridEh& grid, int row, int column)
{
    grid.setFocus();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, GridCellRect(grid, row, column).center());
    QApplication::processEvents();
    ASSERT_EQ(grid.currentIndex().row(), row);
    ASSERT_EQ(grid.SelectedIndex(), column);
}

// Clicks the cell and types the text into it, ended with Enter.
inline void TypeIntoGridCell(TDBGridEh& grid, int row, int column, const QString& text)
{
    ASSERT_NO_FATAL_FAILURE(ClickGridCell(grid, row, column));
    TypeKeysInto(&grid, text.left(1));
    QApplication::processEvents();
    QWidget* editor = grid.InplaceEditor();
    ASSERT_NE(editor, nullptr) << "the cell is being edited";
    TypeKeysInto(editor, text.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
}

// A click on the check box of a cell (the left part of it).
inline void ClickGridCheckBox(TDBGridEh& grid, int row, int column)
{
    const QRect cell = GridCellRect(grid, row, column);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QApplication::processEvents();
}

} // namespace testing_support
