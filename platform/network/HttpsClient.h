#pragma once
// The program's HTTPS client: one synchronous request over TLS with the
// server's certificate and host name always verified. Plain HTTP is never
// used, redirects stay on HTTPS, and a reply larger than the caller allows
// ends the transfer. Nothing here logs a URL, a header or a body: callers
// put API keys into them. A library of its own, so that only what makes
// requests links the HTTP library; models get it as a THttpsTransport.

#include "platform/system/HttpsMessage.h"

// Runs the request. A URL that is not https:// is refused without a
// connection (Transferred false).
THttpsReply HttpsRequest(const THttpsRequest& request);

// True when the HTTP library can make TLS connections.
bool HttpsAvailable();

// This client as a transport.
THttpsTransport HttpsClientTransport();
