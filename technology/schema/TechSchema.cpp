/*
 * Turns a stored schema text into a tree of equipment and answers questions about its bunkers,
 * dosing units and mixers. OpenData fetches the row and its text, while the tree is built by the
 * first query that needs it. A child in the tree is the upper partner of its parent on the line,
 * so going to a parent follows the raw down towards the main mixer; the product itself has no
 * node. The bunker count and the position lookup read the text directly and need no tree.
 */
#include "technology/schema/TechSchema.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <utility>

TTechSchema::TTechSchema(ITechSchemaSource& source, int schemaID) : FSource(source), FSchemaID(schemaID) { OpenData(); }

// The same number is ignored, so it does not reread the row. A new number loads the tree at once
// instead of waiting for a query.
void TTechSchema::SetSchemaID(int schemaID)
{
    if (schemaID == FSchemaID)
        return;
    FSchemaID = schemaID;
    OpenData();
    LoadSchema();
}

// A schema that is not found becomes a default row with whatever text its empty data gives.
// LoadSchema turns that state into an error code later.
void TTechSchema::OpenData()
{
    const auto row = FSource.ReadSchema(FSchemaID);
    FRow = row.value_or(TTechSchemaRow{});
    FText = TTechSchemaText::FromStored(FRow.Data);
}

const TTechTree& TTechSchema::SchemaAsTreeView()
{
    EnsureLoaded();
    return FTree;
}

// Goes by whether the tree has nodes, not by FCodeError. A line that fails only CheckMixer can
// still be queried, and a schema whose tree stayed empty is tried again on each call.
bool TTechSchema::EnsureLoaded()
{
    if (FTree.Empty())
        LoadSchema();
    return !FTree.Empty();
}

void TTechSchema::LoadSchema()
{
    // FLoadBunker points at tree nodes and the nodes carry indexes into FInfEquipment, so the
    // three are emptied together.
    FInfEquipment.clear();
    FLoadBunker.clear();
    FTree.Clear();
    FCodeError = kDamaged;
    if (!FRow.IsActive) {
        FCodeError = kNotActive;
        return;
    }
    if (FText.isEmpty()) {
        FCodeError = kNoData;
        return;
    }
    FCodeError = BuildTree();
    if (FCodeError != kLoaded)
        return;
    // Sorting comes before the check because CheckMixer starts from the first root and reads
    // siblings, both of which depend on the order.
    FTree.SortByNumber();
    if (!CheckMixer(FTree.First()))
        FCodeError = kBadLine;
}

