#pragma once
// Computed ration parameters: a parameter of script type carries a script
// that computes its value from other parameters of the same object (a
// ration, a programme template row). A script reads another parameter with
// Get('__<id>') and delivers its result by assigning its own variable
// "__<id>". Each evaluation brings its own source of values; nested
// evaluations (a script reading another computed parameter) stack their
// sources, and a parameter that reaches itself again is refused with an
// error instead of recursing. Get with a text that is no script name raises
// EConvertError; with the script name of an unknown parameter it gives Null.

#include "platform/script/ScriptEngine.h"

#include <map>
#include <memory>
#include <vector>

class TRcpParamsDct;

// The object whose parameters a script reads.
class IParamValueSource {
public:
    virtual ~IParamValueSource() = default;
    // The value of a parameter of the object (0 when it has none).
    virtual double GetParamValue(int paramID) = 0;
};

// A parameter script that reaches its own parameter again.
PABULON_EXCEPTION_CLASS(ERcpParamScriptCycle, Exception)

class TRcpParamScriptList {
public:
    explicit TRcpParamScriptList(TRcpParamsDct& params);
    ~TRcpParamScriptList();

    // The value of parameter `paramID` for the object: 0 without a script,
    // for a script that does not compile, or when the result does not
    // convert to a number. Run-time errors of the script pass through.
    double CalcScriptValue(IParamValueSource& source, int paramID);
    // What the scripts compiled afterwards see besides their own (the
    // library outlives the list); none: the standard library alone.
    void SetScriptLibrary(const TScriptLibrary* library) { FScriptLibrary = library; }
    // Drops the compiled scripts (their texts may have changed).
    void Clear() { FScripts.clear(); }
    // The evaluations under way, innermost last (empty between calls).
    int Depth() const { return static_cast<int>(FStack.size()); }

private:
    struct TEvaluation {
        IParamValueSource* Source;
        int ParamID;
    };
    TScriptEngine* GetScriptByParamID(int paramID);
    QVariant Get(const QString& name);

    TRcpParamsDct& FParams;
    QStringList FVarList;
    std::map<int, std::unique_ptr<TScriptEngine>> FScripts;
    std::vector<TEvaluation> FStack;
    const TScriptLibrary* FScriptLibrary = nullptr;
};
