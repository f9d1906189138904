// Machine translation of text lists through both services, against an
// HTTPS server of the test's own that answers as they do.
#include "localisation/LCStrings.h"
#include "localisation/LangDct.h"
#include "localisation/Translator.h"
#include "platform/system/SettingsStore.h"
#include "tests/localisation/FakeTranslationService.h"
#include "tests/localisation/LocTestSupport.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

using loc_test::TFakeTranslationService;

namespace {

// Each test gets its own dictionary, server and translator, so requests counted in one test never
// include those of another. T is declared last because its initialiser uses both Dct and Service.
class Translator : public ::testing::Test {
protected:
    // Runs after the members have been constructed, so the defaults are in place for the test body
    // but not for the members' constructors.
    void SetUp() override { SetLCStringDefaults(); }
    TLangDct Dct{QStringLiteral("Software\\qel\\PabulonTest\\Multilang")};
    TFakeTranslationService Service;
    TTranslator T{&Dct, Service.Services()};
};

// Distinct texts numbered from 0, so that a lost, doubled or swapped text shows in the result. A
// count of 250 ends with number 249.
QStringList Numbered(int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << QStringLiteral("Текст %1").arg(i);
    return texts;
}

} // namespace

// 250 texts make requests of 100, 100 and 50, so the second begins with number 100. The test
// server answers with the target code and a colon before each text, which shows both the language
// asked for and which text an answer belongs to.
TEST_F(Translator, TheBatchServiceTakesAHundredTextsPerRequestInOrder)
{
    QStringList out;
    ASSERT_TRUE(T.TranslateYandex(1, 2, Numbered(250), out));
    ASSERT_EQ(out.size(), 250);
    EXPECT_EQ(out[0], QStringLiteral("en:Текст 0"));
    EXPECT_EQ(out[249], QStringLiteral("en:Текст 249"));
    const auto batches = Service.YandexBatches();
    // Fatal on a mismatch, because the lines below index the vector without a bounds check.
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[0].size(), 100);
    EXPECT_EQ(batches[1].size(), 100);
    EXPECT_EQ(batches[2].size(), 50);
    EXPECT_EQ(batches[1].first(), QStringLiteral("Текст 100"));
    EXPECT_EQ(batches[2].last(), QStringLiteral("Текст 249"));
}

// Compares the request as text and not as parsed JSON, so spacing, line breaks and the order of
// the fields are fixed too. A change in how the body is built must be repeated here.
TEST_F(Translator, TheBatchRequestIsLaidOutAsTheServiceExpects)
{
    QStringList out;
    ASSERT_TRUE(T.TranslateYandex(1, 3, {QStringLiteral("Шрот \"соевый\""), QStringLiteral("a\\b\tc")}, out));
    const auto requests = Service.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const testing_support::THttpExchange& r = requests[0];
    EXPECT_EQ(r.Method, "POST");
    EXPECT_EQ(r.Target, "/yandex/translate/v2/translate");
    EXPECT_EQ(r.Header("Content-Type"), "application/json");
    // The two spaces after Api-Key are part of the expected header value.
    EXPECT_EQ(r.Header("Authorization"), QByteArray("Api-Key  ") + TFakeTranslationService::kYandexKey);
    // Double quotes go; backslashes and control characters are JSON escapes.
    EXPECT_EQ(QString::fromUtf8(r.Body), QStringLiteral("{\r\n \"texts\": [\"Шрот соевый\", \"a\\\\b\\tc\"],\r\n"
                                                        " \"sourceLanguageCode\": \"ru\",\r\n"
                                                        " \"targetLanguageCode\": \"de\"\r\n}"));
    // The backslash and the tab come back as they were sent, since the escaping is undone on the
    // other side. The quotes do not return, because they were dropped before sending.
    EXPECT_EQ(out, (QStringList{QStringLiteral("de:Шрот соевый"), QStringLiteral("de:a\\b\tc")}));
}

// This service gets one GET request for each text, so two texts make two requests, and the answers
// have to be put together in the order of the list.
TEST_F(Translator, ThePerTextServiceSendsEachTextWholeAsAQueryValue)
{
    // These characters have a meaning inside a URL. Unescaped, the & would end the value after the
    // first word, # would cut off the rest of the address, and + could be read as a space.
    const QStringList texts{QStringLiteral("Соль & мел #2"), QStringLiteral("50% + 1/2?")};
    QStringList out;
    ASSERT_TRUE(T.TranslateGoogle(1, 2, texts, out));
    // The server lists the texts after decoding the query, so equality shows that the escaping
    // lost nothing.
    EXPECT_EQ(Service.GoogleTexts(), texts);
    EXPECT_EQ(out, (QStringList{QStringLiteral("en:Соль & мел #2"), QStringLiteral("en:50% + 1/2?")}));
    const auto requests = Service.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Method, "GET");
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/x-www-form-urlencoded");
    const QUrlQuery query = TFakeTranslationService::QueryOf(requests[0]);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("source")), QStringLiteral("ru"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("target")), QStringLiteral("en"));
    EXPECT_TRUE(requests[0].Target.startsWith("/google/language/translate/v2?key="));
}

