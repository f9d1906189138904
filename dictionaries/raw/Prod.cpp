/*
 * Holds a feed product in memory together with its nutrient requirements, its parameters and the
 * dictionary that owns the products and their groups, and moves all of them to and from the
 * database through TProdStore. A product is a raw material with more fields, so loading, copying
 * and saving run the TRaw part first and then add the product's own. Requirements, input norms and
 * parameters are read at the first call of their getter; a save writes them only if they were
 * loaded. Setters mark what they change as modified, and a save uses these marks to decide which
 * rows to write. Most calls take an optional transaction, and saving passes one transaction down
 * so that the product and its lists are written together.
 */
#include "dictionaries/raw/Prod.h"

#include "dictionaries/framework/AppContext.h"

#include "core/NumericHelpers.h"
#include "dictionaries/raw/RawDictionaries.h"
#include "platform/base/Values.h"
#include "dictionaries/framework/storage/GroupTable.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/StoredRow.h"
#include "dictionaries/raw/storage/ProdStore.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/RawContext.h"
#include "dictionaries/reference/RefDatabase.h"

#include <algorithm>
#include <vector>

namespace {

// The daily feed requirement: it has no maximum, and a new minimum rescales
// the product's other requirements.
constexpr int DailyFeedQltID = 282;

// Returns null both when the context has no nutrient dictionary and when the dictionary lacks the
// nutrient, so callers need a single check.
TQltDctItem* FindQlt(IRawContext& raws, int qltID)
{
    TQltDct* nutrients = raws.QltDct();
    return nutrients ? nutrients->GetByID(qltID) : nullptr;
}

// Describes the group table for the shared group-reading code. The static is built at the first
// call and the same object is returned afterwards, so the reference stays valid.
const TGroupTableDef& ProdGroupTableDef()
{
    static const TGroupTableDef def{QStringLiteral("V_PROD_GROUPS"),   QStringLiteral("PROD_GROUP_ID"),
                                    QStringLiteral("PARENT"),          QStringLiteral("SEQUENCE_ID"),
                                    QStringLiteral("PROD_GROUP_NAME"), QStringLiteral("GUID"),
                                    QStringLiteral("PROD_GROUPS_GEN"), true,
                                    QStringLiteral("SP_SEL_PROD_GROUPS")};
    return def;
}

// The columns of a product: the raw's names come from the raw-name cache,
// the rest from its rows (the raw row may be missing).
} // namespace

// ---------------------------------------------------------------------------
// TProdQlt

TProdQlt::TProdQlt(TProd* prod, int qltID) : TRawQlt(prod, nullptr, qltID), FProd(prod) {}

// The key is drawn from the database at first use and then kept. TProdQltList files the
// requirement under this key, so it must not change once the requirement is in a list.
int TProdQlt::PKGenID()
{
    if (FPKGenID == 0)
        FPKGenID = TProdStore(Database()).NewRequirementKey();
    return FPKGenID;
}

// The second nutrient turns the requirement into one on a ratio; 0 means a requirement on the
// nutrient alone.
void TProdQlt::SetQltID2(int value)
{
    if (value == FQltID2)
        return;
    FQltID2 = value;
    SetModified(true);
}

// Stores the minimum and nothing else. Loaded, copied or computed values must come through here,
// because SetQltMin may rescale the product's other requirements.
void TProdQlt::StoreMin(double value)
{
    if (value == FQltMin)
        return;
    FQltMin = value;
    SetModified(true);
}

void TProdQlt::StoreMax(double value)
{
    if (value == FQltMax)
        return;
    FQltMax = value;
    SetModified(true);
}

// A new minimum of the daily feed changes the other requirements by old / new. Going from 100 to
// 200 gives the factor 0.5, so a minimum of 10 becomes 5 and the daily intake stays the same: 100
// * 10 = 200 * 5. For other nutrients only the value itself is stored.
void TProdQlt::SetQltMin(double value)
{
    if (value == FQltMin)
        return;
    const double old = FQltMin;
    StoreMin(value);
    // Without a previous or a new amount there is no ratio to scale by, and a new amount of 0
    // would be a division by zero. The value is already stored at this point.
    if (ID() != DailyFeedQltID || old == 0 || value == 0 || !FProd)
        return;
    // The same feed in another daily amount: every other requirement keeps
    // its daily intake.
    const double factor = old / value;
    const TMeasureDct* units = Raws().MeasureDct();
    for (const auto& [key, other] : FProd->ProdQltList().Items()) {
        const TQltDctItem* qlt = other->Qlt();
        // The daily feed itself, requirements of nutrients missing from the dictionary, trace
        // elements and virtual nutrients keep their numbers.
        if (other.get() == this || !qlt || qlt->IsTraceElement() || qlt->IsVirtualNutrient())
            continue;
        // Rounding follows the nutrient's base unit, or two digits when the unit is not found.
        // With a factor of 100 / 150 and two digits, 10 becomes 6.67.
        const TMeasure* base = units ? units->GetByID(qlt->MeasureID()) : nullptr;
        const int digits = base ? base->RoundDigits() : 2;
        other->SetQltMin(RoundToDigits(other->QltMin() * factor, digits));
        other->SetQltMax(RoundToDigits(other->QltMax() * factor, digits));
    }
}

