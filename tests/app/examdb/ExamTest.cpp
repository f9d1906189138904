// The compound-feed exam on a training database: what a good trainee leaves
// scores full marks, each single mistake loses the points of its check, a
// database without the exam's objects scores nothing, and a run changes
// nothing in the database.
#include "ExamDbFixture.h"

#include "dictionaries/raw/RawDictionaries.h"

#include <QRegularExpression>

namespace {

// The ten tasks of the solution add up to it: 5 + 5 + 171 + 144 + 38 + 104 + 145 + 325 + 325 + 96
// = 1358. The single mistakes are measured against it, so a change in the scoring must be carried
// over here.
constexpr int kFullMarks = 1358;

// The nine premixes: id, name as entered, dose group, poultry.
struct TPremixRow {
    int ID;
    const char16_t* Name;
    // Solution compares the dose with 0.5 and 1 by ==, which works because a double holds both
    // exactly. Any other value takes the last branch, which here means 2.
    double Dose;
    // Picks the nutrients that Solution fills in: 213, 215 and 216 for poultry, 232, 234 and 235
    // otherwise.
    bool Poultry;
    double Price;
};
// The position matters: Recipes takes entries 0 to 2 for the broilers, 3 for the layers and 4 to 8
// for the sows and pigs. Some of the ids are also written out in the mistakes' SQL.
const TPremixRow kPremixes[] = {
    {700011, u"Бройлер СТАРТ 1%", 1, true, 170000},       {700012, u"Бройлер Рост 0,5%", 0.5, true, 165000},
    {700013, u"Бройлер Финиш 0,5%", 0.5, true, 130000},   {700014, u"Куры-несушки 1%", 1, true, 90000},
    {700015, u"Холостые и супоросные матки 0,5%", 0.5, false, 85000},
    {700016, u"Лактирующие матки 1%", 1, false, 100000},  {700017, u"Поросята старт 2%", 2, false, 100000},
    {700018, u"Поросята рост 1%", 1, false, 125000},      {700019, u"Свиньи откорм 0,5%", 0.5, false, 95000}};

// The two raws nested in each premix. Enzyme() writes the first; Solution does not create raw 127,
// so that one has to come with the training database.
constexpr int kEnzyme = 700001, kCarrier = 127;
constexpr int kMarch = 710001, kApril = 710002;

// Each test calls TrainingDatabase first, because it replaces the database file and would throw
// away rows written earlier. Solution, where it is wanted, comes next, and the program starts on
// the finished rows.
class MixedFeedExam : public ExamDbTest {
protected:
    // The training database of the compound-feed exam, as the build makes it.
    void TrainingDatabase() { UseTrainingDb(TExamTrainingDb::MixedFeedFileName()); }

    // What a good trainee leaves after every task.
    void Solution()
    {
        // The order of the calls follows the references between the rows: premixes name the
        // enzyme, price lists name the premixes, and recipes name raws, products and lists.
        Client(1, QStringLiteral("Сарвел"), QStringLiteral("ООО Сарвел"));
        Client(700, QStringLiteral("ООО \"Торлина\""), QStringLiteral("Общество \"Торлина\""));
        Enzyme();
        for (const TPremixRow& p : kPremixes) {
            // The value of nutrient 111 falls as the dose rises: 100 at 0.5, 50 at 1 and 25 at 2,
            // so dose times value is 50 for each premix.
            TValues values{{82, 1000}, {88, 200}, {20, 5}, {22, 3}, {23, 3}, {111, p.Dose == 0.5 ? 100. : p.Dose == 1 ? 50. : 25.}};
            for (const auto& [qlt, v] : {std::pair{p.Poultry ? 213 : 232, 5.}, std::pair{p.Poultry ? 215 : 234, 3.},
                                         std::pair{p.Poultry ? 216 : 235, 3.}})
                values[qlt] = v;
            // One text serves as full and short name, and the dose is stored as the premix
            // concentration. That number has to match closely: 0.5000001 in place of 0.5 already
            // loses a point.
            Raw(p.ID, QString::fromUtf16(p.Name), QString::fromUtf16(p.Name), values, true, p.Dose);
            // The shares run against the dose as well. Dose times share is 1 for the carrier (0.5
            // x 2, 1 x 1, 2 x 0.5) and 0.8 for the enzyme in the next statement (0.5 x 1.6, 1 x
            // 0.8, 2 x 0.4).
            Sql(QStringLiteral("insert into RAW_NESTED_INGRS (RAW_ID, NESTED_ING_ID, PCT) values (?, ?, ?)"),
                {p.ID, kCarrier, p.Dose == 0.5 ? 2. : p.Dose == 1 ? 1. : 0.5});
            Sql(QStringLiteral("insert into RAW_NESTED_INGRS (RAW_ID, NESTED_ING_ID, PCT) values (?, ?, ?)"),
                {p.ID, kEnzyme, p.Dose == 0.5 ? 1.6 : p.Dose == 1 ? 0.8 : 0.4});
        }
        ProductNorms();
        PriceLists();
        Recipes();
    }

