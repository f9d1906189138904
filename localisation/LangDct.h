#pragma once
// The languages the program knows and the three current languages: the
// interface (forms, menus, messages), the data (dictionary texts handed out
// by the database) and the report language. They are kept in the settings
// store under "Software\qel\<signature>\Multilang" (user first, then
// machine), and the data and report languages also in APP$VERSION and in
// the connection's context variables.

#include "platform/base/LineLog.h"

#include <QLocale>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class QLocale;

struct TLang {
    int ID = 0;
    QString Name;        // in the language itself
    QString ShortName;   // two upper-case letters: file names, translation codes
    QString EnglishName;
};

// What the dictionary needs of the working database. The application
// object supplies one over its main connection once it is connected.
class ILangDBGateway {
public:
    virtual ~ILangDBGateway() = default;
    // One row of a select on the default transaction (empty when no row).
    virtual QVariantList SelectRow(const QString& sql) = 0;
    // A statement with positional parameters, committed at once.
    virtual void ExecCommit(const QString& sql, const QVariantList& params) = 0;
    // A context variable of the connection (namespace USER_SESSION).
    virtual void SetSessionContext(const QString& name, const QVariant& value) = 0;
};

class TLangDct {
public:
    // `log`: where it writes what it could not keep (null: nowhere).
    explicit TLangDct(const QString& regKeyMultilang, ILineLog* log = nullptr);
    virtual ~TLangDct() = default;

    const std::vector<TLang>& Items() const { return FItems; }
    int Count() const { return static_cast<int>(FItems.size()); }
    const TLang& operator[](int index) const { return FItems.at(static_cast<size_t>(index)); }
    // The first language with that id / exactly that short name; null when none.
    const TLang* GetLangByID(int id) const;
    const TLang* GetLangByShortName(const QString& name) const;
    bool Contains(int id) const { return GetLangByID(id) != nullptr; }

    // A value under a language key: the user's store when it holds it, then
    // the machine's, else `defID`.
    static int LoadIDFromReg(const QString& regKey, const QString& name, int defID);
    int LoadIDFromReg(const QString& name, int defID) const { return LoadIDFromReg(FRegKey, name, defID); }

    // Read from the store on first use (default 1).
    int UILangID();
    // A new id is stored, the report engine's own language follows
    // (OnUILangChanged) and the message table is refilled.
    void SetUILangID(int id);
    int DBLangID() const { return FDBLangID; }
    void SetDBLangID(int id);
    int ReportLangID() const { return FReportLangID; }
    void SetReportLangID(int id);

    // Reads the data and report languages (store over database default) and
    // sets them on the connection. Needs the database gateway.
    void Load();

    void SetDBGateway(std::shared_ptr<ILangDBGateway> gateway) { FDB = std::move(gateway); }
    ILangDBGateway* DBGateway() const { return FDB.get(); }
    const QString& RegKey() const { return FRegKey; }

    // Runs after the interface language changed, before the message table is
    // refilled: the application object points the report engine's own
    // dialogs at the new language here.
    std::function<void()> OnUILangChanged;

private:
    void InitLanguages();
    void SaveIDToReg(const QString& name, int id) const;
    void SetDBBackedID(int& field, int id, const char* regName, const char* column);

    std::vector<TLang> FItems;
    QString FRegKey;
    ILineLog* FLog;
    std::shared_ptr<ILangDBGateway> FDB;
    int FDBLangID = 1;
    int FReportLangID = 1;
    int FUILangID = 0; // 0: not read yet
};

// The data language the database falls back to for a user locale: Russian
// (1) for the locales of the former Soviet states the original lists
// (Russian, Belarusian, Ukrainian, Armenian, Azerbaijani, Kazakh, Kyrgyz,
// Tatar, Georgian, Uzbek), English (2) otherwise.
int DefaultDataLangIDForLocale(const QLocale& locale);

// The locale of a language id (1 Russian, 2 English, 3 German, ...); the
// system's for an id the program does not know.
QLocale LocaleOfLangID(int langID);
// What the interface language decides besides the texts: texts sort by its
// collation (grids, lists); numbers and dates the user reads take its
// separators and short date form (the program's format settings, and the
// default locale, which Qt's number and date edits show their values in);
// Qt's own texts (the buttons of a box, the file dialogs) speak it: Qt's
// translation of that language is loaded from Qt's translations folder, in
// place of the one loaded before.
void ApplyUILanguageLocale(int langID);
// Loads Qt's translation of the locale's language; false when Qt has none.
bool InstallQtTranslation(const QLocale& locale);

// The language part of a new connection: DATA_LANG_ID and REPORT_LANG_ID
// from the store alone (default 1), DEFAULT_DATA_LANG_ID from the system locale.
void SetConnectionLangContext(ILangDBGateway& db, const QString& regKeyMultilang);
