/*
 * Keeps registry-like keys and values in an INI file picked by root, behind one QSettings object.
 * OpenKey only remembers a group path in FKey; the value methods put that path before the name,
 * while KeyExists and DeleteKey take their paths from the top of the file. Changes pass Writable()
 * first, so on a read-only or machine store they do nothing; otherwise they are synced to disk at
 * once.
 */
#include "platform/system/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QtGlobal>

namespace {

QString NormaliseKey(QString key)
{
    // For example "\Software\qel\" becomes "Software/qel".
    key.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (key.startsWith(QLatin1Char('/')))
        key.remove(0, 1);
    while (key.endsWith(QLatin1Char('/')))
        key.chop(1);
    return key;
}
} // namespace

QString TSettingsStore::UserStoreFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/qel/registry.ini");
}

QString TSettingsStore::MachineStoreFile()
{
    // The first of the machine's configuration folders ($XDG_CONFIG_DIRS),
    // /etc/xdg when the environment names none.
    const QString named = qEnvironmentVariable("XDG_CONFIG_DIRS").section(QLatin1Char(':'), 0, 0);
    // Only the first entry counts: "/opt/a:/opt/b" gives /opt/a/qel/registry.ini, and an empty or
    // relative one falls back to /etc/xdg.
    const QString folder = QDir::isAbsolutePath(named) ? QDir::cleanPath(named) : QStringLiteral("/etc/xdg");
    return folder + QStringLiteral("/qel/registry.ini");
}

TSettingsStore::TSettingsStore(TRegRoot root, bool readOnly) : FRoot(root), FReadOnly(readOnly)
{
    SetRootKey(root);
}

// Defined here because the header only declares QSettings, and unique_ptr needs the whole type to
// delete it.
TSettingsStore::~TSettingsStore() = default;

void TSettingsStore::SetRootKey(TRegRoot root)
{
    FRoot = root;
    FKey.clear();
    const QString file = root == TRegRoot::CurrentUser ? UserStoreFile() : MachineStoreFile();
    if (root == TRegRoot::CurrentUser && !FReadOnly)
        QDir().mkpath(QFileInfo(file).absolutePath());
    FSettings = std::make_unique<QSettings>(file, QSettings::IniFormat);
}

// Nothing is written here even with canCreate: the group appears in the file with its first value.
// A failed open leaves the previous key current.
bool TSettingsStore::OpenKey(const QString& key, bool canCreate)
{
    const QString group = NormaliseKey(key);
    if (!canCreate && !KeyExists(key))
        return false;
    FKey = group;
    return true;
}

void TSettingsStore::CloseKey()
{
    Sync();
    FKey.clear();
}

bool TSettingsStore::KeyExists(const QString& key) const
{
    // Syncing first picks up what other processes have written to the file.
    FSettings->sync();
    const QString group = NormaliseKey(key);
    FSettings->beginGroup(group);
    const bool exists = !FSettings->childKeys().isEmpty() || !FSettings->childGroups().isEmpty();
    FSettings->endGroup();
    return exists;
}

bool TSettingsStore::DeleteKey(const QString& key)
{
    if (!Writable())
        return false;
    // Takes the sub-keys along; a key that is empty after normalising clears the whole store.
    FSettings->remove(NormaliseKey(key));
    Sync();
    return true;
}

bool TSettingsStore::ValueExists(const QString& name) const
{
    return FSettings->contains(FKey + QLatin1Char('/') + name);
}

QVariant TSettingsStore::ReadValue(const QString& name, const QVariant& def) const
{
    return FSettings->value(FKey + QLatin1Char('/') + name, def);
}

QString TSettingsStore::ReadString(const QString& name) const
{
    return ReadValue(name).toString();
}

int TSettingsStore::ReadInteger(const QString& name) const
{
    return ReadValue(name).toInt();
}

void TSettingsStore::WriteString(const QString& name, const QString& value)
{
    WriteValue(name, value);
}

void TSettingsStore::WriteInteger(const QString& name, int value)
{
    WriteValue(name, value);
}

void TSettingsStore::WriteValue(const QString& name, const QVariant& value)
{
    if (!Writable())
        return;
    FSettings->setValue(FKey + QLatin1Char('/') + name, value);
    Sync();
}

void TSettingsStore::WriteBool(const QString& name, bool value)
{
    // Stored as 1 or 0, so ReadInteger reads it back.
    WriteInteger(name, value ? 1 : 0);
}

bool TSettingsStore::DeleteValue(const QString& name)
{
    if (!Writable() || !ValueExists(name))
        return false;
    FSettings->remove(FKey + QLatin1Char('/') + name);
    Sync();
    return true;
}

void TSettingsStore::Sync()
{
    if (Writable())
        FSettings->sync();
}
