// The programme report's further sections: the trace nutrients and nested
// ingredients of the recipes, the selling-price build-up, the economic
// worksheet, the premixes the recipes use, each laid out with a column per
// recipe (per premix); and the functions the templates call.
#include "programmes/print/FeedPrgRptDM.h"

#include "core/NumericHelpers.h"
#include "core/ProgramSettings.h"
#include "dictionaries/raw/NestedIngredients.h"
#include "localisation/LCReport.h"
#include "platform/base/Format.h"
#include "programmes/MultiBlendDataModule.h"
#include "recipes/model/economics/SheetDocument.h"
#include "recipes/model/OVPCalculator.h"
#include "recipes/model/RcpKinds.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/model/RcpRawQlt.h"
#include "recipes/print/AbstRcpDM.h"

#include <algorithm>
#include <map>

namespace {

// A value as the recipe's own nutrient lists print it; empty for 0.
QString ValueText(double value, int digits)
{
    // Only an exact zero becomes blank, so 0.001 at two digits prints as a zero with decimals
    // unless the caller rounds it first. The width of 3 pads short numbers, and the trim takes the
    // padding off again.
    return value == 0 ? QString() : Fmt(QStringLiteral("%3.*f"), digits, value).trimmed();
}

// The suffix does more than label the row: the table across the recipes is keyed by nutrient id
// and name, so without it the enzyme row and the plain row of one nutrient would fall into one row
// and overwrite each other's cells.
QString QltReportName(const TRcpQlt& qlt, bool enzymeRow)
{
    return enzymeRow ? qlt.QltShortName4Report() + QLatin1Char(' ') + LCReport("+Ф") : qlt.QltShortName4Report();
}

// Where the economic worksheet's rows and columns of values begin.
constexpr int kEconomicFirstRow = 3;
// Both constants are zero-based: row 3 is the sheet's fourth row and column 1 its second.
constexpr int kEconomicFirstCol = 1;

} // namespace

