#pragma once
// TArchiveFrameSize: the size the user left an archive at, kept per user
// and kind under the window's placement key. A window in the work area
// takes it (maximised again when it was) the first time it shows, and a
// size that shows the list's columns when none was kept, within the room
// there is; a window of its own keeps its place through the dictionary
// window's layout. Nothing is kept after the layout was reset.
//
//   TArchiveFrameSize size(*this, [this] { return PlacementKey(); });
//   size.Restore();   // first show
//   size.Save();      // closing

#include <QString>
#include <functional>

class QWidget;

class TArchiveFrameSize {
public:
    TArchiveFrameSize(QWidget& window, std::function<QString()> placementKey);

    bool Restored() const { return FRestored; }
    void Restore();
    void Save();

private:
    QWidget& FWindow;
    std::function<QString()> FPlacementKey;
    bool FRestored = false;
};
