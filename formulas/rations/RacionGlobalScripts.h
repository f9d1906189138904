#pragma once
// The named global scripts of ration equation systems. A global script is
// a pseudo animal kind: a BEAST row with only an id and a GUID, below the
// root id of the global scripts (-10000), named by the system in
// RACION_GLOB_SCRIPT; its text is the system's RACION_SCRIPT_QLT row of
// that id. Scripts call global scripts by id, so a rename changes no script.

#include <QString>

class TFbDatabase;
class TFbTransaction;

class TRacionGlobalScripts {
public:
    // The tree root of the global scripts; every global script lies below it.
    static constexpr int RootID = -10000;
    // The animal kind whose children the equation-system tree shows.
    static constexpr int TreeRootKind = 4;
    // How many ids are tried when adding a global script.
    static constexpr int InsertAttempts = 9;

    explicit TRacionGlobalScripts(TFbDatabase* db);

    // The rows of a system's editor tree in their order: the animal kind 4,
    // its children, the root of the global scripts and the system's global
    // scripts. Columns use_ugly_coeff, bst_id, name, sequence_id, parent,
    // is_gs_group, item_id, is_item; parameters: the root's name, the system.
    static QString TreeSelectSQL();

    bool NameExists(int systemID, const QString& name) const;
    // "GS", else "GS2", "GS3", ...: the first name the system does not have.
    QString NewName(int systemID) const;
    // Below every id any system uses: root - 1 without global scripts.
    int FirstCandidateID() const;
    // Adds a global script with a new name and id; the id, or 0 when no
    // attempt could store it. A refused id makes way for one further down.
    int Add(int systemID, QString* name = nullptr);
    // The pseudo kind and the system's row in one transaction; false when refused.
    bool Insert(int id, int systemID, const QString& name);
    // Raises the user's message when the system already has the name.
    void Rename(int systemID, int id, const QString& name);
    // Removes the system's global script and its text; the pseudo kind too
    // when no other system uses it.
    void Delete(int systemID, int id);
    // Copies the scripts and the global scripts' names of a system into another.
    void CopyBookContents(int sourceID, int newID, TFbTransaction* tr);

private:
    TFbDatabase* FDatabase;
};
