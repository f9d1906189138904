/*
 * Ties forms to the running application: translation, the modal show and an integer kept on a
 * control as a dynamic property. Translator and modal driver are read from the current application
 * at the moment of use, so a driver set by a scope object takes effect with the next dialog shown.
 */
#include "core/forms/FormSupport.h"

#include "platform/ui/AppForms.h"

#include <QDialog>
#include <QVariant>
#include <utility>

namespace {
const char* const kTagProperty = "Tag";

// The driver of the application the caller runs in (none outside one).
TModalDriver CurrentDriver()
{
    TQtApplication* app = TQtApplication::Current();
    return app ? app->ModalDriver() : TModalDriver();
}
} // namespace

void TranslateForm(QObject* form)
{
    TQtApplication* app = TQtApplication::Current();
    if (form && app && app->FormTranslator())
        app->FormTranslator()(form);
}

int ExecModal(QDialog& dialog)
{
    int result = 0;
    if (TModalDriver driver = CurrentDriver()) {
        // Clears the result of an earlier show; a dialog the driver leaves without a result then
        // ends as mrCancel.
        dialog.setResult(mrNone);
        dialog.setModal(true);
        dialog.show();
        driver(dialog);
        if (dialog.isVisible())
            dialog.reject();
        result = dialog.result();
    } else {
        result = dialog.exec();
    }
    // QDialog reports a rejection as 0; the program knows it as Cancel.
    return result == QDialog::Rejected ? mrCancel : result;
}

bool HasModalDriver() { return static_cast<bool>(CurrentDriver()); }

TModalDriverScope::TModalDriverScope(TModalDriver driver)
{
    // Each scope keeps the driver it replaced, so nested scopes must end in reverse order of their
    // creation.
    if (TQtApplication* app = TQtApplication::Current())
        FPrevious = std::exchange(app->ModalDriver(), std::move(driver));
}

TModalDriverScope::~TModalDriverScope()
{
    if (TQtApplication* app = TQtApplication::Current())
        app->ModalDriver() = std::move(FPrevious);
}

int ControlTag(const QObject* control)
{
    return control ? control->property(kTagProperty).toInt() : 0;
}

void SetControlTag(QObject* control, int tag)
{
    if (control)
        control->setProperty(kTagProperty, tag);
}
