#pragma once
// Lays a report's template out into prepared pages: pages with their
// headers and footers, the title and summary, data bands walked row by row
// with their headers, footers, groups and detail bands, column bands that
// repeat cells across the page, and cross tables. Bands that do not fit
// start a new page, which repeats the page header and the headers that ask
// for it.

class TfrxReport;
class TfrxPreparedPages;

class TfrxReportEngine {
public:
    // Appends the template's pages to `out`.
    static void Prepare(TfrxReport& report, TfrxPreparedPages& out);
};
