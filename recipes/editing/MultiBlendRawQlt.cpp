// The nutrient values of one raw material beside the raw grid: of the
// active recipe's line under the raw grid's cursor, or of a raw of the
// recipe's price list or of the dictionary while a source list is browsed;
// and, row by row, whether a value may be edited. The table follows the raw grid's cursor 300 ms after
// the last move, so that fast scrolling refreshes it once.
#include "recipes/editing/MultiBlendRawQlt.h"

#include "recipes/editing/AbstMultiBlendDM.h"

#include "dictionaries/raw/NestedIngredients.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/RawQlt.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "recipes/model/RcpContext.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/model/RcpRawQlt.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <map>
#include <set>

namespace {

// The columns of the table, in their order.
enum TRawQltColumn {
    // These numbers index both the row vectors and the table's fields, so the order must match the
    // order in which CreateRawQltFields adds the fields. A column inserted in one place only would
    // shift every value after it.
    rqIsCalcByFormula, rqRawID, rqQltID, rqQltGroupID, rqFmntAffected, rqQltName, rqMeasureID, rqASV, rqMeasureName,
    rqQltVal, rqRoundDigits, rqCanEdit, rqSequenceID, rqColumnCount
};

// Subtracted from an ingredient's sequence number so that it sorts before the nutrients: 5 becomes
// -999999995, while the order among the ingredients stays as it was.
constexpr int kIngredientSeqShift = 1000000000;

// One row per nested ingredient, in grams per tonne, ahead of the nutrients.
void AppendIngredientRows(TGridRows& rows, const TNestedIngredientsList* ingredients, bool fullNames)
{
    if (!ingredients)
        return;
    for (int i = 0; i < ingredients->Count(); ++i) {
        const TNestedIngredient* entry = ingredients->Items(i);
        const TRaw* raw = entry->Ingredient();
        std::vector<QVariant> row(rqColumnCount);
        // A nutrient id of 0 marks an ingredient row; SetRawQltCanEdit relies on it to tell such
        // rows from repeated nutrients.
        row[rqQltID] = 0;
        row[rqRoundDigits] = 0;
        row[rqRawID] = raw->ID();
        row[rqQltName] = fullNames ? raw->RawName() : raw->RawShortName();
        row[rqMeasureName] = QStringLiteral("г/т");
        // One percent of a tonne is 10 kg, or 10000 g, so a share of 0.02 % is shown as 200.
        row[rqQltVal] = entry->Pct() * 10000;
        row[rqSequenceID] = raw->SequenceID() - kIngredientSeqShift;
        row[rqFmntAffected] = 0;
        rows.push_back(std::move(row));
    }
}

} // namespace

TMultiBlendRawQltTable::TMultiBlendRawQltTable(TAbstMultiBlendDM& dm) : FDM(dm)
{
    // Single-shot, so a pause in scrolling gives one refresh; RawGridScrolled starts it again on
    // the next move.
    FNavigationDelayTimer.setSingleShot(true);
    FNavigationDelayTimer.setInterval(NavigationDelay);
    QObject::connect(&FNavigationDelayTimer, &QTimer::timeout, [this] { RefreshCurrentRawQlt(); });
    // The fields must exist before the handlers below can be attached to them by name.
    CreateRawQltFields();
    mdsRawQltData.FieldByName(QStringLiteral("IS_CALC_BY_FORMULA")).OnChange = [this](TField* f) {
        RawQltCalcByFormulaChange(f);
    };
    // A source list's values are shown, not edited.
    mdsRawQltData.BeforeEdit = [this](TDataSet*) {
        // Loading is exempt, so that the program can still fill the table for a source list.
        // Otherwise Abort refuses the edit before it starts.
        if (!FDM.IsLoading() && FRawSrc != rsRcp)
            Abort();
    };
    // Inserting follows the same rule. The handler is copied here, so this line has to come after
    // the assignment above.
    mdsRawQltData.BeforeInsert = mdsRawQltData.BeforeEdit;
}

TMultiBlendRawQltTable::~TMultiBlendRawQltTable()
{
    // The timer's callback uses this object, so no refresh may still be pending while it is taken
    // down.
    FNavigationDelayTimer.stop();
}

