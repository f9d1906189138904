// The price lists in the raw materials' context against a copy of the
// distribution database: the shipped tree and demo list, what each user may
// see, the lookups recipes use, prices in other currencies and the dates of
// price changes, copies, deletes that other tables block, and refused input.
#include "tests/dictionaries/raw/forms/RawFormsDbFixture.h"

#include "dictionaries/raw/NestedIngredients.h"
#include "dictionaries/raw/PriceListDct.h"
#include "dictionaries/reference/Currency.h"

#include <QDateTime>
#include <set>

namespace {

using namespace DemoRaw;

// The first two are keys of nodes in the price list tree, the last two are keys of price rows
// (HOT_RAW_ID). Price rows and raw materials have separate keys: Row() takes a row key, while
// TryGetByRawID() takes a raw's key such as Maize. The value 2 is therefore both the demo list and
// the wheat row, depending on where it is passed.
constexpr int EnterpriseFolder = 1, DemoList = 2, MaizeRow = 1, WheatRow = 2;

// Works on the one dictionary that belongs to Context, so what a test changes through one helper
// is seen by the next. Nothing is cached here: rows, lists and dates are looked up again at each
// call, and the tests take a fresh reference after a save instead of using the earlier one.
class PriceLists : public RawFormsDbTest {
protected:
    // Adds the foreign currency that the currency test relies on. With its rate of 2.5, a currency
    // price of 10 becomes a price of 25. A currency without a rate is refused by SetCurrencyID(),
    // so the code 2 used there depends on this row.
    QStringList BeforeStart() const override
    {
        return {QStringLiteral("insert into CURRENCY_DCT (CURRENCY_ID, CURRENCY_NAME, CURRENCY_SHORT_NAME, EXCHANGE_RATE) "
                               "values (2, 'Евро', 'евро', 2.5)")};
    }
    TPriceListDct& Lists() { return *AppPriceListDct(Context); }
    // Throws for a missing list or row, because a reference cannot say "not found"; the test then
    // fails with both keys in the message. GetPriceList() gives null for an unknown list, hence
    // the check before Find().
    TPriceListRaw& Row(int listID, int hotRawID)
    {
        TSubObjectList<TPriceListRaw>* rows = Lists().GetPriceList(listID);
        TPriceListRaw* row = rows ? rows->Find(hotRawID) : nullptr;
        if (!row)
            throw Exception(QStringLiteral("no row %1 in list %2").arg(hotRawID).arg(listID));
        return *row;
    }
    // Pass only the key of a list that is in the tree. The cast is not checked, so a folder's key
    // does not belong here; the tests reach folders through GetGroup().
    TPriceList& List(int id) { return *static_cast<TPriceList*>(Lists().GetGroup(id)); }
    // Reads the stamp stored in the database, as opposed to ModificationDate(), which asks the row
    // object in memory.
    QDateTime MDate(int hotRawID)
    {
        return Scalar(QStringLiteral("select M_DATE from HOT_RAW_LIST where HOT_RAW_ID = ?"), {hotRawID}).toDateTime();
    }
    // A new folder or list, written at once.
    int AddNode(int parentID, const QString& name, bool folder)
    {
        TAbstObjectTreeNode* node = Lists().DctTree()->GetNodeByID(parentID)->AddNode(
            name, folder ? GroupClassOf<TPriceFolder>() : GroupClassOf<TPriceList>());
        const int id = node->NodeObject()->ID();
        // Saving here matters to the callers that put the returned key into SQL of their own, for
        // example as the HOT_RAW_LIST_ID of a recipe or a feed programme: the node has to be in
        // the database by then.
        Lists().Save(nullptr);
        return id;
    }
    std::set<int> Visible()
    {
        std::set<int> ids;
        for (const auto& [id, node] : Lists().DctTree()->GroupsIdx())
            ids.insert(id);
        return ids;
    }
};

TEST_F(PriceLists, TheDatabaseShipsTheRootTheEnterpriseFolderAndTheDemoList)
{
    EXPECT_TRUE(Lists().IsLoaded());
    TPriceListOrFolder* root = Lists().DctTree()->Root()->Item();
    EXPECT_EQ(root->ID(), TPriceListDct::RootID);
    EXPECT_EQ(root->Name(), QStringLiteral("Прайс-листы"));
    EXPECT_TRUE(root->IsGroup());
    TPriceListOrFolder* folder = Lists().GetGroup(EnterpriseFolder);
    ASSERT_TRUE(folder);
    EXPECT_TRUE(folder->IsGroup());
    EXPECT_EQ(folder->ParentID(), TPriceListDct::RootID);
    EXPECT_EQ(folder->Client().ClientID, 1);
    // The enterprise folder carries the name of its client, so the two are compared with each
    // other and not with a fixed text.
    EXPECT_EQ(folder->Name(), folder->Client().ClientName);
    EXPECT_EQ(Lists().ActivePriceList(), &List(DemoList));
    EXPECT_EQ(List(DemoList).ParentID(), EnterpriseFolder);

    // Every demo raw at its demo price, with the raw's own values.
    TSubObjectList<TPriceListRaw>* rows = Lists().GetPriceList(DemoList);
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->Count(), 38);
    const struct {
        int Raw;
        double Price;
    } prices[] = {{Maize, 14800}, {Wheat, 14000}, {Sbm, 42000}, {Limestone, 3500}, {Premix, 450000}, {Hay, 8000}};
    for (const auto& p : prices) {
        SCOPED_TRACE(p.Raw);
        TPriceListRaw* row = nullptr;
        ASSERT_TRUE(Lists().TryGetByRawID(DemoList, p.Raw, row));
        EXPECT_EQ(row->Price(), p.Price);
        // The price and the currency price agree because these rows are in currency 1. They part
        // only once a row gets a currency with another rate.
        EXPECT_EQ(row->CurrencyPrice(), p.Price);
        EXPECT_EQ(row->CurrencyID(), 1);
        EXPECT_EQ(row->GroupID(), DemoList);
        EXPECT_EQ(row->Name(), Raw(p.Raw).Name());
        for (int qlt : {7, 17, 18, 50})
            EXPECT_DOUBLE_EQ(row->RawQltList().ReadQlt(qlt), Raw(p.Raw).RawQltList().ReadQlt(qlt)) << qlt;
    }
    // The join yields the values of a raw once for each price row that uses it, so equal counts
    // mean that the price rows together hold as many values as their raws do. A raw priced in two
    // lists would count twice on both sides.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from HOT_RAW_QLT")), Count(QStringLiteral(
        "select count(*) from RAW_QLT q join HOT_RAW_LIST r on r.RAW_ID = q.RAW_ID")));
}

