// The source lists of the recipe editor on a copy of the distribution
// database: the raws of the demo price list and of the dictionary within a
// raw group, the archived recipes of a period. A tick brings its raw into
// both recipes of the module as one undo step and clearing it takes the raw
// out again; the ticks follow what the recipes hold; refusals put the tick
// back and change nothing.
#include "tests/recipes/editing/MultiBlendDbFixture.h"

#include "platform/dataset/DataSetTableModel.h"
#include "recipes/data/RcpStorage.h"
#include "recipes/editing/MultiBlendSources.h"
#include "recipes/model/RcpRaw.h"

#include <QSignalSpy>

namespace {

// Ticks rows of the source lists and checks that both recipes of a module take or give up the raw,
// with the undo count as witness. SetUp copies three raws of the price list from the database into
// the context, and Open builds the module over it. Tests that prepare rows with ExecSql do so
// before Open, which starts the context's transaction. From there a test opens a list, changes it
// with Tick and reads the outcome with Holding and Sel. Some tests mark the lists explicitly,
// others rely on the history doing so.
constexpr int kList = 2;

class MultiBlendSourcesDbTest : public TMultiBlendDbFixture {
protected:
    void SetUp() override
    {
        TMultiBlendDbFixture::SetUp();
        // The three lowest raw IDs of the price list are taken, so the choice is the same on each
        // run over the same data.
        for (IGCFIBQuery q = ExecFIBSQL(Db.get(), QStringLiteral("select first 3 RAW_ID, PRICE from HOT_RAW_LIST where "
                                                                 "HOT_RAW_LIST_ID = ? order by RAW_ID"),
                                        {kList});
             !q->Eof(); q->Next()) {
            const int rawID = q->Fields(0).AsInteger();
            Raws.push_back(rawID);
            TRcpPriceEntry entry;
            entry.Price = q->Fields(1).AsDouble();
            entry.CurrencyPrice = entry.Price;
            entry.Raw = Ctx.AddRaw(rawID, {{18, 88}});
            // The context's price list gets the price read from the database, which lets a test
            // compare a recipe line with the list's own PRICE cell.
            Ctx.PriceLists[kList].Rows[rawID] = entry;
        }
        // The tests index Raws up to 2. A fatal failure in SetUp keeps the test body from running,
        // so a smaller price list cannot lead to a read past the end.
        ASSERT_EQ(Raws.size(), 3u);
        Ctx.PriceLists[kList].Name = QStringLiteral("Demo");
    }
    // The module of two new recipes over the database as it is now.
    void Open()
    {
        Ctx.Tran.StartTransaction();
        // Built on the context's transaction, which has been started just before.
        Store = std::make_unique<TRcpDbStore>(Ctx, Ctx.Tran);
        // The version is read from the member at each call, so a test can raise it later to report
        // a changed dictionary.
        Host.Sources.DocumentListVersion = [this](TDocumentListType) { return Version; };
        DM = std::make_unique<TAbstMultiBlendDM>(Host, Store.get(), false);
        // Both recipes are attached before one is made active and before the price list is added
        // to the module.
        for (int i = 0; i < 2; ++i)
            DM->AttachRcp(Ctx.NewRecipe<TMixedFeedRcpData>(21));
        DM->SetActiveRcp(DM->GetRcp(0));
        DM->PriceLists().AddNewPriceList(kList, 0, QStringLiteral("Demo"), QString());
        Sources = &DM->Sources();
        // The raw lists opened later are read within the raw group chosen here.
        Sources->OpenRawGroups();
    }
    void TearDown() override
    {
        // The pointer leads into the module, so it is cleared first; the module then goes before
        // the base fixture is taken down, since it works over the context's transaction.
        Sources = nullptr;
        DM.reset();
        TMultiBlendDbFixture::TearDown();
    }
    // Ticks (or clears) the raw's row of the list as the grid does; the
    // refusal's text, empty when the tick was taken.
    static QString Tick(TMemTableEh& list, const QString& key, int id, int value)
    {
        EXPECT_TRUE(list.Locate(key, id)) << id;
        list.Edit();
        try {
            list.FieldByName(QStringLiteral("SEL")).SetValue(value);
        } catch (const EMultiBlendError& e) {
            // The edit begun above is closed after a refusal too, so the list can be searched and
            // read again.
            list.Post();
            return QString::fromUtf8(e.what());
        }
        list.Post();
        return {};
    }
    // A raw that is not listed gives an empty value and so 0, the same as a row without a tick.
    // Use Lists to tell them apart.
    static int Sel(TMemTableEh& list, const QString& key, int id)
    {
        return list.Lookup(key, id, QStringLiteral("SEL")).toInt();
    }
    // Counts the recipes with the raw, whatever price list it came from, so 2 means both have it.
    int Holding(int rawID) const
    {
        int n = 0;
        for (int i = 0; i < DM->RcpCount(); ++i)
            n += DM->GetRcp(i)->GetRawByID(rawID) ? 1 : 0;
        return n;
    }
    // Walks the rows the filter leaves and ends with the cursor past the last one, so it does not
    // suit a test that also watches the cursor.
    QStringList Names(TMemTableEh& list) const
    {
        QStringList names;
        for (list.First(); !list.Eof(); list.Next())
            names << list.FieldByName(QStringLiteral("RAW_NAME")).AsString();
        return names;
    }
    bool Lists(TMemTableEh& list, int rawID) const { return !list.Lookup(QStringLiteral("RAW_ID"), rawID, QStringLiteral("RAW_ID")).isNull(); }

