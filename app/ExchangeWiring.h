#pragma once
// The exchange packages in the running program: the context of an export
// run taken from the application object and the export commands wired to it.

#include "exchange/export/ExchangeTypes.h"

// The database, languages, enterprise, user and export rights of now.
TExchangeContext AppExchangeContext();
// Installs the writers and the export commands' host.
void WireExchange();
