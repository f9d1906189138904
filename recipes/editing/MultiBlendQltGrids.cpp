// The nutrient, ratio and section grids of the editing module: one row per
// nutrient (a nutrient that enzymes change gets a "+Ф" row with the effect
// above its plain row), one per ratio, one per feeding section of a ration.
#include "recipes/editing/MultiBlendGrids.h"

#include "recipes/editing/AbstMultiBlendDM.h"
#include "recipes/editing/GridCells.h"

#include "core/NumericHelpers.h"
#include "localisation/LCStrings.h"
#include "recipes/model/RacionRcpData.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpQltRelation.h"
#include "recipes/data/RcpNumbering.h"

#include <map>
#include <unordered_map>

namespace {

// The daily feed shown in the nutrient grid of every module.
constexpr int kDailyFeedRequirement = 282;

} // namespace

// Rebuilds the fields from nothing: the common columns, then those repeated for each recipe.
// Recipe columns are tied to a recipe's id by name and to its index in the cache, so the layout
// has to be built again when the set or order of recipes changes. CreateDataSet comes last, once
// the fields are complete.
void TMultiBlendGrids::CreateQltGridFields(TMemTableEh& table)
{
    if (table.Active())
        table.Close();
    // The cache refers to the table's fields, so it is emptied before they are cleared and filled
    // again as new ones are added.
    FFieldsCache.Reset(table);
    table.ClearFields();
    // The first five columns are not shown; they hold the sort keys and ids that the row builders
    // below write.
    AddCommonField(table, QStringLiteral("QLT_SEQ_ID"), ftInteger, mbctSeqID, {}, false);
    AddCommonField(table, QStringLiteral("QLT_ADD_SEQ_1"), ftInteger, mbctAddSeq1, {}, false);
    AddCommonField(table, QStringLiteral("QLT_ADD_SEQ_2"), ftInteger, mbctAddSeq2, {}, false);
    AddCommonField(table, QStringLiteral("QLT_ID"), ftInteger, mbctID, {}, false);
    AddCommonField(table, QStringLiteral("QLT_ID_2"), ftInteger, mbctID2, {}, false);
    // Values written while the module is loading are not taken for edits by the user.
    AddCommonField(table, QStringLiteral("PRINT"), ftBoolean, mbctPrint, LC("Печ.")).OnChange = [this](TField* f) {
        if (!FDM.IsLoading())
            FDM.FieldDataChange(f);
    };
    AddCommonField(table, QStringLiteral("EXTERNAL_ID"), ftWideString, mbctExternalID, LC("Внеш. ключ"), true, 38);
    AddCommonField(table, QStringLiteral("QLT_NAME"), ftWideString, mbctName, LC("Наименование"), true, 32);
    AddCommonField(table, QStringLiteral("MEASURE_NAME"), ftWideString, mbctMeasureName, LC("Ед. изм."), true, 16);
    AddCommonField(table, QStringLiteral("MEASURE_ID"), ftInteger, mbctMeasureID, {}, false);
    const QString kind = FDM.IsRacion() ? LC("Рацион") : LC("Рецепт");
    std::vector<TRcpFieldSpec> first{{"BALANCE", LC("Бал."), mbctBalance, ftBoolean},
                                     {"PERCENT", kind, mbctPercent, ftFloat}};
    // The first recipe decides whether the dry matter column exists for the table; AppendQltRows
    // still asks each recipe before it fills the cell.
    if (FDM.RcpCount() > 0 && FDM.GetRcp(0)->IsRacion())
        first.push_back({"SV", LC("В кг СВ"), mbctSV, ftFloat});
    first.push_back({"CONC_PCT", LC("В конц."), mbctConcPct, ftFloat});
    first.push_back({"MIN", LC("Мин."), mbctMinPercent, ftFloat});
    first.push_back({"MAX", LC("Макс."), mbctMaxPercent, ftFloat});
    AddRcpFields(table, first);
    AddRcpFields(table, {{"MINUSPRICE", LC("↓ значения"), mbctMinusPrice, ftFloat},
                         {"PLUSPRICE", LC("↑ значения"), mbctPlusPrice, ftFloat},
                         {"DELTA", LC("Откл., %"), mbctDelta, ftFloat}});
    // The three parts of the format serve positive, negative and zero values: 2.5 shows as +2.50,
    // -2.5 as -2.50 and 0 as a blank.
    for (const auto& f : table.Fields())
        if (f->Tag() == mbctDelta)
            f->SetDisplayFormat(QStringLiteral("+#0.00;-#0.00; "));
    // A recipe with id 7 gets RCP7_RND and RCP7_LIMIT_TYPE. The name uses the recipe's id, but the
    // cache is keyed by its index i, which is how the row builders look the column up.
    for (int i = 0; i < FDM.RcpCount(); ++i)
        for (const auto& [suffix, kindOf] : {std::pair{"RND", mbctRoundDigit}, std::pair{"LIMIT_TYPE", mbctLimitType}}) {
            TField& f = table.AddField(
                QStringLiteral("RCP%1_%2").arg(FDM.GetRcp(i)->RcpID()).arg(QLatin1String(suffix)), ftInteger);
            f.SetTag(kindOf);
            f.SetVisible(false);
            FFieldsCache.AddRcpField(i, &f);
        }
    AddCommonField(table, QStringLiteral("FMNT_AFFECTED"), ftBoolean, mbctFmntAffected, LC("С учетом фермента"), false);
    AddCommonField(table, QStringLiteral("CAN_EDIT"), ftBoolean, mbctCanEdit, LC("Запись редактируема"), false);
    // Called before the data set is created, so the module can still alter the fields.
    FDM.AfterCreateQltFields(table);
    table.CreateDataSet();
}

