#pragma once
// The requirement scripts of rations. Scripts exist per equation system and
// animal kind; a kind without its own script uses the nearest kind above
// it. A script sets the minimum, maximum and balanced flag of nutrients and
// of nutrient ratios through its functions; every nutrient is a variable
// "__<id>" holding a table of rows 0..N-1 and columns 0..3 (row 0 the
// nutrient itself, the other rows its ratio to each other nutrient), every
// ration parameter a variable "___<id>". Systems hold named global scripts
// (pseudo kinds) and two milk scripts (system 1 kind -10001, system 3
// kind -10002) that compute the milk the ration's energy and protein allow.
//
// The scripts reach the ration they compute for only through
// IRacionScriptData, which the ration recipe implements. It is a family of
// ScriptFamily.h: what all families share is there, what is the
// requirement scripts' own is here.

#include "formulas/scripts/ScriptFamily.h"

#include <functional>
#include <map>
#include <optional>

class TFbDatabase;
class TRcpParamsDct;
class TRacionScriptList;

// What the requirement scripts read of and write into a ration.
class IRacionScriptData {
public:
    virtual ~IRacionScriptData() = default;
    // The value of a ration parameter as the factorial engine gives it;
    // invalid when it has none.
    virtual QVariant RacionParamValue(int paramID) = 0;
    // The current value of a nutrient constraint, converted from the
    // nutrient's base unit into `measureID` (0: unconverted); none when
    // the ration has no constraint of the nutrient.
    virtual std::optional<double> RacionQltValue(int qltID, int measureID) = 0;
    virtual void SetRacionRawInputNormID(int id) = 0;
    // The equation system of the ration (its calculation method).
    virtual int RacionCalcMethod() const = 0;
    // Writes the limits of a nutrient (rounded to its digits, shown and
    // printed); false when the ration has no constraint of it.
    virtual bool SetRacionQltLimits(int qltID, bool balanced, double qltMin, double qltMax) = 0;
    // Every ratio constraint not balanced.
    virtual void UnbalanceRacionRelations() = 0;
    // The ratio of the two nutrients (made when missing) gets the limits.
    virtual void SetRacionRelLimits(int qltID, int qltID2, bool balanced, double qltMin, double qltMax) = 0;
};

// What the scripts ask of the program: the stored scripts, the nutrients
// in their order, the parameter dictionary and the animal-kind tree.
class IRacionScriptContext {
public:
    virtual ~IRacionScriptContext() = default;
    // The stored script of an equation system for an animal kind (or
    // pseudo kind): false when there is no row.
    virtual bool ReadScript(int bookID, int bstID, int& rcqID, QString& text) = 0;
    virtual std::vector<int> NutrientIDs() = 0;
    virtual TRcpParamsDct& RcpParams() = 0;
    // The parent of an animal kind (0 at the root); none for a kind the
    // tree does not have.
    virtual std::optional<int> ParentBeastOf(int bstID) = 0;
};

// The kinds of variable names: nutrient "", ration parameter "_",
// equation system "___", global script "____".
enum class TRacionScriptTagID { idQlt, idRacionParam, idBookID, idGSID };

// The names, functions and rules of the requirement scripts.
extern const TScriptFamily RacionScriptFamily;

// The columns of a nutrient variable.
enum TRacionQltCalcParam { rqpQltID = 0, rqpMin = 1, rqpMax = 2, rqpBalanced = 3 };

// A requirement script that failed to compile or to run: the position is
// counted in the script's own text (0 when outside it).
class ERacionScriptError : public EUserScriptError {
public:
    ERacionScriptError(const QString& engineMessage, int line, int column);
    QString ClassName() const override { return QStringLiteral("ERacionScriptError"); }
};

// A requirement script; one with an empty text sets nothing when it runs.
class TRacionScript : public TFamilyScript<TRacionScript, TRacionScriptList, ERacionScriptError> {
public:
    using TFamilyScript::TFamilyScript;
    // The script of the parent kind for a group script; none otherwise.
    TRacionScript* GetInheritedScript();
};

class TRacionScriptList : public TScriptFamilyList<TRacionScript, IRacionScriptData, TRacionScriptTagID, RacionScriptFamily> {
public:
    explicit TRacionScriptList(IRacionScriptContext& context);
    ~TRacionScriptList() override;

