/*
 * Keeps the mapping of reported parameters and units in step between the items in memory and the
 * store. A new item takes its mapping from two dictionaries that the laboratory loads on first
 * use. A nutrient change goes from the item straight to the store, while a unit change passes
 * through the analysis, which also updates the laboratory's dictionary and the sibling items.
 * Items and analyses hold plain pointers to their owners, so the laboratory must outlive them.
 */
#include "quality/labimport/Laboratory.h"

#include <QByteArray>

// ---------------------------------------------------------------- item

void TAnalysisItem::SetQlt(int qltID)
{
    TLaboratory& lab = *FAnalysis->OwnerLaboratory();
    if (qltID != 0) {
        FQltID = qltID;
        lab.Store().MapQlt(lab.ID(), FSourceID, TExtQltRec{FQltID, FQltOnType});
    } else if (FQltID != 0) {
        // Clearing an item that has no nutrient leaves the store untouched.
        FQltID = 0;
        lab.Store().UnmapQlt(lab.ID(), FSourceID);
    }
}

void TAnalysisItem::SetMeasure(int measureID) { FAnalysis->MapMeasure(*this, measureID); }

void TAnalysisItem::SetQltOnType(int type)
{
    // Any value but 2 becomes 1. An unmapped item keeps the flag in memory only, and SetQlt writes
    // it once a nutrient is set.
    FQltOnType = type == 2 ? 2 : 1;
    if (FQltID != 0)
        SetQlt(FQltID);
}

// ---------------------------------------------------------------- analysis

void TAnalysis::SetID(const QString& id)
{
    FID = id;
    // The field is set directly and not through SetHotRawID, so a binding found in the store does
    // not count as a modification. Without one, the current row stays.
    const int bound = FOwnerLaboratory->Store().BoundHotRaw(FOwnerLaboratory->ID(), id);
    if (bound != 0)
        FHotRawID = bound;
}

void TAnalysis::SetHotRawID(int hotRawID)
{
    // Must come before the assignment, after which the two values would be equal.
    FModified = hotRawID != FHotRawID;
    FHotRawID = hotRawID;
}

int TAnalysis::AddItem(const QString& sourceID, const QString& sourceUnitName, double value)
{
    auto item = std::make_unique<TAnalysisItem>(this);
    item->FValue = value;
    item->FSourceID = sourceID;
    item->FSourceMeasureUnitName = sourceUnitName;
    // Needs the source id and unit name set above, as they are the lookup keys.
    ResolveMapping(*item);
    FItems.push_back(std::move(item));
    return Count() - 1;
}

TAnalysisItem& TAnalysis::Item(int index) const
{
    if (index < 0 || index >= Count())
        throw EArgumentOutOfRangeException(QStringLiteral("TAnalysis::Item %1").arg(index));
    return *FItems[size_t(index)];
}

TAnalysisItem* TAnalysis::ItemBySrcQltID(const QString& sourceID) const
{
    // With duplicate ids the first item added is returned.
    for (const auto& item : FItems)
        if (item->SourceID() == sourceID)
            return item.get();
    return nullptr;
}

QString TAnalysis::UnitKey(const TAnalysisItem& item) const
{
    return FOwnerLaboratory->HasNotMeasureUnits() ? item.SourceID() : item.SourceMeasureUnitName();
}

void TAnalysis::ResolveMapping(TAnalysisItem& item)
{
    // A parameter not found keeps the item's defaults: nutrient 0, type 1. The unit is looked up
    // on its own, so either can be known without the other.
    const auto& qlts = FOwnerLaboratory->ExtQltDct();
    if (auto it = qlts.find(item.SourceID()); it != qlts.end()) {
        item.FQltID = it->second.QltID;
        item.FQltOnType = it->second.QltOnType;
    }
    const auto& units = FOwnerLaboratory->MeaIDDct();
    if (auto it = units.find(UnitKey(item)); it != units.end())
        item.FMeasureID = it->second;
}

void TAnalysis::MapMeasure(TAnalysisItem& item, int measureID)
{
    if (FResyncCnt > 0)
        return;
    ++FResyncCnt;
    // Lowers the counter on every way out, including an exception from the store; otherwise later
    // unit changes would be ignored.
    struct TGuard {
        int& Count;
        ~TGuard() { --Count; }
    } guard{FResyncCnt};
    TLaboratory& lab = *FOwnerLaboratory;
    const QString key = UnitKey(item);
    // The store is written first, so if it throws, the dictionary and the items keep their old
    // unit.
    if (measureID != 0)
        lab.Store().MapMeasure(lab.ID(), key, measureID);
    else
        lab.Store().UnmapMeasure(lab.ID(), key);
    lab.SetMeaID(key, measureID);
    // With two items in "g/kg", mapping one gives both the same measure.
    for (const auto& other : FItems)
        if (UnitKey(*other) == key)
            other->FMeasureID = measureID;
    item.FMeasureID = measureID;
}

// ---------------------------------------------------------------- laboratory

TLaboratory::TLaboratory(int id, bool hasNotMeasureUnits, ILabImportStore& store)
    : FID(id), FHasNotMeasureUnits(hasNotMeasureUnits), FStore(store)
{
    if (const std::optional<TLabRow> row = FStore.Laboratory(FID)) {
        FName = row->Name;
        FSignature = row->Signature;
    }
}

TLaboratory::~TLaboratory() = default;

bool TLaboratory::FindSignature(const QByteArray& text) const
{
    // An empty signature would be found in any text, hence the first test. The search compares
    // UTF-8 bytes.
    return !FSignature.isEmpty() && text.contains(FSignature.toUtf8());
}

TAnalysis& TLaboratory::Analysis(int index) const
{
    if (index < 0 || index >= AnalysisCount())
        throw EArgumentOutOfRangeException(QStringLiteral("TLaboratory::Analysis %1").arg(index));
    return *FAnalysisList[size_t(index)];
}

TAnalysis* TLaboratory::ByID(const QString& id) const
{
    for (const auto& a : FAnalysisList)
        if (a->ID() == id)
            return a.get();
    return nullptr;
}

const std::map<QString, TExtQltRec>& TLaboratory::ExtQltDct()
{
    // An empty dictionary counts as loaded too, so the store is asked once even when nothing is
    // mapped.
    if (!FExtQltDct)
        FExtQltDct = FStore.ExtQlts(FID);
    return *FExtQltDct;
}

const std::map<QString, int>& TLaboratory::MeaIDDct()
{
    if (!FMeaIDDct)
        FMeaIDDct = FStore.Measures(FID);
    return *FMeaIDDct;
}

void TLaboratory::SetMeaID(const QString& key, int measureID)
{
    // Loads the dictionary first, as the lines below dereference it.
    MeaIDDct();
    if (measureID != 0)
        (*FMeaIDDct)[key] = measureID;
    else
        FMeaIDDct->erase(key);
}

TAnalysis& TLaboratory::NewAnalysis()
{
    // Destroys the earlier analyses with their items, so references to them must not be kept
    // across this call.
    FAnalysisList.clear();
    FAnalysisList.push_back(std::make_unique<TAnalysis>(this));
    return *FAnalysisList.back();
}
