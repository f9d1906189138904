#pragma once
// The formula scripts of raw materials. A formula book holds scripts of raw
// materials and of raw groups; a raw material without its own script uses
// the script of the nearest group above it, and a book's named global
// scripts are stored like raw materials with negative pseudo raw ids.
// Nutrients are variables named "__<id>" (see ScriptNames.h); the list
// loads the stored values of the raw material being calculated into them
// before the script body runs and refuses assignments to nutrients whose
// value is not computed by formula.
//
// One list serves the whole program: it caches every compiled script of
// every book and holds what the script functions work on (the current
// script, the scripts entered through Inherit and global-script calls, the
// item being calculated).

#include "dictionaries/framework/OwnedDictionaries.h"
#include "dictionaries/raw/RawQlt.h"
#include "formulas/scripts/AbstScript.h"
#include "platform/script/ScriptErrors.h"

#include <functional>

class IRawScriptContext;
class TQltSysDM;
class TRawScriptList;

// The kinds of objects scripts name, with their prefixes: nutrient "",
// animal kind "_", quality system "__", formula book "___", global script "____".
enum class TRawScriptTagID { idQlt, idBst, idQltSysID, idBookID, idGSID };

// A formula that did not compile or failed while it ran. The position is
// counted in the formula's own text (0 when the fault is outside it).
class ERawFormulaError : public EScriptError {
public:
    ERawFormulaError(const QString& engineMessage, int line, int column);
    QString ClassName() const override { return QStringLiteral("ERawFormulaError"); }
    const QString& EngineMessage() const { return FEngineMessage; }
    int Line() const { return FLine; }
    int Column() const { return FColumn; }

private:
    QString FEngineMessage;
    int FLine;
    int FColumn;
};

class TRawScript : public TAbstScript, public IRawQltScript {
public:
    explicit TRawScript(TAbstScriptListBase* owner);
    TRawScriptList* List() const;
    void MakeCurrent() override;

    // Runs the script for a raw material over its values (IRawQltScript).
    void Run(TAbstRawQltList& values, int rawID) override;
    // The nutrient's variable after the run.
    QVariant QltValue(int qltID) const override;

    // Runs the engine; a text that did not compile and a failing run raise
    // ERawFormulaError.
    void Execute();
};

class TRawScriptList : public TAbstScriptList<TRawScript>, public IOwnedDictionary {
public:
    explicit TRawScriptList(IRawScriptContext& context);
    ~TRawScriptList() override;

    static QString GetPrefixID(TRawScriptTagID kind);
    static QString ScriptParamToStr(int id, TRawScriptTagID kind);
    static int ScriptParamToID(const QString& name, TRawScriptTagID kind, bool safely = false);

    // The script that applies to a raw material (or, with isGroup, to a
    // raw group) in a book: its own, else the nearest group's; none without.
    TRawScript* GetScript(bool isGroup, int bookID, int itemID);
    // Binds the values, the raw material and the current script before a run.
    void InitBeforeExec(TAbstRawQltList* data, int itemID, TRawScript* script);
    TAbstRawQltList* Data() const { return FData; }
    void SetData(TAbstRawQltList* data) { FData = data; }

    const QStringList& GetVarInitList() override;
    QVariant GetScriptValue(const QVariantList& params) override;
    // The stored value of the nutrient the name stands for; Null without data.
    QVariant GetQltValue(const QString& qltName);
    void SetFSVarValue(const QString& varName, const QVariant& oldValue, const QVariant& newValue, bool& accept) override;
    void PerformScriptMethods(bool isGroup, int itemID, int bookID, TScriptEngine& engine) override;
    void SetNativeItemID(int itemID) override;
    // The dispatcher of the script functions (name in upper case).
    QVariant CallMethod(const QString& upperName, QVariantList& args);
    void ClearGlobalScript() override;
    void Clear() override;
    // As the framework's, and the next script of the book is read afresh.
    bool ChangeScript(int bookID, int itemID, bool isGroup, const QString& text);
    // As the application's cache: loading and emptying drop every script.
    void Load() override { Clear(); }
    void Empty() override { Clear(); }

    TRawScript* CurrentScript() const { return FCurrentScript; }
    void SetCurrentScript(TRawScript* script) { FCurrentScript = script; }
    TScriptEngine* CallingEngine() const { return FCallingEngine; }
    // Set while the script editor runs a test script.
    bool EditorRun() const { return FEditorRun; }
    void SetEditorRun(bool on) { FEditorRun = on; }
    // The quality systems the coefficient functions read (none: they give 0).
    void SetQltSystems(std::function<TQltSysDM*()> source) { FQltSystems = std::move(source); }
    TQltSysDM* QltSystems() const { return FQltSystems ? FQltSystems() : nullptr; }
    IRawScriptContext& Context() const { return FContext; }

protected:
    void BuildVarList(QStringList& varList, QStringList& varNames) override;

private:
    // The stored formulas of a book, read in one query the first time the
    // book is asked for and kept until Clear: finding the script of a raw
    // material then costs no query.
    struct TStoredFormula {
        int FormulaID = 0;
        QString Text;
    };
    struct TBookFormulas {
        QHash<int, TStoredFormula> Raws;
        QHash<int, TStoredFormula> Groups;
    };
    const TBookFormulas& StoredFormulas(int bookID);
    // A formula row of the book for a raw material or group, none without.
    TRawScript* LoadScript(bool isGroup, int bookID, int itemID);
    // The nutrient a generated name stands for (decoding other names).
    int QltIDOf(const QString& name, bool safely) const;
    void RunInherited();
    void RunGlobalScript(const QString& gsName);
    // Runs the callee from inside the caller and copies its nutrient
    // variables back; the state of the calls is restored however it ends.
    void RunNested(TRawScript* caller, TRawScript* callee);
    TRawScript* Caller();
    double Coefficient(const QString& upperName, const QVariantList& args);

    IRawScriptContext& FContext;
    std::function<TQltSysDM*()> FQltSystems;
    TAbstRawQltList* FData = nullptr;
    TRawScript* FCurrentScript = nullptr;
    TScriptEngine* FCallingEngine = nullptr;
    bool FItemIsGroup = false;
    int FItemID = 0;
    bool FEditorRun = false;
    QHash<int, TBookFormulas> FStoredFormulas;
    QHash<QString, int> FQltByName;
    QHash<int, QString> FNameByQlt;
};
