/*
 * Supplies the SQL of the recipe archive and carries out its small reads and writes. The list, the
 * folders and the production types are given as statements for data sets to run, with named
 * parameters for the values of a row or filter. The other methods run at once on a database, and
 * nearly all of them use FDb with FTran. A recipe is one number in several tables: RCP_ID in
 * RCPLIST is DOC_ID in DOC_DCT. Marks belong to a program user, and the list, WriteMark and
 * MarkedRecipes must identify that user by the same expression.
 */
#include "recipes/data/RcpArchiveStorage.h"

#include "core/database/QueryHelpers.h"
#include "platform/dataset/FIBDataSet.h"
#include "platform/firebird/FbQuery.h"

namespace {

// The program user of the connection (-1 without logins).
const QString kCurrentUser
    = QStringLiteral("coalesce(cast(rdb$get_context('USER_SESSION', 'CURRENT_PB_USER_ID') as integer), -1)");

} // namespace

// The text depends just on the unit of the produced quantity: a sum of 2500 is shown as 2500 with
// makedInKg and as 2.5 without. The period, document type and folder stay parameters, to be filled
// before the list is opened.
QString TRcpArchiveStorage::ListSelectSQL(bool makedInKg)
{
    // The procedure gives the rows in the order of their numbers, with the
    // recipe's own columns; joined from it (it drives every join) they keep
    // that order, and the list streams without sorting wide rows again.
    // What was produced comes from the production records (kilograms there).
    const QString maked = makedInKg ? QStringLiteral("sum(m.QNT)") : QStringLiteral("sum(m.QNT) * 0.001");
    // The user is compared in the join, not in a where clause, so recipes without a mark stay in
    // the list with SEL = 0. The produced quantity and the programme number are subqueries because
    // a recipe can have several production records or programmes, and joins would repeat its row.
    // A programme without a number counts by its ID, and the smallest wins: number 12 beside an
    // unnumbered programme with ID 7 gives 7. A recipe without production records has a NULL
    // MAKED_QNT.
    return QStringLiteral("select l.RCP_ID, l.PROD_ID, l.DOC_NUM, l.CDATE, l.MDATE, l.STRNUM, l.KPROD, l.PROD_NAME,\n"
                          "  l.CLIENT_ID, l.CLIENT_NAME, l.PROD_PRICE, l.QNT, l.QNT as PLANNED_QNT, l.COMMENT, l.DOC_GROUP_ID,\n"
                          "  l.PRODTYPE_ID, t.PRODTYPE_NAME, l.BST_ID, coalesce(l.RSL_ID, 0) as RSL_ID, st.NAME as RSL_NAME,\n"
                          "  l.EXTERNAL_ID, l.LIMIT_EXCEEDED, iif(s.RCP_ID is null, 0, 1) as SEL,\n"
                          "  iif(l.RSL_ID = 40, 1, 0) as TRANSACTED, l.MONTH_NUMBER, l.SUPP_NUMBER, l.CALC_STATE,\n"
                          "  pd.NORMATIVE_DOCUMENT,\n"
                          "  (select ")
           + maked
           + QStringLiteral(" from \"QZW Rcp Make\" m where m.RCP_ID = l.RCP_ID) as MAKED_QNT,\n"
                            "  (select min(coalesce(p.FEED_PRG_NUM, p.FEED_PRG_ID)) from FEED_PRG_RCP f\n"
                            "     join FEED_PRG_LIST p on p.FEED_PRG_ID = f.FEED_PRG_ID where f.RCP_ID = l.RCP_ID) as FEED_PRG_NUM\n"
                            "from SP_SEL_RCP_LIST(:DOC_TYPE_ID, :SDATE, :FDATE, :DGROUP_ID, 1) l\n"
                            "left join SEL_RCPLIST s on s.RCP_ID = l.RCP_ID and s.USER_ID = ")
           + kCurrentUser
           + QStringLiteral("\n"
                            "left join V_RCPSTATUSLIST st on st.RSL_ID = coalesce(l.RSL_ID, 0)\n"
                            "left join PRODTYPES t on t.PRODTYPE_ID = l.PRODTYPE_ID\n"
                            "left join PROD_DICT pd on pd.RAW_ID = l.PROD_ID");
}