TEST_F(PriceLists, LookupsFindTheRowOfARawInAListAndNothingElse)
{
    TPriceListRaw* row = nullptr;
    EXPECT_TRUE(Lists().TryGetByRawID(DemoList, Maize, row));
    EXPECT_EQ(row->ID(), MaizeRow);
    EXPECT_EQ(row->RawID(), Maize);
    EXPECT_EQ(row->RawGroupID(), GrainsGroup);
    EXPECT_EQ(row->SeqGroupID(), Raw(Maize).SeqGroupID());
    EXPECT_EQ(row->ModificationDate(), EncodeDateTime(2025, 1, 1));
    // The row pointer still holds the maize row from the lookup above. A failed lookup must clear
    // it, so a caller cannot go on with the result of an earlier search. The misses tried are a
    // folder, an unknown list and a raw that the list does not hold.
    EXPECT_FALSE(Lists().TryGetByRawID(EnterpriseFolder, Maize, row));
    EXPECT_EQ(row, nullptr);
    EXPECT_FALSE(Lists().TryGetByRawID(777, Maize, row));
    EXPECT_FALSE(Lists().TryGetByRawID(DemoList, 100, row));
    // An unknown key gives null, while a folder gives a collection that exists but is empty.
    // Callers need the null check only for the first case.
    EXPECT_EQ(Lists().GetPriceList(777), nullptr);
    ASSERT_TRUE(Lists().GetPriceList(EnterpriseFolder));
    EXPECT_EQ(Lists().GetPriceList(EnterpriseFolder)->Count(), 0);
}