// A maximum for the daily feed is silently ignored. LoadRow and AssignRequirement do not pass
// through here and take the value as it stands.
void TProdQlt::SetQltMax(double value)
{
    if (ID() != DailyFeedQltID)
        StoreMax(value);
}

void TProdQlt::SetBalanced(bool value)
{
    if (value == FBalanced)
        return;
    FBalanced = value;
    SetModified(true);
}

// Converts the value in the premix to the value in the finished feed by the premix share in
// percent: 500 at a share of 1 gives 500 * 1 / 100 = 5. Without a product the result is 0.
double TProdQlt::InFeed() const
{
    return FProd ? FQltMin * FProd->PremixConc() / 100 : 0;
}

// The inverse of InFeed: 5 in the feed at a share of 1 is stored as 5 / 1 * 100 = 500. With a
// share of 0 no premix value can be derived, so the call changes nothing. Storing through
// SetQltMin keeps the daily-feed rescaling in force.
void TProdQlt::SetInFeed(double value)
{
    if (FProd && FProd->PremixConc() != 0)
        SetQltMin(value / FProd->PremixConc() * 100);
}

// A single nutrient shows its full name, a ratio the two short names joined by a slash. A second
// nutrient missing from the dictionary shows as "?", a missing first one as empty text.
QString TProdQlt::Name() const
{
    const TQltDctItem* first = Qlt();
    if (FQltID2 == 0)
        return first ? first->QltName() : QString();
    const TQltDctItem* second = FindQlt(Raws(), FQltID2);
    const QString firstName = first ? first->QltShortName() : QString();
    return firstName + QLatin1Char('/') + (second ? second->QltShortName() : QStringLiteral("?"));
}

// Empty for a requirement on a single nutrient and for a second nutrient that the dictionary
// lacks.
QString TProdQlt::Qlt2MeasureName() const
{
    const TQltDctItem* second = FQltID2 != 0 ? FindQlt(Raws(), FQltID2) : nullptr;
    if (!second)
        return QString();
    return FProd && FProd->IsRacionKind() ? second->RacionMeasureName() : second->MeasureName();
}

// A unit chosen for this requirement wins; otherwise the kind of product decides. The TQlt::
// qualifier calls that class's own version even where the dictionary item declares another, so it
// has to stay. Null when the nutrient is unknown.
TMeasure* TProdQlt::CurrentMeasure() const
{
    if (CurrentMeasureID() != 0)
        return TRawQlt::CurrentMeasure();
    const TQltDctItem* qlt = Qlt();
    if (!qlt)
        return nullptr;
    // The nutrient's premix or ration unit, its base unit when it names none.
    if (FProd && FProd->IsPremixKind())
        return qlt->TQlt::PremixMeasure();
    if (FProd && FProd->IsRacionKind())
        return qlt->TQlt::RacionMeasure();
    return qlt->BaseMeasure();
}

// Fields are set directly, which avoids the daily-feed rescaling, and the stored key is taken over
// so that PKGenID does not draw a new one. The mark is cleared last, so a freshly read requirement
// is not written back.
void TProdQlt::LoadRow(const IStoredRow& row)
{
    LoadFromQuery(row, TRawQltColumns::Of(row));
    FPKGenID = IntColumn(row, "PKGEN_ID");
    FBalanced = IntColumn(row, "BALANCED") != 0;
    FQltID2 = IntColumn(row, "QLT_ID_2");
    FQltMin = DoubleColumn(row, "QLT_MIN");
    FQltMax = DoubleColumn(row, "QLT_MAX");
    SetModified(false);
}

// Copies the values but not the row key: the copy draws its own key and becomes a separate row.
void TProdQlt::AssignRequirement(const TProdQlt& source)
{
    Assign(source);
    SetCurrentMeasureID(source.CurrentMeasureID());
    SetBalanced(source.FBalanced);
    SetQltID2(source.FQltID2);
    // Copied as they stand, without the rescaling of the daily feed.
    StoreMin(source.FQltMin);
    StoreMax(source.FQltMax);
}

void TProdQlt::ClearRequirement()
{
    Clear();
    SetBalanced(false);
    SetQltID2(0);
    StoreMin(0);
    StoreMax(0);
}

