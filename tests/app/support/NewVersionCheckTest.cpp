// The new-version check against an HTTPS server of the test's own on loopback.
#include "tests/app/AppDbTestSupport.h"

#include "app/update/NewVersionCheck.h"

#include "tests/support/LoopbackHttpsServer.h"

using testing_support::TLoopbackHttpsServer;

namespace {

// fromLatin1 is enough here because the version texts in the table are plain ASCII.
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
    // The first number that differs decides: 5.10.9 is not newer than 5.11, since 10 is below 11
    // and the 9 no longer matters. 5.11.3 beats 5.11, so a part left out ranks below 3. Equal
    // versions are not newer.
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
        // The text is compared only after a successful parse; what a refused page leaves in it is
        // not part of the contract tested here.
        if (expected) {
            EXPECT_EQ(text, QString::fromLatin1(expected));
        }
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
    // This must succeed first: the refusals below prove something only if the same server answers
    // a good request.
    ASSERT_TRUE(FetchWhatsNew(request, body));
    EXPECT_EQ(body, QStringLiteral("7.1.0.0\r\n"));
    // The server's certificate is not trusted by the system: refused.
    request.CAFile.clear();
    // Nothing but the CA file has changed since the successful fetch, so the refusal comes from
    // the certificate check.
    EXPECT_FALSE(FetchWhatsNew(request, body));
    // Plain HTTP is never used.
    request.URL = QStringLiteral("http://%1/whats-new/request/").arg(server.Host());
    // The CA file is put back so that the scheme is the one difference from the request that
    // worked.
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
    // Host and CA file are stored before Start(), so that the check made during the start goes to
    // this server.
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
    // A well-formed but older version is no news either, and it must not overwrite the stored
    // 99.1.0.0.
    server.SetBody("0.1");
    Start();
    EXPECT_FALSE(App->ExistNewAppVersion());
    EXPECT_EQ(App->NewAppVersion(), QStringLiteral("99.1.0.0"));
    // The server these settings name is destroyed with this test, so both are blanked again.
    WriteMachineString(key, QStringLiteral("WhatsNewHost"), {});
    WriteMachineString(key, QStringLiteral("WhatsNewCAFile"), {});
}
