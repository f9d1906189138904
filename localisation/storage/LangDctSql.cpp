/*
 * Builds the statements as plain text; the column name is spliced in because SQL cannot bind an
 * identifier.
 */
#include "localisation/storage/LangDctSql.h"

namespace LangDctSql {

QString LanguagesRead()
{
    return QStringLiteral("select coalesce(data_lang_id, 1) dl, coalesce(report_lang_id, 1) rl from APP$VERSION");
}

QString LanguageWrite(const char* column)
{
    return QStringLiteral("update APP$VERSION set %1 = ?").arg(QLatin1String(column));
}

} // namespace LangDctSql
