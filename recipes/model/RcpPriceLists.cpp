// A recipe's price lists and the header settings that do more than store a
// value: the product type with its processing row in the selling-price
// sheet, the status, the client, the economics worksheet and the phytase
// version.
#include "recipes/model/AbstRcpData.h"

#include "core/NumericHelpers.h"
#include "dictionaries/raw/Prod.h"
#include "dictionaries/raw/RawQltTensor.h"
#include "dictionaries/reference/ClientInfo.h"
#include "platform/base/Format.h"
#include "recipes/model/RcpRawQlt.h"
#include "recipes/model/RcpQueries.h"

#include <map>
#include <vector>

namespace {

// Lines that stand for no raw of a price list: the recipe's own
// concentrate and nested recipes.
bool TakesPriceListRow(const TRcpRaw& line)
{
    return line.RawID() != RcpIDs::VirtualConcentrateRaw && line.DocID() < 1;
}

// What a refresh from the price list may change of a line.
struct TLineFromPriceList {
    int ListID = 0, CurrencyID = 0;
    double CurrencyPrice = 0, Price = 0, Pct = 0;
    std::map<int, double> Values; // the non-zero nutrient values

    explicit TLineFromPriceList(TRcpRaw& line)
        : ListID(line.HotRawListID()), CurrencyID(line.CurrencyID()), CurrencyPrice(line.CurrencyPrice()),
          Price(line.RawPrice()), Pct(line.RawPct())
    {
        // Zero values are left out, so a line without a value list equals one whose list holds
        // nothing but zeros. A value going from 5 to 0 drops its key and counts as a change.
        if (const TAbstRawQltList* values = line.RawQltListIfMade())
            for (const auto& [qltID, value] : values->Items())
                if (value && value->Value() != 0)
                    Values[qltID] = value->Value();
    }
    // Doubles compare exactly here: the smallest move of a price or a nutrient value counts as a
    // change.
    bool operator==(const TLineFromPriceList&) const = default;
};

} // namespace

// ---------------------------------------------------------------------------
// Lines and price lists

void TRcpRaw::LoadRawQltFromPriceList(TRaw& entry)
{
    AssignOwnedLists(entry);
    FRcp->ResetFermentAdditivity();
}

void TRcpRaw::AssignTensorsFrom(TRaw& entry)
{
    RawQltTensorList().Assign(entry.RawQltTensorList());
}

void TRcpHeader::SetHotRawListID(int value)
{
    // Kept because the loop below can pick lines by the list they shared with the header before
    // the change.
    const int oldID = FHotRawListID;
    FHotRawListID = value;
    TPriceListOperation lookups(*FRcp.FContext);
    QString name;
    if (!FRcp.FContext->PriceListName(value, name))
        return;
    FHotRawListName = name;
    // While a recipe loads, only the header's ID and name are taken; the lines keep the list and
    // prices they hold.
    if (FRcp.Calc().IsLoading())
        return;
    const bool everyLine = FRcp.FContext->Settings().MultiplePriceLists;
    for (const auto& line : *FRcp.FRawList) {
        if (!everyLine && line->HotRawListID() != oldID)
            continue;
        if (!TakesPriceListRow(*line))
            continue;
        line->SetHotRawListID(value);
        TRcpPriceEntry entry;
        if (FRcp.FContext->PriceListEntry(value, line->RawID(), entry)) {
            line->SetCurrencyPrice(entry.CurrencyPrice);
            line->SetRawPrice(entry.Price);
            if (entry.Raw)
                line->LoadRawQltFromPriceList(*entry.Raw);
        } else {
            line->SetCurrencyPrice(0);
            line->SetRawPrice(0);
        }
    }
}

// Rereads prices, nutrient values or both, as refreshType says, and returns true if a line differs
// afterwards. A currentPriceListID of 0 takes lines of any list; a newPriceListID of 0 names no
// list to move to.
bool TRcpHeader::ReloadRawPriceAndQltFromItsPriceList(TPriceRefreshType refreshType, int currentPriceListID,
                                                      int newPriceListID, bool calcRawPctByDM)
{
    TPriceListOperation lookups(*FRcp.FContext);
    // The lines as they were, to tell whether the refresh changed anything.
    std::vector<TLineFromPriceList> before;
    // Taken ahead of SetHotRawListID, which already rewrites lines; a later snapshot would miss
    // those changes.
    for (const auto& line : *FRcp.FRawList)
        before.emplace_back(*line);
    const bool multiple = FRcp.FContext->Settings().MultiplePriceLists;
    if (!multiple && newPriceListID != 0)
        SetHotRawListID(newPriceListID);
    const bool prices = refreshType == prBoth || refreshType == prPrice;
    const bool values = refreshType == prBoth || refreshType == prQlt;
    for (const auto& line : *FRcp.FRawList) {
        if (currentPriceListID != 0 && currentPriceListID != line->HotRawListID())
            continue;
        if (!multiple)
            line->SetHotRawListID(FHotRawListID);
        else if (newPriceListID != 0)
            line->SetHotRawListID(newPriceListID);
        // Tested after the list ID is set: concentrate and nested recipe lines follow the list but
        // keep their price and values.
        if (!TakesPriceListRow(*line))
            continue;
        TRcpPriceEntry entry;
        if (!FRcp.FContext->PriceListEntry(line->HotRawListID(), line->RawID(), entry)) {
            // A raw that the requested list lacks ends up on no list: moving to list 7 without it
            // leaves the ID at 0. With no list requested the line keeps the ID it has at this
            // point.
            if (newPriceListID != 0)
                line->SetHotRawListID(0);
            if (prices) {
                line->SetCurrencyID(1);
                line->SetCurrencyPrice(0);
                line->SetRawPrice(0);
            }
            continue;
        }
        if (prices) {
            line->SetCurrencyID(entry.CurrencyID);
            line->SetCurrencyPrice(entry.CurrencyPrice);
            line->SetRawPrice(entry.Price);
        }
        if (values && entry.Raw) {
            // Read before the nutrient values are replaced, because the new ones can carry another
            // dry matter. With calcRawPctByDM the old amount is then put back through
            // DoSetDMValue.
            const double dm = line->DMValue();
            line->LoadRawQltFromPriceList(*entry.Raw);
            if (calcRawPctByDM)
                line->DoSetDMValue(dm, true);
            line->AssignTensorsFrom(*entry.Raw);
        }
    }
    // The comparison below pairs lines by position, so a different line count is reported as a
    // change at once and the index stays within the snapshot.
    if (before.size() != static_cast<size_t>(FRcp.FRawList->Count()))
        return true;
    size_t index = 0;
    for (const auto& line : *FRcp.FRawList)
        if (!(before[index++] == TLineFromPriceList(*line)))
            return true;
    return false;
}

