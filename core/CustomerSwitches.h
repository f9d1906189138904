#pragma once
// What the installation's client signature switches on. The signature
// (APP$VERSION.CLIENT, upper case) names the customer; a few customers get
// behaviour of their own, and report templates of the customer's folder
// come first.

#include <QString>

class TFbDatabase;

class TCustomerSwitches {
public:
    const QString& Signature() const { return FSignature; }
    void SetSignature(const QString& signature) { FSignature = signature.toUpper(); }
    // Reads the working database's signature (empty when it has none).
    void Read(TFbDatabase* db);

    // Nested recipes take their external id from the product.
    bool TakeNestedRcpExternalIDFromProd() const;
    // Raw materials can be blocked.
    bool EnableRawBlocking() const;

private:
    QString FSignature;
};
