#pragma once
// The economic worksheet templates the program delivers, one for each
// economic type (layers, broilers, pigs, dairy cows), as the distribution
// database holds them (BEAST.ECONOMIC_TPL of kinds 24, 25, 3 and 4).
//
// Each is a sheet of the layout TMixSheetEconomy knows: two recipe columns
// (D and E) with the values the program writes (number, cost of a tonne,
// daily allowance, energy; the milk yield for cows), the farm's own figures
// for the user to change (heads, days, allowance, gain or yield, prices)
// and formulas that work out consumption, cost, revenue and the income over
// feed cost per recipe; column F totals them. The key column A, the
// position and id rows and the closing row are hidden.
//
//   TSheetDocument sheet;
//   BuildEconomicTemplate(sheet, etBroiler);
//   const QByteArray blob = SaveSheetXlsx(sheet);

#include "dictionaries/reference/Beast.h"
#include "recipes/model/economics/SheetDocument.h"

// Replaces the sheet's content by the template of the type (nothing for etNone).
void BuildEconomicTemplate(TSheetDocument& sheet, TEconomicType type);
