/*
 * Gives database tests a private copy of the demo database and a known recipe selection. SetUp
 * opens the copy, reads the programme's recipe ids into Broilers in SEQUENCE_ID order and marks
 * them for kUser in SEL_RCPLIST, so a test can name a recipe by its index. Exec and Scalar run
 * against the same Db, so a test changes and checks the very rows its plan reads.
 */
#pragma once
// A copy of the distribution database with its demo archive and the demo
// programme "Бройлеры 1000 т", whose three broiler recipes the user (-1)
// has marked in the compound-feed archive.
#include "core/database/QueryHelpers.h"
#include "tests/support/TestDb.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

class TPlanDbFixture : public ::testing::Test {
protected:
    static constexpr int kUser = -1;
    static constexpr int kCompoundFeed = 21;

    void SetUp() override
    {
        ASSERT_TRUE(testing_support::LoadFbClient());
        ASSERT_TRUE(Dir.isValid());
        Db = OpenCopy(QStringLiteral("plan.fdb"));
        ASSERT_TRUE(Db);
        auto tran = CreateReadCommittedTransaction(Db.get());
        for (auto q = ExecFIBSQL(Db.get(),
                                       QStringLiteral("select p.RCP_ID from FEED_PRG_RCP p join FEED_PRG_LIST l on "
                                                      "l.FEED_PRG_ID = p.FEED_PRG_ID where l.FEED_PRG_NAME = ? order "
                                                      "by p.SEQUENCE_ID"),
                                       {QStringLiteral("Бройлеры 1000 т")}, tran.get());
             !q->Eof(); q->Next())
            Broilers.push_back(q->Fields(0).AsInteger());
        // The query object lives only in the for statement, so it is gone before its transaction
        // is committed.
        tran->Commit();
        ASSERT_EQ(Broilers.size(), 3u);
        for (int id : Broilers)
            Exec(QStringLiteral("insert into SEL_RCPLIST (RCP_ID, DOC_TYPE_ID, USER_ID) values (?, 21, ?)"), {id, kUser});
    }

    std::unique_ptr<TFbDatabase> OpenCopy(const QString& name)
    {
        const QString file = Dir.filePath(name);
        // A failed copy gives a null pointer, so the caller has to assert the result before using
        // it.
        if (!testing_support::CopyDistributionDb(file, true, true))
            return {};
        return testing_support::OpenDb(file);
    }

    void Exec(const QString& sql, const QVariantList& params = {}) { testing_support::ExecSql(Db.get(), sql, params); }
    QVariant Scalar(const QString& sql, const QVariantList& params = {})
    {
        return testing_support::ScalarSql(Db.get(), sql, params);
    }

    // Dir is declared before Db, so the connection closes first and the directory with the
    // database file is removed after it.
    QTemporaryDir Dir;
    std::unique_ptr<TFbDatabase> Db;
    std::vector<int> Broilers;
};
