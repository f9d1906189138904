#pragma once
// TfmTechViewOrFrame: the white canvas of the schema editor. It paints the
// drawing (TechSketch) and turns the mouse into the editor's work: placing
// an element after an add command, the rubber band, dragging an element or
// the selection, drawing a link from a glue point under the rules of the
// line, and placing a pasted group. What it cannot decide itself (the new
// element, a message, an element's menu) it hands to its host.

#include "technology/forms/TechLinkRules.h"
#include "technology/forms/TechPictures.h"
#include "technology/forms/TechSketch.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>

class QEvent;
class QMouseEvent;
class QPaintEvent;

// What the canvas asks of the editor.
struct TTechCanvasHost {
    std::function<void(QPoint at)> Place;                  // an add command's press
    std::function<void()> Modified;                        // the schema changed
    std::function<void(const QString& text)> Warning;      // a refused link
    std::function<void(TEquipment* e, QPoint global)> Menu; // an element's popup menu
    std::function<TLinkChecks()> Checks;                   // the toggles of the rules
    std::function<bool()> Rerouting;                       // "Соединять объекты" is off
    std::function<void()> StateChanged;                    // what the commands' enabling follows
};

class TfmTechViewOrFrame : public QWidget {
    Q_OBJECT
public:
    enum class TState { Idle, Adding, Selecting, Moving, Dragging, Linking, Pasting };

    TfmTechViewOrFrame(TTechDrawing& drawing, TTechCanvasHost host, QWidget* parent = nullptr);

    TState State() const { return FState; }
    TSchemaPaintOptions& PaintOptions() { return FOptions; }
    bool ShowHints = true;

    // The next press places an element.
    void BeginAdding();
    // The selected (hidden) elements follow the mouse until the next left
    // press puts them down.
    void BeginPasting();
    // Resizes the canvas to the drawing and repaints.
    void RefreshCanvas();
    // The link being drawn: its fixed end and the mouse.
    QPoint LinkOrigin() const { return FOrigin; }
    QPoint LinkEnd() const { return FMovePt; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void BeginLink(TEquipment* e, TGlueSide side);
    void EndLink(QPoint at);
    void EndMove();
    void PlacePasted();
    void SetState(TState state);
    void Changed();

    TTechDrawing& FDrawing;
    TTechCanvasHost FHost;
    TSchemaPaintOptions FOptions;
    TTechPictures FPictures;
    TState FState = TState::Idle;
    // Rubber band.
    QPoint FFirstPoint;
    QRect FDynamicRect;
    // Moving: the pressed element, its place and the mouse at the press.
    TEquipment* FPressed = nullptr;
    QPoint FStartMouse;
    QPoint FStartPos;
    QPoint FLastMouse;
    QRect FMoveRect;
    // Linking.
    TEquipment* FCurrEquipment = nullptr;
    TGlueSide FGlueAlignCurrent = TGlueSide::Bottom;
    QPoint FOrigin;
    QPoint FMovePt;
    QPoint FMouse; // the mouse over the canvas (the adding frame)
};

// A hint of the schema's HTML as the tooltip shows it: the images of the
// hint renderer left out, the renderer's colours and line breaks turned
// into the tooltip's own.
QString TechHintToolTip(const QString& hint);
