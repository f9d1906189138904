#pragma once
// TMultiBlendQltLists: the nutrients, ratios and feeding sections of an
// editing module's recipes, kept in step. A nutrient or a ratio comes into
// every recipe or leaves every recipe as one undo step, and the lists are
// made to agree (every recipe shows what any recipe shows); the nutrient
// formula book, a nutrient's unit, the norms, the enzyme and native-value
// switches and the rounding digits change for all recipes at once; a
// ration's sections are added, renamed and deleted.
//
//   dm.Qlts().DeleteRcpQlt(0);                   // the nutrient grid's row, one undo step
//   dm.Qlts().ChangeQltMeasureID(gPerKg, protein);

#include <QString>
#include <functional>
#include <vector>

class TAbstMultiBlendDM;
class TAbstUndoRedoItem;
class TField;
class TMemTableEh;
class TMixedFeedRcpData;
class TRacionRcpData;
class TSection;

class TMultiBlendQltLists {
public:
    explicit TMultiBlendQltLists(TAbstMultiBlendDM& dm) : FDM(dm) {}
    TMultiBlendQltLists(const TMultiBlendQltLists&) = delete;
    TMultiBlendQltLists& operator=(const TMultiBlendQltLists&) = delete;

    // ---- Nutrients and ratios
    // The module's AddRcpQlt: a nutrient shown in every recipe; one undo
    // step unless it was shown.
    void ShowInEveryRcp(int qltID);
    // 0: the nutrient grid's row.
    void DeleteRcpQlt(int qltID);
    void AddRcpRelation(int qltID, int qltID_2);
    // 0: the ratio grid's row.
    void DeleteRcpRelation(int qltID, int qltID_2);
    // Every recipe shows what any recipe shows, and holds every ratio any
    // recipe holds (a ratio it gets is not balanced).
    void CorrectQltList();
    void CorrectRelationList();
    void CorrectRcpLists();
    // The active recipe shows exactly the listed nutrients; the others show
    // them too; one undo step.
    void ApplyQltIDList(const std::vector<int>& qltIDs);
    // The nutrients of an alternative nutrient group.
    void SyncRcpQltListWithQltGroup(int altQltGroupID);
    QString QltShortName(int qltID) const;
    QString RelationName(int qltID, int qltID_2) const;

    // ---- Valuation of every recipe
    // The active recipe's nutrient formula book.
    int QltCalcSystem() const;
    // Every recipe values its lines by the book (0 keeps the values), one undo step.
    void SetQltCalcSystem(int value);
    // The unit of a nutrient's limits (0: the nutrient grid's row) in every
    // recipe that limits it: the limits converted and rounded to the unit's
    // digits; one undo step. EMeasureConvertError for units without a factor.
    void ChangeQltMeasureID(int newMeasureID, int qltID);
    // What reading the norms again came to.
    enum class TNormsReload { Reloaded, NoNorms, Unchanged };
    // The active recipe's norms read again (the others show them too); one
    // undo step. A product without norms leaves the recipe's own as they
    // are; norms that were the product's already make no step.
    TNormsReload ReloadRcpQltConstraints();
    // The active recipe's energy minimum becomes the value; its other limits follow.
    void CorrectMetabolizableEnergy(double value);
    // The nutrient grid lists, for a nutrient that enzymes change, also its
    // row without the effect (every recipe's PrintQltWOFmnt is the negation).
    void ShowRcpQltFmnt(bool fmntVisible);
    // Every recipe counts enzyme effects, or native trace elements.
    void AccountingFmnt(bool fmntAccounting);
    void AccountingBAV(bool bavAccounting);
    // A switch every recipe keeps (shown, counted): the recipes that differ
    // take the value as one step of the history; the tables are built anew.
    void ChangeRcpSwitch(const QString& text, bool value, const std::function<bool(const TMixedFeedRcpData&)>& get,
                         const std::function<void(TMixedFeedRcpData&, bool)>& set);

    // ---- Rounding digits
    // The rounding digits of the raw lines (or of the nutrients) of a
    // recipe (0: the active one) set up in the program's dialog at the id
    // (0: the grid's row), then carried to every other recipe; one undo
    // step; false when cancelled or without a recipe.
    bool SetupRoundDigits(bool setupRaw, int id, int rcpID);
    // The rounding digits of the recipe's nutrients go to every other
    // recipe; the recipes composed by hand are checked again (calculated
    // with a rounding deviation, or not calculated). The recipes raise it.
    void RcpQltRoundDigitsChange(TMixedFeedRcpData& rcp);

    // ---- Sections of rations
    // A section's name or a ration's head number typed into the sections
    // grid goes to the section; a cell of no section is cleared.
    void SectionsFieldChange(TField* field);
    TSection* AddSection(TRacionRcpData& rcp, const QString& name);
    // 0: the sections table's row; every ration deletes its section of that id.
    void DeleteSection(int sectionID);
    int SectionsCount() const;

    // The undo of the steps above; false for another step.
    bool ApplyUndo(TAbstUndoRedoItem& item);

private:
    // The rounding digits of one recipe's nutrients and ratios given to
    // the same nutrients of every other recipe.
    void CopyQltRoundDigits(const TMixedFeedRcpData& from);
    // The recipes composed by hand: calculated with a rounding deviation
    // when their rounding check passes, else not calculated.
    void RecheckHandMadeRecipes();

    TAbstMultiBlendDM& FDM;
};
