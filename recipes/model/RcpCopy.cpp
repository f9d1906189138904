// Copies of recipes: exact ones for undo, new documents from another.
#include "recipes/model/RcpCopy.h"

#include "dictionaries/reference/ClientInfo.h"
#include "platform/base/ScopeGuard.h"
#include "recipes/model/economics/MixSheetEconomy.h"
#include "recipes/model/RcpKinds.h"

void TRcpRaw::AssignProperties(const TAbstDctObject& source)
{
    // The raw's own data is taken from any source; the line fields below need a source that is
    // itself a recipe line.
    TRaw::AssignProperties(source);
    const auto* line = dynamic_cast<const TRcpRaw*>(&source);
    if (!line || line == this)
        return;
    // The flag is read from the recipe that receives the line. An exact copy keeps the stored row
    // key, a new document draws a fresh one so that its line does not share the source's row, and
    // a line outside a recipe gets 0.
    if (FRcp && FRcp->Header().StrongCopy())
        FRcpRepID = line->FRcpRepID;
    else
        FRcpRepID = FRcp ? FRcp->Context().GenID(QStringLiteral("RCPREP_GEN"), 1) : 0;
    // The storage id follows the row key except in a recipe of a feed programme, where this method
    // leaves it alone.
    if (!FRcp || FRcp->FeedPrgID() == 0)
        SetStorageID(FRcpRepID);
    FDocID = line->FDocID;
    FRawProdID = line->FRawProdID;
    FConcentrated = line->FConcentrated;
    FRawMin = line->FRawMin;
    FRawMax = line->FRawMax;
    FBasicRawMin = line->FBasicRawMin;
    FBasicRawMax = line->FBasicRawMax;
    FTempRawMin = line->FTempRawMin;
    FTempRawMax = line->FTempRawMax;
    FRawPct = line->FRawPct;
    FRawPrice = line->FRawPrice;
    FIsDavalRaw = line->FIsDavalRaw;
    FCurrencyPrice = line->FCurrencyPrice;
    FRawPctInConc = line->FRawPctInConc;
    FLimitType = line->FLimitType;
    FShadowPrice = line->FShadowPrice;
    FPriceDeltaMin = line->FPriceDeltaMin;
    FPriceDeltaMax = line->FPriceDeltaMax;
    FDocNum = line->FDocNum;
    FDocStrNum = line->FDocStrNum;
    FDocComment = line->FDocComment;
    FHotRawListID = line->FHotRawListID;
    FDosePerMixer = line->FDosePerMixer;
    FDosePerQuantum = line->FDosePerQuantum;
    FDMValue = line->FDMValue;
    FRcpRawSequenceID = line->FRcpRawSequenceID;
    FIsDisabledIngredient = line->FIsDisabledIngredient;
    RefreshSortOptions();
}

