#pragma once
// The note a dictionary window shows above the details of an object the
// program delivers: such an object is for viewing, an own copy is not.
//
//   lblProgramRaw = NewProgramObjectNote(QStringLiteral("lblProgramRaw"), text, panel);
//   lblProgramRaw->setVisible(isProgramObject && !BrowserReadOnly());

#include <QString>

class QLabel;
class QWidget;

// A framed label on a pale background, wrapped, hidden until shown.
QLabel* NewProgramObjectNote(const QString& objectName, const QString& text, QWidget* parent);
