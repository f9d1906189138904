// The dictionary-wide order of objects: where new objects go, midpoints
// between neighbours and renumbering.

#include "tests/dictionaries/framework/TestDct.h"

#include <gtest/gtest.h>

using namespace dct_test;

namespace {

// Root 1 with the groups 2 ("A") and 3 ("B"), in this pre-order.
void BuildTwoGroups(TTestDct& dct)
{
    // The order of the groups matters to the cases with objects in both: the end of group 2 lies
    // before the first object of group 3.
    dct.Build({Row(1, 0, 1, "Root"), Row(2, 1, 1, "A"), Row(3, 1, 2, "B")});
}

// One row of the reorder table. The expected values are listed in the order ForEach visits the
// objects, and ExpectedSub is not read when Sub is 0.
struct TReorderCase {
    const char* Name;
    std::vector<int> Existing; // SequenceIDs of objects 1, 2, ...
    int Sub;                   // 0: reorder without a sub-object
    std::vector<int> ExpectedExisting;
    int ExpectedSub;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const TReorderCase& c, std::ostream* os)
{
    *os << c.Name;
}

class DctReorderTable : public ::testing::TestWithParam<TReorderCase> {};

TEST_P(DctReorderTable, PlacesAndRenumbers)
{
    const TReorderCase& c = GetParam();
    TTestDct dct;
    BuildTwoGroups(dct);
    for (size_t i = 0; i < c.Existing.size(); ++i)
        dct.AddObj(static_cast<int>(i + 1), 2, c.Existing[i], QStringLiteral("o%1").arg(i + 1));
    // The sub-object is never attached, so it takes part in the ordering but does not show up in
    // ForEach below.
    TTestObj sub(nullptr);
    if (c.Sub != 0) {
        sub.SetSequenceID(c.Sub);
        dct.ReorderObjects(&sub);
        EXPECT_EQ(sub.SequenceID(), c.ExpectedSub);
    } else {
        dct.ReorderObjects(nullptr);
    }
    std::vector<int> actual;
    dct.ForEach([&](TTestObj* o) { actual.push_back(o->SequenceID()); });
    EXPECT_EQ(actual, c.ExpectedExisting);
}

// A sub-object equal to an existing one goes before it: 300 against {100, 300} becomes 200.
// Between 100 and 101 there is no room, so the duplicate 101 forces a renumbering in steps of 100,
// with the sub-object at 200 and the second object at 300. A single duplicate renumbers the whole
// list, as {5, 7, 7, 9} shows, while a list without duplicates keeps its uneven steps.
INSTANTIATE_TEST_SUITE_P(
    Cases, DctReorderTable,
    ::testing::Values(
        TReorderCase{"EqualToSecondGoesMidwayBeforeIt", {100, 300}, 300, {100, 300}, 200},
        TReorderCase{"BeyondAllKeepsItsValue", {100, 200}, 5000, {100, 200}, 5000},
        TReorderCase{"BeforeAllKeepsItsValue", {100, 200}, 50, {100, 200}, 50},
        TReorderCase{"EmptyDictionaryKeepsLastValue", {}, DctOrder::LastSequenceID, {}, DctOrder::LastSequenceID},
        TReorderCase{"AdjacentNeighboursThenDuplicateRenumbers", {100, 101}, 101, {100, 300}, 200},
        TReorderCase{"RenumberFromHundred", {5, 7, 7, 9}, 0, {100, 200, 300, 400}, 0},
        TReorderCase{"TwoEqualBecomeDistinct", {100, 100}, 0, {100, 200}, 0},
        TReorderCase{"ThreeEqualKeepOrder", {150, 150, 150}, 0, {100, 200, 300}, 0},
        TReorderCase{"NoDuplicatesNoChange", {10, 20, 30}, 0, {10, 20, 30}, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

// Renumbering {100, 100} gives {100, 200}. The first object keeps its value and stays unmodified,
// so a save has only the second to write.
TEST(DctReorder, RenumberingMarksOnlyChangedObjectsModified)
{
    TTestDct dct;
    BuildTwoGroups(dct);
    TTestObj* first = dct.AddObj(1, 2, 100, "a");
    TTestObj* second = dct.AddObj(2, 2, 100, "b");
    dct.ReorderObjects(nullptr);
    EXPECT_FALSE(first->Modified());
    EXPECT_TRUE(second->Modified());
}

// One row of the new-object table; the pairs are attached in order with the IDs 1, 2 and so on.
struct TNewObjectCase {
    const char* Name;
    std::vector<std::pair<int, int>> Existing; // (group, SequenceID)
    int Group;
    int Expected;
};

void PrintTo(const TNewObjectCase& c, std::ostream* os)
{
    *os << c.Name;
}

class DctNewObjectTable : public ::testing::TestWithParam<TNewObjectCase> {};

TEST_P(DctNewObjectTable, GoesToTheEndOfItsGroup)
{
    const TNewObjectCase& c = GetParam();
    TTestDct dct;
    BuildTwoGroups(dct);
    int id = 1;
    for (auto [group, seq] : c.Existing)
    {
        dct.AddObj(id, group, seq, QStringLiteral("o%1").arg(id));
        ++id;
    }
    TTestObj* created = dct.AttachNew(c.Group, "new");
    EXPECT_EQ(created->SequenceID(), c.Expected);
    // Attaching has to enter the object in the map under its own ID and link it to its group as
    // well.
    EXPECT_EQ(dct.GetByID(created->ID()), created);
    EXPECT_EQ(dct.DctTree()->GetNodeByOID(created->ID()), dct.DctTree()->GetNodeByID(c.Group));
}

// With objects at 200 in group 2 and 300 in group 3, a new one in group 2 gets 200 + (300 - 200) /
// 2 = 250. If an earlier new object already holds LastSequenceID, the next one goes midway before
// it. With nothing ahead of it, the new object gets 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, DctNewObjectTable,
    ::testing::Values(TNewObjectCase{"EmptyDictionary", {}, 2, DctOrder::LastSequenceID},
                      TNewObjectCase{"LastGroupBeforeEarlierNewObject",
                                     {{3, 100}, {3, DctOrder::LastSequenceID}},
                                     3,
                                     100 + (DctOrder::LastSequenceID - 100) / 2},
                      TNewObjectCase{"BetweenTwoObjects", {{2, 200}, {3, 300}}, 2, 250},
                      TNewObjectCase{"FirstGroupBeforeLaterGroups", {{3, 400}}, 2, 100}),
    [](const auto& info) { return std::string(info.param.Name); });

// The third argument is the fallback when no whole number lies between the neighbours, as with 100
// and 101. Otherwise the half is cut off: 150.5 becomes 150.
TEST(DctOrder, MidPointTruncatesAndRespectsCloseNeighbours)
{
    EXPECT_EQ(DctOrder::MidPoint(100, 201, 7), 150);
    EXPECT_EQ(DctOrder::MidPoint(100, 101, 7), 7);
    EXPECT_EQ(DctOrder::MidPoint(100, 100, 7), 7);
    // The distance from this low end to any positive number does not fit in a 32-bit int, so the
    // midpoint must not be computed with a plain int subtraction.
    EXPECT_EQ(DctOrder::MidPoint(-2147483647, DctOrder::LastSequenceID, 0), 0);
    EXPECT_EQ(DctOrder::Renumbered(3), (std::vector<int>{100, 200, 300}));
}

TEST(DctOrder, CreateNewFromSamplePlacesBeforeTheSample)
{
    TTestDct dct;
    BuildTwoGroups(dct);
    dct.AddObj(1, 2, 100, "a");
    TTestObj* sample = dct.AddObj(2, 2, 300, "b");
    // The copy takes the sample's group and the midpoint between the sample and the object before
    // it, (100 + 300) / 2 = 200. The caller owns it until it is attached.
    std::unique_ptr<TAbstDctObject> copy = TAbstDctObject::CreateNew(&dct, *sample);
    EXPECT_EQ(copy->GroupID(), 2);
    EXPECT_EQ(copy->SequenceID(), 200);
    EXPECT_EQ(dct.Count(), 2); // not attached yet
}

} // namespace
