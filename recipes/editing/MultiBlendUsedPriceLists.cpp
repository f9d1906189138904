// The used-price-list table: the price lists the module's recipes take their
// raws from, and those the user added to pick raws from. The editor shows it
// beside the pickers; its cursor chooses the list the price-list picker
// shows, and adding a raw without naming a list takes the first of its lists
// that prices the raw.
#include "recipes/editing/MultiBlendPriceLists.h"

#include "recipes/editing/AbstMultiBlendDM.h"

#include "localisation/LCStrings.h"
#include "platform/base/ScopeGuard.h"
#include "recipes/model/RcpContext.h"

namespace {

const QString kID = QStringLiteral("ID");

} // namespace

TMultiBlendPriceLists::TMultiBlendPriceLists(TAbstMultiBlendDM& dm) : FDM(dm)
{
    CreateUsedHotRawListFields();
}

TMultiBlendPriceLists::~TMultiBlendPriceLists()
{
    mdsUsedHotRawLists.AfterScroll = nullptr;
}

void TMultiBlendPriceLists::CreateUsedHotRawListFields()
{
    TMemTableEh& t = mdsUsedHotRawLists;
    t.AddField(kID, ftInteger).SetVisible(false);
    t.AddField(QStringLiteral("CLIENT_ID"), ftInteger).SetVisible(false);
    t.AddField(QStringLiteral("CLIENT_NAME"), ftWideString, 128).SetDisplayLabel(LC("Клиент"));
    t.AddField(QStringLiteral("LIST_NAME"), ftWideString, 128).SetDisplayLabel(LC("Прайслист"));
    t.CreateDataSet();
    t.AfterScroll = [this](TDataSet*) {
        if (OnUsedHotRawListChange)
            OnUsedHotRawListChange(CurrentUsedHotRawListID());
    };
}

int TMultiBlendPriceLists::CurrentUsedHotRawListID() const
{
    const TMemTableEh& t = mdsUsedHotRawLists;
    return t.Active() && !t.IsEmpty() ? t.FieldByName(kID).AsInteger() : 0;
}

void TMultiBlendPriceLists::ChangeUsedHotRawListsQuietly(const std::function<void(TMemTableEh&)>& change)
{
    TMemTableEh& t = mdsUsedHotRawLists;
    const auto scroll = std::exchange(t.AfterScroll, nullptr);
    t.DisableControls();
    const auto restore = ScopeExit([&t, &scroll] {
        t.EnableControls();
        t.AfterScroll = scroll;
    });
    change(t);
}

void TMultiBlendPriceLists::RefreshUsedHotRawLists(bool removeUnusedPrice)
{
    TMemTableEh& t = mdsUsedHotRawLists;
    const int current = CurrentUsedHotRawListID();
    const int count = t.RecordCount();
    ChangeUsedHotRawListsQuietly([&](TMemTableEh& table) {
        if (removeUnusedPrice)
            table.EmptyTable();
        // One look at whether the price lists changed elsewhere, not one per line.
        if (FDM.Host().Rcp)
            FDM.Host().Rcp->BeginPriceListOperation();
        const auto end = ScopeExit([this] {
            if (FDM.Host().Rcp)
                FDM.Host().Rcp->EndPriceListOperation();
        });
        for (const int id : UsedHotRawListIDs()) {
            if (table.Locate(kID, id))
                continue;
            QString name;
            int clientID = 0;
            QString clientName;
            if (!FDM.Host().Rcp || !FDM.Host().Rcp->PriceListName(id, name))
                continue;
            FDM.Host().Rcp->PriceListClient(id, clientID, clientName);
            table.AppendRecord({id, clientID, clientName, name});
        }
        if (current == 0 || !table.Locate(kID, current))
            table.First();
    });
    // The pickers follow only a table that changed: most refreshes come
    // from edits that leave the lists as they were.
    if (t.AfterScroll && (CurrentUsedHotRawListID() != current || t.RecordCount() != count))
        t.AfterScroll(&t);
}

