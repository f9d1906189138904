/*
 * Reads and writes quality systems with their linked qualities, animal kinds and coefficients.
 * Reads collect their rows into vectors. The write methods run on the transaction they are given
 * and do not commit; Write supplies one, the store's own, created on first use. A step run through
 * Write joins that transaction when it is already active and otherwise gets it started and
 * committed around it, so several writes can be grouped as one.
 */
#include "formulas/storage/QltSysStore.h"

#include "core/database/QueryHelpers.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"

TQltSysStore::TQltSysStore(TFbDatabase* db) : FDb(db) {}

// Defined here, where the transaction's type is complete for deleting FTransaction.
TQltSysStore::~TQltSysStore() = default;

// Creates the transaction on the first call and returns the same object afterwards, without
// starting it. The isolation is set once, before any start.
TFbTransaction& TQltSysStore::Transaction()
{
    if (!FTransaction) {
        FTransaction = std::make_unique<TFbTransaction>(FDb);
        FTransaction->SetReadCommitted();
    }
    return *FTransaction;
}

void TQltSysStore::Write(const std::function<void(TFbTransaction*)>& step)
{
    TFbTransaction& tr = Transaction();
    // Only the call that starts the transaction ends it. A Write inside another Write's step finds
    // it active, so its changes wait for the outer commit, and its exception passes through to the
    // outer call, which rolls everything back.
    const bool started = !tr.Active();
    if (started)
        tr.StartTransaction();
    try {
        step(&tr);
    } catch (...) {
        // A write that started the transaction does not leave it open.
        if (started)
            tr.Rollback();
        throw;
    }
    if (started)
        tr.Commit();
}

std::vector<TQltSysRow> TQltSysStore::Systems() const
{
    std::vector<TQltSysRow> rows;
    const IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select   QLT_SYS_ID, \r\n  QLT_SYS_NAME, \r\n  QLT_SYS_SIGN, \r\n  COMMENT \r\n"
                                                         "from V_QLT_SYSTEMS \r\norder by QLT_SYS_NAME"));
    // The sign, column 2, goes before the name, column 1, as the row's fields are ordered
    // differently from the select.
    for (; !q->Eof(); q->Next())
        rows.push_back({q->Fields(0).AsInteger(), q->Fields(2).AsInteger(), q->Fields(1).AsString(), q->Fields(3).AsString()});
    return rows;
}

// The join leaves out linked ids that have no row in qlt_dict, and the dictionary's sequence_id
// sets the order.
std::vector<int> TQltSysStore::QltIDs(int systemID) const
{
    std::vector<int> ids;
    const IGCFIBQuery qlts = ExecFIBSQL(FDb,
                                        QStringLiteral("select\r\n  dq.QLT_SYS_ID,\r\n  dq.QLT_ID,\r\n  q.sequence_id\r\nfrom qlt_sys_digest_qlt dq, qlt_dict q\r\n"
                                                       "where dq.qlt_id=q.qlt_id\r\n  and dq.qlt_sys_id=:a\r\norder by q.sequence_id"),
                                        {systemID});
    for (; !qlts->Eof(); qlts->Next())
        ids.push_back(qlts->Fields(1).AsInteger());
    return ids;
}

// Pairs of id and name in the order of v_beast's sequence_id; a linked kind missing from that view
// is left out.
std::vector<std::pair<int, QString>> TQltSysStore::Beasts(int systemID) const
{
    std::vector<std::pair<int, QString>> kinds;
    const IGCFIBQuery beasts = ExecFIBSQL(FDb,
                                          QStringLiteral("select\r\n  QLT_SYS_ID,\r\n  b.BST_ID,\r\n  b.name\r\nfrom qlt_sys_beasts sb, v_beast b\r\n"
                                                         "where sb.bst_id=b.bst_id\r\n  and sb.qlt_sys_id = :a\r\norder by b.sequence_id"),
                                          {systemID});
    for (; !beasts->Eof(); beasts->Next())
        kinds.emplace_back(beasts->Fields(1).AsInteger(), beasts->Fields(2).AsString());
    return kinds;
}

// The values follow the order of the parameters in the text, so the name comes before the id. An
// id that matches no row changes nothing and raises no error.
void TQltSysStore::SetName(TFbTransaction* tr, int systemID, const QString& name) const
{
    ExecFIBSQL(FDb, QStringLiteral("update v_qlt_systems set QLT_SYS_NAME=:p where qlt_sys_id= :aid"), {name, systemID}, tr);
}