void TMultiBlendRawQltTable::CreateRawQltFields()
{
    TMemTableEh& t = mdsRawQltData;
    t.AddField(QStringLiteral("IS_CALC_BY_FORMULA"), ftBoolean).SetDisplayLabel(LC("По формуле"));
    for (const char* hidden : {"RAW_ID", "QLT_ID", "QLT_GROUP_ID", "FMNT_AFFECTED"})
        t.AddField(QLatin1String(hidden), ftInteger).SetVisible(false);
    t.AddField(QStringLiteral("QLT_NAME"), ftWideString, 32).SetDisplayLabel(LC("Показатель"));
    // The unit's key, the digits and the edit flag serve the window; the user reads the rest.
    t.AddField(QStringLiteral("MEASURE_ID"), ftInteger).SetVisible(false);
    TField& asv = t.AddField(QStringLiteral("ASV"), ftFloat);
    asv.SetDisplayLabel(LC("Знач. на СВ"));
    t.AddField(QStringLiteral("MEASURE_NAME"), ftWideString, 16).SetDisplayLabel(LC("Ед. изм."));
    TField& value = t.AddField(QStringLiteral("QLT_VAL"), ftFloat);
    value.SetDisplayLabel(LC("Значение"));
    t.AddField(QStringLiteral("ROUND_DIGITS"), ftInteger).SetVisible(false);
    t.AddField(QStringLiteral("CAN_EDIT"), ftBoolean).SetVisible(false);
    t.AddField(QStringLiteral("SEQUENCE_ID"), ftInteger).SetVisible(false);
    for (TField* f : {&asv, &value}) {
        // Both value columns share one display rule and one change path. What the user types goes
        // on to the module, while changes made during loading or under FChangingRcpRawQlt are
        // dropped, so the table's own updates don't come back as edits.
        f->OnGetText = [this](TField* fld, QString& text, bool display) { RawQltValueGetText(fld, text, display); };
        f->OnChange = [this](TField* fld) {
            if (!FDM.IsLoading() && !FChangingRcpRawQlt)
                FDM.FieldDataChange(fld);
        };
    }
    t.CreateDataSet();
}

void TMultiBlendRawQltTable::RawQltValueGetText(TField* field, QString& text, bool displayText)
{
    // The editor gets the plain value; the formatting below is for display only.
    if (!displayText) {
        text = field->IsNull() ? QString() : field->AsString();
        return;
    }
    const double value = field->IsNull() ? 0 : field->AsFloat();
    // A zero is shown as an empty cell, the same as a missing value.
    if (value == 0) {
        text.clear();
        return;
    }
    const TField* digits = mdsRawQltData.Fields()[rqRoundDigits];
    // One decimal more than the nutrient's own digits is shown: 2 digits give three decimals, and
    // so does a row without digits.
    text = Format(QStringLiteral("%15.*n"), {(digits->IsNull() ? 2 : digits->AsInteger()) + 1, value});
}

void TMultiBlendRawQltTable::RawGridScrolled()
{
    // During loading the table is refreshed at once, with no wait for the timer.
    if (FDM.IsLoading()) {
        RefreshCurrentRawQlt();
        return;
    }
    // Stopping and starting again restarts the full delay, so only the last of several quick moves
    // leads to a refresh.
    FNavigationDelayTimer.stop();
    FNavigationDelayTimer.start();
}

void TMultiBlendRawQltTable::RefreshCurrentRawQlt()
{
    FNavigationDelayTimer.stop();
    // While the raw grid's controls are disabled its cursor may be passing through rows, so
    // nothing is read from it.
    if (FDM.Grids().mdsMultiBlendData.ControlsDisabled())
        return;
    // Repeats the last source and raw. For the recipe the stored raw id is 0, and the raw is taken
    // afresh from the grid's cursor.
    BuildRawQltData(FRawSrc, FRawSrcRawID);
    if (OnRawScroll && FDM.ActiveRcp() && FRawSrc == rsRcp)
        if (TRcpRaw* line = FDM.Grids().GetCurrentRaw())
            OnRawScroll(line);
}

