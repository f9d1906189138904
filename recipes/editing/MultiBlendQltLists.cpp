// The nutrients, ratios and feeding sections of the module's recipes kept
// in step: a nutrient or a ratio comes into every recipe or leaves every
// recipe as one undo step, the lists are made to agree, the calculation
// system switches for all recipes at once. The tables show the rows that
// came or went, each announced alone.
#include "recipes/editing/MultiBlendQltLists.h"

#include "recipes/editing/AbstMultiBlendDM.h"

#include "dictionaries/reference/AltQltGroup.h"
#include "dictionaries/reference/RawContext.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "recipes/model/RacionRcpData.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpQltRelation.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/model/RcpRawFormulas.h"

#include <algorithm>

namespace {

// Nutrients, ratios, sections and switches are changed across the module's recipes, with undo kept
// in two ways. Adding or deleting a nutrient or ratio registers a small tagged item holding ids,
// which ApplyUndo reverses by calling the opposite operation. List edits, sections, switches and
// the calculation system go through the history's recipe-changing calls instead. The Correct
// methods only make lists agree and leave recording, recalculating and redrawing to their caller.
// Elsewhere the grids are redrawn after the recipes have changed, and the cursor is placed after
// that.
constexpr int kQltUndoTag = 34;
constexpr int kRelationUndoTag = 35;
constexpr int kQltCalcSystemUndoTag = 56;

const QString kQltID = QStringLiteral("QLT_ID");
const QString kQltID2 = QStringLiteral("QLT_ID_2");
// The order of the two fields has to match the order of the values given to Locate.
const QString kQltPair = QStringLiteral("QLT_ID;QLT_ID_2");

// The undo parameters of a ratio.
TUndoParams RelationParams(int qltID, int qltID_2)
{
    // ApplyUndo reads the ids back under these same names.
    return {{QStringLiteral("QLTID"), qltID}, {QStringLiteral("QLTID_2"), qltID_2}};
}

// The current row's value of a field, 0 past the rows.
int CurrentInt(TMemTableEh& table, const QString& field)
{
    // There is no row to read in a closed or empty table; callers take the 0 as nothing selected.
    if (!table.Active() || table.IsEmpty())
        return 0;
    return table.FieldByName(field).AsInteger();
}

} // namespace

// The first recipe holding the nutrient names it, and an id none of them holds gives an empty
// string.
QString TMultiBlendQltLists::QltShortName(int qltID) const
{
    for (const auto& rcp : FDM.Recipes())
        if (const TRcpQlt* qlt = rcp->GetQltByID(qltID))
            return qlt->QltShortName();
    return {};
}

// ---------------------------------------------------------------- nutrients

void TMultiBlendQltLists::ShowInEveryRcp(int qltID)
{
    if (FDM.Recipes().empty() || qltID == 0)
        return;
    // The first recipe stands for all of them when deciding whether this is a change worth
    // recording.
    const TRcpQlt* first = FDM.Recipes().front()->GetQltByID(qltID);
    // A nutrient shown already changes nothing and is not recorded.
    if (!first || !first->Visible()) {
        // The id is passed as the new value and 0 as the old one; DeleteRcpQlt passes them the
        // other way round. ApplyUndo tells the two apart by whether the old value is 0.
        FDM.History().RegisterUndo(Fmt(LC("Добавление показателя питательности %s"), QltShortName(qltID)), kQltUndoTag,
                                   qltID, 0);
    }
    // Done even when no step was recorded, so a later recipe that lacks the nutrient still
    // receives it.
    for (const auto& rcp : FDM.Recipes()) {
        rcp->AddQltConstraint(qltID);
        rcp->CalcIntegrals();
    }
    FDM.Grids().ShowRecipeChanges();
}

