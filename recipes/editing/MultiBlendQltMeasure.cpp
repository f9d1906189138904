// Changes of the nutrient limits that are not adding or removing: the unit a
// nutrient's limits are shown in (every recipe, one undo step), the norms
// read again for the active recipe, the metabolisable energy corrected with
// every limit, and the names and head numbers typed into the sections grid.
#include "recipes/editing/MultiBlendQltLists.h"

#include "recipes/editing/AbstMultiBlendDM.h"

#include "core/NumericHelpers.h"
#include "dictionaries/raw/Prod.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/RawContext.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "recipes/model/RacionRcpData.h"
#include "recipes/model/RcpContext.h"
#include "recipes/model/RcpCopy.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpQltRelation.h"

namespace {

// A step under this tag carries the new unit, the old unit and the nutrient's id, but no copies of
// the recipes, so whatever replays it has only those three values to work from.
constexpr int kMeasureUndoTag = 44;

} // namespace

// The active recipe decides whether anything happens: if it doesn't hold the nutrient, the others
// are left alone even where they limit it. A unit id of 0 or an absent unit dictionary also ends
// the call quietly, while an unknown unit id raises an error before anything is changed or
// recorded.
void TMultiBlendQltLists::ChangeQltMeasureID(int newMeasureID, int qltID)
{
    if (!FDM.ActiveRcp() || newMeasureID == 0)
        return;
    // The row's ids come back through the arguments, and the second one is not used here. With a
    // closed or empty grid the id stays 0, no constraint is looked up and the call ends below.
    if (qltID == 0 && FDM.Grids().mdsRcpQltData.Active() && !FDM.Grids().mdsRcpQltData.IsEmpty()) {
        int second = 0;
        FDM.Edits().QltIDsOfGridRow(FDM.Grids().mdsRcpQltData, qltID, second);
    }
    const TRcpQlt* constraint = qltID != 0 ? TMultiBlendEdits::GetRcpQltByID(FDM.ActiveRcp(), qltID, 0) : nullptr;
    TMeasureDct* measures = FDM.Host().Rcp ? FDM.Host().Rcp->Raws().MeasureDct() : nullptr;
    if (!constraint || !measures)
        return;
    TMeasure* measure = measures->GetByID(newMeasureID);
    if (!measure)
        throw EMultiBlendError(Fmt(QStringLiteral("Unknown measure %d"), newMeasureID));
    // The step has to be recorded before the loop, because the old unit is read from the active
    // recipe's constraint, which the loop then switches to the new one.
    FDM.History().RegisterUndo(Fmt(LC("Изменение единицы измерения %s"), constraint->QltShortName()), kMeasureUndoTag,
                               newMeasureID, constraint->CurrentMeasureID(),
                               TUndoParams{{QStringLiteral("QLTID"), qltID}});
    for (const auto& rcp : FDM.Recipes()) {
        TRcpQlt* q = TMultiBlendEdits::GetRcpQltByID(rcp.get(), qltID, 0);
        if (!q || !q->CurrentMeasure())
            continue;
        // The factor starts from each recipe's own unit, so recipes that showed the nutrient in
        // different units all end in the same one. It must be taken before the new unit is set.
        // With a factor of 1000 and 0 digits, a minimum of 1.2346 becomes 1234.6 and is stored as
        // 1235.
        const double factor = q->CurrentMeasure()->ConvertTo(*measure);
        const int digits = measure->RoundDigits();
        const double qltMin = RoundToDigits(q->QltMin() * factor, digits);
        const double qltMax = RoundToDigits(q->QltMax() * factor, digits);
        q->SetCurrentMeasure(measure);
        q->SetRoundDigits(digits);
        q->SetQltMin(qltMin);
        q->SetQltMax(qltMax);
    }
    FDM.Grids().BuildData(false);
}

namespace {

// The norms a recipe shows and balances, as one text to compare.
QString NormsFingerprint(TAbstRcpData& rcp)
{
    QString text;
    const auto add = [&text](const TRcpQlt& q, int second) {
        // An entry that is neither shown nor balanced stays out of the text, so a reload that
        // alters nothing but such entries counts as unchanged.
        if (!q.Visible() && !q.Balanced())
            return;
        // Limits are written with 12 significant digits, which hides floating-point noise: 0.1 +
        // 0.2 and 0.3 both give "0.3". The second id is 0 for a nutrient, which keeps it apart
        // from a ratio that starts with the same nutrient.
        text += QStringLiteral("%1/%2:%3:%4:%5:%6:%7;")
                    .arg(q.ID())
                    .arg(second)
                    .arg(q.QltMin(), 0, 'g', 12)
                    .arg(q.QltMax(), 0, 'g', 12)
                    .arg(int(q.Balanced()))
                    .arg(int(q.Printable()))
                    .arg(q.CurrentMeasureID());
    };
    for (const auto& q : rcp.QltList())
        add(*q, 0);
    for (const auto& r : rcp.QltRelList())
        add(*r, r->QltID_2());
    return text;
}

} // namespace

