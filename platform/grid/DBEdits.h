#pragma once
// The data-aware edits of record editors and property dialogs, each bound
// to one field of a data source (TDBFieldControl):
// - TDBEditEh: a line of text (written when the edit is left), with
//   optional buttons ("…", clear) at its right end;
// - TDBMemoEh: several lines (written when left);
// - TDBNumberEditEh: a number in the program's decimal format, shown with
//   its display format while not being edited, within an optional range;
// - TDBDateTimeEditEh: a date, a time or both, with a calendar; empty for Null;
// - TDBCheckBoxEh: a check box storing its checked and unchecked values;
// - TDBComboBoxEh: a pick list, or texts standing for the keys of a key list;
// - TDBLookupComboboxEh: the rows of a list dataset, storing the key field;
// - TDBRadioGroupEh: one of several items, storing the item's value;
// - TDBTextEh: a label showing the field's text.
// Choices (check box, combo boxes, radio group) write at once.
//
//   TDBEditEh edName;
//   edName.SetDataSource(&dsRaw);
//   edName.SetDataField("RAW_NAME");

#include "platform/grid/DBControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <vector>

class QButtonGroup;
class QToolButton;
class TDataLink;

// What the two one-line edits share: the text to edit while focused, the
// text to read otherwise, typing that starts the edit, the write on Enter
// and on leaving.
class TDBLineBase : public QLineEdit, public TDBFieldControl {
    Q_OBJECT
public:
    // Typed text not yet written into the field.
    bool Modified() const { return FModified; }

protected:
    explicit TDBLineBase(QWidget* parent);
    void ApplyReadOnly(bool readOnly) override { setReadOnly(readOnly); }
    bool HasPending() const override { return FModified; }
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool FModified = false;
};

class TDBEditEh : public TDBLineBase {
    Q_OBJECT
public:
    explicit TDBEditEh(QWidget* parent = nullptr);
    ~TDBEditEh() override;
    // A button at the right end (for example "…" opening a picker).
    QToolButton* AddEditButton(const QString& caption, const QString& hint, std::function<void()> onClick);

protected:
    void LoadFromField() override;
    void WritePending() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceButtons();
    std::vector<QToolButton*> FButtons;
};

class TDBMemoEh : public QPlainTextEdit, public TDBFieldControl {
    Q_OBJECT
public:
    explicit TDBMemoEh(QWidget* parent = nullptr);
    bool Modified() const { return FModified; }

protected:
    void LoadFromField() override;
    void ApplyReadOnly(bool readOnly) override { setReadOnly(readOnly); }
    bool HasPending() const override { return FModified; }
    void WritePending() override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool FModified = false;
};

class TDBNumberEditEh : public TDBLineBase {
    Q_OBJECT
public:
    explicit TDBNumberEditEh(QWidget* parent = nullptr);
    // Empty: the field's display format.
    const QString& DisplayFormat() const { return FDisplayFormat; }
    void SetDisplayFormat(const QString& format);
    // Values are refused outside the range (when Max > Min).
    void SetRange(double minValue, double maxValue);
    double MinValue() const { return FMinValue; }
    double MaxValue() const { return FMaxValue; }

protected:
    void LoadFromField() override;
    void WritePending() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString FDisplayFormat;
    double FMinValue = 0;
    double FMaxValue = 0;
};

class TDBDateTimeEditEh : public QDateTimeEdit, public TDBFieldControl {
    Q_OBJECT
public:
    enum TKind { dtkAuto, dtkDate, dtkTime, dtkDateTime };
    explicit TDBDateTimeEditEh(QWidget* parent = nullptr);
    // Auto follows the field's type.
    void SetKind(TKind kind);
    // Null when empty.
    QVariant Value() const;
    void SetValue(const QVariant& value);
    bool Modified() const { return FModified; }

protected:
    void LoadFromField() override;
    void ApplyReadOnly(bool readOnly) override { setReadOnly(readOnly); }
    bool HasPending() const override { return FModified; }
    void WritePending() override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    TKind EffectiveKind() const;
    void ApplyKind();
    TKind FKind = dtkAuto;
    bool FModified = false;
};

