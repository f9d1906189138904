#pragma once
// TfmAbstDctBrowser: the base window of every dataset-bound list,
// dictionary window and document archive. It shows one database dataset
// in a grid and lets the user add, edit (in an entry editor or in the
// grid), copy, delete (one row or every marked row), find and sort rows;
// it remembers the last row per user, obeys the user's rights and a
// read-only mode, and can be opened as a modal picker that returns the
// chosen row or rows.
//
// A descendant names its table, key, naming field and generator, points
// its grid at its dataset and overrides the hooks it needs; the window,
// the actions, the transaction, the row operations and the persistence
// come from here.
//
//   class TfmUnitsDct : public TfmAbstDctBrowser {
//   public:
//       explicit TfmUnitsDct(const TBrowserArgs& args) : TfmAbstDctBrowser(args) { ... fdsDct SQL, columns ... }
//   protected:
//       QString GetTblName() const override { return "UNITS"; }
//       QString GetKeyField() const override { return "UNIT_ID"; }
//       QString GetNamingField() const override { return "UNIT_NAME"; }
//   };
//   TAbstDctBrowserParams r = ShowModalBrowser<TfmUnitsDct>(context, &params, bm4Select);
//
// Every window works in the application context it is opened with
// (Context()): its database, settings and dictionaries, and what it asks of
// the program around it (Host(): rights, folders, work area, window list).
//
// Construction runs in two steps: the descendant's constructor builds its
// components, then Create() runs the virtual initialisation (InitBrowser,
// TranslateForm and, for a child window of the work area, PrepareData).
// Closing runs DoCloseBrowser before the window goes away: it commits or
// rolls back the window's transaction.
//
// Row operations (add, edit, delete, copy, find, sort, grid keys) live in
// AbstDctBrowserRows.cpp.

#include "core/DocListVersions.h"
#include "core/ParamStore.h"
#include "core/forms/WindowList.h"
#include "dictionaries/framework/browsers/BrowserHost.h"
#include "dictionaries/framework/browsers/BrowserTypes.h"
#include "dictionaries/framework/controls/AbstSearch.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/FIBDataSet.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <vector>

class QAbstractItemView;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QStatusBar;
class QToolBar;
class QToolButton;
class QVBoxLayout;
class QHBoxLayout;
class TAppMessageEvent;
class TColumnEh;
class TDBGridEh;
class TDBTreeView;
class TField;
class TFbTransaction;
class TRecordsSelectionManager;
class TfmAbstDctEditor;
class TAppContext;

// What the constructor of every browser takes.
struct TBrowserArgs {
    // The context the window works in; it outlives the window.
    const TAppContext& Context;
    QWidget* Owner = nullptr;
    // The caller's bag; copied.
    const TParamStore* Params = nullptr;
    // The caller's transaction; null: the window makes its own.
    TFbTransaction* UsedTransaction = nullptr;
    bool UseAsModalWindow = false;
};

// Makes the entry editor of a browser (null: none).
using TEntryEditorFactory = std::function<std::unique_ptr<TfmAbstDctEditor>(QWidget* owner)>;

// The window message with which a browser announces a committed change of
// a document list (WParam the list's type).
inline constexpr int WM_DOCLIST_CHANGED = 1025;

class TfmAbstDctBrowser : public QDialog, public ICloseableForm {
    Q_OBJECT
public:
    ~TfmAbstDctBrowser() override;

