/*
 * Loads the customer signature from the database and derives feature switches from it by exact
 * match, so an empty signature enables none.
 */
#include "core/CustomerSwitches.h"

#include "core/storage/CoreReads.h"

void TCustomerSwitches::Read(TFbDatabase* db)
{
    SetSignature(CoreReads::ClientSignature(db));
}

bool TCustomerSwitches::TakeNestedRcpExternalIDFromProd() const
{
    return FSignature == QLatin1String("VARDEX") || FSignature == QLatin1String("TELMAR");
}

bool TCustomerSwitches::EnableRawBlocking() const
{
    return FSignature == QLatin1String("SOLVANE");
}