// Works in two halves of the same shape: collect values in a map, sort them, write one row per
// recipe and item, and at the end turn both tables into their column-per-recipe form. The flag
// switches both halves from the whole recipe to its concentrate.
void TFeedPrgRptDM::BuildRptBAVAndNestedData(bool fromConcentrate)
{
    FBAVFromConcentrate = fromConcentrate;
    Rebuild(mdsBAVRpt, [](TMemTableEh& t) {
        AddPrintField(t, "RCPID", ftInteger);
        AddPrintField(t, "RCPNAME", ftWideString, 64);
        AddPrintField(t, "QLT_ID", ftInteger);
        AddPrintField(t, "QLT_SEQ_ID", ftInteger);
        AddPrintField(t, "QLT_NAME", ftWideString, 64);
        AddPrintField(t, "MEASURE_NAME", ftWideString, 16);
        AddPrintField(t, "QLT_VAL", ftFloat);
        AddPrintField(t, "VALUE_TEXT", ftWideString, 32);
    });
    // A trace nutrient, with its enzyme row apart, and its value in each recipe.
    struct TBAVRow {
        // Borrowed from the first recipe that holds the nutrient; its name, unit, digits and
        // sequence then stand for the row in the other recipes too. The recipes must stay
        // unchanged while the rows are in use.
        const TRcpQlt* Qlt;
        bool EnzymeRow;
        std::map<int, double> Values;
        // The sum of the rounded values, used only to decide whether the row prints. A nutrient
        // that rounds to 0 in each recipe therefore disappears, even if its raw values are not
        // quite 0.
        double Sum = 0;
    };
    // Keyed by nutrient id and then 0 for the enzyme row or 1 for the plain one, so that the map
    // yields the enzyme row first when a nutrient has both.
    std::map<std::pair<int, int>, TBAVRow> rows;
    // The setting of this one recipe decides for the rows of all recipes. There may be no active
    // recipe, hence the null test where the setting is read.
    const TMixedFeedRcpData* active = FDM.ActiveRcp();
    for (const auto& rcp : FDM.Recipes())
        for (const auto& qlt : rcp->QltList()) {
            if (!qlt->IsTraceElement())
                continue;
            // Applied before rounding, because the digits count in the converted unit.
            const double factor = qlt->BaseToCurrent();
            const auto put = [&](bool enzymeRow, double value) {
                // Creates the row on the first meeting only; later recipes find it and just add
                // their value, leaving the nutrient it points to as it was.
                TBAVRow& row = rows.try_emplace({qlt->ID(), enzymeRow ? 0 : 1}, TBAVRow{qlt.get(), enzymeRow, {}, 0}).first->second;
                const double rounded = RoundToDigits(value * factor, qlt->RoundDigits());
                row.Values[rcp->RcpID()] = rounded;
                row.Sum += rounded;
            };
            if (fromConcentrate) {
                // A concentrate has a single value per nutrient, so it gives a plain row and skips
                // the enzyme handling below.
                put(false, qlt->ValueInConc());
                continue;
            }
            // A value enzymes change prints with them and, unless the
            // recipe prints without them only, without them too.
            if (qlt->FmntAffected())
                put(true, qlt->Value());
            if (!qlt->FmntAffected() || !(active && active->PrintQltWOFmnt()))
                put(false, qlt->PureValue());
        }
    // A nutrient none of the recipes holds is left out.
    std::vector<const TBAVRow*> kept;
    // The pointers aim into the map's nodes, which stay put because nothing is added or erased
    // after this point.
    for (const auto& [key, row] : rows)
        if (row.Sum != 0)
            kept.push_back(&row);
    // The sort has to be stable: both rows of one nutrient share a sequence number, and only their
    // order in the map keeps the enzyme row ahead of the plain one.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const TBAVRow* a, const TBAVRow* b) { return a->Qlt->SequenceID() < b->Qlt->SequenceID(); });
    for (const auto& rcp : FDM.Recipes())
        for (const TBAVRow* row : kept) {
            // A recipe without the nutrient gets no row here and thus an empty cell later, while
            // one that holds it at 0 gets a row with the number 0 and a blank text.
            const auto value = row->Values.find(rcp->RcpID());
            if (value == row->Values.end())
                continue;
            AppendRow(mdsBAVRpt)("RCPID", rcp->RcpID())("RCPNAME", RcpNumber(*rcp))("QLT_ID", row->Qlt->ID())(
                "QLT_SEQ_ID", row->Qlt->SequenceID())("QLT_NAME", QltReportName(*row->Qlt, row->EnzymeRow))(
                "MEASURE_NAME", row->Qlt->MeasureName4Report())("QLT_VAL", value->second)(
                "VALUE_TEXT", ValueText(value->second, row->Qlt->RoundDigits()))
                .Post();
        }

    // The dictionary raws the recipes' lines carry, summed over the lines
    // as the recipe's own list of nested ingredients sums them, in g/t.
    Rebuild(mdsNestedIngridients, [](TMemTableEh& t) {
        AddPrintField(t, "RCPID", ftInteger);
        AddPrintField(t, "RCPNAME", ftWideString, 64);
        AddPrintField(t, "RAW_ID", ftInteger);
        AddPrintField(t, "RAW_SEQ_ID", ftInteger);
        AddPrintField(t, "RAW_NAME", ftWideString, 128);
        AddPrintField(t, "PCT", ftFloat);
        AddPrintField(t, "VALUE_TEXT", ftWideString, 32);
    });
    const bool fullNames = FEnv.Settings->UseRawFullNameInReports();
    for (const auto& rcp : FDM.Recipes()) {
        struct TIngredient {
            const TRaw* Raw;
            double Pct = 0;
        };
        // Keyed by raw id, so an ingredient that several lines of the recipe carry adds up to one
        // entry.
        std::map<int, TIngredient> sums;
        for (const auto& line : rcp->RawList()) {
            if (fromConcentrate && !line->Concentrated())
                continue;
            // Read when first asked for, as the recipe's own sums read them.
            const TNestedIngredientsList& ingredients = line->NestedIngredients();
            // The line's percentage must be taken of the same whole as the report: of the
            // concentrate when that is printed, otherwise of the recipe.
            const double share = fromConcentrate ? line->RawPctInConc() : line->RawPct();
            for (int i = 0; i < ingredients.Count(); ++i)
                if (const TRaw* ingredient = ingredients.Items(i)->Ingredient()) {
                    TIngredient& sum = sums.try_emplace(ingredient->RawID(), TIngredient{ingredient}).first->second;
                    // Percent of a percent: a line at 2 % whose ingredient makes up 5 % of it adds
                    // 2 * 0.01 * 5 = 0.1 %. The text below multiplies by 10000, which turns that
                    // 0.1 % into 1000 g/t.
                    sum.Pct += share * 0.01 * ingredients.Items(i)->Pct();
                }
        }
        // Ingredients that sum to 0 are dropped, and the rest go by their dictionary sequence,
        // with ties left in the order of raw ids that the map gives.
        std::vector<const TIngredient*> ordered;
        for (const auto& [id, sum] : sums)
            if (sum.Pct != 0)
                ordered.push_back(&sum);
        std::stable_sort(ordered.begin(), ordered.end(), [](const TIngredient* a, const TIngredient* b) {
            return a->Raw->SequenceID() < b->Raw->SequenceID();
        });
        for (const TIngredient* sum : ordered)
            AppendRow(mdsNestedIngridients)("RCPID", rcp->RcpID())("RCPNAME", RcpNumber(*rcp))("RAW_ID", sum->Raw->RawID())(
                "RAW_SEQ_ID", sum->Raw->SequenceID())(
                "RAW_NAME", fullNames ? sum->Raw->RawName4Report() : sum->Raw->RawShortName4Report())("PCT", sum->Pct)(
                "VALUE_TEXT", FormatFloat(QStringLiteral("0.###"), sum->Pct * 10000))
                .Post();
    }
    // The name belongs to the key because the enzyme row and the plain row share the nutrient id.
    BuildAcrossRecipes(mdsBAVRpt, mdsBAVByRcp, {QStringLiteral("QLT_ID"), QStringLiteral("QLT_NAME")},
                       {QStringLiteral("QLT_ID"), QStringLiteral("QLT_SEQ_ID"), QStringLiteral("QLT_NAME"),
                        QStringLiteral("MEASURE_NAME")},
                       {QStringLiteral("QLT_VAL"), QStringLiteral("VALUE_TEXT")}, QStringLiteral("QLT_SEQ_ID"));
    BuildAcrossRecipes(mdsNestedIngridients, mdsNestedByRcp, {QStringLiteral("RAW_ID")},
                       {QStringLiteral("RAW_ID"), QStringLiteral("RAW_SEQ_ID"), QStringLiteral("RAW_NAME")},
                       {QStringLiteral("PCT"), QStringLiteral("VALUE_TEXT")}, QStringLiteral("RAW_SEQ_ID"));
}

