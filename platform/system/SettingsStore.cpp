#include "platform/system/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {
QString gUserOverride;
QString gMachineOverride;

QString NormaliseKey(QString key)
{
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
    if (!gUserOverride.isEmpty())
        return gUserOverride;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/qel/registry.ini");
}

QString TSettingsStore::MachineStoreFile()
{
    if (!gMachineOverride.isEmpty())
        return gMachineOverride;
    return QStringLiteral("/etc/xdg/qel/registry.ini");
}

void TSettingsStore::SetStoreFolderOverride(const QString& userFile, const QString& machineFile)
{
    gUserOverride = userFile;
    gMachineOverride = machineFile;
}

TSettingsStore::TSettingsStore(TRegRoot root, bool readOnly) : FRoot(root), FReadOnly(readOnly)
{
    SetRootKey(root);
}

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
