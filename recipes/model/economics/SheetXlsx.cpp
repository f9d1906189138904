// Reading a workbook through orcus (its document model) and writing one
// through libxlsxwriter.
#include "recipes/model/economics/SheetXlsx.h"

#include "localisation/LCStrings.h"
#include "platform/system/IsolatedCall.h"
#include "platform/xlsx/ZipBounds.h"
#include "recipes/model/economics/SheetEngine.h"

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

#include <QDataStream>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace {

namespace os = orcus::spreadsheet;

// The built-in number formats a workbook names by number only.
QString BuiltInNumberFormat(size_t id)
{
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
// How far beyond the last cell a hidden row is looked for.
constexpr int kStyleMarginRows = 32;

class TStyleReader {
public:
    explicit TStyleReader(const os::document& doc) : FStyles(doc.get_styles()) {}

    TSheetCellStyle Of(size_t xf) const
    {
        TSheetCellStyle style;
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
        if (id == 0)
            return {};
        for (size_t i = 0; i < FStyles.get_number_format_count(); ++i)
            if (const os::number_format_t* nf = FStyles.get_number_format(i); nf && nf->identifier == id)
                return Text(nf->format_string);
        return BuiltInNumberFormat(id);
    }

    const os::styles& FStyles;
};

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

// The places of the cells a workbook gives a content or a look, by column
// then row: what the reader visits, whatever box they span.
class TCellPlaces {
public:
    void Add(os::row_t row, os::col_t col)
    {
        if (row >= 0 && col >= 0 && row < TSheetDocument::MaxRows && col < TSheetDocument::MaxCols)
            FPlaces.insert({col, row});
    }
    // (column, row) pairs.
    const std::set<std::pair<int, int>>& Places() const { return FPlaces; }

private:
    std::set<std::pair<int, int>> FPlaces;
};

// The formulas of the first sheet are taken as their text, as the sheet
// parses and computes them itself anyway: orcus then does not parse them
// into its own model only for them to be printed and parsed again. A
// shared formula, or one in another grammar, goes to orcus as before.
class TFormulaTaker : public os::iface::import_formula {
public:
    TFormulaTaker(os::iface::import_sheet& target, std::map<std::pair<int, int>, QString>& taken, TCellPlaces& cells)
        : FTarget(target), FTaken(taken), FCells(cells)
    {
    }

    void set_position(os::row_t row, os::col_t col) override
    {
        FCall = TCall();
        FCall.Row = row;
        FCall.Col = col;
    }
    void set_formula(os::formula_grammar_t grammar, std::string_view formula) override
    {
        FCall.Grammar = grammar;
        FCall.Formula = std::string(formula);
        FCall.HasFormula = true;
    }
    void set_shared_formula_index(size_t index) override { FCall.Shared = index; }
    void set_result_string(std::string_view value) override { FCall.Results.emplace_back(std::string(value)); }
    void set_result_value(double value) override { FCall.Results.emplace_back(value); }
    void set_result_bool(bool value) override { FCall.Results.emplace_back(value); }
    void set_result_empty() override { FCall.Results.emplace_back(std::monostate()); }
    void commit() override
    {
        FCells.Add(FCall.Row, FCall.Col);
        if (FCall.HasFormula && !FCall.Shared && FCall.Grammar == os::formula_grammar_t::xlsx) {
            FTaken[{FCall.Row, FCall.Col}] = Text(FCall.Formula);
            return;
        }
        FTaken.erase({FCall.Row, FCall.Col});
        Pass(FCall);
    }

    // A taken formula given to orcus after all, before something else of
    // orcus's needs it in its model.
    void Return(int row, int col)
    {
        const auto it = FTaken.find({row, col});
        if (it == FTaken.end())
            return;
        TCall call;
        call.Row = row;
        call.Col = col;
        call.Grammar = os::formula_grammar_t::xlsx;
        call.Formula = it->second.toStdString();
        call.HasFormula = true;
        FTaken.erase(it);
        Pass(call);
    }

private:
    struct TCall {
        os::row_t Row = 0;
        os::col_t Col = 0;
        os::formula_grammar_t Grammar = os::formula_grammar_t::unknown;
        std::string Formula;
        bool HasFormula = false;
        std::optional<size_t> Shared;
        std::vector<std::variant<std::monostate, std::string, double, bool>> Results;
    };

    void Pass(const TCall& call)
    {
        os::iface::import_formula* formula = FTarget.get_formula();
        if (!formula)
            return;
        formula->set_position(call.Row, call.Col);
        if (call.HasFormula)
            formula->set_formula(call.Grammar, call.Formula);
        if (call.Shared)
            formula->set_shared_formula_index(*call.Shared);
        for (const auto& result : call.Results) {
            if (const auto* text = std::get_if<std::string>(&result))
                formula->set_result_string(*text);
            else if (const auto* number = std::get_if<double>(&result))
                formula->set_result_value(*number);
            else if (const auto* flag = std::get_if<bool>(&result))
                formula->set_result_bool(*flag);
            else
                formula->set_result_empty();
        }
        formula->commit();
    }

    os::iface::import_sheet& FTarget;
    std::map<std::pair<int, int>, QString>& FTaken;
    TCellPlaces& FCells;
    TCall FCall;
};

// orcus's array formula, the cells of its range noted.
class TArrayFormulaWatcher : public os::iface::import_array_formula {
public:
    TArrayFormulaWatcher(os::iface::import_sheet& target, TCellPlaces& cells) : FTarget(target), FCells(cells) {}

    // The target's own, or none when it takes no array formulas.
    os::iface::import_array_formula* Open()
    {
        FArray = FTarget.get_array_formula();
        return FArray ? this : nullptr;
    }
    void set_range(const os::range_t& range) override
    {
        FRange = range;
        FArray->set_range(range);
    }
    void set_formula(os::formula_grammar_t grammar, std::string_view formula) override { FArray->set_formula(grammar, formula); }
    void set_result_string(os::row_t row, os::col_t col, std::string_view value) override { FArray->set_result_string(row, col, value); }
    void set_result_value(os::row_t row, os::col_t col, double value) override { FArray->set_result_value(row, col, value); }
    void set_result_bool(os::row_t row, os::col_t col, bool value) override { FArray->set_result_bool(row, col, value); }
    void set_result_empty(os::row_t row, os::col_t col) override { FArray->set_result_empty(row, col); }
    void commit() override
    {
        for (int row = std::max(0, FRange.first.row); row <= std::min<int>(FRange.last.row, TSheetDocument::MaxRows - 1); ++row)
            for (int col = std::max(0, FRange.first.column); col <= std::min<int>(FRange.last.column, TSheetDocument::MaxCols - 1); ++col)
                FCells.Add(row, col);
        FArray->commit();
    }

private:
    os::iface::import_sheet& FTarget;
    TCellPlaces& FCells;
    os::iface::import_array_formula* FArray = nullptr;
    os::range_t FRange{};
};

// orcus's sheet with the formula taker in front of it.
class TFormulaTakingSheet : public os::iface::import_sheet {
public:
    explicit TFormulaTakingSheet(os::iface::import_sheet& target) : FTarget(target), FFormula(target, Taken, Cells), FArray(target, Cells) {}

    os::iface::import_sheet_view* get_sheet_view() override { return FTarget.get_sheet_view(); }
    os::iface::import_sheet_properties* get_sheet_properties() override { return FTarget.get_sheet_properties(); }
    os::iface::import_data_table* get_data_table() override { return FTarget.get_data_table(); }
    os::iface::import_auto_filter* get_auto_filter() override { return FTarget.get_auto_filter(); }
    os::iface::import_table* get_table() override { return FTarget.get_table(); }
    os::iface::import_conditional_format* get_conditional_format() override { return FTarget.get_conditional_format(); }
    os::iface::import_named_expression* get_named_expression() override { return FTarget.get_named_expression(); }
    os::iface::import_array_formula* get_array_formula() override { return FArray.Open(); }
    os::iface::import_formula* get_formula() override { return &FFormula; }
    void set_auto(os::row_t row, os::col_t col, std::string_view s) override
    {
        Taken.erase({row, col});
        Cells.Add(row, col);
        FTarget.set_auto(row, col, s);
    }
    void set_string(os::row_t row, os::col_t col, os::string_id_t sindex) override
    {
        Taken.erase({row, col});
        Cells.Add(row, col);
        FTarget.set_string(row, col, sindex);
    }
    void set_value(os::row_t row, os::col_t col, double value) override
    {
        Taken.erase({row, col});
        Cells.Add(row, col);
        FTarget.set_value(row, col, value);
    }
    void set_bool(os::row_t row, os::col_t col, bool value) override
    {
        Taken.erase({row, col});
        Cells.Add(row, col);
        FTarget.set_bool(row, col, value);
    }
    void set_date_time(os::row_t row, os::col_t col, int year, int month, int day, int hour, int minute, double second) override
    {
        Taken.erase({row, col});
        Cells.Add(row, col);
        FTarget.set_date_time(row, col, year, month, day, hour, minute, second);
    }
    void set_format(os::row_t row, os::col_t col, size_t xf_index) override
    {
        Cells.Add(row, col);
        FTarget.set_format(row, col, xf_index);
    }
    void set_format(os::row_t row_start, os::col_t col_start, os::row_t row_end, os::col_t col_end, size_t xf_index) override
    {
        FTarget.set_format(row_start, col_start, row_end, col_end, xf_index);
    }
    void fill_down_cells(os::row_t src_row, os::col_t src_col, os::row_t range_size) override
    {
        // orcus copies what its model holds.
        FFormula.Return(src_row, src_col);
        for (os::row_t row = src_row + 1; row <= src_row + range_size; ++row) {
            Taken.erase({row, src_col});
            Cells.Add(row, src_col);
        }
        FTarget.fill_down_cells(src_row, src_col, range_size);
    }
    os::range_size_t get_sheet_size() const override { return FTarget.get_sheet_size(); }

    // The formulas taken, by row and column.
    std::map<std::pair<int, int>, QString> Taken;
    // Every cell given a content or a look.
    TCellPlaces Cells;

private:
    os::iface::import_sheet& FTarget;
    TFormulaTaker FFormula;
    TArrayFormulaWatcher FArray;
};

class TFormulaTakingFactory : public os::import_factory {
public:
    using os::import_factory::import_factory;

    os::iface::import_sheet* append_sheet(os::sheet_t sheet_index, std::string_view name) override
    {
        os::iface::import_sheet* sheet = os::import_factory::append_sheet(sheet_index, name);
        if (sheet && sheet_index == 0) {
            FFirstTarget = sheet;
            FFirst = std::make_unique<TFormulaTakingSheet>(*sheet);
        }
        return Front(sheet);
    }
    os::iface::import_sheet* get_sheet(std::string_view name) override { return Front(os::import_factory::get_sheet(name)); }
    os::iface::import_sheet* get_sheet(os::sheet_t sheet_index) override
    {
        return Front(os::import_factory::get_sheet(sheet_index));
    }

    // The formulas of the first sheet, by row and column.
    const std::map<std::pair<int, int>, QString>& FirstSheetFormulas() const
    {
        static const std::map<std::pair<int, int>, QString> none;
        return FFirst ? FFirst->Taken : none;
    }
    // The cells of the first sheet given a content or a look.
    const TCellPlaces& FirstSheetCells() const
    {
        static const TCellPlaces none;
        return FFirst ? FFirst->Cells : none;
    }

private:
    os::iface::import_sheet* Front(os::iface::import_sheet* sheet)
    {
        return sheet && sheet == FFirstTarget ? FFirst.get() : sheet;
    }

    os::iface::import_sheet* FFirstTarget = nullptr;
    std::unique_ptr<TFormulaTakingSheet> FFirst;
};

QString FileError() { return LC("Лист экономики не прочитан: сохранённые данные не являются книгой .xlsx."); }

// A workbook's sheet name: at most 31 characters, none of []:*?/\ .
QString WorksheetName(const QString& name)
{
    QString n = name;
    for (const QChar c : QStringLiteral("[]:*?/\\"))
        n.replace(c, QLatin1Char('_'));
    n = n.left(31).trimmed();
    return n.isEmpty() ? QStringLiteral("Sheet1") : n;
}

class TWorkbookWriter {
public:
    explicit TWorkbookWriter(const QString& file)
    {
        lxw_workbook_options options{};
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
        const lxw_error error = workbook_close(FBook);
        FBook = nullptr;
        if (error != LXW_NO_ERROR)
            throw ESheetFileError(LC("Лист экономики не сохранён: не удалось записать книгу .xlsx."));
    }
    lxw_workbook* Book() const { return FBook; }
    lxw_format* Format(const TSheetCellStyle& style)
    {
        if (style.IsDefault())
            return nullptr;
        const QString key = QString::number(style.Bold) + style.NumberFormat;
        if (lxw_format* f = FFormats.value(key))
            return f;
        lxw_format* f = workbook_add_format(FBook);
        if (style.Bold)
            format_set_bold(f);
        if (!style.NumberFormat.isEmpty())
            format_set_num_format(f, style.NumberFormat.toUtf8().constData());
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

namespace {

// A sheet of the program's is some ten kilobytes of workbook; these bounds
// leave a user's own sheet room and keep a bomb out.
TZipSizeLimits SheetZipLimits()
{
    TZipSizeLimits limits;
    limits.MaxEntrySize = 32LL * 1024 * 1024;
    limits.MaxTotalSize = 64LL * 1024 * 1024;
    limits.RatioFloor = 1024LL * 1024;
    limits.MaxRatio = 100;
    limits.MaxEntries = 1000;
    return limits;
}

// What the reading of a workbook may take in its child process.
TIsolationLimits SheetReadLimits()
{
    TIsolationLimits limits;
    limits.MaxMemoryBytes = 1024LL * 1024 * 1024;
    // orcus reads a workbook of the bounds' 64 MB in a few seconds.
    limits.MaxCpuSeconds = 15;
    limits.MaxWallSeconds = 30;
    limits.MaxResultBytes = 256LL * 1024 * 1024;
    return limits;
}

// The first sheet of a workbook through orcus; false when the bytes are no
// workbook. Anything of orcus's may throw or worse: this runs in the child.
bool ReadFirstSheet(const QByteArray& bytes, TSheetContent& content, qint64& visited)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    if (!orcus::orcus_xlsx::detect(data, static_cast<size_t>(bytes.size())))
        return false;
    os::document doc(os::range_size_t{TSheetDocument::MaxRows, TSheetDocument::MaxCols});
    TFormulaTakingFactory factory(doc);
    orcus::orcus_xlsx filter(&factory);
    filter.read_stream(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    if (doc.get_sheet_count() == 0)
        return false;
    const os::sheet* first = doc.get_sheet(0);
    const ixion::model_context& cxt = doc.get_model_context();
    const auto resolver = ixion::formula_name_resolver::get(ixion::formula_name_resolver_t::excel_a1, &cxt);
    const TStyleReader styles(doc);
    content.SheetName = Text(doc.get_sheet_name(0));
    const auto& formulas = factory.FirstSheetFormulas();
    // Only the cells the workbook names: a sheet with two cells far apart
    // is two cells, not the box between them.
    int lastRow = -1;
    for (const auto& [col, row] : factory.FirstSheetCells().Places()) {
        ++visited;
        lastRow = std::max(lastRow, row);
        const auto taken = formulas.find({row, col});
        TSheetCell cell = taken != formulas.end() ? TSheetCell::OfFormula(taken->second)
                                                  : CellOf(cxt, *resolver, ixion::abs_address_t(0, row, col));
        cell.Style = styles.Of(first->get_cell_format(row, col));
        if (cell.Kind != TSheetCell::ckEmpty || !cell.Style.IsDefault())
            content.Items.push_back({{row, col}, std::move(cell)});
    }
    for (int col = 0; col < TSheetDocument::MaxCols;) {
        os::col_t start = col, end = col + 1;
        const os::col_width_t width = first->get_col_width(col, &start, &end);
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
    for (int row = 0; row <= std::min(lastRow >= 0 ? lastRow + kStyleMarginRows : 0, TSheetDocument::MaxRows - 1);) {
        os::row_t start = row, end = row + 1;
        const bool hidden = first->is_row_hidden(row, &start, &end);
        for (int r = row; hidden && r < std::min<int>(end, TSheetDocument::MaxRows); ++r)
            content.HiddenRows.push_back(r);
        row = std::max<int>(end, row + 1);
    }
    return true;
}

// The content as it crosses from the child: a version, the parts, an end mark.
constexpr quint32 kContentMark = 0x53485431; // "SHT1"
constexpr quint32 kContentEnd = 0x454e4431;  // "END1"

QByteArray PackContent(const TSheetContent& content, qint64 visited)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << kContentMark << content.SheetName << visited << quint64(content.Items.size());
    for (const auto& item : content.Items)
        out << qint32(item.Pos.Row) << qint32(item.Pos.Col) << qint32(item.Cell.Kind) << item.Cell.Number << item.Cell.Text
            << item.Cell.Style.NumberFormat << item.Cell.Style.Bold;
    out << quint64(content.ColumnWidths.size());
    for (const auto& [col, width] : content.ColumnWidths)
        out << qint32(col) << width;
    for (const std::vector<int>* list : {&content.HiddenColumns, &content.HiddenRows}) {
        out << quint64(list->size());
        for (const int v : *list)
            out << qint32(v);
    }
    out << kContentEnd;
    return bytes;
}

// False when the bytes are not a whole content.
bool UnpackContent(const QByteArray& bytes, TSheetContent& content, qint64& visited)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 mark = 0;
    quint64 count = 0;
    in >> mark >> content.SheetName >> visited >> count;
    if (mark != kContentMark || in.status() != QDataStream::Ok || count > quint64(bytes.size()))
        return false;
    content.Items.reserve(count);
    for (quint64 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        qint32 row = 0, col = 0, kind = 0;
        TSheetContent::TItem item;
        in >> row >> col >> kind >> item.Cell.Number >> item.Cell.Text >> item.Cell.Style.NumberFormat >> item.Cell.Style.Bold;
        if (kind < TSheetCell::ckEmpty || kind > TSheetCell::ckFormula)
            return false;
        item.Pos = {row, col};
        item.Cell.Kind = static_cast<TSheetCell::TKind>(kind);
        content.Items.push_back(std::move(item));
    }
    in >> count;
    if (count > quint64(bytes.size()))
        return false;
    for (quint64 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        qint32 col = 0;
        double width = 0;
        in >> col >> width;
        content.ColumnWidths[col] = width;
    }
    for (std::vector<int>* list : {&content.HiddenColumns, &content.HiddenRows}) {
        in >> count;
        if (count > quint64(bytes.size()))
            return false;
        for (quint64 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
            qint32 v = 0;
            in >> v;
            list->push_back(v);
        }
    }
    in >> mark;
    return in.status() == QDataStream::Ok && mark == kContentEnd && in.atEnd();
}

QString SizeError() { return LC("Лист экономики не прочитан: книга .xlsx при распаковке превышает допустимый размер."); }
QString DamagedError() { return LC("Лист экономики не прочитан: книга .xlsx повреждена."); }
QString TimeError() { return LC("Лист экономики не прочитан: книга .xlsx читается слишком долго."); }
QString ResourceError() { return LC("Лист экономики не прочитан: системе не хватило ресурсов, чтобы прочитать книгу .xlsx."); }

} // namespace

void LoadSheetXlsx(TSheetDocument& sheet, const QByteArray& bytes, TSheetXlsxReadStats* stats)
{
    if (bytes.isEmpty())
        throw ESheetFileError(FileError());
    // The archive's stated sizes before orcus sees them: orcus allocates
    // what an entry says it inflates to.
    switch (CheckZipBounds(bytes, SheetZipLimits()).Fault) {
    case TZipSizeFault::None:
        break;
    case TZipSizeFault::Damaged:
        // A zip archive whose directory does not hold together is damaged;
        // anything else is no workbook at all.
        throw ESheetFileError(bytes.startsWith("PK\x03\x04") ? DamagedError() : FileError());
    default:
        throw ESheetFileError(SizeError());
    }
    // A stored sheet comes from the database or from a package of another
    // installation, which no byte of it tells apart from one written here:
    // orcus reads every one in a child process, so that a fault of its own
    // (a crash, an assertion, memory or time running out) ends the child
    // only, and its exceptions never leave this boundary.
    // The child answers 'N' (no workbook), 'D' (orcus refused it) or 'C'
    // and the content.
    const TIsolatedResult read = RunIsolated(
        [&bytes](QByteArray& out) {
            TSheetContent content;
            qint64 visited = 0;
            try {
                if (!ReadFirstSheet(bytes, content, visited)) {
                    out = "N";
                    return true;
                }
            } catch (const std::exception&) {
                out = "D";
                return true;
            }
            out = "C" + PackContent(content, visited);
            return true;
        },
        SheetReadLimits());
    TSheetContent content;
    qint64 visited = 0;
    switch (read.Status) {
    case TIsolatedResult::isDone:
        if (read.Bytes == "N")
            throw ESheetFileError(FileError());
        if (!read.Bytes.startsWith('C') || !UnpackContent(read.Bytes.mid(1), content, visited))
            throw ESheetFileError(DamagedError());
        break;
    case TIsolatedResult::isFailed:
        // Memory ran out, or something else than an exception of orcus's.
        throw ESheetFileError(DamagedError());
    case TIsolatedResult::isOutOfTime:
        throw ESheetFileError(TimeError());
    case TIsolatedResult::isCrashed:
        throw ESheetFileError(DamagedError());
    case TIsolatedResult::isNotRun:
        throw ESheetFileError(ResourceError());
    }
    if (stats)
        stats->CellsVisited = visited;
    sheet.SetContent(content);
}

QByteArray SaveSheetXlsx(const TSheetDocument& sheet)
{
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
    writer.Close();
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw ESheetFileError(LC("Лист экономики не сохранён: не удалось записать книгу .xlsx."));
    return f.readAll();
}
