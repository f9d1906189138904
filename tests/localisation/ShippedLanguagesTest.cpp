// The language files the program ships: every message in Russian and in
// English, with the placeholders of the defaults.
#include "localisation/LCStrings.h"
#include "localisation/LangDct.h"
#include "localisation/TransUIMgr.h"
#include "localisation/XMLMetaInfo.h"
#include "platform/dataset/DBConsts.h"
#include "platform/report/Report.h"
#include "platform/report/ReportErrors.h"
#include "platform/xlsx/XlsxReader.h"
#include "tests/localisation/LocTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QHash>
#include <gtest/gtest.h>

namespace {

QString LanguagesDir() { return testing_support::ProgramDir() + QStringLiteral("/languages"); }

// Reads one shipped file into a map from StrID to text. A repeated ID has to be reported here,
// because the map keeps only the later value. EXPECT is used since ASSERT cannot stand in a
// function that returns a value.
QHash<QString, QString> StringsOf(const QString& shortName)
{
    const IXMLMetaInfo doc = LoadMetaInfo(LanguagesDir() + QLatin1Char('/') + shortName + QStringLiteral(".lng"));
    QHash<QString, QString> strings;
    for (const IXMLStringTBLType& s : doc.Strings().Items()) {
        EXPECT_FALSE(strings.contains(s.StrID())) << shortName.toStdString() << " repeats " << s.StrID().toStdString();
        strings.insert(s.StrID(), s.Val());
    }
    return strings;
}

} // namespace

TEST(ShippedLanguages, RussianFileHoldsTheDefaults)
{
    const auto strings = StringsOf(QStringLiteral("RU"));
    // Equal counts, together with each key being found below, also rule out entries that the table
    // does not know.
    EXPECT_EQ(strings.size(), LCStringCount());
    for (int i = 0; i < LCStringCount(); ++i) {
        const QString key = QString::fromUtf8(LCStringTable()[i].Key);
        // Stops here because value() gives an empty string for a missing key, which would look
        // like a wrong text.
        ASSERT_TRUE(strings.contains(key)) << key.toStdString();
        EXPECT_EQ(strings.value(key), QString::fromUtf8(LCStringTable()[i].Default)) << key.toStdString();
    }
}

TEST(ShippedLanguages, EnglishFileTranslatesEveryMessageWithItsPlaceholders)
{
    const auto strings = StringsOf(QStringLiteral("EN"));
    EXPECT_EQ(strings.size(), LCStringCount());
    for (int i = 0; i < LCStringCount(); ++i) {
        const QString key = QString::fromUtf8(LCStringTable()[i].Key);
        const QString ru = QString::fromUtf8(LCStringTable()[i].Default);
        ASSERT_TRUE(strings.contains(key)) << key.toStdString();
        const QString en = strings.value(key);
        EXPECT_FALSE(en.isEmpty()) << key.toStdString();
        // Compares argument positions and types, not spelling: "%s %d" and "%0:s %1:d" both give
        // "0s 1d". The sequence in the text counts as well, since "%1:d %0:s" gives "1d 0s".
        EXPECT_EQ(loc_test::ArgumentSlots(en), loc_test::ArgumentSlots(ru)) << key.toStdString() << ": " << en.toStdString();
        // ArgumentSlots leaves out "%%", so literal percent signs are counted separately.
        EXPECT_EQ(en.count(QStringLiteral("%%")), ru.count(QStringLiteral("%%"))) << key.toStdString();
        // Texts that are pieces of longer texts keep their padding.
        EXPECT_EQ(en.startsWith(QLatin1Char(' ')), ru.startsWith(QLatin1Char(' '))) << key.toStdString();
        EXPECT_EQ(en.endsWith(QLatin1Char(' ')), ru.endsWith(QLatin1Char(' '))) << key.toStdString();
    }
}

