// The checks of a compound feed before an optimisation: a table of recipes
// with the code, the text and the object each stops with; and what the
// checks after an optimisation write into the status lines.
#include "tests/support/MemoryRcpContext.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Three raws of 40 % at most each, all with 2 digits: a recipe every check passes.
struct TCheckRecipe {
    // Nutrient 7 grows with the raw's number: Raw1 has 10, Raw2 20, Raw3 30 and Raw4 40, while
    // each of them has 1 of nutrient 8. With maxima of 40 % the three lines offer 120 % together,
    // enough to fill 100 %. Raws -4, -9 and 100 are only registered in the context; the cases that
    // need them add the line themselves.
    TCheckRecipe()
    {
        Ctx.Raw.AddQlt(7, 4);
        Ctx.Raw.AddQlt(8, 4);
        Ctx.Raw.AddQlt(111, 4);
        // 500 of nutrient 111 makes the dose easy to follow: a share of 0.01 % brings 0.05, the
        // amount the phytase message quotes.
        Ctx.AddRaw(-9, {{18, 90}, {111, 500}})->SetRawName(QStringLiteral("Phytase"));
        Ctx.AddRaw(100, {{18, 0}});
        for (int id : {-1, -2, -3, -4}) {
            TRaw* raw = Ctx.AddRaw(id, {{18, 88}, {7, 10.0 * -id}, {8, 1}});
            raw->SetRawName(QStringLiteral("Raw%1").arg(-id));
        }
        Rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21);
        // The lines stand at positions 0, 1 and 2, and the cases address them by these positions
        // through Line().
        for (int id : {-1, -2, -3}) {
            TRcpRaw* line = Rcp->AddIngredient(id, 0, 0);
            line->SetRoundDigits(2);
            line->SetRawMax(40);
            line->SetRawMin(0);
        }
    }
    TRcpRaw* Line(int index) { return Rcp->RawList().Items(index); }
    // A maximum of 0 stands for no maximum: limits of 30 and 0 are not reported as a conflict,
    // while 30 and 20 are. The nutrient lists are rebuilt after the limits are set, and the
    // constraint is returned so that a test can go on setting it up.
    TRcpQlt* Constraint(int qltID, double min, double max)
    {
        TRcpQlt* qlt = Rcp->AddQltConstraint(qltID);
        qlt->SetQltMin(min);
        qlt->SetQltMax(max);
        qlt->SetBalanced(true);
        Rcp->RebuildQltLists();
        return qlt;
    }

    // Declared before the recipe, so it is destroyed after it; the recipe is created through this
    // context.
    TMemoryRcpContext Ctx;
    std::unique_ptr<TMixedFeedRcpData> Rcp;
};

// Gives the single tests the same sound recipe as the table has. GoogleTest builds a new fixture
// for each test, so changes to lines or states do not reach the next one.
class ChecksFixture : public ::testing::Test, public TCheckRecipe {};

// One way to spoil the sound recipe and what the check must then report. Arrange gets a recipe of
// its own, so a case states only its difference from the sound one. Code 0 means that the check
// must pass, and Msg and Related are then not looked at.
struct TCheckCase {
    const char* Name;
    std::function<void(TCheckRecipe&)> Arrange;
    int Code;
    const char* Msg;
    // The related object: a line's index, -2 for the nutrient 7, -1 none.
    int Related;
};

