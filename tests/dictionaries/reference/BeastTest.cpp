// The animal-kind tree and the visibility of objects bound to kinds.
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/reference/Beast.h"

#include "tests/dictionaries/framework/TestDct.h"

#include <gtest/gtest.h>

namespace {

// 1 - 2 - 24
//   |   - 25
//   - 4 - 11 - 15
class BeastTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        Dct.Build({Row(1, 0), Row(2, 1), Row(24, 2), Row(25, 2), Row(4, 1), Row(11, 4), Row(15, 11)});
    }
    static TBeastRow Row(int id, int parent)
    {
        return TBeastRow{id, parent, id, QStringLiteral("k%1").arg(id), QStringLiteral("long %1").arg(id), QUuid()};
    }
    TBeast* K(int id) { return &Dct.Get(id); }
    TBeastList List(std::initializer_list<int> ids)
    {
        TBeastList list;
        for (int id : ids)
            list.Add(K(id));
        list.SetModified(false);
        return list;
    }
    TAppContext App{}; // no database: the kinds are built in memory
    TBeastDct Dct{&App};
};

TEST_F(BeastTree, AncestryQuestions)
{
    struct C {
        int Kind, Other;
        bool Included;
    };
    for (const C& c : {C{15, 15, true}, C{15, 11, true}, C{15, 4, true}, C{15, 1, true}, C{4, 15, false},
                       C{24, 25, false}, C{24, 4, false}, C{1, 2, false}}) {
        SCOPED_TRACE(testing::Message() << c.Kind << " in " << c.Other);
        EXPECT_EQ(K(c.Kind)->IsIncludedIn(K(c.Other)), c.Included);
    }
    EXPECT_EQ(Dct.DctTree().RootNode(), K(1)->Owner());
    EXPECT_EQ(K(15)->LongName(), QStringLiteral("long 15"));
}

TEST_F(BeastTree, ListsMatchKindsByKeyAndOptionallyByAncestor)
{
    const TBeastList cattle = List({4});
    struct C {
        int Kind;
        bool WithParented, Contains;
    };
    for (const C& c : {C{4, false, true}, C{15, false, false}, C{15, true, true}, C{11, true, true},
                       C{24, true, false}, C{1, true, false}, C{999, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.Kind << (c.WithParented ? " with parents" : ""));
        EXPECT_EQ(cattle.ContainsID(c.Kind, c.WithParented, &Dct), c.Contains);
    }
}

TEST_F(BeastTree, VisibilityForAUsersKinds)
{
    const TBeastList user = List({11});           // the user works with cows
    EXPECT_TRUE(List({4}).HasBeastFromList(&user, &Dct)) << "bound to the parent of the user's kind";
    EXPECT_TRUE(List({11, 24}).HasBeastFromList(&user, &Dct));
    EXPECT_FALSE(List({15}).HasBeastFromList(&user, &Dct)) << "bound to a child only";
    EXPECT_FALSE(List({2}).HasBeastFromList(&user, &Dct)) << "bound to another branch";
    EXPECT_TRUE(List({}).HasBeastFromList(&user, &Dct)) << "bound to no kind";
    const TBeastList everyone = List({});
    EXPECT_TRUE(List({24}).HasBeastFromList(&everyone, &Dct)) << "a user without kinds sees everything";
}

TEST_F(BeastTree, ListChangesMarkTheListModified)
{
    TBeastList list = List({2});
    EXPECT_FALSE(list.Modified());
    EXPECT_FALSE(list.Remove(4));
    EXPECT_FALSE(list.Modified());
    list.Add(K(4));
    EXPECT_TRUE(list.Modified());
    list.SetModified(false);
    EXPECT_TRUE(list.Remove(2));
    EXPECT_TRUE(list.Modified());
    TBeastList copy;
    copy.Assign(list);
    EXPECT_EQ(copy.Items(), list.Items());
    EXPECT_EQ(copy.GetByID(4), K(4));
    EXPECT_EQ(copy.GetByID(2), nullptr);
}

TEST_F(BeastTree, UnknownKeysAndBrokenRows)
{
    EXPECT_EQ(Dct.Find(77), nullptr);
    EXPECT_THROW(Dct.Get(77), EListError);
    dct_test::TLogCapture log;
    App.Log = log.Log();
    Dct.Build({Row(1, 0), Row(3, 1), Row(3, 1), Row(8, 50)});
    EXPECT_EQ(Dct.Count(), 2);
    EXPECT_TRUE(log.Text().contains(QStringLiteral("kind 3 \"k3\" came twice")));
    EXPECT_TRUE(log.Text().contains(QStringLiteral("kind 8 \"k8\" has no loaded parent")));
}

TEST(EconomicTypes, KindAndTypeMapBothWays)
{
    struct C {
        int Kind;
        TEconomicType Type;
    };
    for (const C& c : {C{24, etLayer}, C{25, etBroiler}, C{3, etPig}, C{4, etCow}}) {
        EXPECT_EQ(BeastTypeToEconomicType(c.Kind), c.Type) << c.Kind;
        EXPECT_EQ(EconomicTypeToBeastType(c.Type), c.Kind) << c.Kind;
    }
    for (int other : {0, 1, 2, 11, 15})
        EXPECT_EQ(BeastTypeToEconomicType(other), etNone) << other;
    EXPECT_EQ(EconomicTypeToBeastType(etNone), 0);
}

} // namespace
