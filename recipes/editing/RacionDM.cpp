/*
 * Scales a ration's feed mass, calculates the animals' nutrient requirement and keeps a small
 * table of the ration's structure, the share of dry matter by feed type. The two calculations are
 * free functions that take any blend module, and the TRacionDM methods wrap them for the active
 * ration and then rebuild the structure table. Limits typed for the structure nutrient in the
 * nutrient grid are copied into the concentrate row of that table, and an edited amount in the raw
 * grid refills it. A lock counter keeps the refill and the copying from running into each other.
 */
#include "recipes/editing/RacionDM.h"

#include "recipes/editing/MultiBlendEdits.h"

#include "core/database/DataSetHelpers.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "recipes/model/RcpCopy.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRaw.h"

#include <map>

namespace {

constexpr int kConcentrateFeedType = 1;

} // namespace

TRacionDM::TRacionDM(TMultiBlendHost host, IMultiBlendStore* store, bool needLock)
    : TSingleRcpDM(std::move(host), store, needLock), mdsRacionStructures(QStringLiteral("mdsRacionStructures"))
{
    // A ration's lines are kilograms per head and day.
    Grids().SetMeaUnitMark(LC("кг"));
    // Rows are appended by position in DisplayRacionStructure, so the order of these fields must
    // match the order of the values there. The table stays closed until that method first runs.
    mdsRacionStructures.AddField(QStringLiteral("FEED_TYPE_ID"), ftInteger);
    mdsRacionStructures.AddField(QStringLiteral("FEED_TYPE_NAME"), ftWideString, 32);
    mdsRacionStructures.AddField(QStringLiteral("Min"), ftFloat);
    mdsRacionStructures.AddField(QStringLiteral("Max"), ftFloat);
    mdsRacionStructures.AddField(QStringLiteral("Value"), ftFloat);
}

std::unique_ptr<TMixedFeedRcpData> TRacionDM::NewMixRecipe(int prodID, int mixID, int hotRawListID)
{
    return NewMixRecipeOf<TRacionRcpData>(prodID, mixID, hotRawListID);
}

// ----------------------------------------------------------------- feed mass

QString TRacionDM::GetDescriptionUndoRedo(double newValue, TRacionVolumeChangeType changeType)
{
    // A change of -10 by percent reads "на -10%", and a new mass of 25 reads "25 кг".
    const QString number = FloatToStr(newValue);
    switch (changeType) {
    case rvcPct:
        return Fmt(LC("Изменение массы корма на %s"), number + QStringLiteral("%"));
    case rvcKg:
        return Fmt(LC("Изменение массы корма %s"), number + QStringLiteral(" ") + LC("кг"));
    case rvcKgDM:
        return Fmt(LC("Изменение массы корма %s"), Fmt(LC("на СВ %s"), number + QStringLiteral(" ") + LC("кг")));
    }
    const QString general = LC("Изменение массы корма %s");
    // Cuts the three characters " %s" off the end, so a translation of this text has to end with
    // them too.
    return general.left(general.size() - 3);
}

void TRacionDM::ChangeRacionVolume(double newValue, TRacionVolumeChangeType changeType)
{
    // False means the ration was left as it was, so the structure is redrawn only after a real
    // change.
    if (TRacionRcpData* racion = ActiveRacion(); racion && ChangeRacionVolumeIn(*this, *racion, newValue, changeType))
        DisplayRacionStructure();
}

