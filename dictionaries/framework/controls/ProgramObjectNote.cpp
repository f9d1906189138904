/*
 * Creates the label with fixed colours and leaves showing it to the caller.
 */
#include "dictionaries/framework/controls/ProgramObjectNote.h"

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QWidget>

QLabel* NewProgramObjectNote(const QString& objectName, const QString& text, QWidget* parent)
{
    auto* note = new QLabel(text, parent);
    note->setObjectName(objectName);
    note->setWordWrap(true);
    note->setFrameShape(QFrame::StyledPanel);
    note->setMargin(4);
    // Without this the label would not paint the Window colour set below; the black text keeps it
    // readable under dark themes.
    note->setAutoFillBackground(true);
    QPalette hint = note->palette();
    hint.setColor(QPalette::Window, QColor(0xFF, 0xF8, 0xDC));
    hint.setColor(QPalette::WindowText, QColor(Qt::black));
    note->setPalette(hint);
    note->hide();
    return note;
}
