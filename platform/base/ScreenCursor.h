#pragma once
// The screen cursor of the whole program (no widget needed to set it): a
// long operation shows the hourglass for as long as it runs. The cursor is
// a number kept with the running application object (ApplicationParts.h);
// the GUI application shows it on the screen (TQtApplication installs the
// presenter), a program without windows only keeps the number, and without
// an application object the cursor stays the default one.
//
//   const auto hourGlass = HourGlassScope();

#include "platform/base/ScopeGuard.h"

#include <functional>

// Hourglass is -11 as in the original's cursor numbers.
constexpr int crDefault = 0;
constexpr int crHourGlass = -11;
int ChangeScreenCursor(int cursor);
void RestoreScreenCursor(int cursor);
int CurrentScreenCursor();
// Grows with every change of the screen cursor (tells whether somebody changed it meanwhile).
int ScreenCursorChangeCount();

// Shows a cursor number on the screen; called on every change. Empty: the
// number is kept only.
using TScreenCursorPresenter = std::function<void(int cursor)>;
void SetScreenCursorPresenter(TScreenCursorPresenter presenter);

// The hourglass until the end of the scope, then the cursor that was there.
[[nodiscard]] inline auto HourGlassScope()
{
    return ScopeExit([saved = ChangeScreenCursor(crHourGlass)] { RestoreScreenCursor(saved); });
}
