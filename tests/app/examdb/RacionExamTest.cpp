// The ration exam on a training database: what a good trainee leaves scores
// full marks, each single mistake loses the points of its check, a database
// without the exam's objects scores nothing, a ration that cannot be opened
// costs its task only, and a run changes nothing in the database.
#include "ExamDbFixture.h"

#include "platform/firebird/FbTransaction.h"
#include "recipes/data/RcpStorage.h"
#include "recipes/model/RacionFactorialEngine.h"
#include "recipes/model/RacionRcpData.h"
#include "recipes/model/RcpQltRelation.h"
#include "recipes/model/RcpRaw.h"

namespace {

// Raws of the training database.
constexpr int kAdditive = 701001, kStraw = 701002, kWater = 701003, kHay = 701004, kMolasses = 701005, kWheat = 701006;
// The trainee's.
constexpr int kLactation = 701101, kYoung = 701102, kDry = 701103, kMaize = 701104, kLucerne = 701105;
// The mistakes table below repeats these ids and those of the raws as literals in its SQL, for
// example CLIENT_ID = 701 and HOT_RAW_LIST_ID = 711001. A number changed here must be changed
// there too, or the statement hits no row and the mistake is never made.
constexpr int kFarm = 701, kFolder = 711000, kList = 711001, kGroup = 712000;

// The fixture prepares the exam in two stages. Solution() writes what can be inserted before the
// program starts; Rations() goes through the recipe model and therefore needs the program running.
// StartOnSolution() keeps that order, while Run() only starts the program and checks whatever the
// database holds.
class RacionExam : public ExamDbTest {
protected:
    // The training database of the ration exam, as the build makes it.
    void TrainingDatabase() { UseTrainingDb(TExamTrainingDb::RacionFileName()); }

    // Clients and raws come first, because the price list written after them refers to the farm
    // and to the trainee's raws.
    void Solution()
    {
        // Client 1 is the enterprise itself. The first score, 5 points, hangs on its name, as
        // EnterpriseNotRenamed shows.
        Client(1, QStringLiteral("ООО «Сарвел-Агро»"), QStringLiteral("ООО «Сарвел-Агро»"));
        // Straight quotes and capitals agree with the name the task gives.
        Client(kFarm, QStringLiteral("ООО \"БЕЛЬТАРА 2024\""), QStringLiteral("ООО \"Бельтара 2024\""));
        // The pairs are quality id and value. Taking quality 74 away from this premix costs one
        // point of the 15 for task 3.
        Raw(kLactation, QStringLiteral("Премикс для лактирующих коров"), QStringLiteral("Премикс для лактирующих коров"),
            {{82, 400}, {74, 2500}}, true);
        // Unlike the lactation premix, this one is all or nothing: without its quality 77 the
        // whole task drops from 15 to 0.
        Raw(kYoung, QStringLiteral("Премикс для молодняка"), QStringLiteral("Премикс для молодняка"),
            {{82, 500}, {83, 100}, {84, 5000}, {72, 750}, {74, 6000}, {73, 6000}, {75, 50}, {76, 100}, {77, 30}, {71, 3000}}, true);
        Raw(kDry, QStringLiteral("Премикс Сухостой"), QStringLiteral("Премикс Сухостой"), {{82, 600}, {74, 3000}}, true);
        // Quality 7 is the protein that SilageProteinOff raises from 2.4 to 2.5, which is already
        // enough to lose one of the 4 points.
        Raw(kMaize, QStringLiteral("Силос кукурузный Бельтара"), QStringLiteral("Силос кукурузный Бельтара"),
            {{18, 35}, {7, 2.4}, {11, 1.1}, {10, 6.2}, {185, 0.7}});
        Raw(kLucerne, QStringLiteral("Сенаж люцерны Бельтара"), QStringLiteral("Сенаж люцерны Бельтара"),
            {{18, 45}, {7, 7.1}, {11, 2.2}, {10, 11.5}, {185, 1.3}});
        PriceList();
        // SaveRation() puts each ration into this document group, so the group has to exist before
        // Rations() runs.
        Sql(QStringLiteral("insert into DOC_GROUPS (DOC_GROUP_ID, PARENT, DOC_GROUP_NAME, SEQUENCE_ID) values (?, 5, ?, 1)"),
            {kGroup, QStringLiteral("Бельтара 2024")});
        // The counter is raised before use, so the recipes get the ids 713001 to 713004 and the
        // names КК-713001 to КК-713004.
        int conc = 713000;
        // The list holds four comments for three yield levels, because the medium one is present
        // in both spellings.
        for (const char16_t* comment : {u"Концентрат для высокопродуктивных коров", u"Концентрат для среднопродуктивных коров",
                                        u"Концентрат для среднепродуктивных коров", u"Концентрат для низкопродуктивных коров"}) {
            ++conc;
            Recipe(conc, 23, 101, QStringLiteral("КК-%1").arg(conc), 1, kList, std::nullopt, 1, {TLine{kWheat, 0, 100, 100}},
                   QString::fromUtf16(comment));
        }
    }

