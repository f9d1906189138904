#pragma once
// TMultiBlendRawQltTable: the nutrient values of one raw beside the raw
// grid. It shows the active recipe's line under the raw grid's cursor (300
// ms after the last move, so that fast scrolling refreshes it once), a raw of
// the recipe's price list or of the dictionary while a source list is
// browsed, or an archived recipe's composition; row by row it says whether a
// value may be edited. A value, its by-formula flag or a nested ingredient's
// share typed into the table goes to the line of every recipe, as one undo
// step each.
//
//   dm.RawQlt().BuildRawQltData(rsAllRaw, wheatID);    // the dictionary's wheat
//   dm.RawQlt().SetRawQltValue(line, protein, 11.5);   // every recipe's wheat

#include "platform/dataset/DataSource.h"
#include "platform/dataset/MemTable.h"
#include "recipes/editing/GridRowSync.h"
#include "recipes/editing/MultiBlendTypes.h"

#include <QTimer>
#include <functional>

class TAbstMultiBlendDM;
class TAbstUndoRedoItem;
class TField;
class TRaw;
class TRcpRaw;
class TRcpRawQlt;

class TMultiBlendRawQltTable {
public:
    // Delay of the refresh after the raw grid's cursor moved, ms.
    static constexpr int NavigationDelay = 300;

    explicit TMultiBlendRawQltTable(TAbstMultiBlendDM& dm);
    ~TMultiBlendRawQltTable();
    TMultiBlendRawQltTable(const TMultiBlendRawQltTable&) = delete;
    TMultiBlendRawQltTable& operator=(const TMultiBlendRawQltTable&) = delete;

    // ---- What the table shows
    // The values of the raw from the source (the recipe: the raw grid's row).
    void BuildRawQltData(TRawSrc source, int rawID = 0);
    // The table again from the source it shows (the raw grid's row while
    // that is the source, at once).
    void RefreshCurrentRawQlt();
    // The raw grid's cursor moved: the table follows after the delay.
    void RawGridScrolled();
    TRawSrc RawSrc() const { return FRawSrc; }
    // The by-formula column of the recipe line's values: all off while the
    // line's values are typed by hand (switchOff), else each value's own
    // flag. Only the table changes; the cursor stays on its nutrient.
    void SyncStateCalcByFormulas(bool switchOff);
    // The composition (g/t of each ingredient, nested ones counted by their
    // share in the line) and the calculated nutrients of an archived recipe,
    // as the archive list under the cursor shows it; nothing is editable.
    void FillRawQltTableFromArchiveRcp(int rcpID);
    // The active recipe's value of the table's row.
    TRcpRawQlt* GetCurrentRawQlt() const;
    // The table shows the active recipe's line under the raw grid's cursor.
    std::function<void(TRcpRaw* line)> OnRawScroll;

    // ---- Values typed into the table
    // The module's edit of a value cell (the raw's value or, on a nested
    // ingredient's row, its share).
    void ValueTyped(TField* field);
    // False when the value was refused (nothing changed). Humidity and dry
    // matter correct the other values when the user agrees (not on an undo).
    bool SetRawQltValue(TRcpRaw* raw, int qltID, double newValue, bool fromUndo = false);
    void SetNestedIngredientPct(int hostRawID, int ingredientRawID, double newValue);
    void SetRawQltCalcByFormula(int rawID, int qltID, bool value);
    // Copies the line's nutrient values to the same raw in the other recipes.
    void SyncRawQltWithOtherRcps(TRcpRaw& raw);
    // The undo of the steps above; false for another step.
    bool ApplyUndo(TAbstUndoRedoItem& item);

    TMemTableEh mdsRawQltData{QStringLiteral("mdsRawQltData")};
    TDataSource dsRawQltData{&mdsRawQltData};

private:
    void CreateRawQltFields();
    void RawQltValueGetText(TField* field, QString& text, bool displayText);
    void BuildRawQltTable(int rawID, TRawSrc source);
    TGridRows RawQltRowsFromRcp(int rawID);
    TGridRows RawQltRowsFromRawDict(int rawID);
    TGridRows RawQltRowsFromPriceList(int rawID);
    TGridRows RawQltRowsOfRaw(TRaw& raw, int rawID, bool priceList);
    void SetRawQltCanEdit(TGridRows& rows, int rawID);
    void RefreshRawQltData();
    void RawQltCalcByFormulaChange(TField* field);
    bool ApplyRawQltValue(TRcpRaw& raw, int qltID, double newValue, bool recalcByDM);

    TAbstMultiBlendDM& FDM;
    TRawSrc FRawSrc = rsRcp;
    int FRawSrcRawID = 0;
    // The module writes the recipe line's values into the table.
    bool FChangingRcpRawQlt = false;
    QTimer FNavigationDelayTimer;
};