    void Enzyme()
    {
        Raw(kEnzyme, QStringLiteral("Фермент НПС 80 (ксиланаза)"), QStringLiteral("Фермент НПС 80"));
        struct TCurve {
            int Beast, Qlt;
            double D1, C1, D2, C2;
        };
        const TCurve curves[] = {{25, 123, 50, 65600, 100, 50850}, {25, 122, 50, 65600, 100, 50850},
                                 {24, 123, 50, 90505, 100, 72300}, {24, 121, 50, 90505, 100, 72300},
                                 {3, 4, 60, 1900, 120, 1300},      {3, 117, 60, 1900, 120, 1300},
                                 {3, 118, 60, 1900, 120, 1300},    {3, 62, 60, 1520, 120, 1050},
                                 {3, 119, 60, 1520, 120, 1050},    {3, 120, 60, 1520, 120, 1050}};
        std::map<int, int> tensors;
        int next = 740000;
        for (const TCurve& c : curves) {
            // A tensor is stored once per beast, at its first curve, and later curves of that
            // beast hang under it. Tensors and nutrients share one counter: 740001 is the tensor
            // of beast 25, 740002 and 740003 are its nutrients 123 and 122, and 740004 is the
            // tensor of beast 24.
            if (!tensors.count(c.Beast)) {
                tensors[c.Beast] = ++next;
                Sql(QStringLiteral("insert into RAW_QLT_TENSOR (RQT_ID, RAW_ID, BST_ID) values (?, ?, ?)"),
                    {next, kEnzyme, c.Beast});
            }
            const int values = ++next;
            Sql(QStringLiteral("insert into RAW_QLT_TENSOR_QLT (RQTQ_ID, RQT_ID, QLT_ID, MEASURE_ID) values (?, ?, ?, 4)"),
                {values, tensors[c.Beast], c.Qlt});
            // A curve is stored as two rows, one per dose point, so the ten curves give twenty
            // rows.
            for (const auto& [dose, coeff] : {std::pair{c.D1, c.C1}, std::pair{c.D2, c.C2}})
                Sql(QStringLiteral("insert into RAW_QLT_TENSOR_VALUES (RQTQ_ID, DOSE, COEFF) values (?, ?, ?)"),
                    {values, dose, coeff});
        }
    }

