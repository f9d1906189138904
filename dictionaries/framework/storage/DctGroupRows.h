#pragma once
// The groups a picker shows: the rows the caller's statement reads (the
// key column, the name column and "Parent"), in a read-committed
// transaction of their own. A "pMixRoot" parameter of the statement gets
// the root the picker shows.
//
//   TDctGroupRows groups;
//   TDataSource source(&groups.Rows());
//   groups.Open(db, sql, [&] { return tree->RootID(); });

#include "dictionaries/framework/storage/DctTransaction.h"

#include <QString>
#include <functional>
#include <memory>

class TDataSet;
class TFbDatabase;
class TpFIBDataSet;

class TDctGroupRows {
public:
    TDctGroupRows();
    ~TDctGroupRows();
    TDctGroupRows(const TDctGroupRows&) = delete;
    TDctGroupRows& operator=(const TDctGroupRows&) = delete;

    // The rows (closed until Open).
    TDataSet& Rows() const;
    // Reads the rows; `root` gives the value of "pMixRoot" each time they are read.
    void Open(TFbDatabase* db, const QString& selectSQL, std::function<int()> root);
    void Close();

private:
    std::unique_ptr<TpFIBDataSet> FRows;
    TOwnDctTransaction FTransaction{nullptr, nullptr};
    std::function<int()> FRoot;
};
