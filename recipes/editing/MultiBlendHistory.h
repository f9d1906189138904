#pragma once
// TMultiBlendHistory: the undo history of an editing module. Every change
// the editor can save is a step of it, so that a changed recipe asks to be
// saved: a value before and after (RegisterUndo), or each recipe's copy
// before and after a change of several (ChangeEveryRcp, ChangeRcpsAsOneStep).
// A step is applied by the module's UndoRedoProc: the kinds first, then the
// parts that record the steps; nothing is recorded while a step is applied.
//
//   dm.History().RegisterUndo(LC("Изменение статуса"), 21, value, old);
//   dm.History().Undo();      // the module's UndoRedoProc with the old value

#include "recipes/model/undo/UndoRedoMgr.h"

#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TAbstRcpData;
class TAbstMultiBlendDM;
class TMixedFeedRcpData;

class TMultiBlendHistory {
public:
    // The tags of the steps beyond those of the editing table of tags.
    enum TMoreUndoTag {
        mutDavalRaw = 61,
        mutMixDate = 62,
        mutMixVersion = 63,
        mutExternalID = 64,
        mutConcentratePercent = 65,
        mutRawOrder = 66,
        mutHeaderName = 67,
    };

    explicit TMultiBlendHistory(TAbstMultiBlendDM& dm);
    TMultiBlendHistory(const TMultiBlendHistory&) = delete;
    TMultiBlendHistory& operator=(const TMultiBlendHistory&) = delete;

    TUndoRedoMgr& UndoRedoMgr() const { return *FUndoRedoMgr; }
    bool CanUndo() const { return FUndoRedoMgr->UndoItemCount() > 0; }
    bool CanRedo() const { return FUndoRedoMgr->RedoItemCount() > 0; }
    void Undo() { FUndoRedoMgr->Undo(); }
    void Redo() { FUndoRedoMgr->Redo(); }

    // A step of one value, applied by the module's UndoRedoProc.
    template <class T>
    void RegisterUndo(const QString& description, int tag, const T& newValue, const T& oldValue,
                      const TUndoParams& params = {})
    {
        FUndoRedoMgr->AddDataAction(description, tag, newValue, oldValue, Proc(), Proc(),
                                    params.isEmpty() ? nullptr : &params);
    }
    // A multi-object step whose entries restore recipe copies; none while
    // the history is locked or without recipes.
    TMultiobjectUndoRedoItem* CreateRcpsUndoItem(const QString& text, int tag);
    // Runs the change on every recipe; with an item, each recipe's copy
    // before and after goes into it.
    void ChangeEveryRcp(TMultiobjectUndoRedoItem* item, const std::function<void(TMixedFeedRcpData&)>& change);
    // The change as one step of the history: each recipe's copy before and
    // after it (nothing is recorded while the history is locked). The caller
    // shows the change. A change that throws leaves every recipe as it was.
    void ChangeRcpsAsOneStep(const QString& text, const std::function<void()>& change);
    // The same for a change that touches only `recipes`: only their copies
    // are taken and recorded.
    void ChangeRcpsAsOneStep(const QString& text, const std::vector<TMixedFeedRcpData*>& recipes,
                             const std::function<void()>& change);
    // One recipe's change as one step: its copy taken before the change and
    // its copy now (nothing is recorded while the history is locked).
    void RecordRcpChange(const QString& text, const TMixedFeedRcpData& rcp, std::unique_ptr<TAbstRcpData> before);
    // Several recipes' change as one step: each one's copy taken before the
    // change and its copy now (nothing is recorded while the history is locked).
    using TRcpCopies = std::vector<std::pair<const TMixedFeedRcpData*, std::unique_ptr<TAbstRcpData>>>;
    void RecordRcpsChange(const QString& text, TRcpCopies before);
    // Restores the recipe of an undo entry from its copy; the tables show it.
    void RestoreRcpCopy(TAbstUndoRedoItem& item);

    // A named integer of an item's bag; a missing one is an error of the bag.
    static int UndoParam(const TAbstUndoRedoItem& item, const char* name);
    // The value an item applies (its old value), of the type it was recorded with.
    template <class T>
    static const T& OldOf(const TAbstUndoRedoItem& item)
    {
        return static_cast<const TTypedUndoRedoItem<T>&>(item).OldValue();
    }

private:
    TUndoRedoProc Proc();

    TAbstMultiBlendDM& FDM;
    std::unique_ptr<TUndoRedoMgr> FUndoRedoMgr;
};
