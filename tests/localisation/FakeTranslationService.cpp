#include "tests/localisation/FakeTranslationService.h"

#include "platform/network/HttpsClient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using testing_support::THttpAnswer;
using testing_support::THttpExchange;

namespace loc_test {

TFakeTranslationService::TFakeTranslationService()
{
    FServer.SetHandler([this](const THttpExchange& e) { return Handle(e); });
}

TTranslationServices TFakeTranslationService::Services(int totalTimeoutMs) const
{
    TTranslationServices s;
    s.GoogleEndpoint = FServer.BaseURL() + QStringLiteral("/google/");
    s.GoogleKey = QString::fromLatin1(kGoogleKey);
    s.YandexEndpoint = FServer.BaseURL() + QStringLiteral("/yandex");
    s.YandexKey = QString::fromLatin1(kYandexKey);
    s.CAFile = FServer.CAFile;
    s.ConnectTimeout = testing_support::kPatienceMs;
    s.TotalTimeout = totalTimeoutMs;
    s.Transport = HttpsClientTransport();
    return s;
}

QUrlQuery TFakeTranslationService::QueryOf(const THttpExchange& exchange)
{
    const QByteArray target = exchange.Target;
    return QUrlQuery(QString::fromUtf8(target.mid(target.indexOf('?') + 1)));
}

std::vector<QStringList> TFakeTranslationService::YandexBatches() const
{
    std::vector<QStringList> batches;
    for (const THttpExchange& e : FServer.Requests()) {
        if (!e.Target.startsWith("/yandex"))
            continue;
        QStringList texts;
        for (const QJsonValue v : QJsonDocument::fromJson(e.Body).object().value(QLatin1String("texts")).toArray())
            texts << v.toString();
        batches.push_back(texts);
    }
    return batches;
}

QStringList TFakeTranslationService::GoogleTexts() const
{
    QStringList texts;
    for (const THttpExchange& e : FServer.Requests())
        if (e.Target.startsWith("/google"))
            texts << QueryOf(e).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded);
    return texts;
}

THttpAnswer TFakeTranslationService::Handle(const THttpExchange& e) const
{
    THttpAnswer answer;
    answer.ContentType = "application/json";
    const bool yandex = e.Target.startsWith("/yandex/translate/v2/translate");
    const bool google = e.Target.startsWith("/google/language/translate/v2?");
    switch (FMode.load()) {
    case Refuse:
        answer.Status = 403;
        answer.Body = R"({"error": {"code": 403, "message": "Daily limit exceeded"}})";
        return answer;
    case BadKey:
        answer.Status = 401;
        answer.Body = R"({"code": 16, "message": "Unknown api key"})";
        return answer;
    case Malformed:
        answer.ContentType = "text/html";
        answer.Body = "<html><body>Service unavailable</body></html>";
        return answer;
    case NoTranslations:
        answer.Body = R"({"result": "nothing"})";
        return answer;
    case Stall:
        answer.HoldUntilHangUp = true;
        break;
    case WrongCount:
    case Answer:
        break;
    }
    if (yandex && e.Header("Authorization") == QByteArray("Api-Key  ") + kYandexKey) {
        const QJsonObject request = QJsonDocument::fromJson(e.Body).object();
        const QString target = request.value(QLatin1String("targetLanguageCode")).toString();
        QJsonArray translations;
        for (const QJsonValue v : request.value(QLatin1String("texts")).toArray())
            translations.append(QJsonObject{{QStringLiteral("text"), target + QLatin1Char(':') + v.toString()},
                                            {QStringLiteral("detectedLanguageCode"), QStringLiteral("ru")}});
        if (FMode == WrongCount && !translations.isEmpty())
            translations.removeLast();
        answer.Body = QJsonDocument(QJsonObject{{QStringLiteral("translations"), translations}}).toJson();
        return answer;
    }
    const QUrlQuery query = QueryOf(e);
    if (google && query.queryItemValue(QStringLiteral("key")) == QLatin1String(kGoogleKey)) {
        const QString text = query.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded);
        const QString target = query.queryItemValue(QStringLiteral("target"));
        const QJsonObject item{{QStringLiteral("translatedText"), target + QLatin1Char(':') + text}};
        answer.Body = QJsonDocument(
                          QJsonObject{{QStringLiteral("data"), QJsonObject{{QStringLiteral("translations"), QJsonArray{item}}}}})
                          .toJson(QJsonDocument::Indented);
        return answer;
    }
    answer.Status = 401;
    answer.Body = R"({"error": {"code": 401, "message": "API key not valid"}})";
    return answer;
}

} // namespace loc_test