    // The folder is written before the list that names it as parent, and the list before its rows.
    // The fifth score, 81 points, depends on this tree: a list moved out of the folder loses one
    // point, a renamed folder loses all 81 and also takes points from the sixth and seventh
    // scores.
    void PriceList()
    {
        PriceFolderOrList(kFolder, 1, QStringLiteral("КРС"), true);
        // The list belongs to the farm client. When the farm's name is not recognised, the list
        // loses a point as well as the client its five.
        PriceFolderOrList(kList, kFolder, QStringLiteral("Ноябрь 2024"), false, kFarm);
        // The first set of values is for the raw as fed, the second for its dry matter, where
        // quality 18 becomes 100. At 87 % dry matter, 11.3 of quality 7 gives 11.3 / 0.87, about
        // 13.
        PriceRow(kList, kWheat, 9000, {{18, 87}, {7, 11.3}}, {{18, 100}, {7, 13}});
        // Empty braces mean that the row carries a price and no values. The two sets must agree
        // with each other: for the lucerne 19.7 * 0.45 = 8.865, for the maize 6.8 * 0.35 = 2.38.
        const std::tuple<int, double, TValues, TValues> rows[] = {
            {701201, 9000, {}, {}},
            {701202, 12000, {{18, 89}, {7, 8.5}}, {{18, 100}, {7, 9.5}}},
            {701203, 7000, {}, {}},
            {701204, 55000, {{7, 45}}, {{7, 50}}},
            {701205, 25000, {{7, 34}, {10, 20}}, {{7, 38}, {10, 23}}},
            {701206, 30000, {{7, 36}, {10, 8}, {9, 12}}, {{7, 40}, {10, 9}, {9, 13}}},
            {701207, 7000, {{18, 25}, {7, 6.75}, {10, 3.75}}, {{18, 100}, {7, 27}, {10, 15}}},
            {kMolasses, 5000, {}, {}},
            {701208, 5000, {}, {}},
            {701209, 3500, {}, {}},
            {701210, 37000, {}, {}},
            {kWater, 50, {}, {}},
            {701211, 45000, {}, {}},
            {701212, 4500, {{18, 35}}, {{18, 100}}},
            {kLucerne, 4500, {{18, 45}, {7, 8.865}, {63, 15.975}, {176, 320.85}}, {{18, 100}, {7, 19.7}, {63, 35.5}, {176, 713}}},
            {kMaize, 4000, {{18, 35}, {7, 2.38}, {63, 10.22}, {176, 316.4}}, {{18, 100}, {7, 6.8}, {63, 29.2}, {176, 904}}},
            {kHay, 4500, {}, {}},
            {kStraw, 600, {}, {}},
            {kDry, 80000, {}, {}},
            {kLactation, 90000, {}, {}},
            {kYoung, 70000, {}, {}}};
        for (const auto& [raw, price, values, inDM] : rows)
            PriceRow(kList, raw, price, values, inDM);
    }

