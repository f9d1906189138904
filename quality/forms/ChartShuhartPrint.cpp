// The printed control chart: the report "Shuhart/ChartShuhart" with the
// chart's picture in its object "pctChart" and the period, animal kind and
// stability figures as its variables.
#include "quality/forms/ChartShuhart.h"

#include "platform/report/Report.h"
#include "platform/report/ReportDataSet.h"
#include "platform/report/ReportObjects.h"

#include <QLabel>
#include <algorithm>
#include <cmath>

void TfmChartShuhart::PrintChart()
{
    if (!FEnv.LoadReport)
        return;
    TfrxDataSetOwner sets;
    TfrxReport report(&sets);
    FEnv.LoadReport(report, kChartShuhartTemplate);
    for (const char* name : {"BegData", "EndData", "Animals", "TotalSpecimen", "BugSpecimen", "Stability"}) {
        const QString n = QString::fromLatin1(name);
        report.SetStrVariable(n, ReportValue(n));
    }
    if (auto* picture = report.FindObjectAs<TfrxPictureView>(QStringLiteral("pctChart"))) {
        // Drawn at twice the object's size on the page, in millimetres at
        // about 150 dots an inch.
        const QSize size(std::max(200, static_cast<int>(std::lround(picture->Width * 6))),
                         std::max(150, static_cast<int>(std::lround(picture->Height * 6))));
        picture->SetImage(ChartImage(size));
    }
    report.PrepareReport();
    if (FEnv.ShowReport)
        FEnv.ShowReport(report, this);
    else
        report.ShowPreparedReport(this);
}
