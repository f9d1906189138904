#pragma once
// The framework's object picker over the raw categories.

class TRawCategoriesList;
class TRawCategoryDct;

// The raw categories in dictionary order, ticked by the list; on OK the list
// holds the ticked ones. Returns the modal result. Without a dictionary
// given, the application's is used.
int SelectRawCategories(TRawCategoriesList& list, TRawCategoryDct* dct);
