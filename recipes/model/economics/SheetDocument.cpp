// A worksheet's cells: what they hold and show, their looks and columns,
// the batching of edits and the announcements after each recalculation.
#include "recipes/model/economics/SheetEngine.h"

#include "platform/base/Format.h"
#include "platform/base/Values.h"

#include <ixion/cell.hpp>
#include <ixion/formula.hpp>
#include <ixion/formula_result.hpp>

#include <QLocale>
#include <algorithm>
#include <cmath>

using namespace sheet_engine;

namespace {

// A number as the user types it: the program's number format first, then
// "." as the decimal point, as the files write it.
std::optional<double> TypedNumber(const QString& text)
{
    // Asking for a digit keeps words that a number parser may accept, such as "inf" or "nan", as
    // text.
    const QString t = text.trimmed();
    if (t.isEmpty() || !std::any_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    double v = 0;
    if (TryStrToFloat(t, v))
        return v;
    bool ok = false;
    v = QLocale::c().toDouble(t, &ok);
    if (ok && std::isfinite(v))
        return v;
    return std::nullopt;
}

// The number in a cell's number format: the picture of its first section
// ("0.00", "#,##0"), a percentage with "%"; general without one.
QString FormattedNumber(const QString& format, double value)
{
    const QString picture = format.section(QLatin1Char(';'), 0, 0);
    if (picture.isEmpty() || picture.compare(QStringLiteral("General"), Qt::CaseInsensitive) == 0)
        return FloatToStr(value);
    // The sign is taken out of the picture and put back after scaling: 0.25 with "0%" is formatted
    // as 25 with "0", and "%" is appended.
    if (picture.contains(QLatin1Char('%'))) {
        QString bare = picture;
        bare.remove(QLatin1Char('%'));
        return FormatFloat(bare, value * 100) + QLatin1Char('%');
    }
    // The whole format goes on here, so its further sections reach FormatFloat; the percentage
    // above uses the first section alone.
    return FormatFloat(format, value);
}

} // namespace

QString SheetColumnName(int col)
{
    QString name;
    // Letters count from 1 to 26 with no zero digit, hence the c - 1 in both places. For column
    // 27, c is 28: 27 % 26 gives "B", then c becomes 1 and gives "A", so the name is "AB".
    for (int c = col + 1; c > 0; c = (c - 1) / 26)
        name.prepend(QChar(QLatin1Char('A').unicode() + (c - 1) % 26));
    return name;
}

QString SheetCellName(int row, int col) { return SheetColumnName(col) + QString::number(row + 1); }

// ---------------------------------------------------------------------------
// Impl: cells

TSheetCell TSheetDocument::Impl::CellAt(int row, int col) const
{
    // A boolean travels in Number as 1 or 0, and a formula as text without its "=". Put reads the
    // same layout back, so a cell taken here can be written elsewhere unchanged.
    TSheetCell cell;
    const ixion::abs_address_t pos = Addr(row, col);
    switch (Cxt.get_celltype(pos)) {
    case ixion::celltype_t::string:
        cell.Kind = TSheetCell::ckText;
        cell.Text = FromUtf8(Cxt.get_string_value(pos));
        break;
    case ixion::celltype_t::numeric:
        cell.Kind = TSheetCell::ckNumber;
        cell.Number = Cxt.get_numeric_value(pos);
        break;
    case ixion::celltype_t::boolean:
        cell.Kind = TSheetCell::ckBoolean;
        cell.Number = Cxt.get_boolean_value(pos) ? 1 : 0;
        break;
    case ixion::celltype_t::formula:
        cell.Kind = TSheetCell::ckFormula;
        cell.Text = FromUtf8(FormulaText(pos));
        break;
    default:
        break;
    }
    // Looks are kept apart from contents, so an empty cell can still come back with a style.
    if (const auto it = Styles.find(Key(row, col)); it != Styles.end())
        cell.Style = it->second;
    return cell;
}

// Notes a changed content twice: as a one-cell range in Modified, and in Touched, the list Done
// hands to Announce.
void TSheetDocument::Impl::Touch(int row, int col)
{
    const ixion::abs_address_t pos = Addr(row, col);
    Modified.insert(ixion::abs_range_t(pos));
    Touched.push_back(pos);
}

void TSheetDocument::Impl::Empty(int row, int col)
{
    const ixion::abs_address_t pos = Addr(row, col);
    const ixion::celltype_t type = Cxt.get_celltype(pos);
    if (type == ixion::celltype_t::empty)
        return;
    // The formula has to be unregistered while the cell still holds it, because the engine finds
    // what it listens to through the cell's tokens.
    if (type == ixion::celltype_t::formula)
        ixion::unregister_formula_cell(Cxt, pos);
    Cxt.empty_cell(pos);
    // Filled is ordered by column and then row, so the pair is the reverse of the usual row and
    // column. It must follow each content written or removed, since Existing finds contents
    // through it alone.
    Filled.erase({col, row});
    Touch(row, col);
}

void TSheetDocument::Impl::PutNumber(int row, int col, double value)
{
    // Emptying first takes any old formula out of the engine's dependency tracking before the
    // value overwrites it. The other content setters begin the same way.
    Empty(row, col);
    Cxt.set_numeric_cell(Addr(row, col), value);
    Filled.insert({col, row});
    Touch(row, col);
}

void TSheetDocument::Impl::PutText(int row, int col, const QString& text)
{
    Empty(row, col);
    // An empty text is not stored as a string: the cell simply stays empty and is not entered in
    // Filled.
    if (text.isEmpty())
        return;
    Cxt.set_string_cell(Addr(row, col), Utf8(text));
    Filled.insert({col, row});
    Touch(row, col);
}

void TSheetDocument::Impl::PutBoolean(int row, int col, bool value)
{
    Empty(row, col);
    Cxt.set_boolean_cell(Addr(row, col), value);
    Filled.insert({col, row});
    Touch(row, col);
}

void TSheetDocument::Impl::PutFormula(int row, int col, const QString& formula)
{
    Empty(row, col);
    const ixion::abs_address_t pos = Addr(row, col);
    Cxt.set_formula_cell(pos, Parse(pos, Utf8(formula)));
    // Registration comes after the formula is set, as the engine reads the references from the
    // stored cell. The cell then goes into DirtyFormulas because it has no result yet.
    ixion::register_formula_cell(Cxt, pos);
    DirtyFormulas.insert(ixion::abs_range_t(pos));
    Filled.insert({col, row});
    Touch(row, col);
}

// Replaces content and look together: a default style in the cell removes the one that was there.
// Nothing is recalculated here, so callers finish with Done or work within an update.
void TSheetDocument::Impl::Put(int row, int col, const TSheetCell& cell)
{
    switch (cell.Kind) {
    case TSheetCell::ckEmpty:
        Empty(row, col);
        break;
    case TSheetCell::ckNumber:
        PutNumber(row, col, cell.Number);
        break;
    case TSheetCell::ckText:
        PutText(row, col, cell.Text);
        break;
    case TSheetCell::ckBoolean:
        PutBoolean(row, col, cell.Number != 0);
        break;
    case TSheetCell::ckFormula:
        PutFormula(row, col, cell.Text);
        break;
    }
    PutStyle(row, col, cell.Style);
}

void TSheetDocument::Impl::PutStyle(int row, int col, const TSheetCellStyle& style)
{
    const int key = Key(row, col);
    const auto it = Styles.find(key);
    // A missing entry means the default style, so nothing happens when a default meets no entry or
    // an equal style is already there. This also ensures that the erase below has an entry to
    // remove.
    if (it == Styles.end() ? style.IsDefault() : it->second == style)
        return;
    if (style.IsDefault())
        Styles.erase(it);
    else
        Styles[key] = style;
    // A look has no effect on results, so the cell is listed for the announcement but not in
    // Modified.
    Touched.push_back(Addr(row, col));
}

TSheetRange TSheetDocument::Impl::Used() const
{
    TSheetRange used;
    const ixion::abs_range_t data = Cxt.get_data_range(0);
    if (data.valid() && data.first.row >= 0 && data.first.column >= 0)
        used = {data.first.row, data.first.column, data.last.row, data.last.column};
    // A style key is row * MaxCols + column, so division gives the row and the remainder the
    // column: key 515 is row 2, column 3. Cells with only a look widen the block too.
    for (const auto& [key, style] : Styles)
        used = used.United(TSheetRange::Cell(key / TSheetDocument::MaxCols, key % TSheetDocument::MaxCols));
    return used;
}

// Returns its own list of places, so callers can empty or fill cells while walking it. The work
// depends on the cells stored, not on the area of the block.
std::vector<TSheetPos> TSheetDocument::Impl::Existing(const TSheetRange& block) const
{
    std::vector<std::pair<int, int>> places;
    if (block.IsEmpty())
        return {};
    // Pairs sort by column first, so the walk starts at the left column and stops after the right
    // one. Rows outside the block still occur between columns and need the test below.
    for (auto it = Filled.lower_bound({block.Left, block.Top}); it != Filled.end() && it->first <= block.Right; ++it)
        if (it->second >= block.Top && it->second <= block.Bottom)
            places.push_back(*it);
    for (const auto& [key, style] : Styles)
        if (const int row = key / TSheetDocument::MaxCols, col = key % TSheetDocument::MaxCols; block.Contains(row, col))
            places.emplace_back(col, row);
    std::sort(places.begin(), places.end());
    // A cell with both a content and a style was collected twice; sorting puts the pairs side by
    // side so one can be dropped.
    places.erase(std::unique(places.begin(), places.end()), places.end());
    Visited += static_cast<qint64>(places.size());
    std::vector<TSheetPos> cells;
    cells.reserve(places.size());
    for (const auto& [col, row] : places)
        cells.push_back({row, col});
    return cells;
}

// Ends every edit. Within an update it returns at once, leaving Touched to grow until the
// outermost EndUpdate calls it again.
void TSheetDocument::Impl::Done()
{
    if (UpdateLevel > 0)
        return;
    Recalculate();
    std::vector<ixion::abs_address_t> touched;
    // The list is taken out before any signal is sent, so an edit made by a receiver starts a
    // fresh one and is not mixed into this announcement.
    touched.swap(Touched);
    if (ResetPending) {
        // Clearing the flag before the signal lets an edit made in response be announced as an
        // ordinary one. The touched cells are dropped, as the reset covers them.
        ResetPending = false;
        emit Owner.ContentReset();
        return;
    }
    Announce(std::move(touched));
}

void TSheetDocument::Impl::Announce(std::vector<ixion::abs_address_t> cells)
{
    // One block per run of neighbouring cells in a column.
    std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
        return a.column != b.column ? a.column < b.column : a.row < b.row;
    });
    // A cell is often touched more than once in an edit, by being emptied and then filled. A
    // duplicate would also break a run, since the next row must be exactly one more.
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    for (size_t i = 0; i < cells.size();) {
        size_t j = i;
        while (j + 1 < cells.size() && cells[j + 1].column == cells[i].column && cells[j + 1].row == cells[j].row + 1)
            ++j;
        // The touched cells A1, A2, A4 and B5 give three signals: A1:A2, A4 and B5.
        emit Owner.CellsChanged({cells[i].row, cells[i].column, cells[j].row, cells[i].column});
        i = j + 1;
    }
}

