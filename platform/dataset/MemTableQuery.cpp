// Loading the in-memory table from a query of the Firebird layer.

#include "platform/dataset/FIBDataSet.h"
#include "platform/dataset/MemTable.h"
#include "platform/firebird/FbQuery.h"

void TMemTableEh::LoadFromQuery(TFbQuery& query)
{
    if (!Active()) {
        if (FieldCount() == 0)
            for (int i = 0; i < query.FieldCount(); ++i) {
                const TFbField& c = query.Fields(i);
                const TFieldType type = FieldTypeOfFbField(c);
                AddField(FieldNameOfFbField(c), type == ftUnknown ? ftWideString : type,
                         IsStringFieldType(type) && !IsBlobFieldType(type) ? std::max(c.Size() / 4, 1) : 0);
            }
        Open();
    }
    // Columns by name onto the data fields, in the order of the rows.
    std::vector<int> column;
    for (const TFieldDef& def : Records().FieldDefs()) {
        int found = -1;
        for (int i = 0; i < query.FieldCount() && found < 0; ++i) {
            const TFbField& c = query.Fields(i);
            if (FieldNameOfFbField(c).compare(def.Name, Qt::CaseInsensitive) == 0)
                found = i;
        }
        column.push_back(found);
    }
    std::vector<std::vector<QVariant>> rows;
    while (!query.Eof()) {
        std::vector<QVariant> values(column.size());
        for (size_t i = 0; i < column.size(); ++i)
            if (column[i] >= 0)
                values[i] = query.Fields(column[i]).Value();
        rows.push_back(std::move(values));
        query.Next();
    }
    AppendRows(std::move(rows));
}
