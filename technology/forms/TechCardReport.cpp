/*
 * Turns a bunker loading into the printed technological card. BuildTechCardRows walks the
 * equipment tree and makes the component rows, and TechCardVariable answers the names the template
 * asks for. ShowTechCardReport copies the loading grid, those rows and the nutrients into three
 * memory tables, binds them to a report, prepares it, and then exports or shows it. Flag tells the
 * template where a row stands within its dosing unit; headings carry 4 and have no numbers.
 */
#include "technology/forms/TechCardReport.h"

#include "localisation/LCStrings.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/MemTable.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDataSet.h"
#include "platform/report/ReportExport.h"
#include "technology/forms/LoadRcpTechSchema.h"
#include "technology/schema/TechError.h"
#include "technology/schema/TechSchema.h"
#include "technology/schema/TechSchemaTree.h"
#include "technology/storage/RcpLoadingStore.h"

#include <algorithm>
#include <utility>

namespace {

// Rows from a dosing unit of this type are held back and placed after all the others, under a
// heading of their own.
constexpr int kLiquidDozatorType = 8;

const QString kTemplate = QStringLiteral("MixedFeed/MixedFeedRcpTechCard");

// Gives the layout flag of row p among the n rows of one dosing unit. Five rows get 1, 0, 2, 0, 3
// and three get 1, 2, 3. With two rows the second is both middle and last, and last wins: 1, 3. A
// single row gets 3.
int CardFlag(int p, int n)
{
    if (n == 1)
        return 3;
    if (p == 0)
        return 1;
    if (p == n / 2)
        return p == 1 && n == 2 ? 3 : 2;
    return p == n - 1 ? 3 : 0;
}

// The order of the fields is a contract: ShowTechCardReport appends its values by position, so a
// field added or moved here must be added or moved there too.
void AddRawFields(TMemTableEh& table)
{
    table.AddField(QStringLiteral("DOZ_NAME"), ftWideString, 32);
    table.AddField(QStringLiteral("NUM_BUNKER"), ftInteger);
    table.AddField(QStringLiteral("OrderLoading"), ftInteger);
    table.AddField(QStringLiteral("RawName"), ftWideString, 128);
    table.AddField(QStringLiteral("PERCENT"), ftFloat);
    table.AddField(QStringLiteral("Weight"), ftFloat);
    table.AddField(QStringLiteral("WeightSum"), ftFloat);
    table.AddField(QStringLiteral("PlaceFenceRaw"), ftWideString, 32);
    table.AddField(QStringLiteral("Flag"), ftInteger);
    table.AddField(QStringLiteral("RawCharge"), ftFloat);
    table.AddField(QStringLiteral("RAW_PERCENT"), ftFloat);
    table.AddField(QStringLiteral("RawChargeLost"), ftFloat);
    table.CreateDataSet();
}

} // namespace

