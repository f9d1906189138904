#pragma once
// The application object: one per process, reached through ThisApp.
// Later subsystems extend it with the database, settings, dictionaries and
// plug-ins; start-up keeps the order of the base classes.

#include "core/DBApplication.h"

#include <QString>
#include <array>
#include <memory>

class TQltDct;

// The report export filters (PDF, XLS, XLSX, RTF, DOCX, ODS, ODT, JPEG):
// their default file name and folder.
struct TReportExportFilter {
    QString Kind;
    QString FileName;
    QString DefaultPath;
};

class TThisApp : public TAbstDBApplication {
public:
    TThisApp();
    ~TThisApp() override;

    bool SingleInstanceOnly() override;
    void Create() override;
    QString AppSignature() override { return QStringLiteral("Pabulon"); }
    QString RootFormName() override { return QStringLiteral("TfmRootAppPanel"); }
    void FetchInfo() override;
    QString SupportEMail() override;
    void SetFRExportFileName(const QString& fileName, const QString& defaultExportPath) override;
    void SetFRExportPath(const QString& defaultExportPath) override;
    QString ClientSignature() override { return FClientSignature; }
    void SetClientSignature(const QString& signature) { FClientSignature = signature; }

    // The 50 tables whose keys come from generators.
    void RegisterTablesWGens() override;
    // The working database holds APP$VERSION, RAW_DICT, RCPLIST and RCPREP.
    bool CheckDBStructure() override;
    // Picks the entry of "-dbname=" / "/dbname=" and starts the default entry.
    void Connect();
    // Makes entry newIdx (-1: the current default) the default and starts it
    // (or `connectString`); on success sets the context variables and
    // prepares the database for work. Failures are shown and mark it failed.
    void SwitchToNewDB(int newIdx, const QString& connectString = {});
    // Binds and loads the configuration variables and marks the database online.
    void PrepareDBForWork();

    // True when the program was started to upgrade a database ("-perform_db_upgrade").
    static bool GetInitialDBUpgradeMode();
    // The folder where report exports go by default.
    QString ReportsExportDir() const;

    std::array<TReportExportFilter, 8> ExportFilters;
    bool FDBDeveloperMode = false;
    // Set by the script command "recalc_raw_dict_qlt": the raw materials'
    // nutrient values are recalculated when the database is next prepared
    // for work. The dictionary name is not used.
    void RecalcRawDictQlt(const QString& /*dictName*/) { FNeedForFixupQuality = true; }
    bool FNeedForFixupQuality = false;
    // Set when the dictionaries are loaded.
    std::unique_ptr<TQltDct> QltDct;

private:
    QString FClientSignature;
};

// The process-wide application object (null before it is created).
extern TThisApp* ThisApp;
