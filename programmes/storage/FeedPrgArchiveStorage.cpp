/*
 * Sets or returns the select text of the window's datasets and runs its small reads and writes.
 * The Prepare methods just set the SQL, so the window still fills the named parameters and opens
 * the dataset. The instance methods run at once on the transaction given to the constructor and
 * leave its commit to the owner; DeleteCommitted stands apart and takes a database alone.
 */
#include "programmes/storage/FeedPrgArchiveStorage.h"

#include "core/database/QueryHelpers.h"
#include "platform/dataset/FIBDataSet.h"
#include "platform/firebird/FbQuery.h"

void TFeedPrgArchiveStorage::PrepareList(TpFIBDataSet& list, bool racion)
{
    // %1 holds the place of an optional fifth argument: for a ration the call ends in ":FDATE,
    // true)", otherwise in ":FDATE)", and the procedure's own default applies.
    const QString sql = QStringLiteral(
        "select SEL, FEED_PRG_NUM, FEED_PRG_ID, FEED_PRG_NAME, FEED_PRG_DATE, FEED_PRG_TYPE_OUT as FEED_PRG_TYPE,\n"
        "  DESCRIPTION, FP_GROUP_ID, HOTRAWLISTID, CLIENT_NAME, SUM_QNT, SUM_PRICE, AVG_WEIGHT, LAST_EDITOR,\n"
        "  FEED_PRG_MDATE, RSL_ID, RSL_NAME, LIMIT_EXCEEDED\n"
        "from sp_sel_feed_prg_list(:DGROUP_ID, :FEEDPRGTYPE, :SDATE, :FDATE%1)");
    list.SetSelectSQL(sql.arg(racion ? QStringLiteral(", true") : QString()));
}

void TFeedPrgArchiveStorage::PrepareRecipes(TpFIBDataSet& recipes)
{
    // The inner joins show a recipe only when it has both its RCPLIST and its DOC_DCT row; the
    // left joins keep one without a product or client, with those columns null.
    recipes.SetSelectSQL(QStringLiteral(
        "select fp.FEED_PRG_ID, fp.RCP_ID, d.DOC_NUM, c.CLIENT_NAME, d.CDATE, d.COMMENT, p.KPROD, d.STRNUM,\n"
        "  p.PROD_DESTINATION as PROD_NAME, l.QNT, l.PROD_PRICE, l.SUPP_NUMBER\n"
        "from FEED_PRG_RCP fp join RCPLIST l on l.RCP_ID = fp.RCP_ID join DOC_DCT d on d.DOC_ID = fp.RCP_ID\n"
        "left join V_PROD_DICT p on p.RAW_ID = l.PROD_ID\n"
        "left join CLIENTS_DICT c on c.CLIENT_ID = d.CLIENT_ID\n"
        "where fp.FEED_PRG_ID = :FEED_PRG_ID order by fp.SEQUENCE_ID, fp.RCP_ID"));
}

QString TFeedPrgArchiveStorage::FoldersSelectSQL(int rootID)
{
    return QStringLiteral("select * from sp_sel_fp_groups(%1, 0)").arg(rootID);
}

int TFeedPrgArchiveStorage::ProgrammeNumber(int feedPrgID) const
{
    const IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select FEED_PRG_NUM from FEED_PRG_LIST where FEED_PRG_ID = ?"),
                                     {feedPrgID}, FTran);
    return q->Eof() ? 0 : q->Fields(0).AsInteger();
}

void TFeedPrgArchiveStorage::DeleteCommitted(TFbDatabase* db, int feedPrgID)
{
    // The window's transaction is not involved, so rolling that back does not restore the row, as
    // it would after DeleteProgramme.
    ExecFIBSQLCommit(db, QStringLiteral("delete from FEED_PRG_LIST where FEED_PRG_ID = ?"), {feedPrgID});
}

QString TFeedPrgArchiveStorage::FolderName(int folderID) const
{
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select FP_GROUP_NAME from V_FEED_PRG_GROUPS where FP_GROUP_ID = ?"),
                               {folderID}, FTran);
    return q->Eof() ? QString() : q->Fields(0).AsString();
}

void TFeedPrgArchiveStorage::RemoveRecipe(int feedPrgID, int rcpID) const
{
    ExecFIBSQL(FDb, QStringLiteral("delete from FEED_PRG_RCP where FEED_PRG_ID = ? and RCP_ID = ?"), {feedPrgID, rcpID}, FTran);
}

void TFeedPrgArchiveStorage::DeleteProgramme(int feedPrgID) const
{
    ExecFIBSQL(FDb, QStringLiteral("delete from FEED_PRG_LIST where FEED_PRG_ID = ?"), {feedPrgID}, FTran);
}

// The three columns are overwritten together, so a caller changing one passes the present values
// of the other two.
void TFeedPrgArchiveStorage::WriteRow(int feedPrgID, const QVariant& sel, const QVariant& folderID,
                                      const QVariant& statusID) const
{
    ExecFIBSQL(FDb, QStringLiteral("update FEED_PRG_LIST set SEL = ?, FP_GROUP_ID = ?, RSL_ID = ? where FEED_PRG_ID = ?"),
               {sel, folderID, statusID, feedPrgID}, FTran);
}

std::vector<int> TFeedPrgArchiveStorage::RecipeIDs(int feedPrgID) const
{
    std::vector<int> ids;
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select RCP_ID from FEED_PRG_RCP where FEED_PRG_ID = ? "
                                                   "order by SEQUENCE_ID, RCP_ID"),
                               {feedPrgID}, FTran);
    for (; !q->Eof(); q->Next())
        ids.push_back(q->Fields(0).AsInteger());
    return ids;
}

int TFeedPrgArchiveStorage::MarkedRecipeCount(int docTypeID) const
{
    // Counts links, not distinct recipes: with recipes 5 and 6 in one marked programme and 6 in
    // another, all of the type, the result is 3. count(*) gives a row even when nothing matches,
    // so Eof is not tested.
    return ExecFIBSQL(FDb,
                      QStringLiteral("select count(*) from FEED_PRG_LIST fl join FEED_PRG_RCP fr on fr.FEED_PRG_ID = "
                                     "fl.FEED_PRG_ID join DOC_DCT dd on dd.DOC_ID = fr.RCP_ID where fl.SEL <> 0 and "
                                     "dd.DOC_TYPE_ID = ?"),
                      {docTypeID}, FTran)
        ->Fields(0)
        .AsInteger();
}
