// Refilling the message table from the interface language file, and
// switching the interface language.
#include "localisation/LCStrings.h"
#include "localisation/LangDct.h"
#include "localisation/TransUIMgr.h"
#include "platform/base/Format.h"
#include "tests/localisation/LocTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

using loc_test::LngXml;

namespace {

QString DefaultAt(int i) { return QString::fromUtf8(LCStringTable()[i].Default); }

// How many entries differ from their Russian default.
int ChangedEntries()
{
    int n = 0;
    for (int i = 0; i < LCStringCount(); ++i)
        n += LCAt(i) != DefaultAt(i) ? 1 : 0;
    return n;
}

const QString kCantDel = QStringLiteral("CANT_DEL_SYSOBJECT");

} // namespace

TEST(LCReload, OnlyTheKeysOfTheFileChange)
{
    loc_test::TLangTestApp t;
    t.WriteLng(QStringLiteral("RU"), LngXml({{QStringLiteral("ERROR"), QStringLiteral("Сбой")}}));
    ReloadLCStrings();
    EXPECT_EQ(LCKey(QStringLiteral("ERROR")), QStringLiteral("Сбой"));
    EXPECT_EQ(ChangedEntries(), 1);
}

TEST(LCReload, AnEmptyValLeavesTheEntry)
{
    loc_test::TLangTestApp t;
    t.WriteLng(QStringLiteral("RU"), LngXml({{QStringLiteral("ERROR"), QString()}}));
    ReloadLCStrings();
    EXPECT_EQ(LCKey(QStringLiteral("ERROR")), QStringLiteral("Ошибка"));
    EXPECT_EQ(ChangedEntries(), 0);
}

TEST(LCReload, LineBreaksComeBackAsCrLf)
{
    const struct {
        const char* val;
        const char* expected;
    } cases[] = {
        {"one\ntwo", "one\r\ntwo"},
        {"one\r\ntwo", "one\r\ntwo"},
        {"one\n\ntwo\n", "one\r\n\r\ntwo\r\n"},
    };
    for (const auto& c : cases) {
        loc_test::TLangTestApp t;
        t.WriteLng(QStringLiteral("RU"), LngXml({{kCantDel, QString::fromUtf8(c.val)}}));
        ReloadLCStrings();
        EXPECT_EQ(LCKey(kCantDel), QString::fromUtf8(c.expected)) << c.val;
    }
}

TEST(LCReload, StrIDMatchesOnlyExactly)
{
    const char* variants[] = {"error", "{ERROR}", " ERROR", "ERROR ", "Error"};
    for (const char* v : variants) {
        loc_test::TLangTestApp t;
        t.WriteLng(QStringLiteral("RU"), LngXml({{QString::fromLatin1(v), QStringLiteral("x")}}));
        ReloadLCStrings();
        EXPECT_EQ(ChangedEntries(), 0) << v;
    }
    // A GUID key in lower case or in braces matches nothing either.
    const QString guid = QString::fromUtf8(LCStringTable()[0].Key);
    const QString guids[] = {guid.toLower(), QLatin1Char('{') + guid + QLatin1Char('}')};
    for (const QString& g : guids) {
        loc_test::TLangTestApp t;
        t.WriteLng(QStringLiteral("RU"), LngXml({{g, QStringLiteral("x")}}));
        ReloadLCStrings();
        EXPECT_EQ(ChangedEntries(), 0) << g.toStdString();
    }
}

