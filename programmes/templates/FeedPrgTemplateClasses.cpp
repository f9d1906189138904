/*
 * Holds feed programme templates in memory, where a template owns its phases and a phase owns its
 * parameter rows, and turns a template into the recipes of a new programme. Edits set change flags
 * or put removed keys on deletion lists; saving writes just what these record, in one transaction,
 * and clears them afterwards. A change that bypasses both is therefore lost at the next save. The
 * dictionary loads templates, folders and phases through TFeedPrgTemplateStore, and computed
 * parameters get their values from scripts that read the other rows of the same phase. The lists
 * of enumerated values serve to check input, and the registration at the end hands the lists and
 * the dictionary to the application.
 */
#include "programmes/templates/FeedPrgTemplateClasses.h"

#include "dictionaries/raw/RawInputNorms.h"

#include "dictionaries/framework/AppContext.h"
#include "dictionaries/raw/RawInputNorms.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/RefDatabase.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "formulas/rations/RacionServices.h"
#include "formulas/rations/RcpParamScripts.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "programmes/MultiBlendDataModule.h"
#include "programmes/storage/FeedPrgTemplateStore.h"
#include "recipes/model/RacionRcpData.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// Exact comparison in which NaN equals nothing, not even another NaN, so setting NaN counts as a
// change each time.
bool SameValue(double a, double b)
{
    return !std::isnan(a) && !std::isnan(b) && a == b;
}

// The phase's parameters as a parameter script reads them.
class TItemParamSource : public IParamValueSource {
public:
    // Keeps a reference to the phase, so it must not outlive it; ScriptValue creates one on the
    // stack for a single calculation.
    explicit TItemParamSource(const TFeedPrgTemplateItem& item) : FItem(item) {}
    double GetParamValue(int paramID) override
    {
        // Value() and not the stored number: a parameter that is itself computed runs its own
        // script here. A parameter the phase lacks reads as 0.
        const TFeedPrgTemplateItemRow* row = FItem.GetRowByParamID(paramID);
        return row ? row->Value() : 0;
    }

private:
    const TFeedPrgTemplateItem& FItem;
};

// What a template row does to a ration's factorial engine (parameters 24
// and 25 are the ration's own and not taken from a template).
void ApplyToEngine(TRacionFactorialEngine& engine, int paramID, double value)
{
    // Built once, at the first call. A parameter that is neither here nor handled by the two
    // branches below is passed over without a word.
    static const std::map<int, TFactorialEngineParams> kParams = {
        {RacionParamIDs::BodyWeight, fepBodyWeight},   {RacionParamIDs::GrowthSpeed, fepGrowthSpeed},
        {RacionParamIDs::BodyTemp, fepBodyTemp},       {RacionParamIDs::BeastWay, fepBeastWay},
        {RacionParamIDs::ConcFeed, fepConcFeed},       {RacionParamIDs::EnvTemp, fepEnvTemp},
        {RacionParamIDs::EnvHumidity, fepEnvHumidity}, {RacionParamIDs::Udoi, fepUdoi},
        {RacionParamIDs::CalfBornWeight, fepCalfBornWeight}, {RacionParamIDs::StelDay, fepStelDay},
        {RacionParamIDs::OtelDay, fepOtelDay},         {RacionParamIDs::MilkFat, fepMilkFat},
        {RacionParamIDs::MilkProtein, fepMilkProtein}, {RacionParamIDs::DryCowPhase, fepDryCowPhase},
    };
    if (paramID == RacionParamIDs::BeastMaintenanceType) {
        // Rounded half to even, and kept within the three kinds of housing.
        const int kind = std::clamp(static_cast<int>(std::nearbyint(value)), 0, 2);
        // Examples: 0.5 gives 0, 1.5 gives 2, and 7 is cut to 2, so the cast gets a number from 0
        // to 2.
        engine.SetBeastMaintenanceType(static_cast<TRacionBeastMaintenanceType>(kind));
    } else if (paramID == RacionParamIDs::IsDryCow) {
        // Any value other than 0 counts as yes.
        engine.SetParams(fepIsDryCow, value != 0);
    } else if (auto it = kParams.find(paramID); it != kParams.end()) {
        // These two go in as whole numbers with the fraction cut off, so 2.9 becomes 2; the rest
        // keep their fraction.
        if (paramID == RacionParamIDs::BeastWay || paramID == RacionParamIDs::DryCowPhase)
            engine.SetParams(it->second, static_cast<int>(std::trunc(value)));
        else
            engine.SetParams(it->second, value);
    }
}

} // namespace

// ---------------------------------------------------------------------------
// TFeedPrgTemplateItemRow

TFeedPrgTemplateItemRow::TFeedPrgTemplateItemRow(TFeedPrgTemplateItem* owner, int paramID, double value)
    : FOwner(owner), FParamID(paramID), FValue(value)
{
}

// Goes up from the row through its phase to the template, which looks the parameter up in the
// application's dictionary. Null if one of these links is missing or the id is unknown, so callers
// have to check.
const TRcpParam* TFeedPrgTemplateItemRow::Param() const
{
    return FOwner && FOwner->Owner() ? FOwner->Owner()->ParamByID(FParamID) : nullptr;
}