void TMultiBlendQltLists::DeleteRcpQlt(int qltID)
{
    const bool fromGrid = qltID == 0;
    // An id of 0 stands for the row under the cursor, and only then is the cursor moved
    // afterwards.
    if (fromGrid)
        qltID = CurrentInt(FDM.Grids().mdsRcpQltData, kQltID);
    if (FDM.Recipes().empty() || qltID == 0)
        return;
    const TRcpQlt* first = FDM.Recipes().front()->GetQltByID(qltID);
    if (first && first->Visible()) {
        FDM.History().RegisterUndo(Fmt(LC("Удаление показателя питательности %s"), QltShortName(qltID)), kQltUndoTag, 0,
                                   qltID);
    }
    // Read before the redraw. Deleting row 5 of 5 leaves four rows, and min(5, 4) puts the cursor
    // on row 4; a position of 0 is first raised to 1.
    const int row = FDM.Grids().mdsRcpQltData.Active() ? FDM.Grids().mdsRcpQltData.RecNo() : 0;
    for (const auto& rcp : FDM.Recipes())
        if (TRcpQlt* qlt = rcp->GetQltByID(qltID))
            rcp->RemoveQltConstraint(*qlt);
    FDM.Grids().ShowRecipeChanges();
    // The row after it takes the cursor, the last row when it was the last.
    if (fromGrid && FDM.Grids().mdsRcpQltData.Active() && !FDM.Grids().mdsRcpQltData.IsEmpty())
        FDM.Grids().mdsRcpQltData.SetRecNo(std::min(std::max(row, 1), FDM.Grids().mdsRcpQltData.RecordCount()));
}

// ------------------------------------------------------------------- ratios

QString TMultiBlendQltLists::RelationName(int qltID, int qltID_2) const
{
    return QltShortName(qltID) + QStringLiteral("/") + QltShortName(qltID_2);
}

void TMultiBlendQltLists::AddRcpRelation(int qltID, int qltID_2)
{
    if (FDM.Recipes().empty() || qltID == 0 || qltID_2 == 0)
        return;
    // True as the new value stands for an added ratio; DeleteRcpRelation registers false with an
    // old value of true.
    FDM.History().RegisterUndo(Fmt(LC("Добавление отношения %s"), RelationName(qltID, qltID_2)), kRelationUndoTag, true,
                               false, RelationParams(qltID, qltID_2));
    // Locked only after the step is registered, so that step remains the one record of the
    // addition. The guard unlocks on every way out, exceptions included.
    FDM.History().UndoRedoMgr().Lock();
    const auto unlock = ScopeExit([this] { FDM.History().UndoRedoMgr().Unlock(); });
    for (const auto& rcp : FDM.Recipes()) {
        rcp->AddQltRelConstraint(qltID, qltID_2);
        rcp->CalcIntegrals();
    }
    FDM.Grids().ShowRecipeChanges();
    // The row can be found only after the redraw has brought it into the table, which may be
    // either the ratio or the nutrient grid.
    TMemTableEh& table = FDM.Grids().RelationTable();
    if (table.Active())
        table.Locate(kQltPair, QVariantList{qltID, qltID_2});
}

void TMultiBlendQltLists::DeleteRcpRelation(int qltID, int qltID_2)
{
    // The ratio grid's row stands in for a missing id, also while the
    // ratios are shown in the nutrient grid.
    if (qltID == 0)
        qltID = CurrentInt(FDM.Grids().mdsRcpRelData, kQltID);
    // Each id is filled in separately: a call with 7 and 0 on the row 3/9 deletes 7/9.
    if (qltID_2 == 0)
        qltID_2 = CurrentInt(FDM.Grids().mdsRcpRelData, kQltID2);
    if (FDM.Recipes().empty() || qltID == 0 || qltID_2 == 0)
        return;
    FDM.History().RegisterUndo(Fmt(LC("Удаление отношения %s"), RelationName(qltID, qltID_2)), kRelationUndoTag, false,
                               true, RelationParams(qltID, qltID_2));
    TMemTableEh& table = FDM.Grids().RelationTable();
    // Remembered whether the ids were given or taken from the row, unlike the nutrient case, where
    // only a deletion from the grid moves the cursor.
    const int row = table.Active() ? table.RecNo() : 0;
    for (const auto& rcp : FDM.Recipes())
        if (TRcpQlt* relation = rcp->GetQltByID(qltID, qltID_2))
            rcp->RemoveQltConstraint(*relation);
    FDM.Grids().ShowRecipeChanges();
    if (table.Active() && !table.IsEmpty())
        table.SetRecNo(std::min(std::max(row, 1), table.RecordCount()));
}

