#include "app/ThisApp.h"

#include "app/AppServices.h"
#include "core/AttributesList.h"
#include "core/CmdLine.h"
#include "core/DBConnection.h"
#include "core/DatabaseList.h"
#include "core/Format.h"
#include "core/Logger.h"
#include "core/QueryHelpers.h"
#include "dictionaries/reference/Qlt.h"
#include "localisation/LCStrings.h"
#include "localisation/LangDct.h"
#include "localisation/LangStartup.h"
#include "localisation/TransUIMgr.h"
#include "platform/system/HostInfo.h"
#include "platform/system/SettingsStore.h"

#include <QDir>

TThisApp* ThisApp = nullptr;

namespace {
// The maker's support address; an installation may set its own in the
// machine's registry ("SOFTWARE\qel\Pabulon", value "SupportEMail").
const char* const kDefaultSupportEMail = "support@pabulon.org";
} // namespace

TThisApp::TThisApp()
{
    const char* kinds[] = {"XLSX", "XLS", "RTF", "DOCX", "JPEG", "ODT", "ODS", "PDF"};
    for (size_t i = 0; i < ExportFilters.size(); ++i)
        ExportFilters[i].Kind = QString::fromLatin1(kinds[i]);
}

TThisApp::~TThisApp()
{
    if (ThisApp == this)
        ThisApp = nullptr;
}

bool TThisApp::SingleInstanceOnly()
{
    if (FindStdCmdLineSwitch(QStringLiteral("AllowMultiplyInstances")))
        return false;
    if (RunInDebugMode || IsIDERunning())
        return false;
    if (GetInitialDBUpgradeMode())
        return false;
    return true;
}

bool TThisApp::GetInitialDBUpgradeMode()
{
    return FindCmdLineSwitchIndex(QStringLiteral("perform_db_upgrade"), false, false) > 0;
}

void TThisApp::Create()
{
    TAbstDBApplication::Create();
    FDBDeveloperMode = HasCmdLineSwitch(QStringLiteral("db_developer_mode"));
    ThisApp = this;
    CheckUILngFile(*LangDct, *TransUIMgr);
    ReloadLCStrings();
}

void TThisApp::FetchInfo() { TAbstDBApplication::FetchInfo(); }

QString TThisApp::SupportEMail()
{
    TSettingsStore machine(TRegRoot::LocalMachine, true);
    if (machine.OpenKeyReadOnly(RegKeyRoot().replace(QStringLiteral("Software"), QStringLiteral("SOFTWARE")))
        && machine.ValueExists(QStringLiteral("SupportEMail")))
        return machine.ReadString(QStringLiteral("SupportEMail"));
    return QString::fromLatin1(kDefaultSupportEMail);
}

QString TThisApp::ReportsExportDir() const
{
    const QString dir = HostInfo::UserDataDir() + QStringLiteral("/ReportsExport");
    QDir().mkpath(dir);
    return dir;
}

void TThisApp::SetFRExportFileName(const QString& fileName, const QString& defaultExportPath)
{
    if (!defaultExportPath.isEmpty() && QDir(defaultExportPath).exists())
        SetFRExportPath(defaultExportPath);
    QString name = fileName;
    for (QChar& c : name)
        if (QStringLiteral("/\\:*?«<>|").contains(c))
            c = QLatin1Char('_');
    for (auto& f : ExportFilters)
        f.FileName = name;
}

void TThisApp::SetFRExportPath(const QString& defaultExportPath)
{
    QString path = defaultExportPath.isEmpty() ? ReportsExportDir() : defaultExportPath;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    for (auto& f : ExportFilters)
        f.DefaultPath = path;
}

QString LoadAppLCStr(const QString& key)
{
    if (!ThisApp || !ThisApp->TransUIMgr || !ThisApp->LangDct)
        return {};
    return ThisApp->TransUIMgr->LoadLCStr(ThisApp->LangDct->UILangID(), key);
}

// ---- the database -------------------------------------------------------------

