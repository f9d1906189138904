/*
 * Carries the editor's document calls to the recipe storage and answers its questions about
 * rights. Loads, deletes, commits and rollbacks go through the one transaction the store was
 * given, so a delete lasts only once CommitRetaining follows it. The host's checks call functions
 * the application may leave unset, and an unset one counts as no answer.
 */
#include "recipes/editing/MultiBlendHost.h"

#include "dictionaries/framework/AppContext.h"
#include "dictionaries/reference/RawContext.h"
#include "dictionaries/reference/RefDatabase.h"
#include "platform/firebird/FbTransaction.h"
#include "recipes/data/RcpNumbering.h"
#include "recipes/data/RcpStorage.h"
#include "recipes/model/AbstRcpData.h"
#include "recipes/model/RcpContext.h"

std::unique_ptr<TAbstRcpData> TRcpDbStore::Load(int rcpID, bool needLock)
{
    return TRcpStorage::Load(FContext, &FTran, rcpID, needLock);
}

std::vector<std::unique_ptr<TAbstRcpData>> TRcpDbStore::LoadMany(const std::vector<int>& rcpIDs, bool needLock,
                                                                  const std::set<int>& rawsValuedElsewhere)
{
    return TRcpStorage::LoadMany(FContext, &FTran, rcpIDs, needLock, rawsValuedElsewhere);
}

void TRcpDbStore::Save(TAbstRcpData& rcp)
{
    // A recipe made in a module (a programme's new recipe) is numbered in its
    // kind at its first save, as the archive numbers the recipes it makes.
    if (rcp.Header().DOC_NUM() == 0 && !RcpIDs::DocNumberGenerator(rcp.DocTypeID()).isEmpty()
        && FTran.DefaultDatabase())
        rcp.Header().SetDOC_NUM(TRcpNumbering::GetNextRcpNumber(FTran.DefaultDatabase(), rcp.DocTypeID()));
    // Comes after the numbering, so that a number just drawn is part of what is saved.
    TRcpStorage::Save(rcp);
}

void TRcpDbStore::StartNewRecipe(TAbstRcpData& rcp)
{
    TRcpStorage::TakeOptionsOfProductsLatest(rcp);
    // Numbering here leaves DOC_NUM nonzero, so the first Save draws no second number. A kind
    // without a generator, or a transaction without a database, leaves it 0.
    if (rcp.Header().DOC_NUM() == 0 && !RcpIDs::DocNumberGenerator(rcp.DocTypeID()).isEmpty()
        && FTran.DefaultDatabase())
        rcp.Header().SetDOC_NUM(TRcpNumbering::GetNextRcpNumber(FTran.DefaultDatabase(), rcp.DocTypeID()));
}

void TRcpDbStore::SaveTakenBack(TAbstRcpData& rcp)
{
    TRcpStorage::ForgetStoredRows(rcp);
}

void TRcpDbStore::InSeparateTransaction(const std::function<void(TFbTransaction* tran)>& write)
{
    // Uses only the database of FTran, not FTran itself: what `write` commits survives a later
    // RollbackRetaining.
    RunInTransaction(FTran.DefaultDatabase(), nullptr, write);
}

void TRcpDbStore::DeleteDocument(int rcpID)
{
    TRcpStorage::Delete(&FTran, rcpID);
}

void TRcpDbStore::CommitRetaining()
{
    FTran.CommitRetaining();
}

void TRcpDbStore::RollbackRetaining()
{
    FTran.RollbackRetaining();
}

bool TMultiBlendHost::HasPrivilege(const QString& privilege, bool full) const
{
    const std::optional<TAccessType> access = PrivilegeAccess ? PrivilegeAccess(privilege) : std::nullopt;
    if (!access)
        return false;
    // With full false, any level that is not read-only passes.
    return full ? IsAccessFull(*access) : !IsAccessReadOnly(*access);
}

bool TMultiBlendHost::HasPriceListAccess(int priceListID) const
{
    const std::optional<TAccessType> access = PriceListAccess ? PriceListAccess(priceListID) : std::nullopt;
    // Unlike HasPrivilege there is no weaker question: less than full access is refused.
    return access && IsAccessFull(*access);
}

const TAppContext& TMultiBlendHost::WindowContext() const
{
    if (App)
        return *App;
    // Without Rcp there is no context to fall back on, and RequiredContext raises on the null
    // pointer.
    return Rcp ? Rcp->Raws().App() : RequiredContext(nullptr, "The recipes' editing host");
}
