/*
 * Builds and runs the SQL of the book editors from a set of view and column names that is checked
 * once, on construction. Reads return plain rows or go row by row to a visitor. Inserting and
 * deleting a book each run in a short transaction of their own and report a refusal by the
 * database as false.
 */
#include "formulas/storage/BookEditorStore.h"

#include "core/database/QueryHelpers.h"
#include "dictionaries/raw/storage/QueryStoredRow.h"
#include "formulas/rations/RacionGlobalScripts.h"
#include "formulas/scripts/RawGlobalScripts.h"
#include "platform/base/Exceptions.h"
#include "platform/dataset/FIBDataSet.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"

#include <cstdlib>
#include <utility>

namespace {

// Names of views and columns cannot be bound as parameters and go into the SQL text itself, so
// each must be a plain identifier before a statement is built from it.
void RequirePlainNames(std::initializer_list<QString> names)
{
    for (const QString& name : names)
        if (!IsPlainSqlIdentifier(name))
            throw Exception(QStringLiteral("\"%1\" is no name of a book view or column").arg(name));
}

// Runs `work` in a read-committed transaction of its own; false (rolled
// back) when the database refuses it.
bool WriteInOwnTransaction(TFbDatabase* db, const std::function<void(TFbTransaction*)>& work)
{
    // The commit stands inside the try, so a refusal that comes only at commit also gives false.
    // Exceptions other than EFIBError go on to the caller.
    const IGCFIBTransaction tr = CreateGCReadCommittedTransaction(db);
    try {
        work(tr.get());
        tr->Commit();
    } catch (const EFIBError&) {
        tr->Rollback();
        return false;
    }
    return true;
}

} // namespace

TBookEditorStore::TBookEditorStore(TFbDatabase* db, TBookTableNames names) : FDb(db), FNames(std::move(names))
{
    // The check reads FNames because the parameter has already been moved from.
    RequirePlainNames({FNames.View, FNames.Key, FNames.Name, FNames.Comment, FNames.Generator});
}

// The names serve as parameter names too: key BOOK_ID gives "where BOOK_ID = :old_BOOK_ID", the
// value before the edit, so a changed row is still found. COMMENT is fixed here, so the view must
// have that column.
void TBookEditorStore::PrepareBookList(TpFIBDataSet& books, const QString& view, const QString& key, const QString& name)
{
    RequirePlainNames({view, key, name});
    books.SetSelectSQL(QStringLiteral("select * from %1\norder by %2 DESC").arg(view, key));
    books.SetInsertSQL(QStringLiteral("insert into %1\n(%2, %3, COMMENT)\nvalues(:%2, :%3, :COMMENT)").arg(view, key, name));
    books.SetUpdateSQL(QStringLiteral("update %1\nset\n%3 = :%3,\nCOMMENT = :COMMENT\nwhere\n%2 = :old_%2").arg(view, key, name));
    books.SetDeleteSQL(QStringLiteral("delete from %1\nwhere %2 = :old_%2").arg(view, key));
}

std::vector<TStoredBook> TBookEditorStore::Books() const
{
    std::vector<TStoredBook> books;
    for (const IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select * from %1 order by Abs(%2)").arg(FNames.View, FNames.Key)); !q->Eof();
         q->Next())
        books.push_back({q->FieldByName(FNames.Key).AsInteger(), q->FieldByName(FNames.Name).AsString(),
                         q->FieldByName(FNames.Comment).AsString()});
    return books;
}

bool TBookEditorStore::BookExists(int bookID) const
{
    return !ExecFIBSQL(FDb, QStringLiteral("select %2 from %1 where %2 = ?").arg(FNames.View, FNames.Key), {bookID})->Eof();
}

// The generator's value is made negative whatever its sign: 15 and -15 both give -15.
int TBookEditorStore::NewBookID() const { return -static_cast<int>(std::llabs(GenID(FDb, FNames.Generator))); }

bool TBookEditorStore::InsertBook(int bookID, const QString& name, const QVariant& comment,
                                  const std::function<void(TFbTransaction*)>& andThen) const
{
    return WriteInOwnTransaction(FDb, [&](TFbTransaction* tr) {
        ExecFIBSQL(FDb,
                   QStringLiteral("insert into %1(%2,%3,%4) values(:p1, :p2, :p3)").arg(FNames.View, FNames.Key, FNames.Name, FNames.Comment),
                   {bookID, name, comment}, tr);
        // Runs before the commit, so an EFIBError from this step takes the new book's row back as
        // well.
        if (andThen)
            andThen(tr);
    });
}

bool TBookEditorStore::DeleteBook(int bookID) const
{
    return WriteInOwnTransaction(FDb, [&](TFbTransaction* tr) {
        ExecFIBSQL(FDb, QStringLiteral("delete from %1 where %2 = ?").arg(FNames.View, FNames.Key), {bookID}, tr);
    });
}

// Values are bound by position: this statement takes the book before the root's name, the ration
// tree the name before the book.
void TBookEditorStore::VisitRawTree(int bookID, const QString& rootName, int rootID, const TStoredRowVisitor& visit) const
{
    VisitStatement(FDb, TRawGlobalScripts::TreeSelectSQL(), {bookID, rootName, rootID}, nullptr, visit);
}

void TBookEditorStore::VisitRacionTree(const QString& rootName, int bookID, const TStoredRowVisitor& visit) const
{
    VisitStatement(FDb, TRacionGlobalScripts::TreeSelectSQL(), {rootName, bookID}, nullptr, visit);
}

bool TBookEditorStore::RawOwnScriptExists(bool isGroup, int bookID, int itemID) const
{
    // Just the presence of a row counts, so a stored script that is null or empty is still found.
    return !ExecFIBSQL(FDb,
                       QStringLiteral("select RAW_GROUP_ID from LIB_QM_FORMULS where BOOK_ID=:p1 and %1=:p2")
                           .arg(isGroup ? QStringLiteral("RAW_GROUP_ID") : QStringLiteral("RAW_ID")),
                       {bookID, itemID})
                ->Eof();
}
