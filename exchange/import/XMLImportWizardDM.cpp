/*
 * Loads one exchange package into a fresh importer, shows its main objects as table rows with a
 * tick, and runs the import. BuildData is the way in: it clears the old state, loads and checks
 * the file, fills the rows and works out which object types still need decisions. A row's tick and
 * its holder's action express one decision and have to be changed together. The main list and the
 * lists in the map belong to the current importer, so those pointers must be dropped before it is
 * replaced. MakeImport needs a loaded package and ends by loading the same file again.
 */
#include "exchange/import/XMLImportWizardDM.h"

#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScreenCursor.h"

#include <algorithm>

namespace {

const QString kSel = QStringLiteral("SEL");
const QString kID = QStringLiteral("ID");
const QString kGUID = QStringLiteral("GUID");
const QString kName = QStringLiteral("NAME");
// This field and IS_HIGHLIGHT exist only when the package's main objects are recipes, so their
// users check the main type or ask FindField first.
const QString kNested = QStringLiteral("IS_NESTED_RCP");
const QString kState = QStringLiteral("STATE");
const QString kHighlight = QStringLiteral("IS_HIGHLIGHT");

// Of the recipes that contain a cleared one, only the first ones are examined.
constexpr int kOwnerRecipesExamined = 17;

// Keeps the controls off the table for one block. Being a destructor's work, the switch back on
// also happens when an exception leaves the block.
struct TControlsScope {
    TDataSet& Set;
    explicit TControlsScope(TDataSet& s) : Set(s) { Set.DisableControls(); }
    ~TControlsScope() { Set.EnableControls(); }
};

} // namespace

// ---------------------------------------------------------------- package information

QString TPackageInfo::OrNotSet(const QString& text) { return text.trimmed().isEmpty() ? LC("Не задано").toLower() : text; }

// Stores the header's values untouched, blanks included. The wording for an empty value is put in
// by the getters, so RawExportTime can still return an empty string.
void TPackageInfo::Fill(const TXMLPacketHeaderType& header)
{
    FExportTime = header.ExportTime();
    FUserName = header.WinUser();
    FCompName = header.MachineName();
}

// ---------------------------------------------------------------- the wizard's model

TdmXMLImportWizard::TdmXMLImportWizard(TImportingObjectTypeUI importingObjTypeUI, TImporterFactory makeImporter, TUserPrompt prompt,
                                       QObject* parent)
    : QObject(parent), FImportingObjTypeUI(importingObjTypeUI), FMakeImporter(std::move(makeImporter)), FPrompt(std::move(prompt))
{
    dsObjects.SetDataSet(&mdsImpObjects);
}

// The table and the borrowed list pointers go first, then the importer that owns those lists.
TdmXMLImportWizard::~TdmXMLImportWizard()
{
    mdsImpObjects.Close();
    FBadImpObjectList.clear();
    FImpRootObjList = nullptr;
    FImporter.reset();
}

// An empty result means that the kind has no group parameter, as with iotUINone or iotUIRaw;
// MakeImport then ignores the group it was given.
QString TdmXMLImportWizard::GroupParameterOf(TImportingObjectTypeUI kind)
{
    switch (kind) {
    case iotUIPriceList: return QStringLiteral("HotRawList.GroupID");
    case iotUIRecipe: return QStringLiteral("Kombikorm.GroupID");
    case iotUIRacion: return QStringLiteral("Racion.GroupID");
    case iotUIPremix: return QStringLiteral("Premix.GroupID");
    case iotUIConcentrate: return QStringLiteral("Concentrate.GroupID");
    case iotUIFeedPrg: return QStringLiteral("Program.Kombikorm.GroupID");
    case iotUIRacionPrg: return QStringLiteral("Program.Racion.GroupID");
    case iotUIPremixPrg: return QStringLiteral("Program.Premix.GroupID");
    default: return {};
    }
}

