#pragma once
// What the script editors of the formula books and of the ration equation
// systems read and write in the database: the names their completion lists
// offer, a raw material's stored values, the names of a script's owner, a
// script's inherited owners and texts, and the write or removal of the
// shown script (each in a read-committed transaction of its own). The
// editors hold no SQL: they ask this store. The formula table and its
// columns are the editor family's own names, never input, and are checked
// to be plain names.
//
//   TScriptEditorStore store(db);
//   if (!store.WriteRawScript(TScriptWrite::Update, true, bookID, groupID, text)) ...

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

class TFbDatabase;

// What a write of the shown script does to the stored rows.
enum class TScriptWrite { Update, Insert, Delete };

class TScriptEditorStore {
public:
    explicit TScriptEditorStore(TFbDatabase* db) : FDb(db) {}

    // The completion lists' animal kinds and quality systems.
    QStringList BeastNames() const;
    QStringList QltSystemNames() const;
    // A raw material's stored value of a nutrient.
    std::optional<double> RawValue(int qltID, int rawID) const;
    // A raw material's stored values (null values left out).
    QHash<int, double> RawValues(int rawID) const;
    // The names of a raw group, a raw material, a formula book's global script.
    std::optional<QString> RawGroupName(int groupID) const;
    std::optional<QString> RawName(int rawID) const;
    std::optional<QString> RawGlobalScriptName(int id) const;
    // Up a formula book's groups: the parent and name of a group or raw.
    std::optional<std::pair<int, QString>> ScriptGroupOwner(int bookID, int rootID, int id, bool isRaw) const;
    // A group's own script in a formula book.
    std::optional<QString> GroupScript(int bookID, int groupID) const;
    // Writes a formula book's script of a group or raw material; false when
    // the database refuses it (nothing is kept then).
    bool WriteRawScript(TScriptWrite write, bool byGroup, int bookID, int itemID, const QString& text) const;

    // Whether the table holds a script of the book and item, and its removal
    // (false when the database refuses it).
    bool ScriptExists(const QString& table, const QString& bookColumn, const QString& itemColumn, int bookID, int itemID) const;
    bool DeleteScript(const QString& table, const QString& bookColumn, const QString& itemColumn, int bookID, int itemID) const;

    // The ration equation systems (key, name) in key order.
    std::vector<std::pair<int, QString>> RacionSystems() const;
    // An animal kind's name, and its parent with its name.
    std::optional<QString> BeastName(int bstID) const;
    std::optional<std::pair<int, QString>> BeastOwner(int bstID) const;
    // A global script's name in a ration system.
    std::optional<QString> RacionGlobalScriptName(int bstID, int systemID) const;
    // Whether the kind has a script of its own in the system, and that script.
    bool RacionScriptExists(int systemID, int bstID) const;
    std::optional<QString> RacionScript(int systemID, int bstID) const;
    // Writes (or with an empty text removes) a kind's script in a system;
    // false when the database refuses it.
    bool WriteRacionScript(int systemID, int bstID, const QString& text, bool emptyText) const;

private:
    TFbDatabase* FDb;
};
