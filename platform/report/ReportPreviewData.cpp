/*
 * Replaces the report's enabled data sets with those of this object's owner.
 */
#include "platform/report/ReportPreviewData.h"

#include "platform/report/Report.h"

void TReportPreviewData::EnableDataSets(TfrxReport& report)
{
    report.ClearDataSets();
    for (TfrxDBDataset* ds : FOwner.DataSets())
        report.EnableDataSet(ds);
}
