/*
 * Remembers grid columns by table type and column kind, in one shared block and one block per
 * recipe position. Resetting a type empties its slots, and adding fields fills them again.
 */
#include "recipes/editing/FieldsCache.h"

#include "platform/dataset/DataSet.h"
#include "platform/dataset/Field.h"

#include <stdexcept>

TFieldsCache::TFieldsCache(std::function<TMultiblendDataSetType(const TDataSet&)> dataSetType,
                           std::function<int()> rcpCount)
    : FDataSetType(std::move(dataSetType)), FRcpCount(std::move(rcpCount))
{
}

void TFieldsCache::Reset()
{
    for (int type = 0; type < MultiblendDataSetTypeCount; ++type)
        Reset(static_cast<TMultiblendDataSetType>(type));
}

void TFieldsCache::Reset(const TDataSet& dataSet)
{
    Reset(FDataSetType(dataSet));
}

// Other types' entries stay in the recipe blocks that remain.
void TFieldsCache::Reset(TMultiblendDataSetType type)
{
    for (int kind = 0; kind < MultiBlendCollumnTypeCount; ++kind) {
        FCommonFields[Slot(type, kind)] = TEntry{};
        for (TBlock& block : FRcpFields)
            block[Slot(type, kind)] = TEntry{};
    }
    // Follows the current recipe count: going from 3 to 2 drops the last block for every table
    // type.
    FRcpFields.resize(static_cast<size_t>(std::max(FRcpCount(), 0)), TBlock{});
}

void TFieldsCache::Put(TBlock& block, TField* field) const
{
    const int kind = field->Tag();
    if (kind < 0 || kind >= MultiBlendCollumnTypeCount)
        throw std::out_of_range("column kind out of range");
    // The index is the column's position at this moment; a second field of the same kind replaces
    // the first.
    block[Slot(FDataSetType(*field->DataSet()), kind)] = TEntry{field, field->Index()};
}

void TFieldsCache::AddCommonField(TField* field)
{
    Put(FCommonFields, field);
}

void TFieldsCache::AddRcpField(int rcpIndex, TField* field)
{
    // Index 2 with one block grows the list to three, leaving block 1 empty.
    if (rcpIndex >= static_cast<int>(FRcpFields.size()))
        FRcpFields.resize(static_cast<size_t>(rcpIndex) + 1, TBlock{});
    Put(FRcpFields[static_cast<size_t>(rcpIndex)], field);
}
