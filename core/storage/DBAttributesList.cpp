// The configuration variables in the database (table CFG): a variable's row
// by name and user (-1: shared), read on the database's default
// transaction, written in the list's transaction (its own, read-committed,
// when it was given none). Declared in core/AttributesList.h beside the list
// it derives from.
#include "core/AttributesList.h"

#include "core/database/QueryHelpers.h"

// ---- TDBAttributesList -------------------------------------------------------

TDBAttributesList::TDBAttributesList(TFbDatabase* db, TFbTransaction* tran) : FTran(tran), FDB(db) {}

// The queries go first because the update query is prepared on the transaction that is then
// committed. Only the list's own transaction is ended here; one handed in stays with its owner. A
// failing commit is swallowed, since an exception must not leave a destructor.
TDBAttributesList::~TDBAttributesList()
{
    FFetchQry.reset();
    FUpdateQry.reset();
    if (FOwnTran && FOwnTran->Active()) {
        try {
            FOwnTran->Commit();
        } catch (...) {
        }
    }
}

// Both queries belong to the former database, so they are dropped and prepared again on next use.
// A null transaction switches the list to making one of its own for each batch of writes.
void TDBAttributesList::AssignDatabase(TFbDatabase* db, TFbTransaction* tran)
{
    FFetchQry.reset();
    FUpdateQry.reset();
    FOwnTran.reset();
    FDB = db;
    FTran = tran;
    FOwnTransaction = tran == nullptr;
}

void TDBAttributesList::PrepareStatements()
{
    if (!FTran && !FOwnTransaction)
        AssignDatabase(FDB, nullptr);
    FFetchQry = NewGCFIBQuery();
    FUpdateQry = NewGCFIBQuery();
    if (FTran && !FTran->Active())
        FTran->StartTransaction();
    // Reading is given no transaction of the list, so this query stays usable after
    // EndOwnTransaction, which drops only the update query.
    PrepareFIBSQL(FDB, QStringLiteral("select v_val from cfg where attrib_name = :p and user_id = :user_id"), nullptr, FFetchQry);
    // Without a MATCHING clause Firebird looks for the existing row by the table's primary key, so
    // one statement serves both new and known variables.
    PrepareFIBSQL(FDB, QStringLiteral("update or insert into cfg (attrib_name, v_val, user_id) values(:p1, :p2, :p3)"),
                  FTran, FUpdateQry);
}

void TDBAttributesList::StartOwnTransaction()
{
    if (!FOwnTransaction)
        return;
    FOwnTran = CreateReadCommittedTransaction(FDB);
    FTran = FOwnTran.get();
}

// The update query is dropped before the commit because it hangs on this transaction. FTran is
// cleared as well, since it would otherwise point at a destroyed object.
void TDBAttributesList::EndOwnTransaction()
{
    if (!FOwnTransaction)
        return;
    FUpdateQry.reset();
    if (FOwnTran && FOwnTran->Active())
        FOwnTran->Commit();
    FOwnTran.reset();
    FTran = nullptr;
}

// With a transaction handed in, the start and the end do nothing and the commit is left to the
// caller. When the work fails, an error of the closing commit is swallowed so that the caller gets
// the first one.
void TDBAttributesList::InOwnTransaction(const std::function<void()>& work)
{
    StartOwnTransaction();
    try {
        work();
    } catch (...) {
        // What was written before the failure is kept.
        try {
            EndOwnTransaction();
        } catch (...) {
        }
        throw;
    }
    EndOwnTransaction();
}

void TDBAttributesList::ReadVariable(TVariableEntry& entry)
{
    if (!FFetchQry)
        PrepareStatements();
    FFetchQry->Close();
    const int uid = entry.IsUser() ? UserID() : -1;
    ExecPreparedFIBSQL(FFetchQry, {entry.VarName(), uid});
    // A variable without a row decodes a null string.
    entry.Decode(FFetchQry->Eof() ? QString() : FFetchQry->Fields(0).AsString());
}

void TDBAttributesList::WriteVariable(TVariableEntry& entry)
{
    const QString text = entry.Encode();
    int uid = -1;
    if (entry.IsUser())
        uid = UserID();
    else if (!GlobalsWritable())
        return; // stays changed
    if (!FUpdateQry)
        PrepareStatements();
    ExecPreparedFIBSQL(FUpdateQry, {entry.VarName(), text, uid});
    // Reached only after the statement has run, so an entry whose write raised never gets to the
    // base class's part.
    TAbstAttributesList::WriteVariable(entry);
}

QVariant TDBAttributesList::GetVarValues(const QString& varName)
{
    TVariableEntry* e = VarByName(varName);
    if (!e)
        return {};
    // An entry not yet loaded is read on the first ask; without a connection the value it holds is
    // returned as it is.
    if (!e->Loaded() && FDB && FDB->Connected())
        ReadVariable(*e);
    return e->VarValue();
}

void TDBAttributesList::Load()
{
    PrepareStatements();
    for (auto& [name, entry] : FEntries)
        ReadVariable(*entry);
}

// Only changed entries are written, and with onlyUserVars the shared ones among them are passed
// over.
void TDBAttributesList::Save(bool onlyUserVars)
{
    if (!FDB)
        return;
    InOwnTransaction([&] {
        PrepareStatements();
        if (!FEntries.empty() && FTran)
            for (auto& [name, entry] : FEntries)
                if (entry->Changed() && (!onlyUserVars || entry->IsUser()))
                    WriteVariable(*entry);
    });
}

void TDBAttributesList::UnBindAndFlush(const QString& varName)
{
    if (!VarByName(varName))
        return;
    InOwnTransaction([&] {
        // Prepared after the transaction has started, so that the update query is bound to it.
        PrepareStatements();
        TAbstAttributesList::UnBindAndFlush(varName);
    });
}
