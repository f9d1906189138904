/*
 * Turns socket addresses into text and host names into addresses. Literal only parses, while
 * ResolveIPv4 and Resolves ask the system's resolver, and Own reads the interface list. The texts
 * are all made by inet_ntop, so equal addresses come out in the same spelling and can be compared
 * as strings.
 */
#include "platform/system/HostAddresses.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>
#include <memory>

namespace HostAddresses {
namespace {

QString Text(int family, const void* address)
{
    char buffer[INET6_ADDRSTRLEN] = {};
    if (!inet_ntop(family, address, buffer, sizeof buffer))
        return {};
    return QString::fromLatin1(buffer);
}

// Gives an empty text for a null address or a family other than IPv4 and IPv6; the loops below
// rely on this to skip such entries.
QString TextOf(const sockaddr* a)
{
    if (!a)
        return {};
    if (a->sa_family == AF_INET)
        return Text(AF_INET, &reinterpret_cast<const sockaddr_in*>(a)->sin_addr);
    if (a->sa_family == AF_INET6)
        return Text(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(a)->sin6_addr);
    return {};
}

// Frees the whole chain, so the owner must hold its head while a plain pointer walks the list.
struct TAddrInfoDeleter {
    void operator()(addrinfo* a) const { freeaddrinfo(a); }
};
struct TIfAddrsDeleter {
    void operator()(ifaddrs* a) const { freeifaddrs(a); }
};

} // namespace

QString Literal(const QString& host)
{
    // Parsing and writing back normalizes the spelling: " 2001:DB8:0::1 " becomes "2001:db8::1".
    const QByteArray text = host.trimmed().toLatin1();
    in_addr v4{};
    if (inet_pton(AF_INET, text.constData(), &v4) == 1)
        return Text(AF_INET, &v4);
    in6_addr v6{};
    if (inet_pton(AF_INET6, text.constData(), &v6) == 1)
        return Text(AF_INET6, &v6);
    return {};
}

QString ResolveIPv4(const QString& host)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    // One socket type keeps the resolver from listing the same address once for each type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.toUtf8().constData(), nullptr, &hints, &found) != 0 || !found)
        return {};
    const std::unique_ptr<addrinfo, TAddrInfoDeleter> owner(found);
    for (const addrinfo* a = found; a; a = a->ai_next) {
        const QString text = TextOf(a->ai_addr);
        if (!text.isEmpty())
            return text;
    }
    return {};
}

bool Resolves(const QString& host)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.toUtf8().constData(), nullptr, &hints, &found) != 0 || !found)
        return false;
    freeaddrinfo(found);
    return true;
}

QStringList Own()
{
    QStringList result;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return result;
    const std::unique_ptr<ifaddrs, TIfAddrsDeleter> owner(list);
    // An interface appears once per address, and ifa_addr may be null.
    for (const ifaddrs* a = list; a; a = a->ifa_next) {
        const QString text = TextOf(a->ifa_addr);
        if (!text.isEmpty() && !result.contains(text))
            result << text;
    }
    return result;
}

} // namespace HostAddresses