// ---------------------------------------------------------- lists agreeing

void TMultiBlendQltLists::CorrectQltList()
{
    // Every displayed nutrient, each id once: recipes showing 1, 2 and 2, 3 give 1, 2, 3. The list
    // is complete before any recipe changes, so the result does not depend on the order of
    // recipes.
    std::vector<int> shown;
    for (const auto& rcp : FDM.Recipes())
        for (const TRcpQlt* qlt : rcp->DisplayedQltList())
            if (std::find(shown.begin(), shown.end(), qlt->ID()) == shown.end())
                shown.push_back(qlt->ID());
    for (const auto& rcp : FDM.Recipes()) {
        bool changed = false;
        // Only a nutrient the recipe holds but hides is turned on; one it does not hold is passed
        // over, not added.
        for (const int id : shown)
            if (TRcpQlt* qlt = rcp->GetQltByID(id); qlt && !qlt->Visible()) {
                qlt->SetVisible(true);
                changed = true;
            }
        // Rebuilt once after all flags are set, and only for a recipe where one was changed.
        if (changed)
            rcp->RebuildQltLists();
    }
}

void TMultiBlendQltLists::CorrectRelationList()
{
    // Gathered in full before anything is added, since adding a ratio can change the lists this
    // loop goes through. The order within a pair counts: 3/5 and 5/3 are two ratios.
    std::vector<std::pair<int, int>> pairs;
    for (const auto& rcp : FDM.Recipes())
        for (const auto& relation : rcp->QltRelList()) {
            const std::pair<int, int> pair{relation->ID(), relation->QltID_2()};
            if (std::find(pairs.begin(), pairs.end(), pair) == pairs.end())
                pairs.push_back(pair);
        }
    // A ratio that comes from another recipe starts unbalanced, so agreeing on the list does not
    // switch on balancing for it here. A null from AddQltRelConstraint is passed over.
    for (const auto& rcp : FDM.Recipes())
        for (const auto& [qltID, qltID_2] : pairs)
            if (!rcp->GetQltByID(qltID, qltID_2))
                if (TRcpQltRelation* added = rcp->AddQltRelConstraint(qltID, qltID_2))
                    added->SetBalanced(false);
}

// Changes the recipes without a step or a recalculation of its own; ApplyQltIDList runs it inside
// its step and calculates afterwards.
void TMultiBlendQltLists::CorrectRcpLists()
{
    CorrectQltList();
    CorrectRelationList();
}

void TMultiBlendQltLists::ApplyQltIDList(const std::vector<int>& qltIDs)
{
    if (!FDM.ActiveRcp())
        return;
    FDM.History().ChangeRcpsAsOneStep(LC("Изменение списка показателей питательности"), [&] {
        // Nutrients that are visible already are left as they are.
        for (const int id : qltIDs)
            if (const TRcpQlt* qlt = FDM.ActiveRcp()->GetQltByID(id); !qlt || !qlt->Visible())
                FDM.ActiveRcp()->AddQltConstraint(id);
        // Collected first and removed in a second loop, because a removal can change the displayed
        // list while it is being gone through.
        std::vector<TRcpQlt*> hidden;
        for (TRcpQlt* qlt : FDM.ActiveRcp()->DisplayedQltList())
            if (std::find(qltIDs.begin(), qltIDs.end(), qlt->ID()) == qltIDs.end())
                hidden.push_back(qlt);
        for (TRcpQlt* qlt : hidden)
            FDM.ActiveRcp()->RemoveQltConstraint(*qlt);
        CorrectRcpLists();
        for (const auto& rcp : FDM.Recipes())
            rcp->CalcIntegrals();
    });
    FDM.Grids().ShowRecipeChanges();
}

