#pragma once
// The named global scripts of formula books. A global script is a pseudo
// raw material: a RAW_DICT row with only an id and a GUID, whose id lies
// below the root id of the global scripts (-2100000000) so that no raw
// material has it and the raw-material dictionary, which reads raw
// materials through their properties, never lists it. A book names it in
// LIB_QM_GLOB_SCRIPT; its text is the book's LIB_QM_FORMULS row of that
// id. One id may serve several books (a copied book keeps its source's
// ids and names); the pseudo raw goes when the last book lets it go.
// Scripts call global scripts by id, so a rename changes no script.

#include <QString>

class TFbDatabase;
class TFbTransaction;

class TRawGlobalScripts {
public:
    // The tree root of the global scripts; every global script lies below it.
    static constexpr int RootID = -2100000000;
    // How many ids are tried when adding a global script.
    static constexpr int InsertAttempts = 9;

    explicit TRawGlobalScripts(TFbDatabase* db);

    // The rows of a book's editor tree (SP_SEL_SCRIPT_GROUPS) in their
    // order, with the client column use_ugly_coeff = 0. Parameters: the
    // book, the name of the global scripts' root, the root's id.
    static QString TreeSelectSQL();

    // Whether the book has a global script of that name, in any letter case.
    bool NameExists(int bookID, const QString& name) const;
    // "GS", else "GS2", "GS3", ...: the first name the book does not have.
    QString NewName(int bookID) const;
    // Below every id any book uses: root - 1 in a database without global scripts.
    int FirstCandidateID() const;
    // Adds a global script with a new name and id to the book. The id, or
    // 0 when no attempt could store it (nothing is left behind then).
    int Add(int bookID, QString* name = nullptr);
    // Stores the pseudo raw and the book's global-script row in one
    // transaction; false (nothing stored) when the database refuses it.
    bool Insert(int id, int bookID, const QString& name);
    // Renames the book's global script; raises the user's message when the
    // book already has one of that name.
    void Rename(int bookID, int id, const QString& name);
    // Removes the book's global script and its text; the pseudo raw too
    // when no other book uses the id.
    void Delete(int bookID, int id);
    // Copies the formulas and global scripts of a book into another, on
    // the caller's transaction.
    void CopyBookContents(int sourceBookID, int newBookID, TFbTransaction* tr);

private:
    TFbDatabase* FDatabase;
};
