#pragma once
// The exchange packages in the running program: the context of a run taken
// from the application object.

#include "exchange/export/ExchangeTypes.h"

// The database, languages, enterprise, user and export rights of now.
TExchangeContext AppExchangeContext();
