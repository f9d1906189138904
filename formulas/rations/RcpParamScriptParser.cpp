/*
 * Supplies the ration-parameter side of the text conversion done by the base class: what is
 * listed, how ids become script names and when a token counts as a match. The constructor fills
 * the lists through Refresh, and the later edits touch only these lists, not the dictionary. Both
 * lists keep a parameter at the same position, so an index found in one is valid in the other.
 */
#include "formulas/rations/RcpParamScriptParser.h"

#include "formulas/rations/RcpParamsDct.h"
#include "formulas/scripts/ScriptNames.h"
#include "platform/base/Exceptions.h"

#include <algorithm>

namespace {

constexpr int KindOf(TScriptBodyParam sbp)
{
    return static_cast<int>(sbp);
}

const QString& Head()
{
    static const QString head = QStringLiteral("__");
    return head;
}

} // namespace

TRcpParamScriptParser::TRcpParamScriptParser(const TRcpParamsDct& params) : FParams(params)
{
    Refresh();
}

QString TRcpParamScriptParser::IDToScriptName(int id)
{
    return ScriptNames::Encode(QString(), id);
}

// "__m12" loses the two-character head and the "m", and "12" is negated to -12. A text without the
// head leaves `ok` false and is quoted whole in the error.
int TRcpParamScriptParser::ScriptNameToID(const QString& name)
{
    // A name that does not start as a script name converts no better than
    // one whose number is wrong: both are refused the same way.
    const bool negative = name.contains(QLatin1Char('m'));
    const bool named = name.startsWith(Head());
    const QString digits = named ? name.mid(Head().size() + (negative ? 1 : 0)) : name;
    bool ok = false;
    const int id = named ? digits.toInt(&ok) : 0;
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(digits));
    return negative ? -id : id;
}

void TRcpParamScriptParser::Refresh()
{
    ListNutrients(KindOf(TScriptBodyParam::sbpRacionParam)); // no nutrients: empties the lists
    for (const TRcpParam* param : FParams.Items())
        Add(param->ID(), param->Name(), KindOf(TScriptBodyParam::sbpRacionParam));
}

void TRcpParamScriptParser::AddParam(int paramID, const QString& paramName, TScriptBodyParam sbp)
{
    Add(paramID, paramName, KindOf(sbp));
}

void TRcpParamScriptParser::DelParam(int paramID, TScriptBodyParam)
{
    // Entries hold no numeric id, so the parameter is found by its script name.
    const QString scriptName = IDToScriptName(paramID);
    const auto& ids = ParamIDList();
    const auto found = std::find_if(ids.begin(), ids.end(), [&](const TEntry& e) { return e.Text == scriptName; });
    if (found != ids.end())
        RemoveEntry(size_t(found - ids.begin()));
}

void TRcpParamScriptParser::ChangeParam(const QString& oldName, const QString& newName)
{
    // Listed names are stored trimmed, so the old name must be trimmed to be found. The script
    // name stays, and converted texts keep their meaning.
    const QString old = oldName.trimmed();
    const auto& names = ParamNameList();
    const auto found = std::find_if(names.begin(), names.end(), [&](const TEntry& e) { return e.Text == old; });
    if (found != names.end())
        RenameEntry(size_t(found - names.begin()), newName);
}

bool TRcpParamScriptParser::ParamExists(const QString& paramName, TScriptBodyParam) const
{
    // Looser than the matching below: "Milk" counts as existing beside "milk", although conversion
    // tells them apart.
    const QString name = paramName.trimmed();
    return std::any_of(ParamNameList().begin(), ParamNameList().end(),
                       [&](const TEntry& e) { return e.Text.compare(name, Qt::CaseInsensitive) == 0; });
}

bool TRcpParamScriptParser::IsKnownName(const QString& name) const
{
    const QString word = name.trimmed();
    return !word.isEmpty() && std::any_of(ParamNameList().begin(), ParamNameList().end(),
                                          [&](const TEntry& e) { return e.Text == word; });
}

bool TRcpParamScriptParser::TokenMatches(const QStringList& tokens, const std::vector<TEntry>& source, int i, int j,
                                         TScriptDisplayMode) const
{
    // `source` holds names or script names depending on the direction, so both directions match
    // exactly.
    const QString token = tokens.at(i).trimmed();
    return !token.isEmpty() && token == source[size_t(j)].Text;
}
