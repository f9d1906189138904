// Refilling the message table from the interface language file, and
// switching the interface language.
#include "localisation/LCMessages.h"
#include "localisation/LCStrings.h"
#include "localisation/LangDct.h"
#include "localisation/TransUIMgr.h"
#include "platform/base/Format.h"
#include "platform/base/LineLog.h"
#include "tests/localisation/LocTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

using loc_test::LngXml;

namespace {

// Reads the built-in table itself, so the answer stays the same whatever a reload has put into the
// current texts. The index is not checked: it must lie in 0..LCStringCount()-1.
QString DefaultAt(int i) { return QString::fromUtf8(LCStringTable()[i].Default); }

// How many entries differ from their Russian default.
int ChangedEntries()
{
    // Compares what LCAt() gives now with the built-in text, entry by entry. A translation equal
    // to its default counts as unchanged, so 0 means that no visible text moved, not that no file
    // was read.
    int n = 0;
    for (int i = 0; i < LCStringCount(); ++i)
        n += LCAt(i) != DefaultAt(i) ? 1 : 0;
    return n;
}

// The built-in text of this key has a CR LF break and takes no values, so a translation of plain
// lines cannot be refused over its placeholders.
const QString kCantDel = QStringLiteral("CANT_DEL_SYSOBJECT");

} // namespace

// The count of 1 covers the whole table: ERROR took the file's text and not one other entry moved
// with it.
TEST(LCReload, OnlyTheKeysOfTheFileChange)
{
    loc_test::TLangTestApp t;
    t.WriteLng(QStringLiteral("RU"), LngXml({{QStringLiteral("ERROR"), QStringLiteral("Сбой")}}));
    ReloadLCStrings();
    EXPECT_EQ(LCKey(QStringLiteral("ERROR")), QStringLiteral("Сбой"));
    EXPECT_EQ(ChangedEntries(), 1);
}

// An empty Val stands for "no translation", not for an empty text, so ERROR keeps its built-in
// "Ошибка" instead of going blank.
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
    // A lone LF gains a CR, but a break that is CR LF already must not become CR CR LF. Doubled
    // and trailing breaks count one by one: "one\n\ntwo\n" comes back with three CR LF pairs.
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

// A StrID is compared as it stands, with no trimming, no stripping of braces and no folding of
// case. An id that matches no entry is passed over without an error.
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
    // The lower-case form differs from the key only if the key of entry 0 contains a letter. If
    // another entry ever takes the first place, its key needs one too, or the file would name a
    // real entry.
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
    // SetUILangID() refills the table itself, so no ReloadLCStrings() is called in this test.
    t.Dct().SetUILangID(3);
    EXPECT_EQ(LCKey(QStringLiteral("ERROR")), QStringLiteral("Fehler"));
    t.Dct().SetUILangID(5);
    EXPECT_EQ(LCKey(QStringLiteral("INFO")), QStringLiteral("Información"));
    EXPECT_EQ(LCKey(QStringLiteral("ERROR")), QStringLiteral("Fehler"));
    // A switch only writes over what the new file holds. After DE, ES and RU the table is a
    // mixture: ERROR still comes from DE, INFO from ES and WARNING from RU.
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
    // Puts ERROR back to "Ошибка". A reload that got its text from anywhere but the file would
    // make it "Fehler" again, and the count below would be 1 instead of 0.
    SetLCStringDefaults();
    EXPECT_NO_THROW(t.Dct().SetUILangID(3));
    EXPECT_EQ(ChangedEntries(), 0);
}

TEST(LCReload, AFailingFileChangesNoEntry)
{
    loc_test::TLangTestApp t;
    // A repeated StrID makes the file unreadable: the first entries would be
    // fine, yet none is applied, and the program ends with code 7.
    testing_support::TMessageBoxRecorder boxes;
    // INFO is valid and stands before the repeated ERROR, so a reload that applied entries while
    // still reading would be caught by the count of changed entries.
    t.WriteLng(QStringLiteral("RU"), LngXml({{QStringLiteral("INFO"), QStringLiteral("a")},
                                             {QStringLiteral("ERROR"), QStringLiteral("b")},
                                             {QStringLiteral("ERROR"), QStringLiteral("c")}}));
    // The second attempt must fail just as the first did: a failed read may not leave a half-read
    // document behind that the next reload takes for a good one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            ReloadLCStrings();
            ADD_FAILURE() << "no exit";
        } catch (const EProgramExit& e) {
            EXPECT_EQ(e.ExitCode(), 7);
            ShowExitMessage(e); // as the program does where it catches the exit
        }
        EXPECT_EQ(ChangedEntries(), 0);
    }
    // One box for each of the two attempts. This is an ASSERT because the next line reads the
    // first box.
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_TRUE(boxes.Boxes()[0].Text.contains(QStringLiteral("Duplicate StrID \"ERROR\"")));
    // A missing file of the language.
    loc_test::TLangTestApp u;
    EXPECT_THROW(ReloadLCStrings(), Exception);
    EXPECT_EQ(ChangedEntries(), 0);
}

// The XML is written by hand so that the attribute is missing altogether. Two such Strings do not
// count as duplicates of each other, and the valid entry after them is still applied.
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

