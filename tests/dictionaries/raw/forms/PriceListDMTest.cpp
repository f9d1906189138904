// The price-list data module on a copy of the distribution database with
// the demo list: both views, typed prices and priorities, sorting, ticking
// and unticking raws, deletes that never touch the raw material, folders
// and copies, and the colouring of stale prices.
#include "tests/dictionaries/raw/forms/RawFormsDbFixture.h"

#include "dictionaries/raw/PriceListDct.h"
#include "dictionaries/raw/forms/PriceListDM.h"
#include "dictionaries/raw/forms/RawDictDM.h"
#include "platform/base/ScopeGuard.h"
#include "platform/firebird/FbTransaction.h"

namespace {

using namespace DemoRaw;

// Runs TdmPriceList on list 2 of the demo database. Typed texts and ticks go through the fields of
// two data sets, Rows for the list view and RawRows for the raw view, and change the price list
// objects behind Lists(). Save writes typed values to the tables, while deleting a row is
// committed at once. The tests therefore compare up to three places: the data set, the object and
// a query result. The closing test needs no database and checks the function that picks cell
// colours.
constexpr int EnterpriseFolder = 1, DemoList = 2, MaizeRow = 1;

class PriceListDM : public RawFormsDbTest {
protected:
    // Adds a second currency with rate 2.5, from which the currency tests derive their prices: 10
    // becomes 25, and 14800 becomes 37000.
    QStringList BeforeStart() const override
    {
        return {QStringLiteral("insert into CURRENCY_DCT (CURRENCY_ID, CURRENCY_NAME, CURRENCY_SHORT_NAME, EXCHANGE_RATE) "
                               "values (2, 'Евро', 'евро', 2.5)")};
    }
    // The module needs the Context made by the base SetUp. After BuildData the demo list is
    // current and the list view is showing, which is where each test of this fixture starts.
    void SetUp() override
    {
        RawFormsDbTest::SetUp();
        Dm = TdmAbstDict::Create<TdmPriceList>(Context);
        Dm->BuildData(DemoList);
    }
    // The module goes first, while the fixture it was created on is still up.
    void TearDown() override
    {
        Dm.reset();
        RawFormsDbTest::TearDown();
    }
    TDataSet& Rows() { return Dm->mdsPriceListRaw; }
    TDataSet& RawRows() { return Dm->mdsRawDct; }
    // The dictionary belongs to the Context, so the tests look at the same row objects the module
    // changes.
    TPriceListDct& Lists() { return *AppPriceListDct(Context); }
    // Puts the cursor on a raw's row; the field and delete calls after it act on that row. A
    // failed ASSERT leaves only this helper, not the test.
    void GoToRaw(TDataSet& ds, int rawID) { ASSERT_TRUE(ds.Locate(QStringLiteral("RAW_ID"), rawID)); }
    // What the raw-material tables hold of a raw, as another connection sees it.
    QString StoredRaw(int rawID)
    {
        // Four columns joined into one text, so a single comparison shows whether the raw was
        // touched. The coalesce matters: in SQL, joining a null makes the whole text null, and two
        // nulls would compare as equal.
        return Scalar(QStringLiteral("select d.RAW_NAME || '|' || coalesce(d.EXTERNAL_ID, '') || '|' || r.RAW_GROUP_ID || '|' || "
                                     "r.RAW_SHORT_NAME from V_RAW_DICT_RAW r join V_RAW_DICT d on d.RAW_ID = r.RAW_ID "
                                     "where r.RAW_ID = ?"),
                      {rawID})
            .toString();
    }
    std::unique_ptr<TdmPriceList> Dm;
};

TEST_F(PriceListDM, TheListViewShowsTheRowsOfTheListAndAFolderShowsNone)
{
    EXPECT_EQ(Dm->TypeDataDisplay(), TdmPriceList::tddPriceList);
    EXPECT_EQ(Dm->KeyField(), QStringLiteral("HOT_RAW_ID"));
    // The demo list has 38 rows, and the later counts are measured against this number.
    EXPECT_EQ(Rows().RecordCount(), 38);
    GoToRaw(Rows(), Maize);
    // A row has its own ID beside the raw's: Maize sits in row 1 of HOT_RAW_LIST, and MaizeRow is
    // that row ID, not a RAW_ID.
    EXPECT_EQ(Rows().FieldByName(QStringLiteral("HOT_RAW_ID")).AsInteger(), MaizeRow);
    EXPECT_EQ(Rows().FieldByName(QStringLiteral("PRICE")).AsFloat(), 14800);
    EXPECT_EQ(Rows().FieldByName(QStringLiteral("HOT_RAW_LIST_ID")).AsInteger(), DemoList);
    EXPECT_FALSE(Rows().FieldByName(QStringLiteral("M_DATE")).IsNull());
    EXPECT_EQ(Dm->CurrRaw(), Lists().GetByID(MaizeRow));

    Dm->SetCurrGroupID(EnterpriseFolder);
    EXPECT_EQ(Rows().RecordCount(), 0);
    EXPECT_FALSE(Dm->CurrGroupIsPriceList());
    EXPECT_TRUE(Dm->TreeNodeIsGroup(EnterpriseFolder));
    EXPECT_FALSE(Dm->CanDeleteGroup(EnterpriseFolder)) << "a folder with a list in it";
    EXPECT_TRUE(Dm->CanDeleteGroup(DemoList));

    // The raw view lists every raw but those of the program's own use, none ticked in a folder.
    Dm->SetTypeDataDisplay(TdmPriceList::tddRawDct);
    EXPECT_EQ(Dm->KeyField(), QStringLiteral("RAW_ID"));
    // At least 38, because this view also lists raws that are not in the price list.
    EXPECT_GE(RawRows().RecordCount(), 38);
    for (RawRows().First(); !RawRows().Eof(); RawRows().Next()) {
        EXPECT_EQ(RawRows().FieldByName(QStringLiteral("IS_SELECT")).AsInteger(), 0);
        EXPECT_FALSE(TdmPriceList::IsHiddenRawID(RawRows().FieldByName(QStringLiteral("RAW_ID")).AsInteger()));
    }
}

TEST_F(PriceListDM, TheRawViewTicksTheRawsOfTheListAndKeepsTheCurrentRaw)
{
    // The cursor is set in the list view and must be found on the same raw after the switch,
    // although the two data sets use different key fields.
    GoToRaw(Rows(), Wheat);
    Dm->SetTypeDataDisplay(TdmPriceList::tddRawDct);
    EXPECT_EQ(RawRows().FieldByName(QStringLiteral("RAW_ID")).AsInteger(), Wheat);
    EXPECT_EQ(RawRows().FieldByName(QStringLiteral("IS_SELECT")).AsInteger(), 1);
    EXPECT_EQ(Dm->CurrRaw(), Lists().GetByID(2)) << "a ticked raw is its row";
    int ticked = 0;
    // IS_SELECT is 0 or 1, so the sum is the number of ticked raws.
    for (RawRows().First(); !RawRows().Eof(); RawRows().Next())
        ticked += RawRows().FieldByName(QStringLiteral("IS_SELECT")).AsInteger();
    EXPECT_EQ(ticked, 38);
}

TEST_F(PriceListDM, AGroupChosenInTheRawViewShowsItsOwnRowsBackInTheListView)
{
    // The group is changed while the list view is hidden, so its rows must be rebuilt on the way
    // back. Checking the folder first and the list second shows that both emptying and refilling
    // happen.
    Dm->SetTypeDataDisplay(TdmPriceList::tddRawDct);
    Dm->SetCurrGroupID(EnterpriseFolder);
    Dm->SetTypeDataDisplay(TdmPriceList::tddPriceList);
    EXPECT_EQ(Rows().RecordCount(), 0) << "a folder has no rows";
    Dm->SetTypeDataDisplay(TdmPriceList::tddRawDct);
    Dm->SetCurrGroupID(DemoList);
    Dm->SetTypeDataDisplay(TdmPriceList::tddPriceList);
    EXPECT_EQ(Rows().RecordCount(), 38);
}

TEST_F(PriceListDM, TypedPricesGoIntoTheRowAndABadTextChangesNothing)
{
    GoToRaw(Rows(), Maize);
    TField& price = Rows().FieldByName(QStringLiteral("PRICE"));
    // Caught by hand rather than with EXPECT_THROW, because the message text is checked too. FAIL
    // covers the case where nothing is thrown.
    try {
        price.SetText(QStringLiteral("abc"));
        FAIL() << "no error";
    } catch (const EPriceListError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Цена ингредиента указана неверно"));
    }
    // Both the object and the field must keep the old price after the refused text.
    EXPECT_EQ(Lists().GetByID(MaizeRow)->Price(), 14800);
    EXPECT_EQ(price.AsFloat(), 14800);

    // SetText is called without Edit and Post and still reaches the object at once; SetValue
    // further down is wrapped in them.
    price.SetText(QStringLiteral("15100.5"));
    EXPECT_EQ(Lists().GetByID(MaizeRow)->Price(), 15100.5);
    EXPECT_EQ(price.AsFloat(), 15100.5);
    // An empty text is accepted and means a price of 0, unlike "abc", which is refused.
    price.SetText(QString());
    EXPECT_EQ(Lists().GetByID(MaizeRow)->Price(), 0);

    // A currency price gives the price by the rate; a new currency alone keeps both.
    Rows().Edit();
    Rows().FieldByName(QStringLiteral("CURRENCY_ID")).SetValue(2);
    Rows().Post();
    EXPECT_EQ(Lists().GetByID(MaizeRow)->CurrencyID(), 2);
    // Still the 0 left by the emptied price: choosing a currency does not recalculate by itself.
    EXPECT_EQ(Lists().GetByID(MaizeRow)->Price(), 0);
    Rows().FieldByName(QStringLiteral("CURRENCY_PRICE")).SetText(QStringLiteral("10"));
    // 10 in the currency times the rate 2.5.
    EXPECT_DOUBLE_EQ(Lists().GetByID(MaizeRow)->Price(), 25);
    EXPECT_DOUBLE_EQ(Rows().FieldByName(QStringLiteral("PRICE")).AsFloat(), 25);

    // Nothing reaches the database before the save.
    EXPECT_EQ(Scalar(QStringLiteral("select PRICE from HOT_RAW_LIST where HOT_RAW_ID = ?"), {MaizeRow}).toDouble(), 14800);
    Dm->Save();
    EXPECT_EQ(Scalar(QStringLiteral("select PRICE from HOT_RAW_LIST where HOT_RAW_ID = ?"), {MaizeRow}).toDouble(), 25);
    EXPECT_EQ(Scalar(QStringLiteral("select CURRENCY_ID from HOT_RAW_LIST where HOT_RAW_ID = ?"), {MaizeRow}).toInt(), 2);
}

TEST_F(PriceListDM, APriorityIsKeptAndSortsFirstOnTheFirstTitleClick)
{
    GoToRaw(Rows(), Barley);
    Rows().FieldByName(QStringLiteral("PRIORITY")).SetText(QStringLiteral("1"));
    TPriceListRaw* row = nullptr;
    ASSERT_TRUE(Lists().TryGetByRawID(DemoList, Barley, row));
    EXPECT_EQ(row->Priority(), 1);
    // Dates count in days, so 1.0 / 24 is one hour: typing the priority must have stamped the row
    // just now.
    EXPECT_GT(row->ModificationDate(), Now() - 1.0 / 24);

    // Mode 1 brings the row with a priority to the top and mode 2 to the bottom. An empty field
    // name with 0 drops the sorting.
    Dm->DoDataSort(QStringLiteral("PRIORITY"), 1);
    Rows().First();
    EXPECT_EQ(Rows().FieldByName(QStringLiteral("RAW_ID")).AsInteger(), Barley);
    EXPECT_EQ(Rows().FieldByName(QStringLiteral("RAW_ID")).AsInteger(), Barley) << "the current row stays";
    Dm->DoDataSort(QStringLiteral("PRIORITY"), 2);
    Rows().Last();
    EXPECT_EQ(Rows().FieldByName(QStringLiteral("RAW_ID")).AsInteger(), Barley);
    Dm->DoDataSort(QString(), 0);
    Rows().First();
    EXPECT_EQ(Rows().FieldByName(QStringLiteral("RAW_ID")).AsInteger(), Maize) << "the raw dictionary's order";

    Dm->Save();
    EXPECT_EQ(Scalar(QStringLiteral("select PRIORITY from HOT_RAW_LIST where HOT_RAW_LIST_ID = ? and RAW_ID = ?"),
                     {DemoList, Barley})
                  .toInt(),
              1);
}

TEST_F(PriceListDM, DeletingARowDeletesOnlyTheRowNeverTheRawMaterial)
{
    // The raw's stored state is recorded before the delete, so that it can be compared with what
    // the tables hold afterwards.
    const QString raw = StoredRaw(Maize);
    const int raws = Count(QStringLiteral("select count(*) from RAW_DICT"));
    const int rawValues = Count(QStringLiteral("select count(*) from RAW_QLT where RAW_ID = ?"), {Maize});
    GoToRaw(Rows(), Maize);
    // Removes the current row of the view. No Save follows, yet the count below already has to be
    // 0.
    Dm->DelDctObj(0);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from HOT_RAW_LIST where HOT_RAW_ID = ?"), {MaizeRow}), 0)
        << "committed at once";
    EXPECT_EQ(Rows().RecordCount(), 37);
    EXPECT_FALSE(Lists().GetByID(MaizeRow));
    EXPECT_EQ(StoredRaw(Maize), raw);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from RAW_DICT")), raws);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from RAW_QLT where RAW_ID = ?"), {Maize}), rawValues);
    ASSERT_TRUE(Raws().GetByID(Maize));

    // In the raw view Delete on a raw of the list takes its row, and on a raw
    // outside the list nothing at all.
    Dm->SetTypeDataDisplay(TdmPriceList::tddRawDct);
    // Wheat is still in the list, so here the delete removes its row and clears the tick.
    GoToRaw(RawRows(), Wheat);
    Dm->DelDctObj(0);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from HOT_RAW_LIST where HOT_RAW_LIST_ID = ? and RAW_ID = ?"),
                    {DemoList, Wheat}),
              0);
    EXPECT_EQ(RawRows().FieldByName(QStringLiteral("IS_SELECT")).AsInteger(), 0);
    // Maize lost its row in the first part of the test, which makes it the raw outside the list.
    GoToRaw(RawRows(), Maize);
    Dm->DelDctObj(0);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from RAW_DICT")), raws);
    EXPECT_EQ(StoredRaw(Maize), raw);
    ASSERT_TRUE(Raws().GetByID(Maize));
    ASSERT_TRUE(Raws().GetByID(Wheat));
}