// ---------------------------------------------------------------------------
// TSheetDocument

TSheetDocument::TSheetDocument(QObject* parent) : QObject(parent), d(std::make_unique<Impl>(*this)) {}

// Defined here, where Impl is complete, because the unique_ptr in the header cannot delete a type
// that is only declared.
TSheetDocument::~TSheetDocument() = default;

TSheetCell TSheetDocument::Cell(int row, int col) const { return Inside(row, col) ? d->CellAt(row, col) : TSheetCell{}; }

TSheetValue TSheetDocument::Value(int row, int col) const
{
    TSheetValue value;
    if (!Inside(row, col))
        return value;
    const ixion::abs_address_t pos = Addr(row, col);
    switch (d->Cxt.get_celltype(pos)) {
    case ixion::celltype_t::string:
        return {TSheetValue::vkText, 0, FromUtf8(d->Cxt.get_string_value(pos))};
    case ixion::celltype_t::numeric:
        return {TSheetValue::vkNumber, d->Cxt.get_numeric_value(pos), {}};
    case ixion::celltype_t::boolean:
        return {TSheetValue::vkBoolean, d->Cxt.get_boolean_value(pos) ? 1.0 : 0.0, {}};
    case ixion::celltype_t::formula:
        break;
    default:
        return value;
    }
    const ixion::formula_cell* cell = d->Cxt.get_formula_cell(pos);
    try {
        // This policy makes ixion throw when no result is cached, instead of waiting for one.
        // Within an update a newly written formula can therefore read as empty.
        const ixion::formula_result& r = cell->get_raw_result_cache(ixion::formula_result_wait_policy_t::throw_exception);
        switch (r.get_type()) {
        case ixion::formula_result::result_type::value:
            return {TSheetValue::vkNumber, r.get_value(), {}};
        case ixion::formula_result::result_type::string:
            return {TSheetValue::vkText, 0, FromUtf8(r.get_string())};
        case ixion::formula_result::result_type::error:
            return {TSheetValue::vkError, 0, FromUtf8(ixion::get_formula_error_name(r.get_error()))};
        // A cell shows a single value, so a matrix result is reported as an error of the wrong
        // value type.
        case ixion::formula_result::result_type::matrix:
            return {TSheetValue::vkError, 0, FromUtf8(ixion::get_formula_error_name(ixion::formula_error_t::invalid_value_type))};
        }
    } catch (const std::exception&) {
        // Not computed: shown empty until the recalculation.
    }
    return value;
}