QString TFeedPrgTemplateItemRow::ParamName() const
{
    const TRcpParam* param = Param();
    return param ? param->Name() : QString();
}

// An unknown parameter counts as a simple one, which makes Value() return the stored number
// instead of asking for a script.
TRacionParamType TFeedPrgTemplateItemRow::ParamType() const
{
    const TRcpParam* param = Param();
    return param ? param->ParamType() : rptSimpleParam;
}

TRacionParamDataType TFeedPrgTemplateItemRow::ParamDataType() const
{
    const TRcpParam* param = Param();
    return param ? param->DataType() : rpdtDouble;
}

// A simple parameter gives its stored number; any other kind is calculated anew by ScriptValue at
// each call, so the result follows changes to the phase's other rows. StoredValue() is the way to
// the number without a script.
double TFeedPrgTemplateItemRow::Value() const
{
    if (ParamType() != rptSimpleParam && FOwner && FOwner->Owner())
        return FOwner->Owner()->ScriptValue(*FOwner, FParamID);
    return FValue;
}

// Changes the stored number. For a computed parameter Value() goes on returning the script's
// result.
void TFeedPrgTemplateItemRow::SetValue(double value)
{
    if (SameValue(FValue, value))
        return;
    FValue = value;
    FModified = true;
}

// Frees this row, so neither the row nor a pointer to it may be used after the call.
void TFeedPrgTemplateItemRow::Delete()
{
    FOwner->RemoveRow(this, true);
}

// ---------------------------------------------------------------------------
// TFeedPrgTemplateItem

TFeedPrgTemplateItem::TFeedPrgTemplateItem(TFeedPrgTemplate* owner) : FOwner(owner) {}

TFeedPrgTemplateItem::~TFeedPrgTemplateItem() = default;

// Like the setters below, it compares first, so that assigning the same value doesn't make the
// phase count as changed.
void TFeedPrgTemplateItem::SetID(int value)
{
    if (FID != value) {
        FID = value;
        FModified = true;
    }
}

void TFeedPrgTemplateItem::SetName(const QString& value)
{
    if (FName != value) {
        FName = value;
        FModified = true;
    }
}

void TFeedPrgTemplateItem::SetName4Report(const QString& value)
{
    if (FName4Report != value) {
        FName4Report = value;
        FModified = true;
    }
}

// Looks the kind up at each call instead of keeping a pointer, so a reload of the animal
// dictionary leaves nothing stale here.
TBeast* TFeedPrgTemplateItem::Beast() const
{
    return FOwner && FBeastID != 0 ? FOwner->BeastByID(FBeastID) : nullptr;
}

QString TFeedPrgTemplateItem::BeastName() const
{
    const TBeast* beast = Beast();
    return beast ? beast->Name() : QString();
}

// Replaces the whole set of rows: values typed in for the old kind are lost, even for parameters
// that both kinds share, and the new rows start at 0. With beastID 0 the phase ends up without
// rows.
void TFeedPrgTemplateItem::SetBeast(int beastID)
{
    if (beastID == FBeastID)
        return;
    FBeastID = beastID;
    // The rows of the old kind go, also from the database at the next save.
    while (!FRows.empty())
        RemoveRow(FRows.back().get(), true);
    if (beastID != 0 && FOwner) {
        // The list can name a parameter twice when it is inherited, hence the check. A parameter
        // may now be both on the deletion list and among the rows, which Write allows for by
        // deleting first.
        for (const int paramID : TFeedPrgTemplateStore(FOwner->Database(), nullptr).BeastParams(beastID))
            if (!ContainParm(paramID))
                AddRow(paramID, 0);
    }
    FModified = true;
}

void TFeedPrgTemplateItem::SetProdID(int value)
{
    if (FProdID != value) {
        FProdID = value;
        FModified = true;
    }
}

void TFeedPrgTemplateItem::SetSequenceID(int value)
{
    if (FSequenceID != value) {
        FSequenceID = value;
        FModified = true;
    }
}

TFeedPrgTemplateItemRow* TFeedPrgTemplateItem::GetRowByParamID(int paramID) const
{
    for (const auto& row : FRows)
        if (row->ParamID() == paramID)
            return row.get();
    return nullptr;
}

// Returns the existing row if there is one and then ignores the value passed in; a caller that
// wants the value set must call SetValue, as TFeedPrgTemplate::SetValue does. This keeps a
// parameter from appearing twice in a phase.
TFeedPrgTemplateItemRow* TFeedPrgTemplateItem::AddRow(int paramID, double value)
{
    if (TFeedPrgTemplateItemRow* row = GetRowByParamID(paramID))
        return row;
    FRows.push_back(std::make_unique<TFeedPrgTemplateItemRow>(this, paramID, value));
    // New rows go to the end of the list; the parameter's sequence number is copied but the rows
    // are not sorted by it here.
    if (const TRcpParam* param = FOwner ? FOwner->ParamByID(paramID) : nullptr)
        FRows.back()->SetSequenceID(param->SequenceID());
    return FRows.back().get();
}

