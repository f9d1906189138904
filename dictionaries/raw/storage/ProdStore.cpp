/*
 * Stores products, their parameters, quality requirements and groups, as well as the raw-material
 * row that a premix product has under the same RAW_ID. Larger reads hand rows to a visitor, while
 * small lookups return values directly. The writers taking a QVariantList bind it by position, so
 * the caller must supply the values in the order of the statement's markers, whatever the markers
 * are called. New requirements and groups get their keys from the New...Key methods before they
 * are written; a product parameter gets its key inside the insert.
 */
#include "dictionaries/raw/storage/ProdStore.h"

#include "core/database/QueryHelpers.h"
#include "dictionaries/raw/RawInputNorms.h"
#include "dictionaries/raw/storage/QueryStoredRow.h"
#include "dictionaries/reference/RefDatabase.h"
#include "platform/firebird/FbQuery.h"

std::map<int, double> TProdStore::Params(int prodID) const
{
    // A null value reads as 0.0, while a parameter without a row is absent from the map. If a
    // parameter had several rows, the last one read would win.
    std::map<int, double> values;
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select RACION_PARAM_ID, VAL from PROD_PARAMS where RAW_ID = :p1 "), {prodID}, FTran);
    for (; !q->Eof(); q->Next())
        values[q->Fields(0).AsInteger()] = q->Fields(1).IsNull() ? 0.0 : q->Fields(1).AsDouble();
    return values;
}

void TProdStore::WriteParam(int prodID, int paramID, double value) const
{
    // The table's own key is looked up first, because the update addresses the row by
    // PROD_PARAM_ID. The query stays open until the update has taken the key from it.
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select PROD_PARAM_ID from PROD_PARAMS where RAW_ID=:p1 and "
                                                   "RACION_PARAM_ID=:p2"),
                               {prodID, paramID}, FTran);
    if (q->Eof())
        ExecFIBSQL(FDb,
                   QStringLiteral("insert into prod_params (prod_param_id, racion_param_id, raw_id, val) values "
                                  "(gen_id(PROD_PARAMS_GEN, 1), :p2, :p3, :p4)"),
                   {paramID, prodID, value}, FTran);
    else
        ExecFIBSQL(FDb, QStringLiteral("update prod_params set val=:p1 where prod_param_id=:p2"), {value, q->Fields(0).AsInteger()},
                   FTran);
}

// No value means that the kind does not exist, which a caller can tell apart from a kind with an
// empty name.
std::optional<QString> TProdStore::KindName(int kindID) const
{
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select PROD_KIND_NAME s from v_prod_kinds where PROD_KIND_ID=:p"), {kindID}, FTran);
    if (q->Eof())
        return std::nullopt;
    return TrimmedText(q->Fields(0));
}

