#pragma once
// The named widgets and actions the windows are built of. A control's
// object name is what the stored layouts, the translator and the tests find
// it by, so every control a window makes is named where it is made:
//
//   auto* edit = NewNamed<QLineEdit>(this, "edtName");
//   auto* save = NewAction(this, "acSave", LC("Сохранить"), {.Key = Qt::Key_F2, .Icon = "document-save"});
//   AddFormRow(grid, LC("Название"), edit, "lblName");

#include <QAnyStringView>
#include <QKeySequence>
#include <QString>
#include <initializer_list>

class QAction;
class QGridLayout;
class QLabel;
class QLineEdit;
class QObject;
class QTabWidget;
class QToolButton;
class QWidget;

// Names the widget (or action) and returns it.
template <class W>
W* Named(W* object, QAnyStringView name)
{
    object->setObjectName(name.toString());
    return object;
}

// A new widget of class W on `parent`, named.
template <class W>
W* NewNamed(QWidget* parent, QAnyStringView name)
{
    return Named(new W(parent), name);
}

// How an action looks and where its key works.
struct TActionLook {
    QKeySequence Key{};
    // The picture's name in the program's icon set (none: no picture).
    const char* Icon = nullptr;
    // The tooltip (empty: the caption).
    QString Hint{};
    // The group the key settings list it under (empty: none).
    QString Category{};
    // The key works only while the focus is inside the form (not in the
    // other windows of the work area).
    bool FormShortcut = true;
};

// An action of `form`, named and captioned, added to the form so that its
// key works there; owned by `owner` (the form when null).
QAction* NewAction(QWidget* form, QAnyStringView name, const QString& caption, const TActionLook& look = {},
                   QObject* owner = nullptr);

// A new page of `pages` with a vertical layout (margins in pixels), named
// and captioned.
QWidget* NewTabPage(QTabWidget* pages, QAnyStringView name, const QString& caption, int margin = 0);

// A row of a form grid: the caption's label (named `labelName`, the
// control's buddy) in the first column, the control in the second.
QLabel* AddFormRow(QGridLayout* grid, const QString& caption, QWidget* control, QAnyStringView labelName = {});

// An edit that shows a value the user does not type, with its tooltip.
QLineEdit* NewReadOnlyEdit(QWidget* parent, QAnyStringView name, const QString& hint = {});

// A small button beside an edit ("..." by default).
QToolButton* NewToolButton(QWidget* parent, QAnyStringView name, const QString& text = QStringLiteral("..."));

// The box and its buttons side by side in one cell (a grid cell, a row).
QWidget* BoxWithButtons(QWidget* parent, QWidget* box, std::initializer_list<QWidget*> buttons);