int TTechSchema::BuildTree()
{
    const QStringList equipment = TTechSchemaText::ReadSectionValuesList(FText, TTechSchemaText::kEquipment);
    const QStringList linkLines = TTechSchemaText::ReadSectionValuesList(FText, TTechSchemaText::kLinks);
    std::vector<TUnique> links;
    links.reserve(static_cast<size_t>(linkLines.size()));
    {
        // A line that cannot be parsed keeps the values of the one before.
        TUnique link;
        for (const QString& line : linkLines) {
            TTechSchemaText::ParserChild(line, link);
            links.push_back(link);
        }
    }
    // Each element's line once, by the text of its number (the first line
    // of a number wins, as a scan of the lines finds it), and each lower
    // element's links in their order: a line of hundreds of elements is
    // then read in one pass instead of a scan per node.
    QHash<QString, QString> lineOf;
    for (const QString& line : equipment) {
        QString number;
        if (TTechSchemaText::GetElementName(line, QLatin1Char('^'), QLatin1Char('='), number) && !lineOf.contains(number))
            lineOf.insert(number, line);
    }
    // The key is the lower element and the values are its upper partners. In the demo line, key 28
    // holds dosing units 29 to 33.
    QHash<int, std::vector<int>> uppersOf;
    QSet<int> upperPartners;
    for (const TUnique& link : links) {
        uppersOf[link.NumParent].push_back(link.NumChild);
        upperPartners.insert(link.NumChild);
    }
    // An unknown number yields an empty line, which infoOf reports as a failure, so a link to an
    // element without an equipment line makes the schema damaged.
    auto lineOfNumber = [&](int number) { return lineOf.value(QString::number(number)); };
    auto infoOf = [&](int number, TInfEquipment& info) {
        const QString line = lineOfNumber(number);
        info = TInfEquipment{};
        return !line.isEmpty() && TTechSchemaText::ParserInfCode(line, info);
    };

    // The product: the first lower element of class 4 that no link names
    // as an upper partner.
    int product = 0;
    bool found = false;
    for (const TUnique& link : links) {
        TInfEquipment info;
        TTechSchemaText::ParserInfCode(lineOfNumber(link.NumParent), info);
        if (info.ClassEquipment != ecFinishedFoods)
            continue;
        if (upperPartners.contains(link.NumParent))
            continue;
        if (!infoOf(link.NumParent, info))
            return kDamaged;
        product = link.NumParent;
        found = true;
        break;
    }
    if (!found)
        return kDamaged;

    // Adds one FInfEquipment entry per tree node, not per element, and returns its index, or -1
    // when the element cannot be used.
    auto addEntry = [&](int number) -> int {
        TInfEquipment info;
        // An element of no known class cannot stand in a line.
        if (!infoOf(number, info) || info.ClassEquipment < ecBunker || info.ClassEquipment > ecFinishedFoods)
            return -1;
        FInfEquipment.push_back(info);
        return static_cast<int>(FInfEquipment.size()) - 1;
    };
    TTechNode* lastRoot = nullptr;
    // Each upper partner of the product becomes a root, but only the last one is grown below. The
    // demo line has a single root, mixer 28.
    for (const TUnique& link : links) {
        if (link.NumParent != product)
            continue;
        const int index = addEntry(link.NumChild);
        if (index < 0)
            return kDamaged;
        lastRoot = FTree.AddRoot(link.NumChild, index);
    }
    if (!lastRoot)
        return kDamaged;

    // Grow the last root's subtree in pre-order. An upper partner that is
    // already on the way down to the node closes a cycle: such a text has
    // no finite tree and counts as damaged.
    for (TTechNode* node = lastRoot; node; node = TTechTree::NextWithin(node, lastRoot)) {
        // An element without upper partners is a leaf, normally a raw bunker. Children added here
        // are reached by the same loop, since NextWithin goes down into them next.
        const auto uppers = uppersOf.constFind(node->Number());
        if (uppers == uppersOf.constEnd())
            continue;
        for (const int upper : *uppers) {
            for (const TTechNode* up = node; up; up = up->Parent())
                if (up->Number() == upper)
                    return kDamaged;
            // An element reached along several paths gets a node for each path, so even links
            // without a cycle can multiply quickly. The limit stops such growth.
            if (FTree.Count() >= kMaxNodes)
                return kDamaged;
            const int index = addEntry(upper);
            if (index < 0)
                return kDamaged;
            FTree.AddChild(node, upper, index);
        }
    }
    return kLoaded;
}

// Checks the shape mixer, dosing units, bunkers, and repeats it for each premix. In the demo line,
// mixer 28 leads through dosing unit 33 to premix bunker 23, which queues mixer 34 and, through
// it, dosing unit 35 with bunkers 24 to 26. A second mixer beside the first fails, and so does a
// dosing unit with nothing above it.
bool TTechSchema::CheckMixer(const TTechNode* node)
{
    // A premix's mixer is checked where its bunker is met, so the walk
    // keeps its own list of mixers to check instead of recursing.
    std::vector<const TTechNode*> mixers{node};
    while (!mixers.empty()) {
        const TTechNode* mixer = mixers.back();
        mixers.pop_back();
        if (!mixer || Info(mixer).ClassEquipment != ecAmalgamator)
            return false;
        if (mixer->NextSibling() && Info(mixer->NextSibling()).ClassEquipment == ecAmalgamator)
            return false;
        for (const auto& dozator : mixer->Children()) {
            if (Info(dozator.get()).ClassEquipment != ecDozator || dozator->Children().empty())
                return false;
            for (const auto& child : dozator->Children()) {
                const TInfEquipment& bunker = Info(child.get());
                if (bunker.ClassEquipment != ecBunker)
                    continue;
                // A bunker may be met only once in the whole line, premix branches included, so
                // one shared by two dosing units fails here.
                for (const TTechNode* met : FLoadBunker)
                    if (met->Number() == child->Number())
                        return false;
                FLoadBunker.push_back(child.get());
                const bool premix = bunker.ModelID == kPremixBunkerModelID;
                if (child->Children().empty()) {
                    if (premix)
                        return false;
                } else {
                    // Only a premix bunker may have something above it, and it must have
                    // something. Whether that is a mixer is tested when it is taken off the list.
                    if (!premix)
                        return false;
                    mixers.push_back(child->FirstChild());
                }
            }
        }
    }
    return true;
}

