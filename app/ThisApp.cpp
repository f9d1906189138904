/*
 * Runs the program's application object: it wires the object to its services, dictionaries and
 * report engine, and leads a database from connection to readiness. Create publishes the object
 * through the global pointer and the context. Connect picks an entry and hands over to
 * SwitchToNewDB, which starts the connection, signs the user in and calls PrepareDBForWork. That
 * step loads the settings, sets up the dictionaries, starts polling for changes and marks the
 * database online last. Many callbacks capture the object, so the destructor stops the timer,
 * closes the windows and frees the dictionaries before it withdraws the services.
 */
#include "app/ThisApp.h"

#include "app/AppServices.h"
#include "app/Subsystems.h"

#include "app/ProcessContext.h"
#include "core/forms/AppWindowSide.h"
#include "core/forms/ReportGlue.h"
#include "formulas/scripts/RawGlobalScripts.h"

#include "app/AppBrowserHost.h"
#include "app/dictionaries/SmallLists.h"
#include "recipes/data/OVPTemplateList.h"
#include "app/mainwindow/PluginList.h"
#include "app/notify/RefreshPoller.h"
#include "app/security/ACLMemberListUI.h"
#include "app/security/storage/LoginSwitch.h"
#include "app/storage/AppDatabaseStore.h"
#include "app/security/SecDM.h"
#include "app/security/SignIn.h"
#include "app/support/storage/EventLog.h"
#include "app/update/NewVersionCheck.h"
#include "core/AttributesList.h"
#include "app/ProgramCommandLine.h"
#include "core/database/DBConnection.h"
#include "core/database/DatabaseList.h"
#include "core/database/ISCEngine.h"
#include "core/database/LangDBGateway.h"
#include "core/Logger.h"
#include "core/NumericHelpers.h"
#include "core/forms/WindowList.h"
#include "core/forms/LogMessagesViewer.h"
#include "dictionaries/framework/browsers/BrowserHost.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "localisation/LCStrings.h"
#include "localisation/LangDct.h"
#include "localisation/LangStartup.h"
#include "localisation/TransUIMgr.h"
#include "platform/base/Format.h"
#include "platform/report/ReportServices.h"
#include "platform/script/ScriptClass.h"
#include "platform/script/ScriptUnit.h"
#include "platform/system/HostInfo.h"
#include "platform/system/SettingsStore.h"
#include "platform/network/SingleInstanceGuard.h"

#include <QFile>
#include <QStandardPaths>

// Set in Create, not in the constructor, and cleared by the destructor of the object it points to.
// The report callbacks can run outside that span, so they test it for null.
TThisApp* ThisApp = nullptr;

namespace {
// The maker's support address; an installation may set its own in the
// machine's registry ("SOFTWARE\qel\Pabulon", value "SupportEMail").
const char* const kDefaultSupportEMail = "support@pabulon.org";
// The connect time-out of the new-version request while a database is prepared.
constexpr int kNewVersionConnectTimeout = 1500;

// The language dictionary as an owned dictionary: loaded first.
class TLangDctSlot : public IOwnedDictionary {
public:
    // Only borrows the dictionary: it must outlive the slot, and freeing the slot leaves it alive.
    explicit TLangDctSlot(TLangDct& dct) : FDct(dct) {}
    void Load() override { FDct.Load(); }

private:
    TLangDct& FDct;
};

} // namespace

// The registry is a function-local static, built on the first call, so RegisterSubsystems can fill
// it before an application object exists. The constructor passes on this same instance.
TDocumentListRegistry& AppDocumentLists()
{
    static TDocumentListRegistry lists;
    return lists;
}

// Lives as long as the process, like the document lists, so a second application object in a test
// sees the same records without a new registration.
TOwnedDctRegistry& AppOwnedDictionaryRecords()
{
    static TOwnedDctRegistry records;
    return records;
}

// The hooks start empty. PrepareDBForWork tests each one before it calls it, so a program without
// these parts still starts.
TThisAppHooks& AppHooks()
{
    static TThisAppHooks hooks;
    return hooks;
}

// FDictionaries is built from FContext before the body below fills it in, so its constructor can't
// rely on the callbacks or pointers set here. Members are initialised in the order the class
// declares them, and FContext has to stay declared ahead of FDictionaries.
TThisApp::TThisApp()
    : DocListLocalVersion(AppDocumentLists(), [this] { return WorkingDatabase(); }),
      FDictionaries(std::make_unique<TOwnedDictionaries>(FContext, AppOwnedDictionaryRecords())),
      FRefreshTimer(std::make_unique<TRefreshPoller>(DocListLocalVersion))
{
    // The callbacks look up the state at each call instead of copying it, so a database switch or
    // a new sign-in shows through the context without wiring it again.
    FContext.Database = [this] { return WorkingDatabase(); };
    FContext.CurrentUserID = [this] { return CurrentUserID(); };
    FContext.HasFullAccess = [this](const QString& privilegeName) { return HasFullAccess(privilegeName); };
    // Without a security data module nobody is signed in, and the answer is no.
    FContext.CurrentUserIsAdmin = [] { return SecDM && SecDM->IsAdmin(); };
    FContext.DebugMode = [this] { return RunInDebugMode; };
    // These fields point at this object and its members, so the context must not be used once the
    // object is gone.
    FContext.Settings = this;
    FContext.Customer = &FCustomer;
    FContext.Dictionaries = FDictionaries.get();
    FContext.DocLists = &DocListLocalVersion;
    FContext.Prompt = MessageBoxPrompt();
    FContext.Log = &Log();
    OneCLink.Log = &Log();
    FContext.WriteEventLog = [this](const QString& message, const QString& context, int type, TFbTransaction* transaction) {
        WriteLogMessage(message, context, type, transaction);
    };
    // Comes after the fields above are set, so that the wiring can already use them.
    WireContextServices(FContext, *this);
    FRefreshTimer->IsOnline = [this] { return MainDBConnection() && MainDBConnection()->DBOnline(); };
    FRefreshTimer->Broadcast = [this](int msg) { BroadcastMessage(msg); };
    FRefreshTimer->ReloadPriceLists = [this] {
        FDictionaries->CheckAndReloadDictionaries(OwnedDct::PriceListDct, DocListLocalVersion, true);
    };
}

