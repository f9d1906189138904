// Selling-price build-up sheets: the forward and backward calculations of
// each kind of row, expression rows and their errors, moving and copying
// rows, saving, and the templates a new recipe's sheets copy.
#include "tests/support/MemoryRcpContext.h"

#include "recipes/model/OVPTemplates.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// Sheets and templates kept in memory, by sheet (document type and template).
class TMemoryOVPStorage : public IOVPTemplateStorage {
public:
    std::vector<TOVPTemplateRow> LoadTemplates() override { return Headers; }
    // Runs the work at once and counts the call. Nothing is rolled back if the work throws.
    void InTransaction(const std::function<void()>& work) override
    {
        ++Transactions;
        work();
    }
    // Only notes the code; the rows kept for the template stay where they are.
    void DeleteTemplate(int id) override { Deleted.insert(id); }
    void SaveTemplate(const TOVPTemplateRow& header) override { SavedHeaders.push_back(header.ID); }
    // Returns a copy. A sheet that was not stored before gets an empty entry and thus loads no
    // rows.
    std::vector<TOVPItemRow> LoadRows(const TAbstOVPCalculator& sheet) override { return Rows[Key(sheet)]; }
    // Deletes by exclusion: what is not in the list of kept row codes goes. An empty list
    // therefore removes all rows of the sheet, which is what saving an emptied sheet relies on.
    void DeleteRowsExcept(const TAbstOVPCalculator& sheet, const std::vector<int>& keep) override
    {
        auto& rows = Rows[Key(sheet)];
        const std::set<int> kept(keep.begin(), keep.end());
        rows.erase(std::remove_if(rows.begin(), rows.end(), [&](const TOVPItemRow& r) { return !kept.count(r.RowID); }),
                   rows.end());
    }
    // Replaces the stored row with the same code or adds a new one at the end, and counts the
    // write in both cases.
    void SaveRow(const TAbstOVPCalculator& sheet, const TOVPItem& item) override
    {
        auto& rows = Rows[Key(sheet)];
        const TOVPItemRow row = item.Row();
        const auto it = std::find_if(rows.begin(), rows.end(), [&](const TOVPItemRow& r) { return r.RowID == row.RowID; });
        if (it == rows.end())
            rows.push_back(row);
        else
            *it = row;
        ++Writes;
    }
    // Templates are kept under their own code and a recipe's sheet under its document type with a
    // minus, for example -21, so both fit in one map. Two recipes of the same type share a key
    // here.
    static int Key(const TAbstOVPCalculator& sheet)
    {
        const auto* t = dynamic_cast<const TOVPTemplate*>(&sheet);
        return t ? t->OVPAlgTemplateID() : -sheet.DocTypeID();
    }

    std::vector<TOVPTemplateRow> Headers;
    std::map<int, std::vector<TOVPItemRow>> Rows;
    std::set<int> Deleted;
    std::vector<int> SavedHeaders;
    int Transactions = 0;
    // Counts rows written, not saves, so a test can see that unchanged rows were left out.
    int Writes = 0;
};

// Works on the sheet of a compound feed recipe that has no lines at first. Most tests feed the raw
// cost straight into the sheet, so they need no raws.
class OVPSheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Losses by raw are off unless a test turns them on, so a row marked for losses starts out
        // using its own percentage.
        Ctx.RcpSettings.PctLostByRaw = false;
        Ctx.AddRaw(-1, {{18, 88}});
        Ctx.AddRaw(-2, {{18, 88}});
        Rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21);
        Sheet = &Rcp->Prices().OVPCalculator();
    }
    // Rows of (kind, argument, digits) after a Value row for the raw cost.
    void Rows(std::initializer_list<std::tuple<int, double, int>> rows)
    {
        Sheet->AddItem(oatValue, 2, QStringLiteral("Сырьё"));
        int n = 1;
        for (const auto& [kind, argument, digits] : rows) {
            TOVPItem* item = Sheet->AddItem(kind, digits, QStringLiteral("R%1").arg(++n));
            // Setting an argument outside a refresh makes the sheet calculate at once. Inside one,
            // a row is only prepared and the test chooses when the first calculation happens.
            Sheet->BeginRefresh();
            item->SetArgument(argument);
            Sheet->EndRefresh();
        }
    }
    // The amount each row contributes, in order. A subtotal's value is the running total up to it.
    std::vector<double> Values() const
    {
        std::vector<double> v;
        for (const auto& item : *Sheet)
            v.push_back(item->Value());
        return v;
    }
    // The running total after each row, as opposed to the row's own amount.
    std::vector<double> Totals() const
    {
        std::vector<double> v;
        for (const auto& item : *Sheet)
            v.push_back(item->Result());
        return v;
    }
    // Counts from 1, like the row names and sequence numbers, while Items() counts from 0.
    TOVPItem* Row(int n) const { return Sheet->Items(n - 1); }

    TMemoryRcpContext Ctx;
    std::unique_ptr<TMixedFeedRcpData> Rcp;
    // Points into the recipe and is not owned. It must be fetched again whenever Rcp is replaced,
    // or it would point to a destroyed sheet.
    TOVPCalculator* Sheet = nullptr;
};