TEST_F(PriceLists, ACurrencyPriceGivesThePriceByTheRateAndEveryChangeIsDatedByTheServer)
{
    TPriceListRaw& row = Row(DemoList, MaizeRow);
    // Changing only the currency neither converts the price nor moves the date: 14800 stays 14800
    // until a currency price is set.
    row.SetCurrencyID(2);
    EXPECT_EQ(row.PriceCurrencyID(), 2);
    EXPECT_EQ(row.Price(), 14800) << "a new currency leaves the prices alone";
    EXPECT_EQ(row.ModificationDate(), EncodeDateTime(2025, 1, 1));
    // TDateTime counts in days, so 1.0 / 24 is one hour. The margin lets the comparison hold when
    // the server's clock runs somewhat behind that of the test machine.
    const TDateTime before = Now() - 1.0 / 24;
    // The price is the currency price times the rate: 10 * 2.5 = 25. This step, unlike the change
    // of currency, also renews the date.
    row.SetCurrencyPrice(10);
    EXPECT_DOUBLE_EQ(row.Price(), 25);
    EXPECT_GT(row.ModificationDate(), before);

    // Setting the raw's own currency keeps the row without one of its own.
    TPriceListRaw& wheat = Row(DemoList, WheatRow);
    wheat.SetCurrencyID(1);
    // PriceCurrencyID() is 0 when the row has no currency of its own, and the call above must not
    // mark the row as changed.
    EXPECT_EQ(wheat.PriceCurrencyID(), 0);
    EXPECT_FALSE(wheat.Modified());

    ASSERT_TRUE(Lists().Save(nullptr));
    EXPECT_EQ(Scalar(QStringLiteral("select CURRENCY_ID from HOT_RAW_LIST where HOT_RAW_ID = ?"), {MaizeRow}).toInt(), 2);
    EXPECT_DOUBLE_EQ(Row(DemoList, MaizeRow).Price(), 25);
    EXPECT_EQ(Row(DemoList, MaizeRow).CurrencyShortName(), QStringLiteral("евро"));
}

// The change stamp follows every change of a price or the priority, not
// only copies, and whoever writes the row.
TEST_F(PriceLists, EveryPriceOrPriorityChangeIsStampedInTheDatabase)
{
    const QDateTime shipped(QDate(2025, 1, 1), QTime(0, 0));
    // An hour of slack again, this time in seconds, for a server clock that differs from the local
    // one. The shipped stamps are far older, so the two cases cannot be confused.
    const QDateTime start = QDateTime::currentDateTime().addSecs(-3600);
    struct C {
        const char* What;
        std::function<void(TPriceListRaw&)> Change;
        bool Stamped;
    };
    // Each case gets its own row, keys 1 to 4 in this order, so a stamp made by one case cannot
    // make another pass. The last case is the counterpart: its change is saved like the others but
    // concerns neither a price nor the priority, and the date must stay.
    const C cases[] = {
        {"price", [](TPriceListRaw& r) { r.SetPrice(r.Price() + 100); }, true},
        {"currency price", [](TPriceListRaw& r) { r.SetCurrencyPrice(r.CurrencyPrice() + 100); }, true},
        {"priority", [](TPriceListRaw& r) { r.SetPriority(1); }, true},
        {"manual calculation only", [](TPriceListRaw& r) { r.SetManualQltCalc(false); }, false},
    };
    int hotRawID = 0;
    for (const C& c : cases) {
        SCOPED_TRACE(c.What);
        ++hotRawID;
        // Makes sure that the row still has its shipped date, without which the checks after the
        // save would prove nothing.
        ASSERT_EQ(MDate(hotRawID), shipped);
        c.Change(Row(DemoList, hotRawID));
        ASSERT_TRUE(Lists().Save(nullptr));
        if (c.Stamped)
            EXPECT_GT(MDate(hotRawID), start);
        else
            EXPECT_EQ(MDate(hotRawID), shipped);
    }
    // Another program's statement is stamped as well.
    Exec(QStringLiteral("update HOT_RAW_LIST set PRICE = PRICE + 1 where HOT_RAW_ID = 10"));
    // The statement itself does not touch M_DATE, so the new date can only come from the database.
    // Rows 10 and 11 are used because the loop above has left them alone.
    EXPECT_GT(MDate(10), start);
    // The same route with a column that is neither a price nor the priority: the date stays.
    Exec(QStringLiteral("update HOT_RAW_LIST set QLT_BY_DM = 1 where HOT_RAW_ID = 11"));
    EXPECT_EQ(MDate(11), shipped);
}

