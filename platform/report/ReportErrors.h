#pragma once
// Errors of the report engine: a template that cannot be read, an
// expression that does not compile or fails, a data set the template names
// but the report was not given. The message says where (file and line, or
// object and expression) in the engine's language.

#include "platform/base/Exceptions.h"

PABULON_EXCEPTION_CLASS(EReportError, Exception)