void TMultiBlendRawQltTable::BuildRawQltData(TRawSrc source, int rawID)
{
    if (!FDM.ActiveRcp())
        return;
    FRawSrc = source;
    FRawSrcRawID = source == rsRcp ? 0 : rawID;
    int id = rawID;
    if (source == rsRcp) {
        // For the recipe the caller's raw id is ignored in favour of the grid's row. A closed or
        // empty grid gives 0.
        const TField* raw = FDM.Grids().FieldsCache().CommonField(mdstMultiblendData, mbctID);
        id = raw && FDM.Grids().mdsMultiBlendData.Active() && !FDM.Grids().mdsMultiBlendData.IsEmpty()
                 ? raw->AsInteger()
                 : 0;
    }
    BuildRawQltTable(id, source);
}

TGridRows TMultiBlendRawQltTable::RawQltRowsFromRcp(int rawID)
{
    TGridRows rows;
    TRcpRaw* line = FDM.ActiveRcp()->GetRawByID(rawID);
    if (!line)
        return rows;
    AppendIngredientRows(rows, line->NestedIngredientsIfMade(), FDM.Host().UseRawFullNameInWindows);
    const auto& displayed = FDM.ActiveRcp()->DisplayedQltList();
    for (const auto& qlt : FDM.ActiveRcp()->QltList()) {
        if (qlt->IsVirtualNutrient())
            continue;
        TRcpRawQlt* value = line->RawQltByID(qlt->ID());
        // A nutrient the line holds no value for gets no row here, unlike in the source lists,
        // where it appears with 0.
        if (!value)
            continue;
        // Besides the nutrients the recipe displays, a premix line also lists its trace elements,
        // dry matter is listed whenever the line has it, and a premix recipe adds what its wide
        // report prints.
        const bool listed = std::find(displayed.begin(), displayed.end(), qlt.get()) != displayed.end()
                            || (qlt->IsTraceElement() && line->IsPremix()) || qlt->ID() == RcpIDs::DryMatter
                            || (FDM.IsPremix() && qlt->PrintableForWideReport());
        if (!listed)
            continue;
        // Values are kept in the nutrient's base unit and shown in its current one.
        const double factor = qlt->BaseToCurrent();
        const auto makeRow = [&](bool enzymeRow) {
            std::vector<QVariant> row(rqColumnCount);
            row[rqFmntAffected] = enzymeRow ? 1 : 0;
            if (enzymeRow) {
                row[rqQltName] = qlt->QltName() + QStringLiteral("+Ф");
                row[rqQltVal] = value->Value() * factor;
                row[rqASV] = value->ValueInDM() * factor;
            } else {
                row[rqQltName] = qlt->QltName();
                // A virtual concentrate takes this figure from the nutrient itself rather than
                // from the line's value.
                row[rqQltVal] = (line->IsVirtualConcentrate() ? qlt->ValueInConc() : value->ValueWOFerment()) * factor;
                row[rqASV] = value->GetValueInDMWOFerment() * factor;
            }
            row[rqRawID] = rawID;
            row[rqQltID] = qlt->ID();
            row[rqRoundDigits] = qlt->RoundDigits();
            row[rqQltGroupID] = qlt->GroupID();
            row[rqMeasureID] = qlt->CurrentMeasureID() ? qlt->CurrentMeasureID() : qlt->MeasureID();
            row[rqMeasureName] = qlt->MeasureName();
            row[rqSequenceID] = qlt->SequenceID();
            row[rqIsCalcByFormula] = value->IsCalcByFormula();
            rows.push_back(std::move(row));
        };
        // A nutrient that enzymes change gets two rows with the same id: first the one with the
        // effect, marked "+Ф", then the plain one. SetRawQltCanEdit depends on this order to leave
        // only the lower row open for editing in the usual case.
        if (qlt->FmntAffected())
            makeRow(true);
        makeRow(false);
    }
    return rows;
}