TEST_F(OVPSheet, ForwardAndBackOfEachKindOfRow)
{
    struct C {
        const char* What;
        std::vector<std::tuple<int, double, int>> Rows;
        double Cost;
        std::vector<double> Values, Totals;
        double Price;
    };
    // With a cost of 1000, a row of 10 % has the value 100 and the total 1100, and a subtotal
    // repeats 1100 as its value. The percentage by division looks for the amount of which the cost
    // is the rest: 800 / (1 - 0.20) = 1000, so the row adds 200, where an ordinary 20 % would add
    // 160.
    const C cases[] = {
        {"a percentage and a subtotal", {{oatPercent, 10, 2}, {oatSubTotal, 0, 0}}, 1000, {1000, 100, 1100}, {1000, 1100, 1100}, 1100},
        {"a discount", {{oatDiscount, 10, 2}, {oatSubTotal, 0, 2}}, 1000, {1000, 100, 900}, {1000, 900, 900}, 900},
        {"a percentage by division: 800 is 80 % of 1000", {{oatPercentByDivision, 20, 2}, {oatSubTotal, 0, 2}}, 800,
         {800, 200, 1000}, {800, 1000, 1000}, 1000},
        {"an amount", {{oatValue, 50, 2}, {oatSubTotal, 0, 2}}, 1000, {1000, 50, 1050}, {1000, 1050, 1050}, 1050},
        {"the price is the last row's value, not the total", {{oatPercent, 10, 2}}, 1000, {1000, 100}, {1000, 1100}, 100},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.What);
        // A new recipe gives an empty sheet, so rows of the previous case cannot take part; the
        // pointer is renewed with it.
        Rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21);
        Sheet = &Rcp->Prices().OVPCalculator();
        std::vector<std::tuple<int, double, int>> rows = c.Rows;
        Sheet->AddItem(oatValue, 2, QStringLiteral("Сырьё"));
        for (const auto& [kind, argument, digits] : rows) {
            TOVPItem* item = Sheet->AddItem(kind, digits);
            Sheet->BeginRefresh();
            item->SetArgument(argument);
            Sheet->EndRefresh();
        }
        EXPECT_DOUBLE_EQ(Sheet->Upsize(c.Cost), c.Price);
        EXPECT_EQ(Values(), c.Values);
        EXPECT_EQ(Totals(), c.Totals);
        EXPECT_DOUBLE_EQ(Sheet->FinalPrice(), c.Price);
        // The way back is tried only from a subtotal. Without one the price is the last row's own
        // amount, such as 100, and not the full total.
        if (std::get<0>(c.Rows.back()) == oatSubTotal) {
            EXPECT_DOUBLE_EQ(Sheet->Downsize(c.Price), c.Cost) << "back to the raw cost";
        }
    }
}

// A cost of -1 means that the amount already in the first row is to be used: 500 with 10 % is 550.
// The comparison is made after rounding, so -1.001 is treated the same way.
TEST_F(OVPSheet, TheFirstRowKeepsItsArgumentForMinusOne)
{
    Rows({{oatPercent, 10, 2}, {oatSubTotal, 0, 2}});
    Sheet->Upsize(500);
    EXPECT_DOUBLE_EQ(Sheet->Upsize(-1), 550);
    EXPECT_DOUBLE_EQ(Row(1)->Argument(), 500);
    EXPECT_DOUBLE_EQ(Sheet->Upsize(-1.001), 550) << "a price that rounds to -1";
    Row(2)->SetArgument(20); // outside a refresh the sheet calculates at once
    EXPECT_DOUBLE_EQ(Sheet->FinalPrice(), 600);
}