    // The milk the ration's protein and energy allow (0 without a script).
    double GetMilkFromPP(IRacionScriptData* racion);
    double GetMilkFromNEL(IRacionScriptData* racion);

    // A cell of the nutrient's row 0 (Null when not set).
    QVariant GetQltVal(int qltID, TRacionQltCalcParam column, TRacionScript* script) const;
    // The nutrients whose own limits scripts set since the results were
    // last applied, in the order first set.
    std::vector<int>& ChangedQltIDs() { return FChangedQltIDs; }

    const QStringList& MilkVarNames() const { return FMilkVarNames; }
    void SetFSVarValue(const QString& varName, const QVariant& oldValue, const QVariant& newValue, bool& accept) override;
    // While an editor checks an engine (SetScriptUnderCheck) the functions
    // only validate names, reporting a wrong one at its position.
    QVariant CallMethod(const QString& upperName, QVariantList& args) override;
    void Clear() override;

    IRacionScriptContext& Context() const { return FContext; }

protected:
    void BuildVarList(QStringList& varList, QStringList& varNames) override;
    void BuildVarInitList(QStringList& lines) override;
    TRacionScript* LoadScript(bool isGroup, int bookID, int itemID) override;
    // A kind of the tree is its own first group: a kind's script is found
    // as a group's up the tree.
    int GroupOf(int bstID) override;
    std::optional<int> ParentOf(int bstID) override;

private:
    double RunMilkScript(IRacionScriptData* racion, const QString& varName);
    void CallInherited();
    QVariant NewQltVar(int qltID) const;
    QVariant InitMilkVar(const QString& name);
    QVariant GetQltRelValue(const QString& name1, const QString& name2, TRacionQltCalcParam column);
    void SetQltValue(const QString& name, TRacionQltCalcParam column, const QVariant& value);
    void SetQltRelValue(const QString& name1, const QString& name2, TRacionQltCalcParam column, const QVariant& value);
    void CheckQltParam(const QString& name1, TRacionQltCalcParam column, bool isRelation, const QString& name2);
    void CheckRacionParam(const QString& name);
    [[noreturn]] void ReportCheckError(const QString& message, const QString& searchText, bool caseSensitive, int columnOffset);

    IRacionScriptContext& FContext;
    std::vector<int> FChangedQltIDs;
    std::vector<int> FNutrients;
    QStringList FMilkVarNames;
};

// The context of a database: scripts from RACION_SCRIPT_QLT, nutrients
// from V_QLT_DICT in their order, animal kinds from V_BEAST, read once. Its
// reads stand in formulas/storage.
class TDbRacionScriptContext : public IRacionScriptContext {
public:
    TDbRacionScriptContext(std::function<TFbDatabase*()> database, TRcpParamsDct& params);
    bool ReadScript(int bookID, int bstID, int& rcqID, QString& text) override;
    std::vector<int> NutrientIDs() override;
    TRcpParamsDct& RcpParams() override { return FParams; }
    std::optional<int> ParentBeastOf(int bstID) override;
    // Reads nutrients and animal kinds again at their next use.
    void Forget()
    {
        FNutrients.clear();
        FBeastParents.clear();
        FBeastsRead = false;
    }

private:
    std::function<TFbDatabase*()> FDatabase;
    TRcpParamsDct& FParams;
    std::vector<int> FNutrients;
    std::map<int, int> FBeastParents;
    bool FBeastsRead = false;
};

// Runs the requirement script of a ration and writes what it set into it.
class TRacionQltCalc {
public:
    // The script of the system for the kind or its nearest ancestor; runs
    // it over the ration; with `updateData` writes the results (true).
    static bool PerformCalculation(TRacionScriptList& list, int bookID, int itemID, IRacionScriptData* data, bool updateData);
    // Writes the results of the script's last run; false without script or ration.
    static bool UpdateRacionData(TRacionScriptList& list, IRacionScriptData* data, int bookID, int itemID);
    static bool ApplyScriptResults(TRacionScriptList& list, IRacionScriptData* data, TRacionScript* script);
};
