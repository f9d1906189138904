// The used-price-list table: the price lists the module's recipes take their
// raws from, and those the user added to pick raws from. The editor shows it
// beside the pickers; its cursor chooses the list the price-list picker
// shows, and adding a raw without naming a list takes the first of its lists
// that prices the raw.
#include "recipes/editing/AbstMultiBlendDM.h"

#include "localisation/LCStrings.h"
#include "platform/base/ScopeGuard.h"
#include "recipes/model/RcpContext.h"

namespace {

const QString kID = QStringLiteral("ID");

} // namespace

void TAbstMultiBlendDM::CreateUsedHotRawListFields()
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

int TAbstMultiBlendDM::CurrentUsedHotRawListID() const
{
    const TMemTableEh& t = mdsUsedHotRawLists;
    return t.Active() && !t.IsEmpty() ? t.FieldByName(kID).AsInteger() : 0;
}

void TAbstMultiBlendDM::ChangeUsedHotRawListsQuietly(const std::function<void(TMemTableEh&)>& change)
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

void TAbstMultiBlendDM::RefreshUsedHotRawLists(bool removeUnusedPrice)
{
    TMemTableEh& t = mdsUsedHotRawLists;
    const int current = CurrentUsedHotRawListID();
    const int count = t.RecordCount();
    ChangeUsedHotRawListsQuietly([&](TMemTableEh& table) {
        if (removeUnusedPrice)
            table.EmptyTable();
        // One look at whether the price lists changed elsewhere, not one per line.
        if (FHost.Rcp)
            FHost.Rcp->BeginPriceListOperation();
        const auto end = ScopeExit([this] {
            if (FHost.Rcp)
                FHost.Rcp->EndPriceListOperation();
        });
        for (const int id : UsedHotRawListIDs()) {
            if (table.Locate(kID, id))
                continue;
            QString name;
            int clientID = 0;
            QString clientName;
            if (!FHost.Rcp || !FHost.Rcp->PriceListName(id, name))
                continue;
            FHost.Rcp->PriceListClient(id, clientID, clientName);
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

void TAbstMultiBlendDM::AddNewPriceList(int id, int clientID, const QString& listName, const QString& clientName)
{
    ChangeUsedHotRawListsQuietly([&](TMemTableEh& table) {
        if (!table.Locate(kID, id))
            table.AppendRecord({id, clientID, clientName, listName});
    });
    if (mdsUsedHotRawLists.AfterScroll)
        mdsUsedHotRawLists.AfterScroll(&mdsUsedHotRawLists);
}

void TAbstMultiBlendDM::ResetHotRawLists()
{
    if (mdsUsedHotRawLists.Active())
        mdsUsedHotRawLists.EmptyTable();
}

TRcpRaw* TAbstMultiBlendDM::SmartAddRaw(int rawID)
{
    // The table's lists in its order; its cursor stays where it is.
    int listID = 0;
    const TMemTableEh& t = mdsUsedHotRawLists;
    for (int row = 0; t.Active() && row < t.DisplayRowCount() && listID == 0; ++row) {
        int id = 0;
        {
            const TDataSet::TRecordScope scope(t, row);
            id = t.FieldByName(kID).AsInteger();
        }
        TRcpPriceEntry entry;
        if (FHost.Rcp && FHost.Rcp->PriceListEntry(id, rawID, entry))
            listID = id;
    }
    return AddRaw(rawID, listID, 0, false);
}
