/*
 * Inserts one log row with bound parameters, inside the caller's transaction or in one opened and
 * committed here.
 */
#include "app/support/storage/EventLog.h"

#include "core/database/QueryHelpers.h"

void WriteLogMessageRow(TFbDatabase* db, const QString& message, const QString& context, int logMessageType,
                        const TLogEventOrigin& origin, TFbTransaction* transaction)
{
    // Stays empty when the caller passes a transaction, so it also tells the end of the function
    // whether the commit is ours to make.
    std::unique_ptr<TFbTransaction> own;
    if (!transaction) {
        own = CreateReadCommittedTransaction(db);
        transaction = own.get();
    }
    ExecFIBSQL(db,
               QStringLiteral("insert into LOG_MESSAGES (MOMENT, LMT_ID, PB_USER, WINDOWS_USER, MACHINE_NAME, CONTEXT, MSG) "
                              "values (current_timestamp, ?, ?, ?, ?, ?, ?)"),
               {logMessageType, origin.PBUser, origin.WindowsUser, origin.MachineName, context, message}, transaction);
    if (own)
        own->Commit(); // an owned transaction that failed is rolled back when freed
}
