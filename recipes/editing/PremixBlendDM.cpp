/*
 * Fits the editing module to a premix: shares shown in g/kg or g/t, prices per kilogram or tonne,
 * extra dose and norm columns, and attributes for concentration and mixer volume. Column setup
 * adds the fields first, and row filling later writes into them through the field cache. Edits
 * change the active premix first and refresh or revalue it afterwards. The raw and nutrient grids
 * follow each other's cursor under one shared navigation flag. The static functions take any
 * module by reference, so the same premix setup can be applied to a module of another class.
 */
#include "recipes/editing/PremixBlendDM.h"

#include "recipes/editing/GridCells.h"

#include "core/NumericHelpers.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "recipes/model/PremixRcpData.h"
#include "recipes/model/RcpContext.h"

#include <cmath>

namespace {

const QString kRawID = QStringLiteral("RAW_ID");
const QString kQltID = QStringLiteral("QLT_ID");

// The limit and price-range columns a premix has no use for.
bool IsHiddenInPremix(int kind)
{
    // These kinds are compared with the fields' tags, so both the raw grid and the nutrient grid
    // can use the list. Hidden fields stay in the tables and can still be read and written.
    static const QList<int> hidden{mbctMinPercent, mbctMaxPercent, mbctMinusPrice,
                                   mbctPlusPrice,  mbctMinPrice,   mbctMaxPrice};
    return hidden.contains(kind);
}

} // namespace

TPrmxDM::TPrmxDM(TMultiBlendHost host, IMultiBlendStore* store, bool needLock)
    : TSingleRcpDM(std::move(host), store, needLock)
{
    Grids().SetMeaUnitMark(SharesPerKilo() ? QStringLiteral("г/кг") : QStringLiteral("г/т"));
    // The grid handlers keep references to this module and to its flag, so both must live as long
    // as the handlers are installed.
    LinkPremixGrids(*this, FAllreadyNavigating);
}

void TPrmxDM::LinkPremixGrids(TAbstMultiBlendDM& dm, bool& navigating)
{
    // The raw grid's earlier handler is copied and called first, so whatever already listened to
    // the cursor keeps working; the nutrient grid's handler below is simply replaced. Calling this
    // twice on one module would nest the raw handler inside itself.
    auto rawScroll = dm.Grids().mdsMultiBlendData.AfterScroll;
    dm.Grids().mdsMultiBlendData.AfterScroll = [&dm, &navigating, rawScroll](TDataSet* ds) {
        if (rawScroll)
            rawScroll(ds);
        RawGridScrolledToComponent(dm, navigating);
    };
    dm.Grids().mdsRcpQltData.AfterScroll = [&dm, &navigating](TDataSet*) { QltGridScrolledToNutrient(dm, navigating); };
}

TPremixRcpData* TPrmxDM::ActivePremix() const
{
    // The cast gives null both when no recipe is active and when the active one is not a premix,
    // so callers test the result before using it.
    return dynamic_cast<TPremixRcpData*>(ActiveRcp());
}

bool TPrmxDM::SharesPerKiloOf(const TAbstMultiBlendDM& dm)
{
    // Without a recipe context the answer is false, which leaves the shares in g/t.
    return dm.Host().Rcp && dm.Host().Rcp->Settings().ClientSignature == QStringLiteral("BREVANTA");
}

int TPrmxDM::LoadMix(int mixID)
{
    const int result = TSingleRcpDM::LoadMix(mixID);
    // A premix is always composed by hand; that is no edit to undo.
    History().UndoRedoMgr().Lock();
    // The guard unlocks the history on every way out, including an exception from the loop.
    const auto unlock = ScopeExit([this] { History().UndoRedoMgr().Unlock(); });
    for (int i = 0; i < RcpCount(); ++i)
        GetRcp(i)->Calc().SetCalcMode(rcmManually);
    return result;
}

// A rawID of 0 means the line under the raw grid's cursor; any other value is looked up in the
// active premix. The result is null when there is no premix, no such line, or the line is not a
// premix one.
TPremixRaw* TPrmxDM::LineOf(int rawID) const
{
    TPremixRcpData* premix = ActivePremix();
    if (!premix)
        return nullptr;
    if (rawID == 0) {
        TRcpRaw* current = Grids().GetCurrentRaw();
        return dynamic_cast<TPremixRaw*>(current);
    }
    return dynamic_cast<TPremixRaw*>(premix->GetRawByID(rawID));
}