void TMultiBlendPriceLists::AddNewPriceList(int id, int clientID, const QString& listName, const QString& clientName)
{
    ChangeUsedHotRawListsQuietly([&](TMemTableEh& table) {
        if (!table.Locate(kID, id))
            table.AppendRecord({id, clientID, clientName, listName});
    });
    if (mdsUsedHotRawLists.AfterScroll)
        mdsUsedHotRawLists.AfterScroll(&mdsUsedHotRawLists);
}

void TMultiBlendPriceLists::ResetHotRawLists()
{
    if (mdsUsedHotRawLists.Active())
        mdsUsedHotRawLists.EmptyTable();
}

TRcpRaw* TMultiBlendPriceLists::SmartAddRaw(int rawID)
{
    // The table's lists in its order; its cursor stays where it is.
    int listID = 0;
    const TMemTableEh& t = mdsUsedHotRawLists;
    for (int row = 0; t.Active() && row < t.Rows().DisplayRowCount() && listID == 0; ++row) {
        int id = 0;
        {
            const TDataSet::TRecordScope scope(t, row);
            id = t.FieldByName(kID).AsInteger();
        }
        TRcpPriceEntry entry;
        if (FDM.Host().Rcp && FDM.Host().Rcp->PriceListEntry(id, rawID, entry))
            listID = id;
    }
    return FDM.Raws().AddRaw(rawID, listID, 0, false);
}

void TMultiBlendPriceLists::SaveAsHotRawList(int clientID, int hotRawListID, const QString& hotRawListName)
{
    FDM.CheckLoaded();
    if (!FDM.ActiveRcp())
        return;
    if (!FDM.Host().HasPriceListAccess(hotRawListID))
        throw EMultiBlendError(LC("Недостаточно прав для выполнения данной операции."));
    if (!FDM.Host().SaveRecipeAsPriceList
        || !FDM.Host().SaveRecipeAsPriceList(clientID, hotRawListID, hotRawListName, *FDM.ActiveRcp()))
        throw EMultiBlendError(LC("Ошибка сохранения, обратитесь к разработчику"));
}

int TMultiBlendPriceLists::GetUsedPriceListsCount() const
{
    QSet<int> lists;
    for (const auto& rcp : FDM.Recipes())
        for (int i = 0; i < rcp->RawList().Count(); ++i)
            if (const int id = rcp->RawList().Items(i)->HotRawListID())
                lists.insert(id);
    return static_cast<int>(lists.size());
}

void TMultiBlendPriceLists::FireHotRawListAttribute()
{
    // The raw lines changed: so may the lists they take raws from.
    RefreshUsedHotRawLists(false);
    const int lists = GetUsedPriceListsCount();
    FDM.Attributes().DoAttributeChange(paHotRawList, lists < 2 ? QVariant(FDM.GetHotRawListName()) : QVariant(lists));
}

std::vector<int> TMultiBlendPriceLists::UsedHotRawListIDs() const
{
    std::vector<int> ids;
    if (FDM.Recipes().empty())
        return ids;
    // The recipes' own price lists first: their raws are offered before any
    // line comes from them (a recipe without raws, a price list just chosen).
    for (const auto& rcp : FDM.Recipes()) {
        const int id = rcp->Header().HotRawListID();
        QString name;
        if (id != 0 && std::find(ids.begin(), ids.end(), id) == ids.end() && FDM.Host().Rcp
            && FDM.Host().Rcp->PriceListName(id, name))
            ids.push_back(id);
    }
    for (const auto& line : FDM.Recipes().front()->RawList()) {
        const int id = line->HotRawListID();
        if (id == 0 || std::find(ids.begin(), ids.end(), id) != ids.end())
            continue;
        TRcpPriceEntry entry;
        if (FDM.Host().Rcp && FDM.Host().Rcp->PriceListEntry(id, line->RawID(), entry))
            ids.push_back(id);
    }
    return ids;
}