TThisApp::~TThisApp()
{
    // The timer goes first: a tick during the steps below could broadcast to closing windows or
    // reload price lists that are being freed.
    if (FRefreshTimer)
        FRefreshTimer->Stop();
    // Windows are closed while the dictionaries still exist, so that no open window is left with a
    // freed one.
    if (WindowList)
        WindowList->CloseAllWindows(nullptr);
    // The price templates are written when their window is closed with OK,
    // not here: what the user did not confirm is not stored.
    FDictionaries->FreeAll();
    // The settings are saved here, while the security data module still
    // tells whose the per-user ones are; the base's own save then finds
    // nothing changed.
    try {
        if (MainDBConnection() && MainDBConnection()->Connected())
            MainDBStopped();
    } catch (const std::exception& e) {
        // An exception that left the destructor would end the process through std::terminate. A
        // failed save is therefore only logged, and the steps below still run.
        if (Logger)
            Logger->WriteMessage(ExceptionMessage(e), CONFMSG_ERROR);
    }
    FreeSecurityManager();
    // Only the published object undoes the process-wide links. If a second object has run Create
    // since, ThisApp points to that one, and destroying the first leaves its services alone.
    if (ThisApp == this) {
        DisconnectServices();
        SetAppContext(nullptr);
        ThisApp = nullptr;
    }
}

std::unique_ptr<ISingleInstance> TThisApp::MakeSingleInstanceGuard(const QString& name)
{
    return std::make_unique<TSingleInstanceGuard>(name);
}

// Answers yes unless one of three cases holds: the switch that allows several instances, a debug
// or IDE run, or a start made to upgrade a database. The switches come from Start.CommandLine, so
// they count only once it is filled.
bool TThisApp::SingleInstanceOnly()
{
    if (Start.CommandLine.HasStdSwitch(QStringLiteral("AllowMultiplyInstances")))
        return false;
    if (RunInDebugMode || IsIDERunning())
        return false;
    if (InitialDBUpgradeMode())
        return false;
    return true;
}

bool TThisApp::InitialDBUpgradeMode() const
{
    // Only an index above 0 counts as found; 0 and negative results both mean a normal start.
    return Start.CommandLine.FindSwitchIndex(QStringLiteral("perform_db_upgrade"), false, false) > 0;
}

std::unique_ptr<IAppWindowSide> TThisApp::MakeWindowSide()
{
    return std::make_unique<TAppWindowSide>(*this, FScripts);
}

void TThisApp::Create()
{
    // The program's command line, unless the start was handed another.
    if (Start.CommandLine.IsEmpty())
        Start.CommandLine = ProgramCmdLine();
    // The base step comes first: LangDct and TransUIMgr are dereferenced a few lines below without
    // a test, so they must exist when it returns.
    TAbstDBApplication::Create();
    // Published before the services are connected, because the report callbacks reach the object
    // only through this pointer.
    ThisApp = this;
    SetAppContext(&FContext);
    CheckUILngFile(*LangDct, *TransUIMgr);
    ReloadLCStrings();
    FNeedForFixupQuality = false;
    FDBDeveloperMode = Start.CommandLine.HasSwitch(QStringLiteral("db_developer_mode"));
    // CreateArch writes the support archive to this path. It is built once, so SysTmp must be set
    // by now.
    ArchFileName = SysTmp + QLatin1Char('/') + AppSignature() + QStringLiteral("-Data.zip");
    // A change of the interface language in a running program has to reach the report engine too,
    // which keeps its own language name.
    LangDct->OnUILangChanged = [this] { LoadFRResources(); };
    // LoadDictionaries and LoadDictionariesOnFirstUse fill this slot again only if they find it
    // empty.
    FDictionaries->Set(OwnedDct::LangDct, std::make_unique<TLangDctSlot>(*LangDct));
    ConnectServices();
    ConnectReportServices();
    RegisterReportFunctions();
}

