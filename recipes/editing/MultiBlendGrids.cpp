// The grid tables of the editing module: their run-time columns, the raw
// grid and the header grid, the rebuild with its counters, and the narrow
// update that shows changed values cell by cell. Every cell is written
// through the field cache.
#include "recipes/editing/MultiBlendGrids.h"

#include "recipes/editing/AbstMultiBlendDM.h"
#include "recipes/editing/GridCells.h"

#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "dictionaries/raw/Prod.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/RawContext.h"
#include "recipes/model/PremixRcpData.h"
#include "recipes/model/RcpContext.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/model/RcpRawQlt.h"
#include "recipes/data/RcpNumbering.h"

#include <QRegularExpression>
#include <algorithm>
#include <map>

namespace {

const QString kRawID = QStringLiteral("RAW_ID");
const QString kRawSeqID = QStringLiteral("RAW_SEQ_ID");
// Several recipes can each have a concentrate row with the same raw ID, so RAW_ID alone does not
// identify a row. ShowRecipeChanges therefore matches the raw grid's rows by RAW_ID together with
// this column.
const QString kConcRcpID = QStringLiteral("CONC_RCPID");
const QString kRcpID = QStringLiteral("RCP_ID");

} // namespace

// The field cache gets callbacks rather than values, so it asks for a table's kind and for the
// recipe count at the moment it needs them. The header grid's columns do not depend on the
// recipes: they are created once here, and BuildData refills that table without recreating them.
TMultiBlendGrids::TMultiBlendGrids(TAbstMultiBlendDM& dm)
    : FDM(dm),
      FFieldsCache([this](const TDataSet& table) { return DataSetType(table); }, [this] { return FDM.RcpCount(); }),
      FShowRelationsInQltList(dm.Host().ShowRelationsInQltList),
      FSortingBalansedQltFirst(dm.Host().SortingBalansedQltFirst)
{
    CreateRcpQntGridFields();
}

// ------------------------------------------------------------------ columns

TMultiblendDataSetType TMultiBlendGrids::DataSetType(const TDataSet& table) const
{
    // The grids are recognised by address and the report table by its name. Any other table, the
    // header grid and the sections included, ends in Abort(), so SyncTable asks for the kind only
    // when it is limited to one recipe.
    if (&table == &mdsMultiBlendData)
        return mdstMultiblendData;
    if (&table == &mdsRcpQltData)
        return mdstRcpQltData;
    if (&table == &mdsRcpRelData)
        return mdstRcpRelData;
    if (table.Name() == QStringLiteral("mdsBAVRpt"))
        return mdstBAVRpt;
    Abort();
}

TField& TMultiBlendGrids::AddCommonField(TMemTableEh& table, const QString& name, TFieldType type,
                                         TMultiBlendCollumnType kind, const QString& title, bool visible, int size)
{
    TField& field = table.AddField(name, type, size);
    // The tag carries the column's kind. SortRawGrid, SetFieldsReadOnly and the loops over
    // t.Fields() recognise columns by it and not by name.
    field.SetTag(kind);
    if (!title.isEmpty())
        field.SetDisplayLabel(title);
    field.SetVisible(visible);
    // Only the columns of these three grids can be found through the cache. A column of another
    // table gets the same tag and caption but has to be reached by its name.
    if (&table == &mdsMultiBlendData || &table == &mdsRcpQltData || &table == &mdsRcpRelData)
        FFieldsCache.AddCommonField(&field);
    return field;
}

void TMultiBlendGrids::AddRcpFields(TMemTableEh& table, const std::vector<TRcpFieldSpec>& family, bool visible)
{
    // Taken once and captured by the text handlers below, because PercentGetText formats the raw
    // grid differently from the nutrient grids.
    const TMultiblendDataSetType type = DataSetType(table);
    for (int i = 0; i < FDM.RcpCount(); ++i)
        for (const TRcpFieldSpec& spec : family) {
            // The recipe's ID is part of the name: recipe 17 with the suffix MIN gives RCP17_MIN.
            // GetRcpIDByFieldName reads the ID back from between "RCP" and the underscore, so both
            // must change together.
            TField& field = table.AddField(
                QStringLiteral("RCP%1_%2").arg(FDM.GetRcp(i)->RcpID()).arg(QLatin1String(spec.Suffix)), spec.Type);
            field.SetTag(spec.Kind);
            field.SetDisplayLabel(spec.Title);
            field.SetVisible(visible);
            // The tables are also written by BuildData and ShowRecipeChanges, both between
            // BeginLoading and EndLoading. The test keeps those writes from being handled as cells
            // typed by the user.
            field.OnChange = [this](TField* f) {
                if (!FDM.IsLoading())
                    FDM.FieldDataChange(f);
            };
            if (spec.Kind == mbctPercent || spec.Kind == mbctNorm)
                field.OnGetText = [this, type](TField* f, QString& text, bool display) {
                    PercentGetText(f, text, display, type);
                };
            // The cache files the column under the recipe's position, not its ID. When recipes are
            // added or removed the columns have to be rebuilt, which ShowRecipeChanges detects by
            // comparing the counts.
            FFieldsCache.AddRcpField(i, &field);
        }
}

