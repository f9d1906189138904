#pragma once
// Levels of privileges and access-list entries, and the kinds of folder
// access lists. Windows below the application read a user's level through
// these and nothing else; the security module computes them.
//
// Levels compare by number; combined levels keep the higher number, so
// every deny level (9 to 14) outranks every allow level (0 to 8). The
// ordinals are stored: never reorder.

#include <cstdint>

enum TAccessType : std::uint8_t {
    atNone = 0,
    atRsrvd1,
    atBrowseList,
    atReadOnly,
    atRsrvd3,
    atRsrvd4,
    atAllAccess,
    atRsrvd5,
    atRsrvd6,
    atDnyNone,
    atRsrvd8,
    atDenyEdit,
    atDenyOpen,
    atRsrvd11,
    atDenyAll
};
constexpr int AccessTypeCount = 15;

// The higher of two levels.
inline TAccessType MaxAccess(TAccessType a, TAccessType b) { return a >= b ? a : b; }

// The three tests every caller reads a level with.
// Hidden (menu entry removed, folder not shown).
inline bool IsAccessHidden(TAccessType a) { return a == atNone || a == atDenyAll; }
// Read-only (window opened read-only, option disabled).
inline bool IsAccessReadOnly(TAccessType a)
{
    return a == atNone || a == atReadOnly || a == atDenyEdit || a == atDenyAll;
}
// Changing global settings and access lists.
inline bool IsAccessFull(TAccessType a) { return a == atAllAccess; }

// The kinds of object that carry an access list: none (everybody has full
// access), price lists with their folders, recipe folders, feed-programme folders.
enum TACLType { aclNone = 0, aclPriceList, aclRecipe, aclFeedPrg };
