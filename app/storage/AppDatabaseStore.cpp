#include "app/storage/AppDatabaseStore.h"

#include "core/database/QueryHelpers.h"
#include "platform/firebird/FbQuery.h"

#include <QVariantList>

namespace AppDatabaseStore {

bool HoldsProgramTables(TFbDatabase* db)
{
    for (const char* table : {"APP$VERSION", "RAW_DICT", "RCPLIST", "RCPREP"})
        if (!TableExists(db, QString::fromLatin1(table)))
            return false;
    return true;
}

void CheckWorkTables(TFbDatabase* db)
{
    ExecFIBSQL(db, QStringLiteral("select count(*) from ttbl_acc"));
    ExecFIBSQL(db, QStringLiteral("select count(*) from ttbl_idlist"));
}

bool GeneratorFlag(TFbDatabase* db, const QString& generatorName) { return GetGeneratorFlag(db, generatorName); }

TAppPictures ReadPictures(TFbDatabase* db)
{
    TAppPictures pictures;
    auto blob = [db](const QString& sql, const QVariantList& params) {
        IGCFIBQuery q = ExecFIBSQL(db, sql, params);
        return q->Eof() || q->Fields(0).IsNull() ? QByteArray() : q->Fields(0).AsBytes();
    };
    if (FieldExists(db, QStringLiteral("CLIENTS_DICT"), QStringLiteral("LOGO")))
        pictures.EnterpriseLogo = blob(QStringLiteral("select logo from clients_dict where client_id = 1"), {});
    if (TableExists(db, QStringLiteral("APP_RESOURCES"))) {
        const QString sql = QStringLiteral("select RESOURCE_DATA from APP_RESOURCES where RESOURCE_NAME = ?");
        pictures.StandardSign = blob(sql, {QStringLiteral("StandardSign")});
        pictures.Umbrella = blob(sql, {QStringLiteral("Umbrella")});
    }
    return pictures;
}

void SetSessionVariable(TFbDatabase* db, const QString& name, int value) { SetSessionContext(db, name, value); }

} // namespace AppDatabaseStore
