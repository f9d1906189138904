/*
 * Loads an enzyme additivity matrix piece by piece and writes a save back in the same pieces.
 * Headers, Rows and Columns give the keys, and Coefficients takes the row and column keys to fetch
 * the cells between them. The writes are separate calls without a commit, so a save is whole only
 * if the caller runs them all in one transaction, with rows and columns stored before the
 * coefficients that name them. Statements that repeat are prepared once and executed for each
 * item, and an empty list returns before anything is prepared.
 */
#include "dictionaries/reference/storage/FermentMatrixStore.h"

#include "core/database/QueryHelpers.h"
#include "dictionaries/reference/RefDatabase.h"
#include "platform/base/Values.h"
#include "platform/firebird/FbQuery.h"

namespace {

// Reads null as 0, the "none" of a column member's pair; WriteColumns does the reverse.
int IntOrZero(const TFbField& field) { return field.IsNull() ? 0 : field.AsInteger(); }

} // namespace

std::vector<TFermentMatrixHeader> TFermentMatrixStore::Headers() const
{
    std::vector<TFermentMatrixHeader> headers;
    IGCFIBQuery q = ExecFIBSQL(FDb,
                               QStringLiteral("select   FERMENT_ADD_MX_ID,   FERMENT_ADD_MX_NAME,   FERMENT_ADD_MX_NAME_RPT,   "
                                              "GUID from v_ferment_add_mxs"),
                               {}, FTran);
    for (; !q->Eof(); q->Next())
        headers.push_back({q->FieldByName(QStringLiteral("FERMENT_ADD_MX_ID")).AsInteger(),
                           TrimmedText(q->FieldByName(QStringLiteral("FERMENT_ADD_MX_NAME"))),
                           TrimmedText(q->FieldByName(QStringLiteral("FERMENT_ADD_MX_NAME_RPT"))),
                           GuidOf(q->FieldByName(QStringLiteral("GUID")))});
    return headers;
}