TEST_F(PriceListDM, TickingAddsARowUntickingDeletesItAndFoldersAndTwinsAreRefused)
{
    Dm->SetTypeDataDisplay(TdmPriceList::tddRawDct);
    GoToRaw(RawRows(), Maize);
    TField& sel = RawRows().FieldByName(QStringLiteral("IS_SELECT"));
    // The tick is set and cleared as text, the way a grid edit arrives. "0" deletes the row in the
    // database straight away, without Save.
    sel.SetText(QStringLiteral("0"));
    EXPECT_EQ(sel.AsInteger(), 0);
    EXPECT_FALSE(Dm->IsRawInPriceList(&Raw(Maize)));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from HOT_RAW_LIST where HOT_RAW_ID = ?"), {MaizeRow}), 0);
    ASSERT_TRUE(Raws().GetByID(Maize));

    sel.SetText(QStringLiteral("1"));
    EXPECT_EQ(sel.AsInteger(), 1);
    EXPECT_TRUE(Dm->IsRawInPriceList(&Raw(Maize)));
    try {
        // The raw is already ticked, so a second "1" would give the list two rows for one raw and
        // must be refused.
        sel.SetText(QStringLiteral("1"));
        FAIL() << "added twice";
    } catch (const EPriceListError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Невозможно добавить ингредиент"))) << e.Message().toStdString();
    }
    Dm->SetTypeDataDisplay(TdmPriceList::tddPriceList);
    // One row removed and one added, so the count is back at 38.
    EXPECT_EQ(Rows().RecordCount(), 38);
    Dm->Save();
    EXPECT_EQ(Count(QStringLiteral("select count(*) from HOT_RAW_LIST where HOT_RAW_LIST_ID = ? and RAW_ID = ?"),
                    {DemoList, Maize}),
              1);

    // A folder is made current before the raw view opens, so the tick below has no list to go
    // into.
    Dm->SetCurrGroupID(EnterpriseFolder);
    Dm->SetTypeDataDisplay(TdmPriceList::tddRawDct);
    GoToRaw(RawRows(), Barley);
    try {
        RawRows().FieldByName(QStringLiteral("IS_SELECT")).SetText(QStringLiteral("1"));
        FAIL() << "added to a folder";
    } catch (const EPriceListError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("\"Папка\""))) << e.Message().toStdString();
    }
    // After the refusal the field must show 0 again, not the typed 1.
    EXPECT_EQ(RawRows().FieldByName(QStringLiteral("IS_SELECT")).AsInteger(), 0);
}