void TMultiBlendGrids::CreateRawGridFields()
{
    TMemTableEh& t = mdsMultiBlendData;
    AddCommonField(t, kRawSeqID, ftInteger, mbctSeqID, {}, false);
    AddCommonField(t, kRawID, ftInteger, mbctID, {}, false);
    AddCommonField(t, QStringLiteral("DOC_ID"), ftInteger, mbctDocID, {}, false);
    AddCommonField(t, QStringLiteral("EXTERNAL_ID"), ftWideString, mbctExternalID, LC("Внеш. ключ"), true, 38);
    AddCommonField(t, QStringLiteral("RAW_NAME"), ftWideString, mbctName, LC("Наименование"), true, 128);
    TField& price = AddCommonField(t, QStringLiteral("RAW_PRICE"), ftBCD, mbctPrice,
                                   Fmt(LC("Цена 1 т., %s"), FDM.Host().CurrencyShortName));
    price.OnChange = [this](TField* f) {
        if (!FDM.IsLoading())
            FDM.FieldDataChange(f);
    };
    // Hides the price whatever the cell holds. RawGridRows also leaves the cell null in this case,
    // so the value does not reach the table through the row either.
    if (!FDM.AllowedShowRcpPrices())
        price.OnGetText = [](TField*, QString& text, bool) { text = LC("'недоступно'"); };
    const QString kind = FDM.IsRacion() ? LC("Рацион") : LC("Рецепт");
    AddRcpFields(t, {{"CONCENTRATE", LC("Конц."), mbctConc, ftBoolean},
                     {"PERCENT", kind + QStringLiteral(", ") + FMeaUnitMark, mbctPercent, ftFloat},
                     {"CONC_PCT", LC("В конц."), mbctConcPct, ftFloat},
                     {"MIN", LC("Мин., ") + FMeaUnitMark, mbctMinPercent, ftFloat},
                     {"MAX", LC("Макс., ") + FMeaUnitMark, mbctMaxPercent, ftFloat}});
    // A second call, so these columns come after the first family of the last recipe and are not
    // mixed in with each recipe's shares and limits.
    AddRcpFields(t, {{"MINUSPRICE", LC("↓ % ввода"), mbctMinusPrice, ftFloat},
                     {"PLUSPRICE", LC("↑ % ввода"), mbctPlusPrice, ftFloat},
                     {"SHADOWPRICE", LC("Макс. цена"), mbctMaxPrice, ftFloat}});
    // The highest price at which a raw stays in the recipe, in whole money.
    for (const auto& f : t.Fields())
        if (f->Tag() == mbctMaxPrice)
            f->SetDisplayFormat(QStringLiteral("#,##0"));
    for (int i = 0; i < FDM.RcpCount(); ++i) {
        const int id = FDM.GetRcp(i)->RcpID();
        // Helper columns that hold a recipe's rounding and limit type for the row. They are hidden
        // and get no OnChange, so writing them never reaches FieldDataChange.
        for (const auto& [suffix, kindOf] : {std::pair{"RND", mbctRoundDigit}, std::pair{"LIMIT_TYPE", mbctLimitType}}) {
            TField& f = t.AddField(QStringLiteral("RCP%1_%2").arg(id).arg(QLatin1String(suffix)), ftInteger);
            f.SetTag(kindOf);
            f.SetVisible(false);
            FFieldsCache.AddRcpField(i, &f);
        }
        // Only a ration has this column, and FillRawRowValues writes the cell under the same
        // IsRacion condition.
        if (FDM.GetRcp(i)->IsRacion()) {
            TField& sv = t.AddField(QStringLiteral("RCP%1_SV").arg(id), ftFloat);
            sv.SetTag(mbctSV);
            sv.SetDisplayLabel(LC("СВ, кг"));
            FFieldsCache.AddRcpField(i, &sv);
        }
    }
    // The SV columns were added without AddRcpFields and so have no text handler yet. The loop
    // goes over the fields existing at this point, so it has to stay below the code that creates
    // them.
    for (const auto& f : t.Fields())
        if (f->Tag() == mbctPercent || f->Tag() == mbctSV)
            f->OnGetText = [this](TField* fld, QString& text, bool display) {
                PercentGetText(fld, text, display, mdstMultiblendData);
            };
    AddCommonField(t, QStringLiteral("RAWTOTALQNT"), ftFloat, mbctRawTotalQNT, LC("Кол-во, т."))
        .SetDisplayFormat(QStringLiteral("#,##0.000"));
    AddCommonField(t, QStringLiteral("IS_INNER_DOSE"), ftBoolean, mbctInnerDose, {}, false);
    AddCommonField(t, kConcRcpID, ftInteger, mbctConcentrateRcpID, {}, false);
    AddCommonField(t, QStringLiteral("IS_UNUSED_RAW"), ftBoolean, mbctIsUnusedRaw, {}, false);
    AddCommonField(t, QStringLiteral("FeedPrgRawMin"), ftFloat, mbctFeedPrgRawMin, LC("Мин., т."), false);
    AddCommonField(t, QStringLiteral("FeedPrgRawMax"), ftFloat, mbctFeedPrgRawMax, LC("Макс., т."), false);
    AddCommonField(t, QStringLiteral("MPRICE_GLOB_RESTR"), ftFloat, mbctMinusPriceGlobalRestrict, LC("↓ огранич."))
        .SetDisplayFormat(QStringLiteral("#,##0"));
    AddCommonField(t, QStringLiteral("PPRICE_GLOB_RESTR"), ftFloat, mbctPlusPriceGlobalRestrict, LC("↑ огранич."))
        .SetDisplayFormat(QStringLiteral("#,##0"));
    AddCommonField(t, QStringLiteral("COMP_REJ"), ftFloat, mbctCompRejectionGlobalRestrict, LC("Отказ от огранич."))
        .SetDisplayFormat(QStringLiteral("#,##0"));
    AddCommonField(t, QStringLiteral("GLOB_LIMIT_TYPE"), ftInteger, mbctGlobalRestrictLimitType, {}, false);
    // Called last, so that the module finds all the columns above already in place when it adjusts
    // them.
    FDM.SetupRawGridFields();
}

