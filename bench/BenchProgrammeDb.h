#pragma once
// A feed programme of 20 compound feeds of 60 lines each in a copy of the
// distribution database (every recipe a document of the database, one
// programme-wide limit on the first raw), made once per run, and the
// programme opened in a module of its own transaction: the programme
// benchmarks share it.

#include "bench/BenchDb.h"
#include "bench/BenchMain.h"
#include "bench/BenchMixContext.h"

#include "core/database/QueryHelpers.h"
#include "programmes/MultiBlendDataModule.h"
#include "recipes/data/RcpDbQueries.h"
#include "recipes/data/RcpStorage.h"
#include "recipes/model/RcpRaw.h"

#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace bench_programme {

constexpr int kRecipes = 20;
constexpr int kLines = BenchMix::Lines;
constexpr int kFirstRaw = BenchMix::FirstRaw;
constexpr int kPriceList = 2;

// The memory raws, with the recipes' reads and keys on the database.
struct TBenchDbContext : TBenchMixContext {
    TBenchDbContext() { RcpQueries = &DbQueries; }
    TRcpDbQueries DbQueries;
    int GenID(const QString& generator, int step) override { return static_cast<int>(::GenID(Raw.Db, generator, step)); }
};

// A copy of the distribution database, opened, with the recipes' context
// and the programme module's host on it.
struct TBenchProgrammeDbBase {
    QTemporaryDir Dir;
    std::unique_ptr<TFbDatabase> Db;
    TBenchDbContext Ctx;
    TMultiBlendHost Host;

    explicit TBenchProgrammeDbBase(const QString& fileName)
    {
        const QString file = Dir.filePath(fileName);
        Db = OpenDistributionCopy(file);
        Ctx.Raw.Db = Db.get();
        Ctx.Tran.SetDefaultDatabase(Db.get());
        Host.Rcp = &Ctx;
    }
};

struct TProgrammeDb : TBenchProgrammeDbBase {
    int FeedPrgID = 0;
    int SpareRecipe = 0;
    std::vector<int> Recipes;

    TProgrammeDb() : TBenchProgrammeDbBase(QStringLiteral("programme.fdb"))
    {
        Ctx.Tran.StartTransaction();
        std::vector<int> recipes;
        for (int i = 0; i <= kRecipes; ++i)
            recipes.push_back(StoreRecipe(i));
        Ctx.Tran.Commit();
        SpareRecipe = recipes.back();
        recipes.pop_back();
        Recipes = recipes;
        TFbTransaction tran(Db.get());
        TRcpDbStore store(Ctx, tran);
        TMultiBlendDM dm(Host, &store);
        FeedPrgID = dm.CreateNewFeedProgram(TMultiBlendDM::fptCompoundFeed, 0, 0);
        dm.SetLockRawList(true);
        for (const int id : recipes)
            dm.AddStoredRcp(id);
        dm.SetFeedPrgRawMax(kFirstRaw, 40);
        dm.Save();
        tran.Commit();
    }
    int StoreRecipe(int variant)
    {
        auto rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21);
        for (int r = 0; r < kLines; ++r) {
            TRcpRaw* line = rcp->AddIngredient(kFirstRaw + r, 0, 0);
            line->SetRawPct(100.0 / kLines);
            line->SetRawMax(10 + (r + variant) % 5);
            line->SetRawPrice(100 + r * 5 + variant);
        }
        rcp->Header().SetHotRawListID(kPriceList);
        rcp->Header().SetProdQnt(100 + variant);
        TRcpStorage::Save(*rcp);
        return rcp->RcpID();
    }
};

inline TProgrammeDb& Programme()
{
    static TProgrammeDb* db = &KeepForRun(std::make_unique<TProgrammeDb>());
    return *db;
}

// The programme open in a module of its own transaction.
struct TOpenProgramme {
    explicit TOpenProgramme(TProgrammeDb& p) : Tran(p.Db.get()), Store(p.Ctx, Tran), DM(p.Host, &Store)
    {
        DM.Load(p.FeedPrgID);
    }
    ~TOpenProgramme()
    {
        if (Tran.Active())
            Tran.Rollback();
    }
    TFbTransaction Tran;
    TRcpDbStore Store;
    TMultiBlendDM DM;
};


} // namespace bench_programme
