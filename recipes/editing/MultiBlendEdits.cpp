// Edits typed into the cells of the raw, nutrient and ratio grids: each
// becomes a change of one recipe or of every recipe, with its undo item,
// and the tables show the change row by row. The cell is posted first, so that the rows written back
// from the recipes land on a table that is not being edited.
#include "recipes/editing/MultiBlendEdits.h"

#include "recipes/editing/AbstMultiBlendDM.h"
#include "recipes/editing/GridCells.h"

#include "dictionaries/raw/NestedIngredients.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/model/RcpRawFormulas.h"
#include "recipes/model/RcpRawQlt.h"

#include <cmath>

namespace {

// Gives up an edit the module refuses without a word: the cell keeps its value.
[[noreturn]] void RefuseEdit(TDataSet& table)
{
    // Cancel has to come first, because Abort does not return and the row would stay in editing
    // with the refused value.
    if (table.IsEditing())
        table.Cancel();
    Abort();
}

// Gives up an edit and says why: the cell keeps its value.
[[noreturn]] void RefuseEdit(TDataSet& table, const QString& reason)
{
    if (table.IsEditing())
        table.Cancel();
    throw EInputRefused(reason);
}

} // namespace

void TMultiBlendEdits::PostEdit(TDataSet& table)
{
    // A table that is not being edited is left alone, so callers need not know whether the cell
    // was posted already.
    if (table.IsEditing())
        table.Post();
}

int TMultiBlendEdits::RawIDOfGridRow() const
{
    // Read from the table's current row, so callers take the id before a post or rebuild can move
    // that row.
    return FDM.Grids().FieldsCache().CommonField(mdstMultiblendData, mbctID)->AsInteger();
}

void TMultiBlendEdits::QltIDsOfGridRow(const TDataSet& table, int& qltID, int& qltID2) const
{
    const TMultiblendDataSetType type = FDM.Grids().DataSetType(table);
    qltID = FDM.Grids().FieldsCache().CommonField(type, mbctID)->AsInteger();
    const TField* second = FDM.Grids().FieldsCache().CommonField(type, mbctID2);
    // Tables without a second id column give 0 here; both ids differ from 0 only for a ratio.
    qltID2 = second ? second->AsInteger() : 0;
}

TMultiBlendEdits::TMultiBlendEdits(TAbstMultiBlendDM& dm) : FDM(dm)
{
    BindHeaderEditHandlers();
}

// -------------------------------------------------------------- dispatcher

void TMultiBlendEdits::FieldTyped(TField* field)
{
    TDataSet& table = *field->DataSet();
    // Values written while the module loads or the controls are disabled are not typed by the
    // user; taking them as edits would change recipes and fill the undo history.
    if (FDM.IsLoading() || table.ControlsDisabled())
        return;
    // This table has its own handler and leaves before the tag is read as a column kind.
    if (&table == &FDM.RawQlt().mdsRawQltData) {
        FDM.RawQlt().ValueTyped(field);
        return;
    }
    const auto kind = static_cast<TMultiBlendCollumnType>(field->Tag());
    // Refused before OnFieldDataChange, so the listener does not hear of a price the user may not
    // see.
    if (kind == mbctPrice && !FDM.AllowedShowRcpPrices())
        RefuseEdit(table);
    if (OnFieldDataChange)
        OnFieldDataChange(field);
    const double value = FieldFloat(field);
    // The edit goes through the module and comes back: RawGridEdit calls RawCellTyped, QltGridEdit
    // calls QltCellTyped. A field of any other table ends here without effect.
    if (&table == &FDM.Grids().mdsMultiBlendData)
        FDM.RawGridEdit(field, kind, value);
    else if (&table == &FDM.Grids().mdsRcpQltData || &table == &FDM.Grids().mdsRcpRelData)
        FDM.QltGridEdit(field, kind, value);
}

