#pragma once
// Internals of the Firebird layer: the OO API objects behind the public
// classes and the status check that turns an error into EFIBInterBaseError.

#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/FbTransaction.h"

#include <firebird/Interface.h>

#include <memory>

namespace fbi {

// One loaded client library: its interfaces, the functions of the old
// interface the layer uses and its version. Shared by the client that loaded
// it and by every attachment, transaction and statement made through it; the
// last of them to let go releases the dispatcher.
struct TLibrary {
    TLibrary() = default;
    ~TLibrary();
    TLibrary(const TLibrary&) = delete;
    TLibrary& operator=(const TLibrary&) = delete;

    void* Handle = nullptr;
    QString File;
    Firebird::IMaster* Master = nullptr;
    Firebird::IUtil* Util = nullptr;
    Firebird::IProvider* Provider = nullptr;
    int Major = 0;
    int Minor = 0;
    ISC_LONG (*SqlCode)(const ISC_STATUS*) = nullptr;
    void (*SqlState)(char*, const ISC_STATUS*) = nullptr;
};
using TLibraryPtr = std::shared_ptr<const TLibrary>;

// A status for one call of `library`; Check() raises when the call failed.
class TStatus {
public:
    explicit TStatus(const TLibrary& library);
    ~TStatus();
    TStatus(const TStatus&) = delete;
    TStatus& operator=(const TStatus&) = delete;
    Firebird::CheckStatusWrapper* operator&() { return &FWrapper; }
    Firebird::CheckStatusWrapper* get() { return &FWrapper; }
    bool Failed() const;
    void Check();
    void Clear() { FWrapper.init(); }
    EFIBInterBaseError ToError() const;

private:
    const TLibrary& FLibrary;
    Firebird::IStatus* FStatus;
    Firebird::CheckStatusWrapper FWrapper;
};

// A parameter block built through IXpbBuilder of `library`.
class TXpb {
public:
    TXpb(const TLibrary& library, unsigned kind);
    ~TXpb();
    TXpb(const TXpb&) = delete;
    TXpb& operator=(const TXpb&) = delete;
    void Tag(unsigned char tag);
    void Int(unsigned char tag, int value);
    void Str(unsigned char tag, const QString& value);
    void Str(unsigned char tag, const QByteArray& value);
    const unsigned char* Buffer();
    unsigned Length();

private:
    const TLibrary& FLibrary;
    Firebird::IXpbBuilder* FBuilder;
};

[[noreturn]] void ThrowLayerError(const QString& message);

} // namespace fbi

struct TFbDatabase::Impl {
    Firebird::IAttachment* Attachment = nullptr;
    // The library the attachment was opened with, kept until the next open.
    fbi::TLibraryPtr Library;
};

struct TFbTransaction::Impl {
    Firebird::ITransaction* Transaction = nullptr;
    // The library of the attachment the transaction was started in.
    fbi::TLibraryPtr Library;
};
