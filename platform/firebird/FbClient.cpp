#include "platform/firebird/FbClient.h"

#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbInternal.h"
#include "platform/system/HostInfo.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <dlfcn.h>
#include <unistd.h>

using namespace Firebird;

namespace {

// The embedded engine keeps its lock files in /tmp/firebird, a folder of
// the server's group. A user who may not write there gets a private one,
// so that embedded attachments work without the server's rights.
void EnsureLockFolder()
{
    if (qEnvironmentVariableIsSet("FIREBIRD_LOCK"))
        return;
    const QString shared = QStringLiteral("/tmp/firebird");
    if (!QFileInfo::exists(shared) || access(shared.toLocal8Bit().constData(), W_OK | X_OK) == 0)
        return;
    const QString own = TFbClient::PrivateLockFolder();
    if (!own.isEmpty())
        qputenv("FIREBIRD_LOCK", QFile::encodeName(own));
}

// The library `lib` opened with its master interface; null with the reason
// in `reasons` when it is none.
fbi::TLibraryPtr OpenLibrary(const QString& lib, QStringList& reasons)
{
    // A bare soname goes to the system's search path; a path must exist.
    if (lib.contains(QLatin1Char('/')) && !QFileInfo::exists(lib)) {
        reasons << lib + QStringLiteral(": file not found");
        return nullptr;
    }
    void* handle = dlopen(lib.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        reasons << QString::fromLocal8Bit(dlerror());
        return nullptr;
    }
    using TGetMaster = IMaster* (*)();
    auto getMaster = reinterpret_cast<TGetMaster>(dlsym(handle, "fb_get_master_interface"));
    IMaster* master = getMaster ? getMaster() : nullptr;
    if (!master) {
        reasons << lib + QStringLiteral(": not a Firebird 3+ client library");
        dlclose(handle);
        return nullptr;
    }
    auto s = std::make_shared<fbi::TLibrary>();
    s->Handle = handle;
    s->File = lib;
    s->Master = master;
    s->Util = master->getUtilInterface();
    s->Provider = master->getDispatcher();
    s->SqlCode = reinterpret_cast<ISC_LONG (*)(const ISC_STATUS*)>(dlsym(handle, "isc_sqlcode"));
    s->SqlState = reinterpret_cast<void (*)(char*, const ISC_STATUS*)>(dlsym(handle, "fb_sqlstate"));
    // The version text reads "LI-V6.3.11.33637 Firebird 3.0": the product
    // version follows the word Firebird (the numbers after "V" are those of
    // the old interface).
    using TVer = void (*)(char*);
    auto version = reinterpret_cast<TVer>(dlsym(handle, "isc_get_client_version"));
    s->Major = 3;
    s->Minor = 0;
    if (version) {
        char text[256] = {};
        version(text);
        static const QRegularExpression re(QStringLiteral("Firebird\\s+(\\d+)\\.(\\d+)"));
        const auto m = re.match(QString::fromLatin1(text));
        if (m.hasMatch()) {
            s->Major = m.captured(1).toInt();
            s->Minor = m.captured(2).toInt();
        }
    }
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(getMaster), &info) && info.dli_fname)
        s->File = QString::fromLocal8Bit(info.dli_fname);
    return s;
}

} // namespace

namespace fbi {

TLibrary::~TLibrary()
{
    if (Provider)
        Provider->release();
    // The engine keeps threads and atexit handlers of its own; closing the
    // library under them is unsafe, so the handle stays mapped.
}

} // namespace fbi

// What the copies of one client share: the library loaded last.
struct TFbClient::TShared {
    fbi::TLibraryPtr Loaded;
};

TFbClient::TFbClient() : FShared(std::make_shared<TShared>()) {}
TFbClient::~TFbClient() = default;
TFbClient::TFbClient(const TFbClient&) = default;
TFbClient& TFbClient::operator=(const TFbClient&) = default;

QString TFbClient::PrivateLockFolder()
{
    // Inside the user's private temporary folder nobody else can plant a
    // link; the folder is checked all the same.
    return HostInfo::PrivateDirUnder(HostInfo::UserTempDir(), QStringLiteral("firebird"));
}

bool TFbClient::Load(const QStringList& candidates, QString* error)
{
    Unload();
    EnsureLockFolder();
    QStringList reasons;
    for (const QString& lib : candidates) {
        if (lib.isEmpty())
            continue;
        if (fbi::TLibraryPtr loaded = OpenLibrary(lib, reasons)) {
            FShared->Loaded = std::move(loaded);
            return true;
        }
    }
    if (error)
        *error = reasons.join(QStringLiteral("; "));
    return false;
}

bool TFbClient::IsLoaded() const { return FShared->Loaded != nullptr; }

void TFbClient::Unload() { FShared->Loaded.reset(); }

QString TFbClient::LibraryFile() const { return IsLoaded() ? FShared->Loaded->File : QString(); }
int TFbClient::MajorVersion() const { return IsLoaded() ? FShared->Loaded->Major : 0; }
int TFbClient::MinorVersion() const { return IsLoaded() ? FShared->Loaded->Minor : 0; }

