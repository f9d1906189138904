#pragma once
// The formula values of a recipe line: the raw material's formula of a
// formula book runs over the line's own values, and only the nutrients its
// recipe constrains take the results, rounded to the recipe's digits.

class TRcpRaw;

// False, changing nothing, for book 0, a raw material whose values are kept
// by hand or one without a formula; a failing formula raises
// ERawFormulaError and changes nothing.
bool RecalcRawQltByFormulas(TRcpRaw& line, int bookID);