// Runs over the recipes three times: first to merge their lines into one common list, then to
// total each line, then to write the values. The merged list has to be complete before totalling,
// since a line's index in it serves as its number.
void TFeedPrgRptDM::BuildRptOvpData()
{
    Rebuild(mdsRcpOvpValues, [](TMemTableEh& t) {
        AddPrintField(t, "RCPID", ftInteger);
        AddPrintField(t, "RCPNAME", ftWideString, 64);
        AddPrintField(t, "OVPNAME", ftWideString, 64);
        AddPrintField(t, "OVPID", ftInteger);
        AddPrintField(t, "OVP", ftFloat);
        // The line's index in the merged list. It is both the key and the sort order when the
        // values are laid out across the recipes.
        AddPrintField(t, "LINE_NO", ftInteger);
        AddPrintField(t, "TOTAL", ftFloat);
    });
    // The lines of every recipe's build-up: a line first met in a later
    // recipe goes where it stands there. Lines are told apart by their
    // naming, and those without one by their names.
    struct TLine {
        // 0 marks a line without a naming id, which is then looked up and compared by its name.
        int ID;
        QString Name;
        const TOVPItem* In(const TMixedFeedRcpData& rcp) const
        {
            const TOVPItem* item = ID != 0 ? rcp.Prices().OVPCalculator().GetByNamingID(ID)
                                           : rcp.Prices().OVPCalculator().GetByNaming(Name);
            // An item that does not print counts as absent, so it gives no value and stays out of
            // the line's total.
            return item && item->Printable() ? item : nullptr;
        }
        bool Is(const TOVPItem& item) const
        {
            // A line with an id and one without are different lines even when their names agree;
            // the names are compared, ignoring case, only when neither has an id.
            return ID != 0 ? item.NamingID() == ID : item.NamingID() == 0 && item.Naming().compare(Name, Qt::CaseInsensitive) == 0;
        }
    };
    std::vector<TLine> lines;
    for (const auto& rcp : FDM.Recipes()) {
        // The position among this recipe's printable lines, counted whether or not the line was
        // already known.
        size_t j = 0;
        for (const auto& item : rcp->Prices().OVPCalculator()) {
            if (!item->Printable())
                continue;
            // With A, C from the first recipe and A, B, C in the second, B is met at j = 1 and
            // inserted there, giving A, B, C. The min is needed because a recipe that repeats a
            // line raises j without lengthening the list, and j could then point past its end.
            if (std::none_of(lines.begin(), lines.end(), [&](const TLine& line) { return line.Is(*item); }))
                lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(std::min(j, lines.size())),
                             TLine{item->NamingID(), item->Naming()});
            ++j;
        }
    }
    // The values recipe by recipe in the order of the lines, each with its
    // line's total over the programme; then a row per line with a column per recipe.
    std::vector<double> totals(lines.size(), 0.0);
    // A separate pass, because each row written below carries the finished total of its line.
    for (const auto& rcp : FDM.Recipes())
        for (size_t i = 0; i < lines.size(); ++i)
            if (const TOVPItem* item = lines[i].In(*rcp))
                totals[i] += item->Value();
    // The values go in by position, so their order must match the fields added at the top: recipe
    // id, recipe name, line name, line id, value, line number, total.
    std::vector<std::vector<QVariant>> values;
    for (const auto& rcp : FDM.Recipes())
        for (size_t i = 0; i < lines.size(); ++i)
            if (const TOVPItem* item = lines[i].In(*rcp))
                values.push_back({rcp->RcpID(), RcpNumber(*rcp), lines[i].Name, lines[i].ID, item->Value(), int(i), totals[i]});
    mdsRcpOvpValues.AppendRows(std::move(values));
    // The total is taken as a head, that is from the first row met for a line; this holds because
    // the rows of one line all carry the same total.
    BuildAcrossRecipes(mdsRcpOvpValues, mdsRcpOvpRptData, {QStringLiteral("LINE_NO")},
                       {QStringLiteral("LINE_NO"), QStringLiteral("OVPNAME"), QStringLiteral("OVPID"), QStringLiteral("TOTAL")},
                       {QStringLiteral("OVP")}, QStringLiteral("LINE_NO"));
}

