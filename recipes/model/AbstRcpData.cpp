/*
 * Keeps a recipe in memory with its lines, nutrient constraints, prices and calculation state, and
 * changes them under common rules. Making one takes two steps, the constructor and then Construct,
 * because the second calls virtual methods of the kind; StartNewRecipe follows for a new document.
 * The parts, such as the header and the calculation state, hold a reference back to the recipe and
 * pass many questions to its fields or virtual methods. Adding or removing a line resets the
 * enzyme additivity data, and removing a dosed line also marks the recipe as not calculated. The
 * balanced, premix, printable and displayed lists are plain pointers into the nutrient list and
 * are drawn again when the nutrients' flags change.
 */
#include "recipes/model/AbstRcpData.h"

#include "dictionaries/raw/NestedIngredients.h"
#include "dictionaries/raw/Prod.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/RawInputNorms.h"
#include "dictionaries/raw/RawQltTensor.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/ClientInfo.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/RawContext.h"
#include "localisation/LCStrings.h"

#include <algorithm>
#include "platform/base/Format.h"
#include "recipes/model/RcpRawQlt.h"
#include "recipes/model/RcpValueChecks.h"
#include "recipes/model/undo/UndoRedoMgr.h"

#include <cassert>
#include <cmath>

#include <QDateTime>

namespace {

// Animal kinds and product groups of the kind tests.
constexpr int BirdBeast = 2;
constexpr int PigBeast = 3;
constexpr int CowBeast = 4;
constexpr int BirdProdGroup = 31;
constexpr int PigProdGroup = 32;
constexpr int CowProdGroups[] = {33, 104};

} // namespace

// The lists are made here, but the steps that need the kind's overrides wait for Construct: a
// virtual call from this constructor would not reach the derived class.
TAbstRcpData::TAbstRcpData(IRcpContext& context, TFbTransaction* tran, int rcpID, int docTypeID, int feedPrgID,
                           bool needLock, int docGroupID)
    : FContext(&context), FTran(tran), FRcpID(rcpID), FDocTypeID(docTypeID), FFeedPrgID(feedPrgID), FNeedLock(needLock),
      FFermentAdditivityData(this)
{
    // Throwing here destroys the members already made, but the recipe's own destructor does not
    // run.
    if (!tran)
        throw Exception(QStringLiteral("Empty transaction in TAbstRcpData.Create!"));
    FHeader->FDocGroupID = docGroupID;
    FQltList = std::make_unique<TRcpQltList>(this);
    FQltRelList = std::make_unique<TRcpQltRelList>(this);
    FRawList = std::make_unique<TRcpRawList>(this);
}

TAbstRcpData::~TAbstRcpData()
{
    // Lines first: their values ask the constraints on the way out.
    FRawList.reset();
    FQltRelList.reset();
    // These lists own nothing. They are emptied before FQltList frees the nutrients they point to.
    FBalancedQltList.clear();
    FPremixQltList.clear();
    FPrintableQltList.clear();
    FDisplayedQltList.clear();
    FQltList.reset();
}

void TAbstRcpData::Construct()
{
    // The whole set-up runs as loading. Each BeginLoading needs its EndLoading, since the state is
    // kept as a counter.
    Calc().BeginLoading();
    FQltList->Build();
    FRcpDM = NewPrintModule();
    Prices().FOVPCalculator = std::make_unique<TOVPCalculator>(FDocTypeID, this);
    // A concentrate's own sheet prices it already: a second sheet of its
    // document type would be stored under the same key.
    if (HasConcCalculator() && FDocTypeID != RcpIDs::DocConcentrate)
        Prices().FConcOVPCalculator = std::make_unique<TOVPCalculator>(RcpIDs::DocConcentrate, this);
    // Native content counts from the start in rations only; the other kinds begin with it off.
    Options().FCalcNativeBAV = IsRacion();
    Calc().EndLoading();
}

std::unique_ptr<IRcpPrintModule> TAbstRcpData::NewPrintModule()
{
    return std::make_unique<TNoRcpPrintModule>();
}

std::unique_ptr<TRcpQlt> TAbstRcpData::NewRcpQlt(int qltID)
{
    return std::make_unique<TRcpQlt>(this, qltID);
}