void TMultiBlendEdits::RawCellTyped(TField* field, TMultiBlendCollumnType kind, double value)
{
    TMemTableEh& table = FDM.Grids().mdsMultiBlendData;
    const int rawID = RawIDOfGridRow();
    TMixedFeedRcpData* rcp = FDM.Grids().GetFieldRcp(field);
    switch (kind) {
    case mbctPrice: {
        // A line tied to a price list needs access to that list, while a list id of 0 needs none.
        // The accepted price goes to every recipe, not just to one column's.
        const TRcpRaw* line = FDM.GetRcpRawByID(FDM.ActiveRcp(), rawID);
        if (line && line->HotRawListID() != 0 && !FDM.Host().HasPriceListAccess(line->HotRawListID()))
            RefuseEdit(table);
        PostEdit(table);
        FDM.SetRawPriceInAllRcps(rawID, value);
        if (FDM.Grids().OnPriceChange)
            FDM.Grids().OnPriceChange();
        break;
    }
    case mbctPercent: {
        // Checked before the post: a refusal cancels the edit to bring the old value back, which
        // is no longer possible once the cell is posted.
        if (const TRcpRaw* line = FDM.GetRcpRawByID(rcp, rawID))
            CheckRawEntry(table, *line, kind, value);
        PostEdit(table);
        ChangeRcpRawPct(FDM.GetRcpRawByID(rcp, rawID), value);
        if (rcp && rcp->Calc().ManualModifiedRcp()) {
            QString message;
            rcp->ValidateRcp(message, true);
        }
        break;
    }
    case mbctMinPercent:
        // Only the minimum is closed in a premix; the maximum enters at the next label and skips
        // this test.
        if (FDM.IsPremix())
            return;
        [[fallthrough]];
    case mbctMaxPercent:
        if (const TRcpRaw* line = FDM.GetRcpRawByID(rcp, rawID))
            CheckRawEntry(table, *line, kind, value);
        PostEdit(table);
        SetRcpRawLimit(rcp, rawID, value, kind == mbctMaxPercent);
        break;
    case mbctRoundDigit:
        // The cast drops the fraction: a typed 2.9 counts as 2 and changes nothing on a line that
        // already has 2 digits.
        if (TRcpRaw* line = FDM.GetRcpRawByID(rcp, rawID); line && line->RoundDigits() != static_cast<int>(value)) {
            PostEdit(table);
            line->SetRoundDigits(static_cast<int>(value));
        }
        break;
    case mbctMultiSelID:
        if (TRcpRaw* line = FDM.GetRcpRawByID(FDM.ActiveRcp(), rawID))
            line->SetConcentrated(value == 1);
        break;
    case mbctConc:
        PostEdit(table);
        SetRawConcentrated(rcp, rawID, field->AsBoolean());
        break;
    case mbctSV:
        if (const TRcpRaw* line = FDM.GetRcpRawByID(rcp, rawID))
            CheckRawEntry(table, *line, kind, value);
        PostEdit(table);
        SetRawDMValue(FDM.GetRcpRawByID(rcp, rawID), value);
        break;
    default:
        break;
    }
}

void TMultiBlendEdits::QltCellTyped(TField* field, TMultiBlendCollumnType kind, double value)
{
    TDataSet& table = *field->DataSet();
    int qltID = 0, qltID2 = 0;
    QltIDsOfGridRow(table, qltID, qltID2);
    TMixedFeedRcpData* rcp = FDM.Grids().GetFieldRcp(field);
    switch (kind) {
    case mbctMinPercent:
    case mbctMaxPercent:
        if (const TRcpQlt* q = GetRcpQltByID(rcp, qltID, qltID2))
            CheckQltEntry(table, *q, kind, value);
        PostEdit(table);
        SetRcpQltLimit(rcp, qltID, qltID2, value, kind == mbctMaxPercent);
        break;
    case mbctPrint:
        PostEdit(table);
        SetQltPrintable(qltID, qltID2, field->AsBoolean());
        break;
    case mbctBalance:
        // For a ratio the recipe lacks, the cell is cancelled first; SetQltBalanced then throws
        // its message, so the post below is not reached.
        if (!GetRcpQltByID(rcp, qltID, qltID2) && qltID != 0 && qltID2 != 0) {
            if (table.IsEditing())
                table.Cancel();
        }
        SetQltBalanced(rcp, qltID, qltID2, field->AsBoolean());
        PostEdit(table);
        ShowRcpEdit(rcp, false);
        break;
    default:
        break;
    }
}

// ------------------------------------------- the kinds' operations

void TAbstMultiBlendDM::FieldDataChange(TField* field)
{
    FParts.Edits->FieldTyped(field);
}

void TAbstMultiBlendDM::RawGridEdit(TField* field, TMultiBlendCollumnType kind, double value)
{
    FParts.Edits->RawCellTyped(field, kind, value);
}

