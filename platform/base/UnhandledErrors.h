#pragma once
// Where an error goes that nothing caught on its way out of an event
// handler or a model's slot: to the handler the program installs (the
// logger, which shows it), else to the standard error output.

#include <exception>
#include <functional>

using TUnhandledErrorHandler = std::function<void(const std::exception&)>;
void SetUnhandledErrorHandler(TUnhandledErrorHandler handler);
void HandleUnhandledError(const std::exception& e);
