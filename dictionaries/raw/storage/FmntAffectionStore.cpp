/*
 * Loads and saves an owner's enzyme effects as two linked sets: group rows keyed by AffRawID, and
 * nutrient rows that point to them through the same key. Table and column names come from the
 * storage description, so the same statements serve every owner kind. Rows fills both sets, and
 * Replace clears the owner and writes them back. New rows take their keys from the two generators
 * beforehand, since Replace skips a group whose key is 0.
 */
#include "dictionaries/raw/storage/FmntAffectionStore.h"

#include "core/database/QueryHelpers.h"
#include "platform/firebird/FbQuery.h"

namespace {

// A key read from a row: Null, or the integer.
QVariant KeyOf(const TFbField& f) { return f.IsNull() ? QVariant() : QVariant(f.AsInteger()); }

} // namespace

TFmntAffRows TFmntAffectionStore::Rows(int ownerKey) const
{
    // A reference taken at construction: the storage description must outlive the store.
    const TFmntAffStorage& s = FTables;
    TFmntAffRows rows;
    {
        IGCFIBQuery q = ExecFIBSQL(FDb,
                                   QStringLiteral("select fa.raw_group_id, fa.%1 AFF_RAW_ID from %2 fa where fa.%3 = ?")
                                       .arg(s.RawKey, s.RawTable, s.OwnerColumn),
                                   {ownerKey}, FTran);
        // The key is the second column, hence the swapped indexes: a fetched (7, 31) becomes key
        // 31 with raw group 7.
        for (; !q->Eof(); q->Next())
            rows.Groups.push_back({q->Fields(1).AsInteger(), q->Fields(0).AsInteger()});
    }
    // Nutrient rows are reached only through group rows, so without groups the second query could
    // return nothing.
    if (!rows.Groups.empty()) {
        IGCFIBQuery q = ExecFIBSQL(
            FDb,
            QStringLiteral("select faq.%1 aff_qlt_id, faq.%2 aff_raw_id, faq.qlt_id, faq.qlt_group_id, faq.qlt_diff from "
                           "(select f.raw_group_id, f.%2 from %3 f where f.%4 = ?) fa, %5 faq "
                           "where (faq.qlt_id is not null or faq.qlt_group_id is not null) and (faq.%2 = fa.%2)")
                .arg(s.QltKey, s.RawKey, s.RawTable, s.OwnerColumn, s.QltTable),
            {ownerKey}, FTran);
        for (; !q->Eof(); q->Next())
            rows.Effects.push_back({q->Fields(0).AsInteger(), q->Fields(1).AsInteger(), KeyOf(q->Fields(2)), KeyOf(q->Fields(3)),
                                    q->Fields(4).IsNull() ? QVariant() : QVariant(q->Fields(4).AsDouble())});
    }
    return rows;
}

// An empty `rows` just clears the owner.
void TFmntAffectionStore::Replace(int ownerKey, const TFmntAffRows& rows) const
{
    const TFmntAffStorage& s = FTables;
    // The nutrient rows go with their group rows (cascading key).
    ExecFIBSQL(FDb, QStringLiteral("delete from %1 where %2 = ?").arg(s.RawTable, s.OwnerColumn), {ownerKey}, FTran);
    IGCFIBQuery rawRow = PrepareFIBSQLQuery(
        FDb, QStringLiteral("update or insert into %1 (%2, %3, raw_group_id) values (?, ?, ?)").arg(s.RawTable, s.RawKey, s.OwnerColumn),
        FTran);
    IGCFIBQuery qltRow = PrepareFIBSQLQuery(
        FDb,
        QStringLiteral("update or insert into %1 (%2, %3, qlt_id, qlt_group_id, qlt_diff) values (?, ?, ?, ?, ?)")
            .arg(s.QltTable, s.QltKey, s.RawKey),
        FTran);
    for (const TFmntAffRows::TGroup& group : rows.Groups) {
        if (group.AffRawID == 0)
            continue;
        ExecPreparedFIBSQL(rawRow, {group.AffRawID, ownerKey, group.RawGroupID});
        // Effects follow their group because they refer to its key. With groups 0 and 5 and
        // effects for 0, 5 and 9, only those for 5 are stored.
        for (const TFmntAffRows::TEffect& effect : rows.Effects)
            if (effect.AffRawID == group.AffRawID)
                ExecPreparedFIBSQL(qltRow, {effect.AffQltID, effect.AffRawID, effect.QltID, effect.QltGroupID, effect.QltDiff});
    }
}

int TFmntAffectionStore::NewGroupRowID() const { return static_cast<int>(GenID(FDb, FTables.RawGenerator, 1)); }

int TFmntAffectionStore::NewQltRowID() const { return static_cast<int>(GenID(FDb, FTables.QltGenerator, 1)); }