    // A ration made with the ration model, as the editor saves it.
    struct TCow {
        // Rations() fills this structure by position, so a field added or moved in the middle
        // would shift the numbers after it, often without a compile error. Number is saved as
        // STRNUM, by which the SQL of the tests finds a ration.
        QString Number;
        bool Dry = false;
        // Read for dry cows only; the yield, milk and day fields are read for the others only.
        int Phase = 0;
        double BodyWeight = 0, Udoi = 0, MilkFat = 0, MilkProtein = 0, StelDay = 0, OtelDay = 0, GrowthSpeed = 0;
        // Raw id and kilograms. The order of the elements becomes the order of the lines in the
        // saved ration.
        std::vector<std::pair<int, double>> Lines;
        // False leaves out the relation of qualities 176 and 18; the relation of 49 and 50 is
        // added either way.
        bool ProteinRatio = true;
        int CalcState = 1;
    };
    // Builds one ration in a transaction of its own and returns its id. It uses the application's
    // main database and recipe context, so the program must have been started.
    int SaveRation(const TCow& c)
    {
        TFbTransaction tran(AppContext().MainDatabase());
        tran.StartTransaction();
        auto rcp = TAbstRcpData::CreateNewRecipe<TRacionRcpData>(ProgramRcpContext(), &tran, 101, 24);
        rcp->Doc().STRNUM = c.Number;
        rcp->Doc().MixerVolume = 4;
        // The group and the price list are those Solution() wrote, which ties the ration to the
        // trainee's own prices.
        rcp->Header().SetDocGroupID(kGroup);
        rcp->Header().SetHotRawListID(kList);
        TRacionFactorialEngine& cow = rcp->FactorialEngine();
        cow.SetBeastType(rbtKorova);
        cow.SetCalcMethod(3);
        cow.SetBodyWeight(c.BodyWeight);
        cow.SetGrowthSpeed(c.GrowthSpeed);
        cow.SetIsDryCow(c.Dry);
        // A dry cow gives no milk, so only its phase is set, and the zeros that Rations() passes
        // for yield, fat and protein never reach the model.
        if (c.Dry)
            cow.SetDryCowPhase(c.Phase);
        else {
            cow.SetUdoi(c.Udoi);
            cow.SetMilkFat(c.MilkFat);
            cow.SetMilkProtein(c.MilkProtein);
            cow.SetStelDay(c.StelDay);
            cow.SetOtelDay(c.OtelDay);
        }
        // The lines in the order the trainee arranged them.
        int sequence = 0;
        // Sequence numbers start at 1: hay gets 1, straw 2 and lucerne 3 in a lactating ration.
        // HaylageBeforeStraw gives the straw 100 instead, which moves it behind the haylage and
        // halves the last score.
        for (const auto& [raw, kg] : c.Lines) {
            TRcpRaw* line = rcp->AddIngredient(raw, kList, 0);
            // The percent setter receives kilograms here. The lines therefore need not add up to
            // 100: those of a lactating ration make 98.3.
            line->SetRawPct(kg);
            line->SetRcpRawSequenceID(++sequence);
        }
        // Each pair is the two qualities of one relation, and each relation is marked as balanced.
        for (const auto& [a, b] : c.ProteinRatio ? std::vector<std::pair<int, int>>{{49, 50}, {176, 18}}
                                                 : std::vector<std::pair<int, int>>{{49, 50}})
            rcp->AddQltRelConstraint(a, b)->SetBalanced(true);
        // As the optimiser left it.
        rcp->Calc().SetCalcState(static_cast<TCalcState>(c.CalcState), true);
        TRcpStorage::Save(*rcp);
        // Firebird shows uncommitted rows to no other transaction, so the ration has to be
        // committed before sections, a programme or the exam can refer to it.
        tran.Commit();
        return rcp->RcpID();
    }
    // The rations of tasks 6, 7 and 9, the ration programme of task 8.
    void Rations()
    {
        // All three lactating rations share these lines and differ only in the animal. Straw
        // stands before haylage, and there is a single premix with a share; the mistakes table
        // breaks each of these conditions in turn.
        const std::vector<std::pair<int, double>> lactating{{kHay, 2},     {kStraw, 1},  {kLucerne, 8}, {kMolasses, 1},
                                                            {kWheat, 6},   {kLactation, 0.2}, {kAdditive, 0.1},
                                                            {kMaize, 20},  {kWater, 60}};
        // 13 kg of dry matter: 8 kg of hay at 85 %, 6 kg of haylage at 45 %, 10 kg of silage at 35 %.
        const std::vector<std::pair<int, double>> dry{{kHay, 8}, {kLucerne, 6}, {kDry, 0.2}, {kMaize, 10}, {kWater, 40}};
        // Several tests look this ration up by its exact number. Renamed, it leaves 7 of the 50
        // points of task 6; found but not loadable, it leaves none.
        SaveRation({QStringLiteral("Высокопродуктивные 40 кг"), false, 0, 650, 40, 3.7, 3.2, 0, 70, 0, lactating});
        // The id is kept because the sections below are attached to this ration.
        Middle = SaveRation({QStringLiteral("Среднепродуктивные 30 кг"), false, 0, 600, 30, 3.8, 3.3, 70, 180, 0, lactating});
        SaveRation({QStringLiteral("Низкопродуктивные 20 кг"), false, 0, 650, 20, 4.2, 3.5, 150, 250, 0, lactating});
        // The first dry ration is saved with calculation state 2, the second with the default 1.
        SaveRation({QStringLiteral("Сухостой 1"), true, 1, 650, 0, 0, 0, 0, 0, 500, dry, false, 2});
        SaveRation({QStringLiteral("Сухостой 2"), true, 2, 680, 0, 0, 0, 0, 0, 700, dry, false});
        // Exactly three sections are expected: a fourth, even with no heads, takes the last score
        // from 20 to 15.
        for (int heads : {120, 110, 90})
            Sql(QStringLiteral("insert into SECTIONS (SECTION_ID, RACION_ID, SECTION_NAME, HEAD_NUMBER) values (gen_id(SECTIONS_GEN, 1), "
                               "?, ?, ?)"),
                {Middle, QStringLiteral("Секция %1").arg(heads), heads});
        std::vector<int> programme;
        // The programme needs five rations; with one removed its score falls from 10 to 7.
        for (int i = 0; i < 5; ++i)
            programme.push_back(SaveRation({QStringLiteral("Ноябрь %1").arg(i + 1), false, 0, 650, 30, 3.6, 3.1, 0, 100, 0,
                                            {{kHay, 2}, {kWater, 50}}}));
        Programme(714001, 2, QStringLiteral("Ноябрь БЕЛЬТАРА"), kList, programme);
    }

