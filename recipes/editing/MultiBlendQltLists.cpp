// The nutrients, ratios and feeding sections of the module's recipes kept
// in step: a nutrient or a ratio comes into every recipe or leaves every
// recipe as one undo step, the lists are made to agree, the calculation
// system switches for all recipes at once. The tables show the rows that
// came or went, each announced alone.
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

constexpr int kQltUndoTag = 34;
constexpr int kRelationUndoTag = 35;
constexpr int kQltCalcSystemUndoTag = 56;

const QString kQltID = QStringLiteral("QLT_ID");
const QString kQltID2 = QStringLiteral("QLT_ID_2");
const QString kQltPair = QStringLiteral("QLT_ID;QLT_ID_2");

// The undo parameters of a ratio.
TUndoParams RelationParams(int qltID, int qltID_2)
{
    return {{QStringLiteral("QLTID"), qltID}, {QStringLiteral("QLTID_2"), qltID_2}};
}

// The current row's value of a field, 0 past the rows.
int CurrentInt(TMemTableEh& table, const QString& field)
{
    if (!table.Active() || table.IsEmpty())
        return 0;
    return table.FieldByName(field).AsInteger();
}

} // namespace

QString TAbstMultiBlendDM::QltShortName(int qltID) const
{
    for (const auto& rcp : FRcpList)
        if (const TRcpQlt* qlt = rcp->GetQltByID(qltID))
            return qlt->QltShortName();
    return {};
}

TMemTableEh& TAbstMultiBlendDM::RelationTable()
{
    return FShowRelationsInQltList ? mdsRcpQltData : mdsRcpRelData;
}

// ---------------------------------------------------------------- nutrients

void TAbstMultiBlendDM::AddRcpQlt(int qltID)
{
    if (FRcpList.empty() || qltID == 0)
        return;
    const TRcpQlt* first = FRcpList.front()->GetQltByID(qltID);
    // A nutrient shown already changes nothing and is not recorded.
    if (!first || !first->Visible()) {
        RegisterUndo(Fmt(LC("Добавление показателя питательности %s"), QltShortName(qltID)), kQltUndoTag, qltID, 0);
    }
    for (const auto& rcp : FRcpList) {
        rcp->AddQltConstraint(qltID);
        rcp->CalcIntegrals();
    }
    ShowRecipeChanges();
}

void TAbstMultiBlendDM::DeleteRcpQlt(int qltID)
{
    const bool fromGrid = qltID == 0;
    if (fromGrid)
        qltID = CurrentInt(mdsRcpQltData, kQltID);
    if (FRcpList.empty() || qltID == 0)
        return;
    const TRcpQlt* first = FRcpList.front()->GetQltByID(qltID);
    if (first && first->Visible()) {
        RegisterUndo(Fmt(LC("Удаление показателя питательности %s"), QltShortName(qltID)), kQltUndoTag, 0, qltID);
    }
    const int row = mdsRcpQltData.Active() ? mdsRcpQltData.RecNo() : 0;
    for (const auto& rcp : FRcpList)
        if (TRcpQlt* qlt = rcp->GetQltByID(qltID))
            rcp->RemoveQltConstraint(*qlt);
    ShowRecipeChanges();
    // The row after it takes the cursor, the last row when it was the last.
    if (fromGrid && mdsRcpQltData.Active() && !mdsRcpQltData.IsEmpty())
        mdsRcpQltData.SetRecNo(std::min(std::max(row, 1), mdsRcpQltData.RecordCount()));
}

// ------------------------------------------------------------------- ratios

QString TAbstMultiBlendDM::RelationName(int qltID, int qltID_2) const
{
    return QltShortName(qltID) + QStringLiteral("/") + QltShortName(qltID_2);
}

void TAbstMultiBlendDM::AddRcpRelation(int qltID, int qltID_2)
{
    if (FRcpList.empty() || qltID == 0 || qltID_2 == 0)
        return;
    RegisterUndo(Fmt(LC("Добавление отношения %s"), RelationName(qltID, qltID_2)), kRelationUndoTag, true, false,
                 RelationParams(qltID, qltID_2));
    FUndoRedoMgr->Lock();
    const auto unlock = ScopeExit([this] { FUndoRedoMgr->Unlock(); });
    for (const auto& rcp : FRcpList) {
        rcp->AddQltRelConstraint(qltID, qltID_2);
        rcp->CalcIntegrals();
    }
    ShowRecipeChanges();
    TMemTableEh& table = RelationTable();
    if (table.Active())
        table.Locate(kQltPair, QVariantList{qltID, qltID_2});
}

void TAbstMultiBlendDM::DeleteRcpRelation(int qltID, int qltID_2)
{
    // The ratio grid's row stands in for a missing id, also while the
    // ratios are shown in the nutrient grid.
    if (qltID == 0)
        qltID = CurrentInt(mdsRcpRelData, kQltID);
    if (qltID_2 == 0)
        qltID_2 = CurrentInt(mdsRcpRelData, kQltID2);
    if (FRcpList.empty() || qltID == 0 || qltID_2 == 0)
        return;
    RegisterUndo(Fmt(LC("Удаление отношения %s"), RelationName(qltID, qltID_2)), kRelationUndoTag, false, true,
                 RelationParams(qltID, qltID_2));
    TMemTableEh& table = RelationTable();
    const int row = table.Active() ? table.RecNo() : 0;
    for (const auto& rcp : FRcpList)
        if (TRcpQlt* relation = rcp->GetQltByID(qltID, qltID_2))
            rcp->RemoveQltConstraint(*relation);
    ShowRecipeChanges();
    if (table.Active() && !table.IsEmpty())
        table.SetRecNo(std::min(std::max(row, 1), table.RecordCount()));
}

