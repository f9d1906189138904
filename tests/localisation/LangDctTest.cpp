// The language list and the three current languages.
#include "localisation/LangDct.h"
#include "platform/base/LineLog.h"
#include "platform/base/Format.h"
#include "platform/base/Values.h"
#include "platform/system/SettingsStore.h"
#include "tests/localisation/LocTestSupport.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QStringList>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// The path holds for both stores: the tests write values under it for the user and for the
// machine.
const QString kKey = QStringLiteral("Software\\qel\\Pabulon\\Multilang");

// Records what the dictionary asks of the database.
class TFakeDB : public ILangDBGateway {
public:
    // The answer to a SelectRow(), whatever the statement: the data language first, then the
    // report language.
    QVariantList Row{1, 1};
    QStringList Statements;
    QList<QVariantList> Params;
    QList<std::pair<QString, QVariant>> Context;

    // Reads and writes go into the same list of statements, but only writes add to Params. The two
    // lists share their indexes only as long as nothing has been selected.
    QVariantList SelectRow(const QString& sql) override
    {
        Statements << sql;
        return Row;
    }
    void ExecCommit(const QString& sql, const QVariantList& params) override
    {
        Statements << sql;
        Params << params;
    }
    void SetSessionContext(const QString& name, const QVariant& value) override { Context.push_back({name, value}); }
};

// Writes a value into the machine-wide store, which the program only reads.
void WriteMachineValue(const QString& key, const QString& name, int value)
{
    // While this object lives, the current-user root leads to the machine's file, so an ordinary
    // user write lands there. It has to be declared before the store, which is then opened and
    // closed under the redirection.
    const loc_test::TUserStoreAt machine(TSettingsStore::MachineStoreFile());
    TSettingsStore reg(TRegRoot::CurrentUser);
    reg.OpenKey(key, true);
    reg.WriteInteger(name, value);
}

void ClearMachineStore()
{
    const loc_test::TUserStoreAt machine(TSettingsStore::MachineStoreFile());
    TSettingsStore reg(TRegRoot::CurrentUser);
    // Deleted in both spellings, because the tests write machine values under "Software" as well
    // as "SOFTWARE".
    reg.DeleteKey(QStringLiteral("SOFTWARE"));
    reg.DeleteKey(QStringLiteral("Software"));
}

// A key that does not exist counts as "no value". The && also keeps ValueExists() from being asked
// when no key was opened.
bool UserHasValue(const QString& name)
{
    TSettingsStore reg(TRegRoot::CurrentUser, true);
    return reg.OpenKeyReadOnly(kKey) && reg.ValueExists(name);
}

// Both stores outlive a single test, so they are emptied before each one, against leftovers, and
// again after it, so that no language choice reaches the tests that follow.
class LangDctTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        loc_test::ClearUserLangKey();
        ClearMachineStore();
    }
    void TearDown() override
    {
        loc_test::ClearUserLangKey();
        ClearMachineStore();
    }
};

} // namespace

TEST_F(LangDctTest, HoldsTheElevenLanguagesInDialogOrder)
{
    TLangDct dct(kKey);
    // The position in the list is not the ID: index 3 holds the language with ID 14. An unknown ID
    // or short name gives a null pointer, and short names are matched with regard to case.
    const int ids[] = {1, 42, 3, 14, 2, 5, 21, 4, 32, 10, 51};
    const char* codes[] = {"RU", "BE", "DE", "EL", "EN", "ES", "IT", "NL", "PT", "PL", "UK"};
    ASSERT_EQ(dct.Count(), 11);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(dct[i].ID, ids[i]);
        EXPECT_EQ(dct[i].ShortName, QString::fromLatin1(codes[i]));
    }
    EXPECT_EQ(dct.GetLangByID(14)->Name, QStringLiteral("Ελληνικά"));
    EXPECT_EQ(dct.GetLangByID(42)->EnglishName, QStringLiteral("Belarusian"));
    EXPECT_EQ(dct.GetLangByID(0), nullptr);
    EXPECT_EQ(dct.GetLangByID(99), nullptr);
    EXPECT_EQ(dct.GetLangByShortName(QStringLiteral("en")), nullptr);
    EXPECT_EQ(dct.GetLangByShortName(QStringLiteral("EN"))->ID, 2);
}

TEST_F(LangDctTest, InterfaceLanguageDefaultsToRussianAndSameIdWritesNothing)
{
    TLangDct dct(kKey);
    EXPECT_EQ(dct.UILangID(), 1);
    // 1 is the language already in force, so nothing is stored. A stored 1 would be found before
    // any machine-wide value from then on.
    dct.SetUILangID(1);
    EXPECT_FALSE(UserHasValue(QStringLiteral("UILangID")));
}

// The lines written into the log the dictionary is handed.
class TLangLineRecorder final : public ILineLog {
public:
    void WriteLine(const QString& text, TLogLevel level) override { Lines << QStringLiteral("%1 %2").arg(int(level)).arg(text); }
    QStringList Lines;
};

