// The economic worksheet's layout: its key texts, the recipe columns and
// how they follow the recipes of the mix.
#include "recipes/model/economics/MixSheetEconomy.h"

#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "recipes/model/economics/SheetXlsx.h"
#include "recipes/model/AbstRcpData.h"

#include <cmath>

namespace {

// The keys below are matched against sheet text, so each spelling is part of the stored format:
// the built-in templates write the same words, and a changed key would no longer find its row or
// column in existing sheets.
const QString kBegAttr = QStringLiteral("BEG_ATTR");
const QString kRcpID = QStringLiteral("RCP_ID");
const QString kMarka = QStringLiteral("MARKA_KORMA");
const QString kCost = QStringLiteral("INPUT_SENA_KORMA");
const QString kDaily = QStringLiteral("INPUT_SUT_DACHA_KORMA");
const QString kEnergy = QStringLiteral("INPUT_KORM_OE");
const QString kMilk = QStringLiteral("INPUT_PRODUCTIV");
const QString kInput = QStringLiteral("INPUT_");
const QString kEndAttr = QStringLiteral("END_ATTR");
const QString kBeforeRcp = QStringLiteral("BEFORE_RCP");
const QString kBuffer = QStringLiteral("RCP_BUFFER");
const QString kRcpPrefix = QStringLiteral("RCP_");

constexpr int kLimit = TMixSheetEconomy::SearchLimit;

// Takes the column before the row, the reverse of DisplayText. Trimming lets a key typed with
// stray spaces at its ends still match.
QString TextAt(const TSheetDocument& sheet, int col, int row) { return sheet.DisplayText(row, col).trimmed(); }

// Halves round away from zero: 1234.567 becomes 123456.7, then 123457, then 1234.57.
double Round2(double v) { return std::round(v * 100) / 100; }

// The cell in the column at the row of a column-0 key, when both exist.
void SetKeyedNumber(TSheetDocument& sheet, int col, const QString& rowKey, double value)
{
    // A missing key row or a negative column skips the write silently, so a sheet may leave out
    // value rows it does not use.
    const int row = TMixSheetEconomy::FindRowByKey(&sheet, 0, rowKey);
    if (row >= 0 && col >= 0)
        sheet.SetNumber(row, col, value);
}

// Any negative result means not found, whichever of the lookup's codes it is; callers test only
// for below zero.
int BeforeRcpColumn(const TSheetDocument* sheet) { return TMixSheetEconomy::FindColInKeyedRow(sheet, kEndAttr, kBeforeRcp); }

bool IsMixRecipe(IEconomicMix& mix, const QString& label)
{
    // Whole labels are compared, so "RCP_1" does not match "RCP_17".
    for (int i = 0; i < mix.EconomicRcpCount(); ++i)
        if (label == TMixSheetEconomy::RcpLabel(mix.EconomicRcp(i).RcpID))
            return true;
    return false;
}

// The columns of recipes that left the mix go, the rest close up.
void RemoveStaleRcpColumns(TSheetDocument* sheet, IEconomicMix& mix)
{
    const int idRow = TMixSheetEconomy::FindRowByKey(sheet, 0, kRcpID);
    const int before = BeforeRcpColumn(sheet);
    if (idRow < 0 || before < 0)
        return;
    bool removed = false;
    // After a deletion the next column has moved into this one, so col advances only past a kept
    // column. With ids 7 and 9 and only 9 in the mix, column 3 is deleted, 9 slides into it and is
    // kept, and the empty id cell after it ends the scan. The step count ends the loop even if a
    // deletion moves nothing.
    for (int col = before + 1, steps = 0; col <= kLimit && steps <= kLimit; ++steps) {
        const QString label = TextAt(*sheet, col, idRow);
        if (label.isEmpty())
            break;
        if (IsMixRecipe(mix, label)) {
            ++col;
            continue;
        }
        TMixSheetEconomy::DeleteColumnCells(sheet, col);
        removed = true;
    }
    // The remaining columns still carry their old position labels, perhaps 1 and 3; lookups by
    // position need them consecutive again.
    if (removed)
        TMixSheetEconomy::RenumberRcpColumns(sheet);
}

} // namespace

// ---------------------------------------------------------------------------
// The layout

int TMixSheetEconomy::FindRowByKey(const TSheetDocument* sheet, int col, const QString& key, int start)
{
    if (!sheet)
        return -1;
    // The limit is inclusive, so rows 0 to 100 are read. The whole trimmed text must equal the
    // key, and the first match wins when a key occurs twice.
    for (int row = std::max(start, 0); row <= kLimit; ++row)
        if (TextAt(*sheet, col, row) == key)
            return row;
    return -1;
}

