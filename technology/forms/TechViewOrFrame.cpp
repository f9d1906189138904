/*
 * Draws the technology schema and turns mouse actions into changes of the drawing. FState holds
 * the one operation in progress: a press or a Begin call starts it, moves update its frame or
 * line, and a release or the next press ends it and returns to Idle. paintEvent reads the same
 * state to decide what is laid over the schema. The drawing is held by reference and must outlive
 * the widget. The host's callbacks are optional, so each is tested before its call.
 */
#include "technology/forms/TechViewOrFrame.h"

#include <QEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QToolTip>
#include <algorithm>

namespace {

const QColor kFrameColour(128, 128, 128); // 8421504
// Size of the outline that follows the cursor while an element is being added.
const QSize kAddFrame(70, 15);

} // namespace

// Turns a stored hint into text the Qt tool tip can show: pictures are dropped, the colour name is
// translated and line ends become breaks.
QString TechHintToolTip(const QString& hint)
{
    QString html = hint;
    static const QRegularExpression image(QStringLiteral("<IMG[^>]*>\\s*"), QRegularExpression::CaseInsensitiveOption);
    // Matched exactly, case and spaces included, in the form CurrentModelHtmlName writes; clRed is
    // no colour name Qt knows.
    static const QRegularExpression red(QStringLiteral("<FONT COLOR = \"clRed\">"));
    html.remove(image);
    html.replace(red, QStringLiteral("<font color=\"red\">"));
    // The pair must be replaced before the single carriage return, or each pair would leave a
    // stray line feed behind its break.
    html.replace(QStringLiteral("\r\n"), QStringLiteral("<br>")).replace(QLatin1Char('\r'), QStringLiteral("<br>"));
    // The outer tag makes Qt treat the text as rich text even when the hint has no tag of its own.
    return QStringLiteral("<html>") + html + QStringLiteral("</html>");
}

TfmTechViewOrFrame::TfmTechViewOrFrame(TTechDrawing& drawing, TTechCanvasHost host, QWidget* parent)
    : QWidget(parent), FDrawing(drawing), FHost(std::move(host))
{
    setObjectName(QStringLiteral("fmTechViewOrFrame"));
    // Tells Qt not to clear the background, so paintEvent must fill the whole exposed area itself,
    // as it does with white.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves must arrive with no button held, because the outlines of adding and pasting follow the
    // free cursor.
    setMouseTracking(true);
    setAutoFillBackground(false);
    setFont(QFont(QStringLiteral("Tahoma")));
}

void TfmTechViewOrFrame::SetState(TState state)
{
    // Stored before the callback, so a host that asks for the state sees the new one.
    FState = state;
    if (FHost.StateChanged)
        FHost.StateChanged();
}

void TfmTechViewOrFrame::Changed()
{
    if (FHost.Modified)
        FHost.Modified();
}

void TfmTechViewOrFrame::BeginAdding()
{
    SetState(TState::Adding);
    setCursor(Qt::CrossCursor);
}

void TfmTechViewOrFrame::BeginPasting()
{
    // The pasted elements must already be in the drawing and selected, since their common bounds
    // give the frame its size.
    FMoveRect = FDrawing.SelectedBounds();
    const QPoint at = mapFromGlobal(QCursor::pos());
    // Keeps the frame off negative coordinates: a cursor at (-20, 35) puts its corner at (0, 35).
    FMoveRect.moveTopLeft({std::max(0, at.x()), std::max(0, at.y())});
    SetState(TState::Pasting);
    update();
}

void TfmTechViewOrFrame::RefreshCanvas()
{
    const QRect extent = FDrawing.Extent();
    const QSize viewport = parentWidget() ? parentWidget()->size() : QSize(640, 480);
    // Room of 60 pixels is kept beyond the drawing, and the canvas never gets smaller than its
    // parent. With a parent of 640 by 480 and an extent ending at (800, 300), the result is 860 by
    // 480.
    const QSize wanted(std::max(viewport.width(), extent.right() + 60), std::max(viewport.height(), extent.bottom() + 60));
    if (minimumSize() != wanted)
        setMinimumSize(wanted);
    update();
}