void TFeedPrgRptDM::BuildRptEconomicData(const TSheetDocument* sheet)
{
    // The recipe fields follow the programme's order, and the rows below are filled by position in
    // that same order.
    Rebuild(mdsRptEconomic, [this](TMemTableEh& t) {
        AddPrintField(t, "LINE_NO", ftInteger);
        AddPrintField(t, "NAME", ftWideString, 128);
        AddPrintField(t, "TOTAL", ftWideString, 32);
        for (const auto& rcp : FDM.Recipes())
            t.AddField(QStringLiteral("RCP_%1").arg(rcp->RcpID()), ftWideString, 32);
    });
    if (!sheet)
        return;
    // The visible columns from the second: the name, the total, a recipe each.
    std::vector<int> cols;
    const TSheetRange used = sheet->UsedRange();
    const int lastCol = used.Right;
    // Hidden columns are passed over without using up a place. With two recipes and column 2
    // hidden, the list becomes 1, 3, 4, 5: the name, the total and the two recipes. Visible
    // columns after those are ignored.
    for (int col = kEconomicFirstCol; col <= lastCol && cols.size() < FDM.Recipes().size() + 2; ++col)
        if (!sheet->IsColumnHidden(col))
            cols.push_back(col);
    if (cols.empty())
        return;
    int lineNo = 0;
    for (int row = kEconomicFirstRow; row <= used.Bottom; ++row) {
        // Tested before the name, so a hidden row without a name does not end the listing.
        if (sheet->IsRowHidden(row))
            continue;
        // A sheet with too few visible columns gives empty texts here, which keeps each row as
        // wide as the table.
        const auto text = [&](size_t index) {
            return index < cols.size() ? sheet->DisplayText(row, cols[index]).trimmed() : QString();
        };
        const QString name = text(0);
        // The first row without a name ends the sheet's part that prints.
        if (name.isEmpty())
            break;
        // Counts printed rows only, so hidden rows leave no gaps in the numbering.
        ++lineNo;
        std::vector<QVariant> values{lineNo, name, text(1)};
        for (size_t i = 0; i < FDM.Recipes().size(); ++i)
            values.push_back(text(i + 2));
        mdsRptEconomic.AppendRows({std::move(values)});
    }
    mdsRptEconomic.First();
}