bool TPrmxDM::PricesPerTonneOf(const TAbstMultiBlendDM& dm)
{
    // Without a recipe context this is false, so prices are labelled and shown per kilogram.
    return dm.Host().Rcp && dm.Host().Rcp->Settings().PremixRawPricePerTonna;
}

// Used after a line's role has changed, where the premix has to be revalued; Recalculated only
// shows the premix again after its concentration or mixer volume changed.
void TPrmxDM::Changed()
{
    if (TPremixRcpData* premix = ActivePremix())
        RevalueRcp(*premix);
}

void TPrmxDM::Recalculated()
{
    if (TPremixRcpData* premix = ActivePremix())
        ShowPremix(*premix);
}

// ---------------------------------------------------------------- columns

void TPrmxDM::SetupRawGridFields()
{
    // Values written while a recipe is loading also raise the change event; the test keeps them
    // from being handled as entered activities.
    SetupPremixRawFields(*this, [this](TField* f) {
        if (!IsLoading())
            FieldDataChange(f);
    });
}

void TPrmxDM::SetupPremixRawFields(TAbstMultiBlendDM& dm, const TFieldNotifyEvent& activityChange)
{
    TMemTableEh& t = dm.Grids().mdsMultiBlendData;
    TField& activity = dm.Grids().AddCommonField(t, QStringLiteral("Activity"), ftFloat, mbctActivity, LC("Активность"));
    activity.SetDisplayFormat(QStringLiteral("#,##0.000"));
    // Null and zero both display as an empty cell, while the editor gets the plain stored value,
    // so a stored 0 can still be seen and changed there.
    activity.OnGetText = [](TField* f, QString& text, bool display) {
        const double value = f->IsNull() ? 0 : f->AsFloat();
        if (!display)
            text = f->IsNull() ? QString() : f->AsString();
        else
            text = value == 0 ? QString() : Fmt(QStringLiteral("%n"), value);
    };
    activity.OnChange = activityChange;
    // These fields must be added before the loop below, which finds them by tag to give them their
    // dose text.
    dm.Grids().AddRcpFields(t, {{"IN_FEED", LC("В корме г/т"), mbctInFeed, ftFloat},
                                {"RawRatio", LC("% источника"), mbctRawRatio, ftFloat}});
    const QString currency = dm.Host().CurrencyShortName;
    const bool perTonne = PricesPerTonneOf(dm);
    for (const auto& f : t.Fields()) {
        if (IsHiddenInPremix(f->Tag()))
            f->SetVisible(false);
        switch (f->Tag()) {
        case mbctPrice:
            // The label reads the same setting as FillPremixRawRow, which divides the price; the
            // two must change together or the heading would name the wrong unit.
            f->SetDisplayLabel(perTonne ? Fmt(LC("Цена 1т., %s"), currency) : Fmt(LC("Цена 1кг., %s"), currency));
            break;
        case mbctPercent:
            // A text handler takes precedence over the display format, so it is removed to let the
            // format work. That format shows up to five decimals without trailing zeros: 12.50000
            // appears as 12.5.
            f->OnGetText = nullptr;
            f->SetDisplayFormat(QStringLiteral("#,##0.#####"));
            break;
        case mbctInFeed:
        case mbctRawRatio:
            f->OnGetText = [](TField* fld, QString& text, bool display) {
                if (!display)
                    text = fld->IsNull() ? QString() : fld->AsString();
                else
                    text = PrmxDoseText(fld->IsNull() ? 0 : fld->AsFloat());
            };
            break;
        case mbctRawTotalQNT:
            f->SetDisplayLabel(LC("Расход, кг"));
            break;
        default:
            break;
        }
    }
}

void TPrmxDM::AfterCreateQltFields(TMemTableEh& table) { SetupPremixQltFields(*this, table); }

void TPrmxDM::SetupPremixQltFields(TAbstMultiBlendDM& dm, TMemTableEh& table)
{
    // The hook receives the table being built, and a table other than the recipe's nutrient grid
    // is left as it is.
    if (&table != &dm.Grids().mdsRcpQltData)
        return;
    dm.Grids().AddRcpFields(table,
                            {{"NORM", LC("Норма"), mbctNorm, ftFloat}, {"IN_FEED", LC("В корме"), mbctInFeed, ftFloat}});
    // Balance and delta are hidden here in addition to the limit and price columns; the raw grid
    // keeps its own visibility for those two.
    for (const auto& f : table.Fields())
        if (IsHiddenInPremix(f->Tag()) || f->Tag() == mbctBalance || f->Tag() == mbctDelta)
            f->SetVisible(false);
}

