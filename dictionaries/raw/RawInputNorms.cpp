#include "dictionaries/raw/RawInputNorms.h"

#include "core/QueryHelpers.h"
#include "platform/base/Values.h"
#include "dictionaries/raw/RawDct.h"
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
        if (const TRaw* raw = FRawID != 0 ? raws->GetByID(FRawID) : nullptr)
            return raw->Name();
        if (const TRawGroup* group = FRawGroupID != 0 ? raws->GetGroup(FRawGroupID) : nullptr)
            return group->Name();
    }
    return LC("не определено");
}

void TRawInputNormValue::InitKey()
{
    if (FRowID != 0 || !FOwner)
        return;
    FRowID = FRawID != 0 ? FOwner->OwnerProdID() : FOwner->RawInputNormID();
    FModified = true;
}

void TRawInputNormValue::Assign(const TRawInputNormValue& source)
{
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
    if (!FModified || (FRawID == 0 && FRawGroupID == 0))
        return false;
    TFbDatabase* db = DatabaseOf(FOwner);
    RunInTransaction(db, tran, [&](TFbTransaction* tr) {
        if (FRawID != 0)
            ExecFIBSQL(db,
                       QStringLiteral("update or insert into prod_inorm (prod_id, raw_id, raw_min, raw_max) values (:prod_id, "
                                      ":raw_id, :raw_min, :raw_max)"),
                       {FRowID, FRawID, FRawMin, FRawMax}, tr);
        else
            ExecFIBSQL(db,
                       QStringLiteral("update or insert into raw_input_norm_values (raw_input_norm_id, raw_group_id, raw_min, "
                                      "raw_max, optimal_min, optimal_max) values (:raw_input_norm_id, :raw_group_id, "
                                      ":raw_min, :raw_max, :optimal_min, :optimal_max)"),
                       {FRowID, FRawGroupID, FRawMin, FRawMax, FOptimalMin, FOptimalMax}, tr);
    });
    return true;
}

void TRawInputNormValue::Delete(TFbTransaction* tran)
{
    TFbDatabase* db = DatabaseOf(FOwner);
    RunInTransaction(db, tran, [&](TFbTransaction* tr) {
        if (FRawID != 0)
            ExecFIBSQL(db, QStringLiteral("delete from PROD_INORM where PROD_ID = ? and RAW_ID = ?"), {FRowID, FRawID}, tr);
        else
            ExecFIBSQL(db, QStringLiteral("delete from RAW_INPUT_NORM_VALUES where RAW_INPUT_NORM_ID = ? and RAW_GROUP_ID = ?"),
                       {FRowID, FRawGroupID}, tr);
    });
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
    const int groupID = own ? own->GroupID() : raw.GroupID();
    if (TRawInputNormValue* row = GetByRawGroupID(groupID))
        return row;
    if (raws) {
        auto* node = raws->DctTree()->GetNodeByID(groupID);
        if (!node)
            return nullptr;
        for (auto* parent = node->TypedParent(); parent; parent = parent->TypedParent())
            if (TRawInputNormValue* row = parent->Item() ? GetByRawGroupID(parent->Item()->ID()) : nullptr)
                return row;
    }
    return GetByRawID(raw.RawID());
}

void TRawInputNorms::Load(TFbTransaction* tran)
{
    FRawInputNormID = 0;
    FRawInputNormName.clear();
    const int prodID = FOwner ? FOwner->NormsOwnerID() : 0;
    IGCFIBQuery q = ExecFIBSQL(Database(),
                               QStringLiteral("select pd.raw_input_norm_id, rn.raw_input_norm_name from prod_dict pd join "
                                              "v_raw_input_norms rn on rn.raw_input_norm_id=pd.raw_input_norm_id where "
                                              "pd.raw_id=:p"),
                               {prodID}, tran);
    if (!q->Eof()) {
        FRawInputNormID = q->Fields(0).AsInteger();
        FRawInputNormName = TrimmedText(q->Fields(1));
    }
    q->Close();
    LoadRows(tran);
    FModified = false;
    FLoaded = true;
}

