#pragma once
// A column of a dataset: its name, type and display attributes, its events,
// and typed access to the value of the dataset's active record.

#include "platform/base/DateTime.h"
#include "platform/dataset/DBConsts.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class TDataSet;
class TField;

using TFieldNotifyEvent = std::function<void(TField* sender)>;
// displayText: true for the grid text, false for the text shown to edit.
using TFieldGetTextEvent = std::function<void(TField* sender, QString& text, bool displayText)>;
using TFieldSetTextEvent = std::function<void(TField* sender, const QString& text)>;

class TField {
public:
    TField(const QString& fieldName, TFieldType dataType, int size = 0, TFieldKind kind = fkData);
    virtual ~TField();
    TField(const TField&) = delete;
    TField& operator=(const TField&) = delete;

    // Identity. The name and type are fixed while the dataset is open.
    const QString& FieldName() const { return FFieldName; }
    void SetFieldName(const QString& name);
    TFieldType DataType() const { return FDataType; }
    int Size() const { return FSize; }
    void SetSize(int size) { FSize = size; }
    int Precision() const { return FPrecision; }
    void SetPrecision(int precision) { FPrecision = precision; }
    TFieldKind FieldKind() const { return FKind; }
    bool Calculated() const { return FKind == fkCalculated || FKind == fkInternalCalc; }
    bool Lookup() const { return FKind == fkLookup; }
    bool IsBlob() const { return IsBlobFieldType(FDataType); }
    TDataSet* DataSet() const { return FDataSet; }
    // Position in the dataset's field list, -1 when not in one.
    int Index() const;

    // Attributes.
    int Tag() const { return FTag; }
    void SetTag(int tag) { FTag = tag; }
    bool Required() const { return FRequired; }
    void SetRequired(bool required) { FRequired = required; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool readOnly) { FReadOnly = readOnly; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool visible);
    // The label of grids and messages; the field name when none is set.
    QString DisplayLabel() const { return FDisplayLabel.isEmpty() ? FFieldName : FDisplayLabel; }
    void SetDisplayLabel(const QString& label);
    QString DisplayName() const { return DisplayLabel(); }
    // A picture such as "#,##0.00" for numbers, "dd.mm.yyyy" for dates.
    const QString& DisplayFormat() const { return FDisplayFormat; }
    void SetDisplayFormat(const QString& format);
    const QString& EditFormat() const { return FEditFormat; }
    void SetEditFormat(const QString& format) { FEditFormat = format; }
    int DisplayWidth() const { return FDisplayWidth; }
    void SetDisplayWidth(int width);
    Qt::Alignment Alignment() const;
    void SetAlignment(Qt::Alignment alignment) { FAlignment = alignment; FAlignmentSet = true; }
    // Boolean texts "True;False".
    const QString& DisplayValues() const { return FDisplayValues; }
    void SetDisplayValues(const QString& values) { FDisplayValues = values; }

    // A lookup field: its value is the LookupResultField of the row of
    // LookupDataSet whose LookupKeyFields equal this dataset's KeyFields.
    // The value follows the lookup dataset: every change of its rows makes
    // this dataset compute it again and repaint.
    void SetLookup(const QString& keyFields, TDataSet* lookupDataSet, const QString& lookupKeyFields,
                   const QString& lookupResultField);
    const QString& KeyFields() const { return FKeyFields; }
    TDataSet* LookupDataSet() const { return FLookupDataSet; }
    const QString& LookupKeyFields() const { return FLookupKeyFields; }
    const QString& LookupResultField() const { return FLookupResultField; }

    // Value of the active record; a null QVariant is Null.
    QVariant Value() const;
    void SetValue(const QVariant& value);
    bool IsNull() const;
    void Clear() { SetValue(QVariant()); }
    // The value before the current edit (or the value cached updates started from).
    QVariant OldValue() const;
    QVariant NewValue() const { return Value(); }

    QString AsString() const;
    void SetAsString(const QString& value);
    int AsInteger() const;
    void SetAsInteger(int value) { SetValue(value); }
    qint64 AsLargeInt() const;
    void SetAsLargeInt(qint64 value) { SetValue(value); }
    double AsFloat() const;
    void SetAsFloat(double value) { SetValue(value); }
    bool AsBoolean() const;
    void SetAsBoolean(bool value) { SetValue(value); }
    TDateTime AsDateTime() const;
    void SetAsDateTime(TDateTime value);
    QDateTime AsQDateTime() const;
    QByteArray AsBytes() const;
    void SetAsBytes(const QByteArray& value) { SetValue(value); }

    // Text for editing (edit format) and for display (display format);
    // both pass through OnGetText when set.
    QString Text() const;
    QString DisplayText() const;
    // Typed text: OnSetText when set, else converted to the field's type
    // (empty text is Null).
    void SetText(const QString& text);

    // The value converted to this field's type; EConvertError when impossible.
    QVariant Coerce(const QVariant& value) const;
    // The display or edit text of any value of this field's type.
    QString FormatValue(const QVariant& value, bool displayText) const;

    TFieldNotifyEvent OnChange;
    TFieldNotifyEvent OnValidate;
    TFieldGetTextEvent OnGetText;
    TFieldSetTextEvent OnSetText;

private:
    friend class TDataSet;
    friend class TFields;
    friend class TDataSetRecords;
    friend class TDataSetRows;
    friend class TDataSetFilter;
    friend class TDataSetLinks;
    friend class TDataSetCalcFields;
    friend class TDataSetViewIndex;
    QString DefaultText(bool displayText) const;

    QString FFieldName;
    TFieldType FDataType;
    int FSize;
    int FPrecision = 15;
    TFieldKind FKind;
    TDataSet* FDataSet = nullptr;
    int FSlot = -1; // position of the value in a record
    bool FAutoCreated = false; // made by the dataset for a column, not by code

    int FTag = 0;
    bool FRequired = false;
    bool FReadOnly = false;
    bool FVisible = true;
    QString FDisplayLabel;
    QString FDisplayFormat;
    QString FEditFormat;
    int FDisplayWidth = 0;
    Qt::Alignment FAlignment = Qt::AlignLeft;
    bool FAlignmentSet = false;
    QString FDisplayValues = QStringLiteral("True;False");

    QString FKeyFields;
    TDataSet* FLookupDataSet = nullptr;
    QString FLookupKeyFields;
    QString FLookupResultField;
};

// The ordered, owning list of a dataset's fields.
class TFields {
public:
    explicit TFields(TDataSet* owner) : FOwner(owner) {}
    int Count() const { return static_cast<int>(FList.size()); }
    TField* operator[](int index) const { return FList.at(static_cast<size_t>(index)).get(); }
    TField* Field(int index) const { return (*this)[index]; }
    // Case-insensitive, as the database's names.
    TField* FindField(const QString& name) const;
    TField& FieldByName(const QString& name) const;
    int IndexOf(const TField* field) const;
    TField& Add(std::unique_ptr<TField> field);
    void Remove(TField* field);
    void Clear();
    auto begin() const { return FList.begin(); }
    auto end() const { return FList.end(); }

private:
    friend class TDataSet;
    friend class TDataSetRecords;
    friend class TDataSetFilter;
    friend class TDataSetCalcFields;
    TDataSet* FOwner;
    std::vector<std::unique_ptr<TField>> FList;
};

// "A;B;C" into its names, blanks trimmed.
QStringList SplitFieldNames(const QString& names);
