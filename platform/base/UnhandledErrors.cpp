#include "platform/base/UnhandledErrors.h"

#include <iostream>

namespace {
TUnhandledErrorHandler gHandler;
} // namespace

void SetUnhandledErrorHandler(TUnhandledErrorHandler handler) { gHandler = std::move(handler); }

void HandleUnhandledError(const std::exception& e)
{
    if (gHandler)
        gHandler(e);
    else
        std::cerr << "Unhandled error: " << e.what() << std::endl;
}