void TMultiBlendGrids::CreateRcpQntGridFields()
{
    TMemTableEh& t = mdsRcpQntGridData;
    // These columns get neither a tag nor a cache entry. RcpQntGridRows finds them by name, so a
    // renamed column must be renamed there too.
    const auto add = [&t](const char* name, TFieldType type, const QString& title = {}, int size = 0) -> TField& {
        TField& f = t.AddField(QLatin1String(name), type, size);
        if (!title.isEmpty())
            f.SetDisplayLabel(title);
        return f;
    };
    const QString currency = FDM.Host().CurrencyShortName;
    add("RCP_ID", ftInteger).SetVisible(false);
    add("RCP_NAME", ftWideString, LC("Рецепт"), 128);
    add("RCP_NUM", ftInteger, LC("№"));
    add("RCP_QNT", ftFloat, LC("Потребность корма, т"));
    add("RCP_COST", ftCurrency, QString(LC("Цена $CURRENCY$/т.")).replace(QStringLiteral("$CURRENCY$"), currency))
        .SetDisplayFormat(QStringLiteral("#,##0.00"));
    add("RCP_PREV_COST", ftCurrency, LC("Разница")).SetDisplayFormat(QStringLiteral("#,##0.00"));
    add("RCP_PROGNOSIS", ftFloat, LC("Прогноз"));
    add("RCP_COMMENT", ftWideString, LC("Комментарий"), 252);
    add("RCP_CALC_MODE", ftInteger, LC("Режим"));
    add("RCP_CALC_STATE", ftInteger, LC("Состояние"));
    add("RCP_IS_ECONOMICS", ftInteger);
    add("RCP_PRODTYPE", ftInteger).SetVisible(false);
    add("RCP_PRODTYPE_NAME", ftWideString, LC("Тип комбикорма"), 32);
    // Only the text is blank for a zero price; the cell itself keeps the 0 that RcpQntGridRows
    // puts there.
    for (const char* name : {"RCP_MIN_PRICE", "RCP_MAX_PRICE"})
        add(name, ftCurrency).OnGetText = [](TField* f, QString& text, bool) {
            text = f->IsNull() || f->AsFloat() == 0 ? QString() : Fmt(QStringLiteral("%n"), f->AsFloat());
        };
    add("RCP_PROD_ID", ftInteger).SetVisible(false);
    // A premix programme shows each premix's concentration (the others leave it empty).
    add("PRMX_CONCENTRARION", ftFloat, LC("Конц."));
    add("RCP_PROD_NAME", ftWideString, LC("Тип продукции"), 32);
    add("RCP_HEAD_NUMBER", ftInteger, LC("Голов"));
    add("RCP_SUPP_NUMBER", ftWideString, {}, 32);
    add("RCP_COST_W_LOST", ftCurrency,
        QString(LC("Цена с уч. потерь $CURRENCY$/т.")).replace(QStringLiteral("$CURRENCY$"), currency))
        .SetDisplayFormat(QStringLiteral("#,##0.00"));
    add("RCP_BEAST_ID", ftInteger).SetVisible(false);
    add("RCP_BEAST_NAME", ftWideString, LC("Вид животных"), 64);
    t.CreateDataSet();
}

// --------------------------------------------------------------------- rows

void TMultiBlendGrids::FillRawRowValues(std::vector<QVariant>& row, int rawID, int concRcpIndex)
{
    // Fills the cells that depend on the recipes. For an ordinary raw all recipes are visited and
    // concRcpIndex is not used (the caller passes -1). For the virtual concentrate only the recipe
    // at concRcpIndex is visited, because each recipe's concentrate has a row of its own.
    const TMultiblendDataSetType t = mdstMultiblendData;
    double sum = 0;
    bool outerDose = false;
    bool concentrated = false;
    TRcpRaw* lastLine = nullptr;
    std::vector<std::pair<int, TRcpRaw*>> lines;
    for (int i = 0; i < FDM.RcpCount(); ++i) {
        if (rawID == RcpIDs::VirtualConcentrateRaw && i != concRcpIndex)
            continue;
        TMixedFeedRcpData* rcp = FDM.GetRcp(i);
        TRcpRaw* line = rcp->GetRawByID(rawID);
        if (!line)
            continue;
        lines.emplace_back(i, line);
        double pct = line->RawPct();
        // A line outside the inner dose is shown in grams per tonne: 1 % is 10 000 g/t, so a share
        // of 0.05 becomes 500. The cell then differs from the line's RawPct by this factor, and
        // whoever reads it back must allow for that.
        if (!line->IsInnerDoze()) {
            pct *= 10000;
            outerDose = true;
        }
        // The sum may mix percent with g/t, because it is only compared with zero below.
        sum += pct;
        concentrated = concentrated || line->Concentrated();
        PutCell(row, FFieldsCache.Rcp(i, t, mbctPercent), NullIfZero(pct));
        const auto* premixLine = dynamic_cast<const TPremixRaw*>(line);
        // In a premix the minimum is filled only for a premix line that is the filler or has a
        // primary nutrient. For its other lines the cell stays empty, even where the line holds a
        // minimum.
        if (!rcp->IsPremix() || (premixLine && (line->IsFiller() || line->PrimaryQltID() != 0)))
            PutCell(row, FFieldsCache.Rcp(i, t, mbctMinPercent), NullIfZero(line->RawMin()));
        PutCell(row, FFieldsCache.Rcp(i, t, mbctConcPct), NullIfZero(line->RawPctInConc()));
        PutCell(row, FFieldsCache.Rcp(i, t, mbctMaxPercent), NullIfZero(line->RawMax()));
        PutCell(row, FFieldsCache.Rcp(i, t, mbctMinusPrice), NullIfZero(line->PriceDeltaMin()));
        PutCell(row, FFieldsCache.Rcp(i, t, mbctPlusPrice), NullIfZero(line->PriceDeltaMax()));
        if (rcp->IsRacion())
            PutCell(row, FFieldsCache.Rcp(i, t, mbctSV), NullIfZero(line->DMValue()));
        PutCell(row, FFieldsCache.Rcp(i, t, mbctConc), line->Concentrated());
        PutCell(row, FFieldsCache.Rcp(i, t, mbctMaxPrice), NullIfZero(line->ShadowPrice()));
        PutCell(row, FFieldsCache.Rcp(i, t, mbctRoundDigit), NullIfZero(line->RoundDigits()));
        PutCell(row, FFieldsCache.Rcp(i, t, mbctLimitType), NullIfZero(line->LimitType()));
        // A common column written once per recipe, so the last recipe holding the raw decides the
        // value.
        PutCell(row, FFieldsCache.Common(t, mbctDocID), NullIfZero(line->DocID()));
        // Set only when the last recipe of the module holds the raw. Otherwise the sequence number
        // the caller has already put into the row stays.
        if (i == FDM.RcpCount() - 1)
            lastLine = line;
    }
    // A raw counts as unused when its shares are zero in all the recipes and none of its lines is
    // outside the inner dose. One such line keeps the row in use even with a share of 0.
    const bool unused = sum == 0 && !outerDose;
    PutCell(row, FFieldsCache.Common(t, mbctIsUnusedRaw), unused);
    // A second pass, because "unused" and "concentrated" are known only after all the recipes have
    // been seen. It must also come before SortingValue is read below, so that the value is taken
    // with the new sort options set.
    for (auto& [index, line] : lines) {
        if (rawID != RcpIDs::VirtualConcentrateRaw) {
            line->SetRawSortOptions(rsonRawNotUsed, unused);
            line->SetRawSortOptions(rsonInConcentrate, FRawDisplayMode == rdmConcentrateFull && concentrated);
        }
        FDM.FillRawRowFields(row, index, *line);
    }
    if (lastLine)
        PutCell(row, FFieldsCache.Common(t, mbctSeqID), lastLine->SortingValue());
}

