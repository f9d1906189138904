// The names of the build-up values in memory: the changes are remembered
// until a save hands them to the storage in one go (deletions, renames,
// insertions), and a save the storage refuses keeps them for another try.
#include "recipes/model/OVPNamingDict.h"

#include <gtest/gtest.h>

namespace {

// Save applies deletions, then renames, then insertions to the map. The refusal is thrown before
// the first of them, so a refused save leaves Stored as it was.
class TMemoryNamingStorage : public IOVPNamingStorage {
public:
    std::map<int, QString> Load() override { return Stored; }
    // Keys count down from 0: the first is -1, the next -2. They cannot meet the seeded keys 1 to
    // 3.
    int NewID() override { return --LastID; }
    void Save(const std::vector<int>& deleted, const std::vector<TOVPRec>& renamed, const std::vector<TOVPRec>& inserted) override
    {
        // Counted before the refusal, so a refused attempt counts too: one refused and one
        // accepted save make the 2 expected at the end.
        ++Saves;
        if (Refuse)
            throw Exception(QStringLiteral("locked"));
        for (int id : deleted)
            Stored.erase(id);
        for (const TOVPRec& entry : renamed)
            Stored[entry.ID] = entry.Name;
        for (const TOVPRec& entry : inserted)
            Stored[entry.ID] = entry.Name;
    }
    std::map<int, QString> Stored{{1, QStringLiteral("Доставка")}, {2, QStringLiteral("Упаковка")}, {3, QStringLiteral("Налог")}};
    int LastID = 0;
    int Saves = 0;
    bool Refuse = false;
};

TEST(OVPNamingDict, ChangesReachTheStorageOnSaveAndARefusedSaveKeepsThem)
{
    auto owned = std::make_unique<TMemoryNamingStorage>();
    // Taken before the move: the dictionary then owns the storage, and this reference is good
    // while the dictionary lives.
    TMemoryNamingStorage& storage = *owned;
    const auto names = TOVPNamingDict::Loaded(std::move(owned));
    EXPECT_EQ(names->Name(2), QStringLiteral("Упаковка"));
    EXPECT_THROW(names->CreateNew(QStringLiteral("доставка")), EOVPNamingError) << "names are unique in any case";
    // The key is still -1 here, so the refused duplicate above used none up.
    const int added = names->CreateNew(QStringLiteral("Хранение"));
    EXPECT_EQ(added, -1) << "the storage gives the key";
    names->EditValue(2, QStringLiteral("Тара"));
    names->Delete(3);
    // Takes the key -2, which must be missing from the map compared after the save.
    const int dropped = names->CreateNew(QStringLiteral("Прочее"));
    names->Delete(dropped);
    EXPECT_EQ(storage.Stored.size(), 3u) << "nothing is stored before the save";

    storage.Refuse = true;
    EXPECT_THROW(names->Save(), EOVPNamingSaveError);
    EXPECT_TRUE(names->Modified()) << "the changes wait for another try";
    storage.Refuse = false;
    names->Save();
    EXPECT_FALSE(names->Modified());
    EXPECT_EQ(storage.Stored, (std::map<int, QString>{{-1, QStringLiteral("Хранение")}, {1, QStringLiteral("Доставка")},
                                                      {2, QStringLiteral("Тара")}}))
        << "a name created and deleted before the save never reaches the storage";
    names->Save();
    EXPECT_EQ(storage.Saves, 2) << "a save without changes writes nothing";
}

} // namespace
