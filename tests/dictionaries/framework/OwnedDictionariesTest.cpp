// The owned dictionaries follow the records their subsystems register:
// load order, start-up steps, the reload cascade along what each is built
// on, and the free order. The records here stand for two subsystems, the
// second registering after (above) the first without touching it.

#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/OwnedDictionaries.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>
#include <vector>

namespace {

namespace Key {
inline constexpr TOwnedDctKey Units{"Test.Units"};
inline constexpr TOwnedDctKey Nutrients{"Test.Nutrients"};
inline constexpr TOwnedDctKey Tensors{"Test.Tensors"};
inline constexpr TOwnedDctKey Raws{"Test.Raws"};
inline constexpr TOwnedDctKey Products{"Test.Products"};
inline constexpr TOwnedDctKey Scripts{"Test.Scripts"};
inline constexpr TOwnedDctKey Kinds{"Test.Kinds"};
} // namespace Key

// A dictionary that writes what is done to it into the journal.
class TJournalDct : public IOwnedDictionary {
public:
    TJournalDct(QString name, QStringList& journal) : FName(std::move(name)), FJournal(journal) {}
    ~TJournalDct() override { FJournal << FName + QStringLiteral(":free"); }
    void Load() override { FJournal << FName + QStringLiteral(":load"); }
    void ForceLoad() override { FJournal << FName + QStringLiteral(":force"); }
    void Refresh() override { FJournal << FName + QStringLiteral(":refresh"); }
    void Empty() override { FJournal << FName + QStringLiteral(":empty"); }

private:
    QString FName;
    QStringList& FJournal;
};

class OwnedDictionaries : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The lower subsystem: units, nutrients (edited last), tensors that
        // read the raw materials above.
        Register({.Key = Key::Units, .LoadOrder = 10, .StartupName = "Units", .FreeOrder = 30});
        Register({.Key = Key::Nutrients,
                  .LoadOrder = 20,
                  .StartupName = "Nutrients",
                  .ReloadOrder = 100,
                  .ReloadsAfterDependents = true,
                  .FreeOrder = 10});
        Register({.Key = Key::Tensors, .LoadOrder = 30, .OnReloadOfBase = TOwnedDctReload::Load, .ReloadOrder = 5});
        Register({.Key = Key::Kinds, .FreeOrder = 40}); // made on first use
        // The upper subsystem, registered after: raw materials on the
        // nutrients (the tensors reload with them), products on the raw
        // materials, scripts emptied.
        Register({.Key = Key::Raws,
                  .LoadOrder = 25,
                  .StepBefore = "Raw materials next",
                  .BeforeLoad = [this](const TAppContext&) { Journal << QStringLiteral("before raws"); },
                  .DependsOn = {Key::Nutrients},
                  .Reloads = {Key::Tensors},
                  .OnReloadOfBase = TOwnedDctReload::ForceLoad,
                  .ReloadOrder = 20,
                  .FreeOrder = 20});
        Register({.Key = Key::Products,
                  .LoadOrder = 26,
                  .DependsOn = {Key::Raws},
                  .OnReloadOfBase = TOwnedDctReload::Refresh,
                  .ReloadOrder = 30});
        Register({.Key = Key::Scripts,
                  .LoadOrder = 40,
                  .Emptied = true,
                  .DependsOn = {Key::Nutrients},
                  .OnReloadOfBase = TOwnedDctReload::Empty,
                  .ReloadOrder = 40});
        Dictionaries = std::make_unique<TOwnedDictionaries>(Context, Records);
    }
    void TearDown() override
    {
        Dictionaries.reset();
    }
    void Register(TOwnedDctRecord record)
    {
        const QString name = QString::fromLatin1(record.Key.Name).mid(5);
        record.Factory = [this, name](const TAppContext&) { return std::make_unique<TJournalDct>(name, Journal); };
        Records.Register(std::move(record));
    }
    void LoadAll()
    {
        Dictionaries->LoadDictionaries([this](const QString& step) { Journal << QStringLiteral("step ") + step; });
        Journal.clear();
    }

    TAppContext Context;
    QStringList Journal;
    TOwnedDctRegistry Records;
    std::unique_ptr<TOwnedDictionaries> Dictionaries;
};

TEST_F(OwnedDictionaries, LoadFollowsTheLoadOrderWithItsSteps)
{
    Dictionaries->LoadDictionaries([this](const QString& step) { Journal << QStringLiteral("step ") + step; });
    EXPECT_EQ(Journal, QStringList({"step Загрузка справочника \"Units\"", "Units:load",
                                    "step Загрузка справочника \"Nutrients\"", "Nutrients:load",
                                    "step Raw materials next", "before raws", "Raws:load", "Products:load",
                                    "Tensors:load", "Scripts:empty"}));
    EXPECT_EQ(Dictionaries->Get(Key::Kinds), nullptr); // made on first use
    EXPECT_NE(Dictionaries->OnFirstUse(Key::Kinds), nullptr);
    EXPECT_EQ(Journal.last(), QStringLiteral("Kinds:load"));
    EXPECT_TRUE(Records.Registered(Key::Raws));
    EXPECT_FALSE(Records.Registered(TOwnedDctKey{"Test.Unknown"}));
}