QString TSheetDocument::DisplayText(int row, int col) const
{
    const TSheetValue v = Value(row, col);
    switch (v.Kind) {
    case TSheetValue::vkNumber: {
        // The format applies to the value, not to how it came about, so a formula with a numeric
        // result uses it as well.
        const auto style = d->Styles.find(Impl::Key(row, col));
        return FormattedNumber(style == d->Styles.end() ? QString() : style->second.NumberFormat, v.Number);
    }
    case TSheetValue::vkBoolean:
        return v.Number != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case TSheetValue::vkText:
    case TSheetValue::vkError:
        return v.Text;
    case TSheetValue::vkEmpty:
        break;
    }
    return {};
}

QString TSheetDocument::EditText(int row, int col) const
{
    const TSheetCell cell = Cell(row, col);
    switch (cell.Kind) {
    case TSheetCell::ckFormula:
        return QLatin1Char('=') + cell.Text;
    case TSheetCell::ckNumber:
        return FloatToStr(cell.Number);
    case TSheetCell::ckBoolean:
        return cell.Number != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    // SetCellText strips one leading quote, so the one added here restores the same text: a stored
    // 12 is edited as '12 and stays text. A text that begins with a quote gets a second one for
    // the same reason.
    case TSheetCell::ckText:
        // A text that would read back as a number or a formula keeps its
        // quote, as in a desktop spreadsheet.
        if (cell.Text.startsWith(QLatin1Char('=')) || cell.Text.startsWith(QLatin1Char('\'')) || TypedNumber(cell.Text))
            return QLatin1Char('\'') + cell.Text;
        return cell.Text;
    case TSheetCell::ckEmpty:
        break;
    }
    return {};
}

