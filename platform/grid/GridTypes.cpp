/*
 * Holds the canvas helpers, the error barrier for operations a user starts, and the access to the
 * services kept by the GUI application. Outside such an application the accessors answer with a
 * refusal, null or an empty key.
 */
#include "platform/grid/GridTypes.h"

#include "platform/base/Exceptions.h"
#include "platform/ui/AppForms.h"

#include <QPainter>
#include <utility>

void TGridCanvas::FillRect(const QRect& rect) const
{
    // An invalid brush leaves the background as it is.
    if (Brush.isValid())
        FPainter->fillRect(rect, Brush);
}

void TGridCanvas::Line(const QPoint& from, const QPoint& to) const
{
    FPainter->save();
    FPainter->setPen(Pen);
    FPainter->drawLine(from, to);
    FPainter->restore();
}

bool RunReported(const std::function<void()>& operation, const std::function<void(const std::exception&)>& onError)
{
    // Handlers are tried in order, so the silent abort has to come before the general one.
    try {
        operation();
        return true;
    } catch (const EAbort&) {
        return false;
    } catch (const std::exception& e) {
        if (onError)
            onError(e);
        else
            HandleUnhandledError(e);
        return false;
    }
}


TGridServices* ApplicationGridServices()
{
    TQtApplication* app = TQtApplication::Current();
    return app ? &app->GridServices() : nullptr;
}

bool AskGridQuestion(QWidget* parent, const QString& text)
{
    const TGridServices* services = ApplicationGridServices();
    return services && services->Ask && services->Ask(parent, text);
}

IGridLayoutStore* GridLayoutStore()
{
    const TGridServices* services = ApplicationGridServices();
    return services ? services->LayoutStore : nullptr;
}

QString GridLayoutKey()
{
    const TGridServices* services = ApplicationGridServices();
    return services ? services->LayoutKey : QString();
}

TGridServicesScope::TGridServicesScope(TGridServices services)
{
    if (TGridServices* current = ApplicationGridServices())
        FPrevious = std::exchange(*current, std::move(services));
}

TGridServicesScope::~TGridServicesScope()
{
    // Scopes may nest if they end in reverse order, each putting back what it found.
    if (TGridServices* current = ApplicationGridServices())
        *current = std::move(FPrevious);
}
