/*
 * Lays out all report pages on one grid and writes it as a single worksheet through libxlsxwriter.
 * TWorkbook owns the library's workbook and hands out cell formats, reusing one for cells that
 * look alike. The export sets column and row sizes first, then fills cells, then places images.
 * The result is reported only by the explicit Close at the end; the destructor merely cleans up
 * when an exception ends the export early.
 */
#include "platform/report/ReportErrors.h"
#include "platform/report/ReportExportWriters.h"
#include "platform/report/ReportGrid.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <xlsxwriter.h>

#include <cmath>
#include <list>

namespace {

// Packs the channels as 0xRRGGBB, so (255, 128, 0) becomes 0xFF8000; alpha is dropped.
lxw_color_t Rgb(const QColor& c)
{
    return lxw_color_t((c.red() << 16) | (c.green() << 8) | c.blue());
}


// A display format that spreadsheets read the same way ("#,##0.00").
bool SpreadsheetFormat(const QString& format)
{
    // A percent sign marks a format such as "%.2f" as unusable here; the caller then writes the
    // cell's text instead of a number. An empty format passes and leaves the number in the default
    // format.
    return format.isEmpty() || !format.contains(QLatin1Char('%'));
}

// Owns the workbook from construction until Close or destruction. The worksheets and formats
// obtained from it belong to the library and must not be used once it is closed.
class TWorkbook {
public:
    explicit TWorkbook(const QString& fileName) : FName(fileName.toLocal8Bit())
    {
        FBook = workbook_new(FName.constData());
        if (!FBook)
            throw EReportError(QStringLiteral("%1 cannot be written").arg(fileName));
    }
    ~TWorkbook()
    {
        // Reached with an open book only if Close was not called. The error code is dropped, as a
        // destructor must not throw.
        if (FBook)
            workbook_close(FBook);
    }
    void Close(const QString& fileName)
    {
        const lxw_error error = workbook_close(FBook);
        // workbook_close frees the book even when it fails, so the pointer is cleared before the
        // throw; otherwise the destructor would close it a second time.
        FBook = nullptr;
        if (error != LXW_NO_ERROR)
            throw EReportError(QStringLiteral("%1 cannot be written: %2").arg(fileName, QString::fromUtf8(lxw_strerror(error))));
    }
    lxw_workbook* Book() const { return FBook; }

    lxw_format* Format(const TfrxGridCell& cell, bool number)
    {
        const TfrxPreparedItem& it = *cell.Item;
        // The key must cover every property set on the format below; one left out would make cells
        // that differ in it share the first cell's format. The frame edges are packed as bits,
        // left and bottom giving 1 | 8 = 9. The display format counts only for numbers, so text
        // cells that differ in nothing else share one format.
        const QString key = QStringLiteral("%1|%2|%3%4%5%6|%7|%8|%9|%10|%11|%12")
                                .arg(it.Font.Name)
                                .arg(it.Font.Size)
                                .arg(int(it.Font.Bold))
                                .arg(int(it.Font.Italic))
                                .arg(int(it.Font.Underline))
                                .arg(int(it.Font.StrikeOut))
                                .arg(it.Font.Color.name())
                                .arg(int(it.HAlign) * 10 + int(it.VAlign))
                                .arg(int(it.Frame.Left) | int(it.Frame.Top) << 1 | int(it.Frame.Right) << 2 | int(it.Frame.Bottom) << 3)
                                .arg(it.Fill.isValid() ? it.Fill.name() : QString())
                                .arg(number ? it.DisplayFormat : QString())
                                .arg(int(number));
        auto found = FFormats.find(key);
        if (found != FFormats.end())
            return *found;
        lxw_format* f = workbook_add_format(FBook);
        FStrings.push_back(it.Font.Name.toUtf8());
        format_set_font_name(f, FStrings.back().constData());
        format_set_font_size(f, it.Font.Size);
        if (it.Font.Bold)
            format_set_bold(f);
        if (it.Font.Italic)
            format_set_italic(f);
        if (it.Font.Underline)
            format_set_underline(f, LXW_UNDERLINE_SINGLE);
        if (it.Font.StrikeOut)
            format_set_font_strikeout(f);
        if (it.Font.Color != Qt::black)
            format_set_font_color(f, Rgb(it.Font.Color));
        format_set_align(f, it.HAlign == TfrxHAlign::Center ? LXW_ALIGN_CENTER
                            : it.HAlign == TfrxHAlign::Right ? LXW_ALIGN_RIGHT
                                                             : LXW_ALIGN_LEFT);
        // The library keeps horizontal and vertical alignment apart, so this second call does not
        // undo the first.
        format_set_align(f, it.VAlign == TfrxVAlign::Center ? LXW_ALIGN_VERTICAL_CENTER
                            : it.VAlign == TfrxVAlign::Bottom ? LXW_ALIGN_VERTICAL_BOTTOM
                                                              : LXW_ALIGN_VERTICAL_TOP);
        // Without wrapping, line breaks inside a cell's text would not show as separate lines.
        format_set_text_wrap(f);
        // Edges are drawn thin whatever the item's frame width or colour, which is why neither is
        // part of the key.
        if (it.Frame.Left)
            format_set_left(f, LXW_BORDER_THIN);
        if (it.Frame.Top)
            format_set_top(f, LXW_BORDER_THIN);
        if (it.Frame.Right)
            format_set_right(f, LXW_BORDER_THIN);
        if (it.Frame.Bottom)
            format_set_bottom(f, LXW_BORDER_THIN);
        if (it.Fill.isValid())
            format_set_bg_color(f, Rgb(it.Fill));
        if (number && !it.DisplayFormat.isEmpty()) {
            FStrings.push_back(it.DisplayFormat.toUtf8());
            format_set_num_format(f, FStrings.back().constData());
        }
        FFormats.insert(key, f);
        return f;
    }