void TRawInputNorms::LoadRows(TFbTransaction* tran)
{
    FItems.clear();
    const TRawDct* raws = AppRawDct(Raws());
    const auto read = [&](const QString& sql, int key) {
        IGCFIBQuery q = ExecFIBSQL(Database(), sql, {key}, tran);
        for (; !q->Eof(); q->Next()) {
            auto row = std::make_unique<TRawInputNormValue>(this);
            row->FRowID = IntColumn(*q, "ROW_ID");
            row->FRawGroupID = IntColumn(*q, "RAW_GROUP_ID");
            row->FRawID = IntColumn(*q, "RAW_ID");
            row->FRawMin = DoubleColumn(*q, "RAW_MIN");
            row->FRawMax = DoubleColumn(*q, "RAW_MAX");
            row->FOptimalMin = DoubleColumn(*q, "OPTIMAL_MIN");
            row->FOptimalMax = DoubleColumn(*q, "OPTIMAL_MAX");
            // A premix goes in at its concentration at least.
            const TRaw* raw = raws && row->FRawID != 0 ? raws->GetByID(row->FRawID) : nullptr;
            if (raw && raw->IsPremix() && raw->PremixConc() > row->FRawMin) {
                row->FRawMin = raw->PremixConc();
                row->FRawMax = raw->PremixConc();
            }
            row->FModified = false;
            FItems.push_back(std::move(row));
        }
        q->Close();
    };
    read(QStringLiteral("select raw_input_norm_id as row_id, r.raw_group_id, cast(0 as integer) raw_id, raw_min, raw_max, "
                        "optimal_min, optimal_max from raw_input_norm_values r, v_raw_groups rg where "
                        "r.raw_input_norm_id=:p and rg.raw_group_id=r.raw_group_id order by rg.sequence_id"),
         RawInputNormID());
    read(QStringLiteral("select prod_id as row_id, p.raw_id, cast(0 as integer) raw_group_id, raw_min, raw_max, cast(0 as "
                        "double precision) optimal_min, cast(0 as double precision) optimal_max from prod_inorm p, "
                        "raw_dict_raw rdr, v_raw_groups rg where prod_id=:p and rdr.raw_id=p.raw_id and "
                        "rg.raw_group_id=rdr.raw_group_id order by rg.sequence_id, rdr.raw_sequence_id"),
         FOwner ? FOwner->NormsOwnerID() : 0);
}

void TRawInputNorms::InitKey()
{
    if (FRawInputNormID == 0) {
        FRawInputNormID = static_cast<int>(GenID(Database(), QStringLiteral("RAW_INPUT_NORMS_GEN"), 1));
        FModified = true;
    }
}

void TRawInputNorms::Assign(const TRawInputNorms& source)
{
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
        ExecFIBSQL(Database(), QStringLiteral("update prod_dict set raw_input_norm_id=:p1 where raw_id=:p2"),
                   {IntToVarOrNull(FRawInputNormID), FOwner ? FOwner->NormsOwnerID() : 0}, tran);
        result = true;
    }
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
    FItems.erase(std::remove_if(FItems.begin(), FItems.end(), [row](const auto& own) { return own.get() == row; }),
                 FItems.end());
}

// ---------------------------------------------------------------------------
// TRawInputNormsDct

void TRawInputNormsDct::Load(TFbDatabase* db, TFbTransaction* tran)
{
    FItems.clear();
    IGCFIBQuery q = ExecFIBSQL(db, QStringLiteral("select raw_input_norm_id, raw_input_norm_name, sequence_id, bst_id from "
                                                  "v_raw_input_norms"),
                               {}, tran);
    for (; !q->Eof(); q->Next()) {
        TRawInputNorm norm;
        norm.RawInputNormID = q->Fields(0).AsInteger();
        norm.RawInputNormName = TrimmedText(q->Fields(1));
        norm.SequenceID = IntColumn(*q, "SEQUENCE_ID");
        norm.BstID = IntColumn(*q, "BST_ID");
        FItems[norm.RawInputNormID] = norm;
    }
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
    return normSetID < 0 || developerMode;
}

bool RawInputNormSets::CanDelete(int normSetID)
{
    return normSetID < 0;
}

QString RawInputNormSets::CopyName(const QString& sourceName)
{
    QString name = sourceName.trimmed();
    if (name.length() == 252)
        name.truncate(251);
    return name + QLatin1Char('+');
}

void RawInputNormSets::Copy(TFbDatabase* db, TFbTransaction* tran, int sourceID, int newID)
{
    IGCFIBQuery q = ExecFIBSQL(db, QStringLiteral("select RAW_INPUT_NORM_NAME n, BST_ID from V_RAW_INPUT_NORMS where "
                                                  "RAW_INPUT_NORM_ID = :p"),
                               {sourceID}, tran);
    const QString name = CopyName(q->Eof() ? QString() : TrimmedText(q->Fields(0)));
    const QVariant kind = q->Eof() ? QVariant() : q->Fields(1).AsVariant();
    q->Close();
    ExecFIBSQL(db,
               QStringLiteral("insert into V_RAW_INPUT_NORMS (RAW_INPUT_NORM_ID, RAW_INPUT_NORM_NAME, BST_ID, GUID) values "
                              "(?, ?, ?, ?)"),
               {newID, name, kind, GuidValue(NewGUID())}, tran);
    ExecFIBSQL(db,
               QStringLiteral("insert into RAW_INPUT_NORM_VALUES (RAW_INPUT_NORM_ID, RAW_GROUP_ID, RAW_MIN, RAW_MAX, "
                              "OPTIMAL_MIN, OPTIMAL_MAX) select ?, RAW_GROUP_ID, RAW_MIN, RAW_MAX, OPTIMAL_MIN, OPTIMAL_MAX "
                              "from RAW_INPUT_NORM_VALUES where RAW_INPUT_NORM_ID = ?"),
               {newID, sourceID}, tran);
}