// Empties what was derived from the package but leaves the importer itself in place; LoadPackage
// replaces it.
void TdmXMLImportWizard::Clear()
{
    FIsLoadedPackage = false;
    FImportPerformed = false;
    FIsObjHightlight = false;
    FBadImpObjectList.clear();
    FImpRootObjList = nullptr;
    FPackageInfo.Clear();
    mdsImpObjects.Close();
}

// Replaces the importer. The flag and the main list are set again only after the file was read and
// its kind accepted, so a failure at any earlier step leaves the model without a package.
void TdmXMLImportWizard::LoadPackage()
{
    FImportPerformed = false;
    FIsLoadedPackage = false;
    FBadImpObjectList.clear();
    FImpRootObjList = nullptr;
    FImporter.reset(); // commits what an earlier import wrote
    try {
        FImporter = FMakeImporter();
        // The callbacks look up OnProgressStep and FPrompt when they are called, so a progress
        // handler assigned after loading still gets the steps.
        FImporter->OnProgress = [this](TImporter&, TImportingObjectHolder*) {
            if (OnProgressStep)
                OnProgressStep();
        };
        FImporter->OnMessage = [this](const QString& text) {
            if (FPrompt)
                FPrompt(text, CONFMSG_INFO, TMsgButtons::Default);
        };
        FImporter->LoadFile(FPackageFileName, etPktHeader);
        CheckPackageKind();
    } catch (...) {
        // A refused or half-read package must not stay reachable: without an importer
        // GetMainImportType falls back to iotPktHeader and the checks before importing answer
        // false.
        FImporter.reset();
        throw;
    }
    FImpRootObjList = &FImporter->RootImporter()->GetOrCreateObjectList(GetMainImportType());
    FIsLoadedPackage = true;
}

// Compares the root importer's main type and its AddInfo with what the window expects, so it can
// run only after LoadFile. A window opened as iotUINone accepts any package.
void TdmXMLImportWizard::CheckPackageKind() const
{
    if (FImportingObjTypeUI == iotUINone)
        return;
    // Several kinds share one main type and differ by AddInfo. The list names the values that are
    // refused, not those that fit: for iotUIRecipe a root of type iotRcp with 22 is refused, while
    // 21, or a value absent from the list, passes.
    struct TFit {
        TImportingObjectType Main;
        std::vector<int> ForeignAddInfo;
    };
    static const std::map<TImportingObjectTypeUI, TFit> fits = {
        {iotUIQlt, {iotQlt, {}}},
        {iotUIProd, {iotProd, {}}},
        {iotUIRaw, {iotRaw, {}}},
        {iotUIPriceList, {iotPriceList, {}}},
        {iotUIRecipe, {iotRcp, {22, 23, 24}}},
        {iotUIRacion, {iotRcp, {21, 22, 23}}},
        {iotUIPremix, {iotRcp, {21, 23, 24}}},
        {iotUIConcentrate, {iotRcp, {21, 22, 24}}},
        {iotUIFeedPrg, {iotFeedPrg, {2, 3}}},
        {iotUIRacionPrg, {iotFeedPrg, {1, 3}}},
        {iotUIPremixPrg, {iotFeedPrg, {1, 2}}},
    };
    const auto it = fits.find(FImportingObjTypeUI);
    if (it == fits.end())
        return;
    const TAbstObjImporter* root = FImporter->RootImporter();
    const auto& foreign = it->second.ForeignAddInfo;
    if (root->MainImportType() != it->second.Main || std::find(foreign.begin(), foreign.end(), root->AddInfo()) != foreign.end())
        throw EPackageKindRefused(LC("В выбранном файле отсутствуют объекты необходимого типа."));
}

void TdmXMLImportWizard::BuildData(const QString& packageFileName)
{
    // Nothing of the package loaded before stays when this one fails.
    Clear();
    FPackageFileName = packageFileName;
    LoadPackage();
    // While the counter is above zero SelChanged returns at once, so filling the table cannot be
    // taken for a user's tick. The inner block ends before the counter drops, so the controls are
    // switched on again while the model still counts as building.
    ++FDataBuilding;
    {
        TControlsScope controls(mdsImpObjects);
        FPackageInfo.Fill(FImporter->PacketHeader());
        FillRows();
    }
    --FDataBuilding;
    RebuildBadImpObjectList();
}