class TDBCheckBoxEh : public QCheckBox, public TDBFieldControl {
    Q_OBJECT
public:
    explicit TDBCheckBoxEh(QWidget* parent = nullptr);
    // The values stored (as the field's type): empty ones mean true and
    // false for a boolean field, 1 and 0 for others.
    const QString& ValueChecked() const { return FValueChecked; }
    void SetValueChecked(const QString& value);
    const QString& ValueUnchecked() const { return FValueUnchecked; }
    void SetValueUnchecked(const QString& value);

protected:
    void LoadFromField() override;
    void ApplyReadOnly(bool) override {}
    bool KeepsFocusOnRefusal() const override { return false; }
    void nextCheckState() override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QVariant CheckedValue() const;
    QVariant UncheckedValue() const;
    QString FValueChecked;
    QString FValueUnchecked;
};

// What the two combo boxes share: no list, keys or wheel while input is refused.
class TDBComboBase : public QComboBox, public TDBFieldControl {
    Q_OBJECT
protected:
    explicit TDBComboBase(QWidget* parent);
    virtual bool Blocked() const { return IsReadOnly(); }
    bool KeepsFocusOnRefusal() const override { return isEditable(); }
    void showPopup() override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

class TDBComboBoxEh : public TDBComboBase {
    Q_OBJECT
public:
    explicit TDBComboBoxEh(QWidget* parent = nullptr);
    // The texts shown (the pick list).
    void SetItems(const QStringList& items);
    QStringList Items() const;
    // With keys the field holds the key of the chosen text and the list is
    // closed; without, the field holds the text and any text may be typed.
    void SetKeyItems(const QStringList& keys);
    const QStringList& KeyItems() const { return FKeyItems; }

protected:
    void LoadFromField() override;
    void ApplyReadOnly(bool readOnly) override;
    bool HasPending() const override { return FModified; }
    void WritePending() override;

private:
    void Chosen(int index);
    void ConnectLineEdit();
    QStringList FKeyItems;
    bool FModified = false;
    QPointer<QLineEdit> FConnectedEdit;
};

// The key field of the dataset (DataField) takes the KeyField of the row
// chosen from the list dataset (ListSource), shown by its ListField. A
// lookup field as DataField brings its own list and keys. Without a data
// source the box is a plain chooser whose KeyValue the caller reads.
class TDBLookupComboboxEh : public TDBComboBase {
    Q_OBJECT
    Q_PROPERTY(QVariant KeyValue READ KeyValue WRITE SetKeyValue)
public:
    explicit TDBLookupComboboxEh(QWidget* parent = nullptr);
    ~TDBLookupComboboxEh() override;
    TDataSource* ListSource() const;
    void SetListSource(TDataSource* source);
    const QString& KeyField() const { return FKeyField; }
    void SetKeyField(const QString& name);
    const QString& ListField() const { return FListField; }
    void SetListField(const QString& name);
    // The key of the chosen row (Null: none).
    QVariant KeyValue() const;
    void SetKeyValue(const QVariant& value);
    // Rebuilds the list from the list dataset.
    void RefillList();

protected:
    void LoadFromField() override;
    void ApplyReadOnly(bool readOnly) override { FReadOnlyShown = readOnly; }
    bool Blocked() const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class TListLink;
    TDataSet* ListDataSet() const;
    QString EffectiveKeyField() const;
    QString EffectiveListField() const;
    QStringList DataKeyFields() const;
    void Chosen(int index);
    std::unique_ptr<TListLink> FListLink;
    QString FKeyField;
    QString FListField;
    bool FReadOnlyShown = false;
};

class TDBRadioGroupEh : public QGroupBox, public TDBFieldControl {
    Q_OBJECT
public:
    explicit TDBRadioGroupEh(QWidget* parent = nullptr);
    // One radio button per item, in `columns` columns.
    void SetItems(const QStringList& items, int columns = 1);
    QStringList Items() const;
    // The values stored for the items; empty: the item texts as first given.
    void SetValues(const QStringList& values);
    const QStringList& Values() const { return FValues; }
    int ItemIndex() const;

protected:
    void LoadFromField() override;
    void ApplyReadOnly(bool) override {}
    bool KeepsFocusOnRefusal() const override { return false; }

private:
    QString ValueOf(int index) const;
    void Clicked(int index);
    QButtonGroup* FButtons;
    QStringList FItemValues; // the texts the items had when set (their values without Values)
    QStringList FValues;
};

class TDBTextEh : public QLabel, public TDBFieldControl {
    Q_OBJECT
public:
    explicit TDBTextEh(QWidget* parent = nullptr);

protected:
    void LoadFromField() override;
    void ApplyReadOnly(bool) override {}
};