TEST(LCReload, SwitchingLanguagesKeepsTextsTheNewFileLacks)
{
    loc_test::TLangTestApp t;
    // German (3) has both keys, Spanish (5) only INFO, Russian only WARNING.
    t.WriteLng(QStringLiteral("DE"), LngXml({{QStringLiteral("INFO"), QStringLiteral("Information-DE")},
                                             {QStringLiteral("ERROR"), QStringLiteral("Fehler")}}));
    t.WriteLng(QStringLiteral("ES"), LngXml({{QStringLiteral("INFO"), QStringLiteral("Información")}}));
    t.WriteLng(QStringLiteral("RU"), LngXml({{QStringLiteral("WARNING"), QStringLiteral("Внимание")}}));
    t.Dct().SetUILangID(3);
    EXPECT_EQ(LCKey(QStringLiteral("ERROR")), QStringLiteral("Fehler"));
    t.Dct().SetUILangID(5);
    EXPECT_EQ(LCKey(QStringLiteral("INFO")), QStringLiteral("Información"));
    EXPECT_EQ(LCKey(QStringLiteral("ERROR")), QStringLiteral("Fehler"));
    t.Dct().SetUILangID(1);
    EXPECT_EQ(LCKey(QStringLiteral("WARNING")), QStringLiteral("Внимание"));
    EXPECT_EQ(LCKey(QStringLiteral("INFO")), QStringLiteral("Información"));
    EXPECT_EQ(LCKey(QStringLiteral("ERROR")), QStringLiteral("Fehler")); // not the built-in default
}

TEST(LCReload, SettingTheSameLanguageReadsNoFile)
{
    loc_test::TLangTestApp t;
    t.WriteLng(QStringLiteral("DE"), LngXml({{QStringLiteral("ERROR"), QStringLiteral("Fehler")}}));
    t.Dct().SetUILangID(3);
    // With the file gone and its cached document dropped, a reload would fail.
    QFile::remove(t.Dir() + QStringLiteral("/DE.lng"));
    SetLCStringDefaults();
    EXPECT_NO_THROW(t.Dct().SetUILangID(3));
    EXPECT_EQ(ChangedEntries(), 0);
}

TEST(LCReload, AFailingFileChangesNoEntry)
{
    loc_test::TLangTestApp t;
    // A repeated StrID: the first entries would be fine, yet none is applied.
    t.WriteLng(QStringLiteral("RU"), LngXml({{QStringLiteral("INFO"), QStringLiteral("a")},
                                             {QStringLiteral("ERROR"), QStringLiteral("b")},
                                             {QStringLiteral("ERROR"), QStringLiteral("c")}}));
    EXPECT_THROW(ReloadLCStrings(), Exception);
    EXPECT_EQ(ChangedEntries(), 0);
    EXPECT_THROW(ReloadLCStrings(), Exception); // and again: no half-filled cache was kept
    // A missing file of the language.
    loc_test::TLangTestApp u;
    EXPECT_THROW(ReloadLCStrings(), Exception);
    EXPECT_EQ(ChangedEntries(), 0);
}

TEST(LCReload, AStringWithoutStrIDIsSkipped)
{
    loc_test::TLangTestApp t;
    t.WriteLng(QStringLiteral("RU"),
               QStringLiteral("<MetaInfo><Strings><String Val=\"a\"/><String Val=\"b\"/>"
                              "<String StrID=\"ERROR\" Val=\"Сбой\"/></Strings></MetaInfo>"));
    ReloadLCStrings();
    EXPECT_EQ(LCKey(QStringLiteral("ERROR")), QStringLiteral("Сбой"));
    EXPECT_EQ(ChangedEntries(), 1);
}

TEST(LCReload, AFormattedTranslationFailsOnlyWhereItIsFormatted)
{
    loc_test::TLangTestApp t;
    const QString key = QStringLiteral("SECTION_NUMBER"); // "Секция №%d"
    t.WriteLng(QStringLiteral("RU"), LngXml({{key, QStringLiteral("Section %s")}}));
    EXPECT_NO_THROW(ReloadLCStrings());
    EXPECT_THROW(Fmt(LCKey(key), 3), EConvertError);
    t.WriteLng(QStringLiteral("DE"), LngXml({{key, QStringLiteral("Sektion")}}));
    t.Dct().SetUILangID(3);
    EXPECT_EQ(Fmt(LCKey(key), 3), QStringLiteral("Sektion")); // surplus values are dropped
    EXPECT_EQ(Fmt(QStringLiteral("%d%%"), 5), QStringLiteral("5%"));
}