// Counts equipment lines rather than tree nodes, so it works even when the tree cannot be built.
// The demo line gives 26 bunkers, 25 without the premix. On false the counts may be partial.
bool TTechSchema::GetCountBunker(TCountBunker& count) const
{
    count = {};
    const QStringList lines = TTechSchemaText::ReadSectionValuesList(FText, TTechSchemaText::kEquipment);
    if (lines.isEmpty())
        return false;
    for (const QString& line : lines) {
        TInfEquipment info;
        if (!TTechSchemaText::ParserInfCode(line, info))
            return false;
        if (info.ClassEquipment != ecBunker)
            continue;
        ++count.TotalBunker;
        if (info.ModelID != kPremixBunkerModelID)
            ++count.WithouPremix;
    }
    return true;
}

TInfBunker TTechSchema::BunkerOf(const TTechNode* node) const
{
    const TInfEquipment& info = Info(node);
    TInfBunker bunker;
    bool ok = false;
    // The parameter's number is stored as it stands, not inverted: NotShredded=1 puts 1 into
    // Shredded. An absent or non-numeric parameter gives 0.
    const int notShredded = TTechSchemaText::GetParamValueByName(QStringLiteral("NotShredded"), info.Params).toInt(&ok);
    bunker.Shredded = ok ? static_cast<unsigned char>(notShredded) : 0;
    bunker.NumBunker = info.NumEquipment;
    bunker.AccountCapacity = info.TypeEquipment == kConsumableTankType;
    bunker.RawID = info.ModelID;
    return bunker;
}

void TTechSchema::SortInfBunkers(TListInfBunker& list)
{
    std::stable_sort(list.begin(), list.end(),
                     [](const TInfBunker& a, const TInfBunker& b) { return a.NumBunker < b.NumBunker; });
}

// Appends the bunkers directly under the dosing unit, leaving out the components of a premix, and
// then sorts the whole list, including entries the caller had already put in.
void TTechSchema::GetBunkersByDozator(const TTechNode* dozator, TListInfBunker& list) const
{
    if (!dozator)
        return;
    for (const auto& child : dozator->Children())
        if (Info(child.get()).ClassEquipment == ecBunker)
            list.push_back(BunkerOf(child.get()));
    SortInfBunkers(list);
}

TArrDozatorWithBunkers TTechSchema::GetDozatorWithBunkers()
{
    TArrDozatorWithBunkers result;
    if (!EnsureLoaded())
        return result;
    for (const TTechNode* node = FTree.First(); node; node = TTechTree::Next(node)) {
        const TInfEquipment& info = Info(node);
        if (info.ClassEquipment != ecDozator)
            continue;
        TBunkersByDozator entry;
        GetBunkersByDozator(node, entry.Bunkers);
        entry.Dozator = {info.ModelID, info.TypeEquipment};
        result.push_back(std::move(entry));
    }
    return result;
}

TListInfBunker TTechSchema::GetListInfBunker()
{
    TListInfBunker result;
    if (!EnsureLoaded())
        return result;
    for (const TTechNode* node = FTree.First(); node; node = TTechTree::Next(node))
        if (Info(node).ClassEquipment == ecBunker)
            result.push_back(BunkerOf(node));
    SortInfBunkers(result);
    return result;
}

TDynArrOfInt TTechSchema::GetListAccountCapacity()
{
    TDynArrOfInt result;
    if (!EnsureLoaded())
        return result;
    for (const TTechNode* node = FTree.First(); node; node = TTechTree::Next(node))
        if (Info(node).ClassEquipment == ecBunker && Info(node).TypeEquipment == kConsumableTankType)
            result.push_back(node->Number());
    return result;
}

