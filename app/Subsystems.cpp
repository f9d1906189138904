#include "app/Subsystems.h"

#include "app/AppServices.h"
#include "app/ThisApp.h"
#include "app/mainwindow/PluginList.h"
#include "app/ImportWiring.h"
#include "app/ExchangeWiring.h"
#include "core/CmdLine.h"
#include "core/forms/ReportGlue.h"
#include "app/dictionaries/SmallLists.h"
#include "app/plugins/BasicDctPlugin.h"
#include "app/plugins/MixedFeedsWiring.h"
#include "app/plugins/OVPDctPlugin.h"
#include "dictionaries/raw/RawDictionaries.h"
#include "dictionaries/raw/forms/RawFormsHost.h"
#include "dictionaries/raw/forms/RawFormsWiring.h"
#include "dictionaries/raw/forms/RawFrameHooks.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "formulas/FormulaServices.h"
#include "formulas/forms/FormulaFormsWiring.h"
#include "formulas/rations/RacionServices.h"
#include "planning/forms/PlanReports.h"
#include "planning/forms/ProductionPlan.h"
#include "programmes/templates/FeedPrgTemplateClasses.h"
#include "quality/forms/LabQltAnalyzesImporterDlg.h"
#include "recipes/data/OVPTemplateList.h"
#include "recipes/model/PrgDocumentLists.h"
#include "recipes/model/RcpDocumentLists.h"
#include "technology/forms/TechReports.h"

void RegisterSubsystems()
{
    TOwnedDctRegistry& records = AppOwnedDictionaryRecords();
    RegisterReferenceDictionaries(records);
    RegisterRawDictionaries(records);
    AppHooks().FixupRawQuality = RecalculateAllRawQuality;
    RegisterFormulas(records);
    RegisterRacionFormulas(records);
    RegisterSmallLists(records);
    RegisterRecipeDictionaries(records);
    RegisterReferenceDocumentLists(AppDocumentLists());
    RegisterRawDocumentLists(AppDocumentLists());
    RegisterRecipeDocumentLists(AppDocumentLists());
    RegisterProgrammeDocumentLists(AppDocumentLists());
    RegisterFeedPrgTemplates(records);
    // The modules' plug-ins (each module registers its own; priority orders them).
    RegisterBasicDctPlugin(AppPluginRegistry());
    RegisterOVPDctPlugin(AppPluginRegistry());
    WireMixedFeeds();
    // The import command of the windows opens the import wizard.
    WireImport();
    WireExchange();
    AppPlanReports().Load = [](TfrxReport& report, const QString& name) { LoadReport(*ThisApp, report, name); };
    // A client request in the plan picks from the dictionaries.
    AppPlanRequestPickers();
    RegisterPlanningPlugin(AppPluginRegistry());
}

void WireContextServices(const TAppContext& context, TThisApp& app)
{
    WireRawForms(context);
    WireFormulaForms(context);
    // The price list's laboratory import opens the quality subsystem's dialog.
    // "-lab" or the standard switch "EditLabAnalysis" asks for the mapping mode.
    RawFrameHooksOf(context).LoadLabAnalysis = [&app](const TAppContext& ctx, QWidget* owner, TPriceListRaw* row) {
        const TCmdLine& line = app.Start.CommandLine;
        const bool mapping = line.HasSwitch(QStringLiteral("lab")) || line.HasStdSwitch(QStringLiteral("EditLabAnalysis"));
        return TfmLabQltAnalyzesImporterDlg::ShowModalBrowser(ctx, owner, row, mapping) == QDialog::Accepted;
    };
    // The raw-material and product dialogs take the loss flag the
    // application reads at each connection.
    TRawFormsHost& raws = RawFormsHostOf(context);
    raws.PctLostByRaw = [&app](const TAppContext&) { return app.PctLostByRaw(); };
    // The raw-material windows print the program's templates.
    raws.LoadReport = [&app](TfrxReport& report, const QString& repName, const QString& exportFileName, const QString& exportDir) {
        LoadReport(app, report, repName, exportFileName, exportDir);
    };
    raws.SetReportExportPath = [&app](const QString& folder) { app.SetFRExportPath(folder); };
    // The workbook import of the price list's nutrient values: "-import_excel".
    raws.ImportFromWorkbook = [&app] { return app.Start.CommandLine.HasSwitch(QStringLiteral("import_excel")); };
    // So do the technology's windows.
    context.Service<TTechReports>().Load = [&app](TfrxReport& report, const QString& repName, const QString& exportFileName,
                                                  const QString& exportDir) {
        LoadReport(app, report, repName, exportFileName, exportDir);
    };
}
