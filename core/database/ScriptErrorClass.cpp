#include "core/database/ScriptErrorClass.h"

namespace {

bool Has(const QString& text, const char* part) { return text.contains(QLatin1String(part)); }

// A failed change of metadata: "unsuccessful metadata update" (GDS
// 335544351); older servers said "This operation is not defined for system
// tables".
bool IsMetadataFailure(const QString& line)
{
    return Has(line, "unsuccessful metadata update") || Has(line, "This operation is not defined for system tables");
}

bool IsSoftMetadataFailure(const QString& expression, const QString& line)
{
    const QString upper = expression.toUpper();
    const bool isAlter = upper.contains(QLatin1String("ALTER"));
    const bool isDrop = upper.contains(QLatin1String("DROP"));
    if (Has(line, "already exists"))
        return true;
    if (Has(line, "not found") && (!isAlter || isDrop))
        return true;
    if (Has(line, "does not exist") && isDrop)
        return true;
    // "DROP SEQUENCE G failed / generator G is not defined"
    if (Has(line, "is not defined") && isDrop)
        return true;
    // An object defined twice: older servers said "DEFINE GENERATOR failed /
    // attempt to store duplicate value"; Firebird 3.0 reports the unique
    // index of the system table ("RDB$INDEX_2" on table "RDB$FIELDS").
    if (Has(line, "DEFINE GENERATOR failed") &&
        Has(line, "attempt to store duplicate value (visible to active transactions) in unique index"))
        return true;
    if (Has(line, "violation of PRIMARY or UNIQUE KEY constraint \"RDB$") && Has(line, "on table \"RDB$"))
        return true;
    return false;
}

} // namespace

TScriptErrorKind ClassifyScriptError(const QString& expression, const QString& line, bool ignoreHardErrors)
{
    if (Has(line, "Profiling: Statement executed in"))
        return TScriptErrorKind::Timing;
    if (ignoreHardErrors)
        return TScriptErrorKind::Soft;
    if (IsMetadataFailure(line))
        return IsSoftMetadataFailure(expression, line) ? TScriptErrorKind::Soft : TScriptErrorKind::Hard;
    // Rows of the nutrient table that are there already, or whose raw
    // material is gone. Older servers prefixed the first with "Invalid insert
    // or update value(s): object columns are ...".
    if (Has(line, "violation of PRIMARY or UNIQUE KEY constraint \"PK_RAW_QLT\" on table \"RAW_QLT\""))
        return TScriptErrorKind::Soft;
    if (Has(line, "violation of FOREIGN KEY constraint \"FK_RAW_QLT_FK_RAW_ID\" on table \"RAW_QLT\""))
        return TScriptErrorKind::Soft;
    // A check of the upgrade that reports what it found instead of failing:
    // price lists holding a raw twice keep their rows, without the key.
    if (Has(line, "E_HOT_RAW_LIST_TWICE"))
        return TScriptErrorKind::Soft;
    if (Has(line, "Can't Prepare , because  query is empty"))
        return TScriptErrorKind::Soft;
    return TScriptErrorKind::Hard;
}

QString ScriptErrorHeading(TScriptErrorKind kind)
{
    return QStringLiteral("*** ") + (kind == TScriptErrorKind::Hard ? QStringLiteral("Hard") : QStringLiteral("Soft")) +
           QStringLiteral(" error ***");
}
