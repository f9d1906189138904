#include "app/security/storage/SecurityStore.h"

#include "core/database/QueryHelpers.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"

namespace {

class TDbSecuritySave final : public TSecuritySave {
public:
    explicit TDbSecuritySave(TFbDatabase* db) : FTransaction(CreateReadCommittedTransaction(db)), FQuery(db, FTransaction.get())
    {}

    void DeleteMember(int memberID) override
    {
        FQuery.SetSQL(QStringLiteral("delete from USERS_GROUPS where USER_ID = ? or GROUP_ID = ?"));
        FQuery.SetParam(0, memberID);
        FQuery.SetParam(1, memberID);
        FQuery.ExecQuery();
        FQuery.SetSQL(QStringLiteral("delete from USERS where USER_ID = ?"));
        FQuery.SetParam(0, memberID);
        FQuery.ExecQuery();
    }

    void WriteMember(const TStoredMember& member) override
    {
        FQuery.SetSQL(QStringLiteral("update or insert into USERS (USER_ID, USER_NAME, IS_GROUP, DESCRIPTION) "
                                     "values (?, ?, ?, ?) matching (USER_ID)"));
        FQuery.SetParam(0, member.ID);
        FQuery.SetParam(1, member.Name);
        FQuery.SetParam(2, member.IsGroup ? 1 : 0);
        FQuery.SetParam(3, member.Description);
        FQuery.ExecQuery();
    }

    void WritePassword(int userID, const QString& storedForm) override
    {
        FQuery.SetSQL(QStringLiteral("update USERS set USER_PWD = ? where USER_ID = ?"));
        FQuery.SetParam(0, storedForm);
        FQuery.SetParam(1, userID);
        FQuery.ExecQuery();
    }

    void ClearGroup(int groupID) override
    {
        FQuery.SetSQL(QStringLiteral("delete from USERS_GROUPS where GROUP_ID = ?"));
        FQuery.SetParam(0, groupID);
        FQuery.ExecQuery();
    }

    void AddToGroup(int userID, int groupID) override
    {
        FQuery.SetSQL(QStringLiteral("insert into USERS_GROUPS (USER_ID, GROUP_ID) values (?, ?)"));
        FQuery.SetParam(0, userID);
        FQuery.SetParam(1, groupID);
        FQuery.ExecQuery();
    }

    int NextEntryID() override
    {
        FQuery.SetSQL(QStringLiteral("select gen_id(USER_PRIVILEGES_GEN, 1) from rdb$database"));
        FQuery.ExecQuery();
        const int id = static_cast<int>(FQuery.Fields(0).AsInt64());
        FQuery.Close();
        return id;
    }

    void WriteEntry(const TStoredPrivilegeEntry& entry) override
    {
        FQuery.SetSQL(QStringLiteral("update or insert into USER_PRIVILEGES "
                                     "(USER_PRIVILEGE_ID, USER_ID, PRIVILEGE_ID, ACCESS) "
                                     "values (?, ?, ?, ?) matching (USER_PRIVILEGE_ID)"));
        FQuery.SetParam(0, entry.EntryID);
        FQuery.SetParam(1, entry.MemberID);
        FQuery.SetParam(2, entry.PrivilegeID);
        FQuery.SetParam(3, entry.Access);
        FQuery.ExecQuery();
    }

    void Commit() override { FTransaction->Commit(); }

private:
    std::unique_ptr<TFbTransaction> FTransaction;
    TFbQuery FQuery;
};

} // namespace

TSecurityStore::TSecurityStore(TFbDatabase* db) : FDatabase(db), FLocalTransaction(std::make_unique<TFbTransaction>(db))
{
    FLocalTransaction->SetReadCommitted();
}

TSecurityStore::~TSecurityStore() = default;

bool TSecurityStore::Connected() const { return FDatabase && FDatabase->Connected(); }