// Runs in three stages: value the recipes, settle on one nutrient per id, then write the rows.
// With displayed set, the nutrients come from each recipe's displayed list, otherwise from the
// trace elements of its full list. A FOnlyRcp of 0 or more limits the valuing and most recipe
// cells to that recipe, yet the rows are still gathered from all recipes.
void TMultiBlendGrids::AppendQltRows(TGridRows& rows, bool displayed)
{
    const TMultiblendDataSetType t = mdstRcpQltData;
    // Each recipe valued here is valued once per nutrient; the others keep
    // what the last valuation said of their enzyme effects.
    const int count = FDM.RcpCount();
    // Indexed by recipe, then by nutrient id. It lasts for this call, whereas FQltAffected has the
    // same shape but is a member and carries the enzyme flags over to the next one.
    std::vector<std::unordered_map<int, TRcpQltValues>> values(static_cast<size_t>(count));
    // Resizing keeps the flags of the recipes that are not valued this time.
    FQltAffected.resize(static_cast<size_t>(count));
    const auto forEachQlt = [displayed](TMixedFeedRcpData& rcp, const auto& call) {
        if (displayed)
            for (TRcpQlt* qlt : rcp.DisplayedQltList())
                call(qlt);
        else
            for (const auto& qlt : rcp.QltList())
                if (qlt->IsTraceElement())
                    call(qlt.get());
    };
    for (int i = 0; i < count; ++i) {
        if (FOnlyRcp >= 0 && FOnlyRcp != i)
            continue;
        auto& affected = FQltAffected[static_cast<size_t>(i)];
        // Emptied only for a recipe about to be valued, so that a nutrient which has left it does
        // not keep an old flag.
        affected.clear();
        forEachQlt(*FDM.GetRcp(i), [&](TRcpQlt* qlt) {
            TRcpQltValues& v = values[static_cast<size_t>(i)][qlt->ID()];
            qlt->CalcAllValues(v);
            affected[qlt->ID()] = v.FmntAffected;
        });
    }
    // A nutrient that was not valued counts as unaffected.
    const auto isAffected = [this](int rcpIndex, int qltID) {
        const auto& affected = FQltAffected[static_cast<size_t>(rcpIndex)];
        const auto it = affected.find(qltID);
        return it != affected.end() && it->second;
    };
    // One nutrient per id; a recipe whose value enzymes change wins.
    struct TKept {
        // Belongs to its recipe. It supplies the row's name, measure and sort key; the recipe
        // cells are read from each recipe's own nutrient.
        TRcpQlt* Qlt;
        bool Affected;
    };
    // Ordered by id, so rows are produced in ascending id; the sort key columns carry any other
    // order.
    std::map<int, TKept> kept;
    for (int i = 0; i < count; ++i)
        forEachQlt(*FDM.GetRcp(i), [&](TRcpQlt* qlt) {
            const bool affected = isAffected(i, qlt->ID());
            // The first recipe holding the nutrient is kept unless a later one is affected. With
            // recipe 0 plain and recipes 1 and 2 affected, recipe 1 replaces recipe 0, and recipe
            // 2 then changes nothing.
            auto [it, added] = kept.try_emplace(qlt->ID(), TKept{qlt, affected});
            if (!added && !it->second.Affected && affected)
                it->second = TKept{qlt, affected};
        });
    // The active recipe's setting decides for the whole table. Without an active recipe an
    // affected nutrient gets its enzyme row alone.
    const bool plainOfAffected = FDM.ActiveRcp() && !FDM.ActiveRcp()->PrintQltWOFmnt();
    const int width = mdsRcpQltData.FieldCount();
    // Here affected means changed by enzymes in at least one recipe, not necessarily in the one
    // whose cells are being written.
    const auto writeRow = [&](TRcpQlt* qlt, bool enzymeRow, bool affected) {
        std::vector<QVariant> row(static_cast<size_t>(width));
        PutCell(row, FFieldsCache.Common(t, mbctSeqID), qlt->SequenceID());
        if (FSortingBalansedQltFirst) {
            // Smaller keys stand for earlier groups: virtual nutrients 1, balanced ones 10, the
            // rest 20. With the option off both key cells stay empty.
            PutCell(row, FFieldsCache.Common(t, mbctAddSeq1), qlt->IsVirtualNutrient() ? 1 : qlt->Balanced() ? 10 : 20);
            PutCell(row, FFieldsCache.Common(t, mbctAddSeq2), 0);
        }
        PutCell(row, FFieldsCache.Common(t, mbctID), qlt->ID());
        PutCell(row, FFieldsCache.Common(t, mbctName),
            qlt->QltName().trimmed() + (enzymeRow ? QStringLiteral("+Ф") : QString()));
        PutCell(row, FFieldsCache.Common(t, mbctExternalID), qlt->ExternalID());
        PutCell(row, FFieldsCache.Common(t, mbctMeasureName), qlt->MeasureName());
        // The measure currently chosen goes first; 0 means none is chosen, and the nutrient's own
        // is used.
        PutCell(row, FFieldsCache.Common(t, mbctMeasureID), qlt->CurrentMeasureID() ? qlt->CurrentMeasureID() : qlt->MeasureID());
        PutCell(row, FFieldsCache.Common(t, mbctPrint), qlt->Printable());
        PutCell(row, FFieldsCache.Common(t, mbctFmntAffected), enzymeRow);
        // Of the two rows of an affected nutrient, only the enzyme row can be edited.
        PutCell(row, FFieldsCache.Common(t, mbctCanEdit), enzymeRow || !affected);
        for (int i = 0; i < FDM.RcpCount(); ++i) {
            // A recipe that lacks the nutrient, or is left out by FOnlyRcp, keeps empty cells.
            TRcpQlt* own = FOnlyRcp < 0 || FOnlyRcp == i ? FDM.GetRcp(i)->GetQltByID(qlt->ID()) : nullptr;
            if (!own)
                continue;
            auto& valued = values[static_cast<size_t>(i)];
            auto found = valued.find(qlt->ID());
            // A recipe can hold the nutrient without having it in the list gone through above, for
            // example when it is displayed only in another recipe. It is valued here, and the
            // stored result also serves a second row of the same nutrient.
            if (found == valued.end()) {
                found = valued.emplace(qlt->ID(), TRcpQltValues{}).first;
                own->CalcAllValues(found->second);
            }
            const TRcpQltValues& v = found->second;
            // Asked per recipe, since an enzyme can change the nutrient in one recipe and not in
            // its neighbour.
            const bool ownAffected = v.FmntAffected;
            PutCell(row, FFieldsCache.Rcp(i, t, mbctBalance), own->Balanced());
            // The enzyme row takes Value and the plain row PureValue, both brought to the current
            // measure. With Value 12, PureValue 10 and a factor of 0.1 the rows show 1.2 and 1.
            PutCell(row, FFieldsCache.Rcp(i, t, mbctPercent),
                NullIfZero((enzymeRow ? v.Value : v.PureValue) * own->BaseToCurrent()));
            if (FDM.GetRcp(i)->IsRacion())
                PutCell(row, FFieldsCache.Rcp(i, t, mbctSV), NullIfZero(v.ValueInDM));
            PutCell(row, FFieldsCache.Rcp(i, t, mbctConcPct), NullIfZero(v.ValueInConc));
            // Limits, price deltas and the deviation are left off the plain row wherever this
            // recipe's value is affected, so they appear in one row only.
            if (enzymeRow || !ownAffected) {
                PutCell(row, FFieldsCache.Rcp(i, t, mbctMinPercent), NullIfZero(own->QltMin()));
                PutCell(row, FFieldsCache.Rcp(i, t, mbctMaxPercent), NullIfZero(own->QltMax()));
                PutCell(row, FFieldsCache.Rcp(i, t, mbctMinusPrice), NullIfZero(own->PriceDeltaMin()));
                PutCell(row, FFieldsCache.Rcp(i, t, mbctPlusPrice), NullIfZero(own->PriceDeltaMax()));
                PutCell(row, FFieldsCache.Rcp(i, t, mbctDelta), NullIfZero(v.Delta));
            }
            PutCell(row, FFieldsCache.Rcp(i, t, mbctNorm), NullIfZero(own->QltMin()));
            PutCell(row, FFieldsCache.Rcp(i, t, mbctInFeed), NullIfZero(own->ValueInFeed()));
            PutCell(row, FFieldsCache.Rcp(i, t, mbctRoundDigit), NullIfZero(own->RoundDigits()));
            PutCell(row, FFieldsCache.Rcp(i, t, mbctLimitType), NullIfZero(own->LimitType()));
        }
        rows.push_back(std::move(row));
    };
    for (const auto& [id, entry] : kept) {
        if (entry.Affected)
            writeRow(entry.Qlt, true, true);
        // With three nutrients kept and one of them affected, four rows are written when
        // plainOfAffected is set and three when it is not.
        if (!entry.Affected || plainOfAffected)
            writeRow(entry.Qlt, false, entry.Affected);
    }
    // The daily feed is a value of its own, written as a plain number.
    const int qltIndex = FFieldsCache.Common(t, mbctID).Index;
    // Runs after the rows are written, because it replaces the percent cell that writeRow filled.
    // It does so for every recipe, whatever FOnlyRcp says.
    for (auto& row : rows)
        if (row[static_cast<size_t>(qltIndex)].toInt() == kDailyFeedRequirement)
            for (int i = 0; i < FDM.RcpCount(); ++i)
                PutCell(row, FFieldsCache.Rcp(i, t, mbctPercent), FDM.GetRcp(i)->DaylyFeedRequirement());
}

