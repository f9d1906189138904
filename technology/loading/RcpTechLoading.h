#pragma once
// TRcpTechLoading: a calculated compound-feed recipe laid onto the active
// line. It decides which raw goes into which bunker (a bunker's raw group
// takes the recipe's raws of that group, largest percent first, or of a
// child group), keeps the percent of the recipe each bunker delivers, the
// percent and the weight of each component in one cycle of its mixer and
// the loading order inside each dosing unit, and checks the loading before
// it is saved. No widgets and no SQL: the recipe's raws, the saved loading
// and the dosing units' limits come from the caller.
//
//   TRcpTechLoading loading(schema, raws);
//   if (loading.Prepare() == 0) {
//       loading.Fill(readResult, saved);
//       loading.SetPercent(row, 4.5);
//       if (loading.Check(limits).Code == 0) store(loading.GridRows());
//   }

#include "technology/loading/RcpTechLoadingText.h"
#include "technology/schema/TechSchemaTypes.h"

#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class TTechSchema;
class TTechNode;

// One raw of the recipe: its line's percent and rounding, and its raw group
// followed by the parent groups, nearest first.
struct TLoadRcpRaw {
    int RawID = 0;
    QString RawName;
    double Percent = 0;
    int RoundDigits = 2;
    TDynArrOfInt Groups;
};

// One bunker's row as the loading window shows it.
struct TLoadingRow {
    int RowID = 0; // the bunker's number
    int RawID = 0; // 0 an empty bunker, -1 a premix bunker
    QString NumBunker;
    std::optional<int> Shredded; // empty for empty and premix bunkers
    QString PlaceFenceRaw;
    std::optional<double> RawPercent;
    int OrderLoading = 0;
    double PercentCycle = 0;
    double WeightCycle = 0;
    int FlagBunkerBlock = 0; // 1 first row of a dosing unit's block, -1 its last

    bool operator==(const TLoadingRow&) const = default;
};

// The dosing limits of a dosing-unit model, kilograms.
struct TDozatorLimits {
    double Min = 0;
    double Max = 0;
};

// What a check found: 0 and an empty text when the loading passes.
struct TLoadingCheck {
    int Code = 0;
    QString Text;
    int Bunker = 0; // the bunker the dosing check stopped at
};

// A remembered grid row, for moving rows.
struct TRecordLine {
    bool Moves = false;
    int RecNo = 0;
    int RowID = 0;
    int OrderLoading = 0;
    int Flag = 0;
};

class TRcpTechLoading {
public:
    static constexpr int kEmptyRaw = 0;
    static constexpr int kPremixRaw = -1;

    // The outcome of a typed percent.
    enum TPercentOutcome { poStored, poNotANumber, poNoRaw, poPremixAutomatic, poAboveRecipe, poBelowComponents,
                           poNoWheatInPremix, poNotEnoughWheat };

    // `raws` in the recipe's order (percent descending).
    TRcpTechLoading(TTechSchema& schema, std::vector<TLoadRcpRaw> raws);

    // Before anything is laid: 0, the schema's code, 1 when the recipe's
    // components outnumber the bunkers that are not premix bunkers, -1 when
    // the bunkers cannot be counted.
    int Prepare();
    // The text of Prepare's code, as the window shows it.
    static QString PrepareErrorText(int code);

    // Lays the recipe: the saved loading (as read, with the reader's result)
    // when it fits the schema's bunkers, else the schema's default.
    void Fill(int readResult, TListInfBunkerEx saved);
    // Back to the schema's default loading; false when the schema has none.
    bool Reset();

    bool ByDefault() const { return FByDefault; }
    bool Duplicates() const { return FDuplicates; }
    void SetDuplicates(bool on) { FDuplicates = on; }
    bool AutoOrder() const { return FAutoOrder; }
    void SetAutoOrder(bool on) { FAutoOrder = on; }
    // A saved loading whose raws differ from the recipe's: -1 it held more,
    // 1 fewer, 0 the same.
    int RcpChanged() const { return FRcpChanged; }
    bool HasPercentMismatch() const;

    const std::vector<TLoadingRow>& Rows() const { return FRows; }
    // The raws to choose from: "ПУСТОЙ", "ПРЕДСМЕСЬ" when the line has a
    // premix bunker, then the recipe's raws.
    const std::vector<TLoadRcpRaw>& RawList() const { return FRawList; }
    const TLoadRcpRaw* RcpRaw(int rawID) const;
    QString RawName(int rawID) const;
    // Raws whose loaded percents do not add up to the recipe's.
    const TDynArrOfInt& BugRcpPercent() const { return FBugRcpPercent; }
    bool IsBug(int rawID) const;
    // Premix bunkers whose premix may be diluted, with their components' sum.
    bool IsEditedPremix(int rowID, double* sum = nullptr) const;
    // The component bunkers of the premix of the row (empty for other rows).
    TDynArrOfInt PremixChildren(int row) const;
    int RowOf(int rowID) const;

