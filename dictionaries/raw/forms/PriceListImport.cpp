/*
 * Turns an .xlsx sheet into a plan, and the plan into changed values, as two separate steps. The
 * planning functions leave the target alone: they check the cell names, index the known external
 * ids, then walk the used rows once and sort them into lines to take and rows left out with a
 * reason. Report() words the result for the user, or gives just the error. The apply functions
 * look up the target again by the id kept in each line. Prices and nutrient values follow the same
 * path and share the key and the skip record.
 */
#include "dictionaries/raw/forms/PriceListImport.h"

#include "dictionaries/raw/PriceListDct.h"
#include "dictionaries/raw/Raw.h"
#include "dictionaries/raw/RawQlt.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/RawContext.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/xlsx/XlsxReader.h"

#include <map>
#include <set>

namespace {

// The one form in which ids are compared, for the workbook and the dictionaries alike: " ab1 "
// becomes "AB1". An id of blanks becomes empty, and the indexes below leave empty keys out.
QString Key(const QString& id) { return id.trimmed().toUpper(); }

} // namespace

QString TPriceImportPlan::Report() const
{
    if (!Error.isEmpty())
        return Error;
    QString text = Fmt(QStringLiteral("Будет загружено цен: %d."), static_cast<int>(Lines.size()));
    if (!Skipped.empty()) {
        text += QStringLiteral("\r\n") + Fmt(QStringLiteral("Пропущено строк: %d:"), static_cast<int>(Skipped.size()));
        for (const TPriceImportSkip& s : Skipped)
            text += QStringLiteral("\r\n") + Fmt(QStringLiteral("строка %d (%s): %s"), s.Row, s.ID, s.Reason);
    }
    return text;
}

QString CheckExcelCellNames(const QString& idCell, const QString& valueCell)
{
    int column = 0, row = 0;
    for (const QString& name : {idCell, valueCell})
        if (!XlsxParseCellName(name, column, row))
            return QStringLiteral("Неверно указано название ячейки. Имя должно состоять из буквы и числа, например D3 или AD4!");
    return {};
}

TPriceImportPlan PlanPriceImport(const QString& fileName, const QString& idCell, const QString& valueCell,
                                 TPriceList& list)
{
    // Opening the book and taking its first sheet both stand inside the try, so an EXlsxError from
    // either becomes the plan's Error with no lines. Other exceptions go on to the caller.
    try {
        const TXlsxWorkbook book(fileName);
        return PlanPriceImport(book.Sheet(0), idCell, valueCell, list);
    } catch (const EXlsxError& e) {
        TPriceImportPlan plan;
        plan.Error = e.Message();
        return plan;
    }
}

TPriceImportPlan PlanPriceImport(const TXlsxSheet& sheet, const QString& idCell, const QString& valueCell,
                                 TPriceList& list)
{
    TPriceImportPlan plan;
    plan.Error = CheckExcelCellNames(idCell, valueCell);
    if (!plan.Error.isEmpty())
        return plan;
    // Both names have parsed in the check above, so the results are not tested again. With A2 and
    // C5 the rows start at 2, and the price of row 2 is read from C2: valueRow takes no part.
    int idColumn = 0, firstRow = 0, valueColumn = 0, valueRow = 0;
    XlsxParseCellName(idCell, idColumn, firstRow);
    XlsxParseCellName(valueCell, valueColumn, valueRow);
    // Both columns are read over the same rows, the first one's.
    const std::vector<int> usedRows = sheet.UsedRows(firstRow);
    const auto columnEmpty = [&](int column) {
        for (const int r : usedRows)
            if (!sheet.Cell(r, column).IsEmpty())
                return false;
        return true;
    };
    if (columnEmpty(idColumn)) {
        plan.Error = Fmt(QStringLiteral("В книге нет столбца кодов сырья: ячейки от %s вниз пусты."), idCell.toUpper());
        return plan;
    }
    if (columnEmpty(valueColumn)) {
        plan.Error = Fmt(QStringLiteral("В книге нет столбца цен: ячейки от %s вниз пусты."), valueCell.toUpper());
        return plan;
    }

    // emplace keeps the first entry of a key, so of two list rows with the same external id the
    // one met first gets the price.
    std::map<QString, TPriceListRaw*> rows;
    for (const auto& [id, object] : list.SubObjects().Items()) {
        auto* row = static_cast<TPriceListRaw*>(object);
        const QString key = Key(row->ExternalID());
        if (!key.isEmpty())
            rows.emplace(key, row);
    }
    std::map<QString, int> seen;
    for (const int r : usedRows) {
        const TXlsxCell& idCellValue = sheet.Cell(r, idColumn);
        const TXlsxCell& value = sheet.Cell(r, valueColumn);
        // A row blank in both cells leaves no trace in the report; a row with one of them filled
        // goes through the checks below.
        if (idCellValue.IsEmpty() && value.IsEmpty())
            continue;
        const QString id = idCellValue.AsText().trimmed();
        const auto skip = [&](const QString& reason) { plan.Skipped.push_back({r, id, reason}); };
        if (id.isEmpty()) {
            skip(QStringLiteral("нет кода сырья"));
            continue;
        }
        const auto row = rows.find(Key(id));
        if (row == rows.end()) {
            skip(QStringLiteral("сырьё с таким кодом не найдено в прайс-листе"));
            continue;
        }
        if (const auto earlier = seen.find(Key(id)); earlier != seen.end()) {
            skip(Fmt(QStringLiteral("повтор строки %d"), earlier->second));
            continue;
        }
        // The id is claimed before its price is looked at. If row 3 has a known id without a price
        // and row 5 the same id with 10, row 3 is skipped for the missing price and row 5 as a
        // repeat of row 3.
        seen.emplace(Key(id), r);
        double price = 0;
        if (value.IsEmpty()) {
            skip(QStringLiteral("нет цены"));
            continue;
        }
        if (!value.TryNumber(price)) {
            skip(Fmt(QStringLiteral("цена не число: \"%s\""), value.AsText()));
            continue;
        }
        // The negated form also turns away NaN, for which price >= 0 is false; a price of 0
        // passes.
        if (!(price >= 0)) {
            skip(QStringLiteral("отрицательная цена"));
            continue;
        }
        plan.Lines.push_back({r, id, price, row->second->ID()});
    }
    return plan;
}

