#pragma once
// An HTTPS request and its reply as plain values, and the transport that
// carries them. The program's client over TLS (platform/network) is handed
// in as a transport by what makes the requests' owner, so that a model
// needing a web service neither links the HTTP library nor the network.
//
//   THttpsRequest request;
//   request.URL = "https://host/path?x=1";
//   request.Headers = {"Content-Type: application/json"};
//   const THttpsReply reply = transport.Send(request);
//   if (!reply.Transferred) ... reply.Error ...
//   else if (reply.Status == 200) ... reply.Body ...

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

struct THttpsRequest {
    enum TMethod { Get, Post };
    TMethod Method = Get;
    QString URL;
    QList<QByteArray> Headers; // whole header lines without CR LF ("Name: value")
    QByteArray Body;           // sent with a POST
    int ConnectTimeout = 10000; // ms
    int TotalTimeout = 60000;   // ms: a stalled server cannot hang the program
    QString CAFile;             // certificates to trust instead of the system's (empty: the system's)
    qsizetype MaxReplySize = 8 * 1024 * 1024;
};

struct THttpsReply {
    // A reply came, whatever its status; false for a failed connection,
    // TLS handshake, time-out or an over-long reply (see Error).
    bool Transferred = false;
    long Status = 0;
    QByteArray Body;
    QByteArray HeaderLines; // the reply's status and header lines as received
    QString Error;          // why nothing came; empty when Transferred
};

// How requests reach a server. Empty members: nothing is reachable.
struct THttpsTransport {
    std::function<THttpsReply(const THttpsRequest&)> Send;
    // True when the transport can make TLS connections.
    std::function<bool()> Available;

    bool Usable() const { return Send && Available && Available(); }
};

// A text as a query value: UTF-8, every byte but the unreserved characters
// (letters, digits, "-", ".", "_", "~") percent-encoded.
QByteArray PercentEncodeQueryValue(const QString& value);