// A user sees a folder or list unless the greatest level among his own
// entries, his groups' and everyone's is a deny; a hidden folder hides its
// branch; an administrator sees everything.

TEST_F(PriceLists, ACopyKeepsRawsPricesDatesAndValuesUnderNewKeys)
{
    // The new priority gives maize a fresh stamp while the other rows keep the shipped one. The
    // source then holds different dates, and the copy has to carry over each row's own. The save
    // comes first because the stamp is read back from the database.
    Row(DemoList, MaizeRow).SetPriority(1);
    ASSERT_TRUE(Lists().Save(nullptr));
    const QDateTime maizeDate = MDate(MaizeRow);

    // The arguments after the name are the client and the target folder. 0 keeps the source's
    // value for either, so the copy lands in the same folder under the same client.
    TPriceList* copy = List(DemoList).Copy(QStringLiteral("Копия"), 0, 0);
    ASSERT_TRUE(copy);
    const int copyID = copy->ID();
    EXPECT_EQ(copy->ParentID(), EnterpriseFolder);
    EXPECT_EQ(copy->BasedOn(), DemoList);
    EXPECT_EQ(copy->ClientID(), 1) << "client 0 keeps the source's client";
    // The source is the active list, and the copy must not take that over, since only one list may
    // be active.
    EXPECT_FALSE(copy->IsActive());
    ASSERT_TRUE(Lists().Save(nullptr));

    TSubObjectList<TPriceListRaw>* rows = Lists().GetPriceList(copyID);
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->Count(), 38);
    // A set drops duplicates, so 38 entries at the end prove that the 38 copied rows all have
    // different keys.
    std::set<int> keys;
    for (const auto& [id, object] : rows->Items()) {
        const auto* row = static_cast<TPriceListRaw*>(object);
        TPriceListRaw* source = nullptr;
        ASSERT_TRUE(Lists().TryGetByRawID(DemoList, row->RawID(), source));
        EXPECT_NE(row->ID(), source->ID());
        EXPECT_EQ(row->Price(), source->Price());
        EXPECT_EQ(row->Priority(), source->Priority());
        EXPECT_EQ(row->ModificationDate(), source->ModificationDate());
        keys.insert(row->ID());
    }
    EXPECT_EQ(keys.size(), 38u);
    // The same date must also be in the table: writing the copy must not stamp its rows anew,
    // although a change of price does.
    EXPECT_EQ(Scalar(QStringLiteral("select M_DATE from HOT_RAW_LIST where HOT_RAW_LIST_ID = ? and RAW_ID = ?"),
                     {copyID, Maize})
                  .toDateTime(),
              maizeDate);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from HOT_RAW_QLT q join HOT_RAW_LIST r on r.HOT_RAW_ID = q.HOT_RAW_ID "
                                   "where r.HOT_RAW_LIST_ID = ?"),
                    {copyID}),
              Count(QStringLiteral("select count(*) from HOT_RAW_QLT q join HOT_RAW_LIST r on r.HOT_RAW_ID = q.HOT_RAW_ID "
                                   "where r.HOT_RAW_LIST_ID = ?"),
                    {DemoList}));
}

