// The screen cursor and the handler of unhandled errors go with the running application object: a part taken away (as when the
// application ends) takes its state with it, and nothing stays behind.
#include "platform/base/ApplicationParts.h"
#include "platform/base/ScreenCursor.h"
#include "platform/base/UnhandledErrors.h"

#include <QCoreApplication>
#include <QStringList>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Drops the parts the application object carries, as its end does.
void DropApplicationParts()
{
    for (const char* name : {"PabulonScreenCursor", "PabulonUnhandledErrorRoute"})
        delete QCoreApplication::instance()->findChild<QObject*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

} // namespace

TEST(ApplicationParts, TheApplicationObjectCarriesTheCursorAndTheErrorHandler)
{
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    QStringList seen;
    SetUnhandledErrorHandler([&seen](const std::exception& e) { seen << QStringLiteral("error ") + e.what(); });
    SetScreenCursorPresenter([&seen](int cursor) { seen << QStringLiteral("cursor %1").arg(cursor); });
    const int changes = ScreenCursorChangeCount();
    {
        const auto hourGlass = HourGlassScope();
        EXPECT_EQ(CurrentScreenCursor(), crHourGlass);
        HandleUnhandledError(std::runtime_error("lost"));
    }
    EXPECT_EQ(CurrentScreenCursor(), crDefault);
    EXPECT_EQ(ScreenCursorChangeCount(), changes + 2);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("cursor -11"), QStringLiteral("error lost"), QStringLiteral("cursor 0")}));

    // Once the application's parts are gone, what they held is gone too: a
    // new application starts with none of it.
    DropApplicationParts();
    seen.clear();
    const auto hourGlass = ChangeScreenCursor(crHourGlass);
    EXPECT_EQ(hourGlass, crDefault);
    EXPECT_EQ(ScreenCursorChangeCount(), 1);
    testing::internal::CaptureStderr();
    HandleUnhandledError(std::runtime_error("nobody listens"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Unhandled error: nobody listens\n");
    EXPECT_TRUE(seen.isEmpty());
    RestoreScreenCursor(hourGlass);
    DropApplicationParts();
}
