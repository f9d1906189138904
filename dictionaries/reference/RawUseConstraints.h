#pragma once
// Restrictions on the use of a raw material (a medicinal or veterinary
// substance) per animal kind: a free text on its interactions with other
// medicinal substances, and restrictions tied to triggers. A trigger is a
// named condition from a fixed list kept in the database; it takes a lower
// bound, an upper bound or none, and a restriction carries that bound and a
// text. No calculation reads them; the certificate editor prints the
// interaction texts.
//
// Every raw material owns one TRawUseConstraints, reads it on first use and
// writes it with its own save. While the set is being read nothing it reads
// is marked modified.

#include "dictionaries/framework/OwnedDictionaries.h"
#include "dictionaries/reference/RefDatabase.h"
#include "platform/base/Exceptions.h"

#include <QString>
#include <QVariant>
#include <map>
#include <memory>
#include <vector>

class TBeast;
class TRawUseConstraint;
class TRawUseConstraints;

// Which bound a trigger takes (RUCT_TYPE).
enum TRestrictionValueType { rvNone = 0, rvMin = 1, rvMax = 2 };

class TRestrictionTrigger {
public:
    TRestrictionTrigger(int id, const QString& name, TRestrictionValueType valueType)
        : FName(name), FRestrictionValueType(valueType), FID(id)
    {}
    int ID() const { return FID; }
    const QString& Name() const { return FName; }
    TRestrictionValueType RestrictionValueType() const { return FRestrictionValueType; }

private:
    QString FName;
    TRestrictionValueType FRestrictionValueType;
    int FID;
};

// The triggers by key. The application loads it once with its dictionaries.
class TRestrictionTriggerList : public IOwnedDictionary {
public:
    // The context whose working database it reads (null: none).
    explicit TRestrictionTriggerList(const TAppContext* context);
    // Reads V_RAW_USAGE_CONSTR_TRIGGERS anew; a type outside 0 to 2 reads as none.
    void Load() override;
    void Add(int id, const QString& name, TRestrictionValueType valueType);
    void Clear() { FItems.clear(); }
    // The trigger of that key, or none.
    TRestrictionTrigger* GetByID(int id) const;
    int Count() const { return static_cast<int>(FItems.size()); }
    const std::map<int, std::unique_ptr<TRestrictionTrigger>>& Items() const { return FItems; }

private:
    const TAppContext* FContext = nullptr;
    std::map<int, std::unique_ptr<TRestrictionTrigger>> FItems;
};

// A bound written to a trigger that does not take it.
PABULON_EXCEPTION_CLASS(ERestrictionValueError, Exception)

// One restriction of a constraint: a trigger with its bound and text.
class TRestrictionOnUse {
public:
    // Trigger -1, not modified.
    explicit TRestrictionOnUse(TRawUseConstraint* owner) : FOwner(owner) {}

    TRawUseConstraint* Owner() const { return FOwner; }
    int TriggerID() const { return FTriggerID; }
    // A new trigger clears both bounds and takes the trigger's name and kind
    // of bound from the trigger list of the raw's context.
    void SetTriggerID(int triggerID);
    const QString& TriggerName() const { return FTriggerName; }
    TRestrictionValueType RestrictionValueType() const { return FRestrictionValueType; }
    // Unassigned or null: no bound.
    const QVariant& Min() const { return FMin; }
    const QVariant& Max() const { return FMax; }
    // A value is refused with ERestrictionValueError unless the trigger takes
    // that bound; an empty value is always accepted.
    void SetMin(const QVariant& value);
    void SetMax(const QVariant& value);
    const QString& Text() const { return FText; }
    void SetText(const QString& text);
    // RUCTV_ID, unassigned until it is first saved.
    const QVariant& ID() const { return FID; }
    void SetID(const QVariant& id) { FID = id; }
    bool Modified() const { return FModified; }
    // True is ignored while the raw's set is being read, and marks the
    // constraint modified too.
    void SetModified(bool value);
    // Removes (and so frees) the restriction from its constraint.
    void Delete();

private:
    friend class TRawUseConstraints;
    void SetBound(QVariant& bound, const QVariant& value, TRestrictionValueType kind);
    QVariant FMax;
    int FTriggerID = -1;
    TRawUseConstraint* FOwner;
    QVariant FMin;
    QString FTriggerName;
    QString FText;
    QVariant FID;
    bool FModified = false;
    TRestrictionValueType FRestrictionValueType = rvNone;
};

// The restrictions of a constraint by trigger key: at most one per trigger.
using TRestrictionsOnUse = std::map<int, std::unique_ptr<TRestrictionOnUse>>;

// The constraint of one raw material and animal kind.
class TRawUseConstraint {
public:
    explicit TRawUseConstraint(TRawUseConstraints* owner) : FOwner(owner) {}
    // With a new negative key (RAW_USAGE_CONSTRAINTS_GEN) for the kind.
    static std::unique_ptr<TRawUseConstraint> CreateNew(TRawUseConstraints* owner, int beastID);