TEST(ShippedLanguages, MessagesAppearInTheChosenLanguage)
{
    loc_test::TLangTestApp t;
    // Replaces the translator over the empty private folder, which has no files to take texts
    // from.
    t.UseLanguagesDir(LanguagesDir());
    ReloadLCStrings();
    EXPECT_EQ(LC("Ошибка"), QStringLiteral("Ошибка"));
    // Changing the ID is enough: the messages below are English without another call of
    // ReloadLCStrings.
    t.Dct().SetUILangID(2);
    EXPECT_EQ(LC("Ошибка"), QStringLiteral("Error"));
    // LC finds a message by its Russian default text, LCKey by its key; both must lead to the same
    // translations.
    EXPECT_EQ(LCKey(QStringLiteral("NUMBER_LETTER")), QStringLiteral("No."));
    EXPECT_EQ(LC("Недостаточно прав для выполнения данной операции."),
              QStringLiteral("You do not have sufficient rights to perform this operation."));
    // The line breaks and the "%s" come back as they are; filling in the name is left to the
    // caller.
    EXPECT_EQ(LC("Файл БД\r\n%s\r\nне найден!"), QStringLiteral("Database file\r\n%s\r\nnot found!"));
    // The dataset layer's messages are entries of the table as well.
    EXPECT_EQ(DBMsg::RecordLocked(), QStringLiteral("The object is in use by another user!"));
    EXPECT_EQ(DBMsg::RecordDeleted(), QStringLiteral("The record has been deleted by another user."));
    EXPECT_EQ(DBMsg::UpdatesPending(), QStringLiteral("The changes are not saved. Save or cancel them."));
    t.Dct().SetUILangID(1);
    EXPECT_EQ(LC("Ошибка"), QStringLiteral("Ошибка"));
    // The choice reaches the settings store as well as memory: the value read back is the last one
    // set.
    EXPECT_EQ(TLangDct::LoadIDFromReg(t.Dct().RegKey(), QStringLiteral("UILangID"), 0), 1);
}

namespace {

// The refusal a failing step gives, in the interface language of the moment.
QString RefusalOf(const std::function<void()>& step)
{
    // Only Exception is caught. A step that does not fail gives an empty text, which matches none
    // of the expected refusals.
    try {
        step();
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

} // namespace

// The refusals of the layers below the message table (a workbook the price
// import reads, a report template the report editor checks) speak the
// interface language.
TEST(ShippedLanguages, WorkbookAndTemplateRefusalsAppearInTheChosenLanguage)
{
    loc_test::TLangTestApp t;
    t.UseLanguagesDir(LanguagesDir());
    // The constructor itself refuses the missing file, so making a temporary is enough. Both steps
    // run anew for each language, because a message is worded when it is raised.
    const auto workbook = [] { TXlsxWorkbook(QStringLiteral("/nowhere/prices.xlsx")); };
    // The template is well formed and only the Width value is wrong, so the refusal comes from
    // reading the number and not from parsing the XML.
    const auto badTemplate = [] {
        TfrxReport report;
        report.LoadFromString(QStringLiteral("<Report Name=\"T\"><Page Name=\"P\" Width=\"wide\"/></Report>"));
    };
    ReloadLCStrings();
    t.Dct().SetUILangID(1);
    EXPECT_EQ(RefusalOf(workbook), QStringLiteral("Файл \"/nowhere/prices.xlsx\" не найден."));
    // Only the end is compared, which leaves the part before the attribute open.
    EXPECT_TRUE(RefusalOf(badTemplate).endsWith(QStringLiteral("Width=\"wide\" - не число"))) << RefusalOf(badTemplate).toStdString();
    t.Dct().SetUILangID(2);
    EXPECT_EQ(RefusalOf(workbook), QStringLiteral("The file \"/nowhere/prices.xlsx\" was not found."));
    EXPECT_TRUE(RefusalOf(badTemplate).endsWith(QStringLiteral("Width=\"wide\" is not a number"))) << RefusalOf(badTemplate).toStdString();
    t.Dct().SetUILangID(1);
}
