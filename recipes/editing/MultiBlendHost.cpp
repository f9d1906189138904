#include "recipes/editing/MultiBlendHost.h"

#include "dictionaries/framework/AppContext.h"
#include "dictionaries/reference/RawContext.h"
#include "dictionaries/reference/RefDatabase.h"
#include "recipes/data/RcpNumbering.h"
#include "recipes/data/RcpStorage.h"
#include "recipes/model/AbstRcpData.h"
#include "recipes/model/RcpContext.h"

bool TMultiBlendHost::HasPrivilege(const QString& privilege, bool full) const
{
    const std::optional<TAccessType> access = PrivilegeAccess ? PrivilegeAccess(privilege) : std::nullopt;
    if (!access)
        return false;
    return full ? IsAccessFull(*access) : !IsAccessReadOnly(*access);
}

bool TMultiBlendHost::HasPriceListAccess(int priceListID) const
{
    const std::optional<TAccessType> access = PriceListAccess ? PriceListAccess(priceListID) : std::nullopt;
    return access && IsAccessFull(*access);
}

const TAppContext& TMultiBlendHost::WindowContext() const
{
    if (App)
        return *App;
    return Rcp ? Rcp->Raws().App() : RequiredContext(nullptr, "The recipes' editing host");
}