    void ProductNorms()
    {
        Product(419509, QStringLiteral("Бройлеры  Лунвер 512 35-42 дней"));
        Sql(QStringLiteral("update PROD_DICT set KPROD = 'Финиш 2' where RAW_ID = 419509"));
        int key = 750000;
        // Writes one minimum; the maximum stays null. A qlt2 of 0 stands for no second nutrient
        // and is stored as null, while any other value ties the minimum to that nutrient.
        const auto norm = [&](int qlt, int qlt2, double min, bool balanced, int measure = 4) {
            Sql(QStringLiteral("insert into PRODQREQ (PKGEN_ID, PROD_ID, QLT_ID, QLT_MIN, QLT_MAX, QLT_ID_2, BALANCED, MEASURE_ID) "
                               "values (?, 419509, ?, ?, null, ?, ?, ?)"),
                {++key, qlt, min, qlt2 == 0 ? QVariant() : QVariant(qlt2), balanced ? 1 : 0, measure});
        };
        for (int qlt : {22, 24, 31})
            norm(qlt, 0, 0.5, false);
        // Nutrient 123 appears twice: 310 on its own with measure 2, and 287 tied to nutrient 213
        // with measure 4. The mistakes that test the tolerance pick the first by its null
        // QLT_ID_2.
        norm(123, 0, 310, true, 2);
        norm(123, 213, 287, true);
        // Each pair gives two rows, a plain minimum of 0.3 and a balanced ratio to nutrient 213.
        // With the five norms above that makes 15, under the keys 750001 to 750015.
        for (const auto& [qlt, ratio] : {std::pair{215, 0.48}, std::pair{217, 0.18}, std::pair{218, 0.42}, std::pair{219, 0.40},
                                         std::pair{224, 0.65}}) {
            norm(qlt, 0, 0.3, false);
            norm(qlt, 213, ratio, true);
        }
    }

    void PriceLists()
    {
        PriceFolderOrList(kMarch, 1, QStringLiteral("Март 2025"), false);
        PriceFolderOrList(kApril, 1, QStringLiteral("Апрель 2025"), false);
        struct TA {
            int ID;
            const char16_t* Name;
            double Price;
            TValues Values;
            // Grains cost 500 more in April, so wheat goes from 15000 to 15500; the other raws of
            // this table keep their March price.
            bool Grain;
        };
        const TA tableA[] = {
            {700101, u"Пшеница", 15000, {{7, 12.3}, {10, 2.9}}, true},
            {700102, u"Ячмень", 18000, {{7, 11.2}, {10, 3.8}}, true},
            {700103, u"Кукуруза", 18000, {{7, 9}, {10, 1.8}, {9, 3.2}}, true},
            {700104, u"Сорго танин < 0.5", 12500, {{7, 8.9}, {10, 4}}, true},
            {700105, u"Отруби пшеничные", 14700, {{7, 15}, {10, 11}}, false},
            {700106, u"Шрот подсолнечный СП 36%, СК 17%", 23500, {{7, 36}, {10, 18}, {9, 2}}, false},
            {700107, u"Жмых подсолнечный СП 32%, СК 23%", 22700, {{7, 32}, {10, 22}, {9, 6}}, false},
            {700108, u"Шрот соевый СП 46%", 56500, {{7, 46}}, false}};
        for (const TA& a : tableA) {
            Raw(a.ID, QString::fromUtf16(a.Name), QString::fromUtf16(a.Name).toUpper(), a.Values);
            PriceRow(kMarch, a.ID, a.Price, a.Values);
            TValues april = a.Values;
            // The last three rows, from id 700106 on, lose 0.5 of nutrient 7 in April: 36 becomes
            // 35.5, 32 becomes 31.5 and 46 becomes 45.5. The change is made on a copy, since the
            // table's own values serve the March list.
            if (a.ID >= 700106)
                april[7] -= 0.5;
            PriceRow(kApril, a.ID, a.Grain ? a.Price + 500 : a.Price, april);
        }
        const std::pair<const char16_t*, double> tableB[] = {
            {u"Монохлоргидрат лизина 98%", 305000}, {u"DL-метионин 98,5%", 350000}, {u"L-треонин 98%", 200000},
            {u"Масло подсолнечное", 89000},         {u"Кукурузный глютен", 75000},  {u"Молоко сухое обезжиренное СП 35%", 105650},
            {u"Известняковая мука", 7000},          {u"Мел кормовой", 5100},        {u"Монокальцийфосфат", 51500},
            {u"Соль поваренная", 6000},             {u"Сульфат натрия безводный", 22500}, {u"Тервазин плюс", 990000},
            {u"Ломидан 5000", 560000}};
        int id = 700120;
        for (const auto& [name, price] : tableB) {
            ++id;
            // The gluten is the one raw of this table with a nutrient value, 60 in March and 59.5
            // in April. The other twelve are the same in both lists.
            const bool gluten = QString::fromUtf16(name) == QStringLiteral("Кукурузный глютен");
            // The April list is compared with the March one by short names in capitals.
            const QString shortName = gluten ? QString::fromUtf16(name).toUpper() : QString::fromUtf16(name);
            // The suffix makes the full name differ from the table's, so the full score shows that
            // the short name is enough to find these raws.
            Raw(id, QString::fromUtf16(name) + QStringLiteral(" (корм.)"), shortName, gluten ? TValues{{7, 60}} : TValues{});
            PriceRow(kMarch, id, price, gluten ? TValues{{7, 60}} : TValues{});
            PriceRow(kApril, id, price, gluten ? TValues{{7, 59.5}} : TValues{});
        }
        // March only: the April recipes use premixes for which their own list has no price row,
        // and the solution still gets full marks.
        for (const TPremixRow& p : kPremixes)
            PriceRow(kMarch, p.ID, p.Price);
    }

