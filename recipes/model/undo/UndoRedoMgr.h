#pragma once
// The history of reversible edits of one recipe-editing data module. Every
// reversible edit registers an item with the value before and after the
// change, a description for menus and the event log, a tag that says what
// changed, a copy of a parameter bag, and the procedures that apply a value
// on undo and on redo. The manager knows nothing of recipes: the owners of
// the procedures interpret the items. At most 30 items are kept.
//
//   mgr.AddDataAction(tr("Share"), 12, 5.0, 4.0, undo, redo, &params);
//   mgr.Undo();   // undo(item): item.OldValue() is 4.0, the value to apply
//   mgr.Redo();   // redo(item): item.OldValue() is 5.0 again

#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <vector>

class TAbstUndoRedoItem;
class TMultiobjectUndoRedoItem;
class TUndoRedoMgr;
class TFbTransaction;

// Applies an item (its OldValue is the value to apply).
using TUndoRedoProc = std::function<void(TAbstUndoRedoItem& item)>;
// The context text of a log entry.
using TOnGetContextProc = std::function<void(QString& context)>;
// Writes one entry of the event log (message, context, message type,
// transaction); the application supplies it.
using TUndoLogWriter = std::function<void(const QString& message, const QString& context, int type, TFbTransaction* tran)>;
// The parameter bag of an item: names upper-cased.
using TUndoParams = QVariantMap;

// Event-log message types the history writes.
enum TUndoLogMessageType { ulmAction = 2, ulmUndo = 5, ulmRedo = 6 };

class TAbstUndoRedoItem {
public:
    virtual ~TAbstUndoRedoItem() = default;
    TAbstUndoRedoItem(const TAbstUndoRedoItem&) = delete;
    TAbstUndoRedoItem& operator=(const TAbstUndoRedoItem&) = delete;

    TUndoRedoMgr* Owner() const { return FOwner; }
    const QString& Description() const { return FDescription; }
    int PropertyTag() const { return FPropertyTag; }
    const TUndoParams& Params() const { return FParams; }
    // Brings the history to this item: undoes the newer items down to it,
    // or redoes the older undone ones up to it.
    void UndoRedo();

protected:
    TAbstUndoRedoItem() = default;
    virtual void DoUndo();
    virtual void DoRedo();
    virtual void SwapValues() = 0;

private:
    friend class TUndoRedoMgr;
    TUndoRedoMgr* FOwner = nullptr;
    int FPropertyTag = 0;
    QString FDescription;
    TUndoRedoProc FUndoProc;
    TUndoRedoProc FRedoProc;
    TUndoParams FParams;
};

// An item of one typed value: Value is in effect, OldValue is the one to apply.
template <class T>
class TTypedUndoRedoItem : public TAbstUndoRedoItem {
public:
    TTypedUndoRedoItem(T value, T oldValue) : FValue(std::move(value)), FOldValue(std::move(oldValue)) {}
    const T& Value() const { return FValue; }
    const T& OldValue() const { return FOldValue; }

protected:
    void SwapValues() override { std::swap(FValue, FOldValue); }

private:
    T FValue;
    T FOldValue;
};

using TIntegerUndoRedoItem = TTypedUndoRedoItem<int>;
using TDoubleUndoRedoItem = TTypedUndoRedoItem<double>;
using TBooleanUndoRedoItem = TTypedUndoRedoItem<bool>;
using TStringUndoRedoItem = TTypedUndoRedoItem<QString>;

// Any object the registering code applies (a recipe copy, a calculation
// mode): owned by the item.
class TUndoObject {
public:
    virtual ~TUndoObject() = default;
};
using TObjectUndoRedoItem = TTypedUndoRedoItem<std::shared_ptr<TUndoObject>>;

// One change applied to several objects at once: entry i is an id chosen by
// the registering code with the object after and before the change. The
// procedure is called once per entry, with that entry current.
class TMultiobjectUndoRedoItem : public TAbstUndoRedoItem {
public:
    int Count() const { return static_cast<int>(FValueList.size()); }
    // Out-of-range indexes raise std::out_of_range.
    TUndoObject* Values(int index) const { return FValueList.at(static_cast<size_t>(index)).get(); }
    TUndoObject* OldValues(int index) const { return FOldValueList.at(static_cast<size_t>(index)).get(); }
    int IDs(int index) const { return FIDList.at(static_cast<size_t>(index)); }
    int CurrentUndoRedoValueIndex() const { return FCurrentUndoRedoValueIndex; }
    int CurrentUndoRedoID() const { return IDs(FCurrentUndoRedoValueIndex); }
    TUndoObject* CurrentUndoRedoValue() const { return Values(FCurrentUndoRedoValueIndex); }
    TUndoObject* CurrentUndoRedoOldValue() const { return OldValues(FCurrentUndoRedoValueIndex); }

protected:
    void DoUndo() override;
    void DoRedo() override;
    void SwapValues() override { std::swap(FValueList, FOldValueList); }

private:
    friend class TUndoRedoMgr;
    void RunForEachEntry(bool undo);
    std::vector<std::unique_ptr<TUndoObject>> FValueList;
    std::vector<std::unique_ptr<TUndoObject>> FOldValueList;
    std::vector<int> FIDList;
    int FCurrentUndoRedoValueIndex = -1;
};

