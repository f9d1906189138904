#include "dictionaries/reference/RawUseConstraints.h"

#include "core/QueryHelpers.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/model/DctTypes.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/RawContext.h"
#include "dictionaries/reference/ReferenceDictionaries.h"

#include <QStringList>

namespace {

bool IsEmptyValue(const QVariant& v)
{
    return v.isNull() || !v.isValid();
}

bool SameValue(const QVariant& a, const QVariant& b)
{
    if (IsEmptyValue(a) || IsEmptyValue(b))
        return IsEmptyValue(a) == IsEmptyValue(b);
    return a.toDouble() == b.toDouble();
}

// A bound as stored: null, or the number.
QVariant BoundOf(const TFbField& field)
{
    return field.IsNull() ? QVariant() : QVariant(field.AsDouble());
}

QString TextOf(const TFbField& field)
{
    return field.IsNull() ? QString() : field.AsString();
}

} // namespace

// ---------------------------------------------------------------------------
// TRestrictionTriggerList

TRestrictionTriggerList::TRestrictionTriggerList(const TAppContext* context)
    : FContext(&RequiredContext(context, "A dictionary"))
{}

void TRestrictionTriggerList::Load()
{
    TFbDatabase* db = MainDatabaseOf(FContext);
    std::map<int, std::unique_ptr<TRestrictionTrigger>> items;
    IGCFIBQuery q = ExecFIBSQL(db, QStringLiteral("select RUCT_ID, RUCT_TYPE, RUCT_NAME from V_RAW_USAGE_CONSTR_TRIGGERS"));
    for (; !q->Eof(); q->Next()) {
        const int type = q->Fields(1).IsNull() ? 0 : q->Fields(1).AsInteger();
        const auto valueType = type == rvMin || type == rvMax ? static_cast<TRestrictionValueType>(type) : rvNone;
        const int id = q->Fields(0).AsInteger();
        items[id] = std::make_unique<TRestrictionTrigger>(id, TrimmedText(q->Fields(2)), valueType);
    }
    FItems = std::move(items);
}

void TRestrictionTriggerList::Add(int id, const QString& name, TRestrictionValueType valueType)
{
    FItems[id] = std::make_unique<TRestrictionTrigger>(id, name, valueType);
}

TRestrictionTrigger* TRestrictionTriggerList::GetByID(int id) const
{
    const auto it = FItems.find(id);
    return it == FItems.end() ? nullptr : it->second.get();
}

TRestrictionTriggerList* AppRestrictionTriggerList(IRawContext& raws)
{
    return RawContextDct<TRestrictionTriggerList>(raws, OwnedDct::RestrictionTriggerList);
}

// ---------------------------------------------------------------------------
// TRestrictionOnUse

void TRestrictionOnUse::SetTriggerID(int triggerID)
{
    if (triggerID == FTriggerID)
        return;
    FTriggerID = triggerID;
    FMin = QVariant();
    FMax = QVariant();
    // A restriction outside any raw's constraints takes the key only.
    const TRawUseConstraints* constraints = FOwner ? FOwner->Owner() : nullptr;
    const TRestrictionTriggerList* triggers = constraints ? AppRestrictionTriggerList(constraints->Raws()) : nullptr;
    if (triggers)
        if (const TRestrictionTrigger* trigger = triggers->GetByID(triggerID)) {
            FTriggerName = trigger->Name();
            FRestrictionValueType = trigger->RestrictionValueType();
        }
    SetModified(true);
}

void TRestrictionOnUse::SetBound(QVariant& bound, const QVariant& value, TRestrictionValueType kind)
{
    if (SameValue(value, bound))
        return;
    if (FRestrictionValueType != kind && !IsEmptyValue(value))
        throw ERestrictionValueError(QStringLiteral("Wrong Restriction Value assignment"));
    bound = IsEmptyValue(value) ? QVariant() : QVariant(value.toDouble());
    SetModified(true);
}

