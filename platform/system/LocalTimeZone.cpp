#include "platform/system/LocalTimeZone.h"

#include <QByteArray>
#include <QtGlobal>
#include <ctime>

void ReadLocalTimeZoneOnce()
{
#if defined(Q_OS_UNIX)
    // ":/etc/localtime" is the C library's default zone by name; Qt reads
    // the zone's id from the same file under it.
    if (qEnvironmentVariableIsSet("TZ"))
        return;
    qputenv("TZ", QByteArrayLiteral(":/etc/localtime"));
    tzset();
#endif
}
