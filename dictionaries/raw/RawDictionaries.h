#pragma once
// The raw-material subsystem's part of the application's start: the
// records of its owned dictionaries (feed types, raw categories, raw
// materials, products, price lists) and its step of the application's work
// (the recalculation an upgrade asks for, which the application runs).

#include "dictionaries/framework/OwnedDictionaries.h"

namespace OwnedDct {
inline constexpr TOwnedDctKey RawCategoryDct{"RawCategoryDct"};
inline constexpr TOwnedDctKey RawDct{"RawDct"};
inline constexpr TOwnedDctKey ProdDct{"ProdDct"};
inline constexpr TOwnedDctKey PriceListDct{"PriceListDct"};
inline constexpr TOwnedDctKey FeedTypeList{"FeedTypeList"};
} // namespace OwnedDct

class TAppContext;
class TDocumentListRegistry;

void RegisterRawDictionaries(TOwnedDctRegistry& records);
// The versions of the raw materials', products' and price lists' dictionaries.
void RegisterRawDocumentLists(TDocumentListRegistry& lists);
// When a database is prepared after an upgrade asked for it: every raw
// material's nutrient values by the current formula book, saved together.
void RecalculateAllRawQuality(const TAppContext& ctx);