void TThisApp::RegisterTablesWGens()
{
    static const char* const tables[][3] = {
        {"MEA_DICT", "MEASURE_ID", ""}, {"RAW_DICT", "RAW_ID", ""}, {"RAW_GROUPS", "RAW_GROUP_ID", ""},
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
    };
    for (const auto& t : tables)
        TablesWGens.push_back(std::make_unique<TTableWGenDescriptor>(QString::fromLatin1(t[0]), QString::fromLatin1(t[1]),
                                                                     QString::fromLatin1(t[2])));
}

bool TThisApp::CheckDBStructure()
{
    TdmAbstApp* main = MainDBConnection();
    if (!main)
        return false;
    bool result = false;
    if (!main->DBFailed()) {
        TFbDatabase* db = main->fdbApp.get();
        result = true;
        for (const char* table : {"APP$VERSION", "RAW_DICT", "RCPLIST", "RCPREP"})
            if (!TableExists(db, QString::fromLatin1(table)))
                result = false;
        if (!result)
            AppMessageBox(Fmt(LC("Вы пытаетесь открыть файл БД неверной структуры.\r\nФайл:\r\n%s\r\nпредназначен для эксплутации какой-то другой программой!"),
                              db->DatabaseName()),
                          CONFMSG_ERROR);
    }
    main->SetDBFailed(!result);
    return result;
}

void TThisApp::Connect()
{
    for (int i = 1; i <= ParamCount(); ++i) {
        const QString item = ParamStr(i);
        const QString lower = item.toLower();
        if (lower.startsWith(QStringLiteral("/dbname=")) || lower.startsWith(QStringLiteral("-dbname="))) {
            QString name = item.mid(8);
            if (name.size() >= 2 && name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"')))
                name = name.mid(1, name.size() - 2);
            if (DBList)
                DBList->SetDBEntryByName(name);
            break;
        }
    }
    SwitchToNewDB(-1);
}

void TThisApp::SwitchToNewDB(int newIdx, const QString& connectString)
{
    TdmAbstApp* main = MainDBConnection();
    if (!main)
        return;
    try {
        if (newIdx >= 0 && DBList) {
            DBList->SetDefaultDB(newIdx);
            DBList->Flush();
        }
        const QString cs = connectString.isEmpty() ? UserDBName() : connectString;
        main->StartDB(cs, true, QStringLiteral("utf8"), false);
        main->OnStopDB = [](TdmAbstApp* dm) { dm->SetDBOnline(false); };
        if (main->DBFailed())
            return;
        if (Logger)
            Logger->WriteMessage(QStringLiteral("Connected to database %1 (version %2)")
                                     .arg(main->fdbApp->DatabaseName(), main->Version().AsString()));
        // The language context variables of the connection.
        TFbDatabase* db = main->fdbApp.get();
        SetSessionContext(db, QStringLiteral("DATA_LANG_ID"), LangDct ? LangDct->LoadIDFromReg(QStringLiteral("DBLangID"), 1) : 1);
        SetSessionContext(db, QStringLiteral("DEFAULT_DATA_LANG_ID"), DefaultDataLangIDForLocale(QLocale::system()));
        SetSessionContext(db, QStringLiteral("REPORT_LANG_ID"), LangDct ? LangDct->LoadIDFromReg(QStringLiteral("ReportLangID"), 1) : 1);
        SetSessionContext(db, QStringLiteral("CURRENT_PB_USER_ID"), CurrentUserID());
        PrepareDBForWork();
    } catch (const std::exception& e) {
        AppMessageBox(ExceptionMessage(e), CONFMSG_ERROR);
        main->SetDBFailed(true);
    }
}

void TThisApp::PrepareDBForWork()
{
    TdmAbstApp* main = MainDBConnection();
    if (!main || !main->Connected() || main->DBFailed())
        return;
    if (TDBAttributesList* vars = DBVList()) {
        vars->AssignDatabase(main->fdbApp.get(), nullptr);
        vars->Clear();
        vars->Load();
    }
    main->SetDBOnline(true);
}
