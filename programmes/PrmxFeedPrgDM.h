#pragma once
// TPrmxFeedPrgDM: the editing module of a premix programme, a feed
// programme whose recipes are premixes. Premixes are composed by hand
// (never optimised): their shares are shown and typed in grams per tonne of
// premix, each component's dose in the feed follows from the premix's
// concentration, and the recipe list carries the concentration
// (PRMX_CONCENTRARION) of each premix. The filler mark and the active
// substance of a raw are set in every premix that holds it. The raw and
// nutrient grids follow each other (a component and its nutrient).
//
//   TPrmxFeedPrgDM dm(host, &store);
//   dm.Load(feedPrgID);
//   dm.SetRcpRawPct(*dm.ActiveRcp(), cholineID, 2500);   // 2,500 g/t
//   dm.SetConcentration(1);                              // 1 % in the feed
//   dm.SetDozeInFeed(*dm.ActivePremix(), enzymeID, 100); // 100 g/t of feed, one step

#include "programmes/MultiBlendDataModule.h"
#include "recipes/editing/PremixComponents.h"

#include <functional>

class TPremixRcpData;

class TPrmxFeedPrgDM : public TMultiBlendDM, public IPremixComponents {
public:
    TPrmxFeedPrgDM(TMultiBlendHost host, IMultiBlendStore* store);

    TPremixRcpData* ActivePremix() const;
    // What one percent of share is in the share column's unit (g/t, or
    // g/kg for the customer whose shares are per kilogram).
    double ShareUnitsPerPercent() const;
    double Concentration() const;
    // The active premix's concentration (its shares follow); refused when negative.
    void SetConcentration(double value);
    // A premix's concentration, % of the feed, as one step of the history:
    // the shares of the components dosed in the feed and the nutrients'
    // norms follow. Refused when negative (EMultiBlendError) or as the
    // premix refuses it (ERcpEditRefused); a refusal changes nothing.
    void SetRcpConcentration(TPremixRcpData& premix, double value);
    // Raw 0: the raw of the raw grid's row; every premix that holds it.
    void SetIsFiller(int rawID, bool isFiller) override;
    void SetPrimaryQltID(int rawID, int primaryQltID) override;
    // The active premix's mixer load, kg (0 without one); setting it is one
    // undo step of that premix, without one nothing happens.
    double ActiveMixerVolume() const;
    void SetMixerVolume(double value) override;
    // The line of the active premix (raw 0: the raw grid's row), one undo step.
    void SetDosePerMixer(int rawID, double grams) override;
    void SetDosePerQuantum(int rawID, double grams) override;
    // `value` in grams per tonne of premix; the dose in the feed follows.
    void SetRcpRawPct(TMixedFeedRcpData& rcp, int rawID, double value) override;
    int AddRcp(std::unique_ptr<TMixedFeedRcpData>&& rcp) override;
    // Typed per kilogram unless the setting says per tonne.
    void SetRawPriceInAllRcps(int rawID, double value) override;

    // ---- The premix cells of the grids; each change is one step of the
    // history, a negative value is refused (EInputRefused), and one that
    // the filler cannot make up is refused by the premix (ERcpEditRefused)
    // and changes nothing.
    // The raw's activity (the content of the nutrient it carries) in every
    // premix that holds it; raw 0: the raw grid's row.
    void SetRawActivity(int rawID, double value);
    // A component's dose in the feed, g/t (not a carrier's nor a filler's:
    // theirs follow from their nutrient and the rest).
    void SetDozeInFeed(TPremixRcpData& premix, int rawID, double value);
    // A carrier's share of its nutrient, or a filler's of the filler quantity, %.
    void SetRawRatio(TPremixRcpData& premix, int rawID, double value);
    // A nutrient's content in the premix (its norm) and in the feed.
    void SetQltNorm(TPremixRcpData& premix, int qltID, double value);
    void SetQltInFeed(TPremixRcpData& premix, int qltID, double value);

protected:
    int LoadMix(int feedPrgID) override;
    bool GetIsRacion() const override { return false; }
    int GetNewRcpDocGroupID() const override { return 4; }
    double ColumnRawPct(const TRcpRaw& raw) const override;
    double ShareColumnMax(const TRcpRaw& raw) const override;
    void FillRcpHeaderRow(std::vector<QVariant>& row, TMixedFeedRcpData& rcp) override;
    // Each premix adds its doses in the feed and its source shares; the
    // share column is in grams per tonne.
    void SetupRawGridFields() override;
    void AfterCreateQltFields(TMemTableEh& table) override;
    void FillRawRowFields(std::vector<QVariant>& row, int rcpIndex, TRcpRaw& line) override;
    // The premix cells typed into (the column's premix, the activity in all).
    void RawGridEdit(TField* field, TMultiBlendCollumnType kind, double value) override;
    void QltGridEdit(TField* field, TMultiBlendCollumnType kind, double value) override;

private:
    // The premixes that hold the raw (0: the current row's).
    std::vector<std::pair<TPremixRcpData*, int>> PremixesWith(int rawID) const;
    void ChangeDose(int rawID, double grams, bool perMixer);
    // A typed value of the premix (`set` writes it) as one step of the
    // history; one that is not `typed` there, or unchanged, or refused by
    // the premix (set back to `old`), leaves the premix shown as it stays.
    void EditPremix(TPremixRcpData& premix, bool typed, const QString& text, double old, double value,
                    const std::function<void(double)>& set);
    bool FAllreadyNavigating = false;
};