void TQltSysStore::SetComment(TFbTransaction* tr, int systemID, const QString& comment) const
{
    ExecFIBSQL(FDb, QStringLiteral("update v_qlt_systems set comment=:p where qlt_sys_id= :aid"), {comment, systemID}, tr);
}

void TQltSysStore::AddQlt(TFbTransaction* tr, int systemID, int qltID) const
{
    ExecFIBSQL(FDb, QStringLiteral("insert into qlt_sys_digest_qlt (qlt_sys_id, qlt_id) \r\nvalues (:sysid, :qltid)"), {systemID, qltID}, tr);
}

// Removes the link alone; the statement does not touch coefficients stored for this quality.
void TQltSysStore::DeleteQlt(TFbTransaction* tr, int systemID, int qltID) const
{
    ExecFIBSQL(FDb, QStringLiteral("delete from qlt_sys_digest_qlt  \r\nwhere qlt_sys_id = :sysid and  qlt_id= :qltid"), {systemID, qltID},
               tr);
}

// The insert comes first, so a refused link raises before the name is read. The name is read on
// the same transaction and is empty when v_beast has no such row.
QString TQltSysStore::AddBeast(TFbTransaction* tr, int systemID, int bstID) const
{
    ExecFIBSQL(FDb, QStringLiteral("insert into qlt_sys_beasts (qlt_sys_id, bst_id) \r\nvalues (:sysid, :BstID)"), {systemID, bstID}, tr);
    const IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select name from v_beast where bst_id=:p"), {bstID}, tr);
    return q->Eof() ? QString() : q->Fields(0).AsString();
}

void TQltSysStore::DeleteBeast(TFbTransaction* tr, int systemID, int bstID) const
{
    ExecFIBSQL(FDb, QStringLiteral("delete from qlt_sys_beasts  \r\nwhere qlt_sys_id = :sysid and  bst_id= :bstid"), {systemID, bstID}, tr);
}

// The statement names just the system's own row; what becomes of its links and coefficients rests
// with the database.
void TQltSysStore::DeleteSystem(TFbTransaction* tr, int systemID) const
{
    ExecFIBSQL(FDb, QStringLiteral("delete from v_qlt_systems  \r\nwhere qlt_sys_id = :sysid "), {systemID}, tr);
}

// Finds the coefficients of one group or one raw material for a system, quality and animal kind.
// With isGroup and owner 5 the filter is RAW_ID null and RAW_GROUP_ID 5; otherwise it is RAW_ID 5
// and RAW_GROUP_ID null. No order is asked for, and no match gives an empty vector.
std::vector<std::pair<int, double>> TQltSysStore::DigestibilityRows(bool isGroup, int systemID, int qltID, int bstID, int ownerID) const
{
    // Both forms hold a single parameter and stand last in the statement, so one list of values
    // with ownerID at its end serves either.
    const QString owner = isGroup ? QStringLiteral("    and RAW_ID is Null \n    and RAW_GROUP_ID = :RG_ID")
                                  : QStringLiteral("    and RAW_ID = :RG_ID \n    and RAW_GROUP_ID is null");
    const IGCFIBQuery q = ExecFIBSQL(FDb,
                                     QStringLiteral("select \n    QLT_DG_COEFF_ID, \n    COEFF \nfrom qlt_digest_coeffs \nwhere \n"
                                                    "    QLT_SYS_ID = :QLT_SYS_ID \n    and QLT_ID = :QLT_ID \n    and BST_ID = :BST_ID \n") + owner,
                                     {systemID, qltID, bstID, ownerID});
    std::vector<std::pair<int, double>> rows;
    // A null coefficient is returned as 0.0, so the caller cannot tell it from a stored zero.
    for (; !q->Eof(); q->Next())
        rows.emplace_back(q->Fields(0).AsInteger(), q->Fields(1).IsNull() ? 0.0 : q->Fields(1).AsDouble());
    return rows;
}

// Chooses the owner as DigestibilityRows does, but these rows belong to no animal kind and carry
// two coefficients, each read as 0.0 when null.
std::vector<std::tuple<int, double, double>> TQltSysStore::RegressionRows(bool isGroup, int systemID, int qltID, int ownerID) const
{
    const QString owner = isGroup ? QStringLiteral("    and RAW_ID is Null \n    and RAW_GROUP_ID = :RG_ID")
                                  : QStringLiteral("    and RAW_ID = :RG_ID\n    and RAW_GROUP_ID is null");
    const IGCFIBQuery q = ExecFIBSQL(FDb,
                                     QStringLiteral("select \n    RGRS_COEFF_ID, \n    COEFF, \n    COEFF2 \nfrom REGRESSION_COEFFS \nwhere \n"
                                                    "    QLT_SYS_ID = :QLT_SYS_ID \n    and QLT_ID = :QLT_ID \n") + owner,
                                     {systemID, qltID, ownerID});
    std::vector<std::tuple<int, double, double>> rows;
    for (; !q->Eof(); q->Next())
        rows.emplace_back(q->Fields(0).AsInteger(), q->Fields(1).IsNull() ? 0.0 : q->Fields(1).AsDouble(),
                          q->Fields(2).IsNull() ? 0.0 : q->Fields(2).AsDouble());
    return rows;
}

