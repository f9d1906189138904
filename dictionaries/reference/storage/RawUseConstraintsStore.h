#pragma once
// The use constraints of raw materials in the database: the triggers a
// restriction answers, and per raw material the constraints of each animal
// kind with their restrictions. The model holds no SQL: it reads and
// writes through this store.
//
//   TRawUseConstraintsStore store(db, tran);
//   for (const TStoredUseConstraint& c : store.Constraints(rawID)) ...

#include <QString>
#include <QVariant>
#include <vector>

class TFbDatabase;
class TFbTransaction;

struct TRestrictionTriggerRow {
    int ID = 0;
    int Type = 0; // 0 for null
    QString Name; // trimmed
};

struct TStoredRestriction {
    int ID = 0;
    int TriggerID = 0;
    QVariant Min, Max; // null, or the number
    QString Text;
};

struct TStoredUseConstraint {
    int ID = 0;
    int BeastID = 0;
    QString InteractionsWithOther;
    std::vector<TStoredRestriction> Restrictions;
};

class TRawUseConstraintsStore {
public:
    explicit TRawUseConstraintsStore(TFbDatabase* db, TFbTransaction* tran = nullptr) : FDb(db), FTran(tran) {}

    std::vector<TRestrictionTriggerRow> Triggers() const;
    std::vector<TStoredUseConstraint> Constraints(int rawID) const;

    // Deletes the constraint's restrictions but those kept (all without any).
    void KeepRestrictions(int constraintID, const std::vector<int>& keptIDs) const;
    // The constraint with its restrictions.
    void DeleteConstraint(int constraintID) const;
    void WriteConstraint(int constraintID, int rawID, int beastID, const QString& interactionsWithOther) const;
    void WriteRestriction(const QVariant& id, int constraintID, int triggerID, const QVariant& min, const QVariant& max,
                          const QString& text) const;
    // A new key of a constraint or of a restriction (the user's own: negative).
    int NewConstraintID() const;
    int NewRestrictionID() const;

private:
    TFbDatabase* FDb;
    TFbTransaction* FTran;
};
