/*
 * Keeps the state of one schema element and works out its size, strips, glue points, links and
 * schema-text record. Each concrete constructor calls LoadPicture, which turns the class's picture
 * key into a natural size, adds the strips and derives the zoom step; a change of type takes the
 * same path. Links are plain pointers that own nothing and are meant to stand in both partners'
 * lists, so removing one side also removes the other. A bunker adds a raw group name and builds
 * its hint from type, number and name, so these must be set before the hint is built.
 */
#include "technology/forms/TechEquipment.h"

#include "localisation/LCStrings.h"
#include "technology/schema/TechSchemaText.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace {

const QString kRed = QStringLiteral("<FONT COLOR = \"clRed\">");
const QString kEndRed = QStringLiteral("</FONT>");

// The natural sizes of the pictures, in 1/1000 inch.
const QHash<QString, QSize>& PictureSizes()
{
    static const QHash<QString, QSize> sizes{
        {QStringLiteral("BNK_STANDART"), {164, 849}},       {QStringLiteral("BNK_ACCOUNTCAPACITY"), {720, 508}},
        {QStringLiteral("DZT_VOLUMETRIC"), {257, 383}},     {QStringLiteral("DZT_PORTIONWEIGHT"), {627, 307}},
        {QStringLiteral("DZT_UNICOMPONENT"), {636, 311}},   {QStringLiteral("DZT_MULTICOMPONENT"), {636, 311}},
        {QStringLiteral("DZT_TAPEWEIGHT"), {626, 307}},     {QStringLiteral("DZT_STABILIZERS"), {636, 311}},
        {QStringLiteral("DZT_LIQUID"), {355, 854}},         {QStringLiteral("AMLGT_NOTPERIODIC"), {1092, 752}},
        {QStringLiteral("AMLGT_PERIODIC"), {636, 311}},
    };
    return sizes;
}

// Rounds to the nearest integer, with halves going to the even neighbour in the default
// floating-point mode: 2.5 gives 2 and 3.5 gives 4.
int HalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

// Null and repeated partners are dropped. One entry per partner is what lets a single Erase undo a
// link completely.
void AddOnce(std::vector<TEquipment*>& list, TEquipment* e)
{
    if (e && std::find(list.begin(), list.end(), e) == list.end())
        list.push_back(e);
}

// The result tells whether the entry was there; the RemoveLink methods rely on it to end their
// calls to each other.
bool Erase(std::vector<TEquipment*>& list, TEquipment* e)
{
    const auto it = std::find(list.begin(), list.end(), e);
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}

} // namespace

TEquipment::TEquipment(int classID, int type, int modelID) : FClassID(classID), FType(type), FModelID(modelID) {}

// Partners hold bare pointers to this element, so it has to leave their lists before its memory
// goes.
TEquipment::~TEquipment() { RemoveLinkAllPartners(); }

std::unique_ptr<TEquipment> TEquipment::Create(int classID)
{
    switch (classID) {
    case ecBunker: return std::make_unique<TBunker>();
    case ecDozator: return std::make_unique<TDozator>();
    case ecAmalgamator: return std::make_unique<TAmalgamator>();
    case ecFinishedFoods: return std::make_unique<TFinishedFoods>();
    default: return nullptr;
    }
}

QSize TEquipment::NaturalPictureSize(const QString& key)
{
    // For example BNK_STANDART, 164 by 849, gives 15.744 by 81.504 and so 16 by 82 pixels.
    const auto it = PictureSizes().constFind(key);
    if (it == PictureSizes().constEnd())
        return {};
    // 96 dots per inch: a thousandth of an inch is 0.096 pixel.
    return {HalfEven(it->width() * 0.096), HalfEven(it->height() * 0.096)};
}

bool TEquipment::SetTypeEquipment(int type)
{
    if (type == FType)
        return true;
    const std::vector<int> types = Types();
    if (std::find(types.begin(), types.end(), type) == types.end())
        return false;
    // The type is stored before LoadPicture because PictureKey reads it. The bounds go back to the
    // natural size, so a zoom level in force has to be applied again afterwards.
    FType = type;
    LoadPicture();
    return true;
}

void TEquipment::LoadPicture()
{
    // Both calls are virtual, and during construction they resolve to the class whose constructor
    // is running. The top left corner stays where it is. A standard bunker becomes 16 wide and 4 +
    // 4 + 82 + 12 = 102 high, with a zoom step of 10 in height and 2 in width.
    FNatural = ElementSize(NaturalPictureSize(PictureKey()));
    FBounds.setSize(FNatural);
    FZoom = {HalfEven(FNatural.height() * 0.1), HalfEven(FNatural.width() * 0.1)};
}

QSize TEquipment::ElementSize(QSize picture) const
{
    return {picture.width(), 2 * kGlueDelta + picture.height() + ArrowTopSize()};
}