    void Recipes()
    {
        // Recipes get consecutive ids in the order of the calls, beginning with 720001. The
        // mistakes' SQL relies on this, both where it writes out 720001 and where min(RCP_ID)
        // picks the first recipe of a programme, so a call added in between can shift what is
        // spoiled.
        int rcp = 720000;
        const auto premixLine = [](int premix, double pct) { return TLine{premix, pct, pct, pct}; };
        // Wheat may take 0 to 100 percent. The lines need not add up to 100 for full marks: wheat
        // stays at 60 beside 1 percent of premix.
        const TLine wheat{700101, 0, 100, 60};
        // Task 7: the layer recipes, alone and in the March and April programmes.
        const int layerPremix = kPremixes[3].ID;
        std::vector<int> march, april;
        for (const int prod : {419464, 419465, 419466}) {
            // Three recipes per product: the first stands alone, the second goes into the March
            // programme and the third into the April one. For 419464 these are 720001, 720002 and
            // 720003. The call itself raises rcp, so the push_back after it stores the id just
            // written.
            Recipe(++rcp, 21, prod, QStringLiteral("Несушки"), 1, kMarch, 1, 100, {wheat, premixLine(layerPremix, 1)});
            Recipe(++rcp, 21, prod, QStringLiteral("Несушки март"), 1, kMarch, 1, 100, {wheat, premixLine(layerPremix, 1)});
            march.push_back(rcp);
            Recipe(++rcp, 21, prod, QStringLiteral("Несушки апрель"), 1, kApril, 1, 100, {wheat, premixLine(layerPremix, 1)});
            april.push_back(rcp);
        }
        Programme(730001, 1, QStringLiteral("Сарвел Март 2025"), kMarch, march);
        Programme(730002, 1, QStringLiteral("Сарвел Апрель 2025"), kApril, april);
        // Task 8: the broiler programmes.
        const std::pair<int, std::pair<int, double>> broilers[] = {
            {419506, {kPremixes[0].ID, 50}}, {419507, {kPremixes[1].ID, 250}}, {419508, {kPremixes[2].ID, 310}}};
        for (const auto& [list, name] : {std::pair{kMarch, QStringLiteral("Бройлер Лунвер 512 Март 2025")},
                                         std::pair{kApril, QStringLiteral("Бройлер Лунвер 512 Апрель 2025")}}) {
            std::vector<int> recipes;
            for (const auto& [prod, premixAndQnt] : broilers) {
                // The share equals the dose of the premix in kPremixes: 1 for product 419506, 0.5
                // for the other two.
                Recipe(++rcp, 21, prod, QStringLiteral("Бройлеры"), 1, list, 1, premixAndQnt.second,
                       {wheat, premixLine(premixAndQnt.first, prod == 419506 ? 1 : 0.5)});
                recipes.push_back(rcp);
            }
            Programme(list == kMarch ? 730003 : 730004, 1, name, list, recipes);
        }
        // Task 8.3: the sow and pig programme.
        const std::tuple<int, double, int, double> sows[] = {
            {12261, 20, kPremixes[4].ID, 0.5}, {12262, 90, kPremixes[5].ID, 1}, {12264, 10, kPremixes[6].ID, 2},
            {12265, 180, kPremixes[7].ID, 1}, {12266, 200, kPremixes[8].ID, 0.5}, {12267, 250, kPremixes[8].ID, 0.5}};
        std::vector<int> sowRecipes;
        for (const auto& [prod, qnt, premix, pct] : sows) {
            Recipe(++rcp, 21, prod, QStringLiteral("Свиньи"), 1, kMarch, 1, qnt, {wheat, premixLine(premix, pct)});
            sowRecipes.push_back(rcp);
        }
        Programme(730005, 1, QStringLiteral("Свиноматки и свиньи"), kMarch, sowRecipes);
        // Task 9: the pig programmes of March, April and May.
        const std::tuple<int, double, int, double, double> pigs[] = {
            {431672, 6, kPremixes[6].ID, 2, 0},       {431673, 80, kPremixes[7].ID, 1, 600},
            {431674, 100, kPremixes[7].ID, 1, 700},   {431675, 200, kPremixes[8].ID, 0.5, 1000},
            {431676, 250, kPremixes[8].ID, 0.5, 1400}, {431726, 20, kPremixes[4].ID, 0.5, 100},
            {431725, 90, kPremixes[5].ID, 1, 500}};
        std::vector<int> pigMarch, pigApril, pigMay;
        // mayQnt is the quantity of the May recipe. The 0 of product 431672 is not stored, because
        // that product is left out after March.
        for (const auto& [prod, qnt, premix, pct, mayQnt] : pigs) {
            Recipe(++rcp, 21, prod, QStringLiteral("TAV"), 1, kMarch, 1, qnt, {wheat, TLine{premix, 0, pct, pct}});
            pigMarch.push_back(rcp);
            // Placed after the March push_back, so March keeps all seven recipes while April and
            // May get six each.
            if (prod == 431672)
                continue;
            Recipe(++rcp, 21, prod, QStringLiteral("TAV апрель"), 1, kApril, 1, qnt, {wheat, TLine{premix, 0, pct, pct}});
            pigApril.push_back(rcp);
            // May has no price list of its own: its recipes use the April list and differ in
            // quantity, 600 instead of 80 for product 431673.
            Recipe(++rcp, 21, prod, QStringLiteral("TAV май"), 1, kApril, 1, mayQnt, {wheat, TLine{premix, 0, pct, pct}});
            pigMay.push_back(rcp);
        }
        Programme(730006, 1, QStringLiteral("TAV Март 2025"), kMarch, pigMarch);
        Programme(730007, 1, QStringLiteral("TAV Апрель 2025"), kApril, pigApril);
        // The one programme here with a limit on a raw: at most 1000 of raw 111110. Without that
        // row the run loses 30 points.
        Programme(730008, 1, QStringLiteral("TAV Май 2025"), kApril, pigMay, {{111110, 1000}});
        // Task 10: six concentrates of other raws.
        for (int i = 0; i < 6; ++i)
            Recipe(++rcp, 23, 700300, QStringLiteral("К-%1").arg(i + 1), 1, kMarch, std::nullopt, 1,
                   {TLine{700201, 0, 100, 100}});
    }

