/*
 * Performs one blocking HTTPS request with libcurl and returns the outcome as a THttpsReply,
 * reporting failures in its Error text instead of throwing. HttpsRequest checks the scheme,
 * prepares a handle of its own, and lets two callbacks gather body and header lines while the
 * transfer runs. The body callback enforces the size limit and leaves a flag that later selects
 * the error message. Handle and header list are freed by their owners on each return.
 */
#include "platform/network/HttpsClient.h"

#include <curl/curl.h>
#include <memory>

namespace {

// Passed to CollectBody through the callback's untyped pointer. Overflow records that the limit
// ended the transfer, which curl itself would report as a mere write error.
struct TReplyTarget {
    QByteArray* Data;
    qsizetype Limit;
    bool Overflow = false;
};

size_t CollectBody(char* data, size_t size, size_t count, void* target)
{
    auto* t = static_cast<TReplyTarget*>(target);
    const size_t n = size * count;
    // Tested before appending, so the body cannot pass the limit: with a limit of 100 and 90 bytes
    // held, a block of 20 is refused whole, while a block of 10 still fits.
    if (t->Data->size() + static_cast<qsizetype>(n) > t->Limit) {
        t->Overflow = true;
        return 0; // aborts the transfer
    }
    t->Data->append(data, static_cast<qsizetype>(n));
    return n;
}

// Runs for each header line of each response, so after a redirect HeaderLines holds the lines of
// the earlier responses as well as the last.
size_t CollectHeader(char* data, size_t size, size_t count, void* target)
{
    static_cast<QByteArray*>(target)->append(data, static_cast<qsizetype>(size * count));
    return size * count;
}

// Initialisation of a local static is thread-safe in C++, so threads making their first requests
// together wait for one set-up.
void InitCurlOnce()
{
    // The library's set-up runs once, on the first use (a constant made then).
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)initialised;
}

struct TCurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct TSListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

} // namespace

// Asks the linked library for its features and opens no connection.
bool HttpsAvailable()
{
    InitCurlOnce();
    const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
    return info && (info->features & CURL_VERSION_SSL) != 0;
}

THttpsTransport HttpsClientTransport() { return {HttpsRequest, HttpsAvailable}; }

THttpsReply HttpsRequest(const THttpsRequest& request)
{
    THttpsReply reply;
    if (!request.URL.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
        reply.Error = QStringLiteral("Only HTTPS addresses are used.");
        return reply;
    }
    InitCurlOnce();
    std::unique_ptr<CURL, TCurlDeleter> curl(curl_easy_init());
    if (!curl) {
        reply.Error = QStringLiteral("The HTTP client cannot be started.");
        return reply;
    }
    CURL* c = curl.get();
    const QByteArray url = request.URL.toUtf8();
    const QByteArray caFile = request.CAFile.toLocal8Bit();
    // curl does not copy this list, so it has to live until curl_easy_perform returns. The same
    // holds for body and the request's own Body.
    std::unique_ptr<curl_slist, TSListDeleter> headers;
    for (const QByteArray& line : request.Headers) {
        // Appending returns the list's head (a new one only for the first line).
        curl_slist* head = curl_slist_append(headers.get(), line.constData());
        if (!head) {
            reply.Error = QStringLiteral("Out of memory.");
            return reply;
        }
        if (!headers)
            headers.reset(head);
    }
    char errorBuffer[CURL_ERROR_SIZE] = {};
    TReplyTarget body{&reply.Body, request.MaxReplySize};

    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    // The first list limits the starting URL and the second the redirects, so none of the five
    // redirects allowed can lead to plain HTTP.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate match the host name.
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    // Sets the lowest version accepted; newer ones may still be negotiated.
    curl_easy_setopt(c, CURLOPT_SSLVERSION, CURL_SSLVERSION_TLSv1_2);
    // Without a file, curl keeps its default certificate store.
    if (!caFile.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, caFile.constData());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.ConnectTimeout));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(request.TotalTimeout));
    // Keeps curl from using signals for timeouts, which would be unsafe in a program with several
    // threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, CollectBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, CollectHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &reply.HeaderLines);
    if (headers)
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    if (request.Method == THttpsRequest::Post) {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.Body.constData());
        // With the size given, a body containing zero bytes is sent whole instead of ending at the
        // first.
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
    }

    const CURLcode rc = curl_easy_perform(c);
    // Concerns the transfer, not the HTTP status: a 404 reply still comes back as Transferred with
    // its body, and the caller has to check Status. On failure the partial body is dropped.
    if (rc != CURLE_OK) {
        reply.Body.clear();
        reply.Error = body.Overflow ? QStringLiteral("The reply is longer than %1 bytes.").arg(request.MaxReplySize)
                                    : QString::fromUtf8(errorBuffer[0] ? errorBuffer : curl_easy_strerror(rc));
        return reply;
    }
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &reply.Status);
    reply.Transferred = true;
    return reply;
}
