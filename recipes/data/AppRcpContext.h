#pragma once
// The recipe context over the running program: the raw materials' context,
// the application's raw and product dictionaries, row keys from the main
// database's generators, the recipe's queries on the database and the
// program settings, read when the context is made and on Refresh. What
// only the application object knows (losses per raw, the customer's
// signature) it fills through `complete`.

#include "dictionaries/reference/RawContext.h"
#include "recipes/data/RcpDbQueries.h"
#include "recipes/model/RcpContext.h"
#include "recipes/model/RcpKinds.h"

#include <functional>

class TAppContext;
class TPriceListOrFolder;
class TProgramSettings;

// The settings a recipe reads, from the program settings.
TRcpSettings RcpSettingsFrom(const TProgramSettings& settings);

class TAppRcpContext : public IRcpContext {
public:
    // Reads the application's context `app`, which outlives it.
    explicit TAppRcpContext(const TAppContext& app, std::function<void(TRcpSettings&)> complete = {});

    // Reads the settings again (after the settings dialog).
    void Refresh();
    TRcpKindRegistry& KindRegistry() { return FKinds; }

    IRawContext& Raws() override;
    TRawDct* RawDct() override;
    TProdDct* ProdDct() override;
    const TRcpSettings& Settings() override { return FSettings; }
    int GenID(const QString& generator, int step) override;
    // The user's setting of the archive of that kind (the program settings).
    int LastActiveHotRawList(TRcpType rcpType) override;
    const TRcpKindRegistry* Kinds() override { return &FKinds; }
    IRcpQueries& Queries() override { return FQueries; }
    TFermentAddMatrix* DefaultFermentMatrix() override;
    TFermentAddMatrix* FermentMatrix(int matrixID) override;
    TAbstQltTensorList* PhytaseTensorList(int versionID) override;
    // The templates set here, else the application's (OVPTemplateList.h);
    // the forms' openers, set by the application.
    TOVPTemplates* OVPTemplates() override;
    void SetOVPTemplates(TOVPTemplates* templates) { FTemplates = templates; }
    // The application's naming list (OVPTemplateList.h).
    bool OVPNaming(int namingID, QString& name) override;
    IRcpViews* Views() override { return FViews; }
    // The application's requirement scripts of rations.
    TRacionScriptList* RacionScripts() override;
    TRcpParamsDct* RcpParams() override;
    TRcpParamScriptList* RcpParamScripts() override;
    const TScriptLibrary* ScriptLibrary() override;
    void SetViews(IRcpViews* views) { FViews = views; }
    // The application's price lists, reloaded when another workstation
    // changed them: once per operation, else at every look-up.
    void BeginPriceListOperation() override;
    void EndPriceListOperation() override { --FPriceListOperations; }
    bool PriceListName(int listID, QString& name) override;
    bool PriceListClient(int listID, int& clientID, QString& clientName) override;
    bool PriceListEntry(int listID, int rawID, TRcpPriceEntry& entry) override;
    std::vector<TRaw*> PriceListRaws(int listID) override;
    // Read in the recipe's transaction, from the working database.
    bool RcpStatusExists(TFbTransaction* tran, int statusID) override;
    bool ProdTypeProcessing(TFbTransaction* tran, int prodTypeID, TRcpProdTypeProcessing& processing) override;
    // The program's event log, through the writer the application put into
    // its context; nothing without one.
    void WriteEventLog(const QString& message, const QString& context, int type, TFbTransaction* tran) override;

private:
    const TAppContext& FApp;
    // The raw materials' view of the application's context.
    TAppRawContext FRaws;
    std::function<void(TRcpSettings&)> FComplete;
    TRcpSettings FSettings;
    TRcpKindRegistry FKinds;
    TRcpDbQueries FQueries;
    TOVPTemplates* FTemplates = nullptr;
    IRcpViews* FViews = nullptr;
    int FPriceListOperations = 0;

    void RefreshPriceLists();
    // A price list (not a folder) of the application's price lists, brought
    // up to date outside an operation; none when unknown.
    TPriceListOrFolder* FindPriceList(int listID);
};