    // Sources() reads ThisApp, so it can be called only after Start has made the application. The
    // check on Online() is not fatal because ASSERT cannot be used in a function that returns a
    // value.
    TTaskScore Run()
    {
        Start();
        EXPECT_TRUE(Online());
        TTaskScore score;
        TExam::Check(Sources(), score);
        return score;
    }
};

} // namespace

TEST_F(MixedFeedExam, TheSolutionScoresFullMarksAndTheRunChangesNothing)
{
    TrainingDatabase();
    Solution();
    Db.reset();
    const QStringList before = Dump();
    const TTaskScore score = Run();
    // The figures in brackets add up to their task, for instance 18 + 90 + 36 = 144 for task 4.
    EXPECT_EQ(score.ScoreString().toStdString(), std::string("1=5, 2=5, 3=171, 4=144 (4.1=18, 4.2=90, 4.3=36), 5=38, 6=104 (6.1=83, "
                                                  "6.2=21), 7=145 (7.1=110, 7.2=35), 8=325, 9=325 (9.1=205, 9.2=55, 9.3=65), "
                                                  "10=96"));
    EXPECT_EQ(score.TotalScore(), kFullMarks);
    // The same again: the run values start anew.
    TTaskScore again;
    TExam::Check(Sources(), again);
    EXPECT_EQ(again.ScoreString().toStdString(), score.ScoreString().toStdString());
    // The application goes before the second dump, so a change made while it closes would be
    // noticed too.
    App.reset();
    EXPECT_EQ(Dump(), before);
}

