/*
 * Encodes UTF-8 bytes, not characters: "é" becomes "%C3%A9", a space "%20".
 */
#include "platform/system/HttpsMessage.h"

QByteArray PercentEncodeQueryValue(const QString& value)
{
    return value.toUtf8().toPercentEncoding();
}