void TRcpArchiveStorage::PrepareDelete(TpFIBDataSet& list)
{
    // The row removed is the document's in DOC_DCT, although the list shows recipes; the OLD_
    // parameter is the key as it was before any edit of the row.
    list.SetDeleteSQL(QStringLiteral("delete from DOC_DCT where DOC_ID = :OLD_RCP_ID"));
}

QString TRcpArchiveStorage::FoldersSelectSQL(int rootID)
{
    // The root is written into the text, so the statement has no parameters to fill: root 5 gives
    // "select * from sp_sel_doc_groups(5, 0)".
    return QStringLiteral("select * from sp_sel_doc_groups(%1, 0)").arg(rootID);
}

int TRcpArchiveStorage::DocumentNumber(int rcpID) const
{
    const IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select DOC_NUM from DOC_DCT where DOC_ID = ?"), {rcpID}, FTran);
    // Zero stands for a document that does not exist.
    return q->Eof() ? 0 : q->Fields(0).AsInteger();
}

void TRcpArchiveStorage::PrepareProdTypeCosts(TpFIBDataSet& types)
{
    types.SetSelectSQL(QStringLiteral("select *\nfrom prodtypes\norder by prodtype_name"));
    // This variant writes back just the cost; names, order and the set of types are edited through
    // PrepareProdTypes.
    types.SetUpdateSQL(QStringLiteral("update prodtypes\nset Prod_Over_Price = :Prod_Over_Price\n"
                                      "where prodtype_id = :old_prodtype_id"));
}

void TRcpArchiveStorage::PrepareProdTypes(TpFIBDataSet& types)
{
    types.SetSelectSQL(QStringLiteral("select *\nfrom prodtypes\norder by sequence_id"));
    // A new type keeps the costs typed with it.
    types.SetInsertSQL(QStringLiteral("insert into prodtypes\n(prodtype_id, prodtype_name, sequence_id, processing_name, prod_over_price)\n"
                                      "values(:prodtype_id, :prodtype_name, :sequence_id, :processing_name, :prod_over_price);"));
    // The row is found by its old key, and the key itself is not among the columns changed.
    types.SetUpdateSQL(QStringLiteral("update prodtypes\nset prodtype_name = :prodtype_name,\n"
                                      "    prod_over_price = :prod_over_price,\n    sequence_id = :sequence_id,\n"
                                      "    processing_Name = :processing_name\nwhere prodtype_id = :old_prodtype_id"));
    types.SetDeleteSQL(QStringLiteral("delete from prodtypes\nwhere prodtype_id = :prodtype_id"));
}

QVariant TRcpArchiveStorage::NewestRecipeDate(TFbDatabase* db, int docType)
{
    if (!db || !db->Connected())
        return {};
    IGCFIBQuery q = ExecFIBSQLCommit(db, QStringLiteral("select max(CDATE) from DOC_DCT where DOC_TYPE_ID = ?"), {docType});
    // max() returns one row even when no document matches, so it is the NULL test that catches a
    // type without recipes.
    if (q->Eof() || q->Fields(0).IsNull())
        return {};
    return q->Fields(0).Value();
}

void TRcpArchiveStorage::WriteFolder(int rcpID, const QVariant& folderID) const
{
    // The folder is a variant so that NULL can be stored for a document outside any folder.
    ExecFIBSQL(FDb, QStringLiteral("update DOC_DCT set DOC_GROUP_ID = ? where DOC_ID = ?"), {folderID, rcpID}, FTran);
}

