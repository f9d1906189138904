/*
 * Indexes the columns of the recipe grids so that other code finds them by recipe, table kind and
 * column kind. A sync first drops what the grid had registered, then files each column by its
 * field: the field's Tag gives the kind, and the fields cache tells whether it is a common field
 * or which recipe owns it. Grids share the blocks, so a reset clears one grid's entries and leaves
 * the others' in place.
 */
#include "recipes/editing/forms/ColumnsCache.h"

#include "platform/grid/DBGridEh.h"
#include "recipes/editing/FieldsCache.h"

#include <algorithm>

void TColumnsCache::Forget(const TDBGridEh& grid, TBlock& block) const
{
    // Reads each stored column, so it must run while the grid's old columns still exist.
    for (TColumnEh*& column : block)
        if (column && column->Grid() == &grid)
            column = nullptr;
}

void TColumnsCache::Reset(const TDBGridEh& grid)
{
    for (TBlock& block : FRcpColumns)
        Forget(grid, block);
    Forget(grid, FCommonColumns);
    std::erase_if(FRcpIndexes, [&grid](const auto& entry) { return entry.second.first == &grid; });
    std::erase_if(FGridTypes, [&grid](const auto& entry) { return entry.first == &grid; });
}

void TColumnsCache::SyncFieldsCache(TDBGridEh& grid, TMultiblendDataSetType type, const TFieldsCache& fields,
                                    int rcpCount)
{
    Reset(grid);
    // Blocks already there keep the columns of other grids; only added ones start empty.
    FRcpColumns.resize(static_cast<size_t>(std::max(rcpCount, 0)), TBlock{});
    FGridTypes.emplace_back(&grid, type);
    for (const auto& column : grid.Columns()) {
        const TField* field = column->Field();
        if (!field)
            continue;
        const int kind = field->Tag();
        // A tag outside the kinds would give a slot of another table kind or past the block.
        if (kind < 0 || kind >= MultiBlendCollumnTypeCount)
            continue;
        const auto k = static_cast<TMultiBlendCollumnType>(kind);
        if (fields.CommonField(type, k) == field) {
            FCommonColumns[Slot(type, k)] = column.get();
            continue;
        }
        for (int i = 0; i < rcpCount; ++i)
            if (fields.RcpField(i, type, k) == field) {
                FRcpColumns[static_cast<size_t>(i)][Slot(type, k)] = column.get();
                FRcpIndexes[column.get()] = {&grid, i};
                break;
            }
    }
}

TMultiblendDataSetType TColumnsCache::GetGridType(const TDBGridEh& grid) const
{
    for (const auto& [g, type] : FGridTypes)
        if (g == &grid)
            return type;
    return mdstMultiblendData;
}

bool TColumnsCache::Knows(const TDBGridEh& grid) const
{
    return std::any_of(FGridTypes.begin(), FGridTypes.end(), [&grid](const auto& entry) { return entry.first == &grid; });
}