TGridRows TMultiBlendGrids::RawGridRows()
{
    // Merges the recipes' lines into one row per raw, followed by one concentrate row per recipe
    // that has such a line. Building the rows is not a pure read: it sets sort options on the
    // lines, reports a found concentrate and switches off an option of the recipes.
    const TMultiblendDataSetType t = mdstMultiblendData;
    struct TEntry {
        int SequenceID;
        TRcpRaw* Line;
    };
    std::map<int, TEntry> entries;
    bool concentrate = false;
    for (int i = 0; i < FDM.RcpCount(); ++i) {
        const TRcpRawList& list = FDM.GetRcp(i)->RawList();
        for (int k = 0; k < list.Count(); ++k) {
            TRcpRaw* line = list.Items(k);
            const int id = line->RawID();
            // The concentrate is only noted here. Its lines are not merged by raw ID, since each
            // recipe gets its own row further down.
            if (id == RcpIDs::VirtualConcentrateRaw) {
                concentrate = true;
                continue;
            }
            if (id == SkippedRawID)
                continue;
            // The first recipe holding the raw gives the sequence number and the last one gives
            // the line for name, price and key. With raw 5 at position 3 in the first recipe and 7
            // in the second, the row starts with 3 and shows the second recipe's name and price.
            auto [it, added] = entries.try_emplace(id, TEntry{line->SequenceID(), line});
            if (!added)
                it->second.Line = line;
        }
    }
    // The map yields the raws by ascending ID and the sort is stable, so raws with equal sequence
    // numbers stay in ID order and do not change places between builds.
    std::vector<std::pair<int, TEntry>> ordered(entries.begin(), entries.end());
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.second.SequenceID < b.second.SequenceID; });
    const int width = mdsMultiBlendData.FieldCount();
    TGridRows rows;
    rows.reserve(ordered.size() + (concentrate ? size_t(FDM.RcpCount()) : 0));
    for (const auto& [rawID, entry] : ordered) {
        if (rawID == PhytaseEffectRawID)
            continue;
        TRcpRaw* line = entry.Line;
        std::vector<QVariant> row(static_cast<size_t>(width));
        PutCell(row, FFieldsCache.Common(t, mbctID), rawID);
        PutCell(row, FFieldsCache.Common(t, mbctSeqID), entry.SequenceID);
        PutCell(row, FFieldsCache.Common(t, mbctExternalID), line->ExternalID());
        // The full name is used for a line with a document ID or when the host asks for full
        // names; otherwise the short name is shown.
        PutCell(row, FFieldsCache.Common(t, mbctName),
                line->DocID() != 0 || FDM.Host().UseRawFullNameInWindows ? line->RawName() : line->RawShortName());
        PutCell(row, FFieldsCache.Common(t, mbctPrice),
                FDM.AllowedShowRcpPrices() ? QVariant(line->RawPrice()) : QVariant());
        PutCell(row, FFieldsCache.Common(t, mbctInnerDose), line->IsInnerDoze());
        FillRawRowValues(row, rawID, -1);
        PutCell(row, FFieldsCache.Common(t, mbctRawTotalQNT), NullIfZero(FDM.Costs().GetRawTotalQnt(rawID, 0)));
        rows.push_back(std::move(row));
    }
    // Reported before HasConcentrate is asked on the next line, so a concentrate line met in this
    // pass is already known there.
    if (concentrate)
        FDM.Concentrate().LineFound();
    if (FDM.Concentrate().HasConcentrate())
        for (int i = 0; i < FDM.RcpCount(); ++i) {
            TMixedFeedRcpData* rcp = FDM.GetRcp(i);
            // Done before the line is looked up, so it also applies to a recipe that turns out to
            // have no concentrate line.
            rcp->Options().SetCalcConcentrates(false);
            TRcpRaw* line = rcp->GetRawByID(RcpIDs::VirtualConcentrateRaw);
            if (!line)
                continue; // a recipe without its concentrate line shows no concentrate row
            std::vector<QVariant> row(static_cast<size_t>(width));
            PutCell(row, FFieldsCache.Common(t, mbctSeqID), ConcentrateSeqBase + i);
            PutCell(row, FFieldsCache.Common(t, mbctID), RcpIDs::VirtualConcentrateRaw);
            PutCell(row, FFieldsCache.Common(t, mbctConcentrateRcpID), rcp->RcpID());
            PutCell(row, FFieldsCache.Common(t, mbctInnerDose), line->IsInnerDoze());
            PutCell(row, FFieldsCache.Common(t, mbctPrice),
                    FDM.AllowedShowRcpPrices() ? QVariant(line->RawPrice()) : QVariant());
            PutCell(row, FFieldsCache.Common(t, mbctName), Fmt(LC("Концентрат %s"), rcp->Doc().STRNUM));
            FillRawRowValues(row, RcpIDs::VirtualConcentrateRaw, i);
            // Set a second time on purpose. For the last recipe FillRawRowValues has just replaced
            // the number with the line's SortingValue, which would take the row out of the block
            // that starts at ConcentrateSeqBase.
            PutCell(row, FFieldsCache.Common(t, mbctSeqID), ConcentrateSeqBase + i);
            // FillRawRowValues has put the line's own flag here; the concentrate's row shows it as
            // false whatever the line says.
            PutCell(row, FFieldsCache.Rcp(i, t, mbctConc), false);
            rows.push_back(std::move(row));
        }
    return rows;
}