// Frees the row. With remember set, the parameter goes on the deletion list, once, so that the
// next save removes it from the database as well. A row of another phase is ignored.
void TFeedPrgTemplateItem::RemoveRow(TFeedPrgTemplateItemRow* row, bool remember)
{
    auto it = std::find_if(FRows.begin(), FRows.end(), [row](const auto& r) { return r.get() == row; });
    if (it == FRows.end())
        return;
    // Has to happen before the erase, after which row points to freed memory.
    if (remember && std::find(FDeletedRows.begin(), FDeletedRows.end(), row->ParamID()) == FDeletedRows.end())
        FDeletedRows.push_back(row->ParamID());
    FRows.erase(it);
}

// The deletion list counts too: removing a row sets no flag on the phase and leaves no row behind
// to carry one.
bool TFeedPrgTemplateItem::HasUnsavedChanges() const
{
    if (FModified || !FDeletedRows.empty())
        return true;
    return std::any_of(FRows.begin(), FRows.end(), [](const auto& row) { return row->Modified(); });
}

// Draws a key from the database just for a phase that has none, so a loaded phase keeps its own.
void TFeedPrgTemplateItem::InitKey()
{
    if (FID == 0 && FOwner)
        FID = TFeedPrgTemplateStore::NewPhaseKey(FOwner->Database());
}

// Makes this phase a copy that is stored separately from its source.
void TFeedPrgTemplateItem::Assign(const TFeedPrgTemplateItem& source)
{
    // Cleared first, because InitKey leaves an existing key alone and the copy would otherwise be
    // saved over another phase.
    FID = 0;
    InitKey();
    FName = source.FName;
    FName4Report = source.FName4Report;
    FBeastID = source.FBeastID;
    FProdID = source.FProdID;
    FSequenceID = source.FSequenceID;
    FModified = true;
    FRows.clear();
    for (const auto& row : source.FRows) {
        // Copies the stored number, not Value(), so that a script's momentary result isn't taken
        // for input.
        TFeedPrgTemplateItemRow* copy = AddRow(row->ParamID(), row->StoredValue());
        // The rows have to be written under the new key even though their values equal the
        // source's.
        copy->SetModified(true);
    }
}

// Swaps with the left neighbour and renumbers. False means the phase is already first or is not in
// its template, where IndexOf gives -1.
bool TFeedPrgTemplateItem::MoveLeft()
{
    const int index = FOwner->IndexOf(this);
    if (index <= 0)
        return false;
    std::swap(FOwner->FItems[static_cast<size_t>(index)], FOwner->FItems[static_cast<size_t>(index - 1)]);
    // The order survives a reload through the sequence numbers alone, so swapping the pointers
    // isn't enough.
    FOwner->Reorder(0);
    return true;
}

bool TFeedPrgTemplateItem::MoveRight()
{
    const int index = FOwner->IndexOf(this);
    if (index < 0 || index + 1 >= static_cast<int>(FOwner->FItems.size()))
        return false;
    std::swap(FOwner->FItems[static_cast<size_t>(index)], FOwner->FItems[static_cast<size_t>(index + 1)]);
    FOwner->Reorder(0);
    return true;
}

// Takes the phase out of its template and puts its key on the template's deletion list; the
// database row goes at the template's next save. The object is destroyed before the call returns.
void TFeedPrgTemplateItem::Delete()
{
    // Copied because the phase's own members are gone once Detach has returned.
    TFeedPrgTemplate* owner = FOwner;
    if (std::find(owner->FDeletedItems.begin(), owner->FDeletedItems.end(), FID) == owner->FDeletedItems.end())
        owner->FDeletedItems.push_back(FID);
    owner->Detach(this); // frees this phase
}

// Builds the rows directly instead of through AddRow, since the stored rows bring their sequence
// numbers with them. Flags and deletion list are reset, so a freshly loaded phase counts as
// unchanged.
void TFeedPrgTemplateItem::LoadRows(const std::vector<TFeedPrgTemplateValueRow>& rows)
{
    FRows.clear();
    FDeletedRows.clear();
    for (const TFeedPrgTemplateValueRow& stored : rows) {
        auto row = std::make_unique<TFeedPrgTemplateItemRow>(this, stored.ParamID, stored.Value);
        row->SetSequenceID(stored.SequenceID);
        row->SetModified(false);
        FRows.push_back(std::move(row));
    }
    FModified = false;
}

// Sends the phase's pending changes without clearing any flag, so after a rollback the same
// changes can be written again. MarkSaved does the clearing.
void TFeedPrgTemplateItem::Write(const TFeedPrgTemplateStore& store) const
{
    // The phase row comes before its values, which refer to it by its key.
    if (FModified)
        store.WritePhase({FID, FOwner->ID(), FBeastID, FProdID, FSequenceID, FName});
    // Deleting before writing matters when a parameter was removed and added again: in the reverse
    // order the new value would be deleted too.
    store.DeletePhaseValues(FID, FDeletedRows);
    std::vector<std::pair<int, double>> values;
    // A computed parameter stores what its script yields now.
    for (const auto& row : FRows)
        if (row->Modified())
            values.emplace_back(row->ParamID(), row->Value());
    store.WritePhaseValues(FID, values);
}

// To be called after the writing has succeeded; earlier, a failure would leave changes that no
// later save picks up.
void TFeedPrgTemplateItem::MarkSaved()
{
    FModified = false;
    FDeletedRows.clear();
    for (const auto& row : FRows)
        row->SetModified(false);
}

// ---------------------------------------------------------------------------
// TFeedPrgTemplate

