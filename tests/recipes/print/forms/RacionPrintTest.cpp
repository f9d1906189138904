// The prints of a ration in memory through the program's templates: the
// feed distribution list counts the mixer loads of each section and shows
// them, several rations make one document, a missing mixer volume stops the
// list before anything is shown, sections without heads are noticed; the
// main print shows the ration's feeds in amounts per head, for a head and day.
#include "tests/recipes/print/forms/PrintSupport.h"
#include "tests/support/MemoryRcpContext.h"

#include "platform/base/Format.h"
#include "recipes/model/RacionRcpData.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/print/RacionRcpDM.h"

namespace {

// Each test builds rations over the same two raws, takes the print module from a ration, prints,
// and then checks the text and notices that Prints has collected. The factory has to be registered
// before a ration is asked for its module, because Module casts to the class that factory makes.
// GoogleTest makes a new fixture for each test, so texts and notices start empty and add up over
// the prints within one test.
class RacionPrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so a missing tool is reported
        // by name and not as a list of texts that were not found.
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) << "pdftotext reads the PDF back";
        // The lambda reads Prints.Env through the captured fixture at the moment a module is made,
        // which ties the module to the Prints of this test.
        Ctx.KindRegistry.RegisterPrintModule(rtRacion, [this](TAbstRcpData& rcp) -> std::unique_ptr<IRcpPrintModule> {
            return std::make_unique<TRacionRcpDM>(rcp, Prints.Env);
        });
        // Ration adds its ingredients by these ids, -1 and -2, and the tests search the printed
        // text for these short names.
        Ctx.AddRaw(-1, {{18, 86}})->SetRawShortName4Report(QStringLiteral("Комбикорм КК-60"));
        Ctx.AddRaw(-2, {{18, 35}})->SetRawShortName4Report(QStringLiteral("Силос кукурузный"));
    }
    // A ration of 30 kg of silage and 10 kg of concentrate a head a day.
    std::unique_ptr<TRacionRcpData> Ration(const QString& number, std::initializer_list<std::pair<const char*, int>> sections,
                                           double mixerVolume)
    {
        auto rcp = Ctx.NewRecipe<TRacionRcpData>(24);
        rcp->Doc().STRNUM = number;
        // The volume is in tonnes, as the expected loads show: 2 means loads of up to 2000 kg. A 0
        // plays the volume nobody entered.
        rcp->Doc().MixerVolume = mixerVolume;
        // The concentrate is added first, yet the main print is expected to name the silage first
        // in its composition, so the order of adding is not the printed order.
        rcp->AddIngredient(-1, 0, 0)->SetRawPct(10);
        rcp->AddIngredient(-2, 0, 0)->SetRawPct(30);
        for (const auto& [name, heads] : sections)
            rcp->Sections().New(QString::fromUtf8(name))->SetHeadNumber(heads);
        return rcp;
    }
    // The cast is to a reference, so a module of another class ends the test with std::bad_cast
    // and not with a null pointer.
    TRacionRcpDM& Module(TRacionRcpData& rcp) { return dynamic_cast<TRacionRcpDM&>(rcp.RcpDM()); }

    // Declared before Ctx and so destroyed after it: the factory kept in Ctx's registry refers to
    // Prints.
    print_test::TPdfPrints Prints;
    TMemoryRcpContext Ctx;
};

} // namespace

TEST_F(RacionPrint, TheFeedDistributionListCountsTheMixerLoadsOfEachSection)
{
    auto rcp = Ration(QStringLiteral("Р-7"), {{"Дойные", 100}, {"Сухостой", 35}}, 2);
    TRacionRcpDM& dm = Module(*rcp);

    const TFeedListOutcome outcome = dm.PrintFeedDistributionList({rcp.get()});
    EXPECT_EQ(outcome.Result, TFeedListOutcome::Shown);
    EXPECT_TRUE(Prints.Notices.isEmpty()) << Prints.Notices.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(Prints.Texts.size(), 1);
    // The figure 4050 is the silage for both sections together: 30 kg for each of 100 + 35 heads.
    const QString& text = Prints.Texts[0];
    // 40 kg a head: 4000 and 1400 kg, 2 and 1 loads of 2 t; 5400 kg in 3 loads of 1800.
    for (const QString& shown : {QStringLiteral("Лист раздачи кормов: рацион Р-7"), QStringLiteral("Итого, голов: 135"),
                                 QStringLiteral("5400"), QStringLiteral("Замесов: 3, по 1800 кг"),
                                 QStringLiteral("Силос кукурузный"), QStringLiteral("4050")})
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << "\n" << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("секция Дойные")), 2) << "one row per mixer load";
    EXPECT_EQ(text.count(QStringLiteral("секция Сухостой")), 1);
    // One record per load, 2 + 1. The table still holds them after the list is shown, which is why
    // they can be counted here.
    EXPECT_EQ(dm.mdsSectionsForPrint.RecordCount(), 3);
    EXPECT_EQ(&dm.Rcp(), rcp.get());
}

