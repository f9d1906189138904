#pragma once
// Joins the exchange to the running program: a run's context on the
// working database, the catalogue of the importers the program has, and
// the import wizard behind the import command of every dictionary,
// archive and programme window (through the windows' package hook).

#include "exchange/import/wizard/XMLImportWizard.h"

TExchangeContext AppExchangeContext();
// The importers of the program; each new importer is added here.
TImporterCatalogue AppImporterCatalogue();
TXMLImportEnv AppXMLImportEnv();
// Opens the wizard for a window of that kind (new main objects into the group).
// Whether the program has the importer of the main objects a window of that kind imports.
bool AppImportsKind(TImportingObjectTypeUI kind);
bool AppDoImport(QWidget* owner, TImportingObjectTypeUI kind, int groupID);
void WireExchange();
