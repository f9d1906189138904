#pragma once
// Runs the formula of a raw material in a formula book over a list of its
// nutrient values. The raw-material dictionary runs it through the values'
// own PerformCalculation (which reaches the formulas through the script
// provider); a recipe line runs it here, writing back only the nutrients
// its recipe constrains.

#include <vector>

class IRawContext;
class TAbstRawQltList;
class TRawScript;

class TRawQltCalc {
public:
    TRawQltCalc() = delete;

    // The script of a raw material or group in a book of the context's
    // script list, none without; with
    // a script found, itemIDModify tells whether it belongs to the other
    // kind of item than asked (a group's script for a raw material).
    static TRawScript* GetScript(IRawContext& raws, bool isGroup, int bookID, int itemID, bool& itemIDModify);
    // Runs the formula of raw material itemID in book bookID over `data`.
    // With `update`, each nutrient of `writeBack` (in that order) that the
    // script left set and `data` holds gets the script's value through
    // AssignNewQltValue. False, changing nothing, without data, with
    // manual calculation or without a script; a failing formula raises
    // ERawFormulaError and writes nothing.
    static bool PerformCalculation(int bookID, int itemID, TAbstRawQltList* data, bool update, const std::vector<int>& writeBack);
    // The same, writing back the nutrients of the recipe that owns the
    // values (FormulaRecipeOf), or every value of `data` when no recipe does.
    static bool PerformCalculation(int bookID, int itemID, TAbstRawQltList* data, bool update);
};