void TMultiBlendQltLists::SyncRcpQltListWithQltGroup(int altQltGroupID)
{
    auto* groups = FDM.Host().Rcp
                       ? dynamic_cast<TAltQltGroupDct*>(FDM.Host().Rcp->Raws().Owned(OwnedDct::AltQltGroupDct))
                       : nullptr;
    // Without a recipe context, the dictionary or the group, the recipes stay as they are. A group
    // that exists but has no members still goes on, with an empty list.
    const TAltQltGroupItem* group = groups ? groups->GetByID(altQltGroupID) : nullptr;
    if (!group)
        return;
    std::vector<int> ids;
    for (const auto& member : *group)
        ids.push_back(member->QltID());
    ApplyQltIDList(ids);
}

// ------------------------------------------------------- calculation system

int TMultiBlendQltLists::QltCalcSystem() const
{
    FDM.CheckLoaded();
    // 0 is both the answer without an active recipe and the number of a system, so it does not
    // prove that a recipe is there.
    return FDM.ActiveRcp() ? FDM.ActiveRcp()->CurrentQltCalcSystem() : 0;
}

void TMultiBlendQltLists::SetQltCalcSystem(int value)
{
    // Compared with the first recipe only; an equal value returns before an undo item is made.
    if (FDM.Recipes().empty() || value == FDM.Recipes().front()->CurrentQltCalcSystem())
        return;
    FDM.History().ChangeEveryRcp(
        FDM.History().CreateRcpsUndoItem(LC("Изменение системы оценки питательности"), kQltCalcSystemUndoTag),
        [value](TMixedFeedRcpData& rcp) {
            // The order matters: the system is set, the lines are worked out by its formulas, and
            // the integrals follow from the new line values.
            rcp.SetCurrentQltCalcSystem(value);
            // Book 0 keeps every line's values.
            if (value != 0)
                for (const auto& line : rcp.RawList())
                    RecalcRawQltByFormulas(*line, value);
            rcp.CalcIntegrals();
        });
    // The change is recorded by now, so the refreshes and the attribute notice below run with the
    // undo manager locked.
    FDM.History().UndoRedoMgr().Lock();
    const auto unlock = ScopeExit([this] { FDM.History().UndoRedoMgr().Unlock(); });
    FDM.Grids().ShowRecipeChanges();
    FDM.RawQlt().RefreshCurrentRawQlt();
    // Announced last, when the recipes and grids already follow the new system.
    FDM.Attributes().DoAttributeChange(paQltCalcSystem, value);
}

// ----------------------------------------------------------------- sections

TSection* TMultiBlendQltLists::AddSection(TRacionRcpData& rcp, const QString& name)
{
    // Filled in by the step and read after it, so the step has to run before ChangeRcpsAsOneStep
    // returns.
    TSection* section = nullptr;
    FDM.History().ChangeRcpsAsOneStep(LC("Изменение секций раздачи кормов"),
                                      [&] {
                                          section = rcp.Sections().New(name);
                                          // No section goes without heads.
                                          section->SetHeadNumber(1);
                                      });
    FDM.Grids().ShowRecipeChanges();
    if (section && FDM.Grids().mdsSections.Active())
        FDM.Grids().mdsSections.Locate(QStringLiteral("SECTION_ID"), section->ID());
    return section;
}

void TMultiBlendQltLists::DeleteSection(int sectionID)
{
    if (sectionID == 0)
        sectionID = CurrentInt(FDM.Grids().mdsSections, QStringLiteral("SECTION_ID"));
    if (sectionID == 0)
        return;
    FDM.History().ChangeRcpsAsOneStep(LC("Изменение секций раздачи кормов"), [&] {
        // Recipes that are not rations are passed over; a section id found in several rations is
        // removed from each of them in the same step.
        for (const auto& rcp : FDM.Recipes())
            if (auto* racion = dynamic_cast<TRacionRcpData*>(rcp.get())) {
                TSections& sections = racion->Sections();
                // Goes backwards because a deletion shortens the list: removing item 2 of 4 leaves
                // items 1 and 0 in place for the next turns.
                for (int i = sections.Count() - 1; i >= 0; --i)
                    if (sections.Items(i)->ID() == sectionID)
                        sections.Delete(sections.Items(i));
            }
    });
    FDM.Grids().ShowRecipeChanges();
}

