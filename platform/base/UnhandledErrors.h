#pragma once
// Where an error goes that nothing caught on its way out of an event
// handler or a model's slot: to the handler the program installs in its
// running application object (the logger, which shows it; it goes with that
// object, ApplicationParts.h), else to the standard error output. Without
// an application object there is nowhere to install one.

#include <exception>
#include <functional>

using TUnhandledErrorHandler = std::function<void(const std::exception&)>;
void SetUnhandledErrorHandler(TUnhandledErrorHandler handler);
void HandleUnhandledError(const std::exception& e);