void TRestrictionOnUse::SetMin(const QVariant& value)
{
    SetBound(FMin, value, rvMin);
}

void TRestrictionOnUse::SetMax(const QVariant& value)
{
    SetBound(FMax, value, rvMax);
}

void TRestrictionOnUse::SetText(const QString& text)
{
    if (text == FText)
        return;
    FText = text;
    SetModified(true);
}

void TRestrictionOnUse::SetModified(bool value)
{
    if (!value) {
        FModified = false;
        return;
    }
    if (FOwner && FOwner->Owner() && !FOwner->Owner()->Loaded())
        return;
    FModified = true;
    if (FOwner)
        FOwner->SetModified(true);
}

void TRestrictionOnUse::Delete()
{
    if (FOwner)
        FOwner->DeleteRestrictionOnUse(FTriggerID);
}

// ---------------------------------------------------------------------------
// TRawUseConstraint

std::unique_ptr<TRawUseConstraint> TRawUseConstraint::CreateNew(TRawUseConstraints* owner, int beastID)
{
    auto constraint = std::make_unique<TRawUseConstraint>(owner);
    constraint->FID = -static_cast<int>(GenID(owner->Database(), QStringLiteral("RAW_USAGE_CONSTRAINTS_GEN")));
    constraint->FBeastID = beastID;
    // A kind the user chose is stored even before it carries a text or a
    // restriction.
    constraint->FModified = true;
    return constraint;
}

void TRawUseConstraint::SetBeastID(int beastID)
{
    if (beastID == FBeastID)
        return;
    FBeastID = beastID;
    FBeast = nullptr;
    SetModified(true);
}

TBeast* TRawUseConstraint::Beast()
{
    if (!FBeast && FBeastID != 0)
        if (const TBeastDct* kinds = FOwner ? FOwner->Raws().BeastDct() : nullptr)
            FBeast = kinds->Find(FBeastID);
    return FBeast;
}

void TRawUseConstraint::SetBeast(TBeast* beast)
{
    SetBeastID(beast ? beast->ID() : 0);
    FBeast = beast;
}

int TRawUseConstraint::RawID() const
{
    return FOwner ? FOwner->RawID() : 0;
}

void TRawUseConstraint::SetInteractionsWithOther(const QString& text)
{
    if (text == FInteractionsWithOther)
        return;
    FInteractionsWithOther = text;
    SetModified(true);
}

void TRawUseConstraint::SetModified(bool value)
{
    if (value && FOwner && !FOwner->Loaded())
        return;
    FModified = value;
}

TRestrictionOnUse* TRawUseConstraint::SetRestrictionOnUse(const QString& text, int triggerID, const QVariant& minValue,
                                                          const QVariant& maxValue)
{
    auto it = FRestrictionsOnUse.find(triggerID);
    if (it == FRestrictionsOnUse.end()) {
        auto restriction = std::make_unique<TRestrictionOnUse>(this);
        restriction->SetTriggerID(triggerID);
        it = FRestrictionsOnUse.emplace(triggerID, std::move(restriction)).first;
    }
    TRestrictionOnUse& restriction = *it->second;
    restriction.SetMin(minValue);
    restriction.SetMax(maxValue);
    restriction.SetText(text);
    return &restriction;
}

void TRawUseConstraint::DeleteRestrictionOnUse(int triggerID)
{
    if (FRestrictionsOnUse.erase(triggerID))
        SetModified(true);
}

void TRawUseConstraint::Delete()
{
    if (!FOwner)
        return;
    TRawUseConstraints* owner = FOwner;
    const auto it = owner->FItems.find(FBeastID);
    if (it == owner->FItems.end() || it->second.get() != this)
        return;
    FRestrictionsOnUse.clear();
    owner->FDeletedList.push_back(std::move(it->second));
    owner->FItems.erase(it);
}

// ---------------------------------------------------------------------------
// TRawUseConstraints

