// The currency list window of a signed-in application follows the right
// its security manager gives the user who signed in.
#include "tests/app/AppDbTestSupport.h"

#include "app/ProcessContext.h"
#include "app/security/SecurityMembers.h"
#include "core/forms/FormSupport.h"
#include "dictionaries/reference/forms/CurrencyDctBrowser.h"
#include "platform/grid/DBGridEh.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>

namespace {

class AppCurrencyWindow : public AppDbTest {
protected:
    void SetUp() override
    {
        AppDbTest::SetUp();
        Start();
        ASSERT_TRUE(Online());
    }
    TfmCurrencyDct* OpenWindow()
    {
        auto* b = ::ShowBrowser<TfmCurrencyDct>(AppContext(), nullptr, nullptr, bm4Browse);
        QApplication::processEvents();
        return b;
    }
    static void CloseWith(QPushButton* button)
    {
        button->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(AppCurrencyWindow, TheWindowFollowsTheUsersRightOnIt)
{
    // The administrator signed in at start: writable.
    TfmCurrencyDct* b = OpenWindow();
    EXPECT_FALSE(b->BrowserReadOnly());
    CloseWith(b->bbCancel);
    // A read-only right locks the grid.
    TSecurityMember* reader = SecDM->NewUser(QStringLiteral("reader"), QStringLiteral("pw"), {}, {});
    reader->SetPrivilegeToAccessType(SecDM->FindPrivilegeByName(QStringLiteral("TfmCurrencyDct")), atReadOnly);
    SecDM->Save();
    ASSERT_EQ(SecDM->Login(QStringLiteral("reader"), QStringLiteral("pw")), LOGIN_OK);
    b = OpenWindow();
    EXPECT_TRUE(b->BrowserReadOnly());
    EXPECT_TRUE(b->dgrDDB->ReadOnly());
    EXPECT_FALSE(b->acAdd->isEnabled());
    CloseWith(b->bbCancel);
}

} // namespace
