/*
 * Reads and writes the rows that make up a raw material, one statement or short series of
 * statements per method. Reads hand rows to the caller's visitor, except for the recipe search,
 * which returns a vector. Writes take their values by position, so the caller's list must follow
 * the column order in the statement. Methods that replace a set of rows first delete what is stale
 * and then write the rest, and rely on the store's transaction to hold these steps together.
 */
#include "dictionaries/raw/storage/RawStore.h"

#include "core/database/QueryHelpers.h"
#include "dictionaries/raw/storage/QueryStoredRow.h"
#include "dictionaries/reference/RefDatabase.h"
#include "platform/firebird/FbQuery.h"

#include <QStringList>

// Both forms share one column list, so the same row reader serves a single raw and the whole
// batch. The list has 22 columns, one more than WriteRawRow stores: RAW_SHORT_NAME_RPT is only
// read here.
QString TRawStore::RawRowsSql(bool batch)
{
    const QString sql = QStringLiteral(
        "select RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID,   PRIMARY_QLT_ID, DOZE, PRMX_CONC, "
        "COEFF_LOST, ROUND_DIGITS, IS_TARA,   IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE,   "
        "CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT from v_raw_dict_raw rr ");
    return batch ? sql : sql + QStringLiteral(" WHERE rr.RAW_ID = :ID");
}

void TRawStore::VisitRawRow(int rawID, const TStoredRowVisitor& visit) const
{
    VisitStatement(FDb, RawRowsSql(false), {rawID}, FTran, visit);
}

void TRawStore::VisitRawRows(const TStoredRowVisitor& visit) const
{
    VisitStatement(FDb, RawRowsSql(true), {}, FTran, visit);
}

// No order is requested, so the rows of one raw need not be adjacent; a visitor has to go by the
// RAW_ID of each row.
void TRawStore::VisitAllValues(const TStoredRowVisitor& visit) const
{
    VisitStatement(FDb, QStringLiteral("select * from raw_qlt"), {}, FTran, visit);
}

// The generator's value is narrowed to int, the type of raw keys throughout the store.
int TRawStore::NewRawKey() const { return static_cast<int>(GetNewID(FDb, QStringLiteral("RAW_DICT_GEN"))); }

void TRawStore::WriteDictRow(const QVariantList& values) const
{
    // Matching on raw_id makes the key alone decide between update and insert; a changed name or
    // GUID updates the row instead of adding a second one. The list must hold five values in the
    // order of the columns.
    ExecFIBSQL(FDb,
               QStringLiteral("update or insert into v_raw_dict (RAW_ID, RAW_NAME, COMMENT, EXTERNAL_ID, GUID) values (:a1, :a2, "
                              ":a3, :a4, :a5)matching(raw_id)"),
               values, FTran);
}

void TRawStore::WriteRawRow(const QVariantList& values) const
{
    // The values are bound by position, from :a1 for RAW_ID to :a21 for RAW_SHORT_NAME. A new
    // column needs its name, its placeholder and its value at the same place in the caller's list.
    ExecFIBSQL(FDb,
               QStringLiteral("update or insert into v_raw_dict_raw (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, "
                              "CURRENCY_ID, PRIMARY_QLT_ID, DOZE, PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, "
                              "IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, "
                              "QLT_BY_DM, FTL_ID, RAW_SHORT_NAME) values (:a1, :a2, :a3, :a4, :a5, :a6, :a7, :a8, :a9, "
                              ":a10, :a11, :a12, :a13, :a14, :a15, :a16, :a17, :a18, :a19, :a20, :a21)matching (raw_id)"),
               values, FTran);
}

// The mark is the presence of a row, not a column value: setting it inserts the row and clearing
// it deletes it. Clearing a mark that isn't set deletes nothing.
// TRawModelListsStore::RawsOutsideValidation reads the same table.
void TRawStore::SetExcludedFromValidation(int rawID, bool excluded) const
{
    if (excluded)
        ExecFIBSQL(FDb, QStringLiteral("insert into EXCLUDE_RAW_FROM_VALIDATION(RAW_ID) VALUES(?p)"), {rawID}, FTran);
    else
        ExecFIBSQL(FDb, QStringLiteral("delete from EXCLUDE_RAW_FROM_VALIDATION where RAW_ID=?p"), {rawID}, FTran);
}

// Works like SetExcludedFromValidation, on the table that TRawModelListsStore::BlockedRaws reads.
void TRawStore::SetBlocked(int rawID, bool blocked) const
{
    if (blocked)
        ExecFIBSQL(FDb, QStringLiteral("insert into RAW_BLOCKING_LIST(RAW_ID) VALUES(?p)"), {rawID}, FTran);
    else
        ExecFIBSQL(FDb, QStringLiteral("delete from RAW_BLOCKING_LIST where RAW_ID=?p"), {rawID}, FTran);
}