void TAbstRcpData::Assign(const TAbstRcpData& source)
{
    if (&source == this)
        return;
    // Loading makes setters such as SetProdTypeID only store their value while the recipe is half
    // copied. The guard ends it on an exception too, which keeps the depth balanced.
    Calc().BeginLoading();
    auto endLoading = ScopeExit([this] { Calc().EndLoading(); });
    // The mode is a flag of the receiving recipe, not of the source, so a caller wanting an exact
    // copy must set it beforehand, as Duplicate and ApplyUndoCopy do.
    const bool exact = Header().FStrongCopy;
    // Identity.
    const QDateTime now = QDateTime::currentDateTime();
    if (exact) {
        FRcpID = source.FRcpID;
        FDoc.RcpDate = source.FDoc.RcpDate;
        Header().FRcpGUID = source.Header().FRcpGUID;
    } else {
        // A new id is drawn at every inexact assignment, while a GUID the recipe already has is
        // kept.
        FRcpID = FContext->GenID(QStringLiteral("DOC_DCT_GEN"), 1);
        FDoc.RcpDate = now;
        if (Header().FRcpGUID.isNull())
            Header().FRcpGUID = QUuid::createUuid();
    }
    FBstID = source.FBstID;
    Calc().FStatusMsg = source.Calc().FStatusMsg;
    Calc().FCalcMode = source.Calc().FCalcMode;
    Calc().FCalcState = source.GetCalcState();
    FDoc.IsEconomics = source.FDoc.IsEconomics;
    FDoc.EconomicType = source.FDoc.EconomicType;
    Options().FRacionStructureEnabled = source.Options().FRacionStructureEnabled;
    Options().FDryMatterPercentConstraintEnabled = source.Options().FDryMatterPercentConstraintEnabled;
    // A copy under a new id renames the recipe labels of its worksheet, so
    // that the sheet's column stays the copy's; a sheet that cannot be
    // renamed goes along as it is.
    if (exact || !TMixSheetEconomy::Copy(source, *this))
        FDoc.EconomicData = source.FDoc.EconomicData;
    // The worksheet of a new document counts as changed whatever the source says; an exact copy
    // carries the source's mark.
    Header().FEconomicDataChanged = exact ? source.Header().FEconomicDataChanged : true;
    Header().FTRANSACTED = 0;
    Header().FProdID = source.Header().FProdID;
    Header().FKProd = source.Header().FKProd;
    FDocTypeID = source.FDocTypeID;
    FDoc.ConcentratePercent = source.FDoc.ConcentratePercent;
    // A new document draws a number only when it has none and its type has a generator: one
    // already numbered 17 stays 17, whatever the source's number.
    if (exact)
        Header().FDOC_NUM = source.Header().FDOC_NUM;
    else if (Header().FDOC_NUM == 0 && !RcpIDs::DocNumberGenerator(FDocTypeID).isEmpty())
        Header().FDOC_NUM = FContext->GenID(RcpIDs::DocNumberGenerator(FDocTypeID), 1);
    Header().FDocGroupID = source.Header().FDocGroupID;
    // The printable number as stored; a new document drops it again when it
    // was the computed one (the numbering decides, TRcpStorage::CopyRecipe).
    FDoc.STRNUM = source.FDoc.STRNUM;
    FDoc.ClientID = source.FDoc.ClientID;
    FDoc.EnterpriseID = source.FDoc.EnterpriseID;
    Header().FHotRawListID = source.Header().FHotRawListID;
    // The cached name goes; the copy reads it anew from its context.
    Header().FHotRawListName.clear();
    // The second clearing drops anything a failed look-up may have put into the name.
    if (Header().FHotRawListID != 0 && !FContext->PriceListName(Header().FHotRawListID, Header().FHotRawListName))
        Header().FHotRawListName.clear();
    // The cached card may belong to the previous client; Client() reads it again on first use.
    Header().FClient.reset();
    FDoc.OVPAlgTemplateID = source.FDoc.OVPAlgTemplateID;
    FDoc.ConcOVPAlgTemplateID = source.FDoc.ConcOVPAlgTemplateID;
    FDoc.PackingTypeID = source.FDoc.PackingTypeID;
    Options().FCalcConcentrates = source.Options().FCalcConcentrates;
    Options().FCalcFmntAffection = source.Options().FCalcFmntAffection;
    FDoc.PriceCalcPerKg = source.FDoc.PriceCalcPerKg;
    FFermentAddMatrix = source.FFermentAddMatrix;
    FDoc.FermentAddMatrixID = source.FDoc.FermentAddMatrixID;
    Options().FPhytaseTensorListVersionID = source.Options().FPhytaseTensorListVersionID;
    Header().FProdQnt = source.Header().FProdQnt;
    Header().FCOMMENT = source.Header().FCOMMENT;
    Header().FProdTypeID = source.Header().FProdTypeID;
    Header().FHeadNumber = source.Header().FHeadNumber;
    Header().FDaysOfFeeding = source.Header().FDaysOfFeeding;
    FDoc.MixerVolume = source.FDoc.MixerVolume;
    Options().FHumidityNormalisation = source.Options().FHumidityNormalisation;
    // A new document calculates as its source does: the trace elements of
    // the raws count in it as they count in the source.
    Options().FCalcNativeBAV = source.Options().FCalcNativeBAV;
    // A new document starts writable even when its source is locked by status; the exact branch
    // below puts the source's flag back.
    Header().FReadOnly = false;
    // These fields tie a recipe to its own life as a document, such as status and external id. A
    // new document keeps whatever it had in them before the call.
    if (exact) {
        Header().FRcpStatusID = source.Header().FRcpStatusID;
        Header().FReadOnly = source.Header().FReadOnly;
        Header().FTRANSACTED = source.Header().FTRANSACTED;
        FDoc.ExternalID = source.FDoc.ExternalID;
        FDoc.IsContractedRcp = source.FDoc.IsContractedRcp;
        FDoc.UlvikMonthNumber = source.FDoc.UlvikMonthNumber;
        FDoc.SuppNumber = source.FDoc.SuppNumber;
        FDoc.BasedOn = source.FDoc.BasedOn;
        FDoc.ProdPrice = source.FDoc.ProdPrice;
    }
    // The lists.
    FQltList->Assign(*source.FQltList);
    FQltRelList->Assign(*source.FQltRelList);
    // The old lines are destroyed here, so pointers to them held elsewhere do not survive an
    // assignment, an undo included.
    FRawList->Clear();
    for (const auto& line : *source.FRawList) {
        std::unique_ptr<TRcpRaw> copy = NewRcpRaw();
        copy->MarkLoadedInMemory();
        // The line's row key is settled in this call, by the same exact-copy flag.
        copy->AssignProperties(*line);
        copy->SetRawID(line->RawID());
        // The list takes ownership, and the modified mark is cleared last because the assignments
        // before it may have set it.
        FRawList->Add(std::move(copy))->SetModified(false);
    }
    Prices().FCurrencyRates = source.Prices().FCurrencyRates;
    Prices().FOVPCalculator->Assign(*source.Prices().FOVPCalculator, exact);
    // Copied only when both recipes have a concentrate sheet, as some kinds have none.
    if (Prices().FConcOVPCalculator && source.Prices().FConcOVPCalculator)
        Prices().FConcOVPCalculator->Assign(*source.Prices().FConcOVPCalculator, exact);
    FDoc.ParamValues = source.FDoc.ParamValues;
    FDoc.SelectedParams = source.FDoc.SelectedParams;
    // These two come last, when the nutrients, ratios and lines are already the source's; run
    // earlier they would work from the replaced lists.
    ResetFermentAdditivity();
    RebuildQltLists();
}

