#pragma once
// The elements of one schema on the editor's canvas, in canvas order, and
// what the editor asks of them as a whole: hit tests, selection, numbers,
// links, and the schema text of all of them or of the selected ones
// (through TTechSchemaText, the one grammar). It paints nothing.
//
//   TTechDrawing d;
//   const TTechReadResult r = d.ReadText(text, {1920, 1080}, true);
//   QString saved = d.WriteText({1920, 1080}, zoom, false);   // throws ETechSchemaText

#include "technology/forms/TechEquipment.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

// Factors for stored positions when the screen differs from the stored one.
struct TScreenCoeff {
    double WCoeff = 1.0;
    double HCoeff = 1.0;
};

struct TTechReadResult {
    bool Complete = true; // every line was read
    int Zoom = 0;         // the stored zoom level (0 when outside -2..6)
    TScreenCoeff Coeff;
    std::vector<TEquipment*> Created; // in the order of the text
};

// What a point of the canvas hits.
struct TTechHit {
    TEquipment* Element = nullptr;
    std::optional<TGlueSide> Glue; // on a glue strip that starts links
};

class TTechDrawing {
public:
    static constexpr int kMinZoom = -2;
    static constexpr int kMaxZoom = 6;

    const std::vector<std::unique_ptr<TEquipment>>& Elements() const { return FElements; }
    bool Empty() const { return FElements.empty(); }
    TEquipment* Add(std::unique_ptr<TEquipment> e);
    // Unlinks and frees the element.
    void Remove(TEquipment* e);
    void Clear();
    bool Contains(const TEquipment* e) const;

    // The topmost visible element at the point and whether the point is on
    // one of its glue strips.
    TTechHit HitTest(QPoint p) const;
    // Every visible element other than `except` whose bounds hold the point.
    std::vector<TEquipment*> ElementsAt(QPoint p, const TEquipment* except) const;

    std::vector<TEquipment*> Selected() const;
    bool HasSelected() const;
    void UnselectAll();
    void SelectAll();
    // Selects exactly the elements whose bounds meet the rectangle.
    void SelectIn(const QRect& band);
    QRect SelectedBounds() const;
    // The area every element covers.
    QRect Extent() const;

    // Links `source`'s side to `target`: from the bottom the target feeds
    // from the source, from the top the source from the target.
    static void Link(TEquipment* source, TGlueSide side, TEquipment* target);

    int MaxBunkerNumber() const;    // -1 when there is no bunker
    int MaxEquipmentNumber() const; // -1 when there is no element
    // The first number carried by two bunkers, none when every number is
    // its own.
    std::optional<int> DuplicateBunkerNumber() const;
    // Selects the bunkers and finished products numbered N alone; how many.
    int SelectBunkersByNumber(int number);
    // Numbers the bunkers 1, 2, ... in canvas order, the others after them.
    void RenumberBunkers();
    int Count(int classID, int type = 0) const;

    // Numbers every element (unique numbers in canvas order, the elements
    // that are not bunkers after the highest bunker) and writes the text of
    // all or of the selected elements. Throws ETechSchemaText when there is
    // nothing to write or a text does not fit the grammar.
    QString WriteText(QSize screen, int zoom, bool selectedOnly);

    // Creates the elements of a schema text at their stored positions
    // scaled to `screen`, and links them among themselves. A line that
    // cannot be read ends the creation (the elements before it stay).
    TTechReadResult ReadText(const QString& text, QSize screen, bool withLinks);
    // The elements of the [PROPERTY_EQUIPMENT] lines; `Created` gets them.
    bool CreateFromLines(const QStringList& lines, TScreenCoeff coeff, std::vector<TEquipment*>& created);
    // Links the listed elements as the [CHILD_EQUIPMENT] lines say.
    static bool DefineLinkEquipment(const QStringList& lines, const std::vector<TEquipment*>& list);
    // The screen factors of a stored text read on `screen`.
    static TScreenCoeff ScreenCoeff(const QString& text, QSize screen);
    // The copy buffer shifted after the canvas's highest number: only the
    // equipment and link sections stay.
    static QString RenumberBufferText(const QString& buffer, int offset);

private:
    std::vector<std::unique_ptr<TEquipment>> FElements;
};
