#pragma once
// An HTTPS server of the test's own on 127.0.0.1 with a self-signed
// certificate (written to CAFile for the client to trust). It answers every
// request through a handler, one connection at a time, and keeps what it
// received, so that tests of the program's HTTPS clients never leave the
// machine.

#include <QByteArray>
#include <QString>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

struct evp_pkey_st;
struct x509_st;
struct ssl_ctx_st;

namespace testing_support {

struct THttpExchange {
    QByteArray Method;  // "GET", "POST"
    QByteArray Target;  // path and query as sent
    QByteArray Headers; // the header lines as sent
    QByteArray Body;
    // The value of a header (name compared without case), empty when none.
    QByteArray Header(const QByteArray& name) const;
};

struct THttpAnswer {
    int Status = 200;
    QByteArray ContentType = "text/plain";
    QByteArray Body;
    // Answers only once the client has given up and hung up (or the server
    // stops): a server that never answers in time, however slow the machine.
    bool HoldUntilHangUp = false;
};

class TLoopbackHttpsServer {
public:
    explicit TLoopbackHttpsServer(const QString& folder);
    ~TLoopbackHttpsServer();
    TLoopbackHttpsServer(const TLoopbackHttpsServer&) = delete;
    TLoopbackHttpsServer& operator=(const TLoopbackHttpsServer&) = delete;

    // Every request is answered with status 200 and this body.
    void SetBody(const QByteArray& body);
    void SetHandler(std::function<THttpAnswer(const THttpExchange&)> handler);
    // The requests received so far, in order.
    std::vector<THttpExchange> Requests() const;
    void ClearRequests();

    QString Host() const { return QStringLiteral("127.0.0.1:%1").arg(Port); }
    QString BaseURL() const { return QStringLiteral("https://") + Host(); }

    QString CAFile;
    int Port = 0;

private:
    void Serve();
    THttpAnswer Answer(const THttpExchange& exchange);

    evp_pkey_st* FKey = nullptr;
    x509_st* FCert = nullptr;
    ssl_ctx_st* FCtx = nullptr;
    int FListen = -1;
    std::atomic<bool> FStop{false};
    std::thread FThread;
    mutable std::mutex FMutex;
    std::function<THttpAnswer(const THttpExchange&)> FHandler;
    std::vector<THttpExchange> FRequests;
};

} // namespace testing_support
