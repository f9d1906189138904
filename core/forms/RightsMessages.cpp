#include "core/forms/RightsMessages.h"

#include "core/Logger.h"
#include "localisation/LCStrings.h"

int ShowNoRightsMessage()
{
    return AppMessageBox(LC("Недостаточно прав для выполнения данной операции."), CONFMSG_ERROR);
}

int ShowNoRightsToSelectMessage()
{
    return AppMessageBox(LC("Недостаточно прав для выбора указанного объекта."), CONFMSG_ERROR);
}
