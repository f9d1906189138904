/*
 * Keeps the input limits of one product in memory, finds the row that applies to a raw material,
 * and writes changes back through the storage class. Load reads the product's set key first and
 * then the rows of that set and of the product. Saving leaves the modified marks in place, and
 * MarkSaved clears them as a separate step. Rows belong to the list and reach the product, the
 * database and the dictionary only through it, so a row needs an owner before it is saved or
 * deleted. The rest is the catalogue of norm sets and the rules for naming, changing and copying
 * them.
 */
#include "dictionaries/raw/RawInputNorms.h"

#include "platform/base/Values.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/storage/RawInputNormsStorage.h"
#include "dictionaries/reference/RawContext.h"
#include "dictionaries/reference/RefDatabase.h"
#include "localisation/LCStrings.h"

#include <algorithm>

namespace {
// The database of the norms a row belongs to; a row outside any has none.
TFbDatabase* DatabaseOf(const TRawInputNorms* norms)
{
    if (!norms)
        RaiseMissingRawContext("An input norm row");
    return norms->Raws().MainDatabase();
}
} // namespace

// ---------------------------------------------------------------------------
// TRawInputNormValue

std::unique_ptr<TRawInputNormValue> TRawInputNormValue::CreateNew(TRawInputNorms* owner, int rawID, int rawGroupID)
{
    auto row = std::make_unique<TRawInputNormValue>(owner);
    // Both keys must be in place before InitKey, which looks at FRawID to choose between the
    // product's key and the set's. The new row is not in the owner's list yet; that takes a call
    // of Add.
    row->FRawID = rawID;
    row->FRawGroupID = rawGroupID;
    row->InitKey();
    row->FModified = true;
    return row;
}

void TRawInputNormValue::SetRawMin(double value)
{
    if (value == FRawMin)
        return;
    FRawMin = value;
    FModified = true;
}

void TRawInputNormValue::SetRawMax(double value)
{
    if (value == FRawMax)
        return;
    FRawMax = value;
    FModified = true;
}

QString TRawInputNormValue::RawName() const
{
    // A row outside any norms names nothing.
    if (const TRawDct* raws = FOwner ? AppRawDct(FOwner->Raws()) : nullptr) {
        // A raw key the dictionary does not find falls through to the group, and a row with
        // neither found gets the placeholder text.
        if (const TRaw* raw = FRawID != 0 ? raws->GetByID(FRawID) : nullptr)
            return raw->Name();
        if (const TRawGroup* group = FRawGroupID != 0 ? raws->GetGroup(FRawGroupID) : nullptr)
            return group->Name();
    }
    return LC("не определено");
}

void TRawInputNormValue::InitKey()
{
    // A key once given is kept. 0 counts as not given, so a row whose owner had no key yet can be
    // keyed by a later call. In product 40 with norm set -2, a row of raw 15 gets key 40 and a row
    // of group 7 gets key -2.
    if (FRowID != 0 || !FOwner)
        return;
    FRowID = FRawID != 0 ? FOwner->OwnerProdID() : FOwner->RawInputNormID();
    FModified = true;
}

void TRawInputNormValue::Assign(const TRawInputNormValue& source)
{
    // The owner is not copied: the row stays with its own list. The row key is taken over as it
    // is, and TRawInputNorms::Assign then replaces it in rows of a raw material.
    FRowID = source.FRowID;
    FRawID = source.FRawID;
    FRawGroupID = source.FRawGroupID;
    FRawMin = source.FRawMin;
    FRawMax = source.FRawMax;
    FOptimalMin = source.FOptimalMin;
    FOptimalMax = source.FOptimalMax;
    FModified = true;
}

bool TRawInputNormValue::Save(TFbTransaction* tran)
{
    // A row with neither a raw nor a group has nothing to be stored under and is skipped. The
    // modified mark survives the write until TRawInputNorms::MarkSaved clears it.
    if (!FModified || (FRawID == 0 && FRawGroupID == 0))
        return false;
    TFbDatabase* db = DatabaseOf(FOwner);
    RunInTransaction(db, tran, [&](TFbTransaction* tr) {
        TRawInputNormsStorage(db, tr).WriteRow({FRowID, FRawGroupID, FRawID, FRawMin, FRawMax, FOptimalMin, FOptimalMax});
    });
    return true;
}

void TRawInputNormValue::Delete(TFbTransaction* tran)
{
    TFbDatabase* db = DatabaseOf(FOwner);
    RunInTransaction(db, tran, [&](TFbTransaction* tr) {
        TRawInputNormsStorage(db, tr).DeleteRow({FRowID, FRawGroupID, FRawID, 0, 0, 0, 0});
    });
    // The record goes first, while the keys can still be read; if that throws, the row stays in
    // the list. No member may be used after Remove.
    if (FOwner)
        FOwner->Remove(this); // frees this row
}

// ---------------------------------------------------------------------------
// TRawInputNorms

