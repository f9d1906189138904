/*
 * Loads one column of GUID texts into a set and answers lookups from memory, cutting trailing
 * blanks on entry and on lookup alike.
 */
#include "exchange/import/TakenGuids.h"

namespace {

// Only the end is cut: "AB  " becomes "AB", while " AB" keeps its leading blank.
QString Stored(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end);
}

} // namespace

TTakenGuids::TTakenGuids(IStoredRows& guids, int column)
{
    for (; !guids.Eof(); guids.Next())
        if (const TStoredField f = guids.Fields(column); !f.IsNull())
            FGuids.insert(Stored(f.AsString()));
}

bool TTakenGuids::Taken(const QString& spelling, const QString& other) const
{
    return FGuids.contains(Stored(spelling)) || FGuids.contains(Stored(other));
}

void TTakenGuids::Add(const QString& guid) { FGuids.insert(Stored(guid)); }