int TMixSheetEconomy::FindColByKey(const TSheetDocument* sheet, int row, const QString& key, int start)
{
    if (!sheet)
        return -1;
    for (int col = std::max(start, 0); col <= kLimit; ++col)
        if (TextAt(*sheet, col, row) == key)
            return col;
    return -1;
}

int TMixSheetEconomy::FindColInKeyedRow(const TSheetDocument* sheet, const QString& rowKey, const QString& text)
{
    // Both special codes are returned before the column search, so a plain -1 means that the keyed
    // row exists but does not hold the text.
    if (!sheet)
        return -3;
    const int row = FindRowByKey(sheet, 0, rowKey);
    if (row < 0)
        return -2;
    return FindColByKey(sheet, row, text);
}

std::optional<TSheetPos> TMixSheetEconomy::GetKeyedCell(const TSheetDocument* sheet, const QString& colKey, const QString& rowKey)
{
    const int col = FindColByKey(sheet, 0, colKey);
    const int row = FindRowByKey(sheet, 0, rowKey);
    if (col < 0 || row < 0)
        return std::nullopt;
    return TSheetPos{row, col};
}

int TMixSheetEconomy::GetRcpColumnCount(const TSheetDocument* sheet)
{
    if (!sheet)
        return 0;
    // Counting ends at the first gap: labels 1, 2 and 4 give 2.
    for (int n = 1; n <= MaxRcpColumns; ++n)
        if (FindColByKey(sheet, 0, RcpLabel(n)) < 0)
            return n - 1;
    return 0;
}

int TMixSheetEconomy::GetRcpColumnPosition(const TSheetDocument* sheet, int rcpID)
{
    if (!sheet)
        return -3;
    // A missing "RCP_ID" row ends up as -1 too, the same answer as for a recipe without a column.
    const int col = FindColInKeyedRow(sheet, kRcpID, RcpLabel(rcpID));
    if (col < 0)
        return -1;
    const int before = BeforeRcpColumn(sheet);
    if (before < 0)
        return -2;
    // Positions count from the column after "BEFORE_RCP": with that key in column 2, a recipe in
    // column 3 has position 1. A label to the left of the key gives zero or less.
    return col - before;
}

void TMixSheetEconomy::RenumberRcpColumns(TSheetDocument* sheet)
{
    const int header = FindRowByKey(sheet, 0, kBegAttr);
    const int before = BeforeRcpColumn(sheet);
    if (header < 0 || before < 0)
        return;
    // The old label only marks the column as a recipe's; its number is ignored. After a copy,
    // labels 1, 2, 2 become 1, 2, 3. The first header cell without the prefix, such as the one
    // over the totals, ends the run.
    for (int n = 1; n <= MaxRcpColumns; ++n) {
        const int col = before + n;
        if (!TextAt(*sheet, col, header).contains(kRcpPrefix))
            break;
        sheet->SetText(header, col, RcpLabel(n));
    }
}

void TMixSheetEconomy::MoveColumnCells(TSheetDocument* sheet, int from, int to)
{
    if (!sheet || from < 0 || to < 0 || from == to)
        return;
    const int beg = FindRowByKey(sheet, 0, kBegAttr);
    const int end = FindRowByKey(sheet, 0, kEndAttr);
    if (beg < 0 || end < 0 || end <= beg)
        return;
    // The closing row stays out of the move because it holds "BEFORE_RCP" and "RCP_BUFFER", which
    // must keep their columns while recipe cells pass through the spare one. The header row is
    // included, so the position label travels along and callers renumber afterwards.
    sheet->MoveCells({beg, from, end - 1, from}, {beg, to});
}

void TMixSheetEconomy::DeleteColumnCells(TSheetDocument* sheet, int col)
{
    // For a null sheet the search returns -1, so the test below leaves before the sheet is used.
    const int end = FindRowByKey(sheet, 0, kEndAttr);
    if (!sheet || col < 0 || end < 0)
        return;
    // The range includes the closing row, unlike a column move, so "RCP_BUFFER" shifts left
    // together with the spare column it marks.
    sheet->DeleteCells({0, col, end, col}, TSheetShift::Horizontal);
}

