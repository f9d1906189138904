/*
 * Reads and writes two kinds of input norms through one row type: limits that a norm set gives for
 * raw groups, and limits that a product gives for single raw materials. TInputNormRow carries
 * both, and a non-zero RawID is what sends a row to the product's table on writing and deleting.
 * The static Prepare methods only load SQL into datasets, which are opened and given their
 * parameters elsewhere. The other methods run their statements at once on FDb and FTran, and none
 * of them commits.
 */
#include "dictionaries/raw/storage/RawInputNormsStorage.h"

#include "core/database/QueryHelpers.h"
#include "dictionaries/reference/RefDatabase.h"
#include "platform/base/Values.h"
#include "platform/dataset/FIBDataSet.h"
#include "platform/firebird/FbQuery.h"


// The four statements work as one set: the insert and update take their parameters from the fields
// the select delivers, so a column renamed in one has to be renamed in the others. DGROUP_ID must
// be set before the dataset is opened.
void TRawInputNormsStorage::PrepareNorms(TpFIBDataSet& norms)
{
    // The procedure's rows decide both which kinds take part and their order. Sets sort by the
    // kind's place first and by their own sequence_id within the kind, so a set numbered 1 of a
    // later kind still follows a set numbered 9 of an earlier one.
    norms.SetSelectSQL(QStringLiteral("select RAW_INPUT_NORM_ID, RAW_INPUT_NORM_NAME, n.sequence_id, n.bst_id\n"
                                      "from V_RAW_INPUT_NORMS n join sp_sel_beast_groups(:dgroup_id, 0) sp on n.bst_id = sp.bst_id\n"
                                      "order by sp.sequence_id, n.sequence_id"));
    norms.SetInsertSQL(QStringLiteral("insert into V_RAW_INPUT_NORMS\n"
                                      "(RAW_INPUT_NORM_ID, RAW_INPUT_NORM_NAME, bst_id, sequence_id, guid)\n"
                                      "values(:RAW_INPUT_NORM_ID, :RAW_INPUT_NORM_NAME, :bst_id, :sequence_id, uuid_to_char(gen_uuid()))"));
    // The OLD_ parameter holds the key as it was when the row was read, so the statement finds the
    // stored row whatever the edit buffer now holds.
    norms.SetUpdateSQL(QStringLiteral("update V_RAW_INPUT_NORMS\nset RAW_INPUT_NORM_NAME = :RAW_INPUT_NORM_NAME,\n"
                                      "     bst_id = :bst_id,\n     sequence_id = :sequence_id\n"
                                      "where RAW_INPUT_NORM_ID = :OLD_RAW_INPUT_NORM_ID"));
    norms.SetDeleteSQL(QStringLiteral("delete from V_RAW_INPUT_NORMS\nwhere RAW_INPUT_NORM_ID = :OLD_RAW_INPUT_NORM_ID"));
}

