#pragma once
// The reference dictionaries' part of the application's start: the records
// of the dictionaries the application owns for them (class, load order,
// what each is built on) and the version of the nutrients' dictionary
// that tells another workstation changed it. Loading, reloading and
// freeing follow the records (dictionaries/framework/OwnedDictionaries).

#include "dictionaries/framework/OwnedDictionaries.h"

namespace OwnedDct {
inline constexpr TOwnedDctKey MeasureDct{"MeasureDct"};
inline constexpr TOwnedDctKey CurrencyDct{"CurrencyDct"};
inline constexpr TOwnedDctKey QltDct{"QltDct"};
inline constexpr TOwnedDctKey PhytaseTensorDct{"PhytaseTensorDct"};
inline constexpr TOwnedDctKey AltQltGroupDct{"AltQltGroupDct"};
inline constexpr TOwnedDctKey FermentCategoryDct{"FermentCategoryDct"};
inline constexpr TOwnedDctKey FermentMatrixDct{"FermentMatrixDct"};
inline constexpr TOwnedDctKey GuarantedQltDct{"GuarantedQltDct"};
inline constexpr TOwnedDctKey UserBeastDct{"UserBeastDct"};
inline constexpr TOwnedDctKey RestrictionTriggerList{"RestrictionTriggerList"};
inline constexpr TOwnedDctKey BeastDct{"BeastDct"};
} // namespace OwnedDct

// The nutrients' dictionary (its version generator "VER_QLT_DICT_GEN";
// a move reloads the nutrients and what is built on them).
inline constexpr TDocumentListType dltQltDict = DocumentListKind(10);

class TDocumentListRegistry;

void RegisterReferenceDictionaries(TOwnedDctRegistry& records);
void RegisterReferenceDocumentLists(TDocumentListRegistry& lists);