// Division by 1 - 100 / 100 would be a division by zero. The row takes the value -800 instead and
// brings the total to 0.
TEST_F(OVPSheet, AHundredPercentByDivisionTakesTheTotalAway)
{
    Rows({{oatPercentByDivision, 100, 2}});
    Sheet->Upsize(800);
    EXPECT_EQ(Values(), (std::vector<double>{800, -800}));
    EXPECT_EQ(Totals(), (std::vector<double>{800, 0}));
}

// A discount of 100 % and a surcharge of -100 % both turn any cost into 0, so no cost can be found
// back from a price. The calculation throws instead of dividing by zero.
TEST_F(OVPSheet, APercentageThatCannotBeUndoneIsRefused)
{
    Rows({{oatDiscount, 100, 2}, {oatSubTotal, 0, 2}});
    EXPECT_THROW(Sheet->Downsize(100), EOVPCalcError);
    Rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21);
    Sheet = &Rcp->Prices().OVPCalculator();
    Rows({{oatPercent, -100, 2}, {oatSubTotal, 0, 2}});
    EXPECT_THROW(Sheet->Downsize(100), EOVPCalcError);
}

// The row takes 10 % of the row marked as costs, not of the running total: 10 % of 500 is 50,
// which makes 1000 + 500 + 50 = 1550. With no row marked it adds nothing.
TEST_F(OVPSheet, ThePercentageOfTheCostsTakesTheCostsRow)
{
    Rows({{oatValue, 500, 2}, {oatPercentFromExpenses, 10, 2}, {oatSubTotal, 0, 2}});
    EXPECT_DOUBLE_EQ(Sheet->Upsize(1000), 1500) << "no costs row: 0";
    Row(2)->SetFlag(OVPFlags::Zatr);
    EXPECT_DOUBLE_EQ(Sheet->Upsize(1000), 1550);
    EXPECT_DOUBLE_EQ(Sheet->Zatr(), 500);
    EXPECT_DOUBLE_EQ(Sheet->Downsize(1550), 1000);
    // A costs row after it: its value of the previous pass.
    Row(2)->SetFlag(0);
    // Added below the percentage row, which is therefore calculated before it. The first pass
    // finds no value there and gives 0; the second finds 300 and gives 30.
    TOVPItem* late = Sheet->AddItem(oatValue, 2);
    late->SetFlag(OVPFlags::Zatr);
    Sheet->BeginRefresh();
    late->SetArgument(300);
    Sheet->EndRefresh();
    Sheet->Upsize(1000);
    EXPECT_DOUBLE_EQ(Row(3)->Value(), 0) << "the costs row had no value yet";
    Sheet->Upsize(1000);
    EXPECT_DOUBLE_EQ(Row(3)->Value(), 30);
}

TEST_F(OVPSheet, LossesAndCreditComeFromTheRecipe)
{
    TRcpRaw* a = Rcp->AddIngredient(-1, 0, 0);
    a->SetRawPct(50);
    a->SetRawPrice(1000);
    // The setting is on while the loss percentage is entered and off again for the first
    // calculation, so the losses of the raw are present but not yet used.
    Ctx.RcpSettings.PctLostByRaw = true;
    a->SetPctLost(2);
    Ctx.RcpSettings.PctLostByRaw = false;
    a->SetCreditPct(10);
    Rows({{oatPercent, 5, 2}, {oatValue, 7, 2}, {oatSubTotal, 0, 2}});
    // The flags change where a row's amount comes from. The loss row takes the losses counted from
    // the raws when these are switched on, and its own 5 % otherwise; the credit row takes 5 from
    // the raws instead of its stored 7.
    Row(2)->SetFlag(OVPFlags::PctLost);
    Row(3)->SetFlag(OVPFlags::CreditPctByRaw);
    // Losses: 0.5 x 1000 x 0.02 = 10 (only with losses by raw); credit 0.5 x 10 = 5.
    EXPECT_DOUBLE_EQ(Sheet->Upsize(500), 500 + 25 + 5);
    EXPECT_DOUBLE_EQ(Row(3)->Argument(), 7) << "the stored amount stays";
    // The way back takes off the credit and then the percentage: (530 - 5) / 1.05 = 500.
    EXPECT_DOUBLE_EQ(Sheet->Downsize(530), 500);
    Ctx.RcpSettings.PctLostByRaw = true;
    EXPECT_DOUBLE_EQ(Sheet->Upsize(500), 500 + 10 + 5);
    // Losses by raw are an amount and not a percentage of the cost, so they are subtracted: 515 -
    // 5 - 10 = 500.
    EXPECT_DOUBLE_EQ(Sheet->Downsize(515), 500);
    // The same loss of 10 now lowers the price, so the way back has to add it: 495 - 5 + 10 = 500.
    Row(2)->SetAlgTypeID(oatDiscount);
    EXPECT_DOUBLE_EQ(Sheet->Upsize(500), 500 - 10 + 5);
    EXPECT_DOUBLE_EQ(Sheet->Downsize(495), 500) << "a discount of losses is put back";
    // Still the 5 % stored in the row, although the calculation has used the losses of the raws;
    // the coefficient is 1 + 5 / 100.
    EXPECT_DOUBLE_EQ(Sheet->PctLost(), 5);
    EXPECT_DOUBLE_EQ(Sheet->CoeffLost(), 1.05);
}

