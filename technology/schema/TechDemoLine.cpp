/*
 * Builds the demo line in memory as the parts of a schema text: equipment with its screen
 * positions, and links from each lower element to its upper partners. The tables give the bunkers
 * and dosing units, while the product, the two mixers and the premix bunker are added by hand.
 * Element numbers tie everything together, so a number changed in a table must also change in the
 * constants and links that use it.
 */
#include "technology/schema/TechDemoLine.h"

#include <algorithm>
#include <vector>

const QString TTechDemoLine::kName = QStringLiteral("Демонстрационная линия");

namespace {

struct TDemoBunker {
    int Number;
    int Group; // the demo raw group
    const char* GroupName;
    int Dozator; // the number of its dosing unit
    int Type = 1;
};

// Elements other than bunkers are numbered after the last bunker.
constexpr int kProduct = 27, kMixer = 28, kPremixMixer = 34, kPremixDozator = 35;
constexpr int kPremixBunker = 23;

// Number 23 is left out because the premix bunker has no raw group and is added separately.
// Bunkers 24 to 26 lie past it and feed the premix's own dosing unit, which is why Parts walks
// this table twice, once for each side of 23.
const TDemoBunker kBunkers[] = {
    {1, 2001, "Зерновые", 29},  {2, 2001, "Зерновые", 29},  {3, 2001, "Зерновые", 29},
    {4, 2001, "Зерновые", 29},  {5, 2001, "Зерновые", 29},  {6, 2001, "Зерновые", 29},
    {7, 2002, "Побочные продукты переработки", 29}, {8, 2002, "Побочные продукты переработки", 29},
    {9, 2003, "Белковые корма растительные", 30},   {10, 2003, "Белковые корма растительные", 30},
    {11, 2003, "Белковые корма растительные", 30},  {12, 2003, "Белковые корма растительные", 30},
    {13, 2003, "Белковые корма растительные", 30},  {14, 2004, "Корма животного происхождения", 30},
    {15, 2004, "Корма животного происхождения", 30}, {16, 2006, "Минеральные корма", 31},
    {17, 2006, "Минеральные корма", 31},            {18, 2006, "Минеральные корма", 31},
    {19, 2005, "Масла и жиры", 32, 2},              {20, 2005, "Масла и жиры", 32, 2},
    {21, 2008, "Добавки и премиксы", 33},           {22, 2008, "Добавки и премиксы", 33},
    {24, 2007, "Аминокислоты", kPremixDozator},     {25, 2007, "Аминокислоты", kPremixDozator},
    {26, 2007, "Аминокислоты", kPremixDozator},
};

struct TDemoDozator {
    int Number;
    int Type;
    int Model; // LIB_TOOLS_DOZATOR
};
const TDemoDozator kDozators[] = {{29, 5, 2}, {30, 5, 2}, {31, 4, 3}, {32, 8, 4}, {33, 4, 3}, {kPremixDozator, 3, 5}};

} // namespace