void TSheetDocument::SetCell(int row, int col, const TSheetCell& cell)
{
    if (!Inside(row, col))
        return;
    d->Put(row, col, cell);
    d->Done();
}

void TSheetDocument::SetCellText(int row, int col, const QString& text)
{
    if (!Inside(row, col))
        return;
    // The order of the tests matters: the quote is checked before the number, so '12 is kept as
    // the text 12. A lone "=" has no formula after it and falls through to text.
    if (text.startsWith(QLatin1Char('=')) && text.size() > 1)
        d->PutFormula(row, col, text.mid(1));
    else if (text.startsWith(QLatin1Char('\'')))
        d->PutText(row, col, text.mid(1));
    else if (const auto number = TypedNumber(text))
        d->PutNumber(row, col, *number);
    else
        d->PutText(row, col, text);
    d->Done();
}

void TSheetDocument::SetNumber(int row, int col, double value)
{
    if (!Inside(row, col))
        return;
    d->PutNumber(row, col, value);
    d->Done();
}

void TSheetDocument::SetText(int row, int col, const QString& text)
{
    if (!Inside(row, col))
        return;
    d->PutText(row, col, text);
    d->Done();
}

void TSheetDocument::SetFormula(int row, int col, const QString& formula)
{
    if (!Inside(row, col))
        return;
    d->PutFormula(row, col, formula);
    d->Done();
}

void TSheetDocument::SetStyle(int row, int col, const TSheetCellStyle& style)
{
    if (!Inside(row, col))
        return;
    d->PutStyle(row, col, style);
    d->Done();
}

void TSheetDocument::ClearRange(const TSheetRange& block, bool styles)
{
    // Only stored cells are visited, so clearing a large, mostly empty block stays cheap. A cell
    // with only a look passes through Empty unchanged and loses the look only when asked.
    for (const TSheetPos& at : d->Existing(block)) {
        d->Empty(at.Row, at.Col);
        if (styles)
            d->PutStyle(at.Row, at.Col, {});
    }
    d->Done();
}

void TSheetDocument::Clear()
{
    TSheetContent empty;
    // SetContent replaces the name as well, so the current one is carried over to survive the
    // clearing.
    empty.SheetName = d->Name;
    SetContent(empty);
}

TSheetRange TSheetDocument::UsedRange() const { return d->Used(); }

double TSheetDocument::ColumnWidth(int col) const
{
    const auto it = d->ColumnWidths.find(col);
    return it == d->ColumnWidths.end() ? 0 : it->second;
}

