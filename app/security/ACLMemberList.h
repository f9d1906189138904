#pragma once
// The data module of the access-list editor: one row per security member
// (groups first, then users) with the member's level on one object, and
// the class functions through which browsers and the main window ask for
// levels on folders and price lists.

#include "app/security/AccessSets.h"
#include "app/security/DocumentAccess.h"
#include "platform/dataset/MemTable.h"

#include <QString>

class TSecurityMember;

class TdmACLMemberList {
public:
    explicit TdmACLMemberList(const TACLInfo& aclInfo);

    // ---- Class functions (on SecDM)
    // The list of that kind; null for aclNone or without a security module.
    static TDocumentAccessList* GetDocAccessList(TACLType aclType);
    static TDocumentAccess* GetDocAccess(TACLType aclType, int objID);
    static TACLList* GetACLList(TACLType aclType, int objID);
    // atAllAccess for aclNone or object 0; atNone for an object not in its list.
    static TAccessType SecurityMemberAssessType(TACLType aclType, int objID, int memberID);
    static TAccessType GetUserAccessType(TACLType aclType, int objID, int userID)
    {
        return SecurityMemberAssessType(aclType, objID, userID);
    }
    static bool IsObjVisible(TACLType aclType, int objID, int memberID);
    static bool IsObjReadOnly(TACLType aclType, int objID, int memberID);

    // ---- The edited object
    const TACLInfo& ACLInfo() const { return FACLInfo; }
    // Empty when the object is not in its list.
    QString ObjectName() const;
    int CurrentMemberID() const;
    QString CurrentMemberName() const;
    TAccessType CurrentMemberAccess() const;
    void SetCurrentMemberAccess(TAccessType access) { SetMemberAccess(CurrentMemberID(), access); }
    QString CurrentMemberAccessName() const;
    // The current user's level on the object; atNone when it has no ACL.
    TAccessType CurrentUserAccess() const;
    int MemberCount() const;
    bool LoadedACLMembers() const { return FLoadedACLMembers; }

    void BuildData() { FillMemberList(); }
    void FillMemberList();
    void RefreshMemberRow(const TSecurityMember* member);
    bool CanEdit() const { return CurrentUserAccess() == atAllAccess; }
    void Save();
    void Cancel();
    // The next level with a display name (14 wraps to 0); a refused change
    // is shown as an error and aborts silently. 0 means the current row.
    void SetNextAccessMember(int memberID);
    // Raises the rights error when the current user may not change the ACL.
    void SetMemberAccess(int memberID, TAccessType access);
    void AddMemeber(int /*id*/) {}
    void DeleteMember(int /*id*/) {}

    TMemTableEh mdsACLMemberList;

private:
    TDocumentAccess* DocAccess() const { return GetDocAccess(FACLInfo.ACLType, FACLInfo.ID); }
    TACLList* ACL() const;

    TACLInfo FACLInfo;
    bool FLoadedACLMembers = false;
};
