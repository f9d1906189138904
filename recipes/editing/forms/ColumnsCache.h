#pragma once
// The mix editor's grid columns in the layout of the editing module's field
// cache: by recipe index, table kind and column kind, and one block of the
// columns that belong to no recipe. Drawing and retitling reach a column
// here by index instead of searching the grid by name.
//
//   cache.SyncFieldsCache(*grid, mdstMultiblendData, dm.FieldsCache(), dm.RcpCount());
//   TColumnEh* pct = cache.RcpColumn(0, mdstMultiblendData, mbctPercent);

#include "recipes/editing/MultiBlendTypes.h"

#include <array>
#include <cstddef>
#include <unordered_map>
#include <vector>

class TColumnEh;
class TDBGridEh;
class TFieldsCache;

class TColumnsCache {
public:
    static constexpr int SlotsPerRcp = MultiblendDataSetTypeCount * MultiBlendCollumnTypeCount;

    // Forgets the grid's columns (before its columns are made anew).
    void Reset(const TDBGridEh& grid);
    // Registers the grid's columns against the fields of the table kind:
    // a column whose field is a recipe's field goes to that recipe's block.
    void SyncFieldsCache(TDBGridEh& grid, TMultiblendDataSetType type, const TFieldsCache& fields, int rcpCount);
    // There are recipes to show.
    bool IsValid() const { return !FRcpColumns.empty(); }
    int RcpCount() const { return static_cast<int>(FRcpColumns.size()); }

    TColumnEh* RcpColumn(int rcpIndex, TMultiblendDataSetType type, TMultiBlendCollumnType kind) const
    {
        if (rcpIndex < 0 || rcpIndex >= RcpCount())
            return nullptr;
        return FRcpColumns[static_cast<size_t>(rcpIndex)][Slot(type, kind)];
    }
    TColumnEh* CommonColumn(TMultiblendDataSetType type, TMultiBlendCollumnType kind) const
    {
        return FCommonColumns[Slot(type, kind)];
    }
    // The index of the recipe whose field the column shows, -1 for a column
    // of no recipe.
    int RcpIndex(const TColumnEh* column) const
    {
        const auto found = FRcpIndexes.find(column);
        return found == FRcpIndexes.end() ? -1 : found->second.second;
    }
    // The grid's columns are registered.
    bool Knows(const TDBGridEh& grid) const;
    // The table kind a grid was registered with (the main table's for an
    // unknown grid).
    TMultiblendDataSetType GetGridType(const TDBGridEh& grid) const;

private:
    using TBlock = std::array<TColumnEh*, SlotsPerRcp>;
    static size_t Slot(TMultiblendDataSetType type, int kind)
    {
        return static_cast<size_t>(MultiBlendCollumnTypeCount * type + kind);
    }
    void Forget(const TDBGridEh& grid, TBlock& block) const;

    std::vector<TBlock> FRcpColumns;
    TBlock FCommonColumns{};
    // The recipe of each registered column, with the column's grid.
    std::unordered_map<const TColumnEh*, std::pair<const TDBGridEh*, int>> FRcpIndexes;
    std::vector<std::pair<const TDBGridEh*, TMultiblendDataSetType>> FGridTypes;
};
