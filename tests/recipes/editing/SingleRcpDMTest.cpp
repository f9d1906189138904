// The single-recipe module without a database: the header attributes with
// their undo items and notifications, the number format, the attribute
// edits of the panel, and removing the raw under the cursor.
#include "tests/recipes/editing/MultiBlendFixture.h"

#include "recipes/editing/SingleRcpDM.h"
#include "recipes/model/RcpRaw.h"

#include <functional>

namespace {

using namespace multiblend_test;

// Fixture around one module over an in-memory store. Tests call Open themselves rather than
// through SetUp, so they can first put settings or price lists into Ctx that the module should
// find when it loads.
class SingleRcpDM : public TMultiBlendFixture {
protected:
    void Open()
    {
        // Three raws with shares of 60, 30 and 10. The last number is the price, so raw -1 starts
        // at 200, the value the price-list test expects back after its undo.
        A = StoreRecipe({{-1, 60, 200}, {-2, 30, 500}, {-3, 10, 300}});
        // Number 12 and month 3 differ on purpose of telling them apart: a test can see which of
        // the two a getter reads. They are set on the stored recipe, so they must come before
        // Load.
        Store.Stored[A]->Header().SetDOC_NUM(12);
        Store.Stored[A]->Header().SetUlvikMonthNumber(3);
        Dm = std::make_unique<TSingleRcpDM>(Host, &Store, true);
        Dm->Attributes().OnAttributeChange = [this](TParamAttribute a, const QVariant& v) { Fired.emplace_back(a, v); };
        Dm->Load(A);
        // Loading may announce attributes too. Clearing here leaves in Fired only what the test
        // itself causes.
        Fired.clear();
    }
    // Asks the module on each call, so a read after an undo or redo sees the recipe the module
    // holds at that moment.
    TMixedFeedRcpData& Rcp() { return *Dm->ActiveRcp(); }
    // Searches everything since Open, so it tells that a value was announced, but not when or how
    // often.
    bool WasFired(TParamAttribute attribute, const QVariant& value) const
    {
        for (const auto& [a, v] : Fired)
            if (a == attribute && v == value)
                return true;
        return false;
    }

    int A = 0;
    std::unique_ptr<TSingleRcpDM> Dm;
    std::vector<std::pair<TParamAttribute, QVariant>> Fired;
};

TEST_F(SingleRcpDM, AttributesOfThePanelChangeTheRecipeAndUndo)
{
    Open();
    // Read is a function because the same value is fetched before the edit, after it, after the
    // undo and after the redo. An invalid Expected means the value is not compared, and Tag 0
    // means the edit must leave no undo item.
    struct TCase {
        TParamAttribute Attribute;
        QVariant Typed;
        std::function<QVariant()> Read;
        QVariant Expected;
        int Tag;
    };
    // The cases share one module, so their order counts. The empty maximum price stands before
    // 700: placed after it, the edit would change 700 to 0 and record an item. The paCost row
    // reads the undo count, as its point is that nothing gets recorded.
    const std::vector<TCase> cases{
        {paNum, 40, [&] { return QVariant(Rcp().Header().DOC_NUM()); }, 40, 4},
        {paSuppNum, "X2", [&] { return QVariant(Rcp().Doc().SuppNumber); }, "X2", 6},
        {paMinPrice, "150.5", [&] { return QVariant(Rcp().MinPrice()); }, 150.5, 8},
        {paMaxPrice, "", [&] { return QVariant(Rcp().MaxPrice()); }, 0.0, 0},
        {paMaxPrice, 700, [&] { return QVariant(Rcp().MaxPrice()); }, 700.0, 9},
        {paProdQnt, 20, [&] { return QVariant(Rcp().Header().ProdQnt()); }, 20.0, 12},
        {paProdType, 3, [&] { return QVariant(Rcp().Header().ProdTypeID()); }, 3, 16},
        {paProdID, QVariant(), [&] { return QVariant(Rcp().Header().ProdID()); }, 0, 0},
        {paBeastID, 7, [&] { return QVariant(Rcp().Header().BeastType()); }, 7, 18},
        {paDescription, "note", [&] { return QVariant(Rcp().Header().COMMENT()); }, "note", 23},
        {paName, "N-new", [&] { return QVariant(Rcp().Doc().STRNUM); }, "N-new", 1},
        {paExternalID, "E1", [&] { return QVariant(Rcp().Doc().ExternalID); }, "E1", TMultiBlendHistory::mutExternalID},
        {paCost, 99, [&] { return QVariant(Dm->History().UndoRedoMgr().Count()); }, QVariant(), 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.Attribute));
        const QVariant before = c.Read();
        const int items = Dm->History().UndoRedoMgr().Count();
        Dm->AttributeChange(c.Attribute, c.Typed);
        // Compared as text, because the typed value and the stored one can differ in type: "150.5"
        // is typed as text and read back as a number.
        if (c.Expected.isValid()) {
            EXPECT_EQ(c.Read().toString(), c.Expected.toString());
        }
        // Stops the test on a wrong count, since the steps below take the current item to be the
        // one this case has just made.
        ASSERT_EQ(Dm->History().UndoRedoMgr().Count(), items + (c.Tag ? 1 : 0));
        // With no item of its own, an undo here would take back the edit of an earlier case.
        if (!c.Tag)
            continue;
        EXPECT_EQ(Dm->History().UndoRedoMgr().CurrentItem()->PropertyTag(), c.Tag);
        const QVariant after = c.Read();
        Dm->History().Undo();
        EXPECT_EQ(c.Read().toString(), before.toString()) << "undone";
        Dm->History().Redo();
        EXPECT_EQ(c.Read().toString(), after.toString()) << "redone";
    }
    EXPECT_TRUE(WasFired(paMaxPrice, 700.0));
    EXPECT_TRUE(WasFired(paNum, 40));
    EXPECT_TRUE(WasFired(paExternalID, QStringLiteral("E1")));
}

