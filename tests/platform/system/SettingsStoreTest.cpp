#include "platform/system/SettingsStore.h"

#include <gtest/gtest.h>

TEST(SettingsStore, KeysAndValuesRoundTrip)
{
    {
        TSettingsStore reg;
        ASSERT_TRUE(reg.OpenKey(QStringLiteral("Software\\qel\\Pabulon\\Multilang"), true));
        reg.WriteInteger(QStringLiteral("UILangID"), 2);
        reg.WriteString(QStringLiteral("LastUsedDB"), QStringLiteral("{ABC}"));
    }
    TSettingsStore reg(TRegRoot::CurrentUser, true);
    EXPECT_FALSE(reg.OpenKeyReadOnly(QStringLiteral("Software\\qel\\Missing")));
    ASSERT_TRUE(reg.OpenKeyReadOnly(QStringLiteral("Software\\qel\\Pabulon\\Multilang")));
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("UILangID")), 2);
    EXPECT_EQ(reg.ReadString(QStringLiteral("LastUsedDB")), QStringLiteral("{ABC}"));
    EXPECT_FALSE(reg.ValueExists(QStringLiteral("DBLangID")));
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("DBLangID")), 0);
    EXPECT_TRUE(reg.KeyExists(QStringLiteral("Software\\qel\\Pabulon")));
}

TEST(SettingsStore, MachineStoreIsReadOnly)
{
    TSettingsStore machine(TRegRoot::LocalMachine);
    machine.OpenKey(QStringLiteral("SOFTWARE\\qel\\Pabulon"), true);
    machine.WriteString(QStringLiteral("BinDirectory"), QStringLiteral("/opt"));
    EXPECT_FALSE(machine.ValueExists(QStringLiteral("BinDirectory")));
}
