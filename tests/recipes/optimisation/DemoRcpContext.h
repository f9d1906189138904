#pragma once
// The demo set of the distribution database as a recipe reads it: units,
// nutrients, raw materials with their values, products with requirements and
// input norms, and the price lists, read from a copy of the database through
// the embedded engine into the memory context of recipes.

#include "tests/recipes/model/RecipeDbCopy.h"

#include "dictionaries/framework/AppContext.h"
#include "dictionaries/raw/PriceListDct.h"

namespace DemoSet {
constexpr int PriceList = 2;
} // namespace DemoSet

// The raw materials' context whose units are read from the database too.
struct TDemoRawContext : TMemoryRawContext {
    TDemoRawContext() : DbUnits([this] { return Db; }) {}
    TMeasureDct* MeasureDct() override { return &DbUnits; }
    TMeasureDct DbUnits;
};

struct TDemoRcpContext : TMemoryRcpContext {
    IRawContext& Raws() override { return Demo; }
    TRawDct* RawDct() override { return &Demo.Raws; }

    // Copies the distribution database and reads the demo set from it.
    ::testing::AssertionResult Open(const QString& fileName)
    {
        if (::testing::AssertionResult opened = Copy.Open(*this, fileName); !opened)
            return opened;
        Demo.Db = Copy.Db.get();
        // The nutrient dictionary reads the application's connection.
        App.Database = [db = Copy.Db.get()] { return db; };
        SetAppContext(&App);
        DbTran = std::make_unique<TFbTransaction>(Copy.Db.get());
        DbTran->StartTransaction();
        Demo.DbUnits.Load();
        Demo.Nutrients.Load(DbTran.get());
        Demo.Raws.ForceLoad(DbTran.get());
        Demo.Raws.LoadAllRawQlt(DbTran.get());
        Demo.Raws.ForEach([](TRaw* raw) { raw->MarkSubObjectsLoaded(); });
        Products.ForceLoad(DbTran.get());
        PriceLists = std::make_unique<TPriceListDct>(nullptr, DbTran.get());
        PriceLists->Load(DbTran.get());
        return ::testing::AssertionSuccess();
    }
    ~TDemoRcpContext() override
    {
        PriceLists.reset();
        if (DbTran && DbTran->Active())
            DbTran->Rollback();
        Demo.Db = nullptr;
        SetAppContext(nullptr);
    }

    TAppContext App;
    TDemoRawContext Demo;
    TRecipeDbCopy Copy;
    std::unique_ptr<TFbTransaction> DbTran;
    std::unique_ptr<TPriceListDct> PriceLists;
};
