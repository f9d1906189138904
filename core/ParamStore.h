#pragma once
// The named-value bag through which arguments reach dialogs, browsers,
// reports and exporters and through which their results come back.
// Names are folded to capital Latin letters; the order of first setting is kept.

#include "core/Types.h"

#include <QString>
#include <QVariant>

struct TParamStore {
    // The names (folded) and values in the order of first setting.
    const TDynArrOfString& Names() const { return FNames; }
    const TDynArrOfVariant& Values() const { return FValues; }
    // Set by a dialog or browser that was cancelled.
    bool Canceled() const { return FCanceled; }
    void SetCanceled(bool value) { FCanceled = value; }

    bool CheckExists(const QString& name) const;
    // Raises Exception "Variable with name "..." not found in param storage".
    QVariant GetVar(const QString& name) const;
    void* GetPointerVar(const QString& name) const;
    template <typename T>
    T* GetObjectVar(const QString& name) const { return static_cast<T*>(GetPointerVar(name)); }
    void SetVar(const QString& name, const QVariant& value);
    void SetPointerVar(const QString& name, const void* value);
    void SetObjectVar(const QString& name, const void* value) { SetPointerVar(name, value); }
    void Clear();
    int Add(const TParamStore* src);
    int AppendTo(TParamStore* dest) const;
    void FromString(const QString& param);

    int Count() const { return static_cast<int>(FNames.size()); }

    // The spellings used by other subsystems.
    bool Exists(const QString& name) const { return CheckExists(name); }
    QVariant GetValue(const QString& name) const { return GetVar(name); }
    void SetValue(const QString& name, const QVariant& value) { SetVar(name, value); }

private:
    int IndexOfName(const QString& name) const;

    TDynArrOfString FNames;
    TDynArrOfVariant FValues;
    bool FCanceled = false;
};
using PParamStore = TParamStore*;