int TFbClient::EngineODS() const
{
    const int major = MajorVersion(), minor = MinorVersion();
    switch (major) {
    case 2: return minor >= 5 ? 112 : 111;
    case 3: return 120;
    case 4: return 130;
    case 5: return 131;
    default: return major >= 6 ? 140 : 0;
    }
}

fbi::TLibraryPtr TFbClient::Library() const
{
    if (!FShared->Loaded)
        throw EFIBError(QStringLiteral("The Firebird client library is not loaded"));
    return FShared->Loaded;
}

namespace fbi {

void ThrowLayerError(const QString& message) { throw EFIBError(message); }

TStatus::TStatus(const TLibrary& library)
    : FLibrary(library), FStatus(library.Master->getStatus()), FWrapper(FStatus)
{}
TStatus::~TStatus() { FStatus->dispose(); }

bool TStatus::Failed() const { return (const_cast<CheckStatusWrapper&>(FWrapper).getState() & IStatus::STATE_ERRORS) != 0; }

void TStatus::Check()
{
    if (Failed())
        throw ToError();
}

EFIBInterBaseError TStatus::ToError() const
{
    auto& w = const_cast<CheckStatusWrapper&>(FWrapper);
    const ISC_STATUS* vector = w.getErrors();
    std::vector<long> codes;
    for (const ISC_STATUS* p = vector; p && *p != isc_arg_end;) {
        const ISC_STATUS kind = *p++;
        const ISC_STATUS value = *p++;
        if (kind == isc_arg_gds && value != 0)
            codes.push_back(static_cast<long>(value));
        else if (kind == isc_arg_cstring)
            ++p; // length, pointer
    }
    char buffer[2048] = {};
    FLibrary.Util->formatStatus(buffer, sizeof buffer - 1, &w);
    int sqlCode = FLibrary.SqlCode ? static_cast<int>(FLibrary.SqlCode(vector)) : 0;
    QString sqlState;
    if (FLibrary.SqlState) {
        char st[8] = {};
        FLibrary.SqlState(st, vector);
        sqlState = QString::fromLatin1(st);
    }
    return EFIBInterBaseError(QString::fromUtf8(buffer).trimmed(), sqlCode, codes.empty() ? 0 : codes.front(),
                              codes, sqlState);
}

TXpb::TXpb(const TLibrary& library, unsigned kind) : FLibrary(library)
{
    TStatus st(FLibrary);
    FBuilder = FLibrary.Util->getXpbBuilder(&st, kind, nullptr, 0);
    st.Check();
}
TXpb::~TXpb() { FBuilder->dispose(); }

void TXpb::Tag(unsigned char tag)
{
    TStatus st(FLibrary);
    FBuilder->insertTag(&st, tag);
    st.Check();
}
void TXpb::Int(unsigned char tag, int value)
{
    TStatus st(FLibrary);
    FBuilder->insertInt(&st, tag, value);
    st.Check();
}
void TXpb::Str(unsigned char tag, const QString& value) { Str(tag, value.toUtf8()); }
void TXpb::Str(unsigned char tag, const QByteArray& value)
{
    TStatus st(FLibrary);
    FBuilder->insertBytes(&st, tag, value.constData(), static_cast<unsigned>(value.size()));
    st.Check();
}
const unsigned char* TXpb::Buffer()
{
    TStatus st(FLibrary);
    auto* b = FBuilder->getBuffer(&st);
    st.Check();
    return b;
}
unsigned TXpb::Length()
{
    TStatus st(FLibrary);
    unsigned n = FBuilder->getBufferLength(&st);
    st.Check();
    return n;
}

} // namespace fbi

bool EFIBInterBaseError::HasGDSCode(long code) const
{
    for (long c : FCodes)
        if (c == code)
            return true;
    return false;
}

EFIBInterBaseError::TConstraint EFIBInterBaseError::ViolatedConstraint() const
{
    if (HasGDSCode(FbGds::CheckConstraint))
        return TConstraint::Check;
    if (HasGDSCode(FbGds::UniqueKeyViolation) || HasGDSCode(FbGds::DuplicateInUniqueIndex))
        return TConstraint::Unique;
    if (HasGDSCode(FbGds::ForeignKey))
        return TConstraint::ForeignKey;
    return TConstraint::None;
}

QString EFIBInterBaseError::ConstraintName() const
{
    // "... CHECK constraint CHK_X on view or table T", "... KEY constraint "UQ_X" on table ...",
    // "... in unique index "UX_X"".
    static const QRegularExpression name(QStringLiteral(R"re((?:constraint|index)\s+"?([A-Za-z0-9_$]+)"?)re"),
                                         QRegularExpression::CaseInsensitiveOption);
    const auto match = name.match(Message());
    return match.hasMatch() ? match.captured(1).toUpper() : QString();
}

bool EFIBInterBaseError::IsLockConflict() const
{
    for (long c : {FbGds::LockConflict, FbGds::Deadlock, FbGds::UpdateConflict, FbGds::ReadConflict,
                   FbGds::ConcurrentTransaction})
        if (HasGDSCode(c))
            return true;
    return false;
}
