// What the application object and its windows read through the
// application's stores, on a copy of the distribution database.

#include "app/mainwindow/storage/ConfStore.h"
#include "app/plugins/storage/FeedPrgFolderStore.h"
#include "app/storage/AppDatabaseStore.h"
#include "app/storage/AppListsStore.h"
#include "platform/firebird/FbDatabase.h"
#include "tests/support/TestDb.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>

// Gives each test its own copy of the distribution database. File is kept so that a test can open
// a second connection to it. Members are destroyed in reverse order, so Db closes before Dir
// removes the folder; keep Dir declared first.
class AppStoresDb : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testing_support::LoadFbClient());
        ASSERT_TRUE(Dir.isValid());
        File = Dir.filePath(QStringLiteral("work.fdb"));
        ASSERT_TRUE(testing_support::CopyDistributionDb(File));
        Db = testing_support::OpenDb(File);
    }

    QTemporaryDir Dir;
    QString File;
    std::unique_ptr<TFbDatabase> Db;
};

TEST_F(AppStoresDb, TheDistributionDatabaseIsOneOfThisProgramWithItsWorkTables)
{
    EXPECT_TRUE(AppDatabaseStore::HoldsProgramTables(Db.get()));
    EXPECT_NO_THROW(AppDatabaseStore::CheckWorkTables(Db.get()));
}

TEST_F(AppStoresDb, TheLogoTheSettingsWroteIsThePictureThePrintsRead)
{
    // The copy starts without a logo, so the one read later can only come from WriteLogo.
    EXPECT_TRUE(AppDatabaseStore::ReadPictures(Db.get()).EnterpriseLogo.isEmpty());
    // The length of 25 leaves out the closing zero of the literal. The first byte is not valid
    // text, so equality also shows that the bytes pass unconverted.
    const QByteArray logo("\x89PNG not really a picture", 25);
    ConfStore::WriteLogo(Db.get(), logo);
    const auto other = testing_support::OpenDb(File);
    const TAppPictures pictures = AppDatabaseStore::ReadPictures(other.get());
    EXPECT_EQ(pictures.EnterpriseLogo, logo);
    // A database without the resources table has no sign and no umbrella.
    EXPECT_FALSE(ConfStore::KeepsStandardSign(other.get()));
    EXPECT_TRUE(pictures.StandardSign.isEmpty());
    EXPECT_TRUE(pictures.Umbrella.isEmpty());
}

TEST_F(AppStoresDb, TheSwitchKeptInAGeneratorIsReadAsTheSettingsWroteIt)
{
    // Both states are written in turn. Reading false alone would prove little, as a generator that
    // was never set also stands at 0.
    for (const bool on : {true, false}) {
        ConfStore::WritePctLostByRaw(Db.get(), on);
        EXPECT_EQ(AppDatabaseStore::GeneratorFlag(Db.get(), QStringLiteral("PCT_LOST_BY_RAW")), on);
    }
}

TEST_F(AppStoresDb, TheProductTypesComeByNameAndTheProgrammeFoldersByKey)
{
    const std::vector<TIDName> types = AppListsStore::ReadProdTypes(Db.get());
    // An empty list counts as sorted, so the order check means something only if there are rows.
    ASSERT_FALSE(types.empty());
    EXPECT_TRUE(std::is_sorted(types.begin(), types.end(),
                               [](const TIDName& a, const TIDName& b) { return a.Name < b.Name; }))
        << "by PRODTYPE_NAME as the database orders it";
    EXPECT_EQ(FeedPrgFolderStore::FolderName(Db.get(), 2), QStringLiteral("Кормовые программы"));
    // An unknown key gives an empty name and no exception.
    EXPECT_TRUE(FeedPrgFolderStore::FolderName(Db.get(), 987654).isEmpty());
    // FoldersSelect only builds the statement with the key placed in its text; it takes no
    // database and runs nothing.
    EXPECT_EQ(FeedPrgFolderStore::FoldersSelect(2), QStringLiteral("select * from SP_SEL_FP_GROUPS(2, 0)"));
}
