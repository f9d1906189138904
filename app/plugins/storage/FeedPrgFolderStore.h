#pragma once
// The feed programmes' folders as the combining of recipes into a
// programme picks and names them.

#include <QString>

class TFbDatabase;

namespace FeedPrgFolderStore {

// The select a folder picker shows: the folders below the kind's root.
QString FoldersSelect(int rootFolderID);
// The folder's name; empty for an unknown folder.
QString FolderName(TFbDatabase* db, int folderID);

} // namespace FeedPrgFolderStore
