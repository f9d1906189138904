#pragma once
// TMixSheetEconomy: the operations on the economic worksheet of a recipe or
// a feed programme. The sheet is the user's own spreadsheet; the program
// finds its way in it by key texts and keeps one column per recipe:
//
//   column 0, row 0  "BEG_ATTR"       the header row: each recipe column
//                                     holds "RCP_<position>" (1, 2, ...)
//   column 0         "RCP_ID"         (the row after "BEG_ATTR") each recipe
//                                     column holds "RCP_<recipe id>"
//   column 0         "MARKA_KORMA"    the recipe's number
//   column 0         "INPUT_SENA_KORMA", "INPUT_SUT_DACHA_KORMA",
//                    "INPUT_KORM_OE", "INPUT_PRODUCTIV"
//                                     the values the program writes (cost of
//                                     a tonne, daily allowance, energy, milk
//                                     yield); every "INPUT_" row is emptied
//                                     for a recipe without economics
//   column 0         "END_ATTR"       the last row of the recipe block; in it
//                    "BEFORE_RCP"     the column left of the first recipe
//                    "RCP_BUFFER"     a spare column for exchanging two
//
// Key searches look at rows and columns 0 to 100. A template (one per
// animal kind) has two recipe columns; it is adapted to the recipes of the
// mix, and every refresh brings the columns in line with the recipes:
// columns of recipes that left go, new recipes get a copy of a column,
// moved recipes take their columns with them, and the values are written
// anew. The user's own cells and formulas travel with their columns.
//
//   TSheetDocument sheet;
//   const TEconomicSheetLoad load = TMixSheetEconomy::Load(&sheet, &mix);
//   if (!load.Problem.isEmpty()) show(load.Problem);
//   TMixSheetEconomy::BuildExcelData(&sheet, &mix);   // after an optimisation
//   TMixSheetEconomy::Save(&sheet, &mix);             // before the mix is saved
//
// The sheet stored in a recipe's or a programme's row, by its id, is read,
// written and copied by TMixSheetEconomyStore (recipes/data).

#include "recipes/model/economics/EconomicMix.h"
#include "recipes/model/economics/SheetDocument.h"

class TAbstRcpData;

// How a sheet came into the editor.
struct TEconomicSheetLoad {
    bool Loaded = false;
    // Started from the template of the economic type.
    bool FromTemplate = false;
    // What the user should know (in the program's words): a stored sheet
    // that cannot be read, a template naming values the program does not
    // write or missing a key; empty when all is well.
    QString Problem;
};

class TMixSheetEconomy {
public:
    TMixSheetEconomy() = delete;

    // Searches stop at this row and column.
    static constexpr int SearchLimit = 100;
    // A sheet holds at most this many recipe columns.
    static constexpr int MaxRcpColumns = 100;

    // ---- The mix in an editor
    // Empties the sheet and loads the mix's stored worksheet, or else the
    // template of its economic type adapted to its recipes. Not loaded
    // without a mix, without either of them, or when the stored worksheet
    // cannot be read (the sheet stays empty and the stored bytes as they were).
    static TEconomicSheetLoad Load(TSheetDocument* sheet, IEconomicMix* mix);
    // Stores the sheet into the mix; nothing without a sheet.
    static void Save(const TSheetDocument* sheet, IEconomicMix* mix);
    // Brings the recipe columns in line with the mix's recipes and writes
    // their values; false when a recipe's column cannot be placed (the
    // columns handled so far stay).
    static bool BuildExcelData(TSheetDocument* sheet, IEconomicMix* mix);
    // Writes the recipes' numbers anew.
    static void RefreshTitleRcpName(TSheetDocument* sheet, IEconomicMix* mix);

    // ---- Copies
    // The source recipe's sheet for the destination, its recipe labels
    // naming the destination; false (and nothing changes) without a sheet,
    // with one that cannot be read, or without a recipe label to rename.
    static bool Copy(const TAbstRcpData& source, TAbstRcpData& dest);
    // Renames the recipe labels of a stored sheet for the ids given, in
    // their order (a programme's recipes; one id for a recipe); stops at the
    // first column without a label or when the ids run out. Returns how many
    // were renamed.
    static int RelabelRcpIDs(TSheetDocument& sheet, const std::vector<int>& ids);
    // The same on a stored sheet: false (and the bytes as they were) for
    // one that cannot be read or has no recipe label.
    static bool RelabelStored(QByteArray& data, const std::vector<int>& ids);

    // ---- The layout (public for the tests and the programme's editor)
    // The first row (column) from `start` to SearchLimit whose text in the
    // column (row) is the key; -1 when none.
    static int FindRowByKey(const TSheetDocument* sheet, int col, const QString& key, int start = 0);
    static int FindColByKey(const TSheetDocument* sheet, int row, const QString& key, int start = 0);
    // The column of the text in the row whose column-0 key is given; -2
    // without that row, -3 without a sheet.
    static int FindColInKeyedRow(const TSheetDocument* sheet, const QString& rowKey, const QString& text);
    // The cell at the column whose row-0 text is `colKey` and the row whose
    // column-0 text is `rowKey`; none when either is missing.
    static std::optional<TSheetPos> GetKeyedCell(const TSheetDocument* sheet, const QString& colKey, const QString& rowKey);
    // The number of recipe columns: the largest k with position labels 1
    // to k in row 0 (0 also when all 100 exist).
    static int GetRcpColumnCount(const TSheetDocument* sheet);
    // The position of the recipe's column ("RCP_<id>"); -1 when there is
    // none, -2 without "BEFORE_RCP", -3 without a sheet.
    static int GetRcpColumnPosition(const TSheetDocument* sheet, int rcpID);
    // Writes the position labels 1, 2, ... from the first recipe column on.
    static void RenumberRcpColumns(TSheetDocument* sheet);
    // Writes one recipe's column (its position from 1); false when the
    // header row, the position or "END_ATTR" is missing for a recipe
    // without economics.
    static bool FillRcpColumn(TSheetDocument* sheet, int position, const TEconomicRcpValues& rcp);
    // Inserts `count` copies of the column at position `copied` in front of
    // it (position `source` must exist too; refused below position 2).
    static bool InsertRcpColumnCopies(TSheetDocument* sheet, int source, int copied, int count);
    // A new recipe column at the position, filled for the recipe.
    static void InsertRcpColumn(TSheetDocument* sheet, int position, const TEconomicRcpValues& rcp);
    // Moves a recipe column from one position to another through the spare column.
    static bool MoveRcpColumn(TSheetDocument* sheet, int from, int to);
    // The recipe block of a column goes, the columns right of it move left.
    static void DeleteColumnCells(TSheetDocument* sheet, int col);
    // Cut and paste of a column's cells from "BEG_ATTR" to the row before "END_ATTR".
    static void MoveColumnCells(TSheetDocument* sheet, int from, int to);
    // The two recipe columns of a template spread over the mix's recipes
    // and filled.
    static void AdaptTemplate(TSheetDocument* sheet, IEconomicMix* mix);
    // The problem of a template: values it names that the program does not
    // write, keys it lacks; empty when none.
    static QString CheckTemplate(const TSheetDocument& sheet);

    // "RCP_<n>"
    static QString RcpLabel(int n) { return QStringLiteral("RCP_") + QString::number(n); }
};
