/*
 * Picks, for a recipe line, the storage its composition and enzyme effects live in. Both classes
 * find the recipe through the owning raw and choose by its feed programme id.
 */
#include "recipes/model/RcpRawParts.h"

#include "recipes/model/AbstRcpData.h"

namespace {

TAbstRcpData* RecipeOf(TRaw* raw)
{
    // The cast gives null for a null raw and for a raw that is no recipe line.
    auto* line = dynamic_cast<TRcpRaw*>(raw);
    return line ? line->Rcp() : nullptr;
}

bool OfFeedPrg(const TAbstRcpData* rcp)
{
    // No recipe counts as no programme, so the recipe tables are the default.
    return rcp && rcp->FeedPrgID() != 0;
}

} // namespace

TAbstRcpData* TRcpNestedIngredientsList::Rcp() const
{
    return RecipeOf(Raw());
}

QString TRcpNestedIngredientsList::Table() const
{
    return OfFeedPrg(Rcp()) ? QStringLiteral("FEED_PRG_NESTED_INGRS") : QStringLiteral("RCP_NESTED_INGRS");
}

QString TRcpNestedIngredientsList::HostColumn() const
{
    return OfFeedPrg(Rcp()) ? QStringLiteral("FEED_PRG_RAW_LIST_ID") : QStringLiteral("RCPREP_ID");
}

int TRcpNestedIngredientsList::HostKey() const
{
    return Raw() ? Raw()->StorageID() : 0;
}

TAbstRcpData* TRcpFmntAffection::Rcp() const
{
    return RecipeOf(Raw());
}

const TFmntAffStorage& TRcpFmntAffection::Storage() const
{
    return OfFeedPrg(Rcp()) ? TFmntAffStorage::FeedPrg() : TFmntAffStorage::Recipe();
}

int TRcpFmntAffection::OwnerKey() const
{
    return Raw() ? Raw()->StorageID() : 0;
}
