#pragma once
// The elements of a technology schema on the editor's canvas: a bunker (or
// a consumable tank), a dosing unit, a mixer and the finished product.
// Each keeps its place and size on the canvas, its partners above and
// below (the links), its number, model key and parameters, and reads and
// writes its line of the schema text. Nothing here paints or asks the
// user: the canvas paints the elements (TechSketch) and the editor answers
// their commands.
//
//   auto b = TEquipment::Create(ecBunker);
//   b->MoveTo({20, 20});
//   dozator->AddPartnerTop(b.get()); b->AddPartnerBottom(dozator);

#include "technology/schema/TechSchemaTypes.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>
#include <vector>

// The glue point a link runs from.
enum class TGlueSide { Top, Bottom };

// The size step of one zoom level.
struct TZoom {
    int ZoomH = 0;
    int ZoomW = 0;
};

class TEquipment {
public:
    virtual ~TEquipment();
    TEquipment(const TEquipment&) = delete;
    TEquipment& operator=(const TEquipment&) = delete;

    // A new element of the class (1 to 4), hidden, at 0,0; none for
    // another class.
    static std::unique_ptr<TEquipment> Create(int classID);
    // The natural size in pixels (96 dots per inch) of a type key's
    // picture; an empty size for an unknown key.
    static QSize NaturalPictureSize(const QString& key);

    int EquipmentClassID() const { return FClassID; }
    int TypeEquipment() const { return FType; }
    // Changes the type and takes that type's picture and size; false (and
    // nothing changed) for a type the class does not have.
    bool SetTypeEquipment(int type);
    // The error of a type the class does not have.
    virtual QString TypeErrorText() const = 0;
    // The key of the picture of the current type.
    virtual QString PictureKey() const = 0;
    // The types of the class.
    virtual std::vector<int> Types() const = 0;

    int ModelID() const { return FModelID; }
    virtual void SetModelID(int id) { FModelID = id; }
    int NumEquipment() const { return FNumEquipment; }
    virtual void SetNumEquipment(int number) { FNumEquipment = number; }
    int UniqueNumber() const { return FUniqueNumber; }
    void SetUniqueNumber(int number) { FUniqueNumber = number; }
    const QString& Params() const { return FParams; }
    void SetParams(const QString& params) { FParams = params; }
    // Sets one Name=Value item: the items that contain Name go, the new
    // one comes last; an item without "=" changes nothing.
    void AddParam(const QString& item);
    // The parameter's value is a non-zero integer.
    bool ParamOn(const QString& name) const;
    const QString& Hint() const { return FHint; }
    void SetHint(const QString& hint) { FHint = hint; }
    const QString& Description() const { return FDescription; }
    void SetDescription(const QString& text) { FDescription = text; }

    // Place and size on the canvas.
    QRect Bounds() const { return FBounds; }
    void MoveTo(QPoint topLeft) { FBounds.moveTopLeft(topLeft); }
    void MoveBy(QPoint offset) { FBounds.translate(offset); }
    void Resize(QSize size) { FBounds.setSize(size); }
    bool Selected() const { return FSelected; }
    void SetSelected(bool value) { FSelected = value; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool value) { FVisible = value; }

    // The strips along the edges: the top one (glue mark and arrow) and
    // the bottom one; the picture fills the rest.
    static constexpr int kGlueDelta = 4;
    virtual int ArrowTopSize() const = 0;
    int ArrowBottomSize() const { return 13; }
    int TopStripHeight() const { return kGlueDelta + ArrowTopSize(); }
    virtual int BottomStripHeight() const { return kGlueDelta; }
    QRect TopStrip() const;
    QRect BottomStrip() const;
    QRect PictureRect() const;
    // Whether a link may start below the element.
    virtual bool HasBottomGlue() const { return true; }
    QPoint PositionGlueTop() const;
    QPoint PositionGlueBottom() const;
    QPoint PositionGlue(TGlueSide side) const { return side == TGlueSide::Top ? PositionGlueTop() : PositionGlueBottom(); }

