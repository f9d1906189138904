#include "recipes/model/OVPNamingDict.h"

#include "core/QueryHelpers.h"
#include "localisation/LCStrings.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"

#include <algorithm>

namespace {

void AddOnce(std::vector<int>& list, int id)
{
    if (std::find(list.begin(), list.end(), id) == list.end())
        list.push_back(id);
}

} // namespace

std::unique_ptr<TOVPNamingDict> TOVPNamingDict::Loaded(TFbDatabase* db)
{
    auto names = std::make_unique<TOVPNamingDict>(db);
    names->Load();
    return names;
}

void TOVPNamingDict::Load()
{
    std::map<int, QString> items;
    const auto tran = CreateReadCommittedTransaction(FDb);
    TFbQuery q(FDb, tran.get());
    q.SetSQL(QStringLiteral("select OAVN_ID, OAVN_NAME  from v_ovp_alg_val_naming order by oavn_name"));
    q.ExecQuery();
    while (!q.Eof()) {
        items.emplace(q.FieldByName(QStringLiteral("OAVN_ID")).AsInteger(), q.FieldByName(QStringLiteral("OAVN_NAME")).AsString());
        q.Next();
    }
    tran->Commit();
    FItems = std::move(items);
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
    CheckName(name, 0);
    const int id = static_cast<int>(GetNewID(FDb, QStringLiteral("OVP_ALG_VAL_NAMING_GEN"), 1));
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
    FUpdated.erase(std::remove(FUpdated.begin(), FUpdated.end(), id), FUpdated.end());
}

void TOVPNamingDict::EditValue(int id, const QString& name)
{
    if (!Contains(id))
        return;
    CheckName(name, id);
    if (std::find(FInserted.begin(), FInserted.end(), id) == FInserted.end())
        AddOnce(FUpdated, id);
    FItems[id] = name;
}

void TOVPNamingDict::Save()
{
    if (!Modified())
        return;
    const auto tran = CreateReadCommittedTransaction(FDb);
    try {
        TFbQuery q(FDb, tran.get());
        q.SetSQL(QStringLiteral("delete from v_ovp_alg_val_naming where OAVN_ID=?p"));
        for (const int id : FDeleted) {
            q.SetParam(0, id);
            q.ExecQuery();
        }
        q.SetSQL(QStringLiteral("update v_ovp_alg_val_naming set OAVN_NAME=?p1 where OAVN_ID=?p2"));
        for (const int id : FUpdated)
            if (Contains(id)) {
                q.SetParam(0, Name(id));
                q.SetParam(1, id);
                q.ExecQuery();
            }
        q.SetSQL(QStringLiteral("Insert into v_ovp_alg_val_naming (OAVN_ID, OAVN_NAME)  Values(?p1,?p2)"));
        for (const int id : FInserted)
            if (Contains(id)) {
                q.SetParam(0, id);
                q.SetParam(1, Name(id));
                q.ExecQuery();
            }
        tran->Commit();
    } catch (const std::exception& e) {
        if (tran->Active())
            tran->Rollback();
        throw EOVPNamingSaveError(LC("Не удалось сохранить стоимостные показатели: ") + QString::fromUtf8(e.what()));
    }
    FDeleted.clear();
    FUpdated.clear();
    FInserted.clear();
}
