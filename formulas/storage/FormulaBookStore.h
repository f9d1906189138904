#pragma once
// What the formula books' scripts read of the database: a book's formula
// rows, and the names a raw-material script may use (animal kinds, quality
// systems, books). The script list and its parser hold no SQL: they ask
// this store.
//
//   for (const TStoredFormulaRow& row : TFormulaBookStore(db).Formulas(bookID)) ...

#include <QString>
#include <utility>
#include <vector>

class TFbDatabase;

// A row of LIB_QM_FORMULS: a group's formula (no raw) or a raw's.
struct TStoredFormulaRow {
    int FormulaID = 0;
    bool IsGroup = false; // no raw id stored
    int ItemID = 0;       // the group's or the raw's
    QString Script;       // empty for null
};

// A key and its name.
using TScriptNameRows = std::vector<std::pair<int, QString>>;

class TFormulaBookStore {
public:
    explicit TFormulaBookStore(TFbDatabase* db) : FDb(db) {}

    // The book's formula rows, in the table's order.
    std::vector<TStoredFormulaRow> Formulas(int bookID) const;
    // The named animal kinds, quality systems and books.
    TScriptNameRows BeastNames() const;
    TScriptNameRows QltSystemNames() const;
    TScriptNameRows BookNames() const;

private:
    TFbDatabase* FDb;
};
