#pragma once
// The text of a report's text view: plain text with [expressions] in
// square brackets. Quoted texts ('...', a quote doubled inside) inside an
// expression hide the brackets they hold. The report engine evaluates the
// expressions; the translation of report texts leaves them as they are.

#include <QString>
#include <vector>

// A piece of a report text: plain text, or the inside of one of its
// [expression] brackets (without them).
struct TfrxTextPart {
    bool Expr = false;
    QString Text;
};
// A report text cut into its plain and [expression] parts, in order; a
// bracket left open is plain text.
std::vector<TfrxTextPart> SplitReportText(const QString& text);

namespace ReportTextSyntax {

// The end of a quoted text that starts at i (the index after its closing quote).
int SkipQuoted(const QString& s, int i);

// The closing bracket of every opening one of s, found in one pass (quoted
// texts inside brackets skipped; at the top level only when quotesAtTop),
// -1 for one left open; and the deepest nesting met.
struct TBracketMap {
    std::vector<int> Close;
    int MaxDepth = 0;
};
TBracketMap MatchBrackets(const QString& s, QChar openChar, QChar closeChar, bool quotesAtTop);

} // namespace ReportTextSyntax
