#pragma once
// TMultiBlendEdits: the edits typed into the editing module's grids. A cell
// of the raw, nutrient or ratio grid is checked first (a refused value gives
// up the edit and says why), posted, and becomes a change of one recipe or
// of every recipe with its undo step; a cell of the header grid changes the
// recipe of its row. The tables then show the change row by row. The kinds
// of module may take a column's edit themselves (the module's RawGridEdit,
// QltGridEdit) and give the share column its unit and its most.
//
//   dm.Edits().ChangeRcpRawPct(line, 42);           // one undo step, one row shown
//   dm.Edits().SetRcpQltLimit(&rcp, protein, 0, 18, false);

#include "recipes/editing/MultiBlendTypes.h"

#include <QTimer>
#include <functional>

class TAbstMultiBlendDM;
class TAbstUndoRedoItem;
class TDataSet;
class TField;
class TMixedFeedRcpData;
class TRcpQlt;
class TRcpRaw;

class TMultiBlendEdits {
public:
    // Delay of the header row's post after a calculation-mode change made
    // while the row was being edited, ms.
    static constexpr int CalcModePostDelay = 200;
    // The most a head of a ration eats in a day, kg.
    static constexpr double MaxRacionAmount = 1000;

    explicit TMultiBlendEdits(TAbstMultiBlendDM& dm);
    TMultiBlendEdits(const TMultiBlendEdits&) = delete;
    TMultiBlendEdits& operator=(const TMultiBlendEdits&) = delete;

    // A recipe's animal kind lies within its product's kind (any, when the
    // product names none); else EMultiBlendError in the user's words.
    void CheckBeastOfRcp(const TMixedFeedRcpData& rcp, int beastID) const;

    // ---- Cells typed (the module's operations of the same names call these)
    // The module's FieldDataChange: the edit is checked, then handed by the
    // column's kind to the grid's handler (the module's RawGridEdit or
    // QltGridEdit, which the kinds may take over).
    void FieldTyped(TField* field);
    void RawCellTyped(TField* field, TMultiBlendCollumnType kind, double value);
    void QltCellTyped(TField* field, TMultiBlendCollumnType kind, double value);
    // The raw of the raw grid's row, the nutrient (and second nutrient of a
    // ratio) of a nutrient grid's row.
    int RawIDOfGridRow() const;
    void QltIDsOfGridRow(const TDataSet& table, int& qltID, int& qltID2) const;
    // The typed cell is posted before the recipes change, so that the rows
    // written back land on a table that is not being edited.
    static void PostEdit(TDataSet& table);
    // What is typed for a line (its share, a limit, a ration's dry matter)
    // and for a nutrient or ratio limit is checked before anything changes:
    // a share or a limit of a line is a number from 0 to the module's
    // ShareColumnMax, no minimum is above its maximum (a nutrient's 0 is no
    // limit). A refused value gives up the cell's edit and raises
    // EInputRefused saying why.
    void CheckRawEntry(TDataSet& table, const TRcpRaw& line, TMultiBlendCollumnType kind, double value) const;
    void CheckQltEntry(TDataSet& table, const TRcpQlt& qlt, TMultiBlendCollumnType kind, double value) const;

    // ---- Changes of the recipes. Each records its undo step (none while
    // the history is locked) and shows the change in the tables.
    void ChangeRcpRawPct(TRcpRaw* raw, double newValue);
    void SetRcpRawLimit(TMixedFeedRcpData* rcp, int rawID, double newValue, bool isMax);
    void SetRawConcentrated(TMixedFeedRcpData* rcp, int rawID, bool value);
    void SetRawDMValue(TRcpRaw* raw, double newValue);
    void SetRcpQltLimit(TMixedFeedRcpData* rcp, int qltID, int qltID2, double newValue, bool isMax);
    void SetQltPrintable(int qltID, int qltID2, bool value);
    // Refuses a ratio the recipe does not hold ("Не удалось включить данное отношение.").
    void SetQltBalanced(TMixedFeedRcpData* rcp, int qltID, int qltID2, bool value);
    // A recipe's calculation mode changed while its header row is being
    // edited is taken once the edit has finished (true: it waits for it).
    bool TakeCalcModeAfterHeaderEdit();
    // A ration fed in sections takes the sum of their heads.
    void UpdateHeadNumberFromSections(TMixedFeedRcpData& rcp);
    // One customer's price sheets take their loss percentage from the
    // module's quantity: 0.7 below 2 t, 0.2 above (0.1 from 20 t with the
    // bulk step), and are computed again.
    void ApplyQntToLossRow(TMixedFeedRcpData& rcp, bool bulkStep);
    static TRcpQlt* GetRcpQltByID(const TMixedFeedRcpData* rcp, int qltID, int qltID2);
    // The share of a line as its column shows it (g/t for a dose over 100 %).
    static double ShownRawPct(const TRcpRaw& raw);

    // ---- Events
    std::function<void(TField* sender)> OnFieldDataChange;
    std::function<void(TMixedFeedRcpData* rcp)> OnRcpStrnumChange;
    // A recipe's economics flag edited in the header grid.
    std::function<void(TAbstMultiBlendDM* sender, bool value)> OnIsEconomicsChange;

    // The undo of the edits' steps; false for another step.
    bool ApplyUndo(TAbstUndoRedoItem& item);

private:
    void ShowRcpEdit(TMixedFeedRcpData* rcp, bool revalue);
    // The header grid (MultiBlendHeaderEdits.cpp): one handler per column.
    void BindHeaderEditHandlers();
    void HeaderEditDone(TField* field, TMixedFeedRcpData* rcp);
    void HeaderNameChange(TField* field, TMixedFeedRcpData& rcp);
    void HeaderNumChange(TField* field, TMixedFeedRcpData& rcp);
    void HeaderQntChange(TField* field, TMixedFeedRcpData& rcp);
    void HeaderCommentChange(TField* field, TMixedFeedRcpData& rcp);
    void HeaderSuppNumberChange(TField* field, TMixedFeedRcpData& rcp);
    void HeaderPriceChange(TField* field, TMixedFeedRcpData& rcp);
    void HeaderProdTypeChange(TField* field, TMixedFeedRcpData& rcp);
    void HeaderProdChange(TField* field, TMixedFeedRcpData& rcp);
    void HeaderBeastChange(TField* field, TMixedFeedRcpData& rcp);
    void HeaderHeadNumberChange(TField* field, TMixedFeedRcpData& rcp);
    void HeaderCalcModeChange(TField* field, TMixedFeedRcpData& rcp);
    void HeaderIsEconomicsChange(TField* field, TMixedFeedRcpData& rcp);
    // The undo of a header-grid edit.
    void UndoHeaderEdit(TAbstUndoRedoItem& item, TMixedFeedRcpData& rcp);

    TAbstMultiBlendDM& FDM;
    QTimer FPostDelayOnRcpQntCalcMode;
};
