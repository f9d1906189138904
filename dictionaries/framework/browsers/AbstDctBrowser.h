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
//   TAbstDctBrowserParams r = ::ShowModalBrowser<TfmUnitsDct>(context, &params, bm4Select);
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
// Row operations (add, edit, delete, copy, grid keys) live in
// AbstDctBrowserRows.cpp. The window composes parts of one job each: its
// commands' state (Commands()), finding and sorting (Search()), what it
// remembers per user (Layout()), its transaction and datasets, its place
// in the window list, its marked rows and its grids' handlers.

#include "core/DocListVersions.h"
#include "core/ParamStore.h"
#include "core/forms/WindowList.h"
#include "dictionaries/framework/browsers/BrowserHost.h"
#include "dictionaries/framework/browsers/BrowserTypes.h"
#include "dictionaries/framework/browsers/BrowserCommands.h"
#include "dictionaries/framework/browsers/BrowserComponents.h"
#include "dictionaries/framework/browsers/BrowserLayout.h"
#include "dictionaries/framework/browsers/BrowserSearch.h"
#include "dictionaries/framework/browsers/BrowserSelection.h"
#include "platform/dataset/DataSource.h"
#include "dictionaries/framework/storage/DctDataSet.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <vector>

class QAbstractItemView;
class QAction;
class TAppMessageEvent;
class TColumnEh;
class TDBGridEh;
class TDBTreeView;
class TField;
class TFbTransaction;
class TRecordsSelectionManager;
class TfmAbstDctBrowser;
class TfmAbstDctEditor;
class TAppContext;
class TBrowserCommands;
class TBrowserData;
class TBrowserGrids;
class TBrowserLayout;
class TBrowserSearch;
class TBrowserSelection;
class TBrowserWindowLink;
struct TBrowserOpening;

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
using TEntryEditorFactory = std::function<std::unique_ptr<TfmAbstDctEditor>(TfmAbstDctBrowser& owner)>;

// The window message with which a browser announces a committed change of
// a document list (WParam the list's type).
inline constexpr int WM_DOCLIST_CHANGED = 1025;

class TfmAbstDctBrowser : public QDialog, public ICloseableForm, public TDctBrowserComponents {
    Q_OBJECT
    // The context and the parts come first: they outlive the window's datasets.
    const TAppContext& FContext;
    std::unique_ptr<TBrowserData> FData;
    std::unique_ptr<TBrowserCommands> FCommands;
    std::unique_ptr<TBrowserSearch> FSearch;
    std::unique_ptr<TBrowserLayout> FLayout;
    std::unique_ptr<TBrowserSelection> FSelection;
    std::unique_ptr<TBrowserWindowLink> FWindowLink;
    std::unique_ptr<TBrowserGrids> FGrids;

public:
    ~TfmAbstDctBrowser() override;

    // ---- Opening: CreateBrowser, ShowBrowser, ShowModalBrowser, XSelect below.
    // A new modal window of this window's own class (the picker of its own
    // objects); Canceled when the window was not made through CreateBrowser.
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
    TDataSet* DefaultDataSet() const { return GetDefaultDataSet(); }
    // The window's transaction: the caller's, else its own.
    TFbTransaction* fibtDct() const;
    TFbDatabase* Database() const;
    int CurrKey() const { return FCurrKey; }
    // The control the browser treats as active: the window's focus control
    // (a grid, tree or edit it belongs to).
    QWidget* ActiveControl() const;
    // Whether the widget is one of the browser's own, also while the
    // browser lives in the main window's work area.
    bool OwnsWidget(const QWidget* widget) const;
    // Gives the control the focus and runs OnActiveControlChange.
    void SetActiveControl(QWidget* control);

    // ---- Parts other windows call
    // What the commands may do now (shown, enabled).
    TBrowserCommands& Commands() const { return *FCommands; }
    // The find box, the search window and the sort order.
    TBrowserSearch& Search() const { return *FSearch; }
    // The placement, the grids' columns and the last row, per user.
    TBrowserLayout& Layout() const { return *FLayout; }
    // The marked rows (the marks of a multi-selection picker: Selection().Manager()).
    TBrowserSelection& Selection() const { return *FSelection; }

    // ---- Operations other windows call
    TCloseAction CloseForm() override;
    void DeleteRecord(QObject* sender = nullptr);
    // The data of the window change after an operation elsewhere: re-read
    // the list on the current row; an edit in progress is kept and the list
    // is read once it ends.
    void RefreshList();
    bool RefreshPending() const { return FRefreshPending; }

    // The dataset the list shows (names as the language files and layouts know it).
    TpFIBDataSet fdsDct{QStringLiteral("fdsDct")};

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
    virtual QString GetRowPosKeyField() const { return KeyField(); }
    virtual bool GetDefaultFiltered() const { return false; }
    virtual bool UseLastRowPosition() const { return false; }
    // The ending of the configuration variable of the last row.
    virtual QString RowPosVarSuffix() const { return QStringLiteral(".LastRowID"); }
    // Whether the navigation delay refreshes the details (the detail panel is shown).
    virtual bool RefreshesDetailsOnTimer() const;
    // Narrows the list to the find box's text (Search().FindingText()); the
    // filter of the default dataset here, a refill in the object dictionaries.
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
    virtual void SetupGridEditing(TDBGridEh* grid);
    virtual bool ShowHelpTopic(int helpContext);
    virtual void GridSortMarkerChanged(TDBGridEh* grid);
    virtual bool HideWindowMenu() const { return false; }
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
    bool GridIsActive() const;
    // Runs an operation started by the user: failures are reported, a
    // silent abort is not.
    void RunUserOperation(const std::function<void()>& operation);
    // The configuration variable of the window (class name followed by `suffix`).
    QString RowPosVarName(const QString& suffix) const;
    // The window's class name, as privileges, variables and layouts know it.
    QString ClassName() const;

    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

