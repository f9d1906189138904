/*
 * Writes the monthly statistics into a formatted xlsx workbook and puts it at the requested path.
 * WriteStatisticsWorkbook has WriteBook make the workbook in a temporary folder, then copies its
 * bytes to the target through QSaveFile. TStatisticsBook wraps the libxlsxwriter handle, shares
 * cell formats and turns library errors into exceptions. Its Close must come after the last write,
 * because closing is what produces the file.
 */
#include "quality/charts/ShuhartStatisticsXlsx.h"

#include "core/NumericHelpers.h"
#include "localisation/LCStrings.h"
#include "platform/system/HostInfo.h"

#include <QFile>
#include <QMap>
#include <QSaveFile>
#include <QTemporaryDir>
#include <list>
#include <xlsxwriter.h>

namespace {

constexpr lxw_color_t kYellow = 0xFFFF00;       // the palette's sixth colour
constexpr lxw_color_t kTitlesFill = 0xD1D1D1;   // RGB 209, 209, 209
constexpr lxw_color_t kOddYearFill = 0xD9FFD9;  // RGB 217, 255, 217
constexpr lxw_color_t kEvenYearFill = 0xFFFFD9; // RGB 255, 255, 217
constexpr lxw_color_t kInnerBorder = 0x969696;  // the palette's 48th colour
constexpr int kColumns = 5;

// Puts the target's name before the reason, as errors from the library do not mention it.
EStatisticsWorkbookError Failure(const QString& fileName, const QString& why)
{
    return EStatisticsWorkbookError(QStringLiteral("%1 cannot be written: %2").arg(fileName, why));
}

// Where a cell of the framed block stands.
struct TFrame {
    // When false, Format draws no borders and the four edge flags have no effect.
    bool Framed = false;
    bool Top = false;
    bool Bottom = false;
    bool Left = false;
    bool Right = false;
};

// Owns the workbook from construction until Close or the destructor; the sheet and the formats
// belong to the workbook and are not freed separately.
class TStatisticsBook {
public:
    explicit TStatisticsBook(const QString& file) : FFile(file.toLocal8Bit())
    {
        lxw_workbook_options options{};
        // The library's own temporary files go into the folder of the workbook, so the path given
        // must contain a '/'.
        FTmp = FFile.left(FFile.lastIndexOf('/'));
        options.tmpdir = FTmp.data();
        FBook = workbook_new_opt(FFile.constData(), &options);
        if (!FBook)
            throw EStatisticsWorkbookError(QStringLiteral("The workbook cannot be made"));
        FSheet = workbook_add_worksheet(FBook, nullptr);
    }
    ~TStatisticsBook()
    {
        // Reached with an open workbook only when an exception cut the writing short. Closing
        // frees the library's memory, and the result is ignored because a destructor must not
        // throw.
        if (FBook)
            workbook_close(FBook);
    }
    // A copy would hold the same handle and close it a second time.
    TStatisticsBook(const TStatisticsBook&) = delete;
    TStatisticsBook& operator=(const TStatisticsBook&) = delete;

    lxw_worksheet* Sheet() const { return FSheet; }

    // Returns one shared format per distinct look, so a long table does not create a new format
    // for every cell. Every property that shapes the format has to be part of the key, or two
    // different looks would share one. The bold top left heading, for example, has the key
    // 8|1|13750737|11010.
    lxw_format* Format(double size, bool bold, lxw_color_t fill, const TFrame& frame)
    {
        const QString key = QStringLiteral("%1|%2|%3|%4%5%6%7%8")
                                .arg(size)
                                .arg(bold)
                                .arg(fill)
                                .arg(frame.Framed)
                                .arg(frame.Top)
                                .arg(frame.Bottom)
                                .arg(frame.Left)
                                .arg(frame.Right);
        if (lxw_format* f = FFormats.value(key))
            return f;
        lxw_format* f = workbook_add_format(FBook);
        format_set_font_size(f, size);
        if (bold)
            format_set_bold(f);
        if (fill != LXW_COLOR_UNSET) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, fill);
        }
        if (frame.Framed) {
            // The block's outer edges in the automatic colour, its inner lines grey.
            format_set_top(f, LXW_BORDER_THIN);
            format_set_bottom(f, LXW_BORDER_THIN);
            format_set_left(f, LXW_BORDER_THIN);
            format_set_right(f, LXW_BORDER_THIN);
            // A side that is not on the block's edge gets the grey colour. A heading in the second
            // column therefore keeps only its top line in the automatic colour.
            if (!frame.Top)
                format_set_top_color(f, kInnerBorder);
            if (!frame.Bottom)
                format_set_bottom_color(f, kInnerBorder);
            if (!frame.Left)
                format_set_left_color(f, kInnerBorder);
            if (!frame.Right)
                format_set_right_color(f, kInnerBorder);
        }
        FFormats.insert(key, f);
        return f;
    }

    void WriteText(int row, int col, const QString& text, lxw_format* format)
    {
        // The library takes UTF-8 pointers. A std::list never moves its elements, so earlier
        // pointers stay valid as more strings are added.
        FStrings.push_back(text.toUtf8());
        Check(worksheet_write_string(FSheet, lxw_row_t(row), lxw_col_t(col), FStrings.back().constData(), format));
    }
    void WriteNumber(int row, int col, double value, lxw_format* format)
    {
        Check(worksheet_write_number(FSheet, lxw_row_t(row), lxw_col_t(col), value, format));
    }
    void WriteBlank(int row, int col, lxw_format* format)
    {
        Check(worksheet_write_blank(FSheet, lxw_row_t(row), lxw_col_t(col), format));
    }

    void Close()
    {
        const lxw_error error = workbook_close(FBook);
        // workbook_close frees the workbook even when it reports an error, so the handle is
        // cleared before the throw; otherwise the destructor would close it again.
        FBook = nullptr;
        if (error != LXW_NO_ERROR)
            throw EStatisticsWorkbookError(QString::fromUtf8(lxw_strerror(error)));
    }