TGridRows TMultiBlendGrids::RcpQntGridRows()
{
    TMemTableEh& t = mdsRcpQntGridData;
    const auto slot = [&t](const char* name) { return static_cast<size_t>(t.FieldByName(QLatin1String(name)).Index()); };
    // Positions of the designed columns, found once per build.
    const size_t id = slot("RCP_ID"), name = slot("RCP_NAME"), num = slot("RCP_NUM"), qnt = slot("RCP_QNT"),
                 cost = slot("RCP_COST"), prev = slot("RCP_PREV_COST"), prognosis = slot("RCP_PROGNOSIS"),
                 comment = slot("RCP_COMMENT"), mode = slot("RCP_CALC_MODE"), state = slot("RCP_CALC_STATE"),
                 economics = slot("RCP_IS_ECONOMICS"), prodType = slot("RCP_PRODTYPE"),
                 minPrice = slot("RCP_MIN_PRICE"), maxPrice = slot("RCP_MAX_PRICE"), prodID = slot("RCP_PROD_ID"),
                 prodName = slot("RCP_PROD_NAME"), heads = slot("RCP_HEAD_NUMBER"),
                 suppNumber = slot("RCP_SUPP_NUMBER"), wLost = slot("RCP_COST_W_LOST"), beast = slot("RCP_BEAST_ID"),
                 beastName = slot("RCP_BEAST_NAME");
    // Without a recipe context in the host there is no dictionary, and the animal names simply
    // stay empty.
    const TBeastDct* kinds = FDM.Host().Rcp ? FDM.Host().Rcp->Raws().BeastDct() : nullptr;
    TGridRows rows;
    for (const auto& rcp : FDM.Recipes()) {
        std::vector<QVariant> row(static_cast<size_t>(t.FieldCount()));
        row[id] = rcp->RcpID();
        row[name] = RcpNumberText(*rcp);
        row[num] = rcp->Header().DOC_NUM();
        row[qnt] = rcp->Header().ProdQnt();
        const double out = rcp->OutCost();
        row[cost] = out;
        // The difference is shown only when both costs are known. With 100 before and 103.5 now
        // the cell gets 3.5; if either is 0 it stays null, so a recipe not yet costed does not
        // show its whole price as a change.
        if (rcp->Prices().PrevOutCost() != 0 && out != 0)
            row[prev] = out - rcp->Prices().PrevOutCost();
        if (OnPrognosisQuery) {
            // The handler may leave the value alone; the 0 set here then becomes an empty cell.
            double value = 0;
            OnPrognosisQuery(rcp->RcpID(), value);
            row[prognosis] = NullIfZero(value);
        }
        row[comment] = rcp->Header().COMMENT();
        row[mode] = static_cast<int>(rcp->Calc().CalcMode());
        row[state] = static_cast<int>(rcp->Calc().CalcState());
        row[economics] = rcp->Header().IsEconomics() ? 1 : 0;
        row[prodType] = rcp->Header().ProdTypeID();
        row[minPrice] = rcp->MinPrice();
        row[maxPrice] = rcp->MaxPrice();
        row[prodID] = rcp->Header().ProdID();
        // The product by its name (its code where it has no name).
        const TProd* prod = rcp->Header().CurrProd();
        row[prodName] = prod && !prod->Name().isEmpty() ? prod->Name() : rcp->Header().KPROD();
        row[heads] = rcp->Header().HeadNumber();
        row[suppNumber] = rcp->Doc().SuppNumber;
        row[wLost] = FDM.Costs().GetCostWLost(rcp->RcpID());
        row[beast] = rcp->Header().BeastType();
        if (const TBeast* kind =
                kinds && rcp->Header().BeastType() != 0 ? kinds->Find(rcp->Header().BeastType()) : nullptr)
            row[beastName] = kind->Name();
        // Called after the common cells are filled, so what the module writes for its own columns
        // is not overwritten.
        FDM.FillRcpHeaderRow(row, *rcp);
        rows.push_back(std::move(row));
    }
    return rows;
}

// ------------------------------------------------------------------ rebuild

void TMultiBlendGrids::FillTable(TMemTableEh& table, TGridRows rows, const QString& sortOrder)
{
    // Replaces the whole content of the table. The rows are taken by value, so a caller that is
    // done with them can move them in.
    if (!table.Active())
        table.CreateDataSet();
    table.EmptyTable();
    table.Filtering().SetSortOrder(sortOrder);
    table.AppendRows(std::move(rows));
}

