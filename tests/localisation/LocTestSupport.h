#pragma once
// Shared set-up of the localisation tests: a language folder of their own
// whose translator feeds the message table, and the placeholder grammar of
// the message table.

#include "localisation/LangDct.h"
#include "localisation/TransUIMgr.h"
#include "tests/support/PrivateHome.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <utility>
#include <vector>

namespace loc_test {

// A UI language file with the given Strings (StrID, Val) and optional
// extra XML inside MetaInfo (Forms).
QString LngXml(const std::vector<std::pair<QString, QString>>& strings, const QString& forms = {});
void WriteFile(const QString& path, const QString& text);

// A language dictionary and translator over a private folder; while it
// lives the message table takes its translations from them.
class TLangTestApp {
public:
    TLangTestApp();
    ~TLangTestApp();
    QString Dir() const { return FDir.path(); }
    void WriteLng(const QString& shortName, const QString& xml) const;
    TLangDct& Dct() { return *FLangDct; }
    TTransUIMgr& Mgr() { return *FTransUIMgr; }
    // A translator over other folders in place of the private one.
    void UseLanguagesDir(const QString& dir);

private:
    QTemporaryDir FDir;
    std::unique_ptr<TLangDct> FLangDct;
    std::unique_ptr<TTransUIMgr> FTransUIMgr;
};

// Placeholders of a format text in order ("%s", "%1:s", "%-10.*f"), without "%%".
QStringList Placeholders(const QString& text);
// The type letters of those placeholders, with explicit indexes resolved
// to argument positions ("0s 1d 1s"): what a caller's values must fit.
QStringList ArgumentSlots(const QString& text);

// Removes every value of the user's language key.
void ClearUserLangKey();

// Points the user's settings store at another file while it lives, the
// machine store staying: how a test writes the machine store, which the
// program only reads, or the store of a program it starts.
class TUserStoreAt {
public:
    explicit TUserStoreAt(const QString& userFile);
    ~TUserStoreAt();
    TUserStoreAt(const TUserStoreAt&) = delete;
    TUserStoreAt& operator=(const TUserStoreAt&) = delete;

private:
    TConfigFolderScope FConfigHome;
};

} // namespace loc_test
