// Bands, groups, aggregates, page breaks and the texts they print.
#include "platform/report/Report.h"
#include "platform/report/ReportExport.h"
#include "tests/platform/report/ReportTestSupport.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace report_test;

namespace {

class ReportBands : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<std::vector<QVariant>> rows;
        for (int i = 1; i <= Rows; ++i)
            rows.push_back({i, QStringLiteral("Сырьё %1").arg(i), i % 10 == 0 ? 0.0 : i * 10.5,
                            QStringLiteral("Группа %1").arg((i - 1) / 20 + 1)});
        Raw = MakeTable(QStringLiteral("mdsRaw"),
                        {{QStringLiteral("RAW_ID"), ftInteger},
                         {QStringLiteral("RAW_NAME"), ftWideString, 128},
                         {QStringLiteral("PRICE"), ftFloat},
                         {QStringLiteral("GROUP_NAME"), ftWideString, 64}},
                        rows);
        Report.LoadFromFile(TemplatePath(QStringLiteral("Bands")));
        Report.EnableDataSet(&frdsRaw);
    }

    int Rows = 60;
    TServicesScope Services;
    std::unique_ptr<TMemTableEh> Raw;
    TfrxDataSetOwner Owner;
    TfrxDBDataset frdsRaw{&Owner, QStringLiteral("frdsRaw"), nullptr};
    TfrxReport Report{&Owner};
};

} // namespace

TEST_F(ReportBands, Smoke)
{
    frdsRaw.SetDataSet(Raw.get());
    ASSERT_TRUE(Report.PrepareReport());
    ExportReport(Report.PreparedPages(), TfrxExportKind::PDF, QStringLiteral("/tmp/s20/bands.pdf"), QStringLiteral("Bands"));
    for (const QString& t : AllTexts(Report.PreparedPages()))
        printf("%s\n", qPrintable(t));
}
