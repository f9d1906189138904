/*
 * Lists recipe ids in TTBL_IDLIST under an issue number of the run's own, then runs the report
 * queries against that list, all in one transaction. ListRecipes or ListPeriod comes before
 * ListedButGone and the RawReport and Proposal reads, which find their recipes by that issue. The
 * Brigade and Comparison reads, MarkedRecipes and UserActions work from their arguments and need
 * no list. Results replace the contents of the caller's table through Fill, or come back as
 * vectors.
 */
#include "recipes/print/storage/RcpListReportStore.h"

#include "core/database/QueryHelpers.h"
#include "platform/dataset/MemTable.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"

#include <functional>

namespace {

// Named in the order in which ProcedureArgs lists the values; a parameter added to one has to be
// added to the other at the same place.
const QString kRawReportArgs = QStringLiteral("(:SDATE, :EDATE, :ISSUE, :SA, :DOC_TYPE, :DIGITS, :SINGLERAWOUTPUT)");

// One run: the transaction starts with the object, and every statement sent through Exec belongs
// to it. The database is only pointed to and must outlive the run.
class TDbRcpListReportRun : public IRcpListReportRun {
public:
    explicit TDbRcpListReportRun(TFbDatabase* db) : FDb(db), FTran(db) { FTran.StartTransaction(); }
    // Nothing in the class commits FTran, so the listed ids disappear here. The issue number
    // itself is not given back, as a Firebird generator does not follow a rollback.
    ~TDbRcpListReportRun() override
    {
        if (FTran.Active())
            FTran.Rollback();
    }

    // Replaces the list, so an empty vector leaves an empty one. The ids are expected to be
    // distinct: ProposalShares sums over the list's rows, and a recipe listed twice with a share
    // of 30 would come out as 60.
    void ListRecipes(const std::vector<int>& rcpIDs) override
    {
        ClearList();
        for (const int id : rcpIDs)
            Exec(QStringLiteral("insert into TTBL_IDLIST (ISSUE, DID) values (?, ?)"), {FIssue, id});
    }

    // With `produced` a recipe counts by its production records, at least one with a positive
    // quantity in the period; otherwise by its own CDATE. Both ends of the period belong to it.
    void ListPeriod(int docType, TDateTime start, TDateTime finish, bool produced) override
    {
        // Has to come before the statement is built: it gives FIssue its number, which is then
        // written into the text.
        ClearList();
        // The issue goes in through arg, not as a parameter, since a bare ? in a select list has
        // no type for Firebird. The outer brackets make arg apply to whichever text was chosen,
        // and both take the same three parameters.
        Exec((produced ? QStringLiteral("insert into TTBL_IDLIST (ISSUE, DID) select distinct %1, d.DOC_ID from DOC_DCT d "
                                        "where d.DOC_TYPE_ID = ? and exists (select 1 from \"QZW Rcp Make\" m where "
                                        "m.RCP_ID = d.DOC_ID and m.XDATE between ? and ? and m.QNT > 0)")
                       : QStringLiteral("insert into TTBL_IDLIST (ISSUE, DID) select distinct %1, d.DOC_ID from DOC_DCT d "
                                        "where d.DOC_TYPE_ID = ? and d.CDATE between ? and ?"))
                 .arg(FIssue),
             {docType, DateTimeToQt(start), DateTimeToQt(finish)});
    }

    // Counts the listed ids without a row in RCPLIST. ProposalRecipes joins RCPLIST and so leaves
    // out these same ids without a word; this count is how a caller learns of them.
    int ListedButGone() override
    {
        return Exec(QStringLiteral("select count(*) from TTBL_IDLIST t where t.ISSUE = ? and not exists "
                                   "(select 1 from RCPLIST l where l.RCP_ID = t.DID)"),
                    {FIssue})
            ->Fields(0)
            .AsInteger();
    }

    // The suffix completes the procedure's name, which SQL cannot take as a parameter, so it must
    // be a plain piece of an identifier: "out_raw" gives sp_report_out_raw.
    void RawReport(const QString& suffix, const TRawReportArgs& args, TMemTableEh& into) override
    {
        Fill(into, QStringLiteral("select * from sp_report_") + suffix + kRawReportArgs, ProcedureArgs(args));
    }

