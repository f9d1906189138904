/*
 * Reads recipe lines for the composition export and the external keys of raw materials, copying
 * the rows into plain vectors. Columns are taken by position, so a change to a select list must be
 * matched by the field numbers in its loop. Each query object ends with its loop, before the
 * transaction is committed.
 */
#include "planning/storage/PlanningReads.h"

#include "core/database/QueryHelpers.h"

#include <QStringList>

// Needs at least one id, since an empty list would leave "in ()", which is not valid SQL. Rows are
// sorted by recipe number only, so the lines within a recipe come in no promised order.
std::vector<TCompositionLineRow> ReadCompositionLines(TFbDatabase* db, const std::vector<int>& recipeIDs)
{
    std::vector<TCompositionLineRow> rows;
    QStringList ids;
    for (int id : recipeIDs)
        ids << QString::number(id); // integers only: no user text enters the statement
    // The value is share times nutrient content over 100, from the recipe line first and the
    // programme's raw second: a share of 20 with content 15 gives 3. It is rounded to the line's
    // own digits, or two. A recipe in several programmes returns its lines once per programme
    // because of the left join.
    const QString sql =
        QStringLiteral(
            "select d.doc_num, d.strnum, rd.external_id, coalesce(rdr.raw_short_name, rd.raw_name) raw_short_name, "
            "rd.raw_name, round(coalesce(rr.raw_percent*rq.qlt_val/100, rr.raw_percent*fpq.qlt_val/100), "
            "coalesce(rr.round_digits, 2)) val, rr.sequence_id, d.doc_id, rr.concentrated, rd.raw_id, rr.raw_percent, "
            "rdr.raw_sequence_id raw_sequence_id, 0 sort_order, fpr.feed_prg_id\r\n"
            "from rcplist rcl join doc_dct d on d.doc_id = rcl.rcp_id join rcprep rr on rr.rcp_id = rcl.rcp_id "
            "join v_raw_dict rd on rd.raw_id = rr.raw_id left join v_raw_dict_raw rdr on rdr.raw_id = rd.raw_id "
            "left join rcp_raw_qlt rq on rq.rcprep_id = rr.rcprep_id and rq.qlt_id=18 "
            "left join feed_prg_rcp fpr on fpr.rcp_id=rcl.rcp_id "
            "left join feed_prg_raw_list fprl on fprl.feed_prg_id=fpr.feed_prg_id and fprl.raw_id=rd.raw_id "
            "left join feed_prg_raw_qlt fpq on fpq.feed_prg_raw_list_id=fprl.feed_prg_raw_list_id and fpq.qlt_id=18\r\n"
            "where \r\n  rcl.rcp_id in (%1) \r\n  and rr.raw_percent>0 \r\norder by d.doc_num ")
            .arg(ids.join(QLatin1Char(',')));
    auto tran = CreateReadCommittedTransaction(db);
    for (IGCFIBQuery q = ExecFIBSQL(db, sql, {}, tran.get()); !q->Eof(); q->Next()) {
        TCompositionLineRow r;
        r.DocNum = q->Fields(0).AsInteger();
        r.Strnum = q->Fields(1).AsString();
        r.ExternalID = q->Fields(2).AsString();
        r.ShortName = q->Fields(3).AsString();
        r.RawName = q->Fields(4).AsString();
        // Val stays an invalid QVariant when neither source has a content, which keeps "unknown"
        // apart from a real 0.
        if (!q->Fields(5).IsNull())
            r.Val = q->Fields(5).AsDouble();
        r.SequenceID = q->Fields(6).AsInteger();
        r.RawPercent = q->Fields(10).AsDouble();
        r.RawSequenceID = q->Fields(11).AsInteger();
        // The programme id comes through a left join, so null means the recipe belongs to no feed
        // programme.
        r.InProgramme = !q->Fields(13).IsNull();
        rows.push_back(std::move(r));
    }
    tran->Commit();
    return rows;
}

std::vector<std::pair<int, QString>> ReadRawExternalKeys(TFbDatabase* db)
{
    std::vector<std::pair<int, QString>> keys;
    auto tran = CreateReadCommittedTransaction(db);
    for (IGCFIBQuery q = ExecFIBSQL(db, QStringLiteral("select RAW_ID, EXTERNAL_ID from RAW_DICT"), {}, tran.get());
         !q->Eof(); q->Next())
        keys.emplace_back(q->Fields(0).AsInteger(), q->Fields(1).AsString());
    tran->Commit();
    return keys;
}
