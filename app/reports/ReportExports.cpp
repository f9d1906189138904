/*
 * Keeps the file name and folder that each export filter offers, and works out from the names
 * where the last export went. A name given through SetFileName has its slashes replaced, so a name
 * that holds a path can only have been written through Filters(). LastExportFolder relies on that
 * to tell a finished export from a mere suggestion.
 */
#include "app/reports/ReportExports.h"

#include "platform/system/HostInfo.h"

#include <QDir>
#include <QFileInfo>
#include <iterator>

namespace {
// The filters, in the order in which the last export's folder is looked for.
const char* const kExportKinds[] = {"XLSX", "XLS", "RTF", "DOCX", "JPEG", "ODT", "ODS", "PDF"};
// The table takes its length from its entries, so a kind added on one side only stops the build
// instead of sending the constructor's loop past the end.
static_assert(std::size(kExportKinds) == std::tuple_size_v<TReportExports::TFilters>);
} // namespace

TReportExports::TReportExports()
{
    for (size_t i = 0; i < FFilters.size(); ++i)
        FFilters[i].Kind = QString::fromLatin1(kExportKinds[i]);
}

void TReportExports::SetFileName(const QString& fileName, const QString& defaultExportPath, const QString& settingsPath)
{
    if (!defaultExportPath.isEmpty() && QDir(defaultExportPath).exists())
        SetPath(defaultExportPath, settingsPath);
    QString name = fileName;
    // With "/" replaced too, "Prices 1/2" becomes "Prices 1_2" and is not read as a folder.
    for (QChar& c : name)
        if (QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    for (auto& f : FFilters)
        f.FileName = name;
}

void TReportExports::SetPath(const QString& defaultExportPath, const QString& settingsPath)
{
    QString path = defaultExportPath.isEmpty() ? settingsPath : defaultExportPath;
    if (path.isEmpty())
        path = ExportDir();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    for (auto& f : FFilters)
        f.DefaultPath = path;
}

QString TReportExports::LastExportFolder(const QString& defaultExportPath) const
{
    QString taken;
    for (const auto& f : FFilters) {
        if (f.FileName.isEmpty())
            continue;
        const QFileInfo info(f.FileName);
        QString folder = info.path();
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        // "C:/Out/a.xlsx" counts when the default is "C:/Reports/", while a bare "a.xlsx" has the
        // path "." and is ruled out by the missing slash.
        if (!info.suffix().isEmpty() && folder != defaultExportPath && f.FileName.contains(QLatin1Char('/')))
            taken = f.FileName;
    }
    if (taken.isEmpty())
        return defaultExportPath;
    return QFileInfo(taken).path();
}

QString TReportExports::ExportDir()
{
    const QString dir = HostInfo::UserDataDir() + QStringLiteral("/ReportsExport");
    QDir().mkpath(dir);
    return dir;
}
