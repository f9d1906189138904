#include "core/CustomerSwitches.h"

#include "core/database/QueryHelpers.h"

void TCustomerSwitches::Read(TFbDatabase* db)
{
    IGCFIBQuery q = ExecFIBSQL(db, QStringLiteral("select CLIENT from APP$VERSION"));
    SetSignature(q->Eof() || q->Fields(0).IsNull() ? QString() : q->Fields(0).AsString().trimmed());
}

bool TCustomerSwitches::TakeNestedRcpExternalIDFromProd() const
{
    return FSignature == QLatin1String("VARDEX") || FSignature == QLatin1String("TELMAR");
}

bool TCustomerSwitches::EnableRawBlocking() const
{
    return FSignature == QLatin1String("SOLVANE");
}
