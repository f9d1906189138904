// Stored recipes combined into a new programme by the programme's module:
// copies in the given order, one raw list for all (a raw of one recipe
// joins the others with share and limits 0 and the price it had), and the
// refusals that leave the programme empty.
#include "tests/programmes/FeedPrgDbFixture.h"

namespace {

class CombineRcpsDbTest : public TFeedPrgDbFixture {
protected:
    void SetUp() override
    {
        TFeedPrgDbFixture::SetUp();
        Ctx.Tran.StartTransaction();
        OtherList = StoreRecipe(21, QStringLiteral("OTHER_LIST"), {{-1, 100}}, 10, 1);
        Ctx.Tran.Commit();
        Tran = std::make_unique<TFbTransaction>(Db.get());
        Store = std::make_unique<TRcpDbStore>(Ctx, *Tran);
        DM = std::make_unique<TMultiBlendDM>(Host, Store.get());
        DM->CreateNewFeedProgram(TMultiBlendDM::fptCompoundFeed, 0, 0);
    }
    void TearDown() override
    {
        DM.reset();
        Store.reset();
        if (Tran && Tran->Active())
            Tran->Rollback();
        Tran.reset();
        TFeedPrgDbFixture::TearDown();
    }
    std::unique_ptr<TFbTransaction> Tran;
    std::unique_ptr<TRcpDbStore> Store;
    std::unique_ptr<TMultiBlendDM> DM;
    int OtherList = 0;
};

TEST_F(CombineRcpsDbTest, CopiesInOrderShareOneRawListAndTheAddedRawsKeepTheirPrices)
{
    const TCombineOutcome outcome = DM->CombineRcpsToFeedProgram({Starter, Grower, Finisher});
    ASSERT_EQ(DM->RcpCount(), 3);
    std::vector<int> basedOn;
    for (const auto& rcp : DM->Recipes()) {
        basedOn.push_back(rcp->Doc().BasedOn);
        EXPECT_NE(rcp->RcpID(), rcp->Doc().BasedOn) << "a copy, not the archive's recipe";
        for (const int raw : {-1, -2, -3})
            EXPECT_NE(rcp->GetRawByID(raw), nullptr) << raw;
    }
    EXPECT_EQ(basedOn, (std::vector<int>{Starter, Grower, Finisher}));
    const TRcpRaw* added = DM->GetRcp(0)->GetRawByID(-3);
    EXPECT_EQ(added->RawPct(), 0);
    EXPECT_EQ(added->RawMax(), 0);
    EXPECT_EQ(added->RawPrice(), DM->GetRcp(2)->GetRawByID(-3)->RawPrice());
    EXPECT_EQ(DM->GetHotRawListID(), kPriceList);
    EXPECT_TRUE(outcome.PriceDiffRaws.isEmpty());
    // The programme raw list holds the three raws.
    EXPECT_EQ(DM->FeedPrgRawList().size(), 3u);
}

TEST_F(CombineRcpsDbTest, RefusalsLeaveTheProgrammeEmpty)
{
    const struct {
        std::vector<int> ids;
        const char* why;
    } cases[] = {
        {{Starter, Ration}, "a ration in a compound-feed programme"},
        {{Starter, OtherList}, "two price lists"},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(DM->CombineRcpsToFeedProgram(c.ids), EMultiBlendError) << c.why;
        EXPECT_EQ(DM->RcpCount(), 0) << c.why;
    }
}

// A recipe that a programme holds is combined with that programme's values
// of its raws (the programme keeps them), not with the dictionary's.
TEST_F(CombineRcpsDbTest, ARecipeOfAProgrammeBringsThatProgrammesValuesOfItsRaws)
{
    DM.reset();
    Store.reset();
    Tran.reset();
    const int holder = StoreProgramme();
    {
        TFbTransaction tran(Db.get());
        tran.StartTransaction();
        ExecFIBSQL(Db.get(),
                   QStringLiteral("update FEED_PRG_RAW_QLT set QLT_VAL = 12 where QLT_ID = 7 and FEED_PRG_RAW_LIST_ID = "
                                  "(select FEED_PRG_RAW_LIST_ID from FEED_PRG_RAW_LIST where FEED_PRG_ID = ? and RAW_ID = -1)"),
                   {holder}, &tran);
        tran.Commit();
    }
    Tran = std::make_unique<TFbTransaction>(Db.get());
    Store = std::make_unique<TRcpDbStore>(Ctx, *Tran);
    DM = std::make_unique<TMultiBlendDM>(Host, Store.get());
    DM->CreateNewFeedProgram(TMultiBlendDM::fptCompoundFeed, 0, 0);
    DM->CombineRcpsToFeedProgram({Starter});
    ASSERT_EQ(DM->RcpCount(), 1);
    TRcpRaw* line = DM->GetRcp(0)->GetRawByID(-1);
    ASSERT_NE(line, nullptr);
    ASSERT_NE(line->RcpRawQltList().Find(7), nullptr);
    EXPECT_DOUBLE_EQ(line->RcpRawQltList().ReadQlt(7), 12) << "the holding programme's value";
    EXPECT_EQ(DM->GetRcp(0)->FeedPrgID(), DM->Header().FeedPrgID) << "a recipe of the new programme";
    EXPECT_EQ(line->StorageID(), DM->FeedPrgRawList().at(-1));
}

} // namespace