bool TMixSheetEconomy::FillRcpColumn(TSheetDocument* sheet, int position, const TEconomicRcpValues& rcp)
{
    if (!sheet)
        return false;
    TSheetUpdateScope update(*sheet);
    // The column may be missing here. The id, the number and the economic values are then skipped,
    // and a recipe with economics still returns true.
    const int col = FindColByKey(sheet, 0, RcpLabel(position));
    if (col >= 0) {
        if (const int row = FindRowByKey(sheet, 0, kRcpID); row >= 0)
            sheet->SetText(row, col, RcpLabel(rcp.RcpID));
        if (const int row = FindRowByKey(sheet, 0, kMarka); row >= 0)
            sheet->SetText(row, col, rcp.Number);
    }
    if (rcp.IsEconomics) {
        SetKeyedNumber(*sheet, col, kCost, Round2(rcp.OutCost));
        SetKeyedNumber(*sheet, col, kDaily, Round2(rcp.NeedFeedG));
        // Energy and milk yield are optional and written unrounded; when one is absent, the cell
        // keeps what it had.
        if (rcp.Energy)
            SetKeyedNumber(*sheet, col, kEnergy, *rcp.Energy);
        if (rcp.MilkYield)
            SetKeyedNumber(*sheet, col, kMilk, *rcp.MilkYield);
        return true;
    }
    const int inputCol = FindColInKeyedRow(sheet, kBegAttr, RcpLabel(position));
    const int end = FindRowByKey(sheet, 0, kEndAttr);
    if (inputCol < 0 || end < 0)
        return false;
    // The test is for containing "INPUT_", so rows with input keys the program never fills are
    // emptied as well.
    for (int row = 0; row <= end; ++row)
        if (TextAt(*sheet, 0, row).contains(kInput))
            sheet->ClearRange(TSheetRange::Cell(row, inputCol));
    return true;
}

bool TMixSheetEconomy::InsertRcpColumnCopies(TSheetDocument* sheet, int source, int copied, int count)
{
    if (!sheet || count <= 0 || source <= 0 || copied < 2)
        return false;
    // The source column is only checked for existence; the cells come from the copied one.
    const int sourceCol = FindColByKey(sheet, 0, RcpLabel(source));
    const int col = FindColByKey(sheet, 0, RcpLabel(copied));
    const int beg = FindRowByKey(sheet, 0, kBegAttr);
    const int end = FindRowByKey(sheet, 0, kEndAttr);
    if (sourceCol < 0 || col < 0 || beg < 0 || end < 0)
        return false;
    TSheetUpdateScope update(*sheet);
    // The clip is taken before the insertion, which pushes the original to the right. For two
    // copies of column 4, columns 4 and 5 are inserted, the original moves to 6, and the clip
    // fills the gap. The closing row is part of the insertion, so the spare column's key moves
    // right with its column.
    const TSheetClip clip = sheet->CopyCells({beg, col, end, col});
    sheet->InsertCells({beg, col, end, col + count - 1}, TSheetShift::Horizontal);
    for (int i = 0; i < count; ++i)
        sheet->PasteCells(clip, {beg, col + i});
    // The copies repeat the original's position label and recipe id. Only the position is
    // corrected here; the callers write the id when they fill the columns.
    RenumberRcpColumns(sheet);
    return true;
}

void TMixSheetEconomy::InsertRcpColumn(TSheetDocument* sheet, int position, const TEconomicRcpValues& rcp)
{
    const int count = GetRcpColumnCount(sheet);
    if (count == 0 || position < 1 || position > count + 1)
        return;
    // A column the searches would not see again is not made.
    const int before = BeforeRcpColumn(sheet);
    // The new last column would be before + count + 1. With "BEFORE_RCP" in column 2, 97 columns
    // may grow to 98, ending at column 100; one more is refused.
    if (before < 0 || before + count + 1 > kLimit)
        return;
    // A copy of a neighbour: the second column for the first place, the
    // last for a place after it, else the column at the place.
    const int copied = position == 1 ? 2 : (position == count + 1 ? count : position);
    TSheetUpdateScope update(*sheet);
    if (!InsertRcpColumnCopies(sheet, copied - 1, copied, 1))
        return;
    // A copy always lands in front of its original, so the two ends need a move. With three
    // columns, a new first one is copied at 2 and moved to 1; a new fourth one is copied at 3,
    // pushing the original to 4, and the move to 4 puts the original back at 3.
    if (position == 1 || position == count + 1)
        MoveRcpColumn(sheet, copied, position);
    FillRcpColumn(sheet, position, rcp);
}