// A copy that fails says why and leaves neither the list nor any row.
TEST_F(PriceLists, AFailedCopyIsReportedAndLeavesNothingBehind)
{
    const int nodes = Lists().DctTree()->Count();
    // Called only for what it does, its result is dropped. Any rows it brings into memory are then
    // part of the count taken next, and the comparison after the failed copies is not upset by
    // them.
    Lists().GetPriceList(DemoList);
    const int rows = Lists().Count();

    try {
        List(DemoList).Copy(QStringLiteral("Копия"), 0, 777);
        FAIL() << "a folder that is not there";
    } catch (const EPriceListError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Папка с кодом 777 не найдена в дереве прайс-листов."));
    }
    // The target exists this time but is a list, and only a folder can hold the copy.
    EXPECT_THROW(List(DemoList).Copy(QStringLiteral("Копия"), 0, DemoList), EPriceListError) << "a list is no folder";

    EXPECT_EQ(Lists().DctTree()->Count(), nodes);
    EXPECT_EQ(Lists().Count(), rows);
    // The shipped root, the enterprise folder and the demo list; a half-made copy would be a
    // fourth.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from HOT_RAW_LISTS")), 3);
}

TEST_F(PriceLists, AListHoldsARawOnce)
{
    // The database refuses a second row of a raw in a list...
    EXPECT_ANY_THROW(Exec(QStringLiteral("insert into HOT_RAW_LIST (HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, "
                                         "CURRENCY_ID) values (1000, ?, ?, 1, 1, 1)"),
                          {DemoList, Maize}));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from HOT_RAW_LIST where HOT_RAW_LIST_ID = ? and RAW_ID = ?"), {DemoList, Maize}),
              1);
    // ...and the list refuses one made in memory: a raw's row is named by its raw.
    Lists().GetPriceList(DemoList);
    const int rows = Lists().Count();
    std::unique_ptr<TAbstDctObject> made = TPriceListRaw(&Lists()).CreateNew(nullptr, DemoList);
    auto* twice = static_cast<TPriceListRaw*>(made.get());
    // Taking over the properties of maize makes this a second maize row for the demo list.
    // Attach() gets the ownership and has to throw, leaving the number of rows in memory as it
    // was.
    twice->AssignProperties(Raw(Maize));
    twice->SetGroupID(DemoList);
    EXPECT_ANY_THROW(Lists().Attach(std::move(made)));
    EXPECT_EQ(Lists().Count(), rows);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from HOT_RAW_LIST where HOT_RAW_LIST_ID = ? and RAW_ID = ?"), {DemoList, Maize}),
              1);
}

TEST_F(PriceLists, RefusedInputIsNamedAndNothingIsHalfSaved)
{
    TPriceListRaw& maize = Row(DemoList, MaizeRow);
    try {
        maize.SetPrice(-1);
        FAIL();
    } catch (const EPriceListError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Цена ингредиента \"%1\" не может быть отрицательной.").arg(maize.Name()));
    }
    EXPECT_THROW(maize.SetCurrencyPrice(-0.01), EPriceListError);
    // A refused price is checked before anything is assigned: the old value stays and the row does
    // not count as modified, so a later save has nothing to write for it.
    EXPECT_EQ(maize.Price(), 14800);
    EXPECT_FALSE(maize.Modified());
    try {
        maize.SetCurrencyID(99);
        FAIL();
    } catch (const EPriceListError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Для валюты с кодом 99 не задан курс."));
    }
    try {
        maize.SetRawID(123456);
        FAIL();
    } catch (const EPriceListError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Ингредиент с кодом 123456 не найден в справочнике сырья."));
    }
    EXPECT_EQ(maize.RawID(), Maize);

    // A good change and a row without a raw: the save writes neither.
    maize.SetPrice(15000);
    // The new row has a list and a name but no raw. Attach() still accepts it, and only Save()
    // refuses it. The valid price of 15000 set just before must then not reach the table either,
    // which still shows 14800 and 38 rows.
    std::unique_ptr<TAbstDctObject> made = TPriceListRaw(nullptr).CreateNew(&Lists(), DemoList);
    made->SetName(QStringLiteral("Без сырья"));
    Lists().Attach(std::move(made));
    EXPECT_THROW(Lists().Save(nullptr), EPriceListError);
    EXPECT_EQ(Scalar(QStringLiteral("select PRICE from HOT_RAW_LIST where HOT_RAW_ID = ?"), {MaizeRow}).toDouble(), 14800);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from HOT_RAW_LIST")), 38);
}