TEST(LCReload, ATranslationMustTakeTheValuesOfItsText)
{
    const QString section = QStringLiteral("SECTION_NUMBER"); // "Секция №%d"
    // The key is found through the built-in text, which must match the table to the letter, CR LF
    // included: with no match there is no valid index to read the key from.
    const QString failure = QString::fromUtf8(
        LCStringTable()[LCIndexOfDefault(QStringLiteral("Возникла ошибка в программе: %s\r\nсообщение:\r\n%s"))].Key);
    const QString percentColumn = QStringLiteral("08074176-AE23-4CCC-9B3A-B66406D699AE"); // "% источника/Расход, кг"
    // A translation is used only if it takes the same values as the built-in text. The order may
    // change when places are numbered: "%1:s (error %0:s)" takes both strings of the failure text.
    // "%%" takes no value, so "100%% %s %s" still takes two.
    const struct {
        QString Key;
        const char* Translation;
        bool Used;
    } cases[] = {
        {section, "Section %d", true},
        {section, "Section %3d of %s", false}, // a value more
        {section, "Section %s", false},        // another kind of value
        {section, "Section %x", true},         // an integer all the same
        {section, "Section", false},           // a value less
        {section, "Section %.2f", false},
        {section, "Section %q", false}, // no format at all
        {failure, "Error %s:\r\n%s", true},
        {failure, "%1:s (error %0:s)", true}, // the values in another order
        {failure, "Error %d", false},
        {failure, "Error %s", false},
        {failure, "100%% %s %s", true},
        {percentColumn, "% of source/consumption, kg", true}, // shown unformatted
    };
    for (const auto& c : cases) {
        loc_test::TLangTestApp t;
        testing_support::TLogCapture log;
        // The refusals go into the log the message table is handed.
        TLCMessages* messages = TLCMessages::Current();
        ASSERT_NE(messages, nullptr);
        // The table keeps a bare pointer to a log that lives for this round of the loop only.
        messages->Log = log.Log();
        const QString translation = QString::fromUtf8(c.Translation);
        t.WriteLng(QStringLiteral("RU"), LngXml({{c.Key, translation}}));
        ReloadLCStrings();
        ReloadLCStrings();
        // Looked up in the table rather than through LCKey(), which gives the current text: a
        // refused translation must leave exactly this one in place.
        const QString builtIn = QString::fromUtf8(LCStringTable()[LCIndexOfKey(c.Key)].Default);
        EXPECT_EQ(LCKey(c.Key), c.Used ? translation : builtIn) << c.Translation;
        // A refusal is logged once, however often the table is reloaded.
        EXPECT_EQ(log.Text().count(translation), c.Used ? 0 : 1) << c.Translation;
        // Must run before the captured log goes out of scope, or the table would keep a dangling
        // pointer. The checks after the log is set are therefore EXPECTs: a failing ASSERT would
        // return before this line.
        messages->Log = nullptr;
    }
}

TEST(LCReload, AnErrorIsReportedWhateverTheTranslationOfItsMessage)
{
    loc_test::TLangTestApp t;
    testing_support::TLogCapture log;
    testing_support::TMessageBoxRecorder boxes;
    const QString failure = QString::fromUtf8(
        LCStringTable()[LCIndexOfDefault(QStringLiteral("Возникла ошибка в программе: %s\r\nсообщение:\r\n%s"))].Key);
    // The built-in text takes two strings, so this translation with its single "%d" is refused and
    // the built-in text stays in force for the handler below.
    t.WriteLng(QStringLiteral("RU"), LngXml({{failure, QStringLiteral("Error %d")}}));
    ReloadLCStrings();
    // Reporting an error must not end in a second one: the handler may not throw, and its box has
    // to name the cause it was given.
    EXPECT_NO_THROW(log.Logger().OnExceptionHandler(EConvertError(QStringLiteral("the real cause"))));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_TRUE(boxes.Boxes()[0].Text.contains(QStringLiteral("the real cause")));
    // Looked up and formatted by key, the built-in text stands in.
    EXPECT_EQ(t.Mgr().LoadLCStrAndFormat(failure, {QStringLiteral("E"), QStringLiteral("m")}),
              QStringLiteral("Возникла ошибка в программе: E\r\nсообщение:\r\nm"));
}

namespace {
// The lines written into the log the translator is handed.
class TTranslatorLines final : public ILineLog {
public:
    // Keeps the level as a number before the text. The text goes in last, so a "%1" inside it is
    // not taken for a place to fill by a later arg().
    void WriteLine(const QString& text, TLogLevel level) override { Lines << QStringLiteral("%1 %2").arg(int(level)).arg(text); }
    QStringList Lines;
};
} // namespace

// A second manager works on the same dictionary and folder but has its own log. The log is
// declared before the manager so that it outlives it. Comparing the whole list shows that the
// skipped String gives exactly one line, while K1 after it is still read.
TEST(LCReload, AStringWithoutItsIdIsSkippedIntoTheLogTheTranslatorIsHanded)
{
    loc_test::TLangTestApp t;
    t.WriteLng(QStringLiteral("RU"), LngXml({{QString(), QStringLiteral("lost")}, {QStringLiteral("K1"), QStringLiteral("kept")}}));
    TTranslatorLines log;
    TTransUIMgr mgr(t.Mgr().LangDct(), t.Dir(), t.Dir(), &log);
    EXPECT_EQ(mgr.LoadLCStr(1, QStringLiteral("K1")), QStringLiteral("kept"));
    EXPECT_EQ(log.Lines, QStringList{QStringLiteral("1 A String without StrID in the interface language file of language 1 is skipped")});
}
