#pragma once
// The quality tables on a copy of the distribution database (with its demo
// recipes and their year of analyses), through the embedded engine.

#include "platform/firebird/FbDatabase.h"
#include "tests/support/TestDb.h"

#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantList>
#include <gtest/gtest.h>
#include <memory>

class QualityDbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testing_support::LoadFbClient());
        ASSERT_TRUE(Dir.isValid());
        File = Dir.filePath(QStringLiteral("quality.fdb"));
        ASSERT_TRUE(testing_support::CopyDistributionDb(File, true));
        Db = testing_support::OpenDb(File);
        ASSERT_TRUE(Db);
    }
    QVariant Scalar(const QString& sql, const QVariantList& params = {})
    {
        return testing_support::ScalarSql(Db.get(), sql, params);
    }
    // The first recipe of the demo product with this external key.
    int RecipeOf(const char* productKey)
    {
        return Scalar(QStringLiteral("select min(r.RCP_ID) from RCPLIST r join RAW_DICT w on w.RAW_ID = r.PROD_ID "
                                     "where w.EXTERNAL_ID = ?"),
                      {QString::fromLatin1(productKey)})
            .toInt();
    }

    QTemporaryDir Dir;
    QString File;
    std::unique_ptr<TFbDatabase> Db;
};