// Fills a recipe that Construct has already prepared; the price sheet used below exists only after
// that call.
void TAbstRcpData::StartNewRecipe(int prodID, int docGroupID, const TAbstRcpData* source, int hotRawListID)
{
    Calc().BeginLoading();
    // Only a source that belongs to a data module passes on its owner and feed programme.
    if (source && source->OwnerDataModule()) {
        SetOwnerDataModule(source->OwnerDataModule(), source->OwnerIsSingleRecipeModule());
        FFeedPrgID = source->FeedPrgID();
    }
    // The product comes before InitNewRecipe, which reads it to choose the product type.
    Header().SetProdID(prodID);
    Header().FDocGroupID = docGroupID;
    InitNewRecipe();
    // InitNewRecipe has just put in the last active price list, so the caller's list must be set
    // after it.
    Header().SetHotRawListID(hotRawListID);
    FFermentAddMatrix = FContext->DefaultFermentMatrix();
    Prices().FOVPCalculator->AssignFromTemplate();
    if (Prices().FConcOVPCalculator)
        Prices().FConcOVPCalculator->AssignFromTemplate();
    // With a source the price list composes nothing. The base class's ComposeFromHotRawList is
    // empty, so lines appear here only for kinds that override it.
    if (!source)
        ComposeFromHotRawList(false);
    Calc().EndLoading();
}

void TAbstRcpData::InitNewRecipe()
{
    Header().FHotRawListID = FContext->LastActiveHotRawList(RcpType());
    // The id is drawn from the generator now, before any save, so the recipe can be referred to at
    // once.
    FRcpID = FContext->GenID(QStringLiteral("DOC_DCT_GEN"), 1);
    Header().FRcpGUID = QUuid::createUuid();
    FDoc.RcpDate = QDateTime::currentDateTime();
    Prices().TakeDictionaryCurrencyRates();
    Header().FProdQnt = 1.0;
    Header().FHeadNumber = 1;
    Header().FDaysOfFeeding = 1;
    const TProd* prod = Header().CurrProd();
    // A missing product and a product with type 0 both give type 4.
    Header().FProdTypeID = prod && prod->ProdTypeID() != 0 ? prod->ProdTypeID() : 4;
    Options().FCalcConcentrates = IsRacion();
}

// ---------------------------------------------------------------------------
// Header

TMeasure* TAbstRcpData::Measure(int measureID) const
{
    const TMeasureDct* units = FContext->Raws().MeasureDct();
    return units && measureID != 0 ? units->GetByID(measureID) : nullptr;
}

TProd* TRcpHeader::CurrProd() const
{
    TProdDct* products = FRcp.FContext->ProdDct();
    return products && FProdID != 0 ? products->GetByID(FProdID) : nullptr;
}

// The product's KPROD is kept beside the id and must change with it. An unknown product leaves it
// empty.
void TAbstRcpData::DoSetProdID(int value)
{
    Header().FProdID = value;
    const TProd* prod = Header().CurrProd();
    Header().FKProd = prod ? prod->KPROD() : QString();
}

// A kind set on the recipe itself wins over the product's kind. The result is 0 when neither gives
// one.
int TAbstRcpData::GetBeastType() const
{
    if (FBstID != 0)
        return FBstID;
    const TProd* prod = Header().CurrProd();
    return prod ? prod->BstID() : 0;
}


namespace {

// A missing dictionary or tree and a product id of 0 all answer false, so callers need no checks
// of their own.
bool ProdUnderGroup(IRcpContext& context, int prodID, int groupID)
{
    TProdDct* products = context.ProdDct();
    return products && prodID != 0 && products->DctTree() && products->DctTree()->InheritsFrom(groupID, prodID);
}

} // namespace

bool TRcpHeader::IsBirdRecept() const
{
    const int kind = BeastType();
    // Without a kind the answer is no, and the product group is not asked.
    if (kind == 0)
        return false;
    // Birds are matched through the kind dictionary, so a kind included in the bird entry counts
    // too. Pigs and cows are compared by one id.
    if (const TBeastDct* kinds = FRcp.FContext->Raws().BeastDct()) {
        const TBeast* beast = kinds->Find(kind);
        const TBeast* birds = kinds->Find(BirdBeast);
        if (beast && birds && beast->IsIncludedIn(birds))
            return true;
    }
    // Reached when the dictionary does not place the kind under birds; the product's group may
    // still do so.
    return ProdUnderGroup(*FRcp.FContext, FProdID, BirdProdGroup);
}