// Writes the unit in effect, so a requirement without a chosen unit is stored with the default
// that CurrentMeasure finds, or with NULL when there is none. A second nutrient of 0 is stored as
// NULL too.
void TProdQlt::WriteRow(TFbTransaction* tran)
{
    const TMeasure* measure = CurrentMeasure();
    TProdStore(Database(), tran)
        .WriteRequirement({PKGenID(), FProd ? FProd->ProdID() : 0, ID(), FQltMin, FQltMax, IntToVarOrNull(FQltID2), BoolToInt(FBalanced),
                           measure ? QVariant(measure->ID()) : QVariant()});
}

// Uses the field and not PKGenID(), so that deleting never draws a new key.
void TProdQlt::DeleteFromDB(TFbTransaction* tran)
{
    TProdStore(Database(), tran).DeleteRequirement(FPKGenID);
}

// ---------------------------------------------------------------------------
// TProdQltList

TProdQlt* TProdQltList::GetByID(int pkGenID) const
{
    const auto it = FItems.find(pkGenID);
    return it == FItems.end() ? nullptr : it->second.get();
}

// The items are filed by row key, so a search by nutrients walks the whole list. Pass 0 as the
// second nutrient to find the requirement on the nutrient alone; the order of a pair matters.
TProdQlt* TProdQltList::Find(int qltID, int qltID2) const
{
    for (const auto& [key, requirement] : FItems)
        if (requirement->ID() == qltID && requirement->QltID2() == qltID2)
            return requirement.get();
    return nullptr;
}

// Returns null when the first nutrient is unknown or the same pair is already there. The list owns
// the new requirement, and the returned pointer is valid only until it is removed or the list is
// reloaded.
TProdQlt* TProdQltList::Add(int qltID, int qltID2)
{
    if (!FindQlt(RawsOf(FProd), qltID) || Find(qltID, qltID2))
        return nullptr;
    auto made = std::make_unique<TProdQlt>(FProd, qltID);
    TProdQlt* requirement = made.get();
    // The key must exist before the requirement can be filed, so this line draws it from the
    // database even if the product is never saved.
    FItems.emplace(requirement->PKGenID(), std::move(made));
    requirement->SetQltID2(qltID2);
    if (qltID2 != 0) {
        const TProdQlt* a = Find(qltID, 0);
        const TProdQlt* b = Find(qltID2, 0);
        // The bounds of a ratio are derived from the two single requirements and stay 0 unless
        // both exist. They are computed once here; later changes to either nutrient do not update
        // them.
        if (a && b) {
            double minValue = 0, maxValue = 0;
            CalcRatioBounds(a->QltMin(), b->QltMin(), a->QltMax(), b->QltMax(), minValue, maxValue);
            requirement->StoreMin(minValue);
            requirement->StoreMax(maxValue);
        }
    }
    // For a single nutrient SetQltID2(0) changes nothing and sets no mark. Without this line
    // WriteChanges could pass over the new requirement.
    requirement->SetModified(true);
    return requirement;
}

// The row is deleted first and the object afterwards, so a failed delete leaves the requirement in
// the list. Afterwards pointers to it are invalid. An unknown key is ignored.
void TProdQltList::Delete(int pkGenID, TFbTransaction* tran)
{
    TProdQlt* requirement = GetByID(pkGenID);
    if (!requirement)
        return;
    RunInTransaction(RawsOf(FProd).MainDatabase(), tran, [requirement](TFbTransaction* tr) { requirement->DeleteFromDB(tr); });
    Remove(pkGenID);
}

// Drops the requirement from memory only; its row stays in the table. Delete removes both.
void TProdQltList::Remove(int pkGenID)
{
    FItems.erase(pkGenID);
}

// Replaces the whole list, including changes not yet saved, and invalidates pointers to its
// requirements.
void TProdQltList::Load()
{
    FItems.clear();
    TProdStore(RawsOf(FProd).MainDatabase()).VisitRequirements(FProd ? FProd->ProdID() : 0, [this](const IStoredRow& row) {
        // A requirement of a nutrient the dictionary lacks stays in the table.
        const int qltID = IntColumn(row, "QLT_ID");
        if (!FindQlt(RawsOf(FProd), qltID))
            return;
        auto requirement = std::make_unique<TProdQlt>(FProd, qltID);
        requirement->LoadRow(row);
        const int key = requirement->PKGenID();
        FItems.emplace(key, std::move(requirement));
    });
    // Set last, so that a first load that throws is tried again at the next call of ProdQltList.
    FLoaded = true;
}