void TfmTechViewOrFrame::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRect(event->rect());
    painter.fillRect(event->rect(), Qt::white);
    TPainterSketch sketch(painter, FPictures);
    FOptions.Area = size();
    // While a group is moved or pasted only its frame is drawn; the elements keep their old
    // positions until the drop.
    FOptions.SkipSelected = FState == TState::Moving || FState == TState::Pasting;
    FOptions.DraggedEnd = FState == TState::Dragging ? FPressed : nullptr;
    TTechSchemaPainter::PaintSchema(sketch, FDrawing, FOptions);
    // Drawn after the schema so that the frame or link line lies on top of it.
    switch (FState) {
    case TState::Selecting: sketch.Rect(FDynamicRect, kFrameColour, QColor(), true); break;
    case TState::Moving:
    case TState::Pasting: sketch.Rect(FMoveRect, kFrameColour, QColor(), true); break;
    case TState::Linking:
        sketch.Polyline({FOrigin, FMovePt}, TTechSchemaPainter::kLinkDragColour, false);
        break;
    case TState::Adding: {
        // With the grid shown, the outline stays out of a strip 12 pixels wide on the left and 15
        // high at the bottom: at a height of 480 it appears at y 464 but not at 465.
        const bool allowed = FOptions.ShowGrid ? FMouse.x() >= 12 && FMouse.y() < height() - 15
                                               : FMouse.x() > 1 && FMouse.y() > 1;
        if (allowed)
            sketch.Rect(QRect(FMouse, kAddFrame), Qt::black, QColor(), true);
        break;
    }
    default: break;
    }
}

void TfmTechViewOrFrame::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    // Adding and pasting are handled before the hit test, so a click on top of an existing element
    // still places the new one.
    if (FState == TState::Adding) {
        // Idle is set before the host places the element, so whatever the host does in Place runs
        // with the operation finished.
        SetState(TState::Idle);
        unsetCursor();
        if (FHost.Place)
            FHost.Place(p);
        RefreshCanvas();
        return;
    }
    if (FState == TState::Pasting) {
        if (event->button() == Qt::LeftButton)
            PlacePasted();
        return;
    }
    const TTechHit hit = FDrawing.HitTest(p);
    if (hit.Element && event->button() == Qt::RightButton) {
        if (FHost.Menu)
            FHost.Menu(hit.Element, event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // Tested before the element's body, or a press on a connection point would start a drag
    // instead of a link.
    if (hit.Element && hit.Glue) {
        BeginLink(hit.Element, *hit.Glue);
        return;
    }
    if (hit.Element) {
        Changed();
        FPressed = hit.Element;
        FStartMouse = FLastMouse = p;
        FStartPos = hit.Element->Bounds().topLeft();
        // A selected element takes the whole selection along as a frame; an unselected one is
        // dragged by itself and moves live.
        if (hit.Element->Selected()) {
            FMoveRect = FDrawing.SelectedBounds();
            SetState(TState::Moving);
        } else {
            SetState(TState::Dragging);
        }
        setCursor(Qt::SizeAllCursor);
        update();
        return;
    }
    FFirstPoint = p;
    FDynamicRect = QRect(p, QSize(0, 0));
    FDrawing.UnselectAll();
    SetState(TState::Selecting);
    setCursor(Qt::CrossCursor);
    update();
}

void TfmTechViewOrFrame::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    FMouse = p;
    switch (FState) {
    case TState::Adding: update(); break;
    case TState::Linking:
        FMovePt = p;
        update();
        break;
    case TState::Selecting:
        // Normalised because the user may drag up or left, which would give a rectangle of
        // negative size.
        FDynamicRect = QRect(FFirstPoint, p).normalized();
        FDrawing.SelectIn(FDynamicRect);
        update();
        break;
    case TState::Moving:
        // Shifts by the step since the last move, so the frame keeps its offset from the cursor;
        // FLastMouse must be renewed each time.
        FMoveRect.translate(p - FLastMouse);
        FLastMouse = p;
        Changed();
        update();
        break;
    case TState::Dragging: {
        // Taken before the move, so the place the element leaves is repainted as well.
        const QRect before = FPressed->Bounds();
        FPressed->MoveBy(p - FLastMouse);
        FLastMouse = p;
        Changed();
        // The element and the links that follow it.
        QRect dirty = before.united(FPressed->Bounds());
        for (const TEquipment* partner : FPressed->PartnersTop())
            dirty = dirty.united(partner->Bounds());
        for (const TEquipment* partner : FPressed->PartnersBottom())
            dirty = dirty.united(partner->Bounds());
        update(dirty.adjusted(-8, -8, 8, 8));
        // The element stays in view while it is dragged.
        if (auto* area = qobject_cast<QScrollArea*>(parentWidget() ? parentWidget()->parentWidget() : nullptr))
            area->ensureVisible(p.x(), p.y(), 20, 20);
        break;
    }
    case TState::Pasting: {
        FMoveRect.moveTopLeft({std::max(0, p.x()), std::max(0, p.y())});
        update();
        break;
    }
    default: unsetCursor(); break;
    }
}

