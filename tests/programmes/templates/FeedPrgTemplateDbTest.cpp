// The delivered feed-programme templates: loaded from the distribution
// database, saved in one transaction (a failure halfway leaves the stored
// template as it was and the edit can be saved again), bad input refused,
// and the programmes they make: the broiler phases give three compound
// feeds that optimise to their reference costs, the dairy herd's stages
// give rations whose engines take the stages' parameters.
#include "tests/programmes/templates/FeedPrgTemplateFixture.h"

#include "programmes/RacionFeedPrgDM.h"
#include "recipes/model/RacionRcpData.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/optimisation/OptimizeRecipe.h"
#include "recipes/optimisation/SOptimizer.h"

#include <cmath>

namespace {

// Follows a feed-programme template from the database through edits and saving to the recipes it
// makes. The tests take the loaded template from Template(), change it in memory, and compare it
// through Describe with what StoredTemplates() gives, so that the edited and the stored state are
// kept apart. MakeRecipes turns the phases, in their order, into the recipes of a programme, which
// are then optimised or compared with the feeding norms. The programme tests work in a transaction
// of their own, and what they save lasts only once that is committed.
class FeedPrgTemplateDbTest : public TFeedPrgTemplateFixture {};

// Covers the broiler template in full and the dairy one by its main points, then the list behind
// an enumerated parameter.
TEST_F(FeedPrgTemplateDbTest, TheDeliveredTemplatesLoadWithTheirPhasesGroupsAndEnumeratedValues)
{
    ASSERT_EQ(Templates().Count(), 2);
    // Describe writes the template on the first line, a phase indented by two blanks and its
    // values by four as parameter=value. So "1=0.45" under "Старт" is parameter 1 of that phase,
    // and one comparison covers names, IDs, values and order.
    EXPECT_EQ(Describe(Template(kBroilerTemplate)),
              (QStringList{QStringLiteral("1|Бройлеры: старт, рост, финиш|2|25|0"), QStringLiteral("  1|Старт|25|2101|0"),
                           QStringLiteral("    1=0.45"), QStringLiteral("    2=40"), QStringLiteral("  2|Рост|25|2102|10"),
                           QStringLiteral("    1=1.4"), QStringLiteral("    2=75"), QStringLiteral("  3|Финиш|25|2103|20"),
                           QStringLiteral("    1=2.6"), QStringLiteral("    2=90")}));
    const TFeedPrgTemplate& dairy = Template(kDairyTemplate);
    EXPECT_EQ(dairy.TemplateItemList().size(), 4u);
    EXPECT_EQ(dairy.CalcMethodName(), QStringLiteral("Нормы по чистой энергии лактации"));
    EXPECT_EQ(dairy.TemplateItemList()[3]->BeastName(), QStringLiteral("Коровы сухостойные"));
    // The addresses are compared: the search by name must give the very object of the list, not an
    // equal copy.
    EXPECT_EQ(Templates().GetByName(QStringLiteral("Дойное стадо: фазы лактации")), &dairy);
    EXPECT_EQ(Templates().GetGroup(3)->Name(), QStringLiteral("Крупный рогатый скот"));
    // Each parameter once, in the order of first appearance.
    EXPECT_EQ(dairy.GetAllRows(), (std::vector<int>{1, 8, 11, 12, 13, 14, 10, 18}));
    // Parameter 14 has the values 0, 1 and 2. The test of bad input relies on this list when it
    // offers 7 and 1.5.
    const TRcpEnumParam* housing = AppRcpEnumParamList(App)->GetByParamID(14);
    ASSERT_NE(housing, nullptr);
    EXPECT_EQ(housing->ValueEnumIDList(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(housing->NameOf(2), QStringLiteral("Беспривязное"));
    // Loading sets the same properties as an edit does, yet must not leave the template marked as
    // changed.
    EXPECT_FALSE(dairy.HasUnsavedChanges());
}

// The failure is raised inside the database, so it strikes while the save is under way. Checked
// are the stored rows, which must be the old ones, and the object in memory, which must keep the
// edit and still count it as unsaved.
TEST_F(FeedPrgTemplateDbTest, ASaveFailingHalfwayLeavesTheStoredTemplateAsItWasAndCanBeRepeated)
{
    TFeedPrgTemplate& tpl = Template(kBroilerTemplate);
    // Taken before the first edit, to compare the stored template with after the failed save.
    const QStringList stored = Describe(tpl);
    // The database refuses a value of -1 (a fault that comes after the
    // template's own row, the deleted phase and the first values are written).
    ExecFIBSQLCommit(Rcp.Copy.Db.get(),
                     QStringLiteral("create exception E_TPL_FAULT 'injected'"));
    ExecFIBSQLCommit(Rcp.Copy.Db.get(),
                     QStringLiteral("create trigger TPL_FAULT for FEED_PRG_TPL_ITM_ROW before insert or update as begin "
                                    "if (new.VAL = -1) then exception E_TPL_FAULT; end"));
    tpl.SetName(QStringLiteral("Бройлеры, две фазы"));
    // The deleted phase leaves the list at once, so index 0 is now the second phase and index 1
    // the third. The IDs are read after the deletion for that reason.
    tpl.TemplateItemList()[0]->Delete();
    const int grower = tpl.TemplateItemList()[0]->ID();
    const int finisher = tpl.TemplateItemList()[1]->ID();
    tpl.SetValue(grower, 1, 1.5);
    // The value the trigger refuses, put into the last phase so that other changes are written
    // before it.
    tpl.SetValue(finisher, 2, -1);
    EXPECT_ANY_THROW(tpl.Save(nullptr));
    EXPECT_EQ(Describe(*StoredTemplates()->GetByID(kBroilerTemplate)), stored);
    EXPECT_TRUE(tpl.HasUnsavedChanges());

    // Mended, the same edit is saved whole.
    tpl.SetValue(finisher, 2, 95);
    EXPECT_TRUE(tpl.Save(nullptr));
    EXPECT_FALSE(tpl.HasUnsavedChanges());
    // The first phase is gone and the others keep their IDs 2 and 3. Of the values only 1=1.5 and
    // 2=95 differ from the delivered ones.
    EXPECT_EQ(Describe(*StoredTemplates()->GetByID(kBroilerTemplate)),
              (QStringList{QStringLiteral("1|Бройлеры, две фазы|2|25|0"), QStringLiteral("  2|Рост|25|2102|10"),
                           QStringLiteral("    1=1.5"), QStringLiteral("    2=75"), QStringLiteral("  3|Финиш|25|2103|20"),
                           QStringLiteral("    1=2.6"), QStringLiteral("    2=95")}));
}

// Makes a template from nothing, stores it and reads it back, then changes the kind of animal of
// its phase.
TEST_F(FeedPrgTemplateDbTest, ANewTemplateIsStoredAndAKindChangeBringsItsParameters)
{
    std::unique_ptr<TAbstDctObject> made = Template(kDairyTemplate).CreateNew(&Templates(), 3);
    // CreateNew hands over an object that no list owns yet. Attach takes the ownership and gives
    // back a plain pointer, which is used from here on.
    auto* tpl = static_cast<TFeedPrgTemplate*>(Templates().Attach(std::move(made)));
    tpl->SetName(QStringLiteral("Тёлки"));
    TFeedPrgTemplateItem* phase = tpl->NewItem(QStringLiteral("Случной возраст"), 18);
    // Kind 18 is cattle: the parameters of kind 4 (body weight, daily gain, housing).
    EXPECT_EQ(tpl->GetAllRows(), (std::vector<int>{1, 2, 14}));
    phase->SetProdID(101);
    tpl->SetValue(phase->ID(), 1, 380);
    // An invalid QVariant removes the parameter's row instead of storing a zero, so the lookup
    // gives null. The comparison with the stored template below covers this absence too.
    tpl->SetValue(phase->ID(), 2, QVariant()); // no daily gain
    EXPECT_EQ(phase->GetRowByParamID(2), nullptr);
    EXPECT_TRUE(tpl->Save(nullptr));
    const auto stored = StoredTemplates();
    const TFeedPrgTemplate* again = stored->GetByID(tpl->ID());
    ASSERT_NE(again, nullptr);
    // A template made here gets a negative ID, while the delivered broiler template has ID 1.
    EXPECT_LT(again->ID(), 0);
    EXPECT_EQ(Describe(*again), Describe(*tpl));
    // A cow's phase: the parameters of kind 11 join those of cattle.
    phase->SetBeast(15);
    EXPECT_EQ(tpl->GetAllRows(), (std::vector<int>{1, 2, 8, 10, 11, 12, 13, 14}));
}

// Bad input is stopped at two points: SetValue refuses a single value at once, while faults of the
// template as a whole come out when it is saved or recipes are made from it.
TEST_F(FeedPrgTemplateDbTest, BadInputIsRefusedInTheProgramsWords)
{
    TFeedPrgTemplate& tpl = Template(kDairyTemplate);
    const int first = tpl.TemplateItemList()[0]->ID();
    // An enumerated parameter takes only a value of its list; a Boolean 0 or 1.
    EXPECT_THROW(tpl.SetValue(first, 14, 7), EInputRefused);
    EXPECT_THROW(tpl.SetValue(first, 14, 1.5), EInputRefused);
    EXPECT_EQ(tpl.TemplateItemList()[0]->GetRowByParamID(14)->StoredValue(), 2);
    EXPECT_THROW(tpl.SetValue(first, 18, 2), EInputRefused);
    EXPECT_NO_THROW(tpl.SetValue(first, 14, 1));

    // Each case breaks one rule and names the exact message expected. The second name has blanks
    // around it and must still count as a duplicate of "Раздой", which the message gives without
    // them.
    const struct {
        const char* Case;
        std::function<void(TFeedPrgTemplate&)> Edit;
        QString Message;
    } cases[] = {
        {"phase without product", [](TFeedPrgTemplate& t) { t.TemplateItemList()[1]->SetProdID(0); },
         QStringLiteral("У фазы \"Середина лактации\" не указан продукт.")},
        {"duplicate phase name", [](TFeedPrgTemplate& t) { t.TemplateItemList()[2]->SetName(QStringLiteral(" Раздой ")); },
         QStringLiteral("Наименование \"Раздой\" повторяет уже существующее!")},
    };
    const QStringList stored = Describe(*StoredTemplates()->GetByID(kDairyTemplate));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        // Each case edits a fresh copy, so the fault of one does not reach the next and the shared
        // template stays whole.
        auto copy = std::make_unique<TFeedPrgTemplate>(nullptr);
        copy->WorkIn(App);
        copy->AssignProperties(tpl);
        c.Edit(*copy);
        // The exception is caught by hand because its message is compared too. Reaching the line
        // after Save means that the faulty template was accepted.
        try {
            copy->Save(nullptr);
            ADD_FAILURE() << "saved";
        } catch (const EInputRefused& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
        TFbTransaction tran(Rcp.Copy.Db.get());
        TRcpDbStore store(Rcp, tran);
        TMultiBlendDM dm(Host, &store);
        dm.CreateNewFeedProgram(TMultiBlendDM::fptRacion, 0, 0);
        // The same faulty template must not make recipes either, and it is refused before the
        // first one: the programme stays empty instead of holding the phases that came before the
        // fault.
        EXPECT_THROW(copy->MakeRecipes(dm), EInputRefused);
        EXPECT_EQ(dm.RcpCount(), 0);
    }
    EXPECT_EQ(Describe(*StoredTemplates()->GetByID(kDairyTemplate)), stored);
}

// The references stand in the order of the phases, so recipe i is compared with entry i for both
// its product and its cost.
TEST_F(FeedPrgTemplateDbTest, TheBroilerTemplateMakesAProgrammeWhoseRecipesOptimiseToTheirReferences)
{
    const struct {
        const char* Key;
        double Cost;
    } references[] = {{"BR_START", 28219.57}, {"BR_GROW", 26646.65}, {"BR_FIN", 25359.95}};
    TFbTransaction tran(Rcp.Copy.Db.get());
    TRcpDbStore store(Rcp, tran);
    TMultiBlendDM dm(Host, &store);
    dm.CreateNewFeedProgram(TMultiBlendDM::fptCompoundFeed, 0, 0);
    dm.SetHotRawListID(DemoSet::PriceList);
    std::vector<int> progress;
    // The callback's last argument is the number of recipes done, so three phases must report 1, 2
    // and 3, each once and in this order.
    const QStringList warnings =
        Template(kBroilerTemplate).MakeRecipes(dm, [&](TMixedFeedRcpData&, int, int done) { progress.push_back(done); });
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(progress, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(dm.RcpCount(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(references[i].Key);
        TMixedFeedRcpData& rcp = *dm.GetRcp(i);
        EXPECT_EQ(rcp.Header().ProdID(), Rcp.ProductID(QString::fromLatin1(references[i].Key)));
        EXPECT_EQ(rcp.DocTypeID(), 21);
        // A recipe without raws would make the optimisation below meaningless, so the test stops
        // here in that case.
        ASSERT_GT(rcp.RawList().Count(), 5);
        // The demo set counts every raw's vitamins, as it was checked.
        rcp.Options().SetCalcNativeBAV(true);
        TSOptimizer opt(rcp, {});
        ASSERT_TRUE(PerformOptimize(opt)) << rcp.Calc().StatusMsg().join(QLatin1Char('\n')).toStdString();
        // The tolerance is relative, one ten-thousandth of the cost: for 28,219.57 the result may
        // differ by about 2.82.
        EXPECT_NEAR(opt.ResultPBlock().LPS().ObjectiveValue(), references[i].Cost, references[i].Cost * 1e-4);
    }
    // The programme is saved with its recipes like any other.
    dm.SetMixName(QStringLiteral("Бройлеры по шаблону"));
    // Save writes within tran, and the count below is asked of the database and not through tran,
    // so the commit has to come between them.
    dm.Save();
    tran.Commit();
    EXPECT_EQ(testing_support::ScalarSql(Rcp.Copy.Db.get(),
                                         QStringLiteral("select count(*) from FEED_PRG_RCP r join FEED_PRG_LIST l on "
                                                        "l.FEED_PRG_ID = r.FEED_PRG_ID where l.FEED_PRG_NAME = ?"),
                                         {QStringLiteral("Бройлеры по шаблону")})
                  .toInt(),
              3);
}

// Works out the norms anew from each stage's parameters and compares them with the limits set on
// the ration's nutrients. A dry cow's stage follows formulas of its own and leaves the loop early.
TEST_F(FeedPrgTemplateDbTest, TheDairyTemplateMakesARationProgrammeWhoseRationsTakeTheStagesParameters)
{
    TFbTransaction tran(Rcp.Copy.Db.get());
    TRcpDbStore store(Rcp, tran);
    TRacionFeedPrgDM dm(Host, &store);
    dm.CreateNewFeedProgram(TMultiBlendDM::fptRacion, 0, 0);
    dm.SetHotRawListID(DemoSet::PriceList);
    const TFeedPrgTemplate& tpl = Template(kDairyTemplate);
    const QStringList warnings = tpl.MakeRecipes(dm);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(dm.RcpCount(), 4);
    for (int i = 0; i < 4; ++i) {
        const TFeedPrgTemplateItem& phase = *tpl.TemplateItemList()[static_cast<size_t>(i)];
        SCOPED_TRACE(phase.Name().toStdString());
        // GetRcp gives the general recipe type. The cast yields null if the programme made another
        // kind of recipe, and the factorial engine is reached only through the ration type.
        auto* racion = dynamic_cast<TRacionRcpData*>(dm.GetRcp(i));
        ASSERT_NE(racion, nullptr);
        EXPECT_EQ(racion->DocTypeID(), 24);
        EXPECT_EQ(racion->Header().ProdID(), 101); // the ration product
        EXPECT_EQ(racion->Header().BeastType(), phase.BeastID());
        ASSERT_GT(racion->RawList().Count(), 5);
        const TRacionFactorialEngine& engine = racion->FactorialEngine();
        EXPECT_EQ(engine.CalcMethod(), 1);
        EXPECT_EQ(engine.BodyWeight(), phase.GetRowByParamID(1)->Value());
        EXPECT_EQ(engine.BeastMaintenanceType(), rbmtFree);
        const double weight = phase.GetRowByParamID(1)->Value();
        if (phase.BeastID() == 13) {
            // A dry cow gives no milk: her needs are those of her body and
            // her calf, by the dry cows' own norms, whatever a yield says.
            EXPECT_TRUE(engine.IsDryCow());
            EXPECT_EQ(phase.GetRowByParamID(8)->Value(), 0) << "the stage says it gives no milk";
            // For a cow of 700 kg: 0.293 x 136.1 + 13 is 52.87, so the minimum is 53.
            EXPECT_DOUBLE_EQ(racion->GetQltByID(102)->QltMin(), std::round(0.293 * std::pow(weight, 0.75) + 13));
            // Rounded to whole tens: at 700 kg, 20 / 2.5 + 1135 is 1143, which becomes 1140.
            EXPECT_DOUBLE_EQ(racion->GetQltByID(7)->QltMin(), std::round(((weight - 680) / 2.5 + 1135) / 10) * 10);
            // Rounded to one decimal before 1.5 is taken off: at 700 kg, 13.3 gives a minimum of
            // 11.8.
            EXPECT_NEAR(racion->GetQltByID(18)->QltMin(), std::round(0.019 * weight * 10) / 10 - 1.5, 1e-9);
            continue;
        }
        const double milk = phase.GetRowByParamID(8)->Value();
        const double fat = phase.GetRowByParamID(12)->Value();
        const double protein = phase.GetRowByParamID(13)->Value();
        EXPECT_EQ(engine.Udoi(), milk);
        EXPECT_EQ(engine.MilkFat(), fat);
        // The requirements of the stage by the factorial norms of system 1.
        const TRcpQlt* nel = racion->GetQltByID(102);
        ASSERT_NE(nel, nullptr);
        // Body weight and milk add up. A cow of 600 kg with 30 kg of milk at 4 % fat and 3.2 %
        // protein needs 40.61 + 30 x 3.241 = 137.84, rounded to 138, and the maximum is 150.
        double energy = 0.335 * std::pow(weight, 0.75) + milk * (0.39 * fat + 0.23 * protein + 0.945);
        // The addition applies from above 220 only. A stage without parameter 10, or with exactly
        // 220, gets none.
        if (const TFeedPrgTemplateItemRow* pregnancy = phase.GetRowByParamID(10); pregnancy && pregnancy->Value() > 220)
            energy += 13;
        EXPECT_DOUBLE_EQ(nel->QltMin(), std::round(energy)) << "whole MJ";
        EXPECT_DOUBLE_EQ(nel->QltMax(), std::round(energy) + 12);
        // 600 kg and 20 kg of milk give 15 + 3.5 = 18.5, so the limits are 17.5 and 19.5. Tenths
        // have no exact binary form, hence the small tolerance here, where the whole numbers above
        // are compared more strictly.
        const double dryMatter = std::round((0.025 * weight + 0.175 * milk) * 10) / 10;
        EXPECT_NEAR(racion->GetQltByID(18)->QltMin(), dryMatter - 1, 1e-9);
        EXPECT_NEAR(racion->GetQltByID(18)->QltMax(), dryMatter + 1, 1e-9);
    }
    dm.Save();
    tran.Commit();
}

} // namespace
