#pragma once
// What the reference dictionaries share: the connection they read (asked for
// at each load, since it changes with a database switch) and the warning
// they log when they leave a stored row out.

#include "dictionaries/framework/model/DctTypes.h"

#include <QString>
#include <QUuid>
#include <QVariant>
#include <functional>
#include <vector>

class TFbDatabase;
class TFbField;
class TFbQuery;
class TFbTransaction;
class TAppContext;

using TDatabaseProvider = std::function<TFbDatabase*()>;

// A name with its key, as the choice lists of the editors take them.
struct TNamedID {
    int ID = 0;
    QString Name;
};
using TNamedIDList = std::vector<TNamedID>;

// The working database of a context; raises when there is none (or no context).
TFbDatabase* MainDatabaseOf(const TAppContext* context);
// The working database of the dictionary's context; raises when there is none.
TFbDatabase* MainDatabaseOfDct(const TBaseDct* dct);
// The database a provider gives; raises when there is none (or no provider).
TFbDatabase* MainDatabaseOf(const TDatabaseProvider& database);

// A row a dictionary could not take, written to the log of the context it
// reads in (null: nowhere).
void LogSkippedRow(const TAppContext* context, const QString& text);

// A text column read trimmed; an empty text for null.
QString TrimmedText(const TFbField& field);
// A number column of the current row by name, 0 for null; an unknown
// column raises.
int IntColumn(TFbQuery& query, const char* name);
double DoubleColumn(TFbQuery& query, const char* name);
// A GUID column of 36 characters; the null GUID for an empty or null one.
QUuid GuidOf(const TFbField& field);
// A GUID as its 36 lower-case characters, or null for the null GUID.
QVariant GuidValue(const QUuid& guid);

// Runs `work` on `tran`; without one, in a read-committed transaction of its
// own, committed when the work succeeds and rolled back (the error passing
// on) when it fails.
void RunInTransaction(TFbDatabase* db, TFbTransaction* tran, const std::function<void(TFbTransaction*)>& work);
// Runs `save` in a read-committed transaction of its own, committed when it
// succeeds; the answer is `save`'s.
bool SaveInOwnTransaction(TFbDatabase* db, const std::function<bool(TFbTransaction*)>& save);
// Runs `save` on `tran`, rolling `tran` back (retaining) when it fails, so
// that nothing of a failed save stays; without a transaction in one of its
// own. The answer is `save`'s.
bool SaveInTransaction(TFbDatabase* db, TFbTransaction* tran, const std::function<bool(TFbTransaction*)>& save);
