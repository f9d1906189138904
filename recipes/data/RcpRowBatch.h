#pragma once
// Many rows of one statement written in EXECUTE BLOCK batches: one
// prepared block runs a batch of rows, every value a bound parameter of
// the block, so that thousands of rows cost a few dozen executions.
//
//   TRcpRowBatch values(db, tran, "update or insert into rcp_raw_qlt (rcprep_id, qlt_id, qlt_val) values (%1)",
//                       {"integer", "integer", "double precision"});
//   values.Add({rcprepID, qltID, value});   // written when the batch is full
//   values.Flush();                          // the rest

#include <QString>
#include <QStringList>
#include <QVariantList>

#include "core/database/QueryHelpers.h"

#include <map>

class TFbDatabase;
class TFbTransaction;

// Statements prepared once and run again save after save: each is kept by
// its text and runs under the transaction it is asked for.
class TRcpStatements {
public:
    IGCFIBQuery Get(TFbDatabase* db, TFbTransaction* tran, const QString& sql);

private:
    std::map<QString, IGCFIBQuery> FQueries;
};

class TRcpRowBatch {
public:
    // `statement`: the statement of one row, "%1" standing for its values;
    // `types`: the SQL type of each value, in order. The blocks are
    // prepared through `statements`.
    TRcpRowBatch(TRcpStatements& statements, TFbDatabase* db, TFbTransaction* tran, QString statement, QStringList types,
                 int rowsPerBatch = 64);
    void Add(const QVariantList& row);
    // Writes the rows not written yet.
    void Flush();

private:
    // The block of `rows` rows, prepared.
    IGCFIBQuery PrepareBlock(int rows) const;

    TRcpStatements& FStatements;
    TFbDatabase* FDb;
    TFbTransaction* FTran;
    QString FStatement;
    QStringList FTypes;
    int FRowsPerBatch;
    QVariantList FPending;
    IGCFIBQuery FFullBlock;
};
