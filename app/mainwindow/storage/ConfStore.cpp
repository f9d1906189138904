/*
 * Runs the statements behind the settings dialog on the database passed in, and keeps no state
 * between calls. Texts and pictures travel as bound parameters. Generator names cannot be bound,
 * so they pass through CheckedGenerator before entering a statement.
 */
#include "app/mainwindow/storage/ConfStore.h"

#include "core/database/DataSetHelpers.h"
#include "core/database/QueryHelpers.h"
#include "platform/firebird/FbQuery.h"
#include "platform/base/Exceptions.h"
#include "platform/firebird/FbTransaction.h"

#include <QRegularExpression>

namespace ConfStore {
namespace {

// A generator's name is spliced into its statement: only plain identifiers.
const QString& CheckedGenerator(const QString& generator)
{
    // One letter and up to 62 more characters, 63 at most; an empty name or one beginning with a
    // digit throws.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,62}$"));
    if (!identifier.match(generator).hasMatch())
        throw Exception(QStringLiteral("Not a generator name: %1").arg(generator));
    return generator;
}

} // namespace

void WriteEnterprise(TFbDatabase* db, const QString& fullName, const QString& shortName, const QString& address)
{
    // Rolled back when freed uncommitted.
    const auto tr = CreateReadCommittedTransaction(db);
    ExecFIBSQL(db, QStringLiteral("update CLIENTS_DICT set CLIENT_FNAME = ?, CLIENT_NAME = ?, CLIENT_ADDRESS = ? where CLIENT_ID = 1"),
               {fullName, shortName, address}, tr.get());
    // The folder carries the short name, so it is updated in the same transaction and the two
    // cannot drift apart if one statement fails.
    ExecFIBSQL(db, QStringLiteral("update HOT_RAW_LISTS set LIST_NAME = ? where CLIENT_ID = 1 and PARENT = -1 and IS_GROUP = 1"),
               {shortName}, tr.get());
    tr->Commit();
}

void WriteLogo(TFbDatabase* db, const QByteArray& picture)
{
    SaveStreamToBlob(db, QStringLiteral("update CLIENTS_DICT set LOGO = :Logo where CLIENT_ID = 1"), QStringLiteral("Logo"),
                     nullptr, picture);
}

bool KeepsStandardSign(TFbDatabase* db) { return TableExists(db, QStringLiteral("APP_RESOURCES")); }

void WritePctLostByRaw(TFbDatabase* db, bool on) { SetGeneratorFlag(db, QStringLiteral("PCT_LOST_BY_RAW"), on); }

void WriteStandardSign(TFbDatabase* db, const QByteArray& picture)
{
    if (!KeepsStandardSign(db))
        return;
    // An update only: if the table has no 'StandardSign' row, nothing is stored.
    SaveStreamToBlob(db, QStringLiteral("update APP_RESOURCES set RESOURCE_DATA = :resource_data where RESOURCE_NAME = 'StandardSign'"),
                     QStringLiteral("resource_data"), nullptr, picture);
}

qint64 GeneratorValue(TFbDatabase* db, const QString& generator)
{
    // A step of 0 reads the generator without moving it.
    return ExecFIBSQL(db, QStringLiteral("select gen_id(%1, 0) from DUAL").arg(CheckedGenerator(generator)))->Fields(0).AsInt64();
}

void MoveGenerator(TFbDatabase* db, const QString& generator, qint64 delta)
{
    // A negative delta moves back: 10 with -3 gives 7. The checked name cannot contain "%", so it
    // does not disturb the second arg(). Firebird does not undo generator changes on rollback.
    ExecFIBSQLCommit(db, QStringLiteral("select gen_id(%1, %2) from DUAL").arg(CheckedGenerator(generator)).arg(delta));
}

} // namespace ConfStore
