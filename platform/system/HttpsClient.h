#pragma once
// The program's HTTPS client: one synchronous request over TLS with the
// server's certificate and host name always verified. Plain HTTP is never
// used, redirects stay on HTTPS, and a reply larger than the caller allows
// ends the transfer. Nothing here logs a URL, a header or a body: callers
// put API keys into them.
//
//   THttpsRequest request;
//   request.URL = "https://host/path?x=1";
//   request.Headers = {"Content-Type: application/json"};
//   const THttpsReply reply = HttpsRequest(request);
//   if (!reply.Transferred) ... reply.Error ...
//   else if (reply.Status == 200) ... reply.Body ...

#include <QByteArray>
#include <QList>
#include <QString>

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

// Runs the request. A URL that is not https:// is refused without a
// connection (Transferred false).
THttpsReply HttpsRequest(const THttpsRequest& request);

// True when the HTTP library can make TLS connections.
bool HttpsAvailable();

// A text as a query value: UTF-8, every byte but the unreserved characters
// (letters, digits, "-", ".", "_", "~") percent-encoded.
QByteArray PercentEncodeQueryValue(const QString& value);