TEST_F(PriceListDM, FoldersListsAndCopiesAreMadeInTheTreeAndSaved)
{
    // The true marks a folder; the copy below passes false and names its parent folder in the last
    // field. AddGroup gets the parent as its first argument instead.
    TPriceGroupInput folder{QStringLiteral("Поставщики"), 0, EncodeDateTime(2026, 3, 1), true, 0};
    const int folderID = Dm->AddGroup(EnterpriseFolder, folder);
    EXPECT_TRUE(Dm->TreeNodeIsGroup(folderID));
    try {
        Dm->AddGroup(DemoList, folder);
        FAIL() << "a folder in a list";
    } catch (const EPriceListError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Папку нельзя добавить в прайс-лист."));
    }
    // The copy is placed in the folder made above, which is not saved yet; the single Save further
    // down must store both with the right parent.
    const int copyID =
        Dm->CopyGroup(DemoList, TPriceGroupInput{QStringLiteral("Копия"), 0, EncodeDateTime(2026, 3, 2), false, folderID});
    Dm->EditGroup(folderID, TPriceGroupInput{QStringLiteral("Поставщики 2026"), 0, EncodeDateTime(2026, 3, 1)});
    Dm->Save();
    EXPECT_EQ(Scalar(QStringLiteral("select LIST_NAME from HOT_RAW_LISTS where HOT_RAW_LIST_ID = ?"), {folderID}).toString(),
              QStringLiteral("Поставщики 2026"));
    EXPECT_EQ(Scalar(QStringLiteral("select PARENT from HOT_RAW_LISTS where HOT_RAW_LIST_ID = ?"), {copyID}).toInt(), folderID);
    // The copy brings all 38 rows along, and BASED_ON keeps the list it was made from.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from HOT_RAW_LIST where HOT_RAW_LIST_ID = ?"), {copyID}), 38);
    EXPECT_EQ(Scalar(QStringLiteral("select BASED_ON from HOT_RAW_LISTS where HOT_RAW_LIST_ID = ?"), {copyID}).toInt(),
              DemoList);
}