    // Both shapes read the same procedure and call the quantity SUMX. By products there is one
    // summed row per product, and a line without a known product drops out; otherwise there is a
    // row per line of the procedure, and such a line stays with an empty KPROD.
    void RawReportColumns(bool byProducts, const TRawReportArgs& args, TMemTableEh& into) override
    {
        // This procedure takes the issue first and the dates last, unlike those served by
        // ProcedureArgs.
        const QVariantList params{FIssue, args.SA, DateTimeToQt(args.Start), DateTimeToQt(args.Finish)};
        // The sequence numbers are not grouped by, so the order can use them only inside max().
        if (byProducts)
            Fill(into,
                 QStringLiteral("select p.RAW_ID as PROD_ID, p.KPROD, sum(l.QNT) as SUMX from "
                                "SP_REPORT_RCP_QNT(:ISSUE, :SA, :SDATE, :EDATE) l\n"
                                "join V_PROD_DICT p on p.RAW_ID = l.PROD_ID\n"
                                "left join V_PROD_GROUPS g on g.PROD_GROUP_ID = p.PROD_GROUP_ID\n"
                                "group by p.RAW_ID, p.KPROD\n"
                                "order by max(g.SEQUENCE_ID), max(p.PROD_SEQUENCE_ID), p.KPROD"),
                 params);
        else
            Fill(into,
                 QStringLiteral("select l.RCP_ID, p.KPROD, l.QNT as SUMX, d.STRNUM, c.CLIENT_NAME from "
                                "SP_REPORT_RCP_QNT(:ISSUE, :SA, :SDATE, :EDATE) l\n"
                                "join DOC_DCT d on d.DOC_ID = l.RCP_ID\n"
                                "left join V_PROD_DICT p on p.RAW_ID = l.PROD_ID\n"
                                "left join V_PROD_GROUPS g on g.PROD_GROUP_ID = p.PROD_GROUP_ID\n"
                                "left join CLIENTS_DICT c on c.CLIENT_ID = d.CLIENT_ID\n"
                                "order by g.SEQUENCE_ID, p.PROD_SEQUENCE_ID, p.KPROD, d.DOC_NUM"),
                 params);
    }

    // Only the detail rows are read; the procedure's summary rows are left out by IS_SUMMARY.
    void RawReportRaws(const TRawReportArgs& args, TMemTableEh& into) override
    {
        Fill(into,
             QStringLiteral("select RAW_ID, RAW_NAME, PRICE, QNT, QNT_WLOST, COST, EXTERNAL_ID from sp_report_out_raw")
                 + kRawReportArgs + QStringLiteral(" where IS_SUMMARY = 0"),
             ProcedureArgs(args));
    }

    void BrigadeCells(TDateTime start, TDateTime finish, int brigade, TMemTableEh& into) override
    {
        Fill(into, QStringLiteral("select * from \"sp_ReportRawByWg\"(:SDATE, :EDATE, :WGROUP)"),
             {DateTimeToQt(start), DateTimeToQt(finish), brigade});
    }

    // Gives the dates on which the brigade has a positive quantity, each once. The parameters
    // follow their order in BrigadeRecords, brigade first, while BrigadeCells takes the dates
    // first.
    void BrigadeDays(TDateTime start, TDateTime finish, int brigade, TMemTableEh& into) override
    {
        Fill(into, QStringLiteral("select m.XDATE") + BrigadeRecords() + QStringLiteral("group by m.XDATE order by m.XDATE"),
             {brigade, DateTimeToQt(start), DateTimeToQt(finish)});
    }

    // The same records as in BrigadeDays, reduced to the distinct units.
    void BrigadeUnits(TDateTime start, TDateTime finish, int brigade, TMemTableEh& into) override
    {
        Fill(into,
             QStringLiteral("select m.UNIT_ID") + BrigadeRecords() + QStringLiteral("group by m.UNIT_ID order by m.UNIT_ID"),
             {brigade, DateTimeToQt(start), DateTimeToQt(finish)});
    }

    // A blank STRNUM becomes null through trim and nullif, so coalesce moves on: KPROD "K5" with
    // DOC_NUM 12 gives "K5-12". A missing code or number counts as '' or 0, as a null would make
    // the whole name null.
    void ProposalRecipes(TMemTableEh& into) override
    {
        // A recipe without a printable number is titled by its product's code and its number.
        Fill(into,
             QStringLiteral("select d.DOC_ID, d.STRNUM, coalesce(nullif(trim(d.STRNUM), ''),\n"
                            "  coalesce(p.KPROD, '') || '-' || coalesce(d.DOC_NUM, 0)) as RCP_NAME\n"
                            "from TTBL_IDLIST t join DOC_DCT d on d.DOC_ID = t.DID\n"
                            "join RCPLIST l on l.RCP_ID = d.DOC_ID left join V_PROD_DICT p on p.RAW_ID = l.PROD_ID\n"
                            "where t.ISSUE = :ISSUE order by d.DOC_ID"),
             {FIssue});
    }