// Writes one row per ratio found in the recipes. The type t picks both the table that gives the
// row its width and the set of cached columns, so the same code serves the ratio grid and ratios
// shown among the nutrients.
void TMultiBlendGrids::AppendRelRows(TGridRows& rows, TMultiblendDataSetType t)
{
    std::map<std::pair<int, int>, TRcpQltRelation*> kept;
    // A later recipe overwrites an earlier one, so the last recipe holding a pair supplies the
    // row's name, sequence and print flag.
    for (const auto& rcp : FDM.Recipes())
        for (const auto& rel : rcp->QltRelList())
            kept[{rel->ID(), rel->QltID_2()}] = rel.get();
    TMemTableEh& table = t == mdstRcpRelData ? mdsRcpRelData : mdsRcpQltData;
    const int width = table.FieldCount();
    for (const auto& [ids, rel] : kept) {
        std::vector<QVariant> row(static_cast<size_t>(width));
        PutCell(row, FFieldsCache.Common(t, mbctSeqID), rel->SequenceID());
        // Read together with the 1, 10 and 20 of the nutrients: 15 falls between balanced
        // nutrients and the rest, 50 after them all. An unbalanced ratio gets 50 only when
        // balanced nutrients go first.
        PutCell(row, FFieldsCache.Common(t, mbctAddSeq1), FSortingBalansedQltFirst && !rel->Balanced() ? 50 : 15);
        PutCell(row, FFieldsCache.Common(t, mbctAddSeq2), 10);
        PutCell(row, FFieldsCache.Common(t, mbctID), ids.first);
        PutCell(row, FFieldsCache.Common(t, mbctID2), ids.second);
        PutCell(row, FFieldsCache.Common(t, mbctExternalID), rel->ExternalID());
        PutCell(row, FFieldsCache.Common(t, mbctName), rel->QltName());
        PutCell(row, FFieldsCache.Common(t, mbctMeasureName), rel->MeasureName());
        PutCell(row, FFieldsCache.Common(t, mbctPrint), rel->Printable());
        PutCell(row, FFieldsCache.Common(t, mbctFmntAffected), false);
        for (int i = 0; i < FDM.RcpCount(); ++i) {
            if (FOnlyRcp >= 0 && FOnlyRcp != i)
                continue;
            TMixedFeedRcpData* rcp = FDM.GetRcp(i);
            TRcpQlt* own = rcp->GetQltByID(ids.first, ids.second);
            if (!own)
                continue;
            // The two nutrients may be shown in different measures, so the ratio is scaled by the
            // upper factor over the lower. With factors 10 and 2 a stored ratio of 1.2 shows as 6.
            // A nutrient missing from the recipe counts as 1, and a lower factor of 0 is replaced
            // by 1 to avoid dividing by zero.
            const TRcpQlt* top = rcp->GetQltByID(ids.first);
            const TRcpQlt* bottom = rcp->GetQltByID(ids.second);
            const double below = bottom ? bottom->BaseToCurrent() : 1;
            const double factor = (top ? top->BaseToCurrent() : 1) / (below == 0 ? 1 : below);
            // Rounded after scaling, so the digits apply to the number shown: 0.004 at two digits
            // becomes 0 and is passed on as zero.
            PutCell(row, FFieldsCache.Rcp(i, t, mbctPercent), NullIfZero(RoundToDigits(own->Value() * factor, own->RoundDigits())));
            PutCell(row, FFieldsCache.Rcp(i, t, mbctMinPercent), NullIfZero(own->QltMin()));
            PutCell(row, FFieldsCache.Rcp(i, t, mbctMaxPercent), NullIfZero(own->QltMax()));
            PutCell(row, FFieldsCache.Rcp(i, t, mbctMinusPrice), NullIfZero(own->PriceDeltaMin()));
            PutCell(row, FFieldsCache.Rcp(i, t, mbctPlusPrice), NullIfZero(own->PriceDeltaMax()));
            PutCell(row, FFieldsCache.Rcp(i, t, mbctDelta), NullIfZero(own->Delta()));
            // A common cell set from inside the recipe loop: it stays empty if no recipe in view
            // holds the ratio.
            PutCell(row, FFieldsCache.Common(t, mbctCanEdit), true);
            PutCell(row, FFieldsCache.Rcp(i, t, mbctRoundDigit), NullIfZero(own->RoundDigits()));
            PutCell(row, FFieldsCache.Rcp(i, t, mbctBalance), own->Balanced());
            PutCell(row, FFieldsCache.Rcp(i, t, mbctLimitType), NullIfZero(own->LimitType()));
        }
        rows.push_back(std::move(row));
    }
}

