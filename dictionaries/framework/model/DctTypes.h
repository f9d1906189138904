#pragma once
// Declarations shared by the dictionary model: the callbacks through which
// a group tree talks to its dictionary and the index errors of its maps.

#include "platform/base/Exceptions.h"

#include <functional>

class TObjectGroup;
class TAbstObjectTreeNode;
class TAbstDctObject;
class TFbTransaction;

// The dictionary generic over its object and group classes, and its untyped
// instance through which windows and objects hold any dictionary
// (BaseDct.h); the group that files objects and its list of them
// (DctObjectGroup.h), untyped.
template <class T>
class TDctObjectGroup;
template <class T>
class TSubObjectList;
template <class T, class G>
class TAbstDct;
using TBaseDctGroup = TDctObjectGroup<TAbstDctObject>;
using TBaseDct = TAbstDct<TAbstDctObject, TBaseDctGroup>;

// A lookup or insertion that breaks a key index: "Item not found",
// "Duplicates not allowed".
PABULON_EXCEPTION_CLASS(EListError, Exception)

namespace DctIndexMsg {
inline QString ItemNotFound() { return QStringLiteral("Item not found"); }
inline QString Duplicates() { return QStringLiteral("Duplicates not allowed"); }
} // namespace DctIndexMsg

// What a group tree asks of its dictionary's group table (ordinals fixed).
enum TNodeDataEventKind { ndekGetKey = 0, ndekInsert, ndekUpdate, ndekDelete };

// The dictionary's writer of its group table. For ndekGetKey it returns a
// fresh group ID (group and transaction are null); for the other kinds it
// writes the group's row on the transaction, or on the dictionary's own
// when none is given, and the result is not used.
using TNodeDataEvent = std::function<int(TObjectGroup* nodeData, TNodeDataEventKind eventKind, TFbTransaction* tran)>;

// False leaves a node, and everything below it, out of a tree view.
using TFilterTreeNodeEvent = std::function<bool(TAbstObjectTreeNode* node)>;
