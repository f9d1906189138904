#pragma once
// The demo set of the distribution database as a recipe reads it: units,
// nutrients, raw materials with their values, products with requirements and
// input norms, and the price lists, read from an open copy of the database
// into the memory context of recipes. Shared by the tests and the benchmarks.

#include "tests/support/MemoryRcpContext.h"

#include "dictionaries/framework/AppContext.h"
#include "dictionaries/raw/PriceListDct.h"
#include "platform/firebird/FbDatabase.h"
#include "recipes/data/RcpDbQueries.h"

namespace DemoSet {
constexpr int PriceList = 2;

// A compound feed of the demo set by its key (the product's external id)
// and the least cost the set was checked with, RUB per tonne.
struct TDemoProduct {
    const char* ExternalID;
    double Cost;
};
inline constexpr TDemoProduct CompoundFeeds[] = {
    {"BR_START", 28219.57}, {"BR_GROW", 26646.65},  {"BR_FIN", 25359.95},   {"LAYER_PEAK", 20065.48},
    {"PIG_GROW", 20864.86}, {"PIG_FIN", 16773.26}, {"SOW_LACT", 23240.58}, {"DAIRY_CONC", 16419.36},
};
} // namespace DemoSet

// The raw materials' context whose units are read from the database too.
struct TDemoRawContext : TMemoryRawContext {
    TDemoRawContext() : DbUnits(&UnitsContext) { UnitsContext.Database = [this] { return Db; }; }
    TMeasureDct* MeasureDct() override { return &DbUnits; }
    // The units read this context's database.
    TAppContext UnitsContext;
    TMeasureDct DbUnits;
};

struct TDemoRcpContext : TMemoryRcpContext {
    TDemoRcpContext() : TMemoryRcpContext(Demo) {}
    IRawContext& Raws() override { return Demo; }
    TRawDct* RawDct() override { return &Demo.Raws; }

    // Reads the demo set from the open database, in a transaction kept
    // (and rolled back) for the context's life.
    void Load(TFbDatabase* db)
    {
        Demo.Db = db;
        // Its recipes' queries read the database too.
        RcpQueries = &DbQueries;
        // What is made in the recipes' context reads the database too.
        App.Database = [db] { return db; };
        DbTran = std::make_unique<TFbTransaction>(db);
        DbTran->StartTransaction();
        Demo.DbUnits.Load();
        Demo.Nutrients.Load(DbTran.get());
        Demo.Raws.ForceLoad(DbTran.get());
        Demo.Raws.LoadAllRawQlt(DbTran.get());
        Demo.Raws.ForEach([](TRaw* raw) { raw->MarkSubObjectsLoaded(); });
        Products.ForceLoad(DbTran.get());
        // The price lists are the program's own, as the windows find them.
        auto lists = std::make_unique<TPriceListDct>(Demo, DbTran.get());
        PriceLists = lists.get();
        PriceLists->Load(DbTran.get());
        Dictionaries = std::make_unique<TOwnedDictionaries>(App);
        Dictionaries->Set(OwnedDct::PriceListDct, std::move(lists));
        App.Dictionaries = Dictionaries.get();
    }
    ~TDemoRcpContext() override { Unload(); }
    // Lets the database go (before it closes).
    void Unload()
    {
        App.Dictionaries = nullptr;
        PriceLists = nullptr;
        Dictionaries.reset();
        if (DbTran && DbTran->Active())
            DbTran->Rollback();
        Demo.Db = nullptr;
    }
    // The product with the demo key (its external id), 0 for none.
    int ProductID(const QString& externalID) const
    {
        int id = 0;
        Products.ForEach([&](TProd* prod) {
            if (prod->ExternalID() == externalID)
                id = prod->ID();
        });
        return id;
    }

    TAppContext App;
    TDemoRawContext Demo;
    TRcpDbQueries DbQueries;
    std::unique_ptr<TFbTransaction> DbTran;
    std::unique_ptr<TOwnedDictionaries> Dictionaries;
    // The price lists (in Dictionaries).
    TPriceListDct* PriceLists = nullptr;
};
