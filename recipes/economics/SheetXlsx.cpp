// Reading a workbook through orcus (its document model) and writing one
// through libxlsxwriter.
#include "recipes/economics/SheetXlsx.h"

#include "localisation/LCStrings.h"
#include "recipes/economics/SheetEngine.h"

#include <ixion/cell.hpp>
#include <ixion/formula.hpp>
#include <ixion/formula_name_resolver.hpp>
#include <ixion/model_context.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/document.hpp>
#include <orcus/spreadsheet/factory.hpp>
#include <orcus/spreadsheet/sheet.hpp>
#include <orcus/spreadsheet/styles.hpp>
#include <xlsxwriter.h>

#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <cmath>

namespace {

namespace os = orcus::spreadsheet;

// The built-in number formats a workbook names by number only.
QString BuiltInNumberFormat(size_t id)
{
    // Only the ids listed here have a text. Another id, 14 for instance, gives an empty string,
    // and Format() then sets no number format on the cell.
    switch (id) {
    case 1:
        return QStringLiteral("0");
    case 2:
        return QStringLiteral("0.00");
    case 3:
        return QStringLiteral("#,##0");
    case 4:
        return QStringLiteral("#,##0.00");
    case 9:
        return QStringLiteral("0%");
    case 10:
        return QStringLiteral("0.00%");
    default:
        return {};
    }
}

QString Text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// orcus gives column widths in twips: about 107.7 of them to a character
// of the width a workbook stores, which is the width written plus the
// 5 pixels (of 7 to a character) of padding a spreadsheet adds.
constexpr double kTwipsPerChar = 107.7;
constexpr double kPaddingChars = 5.0 / 7.0;
// How far beyond the cells with content a cell's look is looked for.
constexpr int kStyleMarginRows = 32;
constexpr int kStyleMarginCols = 8;

// Turns a cell's format index into the two parts of its look that are kept, bold and number
// format. Fonts and number formats sit in tables of their own, so each is looked up through the
// cell format.
class TStyleReader {
public:
    explicit TStyleReader(const os::document& doc) : FStyles(doc.get_styles()) {}

    TSheetCellStyle Of(size_t xf) const
    {
        TSheetCellStyle style;
        // An index without a cell format gives the default style instead of an error, so a cell
        // without a look needs no special case in the caller.
        const os::cell_format_t* format = FStyles.get_cell_format(xf);
        if (!format)
            return style;
        if (const os::font_t* font = FStyles.get_font(format->font))
            style.Bold = font->bold;
        style.NumberFormat = NumberFormat(format->number_format);
        return style;
    }

private:
    // A cell format names its number format by the workbook's number.
    QString NumberFormat(size_t id) const
    {
        // Number 0 is the General format, which is kept as an empty string, the same as no format
        // at all.
        if (id == 0)
            return {};
        // The entries are matched by their identifier, not by their position in the table. The
        // workbook's own entries are searched before the built-in list, so a format that the file
        // defines under a built-in number wins.
        for (size_t i = 0; i < FStyles.get_number_format_count(); ++i)
            if (const os::number_format_t* nf = FStyles.get_number_format(i); nf && nf->identifier == id)
                return Text(nf->format_string);
        return BuiltInNumberFormat(id);
    }

