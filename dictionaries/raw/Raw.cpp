/*
 * Loads, copies, checks, saves and deletes raw materials in two layers: a core with names,
 * comment, GUID and use constraints, and a fuller raw with feed properties and owned lists. Names
 * come from a cache shared by the context and the other columns from the raw's row, while the
 * lists are made and read on first use. Saving has two phases: the write phase runs inside a
 * transaction, and the mark phase clears change flags and updates shared caches once that
 * transaction is through. Descendants such as TProd reuse the core part and write their own rows,
 * so several methods test the exact type.
 */
#include "dictionaries/raw/Raw.h"

#include "core/DeveloperMode.h"
#include "core/NumericHelpers.h"
#include "dictionaries/raw/FmntAffection.h"
#include "dictionaries/raw/NestedIngredients.h"
#include "dictionaries/raw/RawCategory.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/RawQlt.h"
#include "dictionaries/raw/RawQltTensor.h"
#include "dictionaries/raw/StoredRow.h"
#include "dictionaries/raw/storage/RawStore.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/Currency.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/RawContext.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/Values.h"

#include <algorithm>
#include <typeinfo>

namespace {

// Zero means "none" for the group, the primary nutrient and the tensor, so WriteRawRow gets a null
// for them: IntOrNull(0) is an empty QVariant and IntOrNull(7) holds 7.
QVariant IntOrNull(int value)
{
    return value == 0 ? QVariant() : QVariant(value);
}

// True at the first kind found in both lists. An empty list shares nothing, so DoVerifyQlt tests
// for empty lists before it calls this.
bool ShareKind(TBeastList& a, const TBeastList& b)
{
    for (const TBeast* kind : a.Items())
        if (b.GetByID(kind->ID()))
            return true;
    return false;
}

// The coefficient from a unit into unit `targetID`, none when there is no
// conversion.
std::optional<double> CoefficientTo(IRawContext& raws, const TMeasure* from, int targetID)
{
    const TMeasureDct* units = raws.MeasureDct();
    const TMeasure* target = units ? units->GetByID(targetID) : nullptr;
    if (!from || !target)
        return std::nullopt;
    // The same unit object needs no conversion, so the answer is 1 without asking ConvertTo.
    if (from == target)
        return 1.0;
    // Only a failed conversion becomes "no coefficient"; other exceptions pass through. This lets
    // Activity try one unit after another.
    try {
        return from->ConvertTo(*target);
    } catch (const EMeasureConvertError&) {
        return std::nullopt;
    }
}

} // namespace

// ---------------------------------------------------------------------------
// TAbstRaw

TAbstRaw::TAbstRaw(TBaseDct* owner)
    : TAbstDctObject(owner), FRawUseConstraints(std::make_unique<TRawUseConstraints>(this))
{}

TAbstRaw::TAbstRaw(IRawContext& raws)
    : TAbstDctObject(nullptr), FRaws(&raws), FRawUseConstraints(std::make_unique<TRawUseConstraints>(this))
{}

TAbstRaw::~TAbstRaw() = default;

TFbDatabase* TAbstRaw::Database() const
{
    return Raws().MainDatabase();
}

// A raw made with an explicit context keeps using it; any other raw takes the context of its owner
// at the time of the call.
IRawContext& TAbstRaw::Raws() const
{
    return FRaws ? *FRaws : RawContextOf(Owner());
}

IRawContext& RawsOf(const TAbstRaw* raw)
{
    if (!raw)
        RaiseMissingRawContext("A raw material's part");
    return raw->Raws();
}

// A short name that begins with the marker counts as absent, and the first 32 characters of the
// full name stand in for it. The stored field keeps the marker, so a later rename shows through.
QString TAbstRaw::GetShortName() const
{
    return FShortName.startsWith(NoShortNameMarker()) ? Name().left(32) : FShortName;
}

QString TAbstRaw::RawShortName4Report() const
{
    return FRawShortName4Report.startsWith(NoShortNameMarker()) ? Name().left(32) : FRawShortName4Report;
}

void TAbstRaw::SetRawName4Report(const QString& name)
{
    FRawName4Report = name;
    SetModified(true);
}

void TAbstRaw::SetRawShortName4Report(const QString& name)
{
    FRawShortName4Report = name;
    SetModified(true);
}

void TAbstRaw::SetExternalID(const QString& value)
{
    FExternalID = value;
    SetModified(true);
}

void TAbstRaw::SetComment(const QString& value)
{
    FComment = value;
    SetModified(true);
}

void TAbstRaw::SetStorageID(int value)
{
    FStorageID = value;
    SetModified(true);
}

// Reads the constraints on first use through the transaction they were last given. Load and
// WriteCore therefore call SetTransaction before they use this accessor.
TRawUseConstraints& TAbstRaw::RawUseConstraints()
{
    if (!FRawUseConstraints->Loaded())
        FRawUseConstraints->Load(FRawUseConstraints->Transaction());
    return *FRawUseConstraints;
}

// The answer is looked up once in the raw dictionary's list and then kept in the optional. A raw
// with no owner that is not a recipe line gets false without keeping it, so the lookup still
// happens if it later gets an owner.
bool TAbstRaw::ExcludeFromValidation()
{
    if (FExcludeFromValidation)
        return *FExcludeFromValidation;
    if (!Owner() && !IsRecipeLine())
        return false;
    const TRawDct* raws = AppRawDct(Raws());
    FExcludeFromValidation = raws && raws->IsExcludedFromValidation(RawID());
    return *FExcludeFromValidation;
}

