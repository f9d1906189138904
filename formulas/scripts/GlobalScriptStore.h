#pragma once
// The named global scripts of a script family: the formula books' (raw
// materials) and the ration equation systems' (animal kinds). A global
// script is a pseudo item: a row of the family's item table with only an
// id and a GUID, whose id lies below the root id of the global scripts so
// that no real item has it. A book names it in the family's global-script
// table; its text is the book's row of that id in the formula table. One id
// may serve several books (a copied book keeps its source's ids and names);
// the pseudo item goes when the last book lets it go. Scripts call global
// scripts by id, so a rename changes no script.
//
// A family is a fixed description of its tables (TGlobalScriptTables, a
// constant of the family's code); its names are written into the
// statements, every value is a bound parameter. The statements stand in
// formulas/storage, with the families' tables and tree statements.
//
//   TRawGlobalScripts gs(db);
//   QString name;
//   const int id = gs.Add(bookID, &name); // "GS", below every id in use
//   gs.Rename(bookID, id, QStringLiteral("Энергия"));

#include <QString>
#include <vector>

class TFbDatabase;
class TFbTransaction;

// The tables and columns of a family's global scripts.
struct TGlobalScriptTables {
    const char* ItemTable;          // the pseudo items, with ItemKey and GUID
    const char* ItemKey;            // the item, in all three tables
    const char* GlobalScriptTable;  // the names: BookKey, ItemKey, GS_NAME
    const char* FormulaTable;       // the texts: BookKey, ItemKey, ...
    const char* BookKey;            // the book, in both tables of a book
    const char* FormulaCopyColumns; // what a copy of a book takes of its texts besides the book
    int RootID;                     // the tree root of the global scripts; every one lies below it
};

class TGlobalScriptStore {
public:
    // How many ids are tried when adding a global script.
    static constexpr int InsertAttempts = 9;

    virtual ~TGlobalScriptStore() = default;

    // Whether the book has a global script of that name, in any letter case.
    bool NameExists(int bookID, const QString& name) const;
    // "GS", else "GS2", "GS3", ...: the first name the book does not have.
    QString NewName(int bookID) const;
    // Below every id any book uses, and below the root: root - 1 in a
    // database without global scripts.
    int FirstCandidateID() const;
    // Adds a global script with a new name and id to the book. The id, or
    // 0 when no attempt could store it (nothing is left behind then). A
    // refused id (taken by another workstation meanwhile) makes way for one
    // further down, so that every try stays below the root.
    int Add(int bookID, QString* name = nullptr);
    // Stores the pseudo item and the book's global-script row in one
    // transaction; false (nothing stored) when the database refuses it.
    bool Insert(int id, int bookID, const QString& name);
    // Renames the book's global script; raises the user's message when the
    // book already has one of that name.
    void Rename(int bookID, int id, const QString& name);
    // Removes the book's global script and its text; the pseudo item too
    // when no other book uses the id.
    void Delete(int bookID, int id);
    // Copies the texts and the global scripts' names of a book into
    // another, on the caller's transaction.
    void CopyBookContents(int sourceBookID, int newBookID, TFbTransaction* tr);

    // The named global scripts of every book, ordered by id and name.
    struct TName {
        int BookID = 0;
        int ID = 0;
        QString Name;
    };
    std::vector<TName> AllNames() const;

protected:
    TGlobalScriptStore(TFbDatabase* db, const TGlobalScriptTables& tables) : FDatabase(db), FTables(tables) {}

private:
    // The statement with the family's names in place of {items}, {key},
    // {names}, {texts}, {book} and {copied}.
    QString Sql(const char* pattern) const;

    TFbDatabase* FDatabase;
    const TGlobalScriptTables& FTables;
};