// A value has no key of its own: the set and the raw group together identify it, which is why the
// update and the delete both test the two OLD_ fields. Raw_Group_Name comes from the joined view
// for display and is written by none of the statements.
void TRawInputNormsStorage::PrepareValues(TpFIBDataSet& values)
{
    values.SetSelectSQL(QStringLiteral("select v.RAW_INPUT_NORM_ID, rg.raw_group_id, rg.Raw_Group_Name,\n"
                                       "       v.raw_min, v.raw_max, v.optimal_min, optimal_max\n"
                                       "from RAW_INPUT_NORM_VALUES v join v_raw_groups rg on v.raw_group_id = rg.raw_group_id\n"
                                       "where RAW_INPUT_NORM_ID = :DNormID\norder by rg.sequence_id"));
    values.SetInsertSQL(QStringLiteral("insert into RAW_INPUT_NORM_VALUES\n"
                                       "(RAW_INPUT_NORM_ID,  raw_group_id, raw_min, raw_max, optimal_min, optimal_max)\n"
                                       "values(:RAW_INPUT_NORM_ID,  :raw_group_id, :raw_min, :raw_max, :optimal_min, :optimal_max)"));
    // Writes the four limits only. The group of a stored value is not changed by an edit; another
    // group means another row.
    values.SetUpdateSQL(QStringLiteral("update RAW_INPUT_NORM_VALUES\nset raw_min = :raw_min,\n    raw_max = :raw_max,\n"
                                       "    optimal_min = :optimal_min,\n    optimal_max = :optimal_max\n"
                                       "where RAW_INPUT_NORM_ID = :OLD_RAW_INPUT_NORM_ID and\n"
                                       "      RAW_GROUP_ID = :OLD_RAW_GROUP_ID"));
    values.SetDeleteSQL(QStringLiteral("delete from RAW_INPUT_NORM_VALUES\n"
                                       "where RAW_INPUT_NORM_ID = :OLD_RAW_INPUT_NORM_ID and\n"
                                       "      RAW_GROUP_ID = :OLD_RAW_GROUP_ID"));
}

QString TRawInputNormsStorage::KindsSelectSQL() { return QStringLiteral("select * from sp_sel_beast_groups(1, 0)"); }

std::vector<TRawGroupRow> TRawInputNormsStorage::RawGroups() const
{
    std::vector<TRawGroupRow> rows;
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select RAW_GROUP_ID, PARENT, RAW_GROUP_NAME from V_RAW_GROUPS "
                                                   "order by SEQUENCE_ID, RAW_GROUP_ID"),
                               {}, FTran);
    // A null PARENT becomes 0, the mark of a root in TRawGroupRow.
    for (; !q->Eof(); q->Next())
        rows.push_back({q->Fields(0).AsInteger(), q->Fields(1).IsNull() ? 0 : q->Fields(1).AsInteger(), q->Fields(2).AsString()});
    return rows;
}

QVariant TRawInputNormsStorage::RawGroupName(int groupID) const
{
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select RAW_GROUP_NAME from V_RAW_GROUPS where RAW_GROUP_ID = ?"), {groupID},
                               FTran);
    // An unknown key gives a null variant, which a caller can tell from a group whose name is an
    // empty text.
    return q->Eof() ? QVariant() : q->Fields(0).Value();
}

int TRawInputNormsStorage::NextSequence() const
{
    // An aggregate without grouping returns one row even from an empty table, so no Eof check is
    // needed. With no sets, coalesce turns the null maximum into 0 and the result is 1; with a
    // highest place of 7 it is 8.
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select coalesce(max(sequence_id), 0) + 1 from raw_input_norms"), {}, FTran);
    return q->Fields(0).AsInteger();
}

// The caller supplies newKey, which must not be in use yet; NewNormSetID yields such keys. The
// source set stays as it is.
void TRawInputNormsStorage::CopyNorm(int sourceKey, int newKey) const
{
    IGCFIBQuery source = ExecFIBSQL(
        FDb, QStringLiteral("select RAW_INPUT_NORM_NAME n, BST_ID from V_RAW_INPUT_NORMS where RAW_INPUT_NORM_ID = :p"),
        {sourceKey}, FTran);
    if (source->Eof())
        return;
    // Name and kind are taken into local variables before the query is closed, because the insert
    // below needs them after its row is gone.
    const QString name = RawInputNormSets::CopyName(source->Fields(0).AsString());
    const QVariant kind = source->Fields(1).Value();
    source->Close();
    ExecFIBSQL(FDb,
               QStringLiteral("insert into V_RAW_INPUT_NORMS (RAW_INPUT_NORM_ID, RAW_INPUT_NORM_NAME, BST_ID, GUID) "
                              "values (?, ?, ?, ?)"),
               {newKey, name, kind, GuidValue(NewGUID())}, FTran);
    // The set's row is already in place when its values arrive. The copying happens inside the
    // database: newKey is selected as a constant beside the source's columns, so ten source values
    // give ten new ones, and a set without values gives none.
    ExecFIBSQL(FDb,
               QStringLiteral("insert into RAW_INPUT_NORM_VALUES (RAW_INPUT_NORM_ID, RAW_GROUP_ID, RAW_MIN, RAW_MAX, "
                              "OPTIMAL_MIN, OPTIMAL_MAX) select ?, RAW_GROUP_ID, RAW_MIN, RAW_MAX, OPTIMAL_MIN, OPTIMAL_MAX "
                              "from RAW_INPUT_NORM_VALUES where RAW_INPUT_NORM_ID = ?"),
               {newKey, sourceKey}, FTran);
}