std::vector<TTechCardRawRow> BuildTechCardRows(TRcpTechLoading& loading, double prodQnt,
                                               const std::function<QString(int modelID)>& modelName,
                                               const std::function<double(int rawID)>& coeffLost)
{
    std::vector<TTechCardRawRow> rows, liquid;
    std::vector<std::pair<int, int>> premixes; // premix bunker, its number on the card
    TTechSchema& schema = loading.Schema();
    const TTechTree& tree = schema.SchemaAsTreeView();
    for (const TTechNode* node = tree.First(); node; node = TTechTree::Next(node)) {
        const TInfEquipment& unit = schema.Info(node);
        if (unit.ClassEquipment != ecDozator)
            continue;
        TListInfBunker bunkers;
        schema.GetBunkersByDozator(node, bunkers);
        // Drops bunkers that have no loading row or hold no raw. The sort and the loop below index
        // Rows() by RowOf without a check and rely on this.
        std::erase_if(bunkers, [&](const TInfBunker& b) {
            const int r = loading.RowOf(b.NumBunker);
            return r < 0 || loading.Rows()[static_cast<size_t>(r)].RawID == TRcpTechLoading::kEmptyRaw;
        });
        const TTechNode* mixer = node->Parent();
        const TTechNode* over = mixer ? mixer->Parent() : nullptr;
        // A unit whose mixer stands under a premix bunker doses that premix's own components, so a
        // heading comes before its rows, even if no filled bunker is left.
        if (over && schema.Info(over).ClassEquipment == ecBunker && schema.Info(over).ModelID == kPremixBunkerModelID) {
            TTechCardRawRow heading;
            heading.Flag = 4;
            // The number was given when the premix bunker's own row was built, so that row must
            // come earlier in the walk; without a match the heading's text stays empty. RowID is
            // compared with the node's Number here, so the two must count alike.
            for (const auto& p : premixes)
                if (p.first == over->Number())
                    heading.DozName = LC("ПРЕДСМЕСЬ") + QStringLiteral(" №") + QString::number(p.second) + QStringLiteral(":");
            rows.push_back(heading);
        }
        // Bunkers with equal OrderLoading keep the order the schema gave them.
        std::stable_sort(bunkers.begin(), bunkers.end(), [&](const TInfBunker& a, const TInfBunker& b) {
            return loading.Rows()[static_cast<size_t>(loading.RowOf(a.NumBunker))].OrderLoading <
                   loading.Rows()[static_cast<size_t>(loading.RowOf(b.NumBunker))].OrderLoading;
        });
        const int n = static_cast<int>(bunkers.size());
        double running = 0;
        for (int p = 0; p < n; ++p) {
            const TLoadingRow& grid = loading.Rows()[static_cast<size_t>(loading.RowOf(bunkers[static_cast<size_t>(p)].NumBunker))];
            TTechCardRawRow row;
            // The unit's name is printed once, on its middle row: index 2 of five, index 1 of two,
            // index 0 of one.
            if (p == n / 2)
                row.DozName = modelName ? modelName(unit.ModelID) : QString();
            row.NumBunker = grid.RowID;
            row.RawName = loading.RawName(grid.RawID);
            if (grid.RawID == TRcpTechLoading::kPremixRaw) {
                // The number is worked out before the pair is added, so the first premix gets 1
                // and the second 2, in the order of the walk.
                premixes.emplace_back(grid.RowID, static_cast<int>(premixes.size()) + 1);
                row.RawName += QStringLiteral(" №") + QString::number(premixes.back().second);
            }
            // A nonzero Shredded adds the note "not crushed"; an unset one counts as zero.
            if (grid.Shredded.value_or(0))
                row.RawName += LC(" не дробл.");
            const double percent = grid.RawPercent.value_or(0);
            // A quantity of 2 and a percent of 25 give 2 * 10 * 25 = 500; a loss coefficient of
            // 1.02 then makes RawChargeLost 510. Without a coefficient function, or for a raw id
            // that is not positive, the factor is 1.
            row.RawCharge = prodQnt * 10 * percent;
            row.RawChargeLost = row.RawCharge * (coeffLost && grid.RawID > 0 ? coeffLost(grid.RawID) : 1.0);
            row.PlaceFenceRaw = grid.PlaceFenceRaw;
            row.OrderLoading = grid.OrderLoading;
            row.Percent = grid.PercentCycle;
            row.RawPercent = percent;
            row.Weight = grid.WeightCycle;
            // The sum starts again with each dosing unit: weights 100, 50, 25 give 100, 150, 175.
            // Liquid rows are summed and flagged within their unit too, before they are set apart.
            running += row.Weight;
            row.WeightSum = running;
            row.Flag = CardFlag(p, n);
            (unit.TypeEquipment == kLiquidDozatorType ? liquid : rows).push_back(row);
        }
    }
    if (!liquid.empty()) {
        TTechCardRawRow heading;
        heading.DozName = LC("ЖИДКИЕ КОМПОНЕНТЫ:");
        heading.Flag = 4;
        rows.push_back(heading);
        rows.insert(rows.end(), liquid.begin(), liquid.end());
    }
    return rows;
}

QVariant TechCardVariable(const QString& name, TRcpTechLoading& loading, const TLoadRcpTechCardInfo& card,
                          const TTechParams& params)
{
    if (name == QStringLiteral("ProdName"))
        return card.ProdName;
    if (name == QStringLiteral("Организация"))
        return card.Enterprise;
    if (name == QStringLiteral("ИндексРецепта"))
        return card.RcpNum.trimmed();
    if (name == QStringLiteral("Выработать"))
        return card.ProdQnt;
    if (name == QStringLiteral("КоличествоЦиклов")) {
        // A mixer without a capacity has no number of cycles: the card says so.
        const int cycles = TRcpTechLoading::CycleCount(card.ProdQnt, loading.MainMixerCapacity());
        // A negative count is an error code, and its message is printed in place of the number.
        return cycles < 0 ? QVariant(TError::GetErrorMessage(cycles)) : QVariant(cycles);
    }
    if (name == QStringLiteral("РуководительЛаборатории"))
        return card.HeadOfLaboratory;
    if (name == QStringLiteral("РуководительПроизводственногоЦеха"))
        return card.HeadOfProduction;
    // The position of a name here is its index in params.Values, so the order must match the order
    // of those values.
    static const char* const kParams[] = {"SieveDiametrSide", "SieveDiametrLower", "GranuleDiametr", "GranuleSize",
                                          "UVM",              "UFN",               "MixTime",        "GranuleTemperature"};
    for (size_t i = 0; i < std::size(kParams); ++i)
        if (name == QLatin1String(kParams[i])) {
            bool ok = false;
            // Works on a copy, as replace changes the string in place. A comma is accepted as the
            // decimal sign, so "3,5" gives 3.5; an empty or non-numeric text gives 0.
            const double v = QString(params.Values[i]).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
            return ok ? QVariant(v) : QVariant(0.0);
        }
    return {};
}

