#pragma once
// Reads a report template (our XML format, docs/ReportTemplates.md) into a
// report. Every error names the file and the line.

#include <QString>

class TfrxReport;

class TfrxTemplateReader {
public:
    // Replaces the report's template; the report is left empty on error.
    static void Read(TfrxReport& report, const QByteArray& xml, const QString& fileName);
};
