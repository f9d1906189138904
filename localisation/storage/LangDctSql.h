#pragma once
// The statements the language dictionary hands its database gateway
// (ILangDBGateway): the working database's data and report languages in
// APP$VERSION.

#include <QString>

namespace LangDctSql {

// The two language ids, 1 where none is stored: "dl", "rl".
QString LanguagesRead();
// Stores one id (a bound parameter) in the column, DATA_LANG_ID or
// REPORT_LANG_ID: the name comes from the dictionary, never from outside.
QString LanguageWrite(const char* column);

} // namespace LangDctSql
