/*
 * Sends lists of texts to one of two web services as HTTPS requests and turns the JSON replies
 * back into a list in the same order. TranslateList picks the service; either path first resolves
 * both language ids to codes, then checks endpoint and key, then sends one request per text or one
 * per batch. Results gather in a local list and reach the caller's list only after the last
 * request has succeeded, so an exception midway leaves it untouched. Requests go through the
 * Transport held in FServices, which FromSettings does not fill: the caller sets it before
 * translating.
 */
#include "localisation/Translator.h"

#include "platform/base/Format.h"
#include "localisation/LCStrings.h"
#include "localisation/LangDct.h"
#include "platform/system/SettingsStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

const char* const kGooglePath = "/language/translate/v2";
const char* const kYandexPath = "/translate/v2/translate";

// The endpoint without trailing slashes, or empty when it is no HTTPS address.
QString HttpsEndpoint(const QString& endpoint)
{
    QString e = endpoint.trimmed();
    while (e.endsWith(QLatin1Char('/')))
        e.chop(1);
    return e.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) && e.size() > 8 ? e : QString();
}

// A key goes into a query or a header line: only letters, digits, "-" and "_".
bool UsableKey(const QString& key)
{
    // The "+" makes an empty key unusable, so RequireService also refuses a service that has no
    // key at all.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return re.match(key).hasMatch();
}

// Raises a plain Exception, not ETranslationError, so a handler for the latter alone does not
// catch a service that is not set up.
void RequireService(const QString& name, const QString& endpoint, const QString& key)
{
    if (HttpsEndpoint(endpoint).isEmpty() || !UsableKey(key))
        throw Exception(Fmt(LCKey(QStringLiteral("TRANSLATION_SERVICE_NOT_SET")), name));
}

// A text as a JSON string literal ("..." with the escapes JSON requires).
QString JsonString(const QString& text)
{
    // Qt does the escaping: the text is written as a one-element array, ["a"], and the first and
    // last byte are cut off, leaving "a". The compact form matters, as the indented one puts white
    // space inside the brackets.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// The reply as the user sees it in an error: the body, or without one the
// header lines, or without a reply the client's reason.
QString ReplyText(const THttpsReply& reply, bool headersWhenEmpty)
{
    if (!reply.Transferred)
        return reply.Error;
    if (reply.Body.isEmpty() && headersWhenEmpty)
        return QString::fromUtf8(reply.HeaderLines).trimmed();
    return QString::fromUtf8(reply.Body);
}

THttpsReply SendRequest(const THttpsTransport& transport, const THttpsRequest& request)
{
    if (transport.Send)
        return transport.Send(request);
    // Only Error is set; the rest keeps THttpsReply's defaults. ReplyText shows Error just when
    // Transferred is false.
    THttpsReply none;
    none.Error = QStringLiteral("No HTTPS client is available.");
    return none;
}

// Accepts 200 to 299; a redirect such as 301 counts as a failure.
bool StatusOk(const THttpsReply& reply) { return reply.Transferred && reply.Status >= 200 && reply.Status < 300; }

// The limits apply to one request, so a list of 250 texts sent one by one may take far longer than
// TotalTimeout in all.
THttpsRequest BaseRequest(const TTranslationServices& services)
{
    THttpsRequest request;
    request.CAFile = services.CAFile;
    request.ConnectTimeout = services.ConnectTimeout;
    request.TotalTimeout = services.TotalTimeout;
    return request;
}

} // namespace

TTranslationServices TTranslationServices::FromSettings(const QString& machineKey)
{
    TTranslationServices services;
    TSettingsStore machine(TRegRoot::LocalMachine, true);
    // When the key cannot be opened, the defaults go back with empty endpoints; the lack then
    // shows up in RequireService, not here.
    if (!machine.OpenKeyReadOnly(machineKey))
        return services;
    services.GoogleEndpoint = machine.ReadString(QStringLiteral("TranslateGoogleEndpoint"));
    // Keys are trimmed here because UsableKey refuses blanks; endpoints are trimmed later, in
    // HttpsEndpoint.
    services.GoogleKey = machine.ReadString(QStringLiteral("TranslateGoogleKey")).trimmed();
    services.YandexEndpoint = machine.ReadString(QStringLiteral("TranslateYandexEndpoint"));
    services.YandexKey = machine.ReadString(QStringLiteral("TranslateYandexKey")).trimmed();
    services.CAFile = machine.ReadString(QStringLiteral("TranslateCAFile"));
    // Seconds become milliseconds, so 30 gives 30000; zero or less keeps the default of 60000.
    // ConnectTimeout is not read from the settings.
    if (const int seconds = machine.ReadInteger(QStringLiteral("TranslateTimeout")); seconds > 0)
        services.TotalTimeout = seconds * 1000;
    return services;
}

