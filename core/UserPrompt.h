#pragma once
// Questions that data modules and maintenance code put to the user. They
// never show a box themselves: whoever makes them hands them a prompt. The
// program's prompt is the message box, which obeys the silent mode and
// which the tests answer through its hook.

#include "core/Logger.h"

#include <QString>
#include <functional>

// Asks `question` and returns the button chosen; TMsgButtons::Default
// takes the severity's own buttons.
using TUserPrompt = std::function<TMsgAnswer(const QString& question, TSeverityCode severity, TMsgButtons buttons)>;

// The message-box prompt (AppMessageBox).
TUserPrompt MessageBoxPrompt();
