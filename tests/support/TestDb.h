#pragma once
// Database helpers for the test suites: the client loaded in the test's own
// process (ctest runs one test per process), copies of the distribution
// database, fresh embedded databases, and one-statement shortcuts.

#include "platform/firebird/FbClient.h"
#include "platform/firebird/FbDatabase.h"

#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>

namespace testing_support {

// The test program's Firebird client, which its databases open through: the
// system's client library, loaded on first use and kept until the process
// ends (the engine's threads outlive the tests).
const TFbClient& FbClient();
// Loads the test program's client unless it is loaded already.
::testing::AssertionResult LoadFbClient();
// The build's distribution database.
QString DistributionDb();
// Copies the distribution database to `target` (replacing it), private to the user.
// Without its demo recipes unless asked for (a test's archive holds only its own),
// and without the demo feed programme and the recipes it holds unless asked for
// (the archive then holds one demo recipe per demo compound feed).
::testing::AssertionResult CopyDistributionDb(const QString& target, bool withDemoRecipes = false,
                                              bool withDemoProgramme = false);
// Opens an existing database file through the embedded engine.
std::unique_ptr<TFbDatabase> OpenDb(const QString& file);
// Runs one statement in a committed transaction of its own.
void ExecSql(TFbDatabase* db, const QString& sql, const QVariantList& params = {});
// The first column of the first row (an invalid QVariant for none or null).
QVariant ScalarSql(TFbDatabase* db, const QString& sql, const QVariantList& params = {});

// The Firebird server of the server-path tests, as scripts/fbserver names
// it: PABULON_FB_SERVER ("host/port"), PABULON_FB_DIR (a folder the server
// writes), PABULON_FB_USER, PABULON_FB_PASSWORD. Server is empty without one.
struct TFbServerEnv {
    QString Server, Folder, User, Password;
    // "host/port:<Folder>/<fileName>"
    QString ConnectString(const QString& fileName) const { return Server + QLatin1Char(':') + Folder + QLatin1Char('/') + fileName; }
    // Copies the distribution database into the server's folder (replacing
    // a file of that name) and returns its path there.
    QString CopyDistributionDb(const QString& fileName) const;
    // A connection through the server to a file of its folder.
    std::unique_ptr<TFbDatabase> Open(const QString& fileName) const;
};
TFbServerEnv FbServerEnv();
// Set (PABULON_REQUIRE_SERVER_TESTS=1) by .ci/run only: there a missing
// server fails the server-path tests instead of skipping them.
bool ServerTestsRequired();

// In a test body or SetUp: fills `env` with the server, or skips the test
// (fails it when the server tests are required).
#define PABULON_NEED_FB_SERVER(env)                                                                            \
    do {                                                                                                       \
        (env) = testing_support::FbServerEnv();                                                               \
        if ((env).Server.isEmpty()) {                                                                         \
            if (testing_support::ServerTestsRequired())                                                       \
                FAIL() << "no Firebird server, but PABULON_REQUIRE_SERVER_TESTS is set: PABULON_FB_SERVER and " \
                          "PABULON_FB_DIR must name the server that .ci/run started";                          \
            GTEST_SKIP() << "no Firebird server: PABULON_FB_SERVER and PABULON_FB_DIR are not set "             \
                            "(scripts/fbserver start sets them; .ci/run requires them)";                        \
        }                                                                                                      \
    } while (0)

// A fresh, empty embedded database in a temporary folder for each test.
class TFreshDbTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override { Db.reset(); }
    // The file name the database gets in the test's folder.
    virtual QString DbFileName() const { return QStringLiteral("test.fdb"); }

    void Exec(const QString& sql, const QVariantList& params = {}) { ExecSql(Db.get(), sql, params); }
    QVariant Scalar(const QString& sql, const QVariantList& params = {}) { return ScalarSql(Db.get(), sql, params); }

    QTemporaryDir Dir;
    QString DbFile;
    std::unique_ptr<TFbDatabase> Db;
};

} // namespace testing_support
