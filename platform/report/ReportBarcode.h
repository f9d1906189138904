#pragma once
// Code 128: the module widths of a text's barcode, alternating bar and
// space from the start character to the stop pattern, with the check
// character. Digit runs of four or more go in code set C, the rest in B;
// characters outside code set B (below 32 or above 127) raise EReportError.

#include <QString>
#include <vector>

std::vector<int> Code128Modules(const QString& text);
// The symbol values (start, data, check, stop) of the same encoding.
std::vector<int> Code128Symbols(const QString& text);
// The six (the stop pattern seven) module widths of a symbol value.
const char* Code128Pattern(int symbol);
