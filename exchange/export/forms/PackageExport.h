#pragma once
// The export commands of the exchange packages: one sequence for every
// window that sends objects to a package. A dictionary window hands its
// chosen objects to the dictionary framework, which asks for the file and
// calls the writer of its context's package exchange (made here over the
// program's export host, PackageWritersOver); an archive or programme
// window hands its kind and its chosen documents to the same exchange
// (ExportDocumentsToPackage). Both end
// in RunPackageExport: the driver of the root kind with the options, the
// objects added in the order chosen under the wait window's progress, the
// package written; the driver and the wait window are released also when a
// step fails, and the failure reaches the window.

#include "dictionaries/framework/browsers/DctPackages.h"
#include "exchange/export/Exporter.h"

#include <functional>
#include <vector>

class QWidget;
class TAbstAttributesList;
class TfmWinWait;

// What the export commands need of the running program; the application
// keeps it (a test its own) and hands it to the commands.
struct TPackageExportHost {
    // The context of one run (database, languages, enterprise, user, rights).
    std::function<TExchangeContext()> Context;
    // The settings that keep "XMLPackageExportPath".
    std::function<TAbstAttributesList*()> Settings;
    // The writers in the program, by kind.
    TExporterCatalogue Catalogue;
    // The save dialog the export asks for the file.
    TPackageSaveDialog SaveDialog;
};

// The kind a dictionary window (its class name) exports; etUnknown for a
// window that exports nothing.
TExportType DictionaryExportType(const QString& windowClass);
// Whether the host has a writer for packages of this root kind.
bool CanExportKind(const TPackageExportHost& host, TExportType rootType);

// Runs the driver: `options` replace the driver's defaults, the objects go
// to the root exporter in the order given, `wait` (if any) advancing by one
// each. False when the driver declined the file (nothing written).
bool RunPackageExport(const TPackageExportHost& host, TExportType rootType, const std::vector<int>& ids,
                      const QString& fileName, const TParamStore& options, TfmWinWait* wait);

// The options of a recipe or programme package: the store is emptied; when
// the user holds an export right (or nobody is signed in to hold none) the
// options dialog edits it and the answer is whether OK was pressed; a user
// holding none goes on with the empty store.
bool AskExportParameters(TParamStore& options, const std::function<bool(const QString& right)>& holdsRight);

// The documents an archive or the programme archive sends (the root kind a
// TExportType).
using TDocumentsExport = TDocumentsPackage;
// The proposed file: "<kind>№<number>_<time>.pbq" for one document,
// "<kinds>(<count>)_<time>.pbq" for several.
QString DocumentsPackageFileName(const TDocumentsExport& request);
// An archive's export command: nothing chosen (the error), the options, the
// file, the run. True when a package was written.
bool ExportDocumentsToPackage(const TPackageExportHost& host, QWidget* owner, const TDocumentsExport& request);

// Puts the writers over the host (which outlives them) into the windows'
// package exchange: the dictionary windows' packages and the archives'
// documents, for the kinds the host has writers for.
void PackageWritersOver(const TPackageExportHost& host, TDctPackageExchange& exchange);
