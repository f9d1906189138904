#pragma once
// A copy of the distribution database through the embedded engine, for the
// recipe tests that need what only a database holds (generators, the
// recipe row): the memory context reads it while the copy is open.

#include "tests/support/MemoryRcpContext.h"
#include "tests/support/TestDb.h"

#include <QTemporaryDir>

struct TRecipeDbCopy {
    // Copies and opens the database as `fileName` and hands it to the
    // context; the demo archive (and the demo feed programme) stays when asked for.
    ::testing::AssertionResult Open(TMemoryRcpContext& ctx, const QString& fileName, bool withDemoRecipes = false,
                                    bool withDemoProgramme = false)
    {
        if (::testing::AssertionResult loaded = testing_support::LoadFbClient(); !loaded)
            return loaded;
        const QString file = Dir.filePath(fileName);
        if (::testing::AssertionResult copied = testing_support::CopyDistributionDb(file, withDemoRecipes, withDemoProgramme); !copied)
            return copied;
        Db = testing_support::OpenDb(file);
        Context = &ctx;
        ctx.Raw.Db = Db.get();
        return ::testing::AssertionSuccess();
    }
    // The context stops reading the database before it closes.
    ~TRecipeDbCopy()
    {
        if (Context)
            Context->Raw.Db = nullptr;
    }

    QTemporaryDir Dir;
    std::unique_ptr<TFbDatabase> Db;
    TMemoryRcpContext* Context = nullptr;
};