TGridRows TMultiBlendGrids::QltGridRows()
{
    TGridRows rows;
    // Nutrients go first for a reason: the daily feed pass at the end of AppendQltRows goes
    // through every row present and matches on the first id alone, so a ratio row added earlier
    // could have its percent replaced.
    AppendQltRows(rows, true);
    if (FShowRelationsInQltList)
        AppendRelRows(rows, mdstRcpQltData);
    return rows;
}

// The order of the fields matters, because SectionRows fills them by position: section id, recipe
// id, name, then one column per recipe.
void TMultiBlendGrids::CreateSectionFields()
{
    mdsSections.AddField(QStringLiteral("SECTION_ID"), ftInteger).SetVisible(false);
    mdsSections.AddField(QStringLiteral("RCP_ID"), ftInteger).SetVisible(false);
    TField& name = mdsSections.AddField(QStringLiteral("NAME"), ftWideString, 16);
    name.SetDisplayLabel(LC("Секция"));
    name.SetDisplayWidth(18);
    for (const auto& rcp : FDM.Recipes()) {
        TField& f = mdsSections.AddField(QStringLiteral("RCP_%1").arg(rcp->RcpID()), ftInteger);
        f.SetDisplayLabel(RcpNumberText(*rcp));
        f.SetDisplayWidth(20);
        // The tag also marks the column as a recipe's for the loop below.
        f.SetTag(rcp->RcpID());
    }
    // Only the name and the recipe columns report changes; the two hidden id columns have no tag
    // and get no handler.
    for (int i = 0; i < mdsSections.FieldCount(); ++i)
        if (TField* f = mdsSections.Fields()[i]; f->FieldName() == QStringLiteral("NAME") || f->Tag() != 0)
            f->OnChange = [this](TField* sender) { FDM.Qlts().SectionsFieldChange(sender); };
    mdsSections.CreateDataSet();
}