    // ---- Opening (T is the concrete browser)
    // Builds the window and runs its initialisation.
    template <class T>
    static T* Create(const TBrowserArgs& args)
    {
        auto* browser = new T(args);
        static_cast<TfmAbstDctBrowser*>(browser)->FOwnClassModal = &ShowModalBrowser<T>;
        try {
            browser->Initialize();
        } catch (...) {
            delete browser;
            throw;
        }
        return browser;
    }
    // A window of its own (a child of the work area when the class prepares
    // its data on creation), shown and returned; it frees itself when closed.
    template <class T>
    static T* ShowBrowser(const TAppContext& context, QWidget* owner, const TParamStore* params = nullptr,
                          TAbstDctBrowseMode bm = bm4Browse, TFbTransaction* usedTransaction = nullptr)
    {
        T* browser = Create<T>({context, owner, params, usedTransaction, false});
        browser->ShowNonModal(bm);
        return browser;
    }
    // A modal window and its result; Cancel gives key 0 and Canceled.
    template <class T>
    static TAbstDctBrowserParams ShowModalBrowser(const TAppContext& context, const TParamStore* params,
                                                  TAbstDctBrowseMode bm, TFbTransaction* usedTransaction = nullptr)
    {
        std::unique_ptr<T> browser(Create<T>({context, nullptr, params, usedTransaction, true}));
        return browser->RunModal(bm);
    }
    // Picks a key for the current row of another dataset: the picker opens
    // on the row's current value; the chosen key is written into `keyField`
    // (a new row when forInsert) and the dataset reopened on it. A key
    // already present (isDataSetUnique) or equal to violKey is refused.
    template <class T>
    static TAbstDctBrowserParams XSelect(const TAppContext& context, TDataSet* dataSet, const QString& keyField,
                                         bool forInsert, bool isDataSetUnique, int violKey)
    {
        TAbstDctBrowserParams result;
        result.Canceled = true;
        if (!dataSet || !dataSet->FindField(keyField))
            return result;
        TParamStore params;
        params.SetVar(QStringLiteral("SelKey"), dataSet->FieldByName(keyField).AsInteger());
        result = ShowModalBrowser<T>(context, &params, bm4Select);
        ApplyXSelect(result, dataSet, keyField, forInsert, isDataSetUnique, violKey);
        return result;
    }
    // Shows this (already created) window modally.
    TAbstDctBrowserParams ShowInstanceModalBrowser(const TParamStore* params, TAbstDctBrowseMode bm);
    // A new modal window of this window's own class (the picker of its own
    // objects); Canceled when the window was not made through Create.
    TAbstDctBrowserParams ShowOwnClassModalBrowser(const TParamStore* params, TAbstDctBrowseMode bm) const;

    // ---- State
    TAbstDctBrowseMode BrowseMode = bm4Browse;
    TDictionaryFlag Flag = 0;
    TAbstDctBrowserParams Params;
    TParamStore InParams;
    // 1 after OK in browse mode, 2 after Cancel: commit or roll back at close.
    int MResult = 0;
    bool BrowserIsSelectionMode() const { return BrowseMode == bm4Select || BrowseMode == bm4MultiSelect; }
    bool BrowserReadOnly() const { return GetBrowserReadOnly(); }
    bool DataChanged() const { return FDataChanged; }
    void ClearDataChanged() { FDataChanged = false; }
    // The context the window works in and what it asks of the program.
    const TAppContext& Context() const { return FContext; }
    const TBrowserHost& Host() const;
    // The program works with user logins.
    bool UseACL() const { return Host().UsesACL(); }
    bool Prepared() const { return FPrepared; }
    bool IsMdiChild() const { return FMdiChild; }

    QString TblName() const { return GetTblName(); }
    QString KeyField() const { return GetKeyField(); }
    QString NamingField() const { return GetNamingField(); }
    QString ShortNamingField() const { return GetShortNamingField(); }
    QString DefaultNewObjectName() const { return GetDefaultNewObjectName(); }
    TDataSet* DefaultDataSet() const { return GetDefaultDataSet(); }
    TFbTransaction* fibtDct() const { return FfibtDct; }
    TFbDatabase* Database() const;
    TRecordsSelectionManager* SelRecManager() const { return FSelRecManager.get(); }
    int CurrKey() const { return FCurrKey; }
    TField* SortField() const { return FSortField; }
    int SortFlag() const { return FSortFlag; }
    const QString& FindingText() const { return FFindingText; }
    TfmAbstSearch* FindWindow() const { return FFindWindow.get(); }
    // The control the browser treats as active: the window's focus control
    // (a grid, tree or edit it belongs to).
    QWidget* ActiveControl() const;
    // Whether the widget is one of the browser's own, also while the
    // browser lives in the main window's work area.
    bool OwnsWidget(const QWidget* widget) const;
    // Gives the control the focus and runs OnActiveControlChange.
    void SetActiveControl(QWidget* control);

    // ---- Operations other windows call
    TCloseAction CloseForm() override;
    void PrepareGrids();
    void DoSort(TField* field, int flag);
    void DeleteRecord(QObject* sender = nullptr);
    void LocateInitialRow();
    void ShowAction(QAction* action, bool show);
    void SetAddDisabled(bool disabled);
    void SetDeleteDisabled(bool disabled);
    void SetEditDisabled(bool disabled);
    void SetCopyDisabled(bool disabled);
    void HideCopyEditPrint();
    // The data of the window change after an operation elsewhere: re-read
    // the list on the current row; an edit in progress is kept and the list
    // is read once it ends.
    void RefreshList();
    bool RefreshPending() const { return FRefreshPending; }

