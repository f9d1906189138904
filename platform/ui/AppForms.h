#pragma once
// What the original's application object offered every form: the main form,
// the active form, the handler of errors escaping the event loop
// (platform/base/UnhandledErrors.h), the screen cursor
// (platform/base/ScreenCursor.h), which the GUI application shows, and the window messages (custom events
// numbered as the original's WM_USER + n messages, 1025 to 1040).

#include "platform/base/ScreenCursor.h"
#include "platform/base/UnhandledErrors.h"
#include "platform/grid/GridTypes.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <exception>
#include <functional>

namespace TAppForms {

QWidget* MainForm();
void SetMainForm(QWidget* form);
// The active top-level window, else the main form.
QWidget* ActiveForm();

// Lets pending events run (the original's ProcessMessages).
void ProcessMessages();

} // namespace TAppForms

// Works a modal dialog in place of its nested event loop (tests): clicks,
// typing; what it leaves open is closed as cancelled (ExecModal,
// core/forms/FormSupport.h).
using TModalDriver = std::function<void(QDialog& dialog)>;
// Translates a form into the interface language of the program's language
// files (TranslateForm, core/forms/FormSupport.h).
using TFormTranslator = std::function<void(QObject* form)>;

// The QApplication of the program: routes exceptions that escape an event
// handler to the logger instead of ending the process, and shows the
// program's screen cursor while it lives. The program's main (app/) or a
// test's main makes the one instance; what the widgets need of the program
// beside it (the grids' services, the translator of its forms, a test's
// modal driver) lives in it, so
// that it goes with the application that filled it.
class TQtApplication : public QApplication {
    Q_OBJECT
public:
    TQtApplication(int& argc, char** argv);
    ~TQtApplication() override;
    bool notify(QObject* receiver, QEvent* event) override;

    // The application the caller runs in; null outside one (a test of a
    // model on a QCoreApplication).
    static TQtApplication* Current();
    TGridServices& GridServices() { return FGridServices; }
    TModalDriver& ModalDriver() { return FModalDriver; }
    TFormTranslator& FormTranslator() { return FFormTranslator; }

private:
    TGridServices FGridServices;
    TModalDriver FModalDriver;
    TFormTranslator FFormTranslator;
};

// A window message: the number (1025..1040) is the event type.
class TAppMessageEvent : public QEvent {
public:
    TAppMessageEvent(int msg, qintptr wParam, qintptr lParam)
        : QEvent(static_cast<QEvent::Type>(msg)), WParam(wParam), LParam(lParam) {}
    int Msg() const { return static_cast<int>(type()); }
    qintptr WParam;
    qintptr LParam;
};

// Sends a window message to a window and returns once it is handled.
void SendAppMessage(QObject* target, int msg, qintptr wParam = 0, qintptr lParam = 0);