TEST_F(LangDctTest, ALanguageKeptWithoutADatabaseIsWrittenIntoTheLogItIsHanded)
{
    TLangLineRecorder log;
    TLangDct dct(kKey, &log);
    // No gateway has been set, so each change is kept in the settings store alone and leaves one
    // line of level 0 in the log.
    dct.SetDBLangID(2);
    dct.SetReportLangID(3);
    EXPECT_EQ(log.Lines, (QStringList{QStringLiteral("0 DATA_LANG_ID = 2 kept in the settings store only: no database connection"),
                                      QStringLiteral("0 REPORT_LANG_ID = 3 kept in the settings store only: no database connection")}));
    // The log is optional as well. 4 differs from both the default 1 and the stored 2, so the
    // setter gets past its check for "no change".
    TLangDct unlogged(kKey);
    EXPECT_NO_THROW(unlogged.SetDBLangID(4));
}

TEST_F(LangDctTest, InterfaceLanguageComesFromTheUserStoreFirst)
{
    WriteMachineValue(kKey, QStringLiteral("UILangID"), 3);
    // Each check makes its own dictionary, so the second cannot answer with a value read before
    // the user's was written.
    EXPECT_EQ(TLangDct(kKey).UILangID(), 3);
    TSettingsStore reg(TRegRoot::CurrentUser);
    reg.OpenKey(kKey, true);
    reg.WriteInteger(QStringLiteral("UILangID"), 2);
    EXPECT_EQ(TLangDct(kKey).UILangID(), 2);
}

TEST_F(LangDctTest, LoadTakesStoreOverDatabaseAndSetsTheContext)
{
    // The first store that holds a value wins: the user's, then the machine's, then the database
    // column. With no user value, 5 for the machine and 4 in the column, the result is 5.
    const struct {
        int userDB;    // 0: none
        int machineDB; // 0: none
        int dbColumn;
        int expected;
    } cases[] = {
        {0, 0, 4, 4},  // the database's default
        {0, 0, 1, 1},  // a null column reads as 1 through coalesce
        {0, 5, 4, 5},  // the machine's value beats the database
        {3, 5, 4, 3},  // the user's beats both
    };
    for (const auto& c : cases) {
        // SetUp() runs once for the whole test and not for each case, so what the last case stored
        // has to be cleared here.
        loc_test::ClearUserLangKey();
        ClearMachineStore();
        if (c.userDB) {
            TSettingsStore reg(TRegRoot::CurrentUser);
            reg.OpenKey(kKey, true);
            reg.WriteInteger(QStringLiteral("DBLangID"), c.userDB);
        }
        if (c.machineDB)
            WriteMachineValue(QStringLiteral("SOFTWARE\\qel\\Pabulon\\Multilang"), QStringLiteral("DBLangID"), c.machineDB);
        auto db = std::make_shared<TFakeDB>();
        // Only the first column varies. The report language is in neither store, so the 2 has to
        // come through from the database.
        db->Row = {c.dbColumn, 2};
        TLangDct dct(kKey);
        dct.SetDBGateway(db);
        dct.Load();
        EXPECT_EQ(dct.DBLangID(), c.expected);
        EXPECT_EQ(dct.ReportLangID(), 2);
        ASSERT_EQ(db->Context.size(), 2);
        EXPECT_EQ(db->Context[0].first, QStringLiteral("DATA_LANG_ID"));
        // The session is told the language that was settled on, not the one in the column: for the
        // last case 3, although the column says 4.
        EXPECT_EQ(db->Context[0].second.toInt(), c.expected);
        EXPECT_EQ(db->Context[1].first, QStringLiteral("REPORT_LANG_ID"));
        // Fails only if the user's store holds a value that the case did not write there itself.
        EXPECT_FALSE(UserHasValue(QStringLiteral("DBLangID")) && !c.userDB); // Load writes nothing
    }
}

TEST_F(LangDctTest, DataAndReportLanguageSettersWriteStoreAndDatabaseOnlyOnChange)
{
    // Shared with the dictionary, so the test can still read what was recorded.
    auto db = std::make_shared<TFakeDB>();
    TLangDct dct(kKey);
    dct.SetDBGateway(db);
    // Both languages start at 1, so these two calls change nothing: no statement is run and no
    // value is stored.
    dct.SetDBLangID(1);
    dct.SetReportLangID(1);
    EXPECT_TRUE(db->Statements.isEmpty());
    EXPECT_FALSE(UserHasValue(QStringLiteral("DBLangID")));
    dct.SetDBLangID(2);
    dct.SetReportLangID(3);
    ASSERT_EQ(db->Statements.size(), 2);
    EXPECT_EQ(db->Statements[0], QStringLiteral("update APP$VERSION set DATA_LANG_ID = ?"));
    EXPECT_EQ(db->Statements[1], QStringLiteral("update APP$VERSION set REPORT_LANG_ID = ?"));
    EXPECT_EQ(db->Params[0], QVariantList{2});
    // The fallback 0 is the ID of no language, so a value that was never stored could not pass for
    // a right one.
    EXPECT_EQ(TLangDct::LoadIDFromReg(kKey, QStringLiteral("DBLangID"), 0), 2);
    EXPECT_EQ(TLangDct::LoadIDFromReg(kKey, QStringLiteral("ReportLangID"), 0), 3);
}

