/*
 * Reads and writes dose-response tensors of a raw material through TRawTensorStore, in one of
 * three table sets. Points, dose tables and tensors keep no storage choice of their own: each
 * climbs its owner chain to the list, which derives the table set from its raw material at every
 * call. Loading runs downward from list to tensor to dose table, each level needing the key set by
 * the level above. New keys come from the store unless another recipe of the same feed programme
 * already holds the matching tensor or table, whose key is then reused.
 */
#include "dictionaries/raw/RawQltTensor.h"

#include "dictionaries/raw/Raw.h"
#include "dictionaries/raw/storage/RawTensorStore.h"
#include "dictionaries/reference/RawContext.h"

namespace {

// The cast is unchecked, so these tensor classes may only live in a TRawQltTensorList.
const TRawTensorStorage& StorageOf(const TAbstQltTensorList* list)
{
    return static_cast<const TRawQltTensorList*>(list)->Storage();
}

} // namespace

const TRawTensorStorage& TRawTensorStorage::Of(TKind kind)
{
    // Function-local statics are built once and live until the program ends, so callers may keep
    // the returned reference.
    static const TRawTensorStorage dictionary{QStringLiteral("RAW_QLT_TENSOR"), QStringLiteral("RAW_ID"),
                                              QStringLiteral("RAW_QLT_TENSOR_QLT"), QStringLiteral("RAW_QLT_TENSOR_VALUES"),
                                              QStringLiteral("RAW_QLT_TENSOR_GEN"), QStringLiteral("RAW_QLT_TENSOR_QLT_GEN"),
                                              Dictionary};
    static const TRawTensorStorage recipe{QStringLiteral("RCP_RAW_QLT_TENSOR"), QStringLiteral("RCPREP_ID"),
                                          QStringLiteral("RCP_RAW_QLT_TENSOR_QLT"), QStringLiteral("RCP_RAW_QLT_TENSOR_VALUES"),
                                          QStringLiteral("RCP_RAW_QLT_TENSOR_GEN"), QStringLiteral("RCP_RAW_QLT_TENSOR_QLT_GEN"),
                                          Recipe};
    static const TRawTensorStorage feedPrg{QStringLiteral("FP_RAW_QLT_TENSOR"), QStringLiteral("FEED_PRG_RAW_LIST_ID"),
                                           QStringLiteral("FP_RAW_QLT_TENSOR_QLT"), QStringLiteral("FP_RAW_QLT_TENSOR_VALUES"),
                                           QStringLiteral("FP_RAW_QLT_TENSOR_GEN"), QStringLiteral("FP_RAW_QLT_TENSOR_QLT_GEN"),
                                           FeedPrg};
    switch (kind) {
    case Recipe:
        return recipe;
    case FeedPrg:
        return feedPrg;
    case Dictionary:
        break;
    }
    return dictionary;
}

// ---------------------------------------------------------------------------
// Points and dose tables

void TRawQltTensorValue::DoSave(TFbTransaction* tran)
{
    // A point has no key of its own: it is written under its table's key and its dose, so the
    // table must have its key by now.
    const TAbstQltTensorValues* table = Owner();
    const TAbstQltTensorList* list = table->OwnerTensor()->Owner();
    TRawTensorStore(list->Database(), StorageOf(list), tran).WritePoint(table->ID(), Dose(), Coefficient());
}

void TRawQltTensorValues::Load()
{
    const TAbstQltTensorList* list = OwnerTensor()->Owner();
    LoadPoints(TRawTensorStore(Database(), StorageOf(list)).Points(ID()));
}

void TRawQltTensorValues::DoSave(TFbTransaction* tran)
{
    const TAbstQltTensorList* list = OwnerTensor()->Owner();
    TRawTensorStore(Database(), StorageOf(list), tran).WriteTable(ID(), OwnerTensor()->ID(), QltID(), MeasureID());
}

void TRawQltTensorValues::DoDeletePoint(const TAbstQltTensorValue& point, TFbTransaction* tran)
{
    const TAbstQltTensorList* list = OwnerTensor()->Owner();
    // Within a table the dose alone identifies the point to delete.
    TRawTensorStore(Database(), StorageOf(list), tran).DeletePoint(ID(), point.Dose());
}

// ---------------------------------------------------------------------------
// Tensors

void TRawQltTensor::Load()
{
    SetLoaded(false);
    ClearValues();
    // Needs the tensor's key, so SetID has to come before Load.
    LoadTables(TRawTensorStore(Owner()->Database(), StorageOf(Owner())).Tables(ID()));
    TAbstQltTensor::Load();
}

// Shares a table key only when the shared tensor has a table for the same nutrient; otherwise the
// table gets a new key, even under a shared tensor.
int TRawQltTensor::NewValuesID(TAbstQltTensorValues& values)
{
    auto* list = static_cast<TRawQltTensorList*>(Owner());
    // A programme's recipes share the rows of one programme line.
    if (const TAbstQltTensor* shared = list->SharedTensor(BeastID()))
        if (const TAbstQltTensorValues* table = shared->GetQltTensorValues(values.QltID()))
            return table->ID();
    return TRawTensorStore(list->Database(), list->Storage()).NewTableID();
}

