/*
 * Fills an in-memory table with the security members and their levels on one object, and answers
 * questions about levels on other objects through static lookups. Those lookups go from the kind's
 * list to the object's entry to its ACL, and a missing link gives null. A change is made in the
 * ACL first and the row is then read back from it, so the table is a view and not the store. Save
 * and Cancel work on the object's entry and do not touch the rows.
 */
#include "app/security/ACLMemberList.h"

#include "app/security/SecDM.h"
#include "core/Logger.h"
#include "localisation/LCStrings.h"

TdmACLMemberList::TdmACLMemberList(const TACLInfo& aclInfo)
    : mdsACLMemberList(QStringLiteral("mdsACLMemberList")), FACLInfo(aclInfo)
{
    mdsACLMemberList.AddField(QStringLiteral("ID"), ftInteger);
    mdsACLMemberList.AddField(QStringLiteral("NAME"), ftString, 16).SetDisplayLabel(LC("Группы или пользователи"));
    mdsACLMemberList.AddField(QStringLiteral("ACCESS"), ftInteger).SetDisplayLabel(LC("Разрешение"));
    mdsACLMemberList.AddField(QStringLiteral("ACCESS_NAME"), ftString, 64, fkCalculated)
        .SetDisplayLabel(LC("Разрешение"));
    mdsACLMemberList.AddField(QStringLiteral("IS_GROUP"), ftInteger);
    // The name is derived from ACCESS, so it follows the level without being stored. A row that
    // has just been appended with its ID alone still has a null ACCESS and shows an empty name.
    mdsACLMemberList.OnCalcFields = [](TDataSet* ds) {
        const TField& access = ds->FieldByName(QStringLiteral("ACCESS"));
        ds->FieldByName(QStringLiteral("ACCESS_NAME"))
            .SetValue(access.IsNull() || !SecDM ? QString() : SecDM->AccessTypeNames()[access.AsInteger()]);
    };
}

// ---- Class functions

TDocumentAccessList* TdmACLMemberList::GetDocAccessList(TACLType aclType)
{
    if (!SecDM)
        return nullptr;
    switch (aclType) {
    case aclPriceList: return SecDM->HotRawListAccessList();
    case aclRecipe: return SecDM->RcpFolderAccessList();
    case aclFeedPrg: return SecDM->FeedPrgFolderAccessList();
    case aclNone: break;
    }
    return nullptr;
}

TDocumentAccess* TdmACLMemberList::GetDocAccess(TACLType aclType, int objID)
{
    TDocumentAccessList* list = GetDocAccessList(aclType);
    return list ? list->GetItem(objID) : nullptr;
}

TACLList* TdmACLMemberList::GetACLList(TACLType aclType, int objID)
{
    TDocumentAccess* access = GetDocAccess(aclType, objID);
    return access ? access->ACL() : nullptr;
}

TAccessType TdmACLMemberList::SecurityMemberAssessType(TACLType aclType, int objID, int memberID)
{
    // Decided before any lookup, so these cases give full access even when there is no security
    // module, whereas a real object then gets atNone.
    if (aclType == aclNone || objID == 0)
        return atAllAccess;
    TACLList* acl = GetACLList(aclType, objID);
    return acl ? acl->GetSecurityMemberAssessType(memberID) : atNone;
}

bool TdmACLMemberList::IsObjVisible(TACLType aclType, int objID, int memberID)
{
    return !IsAccessHidden(SecurityMemberAssessType(aclType, objID, memberID));
}

bool TdmACLMemberList::IsObjReadOnly(TACLType aclType, int objID, int memberID)
{
    return IsAccessReadOnly(SecurityMemberAssessType(aclType, objID, memberID));
}

// ---- The edited object

TACLList* TdmACLMemberList::ACL() const
{
    TDocumentAccess* access = DocAccess();
    return access ? access->ACL() : nullptr;
}

QString TdmACLMemberList::ObjectName() const
{
    TDocumentAccess* access = DocAccess();
    return access ? access->Name() : QString();
}

int TdmACLMemberList::CurrentMemberID() const
{
    // 0 stands for no current row; FillMemberList takes it to mean that there is no position to
    // restore.
    if (!mdsACLMemberList.Active() || mdsACLMemberList.IsEmpty())
        return 0;
    return mdsACLMemberList.FieldByName(QStringLiteral("ID")).AsInteger();
}

QString TdmACLMemberList::CurrentMemberName() const
{
    if (!mdsACLMemberList.Active() || mdsACLMemberList.IsEmpty())
        return {};
    return mdsACLMemberList.FieldByName(QStringLiteral("NAME")).AsString();
}

TAccessType TdmACLMemberList::CurrentMemberAccess() const
{
    if (!mdsACLMemberList.Active() || mdsACLMemberList.IsEmpty())
        return atNone;
    return AccessTypeFromInt(mdsACLMemberList.FieldByName(QStringLiteral("ACCESS")).AsInteger());
}

