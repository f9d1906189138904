#pragma once
// The table writers of ReportExport (internal).

#include <QString>

class TfrxPreparedPages;

void ExportXlsx(const TfrxPreparedPages& pages, const QString& fileName, const QString& title);
void ExportDocx(const TfrxPreparedPages& pages, const QString& fileName);
// ODT (a text with a table per page) or ODS (one sheet).
void ExportOdf(const TfrxPreparedPages& pages, const QString& fileName, bool spreadsheet);
void ExportRtf(const TfrxPreparedPages& pages, const QString& fileName);
