#pragma once
// What the editors of the formula books and of the ration equation systems
// read and write of their books: the books' list dataset, the books with
// their names and comments, a new book (alone or with the copy of
// another's contents), its removal, the tree of a book's items and whether
// an item has a script of its own. The editors hold no SQL: they ask this
// store. The view and its columns are the editor family's own names, never
// input, and are checked to be plain names.
//
//   TBookEditorStore store(db, {"V_LIB_QM_BOOKS", "BOOK_ID", "NAME", "COMMENT", "LIB_QM_BOOKS_GEN"});
//   for (const TStoredBook& book : store.Books()) ...

#include "dictionaries/raw/StoredRow.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

class TFbDatabase;
class TFbTransaction;
class TpFIBDataSet;

// The view of a family's books and its columns.
struct TBookTableNames {
    QString View, Key, Name, Comment, Generator;
};

struct TStoredBook {
    int ID = 0;
    QString Name;
    QString Comment;
};

class TBookEditorStore {
public:
    TBookEditorStore(TFbDatabase* db, TBookTableNames names);

    // The list window's dataset of the books: newest key first, name and
    // comment edited in place.
    static void PrepareBookList(TpFIBDataSet& books, const QString& view, const QString& key, const QString& name);

    // The books in the order of their keys' magnitude.
    std::vector<TStoredBook> Books() const;
    bool BookExists(int bookID) const;
    // A new book's key (negative).
    int NewBookID() const;
    // Stores a new book and then what `andThen` writes on the same
    // read-committed transaction; false (nothing stored) when the database
    // refuses any of it.
    bool InsertBook(int bookID, const QString& name, const QVariant& comment,
                    const std::function<void(TFbTransaction*)>& andThen = {}) const;
    // False when the database refuses it.
    bool DeleteBook(int bookID) const;

    // The rows of a formula book's tree, of a ration system's tree.
    void VisitRawTree(int bookID, const QString& rootName, int rootID, const TStoredRowVisitor& visit) const;
    void VisitRacionTree(const QString& rootName, int bookID, const TStoredRowVisitor& visit) const;
    // Whether a formula book holds a script of the group or raw material.
    bool RawOwnScriptExists(bool isGroup, int bookID, int itemID) const;

private:
    TFbDatabase* FDb;
    TBookTableNames FNames;
};