// Deleting a row takes the row and its copies, never the raw material.
TEST_F(PriceLists, ADeletedRowNeverReachesTheRawMaterial)
{
    // Counted before the deletion, so the check below can tell that none of the raw's own values
    // went with the row.
    const int rawValues = Count(QStringLiteral("select count(*) from RAW_QLT where RAW_ID = ?"), {Maize});
    TPriceListRaw& maize = Row(DemoList, MaizeRow);
    // The comment is set on the price row but looked for in RAW_DICT. It must not turn up there,
    // though the row shows properties of the raw, such as its name.
    maize.SetComment(QStringLiteral("только для прайс-листа"));
    maize.SetPrice(14900);
    ASSERT_TRUE(Lists().Save(nullptr));
    EXPECT_TRUE(Scalar(QStringLiteral("select COMMENT from RAW_DICT where RAW_ID = ?"), {Maize}).isNull())
        << "a row writes nothing of its raw";

    Row(DemoList, MaizeRow).Delete(nullptr);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from HOT_RAW_LIST where HOT_RAW_ID = ?"), {MaizeRow}), 0);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from HOT_RAW_QLT where HOT_RAW_ID = ?"), {MaizeRow}), 0);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from RAW_DICT_RAW where RAW_ID = ?"), {Maize}), 1);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from RAW_QLT where RAW_ID = ?"), {Maize}), rawValues);
    TPriceListRaw* row = nullptr;
    EXPECT_FALSE(Lists().TryGetByRawID(DemoList, Maize, row));
    EXPECT_TRUE(Raws().GetByID(Maize));
    // Without the reload the raw might be found merely because its object is still in memory.
    // Reading the dictionary again shows that it is still in the database.
    Raws().Reload(nullptr);
    EXPECT_TRUE(Raws().GetByID(Maize));
}

TEST_F(PriceLists, ARowKeepsItsOwnValuesNestedIngredientsAndEnzymeEffects)
{
    TPriceListRaw& premix = Row(DemoList, 30);
    ASSERT_EQ(premix.RawID(), Premix);
    premix.RawQltList().GetByID(49)->SetValue(12.5);
    premix.RawQltList().GetByID(7)->SetValue(3); // the raw has none
    premix.NestedIngredients().Add(std::make_unique<TNestedIngredient>(&premix, &Raw(Limestone), 40.0));
    // The effect is set for the whole grains group, with an empty QVariant in place of a single
    // raw. It is read back below for wheat, which shows that a group's effect applies to a raw of
    // that group.
    premix.FmntAffection().SetQltDiff(GrainsGroup, QVariant(), 50, 7.5);
    ASSERT_TRUE(Lists().Save(nullptr));

    EXPECT_NE(Raw(Premix).RawQltList().ReadQlt(49), 12.5) << "the dictionary raw keeps its value";
    EXPECT_EQ(Count(QStringLiteral("select count(*) from RAW_NESTED_INGRS where RAW_ID = ?"), {Premix}), 0);
    TPriceListRaw& read = Row(DemoList, 30);
    EXPECT_DOUBLE_EQ(read.RawQltList().ReadQlt(49), 12.5);
    ASSERT_EQ(read.NestedIngredients().Count(), 1);
    EXPECT_EQ(read.NestedIngredients().Items(0)->Ingredient()->RawID(), Limestone);
    EXPECT_DOUBLE_EQ(read.NestedIngredients().Items(0)->Pct(), 40);
    EXPECT_EQ(read.FmntAffection().GetQltDiff(Wheat, 50).toDouble(), 7.5);

    // The values of the dictionary raw replace the row's: a value the raw
    // lacks is written as 0.
    read.RawQltList().Assign(Raw(Premix).RawQltList());
    read.NestedIngredients().Delete(0);
    ASSERT_TRUE(Lists().Save(nullptr));
    EXPECT_EQ(Scalar(QStringLiteral("select QLT_VAL from HOT_RAW_QLT where HOT_RAW_ID = 30 and QLT_ID = 49")).toDouble(),
              Raw(Premix).RawQltList().ReadQlt(49));
    // The row had the value 3 here, which the raw lacks. Taking over the raw's values must
    // overwrite it, or the old 3 would remain in the table.
    EXPECT_EQ(Scalar(QStringLiteral("select QLT_VAL from HOT_RAW_QLT where HOT_RAW_ID = 30 and QLT_ID = 7")).toDouble(), 0);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from HOT_RAW_NESTED_INGRS where HOT_RAW_ID = 30")), 0);
}