// Picks the distinct premixes, writes their nutrients one per row, and then turns those rows into
// a table with a column per premix. The premix list fixes the column order, so it is sorted before
// anything is written.
void TFeedPrgRptDM::BuildRptPremixData()
{
    Rebuild(mdsPremix, [](TMemTableEh& t) {
        AddPrintField(t, "RAW_ID", ftInteger);
        AddPrintField(t, "RAW_SEQ_ID", ftInteger);
        AddPrintField(t, "RAW_NAME", ftWideString, 128);
        AddPrintField(t, "RCPID", ftInteger);
        AddPrintField(t, "RCPNAME", ftWideString, 64);
    });
    // What a premix holds is not settled yet; the templates may name it.
    Rebuild(mdsPremixContainment, [](TMemTableEh& t) {
        AddPrintField(t, "RAW_ID", ftInteger);
        AddPrintField(t, "RAW_SEQ_ID", ftInteger);
        AddPrintField(t, "RAW_NAME", ftWideString, 128);
    });
    Rebuild(mdsPremixQltRows, [](TMemTableEh& t) {
        AddPrintField(t, "RAW_ID", ftInteger);
        AddPrintField(t, "RAW_NAME", ftWideString, 128);
        AddPrintField(t, "QLT_ID", ftInteger);
        AddPrintField(t, "QLT_SEQ_ID", ftInteger);
        AddPrintField(t, "QLT_NAME", ftWideString, 64);
        AddPrintField(t, "MEASURE_NAME", ftWideString, 16);
        AddPrintField(t, "ROUND_DIGITS", ftInteger);
        AddPrintField(t, "VALUE", ftFloat);
        AddPrintField(t, "VALUE_TEXT", ftWideString, 32);
    });
    // A premix used in several recipes prints once, by the first of them.
    struct TPremixLine {
        TMixedFeedRcpData* Rcp;
        TRcpRaw* Line;
    };
    // Holds borrowed pointers into the recipes. Raw ids are unique in this list, which the VALUE_
    // field names rely on.
    std::vector<TPremixLine> premixes;
    for (const auto& rcp : FDM.Recipes())
        for (const auto& line : rcp->RawList())
            if (line->IsPremix() && std::none_of(premixes.begin(), premixes.end(), [&](const TPremixLine& p) {
                    return p.Line->RawID() == line->RawID();
                }))
                premixes.push_back({rcp.get(), line.get()});
    std::stable_sort(premixes.begin(), premixes.end(), [](const TPremixLine& a, const TPremixLine& b) {
        return a.Line->SortingValue() < b.Line->SortingValue();
    });
    const bool fullNames = FEnv.Settings->UseRawFullNameInReports();
    for (const TPremixLine& premix : premixes) {
        TRcpRaw& line = *premix.Line;
        const QString name = fullNames ? line.RawName4Report() : line.RawShortName4Report();
        AppendRow(mdsPremix)("RAW_ID", line.RawID())("RAW_SEQ_ID", line.SortingValue())("RAW_NAME", name)(
            "RCPID", premix.Rcp->RcpID())("RCPNAME", RcpNumber(*premix.Rcp))
            .Post();
        // The premix's nutrients as its raw's values in that recipe show them.
        const auto& displayed = premix.Rcp->DisplayedQltList();
        for (const auto& qlt : premix.Rcp->QltList()) {
            if (qlt->IsVirtualNutrient())
                continue;
            // Trace nutrients are listed regardless; any other nutrient must be among those the
            // recipe displays.
            const bool listed = qlt->IsTraceElement() || std::find(displayed.begin(), displayed.end(), qlt.get()) != displayed.end();
            TRcpRawQlt* value = listed ? line.RawQltByID(qlt->ID()) : nullptr;
            // A nutrient that is not listed, or that the raw has no value for, becomes 0 here and
            // is skipped by the next test.
            const double v = value ? value->ValueWOFerment() * qlt->BaseToCurrent() : 0;
            if (v == 0)
                continue;
            // VALUE keeps the unrounded number, while the text is rounded first so that a trace
            // too small for its digits prints blank: 0.001 at two digits becomes 0 and then an
            // empty text.
            AppendRow(mdsPremixQltRows)("RAW_ID", line.RawID())("RAW_NAME", name)("QLT_ID", qlt->ID())(
                "QLT_SEQ_ID", qlt->SequenceID())("QLT_NAME", qlt->QltShortName4Report())(
                "MEASURE_NAME", qlt->MeasureName4Report())("ROUND_DIGITS", qlt->RoundDigits())("VALUE", v)(
                "VALUE_TEXT", ValueText(RoundToDigits(v, qlt->RoundDigits()), qlt->RoundDigits()))
                .Post();
        }
    }
    // The premixes side by side: a row per nutrient, a column per premix.
    Rebuild(mdsPremixQlt, [&premixes](TMemTableEh& t) {
        AddPrintField(t, "QLT_ID", ftInteger);
        AddPrintField(t, "QLT_SEQ_ID", ftInteger);
        AddPrintField(t, "QLT_NAME", ftWideString, 64);
        AddPrintField(t, "MEASURE_NAME", ftWideString, 16);
        AddPrintField(t, "ROUND_DIGITS", ftInteger);
        for (const TPremixLine& premix : premixes)
            t.AddField(QStringLiteral("VALUE_%1").arg(premix.Line->RawID()), ftFloat);
    });
    std::map<int, size_t> columnOf;
    // The 5 is the number of fixed fields added above and must change with them. The first premix
    // gets column 5, the second column 6, matching the order in which the VALUE_ fields were
    // added.
    for (const TPremixLine& premix : premixes)
        columnOf.try_emplace(premix.Line->RawID(), 5 + columnOf.size());
    std::vector<std::vector<QVariant>> rows;
    std::map<int, size_t> rowOf;
    for (mdsPremixQltRows.First(); !mdsPremixQltRows.Eof(); mdsPremixQltRows.Next()) {
        const auto field = [this](const char* name) { return mdsPremixQltRows.FieldValue(QString::fromLatin1(name)); };
        // Remembers the row's index rather than a reference, since the vector may move its rows as
        // it grows.
        auto [at, isNew] = rowOf.try_emplace(field("QLT_ID").toInt(), rows.size());
        if (isNew)
            rows.push_back({field("QLT_ID"), field("QLT_SEQ_ID"), field("QLT_NAME"), field("MEASURE_NAME"),
                            field("ROUND_DIGITS")});
        std::vector<QVariant>& row = rows[at->second];
        // Widens a new row to its full width and changes nothing on later visits. Cells no premix
        // fills stay null.
        row.resize(5 + columnOf.size());
        row[columnOf.at(field("RAW_ID").toInt())] = field("VALUE");
    }
    // Index 1 is QLT_SEQ_ID; it must stay second both in the fields and in the row built above.
    std::stable_sort(rows.begin(), rows.end(), [](const std::vector<QVariant>& a, const std::vector<QVariant>& b) {
        return a[1].toLongLong() < b[1].toLongLong();
    });
    mdsPremixQlt.AppendRows(std::move(rows));
    mdsPremixQlt.First();
}

