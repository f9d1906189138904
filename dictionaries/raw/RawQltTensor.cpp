#include "dictionaries/raw/RawQltTensor.h"

#include "core/QueryHelpers.h"
#include "dictionaries/raw/Raw.h"
#include "dictionaries/reference/RawContext.h"

namespace {

const TRawTensorStorage& StorageOf(const TAbstQltTensorList* list)
{
    return static_cast<const TRawQltTensorList*>(list)->Storage();
}

} // namespace

const TRawTensorStorage& TRawTensorStorage::Of(TKind kind)
{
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
    const TAbstQltTensorValues* table = Owner();
    const TAbstQltTensorList* list = table->OwnerTensor()->Owner();
    ExecFIBSQL(list->Database(),
               QStringLiteral("update or insert into %1 (RQTQ_ID, DOSE, COEFF) values (?p1, ?p2, ?p3)").arg(StorageOf(list).PointTable),
               {table->ID(), Dose(), Coefficient()}, tran);
}

void TRawQltTensorValues::Load()
{
    const TAbstQltTensorList* list = OwnerTensor()->Owner();
    IGCFIBQuery q = ExecFIBSQL(
        Database(), QStringLiteral("select DOSE, COEFF from %1 where RQTQ_ID = ?p order by DOSE").arg(StorageOf(list).PointTable),
        {ID()});
    LoadPoints(*q);
}

void TRawQltTensorValues::DoSave(TFbTransaction* tran)
{
    const TAbstQltTensorList* list = OwnerTensor()->Owner();
    ExecFIBSQL(Database(),
               QStringLiteral("update or insert into %1 (RQTQ_ID, RQT_ID, QLT_ID, MEASURE_ID) values (?p1, ?p2, ?p3, ?p4)")
                   .arg(StorageOf(list).QltTable),
               {ID(), OwnerTensor()->ID(), QltID(), MeasureID() == 0 ? QVariant() : QVariant(MeasureID())}, tran);
}

void TRawQltTensorValues::DoDeletePoint(const TAbstQltTensorValue& point, TFbTransaction* tran)
{
    const TAbstQltTensorList* list = OwnerTensor()->Owner();
    ExecFIBSQL(Database(), QStringLiteral("delete from %1 where RQTQ_ID=?p1 and DOSE=?p2").arg(StorageOf(list).PointTable),
               {ID(), point.Dose()}, tran);
}

// ---------------------------------------------------------------------------
// Tensors

void TRawQltTensor::Load()
{
    SetLoaded(false);
    ClearValues();
    IGCFIBQuery q = ExecFIBSQL(Owner()->Database(),
                               QStringLiteral("select RQTQ_ID, QLT_ID, MEASURE_ID from %1 where rqt_id = ?p").arg(StorageOf(Owner()).QltTable),
                               {ID()});
    LoadTables(*q);
    TAbstQltTensor::Load();
}

int TRawQltTensor::NewValuesID(TAbstQltTensorValues& values)
{
    auto* list = static_cast<TRawQltTensorList*>(Owner());
    // A programme's recipes share the rows of one programme line.
    if (const TAbstQltTensor* shared = list->SharedTensor(BeastID()))
        if (const TAbstQltTensorValues* table = shared->GetQltTensorValues(values.QltID()))
            return table->ID();
    return static_cast<int>(GetNewID(list->Database(), list->Storage().QltGenerator));
}

void TRawQltTensor::DoSave(TFbTransaction* tran)
{
    auto* list = static_cast<TRawQltTensorList*>(Owner());
    const TRawTensorStorage& s = list->Storage();
    if (s.Kind == TRawTensorStorage::Recipe) {
        // An earlier row of the line and kind under another key is replaced;
        // the tensor's own row (and the tables below it) stays.
        ExecFIBSQL(list->Database(),
                   QStringLiteral("execute block (ARQT_ID INTEGER = ?, ARCPREP_ID INTEGER = ?, ABST_ID INTEGER = ?) as begin "
                                  "delete from %1  where RCPREP_ID = :ARCPREP_ID and BST_ID = :ABST_ID and RQT_ID <> :ARQT_ID; "
                                  "update or insert into %1 (RQT_ID, RCPREP_ID, BST_ID) values (:ARQT_ID, :ARCPREP_ID, :ABST_ID); "
                                  "end")
                       .arg(s.TensorTable),
                   {ID(), list->OwnerKey(), BeastID()}, tran);
        return;
    }
    ExecFIBSQL(list->Database(),
               QStringLiteral("update or insert into %1 (RQT_ID, %2, BST_ID) values (?p1, ?p2, ?p3)").arg(s.TensorTable, s.OwnerColumn),
               {ID(), list->OwnerKey(), BeastID()}, tran);
}

