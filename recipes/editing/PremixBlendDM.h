#pragma once
// TPrmxDM: the editing model of the premix editor, a single-recipe module
// (header, numbering, save and save as new) whose recipe is a premix,
// always composed by hand: shares are shown and typed in grams per tonne of
// premix (grams per kilogram for one customer), each component also by its
// dose in the feed (IN_FEED) and its share of the source (RawRatio: of its
// nutrient for a carrier, of the filler quantity for a filler), and the
// nutrient grid adds the content in the premix (NORM) and in the feed. The
// concentration and the mixer load are attributes with undo. Moving to a
// component moves the nutrient grid to the nutrient it carries, and back.
//
//   TPrmxDM dm(host, store, true);
//   dm.Load(premixID);
//   dm.SetRcpRawPct(*dm.ActiveRcp(), carrierID, 2500);   // 2,500 g/t = 0.25 %
//   dm.AttributeChange(paConcentration, 0.5);

#include "recipes/editing/PremixComponents.h"
#include "recipes/editing/SingleRcpDM.h"
#include "recipes/model/PremixRcpData.h"

class TPrmxDM : public TSingleRcpDM, public IPremixComponents {
public:
    // Undo tags of the premix cells and attributes.
    enum TPremixUndoTag {
        putQltNorm = 46,
        putQltInFeed = 47,
        putActivity = 48,
        putDozeInFeed = 49,
        putRawRatio = 50,
        putConcentration = 51,
        putMixerVolume = 52,
        putDosePerMixer = 70,
        putDosePerQuantum = 71
    };

    TPrmxDM(TMultiBlendHost host, IMultiBlendStore* store, bool needLock);

    TPremixRcpData* ActivePremix() const;
    // Grams per kilogram instead of per tonne (the customer "BREVANTA").
    bool SharesPerKilo() const { return SharesPerKiloOf(*this); }
    // What one percent of share is in the share column's unit.
    double ShareUnitsPerPercent() const { return ShareUnitsPerPercentOf(*this); }

    // ---- What a premix programme's module shares with this one
    static bool SharesPerKiloOf(const TAbstMultiBlendDM& dm);
    static double ShareUnitsPerPercentOf(const TAbstMultiBlendDM& dm) { return SharesPerKiloOf(dm) ? 10 : 10000; }
    // Prices of the raw grid are per tonne (else per kilogram: the setting).
    static bool PricesPerTonneOf(const TAbstMultiBlendDM& dm);
    // The raw grid's premix columns: the activity, each recipe's dose in
    // the feed and share of the source, the price per tonne or kilogram;
    // the limits and price ranges hidden.
    static void SetupPremixRawFields(TAbstMultiBlendDM& dm, const TFieldNotifyEvent& activityChange);
    // The nutrient grid's content in the premix (NORM) and in the feed.
    static void SetupPremixQltFields(TAbstMultiBlendDM& dm, TMemTableEh& table);
    static void FillPremixRawRow(const TAbstMultiBlendDM& dm, std::vector<QVariant>& row, int rcpIndex,
                                 TRcpRaw& line);
    // The two grids follow each other: moving to a component moves the
    // nutrient grid to the nutrient it carries, moving to a nutrient moves
    // the raw grid to the active premix's carrier of it. `navigating`
    // (the module's) keeps either from moving the other back.
    static void LinkPremixGrids(TAbstMultiBlendDM& dm, bool& navigating);

    // A component comes in with a source share of 0, priced from its list.
    TRcpRaw* AddIngredientToRcp(TMixedFeedRcpData& rcp, int rawID, int hotRawListID,
                                const TNestedRecipeRead* nested) override;