// Each copy belongs to this list's product and gets a new row key. Nutrients that this product's
// dictionary lacks are left out.
void TProdQltList::Assign(const TProdQltList& source)
{
    if (&source == this)
        return;
    for (const auto& [key, from] : source.FItems) {
        if (!FindQlt(RawsOf(FProd), from->ID()))
            continue;
        auto copy = std::make_unique<TProdQlt>(FProd, from->ID());
        copy->AssignRequirement(*from);
        copy->SetModified(true);
        const int copyKey = copy->PKGenID();
        FItems.emplace(copyKey, std::move(copy));
    }
    FLoaded = true;
}

// The modified marks stay set here; MarkSaved clears them separately. If the transaction fails,
// the requirements are still marked and the next save writes them again.
bool TProdQltList::WriteChanges(TFbTransaction* tran)
{
    bool written = false;
    for (const auto& [key, requirement] : FItems)
        if (requirement->Modified()) {
            requirement->WriteRow(tran);
            written = true;
        }
    return written;
}

void TProdQltList::MarkSaved()
{
    for (const auto& [key, requirement] : FItems)
        requirement->SetModified(false);
}

// ---------------------------------------------------------------------------
// TProdParams

void TProdParams::Load(TFbTransaction* tran)
{
    FValues.clear();
    TFbDatabase* db = RawsOf(FOwner).MainDatabase();
    // All parameters are replaced by the stored ones, read in the caller's transaction if there is
    // one.
    RunInTransaction(db, tran, [&](TFbTransaction* tr) {
        FValues = TProdStore(db, tr).Params(FOwner ? FOwner->ProdID() : 0);
    });
    FLoaded = true;
    FModified = false;
}

// One changed parameter causes every parameter held here to be written; unlike the requirements,
// they have no marks of their own. Returns whether anything was written.
bool TProdParams::Save(TFbTransaction* tran)
{
    if (!FModified)
        return false;
    TFbDatabase* db = RawsOf(FOwner).MainDatabase();
    const int prodID = FOwner ? FOwner->ProdID() : 0;
    RunInTransaction(db, tran, [&](TFbTransaction* tr) {
        const TProdStore store(db, tr);
        for (const auto& [paramID, value] : FValues)
            store.WriteParam(prodID, paramID, value);
    });
    FModified = false;
    return true;
}

// A parameter that was never stored reads as 0, which callers cannot tell from a stored 0.
double TProdParams::GetValue(int paramID) const
{
    const auto it = FValues.find(paramID);
    return it == FValues.end() ? 0.0 : it->second;
}

// Only an entry that exists with the same value counts as unchanged. Setting a missing parameter
// to 0 therefore creates it and marks the set as modified.
void TProdParams::SetValue(int paramID, double value)
{
    const auto it = FValues.find(paramID);
    if (it != FValues.end() && it->second == value)
        return;
    FValues[paramID] = value;
    FModified = true;
}

// Merges and does not replace: parameters that the source lacks keep their values here.
void TProdParams::Assign(const TProdParams& source)
{
    for (const auto& [paramID, value] : source.FValues)
        FValues[paramID] = value;
    FModified = true;
}

// Also drops the loaded flag, so the next call of TProd::ProdParams reads the parameters again.
void TProdParams::Clear()
{
    FValues.clear();
    FLoaded = false;
}

// ---------------------------------------------------------------------------
// TProd

TProd::TProd(TBaseDct* owner)
    : TRaw(owner), FRawInputNorms(std::make_unique<TRawInputNorms>(this)), FProdParams(std::make_unique<TProdParams>(this))
{
    // A null owner is allowed; an owner of another type is refused, since a product relies on its
    // dictionary being a TProdDct.
    if (owner && !dynamic_cast<TProdDct*>(owner))
        throw Exception(QStringLiteral("Owner of TProd must be a TProdDct"));
}

TProd::TProd(IRawContext& raws)
    : TRaw(raws), FRawInputNorms(std::make_unique<TRawInputNorms>(this)), FProdParams(std::make_unique<TProdParams>(this))
{}

TProd::~TProd() = default;

// The dictionary's transaction, or null for a product without an owner. The getters that load on
// demand read in it.
TFbTransaction* TProd::Transaction() const
{
    return Owner() ? Owner()->Tran() : nullptr;
}

// Shared by the text setters: an equal value leaves the product unmodified and so causes no write.
void TProd::SetText(QString& field, const QString& value)
{
    if (value == field)
        return;
    field = value;
    SetModified(true);
}

void TProd::SetProdTypeID(int value)
{
    if (value != FProdTypeID) {
        FProdTypeID = value;
        SetModified(true);
    }
}

void TProd::SetBstID(int value)
{
    if (value != FBstID) {
        FBstID = value;
        SetModified(true);
    }
}

// Null when no animal kind is set, when there is no dictionary of kinds, or when the kind is not
// in it.
TBeast* TProd::Beast() const
{
    const TBeastDct* kinds = FBstID != 0 ? Raws().BeastDct() : nullptr;
    return kinds ? kinds->Find(FBstID) : nullptr;
}