void TRawQltTensor::DoDeleteValues(const TAbstQltTensorValues& values, TFbTransaction* tran)
{
    ExecFIBSQL(Owner()->Database(), QStringLiteral("delete from %1 where RQTQ_ID=?p1").arg(StorageOf(Owner()).QltTable),
               {values.ID()}, tran);
}

// ---------------------------------------------------------------------------
// TRawQltTensorList

TRawQltTensorList::TRawQltTensorList(TRaw* ownerRaw) : FOwnerRaw(ownerRaw) {}

void TRawQltTensorList::SetModified(bool value)
{
    TAbstQltTensorList::SetModified(value);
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
    const IRawRecipe* rcp = FOwnerRaw && FOwnerRaw->IsRecipeLine() ? FOwnerRaw->OwnerRecipe() : nullptr;
    if (!rcp)
        return TRawTensorStorage::Of(TRawTensorStorage::Dictionary);
    return TRawTensorStorage::Of(rcp->FeedPrgID() != 0 ? TRawTensorStorage::FeedPrg : TRawTensorStorage::Recipe);
}

int TRawQltTensorList::OwnerKey() const
{
    if (!FOwnerRaw)
        return 0;
    return Storage().Kind == TRawTensorStorage::Dictionary ? FOwnerRaw->RawID() : FOwnerRaw->StorageID();
}

void TRawQltTensorList::Load()
{
    SetLoaded(false);
    ClearTensors();
    const TRawTensorStorage& s = Storage();
    const int rawID = FOwnerRaw ? FOwnerRaw->RawID() : 0;
    QString filter;
    QVariantList params;
    switch (s.Kind) {
    case TRawTensorStorage::Dictionary:
        filter = QStringLiteral("1=?p1 and RAW_ID=?p2");
        params = {1, rawID};
        break;
    case TRawTensorStorage::Recipe:
        filter = QStringLiteral("RCPREP_ID in (select r.rcprep_id from rcprep r where r.rcp_id=?p1 and r.raw_id=?p2)");
        params = {FOwnerRaw->OwnerRecipe()->RcpID(), rawID};
        break;
    case TRawTensorStorage::FeedPrg:
        filter = QStringLiteral("FEED_PRG_RAW_LIST_ID in (select f.FEED_PRG_RAW_LIST_ID from FEED_PRG_RAW_LIST f where "
                                "F.FEED_PRG_ID=?p1 and F.RAW_ID= ?p2)");
        params = {FOwnerRaw->OwnerRecipe()->FeedPrgID(), rawID};
        break;
    }
    IGCFIBQuery q = ExecFIBSQL(Database(), QStringLiteral("select RQT_ID, BST_ID from %1 where %2").arg(s.TensorTable, filter), params);
    for (; !q->Eof(); q->Next()) {
        auto tensor = std::make_unique<TRawQltTensor>(this, q->Fields(1).AsInteger());
        tensor->SetID(q->Fields(0).AsInteger());
        tensor->Load();
        AddLoadedTensor(std::move(tensor));
    }
    TAbstQltTensorList::Load();
}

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
    if (const TAbstQltTensor* shared = SharedTensor(tensor.BeastID()))
        return shared->ID();
    return static_cast<int>(GetNewID(Database(), Storage().TensorGenerator));
}

void TRawQltTensorList::DoDeleteTensor(const TAbstQltTensor& tensor, TFbTransaction* tran)
{
    ExecFIBSQL(Database(), QStringLiteral("delete from %1 where RQT_ID=?p1").arg(Storage().TensorTable), {tensor.ID()}, tran);
}