void TThisApp::ConnectReportServices()
{
    // The hooks reach the application object through ThisApp, so that they
    // do nothing once it is gone.
    const std::shared_ptr<TfrxReportServices> services = ProgramReportServices(*this);
    // Without report services there is nothing to connect, and the start goes on.
    if (!services)
        return;
    TfrxReportServices& s = *services;
    // Hands out copies made at each call, so changing them does not touch FReportExports. A chosen
    // file name comes back through ExportDone.
    s.ExportFilters = [] {
        std::vector<TfrxExportFilterInfo> filters;
        if (ThisApp)
            for (const TReportExportFilter& f : ThisApp->ExportFilters())
                filters.push_back({f.Kind, f.FileName, f.DefaultPath});
        return filters;
    };
    // The file chosen in an export dialog; RefreshReportsExportPath later
    // makes its folder the user's export folder.
    s.ExportDone = [](const QString& kind, const QString& chosenPath) {
        // The loop takes the filters by reference, so the path lands in the application's own
        // list. An unknown kind changes nothing.
        if (ThisApp)
            for (TReportExportFilter& f : ThisApp->ExportFilters())
                if (f.Kind == kind)
                    f.FileName = chosenPath;
    };
    // Money in the prints as in the grids.
    s.MoneyPicture = [] { return MoneyPicture(!ThisApp || ThisApp->PrimaryCurrencyHasParts()); };
    // The names are compared with case. The members are read at call time, so after a database
    // switch the prints show the new pictures; an unknown name gives an empty array.
    s.ProgramPicture = [](const QString& name) {
        if (!ThisApp)
            return QByteArray();
        if (name == QLatin1String("Logo"))
            return ThisApp->EnterpriseLogo;
        if (name == QLatin1String("Umbrella"))
            return ThisApp->UmbrellaPicture;
        if (name == QLatin1String("RussianStandard"))
            return ThisApp->StandardSign;
        return QByteArray();
    };
}

void TThisApp::RegisterReportFunctions()
{
    // One handler serves both functions and passes the name on, which CallReportFunction expects
    // in upper case. It captures nothing, so a script that runs after the application is gone gets
    // an empty value instead of touching a dead object.
    const auto call = [](const QString& name, QVariantList& args) {
        return ThisApp ? ThisApp->CallReportFunction(name, args) : QVariant();
    };
    TScriptUnit& unit = FScripts->Unit();
    // A function added here also needs a branch in CallReportFunction, which otherwise returns no
    // value for it.
    unit.AddMethod(QStringLiteral("function RoundTo(const Value: Extended; Digits: integer): Extended"), call);
    unit.AddMethod(QStringLiteral("function RoundTo05(const Value: Extended; Digits: integer): Extended"), call);
    // Older templates set a text view's Format.FormatStr: it reads as no
    // value and writing it changes nothing.
    unit.AddClass(QStringLiteral("TfrxFormat"))
        .AddProperty(QStringLiteral("FormatStr"), QStringLiteral("String"), {},
                     [](QObject*, const QString&, const QString&, const QVariant&) {});
}

QVariant TThisApp::CallReportFunction(const QString& upperName, const QVariantList& args)
{
    // Too few arguments give an invalid value, not an exception, and args.at(1) below relies on
    // this test.
    if (args.size() < 2)
        return {};
    // Both functions start from the same rounding. QVariant turns what it can't convert into 0, so
    // a text that is no number is rounded as 0.
    const double rounded = RoundToDigits(args.at(0).toDouble(), args.at(1).toInt());
    // The second rounding depends on a setting: with it off, RoundTo05 gives the same result as
    // RoundTo.
    if (upperName == QLatin1String("ROUNDTO05"))
        return RoundPremixTechCard05() ? RoundToFive(rounded) : rounded;
    if (upperName == QLatin1String("ROUNDTO"))
        return rounded;
    return {};
}

// A snapshot built at each call, since the user and the connection can change. The database
// pointer still belongs to the connection, so a session should not be kept across a database
// switch.
TLogViewerSession TThisApp::LogViewerSession()
{
    TLogViewerSession session;
    // While the connection is closed the session's Database keeps its initial value; the user's
    // name and the administrator flag are filled in regardless.
    if (MainDBConnection() && MainDBConnection()->Connected())
        session.Database = MainDBConnection()->fdbApp.get();
    session.UserName = CurrentUserName();
    session.IsAdmin = SecDM && SecDM->IsAdmin();
    return session;
}

// The counterpart of DisconnectServices: a link added here must be cleared there too, because
// these callbacks capture this object and are held outside it or in the shared context.
void TThisApp::ConnectServices()
{
    FContext.Service<TLogViewerSessions>().Current = [this] { return LogViewerSession(); };
    // A saved access list makes the owner's document list move, so that
    // other workstations refresh it.
    TfmACLMemberListUI::OnACLSaved = [this](QWidget* owner) {
        // A window that is no document list owner, or a null one, gives null in the cast and is
        // passed over.
        if (auto* list = dynamic_cast<IDocumentListOwner*>(owner))
            InvalidateDocumentList(list->DocumentListType());
    };
    FContext.Browsers = &AppBrowserHost();
    // Provides a plain pointer; the script library stays owned through FScripts.
    FContext.Store->Provide(FScripts.get());
    ProvideAppServices(*FContext.Store);
}

// The destructor calls this after the windows are closed, and only for the object that ThisApp
// points to.
void TThisApp::DisconnectServices()
{
    FContext.Service<TLogViewerSessions>().Current = nullptr;
    TfmACLMemberListUI::OnACLSaved = nullptr;
    FContext.Browsers = nullptr;
    // The type is spelled out because nullptr alone does not tell the store which service to
    // clear.
    FContext.Store->Provide<TScriptLibrary>(nullptr);
    WithdrawAppServices(*FContext.Store);
}

void TThisApp::FetchInfo() { TAbstDBApplication::FetchInfo(); }

QString TThisApp::SupportEMail()
{
    TSettingsStore machine(TRegRoot::LocalMachine, true);
    // The value is tested for existence, so a missing key or value falls through to the built-in
    // address, while a value that is present but empty is returned as it is.
    if (machine.OpenKeyReadOnly(RegKeyRoot().replace(QStringLiteral("Software"), QStringLiteral("SOFTWARE")))
        && machine.ValueExists(QStringLiteral("SupportEMail")))
        return machine.ReadString(QStringLiteral("SupportEMail"));
    return QString::fromLatin1(kDefaultSupportEMail);
}