TRawUseConstraints::TRawUseConstraints(IRawUseConstraintsOwner* ownerRaw, TDatabaseProvider database)
    : FOwnerRaw(ownerRaw), FDatabase(std::move(database))
{
    if (!ownerRaw)
        throw Exception(QStringLiteral("AOwnerRaw must be TAbstRaw!"));
}

TRawUseConstraints::~TRawUseConstraints() = default;

TFbDatabase* TRawUseConstraints::Database() const
{
    return FDatabase ? FDatabase() : Raws().MainDatabase();
}

IRawContext& TRawUseConstraints::Raws() const
{
    if (!FOwnerRaw)
        RaiseMissingRawContext("The use constraints");
    return FOwnerRaw->ConstraintsRaws();
}

void TRawUseConstraints::Load(TFbTransaction* tran)
{
    FLoaded = false;
    FItems.clear();
    FDeletedList.clear();
    TFbDatabase* db = Database();
    RunInTransaction(db, tran ? tran : FTran, [this, db](TFbTransaction* tr) {
        IGCFIBQuery q = ExecFIBSQL(
            db,
            QStringLiteral("select c.ruc_id, c.bst_id, c.interactions_with_other from v_raw_usage_constraints c where c.raw_id = :p"),
            {RawID()}, tr);
        for (; !q->Eof(); q->Next()) {
            auto constraint = std::make_unique<TRawUseConstraint>(this);
            constraint->FID = q->Fields(0).AsInteger();
            constraint->FBeastID = q->Fields(1).AsInteger();
            constraint->FInteractionsWithOther = TextOf(q->Fields(2));
            IGCFIBQuery v = ExecFIBSQL(db,
                                       QStringLiteral("select RUCTV_ID, RUC_ID, RUCT_ID, MIN_VAL, MAX_VAL, RESTRICTIONS_ON_USE "
                                                      "from V_RAW_USAGE_CONSTR_TRG_VALS where RUC_ID = :p"),
                                       {constraint->FID}, tr);
            for (; !v->Eof(); v->Next()) {
                auto restriction = std::make_unique<TRestrictionOnUse>(constraint.get());
                restriction->SetTriggerID(v->Fields(2).AsInteger());
                // As stored, whatever the trigger takes now.
                restriction->FMin = BoundOf(v->Fields(3));
                restriction->FMax = BoundOf(v->Fields(4));
                restriction->FText = TextOf(v->Fields(5));
                restriction->FID = v->Fields(0).AsInteger();
                constraint->FRestrictionsOnUse[restriction->TriggerID()] = std::move(restriction);
            }
            const int beastID = constraint->FBeastID;
            FItems[beastID] = std::move(constraint);
        }
    });
    FLoaded = true;
}

