#pragma once
// Both machine-translation services as the program expects them to answer,
// played by an HTTPS server of the test's own on loopback: a text comes
// back as "<target code>:<text>". A failure mode makes every request fail
// the way a real service can.

#include "localisation/Translator.h"
#include "tests/support/LoopbackHttpsServer.h"
#include "tests/support/TestSupport.h"

#include <QTemporaryDir>
#include <QUrlQuery>
#include <atomic>

namespace loc_test {

class TFakeTranslationService {
public:
    enum TMode {
        Answer,        // translates
        Refuse,        // 403 with an error object
        BadKey,        // 401: the key is not the service's
        Malformed,     // 200 with an HTML page
        NoTranslations, // 200 with a JSON object lacking the translations
        WrongCount,    // one translation too few (the batch service)
        Stall          // answers after the client gave up
    };

    static constexpr const char* kGoogleKey = "GoogleKey0123456789abcdefghijklmnopqrst";
    static constexpr const char* kYandexKey = "YandexKey-0123456789abcdefghijklmnopqrst";

    TFakeTranslationService();
    void SetMode(TMode mode) { FMode = mode; }
    // The settings that reach this server; the time-out waits for any
    // machine unless a test of Stall gives a short one.
    TTranslationServices Services(int totalTimeoutMs = testing_support::kPatienceMs) const;
    std::vector<testing_support::THttpExchange> Requests() const { return FServer.Requests(); }
    void ClearRequests() { FServer.ClearRequests(); }
    // The texts of the batch service's requests, one list per request.
    std::vector<QStringList> YandexBatches() const;
    // The q values of the per-text service's requests.
    QStringList GoogleTexts() const;
    static QUrlQuery QueryOf(const testing_support::THttpExchange& exchange);

private:
    testing_support::THttpAnswer Handle(const testing_support::THttpExchange& exchange) const;

    QTemporaryDir FDir;
    testing_support::TLoopbackHttpsServer FServer{FDir.path()};
    std::atomic<TMode> FMode{Answer};
};

} // namespace loc_test
