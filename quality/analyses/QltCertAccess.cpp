/*
 * Maps an access level to an opening mode; a refused level leaves by exception, so Refused is
 * never returned.
 */
#include "quality/analyses/QltCertAccess.h"

#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"

TQltCertOpening QltCertOpening(TAccessType access)
{
    if (access == atNone || access == atDenyAll)
        throw Exception(LC("У текущего пользователя недостаточно прав"));
    return IsAccessReadOnly(access) ? TQltCertOpening::ReadOnly : TQltCertOpening::Editing;
}