// The table is left alone, so its rows now refer to the new importer's holders through the ID
// field. Does nothing before a first BuildData has given a file name.
void TdmXMLImportWizard::ReopenXMLPackage()
{
    if (FPackageFileName.isEmpty())
        return;
    // Committed here so that a failing commit reaches the caller.
    if (FImporter && FImporter->Store().Active())
        FImporter->Store().Commit();
    LoadPackage();
    RebuildBadImpObjectList();
}

// iotPktHeader stands for "nothing loaded" here; it equals none of the types the callers test for.
TImportingObjectType TdmXMLImportWizard::GetMainImportType() const
{
    return FImporter && FImporter->RootImporter() ? FImporter->RootImporter()->MainImportType() : iotPktHeader;
}

std::vector<int> TdmXMLImportWizard::ImportedObjectsMessages() const
{
    constexpr int kFeedPrgListImported = 1037, kRcpListImported = 1038, kDctObjectsImported = 1039;
    // The package's root kind, by the importer of its main objects.
    const TExportType root = FImporter && FImporter->RootImporter() ? FImporter->RootImporter()->GetExportType() : etPktHeader;
    if (root == etFeedPrg)
        return {kFeedPrgListImported, kRcpListImported};
    if (root == etRcp)
        return {kRcpListImported};
    // Also the answer when no importer is loaded, since the root kind is then etPktHeader.
    return {kDctObjectsImported};
}

// The order of the AddField calls is the order in which FillRows lists its values; a field added
// here needs its value at the same place there.
void TdmXMLImportWizard::CreateFields()
{
    const bool recipes = GetMainImportType() == iotRcp;
    const auto shown = [](TField& f, const QString& label, int width) {
        f.SetDisplayLabel(label);
        f.SetDisplayWidth(width);
    };
    TField& sel = mdsImpObjects.AddField(kSel, ftInteger);
    shown(sel, LC("Выб."), 10);
    // Text entered into the tick goes to SelChanged, which stores the value itself once its checks
    // have passed.
    sel.OnSetText = [this](TField* f, const QString& text) { SelChanged(f, text); };
    mdsImpObjects.AddField(kID, ftInteger).SetVisible(false);
    // 38 characters hold a GUID with its braces: 32 digits, 4 hyphens and 2 braces.
    mdsImpObjects.AddField(kGUID, ftString, 38).SetVisible(false);
    shown(mdsImpObjects.AddField(kName, ftString, 256), LC("Наименование"), 60);
    if (recipes)
        shown(mdsImpObjects.AddField(kNested, ftBoolean), LC(" Вложенный рецепт"), 25);
    shown(mdsImpObjects.AddField(kState, ftInteger), LC("Уже есть в БД"), 25);
    if (recipes)
        mdsImpObjects.AddField(kHighlight, ftBoolean).SetVisible(false);
}

// The fields are made anew for each package because their number depends on the main type: seven
// for recipes, five otherwise. The table has to be closed for that and opened before rows are
// appended.
void TdmXMLImportWizard::FillRows()
{
    mdsImpObjects.Close();
    mdsImpObjects.ClearFields();
    CreateFields();
    mdsImpObjects.Open();
    const bool recipes = GetMainImportType() == iotRcp;
    std::vector<std::vector<QVariant>> rows;
    rows.reserve(size_t(FImpRootObjList->Count()));
    for (int i = 0; i < FImpRootObjList->Count(); ++i) {
        const TImportingObjectHolder* h = (*FImpRootObjList)[i];
        // An undecided object starts without a tick, just like an ignored one; the two differ only
        // in the holder's action.
        std::vector<QVariant> row{h->Action() == oaMapOnExisting || h->Action() == oaAddAsNew ? 1 : 0, h->SrcID(),
                                  h->SrcGUID().toString(QUuid::WithBraces).toUpper(), h->Name()};
        if (recipes)
            row.push_back(h->HasOwnerRcp());
        row.push_back(h->IsObjectExists() ? 1 : 0);
        if (recipes)
            row.push_back(false);
        rows.push_back(std::move(row));
    }
    mdsImpObjects.AppendRows(std::move(rows));
}

