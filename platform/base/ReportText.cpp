/*
 * Cuts a report text into plain pieces and bracketed expressions in two steps. MatchBrackets pairs
 * the brackets with a stack, then SplitReportText walks the text and jumps from an opening bracket
 * to its partner.
 */
#include "platform/base/ReportText.h"

#include <algorithm>

namespace ReportTextSyntax {

int SkipQuoted(const QString& s, int i)
{
    const QChar q = s.at(i);
    ++i;
    while (i < s.size()) {
        if (s.at(i) == q) {
            // A doubled quote is part of the text: 'a''b' started at 0 passes the pair at 2 and 3
            // and returns 6.
            if (i + 1 < s.size() && s.at(i + 1) == q) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    // Without a closing quote the rest of the text is taken, so brackets in it are not seen.
    return i;
}

TBracketMap MatchBrackets(const QString& s, QChar openChar, QChar closeChar, bool quotesAtTop)
{
    TBracketMap map;
    map.Close.assign(size_t(s.size()), -1);
    std::vector<int> open;
    for (int i = 0; i < s.size();) {
        const QChar c = s.at(i);
        if (c == QLatin1Char('\'') && (quotesAtTop || !open.empty())) {
            i = SkipQuoted(s, i);
            continue;
        }
        if (c == openChar) {
            open.push_back(i);
            map.MaxDepth = std::max(map.MaxDepth, int(open.size()));
        } else if (c == closeChar && !open.empty()) {
            // For [a[b]] this sets Close[2] to 4, then Close[0] to 5.
            map.Close[size_t(open.back())] = i;
            open.pop_back();
        }
        ++i;
    }
    return map;
}

} // namespace ReportTextSyntax

std::vector<TfrxTextPart> SplitReportText(const QString& text)
{
    std::vector<TfrxTextPart> parts;
    QString literal;
    const ReportTextSyntax::TBracketMap squares = ReportTextSyntax::MatchBrackets(text, QLatin1Char('['), QLatin1Char(']'), false);
    int i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('[')) {
            const int close = squares.Close[size_t(i)];
            // A bracket left open has -1 and becomes plain text: "[a [b]" gives the plain "[a "
            // and the expression "b".
            if (close > i) {
                if (!literal.isEmpty())
                    parts.push_back({false, literal});
                literal.clear();
                parts.push_back({true, text.mid(i + 1, close - i - 1)});
                i = close + 1;
                continue;
            }
        }
        literal += c;
        ++i;
    }
    if (!literal.isEmpty())
        parts.push_back({false, literal});
    return parts;
}
