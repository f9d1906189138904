/*
 * Passes an error to the handler kept in an application part, or prints its what() text to
 * std::cerr when there is no part or no handler. A handler set while there is no part is dropped,
 * so the printing stays in force.
 */
#include "platform/base/UnhandledErrors.h"

#include "platform/base/ApplicationParts.h"

#include <QObject>
#include <iostream>

namespace {

// The handler the running application carries.
class TUnhandledErrorRoute : public QObject {
public:
    static constexpr const char* kPartName = "PabulonUnhandledErrorRoute";
    using QObject::QObject;
    TUnhandledErrorHandler Handler;
};

} // namespace

void SetUnhandledErrorHandler(TUnhandledErrorHandler handler)
{
    if (TUnhandledErrorRoute* route = ApplicationPart<TUnhandledErrorRoute>())
        route->Handler = std::move(handler);
}

void HandleUnhandledError(const std::exception& e)
{
    TUnhandledErrorRoute* route = ApplicationPart<TUnhandledErrorRoute>();
    if (route && route->Handler)
        route->Handler(e);
    else
        std::cerr << "Unhandled error: " << e.what() << std::endl;
}