    std::vector<int> Raws;
    // Stands for the state of the dictionaries; a new number makes the next refresh read the raw
    // lists again.
    qint64 Version = 1;
    std::unique_ptr<TRcpDbStore> Store;
    std::unique_ptr<TAbstMultiBlendDM> DM;
    TMultiBlendSources* Sources = nullptr;
};

const QString kRawID = QStringLiteral("RAW_ID");
const QString kRcpID = QStringLiteral("RCP_ID");

TEST_F(MultiBlendSourcesDbTest, ATickBringsTheRawIntoEveryRecipeAsOneUndoStepAndClearingItTakesItOut)
{
    Open();
    TMemTableEh& all = Sources->fdsAllRaw;
    Sources->OpenRawList(all);
    ASSERT_TRUE(Lists(all, Raws[0]));
    const int steps = DM->History().UndoRedoMgr().Count();

    EXPECT_EQ(Tick(all, kRawID, Raws[0], 1), QString());
    EXPECT_EQ(Holding(Raws[0]), 2);
    EXPECT_EQ(DM->History().UndoRedoMgr().Count(), steps + 1);
    EXPECT_EQ(DM->GetRcp(0)->GetRawByID(Raws[0])->HotRawListID(), 0) << "from the dictionary: no price list";

    EXPECT_EQ(Tick(all, kRawID, Raws[0], 0), QString());
    EXPECT_EQ(Holding(Raws[0]), 0);
    EXPECT_EQ(DM->History().UndoRedoMgr().Count(), steps + 2) << "the removal is a step of its own";

    DM->History().Undo();
    EXPECT_EQ(Holding(Raws[0]), 2);
    // The marks are set explicitly here; the next test checks the same ticks without this call.
    Sources->MarkSelectedSources();
    EXPECT_EQ(Sel(all, kRawID, Raws[0]), 1) << "the tick follows the recipes";
    DM->History().Undo();
    EXPECT_EQ(Holding(Raws[0]), 0);
    Sources->MarkSelectedSources();
    EXPECT_EQ(Sel(all, kRawID, Raws[0]), 0);
}

TEST_F(MultiBlendSourcesDbTest, TheTicksFollowAnUndoAndARedoByThemselves)
{
    Open();
    TMemTableEh& priced = Sources->fdsExistsRaw;
    TMemTableEh& all = Sources->fdsAllRaw;
    Sources->OpenRawList(priced);
    Sources->OpenRawList(all);
    // Ticked in the priced list, so the line carries the price list and can be ticked in both
    // lists, as the redo shows.
    ASSERT_EQ(Tick(priced, kRawID, Raws[1], 1), QString());

    DM->History().Undo();
    EXPECT_EQ(Holding(Raws[1]), 0);
    EXPECT_EQ(Sel(priced, kRawID, Raws[1]), 0);
    EXPECT_EQ(Sel(all, kRawID, Raws[1]), 0);

    DM->History().Redo();
    EXPECT_EQ(Holding(Raws[1]), 2);
    EXPECT_EQ(Sel(priced, kRawID, Raws[1]), 1);
    EXPECT_EQ(Sel(all, kRawID, Raws[1]), 1);

    // A new price changes nothing held: the lists' views hear nothing.
    TDataSetTableModel view(&Sources->dsAllRaw);
    QSignalSpy reset(&view, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&view, &QAbstractItemModel::dataChanged);
    DM->SetRawPriceInAllRcps(Raws[1], 123);
    DM->History().Undo();
    // Neither the new price nor its undo changes which raws the recipes hold, so no row may be
    // redrawn or reset.
    EXPECT_EQ(reset.count() + changed.count(), 0);
    EXPECT_EQ(Sel(all, kRawID, Raws[1]), 1);
}

TEST_F(MultiBlendSourcesDbTest, ThePriceListsRawsComeWithTheListsPriceAndATickInTheOtherListIsRefused)
{
    Open();
    TMemTableEh& priced = Sources->fdsExistsRaw;
    TMemTableEh& all = Sources->fdsAllRaw;
    Sources->OpenRawList(priced);
    Sources->OpenRawList(all);
    for (const int raw : Raws)
        EXPECT_TRUE(Lists(priced, raw)) << raw;

    EXPECT_EQ(Tick(priced, kRawID, Raws[1], 1), QString());
    const TRcpRaw* line = DM->GetRcp(1)->GetRawByID(Raws[1]);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->HotRawListID(), kList);
    // Checked on the second recipe, which is not the active one: the tick must bring the price
    // there as well.
    EXPECT_DOUBLE_EQ(line->RawPrice(), priced.Lookup(kRawID, Raws[1], QStringLiteral("PRICE")).toDouble());
    EXPECT_EQ(Sel(all, kRawID, Raws[1]), 0) << "the other list is ticked at its next mark";
    Sources->MarkSelectedSources();
    EXPECT_EQ(Sel(all, kRawID, Raws[1]), 1);