void TRawUseConstraints::WriteChanges(TFbTransaction* tran)
{
    TFbDatabase* db = Database();
    for (const auto& [beastID, constraint] : FItems) {
        QStringList kept;
        for (const auto& [triggerID, restriction] : constraint->FRestrictionsOnUse)
            if (!IsEmptyValue(restriction->ID()))
                kept << QString::number(restriction->ID().toInt());
        if (kept.isEmpty())
            ExecFIBSQL(db, QStringLiteral("delete from V_RAW_USAGE_CONSTR_TRG_VALS where RUC_ID = :p"), {constraint->ID()}, tran);
        else
            // The kept keys are integers of our own objects.
            ExecFIBSQL(db,
                       QStringLiteral("delete from V_RAW_USAGE_CONSTR_TRG_VALS where RUC_ID = :p and RUCTV_ID not in (%1)")
                           .arg(kept.join(QLatin1Char(','))),
                       {constraint->ID()}, tran);
    }
    for (const auto& constraint : FDeletedList) {
        ExecFIBSQL(db, QStringLiteral("delete from V_RAW_USAGE_CONSTR_TRG_VALS where RUC_ID = :p"), {constraint->ID()}, tran);
        ExecFIBSQL(db, QStringLiteral("delete from v_raw_usage_constraints where RUC_ID = :p"), {constraint->ID()}, tran);
    }
    for (const auto& [beastID, constraint] : FItems) {
        if (!constraint->Modified())
            continue;
        ExecFIBSQL(db,
                   QStringLiteral("update or insert into v_raw_usage_constraints (RUC_ID, RAW_ID, BST_ID, INTERACTIONS_WITH_OTHER) "
                                  "values (:p1, :p2, :p3, :p4) matching (RUC_ID)"),
                   {constraint->ID(), RawID(), constraint->BeastID(), constraint->InteractionsWithOther()}, tran);
        for (const auto& [triggerID, restriction] : constraint->FRestrictionsOnUse) {
            if (!restriction->Modified())
                continue;
            if (IsEmptyValue(restriction->ID()))
                restriction->SetID(-static_cast<int>(GenID(db, QStringLiteral("raw_usage_constr_trg_vals_gen"))));
            ExecFIBSQL(db,
                       QStringLiteral("update or insert into V_RAW_USAGE_CONSTR_TRG_VALS (RUCTV_ID, RUC_ID, RUCT_ID, MIN_VAL, "
                                      "MAX_VAL, RESTRICTIONS_ON_USE) values (:p1, :p2, :p3, :p4, :p5, :p6) matching (RUCTV_ID)"),
                       {restriction->ID(), constraint->ID(), triggerID, restriction->Min(), restriction->Max(), restriction->Text()},
                       tran);
        }
    }
}

void TRawUseConstraints::MarkSaved()
{
    FDeletedList.clear();
    for (const auto& [beastID, constraint] : FItems) {
        constraint->FModified = false;
        for (const auto& [triggerID, restriction] : constraint->FRestrictionsOnUse)
            restriction->SetModified(false);
    }
}

void TRawUseConstraints::Save(TFbTransaction* tran)
{
    // A restriction's new key is kept even when the save fails: the key
    // was drawn, and its row is written by the next save.
    RunInTransaction(Database(), tran ? tran : FTran, [this](TFbTransaction* tr) { WriteChanges(tr); });
    MarkSaved();
}

void TRawUseConstraints::Clear()
{
    while (!FItems.empty())
        FItems.begin()->second->Delete();
}

TRawUseConstraint* TRawUseConstraints::GetByBeastID(int beastID) const
{
    const auto it = FItems.find(beastID);
    return it == FItems.end() ? nullptr : it->second.get();
}

TRawUseConstraint* TRawUseConstraints::Add(std::unique_ptr<TRawUseConstraint> constraint)
{
    const int beastID = constraint->BeastID();
    if (FItems.count(beastID))
        throw EListError(DctIndexMsg::Duplicates());
    constraint->FOwner = this;
    return (FItems[beastID] = std::move(constraint)).get();
}

TRestrictionsOnUse* TRawUseConstraints::GetRestrictionsOnUse(const TBeast* beast) const
{
    TRawUseConstraint* constraint = beast ? GetByBeastID(beast->ID()) : nullptr;
    return constraint ? &constraint->RestrictionsOnUse() : nullptr;
}

QString TRawUseConstraints::GetInteractionsWithOther(const TBeast* beast) const
{
    QString joined;
    for (const auto& [beastID, constraint] : FItems) {
        const TBeast* kind = constraint->Beast();
        if (!kind || !kind->IsIncludedIn(beast) || constraint->InteractionsWithOther().isEmpty())
            continue;
        joined = joined.isEmpty() ? constraint->InteractionsWithOther()
                                  : joined + QStringLiteral("; ") + constraint->InteractionsWithOther();
    }
    return joined;
}

bool TRawUseConstraints::IsEmpty()
{
    if (!FLoaded)
        Load(nullptr);
    return FItems.empty();
}

bool TRawUseConstraints::Modified() const
{
    if (!FDeletedList.empty())
        return true;
    for (const auto& [beastID, constraint] : FItems)
        if (constraint->Modified())
            return true;
    return false;
}