    // ---- Entered values (PremixBlendEdits.cpp). Each records its undo item.
    // `value` in the share column's unit; the dose in the feed follows
    // without recalculating the line.
    void SetRcpRawPct(TMixedFeedRcpData& rcp, int rawID, double value) override;
    // A typed price: per tonne, or per kilogram (the recipe keeps tonnes,
    // and so does the undo item).
    void SetRawPriceInAllRcps(int rawID, double value) override;
    // The lines of the active premix (raw 0: the raw grid's row): a
    // component's dose in the feed (not a carrier's, not a filler's), a
    // carrier's or filler's share of its source, the carrier's activity.
    void SetDozeInFeed(int rawID, double value);
    void SetRawRatio(int rawID, double value);
    void SetRawActivity(int rawID, double value);
    // A nutrient's content in the premix (its norm) and in the feed.
    void SetQltNorm(TMixedFeedRcpData* rcp, int qltID, int qltID2, double value);
    void SetQltInFeed(TMixedFeedRcpData* rcp, int qltID, int qltID2, double value);
    // A component weighed per mixer load or in dosing cycles (grams; 0
    // switches the dosing off), raw 0 the current line; refused as the
    // premix refuses it (ERcpEditRefused), else recorded and shown.
    void SetDosePerMixer(int rawID, double grams) override;
    void SetDosePerQuantum(int rawID, double grams) override;
    // Raw 0 stands for the current raw line; no undo item.
    void SetIsFiller(int rawID, bool isFiller) override;
    void SetPrimaryQltID(int rawID, int primaryQltID) override;

    // ---- Attributes
    double GetConcentration() const;
    void SetConcentration(double value);
    double GetMixerVolume() const;
    void SetMixerVolume(double value) override;
    // The concentration and the mixer load with their undo items; the other
    // attributes as a single recipe takes them.
    void AttributeChange(TParamAttribute attribute, const QVariant& value) override;
    void RefreshAttributes() override;
    // The undo of the premix cells and of the concentration; the mixer
    // load's and the prices' are the base's.
    void UndoRedoProc(TAbstUndoRedoItem& item) override;

    // The display of the dose and source-share columns: empty for 0, else
    // thousands separators and at most 3 decimals without trailing zeros.
    static QString PrmxDoseText(double value);

    // A premix saved as new is a premix, filed with the premixes.
    int GetNewRcpDocTypeID() const override { return 22; }
    int GetNewRcpDocGroupID() const override { return 4; }

protected:
    int LoadMix(int mixID) override;
    // The recipes the module makes are premixes.
    std::unique_ptr<TMixedFeedRcpData> NewMixRecipe(int prodID, int mixID, int hotRawListID) override
    {
        return NewMixRecipeOf<TPremixRcpData>(prodID, mixID, hotRawListID);
    }
    bool GetIsRacion() const override { return false; }
    void SetupRawGridFields() override;
    void AfterCreateQltFields(TMemTableEh& table) override;
    void FillRawRowFields(std::vector<QVariant>& row, int rcpIndex, TRcpRaw& line) override;
    void RawGridEdit(TField* field, TMultiBlendCollumnType kind, double value) override;
    void QltGridEdit(TField* field, TMultiBlendCollumnType kind, double value) override;
    double ColumnRawPct(const TRcpRaw& raw) const override;
    // The whole premix in grams per tonne (or per kilogram) of premix.
    double ShareColumnMax(const TRcpRaw& raw) const override;

private:
    TPremixRaw* LineOf(int rawID) const;
    // The premix line of a recipe of the module (undo items name both).
    TPremixRaw* LineOf(const TAbstUndoRedoItem& item) const;
    void ChangeDozeInFeed(TMixedFeedRcpData& rcp, TPremixRaw& line, double value);
    void ChangeRawRatio(TMixedFeedRcpData& rcp, TPremixRaw& line, double value);
    void ChangeActivity(TMixedFeedRcpData& rcp, TPremixRaw& line, double value);
    void ChangeDose(TPremixRaw& line, TPremixUndoTag tag, double grams);
    // Runs an edit of the premix that the filler must survive: one that
    // would leave it below 0 or above 100 % is taken back, the grids show
    // the premix as it was, and the refusal goes to the caller.
    void TryEdit(TMixedFeedRcpData& rcp, const std::function<void()>& edit, const std::function<void()>& undo);
    // The recipe shown after it changed and recalculated itself.
    void ShowPremix(TMixedFeedRcpData& rcp);
    bool PricesPerTonne() const { return PricesPerTonneOf(*this); }
    // The premix valued again and shown.
    void Changed();
    // Shown after the premix recalculated itself.
    void Recalculated();
    static void RawGridScrolledToComponent(TAbstMultiBlendDM& dm, bool& navigating);
    static void QltGridScrolledToNutrient(TAbstMultiBlendDM& dm, bool& navigating);
    bool FAllreadyNavigating = false;
};