void TAbstRaw::SetExcludeFromValidation(bool value)
{
    // The current state has to be read before the field is overwritten, because the first read may
    // fill that same field. The raw is marked modified only when the answer really changes.
    const bool current = ExcludeFromValidation();
    FExcludeFromValidation = value;
    if (value != current)
        SetModified(true);
}

// Zero asks about this raw's own key, any other number about that key. Both ends of the stub range
// are included.
bool TAbstRaw::IsThisStubRawId(int rawID) const
{
    const int id = rawID == 0 ? RawID() : rawID;
    return id >= FirstStubRawID && id <= LastStubRawID;
}

// Checks are skipped when the context turns them off, when this raw is excluded, or when the
// database is not in developer mode and the key is positive. Outside developer mode only raws with
// a zero or negative key can thus be checked.
bool TAbstRaw::DoNotVerifyThisRaw()
{
    return Raws().DoNotValidateRaws() || (!DBDeveloperMode(Raws().DatabaseOrNull()) && RawID() > 0) || ExcludeFromValidation();
}

void TAbstRaw::Load(int id, TFbTransaction* tran)
{
    // The cache is read again when a save made it stale: a raw saved a
    // moment ago gets its names.
    RawCachesOf(Raws()).Names.SmartLoad(Database(), tran);
    // The key is set before LoadStored because LoadFromRow finds the names by RawID(). Assigning
    // the field directly also bypasses TRaw::SetID and its IDChanged call.
    FID = id;
    LoadStored(id, tran);
    FRawUseConstraints->SetTransaction(tran);
    RawUseConstraints();
}

void TAbstRaw::LoadStored(int, TFbTransaction*)
{
    // The names come from the cache: the core part has no row of its own to read.
    LoadFromRow(nullptr);
}

// The row is ignored at this level. A key missing from the cache clears the texts and the GUID, so
// an object that is loaded again does not keep the names of the raw it held before.
void TAbstRaw::LoadFromRow(const IStoredRow*)
{
    if (const TVRawDictRec* rec = RawCachesOf(Raws()).Names.Find(RawID())) {
        FName = rec->RawName();
        FRawName4Report = rec->RawNameRpt();
        FComment = rec->Comment();
        FExternalID = rec->ExternalID();
        FGUID = rec->GUID();
    } else {
        FName.clear();
        FRawName4Report.clear();
        FComment.clear();
        FExternalID.clear();
        FGUID = QUuid();
    }
    FModified = false;
}

// A raw that has a key keeps both key and GUID. Only key 0 gets a new pair, which makes a second
// call harmless.
void TAbstRaw::InitKey()
{
    if (RawID() != 0)
        return;
    FID = TRawStore(Database()).NewRawKey();
    FGUID = NewGUID();
}

void TAbstRaw::InitNew(int groupID)
{
    InitKey();
    FGroupID = groupID;
    FModified = true;
}

// Key and GUID are not taken over here. The exclusion is asked through the accessor, since the
// source may not have looked it up yet; the const_cast is needed because that lookup fills the
// source's field.
void TAbstRaw::AssignProperties(const TAbstDctObject& source)
{
    TAbstDctObject::AssignProperties(source);
    if (const auto* raw = dynamic_cast<const TAbstRaw*>(&source)) {
        FExternalID = raw->FExternalID;
        FComment = raw->FComment;
        FModified = false;
        FExcludeFromValidation = const_cast<TAbstRaw*>(raw)->ExcludeFromValidation();
    } else {
        FModified = false;
    }
}

// Runs inside the transaction of the save and changes the database part only. The name cache is
// marked stale here, while the dictionary's exclusion list waits for MarkCoreSaved.
void TAbstRaw::WriteCore(TFbTransaction* tran)
{
    const TRawStore store(Database(), tran);
    store.WriteDictRow({RawID(), Name(), FComment, FExternalID, GuidValue(GUID())});
    // After the raw's row: the constraints of a new raw refer to it.
    FRawUseConstraints->SetTransaction(tran);
    RawUseConstraints().WriteChanges(tran);
    RawCachesOf(Raws()).Names.ResetLoadingTimeStamp();
    FExclusionChanged = false;
    TRawDct* raws = dynamic_cast<TRawDct*>(Owner());
    // The exclusion is written only for a raw owned by a raw dictionary, outside the stub range,
    // whose flag has been read or set. An unknown flag means nobody touched it.
    if (!raws || IsThisStubRawId() || !FExcludeFromValidation)
        return;
    const bool listed = raws->IsExcludedFromValidation(RawID());
    if (*FExcludeFromValidation != listed)
        store.SetExcludedFromValidation(RawID(), *FExcludeFromValidation);
    // Remembers that the stored exclusion now differs from the dictionary's list. MarkCoreSaved
    // brings the list in line after the transaction, so a write that throws leaves the list as it
    // was.
    FExclusionChanged = *FExcludeFromValidation != listed;
}

// Must follow a completed WriteCore, whose FExclusionChanged it consumes. Adding the key only when
// the flag differed from the list keeps the list free of a second entry for this raw.
void TAbstRaw::MarkCoreSaved()
{
    FRawUseConstraints->MarkSaved();
    if (FExclusionChanged)
        if (TRawDct* raws = dynamic_cast<TRawDct*>(Owner())) {
            std::vector<int>& ids = raws->ExcludeFromValidationIDs();
            if (*FExcludeFromValidation)
                ids.push_back(RawID());
            else
                ids.erase(std::remove(ids.begin(), ids.end(), RawID()), ids.end());
        }
    FExclusionChanged = false;
    FModified = false;
}