void TProd::SetOKP(const QString& value) { SetText(FOKP, value); }
void TProd::SetNormativeDocument(const QString& value) { SetText(FNormativeDocument, value); }
void TProd::SetCertif(const QString& value) { SetText(FCertif, value); }
void TProd::SetAltProdKindName(const QString& value) { SetText(FAltProdKindName, value); }
void TProd::SetDefaultUsabilityPeriod(const QString& value) { SetText(FDefaultUsabilityPeriod, value); }
void TProd::SetDefaultStorageTime(const QString& value) { SetText(FDefaultStorageTime, value); }
void TProd::SetProdDestination(const QString& value) { SetText(FProdDestination, value); }
void TProd::SetKPROD(const QString& value) { SetText(FKPROD, value); }

// The cached name belongs to the old kind, so it is dropped and read again when next asked for.
void TProd::SetProdKindID(int value)
{
    if (value == FProdKindID)
        return;
    FProdKindID = value;
    FProdKindName.clear();
    FProdKindNameRead = false;
    SetModified(true);
}

// The name is read at the first request and then kept. A kind that is not found is not remembered,
// so each later call asks the database again.
QString TProd::ProdKindName()
{
    if (FProdKindID == 0)
        return QString();
    if (!FProdKindNameRead) {
        if (const std::optional<QString> name = TProdStore(Database(), Transaction()).KindName(FProdKindID)) {
            FProdKindName = *name;
            FProdKindNameRead = true;
        }
    }
    return FProdKindName;
}

void TProd::SetGuarantedQltGroupID(int value)
{
    if (value != FGuarantedQltGroupID) {
        FGuarantedQltGroupID = value;
        SetModified(true);
    }
}

// Creates the list without reading it, for a caller that fills or inspects it without a query per
// product. Use ProdQltList when the stored requirements are needed.
TProdQltList& TProd::ProdQltListForBatch()
{
    if (!FProdQltList)
        FProdQltList = std::make_unique<TProdQltList>(this);
    return *FProdQltList;
}

TProdQltList& TProd::ProdQltList()
{
    ProdQltListForBatch();
    if (!FProdQltList->Loaded())
        FProdQltList->Load();
    return *FProdQltList;
}

TRawInputNorms& TProd::RawInputNorms()
{
    if (!FRawInputNorms->Loaded())
        FRawInputNorms->Load(Transaction());
    return *FRawInputNorms;
}

TProdParams& TProd::ProdParams()
{
    if (!FProdParams->Loaded())
        FProdParams->Load(Transaction());
    return *FProdParams;
}

// The three lists are flagged as loaded, so their getters return them empty and do not query the
// database for a product that has no rows yet.
std::unique_ptr<TAbstDctObject> TProd::CreateNew(TBaseDct* owner, int groupID) const
{
    // Without an owner the new product works in this one's context.
    auto prod = owner ? std::make_unique<TProd>(owner) : std::make_unique<TProd>(Raws());
    prod->InitNew(groupID);
    // Nothing is stored for a new product yet.
    prod->FProdQltList = std::make_unique<TProdQltList>(prod.get());
    prod->FProdQltList->SetLoaded(true);
    prod->FRawInputNorms->SetLoaded(true);
    prod->FProdParams->FLoaded = true;
    return prod;
}

// Takes over the sample's group, animal kind, product kind and place in the order, but not its
// requirements, norms or parameters. The caller owns the result, also when a dictionary is given.
std::unique_ptr<TProd> TProd::CreateNewFrom(TProdDct* owner, const TProd& sample)
{
    std::unique_ptr<TAbstDctObject> made = sample.CreateNew(owner, sample.GroupID());
    // The cast is valid because CreateNew above builds a TProd. Ownership passes straight from one
    // pointer to the other.
    std::unique_ptr<TProd> prod(static_cast<TProd*>(made.release()));
    prod->FBstID = sample.FBstID;
    prod->FProdKindID = sample.FProdKindID;
    prod->FProdDestination = prod->Name();
    prod->SetSequenceID(sample.SequenceID());
    if (owner)
        owner->ReorderObjects(prod.get());
    return prod;
}

void TProd::AssignSubObjects(TRaw& source)
{
    // A product keeps only its animal kinds of the raw's sub-objects.
    BeastList().Assign(source.BeastList());
}