    // Gives one row per raw over all listed recipes, with min() picking one name and one sequence.
    // A raw without a sequence of its own takes its product's plus 79000000, so 5 becomes 79000005
    // and sorts after the smaller numbers. A share of 0.0000004 rounds to zero at six digits and
    // does not bring its raw in.
    void ProposalRaws(TMemTableEh& into) override
    {
        // Not the concentrate line, not an empty share; a nested recipe by its number.
        Fill(into,
             QStringLiteral(
                 "select rep.RAW_ID, min(coalesce(nd.STRNUM, iif(r.RAW_SHORT_NAME starting with '#$%^&*', d.RAW_NAME,\n"
                 "  coalesce(r.RAW_SHORT_NAME, d.RAW_NAME)))) as RAW_NAME,\n"
                 "  min(coalesce(r.RAW_SEQUENCE_ID, p.PROD_SEQUENCE_ID + 79000000)) as SEQ\n"
                 "from TTBL_IDLIST t join RCPREP rep on rep.RCP_ID = t.DID\n"
                 "left join DOC_DCT nd on nd.DOC_ID = rep.DOC_ID\n"
                 "left join V_RAW_DICT_RAW r on r.RAW_ID = rep.RAW_ID left join V_RAW_DICT d on d.RAW_ID = rep.RAW_ID\n"
                 "left join V_PROD_DICT p on p.RAW_ID = rep.RAW_ID\n"
                 "where t.ISSUE = :ISSUE and rep.RAW_ID <> 100 and round(coalesce(rep.RAW_PERCENT, 0), 6) <> 0\n"
                 "group by rep.RAW_ID order by 3, 2"),
             {FIssue});
    }

    // The flag splits the nutrients into two separate tables, so a caller wanting both calls
    // twice. A measure set in the recipe goes before the dictionary's one.
    void ProposalNutrients(bool traceElements, TMemTableEh& into) override
    {
        Fill(into,
             QStringLiteral(
                 "select q.QLT_ID, min(v.QLT_SHORT_NAME) as QLT_SHORT_NAME, min(m.MEASURE_NAME) as MEASURE_NAME,\n"
                 "  min(v.SEQUENCE_ID) as SEQ\n"
                 "from TTBL_IDLIST t join RCPCORRQ q on q.RCP_ID = t.DID join V_QLT_DICT v on v.QLT_ID = q.QLT_ID\n"
                 "left join V_MEA_DICT m on m.MEASURE_ID = coalesce(q.MEASURE_ID, v.MEASURE_ID)\n"
                 "where t.ISSUE = :ISSUE and q.PRINTABLE = 1 and q.QLT_ID_2 is null and v.IS_TRACE_ELEMENT = :TRACE\n"
                 "group by q.QLT_ID order by 4, 1"),
             {FIssue, traceElements ? 1 : 0});
    }

    // A raw on several lines of one recipe is summed into one cell. The filters of ProposalRaws
    // are not applied, so there can be cells for raws which that table does not have.
    std::vector<TRecipeCell> ProposalShares() override
    {
        return Cells(QStringLiteral("select rep.RCP_ID, rep.RAW_ID, sum(rep.RAW_PERCENT), max(coalesce(r.ROUND_DIGITS, 3))\n"
                                    "from TTBL_IDLIST t join RCPREP rep on rep.RCP_ID = t.DID\n"
                                    "left join V_RAW_DICT_RAW r on r.RAW_ID = rep.RAW_ID where t.ISSUE = ?\n"
                                    "group by rep.RCP_ID, rep.RAW_ID"));
    }

    // PRINTABLE is not asked for here, so values can come for nutrients that ProposalNutrients
    // leaves out; match them by QLT_ID. Rounding falls back to 2 digits, against 3 for the shares.
    std::vector<TRecipeCell> ProposalNutrientValues() override
    {
        return Cells(QStringLiteral("select q.RCP_ID, q.QLT_ID, q.QLT_IN_CALC, coalesce(q.ROUND_DIGITS, 2) from TTBL_IDLIST t\n"
                                    "join RCPCORRQ q on q.RCP_ID = t.DID where t.ISSUE = ? and q.QLT_ID_2 is null"));
    }

