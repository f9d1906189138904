#pragma once
// A workbook read by orcus's own document model, without the program's
// sheet: what another reader makes of the files the program writes.

#include <ixion/cell.hpp>
#include <ixion/formula_result.hpp>
#include <ixion/model_context.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/document.hpp>
#include <orcus/spreadsheet/factory.hpp>
#include <orcus/spreadsheet/sheet.hpp>

#include <QByteArray>
#include <QString>
#include <map>
#include <utility>

// The first sheet's cells as orcus shows them, by (row, column): a number
// in plain form ("12.5"), a text, or an error name, after orcus
// recalculated the formulas (or with their stored results).
inline std::map<std::pair<int, int>, QString> OrcusCells(const QByteArray& workbook, bool recalculate)
{
    namespace os = orcus::spreadsheet;
    os::document doc(os::range_size_t{65536, 256});
    os::import_factory factory(doc);
    orcus::orcus_xlsx filter(&factory);
    filter.read_stream(std::string_view(workbook.constData(), static_cast<size_t>(workbook.size())));
    if (recalculate)
        doc.recalc_formula_cells();
    std::map<std::pair<int, int>, QString> cells;
    const ixion::model_context& cxt = doc.get_model_context();
    const ixion::abs_range_t range = doc.get_sheet(0)->get_data_range();
    for (int row = range.first.row; row <= range.last.row; ++row)
        for (int col = range.first.column; col <= range.last.column; ++col) {
            const ixion::abs_address_t pos(0, row, col);
            switch (cxt.get_celltype(pos)) {
            case ixion::celltype_t::numeric:
                cells[{row, col}] = QString::number(cxt.get_numeric_value(pos), 'g', 12);
                break;
            case ixion::celltype_t::string:
                cells[{row, col}] = QString::fromUtf8(std::string(cxt.get_string_value(pos)).c_str());
                break;
            case ixion::celltype_t::formula: {
                const ixion::formula_result r =
                    cxt.get_formula_cell(pos)->get_result_cache(ixion::formula_result_wait_policy_t::throw_exception);
                cells[{row, col}] = r.get_type() == ixion::formula_result::result_type::value
                                        ? QString::number(r.get_value(), 'g', 12)
                                        : QString::fromUtf8(r.str(cxt).c_str());
                break;
            }
            default:
                break;
            }
        }
    return cells;
}