    // A raw taken without the price list is ticked in the dictionary's list only.
    DM->Raws().AddRaw(Raws[2], 0, 0);
    Sources->MarkSelectedSources();
    EXPECT_EQ(Sel(all, kRawID, Raws[2]), 1);
    EXPECT_EQ(Sel(priced, kRawID, Raws[2]), 0);
    const int steps = DM->History().UndoRedoMgr().Count();
    // The raw is already in the recipes from the dictionary, and the same one cannot come in again
    // from the price list. The line there is not switched over either: its price list stays 0.
    EXPECT_EQ(Tick(priced, kRawID, Raws[2], 1), QStringLiteral("В рецепте уже содержится ингредиент с тем же самым типом продукции"));
    EXPECT_EQ(Sel(priced, kRawID, Raws[2]), 0) << "the refused tick goes back";
    EXPECT_EQ(DM->History().UndoRedoMgr().Count(), steps);
    EXPECT_EQ(DM->GetRcp(0)->GetRawByID(Raws[2])->HotRawListID(), 0);
}

TEST_F(MultiBlendSourcesDbTest, BlockedRawsAreLeftOutHiddenShortNamesShowTheFullNameAndTheTextFilters)
{
    testing_support::ExecSql(Db.get(), QStringLiteral("insert into RAW_BLOCKING_LIST (RAW_ID) values (?)"), {Raws[0]});
    // The characters put in front mark the short name as hidden, so both lists have to fall back
    // to the full name read below.
    testing_support::ExecSql(Db.get(),
                             QStringLiteral("update RAW_DICT_RAW_LNG set RAW_SHORT_NAME = '#$%^&*' || RAW_SHORT_NAME "
                                            "where RAW_ID = ?"),
                             {Raws[1]});
    const QString fullName =
        testing_support::ScalarSql(Db.get(), QStringLiteral("select RAW_NAME from V_RAW_DICT where RAW_ID = ?"), {Raws[1]})
            .toString();
    Open();
    for (TMemTableEh* list : {&Sources->fdsExistsRaw, &Sources->fdsAllRaw}) {
        SCOPED_TRACE(list->Name().toStdString());
        Sources->OpenRawList(*list);
        EXPECT_FALSE(Lists(*list, Raws[0])) << "blocked";
        EXPECT_EQ(list->Lookup(kRawID, Raws[1], QStringLiteral("RAW_NAME")).toString(), fullName);
    }
    // A text typed in lower case reaches the lists in upper case.
    const QString part = fullName.mid(1, 3);
    Sources->SetRawDSFilterText(part.toLower().toUpper());
    for (TMemTableEh* list : {&Sources->fdsExistsRaw, &Sources->fdsAllRaw}) {
        const QStringList names = Names(*list);
        // The loop below would pass on an empty list without checking anything.
        EXPECT_FALSE(names.isEmpty());
        for (const QString& name : names)
            EXPECT_TRUE(name.toUpper().contains(part.toUpper())) << name.toStdString();
    }
    Sources->SetRawDSFilterText(QString());
    EXPECT_GT(Sources->fdsAllRaw.RecordCount(), 3);
}

