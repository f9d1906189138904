/*
 * Finds the address to ask in the machine's settings, fetches the page and judges its text, in
 * steps that hand their results on. An empty URL from the first step ends the fetch before any
 * network call. The out parameters are written only on success.
 */
#include "app/update/NewVersionCheck.h"

#include "platform/network/HttpsClient.h"
#include "platform/system/SettingsStore.h"

#include <QRegularExpression>
#include <tuple>

namespace {
constexpr qsizetype kMaxBody = 64 * 1024; // a version line, not a download
} // namespace

TWhatsNewRequest WhatsNewRequestFromSettings(const QString& signature, int connectTimeout)
{
    TWhatsNewRequest request;
    request.ConnectTimeout = connectTimeout;
    TSettingsStore machine(TRegRoot::LocalMachine, true);
    // Without the key the request keeps its empty URL and its default total timeout.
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
    THttpsRequest get;
    get.URL = request.URL;
    get.ConnectTimeout = request.ConnectTimeout;
    get.TotalTimeout = request.TotalTimeout;
    get.CAFile = request.CAFile;
    get.MaxReplySize = kMaxBody;
    const THttpsReply reply = HttpsRequest(get);
    if (!reply.Transferred || reply.Status >= 400)
        return false;
    body = QString::fromUtf8(reply.Body);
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