// ---- The signed-in user ----------------------------------------------------------

TSecDM* TThisApp::SecurityManager() const
{
    return SecDM;
}

void TThisApp::FreeSecurityManager()
{
    // SignIn calls this before each sign-in, the first one included, so Free has to cope with
    // nothing to free.
    TSecDM::Free();
}

int TThisApp::CurrentUserID()
{
    return SecDM ? SecDM->CurrentUserID() : -1;
}

QString TThisApp::CurrentUserName() const
{
    // A module without a current user counts like no module: the name is empty.
    return SecDM && SecDM->CurrentUser() ? SecDM->CurrentUser()->Name() : QString();
}

bool TThisApp::HasFullAccess(const QString& privilegeName)
{
    // Only the full access type passes; any lesser right to the privilege gives false.
    return SecDM && SecDM->GetPrivilegeAccessType(privilegeName) == atAllAccess;
}

void TThisApp::SetCheckLogin(bool on)
{
    TdmAbstApp* main = MainDBConnection();
    // Without an open connection the request is dropped and FCheckLogin keeps its value, since the
    // switch lives in the database.
    if (main && main->Connected())
        LoginSwitch::Write(*main->fdbApp, FCheckLogin, on);
}

bool TThisApp::SignIn()
{
    // Needs a main connection that has started; SwitchToNewDB calls this only after checking for
    // one.
    TFbDatabase* db = MainDBConnection()->fdbApp.get();
    // Read first, because the switch decides whether the credentials are read at all.
    FCheckLogin = LoginSwitch::Read(*db);
    // The previous user goes before the new sign-in, so a refusal in the new database can't leave
    // the old user's rights in force.
    FreeSecurityManager();
    const TLoginCredentials credentials = FCheckLogin != 0 ? ReadLoginCredentials(&Log()) : TLoginCredentials();
    const TOutcome signedIn = SignInProgramUser(db, FCheckLogin, credentials);
    // Shown on success as well, so that any messages the sign-in collected reach the user.
    ShowOutcome(signedIn);
    if (!signedIn)
        return false;
    // Must follow the sign-in: before it, CurrentUserID would not give the new user's id.
    AppDatabaseStore::SetSessionVariable(db, QStringLiteral("PABULON_USER_ID"), CurrentUserID());
    if (Logger)
        Logger->WriteMessage(QStringLiteral("Signed in as %1").arg(CurrentUserName()));
    return true;
}

// ---- The database ------------------------------------------------------------------

