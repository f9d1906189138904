/*
 * A tool button tied to a menu of shared actions. Its constructor builds the menu and puts the
 * button on the bar; after that each change of a command, and SetHidden, goes through
 * FollowCommands, which works out anew whether the button shows.
 */
#include "core/forms/ToolBarMenuButton.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QMouseEvent>
#include <QToolBar>

TToolBarMenuButton::TToolBarMenuButton(QToolBar* bar, QAnyStringView name, const QString& caption, const char* icon,
                                       std::initializer_list<QAction*> commands)
    : QToolButton(bar), FMenu(new QMenu(this))
{
    setObjectName(name.toString());
    FMenu->setObjectName(objectName() + QStringLiteral("Menu"));
    SetCaption(caption);
    if (icon)
        setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    setToolButtonStyle(bar->toolButtonStyle());
    connect(bar, &QToolBar::toolButtonStyleChanged, this, &QToolButton::setToolButtonStyle);
    for (QAction* command : commands) {
        if (!command) {
            FMenu->addSeparator();
            continue;
        }
        FMenu->addAction(command);
        connect(command, &QAction::changed, this, &TToolBarMenuButton::FollowCommands);
    }
    // The arrow that tells the button opens a menu (the keyboard opens it below).
    setMenu(FMenu);
    setPopupMode(QToolButton::InstantPopup);
    FBarAction = bar->addWidget(this);
    // Sets the first state; it needs FBarAction, so it has to follow addWidget.
    FollowCommands();
}

void TToolBarMenuButton::SetCaption(const QString& caption)
{
    setText(caption);
    setToolTip(caption);
}

void TToolBarMenuButton::SetHidden(bool hidden)
{
    FHidden = hidden;
    FollowCommands();
}

bool TToolBarMenuButton::Shown() const { return FBarAction->isVisible(); }

void TToolBarMenuButton::FollowCommands()
{
    bool any = false;
    for (const QAction* a : FMenu->actions())
        any = any || (!a->isSeparator() && a->isVisible());
    const bool shown = !FHidden && any;
    // A widget on a QToolBar is shown and hidden through its action, not by its own setVisible.
    FBarAction->setVisible(shown);
    setEnabled(shown);
}

void TToolBarMenuButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QToolButton::mousePressEvent(event);
        return;
    }
    // The base handler is skipped for the left button, since it would open the menu below the
    // button instead of at the mouse.
    event->accept();
    FMenu->popup(event->globalPosition().toPoint());
}