bool TAbstRaw::Save(TFbTransaction* tran)
{
    if (!Modified())
        return false;
    // An exception thrown by the write skips MarkCoreSaved, so the raw stays modified and can be
    // saved again.
    RunInTransaction(Database(), tran, [this](TFbTransaction* tr) { WriteCore(tr); });
    MarkCoreSaved();
    return true;
}

void TAbstRaw::Delete(TFbTransaction* tran)
{
    RunInTransaction(Database(), tran, [this](TFbTransaction* tr) {
        TRawStore(Database(), tr).DeleteDictRow(RawID());
    });
    TAbstDctObject::Delete(tran);
}

// ---------------------------------------------------------------------------
// TRaw: properties

TRaw::TRaw(TBaseDct* owner) : TAbstRaw(owner) {}

TRaw::TRaw(IRawContext& raws) : TAbstRaw(raws) {}

TRaw::~TRaw() = default;

// A negative number of digits is replaced by 2; zero is kept and means whole numbers.
void TRaw::SetRoundDigits(int value)
{
    FRoundDigits = value < 0 ? 2 : value;
    SetModified(true);
}

// The loss is stored as a factor: 1.05 gives (1.05 - 1) * 100 = 5 percent. A factor that rounds to
// 0 at five digits counts as not set and gives 0, where the formula would give -100.
double TRaw::GetPctLost() const
{
    return RoundToDigits(FCoeffLost, 5) == 0 ? 0.0 : (FCoeffLost - 1) * 100;
}

// The reverse of GetPctLost: 5 percent is stored as 5 / 100 + 1 = 1.05. The comparison is exact,
// so even a tiny difference marks the raw modified.
void TRaw::DoSetPctLost(double value)
{
    const double coefficient = value / 100 + 1;
    if (coefficient == FCoeffLost)
        return;
    SetCoeffLost(coefficient);
    SetModified(true);
}

void TRaw::SetPrimaryQltID(int value)
{
    if (value == FPrimaryQltID)
        return;
    FPrimaryQltID = value;
    SetModified(true);
}

void TRaw::SetCreditPct(double value)
{
    FCreditPct = value;
    SetModified(true);
}

// Either the raw's own flag or membership in the ferment category is enough. Clearing the flag
// alone does not make this false while the category remains, and asking may load the categories.
bool TRaw::IsFerment()
{
    return FIsFerment || RawCategories().ContainsCategoryID(TRawCategoryDct::FermentCategoryID);
}

void TRaw::SetIsFerment(bool value)
{
    FIsFerment = value;
    SetModified(true);
}

void TRaw::SetIsFiller(bool value)
{
    if (value == FIsFiller)
        return;
    FIsFiller = value;
    SetModified(true);
}

void TRaw::SetIsPremix(bool value)
{
    FIsPremix = value;
    SetModified(true);
}

void TRaw::SetIsPremixSource(bool value)
{
    FIsPremixSource = value;
    SetModified(true);
}

void TRaw::SetIsTara(bool value)
{
    FIsTara = value;
    SetModified(true);
}

void TRaw::SetIsOuterDoze(bool value)
{
    FIsOuterDoze = value;
    SetModified(true);
}

void TRaw::SetDoze(double value)
{
    FDoze = value;
    SetModified(true);
}

void TRaw::SetFeedTypeID(int value)
{
    FFeedTypeID = value;
    SetModified(true);
}

void TRaw::SetPremixConc(double value)
{
    FPremixConc = value;
    SetModified(true);
}

void TRaw::DoSetCurrencyID(int value)
{
    if (value == FCurrencyID)
        return;
    FCurrencyID = value;
    // The short name is looked up by CurrencyID(), so it has to be read after the new key is in
    // place.
    ReadCurrencyShortName();
    SetModified(true);
}

void TRaw::ReadCurrencyShortName()
{
    const TCurrencyDct* currencies = Raws().CurrencyDct();
    const TCurrency* currency = currencies ? currencies->GetByID(CurrencyID()) : nullptr;
    FCurrencyShortName = currency ? currency->CurrencyShortName() : QString();
}

void TRaw::SetPhytaseTensorID(int value)
{
    if (value == FPhytaseTensorID)
        return;
    FPhytaseTensorID = value;
    SetModified(true);
}

void TRaw::SetManualQltCalc(bool value)
{
    if (value == FManualQltCalc)
        return;
    FManualQltCalc = value;
    SetModified(true);
}

void TRaw::SetQltByDM(bool value)
{
    FQltByDM = value;
    SetModified(true);
}

// The share of the primary nutrient as a fraction of 1. A displayed 500000 in unit 5 gives 500000
// * 1e-6 * 1 = 0.5, and 50 in unit 4 gives 50 * 1 / 100 = 0.5. Unit 5 is tried first. Without a
// primary nutrient, or with a unit that converts to neither, the raw counts as fully active.
double TRaw::Activity()
{
    TRawQlt* primary = FPrimaryQltID != 0 ? RawQltList().GetByID(FPrimaryQltID) : nullptr;
    if (!primary)
        return 1;
    const TMeasure* current = primary->CurrentMeasure();
    // Parts per million (unit 5), else percent (unit 4).
    if (const std::optional<double> ppm = CoefficientTo(Raws(), current, 5))
        return primary->DisplayValue() * 1e-6 * *ppm;
    if (const std::optional<double> pct = CoefficientTo(Raws(), current, 4))
        return primary->DisplayValue() * *pct / 100;
    return 1;
}