TSchemaTextParts TTechDemoLine::Parts()
{
    TSchemaTextParts parts;
    parts.ScreenWidth = 1920;
    parts.ScreenHeight = 1080;
    parts.Zoom = 100;
    // Counts in the order of the add calls. Since these follow the element numbers, each UniqueNum
    // ends up one less than its number: bunker 1 gets 0 and dosing unit 35 gets 34.
    int unique = 0;
    auto add = [&](TInfEquipment e) {
        e.UniqueNum = unique++;
        parts.Equipment.push_back(e);
    };
    for (const TDemoBunker& b : kBunkers)
        if (b.Number < kPremixBunker) {
            TInfEquipment e;
            e.NumEquipment = b.Number;
            e.ClassEquipment = ecBunker;
            e.TypeEquipment = b.Type;
            e.ModelID = b.Group;
            e.RawName = QString::fromUtf8(b.GroupName);
            e.Left = 20 + (b.Number - 1) * 60;
            e.Top = 20;
            e.Params = QStringLiteral("NotShredded=%1").arg(b.Group == 2001 ? 0 : 1);
            add(e);
        }
    {
        TInfEquipment premix;
        premix.NumEquipment = kPremixBunker;
        premix.ClassEquipment = ecBunker;
        premix.TypeEquipment = 1;
        // This model marks the bunker as a premix in place of a raw group. TTechSchema's
        // CheckMixer then demands a mixer above it, which the links 23 to 34 provide.
        premix.ModelID = kPremixBunkerModelID;
        premix.RawName = QStringLiteral("Предсмесь");
        premix.Hint = QStringLiteral("Предсмесь аминокислот\r\nиз смесителя 100 кг");
        premix.Left = 20 + 22 * 60;
        premix.Top = 260;
        add(premix);
    }
    for (const TDemoBunker& b : kBunkers)
        if (b.Number > kPremixBunker) {
            TInfEquipment e;
            e.NumEquipment = b.Number;
            e.ClassEquipment = ecBunker;
            e.TypeEquipment = 1;
            e.ModelID = b.Group;
            e.RawName = QString::fromUtf8(b.GroupName);
            e.Left = 1100 + (b.Number - 24) * 60;
            e.Top = 20;
            e.Params = QStringLiteral("NotShredded=1");
            add(e);
        }
    add({ecFinishedFoods, 1, 0, kProduct, 0, 700, 620, {}, {}, {}});
    add({ecAmalgamator, 3, 2, kMixer, 0, 700, 500, {}, {}, {}});
    for (const TDemoDozator& d : kDozators) {
        const bool premixLine = d.Number == kPremixDozator;
        add({ecDozator, d.Type, d.Model, d.Number, 0, premixLine ? 1220 : 200 + (d.Number - 29) * 220,
             premixLine ? 320 : 140, {}, {}, QStringLiteral("Dilute=0")});
        // The premix mixer, 34, is added between dosing units 33 and 35 to keep the unique numbers
        // in step with the element numbers.
        if (d.Number == 33)
            add({ecAmalgamator, 3, 1, kPremixMixer, 0, 1220, 200, {}, {}, {}});
    }
    // Sorted by number, as the writer stores them.
    std::sort(parts.Equipment.begin(), parts.Equipment.end(),
              [](const TInfEquipment& a, const TInfEquipment& b) { return a.NumEquipment < b.NumEquipment; });

    // Links: lower element, upper partner.
    for (const TInfEquipment& e : parts.Equipment) {
        // The premix bunker has no row in the table, so its link to dosing unit 33 is made below
        // with the rest of the premix branch.
        if (e.ClassEquipment == ecBunker && e.NumEquipment != kPremixBunker) {
            for (const TDemoBunker& b : kBunkers)
                if (b.Number == e.NumEquipment)
                    parts.Links.push_back({b.Dozator, b.Number});
        }
    }
    std::vector<TUnique> links;
    links.push_back({kProduct, kMixer});
    for (const TDemoDozator& d : kDozators)
        if (d.Number != kPremixDozator)
            links.push_back({kMixer, d.Number});
    // The premix branch, from the bottom up: dosing unit 33 takes from bunker 23, which mixer 34
    // fills, which dosing unit 35 feeds. Unit 35 is therefore kept out of the main mixer's links
    // above.
    links.push_back({33, kPremixBunker});
    links.push_back({kPremixBunker, kPremixMixer});
    links.push_back({kPremixMixer, kPremixDozator});
    // Grouped by the lower element in the order of the equipment lines.
    for (const TUnique& l : links)
        parts.Links.push_back(l);
    // A stable sort keeps the order within one lower element, so dosing unit 33 lists bunkers 21
    // and 22 first and the premix bunker 23 last.
    std::stable_sort(parts.Links.begin(), parts.Links.end(),
                     [](const TUnique& a, const TUnique& b) { return a.NumParent < b.NumParent; });
    return parts;
}
