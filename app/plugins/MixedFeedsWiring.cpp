/*
 * Connects the recipe, feed programme and quality windows to the running program. WireMixedFeeds
 * fills the shared archive host with callbacks, registers the programme editors and then the mixed
 * feed, premix and ration plugins. The environments nest: FeedPrgEditorEnv contains
 * RecipeEditorEnv, which contains EditingHost, which points at the context from AppRcpContext. The
 * host's callbacks look up what they need of AppContext and ThisApp as they run, not when they are
 * wired. The recipe context and its views are function statics that live on between calls.
 */
#include "app/plugins/MixedFeedsWiring.h"
#include "planning/Export4Brevanta.h"

#include "app/AppServices.h"
#include "app/ProcessContext.h"
#include "app/mainwindow/PluginList.h"
#include "app/dictionaries/SmallLists.h"
#include "app/plugins/OVPDctPlugin.h"
#include "app/plugins/storage/FeedPrgFolderStore.h"
#include "app/storage/AppListsStore.h"
#include "app/ThisApp.h"
#include "app/ProgramCommandLine.h"
#include "core/database/DBConnection.h"
#include "core/ParamStore.h"
#include "core/ProgramSettings.h"
#include "core/forms/WindowList.h"
#include "dictionaries/framework/browsers/BrowserHost.h"
#include "dictionaries/raw/forms/BaseQltDlgs.h"
#include "dictionaries/raw/forms/BookBrowser.h"
#include "dictionaries/raw/forms/PriceListDialogs.h"
#include "dictionaries/raw/forms/PriceListWindow.h"
#include "dictionaries/raw/forms/ProdDict.h"
#include "dictionaries/raw/PriceListDct.h"
#include "dictionaries/raw/FeedType.h"
#include "dictionaries/raw/RawDictionaries.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/FermentAddMatrix.h"
#include "dictionaries/reference/forms/ClientsDct.h"
#include "dictionaries/reference/forms/QltDict.h"
#include "dictionaries/reference/forms/MeasureDctBrowser.h"
#include "dictionaries/reference/PackingTypes.h"
#include "dictionaries/reference/PhytaseTensor.h"
#include "dictionaries/reference/RawContext.h"
#include "planning/forms/ProductionPlan.h"
#include "platform/base/Format.h"
#include "platform/system/HostInfo.h"
#include "recipes/data/AppRcpContext.h"
#include "recipes/model/RcpQlt.h"
#include "technology/forms/CalcVariation.h"
#include "technology/forms/LoadRcpTechSchema.h"
#include "recipes/data/OVPNamingDbStorage.h"
#include "recipes/data/OVPTemplateList.h"
#include "recipes/editing/forms/RcpSetupWindows.h"
#include "recipes/editing/forms/RcpViews.h"
#include "recipes/editing/storage/RcpToPriceList.h"
#include "recipes/editors/forms/MixedFeedsPlugin.h"
#include "programmes/Multioptimizer.h"
#include "programmes/forms/RawParametricAnalysisFeedPrgDlg.h"
#include "core/forms/ReportGlue.h"
#include "platform/report/Report.h"
#include "programmes/print/forms/FeedPrgReport.h"
#include "programmes/FeedPrgEditorOpeners.h"
#include "core/forms/FormSupport.h"
#include "planning/forms/ProductionPlan.h"
#include "programmes/forms/FeedPrgList.h"
#include "programmes/forms/FeedPrgOpener.h"
#include "quality/forms/ChartShuhart.h"
#include "quality/forms/OperList.h"
#include "quality/storage/ShuhartStore.h"
#include "quality/forms/OperSheetPrint.h"
#include "quality/forms/QltCertEditor.h"
#include "quality/forms/QltCertPrint.h"
#include "quality/forms/ShuhartStatisticsWindow.h"
#include "quality/forms/ShuhartWordExport.h"
#include "recipes/editors/forms/PremixPlugin.h"
#include "recipes/editors/forms/RacionPlugin.h"
#include "programmes/forms/CombineRcpsDlg.h"
#include "dictionaries/framework/controls/SimpleGroupPickers.h"
#include "localisation/LCStrings.h"
#include "recipes/editors/forms/RcpArchiveHost.h"
#include "recipes/model/OVPNamingDict.h"
#include "recipes/model/RcpDocumentLists.h"
#include "recipes/print/PrmxRcpDM.h"
#include "recipes/print/RacionRcpDM.h"
#include "recipes/print/forms/RcpFrxReport.h"
#include "solver/SimplexDump.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <memory>
#include <utility>