// Draws on the generator that CopySystem and CopyRawCoeffs also use, so keys from all of them stay
// distinct. A drawn value is not given back on rollback, which leaves gaps.
int TQltSysStore::NewDigestibilityKey() const { return static_cast<int>(GenID(FDb, QStringLiteral("QLT_DIGEST_COEFFS_GEN"))); }

int TQltSysStore::NewRegressionKey() const { return static_cast<int>(GenID(FDb, QStringLiteral("REGRESSION_COEFFS_GEN"))); }

// Expects seven values in the order of the column list. One of RAW and GROUP must be null and the
// other set, or DigestibilityRows will not find the row.
void TQltSysStore::InsertDigestibility(TFbTransaction* tr, const QVariantList& values) const
{
    ExecFIBSQL(FDb,
               QStringLiteral("insert into QLT_DIGEST_COEFFS ( QLT_DG_COEFF_ID, QLT_SYS_ID,\r\n QLT_ID, BST_ID, RAW_ID, RAW_GROUP_ID, COEFF)\r\n"
                              "values ( :ID, :QLT_SYS, :QLT, :BST, :RAW, :GROUP, :COEFF)"),
               values, tr);
}

// Changes the value alone; the row keeps its system, quality, animal kind and owner.
void TQltSysStore::UpdateDigestibility(TFbTransaction* tr, int coeffID, double value) const
{
    ExecFIBSQL(FDb, QStringLiteral("update QLT_DIGEST_COEFFS \r\nset COEFF = :acoef \r\nwhere QLT_DG_COEFF_ID = :id "), {value, coeffID}, tr);
}

void TQltSysStore::DeleteDigestibility(TFbTransaction* tr, int coeffID) const
{
    ExecFIBSQL(FDb, QStringLiteral("delete from QLT_DIGEST_COEFFS where QLT_DG_COEFF_ID=:id"), {coeffID}, tr);
}

// Without a matching clause Firebird compares the primary key: a known key has its row overwritten
// with these values, a new one is inserted. The seven values follow the column list, both
// coefficients last, and RegressionRows finds the row only if exactly one of raw and group is
// null.
void TQltSysStore::WriteRegression(TFbTransaction* tr, const QVariantList& values) const
{
    ExecFIBSQL(FDb,
               QStringLiteral("update or insert into regression_coeffs (RGRS_COEFF_ID, QLT_SYS_ID, QLT_ID, RAW_ID, RAW_GROUP_ID, COEFF, COEFF2) "
                              "values (:AID, :ASYS, :AQLT, :ARAW, :AGROUP, :k1, :k2) "),
               values, tr);
}

// Writes one of the row's two coefficients, COEFF2 when `second` is true, and leaves the other as
// it was.
void TQltSysStore::UpdateRegression(TFbTransaction* tr, int coeffID, bool second, double value) const
{
    // The column is one of two fixed names.
    ExecFIBSQL(FDb,
               QStringLiteral("update regression_coeffs \r\n set ") + (second ? QStringLiteral("COEFF2") : QStringLiteral("COEFF")) +
                   QStringLiteral(" = :ACOEFF \r\nwhere RGRS_COEFF_ID = :AID "),
               {value, coeffID}, tr);
}

// Takes both coefficients away, as they share one row.
void TQltSysStore::DeleteRegression(TFbTransaction* tr, int coeffID) const
{
    ExecFIBSQL(FDb, QStringLiteral("delete from REGRESSION_COEFFS where RGRS_COEFF_ID=:id"), {coeffID}, tr);
}

// Uses the same generator as NextSystemKey but goes through GetNewID instead of GenID, so check
// both helpers before replacing one call with the other.
int TQltSysStore::NewSystemKey() const { return static_cast<int>(GetNewID(FDb, QStringLiteral("QLT_SYSTEMS_GEN"))); }

int TQltSysStore::NextSystemKey() const { return static_cast<int>(GenID(FDb, QStringLiteral("QLT_SYSTEMS_GEN"))); }

