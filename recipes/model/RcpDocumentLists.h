#pragma once
// The document lists of the recipes: the archives of compound feeds,
// concentrates, rations and premixes, each with its version generator and
// the window message that tells the archive another workstation changed it.
// The recipes register them at start-up (RegisterRecipeDocumentLists), in
// the refresh polling's order, first of all lists.

#include "core/DocListVersions.h"

inline constexpr TDocumentListType dltRcpList = DocumentListKind(1);
inline constexpr TDocumentListType dltConcentrateList = DocumentListKind(2);
inline constexpr TDocumentListType dltRacionList = DocumentListKind(3);
inline constexpr TDocumentListType dltPremixList = DocumentListKind(4);

inline constexpr int WM_RCPLIST_CHANGED = 1030;
inline constexpr int WM_CONCLIST_CHANGED = 1031;
inline constexpr int WM_RACIONLIST_CHANGED = 1032;
inline constexpr int WM_PREMIXLIST_CHANGED = 1033;

void RegisterRecipeDocumentLists(TDocumentListRegistry& lists);
