/*
 * Keeps a linear history of edits and walks it back and forth. FCurrentItemIndex marks the last
 * applied item: those up to it can be undone, those after it redone, and -1 means nothing is left
 * to undo. New edits enter through Register, while Undo, Redo and an item's own UndoRedo all end
 * in MoveTo, which runs the item's procedures and shifts the index. A lock count shared by
 * recording and moving keeps changes made by those procedures from being recorded as new edits.
 */
#include "recipes/model/undo/UndoRedoMgr.h"

#include "platform/base/ScopeGuard.h"

#include <algorithm>

// ---------------------------------------------------------------------------
// Items

void TAbstUndoRedoItem::DoUndo()
{
    // Without a procedure the step does nothing here, yet MoveTo still swaps the values and moves
    // the index.
    if (FUndoProc)
        FUndoProc(*this);
}

void TAbstUndoRedoItem::DoRedo()
{
    if (FRedoProc)
        FRedoProc(*this);
}

void TAbstUndoRedoItem::UndoRedo()
{
    FOwner->MoveTo(*this);
}

void TMultiobjectUndoRedoItem::RunForEachEntry(bool undo)
{
    // The index tells the procedure which entry it is called for; the guard puts it back to -1
    // even if a procedure throws.
    auto reset = ScopeExit([this] { FCurrentUndoRedoValueIndex = -1; });
    for (int i = 0; i < Count(); ++i) {
        FCurrentUndoRedoValueIndex = i;
        // The calls name the base class because an unqualified one would come back to this class's
        // override and recurse without end.
        if (undo)
            TAbstUndoRedoItem::DoUndo();
        else
            TAbstUndoRedoItem::DoRedo();
    }
}

void TMultiobjectUndoRedoItem::DoUndo()
{
    RunForEachEntry(true);
}

void TMultiobjectUndoRedoItem::DoRedo()
{
    RunForEachEntry(false);
}

// ---------------------------------------------------------------------------
// The manager

TUndoRedoMgr::TUndoRedoMgr(TUndoLogWriter logWriter) : FLogWriter(std::move(logWriter)) {}

TUndoRedoMgr::~TUndoRedoMgr() = default;

// True only for the caller that found the count at zero. The count rises even when the answer is
// false, so every call needs its own Unlock.
bool TUndoRedoMgr::Lock()
{
    return FLockCount++ == 0;
}

void TUndoRedoMgr::Unlock()
{
    if (FLockCount > 0)
        --FLockCount;
}

// Destroys the items, so pointers handed out earlier dangle afterwards; the lock count stays as it
// is.
void TUndoRedoMgr::Clear()
{
    FUndoRedoList.clear();
    FCurrentItemIndex = -1;
}

void TUndoRedoMgr::WriteLog(const QString& message, int type)
{
    QString context;
    if (FOnGetContext)
        FOnGetContext(context);
    if (FLogWriter)
        FLogWriter(message, context, type, FTransaction);
}

// With five items and the current index at 2, items 4 and 3 are dropped and the new one lands at
// index 3, which becomes current.
template <class Item>
Item* TUndoRedoMgr::Register(std::unique_ptr<Item> item, const QString& description, int propertyTag,
                             TUndoRedoProc undoProc, TUndoRedoProc redoProc, const TUndoParams* params)
{
    item->FOwner = this;
    item->FDescription = description;
    item->FPropertyTag = propertyTag;
    item->FUndoProc = std::move(undoProc);
    item->FRedoProc = std::move(redoProc);
    if (params)
        item->FParams = *params;
    // A new edit discards what could have been redone.
    while (Count() > FCurrentItemIndex + 1)
        FUndoRedoList.pop_back();
    // Taken before the move below, which leaves the unique_ptr empty; the list owns the item from
    // then on.
    Item* result = item.get();
    FUndoRedoList.push_back(std::move(item));
    ++FCurrentItemIndex;
    // The oldest items go first, and each removal shifts the rest down by one, so the index
    // follows.
    while (Count() > MaxItemCount) {
        FUndoRedoList.erase(FUndoRedoList.begin());
        --FCurrentItemIndex;
    }
    WriteLog(description, ulmAction);
    return result;
}

// An edit arriving while the lock is held is dropped silently. The lock also covers Register, so
// edits made by the log callbacks are not recorded either.
#define PABULON_UNDO_ADD(Type, ItemClass)                                                                        \
    void TUndoRedoMgr::AddDataAction(const QString& description, int propertyTag, Type newValue, Type oldValue, \
                                     TUndoRedoProc undoProc, TUndoRedoProc redoProc, const TUndoParams* params) \
    {                                                                                                           \
        const bool wasFree = Lock();                                                                            \
        auto unlock = ScopeExit([this] { Unlock(); });                                                        \
        if (!wasFree)                                                                                           \
            return;                                                                                             \
        Register(std::make_unique<ItemClass>(newValue, oldValue), description, propertyTag, std::move(undoProc), \
                 std::move(redoProc), params);                                                                  \
    }

