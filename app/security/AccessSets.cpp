/*
 * Turns stored integers into levels and levels into display names, with atNone or an empty name
 * for values out of range. TAccessTypeNames holds copies made by Load, so its names are empty
 * before that call and follow a change of language only after another one.
 */
#include "app/security/AccessSets.h"

#include "localisation/LCStrings.h"

TAccessType AccessTypeFromInt(int value)
{
    if (value < 0 || value >= AccessTypeCount)
        return atNone;
    return static_cast<TAccessType>(value);
}

QString AccessTypeDisplayName(TAccessType a)
{
    switch (a) {
    case atNone: return LCKey(QStringLiteral("411C6288_2DFB_4262_A851_1A4E99E38DF7"));
    case atBrowseList: return LC("Просмотр списка");
    case atReadOnly: return LCKey(QStringLiteral("READ_ONLY"));
    case atAllAccess: return LC("Полный доступ");
    case atDenyEdit: return LC("Запрещено изменение");
    case atDenyOpen: return LC("Запрещено открытие");
    case atDenyAll: return LC("Запрещено всё");
    default: return {};
    }
}

void TAccessTypeNames::Load()
{
    for (int i = 0; i < AccessTypeCount; ++i)
        FNames[static_cast<size_t>(i)] = AccessTypeDisplayName(static_cast<TAccessType>(i));
}

const QString& TAccessTypeNames::operator[](int level) const
{
    // Static, because the function returns a reference that must stay valid after it ends.
    static const QString empty;
    if (level < 0 || level >= AccessTypeCount)
        return empty;
    return FNames[static_cast<size_t>(level)];
}