// The column layout is the heads followed by one block of cells per recipe. With 4 heads and 2
// cells, the first recipe's block starts at index 4 and the second's at 6. The source table must
// already be built, because field types and sizes are copied from it.
void TFeedPrgRptDM::BuildAcrossRecipes(TMemTableEh& from, TMemTableEh& to, const QStringList& keys,
                                       const QStringList& heads, const QStringList& cells, const QString& orderBy) const
{
    to.Close();
    to.ClearFields();
    for (const QString& head : heads) {
        const TField& field = from.FieldByName(head);
        to.AddField(head, field.DataType(), field.Size());
    }
    for (const auto& rcp : FDM.Recipes())
        for (const QString& cell : cells) {
            const TField& field = from.FieldByName(cell);
            // Columns are made for each recipe of the programme, even one without rows in the
            // source, so its cells are there but empty.
            to.AddField(QStringLiteral("RCP%1_%2").arg(rcp->RcpID()).arg(cell), field.DataType(), field.Size());
        }
    // Comes after the last field is added, as the data set is created from the field list.
    to.CreateDataSet();
    // The column of each recipe's cells in a row.
    std::map<int, int> firstCell;
    int at = int(heads.size());
    for (const auto& rcp : FDM.Recipes()) {
        firstCell[rcp->RcpID()] = at;
        at += int(cells.size());
    }
    std::vector<std::vector<QVariant>> rows;
    std::map<QString, size_t> rowOf;
    for (from.First(); !from.Eof(); from.Next()) {
        // A row whose recipe is not in the programme has no block of columns and is passed over.
        const auto cell = firstCell.find(from.FieldValue(QStringLiteral("RCPID")).toInt());
        if (cell == firstCell.end())
            continue;
        QString key;
        // The separator keeps composite keys apart: without it, 1 with 23 and 12 with 3 would both
        // read 123.
        for (const QString& k : keys)
            key += from.FieldValue(k).toString() + QChar(0x1f);
        auto [it, isNew] = rowOf.try_emplace(key, rows.size());
        if (isNew) {
            // All cells start as null, so a recipe that lacks this key can be told from one whose
            // value is 0.
            std::vector<QVariant> row(static_cast<size_t>(at));
            for (int i = 0; i < heads.size(); ++i)
                row[size_t(i)] = from.FieldValue(heads[i]);
            rows.push_back(std::move(row));
        }
        // A second source row with the same key and recipe overwrites the first; nothing is summed
        // here.
        for (int i = 0; i < cells.size(); ++i)
            rows[it->second][size_t(cell->second + i)] = from.FieldValue(cells[i]);
    }
    // A name that is not among the heads gives -1 and leaves the rows as met. The column has to
    // hold whole numbers, as it is compared as such.
    if (const qsizetype order = heads.indexOf(orderBy); order >= 0)
        std::stable_sort(rows.begin(), rows.end(), [order](const std::vector<QVariant>& a, const std::vector<QVariant>& b) {
            return a[size_t(order)].toLongLong() < b[size_t(order)].toLongLong();
        });
    to.AppendRows(std::move(rows));
    to.First();
}

