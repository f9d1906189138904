#pragma once
// The window side of the application's start-up (IAppWindowSide,
// core/AbstApplication.h) for a program with windows: it makes the window
// list and the progress window of long script runs, gives the report
// engine its services, the grids their layout store and the forms their
// translation into the application's languages, measures the
// primary screen and brings the running program forward when it is
// started again. The progress window watches the runs of the engines made
// with the application's script library, which the reports' scripts see.
//
//   std::unique_ptr<IAppWindowSide> TThisApp::MakeWindowSide()
//   { return std::make_unique<TAppWindowSide>(*this, FScripts); }

#include "core/AbstApplication.h"

#include <memory>

class TProgramGridServices;
class TScriptLibrary;
class TScriptRunProgress;
struct TfrxReportServices;

class TAppWindowSide : public IAppWindowSide {
public:
    TAppWindowSide(TAbstApplication& app, std::shared_ptr<TScriptLibrary> scripts);
    ~TAppWindowSide() override;
    TAppWindowSide(const TAppWindowSide&) = delete;
    TAppWindowSide& operator=(const TAppWindowSide&) = delete;

    std::optional<QSize> PrimaryScreenSize() const override;
    void ActivateRootWindow(const QString& rootFormName) override;
    void UseLayoutStore(const QString& key) override;
    // The services of the application's reports (LoadReport hands them on).
    const std::shared_ptr<TfrxReportServices>& ReportServices() const { return FReportServices; }

private:
    TAbstApplication& FApp;
    std::shared_ptr<TScriptLibrary> FScripts;
    // Shows long script runs and lets the user stop them with Esc.
    std::unique_ptr<TScriptRunProgress> FScriptRunProgress;
    std::shared_ptr<TfrxReportServices> FReportServices;
    // The grids' question box and layout store, once the application has its key.
    std::unique_ptr<TProgramGridServices> FGridServices;
};
