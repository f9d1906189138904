/*
 * Keeps, for one raw material, a constraint per animal kind, each with a text and restrictions
 * keyed by trigger, and moves them between memory and the store. A trigger decides whether its
 * restriction takes a minimum or a maximum. Changes made through a restriction mark it and its
 * constraint, and the top object works out its own state from the constraints and the removed
 * list. Load must finish before changes are tracked, because marks set earlier are ignored. Save
 * writes inside a transaction and clears marks and removed constraints only after the writing has
 * succeeded.
 */
#include "dictionaries/reference/RawUseConstraints.h"

#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/model/DctTypes.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/RawContext.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "dictionaries/reference/storage/RawUseConstraintsStore.h"


namespace {

// An invalid QVariant and a typed null both count as no value.
bool IsEmptyValue(const QVariant& v)
{
    return v.isNull() || !v.isValid();
}

// No value equals no value but differs from 0, so changing a bound from null to 0 is a real
// change. Two present values compare as numbers: the text "5" equals 5.0.
bool SameValue(const QVariant& a, const QVariant& b)
{
    if (IsEmptyValue(a) || IsEmptyValue(b))
        return IsEmptyValue(a) == IsEmptyValue(b);
    return a.toDouble() == b.toDouble();
}

} // namespace

// ---------------------------------------------------------------------------
// TRestrictionTriggerList

TRestrictionTriggerList::TRestrictionTriggerList(const TAppContext* context)
    : FContext(&RequiredContext(context, "A dictionary"))
{}

// The new map is filled aside and moved in last, so a failing read leaves the old triggers in
// place. A successful one destroys the old trigger objects, and pointers obtained from GetByID
// before it must not be used again.
void TRestrictionTriggerList::Load()
{
    std::map<int, std::unique_ptr<TRestrictionTrigger>> items;
    for (const TRestrictionTriggerRow& row : TRawUseConstraintsStore(MainDatabaseOf(FContext)).Triggers()) {
        const int type = row.Type;
        // The stored number is cast only when it is one of the two known kinds; any other becomes
        // rvNone, and SetBound then refuses both a minimum and a maximum.
        const auto valueType = type == rvMin || type == rvMax ? static_cast<TRestrictionValueType>(type) : rvNone;
        items[row.ID] = std::make_unique<TRestrictionTrigger>(row.ID, row.Name, valueType);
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

// Null when the slot is empty or holds another class, which SetTriggerID allows for.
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
    // The bounds were entered for the previous trigger, whose kind may differ, so they are cleared
    // here. A caller must therefore set the trigger first and the bounds after it.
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
    // This test comes before the kind check, so handing back an unchanged bound passes even if the
    // trigger no longer takes that kind.
    if (SameValue(value, bound))
        return;
    // Clearing is allowed for either kind. With an rvMin trigger, SetMax(10) raises, while SetMax
    // of a null value does not.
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
    // Clearing touches this restriction alone; the constraint's own mark is cleared separately in
    // MarkSaved.
    if (!value) {
        FModified = false;
        return;
    }
    // While the constraints are being loaded the setters leave no mark, which lets Load call
    // SetTriggerID without making stored data look changed.
    if (FOwner && FOwner->Owner() && !FOwner->Owner()->Loaded())
        return;
    FModified = true;
    // The constraint must be marked too: WriteChanges skips an unmodified constraint together with
    // its restrictions.
    if (FOwner)
        FOwner->SetModified(true);
}

// The constraint's map owns this object, so erasing its entry destroys it. Nothing may use the
// restriction after this call.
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
    constraint->FID = TRawUseConstraintsStore(owner->Database()).NewConstraintID();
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
    // The cached kind belongs to the old key; Beast() looks the new one up on demand.
    FBeast = nullptr;
    SetModified(true);
}

TBeast* TRawUseConstraint::Beast()
{
    // A lookup that finds nothing is not remembered, so the next call tries again, for instance
    // once the dictionary is available.
    if (!FBeast && FBeastID != 0)
        if (const TBeastDct* kinds = FOwner ? FOwner->Raws().BeastDct() : nullptr)
            FBeast = kinds->Find(FBeastID);
    return FBeast;
}

void TRawUseConstraint::SetBeast(TBeast* beast)
{
    SetBeastID(beast ? beast->ID() : 0);
    // Must follow SetBeastID, which empties the cache when the key changes.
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

// Nothing is passed upwards: TRawUseConstraints::Modified asks the constraints instead.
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
        // The trigger comes first because it sets the accepted kind and clears the bounds. For a
        // new rvMin trigger with minimum 5 and a null maximum, SetMin stores 5.0 and SetMax sees
        // null against null and returns.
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
    // There is no removed list for restrictions: the stored row is dropped through the keys
    // WriteChanges hands to KeepRestrictions, where this one is now absent.
    if (FRestrictionsOnUse.erase(triggerID))
        SetModified(true);
}