void TRawStore::ReplaceBeasts(int rawID, const std::vector<int>& beastIDs) const
{
    // Clearing first lets the loop use plain inserts. An empty list leaves the raw without animal
    // kinds.
    ExecFIBSQL(FDb, QStringLiteral("delete from raw_beast where raw_id =:p"), {rawID}, FTran);
    for (int beastID : beastIDs)
        ExecFIBSQL(FDb, QStringLiteral("insert into raw_beast (raw_id, bst_id) values(:p1, :p2)"), {rawID, beastID}, FTran);
}

void TRawStore::DeleteDictRow(int rawID) const
{
    ExecFIBSQL(FDb, QStringLiteral("delete from raw_dict where RAW_ID = :p"), {rawID}, FTran);
}

void TRawStore::DeleteRaw(int rawID) const
{
    // Both rows share the RAW_ID. Deleting this one first means there is no moment when a
    // raw_dict_raw row exists without its raw_dict row.
    ExecFIBSQL(FDb, QStringLiteral("delete from raw_dict_raw where RAW_ID = :p"), {rawID}, FTran);
    ExecFIBSQL(FDb, QStringLiteral("delete from raw_dict where RAW_ID = :p"), {rawID}, FTran);
}

std::vector<std::pair<QString, int>> TRawStore::RecipesWithEnzymeMatrix(int rawID) const
{
    // The block declares one input, so the single bound rawID serves both places that use :lRawID.
    // If raw_ferment_ext has no row for the raw, the block ends without reaching suspend and
    // returns no rows. Otherwise suspend emits one row per match, and the limit of 7 applies after
    // ordering by document kind and number.
    IGCFIBQuery q = ExecFIBSQL(
        FDb,
        QStringLiteral("execute block (lRawID integer = ?) returns ( rcp_id integer, doc_num integer, doc_type_id integer, "
                       "doc_type_name varchar(32)) as begin if (exists(select first 1 raw_id from raw_ferment_ext where "
                       "raw_id=:lRawID)) then begin for select first 7 dd.doc_id, dd.doc_num, vdt.doc_type_id, "
                       "vdt.doc_type_name from rcprep rr, rcplist rl, doc_dct dd, v_doc_types vdt where rr.raw_id=:lRawID and "
                       "rl.ferment_add_mx_id is not null and rl.rcp_id=rr.rcp_id and dd.doc_id=rl.rcp_id and "
                       "vdt.doc_type_id=dd.doc_type_id order by dd.doc_type_id, dd.doc_num into :rcp_id, :doc_num, "
                       ":doc_type_id, :doc_type_name do suspend; end end"),
        {rawID}, FTran);
    std::vector<std::pair<QString, int>> recipes;
    // Only the kind's name (field 3) and the document number (field 1) are kept; the two ids are
    // left behind.
    for (; !q->Eof(); q->Next())
        recipes.emplace_back(TrimmedText(q->Fields(3)), q->Fields(1).AsInteger());
    return recipes;
}

void TRawStore::VisitNested(const QString& table, const QString& hostColumn, int hostKey, const TStoredRowVisitor& visit) const
{
    // The host column is renamed to RAW_ID, so a visitor reads the same column names whatever
    // table holds the rows. With table T and column H the text is "select H as RAW_ID,
    // NESTED_ING_ID, PCT from T where H = ?p".
    VisitStatement(FDb, QStringLiteral("select %2 as RAW_ID, NESTED_ING_ID, PCT from %1 where %2 = ?p").arg(table, hostColumn),
                   {hostKey}, FTran, visit);
}

void TRawStore::WriteNested(const QString& table, const QString& hostColumn, int hostKey,
                            const std::vector<std::pair<int, double>>& entries) const
{
    // The leading 0 keeps the "not in" list from being empty, which would be a syntax error.
    // Entries for ingredients 4 and 9 give "not in (0,4,9)", so the host's other rows are deleted
    // while those two stay for the upsert. With no entries the list is "(0)" and the host's rows
    // for nonzero ingredients are removed.
    QStringList ids{QStringLiteral("0")};
    for (const auto& [ingredientID, pct] : entries)
        ids << QString::number(ingredientID);
    // The ids are integers of the raw objects; table and column come from
    // the list's class.
    ExecFIBSQL(FDb,
               QStringLiteral("delete from %1 where %2 = ?p and nested_ing_id + 0 not in (%3)")
                   .arg(table, hostColumn, ids.join(QLatin1Char(','))),
               {hostKey}, FTran);
    // Prepared once and executed per entry, with the values in the order host, ingredient,
    // percentage. Having no matching clause, it updates or inserts by the table's primary key.
    IGCFIBQuery upsert = PrepareFIBSQLQuery(
        FDb,
        QStringLiteral("update or insert into %1 (%2, nested_ing_id, pct) values(?host, ?nested_ing_id, ?pct)").arg(table, hostColumn),
        FTran);
    for (const auto& [ingredientID, pct] : entries)
        ExecPreparedFIBSQL(upsert, {hostKey, ingredientID, pct});
}