bool TRcpHeader::IsPigRecept() const
{
    return BeastType() == PigBeast || ProdUnderGroup(*FRcp.FContext, FProdID, PigProdGroup);
}

bool TRcpHeader::IsCowRecept() const
{
    if (BeastType() == CowBeast)
        return true;
    for (int group : CowProdGroups)
        if (ProdUnderGroup(*FRcp.FContext, FProdID, group))
            return true;
    return false;
}

QString TRcpHeader::GetDocTypeName() const
{
    switch (FRcp.FDocTypeID) {
    case RcpIDs::DocRcp:
        return LC("Рецепт");
    case RcpIDs::DocPremix:
        return LC("Премикс");
    case RcpIDs::DocConcentrate:
        return LC("Концентрат");
    case RcpIDs::DocRacion:
        return LC("Рацион");
    default:
        return {};
    }
}

// ---------------------------------------------------------------------------
// Calculation state and events

void TRcpHeader::SetProdQnt(double value)
{
    RequireFinite(value, LC("Количество рецепта"));
    FProdQnt = value;
}

void TRcpPrices::SetPrevOutCost(double value)
{
    // A finite value is the caller's duty: an assert is dropped from builds with NDEBUG.
    assert(std::isfinite(value));
    FPrevOutCost = value;
}

void TRcpHeader::SetDaysOfFeeding(int value)
{
    // Zero days are accepted, although a new recipe starts with 1.
    RequireInRange(value, 0, kRcpMaxDaysOfFeeding, LC("Количество дней кормления"));
    FDaysOfFeeding = value;
}

void TRcpHeader::SetHeadNumber(int value)
{
    RequireInRange(value, 0, kRcpMaxHeadNumber, LC("Поголовье"));
    FHeadNumber = value;
}

void TRcpCalcState::SetCalcMode(TCalcMode value)
{
    assert(value == rcmOptimization || value == rcmManually);
    // Setting the same mode again records no undo step and raises no event.
    if (value == FCalcMode)
        return;
    // The undo step is recorded before FCalcMode changes, because it needs the old mode as well as
    // the new one. Only compound feeds and rations with an undo manager record it.
    if (FUndoRedoMgr && (FRcp.FDocTypeID == RcpIDs::DocRcp || FRcp.FDocTypeID == RcpIDs::DocRacion)) {
        // One procedure serves both undo and redo; the recipe tells its actions apart by the
        // item's tag, here rutCalcMode.
        const TUndoRedoProc proc = [this](TAbstUndoRedoItem& item) { FRcp.UndoRedoProc(item); };
        FUndoRedoMgr->AddDataAction(LC("Режим оптимизации (100% или авто)"), rutCalcMode, static_cast<int>(value),
                                    static_cast<int>(FCalcMode), proc, proc, nullptr);
    }
    FCalcMode = value;
    // Sensitivity results do not outlive the switch to manual mode. They are cleared before the
    // event, so handlers no longer find them.
    if (value == rcmManually)
        FRcp.Sums().ClearSensitivity();
    if (FRcp.Events().OnCalcModeChange)
        FRcp.Events().OnCalcModeChange();
}

void TRcpCalcOptions::SetHumidityNormalisation(THumidityNormalisation value)
{
    assert(value == hnNone || value == hnDrying || value == hnWetting);
    if (value == FHumidityNormalisation)
        return;
    FHumidityNormalisation = value;
    // Switching normalisation off leaves humidity and dry matter as they are: they stay shown and
    // balanced if they were.
    if (value == hnNone)
        return;
    for (int id : {RcpIDs::Humidity, RcpIDs::DryMatter})
        if (TRcpQlt* qlt = FRcp.GetQltByID(id)) {
            qlt->FBalanced = true;
            qlt->SetVisible(true);
            qlt->FPrintable = true;
        }
    // The flags set above decide which drawn lists hold a nutrient, so the lists are rebuilt
    // before the views are asked to refresh.
    FRcp.RebuildQltLists();
    FRcp.Events().RefreshRequired(nullptr);
}

// An unchanged state raises no event. A silent change is for callers that notify in another way,
// as RaiseRcpCalcError does through OnRcpCalcError.
void TRcpCalcState::SetCalcState(TCalcState value, bool silent)
{
    assert(value == rcsRcpNotCalc || value == rcsRcpOptimal || value == rcsRcpOptimalDelta);
    if (value == FCalcState)
        return;
    FCalcState = value;
    if (!silent && FRcp.Events().OnCalcStateChange)
        FRcp.Events().OnCalcStateChange();
}

