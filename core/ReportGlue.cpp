/*
 * Connects the report engine to the program's formatting, dialogs and messages, and finds files
 * whose names differ only in letter case. InstallReportServices fills the shared ReportServices()
 * object, so it must run before a report uses those callbacks.
 */
#include "core/ReportGlue.h"

#include "core/Logger.h"
#include "core/forms/FormSupport.h"
#include "core/forms/ReportPreparationProgress.h"
#include "platform/base/Format.h"
#include "platform/report/ReportServices.h"

#include <QDir>
#include <QFileInfo>

void InstallReportServices()
{
    TfrxReportServices& s = ReportServices();
    s.FormatFloat = [](const QString& picture, double value) { return FormatFloat(picture, value); };
    s.Format = [](const QString& format, const QVariantList& args) { return Format(format, args); };
    s.FloatToStr = [](double value) { return FloatToStr(value); };
    s.ExecModal = [](QDialog& dialog) { return ExecModal(dialog); };
    s.ShowError = [](const QString& message) { AppMessageBox(message, CONFMSG_ERROR); };
    // Static, so it outlives this call; both callbacks below use this one object without capturing
    // it.
    static TReportPreparationProgress preparation;
    s.ContinuePreparation = [](int pages) { return preparation.Continue(pages); };
    s.PreparationEnded = [] { preparation.Ended(); };
}

// Works segment by segment, since each folder's real name is needed to list the next. With
// "Reports/a.txt" on disk, "reports/A.TXT" resolves to "Reports/a.txt" under the base.
QString ResolvePathIgnoringCase(const QString& base, const QString& relative)
{
    QString path = base;
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    const QStringList segments = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (int i = 0; i < segments.size(); ++i) {
        const QString& segment = segments.at(i);
        QString actual = segment;
        // An exact match wins, and the folder is listed only when there is none.
        if (!QFileInfo::exists(path + segment)) {
            const QStringList entries = QDir(path.isEmpty() ? QStringLiteral(".") : path)
                                            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
            for (const QString& e : entries)
                if (e.compare(segment, Qt::CaseInsensitive) == 0) {
                    actual = e;
                    break;
                }
        }
        path += actual;
        if (i + 1 < segments.size())
            path += QLatin1Char('/');
    }
    return path;
}