TFeedPrgTemplate::TFeedPrgTemplate(TBaseDct* owner) : TAbstDctObject(owner)
{
    // A template without an owner is accepted, but needs a context from elsewhere before it uses
    // the database, as CreateNew shows. An owner of another type is refused here and not at some
    // later cast.
    if (owner && !dynamic_cast<TFeedPrgTemplateDct*>(owner))
        throw Exception(QStringLiteral("Owner of TFeedPrgTemplate must be a TFeedPrgTemplateDct"));
    FModified = false;
}

TFeedPrgTemplate::~TFeedPrgTemplate() = default;

TFbDatabase* TFeedPrgTemplate::Database() const
{
    return Context().MainDatabase();
}

// Null for id 0, for an unknown kind and when there is no animal dictionary.
TBeast* TFeedPrgTemplate::BeastByID(int id) const
{
    const TBeastDct* beasts = Context().FirstUseDct<TBeastDct>(OwnedDct::BeastDct);
    return beasts && id != 0 ? beasts->Find(id) : nullptr;
}

const TRcpParam* TFeedPrgTemplate::ParamByID(int id) const
{
    const TRcpParamsDct* params = AppRcpParamsDct(Context());
    return params ? params->Find(id) : nullptr;
}

// Without a script list the stored number is the best available answer, or 0 if the phase has no
// such row. Otherwise the script runs with the phase as the source of its parameters.
double TFeedPrgTemplate::ScriptValue(const TFeedPrgTemplateItem& item, int paramID) const
{
    TRcpParamScriptList* scripts = AppRcpParamScriptList(Context());
    const TFeedPrgTemplateItemRow* row = item.GetRowByParamID(paramID);
    if (!scripts)
        return row ? row->StoredValue() : 0;
    TItemParamSource source(item);
    return scripts->CalcScriptValue(source, paramID);
}

TBeast* TFeedPrgTemplate::Beast() const
{
    return BeastByID(FBeastID);
}

QString TFeedPrgTemplate::BeastName() const
{
    const TBeast* beast = Beast();
    return beast ? beast->Name() : QString();
}

void TFeedPrgTemplate::SetBeastID(int value)
{
    if (FBeastID != value) {
        FBeastID = value;
        FModified = true;
    }
}

void TFeedPrgTemplate::SetCalcMethod(int value)
{
    if (FCalcMethod != value) {
        FCalcMethod = value;
        FModified = true;
    }
}

// Asks the owning dictionary first and falls back on the application's one for a template without
// an owner. An unknown method gives an empty name.
QString TFeedPrgTemplate::CalcMethodName() const
{
    const auto* dct = dynamic_cast<const TFeedPrgTemplateDct*>(Owner());
    if (!dct)
        dct = AppFeedPrgTemplateDct(Context());
    if (!dct)
        return QString();
    auto it = dct->CalcMethods().find(FCalcMethod);
    return it == dct->CalcMethods().end() ? QString() : it->second;
}

void TFeedPrgTemplate::SetName4RPT(const QString& value)
{
    if (FName4RPT != value) {
        FName4RPT = value;
        FModified = true;
    }
}

// Compares pointers, not keys, and gives -1 for a phase that isn't in this template.
int TFeedPrgTemplate::IndexOf(const TFeedPrgTemplateItem* item) const
{
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].get() == item)
            return static_cast<int>(i);
    return -1;
}

TFeedPrgTemplateItem* TFeedPrgTemplate::GetTemplateItemByID(int itemID) const
{
    // 0 marks a phase that has no key yet, so it must not match one.
    if (itemID == 0)
        return nullptr;
    for (const auto& item : FItems)
        if (item->ID() == itemID)
            return item.get();
    return nullptr;
}

// Ignores spaces around both names, as CheckPhases does, so in a template that passes that check
// at most one phase fits. The comparison is case-sensitive.
TFeedPrgTemplateItem* TFeedPrgTemplate::GetTemplateItemByName(const QString& name) const
{
    for (const auto& item : FItems)
        if (item->Name().trimmed() == name.trimmed())
            return item.get();
    return nullptr;
}

// Parameter ids of the phases without repeats, in the order first met: phases with 3, 5 and 5, 8
// give 3, 5, 8.
std::vector<int> TFeedPrgTemplate::GetAllRows() const
{
    std::vector<int> ids;
    for (const auto& item : FItems)
        for (const auto& row : item->Rows())
            if (std::find(ids.begin(), ids.end(), row->ParamID()) == ids.end())
                ids.push_back(row->ParamID());
    return ids;
}

// Phases that already have the parameter keep their value; the others get it with 0.
void TFeedPrgTemplate::AddParam(int paramID)
{
    for (const auto& item : FItems)
        if (!item->ContainParm(paramID))
            item->AddRow(paramID, 0);
}

void TFeedPrgTemplate::DeleteParam(int paramID)
{
    // Deleting a row changes that phase's rows and not FItems, so the loop stays valid.
    for (const auto& item : FItems)
        if (TFeedPrgTemplateItemRow* row = item->GetRowByParamID(paramID))
            row->Delete();
}