// ---------------------------------------------------------------------------
// Header settings

QString TRcpHeader::OKP() const
{
    const TProd* prod = CurrProd();
    return prod ? prod->OKP() : QString();
}

int TRcpHeader::ProdGroupID() const
{
    const TProd* prod = CurrProd();
    return prod ? prod->GroupID() : 0;
}

int TRcpHeader::ProdKindID() const
{
    const TProd* prod = CurrProd();
    return prod ? prod->ProdKindID() : 0;
}

QString TRcpHeader::PROD_NAME() const
{
    const TProd* prod = CurrProd();
    return prod ? prod->ProdDestination() : QString();
}

void TRcpHeader::SetProdTypeID(int value)
{
    // Setting the same type again leaves the processing row of the sheet alone, and so does
    // loading.
    if (value == FProdTypeID)
        return;
    FProdTypeID = value;
    if (!FRcp.Calc().IsLoading())
        RefreshOVPProdType(value);
}

void TRcpHeader::RefreshOVPProdType(int prodTypeID)
{
    // No calculator, or a sheet without the SuppZatr row, means there is nothing to refresh;
    // neither is created here.
    TOVPItem* row =
        FRcp.Prices().FOVPCalculator ? FRcp.Prices().FOVPCalculator->FindByFlag(OVPFlags::SuppZatr) : nullptr;
    if (!row)
        return;
    TRcpProdTypeProcessing processing;
    if (!FRcp.FContext->ProdTypeProcessing(FRcp.FTran, prodTypeID, processing))
        return;
    row->SetNaming(processing.Name);
    row->SetArgument(processing.Price);
}

void TRcpHeader::SetRcpStatusID(int value)
{
    // Checked before a field is written, so a refused status leaves the header unchanged. While
    // loading, the stored status is taken unchecked.
    if (!FRcp.Calc().IsLoading() && !FRcp.FContext->RcpStatusExists(FRcp.FTran, value))
        throw Exception(Format(QStringLiteral("RCPStatus %d dose not exist"), {value}));
    FRcpStatusID = value;
    // Both flags follow from the status: read-only from StatusReadOnly upwards, transacted for
    // exactly StatusTransacted.
    FReadOnly = value >= RcpIDs::StatusReadOnly;
    FTRANSACTED = value == RcpIDs::StatusTransacted ? 1 : 0;
}

// Drops the cached client so that Client() reads the new one on its next call. Pointers it handed
// out before are invalid afterwards.
void TRcpHeader::SetCLIENT_ID(int value)
{
    if (value == FRcp.FDoc.ClientID)
        return;
    FRcp.FDoc.ClientID = value;
    FClient.reset();
}

void TRcpHeader::SetEnterpriseID(int value)
{
    FRcp.FDoc.EnterpriseID = value;
    FClient.reset();
}

const TClientInfo* TRcpHeader::Client()
{
    if (FRcp.FDoc.ClientID == 0)
        return nullptr;
    if (!FClient) {
        auto client = std::make_unique<TClientInfo>();
        // A failed read is not remembered: FClient stays empty and the next call asks again.
        if (!FRcp.FContext->Queries().ReadClient(FRcp.FTran, FRcp.FDoc.ClientID, *client))
            return nullptr;
        FClient = std::move(client);
    }
    return FClient.get();
}

void TRcpHeader::SetIsEconomics(bool value)
{
    if (value == FRcp.FDoc.IsEconomics)
        return;
    // Stored before the event fires, so a handler reads the new value.
    FRcp.FDoc.IsEconomics = value;
    if (FRcp.Events().OnIsEconomicsChange)
        FRcp.Events().OnIsEconomicsChange();
}

void TRcpHeader::SetEconomicData(const QByteArray& value)
{
    FRcp.FDoc.EconomicData = value;
    FEconomicDataChanged = true;
}

void TRcpCalcOptions::SetPhytaseTensorListVersionID(int value)
{
    FPhytaseTensorListVersionID = value;
    if (!FRcp.Calc().IsLoading())
        FRcp.CalcIntegrals();
}

TAbstQltTensorList* TRcpCalcOptions::PhytaseTensorListVersion() const
{
    return FPhytaseTensorListVersionID == 0 ? nullptr : FRcp.FContext->PhytaseTensorList(FPhytaseTensorListVersionID);
}
