// Objects, groups, the group tree and the dictionary in memory.

#include "localisation/LCStrings.h"
#include "tests/dictionaries/framework/DctModelFixture.h"

#include <gtest/gtest.h>

namespace {

// Siblings come in sequence order and each group is followed by all that is below it, so 4 and 5
// precede 3. Loading must leave groups neither modified nor new, or the next save would write rows
// that did not change.
TEST_F(DctModel, LoadedTreeHasRootPreOrderAndCleanGroups)
{
    EXPECT_EQ(dct.DctTree()->Root(), Node(1));
    EXPECT_EQ(dct.DctTree()->PreOrderGroupIDs(), (std::vector<int>{1, 2, 4, 5, 3}));
    EXPECT_FALSE(Node(4)->Item()->Modified());
    EXPECT_FALSE(Node(4)->Item()->IsNew());
    EXPECT_TRUE(Node(4)->InheritsFromID(1));
    // Descent is strict here: a node does not inherit from itself.
    EXPECT_FALSE(Node(4)->InheritsFrom(Node(4)));
    // Parents are listed from the nearest up to the root, so group 4 gives 2, then 1. The size is
    // asserted because the next line indexes the result.
    ASSERT_EQ(Node(4)->ParentGroups().size(), 2u);
    EXPECT_EQ(Node(4)->ParentGroups()[0]->ID(), 2);
    EXPECT_TRUE(Node(1)->ParentGroups().empty());
}

// The blanks around a candidate are trimmed, the stored names are compared as they stand, and case
// matters.
TEST_F(DctModel, NameUniquenessTrimsTheCandidateOnly)
{
    TTestObj* a = dct.AddObj(1, 4, 100, "Salt");
    dct.AddObj(2, 4, 200, " Lime");
    dct.AddObj(3, 4, 300, "Chalk");
    // The probe has no owner, so the dictionary to search is passed in. With false, a taken name
    // comes back as the result and not as an exception.
    TTestObj probe(nullptr);
    EXPECT_FALSE(probe.IsNameUnique("  Salt ", false, &dct));
    EXPECT_TRUE(probe.IsNameUnique("salt", false, &dct));
    EXPECT_TRUE(probe.IsNameUnique("Lime", false, &dct)); // the stored blank counts
    EXPECT_NO_THROW(a->SetName("Salt"));                  // its own name
    try {
        // The refused name appears trimmed in the message, and the object keeps the name it had.
        a->SetName(" Chalk ");
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Название <Chalk> не уникально в справочнике TTestObj."));
    }
    EXPECT_EQ(a->Name(), QStringLiteral("Salt"));
    EXPECT_THROW(a->SetShortName(" Cha"), Exception);
}

// A refused attach must leave both the map and the group links as they were, hence the counts
// after each failure.
TEST_F(DctModel, AttachingChecksNamesAndOwners)
{
    dct.AddObj(1, 4, 100, "Salt");
    // Created without an owner, the object can take the name "Salt" freely; the clash shows only
    // when it is attached.
    auto dup = TTestObj(nullptr).CreateNew(nullptr, 4);
    dup->SetName("Salt");
    EXPECT_THROW(dct.Attach(std::move(dup)), Exception);
    EXPECT_EQ(dct.Count(), 1);
    EXPECT_EQ(dct.DctTree()->LinkCount(), 1);

    // A taken name with a free short name passes the check without raising.
    TTestObj probe(nullptr);
    probe.AssignProperties(*dct.GetByID(1));
    probe.SetShortName("free");
    EXPECT_TRUE(dct.CheckObject(&probe, false));

    TTestDct other;
    other.Build({Row(1, 0, 1, "Root")});
    TTestObj* foreign = other.AttachNew(1, "Foreign");
    // An object attached to one dictionary cannot be handed to another by changing its owner.
    EXPECT_THROW(foreign->SetOwner(&dct), Exception);

    // Attaching needs a group that exists in the tree. Group 77 does not, so the call raises and
    // the count stays at 1.
    auto groupless = TTestObj(nullptr).CreateNew(nullptr, 77);
    groupless->SetName("Nowhere");
    EXPECT_THROW(dct.Attach(std::move(groupless)), EListError);
    EXPECT_EQ(dct.Count(), 1);
}

TEST_F(DctModel, RegroupingMovesTheObjectToTheEndOfTheNewGroup)
{
    TTestObj* a = dct.AddObj(1, 4, 100, "a");
    dct.AddObj(2, 5, 200, "b");
    dct.AddObj(3, 3, 300, "c");
    // The flag is cleared first so that the later check proves the regrouping itself sets it.
    a->SetModified(false);
    a->SetGroupID(5);
    EXPECT_EQ(a->GroupID(), 5);
    // In pre-order, group 5 ends with "b" at 200 and the next object is "c" at 300 in group 3. The
    // moved object goes midway: 200 + (300 - 200) / 2 = 250.
    EXPECT_EQ(a->SequenceID(), 250);
    EXPECT_TRUE(a->Modified());
    EXPECT_EQ(dct.DctTree()->GetNodeByOID(1), Node(5));
    EXPECT_EQ(Node(4)->Item()->SubObjects().Count(), 0);
    EXPECT_EQ(a->GroupName(), QStringLiteral("Grain"));
    EXPECT_EQ(a->SeqGroupID(), 2);
    // An unknown group raises before anything changes, so the object stays in group 5.
    EXPECT_THROW(a->SetGroupID(99), EListError);
    EXPECT_EQ(a->GroupID(), 5);
    EXPECT_THROW(a->MoveToNewGroup(3), Exception);
}

// A copy takes ID, GUID, sequence and name, but its group stays 0, so it is not filed anywhere by
// being assigned.
TEST_F(DctModel, AssignCopiesIdentityButNotTheGroup)
{
    TTestObj* a = dct.AddObj(1, 4, 100, "a");
    a->SetGUID(NewGUID());
    TTestObj copy(nullptr);
    copy.Assign(*a);
    EXPECT_EQ(copy.ID(), 1);
    EXPECT_EQ(copy.GUID(), a->GUID());
    EXPECT_EQ(copy.SequenceID(), 100);
    EXPECT_EQ(copy.Name(), QStringLiteral("a"));
    EXPECT_EQ(copy.GroupID(), 0);
    copy.SetModified(false);
    // Setting the value already held does not mark the object modified.
    copy.SetSequenceID(100);
    EXPECT_FALSE(copy.Modified());
}

// The new position is exchanged with its holder, not inserted: 14 takes 2 from 12, and 12 takes 4.
// An insertion would have given 11, 14, 12, 13.
TEST_F(DctModel, GroupSequenceChangeExchangesAndRenumbers)
{
    TTestDct d;
    d.Build({Row(1, 0, 1, "Root"), Row(11, 1, 1, "a"), Row(12, 1, 2, "b"), Row(13, 1, 3, "c"), Row(14, 1, 4, "d")});
    d.DctTree()->GetNodeByID(14)->Item()->SetSequenceID(2);
    EXPECT_EQ(ChildIDs(d.DctTree()->Root()), (std::vector<int>{11, 14, 13, 12}));
    EXPECT_EQ(ChildSeqs(d.DctTree()->Root()), (std::vector<int>{1, 2, 3, 4}));
}

// A move past either end is ignored without an error and without setting Modified, so it causes no
// write on save.
TEST_F(DctModel, MoveUpDownAtTheEndsChangeNothing)
{
    Node(4)->MoveUp();
    Node(5)->MoveDown();
    EXPECT_EQ(ChildIDs(Node(2)), (std::vector<int>{4, 5}));
    EXPECT_FALSE(Node(4)->Item()->Modified());
    EXPECT_FALSE(Node(5)->Item()->Modified());
}

TEST_F(DctModel, MoveDownRenumbersFromOne)
{
    TTestDct d;
    d.Build({Row(1, 0, 1, "Root"), Row(11, 1, 10, "a"), Row(12, 1, 20, "b"), Row(13, 1, 30, "c")});
    d.DctTree()->GetNodeByID(11)->MoveDown();
    // Group 13 keeps its place but is modified too, because renumbering takes its sequence from 30
    // to 3.
    for (TAbstObjectTreeNode* n : d.DctTree()->Root()->Children())
        EXPECT_TRUE(n->NodeObject()->Modified());
    EXPECT_EQ(ChildIDs(d.DctTree()->Root()), (std::vector<int>{12, 11, 13}));
    EXPECT_EQ(ChildSeqs(d.DctTree()->Root()), (std::vector<int>{1, 2, 3}));
}

TEST_F(DctModel, AddAndCopyGroups)
{
    TTestDct d;
    d.Build({Row(1, 0, 1, "Root"), Row(11, 1, 1, "a"), Row(12, 1, 5, "b"), Row(13, 1, 3, "Premixes")});
    auto* added = d.DctTree()->Root()->Add("New");
    // The new sequence is one above the highest among the siblings, 5 + 1, not their number plus
    // one.
    EXPECT_EQ(added->Item()->SequenceID(), 6);
    EXPECT_EQ(added->Item()->ID(), 100);
    EXPECT_EQ(added->Item()->ParentID(), 1);
    EXPECT_TRUE(added->Item()->IsNew());
    EXPECT_FALSE(added->Item()->GUID().isNull());
    EXPECT_EQ(d.DctTree()->Root()->Children().back(), added);

    // The copy goes to the end of the siblings, after "New", and not next to its source. The root
    // cannot be copied.
    auto* copy = d.DctTree()->GetNodeByID(13)->Copy();
    EXPECT_EQ(copy->Item()->Name(), QStringLiteral("Premixes+"));
    EXPECT_EQ(d.DctTree()->Root()->Children().back(), copy);
    EXPECT_THROW(d.DctTree()->Root()->Copy(), EAbort);

    // Adding a group depends on this handler; without one the call aborts.
    d.DctTree()->OnNodeDataEvent = nullptr;
    EXPECT_THROW(d.DctTree()->Root()->Add("x"), EAbort);
}

TEST_F(DctModel, MovingToANewParentRefusesDescendantsAndKeepsTheRoot)
{
    // After this move the chain is 1 > 2 > 4 > 3, which makes group 3 a descendant of group 2 for
    // the refusal below.
    Node(3)->MoveToNewParent(Node(4));
    EXPECT_EQ(Node(3)->Item()->ParentID(), 4);
    EXPECT_EQ(Node(3)->Item()->SequenceID(), 1);
    EXPECT_TRUE(Node(3)->InheritsFromID(2));
    try {
        // Accepting this would detach 2, 4 and 3 from the root as a cycle. The refusal leaves the
        // old parent in place.
        Node(2)->MoveToNewParent(Node(3));
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Не могу переместить родительский элемент в дочерний."));
    }
    EXPECT_EQ(Node(2)->Parent(), Node(1));
    // Moving the root is ignored silently, unlike the refused move above, which raises.
    Node(1)->MoveToNewParent(Node(2));
    EXPECT_EQ(Node(1)->Parent(), nullptr);
    EXPECT_EQ(dct.DctTree()->PreOrderGroupIDs(), (std::vector<int>{1, 2, 4, 3, 5}));
}

TEST_F(DctModel, SaveWritesOnlyModifiedGroupsDepthFirst)
{
    dct.Calls.clear();
    // The result tells whether anything was written; a freshly built tree has nothing to write.
    EXPECT_FALSE(dct.DctTree()->Save(nullptr));
    Node(5)->Item()->SetName("Corn");
    EXPECT_TRUE(dct.DctTree()->Save(nullptr));
    ASSERT_EQ(dct.Calls.size(), 1u);
    EXPECT_EQ(dct.Calls[0].Kind, ndekUpdate);
    EXPECT_EQ(dct.Calls[0].GroupID, 5);
    // Writing clears the flag, so the next save does not repeat the update.
    EXPECT_FALSE(Node(5)->Item()->Modified());

    auto* added = Node(3)->Add("Chalk");
    // Add uses the same handler as Save, so the record is cleared after it and only the calls of
    // Save are counted.
    dct.Calls.clear();
    dct.DctTree()->Save(nullptr);
    ASSERT_EQ(dct.Calls.size(), 1u);
    EXPECT_EQ(dct.Calls[0].Kind, ndekInsert);
    EXPECT_FALSE(added->Item()->IsNew());

    dct.DctTree()->OnNodeDataEvent = nullptr;
    Node(5)->Item()->SetName("Maize");
    // A pending change with no handler to write it aborts the save and is not dropped in silence.
    EXPECT_THROW(dct.DctTree()->Save(nullptr), EAbort);
}

// Deleting through the item reports to the data handler, while deleting the node works in memory.
// Both refuse the root.
TEST_F(DctModel, DeletingGroupsAndNodes)
{
    dct.AddObj(1, 5, 100, "oat");
    EXPECT_THROW(Node(1)->Item()->Delete(), Exception);
    try {
        Node(5)->Item()->Delete();
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), LC("Нельзя удалить узел, имеющий связанные с ним объекты!"));
    }
    // Only objects filed directly in the group count here; "oat" sits in group 5.
    EXPECT_TRUE(Node(2)->Item()->CanDelete(false)); // objects only below it
    EXPECT_THROW(Node(2)->Delete(), Exception);     // in memory: has children
    EXPECT_THROW(Node(1)->Delete(), Exception);

    dct.Calls.clear();
    Node(4)->Item()->Delete();
    // The node is gone after the deletion, so it is looked up again by ID and no old pointer is
    // used.
    EXPECT_EQ(Node(4), nullptr);
    ASSERT_EQ(dct.Calls.size(), 1u);
    EXPECT_EQ(dct.Calls[0].Kind, ndekDelete);
    EXPECT_EQ(ChildIDs(Node(2)), (std::vector<int>{5}));

    // A node deleted in memory takes the objects it files with it.
    Node(5)->Delete();
    EXPECT_EQ(dct.GetByID(1), nullptr);
    EXPECT_EQ(dct.DctTree()->LinkCount(), 0);
}