// Works the map out from scratch, so it has to be called after each change of decisions. The map
// holds pointers into the importer and owns nothing.
void TdmXMLImportWizard::RebuildBadImpObjectList()
{
    FBadImpObjectList.clear();
    if (!FImporter || !FIsLoadedPackage)
        return;
    std::vector<TImportingObjectType> types;
    FImporter->GetImportingObjectsTypesList(types);
    const TImportingObjectType main = GetMainImportType();
    for (TImportingObjectType t : types) {
        // Recipes get an entry only in a package of feed programmes. Where they are the main
        // objects themselves they are decided by their ticks, and feed programmes get no entry in
        // any package.
        if (t == iotPktHeader || t == iotFeedPrg || (t == iotRcp && main != iotFeedPrg))
            continue;
        TImportingObjectList& list = FImporter->GetImportingObjectsList(t);
        if (list.HasUnmappedObjects())
            FBadImpObjectList[t] = &list;
    }
}

TImportingObjectHolder* TdmXMLImportWizard::CurrObj() const
{
    if (!FImpRootObjList || !mdsImpObjects.Active() || mdsImpObjects.IsEmpty())
        return nullptr;
    return FImpRootObjList->GetByID(mdsImpObjects.FieldByName(kID).AsInteger());
}

// Counts the ticks in the table, not the holders' actions. The field reference reads whichever row
// the scope has been set to, so the user's row need not be moved. ProgressStepCount builds on
// this: 4 ticks give 7 steps.
int TdmXMLImportWizard::ImpObjCount() const
{
    if (!mdsImpObjects.Active())
        return 0;
    int count = 0;
    const TField& sel = mdsImpObjects.FieldByName(kSel);
    for (int row = 0, n = mdsImpObjects.Rows().DisplayRowCount(); row < n; ++row) {
        const TDataSet::TRecordScope scope(mdsImpObjects, row);
        if (scope.Valid() && sel.AsInteger() == 1)
            ++count;
    }
    return count;
}

bool TdmXMLImportWizard::IsAllObjectsHasAssignedAction() { return FImporter && FImporter->IsAllObjectsHasAssignedAction(); }

bool TdmXMLImportWizard::CheckBeforeImporting(QString& msg)
{
    if (!FImporter) {
        // With no importer the caller gets a refusal with an empty message.
        msg.clear();
        return false;
    }
    return FImporter->CheckBeforeImporting(msg);
}

bool TdmXMLImportWizard::RowOfID(int id) { return mdsImpObjects.Locate(kID, id); }

// Writes the tick of the current row and posts it, joining an edit that is already open. The
// holder is not touched, and the caller must have moved to the right row first.
void TdmXMLImportWizard::SetSel(int sel)
{
    if (!mdsImpObjects.IsEditing())
        mdsImpObjects.Edit();
    mdsImpObjects.FieldByName(kSel).SetValue(sel);
    mdsImpObjects.Post();
}

TObjectAction TdmXMLImportWizard::TickedAction(const TImportingObjectHolder& h) const
{
    return h.IsObjectExists() ? oaMapOnExisting : oaAddAsNew;
}

