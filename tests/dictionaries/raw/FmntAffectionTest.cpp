// The enzyme effects of a raw material in memory: which change each
// nutrient of each raw material receives from entries on raw groups,
// nutrients and nutrient groups, and the rules of adding, overwriting and
// deleting entries.
#include "tests/support/MemoryRawContext.h"

#include "dictionaries/raw/FmntAffection.h"

#include <gtest/gtest.h>

namespace {

// Entries get keys from counters instead of the database's generators.
class TMemoryFmntAffection : public TFmntAffection {
public:
    using TFmntAffection::TFmntAffection;

protected:
    int NewAffRawID() override { return ++FRawKeys; }
    int NewAffQltID() override { return 100 + ++FQltKeys; }

private:
    int FRawKeys = 0;
    int FQltKeys = 0;
};

// Raw groups: 10 grains (wheat 101, barley 102) with 11 maize (103) below
// it, 20 protein meals (201). Nutrient groups: 2 minerals (Ca 49, P 50)
// with 3 sodium (55) below it, 11 amino acids (lysine 20).
class FmntAffectionRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        Ctx.Nutrients.LoadGroupRows({{1, 0, 1, QStringLiteral("root"), {}},
                                     {2, 1, 1, QStringLiteral("minerals"), {}},
                                     {3, 2, 1, QStringLiteral("sodium"), {}},
                                     {11, 1, 2, QStringLiteral("amino acids"), {}}});
        Ctx.AddQlt(49, 4, 2);
        Ctx.AddQlt(50, 4, 2);
        Ctx.AddQlt(55, 4, 3);
        Ctx.AddQlt(20, 4, 11);
        Ctx.Nutrients.FileLoadedObjects();
        Ctx.Raws.LoadGroupRows({{1, 0, 1, QStringLiteral("root"), {}},
                                {10, 1, 1, QStringLiteral("grains"), {}},
                                {11, 10, 1, QStringLiteral("maize"), {}},
                                {20, 1, 2, QStringLiteral("protein meals"), {}}});
        for (auto [id, group] : {std::pair{101, 10}, std::pair{102, 10}, std::pair{103, 11}, std::pair{201, 20}})
            Ctx.AddRaw(id, group);
        Ctx.Raws.FileLoadedObjects();
        Enzyme.SetRawID(-50);
    }
    QVariant Diff(int rawID, int qltID) const { return Effects.GetQltDiff(rawID, qltID); }

    TMemoryRawContext Ctx;
    TRaw Enzyme{Ctx};
    TMemoryFmntAffection Effects{&Enzyme};
    const QVariant Null;
};

TEST_F(FmntAffectionRules, AValueForANutrientWinsOverItsGroupAndGroupsReachTheirSubtrees)
{
    Effects.Add(10, Null, 50, 5.0, false);
    Effects.Add(10, 2, Null, 8.0, false);
    Effects.Add(11, 2, Null, 3.0, true);
    struct C {
        int RawID, QltID;
        QVariant Expected;
    };
    const C cases[] = {
        {101, 50, 5.0}, // the nutrient itself
        {101, 49, 8.0}, // through its group
        {101, 55, 8.0}, // through the group above its own
        {102, 49, 8.0},
        {103, 50, 5.0}, // maize: the nutrient's own value wins over its own group's
        {103, 49, 3.0}, // the first value reached through a group stays
        {103, 55, 3.0},
        {101, 20, QVariant()}, // another nutrient group
        {201, 50, QVariant()}, // another raw group
    };
    for (const C& c : cases) {
        SCOPED_TRACE(testing::Message() << c.RawID << "/" << c.QltID);
        const QVariant diff = Diff(c.RawID, c.QltID);
        EXPECT_EQ(diff.isNull(), c.Expected.isNull());
        if (!c.Expected.isNull()) {
            EXPECT_DOUBLE_EQ(diff.toDouble(), c.Expected.toDouble());
        }
    }
    EXPECT_EQ(Effects.RawAffCount(), 3) << "raw materials, not groups";
    EXPECT_TRUE(Effects.GetQltDiff(Null, 50).isNull());
    EXPECT_TRUE(Effects.GetQltDiff(101, Null).isNull());
}

TEST_F(FmntAffectionRules, AddTakesOnlyALargerChangeWhileSetOverwrites)
{
    EXPECT_TRUE(Effects.Add(10, Null, 50, 5.0, true));
    Effects.SetModified(false);
    EXPECT_FALSE(Effects.Add(10, Null, 50, 5.0, true));
    EXPECT_FALSE(Effects.Add(10, Null, 50, 4.0, true));
    EXPECT_FALSE(Effects.Modified());
    EXPECT_TRUE(Effects.Add(10, Null, 50, 6.0, true));
    EXPECT_TRUE(Effects.Modified());
    EXPECT_DOUBLE_EQ(Diff(101, 50).toDouble(), 6.0);
    Effects.SetQltDiff(10, Null, 50, 2.0);
    EXPECT_DOUBLE_EQ(Diff(101, 50).toDouble(), 2.0);
    ASSERT_EQ(Effects.AffRawQltList().size(), 1u);
    EXPECT_EQ(Effects.AffRawQltList()[0]->AffQltList.size(), 1u) << "one entry per key";
    // Nothing without keys, nor an entry that names no nutrient.
    EXPECT_FALSE(Effects.Add(Null, Null, Null, 1.0, true));
    EXPECT_FALSE(Effects.Add(20, Null, Null, 1.0, true));
    EXPECT_EQ(Effects.AffRawQltList().size(), 1u);
}

TEST_F(FmntAffectionRules, AnEntryWithoutAChangeCoversItsRawsWithNull)
{
    EXPECT_FALSE(Effects.AffExists());
    Effects.Add(20, Null, 49, Null, true);
    EXPECT_TRUE(Effects.AffExists());
    EXPECT_TRUE(Diff(201, 49).isNull());
    EXPECT_EQ(Effects.AffValueDict().at(201).count(49), 1u);
    // A group without nutrient entries brings no raw materials.
    Effects.Delete(20, Null, 49, true);
    EXPECT_FALSE(Effects.AffExists());
}

TEST_F(FmntAffectionRules, DeletingByKeysAndByGroup)
{
    Effects.Add(10, Null, 50, 5.0, false);
    Effects.Add(20, Null, 50, 7.0, false);
    Effects.Add(20, 2, Null, 1.0, true);
    Effects.SetModified(false);
    Effects.Delete(10, Null, Null, true);
    EXPECT_FALSE(Effects.Modified()) << "a raw group alone names nothing to delete";
    Effects.Delete(Null, Null, 50, true);
    EXPECT_TRUE(Diff(101, 50).isNull());
    EXPECT_DOUBLE_EQ(Diff(201, 50).toDouble(), 1.0) << "now through the group";
    Effects.Delete(20, true);
    EXPECT_TRUE(Diff(201, 50).isNull());
    EXPECT_EQ(Effects.AffRawQltList().size(), 1u) << "the entry of group 10 stays, empty";
}

TEST_F(FmntAffectionRules, AddingAnotherSetUsesTheAddRule)
{
    TMemoryFmntAffection other(&Enzyme);
    other.Add(10, Null, 50, 3.0, false);
    other.Add(20, 11, Null, 4.0, false);
    Effects.Add(10, Null, 50, 5.0, false);
    EXPECT_TRUE(Effects.Add(other, true));
    EXPECT_DOUBLE_EQ(Diff(101, 50).toDouble(), 5.0) << "the smaller change is not taken";
    EXPECT_DOUBLE_EQ(Diff(201, 20).toDouble(), 4.0);
}

} // namespace