std::vector<TFermentMatrixLine> TFermentMatrixStore::Rows(int matrixID) const
{
    std::vector<TFermentMatrixLine> rows;
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select r.famr_id from ferment_add_mx_rows r where r.ferment_add_mx_id = ?m"),
                               {matrixID}, FTran);
    // A second query object, so that the outer one keeps its place while the categories of the
    // current row are read. It is prepared once and executed again for each row.
    IGCFIBQuery categories = PrepareFIBSQLQuery(
        FDb, QStringLiteral("select rc.ferment_category_id from ferment_add_mx_row_ctgs rc where rc.famr_id = ?r"), FTran);
    for (; !q->Eof(); q->Next()) {
        TFermentMatrixLine row{q->Fields(0).AsInteger(), {}};
        ExecPreparedFIBSQL(categories, {row.ID});
        // Rows use only the first of the pair. A row without categories is still returned, with
        // empty Keys.
        for (; !categories->Eof(); categories->Next())
            row.Keys.emplace_back(categories->Fields(0).AsInteger(), 0);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<TFermentMatrixLine> TFermentMatrixStore::Columns(int matrixID) const
{
    std::vector<TFermentMatrixLine> columns;
    IGCFIBQuery q = ExecFIBSQL(
        FDb, QStringLiteral("select c.famc_id from ferment_add_mx_columns c where c.ferment_add_mx_id = ?c"), {matrixID}, FTran);
    IGCFIBQuery members = PrepareFIBSQLQuery(
        FDb, QStringLiteral("select cg.qlt_id, cg.qlt_group_id from FERMENT_ADD_MX_COL_QLT_GRP cg where cg.famc_id=?col"), FTran);
    for (; !q->Eof(); q->Next()) {
        TFermentMatrixLine column{q->Fields(0).AsInteger(), {}};
        ExecPreparedFIBSQL(members, {column.ID});
        // A member may name a nutrient, a group or both: nutrient 12 without a group becomes (12,
        // 0), group 3 alone becomes (0, 3).
        for (; !members->Eof(); members->Next())
            column.Keys.emplace_back(IntOrZero(members->Fields(0)), IntOrZero(members->Fields(1)));
        columns.push_back(std::move(column));
    }
    return columns;
}

std::vector<TFermentMatrixCoefficient> TFermentMatrixStore::Coefficients(const std::vector<int>& rowIDs,
                                                                         const std::vector<int>& columnIDs) const
{
    std::vector<TFermentMatrixCoefficient> coefficients;
    // Run once for each pair of row and column, so 3 rows and 4 columns make 12 executions. A pair
    // gives one entry for each category stored in it and none if nothing is stored. If either list
    // is empty, the result is empty.
    IGCFIBQuery q = PrepareFIBSQLQuery(
        FDb,
        QStringLiteral("select c.ferment_category_id, c.coeff from ferment_add_mx_coeff c where c.famr_id = ?r and c.famc_id = ?c"),
        FTran);
    for (int row : rowIDs)
        for (int column : columnIDs) {
            ExecPreparedFIBSQL(q, {row, column});
            for (; !q->Eof(); q->Next()) {
                const TFbField& value = q->Fields(1);
                // A null coefficient becomes 0.0 and can no longer be told from a stored zero.
                coefficients.push_back({row, column, q->Fields(0).AsInteger(), value.IsNull() ? 0.0 : value.AsDouble()});
            }
        }
    return coefficients;
}

std::vector<TFermentMatrixUse> TFermentMatrixStore::Uses(int matrixID) const
{
    std::vector<TFermentMatrixUse> uses;
    // Firebird applies "first 7" after the sort, so these are the first seven by type key and
    // number, not a random seven. The sort uses the type's key, not the name that is shown. The
    // inner joins leave out a recipe without a document or a type.
    IGCFIBQuery q = ExecFIBSQL(
        FDb,
        QStringLiteral("select first 7 rl.rcp_id, dd.doc_num, vdt.doc_type_id, vdt.doc_type_name from rcplist rl, doc_dct dd, "
                       "v_doc_types vdt where rl.ferment_add_mx_id=:lFmntAddMXID and dd.doc_id=rl.rcp_id and "
                       "vdt.doc_type_id=dd.doc_type_id order by dd.doc_type_id, dd.doc_num"),
        {matrixID}, FTran);
    for (; !q->Eof(); q->Next())
        uses.push_back({TrimmedText(q->FieldByName(QStringLiteral("DOC_TYPE_NAME"))),
                        q->FieldByName(QStringLiteral("DOC_NUM")).AsInteger()});
    return uses;
}

void TFermentMatrixStore::WriteHeader(int matrixID, const QString& name, const QString& name4RPT) const
{
    // Inserts or updates by the key. The GUID is not among the columns, so saving an existing
    // matrix leaves its GUID as it was.
    ExecFIBSQL(FDb,
               QStringLiteral("update or insert into V_FERMENT_ADD_MXS (FERMENT_ADD_MX_ID, FERMENT_ADD_MX_NAME, "
                              "FERMENT_ADD_MX_NAME_RPT) values (?p1, ?p2, ?p3) matching (FERMENT_ADD_MX_ID)"),
               {matrixID, name, name4RPT}, FTran);
}

void TFermentMatrixStore::DeleteCoefficients(const std::vector<TFermentMatrixCoefficient>& coefficients) const
{
    if (coefficients.empty())
        return;
    // Row, column and category together name one coefficient; Value plays no part in the delete.
    IGCFIBQuery del = PrepareFIBSQLQuery(
        FDb, QStringLiteral("delete from FERMENT_ADD_MX_COEFF where FAMR_ID=?p1 and FAMC_ID=?p2 and FERMENT_CATEGORY_ID=?p3"), FTran);
    for (const TFermentMatrixCoefficient& c : coefficients)
        ExecPreparedFIBSQL(del, {c.Row, c.Column, c.Category});
}

void TFermentMatrixStore::DeleteColumns(const std::vector<int>& columnIDs) const
{
    if (columnIDs.empty())
        return;
    // Only the column rows are named here, while DeleteRows also deletes the row's categories
    // itself.
    IGCFIBQuery del = PrepareFIBSQLQuery(FDb, QStringLiteral("delete from FERMENT_ADD_MX_COLUMNS where FAMC_ID=?p1"), FTran);
    for (int id : columnIDs)
        ExecPreparedFIBSQL(del, {id});
}

void TFermentMatrixStore::DeleteRows(const std::vector<int>& rowIDs) const
{
    if (rowIDs.empty())
        return;
    // The header parameter is written "?p1": the statement is a block,
    // whose ":p1" are its own variables.
    IGCFIBQuery del = PrepareFIBSQLQuery(
        FDb,
        QStringLiteral("EXECUTE BLOCK (p1 integer = ?p1) AS BEGIN  delete from FERMENT_ADD_MX_ROW_CTGS where FAMR_ID=:p1;  "
                       "delete from FERMENT_ADD_MX_ROWS where FAMR_ID=:p1;  end "),
        FTran);
    // One execution removes both parts of a row. The categories go before the row, as they refer
    // to it.
    for (int id : rowIDs)
        ExecPreparedFIBSQL(del, {id});
}

void TFermentMatrixStore::InsertRows(int matrixID, const std::vector<TFermentMatrixLine>& rows) const
{
    if (rows.empty())
        return;
    // These are plain inserts, so the rows passed must be new ones with their keys already
    // assigned. Changing the categories of a stored row is not done here.
    IGCFIBQuery insertRow = PrepareFIBSQLQuery(
        FDb, QStringLiteral("insert into FERMENT_ADD_MX_ROWS (FAMR_ID, FERMENT_ADD_MX_ID) values ( ?p1, ?p2)"), FTran);
    IGCFIBQuery insertRowCategory = PrepareFIBSQLQuery(
        FDb, QStringLiteral("insert into FERMENT_ADD_MX_ROW_CTGS (FAMR_ID, FERMENT_CATEGORY_ID) values ( ?p1, ?p2)"), FTran);
    for (const TFermentMatrixLine& row : rows) {
        // The row must be there before the categories that name it.
        ExecPreparedFIBSQL(insertRow, {row.ID, matrixID});
        for (const auto& [categoryID, unused] : row.Keys)
            ExecPreparedFIBSQL(insertRowCategory, {row.ID, categoryID});
    }
}

void TFermentMatrixStore::WriteColumns(int matrixID, const std::vector<std::pair<TFermentMatrixLine, bool>>& columns) const
{
    if (columns.empty())
        return;
    // Members have no key of their own in the struct, so they are not compared with the stored
    // ones but deleted and written again. A column stored with (12, 0) and (0, 3) and saved with
    // (12, 0) alone loses both and gets the first back.
    IGCFIBQuery deleteMembers =
        PrepareFIBSQLQuery(FDb, QStringLiteral("delete from FERMENT_ADD_MX_COL_QLT_GRP where FAMC_ID=?p1"), FTran);
    IGCFIBQuery insertColumn = PrepareFIBSQLQuery(
        FDb, QStringLiteral("insert into FERMENT_ADD_MX_COLUMNS (FAMC_ID, FERMENT_ADD_MX_ID) values ( ?p1, ?p2)"), FTran);
    IGCFIBQuery insertMember = PrepareFIBSQLQuery(
        FDb, QStringLiteral("insert into FERMENT_ADD_MX_COL_QLT_GRP ( FAMC_ID, QLT_ID, QLT_GROUP_ID) values ( ?p1, ?p2, ?p3)"),
        FTran);
    for (const auto& [column, isNew] : columns) {
        // For a new column this finds nothing to delete.
        ExecPreparedFIBSQL(deleteMembers, {column.ID});
        // A new column is inserted before its members, which name it; a stored one keeps its row
        // untouched.
        if (isNew)
            ExecPreparedFIBSQL(insertColumn, {column.ID, matrixID});
        // The 0 for "none" goes out as null, which Columns reads back as 0.
        for (const auto& [qltID, groupID] : column.Keys)
            ExecPreparedFIBSQL(insertMember, {column.ID, IntToVarOrNull(qltID), IntToVarOrNull(groupID)});
    }
}

void TFermentMatrixStore::WriteCoefficients(const std::vector<TFermentMatrixCoefficient>& coefficients) const
{
    if (coefficients.empty())
        return;
    // Without a matching clause Firebird looks for the existing row by the table's primary key. A
    // Value of 0 is written as a real zero, so a coefficient that was read from null is stored as
    // 0 once it is written back.
    IGCFIBQuery write = PrepareFIBSQLQuery(FDb,
                                           QStringLiteral("update or insert into FERMENT_ADD_MX_COEFF ( FAMR_ID, FAMC_ID, "
                                                          "FERMENT_CATEGORY_ID, COEFF) values ( ?p1, ?p2, ?p3, ?p4)"),
                                           FTran);
    for (const TFermentMatrixCoefficient& c : coefficients)
        ExecPreparedFIBSQL(write, {c.Row, c.Column, c.Category, c.Value});
}

void TFermentMatrixStore::DeleteMatrix(int matrixID) const
{
    // The recipes naming the matrix are not checked here; Uses tells the caller about them
    // beforehand.
    ExecFIBSQL(FDb, QStringLiteral("delete from FERMENT_ADD_MXS where FERMENT_ADD_MX_ID=?p"), {matrixID}, FTran);
}
