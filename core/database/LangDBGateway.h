#pragma once
// The language dictionary's database side over a Firebird connection: the
// read of APP$VERSION, the committed updates and the context variables go
// through the query helpers.

#include "localisation/LangDct.h"

#include <memory>

class TFbDatabase;

class TFbLangDBGateway : public ILangDBGateway {
public:
    explicit TFbLangDBGateway(TFbDatabase* db) : FDb(db) {}
    QVariantList SelectRow(const QString& sql) override;
    void ExecCommit(const QString& sql, const QVariantList& params) override;
    void SetSessionContext(const QString& name, const QVariant& value) override;

private:
    TFbDatabase* FDb; // not owned: the working connection's database
};

// What the application object does with languages once the working
// database is open: the context variables of the connection (DATA_LANG_ID,
// DEFAULT_DATA_LANG_ID, REPORT_LANG_ID from the settings store and the
// locale), then the dictionary bound to the database; LangDct.Load() follows
// when the dictionaries are loaded.
void ConnectLanguagesToDatabase(TLangDct& langDct, TFbDatabase* db);
