// The formulas of a sheet: parsing, their text, their references carried
// along when cells move, and the recalculation of what an edit made dirty.
#include "recipes/model/economics/SheetEngine.h"

#include <ixion/cell.hpp>
#include <ixion/exceptions.hpp>
#include <ixion/formula.hpp>
#include <ixion/formula_result.hpp>

#include <algorithm>
#include <charconv>
#include <map>
#include <unordered_map>
#include <vector>

using namespace sheet_engine;

namespace {

bool IsUnset(int v) { return v == ixion::row_unset || v == ixion::column_unset; }

// One part of a reference as written at `at`: absolute parts are the
// place itself, relative ones the distance from `at`; a part a whole-row
// or whole-column reference leaves open stays open.
int Written(int target, bool absolute, int at) { return IsUnset(target) || absolute ? target : target - at; }

ixion::address_t WrittenAt(const ixion::address_t& ref, const ixion::abs_address_t& target, const ixion::abs_address_t& at)
{
    ixion::address_t a = ref;
    a.row = Written(target.row, ref.abs_row, at.row);
    a.column = Written(target.column, ref.abs_column, at.column);
    return a;
}

bool InsideOrOpen(const ixion::abs_address_t& a)
{
    return (IsUnset(a.row) || (a.row >= 0 && a.row < TSheetDocument::MaxRows))
           && (IsUnset(a.column) || (a.column >= 0 && a.column < TSheetDocument::MaxCols));
}

// Copy semantics of one part.
int Copied(int target, bool absolute, int offset) { return IsUnset(target) || absolute ? target : target + offset; }

// The cells of the sorted dirty ranges, one by one.
std::vector<ixion::abs_address_t> CellsOf(const std::vector<ixion::abs_range_t>& ranges)
{
    std::vector<ixion::abs_address_t> cells;
    for (const auto& r : ranges)
        for (int row = r.first.row; row <= r.last.row; ++row)
            for (int col = r.first.column; col <= r.last.column; ++col)
                cells.emplace_back(r.first.sheet, row, col);
    return cells;
}

// Every formula of a new content, each after the formulas it reads. The
// engine's own sort would first look for the cells that depend on the
// dirty ones, which are all of them anyway, and then ask for each cell's
// dependants again; here each formula's references are read once.
// `formulas` come by column, then row.
std::vector<ixion::abs_address_t> FormulasInOrder(const ixion::model_context& cxt, const std::vector<ixion::abs_address_t>& formulas)
{
    std::unordered_map<long long, size_t> index;
    std::map<int, std::vector<std::pair<int, size_t>>> byColumn;
    const auto key = [](int row, int col) { return static_cast<long long>(row) * TSheetDocument::MaxCols + col; };
    for (size_t i = 0; i < formulas.size(); ++i) {
        index.emplace(key(formulas[i].row, formulas[i].column), i);
        byColumn[formulas[i].column].emplace_back(formulas[i].row, i);
    }
    // The formulas a formula reads.
    const auto readBy = [&](size_t i) {
        std::vector<size_t> read;
        const ixion::formula_cell* cell = cxt.get_formula_cell(formulas[i]);
        if (!cell)
            return read;
        for (const ixion::formula_token* t : cell->get_ref_tokens(cxt, formulas[i])) {
            if (t->get_opcode() == ixion::fop_single_ref) {
                const ixion::abs_address_t a = t->get_single_ref().to_abs(formulas[i]);
                if (a.sheet != formulas[i].sheet)
                    continue;
                if (const auto it = index.find(key(a.row, a.column)); it != index.end())
                    read.push_back(it->second);
            } else if (t->get_opcode() == ixion::fop_range_ref) {
                const ixion::abs_range_t r = t->get_range_ref().to_abs(formulas[i]);
                if (r.first.sheet != formulas[i].sheet)
                    continue;
                const int top = IsUnset(r.first.row) ? 0 : r.first.row;
                const int bottom = IsUnset(r.last.row) ? TSheetDocument::MaxRows - 1 : r.last.row;
                const int left = IsUnset(r.first.column) ? 0 : r.first.column;
                const int right = IsUnset(r.last.column) ? TSheetDocument::MaxCols - 1 : r.last.column;
                for (auto col = byColumn.lower_bound(left); col != byColumn.end() && col->first <= right; ++col) {
                    const auto& rows = col->second;
                    for (auto it = std::lower_bound(rows.begin(), rows.end(), std::pair<int, size_t>(top, 0)); it != rows.end() && it->first <= bottom; ++it)
                        read.push_back(it->second);
                }
            }
        }
        return read;
    };
    // Depth first without recursion, so that long chains need no stack.
    enum : char { kNew, kOpen, kDone };
    std::vector<char> state(formulas.size(), kNew);
    std::vector<ixion::abs_address_t> order;
    order.reserve(formulas.size());
    struct TFrame {
        size_t Cell;
        std::vector<size_t> Read;
        size_t Next = 0;
    };
    std::vector<TFrame> stack;
    for (size_t start = 0; start < formulas.size(); ++start) {
        if (state[start] != kNew)
            continue;
        state[start] = kOpen;
        stack.push_back({start, readBy(start)});
        while (!stack.empty()) {
            TFrame& top = stack.back();
            if (top.Next < top.Read.size()) {
                const size_t next = top.Read[top.Next++];
                // A formula met again while open is a circle: its check marks it.
                if (state[next] == kNew) {
                    state[next] = kOpen;
                    stack.push_back({next, readBy(next)});
                }
                continue;
            }
            state[top.Cell] = kDone;
            order.push_back(formulas[top.Cell]);
            stack.pop_back();
        }
    }
    return order;
}

// A formula with a reference to a deleted cell ("#REF!", which the engine
// reads as an unknown name) shows the reference error.
bool RefersToDeletedCell(const ixion::formula_cell& cell)
{
    for (const auto& t : cell.get_tokens()->get())
        if (t->get_opcode() == ixion::fop_named_expression && t->get_name() == "#REF!")
            return true;
    return false;
}

} // namespace