TGridRowSyncResult TMultiBlendGrids::SyncTable(TMemTableEh& table, const TGridRows& rows, const QStringList& keys,
                                               const QStringList& sortKeys, int onlyRcp)
{
    // A table that is not open is left alone, and the default result is returned in place of a
    // comparison.
    if (!table.Active())
        return {};
    std::vector<const TField*> keyFields;
    TGridRowSyncOptions options;
    for (const QString& k : keys)
        keyFields.push_back(&table.FieldByName(k));
    for (const QString& k : sortKeys)
        options.SortFields.push_back(&table.FieldByName(k));
    if (onlyRcp >= 0) {
        // The other recipes' columns keep their cells; rows may not come or go.
        const TMultiblendDataSetType type = DataSetType(table);
        // Starts with all columns compared and then takes out the blocks of the other recipes.
        // With three recipes and onlyRcp 1, blocks 0 and 2 are excluded, while block 1 and the
        // common columns are still updated. A kind with a negative index has no column in this
        // table.
        options.Compared.assign(static_cast<size_t>(table.FieldCount()), true);
        options.RowsMayChange = false;
        for (int i = 0; i < FFieldsCache.RcpBlockCount(); ++i)
            for (int kind = 0; kind < MultiBlendCollumnTypeCount && i != onlyRcp; ++kind)
                if (const int index = FFieldsCache.Rcp(i, type, TMultiBlendCollumnType(kind)).Index; index >= 0)
                    options.Compared[static_cast<size_t>(index)] = false;
    }
    return SyncGridRows(table, keyFields, rows, options);
}

void TMultiBlendGrids::SyncQltTables(int onlyRcp)
{
    // The limit is kept in a member while the rows are built, and the scope exit puts it back to
    // -1 (all recipes) even when an exception leaves the method. Otherwise a later full build
    // would start with the old limit.
    FOnlyRcp = onlyRcp;
    const auto all = ScopeExit([this] { FOnlyRcp = -1; });
    const QStringList qltKeys{QStringLiteral("QLT_ID"), QStringLiteral("QLT_ID_2"), QStringLiteral("FMNT_AFFECTED")};
    const QStringList qltSort{QStringLiteral("QLT_ADD_SEQ_1"), QStringLiteral("QLT_SEQ_ID")};
    const QStringList relKeys{QStringLiteral("QLT_ID"), QStringLiteral("QLT_ID_2")};
    TGridRows relRows;
    AppendRelRows(relRows, mdstRcpRelData);
    // Both tables sync before the rows are compared.
    const bool qltRowsDiffer = SyncTable(mdsRcpQltData, QltGridRows(), qltKeys, qltSort, onlyRcp).RowsDiffer;
    const bool relRowsDiffer = SyncTable(mdsRcpRelData, relRows, relKeys, {}, onlyRcp).RowsDiffer;
    if (qltRowsDiffer || relRowsDiffer) {
        // A nutrient came or went: every recipe's cells of the new rows.
        FOnlyRcp = -1;
        // The ratio rows are built again after the limit has been lifted; relRows was made under
        // it and cannot be used for the full sync.
        TGridRows allRel;
        AppendRelRows(allRel, mdstRcpRelData);
        SyncTable(mdsRcpQltData, QltGridRows(), qltKeys, qltSort);
        SyncTable(mdsRcpRelData, allRel, relKeys, {});
    }
}

void TMultiBlendGrids::RestoreCursor(TMemTableEh& table, const QString& keyFields, const QVariant& key)
{
    if (!table.Active() || table.IsEmpty())
        return;
    // A row that has gone, or no remembered key, puts the cursor on the first row.
    if (key.isNull() || !table.Locate(keyFields, key))
        table.First();
}

void TMultiBlendGrids::SortRawGrid()
{
    // The sequence number always stays the first key, and the print settings only order rows that
    // share it. They apply to a single-recipe module that is not a premix. With descending order
    // alone and recipe 17 the result is "RAW_SEQ_ID;RCP17_PERCENT desc".
    QString order = kRawSeqID;
    const TRcpSettings& settings = FDM.Host().Rcp->Settings();
    if (FDM.IsSingleRcpModule() && !FDM.IsPremix()
        && (settings.PrintRawInDescendingOrder || settings.PrintRawInExternalIdOrder)) {
        for (const auto& f : mdsMultiBlendData.Fields())
            if ((f->Tag() == mbctPercent && settings.PrintRawInDescendingOrder)
                || (f->Tag() == mbctExternalID && settings.PrintRawInExternalIdOrder)) {
                order += QStringLiteral(";") + f->FieldName();
                break;
            }
        if (settings.PrintRawInDescendingOrder)
            order += QStringLiteral(" desc");
    }
    mdsMultiBlendData.Filtering().SetSortOrder(order);
}