    TRacionExamScore Run()
    {
        Start();
        // EXPECT is used because the fatal ASSERT macros return without a value and do not compile
        // in a function that returns one.
        EXPECT_TRUE(Online());
        return TRacionExam::Check(Sources());
    }
    // The database prepared in full, the program started on it.
    void StartOnSolution(const QStringList& args = {})
    {
        TrainingDatabase();
        Solution();
        Start(args);
        // If the program is not online, this leaves the helper before any ration is saved.
        ASSERT_TRUE(Online());
        Rations();
    }

    // Id of the medium-yield ration, 0 until Rations() has saved it.
    int Middle = 0;
};

} // namespace

TEST_F(RacionExam, TheSolutionScoresFullMarksTwiceAlikeAndTheRunChangesNothing)
{
    StartOnSolution();
    // The dump is taken after the rations are saved and before the first check, so a difference at
    // the end can only come from the two checks.
    const QStringList before = Dump();
    const TRacionExamScore score = TRacionExam::Check(Sources());
    EXPECT_EQ(score.ScoreString().toStdString(), "5, 5, 15, 4, 81, 50, 182, 10, 20");
    // 5 + 5 + 15 + 4 + 81 + 50 + 182 + 10 + 20 = 372.
    EXPECT_EQ(score.TotalScore(), 372);
    const std::string first = score.ScoreString().toStdString();
    EXPECT_EQ(TRacionExam::Check(Sources()).ScoreString().toStdString(), first);
    EXPECT_EQ(Dump(), before);
}

