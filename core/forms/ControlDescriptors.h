#pragma once
// Binds the controls of a settings dialog to values: configuration
// variables (by name) or the caller's variants. Load fills the controls,
// save writes them back. A check-list box gets one item per descriptor
// that names it, so a load runs once per form.
//
// Control kinds, the first that matches decides:
// - QListWidget (check list): an item captioned VarDescr, checked by the value as Boolean;
// - a widget with a "KeyValue" property (lookup combo boxes): that value unchanged;
// - QLineEdit (masked and directory edits): the text;
// - QComboBox: the item index;
// - QDoubleSpinBox / QSpinBox (spin and calculator edits): the value as a number.

#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class QWidget;
class TAbstAttributesList;

struct TControlDescriptor {
    QString ControlName;
    QString VarDescr;
    QString VarName;           // a configuration variable, or empty
    QVariant* Value = nullptr; // the caller's variant when VarName is empty
};

// Reads and writes configuration variables by name (the application's variable list).
struct TConfigVarAccess {
    std::function<QVariant(const QString& name)> Get;
    std::function<void(const QString& name, const QVariant& value)> Set;
};

// The variables of a configuration variable list (the application's VList).
TConfigVarAccess ConfigVarAccessOf(TAbstAttributesList& list);

class TControlDescriptors {
public:
    // The named variables are read and written through `vars`.
    explicit TControlDescriptors(QWidget* owner, TConfigVarAccess vars = {});

    void AddItem(const QString& controlName, const QString& varDescr, QVariant* value);
    void AddItem(const QString& controlName, const QString& varDescr, const QString& varName);
    // False fills the controls, true saves them.
    void LoadOrSaveControls(bool doSave);

    int Count() const { return static_cast<int>(FItems.size()); }
    const TControlDescriptor& Item(int index) const { return *FItems.at(static_cast<size_t>(index)); }

private:
    QVariant Read(const TControlDescriptor& d) const;
    void Write(const TControlDescriptor& d, const QVariant& value) const;
    void Exchange(QWidget* control, TControlDescriptor& d, bool doSave) const;

    QPointer<QWidget> FOwner;
    TConfigVarAccess FVars;
    std::vector<std::unique_ptr<TControlDescriptor>> FItems;
};