    // A reference into the document: the reader must not outlive the os::document it was made
    // from.
    const os::styles& FStyles;
};

// A formula cell gives its text, printed back from the parsed tokens, and not its stored result.
// The text carries no leading "=", which SaveSheetXlsx puts on again. A boolean travels in Number
// as 1 or 0. Cell types not named here, empty ones among them, become an empty cell.
TSheetCell CellOf(const ixion::model_context& cxt, const ixion::formula_name_resolver& resolver, const ixion::abs_address_t& pos)
{
    switch (cxt.get_celltype(pos)) {
    case ixion::celltype_t::string:
        return TSheetCell::OfText(Text(cxt.get_string_value(pos)));
    case ixion::celltype_t::numeric:
        return TSheetCell::OfNumber(cxt.get_numeric_value(pos));
    case ixion::celltype_t::boolean:
        return {TSheetCell::ckBoolean, cxt.get_boolean_value(pos) ? 1.0 : 0.0, {}, {}};
    case ixion::celltype_t::formula:
        return TSheetCell::OfFormula(
            Text(sheet_engine::PrintFormula(cxt, pos, resolver, cxt.get_formula_cell(pos)->get_tokens()->get())));
    default:
        return {};
    }
}

QString FileError() { return LC("Лист экономики не прочитан: сохранённые данные не являются книгой .xlsx."); }

// A workbook's sheet name: at most 31 characters, none of []:*?/\ .
QString WorksheetName(const QString& name)
{
    // "Цены 2/3" becomes "Цены 2_3".
    QString n = name;
    for (const QChar c : QStringLiteral("[]:*?/\\"))
        n.replace(c, QLatin1Char('_'));
    // Trimmed after the cut, because the cut at 31 can itself leave a space at the end. A name of
    // nothing but spaces ends up empty and becomes "Sheet1".
    n = n.left(31).trimmed();
    return n.isEmpty() ? QStringLiteral("Sheet1") : n;
}

// Owns the libxlsxwriter workbook and the formats made in it. The regular way out is Close(),
// which reports a failure; the destructor closes a workbook that an exception left open and drops
// the error, since it must not throw.
class TWorkbookWriter {
public:
    explicit TWorkbookWriter(const QString& file)
    {
        lxw_workbook_options options{};
        // The path bytes are kept in a member so that the pointer in the options stays valid as
        // long as the writer lives.
        FTmp = FTemp.path().toLocal8Bit();
        options.tmpdir = FTmp.data();
        FBook = workbook_new_opt(file.toLocal8Bit().constData(), &options);
        if (!FBook)
            throw ESheetFileError(LC("Лист экономики не сохранён: не удалось записать книгу .xlsx."));
    }
    ~TWorkbookWriter()
    {
        if (FBook)
            workbook_close(FBook);
    }
    void Close()
    {
        // workbook_close frees the workbook even when it returns an error. FBook is therefore
        // cleared before the throw, or the destructor would close it a second time.
        const lxw_error error = workbook_close(FBook);
        FBook = nullptr;
        if (error != LXW_NO_ERROR)
            throw ESheetFileError(LC("Лист экономики не сохранён: не удалось записать книгу .xlsx."));
    }
    lxw_workbook* Book() const { return FBook; }
    lxw_format* Format(const TSheetCellStyle& style)
    {
        // A null format is how libxlsxwriter is told that a cell has no look of its own.
        if (style.IsDefault())
            return nullptr;
        // The key's first character is the bold flag, the rest is the number format: bold "0.00"
        // gives "10.00", plain "0.00" gives "00.00". As the flag takes exactly one character, two
        // different styles cannot share a key.
        const QString key = QString::number(style.Bold) + style.NumberFormat;
        if (lxw_format* f = FFormats.value(key))
            return f;
        lxw_format* f = workbook_add_format(FBook);
        if (style.Bold)
            format_set_bold(f);
        if (!style.NumberFormat.isEmpty())
            format_set_num_format(f, style.NumberFormat.toUtf8().constData());
        // The workbook owns the format and frees it on closing, so these pointers are good only
        // until then.
        FFormats.insert(key, f);
        return f;
    }

private:
    QTemporaryDir FTemp;
    QByteArray FTmp;
    lxw_workbook* FBook = nullptr;
    QHash<QString, lxw_format*> FFormats;
};

} // namespace

