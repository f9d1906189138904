#include "platform/ui/AppForms.h"

#include <QGuiApplication>

namespace {
QPointer<QWidget> gMainForm;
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

void ProcessMessages()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace TAppForms

namespace {
void ShowScreenCursor(int cursor)
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    if (cursor == crHourGlass)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}
} // namespace

TQtApplication::TQtApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    SetScreenCursorPresenter(ShowScreenCursor);
    ShowScreenCursor(CurrentScreenCursor());
}

TQtApplication::~TQtApplication() { SetScreenCursorPresenter(nullptr); }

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
    TAppMessageEvent event(msg, wParam, lParam);
    QCoreApplication::sendEvent(target, &event);
}
