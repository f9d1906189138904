/*
 * Wraps AppMessageBox in a TUserPrompt callback that passes its arguments on unchanged.
 */
#include "core/UserPrompt.h"

TUserPrompt MessageBoxPrompt()
{
    return [](const QString& question, TSeverityCode severity, TMsgButtons buttons) {
        return AppMessageBox(question, severity, buttons);
    };
}
