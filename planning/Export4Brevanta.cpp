/*
 * Exports the composition lines of the chosen recipes to an Excel workbook through libxlsxwriter.
 * Run is the whole path: Prepare reads and sorts the lines and fills FDataBlock, and WriteXlsx
 * then writes that block under the headings. The two share only FDataBlock, whose column positions
 * must match the order in Headers. A failed write raises EBrevantaExport.
 */
#include "planning/Export4Brevanta.h"

#include "localisation/LCStrings.h"
#include "planning/storage/PlanningReads.h"
#include "platform/base/Format.h"

#include <QStringList>
#include <algorithm>
#include <xlsxwriter.h>

namespace {

// The raw dictionary's placeholder of a short name that was never given.
const QString kNoShortName = QStringLiteral("#$%^&*");
constexpr int kSequenceBase = 79000000;

struct TRecord : TCompositionLineRow {
    long long SortOrder = 0;
};

// A line without a SequenceID is shifted by the base, so in ascending order 5 comes before
// 79000012 (raw number 12). In descending order, lines outside the programme get negated keys:
// they follow the programme's lines and run upwards among themselves, as -5 stands before -8.
long long SortKey(const TRecord& r, bool descending)
{
    long long k = r.SequenceID;
    if (k == 0) {
        // Such a line ignores its raw number, so all of them share the key -79000000 and
        // RawPercent decides between them.
        if (!(descending && !r.InProgramme))
            k = r.RawSequenceID;
        k += kSequenceBase;
    }
    if (r.InProgramme)
        return k;
    return descending ? -k : k;
}

} // namespace

std::array<QString, TBrevantaExporter::kColumns> TBrevantaExporter::Headers()
{
    return {LC("Номер рецептуры"), LC("Обозначение рецептуры"), LC("Номер адреса, присвоенного рецептуре"),
            LC("Обозначение адреса, присвоенного рецептуре"), LC("№ сырья"), LC("Название сырья"),
            LC("Номер адреса, присвоенного сырью"), LC("Имя адреса, присвоенного сырью"), LC("Содерж.")};
}

void TBrevantaExporter::Prepare(TFbDatabase* db, const std::vector<int>& recipeIDs, bool descending)
{
    FDataBlock.clear();
    if (recipeIDs.empty())
        return;
    std::vector<TRecord> records;
    for (const TCompositionLineRow& row : ReadCompositionLines(db, recipeIDs)) {
        TRecord r{row, 0};
        r.SortOrder = SortKey(r, descending);
        records.push_back(std::move(r));
    }
    // Sorting by DocNum first keeps each recipe's lines together, which the blank row below relies
    // on. The stable sort leaves full ties in the order they were read.
    std::stable_sort(records.begin(), records.end(), [descending](const TRecord& a, const TRecord& b) {
        if (a.DocNum != b.DocNum)
            return a.DocNum < b.DocNum;
        if (descending) {
            if (a.SortOrder != b.SortOrder)
                return a.SortOrder > b.SortOrder;
            return a.RawPercent > b.RawPercent;
        }
        return a.SortOrder < b.SortOrder;
    });
    for (size_t i = 0; i < records.size(); ++i) {
        const TRecord& r = records[i];
        if (i > 0 && r.DocNum != records[i - 1].DocNum)
            FDataBlock.emplace_back(); // the blank row between recipes
        TRow row;
        row[0] = r.DocNum;
        row[1] = r.Strnum;
        if (!r.ExternalID.isEmpty())
            row[4] = r.ExternalID;
        // A prefix match: a short name that merely begins with the placeholder also gives way to
        // the raw name.
        row[5] = r.ShortName.startsWith(kNoShortName) ? r.RawName : r.ShortName;
        row[8] = r.Val;
        FDataBlock.push_back(std::move(row));
    }
}

void TBrevantaExporter::WriteXlsx(const QString& fileName) const
{
    const QByteArray name = fileName.toLocal8Bit();
    lxw_workbook* book = workbook_new(name.constData());
    if (!book)
        throw EBrevantaExport(Format(LC("Не удалось записать файл %s"), {fileName}));
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    const auto headers = Headers();
    for (int c = 0; c < kColumns; ++c)
        worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), headers[static_cast<size_t>(c)].toUtf8().constData(),
                               nullptr);
    for (size_t r = 0; r < FDataBlock.size(); ++r)
        for (int c = 0; c < kColumns; ++c) {
            const QVariant& v = FDataBlock[r][static_cast<size_t>(c)];
            // Row 0 holds the headings, so the data starts one row lower.
            const auto row = static_cast<lxw_row_t>(r + 1);
            const auto col = static_cast<lxw_col_t>(c);
            if (!v.isValid() || v.isNull())
                continue;
            if (v.typeId() == QMetaType::QString)
                worksheet_write_string(sheet, row, col, v.toString().toUtf8().constData(), nullptr);
            else
                worksheet_write_number(sheet, row, col, v.toDouble(), nullptr);
        }
    worksheet_set_column(sheet, 0, 0, 17, nullptr);
    worksheet_set_column(sheet, 2, 4, 22, nullptr);
    worksheet_set_column(sheet, 8, 8, 10, nullptr);
    worksheet_set_column(sheet, 1, 1, 30, nullptr);
    worksheet_set_column(sheet, 5, 5, 40, nullptr);
    worksheet_set_selection(sheet, 0, 0, 0, 0);
    // libxlsxwriter writes the file only here, so a path that cannot be written shows up now. The
    // call also frees the workbook, and book must not be used afterwards.
    if (workbook_close(book) != LXW_NO_ERROR)
        throw EBrevantaExport(Format(LC("Не удалось записать файл %s"), {fileName}));
}

bool TBrevantaExporter::Run(TFbDatabase* db, const std::vector<int>& recipeIDs, bool descending, const QString& fileName)
{
    TBrevantaExporter exporter;
    exporter.Prepare(db, recipeIDs, descending);
    // With nothing to export, the result is false and no file is created or overwritten.
    if (exporter.RowCount() == 0)
        return false;
    exporter.WriteXlsx(fileName);
    return true;
}
