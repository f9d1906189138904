#pragma once
// The premix: a small concentrated mix of active substances, each carried
// by a raw material (its carrier), made up to 100 percent with one or more
// fillers and added to a compound feed at a fixed rate, the concentration.
// A premix is composed, not optimised: a carrier's share follows from the
// dose of its nutrient, the concentration and the carrier's activity, a
// component dosed directly from its dose in the feed, and the fillers take
// the rest in the proportions of their ratios. The dose calculation also
// splits the production batch into mixer loads and weighs every component
// per load (the technological card).
//
// Units: a line's share is percent of the premix; doses are in the dose
// unit (measure 20), 10,000 of which make one percent; a nutrient's
// minimum is its content in the premix, its ValueInFeed its content in the
// feed (minimum x concentration / 100).
//
//   auto premix = TAbstRcpData::CreateNewRecipe<TPremixRcpData>(ctx, &tran, prodID, 22);
//   auto* carrier = premix->PrmxAddIngredient(cholineID, 100, priceList, 0);
//   carrier->SetPrimaryQltID(cholineQltID);
//   premix->QltByID(cholineQltID)->SetQltMin(50000);   // the shares follow
//   double filler = premix->FillerQnt();

#include "recipes/model/RcpKinds.h"

#include <QVariantList>
#include <functional>
#include <map>
#include <optional>
#include <set>

class TPremixRcpData;

// The doses of one component as the technologist weighs them: per tonne of
// premix and of feed, per mixer load, and in dosing cycles over the batch.
struct TPremixLineDoses {
    double GramsPerTonne = 0;
    double GramsPerTonneOfFeed = 0;
    // Kilograms in a full mixer load and in the last, smaller one.
    double KgPerMixer = 0;
    double KgInLastMixer = 0;
    // Dosing cycles over the batch (0: the line is not dosed by cycles).
    int Quanta = 0;
};

namespace PremixIDs {
// The dose unit: 10,000 per percent.
constexpr int DoseMeasure = 20;
constexpr double DosePerPercent = 10000;
// Raw group of blends; nutrient of iodine salt; nutrient groups.
constexpr int BlendRawGroup = 29;
constexpr int IodineSaltQlt = 76;
constexpr int MineralsQltGroup = 5;
constexpr int VitaminsQltGroup = 6;
// The two antioxidant components.
constexpr int AntiOxidantRaw = 67;
constexpr int AntiOxidantRaw2 = 250120;
} // namespace PremixIDs

class TPremixRaw : public TMixedFeedRaw {
public:
    using TMixedFeedRaw::TMixedFeedRaw;
    QString ClassName() const override { return QStringLiteral("TPremixRaw"); }
    TPremixRcpData* PrmxRcp() const;

    // The component's dose in the feed (dose unit per tonne of feed); 0 for
    // a carrier, whose dose follows from its nutrient.
    double DozeInFeed() const { return PrimaryQltID() == 0 ? FInFeed : 0; }
    // Stores a changed dose; a line without primary nutrient takes the
    // share it gives at the premix's concentration, and the premix is
    // calculated again.
    void SetDozeInFeed(double value);
    void SetDozeInFeedWithoutRecalculation(double value);
    // A carrier: the percentage of its nutrient's requirement it covers;
    // a filler: its percentage of the filler quantity.
    double RawRatio() const { return FRawRatio; }
    void SetRawRatio(double value);
    // Grams of the component in a first (full) mixer load and in the last one.
    double FirstDozeWeight() const { return FFirstDozeWeight; }
    double LastDozeWeight() const { return FLastDozeWeight; }
    // Grams of the component in the whole batch.
    double RawOutput() const;
    // The share written as it is: no event, no recalculation.
    void StoreRawPct(double value);
    // The weights per load from the share.
    void CalcDozes();
    // The carrier's input in dose units per tonne of premix: 0 without a
    // primary nutrient or without activity.
    double CalcPctInput() const;
    // The carrier's content of its nutrient, as a fraction.
    double CarrierActivity() const;
    bool IsBlend() const { return GroupID() == PremixIDs::BlendRawGroup; }
    // The base measure of the nutrient the line carries (0 for none).
    int MeasureID() const { return FMeasureID; }
    void SetMeasureID(int value) { FMeasureID = value; }
    // The recipe line's columns; then a carrier takes its nutrient's
    // measure and place, and the prices are kept to the kopeck.
    void LoadRow(const IRcpStoredRow& row) override;
    // Sets the carrier's content of its nutrient (a fraction) and
    // calculates the premix again.
    void SetActivity(double value);
    // A filler or not; unless loading, a line that stops being a filler
    // loses its ratio and share.
    void SetIsFiller(bool value, bool loading);
    void SetIsFiller(bool value) override;
    void AssignProperties(const TAbstDctObject& source) override;
    int SortingValue() const override;

protected:
    // Only a changed share is written.
    void DoSetRawPct(double value) override;
    // Share x price / 100, to the kopeck.
    double GetCost() const override;
    bool GetIsPremix() const override;

private:
    friend class TPremixRcpData;
    int FMeasureID = 0;
    double FFirstDozeWeight = 0, FLastDozeWeight = 0;
    double FInFeed = 0;
    double FRawRatio = 0;
};

