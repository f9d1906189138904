/*
 * Keeps the quality systems and their coefficients in memory and passes edits on to TQltSysStore.
 * Init builds one TQltSystem per stored row, and each loads its own members. Digestibility and
 * Regression create coefficient objects on demand, fill them from the store and keep them in a
 * node per raw material or group. A coefficient with id 0 has no row, so reading it walks up
 * through the parent groups by asking the module for the same coefficient there. Edits go through
 * TQltSysDM::Write first, and the names, lists and values held here change after it returns, so an
 * exception from the write leaves those as they were.
 */
#include "formulas/quality-systems/QltSysDM.h"

#include "formulas/quality-systems/QltSysCoeffGrids.h"
#include "formulas/scripts/RawScriptContext.h"
#include "formulas/storage/QltSysStore.h"

#include <algorithm>

// ---------------------------------------------------------------------------
// TQltSystem

TQltSystem::TQltSystem(TQltSysDM* dm, int id, int sign, QString name, QString comment)
    : FDM(dm), FID(id), FSign(sign), FName(std::move(name)), FComment(std::move(comment))
{
    Load();
}

void TQltSystem::Load()
{
    // Appends to both lists without clearing them, so it is meant for the constructor's single
    // call.
    for (int qltID : FDM->Store().QltIDs(FID))
        FQltList.push_back(std::make_unique<TQltSysDigest_Qlt>(this, qltID));
    for (const auto& [bstID, name] : FDM->Store().Beasts(FID))
        FBeastList.push_back(std::make_unique<TQltSysBeast>(this, bstID, name));
}

bool TQltSystem::HasQlt(int qltID) const
{
    return std::any_of(FQltList.begin(), FQltList.end(), [qltID](const auto& m) { return m->QltID() == qltID; });
}

bool TQltSystem::HasBeast(int bstID) const
{
    return std::any_of(FBeastList.begin(), FBeastList.end(), [bstID](const auto& m) { return m->BST_ID() == bstID; });
}

void TQltSystem::SetName(const QString& name)
{
    // An unchanged name causes no database write.
    if (name == FName)
        return;
    FDM->Write([&](TFbTransaction* tr) {
        FDM->Store().SetName(tr, FID, name);
    });
    FName = name;
}

void TQltSystem::SetComment(const QString& comment)
{
    if (comment == FComment)
        return;
    FDM->Write([&](TFbTransaction* tr) {
        FDM->Store().SetComment(tr, FID, comment);
    });
    FComment = comment;
}

void TQltSystem::AddQlt(int qltID)
{
    FDM->Write([&](TFbTransaction* tr) {
        FDM->Store().AddQlt(tr, FID, qltID);
    });
    // No check for an existing member is made here; SetQltList calls HasQlt first.
    FQltList.push_back(std::make_unique<TQltSysDigest_Qlt>(this, qltID));
}

void TQltSystem::DeleteQlt(int qltID)
{
    FDM->Write([&](TFbTransaction* tr) {
        FDM->Store().DeleteQlt(tr, FID, qltID);
    });
    std::erase_if(FQltList, [qltID](const auto& m) { return m->QltID() == qltID; });
}

void TQltSystem::AddBeast(int bstID)
{
    // The store returns the animal kind's name from inside the write, and the new list entry needs
    // it afterwards.
    QString name;
    FDM->Write([&](TFbTransaction* tr) {
        name = FDM->Store().AddBeast(tr, FID, bstID);
    });
    FBeastList.push_back(std::make_unique<TQltSysBeast>(this, bstID, name));
}

void TQltSystem::DeleteBeast(int bstID)
{
    FDM->Write([&](TFbTransaction* tr) {
        FDM->Store().DeleteBeast(tr, FID, bstID);
    });
    std::erase_if(FBeastList, [bstID](const auto& m) { return m->BST_ID() == bstID; });
}