TMultiBlendQltLists::TNormsReload TMultiBlendQltLists::ReloadRcpQltConstraints()
{
    auto* rcp = FDM.ActiveRcp();
    if (!rcp)
        return TNormsReload::Unchanged;
    TProd* prod = rcp->Header().CurrProd();
    // This is checked before anything is touched, so a product without norms costs the recipe
    // nothing.
    if (!prod || prod->ProdQltList().Items().empty())
        return TNormsReload::NoNorms;
    // Both the text and the copy must be taken before the reload: the text decides whether a step
    // is made, and the copy is what undo brings back.
    const QString was = NormsFingerprint(*rcp);
    std::unique_ptr<TAbstRcpData> before = rcp->Duplicate();
    rcp->ReloadQltConstraints();
    CorrectRcpLists();
    // The grids are rebuilt even without a step, since entries outside the comparison may still
    // have been read again.
    if (NormsFingerprint(*rcp) == was) {
        FDM.Grids().BuildData(false);
        return TNormsReload::Unchanged;
    }
    // The step holds whole copies of the active recipe, after and before the change. If the
    // history gives no item, the reload stands without an undo step.
    if (TMultiobjectUndoRedoItem* item = FDM.History().CreateRcpsUndoItem(LC("Возврат нормативов"), rutWholeRecipe))
        FDM.History().UndoRedoMgr().AddDataActionToMultiaction(
            *item, std::make_unique<TRcpUndoCopy>(FDM.ActiveRcp()->Duplicate()),
            std::make_unique<TRcpUndoCopy>(std::move(before)), FDM.ActiveRcp()->RcpID());
    FDM.Grids().BuildData(false);
    return TNormsReload::Reloaded;
}

void TMultiBlendQltLists::CorrectMetabolizableEnergy(double value)
{
    if (!FDM.ActiveRcp())
        return;
    // The correction runs inside the history call, so the energy minimum and the limits that
    // follow it come back with a single undo.
    FDM.History().ChangeRcpsAsOneStep(LC("Корректировка обменной энергии"),
                                      [&] { FDM.ActiveRcp()->CorrectMetabolizableEnergy(value); });
    FDM.Grids().ShowRecipeChanges(FDM.ActiveRcp());
}

// ----------------------------------------------------------------- sections

void TMultiBlendQltLists::SectionsFieldChange(TField* field)
{
    // Disabled controls mean the program is filling the table, and such changes must not be
    // written back to the sections.
    if (!FDM.IsRacion() || !field || FDM.Grids().mdsSections.ControlsDisabled())
        return;
    const int sectionID = FDM.Grids().mdsSections.FieldByName(QStringLiteral("SECTION_ID")).AsInteger();
    // A column with a non-zero tag belongs to the ration of that id; other columns take the ration
    // from the row itself.
    const int rcpID =
        field->Tag() != 0 ? field->Tag() : FDM.Grids().mdsSections.FieldByName(QStringLiteral("RCP_ID")).AsInteger();
    TSection* section = nullptr;
    if (auto* racion = dynamic_cast<TRacionRcpData*>(FDM.GetRcpByID(rcpID)))
        for (int i = 0; i < racion->Sections().Count() && !section; ++i)
            if (racion->Sections().Items(i)->ID() == sectionID)
                section = racion->Sections().Items(i);
    if (!section) {
        // A cell of a ration or a section that is not there keeps nothing.
        if (!field->IsNull())
            field->Clear();
        return;
    }
    // A section is kept with its ration: a change is a step of the history.
    if (field->FieldName() == QStringLiteral("NAME")) {
        if (section->Name() != field->AsString())
            FDM.History().ChangeRcpsAsOneStep(LC("Изменение секций раздачи кормов"),
                                              [&] { section->SetName(field->AsString()); });
        return;
    }
    // An emptied cell counts as 0 heads and is therefore refused like a typed 0.
    const int heads = field->IsNull() ? 0 : field->AsInteger();
    // A section feeds some animals: one without heads is refused.
    if (heads < 1) {
        // The row's edit is cancelled before the error is raised, so the refused number does not
        // stay in the grid.
        field->DataSet()->Cancel();
        throw EInputRefused(LC("Количество голов секции должно быть не меньше 1."));
    }
    if (section->HeadNumber() != heads)
        FDM.History().ChangeRcpsAsOneStep(LC("Изменение секций раздачи кормов"),
                                          [&] { section->SetHeadNumber(heads); });
}