// The inner join makes one result of two cases: a product that names no set, and one whose set the
// view does not show. Both return nullopt.
std::optional<TRawInputNorm> TRawInputNormsStorage::ProductNormSet(int prodID) const
{
    IGCFIBQuery q = ExecFIBSQL(FDb,
                               QStringLiteral("select pd.raw_input_norm_id, rn.raw_input_norm_name from prod_dict pd join "
                                              "v_raw_input_norms rn on rn.raw_input_norm_id=pd.raw_input_norm_id where "
                                              "pd.raw_id=:p"),
                               {prodID}, FTran);
    if (q->Eof())
        return std::nullopt;
    TRawInputNorm norm;
    norm.RawInputNormID = q->Fields(0).AsInteger();
    norm.RawInputNormName = TrimmedText(q->Fields(1));
    q->Close();
    return norm;
}

void TRawInputNormsStorage::SetProductNormSet(int prodID, int normID) const
{
    // A normID of 0 is stored as null, so the join in ProductNormSet finds no partner and reports
    // no set. A prodID without a row in prod_dict changes nothing and raises no error.
    ExecFIBSQL(FDb, QStringLiteral("update prod_dict set raw_input_norm_id=:p1 where raw_id=:p2"), {IntToVarOrNull(normID), prodID},
               FTran);
}

namespace {

// Shared reader of SetRows and ProductRows. Columns are looked up by name, so their order in the
// select is free, but a select passed here must deliver all seven names and take exactly one
// parameter, the key.
std::vector<TInputNormRow> ReadRows(TFbDatabase* db, TFbTransaction* tran, const QString& sql, int key)
{
    std::vector<TInputNormRow> rows;
    IGCFIBQuery q = ExecFIBSQL(db, sql, {key}, tran);
    for (; !q->Eof(); q->Next())
        rows.push_back({IntColumn(*q, "ROW_ID"), IntColumn(*q, "RAW_GROUP_ID"), IntColumn(*q, "RAW_ID"), DoubleColumn(*q, "RAW_MIN"),
                        DoubleColumn(*q, "RAW_MAX"), DoubleColumn(*q, "OPTIMAL_MIN"), DoubleColumn(*q, "OPTIMAL_MAX")});
    q->Close();
    return rows;
}

} // namespace

// RAW_ID is a constant 0 here, which marks the rows as belonging to a set, so WriteRow and
// DeleteRow later send them back to raw_input_norm_values. The groups are joined for the order
// alone, yet a value whose group the view lacks is left out.
std::vector<TInputNormRow> TRawInputNormsStorage::SetRows(int normID) const
{
    return ReadRows(FDb, FTran,
                    QStringLiteral("select raw_input_norm_id as row_id, r.raw_group_id, cast(0 as integer) raw_id, raw_min, raw_max, "
                                   "optimal_min, optimal_max from raw_input_norm_values r, v_raw_groups rg where "
                                   "r.raw_input_norm_id=:p and rg.raw_group_id=r.raw_group_id order by rg.sequence_id"),
                    normID);
}