void TRawUseConstraint::Delete()
{
    if (!FOwner)
        return;
    TRawUseConstraints* owner = FOwner;
    const auto it = owner->FItems.find(FBeastID);
    // Comparing the pointer guards against removing another constraint held under the same kind,
    // as when this one was created but not added.
    if (it == owner->FItems.end() || it->second.get() != this)
        return;
    FRestrictionsOnUse.clear();
    // Ownership moves to the removed list, so this object stays alive until a save or a load
    // empties that list; the erase then removes only the emptied slot.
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
    // A provider given at construction takes precedence over the main connection and is asked at
    // each call.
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
    // Lowered first so that the setters used below leave no marks. If reading fails it stays
    // false, and IsEmpty will try to load again.
    FLoaded = false;
    FItems.clear();
    FDeletedList.clear();
    TFbDatabase* db = Database();
    RunInTransaction(db, tran ? tran : FTran, [this, db](TFbTransaction* tr) {
        for (const TStoredUseConstraint& stored : TRawUseConstraintsStore(db, tr).Constraints(RawID())) {
            auto constraint = std::make_unique<TRawUseConstraint>(this);
            constraint->FID = stored.ID;
            constraint->FBeastID = stored.BeastID;
            constraint->FInteractionsWithOther = stored.InteractionsWithOther;
            for (const TStoredRestriction& row : stored.Restrictions) {
                auto restriction = std::make_unique<TRestrictionOnUse>(constraint.get());
                restriction->SetTriggerID(row.TriggerID);
                // As stored, whatever the trigger takes now.
                restriction->FMin = row.Min;
                restriction->FMax = row.Max;
                restriction->FText = row.Text;
                restriction->FID = row.ID;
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
    const TRawUseConstraintsStore store(Database(), tran);
    // Runs for unmodified constraints too. A restriction without a key has no row yet and is left
    // out: with one restriction of key 10 and one new, the list is just 10, and the new one gets
    // its key further down.
    for (const auto& [beastID, constraint] : FItems) {
        std::vector<int> kept;
        for (const auto& [triggerID, restriction] : constraint->FRestrictionsOnUse)
            if (!IsEmptyValue(restriction->ID()))
                kept.push_back(restriction->ID().toInt());
        store.KeepRestrictions(constraint->ID(), kept);
    }
    // Removed constraints go before the writes, so a kind that was removed and added again loses
    // its old row before the new one is written.
    for (const auto& constraint : FDeletedList)
        store.DeleteConstraint(constraint->ID());
    for (const auto& [beastID, constraint] : FItems) {
        if (!constraint->Modified())
            continue;
        store.WriteConstraint(constraint->ID(), RawID(), constraint->BeastID(), constraint->InteractionsWithOther());
        for (const auto& [triggerID, restriction] : constraint->FRestrictionsOnUse) {
            if (!restriction->Modified())
                continue;
            if (IsEmptyValue(restriction->ID()))
                restriction->SetID(store.NewRestrictionID());
            store.WriteRestriction(restriction->ID(), constraint->ID(), triggerID, restriction->Min(), restriction->Max(),
                                   restriction->Text());
        }
    }
}

// Call only after WriteChanges has succeeded: dropping the removed list earlier would lose the
// deletions still to be made.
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
    // An exception from the transaction skips this line, so the marks and the removed list survive
    // for another attempt.
    MarkSaved();
}

// Goes through Delete instead of emptying the map, because only constraints in the removed list
// have their rows deleted by the next save.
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
    // One constraint per kind: a duplicate raises, and the rejected object is destroyed with the
    // parameter. Adding sets no mark itself; a constraint from CreateNew already carries one.
    if (FItems.count(beastID))
        throw EListError(DctIndexMsg::Duplicates());
    constraint->FOwner = this;
    return (FItems[beastID] = std::move(constraint)).get();
}

// Looks at exactly this kind, not at related ones, and gives null for no kind or no constraint.
// The pointer leads into the constraint and ends with it, for example at the next Load.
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
        // Takes the texts of kinds included in the given one, unlike the exact match above.
        // Unknown kinds and empty texts are passed over, so no stray separator appears: "A", an
        // empty text and "B" give "A; B".
        if (!kind || !kind->IsIncludedIn(beast) || constraint->InteractionsWithOther().isEmpty())
            continue;
        joined = joined.isEmpty() ? constraint->InteractionsWithOther()
                                  : joined + QStringLiteral("; ") + constraint->InteractionsWithOther();
    }
    return joined;
}

bool TRawUseConstraints::IsEmpty()
{
    // Asking may read the database: constraints not loaded yet are loaded first, which is why the
    // method is not const.
    if (!FLoaded)
        Load(nullptr);
    return FItems.empty();
}

bool TRawUseConstraints::Modified() const
{
    // A removed constraint has left FItems, so the loop below can't see it and the list is tested
    // separately.
    if (!FDeletedList.empty())
        return true;
    for (const auto& [beastID, constraint] : FItems)
        if (constraint->Modified())
            return true;
    return false;
}
