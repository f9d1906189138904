/*
 * Builds and runs the small statements the dictionary windows need and turns access-layer
 * exceptions into a plain result. Names cannot be bound as parameters, so the statements built
 * here splice them in after DctCheckedIdentifier, while values travel as parameters.
 */
#include "dictionaries/framework/storage/DctQueries.h"

#include "core/database/QueryHelpers.h"
#include "platform/base/Exceptions.h"
#include "platform/firebird/FbError.h"

bool DctTableHasField(TFbDatabase* db, const QString& tableName, const QString& fieldName)
{
    return FieldExists(db, tableName, fieldName);
}

// The generator advances by 1 on each call and is not wound back by a rollback, so an unused key
// leaves a gap.
int DctNextKey(TFbDatabase* db, const QString& generatorName) { return static_cast<int>(GenID(db, generatorName, 1)); }

// The server's error is tried before the general one, as only it can report a lock conflict. An
// exception of neither kind gives all flags false and an empty message.
TDctDbError DctDbErrorOf(const std::exception& error)
{
    TDctDbError result;
    if (const auto* server = dynamic_cast<const EFIBInterBaseError*>(&error)) {
        result.FromDatabase = true;
        result.FromServer = true;
        result.LockConflict = server->IsLockConflict();
        result.Message = server->Message();
    } else if (const auto* layer = dynamic_cast<const EFIBError*>(&error)) {
        result.FromDatabase = true;
        result.Message = layer->Message();
    }
    return result;
}

QString DctCheckedIdentifier(const QString& name)
{
    if (!IsPlainSqlIdentifier(name))
        throw Exception(QStringLiteral("Invalid SQL identifier \"%1\"").arg(name));
    return name;
}

// For table T, key K and name N without a GUID, Update is "update T set N=?N, parent = ?parent
// where K=?OLD_K". The OLD_ parameter finds the row by the key it had before editing. Only Insert
// writes sequence_id, so an update leaves the order of the groups alone.
TDctGroupStatements DctGroupStatements(const QString& tableName, const QString& keyField, const QString& nameField,
                                       bool withGuid)
{
    const QString t = DctCheckedIdentifier(tableName);
    const QString k = DctCheckedIdentifier(keyField);
    const QString n = DctCheckedIdentifier(nameField);
    TDctGroupStatements s;
    s.Delete = QStringLiteral("delete from ") + t + QStringLiteral(" where ") + k + QStringLiteral(" = ?old_") + k;
    s.Insert = QStringLiteral("insert into ") + t + QStringLiteral(" (") + k + QStringLiteral(", parent, sequence_id,") + n
        + (withGuid ? QStringLiteral(", GUID") : QString()) + QStringLiteral(") ") + QStringLiteral("values(?") + k
        + QStringLiteral(",?Parent, ?sequence_id,?") + n + (withGuid ? QStringLiteral(",?GUID") : QString())
        + QStringLiteral(")");
    s.Update = QStringLiteral("update ") + t + QStringLiteral(" set ") + n + QStringLiteral("=?") + n
        + QStringLiteral(", parent = ?parent") + (withGuid ? QStringLiteral(", GUID=?GUID") : QString())
        + QStringLiteral(" where ") + k + QStringLiteral("=?OLD_") + k;
    return s;
}

void DctExecute(TFbDatabase* db, const QString& sql, const QVariantList& params, TFbTransaction* tran)
{
    ExecFIBSQL(db, sql, params, tran);
}

QVariant DctGroupOfRow(TFbDatabase* db, TFbTransaction* tran, const QString& tableName, const QString& keyField,
                       const QString& groupField, int key)
{
    const QString sql = QStringLiteral("select %1 from %2 where %3 = ?")
                            .arg(DctCheckedIdentifier(groupField), DctCheckedIdentifier(tableName),
                                 DctCheckedIdentifier(keyField));
    IGCFIBQuery q = ExecFIBSQL(db, sql, {key}, tran);
    // A missing row and a null group both give an invalid QVariant, which keeps them apart from a
    // group numbered 0.
    if (q->Eof() || q->Fields(0).IsNull())
        return {};
    return q->Fields(0).AsInteger();
}

void DctExecuteProcedure(TFbDatabase* db, const QString& procedure, TFbTransaction* tran)
{
    // Quoted names are case-sensitive on the server, so the procedure must be given in the case it
    // is stored in.
    ExecFIBSQL(db, QStringLiteral("execute procedure \"") + DctCheckedIdentifier(procedure) + QLatin1Char('"'), {}, tran);
}