namespace {

// Both halves of the union insert this one list, as a union needs the same number of columns with
// compatible types on each side. A column added here reaches both.
const char* const kProdColumns =
    "rd.RAW_ID, pd.PROD_GROUP_ID, pd.PROD_KIND_ID, pd.PROD_SEQUENCE_ID, pd.PRODTYPE_ID, pd.RAW_INPUT_NORM_ID, pd.BST_ID,"
    " pd.KPROD, pd.KPROD_RPT, pd.NORMATIVE_DOCUMENT, pd.CERTIFICATE, pd.PROD_DESTINATION, pd.PROD_DESTINATION_RPT, pd.OKP,"
    " pd.DEFAULT_STORAGE_TIME, pd.DEFAULT_USABILITY_PERIOD, pd.GQG_ID, pk.ALT_PROD_KIND_NAME,"
    " pk.ALT_PROD_KIND_NAME ALT_PROD_KIND_NAME_RPT, rdr.RAW_GROUP_ID, rdr.RAW_SEQUENCE_ID, rdr.FEED_TYPE_ID,"
    " rdr.CURRENCY_ID, rdr.PRIMARY_QLT_ID, rdr.DOZE, rdr.PRMX_CONC, rdr.COEFF_LOST, rdr.ROUND_DIGITS, rdr.IS_TARA,"
    " rdr.IS_FILLER, rdr.IS_FERMENT, rdr.IS_OUTER_DOZE, rdr.IS_PREMIX, rdr.IS_PREMIX_SOURCE, rdr.CREDIT_PCT,"
    " rdr.MANUAL_QLT_CALC, rdr.QLT_BY_DM, rdr.FTL_ID, rdr.RAW_SHORT_NAME, rdr.RAW_SHORT_NAME_RPT";

// The first half selects by a key range that serves both modes. For product 42 the range is 42 to
// 42 and the second half yields nothing; for all products it spans the whole integer range and the
// second half adds the RacionProductID row. That half uses left joins, so the row appears even
// without a product or kind record, and `union` drops it if the first half returned an identical
// one. The casts give the bare parameters a type, which Firebird cannot infer from a comparison
// with a literal.
QString ProdLoadSQL()
{
    const QString columns = QString::fromLatin1(kProdColumns);
    return QStringLiteral("select %1 from v_raw_dict rd join v_prod_dict pd on pd.raw_id=rd.raw_id join v_prod_kinds pk on "
                          "pk.prod_kind_id = pd.prod_kind_id left join v_raw_dict_raw rdr on rdr.raw_id=rd.raw_id where "
                          "pd.raw_id between iif(cast(? as integer)=1, -2147483648, cast(? as integer)) and "
                          "iif(cast(? as integer)=1, 2147483647, cast(? as integer)) union select %1 from v_raw_dict rd "
                          "left join v_prod_dict pd on pd.raw_id=rd.raw_id left join v_prod_kinds pk on "
                          "pk.prod_kind_id = pd.prod_kind_id left join v_raw_dict_raw rdr on rdr.raw_id=rd.raw_id where "
                          "(cast(? as integer)=1) and rd.raw_id=%2")
        .arg(columns)
        .arg(TRawInputNorms::RacionProductID);
}

} // namespace

void TProdStore::VisitProducts(int prodID, const TStoredRowVisitor& visit) const
{
    // Product 0 asks for all. The flag and the key are repeated to fill the five markers in turn:
    // lower bound, upper bound, then the switch of the second half.
    const int multi = prodID == 0 ? 1 : 0;
    VisitStatement(FDb, ProdLoadSQL(), {multi, prodID, multi, prodID, multi}, FTran, visit);
}

// Takes fifteen values, the key first. KPROD_RPT and PROD_DESTINATION_RPT are read by the load
// statement but not written here.
void TProdStore::WriteProdRow(const QVariantList& values) const
{
    ExecFIBSQL(FDb,
               QStringLiteral("update or insert into v_prod_dict (raw_id, prod_group_id, prod_kind_id, prod_sequence_id, "
                              "prodtype_id, raw_input_norm_id, bst_id,kprod, NORMATIVE_DOCUMENT, certificate, "
                              "prod_destination, okp, default_storage_time,default_usability_period, GQG_ID) values (:raw_id, "
                              ":prod_group_id, :prod_kind_id, :prod_sequence_id,:prodtype_id, :raw_input_norm_id, :bst_id, "
                              ":kprod, :NORMATIVE_DOCUMENT,:certificate, :prod_destination, :okp, "
                              ":default_storage_time,:default_usability_period, :gqg_id)matching(raw_id)"),
               values, FTran);
}

bool TProdStore::HasRawRow(int prodID) const
{
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select raw_id from raw_dict_raw where raw_id=:p"), {prodID}, FTran);
    // Taken before Close, since Eof describes the open cursor.
    const bool exists = !q->Eof();
    q->Close();
    return exists;
}

// Changes two columns and creates nothing: for a product without a raw row the update affects no
// rows. HasRawRow tells whether there is one, and WritePremixRawRow can create it.
void TProdStore::UpdatePremixRawRow(int prodID, double premixConc, const QString& shortName) const
{
    ExecFIBSQL(FDb, QStringLiteral("update v_raw_dict_raw  set prmx_conc=:p1,  RAW_SHORT_NAME= :p2  where raw_id=:p3"),
               {premixConc, shortName, prodID}, FTran);
}