TEST_F(PriceLists, ANewListWithARowRoundTripsThroughTheDatabase)
{
    const int listID = AddNode(EnterpriseFolder, QStringLiteral("Закупка"), false);
    List(listID).SetClientID(1);
    // Activating a list switches off the one that was active. Both changes are written by the save
    // below, so the database must show 0 for the demo list and 1 for the new one.
    List(listID).SetIsActive(true);
    EXPECT_FALSE(List(DemoList).IsActive()) << "one active list";
    std::unique_ptr<TAbstDctObject> made = TPriceListRaw(nullptr).CreateNew(&Lists(), listID);
    auto* row = static_cast<TPriceListRaw*>(made.get());
    // Copies the raw's data, including its group, into the row but must leave the row in the list
    // it was created for.
    row->AssignProperties(Raw(Barley));
    EXPECT_EQ(row->GroupID(), listID);
    EXPECT_EQ(row->RawGroupID(), GrainsGroup);
    row->SetPrice(11000);
    Lists().Attach(std::move(made));
    ASSERT_TRUE(Lists().Save(nullptr));

    // A second connection sees only committed data, so the flags read through it show that Save()
    // has finished its transaction.
    auto other = OpenDb();
    EXPECT_EQ(Scalar(QStringLiteral("select IS_ACTIVE from HOT_RAW_LISTS where HOT_RAW_LIST_ID = ?"), {DemoList}, other.get())
                  .toInt(),
              0);
    EXPECT_EQ(Scalar(QStringLiteral("select IS_ACTIVE from HOT_RAW_LISTS where HOT_RAW_LIST_ID = ?"), {listID}, other.get())
                  .toInt(),
              1);
    TPriceListRaw* read = nullptr;
    ASSERT_TRUE(Lists().TryGetByRawID(listID, Barley, read));
    EXPECT_EQ(read->Price(), 11000);
    EXPECT_DOUBLE_EQ(read->RawQltList().ReadQlt(7), Raw(Barley).RawQltList().ReadQlt(7));
    EXPECT_EQ(read->Name(), Raw(Barley).Name());
    EXPECT_GT(read->ModificationDate(), 0);
    EXPECT_EQ(Lists().ActivePriceList()->ID(), listID);
}

TEST_F(PriceLists, AListThatOthersUseIsNotDeleted)
{
    const int listID = AddNode(EnterpriseFolder, QStringLiteral("В рецепте"), false);
    Exec(QStringLiteral("insert into DOC_DCT (DOC_ID, DOC_TYPE_ID) values (1, 21)"));
    Exec(QStringLiteral("insert into RCPLIST (RCP_ID) values (1)"));
    // The list is now used by a recipe's RCPREP row but not by its header in RCPLIST. CanDelete()
    // looks at the header alone and agrees; Delete() is then refused by the database, and that
    // refusal reaches the caller as EPriceListInUse with a readable text.
    Exec(QStringLiteral("insert into RCPREP (RCPREP_ID, RCP_ID, RAW_ID, HOT_RAW_LIST_ID) values (1, 1, ?, ?)"), {Maize, listID});
    EXPECT_TRUE(List(listID).CanDelete(false)) << "only the recipe header counts";
    try {
        List(listID).Delete();
        FAIL();
    } catch (const EPriceListInUse& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Удалить прайс-лист невозможно так как он используется в рецепте."));
    }
    EXPECT_TRUE(Lists().GetGroup(listID));

    // With the header pointing to the list, CanDelete() notices the use by itself. The argument
    // chooses the answer: false returns the result, true throws, with a different message from the
    // one Delete() gives.
    Exec(QStringLiteral("update RCPLIST set HOT_RAW_LIST_ID = ? where RCP_ID = 1"), {listID});
    EXPECT_FALSE(List(listID).CanDelete(false));
    try {
        List(listID).CanDelete(true);
        FAIL();
    } catch (const EPriceListInUse& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Нельзя удалить прайс-лист, используемый в рецептах!"));
    }

    // Another refusal passes on as the database's error: a folder that holds lists.
    EXPECT_THROW(Lists().GetGroup(EnterpriseFolder)->Delete(), EFIBInterBaseError);
    // A free list goes with its rows.
    const int freeList = AddNode(EnterpriseFolder, QStringLiteral("Свободный"), false);
    // The copy brings 38 rows along while the other new list is empty, so deletion is tried both
    // with and without rows to remove.
    TPriceList* copy = List(DemoList).Copy(QStringLiteral("Копия"), 0, 0);
    const int copyID = copy->ID();
    EXPECT_TRUE(Lists().Save(nullptr));
    List(freeList).Delete();
    List(copyID).Delete();
    EXPECT_EQ(Count(QStringLiteral("select count(*) from HOT_RAW_LIST where HOT_RAW_LIST_ID = ?"), {copyID}), 0);
    EXPECT_FALSE(Lists().GetGroup(copyID));
}