// The map and the group's list must stay in step: removing an object from either one takes it out
// of the other. The pointer to a deleted object must not be used afterwards.
TEST_F(DctModel, ObjectsLeaveBothContainersWhicheverEnds)
{
    TTestObj* a = dct.AddObj(1, 4, 100, "a");
    dct.AddObj(2, 4, 200, "b");
    a->Delete(nullptr);
    EXPECT_EQ(dct.GetByID(1), nullptr);
    EXPECT_EQ(Node(4)->Item()->SubObjects().Count(), 1);
    Node(4)->Item()->SubObjects().Remove(2);
    EXPECT_EQ(dct.Count(), 0);
    EXPECT_EQ(dct.DctTree()->LinkCount(), 0);

    // An object that merely records its owner is not taken for the one in the map.
    dct.AddObj(3, 4, 300, "c");
    {
        TTestObj twin(&dct);
        // The twin has the owner and the ID of the real object but was never attached. Deletion
        // must therefore go by the object itself, since going by ID would remove "c".
        twin.SetID(3);
        twin.Delete(nullptr);
    }
    EXPECT_NE(dct.GetByID(3), nullptr);
    EXPECT_NE(dct.DctTree()->GetNodeByOID(3), nullptr);
}

TEST_F(DctModel, CollectsObjectsOfAGroupAndBelow)
{
    dct.AddObj(1, 2, 100, "a");
    dct.AddObj(2, 4, 200, "b");
    dct.AddObj(3, 5, 300, "c");
    dct.AddObj(4, 3, 400, "d");
    // The 42 shows that the list is emptied before it is filled, not appended to.
    std::vector<int> ids{42};
    Node(2)->Item()->EnumSubObjectsIDs(ids);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    std::vector<TTestObj*> objects;
    Node(2)->Item()->EnumSubObjects(objects);
    EXPECT_EQ(objects.size(), 3u);
    // The first argument is a group and the second an object. Object 3 is filed in group 5, so
    // both 5 and its parent 2 match, and an unknown group gives false without raising.
    EXPECT_TRUE(dct.DctTree()->InheritsFrom(2, 3));
    EXPECT_TRUE(dct.DctTree()->InheritsFrom(5, 3));
    EXPECT_FALSE(dct.DctTree()->InheritsFrom(3, 3));
    EXPECT_FALSE(dct.DctTree()->InheritsFrom(99, 3));
    std::vector<int> groups;
    Node(2)->EnumChildGroupsIDs(groups, true);
    // The group asked for comes first in its own result.
    EXPECT_EQ(groups, (std::vector<int>{2, 4, 5}));
}

