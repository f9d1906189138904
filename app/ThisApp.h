#pragma once
// The application object: one per process, reached through ThisApp. It
// starts the program, connects and switches the working database, signs the
// program user in, owns the program settings (TProgramSettings) and the
// shared dictionaries, turns changes made on other workstations into window
// messages, and offers the event log, the support archive, report export
// names, price formatting and the 1C link.

#include "app/notify/RcpSaveEvent.h"
#include "app/onec/OneCLink.h"
#include "app/reports/ReportExports.h"
#include "app/support/SupportArchive.h"
#include "core/CustomerSwitches.h"
#include "platform/base/Format.h"
#include "platform/script/ScriptLibrary.h"
#include "core/database/DBApplication.h"
#include "platform/system/SingleInstance.h"
#include "core/DocListVersions.h"
#include "core/ProgramSettings.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/OwnedDictionaries.h"
#include "dictionaries/raw/RawDictionaries.h"
#include "dictionaries/reference/ClientInfo.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "programmes/templates/FeedPrgTemplateClasses.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class TQltDct;
class TMeasureDct;
class TCurrencyDct;
class TAltQltGroupDct;
class TGuarantedQltDct;
class TUserBeastDct;
class TBeastDct;
class TFeedTypeList;
class TFermentCategoryDct;
class TFermentAddMatrixDct;
class TPhytaseTensorListVersionDct;
class TSecDM;
class TPluginList;
class TAbstAppPlugin;
class TRefreshPoller;
class TFbTransaction;
class TThisApp;
struct TLogViewerSession;

// Steps of the start that the application's own parts supply, and the
// subsystems' steps of its work (RegisterSubsystems); an empty hook is
// skipped.
struct TThisAppHooks {
    // Script extensions: frees and creates the three model selectors.
    std::function<void(TThisApp&)> RecreateModelSelectors;
    // When a database is prepared after an upgrade asked for it: every raw
    // material's nutrient values by the current formula book, saved.
    std::function<void(const TAppContext& context)> FixupRawQuality;
};
TThisAppHooks& AppHooks();
// The document lists the subsystems register (RegisterSubsystems).
TDocumentListRegistry& AppDocumentLists();
// The records of the dictionaries the subsystems register (RegisterSubsystems).
TOwnedDctRegistry& AppOwnedDictionaryRecords();

// A reference to one owned dictionary, typed: ThisApp->QltDct->GetByID(...).
template <class T>
class TOwnedDctRef {
public:
    TOwnedDctRef(const std::unique_ptr<TOwnedDictionaries>& dcts, TOwnedDctKey slot) : FDcts(dcts), FSlot(slot) {}
    T* get() const { return FDcts ? FDcts->As<T>(FSlot) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    const std::unique_ptr<TOwnedDictionaries>& FDcts;
    TOwnedDctKey FSlot;
};

// A dictionary made and loaded on its first use: ThisApp->BeastDct->Find(...).
template <class T>
class TFirstUseDctRef {
public:
    TFirstUseDctRef(const std::unique_ptr<TOwnedDictionaries>& dcts, TOwnedDctKey slot) : FDcts(dcts), FSlot(slot) {}
    T* get() const { return FDcts ? dynamic_cast<T*>(FDcts->OnFirstUse(FSlot)) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    const std::unique_ptr<TOwnedDictionaries>& FDcts;
    TOwnedDctKey FSlot;
};

class TThisApp : public TAbstDBApplication, public TProgramSettings {
public:
    TThisApp();
    ~TThisApp() override;

    // The context the application hands the subsystems and their windows.
    const TAppContext& Context() const { return FContext; }
    TScriptLibrary& ScriptLibrary() { return *FScripts; }

    // ---- Base-class hooks
    bool SingleInstanceOnly() override;
    std::unique_ptr<ISingleInstance> MakeSingleInstanceGuard(const QString& name) override;
    void Create() override;
    QString AppSignature() override { return QStringLiteral("Pabulon"); }
    QString RootFormName() override { return QStringLiteral("TfmRootAppPanel"); }
    void FetchInfo() override;
    QString SupportEMail() override;
    void SetFRExportFileName(const QString& fileName, const QString& defaultExportPath) override;
    void SetFRExportPath(const QString& defaultExportPath) override;
    QString ClientSignature() override { return FCustomer.Signature(); }
    void SetClientSignature(const QString& signature) { FCustomer.SetSignature(signature); }
    void RegisterTablesWGens() override;
    TOutcome CheckDBStructure() override;

    // ---- The signed-in user (the security data module)
    TSecDM* SecurityManager() const;
    void FreeSecurityManager();
    // -1 when nobody is signed in.
    int CurrentUserID() override;
    QString CurrentUserIDAsStr() { return QStringLiteral(".UserID.") + QString::number(CurrentUserID()); }
    QString CurrentUserName() const;
    // The event log as the signed-in user may read it.
    TLogViewerSession LogViewerSession();
    bool HasFullAccess(const QString& privilegeName) override;
    // The login-required switch of the database (0 off).
    int CheckLogin() const { return FCheckLogin; }
    void SetCheckLogin(bool on);