// Works from the nutrient's base unit, whereas Activity starts from the displayed one. An activity
// of 0.5 is stored as 500000 for base units 5 and 6 and as 50 for unit 4; for other base units, or
// with no primary nutrient, nothing changes.
void TRaw::SetActivity(double value)
{
    TRawQlt* primary = FPrimaryQltID != 0 ? RawQltList().GetByID(FPrimaryQltID) : nullptr;
    if (!primary)
        return;
    switch (primary->BaseMeasureID()) {
    case 5:
    case 6:
        primary->SetValue(value / 1e-6);
        break;
    case 4:
        primary->SetValue(value / 0.01);
        break;
    default:
        break;
    }
}

// With blocking switched off the answer is false and nothing is read or kept. Otherwise the shared
// cache is asked once, and later calls use the kept answer until SetBlocked changes it.
bool TRaw::Blocked()
{
    if (!Raws().EnableRawBlocking())
        return false;
    if (!FBlocked)
        FBlocked = RawCachesOf(Raws()).Blocked.Contains(Raws().MainDatabase(), RawID());
    return *FBlocked;
}

void TRaw::SetBlocked(bool value)
{
    if (!Raws().EnableRawBlocking() || value == Blocked())
        return;
    // Keeps the state from before the first unsaved change; the Blocked() call above has already
    // filled FBlocked. Going from false to true and back leaves both fields false, so WriteChanges
    // sees no difference and does not touch the stored block.
    if (!FOldBlocked)
        FOldBlocked = FBlocked;
    FBlocked = value;
    SetModified(true);
}

// ---------------------------------------------------------------------------
// TRaw: sub-objects

std::unique_ptr<TNestedIngredientsList> TRaw::NewNestedIngredients()
{
    return std::make_unique<TNestedIngredientsList>(this);
}

std::unique_ptr<TFmntAffection> TRaw::NewFmntAffection()
{
    return std::make_unique<TFmntAffection>(this);
}

std::unique_ptr<TAbstRawQltList> TRaw::NewRawQltList()
{
    return std::make_unique<TRawQltList>(this);
}

void TRaw::LoadRawQltList(TAbstRawQltList& list)
{
    if (QltStorage())
        list.LoadFromStorage();
    else
        list.LoadFromQuery();
}

// The list is marked loaded only after the read succeeds, so an exception leaves it to be read
// again on the next call. The New... and Load... methods are the points where a descendant can put
// in its own list or source.
TAbstRawQltList& TRaw::RawQltList()
{
    if (!FRawQltList)
        FRawQltList = NewRawQltList();
    if (!FRawQltList->Loaded()) {
        LoadRawQltList(*FRawQltList);
        FRawQltList->SetLoaded(true);
    }
    return *FRawQltList;
}

// Hands out the list without reading it, so that a caller can fill it from a query over many raws.
// RawQltList would still read it afterwards unless it has been marked loaded.
TAbstRawQltList& TRaw::RawQltListForBatch()
{
    if (!FRawQltList)
        FRawQltList = NewRawQltList();
    return *FRawQltList;
}

// Makes the owned lists that are still missing and marks all six as loaded, so their accessors no
// longer go to the database. The animal kinds are not among them, since they come from a shared
// cache.
void TRaw::MarkSubObjectsLoaded()
{
    RawQltListForBatch().SetLoaded(true);
    if (!FNestedIngredients)
        FNestedIngredients = NewNestedIngredients();
    FNestedIngredients->SetLoaded(true);
    if (!FFmntAffection)
        FFmntAffection = NewFmntAffection();
    FFmntAffection->SetLoaded(true);
    if (!FRawQltTensorList)
        FRawQltTensorList = std::make_unique<TRawQltTensorList>(this);
    FRawQltTensorList->MarkLoaded();
    if (!FRawCategories)
        FRawCategories = std::make_unique<TRawCategoriesList>(this);
    FRawCategories->SetLoaded(true);
    if (!FFermentCategories)
        FFermentCategories = std::make_unique<TRawFermentCategoriesList>(this);
    FFermentCategories->SetLoaded(true);
}

TNestedIngredientsList& TRaw::NestedIngredients()
{
    if (!FNestedIngredients)
        FNestedIngredients = NewNestedIngredients();
    if (!FNestedIngredients->Loaded()) {
        FNestedIngredients->Load();
        FNestedIngredients->SetLoaded(true);
    }
    return *FNestedIngredients;
}

TFmntAffection& TRaw::FmntAffection()
{
    if (!FFmntAffection)
        FFmntAffection = NewFmntAffection();
    if (!FFmntAffection->Loaded()) {
        FFmntAffection->Load();
        FFmntAffection->SetLoaded(true);
    }
    return *FFmntAffection;
}

TRawQltTensorList& TRaw::RawQltTensorList()
{
    if (!FRawQltTensorList)
        FRawQltTensorList = std::make_unique<TRawQltTensorList>(this);
    if (!FRawQltTensorList->Loaded())
        FRawQltTensorList->Load();
    return *FRawQltTensorList;
}

TRawCategoriesList& TRaw::RawCategories()
{
    if (!FRawCategories)
        FRawCategories = std::make_unique<TRawCategoriesList>(this);
    if (!FRawCategories->Loaded())
        FRawCategories->Load();
    return *FRawCategories;
}

TRawFermentCategoriesList& TRaw::FermentCategories()
{
    if (!FFermentCategories)
        FFermentCategories = std::make_unique<TRawFermentCategoriesList>(this);
    if (!FFermentCategories->Loaded())
        FFermentCategories->Load();
    return *FFermentCategories;
}

