#include "dictionaries/reference/GuarantedQlt.h"

#include "core/QueryHelpers.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/ReferenceDictionaries.h"

TQltDctItem* TGuarantedQltItem::Qlt() const
{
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
    FGuarantedQltList.clear();
    FAdditionalQltList.clear();
    IGCFIBQuery q = ExecFIBSQL(FDct->Database(),
                               QStringLiteral("select QLT_ID, IS_ADDITIONAL_QLT from GUARANTED_QLT_LIST WHERE GQG_ID=?p"), {FID});
    for (; !q->Eof(); q->Next()) {
        const auto type = !q->Fields(1).IsNull() && q->Fields(1).AsInteger() != 0 ? gqitAdditional : gqitGuaranted;
        auto item = std::make_unique<TGuarantedQltItem>(this, q->Fields(0).AsInteger(), type);
        (type == gqitGuaranted ? FGuarantedQltList : FAdditionalQltList).push_back(std::move(item));
    }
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
    IGCFIBQuery q = ExecFIBSQL(Database(), QStringLiteral("select GQG_ID, GQG_NAME from GUARANTED_QLT_GROUPS order by 2"));
    for (; !q->Eof(); q->Next())
        FItems.push_back(std::make_unique<TGuarantedQltGroup>(this, q->Fields(0).AsInteger(), TrimmedText(q->Fields(1))));
}

TGuarantedQltGroup* TGuarantedQltDct::GetByID(int id) const
{
    for (const auto& group : FItems)
        if (group->ID() == id)
            return group.get();
    return nullptr;
}