// Equal or unknown languages return false and leave the output list alone. An empty list of texts
// clears the output in both methods, but the per-text method reports success and the batch method
// does not; callers that test the result have to allow for that.
TEST_F(Translator, EqualOrUnknownLanguagesAndEmptyListsMakeNoRequest)
{
    QStringList out{QStringLiteral("old")};
    EXPECT_FALSE(T.TranslateYandex(2, 2, {QStringLiteral("x")}, out));
    EXPECT_FALSE(T.TranslateGoogle(2, 2, {QStringLiteral("x")}, out));
    EXPECT_FALSE(T.TranslateGoogle(1, 99, {QStringLiteral("x")}, out));
    EXPECT_EQ(out, QStringList{QStringLiteral("old")});
    EXPECT_TRUE(T.TranslateGoogle(1, 2, {}, out));
    EXPECT_TRUE(out.isEmpty());
    // Filled again because the call above has emptied it; otherwise the next check could not tell
    // whether the batch method clears the list.
    out = QStringList{QStringLiteral("old")};
    EXPECT_FALSE(T.TranslateYandex(1, 2, {}, out));
    EXPECT_TRUE(out.isEmpty());
    EXPECT_TRUE(Service.Requests().empty());
}

// All failures have to look alike to the caller: ETranslationError, a message that quotes a text
// being translated along with what went wrong, and an output list that keeps its old content.
TEST_F(Translator, AFailedRequestRaisesWithTheServicesAnswerAndChangesNothing)
{
    struct TCase {
        TFakeTranslationService::TMode Mode;
        const char* Detail; // what the message shows of the answer
    };
    // Each detail is only a part of the message. "imed out" leaves out the first letter so that
    // the check does not depend on its case.
    const TCase cases[] = {
        {TFakeTranslationService::Refuse, "Daily limit exceeded"},
        {TFakeTranslationService::BadKey, "Unknown api key"},
        {TFakeTranslationService::Malformed, "Service unavailable"},
        {TFakeTranslationService::NoTranslations, "nothing"},
        {TFakeTranslationService::Stall, "imed out"},
    };
    // Every mode is run through both services. The translator is built anew for each mode because
    // the time limit is part of the services it is constructed with.
    for (const TCase& c : cases) {
        Service.SetMode(c.Mode);
        // A stalled service is given up on after a second: it never answers.
        TTranslator t{&Dct, c.Mode == TFakeTranslationService::Stall ? Service.Services(1000) : Service.Services()};
        for (int system : {kTransSysYandex, kTransSysGoogle}) {
            // Starts with content, so that a list cleared or partly filled before the failure
            // would be noticed.
            QStringList out{QStringLiteral("old")};
            try {
                t.TranslateList(system, 1, 2, {QStringLiteral("Ячмень"), QStringLiteral("Овёс")}, out);
                ADD_FAILURE() << "no error, mode " << c.Mode << ", system " << system;
            } catch (const ETranslationError& e) {
                EXPECT_TRUE(e.Message().startsWith(QStringLiteral("An error occured during translation:\r\n\"")))
                    << e.what();
                EXPECT_TRUE(e.Message().contains(QStringLiteral("Ячмень"))) << e.what();
                EXPECT_TRUE(e.Message().contains(QLatin1String(c.Detail))) << e.what();
            }
            EXPECT_EQ(out, QStringList{QStringLiteral("old")}) << c.Mode;
        }
    }
    // A batch answered with fewer translations than texts would shift them.
    Service.SetMode(TFakeTranslationService::WrongCount);
    QStringList out;
    EXPECT_THROW(T.TranslateYandex(1, 2, Numbered(3), out), ETranslationError);
}