class TUndoRedoMgr {
public:
    static constexpr int MaxItemCount = 30;

    explicit TUndoRedoMgr(TUndoLogWriter logWriter = {});
    ~TUndoRedoMgr();
    TUndoRedoMgr(const TUndoRedoMgr&) = delete;
    TUndoRedoMgr& operator=(const TUndoRedoMgr&) = delete;

    // Registers an item unless the manager is locked (then nothing is made
    // and no entry is logged; the objects of the object form are dropped).
    void AddDataAction(const QString& description, int propertyTag, int newValue, int oldValue, TUndoRedoProc undoProc,
                       TUndoRedoProc redoProc, const TUndoParams* params);
    void AddDataAction(const QString& description, int propertyTag, double newValue, double oldValue,
                       TUndoRedoProc undoProc, TUndoRedoProc redoProc, const TUndoParams* params);
    void AddDataAction(const QString& description, int propertyTag, const QString& newValue, const QString& oldValue,
                       TUndoRedoProc undoProc, TUndoRedoProc redoProc, const TUndoParams* params);
    void AddDataAction(const QString& description, int propertyTag, bool newValue, bool oldValue, TUndoRedoProc undoProc,
                       TUndoRedoProc redoProc, const TUndoParams* params);
    void AddDataAction(const QString& description, int propertyTag, std::shared_ptr<TUndoObject> newValue,
                       std::shared_ptr<TUndoObject> oldValue, TUndoRedoProc undoProc, TUndoRedoProc redoProc,
                       const TUndoParams* params);
    // A registered empty multi-object item; none while locked.
    TMultiobjectUndoRedoItem* CreateMultidataAction(const QString& description, int propertyTag, TUndoRedoProc undoProc,
                                                    TUndoRedoProc redoProc, const TUndoParams* params);
    // Appends one entry; ignored while locked.
    void AddDataActionToMultiaction(TMultiobjectUndoRedoItem& item, std::unique_ptr<TUndoObject> newValue,
                                    std::unique_ptr<TUndoObject> oldValue, int id);

    // Takes `item` back when it is the last step and holds no entry (a
    // change of several recipes that failed before anything was recorded).
    void DropEmptyLast(const TMultiobjectUndoRedoItem* item);

    void Undo();
    void Redo();
    // The applied items (oldest first), and the undone ones.
    std::vector<TAbstUndoRedoItem*> FillUndoList() const;
    std::vector<TAbstUndoRedoItem*> FillRedoList() const;
    int UndoItemCount() const { return FCurrentItemIndex + 1; }
    int RedoItemCount() const { return Count() - UndoItemCount(); }
    int Count() const { return static_cast<int>(FUndoRedoList.size()); }
    TAbstUndoRedoItem* Items(int index) const { return FUndoRedoList.at(static_cast<size_t>(index)).get(); }
    int CurrentItemIndex() const { return FCurrentItemIndex; }
    TAbstUndoRedoItem* CurrentItem() const { return FCurrentItemIndex < 0 ? nullptr : Items(FCurrentItemIndex); }

    // True when the manager was not locked before.
    bool Lock();
    void Unlock();
    bool IsLocked() const { return FLockCount != 0; }
    // Frees every item; the lock count stays.
    void Clear();

    const TOnGetContextProc& OnGetContext() const { return FOnGetContext; }
    void SetOnGetContext(TOnGetContextProc proc) { FOnGetContext = std::move(proc); }
    TFbTransaction* Transaction() const { return FTransaction; }
    void SetTransaction(TFbTransaction* tran) { FTransaction = tran; }

private:
    friend class TAbstUndoRedoItem;
    template <class Item>
    Item* Register(std::unique_ptr<Item> item, const QString& description, int propertyTag, TUndoRedoProc undoProc,
                   TUndoRedoProc redoProc, const TUndoParams* params);
    void WriteLog(const QString& message, int type);
    int IndexOf(const TAbstUndoRedoItem* item) const;
    void MoveTo(TAbstUndoRedoItem& item);

    std::vector<std::unique_ptr<TAbstUndoRedoItem>> FUndoRedoList;
    int FLockCount = 0;
    int FCurrentItemIndex = -1;
    TOnGetContextProc FOnGetContext;
    TFbTransaction* FTransaction = nullptr;
    TUndoLogWriter FLogWriter;
};