void TPrmxDM::FillRawRowFields(std::vector<QVariant>& row, int rcpIndex, TRcpRaw& line)
{
    FillPremixRawRow(*this, row, rcpIndex, line);
}

// Activity and price belong to the whole row, the other cells to the recipe at rcpIndex. Zeros
// become null so that the grid shows blanks. The price cell is touched only for per-kilogram
// display with prices allowed: a RawPrice of 12000 per tonne is written as 12. Otherwise the cell
// keeps what the row already held.
void TPrmxDM::FillPremixRawRow(const TAbstMultiBlendDM& dm, std::vector<QVariant>& row, int rcpIndex, TRcpRaw& line)
{
    const TMultiblendDataSetType t = mdstMultiblendData;
    const TFieldsCache& cache = dm.Grids().FieldsCache();
    PutCell(row, cache.Common(t, mbctActivity), NullIfZero(line.Activity()));
    if (const auto* premixLine = dynamic_cast<const TPremixRaw*>(&line)) {
        PutCell(row, cache.Rcp(rcpIndex, t, mbctInFeed), NullIfZero(premixLine->DozeInFeed()));
        PutCell(row, cache.Rcp(rcpIndex, t, mbctRawRatio), NullIfZero(premixLine->RawRatio()));
    }
    // RawPct is a percentage, while this column shows shares in the unit put in its heading, hence
    // the factor.
    PutCell(row, cache.Rcp(rcpIndex, t, mbctPercent), NullIfZero(line.RawPct() * ShareUnitsPerPercentOf(dm)));
    // Prices are shown per kilogram unless the setting says per tonne.
    if (!PricesPerTonneOf(dm) && dm.AllowedShowRcpPrices())
        PutCell(row, cache.Common(t, mbctPrice), line.RawPrice() / 1000);
}