// No entry in the cache gives an empty list. The list is built in a local variable and kept only
// when complete, so a missing animal dictionary throws without leaving half a list behind.
// Resetting the flag at the end keeps the filling from counting as a change to save.
TBeastList& TRaw::BeastList()
{
    if (!FBeastList) {
        auto list = std::make_unique<TBeastList>();
        if (const std::vector<int>* ids = RawCachesOf(Raws()).Beasts.Find(RawID())) {
            const TBeastDct* kinds = Raws().BeastDct();
            if (!kinds)
                throw EListError(DctIndexMsg::ItemNotFound());
            for (int id : *ids)
                list->Add(&kinds->Get(id));
        }
        list->SetModified(false);
        FBeastList = std::move(list);
    }
    return *FBeastList;
}

void TRaw::SetBeastList(const TBeastList& list)
{
    TBeastList& own = BeastList();
    // Equal counts plus every given kind found in the own list mean there is nothing to do; the
    // order of the kinds does not matter. This avoids marking the raw modified when the same
    // selection is set again.
    bool same = own.Count() == list.Count();
    for (size_t i = 0; same && i < list.Items().size(); ++i)
        same = own.ContainsID(list.Items()[i]->ID(), true, Raws().BeastDct());
    if (same)
        return;
    own.Clear();
    for (TBeast* kind : list.Items())
        own.Add(kind);
    SetModified(true);
}

// ---------------------------------------------------------------------------
// TRaw: loading

void TRaw::SetID(int id)
{
    TAbstRaw::SetID(id);
    IDChanged(id);
}

void TRaw::LoadStored(int id, TFbTransaction* tran)
{
    bool stored = false;
    // LoadFromRow is virtual, so a descendant that uses this path reads its own columns too. The
    // flag tells a missing row from one that was visited.
    TRawStore(Database(), tran).VisitRawRow(id, [this, &stored](const IStoredRow& row) {
        stored = true;
        LoadFromRow(&row);
    });
    if (!stored)
        LoadFromRow(nullptr);
}

// Without a row only the cached part is refreshed, and the column fields keep the values they had.
void TRaw::LoadFromRow(const IStoredRow* row)
{
    TAbstRaw::LoadFromRow(row);
    if (row) {
        const IStoredRow& q = *row;
        FShortName = TrimmedText(q.FieldByName(QStringLiteral("RAW_SHORT_NAME")));
        FRawShortName4Report = TrimmedText(q.FieldByName(QStringLiteral("RAW_SHORT_NAME_RPT")));
        FGroupID = IntColumn(q, "RAW_GROUP_ID");
        FSequenceID = IntColumn(q, "RAW_SEQUENCE_ID");
        FCurrencyID = IntColumn(q, "CURRENCY_ID");
        FPhytaseTensorID = IntColumn(q, "FTL_ID");
        ReadFeedProperties(q);
        // Needs FCurrencyID from this row, so it comes after the columns.
        ReadCurrencyShortName();
    }
    FModified = false;
}

void TRaw::ReadFeedProperties(const IStoredRow& q)
{
    FFeedTypeID = IntColumn(q, "FEED_TYPE_ID");
    FPrimaryQltID = IntColumn(q, "PRIMARY_QLT_ID");
    FDoze = DoubleColumn(q, "DOZE");
    FPremixConc = DoubleColumn(q, "PRMX_CONC");
    FCoeffLost = DoubleColumn(q, "COEFF_LOST");
    FRoundDigits = IntColumn(q, "ROUND_DIGITS");
    FCreditPct = DoubleColumn(q, "CREDIT_PCT");
    FIsTara = IntColumn(q, "IS_TARA") != 0;
    FIsFiller = IntColumn(q, "IS_FILLER") != 0;
    FIsFerment = IntColumn(q, "IS_FERMENT") != 0;
    FIsOuterDoze = IntColumn(q, "IS_OUTER_DOZE") != 0;
    FIsPremix = IntColumn(q, "IS_PREMIX") != 0;
    FIsPremixSource = IntColumn(q, "IS_PREMIX_SOURCE") != 0;
    FManualQltCalc = IntColumn(q, "MANUAL_QLT_CALC") == 1;
    FQltByDM = IntColumn(q, "QLT_BY_DM") == 1;
}

void TRaw::BatchLoad(TBaseDct& target, TFbTransaction* tran)
{
    for (std::unique_ptr<TRaw>& raw : BatchLoadList(&target, tran))
        target.AddLoaded(std::move(raw));
}

// Makes one raw per visited row, in the order the query returns them. The owner supplies the
// context, and so the database, for the query; the raws reach the dictionary only through
// BatchLoad.
std::vector<std::unique_ptr<TRaw>> TRaw::BatchLoadList(TBaseDct* owner, TFbTransaction* tran)
{
    std::vector<std::unique_ptr<TRaw>> list;
    int idColumn = -1;
    TRawStore(RawContextOf(owner).MainDatabase(), tran).VisitRawRows([&](const IStoredRow& row) {
        // The position of the key column is looked up by name on the first row only and reused for
        // the rest. If no column has that name, column 0 is used.
        if (idColumn < 0) {
            idColumn = 0;
            for (int i = 0; i < row.FieldCount(); ++i)
                if (row.FieldName(i).compare(QLatin1String("RAW_ID"), Qt::CaseInsensitive) == 0) {
                    idColumn = i;
                    break;
                }
        }
        auto raw = std::make_unique<TRaw>(owner);
        // The key has to be set first, because LoadFromRow finds the cached names by it.
        raw->FID = row.Field(idColumn).AsInteger();
        raw->LoadFromRow(&row);
        list.push_back(std::move(raw));
    });
    return list;
}

