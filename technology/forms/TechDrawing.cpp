/*
 * Owns the elements of a schema in one vector whose order is the canvas order, later elements
 * lying on top. A link is kept twice, in the partner lists of the upper and of the lower element,
 * while the schema text names elements by number. Writing therefore numbers the elements first and
 * then puts out elements and links; reading creates the elements first and turns link numbers into
 * pointers afterwards. Copying uses the same text, with its numbers shifted before it is read
 * back.
 */
#include "technology/forms/TechDrawing.h"

#include "technology/schema/TechSchemaText.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace {

// The number between the first `open` and the first `close` of a line,
// shifted; a line without both is left alone, an unreadable number counts
// as 0.
QString ShiftNumber(const QString& line, QChar open, QChar close, int offset)
{
    // With offset 5 and the marks ^ and =, "a^3=b" becomes "a^8=b". The first occurrence of either
    // mark counts, so a close mark standing before the open one leaves the line as it is.
    const qsizetype from = line.indexOf(open);
    const qsizetype to = line.indexOf(close);
    if (from < 0 || to < 0 || to < from)
        return line;
    bool ok = false;
    int value = line.mid(from + 1, to - from - 1).toInt(&ok);
    if (!ok)
        value = 0;
    return line.left(from + 1) + QString::number(value + offset) + line.mid(to);
}

} // namespace

// The returned pointer survives growth of the vector, because the element itself lives on the
// heap; it ends with Remove or Clear.
TEquipment* TTechDrawing::Add(std::unique_ptr<TEquipment> e)
{
    FElements.push_back(std::move(e));
    return FElements.back().get();
}

void TTechDrawing::Remove(TEquipment* e)
{
    // Elements are matched by address, so a pointer from elsewhere changes nothing. After the
    // erase, other copies of the pointer are dangling.
    const auto it = std::find_if(FElements.begin(), FElements.end(), [e](const auto& p) { return p.get() == e; });
    if (it != FElements.end())
        FElements.erase(it);
}

void TTechDrawing::Clear() { FElements.clear(); }

bool TTechDrawing::Contains(const TEquipment* e) const
{
    // Compares addresses without touching `e`, so it may be asked about an element that is already
    // gone.
    return std::any_of(FElements.begin(), FElements.end(), [e](const auto& p) { return p.get() == e; });
}

TTechHit TTechDrawing::HitTest(QPoint p) const
{
    // Walks from the last element to the first, so the upper one wins where elements overlap.
    for (auto it = FElements.rbegin(); it != FElements.rend(); ++it) {
        TEquipment* e = it->get();
        if (!e->Visible() || !e->Bounds().contains(p))
            continue;
        // A strip counts only within the bounds tested above, and a point on both strips is taken
        // as the top one. An empty Glue means the body was hit.
        TTechHit hit{e, {}};
        if (e->TopStrip().contains(p))
            hit.Glue = TGlueSide::Top;
        else if (e->HasBottomGlue() && e->BottomStrip().contains(p))
            hit.Glue = TGlueSide::Bottom;
        return hit;
    }
    return {};
}

std::vector<TEquipment*> TTechDrawing::ElementsAt(QPoint p, const TEquipment* except) const
{
    std::vector<TEquipment*> found;
    for (const auto& e : FElements)
        if (e.get() != except && e->Visible() && e->Bounds().contains(p))
            found.push_back(e.get());
    return found;
}

std::vector<TEquipment*> TTechDrawing::Selected() const
{
    std::vector<TEquipment*> found;
    for (const auto& e : FElements)
        if (e->Selected())
            found.push_back(e.get());
    return found;
}

bool TTechDrawing::HasSelected() const
{
    return std::any_of(FElements.begin(), FElements.end(), [](const auto& e) { return e->Selected(); });
}

void TTechDrawing::UnselectAll()
{
    for (const auto& e : FElements)
        e->SetSelected(false);
}

void TTechDrawing::SelectAll()
{
    for (const auto& e : FElements)
        e->SetSelected(true);
}

void TTechDrawing::SelectIn(const QRect& band)
{
    // A band dragged up or left is turned round first. The extra pixel at the right and bottom
    // lets a band of zero size still meet the element under it.
    const QRect r = band.normalized();
    for (const auto& e : FElements)
        e->SetSelected(e->Bounds().intersects(r.adjusted(0, 0, 1, 1)));
}

QRect TTechDrawing::SelectedBounds() const
{
    QRect r;
    for (const auto& e : FElements)
        if (e->Selected())
            r = r.united(e->Bounds());
    return r;
}

QRect TTechDrawing::Extent() const
{
    QRect r;
    for (const auto& e : FElements)
        r = r.united(e->Bounds());
    return r;
}

