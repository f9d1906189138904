/*
 * Keeps the interface, data and report language ids and carries a change of one to where it has to
 * be known. Ids are read from the user's settings, then the machine's; the data and report ids can
 * also come from the database row that Load() reads. A new interface language runs through the
 * locale, the callback and the message table in that order, while a new data or report language is
 * written to the store and then to the database. The free functions turn an id into a locale and
 * prepare a connection without a dictionary object.
 */
#include "localisation/LangDct.h"

#include "localisation/LCStrings.h"
#include "localisation/storage/LangDctSql.h"
#include "platform/base/Format.h"
#include "platform/base/LineLog.h"
#include "platform/system/SettingsStore.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <optional>

namespace {

// A missing value and one that is no integer both give nullopt, so the caller goes on to its next
// source: " 42 " is read as 42, "abc" counts as absent.
std::optional<int> ReadID(TRegRoot root, const QString& key, const QString& name)
{
    TSettingsStore reg(root, true);
    if (!reg.OpenKeyReadOnly(key) || !reg.ValueExists(name))
        return std::nullopt;
    bool ok = false;
    const int v = reg.ReadValue(name).toString().trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

// The machine store keeps its keys under "SOFTWARE\..." as the original's
// machine hive; keys there are compared with regard to case.
QString MachineKey(const QString& key)
{
    // The first eight characters are replaced and the backslash stays: "Software\qel" becomes
    // "SOFTWARE\qel".
    if (key.startsWith(QLatin1String("Software\\")))
        return QStringLiteral("SOFTWARE") + key.mid(8);
    return key;
}

} // namespace

TLangDct::TLangDct(const QString& regKeyMultilang, ILineLog* log) : FRegKey(regKeyMultilang), FLog(log)
{
    InitLanguages();
}

void TLangDct::InitLanguages()
{
    // An id is not a position: index 1 holds Belarusian with id 42, while English, id 2, stands at
    // index 4. An id added here needs its case in LocaleOfLangID() too, or it gets the system's
    // locale.
    FItems = {
        {1, QStringLiteral("Русский"), QStringLiteral("RU"), QStringLiteral("Russian")},
        {42, QStringLiteral("Беларуская"), QStringLiteral("BE"), QStringLiteral("Belarusian")},
        {3, QStringLiteral("Deutsch"), QStringLiteral("DE"), QStringLiteral("German")},
        {14, QStringLiteral("Ελληνικά"), QStringLiteral("EL"), QStringLiteral("Greek")},
        {2, QStringLiteral("English"), QStringLiteral("EN"), QStringLiteral("English")},
        {5, QStringLiteral("Español"), QStringLiteral("ES"), QStringLiteral("Spanish")},
        {21, QStringLiteral("Italiano"), QStringLiteral("IT"), QStringLiteral("Italian")},
        {4, QStringLiteral("Nederlands"), QStringLiteral("NL"), QStringLiteral("Dutch")},
        {32, QStringLiteral("Português"), QStringLiteral("PT"), QStringLiteral("Portuguese")},
        {10, QStringLiteral("Polski"), QStringLiteral("PL"), QStringLiteral("Polish")},
        {51, QStringLiteral("Українська"), QStringLiteral("UK"), QStringLiteral("Ukrainian")},
    };
}

// The pointer leads into FItems, which is filled only by the constructor, so it holds as long as
// the dictionary does.
const TLang* TLangDct::GetLangByID(int id) const
{
    for (const auto& l : FItems)
        if (l.ID == id)
            return &l;
    return nullptr;
}

const TLang* TLangDct::GetLangByShortName(const QString& name) const
{
    for (const auto& l : FItems)
        if (l.ShortName == name)
            return &l;
    return nullptr;
}

int TLangDct::LoadIDFromReg(const QString& regKey, const QString& name, int defID)
{
    if (auto v = ReadID(TRegRoot::CurrentUser, regKey, name))
        return *v;
    if (auto v = ReadID(TRegRoot::LocalMachine, MachineKey(regKey), name))
        return *v;
    // The machine store is asked again with the key as given, for a value kept under that
    // spelling.
    if (auto v = ReadID(TRegRoot::LocalMachine, regKey, name))
        return *v;
    return defID;
}

// Only the user's store is written, which LoadIDFromReg() asks first, so the saved id wins over a
// machine-wide one.
void TLangDct::SaveIDToReg(const QString& name, int id) const
{
    TSettingsStore reg(TRegRoot::CurrentUser);
    if (reg.OpenKey(FRegKey, true))
        reg.WriteInteger(name, id);
}

int TLangDct::UILangID()
{
    if (FUILangID == 0)
        FUILangID = LoadIDFromReg(QStringLiteral("UILangID"), 1);
    return FUILangID;
}

void TLangDct::SetUILangID(int id)
{
    // The field is compared, not UILangID(): before the first read it is 0, so even the id already
    // stored goes through all the steps below.
    if (id == FUILangID)
        return;
    // Set before the callback and the reload, so that code they run sees the new id through
    // UILangID().
    FUILangID = id;
    SaveIDToReg(QStringLiteral("UILangID"), id);
    ApplyUILanguageLocale(id);
    if (OnUILangChanged)
        OnUILangChanged();
    ReloadLCStrings();
}

void TLangDct::SetDBBackedID(int& field, int id, const char* regName, const char* column)
{
    if (id == field)
        return;
    field = id;
    SaveIDToReg(QString::fromLatin1(regName), id);
    // Without a connection the id still holds in memory and in the store; only the database write
    // is left out.
    if (!FDB) {
        WriteLine(FLog, QStringLiteral("%1 = %2 kept in the settings store only: no database connection")
                     .arg(QLatin1String(column))
                     .arg(id));
        return;
    }
    // The column name comes from this class, never from outside.
    FDB->ExecCommit(LangDctSql::LanguageWrite(column), {id});
}

void TLangDct::SetDBLangID(int id) { SetDBBackedID(FDBLangID, id, "DBLangID", "DATA_LANG_ID"); }

void TLangDct::SetReportLangID(int id) { SetDBBackedID(FReportLangID, id, "ReportLangID", "REPORT_LANG_ID"); }

void TLangDct::Load()
{
    int dl = 1;
    int rl = 1;
    if (FDB) {
        const QVariantList row = FDB->SelectRow(LangDctSql::LanguagesRead());
        // The gateway returns an empty row when there is none, and both defaults then stay 1. With
        // a row of 2 and NULL and nothing in the store, the data language becomes 2 and the report
        // language 1.
        if (row.size() >= 2) {
            dl = row.at(0).isNull() ? 1 : row.at(0).toInt();
            rl = row.at(1).isNull() ? 1 : row.at(1).toInt();
        }
    }
    FDBLangID = LoadIDFromReg(QStringLiteral("DBLangID"), dl);
    FReportLangID = LoadIDFromReg(QStringLiteral("ReportLangID"), rl);
    // The connection gets the ids finally chosen, which may differ from the database's own row
    // when the store holds others.
    if (FDB) {
        FDB->SetSessionContext(QStringLiteral("DATA_LANG_ID"), FDBLangID);
        FDB->SetSessionContext(QStringLiteral("REPORT_LANG_ID"), FReportLangID);
    }
}

QLocale LocaleOfLangID(int langID)
{
    switch (langID) {
    case 1: return QLocale(QLocale::Russian, QLocale::Russia);
    case 2: return QLocale(QLocale::English, QLocale::UnitedKingdom);
    case 3: return QLocale(QLocale::German, QLocale::Germany);
    case 4: return QLocale(QLocale::Dutch, QLocale::Netherlands);
    case 5: return QLocale(QLocale::Spanish, QLocale::Spain);
    case 10: return QLocale(QLocale::Polish, QLocale::Poland);
    case 14: return QLocale(QLocale::Greek, QLocale::Greece);
    case 21: return QLocale(QLocale::Italian, QLocale::Italy);
    case 32: return QLocale(QLocale::Portuguese, QLocale::Portugal);
    case 42: return QLocale(QLocale::Belarusian, QLocale::Belarus);
    case 51: return QLocale(QLocale::Ukrainian, QLocale::Ukraine);
    default: return QLocale::system();
    }
}

void ApplyUILanguageLocale(int langID)
{
    const QLocale locale = LocaleOfLangID(langID);
    QLocale::setDefault(locale);
    ApplyLocaleFormats(locale);
    // The result is not used: a language Qt has no translation for still gets its collation and
    // formats.
    InstallQtTranslation(locale);
}

bool InstallQtTranslation(const QLocale& locale)
{
    // The translation installed is a child of the application object: one
    // for each application, gone with it.
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    const QString name = QStringLiteral("QtBaseTranslation");
    // The earlier translation goes before the new one is loaded, so after a failed load Qt shows
    // its built-in texts, not those of the previous language.
    if (QTranslator* installed = app->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    // The next call finds the translator by this name and by its being a direct child of the
    // application.
    translator->setObjectName(name);
    QCoreApplication::installTranslator(translator.get());
    // Installing does not take ownership, so the pointer is released to the application as its
    // parent.
    translator.release()->setParent(app);
    return true;
}

int DefaultDataLangIDForLocale(const QLocale& locale)
{
    // Only the language decides, not the territory: Russian gives 1 in whatever country, German
    // gives 2.
    switch (locale.language()) {
    case QLocale::Russian:     // 1049
    case QLocale::Belarusian:  // 1059
    case QLocale::Armenian:    // 1067
    case QLocale::Azerbaijani: // 1068, 2092
    case QLocale::Kazakh:      // 1087
    case QLocale::Kyrgyz:      // 1088
    case QLocale::Tatar:       // 1092
    case QLocale::Georgian:    // 1079
    case QLocale::Uzbek:       // 2115, 1091
    case QLocale::Ukrainian:   // 1058
        return 1;
    default:
        return 2;
    }
}

void SetConnectionLangContext(ILangDBGateway& db, const QString& regKeyMultilang)
{
    // The database row is not asked here, unlike in Load(): with no DBLangID in the store this
    // sets 1 whatever the row says.
    db.SetSessionContext(QStringLiteral("DATA_LANG_ID"), TLangDct::LoadIDFromReg(regKeyMultilang, QStringLiteral("DBLangID"), 1));
    db.SetSessionContext(QStringLiteral("DEFAULT_DATA_LANG_ID"), DefaultDataLangIDForLocale(QLocale::system()));
    db.SetSessionContext(QStringLiteral("REPORT_LANG_ID"),
                         TLangDct::LoadIDFromReg(regKeyMultilang, QStringLiteral("ReportLangID"), 1));
}
