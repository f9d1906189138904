#pragma once
// The in-memory tables through which the users window shows the security
// model: all users, all groups, all members (groups, then users), the
// privilege catalogue and the privilege entries of the selected member.

#include "platform/dataset/MemTable.h"

#include <QString>

class TSecDM;
class TDataSet;

class TSecPresentation {
public:
    explicit TSecPresentation(TSecDM* owner);
    TSecPresentation(const TSecPresentation&) = delete;
    TSecPresentation& operator=(const TSecPresentation&) = delete;

    // The integer field the browser base uses for multi-selection.
    static QString MarkFieldName() { return QStringLiteral("{D589680E-7A44-45AA-B163-A554CE453646}"); }

    TMemTableEh mdsAllUsers;
    TMemTableEh mdsAllGroups;
    TMemTableEh mdsAllMembers;
    TMemTableEh mdsAllPrivileges;
    TMemTableEh mdsMemberPrivileges;

    // Recreates the tables from the model, keeping the selected user.
    void BuildDataSets();
    // Rebuilds and locates the given members (0: none).
    void RefreshDataSets(int currentUserID, int currentGroupID);
    // The after-scroll handler of the users, groups and members tables.
    void SynchroDS(TDataSet* dataSet);
    // Fills the member-privileges table for one member.
    void BuildMemberPrivileges(int memberID);
    int StopSynchroCnt() const { return FStopSynchroCnt; }

private:
    void MakeMemberFields(TMemTableEh& table);
    void AttachScrollHandlers(bool attach);
    int RememberUser();
    void StopSynchro() { ++FStopSynchroCnt; }
    void ResumeSynchro() { if (FStopSynchroCnt > 0) --FStopSynchroCnt; }

    TSecDM* FOwner;
    int FStopSynchroCnt = 0;
};