void TThisApp::RegisterTablesWGens()
{
    // Each row holds the table, its key column and the generator name, passed on in that order.
    // All three are plain strings, so a swapped pair would still compile.
    static const char* const tables[][3] = {
        {"MEA_DICT", "MEASURE_ID", ""}, {"RAW_GROUPS", "RAW_GROUP_ID", ""},
        {"PROD_GROUPS", "PROD_GROUP_ID", ""}, {"QLT_GROUPS", "QLT_GROUP_ID", ""}, {"QLT_DICT", "QLT_ID", ""},
        {"DOC_GROUPS", "DOC_GROUP_ID", ""}, {"PRODQREQ", "PKGEN_ID", ""}, {"BEAST", "BST_ID", ""},
        {"CURRENCY_DCT", "CURRENCY_ID", ""}, {"RAW_INPUT_NORMS", "RAW_INPUT_NORM_ID", ""},
        {"HOT_RAW_LISTS", "HOT_RAW_LIST_ID", ""}, {"HOT_RAW_LIST", "HOT_RAW_ID", ""}, {"BUILDINGS", "BLD_ID", ""},
        {"OVP_ALG_TEMPLATES", "OVP_ALG_TEMPLATE_ID", ""}, {"OVP_ALG_TEMPLATE_VALUES", "OVP_ALG_TEMPLATE_VALUE_ID", ""},
        {"REGRESSION_COEFFS", "RGRS_COEFF_ID", ""}, {"QLT_DIGEST_COEFFS", "QLT_DG_COEFF_ID", ""},
        {"LIB_TOOLS_MIXER", "MIXER_ID", ""}, {"LIB_TOOLS_DOZATOR", "DOZATOR_ID", ""}, {"PRODTYPES", "PRODTYPE_ID", ""},
        {"PACKING_TYPES", "PACKING_TYPE_ID", ""}, {"LIB_QM_BOOKS", "BOOK_ID", ""}, {"LIB_QM_FORMULS", "FORMULA_ID", ""},
        {"RACION_SCRIPT_QLT", "RCQ_ID", ""}, {"FEED_PRG_GROUPS", "FP_GROUP_ID", ""}, {"FEED_PRG_LIST", "FEED_PRG_ID", ""},
        {"FEED_PRG_RAW_LIST", "FEED_PRG_RAW_LIST_ID", ""},
        {"FEED_PRG_FMNT_AFF_RAW", "FEED_PRG_FMNT_AFF_RAW_ID", "FP_FMNT_AFF_RAW_GEN"},
        {"FEED_PRG_FMNT_AFF_QLT", "FEED_PRG_FMNT_AFF_QLT_ID", "FP_FMNT_AFF_QLT_GEN"},
        {"RAW_FMNT_AFF_RAW", "RAW_FMNT_AFF_RAW_ID", ""}, {"RAW_FMNT_AFF_QLT", "RAW_FMNT_AFF_QLT_ID", ""},
        {"RCP_FMNT_AFF_RAW", "RCP_FMNT_AFF_RAW_ID", ""}, {"RCP_FMNT_AFF_QLT", "RCP_FMNT_AFF_QLT_ID", ""},
        {"RCPREP", "RCPREP_ID", ""}, {"RCPCORRQ", "PKGEN_ID", ""}, {"RCP_OVP", "RCP_OVP_ID", ""},
        {"QLT_SYSTEMS", "QLT_SYS_ID", ""}, {"HOT_RAW_FMNT_AFF_RAW", "HOT_RAW_FMNT_AFF_RAW_ID", ""},
        {"HOT_RAW_FMNT_AFF_QLT", "HOT_RAW_FMNT_AFF_QLT_ID", ""}, {"ALT_QLT_GROUPS_TREE", "AQGT_ID", ""},
        {"ALT_QLT_GROUPS_DCT", "AQG_ID", ""}, {"FERMENT_ADD_MXS", "FERMENT_ADD_MX_ID", ""},
        {"FERMENT_ADD_MX_COLUMNS", "FAMC_ID", ""}, {"FERMENT_ADD_MX_ROWS", "FAMR_ID", ""},
        {"FTU_TENSOR_LIST", "FTL_ID", ""}, {"FTU_TENSOR", "FT_ID", ""}, {"FTU_TENSOR_QLT", "FTQ_ID", ""},
        {"RAW_QLT_TENSOR", "RQT_ID", ""}, {"RAW_QLT_TENSOR_QLT", "RQTQ_ID", ""},
        {"RCP_RAW_QLT_TENSOR", "RQT_ID", ""}, {"RCP_RAW_QLT_TENSOR_QLT", "RQTQ_ID", ""},
        {"FP_RAW_QLT_TENSOR", "RQT_ID", ""}, {"FP_RAW_QLT_TENSOR_QLT", "RQTQ_ID", ""},
        {"EMP_DCT", "EMP_ID", ""}, {"RAW_USAGE_CONSTRAINTS", "RUC_ID", ""},
        {"RAW_USAGE_CONSTR_TRG_VALS", "RUCTV_ID", ""},
    };
    // Appends without clearing the list, so a second call would enter each table twice.
    for (const auto& t : tables)
        TablesWGens.push_back(std::make_unique<TTableWGenDescriptor>(QString::fromLatin1(t[0]), QString::fromLatin1(t[1]),
                                                                     QString::fromLatin1(t[2])));
    // The global scripts of formula books are pseudo raw materials from
    // their root id down: no generator drew them.
    TablesWGens.push_back(std::make_unique<TTableWGenDescriptor>(QStringLiteral("RAW_DICT"), QStringLiteral("RAW_ID"), QString(),
                                                                 -qint64(TRawGlobalScripts::RootID)));
}

TOutcome TThisApp::CheckDBStructure()
{
    TOutcome outcome;
    TdmAbstApp* main = MainDBConnection();
    // No connection object is an error by itself, and there is nothing to mark as failed.
    if (!main) {
        outcome.Worsen(TOutcomeStatus::Error);
        return outcome;
    }
    // Stays false if the connection had already failed: the outcome is then an error, but without
    // the message about a foreign file.
    bool result = false;
    if (!main->DBFailed()) {
        TFbDatabase* db = main->fdbApp.get();
        result = AppDatabaseStore::HoldsProgramTables(db);
        if (!result)
            outcome.Tell(Fmt(LC("Вы пытаетесь открыть файл БД неверной структуры.\r\nФайл:\r\n%s\r\nпредназначен для эксплутации какой-то другой программой!"),
                             db->DatabaseName()),
                         CONFMSG_ERROR);
    }
    // Sets the failed flag from the result, so a database that opened but lacks the program's
    // tables is treated like one that did not open.
    main->SetDBFailed(!result);
    if (!result)
        outcome.Worsen(TOutcomeStatus::Error);
    return outcome;
}

void TThisApp::Connect()
{
    QString name;
    // Has to come before the default index is read below, so that the entry named on the command
    // line is the one started.
    if (Start.CommandLine.DBNameSwitch(name) && DBList)
        ShowOutcome(DBList->SetDBEntryByName(name));
    SwitchToNewDB(DBList ? DBList->DefIdx() : -1);
}

void TThisApp::SwitchToNewDB(int newIdx, const QString& connectString)
{
    TdmAbstApp* main = MainDBConnection();
    if (!main)
        return;
    try {
        // A negative index means the list's default. If that is negative too, no entry is stored
        // and only the connect string decides.
        if (newIdx < 0 && DBList)
            newIdx = DBList->DefIdx();
        if (newIdx >= 0 && DBList) {
            // The entry becomes the default, and is written out, before the connection is tried. A
            // given connectString replaces only the string, so the entry still becomes the default
            // and stays so if the start fails.
            DBList->SetDefaultDB(newIdx);
            ShowOutcome(DBList->Flush());
        }
        const QString cs = connectString.isEmpty() ? UserDBName() : connectString;
        ShowOutcome(main->StartDB(cs, true, QStringLiteral("utf8"), false));
        main->OnStopDB = [this](TdmAbstApp*) { MainDBStopped(); };
        if (main->DBFailed()) {
            FreeSecurityManager();
        } else {
            TFbDatabase* db = main->fdbApp.get();
            if (Logger)
                Logger->WriteMessage(QStringLiteral("Connected to database %1 (version %2)")
                                         .arg(db->DatabaseName(), main->Version().AsString()));
            // DATA_LANG_ID, DEFAULT_DATA_LANG_ID and REPORT_LANG_ID of the connection.
            ConnectLanguagesToDatabase(*LangDct, db);
            // A refused sign-in marks the database failed although the connection itself worked;
            // MainDBStopped then saves no settings to it.
            if (SignIn())
                PrepareDBForWork();
            else
                main->SetDBFailed(true);
        }
    } catch (const EProgramExit&) {
        // Caught ahead of the other handlers and passed on, so that a request to end the program
        // is not turned into a failed database.
        throw;
    } catch (const EAbort&) {
        // A cancelled step ends like an error, but without a message box.
        FreeSecurityManager();
        main->SetDBFailed(true);
    } catch (const Exception& e) {
        FreeSecurityManager();
        main->SetDBFailed(true);
        AppMessageBox(e.Message(), CONFMSG_ERROR);
    }
    // Both run after a failure too. The check comes first because it may change the interface
    // language, from which LoadFRResources derives the engine's.
    CheckReportLngFile();
    LoadFRResources();
}