void LoadSheetXlsx(TSheetDocument& sheet, const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    // The detection is only a first filter: bytes that pass it can still fail in read_stream,
    // which is why both places raise the same error.
    if (bytes.isEmpty() || !orcus::orcus_xlsx::detect(data, static_cast<size_t>(bytes.size())))
        throw ESheetFileError(FileError());
    os::document doc(os::range_size_t{TSheetDocument::MaxRows, TSheetDocument::MaxCols});
    os::import_factory factory(doc);
    orcus::orcus_xlsx filter(&factory);
    try {
        filter.read_stream(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    } catch (const std::exception&) {
        throw ESheetFileError(FileError());
    }
    if (doc.get_sheet_count() == 0)
        throw ESheetFileError(FileError());
    // Sheet 0 is meant throughout: the name above and the cell addresses built below use the same
    // index.
    const os::sheet* first = doc.get_sheet(0);
    const ixion::model_context& cxt = doc.get_model_context();
    const auto resolver = ixion::formula_name_resolver::get(ixion::formula_name_resolver_t::excel_a1, &cxt);
    const TStyleReader styles(doc);
    TSheetContent content;
    content.SheetName = Text(doc.get_sheet_name(0));
    const ixion::abs_range_t range = first->get_data_range();
    // A sheet without content has no valid range. No cells are taken from it then, but column
    // widths and hidden columns are still read.
    if (range.valid()) {
        // The data range holds the cells with content; cells with a look
        // only may lie a little beyond it.
        const int lastRow = std::min(range.last.row + kStyleMarginRows, TSheetDocument::MaxRows - 1);
        // With content up to column index 5 the search for styled cells goes on to index 13, and
        // never past the last column a TSheetDocument has.
        const int lastCol = std::min(range.last.column + kStyleMarginCols, TSheetDocument::MaxCols - 1);
        // Starts at 0 and not at the range's first cell, so that styled blanks above or left of
        // the content are found too.
        for (int col = 0; col <= lastCol; ++col)
            for (int row = 0; row <= lastRow; ++row) {
                const bool inData = row >= range.first.row && row <= range.last.row && col >= range.first.column && col <= range.last.column;
                TSheetCell cell = inData ? CellOf(cxt, *resolver, ixion::abs_address_t(0, row, col)) : TSheetCell();
                cell.Style = styles.Of(first->get_cell_format(row, col));
                // An empty cell is kept when it has a look, and SaveSheetXlsx writes it back as a
                // formatted blank.
                if (cell.Kind != TSheetCell::ckEmpty || !cell.Style.IsDefault())
                    content.Items.push_back({{row, col}, std::move(cell)});
            }
    }
    // orcus answers for a whole span of equal columns, whose end is exclusive: a span of 3 to 7
    // covers columns 3 to 6 and the loop goes on at 7. Taking at least col + 1 keeps the loop
    // moving whatever end comes back.
    for (int col = 0; col < TSheetDocument::MaxCols;) {
        os::col_t start = col, end = col + 1;
        const os::col_width_t width = first->get_col_width(col, &start, &end);
        // Only widths that differ from the default are recorded. A width of 1154 twips gives 1154
        // / 107.7 - 5/7, about 10.001, rounded to 10. Without the rounding, widths would drift a
        // little with every load and save. A column narrower than the padding gives 0, not a
        // negative width.
        if (width != os::get_default_column_width())
            for (int c = col; c < std::min<int>(end, TSheetDocument::MaxCols); ++c)
                content.ColumnWidths[c] = std::max(0.0, std::round((width / kTwipsPerChar - kPaddingChars) * 100) / 100);
        col = std::max<int>(end, col + 1);
    }
    for (int col = 0; col < TSheetDocument::MaxCols;) {
        os::col_t start = col, end = col + 1;
        const bool hidden = first->is_col_hidden(col, &start, &end);
        for (int c = col; hidden && c < std::min<int>(end, TSheetDocument::MaxCols); ++c)
            content.HiddenColumns.push_back(c);
        col = std::max<int>(end, col + 1);
    }
    // Looks no further than the style margin below the content; without content only the span that
    // starts at row 0 is examined. A hidden span that begins within the limit is recorded to its
    // end, up to MaxRows.
    for (int row = 0; row <= std::min(range.valid() ? range.last.row + kStyleMarginRows : 0, TSheetDocument::MaxRows - 1);) {
        os::row_t start = row, end = row + 1;
        const bool hidden = first->is_row_hidden(row, &start, &end);
        for (int r = row; hidden && r < std::min<int>(end, TSheetDocument::MaxRows); ++r)
            content.HiddenRows.push_back(r);
        row = std::max<int>(end, row + 1);
    }
    // The sheet is touched here for the first time. Everything before works on locals, so an
    // exception on the way leaves it unchanged.
    sheet.SetContent(content);
}

QByteArray SaveSheetXlsx(const TSheetDocument& sheet)
{
    // Declared before the writer and so destroyed after it: when an exception leaves this
    // function, the writer's destructor still has a directory to close its file in.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sheet.xlsx"));
    TWorkbookWriter writer(file);
    lxw_worksheet* ws = workbook_add_worksheet(writer.Book(), WorksheetName(sheet.SheetName()).toUtf8().constData());
    const TSheetContent content = sheet.Content();
    for (const auto& item : content.Items) {
        const auto row = static_cast<lxw_row_t>(item.Pos.Row);
        const auto col = static_cast<lxw_col_t>(item.Pos.Col);
        lxw_format* format = writer.Format(item.Cell.Style);
        switch (item.Cell.Kind) {
        case TSheetCell::ckNumber:
            worksheet_write_number(ws, row, col, item.Cell.Number, format);
            break;
        case TSheetCell::ckText:
            worksheet_write_string(ws, row, col, item.Cell.Text.toUtf8().constData(), format);
            break;
        case TSheetCell::ckBoolean:
            worksheet_write_boolean(ws, row, col, item.Cell.Number != 0, format);
            break;
        case TSheetCell::ckFormula: {
            // The last result goes with the formula, so that a reader that
            // does not recalculate shows it too.
            const QByteArray formula = (QLatin1Char('=') + item.Cell.Text).toUtf8();
            const TSheetValue value = sheet.Value(item.Pos.Row, item.Pos.Col);
            // A result that is neither text nor number is stored with the formula as 0.
            if (value.Kind == TSheetValue::vkText)
                worksheet_write_formula_str(ws, row, col, formula.constData(), format, value.Text.toUtf8().constData());
            else
                worksheet_write_formula_num(ws, row, col, formula.constData(), format, value.Kind == TSheetValue::vkNumber ? value.Number : 0);
            break;
        }
        case TSheetCell::ckEmpty:
            worksheet_write_blank(ws, row, col, format);
            break;
        }
    }
    for (const auto& [col, width] : content.ColumnWidths)
        worksheet_set_column(ws, static_cast<lxw_col_t>(col), static_cast<lxw_col_t>(col), width, nullptr);
    // Must follow the widths above: each call replaces the column's earlier settings, so a width
    // set later would show the column again. For the same reason the width is repeated here, or a
    // hidden column would lose its own.
    for (const int col : content.HiddenColumns) {
        lxw_row_col_options hidden{};
        hidden.hidden = 1;
        const double width = content.ColumnWidths.count(col) ? content.ColumnWidths.at(col) : LXW_DEF_COL_WIDTH;
        worksheet_set_column_opt(ws, static_cast<lxw_col_t>(col), static_cast<lxw_col_t>(col), width, nullptr, &hidden);
    }
    for (const int row : content.HiddenRows) {
        lxw_row_col_options hidden{};
        hidden.hidden = 1;
        worksheet_set_row_opt(ws, static_cast<lxw_row_t>(row), LXW_DEF_ROW_HEIGHT, nullptr, &hidden);
    }
    // libxlsxwriter puts the file together on closing, so there is nothing complete to read before
    // this call.
    writer.Close();
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw ESheetFileError(LC("Лист экономики не сохранён: не удалось записать книгу .xlsx."));
    return f.readAll();
}