void TEquipment::AddParam(const QString& item)
{
    const qsizetype eq = item.indexOf(QLatin1Char('='));
    if (eq < 0)
        return;
    const QString name = item.left(eq);
    QStringList kept;
    // Items are matched by containing the name anywhere, so parameter names must not be parts of
    // one another. With "A=1,B=2" stored, adding "A=3" leaves "B=2,A=3".
    for (const QString& p : FParams.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!p.contains(name))
            kept << p;
    kept << item;
    FParams = kept.join(QLatin1Char(','));
}

bool TEquipment::ParamOn(const QString& name) const
{
    bool ok = false;
    const int v = TTechSchemaText::GetParamValueByName(name, FParams).toInt(&ok);
    // Text that does not parse as an integer counts as off, just like 0.
    return ok && v != 0;
}

QRect TEquipment::TopStrip() const { return {FBounds.left(), FBounds.top(), FBounds.width(), TopStripHeight()}; }

QRect TEquipment::BottomStrip() const
{
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. With top 0 and height
    // 102 the 4-pixel strip starts at 98.
    return {FBounds.left(), FBounds.bottom() + 1 - BottomStripHeight(), FBounds.width(), BottomStripHeight()};
}

QRect TEquipment::PictureRect() const
{
    // The strips keep their height at every zoom, so the picture takes all the change. At the
    // natural size of a standard bunker 102 - 16 - 4 leaves the 82 rows of the picture; an element
    // lower than its strips gets height 0.
    return {FBounds.left(), FBounds.top() + TopStripHeight(), FBounds.width(),
            std::max(0, FBounds.height() - TopStripHeight() - BottomStripHeight())};
}

QPoint TEquipment::PositionGlueTop() const { return {FBounds.left() + FBounds.width() / 2, FBounds.top() + 1}; }

QPoint TEquipment::PositionGlueBottom() const
{
    return {FBounds.left() + FBounds.width() / 2, FBounds.top() + FBounds.height() - 1};
}

void TEquipment::ZoomIn(TZoom zoom) { FBounds.setSize({FBounds.width() + zoom.ZoomW, FBounds.height() + zoom.ZoomH}); }

void TEquipment::ZoomOut(TZoom zoom)
{
    // Width and height stop at 1. After such a stop a ZoomIn by the same step does not bring the
    // old size back.
    FBounds.setSize({std::max(1, FBounds.width() - zoom.ZoomW), std::max(1, FBounds.height() - zoom.ZoomH)});
}

void TEquipment::ApplyZoomLevel(int level)
{
    // Starting from the natural size makes the result independent of earlier zooming and of the
    // stop at 1. For a standard bunker of 16 by 102, level 3 gives 22 by 132 and level -2 gives 12
    // by 82.
    FBounds.setSize(FNatural);
    const TZoom step{std::abs(level) * FZoom.ZoomH, std::abs(level) * FZoom.ZoomW};
    if (level > 0)
        ZoomIn(step);
    else if (level < 0)
        ZoomOut(step);
}

// Writes this element's list only. The caller must also add this element to the partner's bottom
// list, or the partner's destructor will not find the link.
void TEquipment::AddPartnerTop(TEquipment* e) { AddOnce(FTop, e); }

void TEquipment::AddPartnerBottom(TEquipment* e) { AddOnce(FBottom, e); }

void TEquipment::RemoveLinkPartnerTop(TEquipment* e)
{
    // The entry is erased before the partner is told. The partner then erases its own entry and
    // calls back here, where Erase finds nothing and the exchange ends.
    if (Erase(FTop, e))
        e->RemoveLinkPartnerBottom(this);
}

void TEquipment::RemoveLinkPartnerBottom(TEquipment* e)
{
    if (Erase(FBottom, e))
        e->RemoveLinkPartnerTop(this);
}

void TEquipment::RemoveLinkAllPartners()
{
    // Each call shortens the list, so the front is read anew every time instead of walking the
    // list with an iterator.
    while (!FTop.empty())
        RemoveLinkPartnerTop(FTop.front());
    while (!FBottom.empty())
        RemoveLinkPartnerBottom(FBottom.front());
}

TInfEquipment TEquipment::ToInf() const
{
    TInfEquipment info;
    info.ClassEquipment = FClassID;
    info.TypeEquipment = FType;
    info.ModelID = FModelID;
    info.NumEquipment = FNumEquipment;
    info.UniqueNum = FUniqueNumber;
    info.Left = FBounds.left();
    info.Top = FBounds.top();
    info.Params = FParams;
    return info;
}

void TEquipment::SetProperties(const TInfEquipment& info)
{
    // The position in the record is not applied here, so placing the element is left to the
    // caller. A type the class does not have leaves the current type and picture as they are.
    FUniqueNumber = info.UniqueNum;
    SetTypeEquipment(info.TypeEquipment);
    SetModelID(info.ModelID);
    SetNumEquipment(info.NumEquipment);
    SetParams(info.Params);
}

// Bunker.

TBunker::TBunker() : TBunker(ecBunker) {}

TBunker::TBunker(int classID) : TEquipment(classID, 1, 0)
{
    LoadPicture();
    SetHint(QStringLiteral("<IMG src=\"IDX:74\">") + LC("Бункер"));
}

