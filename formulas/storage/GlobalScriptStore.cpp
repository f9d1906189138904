/*
 * Keeps the named global scripts of books in tables whose names come from FTables, filled into SQL
 * patterns by Sql. A global script is a pseudo item with a negative key, a name row for each book
 * that lists it, and its texts. Add picks a free name and key and retries on refusal; copying a
 * book shares the keys, which is why Delete checks for other users before it drops the item.
 */
#include "formulas/scripts/GlobalScriptStore.h"

#include "core/database/QueryHelpers.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/Values.h"

#include <cstdlib>

// Table and column names cannot be bound as parameters, so they are put into the text; the values
// stay as parameters such as :p1.
QString TGlobalScriptStore::Sql(const char* pattern) const
{
    QString sql = QString::fromLatin1(pattern);
    sql.replace(QLatin1String("{items}"), QLatin1String(FTables.ItemTable))
        .replace(QLatin1String("{key}"), QLatin1String(FTables.ItemKey))
        .replace(QLatin1String("{names}"), QLatin1String(FTables.GlobalScriptTable))
        .replace(QLatin1String("{texts}"), QLatin1String(FTables.FormulaTable))
        .replace(QLatin1String("{book}"), QLatin1String(FTables.BookKey))
        .replace(QLatin1String("{copied}"), QLatin1String(FTables.FormulaCopyColumns));
    return sql;
}

bool TGlobalScriptStore::NameExists(int bookID, const QString& name) const
{
    // Upper case on both sides makes "gs2" and "GS2" the same name within a book.
    return !ExecFIBSQL(FDatabase, Sql("select {key} from {names} where {book}=:p1 and upper(GS_NAME)=upper(:p2)"), {bookID, name})->Eof();
}

QString TGlobalScriptStore::NewName(int bookID) const
{
    // A book that has GS and GS2 gets GS3.
    QString name = QStringLiteral("GS");
    for (int n = 2; NameExists(bookID, name); ++n)
        name = QStringLiteral("GS%1").arg(n);
    return name;
}

int TGlobalScriptStore::FirstCandidateID() const
{
    // max over an empty table gives one row with null, which counts as 0.
    const IGCFIBQuery q = ExecFIBSQL(FDatabase, Sql("select max(abs({key})) max_id from {names}"));
    qint64 highest = q->Eof() || q->Fields(0).IsNull() ? 0 : q->Fields(0).AsVariant().toLongLong();
    // Readers take a global script for one only below the root.
    highest = std::max(highest, std::abs(qint64(FTables.RootID)));
    // With keys -7 and 12 and a root of -100 this gives -101; with a key of -250 it gives -251.
    return static_cast<int>(-(highest + 1));
}

// Both rows go in with one commit, so a refused name row leaves no pseudo item behind.
bool TGlobalScriptStore::Insert(int id, int bookID, const QString& name)
{
    const auto tr = CreateGCReadCommittedTransaction(FDatabase);
    try {
        ExecFIBSQL(FDatabase, Sql("insert into {items}({key}, GUID) values(:p1, :p2)"), {id, NewGUID().toString(QUuid::WithoutBraces)}, tr.get());
        ExecFIBSQL(FDatabase, Sql("insert into {names}({key}, {book}, GS_NAME) values(:p1, :p2, :p3)"), {id, bookID, name}, tr.get());
        tr->Commit();
    } catch (const EFIBError&) {
        return false; // the transaction goes back with its handle
    }
    return true;
}

int TGlobalScriptStore::Add(int bookID, QString* name)
{
    const QString newName = NewName(bookID);
    int id = FirstCandidateID();
    for (int attempt = 1; attempt <= InsertAttempts; ++attempt) {
        if (Insert(id, bookID, newName)) {
            if (name)
                *name = newName;
            return id;
        }
        // The step grows with each refusal: from -101 the tries go on to -102, -104 and -107. When
        // all attempts fail the result is 0 and `name` stays untouched.
        id -= attempt;
    }
    return 0;
}

void TGlobalScriptStore::Rename(int bookID, int id, const QString& name)
{
    if (NameExists(bookID, name))
        throw Exception(Fmt(LC("Невозможно изменить имя т.к. группа с названием \"%s\" уже существует."), name));
    const auto tr = CreateGCReadCommittedTransaction(FDatabase);
    ExecFIBSQL(FDatabase, Sql("update {names} set GS_NAME=:p1 where {key}=:p2 and {book}=:p3"), {name, id, bookID}, tr.get());
    tr->Commit();
}

void TGlobalScriptStore::Delete(int bookID, int id)
{
    const auto tr = CreateGCReadCommittedTransaction(FDatabase);
    ExecFIBSQL(FDatabase, Sql("delete from {texts} where {key}=:p1 and {book}=:p2"), {id, bookID}, tr.get());
    ExecFIBSQL(FDatabase, Sql("delete from {names} where {key}=:p1 and {book}=:p2"), {id, bookID}, tr.get());
    // Makes the book's deletions lasting and keeps the transaction usable, so a refusal to delete
    // the item below cannot undo them.
    tr->CommitRetaining();
    try {
        // The search leaves out the book on purpose: a copied book lists the same key, and the
        // item must stay while any book does.
        if (ExecFIBSQL(FDatabase, Sql("select {key} from {names} where {key}=:p"), {id}, tr.get())->Eof())
            ExecFIBSQL(FDatabase, Sql("delete from {items} where {key}=:p1"), {id}, tr.get());
    } catch (const EFIBError&) {
        // The pseudo item stays while something else still refers to it.
    }
    tr->Commit();
}

// Writes on the caller's transaction and leaves the commit to it, so the copy can stand or fall
// with the new book's row. Keys are kept, so both books then share the pseudo items.
void TGlobalScriptStore::CopyBookContents(int sourceBookID, int newBookID, TFbTransaction* tr)
{
    ExecFIBSQL(FDatabase, Sql("insert into {texts} ({book}, {copied}) select :pNewBookID, {copied} from {texts} where {book} = :pBookID"),
               {newBookID, sourceBookID}, tr);
    // The copy lists the global scripts whose texts it got.
    ExecFIBSQL(FDatabase,
               Sql("insert into {names} ({book}, {key}, GS_NAME) select :pNewBookID, {key}, GS_NAME from {names} where {book} = :pBookID"),
               {newBookID, sourceBookID}, tr);
}

std::vector<TGlobalScriptStore::TName> TGlobalScriptStore::AllNames() const
{
    std::vector<TName> names;
    for (const IGCFIBQuery q = ExecFIBSQL(FDatabase, Sql("select {book}, {key}, GS_NAME from {names} where GS_NAME is not null order by {key}, GS_NAME"));
         !q->Eof(); q->Next())
        names.push_back({q->Fields(0).AsInteger(), q->Fields(1).AsInteger(), q->Fields(2).AsString()});
    return names;
}