TGridRows TMultiBlendRawQltTable::RawQltRowsFromRawDict(int rawID)
{
    TRawDct* dct = FDM.Host().Rcp ? FDM.Host().Rcp->RawDct() : nullptr;
    TRaw* raw = dct ? dct->GetByID(rawID) : nullptr;
    return raw ? RawQltRowsOfRaw(*raw, rawID, false) : TGridRows{};
}

TGridRows TMultiBlendRawQltTable::RawQltRowsFromPriceList(int rawID)
{
    TRcpPriceEntry entry;
    const int listID = FDM.ActiveRcp()->Header().HotRawListID();
    // Without a price list on the recipe, or without an entry for this raw, the table comes out
    // empty.
    if (!FDM.Host().Rcp || listID == 0 || !FDM.Host().Rcp->PriceListEntry(listID, rawID, entry) || !entry.Raw)
        return {};
    return RawQltRowsOfRaw(*entry.Raw, rawID, true);
}

// The values of a raw of a source list. The dictionary lists the nutrients
// the recipe shows and, for a premix, its trace elements; a price list lists
// the nutrients shown (a value is by formula only when the row is not kept
// by hand), then a premix's further trace elements as they are stored.
TGridRows TMultiBlendRawQltTable::RawQltRowsOfRaw(TRaw& raw, int rawID, bool priceList)
{
    TGridRows rows;
    AppendIngredientRows(rows, raw.NestedIngredientsIfMade(), FDM.Host().UseRawFullNameInWindows);
    const auto& displayed = FDM.ActiveRcp()->DisplayedQltList();
    const auto shown = [&displayed](const TRcpQlt* qlt) {
        return std::find(displayed.begin(), displayed.end(), qlt) != displayed.end();
    };
    std::set<int> listedIDs;
    const auto append = [&](const TRcpQlt& qlt, bool converted, bool manual) {
        const TRawQlt* value = raw.RawQltList().GetByID(qlt.ID());
        const double factor = converted ? qlt.BaseToCurrent() : 1.0;
        std::vector<QVariant> row(rqColumnCount);
        // A nutrient the raw has no value for still gets a row, with 0 in both value columns and
        // marked as calculated by formula.
        row[rqQltVal] = value ? value->Value() * factor : 0.0;
        row[rqASV] = value ? value->ValueInDM() * factor : 0.0;
        row[rqIsCalcByFormula] = value ? value->IsCalcByFormula() && !manual : true;
        row[rqRawID] = rawID;
        row[rqQltID] = qlt.ID();
        row[rqRoundDigits] = qlt.RoundDigits();
        row[rqQltGroupID] = qlt.GroupID();
        row[rqFmntAffected] = 0;
        row[rqQltName] = qlt.QltName();
        row[rqMeasureName] = qlt.MeasureName();
        row[rqMeasureID] = qlt.MeasureID();
        row[rqSequenceID] = qlt.SequenceID();
        rows.push_back(std::move(row));
        // Remembered so that the second pass for a premix doesn't list a trace element twice.
        listedIDs.insert(qlt.ID());
    };
    for (const auto& qlt : FDM.ActiveRcp()->QltList())
        if (!qlt->IsVirtualNutrient() && (shown(qlt.get()) || (!priceList && raw.IsPremix() && qlt->IsTraceElement())))
            append(*qlt, true, priceList && raw.ManualQltCalc());
    if (priceList && raw.IsPremix())
        for (const auto& qlt : FDM.ActiveRcp()->QltList())
            if (!qlt->IsVirtualNutrient() && qlt->IsTraceElement() && !listedIDs.count(qlt->ID()))
                append(*qlt, false, false);
    return rows;
}

