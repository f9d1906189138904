#pragma once
// Internals of the Firebird layer: the OO API objects behind the public
// classes and the status check that turns an error into EFIBInterBaseError.

#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/FbTransaction.h"

#include <firebird/Interface.h>

namespace fbi {

Firebird::IMaster* Master();
Firebird::IUtil* Util();
Firebird::IProvider* Provider();

// A status for one call; Check() raises when the call failed.
class TStatus {
public:
    TStatus();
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
    Firebird::IStatus* FStatus;
    Firebird::CheckStatusWrapper FWrapper;
};

// A parameter block built through IXpbBuilder.
class TXpb {
public:
    explicit TXpb(unsigned kind);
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
    Firebird::IXpbBuilder* FBuilder;
};

[[noreturn]] void ThrowLayerError(const QString& message);

} // namespace fbi

struct TFbDatabase::Impl {
    Firebird::IAttachment* Attachment = nullptr;
};

struct TFbTransaction::Impl {
    Firebird::ITransaction* Transaction = nullptr;
};
