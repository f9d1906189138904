/*
 * Keeps named values in two parallel lists, where a name and its value share one index. Lookups
 * and writes fold the name first, and new entries come in through SetVar, which keeps names
 * unique. Merging another store and parsing a text both end in SetVar, so a later value replaces
 * an earlier one in its old place.
 */
#include "core/ParamStore.h"

#include "platform/base/Exceptions.h"

namespace {
// Only a to z are changed, so names in other alphabets stay case-sensitive.
QString FoldName(QString name)
{
    for (QChar& c : name)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return name;
}
} // namespace

int TParamStore::IndexOfName(const QString& name) const
{
    const QString folded = FoldName(name);
    for (int i = static_cast<int>(FNames.size()) - 1; i >= 0; --i)
        if (FNames[static_cast<size_t>(i)] == folded)
            return i;
    return -1;
}

bool TParamStore::CheckExists(const QString& name) const
{
    return IndexOfName(name) >= 0;
}

QVariant TParamStore::GetVar(const QString& name) const
{
    const int i = IndexOfName(name);
    if (i < 0)
        throw Exception(QStringLiteral("Variable with name \"%1\" not found in param storage").arg(name));
    return FValues[static_cast<size_t>(i)];
}

void* TParamStore::GetPointerVar(const QString& name) const
{
    const QVariant v = GetVar(name);
    bool ok = false;
    const qulonglong address = v.toULongLong(&ok);
    // A null value passes as address 0 and gives a null pointer; other values that do not convert
    // to a number raise the error.
    if (!ok && !v.isNull())
        throw EVariantError(QStringLiteral("Could not convert variant into type (UInt64)"));
    return reinterpret_cast<void*>(static_cast<quintptr>(address));
}

void TParamStore::SetVar(const QString& name, const QVariant& value)
{
    int i = IndexOfName(name);
    if (i < 0) {
        FNames.emplace_back();
        FValues.emplace_back();
        i = static_cast<int>(FNames.size()) - 1;
    }
    FNames[static_cast<size_t>(i)] = FoldName(name);
    FValues[static_cast<size_t>(i)] = value;
}

void TParamStore::SetPointerVar(const QString& name, const void* value)
{
    // Only the address is stored, as a number: the store does not own the object or keep it alive.
    SetVar(name, QVariant::fromValue<qulonglong>(reinterpret_cast<quintptr>(value)));
}

// The cancelled mark stays as it was.
void TParamStore::Clear()
{
    FNames.clear();
    FValues.clear();
}

int TParamStore::Add(const TParamStore* src)
{
    if (!src)
        return 0;
    return src->AppendTo(this);
}

int TParamStore::AppendTo(TParamStore* dest) const
{
    if (!dest)
        return 0;
    // Copy first: the source may be the destination itself.
    const auto names = FNames;
    const auto values = FValues;
    for (size_t i = 0; i < names.size(); ++i)
        dest->SetVar(names[i], values[i]);
    // Counts the names of the source, including those that replaced a value in dest.
    return static_cast<int>(names.size());
}

void TParamStore::FromString(const QString& param)
{
    QStringList items;
    QString current;
    QChar quote;
    auto flush = [&] {
        if (!current.isEmpty())
            items << current;
        current.clear();
    };
    for (QChar c : param) {
        if (!quote.isNull()) {
            current += c;
            if (c == quote)
                quote = QChar();
            continue;
        }
        // Separators inside quotes do not split an item: A=1;B='x y' gives A the text 1 and B the
        // text x y.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            current += c;
        } else if (c == QLatin1Char(';') || c == QLatin1Char(' ') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            flush();
        } else {
            current += c;
        }
    }
    flush();
    for (const QString& item : items) {
        const int eq = item.indexOf(QLatin1Char('='));
        QString name = eq < 0 ? QString() : item.left(eq);
        QString value = eq < 0 ? QString() : item.mid(eq + 1);
        // Only single quotes are stripped; double quotes stay in the value. A doubled quote closes
        // and reopens the quoted part in the loop above and becomes one here, so 'it''s' gives
        // it's.
        if (value.size() >= 2 && value.startsWith(QLatin1Char('\'')) && value.endsWith(QLatin1Char('\''))) {
            value = value.mid(1, value.size() - 2);
            value.replace(QStringLiteral("''"), QStringLiteral("'"));
        }
        SetVar(name, QVariant(value));
    }
}
