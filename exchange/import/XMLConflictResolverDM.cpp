/*
 * Lets a user decide what becomes of imported objects that were not found in the database.
 * BuildData fills one dataset with those objects and another with the candidates to map them on.
 * Moving through the first puts the second on the candidate with the most similar name. Choosing
 * an action in a row goes through ActionChanged into the object's holder, a post reports the
 * change, and a cancel restores the holder from the state saved before the edit. FDataBuilding and
 * FActionHandlerDetached keep these handlers quiet while code itself moves or writes rows.
 */
#include "exchange/import/XMLConflictResolverDM.h"

#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"

#include <QLocale>

namespace {

const QString kID = QStringLiteral("ID");
const QString kGUID = QStringLiteral("GUID");
const QString kName = QStringLiteral("NAME");
const QString kActionID = QStringLiteral("ACTION_ID");
// The columns ending in 2 describe the database object a row is mapped on.
const QString kID2 = QStringLiteral("ID2");
const QString kGUID2 = QStringLiteral("GUID2");
const QString kName2 = QStringLiteral("NAME2");

// Braces, 32 hex digits and 4 hyphens make 38 characters, the exact size of the GUID fields below.
QString BracedGUID(const QUuid& guid) { return guid.toString(QUuid::WithBraces).toUpper(); }

QString Upper(const QString& text) { return QLocale().toUpper(text); }

// Raises a counter for a scope.
struct TCounterScope {
    // A counter rather than a flag, so that nested scopes keep the handlers quiet until the
    // outermost one ends, by an exception too.
    int& Counter;
    explicit TCounterScope(int& c) : Counter(c) { ++Counter; }
    ~TCounterScope()
    {
        if (Counter > 0)
            --Counter;
    }
};

// Pairs each DisableControls with an EnableControls on every way out. The datasets are held by
// pointer and must outlive the scope.
struct TControlsScope {
    std::vector<TDataSet*> Sets;
    explicit TControlsScope(std::vector<TDataSet*> sets) : Sets(std::move(sets))
    {
        for (TDataSet* s : Sets)
            s->DisableControls();
    }
    ~TControlsScope()
    {
        for (TDataSet* s : Sets)
            s->EnableControls();
    }
};

} // namespace

TdmXMLConflictResolver::TdmXMLConflictResolver(QObject* parent) : QObject(parent)
{
    // The fields have to exist before a handler is bound to the action field further down.
    CreateFields();
    dsBadImpObjects.SetDataSet(&mdsBadImpObjects);
    dsMatchObjects.SetDataSet(&mdsMatchObjects);
    mdsBadImpObjects.AfterScroll = [this](TDataSet*) {
        if (FDataBuilding == 0)
            PositionMatchObject();
    };
    mdsBadImpObjects.BeforeEdit = [this](TDataSet*) { BadBeforeEdit(); };
    mdsBadImpObjects.AfterPost = [this](TDataSet*) { BadAfterPost(); };
    mdsBadImpObjects.AfterCancel = [this](TDataSet*) { BadAfterCancel(); };
    mdsBadImpObjects.FieldByName(kActionID).OnChange = [this](TField* f) { ActionChanged(f); };
    // Reads FFilterText at each call, so the text must be set before the filter is switched on.
    // The match ignores case and may stand anywhere in the name.
    mdsMatchObjects.Filtering().OnFilterRecord = [this](TDataSet* ds, bool& accept) {
        accept = FFilterText.isEmpty() || Upper(ds->FieldByName(kName).AsString()).contains(Upper(FFilterText));
    };
}

TdmXMLConflictResolver::~TdmXMLConflictResolver()
{
    // These handlers capture this object, so they are detached before its members are destroyed.
    mdsBadImpObjects.AfterScroll = nullptr;
    mdsBadImpObjects.AfterCancel = nullptr;
    mdsBadImpObjects.AfterPost = nullptr;
}

QString TdmXMLConflictResolver::ActionName(TObjectAction action)
{
    switch (action) {
    case oaUnAssigned: return LC("Не задано");
    case oaMapOnExisting: return LC("Сопоставить");
    case oaAddAsNew: return LC("Добавить как новый");
    case oaIgnore: return LC("Игнорировать");
    }
    return {};
}

