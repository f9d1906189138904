#pragma once
// The addresses of a host name and of this machine, as texts ("192.0.2.7",
// "2001:db8::1"), through the system's resolver: what the connection module
// needs to tell a server on this machine from one on another, without the
// network library.

#include <QString>
#include <QStringList>

namespace HostAddresses {

// A literal address written the standard way; empty when `host` is none.
QString Literal(const QString& host);

// The first IPv4 address the resolver gives for `host`; empty when it
// gives none.
QString ResolveIPv4(const QString& host);

// True when the resolver gives any address (IPv4 or IPv6) for `host`.
bool Resolves(const QString& host);

// Every address of this machine's interfaces.
QStringList Own();

} // namespace HostAddresses
