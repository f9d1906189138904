#pragma once
// The coefficients of one quality system for one raw material or raw group
// as two in-memory tables for the grids of the nutrient-variation window:
// one row per nutrient of the system, in the system's order, showing the
// item's own value or the inherited one. An edited cell writes straight to
// the database through the coefficient it stands for (an inherited one
// becomes an own row). Push-up moves the item's own coefficients to its
// parent group; revert drops them in favour of the inherited ones.
//
// The digestibility table has one float column "BST_<id>" per animal kind
// of the system (tag = the animal kind), labelled with its name; the
// regression table has the fixed columns COEFF (K1) and COEFF2 (K2). Both
// keep the hidden keys ID, SYSTEM_ID, QLT_ID, RAW_ID and GROUP_ID, by
// which an edited cell finds its coefficient in the module's cache (the
// tables keep no references that a Refresh of the module could outlive).
//
// All operations take the system and either a raw material (rawID not 0)
// or a raw group (rawID 0).

#include "platform/dataset/MemTable.h"

#include <functional>

class TQltSysDM;

class TQltSysCoeffGrids {
public:
    explicit TQltSysCoeffGrids(TQltSysDM& dm);
    TQltSysCoeffGrids(const TQltSysCoeffGrids&) = delete;
    TQltSysCoeffGrids& operator=(const TQltSysCoeffGrids&) = delete;

    // Refill the table for the item and return it; the current nutrient
    // stays current when the system still has it, else the first row.
    TMemTableEh& DigestibilityDataSet(int systemID, int rawID, int groupID);
    TMemTableEh& RegressionDataSet(int systemID, int rawID, int groupID);
    // Move the item's own coefficients to its parent group (the parent's
    // value becomes the item's, the item's row goes). False, changing
    // nothing, when the item has no parent group.
    bool PushDigestibilityUp(int systemID, int rawID, int groupID);
    bool PushRegressionUp(int systemID, int rawID, int groupID);
    // Drop the item's own coefficients. False when it has no parent group.
    bool RevertDigestibilityToParent(int systemID, int rawID, int groupID);
    bool RevertRegressionToParent(int systemID, int rawID, int groupID);

    TMemTableEh& Digestibility() { return mdsDigestibility; }
    TMemTableEh& Regression() { return mdsRegression; }
    // Above 0 while a table is being filled: edits are not written then.
    int FillingCount() const { return FFillingCnt; }

private:
    enum class TTable { Digestibility, Regression };
    // Runs a fill with the counter raised and the controls disabled, and
    // puts the cursor back on the nutrient that was current.
    void Fill(TMemTableEh& table, const std::function<void()>& fill);
    void FillDigestibility(int systemID, int rawID, int groupID);
    void FillRegression(int systemID, int rawID, int groupID);
    void Refill(TTable table, int systemID, int rawID, int groupID);
    int ParentOf(int rawID, int groupID) const;
    // Runs the moves of many coefficients as one write, the table refilled
    // once at the end; a failure drops the cached coefficients it touched.
    bool MoveCoefficients(TTable table, int systemID, int rawID, int groupID, bool push);
    // Runs writes as one transaction of the module. A failure rolls them
    // back, so the cached coefficients, which took the new values, go too.
    void WriteAtomically(const std::function<void()>& writes);
    void DigestibilityCellChanged(TField* field);
    void RegressionCellChanged(TField* field);

    TQltSysDM& FDM;
    TMemTableEh mdsDigestibility{QStringLiteral("mdsDigestibility")};
    TMemTableEh mdsRegression{QStringLiteral("mdsRegression")};
    int FFillingCnt = 0;
};
