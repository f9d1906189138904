/*
 * Shows fixed, localised error boxes through AppMessageBox, for a refused operation and for a
 * refused selection.
 */
#include "core/forms/RightsMessages.h"

#include "core/Logger.h"
#include "localisation/LCStrings.h"

void ShowNoRightsMessage()
{
    AppMessageBox(LC("Недостаточно прав для выполнения данной операции."), CONFMSG_ERROR);
}

void ShowNoRightsToSelectMessage()
{
    AppMessageBox(LC("Недостаточно прав для выбора указанного объекта."), CONFMSG_ERROR);
}