bool TMixSheetEconomy::MoveRcpColumn(TSheetDocument* sheet, int from, int to)
{
    const int header = FindRowByKey(sheet, 0, kBegAttr);
    int p = FindColInKeyedRow(sheet, kBegAttr, RcpLabel(from));
    const int q = FindColInKeyedRow(sheet, kBegAttr, RcpLabel(to));
    const int buffer = FindColInKeyedRow(sheet, kEndAttr, kBuffer);
    if (header < 0 || p < 0 || q < 0 || buffer < 0)
        return false;
    TSheetUpdateScope update(*sheet);
    // The column swaps with one neighbour at a time, so those it passes keep their order: moving
    // the fourth of A B C D to place 2 gives A B D C, then A D B C. In each swap the column must
    // reach the spare one before the neighbour is pasted over its place.
    while (p != q) {
        const int next = p > q ? p - 1 : p + 1;
        if (next < 0 || next > kLimit)
            break;
        MoveColumnCells(sheet, p, buffer);
        MoveColumnCells(sheet, next, p);
        MoveColumnCells(sheet, buffer, next);
        p = next;
    }
    RenumberRcpColumns(sheet);
    return true;
}

// ---------------------------------------------------------------------------
// The mix

void TMixSheetEconomy::AdaptTemplate(TSheetDocument* sheet, IEconomicMix* mix)
{
    if (!sheet || !mix)
        return;
    TSheetUpdateScope update(*sheet);
    const int count = mix->EconomicRcpCount();
    // No more columns than the searches see right of "BEFORE_RCP".
    const int before = BeforeRcpColumn(sheet);
    // Without "BEFORE_RCP" the two template columns stay as they are. With it in column 2, five
    // recipes give room for 5 and so 3 copies, while 120 recipes are held to 98.
    const int room = before < 0 ? 2 : std::min(count, kLimit - before);
    if (room > 2)
        InsertRcpColumnCopies(sheet, 1, 2, room - 2);
    // Recipes beyond the room find no position label, so their values are not written.
    for (int i = 0; i < count; ++i)
        FillRcpColumn(sheet, i + 1, mix->EconomicRcp(i));
}

QString TMixSheetEconomy::CheckTemplate(const TSheetDocument& sheet)
{
    QStringList problems;
    QStringList unknown;
    for (int row = 0; row <= kLimit; ++row) {
        const QString key = TextAt(sheet, 0, row);
        // Only rows the program would empty but never fill are named. A known value row that is
        // absent is not reported, since writing to it is simply skipped.
        if (key.contains(kInput) && key != kCost && key != kDaily && key != kEnergy && key != kMilk)
            unknown << key;
    }
    if (!unknown.isEmpty())
        problems << Fmt(LC("Шаблон экономики называет значения, которых программа не записывает: %s."),
                        unknown.join(QStringLiteral(", ")));
    QStringList missing;
    for (const QString& key : {kBegAttr, kRcpID, kEndAttr})
        if (FindRowByKey(&sheet, 0, key) < 0)
            missing << key;
    for (const QString& key : {kBeforeRcp, kBuffer})
        if (FindColInKeyedRow(&sheet, kEndAttr, key) < 0)
            missing << key;
    for (const QString& key : {RcpLabel(1), RcpLabel(2)})
        if (FindColByKey(&sheet, 0, key) < 0)
            missing << key;
    if (!missing.isEmpty())
        problems << Fmt(LC("В шаблоне экономики нет ключей: %s."), missing.join(QStringLiteral(", ")));
    return problems.join(QStringLiteral("\r\n"));
}

TEconomicSheetLoad TMixSheetEconomy::Load(TSheetDocument* sheet, IEconomicMix* mix)
{
    TEconomicSheetLoad result;
    if (!sheet || !mix)
        return result;
    TSheetUpdateScope update(*sheet);
    sheet->Clear();
    QByteArray stream = mix->GetEconomicData();
    if (stream.isEmpty()) {
        stream = mix->GetEconomicTemplate();
        // Set before the template is known to exist, so it can be true while Loaded stays false.
        result.FromTemplate = true;
    }
    if (stream.isEmpty())
        return result;
    try {
        LoadSheetXlsx(*sheet, stream);
    } catch (const ESheetFileError& e) {
        // The mix opens without it; its stored bytes are not written over.
        result.Problem = e.Message() + QStringLiteral("\r\n") + LC("Лист экономики не показан; сохранённый лист остаётся без изменений.");
        return result;
    }
    // A stored sheet is shown as saved; its columns are not matched to the mix until
    // BuildExcelData runs. A template with a reported problem is still adapted and counts as
    // loaded.
    if (result.FromTemplate) {
        result.Problem = CheckTemplate(*sheet);
        AdaptTemplate(sheet, mix);
    }
    result.Loaded = true;
    return result;
}

