// The new-version check against an HTTPS server of the test's own on loopback.
#include "tests/app/AppDbTestSupport.h"

#include "app/update/NewVersionCheck.h"

#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace {

// A one-page HTTPS server on 127.0.0.1 with a self-signed certificate.
class TLoopbackHttpsServer {
public:
    TLoopbackHttpsServer(const QString& folder)
    {
        FKey = EVP_RSA_gen(2048);
        FCert = X509_new();
        X509_set_version(FCert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(FCert), 1);
        X509_gmtime_adj(X509_getm_notBefore(FCert), -60);
        X509_gmtime_adj(X509_getm_notAfter(FCert), 3600);
        X509_set_pubkey(FCert, FKey);
        X509_NAME* name = X509_get_subject_name(FCert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(FCert, name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, FCert, FCert, nullptr, nullptr, 0);
        for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
            X509_add_ext(FCert, ext, -1);
            X509_EXTENSION_free(ext);
        }
        X509_sign(FCert, FKey, EVP_sha256());
        CAFile = folder + QStringLiteral("/ca.pem");
        FILE* f = fopen(CAFile.toLocal8Bit().constData(), "w");
        PEM_write_X509(f, FCert);
        fclose(f);

        FCtx = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(FCtx, FCert);
        SSL_CTX_use_PrivateKey(FCtx, FKey);

        FListen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(FListen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(FListen, 8);
        socklen_t len = sizeof addr;
        ::getsockname(FListen, reinterpret_cast<sockaddr*>(&addr), &len);
        Port = ntohs(addr.sin_port);
        FThread = std::thread([this] { Serve(); });
    }
    ~TLoopbackHttpsServer()
    {
        FStop = true;
        ::shutdown(FListen, SHUT_RDWR);
        ::close(FListen);
        FThread.join();
        SSL_CTX_free(FCtx);
        X509_free(FCert);
        EVP_PKEY_free(FKey);
    }
    void SetBody(const QByteArray& body)
    {
        std::lock_guard<std::mutex> lock(FMutex);
        FBody = body;
    }
    QString Host() const { return QStringLiteral("127.0.0.1:%1").arg(Port); }

    QString CAFile;
    int Port = 0;

private:
    void Serve()
    {
        while (!FStop) {
            const int fd = ::accept(FListen, nullptr, nullptr);
            if (fd < 0)
                return;
            SSL* ssl = SSL_new(FCtx);
            SSL_set_fd(ssl, fd);
            if (SSL_accept(ssl) == 1) {
                QByteArray request;
                char buf[1024];
                while (!request.contains("\r\n\r\n")) {
                    const int n = SSL_read(ssl, buf, sizeof buf);
                    if (n <= 0)
                        break;
                    request.append(buf, n);
                }
                QByteArray body;
                {
                    std::lock_guard<std::mutex> lock(FMutex);
                    body = FBody;
                }
                const QByteArray response = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: "
                                            + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
                SSL_write(ssl, response.constData(), static_cast<int>(response.size()));
                SSL_shutdown(ssl);
            }
            SSL_free(ssl);
            ::close(fd);
        }
    }

    EVP_PKEY* FKey = nullptr;
    X509* FCert = nullptr;
    SSL_CTX* FCtx = nullptr;
    int FListen = -1;
    std::atomic<bool> FStop{false};
    std::thread FThread;
    std::mutex FMutex;
    QByteArray FBody;
};

TAppVerInfo V(const char* text)
{
    return TAppVerInfo(QString::fromLatin1(text));
}

} // namespace

TEST(NewVersionCheck, VersionsCompareByAllFourNumbersInOrder)
{
    struct Case {
        const char *Received, *Own;
        bool Newer;
    };
    const Case cases[] = {
        {"5.12.0.7", "5.11", true}, {"6.0", "5.9", true},   {"5.11.3", "5.11", true},
        {"5.11", "5.11", false},     {"5.10.9", "5.11", false}, {"4.99", "5.0", false},
        {"5.11.0.2", "5.11.0.1", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsNewerVersion(V(c.Received), V(c.Own)), c.Newer) << c.Received << " vs " << c.Own;
}

TEST(NewVersionCheck, OnlyADottedVersionInTheFirstFourteenCharactersCounts)
{
    const std::pair<const char*, const char*> cases[] = {
        {"5.12.0.7", "5.12.0.7"}, {" 5.12\r\n", "5.12"}, {"6.0 new release", nullptr},
        {"", nullptr}, {"<html><body>5.12</body></html>", nullptr}, {"5.12.0.7beta", nullptr},
        {"5.x", nullptr},
    };
    for (const auto& [body, expected] : cases) {
        QString text;
        TAppVerInfo version;
        EXPECT_EQ(ParseWhatsNewVersion(QString::fromLatin1(body), text, version), expected != nullptr) << body;
        if (expected)
            EXPECT_EQ(text, QString::fromLatin1(expected));
    }
}

TEST(NewVersionCheck, CertificatesAreVerified)
{
    QTemporaryDir dir;
    TLoopbackHttpsServer server(dir.path());
    server.SetBody("7.1.0.0\r\n");
    TWhatsNewRequest request;
    request.URL = QStringLiteral("https://%1/whats-new/request/").arg(server.Host());
    request.CAFile = server.CAFile;
    QString body;
    ASSERT_TRUE(FetchWhatsNew(request, body));
    EXPECT_EQ(body, QStringLiteral("7.1.0.0\r\n"));
    // The server's certificate is not trusted by the system: refused.
    request.CAFile.clear();
    EXPECT_FALSE(FetchWhatsNew(request, body));
    // Plain HTTP is never used.
    request.URL = QStringLiteral("http://%1/whats-new/request/").arg(server.Host());
    request.CAFile = server.CAFile;
    EXPECT_FALSE(FetchWhatsNew(request, body));
    // No host configured: no request at all.
    EXPECT_FALSE(FetchWhatsNew(TWhatsNewRequest(), body));
}

using NewVersionAtStart = AppDbTest;

TEST_F(NewVersionAtStart, ANewerVersionIsStoredAndABadPageChangesNothing)
{
    TLoopbackHttpsServer server(Dir.path());
    const QString key = QStringLiteral("SOFTWARE\\qel\\Pabulon");
    WriteMachineString(key, QStringLiteral("WhatsNewHost"), server.Host());
    WriteMachineString(key, QStringLiteral("WhatsNewCAFile"), server.CAFile);
    server.SetBody("99.1.0.0");
    Start();
    ASSERT_TRUE(Online());
    EXPECT_TRUE(App->ExistNewAppVersion());
    EXPECT_EQ(App->NewAppVersion(), QStringLiteral("99.1.0.0"));
    App.reset();

    for (const char* bad : {"<!DOCTYPE html><html></html>", ""}) {
        server.SetBody(bad);
        Start();
        ASSERT_TRUE(Online());
        EXPECT_FALSE(App->ExistNewAppVersion()) << bad;
        EXPECT_EQ(App->NewAppVersion(), QStringLiteral("99.1.0.0")) << bad;
        App.reset();
    }
    server.SetBody("0.1");
    Start();
    EXPECT_FALSE(App->ExistNewAppVersion());
    EXPECT_EQ(App->NewAppVersion(), QStringLiteral("99.1.0.0"));
    WriteMachineString(key, QStringLiteral("WhatsNewHost"), {});
    WriteMachineString(key, QStringLiteral("WhatsNewCAFile"), {});
}
