#pragma once
// TfmQMScriptEditor: the editor of one raw-material formula script - the
// script of a raw group, a raw material or a global script in a formula
// book. It shows the text with the dictionary objects' names, offers the
// completion lists, parameter hints and hover hints of TScriptEdit,
// compiles and test-runs the text (placing the caret on a fault), and
// writes it to the book: a raw material without its own script shows the
// script it inherits from its group and gets its own row when saved.
//
// The ration requirement script editor derives from it and replaces the
// table, the script list, the parser and the lists through the virtual
// operations below. The formula book editor embeds it and drives it
// through LoadScriptToEditor and SaveScriptToDB.

#include "formulas/forms/ScriptEdit.h"
#include "formulas/scripts/AbstScript.h"

#include <QHash>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QStatusBar;
class QToolBar;
class TAppContext;
class TFbDatabase;
class TScriptEngine;

class TfmQMScriptEditor : public QWidget {
    Q_OBJECT
public:
    // The book, the item and its kind (a group or not).
    // The editor reads the database and the dictionaries of `context`, which outlives it.
    TfmQMScriptEditor(const TAppContext& context, int bookID, int itemID, bool selForGroup, QWidget* parent = nullptr);
    const TAppContext& Context() const { return FContext; }
    ~TfmQMScriptEditor() override;
    // Fills the lists through the virtual operations; run once after construction.
    void Initialize();

    // Loads the script that applies to the item in the book.
    void LoadScriptToEditor(bool selForGroup, int bookID, int itemID);
    void LoadScriptToEditor(int itemID) { LoadScriptToEditor(SelForGroup(), FBookID, itemID); }
    // Confirms, test-compiles and writes the text; true when stored.
    bool SaveScriptToDB();
    // Compiles and runs the text; true when it ran without fault.
    bool RunScript();
    // Shows the run status: a fault in maroon with its position (-1, -1: none).
    void StatusRun(bool error, const QString& msg, QPoint pos = QPoint(-1, -1));

    int BookID() const { return FBookID; }
    void SetBookID(int id) { FBookID = id; }
    int ItemID() const { return FItemID; }
    void SetItemID(int id) { FItemID = id; }
    bool ScriptExists() const { return FScriptExists; }
    void SetScriptExists(bool on) { FScriptExists = on; }
    bool Modified() const;
    void SetModified(bool on);
    bool RunStatusOk() const { return FRunStatusOk; }
    bool SelForGroup() const { return OnGetScriptOwner ? OnGetScriptOwner() : FSelForGroup; }
    void SetSelForGroup(bool on) { FSelForGroup = on; }
    // Nothing can be written (a delivered book outside developer mode).
    void SetScriptReadOnly(bool on);
    bool ScriptReadOnly() const { return FReadOnly; }
    // Empties the editor and forgets the shown script.
    void ClearEditor();
    QString ScriptOwnerInfo() const;
    // The global scripts' names changed.
    void RefreshParserGS()
    {
        if (ScriptParser)
            ScriptParser->RefreshGS();
    }

    // Events of the window that embeds the editor.
    std::function<bool()> OnGetScriptOwner;
    std::function<void(bool isGroup, int bookID, int itemID)> OnDeleteScript;
    std::function<void()> OnSaved;