void TAbstMultiBlendDM::QltGridEdit(TField* field, TMultiBlendCollumnType kind, double value)
{
    FParts.Edits->QltCellTyped(field, kind, value);
}

// ------------------------------------------------------- checks at entry

double TAbstMultiBlendDM::ShareColumnMax(const TRcpRaw& raw) const
{
    if (IsRacion())
        return TMultiBlendEdits::MaxRacionAmount;
    // Must match the scale of ShownRawPct: a share of 100 % appears as 1000000 in the column,
    // while an inner dose is shown as stored and ends at 100.
    return raw.IsInnerDoze() ? 100 : 100 * 10000;
}

void TMultiBlendEdits::CheckRawEntry(TDataSet& table, const TRcpRaw& line, TMultiBlendCollumnType kind,
                                     double value) const
{
    // Dry matter takes the ration's bound whatever the kind of recipe, since it is an amount and
    // not a share.
    const double most = kind == mbctSV ? MaxRacionAmount : FDM.ShareColumnMax(line);
    // NaN fails both comparisons and would slip through, so isfinite is asked separately. The
    // bounds themselves, 0 and the maximum, are accepted.
    if (!std::isfinite(value) || value < 0 || value > most)
        RefuseEdit(table, Fmt(LC("Ввод сырья \"%s\" задаётся числом от 0 до %s."), line.RawName(), FloatToStr(most)));
    // The concentrate line keeps its bounds equal itself.
    if (line.IsVirtualConcentrate())
        return;
    // The typed bound is compared with the stored opposite one. With a stored minimum of 5, a
    // typed maximum of 3 is refused, and so is 0, because for raws 0 is a real bound.
    const bool minAboveMax = (kind == mbctMinPercent && value > line.RawMax())
                             || (kind == mbctMaxPercent && value < line.RawMin());
    if (minAboveMax) {
        const double min = kind == mbctMinPercent ? value : line.RawMin();
        const double max = kind == mbctMaxPercent ? value : line.RawMax();
        RefuseEdit(table, Fmt(LC("Минимальный ввод сырья \"%s\" (%s) не может быть больше максимального (%s)."),
                              line.RawName(), FloatToStr(min), FloatToStr(max)));
    }
}

void TMultiBlendEdits::CheckQltEntry(TDataSet& table, const TRcpQlt& qlt, TMultiBlendCollumnType kind,
                                     double value) const
{
    if (!std::isfinite(value))
        RefuseEdit(table, Fmt(LC("Ограничение показателя питательности \"%s\" задаётся числом."), qlt.QltName()));
    // A limit of 0 is no limit.
    const double min = kind == mbctMinPercent ? value : qlt.QltMin();
    // With a stored minimum of 10, a typed maximum of 8 is refused, but 0 passes because it lifts
    // the limit. Negative limits are allowed, unlike for raws.
    const double max = kind == mbctMaxPercent ? value : qlt.QltMax();
    if (min != 0 && max != 0 && min > max)
        RefuseEdit(table, Fmt(LC("Минимум показателя питательности \"%s\" (%s) не может быть больше максимума (%s)."),
                              qlt.QltName(), FloatToStr(min), FloatToStr(max)));
}

// --------------------------------------------------------------- raw lines

double TMultiBlendEdits::ShownRawPct(const TRcpRaw& raw)
{
    // A stored 2.5 is shown as 25000, or as 2.5 for an inner dose; ChangeRcpRawPct divides by the
    // same factor on the way back.
    return raw.IsInnerDoze() ? raw.RawPct() : raw.RawPct() * 10000;
}

void TMultiBlendEdits::ShowRcpEdit(TMixedFeedRcpData* rcp, bool revalue)
{
    // The order matters: the sums are worked out first, so that the rows show new values, and the
    // total cost is taken last. Edits of limits and flags pass false, as they move no sums.
    if (revalue && rcp)
        rcp->CalcIntegrals();
    FDM.Grids().ShowRecipeChanges(rcp);
    if (revalue)
        FDM.Costs().GetTotalCost(false);
}