// A cut of exactly -100 % or a total of 0 kg is accepted; -101 % or -1 kg throws EInputRefused
// before the ration is touched. The result tells the caller whether anything changed.
bool ChangeRacionVolumeIn(TAbstMultiBlendDM& dm, TRacionRcpData& racion, double newValue,
                          TRacionVolumeChangeType changeType)
{
    // Amounts cannot go below nothing: a cut of more than the whole mass,
    // or a negative total, would turn every line negative.
    if ((changeType == rvcPct && newValue < -100) || (changeType != rvcPct && newValue < 0))
        throw EInputRefused(LC("Масса корма не может стать отрицательной."));
    // The copy has to be taken before scaling, as it becomes the undo state. It is handed to the
    // history on success and simply discarded when the scaling aborts.
    std::unique_ptr<TAbstRcpData> before = racion.Duplicate();
    try {
        racion.ChangeRacionVolume(newValue, changeType);
    } catch (const EAbort&) {
        // No mass or no dry matter to scale: nothing changed, nothing recorded.
        return false;
    }
    dm.Grids().BuildData(false);
    const QString text = TRacionDM::GetDescriptionUndoRedo(newValue, changeType)
                         + QStringLiteral(" \"%1\" ").arg(racion.Doc().STRNUM)
                         + QStringLiteral("(ID=%1)").arg(racion.RcpID());
    dm.History().RecordRcpChange(text, racion, std::move(before));
    dm.Costs().GetTotalCost(false);
    dm.Attributes().DoAttributeChange(paProdQnt, dm.Costs().GetProdQnt());
    return true;
}

// ----------------------------------------------------------------- requirement

void TRacionDM::CalculateRequirement()
{
    if (TRacionRcpData* racion = ActiveRacion()) {
        CalculateRacionRequirementIn(*this, *racion);
        DisplayRacionStructure();
    }
}

void CalculateRacionRequirementIn(TAbstMultiBlendDM& dm, TRacionRcpData& racion)
{
    // CheckParams gathers its complaints into one list, and the exception leaves the ration and
    // the history untouched.
    TRacionFactorialEngine& engine = racion.FactorialEngine();
    // Every complaint at once, before anything is recorded or changed.
    if (const QStringList complaints = engine.CheckParams(); !complaints.isEmpty())
        throw EFactorialParamsError(complaints);
    // Kept because Make may rename the ration; the comparison at the end then notifies listeners
    // only of a real change of name.
    const QString name = racion.Doc().STRNUM;
    // The new limits and the reset calculation state belong to one step, so a single undo covers
    // both.
    dm.History().ChangeRcpsAsOneStep(LC("Расчет потребности КРС в питательных веществах"), [&] {
        engine.Make(false);
        // Calculated for the limits it had, not yet for these.
        racion.Calc().SetCalcState(rcsRcpNotCalc);
    });
    // The relations are corrected before the grids are built, so that the grids show the corrected
    // list.
    dm.Qlts().CorrectRelationList();
    dm.Grids().BuildData(false);
    // The ration may be named after the animal it was calculated for.
    if (racion.Doc().STRNUM != name && dm.Edits().OnRcpStrnumChange)
        dm.Edits().OnRcpStrnumChange(&racion);
}

// ----------------------------------------------------------------- attributes

void TRacionDM::AttributeChange(TParamAttribute attribute, const QVariant& value)
{
    // The base must store the new days or heads first, because GetProdQnt is read right after.
    TSingleRcpDM::AttributeChange(attribute, value);
    // The production quantity of a ration is what all heads eat over all days.
    if (attribute == paDaysOfFeeding || attribute == paNumberOfHeads) {
        Attributes().DoAttributeChange(paProdQnt, Costs().GetProdQnt());
        Grids().ShowRecipeChanges(ActiveRcp());
    }
}

// ----------------------------------------------------------------- ration structure

void TRacionDM::AfterCreateQltFields(TMemTableEh& table)
{
    TSingleRcpDM::AfterCreateQltFields(table);
    // The hook runs for more than one table, but only the recipe nutrient table holds the limits
    // to be mirrored.
    if (&table != &Grids().mdsRcpQltData)
        return;
    // The first recipe's limits of nutrient 100 are mirrored into the structure table.
    for (const bool isMin : {true, false})
        if (TField* f = Grids().FieldsCache().RcpField(0, mdstRcpQltData, isMin ? mbctMinPercent : mbctMaxPercent))
            f->OnValidate = [this, isMin](TField* sender) { RcpQltLimitValidate(sender, isMin); };
}