void TdmXMLConflictResolver::CreateFields()
{
    const auto shown = [](TField& f, const QString& label, int width) {
        f.SetDisplayLabel(label);
        f.SetDisplayWidth(width);
    };
    mdsBadImpObjects.AddField(kID, ftInteger).SetVisible(false);
    mdsBadImpObjects.AddField(kGUID, ftString, 38).SetVisible(false);
    shown(mdsBadImpObjects.AddField(kName, ftString, 256), LC("Наименование"), 60);
    shown(mdsBadImpObjects.AddField(kActionID, ftInteger), LC("Что сделать?"), 25);
    mdsBadImpObjects.AddField(kID2, ftInteger).SetVisible(false);
    mdsBadImpObjects.AddField(kGUID2, ftString, 38).SetVisible(false);
    shown(mdsBadImpObjects.AddField(kName2, ftString, 256), LC("Объект сопоставления"), 60);

    mdsMatchObjects.AddField(kID, ftInteger).SetVisible(false);
    mdsMatchObjects.AddField(kGUID, ftString, 38).SetVisible(false);
    shown(mdsMatchObjects.AddField(kName, ftString, 256), LC("Наименование"), 60);

    mdsConflictResolverActions.AddField(kActionID, ftInteger);
    mdsConflictResolverActions.AddField(QStringLiteral("ACTION_NAME"), ftString, 32);
}

// Gives null until BuildData has received a list, so callers check the result.
TImportingObjectHolder* TdmXMLConflictResolver::GetBadObj(int id) const { return FBadImpObjList ? FBadImpObjList->GetByID(id) : nullptr; }

// Returns 0 for "no row", which BuildData takes as nothing to go back to.
int TdmXMLConflictResolver::CurrBadObjID() const
{
    if (!mdsBadImpObjects.Active() || mdsBadImpObjects.IsEmpty())
        return 0;
    return mdsBadImpObjects.FieldByName(kID).AsInteger();
}

void TdmXMLConflictResolver::SetCurrBadObjID(int id)
{
    if (mdsBadImpObjects.Active())
        mdsBadImpObjects.Locate(kID, id);
}

int TdmXMLConflictResolver::CurrMatchObjID() const
{
    if (!mdsMatchObjects.Active() || mdsMatchObjects.IsEmpty())
        return 0;
    return mdsMatchObjects.FieldByName(kID).AsInteger();
}

void TdmXMLConflictResolver::SetCurrMatchObjID(int id)
{
    if (mdsMatchObjects.Active())
        mdsMatchObjects.Locate(kID, id);
}

// Can be called again to refresh. The list is kept by pointer for the later calls, so it must stay
// alive until another one replaces it. If filling throws, FIsDataLoaded stays false.
void TdmXMLConflictResolver::BuildData(TImportingObjectList* badImpObjList)
{
    FIsDataLoaded = false;
    FBadImpObjList = badImpObjList;
    {
        TCounterScope building(FDataBuilding);
        TControlsScope controls({&mdsBadImpObjects, &mdsMatchObjects});
        // Both positions are read before the datasets are closed, because a closed dataset reports
        // 0.
        const int lastBad = CurrBadObjID();
        const int lastMatch = CurrMatchObjID();
        // The saved state points to a holder of the previous list and must not be carried over to
        // the new one.
        FBeforeEdit = {};
        mdsBadImpObjects.Close();
        mdsMatchObjects.Close();
        mdsConflictResolverActions.Close();
        FillActions();
        FillRows();
        if (lastBad == 0 || !mdsBadImpObjects.Locate(kID, lastBad))
            mdsBadImpObjects.First();
        // A candidate that is still present stays selected. Only when it is gone, or none was
        // selected, is one chosen by name, called directly because AfterScroll is muted here.
        if (lastMatch == 0 || !mdsMatchObjects.Locate(kID, lastMatch)) {
            mdsMatchObjects.First();
            PositionMatchObject();
        }
    }
    FIsDataLoaded = true;
}

void TdmXMLConflictResolver::FillActions()
{
    mdsConflictResolverActions.Open();
    std::vector<std::vector<QVariant>> rows;
    for (TObjectAction a : {oaUnAssigned, oaMapOnExisting, oaAddAsNew, oaIgnore})
        rows.push_back({int(a), ActionName(a)});
    mdsConflictResolverActions.AppendRows(std::move(rows));
}