void TQltSysStore::InsertSystem(TFbTransaction* tr, int systemID, const QString& name, int sign, const QString& comment) const
{
    ExecFIBSQL(FDb,
               QStringLiteral("insert into v_qlt_systems ( QLT_SYS_ID, QLT_SYS_NAME, QLT_SYS_SIGN, COMMENT) values ( :aid, :aname, :asign, :acomment)"),
               {systemID, name, sign, comment}, tr);
}

// Makes a new system with the source's sign but its own name and comment, then copies the links
// and coefficients. A sourceID that matches no system inserts no system row and raises no error
// here. Both statements use the caller's transaction, so a rollback there removes the whole copy.
void TQltSysStore::CopySystem(TFbTransaction* tr, int systemID, const QString& name, const QString& comment, int sourceID) const
{
    ExecFIBSQL(FDb,
               QStringLiteral("insert into v_qlt_systems ( QLT_SYS_ID, QLT_SYS_NAME, QLT_SYS_SIGN, COMMENT) "
                              "select :p1, :p2, QLT_SYS_SIGN, :p3 from v_qlt_systems where qlt_sys_id=:p4"),
               {systemID, name, comment, sourceID}, tr);
    // Runs after the system's row is in, since the copied rows carry its id. Links are copied as
    // they are, while each coefficient row draws a fresh key from its generator because the old
    // key is still in use. Raw and group ids are kept, so the copy covers the same owners.
    ExecFIBSQL(FDb,
               QStringLiteral("execute block (a_new_id integer = ?, a_old_id integer = ?) as\n"
                              "begin\n"
                              "  insert into qlt_sys_beasts (qlt_sys_id, bst_id) select :a_new_id, bst_id from qlt_sys_beasts where qlt_sys_id = :a_old_id;\n"
                              "  insert into qlt_sys_digest_qlt (qlt_sys_id, qlt_id) select :a_new_id, qlt_id from qlt_sys_digest_qlt where qlt_sys_id = :a_old_id;\n"
                              "  insert into qlt_digest_coeffs (qlt_dg_coeff_id, qlt_sys_id, qlt_id, bst_id, raw_id, raw_group_id, coeff)\n"
                              "    select gen_id(QLT_DIGEST_COEFFS_GEN, 1), :a_new_id, qlt_id, bst_id, raw_id, raw_group_id, coeff\n"
                              "    from qlt_digest_coeffs where qlt_sys_id = :a_old_id;\n"
                              "  insert into regression_coeffs (rgrs_coeff_id, qlt_sys_id, qlt_id, raw_id, raw_group_id, coeff, coeff2)\n"
                              "    select gen_id(REGRESSION_COEFFS_GEN, 1), :a_new_id, qlt_id, raw_id, raw_group_id, coeff, coeff2\n"
                              "    from regression_coeffs where qlt_sys_id = :a_old_id;\n"
                              "end"),
               {systemID, sourceID}, tr);
}

// Copies a raw material's coefficients to another one, in every system when systemID is 0 and
// otherwise in that system alone: 3 copies just the rows of system 3. Rows the target already has
// are neither changed nor removed.
void TQltSysStore::CopyRawCoeffs(TFbTransaction* tr, int srcRawID, int dstRawID, int systemID) const
{
    // The copies get a null raw_group_id, which the row readers require of a raw material's own
    // coefficients. Group rows are not taken, as their raw_id is null and equals no source id.
    const QString sql = QStringLiteral(
        "execute block (src_raw integer = ?, dst_raw integer = ?, qlt_sys integer = ?) as\n"
        "begin\n"
        "  insert into qlt_digest_coeffs (qlt_dg_coeff_id, qlt_sys_id, qlt_id, bst_id, raw_id, raw_group_id, coeff)\n"
        "    select gen_id(QLT_DIGEST_COEFFS_GEN, 1), qlt_sys_id, qlt_id, bst_id, :dst_raw, null, coeff\n"
        "    from qlt_digest_coeffs where raw_id = :src_raw and (:qlt_sys = 0 or qlt_sys_id = :qlt_sys);\n"
        "  insert into regression_coeffs (rgrs_coeff_id, qlt_sys_id, qlt_id, raw_id, raw_group_id, coeff, coeff2)\n"
        "    select gen_id(REGRESSION_COEFFS_GEN, 1), qlt_sys_id, qlt_id, :dst_raw, null, coeff, coeff2\n"
        "    from regression_coeffs where raw_id = :src_raw and (:qlt_sys = 0 or qlt_sys_id = :qlt_sys);\n"
        "end");
    // The values fill the block's parameters by position, source before target; swapped, they
    // would copy the other way.
    ExecFIBSQL(FDb, sql, {srcRawID, dstRawID, systemID}, tr);
}