void TQltSystem::SetQltList(const std::vector<int>& qltIDs)
{
    // The ids to remove are collected first because DeleteQlt erases from FQltList, which would
    // invalidate a loop running over it. With members 1, 2, 3 and the wanted list 2, 4, gone
    // becomes 1, 3, and then 4 is added.
    std::vector<int> gone;
    for (const auto& m : FQltList)
        if (std::find(qltIDs.begin(), qltIDs.end(), m->QltID()) == qltIDs.end())
            gone.push_back(m->QltID());
    for (int id : gone)
        DeleteQlt(id);
    // HasQlt sees the members added by earlier passes, so an id listed twice is added once.
    for (int id : qltIDs)
        if (!HasQlt(id))
            AddQlt(id);
}

void TQltSystem::SetBeastList(const std::vector<int>& bstIDs)
{
    // Two passes for the same reason as in SetQltList: DeleteBeast shrinks the list being read.
    std::vector<int> gone;
    for (const auto& m : FBeastList)
        if (std::find(bstIDs.begin(), bstIDs.end(), m->BST_ID()) == bstIDs.end())
            gone.push_back(m->BST_ID());
    for (int id : gone)
        DeleteBeast(id);
    for (int id : bstIDs)
        if (!HasBeast(id))
            AddBeast(id);
}

void TQltSystem::DeleteBook()
{
    FDM->Write([&](TFbTransaction* tr) {
        FDM->Store().DeleteSystem(tr, FID);
    });
    // Destroys this object, so nothing may touch a member after this call.
    FDM->RemoveSystem(this);
}

// ---------------------------------------------------------------------------
// Coefficients

TQltSysDM& TAbstSysCoeff::DM() const
{
    return FOwner->DM();
}

int TQltSysRawOrGroupNode::ParentGroupID() const
{
    // Raw materials and groups are looked up differently, since the same number may stand for
    // either.
    return FIsGroup ? FDM->GetParentGroupID(FID) : FDM->GetRawGroupID(FID);
}

double TDigestibilityCoeff::Coeff() const
{
    // Climbs until a level has its own row. If raw material 7 is in group 3, group 3 is in group
    // 1, and group 1 alone has a row with 0.8, the walk goes 7, 3, 1 and returns 0.8. A stored 0
    // also ends the walk, because the row id is tested and not the value.
    const TDigestibilityCoeff* level = this;
    while (level->IsInherited()) {
        const int parent = level->Owner()->ParentGroupID();
        if (parent == 0)
            return 0;
        // The parent is not 0 here, so the lookup returns an object. Mind the argument order:
        // animal kind before nutrient, while the constructor takes the nutrient first, and both
        // are plain ints.
        level = DM().Digestibility(FSystemID, FBstID, FQltID, 0, parent);
    }
    return level->FCoeff;
}

void TDigestibilityCoeff::SetCoeff(double value)
{
    TQltSysDM& dm = DM();
    dm.Write([&](TFbTransaction* tr) {
        if (IsInherited()) {
            const int id = dm.Store().NewDigestibilityKey();
            // Exactly one of the two owner columns is filled: the raw material id or the group id,
            // the other being null.
            dm.Store().InsertDigestibility(tr, {id, FSystemID, FQltID, FBstID, FOwner->IsGroup() ? QVariant() : QVariant(FOwner->ID()),
                        FOwner->IsGroup() ? QVariant(FOwner->ID()) : QVariant(), value});
            // From here on the object counts as having its own row, and the next SetCoeff updates
            // instead of inserting. If the transaction is rolled back later, this id no longer
            // matches a row and the cache has to be dropped.
            FID = id;
        } else {
            dm.Store().UpdateDigestibility(tr, FID, value);
        }
    });
    FCoeff = value;
}

void TDigestibilityCoeff::RevertToInherited()
{
    if (IsInherited())
        return;
    DM().Write([&](TFbTransaction* tr) {
        DM().Store().DeleteDigestibility(tr, FID);
    });
    FCoeff = 0;
    // Id 0 makes Coeff climb to the parent groups again.
    FID = 0;
}

const TRegressionCoeff* TRegressionCoeff::Source() const
{
    // K1 and K2 are both read from the one level found here, so a pair is not mixed from two
    // groups.
    const TRegressionCoeff* level = this;
    while (level->IsInherited()) {
        const int parent = level->Owner()->ParentGroupID();
        if (parent == 0)
            return nullptr;
        level = DM().Regression(FSystemID, FQltID, 0, parent);
    }
    return level;
}