void TdmXMLConflictResolver::FillRows()
{
    // Opened before the list is checked, so that without a list both datasets are active and
    // empty.
    mdsMatchObjects.Open();
    mdsBadImpObjects.Open();
    if (!FBadImpObjList)
        return;
    // The database objects are read once per list: they stay for later builds.
    if (FBadImpObjList->ExistingObjects().empty())
        FBadImpObjList->OpenExistingObjects();
    std::vector<std::vector<QVariant>> candidates;
    candidates.reserve(FBadImpObjList->ExistingObjects().size());
    for (const TExistingObject& o : FBadImpObjList->ExistingObjects())
        candidates.push_back({o.ID, o.GUID, o.Name});
    mdsMatchObjects.AppendRows(std::move(candidates));

    std::vector<std::vector<QVariant>> rows;
    for (int i = 0; i < FBadImpObjList->Count(); ++i) {
        const TImportingObjectHolder* h = (*FBadImpObjList)[i];
        if (h->State() != stNotFound)
            continue;
        QVariant id2, guid2, name2;
        // The name and GUID of a mapping made earlier are looked up again, so a rebuild keeps
        // showing it. If the object is not among the existing ones, the holder's DstID is still
        // shown, without name or GUID.
        if (h->Action() == oaMapOnExisting) {
            for (const TExistingObject& o : FBadImpObjList->ExistingObjects())
                if (o.ID == h->DstID()) {
                    id2 = o.ID;
                    guid2 = o.GUID;
                    name2 = o.Name;
                    break;
                }
        }
        rows.push_back({h->SrcID(), BracedGUID(h->SrcGUID()), h->Name(), int(h->Action()), id2.isValid() ? id2 : QVariant(h->DstID()),
                        guid2, name2});
    }
    mdsBadImpObjects.AppendRows(std::move(rows));
}

// Picks by rank: an equal name, then one that begins with the whole name, then one that shares its
// first four characters. For "CORN MEAL", the candidate "Corn meal 9%" wins over "Corn oil" even
// if it comes later in the list, and "Corn meal" wins over both. Within a rank the first one found
// is kept, and case is ignored.
void TdmXMLConflictResolver::PositionMatchObject()
{
    if (!mdsBadImpObjects.Active() || mdsBadImpObjects.IsEmpty() || !mdsMatchObjects.Active() || !FBadImpObjList)
        return;
    const QString name = Upper(mdsBadImpObjects.FieldByName(kName).AsString());
    if (name.isEmpty())
        return;
    const QString head = name.left(4);
    int equal = 0, whole = 0, four = 0;
    const QString filter = Upper(FFilterText);
    for (const TExistingObject& o : FBadImpObjList->ExistingObjects()) {
        const QString candidate = Upper(o.Name);
        // Candidates the user has filtered out are passed over, so the choice falls on a visible
        // row.
        if (!filter.isEmpty() && !candidate.contains(filter))
            continue;
        if (candidate == name) {
            equal = o.ID;
            break;
        }
        if (!whole && candidate.startsWith(name))
            whole = o.ID;
        else if (!four && candidate.startsWith(head))
            four = o.ID;
    }
    // With nothing similar the candidate cursor stays where it was.
    if (const int id = equal ? equal : whole ? whole : four)
        mdsMatchObjects.Locate(kID, id);
}

void TdmXMLConflictResolver::FilterMatchObjList(const QString& filterText)
{
    FFilterText = filterText;
    // Switched off and on again so that the rows are tested against the new text. An empty text
    // leaves the filter off.
    mdsMatchObjects.Filtering().SetFiltered(false);
    if (!FFilterText.isEmpty())
        mdsMatchObjects.Filtering().SetFiltered(true);
}

bool TdmXMLConflictResolver::BadRecordAccepted() const { return mdsBadImpObjects.Active() && !mdsBadImpObjects.IsEmpty(); }