TFbDatabase* TRawInputNorms::Database() const
{
    return Raws().MainDatabase();
}

IRawContext& TRawInputNorms::Raws() const
{
    if (!FOwner)
        RaiseMissingRawContext("The input norms");
    return FOwner->NormsRaws();
}

int TRawInputNorms::RawInputNormID() const
{
    // The fixed set decides which rows are read and how group rows are keyed. FRawInputNormID
    // keeps the stored key, and that one is what Save writes.
    return FOwner && FOwner->NormsOwnerID() == RacionProductID ? RacionNormSetID : FRawInputNormID;
}

QString TRawInputNorms::RawInputNormName() const
{
    return FOwner && FOwner->NormsOwnerID() == RacionProductID ? LC("Рационы для дойных коров") : FRawInputNormName;
}

void TRawInputNorms::SetRawInputNormID(int value)
{
    if (value == FRawInputNormID)
        return;
    // The key has to change before LoadRows, which picks the set by it. The reload destroys the
    // present rows, so unsaved edits in them are lost and row pointers taken earlier become
    // invalid.
    FRawInputNormID = value;
    LoadRows(FOwner ? FOwner->NormsTransaction() : nullptr);
    FModified = true;
}

bool TRawInputNorms::Modified() const
{
    return FModified || std::any_of(FItems.begin(), FItems.end(), [](const auto& row) { return row->Modified(); });
}

TRawInputNormValue* TRawInputNorms::Add(std::unique_ptr<TRawInputNormValue> row)
{
    FItems.push_back(std::move(row));
    return FItems.back().get();
}

TRawInputNormValue* TRawInputNorms::GetByRawID(int rawID) const
{
    // A group row carries raw key 0, so a search for 0 would otherwise return the first group row.
    if (rawID == 0)
        return nullptr;
    const auto it = std::find_if(FItems.begin(), FItems.end(), [rawID](const auto& row) { return row->RawID() == rawID; });
    return it == FItems.end() ? nullptr : it->get();
}

TRawInputNormValue* TRawInputNorms::GetByRawGroupID(int rawGroupID) const
{
    if (rawGroupID == 0)
        return nullptr;
    const auto it = std::find_if(FItems.begin(), FItems.end(),
                                 [rawGroupID](const auto& row) { return row->RawGroupID() == rawGroupID; });
    return it == FItems.end() ? nullptr : it->get();
}

TRawInputNormValue* TRawInputNorms::GetNormByID(int rowID) const
{
    const auto it = std::find_if(FItems.begin(), FItems.end(), [rowID](const auto& row) { return row->RowID() == rowID; });
    return it == FItems.end() ? nullptr : it->get();
}

TRawInputNormValue* TRawInputNorms::GetNormsForRawMaterial(const TRaw& raw) const
{
    // The raw's group in the dictionary: a price-list row or a recipe line
    // stands for the dictionary raw of its key.
    const TRawDct* raws = AppRawDct(Raws());
    const TRaw* own = raws ? raws->GetByID(raw.RawID()) : nullptr;
    // A raw the dictionary does not know is looked up by the group it carries itself.
    const int groupID = own ? own->GroupID() : raw.GroupID();
    if (TRawInputNormValue* row = GetByRawGroupID(groupID))
        return row;
    if (raws) {
        auto* node = raws->DctTree()->GetNodeByID(groupID);
        if (!node)
            return nullptr;
        // The walk goes upwards and stops at the first group with a row. For a raw in group 12
        // under 5 under 1, with rows for 5 and 1, the row of 5 is returned. A parent node without
        // an item is passed over.
        for (auto* parent = node->TypedParent(); parent; parent = parent->TypedParent())
            if (TRawInputNormValue* row = parent->Item() ? GetByRawGroupID(parent->Item()->ID()) : nullptr)
                return row;
    }
    return GetByRawID(raw.RawID());
}

void TRawInputNorms::Load(TFbTransaction* tran)
{
    // Cleared first, so that a product without a stored set ends with key 0 and no name instead of
    // those of an earlier load.
    FRawInputNormID = 0;
    FRawInputNormName.clear();
    const int prodID = FOwner ? FOwner->NormsOwnerID() : 0;
    if (const std::optional<TRawInputNorm> set = TRawInputNormsStorage(Database(), tran).ProductNormSet(prodID)) {
        FRawInputNormID = set->RawInputNormID;
        FRawInputNormName = set->RawInputNormName;
    }
    LoadRows(tran);
    FModified = false;
    FLoaded = true;
}