    // ---- Start-up and the database
    // Picks the entry of "-dbname=" / "/dbname=" and switches to the default entry.
    void Connect();
    // Makes entry newIdx (-1: the current default) the default, starts it
    // (or `connectString`), signs in and prepares the database. Failures are
    // shown and mark the database failed.
    void SwitchToNewDB(int newIdx, const QString& connectString = {}) override;
    // Settings, new-version check, dictionaries, pictures, enterprise card,
    // client signature, document-list versions, refresh timer; online.
    void PrepareDBForWork();
    // Stops the main connection, then the global one.
    void StopDB();
    // Creates the registered plug-ins, once (the main window asks again
    // after a database switch); their entries make the main window's menus.
    void LoadPlugins();
    TPluginList* Plugins() const { return FPlugins.get(); }
    // The loaded plug-ins that keep the storage accounts, in list order.
    std::vector<TAbstAppPlugin*> StoragePlugins() const;
    int StPluginCount() const { return static_cast<int>(StoragePlugins().size()); }
    bool PrmxModulePresent() const { return FPrmxModulePresent; }
    bool RacionModulePresent() const { return FRacionModulePresent; }
    bool MixedFeedModulePresent() const { return FMixedFeedModulePresent; }
    void SetModulePresence(bool prmx, bool racion, bool mixedFeed);
    // Reports one start-up step to OnStartupEvent (count, text).
    void TriggerStartupEvent(const QString& msg);
    std::function<void(int count, const QString& msg)> OnStartupEvent;
    int StartupEventCnt() const { return FStartupEventCnt; }
    // Started to upgrade a database ("-perform_db_upgrade:<db>").
    bool InitialDBUpgradeMode() const;
    bool DBDeveloperMode() const { return FDBDeveloperMode; }
    // The report engine's own language from the interface language.
    void LoadFRResources();
    // RoundTo and RoundTo05 for every report and script (once, at start-up).
    void RegisterReportFunctions();
    QVariant CallReportFunction(const QString& upperName, const QVariantList& args);
    QString FRLanguage() const { return FFRLanguage; }
    // False (and the report language reset to Russian) when the report
    // language file is missing.
    bool CheckReportLngFile();

    // ---- New version
    // Asks the maker's site for the latest version; every error is silent.
    void CheckNewAppVersion(int connectTimeout);
    bool ExistNewAppVersion() const { return FExistNewAppVersion; }

    // ---- Dictionaries and change notification
    void LoadDictionaries();
    // The same, each dictionary read on its first use.
    void LoadDictionariesOnFirstUse();
    // Reloads what depends on the edited dictionary (null: everything).
    void ReloadDictionaries(const void* editedDictionary);
    void CheckAndReloadDictionaries(TOwnedDctKey target);
    bool CheckDocumentListIsInvalid(TDocumentListType list) { return DocListLocalVersion.CheckDocumentListIsInvalid(list); }
    qint64 GetDocumentListVersion(TDocumentListType list) const { return DocListLocalVersion.GetDocumentListVersion(list); }
    void InvalidateDocumentList(TDocumentListType list) { DocListLocalVersion.InvalidateDocumentList(list); }
    // Set by the upgrade command "recalc_raw_dict_qlt": the raw materials'
    // nutrient values are recalculated when the database is next prepared.
    void RecalcRawDictQlt(const QString& /*dictName*/) override { FNeedForFixupQuality = true; }
    bool NeedForFixupQuality() const override { return FNeedForFixupQuality; }
    TOwnedDictionaries& Dictionaries() { return *FDictionaries; }
    TRefreshPoller& RefreshTimer() { return *FRefreshTimer; }

    // ---- Event log, support archive, reports, prices, 1C
    void WriteLogMessage(const QString& message, const QString& context, int logMessageType,
                         TFbTransaction* transaction = nullptr);
    int CreateArch(TArchiveTypes types);
    QString GetFRExportPath(const QString& defaultExportPath) const;
    // The folder of the last export becomes the user's export folder.
    void RefreshReportsExportPath();
    int GetPriceRoundDigits() const { return PrimaryCurrencyHasParts() ? 2 : 0; }
    QString FormatPrice(double price) const;
    QString GetCurrencyDisplayFormat() const { return MoneyPicture(PrimaryCurrencyHasParts()); }
    // The 1C link (TOneCLink::Get1COleServer) with the settings.
    QVariant Get1COleServer(TOutcome& outcome);
    // The 1C password, kept outside the database (see OneCPassword).
    QString _1CPasswd() const { return OneCPassword::Read(); }
    void Set_1CPasswd(const QString& value) { OneCPassword::Write(value); }
    bool TakeNestedRcpExternalIDFromProd() const { return FCustomer.TakeNestedRcpExternalIDFromProd(); }
    bool EnableRawBlocking() const { return FCustomer.EnableRawBlocking(); }
    // The folder where report exports go when no setting says otherwise.
    QString ReportsExportDir() const { return TReportExports::ExportDir(); }
    // The report export filters.
    TReportExports::TFilters& ExportFilters() { return FReportExports.Filters(); }

