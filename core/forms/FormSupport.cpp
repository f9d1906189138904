#include "core/forms/FormSupport.h"

#include "core/AbstApplication.h"
#include "localisation/TransUIMgr.h"
#include "localisation/ui/FormTranslation.h"

#include <QDialog>
#include <QVariant>

namespace {
TModalDriver& Driver()
{
    static TModalDriver driver;
    return driver;
}
const char* const kTagProperty = "Tag";
} // namespace

void TranslateForm(QObject* form)
{
    if (form && AbstApp() && AbstApp()->TransUIMgr)
        TranslateForm(*AbstApp()->TransUIMgr, form);
}

int ExecModal(QDialog& dialog)
{
    int result = 0;
    if (TModalDriver driver = Driver()) {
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

void SetModalDriver(TModalDriver driver) { Driver() = std::move(driver); }
bool HasModalDriver() { return static_cast<bool>(Driver()); }

TModalDriverScope::TModalDriverScope(TModalDriver driver) : FPrevious(Driver())
{
    Driver() = std::move(driver);
}

TModalDriverScope::~TModalDriverScope() { Driver() = std::move(FPrevious); }

int ControlTag(const QObject* control)
{
    return control ? control->property(kTagProperty).toInt() : 0;
}

void SetControlTag(QObject* control, int tag)
{
    if (control)
        control->setProperty(kTagProperty, tag);
}