double TRegressionCoeff::Coeff() const
{
    const TRegressionCoeff* source = Source();
    return source ? source->FCoeff : 0;
}

double TRegressionCoeff::Coeff2() const
{
    const TRegressionCoeff* source = Source();
    return source ? source->FCoeff2 : 0;
}

void TRegressionCoeff::Write(bool second, double value)
{
    TQltSysDM& dm = DM();
    // An inherited coefficient becomes an own row that keeps the other
    // value as it was inherited, in the database and here.
    const double k1 = second ? Coeff() : value;
    // Both values are taken before the step sets FID; after that Coeff and Coeff2 would read this
    // object's own fields instead of the inherited ones. With inherited K1 0.5 and K2 2,
    // SetCoeff(0.7) stores the row 0.7 and 2.
    const double k2 = second ? value : Coeff2();
    dm.Write([&](TFbTransaction* tr) {
        if (IsInherited()) {
            const int id = dm.Store().NewRegressionKey();
            dm.Store().WriteRegression(tr, {id, FSystemID, FQltID, FOwner->IsGroup() ? QVariant() : QVariant(FOwner->ID()),
                        FOwner->IsGroup() ? QVariant(FOwner->ID()) : QVariant(), k1, k2});
            FID = id;
        } else {
            // An own row already holds the other value, so one column is updated, picked by the
            // flag.
            dm.Store().UpdateRegression(tr, FID, second, value);
        }
    });
    FCoeff = k1;
    FCoeff2 = k2;
}

void TRegressionCoeff::SetCoeff(double value)
{
    Write(false, value);
}

void TRegressionCoeff::SetCoeff2(double value)
{
    Write(true, value);
}

void TRegressionCoeff::RevertToInherited()
{
    if (IsInherited())
        return;
    DM().Write([&](TFbTransaction* tr) {
        DM().Store().DeleteRegression(tr, FID);
    });
    FCoeff = 0;
    FCoeff2 = 0;
    FID = 0;
}

// ---------------------------------------------------------------------------
// TQltSysDM

TQltSysDM::TQltSysDM(TFbDatabase* db, IRawScriptContext& context)
    : FDatabase(db), FTree(context), FGrids(std::make_unique<TQltSysCoeffGrids>(*this)), FStore(std::make_unique<TQltSysStore>(db))
{}

// Defined here because the header has just forward declarations of the grid and store classes, and
// unique_ptr needs the complete types to delete them.
TQltSysDM::~TQltSysDM() = default;

TFbTransaction& TQltSysDM::Transaction()
{
    return FStore->Transaction();
}

void TQltSysDM::Write(const std::function<void(TFbTransaction*)>& step)
{
    FStore->Write(step);
}

void TQltSysDM::Init()
{
    // Each constructor reads its members through Store(), so FStore must exist by now. Systems are
    // appended; a reload has to go through Refresh, which clears the list first.
    for (const TQltSysRow& row : FStore->Systems())
        FSystems.push_back(std::make_unique<TQltSystem>(this, row.ID, row.Sign, row.Name, row.Comment));
}

void TQltSysDM::Refresh()
{
    // Frees the system and coefficient objects, so pointers obtained earlier must be fetched again
    // by id.
    DropCachedCoefficients();
    FSystems.clear();
    Init();
}

void TQltSysDM::DropCachedCoefficients()
{
    // The nodes own their coefficients, so coefficient pointers handed out before this call become
    // invalid.
    FRawNodes.clear();
    FGroupNodes.clear();
}

QString TQltSysDM::NutrientName(int qltID) const
{
    return FTree.NutrientName(qltID);
}

TQltSystem* TQltSysDM::GetByID(int systemID) const
{
    for (const auto& system : FSystems)
        if (system->ID() == systemID)
            return system.get();
    return nullptr;
}

void TQltSysDM::RemoveSystem(TQltSystem* system)
{
    std::erase_if(FSystems, [system](const auto& s) { return s.get() == system; });
}