void TTechDrawing::Link(TEquipment* source, TGlueSide side, TEquipment* target)
{
    if (!source || !target || source == target)
        return;
    // Link(bunker, Bottom, unit) and Link(unit, Top, bunker) record the same pair. Both lists must
    // be filled, as either end looks for its partner in its own.
    TEquipment* upper = side == TGlueSide::Bottom ? source : target;
    TEquipment* lower = side == TGlueSide::Bottom ? target : source;
    upper->AddPartnerBottom(lower);
    lower->AddPartnerTop(upper);
}

int TTechDrawing::MaxBunkerNumber() const
{
    int n = -1;
    for (const auto& e : FElements)
        if (IsBunker(e.get()))
            n = std::max(n, e->NumEquipment());
    return n;
}

int TTechDrawing::MaxEquipmentNumber() const
{
    int n = -1;
    for (const auto& e : FElements)
        n = std::max(n, e->NumEquipment());
    return n;
}

std::optional<int> TTechDrawing::DuplicateBunkerNumber() const
{
    // Stops at the number that first gets a second bunker: 1, 2, 3, 2, 1 in canvas order gives 2.
    QHash<int, int> seen;
    for (const auto& e : FElements)
        if (IsBunker(e.get()) && ++seen[e->NumEquipment()] == 2)
            return e->NumEquipment();
    return std::nullopt;
}

int TTechDrawing::SelectBunkersByNumber(int number)
{
    int count = 0;
    for (const auto& e : FElements) {
        const bool hit = (IsBunker(e.get()) || IsFinishedFoods(e.get())) && e->NumEquipment() == number;
        e->SetSelected(hit);
        count += hit ? 1 : 0;
    }
    return count;
}

void TTechDrawing::RenumberBunkers()
{
    // Two passes keep the ranges apart: a dosing unit followed by two bunkers becomes 3, the
    // bunkers 1 and 2.
    int n = 0;
    for (const auto& e : FElements)
        if (IsBunker(e.get()))
            e->SetNumEquipment(++n);
    for (const auto& e : FElements)
        if (!IsBunker(e.get()))
            e->SetNumEquipment(++n);
}

int TTechDrawing::Count(int classID, int type) const
{
    return static_cast<int>(std::count_if(FElements.begin(), FElements.end(), [&](const auto& e) {
        // Type 0 stands for any type of the class.
        return e->EquipmentClassID() == classID && (type == 0 || e->TypeEquipment() == type);
    }));
}

QString TTechDrawing::WriteText(QSize screen, int zoom, bool selectedOnly)
{
    if (FElements.empty())
        throw ETechSchemaText(QStringLiteral("no elements"));
    // Bunkers keep their numbers and the others count on from the highest: with bunkers 1 and 4
    // they get 5, 6 and so on. The elements on the canvas are renumbered even when the selection
    // alone is written.
    const int highestBunker = MaxBunkerNumber();
    int next = highestBunker;
    int unique = 0;
    for (const auto& e : FElements) {
        e->SetUniqueNumber(unique++);
        if (!IsBunker(e.get()))
            e->SetNumEquipment(++next);
    }
    std::vector<TEquipment*> written;
    for (const auto& e : FElements)
        if (!selectedOnly || e->Selected())
            written.push_back(e.get());
    std::stable_sort(written.begin(), written.end(),
                     [](const TEquipment* a, const TEquipment* b) { return a->NumEquipment() < b->NumEquipment(); });
    TSchemaTextParts parts;
    parts.ScreenWidth = screen.width();
    parts.ScreenHeight = screen.height();
    parts.Zoom = zoom;
    for (const TEquipment* e : written) {
        parts.Equipment.push_back(e->ToInf());
        // A link is written from its lower element, so it appears once. It may name a partner
        // outside the selection; DefineLinkEquipment skips a number missing from its list.
        for (const TEquipment* upper : e->PartnersTop())
            parts.Links.push_back({e->NumEquipment(), upper->NumEquipment()});
    }
    return TTechSchemaText::Write(parts);
}

TScreenCoeff TTechDrawing::ScreenCoeff(const QString& text, QSize screen)
{
    bool okW = false;
    bool okH = false;
    const int w = TTechSchemaText::ReadSectionValues(text, TTechSchemaText::kScreen, QStringLiteral("Width"),
                                                     QStringLiteral("800"))
                      .toInt(&okW);
    const int h = TTechSchemaText::ReadSectionValues(text, TTechSchemaText::kScreen, QStringLiteral("Height"),
                                                     QStringLiteral("600"))
                      .toInt(&okH);
    TScreenCoeff coeff;
    // Unreadable or zero sizes leave both factors at 1, which also keeps zero out of the divisions
    // below.
    if (!okW || !okH || w == 0 || h == 0)
        return coeff;
    if (screen.width() != w || screen.height() != h) {
        // A schema stored at 800 by 600 and read on 1920 by 1080 gets the factors 2.4 and 1.8.
        coeff.WCoeff = static_cast<double>(screen.width()) / w;
        coeff.HCoeff = static_cast<double>(screen.height()) / h;
    }
    return coeff;
}

