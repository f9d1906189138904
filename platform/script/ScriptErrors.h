#pragma once
// Errors of scripts. The engine raises EScriptError for its own run-time
// errors, with the message and "line:col" also kept in the engine
// (ErrorMsg, ErrorPos); code that checks a script raises it once it has
// put the position of the fault into the engine.

#include "platform/base/Exceptions.h"

PABULON_EXCEPTION_CLASS(EScriptError, Exception)