    // The flag is tested as a bit: FLAG 12 holds 8 and passes, FLAG 4 does not. A recipe without
    // such a row has no entry, which is not the same as a price of 0.
    std::vector<std::pair<int, double>> ProposalPrices() override
    {
        std::vector<std::pair<int, double>> prices;
        for (IGCFIBQuery q = Exec(QStringLiteral("select o.RCP_ID, o.VAL from TTBL_IDLIST t join RCP_OVP o on o.RCP_ID = t.DID\n"
                                                 "where t.ISSUE = ? and o.DOC_TYPE_ID = 21 and bin_and(o.FLAG, 8) <> 0"),
                                  {FIssue});
             !q->Eof(); q->Next())
            prices.emplace_back(q->Fields(0).AsInteger(), q->Fields(1).AsDouble());
        return prices;
    }

    // The programme must have a base programme, or the inner join leaves no rows at all. A recipe
    // without a base recipe stays, with an empty BASE_STRNUM.
    void ComparisonRecipes(int feedPrgID, TMemTableEh& into) override
    {
        Fill(into,
             QStringLiteral("select d.DOC_ID, d.STRNUM, p.FEED_PRG_NAME, b.FEED_PRG_NAME as BASE_FEED_PRG_NAME, l.BASED_ON,\n"
                            "  bd.STRNUM as BASE_STRNUM\n"
                            "from FEED_PRG_RCP f join FEED_PRG_LIST p on p.FEED_PRG_ID = f.FEED_PRG_ID\n"
                            "join FEED_PRG_LIST b on b.FEED_PRG_ID = p.BASED_ON\n"
                            "join DOC_DCT d on d.DOC_ID = f.RCP_ID join RCPLIST l on l.RCP_ID = f.RCP_ID\n"
                            "left join DOC_DCT bd on bd.DOC_ID = l.BASED_ON\n"
                            "where f.FEED_PRG_ID = :FEED_PRG_ID order by d.DOC_ID"),
             {feedPrgID});
    }

    // Takes the raws of the programme's recipes and of their base recipes together, so a raw used
    // on one side only still gets its row. A raw unknown to the dictionary has an empty name.
    void ComparisonRaws(int feedPrgID, TMemTableEh& into) override
    {
        Fill(into,
             QStringLiteral("select distinct r.RAW_ID, coalesce(v.RAW_NAME, '') as RAW_NAME from FEED_PRG_RCP f\n"
                            "join RCPLIST l on l.RCP_ID = f.RCP_ID\n"
                            "join RCPREP r on r.RCP_ID = l.RCP_ID or r.RCP_ID = l.BASED_ON\n"
                            "left join V_RAW_DICT v on v.RAW_ID = r.RAW_ID\n"
                            "where f.FEED_PRG_ID = :FEED_PRG_ID and r.RAW_ID <> 100 and round(coalesce(r.RAW_PERCENT, 0), 6) <> 0\n"
                            "order by 2"),
             {feedPrgID});
    }

    // The recipes are chosen by IN and not by a join, so a base shared by two recipes is summed
    // once and its shares are not doubled. The programme's id is passed twice, once for each half
    // of the union.
    std::vector<std::tuple<int, int, double>> ComparisonShares(int feedPrgID) override
    {
        std::vector<std::tuple<int, int, double>> shares;
        for (IGCFIBQuery q = Exec(QStringLiteral("select r.RCP_ID, r.RAW_ID, sum(r.RAW_PERCENT) from RCPREP r\n"
                                                 "where r.RCP_ID in (select RCP_ID from FEED_PRG_RCP where FEED_PRG_ID = ?\n"
                                                 "  union select l.BASED_ON from FEED_PRG_RCP f join RCPLIST l on l.RCP_ID = f.RCP_ID\n"
                                                 "  where f.FEED_PRG_ID = ? and l.BASED_ON is not null)\n"
                                                 "group by r.RCP_ID, r.RAW_ID"),
                                  {feedPrgID, feedPrgID});
             !q->Eof(); q->Next())
            shares.emplace_back(q->Fields(0).AsInteger(), q->Fields(1).AsInteger(), q->Fields(2).AsDouble());
        return shares;
    }

    // The user comes from a variable of the database session, not from an argument. Where it is
    // not set, the context gives null and the marks of user -1 are read.
    void MarkedRecipes(int docType, TMemTableEh& into) override
    {
        Fill(into,
             QStringLiteral("select s.RCP_ID, d.DOC_NUM, p.KPROD, d.STRNUM, d.CDATE, d.COMMENT from SEL_RCPLIST s\n"
                            "join DOC_DCT d on d.DOC_ID = s.RCP_ID join RCPLIST l on l.RCP_ID = s.RCP_ID\n"
                            "left join V_PROD_DICT p on p.RAW_ID = l.PROD_ID\n"
                            "where s.DOC_TYPE_ID = :DOC_TYPE and s.USER_ID = "
                            "coalesce(cast(rdb$get_context('USER_SESSION', 'CURRENT_PB_USER_ID') as integer), -1)\n"
                            "order by d.CDATE"),
             {docType});
    }

