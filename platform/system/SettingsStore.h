#pragma once
// The program's registry: key paths and value names as on the original
// platform ("Software\qel\Pabulon\Multilang", value "UILangID"), kept in INI
// files. The current user's keys live in the user's configuration folder;
// the machine's keys in a machine-wide file that the program only reads.
// Nothing else in the program touches QSettings directly.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

class QSettings;

enum class TRegRoot { CurrentUser, LocalMachine };

class TSettingsStore {
public:
    explicit TSettingsStore(TRegRoot root = TRegRoot::CurrentUser, bool readOnly = false);
    ~TSettingsStore();
    TSettingsStore(const TSettingsStore&) = delete;
    TSettingsStore& operator=(const TSettingsStore&) = delete;

    TRegRoot RootKey() const { return FRoot; }
    void SetRootKey(TRegRoot root);

    // Opens a key ("Software\qel\Pabulon\Multilang"); with CanCreate false a
    // key without values or sub-keys is not opened.
    bool OpenKey(const QString& key, bool canCreate);
    bool OpenKeyReadOnly(const QString& key) { return OpenKey(key, false); }
    void CloseKey();
    QString CurrentPath() const { return FKey; }
    bool KeyExists(const QString& key) const;
    bool DeleteKey(const QString& key);

    bool ValueExists(const QString& name) const;
    QString ReadString(const QString& name) const;
    int ReadInteger(const QString& name) const;  // 0 for a missing value
    QVariant ReadValue(const QString& name, const QVariant& def = {}) const;
    void WriteString(const QString& name, const QString& value);
    void WriteInteger(const QString& name, int value);
    void WriteBool(const QString& name, bool value);
    bool DeleteValue(const QString& name);

    // Where the stores live: the user's configuration folder
    // ($XDG_CONFIG_HOME) and the first of the machine's ($XDG_CONFIG_DIRS),
    // as the environment of the process names them (a test names folders
    // of its own).
    static QString UserStoreFile();
    static QString MachineStoreFile();

private:
    // Only the current user's store, opened for writing, takes changes.
    void WriteValue(const QString& name, const QVariant& value);
    bool Writable() const { return !FReadOnly && FRoot == TRegRoot::CurrentUser; }
    void Sync();

    TRegRoot FRoot;
    bool FReadOnly;
    QString FKey;
    std::unique_ptr<QSettings> FSettings;
};