void TMultiBlendEdits::ChangeRcpRawPct(TRcpRaw* raw, double newValue)
{
    if (!raw)
        return;
    auto* rcp = dynamic_cast<TMixedFeedRcpData*>(raw->Rcp());
    if (!rcp)
        return;
    // Taken in the column's scale, because the typed value has that scale too and the undo item
    // and the comparison below need both alike.
    const double oldShown = FDM.ColumnRawPct(*raw);
    FDM.History().RegisterUndo(Fmt(LC("Изменение %% ввода %s"), raw->RawShortName()), 30, newValue, oldShown,
                               {{QStringLiteral("RAWID"), raw->RawID()}, {QStringLiteral("RCPID"), rcp->RcpID()}});
    if (newValue == oldShown)
        return;
    // Back to the stored scale: a typed 25000 becomes 2.5, while an inner dose is taken as typed.
    const double share = raw->IsInnerDoze() ? newValue : newValue / 10000;
    const double oldPct = raw->RawPct();
    const int rawID = raw->RawID();
    // Asked before the change: the other recipes do not change with it.
    const bool usageChanges = FDM.Raws().RawUsageChanges(rcp, rawID, oldPct, share);
    FDM.SetRcpRawPct(*rcp, rawID, share);
    if (FDM.Grids().OnPercentChange)
        FDM.Grids().OnPercentChange();
    // A new share shifts the recipe's cost even at unchanged prices, so the price listener is told
    // as well.
    if (FDM.Grids().OnPriceChange)
        FDM.Grids().OnPriceChange();
    // A raw that starts or stops being used anywhere moves in the raw grid.
    if (usageChanges)
        FDM.Grids().BuildData(false);
}

void TMultiBlendEdits::SetRcpRawLimit(TMixedFeedRcpData* rcp, int rawID, double newValue, bool isMax)
{
    TRcpRaw* line = FDM.GetRcpRawByID(rcp, rawID);
    if (!line)
        return;
    const TUndoParams params{{QStringLiteral("RAWID"), rawID}, {QStringLiteral("RCPID"), rcp->RcpID()}};
    if (isMax) {
        // The old bound is read from the line itself, so the undo item must be registered before
        // the setter overwrites it.
        FDM.History().RegisterUndo(Fmt(LC("Изменение max %% ввода %s"), line->RawShortName()), 27, newValue,
                                   line->RawMax(), params);
        line->SetRawMax(newValue);
    } else {
        FDM.History().RegisterUndo(Fmt(LC("Изменение min %% ввода %s"), line->RawShortName()), 26, newValue,
                                   line->RawMin(), params);
        line->SetRawMin(newValue);
    }
    // The concentrate line's bounds stay equal: its share is the one wanted.
    if (line->IsVirtualConcentrate() && (isMax ? line->RawMin() : line->RawMax()) != newValue) {
        // Sets the opposite bound through the same method. With bounds 20 and 20 and a typed
        // maximum of 30, the inner call sets the minimum to 30, finds the maximum equal and stops.
        // Each call registers its own undo item, and only the inner one refreshes the tables.
        SetRcpRawLimit(rcp, rawID, newValue, !isMax);
        return;
    }
    ShowRcpEdit(rcp, false);
}

void TMultiBlendEdits::SetRawConcentrated(TMixedFeedRcpData* rcp, int rawID, bool value)
{
    TRcpRaw* line = FDM.GetRcpRawByID(rcp, rawID);
    // An unchanged flag leaves before the history is touched, so it makes no empty undo step.
    if (!line || line->Concentrated() == value)
        return;
    FDM.History().RegisterUndo(LC("Изменение состава концентрата"), 41, value, line->Concentrated(),
                               {{QStringLiteral("RAWID"), rawID}, {QStringLiteral("RCPID"), rcp->RcpID()}});
    line->SetConcentrated(value);
    // The concentrate line rounds as finely as its finest line.
    if (TRcpRaw* conc = FDM.GetRcpRawByID(FDM.ActiveRcp(), RcpIDs::VirtualConcentrateRaw)) {
        int digits = 0;
        // Components with 1 and 3 digits give 3, and none at all gives 0. The concentrate line is
        // left out, or its own old digits would keep the result from ever falling.
        for (const auto& l : FDM.ActiveRcp()->RawList())
            if (l->Concentrated() && !l->IsVirtualConcentrate())
                digits = std::max(digits, l->RoundDigits());
        if (conc->RoundDigits() != digits)
            conc->SetRoundDigits(digits);
    }
    FDM.Grids().BuildData(false);
}