    // Finds messages that hold the designation in double quotes or the id as "(ID=42)". The
    // closing bracket keeps 42 from matching 421. The context is searched for the designation only
    // in three message types, the message text in all of them.
    void UserActions(const QString& strnum, int rcpID, TMemTableEh& into) override
    {
        // The designation is matched as text: its wildcards are escaped.
        const QString named = QStringLiteral("%\"%1\"%").arg(EscapeLikeText(strnum));
        const QString byID = QStringLiteral("%(ID=%1)%").arg(rcpID);
        // The values go by occurrence, not by name: :P1 and :P2 each stand twice in the text, so
        // each value is given twice.
        Fill(into,
             QStringLiteral("select m.MOMENT, m.CONTEXT, m.MSG, m.PB_USER as USERNAME from LOG_MESSAGES m\n"
                            "where ((m.LMT_ID in (2, 5, 6) and m.CONTEXT like :P1 escape '\\') or m.MSG like :P1 escape '\\'\n"
                            "  or m.CONTEXT like :P2 or m.MSG like :P2)\n"
                            "order by m.MOMENT"),
             {named, named, byID, byID});
    }

private:
    // Begins and ends with a space, because callers put the select list straight before it and
    // "group by" straight after.
    static QString BrigadeRecords()
    {
        return QStringLiteral(
            " from \"QZW Rcp Make\" m where m.WGROUP_ID = :WGROUP and m.XDATE between :SDATE and :EDATE and m.QNT > 0 ");
    }

    QVariantList ProcedureArgs(const TRawReportArgs& args) const
    {
        return {DateTimeToQt(args.Start), DateTimeToQt(args.Finish), FIssue, args.SA, args.DocType, args.Digits,
                args.SingleRawOutput};
    }

    IGCFIBQuery Exec(const QString& sql, const QVariantList& params) { return ExecFIBSQL(FDb, sql, params, &FTran); }

    // The fields are cleared with the rows, so a table used before for another report does not
    // keep that report's columns.
    void Fill(TMemTableEh& into, const QString& sql, const QVariantList& params)
    {
        into.Close();
        into.ClearFields();
        IGCFIBQuery q = Exec(sql, params);
        into.LoadFromQuery(*q);
    }

    // The query must have the issue as its single parameter and give four columns in this order:
    // recipe, raw or nutrient, value, rounding digits.
    std::vector<TRecipeCell> Cells(const QString& sql)
    {
        std::vector<TRecipeCell> cells;
        for (IGCFIBQuery q = Exec(sql, {FIssue}); !q->Eof(); q->Next())
            cells.emplace_back(q->Fields(0).AsInteger(), q->Fields(1).AsInteger(), q->Fields(2).AsDouble(),
                               q->Fields(3).AsInteger());
        return cells;
    }

    // The run's issue, numbered once (the generator's step is committed
    // at once: no run takes another's number), its rows emptied.
    void ClearList()
    {
        if (FIssue == 0)
            FIssue = ExecFIBSQLCommit(FDb, QStringLiteral("select gen_id(TTBL_ISSUE_GEN, 1) from RDB$DATABASE"))
                         ->Fields(0)
                         .AsInteger();
        // Listing again in the same run keeps the number and replaces the rows, so a second list
        // does not add to the first.
        Exec(QStringLiteral("delete from TTBL_IDLIST where ISSUE = ?"), {FIssue});
    }

    TFbDatabase* FDb;
    TFbTransaction FTran;
    // 0 means that nothing has been listed yet; ClearList draws the number on the first listing.
    int FIssue = 0;
};

} // namespace

// Each call opens a new transaction, so runs do not share a list. The run keeps the database
// pointer, not the store, and may outlive the store but not the database.
std::unique_ptr<IRcpListReportRun> TDbRcpListReportStore::BeginRun()
{
    return std::make_unique<TDbRcpListReportRun>(FDb);
}

std::unique_ptr<IRcpListReportStore> RcpListReportStoreOf(TFbDatabase* db)
{
    return std::make_unique<TDbRcpListReportStore>(db);
}