// Maps an object on a candidate, in the holder and in the row together. An unknown object, a zero
// candidate or a row that can't be located leaves both unchanged.
void TdmXMLConflictResolver::SetMatchObject(int badObjID, int matchObjID)
{
    TImportingObjectHolder* h = GetBadObj(badObjID);
    if (!h || matchObjID == 0)
        return;
    TControlsScope controls({&mdsMatchObjects});
    const bool wasDetached = FActionHandlerDetached;
    // Writing the action field below would otherwise enter ActionChanged, which calls this method
    // again. The former value is put back at the end, since the caller may have detached the
    // handler already.
    FActionHandlerDetached = true;
    struct TReattach {
        bool& Flag;
        bool Value;
        ~TReattach() { Flag = Value; }
    } reattach{FActionHandlerDetached, wasDetached};
    // The candidate must be the current row, because its GUID and name are read from there.
    if (!mdsMatchObjects.Locate(kID, matchObjID))
        return;
    if (CurrBadObjID() != badObjID && !mdsBadImpObjects.Locate(kID, badObjID))
        return;
    // When the call comes from ActionChanged the row is already being edited, and the post is left
    // to whoever began that edit.
    const bool started = !mdsBadImpObjects.IsEditing();
    if (started)
        mdsBadImpObjects.Edit();
    // The holder is changed only after Edit, whose BadBeforeEdit saves the old state. In the
    // reverse order a cancel would restore the new decision instead of the old one.
    h->SetAction(oaMapOnExisting);
    h->SetDstID(matchObjID);
    const QString guid = mdsMatchObjects.FieldByName(kGUID).AsString();
    h->SetDstGUID(QUuid(guid));
    mdsBadImpObjects.FieldByName(kActionID).SetValue(int(oaMapOnExisting));
    mdsBadImpObjects.FieldByName(kID2).SetValue(matchObjID);
    mdsBadImpObjects.FieldByName(kGUID2).SetValue(guid);
    mdsBadImpObjects.FieldByName(kName2).SetValue(mdsMatchObjects.FieldByName(kName).AsString());
    if (started)
        mdsBadImpObjects.Post();
}

// Carries an action chosen in the row over to the holder. Mapping uses the current candidate; the
// other actions have no counterpart, so its GUID and name are cleared.
void TdmXMLConflictResolver::ActionChanged(TField* field)
{
    if (FDataBuilding > 0 || FActionHandlerDetached)
        return;
    TImportingObjectHolder* h = CurrBadObj();
    const int value = field->AsInteger();
    if (value == oaMapOnExisting) {
        SetMatchObject(CurrBadObjID(), CurrMatchObjID());
        // Without a candidate nothing was mapped: the row keeps showing what the holder does.
        if (h && h->Action() != oaMapOnExisting) {
            // Detached so that putting the old value back does not start this handler again.
            FActionHandlerDetached = true;
            field->SetValue(int(h->Action()));
            FActionHandlerDetached = false;
        }
        return;
    }
    mdsBadImpObjects.FieldByName(kGUID2).Clear();
    mdsBadImpObjects.FieldByName(kName2).Clear();
    if (!h)
        return;
    try {
        // Cancel runs BadAfterCancel, which restores the holder, and the rethrow tells the caller
        // that the change did not take place.
        h->SetAction(TObjectAction(value));
    } catch (const EAbort&) {
        // A refused "add as new" (told already): the row keeps its action.
        mdsBadImpObjects.Cancel();
        throw;
    }
}

void TdmXMLConflictResolver::BadBeforeEdit()
{
    if (FDataBuilding > 0)
        return;
    TImportingObjectHolder* h = CurrBadObj();
    FOldAction = TObjectAction(mdsBadImpObjects.FieldByName(kActionID).AsInteger());
    // The state both BadAfterPost and BadAfterCancel compare with. It has to be taken before a
    // decision reaches the holder.
    FBeforeEdit = h ? THolderState{h, h->Action(), h->DstID(), h->DstGUID()} : THolderState{};
}

void TdmXMLConflictResolver::BadAfterPost()
{
    // Copied and cleared first, so an edit begun inside the callback can save its own state.
    const THolderState before = FBeforeEdit;
    FBeforeEdit = {};
    if (FDataBuilding > 0 || !before.Holder)
        return;
    // Only a different action is reported. Moving a mapping from one candidate to another keeps
    // oaMapOnExisting and raises no callback.
    FIsChangedActionBadObject = before.Holder->Action() != before.Action;
    if (!FIsChangedActionBadObject)
        return;
    FIsChangedActionBadObject = false;
    FOldActionBadObj = before.Action;
    FBadObjChangedAction = before.Holder;
    if (OnChangedActionBadObject)
        OnChangedActionBadObject(before.Holder, before.Action, before.Holder->Action());
}