QString TPrmxDM::PrmxDoseText(double value)
{
    // Examples with a point as separator: 12.34 gives "34000", cut to "340" and trimmed to "34",
    // so two decimals show. 1.23456 keeps "234" and is rounded to 1.235. 0.00004 leaves no digits
    // and shows as 0, whereas an exact zero shows nothing.
    if (value == 0)
        return {};
    // Formatted with 5 decimals; the first 3 of them decide how many show.
    QString decimals = Fmt(QStringLiteral("%.5f"), value).section(FormatSettings().DecimalSeparator, 1).left(3);
    while (decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    return Fmt(QStringLiteral("%.*n"), static_cast<int>(decimals.size()), value);
}

// ---------------------------------------------------------- entered values

TRcpRaw* TPrmxDM::AddIngredientToRcp(TMixedFeedRcpData& rcp, int rawID, int hotRawListID, const TNestedRecipeRead* nested)
{
    // The premix makes the line one of its components; one the user adds
    // covers no share of its nutrient until the user gives it one.
    TRcpRaw* line = TSingleRcpDM::AddIngredientToRcp(rcp, rawID, hotRawListID, nested);
    auto* premix = dynamic_cast<TPremixRcpData*>(&rcp);
    // The integrals are computed again only when a ratio was really cleared, because the totals
    // from the base call still included that share.
    if (auto* component = dynamic_cast<TPremixRaw*>(line); component && premix && component->RawRatio() != 0) {
        component->SetRawRatio(0);
        premix->CalcIntegrals();
    }
    return line;
}

void TPrmxDM::SetIsFiller(int rawID, bool isFiller)
{
    TPremixRaw* line = LineOf(rawID);
    if (!line)
        return;
    // A filler carries no nutrient, so its primary nutrient is cleared along with the change.
    // Turning the filler mark off does not bring the former nutrient back.
    line->SetIsFiller(isFiller);
    if (isFiller)
        line->SetPrimaryQltID(0);
    Changed();
}

void TPrmxDM::SetPrimaryQltID(int rawID, int primaryQltID)
{
    TPremixRaw* line = LineOf(rawID);
    if (!line)
        return;
    line->SetPrimaryQltID(primaryQltID);
    Changed();
}

// -------------------------------------------------------------- attributes

double TPrmxDM::GetConcentration() const
{
    const TPremixRcpData* premix = ActivePremix();
    return premix ? premix->Concentration() : 0;
}

void TPrmxDM::SetConcentration(double value)
{
    if (TPremixRcpData* premix = ActivePremix()) {
        const double old = premix->Concentration();
        // TryEdit gets the change together with its reverse, so the old value has to be read
        // beforehand. The undo step is recorded by AttributeChange, whereas SetMixerVolume records
        // its own.
        TryEdit(*premix, [&] { premix->SetConcentration(value); }, [&] { premix->SetConcentration(old); });
        Recalculated();
    }
}

double TPrmxDM::GetMixerVolume() const
{
    const TPremixRcpData* premix = ActivePremix();
    return premix ? premix->MixerCapacity() : 0;
}

void TPrmxDM::SetMixerVolume(double value)
{
    TPremixRcpData* premix = ActivePremix();
    if (!premix)
        return;
    // Recorded once the premix took the value (it refuses one its batch
    // cannot be split into).
    const double old = premix->MixerCapacity();
    premix->SetMixerCapacity(value);
    History().RegisterUndo(LC("Изменение Объема миксера"), putMixerVolume, value, old);
    Recalculated();
}

void TPrmxDM::AttributeChange(TParamAttribute attribute, const QVariant& value)
{
    switch (attribute) {
    case paConcentration: {
        // Recorded once the premix took the value (it refuses one not above 0).
        const double old = GetConcentration();
        // The old concentration is read above because this call overwrites it.
        SetConcentration(value.toDouble());
        History().RegisterUndo(LC("Изменение концентрации премикса"), putConcentration, value.toDouble(), old);
        break;
    }
    case paMixerVolume:
        SetMixerVolume(TMultiBlendAttributes::AttributeFloat(value));
        break;
    default:
        // Attributes that are not specific to a premix go to the base module.
        TSingleRcpDM::AttributeChange(attribute, value);
        break;
    }
}

void TPrmxDM::RefreshAttributes()
{
    // The base sends its attributes first; the two premix values follow, each sent as 0 when no
    // premix is active.
    TSingleRcpDM::RefreshAttributes();
    Attributes().DoAttributeChange(paConcentration, GetConcentration());
    Attributes().DoAttributeChange(paMixerVolume, GetMixerVolume());
}

// ---------------------------------------------------- grid synchronisation

void TPrmxDM::RawGridScrolledToComponent(TAbstMultiBlendDM& dm, bool& navigating)
{
    TMultiBlendGrids& g = dm.Grids();
    // Moving the other grid's cursor fires its scroll handler, which sees the flag and returns, so
    // one move by the user causes at most one move in return. Scrolls during loading or with
    // controls disabled are ignored, as they are not the user's navigation.
    if (navigating || g.mdsMultiBlendData.ControlsDisabled() || dm.IsLoading())
        return;
    navigating = true;
    const auto done = ScopeExit([&navigating] { navigating = false; });
    const auto* line = dynamic_cast<const TPremixRaw*>(dm.ActiveRcp() && !g.mdsMultiBlendData.IsEmpty() ? g.GetCurrentRaw() : nullptr);
    if (!line || line->PrimaryQltID() == 0 || !g.mdsRcpQltData.Active() || g.mdsRcpQltData.IsEmpty())
        return;
    // The cursor is already on the right nutrient, so no needless scroll is raised.
    if (g.mdsRcpQltData.FieldByName(kQltID).AsInteger() == line->PrimaryQltID())
        return;
    g.mdsRcpQltData.Locate(kQltID, line->PrimaryQltID());
}

void TPrmxDM::QltGridScrolledToNutrient(TAbstMultiBlendDM& dm, bool& navigating)
{
    TMultiBlendGrids& g = dm.Grids();
    if (navigating || g.mdsRcpQltData.ControlsDisabled() || dm.IsLoading())
        return;
    navigating = true;
    const auto done = ScopeExit([&navigating] { navigating = false; });
    auto* premix = dynamic_cast<TPremixRcpData*>(dm.ActiveRcp());
    if (!premix || !g.mdsRcpQltData.Active() || g.mdsRcpQltData.IsEmpty() || g.mdsMultiBlendData.IsEmpty())
        return;
    const int qltID = g.mdsRcpQltData.FieldByName(kQltID).AsInteger();
    // Several raws may share a primary nutrient. If raws A and B both carry nutrient 7 and the
    // cursor is on B, it stays on B instead of jumping to whichever carrier the premix finds.
    const auto* current = dynamic_cast<const TPremixRaw*>(g.GetCurrentRaw());
    if (current && current->PrimaryQltID() == qltID)
        return;
    // A nutrient without a carrier leaves the raw grid's cursor where it was.
    if (const TPremixRaw* carrier = premix->GetRawByPrimaryQltID(qltID))
        g.mdsMultiBlendData.Locate(kRawID, carrier->RawID());
}