    // The grid handler of Enter, Esc, Delete and the arrows every grid of the window gets.
    void dgrDDBKeyDown(TDBGridEh* grid, int& key, Qt::KeyboardModifiers shift);

    bool FBrowserReadOnly = false;
    bool isSequenced = false;
    bool FDataChanged = false;

private:
    friend class TBrowserRowsAccess;
    friend class TBrowserCommands;
    friend class TBrowserData;
    friend class TBrowserGrids;
    friend class TBrowserLayout;
    friend class TBrowserSearch;
    friend class TBrowserSelection;
    friend class TBrowserWindowLink;
    friend struct TBrowserOpening;
    void Initialize();
    void ShowNonModal(TAbstDctBrowseMode bm);
    TAbstDctBrowserParams RunModal(TAbstDctBrowseMode bm);
    void BuildForm();
    void BuildActions();
    void NavigationTimerFired();
    void DoRefreshList();
    // Runs DoCloseBrowser once; false when it failed (the window stays).
    bool FinishBrowser();
    QWidget* FrameWindow();

    // Opens a modal window of the class this one was made as.
    TAbstDctBrowserParams (*FOwnClassModal)(const TAppContext&, const TParamStore*, TAbstDctBrowseMode, TFbTransaction*) = nullptr;
    int FCurrKey = 0;
    bool UpdateInProgress = false;
    bool FModal = false;
    bool FMdiChild = false;
    bool FPrepared = false;
    bool FFinished = false;
    bool FShownOnce = false;
    bool FRefreshPending = false;
};

// Opening a list window (T is the concrete browser).
struct TBrowserOpening {
    template <class T>
    static T* Create(const TBrowserArgs& args);
    static void ShowNonModal(TfmAbstDctBrowser& browser, TAbstDctBrowseMode bm) { browser.ShowNonModal(bm); }
    static TAbstDctBrowserParams RunModal(TfmAbstDctBrowser& browser, TAbstDctBrowseMode bm) { return browser.RunModal(bm); }
    // Shows an already created window modally again, with new parameters.
    static TAbstDctBrowserParams ShowInstanceModal(TfmAbstDctBrowser& browser, const TParamStore* params,
                                                   TAbstDctBrowseMode bm);
    // Writes the chosen key of XSelect into the dataset.
    static void ApplyXSelect(TAbstDctBrowserParams& result, TDataSet* dataSet, const QString& keyField,
                             bool forInsert, bool isDataSetUnique, int violKey);
};

// Builds the window and runs its initialisation.
template <class T>
T* CreateBrowser(const TBrowserArgs& args)
{
    return TBrowserOpening::Create<T>(args);
}
// The one way to open a list window: ::ShowBrowser<TfmRawDict>(context, owner)
// opens it in the work area (a child of the work area when the class
// prepares its data on creation), shown and returned; it frees itself when
// closed.
template <class T>
T* ShowBrowser(const TAppContext& context, QWidget* owner, const TParamStore* params = nullptr,
               TAbstDctBrowseMode bm = bm4Browse, TFbTransaction* usedTransaction = nullptr)
{
    T* browser = ::CreateBrowser<T>({context, owner, params, usedTransaction, false});
    TBrowserOpening::ShowNonModal(*browser, bm);
    return browser;
}
// ::ShowModalBrowser<T>(context, &params, bm4Select): a modal window and its
// result; Cancel gives key 0 and Canceled.
template <class T>
TAbstDctBrowserParams ShowModalBrowser(const TAppContext& context, const TParamStore* params, TAbstDctBrowseMode bm,
                                       TFbTransaction* usedTransaction = nullptr)
{
    std::unique_ptr<T> browser(::CreateBrowser<T>({context, nullptr, params, usedTransaction, true}));
    return TBrowserOpening::RunModal(*browser, bm);
}
// Picks a key for the current row of another dataset: the picker opens
// on the row's current value; the chosen key is written into `keyField`
// (a new row when forInsert) and the dataset reopened on it. A key
// already present (isDataSetUnique) or equal to violKey is refused.
template <class T>
TAbstDctBrowserParams XSelect(const TAppContext& context, TDataSet* dataSet, const QString& keyField, bool forInsert,
                              bool isDataSetUnique, int violKey)
{
    TAbstDctBrowserParams result;
    result.Canceled = true;
    if (!dataSet || !dataSet->FindField(keyField))
        return result;
    TParamStore params;
    params.SetVar(QStringLiteral("SelKey"), dataSet->FieldByName(keyField).AsInteger());
    result = ::ShowModalBrowser<T>(context, &params, bm4Select);
    TBrowserOpening::ApplyXSelect(result, dataSet, keyField, forInsert, isDataSetUnique, violKey);
    return result;
}

template <class T>
T* TBrowserOpening::Create(const TBrowserArgs& args)
{
    auto* browser = new T(args);
    static_cast<TfmAbstDctBrowser*>(browser)->FOwnClassModal = &::ShowModalBrowser<T>;
    try {
        static_cast<TfmAbstDctBrowser*>(browser)->Initialize();
    } catch (...) {
        delete browser;
        throw;
    }
    return browser;
}
