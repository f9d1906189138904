#pragma once
// What every form of the program shares: translation at creation, the
// modal results, the modal show that tests can drive without a nested
// event loop, and the integer Tag that the original's controls carried.

#include "platform/ui/AppForms.h"

#include <QString>
#include <functional>

class QDialog;
class QObject;
class QWidget;

// Modal results, numbered as the original's.
enum TModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7 };

// Translates a form into the current interface language through the
// translator the GUI application holds (TQtApplication::FormTranslator,
// which the application's window side gives it); nothing without one.
void TranslateForm(QObject* form);

// Shows the dialog modally and returns its modal result (a rejected dialog,
// closed by Esc or its close box, gives mrCancel). While the application
// holds a modal driver (TQtApplication::ModalDriver, set by a test), the
// dialog is shown without a nested event loop, the driver works it
// (clicks, typing) and whatever it leaves open is closed as cancelled.
int ExecModal(QDialog& dialog);
bool HasModalDriver();

// Gives the application a modal driver for the life of the object (tests);
// then the one it found comes back.
class TModalDriverScope {
public:
    explicit TModalDriverScope(TModalDriver driver);
    ~TModalDriverScope();
    TModalDriverScope(const TModalDriverScope&) = delete;
    TModalDriverScope& operator=(const TModalDriverScope&) = delete;

private:
    TModalDriver FPrevious;
};

// Works every modal dialog of class T that opens while it lives, and counts
// them; other dialogs are left alone (tests).
template <class T>
class TDialogDriver {
public:
    explicit TDialogDriver(std::function<void(T&)> work)
        : FScope([this, work](QDialog& dialog) {
              if (auto* d = dynamic_cast<T*>(&dialog)) {
                  ++Count;
                  work(*d);
              }
          })
    {}
    int Count = 0;

private:
    TModalDriverScope FScope;
};

// The free integer of a control (0 when never set); the dialog base reads
// it to find required edits.
int ControlTag(const QObject* control);
void SetControlTag(QObject* control, int tag);
