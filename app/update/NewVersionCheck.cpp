#include "app/update/NewVersionCheck.h"

#include "platform/system/SettingsStore.h"

#include <QRegularExpression>
#include <curl/curl.h>
#include <mutex>
#include <tuple>

namespace {

constexpr size_t kMaxBody = 64 * 1024; // a version line, not a download

size_t CollectBody(char* data, size_t size, size_t count, void* target)
{
    auto* body = static_cast<QByteArray*>(target);
    const size_t n = size * count;
    if (static_cast<size_t>(body->size()) + n > kMaxBody)
        return 0; // aborts the transfer
    body->append(data, static_cast<qsizetype>(n));
    return n;
}

void InitCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

TWhatsNewRequest WhatsNewRequestFromSettings(const QString& signature, int connectTimeout)
{
    TWhatsNewRequest request;
    request.ConnectTimeout = connectTimeout;
    TSettingsStore machine(TRegRoot::LocalMachine, true);
    if (!machine.OpenKeyReadOnly(QStringLiteral("SOFTWARE\\qel\\") + signature))
        return request;
    const QString host = machine.ReadString(QStringLiteral("WhatsNewHost")).trimmed();
    if (!host.isEmpty())
        request.URL = QStringLiteral("https://%1/whats-new/request/").arg(host);
    request.CAFile = machine.ReadString(QStringLiteral("WhatsNewCAFile"));
    return request;
}

bool FetchWhatsNew(const TWhatsNewRequest& request, QString& body)
{
    if (request.URL.isEmpty())
        return false;
    InitCurlOnce();
    CURL* curl = curl_easy_init();
    if (!curl)
        return false;
    QByteArray data;
    const QByteArray url = request.URL.toUtf8();
    const QByteArray caFile = request.CAFile.toLocal8Bit();
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_SSLVERSION, CURL_SSLVERSION_TLSv1_2);
    if (!caFile.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.constData());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.ConnectTimeout));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.TotalTimeout));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, CollectBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &data);
    const CURLcode rc = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    if (rc != CURLE_OK)
        return false;
    body = QString::fromUtf8(data);
    return true;
}

bool ParseWhatsNewVersion(const QString& body, QString& versionText, TAppVerInfo& version)
{
    QString text = body;
    text.remove(QStringLiteral("\r\n"));
    text.remove(QLatin1Char(' '));
    text = text.left(14);
    static const QRegularExpression dotted(QStringLiteral(R"(^\d{1,9}(\.\d{1,9}){0,3}$)"));
    if (!dotted.match(text).hasMatch())
        return false;
    versionText = text;
    version.SetAsString(text);
    return true;
}

bool IsNewerVersion(const TAppVerInfo& received, const TAppVerInfo& own)
{
    return std::make_tuple(received.Major(), received.Minor(), received.Release(), received.Build())
           > std::make_tuple(own.Major(), own.Minor(), own.Release(), own.Build());
}