// Does not return normally: it ends by throwing ERcpCalcError. The error and the state are stored
// first, so both the handler and the code that catches the exception find them in place.
void TRcpCalcState::RaiseRcpCalcError(int code, const QString& msg, const void* relatedObject, const QVariant& suppInfo)
{
    FCalcError = TRcpCalcError{code, msg, relatedObject, suppInfo};
    // The message is added only while the status is empty, so an earlier message stays the only
    // one.
    if (!FIgnoreStatusMessages && FStatusMsg.isEmpty())
        FStatusMsg.append(msg);
    SetCalcState(rcsRcpNotCalc, true);
    if (FRcp.Events().OnRcpCalcError)
        FRcp.Events().OnRcpCalcError(FCalcError);
    throw ERcpCalcError(msg);
}

void TRcpCalcState::PrintStatusMessage(const QString& text, bool unique)
{
    if (text.isEmpty() || FIgnoreStatusMessages || (unique && FStatusMsg.contains(text)))
        return;
    FStatusMsg.append(text);
}

void TRcpEvents::RefreshRequired(const void* sender) const
{
    if (OnRefreshRequired)
        OnRefreshRequired(sender);
}

void TRcpEvents::Warn(const QString& text) const
{
    if (OnWarning)
        OnWarning(text);
}

void TRcpPrices::UnLockPrice()
{
    // The counter stops at 0, so a surplus unlock does nothing and cannot upset a later lock.
    if (FPriceLockCounter > 0)
        --FPriceLockCounter;
}

void TRcpCalcState::EndLoading()
{
    if (FLoadingCnt > 0)
        --FLoadingCnt;
}

std::vector<int> TAbstRcpData::QltIDs() const
{
    std::vector<int> ids;
    for (const auto& qlt : *FQltList)
        ids.push_back(qlt->ID());
    return ids;
}

double TAbstRcpData::CurrencyRate(int currencyID) const
{
    const auto it = Prices().FCurrencyRates.find(currencyID);
    // A currency without a rate gives 0, not 1, so a caller that divides by the rate must test it
    // first.
    return it == Prices().FCurrencyRates.end() ? 0 : it->second;
}

// ---------------------------------------------------------------------------
// Sums

double TAbstRcpData::GetRawPctSum() const
{
    double sum = 0;
    // Lines dosed over 100 % and the virtual concentrate are left out. Inner lines of 60 and 38
    // with an outer line of 3 give 98.
    for (const auto& line : *FRawList)
        if (line->IsInnerDoze() && NotExcludedRaw(line->RawID()))
            sum += line->RawPct();
    return sum;
}

// ---------------------------------------------------------------------------
// Lookups

TRcpQlt* TAbstRcpData::GetQltByID(int qltID, int qltID_2) const
{
    if (qltID_2 != 0)
        return FQltRelList->GetByID(qltID, qltID_2);
    return FQltList->GetByID(qltID);
}

TRcpQlt* TAbstRcpData::GetQltByPKGenID(int pkGenID) const
{
    // The key may belong to a nutrient or to a ratio. Nutrients are searched first.
    if (TRcpQlt* qlt = FQltList->GetByPKGenID(pkGenID))
        return qlt;
    return FQltRelList->GetByPKGenID(pkGenID);
}

double TAbstRcpData::GetQltValue(int qltID, int qltID_2) const
{
    const TRcpQlt* qlt = GetQltByID(qltID, qltID_2);
    // A nutrient the recipe lacks also reads as 0. Use GetQltByID where that differs from a real
    // zero.
    return qlt ? qlt->Value() : 0;
}

TRcpRawQlt* TAbstRcpData::GetRawQltByID(int rawID, int qltID) const
{
    TRcpRaw* line = GetRawByID(rawID);
    return line ? line->RcpRawQltList().GetByID(qltID) : nullptr;
}

// The index counts in the full nutrient list, not in BalancedQltList. An absent, unbalanced or
// zero id gives -1.
int TAbstRcpData::FindBalancedQltByID(int qltID) const
{
    if (qltID == 0)
        return -1;
    for (int i = 0; i < FQltList->Count(); ++i)
        if (FQltList->Items(i)->ID() == qltID && FQltList->Items(i)->Balanced())
            return i;
    return -1;
}