namespace {

// The windows the program's recipes open about themselves. Other windows
// register their openers here (TRcpViewOpeners).
TRcpViews& AppRcpViews()
{
    // The lambda is called on the spot by the parentheses after its body, so the openers are
    // filled once, on the first call. The openers themselves ask for AppContext() again each time
    // they run.
    static TRcpViews views(AppContext(), [] {
        TRcpViewOpeners openers;
        openers.Templates = [] { return AppOVPTemplateList(AppContext()); };
        openers.Names = [] { return LoadedOVPNamingDict(AppContext().MainDatabase()); };
        // The shared naming list is loaded again once the names window has closed, so that it
        // picks up changes made there. Without such a list there is nothing to refresh.
        openers.NamesClosed = [] {
            if (TOVPNamingList* names = AppOVPNamingList(AppContext()))
                names->Load();
        };
        // The list is read anew at each call and ends with the lambda. The deduced return type
        // drops any reference, so the items are copied out in time; a reference return type
        // written here would dangle.
        openers.PackingTypes = [] {
            TPackingTypeList types([] { return AppContext().MainDatabase(); });
            types.Load(nullptr);
            return types.Items();
        };
        openers.Comments = [](int bookID, const QString& name) { TfmBookBrowser::ShowModalBook(AppContext(), bookID, name); };
        // The return type is written out because a deduced one would drop the reference and try to
        // return a copy of the host.
        openers.Host = []() -> const TBrowserHost& { return BrowserHost(); };
        openers.RawCoeffLoss = [](TAbstRcpData& rcp, int rawID) { return TfmCoeffLossSetup::Execute(AppContext(), rcp, rawID); };
        return openers;
    }());
    return views;
}

// What the recipes' prints take of the running program: its templates and
// preview over the active window, its settings and message boxes.
TRcpPrintEnv AppRcpPrintEnv()
{
    TRcpPrintEnv env;
    // ThisApp has to exist before this function is called, as it is dereferenced right here. The
    // parent window is given as a lambda so that it is the window active when the report asks, not
    // the one active now.
    env.NewReport = TRcpFrxReport::Factory(*ThisApp, [] { return QApplication::activeWindow(); });
    env.Settings = ThisApp;
    env.Reads = &RcpPrintQueriesOver;
    env.Prompt = MessageBoxPrompt();
    // This may run long after the environment was built, so it checks ThisApp again for itself.
    env.DocumentShown = [] {
        if (ThisApp)
            ThisApp->RefreshReportsExportPath();
    };
    return env;
}

// The print data modules of the recipe kinds.
void RegisterRcpPrintModules(TRcpKindRegistry& kinds)
{
    // Serves both rtRcp and rtConc. The print environment is built inside the lambda, so each new
    // module gets a fresh one instead of one kept since registration. The written return type lets
    // the pointer to TMixedFeedRcpDM convert to the interface's.
    const auto mixedFeed = [](TAbstRcpData& rcp) -> std::unique_ptr<IRcpPrintModule> {
        return std::make_unique<TMixedFeedRcpDM>(rcp, AppRcpPrintEnv());
    };
    kinds.RegisterPrintModule(rtRcp, mixedFeed);
    kinds.RegisterPrintModule(rtConc, mixedFeed);
    kinds.RegisterPrintModule(rtRacion, [](TAbstRcpData& rcp) -> std::unique_ptr<IRcpPrintModule> {
        return std::make_unique<TRacionRcpDM>(rcp, AppRcpPrintEnv());
    });
    kinds.RegisterPrintModule(rtPrmx, [](TAbstRcpData& rcp) -> std::unique_ptr<IRcpPrintModule> {
        return std::make_unique<TPrmxRcpDM>(rcp, AppRcpPrintEnv());
    });
}

// The recipes' context of the running program, made on first use (the
// application and its settings exist by then) and read again each time a
// recipe window asks, so that it follows the settings dialog.
TAppRcpContext& AppRcpContext()
{
    // Made again for another application's context (each test's program).
    static std::unique_ptr<TAppRcpContext> context;
    // Only its address is compared and it is never dereferenced, so it does no harm that the
    // context it points at may be gone.
    static const TAppContext* madeFor = nullptr;
    if (!context || madeFor != &AppContext()) {
        madeFor = &AppContext();
        context = std::make_unique<TAppRcpContext>(AppContext());
        // The registry belongs to the context, so a newly made context knows no print modules yet.
        // Inside this block they are registered once for each context.
        RegisterRcpPrintModules(context->KindRegistry());
    }
    // From here on the steps run at every call, for a reused context too. The returned reference
    // holds only until a call under another application context replaces the object, so callers
    // should ask again, not keep it.
    context->SetOVPTemplates(AppOVPTemplates(AppContext()));
    context->SetViews(&AppRcpViews());
    context->Refresh();
    return *context;
}

// What the analysis editors print their certificates and labels with: the
// program's recipes, settings, templates (the customer's copies first) and
// the user's export folder.
TQltCertPrintEnv QltCertPrintEnv()
{
    TQltCertPrintEnv env;
    env.Context = &AppRcpContext();
    // Without an application only Context is filled: the settings keep their defaults and Load
    // stays empty.
    if (!ThisApp)
        return env;
    env.ClientSignature = ThisApp->ClientSignature();
    // The settings are copied one by one into the environment, so a change in the settings dialog
    // reaches the next environment built, not one already handed to an editor.
    if (const TProgramSettings* s = AppContext().Settings) {
        TCertSettings& c = env.Settings;
        c.PrintQltCertShod = s->PrintQltCertShod();
        c.ShowQltValueAtQltCert = s->ShowQltValueAtQltCert();
        c.ShowMakeDateInLabel = s->ShowMakeDateInLabel();
        c.ShowISO9001InLabel = s->ShowISO9001InLabel();
        c.ShowSertSign = s->ShowSertSign();
        c.ShowBAVAtQltCert = s->ShowBAVAtQltCert();
        c.PrintAllAddRawInPremix = s->PrintAllAddRawInPremix();
        c.CalcGuarantedQltRange = s->QltCertCalcGuarantedQltRange();
        c.PrintFillerComposition = s->PrintFillerComposition();
        c.UseRawFullNameInReports = s->UseRawFullNameInReports();
        c.CertificationBody = s->CertificationBody();
        c.EnterprisePhones = s->EnterprisePhones();
        c.EntprsCountry = s->EntprsCountry();
        c.EntprsRailwayP = s->EntprsRailwayP();
    }
    // The export folder, unlike the settings above, is looked up when a report is loaded. Without
    // settings an empty folder is passed on.
    env.Load = [](TfrxReport& report, const QString& name, const QString& exportName) {
        const QString folder = AppContext().Settings ? AppContext().Settings->ReportsExportPath() : QString();
        LoadReport(*ThisApp, report, name, exportName, folder);
    };
    return env;
}

// How the program's optimiser solves: with the dumps of every solve while
// the setting "SimplexDebugFlag" is on, in "DebugSimplex" beside the
// program or, when the program folder is not the user's to write, in the
// user's data folder; numbers as the program writes them.
TSimplexPBlockOptions AppOptimizerOptions()
{
    TSimplexPBlockOptions options;
    // With the flag off the options go back as constructed, with neither a dump folder nor a
    // number format set here.
    if (!ThisApp || !ThisApp->SimplexDebugFlag())
        return options;
    options.DebugFlag = true;
    options.DumpRoot = HostInfo::RunTimeFolderRoot(ThisApp->StartupDir).toStdString();
    // The separator is looked up for each number, so the dumps follow the format settings in force
    // while they are written.
    options.FormatNumber = [](double value) {
        return FormatGeneral(value, FormatSettings().DecimalSeparator.toLatin1());
    };
    return options;
}

// The document list of a recipe document type.
TDocumentListType DocListOf(int docTypeID)
{
    // The recipe document types run from 21 to 24: 22, for example, gives dltPremixList, while 25
    // falls through to dltUnknown.
    switch (docTypeID) {
    case 21: return dltRcpList;
    case 22: return dltPremixList;
    case 23: return dltConcentrateList;
    case 24: return dltRacionList;
    default: return dltUnknown;
    }
}

TMultiBlendHost EditingHost()
{
    // Two kinds of members are mixed here. Plain values, such as the currency name and the sorting
    // flag, are fixed when the host is built; the lambdas look up the program when they are
    // called. An editor that should see changed settings therefore needs a newly built host.
    TMultiBlendHost host;
    host.Rcp = &AppRcpContext();
    host.App = &AppContext();
    host.PrivilegeAccess = [](const QString& privilege) { return BrowserHost().PrivilegeAccessOf(privilege); };
    host.PriceListAccess = [](int priceListID) -> std::optional<TAccessType> {
        return BrowserHost().FolderAccessOf(aclPriceList, priceListID);
    };
    // The last argument, a bool, is ignored, and without an application the message is dropped.
    host.WriteLog = [](const QString& message, const QString& context, int type, bool) {
        if (ThisApp)
            ThisApp->WriteLogMessage(message, context, type);
    };
    // The editor names its document by type number and the application keeps versions by list, so
    // DocListOf translates: 24 marks dltRacionList as changed.
    host.InvalidateDocumentList = [](int docTypeID) { AppContext().InvalidateDocumentList(DocListOf(docTypeID)); };
    host.BroadcastMessage = [](int message, int wParam, int lParam) {
        if (ThisApp && ThisApp->WindowList)
            ThisApp->WindowList->BroadcastMessage(message, wParam, lParam);
    };
    host.LoadRcpTech = [](TMixedFeedRcpData& rcp) {
        // Collects all that the technology window shows of the recipe, together with the ways to
        // load and to preview its report. Without an application the enterprise name is empty and
        // the window still opens.
        TLoadRcpTechCardInfo card;
        card.ProdName = rcp.Header().PROD_NAME();
        card.ProdQnt = rcp.Header().ProdQnt();
        card.RcpNum = rcp.Doc().STRNUM;
        card.Enterprise = ThisApp ? ThisApp->Entprs.ClientName : QString();
        for (const TRcpQlt* q : rcp.BalancedQltList())
            card.Nutrients.push_back({q->QltName(), q->MeasureName(), q->Value()});
        card.LoadTemplate = [](TfrxReport& report, const QString& name) { LoadReport(*ThisApp, report, name); };
        card.Show = [](TfrxReport& report, const QString&) { report.ShowPreparedReport(QApplication::activeWindow()); };
        // The card is moved into the call, so nothing may use it afterwards.
        TfmLoadRcpTechSchema::Execute(AppContext().MainDatabase(), rcp.RcpID(), std::move(card), QApplication::activeWindow(),
                                      &AppContext());
    };
    host.CalcVariation = [](TMixedFeedRcpData& rcp) {
        // Without an application the options keep their defaults, and the window opens with those.
        TDispersionOptions options;
        if (ThisApp) {
            options.StaticVariation = ThisApp->IsTechVariationStatic();
            options.StaticVariationPct = ThisApp->TechVariationStaticPct();
        }
        TfmCalcVariation::Execute(AppContext(), rcp, options);
    };
    host.SetupRoundDigits = [](TMixedFeedRcpData& rcp, bool setupRaw, int currKey) {
        return TfmRoundDigitsSetup::Execute(AppContext(), rcp, setupRaw, currKey);
    };
    host.PriceLists = AppContext().Dct<TPriceListDct>(OwnedDct::PriceListDct);
    // lists copies the pointer out of host. Capturing host itself by reference would tie the
    // lambda to a local variable of this function.
    host.SaveRecipeAsPriceList = [lists = host.PriceLists](int clientID, int listID, const QString& name,
                                                           const TMixedFeedRcpData& rcp) {
        // A new list is the user's as one made in the price-list window is.
        const auto grant = [](int id, int folderID, const QString& listName, TFbTransaction* tran) {
            // The transaction is handed on so that SyncFolder can work in the one that Save passes
            // to it.
            BrowserHost().SyncFolder(aclPriceList, syncAdd, id, folderID, listName, tran);
        };
        // Without a price-list dictionary the answer is false before anything is written.
        // Otherwise Save decides: 0 counts as not saved, any other number as saved.
        return lists && TRcpToPriceList(*lists, AppContext().MainDatabase(), grant).Save(rcp, {clientID, listID, name}) != 0;
    };
    host.ConvertRawQltToTensor = [](TRaw& raw, int beastID, double& dose) {
        // One parameter store serves as input and output. The dialog receives the raw, the beast
        // and the dose by name, and the dose is read back from the same "Dosage" entry.
        TParamStore params;
        params.SetObjectVar(QStringLiteral("Object"), &raw);
        // An ID of 0 means no beast. Then, as with an ID the dictionary does not find, the "Beast"
        // parameter is left out altogether and the dialog is still shown.
        if (TBeastDct* beasts = beastID != 0 ? AppRcpContext().Raws().BeastDct() : nullptr)
            if (TBeast* beast = beasts->Find(beastID))
                params.SetObjectVar(QStringLiteral("Beast"), beast);
        params.SetVar(QStringLiteral("Dosage"), dose);
        if (TfmConvertRawQltListToRawQltDlg::Execute(AppContext(), &params) != mrOk)
            return false;
        // Reached only after mrOk: when the dialog is left otherwise, the caller's dose stays as
        // it was.
        dose = params.GetVar(QStringLiteral("Dosage")).toDouble();
        return true;
    };
    // The function is handed over, not its result, so the debug setting is read whenever options
    // are asked for and can be switched while an editor is open.
    host.SolverOptions = &AppOptimizerOptions;
    host.RunInDebugMode = ThisApp && ThisApp->RunInDebugMode;
    if (ThisApp) {
        host.CurrencyShortName = ThisApp->CurrencyShortName();
        host.AutoNumberingPeriod = ThisApp->AutoNumberingPeriod();
        host.SortingBalansedQltFirst = ThisApp->SortingBalansedQltFirst();
        host.ShowDeltaPriceSinceRcpOpen = ThisApp->ShowDeltaPriceSinceRcpOpen();
    }
    return host;
}

// The entries of the editors' choice boxes, read when an editor opens so
// that they follow the dictionaries.
TMixAttributeLists EditorAttributeLists()
{
    TMixAttributeLists lists;
    TFbDatabase* db = AppContext().DatabaseOrNull();
    // With no database the lists stay empty, so an editor environment can still be built.
    if (!db)
        return lists;
    // Takes a plain function pointer, so another list can be added with one more call if its
    // reader has this signature. Each call catches for itself: one unreadable list leaves only its
    // own box empty and the next ones are still read.
    const auto read = [db](std::vector<TIDName> (*rows)(TFbDatabase*), std::vector<TIDName>& into) {
        try {
            into = rows(db);
        } catch (const Exception&) {
            // A database without the list offers no choice.
            into.clear();
        }
    };
    read(&AppListsStore::ReadQltCalcSystems, lists.QltCalcSystems);
    read(&AppListsStore::ReadProdTypes, lists.ProdTypes);
    const auto named = [](const TNamedIDList& source, std::vector<TIDName>& into) {
        for (const TNamedID& item : source)
            into.push_back({item.ID, item.Name});
    };
    // A dictionary that is not there gives null, and its list then stays empty.
    if (TFermentAddMatrixDct* matrices = AppFermentMatrixDct(AppContext()))
        named(matrices->GetList(), lists.FmntAddMatrices);
    if (TPhytaseTensorListVersionDct* tensors = AppPhytaseTensorDct(AppContext()))
        named(tensors->GetList(), lists.PhytaseTensors);
    if (auto* statuses = ThisApp ? ThisApp->Dictionaries().As<TRcpStatusList>(OwnedDct::RcpStatusList) : nullptr) {
        // Both lists come from the same dictionary; only the flag differs, false for RcpStatuses
        // and true for AllRcpStatuses.
        statuses->FillListUI(lists.RcpStatuses, false);
        statuses->FillListUI(lists.AllRcpStatuses, true);
    }
    return lists;
}

TRcpEditorEnv RecipeEditorEnv()
{
    // Built anew for each request, so the editor starts with the settings and lists of that
    // moment.
    TRcpEditorEnv env;
    env.Host = EditingHost();
    env.Database = AppContext().DatabaseOrNull();
    // What this block sets is missing when there is no application. The members set after it are
    // filled in either case, which is why those lambdas that use ThisApp check it themselves.
    if (ThisApp) {
        env.Settings.CurrencyShortName = ThisApp->CurrencyShortName();
        env.Settings.CurrencyHasParts = ThisApp->PrimaryCurrencyHasParts();
        env.Settings.DisplayExternalID = ThisApp->DisplayExternalID();
        // The user's setting of the settings dialog: a raw's values editable in the recipe.
        env.Settings.AllowEditingRcpRawQlt = ThisApp->AllowEditingRcpRawQlt();
        // This reads the database, so every call of RecipeEditorEnv costs several queries.
        env.Settings.AttributeLists = EditorAttributeLists();
        // A cancelled dialog gives 0, not the price list it was opened on, so the caller has to
        // tell 0 from a choice.
        env.Settings.Pickers.SelectPriceList = [](int priceListID) {
            const TAbstDctBrowserParams r = TfmPriceTreeDlg::ShowGroups(AppContext(), priceListID, psmPrice, aclPriceList);
            return r.Canceled ? 0 : r.SelKey;
        };
        env.Settings.Pickers.SelectClient = [](int clientID) { return TfmClientsDct::SelectClient(AppContext(), clientID); };
        env.Settings.Pickers.SelectMeasure = [](int measureID) { return TfmMeasureDct::SelectMeasure(AppContext(), measureID); };
        env.Commands.DisplayExternalID = ThisApp->DisplayExternalID();
        env.Commands.FetchingLimit = ThisApp->FetchingLimit();
    }
    // The raw lists beside the editor are read again when a dictionary changed.
    env.Host.Sources.DocumentListVersion = [](TDocumentListType list) {
        // Without an application the version is 0 each time, so a comparison with the last one
        // seen finds no change.
        return ThisApp ? ThisApp->GetDocumentListVersion(list) : qint64(0);
    };
    // A raw ticked in the lists is taken as another workstation left it.
    env.Host.Sources.ReloadRawDctIfChanged = [] { AppRcpContext().Raws().CheckAndReloadDictionaries(OwnedDct::RawDct); };
    env.Commands.PriceLists = AppContext().Dct<TPriceListDct>(OwnedDct::PriceListDct);
    // The import from a workbook depends on the command-line switch import_excel, not on a
    // setting.
    env.Commands.Tools.ImportFromWorkbook = ProgramCmdLine().HasStdSwitch(QStringLiteral("import_excel"));
    env.Commands.Tools.Vars = BrowserHost().SettingsOrNull();
    // The way back for a value that EditingHost carries in: the editor reports the user's change,
    // the application keeps it, and the next host built starts with it. The price setting below
    // works alike.
    env.SortingBalansedQltFirstChanged = [](bool first) {
        if (ThisApp)
            ThisApp->SetSortingBalansedQltFirst(first);
    };
    env.ShowDeltaPriceSinceRcpOpenChanged = [](bool sinceOpening) {
        if (ThisApp)
            ThisApp->SetShowDeltaPriceSinceRcpOpen(sinceOpening);
    };
    // Invokes the same OnRcpSave list that the archive host's AddRcpSavedHandler fills, so the
    // archives that registered there learn of a recipe saved in the editor.
    env.RcpSaved = [](int docTypeID, int rcpID) {
        if (ThisApp)
            ThisApp->OnRcpSave.Invoke(docTypeID, rcpID);
    };
    env.RacionEquationSystems = [] {
        std::vector<TIDName> systems;
        // The systems come in the order of the dictionary's sorted keys. Without the dictionary
        // the list is empty.
        if (auto* dct = ThisApp ? ThisApp->Dictionaries().As<TRacionScriptEQSysDct>(OwnedDct::RacionScriptEQSysDct) : nullptr)
            for (int id : dct->GetKeysBySort())
                systems.push_back({id, dct->Text(id)});
        return systems;
    };
    env.FeedTypeName = [](int feedTypeID) {
        const auto* types = AppContext().Dct<TFeedTypeList>(OwnedDct::FeedTypeList);
        // Both a missing list and an unknown ID end as null here and give an empty name.
        const TFeedType* type = types ? types->GetByID(feedTypeID) : nullptr;
        return type ? type->Name() : QString();
    };
    return env;
}

} // namespace