QString TBunker::TypeErrorText() const { return LC("Данный вид бункера не существует."); }

QString TBunker::PictureKey() const
{
    return IsConsumableTank() ? QStringLiteral("BNK_ACCOUNTCAPACITY") : QStringLiteral("BNK_STANDART");
}

void TBunker::SetNumEquipment(int number)
{
    if (number == NumEquipment())
        return;
    TEquipment::SetNumEquipment(number);
    RebuildHint();
}

void TBunker::RebuildHint()
{
    const QString image = IsConsumableTank() ? QStringLiteral("<IMG src=\"IDX:93\">") : QStringLiteral("<IMG src=\"IDX:74\">");
    const QString number = QString::number(NumEquipment());
    // A named raw group decides the text first, for both bunker types; the type then matters only
    // for the image and for the wording of an empty one.
    if (!FRawName.isEmpty())
        SetHint(image + LC(" Содержимое бункера №") + number + QStringLiteral(" - ") + kRed + FRawName + kEndRed);
    else if (IsConsumableTank())
        SetHint(image + LC(" Бункер(расходная емкость) №") + number);
    else
        SetHint(image + LC(" Бункер №") + number);
}

void TBunker::SetRaw(int rawGroupID, const QString& rawName)
{
    SetModelID(rawGroupID);
    FRawName = rawName;
    RebuildHint();
}

void TBunker::ClearBunker()
{
    FRawName.clear();
    SetDescription({});
    SetModelID(0);
    RebuildHint();
}

QString TBunker::PaintedRawName() const
{
    if (FRawName.isEmpty() || IsConsumableTank())
        return {};
    // Nine characters still fit whole; a name of ten or more becomes seven characters and three
    // dots, ten in all.
    return FRawName.size() > 9 ? FRawName.left(7) + QStringLiteral("...") : FRawName;
}

TInfEquipment TBunker::ToInf() const
{
    TInfEquipment info = TEquipment::ToInf();
    // The finished product inherits this method but has another class ID, so its record carries no
    // raw name or hint from here.
    if (EquipmentClassID() == ecBunker) {
        info.RawName = FRawName;
        info.Hint = Hint();
    }
    return info;
}

void TBunker::SetProperties(const TInfEquipment& info)
{
    // The base part runs first because setting the number can rebuild the hint from the old raw
    // name. The stored hint, or one rebuilt from the new name, then replaces it.
    TEquipment::SetProperties(info);
    if (EquipmentClassID() == ecBunker) {
        FRawName = info.RawName;
        if (!info.Hint.isEmpty())
            SetHint(info.Hint);
        else
            RebuildHint();
    }
}

// Finished product.

TFinishedFoods::TFinishedFoods() : TBunker(ecFinishedFoods)
{
    // The TBunker constructor has already sized the element by its own rules; this second call
    // applies the overrides of this class.
    LoadPicture();
    SetModelID(1);
    SetDescription(LC("Готовая продукция"));
    SetHint(QStringLiteral("<IMG src=\"IDX:91\"> ") + LC("Готовая продукция"));
}

QSize TFinishedFoods::ElementSize(QSize picture) const
{
    // With the 16 by 82 picture the height is 8 + 82 + 12 + 13 - 2 = 113. The strips take 16 and
    // 17 of it, leaving 80 rows for the picture.
    return {picture.width(), 2 * kGlueDelta + picture.height() + ArrowTopSize() + ArrowBottomSize() - 2};
}

// Dosing unit.

TDozator::TDozator() : TEquipment(ecDozator, 2, 1)
{
    LoadPicture();
    SetDescription(LC("Объемный дозатор непрерывного действия: ") + QStringLiteral("ДП-1"));
}

QString TDozator::TypeErrorText() const { return LC("Данный вид дозатора не существует."); }

QString TDozator::PictureKey() const
{
    static const char* const keys[] = {"DZT_VOLUMETRIC", "DZT_PORTIONWEIGHT", "DZT_UNICOMPONENT", "DZT_MULTICOMPONENT",
                                       "DZT_TAPEWEIGHT", "DZT_STABILIZERS",   "DZT_LIQUID"};
    // The order of the keys must follow the types 2 to 8: type 8 reads index 6, DZT_LIQUID. The
    // clamp keeps the index inside the table for any other number.
    const int type = std::clamp(TypeEquipment(), 2, 8);
    return QString::fromLatin1(keys[type - 2]);
}

// Mixer.

TAmalgamator::TAmalgamator() : TEquipment(ecAmalgamator, 3, 1)
{
    LoadPicture();
    SetDescription(LC("Смеситель периодического действия: ") + QStringLiteral("А9-ДСГ-01"));
}

QString TAmalgamator::TypeErrorText() const { return LC("Данный вид смесителя не существует."); }

QString TAmalgamator::PictureKey() const
{
    return TypeEquipment() == 2 ? QStringLiteral("AMLGT_NOTPERIODIC") : QStringLiteral("AMLGT_PERIODIC");
}