void TMultiBlendGrids::BuildData(bool resetFields, int rawID)
{
    // While building is disabled the call only leaves a note. EnableBuildData makes up for it with
    // one build that keeps the columns and the current raw, whatever arguments were passed here.
    if (IsBuildDataDisabled()) {
        FNeedBuildData = true;
        return;
    }
    FResetFields = resetFields;
    const auto currentKey = [](TMemTableEh& table, const QString& keys) {
        return table.Active() && !table.IsEmpty() ? table.FieldValues(keys) : QVariant();
    };
    // The keys are read before the tables are emptied, since the cursors are lost with the rows. A
    // rawID passed by the caller takes precedence over the current row.
    const QVariant rawKey = rawID != 0 ? QVariant(rawID) : currentKey(mdsMultiBlendData, kRawID);
    const QVariant qltKey = currentKey(mdsRcpQltData, QStringLiteral("QLT_ID"));
    const QVariant relKey = currentKey(mdsRcpRelData, QStringLiteral("QLT_ID;QLT_ID_2"));
    QList<TDataSet*> tables{&mdsMultiBlendData, &mdsRcpQltData, &mdsRcpRelData, &mdsRcpQntGridData, &mdsSections};
    // Loading keeps the OnChange handlers quiet while cells are written, and the disabled controls
    // keep the screen from following each step.
    FDM.BeginLoading();
    for (TDataSet* t : tables)
        t->DisableControls();
    // Runs when the method is left, also by an exception. The events at the end of the method are
    // therefore raised while loading is still on and the controls are still disabled.
    const auto finish = ScopeExit([&] {
        for (TDataSet* t : tables)
            t->EnableControls();
        FDM.EndLoading();
        FDM.RawQlt().RefreshCurrentRawQlt();
    });
    ++FBuildCount;
    // The raw grid.
    if (FResetFields || mdsMultiBlendData.FieldCount() == 0) {
        if (mdsMultiBlendData.Active())
            mdsMultiBlendData.Close();
        // The cache refers to the fields destroyed here, so it has to be reset before
        // CreateRawGridFields registers the new ones. Nothing may look up a raw grid column in
        // between.
        mdsMultiBlendData.ClearFields();
        // The order named the old fields (a recipe's share column): it is
        // set again for the new ones below.
        mdsMultiBlendData.Filtering().SetSortOrder({});
        FFieldsCache.Reset(mdstMultiblendData);
        CreateRawGridFields();
    }
    FillTable(mdsRcpQntGridData, RcpQntGridRows(), {});
    FillTable(mdsMultiBlendData, RawGridRows(), {});
    // Comes after the fill, because FillTable sets the order it is given, here an empty one.
    SortRawGrid();
    FDM.PriceLists().RefreshUsedHotRawLists(false);
    // The nutrient and ratio grids, and the sections of rations.
    for (TMemTableEh* t : {&mdsRcpQltData, &mdsRcpRelData})
        if (FResetFields || t->FieldCount() == 0)
            CreateQltGridFields(*t);
    // The read-only marks would stand in the way of filling. They are lifted for all columns here
    // and set again once the rows and cursors are in place.
    SetFieldsReadOnly(false);
    FillTable(mdsRcpQltData, QltGridRows(), QStringLiteral("QLT_ADD_SEQ_1;QLT_ADD_SEQ_2;QLT_SEQ_ID"));
    TGridRows relRows;
    AppendRelRows(relRows, mdstRcpRelData);
    FillTable(mdsRcpRelData, std::move(relRows), QStringLiteral("QLT_SEQ_ID"));
    // The columns of the sections are created anew on each build, whether or not resetFields was
    // asked for.
    if (FDM.IsRacion()) {
        if (mdsSections.Active())
            mdsSections.Close();
        mdsSections.ClearFields();
        CreateSectionFields();
        FillTable(mdsSections, SectionRows(), {});
    }
    RestoreCursor(mdsMultiBlendData, kRawID, rawKey);
    RestoreCursor(mdsRcpQltData, QStringLiteral("QLT_ID"), qltKey);
    RestoreCursor(mdsRcpRelData, QStringLiteral("QLT_ID;QLT_ID_2"), relKey);
    // The header grid follows the active recipe and not its former row; without an active recipe
    // it goes to the first row.
    RestoreCursor(mdsRcpQntGridData, kRcpID, FDM.ActiveRcp() ? QVariant(FDM.ActiveRcp()->RcpID()) : QVariant());
    SetFieldsReadOnly(true);
    FResetFields = false;
    FNeedBuildData = false;
    if (OnPriceChange)
        OnPriceChange();
    if (OnPercentChange)
        OnPercentChange();
    if (OnAfterBuildData)
        OnAfterBuildData();
}

void TMultiBlendGrids::EnableBuildData(bool doNotBuildData)
{
    // Disabling can be nested, and only the call that brings the counter to 0 goes on. After two
    // disables the first enable goes from 2 to 1 and returns, and the second builds once for all
    // the requests made meanwhile. A surplus enable stays at 0.
    FBuildDataCnt = std::max(0, FBuildDataCnt - 1);
    if (FBuildDataCnt > 0)
        return;
    if (FNeedBuildData && !doNotBuildData)
        BuildData(false, 0);
    // With doNotBuildData the pending request is dropped, not kept for later.
    FNeedBuildData = false;
}

void TMultiBlendGrids::ShowRecipeChanges(TMixedFeedRcpData* changedRcp)
{
    if (IsBuildDataDisabled()) {
        FNeedBuildData = true;
        return;
    }
    // The narrow update needs columns that fit the recipes. If a third recipe joins while the
    // cache has two blocks, there are no columns to write it to, and everything is rebuilt with
    // new fields.
    if (!mdsMultiBlendData.Active() || FFieldsCache.RcpBlockCount() != FDM.RcpCount()) {
        BuildData(true);
        return;
    }
    // Values written by the sync must not come back through OnChange as edits, so loading is
    // switched on first and switched off again however the method ends.
    FDM.BeginLoading();
    const auto endLoading = ScopeExit([this] { FDM.EndLoading(); });
    SetFieldsReadOnly(false);
    SyncTable(mdsRcpQntGridData, RcpQntGridRows(), {kRcpID}, {});
    SyncTable(mdsMultiBlendData, RawGridRows(), {kRawID, kConcRcpID}, {kRawSeqID});
    // Only the nutrient and ratio grids are narrowed to the changed recipe; a null changedRcp
    // means all of them. The header and raw grids are compared in full.
    SyncQltTables(changedRcp ? FDM.IndexOfRcp(changedRcp) : -1);
    if (FDM.IsRacion())
        SyncTable(mdsSections, SectionRows(), {QStringLiteral("SECTION_ID"), kRcpID}, {});
    SetFieldsReadOnly(true);
    if (OnPercentChange)
        OnPercentChange();
}