std::string sheet_engine::PrintToken(const ixion::model_context& cxt, const ixion::abs_address_t& pos,
                                     const ixion::formula_name_resolver& resolver, const ixion::formula_token& token)
{
    if (token.get_opcode() != ixion::fop_value)
        return ixion::print_formula_token(cxt, pos, resolver, token);
    // The shortest text that reads back as the same number, without exponent.
    char buffer[400];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, token.get_value(), std::chars_format::fixed);
    return written.ec == std::errc() ? std::string(buffer, written.ptr) : ixion::print_formula_token(cxt, pos, resolver, token);
}

std::string sheet_engine::PrintFormula(const ixion::model_context& cxt, const ixion::abs_address_t& pos,
                                       const ixion::formula_name_resolver& resolver, const ixion::formula_tokens_t& tokens)
{
    // A formula that did not parse keeps its text in its error tokens.
    if (IsUnparsed(tokens)) {
        const std::string* typed = tokens.size() > 1 && tokens[1]->get_opcode() == ixion::fop_string
                                       ? cxt.get_string(tokens[1]->get_uint32())
                                       : nullptr;
        return typed ? *typed : std::string();
    }
    std::string text;
    for (const auto& t : tokens)
        text += PrintToken(cxt, pos, resolver, *t);
    return text;
}

std::optional<ixion::abs_address_t> TCopyRefMap::Cell(const ixion::address_t& ref, const ixion::abs_address_t& target) const
{
    return ixion::abs_address_t(target.sheet, Copied(target.row, ref.abs_row, FRows), Copied(target.column, ref.abs_column, FCols));
}

std::optional<ixion::abs_range_t> TCopyRefMap::Range(const ixion::range_t& ref, const ixion::abs_range_t& target) const
{
    ixion::abs_range_t r = target;
    r.first = *Cell(ref.first, target.first);
    r.last = *Cell(ref.last, target.last);
    return r;
}

TSheetDocument::Impl::Impl(TSheetDocument& owner)
    : Owner(owner), Cxt(ixion::rc_size_t(TSheetDocument::MaxRows, TSheetDocument::MaxCols))
{
    Cxt.append_sheet("Sheet1");
    Resolver = ixion::formula_name_resolver::get(ixion::formula_name_resolver_t::excel_a1, &Cxt);
}

std::string TSheetDocument::Impl::FormulaText(const ixion::abs_address_t& pos) const
{
    const ixion::formula_cell* cell = Cxt.get_formula_cell(pos);
    return cell ? PrintFormula(Cxt, pos, *Resolver, cell->get_tokens()->get()) : std::string();
}

ixion::formula_tokens_t TSheetDocument::Impl::Parse(const ixion::abs_address_t& pos, const std::string& text)
{
    try {
        return ixion::parse_formula_string(Cxt, pos, *Resolver, text);
    } catch (const std::exception& e) {
        // The text stays as typed; the cell shows an error.
        return ixion::create_formula_error_tokens(Cxt, text, e.what());
    }
}

