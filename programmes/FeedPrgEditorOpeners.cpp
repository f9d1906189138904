/*
 * Finds the editor opener for a kind of programme in a map that the context provides. Register
 * files no empty function, so an opener it stored can be called without testing it.
 */
#include "programmes/FeedPrgEditorOpeners.h"

#include "dictionaries/framework/AppContext.h"

void TFeedPrgEditorOpeners::Register(int feedPrgType, TFeedPrgEditorOpener opener)
{
    if (opener)
        ByKind[feedPrgType] = std::move(opener);
    else
        ByKind.erase(feedPrgType);
}

const TFeedPrgEditorOpener* TFeedPrgEditorOpeners::Of(int feedPrgType) const
{
    // Unlike operator[], find files no empty entry for an unknown kind.
    const auto it = ByKind.find(feedPrgType);
    return it != ByKind.end() ? &it->second : nullptr;
}

const TFeedPrgEditorOpener* FeedPrgEditorOpener(const TAppContext& context, int feedPrgType)
{
    return context.Service<TFeedPrgEditorOpeners>().Of(feedPrgType);
}