    // Zoom: one step is a tenth of the natural size (halves to even).
    TZoom DefaultZoom() const { return FZoom; }
    void ZoomIn(TZoom zoom);
    void ZoomOut(TZoom zoom);
    // The natural size at a zoom level (0 natural, up for positive).
    void ApplyZoomLevel(int level);

    // Links: A above B is A in B's top list and B in A's bottom list.
    void AddPartnerTop(TEquipment* e);
    void AddPartnerBottom(TEquipment* e);
    const std::vector<TEquipment*>& PartnersTop() const { return FTop; }
    const std::vector<TEquipment*>& PartnersBottom() const { return FBottom; }
    void RemoveLinkPartnerTop(TEquipment* e);
    void RemoveLinkPartnerBottom(TEquipment* e);
    void RemoveLinkAllPartners();

    // The element's line of the schema text, and the reverse.
    virtual TInfEquipment ToInf() const;
    virtual void SetProperties(const TInfEquipment& info);

protected:
    TEquipment(int classID, int type, int modelID);
    // Takes the picture of the current type: its natural size, the strips
    // added, and the zoom step of that size.
    void LoadPicture();
    virtual QSize ElementSize(QSize picture) const;

private:
    int FClassID;
    int FType;
    int FModelID;
    int FNumEquipment = 1;
    int FUniqueNumber = -1;
    QString FParams;
    QString FHint;
    QString FDescription;
    QRect FBounds;
    QSize FNatural;
    bool FSelected = false;
    bool FVisible = false;
    TZoom FZoom;
    std::vector<TEquipment*> FTop;
    std::vector<TEquipment*> FBottom;
};

class TBunker : public TEquipment {
public:
    TBunker();
    QString TypeErrorText() const override;
    QString PictureKey() const override;
    std::vector<int> Types() const override { return {1, 2}; }
    int ArrowTopSize() const override { return 12; }
    void SetNumEquipment(int number) override;
    bool IsConsumableTank() const { return TypeEquipment() == kConsumableTankType; }
    const QString& RawName() const { return FRawName; }
    // The raw group (or the premix, -1) and its name; the hint follows.
    void SetRaw(int rawGroupID, const QString& rawName);
    // No raw group: name, description and key cleared.
    void ClearBunker();
    // The hint of the bunker's number and content.
    void RebuildHint();
    // The name as painted on the bunker: longer than 9 characters cut to
    // 7 and "..."; none on a consumable tank.
    QString PaintedRawName() const;
    TInfEquipment ToInf() const override;
    void SetProperties(const TInfEquipment& info) override;

protected:
    TBunker(int classID);

private:
    QString FRawName;
};

class TFinishedFoods : public TBunker {
public:
    TFinishedFoods();
    QString PictureKey() const override { return QStringLiteral("BNK_STANDART"); }
    std::vector<int> Types() const override { return {1}; }
    int BottomStripHeight() const override { return kGlueDelta + ArrowBottomSize(); }
    bool HasBottomGlue() const override { return false; }
    void SetNumEquipment(int number) override { TEquipment::SetNumEquipment(number); }

protected:
    QSize ElementSize(QSize picture) const override;
};

class TDozator : public TEquipment {
public:
    TDozator();
    QString TypeErrorText() const override;
    QString PictureKey() const override;
    std::vector<int> Types() const override { return {2, 3, 4, 5, 6, 7, 8}; }
    int ArrowTopSize() const override { return 8; }
    bool IsLiquid() const { return TypeEquipment() == 8; }
};

class TAmalgamator : public TEquipment {
public:
    TAmalgamator();
    QString TypeErrorText() const override;
    QString PictureKey() const override;
    std::vector<int> Types() const override { return {2, 3}; }
    int ArrowTopSize() const override { return 8; }
};

// Exact class tests (a finished product is not a bunker here).
inline bool IsBunker(const TEquipment* e) { return e && e->EquipmentClassID() == ecBunker; }
inline bool IsFinishedFoods(const TEquipment* e) { return e && e->EquipmentClassID() == ecFinishedFoods; }
inline bool IsDozator(const TEquipment* e) { return e && e->EquipmentClassID() == ecDozator; }
inline bool IsAmalgamator(const TEquipment* e) { return e && e->EquipmentClassID() == ecAmalgamator; }
