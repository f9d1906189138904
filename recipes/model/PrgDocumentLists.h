#pragma once
// The document lists of the feeding programmes: the archives of compound
// feed, ration and premix programmes, each with its version generator and
// the window message that tells the archive another workstation changed it.
// The programmes' own subsystem takes this file over when it comes; until
// then the recipes, of which the programmes are made, register them at
// start-up (RegisterProgrammeDocumentLists), polled after the recipe lists
// in the order feed, ration, premix programmes.

#include "core/DocListVersions.h"

inline constexpr TDocumentListType dltFeedPrgList = DocumentListKind(5);
inline constexpr TDocumentListType dltPremixPrgList = DocumentListKind(6);
inline constexpr TDocumentListType dltRacionPrgList = DocumentListKind(7);

inline constexpr int WM_FEEDPRGLIST_CHANGED = 1034;
inline constexpr int WM_RACIONPRGLIST_CHANGED = 1035;
inline constexpr int WM_PREMIXPRGLIST_CHANGED = 1036;

void RegisterProgrammeDocumentLists(TDocumentListRegistry& lists);
// The version generator of a programme list ("VER_FEEDPRG_GEN"...), which a
// saved programme moves; empty for a kind that is none of them.
QString ProgrammeListGenerator(TDocumentListType list);
