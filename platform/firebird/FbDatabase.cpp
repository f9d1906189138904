/*
 * Opens, creates, closes and drops one attachment and keeps the lists of queries and transactions
 * that work through it. Attaching takes the client's library, packs the settings into a parameter
 * block and stores the attachment only once the status check has passed; that stored pointer is
 * what Connected() tests. Before a detach or a drop, the queries are detached first and the
 * transactions ended after them. The lists hold plain pointers without ownership, so the
 * destructor clears the back pointer of whatever outlives the database.
 */
#include "platform/firebird/FbDatabase.h"

#include "platform/firebird/FbConnectString.h"
#include "platform/firebird/FbInternal.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"

#include <algorithm>

using namespace Firebird;
using fbi::TStatus;
using fbi::TXpb;

TFbDatabase::TFbDatabase(const TFbClient& client) : FImpl(std::make_unique<Impl>()), FClient(client)
{
    // The program's own work runs read-committed (read_committed,
    // rec_version, nowait), the default transaction included.
    FDefaultTransaction = std::make_unique<TFbTransaction>(this);
    FDefaultTransaction->SetReadCommitted();
}

TFbDatabase::~TFbDatabase()
{
    // A destructor must not let an exception out, so whatever still escapes the forced close is
    // swallowed.
    try {
        Close(false, true);
    } catch (...) {
    }
    // Queries and transactions that outlive the database forget it.
    for (TFbQuery* q : std::vector<TFbQuery*>(FQueries))
        q->FDatabase = nullptr;
    FQueries.clear();
    // Destroyed here and not with the members: FTransactions is declared later, so it would
    // already be gone when the default transaction is destroyed.
    FDefaultTransaction.reset();
    for (TFbTransaction* t : std::vector<TFbTransaction*>(FTransactions))
        t->FDatabase = nullptr;
}

bool TFbDatabase::Connected() const { return FImpl->Attachment != nullptr; }

namespace {
void FillDpb(TXpb& dpb, const QString& user, const QString& password, const QString& role, const QString& charSet,
             int dialect)
{
    // The tag counts by its presence, its value is empty: it tells the engine that the file name
    // and the texts in the block are UTF-8, as toUtf8() makes them.
    dpb.Str(isc_dpb_utf8_filename, QByteArray());
    if (!user.isEmpty())
        dpb.Str(isc_dpb_user_name, user);
    if (!password.isEmpty())
        dpb.Str(isc_dpb_password, password);
    if (!role.isEmpty())
        dpb.Str(isc_dpb_sql_role_name, role);
    if (!charSet.isEmpty())
        dpb.Str(isc_dpb_lc_ctype, charSet);
    dpb.Int(isc_dpb_sql_dialect, dialect);
}
} // namespace

QString TFbDatabase::AttachmentUserName() const
{
    // The embedded engine checks no password: a local file is opened as
    // the owner of the program's databases, so that any account that may
    // read and write the file can work in it. The file's own permissions
    // decide who may.
    if (FUserName.isEmpty() && !TFbConnectString::Parse(FDatabaseName).HasServer())
        return QStringLiteral("SYSDBA");
    // With no user set, "host:/data/x.fdb" gives an empty name here, and FillDpb then leaves the
    // user tag out.
    return FUserName;
}

void TFbDatabase::TakeLibrary() { FImpl->Library = FClient.Library(); }

void TFbDatabase::Open()
{
    if (Connected())
        return;
    if (FDatabaseName.isEmpty())
        fbi::ThrowLayerError(QStringLiteral("Database name is empty"));
    TakeLibrary();
    const fbi::TLibrary& lib = *FImpl->Library;
    TXpb dpb(lib, IXpbBuilder::DPB);
    FillDpb(dpb, AttachmentUserName(), FPassword, FRoleName, FCharSet, FSQLDialect);
    TStatus st(lib);
    IAttachment* att = lib.Provider->attachDatabase(&st, FDatabaseName.toUtf8().constData(), dpb.Length(), dpb.Buffer());
    // Throws before the pointer is stored, so a failed attach leaves the database unconnected and
    // Open can be called again.
    st.Check();
    FImpl->Attachment = att;
}

void TFbDatabase::CreateDatabase(int pageSize, const QString& defaultCharSet)
{
    if (Connected())
        fbi::ThrowLayerError(QStringLiteral("Database is already connected"));
    TakeLibrary();
    const fbi::TLibrary& lib = *FImpl->Library;
    TXpb dpb(lib, IXpbBuilder::DPB);
    FillDpb(dpb, AttachmentUserName(), FPassword, FRoleName, FCharSet, FSQLDialect);
    dpb.Int(isc_dpb_page_size, pageSize);
    // This is the default character set of the new database; FCharSet is that of the connection.
    if (!defaultCharSet.isEmpty())
        dpb.Str(isc_dpb_set_db_charset, defaultCharSet);
    TStatus st(lib);
    IAttachment* att = lib.Provider->createDatabase(&st, FDatabaseName.toUtf8().constData(), dpb.Length(), dpb.Buffer());
    st.Check();
    FImpl->Attachment = att;
}