// A source that is not a product gives only its raw-material part. The lists of both sides are
// loaded through the getters before copying; as those getters change the object, the const of the
// source is cast away.
void TProd::AssignProperties(const TAbstDctObject& source)
{
    TRaw::AssignProperties(source);
    auto* prod = const_cast<TProd*>(dynamic_cast<const TProd*>(&source));
    // A self-assignment stops here, before the lists would be copied onto themselves.
    if (!prod || prod == this)
        return;
    FProdTypeID = prod->FProdTypeID;
    FBstID = prod->FBstID;
    FOKP = prod->FOKP;
    FNormativeDocument = prod->FNormativeDocument;
    FCertif = prod->FCertif;
    FAltProdKindName = prod->FAltProdKindName;
    FAltProdKindName4Report = prod->FAltProdKindName4Report;
    FProdKindID = prod->FProdKindID;
    FProdKindNameRead = false;
    FDefaultUsabilityPeriod = prod->FDefaultUsabilityPeriod;
    FDefaultStorageTime = prod->FDefaultStorageTime;
    FProdDestination = prod->FProdDestination;
    FProdDestination4Report = prod->FProdDestination4Report;
    FKPROD = prod->FKPROD;
    FKPROD4Report = prod->FKPROD4Report;
    FGuarantedQltGroupID = prod->FGuarantedQltGroupID;
    RawInputNorms().Assign(prod->RawInputNorms());
    ProdParams().Assign(prod->ProdParams());
    ProdQltList().Assign(prod->ProdQltList());
    SetModified(true);
}

// Example: a minimum of 500 at a share of 1 is 5 in the feed; at a new share of 2 it becomes 5 / 2
// * 100 = 250. A share of 0 is ignored, as it would divide by zero.
void TProd::SetPremixConc(double value)
{
    if (value == 0)
        return;
    // Every value in the feed stays: the value in the premix follows.
    for (const auto& [key, requirement] : ProdQltList().Items())
        requirement->SetQltMin(requirement->InFeed() / value * 100);
    // Must come after the loop, because InFeed there still needs the old share.
    TRaw::SetPremixConc(value);
}

// The name cache is filled first because the names come from it and not from the product's row.
// Only the first row is used; when there is none, the object keeps its present values.
void TProd::Load(int id, TFbTransaction* tran)
{
    TFbDatabase* db = Database();
    RawCachesOf(Raws()).Names.SmartLoad(db, tran);
    bool first = true;
    TProdStore(db, tran).VisitProducts(id, [this, &first](const IStoredRow& row) {
        if (first)
            LoadFromRow(&row);
        first = false;
    });
}

void TProd::LoadFromRow(const IStoredRow* row)
{
    // Without a row only the raw part handles the call, and the product's own fields stay as they
    // are.
    if (!row) {
        TRaw::LoadFromRow(row);
        return;
    }
    const IStoredRow& q = *row;
    // The key is set before the raw part loads, so that the raw part already works with this
    // product's ID.
    FID = IntColumn(q, "RAW_ID");
    TRaw::LoadFromRow(row);
    // The product's own group, and further down its sequence number, are set after the raw part so
    // that they replace anything it put there.
    FGroupID = IntColumn(q, "PROD_GROUP_ID");
    FProdTypeID = IntColumn(q, "PRODTYPE_ID");
    FBstID = IntColumn(q, "BST_ID");
    FOKP = TrimmedText(q.FieldByName(QStringLiteral("OKP")));
    FKPROD = TrimmedText(q.FieldByName(QStringLiteral("KPROD")));
    FKPROD4Report = TrimmedText(q.FieldByName(QStringLiteral("KPROD_RPT")));
    FNormativeDocument = TrimmedText(q.FieldByName(QStringLiteral("NORMATIVE_DOCUMENT")));
    FCertif = TrimmedText(q.FieldByName(QStringLiteral("CERTIFICATE")));
    FAltProdKindName = TrimmedText(q.FieldByName(QStringLiteral("ALT_PROD_KIND_NAME")));
    FAltProdKindName4Report = TrimmedText(q.FieldByName(QStringLiteral("ALT_PROD_KIND_NAME_RPT")));
    FProdKindID = IntColumn(q, "PROD_KIND_ID");
    FProdKindNameRead = false;
    FDefaultUsabilityPeriod = TrimmedText(q.FieldByName(QStringLiteral("DEFAULT_USABILITY_PERIOD")));
    FDefaultStorageTime = TrimmedText(q.FieldByName(QStringLiteral("DEFAULT_STORAGE_TIME")));
    FProdDestination = TrimmedText(q.FieldByName(QStringLiteral("PROD_DESTINATION")));
    FProdDestination4Report = TrimmedText(q.FieldByName(QStringLiteral("PROD_DESTINATION_RPT")));
    FSequenceID = IntColumn(q, "PROD_SEQUENCE_ID");
    FGuarantedQltGroupID = IntColumn(q, "GQG_ID");
    // Parameters held for an earlier state are dropped and read again on demand.
    FProdParams->Clear();
    FModified = false;
}

