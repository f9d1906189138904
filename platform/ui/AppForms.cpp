#include "platform/ui/AppForms.h"

#include <QGuiApplication>
#include <iostream>

namespace {
QPointer<QWidget> gMainForm;
TAppForms::TExceptionHandler gHandler;
int gCursor = crDefault;
int gCursorChanges = 0;
} // namespace

namespace TAppForms {

QWidget* MainForm() { return gMainForm.data(); }
void SetMainForm(QWidget* form) { gMainForm = form; }

QWidget* ActiveForm()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return nullptr;
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    if (QWidget* w = QApplication::activeWindow())
        return w;
    return gMainForm.data();
}

void SetUnhandledExceptionHandler(TExceptionHandler handler) { gHandler = std::move(handler); }

void HandleException(const std::exception& e)
{
    if (gHandler)
        gHandler(e);
    else
        std::cerr << "Unhandled error: " << e.what() << std::endl;
}

void ProcessMessages()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace TAppForms

TQtApplication::TQtApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TQtApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        TAppForms::HandleException(e);
    } catch (...) {
        TAppForms::HandleException(std::runtime_error("unknown error"));
    }
    return false;
}

void SendAppMessage(QObject* target, int msg, qintptr wParam, qintptr lParam)
{
    if (!target)
        return;
    TAppMessageEvent event(msg, wParam, lParam);
    QCoreApplication::sendEvent(target, &event);
}

int ChangeScreenCursor(int cursor)
{
    const int previous = gCursor;
    RestoreScreenCursor(cursor);
    return previous;
}

void RestoreScreenCursor(int cursor)
{
    gCursor = cursor;
    ++gCursorChanges;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    if (cursor == crHourGlass)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

int CurrentScreenCursor() { return gCursor; }

int ScreenCursorChangeCount() { return gCursorChanges; }