TEST_F(RacionExam, ADatabaseWithoutTheExamsObjectsScoresNothing)
{
    TrainingDatabase();
    const TRacionExamScore score = Run();
    EXPECT_EQ(score.ScoreString().toStdString(), "0, 0, 0, 0, 0, 0, 0, 0, 0");
}

TEST_F(RacionExam, ARationThatCannotBeOpenedCostsItsTaskOnly)
{
    StartOnSolution();
    // The high-yield ration's recipe row is gone: its document is still found, its module cannot load it.
    Sql(QStringLiteral("delete from RCPLIST where RCP_ID = (select DOC_ID from DOC_DCT where STRNUM = ?)"),
        {QStringLiteral("Высокопродуктивные 40 кг")});
    const TRacionExamScore score = TRacionExam::Check(Sources());
    EXPECT_EQ(score.FTask6, 0);
    // Only the sixth number differs from the full marks, so the failure to load did not stop the
    // tasks checked after it.
    EXPECT_EQ(score.ScoreString().toStdString(), "5, 5, 15, 4, 81, 0, 182, 10, 20");
}

TEST_F(RacionExam, TheMainWindowsEntryShowsThePointsWithTheirBreakdown)
{
    // With this argument the window offers the ration exam's entry and hides the other exam's.
    StartOnSolution({QStringLiteral("-exam_racion")});
    TfmRootAppPanel& w = ShowMainWindow();
    EXPECT_FALSE(w.acExamTestist->isVisible());
    ASSERT_TRUE(w.acRacionExamTestist->isVisible());
    ASSERT_TRUE(w.acRacionExamTestist->isEnabled());
    EXPECT_EQ(ClickInHelpMenu(w.acRacionExamTestist, "exam-racion-result").toStdString(),
              (QString::fromUtf8("В результате экзаменационного тестирования количество баллов, которое Вы набрали, равно 372 "
              "(5, 5, 15, 4, 81, 50, 182, 10, 20)")
                  + ExpectedDatabaseLine()).toStdString());
}

struct TRacionMistake {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores, as GoogleTest requires.
    const char* Name;
    const char16_t* Sql;
    // All nine scores, not just the one aimed at, so that a mistake that costs points elsewhere is
    // noticed too.
    const char* Scores;
};

class RacionMistakes : public RacionExam, public ::testing::WithParamInterface<TRacionMistake> {};

TEST_P(RacionMistakes, CostThePointsOfTheirChecks)
{
    StartOnSolution();
    Sql(QString::fromUtf16(GetParam().Sql));
    // The program that saved the rations is closed before Run() starts a new one, so the exam
    // reads the changed database afresh.
    App.reset();
    EXPECT_EQ(Run().ScoreString().toStdString(), GetParam().Scores);
}