TEST_F(PriceListDM, PricesFollowTheExchangeRateOnRequest)
{
    TPriceListRaw* row = Lists().GetByID(MaizeRow);
    // Setting the currency leaves the price at 14800. Only the refresh multiplies it by the rate:
    // 14800 * 2.5 = 37000.
    row->SetCurrencyID(2);
    EXPECT_EQ(row->Price(), 14800);
    Dm->RefreshPriceListByCurrency(DemoList);
    EXPECT_DOUBLE_EQ(row->Price(), 14800 * 2.5);
    // The refresh must reach the data set as well as the row object.
    GoToRaw(Rows(), Maize);
    EXPECT_DOUBLE_EQ(Rows().FieldByName(QStringLiteral("PRICE")).AsFloat(), 14800 * 2.5);
}

TEST_F(PriceListDM, ThePrintNutrientListIsKeptInItsOwnTable)
{
    EXPECT_FALSE(Dm->ExistsBaseQlt());
    Exec(QStringLiteral("insert into HOT_RAW_BASE_QLT (QLT_ID) values (7)"));
    Dm->Tran()->CommitRetaining();
    EXPECT_TRUE(Dm->ExistsBaseQlt());
    // The same nutrient alone was accepted above, so it is the added RAW_ID that makes the insert
    // fail.
    EXPECT_ANY_THROW(Exec(QStringLiteral("insert into HOT_RAW_BASE_QLT (QLT_ID, RAW_ID) values (7, 2001)")))
        << "a nutrient or a raw material, not both";
}