// Sets one cell, given by phase and parameter. An empty value removes the row, an unknown phase is
// ignored, and a value the parameter doesn't allow raises EInputRefused.
void TFeedPrgTemplate::SetValue(int itemID, int paramID, const QVariant& value)
{
    TFeedPrgTemplateItem* item = GetTemplateItemByID(itemID);
    if (!item)
        return;
    TFeedPrgTemplateItemRow* row = item->GetRowByParamID(paramID);
    if (value.isNull() || !value.isValid()) {
        if (row)
            row->Delete();
        return;
    }
    // Text that is no number becomes 0 here, as QVariant converts it. The checks that follow apply
    // to known parameters; an unknown one takes any number.
    const double number = value.toDouble();
    if (const TRcpParam* param = ParamByID(paramID)) {
        const QString paramName = param->Name();
        if (param->DataType() == rpdtEnum) {
            const TRcpEnumParamList* enums = AppRcpEnumParamList(Context());
            const TRcpEnumParam* list = enums ? enums->GetByParamID(paramID) : nullptr;
            // Contains gets the number without its fraction, so 2.5 would pass as 2; the last
            // comparison refuses it. A parameter without a list of values refuses everything.
            if (!list || !list->Contains(static_cast<int>(std::trunc(number))) || number != std::trunc(number))
                throw EInputRefused(Fmt(LC("Значение %s не входит в список значений параметра \"%s\"."),
                                        FloatToStr(number), paramName));
        } else if (param->DataType() == rpdtBoolean && number != 0 && number != 1) {
            throw EInputRefused(Fmt(LC("Значение %s не входит в список значений параметра \"%s\"."), FloatToStr(number),
                                    paramName));
        }
    }
    // The row is added after the checks, so a refused value leaves the phase as it was.
    if (!row)
        row = item->AddRow(paramID, number);
    row->SetValue(number);
}

// Creates a phase with its key, the parameters of its animal kind and a place in the order, and
// returns it while the template keeps ownership. Sequence numbers normally lie 10 apart, which
// leaves room to insert a phase without renumbering the ones behind it.
TFeedPrgTemplateItem* TFeedPrgTemplate::NewItem(const QString& name, int beastID, int order)
{
    auto item = std::make_unique<TFeedPrgTemplateItem>(this);
    item->InitKey();
    item->SetName(name);
    item->SetBeast(beastID);
    // Taken now because the unique_ptr is empty once the phase has been attached.
    TFeedPrgTemplateItem* made = item.get();
    const int count = static_cast<int>(FItems.size());
    // With three phases, order 0 and 1 insert; -1, 2 and anything above append. The branch below
    // can therefore rely on a phase at order + 1.
    if (order < 0 || order >= count - 1 || count == 0) {
        item->SetSequenceID(count == 0 ? 0 : FItems.back()->SequenceID() + 10);
        Attach(std::move(item));
    } else {
        // The new phase takes over the number of the one at order, which moves one place back.
        // Both numbers are read before Attach shifts the indexes.
        const int s = order == 0 ? 0 : FItems[static_cast<size_t>(order)]->SequenceID();
        const int next = FItems[static_cast<size_t>(order) + 1]->SequenceID();
        item->SetSequenceID(s);
        Attach(std::move(item), order);
        // The displaced phase gets a number halfway to its successor. With 0, 10, 20 and order 1,
        // the new phase gets 10, the displaced one 15, and the last keeps 20. If the numbers are
        // adjacent, such as 10 and 11, nothing fits between them and the tail is renumbered.
        if (next > s + 1)
            FItems[static_cast<size_t>(order) + 1]->SetSequenceID(s + (next - s) / 2);
        else
            Reorder(order);
    }
    return made;
}

// Gives phase i the number 10 * i from baseIndex on, so index 2 gets 20. SetSequenceID flags just
// the phases whose number changes, which keeps the others out of the next save.
void TFeedPrgTemplate::Reorder(int baseIndex)
{
    for (size_t i = static_cast<size_t>(std::max(baseIndex, 0)); i < FItems.size(); ++i)
        FItems[i]->SetSequenceID(10 * static_cast<int>(i));
}

// Takes ownership and points the phase at this template. An index outside the list appends. The
// sequence number is left to the caller.
void TFeedPrgTemplate::Attach(std::unique_ptr<TFeedPrgTemplateItem> item, int index)
{
    item->FOwner = this;
    if (index < 0 || index >= static_cast<int>(FItems.size()))
        FItems.push_back(std::move(item));
    else
        FItems.insert(FItems.begin() + index, std::move(item));
}

// Hands the phase over to the caller; if the result is dropped, the phase is destroyed. The
// deletion list is not touched, so removing a stored phase for good goes through
// TFeedPrgTemplateItem::Delete.
std::unique_ptr<TFeedPrgTemplateItem> TFeedPrgTemplate::Detach(TFeedPrgTemplateItem* item)
{
    auto it = std::find_if(FItems.begin(), FItems.end(), [item](const auto& i) { return i.get() == item; });
    if (it == FItems.end())
        return nullptr;
    std::unique_ptr<TFeedPrgTemplateItem> taken = std::move(*it);
    FItems.erase(it);
    return taken;
}