// ---------------------------------------------------------------------------
// TRaw: validation

bool TRaw::VerifyQlt(const IRawRecipe* rcp, std::vector<int>* errors)
{
    return DoVerifyQlt(nullptr, rcp, errors);
}

bool TRaw::VerifyQlt(QString& errorMessage, const IRawRecipe* rcp, std::vector<int>* errors)
{
    return DoVerifyQlt(&errorMessage, rcp, errors);
}

// Shared by both VerifyQlt forms; either output may be null. Both outputs are cleared before the
// early exit, so a raw that is not checked returns true with empty results. A recipe passed in
// takes precedence over the one this line belongs to.
bool TRaw::DoVerifyQlt(QString* errorMessage, const IRawRecipe* rcp, std::vector<int>* errors)
{
    const IRawRecipe* recipe = rcp ? rcp : (IsRecipeLine() ? OwnerRecipe() : nullptr);
    if (errorMessage)
        errorMessage->clear();
    if (errors)
        errors->clear();
    if (DoNotVerifyThisRaw() || ExcludeFromValidation())
        return true;
    const TBeastList* userKinds = Raws().CurrentUserBeasts();
    bool result = true;
    QString text;
    // The values never made are zero, and zero passes every check.
    for (const auto& [qltID, value] : RawQltList().Items()) {
        TQltDctItem* qlt = value->Qlt();
        // A nutrient is skipped when its animal kinds and the user's have nothing in common. An
        // empty list on either side means no restriction: a nutrient without kinds is checked for
        // every user.
        if (qlt && userKinds && userKinds->Count() > 0 && qlt->BeastList().Count() > 0 && !ShareKind(qlt->BeastList(), *userKinds))
            continue;
        if (CheckSingleQltValue(*value, value->ValueForCheck(), recipe))
            continue;
        result = false;
        if (errors)
            errors->push_back(qltID);
        if (errorMessage) {
            const TMeasure* measure = value->CurrentMeasure();
            text = Fmt(QStringLiteral("%s%s%s %n%s"), text, text.isEmpty() ? QString() : QStringLiteral("\r\n"),
                       qlt ? qlt->QltShortName() : QString::number(qltID), value->DisplayValue(),
                       measure ? measure->Name() : QString());
        }
        // With nobody collecting details the first bad value settles the answer; otherwise the
        // loop goes on to list them all.
        if (!errors && !errorMessage)
            break;
    }
    if (!result && errorMessage)
        *errorMessage = Fmt(LC("%s\r\nимеет ошибочную питательность:\r\n%s"), RawShortName(), text);
    return result;
}

// A nutrient hidden in recipes, or one whose constraint is hidden in the given recipe, passes
// without its value being looked at. Without a recipe the second test does not apply.
bool TRaw::CheckSingleQltValue(const TRawQlt& qlt, double value, const IRawRecipe* rcp)
{
    if (qlt.IsHiddenInRecipe())
        return true;
    if (rcp && rcp->IsQltConstraintHidden(qlt.ID()))
        return true;
    return qlt.IsValidValue(value);
}

// Lines are appended to dependencyList, which is not cleared, so a caller can gather the uses of
// several raws. The result does not depend on showDependencies.
bool TRaw::IsUsedInFmntAddMX(QString& dependencyList, bool showDependencies, TFbTransaction* tran)
{
    const std::vector<std::pair<QString, int>> recipes = TRawStore(Database(), tran).RecipesWithEnzymeMatrix(RawID());
    if (showDependencies) {
        const QString line = QStringLiteral("%s ") + LC("№") + QStringLiteral("%d");
        for (const auto& [kind, number] : recipes)
            dependencyList += QStringLiteral("\r\n") + Fmt(line, kind.toLower(), number);
    }
    return !recipes.empty();
}

bool TRaw::IsUsedInFmntAddMX(TFbTransaction* tran)
{
    QString ignored;
    return IsUsedInFmntAddMX(ignored, false, tran);
}

// Moves the nutrient values into one tensor per animal kind at the given dose, then zeroes them.
// With two kinds and three non-zero values this makes two tensors of three coefficients each.
// Humidity and dry matter stay where they are. Both refusals come before the first change, so a
// raw that is refused keeps its values.
void TRaw::ConvertRawQltListToTensor(TFbTransaction* tran, double dose, bool save)
{
    TRawQltTensorList& tensors = RawQltTensorList();
    if (!tensors.IsEmpty())
        throw ERawConvertError(LC("Матрица ферментов не пуста, продолжение невозможно!"));
    // Without a kind the values would be zeroed and kept nowhere.
    TBeastList& kinds = BeastList();
    if (kinds.Count() == 0)
        throw ERawConvertError(LC("Не указаны виды животных, для которых строится матрица ферментов. Преобразование невозможно!"));
    SetManualQltCalc(true);
    // The values are gathered once before the loop over the kinds, so every kind gets the same
    // set. Zeros are left out and make no coefficient.
    std::vector<std::pair<int, double>> values;
    TAbstRawQltList& list = RawQltList();
    for (const auto& [qltID, value] : list.Items())
        if (qltID != RawQltIDs::Humidity && qltID != RawQltIDs::DryMatter && value->Value() != 0)
            values.emplace_back(qltID, value->Value());
    for (const TBeast* kind : kinds.Items()) {
        TAbstQltTensor* tensor = tensors.NewAbstQltTensor(kind->ID());
        for (const auto& [qltID, value] : values)
            tensor->SetCoefficient(qltID, dose, value);
    }
    // Zeroing has to wait until every tensor is filled. The value in dry matter is cleared too, so
    // neither form of the old number remains.
    for (const auto& [qltID, value] : list.Items())
        if (qltID != RawQltIDs::Humidity && qltID != RawQltIDs::DryMatter) {
            value->SetValue(0);
            value->SetValueInDM(0);
        }
    if (save)
        Save(tran);
}