void TMultiBlendRawQltTable::SetRawQltCanEdit(TGridRows& rows, int rawID)
{
    const TRcpRaw* line = FDM.ActiveRcp()->GetRawByID(rawID);
    // A line that comes from a price list can be edited only with access to that list; a line
    // without one has no such limit.
    const bool listAllowed = line && (line->HotRawListID() == 0 || FDM.Host().HasPriceListAccess(line->HotRawListID()));
    int below = -1;
    // The rows are walked from the bottom up, each compared with the one below it. With rows "+Ф"
    // (id 7) and plain (id 7), the plain row is met first and stays editable, then the "+Ф" row
    // finds the same id below and is closed. The rows must therefore already be sorted.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        const int qltID = (*it)[rqQltID].toInt();
        bool editable;
        if (line) {
            bool provisional;
            // A line with a document id skips the nutrient rules, but access to its price list
            // still applies.
            if (line->DocID() != 0)
                provisional = true;
            else if (const TRcpQlt* qlt = FDM.ActiveRcp()->GetQltByID(qltID))
                provisional = (FDM.ActiveRcp()->Options().CalcNativeBAV() || !qlt->IsTraceElement() || line->IsPremix())
                              && qltID != below;
            else
                provisional = !(qltID == below && below != 0);
            editable = provisional && listAllowed;
        } else {
            editable = qltID != below;
        }
        (*it)[rqCanEdit] = editable;
        below = qltID;
    }
}

void TMultiBlendRawQltTable::BuildRawQltTable(int rawID, TRawSrc source)
{
    if (!FDM.ActiveRcp())
        return;
    // Loading must be on before the table is filled, since BeforeEdit refuses changes to a source
    // list's rows outside it.
    FDM.BeginLoading();
    // The nutrient under the cursor is remembered before the rows are replaced, so that the cursor
    // can return to it, even for another raw.
    const QVariant current = mdsRawQltData.Active() && !mdsRawQltData.IsEmpty()
                                 ? mdsRawQltData.Fields()[rqQltID]->Value()
                                 : QVariant();
    mdsRawQltData.DisableControls();
    const auto done = ScopeExit([this] {
        mdsRawQltData.EnableControls();
        FDM.EndLoading();
    });
    TGridRows rows = source == rsRcp        ? RawQltRowsFromRcp(rawID)
                     : source == rsAllRaw   ? RawQltRowsFromRawDict(rawID)
                                            : RawQltRowsFromPriceList(rawID);
    // The sort has to be stable: the two rows of an enzyme-affected nutrient have equal keys, and
    // the "+Ф" row must stay above the plain one.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        const int sa = a[rqSequenceID].toInt(), sb = b[rqSequenceID].toInt();
        return sa != sb ? sa < sb : a[rqRawID].toInt() < b[rqRawID].toInt();
    });
    SetRawQltCanEdit(rows, rawID);
    FChangingRcpRawQlt = source == rsRcp;
    const auto changed = ScopeExit([this] { FChangingRcpRawQlt = false; });
    TMultiBlendGrids::FillTable(mdsRawQltData, std::move(rows), {});
    TMultiBlendGrids::RestoreCursor(mdsRawQltData, QStringLiteral("QLT_ID"), current);
}

void TMultiBlendRawQltTable::SyncStateCalcByFormulas(bool switchOff)
{
    TMemTableEh& t = mdsRawQltData;
    // A source list's values keep the list's own flags.
    if (!t.Active() || t.IsEmpty() || FRawSrc != rsRcp)
        return;
    const QVariant current = t.Fields()[rqQltID]->Value();
    TField& flag = *t.Fields()[rqIsCalcByFormula];
    // The column may be locked for the user, so the lock is lifted for the update and put back on
    // leaving.
    const bool readOnly = flag.ReadOnly();
    flag.SetReadOnly(false);
    // Declared before the scope exit below, so the flag is still raised while the cursor is being
    // restored.
    const QScopedValueRollback changing(FChangingRcpRawQlt, true);
    t.DisableControls();
    const auto restore = ScopeExit([&] {
        flag.SetReadOnly(readOnly);
        TMultiBlendGrids::RestoreCursor(t, QStringLiteral("QLT_ID"), current);
        t.EnableControls();
    });
    // Switching off leaves no line to ask, so every row's flag is cleared; otherwise each row
    // takes the flag of the line's own value.
    TRcpRaw* line = switchOff ? nullptr : FDM.Grids().GetCurrentRaw();
    for (t.First(); !t.Eof(); t.Next()) {
        const TRcpRawQlt* value = line ? line->RawQltByID(t.Fields()[rqQltID]->AsInteger()) : nullptr;
        const bool shown = value && value->IsCalcByFormula();
        // Only rows whose flag differs are opened and posted, which spares the rest needless
        // edits.
        if (flag.AsBoolean() != shown) {
            t.Edit();
            flag.SetValue(shown);
            t.Post();
        }
    }
}

