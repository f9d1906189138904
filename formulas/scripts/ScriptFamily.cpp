/*
 * Converts ids to script variable names and back by their kind's prefix, and words script faults
 * with or without a position.
 */
#include "formulas/scripts/ScriptFamily.h"

#include "formulas/scripts/ScriptNames.h"

QString TScriptFamily::Prefix(int kind) const
{
    return kind >= 0 && size_t(kind) < PrefixLengths.size() ? QString(PrefixLengths[size_t(kind)], QLatin1Char('_')) : QString();
}

QString TScriptFamily::Encode(int id, int kind) const
{
    return ScriptNames::Encode(Prefix(kind), id);
}

int TScriptFamily::Decode(const QString& name, int kind, bool safely) const
{
    return ScriptNames::Decode(name, Prefix(kind), safely);
}

// The engine message is filled in last, so a "%1" inside it is not taken for a placeholder.
EUserScriptError::EUserScriptError(const QString& faultAt, const QString& fault, const QString& engineMessage, int line, int column)
    : EScriptError(line > 0 ? faultAt.arg(line).arg(column).arg(engineMessage) : fault.arg(engineMessage)), FEngineMessage(engineMessage),
      FLine(line), FColumn(column)
{}
