#pragma once
// What every data-aware edit shares: the data source and field it shows,
// the link that reloads it when the row, the value or the dataset's state
// changes, the read-only state that follows the field and the dataset, the
// write of pending input (on leaving the control or when the dataset
// posts), and the report of a value the field refuses.
//
// A control is read-only when its own ReadOnly is set, when it has no
// active field, when the field is read-only or calculated, or when the
// dataset cannot be modified. Typing into a writable control puts the
// dataset into edit state. A refused value is reported (OnError, else the
// program's handler); the rest of the row stays as it was and the row
// stays in edit state.

#include "platform/dataset/DataAwareControl.h"

#include <QString>
#include <exception>
#include <functional>
#include <memory>

class QWidget;
class TDataSet;
class TDataSource;
class TField;

class TDBFieldControl : public TDataAwareControl {
public:
    ~TDBFieldControl() override;

    TDataSource* DataSource() const override;
    void SetDataSource(TDataSource* source) override;
    const QString& DataField() const { return FDataField; }
    void SetDataField(const QString& name);
    // The bound field of the current dataset, or none.
    TField* Field() const;
    TDataSet* DataSet() const;

    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool readOnly);
    // The state the control shows: its own switch, the field's and the dataset's.
    bool IsReadOnly() const;

    // Writes what was typed and not yet written into the field; false when
    // the field refused it (reported).
    bool UpdateRecord();

    // The user changed the value / the control lost the focus.
    std::function<void(QWidget* sender)> OnChange;
    std::function<void(QWidget* sender)> OnExit;
    // A refused value; default: the program's handler.
    std::function<void(const std::exception& e)> OnError;

protected:
    explicit TDBFieldControl(QWidget& widget);
    // Shows the field's value (no field: an empty control).
    virtual void LoadFromField() = 0;
    virtual void ApplyReadOnly(bool readOnly) = 0;
    // Input not yet in the field, and its write (which may throw).
    virtual bool HasPending() const { return false; }
    virtual void WritePending() {}
    // Leaves the focus alone after a refused value (controls that write at once).
    virtual bool KeepsFocusOnRefusal() const { return true; }

    // Reloads the value and the read-only state (kept while input is pending).
    void Refresh();
    // Puts the dataset into edit state for the user's input; false when it
    // cannot (the control is then reloaded).
    bool StartEdit();
    // Runs a write into the field; a refusal is reported and gives false.
    bool Write(const std::function<void()>& write);
    // The user typed into the control: `modified` is set and the row enters
    // edit state; false (the control reloaded) when the row cannot be edited.
    bool UserInput(bool& modified);
    void NotifyChange();
    // The control lost the focus: pending input is written.
    void Exited();
    bool Loading() const { return FLoading; }
    QWidget& Widget() const { return FWidget; }

    // While alive, changes the control makes are not the user's.
    class TLoadScope {
    public:
        explicit TLoadScope(TDBFieldControl& c) : FControl(c), FSaved(c.FLoading) { c.FLoading = true; }
        ~TLoadScope() { FControl.FLoading = FSaved; }
        TLoadScope(const TLoadScope&) = delete;
        TLoadScope& operator=(const TLoadScope&) = delete;

    private:
        TDBFieldControl& FControl;
        bool FSaved;
    };

private:
    class TLink;
    friend class TLink;

    QWidget& FWidget;
    std::unique_ptr<TLink> FLink;
    QString FDataField;
    bool FReadOnly = false;
    bool FLoading = false;
};
