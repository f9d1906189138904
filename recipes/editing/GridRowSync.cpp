/*
 * Brings the table to the given rows in two phases: one pass over the displayed rows only reads
 * and plans, then the plan is carried out. The pass pairs a table row with a given row through a
 * text made of the key values and gathers differing cells, rows to delete and given rows still
 * unmatched. A caller that forbids row changes is answered between the phases, before any write.
 * The writes then run in a fixed order: cells, deletions, appends, re-sorting, cursor.
 */
#include "recipes/editing/GridRowSync.h"

#include "platform/dataset/MemTable.h"
#include "platform/dataset/VariantCompare.h"

#include <QHash>
#include <QStringList>
#include <algorithm>

namespace {

// Null and empty text give the same key, and a number matches its own text. The separator keeps
// ("ab", "c") apart from ("a", "bc").
QString KeyText(const std::vector<QVariant>& values)
{
    QStringList parts;
    parts.reserve(qsizetype(values.size()));
    for (const QVariant& v : values)
        parts << (v.isNull() ? QString() : v.toString());
    return parts.join(QChar(0x1f));
}

bool SameValue(const QVariant& a, const QVariant& b)
{
    // Null equals only null, so an empty cell against a 0 counts as a change.
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return FieldValuesEqual(a, b);
}

} // namespace

TGridRowSyncResult SyncGridRows(TMemTableEh& table, const std::vector<const TField*>& keyFields, const TGridRows& rows,
                                const TGridRowSyncOptions& options)
{
    const std::vector<const TField*>& sortFields = options.SortFields;
    TGridRowSyncResult result;
    table.CheckBrowseMode();
    std::vector<TField*> fields;
    for (const auto& f : table.Fields())
        fields.push_back(f.get());
    const auto keyOfRow = [&](const std::vector<QVariant>& row) {
        std::vector<QVariant> key;
        for (const TField* k : keyFields)
            key.push_back(row.at(size_t(k->Index())));
        return KeyText(key);
    };
    // Of given rows with equal keys the last one holds the key; an earlier one matches nothing and
    // is appended.
    QHash<QString, size_t> wanted;
    for (size_t i = 0; i < rows.size(); ++i)
        wanted.insert(keyOfRow(rows[i]), i);

    std::vector<bool> matched(rows.size(), false);
    std::vector<TBookmark> gone;
    std::vector<std::pair<int, std::vector<std::pair<const TField*, QVariant>>>> changes;
    bool sortChanged = false;
    const int count = table.Rows().DisplayRowCount();
    for (int r = 0; r < count; ++r) {
        const TDataSet::TRecordScope scope(table, r);
        std::vector<QVariant> key;
        for (const TField* k : keyFields)
            key.push_back(k->Value());
        const auto it = wanted.constFind(KeyText(key));
        // A second table row with a key already taken is deleted as well.
        if (it == wanted.constEnd() || matched[*it]) {
            // A bookmark, not the row number: each deletion may shift the numbers after it.
            gone.push_back(table.Rows().BookmarkAt(r));
            continue;
        }
        matched[*it] = true;
        const std::vector<QVariant>& row = rows[*it];
        std::vector<std::pair<const TField*, QVariant>> diff;
        for (size_t i = 0; i < fields.size() && i < row.size(); ++i)
            if ((options.Compared.empty() || options.Compared[i]) && !SameValue(fields[i]->Value(), row[i])) {
                diff.emplace_back(fields[i], row[i]);
                for (const TField* s : sortFields)
                    sortChanged = sortChanged || s == fields[i];
            }
        if (!diff.empty())
            changes.emplace_back(r, std::move(diff));
    }
    const bool rowsDiffer = !gone.empty() || std::find(matched.begin(), matched.end(), false) != matched.end();
    if (rowsDiffer && !options.RowsMayChange) {
        result.RowsDiffer = true;
        return result;
    }
    // These row numbers come from the pass, so the cells are written before rows go or come.
    for (auto& [row, diff] : changes)
        table.Rows().SetRowValues(row, diff);
    result.Changed = int(changes.size());

    // Taken before the deletions and appends move the cursor.
    const TBookmark current = table.IsEmpty() ? TBookmark() : table.GetBookmark();
    for (const TBookmark& b : gone) {
        table.GotoBookmark(b);
        table.Delete();
        ++result.Removed;
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        if (matched[i])
            continue;
        table.Append();
        for (size_t f = 0; f < fields.size() && f < rows[i].size(); ++f)
            if (!rows[i][f].isNull())
                fields[f]->SetValue(rows[i][f]);
        table.Post();
        ++result.Inserted;
    }
    if (sortChanged && !table.Filtering().SortOrder().isEmpty())
        table.Filtering().RefreshFilter();
    if ((result.Removed || result.Inserted) && !current.isEmpty() && table.BookmarkValid(current))
        table.GotoBookmark(current);
    return result;
}
