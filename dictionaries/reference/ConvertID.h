#pragma once
// Fresh keys for a set of rows copied under new keys: each old key gets one
// new key from a generator, and every later request for the same old key
// gives the same new key, so that copied rows keep pointing at each other.

#include "dictionaries/reference/RefDatabase.h"

#include <QString>
#include <vector>

struct TOldNewID {
    int OldID = 0;
    int NewID = 0;
};

class TConvertID {
public:
    // The generator must be a plain identifier; it is read on the database
    // given.
    TConvertID(const QString& generatorName, TDatabaseProvider database);

    // A new key from the generator (step 1, not negated), kept for `oldID`.
    int Add(int oldID);
    bool Exists(int oldID) const;
    // The new key of the first pair of `oldID`, made by Add when there is none.
    int GetNewID(int oldID);
    // The pairs in the order they were made.
    const std::vector<TOldNewID>& Pairs() const { return FArrID; }
    const QString& GeneratorName() const { return FGeneratorName; }

private:
    std::vector<TOldNewID> FArrID;
    QString FGeneratorName;
    TDatabaseProvider FDatabase;
};
