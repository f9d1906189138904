#pragma once
// The formula engine under TSheetDocument (its sources only): the cells in
// ixion's model, the parsing of formulas, their references carried along
// when cells move, and the recalculation of what an edit made dirty.

#include "recipes/model/economics/SheetDocument.h"

#include <ixion/address.hpp>
#include <ixion/formula_name_resolver.hpp>
#include <ixion/formula_tokens.hpp>
#include <ixion/model_context.hpp>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

namespace sheet_engine {

inline ixion::abs_address_t Addr(int row, int col) { return ixion::abs_address_t(0, row, col); }
inline bool Inside(int row, int col)
{
    return row >= 0 && col >= 0 && row < TSheetDocument::MaxRows && col < TSheetDocument::MaxCols;
}
inline std::string Utf8(const QString& s) { return s.toStdString(); }
inline QString FromUtf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A formula's text as the user writes it (without "="). Numbers are written
// in full, never with an exponent, which the parser would not read back.
std::string PrintFormula(const ixion::model_context& cxt, const ixion::abs_address_t& pos,
                         const ixion::formula_name_resolver& resolver, const ixion::formula_tokens_t& tokens);
// The tokens of a formula that did not parse (they keep its text).
inline bool IsUnparsed(const ixion::formula_tokens_t& tokens)
{
    return !tokens.empty() && tokens.front()->get_opcode() == ixion::fop_error;
}
// One token of it.
std::string PrintToken(const ixion::model_context& cxt, const ixion::abs_address_t& pos,
                       const ixion::formula_name_resolver& resolver, const ixion::formula_token& token);

// Where the cells a formula refers to are after an edit. A reference is
// given as written (its "$" parts) and as the cell it pointed at.
class TRefMap {
public:
    virtual ~TRefMap() = default;
    // The cell's new place; none when it is gone.
    virtual std::optional<ixion::abs_address_t> Cell(const ixion::address_t& ref, const ixion::abs_address_t& target) const = 0;
    virtual std::optional<ixion::abs_range_t> Range(const ixion::range_t& ref, const ixion::abs_range_t& target) const = 0;
};

// Copy and paste: relative parts move by the offset, "$" parts stay.
class TCopyRefMap : public TRefMap {
public:
    TCopyRefMap(int rows, int cols) : FRows(rows), FCols(cols) {}
    std::optional<ixion::abs_address_t> Cell(const ixion::address_t& ref, const ixion::abs_address_t& target) const override;
    std::optional<ixion::abs_range_t> Range(const ixion::range_t& ref, const ixion::abs_range_t& target) const override;

private:
    int FRows, FCols;
};

} // namespace sheet_engine

struct TSheetDocument::Impl {
    explicit Impl(TSheetDocument& owner);

    TSheetDocument& Owner;
    ixion::model_context Cxt;
    std::unique_ptr<ixion::formula_name_resolver> Resolver;
    QString Name = QStringLiteral("Sheet1");
    // Cell looks by row * MaxCols + column.
    std::unordered_map<int, TSheetCellStyle> Styles;
    std::map<int, double> ColumnWidths;
    std::vector<int> HiddenColumns;
    std::vector<int> HiddenRows;
    // The places holding a content, (column, row): what the walks over the
    // sheet visit instead of every place of the used block.
    std::set<std::pair<int, int>> Filled;
    // The places those walks have looked at.
    mutable qint64 Visited = 0;

    int UpdateLevel = 0;
    // What changed since the last recalculation: cells written or emptied,
    // and among them the formulas set anew.
    ixion::abs_range_set_t Modified;
    ixion::abs_range_set_t DirtyFormulas;
    // Cells to announce (besides those the recalculation changes).
    std::vector<ixion::abs_address_t> Touched;
    bool ResetPending = false;

    static int Key(int row, int col) { return row * TSheetDocument::MaxCols + col; }

    // ---- Cells (SheetDocument.cpp)
    TSheetCell CellAt(int row, int col) const;
    void Empty(int row, int col);
    void PutNumber(int row, int col, double value);
    void PutText(int row, int col, const QString& text);
    void PutBoolean(int row, int col, bool value);
    // The formula parsed at its cell; one that does not parse stays as its
    // text and shows an error.
    void PutFormula(int row, int col, const QString& formula);
    void Put(int row, int col, const TSheetCell& cell);
    void PutStyle(int row, int col, const TSheetCellStyle& style);
    void Touch(int row, int col);
    TSheetRange Used() const;
    // The places within the block holding a content or a look, by column
    // then row.
    std::vector<TSheetPos> Existing(const TSheetRange& block) const;
    // After an edit: recalculates and announces unless an update holds it.
    void Done();
    void Recalculate();
    void Announce(std::vector<ixion::abs_address_t> cells);

    // ---- Formulas (SheetEngine.cpp)
    std::string FormulaText(const ixion::abs_address_t& pos) const;
    ixion::formula_tokens_t Parse(const ixion::abs_address_t& pos, const std::string& text);
    // The formula's text at `to` with its references mapped; none when
    // nothing about it changes (same place, same cells).
    std::optional<std::string> Translate(const ixion::formula_tokens_t& tokens, const ixion::abs_address_t& from,
                                         const ixion::abs_address_t& to, const sheet_engine::TRefMap& refs) const;
    // A formula read at `from`, written for `to` with copy semantics.
    std::string CopiedFormula(const QString& formula, TSheetPos from, TSheetPos to);

    // ---- Moving cells (SheetBlocks.cpp): every cell of the used block
    // goes where `move` says (none: it goes), every formula's references
    // follow `refs`.
    void Rebuild(const std::function<std::optional<TSheetPos>(TSheetPos)>& move, const sheet_engine::TRefMap& refs);
    // Cells inserted into (or deleted from) the block, those beside it in
    // its band moving along the axis of the shift.
    void Shift(const TSheetRange& block, TSheetShift shift, bool insert);
};
