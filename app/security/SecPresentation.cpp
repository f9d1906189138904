/*
 * Fills five in-memory tables from the users, groups and privileges held by TSecDM, and keeps
 * their current rows in step. BuildDataSets recreates the user, group, member and catalogue
 * tables. A scroll in one of the first three then reaches SynchroDS, which moves the matching
 * table and has BuildMemberPrivileges refill the rights of the chosen member. FStopSynchroCnt is
 * shared by these paths: while it is not zero SynchroDS returns at once, so the cursor moves made
 * here do not start another round. The rows are copies, so a change to the members shows only
 * after a rebuild.
 */
#include "app/security/SecPresentation.h"

#include "app/security/SecDM.h"
#include "localisation/LCStrings.h"

namespace {

// The delivered privileges are described in Russian in the database; the
// window shows them in the interface language when the message table has them.
QString ShownDescription(const TPrivilege& privilege)
{
    // A negative index means the message table lacks this text, so the description is shown as
    // stored.
    const int index = LCIndexOfDefault(privilege.Description());
    return index >= 0 ? LCAt(index) : privilege.Description();
}

} // namespace

TSecPresentation::TSecPresentation(TSecDM* owner)
    : mdsAllUsers(QStringLiteral("mdsAllUsers")), mdsAllGroups(QStringLiteral("mdsAllGroups")),
      mdsAllMembers(QStringLiteral("mdsAllMembers")), mdsAllPrivileges(QStringLiteral("mdsAllPrivileges")),
      mdsMemberPrivileges(QStringLiteral("mdsMemberPrivileges")), FOwner(owner)
{
    // These three tables share one layout so that a single append routine can fill them all.
    for (TMemTableEh* t : {&mdsAllUsers, &mdsAllGroups, &mdsAllMembers})
        MakeMemberFields(*t);
    mdsAllPrivileges.AddField(QStringLiteral("ID"), ftInteger);
    mdsAllPrivileges.AddField(QStringLiteral("NAME"), ftString, 64).SetDisplayLabel(LC("Привилегия"));
    mdsAllPrivileges.AddField(QStringLiteral("DESC"), ftString, 255).SetDisplayLabel(LC("Привилегия"));

    mdsMemberPrivileges.AddField(QStringLiteral("ID"), ftInteger);
    mdsMemberPrivileges.AddField(QStringLiteral("NAME"), ftString, 64);
    mdsMemberPrivileges.AddField(QStringLiteral("DESC"), ftString, 255).SetDisplayLabel(LC("Привилегия"));
    mdsMemberPrivileges.AddField(QStringLiteral("ACCESS"), ftInteger).SetDisplayLabel(LC("Разрешение"));
    mdsMemberPrivileges.AddField(QStringLiteral("USER_PRIVELEGE_ID"), ftInteger);
    // Calculated from ACCESS, so no row stores the level's name. It stands last because
    // AppendRecord fills fields by position and BuildMemberPrivileges passes values only for the
    // five before it.
    mdsMemberPrivileges.AddField(QStringLiteral("ACCESS_NAME"), ftString, 64, fkCalculated)
        .SetDisplayLabel(LC("Разрешение"));
    mdsMemberPrivileges.OnCalcFields = [this](TDataSet* ds) {
        const TField& access = ds->FieldByName(QStringLiteral("ACCESS"));
        ds->FieldByName(QStringLiteral("ACCESS_NAME"))
            .SetValue(access.IsNull() ? QString() : FOwner->AccessTypeNames()[access.AsInteger()]);
    };
}

// The order of the fields is that of the values appended in BuildDataSets (mark, ID, name,
// description, group flag); change both together.
void TSecPresentation::MakeMemberFields(TMemTableEh& table)
{
    table.AddField(MarkFieldName(), ftInteger).SetDisplayLabel(LC("Отм."));
    table.AddField(QStringLiteral("ID"), ftInteger);
    table.AddField(QStringLiteral("NAME"), ftString, 16).SetDisplayLabel(LC("Имя"));
    table.AddField(QStringLiteral("DESC"), ftString, 128).SetDisplayLabel(LC("Описание"));
    table.AddField(QStringLiteral("IS_GROUP"), ftBoolean);
}

