// The programme report of the other kinds of programme, made in the test
// on the programmes' database fixture and read back from the PDF: a ration
// programme prints its rations per head, herd and day with their heads and
// days; a premix programme prints its shares in grams per tonne.
#include "tests/programmes/FeedPrgDbFixture.h"
#include "tests/recipes/print/forms/PrintSupport.h"

#include "core/NumericHelpers.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "programmes/PrmxFeedPrgDM.h"
#include "programmes/RacionFeedPrgDM.h"
#include "programmes/print/forms/FeedPrgReport.h"
#include "recipes/data/RcpNumbering.h"

#include <QRegularExpression>

namespace {

class FeedPrgKindsReport : public TFeedPrgDbFixture {
protected:
    void SetUp() override
    {
        TFeedPrgDbFixture::SetUp();
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) << "pdftotext reads the PDF back";
        Prints.Settings.SetCurrencyShortName(QStringLiteral("руб."));
    }
    // The text of the one document printed; empty when none was.
    QString Print(TMultiBlendDM& dm)
    {
        for (const auto& rcp : dm.Recipes())
            rcp->Calc().SetCalcState(rcsRcpOptimal, true);
        if (!ShowFeedPrgReport(dm, TFeedPrgRptDM::frtFull, Prints.Env)) {
            ADD_FAILURE() << Prints.Notices.join(QLatin1Char('\n')).toStdString();
            return {};
        }
        return Prints.Texts.value(0);
    }
    QString Number(const TMixedFeedRcpData& rcp) const
    {
        return TRcpNumbering(RcpNumberingSettingsFrom(Prints.Settings)).GetSTRNUM(rcp);
    }
    print_test::TPdfPrints Prints;
};

} // namespace

TEST_F(FeedPrgKindsReport, ARationProgrammePrintsItsRationsPerHeadHerdAndDay)
{
    TFbTransaction tran(Db.get());
    TRcpDbStore store(Ctx, tran);
    TRacionFeedPrgDM dm(Host, &store);
    dm.CreateNewFeedProgram(TMultiBlendDM::fptRacion, 0, 0);
    dm.AddStoredRcp(Ration);
    TMixedFeedRcpData& cow = *dm.GetRcp(0);
    // As the editor sets them: the tonnes follow.
    dm.SetActiveRcp(&cow);
    dm.SetHeadNumber(50);
    dm.SetDaysOfFeeding(30);
    // 100 kg a head and day at 8,000 a tonne: 800 a head and day.
    cow.GetRawByID(-1)->SetRawPrice(8000);
    // The ration's cost a head and day as its selling-price sheet gives it.
    const double price = RoundToDigits(cow.OutCost(), 2);
    Prints.ShotName = QStringLiteral("ration-programme-report");
    const QString text = Print(dm);
    ASSERT_FALSE(text.isEmpty());
    const QString number = Number(cow);
    EXPECT_TRUE(text.contains(QStringLiteral("руб./гол./день"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Рацион ") + number + QStringLiteral(", 50 гол.")));
    // The head's table: the heads, the days, the tonnes over them.
    EXPECT_TRUE(text.contains(QRegularExpression(number + QStringLiteral("\\s+50\\s+30\\s+150\\b"))));
    // The feed: its price, then in the ration's column 100 kg a head, 5,000 kg
    // for the herd a day, 150 t over the days and its cost a head and day.
    EXPECT_TRUE(text.contains(QRegularExpression(QRegularExpression::escape(FormatMoney(8000))
                                                 + QStringLiteral("\\s+100\\.00\\s+(\\S+\\s+)?5000\\s+150\\s+800\\.00"))));
    EXPECT_TRUE(text.contains(QRegularExpression(QRegularExpression::escape(FormatMoney(price)) + QStringLiteral("\\s+")
                                                 + QRegularExpression::escape(FormatMoney(price * 50)) + QStringLiteral("\\s+")
                                                 + QRegularExpression::escape(FormatMoney(price * 50 * 30)))))
        << "a head and day, the herd a day, over the days";
    EXPECT_TRUE(text.contains(FormatMoney(price * 50 * 30) + QStringLiteral(" руб.")))
        << "the programme's cost over the heads and days";
    EXPECT_FALSE(text.contains(QStringLiteral("Цена корма"))) << "not the compound feed's head";
    if (HasFailure())
        std::cerr << text.toStdString();
    tran.Rollback();
}

TEST_F(FeedPrgKindsReport, APremixProgrammePrintsItsSharesInGramsPerTonne)
{
    Ctx.Tran.StartTransaction();
    const int premixID = StoreRecipe(22, QStringLiteral("PRX-1"), {{-1, 99.75}, {-2, 0.25}}, 2);
    Ctx.Tran.Commit();
    TFbTransaction tran(Db.get());
    TRcpDbStore store(Ctx, tran);
    TPrmxFeedPrgDM dm(Host, &store);
    dm.CreateNewFeedProgram(TMultiBlendDM::fptPremix, 0, 0);
    ASSERT_GE(dm.AddStoredRcp(premixID), 0);
    ASSERT_TRUE(dm.IsPremix());
    // Raw -1 fills the premix up: a premix is composed once it has a filler.
    dm.SetIsFiller(-1, true);
    const QString text = Print(dm);
    ASSERT_FALSE(text.isEmpty());
    // 0.25 % is 2,500 g/t; 99.75 % 997,500 g/t.
    EXPECT_TRUE(text.contains(QStringLiteral("2500 ") + LC("г/т")));
    EXPECT_TRUE(text.contains(QStringLiteral("997500 ") + LC("г/т")));
    EXPECT_FALSE(text.contains(QStringLiteral("0.25 %")));
    if (HasFailure())
        std::cerr << text.toStdString();
    tran.Rollback();
}
