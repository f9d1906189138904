// The used-price-list table: the price lists the module's recipes take their
// raws from, and those the user added to pick raws from. The editor shows it
// beside the pickers; its cursor chooses the list the price-list picker
// shows, and adding a raw without naming a list takes the first of its lists
// that prices the raw.
#include "recipes/editing/AbstMultiBlendDM.h"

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
    t.AddField(QStringLiteral("CLIENT_NAME"), ftWideString, 128).SetDisplayLabel(QStringLiteral("Клиент"));
    t.AddField(QStringLiteral("LIST_NAME"), ftWideString, 128).SetDisplayLabel(QStringLiteral("Прайслист"));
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

void TAbstMultiBlendDM::RefreshUsedHotRawLists(bool removeUnusedPrice)
{
    TMemTableEh& t = mdsUsedHotRawLists;
    const int current = CurrentUsedHotRawListID();
    const int count = t.RecordCount();
    {
        // One announcement of the cursor, after the table is whole again.
        const auto scroll = std::exchange(t.AfterScroll, nullptr);
        t.DisableControls();
        const auto restore = ScopeExit([&t, &scroll] {
            t.EnableControls();
            t.AfterScroll = scroll;
        });
        if (removeUnusedPrice)
            t.EmptyTable();
        for (const int id : UsedHotRawListIDs()) {
            if (t.Locate(kID, id))
                continue;
            QString name;
            int clientID = 0;
            QString clientName;
            if (!FHost.Rcp || !FHost.Rcp->PriceListName(id, name))
                continue;
            FHost.Rcp->PriceListClient(id, clientID, clientName);
            t.AppendRecord({id, clientID, clientName, name});
        }
        if (current == 0 || !t.Locate(kID, current))
            t.First();
    }
    // The pickers follow only a table that changed: most refreshes come
    // from edits that leave the lists as they were.
    if (t.AfterScroll && (CurrentUsedHotRawListID() != current || t.RecordCount() != count))
        t.AfterScroll(&t);
}

void TAbstMultiBlendDM::AddNewPriceList(int id, int clientID, const QString& listName, const QString& clientName)
{
    TMemTableEh& t = mdsUsedHotRawLists;
    {
        const auto scroll = std::exchange(t.AfterScroll, nullptr);
        t.DisableControls();
        const auto restore = ScopeExit([&t, &scroll] {
            t.EnableControls();
            t.AfterScroll = scroll;
        });
        if (!t.Locate(kID, id))
            t.AppendRecord({id, clientID, clientName, listName});
    }
    if (t.AfterScroll)
        t.AfterScroll(&t);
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
