#pragma once
// A raw-group tree and nutrient list in memory for formula scripts that
// need no database: root group 1, group 10 below it, group 20 below 10;
// raw materials are filed by the test.

#include "formulas/scripts/RawScriptContext.h"
#include "platform/base/Exceptions.h"

#include <map>

class TMemoryScriptContext : public IRawScriptContext {
public:
    TFbDatabase* Database() override { throw Exception(QStringLiteral("no database in this test")); }
    std::vector<int> NutrientIDs() override { return Nutrients; }
    QString NutrientName(int qltID) override { return QStringLiteral("Q%1").arg(qltID); }
    int RawGroupOf(int rawID) override
    {
        const auto it = RawGroups.find(rawID);
        return it == RawGroups.end() ? 0 : it->second;
    }
    int ParentGroupOf(int groupID) override
    {
        const auto it = Parents.find(groupID);
        return it == Parents.end() ? 0 : it->second;
    }
    bool IsGroup(int groupID) override { return Parents.count(groupID) != 0; }
    int FeedTypeOf(int rawID) override
    {
        const auto it = FeedTypes.find(rawID);
        return it == FeedTypes.end() ? 0 : it->second;
    }

    std::vector<int> Nutrients{7, 9, 12};
    std::map<int, int> Parents{{1, 0}, {10, 1}, {20, 10}};
    std::map<int, int> RawGroups;
    std::map<int, int> FeedTypes;
};
