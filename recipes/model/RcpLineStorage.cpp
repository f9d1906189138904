/*
 * Both keys are the RcpRepID of the recipe line behind Raw(), or 0 when that raw is no TRcpRaw.
 */
#include "recipes/model/RcpLineStorage.h"

#include "recipes/model/RcpRaw.h"

namespace {

int LineKey(TRaw* raw)
{
    const auto* line = dynamic_cast<const TRcpRaw*>(raw);
    return line ? line->RcpRepID() : 0;
}

} // namespace

int TRcpNestedIngredientsList::HostKey() const
{
    return LineKey(Raw());
}

int TRcpFmntAffection::OwnerKey() const
{
    return LineKey(Raw());
}
