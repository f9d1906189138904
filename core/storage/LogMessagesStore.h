#pragma once
// The event log's rows as the viewer reads them: the statement over
// LOG_MESSAGES a filter makes (every value bound by name), and the viewer's
// datasets (the dataset over a query, which this header brings to the
// viewer) on the session's transaction, read-only.

#include "platform/dataset/FIBDataSet.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

class TFbDatabase;
class TFbTransaction;

// The filters as the query needs them.
struct TLogFilter {
    bool ByContextPattern = false; // the events of an editor's documents
    QString ContextPattern;
    QDateTime From, To;
    int MessageType = -1; // -1: all
    QString Context, Message, PBUser, WinUser, Machine;
    bool IsAdmin = false;
    QString OwnUserName; // compared exactly (ignoring case) for a non-administrator
};

struct TLogQuery {
    QString SQL;
    std::vector<std::pair<QString, QVariant>> Params; // by name
};
TLogQuery BuildMessagesQuery(const TLogFilter& filter);

// The dataset on the transaction (null: the database's default one), read-only.
void AttachLogDataSet(TpFIBDataSet& ds, TFbDatabase* db, TFbTransaction* tr);
// The event types: LMT_ID, LOG_MSG_TYPE_NAME.
void SelectLogMessageTypes(TpFIBDataSet& ds);
// The filter's statement with its values, for the next open.
void SelectLogMessages(TpFIBDataSet& ds, const TLogFilter& filter);
