// The price-source window of a recipe's lines over the demo broiler starter
// composed from the demo price list (with a concentrate line and a nested
// recipe's line that it does not list), driven as a user drives it: prices
// typed into the grid (a text that is not a number refused in the program's
// words), the price list of one line or of all, the rates of the currency
// dictionary; a currency price of a list the user may not see is refused.
#include "tests/recipes/editing/forms/SetupWindowsSupport.h"
#include "tests/support/TestSupport.h"

#include "core/database/QueryHelpers.h"
#include "core/forms/FormSupport.h"
#include "core/forms/GridUtils.h"
#include "dictionaries/reference/Currency.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"
#include "recipes/editing/RcpRawProp.h"
#include "recipes/editing/forms/RcpRawPropDlg.h"
#include "recipes/model/RcpRaw.h"

#include <QPushButton>
#include <algorithm>

namespace {

using testing_support::TMessageBoxRecorder;

// Must differ from DemoSet::PriceList, since the tests recognise a moved line by this id.
constexpr int kOtherList = 99;
constexpr int kDollar = 2;

// The suite shares one database, one currency dictionary and two price lists, while SetUp composes
// a new recipe for each test. That recipe has four kinds of line: two used ones, unused ones, a
// nested recipe's line and a concentrate's.
class RcpRawPropWindow : public TViewsDbSuite<RcpRawPropWindow> {
public:
    static constexpr const char* kDbFile = "demo-rcp-raw-prop.fdb";

protected:
    static void SetUpTestSuite()
    {
        TViewsDbSuite::SetUpTestSuite();
        // Without a context there is nothing to fill; SetUp leaves early on the same condition.
        if (!Ctx)
            return;
        // A second currency in the dictionary the recipes read.
        testing_support::ExecSql(Ctx->Copy.Db.get(),
                                 QStringLiteral("update or insert into CURRENCY_DCT (CURRENCY_ID, CURRENCY_NAME, "
                                                "CURRENCY_SHORT_NAME, EXCHANGE_RATE) values (?, 'Доллар США', 'USD', 90) "
                                                "matching (CURRENCY_ID)"),
                                 {kDollar});
        Currencies = new TCurrencyDct(&Ctx->App);
        Currencies->Load();
        // The context only borrows the dictionary. TearDownTestSuite clears this pointer before
        // deleting it.
        Ctx->Demo.Currencies = Currencies;
        auto& lists = Ctx->TMemoryRcpContext::PriceLists;
        // The window shows a list as the third value, a slash and the first value:
        // "Птицефабрика/Основной" here, and "/Другой" for the other list, whose third value is
        // empty.
        lists[DemoSet::PriceList] = {QStringLiteral("Основной"), 5, QStringLiteral("Птицефабрика"), {}};
        lists[kOtherList] = {QStringLiteral("Другой"), 0, QString(), {}};
    }
    static void TearDownTestSuite()
    {
        if (Ctx)
            Ctx->Demo.Currencies = nullptr;
        // Deleted before the base class tears down, because the dictionary was made over Ctx->App.
        delete Currencies;
        Currencies = nullptr;
        TViewsDbSuite::TearDownTestSuite();
    }
    void SetUp() override
    {
        TViewsDbSuite::SetUp();
        if (!Ctx)
            return;
        // The demo's own currency and the dollar added for the suite.
        ASSERT_EQ(Currencies->Count(), 2);
        Rcp = ComposeDemoFeed(*Ctx, Ctx->DbTran.get(), Ctx->ProductID(QStringLiteral("BR_START")));
        ASSERT_GT(Rcp->RawList().Count(), 5);
        // A line that stands for a nested recipe document.
        Nested = Rcp->RawList().Items(Rcp->RawList().Count() - 1);
        Nested->SetDocID(777);
        Concentrate = Rcp->AddIngredient(RcpIDs::VirtualConcentrateRaw, 0, 0);
        ASSERT_NE(Concentrate, nullptr);
        // Two used lines, in the order of their raws' sequence.
        Used = {Rcp->RawList().Items(3), Rcp->RawList().Items(1)};
        Used[0]->SetRawPct(60);
        Used[1]->SetRawPct(40);
        std::sort(Used.begin(), Used.end(), [](TRcpRaw* a, TRcpRaw* b) { return a->SequenceID() < b->SequenceID(); });
        Rcp->Prices().SetCurrencyRate(1, 1);
        // The recipe's rate of 80 differs from the dictionary's 90 on purpose: the resulting price
        // tells which of the two was applied.
        Rcp->Prices().SetCurrencyRate(kDollar, 80);
    }
    // The lines the window is expected to list, in the recipe's order. The window puts the used
    // ones first, so compare sizes or members with this, not positions.
    std::vector<TRcpRaw*> Priced() const
    {
        std::vector<TRcpRaw*> lines;
        for (const auto& line : Rcp->RawList())
            if (line.get() != Concentrate && line.get() != Nested)
                lines.push_back(line.get());
        return lines;
    }
    static std::vector<int> RowIDs(TDataSet& table)
    {
        std::vector<int> ids;
        // The walk moves the same cursor that the window shows as its current row, so the record
        // number is saved and put back.
        const int at = table.RecNo();
        for (table.First(); !table.Eof(); table.Next())
            ids.push_back(table.FieldByName(QStringLiteral("ID")).AsInteger());
        table.SetRecNo(at);
        return ids;
    }

