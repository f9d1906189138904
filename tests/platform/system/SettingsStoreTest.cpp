/*
 * Writes through one store object and reads through another, for the user's root and for the
 * machine's. The user's store has to give back what was written and report what is missing. The
 * machine's store has to refuse writes and deletes, so its test fills the file directly through
 * QSettings. The last test sets XDG_CONFIG_DIRS and compares the file paths that come out, without
 * opening a store.
 */
#include "platform/system/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QByteArray>
#include <QSettings>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <utility>

TEST(SettingsStore, KeysAndValuesRoundTrip)
{
    {
        // This store is destroyed at the end of the block, so what the second one reads can't come
        // from the first object's own state.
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
    // A missing integer reads as 0, so only ValueExists tells it from a stored 0.
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("DBLangID")), 0);
    EXPECT_TRUE(reg.KeyExists(QStringLiteral("Software\\qel\\Pabulon")));
}

TEST(SettingsStore, MachineStoreIsReadOnly)
{
    TSettingsStore machine(TRegRoot::LocalMachine);
    // The result is not checked: whether or not the key opens, the write after it must leave no
    // value.
    machine.OpenKey(QStringLiteral("SOFTWARE\\qel\\Pabulon"), true);
    machine.WriteString(QStringLiteral("BinDirectory"), QStringLiteral("/opt"));
    EXPECT_FALSE(machine.ValueExists(QStringLiteral("BinDirectory")));
}

TEST(SettingsStore, MachineStoreKeepsItsValuesAgainstDeletes)
{
    QDir().mkpath(QFileInfo(TSettingsStore::MachineStoreFile()).absolutePath());
    {
        QSettings file(TSettingsStore::MachineStoreFile(), QSettings::IniFormat);
        // The slashes are QSettings' group separators; the store reaches the same value through a
        // key path with backslashes.
        file.setValue(QStringLiteral("SOFTWARE/qel/Pabulon/BinDirectory"), QStringLiteral("/opt/pabulon"));
    }
    {
        TSettingsStore machine(TRegRoot::LocalMachine);
        ASSERT_TRUE(machine.OpenKey(QStringLiteral("SOFTWARE\\qel\\Pabulon"), false));
        EXPECT_FALSE(machine.DeleteValue(QStringLiteral("BinDirectory")));
        EXPECT_FALSE(machine.DeleteKey(QStringLiteral("SOFTWARE\\qel\\Pabulon")));
    }
    // A new store reads the file again, so a delete that had reached it would show here.
    TSettingsStore machine(TRegRoot::LocalMachine, true);
    ASSERT_TRUE(machine.OpenKeyReadOnly(QStringLiteral("SOFTWARE\\qel\\Pabulon")));
    EXPECT_EQ(machine.ReadString(QStringLiteral("BinDirectory")), QStringLiteral("/opt/pabulon"));
}

TEST(SettingsStore, TheStoresLiveWhereTheEnvironmentSays)
{
    const QByteArray savedDirs = qgetenv("XDG_CONFIG_DIRS");
    const std::pair<const char*, const char*> cases[] = {
        {"/srv/config:/etc/xdg", "/srv/config/qel/registry.ini"}, // the first of the machine's folders
        {"/srv/config/", "/srv/config/qel/registry.ini"},
        {"", "/etc/xdg/qel/registry.ini"},                         // none named
        {"relative/folder", "/etc/xdg/qel/registry.ini"},          // not a folder of the machine
    };
    // A trailing slash is not doubled: /srv/config/ gives /srv/config/qel/registry.ini. An empty
    // or relative entry falls back to /etc/xdg.
    for (const auto& [dirs, file] : cases) {
        qputenv("XDG_CONFIG_DIRS", dirs);
        EXPECT_EQ(TSettingsStore::MachineStoreFile(), QString::fromUtf8(file)) << dirs;
    }
    qputenv("XDG_CONFIG_DIRS", savedDirs);
    // The user's store is in the user's configuration folder.
    EXPECT_EQ(TSettingsStore::UserStoreFile(),
              QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/qel/registry.ini"));
}
