// The recipe context over the running application: what a recipe asks of
// the program reaches the application's own services.
#include "AppDbTestSupport.h"

#include "app/ProcessContext.h"
#include "core/database/QueryHelpers.h"
#include "dictionaries/raw/PriceListDct.h"
#include "recipes/data/AppRcpContext.h"
#include "recipes/data/RcpNumbering.h"
#include "recipes/data/RcpStorage.h"
#include "recipes/model/RcpKinds.h"

namespace {

class AppRcpContextDb : public AppDbTest {};

// The log row belongs to the copy's transaction: it is there before the commit and gone after a
// rollback.
TEST_F(AppRcpContextDb, ACopyOfARecipeWritesItsEventLogRow)
{
    Start();
    ASSERT_TRUE(Online());
    TFbDatabase* db = App->MainDBConnection()->fdbApp.get();
    TAppRcpContext context(App->Context());
    TFbTransaction tran(db);
    tran.StartTransaction();
    auto source = TAbstRcpData::CreateNewRecipe<TMixedFeedRcpData>(context, &tran, 0, 21);
    TRcpStorage::Save(*source);
    // Committed first, because the copy is read in a second transaction, which does not see
    // another's uncommitted rows.
    tran.Commit();

    // The copy's entry: type 4, its context names the source.
    const QString rows = QStringLiteral("select count(*) from LOG_MESSAGES where LMT_ID = 4 and CONTEXT like ?");
    // The brackets pin the whole number: for recipe 57 the pattern ends in (ID=57), which (ID=5)
    // or (ID=157) does not match.
    const QString from = QStringLiteral("%(ID=%1)").arg(source->RcpID());
    TFbTransaction copyTran(db);
    auto copy = TRcpStorage::CopyRecipe(context, &copyTran, source->RcpID(), 0, TRcpNumbering(TRcpNumberingSettings()));
    ASSERT_TRUE(copy);
    EXPECT_EQ(ExecFIBSQL(db, rows, {from}, &copyTran)->Fields(0).AsInteger(), 1) << "in the copy's transaction";
    copyTran.Rollback();
    // Scalar gets no database here, so it counts over a connection of its own and sees committed
    // rows only.
    EXPECT_EQ(Scalar(rows, {from}).toInt(), 0) << "and with it";
}

TEST_F(AppRcpContextDb, APriceListsRawsComeInTheListsOrder)
{
    Start();
    ASSERT_TRUE(Online());
    constexpr int demoList = 2;
    TSubObjectList<TPriceListRaw>* rows = AppPriceListDct(AppContext())->GetPriceList(demoList);
    ASSERT_NE(rows, nullptr);
    std::vector<TRaw*> expected;
    // Pointers are collected, so the comparison below asks for the dictionary's very objects in
    // the same order, not equal copies.
    rows->ForEach([&](TPriceListRaw* row) { expected.push_back(row); });
    // Two empty lists would compare equal and prove nothing about the order.
    ASSERT_FALSE(expected.empty());
    TAppRcpContext context(App->Context());

    EXPECT_EQ(context.PriceListRaws(demoList), expected);
    EXPECT_TRUE(context.PriceListRaws(777).empty()) << "an unknown list";
    EXPECT_TRUE(context.PriceListRaws(0).empty()) << "no list";
}

} // namespace
