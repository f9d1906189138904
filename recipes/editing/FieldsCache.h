#pragma once
// The run-time columns of the editing grids by table kind, column kind and
// recipe: a drawing or a cell write finds its column here, never by name.
// A recipe's block holds 176 slots (44 column kinds for each of the four
// table kinds); the columns that belong to no recipe have a block of their
// own. A slot without a column is empty.
//
//   cache.AddRcpField(0, field);                    // field->Tag() is its kind
//   TField* pct = cache.RcpField(0, mdstMultiblendData, mbctPercent);

#include "recipes/editing/MultiBlendTypes.h"

#include <array>
#include <functional>
#include <vector>

class TDataSet;
class TField;

class TFieldsCache {
public:
    static constexpr int SlotsPerRcp = MultiblendDataSetTypeCount * MultiBlendCollumnTypeCount;

    // The module's answers: the kind of one of its tables (an unknown table
    // aborts silently) and its recipe count.
    TFieldsCache(std::function<TMultiblendDataSetType(const TDataSet&)> dataSetType,
                 std::function<int()> rcpCount);

    // Every table kind, or one.
    void Reset();
    void Reset(const TDataSet& dataSet);
    // Empties the kind's slots and sizes the recipe blocks to the recipes.
    void Reset(TMultiblendDataSetType type);

    void AddCommonField(TField* field);
    void AddRcpField(int rcpIndex, TField* field);

    // A column and its position among the table's fields (-1: no column).
    struct TEntry {
        TField* Field = nullptr;
        int Index = -1;
    };
    const TEntry& Common(TMultiblendDataSetType type, TMultiBlendCollumnType kind) const
    {
        return FCommonFields[Slot(type, kind)];
    }
    // Empty for a recipe index the cache has no block of.
    const TEntry& Rcp(int rcpIndex, TMultiblendDataSetType type, TMultiBlendCollumnType kind) const
    {
        static const TEntry none;
        if (rcpIndex < 0 || rcpIndex >= static_cast<int>(FRcpFields.size()))
            return none;
        return FRcpFields[static_cast<size_t>(rcpIndex)][Slot(type, kind)];
    }
    TField* CommonField(TMultiblendDataSetType type, TMultiBlendCollumnType kind) const { return Common(type, kind).Field; }
    TField* RcpField(int rcpIndex, TMultiblendDataSetType type, TMultiBlendCollumnType kind) const
    {
        return Rcp(rcpIndex, type, kind).Field;
    }
    int RcpBlockCount() const { return static_cast<int>(FRcpFields.size()); }
    TMultiblendDataSetType GetDataSetType(const TDataSet& dataSet) const { return FDataSetType(dataSet); }

private:
    using TBlock = std::array<TEntry, SlotsPerRcp>;
    static size_t Slot(TMultiblendDataSetType type, int kind)
    {
        return static_cast<size_t>(MultiBlendCollumnTypeCount * type + kind);
    }
    void Put(TBlock& block, TField* field) const;

    std::function<TMultiblendDataSetType(const TDataSet&)> FDataSetType;
    std::function<int()> FRcpCount;
    std::vector<TBlock> FRcpFields;
    TBlock FCommonFields{};
};
