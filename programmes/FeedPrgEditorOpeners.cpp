#include "programmes/FeedPrgEditorOpeners.h"

#include <map>

namespace {

std::map<int, TFeedPrgEditorOpener>& Openers()
{
    static std::map<int, TFeedPrgEditorOpener> openers;
    return openers;
}

} // namespace

void RegisterFeedPrgEditorOpener(int feedPrgType, TFeedPrgEditorOpener opener)
{
    if (opener)
        Openers()[feedPrgType] = std::move(opener);
    else
        Openers().erase(feedPrgType);
}

const TFeedPrgEditorOpener* FeedPrgEditorOpener(int feedPrgType)
{
    const auto it = Openers().find(feedPrgType);
    return it != Openers().end() ? &it->second : nullptr;
}