TTranslator::TTranslator(TLangDct* langDct, TTranslationServices services)
    : FLangDct(langDct), FServices(std::move(services))
{
}

// Never gives false: either the result is true or CheckSSL raises.
bool TTranslator::Translate() { return CheckSSL(true); }

bool TTranslator::CheckSSL(bool raise) const
{
    if (FServices.Transport.Usable())
        return true;
    if (raise)
        throw Exception(Fmt(LCKey(QStringLiteral("1187CD7C-3F86-4B81-AA3B-C6098777CDCD")), QStringLiteral("libssl"),
                            QStringLiteral("libcrypto")));
    return false;
}

bool TTranslator::LanguageCodes(int langIDFrom, int langIDTo, QString& from, QString& to) const
{
    if (langIDFrom == langIDTo)
        return false;
    // Without a dictionary both languages count as missing, and the result is false.
    const TLang* f = FLangDct ? FLangDct->GetLangByID(langIDFrom) : nullptr;
    const TLang* t = FLangDct ? FLangDct->GetLangByID(langIDTo) : nullptr;
    if (!f || !t)
        return false;
    // The outputs are written only on success; a short name "EN" is sent as "en".
    from = f->ShortName.toLower();
    to = t->ShortName.toLower();
    return true;
}

bool TTranslator::TranslateList(int transSysID, int langIDFrom, int langIDTo, const QStringList& source,
                                QStringList& dest)
{
    return transSysID == kTransSysYandex ? TranslateYandex(langIDFrom, langIDTo, source, dest)
                                         : TranslateGoogle(langIDFrom, langIDTo, source, dest);
}

bool TTranslator::TranslateGoogle(int langIDFrom, int langIDTo, const QStringList& source, QStringList& dest)
{
    QString from, to;
    if (!LanguageCodes(langIDFrom, langIDTo, from, to))
        return false;
    // An empty source needs no service: the check is skipped, dest ends up empty and the result is
    // true, whereas TranslateYandex gives false for it.
    if (!source.isEmpty())
        RequireService(QStringLiteral("Google"), FServices.GoogleEndpoint, FServices.GoogleKey);
    QStringList result;
    for (const QString& text : source)
        result.append(TranslateOneGoogle(text, from, to));
    dest = result;
    return dest.size() == source.size();
}

QString TTranslator::TranslateOneGoogle(const QString& text, const QString& from, const QString& to) const
{
    THttpsRequest request = BaseRequest(FServices);
    // The values travel in the query, so each is percent-encoded; a "&" inside a text would
    // otherwise start a new parameter. The URL holds the key, so keep it out of error messages:
    // the one below is made from the text and the reply.
    request.URL = HttpsEndpoint(FServices.GoogleEndpoint) + QLatin1String(kGooglePath) + QStringLiteral("?key=")
                  + QString::fromLatin1(PercentEncodeQueryValue(FServices.GoogleKey)) + QStringLiteral("&q=")
                  + QString::fromLatin1(PercentEncodeQueryValue(text)) + QStringLiteral("&source=")
                  + QString::fromLatin1(PercentEncodeQueryValue(from)) + QStringLiteral("&target=")
                  + QString::fromLatin1(PercentEncodeQueryValue(to));
    request.Headers = {QByteArrayLiteral("Content-Type: application/x-www-form-urlencoded")};
    const THttpsReply reply = SendRequest(FServices.Transport, request);
    // {"data": {"translations": [{"translatedText": "..."}]}}
    if (StatusOk(reply)) {
        const QJsonDocument doc = QJsonDocument::fromJson(reply.Body);
        // Missing members need no checks on the way: Qt's JSON classes answer with empty objects,
        // an empty array or an undefined value, so any other layout ends with isString() false and
        // the exception below.
        const QJsonValue translated =
            doc.object().value(QLatin1String("data")).toObject().value(QLatin1String("translations")).toArray().at(0)
                .toObject().value(QLatin1String("translatedText"));
        if (translated.isString())
            return translated.toString().trimmed();
    }
    throw ETranslationError(Fmt(LCKey(QStringLiteral("TRANSLATION_REQUEST_FAILED")), text, ReplyText(reply, false)));
}

