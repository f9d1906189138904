// The undo history: its limit, the discarded redo tail, the lock, moving to
// an item, the multi-object items and the event-log entries.
#include "recipes/model/undo/UndoRedoMgr.h"

#include <gtest/gtest.h>

namespace {

// A single integer plays the edited object: Edit changes it and registers the step, and the
// manager calls back to set it on undo and redo. Log collects what the manager would write to the
// event log.
class UndoRedo : public ::testing::Test {
protected:
    // Mgr is built before Log and destroyed after it, so this callback must not run from the
    // manager's constructor or destructor.
    TUndoRedoMgr Mgr{[this](const QString& message, const QString& context, int type, TFbTransaction*) {
        Log.push_back({message, context, type});
    }};
    struct TEntry {
        QString Message, Context;
        int Type;
    };
    std::vector<TEntry> Log;
    // The value the procedures apply, and what they were called with.
    int Current = 0;
    std::vector<int> Applied;

    void Edit(int to)
    {
        const int from = Current;
        Current = to;
        // The same procedure serves undo and redo, because OldValue holds the value to go to in
        // either direction. After edits to 5 and 7, undo finds 5 in it and the following redo
        // finds 7.
        const TUndoRedoProc apply = [this](TAbstUndoRedoItem& item) {
            Current = static_cast<TIntegerUndoRedoItem&>(item).OldValue();
            Applied.push_back(Current);
        };
        Mgr.AddDataAction(QStringLiteral("edit %1").arg(to), 12, to, from, apply, apply, nullptr);
    }
};

TEST_F(UndoRedo, TheHistoryKeepsThirtyItemsAndANewEditDiscardsTheRedoTail)
{
    for (int i = 1; i <= 31; ++i)
        Edit(i);
    // The 31st edit pushes out the first, which can then no longer be undone.
    EXPECT_EQ(Mgr.Count(), 30);
    EXPECT_EQ(Mgr.UndoItemCount(), 30);
    EXPECT_EQ(Mgr.Items(0)->Description(), QStringLiteral("edit 2")) << "the oldest item went";

    Mgr.Undo();
    Mgr.Undo();
    EXPECT_EQ(Current, 29);
    EXPECT_EQ(Mgr.RedoItemCount(), 2);
    Edit(100);
    EXPECT_EQ(Mgr.RedoItemCount(), 0);
    // 28 items were left to undo after the two steps back, and the new edit makes 29.
    EXPECT_EQ(Mgr.UndoItemCount(), 29);
}

TEST_F(UndoRedo, UndoAndRedoApplyTheOldValueAndLogTheirTypes)
{
    // Set before the first edit, since the context is expected in all four entries.
    Mgr.SetOnGetContext([](QString& context) { context = QStringLiteral("Recipe 5"); });
    Edit(5);
    Edit(7);
    Mgr.Undo();
    EXPECT_EQ(Current, 5);
    Mgr.Redo();
    EXPECT_EQ(Current, 7);
    Mgr.Redo(); // nothing to redo
    ASSERT_EQ(Log.size(), 4u);
    const int types[] = {ulmAction, ulmAction, ulmUndo, ulmRedo};
    for (size_t i = 0; i < Log.size(); ++i) {
        EXPECT_EQ(Log[i].Type, types[i]);
        EXPECT_EQ(Log[i].Context, QStringLiteral("Recipe 5"));
    }
    // An undo is logged under the description of the item it takes back, not of the item that
    // becomes current.
    EXPECT_EQ(Log[2].Message, QStringLiteral("edit 7"));
}

TEST_F(UndoRedo, NothingToUndoOrRedoDoesNothingAndWritesNoEntry)
{
    Mgr.Undo();
    Mgr.Redo();
    EXPECT_TRUE(Log.empty());
    EXPECT_EQ(Mgr.CurrentItem(), nullptr);
}

TEST_F(UndoRedo, ALockedManagerRegistersNothingAndClearKeepsTheLock)
{
    Edit(1);
    EXPECT_TRUE(Mgr.Lock());
    EXPECT_FALSE(Mgr.Lock());
    // The edit itself still takes place; it is only the history and the log that leave it out
    // while locked.
    Edit(2);
    EXPECT_EQ(Mgr.Count(), 1);
    EXPECT_EQ(Mgr.CurrentItemIndex(), 0);
    EXPECT_EQ(Log.size(), 1u);
    // A locked manager gives null, so callers must test the item before adding entries to it.
    EXPECT_EQ(Mgr.CreateMultidataAction(QStringLiteral("m"), 3, {}, {}, nullptr), nullptr);
    Mgr.Clear();
    EXPECT_TRUE(Mgr.IsLocked());
    Mgr.Unlock();
    Mgr.Unlock();
    // Three unlocks follow two locks. The surplus one must not take the count negative, or a later
    // Lock would not lock.
    Mgr.Unlock();
    EXPECT_FALSE(Mgr.IsLocked()) << "never below 0";
}

TEST_F(UndoRedo, ChoosingAnOlderItemUndoesTheNewerOnesFromTheNewestDown)
{
    for (int i = 1; i <= 6; ++i)
        Edit(i * 10);
    // Index 2 is the edit to 30 and index 5 the current one. Going back undoes 60, 50, 40 and then
    // 30 itself, which applies 50, 40, 30 and 20.
    TAbstUndoRedoItem* chosen = Mgr.Items(2); // three places before the current one
    chosen->UndoRedo();
    EXPECT_EQ(Applied, (std::vector<int>{50, 40, 30, 20}));
    EXPECT_EQ(Mgr.UndoItemCount(), 2);
    EXPECT_EQ(Current, 20);
    // The three newer ones were logged as undone; the chosen one itself not.
    EXPECT_EQ(std::count_if(Log.begin(), Log.end(), [](const TEntry& e) { return e.Type == ulmUndo; }), 3);
    // Index 4 now lies in the redo tail, so the same call goes forward: it redoes 30, 40 and 50,
    // and five items can be undone again.
    Mgr.Items(4)->UndoRedo();
    EXPECT_EQ(Current, 50);
    EXPECT_EQ(Mgr.UndoItemCount(), 5);
}

TEST_F(UndoRedo, AProcedureThatEditsWhileUndoingRecordsNothing)
{
    Edit(1);
    // Calls Edit, and with it AddDataAction, in the middle of an undo. If that were recorded, it
    // would cut off the redo tail of the very step in progress.
    const TUndoRedoProc editing = [this](TAbstUndoRedoItem&) { Edit(99); };
    Mgr.AddDataAction(QStringLiteral("s"), 1, QStringLiteral("b"), QStringLiteral("a"), editing, editing, nullptr);
    Mgr.Undo();
    EXPECT_EQ(Mgr.Count(), 2);
    EXPECT_EQ(Mgr.UndoItemCount(), 1);
}

// The smallest payload for a multi-object item, which takes ownership of its values through
// unique_ptr.
class TNumber : public TUndoObject {
public:
    explicit TNumber(int value) : Value(value) {}
    int Value;
};

TEST_F(UndoRedo, AMultiObjectItemCallsItsProcedureOncePerEntryAndSwapsItsLists)
{
    std::vector<std::pair<int, int>> calls;
    const TUndoRedoProc apply = [&](TAbstUndoRedoItem& item) {
        // The item moves its current entry on before each call, so the procedure reads the entry's
        // id and value from the item and needs no index.
        auto& multi = static_cast<TMultiobjectUndoRedoItem&>(item);
        calls.push_back({multi.CurrentUndoRedoID(), static_cast<TNumber*>(multi.CurrentUndoRedoOldValue())->Value});
    };
    TUndoParams params{{QStringLiteral("RCPID"), 5}};
    TMultiobjectUndoRedoItem* item = Mgr.CreateMultidataAction(QStringLiteral("all"), 3, apply, apply, &params);
    ASSERT_NE(item, nullptr);
    // The new value comes first, the old one second, then the id of the object.
    Mgr.AddDataActionToMultiaction(*item, std::make_unique<TNumber>(2), std::make_unique<TNumber>(1), 10);
    Mgr.AddDataActionToMultiaction(*item, std::make_unique<TNumber>(4), std::make_unique<TNumber>(3), 11);
    Mgr.Undo();
    Mgr.Redo();
    // Both directions walk the entries in the order they were added. The undo hands out the old
    // values 1 and 3; the lists are then swapped, so the redo finds 2 and 4 in the same place.
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{10, 1}, {11, 3}, {10, 2}, {11, 4}}));
    // Outside a pass there is no current entry, shown by -1.
    EXPECT_EQ(item->CurrentUndoRedoValueIndex(), -1);
    EXPECT_EQ(item->Params().value(QStringLiteral("RCPID")).toInt(), 5);
    EXPECT_THROW(item->IDs(2), std::out_of_range);

    TMultiobjectUndoRedoItem* empty = Mgr.CreateMultidataAction(QStringLiteral("none"), 3, apply, apply, nullptr);
    calls.clear();
    // An item without entries still counts as a step: the undo calls no procedure but writes its
    // log entry.
    Mgr.Undo();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(empty->Count(), 0);
    EXPECT_EQ(Log.back().Message, QStringLiteral("none"));
}

} // namespace
