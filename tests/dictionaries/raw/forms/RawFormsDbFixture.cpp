#include "tests/dictionaries/raw/forms/RawFormsDbFixture.h"

#include "core/AbstApplication.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/report/Report.h"

#include <QFileInfo>

void RawFormsDbTest::LoadTemplate(TfrxReport& report, const QString& repName, const QString& exportFileName)
{
    report.SetServices(Services);
    const QString file = ReportsDir + repName + QStringLiteral(".fr3");
    // The window shows the program's text for a missing template.
    if (!QFileInfo::exists(file))
        throw EReportTemplateNotFound(Format(LC("Не найден шаблон отчета: %s"), {file}));
    report.LoadFromFile(file);
    // What the window names this print is the title the user sees.
    if (!exportFileName.trimmed().isEmpty())
        report.ReportTitle = exportFileName.trimmed();
    report.ClearDataSets();
    if (report.Owner())
        for (TfrxDBDataset* ds : report.Owner()->DataSets())
            report.EnableDataSet(ds);
}
