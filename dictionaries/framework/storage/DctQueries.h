#pragma once
// What the dictionary windows ask of the database beside their datasets:
// the catalogue (whether a table has a column), the generators of new
// keys, and what the server said when it refused an operation.
//
//   isSequenced = DctTableHasField(db, TblName().toUpper(), "SEQUENCE_ID");
//   const int key = DctNextKey(db, TblName() + "_GEN");

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <exception>

class TFbDatabase;
class TFbTransaction;

bool DctTableHasField(TFbDatabase* db, const QString& tableName, const QString& fieldName);
// The generator's next value (the name a plain identifier).
int DctNextKey(TFbDatabase* db, const QString& generatorName);

// A plain identifier of the window's own tables, to be spliced into its
// statements; raises for anything else.
QString DctCheckedIdentifier(const QString& name);

// The statements that write the cached rows of a group dataset back into
// its table (key, "PARENT", "SEQUENCE_ID", name and, when asked, "GUID").
struct TDctGroupStatements {
    QString Insert;
    QString Update;
    QString Delete;
};
TDctGroupStatements DctGroupStatements(const QString& tableName, const QString& keyField, const QString& nameField,
                                       bool withGuid);
// Runs one of the window's statements, its values bound by position, in the transaction.
void DctExecute(TFbDatabase* db, const QString& sql, const QVariantList& params, TFbTransaction* tran);
// The group (`groupField`) of the table's row with that key; null without one.
QVariant DctGroupOfRow(TFbDatabase* db, TFbTransaction* tran, const QString& tableName, const QString& keyField,
                       const QString& groupField, int key);
// Runs the stored procedure (no parameters) in the transaction.
void DctExecuteProcedure(TFbDatabase* db, const QString& procedure, TFbTransaction* tran);

// An error of the database's access layer: the server's refusal (its
// message; whether another transaction holds the row) or the layer's own.
struct TDctDbError {
    bool FromDatabase = false;
    bool FromServer = false;
    bool LockConflict = false;
    QString Message;
};
TDctDbError DctDbErrorOf(const std::exception& error);
