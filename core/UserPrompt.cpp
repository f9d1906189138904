#include "core/UserPrompt.h"

TUserPrompt MessageBoxPrompt()
{
    return [](const QString& question, TSeverityCode severity, int buttons) {
        return AppMessageBox(question, severity, buttons);
    };
}