    // Editing, by the row's index in Rows(); an edit may re-sort the blocks.
    void SetRaw(int row, int rawID);
    TPercentOutcome SetPercent(int row, double value);
    // The outcome of a typed text (the program's decimal separator).
    TPercentOutcome SetPercentText(int row, const QString& text);
    // The text the window shows for an outcome; empty for poStored.
    QString PercentOutcomeText(int row, TPercentOutcome outcome, double typed) const;
    // Only while the row's check box is not greyed.
    bool SetShredded(int row, int value);
    void SetPlace(int row, const QString& place);
    // Moves the row inside its dosing unit's block; false when it cannot.
    bool MoveRecordLine(bool up, const TRecordLine& line);
    bool MoveRow(int row, bool up);
    TRecordLine LineOf(int row) const;
    void SortByDozator();
    void CorrectRcpPercent();
    void RecalcCycleAndOrder();

    // The raws the binding lets into the row's bunker: those of a group
    // the bunker's dosing units allow (`allowed` gives a model's groups);
    // every raw for an empty bunker or without any allowed group.
    std::vector<int> RawsForBunker(int row, const std::function<TDynArrOfInt(int modelID)>& allowed) const;

    // Checks before saving.
    TLoadingCheck CheckRawPercentSums() const;
    TLoadingCheck CheckLoadedRaws() const;
    // The masses per cycle of the main mixer against the dosing limits:
    // -6 a mass above a dosing unit's maximum (shown with the text of 6),
    // else 9 a dosing unit's first dosed mass below its minimum (which the
    // user may accept: the unit doses it less precisely), -1 without a
    // capacity of the main mixer.
    TLoadingCheck CheckDosing(const std::map<int, TDozatorLimits>& limits);
    // All of them, the sums first.
    TLoadingCheck Check(const std::map<int, TDozatorLimits>& limits);

    // The rows as the loading text stores them.
    std::vector<TLoadingGridRow> GridRows() const;
    // The capacity of the root mixer, kilograms.
    double MainMixerCapacity();
    // Cycles of a mixer for a quantity in tonnes: -1 without a capacity.
    static int CycleCount(double prodQntTonnes, double capacityKg);

    const TArrDozatorWithBunkers& DozWithBunkers() const { return FDozWithBunkers; }
    TTechSchema& Schema() { return FSchema; }

private:
    struct TEntry {
        TInfBunkerEx Bunker;
        bool IsGroup = false; // the raw id is the schema's raw group
    };

    std::vector<TEntry> DefaultLoading() const;
    void Build();
    void OrderBunkersByDozator();
    int GetRawIDFromBunker(int groupID, std::vector<int>& placed) const;
    int NearestLoadedGroup(const TLoadRcpRaw& raw) const;
    int CountIdentical(const TEntry& entry) const;
    double RcpPercent(int rawID) const;
    int RoundDigits(int rawID) const;
    double SumOf(int rawID, int exceptRow = -1) const;
    double ModifyRawPercent(int row, int rawID, double value) const;
    void SetBugRcpPercent(int rawID, double sum);
    void DrawByInputError(int rawID, double value);
    void ChangeShredded(int row);
    void LoadPercentForPremixs();
    void GetListEditedPremix();
    double BunkerCyclePercent(int row);
    int MoveWheatToPremix(int premix, double oldValue, double newValue);
    bool IsShreddedWheat(const TLoadingRow& row) const;
    const TTechNode* BunkerNode(int number) const;
    void ApplyRaw(int row, int rawID);

    TTechSchema& FSchema;
    std::vector<TLoadRcpRaw> FRaws;
    std::vector<TLoadRcpRaw> FRawList;
    int FMaxRoundDigits = 2;
    std::vector<TEntry> FDefault;
    std::vector<TEntry> FEntries;
    TListInfBunkerEx FSaved;
    TArrDozatorWithBunkers FDozWithBunkers;
    TDynArrOfInt FAccountCapacity;
    std::vector<TLoadingRow> FRows;
    TDynArrOfInt FBugRcpPercent;
    std::vector<std::pair<int, double>> FEditedPremix;
    bool FByDefault = true;
    bool FSavedLoading = false;
    bool FDuplicates = false;
    bool FAutoOrder = true;
    bool FHasPremixBunker = false;
    int FRcpChanged = 0;
};
