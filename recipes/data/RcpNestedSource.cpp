/*
 * Reads from a stored recipe what another recipe needs to take it in as an ingredient. The reads
 * run in FTran, so they also see what that transaction has changed and not yet committed; only the
 * lock test opens a transaction of its own. The reading methods do not test the lock themselves,
 * so the caller has to run CheckNotLocked first.
 */
#include "recipes/data/RcpNestedSource.h"

#include "core/database/QueryHelpers.h"
#include "localisation/LCStrings.h"
#include "recipes/data/RcpStorage.h"

namespace {

double DoubleOf(TFbQuery& q, const char* name)
{
    return q.FieldByName(QLatin1String(name)).AsDouble();
}

// Expects a statement with one parameter, the recipe's id, whose first column is the raw's id and
// whose second is the percentage.
std::vector<TNestedRecipeShare> Shares(TFbTransaction* tran, const QString& sql, int rcpID)
{
    std::vector<TNestedRecipeShare> shares;
    IGCFIBQuery q = ExecFIBSQL(TRcpStorage::DatabaseOf(tran), sql, {rcpID}, tran);
    for (; !q->Eof(); q->Next())
        shares.push_back({q->Fields(0).AsInteger(), q->Fields(1).AsDouble()});
    return shares;
}

} // namespace

QString TDbNestedRecipeSource::LockedText()
{
    return LC("Рецепт который вы пытаетесь добавить открыт другим пользователем!");
}

void TDbNestedRecipeSource::CheckNotLocked(int rcpID)
{
    // A lock taken in FTran would last until that transaction ended. A separate one can be rolled
    // back as soon as the answer is known.
    TFbTransaction probe(TRcpStorage::DatabaseOf(FTran));
    probe.StartTransaction();
    if (!TRcpStorage::TryLockDocument(&probe, rcpID))
        throw ENestedRecipeLocked(LockedText());
    probe.Rollback();
}

TNestedRecipeHead TDbNestedRecipeSource::Head(int rcpID)
{
    TNestedRecipeHead head;
    IGCFIBQuery q = ExecFIBSQL(TRcpStorage::DatabaseOf(FTran),
                               QStringLiteral("select PROD_ID, PRMX_CONC, (select concentrate from concentrate_rcp_ext c where "
                                              "c.rcp_id=rl.rcp_id) a, external_id from rcplist rl where rcp_id=?p"),
                               {rcpID}, FTran);
    // An unknown recipe is no error here: the head keeps its defaults and Found stays false, which
    // the caller has to check.
    if (q->Eof())
        return head;
    head.Found = true;
    head.ProdID = q->Fields(0).AsInteger();
    head.PrmxConc = q->Fields(1).AsDouble();
    head.Concentrate = q->Fields(2).AsDouble();
    head.ExternalID = q->Fields(3).AsString();
    return head;
}

std::vector<TNestedRecipeQlt> TDbNestedRecipeSource::QltValues(int rcpID)
{
    std::vector<TNestedRecipeQlt> values;
    // Documents of type 22 take their values from the pure_value columns, others from qlt_in_calc
    // and value_in_dm. The aliases give both cases the same names for the loop. Rows with a second
    // nutrient are ratios and are left out.
    IGCFIBQuery q = ExecFIBSQL(
        TRcpStorage::DatabaseOf(FTran),
        QStringLiteral("select r.qlt_id, iif(d.doc_type_id=22, r.pure_value, r.qlt_in_calc) qlt_val, r.value_native, r.value_premix, "
                       "iif(d.doc_type_id=22, r.pure_value_in_dm, r.value_in_dm) value_in_dm, r.measure_id from rcpcorrq r join "
                       "doc_dct d on r.rcp_id = d.doc_id where (r.rcp_id = ?p1) and (r.qlt_id_2 is null)"),
        {rcpID}, FTran);
    for (; !q->Eof(); q->Next())
        values.push_back({q->Fields(0).AsInteger(), DoubleOf(*q, "QLT_VAL"), DoubleOf(*q, "VALUE_NATIVE"), DoubleOf(*q, "VALUE_PREMIX"),
                          DoubleOf(*q, "VALUE_IN_DM"), q->FieldByName(QStringLiteral("MEASURE_ID")).AsInteger()});
    return values;
}

std::vector<TNestedRecipeShare> TDbNestedRecipeSource::Additives(int rcpID)
{
    // Lines that carry a nutrient id are excluded, even when their raw belongs to the group.
    return Shares(FTran,
                  QStringLiteral("select rr.raw_id nested_ing_id, rr.raw_percent pct from rcprep rr join raw_dict rd on rr.raw_id = "
                                 "rd.raw_id join raw_dict_raw rdr on rdr.raw_id = rd.raw_id join sp_sel_raw_groups(28, 1) sp on "
                                 "rdr.raw_group_id = sp.raw_group_id where rcp_id = :p1 and rr.qlt_id is null"),
                  rcpID);
}

std::vector<TNestedRecipeShare> TDbNestedRecipeSource::InnerIngredients(int rcpID)
{
    // Each inner share is scaled by the share of the line that holds it, then added up per raw. An
    // ingredient making up 5 percent of a 20 percent line and 30 percent of a 10 percent line
    // gives 1 + 3 = 4 percent of the recipe.
    return Shares(FTran,
                  QStringLiteral("select rd.raw_id, sum(ni.pct * rr.raw_percent / 100) pct from rcprep rr join rcp_nested_ingrs ni "
                                 "on ni.rcprep_id = rr.rcprep_id join v_raw_dict rd on rd.raw_id = ni.nested_ing_id where "
                                 "rr.rcp_id = ?p group by rd.raw_id"),
                  rcpID);
}

double TDbNestedRecipeSource::SellingPrice(int rcpID)
{
    // The result of bin_and is 8 when that bit is set and 0 otherwise, so "> 1" tests the single
    // bit whatever other flags the row has.
    IGCFIBQuery q = ExecFIBSQL(TRcpStorage::DatabaseOf(FTran),
                               QStringLiteral("select val V from rcp_ovp r join doc_dct dd on r.rcp_id = dd.doc_id and "
                                              "dd.doc_type_id = r.doc_type_id where r.rcp_id = :rcp_id and bin_and(r.Flag, 8) > 1"),
                               {rcpID}, FTran);
    return q->Eof() ? 0 : q->Fields(0).AsDouble();
}