// Both loops walk copies, so an object that leaves its list meanwhile does not upset the
// iteration. Without `force` the first failing commit or rollback ends the work: the queries are
// detached by then, the remaining transactions are untouched and the attachment stays open.
void TFbDatabase::ReleaseUsers(bool commitActive, bool force)
{
    for (TFbQuery* q : std::vector<TFbQuery*>(FQueries))
        q->Detached();
    for (TFbTransaction* t : std::vector<TFbTransaction*>(FTransactions)) {
        try {
            if (t->Active()) {
                if (commitActive)
                    t->Commit();
                else
                    t->Rollback();
            }
        } catch (...) {
            if (!force)
                throw;
        }
        t->Detached();
    }
}

void TFbDatabase::Close(bool commitActive, bool force)
{
    if (!Connected())
        return;
    ReleaseUsers(commitActive, force);
    TStatus st(*FImpl->Library);
    FImpl->Attachment->detach(&st);
    // A successful detach has released the interface already. After a failed one the pointer is
    // still ours: without `force` the error is thrown and the database stays connected, with it
    // the reference is dropped by hand.
    if (st.Failed()) {
        if (!force)
            st.Check();
        FImpl->Attachment->release();
    }
    FImpl->Attachment = nullptr;
}

void TFbDatabase::DropDatabase()
{
    if (!Connected())
        fbi::ThrowLayerError(QStringLiteral("Database is not connected"));
    ReleaseUsers(false, false);
    TStatus st(*FImpl->Library);
    FImpl->Attachment->dropDatabase(&st);
    st.Check();
    FImpl->Attachment = nullptr;
}

qint64 TFbDatabase::Gen_Id(const QString& generatorName, qint64 step)
{
    TFbQuery q(this);
    // rdb$database holds exactly one row, so the generator steps once per call.
    q.SetSQL(QStringLiteral("select gen_id(%1, %2) from rdb$database").arg(generatorName).arg(step));
    q.ExecQuery();
    return q.Fields(0).AsInt64();
}

std::map<int, int> TFbDatabase::InfoValues(const std::vector<unsigned char>& items)
{
    if (!Connected())
        fbi::ThrowLayerError(QStringLiteral("Database is not connected"));
    std::vector<unsigned char> request(items);
    request.push_back(isc_info_end);
    unsigned char buffer[256] = {};
    TStatus st(*FImpl->Library);
    FImpl->Attachment->getInfo(&st, static_cast<unsigned>(request.size()), request.data(), sizeof buffer, buffer);
    st.Check();
    std::map<int, int> values;
    // Each reply entry is an item byte, a two-byte length with the low byte first, then the value
    // in the same order: length bytes 4, 0 and value bytes 12, 0, 0, 0 give 12. The bound leaves
    // room for the item and its length.
    for (const unsigned char* p = buffer; p < buffer + sizeof buffer - 3 && *p != isc_info_end;) {
        const unsigned char item = *p++;
        const int len = p[0] | (p[1] << 8);
        p += 2;
        int value = 0;
        for (int i = 0; i < len && i < 4; ++i)
            value |= p[i] << (8 * i);
        p += len;
        values[item] = value;
    }
    return values;
}

int TFbDatabase::ODSVersion()
{
    auto v = InfoValues({isc_info_ods_version, isc_info_ods_minor_version});
    // An item absent from the reply reads as 0, since the map's operator[] inserts it.
    return v[isc_info_ods_version] * 10 + v[isc_info_ods_minor_version];
}

int TFbDatabase::DatabaseSQLDialect()
{
    return InfoValues({isc_info_db_sql_dialect})[isc_info_db_sql_dialect];
}

void TFbDatabase::RegisterTransaction(TFbTransaction* t)
{
    if (std::find(FTransactions.begin(), FTransactions.end(), t) == FTransactions.end())
        FTransactions.push_back(t);
}
void TFbDatabase::UnregisterTransaction(TFbTransaction* t)
{
    FTransactions.erase(std::remove(FTransactions.begin(), FTransactions.end(), t), FTransactions.end());
}
void TFbDatabase::RegisterQuery(TFbQuery* q)
{
    if (std::find(FQueries.begin(), FQueries.end(), q) == FQueries.end())
        FQueries.push_back(q);
}
void TFbDatabase::UnregisterQuery(TFbQuery* q)
{
    FQueries.erase(std::remove(FQueries.begin(), FQueries.end(), q), FQueries.end());
}
