#pragma once
// What the security module adds to the levels of core/AccessTypes.h: sets
// of levels, the conversion of stored integers and the display names.

#include "core/AccessTypes.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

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