QVariant TFeedPrgRptDM::CellOf(const TMemTableEh& table, const QVariant& rcpID, const char* cell)
{
    // Reads whatever row the table stands on, so the result depends on the report having moved the
    // table to the row being printed.
    const TField* field = table.FindField(QStringLiteral("RCP%1_%2").arg(rcpID.toInt()).arg(QLatin1String(cell)));
    return field && !table.IsEmpty() ? field->Value() : QVariant();
}

QString TFeedPrgRptDM::NumberCellOf(const TMemTableEh& table, const QVariant& rcpID, const QVariant& cell,
                                    const QVariant& pattern)
{
    // The field names are built with upper-case cells, so the template's spelling is raised to
    // match. The temporary byte array lives until the call returns, which keeps the pointer valid.
    const QVariant value = CellOf(table, rcpID, cell.toString().toUpper().toLatin1().constData());
    // Only a missing value prints blank; a stored 0 is formatted like any other number.
    return value.isNull() ? QString() : FormatFloat(pattern.toString(), value.toDouble());
}

QString TFeedPrgRptDM::SumOf(bool concentrate, const QVariant& rcpID, const QVariant& field, const QVariant& pattern) const
{
    // The field is raised to upper case to match the stored keys. A recipe or field without a sum
    // gives an empty text rather than 0.
    const auto sum = FFieldSums.find({concentrate, rcpID.toInt(), field.toString().toUpper()});
    return sum == FFieldSums.end() ? QString() : FormatFloat(pattern.toString(), sum->second);
}

const TMixedFeedRcpData* TFeedPrgRptDM::RcpOf(const QVariant& id) const { return FDM.GetRcpByID(id.toInt()); }

double TFeedPrgRptDM::SumRptRawCost(const TMixedFeedRcpData* rcp, bool concentrated) const
{
    // The lines' costs as they print: in a tonne of a feed, per head and
    // day of a ration.
    const auto sums = rcp ? FRawSums.find(rcp->RcpID()) : FRawSums.end();
    // Index 1 holds the cost of the lines in the concentrate, index 0 that of the others.
    return sums == FRawSums.end() ? 0 : sums->second.Cost[concentrated ? 1 : 0];
}

double TFeedPrgRptDM::SumRptRawPercent(const TMixedFeedRcpData* rcp) const
{
    const auto sums = rcp ? FRawSums.find(rcp->RcpID()) : FRawSums.end();
    return sums == FRawSums.end() ? 0 : sums->second.Pct;
}

