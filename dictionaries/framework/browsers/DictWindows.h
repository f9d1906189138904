#pragma once
// The dictionary windows: an object browser joined to its data module
// (TdmAbstDict) and to the property dialog (TfmAbstDctObjEditor).
// - TfmAbstDict: the flat window (no group tree). Closed with OK it saves
//   the dictionary; closed otherwise it reloads it, dropping the edits.
// - TfmAbstGroupDict: the group window (group tree on the left). Objects
//   move between groups by drag and drop; deletions (and, for dictionaries
//   that ask for it, new and changed objects) are written to the event
//   log. Closed, it saves what was changed (dialogs, moves, regrouping,
//   groups) and has the application reload its dictionaries.
//
// A concrete dictionary gives its module and, when it has one, its dialog:
//
//   class TfmUnits : public TfmAbstGroupDict {
//       Q_OBJECT
//   public:
//       explicit TfmUnits(const TBrowserArgs& a) : TfmAbstGroupDict(a) { setObjectName("fmUnits"); ...columns... }
//   protected:
//       TDctDMClass GetDctDMClass() const override
//       {
//           return [](const TAppContext& context) { return std::make_unique<TdmUnits>(context); };
//       }
//       TDctObjEditorClass GetDctObjEditorClass() const override { return EditorClass<TfmUnitEditor>(); }
//   };

#include "dictionaries/framework/browsers/AbstDict.h"
#include "dictionaries/framework/browsers/DctObjEditor.h"
#include "dictionaries/framework/browsers/GroupObjectBrowser.h"
#include "dictionaries/framework/browsers/ObjectBrowser.h"

// Makes the data module of a window in the window's context.
using TDctDMClass = std::function<std::unique_ptr<TdmAbstDict>(const TAppContext& context)>;
// Shows the property dialog of an object (context, object, read-only, new,
// transaction, whether a read-only dialog still writes the inputs it keeps
// editable) → modal result.
using TDctObjEditorClass = std::function<int(const TAppContext&, TAbstDctObject*, bool, bool, TFbTransaction*, bool)>;

template <class T>
TDctObjEditorClass EditorClass()
{
    return [](const TAppContext& context, TAbstDctObject* object, bool readOnly, bool isNew, TFbTransaction* tran,
              bool keptWritable) { return ShowDialog<T>(context, object, readOnly, isNew, tran, keptWritable); };
}

// What both dictionary windows share, over their browser base.
template <class Base>
class TDctWindowOf : public Base {
public:
    ~TDctWindowOf() override;

    TdmAbstDict* DctDM() const { return FDctDM.get(); }
    // The property dialog on the object; true when accepted.
    bool EditInDialog(TAbstDctObject* object, bool isNew);
    // Offers a new object (or a copy) in the dialog; accepted, it joins the
    // dictionary (and the list), else it is dropped. True when accepted.
    bool AddObjectViaDialog(std::unique_ptr<TAbstDctObject> object, bool rebuild, bool isNew);

protected:
    explicit TDctWindowOf(const TBrowserArgs& args);

    // ---- Hooks of the concrete dictionaries
    virtual TDctDMClass GetDctDMClass() const = 0;
    virtual TDctObjEditorClass GetDctObjEditorClass() const { return EditorClass<TfmAbstDctObjEditor>(); }
    // Called 400 ms after the current row changed.
    virtual void CurrDctObjChanged(TAbstDctObject* object) {}
    virtual void CreateDctDM();
    virtual void SetupDctDM();
    // After the dialog accepted a new object (already in the dictionary) or a change.
    virtual void ObjectAccepted(TAbstDctObject* object, bool isNew) {}
    // Just before the current object is deleted.
    virtual void BeforeDeleteObject(TAbstDctObject* object) {}
    // What the window does with the dictionary when it closes.
    virtual void FinishDictionary() = 0;

    // ---- The browser's hooks, answered by the module
    void InitBrowser() override;
    TBaseDct* GetDct() const override { return FDctDM ? FDctDM->Dct() : nullptr; }
    QString GetKeyField() const override { return FDctDM ? FDctDM->KeyField() : QString(); }
    QString GetNamingField() const override { return FDctDM ? FDctDM->NamingField() : QString(); }
    TFbTransaction* GetTransaction() const override { return FDctDM ? FDctDM->Tran() : nullptr; }
    int GetCurrentObjID(TDBGridEh*) const override { return FDctDM ? FDctDM->CurrDctObjID() : 0; }
    bool CanEditCurrent() const override;
    bool CanEditObject(int objectID) const override;
    void DoDelete() override;
    void DoEdit() override;
    void DoMoveUp() override;
    void DoMoveDown() override;
    void ApplyFindText() override;
    bool IsDctBrowser() const override { return true; }
    void DoCloseBrowser() override;
    void UpdateActions(QWidget* control) override;
    void PrepareData() override;
    // Enables move up and move down (given in that order, in pairs) by the current row.
    void SetMoveActionsEnabled(std::initializer_list<QAction*> upThenDown);
    // Leaving without OK asks first when the dictionary holds changes.
    void done(int result) override;
    // True when nothing would be lost, or the user agreed to lose it (asked once).
    bool ConfirmDiscard();

    std::unique_ptr<TdmAbstDict> FDctDM;

private:
    bool FDiscardConfirmed = false;
};

extern template class TDctWindowOf<TfmAbstObjectBrowser>;
extern template class TDctWindowOf<TfmGroupObjectBrowser>;

class TfmAbstDict : public TDctWindowOf<TfmAbstObjectBrowser> {
    Q_OBJECT
protected:
    explicit TfmAbstDict(const TBrowserArgs& args);

    void BuildBrowserData() override;
    void RefreshData() override;
    void AddNewObject() override;
    void DoCopy() override;
    void DoLoadObjListFromXML() override;
    void RefreshDetails() override;
    void PrepareData() override;
    void FinishDictionary() override;
};

class TfmAbstGroupDict : public TDctWindowOf<TfmGroupObjectBrowser> {
    Q_OBJECT
public:
    // The log callback of import and export code: an event-log entry with
    // the current object's description, on the module's transaction.
    void OnLog(QObject* sender, const QString& message, const QString& context, int logMessageType);
    // A copy of the object with that key offered in the dialog; the copy
    // when accepted.
    TAbstDctObject* CopyObject(int key);

protected:
    explicit TfmAbstGroupDict(const TBrowserArgs& args);

    // Products write their new and changed objects to the event log.
    virtual bool LogsObjectChanges() const { return false; }

    TAbstTree* GetObjTree() const override { return FDctDM ? FDctDM->Tree() : nullptr; }
    void BuildBrowserData() override;
    void AddNewObject() override;
    void DoCopy() override;
    void DoSaveObjToXML() override;
    // New objects go into the group selected in the tree.
    void DoLoadObjListFromXML() override;
    void DoSaveObjListToXML() override;
    void RefreshDetails() override;
    void ObjectAccepted(TAbstDctObject* object, bool isNew) override;
    void BeforeDeleteObject(TAbstDctObject* object) override;
    void DropObjectOnGroup(int objectID, QTreeWidgetItem* target) override;
    void UpdateActions(QWidget* control) override;
    void FinishDictionary() override;
};
