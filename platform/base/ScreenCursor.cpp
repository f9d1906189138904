#include "platform/base/ScreenCursor.h"

namespace {
int gCursor = crDefault;
int gCursorChanges = 0;
TScreenCursorPresenter gPresenter;
} // namespace

int ChangeScreenCursor(int cursor)
{
    const int previous = gCursor;
    RestoreScreenCursor(cursor);
    return previous;
}

void RestoreScreenCursor(int cursor)
{
    gCursor = cursor;
    ++gCursorChanges;
    if (gPresenter)
        gPresenter(cursor);
}

int CurrentScreenCursor() { return gCursor; }

int ScreenCursorChangeCount() { return gCursorChanges; }

void SetScreenCursorPresenter(TScreenCursorPresenter presenter) { gPresenter = std::move(presenter); }