// The numbers sit close to the limits where they can: maxima of 40, 40 and 19.99 make 99.99, just
// short of 100, and a minimum of 0.123 needs three digits where the line has two. The first member
// becomes part of the test's name, so it must be unique and made of letters and digits.
const TCheckCase Cases[] = {
    {"LimitsInConflict", [](TCheckRecipe& f) { f.Line(1)->SetRawMin(50); }, 2,
     "Противоречивое ограничение нормы ввода ингредиента:\r\nRaw2\r\nМинимум: 50\r\nМаксимум: 40", 1},
    {"MinimumBelowZero", [](TCheckRecipe& f) { f.Line(0)->SetRawMin(-1); }, 4,
     "минимальное ограничение по вводу компонента:\r\nRaw1\r\nнаходится за пределами 0-100%", 0},
    {"MaximumAbove100",
     [](TCheckRecipe& f) {
         // Raising one maximum keeps the sum above 100 %, so only the range of this line is wrong.
         f.Line(2)->SetRawMax(140);
     },
     4, "максимальное ограничение по вводу компонента:\r\nRaw3\r\nнаходится за пределами 0-100%", 2},
    {"MinimumFinerThanTheDigits", [](TCheckRecipe& f) { f.Line(0)->SetRawMin(0.123); }, 5,
     "минимальное ограничение по вводу ингредиента Raw1\r\nневыполнимо при текущей точности округления в 2 знаков "
     "после запятой",
     0},
    {"OuterDoseOf1000",
     [](TCheckRecipe& f) {
         // The limit of an outer dose is read in grams per tonne, so 1500 is not refused as a
         // percentage above 100. The two inner lines left can take only 80 %, yet the expected
         // stop is code 1 and not the one for the sum of maxima.
         TRcpRaw* line = f.Line(1);
         line->SetIsOuterDoze(true);
         line->SetRawMax(1500);
     },
     1,
     "Компонент : Raw2\r\nвводится сверх 100%,\r\nтекущее максимальное требование ко вводу: 1500.00 г/т слишком "
     "велико,\r\nрекомендуется изменить порядок дозировки\r\nдля данного компонента с г/т на %,",
     1},
    {"MaximaBelow100", [](TCheckRecipe& f) { f.Line(2)->SetRawMax(19.99); }, 6,
     "Сумма максимально рекомендованных процентов ввода меньше 100%,\r\nполучение оптимального рецепта невозможно.", -1},
    {"ConcentrateAboveItsRaws",
     [](TCheckRecipe& f) {
         TMixedFeedRcpData& rcp = *f.Rcp;
         rcp.Options().SetCalcConcentrates(true);
         TRcpRaw* conc = rcp.AddIngredient(100, 0, 0);
         conc->SetRoundDigits(2);
         conc->SetRawMax(100);
         conc->SetRawMin(50);
         f.Line(0)->SetConcentrated(true);
     },
     7,
     "Ограничение по вводу концентрата      50.00%\r\nбольше суммы процентов ввода (     40.00%)\r\nвключенных в "
     "концентрат ингредиентов,\r\nполучение оптимального рецепта невозможно.",
     -1},
    {"OnlyTheFirstNutrientInConflict",
     [](TCheckRecipe& f) {
         // Both nutrients have a minimum above their maximum, but the check stops at the first, so
         // the text names nutrient 7 alone.
         f.Constraint(7, 30, 20);
         f.Constraint(8, 5, 1);
     },
     3, "Для требования к питательности\r\nПоказатель 7\r\nзадано противоречивое ограничение:\r\nМин. = 30.00\r\nМакс. = 20.00!", -2},
    {"UnreachableNutrientsAllInOneMessage",
     [](TCheckRecipe& f) {
         // The reachable amount is counted with every line at its own maximum: 0.4 x (10 + 20 +
         // 30) = 24, below the 30 wanted. The shares in this sum make 120 %; they are not scaled
         // down to 100.
         f.Constraint(7, 30, 0);
         f.Constraint(8, 0, 0.5); // no minimum: never reported
     },
     8,
     "При заданных нормах ввода ингредиентов\r\nне удовлетворяются следующим требованиям к питательности:\r\n\r\nПоказатель 7, "
     "Мин. - 30.00 u4, в сырье - 24.00 u4.\r\nПолучение оптимального рецепта невозможно.\r\n",
     -1},
    {"ASingleLineWithItsDigits", [](TCheckRecipe& f) { f.Line(2)->SetRoundDigits(3); }, 10,
     "Количество ингредиентов с\r\nточностью округления 3 знаков после запятой равно одному:\r\nRaw3\r\nПолучение "
     "оптимального рецепта будет невозможно.\r\nСкорректируйте настройки округления!\r\nЗадайте ингредиенту "
     "\"Raw3\" точность округления других ингредиентов рецепта (2 знаков после запятой): команда \"Настройка "
     "точности округления\" меню \"Сырьё\" редактора рецепта или поле \"Точность округления:\" в справочнике сырья.",
     2},
    {"ASwitchedOffLineWithItsOwnDigitsPasses",
     [](TCheckRecipe& f) {
         // The line would be the only one with three digits and would stop the check with code 10,
         // as the case above does, if switched-off lines were counted.
         TRcpRaw* line = f.Rcp->AddIngredient(-4, 0, 0);
         line->SetRawMax(10);
         line->SetRoundDigits(3);
         line->SetIsDisabledIngredient(true);
     },
     0, "", -1},
    {"ASoundRecipePasses", [](TCheckRecipe&) {}, 0, "", -1},
};

