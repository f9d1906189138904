#pragma once
// The report export filters (XLSX, XLS, RTF, DOCX, JPEG, ODT, ODS, PDF):
// the file name and folder each offers for the next export, and the folder
// the user's last export went to. The application object keeps one set;
// the report engine reads and updates it through its services.

#include <QString>
#include <array>

struct TReportExportFilter {
    QString Kind;
    QString FileName;
    QString DefaultPath;
};

class TReportExports {
public:
    using TFilters = std::array<TReportExportFilter, 8>;

    TReportExports();

    TFilters& Filters() { return FFilters; }
    const TFilters& Filters() const { return FFilters; }

    // Every filter offers `fileName`, each character a file name cannot hold
    // made "_"; an existing `defaultExportPath` becomes their folder first.
    // `settingsPath` is the user's export folder setting.
    void SetFileName(const QString& fileName, const QString& defaultExportPath, const QString& settingsPath);
    // Every filter's folder: `defaultExportPath`, else `settingsPath`, else
    // ExportDir(); with a trailing "/".
    void SetPath(const QString& defaultExportPath, const QString& settingsPath);
    // The folder of the last export that went to another folder than
    // `defaultExportPath` (filters in their order, the last one wins), else
    // `defaultExportPath`.
    QString LastExportFolder(const QString& defaultExportPath) const;
    // The folder where report exports go when no setting says otherwise;
    // made when missing.
    static QString ExportDir();

private:
    TFilters FFilters;
};