// Each row spoils the full solution in one place, and the loss is read against 5, 5, 15, 4, 81,
// 50, 182, 10, 20. NoFolderKRS, for instance, costs 81 + 5 + 20 = 106 points.
// SecondPremixWithoutAShare is the counter-example: it changes the database and must cost nothing.
INSTANTIATE_TEST_SUITE_P(
    SingleMistakes, RacionMistakes,
    ::testing::Values(
        TRacionMistake{"EnterpriseNotRenamed",
                       u"update CLIENTS_DICT set CLIENT_NAME = 'ООО \"Велантис\"', CLIENT_FNAME = 'ооо велантис' where CLIENT_ID = 1",
                       "0, 5, 15, 4, 81, 50, 182, 10, 20"},
        // A dash before the year: no farm client, and the price list is not the farm's.
        TRacionMistake{"FarmNameWithADash", u"update CLIENTS_DICT set CLIENT_NAME = 'ООО «Бельтара-2024»' where CLIENT_ID = 701",
                       "5, 0, 15, 4, 80, 50, 182, 10, 20"},
        // A young-stock premix without selenium fails the whole task 3.
        TRacionMistake{"YoungStockPremixWithoutSelenium", u"delete from RAW_QLT where RAW_ID = 701102 and QLT_ID = 77",
                       "5, 5, 0, 4, 81, 50, 182, 10, 20"},
        TRacionMistake{"LactationPremixWithoutManganese", u"delete from RAW_QLT where RAW_ID = 701101 and QLT_ID = 74",
                       "5, 5, 14, 4, 81, 50, 182, 10, 20"},
        TRacionMistake{"SilageProteinOff", u"update RAW_QLT set QLT_VAL = 2.5 where RAW_ID = 701104 and QLT_ID = 7",
                       "5, 5, 15, 3, 81, 50, 182, 10, 20"},
        TRacionMistake{"PriceListOutsideTheFolder", u"update HOT_RAW_LISTS set PARENT = 1 where HOT_RAW_LIST_ID = 711001",
                       "5, 5, 15, 4, 80, 50, 182, 10, 20"},
        TRacionMistake{"NoFolderKRS", u"update HOT_RAW_LISTS set LIST_NAME = 'Коровы' where HOT_RAW_LIST_ID = 711000",
                       "5, 5, 15, 4, 0, 45, 162, 10, 20"},
        TRacionMistake{"WheatPriceOff", u"update HOT_RAW_LIST set PRICE = 9000.01 where HOT_RAW_LIST_ID = 711001 and RAW_ID = 701006",
                       "5, 5, 15, 4, 80, 50, 182, 10, 20"},
        TRacionMistake{"HighYieldRationMissing",
                       u"update DOC_DCT set STRNUM = 'Высокопродуктивные' where STRNUM = 'Высокопродуктивные 40 кг'",
                       "5, 5, 15, 4, 81, 7, 182, 10, 20"},
        TRacionMistake{"ProgrammeOfFourRations",
                       u"delete from FEED_PRG_RCP where FEED_PRG_ID = 714001 and RCP_ID = (select max(RCP_ID) from FEED_PRG_RCP "
                       u"where FEED_PRG_ID = 714001)",
                       "5, 5, 15, 4, 81, 50, 182, 7, 20"},
        TRacionMistake{"FourSections", u"insert into SECTIONS (SECTION_ID, RACION_ID, HEAD_NUMBER) select gen_id(SECTIONS_GEN, 1), "
                                       u"RACION_ID, 0 from SECTIONS where HEAD_NUMBER = 90",
                       "5, 5, 15, 4, 81, 50, 182, 10, 15"},
        // A second premix with a share breaks the premix-only check of the high-yield ration; one without a share does not.
        TRacionMistake{"SecondPremixWithAShare",
                       u"insert into RCPREP (RCPREP_ID, RCP_ID, RAW_ID, RAW_PERCENT, RAW_MIN, RAW_MAX, SEQUENCE_ID) select 990001, "
                       u"DOC_ID, 701102, 0.1, 0, 0, 99 from DOC_DCT where STRNUM = 'Высокопродуктивные 40 кг'",
                       "5, 5, 15, 4, 81, 47, 182, 10, 20"},
        TRacionMistake{"SecondPremixWithoutAShare",
                       u"insert into RCPREP (RCPREP_ID, RCP_ID, RAW_ID, RAW_PERCENT, RAW_MIN, RAW_MAX, SEQUENCE_ID) select 990001, "
                       u"DOC_ID, 701102, 0, 0, 0, 99 from DOC_DCT where STRNUM = 'Высокопродуктивные 40 кг'",
                       "5, 5, 15, 4, 81, 50, 182, 10, 20"},
        TRacionMistake{"HaylageBeforeStraw",
                       u"update RCPREP set SEQUENCE_ID = 100 where RAW_ID = 701002 and RCP_ID = (select DOC_ID from DOC_DCT where "
                       u"STRNUM = 'Среднепродуктивные 30 кг')",
                       "5, 5, 15, 4, 81, 50, 182, 10, 10"}),
    [](const ::testing::TestParamInfo<TRacionMistake>& info) { return std::string(info.param.Name); });