bool TTranslator::TranslateYandex(int langIDFrom, int langIDTo, const QStringList& source, QStringList& dest)
{
    QString from, to;
    if (!LanguageCodes(langIDFrom, langIDTo, from, to))
        return false;
    if (source.isEmpty()) {
        dest.clear();
        return false;
    }
    RequireService(QStringLiteral("Yandex"), FServices.YandexEndpoint, FServices.YandexKey);
    QStringList result;
    // mid() cuts the last batch short: 250 texts start at 0, 100 and 200 and go out as 100, 100
    // and 50. Appending in this order keeps result[i] the translation of source[i].
    for (qsizetype start = 0; start < source.size(); start += kYandexBatch)
        result.append(TranslateBatchYandex(source.mid(start, kYandexBatch), from, to));
    dest = result;
    return dest.size() == source.size();
}

QStringList TTranslator::TranslateBatchYandex(const QStringList& batch, const QString& from, const QString& to) const
{
    QStringList strings;
    // The loop variable is a copy, so removing the quotes leaves the caller's batch as it was.
    for (QString text : batch)
        strings.append(JsonString(text.remove(QLatin1Char('"'))));
    const QString joined = strings.join(QStringLiteral(", "));
    // Five lines as the service's examples lay them out; every value is a JSON string.
    const QString body = QStringLiteral("{\r\n \"texts\": [") + joined + QStringLiteral("],\r\n \"sourceLanguageCode\": ")
                         + JsonString(from) + QStringLiteral(",\r\n \"targetLanguageCode\": ") + JsonString(to)
                         + QStringLiteral("\r\n}");
    THttpsRequest request = BaseRequest(FServices);
    request.Method = THttpsRequest::Post;
    request.URL = HttpsEndpoint(FServices.YandexEndpoint) + QLatin1String(kYandexPath);
    request.Headers = {QByteArrayLiteral("Content-Type: application/json"),
                       QByteArrayLiteral("Authorization: Api-Key  ") + FServices.YandexKey.toLatin1()};
    request.Body = body.toUtf8();
    const THttpsReply reply = SendRequest(FServices.Transport, request);

    // Builds the exception without throwing it, so each check below throws with its own detail.
    // The message lists the batch as it was sent, already without its double quotes.
    auto fail = [&](const QString& detail) {
        return ETranslationError(Fmt(LCKey(QStringLiteral("TRANSLATION_BATCH_FAILED")), joined, detail));
    };
    // {"translations": [{"text": "..."}, ...]}, one per text of the batch.
    const QJsonDocument doc = QJsonDocument::fromJson(reply.Body);
    // Comes before the status check so that an empty body, say with status 401, is explained by
    // its header lines. An error reply that does hold a JSON object passes on to the next check,
    // which shows the body.
    if (!reply.Transferred || !doc.isObject() || doc.object().isEmpty())
        throw fail(ReplyText(reply, true));
    const QJsonValue translations = doc.object().value(QLatin1String("translations"));
    // Replies belong to texts by position alone, so 99 answers for 100 texts fail the whole batch:
    // nothing tells which text lacks one.
    if (!StatusOk(reply) || !translations.isArray() || translations.toArray().size() != batch.size())
        throw fail(ReplyText(reply, false));
    QStringList result;
    for (const QJsonValue& item : translations.toArray()) {
        const QJsonValue text = item.toObject().value(QLatin1String("text"));
        if (!text.isString())
            throw fail(ReplyText(reply, false));
        result.append(text.toString().trimmed());
    }
    return result;
}