void TTechSchema::GetChildBunkerByPremix(const TTechNode* premix, TDynArrOfInt& list) const
{
    // One walk of the whole subtree reaches the bunkers of nested premixes
    // as well; each is listed once, so that the premix's percentage, their
    // sum, counts each component once.
    if (!premix)
        return;
    // The walk starts past the premix bunker itself and stays inside its subtree. Nested premix
    // bunkers are passed through without being listed, because only raw bunkers are components.
    for (const TTechNode* node = TTechTree::NextWithin(premix, premix); node; node = TTechTree::NextWithin(node, premix)) {
        const TInfEquipment& info = Info(node);
        if (info.ClassEquipment == ecBunker && info.ModelID != kPremixBunkerModelID)
            list.push_back(node->Number());
    }
}

// Adds to what the list already holds; it is cleared only when no tree can be loaded. A number
// that is not a premix bunker leaves it unchanged.
void TTechSchema::GetChildBunkerByPremix(int premixNumber, TDynArrOfInt& list)
{
    if (!EnsureLoaded()) {
        list.clear();
        return;
    }
    for (const TTechNode* node = FTree.First(); node; node = TTechTree::Next(node)) {
        const TInfEquipment& info = Info(node);
        if (node->Number() == premixNumber && info.ClassEquipment == ecBunker && info.ModelID == kPremixBunkerModelID) {
            GetChildBunkerByPremix(node, list);
            return;
        }
    }
}

const TTechNode* TTechSchema::FirstBunkerNode(int numBunker)
{
    if (!EnsureLoaded())
        return nullptr;
    for (const TTechNode* node = FTree.First(); node; node = TTechTree::Next(node))
        if (node->Number() == numBunker && Info(node).ClassEquipment == ecBunker)
            return node;
    return nullptr;
}

const TTechNode* TTechSchema::GetParentByBunker(int numBunker, TParentID parent)
{
    const TTechNode* node = FirstBunkerNode(numBunker);
    if (!node)
        return nullptr;
    // One step up reaches the dosing unit, two the mixer and three the premix bunker that mixer
    // fills. From demo bunker 25 these are 35, 34 and 23. From bunker 5 the third step runs past
    // root mixer 28 and gives null.
    const int steps = parent == pid_Dozator ? 1 : parent == pid_Mixer ? 2 : 3;
    for (int i = 0; i < steps; ++i) {
        node = node->Parent();
        if (!node)
            return nullptr;
    }
    const int wanted = parent == pid_Dozator ? ecDozator : parent == pid_Mixer ? ecAmalgamator : ecBunker;
    return Info(node).ClassEquipment == wanted ? node : nullptr;
}

bool TTechSchema::IsPremix(int numBunker) { return GetParentByBunker(numBunker, pid_Premix) != nullptr; }

double TTechSchema::GetCapacityMixerByMixer(const TTechNode* mixer) const
{
    return mixer ? FSource.MixerCapacity(Info(mixer).ModelID) : 0.0;
}

double TTechSchema::GetCapacityMixerByDozator(const TTechNode* node) const
{
    if (!node)
        return 0.0;
    // Stops at the nearest mixer below the dosing unit, so a premix component gets its premix
    // mixer's capacity and not the main mixer's.
    for (const TTechNode* up = node->Parent(); up; up = up->Parent())
        if (Info(up).ClassEquipment == ecAmalgamator)
            return GetCapacityMixerByMixer(up);
    return 0.0;
}

double TTechSchema::GetCapacityMixerByBunker(int numBunker)
{
    // An unknown bunker gives a null dosing unit, which comes back as a capacity of 0.
    return GetCapacityMixerByDozator(GetParentByBunker(numBunker, pid_Dozator));
}

int TTechSchema::GetPosByNumEquipment(int numEquipment) const
{
    return TTechSchemaText::GetPosByNumEquipment(
        TTechSchemaText::ReadSectionValuesList(FText, TTechSchemaText::kEquipment), numEquipment);
}