// Builds an exact copy with the same ids, made by the registry so that it is of this recipe's
// kind. Throws when the context has no registry or the registry makes nothing for the document
// type.
std::unique_ptr<TAbstRcpData> TAbstRcpData::Duplicate() const
{
    const TRcpKindRegistry* kinds = FContext->Kinds();
    std::unique_ptr<TAbstRcpData> copy = kinds ? kinds->Create(*FContext, FTran, FRcpID, FDocTypeID) : nullptr;
    if (!copy)
        throw Exception(QStringLiteral("No recipe kind for document type %1").arg(FDocTypeID));
    // Assign does not copy the feed programme, and the copied lines consult it when they set their
    // storage ids, so it has to be in place first.
    copy->FFeedPrgID = FFeedPrgID;
    copy->Header().FDocGroupID = Header().FDocGroupID;
    copy->Header().FStrongCopy = true;
    // Cleared on every way out, so that a later Assign to the copy makes a new document again.
    auto clear = ScopeExit([&] { copy->Header().FStrongCopy = false; });
    copy->Assign(*this);
    return copy;
}

void TAbstRcpData::ApplyUndoCopy(const TRcpUndoCopy* copy)
{
    // A copy still pending holds no recipe, and Rcp() would dereference null.
    if (!copy || copy->Pending())
        return;
    // Undo restores the recipe in place with its ids and row keys; without the flag it would come
    // back as a new document.
    Header().FStrongCopy = true;
    auto clear = ScopeExit([this] { Header().FStrongCopy = false; });
    Assign(copy->Rcp());
    // No sender is given, since the whole recipe changed and not one line or constraint.
    Events().RefreshRequired(nullptr);
}

void TAbstRcpData::UndoRedoProc(TAbstUndoRedoItem& item)
{
    if (item.PropertyTag() == rutWholeRecipe) {
        auto* typed = dynamic_cast<TObjectUndoRedoItem*>(&item);
        // The recipe as the step left it, for the redo, when it was not kept yet.
        if (auto* now = typed ? dynamic_cast<TRcpUndoCopy*>(typed->Value().get()) : nullptr; now && now->Pending())
            now->Keep(Duplicate());
        // Applied after the keeping above, because it overwrites the very state Duplicate has to
        // capture. If a change led from A to B, B is kept first and then A is restored.
        ApplyUndoCopy(typed ? dynamic_cast<const TRcpUndoCopy*>(typed->OldValue().get()) : nullptr);
    } else if (item.PropertyTag() == rutOVPAlg) {
        // One entry per recipe changed: this recipe takes its own copy.
        auto* multi = dynamic_cast<TMultiobjectUndoRedoItem*>(&item);
        // An entry made for another recipe gives null here, which ApplyUndoCopy ignores.
        ApplyUndoCopy(multi && multi->CurrentUndoRedoID() == RcpID()
                          ? dynamic_cast<const TRcpUndoCopy*>(multi->CurrentUndoRedoOldValue())
                          : nullptr);
    } else if (item.PropertyTag() == rutCalcMode) {
        // Goes through the setter rather than the field, so its other effects, such as clearing
        // the optimiser's ranges in manual mode, happen too.
        if (auto* typed = dynamic_cast<TIntegerUndoRedoItem*>(&item))
            Calc().SetCalcMode(static_cast<TCalcMode>(typed->OldValue()));
    }
}

void TMixedFeedRcpData::Assign(const TAbstRcpData& source)
{
    // The common part is copied first; a source of another kind gives only that, and this kind's
    // own fields then keep their values.
    TAbstRcpData::Assign(source);
    const auto* mixed = dynamic_cast<const TMixedFeedRcpData*>(&source);
    if (!mixed)
        return;
    // The kind's own columns of the recipe row, the ration volume limits
    // too: a new document is optimised within the source's limits.
    FUseMethionineFromBetaine = mixed->FUseMethionineFromBetaine;
    FMinPrice = mixed->FMinPrice;
    FMaxPrice = mixed->FMaxPrice;
    FCommerceMode = mixed->FCommerceMode;
    FPrintQltWOFmnt = mixed->FPrintQltWOFmnt;
    FFeedConsumption = mixed->FFeedConsumption;
    FCurrentQltCalcSystem = mixed->FCurrentQltCalcSystem;
    FRawDisplayMode = mixed->FRawDisplayMode;
    FRacionMin = mixed->FRacionMin;
    FRacionMax = mixed->FRacionMax;
}