// With a cost of 1000 the rows before the expression have the values 1000 and 100 and the totals
// 1000 and 1100. The expression sits in the last row, so the returned price is its value. Rows are
// found without regard to case, whereas names given to Param must match exactly.
TEST_F(OVPSheet, ExpressionsReadEarlierRowsAndRecordTheirErrors)
{
    Rows({{oatPercent, 10, 2}, {oatExpression, 0, 2}});
    struct C {
        const char* What;
        QString Expression;
        double Value;
        QString Error;
    };
    const C cases[] = {
        {"empty", QString(), 0, QString()},
        {"arithmetic over earlier rows", QStringLiteral("RowValue('r2') * 2 + Argument('сырьё')"), 200 + 1000, QString()},
        {"Get of a row number", QStringLiteral("Get('ROW2') + Get('row1')"), 1100, QString()},
        {"ROW and ROWX give 0", QStringLiteral("Get('ROW') + Get('ROWX') + 1"), 1, QString()},
        {"IIF", QStringLiteral("IIF(RowTotal('R2') > 1000, 7, 9)"), 7, QString()},
        {"the recipe's quantities", QStringLiteral("Get('NonDavalRawPctSum') + Param('ПРОЦЕНТ_ВВОДА_ДАВАЛЬЧЕСКОГО_СЫРЬЯ')"), 100,
         QString()},
        {"a later row", QStringLiteral("RowValue('R3')"), 0,
         QStringLiteral("В строке \"R3\" запрашивается неверная строка \"R3\". Разрешены ссылки только на предыдущие строки!")},
        {"no such row", QStringLiteral("RowTotal('nothing')"), 0,
         QString::fromUtf8("В строке \"R3\" cодержится ссылка на несуществующую строку \"nothing\".")},
        {"a row number not before", QStringLiteral("Get('ROW3')"), 0,
         QStringLiteral("Ошибка выражения в строке: R3\r\nРазрешаются ссылки только на предыдущие строки!);")},
        {"an unknown name", QStringLiteral("Get('price')"), 0,
         QStringLiteral("Ошибка выражения в строке: R3\r\nНеизвестная переменная: PRICE")},
        {"Param names match exactly", QStringLiteral("Param('процент_по_кредиту')"), 0,
         QStringLiteral("В строке \"R3\" неизвестный параметр функции Param() - \"процент_по_кредиту\"")},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.What);
        // All expressions go through the same row, one after another. As the messages are compared
        // in full, an error left over from the previous calculation would show in the next case.
        Row(3)->SetExpression(c.Expression);
        EXPECT_DOUBLE_EQ(Sheet->Upsize(1000), c.Value);
        EXPECT_DOUBLE_EQ(Row(3)->Value(), c.Value);
        EXPECT_EQ(Sheet->ErrorMessage().join(QLatin1Char('|')).toStdString(), c.Error.toStdString());
        EXPECT_EQ(Row(3)->ErrorText(), c.Error);
        EXPECT_EQ(Sheet->HasErrors(), !c.Error.isEmpty());
        if (!c.Error.isEmpty()) {
            EXPECT_DOUBLE_EQ(Row(3)->Result(), 0) << "a failed row has no total";
        }
    }
    // An unfinished expression fails while it is being read. Only the start of the message is
    // compared, as the rest describes the particular error.
    Row(3)->SetExpression(QStringLiteral("1 +"));
    Sheet->Upsize(1000);
    // An assertion rather than an expectation, because the next line reads the first message.
    ASSERT_EQ(Sheet->ErrorMessage().size(), 1);
    EXPECT_TRUE(Sheet->ErrorMessage()[0].startsWith(QStringLiteral("В строке: R3 ошибочное выражение: ")));
    // A row number that is not whole raises an error of another kind, with its own opening words.
    Row(3)->SetExpression(QStringLiteral("Get('ROW1.5')"));
    Sheet->Upsize(1000);
    ASSERT_EQ(Sheet->ErrorMessage().size(), 1);
    EXPECT_TRUE(Sheet->ErrorMessage()[0].startsWith(QStringLiteral("В строке: R3 возникла ошибка: ")));
}

