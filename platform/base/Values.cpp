/*
 * Converts between loose values and typed ones: GUID texts, variants and numbers as typed.
 * TryStrToFloat is the strict base that the other number readers call, TryStrToFloatLoose after it
 * has evened out separators and blanks. The decimal sign is taken from FormatSettings at each
 * call, so the same text can read differently once that setting changes.
 */
#include "platform/base/Values.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

QUuid NewGUID()
{
    return QUuid::createUuid();
}

QString GUIDToStrNoBraces(const QUuid& guid)
{
    return guid.toString(QUuid::WithoutBraces).toUpper();
}

QUuid StrToGUIDNoBraces(const QString& text)
{
    if (text.isEmpty())
        return QUuid();
    static const QRegularExpression re(QStringLiteral(
        "^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$"));
    // The length is tested as well because $ in the pattern also matches before a final line feed,
    // which would let a text of 37 characters through.
    if (text.size() != 36 || !re.match(text).hasMatch())
        throw EConvertError(QStringLiteral("'%1' is not a valid GUID value").arg(text));
    return QUuid::fromString(text);
}

QVariant DateTimeToVarOrNull(TDateTime value)
{
    return value == 0 ? QVariant() : QVariant(DateTimeToQt(value));
}

QVariant IntToVarOrNull(int value)
{
    return value == 0 ? QVariant() : QVariant(value);
}

QVariant FloatToVarOrNull(double value)
{
    return value == 0 ? QVariant() : QVariant(value);
}

QVariant StrToVarOrNull(const QString& value)
{
    return value.isEmpty() ? QVariant() : QVariant(value);
}

int VarToIntZ(const QVariant& v)
{
    // An invalid variant is also null, so this test must come first: no value at all gives 0, a
    // typed null raises.
    if (!v.isValid())
        return 0;
    if (v.isNull())
        throw EVariantError(QStringLiteral("Could not convert variant of type (Null) into type (Integer)"));
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    if (v.typeId() == QMetaType::Double) {
        return static_cast<int>(std::llround(v.toDouble()));
    }
    bool ok = false;
    const int i = v.toInt(&ok);
    if (!ok) {
        if (v.typeId() == QMetaType::Bool)
            return v.toBool() ? -1 : 0;
        throw EVariantError(QStringLiteral("Could not convert variant of type (%1) into type (Integer)")
                                .arg(QString::fromLatin1(v.typeName())));
    }
    return i;
}

double VarToFloatZ(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return 0;
    if (v.typeId() == QMetaType::QString) {
        double d = 0;
        // Texts go through the program's number format and not through QVariant's own conversion;
        // an unreadable one gives 0.
        return TryStrToFloat(v.toString(), d) ? d : 0;
    }
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : 0;
}

bool VarToBoolZ(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return false;
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString();
        // Of texts, "1", "true" and "yes" count as true, the words in any case; another text, "2"
        // included, is false, while the number 2 is true.
        return s == QLatin1String("1") || s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0
            || s.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
    }
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok && d != 0;
}

bool TryStrToFloat(const QString& s, double& value)
{
    QString t = s.trimmed();
    if (t.isEmpty())
        return false;
    const QChar dec = FormatSettings().DecimalSeparator;
    if (dec != QLatin1Char('.')) {
        if (t.contains(QLatin1Char('.')))
            return false;
        t.replace(dec, QLatin1Char('.'));
    }
    bool ok = false;
    const double d = t.toDouble(&ok);
    // On failure the caller's value is left as it was.
    if (ok)
        value = d;
    return ok;
}

bool IsValidFloatStr(const QString& s)
{
    double d = 0;
    return TryStrToFloat(s, d);
}

bool TryStrToFloatZ(const QString& s, double& value)
{
    // Unlike TryStrToFloat this sets the value to 0 on failure. The empty text succeeds, but a
    // text of blanks fails, as the strict parser trims it to nothing.
    value = 0;
    if (s.isEmpty())
        return true;
    double d = 0;
    if (TryStrToFloat(s, d)) {
        value = d;
        return true;
    }
    return false;
}

bool TryStrToFloatLoose(const QString& s, double& value)
{
    value = 0;
    if (s.isEmpty() || s.toUpper() == QLatin1String("NAN"))
        return true;
    QString t = s;
    // Both signs become the program's own before the strict parser sees them: with a comma set, "1
    // 234.5" turns into "1234,5" and gives 1234.5. "1.234,5" ends with two decimal signs and is
    // refused.
    const QChar dec = FormatSettings().DecimalSeparator;
    if (dec == QLatin1Char(','))
        t.replace(QLatin1Char('.'), QLatin1Char(','));
    else
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    t.remove(QChar(0x00A0));
    t.remove(QChar(0x202F)); // the narrow no-break space some locales group with
    t.remove(QLatin1Char(' '));
    double d = 0;
    if (!TryStrToFloat(t, d) || !std::isfinite(d))
        return false; // "inf" is no amount of anything
    value = d;
    return true;
}

double StrToFloatLoose(const QString& s)
{
    double d = 0;
    return TryStrToFloatLoose(s, d) ? d : 0;
}

int FillDoubleArray(std::vector<double>& values, double value)
{
    std::fill(values.begin(), values.end(), value);
    return static_cast<int>(values.size());
}