    // ---- Components (names as the language files and layouts know them)
    QToolBar* tbrMain;
    QToolButton* tbIns;
    QToolButton* tbDel;
    QToolButton* tbEdit;
    QAction* tbSep1;
    QToolButton* tbClone;
    QToolButton* tbPrint;
    QToolButton* tbExpand;
    QToolButton* tbFind;
    QWidget* TopPanel;
    QWidget* LeftPanel;
    QWidget* MainPanel;
    QWidget* RightPanel;
    QWidget* BottomPanel;
    QWidget* ButtonsPanel;
    QPushButton* bbOk;
    QPushButton* bbCancel;
    QPushButton* bbHelp;
    QLabel* lblFindFilter;
    QLineEdit* edFindText;
    TDBGridEh* dgrDDB;
    QStatusBar* stbDctStatus;
    TDataSource* dsDDB;
    TpFIBDataSet fdsDct{QStringLiteral("fdsDct")};
    QObject* alDct;
    QAction* acAdd;
    QAction* acDelete;
    QAction* acDelSelRecords;
    QAction* acEdit;
    QAction* acCopy;
    QAction* acPrint;
    QAction* acExpand;
    QAction* acFind;
    QAction* acExit;
    QAction* acWhatIsThis;
    QAction* acResetLayout;
    QMenu* pmDefault;
    QMenuBar* mmWindowMenu;
    QMenu* miEdit;
    QTimer* tmNavigationDelay;

    // Answers of the row operations that tests and descendants read.
    int okey = 0;
    int ikey = 0;

signals:
    // The window finished its work (after DoCloseBrowser).
    void BrowserClosed();

protected:
    explicit TfmAbstDctBrowser(const TBrowserArgs& args);

