#include "recipes/editing/storage/MultiBlendSourceReads.h"

#include "core/database/QueryHelpers.h"
#include "platform/dataset/MemTable.h"
#include "platform/firebird/FbTransaction.h"

namespace {

// The raws of a group and of every group below it; blocked raws are left
// out, a short name marked hidden gives way to the full name. The price
// list's variant adds the list's price and priority.
QString RawListSql(bool priced)
{
    QString sql = QStringLiteral(
        "with recursive TREE (RAW_GROUP_ID, LVL) as (\n"
        "  select RAW_GROUP_ID, 0 from V_RAW_GROUPS where RAW_GROUP_ID = ?\n"
        "  union all\n"
        "  select g.RAW_GROUP_ID, t.LVL + 1 from TREE t\n"
        "    join V_RAW_GROUPS g on g.PARENT = t.RAW_GROUP_ID and g.RAW_GROUP_ID <> t.RAW_GROUP_ID\n"
        "    where t.LVL < 100)\n"
        "select d.EXTERNAL_ID, r.RAW_ID,\n"
        "  iif(r.RAW_SHORT_NAME starting with '#$%^&*', d.RAW_NAME, r.RAW_SHORT_NAME) RAW_NAME%1\n"
        "from TREE t\n"
        "join V_RAW_DICT_RAW r on r.RAW_GROUP_ID = t.RAW_GROUP_ID\n"
        "%2"
        "join V_RAW_DICT d on d.RAW_ID = r.RAW_ID\n"
        "where not exists (select 1 from RAW_BLOCKING_LIST b where b.RAW_ID = r.RAW_ID)\n"
        "order by %3r.RAW_SEQUENCE_ID, r.RAW_ID");
    return priced ? sql.arg(QStringLiteral(", h.PRICE, h.PRIORITY"),
                            QStringLiteral("join HOT_RAW_LIST h on h.RAW_ID = r.RAW_ID and h.HOT_RAW_LIST_ID = ?\n"),
                            QStringLiteral("h.PRIORITY desc, "))
                  : sql.arg(QString(), QString(), QString());
}

const QString kRcpListColumns = QStringLiteral(
    "RCP_ID, PROD_ID, DOC_NUM, CDATE, STRNUM, KPROD, PROD_NAME, CLIENT_NAME, PROD_PRICE, COMMENT, LIMIT_EXCEEDED, PRMX_CONC");

// An archived recipe's ingredients in percent of the recipe: each nested
// ingredient of a line by its share in the line, and each line whose raw
// lies under the raw group of other additives (28) by its own share.
const QString kArchiveIngredientsSql = QStringLiteral(
    "select a.raw_id, sum(a.raw_percent) raw_percent from ("
    " select ni.nested_ing_id raw_id, ni.pct * rr.raw_percent / 100 raw_percent"
    " from rcprep rr join rcp_nested_ingrs ni on ni.rcprep_id = rr.rcprep_id"
    " where rr.rcp_id = :ARCPID"
    " union all"
    " select rr.raw_id, rr.raw_percent from rcprep rr join raw_dict_raw d on d.raw_id = rr.raw_id"
    " where rr.rcp_id = :ARCPID and d.raw_group_id in (select raw_group_id from sp_sel_raw_groups(28, 0))"
    ") a group by a.raw_id");
// Its calculated nutrients (a ratio's row names its first nutrient too and is left out).
const QString kArchiveQltSql = QStringLiteral(
    "select q.QLT_ID, q.qlt_in_calc from rcpcorrq q where q.rcp_id = :ARCPID and q.qlt_id_2 is null");

IMultiBlendSourceReads::TRows ReadRows(TFbTransaction& tran, const QString& sql, const QVariantList& params)
{
    IMultiBlendSourceReads::TRows rows;
    for (IGCFIBQuery q = ExecFIBSQL(tran.DefaultDatabase(), sql, params, &tran); !q->Eof(); q->Next()) {
        std::vector<QVariant> row;
        row.reserve(static_cast<size_t>(q->FieldCount()));
        for (int i = 0; i < q->FieldCount(); ++i)
            row.push_back(q->Fields(i).AsVariant());
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

void TDbMultiBlendSourceReads::RawGroups(TMemTableEh& into)
{
    IGCFIBQuery q = ExecFIBSQL(FTran.DefaultDatabase(), QStringLiteral("select * from SP_SEL_RAW_GROUPS(1, 0)"), {}, &FTran);
    into.LoadFromQuery(*q);
}

IMultiBlendSourceReads::TRows TDbMultiBlendSourceReads::RawList(int rawGroupID, std::optional<int> priceListID, bool fresh)
{
    QVariantList params{rawGroupID};
    if (priceListID)
        params << *priceListID;
    if (!fresh)
        return ReadRows(FTran, RawListSql(priceListID.has_value()), params);
    // The module's transaction sees the database as it was when it started.
    TFbTransaction now(FTran.DefaultDatabase());
    now.SetReadCommitted();
    now.StartTransaction();
    TRows rows = ReadRows(now, RawListSql(priceListID.has_value()), params);
    now.Commit();
    return rows;
}

IMultiBlendSourceReads::TRows TDbMultiBlendSourceReads::RecipeList(int docType, TDateTime start, TDateTime end, bool limited)
{
    // No end: the procedure reads an empty end as open (a last day of the
    // calendar would overflow when it takes the day whole).
    const QVariant to = end == 0 ? QVariant() : QVariant(DateTimeToQt(end));
    return ReadRows(FTran, QStringLiteral("select %1 from SP_SEL_RCP_LIST(?, ?, ?, 1, ?)").arg(kRcpListColumns),
                    {docType, DateTimeToQt(start), to, limited ? 1 : 0});
}

bool TDbMultiBlendSourceReads::IsOldVersionRecipe(int rcpID)
{
    IGCFIBQuery q = ExecFIBSQL(FTran.DefaultDatabase(),
                               QStringLiteral("select count(*), (select count(*) from RCPCORRQ rr where rr.RCP_ID = ? "
                                              "and rr.PURE_VALUE is not null) from RCPCORRQ r where r.RCP_ID = ?"),
                               {rcpID, rcpID}, &FTran);
    return q->Fields(0).AsInteger() != 0 && q->Fields(1).AsInteger() == 0;
}

std::vector<std::pair<int, double>> TDbMultiBlendSourceReads::ArchivedIngredients(int rcpID)
{
    std::vector<std::pair<int, double>> shares;
    for (IGCFIBQuery q = ExecFIBSQL(FTran.DefaultDatabase(), kArchiveIngredientsSql, {rcpID, rcpID}, &FTran); !q->Eof();
         q->Next())
        shares.emplace_back(q->Fields(0).AsInteger(), q->Fields(1).AsDouble());
    return shares;
}

std::map<int, double> TDbMultiBlendSourceReads::ArchivedNutrients(int rcpID)
{
    std::map<int, double> values;
    for (IGCFIBQuery q = ExecFIBSQL(FTran.DefaultDatabase(), kArchiveQltSql, {rcpID}, &FTran); !q->Eof(); q->Next())
        values.emplace(q->Fields(0).AsInteger(), q->Fields(1).AsDouble());
    return values;
}