TEST_F(OVPSheet, RowsMoveInsertAndCopy)
{
    Rows({{oatPercent, 10, 2}, {oatSubTotal, 0, 2}});
    // Inserting at the top renumbers the rows: the new one gets 1 and the last of the four gets 4.
    TOVPItem* top = Sheet->InsertNewItem(nullptr, 0, QStringLiteral("top"));
    EXPECT_EQ(Sheet->IndexOf(top), 0);
    EXPECT_EQ(top->SequenceID(), 1);
    EXPECT_EQ(Row(4)->SequenceID(), 4);
    // The second argument gives the direction: false moves the row up, true moves it down.
    Sheet->ChangeSequenceOrder(top, false);
    EXPECT_EQ(Sheet->IndexOf(top), 0) << "nothing above the first row";
    // The mark is on the neighbour, not on the row being moved. A move swaps the two, so either
    // could be pushed out of its place.
    Row(2)->SetFlag(OVPFlags::NonMovable);
    Sheet->ChangeSequenceOrder(top, true);
    EXPECT_EQ(Sheet->IndexOf(top), 0) << "the neighbour may not move";
    Row(2)->SetFlag(0);
    Sheet->ChangeSequenceOrder(top, true);
    EXPECT_EQ(Sheet->IndexOf(top), 1);
    EXPECT_EQ(top->SequenceID(), 2);
    EXPECT_EQ(Sheet->GetByNaming(QStringLiteral("TOP")), top);

    auto copy = Ctx.NewRecipe<TMixedFeedRcpData>(21);
    // The copy takes names and order, but each row gets a code of its own and counts as changed. A
    // later save thus writes all of them and does not overwrite the rows of the source.
    copy->Prices().OVPCalculator().Assign(*Sheet);
    ASSERT_EQ(copy->Prices().OVPCalculator().Count(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NE(copy->Prices().OVPCalculator().Items(i)->RowID(), Sheet->Items(i)->RowID());
        EXPECT_TRUE(copy->Prices().OVPCalculator().Items(i)->Changed());
        EXPECT_EQ(copy->Prices().OVPCalculator().Items(i)->Naming(), Sheet->Items(i)->Naming());
    }
}

TEST_F(OVPSheet, SavingWritesChangedRowsAndDeletesRemovedOnesEvenTheLast)
{
    TMemoryOVPStorage storage;
    Rows({{oatPercent, 10, 2}});
    Sheet->Save(storage);
    EXPECT_EQ(storage.Rows[-21].size(), 2u);
    EXPECT_FALSE(Sheet->Changed());
    // The counter is reset, so what the second save writes is seen alone.
    storage.Writes = 0;
    Sheet->Save(storage);
    EXPECT_EQ(storage.Writes, 0) << "only changed rows are written";
    // Removed from the end, so that the position of the remaining row does not shift before it is
    // used.
    Sheet->RemoveItem(Row(2));
    Sheet->RemoveItem(Row(1));
    Sheet->Save(storage);
    EXPECT_TRUE(storage.Rows[-21].empty()) << "a sheet without rows keeps none";

    auto loaded = Ctx.NewRecipe<TMixedFeedRcpData>(21);
    // The stored order disagrees with the stored sequence numbers on purpose: code 7 comes first
    // with number 2. Loading keeps the order in which the storage gives the rows and numbers them
    // again from 1. The spaces around the first name are trimmed.
    storage.Rows[-21] = {{7, 2, oatSubTotal, 0, 0, 0, QStringLiteral(" b "), {}, 0, 0},
                         {8, 1, oatValue, 0, 2, 3, QStringLiteral("a"), {}, 0, 0}};
    // The second row refers to name 3 of the dictionary, which wins over its stored text; the
    // entry has to be there before the sheet is loaded.
    Ctx.Namings[3] = QStringLiteral("Стоимость сырья");
    loaded->Prices().OVPCalculator().Load(storage);
    ASSERT_EQ(loaded->Prices().OVPCalculator().Count(), 2);
    EXPECT_EQ(loaded->Prices().OVPCalculator().Items(0)->Naming(), QStringLiteral("b"));
    EXPECT_EQ(loaded->Prices().OVPCalculator().Items(1)->Naming(), QStringLiteral("Стоимость сырья"))
        << "the dictionary's name";
    EXPECT_EQ(loaded->Prices().OVPCalculator().Items(1)->SequenceID(), 2);
}

// The selling price is kept together with the raw cost it was worked out from. An edit of the
// sheet alone, made within a refresh, does not show in it until RefreshOutCost is called; a new
// raw cost brings it up to date on the next reading.
TEST_F(OVPSheet, TheSellingPriceIsWorkedOutAgainOnlyWhenTheRawCostChanges)
{
    Rows({{oatPercent, 10, 2}, {oatSubTotal, 0, 2}});
    TRcpRaw* a = Rcp->AddIngredient(-1, 0, 0);
    a->SetRawPrice(1000);
    a->SetRawPct(100);
    EXPECT_DOUBLE_EQ(Rcp->OutCost(), 1100);
    EXPECT_DOUBLE_EQ(Rcp->Prices().OutCost1Kg(), 1.1);
    // Without the refresh around it the new argument would make the sheet calculate at once.
    Sheet->BeginRefresh();
    Row(2)->SetArgument(20);
    Sheet->EndRefresh();
    EXPECT_DOUBLE_EQ(Rcp->OutCost(), 1100) << "the same raw cost: the price kept";
    Rcp->Prices().RefreshOutCost();
    EXPECT_DOUBLE_EQ(Rcp->OutCost(), 1200);
    // The raw cost falls to 500, and with the 20 % now in force the price is 600.
    a->SetRawPrice(500);
    EXPECT_DOUBLE_EQ(Rcp->Prices().PrevOutCost(), 1200) << "a price edit notes the previous selling price";
    EXPECT_DOUBLE_EQ(Rcp->OutCost(), 600);
    EXPECT_DOUBLE_EQ(Rcp->Sums().GetRawPct(-1), 0) << "not a tolling raw";
    // The sums cover tolling raws only: a raw of the recipe without the mark gives 0, with it its
    // share of 100, and a raw that is not in the recipe gives -1.
    a->SetIsDavalRaw(true);
    EXPECT_DOUBLE_EQ(Rcp->Sums().GetRawPct(-1), 100);
    EXPECT_DOUBLE_EQ(Rcp->Sums().GetRawPct(-2), -1);
}

// ---------------------------------------------------------------------------

class OVPTemplateList : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Two templates for type 21, of which the second is active, and one for type 22. This lets
        // a test tell the first template of a type from the active one.
        Storage.Headers = {{1, QStringLiteral("first"), false, 21}, {2, QStringLiteral("second"), true, 21},
                           {3, QStringLiteral("premix"), true, 22}};
        // Only template 1 has rows; a sheet with two rows named cost and margin must therefore
        // have come from it.
        Storage.Rows[1] = {{11, 1, oatValue, 0, 2, 0, QStringLiteral("cost"), {}, 0, 0},
                           {12, 2, oatPercent, 0, 2, 0, QStringLiteral("margin"), {}, 15, 0}};
        Templates.Load(Storage);
        // The context is given the templates after they are loaded, and a recipe created from then
        // on copies its sheet from them.
        Ctx.Templates = &Templates;
    }
    // Declared before the templates, which are constructed with its address.
    TMemoryRcpContext Ctx;
    TOVPTemplates Templates{&Ctx};
    TMemoryOVPStorage Storage;
};