// Counts the rows of the table, not the sections of one recipe: two rations with three sections
// each give 6. A closed table gives 0.
int TMultiBlendQltLists::SectionsCount() const
{
    return FDM.Grids().mdsSections.Active() ? FDM.Grids().mdsSections.RecordCount() : 0;
}

// The functions get and set must concern the same switch, since get alone decides whether set is
// called.
void TMultiBlendQltLists::ChangeRcpSwitch(const QString& text, bool value,
                                          const std::function<bool(const TMixedFeedRcpData&)>& get,
                                          const std::function<void(TMixedFeedRcpData&, bool)>& set)
{
    // Stored with the recipes: a switch that changes one is a step of the
    // history; one that changes none records nothing.
    const bool changes =
        std::any_of(FDM.Recipes().begin(), FDM.Recipes().end(), [&](const auto& rcp) { return get(*rcp) != value; });
    // One differing recipe is enough, and then set is called for all of them.
    if (changes)
        FDM.History().ChangeRcpsAsOneStep(text, [&] {
            for (const auto& rcp : FDM.Recipes())
                set(*rcp, value);
        });
    FDM.Grids().BuildData(false, 0);
}

void TMultiBlendQltLists::ShowRcpQltFmnt(bool fmntVisible)
{
    // The stored switch has the opposite sense. Passing true stores PrintQltWOFmnt as false, and
    // for the active recipe that makes AppendQltRows write the plain row beside the enzyme row.
    ChangeRcpSwitch(LC("Изменение показа воздействия ферментов"), !fmntVisible, &TMixedFeedRcpData::PrintQltWOFmnt,
                    &TMixedFeedRcpData::SetPrintQltWOFmnt);
}

void TMultiBlendQltLists::AccountingFmnt(bool fmntAccounting)
{
    // This switch sits in the recipe's options, so small functions reach through Options() where
    // ShowRcpQltFmnt can pass the members themselves.
    ChangeRcpSwitch(
        LC("Изменение учета воздействия ферментов"), fmntAccounting,
        [](const TMixedFeedRcpData& rcp) { return rcp.Options().CalcFmntAffection(); },
        [](TMixedFeedRcpData& rcp, bool on) { rcp.Options().SetCalcFmntAffection(on); });
}

void TMultiBlendQltLists::AccountingBAV(bool bavAccounting)
{
    ChangeRcpSwitch(
        LC("Изменение учета нативного содержания БАВ"), bavAccounting,
        [](const TMixedFeedRcpData& rcp) { return rcp.Options().CalcNativeBAV(); },
        [](TMixedFeedRcpData& rcp, bool on) { rcp.Options().SetCalcNativeBAV(on); });
}

// Returns true when the tag is one handled here, and false leaves the item to the caller.
bool TMultiBlendQltLists::ApplyUndo(TAbstUndoRedoItem& item)
{
    const auto param = [&item](const char* name) { return TMultiBlendHistory::UndoParam(item, name); };
    // 34 and 35 repeat kQltUndoTag and kRelationUndoTag and must change along with them. Undoing
    // the addition of nutrient 12 finds an old value of 0 and a value of 12, so 12 is deleted;
    // undoing its removal finds 12 as the old value and adds it again.
    switch (item.PropertyTag()) {
    case 34:
        // A nutrient added (old value 0) or removed (old value its id).
        if (const int old = TMultiBlendHistory::OldOf<int>(item); old != 0)
            FDM.AddRcpQlt(old);
        else
            DeleteRcpQlt(static_cast<const TIntegerUndoRedoItem&>(item).Value());
        return true;
    case 35:
        // A ratio: the value in effect tells which way to go.
        if (static_cast<const TBooleanUndoRedoItem&>(item).Value())
            DeleteRcpRelation(param("QLTID"), param("QLTID_2"));
        else
            AddRcpRelation(param("QLTID"), param("QLTID_2"));
        return true;
    case 44:
        // The old value is the measure to go back to, and the nutrient is named by the item's
        // parameter.
        ChangeQltMeasureID(TMultiBlendHistory::OldOf<int>(item), param("QLTID"));
        return true;
    default:
        return false;
    }
}