void TSecPresentation::AttachScrollHandlers(bool attach)
{
    for (TMemTableEh* t : {&mdsAllUsers, &mdsAllGroups, &mdsAllMembers})
        t->AfterScroll = attach ? TDataSetNotifyEvent([this](TDataSet* ds) { SynchroDS(ds); }) : nullptr;
}

// Picks the user to return to after a rebuild, or 0 when there is none. It searches from the
// current row to the end, then from the same row back to the start. With rows group 5, user 7,
// user 8, standing on 8 when 8 has just been marked deleted, the way forward finds nothing and the
// way back gives 7. It moves the cursor of mdsAllMembers.
int TSecPresentation::RememberUser()
{
    if (!mdsAllMembers.Active() || mdsAllMembers.IsEmpty())
        return 0;
    const auto isLiveUser = [this]() {
        if (mdsAllMembers.FieldByName(QStringLiteral("IS_GROUP")).AsBoolean())
            return 0;
        // The row may be older than the members in memory, so the user is looked up again; one
        // that is gone or marked deleted does not count.
        const int id = mdsAllMembers.FieldByName(QStringLiteral("ID")).AsInteger();
        const TUser* user = FOwner->Users().Find(id);
        return user && !user->Deleted() ? id : 0;
    };
    const TBookmark start = mdsAllMembers.GetBookmark();
    for (; !mdsAllMembers.Eof(); mdsAllMembers.Next())
        if (const int id = isLiveUser())
            return id;
    mdsAllMembers.GotoBookmark(start);
    for (; !mdsAllMembers.Bof(); mdsAllMembers.Prior())
        if (const int id = isLiveUser())
            return id;
    // The backward loop stops at Bof without testing the row it stands on then, so the first row
    // is tested here.
    return isLiveUser();
}

void TSecPresentation::BuildDataSets()
{
    TMemTableEh* controlled[] = {&mdsAllUsers, &mdsAllGroups, &mdsAllPrivileges, &mdsAllMembers};
    StopSynchro();
    try {
        for (TMemTableEh* t : controlled)
            t->DisableControls();
        AttachScrollHandlers(false);
        // Must run before the tables are destroyed, because it reads the old rows, and after the
        // handlers are detached, because it scrolls through them.
        const int userID = RememberUser();

        for (TMemTableEh* t : controlled) {
            t->DestroyTable();
            t->CreateDataSet();
        }
        const auto append = [](TMemTableEh& t, const TSecurityMember* m) {
            t.AppendRecord({0, m->ID(), m->Name(), m->Description(), m->IsGroup()});
        };
        // Groups go in before users, the order GetMemberByIdx also uses. From a group's row
        // RememberUser therefore meets the users on its way forward.
        for (int i = 0; i < FOwner->GroupsCount(); ++i)
            if (const TUserGroup* g = FOwner->GetGroupByIdx(i); !g->Deleted()) {
                append(mdsAllGroups, g);
                append(mdsAllMembers, g);
            }
        for (int i = 0; i < FOwner->UsersCount(); ++i)
            if (const TUser* u = FOwner->GetUserByIdx(i); !u->Deleted()) {
                append(mdsAllUsers, u);
                append(mdsAllMembers, u);
            }
        for (int i = 0; i < FOwner->PrivelegesCount(); ++i) {
            const TPrivilege* p = FOwner->GetPrivileges(i);
            mdsAllPrivileges.AppendRecord({p->ID(), p->Name(), ShownDescription(*p)});
        }
        ResumeSynchro();

        // The handlers are still detached here, so these moves trigger nothing; the SynchroDS call
        // at the end aligns mdsAllMembers and the rights with the chosen user.
        if (userID != 0 && mdsAllMembers.Locate(QStringLiteral("ID"), userID)) {
            mdsAllUsers.Locate(QStringLiteral("ID"), userID);
        } else {
            mdsAllGroups.First();
            mdsAllUsers.First();
        }
    } catch (...) {
        ResumeSynchro();
        for (TMemTableEh* t : controlled)
            t->EnableControls();
        AttachScrollHandlers(true);
        SynchroDS(&mdsAllUsers);
        throw;
    }
    for (TMemTableEh* t : controlled)
        t->EnableControls();
    AttachScrollHandlers(true);
    SynchroDS(&mdsAllUsers);
}