TEST_F(OVPTemplateList, ANewRecipeCopiesTheFirstTemplateOfItsType)
{
    // The choice goes by order in the list and not by the active mark; a type without a template
    // gives null.
    EXPECT_EQ(Templates.GetTemplateForDocTypeID(21)->OVPAlgTemplateID(), 1) << "the first, though not active";
    EXPECT_FALSE(Templates.GetTemplateForDocTypeID(24));
    EXPECT_FALSE(Templates.Changed());
    Ctx.AddRaw(-1, {{18, 88}});
    auto rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21);
    ASSERT_EQ(rcp->Prices().OVPCalculator().Count(), 2);
    EXPECT_EQ(rcp->Prices().OVPCalculator().Items(1)->Naming(), QStringLiteral("margin"));
    // The copied row gets a new code, so saving the recipe cannot touch the row of the template.
    EXPECT_NE(rcp->Prices().OVPCalculator().Items(1)->RowID(), 12);
    TRcpRaw* line = rcp->AddIngredient(-1, 0, 0);
    line->SetRawPrice(1000);
    line->SetRawPct(100);
    // The last row is the margin, so the price is its own 15 % of 1000, and not the total of 1150.
    EXPECT_DOUBLE_EQ(rcp->Prices().OVPCalculator().Upsize(rcp->RawCost()), 150);
    // A compound feed has a sheet for its concentrate even when there is no template to fill it,
    // while a premix has none at all, so callers have to check for null.
    ASSERT_TRUE(rcp->Prices().ConcOVPCalculator());
    EXPECT_EQ(rcp->Prices().ConcOVPCalculator()->Count(), 0) << "no template of the concentrate";
    auto premix = Ctx.NewRecipe<TPremixRcpData>(22);
    EXPECT_FALSE(premix->Prices().ConcOVPCalculator());
}