void TThisApp::PrepareDBForWork()
{
    TdmAbstApp* main = MainDBConnection();
    // A failed or closed connection is never marked online.
    if (!main || !main->Connected() || main->DBFailed())
        return;
    TFbDatabase* db = main->fdbApp.get();
    TDBAttributesList* vars = DBVList();
    // The list is pointed at the new database and emptied before the attributes are bound and
    // loaded, so no setting of the previous database stays behind.
    if (vars) {
        vars->AssignDatabase(db, nullptr);
        vars->Clear();
        // Qt returns an empty path when it can't determine the folder; MyDocumentsDir is used
        // then.
        const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        BindVListAttributes(*vars, TSettingsDefaults::Make(StartupDir, HostInfo::UserDataDir(),
                                                           docs.isEmpty() ? MyDocumentsDir : docs,
                                                           QDateTime::currentDateTime(),
                                                           AppVersion ? AppVersion->GetShortVersion() : QString()));
        vars->Load();
        OneCPassword::MigrateFromCFG(*vars, db);
    }
    CheckNewAppVersion(kNewVersionConnectTimeout);
    // Each dictionary is read when it is first asked for: the main window
    // needs few of them.
    LoadDictionariesOnFirstUse();
    FDictionaries->LoadOnFirstUse(OwnedDct::OVPTemplates);
    if (AppHooks().RecreateModelSelectors)
        AppHooks().RecreateModelSelectors(*this);
    LoadPictures(db);
    // Moves a finish date that has passed to the end of today; a later one is left alone. 0.999988
    // of a day is 86,398.96 seconds, so the time becomes 23:59:58.96.
    if (vars && PriceListFilterFinishDate() < Now())
        SetPriceListFilterFinishDate(Date() + 0.999988);
    FetchEntprsAttr();
    EditFormatSettings().CurrencyString = CurrencyShortName();
    FPctLostByRaw = AppDatabaseStore::GeneratorFlag(db, QStringLiteral("PCT_LOST_BY_RAW"));
    FCustomer.Read(db);
    // The work tables must be there; their counts are not used.
    AppDatabaseStore::CheckWorkTables(db);
    // The versions as they stand now are the starting point of the polling.
    for (TDocumentListType list : DocListLocalVersion.Lists().Registered())
        DocListLocalVersion.CheckDocumentListIsInvalid(list);
    // Starts only after the loop above has taken the current versions; otherwise the first poll
    // could report old changes as new ones.
    FRefreshTimer->Start();
    if (FNeedForFixupQuality) {
        if (AppHooks().FixupRawQuality)
            AppHooks().FixupRawQuality(FContext);
        // Cleared after the hook returns, so if the hook throws, the request stays set for the
        // next preparation.
        FNeedForFixupQuality = false;
    }
    // Last on purpose: the poller's IsOnline reads this state, and an exception in an earlier step
    // skips this line.
    main->SetDBOnline(true);
}

void TThisApp::LoadPictures(TFbDatabase* db)
{
    // All three pictures are replaced together, so a database without one does not keep the
    // picture of the database before.
    TAppPictures pictures = AppDatabaseStore::ReadPictures(db);
    EnterpriseLogo = std::move(pictures.EnterpriseLogo);
    StandardSign = std::move(pictures.StandardSign);
    UmbrellaPicture = std::move(pictures.Umbrella);
}

void TThisApp::FetchEntprsAttr()
{
    // Load also gets null when there is no main connection, so it has to accept that.
    Enterprise.Load(MainDBConnection() ? MainDBConnection()->fdbApp.get() : nullptr);
}

void TThisApp::MainDBStopped()
{
    // Comes before the test below, so polling ends for a failed database as well. Both the
    // connection's stop callback and the destructor lead here.
    FRefreshTimer->Stop();
    TdmAbstApp* main = MainDBConnection();
    TDBAttributesList* vars = DBVList();
    // Settings are saved only if the database did not fail and the list is bound to one, which
    // PrepareDBForWork does after a sign-in.
    if (!main || main->DBFailed() || !vars || !vars->db())
        return;
    // A 1C password written by key goes to its file, never to CFG.
    OneCPassword::MigrateFromCFG(*vars, vars->db());
    vars->Save(false);
}

void TThisApp::StopDB()
{
    if (MainDBConnection())
        MainDBConnection()->StopDB();
    if (GlobalDBConnection())
        GlobalDBConnection()->StopDB();
}

