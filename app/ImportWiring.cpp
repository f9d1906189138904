/*
 * Connects the import wizard to the application: it collects the importers in one catalogue,
 * builds the wizard's environment and puts both behind the import hooks of the windows. A command
 * first asks AppImportsKind whether its kind can be imported, then AppDoImport opens the wizard
 * with a fresh environment.
 */
#include "app/ImportWiring.h"

#include "app/AppServices.h"
#include "app/ExchangeWiring.h"
#include "app/ThisApp.h"
#include "core/forms/WindowList.h"
#include "dictionaries/framework/browsers/DctPackages.h"
#include "exchange/import/DictImporters.h"
#include "exchange/import/RawImporters.h"
#include "exchange/import/RcpImporters.h"

#include <map>

const TImporterCatalogue& AppImporterCatalogue()
{
    // Built once: every window asks it whether to show its import command.
    static const TImporterCatalogue catalogue = [] {
        TImporterCatalogue c;
        AddDictImporters(c);
        AddRawImporters(c);
        AddRcpImporters(c);
        return c;
    }();
    return catalogue;
}

std::function<QString(QWidget*, const QString&)>& AppPackageChooser()
{
    static std::function<QString(QWidget*, const QString&)> chooser;
    return chooser;
}

TXMLImportEnv AppXMLImportEnv()
{
    TXMLImportEnv env;
    // Copied at this moment, so a chooser put in later reaches the next wizard, not one already
    // open.
    env.ChoosePackage = AppPackageChooser();
    // The importer is made when the wizard asks for it and takes the database and user of that
    // moment.
    env.MakeImporter = [] { return std::make_unique<TImporter>(AppExchangeContext(), AppImporterCatalogue()); };
    env.Settings = ThisApp ? ThisApp->SettingsVars() : nullptr;
    env.DocumentsDir = ThisApp ? ThisApp->MyDocumentsDir : QString();
    env.ReloadDictionaries = [] {
        if (ThisApp)
            ThisApp->ReloadDictionaries(nullptr);
    };
    env.BroadcastMessage = [](int message) {
        if (ThisApp && ThisApp->WindowList)
            ThisApp->WindowList->BroadcastMessage(message, 0, 0);
    };
    return env;
}

bool AppDoImport(QWidget* owner, TImportingObjectTypeUI kind, int groupID)
{
    return TfmXMLImportWizard::DoImport(owner, kind, groupID, AppXMLImportEnv());
}

// Maps a window's kind to the type of its main objects and looks for an importer of that type. For
// example, iotUIPremix maps to etRcp, so it is importable as soon as one catalogue entry has
// ExportType etRcp; with none the answer is false.
bool AppImportsKind(TImportingObjectTypeUI kind)
{
    static const std::map<TImportingObjectTypeUI, TExportType> mainKinds = {
        {iotUIQlt, etQlt},       {iotUIProd, etProd},         {iotUIRaw, etRaw},         {iotUIPriceList, etPriceList},
        {iotUIRecipe, etRcp},    {iotUIRacion, etRcp},        {iotUIPremix, etRcp},      {iotUIConcentrate, etRcp},
        {iotUIFeedPrg, etFeedPrg}, {iotUIRacionPrg, etFeedPrg}, {iotUIPremixPrg, etFeedPrg},
    };
    const auto it = mainKinds.find(kind);
    if (it == mainKinds.end())
        return true; // a window without a kind takes any package
    for (const TImporterClass& c : AppImporterCatalogue())
        if (c.ExportType == it->second)
            return true;
    return false;
}

void WireImport()
{
    TDctPackageExchange& exchange = AppPackageExchange();
    exchange.ImportsKind = [](int importType) { return AppImportsKind(TImportingObjectTypeUI(importType)); };
    exchange.Import = [](QWidget* owner, int importType, int groupID) {
        return AppDoImport(owner, TImportingObjectTypeUI(importType), groupID);
    };
}