void TRawInputNorms::LoadRows(TFbTransaction* tran)
{
    FItems.clear();
    const TRawDct* raws = AppRawDct(Raws());
    const TRawInputNormsStorage store(Database(), tran);
    const auto read = [&](const std::vector<TInputNormRow>& stored) {
        for (const TInputNormRow& s : stored) {
            auto row = std::make_unique<TRawInputNormValue>(this);
            row->FRowID = s.RowID;
            row->FRawGroupID = s.RawGroupID;
            row->FRawID = s.RawID;
            row->FRawMin = s.RawMin;
            row->FRawMax = s.RawMax;
            row->FOptimalMin = s.OptimalMin;
            row->FOptimalMax = s.OptimalMax;
            // A premix goes in at its concentration at least.
            const TRaw* raw = raws && row->FRawID != 0 ? raws->GetByID(row->FRawID) : nullptr;
            // With a concentration of 2, stored limits of 1 and 5 become 2 and 2, while limits of
            // 3 and 5 stay as they are.
            if (raw && raw->IsPremix() && raw->PremixConc() > row->FRawMin) {
                row->FRawMin = raw->PremixConc();
                row->FRawMax = raw->PremixConc();
            }
            // The row counts as unchanged even when the premix limits were just adjusted, so
            // loading alone never causes a write.
            row->FModified = false;
            FItems.push_back(std::move(row));
        }
    };
    // Set rows go in ahead of the product's own. The searches return the first match, so if a set
    // and a product share a key number, GetNormByID finds the set's row.
    read(store.SetRows(RawInputNormID()));
    read(store.ProductRows(FOwner ? FOwner->NormsOwnerID() : 0));
}

void TRawInputNorms::InitKey()
{
    // An existing key is kept. The modified mark makes the next Save write the new key for the
    // product.
    if (FRawInputNormID == 0) {
        FRawInputNormID = TRawInputNormsStorage(Database()).NewNormSetID();
        FModified = true;
    }
}

void TRawInputNorms::Assign(const TRawInputNorms& source)
{
    // Copying a list onto itself would append to FItems while walking it.
    if (&source == this)
        return;
    FRawInputNormID = source.FRawInputNormID;
    FRawInputNormName = source.FRawInputNormName;
    for (const auto& from : source.FItems) {
        auto row = std::make_unique<TRawInputNormValue>(this);
        row->Assign(*from);
        // A product's own row belongs to the product that receives it.
        if (row->FRawID != 0)
            row->FRowID = FOwner ? FOwner->NormsOwnerID() : 0;
        FItems.push_back(std::move(row));
    }
    FModified = true;
    FLoaded = true;
}

bool TRawInputNorms::Save(TFbTransaction* tran)
{
    bool result = false;
    if (FModified) {
        TRawInputNormsStorage(Database(), tran).SetProductNormSet(FOwner ? FOwner->NormsOwnerID() : 0, FRawInputNormID);
        result = true;
    }
    // The call stands to the left of the || so that it runs for every row; the other way round,
    // the first write would keep the remaining rows from being saved.
    for (const auto& row : FItems)
        result = row->Save(tran) || result;
    return result;
}

void TRawInputNorms::MarkSaved()
{
    FModified = false;
    for (const auto& row : FItems)
        row->SetModified(false);
}

void TRawInputNorms::Remove(const TRawInputNormValue* row)
{
    // The row is matched by address, not by key, since several rows can share one RowID. A pointer
    // that is not in the list changes nothing.
    FItems.erase(std::remove_if(FItems.begin(), FItems.end(), [row](const auto& own) { return own.get() == row; }),
                 FItems.end());
}

// ---------------------------------------------------------------------------
// TRawInputNormsDct

void TRawInputNormsDct::Load(TFbDatabase* db, TFbTransaction* tran)
{
    // A reload invalidates the pointers GetByID has handed out. Should a key come twice, the later
    // set replaces the earlier one.
    FItems.clear();
    for (const TRawInputNorm& norm : TRawInputNormsStorage(db, tran).NormSets())
        FItems[norm.RawInputNormID] = norm;
}

const TRawInputNorm* TRawInputNormsDct::GetByID(int id) const
{
    const auto it = FItems.find(id);
    return it == FItems.end() ? nullptr : &it->second;
}

// ---------------------------------------------------------------------------
// The norm-set window's operations

QString RawInputNormSets::NewSetName()
{
    return LC("Новые рекомендации");
}

bool RawInputNormSets::CanEdit(int normSetID, bool developerMode)
{
    // Set -4 can be changed in either mode, sets 0 and 3 only in developer mode.
    return normSetID < 0 || developerMode;
}

bool RawInputNormSets::CanDelete(int normSetID)
{
    return normSetID < 0;
}

QString RawInputNormSets::CopyName(const QString& sourceName)
{
    QString name = sourceName.trimmed();
    // A trimmed name of 252 characters loses its last one, so that with the plus sign it is 252
    // long again.
    if (name.length() == 252)
        name.truncate(251);
    return name + QLatin1Char('+');
}

void RawInputNormSets::Copy(TFbDatabase* db, TFbTransaction* tran, int sourceID, int newID)
{
    TRawInputNormsStorage(db, tran).CopyNorm(sourceID, newID);
}
