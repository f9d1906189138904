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
// item being calculated). It is a family of ScriptFamily.h: what all
// families share is there, what is the formulas' own is here.

#include "dictionaries/raw/RawQlt.h"
#include "formulas/scripts/ScriptFamily.h"

#include <functional>

class IRawScriptContext;
class TQltSysDM;
class TRawScriptList;

// The kinds of objects scripts name, with their prefixes: nutrient "",
// animal kind "_", quality system "__", formula book "___", global script "____".
enum class TRawScriptTagID { idQlt, idBst, idQltSysID, idBookID, idGSID };

// The names, functions and rules of the formulas.
extern const TScriptFamily RawScriptFamily;

// A formula that did not compile or failed while it ran. The position is
// counted in the formula's own text (0 when the fault is outside it).
class ERawFormulaError : public EUserScriptError {
public:
    ERawFormulaError(const QString& engineMessage, int line, int column);
    QString ClassName() const override { return QStringLiteral("ERawFormulaError"); }
};

class TRawScript : public TFamilyScript<TRawScript, TRawScriptList, ERawFormulaError>, public IRawQltScript {
public:
    using TFamilyScript::TFamilyScript;

    // Runs the script for a raw material over its values (IRawQltScript).
    void Run(TAbstRawQltList& values, int rawID) override;
    // The nutrient's variable after the run.
    QVariant QltValue(int qltID) const override;
};

class TRawScriptList : public TScriptFamilyList<TRawScript, TAbstRawQltList, TRawScriptTagID, RawScriptFamily> {
public:
    explicit TRawScriptList(IRawScriptContext& context);
    ~TRawScriptList() override;

    // Also makes the raw material the item of the coefficient functions.
    void InitBeforeExec(TAbstRawQltList* data, int itemID, TRawScript* script) override;

    QVariant GetScriptValue(const QVariantList& params) override;
    // The stored value of the nutrient the name stands for; Null without data.
    QVariant GetQltValue(const QString& qltName);
    void SetFSVarValue(const QString& varName, const QVariant& oldValue, const QVariant& newValue, bool& accept) override;
    QVariant CallMethod(const QString& upperName, QVariantList& args) override;
    void Clear() override;
    // As the framework's, and the next script of the book is read afresh.
    bool ChangeScript(int bookID, int itemID, bool isGroup, const QString& text);

    // The quality systems the coefficient functions read (none: they give 0).
    void SetQltSystems(std::function<TQltSysDM*()> source) { FQltSystems = std::move(source); }
    TQltSysDM* QltSystems() const { return FQltSystems ? FQltSystems() : nullptr; }
    IRawScriptContext& Context() const { return FContext; }

protected:
    void BuildVarList(QStringList& varList, QStringList& varNames) override;
    void BuildVarInitList(QStringList& lines) override;
    // A formula row of the book for a raw material or group, none without.
    TRawScript* LoadScript(bool isGroup, int bookID, int itemID) override;
    // A raw material's group in the raw-material dictionary's tree.
    int GroupOf(int rawID) override;
    // The parent group, 0 at the root and for a group the tree does not
    // have: the walk ends after that group.
    std::optional<int> ParentOf(int groupID) override;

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
    // The nutrient a generated name stands for (decoding other names).
    int QltIDOf(const QString& name, bool safely) const;
    void RunInherited();
    double Coefficient(const QString& upperName, const QVariantList& args);

    IRawScriptContext& FContext;
    std::function<TQltSysDM*()> FQltSystems;
    QHash<int, TBookFormulas> FStoredFormulas;
    QHash<QString, int> FQltByName;
    QHash<int, QString> FNameByQlt;
};