TEST_F(PriceListDM, PrintDataOfTheReportsComparesACopyWithItsBase)
{
    Dm->FillPrintPriceList(DemoList);
    EXPECT_EQ(Dm->mdsPrintHotRawList.RecordCount(), 38);

    // Two nutrients and one raw go into the base table, which is why FillCrossPrintData later
    // gives 2 nutrient rows and not 3.
    Exec(QStringLiteral("insert into HOT_RAW_BASE_QLT (QLT_ID) values (7)"));
    Exec(QStringLiteral("insert into HOT_RAW_BASE_QLT (QLT_ID) values (18)"));
    Exec(QStringLiteral("insert into HOT_RAW_BASE_QLT (RAW_ID) values (2029)"));
    Dm->Tran()->CommitRetaining();
    const int copyID = Dm->CopyGroup(DemoList, TPriceGroupInput{QStringLiteral("Копия"), 0, EncodeDateTime(2026, 3, 2)});
    TPriceListRaw* maize = nullptr;
    ASSERT_TRUE(Lists().TryGetByRawID(copyID, Maize, maize));
    // Only the copy's value is changed, to 9. The demo list has to keep 8, which shows that a
    // copied row has nutrient values of its own.
    maize->RawQltList().GetByID(7)->SetValue(9);

    for (int listID : {DemoList, copyID}) {
        SCOPED_TRACE(listID);
        Dm->FillCrossPrintData(listID);
        EXPECT_EQ(Dm->mdsPrintRaw.RecordCount(), 38);
        EXPECT_EQ(Dm->mdsPrintQlt.RecordCount(), 2) << "the base nutrients only";
        // ReportValue takes no raw or nutrient, so both print data sets are first placed on the
        // wanted pair, Maize and nutrient 7.
        ASSERT_TRUE(Dm->mdsPrintRaw.Locate(QStringLiteral("RAW_ID"), Maize));
        ASSERT_TRUE(Dm->mdsPrintQlt.Locate(QStringLiteral("QLT_ID"), 7));
        const QVariant value = Dm->ReportValue(listID, QStringLiteral("CrossRawQltValue"));
        const QVariant base = Dm->ReportValue(listID, QStringLiteral("AnotherCrossRawQltValue"));
        // For the demo list the value is 8 and the base is null; for the copy the value is 9 and
        // the base is 8, read from the list it was copied from.
        EXPECT_DOUBLE_EQ(value.toDouble(), listID == DemoList ? 8.0 : 9.0);
        EXPECT_EQ(base.isNull(), listID == DemoList) << "no base list, no base value";
        if (listID == copyID) {
            EXPECT_DOUBLE_EQ(base.toDouble(), 8.0);
        }
    }
    EXPECT_EQ(Dm->ReportValue(copyID, QStringLiteral("PriceListName")).toString(), QStringLiteral("Копия"));
    EXPECT_EQ(Dm->ReportValue(copyID, QStringLiteral("BasePriceListName")).toString(),
              QStringLiteral("Демонстрационный прайс-лист"));
    // A list that is not a copy has no base, and its base name is an empty text rather than an
    // error.
    EXPECT_EQ(Dm->ReportValue(DemoList, QStringLiteral("BasePriceListName")).toString(), QString());
    EXPECT_EQ(Dm->ReportValue(copyID, QStringLiteral("EnterpriseShortName")).toString(), QStringLiteral("Предприятие"));
}