// The settings are checked before anything is sent. Each of the four copies differs from the
// working settings in one field, and all of them must give the same message.
TEST_F(Translator, AServiceWithoutHttpsEndpointOrKeyIsRefusedBeforeAnyRequest)
{
    const auto base = Service.Services();
    std::vector<TTranslationServices> broken(4, base);
    broken[0].YandexKey.clear();
    // An address is present here, but its scheme is not https, and that alone must lead to
    // refusal.
    broken[1].YandexEndpoint = QStringLiteral("http://127.0.0.1:1/yandex");
    // A line break in the key would end the Authorization header and begin another one, so such a
    // key counts as not configured.
    broken[2].YandexKey = QStringLiteral("key\r\nX-Injected: 1");
    broken[3].YandexEndpoint.clear();
    for (const TTranslationServices& s : broken) {
        T.SetServices(s);
        QStringList out;
        try {
            T.TranslateYandex(1, 2, {QStringLiteral("x")}, out);
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Служба перевода Yandex не настроена: в настройках установки нужны её "
                                                  "адрес (https://...) и ключ API."));
        }
    }
    T.SetServices(base);
    // The lambda clears the key in its own copy and leaves base as it was. The other service is
    // still fully configured, so each service has to be judged by its own key.
    T.SetServices([&] { auto s = base; s.GoogleKey.clear(); return s; }());
    QStringList out;
    EXPECT_THROW(T.TranslateGoogle(1, 2, {QStringLiteral("x")}, out), Exception);
    EXPECT_TRUE(Service.Requests().empty());
}

// Address and key remain set, so only the lack of a transport can make these calls fail. The
// output list must be kept, as with a failed request.
TEST_F(Translator, WithoutAnHttpsClientNoServiceIsReachedAndTheTranslationSaysSo)
{
    auto s = Service.Services();
    s.Transport = {};
    T.SetServices(s);
    EXPECT_FALSE(T.CheckSSL(false));
    EXPECT_THROW(T.Translate(), Exception);
    QStringList out{QStringLiteral("kept")};
    EXPECT_THROW(T.TranslateYandex(1, 2, {QStringLiteral("x")}, out), ETranslationError);
    EXPECT_EQ(out, QStringList{QStringLiteral("kept")});
    EXPECT_TRUE(Service.Requests().empty());
}

// Without the CA file the connection has to fail before a request is delivered, hence the empty
// request list.
TEST_F(Translator, TheServicesCertificateIsVerified)
{
    auto s = Service.Services();
    s.CAFile.clear(); // the test server's certificate is not one the system trusts
    T.SetServices(s);
    QStringList out;
    EXPECT_THROW(T.TranslateYandex(1, 2, {QStringLiteral("x")}, out), ETranslationError);
    EXPECT_TRUE(Service.Requests().empty());
    // CheckSSL() is true here although the certificate was rejected, and false when there is no
    // transport: it does not tell whether a given server can be reached.
    EXPECT_TRUE(T.CheckSSL(false));
}

// Writes the settings, reads them through FromSettings(), then removes the key and reads again.
// The block scopes end the use of the substituted store before each reading.
TEST(TranslationServices, AreReadFromTheInstallationsSettings)
{
    QTemporaryDir dir;
    const QString machineKey = QStringLiteral("SOFTWARE\\qel\\PabulonTranslateTest");
    {
        // The machine store is written the way an installer would.
        loc_test::TUserStoreAt store(TSettingsStore::MachineStoreFile());
        TSettingsStore reg(TRegRoot::CurrentUser);
        ASSERT_TRUE(reg.OpenKey(machineKey, true));
        reg.WriteString(QStringLiteral("TranslateGoogleEndpoint"), QStringLiteral("https://g.example"));
        // The blanks around the key are there to be trimmed; the value is read back as "gkey".
        reg.WriteString(QStringLiteral("TranslateGoogleKey"), QStringLiteral(" gkey "));
        reg.WriteString(QStringLiteral("TranslateYandexEndpoint"), QStringLiteral("https://y.example"));
        reg.WriteString(QStringLiteral("TranslateYandexKey"), QStringLiteral("ykey"));
        reg.WriteString(QStringLiteral("TranslateCAFile"), QStringLiteral("/etc/ca.pem"));
        // Stored in seconds and held in milliseconds, so 7 is read as 7000.
        reg.WriteInteger(QStringLiteral("TranslateTimeout"), 7);
    }
    const TTranslationServices s = TTranslationServices::FromSettings(machineKey);
    EXPECT_EQ(s.GoogleEndpoint, QStringLiteral("https://g.example"));
    EXPECT_EQ(s.GoogleKey, QStringLiteral("gkey"));
    EXPECT_EQ(s.YandexEndpoint, QStringLiteral("https://y.example"));
    EXPECT_EQ(s.YandexKey, QStringLiteral("ykey"));
    EXPECT_EQ(s.CAFile, QStringLiteral("/etc/ca.pem"));
    EXPECT_EQ(s.TotalTimeout, 7000);
    {
        loc_test::TUserStoreAt store(TSettingsStore::MachineStoreFile());
        // Removes what the test wrote and also prepares the last check: a missing key has to read
        // as empty settings and must not raise.
        TSettingsStore(TRegRoot::CurrentUser).DeleteKey(machineKey);
    }
    EXPECT_TRUE(TTranslationServices::FromSettings(machineKey).YandexKey.isEmpty());
}
