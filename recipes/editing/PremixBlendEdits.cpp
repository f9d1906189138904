// Edits of the premix cells: shares in grams per tonne, typed prices per
// kilogram or per tonne, a component's dose in the feed, a carrier's or
// filler's share of its source and its activity, and a nutrient's content
// in the premix and in the feed. Each records its undo item (nothing while
// the history is locked, that is while an item is applied) and shows the
// premix again cell by cell.
#include "recipes/editing/PremixBlendDM.h"

#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "recipes/model/PremixRcpData.h"

namespace {

// The change methods store these names with each undo item, and UndoRedoProc and LineOf read them
// back as plain literals, so a name changed here must change there too, or the undo can't find its
// line.
const QString kRawID = QStringLiteral("RAWID");
const QString kRcpID = QStringLiteral("RCPID");

QString ValueChangeText(const QString& column, const QString& name)
{
    return Fmt(LC("Изменение значения \"%s\" %s"), column, name);
}

} // namespace

// A share of 0.25 % shows as 0.25 * 10000 = 2,500 g/t, or as 0.25 * 10 = 2.5 where shares are per
// kilogram. SetRcpRawPct divides by the same factor, so the two must stay inverse.
double TPrmxDM::ColumnRawPct(const TRcpRaw& raw) const
{
    if (dynamic_cast<const TPremixRaw*>(&raw))
        return raw.RawPct() * ShareUnitsPerPercent();
    return TSingleRcpDM::ColumnRawPct(raw);
}

// The ceiling is 100 % in the column's own unit: 1,000,000 g/t, or 1,000 g/kg. A line that isn't a
// premix line keeps the base's limit.
double TPrmxDM::ShareColumnMax(const TRcpRaw& raw) const
{
    if (dynamic_cast<const TPremixRaw*>(&raw))
        return 100 * ShareUnitsPerPercent();
    return TSingleRcpDM::ShareColumnMax(raw);
}

// This only displays and totals; it doesn't revalue. It also serves to put the stored value back
// into a cell whose typed value was not taken.
void TPrmxDM::ShowPremix(TMixedFeedRcpData& rcp)
{
    Grids().ShowRecipeChanges(&rcp);
    Costs().GetTotalCost(false);
}

// ---------------------------------------------------------- the raw grid

void TPrmxDM::RawGridEdit(TField* field, TMultiBlendCollumnType kind, double value)
{
    // The raw is identified before the edit is posted, so the value goes to the line it was typed
    // for even if posting moves the grid's row.
    const int rawID = Edits().RawIDOfGridRow();
    switch (kind) {
    case mbctActivity:
        TMultiBlendEdits::PostEdit(Grids().mdsMultiBlendData);
        SetRawActivity(rawID, value);
        break;
    case mbctInFeed:
        TMultiBlendEdits::PostEdit(Grids().mdsMultiBlendData);
        SetDozeInFeed(rawID, value);
        break;
    case mbctRawRatio:
        TMultiBlendEdits::PostEdit(Grids().mdsMultiBlendData);
        SetRawRatio(rawID, value);
        break;
    default:
        TSingleRcpDM::RawGridEdit(field, kind, value);
        break;
    }
}

void TPrmxDM::SetRcpRawPct(TMixedFeedRcpData& rcp, int rawID, double value)
{
    auto* line = dynamic_cast<TPremixRaw*>(rcp.GetRawByID(rawID));
    if (!line) {
        TSingleRcpDM::SetRcpRawPct(rcp, rawID, value);
        return;
    }
    // Typed 2,500 g/t gives 2500 / 10000 = 0.25 %. At a concentration of 0.5 the dose in the feed
    // becomes 0.25 * 0.5 * 100 = 12.5. The factor 100 turns a percent of a percent into grams per
    // tonne of feed.
    const double pct = value / ShareUnitsPerPercent();
    line->SetRawPct(pct);
    // Share and dose state the same amount, so both are set before the one RevalueRcp below. The
    // ordinary SetDozeInFeed would recalculate the line from the dose in between.
    line->SetDozeInFeedWithoutRecalculation(pct * rcp.Concentration() * 100);
    RevalueRcp(rcp);
}