    // Strings that formats point at live as long as the workbook.
    std::list<QByteArray> FStrings;

private:
    QByteArray FName;
    lxw_workbook* FBook = nullptr;
    QHash<QString, lxw_format*> FFormats;
};

} // namespace

void ExportXlsx(const TfrxPreparedPages& pages, const QString& fileName, const QString& title)
{
    // One grid for the whole range puts the pages on the same sheet with shared columns, unlike
    // the RTF export with its grid per page.
    const TfrxGrid grid = BuildGrid(pages, 0, pages.Count() - 1);
    TWorkbook book(fileName);
    const QByteArray sheetName = (title.isEmpty() ? QStringLiteral("Report") : title.left(31))
                                     .replace(QRegularExpression(QStringLiteral("[\\[\\]:*?/\\\\]")), QStringLiteral("_"))
                                     .toUtf8();
    lxw_worksheet* sheet = workbook_add_worksheet(book.Book(), sheetName.constData());
    // If the library still refuses the name, a null name makes it choose a default one.
    if (!sheet)
        sheet = workbook_add_worksheet(book.Book(), nullptr);
    // Column widths in characters of the standard font (7 pixels each and
    // 5 of padding at 96 dots per inch); row heights in points.
    for (size_t c = 0; c < grid.ColWidths.size(); ++c) {
        // A 25.4 mm column is 96 pixels and gets (96 - 5) / 7 = 13 characters. Below 5 pixels the
        // formula turns negative, as for 1 mm, so 0.1 is the floor.
        const double px = grid.ColWidths[c] / 25.4 * 96;
        worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), std::max(0.1, (px - 5) / 7), nullptr);
    }
    for (size_t r = 0; r < grid.RowHeights.size(); ++r)
        worksheet_set_row(sheet, lxw_row_t(r), grid.RowHeights[r] / 25.4 * 72, nullptr);
    for (const TfrxGridCell& cell : grid.Cells) {
        const TfrxPreparedItem& item = *cell.Item;
        // A cell becomes a real number only if all three conditions hold; otherwise its prepared
        // text is written.
        const bool number = IsNumberVariant(item.Value) && SpreadsheetFormat(item.DisplayFormat) && !item.HasTotalPages;
        lxw_format* format = book.Format(cell, number);
        const QByteArray text = cell.Text.toUtf8();
        const lxw_row_t r = lxw_row_t(cell.Row);
        const lxw_col_t c = lxw_col_t(cell.Col);
        // Merging comes first because it writes an empty string into the top left cell, which the
        // real value below then replaces. The library rejects a range of a single cell, hence the
        // test.
        if (cell.RowSpan > 1 || cell.ColSpan > 1)
            worksheet_merge_range(sheet, r, c, lxw_row_t(cell.Row + cell.RowSpan - 1), lxw_col_t(cell.Col + cell.ColSpan - 1), "",
                                  format);
        // An empty cell is still written as a blank with its format, so that its borders and fill
        // appear.
        if (number)
            worksheet_write_number(sheet, r, c, item.Value.toDouble(), format);
        else if (!text.isEmpty())
            worksheet_write_string(sheet, r, c, text.constData(), format);
        else
            worksheet_write_blank(sheet, r, c, format);
    }
    // Keeps the encoded PNG bytes alive until Close has returned.
    std::list<QByteArray> images;
    for (size_t i = 0; i < grid.Images.size(); ++i) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        grid.Images[i]->Image.save(&buffer, "PNG");
        images.push_back(png);
        lxw_image_options options{};
        const QRectF r = grid.Images[i]->Rect;
        const double wantPx = r.width() / 25.4 * 96, havePx = grid.Images[i]->Image.width();
        const double wantPy = r.height() / 25.4 * 96, havePy = grid.Images[i]->Image.height();
        // The smaller ratio fits the picture inside its rectangle without distortion: 384 x 384
        // pixels into 192 x 96 gives min(0.5, 0.25) = 0.25. The lower bound of 1 prevents division
        // by zero for an empty image.
        const double scale = std::min(wantPx / std::max(1.0, havePx), wantPy / std::max(1.0, havePy));
        options.x_scale = options.y_scale = scale;
        // ImageAt runs parallel to Images: entry i holds the row and column where image i is
        // anchored.
        worksheet_insert_image_buffer_opt(sheet, lxw_row_t(grid.ImageAt[i].first), lxw_col_t(grid.ImageAt[i].second),
                                          reinterpret_cast<const unsigned char*>(images.back().constData()),
                                          size_t(images.back().size()), &options);
    }
    // The file is assembled and saved here, and a failure is thrown to the caller.
    book.Close(fileName);
}
