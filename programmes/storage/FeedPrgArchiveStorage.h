#pragma once
// The archive of the feed programmes in the database: the statements of
// the archive window's datasets (the programmes of a folder over a period,
// the recipes of a programme, the folders' tree) and what the window
// writes or asks beside them, on the window's transaction. The window
// holds no SQL.
//
//   TFeedPrgArchiveStorage::PrepareList(fdsDct, IsRacionList());
//   TFeedPrgArchiveStorage storage(Database(), fibtDct());
//   storage.RemoveRecipe(feedPrgID, rcpID);

#include <QString>
#include <QVariant>
#include <vector>

class TFbDatabase;
class TFbTransaction;
class TpFIBDataSet;

class TFeedPrgArchiveStorage {
public:
    TFeedPrgArchiveStorage(TFbDatabase* db, TFbTransaction* tran) : FDb(db), FTran(tran) {}

    // The programmes of a folder dated in a period (DGROUP_ID,
    // FEEDPRGTYPE, SDATE, FDATE); a ration's with their own columns.
    static void PrepareList(TpFIBDataSet& list, bool racion);
    // The recipes of a programme (FEED_PRG_ID), in its order.
    static void PrepareRecipes(TpFIBDataSet& recipes);
    // The folders' tree under the kind's root.
    static QString FoldersSelectSQL(int rootID);
    // A new programme whose editor was cancelled goes, committed at once.
    static void DeleteCommitted(TFbDatabase* db, int feedPrgID);

    // The number of a programme; 0 without one.
    int ProgrammeNumber(int feedPrgID) const;
    // The folder's name; empty when there is none.
    QString FolderName(int folderID) const;
    // Takes a recipe out of the programme (the recipe stays in its archive).
    void RemoveRecipe(int feedPrgID, int rcpID) const;
    // The archive row's writes: the programme goes, or its mark, folder
    // and status are written.
    void DeleteProgramme(int feedPrgID) const;
    void WriteRow(int feedPrgID, const QVariant& sel, const QVariant& folderID, const QVariant& statusID) const;
    // The recipes of a programme, in its order.
    std::vector<int> RecipeIDs(int feedPrgID) const;
    // How many recipes of the document type the marked programmes hold.
    int MarkedRecipeCount(int docTypeID) const;

private:
    TFbDatabase* FDb;
    TFbTransaction* FTran;
};