void TMultiBlendEdits::SetRawDMValue(TRcpRaw* raw, double newValue)
{
    if (!raw)
        return;
    // A line without such a recipe is still changed: the undo item then carries recipe id 0, and
    // ShowRcpEdit skips the recalculation.
    auto* rcp = dynamic_cast<TMixedFeedRcpData*>(raw->Rcp());
    const double old = raw->DMValue();
    FDM.History().RegisterUndo(
        Fmt(LC("Изменение ввода сухого вещества %s"), raw->RawShortName()), 60, newValue, old,
        {{QStringLiteral("RAWID"), raw->RawID()}, {QStringLiteral("RCPID"), rcp ? rcp->RcpID() : 0}});
    if (newValue == old)
        return;
    raw->SetDMValue(newValue);
    if (FDM.Grids().OnPercentChange)
        FDM.Grids().OnPercentChange();
    if (FDM.Grids().OnPriceChange)
        FDM.Grids().OnPriceChange();
    // Dry matter enters the recipe's sums, so this edit asks for recalculation, unlike the edits
    // of limits.
    ShowRcpEdit(rcp, true);
}

// ---------------------------------------------------- nutrients and ratios

TRcpQlt* TMultiBlendEdits::GetRcpQltByID(const TMixedFeedRcpData* rcp, int qltID, int qltID2)
{
    // A null recipe gives null, so callers need only test the result.
    return rcp ? rcp->GetQltByID(qltID, qltID2) : nullptr;
}

void TMultiBlendEdits::SetRcpQltLimit(TMixedFeedRcpData* rcp, int qltID, int qltID2, double newValue, bool isMax)
{
    TRcpQlt* q = GetRcpQltByID(rcp, qltID, qltID2);
    // Past this test rcp is not null either, because the lookup finds nothing without a recipe;
    // the undo parameters rely on that.
    if (!q)
        return;
    const TUndoParams params{{QStringLiteral("RCPID"), rcp->RcpID()},
                             {QStringLiteral("QLTID"), qltID},
                             {QStringLiteral("QLTID2"), qltID2}};
    if (isMax) {
        FDM.History().RegisterUndo(Fmt(LC("Изменение max ограничений %s"), q->QltShortName()), 29, newValue,
                                   q->QltMax(), params);
        q->SetQltMax(newValue);
    } else {
        FDM.History().RegisterUndo(Fmt(LC("Изменение min ограничений %s"), q->QltShortName()), 28, newValue,
                                   q->QltMin(), params);
        q->SetQltMin(newValue);
    }
    ShowRcpEdit(rcp, false);
}

void TMultiBlendEdits::SetQltPrintable(int qltID, int qltID2, bool value)
{
    // The flag is set for the whole document with one undo item, whose name and old value come
    // from the first recipe that has the nutrient. If none has it, nothing is registered.
    const TRcpQlt* first = nullptr;
    for (const auto& rcp : FDM.Recipes())
        if (!first)
            first = GetRcpQltByID(rcp.get(), qltID, qltID2);
    if (!first)
        return;
    FDM.History().RegisterUndo(Fmt(LC("Изменение признака печати %s"), first->QltShortName()), 42, value,
                               first->Printable(),
                               {{QStringLiteral("QLTID"), qltID}, {QStringLiteral("QLTID_2"), qltID2}});
    for (const auto& rcp : FDM.Recipes())
        if (TRcpQlt* q = GetRcpQltByID(rcp.get(), qltID, qltID2))
            q->SetPrintable(value);
    FDM.Grids().ShowRecipeChanges();
}

void TMultiBlendEdits::SetQltBalanced(TMixedFeedRcpData* rcp, int qltID, int qltID2, bool value)
{
    TRcpQlt* q = GetRcpQltByID(rcp, qltID, qltID2);
    if (!q) {
        // A missing ratio is refused with a message, while a missing single nutrient, or a null
        // recipe with one, ends quietly.
        if (qltID != 0 && qltID2 != 0)
            throw EMultiBlendError(LC("Не удалось включить данное отношение."));
        return;
    }
    if (q->Balanced() == value)
        return;
    FDM.History().RegisterUndo(Fmt(LC("Изменение признака балансировки %s"), q->QltShortName()), 43, value,
                               q->Balanced(),
                               {{QStringLiteral("RCPID"), rcp->RcpID()},
                                {QStringLiteral("QLTID"), qltID},
                                {QStringLiteral("QLTID_2"), qltID2}});
    // Does not refresh the tables itself: QltCellTyped posts the cell and shows the recipe after
    // this call, so other callers must do the showing themselves.
    q->SetBalanced(value);
}

// ---------------------------------------------- nutrient values of the raw