QString TRaw::RawQltText()
{
    QString text = RawName();
    for (const auto& [qltID, value] : RawQltList().Items()) {
        if (value->Value() == 0)
            continue;
        const TQltDctItem* qlt = value->Qlt();
        text += QStringLiteral("\r\n") + (qlt ? qlt->QltName() : QString::number(qltID)) + QLatin1Char('=') +
                FloatToStr(value->Value());
    }
    return text;
}

// ---------------------------------------------------------------------------
// TRaw: new objects, copies, saving and deleting

std::unique_ptr<TAbstDctObject> TRaw::CreateNew(TBaseDct* owner, int groupID) const
{
    // Without an owner the new raw works in this one's context.
    auto raw = owner ? std::make_unique<TRaw>(owner) : std::make_unique<TRaw>(Raws());
    raw->InitNew(groupID);
    // Nothing is stored for a new raw yet.
    raw->FRawQltList = raw->NewRawQltList();
    // Marking the list loaded keeps RawQltList from querying rows for a key that was only just
    // issued. Dry matter starts at 100.
    raw->FRawQltList->SetLoaded(true);
    if (TRawQlt* dryMatter = raw->FRawQltList->GetByID(RawQltIDs::DryMatter))
        dryMatter->SetValue(100);
    return raw;
}

// Categories are added to those this raw already has, while the other parts go through Assign.
// Reading through the source's accessors loads whatever it has not read yet, so copying can cause
// queries.
void TRaw::AssignSubObjects(TRaw& source)
{
    for (int i = 0; i < source.RawCategories().Count(); ++i)
        RawCategories().Add(source.RawCategories().Items(i));
    FermentCategories().Assign(source.FermentCategories().Categories());
    AssignOwnedLists(source);
    BeastList().Assign(source.BeastList());
    RawQltTensorList().Assign(source.RawQltTensorList());
}

void TRaw::AssignOwnedLists(TRaw& source)
{
    if (!FRawQltList)
        FRawQltList = NewRawQltList();
    // Marked loaded before Assign, and without using this raw's accessor, so that its own stored
    // values are not read just to be replaced. The other two lists follow the same pattern.
    FRawQltList->SetLoaded(true);
    FRawQltList->Assign(source.RawQltList());
    if (!FNestedIngredients)
        FNestedIngredients = NewNestedIngredients();
    FNestedIngredients->SetLoaded(true);
    FNestedIngredients->Assign(source.NestedIngredients());
    if (!FFmntAffection)
        FFmntAffection = NewFmntAffection();
    FFmntAffection->SetLoaded(true);
    FFmntAffection->Assign(source.FmntAffection());
}

bool TRaw::BeastListModified() const
{
    return FBeastList && FBeastList->Modified();
}

void TRaw::AssignProperties(const TAbstDctObject& source)
{
    TAbstRaw::AssignProperties(source);
    auto* raw = const_cast<TRaw*>(dynamic_cast<const TRaw*>(&source));
    // A source that is only a TAbstRaw gives just its core part. Copying onto itself stops here,
    // before the lists could be assigned from themselves.
    if (!raw || raw == this)
        return;
    FRawName4Report = raw->FRawName4Report;
    FRawShortName4Report = raw->FRawShortName4Report;
    FGroupID = raw->FGroupID;
    FRoundDigits = raw->FRoundDigits;
    FCreditPct = raw->FCreditPct;
    // Takes the combined answer, so a source that is a ferment only through its category gives a
    // copy with the flag set.
    FIsFerment = raw->IsFerment();
    FIsOuterDoze = raw->FIsOuterDoze;
    FIsPremix = raw->IsPremix();
    FIsPremixSource = raw->FIsPremixSource;
    FIsTara = raw->FIsTara;
    FSequenceID = raw->FSequenceID;
    FCurrencyID = raw->CurrencyID();
    FCurrencyShortName = raw->FCurrencyShortName;
    FCoeffLost = raw->FCoeffLost;
    // Goes through the setter, unlike the plain assignments around it. The core part has just
    // cleared the modified flag, and this call sets it again so that the copy will be saved.
    SetFeedTypeID(raw->FFeedTypeID);
    FManualQltCalc = raw->FManualQltCalc;
    FQltByDM = raw->FQltByDM;
    FIsFiller = raw->FIsFiller;
    FPrimaryQltID = raw->FPrimaryQltID;
    FPremixConc = raw->FPremixConc;
    FDoze = raw->FDoze;
    FPhytaseTensorID = raw->FPhytaseTensorID;
    // The old state travels with the current one, so a block change still unsaved in the source is
    // also pending in the copy.
    FBlocked = raw->FBlocked;
    FOldBlocked = raw->FOldBlocked;
    AssignSubObjects(*raw);
}

