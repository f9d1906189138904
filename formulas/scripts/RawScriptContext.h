#pragma once
// What the raw-material formulas and the quality systems ask of the running
// program: the database, the nutrients in their order, the raw-group tree
// and a raw material's feed type. The application's answers come from its
// dictionaries (AppRawScriptContext); tests may give their own.

#include <QString>
#include <vector>

class TAppContext;
class TFbDatabase;

class IRawGroupTree {
public:
    virtual ~IRawGroupTree() = default;
    // The group of a raw material in the raw-material dictionary's tree, 0
    // when the raw material is not there (or for 0).
    virtual int RawGroupOf(int rawID) = 0;
    // The parent of a group, 0 at the root, for 0 or for an unknown group.
    virtual int ParentGroupOf(int groupID) = 0;
    // Whether the id is a group of the tree.
    virtual bool IsGroup(int groupID) = 0;
};

class IRawScriptContext : public IRawGroupTree {
public:
    // The main connection; raises when there is none.
    virtual TFbDatabase* Database() = 0;
    // Every nutrient of the nutrient dictionary, in a fixed order.
    virtual std::vector<int> NutrientIDs() = 0;
    // The name of a nutrient of the dictionary, empty when unknown.
    virtual QString NutrientName(int qltID) = 0;
    // The feed type of a raw material of the dictionary, 0 when unknown.
    virtual int FeedTypeOf(int rawID) = 0;
};

// The view of an application context: its raw-material and nutrient
// dictionaries and its main database.
IRawScriptContext& AppRawScriptContext(const TAppContext& app);
