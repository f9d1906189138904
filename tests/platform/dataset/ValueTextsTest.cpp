// How texts compare (the collation of a language, the program's locale)
// and the words a refused row is told in, without anything installed.
#include "platform/dataset/DBConsts.h"
#include "platform/dataset/VariantCompare.h"

#include <QLocale>
#include <QString>
#include <QVariant>
#include <gtest/gtest.h>

namespace {

// The program's default locale for one scope.
class TDefaultLocaleScope {
public:
    explicit TDefaultLocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~TDefaultLocaleScope() { QLocale::setDefault(FSaved); }
    TDefaultLocaleScope(const TDefaultLocaleScope&) = delete;
    TDefaultLocaleScope& operator=(const TDefaultLocaleScope&) = delete;

private:
    QLocale FSaved;
};

} // namespace

TEST(ValueTexts, TextsCompareByTheCollationTheyAreGiven)
{
    const TTextCollation russian(QLocale(QLocale::Russian, QLocale::Russia));
    struct TCase {
        const char* A;
        const char* B;
        bool CaseInsensitive;
        int Sign;
    };
    const TCase cases[] = {
        {"ёлка", "жук", false, -1},  // ё sorts with е, before ж
        {"Банан", "абрикос", false, 1},
        {"банан", "БАНАН", true, 0},
        {"груша", "груша", false, 0},
    };
    for (const TCase& c : cases) {
        const int result = CompareFieldValues(QString::fromUtf8(c.A), QString::fromUtf8(c.B), c.CaseInsensitive, russian);
        EXPECT_EQ((result > 0) - (result < 0), c.Sign) << c.A << " " << c.B;
    }
    // Null first, numbers by value whatever their type.
    EXPECT_LT(CompareFieldValues(QVariant(), QStringLiteral("а"), false, russian), 0);
    EXPECT_GT(CompareFieldValues(QVariant(10), QVariant(9.5), false, russian), 0);
    // Equal values need no collation; case counts unless told otherwise.
    EXPECT_TRUE(FieldValuesEqual(QStringLiteral("Ёж"), QStringLiteral("ёж"), true));
    EXPECT_FALSE(FieldValuesEqual(QStringLiteral("Ёж"), QStringLiteral("ёж")));
    EXPECT_TRUE(FieldValuesEqual(QVariant(2), QStringLiteral("2")));
}

TEST(ValueTexts, TheProgramsCollationFollowsItsLocale)
{
    {
        const TDefaultLocaleScope english(QLocale(QLocale::English, QLocale::UnitedKingdom));
        EXPECT_EQ(TTextCollation().Locale().language(), QLocale::English);
    }
    {
        const TDefaultLocaleScope ukrainian(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
        EXPECT_EQ(TTextCollation().Locale().language(), QLocale::Ukrainian);
    }
    // No language named: the program's base language.
    const TDefaultLocaleScope none(QLocale::c());
    EXPECT_EQ(ProgramCollationLocale().language(), QLocale::Russian);
    EXPECT_EQ(TTextCollation().Locale().language(), QLocale::Russian);
}

TEST(ValueTexts, ARefusedRowIsToldInTheProgramsWords)
{
    using DBMsg::TRefusedRule;
    // A rule of the program's database with words of its own, by any case
    // of its name; any other rule by its kind.
    EXPECT_EQ(DBMsg::RuleRefusal(TRefusedRule::Check, QStringLiteral("chk_currency_dct_rate")),
              QStringLiteral("Курс валюты должен быть больше нуля."));
    EXPECT_EQ(DBMsg::RuleRefusal(TRefusedRule::Unique, QStringLiteral("UX_USERS_NAME")),
              QStringLiteral("Пользователь или группа с таким именем уже есть."));
    EXPECT_EQ(DBMsg::RuleRefusal(TRefusedRule::Check, QStringLiteral("CHK_SOMETHING_ELSE")),
              QStringLiteral("Значение не сохранено: оно вне допустимых пределов."));
    EXPECT_EQ(DBMsg::RuleRefusal(TRefusedRule::StillReferenced, QString()),
              QStringLiteral("Запись используется в других данных и не может быть удалена."));
}
