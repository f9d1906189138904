/*
 * Runs the short list queries of the raw materials and copies the results into plain vectors, so
 * callers hold no open query. The statements run on the database and transaction given to the
 * constructor. Most statements are fixed text; Marks and ReplaceMarks build theirs from a table
 * and column name, and both pass those names through RequirePlainNames before any SQL is put
 * together. An empty result gives an empty vector.
 */
#include "dictionaries/raw/storage/RawModelListsStore.h"

#include "core/database/QueryHelpers.h"
#include "dictionaries/reference/RefDatabase.h"
#include "platform/base/Exceptions.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbQuery.h"

namespace {

// The names are spliced into the statements: plain identifiers only.
void RequirePlainNames(const QString& table, const QString& column)
{
    // SQL parameters can stand for values but not for table or column names, so this check does
    // the work that binding does elsewhere. It throws before a statement is built.
    if (!IsPlainSqlIdentifier(table) || !IsPlainSqlIdentifier(column))
        throw Exception(QStringLiteral("Not a table and column of raw marks: ") + table + QLatin1Char('.') + column);
}

} // namespace

std::vector<TRawListRow> TRawModelListsStore::FeedTypes() const
{
    std::vector<TRawListRow> rows;
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select   FEED_TYPE_ID,   FEED_TYPE_NAME from v_feed_types"), {}, FTran);
    // The query already stands on its first row after execution, so each pass reads the row before
    // Next moves on. The report name stays empty because this statement selects none.
    for (; !q->Eof(); q->Next())
        rows.push_back({q->Fields(0).AsInteger(), TrimmedText(q->Fields(1)), QString()});
    return rows;
}

std::vector<TRawListRow> TRawModelListsStore::RawCategories() const
{
    std::vector<TRawListRow> rows;
    IGCFIBQuery q = ExecFIBSQL(
        FDb, QStringLiteral("select RAW_CATEGORY_ID,   RAW_CATEGORY_NAME,   RAW_CATEGORY_NAME_RPT from V_RAW_CATEGORIES"), {}, FTran);
    for (; !q->Eof(); q->Next())
        rows.push_back({q->Fields(0).AsInteger(), TrimmedText(q->Fields(1)), TrimmedText(q->Fields(2))});
    return rows;
}

std::vector<int> TRawModelListsStore::Marks(const QString& table, const QString& column, int rawID) const
{
    RequirePlainNames(table, column);
    std::vector<int> ids;
    // Here %1 is the column and %2 the table, the reverse of ReplaceMarks. With table T and column
    // C the text is "select C from T where RAW_ID = ?p". There is no order by, so callers can't
    // rely on the order of the keys.
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select %1 from %2 where RAW_ID = ?p ").arg(column, table), {rawID}, FTran);
    for (; !q->Eof(); q->Next())
        ids.push_back(q->Fields(0).AsInteger());
    return ids;
}

void TRawModelListsStore::ReplaceMarks(const QString& table, const QString& column, int rawID, const std::vector<int>& ids) const
{
    RequirePlainNames(table, column);
    // The delete has to come before the inserts, or it would remove the new rows too. It filters
    // on raw_id alone, so all of the raw material's rows in the table go. With ids {3, 5} one
    // delete and two inserts run; with no ids only the delete runs, and the raw material ends up
    // without marks.
    ExecFIBSQL(FDb, QStringLiteral("delete from %1 where raw_id =?p").arg(table), {rawID}, FTran);
    for (int id : ids)
        ExecFIBSQL(FDb, QStringLiteral("insert into %1 (raw_id, %2)  Values(?p1, ?p2)").arg(table, column), {rawID, id}, FTran);
}

std::vector<TRawNameRow> TRawModelListsStore::RawNames() const
{
    std::vector<TRawNameRow> rows;
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select RAW_ID, RAW_NAME, RAW_NAME_RPT, COMMENT, EXTERNAL_ID, GUID from V_RAW_DICT"),
                               {}, FTran);
    // Fields are read by position, so the order of the select list and these indexes must change
    // together.
    for (; !q->Eof(); q->Next())
        rows.push_back({q->Fields(0).AsInteger(), TrimmedText(q->Fields(1)), TrimmedText(q->Fields(2)), TrimmedText(q->Fields(3)),
                        TrimmedText(q->Fields(4)), GuidOf(q->Fields(5))});
    return rows;
}

// The grouping yields a row only for raw materials present in raw_beast; one without animal kinds
// is absent from the result rather than paired with an empty text. Firebird's LIST promises no
// order of the keys within the text.
std::vector<std::pair<int, QString>> TRawModelListsStore::RawBeasts() const
{
    std::vector<std::pair<int, QString>> rows;
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select raw_id, list(bst_id,',') bsts from raw_beast group by raw_id"), {}, FTran);
    for (; !q->Eof(); q->Next())
        rows.emplace_back(q->Fields(0).AsInteger(), q->Fields(1).AsString());
    return rows;
}

namespace {

// Shared reader for statements whose first column is an integer key. The text is run as given with
// no parameters, so callers pass fixed statements.
std::vector<int> Keys(TFbDatabase* db, TFbTransaction* tran, const QString& sql)
{
    std::vector<int> ids;
    IGCFIBQuery q = ExecFIBSQL(db, sql, {}, tran);
    for (; !q->Eof(); q->Next())
        ids.push_back(q->Fields(0).AsInteger());
    return ids;
}

} // namespace

std::vector<int> TRawModelListsStore::BlockedRaws() const
{
    return Keys(FDb, FTran, QStringLiteral("select raw_id from raw_blocking_list"));
}

std::vector<int> TRawModelListsStore::RawsOutsideValidation() const
{
    return Keys(FDb, FTran, QStringLiteral("select raw_id from EXCLUDE_RAW_FROM_VALIDATION"));
}

// Static, so the name can be asked for without building a store; db is dereferenced and must not
// be null.
QString TRawModelListsStore::DatabaseName(TFbDatabase* db) { return db->DatabaseName(); }
