/*
 * Keeps the cursor number, a change count and the presenter in one application part. Setting goes
 * through RestoreScreenCursor, which stores the number before it calls the presenter, so a
 * presenter that asks for the current cursor gets the new one.
 */
#include "platform/base/ScreenCursor.h"

#include "platform/base/ApplicationParts.h"

#include <QObject>

namespace {

// The cursor of the running application and who shows it.
class TScreenCursorState : public QObject {
public:
    static constexpr const char* kPartName = "PabulonScreenCursor";
    using QObject::QObject;
    int Cursor = crDefault;
    int Changes = 0;
    TScreenCursorPresenter Presenter;
};

} // namespace

int ChangeScreenCursor(int cursor)
{
    // The old number must be read before it is overwritten; the caller hands it back to
    // RestoreScreenCursor.
    const int previous = CurrentScreenCursor();
    RestoreScreenCursor(cursor);
    return previous;
}

void RestoreScreenCursor(int cursor)
{
    TScreenCursorState* state = ApplicationPart<TScreenCursorState>();
    if (!state)
        return;
    state->Cursor = cursor;
    // Setting the number already held counts as a change too.
    ++state->Changes;
    if (state->Presenter)
        state->Presenter(cursor);
}

int CurrentScreenCursor()
{
    const TScreenCursorState* state = ApplicationPart<TScreenCursorState>();
    return state ? state->Cursor : crDefault;
}

int ScreenCursorChangeCount()
{
    const TScreenCursorState* state = ApplicationPart<TScreenCursorState>();
    return state ? state->Changes : 0;
}

void SetScreenCursorPresenter(TScreenCursorPresenter presenter)
{
    if (TScreenCursorState* state = ApplicationPart<TScreenCursorState>())
        state->Presenter = std::move(presenter);
}
