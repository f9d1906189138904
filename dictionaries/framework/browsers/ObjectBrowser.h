#pragma once
// TfmAbstObjectBrowser: the base window of the object dictionaries (the
// objects of a loaded dictionary in a grid over an in-memory table, as
// opposed to the dataset lists it derives from). It keeps the list
// window's form, modes, result, find box, search window, multi-selection,
// rights and read-only lock, and adds the dictionary's actions: every
// action runs through RunAction with its kind, one at a time, under the
// hourglass, after the user's rights were checked; its data operations are
// hooks that the dictionary windows fill (DictWindows.h).
//
// Opening works as for every list window:
//   ::ShowBrowser<TfmNutrients>(mainWindow);
//   TAbstDctBrowserParams r = ::ShowModalBrowser<TfmNutrients>(&params, bm4Select);

#include "dictionaries/framework/browsers/AbstDctBrowser.h"
#include "dictionaries/framework/model/DctTypes.h"

class TAbstDctObject;

// The kinds of the object browser's actions (the codes ExecuteAction runs).
enum TObjBrowserAction {
    oaAdd = 0,
    oaDelete = 1,
    oaEdit = 2,
    oaCopy = 3,
    oaFind = 4,
    oaPrint = 5,
    oaMoveUp = 6,
    oaMoveDown = 7,
    oaAddGroup = 8,
    oaDeleteGroup = 9,
    oaEditGroup = 10,
    oaCopyGroup = 11,
    oaSaveObjToXML = 12,
    oaLoadObjListFromXML = 13,
    oaSaveObjListToXML = 14,
};

class TfmAbstObjectBrowser : public TfmAbstDctBrowser {
    Q_OBJECT
public:
    ~TfmAbstObjectBrowser() override;

    TBaseDct* Dct() const { return GetDct(); }
    QString DictionaryName() const { return GetDictionaryName(); }
    bool IsBrowseMode() const { return !BrowserIsSelectionMode(); }
    // Closed without OK (caption button, Close, Cancel).
    bool IsCanceled() const { return MResult != 1 && result() != 1; }
    int CurrentObjID() const { return GetCurrentObjID(GetMainGrid()); }

    // Shows or hides the save-to-file sub-menu.
    void SetSaveToXMLVisible(bool visible);
    // Hides the package commands whose writer or reader is not installed.
    void HidePackageCommandsNotBuilt();
    bool SaveToXMLVisible() const;

    // Runs an action of that kind unless one is running (no nesting).
    void RunAction(int kind);
    bool ActionRunning() const { return FActionExecute; }

    QAction* acMoveUp;
    QAction* acMoveDown;
    QAction* acSaveObjToXML;
    QAction* acLoadObjListFromXML;
    QAction* acSaveObjListToXML;
    QToolButton* tbMoveUp;
    QToolButton* tbMoveDown;
    QToolButton* tbSaveToXML;
    QToolButton* tbLoadObjListFromXML;

protected:
    explicit TfmAbstObjectBrowser(const TBrowserArgs& args);

    // ---- Hooks of the dictionary windows (nothing here)
    virtual TBaseDct* GetDct() const = 0;
    virtual QString GetDictionaryName() const;
    virtual void RefreshData() {}
    virtual void BuildBrowserData() {}
    virtual void AfterCreateHook() {}
    // May a new object be added next to the current one.
    virtual bool CanEditCurrent() const { return true; }
    // May the object with that ID be changed.
    virtual bool CanEditObject(int objectID) const { return true; }
    virtual void ExecuteAction(int kind);
    virtual bool IsActionAllowed(int kind) const;
    virtual void DoAdd();
    virtual void AddNewObject() {}
    virtual void DoDelete() {}
    virtual void DoCopy() {}
    virtual void DoEdit() {}
    virtual void DoFind();
    virtual void DoMoveUp() {}
    virtual void DoMoveDown() {}
    virtual void DoPrint() {}
    virtual void DoAddGroup() {}
    virtual void DoDeleteGroup() {}
    virtual void DoEditGroup() {}
    virtual void DoCopyGroup() {}
    virtual void DoLoadObjListFromXML() {}
    virtual void DoSaveObjToXML() {}
    virtual void DoSaveObjListToXML() {}
    virtual int GetCurrentObjID(TDBGridEh* grid) const;
    virtual int GetSelectedGroupID() const { return 0; }
    virtual int GetImportObjectType() const { return 0; }
    virtual TFbTransaction* GetTransaction() const { return fibtDct(); }
    // A description of the current object for the event log.
    virtual QString GetCurrentObjectInfo(const QString& message, const QString& context) const { return {}; }
    virtual void SwitchToReadOnly();
    // The external keys' column (when the settings show them) and, in debug
    // mode, the key and position columns.
    void AddExtraGridColumns();
    // True while the grid of the objects has the focus.
    bool ObjectGridActive() const;

    // ---- The list window's hooks, answered for object dictionaries
    void InitBrowser() override;
    void PrepareData() override;
    void AddRecord(QObject* sender) override;
    void EditCurrentRecord() override;
    bool EditGridRecord() override;
    bool DeleteCurrentRecord() override;
    bool InsertGridRecord() override { return false; }
    void UpdateActions(QWidget* control) override;
    bool IsLockedInReadOnly(QObject* component) const override;
    void SetBrowserReadOnly() override;
    QString GetWindowCaption() const override;
    bool UseLastRowPosition() const override { return true; }
    QString RowPosVarSuffix() const override { return QStringLiteral(".LatestDctObjID"); }
    void StoreRowPosition() override {}
    void AfterOkClose() override;
    bool RefreshesDetailsOnTimer() const override { return true; }
    bool ShowFindFilter() const override { return IsDctBrowser(); }
    virtual bool IsDctBrowser() const { return false; }
    bool event(QEvent* event) override;

private:
    void BuildObjectActions();

    bool FActionExecute = false;
    QAction* FSaveToXMLAction = nullptr;
};
