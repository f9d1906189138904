// The control chart of the batch analyses through the program's own wiring:
// the main window opens the compound-feed archive, its command opens the
// chart on the demo analyses, and the chart's yearly statistics open the
// statistics window of the same nutrient and animal kind; the Word command
// is offered.
#include "ArchiveRoadSupport.h"

#include "core/forms/FormSupport.h"
#include "quality/forms/ChartShuhart.h"
#include "quality/forms/ShuhartStatisticsWindow.h"
#include "recipes/editors/forms/RcpBrowserKinds.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <typeinfo>
#include <vector>

namespace {

class QualityChartRoad : public ArchiveRoadTest {
protected:
    void SetUp() override
    {
        ArchiveRoadTest::SetUp();
        ASSERT_TRUE(testing_support::CopyDistributionDb(DbFile, true)) << "the demo set";
        Start();
        ASSERT_TRUE(Online());
        ShowMainWindow();
        ASSERT_NE(OpenArchiveFromMenu(), nullptr);
    }
};

TEST_F(QualityChartRoad, TheArchiveOpensTheChartAndTheChartItsYearlyStatistics)
{
    auto* archive = qobject_cast<TfmRcpListBrowser*>(Archive);
    ASSERT_NE(archive, nullptr);
    ASSERT_TRUE(archive->acSchuhartCard->isVisible());
    std::vector<QString> opened;
    bool wordOffered = false;
    {
        TModalDriverScope driver([&](QDialog& dialog) {
            opened.push_back(QString::fromLatin1(typeid(dialog).name()));
            if (auto* chart = dynamic_cast<TfmChartShuhart*>(&dialog)) {
                chart->show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(chart));
                wordOffered = chart->acExportWord->isVisible();
                ASSERT_TRUE(chart->acStaticYear->isVisible()) << "the program's statistics";
                chart->acStaticYear->trigger();
                QApplication::processEvents();
                chart->reject();
                return;
            }
            if (dynamic_cast<TfmChartShuhartStatistics*>(&dialog)) {
                dialog.reject();
                return;
            }
            dialog.reject();
        });
        archive->acSchuhartCard->trigger();
        QApplication::processEvents();
    }
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], QString::fromLatin1(typeid(TfmChartShuhart).name()));
    EXPECT_EQ(opened[1], QString::fromLatin1(typeid(TfmChartShuhartStatistics).name()));
    EXPECT_TRUE(wordOffered) << "the program writes the chart into a Word document";
}

} // namespace
