// The price-list prints' data as the template editor's preview takes it:
// the rows of the demo list from the database, and nothing for a template
// of a database without lists.
#include "tests/dictionaries/raw/forms/RawFormsDbFixture.h"

#include "dictionaries/raw/PriceListDct.h"
#include "dictionaries/raw/forms/PriceListReportData.h"
#include "platform/dataset/DataSet.h"
#include "platform/report/Report.h"

namespace {

using PriceListReportData = RawFormsDbTest;

// Checks the data that the price-list prints give to a preview against the rows in the database.
// The sources map a template name to a function that builds the data when called, and that
// function may return null when no list has rows. This helper finds a dataset by its user name and
// returns null if there is none, so the tests assert the pointer before using it.
TDataSet* DataSetNamed(TReportPreviewData& data, const QString& name)
{
    for (TfrxDBDataset* ds : data.Owner().DataSets())
        if (ds->UserName() == name)
            return ds->DataSet();
    return nullptr;
}

TEST_F(PriceListReportData, EachPriceListPrintPreviewsTheStoredRowsOfAList)
{
    const TReportPreviewSources sources = PriceListPreviewSources(Context);
    ASSERT_EQ(sources.size(), 3u);
    const int stored = Scalar(QStringLiteral("select count(*) from HOT_RAW_LIST where HOT_RAW_LIST_ID = 2")).toInt();
    // Without stored rows the comparison of counts below would hold as 0 == 0 and prove nothing.
    ASSERT_GT(stored, 0);

    std::unique_ptr<TReportPreviewData> list = sources.at(QStringLiteral("Common/PriceLists/PriceList"))();
    ASSERT_TRUE(list);
    TDataSet* rows = DataSetNamed(*list, QStringLiteral("frdsPrintHotRawList"));
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->RecordCount(), stored);
    TfrxReport report(&list->Owner());
    // Apply has to come before OnGetValue, which then answers with the list's name. The report
    // uses the owner inside `list`, so `list` must outlive it.
    list->Apply(report);
    QVariant name;
    report.OnGetValue(QStringLiteral("PriceListName"), name);
    EXPECT_EQ(name.toString(), Scalar(QStringLiteral("select LIST_NAME from HOT_RAW_LISTS where HOT_RAW_LIST_ID = 2")).toString());

    for (const char* cross : {"Common/PriceLists/PriceListWithQlt", "Common/PriceLists/PriceListWithQltComp"}) {
        std::unique_ptr<TReportPreviewData> data = sources.at(QString::fromLatin1(cross))();
        ASSERT_TRUE(data) << cross;
        TDataSet* raws = DataSetNamed(*data, QStringLiteral("frdsPrintRaw"));
        ASSERT_TRUE(raws);
        EXPECT_GT(raws->RecordCount(), 0) << cross;
    }

    Exec(QStringLiteral("delete from HOT_RAW_LIST"));
    Exec(QStringLiteral("update HOT_RAW_LISTS set IS_ACTIVE = 0"));
    // The sources were taken before the deletes, yet must now give null: each call looks at the
    // present state, once the dictionary is reloaded.
    AppPriceListDct(Context)->Reload();
    EXPECT_FALSE(sources.at(QStringLiteral("Common/PriceLists/PriceList"))()) << "no list with rows: the editor takes samples";
}

} // namespace
