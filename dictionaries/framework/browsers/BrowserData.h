#pragma once
// The data of a list window: its transaction (the caller's or its own),
// its default dataset (the main grid's, looked up once), the datasets of
// the window (the list's and every one a data source of the window shows),
// and what becomes of their changes when the window closes.

#include "dictionaries/framework/storage/DctTransaction.h"

#include <vector>

class TDataSet;
class TFbDatabase;
class TFbTransaction;
class TfmAbstDctBrowser;

class TBrowserData {
public:
    TBrowserData(TfmAbstDctBrowser& browser, TFbTransaction* usedTransaction);
    TBrowserData(const TBrowserData&) = delete;
    TBrowserData& operator=(const TBrowserData&) = delete;

    TFbTransaction* Transaction() const { return FTransaction.Get(); }
    // Makes and starts the window's transaction on the database.
    void StartTransaction(TFbDatabase* db) { FTransaction.Start(db); }
    // Every dataset of the window works on the database in the window's transaction.
    void BindTransaction(TFbDatabase* db);
    std::vector<TDataSet*> FormDataSets() const;
    // The main grid's dataset (reports a missing one once).
    TDataSet* DefaultDataSet();
    // Flushes (or, dropping the changes, cancels) every open database
    // dataset and ends the transaction; true when it committed.
    bool Finish(bool dropChanges, bool readOnly);

private:
    TfmAbstDctBrowser& FBrowser;
    TDctTransaction FTransaction;
    TDataSet* FDefaultDataSet = nullptr;
    bool FDefaultDataSetReported = false;
};
