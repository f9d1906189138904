/*
 * Runs a small TLS server on a background thread. The constructor builds a key and certificate,
 * binds a loopback port and starts Serve, which takes each connection through handshake,
 * ReadRequest, Answer and response before accepting the next. The test's thread and the serving
 * thread share the handler and the recorded requests, both guarded by FMutex, while FStop tells
 * the serving thread to finish.
 */
#include "tests/support/LoopbackHttpsServer.h"

#include <QList>
#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

namespace {

// Reads one request: the head up to the blank line, then Content-Length bytes.
bool ReadRequest(SSL* ssl, THttpExchange& exchange)
{
    QByteArray data;
    char buf[4096];
    qsizetype headEnd = -1;
    while ((headEnd = data.indexOf("\r\n\r\n")) < 0) {
        const int n = SSL_read(ssl, buf, sizeof buf);
        if (n <= 0)
            return false;
        data.append(buf, n);
    }
    // The head excludes the blank line. A request without headers therefore has no line break left
    // here, and lineEnd is -1.
    const QByteArray head = data.left(headEnd);
    const qsizetype lineEnd = head.indexOf("\r\n");
    const QList<QByteArray> requestLine = head.left(lineEnd < 0 ? head.size() : lineEnd).split(' ');
    exchange.Method = requestLine.value(0);
    exchange.Target = requestLine.value(1);
    exchange.Headers = lineEnd < 0 ? QByteArray() : head.mid(lineEnd + 2);
    // Without a Content-Length header the text is empty and converts to 0, so no further body is
    // awaited.
    const qsizetype length = exchange.Header("Content-Length").toLongLong();
    // The reads above may already have taken in part of the body; those bytes are kept, and the
    // loop below fetches only the rest.
    exchange.Body = data.mid(headEnd + 4);
    while (exchange.Body.size() < length) {
        const int n = SSL_read(ssl, buf, sizeof buf);
        if (n <= 0)
            return false;
        exchange.Body.append(buf, n);
    }
    return true;
}

// A code not listed still gets a well-formed status line: 404 goes out as "HTTP/1.1 404 Status".
QByteArray StatusText(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

} // namespace

QByteArray THttpExchange::Header(const QByteArray& name) const
{
    for (const QByteArray& line : Headers.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

TLoopbackHttpsServer::TLoopbackHttpsServer(const QString& folder)
{
    // A client that gave up closes its end: writing to it must not end the test.
    std::signal(SIGPIPE, SIG_IGN);
    FKey = EVP_RSA_gen(2048);
    FCert = X509_new();
    // The field counts from zero: 2 means X.509 version 3, which the extensions below require.
    X509_set_version(FCert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(FCert), 1);
    X509_gmtime_adj(X509_getm_notBefore(FCert), -60);
    X509_gmtime_adj(X509_getm_notAfter(FCert), 3600);
    X509_set_pubkey(FCert, FKey);
    X509_NAME* name = X509_get_subject_name(FCert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(FCert, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, FCert, FCert, nullptr, nullptr, 0);
    // A client connecting to an IP address checks it against the subject alternative name; CA:TRUE
    // lets the same certificate act as its own issuer in CAFile.
    for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
        X509_add_ext(FCert, ext, -1);
        X509_EXTENSION_free(ext);
    }
    // The signature covers the fields and extensions, so it comes after all of them are set.
    X509_sign(FCert, FKey, EVP_sha256());
    CAFile = folder + QStringLiteral("/ca.pem");
    if (FILE* f = std::fopen(CAFile.toLocal8Bit().constData(), "w")) {
        PEM_write_X509(f, FCert);
        std::fclose(f);
    }

    FCtx = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(FCtx, FCert);
    SSL_CTX_use_PrivateKey(FCtx, FKey);

    FListen = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, so the system picks a free one, and getsockname reads it back for Port.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(FListen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(FListen, 8);
    socklen_t len = sizeof addr;
    ::getsockname(FListen, reinterpret_cast<sockaddr*>(&addr), &len);
    Port = ntohs(addr.sin_port);
    // Started last, because Serve uses FCtx and FListen at once.
    FThread = std::thread([this] { Serve(); });
}

TLoopbackHttpsServer::~TLoopbackHttpsServer()
{
    // Set before the shutdown, which wakes a blocked accept; a held answer notices the flag within
    // about 50 ms. The join precedes the frees because Serve still uses FCtx until it returns.
    FStop = true;
    ::shutdown(FListen, SHUT_RDWR);
    ::close(FListen);
    FThread.join();
    SSL_CTX_free(FCtx);
    X509_free(FCert);
    EVP_PKEY_free(FKey);
}

void TLoopbackHttpsServer::SetBody(const QByteArray& body)
{
    SetHandler([body](const THttpExchange&) {
        THttpAnswer answer;
        answer.Body = body;
        return answer;
    });
}

void TLoopbackHttpsServer::SetHandler(std::function<THttpAnswer(const THttpExchange&)> handler)
{
    std::lock_guard<std::mutex> lock(FMutex);
    FHandler = std::move(handler);
}

std::vector<THttpExchange> TLoopbackHttpsServer::Requests() const
{
    std::lock_guard<std::mutex> lock(FMutex);
    return FRequests;
}

void TLoopbackHttpsServer::ClearRequests()
{
    std::lock_guard<std::mutex> lock(FMutex);
    FRequests.clear();
}

THttpAnswer TLoopbackHttpsServer::Answer(const THttpExchange& exchange)
{
    // The handler is copied under the lock but run outside it, so it may itself call Requests or
    // SetHandler without deadlocking. The request is recorded first, so the handler already finds
    // it there. With no handler set, the default answer is an empty 200.
    std::function<THttpAnswer(const THttpExchange&)> handler;
    {
        std::lock_guard<std::mutex> lock(FMutex);
        FRequests.push_back(exchange);
        handler = FHandler;
    }
    return handler ? handler(exchange) : THttpAnswer{};
}

void TLoopbackHttpsServer::Serve()
{
    while (!FStop) {
        const int fd = ::accept(FListen, nullptr, nullptr);
        if (fd < 0)
            return;
        SSL* ssl = SSL_new(FCtx);
        SSL_set_fd(ssl, fd);
        THttpExchange exchange;
        // A failed handshake or a request cut short is dropped unrecorded, and the loop goes on to
        // the next connection.
        if (SSL_accept(ssl) == 1 && ReadRequest(ssl, exchange)) {
            const THttpAnswer answer = Answer(exchange);
            if (answer.HoldUntilHangUp) {
                pollfd peer{fd, POLLRDHUP, 0};
                // poll returns 0 every 50 ms while the client stays connected, giving FStop a
                // chance to be seen; a hang-up sets revents and ends the wait.
                while (!FStop && ::poll(&peer, 1, 50) >= 0 && peer.revents == 0) {
                }
            }
            const QByteArray response = "HTTP/1.1 " + QByteArray::number(answer.Status) + ' ' + StatusText(answer.Status)
                                        + "\r\nContent-Type: " + answer.ContentType
                                        + "\r\nContent-Length: " + QByteArray::number(answer.Body.size())
                                        + "\r\nConnection: close\r\n\r\n" + answer.Body;
            SSL_write(ssl, response.constData(), static_cast<int>(response.size()));
            SSL_shutdown(ssl);
        }
        SSL_free(ssl);
        ::close(fd);
    }
}

} // namespace testing_support