class Checks : public ::testing::TestWithParam<TCheckCase> {};

// Runs one case through CheckOptConstraints and looks at each trace a stop leaves: the exception,
// the stored error, the related object, the calculation state, the event and the status lines.
TEST_P(Checks, StopWithTheirCodeTextAndObject)
{
    const TCheckCase& c = GetParam();
    TCheckRecipe f;
    c.Arrange(f);
    TMixedFeedRcpData& rcp = *f.Rcp;
    // Starting from an optimal state shows that the stop itself sets the recipe back to not
    // calculated.
    rcp.Calc().SetCalcState(rcsRcpOptimal);
    // A line already in the status tells replacing from adding: most stops leave only their own
    // text, code 8 keeps this line ahead of it.
    rcp.Calc().StatusMsg() = QStringList{QStringLiteral("earlier")};
    int events = 0;
    // The handler is in place before the error is cleared, so an event from the clearing would be
    // counted too; a passing case expects none and a failing one exactly one.
    rcp.Events().OnRcpCalcError = [&](const TRcpCalcError&) { ++events; };
    rcp.Calc().ClearCalcError();
    if (c.Code == 0) {
        EXPECT_NO_THROW(rcp.CheckOptConstraints());
        EXPECT_EQ(rcp.Calc().CalcError().ErrorCode, 0);
        EXPECT_EQ(events, 0);
        return;
    }
    EXPECT_THROW(rcp.CheckOptConstraints(), ERcpCalcError);
    const QString msg = QString::fromUtf8(c.Msg);
    EXPECT_EQ(rcp.Calc().CalcError().ErrorCode, c.Code);
    // Compared as std::string, which GoogleTest prints as text when the two differ.
    EXPECT_EQ(rcp.Calc().CalcError().Msg.toStdString(), msg.toStdString());
    // RelatedObject is compared by address. The casts give the line and the nutrient a common
    // pointer type, and -1 expects a null pointer.
    const void* related = c.Related >= 0 ? static_cast<const void*>(f.Line(c.Related))
                          : c.Related == -2 ? static_cast<const void*>(rcp.GetQltByID(7))
                                            : nullptr;
    EXPECT_EQ(rcp.Calc().CalcError().RelatedObject, related);
    EXPECT_EQ(rcp.Calc().CalcState(), rcsRcpNotCalc);
    EXPECT_EQ(events, 1);
    // The unreachable nutrients are added to what the status said; every other stop replaces it.
    const QStringList status = c.Code == 8 ? QStringList{QStringLiteral("earlier"), msg} : QStringList{msg};
    EXPECT_EQ(rcp.Calc().StatusMsg(), status);
}

