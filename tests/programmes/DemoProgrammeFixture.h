/*
 * Opens one copy of the distribution database for the whole suite and gives each test its own
 * transaction, store and module on it, with the demo programme already loaded. The context is
 * shared and static, so TearDown rolls back what a test wrote and the next one finds the same
 * rows. Opt() builds the optimiser on the loaded module, so it can be asked for only after SetUp
 * has passed.
 */
#pragma once
// The demo feed programme "Бройлеры 1000 т" of the distribution database
// open in a programme module, on a copy read once per suite; the raws by
// their demo keys.
#include "tests/recipes/optimisation/DemoRcpContext.h"

#include "programmes/MultiBlendDataModule.h"
#include "programmes/Multioptimizer.h"

#include <gtest/gtest.h>

class TDemoProgrammeFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Ctx = new TDemoDbKeysContext;
        const ::testing::AssertionResult opened = Ctx->Open(QStringLiteral("demo-programme.fdb"), true, true);
        // A failed opening is not reported here: the text is kept, and the null Ctx makes SetUp
        // fail each test with it.
        if (!opened) {
            Skip = opened.message();
            delete Ctx;
            Ctx = nullptr;
        }
    }
    static void TearDownTestSuite()
    {
        delete Ctx;
        Ctx = nullptr;
    }
    void SetUp() override
    {
        if (!Ctx)
            GTEST_FAIL() << Skip;
        Host.Rcp = Ctx;
        Tran = std::make_unique<TFbTransaction>(Ctx->Copy.Db.get());
        Store = std::make_unique<TRcpDbStore>(*Ctx, *Tran);
        DM = std::make_unique<TMultiBlendDM>(Host, Store.get());
        const int id = testing_support::ScalarSql(Ctx->Copy.Db.get(),
                                                  QStringLiteral("select FEED_PRG_ID from FEED_PRG_LIST where "
                                                                 "FEED_PRG_NAME = ?"),
                                                  {QStringLiteral("Бройлеры 1000 т")})
                           .toInt();
        ASSERT_NE(id, 0);
        ASSERT_EQ(DM->Load(id), 3);
        Sunflower = RawOf("SFM");
        ASSERT_NE(Sunflower, 0);
    }
    void TearDown() override
    {
        // The reverse of the order of making, since each object refers to the one made before it.
        // TearDown also runs after a SetUp that failed, so the transaction may be null.
        FOpt.reset();
        DM.reset();
        Store.reset();
        if (Tran && Tran->Active())
            Tran->Rollback();
        Tran.reset();
    }
    static int RawOf(const char* key)
    {
        return testing_support::ScalarSql(Ctx->Copy.Db.get(),
                                          QStringLiteral("select RAW_ID from RAW_DICT where EXTERNAL_ID = ?"),
                                          {QString::fromLatin1(key)})
            .toInt();
    }
    // The programme's optimiser, made when first asked for.
    TMultioptimizer& Opt() const
    {
        if (!FOpt)
            FOpt = std::make_unique<TMultioptimizer>(*DM);
        return *FOpt;
    }

    static inline TDemoDbKeysContext* Ctx = nullptr;
    static inline std::string Skip;
    TMultiBlendHost Host;
    std::unique_ptr<TFbTransaction> Tran;
    std::unique_ptr<TRcpDbStore> Store;
    std::unique_ptr<TMultiBlendDM> DM;
    // Mutable because Opt() is const and fills it on first use.
    mutable std::unique_ptr<TMultioptimizer> FOpt;
    int Sunflower = 0;
};