bool TTechDrawing::CreateFromLines(const QStringList& lines, TScreenCoeff coeff, std::vector<TEquipment*>& created)
{
    // The lines up to the first that cannot be read, put back in the order
    // the elements stood on the canvas (their unique numbers), so that a
    // schema read and written again gives the same text.
    TArrInfEquipment infos;
    bool complete = true;
    for (const QString& line : lines) {
        TInfEquipment info;
        if (!TTechSchemaText::ParserInfCode(line, info) || info.ClassEquipment < ecBunker
            || info.ClassEquipment > ecFinishedFoods) {
            complete = false;
            break;
        }
        infos.push_back(info);
    }
    std::stable_sort(infos.begin(), infos.end(),
                     [](const TInfEquipment& a, const TInfEquipment& b) { return a.UniqueNum < b.UniqueNum; });
    for (const TInfEquipment& info : infos) {
        std::unique_ptr<TEquipment> made = TEquipment::Create(info.ClassEquipment);
        // A type the class refuses ends the creation. The elements made so far are in the drawing
        // and in `created`, so the caller can take them out again.
        if (!made->SetTypeEquipment(info.TypeEquipment))
            return false;
        TEquipment* e = Add(std::move(made));
        // Fractions are cut off: a stored Left of 101 with factor 2.4 lands at 242.
        e->MoveTo({static_cast<int>(std::trunc(coeff.WCoeff * info.Left)),
                   static_cast<int>(std::trunc(coeff.HCoeff * info.Top))});
        e->SetProperties(info);
        created.push_back(e);
    }
    return complete;
}

bool TTechDrawing::DefineLinkEquipment(const QStringList& lines, const std::vector<TEquipment*>& list)
{
    // The lines are parsed before the first link is made, so an unreadable one leaves no partial
    // set of links.
    std::vector<TUnique> links;
    for (const QString& line : lines) {
        TUnique link;
        if (!TTechSchemaText::ParserChild(line, link))
            return false;
        links.push_back(link);
    }
    for (TEquipment* e : list)
        for (const TUnique& link : links) {
            // NumParent is the lower element and NumChild the one above it: parent 5 with child 2
            // links the bottom of element 2 to element 5.
            if (e->NumEquipment() != link.NumParent)
                continue;
            const auto upper = std::find_if(list.begin(), list.end(),
                                            [&](const TEquipment* u) { return u->NumEquipment() == link.NumChild; });
            if (upper != list.end())
                Link(*upper, TGlueSide::Bottom, e);
        }
    return true;
}

TTechReadResult TTechDrawing::ReadText(const QString& text, QSize screen, bool withLinks)
{
    TTechReadResult result;
    result.Coeff = ScreenCoeff(text, screen);
    bool ok = false;
    const int zoom =
        TTechSchemaText::ReadSectionValues(text, TTechSchemaText::kZoom, QStringLiteral("Coeff"), QStringLiteral("0"))
            .toInt(&ok);
    // A zoom out of range becomes 0 and the text still counts as complete; a value that is no
    // number makes it incomplete.
    result.Zoom = ok && zoom >= kMinZoom && zoom <= kMaxZoom ? zoom : 0;
    result.Complete = ok;
    // The call stands before the && so that the elements are created even after an unreadable
    // zoom. The links below follow the same order.
    result.Complete = CreateFromLines(TTechSchemaText::ReadSectionValuesList(text, TTechSchemaText::kEquipment),
                                      result.Coeff, result.Created)
                      && result.Complete;
    if (withLinks) {
        std::vector<TEquipment*> all;
        for (const auto& e : FElements)
            all.push_back(e.get());
        result.Complete =
            DefineLinkEquipment(TTechSchemaText::ReadSectionValuesList(text, TTechSchemaText::kLinks), all)
            && result.Complete;
    }
    return result;
}

QString TTechDrawing::RenumberBufferText(const QString& buffer, int offset)
{
    QStringList equipment = TTechSchemaText::ReadSectionValuesList(buffer, TTechSchemaText::kEquipment);
    QStringList links = TTechSchemaText::ReadSectionValuesList(buffer, TTechSchemaText::kLinks);
    for (QString& line : equipment)
        line = ShiftNumber(line, QLatin1Char('^'), QLatin1Char('='), offset);
    // A link line holds two element numbers, and both must move by the offset given to the
    // equipment lines, or the link would name other elements.
    for (QString& line : links) {
        line = ShiftNumber(line, QLatin1Char('^'), QLatin1Char('='), offset);
        line = ShiftNumber(line, QLatin1Char('='), QLatin1Char('&'), offset);
    }
    QString result = QStringLiteral("[PROPERTY_EQUIPMENT]\r\n");
    for (const QString& line : equipment)
        result += line + QStringLiteral("\r\n");
    result += QStringLiteral("[CHILD_EQUIPMENT]\r\n");
    for (const QString& line : links)
        result += line + QStringLiteral("\r\n");
    return result;
}
