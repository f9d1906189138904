#pragma once
// The event log of the database (table LOG_MESSAGES): one row per event
// that matters to administrators, with who and where.

#include <QString>

class TFbDatabase;
class TFbTransaction;

struct TLogEventOrigin {
    QString PBUser;      // the signed-in program user
    QString WindowsUser; // the logon name
    QString MachineName;
};

// Inserts one row (MOMENT is the server's time). Without a transaction the
// row is written in a read-committed transaction of its own and committed;
// a given transaction is neither committed nor freed. Errors pass on.
void WriteLogMessageRow(TFbDatabase* db, const QString& message, const QString& context, int logMessageType,
                        const TLogEventOrigin& origin, TFbTransaction* transaction = nullptr);
