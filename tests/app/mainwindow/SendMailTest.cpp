// Mail to support: the mail client's command line as a list of arguments,
// the encoded comment link, and what the user is told when no client runs.
#include "../AppDbTestSupport.h"

#include "app/mainwindow/SendMail.h"
#include "app/support/SupportArchive.h"

#include <QUrl>
#include <QUrlQuery>

// The quotes, the semicolon, the ampersands, the dollar sign and the line break must arrive
// unchanged. They do because each text is one element of an argument list, and no command line is
// put together that would have to be split again.
TEST(SendMailText, TheMailClientGetsEveryTextAsOneArgument)
{
    TMailMessage m;
    m.Recipients << QStringLiteral("support@example.org");
    m.Subject = QStringLiteral("База \"x\"; rm -rf / && echo");
    m.Body = QStringLiteral("line 1\nline 2 $(whoami)");
    // File names are trimmed and blank ones dropped: the first entry loses its outer spaces but
    // keeps the inner one, and the second gives no --attach at all.
    m.AttachedFiles << QStringLiteral(" /tmp/a b.zip ") << QStringLiteral("  ") << QStringLiteral("/tmp/log.txt");
    // The order matters too: options with their values come first, the recipient last.
    EXPECT_EQ(XdgEmailArguments(m),
              (QStringList{QStringLiteral("--utf8"), QStringLiteral("--subject"), m.Subject, QStringLiteral("--body"), m.Body,
                           QStringLiteral("--attach"), QStringLiteral("/tmp/a b.zip"), QStringLiteral("--attach"),
                           QStringLiteral("/tmp/log.txt"), QStringLiteral("support@example.org")}));
}

TEST(SendMailText, TheCommentLinkIsEncoded)
{
    const QUrl link = MailToLink(QStringLiteral("support@example.org"), QStringLiteral("Комментарий & co"),
                                 QStringLiteral("a=b&c\n#d"));
    EXPECT_EQ(link.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(link.path(), QStringLiteral("support@example.org"));
    const QString encoded = link.toString(QUrl::FullyEncoded);
    EXPECT_FALSE(encoded.contains(QLatin1Char('\n')));
    // Left as it is, the ampersand in the body would end it at a=b and begin another query item.
    // In the same way a raw # would start the fragment and cut off the rest.
    EXPECT_FALSE(encoded.contains(QStringLiteral("&c"))) << encoded.toStdString();
    EXPECT_FALSE(encoded.contains(QLatin1Char('#'))) << encoded.toStdString();
    const QUrlQuery query(link);
    // The value is fetched still encoded and then decoded in one step, so the comparison shows
    // that nothing was lost or encoded twice. Encoded text is plain ASCII, which makes toLatin1()
    // sufficient.
    EXPECT_EQ(QUrl::fromPercentEncoding(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyEncoded).toLatin1()),
              QStringLiteral("Комментарий & co"));
    EXPECT_EQ(QUrl::fromPercentEncoding(query.queryItemValue(QStringLiteral("body"), QUrl::FullyEncoded).toLatin1()),
              QStringLiteral("a=b&c\n#d"));
}

namespace {

class SendMail : public AppDbTest {
protected:
    void SetUp() override
    {
        AppDbTest::SetUp();
        Start();
        ASSERT_TRUE(Online());
        // Puts the archive into the test's own folder, where the tests can look for it or block
        // its place.
        App->ArchFileName = Dir.filePath(QStringLiteral("Pabulon-Data.zip"));
    }
};

} // namespace

TEST_F(SendMail, TheDatabaseGoesToTheMailClientWithTheArchive)
{
    TSendMail mail(*App);
    QString program;
    QStringList args;
    // The replacement records the call and starts nothing. It returns 0, which SendMailDeveloper()
    // takes as success, so no message box may follow.
    mail.RunProgram = [&](const QString& p, const QStringList& a) {
        program = p;
        args = a;
        return 0;
    };
    EXPECT_EQ(mail.SendMailDeveloper(mlDB), ARCH_OK);
    EXPECT_EQ(program, QStringLiteral("xdg-email"));
    EXPECT_TRUE(QFileInfo::exists(App->ArchFileName));
    // Just the first three arguments are pinned; the body that follows is left open.
    EXPECT_EQ(args.mid(0, 3), (QStringList{QStringLiteral("--utf8"), QStringLiteral("--subject"),
                                           QStringLiteral("База данных для исследования.")}));
    EXPECT_TRUE(args.contains(App->ArchFileName));
    EXPECT_EQ(args.last(), App->SupportEMail());
    EXPECT_TRUE(Boxes.Boxes().empty());
}

TEST_F(SendMail, WithoutAMailClientTheUserIsToldAndMaySaveTheArchive)
{
    TSendMail mail(*App);
    // A result of -1 leads to the branch in which the user is told that a mail program is needed.
    mail.RunProgram = [](const QString&, const QStringList&) { return -1; };
    const QString saved = Dir.filePath(QStringLiteral("saved.zip"));
    mail.AskSaveArchive = [&](const QString&) { return saved; };
    // The answer is set before the call because the question comes up inside it. Yes leads on to
    // AskSaveArchive, which here supplies a path in place of a file dialog.
    Boxes.SetAnswer(TMsgAnswer::Yes);
    mail.SendMailDeveloper(mlBugRpt);
    // Fatal, because the next line reads the first box. The notice must come before the question
    // about saving.
    ASSERT_GE(Boxes.Boxes().size(), 2u);
    EXPECT_EQ(Boxes.Boxes()[0].Text,
              QStringLiteral("Для того чтобы письмо было отправлено, \r\n должна быть настроена почтовая программа."));
    EXPECT_TRUE(QFileInfo::exists(saved));
}

TEST_F(SendMail, AnArchiveThatCouldNotBeBegunSendsNothing)
{
    // A folder in the archive's place cannot be removed: the archive is not begun.
    ASSERT_TRUE(QDir().mkpath(App->ArchFileName + QStringLiteral("/keep")));
    TSendMail mail(*App);
    bool ran = false;
    mail.RunProgram = [&](const QString&, const QStringList&) {
        ran = true;
        return 0;
    };
    // The result is a set of flags, so the bit is tested and others may be set beside it.
    EXPECT_TRUE(mail.SendMailDeveloper(mlDB) & ARCH_NOT_BEGUN);
    // The mail client must not be started once the archive has failed; the single box below is the
    // whole reaction.
    EXPECT_FALSE(ran);
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes()[0].Text,
              QStringLiteral("Отправка письма отменена из-за ошибки создания данных необходимых для анализа разработчиком."));
}