// ---------------------------------------------------------- lists agreeing

void TAbstMultiBlendDM::CorrectQltList()
{
    std::vector<int> shown;
    for (const auto& rcp : FRcpList)
        for (const TRcpQlt* qlt : rcp->DisplayedQltList())
            if (std::find(shown.begin(), shown.end(), qlt->ID()) == shown.end())
                shown.push_back(qlt->ID());
    for (const auto& rcp : FRcpList) {
        bool changed = false;
        for (const int id : shown)
            if (TRcpQlt* qlt = rcp->GetQltByID(id); qlt && !qlt->Visible()) {
                qlt->SetVisible(true);
                changed = true;
            }
        if (changed)
            rcp->RebuildQltLists();
    }
}

void TAbstMultiBlendDM::CorrectRelationList()
{
    std::vector<std::pair<int, int>> pairs;
    for (const auto& rcp : FRcpList)
        for (const auto& relation : rcp->QltRelList()) {
            const std::pair<int, int> pair{relation->ID(), relation->QltID_2()};
            if (std::find(pairs.begin(), pairs.end(), pair) == pairs.end())
                pairs.push_back(pair);
        }
    for (const auto& rcp : FRcpList)
        for (const auto& [qltID, qltID_2] : pairs)
            if (!rcp->GetQltByID(qltID, qltID_2))
                if (TRcpQltRelation* added = rcp->AddQltRelConstraint(qltID, qltID_2))
                    added->SetBalanced(false);
}

void TAbstMultiBlendDM::CorrectRcpLists()
{
    CorrectQltList();
    CorrectRelationList();
}

void TAbstMultiBlendDM::ApplyQltIDList(const std::vector<int>& qltIDs)
{
    if (!FActiveRcp)
        return;
    ChangeRcpsAsOneStep(LC("Изменение списка показателей питательности"), [&] {
        for (const int id : qltIDs)
            if (const TRcpQlt* qlt = FActiveRcp->GetQltByID(id); !qlt || !qlt->Visible())
                FActiveRcp->AddQltConstraint(id);
        std::vector<TRcpQlt*> hidden;
        for (TRcpQlt* qlt : FActiveRcp->DisplayedQltList())
            if (std::find(qltIDs.begin(), qltIDs.end(), qlt->ID()) == qltIDs.end())
                hidden.push_back(qlt);
        for (TRcpQlt* qlt : hidden)
            FActiveRcp->RemoveQltConstraint(*qlt);
        CorrectRcpLists();
        for (const auto& rcp : FRcpList)
            rcp->CalcIntegrals();
    });
    ShowRecipeChanges();
}

void TAbstMultiBlendDM::SyncRcpQltListWithQltGroup(int altQltGroupID)
{
    auto* groups =
        FHost.Rcp ? dynamic_cast<TAltQltGroupDct*>(FHost.Rcp->Raws().Owned(OwnedDct::AltQltGroupDct)) : nullptr;
    const TAltQltGroupItem* group = groups ? groups->GetByID(altQltGroupID) : nullptr;
    if (!group)
        return;
    std::vector<int> ids;
    for (const auto& member : *group)
        ids.push_back(member->QltID());
    ApplyQltIDList(ids);
}

// ------------------------------------------------------- calculation system

int TAbstMultiBlendDM::QltCalcSystem() const
{
    CheckLoaded();
    return FActiveRcp ? FActiveRcp->CurrentQltCalcSystem() : 0;
}

void TAbstMultiBlendDM::SetQltCalcSystem(int value)
{
    if (FRcpList.empty() || value == FRcpList.front()->CurrentQltCalcSystem())
        return;
    ChangeEveryRcp(CreateRcpsUndoItem(LC("Изменение системы оценки питательности"), kQltCalcSystemUndoTag),
                   [value](TMixedFeedRcpData& rcp) {
                       rcp.SetCurrentQltCalcSystem(value);
                       // Book 0 keeps every line's values.
                       if (value != 0)
                           for (const auto& line : rcp.RawList())
                               RecalcRawQltByFormulas(*line, value);
                       rcp.CalcIntegrals();
                   });
    FUndoRedoMgr->Lock();
    const auto unlock = ScopeExit([this] { FUndoRedoMgr->Unlock(); });
    ShowRecipeChanges();
    RefreshCurrentRawQlt();
    DoAttributeChange(paQltCalcSystem, value);
}

// ----------------------------------------------------------------- sections

TSection* TAbstMultiBlendDM::AddSection(TRacionRcpData& rcp, const QString& name)
{
    TSection* section = nullptr;
    ChangeRcpsAsOneStep(LC("Изменение секций раздачи кормов"), [&] { section = rcp.Sections().New(name); });
    ShowRecipeChanges();
    if (section && mdsSections.Active())
        mdsSections.Locate(QStringLiteral("SECTION_ID"), section->ID());
    return section;
}

void TAbstMultiBlendDM::DeleteSection(int sectionID)
{
    if (sectionID == 0)
        sectionID = CurrentInt(mdsSections, QStringLiteral("SECTION_ID"));
    if (sectionID == 0)
        return;
    ChangeRcpsAsOneStep(LC("Изменение секций раздачи кормов"), [&] {
        for (const auto& rcp : FRcpList)
            if (auto* racion = dynamic_cast<TRacionRcpData*>(rcp.get())) {
                TSections& sections = racion->Sections();
                for (int i = sections.Count() - 1; i >= 0; --i)
                    if (sections.Items(i)->ID() == sectionID)
                        sections.Delete(sections.Items(i));
            }
    });
    ShowRecipeChanges();
}

int TAbstMultiBlendDM::SectionsCount() const
{
    return mdsSections.Active() ? mdsSections.RecordCount() : 0;
}
