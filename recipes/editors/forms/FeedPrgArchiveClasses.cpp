/*
 * Appends a programme archive to a module's entries, numbered by their count so far, unless empty.
 */
#include "recipes/editors/forms/FeedPrgArchiveClasses.h"

void AddFeedPrgArchiveEntry(TAbstAppPlugin& plugin, const QString& name, const TPluginWindowClass& cls,
                            const QKeySequence& shortCut)
{
    if (cls)
        plugin.AddArchiveEntry(static_cast<int>(plugin.Archives.size()), name, cls, shortCut, 156, true);
}