TEST_F(OVPTemplateList, OneActiveTemplatePerDocumentType)
{
    TOVPTemplate* first = Templates.GetByID(1);
    TOVPTemplate* second = Templates.GetByID(2);
    // Activating one template takes the mark from the other of the same type and marks that one as
    // changed, so that the next save writes both.
    first->SetIsActive(true);
    EXPECT_TRUE(first->IsActive());
    EXPECT_FALSE(second->IsActive());
    EXPECT_TRUE(second->Changed());
    EXPECT_TRUE(Templates.GetByID(3)->IsActive()) << "another type keeps its mark";
    // Switching off the active template has no effect; a type changes its active template only by
    // activating another.
    first->SetIsActive(false);
    EXPECT_TRUE(first->IsActive()) << "the only active one stays active";
}

TEST_F(OVPTemplateList, ASaveDeletesOnlyTheTemplatesRemovedHere)
{
    // A new template starts inactive and copies the rows of its type's first template; type 24 has
    // none, so its new template starts empty.
    TOVPTemplate* created = Templates.CreateNew(21);
    EXPECT_EQ(created->OVPAlgTemplateName(), QStringLiteral("Новый шаблон"));
    EXPECT_FALSE(created->IsActive());
    EXPECT_EQ(created->Count(), 2) << "a copy of the type's template";
    EXPECT_EQ(Templates.CreateNew(24)->Count(), 0);
    // Deletion is refused for an active template and reported by the result, so the list still
    // holds it when it is saved.
    EXPECT_FALSE(Templates.Delete(Templates.GetByID(2))) << "the active one stays";
    EXPECT_TRUE(Templates.Delete(Templates.GetByID(1)));
    // One transaction covers the whole save: the removed template 1 is deleted and the two new
    // ones are written with their rows, while templates 2 and 3 are unchanged and left alone.
    Templates.Save(Storage);
    EXPECT_EQ(Storage.Transactions, 1);
    EXPECT_EQ(Storage.Deleted, (std::set<int>{1}));
    EXPECT_EQ(Storage.SavedHeaders.size(), 2u) << "the two new ones; the unchanged are not written";
    EXPECT_EQ(Storage.Rows[created->OVPAlgTemplateID()].size(), 2u);
    Storage.Deleted.clear();
    Storage.SavedHeaders.clear();
    // A successful save clears both the list of removals and the marks of change, so repeating it
    // must find nothing to do.
    Templates.Save(Storage);
    EXPECT_TRUE(Storage.Deleted.empty());
    EXPECT_TRUE(Storage.SavedHeaders.empty());
}

} // namespace
