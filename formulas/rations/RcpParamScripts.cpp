/*
 * Compiles each parameter's script on first demand, keeps one engine per id and runs it for the
 * object passed in. CalcScriptValue puts that object on a stack, and a Get inside the running
 * script reads from the top of it. When the object answers by calling CalcScriptValue again, the
 * inner call works on its own stack entry and the outer one resumes afterwards.
 */
#include "formulas/rations/RcpParamScripts.h"

#include "formulas/rations/RcpParamScriptParser.h"
#include "formulas/rations/RcpParamsDct.h"
#include "platform/base/ScopeGuard.h"

TRcpParamScriptList::TRcpParamScriptList(TRcpParamsDct& params) : FParams(params) {}

TRcpParamScriptList::~TRcpParamScriptList() = default;

TScriptEngine* TRcpParamScriptList::GetScriptByParamID(int paramID)
{
    // An engine whose script failed to compile is found here too, so it is not compiled again
    // until Clear.
    const auto found = FScripts.find(paramID);
    if (found != FScripts.end())
        return found->second.get();
    TRcpParam* param = FParams.Find(paramID);
    if (!param)
        return nullptr;
    // Built once and shared by the engines. Each variable starts at 0, so a script that never
    // assigns its own variable yields 0.
    if (FVarList.isEmpty()) {
        FVarList << QStringLiteral("var ");
        for (const TRcpParam* p : FParams.Items())
            FVarList << TRcpParamScriptParser::IDToScriptName(p->ID()) + QStringLiteral(": Variant = 0;");
    }
    auto engine = std::make_unique<TScriptEngine>();
    engine->SetLibrary(FScriptLibrary);
    engine->SetSyntaxType(QStringLiteral("PascalScript"));
    engine->Lines() << FVarList << QStringLiteral("begin") << param->Script() << QStringLiteral("end.");
    engine->AddMethod(QStringLiteral("function Get(Name: String): Variant"),
                      [this](const QString&, QVariantList& args) { return Get(args.value(0).toString()); });
    try {
        engine->Compile();
    } catch (const Exception&) {
        // An uncompiled script gives 0.
    }
    TScriptEngine* result = engine.get();
    FScripts[paramID] = std::move(engine);
    return result;
}

QVariant TRcpParamScriptList::Get(const QString& name)
{
    // Converted before the stack is looked at, so a malformed name raises even when nothing is
    // being evaluated.
    const int id = TRcpParamScriptParser::ScriptNameToID(name);
    if (FStack.empty() || !FParams.Contains(id))
        return QVariant();
    return FStack.back().Source->GetParamValue(id);
}

double TRcpParamScriptList::CalcScriptValue(IParamValueSource& source, int paramID)
{
    // The same parameter again (for any object) would re-enter its running script.
    for (const TEvaluation& e : FStack)
        if (e.ParamID == paramID) {
            const TRcpParam* param = FParams.Find(paramID);
            throw ERcpParamScriptCycle(QStringLiteral("Параметр рациона «%1» вычисляется через самого себя")
                                           .arg(param ? param->Name().trimmed() : QString::number(paramID)));
        }
    // A raw pointer into FScripts: Clear must not run during an evaluation, as it would destroy
    // the executing engine.
    TScriptEngine* engine = GetScriptByParamID(paramID);
    if (!engine || !engine->IsCompiled())
        return 0;
    FStack.push_back({&source, paramID});
    // Pops on an exception as well; a leftover entry would make later calls for this parameter
    // look like a cycle.
    const auto pop = ScopeExit([this] { FStack.pop_back(); });
    engine->Execute();
    const QVariant result = engine->Variable(TRcpParamScriptParser::IDToScriptName(paramID));
    bool ok = false;
    // Null leaves `ok` false and ends as 0, like a text that is no number.
    const double value = result.isNull() ? 0 : result.toDouble(&ok);
    return ok ? value : 0;
}
