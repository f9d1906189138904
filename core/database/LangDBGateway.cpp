/*
 * Runs the language dictionary's SQL on the working connection: reads use the database's default
 * transaction, while updates and context variables are committed at once, each in a transaction of
 * its own.
 */
#include "core/database/LangDBGateway.h"

#include "core/database/QueryHelpers.h"

QVariantList TFbLangDBGateway::SelectRow(const QString& sql)
{
    const IGCFIBQuery q = ExecFIBSQL(FDb, sql);
    QVariantList row;
    // No row gives an empty list; a row of NULLs still gives one entry a column.
    if (!q->Eof())
        for (int i = 0; i < q->FieldCount(); ++i)
            row << q->Fields(i).AsVariant();
    return row;
}

void TFbLangDBGateway::ExecCommit(const QString& sql, const QVariantList& params)
{
    ExecFIBSQLCommit(FDb, sql, params);
}

void TFbLangDBGateway::SetSessionContext(const QString& name, const QVariant& value)
{
    ::SetSessionContext(FDb, name, value.toInt());
}

void ConnectLanguagesToDatabase(TLangDct& langDct, TFbDatabase* db)
{
    auto gateway = std::make_shared<TFbLangDBGateway>(db);
    SetConnectionLangContext(*gateway, langDct.RegKey());
    langDct.SetDBGateway(std::move(gateway));
}