int ApplyPriceImport(const TPriceImportPlan& plan, TPriceList& list)
{
    int count = 0;
    for (const TPriceImportLine& line : plan.Lines) {
        // The plan holds ids, not pointers, so a row removed since planning is simply not found.
        // The count returned can then be lower than the one Report() announced.
        auto* row = static_cast<TPriceListRaw*>(list.SubObjects().Find(line.HotRawID));
        if (!row)
            continue;
        row->SetCurrencyPrice(line.Value);
        ++count;
    }
    return count;
}

// ---------------------------------------------------------------- nutrient values of a raw

QString TRawQltImportPlan::Report() const
{
    if (!Error.isEmpty())
        return Error;
    QString text = Fmt(QStringLiteral("Будет загружено значений: %d."), static_cast<int>(Lines.size()));
    if (!Unmatched.empty()) {
        text += QStringLiteral("\r\n") + LC("Не все данные удалось загрузить!\r\nСписок не сопоставленных идентификаторов:") +
                QStringLiteral("\r\n");
        for (const QString& id : Unmatched)
            text += id + QLatin1Char(';');
    }
    for (const TPriceImportSkip& s : Skipped)
        text += QStringLiteral("\r\n") + Fmt(QStringLiteral("строка %d (%s): %s"), s.Row, s.ID, s.Reason);
    return text;
}

TRawQltImportPlan PlanRawQltImport(const TQltDct* nutrients, const QString& fileName, const QString& idCell,
                                   const QString& valueCell)
{
    try {
        const TXlsxWorkbook book(fileName);
        return PlanRawQltImport(nutrients, book.Sheet(0), idCell, valueCell);
    } catch (const EXlsxError& e) {
        TRawQltImportPlan plan;
        plan.Error = e.Message();
        return plan;
    }
}

TRawQltImportPlan PlanRawQltImport(const TQltDct* qlts, const TXlsxSheet& sheet, const QString& idCell,
                                   const QString& valueCell)
{
    TRawQltImportPlan plan;
    plan.Error = CheckExcelCellNames(idCell, valueCell);
    if (!plan.Error.isEmpty())
        return plan;
    int idColumn = 0, firstRow = 0, valueColumn = 0, valueRow = 0;
    XlsxParseCellName(idCell, idColumn, firstRow);
    XlsxParseCellName(valueCell, valueColumn, valueRow);
    // Nutrients without an external id are matched by nothing.
    std::map<QString, int> nutrients;
    // Without a dictionary the index stays empty, and every identifier read goes to Unmatched.
    if (qlts)
        for (const auto& [id, object] : qlts->Items()) {
            const QString key = Key(static_cast<const TQlt*>(object)->ExternalID());
            if (!key.isEmpty())
                nutrients.emplace(key, id);
        }
    // Keyed by the nutrient's id, with the sheet row that claimed it as the value, for the text of
    // the repeat message.
    std::map<int, int> seen;
    std::set<QString> unmatched;
    for (const int r : sheet.UsedRows(firstRow)) {
        const TXlsxCell& idValue = sheet.Cell(r, idColumn);
        const TXlsxCell& value = sheet.Cell(r, valueColumn);
        if (idValue.IsEmpty() && value.IsEmpty())
            continue;
        const QString id = idValue.AsText().trimmed();
        const auto skip = [&](const QString& reason) { plan.Skipped.push_back({r, id, reason}); };
        if (id.isEmpty()) {
            skip(QStringLiteral("нет идентификатора"));
            continue;
        }
        const auto nutrient = nutrients.find(Key(id));
        if (nutrient == nutrients.end()) {
            // The set tells whether an id is listed already, while the vector keeps the order of
            // meeting: unknown ids ca, ZN, CA give CA and ZN. Such rows do not go to Skipped.
            if (unmatched.insert(Key(id)).second)
                plan.Unmatched.push_back(Key(id));
            continue;
        }
        if (const auto earlier = seen.find(nutrient->second); earlier != seen.end()) {
            skip(Fmt(QStringLiteral("повтор строки %d"), earlier->second));
            continue;
        }
        seen.emplace(nutrient->second, r);
        double number = 0;
        if (value.IsEmpty()) {
            skip(QStringLiteral("нет значения"));
            continue;
        }
        if (!value.TryNumber(number)) {
            skip(Fmt(QStringLiteral("значение не число: \"%s\""), value.AsText()));
            continue;
        }
        // Unlike a price, the number is taken without a check of its sign.
        plan.Lines.push_back({r, nutrient->second, number});
    }
    return plan;
}

int ApplyRawQltImport(const TRawQltImportPlan& plan, TRaw& raw, int calcSystem)
{
    int count = 0;
    for (const TRawQltImportLine& line : plan.Lines) {
        TRawQlt* value = raw.RawQltList().GetByID(line.QltID);
        if (!value)
            continue;
        value->SetIsCalcByFormula(false);
        value->SetValue(line.Value);
        ++count;
    }
    // One calculation after the last value, so the formulas see the complete set of imported
    // numbers and not a mix of new and old. With no value set it is left out.
    if (count > 0)
        raw.RawQltList().PerformCalculation(calcSystem);
    return count;
}