private:
    static void Check(lxw_error error)
    {
        if (error != LXW_NO_ERROR)
            throw EStatisticsWorkbookError(QString::fromUtf8(lxw_strerror(error)));
    }

    QByteArray FFile;
    QByteArray FTmp;
    lxw_workbook* FBook = nullptr;
    lxw_worksheet* FSheet = nullptr;
    QMap<QString, lxw_format*> FFormats;
    std::list<QByteArray> FStrings; // live as long as the workbook
};

// Lays out row 0 as the status line, row 1 as the headings and the data from row 2 on, all counted
// from 0.
void WriteBook(const QString& file, const QString& statusText, const std::vector<TMonthStatistics>& lines)
{
    TStatisticsBook book(file);
    lxw_worksheet* sheet = book.Sheet();
    const double widths[kColumns] = {5, 14, 17, 22, 20};
    // Serves as the columns' default, so cells that are never written also have the small font.
    lxw_format* small = book.Format(8, false, LXW_COLOR_UNSET, {});
    for (int c = 0; c < kColumns; ++c)
        worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), widths[c], small);

    worksheet_set_row(sheet, 0, 15.75, nullptr);
    lxw_format* status = book.Format(12, true, kYellow, {});
    for (int c = 0; c < kColumns; ++c) {
        // The text stands in the second column; the formatted blanks carry the yellow fill across
        // the other four.
        if (c == 1)
            book.WriteText(0, c, statusText, status);
        else
            book.WriteBlank(0, c, status);
    }

    // With 3 lines the data takes rows 2 to 4, and 3 + 1 = 4. Without lines this is the heading
    // row, and frameOf then leaves out the frame.
    const int last = static_cast<int>(lines.size()) + 1; // the last row, from 0
    const auto frameOf = [&](int row, int col) {
        TFrame frame;
        frame.Framed = !lines.empty();
        frame.Top = row == 1;
        frame.Bottom = row == last;
        frame.Left = col == 0;
        frame.Right = col == kColumns - 1;
        return frame;
    };
    const QStringList titles = StatisticsColumnTitles();
    for (int c = 0; c < kColumns; ++c)
        book.WriteText(1, c, titles.at(c), book.Format(8, true, kTitlesFill, frameOf(1, c)));

    int row = 2;
    for (const TMonthStatistics& line : lines) {
        // Consecutive years differ in parity, so the fill changes where a new year begins.
        const lxw_color_t fill = line.Year % 2 != 0 ? kOddYearFill : kEvenYearFill;
        const auto format = [&](int col) { return book.Format(8, false, fill, frameOf(row, col)); };
        book.WriteNumber(row, 0, line.Year, format(0));
        book.WriteText(row, 1, line.MonthName(), format(1));
        if (line.Counts) {
            book.WriteNumber(row, 2, line.Counts->CountAll, format(2));
            book.WriteNumber(row, 3, line.Counts->CountBag, format(3));
            // Stored as a number and rounded like StabilityText, so the cell agrees with the list
            // and can still be used in formulas.
            book.WriteNumber(row, 4,
                             RoundToDigits(GetStabilityProcess(line.Counts->CountBag, line.Counts->CountAll), 5),
                             format(4));
        } else {
            // Without counts SamplesText is the no data phrase, which fills all three figure
            // columns.
            for (int c = 2; c < kColumns; ++c)
                book.WriteText(row, c, line.SamplesText(), format(c));
        }
        ++row;
    }
    worksheet_set_selection(sheet, 2, 0, 2, 0);
    // Closed explicitly because a failure to write the file shows up only here, and the destructor
    // would swallow it.
    book.Close();
}

} // namespace

QStringList StatisticsColumnTitles()
{
    // The order matches the columns WriteBook fills, and there must be at least kColumns titles,
    // since it reads them by index.
    return {LC("Год"), LC("Название месяца"), LC("Число всех образцов"), LC("Число вышедших образцов"),
            LC("Стабильность процесса")};
}

void WriteStatisticsWorkbook(const QString& fileName, const QString& statusText,
                             const std::vector<TMonthStatistics>& lines)
{
    // The workbook is made in a private folder of the user's and copied
    // into place in one step.
    QTemporaryDir work(HostInfo::UserTempDir() + QStringLiteral("/statistics-XXXXXX"));
    if (!work.isValid())
        throw Failure(fileName, work.errorString());
    const QString made = work.filePath(QStringLiteral("Statistics.xlsx"));
    // WriteBook has closed the workbook by the time it returns, so the file is complete when it is
    // read below.
    try {
        WriteBook(made, statusText, lines);
    } catch (const EStatisticsWorkbookError& e) {
        throw Failure(fileName, e.Message());
    }
    QFile source(made);
    if (!source.open(QIODevice::ReadOnly))
        throw Failure(fileName, source.errorString());
    const QByteArray bytes = source.readAll();
    QSaveFile target(fileName);
    if (!target.open(QIODevice::WriteOnly))
        throw Failure(fileName, target.errorString());
    // QSaveFile replaces the target only on commit. A short write or a failed commit throws and
    // leaves an existing file as it was.
    if (target.write(bytes) != bytes.size() || !target.commit())
        throw Failure(fileName, target.errorString());
}
