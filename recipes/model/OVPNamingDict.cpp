/*
 * Keeps the names in a map and, beside it, three lists of keys that record how the map differs
 * from the storage. Edits change the map at once and note the key. Save builds its rows from the
 * lists and the map, and empties the lists once the storage has accepted them.
 */
#include "recipes/model/OVPNamingDict.h"

#include "localisation/LCStrings.h"

#include <algorithm>

namespace {

void AddOnce(std::vector<int>& list, int id)
{
    if (std::find(list.begin(), list.end(), id) == list.end())
        list.push_back(id);
}

} // namespace

std::unique_ptr<TOVPNamingDict> TOVPNamingDict::Loaded(std::unique_ptr<IOVPNamingStorage> storage)
{
    auto names = std::make_unique<TOVPNamingDict>(std::move(storage));
    names->Load();
    return names;
}

void TOVPNamingDict::Load()
{
    // Read before the lists are cleared: if the storage raises here, the map and the pending
    // changes stay as they were.
    FItems = FStorage->Load();
    FDeleted.clear();
    FInserted.clear();
    FUpdated.clear();
}

QString TOVPNamingDict::Name(int id) const
{
    const auto it = FItems.find(id);
    return it == FItems.end() ? QString() : it->second;
}

bool TOVPNamingDict::TryGetName(int id, QString& name) const
{
    const auto it = FItems.find(id);
    if (it == FItems.end())
        return false;
    name = it->second;
    return true;
}

bool TOVPNamingDict::HasName(const QString& name, int exceptID) const
{
    // `exceptID` lets an entry change the letter case of its own name, while "ДОСТАВКА" under
    // another key still clashes with "Доставка".
    const QString key = name.toUpper();
    return std::any_of(FItems.begin(), FItems.end(),
                       [&](const auto& item) { return item.first != exceptID && item.second.toUpper() == key; });
}

void TOVPNamingDict::CheckName(const QString& name, int id) const
{
    if (HasName(name, id))
        throw EOVPNamingError(LC("Запись с таким именем уже существует."));
}

int TOVPNamingDict::CreateNew(const QString& name)
{
    // Checked before a key is drawn, so a refused name leaves nothing behind.
    CheckName(name, 0);
    const int id = FStorage->NewID();
    FItems[id] = name;
    FInserted.push_back(id);
    return id;
}

void TOVPNamingDict::Delete(int id)
{
    FItems.erase(id);
    const auto inserted = std::find(FInserted.begin(), FInserted.end(), id);
    if (inserted != FInserted.end())
        FInserted.erase(inserted); // never stored: nothing to delete
    else
        AddOnce(FDeleted, id);
    // An entry renamed and then deleted is saved as a deletion alone.
    FUpdated.erase(std::remove(FUpdated.begin(), FUpdated.end(), id), FUpdated.end());
}

void TOVPNamingDict::EditValue(int id, const QString& name)
{
    if (!Contains(id))
        return;
    CheckName(name, id);
    // A created entry is inserted with its latest name and needs no separate rename.
    if (std::find(FInserted.begin(), FInserted.end(), id) == FInserted.end())
        AddOnce(FUpdated, id);
    FItems[id] = name;
}

std::vector<TOVPRec> TOVPNamingDict::Entries(const std::vector<int>& ids) const
{
    std::vector<TOVPRec> entries;
    for (const int id : ids)
        if (Contains(id))
            entries.push_back({id, Name(id)});
    return entries;
}

void TOVPNamingDict::Save()
{
    if (!Modified())
        return;
    try {
        FStorage->Save(FDeleted, Entries(FUpdated), Entries(FInserted));
    } catch (const std::exception& e) {
        throw EOVPNamingSaveError(LC("Не удалось сохранить стоимостные показатели: ") + QString::fromUtf8(e.what()));
    }
    FDeleted.clear();
    FUpdated.clear();
    FInserted.clear();
}