TFbDatabase* TThisApp::WorkingDatabase() const
{
    return MainDBConnection() ? MainDBConnection()->fdbApp.get() : nullptr;
}

TFbDatabase* TThisApp::SettingsDatabase() const
{
    // Unlike WorkingDatabase, this gives null for a closed connection too, so the settings get
    // either an open database or none.
    return MainDBConnection() && MainDBConnection()->Connected() ? MainDBConnection()->fdbApp.get() : nullptr;
}

void TThisApp::LoadPlugins()
{
    // Later calls keep the first list and the module flags that came from it, so pointers to the
    // plug-ins stay valid across a database switch.
    if (FPlugins)
        return;
    FPlugins = std::make_unique<TPluginList>(this);
    // A module counts as present when its plug-in is found by internal name, so renaming a plug-in
    // without changing the name here would switch its module off.
    SetModulePresence(FPlugins->ByInternalName(QStringLiteral("Pabulon.Calc.Premix.V2008")) != nullptr,
                      FPlugins->ByInternalName(QStringLiteral("Pabulon.Calc.Racion.V2008")) != nullptr,
                      FPlugins->ByInternalName(QStringLiteral("Pabulon.Calc.MixedFeed.V2008")) != nullptr);
}

std::vector<TAbstAppPlugin*> TThisApp::StoragePlugins() const
{
    // Before LoadPlugins has run the result is an empty list, and StPluginCount gives 0.
    return FPlugins ? FPlugins->WithFlag(pfStoragePlugin) : std::vector<TAbstAppPlugin*>();
}

void TThisApp::SetModulePresence(bool prmx, bool racion, bool mixedFeed)
{
    FPrmxModulePresent = prmx;
    FRacionModulePresent = racion;
    FMixedFeedModulePresent = mixedFeed;
}

void TThisApp::TriggerStartupEvent(const QString& msg)
{
    // Counts even when nobody listens. Nothing here sets it back, so the steps of a later database
    // switch continue the numbering.
    ++FStartupEventCnt;
    if (OnStartupEvent)
        OnStartupEvent(FStartupEventCnt, msg);
}

void TThisApp::LoadFRResources()
{
    static const char* const names[][2] = {{"RU", "Russian"}, {"EN", "English"},   {"ES", "Spanish"},
                                           {"IT", "Italian"}, {"PT", "Portuguese"}, {"NL", "Dutch"},
                                           {"EL", "Greek"},   {"DE", "German"},    {"PL", "Polish"},
                                           {"UK", "Ukrainian"}};
    // Upper case to match the table; without the language objects the code is empty and matches no
    // row.
    const QString code = LangDct && TransUIMgr ? TransUIMgr->LangCodeByLangID(LangDct->UILangID()).toUpper() : QString();
    // The fallback is set first and replaced on a match: "de" becomes "DE" and gives German, while
    // "FR" is not in the table and stays English.
    FFRLanguage = QStringLiteral("English");
    for (const auto& n : names)
        if (code == QLatin1String(n[0]))
            FFRLanguage = QString::fromLatin1(n[1]);
    if (const std::shared_ptr<TfrxReportServices> services = ProgramReportServices(*this))
        services->EngineLanguage = FFRLanguage;
}

bool TThisApp::CheckReportLngFile()
{
    // Without the language objects nothing can be checked, which does not count as a missing file.
    if (!LangDct || !TransUIMgr)
        return true;
    // An interface language that the dictionary does not hold is replaced by language 2, before
    // the report language is looked at.
    if (!LangDct->Contains(LangDct->UILangID()))
        LangDct->SetUILangID(2);
    const int reportLang = LangDct->ReportLangID();
    // Language 1 is Russian, which needs no localisation file.
    if (reportLang == 1)
        return true;
    const QString file = TransUIMgr->GetReportLngFileName(reportLang);
    if (QFile::exists(file))
        return true;
    AppMessageBox(Fmt(LC("Report localization file \r\n\r\n%s\r\n\r\nnot found.All reports will appear in russian language."), file),
                  CONFMSG_ERROR, TMsgButtons::Ok, QStringLiteral("Error"));
    // For example, report language 3 without its file brings the message, is set to 1 and gives
    // false; the next call then returns true at the test above.
    LangDct->SetReportLangID(1);
    return false;
}

// ---- New version -------------------------------------------------------------------

void TThisApp::CheckNewAppVersion(int connectTimeout)
{
    TriggerStartupEvent(LC("Загрузка системной информации"));
    try {
        QString body, text;
        TAppVerInfo received;
        // The conditions run from left to right: the version is parsed from the body just fetched.
        // If any of them fails, FExistNewAppVersion keeps its earlier value.
        if (!FetchWhatsNew(WhatsNewRequestFromSettings(AppSignature(), connectTimeout), body)
            || !ParseWhatsNewVersion(body, text, received) || !AppVersion)
            return;
        // Set before the text is stored, so the new version stays known even if storing it throws.
        FExistNewAppVersion = IsNewerVersion(received, *AppVersion);
        if (FExistNewAppVersion)
            SetNewAppVersion(text);
    } catch (const Exception&) {
        // Silent: the check must never stop the start (a user without the
        // right to change global settings cannot store the version).
    }
}

// ---- Dictionaries and change notification ---------------------------------------

