/*
 * Keeps prepared statements by their SQL text and uses them to write many rows per execution. A
 * batch collects values in one flat list, runs a block when the list is full, and leaves the
 * remainder to Flush, which the caller must call because no destructor does it.
 */
#include "recipes/data/RcpRowBatch.h"

#include "platform/base/Exceptions.h"

#include "platform/firebird/FbQuery.h"

IGCFIBQuery TRcpStatements::Get(TFbDatabase* db, TFbTransaction* tran, const QString& sql)
{
    // The reference points into the map, so assigning to it below also replaces a statement that
    // is no longer prepared or belongs to another database.
    IGCFIBQuery& kept = FQueries[sql];
    if (kept && kept->Database() == db && kept->Prepared()) {
        kept->SetTransaction(tran);
        return kept;
    }
    kept = PrepareFIBSQLQuery(db, sql, tran);
    return kept;
}

TRcpRowBatch::TRcpRowBatch(TRcpStatements& statements, TFbDatabase* db, TFbTransaction* tran, QString statement,
                           QStringList types, int rowsPerBatch)
    : FStatements(statements), FDb(db), FTran(tran), FStatement(std::move(statement)), FTypes(std::move(types)), FRowsPerBatch(rowsPerBatch)
{}

void TRcpRowBatch::Add(const QVariantList& row)
{
    if (row.size() != FTypes.size())
        throw Exception(QStringLiteral("TRcpRowBatch: a row of %1 values for %2 columns").arg(row.size()).arg(FTypes.size()));
    FPending += row;
    // The list is flat, so fullness is counted in values: 64 rows of 7 columns run at 448.
    if (FPending.size() == FRowsPerBatch * FTypes.size()) {
        if (!FFullBlock)
            FFullBlock = PrepareBlock(FRowsPerBatch);
        ExecPreparedFIBSQL(FFullBlock, FPending);
        FPending.clear();
    }
}

void TRcpRowBatch::Flush()
{
    if (FPending.isEmpty())
        return;
    // A remainder of 10 rows needs a block of its own text, which is kept beside the full one.
    const int rows = static_cast<int>(FPending.size() / FTypes.size());
    ExecPreparedFIBSQL(PrepareBlock(rows), FPending);
    FPending.clear();
}

IGCFIBQuery TRcpRowBatch::PrepareBlock(int rows) const
{
    // The text is made of our own names and types only; the values are parameters.
    QStringList inputs, body;
    // Parameters are named by row and column, P0_0, P0_1, P1_0 and so on, and declared in the same
    // order as the values in FPending, since they are bound by position.
    for (int r = 0; r < rows; ++r) {
        QStringList names;
        for (int c = 0; c < FTypes.size(); ++c) {
            const QString name = QStringLiteral("P%1_%2").arg(r).arg(c);
            inputs << name + QLatin1Char(' ') + FTypes[c] + QStringLiteral(" = ?");
            names << QLatin1Char(':') + name;
        }
        body << FStatement.arg(names.join(QStringLiteral(", "))) + QLatin1Char(';');
    }
    return FStatements.Get(FDb, FTran,
                           QStringLiteral("execute block (") + inputs.join(QStringLiteral(", ")) + QStringLiteral(") as begin ")
                               + body.join(QLatin1Char(' ')) + QStringLiteral(" end"));
}
