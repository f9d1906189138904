/*
 * Holds nutrient lists as a tree: the dictionary owns groups, groups own items, and raw pointers
 * lead back up. Loading has two stages, first the keys and names of the groups, then the members
 * of a group when one of its parts is asked for. The back pointers require the dictionary to
 * outlive its groups in use.
 */
#include "dictionaries/reference/GuarantedQlt.h"

#include "dictionaries/reference/storage/RefListsStore.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/ReferenceDictionaries.h"

TQltDctItem* TGuarantedQltItem::Qlt() const
{
    // Only the key is stored, so the nutrient is looked up on each call; a missing link on the way
    // up ends in null.
    const TGuarantedQltDct* lists = FOwnerGroup ? FOwnerGroup->OwnerDct() : nullptr;
    const TAppContext* context = lists ? lists->Context() : nullptr;
    TQltDct* nutrients = context ? context->Dct<TQltDct>(OwnedDct::QltDct) : nullptr;
    return nutrients ? nutrients->GetByID(FQltID) : nullptr;
}

TGuarantedQltGroup::TGuarantedQltGroup(TGuarantedQltDct* ownerDct, int id, const QString& name)
    : FID(id), FDct(ownerDct), FName(name)
{}

const TGuarantedQltList& TGuarantedQltGroup::GuarantedQltList()
{
    // The flag decides, not emptiness, so a list without members is not queried again on every
    // call.
    if (!FLoaded)
        Load();
    return FGuarantedQltList;
}

const TGuarantedQltList& TGuarantedQltGroup::AdditionalQltList()
{
    if (!FLoaded)
        Load();
    return FAdditionalQltList;
}

void TGuarantedQltGroup::Load()
{
    // Clearing both parts makes a repeated call replace the members, and destroys items handed out
    // before.
    FGuarantedQltList.clear();
    FAdditionalQltList.clear();
    for (const TGuarantedQltRow& row : TGuarantedQltStore(FDct->Database()).Members(FID)) {
        const auto type = row.Additional ? gqitAdditional : gqitGuaranted;
        auto item = std::make_unique<TGuarantedQltItem>(this, row.QltID, type);
        (type == gqitGuaranted ? FGuarantedQltList : FAdditionalQltList).push_back(std::move(item));
    }
    // Set last, so a first read that throws is tried again on the next request.
    FLoaded = true;
}

TGuarantedQltDct::TGuarantedQltDct(const TAppContext* context) : FContext(&RequiredContext(context, "A dictionary")) {}

TFbDatabase* TGuarantedQltDct::Database() const
{
    return MainDatabaseOf(FContext);
}

void TGuarantedQltDct::Load()
{
    FItems.clear();
    for (const TFermentCategoryRow& group : TGuarantedQltStore(Database()).Groups())
        FItems.push_back(std::make_unique<TGuarantedQltGroup>(this, group.ID, group.Name));
}

TGuarantedQltGroup* TGuarantedQltDct::GetByID(int id) const
{
    for (const auto& group : FItems)
        if (group->ID() == id)
            return group.get();
    return nullptr;
}
