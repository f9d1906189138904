#include "core/forms/AppWindowSide.h"

#include "core/forms/FormSupport.h"
#include "core/forms/GridUtils.h"
#include "core/forms/ReportGlue.h"
#include "core/forms/ScriptRunProgress.h"
#include "core/forms/WindowList.h"
#include "localisation/TransUIMgr.h"
#include "localisation/ui/FormTranslation.h"
#include "platform/report/ReportServices.h"
#include "platform/script/ScriptLibrary.h"
#include "platform/ui/AppForms.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
// Translates forms through the language files of an application.
struct TApplicationFormTranslator {
    TAbstApplication* App;
    void operator()(QObject* form) const
    {
        if (App->TransUIMgr)
            TranslateForm(*App->TransUIMgr, form);
    }
};
} // namespace

TAppWindowSide::TAppWindowSide(TAbstApplication& app, std::shared_ptr<TScriptLibrary> scripts)
    : FApp(app), FScripts(std::move(scripts))
{
    FApp.WindowList = std::make_shared<TAppWindowList>(&FApp.Log());
    FScriptRunProgress = std::make_unique<TScriptRunProgress>();
    if (FScripts)
        FScripts->SetRunWatch(FScriptRunProgress.get());
    // The application's reports format and show dialogs as the rest of the
    // program does, and their scripts see the program's functions.
    FReportServices = MakeProgramReportServices();
    FReportServices->Scripts = FScripts.get();
    // The forms speak the interface language of the application's files.
    if (TQtApplication* qt = TQtApplication::Current())
        qt->FormTranslator() = TApplicationFormTranslator{&app};
}

TAppWindowSide::~TAppWindowSide()
{
    if (FScripts && FScripts->RunWatch() == FScriptRunProgress.get())
        FScripts->SetRunWatch(nullptr);
    FScriptRunProgress.reset();
    // A newer application's translator stays; else the forms have none.
    TQtApplication* qt = TQtApplication::Current();
    const auto* own = qt ? qt->FormTranslator().target<TApplicationFormTranslator>() : nullptr;
    if (own && own->App == &FApp)
        qt->FormTranslator() = nullptr;
    FApp.WindowList.reset();
    // The grids keep the services of a newer application's layout store.
    FGridServices.reset();
}

std::optional<QSize> TAppWindowSide::PrimaryScreenSize() const
{
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()); gui && gui->primaryScreen())
        return gui->primaryScreen()->size();
    return std::nullopt;
}

void TAppWindowSide::ActivateRootWindow(const QString& rootFormName)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (QString::fromLatin1(w->metaObject()->className()) == rootFormName) {
            SwitchToWindow(w);
            return;
        }
    SwitchToWindow(TAppForms::MainForm());
}

void TAppWindowSide::UseLayoutStore(const QString& key)
{
    FGridServices.reset();
    FGridServices = std::make_unique<TProgramGridServices>(key);
}