// The group and the optimum do not exist for a product's own norms, so typed zeros stand in for
// the columns ReadRows expects. The raw group is used only for sorting: a row read here has
// RawGroupID 0 although its raw material has a group.
std::vector<TInputNormRow> TRawInputNormsStorage::ProductRows(int prodID) const
{
    return ReadRows(FDb, FTran,
                    QStringLiteral("select prod_id as row_id, p.raw_id, cast(0 as integer) raw_group_id, raw_min, raw_max, cast(0 as "
                                   "double precision) optimal_min, cast(0 as double precision) optimal_max from prod_inorm p, "
                                   "raw_dict_raw rdr, v_raw_groups rg where prod_id=:p and rdr.raw_id=p.raw_id and "
                                   "rg.raw_group_id=rdr.raw_group_id order by rg.sequence_id, rdr.raw_sequence_id"),
                    prodID);
}

void TRawInputNormsStorage::WriteRow(const TInputNormRow& row) const
{
    // With no matching clause, Firebird compares by primary key: a stored norm is overwritten, a
    // new one inserted. For example, RowID 7, RawID 12, limits 5 and 20 become product 7's norm
    // for raw 12, and the row's optimum fields are ignored. With RawID 0 the same RowID 7 means
    // set 7, and RawGroupID must be filled.
    if (row.RawID != 0)
        ExecFIBSQL(FDb,
                   QStringLiteral("update or insert into prod_inorm (prod_id, raw_id, raw_min, raw_max) values (:prod_id, "
                                  ":raw_id, :raw_min, :raw_max)"),
                   {row.RowID, row.RawID, row.RawMin, row.RawMax}, FTran);
    else
        ExecFIBSQL(FDb,
                   QStringLiteral("update or insert into raw_input_norm_values (raw_input_norm_id, raw_group_id, raw_min, "
                                  "raw_max, optimal_min, optimal_max) values (:raw_input_norm_id, :raw_group_id, "
                                  ":raw_min, :raw_max, :optimal_min, :optimal_max)"),
                   {row.RowID, row.RawGroupID, row.RawMin, row.RawMax, row.OptimalMin, row.OptimalMax}, FTran);
}

void TRawInputNormsStorage::DeleteRow(const TInputNormRow& row) const
{
    // Makes the same choice as WriteRow, so a row goes from the table it was written to. Only the
    // keys count; the limits in the row are not compared.
    if (row.RawID != 0)
        ExecFIBSQL(FDb, QStringLiteral("delete from PROD_INORM where PROD_ID = ? and RAW_ID = ?"), {row.RowID, row.RawID}, FTran);
    else
        ExecFIBSQL(FDb, QStringLiteral("delete from RAW_INPUT_NORM_VALUES where RAW_INPUT_NORM_ID = ? and RAW_GROUP_ID = ?"),
                   {row.RowID, row.RawGroupID}, FTran);
}

// Generators work outside transactions, so a number drawn here is not handed back on rollback, and
// gaps between keys are normal.
int TRawInputNormsStorage::NewNormSetID() const { return static_cast<int>(GenID(FDb, QStringLiteral("RAW_INPUT_NORMS_GEN"), 1)); }

std::vector<TRawInputNorm> TRawInputNormsStorage::NormSets() const
{
    std::vector<TRawInputNorm> sets;
    // The statement has no order by, so a caller that needs the sets in sequence has to sort them
    // by SequenceID.
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select raw_input_norm_id, raw_input_norm_name, sequence_id, bst_id from "
                                                   "v_raw_input_norms"),
                               {}, FTran);
    for (; !q->Eof(); q->Next()) {
        TRawInputNorm norm;
        norm.RawInputNormID = q->Fields(0).AsInteger();
        norm.RawInputNormName = TrimmedText(q->Fields(1));
        norm.SequenceID = IntColumn(*q, "SEQUENCE_ID");
        norm.BstID = IntColumn(*q, "BST_ID");
        sets.push_back(std::move(norm));
    }
    return sets;
}