TEST_F(RacionPrint, SeveralRationsMakeOneDocumentAndTheModuleComesBackToItsOwn)
{
    auto own = Ration(QStringLiteral("Р-1"), {{"А", 50}}, 3);
    auto second = Ration(QStringLiteral("Р-2"), {{"Б", 20}}, 3);
    auto third = Ration(QStringLiteral("Р-3"), {{"В", 10}}, 3);
    TRacionRcpDM& dm = Module(*own);
    // The module of the first ration prints all three, so it has to work on the other two in turn
    // and end on its own again.
    EXPECT_EQ(dm.PrintFeedDistributionList({own.get(), second.get(), third.get()}).Result, TFeedListOutcome::Shown);
    ASSERT_EQ(Prints.Texts.size(), 1) << "one preview";
    const QString& text = Prints.Texts[0];
    const qsizetype a = text.indexOf(QStringLiteral("рацион Р-1"));
    const qsizetype b = text.indexOf(QStringLiteral("рацион Р-2"));
    const qsizetype c = text.indexOf(QStringLiteral("рацион Р-3"));
    // A missing text gives -1, so a >= 0 together with a < b < c proves that all three are there
    // as well as their order.
    EXPECT_TRUE(a >= 0 && a < b && b < c) << "in programme order\n" << text.toStdString();
    EXPECT_EQ(&dm.Rcp(), own.get());
}

TEST_F(RacionPrint, AMissingMixerVolumeStopsTheListAndSectionsWithoutHeadsAreNoticed)
{
    auto noVolume = Ration(QStringLiteral("Р-8"), {{"А", 10}}, 0);
    TFeedListOutcome outcome = Module(*noVolume).PrintFeedDistributionList({noVolume.get()});
    EXPECT_EQ(outcome.Result, TFeedListOutcome::NoMixerVolume);
    EXPECT_EQ(outcome.Message, QStringLiteral("Укажите верное значение объема миксера."));
    EXPECT_TRUE(Prints.Texts.isEmpty()) << "nothing shown";

    // Prints is the same as above; the refused list added no text, so the one text and one notice
    // counted below belong to this second print.
    auto noHeads = Ration(QStringLiteral("Р-9"), {{"А", 0}}, 2);
    outcome = Module(*noHeads).PrintFeedDistributionList({noHeads.get()});
    // The notice does not stop the list: with no heads there is nothing to mix, so the document
    // comes out with 0 loads and an empty table.
    EXPECT_EQ(outcome.Result, TFeedListOutcome::Shown);
    ASSERT_EQ(Prints.Notices.size(), 1);
    EXPECT_EQ(Prints.Notices[0], QStringLiteral("Внимание! Указана не вся информация о секциях!"));
    ASSERT_EQ(Prints.Texts.size(), 1);
    EXPECT_TRUE(Prints.Texts[0].contains(QStringLiteral("Замесов: 0"))) << Prints.Texts[0].toStdString();
    EXPECT_EQ(Module(*noHeads).mdsSectionsForPrint.RecordCount(), 0);
}

TEST_F(RacionPrint, TheMainPrintShowsTheFeedsInKilogramsAHead)
{
    auto rcp = Ration(QStringLiteral("Р-5"), {{"А", 10}}, 2);
    rcp->Header().SetDaysOfFeeding(30);
    // Days and heads scale the amount per head to the total: the silage gives 30 kg x 30 days x 10
    // heads = 9000 kg.
    rcp->Header().SetHeadNumber(10);
    TRacionRcpDM& dm = Module(*rcp);
    dm.isPrintRacion = true;
    rcp->Print(QStringLiteral("acPrintRcp"));
    ASSERT_EQ(Prints.Texts.size(), 1);
    const QString& text = Prints.Texts[0];
    // 10 kg a head a day: 3000 kg over 30 days for 10 heads.
    for (const QString& shown : {QStringLiteral("РАЦИОН"), QStringLiteral("№ Р-5"), QStringLiteral("Комбикорм КК-60"),
                                 Fmt(QStringLiteral("%2.3f"), 10.0), Fmt(QStringLiteral("%2.3f"), 30.0),
                                 FormatFloat(QStringLiteral("0.0"), 3000), FormatFloat(QStringLiteral("0.0"), 9000),
                                 QStringLiteral("Кг на голову"), QStringLiteral("Состав: Силос кукурузный, Комбикорм КК-60")})
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << "\n" << text.toStdString();
    // A ration is fed per head and day, not made in a batch of tonnes.
    EXPECT_TRUE(text.contains(QStringLiteral("Рацион рассчитан на 1 голову в сутки"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("рассчитан на партию"))) << text.toStdString();
    EXPECT_EQ(dm.mdsRcpRaw.RecordCount(), 0) << "the tables are emptied after the print";
}