void TMultiBlendGrids::SetFieldsReadOnly(bool apply)
{
    // Kinds that stay editable in visible columns. Shares and SV are missing from the list because
    // they depend on the recipe and are decided separately below.
    static const QList<int> writable{mbctPrice, mbctMinPercent, mbctMaxPercent, mbctPrint, mbctBalance,
                                     mbctRoundDigit, mbctConc, mbctActivity, mbctNorm, mbctInFeed, mbctRawRatio,
                                     mbctFeedPrgRawMin, mbctFeedPrgRawMax};
    for (TMemTableEh* table : {&mdsMultiBlendData, &mdsRcpQltData}) {
        const bool qltGrid = table == &mdsRcpQltData;
        for (const auto& f : table->Fields()) {
            if (!apply) {
                f->SetReadOnly(false);
                continue;
            }
            // In the nutrient grid these columns are read-only; in the raw grid they can be typed
            // only while their recipe is in manual modification. The recipe is found through the
            // column's name, and a column that leads to no recipe keeps the state it had.
            if (f->Tag() == mbctPercent || f->Tag() == mbctSV) {
                if (const TMixedFeedRcpData* rcp = GetFieldRcp(f.get()))
                    f->SetReadOnly(qltGrid || !rcp->Calc().ManualModifiedRcp());
                continue;
            }
            // Hidden columns remain writable, since the user cannot reach them and code may still
            // have to set them.
            f->SetReadOnly(f->Visible() && !writable.contains(f->Tag()));
        }
    }
}

void TMultiBlendGrids::ShowRawDisplayMode(TRawDisplayMode mode)
{
    // Choosing the mode already shown costs no rebuild.
    if (mode == FRawDisplayMode)
        return;
    FRawDisplayMode = mode;
    BuildData(false, 0);
}

void TMultiBlendGrids::SetSortingBalansedQltFirst(bool value)
{
    FSortingBalansedQltFirst = value;
    BuildData(false, 0);
}

void TMultiBlendGrids::SetShowRelationsInQltList(bool value)
{
    FShowRelationsInQltList = value;
    BuildData(false, 0);
}

int TMultiBlendGrids::GetRcpIDByFieldName(const QString& name)
{
    // RCP12_PERCENT has its underscore at 5, so the two characters from position 3 give 12. Header
    // columns such as RCP_QNT leave an empty text and CONC_RCPID leaves "C"; neither is a number,
    // so both give 0, which GetFieldRcp takes as "no recipe".
    const qsizetype underscore = name.indexOf(QLatin1Char('_'));
    if (!name.contains(QStringLiteral("RCP")) || underscore < 0)
        return 0;
    bool ok = false;
    const int id = name.mid(3, underscore - 3).toInt(&ok);
    return ok ? id : 0;
}

TMixedFeedRcpData* TMultiBlendGrids::GetFieldRcp(const TField* field) const
{
    const int id = field ? GetRcpIDByFieldName(field->FieldName()) : 0;
    return id == 0 ? nullptr : FDM.GetRcpByID(id);
}

void TMultiBlendGrids::PercentGetText(TField* field, QString& text, bool displayText, TMultiblendDataSetType type)
{
    // The editor gets the stored value without the display rounding, so opening a cell and leaving
    // it does not cut off digits.
    if (!displayText) {
        text = field->IsNull() ? QString() : field->AsString();
        return;
    }
    const double value = field->IsNull() ? 0 : field->AsFloat();
    // The raw grid leaves a zero share blank and shows three decimals otherwise, while the
    // nutrient grids below print "0".
    if (type == mdstMultiblendData) {
        text = value == 0 ? QString() : FloatToStrF(value, TFloatFormat::ffNumber, 15, 3);
        return;
    }
    if (value == 0) {
        text = QStringLiteral("0");
        return;
    }
    // The number of decimals comes from the recipe's own rounding column in the current row, and 0
    // is used where it is missing or null. A value of 18.256 with 2 digits is shown as 18.26,
    // padded to a width of 8.
    const int index = FDM.IndexOfRcp(GetFieldRcp(field));
    const TFieldsCache::TEntry& rnd = FFieldsCache.Rcp(index, type, mbctRoundDigit);
    const int digits = rnd.Field && !rnd.Field->IsNull() ? rnd.Field->AsInteger() : 0;
    text = Format(QStringLiteral("%8.*n"), {digits, value});
}

// -------------------------------------------------------------- current rows

TRcpRaw* TMultiBlendGrids::GetCurrentRaw() const
{
    FDM.CheckLoaded();
    if (!mdsMultiBlendData.Active() || mdsMultiBlendData.IsEmpty())
        return nullptr;
    const TField* id = FFieldsCache.CommonField(mdstMultiblendData, mbctID);
    // The row supplies only the ID; the line is taken from the active recipe. A row can be there
    // because of another recipe, so a row under the cursor does not mean that the active recipe
    // holds this raw.
    return id ? FDM.GetRcpRawByID(FDM.ActiveRcp(), id->AsInteger()) : nullptr;
}

TRcpQlt* TMultiBlendGrids::GetCurrentRcpQlt() const
{
    const TField* id = FFieldsCache.CommonField(mdstRcpQltData, mbctID);
    if (!FDM.ActiveRcp() || !id || !mdsRcpQltData.Active() || mdsRcpQltData.IsEmpty())
        return nullptr;
    return FDM.ActiveRcp()->GetQltByID(id->AsInteger());
}

void TMultiBlendGrids::ShowRecipeChangesOnRaw(int rawID)
{
    ShowRecipeChanges();
    // The cursor is moved only when the sync has left it on another raw, which avoids a needless
    // scroll. A rawID of 0 leaves it where it is.
    if (rawID != 0 && mdsMultiBlendData.Active() && !mdsMultiBlendData.IsEmpty()
        && mdsMultiBlendData.FieldByName(QStringLiteral("RAW_ID")).AsInteger() != rawID)
        mdsMultiBlendData.Locate(QStringLiteral("RAW_ID"), rawID);
}

void TMultiBlendGrids::LocateRawRow(int rawID)
{
    // While loading is on only the tables are brought up to date; otherwise the active recipe is
    // revalued, and without one nothing happens.
    if (FDM.IsLoading())
        ShowRecipeChanges();
    else if (FDM.ActiveRcp())
        FDM.RevalueRcp(*FDM.ActiveRcp());
}

TMemTableEh& TMultiBlendGrids::RelationTable()
{
    return FShowRelationsInQltList ? mdsRcpQltData : mdsRcpRelData;
}
