#pragma once
// The print module of a recipe kind: the recipe layer knows only this
// interface; the printing layer registers the real modules per kind.

#include <QString>

class TAbstRcpData;

class IRcpPrintModule {
public:
    virtual ~IRcpPrintModule() = default;
    // Prints the recipe for the caller.
    virtual void Print(const QString& callerSignature) = 0;
};

// A module that prints nothing: the kinds use it until printing exists.
class TNoRcpPrintModule : public IRcpPrintModule {
public:
    void Print(const QString&) override {}
};