INSTANTIATE_TEST_SUITE_P(Recipes, Checks, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ChecksFixture, PhytaseWithoutItsMatrixStopsKeepingTheStatus)
{
    // The phytase raw is no part of the sound recipe; its share of 0.01 % with 500 of nutrient 111
    // gives 0.01 x 500 / 100 = 0.05, the quantity in the message.
    TRcpRaw* line = Rcp->AddIngredient(-9, 0, 0);
    line->SetRoundDigits(2);
    line->SetRawMax(1);
    line->SetRawMin(0.01);
    line->SetRawPct(0.01);
    Rcp->Calc().StatusMsg() = QStringList{QStringLiteral("earlier")};
    Rcp->Calc().ClearCalcError();
    // This stop differs from those of the table: it throws the same exception and stores its text,
    // but the code stays 0 and the status keeps its earlier line. A caller cannot tell it from
    // success by the code alone.
    EXPECT_THROW(Rcp->CheckPhytaseMatrix(), ERcpCalcError);
    EXPECT_EQ(Rcp->Calc().CalcError().ErrorCode, 0);
    EXPECT_EQ(Rcp->Calc().CalcError().Msg.toStdString(),
              QStringLiteral("В текущий рецепт введена фитаза в количестве 0.05u4, но она не будет учитываться, "
                             "поскольку не выбрана матрица фитазной активности")
                  .toStdString());
    EXPECT_EQ(Rcp->Calc().StatusMsg(), QStringList{QStringLiteral("earlier")});
    EXPECT_EQ(Rcp->Calc().CalcState(), rcsRcpNotCalc);
}

// The warning is returned as text, not thrown, and an optimal state is lowered to the one with
// deviations. For a recipe that is not calculated the same call gives an empty text, although
// there is still no premix in it.
TEST_F(ChecksFixture, NoPremixLowersAnOptimumAndSaysSo)
{
    Rcp->Calc().SetCalcState(rcsRcpOptimal);
    EXPECT_EQ(Rcp->CheckPremixExistence(),
              QStringLiteral("\r\nВ рецепт не включено ни одного источника\r\nбиологически-активных веществ (премикса, БВМК)!"));
    EXPECT_EQ(Rcp->Calc().CalcState(), rcsRcpOptimalDelta);
    Rcp->Calc().SetCalcState(rcsRcpNotCalc);
    EXPECT_EQ(Rcp->CheckPremixExistence(), QString());
}

TEST_F(ChecksFixture, ANutrientOutOfItsLimitsAfterRoundingIsListed)
{
    // The shares are 33, 33 and 34, which make exactly 100, so the nutrient is the only thing out
    // of order.
    for (int i = 0; i < 3; ++i)
        Line(i)->SetRawPct(i == 2 ? 34 : 33);
    Constraint(7, 25, 0)->SetVisible(true); // 3.3 + 6.6 + 10.2 = 20.1
    Rcp->Calc().SetCalcState(rcsRcpOptimal);
    // The message of success has to be there beforehand: the check puts the text about deviations
    // in its place and adds the list of nutrients as a second line.
    Rcp->Calc().StatusMsg() = QStringList{QStringLiteral("Получен оптимальный рецепт")};
    Rcp->WarnQltDeviationAfterRounding();
    EXPECT_EQ(Rcp->Calc().StatusMsg(),
              (QStringList{QStringLiteral("Получен рецепт с отклонениями питательности от заданных требований."),
                           QStringLiteral("\r\nПоказатели питательности:\r\n- Показатель 7.\r\n")}));
    EXPECT_EQ(Rcp->Calc().CalcState(), rcsRcpOptimalDelta);
    // The second call finds the state already lowered and must not add the list again.
    Rcp->WarnQltDeviationAfterRounding();
    EXPECT_EQ(Rcp->Calc().StatusMsg().size(), 2) << "added once";
}

TEST_F(ChecksFixture, WithoutEnzymeMatricesTheResultValidates)
{
    // The share lies above the line's maximum of 40, and the validation still answers vsOK.
    Line(0)->SetRawPct(100);
    Constraint(7, 0, 0)->SetVisible(true);
    Rcp->Calc().SetCalcState(rcsRcpOptimal);
    // The text is filled beforehand to show that a successful validation leaves the caller's
    // message as it was, rather than clearing it.
    QString msg = QStringLiteral("kept");
    EXPECT_EQ(Rcp->ValidateRcp(msg, false), vsOK);
    EXPECT_EQ(msg, QStringLiteral("kept"));
    EXPECT_EQ(Rcp->Calc().CalcState(), rcsRcpOptimal);
}

} // namespace
