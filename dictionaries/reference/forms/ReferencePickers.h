#pragma once
// The small pickers of the framework over the reference dictionaries: a set
// of animal kinds, of enzyme categories, of nutrients and of nutrient
// groups. The caller's list changes only on OK; each returns the modal
// result. Without a dictionary there is nothing to pick: the list stays.

#include "dictionaries/reference/Qlt.h"

#include <vector>

class TBeastDct;
class TBeastList;
class TFermentCategoriesList;
class TFermentCategoryDct;

// The kinds of the dictionary by position; ticked are those of the list
// (with `useWithParented` also those below a kind of the list).
int SelectBeast(TBeastList& list, bool useWithParented, TBeastDct* dct);
// The enzyme categories in dictionary order.
int SelectFermentCategories(TFermentCategoriesList& list, TFermentCategoryDct* dct);
// The stored nutrients by position (virtual ones are never listed, so OK
// drops them from the list).
int SelectQlt(std::vector<TQltDctItem*>& list, TQltDct* dct);
// The nutrient groups by position.
int SelectQltGroups(std::vector<TQltGroup*>& list, TQltDct* dct);
