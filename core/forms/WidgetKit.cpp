/*
 * Helpers that create named widgets and actions and wire them into the form, tab set or layout
 * they are given. Ownership goes to the Qt parent, and the returned pointer is for further setup.
 */
#include "core/forms/WidgetKit.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

QAction* NewAction(QWidget* form, QAnyStringView name, const QString& caption, const TActionLook& look, QObject* owner)
{
    // A separate owner decides only the lifetime; the action is still added to the form below,
    // where its shortcut works.
    auto* action = Named(new QAction(caption, owner ? owner : form), name);
    if (!look.Key.isEmpty())
        action->setShortcut(look.Key);
    if (look.FormShortcut)
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    if (look.Icon)
        action->setIcon(QIcon::fromTheme(QString::fromLatin1(look.Icon)));
    // Without a hint Qt derives the tooltip from the caption.
    if (!look.Hint.isEmpty())
        action->setToolTip(look.Hint);
    if (!look.Category.isEmpty())
        action->setProperty("Category", look.Category);
    form->addAction(action);
    return action;
}

QWidget* NewTabPage(QTabWidget* pages, QAnyStringView name, const QString& caption, int margin)
{
    auto* page = NewNamed<QWidget>(pages, name);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(margin, margin, margin, margin);
    pages->addTab(page, caption);
    return page;
}

QLabel* AddFormRow(QGridLayout* grid, const QString& caption, QWidget* control, QAnyStringView labelName)
{
    // A new QGridLayout already counts one row, so the first call fills row 1 and the next row 2;
    // row 0 stays empty.
    const int row = grid->rowCount();
    auto* label = Named(new QLabel(caption, grid->parentWidget()), labelName);
    // A mnemonic in the caption moves the focus to the control.
    label->setBuddy(control);
    grid->addWidget(label, row, 0);
    grid->addWidget(control, row, 1);
    return label;
}

QLineEdit* NewReadOnlyEdit(QWidget* parent, QAnyStringView name, const QString& hint)
{
    auto* edit = NewNamed<QLineEdit>(parent, name);
    edit->setReadOnly(true);
    if (!hint.isEmpty())
        edit->setToolTip(hint);
    return edit;
}

QToolButton* NewToolButton(QWidget* parent, QAnyStringView name, const QString& text)
{
    auto* button = NewNamed<QToolButton>(parent, name);
    button->setText(text);
    return button;
}

QWidget* BoxWithButtons(QWidget* parent, QWidget* box, std::initializer_list<QWidget*> buttons)
{
    auto* cell = new QWidget(parent);
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // The box and the buttons change parent to the cell, so the caller places and deletes the
    // cell, not the box.
    box->setParent(cell);
    layout->addWidget(box, 1);
    for (QWidget* button : buttons) {
        button->setParent(cell);
        layout->addWidget(button);
    }
    return cell;
}