int TQltSysDM::GetParentGroupID(int groupID) const
{
    if (groupID == 0)
        return 0;
    // Accepts a raw material id as well: an id that is not a group is answered with that raw
    // material's group.
    if (FTree.IsGroup(groupID))
        return FTree.ParentGroupOf(groupID);
    return FTree.RawGroupOf(groupID);
}

int TQltSysDM::GetRawGroupID(int rawID) const
{
    return rawID == 0 ? 0 : FTree.RawGroupOf(rawID);
}

TQltSysRawOrGroupNode* TQltSysDM::Node(int rawID, int groupID)
{
    // A raw material id takes precedence over a group id. Separate maps keep a raw material and a
    // group with the same number apart.
    const bool isGroup = rawID == 0;
    const int id = isGroup ? groupID : rawID;
    if (id == 0)
        return nullptr;
    auto& nodes = isGroup ? FGroupNodes : FRawNodes;
    auto& node = nodes[id];
    if (!node)
        node = std::make_unique<TQltSysRawOrGroupNode>(this, id, isGroup);
    return node.get();
}

TDigestibilityCoeff* TQltSysDM::Digestibility(int systemID, int bstID, int qltID, int rawID, int groupID)
{
    TQltSysRawOrGroupNode* node = Node(rawID, groupID);
    if (!node)
        return nullptr;
    // The key order is system, nutrient, animal kind, unlike the parameter order of this method.
    auto& coeff = node->Digestibility[{systemID, qltID, bstID}];
    if (coeff)
        return coeff.get();
    coeff = std::make_unique<TDigestibilityCoeff>(node, systemID, qltID, bstID);
    // With no row the loop does nothing and the object stays inherited with id 0. That result is
    // cached too, so the next lookup does not query the store.
    for (const auto& [id, value] : FStore->DigestibilityRows(node->IsGroup(), systemID, qltID, bstID, node->ID()))
        coeff->Loaded(id, value);
    return coeff.get();
}

TRegressionCoeff* TQltSysDM::Regression(int systemID, int qltID, int rawID, int groupID)
{
    TQltSysRawOrGroupNode* node = Node(rawID, groupID);
    if (!node)
        return nullptr;
    auto& coeff = node->Regression[{systemID, qltID}];
    if (coeff)
        return coeff.get();
    coeff = std::make_unique<TRegressionCoeff>(node, systemID, qltID);
    // Both coefficients come from one row and are set together with its id.
    for (const auto& [id, value, value2] : FStore->RegressionRows(node->IsGroup(), systemID, qltID, node->ID()))
        coeff->Loaded(id, value, value2);
    return coeff.get();
}

TQltSystem* TQltSysDM::NewBook(int sign, const QString& name, const QString& comment)
{
    const int id = FStore->NewSystemKey();
    Write([&](TFbTransaction* tr) { FStore->InsertSystem(tr, id, name, sign, comment); });
    // Built after the insert, because the constructor reads the members of the stored system.
    FSystems.push_back(std::make_unique<TQltSystem>(this, id, sign, name, comment));
    return FSystems.back().get();
}

TQltSystem* TQltSysDM::CopyBook(int sourceID, const QString& name, const QString& comment)
{
    if (!GetByID(sourceID))
        return nullptr;
    const int id = FStore->NextSystemKey();
    Write([&](TFbTransaction* tr) { FStore->CopySystem(tr, id, name, comment, sourceID); });
    // The copy was made in the database, so everything is reloaded to show it. This also frees the
    // source system's object, and callers must not keep a pointer to it.
    Refresh();
    return GetByID(id);
}

void TQltSysDM::CopyRawCoeffs(int srcRawID, int dstRawID, int systemID, TFbTransaction* tran)
{
    // With a transaction passed in, the commit is left to the caller. Either way only rows are
    // copied; coefficient objects already cached for the target keep their values until the cache
    // is dropped.
    if (tran) {
        FStore->CopyRawCoeffs(tran, srcRawID, dstRawID, systemID);
        return;
    }
    Write([&](TFbTransaction* tr) { FStore->CopyRawCoeffs(tr, srcRawID, dstRawID, systemID); });
}