// References of 0 are written as NULL. Asking for the norm's ID may load the input norms first.
// The values go by position, so their order must match the store's row type.
void TProd::WriteProdRow(TFbTransaction* tran)
{
    TProdStore(Database(), tran)
        .WriteProdRow({ProdID(), IntToVarOrNull(GroupID()), IntToVarOrNull(FProdKindID), SequenceID(), IntToVarOrNull(FProdTypeID),
                IntToVarOrNull(RawInputNorms().RawInputNormID()), IntToVarOrNull(FBstID), FKPROD, FNormativeDocument, FCertif,
                       FProdDestination, FOKP, FDefaultStorageTime, FDefaultUsabilityPeriod, IntToVarOrNull(FGuarantedQltGroupID)});
}

void TProd::WritePremixRaw(TFbTransaction* tran)
{
    // A premix is also a raw material, so that recipes can use it.
    const TProdStore store(Database(), tran);
    const QString shortName = NoShortNameMarker() + QString::number(ProdID());
    // An existing raw row only gets the premix share and the short name, so its other columns keep
    // what is stored there. The short name is the marker followed by the ID, which ties it to this
    // product.
    if (store.HasRawRow(ProdID())) {
        store.UpdatePremixRawRow(ProdID(), PremixConc(), shortName);
        return;
    }
    store.WritePremixRawRow({ProdID(), PremixRawGroupID, SequenceID(), 1, 1, Doze(), PremixConc(), CoeffLost(), 3, BoolToInt(IsTara()),
                BoolToInt(IsFiller()), BoolToInt(FIsFerment), BoolToInt(IsOuterDoze()), BoolToInt(IsPremix()),
                BoolToInt(IsPremixSource()), CreditPct(), BoolToInt(ManualQltCalc()), BoolToInt(QltByDM()), shortName});
}

// Writes only what changed and returns whether anything was written. The order is the raw core,
// the product row, the raw row of a premix, then the lists. Lists that were never loaded cannot
// hold changes and are skipped, which also avoids reading them.
bool TProd::WriteProduct(TFbTransaction* tran)
{
    bool result = false;
    if (Modified()) {
        WriteCore(tran);
        WriteProdRow(tran);
        if (IsPremixKind())
            WritePremixRaw(tran);
        result = true;
    }
    if (BeastListModified()) {
        SaveBeastList(tran);
        result = true;
    }
    // The save stands to the left of || on purpose: the other way round, a result that is already
    // true would skip it. The same holds for the requirements and parameters below.
    if (FRawInputNorms->Loaded())
        result = FRawInputNorms->Save(tran) || result;
    if (FProdQltList && FProdQltList->Loaded())
        result = FProdQltList->WriteChanges(tran) || result;
    if (FProdParams->Loaded())
        result = FProdParams->Save(tran) || result;
    return result;
}

// Kept apart from the writing so that it runs only after the write has succeeded. Modified() has
// to be tested before FModified is cleared at the end.
void TProd::MarkProductSaved()
{
    if (Modified())
        MarkCoreSaved();
    if (BeastListModified())
        BeastList().SetModified(false);
    FRawInputNorms->MarkSaved();
    if (FProdQltList)
        FProdQltList->MarkSaved();
    FModified = false;
}

// If writing throws, MarkProductSaved is not reached, so the product and its requirements stay
// marked for another try.
bool TProd::Save(TFbTransaction* tran)
{
    const bool result = SaveInTransaction(Database(), tran, [this](TFbTransaction* tr) { return WriteProduct(tr); });
    MarkProductSaved();
    return result;
}

// ---------------------------------------------------------------------------
// TProdGroup

void TProdGroup::Assign(const QString& name, const QString& okp, const QString& directionToUse)
{
    // The two fields after the name have no comparison of their own, so the group is marked
    // modified even when all values are equal.
    SetName(name);
    FOKP = okp;
    FDirectionToUse = directionToUse;
    SetModified(true);
}

// ---------------------------------------------------------------------------
// TProdDct

TProdDct::TProdDct(const TAppContext* context, TFbTransaction* tran) : TAbstDct(context, tran), FRaws(context)
{
    WatchGroups();
}

// Works with any raw context; without an explicit application context it uses the one that belongs
// to the raw context.
TProdDct::TProdDct(IRawContext& raws, TFbTransaction* tran, const TAppContext* app)
    : TAbstDct(app ? app : &raws.App(), tran), FRaws(raws)
{
    WatchGroups();
}

// Connects the group tree to the database: the tree reports key requests, inserts, updates and
// deletes, and ProdGroupDataEvent carries them out. The handler captures this dictionary, so it
// must not be called after the dictionary is gone.
void TProdDct::WatchGroups()
{
    DctTree()->OnNodeDataEvent = [this](TObjectGroup* group, TNodeDataEventKind kind, TFbTransaction* t) {
        return ProdGroupDataEvent(group, kind, t);
    };
}