// Returns the first problem found as text for the user, or an empty string if there is none. Save
// and MakeRecipes both refuse to go on otherwise.
QString TFeedPrgTemplate::CheckPhases() const
{
    if (FItems.empty())
        return LC("В шаблоне нет ни одной фазы.");
    std::set<QString> names;
    for (const auto& item : FItems) {
        if (item->ProdID() == 0)
            return Fmt(LC("У фазы \"%s\" не указан продукт."), item->Name().trimmed());
        // insert reports false for a name already in the set. Names are trimmed first, so "A" and
        // "A " count as the same.
        if (!names.insert(item->Name().trimmed()).second)
            return Fmt(LC("Наименование \"%s\" повторяет уже существующее!"), item->Name().trimmed());
    }
    return QString();
}

bool TFeedPrgTemplate::MakesRations() const
{
    // all_of is true for an empty list, hence the separate test for a template without phases.
    return !FItems.empty() && std::all_of(FItems.begin(), FItems.end(), [](const auto& item) {
        return item->ProdID() == TRawInputNorms::RacionProductID;
    });
}

// Creates one recipe per phase and feeds the ration recipes with the phase's animal kind and
// parameters. Problems the engine reports are collected as warnings and don't stop the remaining
// phases; the exceptions come before the programme is changed.
QStringList TFeedPrgTemplate::MakeRecipes(TMultiBlendDM& programme,
                                          const std::function<void(TMixedFeedRcpData&, int, int)>& progress) const
{
    if (const QString refusal = CheckPhases(); !refusal.isEmpty())
        throw EInputRefused(refusal);
    if (programme.RcpCount() != 0)
        throw EInputRefused(LC("Рецепты по шаблону создаются только в новой кормовой программе."));
    // In the order of the phases, because the loop below pairs phase i with recipe i.
    std::vector<int> products;
    for (const auto& item : FItems)
        products.push_back(item->ProdID());
    programme.CreateRecipes(products, progress);
    // Each recipe takes the raws its product allows from the programme's
    // price list, with their limits; the programme's raw list follows.
    if (programme.GetHotRawListID() != 0 && programme.Host().PriceLists) {
        programme.ReloadRawFromPrice();
        for (int i = 0; i < programme.RcpCount(); ++i)
            programme.GetRcp(i)->RebuildQltLists();
    }
    QStringList warnings;
    for (size_t i = 0; i < FItems.size() && static_cast<int>(i) < programme.RcpCount(); ++i) {
        const TFeedPrgTemplateItem& item = *FItems[i];
        // Other kinds of recipe have no factorial engine and stay as CreateRecipes made them.
        auto* racion = dynamic_cast<TRacionRcpData*>(programme.GetRcp(static_cast<int>(i)));
        if (!racion)
            continue;
        TRacionFactorialEngine& engine = racion->FactorialEngine();
        engine.SetCalcMethod(FCalcMethod);
        // A phase without an animal kind leaves the recipe's own kind in place.
        if (item.BeastID() != 0)
            racion->Header().SetBeastType(item.BeastID());
        engine.InitBeastType();
        // Value() runs the scripts, so the engine gets computed parameters as they follow from the
        // phase now.
        for (const auto& row : item.Rows())
            ApplyToEngine(engine, row->ParamID(), row->Value());
        engine.InitBeastType();
        const QString complaints = engine.Make(true);
        if (!complaints.trimmed().isEmpty())
            warnings << Fmt(LC("Шаблон \"%s/%s\" содержит ошибки: %s"), item.Name(), item.BeastName(), complaints.trimmed());
    }
    return warnings;
}

// Fills the template's own fields directly, as the setters would mark it as changed. The phases
// are attached later by the dictionary's Load.
void TFeedPrgTemplate::Load(const TFeedPrgTemplateRow& row)
{
    FID = row.ID;
    FGroupID = row.GroupID;
    FSequenceID = row.SequenceID;
    FBeastID = row.BeastID;
    FName = row.Name;
    FName4RPT = row.NameForReport;
    FCalcMethod = row.CalcMethod;
    FModified = false;
}

void TFeedPrgTemplate::InitKey()
{
    if (FID == 0)
        FID = TFeedPrgTemplateStore::NewTemplateKey(Database());
}

// The template's own flag doesn't cover its phases, so these are asked one by one; a deleted phase
// shows up in the deletion list alone.
bool TFeedPrgTemplate::HasUnsavedChanges() const
{
    if (Modified() || !FDeletedItems.empty())
        return true;
    return std::any_of(FItems.begin(), FItems.end(), [](const auto& item) { return item->HasUnsavedChanges(); });
}

// Makes an empty template in the given folder, with this one's calculation method and without its
// phases.
std::unique_ptr<TAbstDctObject> TFeedPrgTemplate::CreateNew(TBaseDct* owner, int groupID) const
{
    auto tpl = std::make_unique<TFeedPrgTemplate>(owner);
    // Has to come before InitKey, which reaches the database through the context; without an owner
    // there would be none.
    if (!owner)
        tpl->WorkIn(Context());
    tpl->InitKey();
    tpl->FGroupID = groupID;
    tpl->FCalcMethod = FCalcMethod;
    // Marked as changed so that the first save writes the template's row.
    tpl->FModified = true;
    return tpl;
}

