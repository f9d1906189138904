/*
 * Carries values between the controls of a form and the variables behind them, in both directions.
 * AddItem only records a control name with its target; LoadOrSaveControls looks the control up
 * when it runs and hands it to Exchange, which picks the transfer by the kind of control. Exchange
 * goes through Read and Write, which alone decide between a configuration variable and the
 * caller's variant. A load stores each descriptor's address in its check-list item, and a later
 * save finds the item by that address.
 */
#include "core/forms/ControlDescriptors.h"

#include "core/AttributesList.h"
#include "platform/base/Exceptions.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QWidget>

namespace {
const char* const kKeyValue = "KeyValue";

// Compares addresses, which hold because each descriptor is allocated on its own: growing FItems
// moves the pointers, not the descriptors.
QListWidgetItem* ItemOf(QListWidget* list, const TControlDescriptor* d)
{
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        if (item->data(Qt::UserRole).value<quintptr>() == reinterpret_cast<quintptr>(d))
            return item;
    }
    // Reached when no load has made an item for this descriptor; the save then leaves its value
    // alone.
    return nullptr;
}

// A null variant counts as 0, while a value that is present but not numeric, such as "abc",
// throws.
double ToDouble(const QVariant& v)
{
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok && !v.isNull())
        throw EVariantError(QStringLiteral("Could not convert variant to type (Double)"));
    return d;
}
} // namespace

TControlDescriptors::TControlDescriptors(QWidget* owner, TConfigVarAccess vars)
    : FOwner(owner), FVars(std::move(vars))
{
}

TConfigVarAccess ConfigVarAccessOf(TAbstAttributesList& list)
{
    TConfigVarAccess vars;
    // Both functions hold the list by reference, so it must outlive every copy of the returned
    // access.
    vars.Get = [&list](const QString& name) { return list.GetVarValues(name); };
    vars.Set = [&list](const QString& name, const QVariant& value) { list.SetVarValues(name, value); };
    return vars;
}

// Only the pointer is kept: the variant must live as long as loads and saves are made.
void TControlDescriptors::AddItem(const QString& controlName, const QString& varDescr, QVariant* value)
{
    FItems.push_back(std::make_unique<TControlDescriptor>(TControlDescriptor{controlName, varDescr, {}, value}));
}

void TControlDescriptors::AddItem(const QString& controlName, const QString& varDescr, const QString& varName)
{
    FItems.push_back(std::make_unique<TControlDescriptor>(TControlDescriptor{controlName, varDescr, varName, nullptr}));
}

QVariant TControlDescriptors::Read(const TControlDescriptor& d) const
{
    if (!d.VarName.isEmpty()) {
        if (!FVars.Get)
            throw Exception(QStringLiteral("No configuration variables for \"%1\"").arg(d.VarName));
        return FVars.Get(d.VarName);
    }
    // Without a name or a variant the result is an invalid QVariant, which loads as unchecked,
    // empty text or 0.
    return d.Value ? *d.Value : QVariant();
}

void TControlDescriptors::Write(const TControlDescriptor& d, const QVariant& value) const
{
    if (!d.VarName.isEmpty()) {
        if (!FVars.Set)
            throw Exception(QStringLiteral("No configuration variables for \"%1\"").arg(d.VarName));
        FVars.Set(d.VarName, value);
    } else if (d.Value) {
        *d.Value = value;
    }
}

void TControlDescriptors::LoadOrSaveControls(bool doSave)
{
    if (!FOwner)
        return;
    for (auto& d : FItems) {
        // The search covers nested children too; a name that matches nothing is skipped silently.
        auto* control = FOwner->findChild<QWidget*>(d->ControlName);
        if (control)
            Exchange(control, *d, doSave);
    }
}

void TControlDescriptors::Exchange(QWidget* control, TControlDescriptor& d, bool doSave) const
{
    if (auto* list = qobject_cast<QListWidget*>(control)) {
        if (!doSave) {
            auto* item = new QListWidgetItem(d.VarDescr, list);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setData(Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(&d)));
            item->setCheckState(Read(d).toBool() ? Qt::Checked : Qt::Unchecked);
        } else if (QListWidgetItem* item = ItemOf(list, &d)) {
            Write(d, item->checkState() == Qt::Checked);
        }
        return;
    }
    // Must come before the combo box test, or a lookup combo box would exchange its index instead
    // of its key. The meta-object lists declared properties only, not those added at run time.
    if (control->metaObject()->indexOfProperty(kKeyValue) >= 0) {
        if (doSave)
            Write(d, control->property(kKeyValue));
        else
            control->setProperty(kKeyValue, Read(d));
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        if (doSave)
            Write(d, edit->text());
        else
            edit->setText(Read(d).toString());
        return;
    }
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // A combo box with nothing selected saves -1.
        if (doSave)
            Write(d, combo->currentIndex());
        else
            combo->setCurrentIndex(Read(d).toInt());
        return;
    }
    if (auto* spin = qobject_cast<QDoubleSpinBox*>(control)) {
        if (doSave)
            Write(d, spin->value());
        else
            spin->setValue(ToDouble(Read(d)));
        return;
    }
    if (auto* spin = qobject_cast<QSpinBox*>(control)) {
        // Saved as a double so that both kinds of spin box leave the same type in the variable.
        // Loading cuts the fraction: 2.7 shows as 2.
        if (doSave)
            Write(d, static_cast<double>(spin->value()));
        else
            spin->setValue(static_cast<int>(ToDouble(Read(d))));
    }
}