void TRawQltTensor::DoSave(TFbTransaction* tran)
{
    auto* list = static_cast<TRawQltTensorList*>(Owner());
    TRawTensorStore(list->Database(), list->Storage(), tran).WriteTensor(ID(), list->OwnerKey(), BeastID());
}

void TRawQltTensor::DoDeleteValues(const TAbstQltTensorValues& values, TFbTransaction* tran)
{
    TRawTensorStore(Owner()->Database(), StorageOf(Owner()), tran).DeleteTable(values.ID());
}

// ---------------------------------------------------------------------------
// TRawQltTensorList

TRawQltTensorList::TRawQltTensorList(TRaw* ownerRaw) : FOwnerRaw(ownerRaw) {}

void TRawQltTensorList::SetModified(bool value)
{
    TAbstQltTensorList::SetModified(value);
    // Marks made while the list is still loading stay off the raw material, so reading does not
    // make it look edited. Clearing the mark never clears the raw's, which may have other changes.
    if (value && Loaded() && FOwnerRaw)
        FOwnerRaw->SetModified(true);
}

TFbDatabase* TRawQltTensorList::Database() const
{
    return RawsOf(FOwnerRaw).MainDatabase();
}

IRawContext& TRawQltTensorList::Raws() const { return RawsOf(FOwnerRaw); }

const TRawTensorStorage& TRawQltTensorList::Storage() const
{
    // A recipe line without a recipe counts as a dictionary raw.
    const IRawRecipe* rcp = FOwnerRaw && FOwnerRaw->IsRecipeLine() ? FOwnerRaw->OwnerRecipe() : nullptr;
    if (!rcp)
        return TRawTensorStorage::Of(TRawTensorStorage::Dictionary);
    return TRawTensorStorage::Of(rcp->FeedPrgID() != 0 ? TRawTensorStorage::FeedPrg : TRawTensorStorage::Recipe);
}

int TRawQltTensorList::OwnerKey() const
{
    if (!FOwnerRaw)
        return 0;
    // For raw 7 on a line with storage key 52, this gives 7 in the dictionary tables and 52 in the
    // recipe or programme tables.
    return Storage().Kind == TRawTensorStorage::Dictionary ? FOwnerRaw->RawID() : FOwnerRaw->StorageID();
}

void TRawQltTensorList::Load()
{
    SetLoaded(false);
    ClearTensors();
    const TRawTensorStorage& s = Storage();
    const int rawID = FOwnerRaw ? FOwnerRaw->RawID() : 0;
    int ownerID = 0;
    // No null check is needed in these branches: Storage gives Recipe or FeedPrg only for an owner
    // raw that has a recipe. Rows are looked up by recipe or programme key plus raw key, while
    // OwnerKey is what gets written; for a dictionary raw ownerID stays 0.
    if (s.Kind == TRawTensorStorage::Recipe)
        ownerID = FOwnerRaw->OwnerRecipe()->RcpID();
    else if (s.Kind == TRawTensorStorage::FeedPrg)
        ownerID = FOwnerRaw->OwnerRecipe()->FeedPrgID();
    for (const TRawTensorRow& row : TRawTensorStore(Database(), s).Tensors(ownerID, rawID)) {
        auto tensor = std::make_unique<TRawQltTensor>(this, row.BeastID);
        tensor->SetID(row.ID);
        tensor->Load();
        AddLoadedTensor(std::move(tensor));
    }
    TAbstQltTensorList::Load();
}

// Takes the first match in the module's recipe order, skipping the owner's own recipe by key. The
// tensor still belongs to the other line's list, so callers here only read keys from it.
TAbstQltTensor* TRawQltTensorList::SharedTensor(int beastID) const
{
    if (Storage().Kind != TRawTensorStorage::FeedPrg)
        return nullptr;
    const IRawRecipe* own = FOwnerRaw->OwnerRecipe();
    const IRawRecipeSet* module = own->OwnerDataModule();
    if (!module)
        return nullptr;
    for (int i = 0; i < module->GetRcpCount(); ++i) {
        const IRawRecipe* rcp = module->GetRcp(i);
        if (!rcp || rcp->RcpID() == own->RcpID())
            continue;
        for (TRaw* line : rcp->LinesOfRaw(FOwnerRaw->RawID()))
            if (TAbstQltTensor* tensor = line->RawQltTensorList().GetByBeastID(beastID))
                return tensor;
    }
    return nullptr;
}

int TRawQltTensorList::NewTensorID(TAbstQltTensor& tensor)
{
    // Reusing the key makes both lines save to one tensor row instead of adding a second for the
    // same animal kind.
    if (const TAbstQltTensor* shared = SharedTensor(tensor.BeastID()))
        return shared->ID();
    return TRawTensorStore(Database(), Storage()).NewTensorID();
}

void TRawQltTensorList::DoDeleteTensor(const TAbstQltTensor& tensor, TFbTransaction* tran)
{
    TRawTensorStore(Database(), Storage(), tran).DeleteTensor(tensor.ID());
}