TEST_F(MultiBlendSourcesDbTest, TheRawListsAreReadAgainOnlyWhenADictionaryChanged)
{
    Open();
    TMemTableEh& all = Sources->fdsAllRaw;
    Sources->RefreshRawExistanceData();
    ASSERT_TRUE(all.Locate(kRawID, Raws[0]));
    all.Edit();
    // Written into the table only, not the database: the text survives as long as the list is not
    // read again and so shows whether a refresh did anything.
    all.FieldByName(QStringLiteral("RAW_NAME")).SetValue(QStringLiteral("kept"));
    all.Post();
    Sources->RefreshRawExistanceData();
    EXPECT_EQ(all.Lookup(kRawID, Raws[0], QStringLiteral("RAW_NAME")).toString(), QStringLiteral("kept")) << "not read again";
    // The host now reports another version, which is what makes the next refresh read.
    ++Version;
    Sources->RefreshRawExistanceData();
    EXPECT_NE(all.Lookup(kRawID, Raws[0], QStringLiteral("RAW_NAME")).toString(), QStringLiteral("kept"));
    // Reading again replaces the rows, so the cursor has to be put back by raw ID.
    EXPECT_EQ(all.FieldByName(kRawID).AsInteger(), Raws[0]) << "the cursor stays on its raw";
}

