/*
 * Puts together the text patterns that pick one document's rows out of the event log, from a
 * localised word for its kind and its id.
 */
#include "core/forms/LogContextFilter.h"

#include "localisation/LCStrings.h"
#include "platform/base/Format.h"

QString LogDocumentWord(TRcpType rcpType)
{
    switch (rcpType) {
    case rtRacion: return LC("Рацион");
    case rtPrmx: return LC("Премикс");
    default: return LC("Рецепт");
    }
}

QString LogProgrammeWord(TRcpType rcpType)
{
    switch (rcpType) {
    case rtRacionPrg: return LC("Программа кормления КРС");
    case rtPrmxPrg: return LC("Программа премиксов");
    default: return LC("Кормовая программа");
    }
}

QString SingleDocumentLogPattern(TRcpType rcpType, int mixID)
{
    // Fmt turns "%%" into "%", so rtPrmx with id 12 gives Премикс "%" (ID=12)%. The closing
    // bracket keeps id 1 from matching id 12.
    return Fmt(QStringLiteral("%s \"%%\" (ID=%d)%%"), LogDocumentWord(rcpType), mixID);
}

QString ProgrammeLogPattern(TRcpType rcpType, int mixID)
{
    return Fmt(QStringLiteral("%s #%%\"%%\" (ID=%d)%%"), LogProgrammeWord(rcpType), mixID);
}