TRcpRawQlt* TMultiBlendRawQltTable::GetCurrentRawQlt() const
{
    TRcpRaw* line = FDM.Grids().GetCurrentRaw();
    if (!line || !mdsRawQltData.Active() || mdsRawQltData.IsEmpty())
        return nullptr;
    // Both rows of an enzyme-affected nutrient lead to the same value, as the lookup goes by
    // nutrient id alone.
    return line->RawQltByID(mdsRawQltData.Fields()[rqQltID]->AsInteger());
}

void TMultiBlendRawQltTable::FillRawQltTableFromArchiveRcp(int rcpID)
{
    // A refresh still pending from scrolling would replace the archived recipe's rows with those
    // of a raw.
    FNavigationDelayTimer.stop();
    TMemTableEh& t = mdsRawQltData;
    const QVariant current = t.Active() && !t.IsEmpty() ? t.Fields()[rqQltID]->Value() : QVariant();
    FDM.BeginLoading();
    t.DisableControls();
    TGridRows rows;
    // The table is filled on leaving, whichever way that happens. An early return therefore shows
    // what has been collected so far: nothing without a source to read from, or only the
    // ingredients without an active recipe. The rows are declared before this guard so that they
    // still exist when it runs.
    const auto done = ScopeExit([&] {
        TMultiBlendGrids::FillTable(t, std::move(rows), {});
        TMultiBlendGrids::RestoreCursor(t, QStringLiteral("QLT_ID"), current);
        t.EnableControls();
        FDM.EndLoading();
    });
    IMultiBlendSourceReads* reads = FDM.Store() ? FDM.Store()->SourceReads() : nullptr;
    if (!reads || !FDM.Host().Rcp)
        return;
    TRawDct* raws = FDM.Host().Rcp->RawDct();
    for (const auto& [rawID, share] : reads->ArchivedIngredients(rcpID)) {
        const TRaw* raw = raws ? raws->GetByID(rawID) : nullptr;
        // An archived ingredient that the dictionary no longer finds is left out, so the listed
        // amounts may add up to less than a tonne.
        if (!raw)
            continue;
        std::vector<QVariant> row(rqColumnCount);
        row[rqRawID] = raw->ID();
        row[rqQltID] = 0;
        row[rqRoundDigits] = raw->RoundDigits();
        row[rqQltGroupID] = 0;
        row[rqFmntAffected] = 0;
        row[rqQltName] = raw->RawName();
        row[rqMeasureName] = QStringLiteral("г/т");
        row[rqCanEdit] = true;
        // The share is a percentage turned into grams per tonne: 2.5 gives 25000.
        row[rqQltVal] = share * 10000;
        rows.push_back(std::move(row));
    }
    if (!FDM.ActiveRcp())
        return;
    const std::map<int, double> values = reads->ArchivedNutrients(rcpID);
    // The active recipe decides which nutrients appear, in what order and in which unit; the
    // archive supplies only the values. A nutrient without an archived value gets no row.
    for (const TRcpQlt* qlt : FDM.ActiveRcp()->DisplayedQltList()) {
        const auto value = values.find(qlt->ID());
        if (value == values.end())
            continue;
        std::vector<QVariant> row(rqColumnCount);
        row[rqRawID] = 0;
        row[rqQltID] = qlt->ID();
        row[rqRoundDigits] = qlt->RoundDigits();
        row[rqQltGroupID] = qlt->GroupID();
        row[rqFmntAffected] = 0;
        row[rqQltName] = qlt->QltName();
        row[rqMeasureID] = qlt->MeasureID();
        row[rqMeasureName] = qlt->MeasureName();
        row[rqCanEdit] = false;
        row[rqQltVal] = value->second * qlt->BaseToCurrent();
        rows.push_back(std::move(row));
    }
}
