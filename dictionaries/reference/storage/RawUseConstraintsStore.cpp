#include "dictionaries/reference/storage/RawUseConstraintsStore.h"

#include "core/database/QueryHelpers.h"
#include "dictionaries/reference/RefDatabase.h"
#include "platform/firebird/FbQuery.h"

#include <QStringList>

namespace {

// A bound as stored: null, or the number.
QVariant BoundOf(const TFbField& field) { return field.IsNull() ? QVariant() : QVariant(field.AsDouble()); }

QString TextOf(const TFbField& field) { return field.IsNull() ? QString() : field.AsString(); }

} // namespace

std::vector<TRestrictionTriggerRow> TRawUseConstraintsStore::Triggers() const
{
    std::vector<TRestrictionTriggerRow> rows;
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select RUCT_ID, RUCT_TYPE, RUCT_NAME from V_RAW_USAGE_CONSTR_TRIGGERS"), {}, FTran);
    for (; !q->Eof(); q->Next())
        rows.push_back({q->Fields(0).AsInteger(), q->Fields(1).IsNull() ? 0 : q->Fields(1).AsInteger(), TrimmedText(q->Fields(2))});
    return rows;
}

std::vector<TStoredUseConstraint> TRawUseConstraintsStore::Constraints(int rawID) const
{
    std::vector<TStoredUseConstraint> constraints;
    IGCFIBQuery q = ExecFIBSQL(
        FDb, QStringLiteral("select c.ruc_id, c.bst_id, c.interactions_with_other from v_raw_usage_constraints c where c.raw_id = :p"),
        {rawID}, FTran);
    for (; !q->Eof(); q->Next()) {
        TStoredUseConstraint constraint{q->Fields(0).AsInteger(), q->Fields(1).AsInteger(), TextOf(q->Fields(2)), {}};
        IGCFIBQuery v = ExecFIBSQL(FDb,
                                   QStringLiteral("select RUCTV_ID, RUC_ID, RUCT_ID, MIN_VAL, MAX_VAL, RESTRICTIONS_ON_USE "
                                                  "from V_RAW_USAGE_CONSTR_TRG_VALS where RUC_ID = :p"),
                                   {constraint.ID}, FTran);
        for (; !v->Eof(); v->Next())
            constraint.Restrictions.push_back({v->Fields(0).AsInteger(), v->Fields(2).AsInteger(), BoundOf(v->Fields(3)),
                                               BoundOf(v->Fields(4)), TextOf(v->Fields(5))});
        constraints.push_back(std::move(constraint));
    }
    return constraints;
}

void TRawUseConstraintsStore::KeepRestrictions(int constraintID, const std::vector<int>& keptIDs) const
{
    if (keptIDs.empty()) {
        ExecFIBSQL(FDb, QStringLiteral("delete from V_RAW_USAGE_CONSTR_TRG_VALS where RUC_ID = :p"), {constraintID}, FTran);
        return;
    }
    // The kept keys are integers: safe to write into the text.
    QStringList kept;
    for (int id : keptIDs)
        kept << QString::number(id);
    ExecFIBSQL(FDb,
               QStringLiteral("delete from V_RAW_USAGE_CONSTR_TRG_VALS where RUC_ID = :p and RUCTV_ID not in (%1)")
                   .arg(kept.join(QLatin1Char(','))),
               {constraintID}, FTran);
}

void TRawUseConstraintsStore::DeleteConstraint(int constraintID) const
{
    ExecFIBSQL(FDb, QStringLiteral("delete from V_RAW_USAGE_CONSTR_TRG_VALS where RUC_ID = :p"), {constraintID}, FTran);
    ExecFIBSQL(FDb, QStringLiteral("delete from v_raw_usage_constraints where RUC_ID = :p"), {constraintID}, FTran);
}

void TRawUseConstraintsStore::WriteConstraint(int constraintID, int rawID, int beastID, const QString& interactionsWithOther) const
{
    ExecFIBSQL(FDb,
               QStringLiteral("update or insert into v_raw_usage_constraints (RUC_ID, RAW_ID, BST_ID, INTERACTIONS_WITH_OTHER) "
                              "values (:p1, :p2, :p3, :p4) matching (RUC_ID)"),
               {constraintID, rawID, beastID, interactionsWithOther}, FTran);
}

void TRawUseConstraintsStore::WriteRestriction(const QVariant& id, int constraintID, int triggerID, const QVariant& min,
                                               const QVariant& max, const QString& text) const
{
    ExecFIBSQL(FDb,
               QStringLiteral("update or insert into V_RAW_USAGE_CONSTR_TRG_VALS (RUCTV_ID, RUC_ID, RUCT_ID, MIN_VAL, "
                              "MAX_VAL, RESTRICTIONS_ON_USE) values (:p1, :p2, :p3, :p4, :p5, :p6) matching (RUCTV_ID)"),
               {id, constraintID, triggerID, min, max, text}, FTran);
}

int TRawUseConstraintsStore::NewConstraintID() const
{
    return -static_cast<int>(GenID(FDb, QStringLiteral("RAW_USAGE_CONSTRAINTS_GEN")));
}

int TRawUseConstraintsStore::NewRestrictionID() const
{
    return -static_cast<int>(GenID(FDb, QStringLiteral("raw_usage_constr_trg_vals_gen")));
}