void TSheetDocument::SetColumnWidth(int col, double chars)
{
    if (ColumnWidth(col) == chars)
        return;
    // A width of zero means the default and is held as no entry at all, which is what ColumnWidth
    // reports as 0.
    if (chars <= 0)
        d->ColumnWidths.erase(col);
    else
        d->ColumnWidths[col] = chars;
    emit ColumnsChanged();
}

namespace {

bool Holds(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }

// True when the list changed.
bool SetHeld(std::vector<int>& list, int v, bool on)
{
    // Returning when nothing changes keeps a number from being added twice, and guarantees that
    // the erase below finds its element.
    if (Holds(list, v) == on)
        return false;
    if (on)
        list.push_back(v);
    else
        list.erase(std::find(list.begin(), list.end(), v));
    return true;
}

} // namespace

bool TSheetDocument::IsColumnHidden(int col) const { return Holds(d->HiddenColumns, col); }

void TSheetDocument::SetColumnHidden(int col, bool hidden)
{
    if (SetHeld(d->HiddenColumns, col, hidden))
        emit ColumnsChanged();
}

bool TSheetDocument::IsRowHidden(int row) const { return Holds(d->HiddenRows, row); }

void TSheetDocument::SetRowHidden(int row, bool hidden)
{
    // Hidden rows are announced by the same signal as the column settings.
    if (SetHeld(d->HiddenRows, row, hidden))
        emit ColumnsChanged();
}

QString TSheetDocument::SheetName() const { return d->Name; }

void TSheetDocument::SetSheetName(const QString& name) { d->Name = name; }

TSheetContent TSheetDocument::Content() const
{
    // The block version fills in the cells and the name; only the settings of the whole sheet are
    // added here.
    TSheetContent content = Content(d->Used());
    content.ColumnWidths = d->ColumnWidths;
    content.HiddenColumns = d->HiddenColumns;
    content.HiddenRows = d->HiddenRows;
    content.SheetName = d->Name;
    return content;
}

TSheetContent TSheetDocument::Content(const TSheetRange& block) const
{
    TSheetContent content;
    for (const TSheetPos& at : d->Existing(block)) {
        TSheetCell cell = d->CellAt(at.Row, at.Col);
        if (cell.Kind != TSheetCell::ckEmpty || !cell.Style.IsDefault())
            content.Items.push_back({at, std::move(cell)});
    }
    content.SheetName = d->Name;
    return content;
}

void TSheetDocument::SetContent(const TSheetContent& content)
{
    BeginUpdate();
    // Cells are emptied one by one so that each old formula is unregistered. The styles can be
    // dropped at once without listing them, because a full reset is announced at the end.
    for (const TSheetPos& at : d->Existing(d->Used()))
        d->Empty(at.Row, at.Col);
    d->Styles.clear();
    for (const auto& item : content.Items)
        if (Inside(item.Pos.Row, item.Pos.Col))
            d->Put(item.Pos.Row, item.Pos.Col, item.Cell);
    d->ColumnWidths = content.ColumnWidths;
    d->HiddenColumns = content.HiddenColumns;
    d->HiddenRows = content.HiddenRows;
    d->Name = content.SheetName.isEmpty() ? QStringLiteral("Sheet1") : content.SheetName;
    // Set before EndUpdate, which may run Done immediately. Inside an outer update the flag waits,
    // and all edits of that batch are then announced as one reset.
    d->ResetPending = true;
    EndUpdate();
}

void TSheetDocument::SetContent(const TSheetRange& block, const TSheetContent& content)
{
    BeginUpdate();
    ClearRange(block, true);
    // Items outside the block are skipped, so cells around it keep what they hold.
    for (const auto& item : content.Items)
        if (block.Contains(item.Pos.Row, item.Pos.Col))
            d->Put(item.Pos.Row, item.Pos.Col, item.Cell);
    EndUpdate();
}

void TSheetDocument::BeginUpdate() { ++d->UpdateLevel; }

void TSheetDocument::EndUpdate()
{
    // Updates nest: after two BeginUpdate calls the first EndUpdate only lowers the level to 1,
    // and the second runs Done. A call without a matching BeginUpdate does nothing.
    if (d->UpdateLevel > 0 && --d->UpdateLevel == 0)
        d->Done();
}

bool TSheetDocument::IsUpdating() const { return d->UpdateLevel > 0; }

qint64 TSheetDocument::CellsVisited() const { return d->Visited; }
