/*
 * Keeps named, typed settings in memory and converts each between its live value and its stored
 * text. Bind creates an entry that holds its default, Decode fills it from stored text,
 * SetVarValues changes it and Encode gives the text to write back. Each entry also remembers the
 * value last decoded or marked stored, and Changed compares against that. The base list has no
 * store of its own: reading, loading and saving raise here until a derived list overrides them.
 */
#include "core/AttributesList.h"

#include "core/database/DBApplication.h"
#include "platform/base/Format.h"

// ---- TVariableEntry --------------------------------------------------------

TVariableEntry::TVariableEntry(QString varName, TCFGVarType vType, QVariant defaultValue, bool isUser)
    : FVType(vType), FVarName(std::move(varName)), FIsUser(isUser), FVarValue(defaultValue),
      FDefaultValue(std::move(defaultValue))
{}

// An entry just bound has no old value yet, so a valid default already counts as a change until
// the entry is decoded or marked stored.
bool TVariableEntry::Changed() const
{
    if (FOldValue.isValid() != FVarValue.isValid())
        return true;
    return FOldValue != FVarValue;
}

QString TVariableEntry::Encode() const
{
    bool ok = false;
    switch (FVType) {
    case CFGVT_INT: {
        const qlonglong v = FVarValue.toLongLong(&ok);
        return ok ? QString::number(v) : QString();
    }
    case CFGVT_DOUBLE: {
        const double v = FVarValue.toDouble(&ok);
        // The stored text has a point whatever separator FloatToStr gives: "2,5" is stored as
        // "2.5".
        return ok ? FloatToStr(v).replace(QLatin1Char(','), QLatin1Char('.')) : QString();
    }
    case CFGVT_BOOL:
        if (!FVarValue.isValid() || FVarValue.isNull())
            return {};
        if (FVarValue.typeId() == QMetaType::QString) {
            // A text must read as a number to count as a Boolean.
            const qlonglong v = FVarValue.toString().trimmed().toLongLong(&ok);
            return ok ? QString::number(v) : QString();
        }
        // True is written as -1, which Decode reads back as true because the low byte of -1 is
        // 255.
        return FVarValue.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
    case CFGVT_STRING:
        return FVarValue.toString();
    case CFGVT_NULL:
        return {}; // "NULL VType": nothing to encode
    }
    return {};
}

void TVariableEntry::Decode(const QString& value)
{
    // Encode gives the empty text for a value it cannot convert, so such a value comes back as the
    // default.
    if (value.isEmpty()) {
        FVarValue = FDefaultValue;
    } else {
        bool ok = true;
        switch (FVType) {
        case CFGVT_INT: {
            const int v = value.trimmed().toInt(&ok);
            if (ok)
                FVarValue = v;
            break;
        }
        case CFGVT_DOUBLE: {
            // "." and "," both read as the decimal separator.
            QString t = value.trimmed();
            t.replace(QLatin1Char(','), QLatin1Char('.'));
            const double v = t.toDouble(&ok);
            if (ok)
                FVarValue = v;
            break;
        }
        case CFGVT_BOOL: {
            const qlonglong v = value.trimmed().toLongLong(&ok);
            // Only the low byte decides: -1 gives 255 and is true, 256 gives 0 and is false.
            if (ok)
                FVarValue = (v & 0xFF) != 0;
            break;
        }
        case CFGVT_STRING:
            FVarValue = value;
            break;
        case CFGVT_NULL:
            return; // no value is assigned
        }
        if (!ok)
            return; // a malformed number: try the store again next time
    }
    // The value just read, or the default put in its place, becomes the baseline that Changed
    // compares with.
    FOldValue = FVarValue;
    FLoaded = true;
}

// ---- TAbstAttributesList ---------------------------------------------------

int TAbstAttributesList::UserID() const
{
    if (CurrentUserID)
        return CurrentUserID();
    return 1;
}

bool TAbstAttributesList::GlobalsWritable() const
{
    if (MayChangeGlobals)
        return MayChangeGlobals();
    return true;
}

void TAbstAttributesList::ReadVariable(TVariableEntry&)
{
    throw Exception(QStringLiteral("Abstract error"));
}

void TAbstAttributesList::Load() { throw Exception(QStringLiteral("Abstract error")); }
void TAbstAttributesList::Save(bool) { throw Exception(QStringLiteral("Abstract error")); }
void TAbstAttributesList::SaveUserVars() { throw Exception(QStringLiteral("Abstract error")); }

QVariant TAbstAttributesList::GetVarValues(const QString& varName)
{
    const TVariableEntry* e = VarByName(varName);
    return e ? e->VarValue() : QVariant();
}

void TAbstAttributesList::SetVarValues(const QString& varName, const QVariant& value)
{
    TVariableEntry* e = VarByName(varName);
    if (!e)
        return;
    // Entries of the user skip the permission check. It comes before the assignment, so a refused
    // change leaves the old value in place.
    if (!e->IsUser() && !GlobalsWritable())
        throw ECFGAccessDenied(Fmt(QStringLiteral("Changing CFG variable \"%s\" denied"), varName));
    e->SetVarValue(value);
}

void TAbstAttributesList::Bind(const QString& varName, TCFGVarType vType, const QVariant& defaultValue, bool isUser)
{
    // The early return keeps the present value, including an unsaved edit; the type, default and
    // scope of the second call are dropped.
    if (FEntries.count(varName))
        return;
    FEntries.emplace(varName, std::make_unique<TVariableEntry>(varName, vType, defaultValue, isUser));
}

void TAbstAttributesList::BindUserVar(const QString& varName, TCFGVarType vType, const QVariant& defaultValue)
{
    Bind(varName, vType, defaultValue, true);
}

// The list owns the entry. The pointer survives the binding of other names, but not the unbinding
// of this one or Clear.
TVariableEntry* TAbstAttributesList::VarByName(const QString& varName) const
{
    auto it = FEntries.find(varName);
    return it == FEntries.end() ? nullptr : it->second.get();
}

void TAbstAttributesList::SetVars(const QString& varName, const TVariableEntry& value)
{
    if (TVariableEntry* e = VarByName(varName))
        e->SetVarValue(value.VarValue());
}

void TAbstAttributesList::UnBindAndFlush(const QString& varName)
{
    auto it = FEntries.find(varName);
    if (it == FEntries.end())
        return;
    // Writing comes first because erasing destroys the entry; if the write raises, the entry stays
    // bound with its value.
    WriteVariable(*it->second);
    FEntries.erase(it);
}

void TAbstAttributesList::UnBindAndDiscard(const QString& varName) { FEntries.erase(varName); }
