#pragma once
// The editing module's tests on a copy of the distribution database through
// the embedded engine: a recipe context in memory whose row keys come from
// the database's generators, and the copy opened for each test.
#include "tests/support/MemoryRcpContext.h"

#include "core/database/QueryHelpers.h"
#include "recipes/data/RcpDbQueries.h"
#include "recipes/editing/AbstMultiBlendDM.h"
#include "tests/support/TestDb.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// Its recipes' queries on the database too.
class TDbRcpContext : public TMemoryRcpContext {
public:
    TDbRcpContext() { RcpQueries = &DbQueries; }
    TRcpDbQueries DbQueries;
    int GenID(const QString& generator, int step) override
    {
        if (FailGenerator == generator)
            throw Exception(QStringLiteral("generator %1 failed").arg(generator));
        return static_cast<int>(::GenID(Raw.Db, generator, step));
    }
    // A key of this generator fails (a fault of the database's).
    QString FailGenerator;
};

class TMultiBlendDbFixture : public ::testing::Test {
protected:
    // Opens a copy of the distribution database for the recipe context.
    void SetUp() override
    {
        ASSERT_TRUE(testing_support::LoadFbClient());
        const QString file = Dir.filePath(QStringLiteral("editing.fdb"));
        ASSERT_TRUE(testing_support::CopyDistributionDb(file));
        Db = testing_support::OpenDb(file);
        Ctx.Raw.Db = Db.get();
        Ctx.Tran.SetDefaultDatabase(Db.get());
        Host.Rcp = &Ctx;
    }
    void TearDown() override
    {
        if (Ctx.Tran.Active())
            Ctx.Tran.Rollback();
        Ctx.Raw.Db = nullptr;
    }
    // The connection's writes of recipe lines fail while `refuse` is set
    // (for the trigger a test makes on RCPREP).
    void RefuseLineRows(bool refuse)
    {
        testing_support::ExecSql(Db.get(), QStringLiteral("execute block as begin "
                                                          "rdb$set_context('USER_SESSION', 'FAIL', '%1'); end")
                                               .arg(refuse ? 1 : 0));
    }
    // A trigger that fails the writes of recipe lines ("insert", "update").
    void FailLineRowsOn(const QString& event)
    {
        testing_support::ExecSql(Db.get(), QStringLiteral("create exception E_FAIL 'failed'"));
        testing_support::ExecSql(Db.get(), QStringLiteral("create trigger T_FAIL for RCPREP before %1 as begin "
                                                          "if (rdb$get_context('USER_SESSION', 'FAIL') = '1') then "
                                                          "exception E_FAIL; end")
                                               .arg(event));
    }

    QTemporaryDir Dir;
    std::unique_ptr<TFbDatabase> Db;
    TDbRcpContext Ctx;
    TMultiBlendHost Host;
};
