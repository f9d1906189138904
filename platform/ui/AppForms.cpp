/*
 * Finds the program's main and active windows, shows its cursor and catches what event handlers
 * throw. The main form is not held in a pointer but marked by a property, so a destroyed window
 * drops out by itself. The application object registers the cursor function while it lives, and
 * its notify wraps the delivery of events to their receivers.
 */
#include "platform/ui/AppForms.h"

#include <QGuiApplication>

namespace {
// The main form is the window of the application that carries this mark.
const char* const kMainFormProperty = "AppMainForm";
} // namespace

namespace TAppForms {

QWidget* MainForm()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->property(kMainFormProperty).toBool())
            return window;
    return nullptr;
}

void SetMainForm(QWidget* form)
{
    // Setting an invalid QVariant removes the property, so the old form loses its mark before the
    // new one gets it.
    if (QWidget* previous = MainForm(); previous && previous != form)
        previous->setProperty(kMainFormProperty, QVariant());
    if (form)
        form->setProperty(kMainFormProperty, true);
}

QWidget* ActiveForm()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return nullptr;
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    if (QWidget* w = QApplication::activeWindow())
        return w;
    return MainForm();
}

void ProcessMessages()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace TAppForms

namespace {
void ShowScreenCursor(int cursor)
{
    // Override cursors stack up, so all are popped before at most one is set.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    if (cursor == crHourGlass)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}
} // namespace

TQtApplication::TQtApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    SetScreenCursorPresenter(ShowScreenCursor);
    // Shows a cursor chosen before the application existed.
    ShowScreenCursor(CurrentScreenCursor());
}

TQtApplication::~TQtApplication() { SetScreenCursorPresenter(nullptr); }

TQtApplication* TQtApplication::Current()
{
    return qobject_cast<TQtApplication*>(QCoreApplication::instance());
}

bool TQtApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        HandleUnhandledError(e);
    } catch (...) {
        HandleUnhandledError(std::runtime_error("unknown error"));
    }
    return false;
}

void SendAppMessage(QObject* target, int msg, qintptr wParam, qintptr lParam)
{
    if (!target)
        return;
    // sendEvent runs the handler before it returns and does not take ownership, so the event can
    // live on the stack.
    TAppMessageEvent event(msg, wParam, lParam);
    QCoreApplication::sendEvent(target, &event);
}
