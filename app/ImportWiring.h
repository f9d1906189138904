#pragma once
// The import wizard in the running program: the catalogue of the importers
// the program has, what the wizard needs of the application, and the
// wizard behind the import command of every dictionary, archive and
// programme window (through the windows' package hook).

#include "exchange/import/wizard/XMLImportWizard.h"

// The importers of the program; each new importer is added here.
const TImporterCatalogue& AppImporterCatalogue();
// Whether the program has the importer of the main objects a window of that kind imports.
bool AppImportsKind(TImportingObjectTypeUI kind);
TXMLImportEnv AppXMLImportEnv();
// The package chooser the program's wizard uses (tests of the application
// put their own and take it back); none: the standard open dialog.
std::function<QString(QWidget* owner, const QString& startPath)>& AppPackageChooser();
// Opens the wizard for a window of that kind (new main objects into the group).
bool AppDoImport(QWidget* owner, TImportingObjectTypeUI kind, int groupID);
void WireImport();
