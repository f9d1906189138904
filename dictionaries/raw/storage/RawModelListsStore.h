#pragma once
// The small lists of the raw materials' model in the database: the feed
// types, the raw categories and a raw material's category marks. The
// models hold no SQL: they read and write through this store.
//
//   for (const TRawListRow& row : TRawModelListsStore(db).FeedTypes()) ...

#include <QString>
#include <QUuid>
#include <utility>
#include <vector>

class TFbDatabase;
class TFbTransaction;

// A key with its name and report name (trimmed).
struct TRawListRow {
    int ID = 0;
    QString Name;
    QString NameRpt;
};

// A raw material's names as the light name cache keeps them (trimmed).
struct TRawNameRow {
    int ID = 0;
    QString Name, NameRpt, Comment, ExternalID;
    QUuid GUID;
};

class TRawModelListsStore {
public:
    explicit TRawModelListsStore(TFbDatabase* db, TFbTransaction* tran = nullptr) : FDb(db), FTran(tran) {}

    std::vector<TRawListRow> FeedTypes() const;
    std::vector<TRawListRow> RawCategories() const;
    // The keys a raw material holds in a table of marks (the table and its
    // column are the model's own names, never input).
    std::vector<int> Marks(const QString& table, const QString& column, int rawID) const;
    void ReplaceMarks(const QString& table, const QString& column, int rawID, const std::vector<int>& ids) const;

    // Every raw material's names.
    std::vector<TRawNameRow> RawNames() const;
    // Each raw material's animal kinds as a list of keys "1,5,7".
    std::vector<std::pair<int, QString>> RawBeasts() const;
    // The raw materials blocked for use, and those left out of validation.
    std::vector<int> BlockedRaws() const;
    std::vector<int> RawsOutsideValidation() const;
    // The database's file name (the caches follow a switch of database).
    static QString DatabaseName(TFbDatabase* db);

private:
    TFbDatabase* FDb;
    TFbTransaction* FTran;
};