std::optional<std::string> TSheetDocument::Impl::Translate(const ixion::formula_tokens_t& tokens, const ixion::abs_address_t& from,
                                                           const ixion::abs_address_t& to, const TRefMap& refs) const
{
    // Most formulas stay as they are: look before writing anything.
    bool changed = from != to;
    for (size_t i = 0; i < tokens.size() && !changed; ++i) {
        const ixion::formula_token& t = *tokens[i];
        if (t.get_opcode() == ixion::fop_single_ref) {
            const ixion::address_t ref = t.get_single_ref();
            const auto moved = refs.Cell(ref, ref.to_abs(from));
            changed = !moved || *moved != ref.to_abs(from);
        } else if (t.get_opcode() == ixion::fop_range_ref) {
            const ixion::range_t ref = t.get_range_ref();
            const auto moved = refs.Range(ref, ref.to_abs(from));
            changed = !moved || *moved != ref.to_abs(from);
        }
    }
    if (!changed)
        return std::nullopt;
    std::string text;
    for (const auto& t : tokens) {
        switch (t->get_opcode()) {
        case ixion::fop_single_ref: {
            const ixion::address_t ref = t->get_single_ref();
            const auto moved = refs.Cell(ref, ref.to_abs(from));
            if (!moved || !InsideOrOpen(*moved))
                text += "#REF!";
            else
                text += Resolver->get_name(WrittenAt(ref, *moved, to), to, false);
            break;
        }
        case ixion::fop_range_ref: {
            const ixion::range_t ref = t->get_range_ref();
            const auto moved = refs.Range(ref, ref.to_abs(from));
            if (!moved || !InsideOrOpen(moved->first) || !InsideOrOpen(moved->last))
                text += "#REF!";
            else
                text += Resolver->get_name(ixion::range_t(WrittenAt(ref.first, moved->first, to), WrittenAt(ref.last, moved->last, to)),
                                           to, false);
            break;
        }
        default:
            text += PrintToken(Cxt, from, *Resolver, *t);
            break;
        }
    }
    return text;
}

std::string TSheetDocument::Impl::CopiedFormula(const QString& formula, TSheetPos from, TSheetPos to)
{
    const ixion::abs_address_t origin = Addr(from.Row, from.Col);
    const ixion::formula_tokens_t tokens = Parse(origin, Utf8(formula));
    const TCopyRefMap refs(to.Row - from.Row, to.Col - from.Col);
    const auto text = Translate(tokens, origin, Addr(to.Row, to.Col), refs);
    return text ? *text : Utf8(formula);
}

void TSheetDocument::Impl::Recalculate()
{
    std::vector<ixion::abs_address_t> cells;
    if (ResetPending) {
        // A new content: every formula is computed anew, so the cells that
        // depend on the changed ones need not be looked for.
        Modified.clear();
        DirtyFormulas.clear();
        std::vector<ixion::abs_address_t> formulas;
        for (const auto& [col, row] : Filled) {
            ++Visited;
            if (Cxt.get_celltype(Addr(row, col)) == ixion::celltype_t::formula)
                formulas.push_back(Addr(row, col));
        }
        if (formulas.empty())
            return;
        cells = FormulasInOrder(Cxt, formulas);
    } else {
        if (Modified.empty() && DirtyFormulas.empty())
            return;
        // A formula set and emptied again within one update is no formula any more.
        for (auto it = DirtyFormulas.begin(); it != DirtyFormulas.end();)
            it = Cxt.get_celltype(it->first) == ixion::celltype_t::formula ? std::next(it) : DirtyFormulas.erase(it);
        cells = CellsOf(ixion::query_and_sort_dirty_cells(Cxt, Modified, &DirtyFormulas));
        Modified.clear();
        DirtyFormulas.clear();
    }
    // The engine's own loop, cell by cell, so that a formula it cannot
    // compute (a function it does not have, wrong arguments) shows an
    // error in its cell instead of stopping the others.
    std::vector<std::optional<ixion::formula_result>> before(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        ixion::formula_cell* cell = Cxt.get_formula_cell(cells[i]);
        if (!cell)
            continue;
        // A new content is announced whole: the results before do not matter.
        if (!ResetPending)
            try {
                before[i] = cell->get_raw_result_cache(ixion::formula_result_wait_policy_t::throw_exception);
            } catch (const std::exception&) {
                // Not computed yet.
            }
        cell->reset();
    }
    for (const auto& pos : cells)
        if (ixion::formula_cell* cell = Cxt.get_formula_cell(pos))
            cell->check_circular(Cxt, pos);
    for (size_t i = 0; i < cells.size(); ++i) {
        ixion::formula_cell* cell = Cxt.get_formula_cell(cells[i]);
        if (!cell)
            continue;
        try {
            cell->interpret(Cxt, cells[i]);
        } catch (const ixion::not_implemented_error&) {
            cell->set_result_cache(ixion::formula_result(ixion::formula_error_t::name_not_found));
        } catch (const ixion::formula_error& e) {
            cell->set_result_cache(ixion::formula_result(e.get_error()));
        } catch (const std::exception&) {
            cell->set_result_cache(ixion::formula_result(ixion::formula_error_t::invalid_value_type));
        }
        if (IsUnparsed(cell->get_tokens()->get()))
            cell->set_result_cache(ixion::formula_result(ixion::formula_error_t::name_not_found));
        else if (RefersToDeletedCell(*cell))
            cell->set_result_cache(ixion::formula_result(ixion::formula_error_t::ref_result_not_available));
        const ixion::formula_result& after = cell->get_raw_result_cache(ixion::formula_result_wait_policy_t::throw_exception);
        if (!before[i] || *before[i] != after)
            Touched.push_back(cells[i]);
    }
}