bool TAbstRcpData::IsQltConstraintHidden(int qltID) const
{
    const TRcpQlt* qlt = FQltList->GetByID(qltID);
    // A nutrient that is not in the list counts as not hidden.
    return qlt && !qlt->Visible();
}

std::vector<TRaw*> TAbstRcpData::LinesOfRaw(int rawID) const
{
    std::vector<TRaw*> lines;
    if (TRcpRaw* line = GetRawByID(rawID))
        lines.push_back(line);
    return lines;
}

// ---------------------------------------------------------------------------
// Lines

bool TAbstRcpData::CanAddThisMatrixRaw(int rawID)
{
    TRawDct* raws = FContext->RawDct();
    TRaw* raw = raws ? raws->GetByID(rawID) : nullptr;
    // The limit concerns only raws with dose-response tables. An unknown raw passes here as well,
    // and AddIngredient deals with it.
    if (!raw || raw->RawQltTensorList().IsEmpty())
        return true;
    for (const auto& line : *FRawList) {
        if (line->RawID() == rawID)
            return false;
        TNestedIngredientsList& ingredients = line->NestedIngredients();
        // The raw may also be present inside another line, as one of its nested ingredients.
        if (ingredients.IngredientExists(rawID))
            return false;
    }
    return true;
}

// The result may be null: for a plain raw that already has a line, and for a raw the dictionary
// does not know. Callers must test it before use.
TRcpRaw* TAbstRcpData::AddIngredient(int rawID, int hotRawListID, int rcpID)
{
    if (!CanAddThisMatrixRaw(rawID))
        throw ECantAddRaw(CantAddMatrixRawText(*FContext, rawID));
    // Only plain raws are held to one line each. A nested recipe gets a stub id of its own, so the
    // same product may appear several times.
    if (rcpID == 0 && GetRawByID(rawID))
        return nullptr;
    std::unique_ptr<TRcpRaw> line = NewRcpRaw();
    if (rcpID != 0) {
        const int stub = GetFreeStubRawID();
        line->MarkLoadedInMemory();
        // A nested recipe is a line of its product (a product is a raw material).
        TProdDct* products = FContext->ProdDct();
        if (TProd* prod = products ? products->GetByID(rawID) : nullptr)
            line->AssignFromRaw(*prod);
        // The stub id is set after the product's data is copied, so it is the id that stays. The
        // product's own id is kept as RawProdID.
        line->SetRawID(stub);
        line->SetDocID(rcpID);
        line->SetRawProdID(rawID);
        line->SetManualQltCalc(true);
        int digits = 0;
        // A nested recipe takes the finest rounding among the present lines: with lines of 2 and 3
        // digits it gets 3, and a ration then raises that to 4.
        for (const auto& other : *FRawList)
            digits = std::max(digits, other->RoundDigits());
        line->SetRoundDigits(digits);
    } else {
        TRawDct* raws = FContext->RawDct();
        TRaw* raw = raws ? raws->GetByID(rawID) : nullptr;
        if (!raw)
            return nullptr;
        // A new line has nothing stored of its own: it takes the raw's.
        line->MarkLoadedInMemory();
        line->AssignFromRaw(*raw);
        line->SetHotRawListID(hotRawListID);
    }
    line->SetCurrencyID(1);
    if (IsRacion())
        line->SetRoundDigits(line->RoundDigits() + 1);
    InitNewLineLimits(*line);
    line->RefreshSortOptions();
    // The list takes ownership and `line` is empty afterwards, so the rest works through `added`.
    TRcpRaw* added = FRawList->Add(std::move(line));
    if (IsRacion() && (added->FeedTypeID() == 1 || added->IsNestedRecipe()))
        added->SetRawPctInConc(100);
    ResetFermentAdditivity();
    // Cleared last, so that filling in the starting values does not count as a change to the line.
    added->SetModified(false);
    return added;
}

// The first rule that fits decides and the later ones are not tried. When none fits, the line
// keeps the limits it came with.
void TAbstRcpData::InitNewLineLimits(TRcpRaw& line)
{
    // An enzyme starts at its dose (g/t as a share of the recipe).
    if (line.IsFerment() && line.Doze() > 0) {
        // One per cent is 10000 g/t, so a dose of 100 g/t becomes 0.01 %. An equal minimum and
        // maximum fix the share at that dose.
        line.SetRawMin(line.Doze() / 10000);
        line.SetRawMax(line.Doze() / 10000);
        return;
    }
    // Else the product's input norm of the raw or its group.
    if (TProd* prod = Header().CurrProd())
        if (const TRawInputNormValue* norm = prod->RawInputNorms().GetNormsForRawMaterial(line)) {
            line.SetRawMin(norm->RawMin());
            line.SetRawMax(norm->RawMax());
            return;
        }
    // Else a premix in a ration starts between 0.02 and 0.5 %.
    if (IsRacion() && line.IsPremix()) {
        line.SetRawMin(0.02);
        line.SetRawMax(0.5);
    }
}

