#pragma once
// Machine translation of lists of texts through one of two web translation
// services, chosen by a translation system id: 1 the service listed as
// "Yandex" (up to 100 texts per request), any other the one listed as
// "Google" (one request per text). Both are reached over HTTPS with the
// certificates verified; their endpoints and API keys are settings of the
// installation (TTranslationServices), never part of the program, and are
// never logged or shown.
//
// A list translation either fills the destination with one translation per
// source text, in order, or raises: a service that refuses, answers with
// something that is not the expected JSON, or does not answer in time
// raises ETranslationError with the service's reply, so that the caller
// changes nothing.
//
//   TTranslationServices services = TTranslationServices::FromSettings(machineKey);
//   services.Transport = HttpsClientTransport();
//   TTranslator t(&langDct, services);
//   QStringList out;
//   if (t.TranslateList(kTransSysYandex, 1, 2, {"Пшеница"}, out)) ...

#include "platform/base/Exceptions.h"
#include "platform/system/HttpsMessage.h"

#include <QString>
#include <QStringList>

class TLangDct;

// The translation system ids of the editors' service boxes.
inline constexpr int kTransSysYandex = 1;
inline constexpr int kTransSysGoogle = 2;

// A request that failed; the message names the texts and the service's answer.
PABULON_EXCEPTION_CLASS(ETranslationError, Exception)

// Where the services are and how to reach them.
struct TTranslationServices {
    QString GoogleEndpoint; // "https://host[:port][/prefix]"; the request path is appended
    QString GoogleKey;
    QString YandexEndpoint;
    QString YandexKey;
    QString CAFile;             // certificates to trust instead of the system's (empty: the system's)
    int ConnectTimeout = 10000; // ms
    int TotalTimeout = 60000;   // ms per request
    // How requests reach the services: the program's HTTPS client, handed in
    // by the window that translates (none: no service is reachable).
    THttpsTransport Transport;

    // The installation's settings: the machine store's key (for example
    // "SOFTWARE\qel\Pabulon"), values "TranslateGoogleEndpoint",
    // "TranslateGoogleKey", "TranslateYandexEndpoint", "TranslateYandexKey",
    // "TranslateCAFile" and "TranslateTimeout" (seconds per request).
    static TTranslationServices FromSettings(const QString& machineKey);
};

class TTranslator {
public:
    explicit TTranslator(TLangDct* langDct, TTranslationServices services = {});
    virtual ~TTranslator() = default;
    TTranslator(const TTranslator&) = delete;
    TTranslator& operator=(const TTranslator&) = delete;

    TLangDct* LangDct() const { return FLangDct; }
    const TTranslationServices& Services() const { return FServices; }
    void SetServices(TTranslationServices services) { FServices = std::move(services); }

    // True when secure connections can be made; raises the message-table
    // error "SSL Interface не инициализирован!..." when they cannot.
    virtual bool Translate();
    // The same check; without `raise` only the answer.
    bool CheckSSL(bool raise) const;

    // Equal languages or a language the dictionary lacks: false, the
    // destination untouched, no request. Otherwise the destination is
    // cleared and receives one translation per source text; the result is
    // true when it holds as many lines as the source. A service without an
    // endpoint or key raises before any request; a failed request raises
    // ETranslationError.
    bool TranslateGoogle(int langIDFrom, int langIDTo, const QStringList& source, QStringList& dest);
    // The same in batches of up to 100 texts (double quotes removed from
    // each); an empty source gives false.
    bool TranslateYandex(int langIDFrom, int langIDTo, const QStringList& source, QStringList& dest);
    // TranslateYandex for system id 1, TranslateGoogle for any other.
    bool TranslateList(int transSysID, int langIDFrom, int langIDTo, const QStringList& source, QStringList& dest);

    // Texts per request to the service listed as "Yandex".
    static constexpr int kYandexBatch = 100;

private:
    // The lower-cased short names of both languages; false when they are
    // the same language or either is missing (then nothing is translated).
    bool LanguageCodes(int langIDFrom, int langIDTo, QString& from, QString& to) const;
    QString TranslateOneGoogle(const QString& text, const QString& from, const QString& to) const;
    QStringList TranslateBatchYandex(const QStringList& batch, const QString& from, const QString& to) const;

    TLangDct* FLangDct;
    TTranslationServices FServices;
};