// Handles a tick changed by the user: refuses to clear a recipe that others need, stores the tick,
// lets nested recipes follow, then sets the holder's action. EAbort tells the caller that the
// change was not accepted.
void TdmXMLImportWizard::SelChanged(TField* field, const QString& text)
{
    if (FDataBuilding > 0 || !FImpRootObjList)
        return;
    const auto hourGlass = HourGlassScope();
    const int id = mdsImpObjects.FieldByName(kID).AsInteger();
    TImportingObjectHolder* h = FImpRootObjList->GetByID(id);
    if (!h)
        return;
    // Anything but "1" counts as clearing the tick, an empty text included.
    const bool select = text.trimmed() == QLatin1String("1");
    const int before = field->AsInteger();
    if (!select) {
        // A recipe that recipes to be added contain must come with them.
        std::vector<int> owners;
        h->GetOwnerRcpID(owners);
        QString names;
        // Only owners about to be added as new hold the recipe back. The limit counts examined
        // owners, not hits: with 20 owners, the last three are not looked at.
        for (size_t i = 0; i < owners.size() && i < size_t(kOwnerRecipesExamined); ++i)
            if (const TImportingObjectHolder* owner = FImpRootObjList->GetByID(owners[i]); owner && owner->Action() == oaAddAsNew)
                names += QLatin1Char('"') + owner->Name() + QStringLiteral("\"\r\n");
        if (!names.isEmpty()) {
            // The edit is dropped before the message appears, so the row already shows its old
            // tick while the user reads it.
            mdsImpObjects.Cancel();
            if (FPrompt)
                FPrompt(Fmt(LC("Данный рецепт обязателен к импорту т.к. входит в ингредиентный состав следующих импортируемых рецептов:\r\n%s"),
                            names),
                        CONFMSG_WARNING, TMsgButtons::Default);
            throw EAbort();
        }
    }
    field->SetValue(select ? 1 : 0);
    // Posted before the nested recipes are handled, because RowOfID moves the current row away
    // from this one.
    mdsImpObjects.Post();

    std::vector<int> children;
    if (h->GetChildRcpID(children) > 0) {
        // When ticking, an ignored child contradicts; when clearing, any child that is not
        // ignored. One is enough to make all of them follow. With children B undecided and C
        // ignored, a tick sets both to oaAddAsNew; with B alone nothing follows.
        const auto contradicts = [&](const TImportingObjectHolder* c) { return select ? c->Action() == oaIgnore : c->Action() != oaIgnore; };
        bool found = false;
        for (auto it = children.rbegin(); it != children.rend() && !found; ++it)
            if (const TImportingObjectHolder* c = FImpRootObjList->GetByID(*it))
                found = contradicts(c);
        // Ticking takes the children along without asking. Clearing asks first, and only the
        // answer No keeps them; without a prompt they are cleared too.
        const bool follow = found && (select || !FPrompt
                                      || FPrompt(LC("Отменить также импорт рецептов вложенных в данный рецепт?"), CONFMSG_QUESTION,
                                                 TMsgButtons::YesNo)
                                             != TMsgAnswer::No);
        if (follow) {
            TControlsScope controls(mdsImpObjects);
            for (int childID : children)
                if (TImportingObjectHolder* c = FImpRootObjList->GetByID(childID)) {
                    c->SetAction(select ? oaAddAsNew : oaIgnore);
                    if (RowOfID(childID))
                        SetSel(select ? 1 : 0);
                }
            RowOfID(id);
        }
    }
    try {
        h->SetAction(select ? TickedAction(*h) : oaIgnore);
    } catch (const EAbort&) {
        // "add as new" refused after its message: the tick goes back.
        RowOfID(id);
        SetSel(before);
        RebuildBadImpObjectList();
        throw;
    }
    RebuildBadImpObjectList();
    if (select)
        FImporter->FindByNames(true);
    if (OnImportObjectListChanged)
        OnImportObjectListChanged(&mdsImpObjects);
}