// Clearing must also reach object 2, which is in the map but in no group. IsLoaded stays true, so
// it does not tell whether there is any content.
TEST_F(DctModel, ClearEmptiesEverythingButKeepsIsLoaded)
{
    dct.AddObj(1, 4, 100, "a");
    dct.AddObj(2, 99, 200, "unfiled"); // its group is not in the tree
    dct.Load(nullptr);
    ASSERT_TRUE(dct.IsLoaded());
    dct.Clear();
    EXPECT_EQ(dct.Count(), 0);
    EXPECT_EQ(dct.GetByID(1), nullptr);
    EXPECT_EQ(dct.DctTree()->Root(), nullptr);
    EXPECT_EQ(dct.DctTree()->GetNodeByOID(1), nullptr);
    EXPECT_TRUE(dct.IsLoaded());
}

TEST_F(DctModel, SaveWritesModifiedObjectsAndReportsIt)
{
    // The in-memory dictionary has no Load of its own: Save reloads it empty.
    dct.AddObj(1, 4, 100, "a");
    EXPECT_FALSE(dct.Save(nullptr)); // nothing modified
    EXPECT_EQ(dct.Count(), 0);
    // The reload in Save emptied the dictionary, so the root is built again before an object can
    // be filed under it.
    dct.Build({Row(1, 0, 1, "Root")});
    dct.AddObj(1, 1, 100, "a")->SetName("renamed");
    EXPECT_TRUE(dct.Save(nullptr));
    EXPECT_EQ(dct.Count(), 0);
}

TEST_F(DctModel, SortOrdersChildrenBySequenceThenID)
{
    TTestDct d;
    // The rows arrive with the sequences 3, 1, 2, so the expected order can only come from
    // sorting.
    d.Build({Row(1, 0, 1, "Root"), Row(12, 1, 3, "b"), Row(11, 1, 1, "a"), Row(13, 1, 2, "c")});
    d.DctTree()->Sort();
    EXPECT_EQ(ChildIDs(d.DctTree()->Root()), (std::vector<int>{11, 13, 12}));
}

} // namespace
