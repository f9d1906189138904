#pragma once
// The place and size of a window of its own, kept per kind of window in the
// user's settings as the lists keep theirs ("<layout store>\<kind>\Placement":
// "Left", "Top", "Width", "Height", "WindowState" 2 when maximised), so that
// the next window of that kind opens where the user left the last one.

#include <QString>

class QWidget;

// The settings key of a kind's placement; empty without a layout store.
QString WindowPlacementKey(const QString& kind);
// Puts the window where the user left the last one of its kind, back on
// the screen's work area; a kind never kept opens centred over `over` (the
// window it was opened from) at its own size, as far onto the screen as
// that size lets it. Returns whether a kept placement was found.
bool RestoreWindowPlacement(QWidget& window, const QString& kind, const QWidget* over);
// Keeps the window's place and size (its normal ones when maximised).
void SaveWindowPlacement(const QWidget& window, const QString& kind);