    // ---- Virtual operations (base behaviour in the comments)
    // True unless acDelete is visible and enabled.
    virtual bool IsDeleteDisabled(QObject* sender) const;
    // bm4Select: the row is chosen; multi-select: as OK; else (aEdit, grid
    // active) the row is edited.
    virtual void ChooseCurrent(bool aEdit);
    virtual bool GetBrowserReadOnly() const { return FBrowserReadOnly || BrowseMode == bm4ReadOnly; }
    virtual void InitBrowser();
    virtual void TranslateForm();
    virtual void PrepareData();
    virtual void EditCurrentRecord();
    virtual void AddRecord(QObject* sender = nullptr);
    virtual bool InsertGridRecord();
    // Fills a row just inserted by InsertGridRecord (after its key and sequence).
    virtual void NewRowDefaults(TDataSet* dataSet) {}
    virtual bool EditGridRecord();
    virtual bool DeleteCurrentRecord();
    virtual QString GetTrimmedFieldText(TDataSet* dataSet, const QString& fieldName) const;
    // The next generator value (negated on request) of GetGeneratorName,
    // else of the table (tableName, else TblName) followed by "_GEN".
    virtual int GetNewKey(bool negate, const QString& tableName);
    // Runs after every successful add, edit or delete.
    virtual void AfterDataChanged() {}
    virtual bool ShowEntryEditor(bool inserting);
    // Copies the row with that key; the copy's key, 0 when nothing was copied.
    virtual int CopyRecord(int key);
    // Writes a copy of a row under a new key (descendants).
    virtual void InsertDctRecord(int sourceKey, int newKey) {}
    virtual bool CopyAllowed() const { return true; }
    virtual void AfterCopy() {}
    virtual void DataScrolled();
    virtual void UpdateActions(QWidget* control);
    virtual void BindTransaction();
    virtual bool IsRecordEditable(int key) const { return true; }
    virtual bool CanDeleteMarked() { return true; }
    virtual int GetGridKeyValue(TDBGridEh* grid) const;
    virtual void RefreshDetails() {}
    virtual TDataSet* GetDefaultDataSet() const;
    virtual QString GetWindowCaption() const;
    // The entry editor's class (null: none).
    virtual TEntryEditorFactory GetEntryEditorClass() const;
    virtual QString GetTblName() const { return {}; }
    virtual QString GetKeyField() const { return {}; }
    virtual QString GetNamingField() const { return {}; }
    virtual QString GetShortNamingField() const { return {}; }
    // The fields the find command looks in ("A;B"): the naming field.
    virtual QString GetFindFields() const { return NamingField(); }
    virtual QString GetGeneratorName() const { return {}; }
    virtual bool AutoOpenDataSet() const { return true; }
    virtual QString GetDefaultNewObjectName() const;
    virtual TDBGridEh* GetMainGrid() const { return dgrDDB; }
    virtual TDataSet* GetRowPosDataSet() const;
    virtual QString GetRowPosKeyField() const { return KeyField(); }
    virtual bool GetDefaultFiltered() const { return false; }
    virtual bool UseLastRowPosition() const { return false; }
    // The ending of the configuration variable of the last row.
    virtual QString RowPosVarSuffix() const { return QStringLiteral(".LastRowID"); }
    // Whether the navigation delay refreshes the details (the detail panel is shown).
    virtual bool RefreshesDetailsOnTimer() const;
    // Narrows the list to the find box's text (FindingText); the filter of
    // the default dataset here, a refill in the object dictionaries.
    virtual void ApplyFindText();
    virtual void BindRowPosVar();
    virtual void StoreRowPosition();
    virtual void AfterOkClose() {}
    virtual void WhatIsThis(QObject* sender) {}
    // The document list whose change the window announces after committing.
    virtual TDocumentListType GetChangedDocListType() const { return dltUnknown; }
    // Message 1025: a document list changed (wParam its type).
    virtual void OnDocListChanged(const TAppMessageEvent& message) {}
    virtual bool IsAddDisabled(QObject* sender) const;
    virtual void DoCloseBrowser();
    virtual void AfterCommit() {}
    virtual void FilterRecord(TDataSet* dataSet, bool& accept);
    // True: a window of its own becomes a child of the work area and is
    // prepared while it is created.
    virtual bool PrepareDataOnCreate() const { return false; }
    virtual bool ShowFindFilter() const { return false; }
    virtual void LockGrids();
    virtual void SetupGridEditing(TDBGridEh* grid);
    virtual bool ShowHelpTopic(int helpContext);
    virtual void GridSortMarkerChanged(TDBGridEh* grid);
    virtual bool HideWindowMenu() const { return false; }
    virtual TDBGridEh* GetMultiSelGrid() const { return dgrDDB; }
    virtual QString GetMultiSelKeyField() const { return KeyField(); }
    virtual bool IsMultiSelect() const { return BrowseMode == bm4MultiSelect; }
    virtual bool IsLockedInReadOnly(QObject* component) const;
    virtual void ApplyPrivileges();
    virtual void SetBrowserReadOnly();
    virtual void OnActiveControlChange(QWidget* sender);
    // The document-list messages (1030..1040) on which the list is read again.
    virtual bool RefreshesOnMessage(int message) const { return false; }
    // The document access-list kind of the window.
    virtual TACLType GetACLType() const { return aclNone; }
    // Whether the edit action is refused now.
    virtual bool IsEditDisabled(QObject* sender) const;
    // "Сохранить": the choice in selection mode, else the commit at close.
    virtual void bbOkClick();
    // "Отмена" (and Esc): the roll-back at close.
    virtual void bbCancelClick();

    // ---- Helpers for descendants
    // The dataset of a grid; raises without one.
    static TDataSet* GetDataSetFromGrid(const QAbstractItemView* grid);
    // The cached default dataset (reports a missing one once).
    TDataSet* CachedDefaultDataSet();
    bool GridIsActive() const;
    // Runs an operation started by the user: failures are reported, a
    // silent abort is not.
    void RunUserOperation(const std::function<void()>& operation);
    // Announces a committed change of the window's document list.
    void BroadcastDocListChange();
    void AddToWindowList();
    void RemoveFromWindowList();
    void SetActionHints();
    void UpdateToolbarMask();
    void HideDoubleSeparators();
    void SetEditFlag(bool dataChanged) { FDataChanged = FDataChanged || dataChanged; }
    int GetLastRowPos() const;
    void SetLastRowPos(int key);
    // The configuration variable of the window (class name followed by `suffix`).
    QString RowPosVarName(const QString& suffix) const;
    // The window's class name, as privileges, variables and layouts know it.
    QString ClassName() const;
    // The per-user settings key of the window's placement ("Left", "Top",
    // "Width", "Height", "WindowState"); empty without a settings store.
    QString PlacementKey() const;
    // Stores and restores the window's placement and its grids' columns.
    void RestoreLayout();
    void SaveLayout();
    // "Сброс настройки интерфейса"
    void ResetLayout();

    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // A window opened too narrow for its list's columns (the panels beside
    // the list take their room) widens by what the list lacks, within the
    // screen.
    void GiveMainGridItsWidth();
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