    // ---- Components
    QToolBar* tbrScript;
    QLineEdit* edtInfoScript;
    TScriptEdit* sedtScript;
    // What a test run on a raw material changed: "name: stored -> computed".
    class QListWidget* lbxRunResults;
    QStatusBar* stbSynMemo;
    QLabel* lblCaret;
    QLabel* lblMode;
    QLabel* lblModified;
    QLineEdit* edtScriptError;
    QAction *acUndo, *acRedo, *acFind, *acReplace, *acRun, *acStop, *acSave, *acOpen, *acShowHint, *acEditCut,
        *acEditCopy, *acEditPaste, *acEditClearAll, *acSaveDB, *acDelScript, *acInfoLoadScript, *acWPQltList,
        *acWPParamList, *acWPFuncList, *acWPAll, *acWPHint, *acAddDefVars, *acSetFont, *acSetNumLine, *acSetIllumination,
        *acShowScriptWithInheritedCode;
    TScriptFindDialog* FindDialog();
    class QFontDialog* FontDialog();
    // The inherited-code view: the scripts the shown one inherits, read-only
    // above it. Leaving it restores the own text, its read-only state and
    // its modified mark.
    bool InheritedCodeShown() const { return FScriptWithoutInheritedCode.has_value(); }
    void TurnOffShowScriptWithInheritedCode();
    TScriptFindDialog* ReplaceDialog();
    // The engine of the last test run.
    TScriptEngine& Engine() { return *FEngine; }
    // The number of declaration lines before the user's text.
    int StrCount() const { return StrCountValue; }

protected:
    // What a lookup of the script that applies to an item found.
    struct TFoundScript {
        QString Text;
        int ScriptID = 0;
        int ItemID = 0;
        bool IsGroup = false;
    };
    virtual std::optional<TFoundScript> FindScript(bool isGroup, int bookID, int itemID, bool& modifyItemID);
    virtual TAbstScriptListBase* ScriptList();
    virtual std::unique_ptr<TAbstScriptParser> MakeParser();
    virtual void UpdateCachedScript(const QString& script);
    virtual void CompileScript();
    virtual int GetActiveBookID();
    virtual QString GetItemName();
    virtual QString GetScriptOwnerInfo(bool& isInherited);
    virtual QString GetFormulaTblName() const { return QStringLiteral("LIB_QM_FORMULS"); }
    virtual void PrepareScriptEngine(TScriptEngine&) {}
    virtual QStringList FillScriptFuncList();
    virtual void FillCompletionLists();
    virtual QStringList FillFunctionParams(const QString& function);
    void DeleteScriptFromDB();
    bool WriteScriptToDB(const QString& text);
    // Writes the text or, for an empty text, deletes the item's own row,
    // through the editors' store; false when the database refuses it.
    virtual bool WriteScript(const QString& text, bool emptyText);
    // The columns of the book and of the shown script's owner.
    virtual QString BookColumn() const { return QStringLiteral("BOOK_ID"); }
    virtual QString ItemColumn() const;
    virtual void SetTestRunScript(TScriptEngine* engine);
    virtual QString ShowWordHint(const QString& word);
    // The scripts the shown one inherits, in stored form, from the topmost
    // down to the header line of the shown script's owner; empty for none.
    // The walk goes up the owners' tree until a script that does not
    // inherit.
    QString InheritedCode();
    // An owner of the walk (level 1: the shown script's own): its name and
    // the id of the owner above it (0 at the top); none when it is gone.
    struct TScriptOwner {
        QString Name;
        int ParentID = 0;
    };
    virtual std::optional<TScriptOwner> InheritedCodeOwner(int id, int level);
    // The stored script of an owner above the shown one, none without one.
    virtual std::optional<QString> InheritedCodeScript(int id);
    // The header line of a script in the inherited-code view.
    static QString InheritedCodeHeader(const QString& name);
    // The nutrients of the dictionary (id, name) in its order.
    std::vector<std::pair<int, QString>> Nutrients() const;
    // The text converted between names and variable names.
    QString Convert(QString text, TScriptDisplayMode mode);
    // The editor's function Get: checks a nutrient name while the test runs.
    QVariant EditorGet(const QString& name);
    // Puts the caret on a line of the user's text (from 1) and marks it.
    void MarkFault(int line, int column);
    // The raw material a test run computes for (0: none, the item is no raw material).
    virtual int TestRunRawID();
    static QString UpperFirst(const QString& s);

    const TAppContext& FContext;
    TFbDatabase* FDatabase;
    std::unique_ptr<TAbstScriptParser> ScriptParser;
    std::unique_ptr<TScriptEngine> FEngine;
    QStringList ScriptFuncList;
    QStringList VarList;
    int StrCountValue = 0;
    int PrologueLines = 0;
    bool FScriptExists = false;
    bool ModifyItemID = false;
    bool FSelForGroup = false;
    bool FRunStatusOk = false;
    bool FRunningScript = false;
    bool FIsSaveScriptActionExecute = false;
    bool FRestoringParentScript = false;
    bool FReadOnly = false;
    bool FNameRefused = false;
    int FRunLine = 0;
    int FScriptID = 0;
    int FItemID = 0;
    int FBookID = 0;
    int FCurrItemID = 0;
    int FItemIDGroup = 0;
    QString FOldScriptEn;
    QHash<int, double> FRunValues;

private:
    void LoadRunValues();
    void ShowRunResults();
    void BuildActions();
    void UpdateStatusBar();
    void UpdateActions();
    void SaveDBExecute();
    void MakeInheritedExecute();
    void AddDefVarsExecute();
    void ShowInheritedCodeExecute();
    void SetFontExecute();
    void SaveToFile();
    void OpenFile();

    TScriptFindDialog* FFindDialog = nullptr;
    TScriptFindDialog* FReplaceDialog = nullptr;
    class QFontDialog* FFontDialog = nullptr;
    // The own text while the inherited-code view is on, with its read-only
    // state and modified mark.
    std::optional<QString> FScriptWithoutInheritedCode;
    bool FOldScriptEditorReadOnly = false;
    bool FOldModified = false;
};
