/*
 * Turns ids into script variable names and back, with the underscore count telling one kind from
 * another.
 */
#include "formulas/scripts/ScriptNames.h"

#include "platform/base/Exceptions.h"

namespace ScriptNames {

QString Encode(const QString& prefix, int id)
{
    const QString head = prefix + QStringLiteral("__");
    // Widening to 64 bits first lets the lowest int be negated without overflow.
    if (id < 0)
        return head + QLatin1Char('m') + QString::number(-static_cast<qint64>(id));
    return head + QString::number(id);
}

int Decode(const QString& name, const QString& prefix, bool safely)
{
    const QString head = prefix + QStringLiteral("__");
    const bool negative = name.contains(QLatin1Char('m'));
    // With the empty prefix "__m12" has two underscores and gives -12, while "___7" has three and
    // gives 0.
    if (name.count(QLatin1Char('_')) != head.size())
        return 0;
    const QString digits = name.mid(head.size() + (negative ? 1 : 0));
    bool ok = false;
    const int id = digits.toInt(&ok);
    if (!ok) {
        if (safely)
            return 0;
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(digits));
    }
    return negative ? -id : id;
}

} // namespace ScriptNames