// Setting a mark twice leaves one row, and clearing a mark that is not there changes nothing.
// RDB$DATABASE holds exactly one row, which makes the select give one row to insert or, when the
// user's mark exists, none. USER_ID is not among the inserted columns, so the database has to fill
// it with the same user number for the mark to be found again.
void TRcpArchiveStorage::WriteMark(int rcpID, int docType, bool marked) const
{
    if (!marked)
        ExecFIBSQL(FDb,
                   QStringLiteral("delete from SEL_RCPLIST where RCP_ID = ? and DOC_TYPE_ID = ? and USER_ID = ") + kCurrentUser,
                   {rcpID, docType}, FTran);
    else
        ExecFIBSQL(FDb,
                   QStringLiteral("insert into SEL_RCPLIST (RCP_ID, DOC_TYPE_ID) select ?, ? from RDB$DATABASE "
                                  "where not exists (select 1 from SEL_RCPLIST where RCP_ID = ? and USER_ID = ")
                       + kCurrentUser + QStringLiteral(")"),
                   {rcpID, docType, rcpID}, FTran);
}

void TRcpArchiveStorage::WriteQuantities(int rcpID, const QVariant& qnt, const QVariant& price, const QVariant& prodTypeID,
                                         int statusID) const
{
    // All four columns are overwritten together, so a caller changing one of them must pass the
    // present values of the others.
    ExecFIBSQL(FDb, QStringLiteral("update RCPLIST set QNT = ?, PROD_PRICE = ?, PRODTYPE_ID = ?, RSL_ID = ? where RCP_ID = ?"),
               {qnt, price, prodTypeID, statusID, rcpID}, FTran);
}

std::optional<int> TRcpArchiveStorage::CalcState(int rcpID) const
{
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select calc_state from rcplist where rcp_id = ?"), {rcpID}, FTran);
    // An empty result means that there is no such recipe, which keeps it apart from a state of 0.
    if (q->Eof())
        return std::nullopt;
    return q->Fields(0).AsInteger();
}

std::optional<QString> TRcpArchiveStorage::StatusName(int statusID) const
{
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select NAME from V_RCPSTATUSLIST where RSL_ID = ?"), {statusID}, FTran);
    if (q->Eof())
        return std::nullopt;
    return q->Fields(0).AsString();
}

std::optional<TRcpArchiveHit> TRcpArchiveStorage::FindByNumber(int number, int docType) const
{
    IGCFIBQuery q = ExecFIBSQL(FDb,
                               QStringLiteral("select d.doc_id, d.doc_group_id, d.cdate from DOC_DCT d "
                                              "where d.doc_num=? and d.doc_type_id=?"),
                               {number, docType}, FTran);
    // The number is looked for within one document type, and the first row fetched is the answer
    // if several match.
    if (q->Eof())
        return std::nullopt;
    return TRcpArchiveHit{q->Fields(0).AsInteger(), q->Fields(1).AsInteger(), q->Fields(2).Value()};
}

QString TRcpArchiveStorage::FolderName(int folderID) const
{
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select DOC_GROUP_NAME from V_DOC_GROUPS where DOC_GROUP_ID = ?"),
                               {folderID}, FTran);
    // Unlike StatusName, this gives an empty string both for an unknown folder and for one with an
    // empty name.
    return q->Eof() ? QString() : q->Fields(0).AsString();
}

std::vector<std::pair<int, QString>> TRcpArchiveStorage::MarkedRecipes(int docType) const
{
    std::vector<std::pair<int, QString>> recipes;
    // Using exists instead of a join lists a recipe once however many mark rows it has. The type
    // is tested on the document, not on the mark, and the query sets no order for the result.
    for (IGCFIBQuery q = ExecFIBSQL(FDb,
                                    QStringLiteral("select d.DOC_ID, d.STRNUM from DOC_DCT d where d.DOC_TYPE_ID = ? and exists "
                                                   "(select 1 from SEL_RCPLIST s where s.RCP_ID = d.DOC_ID and s.USER_ID = ")
                                        + kCurrentUser + QStringLiteral(")"),
                                    {docType}, FTran);
         !q->Eof(); q->Next())
        recipes.emplace_back(q->Fields(0).AsInteger(), q->Fields(1).AsString());
    return recipes;
}
