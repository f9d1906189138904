#include "platform/grid/GridTypes.h"

#include "platform/base/Exceptions.h"
#include "platform/ui/AppForms.h"

#include <QPainter>

namespace {
TGridQuestionHandler& QuestionHandler()
{
    static TGridQuestionHandler handler;
    return handler;
}
IGridLayoutStore* gLayoutStore = nullptr;
} // namespace

void TGridCanvas::FillRect(const QRect& rect) const
{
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


void SetGridQuestionHandler(TGridQuestionHandler handler) { QuestionHandler() = std::move(handler); }

bool AskGridQuestion(QWidget* parent, const QString& text)
{
    return QuestionHandler() && QuestionHandler()(parent, text);
}

void SetGridLayoutStore(IGridLayoutStore* store) { gLayoutStore = store; }

IGridLayoutStore* GridLayoutStore() { return gLayoutStore; }