    static inline TCurrencyDct* Currencies = nullptr;
    std::unique_ptr<TMixedFeedRcpData> Rcp;
    TRcpRaw* Concentrate = nullptr;
    TRcpRaw* Nested = nullptr;
    std::vector<TRcpRaw*> Used;
    TMessageBoxRecorder Boxes{TMsgAnswer::Yes};
};

TEST_F(RcpRawPropWindow, ListsThePricedLinesUsedFirstAndTakesTypedPricesIntoTheRecipe)
{
    // The last line, while the window lists used lines first: opening on it cannot be mistaken for
    // opening on the top row.
    TRcpRaw* current = Priced().back();
    TRcpRaw* dollar = Priced().at(2);
    dollar->SetCurrencyID(kDollar);
    // Read after the currency is set, so that it is the price a refused edit has to leave in
    // place.
    const double price = dollar->RawPrice();
    TDialogDriver<TfmRcpRawPropDlg> driver([&](TfmRcpRawPropDlg& w) {
        TMemTableEh& rows = w.RcpRawPropDM().mdsRcpRawProp;
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Информация о стоимости сырья"));
        EXPECT_EQ(rows.FieldByName(QStringLiteral("ID")).AsInteger(), current->RawID()) << "on the current line";
        const std::vector<int> ids = RowIDs(rows);
        // Fatal, as the next check takes the first two ids.
        ASSERT_EQ(ids.size(), Priced().size()) << "no concentrate, no nested recipe";
        EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + 2), (std::vector<int>{Used[0]->RawID(), Used[1]->RawID()}))
            << "the used lines first, in their order";
        ASSERT_TRUE(rows.Locate(QStringLiteral("ID"), current->RawID()));
        EXPECT_EQ(rows.FieldByName(QStringLiteral("LIST_NAME")).AsString(), QStringLiteral("Птицефабрика/Основной"));
        EXPECT_EQ(w.RcpRawPropDM().mdsRcpCurrencyRates.RecordCount(), 2) << "the recipe's own rates";
        EXPECT_FALSE(w.acAdd->isVisible());

        // Not a number: refused, the line keeps its price.
        TypeInCell(w.dgrDDB, QStringLiteral("CURRENCY_PRICE"), dollar->RawID(), QStringLiteral("12x"));
        ASSERT_EQ(Boxes.Boxes().size(), 1u);
        EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Неверно указана цена сырья."));
        // Esc gives up the typed text.
        QTest::keyClick(w.dgrDDB->InplaceEditor() ? w.dgrDDB->InplaceEditor() : static_cast<QWidget*>(w.dgrDDB), Qt::Key_Escape);
        QTest::keyClick(w.dgrDDB, Qt::Key_Escape);
        EXPECT_FALSE(rows.IsEditing());
        EXPECT_DOUBLE_EQ(dollar->RawPrice(), price);

        // A price in dollars: the price in roubles at the recipe's rate.
        TypeInCell(w.dgrDDB, QStringLiteral("CURRENCY_PRICE"), dollar->RawID(), QStringLiteral("12.5"));
        EXPECT_DOUBLE_EQ(dollar->CurrencyPrice(), 12.5);
        // 12.5 dollars at the recipe's rate of 80 make 1000; the dictionary's 90 would have made
        // 1125.
        EXPECT_DOUBLE_EQ(dollar->RawPrice(), 1000);
        EXPECT_DOUBLE_EQ(rows.FieldByName(QStringLiteral("PRICE")).AsFloat(), 1000);
        // The currency of a line changes with its field.
        rows.Edit();
        rows.FieldByName(QStringLiteral("CURRENCY_ID")).SetValue(1);
        rows.Post();
        // The line has the new currency before OK is pressed: a posted row goes straight into the
        // recipe.
        EXPECT_EQ(dollar->CurrencyID(), 1);
        w.resize(980, 460);
        SaveShot(w, "price-sources-in-dollars.png");
        QTest::mouseClick(w.bbOk, Qt::LeftButton);
    });
    TfmRcpRawPropDlg::ShowModalBrowser(Ctx->App, *Rcp, current->RawID());
    ASSERT_EQ(driver.Count, 1);
    // Still the one message about "12x"; the later edits and OK raised none.
    EXPECT_EQ(Boxes.Boxes().size(), 1u);
}