// Sets the ticks row by row past SelChanged, so no owner check is made and no question about
// nested recipes is asked.
void TdmXMLImportWizard::SelectAllObjListToImport(bool clearAll)
{
    if (!FImpRootObjList || !mdsImpObjects.Active())
        return;
    const int target = clearAll ? 0 : 1;
    bool changed = false;
    {
        TControlsScope controls(mdsImpObjects);
        // 0 stands for "no row to come back to"; the loop below moves the current row.
        const int current = mdsImpObjects.IsEmpty() ? 0 : mdsImpObjects.FieldByName(kID).AsInteger();
        for (mdsImpObjects.First(); !mdsImpObjects.Eof(); mdsImpObjects.Next()) {
            if (mdsImpObjects.FieldByName(kSel).AsInteger() == target)
                continue;
            TImportingObjectHolder* h = FImpRootObjList->GetByID(mdsImpObjects.FieldByName(kID).AsInteger());
            if (!h)
                continue;
            try {
                // The holder comes before the tick, so that a refusal leaves both alone. Ticking
                // rows 1, 0, 0 with the third refused ends as 1, 1, 0.
                h->SetAction(clearAll ? oaIgnore : TickedAction(*h));
            } catch (const EAbort&) {
                continue; // refused after its message: the row stays as it was
            }
            SetSel(target);
            changed = true;
        }
        if (current)
            RowOfID(current);
    }
    RebuildBadImpObjectList();
    if (changed && OnImportObjectListChanged)
        OnImportObjectListChanged(&mdsImpObjects);
}

// The holder already carries the decision; only the tick has to catch up. This matters when a
// resolver page shows the main list itself, which is tested by comparing addresses. Mapping an
// object or returning it to undecided leaves the tick as it is.
void TdmXMLImportWizard::DoChangedActionBadObject(TImportingObjectHolder* badObj, TObjectAction, TObjectAction newAction)
{
    if (badObj && FImpRootObjList && &badObj->Owner() == FImpRootObjList && (newAction == oaAddAsNew || newAction == oaIgnore)
        && mdsImpObjects.Active()) {
        TControlsScope controls(mdsImpObjects);
        const int current = mdsImpObjects.IsEmpty() ? 0 : mdsImpObjects.FieldByName(kID).AsInteger();
        if (RowOfID(badObj->SrcID()))
            SetSel(newAction == oaAddAsNew ? 1 : 0);
        if (current)
            RowOfID(current);
    }
    RebuildBadImpObjectList();
}

// Marks the recipes nested in the current one, or those that contain it, after clearing the
// previous marks; ohtNone only clears. Packages without the highlight field are left alone.
void TdmXMLImportWizard::SetObjHighlight(TObjHighlightType type)
{
    TImportingObjectHolder* h = CurrObj();
    if (!h || !mdsImpObjects.FindField(kHighlight))
        return;
    TControlsScope controls(mdsImpObjects);
    // Remembered because both loops move the current row; the last line returns to it.
    const int id = h->SrcID();
    if (FIsObjHightlight) {
        for (mdsImpObjects.First(); !mdsImpObjects.Eof(); mdsImpObjects.Next())
            if (mdsImpObjects.FieldByName(kHighlight).AsBoolean()) {
                mdsImpObjects.Edit();
                mdsImpObjects.FieldByName(kHighlight).SetValue(false);
                mdsImpObjects.Post();
            }
        FIsObjHightlight = false;
    }
    std::vector<int> ids;
    if (type == ohtNestedRcp)
        h->GetChildRcpID(ids);
    else if (type == ohtParentRcp)
        h->GetOwnerRcpID(ids);
    for (int other : ids)
        if (RowOfID(other)) {
            mdsImpObjects.Edit();
            mdsImpObjects.FieldByName(kHighlight).SetValue(true);
            mdsImpObjects.Post();
            // Set only when a row was really marked, which spares the next call a pass over the
            // table when there is nothing to clear.
            FIsObjHightlight = true;
        }
    RowOfID(id);
}

void TdmXMLImportWizard::MakeImport(int groupIDToImport)
{
    if (!FImporter || !FIsLoadedPackage)
        throw EImportError(QStringLiteral("No exchange package is loaded."));
    // No folder chosen (0): the home folder stays.
    if (const QString param = GroupParameterOf(FImportingObjTypeUI); !param.isEmpty() && groupIDToImport != 0)
        FImporter->Parameters().SetValue(param, groupIDToImport);
    FImporter->MakeImport();
    ReopenXMLPackage();
    if (OnProgressStep)
        OnProgressStep();
    // Must come after the reopening, because LoadPackage resets this flag. If the import or the
    // reopening throws, it stays false.
    FImportPerformed = true;
}
