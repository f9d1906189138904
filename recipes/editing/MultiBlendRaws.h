#pragma once
// TMultiBlendRaws: the raw lines of an editing module's recipes, kept in
// step. Every recipe holds the same raws: a raw, an archived recipe (nested
// recipe) or a nested ingredient comes into every recipe, or leaves every
// recipe, as one step of the undo history; a raw is kept out of the
// optimisation or taken in again, its price and its marks (values by hand,
// on dry matter, over 100 %, the customer's own raw) change in every recipe
// that holds it, and the user's order of the raws is one step too.
//
// The kinds of module give the line of one recipe (AddIngredientToRcp) and
// may change what leaving and a price mean; the module's operations of those
// names call the kinds first.
//
//   dm.Raws().AddRaw(wheatID, listID, 0);         // one undo step
//   dm.Raws().DisableRaw(0, wheatID);             // out of every optimisation

#include <QString>
#include <functional>
#include <vector>

class TAbstMultiBlendDM;
class TAbstUndoRedoItem;
class TMixedFeedRcpData;
class TMultiobjectUndoRedoItem;
class TRaw;
class TRcpRaw;
struct TNestedRecipeRead;

class TMultiBlendRaws {
public:
    explicit TMultiBlendRaws(TAbstMultiBlendDM& dm) : FDM(dm) {}
    TMultiBlendRaws(const TMultiBlendRaws&) = delete;
    TMultiBlendRaws& operator=(const TMultiBlendRaws&) = delete;

    // ---- Lines coming in
    // A raw into every recipe (a price other than 0 overrides the list's);
    // the last recipe's line, none without recipes.
    TRcpRaw* AddRaw(int rawID, int hotRawListID, double price, bool disableUndoRedo = false);
    // An archived recipe (its product) into every recipe; the premix
    // concentration other than 0 bounds its share from both sides.
    TRcpRaw* AddRcpIngredient(int prodID, int rcpID, int hotRawListID, double prmxConc = 0);
    // One ingredient into one recipe, priced from the price list; the line,
    // or none when the recipe has the raw already or does not know it. A
    // stored recipe (read once for the command) comes in as a nested recipe.
    // What the module's AddIngredientToRcp does unless its kind says more.
    TRcpRaw* AddLine(TMixedFeedRcpData& rcp, int rawID, int hotRawListID, const TNestedRecipeRead* nested);
    // The line as the module's settings want it after it came in: a
    // concentrate component, values by the calculation system.
    void PrepareAddedLine(TMixedFeedRcpData& rcp, TRcpRaw& line);
    // The raw's values checked against the first recipe (a raw picked for
    // adding); with `raiseError` a failing check with a text raises
    // EMultiBlendError with it instead of answering false.
    bool VerifyRawQlt(TRaw& raw, bool raiseError) const;

    // ---- Lines leaving
    // Without undo, when the raw grid shows the raw.
    void DeleteRaw(int rawID);
    // The raw leaves every recipe as one undo step, when the raw grid shows it.
    void DeleteRawWithUndo(int rawID);
    // An archived recipe leaves every recipe, with undo.
    void DeleteRcpIngredient(int prodID, int rcpID);
    // The raw of the raw grid's row leaves every recipe (with an undo step
    // or without); the cursor goes to the row that followed, or the new last.
    void RemoveRawOfGridRow(bool withUndo);
    // The module's DelCurrRaw: the concentrate row switches the concentrate
    // off, any other row's raw leaves every recipe as one undo step.
    void DeleteCurrentRaw();
    // The module's RemoveIngredientFromAllRcps: the ingredient (a nested
    // recipe by its document) leaves every recipe; with an undo item each
    // recipe's copies go into it.
    void RemoveFromEveryRcp(int rawID, int nestedRcpID, TMultiobjectUndoRedoItem* undoItem);

    // ---- Nested ingredients
    // An ingredient of a host line (0: the raw grid's row) in every recipe
    // that holds the host, or out of it again.
    void AddNestedIngredient(int rawID, int hostRawID);
    void RemoveNestedIngredient(int rawID, int hostRawID);
    // The active recipe's line of the raw grid's row is a premix (it takes
    // nested ingredients); false past the last row or without the line.
    bool CurrentRcpRawIsPremix() const;

    // ---- Lines of every recipe
    // The raw is kept out of the optimisation of the recipe of that id (0:
    // of every recipe that holds it), or taken in again; one undo step.
    void DisableRaw(int rcpID, int rawID);
    void EnableRaw(int rcpID, int rawID);
    // Whether the recipe's line (0: every recipe's) is kept out; a raw no
    // recipe holds is.
    bool IsRawDisabled(int rcpID, int rawID) const;
    // The module's SetRawPriceInAllRcps: the raw's price per tonne in every
    // recipe that holds it, one undo step.
    void SetPriceInEveryRcp(int rawID, double newValue);
    // Whether a share change makes the raw appear in or vanish from the module.
    bool RawUsageChanges(const TMixedFeedRcpData* excludedRcp, int rawID, double oldPct, double newPct) const;
    // The marks of a raw's lines in every recipe (raw 0: the raw grid's
    // row), each an undo step: values by hand, values on dry matter, dosed
    // over 100 %, the customer's own raw.
    void SetManualQltCalc(int rawID, bool value);
    void SetQltByDMSate(int rawID, bool state);
    void SetIsOuterDoze(int rawID, bool value);
    void SetIsDavalRaw(int rawID, bool value);
    // The active recipe's line of the raw (0: the current raw) is dosed
    // over 100 %, or is the customer's own raw; false without the line.
    bool GetIsOuterDoze(int rawID) const;
    bool GetIsDavalRaw(int rawID) const;
    // The order of the raws (their sequence in the recipes; empty: the
    // automatic order) as one step of the history.
    void SetRawOrder(const std::vector<int>& rawOrder);
    // The rounding digits of one recipe's lines given to the same lines of
    // every other recipe.
    void CopyRawRoundDigits(const TMixedFeedRcpData& from);
    // The active recipe's line of an enzyme whose values fail the raw check
    // becomes a dose-response matrix through the program's dialog, on the
    // module's transaction; false when nothing was converted.
    bool ConvertRawQltToTensor(int rawID);
    QString RawShortName(int rawID) const;
    // The undo of the steps above; false for another step.
    bool ApplyUndo(TAbstUndoRedoItem& item);

private:
    void SetRawDisabled(int rcpID, int rawID, bool disabled);
    // The first recipe's line of a raw (raw 0: the raw grid's current one).
    TRcpRaw* FirstRcpRaw(int& rawID) const;
    // Changes the raw's line in every recipe that holds it, then values
    // the recipes again and shows them.
    void ChangeRawInAllRcps(int rawID, const std::function<void(TRcpRaw& line)>& change);

    TAbstMultiBlendDM& FDM;
};
