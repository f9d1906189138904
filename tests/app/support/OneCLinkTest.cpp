// The 1C link: request texts, replies, and the connector of this platform.
#include "app/onec/OneCLink.h"
#include "platform/base/Exceptions.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

TEST(OneCLink, RequestTextsAndReplies)
{
    // The first argument picks the kind of 1C: 0 gives the V77 name, 1 the V8 connector and 2 the
    // V81 connector.
    EXPECT_EQ(OneCProgID(0), QStringLiteral("V77.Application"));
    EXPECT_EQ(OneCProgID(1), QStringLiteral("V8.COMConnector"));
    EXPECT_EQ(OneCProgID(2), QStringLiteral("V81.COMConnector"));
    // Kind 0 leaves user and password out of the text, while kind 2 puts all three into File, Usr
    // and Pwd.
    EXPECT_EQ(OneCConnectText(0, QStringLiteral("/srv/1c"), QStringLiteral("u"), QStringLiteral("p")),
              QStringLiteral("/D\"/srv/1c\" enterprise"));
    EXPECT_EQ(OneCConnectText(2, QStringLiteral("/srv/1c"), QStringLiteral("Ivan"), QStringLiteral("pw")),
              QStringLiteral("File=\"/srv/1c\";Usr=\"Ivan\";Pwd=\"pw\";"));
    // For kind 0 the reply is a number and zero means failure; for kind 1 a valid reply is enough
    // and an invalid QVariant means failure.
    EXPECT_TRUE(OneCLinkStarted(0, 1));
    EXPECT_FALSE(OneCLinkStarted(0, 0));
    EXPECT_FALSE(OneCLinkStarted(0, QVariant()));
    EXPECT_TRUE(OneCLinkStarted(1, QStringLiteral("connection")));
    EXPECT_FALSE(OneCLinkStarted(1, QVariant()));
}

namespace {
// Stands in for the COM side: a test sets ThrowCom or Reply, then reads Calls and LastText to see
// what the link asked for.
class TFakeConnector : public IOneCConnector {
public:
    QVariant Start(const QString& progID, int, const QString& text) override
    {
        // Counted before the throw, so failed attempts are included in Calls.
        ++Calls;
        LastText = text;
        if (ThrowCom)
            throw EOneCComError(QStringLiteral("class not registered"));
        return Reply;
    }
    int Calls = 0;
    bool ThrowCom = false;
    QVariant Reply;
    QString LastText;
};
} // namespace

TEST(OneCLink, ThisPlatformCannotStartTheAccountingSystem)
{
    testing_support::TMessageBoxRecorder boxes;
    TOneCLink link;
    TOutcome outcome;
    // No connector is assigned, so the link uses the one it has by itself on this platform.
    EXPECT_FALSE(link.Get1COleServer({1, QStringLiteral("/srv"), QStringLiteral("u"), QStringLiteral("secret")}, outcome).isValid());
    // The link reports through the outcome alone; a box appears only once ShowOutcome is called
    // below.
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(outcome.Status(), TOutcomeStatus::Warning);
    ASSERT_EQ(outcome.Messages().size(), 1u);
    EXPECT_TRUE(outcome.Messages()[0].Text.startsWith(QStringLiteral("Невозможно запустить 1С!")));
    EXPECT_EQ(outcome.Messages()[0].Severity, CONFMSG_INFO);
    ShowOutcome(outcome);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_TRUE(boxes.Boxes()[0].Text.startsWith(QStringLiteral("Невозможно запустить 1С!")));
}

TEST(OneCLink, AStartedLinkIsReusedAndAComErrorAborts)
{
    testing_support::TMessageBoxRecorder boxes;
    TOneCLink link;
    auto fake = std::make_unique<TFakeConnector>();
    // The raw pointer stays usable after the move because the link then owns the same object; it
    // must not outlive the link or a replaced connector.
    TFakeConnector* connector = fake.get();
    link.Connector = std::move(fake);
    connector->ThrowCom = true;
    TOutcome failed;
    EXPECT_FALSE(link.Get1COleServer({2, {}, {}, {}}, failed).isValid());
    // An aborting error makes the outcome test false, unlike the Ok status checked further down.
    EXPECT_FALSE(failed);
    ASSERT_EQ(failed.Messages().size(), 1u);
    EXPECT_TRUE(failed.Messages()[0].Text.contains(QStringLiteral("class not registered")));
    EXPECT_TRUE(boxes.Boxes().empty());
    connector->ThrowCom = false;
    connector->Reply = QStringLiteral("conn");
    TOutcome started;
    EXPECT_EQ(link.Get1COleServer({2, {}, {}, {}}, started).toString(), QStringLiteral("conn"));
    // The same request again must be answered from the started link, without another call to the
    // connector.
    EXPECT_EQ(link.Get1COleServer({2, {}, {}, {}}, started).toString(), QStringLiteral("conn"));
    EXPECT_EQ(started.Status(), TOutcomeStatus::Ok);
    EXPECT_TRUE(started.Messages().empty());
    // Two calls for three requests: the one that threw and the one that started the link. The
    // failed start was not kept, otherwise the second request could not have succeeded.
    EXPECT_EQ(connector->Calls, 2);
}
