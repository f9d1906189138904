/*
 * Describes the running program to an export and sets up the export commands. AppExchangeContext
 * copies the database, language, enterprise and user values at the moment of the call, while its
 * two functions look up rights and variables when they are asked.
 */
#include "app/ExchangeWiring.h"

#include "app/AppServices.h"
#include "app/ThisApp.h"
#include "app/security/SecDM.h"
#include "core/AccessTypes.h"
#include "core/AttributesList.h"
#include "core/database/DBConnection.h"
#include "exchange/export/DictExporters.h"
#include "exchange/export/RawExporters.h"
#include "exchange/export/RcpExporters.h"
#include "exchange/export/forms/PackageExport.h"
#include "localisation/LangDct.h"

TExchangeContext AppExchangeContext()
{
    TExchangeContext ctx;
    // Without the application the context goes back as constructed, with neither of the two
    // functions set below.
    if (!ThisApp)
        return ctx;
    TdmAbstApp* dm = ThisApp->MainDBConnection();
    ctx.Db = dm && !dm->DBFailed() ? dm->fdbApp.get() : nullptr;
    if (ThisApp->LangDct) {
        ctx.Languages = ThisApp->LangDct->Items();
        ctx.DataLangID = ThisApp->LangDct->DBLangID();
    }
    ctx.EnterpriseName = ThisApp->Entprs.ClientName;
    ctx.EnterpriseGUID = ThisApp->Entprs.GUID;
    ctx.UserName = ThisApp->CurrentUserName();
    ctx.UserID = ThisApp->CurrentUserID();
    // Without the security manager nobody is signed in to lack a right.
    ctx.HoldsRight = [](const QString& right) { return !SecDM || !IsAccessReadOnly(SecDM->GetPrivilegeAccessType(right)); };
    ctx.ConfigVariable = [](const QString& name) -> QVariant {
        TAbstAttributesList* vars = ThisApp ? ThisApp->VList.get() : nullptr;
        // An unknown variable gives an invalid QVariant, which a caller can tell from a stored
        // empty value.
        return vars && vars->VarByName(name) ? vars->GetVarValues(name) : QVariant();
    };
    return ctx;
}

void WireExchange()
{
    TPackageExportHost& host = AppPackageExportHost();
    // A function, not a stored context, so a run after a database switch sees the new connection.
    host.Context = [] { return AppExchangeContext(); };
    host.Settings = []() -> TAbstAttributesList* { return ThisApp ? ThisApp->VList.get() : nullptr; };
    AddDictExporters(host.Catalogue);
    AddRawExporters(host.Catalogue);
    AddRcpExporters(host.Catalogue);
    PackageWritersOver(host, AppPackageExchange());
}