TEST_F(PriceListDM, PricesComeFromTheAccountingSystemLinkIntoTheRows)
{
    // Checked before the connector is replaced below, so the import still has no link to use.
    EXPECT_THROW(Dm->ImportRawRemains(), Exception) << "no link on this platform";
    struct TFakeServer : IRawAccountingServer {
        // Entries stand between dollar signs, with the raw ID first and the price last: 2002 is
        // Wheat at 14100, 2001 is Maize at 15200.
        QString CallMethod(const QString&, const QString&) override { return QStringLiteral("$2002/7/14100$2001/3/15200$"); }
    };
    const TRawAccountingConnector saved = RawAccountingConnectorOf(Context);
    RawAccountingConnectorOf(Context) = [] { return std::make_shared<TFakeServer>(); };
    // Puts the connector back on any way out of the test, including an early return from a failed
    // ASSERT.
    const auto restore = ScopeExit([&] { RawAccountingConnectorOf(Context) = saved; });
    // Barley is not in the reply, so the cursor has to stay on a row the import does not change.
    GoToRaw(Rows(), Barley);
    Dm->ImportRawRemains();
    EXPECT_EQ(Rows().FieldByName(QStringLiteral("RAW_ID")).AsInteger(), Barley) << "the current row stays";
    TPriceListRaw* row = nullptr;
    ASSERT_TRUE(Lists().TryGetByRawID(DemoList, Maize, row));
    EXPECT_EQ(row->Price(), 15200);
    ASSERT_TRUE(Lists().TryGetByRawID(DemoList, Wheat, row));
    EXPECT_EQ(row->Price(), 14100);
    GoToRaw(Rows(), Wheat);
    EXPECT_EQ(Rows().FieldByName(QStringLiteral("PRICE")).AsFloat(), 14100);
    // The import changes the objects and the grid only; the table keeps 14800 until Save.
    EXPECT_EQ(Scalar(QStringLiteral("select PRICE from HOT_RAW_LIST where HOT_RAW_ID = ?"), {MaizeRow}).toDouble(), 14800)
        << "written by the save only";
    Dm->Save();
    EXPECT_EQ(Scalar(QStringLiteral("select PRICE from HOT_RAW_LIST where HOT_RAW_ID = ?"), {MaizeRow}).toDouble(), 15200);
}