TEST_F(SingleRcpDM, TheNumberFormatDecidesWhatNumberAndVersionMean)
{
    Ctx.RcpSettings.RcpCodeFormat = 4;
    Open();
    EXPECT_EQ(Dm->MixNum(), 3) << "the month number";
    EXPECT_EQ(Dm->MixVersion(), 12) << "the document number";
    // In format 4 the number goes to the month, which becomes 5 while the document number stays
    // 12. SetMixVersion then moves only the document number, to 14.
    Dm->SetMixNum(5);
    EXPECT_EQ(Rcp().Header().UlvikMonthNumber(), 5);
    EXPECT_EQ(Rcp().Header().DOC_NUM(), 12);
    Dm->SetMixVersion(14);
    EXPECT_EQ(Rcp().Header().DOC_NUM(), 14);
    EXPECT_TRUE(WasFired(paVersion, 14));

    // Switched on the loaded module without a new Load, and the next calls already follow it. In
    // format 1 the version reads 0, setting it to 20 leaves the document number at 14, and
    // SetMixNum now writes that number.
    Ctx.RcpSettings.RcpCodeFormat = 1;
    EXPECT_EQ(Dm->MixVersion(), 0);
    Dm->SetMixVersion(20);
    EXPECT_EQ(Rcp().Header().DOC_NUM(), 14) << "no version in this format";
    Dm->SetMixNum(21);
    EXPECT_EQ(Rcp().Header().DOC_NUM(), 21);
}

TEST_F(SingleRcpDM, TheSameNameRecordsNothingButIsAnnounced)
{
    Open();
    int announced = 0;
    Dm->Edits().OnRcpStrnumChange = [&](TMixedFeedRcpData*) { ++announced; };
    Dm->SetMixName(Rcp().Doc().STRNUM);
    EXPECT_EQ(Dm->History().UndoRedoMgr().Count(), 0);
    EXPECT_EQ(announced, 1);
    // A module that has loaded nothing has no recipe to take the number from, so it throws instead
    // of returning 0.
    EXPECT_THROW(TSingleRcpDM(Host, &Store, true).MixNum(), EMultiBlendError);
}

TEST_F(SingleRcpDM, RemovingTheRawUnderTheCursorKeepsTheCursorBelow)
{
    Open();
    TMemTableEh& raws = Dm->Grids().mdsMultiBlendData;
    raws.First();
    // The ids are read from the grid's data, so the test does not depend on the order in which the
    // raws are shown.
    const int first = raws.FieldByName("RAW_ID").AsInteger();
    raws.Next();
    const int second = raws.FieldByName("RAW_ID").AsInteger();
    raws.First();
    Dm->DelCurrRaw();
    EXPECT_EQ(Rcp().GetRawByID(first), nullptr);
    EXPECT_EQ(raws.RecordCount(), 2);
    EXPECT_EQ(raws.FieldByName("RAW_ID").AsInteger(), second) << "the row that followed";
    // Two rows are left and the cursor stands on the lower one. Nothing follows it, so after the
    // removal the cursor has to step back to the row above.
    raws.Last();
    Dm->DelCurrRaw();
    EXPECT_EQ(raws.RecordCount(), 1);
    EXPECT_EQ(raws.FieldByName("RAW_ID").AsInteger(), second) << "the new last row";
}