TStoredSecurity TSecurityStore::Read() const
{
    TStoredSecurity rows;
    const auto tr = CreateReadCommittedTransaction(FDatabase);
    TFbQuery q(FDatabase, tr.get());
    q.SetSQL(QStringLiteral("select PRIVILEGE_ID, PRIVILEGE_NAME, DESCRIPTION, POSSIBLE_ACCESS "
                            "from PRIVILEGES_DCT order by PRIVILEGE_ID"));
    q.ExecQuery();
    for (; !q.Eof(); q.Next())
        rows.Privileges.push_back(
            {q.Fields(0).AsInteger(), q.Fields(1).AsString(), q.Fields(2).AsString(), q.Fields(3).AsInteger()});

    q.SetSQL(QStringLiteral("select USER_ID, USER_NAME, IS_GROUP, DESCRIPTION from USERS order by USER_ID"));
    q.ExecQuery();
    for (; !q.Eof(); q.Next())
        rows.Members.push_back(
            {q.Fields(0).AsInteger(), q.Fields(1).AsString(), q.Fields(2).AsInteger() == 1, q.Fields(3).AsString()});

    q.SetSQL(QStringLiteral("select USER_ID, GROUP_ID from USERS_GROUPS"));
    q.ExecQuery();
    for (; !q.Eof(); q.Next())
        rows.Memberships.push_back({q.Fields(0).AsInteger(), q.Fields(1).AsInteger()});

    q.SetSQL(QStringLiteral("select USER_PRIVILEGE_ID, USER_ID, PRIVILEGE_ID, ACCESS from USER_PRIVILEGES "
                            "order by USER_PRIVILEGE_ID"));
    q.ExecQuery();
    for (; !q.Eof(); q.Next())
        rows.Entries.push_back(
            {q.Fields(0).AsInteger(), q.Fields(1).AsInteger(), q.Fields(2).AsInteger(), q.Fields(3).AsInteger()});
    q.Close();
    tr->Commit();
    return rows;
}

std::optional<TStoredLogin> TSecurityStore::FindLogin(const QString& lowerName) const
{
    const IGCFIBQuery q = ExecFIBSQLCommit(
        FDatabase, QStringLiteral("select USER_ID, USER_PWD from USERS where lower(USER_NAME) = ? and IS_GROUP = 0"),
        {lowerName});
    if (q->Eof())
        return std::nullopt;
    return TStoredLogin{q->Fields(0).AsInteger(), q->Fields(1).IsNull() ? QString() : q->Fields(1).AsString().trimmed()};
}

QString TSecurityStore::OlderFormHash(const QString& password) const
{
    const IGCFIBQuery q =
        ExecFIBSQLCommit(FDatabase, QStringLiteral("select hash(cast(? as varchar(16))) from rdb$database"), {password});
    return q->Fields(0).IsNull() ? QString() : QString::number(q->Fields(0).AsInt64());
}

void TSecurityStore::WritePassword(int userID, const QString& storedForm)
{
    ExecFIBSQLCommit(FDatabase, QStringLiteral("update USERS set USER_PWD = ? where USER_ID = ?"), {storedForm, userID});
}

int TSecurityStore::NextMemberID()
{
    const IGCFIBQuery q = ExecFIBSQLCommit(FDatabase, QStringLiteral("select gen_id(USERS_GEN, 1) from rdb$database"));
    return static_cast<int>(q->Fields(0).AsInt64());
}

void TSecurityStore::SetSessionVariable(const QString& name, int value) { SetSessionContext(FDatabase, name, value); }

bool TSecurityStore::HasPassword(int userID) const
{
    IGCFIBQuery q =
        ExecFIBSQL(FDatabase, QStringLiteral("select count(*) from USERS where USER_ID = ? and USER_PWD is not null"), {userID});
    return q->Fields(0).AsInteger() != 0;
}

bool TSecurityStore::UserNamesHidden() const
{
    const IGCFIBQuery q = ExecFIBSQLCommit(FDatabase, QStringLiteral("select V_VAL from CFG where ATTRIB_NAME = ?"),
                                           {QStringLiteral("HideUserNameToLogin")});
    return !q->Eof() && q->Fields(0).AsString() != QStringLiteral("0");
}

std::unique_ptr<TSecuritySave> TSecurityStore::BeginSave() { return std::make_unique<TDbSecuritySave>(FDatabase); }