TEST_F(MixedFeedExam, ADatabaseWithoutTheExamsObjectsScoresNothing)
{
    TrainingDatabase();
    Db.reset();
    const TTaskScore score = Run();
    // Missing objects are no error: the run ends normally with 0 for each task, and the parts are
    // still listed.
    EXPECT_EQ(score.ScoreString().toStdString(), std::string("1=0, 2=0, 3=0, 4=0 (4.1=0, 4.2=0, 4.3=0), 5=0, 6=0 (6.1=0, 6.2=0), "
                                                  "7=0 (7.1=0, 7.2=0), 8=0, 9=0 (9.1=0, 9.2=0, 9.3=0), 10=0"));
    EXPECT_EQ(score.TotalScore(), 0);
}

TEST_F(MixedFeedExam, TheHiddenKeyBringsTheEntryThatShowsThePoints)
{
    TrainingDatabase();
    Solution();
    Db.reset();
    Start();
    ASSERT_TRUE(Online());
    TfmRootAppPanel& w = ShowMainWindow();
    EXPECT_FALSE(w.acExamTestist->isVisible());
    EXPECT_FALSE(w.acExamTestist->isEnabled());
    QTest::keyClick(&w, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    // Fatal, because the click below needs the entry's place in the menu, which a hidden action
    // does not have.
    ASSERT_TRUE(w.acExamTestist->isVisible());
    ASSERT_TRUE(w.acExamTestist->isEnabled());
    EXPECT_FALSE(w.acRacionExamTestist->isVisible());
    EXPECT_EQ(ClickInHelpMenu(w.acExamTestist, "exam-mixed-feed-result").toStdString(),
              (QString::fromUtf8("В результате экзаменационного тестирования количество баллов, которое Вы набрали, равно 1358 "
              "(1=5, 2=5, 3=171, 4=144 (4.1=18, 4.2=90, 4.3=36), 5=38, 6=104 (6.1=83, 6.2=21), 7=145 (7.1=110, 7.2=35), "
              "8=325, 9=325 (9.1=205, 9.2=55, 9.3=65), 10=96)")
                  + ExpectedDatabaseLine()).toStdString());
}

TEST_F(MixedFeedExam, AnErrorEndsTheRunAndTheEntryShowsItInsteadOfAResult)
{
    TrainingDatabase();
    Solution();
    // The switch makes the entry visible for the click at the end. Db stays open here because the
    // lists are changed while the program is running.
    Start({QStringLiteral("-exam")});
    ASSERT_TRUE(Online());
    // The price lists are read on their first use: here before the change.
    ASSERT_TRUE(App->Dictionaries().Get(OwnedDct::PriceListDct));
    // Another March list, made after the program loaded its price lists.
    Sql(QStringLiteral("update HOT_RAW_LISTS set LIST_NAME = 'Март' where HOT_RAW_LIST_ID = ?"), {kMarch});
    // In the database the name now belongs to list 710009, while the lists the program has already
    // loaded still show it on 710001. The run fails on this mismatch after task 5.
    PriceFolderOrList(710009, 1, QStringLiteral("Март 2025"), false);
    TTaskScore score;
    // The score is filled through the reference as the run proceeds, so after the exception it
    // holds what was earned up to then.
    EXPECT_THROW(TExam::Check(Sources(), score), Exception);
    EXPECT_EQ(score.Task5, 38) << "the tasks before the failing one keep their points";
    EXPECT_EQ(score.Task6_1, 0);
    TfmRootAppPanel& w = ShowMainWindow();
    const QString shown = ClickInHelpMenu(w.acExamTestist, "exam-mixed-feed-error");
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_FALSE(shown.startsWith(QStringLiteral("В результате"))) << shown.toStdString();
}

// The main window's exam entries before any exam runs.
class ExamEntries : public ExamDbTest {};

// The switches that show the entries: a dash and the name, in any case, as a whole argument.
TEST_F(ExamEntries, AppearOnlyWithTheirSwitches)
{
    const struct {
        QStringList Args;
        bool MixedFeed, Racion;
    } cases[] = {{{}, false, false},
                 {{QStringLiteral("-exam")}, true, false},
                 {{QStringLiteral("-EXAM")}, true, false},
                 {{QStringLiteral("/exam")}, false, false},
                 {{QStringLiteral("-exam:1")}, false, false},
                 {{QStringLiteral("-exam_racion")}, false, true},
                 {{QStringLiteral("-Exam_Racion"), QStringLiteral("-exam")}, true, true}};
    for (const auto& c : cases) {
        Start(c.Args);
        ASSERT_TRUE(Online());
        // Built after Start, so that it sees the switches of this case, and destroyed at the end
        // of the pass, before the next Start.
        TfmRootAppPanel w;
        EXPECT_EQ(w.acExamTestist->isVisible(), c.MixedFeed) << c.Args.join(' ').toStdString();
        EXPECT_EQ(w.acExamTestist->isEnabled(), c.MixedFeed) << c.Args.join(' ').toStdString();
        EXPECT_EQ(w.acRacionExamTestist->isVisible(), c.Racion) << c.Args.join(' ').toStdString();
        EXPECT_EQ(w.acRacionExamTestist->isEnabled(), c.Racion) << c.Args.join(' ').toStdString();
    }
}

// One mistake on the full solution and the points it costs.
struct TMistake {
    // Becomes part of the test's name, for which GoogleTest accepts letters, digits and
    // underscores.
    const char* Name;
    // A UTF-16 literal, as some statements contain Cyrillic text. It runs without parameters on
    // the finished solution, so ids are written out in it.
    const char16_t* Sql;
    // Points missing from the total; 0 marks a deviation that the tolerance has to let pass.
    int Lost;
};

class MixedFeedMistakes : public MixedFeedExam, public ::testing::WithParamInterface<TMistake> {};

TEST_P(MixedFeedMistakes, CostThePointsOfTheirChecks)
{
    TrainingDatabase();
    Solution();
    Sql(QString::fromUtf16(GetParam().Sql));
    Db.reset();
    const TTaskScore score = Run();
    // The total alone is compared; the score string printed on failure shows which task lost the
    // points.
    EXPECT_EQ(score.TotalScore(), kFullMarks - GetParam().Lost) << score.ScoreString().toStdString();
}

// Losses in more than one task are written as sums: in 171 + 18 the 18 is two enzyme rows for each
// of nine premixes. The subqueries find rows by the order in which Solution wrote them: the first
// recipe of programme 730003 is 720010.
INSTANTIATE_TEST_SUITE_P(
    SingleMistakes, MixedFeedMistakes,
    ::testing::Values(
        // 1: the enterprise's full name left empty.
        TMistake{"EnterpriseWithoutItsFullName", u"update CLIENTS_DICT set CLIENT_FNAME = '' where CLIENT_ID = 1", 5},
        // 2: the client's name without its quotes.
        TMistake{"ClientWithoutQuotes", u"update CLIENTS_DICT set CLIENT_NAME = 'ООО Торлина' where CLIENT_ID = 700", 5},
        // 3: the enzyme under another short name: task 3 and its two rows of each premix in 4.3.
        TMistake{"EnzymeNotFound", u"update RAW_DICT_RAW_LNG set RAW_SHORT_NAME = 'Фермент' where RAW_ID = 700001", 171 + 18},
        TMistake{"EnzymePointOff",
                 u"update RAW_QLT_TENSOR_VALUES set COEFF = 65601 where DOSE = 50 and RQTQ_ID = (select min(RQTQ_ID) from "
                 u"RAW_QLT_TENSOR_QLT)",
                 5},
        // 4: a premix under a wrong name: its 16 points of task 4 and its line in the broiler starter (8.1).
        TMistake{"PremixNameWrong", u"update RAW_DICT_LNG set RAW_NAME = 'Бройлер старт' where RAW_ID = 700011", 16 + 10},
        TMistake{"PremixConcentrationNotExact", u"update RAW_DICT_RAW set PRMX_CONC = 0.5000001 where RAW_ID = 700012", 1},
        TMistake{"PremixWithoutCarrier", u"delete from RAW_NESTED_INGRS where RAW_ID = 700013 and NESTED_ING_ID = 127", 2},
        // 5: the product without its code still has its norms found by name.
        TMistake{"ProductWithoutItsCode", u"update PROD_DICT set KPROD = null where RAW_ID = 419509", 5},
        TMistake{"EnergyNormOffByMoreThanTheTolerance",
                 u"update PRODQREQ set QLT_MIN = 310.00001 where QLT_ID = 123 and QLT_ID_2 is null", 1},
        TMistake{"EnergyNormWithinTheTolerance",
                 u"update PRODQREQ set QLT_MIN = 310.0000005 where QLT_ID = 123 and QLT_ID_2 is null", 0},
        // 6: a March price off: its point in 6.1 and the April price built on it in 6.2.
        TMistake{"MarchPriceOff", u"update HOT_RAW_LIST set PRICE = 15001 where HOT_RAW_LIST_ID = 710001 and RAW_ID = 700101", 3},
        // The April list misnamed: 6.2 whole, and the April price list of 7.2, 8.2 and 9.2.
        TMistake{"AprilListMisnamed", u"update HOT_RAW_LISTS set LIST_NAME = 'Апрель' where HOT_RAW_LIST_ID = 710002", 21 + 30},
        // 7 to 10.
        TMistake{"LayerRecipeNotOptimal", u"update RCPLIST set CALC_STATE = 0 where RCP_ID = 720001", 5},
        TMistake{"BroilerQuantityWrong",
                 u"update RCPLIST set QNT = 51 where RCP_ID = (select min(RCP_ID) from FEED_PRG_RCP where FEED_PRG_ID = 730003)", 5},
        TMistake{"SowRecipeWithTwoPremixes",
                 u"update RCPREP set RAW_ID = 700011, RAW_MIN = 1, RAW_MAX = 1, RAW_PERCENT = 1 where RAW_ID = 700101 and RCP_ID "
                 u"= (select min(RCP_ID) from FEED_PRG_RCP where FEED_PRG_ID = 730005)",
                 10},
        TMistake{"MayLimitMissing", u"delete from FEED_PRG_RAW_LIST where FEED_PRG_ID = 730008", 30},
        TMistake{"ConcentrateWithAForbiddenRaw",
                 u"update RCPREP set RAW_ID = 111110 where RCP_ID = (select min(DOC_ID) from DOC_DCT where DOC_TYPE_ID = 23)", 1}),
    [](const ::testing::TestParamInfo<TMistake>& info) { return std::string(info.param.Name); });