void TMixSheetEconomy::Save(const TSheetDocument* sheet, IEconomicMix* mix)
{
    // Stores whatever the sheet holds, so keeping an unreadable stored sheet depends on the caller
    // not saving after a load that left Loaded false.
    if (sheet && mix)
        mix->SetEconomicData(SaveSheetXlsx(*sheet));
}

bool TMixSheetEconomy::BuildExcelData(TSheetDocument* sheet, IEconomicMix* mix)
{
    // With no recipes every column would count as stale, so an empty mix leaves the sheet alone.
    if (!sheet || !mix || mix->EconomicRcpCount() == 0)
        return false;
    TSheetUpdateScope update(*sheet);
    // Stale columns go first, so that the positions compared below count only recipes still in the
    // mix.
    RemoveStaleRcpColumns(sheet, *mix);
    // Places are settled from left to right. With columns 7, 9 and a mix of 9, 7, 5, recipe 9
    // moves from 2 to 1, 7 is then already at 2, and 5 gets a new column at 3. The position is
    // looked up anew each time because earlier steps shift columns.
    for (int i = 0; i < mix->EconomicRcpCount(); ++i) {
        const TEconomicRcpValues rcp = mix->EconomicRcp(i);
        const int position = GetRcpColumnPosition(sheet, rcp.RcpID);
        if (position == i + 1) {
            FillRcpColumn(sheet, position, rcp);
        } else if (position == -1) {
            InsertRcpColumn(sheet, i + 1, rcp);
        } else if (position > 0) {
            // The column comes along with its cells and is written at once
            // (not only on the next refresh).
            MoveRcpColumn(sheet, position, i + 1);
            FillRcpColumn(sheet, i + 1, rcp);
        } else {
            return false;
        }
    }
    return true;
}

void TMixSheetEconomy::RefreshTitleRcpName(TSheetDocument* sheet, IEconomicMix* mix)
{
    if (!sheet || !mix)
        return;
    TSheetUpdateScope update(*sheet);
    const int row = FindRowByKey(sheet, 0, kMarka);
    // Numbers go by position without a look at the recipe ids, so the columns must already be in
    // the order of the mix.
    for (int i = 0; row >= 0 && i < mix->EconomicRcpCount(); ++i)
        if (const int col = FindColByKey(sheet, 0, RcpLabel(i + 1)); col >= 0)
            sheet->SetText(row, col, mix->EconomicRcp(i).Number);
}

// ---------------------------------------------------------------------------
// Copies

int TMixSheetEconomy::RelabelRcpIDs(TSheetDocument& sheet, const std::vector<int>& ids)
{
    const int beg = FindRowByKey(&sheet, 0, kBegAttr);
    const int before = BeforeRcpColumn(&sheet);
    if (beg < 0 || before < 0)
        return 0;
    // The id row is taken by its place under the header, not by its key as elsewhere, so a row
    // inserted between the two would break the renaming.
    const int idRow = beg + 1;
    TSheetUpdateScope update(sheet);
    int renamed = 0;
    // Ids 12 and 15 on a sheet of three columns rename the first two; the third keeps its old
    // label.
    for (int i = 0; i < MaxRcpColumns && renamed < static_cast<int>(ids.size()); ++i) {
        const int col = before + 1 + i;
        if (!TextAt(sheet, col, idRow).contains(kRcpPrefix))
            break;
        sheet.SetText(idRow, col, RcpLabel(ids[static_cast<size_t>(renamed)]));
        ++renamed;
    }
    return renamed;
}

bool TMixSheetEconomy::RelabelStored(QByteArray& data, const std::vector<int>& ids)
{
    if (data.isEmpty())
        return false;
    TSheetDocument sheet;
    try {
        LoadSheetXlsx(sheet, data);
    } catch (const ESheetFileError&) {
        return false;
    }
    // The bytes are replaced only after a label was renamed, so each failure leaves them
    // untouched.
    if (RelabelRcpIDs(sheet, ids) == 0)
        return false;
    data = SaveSheetXlsx(sheet);
    return true;
}

bool TMixSheetEconomy::Copy(const TAbstRcpData& source, TAbstRcpData& dest)
{
    QByteArray data = source.Header().EconomicData();
    // Every recipe column of a recipe's own sheet names the recipe.
    if (!RelabelStored(data, std::vector<int>(MaxRcpColumns, dest.RcpID())))
        return false;
    // Reached only after the relabelling succeeded on a local array, so a failed copy leaves the
    // destination's own sheet in place.
    dest.Header().SetEconomicData(data);
    return true;
}