// A zero ID means no choice. The user takes precedence in mdsAllMembers: with (7, 3) the group
// table stands on 3, but the member table and the rights shown are those of 7; with (0, 3) both
// follow group 3.
void TSecPresentation::RefreshDataSets(int currentUserID, int currentGroupID)
{
    BuildDataSets();
    StopSynchro();
    if (currentUserID != 0)
        mdsAllUsers.Locate(QStringLiteral("ID"), currentUserID);
    if (currentGroupID != 0)
        mdsAllGroups.Locate(QStringLiteral("ID"), currentGroupID);
    if (currentUserID != 0)
        mdsAllMembers.Locate(QStringLiteral("ID"), currentUserID);
    else if (currentGroupID != 0)
        mdsAllMembers.Locate(QStringLiteral("ID"), currentGroupID);
    ResumeSynchro();
    SynchroDS(&mdsAllMembers);
}

void TSecPresentation::SynchroDS(TDataSet* dataSet)
{
    if (FStopSynchroCnt != 0 || !dataSet)
        return;
    const auto hasRow = [](const TDataSet& t) { return t.Active() && !t.IsEmpty(); };
    // Here the ID of the chosen user or group drives mdsAllMembers. Without a row on either side
    // the rights are emptied, so those of an earlier member do not stay on show.
    if (dataSet == &mdsAllUsers || dataSet == &mdsAllGroups) {
        if (hasRow(mdsAllMembers) && hasRow(*dataSet)) {
            const int id = dataSet->FieldByName(QStringLiteral("ID")).AsInteger();
            StopSynchro();
            mdsAllMembers.Locate(QStringLiteral("ID"), id);
            BuildMemberPrivileges(id);
            ResumeSynchro();
        } else if (mdsMemberPrivileges.Active()) {
            mdsMemberPrivileges.EmptyTable();
        }
        return;
    }
    if (dataSet == &mdsAllMembers) {
        if (mdsMemberPrivileges.Active())
            mdsMemberPrivileges.EmptyTable();
        if (!hasRow(mdsAllMembers))
            return;
        const int id = mdsAllMembers.FieldByName(QStringLiteral("ID")).AsInteger();
        StopSynchro();
        // Users and groups take their IDs from the same users table, so an ID is found in one of
        // the two tables at most and the rights are built once.
        if (mdsAllUsers.Active() && mdsAllUsers.Locate(QStringLiteral("ID"), id))
            BuildMemberPrivileges(id);
        if (mdsAllGroups.Active() && mdsAllGroups.Locate(QStringLiteral("ID"), id))
            BuildMemberPrivileges(id);
        ResumeSynchro();
    }
}

// Recreates the rights table for one member; an ID that FindMember does not know leaves it open
// and empty.
void TSecPresentation::BuildMemberPrivileges(int memberID)
{
    mdsMemberPrivileges.DisableControls();
    mdsMemberPrivileges.DestroyTable();
    mdsMemberPrivileges.CreateDataSet();
    if (const TSecurityMember* member = FOwner->FindMember(memberID))
        for (int i = 0; i < member->PrivilegeCount(); ++i) {
            const TUserPrivilege* entry = member->GetPrivilege(i);
            const TPrivilege* p = entry->Privilege();
            // The level is asked of the member by privilege name, while the entry gives only its
            // own key.
            mdsMemberPrivileges.AppendRecord({p->ID(), p->Name(), ShownDescription(*p),
                                              static_cast<int>(member->GetPrivilegeAccessType(p->Name())),
                                              entry->UserPrivilegeID()});
        }
    // Appending leaves the cursor on the last row. The current row matters beyond display, as
    // TSecDM changes the access of the privilege it stands on.
    mdsMemberPrivileges.First();
    mdsMemberPrivileges.EnableControls();
}