// Waiting for their first use, the dictionaries are read one by one as
// they are asked for, each after those it is built on; a reload leaves a
// waiting one to be read then.
TEST_F(OwnedDictionaries, OnFirstUseEachIsReadWhenAskedForAfterItsBases)
{
    Dictionaries->LoadDictionariesOnFirstUse([this](const QString& step) { Journal << QStringLiteral("step ") + step; });
    EXPECT_TRUE(Journal.isEmpty());
    EXPECT_TRUE(Dictionaries->WaitsForFirstUse(Key::Products));
    ASSERT_NE(Dictionaries->Get(Key::Products), nullptr);
    EXPECT_EQ(Journal, QStringList({"Nutrients:load", "before raws", "Raws:load", "Products:load"}));
    EXPECT_FALSE(Dictionaries->WaitsForFirstUse(Key::Products));
    EXPECT_TRUE(Dictionaries->WaitsForFirstUse(Key::Units));
    Journal.clear();
    EXPECT_EQ(Dictionaries->Get(Key::Raws), Dictionaries->Get(Key::Raws));
    EXPECT_TRUE(Journal.isEmpty()) << "read once";
    Dictionaries->ReloadDictionaries(Key::Nutrients);
    EXPECT_EQ(Journal, QStringList({"Raws:force", "Products:refresh", "Nutrients:load"}));
    Journal.clear();
    ASSERT_NE(Dictionaries->Get(Key::Scripts), nullptr);
    ASSERT_NE(Dictionaries->Get(Key::Tensors), nullptr);
    EXPECT_EQ(Journal, QStringList({"Scripts:empty", "Tensors:load"}));
    // One slot of its own, and what the application put in itself.
    Dictionaries->LoadOnFirstUse(Key::Kinds);
    Journal.clear();
    ASSERT_NE(Dictionaries->Get(Key::Kinds), nullptr);
    EXPECT_EQ(Journal, QStringList({"Kinds:load"}));
    Records.Register({.Key = TOwnedDctKey{"Test.Own"}, .LoadOrder = 5, .StartupName = "Own"});
    Dictionaries->Set(TOwnedDctKey{"Test.Own"}, std::make_unique<TJournalDct>(QStringLiteral("Own"), Journal));
    Journal.clear();
    Dictionaries->LoadDictionariesOnFirstUse([this](const QString& step) { Journal << QStringLiteral("step ") + step; });
    EXPECT_EQ(Journal, QStringList({"step Загрузка справочника \"Own\"", "Own:load"}));
    EXPECT_TRUE(Dictionaries->WaitsForFirstUse(Key::Units));
}

struct TReloadCase {
    const char* Name;
    TOwnedDctKey Edited;
    QStringList Expected;
};

void PrintTo(const TReloadCase& c, std::ostream* os)
{
    *os << c.Name;
}

class OwnedDictionariesReload : public OwnedDictionaries, public ::testing::WithParamInterface<TReloadCase> {};

TEST_P(OwnedDictionariesReload, ReachesWhatIsBuiltOnTheEditedOneInReloadOrder)
{
    LoadAll();
    Dictionaries->ReloadDictionaries(GetParam().Edited);
    EXPECT_EQ(Journal, GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OwnedDictionariesReload,
    ::testing::Values(
        TReloadCase{"Everything", TOwnedDctKey{},
                    {"Tensors:load", "Raws:force", "Products:refresh", "Scripts:empty", "Nutrients:load"}},
        TReloadCase{"Nutrients", Key::Nutrients,
                    {"Tensors:load", "Raws:force", "Products:refresh", "Scripts:empty", "Nutrients:load"}},
        TReloadCase{"Raws", Key::Raws, {"Tensors:load", "Products:refresh"}},
        TReloadCase{"Products", Key::Products, {}}, TReloadCase{"Units", Key::Units, {}},
        TReloadCase{"Unregistered", TOwnedDctKey{"Test.Unknown"}, {}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(OwnedDictionaries, FreesInTheFreeOrderAndFindsTheSlotOfADictionary)
{
    LoadAll();
    const IOwnedDictionary* raws = Dictionaries->Get(Key::Raws);
    EXPECT_TRUE(Dictionaries->SlotOf(raws) == Key::Raws);
    EXPECT_FALSE(Dictionaries->SlotOf(&Journal));
    Dictionaries->FreeAll();
    // Without a free order of their own (0) the products, tensors and
    // scripts go first, by name.
    EXPECT_EQ(Journal, QStringList({"Products:free", "Scripts:free", "Tensors:free", "Nutrients:free", "Raws:free",
                                    "Units:free"}));
}

// Two registries, two programs: a set of dictionaries makes only what the
// records it is made over name.
TEST_F(OwnedDictionaries, MakesOnlyWhatTheRecordsItIsMadeOverName)
{
    TOwnedDctRegistry other;
    other.Register({.Key = Key::Kinds,
                    .Factory = [this](const TAppContext&) { return std::make_unique<TJournalDct>(QStringLiteral("Other"), Journal); }});
    TOwnedDictionaries elsewhere(Context, other);
    EXPECT_EQ(elsewhere.Ensure(Key::Units), nullptr);
    ASSERT_NE(elsewhere.OnFirstUse(Key::Kinds), nullptr);
    EXPECT_EQ(Journal, QStringList({"Other:load"}));
    TOwnedDictionaries bare(Context); // holds what is put in it
    EXPECT_EQ(bare.Ensure(Key::Units), nullptr);
    EXPECT_NE(Dictionaries->Ensure(Key::Units), nullptr);
}

TEST_F(OwnedDictionaries, AStandInFactoryReplacesAndGivesBackTheSubsystemsOne)
{
    TOwnedDictionaryFactory own = Records.ReplaceFactory(
        Key::Units, [](const TAppContext&) -> std::unique_ptr<IOwnedDictionary> { return nullptr; });
    ASSERT_TRUE(own);
    EXPECT_EQ(Dictionaries->Ensure(Key::Units), nullptr);
    Records.ReplaceFactory(Key::Units, std::move(own));
    EXPECT_NE(Dictionaries->Ensure(Key::Units), nullptr);
}

} // namespace
