// Damaged stored data: what loads, where orphans go, and what is logged.

#include "tests/dictionaries/framework/TestDct.h"

#include <gtest/gtest.h>

using namespace dct_test;

namespace {

TEST(DctRepair, OrphansAndCyclesGoUnderTheRootAndAreLogged)
{
    TLogCapture log;
    TTestDct dct(log.Log());
    // 5's parent is missing; 6 and 7 are each other's parents; 8 hangs
    // below 7; 9 is a second top group; 10 is its own parent. Rows come in
    // any order, children before parents too.
    const int repairs = dct.LoadGroupRows({Row(8, 7, 1, "below cycle"), Row(2, 1, 1, "A"), Row(5, 404, 1, "orphan"),
                                           Row(1, 0, 1, "Root"), Row(6, 7, 1, "c1"), Row(7, 6, 1, "c2"),
                                           Row(9, 0, 1, "top"), Row(10, 10, 1, "self"), Row(3, 2, 1, "A1")});
    // The four repairs are groups 5, 6, 9 and 10. Groups 7 and 8 are not counted, because cutting
    // the cycle at 6 leaves their own parents valid.
    EXPECT_EQ(repairs, 4);
    TAbstDctObjectTree* tree = dct.DctTree();
    EXPECT_EQ(tree->Count(), 9);
    ASSERT_NE(tree->RootNode(), nullptr);
    // Row 8 is met first: its chain 7, 6, 7 is cut at 6, whose parent closes the cycle.
    EXPECT_EQ(ChildIDs(tree->RootNode()), (std::vector<int>{2, 6, 5, 9, 10}));
    // Only the group at the cut moves to the root; the rest of the cycle and what hangs below it
    // keep their places.
    EXPECT_EQ(ChildIDs(tree->FindNode(6)), (std::vector<int>{7}));
    EXPECT_EQ(ChildIDs(tree->FindNode(7)), (std::vector<int>{8}));
    // Root level numbered by position; moved groups carry their repair.
    EXPECT_EQ(ChildSeqs(tree->RootNode()), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(tree->FindNode(5)->NodeObject()->ParentID(), 1);
    // The repaired parent is marked modified so that the next save stores it, while an intact
    // group such as 3 stays unmodified.
    EXPECT_TRUE(tree->FindNode(5)->NodeObject()->Modified());
    EXPECT_FALSE(tree->FindNode(3)->NodeObject()->Modified());
    const QString text = log.Text();
    EXPECT_TRUE(text.contains(QStringLiteral("group 5 \"orphan\" has a missing parent 404")));
    EXPECT_TRUE(text.contains(QStringLiteral("closes a cycle")));
    EXPECT_TRUE(text.contains(QStringLiteral("group 9 \"top\" has no parent")));
    // The walk starts at the root, so nine IDs here prove that each group can be reached, which
    // the count alone does not.
    EXPECT_EQ(tree->PreOrderGroupIDs().size(), 9u);
}

TEST(DctRepair, DuplicatesAreResolvedAndLogged)
{
    TLogCapture log;
    TTestDct dct(log.Log());
    // Group 2 comes twice and the first row wins, so "A again" is dropped. Groups 2 and 3 share
    // sequence 1 under the same parent, and 3 is moved on to 2.
    dct.LoadGroupRows({Row(1, 0, 1, "Root"), Row(2, 1, 1, "A"), Row(3, 1, 1, "B"), Row(2, 1, 9, "A again")});
    EXPECT_EQ(dct.DctTree()->FindNode(2)->NodeObject()->Name(), QStringLiteral("A"));
    EXPECT_EQ(dct.DctTree()->FindNode(3)->NodeObject()->SequenceID(), 2);
    dct.AddObj(1, 2, 100, "x");
    dct.AddObj(2, 2, 100, "y");
    dct.AddObj(3, 3, 50, "z");
    // Loading checks the objects' order. The shared 100 renumbers all three by their stored
    // sequence, not by group: "z" at 50 becomes 100, then "x" and "y" become 200 and 300 in the
    // order they were added.
    dct.Load(nullptr);
    EXPECT_EQ(dct.GetByID(3)->SequenceID(), 100);
    EXPECT_EQ(dct.GetByID(1)->SequenceID(), 200);
    EXPECT_EQ(dct.GetByID(2)->SequenceID(), 300);
    const QString text = log.Text();
    EXPECT_TRUE(text.contains(QStringLiteral("group 2 appears twice")));
    EXPECT_TRUE(text.contains(QStringLiteral("shared SEQUENCE_ID values; renumbered")));
    EXPECT_TRUE(text.contains(QStringLiteral("the 3 objects were renumbered")));
}

// Without group 1 no other group is made the root, and the tree stays empty.
TEST(DctRepair, MissingRootLoadsNoGroupsAndKeepsObjectsInTheMap)
{
    TLogCapture log;
    TTestDct dct(log.Log());
    dct.LoadGroupRows({Row(2, 7, 1, "A"), Row(7, 2, 1, "B")});
    EXPECT_EQ(dct.DctTree()->Count(), 0);
    dct.AddObj(1, 2, 100, "x");
    // Filing finds no group for the object but keeps it in the map, where its group name reads as
    // empty and the log gives the number of such objects.
    dct.FileLoadedObjects();
    EXPECT_EQ(dct.GetByID(1)->GroupName(), QString());
    EXPECT_TRUE(log.Text().contains(QStringLiteral("the root group 1 is missing")));
    EXPECT_TRUE(log.Text().contains(QStringLiteral("1 objects name a group that is not in the tree")));
}

} // namespace

// The log belongs to the dictionary it was passed to, so messages of one never reach another's.
TEST(DctRepair, EachDictionaryLogsIntoTheLogOfItsContext)
{
    TLogCapture first;
    TLogCapture second;
    TTestDct one(first.Log());
    TTestDct other(second.Log());
    TTestDct silent;
    one.LoadGroupRows({Row(1, 0, 1, "Root"), Row(5, 404, 1, "first orphan")});
    other.LoadGroupRows({Row(1, 0, 1, "Root"), Row(6, 405, 1, "second orphan")});
    // Having no log does not switch off the repair: the orphan is still moved and counted.
    EXPECT_EQ(silent.LoadGroupRows({Row(1, 0, 1, "Root"), Row(7, 406, 1, "unlogged orphan")}), 1);
    EXPECT_TRUE(first.Text().contains(QStringLiteral("first orphan")));
    EXPECT_FALSE(first.Text().contains(QStringLiteral("second orphan")));
    EXPECT_TRUE(second.Text().contains(QStringLiteral("second orphan")));
    EXPECT_FALSE(second.Text().contains(QStringLiteral("first orphan")));
    EXPECT_FALSE(first.Text().contains(QStringLiteral("unlogged orphan")));
    EXPECT_FALSE(second.Text().contains(QStringLiteral("unlogged orphan")));
}
