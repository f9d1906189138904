#pragma once
// The developer mode of a database attachment: a developer writes the
// program's own rows (positive ids, which GetNewID then hands out) and may
// edit or delete them. The connection of an application started with
// "-db_developer_mode" is in it (TdmAbstApp); windows ask the database of
// their context (TAppContext::InDBDeveloperMode).

class TFbDatabase;

// False without a database.
bool DBDeveloperMode(const TFbDatabase* db);