TEST_F(LangDctTest, ConnectionContextTakesTheStoreAndTheLocale)
{
    TFakeDB db;
    {
        // The inner block closes the store before the context is built from it.
        TSettingsStore reg(TRegRoot::CurrentUser);
        reg.OpenKey(kKey, true);
        reg.WriteInteger(QStringLiteral("ReportLangID"), 2);
    }
    // Needs no dictionary: the gateway and the key are enough. Nothing is stored for the data
    // language, so it goes out as 1, while the report language is the stored 2.
    SetConnectionLangContext(db, kKey);
    ASSERT_EQ(db.Context.size(), 3);
    EXPECT_EQ(db.Context[0], std::make_pair(QStringLiteral("DATA_LANG_ID"), QVariant(1)));
    // Only the name is checked, since the value follows the locale of the machine the test runs
    // on.
    EXPECT_EQ(db.Context[1].first, QStringLiteral("DEFAULT_DATA_LANG_ID"));
    EXPECT_EQ(db.Context[2], std::make_pair(QStringLiteral("REPORT_LANG_ID"), QVariant(2)));
}

TEST(LangDctLocale, DefaultDataLanguageFollowsTheLocale)
{
    // The listed languages split into Russian (1) and English (2) as the default for data. Being
    // Slavic is not what decides: Polish gives 2, while Georgian and Uzbek give 1.
    const struct {
        QLocale::Language language;
        int expected;
    } cases[] = {
        {QLocale::Russian, 1}, {QLocale::Ukrainian, 1}, {QLocale::Belarusian, 1}, {QLocale::Kazakh, 1},
        {QLocale::Georgian, 1}, {QLocale::Uzbek, 1},   {QLocale::English, 2},    {QLocale::German, 2},
        {QLocale::Polish, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DefaultDataLangIDForLocale(QLocale(c.language)), c.expected) << QLocale::languageToString(c.language).toStdString();
}

// Numbers and dates the user reads follow the interface language: the
// program's format settings and the locale Qt's edits show their values in.
TEST(LangDctLocale, NumbersAndDatesFollowTheInterfaceLanguage)
{
    // Changes the locale of the whole process, not just of this test, so each group of checks sets
    // its own language first.
    ApplyUILanguageLocale(1); // Russian
    // The thousands are set apart by a no-break space, not a plain one: 28243.12 becomes 28,
    // U+00A0, 243,12.
    EXPECT_EQ(Fmt(QStringLiteral("%.2n"), 28243.12), QStringLiteral("28\u00A0243,12"));
    EXPECT_EQ(DateToStr(QDate(2026, 12, 18)), QStringLiteral("18.12.2026"));
    EXPECT_EQ(QLocale().toString(QDate(2026, 12, 18), QLocale::ShortFormat), QStringLiteral("18.12.2026"));
    double typed = 0;
    EXPECT_TRUE(TryStrToFloatLoose(QStringLiteral("28\u00A0243,12"), typed)) << "what is shown reads back";
    EXPECT_DOUBLE_EQ(typed, 28243.12);
    ApplyUILanguageLocale(2); // English
    EXPECT_EQ(Fmt(QStringLiteral("%.2n"), 28243.12), QStringLiteral("28,243.12"));
    // English here puts the day first. The 18 cannot be a month, so swapped places would show.
    EXPECT_EQ(DateToStr(QDate(2026, 12, 18)), QStringLiteral("18/12/2026"));
}

// Qt's own texts (the buttons of a box, the file dialogs) follow the
// interface language: its translation of Qt is loaded in place of the last.
TEST(LangDctLocale, QtsOwnTextsSpeakTheInterfaceLanguage)
{
    // Looks the text up anew at each call, so it gives the language in force at that moment.
    const auto qtText = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    ApplyUILanguageLocale(1); // Russian
    EXPECT_EQ(qtText(), QStringLiteral("Отмена"));
    ApplyUILanguageLocale(2); // English
    // English is the source text itself, so this shows that the Russian translation no longer
    // answers.
    EXPECT_EQ(qtText(), QStringLiteral("Cancel"));
    // Going back shows that a translation once replaced can be loaded again, and gives a leftover
    // translator the chance to show up in the count below.
    ApplyUILanguageLocale(1);
    EXPECT_EQ(qtText(), QStringLiteral("Отмена"));
    // One translation of Qt at a time, a child of the application object.
    EXPECT_EQ(QCoreApplication::instance()->findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    // Translator and locale belong to the whole process, so English is what later tests in the
    // same run find.
    ApplyUILanguageLocale(2);
}
