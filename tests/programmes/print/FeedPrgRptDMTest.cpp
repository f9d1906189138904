// The programme report's tables of the fixture's three broiler recipes:
// one summary row per recipe with its tonnes and cost, the lines each kind
// of report prints, the crude protein in the names, the values the
// templates ask for; and a programme without recipes is refused.
#include "tests/programmes/FeedPrgDbFixture.h"
#include "tests/support/MemorySettings.h"

#include "localisation/LCStrings.h"
#include "programmes/print/FeedPrgRptDM.h"

namespace {

class FeedPrgRptDMTest : public TFeedPrgDbFixture {
protected:
    void SetUp() override
    {
        TFeedPrgDbFixture::SetUp();
        Settings.SetCurrencyShortName(QStringLiteral("руб."));
        Env.Settings = &Settings;
        Prg = Open(StoreProgramme());
    }
    // The column of a table, row by row.
    static QStringList Column(TMemTableEh& table, const QString& field)
    {
        QStringList values;
        for (table.First(); !table.Eof(); table.Next())
            values << table.FieldByName(field).AsString();
        return values;
    }
    TMemorySettings Settings;
    TRcpPrintEnv Env;
    std::unique_ptr<TOpen> Prg;
};

} // namespace

TEST_F(FeedPrgRptDMTest, TheSummaryHasARowPerRecipeWithItsTonnesAndTheReportKindsChooseTheLines)
{
    TMultiBlendDM& dm = Prg->DM;
    TFeedPrgRptDM report(dm, Env);
    report.BuildTables(TFeedPrgRptDM::frtFull);
    EXPECT_EQ(Column(report.mdsRcpSummary, QStringLiteral("QNT")), (QStringList{"100", "300", "600"}));
    EXPECT_EQ(report.mdsRcpRaw.RecordCount(), 6);
    QVariant value;
    ASSERT_TRUE(report.GetValue(QStringLiteral("BatchAmount"), value));
    EXPECT_EQ(value.toDouble(), 1000);
    ASSERT_TRUE(report.GetValue(QStringLiteral("showprice"), value));
    EXPECT_TRUE(value.toBool());
    EXPECT_FALSE(report.GetValue(QStringLiteral("Nowhere"), value));

    // A raw of the concentrate leaves the concentrate's proposal and has
    // its own table; a share of 0 never prints.
    dm.GetRcp(0)->GetRawByID(-2)->SetConcentrated(true);
    dm.GetRcp(2)->GetRawByID(-3)->SetRawPct(0);
    report.BuildTables(TFeedPrgRptDM::frtConcCommPropos);
    EXPECT_EQ(report.mdsRcpRaw.RecordCount(), 4);
    EXPECT_EQ(Column(report.mdsConcentrate, QStringLiteral("RAW_ID")), QStringList{"-2"});
    ASSERT_TRUE(report.GetValue(QStringLiteral("ShowPrice"), value));
    EXPECT_FALSE(value.toBool());
}

TEST_F(FeedPrgRptDMTest, TheCrudeProteinOfTheActiveRecipeFollowsTheNamesWhenTheSettingsAskForIt)
{
    TFeedPrgRptDM report(Prg->DM, Env);
    report.BuildTables(TFeedPrgRptDM::frtFull);
    const QStringList plain = Column(report.mdsRcpRaw, QStringLiteral("RAW_NAME"));
    Settings.SetPrintCPInRawList(true);
    report.BuildTables(TFeedPrgRptDM::frtFull);
    const QStringList names = Column(report.mdsRcpRaw, QStringLiteral("RAW_NAME"));
    ASSERT_EQ(names.size(), plain.size());
    // Raw -2 has 40 % of crude protein in the fixture's dictionary.
    EXPECT_EQ(names[1], plain[1] + QStringLiteral(" (") + LC("СП") + QStringLiteral(" 40.00%)"));
}

TEST_F(FeedPrgRptDMTest, AProgrammeWithoutRecipesIsRefused)
{
    TMultiBlendDM& dm = Prg->DM;
    while (dm.RcpCount() > 0)
        dm.DeleteRcp(dm.GetRcp(0));
    Env.NewReport = [](const std::vector<TRcpReportDataSet>&) -> std::unique_ptr<IRcpReport> { return nullptr; };
    TFeedPrgRptDM report(dm, Env);
    EXPECT_THROW(report.MakeReport(TFeedPrgRptDM::frtFull), ERcpPrintRefused);
}