PABULON_UNDO_ADD(int, TIntegerUndoRedoItem)
PABULON_UNDO_ADD(double, TDoubleUndoRedoItem)
PABULON_UNDO_ADD(const QString&, TStringUndoRedoItem)
PABULON_UNDO_ADD(bool, TBooleanUndoRedoItem)
PABULON_UNDO_ADD(std::shared_ptr<TUndoObject>, TObjectUndoRedoItem)
#undef PABULON_UNDO_ADD

TMultiobjectUndoRedoItem* TUndoRedoMgr::CreateMultidataAction(const QString& description, int propertyTag,
                                                              TUndoRedoProc undoProc, TUndoRedoProc redoProc,
                                                              const TUndoParams* params)
{
    const bool wasFree = Lock();
    auto unlock = ScopeExit([this] { Unlock(); });
    // Callers get null while locked and must check for it before adding entries.
    if (!wasFree)
        return nullptr;
    return Register(std::make_unique<TMultiobjectUndoRedoItem>(), description, propertyTag, std::move(undoProc),
                    std::move(redoProc), params);
}

void TUndoRedoMgr::AddDataActionToMultiaction(TMultiobjectUndoRedoItem& item, std::unique_ptr<TUndoObject> newValue,
                                              std::unique_ptr<TUndoObject> oldValue, int id)
{
    if (IsLocked())
        return;
    // The three lists grow together, so one index finds an entry's new value, old value and id.
    item.FValueList.push_back(std::move(newValue));
    item.FOldValueList.push_back(std::move(oldValue));
    item.FIDList.push_back(id);
}

void TUndoRedoMgr::DropEmptyLast(const TMultiobjectUndoRedoItem* item)
{
    // Only an entryless item that is both last and current may go; afterwards the caller's pointer
    // is dangling.
    if (!item || item->Count() != 0 || Count() == 0 || FCurrentItemIndex != Count() - 1 || Items(Count() - 1) != item)
        return;
    FUndoRedoList.pop_back();
    --FCurrentItemIndex;
}

void TUndoRedoMgr::Undo()
{
    if (FCurrentItemIndex < 0)
        return;
    TAbstUndoRedoItem* item = CurrentItem();
    WriteLog(item->Description(), ulmUndo);
    item->UndoRedo();
}

void TUndoRedoMgr::Redo()
{
    if (RedoItemCount() <= 0)
        return;
    TAbstUndoRedoItem* item = Items(FCurrentItemIndex + 1);
    WriteLog(item->Description(), ulmRedo);
    item->UndoRedo();
}

int TUndoRedoMgr::IndexOf(const TAbstUndoRedoItem* item) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i) == item)
            return i;
    return -1;
}

// Moving to an applied item undoes that item too: with the index at 4, moving to item 2 undoes 4,
// 3 and 2 and leaves 1. Moving to an undone item redoes everything up to and including it.
void TUndoRedoMgr::MoveTo(TAbstUndoRedoItem& item)
{
    // The procedures change values that would otherwise be recorded.
    Lock();
    auto unlock = ScopeExit([this] { Unlock(); });
    const int index = IndexOf(&item);
    if (index < 0)
        return;
    if (index > FCurrentItemIndex) {
        // Redo comes back into MoveTo for the adjacent item, where this loop has nothing to do, so
        // the recursion is one level deep; the lock simply nests.
        while (FCurrentItemIndex < index - 1)
            Redo();
        item.DoRedo();
        // Swapped only after the procedure, which thus sees the values as they stood before the
        // step. If it throws, neither values nor index change.
        item.SwapValues();
        ++FCurrentItemIndex;
    } else {
        while (FCurrentItemIndex > index)
            Undo();
        item.DoUndo();
        item.SwapValues();
        --FCurrentItemIndex;
    }
}

// Oldest first; the manager keeps ownership of the items.
std::vector<TAbstUndoRedoItem*> TUndoRedoMgr::FillUndoList() const
{
    std::vector<TAbstUndoRedoItem*> list;
    for (int i = 0; i <= FCurrentItemIndex; ++i)
        list.push_back(Items(i));
    return list;
}

std::vector<TAbstUndoRedoItem*> TUndoRedoMgr::FillRedoList() const
{
    std::vector<TAbstUndoRedoItem*> list;
    // Starts with the item the next Redo would apply.
    for (int i = FCurrentItemIndex + 1; i < Count(); ++i)
        list.push_back(Items(i));
    return list;
}