// Feed programmes refer to price lists.
using PriceListsOfProgrammes = PriceLists;

// The alias gives this test a suite name of its own on the same fixture. The message names the
// feed programme and not the recipe, so the refusal depends on which table refers to the list.
TEST_F(PriceListsOfProgrammes, AListOfAFeedProgrammeIsNotDeleted)
{
    const int programmeList = AddNode(EnterpriseFolder, QStringLiteral("В программе"), false);
    Exec(QStringLiteral("insert into FEED_PRG_LIST (FEED_PRG_ID, HOT_RAW_LIST_ID) values (1, ?)"), {programmeList});
    try {
        List(programmeList).Delete();
        FAIL();
    } catch (const EPriceListInUse& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Удалить прайс-лист невозможно так как он используется в кормовой программе."));
    }
    EXPECT_TRUE(Lists().GetGroup(programmeList));
}

TEST_F(PriceLists, TheDateFilterPassesFoldersUndatedListsAndOpenEnds)
{
    const int listID = AddNode(EnterpriseFolder, QStringLiteral("Датированный"), false);
    List(listID).SetCreationDate(EncodeDateTime(2024, 6, 1));
    TAbstObjectTreeNode* node = Lists().DctTree()->GetNodeByID(listID);
    struct C {
        // A date of 0 leaves that end of the range open.
        TDateTime Start, Finish;
        bool Passes;
    };
    // The list is dated 1 June 2024. It lies within 2024 and outside 2025; a range from 1 July
    // 2024 with no end leaves it out, one up to 1 July 2024 with no start lets it through, and 0
    // on both sides passes everything.
    for (const C& c : {C{EncodeDateTime(2024, 1, 1), EncodeDateTime(2024, 12, 31), true},
                       C{EncodeDateTime(2025, 1, 1), EncodeDateTime(2025, 12, 31), false},
                       C{EncodeDateTime(2024, 7, 1), 0, false}, C{0, EncodeDateTime(2024, 7, 1), true}, C{0, 0, true}}) {
        Lists().SetFilterDate_N(c.Start);
        Lists().SetFilterDate_K(c.Finish);
        EXPECT_EQ(Lists().FilterTreeNodeByDate(node), c.Passes) << c.Start << " " << c.Finish;
        // The root, the folder and the undated demo list must pass for every range, including
        // those that reject the dated list. Otherwise a filter could hide a folder together with
        // the lists inside it.
        EXPECT_TRUE(Lists().FilterTreeNodeByDate(Lists().DctTree()->Root()));
        EXPECT_TRUE(Lists().FilterTreeNodeByDate(Lists().DctTree()->GetNodeByID(EnterpriseFolder)));
        EXPECT_TRUE(Lists().FilterTreeNodeByDate(Lists().DctTree()->GetNodeByID(DemoList))) << "undated";
    }
    EXPECT_EQ(Settings->PriceListFilterStartDate(), 0);
}

} // namespace