TEST(PriceListCellLook, ZeroPricesPrioritiesAndStalePricesAreColoured)
{
    // The time of day is deliberate. From 31 May 18:00 to 30 June 15:00 is less than 30 full days,
    // yet that case must be red, so the age is counted between dates and not in hours.
    const TDateTime today = EncodeDateTime(2026, 6, 30, 15, 0);
    // A default QColor is invalid and stands here for "no colour of its own".
    const QColor none, lightRed(255, 166, 166), lightGreen(179, 255, 179), red(Qt::red);
    struct C {
        const char* What;
        const char* Field;
        double Price;
        int Priority;
        // 0 means the row has no change date, and such a row is never expected to look stale.
        TDateTime MDate;
        bool Check;
        bool Focused;
        QColor Background, Font;
    };
    // Cases come in pairs that differ in one thing, such as focus, one day of age, the column or
    // the check. A focused cell loses its background colour, and only the two price columns turn
    // red.
    const C cases[] = {
        {"zero price", "PRICE", 0, 0, 0, false, false, lightRed, none},
        {"zero price focused", "PRICE", 0, 0, 0, false, true, none, none},
        {"priority", "RAW_NAME", 10, 1, 0, false, false, lightGreen, none},
        {"priority focused", "RAW_NAME", 10, 1, 0, false, true, none, none},
        {"changed 30 days ago", "PRICE", 10, 0, EncodeDateTime(2026, 5, 31, 18, 0), true, false, none, red},
        {"changed 29 days ago", "PRICE", 10, 0, EncodeDateTime(2026, 6, 1, 1, 0), true, false, none, none},
        {"currency price changed long ago", "CURRENCY_PRICE", 10, 0, EncodeDateTime(2025, 1, 1), true, false, none, red},
        {"other column changed long ago", "RAW_NAME", 10, 0, EncodeDateTime(2025, 1, 1), true, false, none, none},
        {"without a change date", "PRICE", 10, 0, 0, true, false, none, none},
        {"check off", "PRICE", 10, 0, EncodeDateTime(2025, 1, 1), false, false, none, none},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.What);
        // 30 is the age in days from which a price counts as stale: 30 days gives red, 29 does
        // not.
        const TPriceCellLook look = PriceListCellLook(QString::fromLatin1(c.Field), c.Price, c.Priority, c.MDate, today,
                                                      c.Check, 30, c.Focused, false);
        EXPECT_EQ(look.Background, c.Background);
        EXPECT_EQ(look.FontColor, c.Font);
    }
}

} // namespace
