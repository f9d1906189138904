#pragma once
// Levels of privileges and access-list entries. Levels compare by number;
// combined levels keep the higher number, so every deny level (9 to 14)
// outranks every allow level (0 to 8).

#include <QString>
#include <QStringList>
#include <array>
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

// A set of levels held in 16 bits (bit n = level n).
class TAccess {
public:
    constexpr TAccess() = default;
    constexpr explicit TAccess(std::uint16_t bits) : FBits(bits) {}
    constexpr bool Contains(int level) const { return level >= 0 && level < 16 && (FBits >> level) & 1u; }
    constexpr void Include(int level) { FBits = static_cast<std::uint16_t>(FBits | (1u << level)); }
    constexpr std::uint16_t Bits() const { return FBits; }
    constexpr bool Empty() const { return FBits == 0; }

private:
    std::uint16_t FBits = 0;
};

// A stored integer as a level; values outside 0..14 read as atNone.
TAccessType AccessTypeFromInt(int value);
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

// The display names of the levels, copied from the message table when the
// security data module is created; reserved levels have an empty name.
class TAccessTypeNames {
public:
    void Load();
    const QString& operator[](int level) const;

private:
    std::array<QString, AccessTypeCount> FNames;
};
// The current display name of a level from the message table.
QString AccessTypeDisplayName(TAccessType a);