// A nutrient of a premix: its minimum (content in the premix) and its
// content in the feed follow each other through the concentration.
class TPremixQlt : public TMixedFeedQlt {
public:
    using TMixedFeedQlt::TMixedFeedQlt;
    TPremixRcpData* PrmxRcp() const;
    // The nutrient brought by the blend lines.
    double ValueInBlends() const;
    // How many other premix sources of the raw dictionary carry the
    // nutrient (its sources less one, not below 0); 0 without a database.
    // Asked of the recipe's queries once, when first wanted.
    int SrcCount() const;

protected:
    void DoSetQltMin(double value) override;
    void DoSetValueInFeed(double value) override;
    double GetValueOverride() const override { return SrcCount(); }

private:
    mutable std::optional<int> FSrcCount;
};

class TPremixRcpData : public TMixedFeedRcpData {
public:
    TPremixRcpData(IRcpContext& context, TFbTransaction* tran, int rcpID, int docTypeID, int feedPrgID, bool needLock,
                   int docGroupID);
    static int DefaultDocTypeID() { return RcpIDs::DocPremix; }
    bool IsPremix() const override { return true; }
    // A premix has no concentrate price.
    bool HasConcCalculator() const override { return false; }
    void Assign(const TAbstRcpData& source) override;
    void InitQltRounding(TRcpQlt& qlt) override;
    // Its own columns of the recipe row (PRMX_CONC, PRMX_MIXER_CAPACITY).
    void WriteKindColumns(TRcpKindColumns& columns) const override;
    void ReadKindColumns(const TRcpKindColumns& columns) override;
    // The lines' premix columns (PRMX_RAW_LIST): a save writes the row of a
    // line whose columns differ from those last read or written.
    void LoadKindRows() override;
    void SaveKindRows() override;
    void KindRowsSaved() override;
    void KindRowsForgotten() override;
    std::unique_ptr<TRcpRaw> NewRcpRaw() override { return std::make_unique<TPremixRaw>(this); }
    std::unique_ptr<TRcpQlt> NewRcpQlt(int qltID) override { return std::make_unique<TPremixQlt>(this, qltID); }
    double PctBase() const override;
    QString ValidateErrorText() const override;
    void RemoveIngredient(int rawID, int docID) override;
    // Kilograms of the raw in the batch (the batch is in tonnes).
    double GetRawTotalQnt(int rawID) const override;
    // Shares of a premix are dosed in the dose unit: each keeps its line's
    // digits there (four more in percent), and the first filler takes what
    // is left of the 100 percent.
    void RoundByVal(std::vector<double>& values, bool showSuppWarnings) override;

    // ---- Concentration and mixer
    // The premix's share in the feed, percent.
    double Concentration() const override { return FConcentration; }
    // Every nutrient keeps its content in the feed (its minimum follows),
    // every directly dosed component its dose in the feed.
    void SetConcentration(double value);
    // Kilograms per mixer load (0: the batch is not split into loads), up
    // to kMaxMixerCapacity and never so small that the batch needs more
    // than kMaxMixerLoads loads; ERcpEditRefused otherwise.
    double MixerCapacity() const { return FMixerCapacity; }
    void SetMixerCapacity(double value);
    static constexpr double kMaxMixerCapacity = 100'000;
    static constexpr int kMaxMixerLoads = 1'000'000;
    // Whether a batch of `prodQnt` tonnes takes at most kMaxMixerLoads
    // loads of `capacity` kilograms.
    static bool MixerLoadsFit(double prodQnt, double capacity);

    // ---- Doses the technologist sets (grams; 0 switches the dosing off)
    // A component weighed per mixer load: refused without a mixer volume,
    // below 0, or when the premix would then hold more than 100 %.
    void SetLineDosePerMixer(TPremixRaw& line, double grams);
    // A component weighed in whole dosing cycles: refused below 0, or when
    // the premix would then hold more than 100 %.
    void SetLineDosePerQuantum(TPremixRaw& line, double grams);
    // Runs an edit of the premix; one after which the filler would take
    // less than 0 or more than 100 % is taken back (`undo`, the premix
    // calculated again) and refused with ERcpEditRefused, without the
    // warning of a negative filler on the way.
    void RefuseFillerOutOfRange(const std::function<void()>& edit, const std::function<void()>& undo);
    TPremixLineDoses LineDoses(const TPremixRaw& line) const;

