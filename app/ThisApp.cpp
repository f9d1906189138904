#include "app/ThisApp.h"

#include "app/AppServices.h"
#include "core/CmdLine.h"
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
    TAbstApplication::Create();
    FDBDeveloperMode = HasCmdLineSwitch(QStringLiteral("db_developer_mode"));
    ThisApp = this;
    CheckUILngFile(*LangDct, *TransUIMgr);
    ReloadLCStrings();
}

void TThisApp::FetchInfo() {}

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