void TAbstRcpData::RemoveIngredient(int rawID, int docID)
{
    // A non-zero document id decides alone, since nested recipes sit under stub ids and not under
    // their product's id.
    TRcpRaw* line = docID != 0 ? FRawList->GetByDocID(docID) : FRawList->GetByID(rawID);
    if (!line)
        return;
    // Read before the removal, after which `line` must not be used. A line without any dose leaves
    // the calculated state as it is.
    const bool counted = line->RawPct() != 0 || line->DosePerMixer() != 0 || line->DosePerQuantum() != 0;
    FRawList->Remove(line);
    // The test looks at the argument, not at the line found. Without the virtual concentrate no
    // line can still be marked as part of it.
    if (rawID == RcpIDs::VirtualConcentrateRaw)
        for (const auto& other : *FRawList)
            other->SetConcentrated(false);
    if (counted)
        Calc().SetCalcState(rcsRcpNotCalc);
    ResetFermentAdditivity();
}

void TAbstRcpData::Clear()
{
    // Going from the end keeps the indexes of the lines still to be removed unchanged.
    for (int i = FRawList->Count() - 1; i >= 0; --i)
        RemoveIngredient(FRawList->Items(i)->RawID(), 0);
}

int TAbstRcpData::GetFreeStubRawID() const
{
    // Ids of removed lines are used again: with 950 and 952 taken, the next one is 951.
    for (int id = RcpIDs::FirstStubRaw; id <= RcpIDs::LastStubRaw; ++id)
        if (!FRawList->GetByID(id))
            return id;
    throw ETooManyStubRawUsed(QStringLiteral("Too many stub raw used"));
}

// ---------------------------------------------------------------------------
// Constraints

TRcpQlt* TAbstRcpData::AddQltConstraint(int qltID)
{
    TRcpQlt* qlt = FQltList->GetByID(qltID);
    // The nutrient must already be in the list, where it is only switched on. A visible one keeps
    // its flags and rounding, and an unknown id returns null.
    if (qlt && !qlt->Visible()) {
        qlt->SetVisible(true);
        qlt->FBalanced = true;
        qlt->FPrintable = true;
        InitQltRounding(*qlt);
    }
    RebuildQltLists();
    return qlt;
}

TRcpQltRelation* TAbstRcpData::AddQltRelConstraint(int qltID, int qltID_2)
{
    if (TRcpQltRelation* existing = FQltRelList->GetByID(qltID, qltID_2))
        return existing;
    auto relation = std::make_unique<TRcpQltRelation>(this, qltID, qltID_2);
    // The pair is checked before the list takes the ratio.
    relation->CheckKey();
    relation->FPrintable = true;
    relation->FBalanced = true;
    TRcpQltRelation* added = FQltRelList->Add(std::move(relation));
    // The limits are worked out only once the ratio is in the recipe's list.
    added->CalcRelationLimits();
    return added;
}

TRcpQlt* TAbstRcpData::RemoveQltConstraint(int qltPKGenID)
{
    TRcpQlt* qlt = GetQltByPKGenID(qltPKGenID);
    return qlt ? RemoveQltConstraint(*qlt) : nullptr;
}

TRcpQlt* TAbstRcpData::RemoveQltConstraint(TRcpQlt& constraint)
{
    TRcpQlt* qlt = &constraint;
    qlt->FBalanced = false;
    qlt->SetVisible(false);
    qlt->FPrintable = false;
    if (qlt->isRelation()) {
        // The list frees the ratio here, so the caller's reference is dead afterwards; null is
        // returned in its place. A plain nutrient stays in the list, hidden, and is returned.
        FQltRelList->Remove(static_cast<TRcpQltRelation*>(qlt));
        qlt = nullptr;
    }
    RebuildQltLists();
    return qlt;
}