TEST_F(SingleRcpDM, APriceListSwitchReachesEveryRecipeAndIsUndoneWhole)
{
    // The list prices only raw -1, at 260 against the recipe's own 200, so the price shows whether
    // the switch took effect.
    TMemoryRcpContext::TPriceList& list = Ctx.PriceLists[7];
    list.Name = QStringLiteral("L7");
    list.Rows[-1] = TRcpPriceEntry{260, 260, 1, nullptr};
    Open();
    const int oldList = Rcp().Header().HotRawListID();
    // If the recipe already used list 7, the switch would change nothing and the checks below
    // would prove nothing.
    ASSERT_NE(oldList, 7);
    Dm->SetHotRawListID(7);
    for (int i = 0; i < Dm->RcpCount(); ++i)
        EXPECT_EQ(Dm->GetRcp(i)->Header().HotRawListID(), 7);
    EXPECT_DOUBLE_EQ(Rcp().GetRawByID(-1)->RawPrice(), 260) << "priced from the list";
    EXPECT_TRUE(WasFired(paHotRawList, QStringLiteral("L7")));
    // One item for the whole switch, so a single undo returns both the list id and the price. The
    // history must also be unlocked again, or later edits would go unrecorded.
    ASSERT_EQ(Dm->History().UndoRedoMgr().Count(), 1);
    EXPECT_EQ(Dm->History().UndoRedoMgr().CurrentItem()->PropertyTag(), int(rutWholeRecipe));
    EXPECT_FALSE(Dm->History().UndoRedoMgr().IsLocked());

    Dm->History().Undo();
    EXPECT_EQ(Rcp().Header().HotRawListID(), oldList);
    EXPECT_DOUBLE_EQ(Rcp().GetRawByID(-1)->RawPrice(), 200);
    Dm->History().Redo();
    EXPECT_EQ(Rcp().Header().HotRawListID(), 7);
    EXPECT_DOUBLE_EQ(Rcp().GetRawByID(-1)->RawPrice(), 260);

    // Switched while the history is locked: nothing recorded, and the
    // lock count is as it was.
    ASSERT_TRUE(Dm->History().UndoRedoMgr().Lock());
    // The recipe does change to list 0, but the count stays at 1. After that a single Unlock frees
    // the history, which shows that the switch gave back any lock it took itself.
    Dm->SetHotRawListID(0);
    EXPECT_EQ(Rcp().Header().HotRawListID(), 0);
    EXPECT_EQ(Dm->History().UndoRedoMgr().Count(), 1);
    Dm->History().UndoRedoMgr().Unlock();
    EXPECT_FALSE(Dm->History().UndoRedoMgr().IsLocked());
}

TEST_F(SingleRcpDM, SavedAsNewThroughTheStoreAndRefreshed)
{
    Open();
    std::vector<int> messages;
    Host.BroadcastMessage = [&](int message, int, int) { messages.push_back(message); };
    // Built after the callback is placed in Host, so this module can report its save through it.
    TSingleRcpDM dm(Host, &Store, true);
    dm.Load(A);
    // The result carries the new recipe's id under "ID". The checks follow that id into the store,
    // where it is the last one saved and one commit has been made.
    const TParamStore params = dm.SaveAsNew({});
    ASSERT_TRUE(params.CheckExists(QStringLiteral("ID")));
    const int id = params.GetVar(QStringLiteral("ID")).toInt();
    EXPECT_NE(id, A);
    ASSERT_FALSE(Store.Saved.empty());
    EXPECT_EQ(Store.Saved.back(), id);
    EXPECT_EQ(Store.Commits, 1);
    EXPECT_EQ(messages, std::vector<int>{TSingleRcpDM::SavedAsNewMessage});
    EXPECT_EQ(dm.ActiveRcp()->RcpID(), id) << "the module goes on with the copy";
    EXPECT_EQ(dm.GetMixName(), dm.ActiveRcp()->Doc().STRNUM);
}

} // namespace

namespace {

TEST_F(SingleRcpDM, EconomicsStateFollowsTheRecipe)
{
    Open();
    std::vector<bool> states;
    Dm->Attributes().OnEconomicStateChange = [&](TAbstMultiBlendDM*, bool value) { states.push_back(value); };
    Dm->SetEconomicType(etLayer);
    Rcp().Doc().EconomicData = "sheet";
    Dm->SetIsEconomics(true);
    // The second call with the same value changes nothing and must stay silent, so states holds a
    // single true.
    Dm->SetIsEconomics(true);
    EXPECT_EQ(states, std::vector<bool>{true}) << "announced when it changes";
    Dm->SetEconomicType(etBroiler);
    EXPECT_EQ(Rcp().Doc().EconomicData, QByteArray("sheet")) << "one kind for another keeps the sheet";
    // Turning economics off announces false, sets the type to etNone and empties the sheet,
    // whereas the change from etLayer to etBroiler above left the sheet alone.
    Dm->SetIsEconomics(false);
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    EXPECT_EQ(Rcp().Header().EconomicType(), etNone) << "reset before the announcement";
    EXPECT_TRUE(Rcp().Doc().EconomicData.isEmpty());
    // Id 0 is accepted although no recipe has it, and the answer follows the loaded recipe: it
    // turns false once that recipe's state is rcsRcpNotCalc. An id the module does not hold gives
    // false.
    EXPECT_TRUE(Dm->CanPrint(0));
    EXPECT_TRUE(Dm->CanPrint(A));
    EXPECT_FALSE(Dm->CanPrint(4711)) << "not in the module";
    Rcp().Calc().SetCalcState(rcsRcpNotCalc, true);
    EXPECT_FALSE(Dm->CanPrint(0));
}

} // namespace