    // The grid handlers every grid of the window gets.
    void dgrDDBKeyDown(TDBGridEh* grid, int& key, Qt::KeyboardModifiers shift);
    void dgrDDBKeyPress(TDBGridEh* grid, QChar& key);
    void dgrDDBColEnter(TDBGridEh* grid);
    void edFindTextChange();
    bool edFindTextKeyDown(int key);

    TFbTransaction* FfibtDct = nullptr;
    bool UseInheritedTran = false;
    bool FBrowserReadOnly = false;
    bool isSequenced = false;
    bool UpdateInProgress = false;
    bool FDataChanged = false;
    bool FCopyDisabled = false;
    int FTBParams = -1;
    int FCurrKey = 0;
    TField* FSortField = nullptr;
    int FSortFlag = 0;
    QString FFindingText;
    QString FNamingColumnTitle;
    TFindClass FFindClass;
    std::unique_ptr<TfmAbstSearch> FFindWindow;
    std::unique_ptr<TRecordsSelectionManager> FSelRecManager;
    QPointer<QWidget> BrowserActiveControl;

private:
    friend class TBrowserRowsAccess;
    void Initialize();
    void ShowNonModal(TAbstDctBrowseMode bm);
    TAbstDctBrowserParams RunModal(TAbstDctBrowseMode bm);
    static void ApplyXSelect(TAbstDctBrowserParams& result, TDataSet* dataSet, const QString& keyField,
                             bool forInsert, bool isDataSetUnique, int violKey);
    void BuildForm();
    void BuildActions();
    void StartDictionaryTransaction();
    void SetFetchAllOnDataSets();
    void FixMenuBarColumnColours();
    void ActivateGrid(TDBGridEh* grid);
    void FillSelectedRecords();
    void acCopyExecute();
    void acFindExecute();
    void acExpandExecute();
    void NavigationTimerFired();
    void UpdateActionStates();
    void FocusChanged(QWidget* now);
    void DoRefreshList();
    // Runs DoCloseBrowser once; false when it failed (the window stays).
    bool FinishBrowser();
    QWidget* FrameWindow();
    void DeleteSelectedRecords();
    std::vector<TDataSet*> FormDataSets() const;

    const TAppContext& FContext;
    // Opens a modal window of the class this one was made as.
    TAbstDctBrowserParams (*FOwnClassModal)(const TAppContext&, const TParamStore*, TAbstDctBrowseMode, TFbTransaction*) = nullptr;
    std::unique_ptr<TFbTransaction> FOwnTransaction;
    TDataSet* FDefaultDataSet = nullptr;
    mutable TDataSet* FRowPosDS = nullptr;
    bool FModal = false;
    bool FMdiChild = false;
    bool FPrepared = false;
    bool FFinished = false;
    bool FShownOnce = false;
    bool FRefreshPending = false;
    bool FDefaultDataSetReported = false;
    QMetaObject::Connection FFocusConnection;
};

// The one way to open a list window: ShowBrowser<TfmRawDict>(context, owner)
// opens it in the work area, ShowModalBrowser<T>(context, &params,
// bm4Select) as a picker.
template <class T>
T* ShowBrowser(const TAppContext& context, QWidget* owner, const TParamStore* params = nullptr,
               TAbstDctBrowseMode bm = bm4Browse, TFbTransaction* usedTransaction = nullptr)
{
    return TfmAbstDctBrowser::ShowBrowser<T>(context, owner, params, bm, usedTransaction);
}
template <class T>
TAbstDctBrowserParams ShowModalBrowser(const TAppContext& context, const TParamStore* params, TAbstDctBrowseMode bm,
                                       TFbTransaction* usedTransaction = nullptr)
{
    return TfmAbstDctBrowser::ShowModalBrowser<T>(context, params, bm, usedTransaction);
}
