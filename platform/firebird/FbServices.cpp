#include "platform/firebird/FbServices.h"

#include "platform/firebird/FbConnectString.h"
#include "platform/firebird/FbInternal.h"

using namespace Firebird;
using fbi::TStatus;
using fbi::TXpb;

TFbServiceManager::TFbServiceManager(const TFbClient& client, const QString& connectString, QString user,
                                     QString password)
    : FClient(client), FUser(std::move(user)), FPassword(std::move(password))
{
    const TFbConnectString cs = TFbConnectString::Parse(connectString);
    FPath = cs.Path;
    FService = cs.HasServer() ? cs.Server + QStringLiteral(":service_mgr") : QStringLiteral("service_mgr");
    // The embedded service manager still wants a user name.
    if (FUser.isEmpty() && !cs.HasServer())
        FUser = QStringLiteral("SYSDBA");
}

void TFbServiceManager::Run(const std::function<void(TXpb&)>& fill, const TTextNotify& notify)
{
    // The library stays loaded until the service is detached.
    const fbi::TLibraryPtr library = FClient.Library();
    const fbi::TLibrary& lib = *library;
    TXpb attach(lib, IXpbBuilder::SPB_ATTACH);
    if (!FUser.isEmpty())
        attach.Str(isc_spb_user_name, FUser);
    if (!FPassword.isEmpty())
        attach.Str(isc_spb_password, FPassword);
    TStatus st(lib);
    IService* svc = lib.Provider->attachServiceManager(&st, FService.toUtf8().constData(), attach.Length(), attach.Buffer());
    st.Check();
    auto detach = [&] {
        TStatus st2(lib);
        svc->detach(&st2);
        if (st2.Failed())
            svc->release();
    };
    try {
        TXpb start(lib, IXpbBuilder::SPB_START);
        fill(start);
        svc->start(&st, start.Length(), start.Buffer());
        st.Check();
        // Read the output line by line until the service has finished.
        const unsigned char items[] = {isc_info_svc_line};
        std::vector<unsigned char> buffer(16384);
        for (;;) {
            svc->query(&st, 0, nullptr, sizeof items, items, static_cast<unsigned>(buffer.size()), buffer.data());
            st.Check();
            const unsigned char* p = buffer.data();
            if (*p != isc_info_svc_line)
                break;
            const unsigned len = p[1] | (p[2] << 8);
            if (len == 0) {
                if (p[3] == isc_info_data_not_ready)
                    continue;
                break;
            }
            if (notify)
                notify(QString::fromUtf8(reinterpret_cast<const char*>(p + 3), static_cast<int>(len)));
        }
    } catch (...) {
        detach();
        throw;
    }
    detach();
}

void TFbServiceManager::Backup(const QString& backupFile, bool noGarbageCollection, bool verbose, const TTextNotify& notify)
{
    Run([&](TXpb& x) {
        x.Tag(isc_action_svc_backup);
        x.Str(isc_spb_dbname, FPath);
        x.Str(isc_spb_bkp_file, backupFile);
        if (noGarbageCollection)
            x.Int(isc_spb_options, isc_spb_bkp_no_garbage_collect);
        if (verbose)
            x.Tag(isc_spb_verbose);
    }, notify);
}

void TFbServiceManager::Restore(const QString& backupFile, bool replace, bool verbose, const QString& fixFssCharSet,
                                const TTextNotify& notify)
{
    Run([&](TXpb& x) {
        x.Tag(isc_action_svc_restore);
        x.Str(isc_spb_bkp_file, backupFile);
        x.Str(isc_spb_dbname, FPath);
        x.Int(isc_spb_options, replace ? isc_spb_res_replace : isc_spb_res_create);
        if (!fixFssCharSet.isEmpty()) {
            x.Str(isc_spb_res_fix_fss_data, fixFssCharSet);
            x.Str(isc_spb_res_fix_fss_metadata, fixFssCharSet);
        }
        if (verbose)
            x.Tag(isc_spb_verbose);
    }, notify);
}

void TFbServiceManager::Repair(TValidateOptions options, const TTextNotify& notify)
{
    Run([&](TXpb& x) {
        x.Tag(isc_action_svc_repair);
        x.Str(isc_spb_dbname, FPath);
        x.Int(isc_spb_options, static_cast<int>(options));
    }, notify);
}

void TFbServiceManager::SetAsyncMode(bool enabled)
{
    Run([&](TXpb& x) {
        x.Tag(isc_action_svc_properties);
        x.Str(isc_spb_dbname, FPath);
        const char mode = enabled ? isc_spb_prp_wm_async : isc_spb_prp_wm_sync;
        x.Str(isc_spb_prp_write_mode, QByteArray(&mode, 1));
    }, {});
}