void TPrmxDM::SetRawPriceInAllRcps(int rawID, double value)
{
    // The base takes tonnes: 12 typed per kilogram is passed on as 12,000, while a price typed per
    // tonne goes through unchanged.
    TSingleRcpDM::SetRawPriceInAllRcps(rawID, PricesPerTonne() ? value : value * 1000);
}

void TPrmxDM::SetDozeInFeed(int rawID, double value)
{
    // Without a premix line for this raw there is nothing to change, but the grid still holds the
    // typed number, so the premix is shown again to replace it.
    if (TPremixRaw* line = LineOf(rawID))
        ChangeDozeInFeed(*ActivePremix(), *line, value);
    else if (ActivePremix())
        ShowPremix(*ActivePremix());
}

void TPrmxDM::ChangeDozeInFeed(TMixedFeedRcpData& rcp, TPremixRaw& line, double value)
{
    // A carrier's dose follows from its nutrient, a filler's from the rest.
    if (line.PrimaryQltID() == 0 && !line.IsFiller() && value != line.DozeInFeed()) {
        // The undo item must come before the setter, because it reads the old dose from the line
        // itself.
        History().RegisterUndo(ValueChangeText(LC("В корме"), line.RawShortName()), putDozeInFeed, value,
                               line.DozeInFeed(), {{kRawID, line.RawID()}, {kRcpID, rcp.RcpID()}});
        line.SetDozeInFeed(value);
    }
    // Runs for a refused or unchanged value as well, so that the cell returns to the dose the line
    // really has.
    ShowPremix(rcp);
}

void TPrmxDM::SetRawRatio(int rawID, double value)
{
    if (TPremixRaw* line = LineOf(rawID))
        ChangeRawRatio(*ActivePremix(), *line, value);
}

void TPrmxDM::ChangeRawRatio(TMixedFeedRcpData& rcp, TPremixRaw& line, double value)
{
    // Only a line with a primary nutrient or a filler has a source to take a share of; for other
    // components the typed ratio is dropped without an undo item.
    if (line.PrimaryQltID() == 0 && !line.IsFiller()) {
        ShowPremix(rcp); // the typed cell shows the premix again
        return;
    }
    History().RegisterUndo(ValueChangeText(LC("% источника"), line.RawShortName()), putRawRatio, value, line.RawRatio(),
                           {{kRawID, line.RawID()}, {kRcpID, rcp.RcpID()}});
    line.SetRawRatio(value);
    // The new ratio needs the whole recipe valued again, so this goes through RevalueRcp, where
    // the dose and the activity need only ShowPremix.
    RevalueRcp(rcp);
}

void TPrmxDM::SetRawActivity(int rawID, double value)
{
    if (TPremixRaw* line = LineOf(rawID))
        ChangeActivity(*ActivePremix(), *line, value);
    else if (ActivePremix())
        ShowPremix(*ActivePremix());
}

void TPrmxDM::ChangeActivity(TMixedFeedRcpData& rcp, TPremixRaw& line, double value)
{
    History().RegisterUndo(Fmt(LC("Изменение активности %s"), line.RawShortName()), putActivity, value, line.Activity(),
                           {{kRawID, line.RawID()}, {kRcpID, rcp.RcpID()}});
    // The premix calculates itself again with the new activity.
    line.SetActivity(value);
    ShowPremix(rcp);
}

// ------------------------------------------------------ the nutrient grid

void TPrmxDM::QltGridEdit(TField* field, TMultiBlendCollumnType kind, double value)
{
    if (kind != mbctNorm && kind != mbctInFeed) {
        TSingleRcpDM::QltGridEdit(field, kind, value);
        return;
    }
    TDataSet& table = *field->DataSet();
    int qltID = 0, qltID2 = 0;
    // Two IDs together name a nutrient row. They are read before posting, for the same reason as
    // the raw ID in RawGridEdit.
    Edits().QltIDsOfGridRow(table, qltID, qltID2);
    TMultiBlendEdits::PostEdit(table);
    if (kind == mbctNorm)
        SetQltNorm(Grids().GetFieldRcp(field), qltID, qltID2, value);
    else
        SetQltInFeed(Grids().GetFieldRcp(field), qltID, qltID2, value);
}