    // ---- TProgramSettings
    TAbstAttributesList* SettingsVars() const override { return VList.get(); }
    TFbDatabase* SettingsDatabase() const override;

    // ---- State
    bool PctLostByRaw() const { return FPctLostByRaw; }
    // The value in memory; the database keeps it as the flag PCT_LOST_BY_RAW.
    void SetPctLostByRaw(bool value) { FPctLostByRaw = value; }
    // The enterprise's client card (client 1) and its maker, read when the
    // database is prepared.
    TEnterpriseRecord Enterprise;
    TClientInfo& Entprs = Enterprise.Entprs;
    TEmployee& EntprsMaker = Enterprise.EntprsMaker;
    // Pictures of the working database; empty when it has none.
    QByteArray EnterpriseLogo, UmbrellaPicture, StandardSign;
    QString ArchFileName;
    TDocListVersions DocListLocalVersion;
    TRcpSaveDelegate OnRcpSave;
    TOneCLink OneCLink;

protected:
    // The program has windows: the window list, the script-run progress and
    // the rest of core's window side.
    std::unique_ptr<IAppWindowSide> MakeWindowSide() override;

private:
    void ConnectServices();
    void DisconnectServices();
    bool SignIn();
    void MainDBStopped();
    void FetchEntprsAttr();
    void LoadPictures(TFbDatabase* db);
    // The export filters and the program's pictures for the report engine.
    void ConnectReportServices();
    void BroadcastMessage(int msg);
    // The main connection's database, connected or not (null without one).
    TFbDatabase* WorkingDatabase() const;

    TCustomerSwitches FCustomer;
    TReportExports FReportExports;
    bool FDBDeveloperMode = false;
    bool FNeedForFixupQuality = false;
    int FCheckLogin = 0;
    bool FPctLostByRaw = false;
    bool FExistNewAppVersion = false;
    bool FPrmxModulePresent = false, FRacionModulePresent = false, FMixedFeedModulePresent = false;
    int FStartupEventCnt = 0;
    QString FFRLanguage = QStringLiteral("Russian");
    // What the subsystems may ask of the application (AppContext()).
    TAppContext FContext;
    // The unit every script of the program sees (the standard library and
    // the report functions) and the watch of long runs; the window side
    // keeps it too, so that it outlives the watch.
    std::shared_ptr<TScriptLibrary> FScripts = std::make_shared<TScriptLibrary>();
    std::unique_ptr<TOwnedDictionaries> FDictionaries;
    std::unique_ptr<TRefreshPoller> FRefreshTimer;
    std::unique_ptr<TPluginList> FPlugins;

public:
    // The dictionaries of the reference and raw-material subsystems, once
    // they register their classes; the animal kinds and the feed types are
    // made and loaded on first use.
    TOwnedDctRef<TMeasureDct> MeasureDct{FDictionaries, OwnedDct::MeasureDct};
    TOwnedDctRef<TCurrencyDct> CurrencyDct{FDictionaries, OwnedDct::CurrencyDct};
    TOwnedDctRef<TQltDct> QltDct{FDictionaries, OwnedDct::QltDct};
    TOwnedDctRef<TAltQltGroupDct> AltQltGroupDct{FDictionaries, OwnedDct::AltQltGroupDct};
    TOwnedDctRef<TGuarantedQltDct> GuarantedQltDct{FDictionaries, OwnedDct::GuarantedQltDct};
    TOwnedDctRef<TUserBeastDct> UserBeastDct{FDictionaries, OwnedDct::UserBeastDct};
    TOwnedDctRef<TFermentCategoryDct> FermentCategoryDct{FDictionaries, OwnedDct::FermentCategoryDct};
    TOwnedDctRef<TFermentAddMatrixDct> FermentMatrixDct{FDictionaries, OwnedDct::FermentMatrixDct};
    TOwnedDctRef<TPhytaseTensorListVersionDct> PhytaseTensorDct{FDictionaries, OwnedDct::PhytaseTensorDct};
    TFirstUseDctRef<TBeastDct> BeastDct{FDictionaries, OwnedDct::BeastDct};
    TFirstUseDctRef<TFeedTypeList> FeedTypeList{FDictionaries, OwnedDct::FeedTypeList};
    // The feed-programme templates and the values of enumerated ration parameters.
    TOwnedDctRef<TFeedPrgTemplateDct> FeedPrgTemplateDct{FDictionaries, OwnedDct::FeedPrgTemplateDct};
    TOwnedDctRef<TRcpEnumParamList> RcpEnumParamList{FDictionaries, OwnedDct::RcpEnumParamList};
};

// The process-wide application object (null before it is created).
extern TThisApp* ThisApp;