TEST_F(RcpRawPropWindow, ThePriceListOfAllLinesLeavesTheConcentrateAndNestedRecipesAlone)
{
    // The data module is used without its window, so the rules are checked apart from the grid.
    TdmRcpRawProp dm;
    dm.Init(TdmRcpRawProp::LinesOf(*Rcp), 0);
    // The list a line has already: nothing changes.
    TRcpRaw* first = Priced().front();
    dm.ChangePriceListForRaw(first, first->HotRawListID());
    EXPECT_FALSE(dm.Changed());

    const int current = Priced().at(3)->RawID();
    ASSERT_TRUE(dm.mdsRcpRawProp.Locate(QStringLiteral("ID"), current));
    // The call has to visit every row to change its list, so the row that was current is checked
    // again afterwards.
    dm.ChangePriceListAllRaw(kOtherList);
    EXPECT_TRUE(dm.Changed());
    EXPECT_EQ(dm.CurrRcpRawID(), current) << "stays on its row";
    for (TRcpRaw* line : Priced())
        EXPECT_EQ(line->HotRawListID(), kOtherList) << line->RawName().toStdString();
    EXPECT_EQ(Concentrate->HotRawListID(), 0);
    EXPECT_NE(Nested->HotRawListID(), kOtherList);
    EXPECT_EQ(dm.mdsRcpRawProp.FieldByName(QStringLiteral("LIST_NAME")).AsString(), QStringLiteral("/Другой"));
    EXPECT_EQ(dm.GetRcpRawByID(Nested->RawID()), Nested) << "known, only not listed";
}

TEST_F(RcpRawPropWindow, TheRatesOfTheDictionaryRepriceTheLinesInTheirCurrency)
{
    TRcpRaw* dollar = Priced().at(1);
    dollar->SetCurrencyID(kDollar);
    // The currency comes first, then the price in it: 10 at the rate of 80 gives 800.
    dollar->SetCurrencyPrice(10);
    ASSERT_DOUBLE_EQ(dollar->RawPrice(), 800);
    // A copy of the state before the rates change, for the comparison at the end.
    const std::unique_ptr<TAbstRcpData> before = Rcp->Duplicate();
    TdmRcpRawProp dm;
    dm.Init(TdmRcpRawProp::LinesOf(*Rcp), dollar->RawID());
    ASSERT_TRUE(dm.mdsRcpCurrencyRates.Locate(QStringLiteral("CURRENCY_ID"), kDollar));
    EXPECT_EQ(dm.mdsRcpCurrencyRates.FieldByName(QStringLiteral("CURRENCY_SHORT_NAME")).AsString(), QStringLiteral("USD"));
    // The dictionary's rate goes into the recipe and the price in dollars stays: 10 at 90 gives
    // 900.
    dm.LoadCurrencyFromDict();
    EXPECT_DOUBLE_EQ(Rcp->CurrencyRate(kDollar), 90);
    EXPECT_DOUBLE_EQ(dollar->RawPrice(), 900);
    EXPECT_DOUBLE_EQ(dm.mdsRcpRawProp.FieldByName(QStringLiteral("PRICE")).AsFloat(), 900) << "the row follows";
    EXPECT_EQ(dm.mdsRcpCurrencyRates.FieldByName(QStringLiteral("CURRENCY_ID")).AsInteger(), kDollar) << "stays on its currency";
    EXPECT_DOUBLE_EQ(dm.mdsRcpCurrencyRates.FieldByName(QStringLiteral("EXCHANGE_RATE")).AsFloat(), 90);
    EXPECT_TRUE(dm.Changed());
    EXPECT_TRUE(TdmRcpRawProp::PriceSourcesDiffer(*before, *Rcp));
    // A recipe compared with itself guards against an answer that is always true.
    EXPECT_FALSE(TdmRcpRawProp::PriceSourcesDiffer(*Rcp, *Rcp));
}

TEST_F(RcpRawPropWindow, ACurrencyPriceOfAListTheUserMayNotSeeIsRefused)
{
    TRcpRaw* line = Priced().at(2);
    const double price = line->CurrencyPrice();
    TDialogDriver<TfmRcpRawPropDlg> driver([&](TfmRcpRawPropDlg& w) {
        TypeInCell(w.dgrDDB, QStringLiteral("CURRENCY_PRICE"), line->RawID(), QStringLiteral("5"));
        // The refusal ends the edit by itself, where the text "12x" in the first test needed Esc.
        EXPECT_FALSE(w.RcpRawPropDM().mdsRcpRawProp.IsEditing()) << "the edit is given up";
        QTest::mouseClick(w.bbOk, Qt::LeftButton);
    });
    // The predicate tells whether the user may see a list. It denies the demo price list alone,
    // the one this line's price comes from.
    TfmRcpRawPropDlg::ShowModalBrowser(Ctx->App, *Rcp, 0, [](int listID) { return listID != DemoSet::PriceList; });
    ASSERT_EQ(driver.Count, 1);
    ASSERT_FALSE(Boxes.Boxes().empty());
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Недостаточно прав для выполнения данной операции."));
    EXPECT_DOUBLE_EQ(line->CurrencyPrice(), price);
}

} // namespace
