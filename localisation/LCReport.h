#pragma once
// What a print writes itself (its titles, headings and the words around its
// values) speaks the report language, which may differ from the interface's:
// these read the message table's entries in that language.

#include "localisation/LCStrings.h"

#include <QString>

// The text of the entry in the report language: the report language's
// translation when it has one that fits, else the built-in Russian text. A
// text that is not in the table is returned as it stands.
QString LCReport(const char* russianDefault);
// Where the report language's translations come from (as the interface's,
// for the report language); none: prints speak the built-in Russian.
void SetLCReportStringSource(TLCStringSource source);