// A list that was never made or not changed is left alone. A changed list that is now empty is
// still passed on, replacing the stored kinds with none.
void TRaw::SaveBeastList(TFbTransaction* tran)
{
    if (!FBeastList || !FBeastList->Modified())
        return;
    std::vector<int> kinds;
    for (const TBeast* kind : FBeastList->Items())
        kinds.push_back(kind->ID());
    TRawStore(Database(), tran).ReplaceBeasts(RawID(), kinds);
}

// Writes without clearing any change flags; that is left to MarkSaved. The result covers the raw
// itself, its nutrient values, its affection and its nested ingredients. Animal kinds, categories
// and tensors are written as well but do not turn the result true.
bool TRaw::WriteChanges(TFbTransaction* tran)
{
    bool result = false;
    if (Modified()) {
        result = true;
        // A modified descendant gets only the core written here and returns, and the raw row is
        // left to its own save. An unmodified descendant passes over this block and goes on to the
        // lists below.
        WriteCore(tran);
        // A descendant writes the rest of itself in its own save.
        if (typeid(*this) != typeid(TRaw))
            return true;
        const TRawStore store(Database(), tran);
        store.WriteRawRow({RawID(), IntOrNull(GroupID()), SequenceID(), FFeedTypeID, CurrencyID(), IntOrNull(FPrimaryQltID), FDoze,
                    FPremixConc, FCoeffLost, FRoundDigits, BoolToInt(FIsTara), BoolToInt(FIsFiller), BoolToInt(IsFerment()),
                    BoolToInt(FIsOuterDoze), BoolToInt(IsPremix()), BoolToInt(FIsPremixSource), FCreditPct,
                    BoolToInt(FManualQltCalc), BoolToInt(FQltByDM), IntOrNull(FPhytaseTensorID), FShortName});
        // Both states are known only after a SetBlocked, so an untouched raw does not write its
        // block.
        if (FOldBlocked && FBlocked && *FBlocked != *FOldBlocked)
            store.SetBlocked(RawID(), *FBlocked);
    }
    SaveBeastList(tran);
    // Only lists that exist and have been read can hold changes. Testing the pointers, instead of
    // calling the accessors, keeps a save from loading lists nobody used.
    if (FRawQltList && FRawQltList->Loaded())
        result = FRawQltList->WriteChanges(tran) || result;
    if (FFmntAffection && FFmntAffection->Loaded())
        result = FFmntAffection->WriteChanges(tran) || result;
    if (FNestedIngredients && FNestedIngredients->Loaded())
        result = FNestedIngredients->WriteChanges(tran) || result;
    if (FRawCategories && FRawCategories->Loaded())
        FRawCategories->WriteChanges(tran);
    if (FFermentCategories && FFermentCategories->Loaded())
        FFermentCategories->WriteChanges(tran);
    if (FRawQltTensorList && FRawQltTensorList->Loaded())
        FRawQltTensorList->WriteChanges(tran);
    return result;
}

// The counterpart of WriteChanges and takes the same branches: a modified descendant has only its
// core marked and must mark the rest itself. Modified() is tested before MarkCoreSaved, which
// clears the flag.
void TRaw::MarkSaved()
{
    const bool descendant = typeid(*this) != typeid(TRaw);
    if (Modified()) {
        MarkCoreSaved();
        if (descendant)
            return;
        // The shared block cache is dropped after the write so that other raws are answered from
        // fresh data. Resetting the old state makes the next SetBlocked start from what is now
        // stored.
        if (FOldBlocked && FBlocked && *FBlocked != *FOldBlocked)
            RawCachesOf(Raws()).Blocked.Drop();
        FOldBlocked.reset();
    }
    if (FBeastList)
        FBeastList->SetModified(false);
    if (FRawQltList && FRawQltList->Loaded())
        FRawQltList->MarkSaved();
    if (FFmntAffection && FFmntAffection->Loaded())
        FFmntAffection->MarkSaved();
    if (FNestedIngredients && FNestedIngredients->Loaded())
        FNestedIngredients->MarkSaved();
    if (FRawCategories && FRawCategories->Loaded())
        FRawCategories->MarkSaved();
    if (FFermentCategories && FFermentCategories->Loaded())
        FFermentCategories->MarkSaved();
    if (FRawQltTensorList && FRawQltTensorList->Loaded())
        FRawQltTensorList->MarkSaved();
}

bool TRaw::Save(TFbTransaction* tran)
{
    // A table that cannot be stored stops the save before anything is written.
    if (FRawQltTensorList && FRawQltTensorList->Loaded())
        FRawQltTensorList->CheckBeforeSave();
    const bool result = SaveInTransaction(Database(), tran, [this](TFbTransaction* tr) { return WriteChanges(tr); });
    // Reached only when the save did not throw; after a failure all change flags remain for
    // another attempt.
    MarkSaved();
    return result;
}

// Uses DeleteRaw in place of the core's DeleteDictRow and calls TAbstDctObject directly, passing
// over TAbstRaw::Delete. The exclusion list and the name cache are changed only after the
// transaction block, so a refused delete leaves them alone.
void TRaw::Delete(TFbTransaction* tran)
{
    const int id = RawID();
    RunInTransaction(Database(), tran, [this, id](TFbTransaction* tr) {
        TRawStore(Database(), tr).DeleteRaw(id);
    });
    if (TRawDct* raws = dynamic_cast<TRawDct*>(Owner())) {
        std::vector<int>& ids = raws->ExcludeFromValidationIDs();
        ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    }
    RawCachesOf(Raws()).Names.ResetLoadingTimeStamp();
    // The base delete comes last because the steps above still need the owner, the context and the
    // key.
    TAbstDctObject::Delete(tran);
}