// A recipe that is not a ration gives an empty list, so callers need no check of their own.
std::vector<TRcpSection> TAbstMultiBlendDM::RcpSections(const TMixedFeedRcpData& rcp) const
{
    std::vector<TRcpSection> sections;
    if (const auto* racion = dynamic_cast<const TRacionRcpData*>(&rcp))
        for (int i = 0; i < racion->Sections().Count(); ++i) {
            const TSection* section = racion->Sections().Items(i);
            sections.push_back({section->ID(), section->Name(), section->HeadNumber()});
        }
    return sections;
}

// Each section of each recipe has a row of its own and fills only that recipe's column. Two
// recipes with two sections each give four rows, and the heads of recipe 1 go to position 4.
TGridRows TMultiBlendGrids::SectionRows() const
{
    TGridRows rows;
    const int width = mdsSections.FieldCount();
    // Sections sit in the first three columns, then one column per recipe.
    for (int i = 0; i < FDM.RcpCount(); ++i)
        for (const TRcpSection& section : FDM.RcpSections(*FDM.GetRcp(i))) {
            std::vector<QVariant> row(static_cast<size_t>(width));
            row[0] = section.ID;
            row[1] = FDM.GetRcp(i)->RcpID();
            row[2] = section.Name;
            // Leaves the head count out when the table was built with fewer recipe columns than
            // there are recipes now.
            if (3 + i < width)
                row[static_cast<size_t>(3 + i)] = section.HeadNumber;
            rows.push_back(std::move(row));
        }
    return rows;
}
