#pragma once
// Questions that data modules and maintenance code put to the user. They
// never show a box themselves: whoever makes them hands them a prompt. The
// program's prompt is the message box, which obeys the silent mode and
// which the tests answer through its hook.

#include "core/Logger.h"

#include <QString>
#include <functional>

// Asks `question` and returns the answer (IDYES, IDNO, IDCANCEL, ...);
// `buttons` 0 takes the severity's own buttons.
using TUserPrompt = std::function<int(const QString& question, TSeverityCode severity, int buttons)>;

// The message-box prompt (AppMessageBox).
TUserPrompt MessageBoxPrompt();