// The marker names skip a6, but the count holds: nineteen markers for nineteen columns.
// PRIMARY_QLT_ID and FTL_ID are not in the list, so rewriting an existing row leaves them as they
// were.
void TProdStore::WritePremixRawRow(const QVariantList& values) const
{
    ExecFIBSQL(FDb,
               QStringLiteral("update or insert into v_raw_dict_raw (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, "
                              "CURRENCY_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, "
                              "IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, "
                              "RAW_SHORT_NAME) values (:a1, :a2, :a3, :a4, :a5, :a7, :a8, :a9, :a10, :a11, :a12, :a13, :a14, "
                              ":a15, :a16, :a17, :a18, :a19, :a20) matching (raw_id)"),
               values, FTran);
}

void TProdStore::VisitRequirements(int prodID, const TStoredRowVisitor& visit) const
{
    VisitStatement(FDb, QStringLiteral("select * from prodqreq where prod_id =:p"), {prodID}, FTran, visit);
}

int TProdStore::NewRequirementKey() const { return static_cast<int>(GenID(FDb, QStringLiteral("PRODQREQ_GEN"), 1)); }

// Without a matching clause Firebird matches on the table's primary key, so writing a stored
// requirement again updates it.
void TProdStore::WriteRequirement(const QVariantList& values) const
{
    ExecFIBSQL(FDb,
               QStringLiteral("update or insert into prodqreq (pkgen_id, prod_id, qlt_id, qlt_min, qlt_max, qlt_id_2, balanced, "
                              "measure_id) values (:pkgen_id, :prod_id, :qlt_id, :qlt_min, :qlt_max, :qlt_id_2, :balanced, "
                              ":measure_id)"),
               values, FTran);
}

void TProdStore::DeleteRequirement(int pkGenID) const
{
    ExecFIBSQL(FDb, QStringLiteral("delete from PRODQREQ where PKGEN_ID = ?"), {pkGenID}, FTran);
}

void TProdStore::VisitGroupExtras(const TStoredRowVisitor& visit) const
{
    VisitStatement(FDb, QStringLiteral("select PROD_GROUP_ID, OKP, DIRECTION_TO_USE from V_PROD_GROUPS"), {}, FTran, visit);
}

// The generator's value is negated, so a drawn 15 becomes key -15. Code that handles group keys
// must accept negative numbers.
int TProdStore::NewGroupKey() const { return -static_cast<int>(GenID(FDb, QStringLiteral("PROD_GROUPS_GEN"), 1)); }

// A plain insert, unlike the product and requirement writes: a key that already exists raises an
// error. The key leads the seven values and the GUID ends them.
void TProdStore::InsertGroup(const QVariantList& values) const
{
    ExecFIBSQL(FDb,
               QStringLiteral("insert into v_prod_groups (PROD_GROUP_ID, parent, SEQUENCE_ID, prod_group_name, OKP, "
                              "direction_to_use, GUID) values (:p1, :p2, :p3, :p4, :p5, :p6, :p7)"),
               values, FTran);
}

// The order differs from InsertGroup: the key is the last of six values. The GUID is not among
// them, so it stays as inserted.
void TProdStore::UpdateGroup(const QVariantList& values) const
{
    ExecFIBSQL(FDb,
               QStringLiteral("update v_prod_groups set parent = :p1,SEQUENCE_ID = :p2, prod_group_name = :p3, "
                              "OKP = :p4, direction_to_use=:p5 where PROD_GROUP_ID = :p6"),
               values, FTran);
}

void TProdStore::DeleteGroup(int groupID) const
{
    ExecFIBSQL(FDb, QStringLiteral("delete from v_prod_groups   where PROD_GROUP_ID = :p"), {groupID}, FTran);
}