void TThisApp::LoadDictionaries()
{
    // Fills the language slot if it is empty, as when Create did not run; a slot already set is
    // kept.
    if (!FDictionaries->Get(OwnedDct::LangDct) && LangDct)
        FDictionaries->Set(OwnedDct::LangDct, std::make_unique<TLangDctSlot>(*LangDct));
    FDictionaries->LoadDictionaries([this](const QString& step) { TriggerStartupEvent(step); });
}

void TThisApp::LoadDictionariesOnFirstUse()
{
    if (!FDictionaries->Get(OwnedDct::LangDct) && LangDct)
        FDictionaries->Set(OwnedDct::LangDct, std::make_unique<TLangDctSlot>(*LangDct));
    FDictionaries->LoadDictionariesOnFirstUse([this](const QString& step) { TriggerStartupEvent(step); });
}

void TThisApp::ReloadDictionaries(const void* editedDictionary)
{
    const TOwnedDctKey slot = editedDictionary ? FDictionaries->SlotOf(editedDictionary) : TOwnedDctKey{};
    // SlotOf gives an empty key for an unknown dictionary, the same key that stands for
    // "everything" below. Without this return, editing such a dictionary would reload them all.
    if (editedDictionary && !slot)
        return; // a dictionary that nothing depends on
    // The animal kinds are asked for through their property: made on first use.
    if (slot == OwnedDct::BeastDct)
        FDictionaries->OnFirstUse(OwnedDct::BeastDct);
    FDictionaries->ReloadDictionaries(slot);
}

void TThisApp::CheckAndReloadDictionaries(TOwnedDctKey target)
{
    FDictionaries->CheckAndReloadDictionaries(target, DocListLocalVersion);
}

void TThisApp::BroadcastMessage(int msg)
{
    // Without a window list the message is dropped, as there is nobody to receive it.
    if (WindowList)
        WindowList->BroadcastMessage(msg, 0, 0);
}

// ---- Event log, archive, reports, prices, 1C --------------------------------------

void TThisApp::WriteLogMessage(const QString& message, const QString& context, int logMessageType,
                               TFbTransaction* transaction)
{
    TdmAbstApp* main = MainDBConnection();
    // The caller gets an exception here, so an entry is not lost unnoticed.
    if (!main)
        throw Exception(QStringLiteral("WriteLogMessage: no database"));
    WriteLogMessageRow(main->fdbApp.get(), message, context, logMessageType,
                       TLogEventOrigin{CurrentUserName(), LogonUserName, ComputerName}, transaction);
}

int TThisApp::CreateArch(TArchiveTypes types)
{
    TSupportArchiveSource source;
    source.ArchiveFile = ArchFileName;
    // The working database as it is connected; else the list's selected entry.
    if (MainDBConnection() && MainDBConnection()->Connected())
        source.ConnectString = MainDBConnection()->fdbApp->DatabaseName();
    else if (DBList && DBList->DefIdx() >= 0)
        source.ConnectString = DBList->DefaultDB().ConnectString();
    source.BackupDir = DBBkDir();
    // With no backup folder set, a folder under the user's data directory is used.
    if (source.BackupDir.isEmpty())
        source.BackupDir = HostInfo::UserDataDir() + QStringLiteral("/backup/");
    // File names are to be appended directly, so the folder must end in a slash: "D:/bk" becomes
    // "D:/bk/".
    if (!source.BackupDir.endsWith(QLatin1Char('/')))
        source.BackupDir += QLatin1Char('/');
    source.LogFile = Logger ? Logger->FileName() : QString();
    source.Log = &Log();
    // Turns each failure, a missing engine included, into false, so the archive code sees a failed
    // backup as a result and not as an exception.
    source.Backup = [this](const QString& cs, const QString& file) {
        try {
            return IscEng && IscEng->BackupDB(cs, file);
        } catch (const Exception& e) {
            if (Logger)
                Logger->WriteMessage(e.Message(), CONFMSG_ERROR);
            return false;
        }
    };
    return CreateSupportArchive(types, source);
}

void TThisApp::SetFRExportFileName(const QString& fileName, const QString& defaultExportPath)
{
    FReportExports.SetFileName(fileName, defaultExportPath, ReportsExportPath());
}

void TThisApp::SetFRExportPath(const QString& defaultExportPath)
{
    FReportExports.SetPath(defaultExportPath, ReportsExportPath());
}

QString TThisApp::GetFRExportPath(const QString& defaultExportPath) const
{
    return FReportExports.LastExportFolder(defaultExportPath);
}

void TThisApp::RefreshReportsExportPath()
{
    // The present folder is passed as the default, to be used when there is no last export to take
    // a folder from.
    SetReportsExportPath(GetFRExportPath(ReportsExportPath()));
    // Saves the user's settings at once, without waiting for the database to stop.
    if (VList)
        VList->SaveUserVars();
}

QString TThisApp::FormatPrice(double price) const
{
    // The star takes the number of decimals from the first argument, and "n" adds thousands
    // separators. With 2 decimals 1234.5 becomes "1,234.50", padded to 10 characters and trimmed
    // again; with 0, 1234.6 gives "1,235". The separators follow the format settings.
    return Format(QStringLiteral("%10.*n"), {GetPriceRoundDigits(), price}).trimmed();
}

QVariant TThisApp::Get1COleServer(TOutcome& outcome)
{
    // Collected anew at each call, so changed settings reach the link at the next request.
    TOneCSettings settings;
    settings.Version = Version_1C();
    settings.Folder = ExternalWhsPrg();
    settings.UserName = _1CUserName();
    settings.Password = _1CPasswd();
    return OneCLink.Get1COleServer(settings, outcome);
}