QString TdmACLMemberList::CurrentMemberAccessName() const
{
    // Without a current row the level reads as atNone, so the result is that level's name and not
    // an empty string.
    return SecDM ? SecDM->AccessTypeNames()[CurrentMemberAccess()] : QString();
}

TAccessType TdmACLMemberList::CurrentUserAccess() const
{
    TDocumentAccess* access = DocAccess();
    return access ? access->AccessType() : atNone;
}

int TdmACLMemberList::MemberCount() const
{
    return mdsACLMemberList.Active() ? mdsACLMemberList.RecordCount() : 0;
}

// Rebuilds the whole table from the security module and returns to the member that was current.
// The loaded flag is false while the rows are being made, so code that reacts to row changes can
// tell a fill from a user's move.
void TdmACLMemberList::FillMemberList()
{
    // Read before DestroyTable, which drops the row it comes from.
    const int remembered = CurrentMemberID();
    FLoadedACLMembers = false;
    try {
        mdsACLMemberList.DisableControls();
        mdsACLMemberList.DestroyTable();
        mdsACLMemberList.CreateDataSet();
        if (SecDM)
            for (int i = 0; i < SecDM->MembersCount(); ++i) {
                const TSecurityMember* m = SecDM->GetMemberByIdx(i);
                // The ID alone is enough here: RefreshMemberRow finds the row by it and fills in
                // the other fields.
                mdsACLMemberList.AppendRecord({m->ID()});
                RefreshMemberRow(m);
            }
        mdsACLMemberList.First();
        if (remembered != 0)
            mdsACLMemberList.Locate(QStringLiteral("ID"), remembered);
    } catch (...) {
        // A failed fill must also release the controls, or the grid would stay frozen; the error
        // then goes on to the caller.
        mdsACLMemberList.EnableControls();
        FLoadedACLMembers = true;
        throw;
    }
    mdsACLMemberList.EnableControls();
    FLoadedACLMembers = true;
}

// Rereads one member's name, kind and level into its row. The row is found by ID, which makes it
// the current one; a null member or one without a row is ignored.
void TdmACLMemberList::RefreshMemberRow(const TSecurityMember* member)
{
    if (!member || !mdsACLMemberList.Locate(QStringLiteral("ID"), member->ID()))
        return;
    TACLList* acl = ACL();
    mdsACLMemberList.Edit();
    mdsACLMemberList.FieldByName(QStringLiteral("NAME")).SetValue(member->Name());
    mdsACLMemberList.FieldByName(QStringLiteral("IS_GROUP")).SetValue(member->IsGroup() ? 1 : 0);
    mdsACLMemberList.FieldByName(QStringLiteral("ACCESS"))
        .SetValue(static_cast<int>(acl ? acl->GetSecurityMemberAssessType(member->ID()) : atNone));
    mdsACLMemberList.Post();
}

void TdmACLMemberList::Save()
{
    if (TDocumentAccess* access = DocAccess())
        access->Save();
}

// Rereads the entry only. The table keeps its rows, so a caller that goes on showing them has to
// call FillMemberList.
void TdmACLMemberList::Cancel()
{
    if (TDocumentAccess* access = DocAccess())
        access->Refresh();
}

// Changes the ACL before the table, so an error raised by the ACL leaves the rows as they were.
// Without an ACL nothing happens.
void TdmACLMemberList::SetMemberAccess(int memberID, TAccessType access)
{
    TACLList* acl = ACL();
    if (!acl)
        return;
    acl->SetSecurityMemberAssessType(memberID, access);
    if (CurrentMemberID() == memberID && CurrentMemberAccess() != access) {
        mdsACLMemberList.Edit();
        mdsACLMemberList.FieldByName(QStringLiteral("ACCESS")).SetValue(static_cast<int>(access));
        mdsACLMemberList.Post();
    }
    // A member that is not found is null here and ends in RefreshMemberRow, which ignores it.
    const TSecurityMember* member = SecDM ? SecDM->FindMember(memberID) : nullptr;
    if (member && member->IsGroup())
        FillMemberList(); // its users' levels may change
    else
        RefreshMemberRow(member);
}

// Moves a member on to the following level that has a display name, wrapping after the last one.
// The starting level comes from the ACL and not from the row, so it is right even if the row is
// out of date.
void TdmACLMemberList::SetNextAccessMember(int memberID)
{
    if (memberID == 0)
        memberID = CurrentMemberID();
    TACLList* acl = ACL();
    if (!acl || !SecDM)
        return;
    const auto next = [](int level) { return level >= atDenyAll ? 0 : level + 1; };
    int level = next(acl->GetSecurityMemberAssessType(memberID));
    // Levels with an empty name are reserved and passed over. The limit of 16 steps is more than
    // one full round of levels 0 to 14, so the loop ends even when the names have not been loaded
    // and all are empty.
    for (int steps = 0; steps < 16 && SecDM->AccessTypeNames()[level].isEmpty(); ++steps)
        level = next(level);
    // A refusal (ESecurityError) goes to the window, which shows it.
    acl->SetSecurityMemberAssessType(memberID, AccessTypeFromInt(level));
    RefreshMemberRow(SecDM->FindMember(memberID));
}
