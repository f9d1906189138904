// The zone read once: the local times of the program stay those of the
// system's zone, and a zone the user named stays his.
#include "platform/system/LocalTimeZone.h"

#include <QDateTime>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <ctime>
#include <vector>

namespace {

// The offsets from UTC of local times in winter and in summer, as the
// lists' dates are made.
std::vector<int> LocalOffsets()
{
    std::vector<int> offsets;
    for (const QDate day : {QDate(2026, 1, 15), QDate(2026, 7, 15), QDate(1999, 3, 28)})
        offsets.push_back(QDateTime(day, QTime(12, 0)).offsetFromUtc());
    return offsets;
}

struct TZRestore {
    QByteArray Saved = qgetenv("TZ");
    bool WasSet = qEnvironmentVariableIsSet("TZ");
    ~TZRestore()
    {
        if (WasSet)
            qputenv("TZ", Saved);
        else
            qunsetenv("TZ");
        tzset();
    }
};

} // namespace

TEST(LocalTimeZone, WithoutTZTheSystemZoneIsNamedAndLocalTimesStay)
{
    TZRestore restore;
    qunsetenv("TZ");
    tzset();
    const std::vector<int> before = LocalOffsets();
    const QByteArray zoneBefore = QTimeZone::systemTimeZoneId();
    ReadLocalTimeZoneOnce();
    EXPECT_EQ(qgetenv("TZ"), QByteArrayLiteral(":/etc/localtime"));
    EXPECT_EQ(LocalOffsets(), before);
    EXPECT_EQ(QTimeZone::systemTimeZoneId(), zoneBefore);
}

TEST(LocalTimeZone, AZoneTheUserNamedStays)
{
    TZRestore restore;
    for (const char* zone : {"Europe/Moscow", "UTC", ""}) {
        qputenv("TZ", zone);
        ReadLocalTimeZoneOnce();
        EXPECT_EQ(qgetenv("TZ"), QByteArray(zone)) << zone;
    }
}