TEST_F(MultiBlendSourcesDbTest, TheArchiveListsFilterAndRefuseTheModulesOwnRecipesAndOldOnes)
{
    // With no documents of its own left in the archive, the exact counts of 2 and 3 below hold.
    testing_support::ExecSql(Db.get(), QStringLiteral("delete from DOC_DCT"));
    std::vector<int> stored;
    {
        // The recipes are stored and committed in a transaction of their own, which ends before
        // the SQL below and before Open.
        TFbTransaction tran(Db.get());
        tran.StartTransaction();
        for (int i = 0; i < 2; ++i) {
            auto rcp = TAbstRcpData::CreateNewRecipe<TMixedFeedRcpData>(Ctx, &tran, 0, 21);
            rcp->AddIngredient(Raws[0], 0, 0)->SetRawPct(100);
            TRcpStorage::Save(*rcp);
            stored.push_back(rcp->RcpID());
        }
        tran.Commit();
    }
    // Puts 12 in the middle of the comment, so only a search anywhere in the text finds it.
    testing_support::ExecSql(Db.get(), QStringLiteral("update DOC_DCT set COMMENT = 'a 12 b' where DOC_ID = ?"), {stored[0]});
    // An empty PURE_VALUE is what makes this recipe count as saved by an old version; the refused
    // tick further down depends on it.
    testing_support::ExecSql(Db.get(), QStringLiteral("update RCPCORRQ set PURE_VALUE = null where RCP_ID = ?"), {stored[1]});
    // A limit of one row is stored here but has no effect until SetRcpFetchingLimit(true), which
    // is why the lists show 2 and 3 rows before that.
    testing_support::ExecSql(Db.get(), QStringLiteral("update or insert into CFG (ATTRIB_NAME, USER_ID, V_VAL) "
                                                      "values ('FetchingLimit', -1, '1') matching (ATTRIB_NAME, USER_ID)"));
    Open();
    TMemTableEh& feeds = Sources->fdsRcpList_RCP;
    Sources->RefreshRCPList_RCP(EncodeDateTime(2000, 1, 1), 0);
    ASSERT_EQ(feeds.RecordCount(), 2) << "an end of 0 is no end";

    Sources->FilterRcpIngridients(feeds, QStringLiteral("COMMENT"), QStringLiteral("12"));
    EXPECT_EQ(feeds.RecordCount(), 1) << "contained anywhere";
    Sources->FilterRcpIngridients(feeds, QStringLiteral("STRNUM"), QStringLiteral("12"));
    const QString strnum = feeds.Lookup(kRcpID, stored[0], QStringLiteral("STRNUM")).toString();
    Sources->FilterRcpIngridients(feeds, QStringLiteral("STRNUM"), strnum);
    EXPECT_GE(feeds.RecordCount(), 1) << "at the start";
    Sources->FilterRcpIngridients(feeds, QStringLiteral("STRNUM"), QStringLiteral("x") + strnum);
    EXPECT_EQ(feeds.RecordCount(), 0);
    // An empty text lifts the filter, and both recipes are back.
    Sources->FilterRcpIngridients(feeds, QStringLiteral("STRNUM"), QString());
    EXPECT_EQ(feeds.RecordCount(), 2);

    const int steps = DM->History().UndoRedoMgr().Count();
    const QString old = Tick(feeds, kRcpID, stored[1], 1);
    EXPECT_TRUE(old.startsWith(QStringLiteral("Рецепт \""))) << old.toStdString();
    EXPECT_TRUE(old.contains(QStringLiteral("сохранен в старой версии программы"))) << old.toStdString();
    EXPECT_EQ(Sel(feeds, kRcpID, stored[1]), 0);
    EXPECT_EQ(DM->History().UndoRedoMgr().Count(), steps);

    // One of the module's own recipes, stored, is listed and refused.
    TRcpStorage::Save(*DM->GetRcp(1));
    // Commits the saved recipe but keeps the transaction open, so the module can go on working in
    // it.
    Ctx.Tran.CommitRetaining();
    // The list does not pick up the new recipe by itself; this read brings it from 2 rows to 3.
    Sources->RefreshRCPList_RCP(EncodeDateTime(2000, 1, 1), 0);
    ASSERT_EQ(feeds.RecordCount(), 3);
    // Taking it in would make a recipe an ingredient of itself, so the tick is refused and the
    // history does not grow.
    EXPECT_EQ(Tick(feeds, kRcpID, DM->GetRcp(1)->RcpID(), 1), QStringLiteral("Нельзя добавлять рецепт в состав самого себя"));
    EXPECT_EQ(DM->History().UndoRedoMgr().Count(), steps);

    Sources->SetRcpFetchingLimit(true);
    Sources->RefreshRCPList_RCP(EncodeDateTime(2000, 1, 1), 0);
    // Three recipes fit the period, but the limit lets one through, and LimitExceeded reports that
    // the list was cut short.
    EXPECT_EQ(feeds.RecordCount(), 1);
    EXPECT_TRUE(TMultiBlendSources::LimitExceeded(feeds));
}

} // namespace
