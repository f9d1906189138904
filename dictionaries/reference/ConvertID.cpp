/*
 * Hands out new keys for old ones and remembers each pair in memory.
 */
#include "dictionaries/reference/ConvertID.h"

#include "dictionaries/reference/storage/RefStoreSupport.h"

#include <algorithm>

TConvertID::TConvertID(const QString& generatorName, TDatabaseProvider database)
    : FGeneratorName(generatorName), FDatabase(std::move(database))
{}

// Does not look for an earlier pair: a second Add(5) draws another key, but GetNewID(5) still
// returns the first.
int TConvertID::Add(int oldID)
{
    TFbDatabase* db = MainDatabaseOf(FDatabase);
    const int newID = NewPlainKey(db, FGeneratorName);
    FArrID.push_back({oldID, newID});
    return newID;
}

bool TConvertID::Exists(int oldID) const
{
    return std::any_of(FArrID.begin(), FArrID.end(), [oldID](const TOldNewID& p) { return p.OldID == oldID; });
}

int TConvertID::GetNewID(int oldID)
{
    const auto it = std::find_if(FArrID.begin(), FArrID.end(), [oldID](const TOldNewID& p) { return p.OldID == oldID; });
    return it != FArrID.end() ? it->NewID : Add(oldID);
}