    // ---- Components
    // Adds a component (none when the compound feed adds no line): an inner
    // dose with the ratio, carrying the raw's primary nutrient when the
    // recipe shows or requires it; an enzyme at its dose in the feed.
    TPremixRaw* PrmxAddIngredient(int rawID, double rawRatio, int hotRawListID, int rcpID);
    // Any line comes in as a premix component covering all of its nutrient.
    TRcpRaw* AddIngredient(int rawID, int hotRawListID, int rcpID) override;
    // Makes the nutrient a constraint and adds its carrier; the nutrient
    // already shown is answered as it is. None for an unknown nutrient.
    TRcpQlt* AddQltConstraint(int qltID) override;
    // A nutrient that leaves the premix takes its content with it (0): its
    // carriers take no share for it any more.
    TRcpQlt* RemoveQltConstraint(TRcpQlt& qlt) override;
    using TMixedFeedRcpData::RemoveQltConstraint;
    // The raw that should carry a nutrient: from the price list, the latest
    // other premix on it, or the raw dictionary; 0 when none.
    int GetSynchRawIDByQltID(int qltID) const;
    TPremixRaw* GetRawByPrimaryQltID(int qltID) const;
    TPremixRaw* PremixLine(int index) const;

    // ---- The dose calculation
    void CalcIntegrals() override;
    double ActiveSubstTotal() const;
    // Percent of filler: 100 - the active components, 0 below 1e-6.
    double FillerQnt() const;
    double FillerOutput() const;
    double FillerPrice() const;
    int FillerCount() const;
    bool IsMultiFiller() const { return FillerCount() > 1; }
    // The only filler, none when there are several or none.
    TPremixRaw* FillerIng() const;
    TPremixRaw* FirstFillerIng() const;
    // The fillers' ratios add up to 100 (or all are 0: the first takes all).
    bool FillerRatiosClose100() const;
    double IodineSaltQnt() const;
    bool IsBlendBased() const;
    double VitaminsSummary() const { return GroupSummary(PremixIDs::VitaminsQltGroup); }
    double MineralsSummary() const { return GroupSummary(PremixIDs::MineralsQltGroup); }

    // ---- The technological card
    int MixerDozeCount() const { return FMixerDozeCount; }
    double FirstDoze() const { return FFirstDoze; }
    double LastDoze() const { return FLastDoze; }
    double LastToFirstDoze() const { return FLastToFirstDoze; }
    double FirstDozeSumm() const { return FFirstDozeSumm; }
    double LastDozeSumm() const { return FLastDozeSumm; }
    double FirstFillerDoze() const { return FFirstFillerDoze; }
    double LastFillerDoze() const { return FLastFillerDoze; }
    double FirstDozeVitamins() const { return FFirstDozeVitamins; }
    double LastDozeVitamins() const { return FLastDozeVitamins; }
    double FirstDozeMinerals() const { return FFirstDozeMinerals; }
    double LastDozeMinerals() const { return FLastDozeMinerals; }

    // The texts of the checks.
    static QString NoFillerText();
    // Format: the nutrient's name.
    static QString NoCarrierText();
    static QString FillerRatioText();
    static QString ImpossiblePremixText();
    static QString NegativeFillerText();
    static QString DoseBelowPrecisionText();
    static QString NoMixerVolumeText();
    // Format: the filler's share.
    static QString FillerOutOfRangeText();

protected:
    TRcpType GetRcpType() const override { return rtPrmx; }
    TCalcState GetCalcState() const override;
    double GetRawPctSum() const override;
    void InitNewRecipe() override;

private:
    // Makes a line the compound feed added one of the premix's components.
    void PreparePremixLine(TPremixRaw& line, double rawRatio);
    void CalcMixerDozes();
    void RestoreShareFromDose(TPremixRaw& line);
    double WholePackages(const TPremixRaw& line, double x) const;
    void AccumulateLine(TPremixRaw& line);
    void CalcFillers();
    double GroupSummary(int qltGroupID) const;
    int QltGroupOf(int qltID) const;
    // The negative filler quantity and the doses lost to rounding are told
    // once per distinct value.
    void ReportNegativeFiller(double fillerQnt);
    void ReportDoseBelowPrecision(const TPremixRaw& line, double dose);
    void AddFillersOfLatestPremix();
    // The filler of a premix that took none from the latest one: the
    // recipe's price list's first filler, else the dictionary's.
    void AddDefaultFiller();
    // The first raw of the recipe's price list flagged as filler, 0 for none.
    int PriceListFiller();
    // A premix whose nutrients have none marked for the wide report
    // marks its trace elements for it.
    void MarkTraceElementsForWideReport();

    double FFirstDozeVitamins = 0, FLastDozeVitamins = 0;
    double FFirstDozeMinerals = 0, FLastDozeMinerals = 0;
    double FFirstFillerDoze = 0, FLastFillerDoze = 0;
    double FFirstFillerDoze2 = 0, FLastFillerDoze2 = 0;
    double FFirstDozeSumm = 0, FLastDozeSumm = 0;
    int FMixerDozeCount = 0;
    double FFirstDoze = 0, FLastDoze = 0;
    double FLastToFirstDoze = 0;
    double FConcentration = 1.0;
    double FMixerCapacity = 500.0;
    double FLastFieredFillerDose = 0;
    std::set<std::pair<int, double>> FReportedDoses;
    // The premix columns of each line by RCPREP_ID: as last read or written,
    // and as written by a save not yet completed.
    std::map<int, QVariantList> FStoredPremixRows, FSavedPremixRows;
    bool FCalculating = false;
    // While an edit is tried, a negative filler is refused, not warned of.
    bool FTryingEdit = false;
};