    int ID() const { return FID; }
    void SetID(int id) { FID = id; }
    int BeastID() const { return FBeastID; }
    void SetBeastID(int beastID);
    // The kind in the application's animal-kind dictionary, looked up once.
    TBeast* Beast();
    void SetBeast(TBeast* beast);
    int RawID() const;
    const QString& InteractionsWithOther() const { return FInteractionsWithOther; }
    void SetInteractionsWithOther(const QString& text);
    TRestrictionsOnUse& RestrictionsOnUse() { return FRestrictionsOnUse; }
    const TRestrictionsOnUse& RestrictionsOnUse() const { return FRestrictionsOnUse; }
    bool Modified() const { return FModified; }
    // True is ignored while the raw's set is being read.
    void SetModified(bool value);
    TRawUseConstraints* Owner() const { return FOwner; }

    // Sets Min, Max and Text of the trigger's restriction, made first when
    // there is none; returns it.
    TRestrictionOnUse* SetRestrictionOnUse(const QString& text, int triggerID, const QVariant& minValue,
                                           const QVariant& maxValue);
    // Removes and frees the trigger's restriction.
    void DeleteRestrictionOnUse(int triggerID);
    // Moves the constraint to its owner's deleted list (its rows go with the
    // next save) and drops its restrictions.
    void Delete();

private:
    friend class TRawUseConstraints;
    TRestrictionsOnUse FRestrictionsOnUse;
    QString FInteractionsWithOther;
    int FBeastID = 0;
    TBeast* FBeast = nullptr;
    bool FModified = false;
    int FID = 0;
    TRawUseConstraints* FOwner;
};

// The raw material that owns a set of constraints.
class IRawContext;

class IRawUseConstraintsOwner {
public:
    virtual ~IRawUseConstraintsOwner() = default;
    virtual int GetRawID() const = 0;
    // The raw materials' context the raw works in (its database and kinds).
    virtual IRawContext& ConstraintsRaws() const = 0;
};

// The constraints of one raw material by animal kind (ascending key).
class TRawUseConstraints {
public:
    // "AOwnerRaw must be TAbstRaw!" without an owner. Not loaded.
    explicit TRawUseConstraints(IRawUseConstraintsOwner* ownerRaw, TDatabaseProvider database = {});
    ~TRawUseConstraints();
    TRawUseConstraints(const TRawUseConstraints&) = delete;
    TRawUseConstraints& operator=(const TRawUseConstraints&) = delete;

    // Reads the raw's constraints with their restrictions, in `tran`, else
    // the set's transaction, else a read-committed transaction of its own.
    void Load(TFbTransaction* tran);
    // Writes what changed, in `tran`, else the set's transaction, else one
    // of its own that is committed. The marks and the deleted list are
    // cleared only when every statement succeeded.
    void Save(TFbTransaction* tran);
    // The next use through the raw reads the set again.
    void Cancel() { FLoaded = false; }
    // Deletes every constraint.
    void Clear();

    // The constraint of that kind, or none.
    TRawUseConstraint* GetByBeastID(int beastID) const;
    // Adds a constraint under its kind; the dictionary's duplicate-key error
    // for a kind that has one.
    TRawUseConstraint* Add(std::unique_ptr<TRawUseConstraint> constraint);
    // The restrictions of the kind's constraint, none without one.
    TRestrictionsOnUse* GetRestrictionsOnUse(const TBeast* beast) const;
    // The non-empty interaction texts of the constraints of the kind and of
    // the kinds below it, joined by "; ".
    QString GetInteractionsWithOther(const TBeast* beast) const;

    const std::map<int, std::unique_ptr<TRawUseConstraint>>& Items() const { return FItems; }
    int Count() const { return static_cast<int>(FItems.size()); }
    // Loads the set when it is not loaded.
    bool IsEmpty();
    bool Loaded() const { return FLoaded; }
    bool Modified() const;
    int RawID() const { return FOwnerRaw ? FOwnerRaw->GetRawID() : 0; }
    // The raw's context, none without a raw.
    IRawContext& Raws() const;
    TFbTransaction* Transaction() const { return FTran; }
    void SetTransaction(TFbTransaction* tran) { FTran = tran; }
    TFbDatabase* Database() const;

    // For the raw's save: the statements only, and after they all succeeded
    // the clearing of the marks and of the deleted list.
    void WriteChanges(TFbTransaction* tran);
    void MarkSaved();

private:
    friend class TRawUseConstraint;

    std::map<int, std::unique_ptr<TRawUseConstraint>> FItems;
    bool FLoaded = false;
    std::vector<std::unique_ptr<TRawUseConstraint>> FDeletedList;
    TFbTransaction* FTran = nullptr;
    IRawUseConstraintsOwner* FOwnerRaw;
    TDatabaseProvider FDatabase;
};

// The trigger list of a context (none before it is made).
TRestrictionTriggerList* AppRestrictionTriggerList(IRawContext& raws);
