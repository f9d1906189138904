// The certificate's texts of demo recipes read from a copy of the
// distribution database: a broiler compound feed, with an enzyme, a carried
// ingredient and use constraints written for the test, and a premix.
#include "quality/storage/CertTextReads.h"
#include "tests/quality/storage/QualityDbFixture.h"
#include "tests/support/TestDb.h"

#include <QString>
#include <QVariant>
#include <gtest/gtest.h>

namespace {

using CertTextReadsTest = QualityDbTest;

// Recipe data is read into one source object, and separate functions then turn its ingredients or
// its recipe part into the certificate's texts. The broiler test first writes the rows it needs,
// reads the source, and reads it again after changing the recipe, because a source already read
// does not follow later updates. The premix test reads the same recipe with two sets of read
// options and compares the printed lists. The two tests share no rows, since the fixture makes a
// fresh copy of the database for each.
TEST_F(CertTextReadsTest, BroilerFeedTextsComeFromItsLinesAndWhatTheyCarry)
{
    const int rcp = RecipeOf("BR_START");
    ASSERT_NE(rcp, 0);
    // The SQL goes through fromUtf8 because some statements hold Russian text.
    const auto exec = [this](const char* sql, const QVariantList& params = {}) {
        testing_support::ExecSql(Db.get(), QString::fromUtf8(sql), params);
    };
    // The threonine is an enzyme here; the premix line carries choline
    // chloride, whose own line is unused.
    exec("update RAW_DICT_RAW set IS_FERMENT = 1 where RAW_ID = 2027");
    // The key of the recipe line is looked up by the select, so the carried ingredient hangs on
    // this recipe's own premix line; with no such line nothing would be inserted.
    exec("insert into RCP_NESTED_INGRS (RCPREP_ID, NESTED_ING_ID, PCT) select RCPREP_ID, 2029, 5 from RCPREP "
         "where RCP_ID = ? and RAW_ID = 2030",
         {rcp});
    // Soda for the broilers themselves; choline chloride for all poultry.
    exec("insert into RAW_USAGE_CONSTRAINTS (RUC_ID, RAW_ID, BST_ID, INTERACTIONS_WITH_OTHER) values "
         "(-1, 2024, 25, 'Не скармливать с подкислителями')");
    // The interaction text of this wider kind is not expected in the result below, whereas the
    // restriction hung on the same constraint is.
    exec("insert into RAW_USAGE_CONSTRAINTS (RUC_ID, RAW_ID, BST_ID, INTERACTIONS_WITH_OTHER) values "
         "(-2, 2029, 2, 'Текст всей птицы')");
    exec("insert into RAW_USAGE_CONSTRAINTS (RUC_ID, RAW_ID, BST_ID, INTERACTIONS_WITH_OTHER) values "
         "(-3, 2023, 25, 'Не скармливать с подкислителями')");
    exec("insert into RAW_USAGE_CONSTR_TRG_VALS (RUCTV_ID, RUC_ID, RUCT_ID, MIN_VAL, RESTRICTIONS_ON_USE) values "
         "(-1, -1, 1, 2, 'Отменить за 2 дня до убоя')");
    // Both restrictions have RUCT_ID 1, and the text with MIN_VAL 5 is expected to be printed
    // instead of the one with 2.
    exec("insert into RAW_USAGE_CONSTR_TRG_VALS (RUCTV_ID, RUC_ID, RUCT_ID, MIN_VAL, RESTRICTIONS_ON_USE) values "
         "(-2, -2, 1, 5, 'Отменить за 5 дней до убоя')");

    const TCertTextSource source = ReadCertTextSource(Db.get(), nullptr, rcp, {});
    // Choline chloride is missing from the expected list, because an ingredient carried by the
    // premix is not named beside the feed's own lines.
    EXPECT_EQ(RcpCompositionText(source.Ingredients, {}),
              QStringLiteral("Пшеница фуражная, Шрот соевый 46 %, Соя полножирная экструдированная, Тритикале, "
                             "Кукуруза, Шрот подсолнечный 36 %, Барда кукурузная сухая (DDGS), Мука мясокостная 50 %, "
                             "Шрот рапсовый, Масло подсолнечное, Известняковая мука, Монокальцийфосфат, "
                             "Премикс для бройлеров 0,5 %, L-лизин монохлоргидрат 78 %, Соль поваренная, "
                             "DL-метионин 99 %, L-треонин 98,5 %, Натрий двууглекислый."));
    EXPECT_EQ(IncludedIngredientsClassesText(source.Recipe, DefaultIngredientClassNames()),
              QStringLiteral("Содержит ферменты"));
    // 5 % choline chloride in 0.5 % of premix.
    EXPECT_EQ(ContainsAdditivesText(source.Recipe), QStringLiteral("250.00 г.т."));
    // Two constraints, on raws 2024 and 2023, hold this same sentence, and it is expected once.
    EXPECT_EQ(InteractionsWithOtherText(source.Recipe), QStringLiteral("Не скармливать с подкислителями"));
    EXPECT_EQ(RestrictionsOnUseText(source.Recipe), QStringLiteral("Отменить за 5 дней до убоя"));

    // The constraints stay in place and only the recipe's animal kind is cleared, so the empty
    // texts show that constraints are matched through the kind.
    exec("update RCPLIST set BST_ID = null where RCP_ID = ?", {rcp});
    const TCertTextSource noKind = ReadCertTextSource(Db.get(), nullptr, rcp, {});
    EXPECT_EQ(InteractionsWithOtherText(noKind.Recipe), QString());
    EXPECT_EQ(RestrictionsOnUseText(noKind.Recipe), QString());
}

TEST_F(CertTextReadsTest, PremixCompositionNamesItsActiveComponents)
{
    const int rcp = RecipeOf("PMX_BR_AA");
    ASSERT_NE(rcp, 0);
    const TCertTextSource byShare = ReadCertTextSource(Db.get(), nullptr, rcp, {});
    EXPECT_EQ(RcpCompositionText(byShare.Ingredients, {true, false}),
              QStringLiteral("DL-метионин 99 %, L-лизин монохлоргидрат 78 %, Холинхлорид 60 %."));
    // The second flag adds each share after its name; the shares run down from 25.25 to 11.16.
    EXPECT_EQ(RcpCompositionText(byShare.Ingredients, {true, true}),
              QStringLiteral("DL-метионин 99 % - 25.25%, L-лизин монохлоргидрат 78 % - 19.04%, Холинхлорид 60 % - 11.16%."));
    // Read with these options and printed with the default ones, the list also names the wheat
    // bran.
    const TCertTextSource inOrder = ReadCertTextSource(Db.get(), nullptr, rcp, {false, true});
    EXPECT_EQ(RcpCompositionText(inOrder.Ingredients, {}),
              QStringLiteral("DL-метионин 99 %, L-лизин монохлоргидрат 78 %, Холинхлорид 60 %, Отруби пшеничные."));
    EXPECT_EQ(IncludedIngredientsClassesText(inOrder.Recipe, DefaultIngredientClassNames()), QString());
    // The wheat bran is the premix's filler.
    EXPECT_EQ(SolvaneRcpCompositionText(inOrder.Recipe, false),
              QStringLiteral("аминокислоты, добавки и премиксы, наполнитель."));
    // With true the filler is printed by its own name in lower case; with false the general word
    // stands in its place. The class names before it stay the same.
    EXPECT_EQ(SolvaneRcpCompositionText(inOrder.Recipe, true),
              QStringLiteral("аминокислоты, добавки и премиксы, отруби пшеничные."));
    EXPECT_EQ(InteractionsWithOtherText(inOrder.Recipe), QString());
    EXPECT_EQ(RestrictionsOnUseText(inOrder.Recipe), QString());
}

} // namespace
