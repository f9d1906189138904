#include "platform/firebird/FbTransaction.h"

#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbInternal.h"

#include <QHash>

using namespace Firebird;
using fbi::TStatus;

TFbTransaction::TFbTransaction(TFbDatabase* db) : FImpl(std::make_unique<Impl>())
{
    SetDefaultDatabase(db);
}

TFbTransaction::~TFbTransaction()
{
    if (Active()) {
        TStatus st(*FImpl->Library);
        FImpl->Transaction->rollback(&st);
        if (st.Failed())
            FImpl->Transaction->release();
        FImpl->Transaction = nullptr;
    }
    if (FDatabase)
        FDatabase->UnregisterTransaction(this);
}

void TFbTransaction::SetDefaultDatabase(TFbDatabase* db)
{
    if (db == FDatabase)
        return;
    if (Active())
        fbi::ThrowLayerError(QStringLiteral("Cannot change the database of an active transaction"));
    if (FDatabase)
        FDatabase->UnregisterTransaction(this);
    FDatabase = db;
    if (FDatabase)
        FDatabase->RegisterTransaction(this);
}

void TFbTransaction::SetReadCommitted()
{
    FParams = {QStringLiteral("read_committed"), QStringLiteral("rec_version"), QStringLiteral("nowait")};
}

bool TFbTransaction::Active() const { return FImpl->Transaction != nullptr; }

void TFbTransaction::RequireActive() const
{
    if (!Active())
        fbi::ThrowLayerError(QStringLiteral("Transaction is not active"));
}

void TFbTransaction::StartTransaction()
{
    if (Active())
        fbi::ThrowLayerError(QStringLiteral("Transaction is already active"));
    if (!FDatabase || !FDatabase->Connected())
        fbi::ThrowLayerError(QStringLiteral("Database is not connected"));
    static const QHash<QString, unsigned char> tags = {
        {QStringLiteral("read_committed"), isc_tpb_read_committed},
        {QStringLiteral("rec_version"), isc_tpb_rec_version},
        {QStringLiteral("no_rec_version"), isc_tpb_no_rec_version},
        {QStringLiteral("nowait"), isc_tpb_nowait},
        {QStringLiteral("wait"), isc_tpb_wait},
        {QStringLiteral("concurrency"), isc_tpb_concurrency},
        {QStringLiteral("consistency"), isc_tpb_consistency},
        {QStringLiteral("read"), isc_tpb_read},
        {QStringLiteral("write"), isc_tpb_write},
        {QStringLiteral("no_auto_undo"), isc_tpb_no_auto_undo},
    };
    FImpl->Library = FDatabase->impl()->Library;
    fbi::TXpb tpb(*FImpl->Library, IXpbBuilder::TPB);
    bool waitGiven = false;
    bool waits = false;
    for (const QString& p : FParams) {
        const QString key = p.trimmed().toLower().remove(QStringLiteral("isc_tpb_"));
        auto it = tags.find(key);
        if (it == tags.end())
            fbi::ThrowLayerError(QStringLiteral("Unknown transaction parameter: %1").arg(p));
        if (it.value() == isc_tpb_wait || it.value() == isc_tpb_nowait) {
            waitGiven = true;
            waits = it.value() == isc_tpb_wait;
            if (FLockTimeout > 0 && !waits)
                continue; // the timeout asks for waiting
        }
        tpb.Tag(it.value());
    }
    if (FLockTimeout > 0) {
        if (!waits)
            tpb.Tag(isc_tpb_wait);
        tpb.Int(isc_tpb_lock_timeout, FLockTimeout);
    } else if (!waitGiven) {
        tpb.Tag(isc_tpb_nowait);
    }
    TStatus st(*FImpl->Library);
    ITransaction* tr = FDatabase->impl()->Attachment->startTransaction(&st, tpb.Length(), tpb.Buffer());
    st.Check();
    FImpl->Transaction = tr;
}

void TFbTransaction::Commit()
{
    RequireActive();
    TStatus st(*FImpl->Library);
    FImpl->Transaction->commit(&st);
    st.Check();
    FImpl->Transaction = nullptr;
}

void TFbTransaction::Rollback()
{
    RequireActive();
    TStatus st(*FImpl->Library);
    FImpl->Transaction->rollback(&st);
    if (st.Failed()) {
        // The handle is dead either way (lost connection); let it go.
        FImpl->Transaction->release();
        FImpl->Transaction = nullptr;
        st.Check();
    }
    FImpl->Transaction = nullptr;
}

void TFbTransaction::CommitRetaining()
{
    RequireActive();
    TStatus st(*FImpl->Library);
    FImpl->Transaction->commitRetaining(&st);
    st.Check();
}

void TFbTransaction::RollbackRetaining()
{
    RequireActive();
    TStatus st(*FImpl->Library);
    FImpl->Transaction->rollbackRetaining(&st);
    st.Check();
}

void TFbTransaction::Detached()
{
    if (FImpl->Transaction) {
        FImpl->Transaction->release();
        FImpl->Transaction = nullptr;
    }
}
