// The message table itself: its size, order, keys and texts.
#include "localisation/LCStrings.h"
#include "tests/localisation/LocTestSupport.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Both helpers read the raw table and not the current texts, so the checks built on them do not
// depend on a translation that another test has loaded.
QString KeyAt(int i) { return QString::fromUtf8(LCStringTable()[i].Key); }
QString DefaultAt(int i) { return QString::fromUtf8(LCStringTable()[i].Default); }

} // namespace

TEST(LCTable, HasTheEntriesInTableOrder)
{
    // An ASSERT, since the fixed positions read below exist only in a table of this size. Adding
    // or removing an entry changes this number and may shift the positions.
    ASSERT_EQ(LCStringCount(), 2824);
    EXPECT_EQ(DefaultAt(0), QStringLiteral("Настройка"));
    EXPECT_EQ(DefaultAt(1049), QStringLiteral("Выберите рацион, с которым должна быть связана секция."));
    // The second half begins with the descriptions of the program settings.
    EXPECT_EQ(DefaultAt(503), QStringLiteral("Индивидуальные потери по виду сырья"));
    EXPECT_EQ(DefaultAt(502), QStringLiteral("Строка"));
}

TEST(LCTable, KeysAreUniqueWithoutRegardToCaseAndComeInThreeForms)
{
    const QRegularExpression hyphen(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    const QRegularExpression underscore(QStringLiteral("^[0-9A-F]{8}_[0-9A-F]{4}_[0-9A-F]{4}_[0-9A-F]{4}_[0-9A-F]{12}$"));
    const QRegularExpression name(QStringLiteral("^[A-Za-z0-9]+(_[A-Za-z0-9]+)*$"));
    QSet<QString> seen;
    int hyphens = 0, underscores = 0, names = 0;
    for (int i = 0; i < LCStringCount(); ++i) {
        const QString key = KeyAt(i);
        // Stricter than the lookup, which tells "error" from "ERROR": two keys that differ only in
        // case could both be found, yet they are refused here.
        EXPECT_FALSE(seen.contains(key.toUpper())) << key.toStdString();
        seen.insert(key.toUpper());
        // The order of the tests matters. A GUID written with underscores also fits the pattern
        // for names, so it has to be tried first, or the 21 of them would be counted as names. A
        // GUID with hyphens fits neither of the other two.
        if (hyphen.match(key).hasMatch())
            ++hyphens;
        else if (underscore.match(key).hasMatch())
            ++underscores;
        else if (name.match(key).hasMatch())
            ++names;
        else
            ADD_FAILURE() << "key of no known form: " << key.toStdString();
    }
    // The three counts add up to the size of the table: 2448 + 21 + 355 = 2824. A new entry
    // therefore changes one of them as well as the size.
    EXPECT_EQ(hyphens, 2448);
    EXPECT_EQ(underscores, 21);
    EXPECT_EQ(names, 355);
}

TEST(LCTable, NamedKeysHoldTheirTexts)
{
    // Texts are compared whole, with leading spaces and CR LF. TO_LOW_PHYTASE has five places but
    // takes four values: its last one, "%1:s", reads value 1 again, the string that follows the
    // first number.
    const struct {
        const char* key;
        const char* text;
    } cases[] = {
        {"INFO", "Информация"},
        {"WARNING", "Предупреждение"},
        {"QUESTION", "Вопрос"},
        {"ERROR", "Ошибка"},
        {"NUMBER_LETTER", "№"},
        {"Phytase_TENSOR", "Фитазная активность"},
        {"PRINT_MENU_ITEM", " Печать"},
        {"OBJ_DEL_QUESTION", "Удалить \"%s\"?"},
        {"TO_LOW_PHYTASE", " В рецепт введена фитаза в количестве %f%s, тогда как минимальная дозировка для вида животных <%s> составляет %f%1:s."},
        {"CANT_DEL_SYSOBJECT", "Данный объект нельзя удалить,\r\nон необходим для обеспечения нормального функционирования программы."},
        {"PRMX_FILLER_PERCENT", "% источника"},
    };
    for (const auto& c : cases) {
        const int i = LCIndexOfKey(QString::fromUtf8(c.key));
        // An unknown key gives -1, which must not reach DefaultAt().
        ASSERT_GE(i, 0) << c.key;
        EXPECT_EQ(DefaultAt(i), QString::fromUtf8(c.text)) << c.key;
    }
    EXPECT_LT(LCIndexOfKey(QStringLiteral("INFO")), LCIndexOfKey(QStringLiteral("PRMX_FILLER_PERCENT")));
}

TEST(LCTable, TextsHaveTheStatedShape)
{
    int withBreaks = 0, padded = 0, formats = 0;
    for (int i = 0; i < LCStringCount(); ++i) {
        const QString t = DefaultAt(i);
        ASSERT_FALSE(t.isEmpty()) << i;
        QString rest = t;
        // With the CR LF pairs taken out, any CR or LF still left is one without its partner.
        rest.remove(QStringLiteral("\r\n"));
        EXPECT_FALSE(rest.contains(QLatin1Char('\r')) || rest.contains(QLatin1Char('\n'))) << "bare CR or LF in " << i;
        withBreaks += t.contains(QStringLiteral("\r\n")) ? 1 : 0;
        // The condition is the whole "or", so a text with a space at both ends counts once. In the
        // same way, a text with several placeholders adds one to the formats.
        padded += t.startsWith(QLatin1Char(' ')) || t.endsWith(QLatin1Char(' ')) ? 1 : 0;
        formats += loc_test::Placeholders(t).isEmpty() ? 0 : 1;
    }
    EXPECT_EQ(withBreaks, 168);
    EXPECT_EQ(padded, 71);
    EXPECT_EQ(formats, 532);
}

TEST(LCTable, TwoKeysShareOneDefault)
{
    const QString text = QStringLiteral("Неверная работа БД, восстановите архивную копию");
    int count = 0;
    for (int i = 0; i < LCStringCount(); ++i)
        count += DefaultAt(i) == text ? 1 : 0;
    EXPECT_EQ(count, 2);
    // The lookup by text gives the lowest index. The current text of the second entry can be had
    // only by its key or its index.
    EXPECT_EQ(LCIndexOfDefault(text), 172); // LC() reads the first of them
}

TEST(LCTable, LCReadsTheCurrentTextAndPassesUnknownTextsThrough)
{
    // The current texts are shared by the whole process, and an earlier test may have changed
    // them.
    SetLCStringDefaults();
    EXPECT_EQ(LC("Ошибка"), QStringLiteral("Ошибка"));
    EXPECT_EQ(LCKey(QStringLiteral("ERROR")), QStringLiteral("Ошибка"));
    EXPECT_EQ(LCAt(0), QStringLiteral("Настройка"));
    // The two lookups miss in different ways: an unknown text comes back as it was given, while an
    // unknown key gives an empty string.
    EXPECT_EQ(LC("Текст, которого нет в таблице"), QStringLiteral("Текст, которого нет в таблице"));
    EXPECT_TRUE(LCKey(QStringLiteral("NO_SUCH_KEY")).isEmpty());
    EXPECT_EQ(LCIndexOfKey(QStringLiteral("error")), -1);
}

TEST(LCTable, AnUnknownTextStaysValidWhileOthersAreAsked)
{
    // Callers keep the reference LC() returns (several texts formatted into one).
    const QString& first = LC("Первый текст, которого нет в таблице");
    // Each number makes a new unknown text, so whatever holds them has to grow many times. A
    // container that moves its strings as it grows would leave the first reference dangling.
    for (int i = 0; i < 5000; ++i)
        LC(QStringLiteral("Другой текст %1, которого нет в таблице").arg(i).toUtf8().constData());
    EXPECT_EQ(first, QStringLiteral("Первый текст, которого нет в таблице"));
}
