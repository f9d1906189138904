#pragma once
// What a print writes itself (its titles, headings and the words around its
// values) speaks the report language, which may differ from the interface's:
// these read the message table's entries in that language.

#include "localisation/LCStrings.h"
#include "platform/base/Format.h"

#include <QLocale>
#include <QString>
#include <functional>

// The text of the entry in the report language: the report language's
// translation when it has one that fits, else the built-in Russian text. A
// text that is not in the table is returned as it stands.
QString LCReport(const char* russianDefault);
// Where the report language's translations come from (as the interface's,
// for the report language); none: prints speak the built-in Russian.
void SetLCReportStringSource(TLCStringSource source);

// The locale of the report language, whose numbers (decimal and thousands
// separators) and short dates the prints write, as the interface writes
// those of its own language; none: prints write the interface's form.
void SetLCReportLocaleSource(std::function<QLocale()> source);

// While it lives, the program's numbers and short dates take the report
// language's form; the form before comes back at its end.
class TReportFormatsScope {
public:
    TReportFormatsScope();
    ~TReportFormatsScope();
    TReportFormatsScope(const TReportFormatsScope&) = delete;
    TReportFormatsScope& operator=(const TReportFormatsScope&) = delete;

private:
    TFormatSettings FSaved;
};