void TfmTechViewOrFrame::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->position().toPoint();
    switch (FState) {
    case TState::Linking: EndLink(p); break;
    case TState::Selecting:
        SetState(TState::Idle);
        unsetCursor();
        update();
        break;
    case TState::Moving:
    case TState::Dragging: EndMove(); break;
    // Pasting ends on a press, so releasing the button that started it does not drop the group.
    default: break;
    }
}

bool TfmTechViewOrFrame::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const TTechHit hit = FDrawing.HitTest(help->pos());
        if (ShowHints && hit.Element && !hit.Element->Hint().isEmpty())
            QToolTip::showText(help->globalPos(), TechHintToolTip(hit.Element->Hint()), this);
        else
            QToolTip::hideText();
        // Handled even without a hint, so the base does not show a tip of its own.
        return true;
    }
    return QWidget::event(e);
}

void TfmTechViewOrFrame::BeginLink(TEquipment* e, TGlueSide side)
{
    Changed();
    FCurrEquipment = e;
    FGlueAlignCurrent = side;
    FOrigin = e->PositionGlue(side);
    // When rerouting, a press on the top point of an element linked to A removes that link and
    // starts a new one from A's bottom point. The user then drags the loose end.
    const std::vector<TEquipment*>& linked = side == TGlueSide::Top ? e->PartnersTop() : e->PartnersBottom();
    if (FHost.Rerouting && FHost.Rerouting() && !linked.empty()) {
        // The first link of that side is taken up: its other end stays.
        TEquipment* partner = linked.front();
        if (side == TGlueSide::Top)
            e->RemoveLinkPartnerTop(partner);
        else
            e->RemoveLinkPartnerBottom(partner);
        FCurrEquipment = partner;
        FGlueAlignCurrent = side == TGlueSide::Top ? TGlueSide::Bottom : TGlueSide::Top;
        FOrigin = partner->PositionGlue(FGlueAlignCurrent);
    }
    // Uses the pressed element and side, not the swapped ones, so a rerouted line first appears
    // just where the old link was.
    FMovePt = e->PositionGlue(side);
    SetState(TState::Linking);
    setCursor(Qt::UpArrowCursor);
    update();
}

void TfmTechViewOrFrame::EndLink(QPoint at)
{
    // The operation ends before the rules are checked, so a warning shown by the host finds the
    // canvas idle.
    SetState(TState::Idle);
    unsetCursor();
    const TLinkChecks checks = FHost.Checks ? FHost.Checks() : TLinkChecks{};
    // Every element under the point is tried, except the one the link starts from. With no
    // accepted target nothing is linked, and a link taken up by BeginLink stays removed.
    for (TEquipment* target : FDrawing.ElementsAt(at, FCurrEquipment)) {
        const TLinkVerdict v = TTechLinkRules::Check(*FCurrEquipment, FGlueAlignCurrent, *target, checks);
        if (v.Outcome == TLinkOutcome::Refused) {
            if (FHost.Warning)
                FHost.Warning(v.Message);
        } else if (v.Outcome == TLinkOutcome::Linked) {
            TTechDrawing::Link(FCurrEquipment, FGlueAlignCurrent, target);
            Changed();
        }
    }
    FCurrEquipment = nullptr;
    update();
}

void TfmTechViewOrFrame::EndMove()
{
    // Worked out before any element moves, since moving changes the bounds. A group at (100, 100)
    // with its frame at (130, 90) shifts by (30, -10). A single dragged element has already moved
    // and needs no shift.
    const QPoint shift = FState == TState::Moving ? FMoveRect.topLeft() - FDrawing.SelectedBounds().topLeft()
                                                  : QPoint();
    if (FState == TState::Moving)
        for (TEquipment* e : FDrawing.Selected())
            e->MoveBy(shift);
    FPressed = nullptr;
    SetState(TState::Idle);
    unsetCursor();
    RefreshCanvas();
}

void TfmTechViewOrFrame::PlacePasted()
{
    // A separate list is needed because the loop deselects each element and so changes the
    // selection it came from.
    const std::vector<TEquipment*> group = FDrawing.Selected();
    if (!group.empty()) {
        const QPoint shift = FMoveRect.topLeft() - FDrawing.SelectedBounds().topLeft();
        for (TEquipment* e : group) {
            e->MoveBy(shift);
            e->SetSelected(false);
            // Pasted elements are made visible only here, once they stand at their final place.
            e->SetVisible(true);
        }
    }
    Changed();
    SetState(TState::Idle);
    RefreshCanvas();
}