TProdDct::~TProdDct() = default;

TFbDatabase* TProdDct::Database() const
{
    return FRaws->MainDatabase();
}

// Discards the current products before reading, so pointers to them become invalid. A transaction
// passed in is also kept as the dictionary's own, and products use it later for loading on demand.
void TProdDct::Load(TFbTransaction* tran)
{
    TFbDatabase* db = Database();
    Clear();
    if (tran)
        SetTran(tran);
    // Both caches must be filled before the products are read, as LoadFromRow takes the names from
    // the cache.
    RawCachesOf(*FRaws).Names.SmartLoad(db, tran);
    // The animal kinds of the products are read with those of the raws.
    RawCachesOf(*FRaws).Beasts.Load(db, tran);
    TProdStore(db, tran).VisitProducts(0, [this](const IStoredRow& row) {
        auto prod = std::make_unique<TProd>(this);
        prod->LoadFromRow(&row);
        AddLoaded(std::move(prod));
    });
    LoadGroups(tran);
    // Runs after both the products and the groups have been read, since it needs the two together.
    FileLoadedObjects();
    TAbstDct::Load(tran);
}

// The common group columns come from the shared reader; the two product-specific texts are added
// in a second pass, matched by the key in column 0. They are set directly, so loading does not
// mark a group as modified.
void TProdDct::LoadGroups(TFbTransaction* tran)
{
    TFbDatabase* db = Database();
    LoadGroupRows(ReadGroupRows(db, tran, ProdGroupTableDef()));
    TProdStore(db, tran).VisitGroupExtras([this](const IStoredRow& row) {
        if (TProdGroup* group = GetGroup(row.Field(0).AsInteger())) {
            group->FOKP = TrimmedText(row.Field(1));
            group->FDirectionToUse = TrimmedText(row.Field(2));
        }
    });
}

// Resetting the time stamp keeps SmartLoad from relying on an earlier reading of the names. Reload
// does the same before the base class's reload.
void TProdDct::ForceLoad(TFbTransaction* tran)
{
    RawCachesOf(*FRaws).Names.ResetLoadingTimeStamp();
    Load(tran);
}

void TProdDct::Reload(TFbTransaction* tran)
{
    RawCachesOf(*FRaws).Names.ResetLoadingTimeStamp();
    TAbstDct::Reload(tran);
}

// Uses the caller's transaction, else the dictionary's own; when both are null, SaveInTransaction
// receives null.
bool TProdDct::Save(TFbTransaction* tran)
{
    return SaveInTransaction(Database(), tran ? tran : Tran(), [this](TFbTransaction* t) { return TAbstDct::Save(t); });
}

void TProdDct::InvalidateDct()
{
    FRaws->InvalidateDocumentList(dltProdDict);
}

void TProdDct::CheckDctIsInvalid()
{
    FRaws->CheckDocumentListIsInvalid(dltProdDict);
}

// Returns a new key for a key request and 0 for every other event. Groups that are not a
// TProdGroup are ignored.
int TProdDct::ProdGroupDataEvent(TObjectGroup* nodeData, TNodeDataEventKind eventKind, TFbTransaction* tran)
{
    TFbDatabase* db = Database();
    // Answered before the group is examined, as a key needs neither the group's data nor a
    // transaction.
    if (eventKind == ndekGetKey)
        return TProdStore(db).NewGroupKey();
    auto* group = dynamic_cast<TProdGroup*>(nodeData);
    if (!group)
        return 0;
    // Without any transaction (a delete of the application's dictionary)
    // the change is committed at once.
    RunInTransaction(db, tran ? tran : Tran(), [&](TFbTransaction* use) {
        switch (eventKind) {
        case ndekInsert:
            TProdStore(db, use).InsertGroup({group->ID(), IntToVarOrNull(group->ParentID()), group->SequenceID(), group->Name(), group->OKP(),
                        group->DirectionToUse(), GuidValue(group->GUID())});
            break;
        case ndekUpdate:
            // The GUID is written only at insertion; an update leaves it alone. The ID comes last
            // here, unlike in the insert, because the values go by position.
            TProdStore(db, use).UpdateGroup({IntToVarOrNull(group->ParentID()), group->SequenceID(), group->Name(), group->OKP(),
                        group->DirectionToUse(), group->ID()});
            break;
        case ndekDelete:
            TProdStore(db, use).DeleteGroup(group->ID());
            break;
        case ndekGetKey:
            break;
        }
    });
    return 0;
}

TProdDct* AppProdDct(IRawContext& raws)
{
    return RawContextDct<TProdDct>(raws, OwnedDct::ProdDct);
}

TProdDct* AppProdDct(const TAppContext& context)
{
    return context.Dct<TProdDct>(OwnedDct::ProdDct);
}