// Returns false when the card has no template loader or the report cannot be prepared. The tables,
// datasets and report are locals and last only as long as this call.
bool ShowTechCardReport(TRcpTechLoading& loading, const TLoadRcpTechCardInfo& card, const TTechParams& params,
                        TRcpLoadingStore* store, QWidget* parent, const QString& pdfFile)
{
    TMemTableEh mdsTechCard(QStringLiteral("mdsTechCard"));
    mdsTechCard.AddField(QStringLiteral("ROW_ID"), ftInteger);
    mdsTechCard.AddField(QStringLiteral("RAW_ID"), ftInteger);
    mdsTechCard.AddField(QStringLiteral("NUM_BUNKER"), ftWideString, 64);
    mdsTechCard.AddField(QStringLiteral("RawView"), ftWideString, 128);
    mdsTechCard.AddField(QStringLiteral("RAW_PERCENT"), ftFloat);
    mdsTechCard.AddField(QStringLiteral("OrderLoading"), ftInteger);
    mdsTechCard.AddField(QStringLiteral("PercentCycle"), ftFloat);
    mdsTechCard.AddField(QStringLiteral("WeightCycle"), ftFloat);
    mdsTechCard.CreateDataSet();
    std::vector<std::vector<QVariant>> gridRows;
    for (const TLoadingRow& r : loading.Rows())
        gridRows.push_back({r.RowID, r.RawID, r.NumBunker, loading.RawName(r.RawID), r.RawPercent.value_or(0), r.OrderLoading,
                            r.PercentCycle, r.WeightCycle});
    mdsTechCard.AppendRows(std::move(gridRows));

    TMemTableEh mdsTechCardRaw(QStringLiteral("mdsTechCardRaw"));
    AddRawFields(mdsTechCardRaw);
    std::vector<std::vector<QVariant>> rawRows;
    const auto modelName = [store](int model) { return store ? store->DozatorModelName(model) : QString(); };
    // Heading rows pass invalid variants for their numbers, so those fields stay without a value
    // instead of showing 0.
    for (const TTechCardRawRow& r : BuildTechCardRows(loading, card.ProdQnt, modelName, card.CoeffLost))
        rawRows.push_back({r.DozName, r.Flag == 4 ? QVariant() : QVariant(r.NumBunker),
                           r.Flag == 4 ? QVariant() : QVariant(r.OrderLoading), r.RawName,
                           r.Flag == 4 ? QVariant() : QVariant(r.Percent), r.Flag == 4 ? QVariant() : QVariant(r.Weight),
                           r.Flag == 4 ? QVariant() : QVariant(r.WeightSum), r.PlaceFenceRaw, r.Flag,
                           r.Flag == 4 ? QVariant() : QVariant(r.RawCharge), r.Flag == 4 ? QVariant() : QVariant(r.RawPercent),
                           r.Flag == 4 ? QVariant() : QVariant(r.RawChargeLost)});
    mdsTechCardRaw.AppendRows(std::move(rawRows));

    TMemTableEh mdTechCardQlt(QStringLiteral("mdTechCardQlt"));
    mdTechCardQlt.AddField(QStringLiteral("QltName"), ftWideString, 32);
    mdTechCardQlt.AddField(QStringLiteral("MeasureName"), ftWideString, 32);
    mdTechCardQlt.AddField(QStringLiteral("QltVal"), ftFloat);
    mdTechCardQlt.CreateDataSet();
    std::vector<std::vector<QVariant>> qltRows;
    for (const TLoadRcpTechCardInfo::TQlt& q : card.Nutrients)
        qltRows.push_back({q.Name, q.Measure, q.Value});
    mdTechCardQlt.AppendRows(std::move(qltRows));

    // Declared after the tables, so the owner, the datasets and the report are destroyed before
    // the tables they point to.
    TfrxDataSetOwner owner;
    TfrxDBDataset frdsTechCard(&owner, QStringLiteral("frdsTechCard"), &mdsTechCard);
    TfrxDBDataset frdsTechCardRaw(&owner, QStringLiteral("frdsTechCardRaw"), &mdsTechCardRaw);
    TfrxDBDataset frdsTechCardQlt(&owner, QStringLiteral("frdsTechCardQlt"), &mdTechCardQlt);
    TfrxReport report(&owner);
    if (!card.LoadTemplate)
        return false;
    card.LoadTemplate(report, kTemplate);
    for (TfrxDBDataset* ds : owner.DataSets())
        report.EnableDataSet(ds);
    // The handler captures by reference and so must not outlive this call. For a name
    // TechCardVariable does not know, the value is left as the engine passed it.
    report.OnGetValue = [&](const QString& name, QVariant& value) {
        const QVariant v = TechCardVariable(name, loading, card, params);
        if (v.isValid())
            value = v;
    };
    if (!report.PrepareReport())
        return false;
    if (!pdfFile.isEmpty()) {
        ExportReport(report.PreparedPages(), TfrxExportKind::PDF, pdfFile, report.ShownTitle());
        return true;
    }
    if (card.Show)
        card.Show(report, LC("Печать"));
    else
        report.ShowPreparedReport(parent);
    return true;
}