void TRacionDM::RcpQltLimitValidate(TField* field, bool isMin)
{
    // The handler sits on a whole column, so the current row decides whether the typed limit
    // concerns the structure nutrient.
    TDataSet* table = field->DataSet();
    if (table && table->FieldByName(QStringLiteral("QLT_ID")).AsInteger() == RcpIDs::RacionStructure)
        SetRacionStructureLimit(kConcentrateFeedType, field->AsFloat(), isMin);
}

// Does nothing while the table is being refilled, while another limit is being written, or before
// the table is first opened.
void TRacionDM::SetRacionStructureLimit(int feedTypeID, double value, bool isMin)
{
    if (FRacionStructureLock >= 1 || !mdsRacionStructures.Active())
        return;
    ++FRacionStructureLock;
    const auto unlock = ScopeExit([this] { --FRacionStructureLock; });
    // Locate moves the table's cursor, so the row the user was on is remembered and found again.
    // The guards unwind in reverse order, which means the cursor returns while the lock is still
    // held.
    const QVariant current = mdsRacionStructures.FieldByName(QStringLiteral("FEED_TYPE_ID")).Value();
    const auto back = ScopeExit([this, current] {
        if (!current.isNull())
            mdsRacionStructures.Locate(QStringLiteral("FEED_TYPE_ID"), current);
    });
    if (mdsRacionStructures.Locate(QStringLiteral("FEED_TYPE_ID"), feedTypeID))
        SetFieldValueIfChanged(&mdsRacionStructures, isMin ? QStringLiteral("Min") : QStringLiteral("Max"), value);
}

void TRacionDM::DisplayRacionStructure()
{
    TRacionRcpData* racion = ActiveRacion();
    if (!racion)
        return;
    // Counted rather than set as a flag, so nested holders each release only their own hold.
    ++FRacionStructureLock;
    const auto unlock = ScopeExit([this] { --FRacionStructureLock; });
    // Dry matter by feed type; the concentrate row is always there.
    std::map<int, double> dryMatter{{kConcentrateFeedType, 0}};
    double total = 0;
    for (const auto& line : racion->RawList()) {
        // The virtual concentrate counts neither for a feed type nor for the total.
        if (line->RawID() == RcpIDs::VirtualConcentrateRaw)
            continue;
        // Negative dry matter counts as 0, which keeps each share between 0 and 100.
        const double dm = std::max(0.0, racion->RawDryMatter(*line));
        dryMatter[line->FeedTypeID()] += dm;
        total += dm;
    }
    const TRcpQlt* structure = racion->GetQltByID(RcpIDs::RacionStructure);
    std::vector<std::vector<QVariant>> rows;
    for (const auto& [feedType, dm] : dryMatter) {
        const QString name = FeedTypeName ? FeedTypeName(feedType) : QString();
        // Only the concentrate row carries limits, taken from the structure nutrient if the ration
        // has it; other rows get empty cells. Feed types with 6 and 4 kg of dry matter show 60 and
        // 40 %, and a ration without dry matter shows 0 instead of dividing by zero.
        const bool limited = feedType == kConcentrateFeedType && structure;
        rows.push_back({feedType, name.isEmpty() ? QString::number(feedType) : name,
                        limited ? QVariant(structure->QltMin()) : QVariant(), limited ? QVariant(structure->QltMax()) : QVariant(),
                        total > 0 ? dm / total * 100 : 0.0});
    }
    // The first call creates the table; later ones only empty it, so its fields stay in place.
    if (mdsRacionStructures.Active())
        mdsRacionStructures.EmptyTable();
    else
        mdsRacionStructures.CreateDataSet();
    mdsRacionStructures.AppendRows(std::move(rows));
}

void TRacionDM::FieldDataChange(TField* field)
{
    TSingleRcpDM::FieldDataChange(field);
    // Loading and bulk refills with controls disabled also change fields, and rebuilding the
    // structure for each of those would be wasted work on half-filled data.
    if (IsLoading() || !field || !field->DataSet() || field->DataSet()->ControlsDisabled())
        return;
    if (field->DataSet() == &Grids().mdsMultiBlendData && field->Tag() == mbctPercent)
        DisplayRacionStructure();
}