// The names are compared exactly, so the caller must pass them in upper case. An unknown name
// returns false and leaves the result untouched.
bool TFeedPrgRptDM::CalcReportFunction(const QString& name, const QVariantList& args, QVariant& result) const
{
    // A missing argument gives an invalid value that converts to 0, which the summing functions
    // take as the whole programme.
    const QVariant col = args.value(0);
    // Column 0: the whole programme.
    const auto over = [&](const std::function<double(const TMixedFeedRcpData*)>& of) {
        // An unknown id reaches the callback as a null recipe, so each callback has to accept
        // null.
        if (col.toInt() != 0)
            return of(RcpOf(col));
        double sum = 0;
        for (const auto& rcp : FDM.Recipes())
            sum += of(rcp.get());
        return sum;
    };
    if (name == QLatin1String("RCPHEADS"))
        result = over([](const TMixedFeedRcpData* rcp) { return rcp ? double(rcp->Header().HeadNumber()) : 0.0; });
    else if (name == QLatin1String("RCPRAWCOST")) {
        const bool concentrated = args.value(1).toBool();
        result = over([&](const TMixedFeedRcpData* rcp) { return SumRptRawCost(rcp, concentrated); });
    } else if (name == QLatin1String("RCPRAWTOTAL")) {
        const double sum = over([&](const TMixedFeedRcpData* rcp) { return SumRptRawPercent(rcp); });
        // The digits of the recipe's last printed line (of the first recipe for the programme).
        const TMixedFeedRcpData* rcp = col.toInt() != 0 ? RcpOf(col) : FDM.GetRcp(0);
        // Falls back to two digits when the recipe is unknown or has no printed lines.
        const auto sums = rcp ? FRawSums.find(rcp->RcpID()) : FRawSums.end();
        result = ValueText(sum, sums == FRawSums.end() ? 2 : sums->second.RoundDigits);
    } else if (name == QLatin1String("RCPPERCENT"))
        result = CellOf(mdsMultiBlendRptData, col, "PCT_TEXT").toString();
    else if (name == QLatin1String("RCPRAWTONNES")) {
        const QVariant tonnes = CellOf(mdsMultiBlendRptData, col, "TONNES");
        result = tonnes.isNull() ? QString() : FormatFloat(QStringLiteral("0.###"), tonnes.toDouble());
    } else if (name == QLatin1String("QLTVALUE"))
        result = CellOf(mdsRcpQltRptData, col, "VALUE_TEXT").toString();
    else if (name == QLatin1String("BAVQLTVALUE"))
        result = CellOf(mdsBAVByRcp, col, "VALUE_TEXT").toString();
    else if (name == QLatin1String("NESTEDVALUE"))
        result = CellOf(mdsNestedByRcp, col, "VALUE_TEXT").toString();
    else if (name == QLatin1String("RCPRAWCELL"))
        result = NumberCellOf(mdsMultiBlendRptData, col, args.value(1), args.value(2));
    else if (name == QLatin1String("CONCRAWTEXT"))
        result = CellOf(mdsConcByRcp, col, "PCT_TEXT").toString();
    else if (name == QLatin1String("CONCRAWCELL"))
        result = NumberCellOf(mdsConcByRcp, col, args.value(1), args.value(2));
    else if (name == QLatin1String("RCPRAWSUM") || name == QLatin1String("CONCRAWSUM"))
        result = SumOf(name == QLatin1String("CONCRAWSUM"), col, args.value(1), args.value(2));
    else if (name == QLatin1String("RCPOVP"))
        result = NumberCellOf(mdsRcpOvpRptData, col, QStringLiteral("OVP"), MoneyPicture(FEnv.Settings->PrimaryCurrencyHasParts()));
    else if (name == QLatin1String("GETECONOMICVALUE")) {
        // The cells already hold the sheet's displayed text, so they are returned without any
        // number pattern.
        const TField* field = mdsRptEconomic.FindField(QStringLiteral("RCP_%1").arg(col.toInt()));
        result = field && !mdsRptEconomic.IsEmpty() ? field->Value().toString() : QString();
    } else if (name == QLatin1String("PRMXQLTVALUE")) {
        // Col is the premix's raw; the row's digits.
        const TField* field = mdsPremixQlt.FindField(QStringLiteral("VALUE_%1").arg(col.toInt()));
        const double value = field && !mdsPremixQlt.IsEmpty() ? field->Value().toDouble() : 0;
        const int digits = mdsPremixQlt.IsEmpty() ? 2 : mdsPremixQlt.FieldValue(QStringLiteral("ROUND_DIGITS")).toInt();
        // Rounded before formatting so that a value below the row's precision prints blank, as in
        // the premix's own nutrient rows.
        result = ValueText(RoundToDigits(value, digits), digits);
    } else
        return false;
    return true;
}