void TFeedPrgTemplate::AssignProperties(const TAbstDctObject& source)
{
    TAbstDctObject::AssignProperties(source);
    // A source of another type has given what the base class can copy, and the phases here stay
    // untouched.
    const auto* tpl = dynamic_cast<const TFeedPrgTemplate*>(&source);
    if (!tpl)
        return;
    FGroupID = tpl->FGroupID;
    FSequenceID = tpl->FSequenceID;
    FBeastID = tpl->FBeastID;
    FName4RPT = tpl->FName4RPT;
    FCalcMethod = tpl->FCalcMethod;
    // Phases of the copy are new phases: the old ones are deleted at the next save.
    for (const auto& item : FItems)
        if (std::find(FDeletedItems.begin(), FDeletedItems.end(), item->ID()) == FDeletedItems.end())
            FDeletedItems.push_back(item->ID());
    FItems.clear();
    for (const auto& item : tpl->FItems) {
        auto copy = std::make_unique<TFeedPrgTemplateItem>(this);
        // Assign draws a new key for the phase and flags its rows, so the copies are stored beside
        // the source's phases and not over them.
        copy->Assign(*item);
        Attach(std::move(copy));
    }
    FModified = true;
}

// Order matters: removed phases go first, then the template's row, then the phases that refer to
// it. Flags stay set, as in the phase's Write.
void TFeedPrgTemplate::Write(const TFeedPrgTemplateStore& store) const
{
    store.DeletePhases(FDeletedItems);
    if (Modified())
        store.WriteTemplate({ID(), GroupID(), SequenceID(), FBeastID, FCalcMethod, Name().trimmed(), FName4RPT});
    // Runs even if the template's own row is unchanged, because a phase keeps its own flags.
    for (const auto& item : FItems)
        item->Write(store);
}

void TFeedPrgTemplate::MarkSaved()
{
    FDeletedItems.clear();
    for (const auto& item : FItems)
        item->MarkSaved();
    SetModified(false);
}

// Checks the phases, writes the changes and then clears the flags. The result tells whether the
// template's own row was due for writing; a save that touched just phases returns false.
bool TFeedPrgTemplate::Save(TFbTransaction* tran)
{
    if (const QString refusal = CheckPhases(); !refusal.isEmpty())
        throw EInputRefused(refusal);
    // Read before MarkSaved resets the flag.
    const bool ownRow = Modified();
    // Everything in one transaction: a failure leaves the stored template
    // as it was, and these objects keep what is still to be written.
    TFeedPrgTemplateStore::Run(Database(), tran, [this](TFeedPrgTemplateStore& store) { Write(store); });
    // Not reached if Run throws, so the flags and deletion lists survive for another try.
    MarkSaved();
    return ownRow;
}

// The database row goes first; if that throws, the base class's Delete isn't reached.
void TFeedPrgTemplate::Delete(TFbTransaction* tran)
{
    // The phases and their values go with the template (the schema's cascade).
    TFeedPrgTemplateStore::Run(Database(), tran, [this](TFeedPrgTemplateStore& store) { store.DeleteTemplate(ID()); });
    TAbstDctObject::Delete(tran);
}

// ---------------------------------------------------------------------------
// TFeedPrgTemplateDct

TFeedPrgTemplateDct::TFeedPrgTemplateDct(const TAppContext* context, TFbTransaction* tran) : TAbstDct(context, tran)
{
    // Folder changes reach the database through this handler, as the tree reports them, and not
    // through a template's Save. It captures this, so it may run only while the dictionary exists.
    DctTree()->OnNodeDataEvent = [this](TObjectGroup* group, TNodeDataEventKind kind, TFbTransaction* tr) {
        return WriteGroup(group, kind, tr);
    };
}

TFbDatabase* TFeedPrgTemplateDct::Database() const
{
    return MainDatabaseOfDct(this);
}

// The name must match exactly, spaces included, unlike the search for a phase. The lambda can't
// end ForEach early, so the test of found keeps the first match from being overwritten.
TFeedPrgTemplate* TFeedPrgTemplateDct::GetByName(const QString& name) const
{
    TFeedPrgTemplate* found = nullptr;
    ForEach([&](TFeedPrgTemplate* tpl) {
        if (!found && tpl->Name() == name)
            found = tpl;
    });
    return found;
}

// Returns a new key when the tree asks for one and 0 for the other events. Without a transaction
// from the event, the dictionary's own is used.
int TFeedPrgTemplateDct::WriteGroup(TObjectGroup* group, TNodeDataEventKind kind, TFbTransaction* tran)
{
    const TFeedPrgTemplateStore store(Database(), tran ? tran : Tran());
    const TFeedPrgTemplateFolderRow row{group->ID(), group->ParentID(), group->SequenceID(), group->Name()};
    switch (kind) {
    case ndekGetKey:
        return TFeedPrgTemplateStore::NewFolderKey(Database());
    case ndekInsert:
        store.InsertFolder(row);
        break;
    case ndekUpdate:
        store.UpdateFolder(row);
        break;
    case ndekDelete:
        store.DeleteFolder(group->ID());
        break;
    }
    return 0;
}

