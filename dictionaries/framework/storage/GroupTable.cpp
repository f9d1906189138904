/*
 * Builds the SQL for a dictionary's group table from a definition made of names, reads the rows,
 * and hands out a callback that writes single groups back. Both entry points run
 * CheckGroupTableDef first, because the names are spliced into the statement text while values are
 * bound. Reading makes two passes that share one set of ids, so the second pass adds only what the
 * first did not return.
 */
#include "dictionaries/framework/storage/GroupTable.h"

#include "core/database/QueryHelpers.h"
#include "platform/base/Values.h"

#include <unordered_set>

namespace {

// ReadInto reads these columns by position, so their order is fixed: key, parent, sequence, name,
// GUID as fields 0 to 4.
QString Columns(const TGroupTableDef& d, const QString& alias)
{
    return QStringLiteral("%1.%2, %1.%3, %1.%4, %1.%5, %1.%6")
        .arg(alias, d.KeyField, d.ParentField, d.SequenceField, d.NameField, d.GuidField);
}

// Appends the query's rows except the groups an earlier read returned
// (`read`), then adds the new ones to `read`.
void ReadInto(std::vector<TGroupRow>& rows, std::unordered_set<int>& read, TFbDatabase* db, TFbTransaction* tran,
              const QString& sql)
{
    const size_t before = rows.size();
    IGCFIBQuery q = ExecFIBSQL(db, sql, {}, tran);
    for (; !q->Eof(); q->Next()) {
        const int id = q->Fields(0).AsInteger();
        if (read.count(id))
            continue;
        TGroupRow row;
        row.ID = id;
        // A null parent becomes 0, and the writer turns 0 back into null, so a group without a
        // parent survives the round trip.
        row.ParentID = q->Fields(1).IsNull() ? 0 : q->Fields(1).AsInteger();
        row.SequenceID = q->Fields(2).IsNull() ? 0 : q->Fields(2).AsInteger();
        row.Name = q->Fields(3).AsString();
        row.GUID = StrToGUIDNoBraces(q->Fields(4).AsString().trimmed());
        rows.push_back(std::move(row));
    }
    // The ids join `read` only after the loop, so a row is checked against earlier reads and not
    // against its own query.
    for (size_t i = before; i < rows.size(); ++i)
        read.insert(rows[i].ID);
}

QVariant GuidValue(const QUuid& guid)
{
    return guid.isNull() ? QVariant() : QVariant(GUIDToStrNoBraces(guid));
}

} // namespace

void CheckGroupTableDef(const TGroupTableDef& d)
{
    for (const QString& name : {d.Table, d.KeyField, d.ParentField, d.SequenceField, d.NameField, d.GuidField,
                                d.Generator, d.SelectProcedure}) {
        if (!IsPlainSqlIdentifier(name))
            throw Exception(QStringLiteral("Invalid identifier in a group table definition: \"%1\"").arg(name));
    }
}

std::vector<TGroupRow> ReadGroupRows(TFbDatabase* db, TFbTransaction* tran, const TGroupTableDef& d)
{
    CheckGroupTableDef(d);
    std::vector<TGroupRow> rows;
    std::unordered_set<int> read;
    // The procedure decides which groups come first; the column values come from the joined table.
    ReadInto(rows, read, db, tran,
             QStringLiteral("select %1 from %2(1, 0) s join %3 g on g.%4 = s.%4")
                 .arg(Columns(d, QStringLiteral("g")), d.SelectProcedure, d.Table, d.KeyField));
    // The procedure runs once; the table's rows it did not reach follow.
    ReadInto(rows, read, db, tran,
             QStringLiteral("select %1 from %2 g order by g.%3, g.%4")
                 .arg(Columns(d, QStringLiteral("g")), d.Table, d.SequenceField, d.KeyField));
    return rows;
}

TNodeDataEvent MakeGroupTableWriter(TFbDatabase* db, std::function<TFbTransaction*()> dctTran,
                                    const TGroupTableDef& d)
{
    CheckGroupTableDef(d);
    const QString insertSql = QStringLiteral("insert into %1 (%2, %3, %4, %5, %6) values (?, ?, ?, ?, ?)")
                                  .arg(d.Table, d.KeyField, d.ParentField, d.SequenceField, d.NameField, d.GuidField);
    const QString updateSql = QStringLiteral("update %1 set %2 = ?, %3 = ?, %4 = ? where %5 = ?")
                                  .arg(d.Table, d.ParentField, d.SequenceField, d.NameField, d.KeyField);
    const QString deleteSql = QStringLiteral("delete from %1 where %2 = ?").arg(d.Table, d.KeyField);
    // Everything is captured by value, the definition included, so the callback may outlive this
    // call; `db` is copied as a pointer and has to stay valid as long as the callback is used.
    return [=](TObjectGroup* group, TNodeDataEventKind kind, TFbTransaction* tran) -> int {
        // `dctTran` is asked at each call, so the callback gets the transaction current at that
        // moment, not the one from when it was made.
        TFbTransaction* tr = tran ? tran : dctTran();
        switch (kind) {
        case ndekGetKey:
            return static_cast<int>(d.NegateNewKeys ? GetNewID(db, d.Generator) : GenID(db, d.Generator));
        case ndekInsert:
            // Placeholders are positional: the values have to follow the column order of
            // insertSql.
            ExecFIBSQL(db, insertSql,
                       {group->ID(), group->ParentID() == 0 ? QVariant() : QVariant(group->ParentID()),
                        group->SequenceID(), group->Name(), GuidValue(group->GUID())},
                       tr);
            break;
        case ndekUpdate:
            // The GUID is not among the updated columns, so a group keeps the one it was inserted
            // with.
            ExecFIBSQL(db, updateSql,
                       {group->ParentID() == 0 ? QVariant() : QVariant(group->ParentID()), group->SequenceID(),
                        group->Name(), group->ID()},
                       tr);
            break;
        case ndekDelete:
            ExecFIBSQL(db, deleteSql, {group->ID()}, tr);
            break;
        }
        return 0;
    };
}
