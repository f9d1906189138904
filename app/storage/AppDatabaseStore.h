#pragma once
// What the application object reads of a database when it opens it and
// signs a user in: whether the database is one of this program, the work
// tables, the switches kept in generators, the pictures of the prints and
// the user's session context.

#include <QByteArray>
#include <QString>

class TFbDatabase;

// The pictures the prints show; empty when the database has none.
struct TAppPictures {
    QByteArray EnterpriseLogo; // CLIENTS_DICT.LOGO of client 1
    QByteArray StandardSign;   // APP_RESOURCES "StandardSign"
    QByteArray Umbrella;       // APP_RESOURCES "Umbrella"
};

namespace AppDatabaseStore {

// The database holds the tables of this program (APP$VERSION, RAW_DICT,
// RCPLIST, RCPREP).
bool HoldsProgramTables(TFbDatabase* db);
// Reads the work tables (ttbl_acc, ttbl_idlist); their absence raises the
// database's error.
void CheckWorkTables(TFbDatabase* db);
// A switch kept as a generator's value (not 0 is on).
bool GeneratorFlag(TFbDatabase* db, const QString& generatorName);
TAppPictures ReadPictures(TFbDatabase* db);
// Sets the session's context variable (USER_SESSION namespace).
void SetSessionVariable(TFbDatabase* db, const QString& name, int value);

} // namespace AppDatabaseStore
