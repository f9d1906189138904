#pragma once
// Who may open the analysis editor: nobody with no level or a level that
// denies everything; read-only for the levels that do not edit.

#include "core/AccessTypes.h"

enum class TQltCertOpening { Refused, ReadOnly, Editing };

// Throws Exception("У текущего пользователя недостаточно прав") when refused.
TQltCertOpening QltCertOpening(TAccessType access);