void TdmXMLConflictResolver::BadAfterCancel()
{
    // The decision of a cancelled edit is taken back from the holder too.
    const THolderState before = FBeforeEdit;
    FBeforeEdit = {};
    TImportingObjectHolder* h = before.Holder;
    if (FDataBuilding > 0 || !h)
        return;
    // An untouched holder is left alone, so SetAction does not run, and can't refuse, without
    // need.
    if (h->Action() == before.Action && h->DstID() == before.DstID && h->DstGUID() == before.DstGUID)
        return;
    h->SetDstID(before.DstID);
    h->SetDstGUID(before.DstGUID);
    try {
        h->SetAction(before.Action);
    } catch (const EAbort&) {
        // "add as new" that a name now blocks: the object stays undecided
        h->SetAction(oaUnAssigned);
    }
}

// Sets an action from code by the same path as a user's edit: writing the field runs
// ActionChanged, and Post runs BadAfterPost.
void TdmXMLConflictResolver::SetActionBadObject(int badObjID, TObjectAction newAction)
{
    if (!BadRecordAccepted())
        return;
    FOldAction = TObjectAction(mdsBadImpObjects.FieldByName(kActionID).AsInteger());
    if (CurrBadObjID() != badObjID && !mdsBadImpObjects.Locate(kID, badObjID))
        return;
    try {
        if (newAction == oaUnAssigned) {
            if (!mdsBadImpObjects.IsEditing())
                mdsBadImpObjects.Edit();
            if (TImportingObjectHolder* h = GetBadObj(badObjID))
                h->SetAction(oaUnAssigned);
            mdsBadImpObjects.FieldByName(kGUID2).Clear();
            mdsBadImpObjects.FieldByName(kName2).Clear();
            mdsBadImpObjects.FieldByName(kActionID).SetValue(int(oaUnAssigned));
            mdsBadImpObjects.Post();
            return;
        }
        // A row that already has the action is not posted again. So asking for oaMapOnExisting on
        // a mapped row keeps its present candidate.
        if (mdsBadImpObjects.FieldByName(kActionID).AsInteger() == int(newAction))
            return;
        if (!mdsBadImpObjects.IsEditing())
            mdsBadImpObjects.Edit();
        mdsBadImpObjects.FieldByName(kActionID).SetValue(int(newAction));
        mdsBadImpObjects.Post();
    } catch (const EAbort&) {
        // refused after its message: the row keeps its action
        if (mdsBadImpObjects.IsEditing())
            mdsBadImpObjects.Cancel();
    } catch (...) {
        if (mdsBadImpObjects.IsEditing())
            mdsBadImpObjects.Cancel();
        throw;
    }
}

// Gives the action to the rows still undecided. With rows unassigned, ignored and unassigned, the
// first and third change and the second keeps its decision.
void TdmXMLConflictResolver::SetActioAllnBadObject(TObjectAction newAction)
{
    if (!BadRecordAccepted())
        return;
    // The ids are gathered first, because setting an action moves the cursor and posts rows, which
    // would disturb the walk.
    std::vector<int> undecided;
    const int current = CurrBadObjID();
    {
        TControlsScope controls({&mdsBadImpObjects, &mdsMatchObjects});
        TCounterScope quiet(FDataBuilding); // no positioning while walking
        for (mdsBadImpObjects.First(); !mdsBadImpObjects.Eof(); mdsBadImpObjects.Next())
            if (mdsBadImpObjects.FieldByName(kActionID).AsInteger() == int(oaUnAssigned))
                undecided.push_back(mdsBadImpObjects.FieldByName(kID).AsInteger());
    }
    {
        // FDataBuilding is not raised here: ActionChanged would return at once, and the rows would
        // change while their holders did not.
        TControlsScope controls({&mdsBadImpObjects, &mdsMatchObjects});
        for (int id : undecided)
            SetActionBadObject(id, newAction);
    }
    SetCurrBadObjID(current);
}
