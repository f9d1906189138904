/*
 * Makes each new mix recipe a TRacionRcpData by handing the ids on to NewMixRecipeOf.
 */
#include "programmes/templates/FeedPrgTplRacionDM.h"

#include "recipes/model/RacionRcpData.h"

std::unique_ptr<TMixedFeedRcpData> TFeedPrgTplRacionDM::NewMixRecipe(int prodID, int mixID, int hotRawListID)
{
    return NewMixRecipeOf<TRacionRcpData>(prodID, mixID, hotRawListID);
}