TFeedPrgEditorEnv FeedPrgEditorEnv()
{
    // A programme's editor works with recipes too, so it takes the whole recipe environment and
    // adds the two hooks of its own.
    TFeedPrgEditorEnv env;
    env.Recipe = RecipeEditorEnv();
    // The widget passed in is not used: the preview finds its parent through AppRcpPrintEnv, which
    // takes the active window.
    env.Hooks.PrintFeedPrg = [](TMultiBlendDM& dm, int reportType, const TSheetDocument* economic, QWidget*) {
        ShowFeedPrgReport(dm, reportType, AppRcpPrintEnv(), economic);
    };
    // The raw price sweep with its print over the program's templates.
    env.Hooks.SweepRawPrice = [](TMultiBlendDM& dm, QWidget* window) {
        TMultioptimizer optimizer(dm);
        TfmRawParametricAnalysysFeedPrgDlg::ShowModalBrowser(
            window, dm, optimizer, [](TfrxReport& report, const QString& name) { LoadReport(*ThisApp, report, name); });
    };
    return env;
}

void WireMixedFeeds()
{
    // The host is held by reference, so each assignment below lands in the shared object.
    // Assigning the callbacks runs none of them.
    TRcpArchiveHost& host = AppRcpArchiveHost();
    // Goes through AppRcpContext at each request, which refreshes the context, so a window that
    // asks again sees the current settings.
    host.RcpContext = [] { return static_cast<IRcpContext*>(&AppRcpContext()); };
    host.RecipeEditorEnv = [] { return RecipeEditorEnv(); };
    // No application or no data module counts as not failed; only an existing module can report a
    // failure.
    host.DBFailed = [] { return ThisApp && ThisApp->dm() && ThisApp->dm()->DBFailed(); };
    // The owner pointer is the handler's key. The same pointer must be given to
    // RemoveRcpSavedHandler, or the handler stays in the list after its window has gone.
    host.AddRcpSavedHandler = [](const void* owner, TRcpSavedHandler handler) {
        if (ThisApp)
            ThisApp->OnRcpSave.Add(owner, std::move(handler));
    };
    host.RemoveRcpSavedHandler = [](const void* owner) {
        if (ThisApp)
            ThisApp->OnRcpSave.Remove(owner);
    };
    // Once the closing window is gone, the event loop ends with the code.
    host.EndProgram = [](int exitCode) {
        // A zero timer runs when control is back in the event loop. By then this call has
        // returned, so the code is captured by value.
        QTimer::singleShot(0, qApp, [exitCode] { QCoreApplication::exit(exitCode); });
    };
    host.SelectProduct = [](int docTypeID) {
        const TAbstDctBrowserParams r = TfmRcpProdDict::SelectProd(AppContext(), docTypeID, 0);
        return r.Canceled ? 0 : r.SelKey;
    };
    host.SelectPriceList = [](int priceListID) {
        const TAbstDctBrowserParams r = TfmPriceTreeDlg::ShowGroups(AppContext(), priceListID, psmPrice, aclPriceList);
        return r.Canceled ? 0 : r.SelKey;
    };
    host.PriceListName = [](int priceListID) { return TfmPriceList::GetPriceListName(AppContext(), priceListID); };
    host.ShowSellingPrice = [](int docTypeID, QWidget* owner) { ShowOVPTemplateSheet(docTypeID, owner); };
    host.ShowProductionPlan = [](int docTypeID, bool ofMarkedProgrammes, const QString& caption, QWidget* owner) {
        // Marked programmes have a plan window of their own, shown modally here; the document type
        // plays no part in it.
        if (!ofMarkedProgrammes) {
            OpenProductionPlan(AppContext(), docTypeID, caption, owner);
            return;
        }
        TfmRacionFeedPrgProductionPlan dlg(AppContext(), PlanStoreOf(AppContext()), caption, owner);
        ExecModal(dlg);
    };
    host.ShowQltCertEditor = [](int docTypeID, int rcpID, std::optional<int> clientID, QWidget* owner) {
        // The premix archive opens its own editor; each asks for the right named after it.
        const bool premix = docTypeID == 22;
        // The right is looked up by the editor's name. When the host has no answer, value_or gives
        // atAllAccess; an answer it does have is passed to the editor unchanged.
        const TAccessType access =
            BrowserHost()
                .PrivilegeAccessOf(premix ? QStringLiteral("TfmPremixQltCertEditor")
                                          : QStringLiteral("TfmMixedFeedQltCertEditor"))
                .value_or(atAllAccess);
        // The two branches make different pointer types. The result is held as the mixed feed
        // editor, the type the premix pointer converts to, so the steps below serve both.
        std::unique_ptr<TfmMixedFeedQltCertEditor> editor =
            premix ? std::make_unique<TfmPremixQltCertEditor>(AppContext().MainDatabase(), rcpID, clientID, access, owner)
                   : std::make_unique<TfmMixedFeedQltCertEditor>(AppContext().MainDatabase(), rcpID, clientID, access,
                                                                 owner);
        TQltCertEditorEnv env;
        env.Recipes = &AppRcpContext();
        env.AutoBuildSuppQltList = AppContext().Settings && AppContext().Settings->QltCertAutoBuildSuppQltList();
        env.SelectClient = [](int id) { return TfmClientsDct::SelectClient(AppContext(), id); };
        env.SelectQlt = [](int id) { return TfmQltDict::SelectQlt(AppContext(), id); };
        // The environment and the print are attached before PrepareData, so both are in place when
        // the data is prepared and the window runs. env is moved from and must not be used again.
        editor->SetEnv(std::move(env));
        editor->AttachPrint(QltCertPrintEnv());
        editor->PrepareData();
        ExecModal(*editor);
    };
    host.ShowOperList = [](int rcpID, std::optional<int> clientID, QWidget* owner) {
        const TAccessType access =
            BrowserHost().PrivilegeAccessOf(QStringLiteral("TfmOperList")).value_or(atAllAccess);
        TOperSheetPrintHooks print;
        print.Load = [](TfrxReport& report, const QString& name) { LoadReport(*ThisApp, report, name); };
        // The sheet is a local object, which works because ExecModal returns only when the window
        // has closed.
        TfmOperList sheet(AppContext().MainDatabase(), rcpID, clientID, access,
                          MakeOperSheetPrint(AppContext().MainDatabase(), AppRcpContext(), std::move(print)), owner);
        sheet.PrepareData();
        ExecModal(sheet);
    };
    host.ShowShuhartChart = [](QWidget* owner) {
        // The recipe selection and the last query outlive the window, as the
        // statistics share them.
        static TShuhartShared shared;
        TShuhartStore store(AppContext().MainDatabase(), nullptr);
        TChartShuhartEnv env;
        env.Source = &store;
        // Without an application the chart gets null instead of stored settings.
        env.Settings = ThisApp ? ThisApp->SettingsVars() : nullptr;
        env.Shared = &shared;
        env.SelectAnimalKind = [](QWidget*, int bstID) -> std::optional<TAnimalKindChoice> {
            const TAbstDctBrowserParams r = TfmSimpleGroupsBrowser::ShowGroups(
                AppContext(), LC("Выберите вид животного"), QStringLiteral("NAME"), QStringLiteral("BST_ID"),
                TShuhartStore::AnimalKindsSql(), bstID, 1, {}, {}, aclNone, false);
            // Key 0 is treated like a cancelled dialog: the chart receives no choice at all, not
            // an animal kind numbered 0.
            if (r.Canceled || r.SelKey == 0)
                return std::nullopt;
            return TAnimalKindChoice{r.SelKey, r.SelName};
        };
        env.LoadReport = [](TfrxReport& report, const QString& name) {
            LoadReport(*ThisApp, report, name, LC("Печать"));
        };
        // Captures the local store by reference, and env points at it too. This holds only while
        // the chart runs modally: a window that outlived this function would be left with a
        // destroyed store.
        env.OpenStatistics = [&store](QWidget* parent, const TShuhartQuery& query) {
            TfmChartShuhartStatistics::ShowDialog(store, query.Selection, query.BstID, query.QltID, parent,
                                                  &ThisApp->Log());
        };
        env.ExportToWord = [](QWidget* parent, const QImage& picture, const QString& title) {
            ExportChartToWord(parent, picture, title, ChooseChartDocument, &ThisApp->Log());
        };
        TfmChartShuhart chart(env, owner);
        ExecModal(chart);
    };
    // Without settings the answer is no, so the copy is not opened.
    host.OpenRcpAfterCopying = [] { return AppContext().Settings && AppContext().Settings->OpenRcpAfterCopying(); };
    host.SaveRecipesToExcel = [](const std::vector<int>& rcpIDs, const QString& fileName) {
        const bool descending = AppContext().Settings && AppContext().Settings->PrintRawInDescendingOrder();
        return TBrevantaExporter::Run(AppContext().MainDatabase(), rcpIDs, descending, fileName);
    };
    host.ListReportEnv = [] {
        TRcpListReportEnv env;
        env.Database = AppContext().MainDatabase();
        env.Print = AppRcpPrintEnv();
        if (ThisApp)
            env.Enterprise = ThisApp->Entprs.ClientFName;
        return env;
    };
    // The programme archives join the modules' menus and open their
    // programmes in the editors of their kinds.
    for (const int type : {TMultiBlendDM::fptCompoundFeed, TMultiBlendDM::fptRacion, TMultiBlendDM::fptPremix})
        AppFeedPrgEditorOpeners().Register(type, [type](TFeedPrgOpenRequest& r) {
            // A request for a new programme answers in two ways: the ID goes into r.NewFeedPrgID,
            // and the result is true only if that ID is not 0.
            if (r.FillNew) {
                r.NewFeedPrgID =
                    NewFeedPrgInEditor(FeedPrgEditorEnv(), type, r.FolderID, r.FillNew, qobject_cast<QWidget*>(r.Owner));
                return r.NewFeedPrgID != 0;
            }
            // An existing programme is named by the "SelKey" parameter, and only a result of
            // exactly 1 counts as success. An owner that is not a widget becomes null through
            // qobject_cast.
            return OpenFeedPrgEditor(FeedPrgEditorEnv(), r.Params.GetVar(QStringLiteral("SelKey")).toInt(), type,
                                     r.Params.GetVar(QStringLiteral("ReadOnly")).toBool(), qobject_cast<QWidget*>(r.Owner))
                   == 1;
        });
    host.CombineRcps = [](int feedPrgType, const std::vector<int>& rcpIDs,
                          const std::vector<std::array<QString, 3>>& rows, int& folderID, QWidget* owner) {
        TFeedPrgCombineEnv env;
        env.Editor = FeedPrgEditorEnv();
        // Without settings the answer here is yes, the opposite of OpenRcpAfterCopying above.
        env.OpenAfterCombine = [] { return !AppContext().Settings || AppContext().Settings->OpenAfterCombineRcpsToFP(); };
        env.SetOpenAfterCombine = [](bool open) {
            if (AppContext().Settings)
                AppContext().Settings->SetOpenAfterCombineRcpsToFP(open);
        };
        // The programme's folder among the kind's folders (new ones may be made there).
        env.SelectFolder = [](int feedPrgType, int folderID) {
            const int root = TMultiBlendDM::RootGroupOf(feedPrgType);
            // The dialog opens on the current folder, or on the kind's root when folderID is 0.
            // Cancelling gives 0, which the caller must not take for a folder.
            const TAbstDctBrowserParams r = TfmSimpleGroupsBrowser::ShowGroups(
                AppContext(), LC("Выберите группу"), QStringLiteral("FP_GROUP_NAME"), QStringLiteral("FP_GROUP_ID"),
                FeedPrgFolderStore::FoldersSelect(root), folderID != 0 ? folderID : root, root,
                {}, {}, aclFeedPrg, false);
            return r.Canceled ? 0 : r.SelKey;
        };
        env.FolderName = [](int folderID) {
            TFbDatabase* db = AppContext().MainDatabase();
            // Folder 0 and a missing database both give an empty name without a query.
            if (folderID == 0 || !db)
                return QString();
            return FeedPrgFolderStore::FolderName(db, folderID);
        };
        TCombineRcpList list;
        // The three texts of a row go over by position, so their order must match the fields of
        // the list's items.
        for (const auto& row : rows)
            list.push_back({row[0], row[1], row[2]});
        // folderID is the caller's own variable, passed on by reference, so a folder changed
        // during the combining reaches the archive.
        return CombineRcpsToFeedPrg(env, feedPrgType, rcpIDs, list, folderID, owner);
    };
    const TFeedPrgArchiveClasses programmes = FeedPrgArchives();
    // The plugins are registered after the host and the programme openers are filled, so
    // everything they may call is in place by then. All three receive the same set of programme
    // archive classes.
    RegisterMixedFeedsPlugin(AppPluginRegistry(), programmes);
    // The premix and ration archives open their recipes through the same editors' environment.
    RegisterPremixPlugin(AppPluginRegistry(), programmes);
    RegisterRacionPlugin(AppPluginRegistry(), programmes);
}

IRcpContext& ProgramRcpContext()
{
    // Gives other code the same context through its interface. Each call refreshes it, so ask here
    // again when current settings matter.
    return AppRcpContext();
}