// Ratios are removed, while nutrients stay in the list with their flags off and both the set and
// the temporary limits at 0.
void TAbstRcpData::ClearLimits()
{
    FQltRelList->Clear();
    FBalancedQltList.clear();
    for (const auto& qlt : *FQltList) {
        qlt->FPrintable = false;
        qlt->SetVisible(false);
        qlt->FBalanced = false;
        qlt->FQltMin = qlt->FTempQltMin = 0;
        qlt->FQltMax = qlt->FTempQltMax = 0;
    }
}

// Must run after a change to a nutrient's visible, balanced or printable flag. One nutrient may
// land in several lists: a hidden but balanced trace element goes into the displayed, balanced and
// premix lists.
void TAbstRcpData::RebuildQltLists()
{
    FBalancedQltList.clear();
    FPremixQltList.clear();
    FPrintableQltList.clear();
    FDisplayedQltList.clear();
    for (const auto& qlt : *FQltList) {
        if (qlt->Visible() || qlt->Balanced())
            FDisplayedQltList.push_back(qlt.get());
        if (qlt->Printable())
            FPrintableQltList.push_back(qlt.get());
        if (qlt->Balanced())
            FBalancedQltList.push_back(qlt.get());
        // Trace elements are listed whether or not they are shown or balanced.
        if (qlt->IsTraceElement())
            FPremixQltList.push_back(qlt.get());
    }
}

void TAbstRcpData::Print(const QString& callerSignature)
{
    // The print module is made in Construct, so a recipe cannot print before that has run.
    FRcpDM->Print(callerSignature);
}

// ---------------------------------------------------------------------------
// The parts' links back to the recipe

TRcpHeader::TRcpHeader(TAbstRcpData& rcp) : FRcp(rcp) {}

TRcpHeader::~TRcpHeader() = default;

void TRcpHeader::SetProdID(int value)
{
    // Goes through the virtual DoSetProdID, so a kind can react to a new product. Writing FProdID
    // directly would pass that by.
    FRcp.DoSetProdID(value);
}

int TRcpHeader::BeastType() const
{
    return FRcp.GetBeastType();
}

void TRcpHeader::SetBeastType(int value)
{
    FRcp.DoSetBeastType(value);
}

int TRcpHeader::CLIENT_ID() const
{
    // The stored document fields live in FDoc. This accessor and those after it keep no copy, so a
    // change made through Doc() shows here at once.
    return FRcp.FDoc.ClientID;
}

int TRcpHeader::EnterpriseID() const
{
    return FRcp.FDoc.EnterpriseID;
}

bool TRcpHeader::IsEconomics() const
{
    return FRcp.FDoc.IsEconomics;
}

int TRcpHeader::EconomicType() const
{
    return FRcp.FDoc.EconomicType;
}

void TRcpHeader::SetEconomicType(int value)
{
    FRcp.FDoc.EconomicType = value;
}

const QByteArray& TRcpHeader::EconomicData() const
{
    return FRcp.FDoc.EconomicData;
}

int TRcpHeader::UlvikMonthNumber() const
{
    return FRcp.FDoc.UlvikMonthNumber;
}

void TRcpHeader::SetUlvikMonthNumber(int value)
{
    FRcp.FDoc.UlvikMonthNumber = value;
}

bool TRcpCalcOptions::CalcNativeBAV() const
{
    // Asks the virtual method, because a kind may answer differently from the stored
    // FCalcNativeBAV.
    return FRcp.GetCalcNativeBAV();
}

bool TAbstRcpData::GetCalcNativeBAV() const
{
    return FOptions->FCalcNativeBAV;
}

TCalcState TRcpCalcState::CalcState() const
{
    // A kind may override the state it reports, whereas SetCalcState compares and writes the
    // stored field.
    return FRcp.GetCalcState();
}

// Runs while the recipe's own members are still being made, so it may only keep the reference and
// not call through it.
TRcpPrices::TRcpPrices(TAbstRcpData& rcp) : FRcp(rcp) {}

TRcpPrices::~TRcpPrices() = default;

double TRcpPrices::OutCost1Kg() const
{
    // The selling price is held per 1000 kg: 15000 gives 15 for one kilogram.
    return FRcp.OutCost() / 1000;
}

bool TRcpSums::HasConcentrate() const
{
    // The presence of the virtual line is the only sign of a concentrate; its share is not looked
    // at.
    return FRcp.GetRawByID(RcpIDs::VirtualConcentrateRaw) != nullptr;
}
