/*
 * Turns a text into Code 128 symbol values and those into bar and space widths. Code128Symbols
 * walks the text once, changing code set as digit runs come and go, then appends the check symbol
 * and the stop. Code128Modules looks up each symbol with Code128Pattern and strings the widths
 * together; nothing is kept between calls.
 */
#include "platform/report/ReportBarcode.h"

#include "platform/report/ReportErrors.h"

namespace {

// Bar, space, bar, space, bar, space widths of symbols 0 to 106.
const char* const kPatterns[107] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};

constexpr int kStartB = 104, kStartC = 105, kCodeB = 100, kCodeC = 99, kStop = 106;

int DigitRun(const QString& text, int from)
{
    // Only ASCII digits count: isDigit also accepts digits of other scripts, and their codes minus
    // '0' would give no valid pair.
    int n = 0;
    while (from + n < text.size() && text.at(from + n).isDigit() && text.at(from + n).unicode() < 128)
        ++n;
    return n;
}

} // namespace

const char* Code128Pattern(int symbol)
{
    // A value outside the table gives an empty string, not null, so the loop in Code128Modules can
    // read it and adds nothing.
    return symbol >= 0 && symbol < 107 ? kPatterns[symbol] : "";
}

std::vector<int> Code128Symbols(const QString& text)
{
    std::vector<int> symbols;
    bool setC = false;
    int i = 0;
    auto useC = [&](int at) {
        const int run = DigitRun(text, at);
        // At the start a run of four digits pays; inside, a run of six (or
        // four at the end) does; an even count of digits goes in pairs.
        return run >= 4 && (at == 0 || run >= 6 || at + run == text.size());
    };
    if (text.isEmpty())
        throw EReportError(QStringLiteral("A barcode needs a text"));
    setC = useC(0);
    symbols.push_back(setC ? kStartC : kStartB);
    while (i < text.size()) {
        if (setC) {
            // "12345" starts in set C with 12 and 34; the single 5 left over makes no pair, so the
            // switch to B goes out and 5 follows as symbol 21.
            if (DigitRun(text, i) >= 2) {
                symbols.push_back((text.at(i).unicode() - '0') * 10 + (text.at(i + 1).unicode() - '0'));
                i += 2;
                continue;
            }
            symbols.push_back(kCodeB);
            setC = false;
            continue;
        }
        // An odd run gives up one digit in set B first: "AB12345" writes 1 in B, then switches and
        // writes 23 and 45.
        if (useC(i) && DigitRun(text, i) % 2 == 0) {
            symbols.push_back(kCodeC);
            setC = true;
            continue;
        }
        const ushort c = text.at(i).unicode();
        if (c < 32 || c > 127)
            throw EReportError(QStringLiteral("The barcode text \"%1\" holds a character that Code 128 cannot show").arg(text));
        symbols.push_back(int(c) - 32);
        ++i;
    }
    // The start symbol and the first data symbol both have weight 1: "1234" gives 105 + 1*12 +
    // 2*34 = 185, and 185 % 103 = 82.
    int check = symbols.front();
    for (size_t k = 1; k < symbols.size(); ++k)
        check += int(k) * symbols[k];
    symbols.push_back(check % 103);
    symbols.push_back(kStop);
    return symbols;
}

std::vector<int> Code128Modules(const QString& text)
{
    std::vector<int> modules;
    for (int s : Code128Symbols(text))
        for (const char* p = Code128Pattern(s); *p; ++p)
            modules.push_back(*p - '0');
    return modules;
}
