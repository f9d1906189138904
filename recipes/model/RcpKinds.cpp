/*
 * Supplies the parts in which the recipe kinds differ: line costs, constraint deviation, the
 * rounding digits of nutrients and the print module. The registry keeps two separate maps,
 * factories by document type and print modules by recipe type. A recipe reaches its print module
 * through the registry its context holds, so the kinds must be registered before recipes are made
 * through it.
 */
#include "recipes/model/RcpKinds.h"
#include "recipes/model/PremixRcpData.h"
#include "recipes/model/RacionRcpData.h"

#include "core/NumericHelpers.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/RawContext.h"
#include "recipes/model/RcpContext.h"

namespace {

// Null both without a dictionary and for an unknown nutrient; the InitQltRounding methods then
// leave the constraint's digits as they were.
const TQltDctItem* DictionaryItem(const TAbstRcpData& rcp, int qltID)
{
    TQltDct* nutrients = rcp.Context().Raws().QltDct();
    return nutrients ? nutrients->GetByID(qltID) : nullptr;
}

} // namespace

// A line without a recipe falls back to plain percent: price 20000 at 12.5 percent gives 0.01 x
// 20000 x 12.5 = 2500. The ration's factor is applied before rounding, so its small amounts keep
// both decimals.
double TMixedFeedRaw::GetCost() const
{
    const double share = RawPct();
    if (share == 0)
        return 0;
    double cost = (FRcp ? FRcp->PctToAbsCoeff() : 0.01) * RawPrice() * share;
    if (FRcp && FRcp->IsRacion())
        cost *= 0.001;
    return RoundToDigits(cost, 2);
}

// Unlike GetCost it has no fallback: without a recipe the cost is 0.
double TMixedFeedRaw::GetConcCost() const
{
    if (!FRcp)
        return 0;
    return RoundToDigits(FRcp->PctToAbsCoeff() * RawPrice() * FRcp->ConcPctToAbsCoeff() * RawPctInConc(), 2);
}

double TMixedFeedQlt::GetDelta() const
{
    // What the recipe's shares give, not the value rounded for showing: a
    // value that rounding shows at its limit may lie outside it. One digit
    // finer than the value: a deviation smaller than that is none.
    const double r = ValueWORounding() * BaseToCurrent();
    // With 2 digits shown the deviation keeps 3, so 0.0004 becomes 0 while 0.0006 stays visible as
    // 0.001.
    return RoundToDigits(OutOfRangePercent(QltMin(), QltMax(), r), RoundDigits() + 1);
}

void TMixedFeedRcpData::InitQltRounding(TRcpQlt& qlt)
{
    if (const TQltDctItem* item = DictionaryItem(*this, qlt.ID()))
        qlt.SetRoundDigits(item->RoundDigitsMF());
}

std::unique_ptr<IRcpPrintModule> TMixedFeedRcpData::NewPrintModule()
{
    // A context without a registry leaves the choice to the base class.
    if (const TRcpKindRegistry* kinds = Context().Kinds())
        return kinds->NewPrintModule(*this);
    return TAbstRcpData::NewPrintModule();
}

void TPremixRcpData::InitQltRounding(TRcpQlt& qlt)
{
    if (const TQltDctItem* item = DictionaryItem(*this, qlt.ID()))
        qlt.SetRoundDigits(item->RoundDigitsPrmx());
}

void TRacionRcpData::InitQltRounding(TRcpQlt& qlt)
{
    if (const TQltDctItem* item = DictionaryItem(*this, qlt.ID()))
        qlt.SetRoundDigits(item->RoundDigitsRacion());
}

// ---------------------------------------------------------------------------
// TRcpKindRegistry

std::unique_ptr<TAbstRcpData> TRcpKindRegistry::Create(IRcpContext& ctx, TFbTransaction* tran, int rcpID,
                                                       int docTypeID) const
{
    // An unregistered document type yields null, so the result needs a test before use.
    const auto it = FKinds.find(docTypeID);
    return it == FKinds.end() ? nullptr : it->second.Create(ctx, tran, rcpID, docTypeID);
}

std::unique_ptr<TAbstRcpData> TRcpKindRegistry::CreateNewRecipe(IRcpContext& ctx, TFbTransaction* tran, int prodID,
                                                                int docTypeID) const
{
    const auto it = FKinds.find(docTypeID);
    return it == FKinds.end() ? nullptr : it->second.CreateNew(ctx, tran, prodID, docTypeID);
}

std::unique_ptr<IRcpPrintModule> TRcpKindRegistry::NewPrintModule(TAbstRcpData& rcp) const
{
    // The key is the recipe type, which lets a concentrate have a print module of its own although
    // it shares its class with compound feed. An empty factory counts as none, since calling it
    // would throw.
    const auto it = FPrintModules.find(rcp.RcpType());
    if (it == FPrintModules.end() || !it->second)
        return std::make_unique<TNoRcpPrintModule>();
    return it->second(rcp);
}

// Registering a document type again replaces its earlier factories.
void RegisterRecipeKinds(TRcpKindRegistry& registry)
{
    registry.RegisterKind<TMixedFeedRcpData>(RcpIDs::DocRcp);
    registry.RegisterKind<TMixedFeedRcpData>(RcpIDs::DocConcentrate);
    registry.RegisterKind<TPremixRcpData>(RcpIDs::DocPremix);
    registry.RegisterKind<TRacionRcpData>(RcpIDs::DocRacion);
}