// Rebuilds the dictionary: templates first, then folders, then phases with their values.
void TFeedPrgTemplateDct::Load(TFbTransaction* tran)
{
    const TFeedPrgTemplateStore store(Database(), tran);
    Clear();
    FCalcMethods = store.CalcMethods();
    // Finds a phase's template by key; the pointers are borrowed from the dictionary, which owns
    // the templates.
    std::map<int, TFeedPrgTemplate*> byID;
    for (const TFeedPrgTemplateRow& row : store.Templates()) {
        auto tpl = std::make_unique<TFeedPrgTemplate>(this);
        tpl->Load(row);
        byID[row.ID] = AddLoaded(std::move(tpl));
    }
    std::vector<TGroupRow> groups;
    // 1 is the key of the folder the tree starts from; Folders returns that one as well.
    for (const TFeedPrgTemplateFolderRow& g : store.Folders(1))
        groups.push_back(TGroupRow{g.ID, g.ParentID, g.SequenceID, g.Name, QUuid()});
    LoadGroupRows(groups);
    FileLoadedObjects();
    for (const TFeedPrgTemplatePhaseRow& p : store.Phases()) {
        auto owner = byID.find(p.TemplateID);
        if (owner == byID.end())
            continue; // a phase of no loaded template
        auto item = std::make_unique<TFeedPrgTemplateItem>(owner->second);
        // The fields are set directly. SetBeast would query the kind's parameters and fill the
        // phase with zero rows, and the other setters would mark it as changed.
        item->FID = p.ID;
        item->FBeastID = p.BeastID;
        item->FProdID = p.ProdID;
        item->FSequenceID = p.SequenceID;
        item->FName = p.Name;
        // Kept because Attach takes the unique_ptr away.
        TFeedPrgTemplateItem* loaded = item.get();
        owner->second->Attach(std::move(item));
        loaded->LoadRows(store.PhaseValues(p.ID));
    }
    // Whatever flags the loading has set are cleared, so nothing counts as unsaved right after it.
    for (auto& [id, tpl] : byID)
        tpl->MarkSaved();
    TAbstDct::Load(tran);
}

// ---------------------------------------------------------------------------
// TRcpEnumParam, TRcpEnumParamList

void TRcpEnumParam::Append(int value, const QString& name)
{
    // The two lists run in parallel: a value and its name share an index, so they must grow and be
    // cleared together.
    FValueEnumIDList.push_back(value);
    FValueEnumNameList << name;
}

// The first entry wins if a value occurs twice; an unknown value gives an empty string.
QString TRcpEnumParam::NameOf(int value) const
{
    for (size_t i = 0; i < FValueEnumIDList.size(); ++i)
        if (FValueEnumIDList[i] == value)
            return FValueEnumNameList.value(static_cast<int>(i));
    return QString();
}

bool TRcpEnumParam::Contains(int value) const
{
    return std::find(FValueEnumIDList.begin(), FValueEnumIDList.end(), value) != FValueEnumIDList.end();
}

void TRcpEnumParam::Clear()
{
    FValueEnumIDList.clear();
    FValueEnumNameList.clear();
}

// Rebuilds the list from the database and leaves it empty if there is none to read from.
void TRcpEnumParamList::Load()
{
    FItems.clear();
    TFbDatabase* db = FDatabase ? FDatabase() : nullptr;
    if (!db)
        return;
    for (const TRcpEnumValueRow& row : TFeedPrgTemplateStore::EnumValues(db)) {
        // Groups the rows by parameter: rows for 5, 5 and 8 make two entries, the first with two
        // values. A parameter without rows gets no entry, which is why TFeedPrgTemplate::SetValue
        // tests for null.
        TRcpEnumParam* entry = GetByParamID(row.ParamID);
        if (!entry) {
            FItems.push_back(std::make_unique<TRcpEnumParam>(row.ParamID, row.ParamName));
            entry = FItems.back().get();
        }
        entry->Append(row.Value, row.Name);
    }
}

TRcpEnumParam* TRcpEnumParamList::GetByParamID(int paramID) const
{
    for (const auto& item : FItems)
        if (item->ParamID() == paramID)
            return item.get();
    return nullptr;
}

// ---------------------------------------------------------------------------
// The application's ones

TFeedPrgTemplateDct* AppFeedPrgTemplateDct(const TAppContext& context)
{
    return context.Dct<TFeedPrgTemplateDct>(OwnedDct::FeedPrgTemplateDct);
}

TRcpEnumParamList* AppRcpEnumParamList(const TAppContext& context)
{
    return context.Dct<TRcpEnumParamList>(OwnedDct::RcpEnumParamList);
}

// Makes both objects known to the owner of the application's dictionaries. The templates name the
// parameter dictionary as their base and ask to be loaded again after it reloads, as their rows
// carry its sequence numbers. The designated initialisers have to keep the order in which the
// record declares its fields.
void RegisterFeedPrgTemplates(TOwnedDctRegistry& records)
{
    records.Register({.Key = OwnedDct::RcpEnumParamList,
                             .Factory = [](const TAppContext& ctx) { return std::make_unique<TRcpEnumParamList>(ctx.Database); },
                             .LoadOrder = 905,
                             .FreeOrder = 95});
    records.Register({.Key = OwnedDct::FeedPrgTemplateDct,
                             .Factory = [](const TAppContext& ctx) {
                                 return std::make_unique<TFeedPrgTemplateDct>(&ctx, nullptr);
                             },
                             .LoadOrder = 906,
                             .DependsOn = {OwnedDct::RcpParamsDct},
                             .OnReloadOfBase = TOwnedDctReload::Load,
                             .ReloadOrder = 906,
                             .FreeOrder = 90});
}
