#pragma once
// TRcpParamScriptParser: converts the script of a computed ration parameter
// between the form users read (the parameters' names) and the form it is
// stored and compiled with (their script names: "__12" for parameter 12,
// "__m12" for -12). Names match exactly, letter case included; a quoted
// parameter name stays one token whatever it holds. A window that adds,
// renames or deletes parameters before they are stored keeps the lists in
// step with AddParam, ChangeParam and DelParam.
//
//   TRcpParamScriptParser parser(params);
//   parser.Parser(TScriptDisplayMode::sdmName, text);  // to show it
//   parser.Parser(TScriptDisplayMode::sdmID, text);    // to store it

#include "formulas/scripts/AbstScript.h"

class TRcpParamsDct;

// What a listed name stands for; it adds nothing to the script names.
enum class TScriptBodyParam { sbpRacionParam };

class TRcpParamScriptParser : public TAbstScriptParser {
public:
    explicit TRcpParamScriptParser(const TRcpParamsDct& params);

    using TAbstScriptParser::Parser;
    // Converts the text in place: false (text unchanged) for sdmNone or a
    // text without tokens.
    bool Parser(TScriptDisplayMode mode, QString& script) { return TAbstScriptParser::Parser(mode, 0, script); }
    // Lists every parameter of the dictionary anew.
    void Refresh() override;
    void RefreshGS() override {}

    void AddParam(int paramID, const QString& paramName, TScriptBodyParam sbp = TScriptBodyParam::sbpRacionParam);
    // Nothing when the parameter is not listed.
    void DelParam(int paramID, TScriptBodyParam sbp = TScriptBodyParam::sbpRacionParam);
    // Renames the first listed name equal to `oldName`; nothing without one.
    void ChangeParam(const QString& oldName, const QString& newName);
    // Whether a parameter of that name is listed (blanks around it and letter case ignored).
    bool ParamExists(const QString& paramName, TScriptBodyParam sbp = TScriptBodyParam::sbpRacionParam) const;

    static QString IDToScriptName(int id);
    // The id of a script name; EConvertError for a text that is none.
    static int ScriptNameToID(const QString& name);

protected:
    bool IsKnownName(const QString& name) const override;
    bool TokenMatches(const QStringList& tokens, const std::vector<TEntry>& source, int i, int j,
                      TScriptDisplayMode mode) const override;
    QString ScriptParamName(int id, int) const override { return IDToScriptName(id); }

private:
    const TRcpParamsDct& FParams;
};