void TPrmxDM::SetQltNorm(TMixedFeedRcpData* rcp, int qltID, int qltID2, double value)
{
    TRcpQlt* q = TMultiBlendEdits::GetRcpQltByID(rcp, qltID, qltID2);
    // Entering the value already held leaves no empty step in the history. The test for a missing
    // nutrient also comes before rcp is dereferenced below.
    if (!q || value == q->QltMin())
        return;
    History().RegisterUndo(
        ValueChangeText(LC("Норма"), q->QltShortName()), putQltNorm, value, q->QltMin(),
        {{kRcpID, rcp->RcpID()}, {QStringLiteral("QLTID"), qltID}, {QStringLiteral("QLTID_2"), qltID2}});
    q->SetQltMin(value);
    ShowPremix(*rcp);
}

void TPrmxDM::SetQltInFeed(TMixedFeedRcpData* rcp, int qltID, int qltID2, double value)
{
    // The content in the feed exists only on a premix nutrient, so with any other kind the cast
    // gives null and the edit is ignored.
    auto* q = dynamic_cast<TPremixQlt*>(TMultiBlendEdits::GetRcpQltByID(rcp, qltID, qltID2));
    if (!q || value == q->ValueInFeed())
        return;
    History().RegisterUndo(
        ValueChangeText(LC("В корме"), q->QltShortName()), putQltInFeed, value, q->ValueInFeed(),
        {{kRcpID, rcp->RcpID()}, {QStringLiteral("QLTID"), qltID}, {QStringLiteral("QLTID_2"), qltID2}});
    q->SetValueInFeed(value);
    ShowPremix(*rcp);
}

// ------------------------------------------------------------------- undo

TPremixRaw* TPrmxDM::LineOf(const TAbstUndoRedoItem& item) const
{
    // The recipe comes from the item and not from the active premix, so the undo reaches the
    // recipe that was edited.
    TMixedFeedRcpData* rcp = GetRcpByID(TMultiBlendHistory::UndoParam(item, "RCPID"));
    return dynamic_cast<TPremixRaw*>(GetRcpRawByID(rcp, TMultiBlendHistory::UndoParam(item, "RAWID")));
}

// Undoing replays the old value through the same methods that made the edit, so the recalculation
// and the display match a typed change. If the nutrient or line is no longer found, the item has
// no effect.
void TPrmxDM::UndoRedoProc(TAbstUndoRedoItem& item)
{
    const auto rcpOf = [](TRcpRaw& line) { return dynamic_cast<TMixedFeedRcpData*>(line.Rcp()); };
    switch (item.PropertyTag()) {
    case putQltNorm:
    case putQltInFeed: {
        TMixedFeedRcpData* rcp = GetRcpByID(TMultiBlendHistory::UndoParam(item, "RCPID"));
        const int qltID = TMultiBlendHistory::UndoParam(item, "QLTID"),
                  qltID2 = TMultiBlendHistory::UndoParam(item, "QLTID_2");
        if (item.PropertyTag() == putQltNorm)
            SetQltNorm(rcp, qltID, qltID2, TMultiBlendHistory::OldOf<double>(item));
        else
            SetQltInFeed(rcp, qltID, qltID2, TMultiBlendHistory::OldOf<double>(item));
        return;
    }
    case putActivity:
        if (TPremixRaw* line = LineOf(item))
            ChangeActivity(*rcpOf(*line), *line, TMultiBlendHistory::OldOf<double>(item));
        return;
    case putDozeInFeed:
        if (TPremixRaw* line = LineOf(item))
            ChangeDozeInFeed(*rcpOf(*line), *line, TMultiBlendHistory::OldOf<double>(item));
        return;
    case putRawRatio:
        if (TPremixRaw* line = LineOf(item))
            ChangeRawRatio(*rcpOf(*line), *line, TMultiBlendHistory::OldOf<double>(item));
        return;
    case putConcentration:
        // The value is set directly, since AttributeChange would treat it as a new entry; the call
        // after it announces the concentration actually held.
        SetConcentration(TMultiBlendHistory::OldOf<double>(item));
        Attributes().DoAttributeChange(paConcentration, GetConcentration());
        return;
    default:
        TSingleRcpDM::UndoRedoProc(item);
        return;
    }
}
