#include "platform/grid/DBEdits.h"

#include "platform/base/Format.h"
#include "platform/base/Values.h"
#include "platform/dataset/DataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/VariantCompare.h"
#include "platform/grid/GridDelegate.h"
#include "platform/grid/GridTypes.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QRadioButton>
#include <QToolButton>
#include <cmath>

namespace {

// The field's value equals `probe` taken as a value of the field's type.
bool Matches(const TField& field, const QVariant& probe)
{
    const QVariant v = field.Value();
    if (v.isNull() || probe.isNull())
        return v.isNull() && probe.isNull();
    try {
        return FieldValuesEqual(v, field.Coerce(probe));
    } catch (const std::exception&) {
        return FieldValuesEqual(v, probe);
    }
}

QDateTime NullDateTime()
{
    return TGridDateEditor::NullDateTime();
}

bool FocusLeftForGood(const QFocusEvent* event)
{
    return event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason;
}

} // namespace

// ---------------------------------------------------------------- text

TDBLineBase::TDBLineBase(QWidget* parent) : QLineEdit(parent), TDBFieldControl(static_cast<QWidget&>(*this))
{
    connect(this, &QLineEdit::textEdited, this, [this] { UserInput(FModified); });
    connect(this, &QLineEdit::returnPressed, this, [this] { UpdateRecord(); });
}

void TDBLineBase::focusInEvent(QFocusEvent* event)
{
    if (!FModified)
        Refresh(); // the text to edit in place of the text to read
    QLineEdit::focusInEvent(event);
}

void TDBLineBase::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (!FocusLeftForGood(event))
        return;
    Exited();
    if (!FModified)
        Refresh();
}

TDBEditEh::TDBEditEh(QWidget* parent) : TDBLineBase(parent)
{
    Refresh();
}

TDBEditEh::~TDBEditEh() = default;

QToolButton* TDBEditEh::AddEditButton(const QString& caption, const QString& hint, std::function<void()> onClick)
{
    auto* button = new QToolButton(this);
    button->setText(caption);
    button->setToolTip(hint);
    button->setCursor(Qt::ArrowCursor);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, [onClick = std::move(onClick)] { onClick(); });
    FButtons.push_back(button);
    PlaceButtons();
    return button;
}

void TDBEditEh::PlaceButtons()
{
    const int w = std::max(height() - 4, 16);
    int x = width() - 2;
    for (auto it = FButtons.rbegin(); it != FButtons.rend(); ++it) {
        x -= w;
        (*it)->setGeometry(x, 2, w, height() - 4);
    }
    setTextMargins(0, 0, static_cast<int>(FButtons.size()) * w, 0);
}

void TDBEditEh::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    PlaceButtons();
}

void TDBEditEh::LoadFromField()
{
    TField* f = Field();
    if (f && IsStringFieldType(f->DataType()) && !f->IsBlob() && f->Size() > 0)
        setMaxLength(f->Size());
    else
        setMaxLength(32767);
    setText(!f ? QString() : (hasFocus() ? f->Text() : f->DisplayText()));
    FModified = false;
}

void TDBEditEh::WritePending()
{
    Field()->SetText(text());
    FModified = false;
}

// ---------------------------------------------------------------- memo

TDBMemoEh::TDBMemoEh(QWidget* parent) : QPlainTextEdit(parent), TDBFieldControl(static_cast<QWidget&>(*this))
{
    connect(this, &QPlainTextEdit::textChanged, this, [this] { UserInput(FModified); });
    Refresh();
}

void TDBMemoEh::LoadFromField()
{
    TField* f = Field();
    setPlainText(f ? f->Text() : QString());
    FModified = false;
}

void TDBMemoEh::WritePending()
{
    Field()->SetText(toPlainText());
    FModified = false;
}

void TDBMemoEh::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    if (FocusLeftForGood(event))
        Exited();
}

// ---------------------------------------------------------------- number

TDBNumberEditEh::TDBNumberEditEh(QWidget* parent) : TDBLineBase(parent)
{
    setAlignment(Qt::AlignRight);
    Refresh();
}

void TDBNumberEditEh::SetDisplayFormat(const QString& format)
{
    FDisplayFormat = format;
    Refresh();
}

void TDBNumberEditEh::SetRange(double minValue, double maxValue)
{
    FMinValue = minValue;
    FMaxValue = maxValue;
}

void TDBNumberEditEh::LoadFromField()
{
    TField* f = Field();
    const QVariant v = f ? f->Value() : QVariant();
    if (v.isNull()) {
        setText(QString());
    } else if (hasFocus()) {
        setText(IsIntegerFieldType(f->DataType()) ? QString::number(v.toLongLong()) : FloatToStr(v.toDouble()));
    } else {
        const QString format = FDisplayFormat.isEmpty() ? f->DisplayFormat() : FDisplayFormat;
        setText(format.isEmpty() ? f->DisplayText() : FormatFloat(format, v.toDouble()));
    }
    FModified = false;
}

void TDBNumberEditEh::WritePending()
{
    TField* f = Field();
    const QString t = text().trimmed();
    if (t.isEmpty()) {
        f->Clear();
        FModified = false;
        return;
    }
    double d = 0;
    if (!TryStrToFloatLoose(t, d))
        throw EInputRefused(DBMsg::InvalidValue(f->DataType(), t));
    if (FMaxValue > FMinValue && (d < FMinValue || d > FMaxValue))
        throw EInputRefused(Fmt(GridText("Значение %s вне допустимого диапазона от %s до %s."), t, FloatToStr(FMinValue),
                                 FloatToStr(FMaxValue)));
    if (IsIntegerFieldType(f->DataType()))
        f->SetValue(static_cast<qlonglong>(std::llround(d)));
    else
        f->SetValue(d);
    FModified = false;
}

void TDBNumberEditEh::keyPressEvent(QKeyEvent* event)
{
    const TField* f = Field();
    if (f && !isReadOnly()
        && FilterNumericKey(event, !IsIntegerFieldType(f->DataType()), [this](QKeyEvent* e) { QLineEdit::keyPressEvent(e); }))
        return;
    QLineEdit::keyPressEvent(event);
}

// ---------------------------------------------------------------- date and time

TDBDateTimeEditEh::TDBDateTimeEditEh(QWidget* parent) : QDateTimeEdit(parent), TDBFieldControl(static_cast<QWidget&>(*this))
{
    setMinimumDateTime(NullDateTime());
    setSpecialValueText(QStringLiteral(" "));
    connect(this, &QDateTimeEdit::dateTimeChanged, this, [this] { UserInput(FModified); });
    ApplyKind();
    Refresh();
}

void TDBDateTimeEditEh::SetKind(TKind kind)
{
    FKind = kind;
    ApplyKind();
}

TDBDateTimeEditEh::TKind TDBDateTimeEditEh::EffectiveKind() const
{
    if (FKind != dtkAuto)
        return FKind;
    const TField* f = Field();
    if (f && (f->DataType() == ftDateTime || f->DataType() == ftTimeStamp))
        return dtkDateTime;
    if (f && f->DataType() == ftTime)
        return dtkTime;
    return dtkDate;
}

void TDBDateTimeEditEh::ApplyKind()
{
    const TKind kind = EffectiveKind();
    setDisplayFormat(kind == dtkDate   ? QStringLiteral("dd.MM.yyyy")
                     : kind == dtkTime ? QStringLiteral("hh:mm:ss")
                                       : QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    const bool calendar = kind != dtkTime;
    if (calendarPopup() != calendar) {
        setCalendarPopup(calendar);
        if (calendar)
            connect(calendarWidget(), &QCalendarWidget::clicked, this, [this] { UpdateRecord(); });
    }
}

QVariant TDBDateTimeEditEh::Value() const
{
    if (dateTime() == NullDateTime())
        return {};
    switch (EffectiveKind()) {
    case dtkTime:
        return time();
    case dtkDateTime:
        return dateTime();
    default:
        return date();
    }
}

void TDBDateTimeEditEh::SetValue(const QVariant& value)
{
    if (value.isNull())
        setDateTime(NullDateTime());
    else if (value.typeId() == QMetaType::QTime)
        setDateTime(QDateTime(QDate(2000, 1, 1), value.toTime()));
    else if (value.typeId() == QMetaType::QDate)
        setDateTime(value.toDate().startOfDay());
    else
        setDateTime(value.toDateTime());
}

void TDBDateTimeEditEh::LoadFromField()
{
    ApplyKind();
    TField* f = Field();
    SetValue(f ? f->Value() : QVariant());
    FModified = false;
}

void TDBDateTimeEditEh::WritePending()
{
    Field()->SetValue(Value());
    FModified = false;
}

void TDBDateTimeEditEh::keyPressEvent(QKeyEvent* event)
{
    if (!isReadOnly() && (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace)
        && lineEdit()->selectedText() == text()) {
        setDateTime(NullDateTime()); // the whole text removed: no date
        return;
    }
    QDateTimeEdit::keyPressEvent(event);
}

void TDBDateTimeEditEh::focusOutEvent(QFocusEvent* event)
{
    QDateTimeEdit::focusOutEvent(event);
    if (FocusLeftForGood(event))
        Exited();
}

// ---------------------------------------------------------------- check box

TDBCheckBoxEh::TDBCheckBoxEh(QWidget* parent) : QCheckBox(parent), TDBFieldControl(static_cast<QWidget&>(*this))
{
    connect(this, &QCheckBox::clicked, this, [this](bool checked) {
        if (Loading())
            return;
        if (!StartEdit())
            return;
        if (!Write([&] { Field()->SetValue(checked ? CheckedValue() : UncheckedValue()); }))
            Refresh();
        NotifyChange();
    });
    Refresh();
}

void TDBCheckBoxEh::SetValueChecked(const QString& value)
{
    FValueChecked = value;
    Refresh();
}

void TDBCheckBoxEh::SetValueUnchecked(const QString& value)
{
    FValueUnchecked = value;
    Refresh();
}

QVariant TDBCheckBoxEh::CheckedValue() const
{
    if (!FValueChecked.isEmpty())
        return FValueChecked;
    const TField* f = Field();
    return f && f->DataType() == ftBoolean ? QVariant(true) : QVariant(1);
}

QVariant TDBCheckBoxEh::UncheckedValue() const
{
    if (!FValueUnchecked.isEmpty())
        return FValueUnchecked;
    const TField* f = Field();
    return f && f->DataType() == ftBoolean ? QVariant(false) : QVariant(0);
}

void TDBCheckBoxEh::LoadFromField()
{
    const TField* f = Field();
    setChecked(f && Matches(*f, CheckedValue()));
}

void TDBCheckBoxEh::nextCheckState()
{
    if (!IsReadOnly())
        QCheckBox::nextCheckState();
}

void TDBCheckBoxEh::focusOutEvent(QFocusEvent* event)
{
    QCheckBox::focusOutEvent(event);
    if (FocusLeftForGood(event))
        Exited();
}

// ---------------------------------------------------------------- combo boxes

TDBComboBase::TDBComboBase(QWidget* parent) : QComboBox(parent), TDBFieldControl(static_cast<QWidget&>(*this)) {}

void TDBComboBase::showPopup()
{
    if (!Blocked())
        QComboBox::showPopup();
}

void TDBComboBase::keyPressEvent(QKeyEvent* event)
{
    if (Blocked() && !isEditable()) {
        event->ignore();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void TDBComboBase::wheelEvent(QWheelEvent* event)
{
    if (Blocked()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

void TDBComboBase::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    if (FocusLeftForGood(event))
        Exited();
}

TDBComboBoxEh::TDBComboBoxEh(QWidget* parent) : TDBComboBase(parent)
{
    setEditable(true);
    ConnectLineEdit();
    connect(this, &QComboBox::activated, this, [this](int index) { Chosen(index); });
    Refresh();
}

void TDBComboBoxEh::ConnectLineEdit()
{
    if (!lineEdit() || lineEdit() == FConnectedEdit)
        return;
    FConnectedEdit = lineEdit();
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { UserInput(FModified); });
}

void TDBComboBoxEh::SetItems(const QStringList& items)
{
    {
        TLoadScope scope(*this);
        clear();
        addItems(items);
    }
    Refresh();
}

QStringList TDBComboBoxEh::Items() const
{
    QStringList items;
    for (int i = 0; i < count(); ++i)
        items << itemText(i);
    return items;
}

void TDBComboBoxEh::SetKeyItems(const QStringList& keys)
{
    FKeyItems = keys;
    {
        TLoadScope scope(*this);
        setEditable(keys.isEmpty());
        ConnectLineEdit();
    }
    Refresh();
}

void TDBComboBoxEh::LoadFromField()
{
    const TField* f = Field();
    if (FKeyItems.isEmpty()) {
        setEditText(f ? f->Text() : QString());
        setCurrentIndex(f ? findText(f->Text()) : -1);
        setEditText(f ? f->Text() : QString());
    } else {
        int found = -1;
        for (int i = 0; f && i < FKeyItems.size() && found < 0; ++i)
            if (Matches(*f, FKeyItems[i]))
                found = i;
        setCurrentIndex(found < count() ? found : -1);
    }
    FModified = false;
}

void TDBComboBoxEh::ApplyReadOnly(bool readOnly)
{
    if (lineEdit())
        lineEdit()->setReadOnly(readOnly);
}

void TDBComboBoxEh::Chosen(int index)
{
    if (Loading() || index < 0)
        return;
    if (IsReadOnly() || !StartEdit()) {
        Refresh();
        return;
    }
    const bool ok = Write([&] {
        if (FKeyItems.isEmpty())
            Field()->SetText(itemText(index));
        else
            Field()->SetValue(FKeyItems.value(index));
    });
    FModified = false;
    if (!ok)
        Refresh();
    NotifyChange();
}

void TDBComboBoxEh::WritePending()
{
    Field()->SetText(currentText());
    FModified = false;
}

// ---------------------------------------------------------------- lookup combo box

class TDBLookupComboboxEh::TListLink : public TDataLink {
public:
    explicit TListLink(TDBLookupComboboxEh& box) : FBox(box) {}

protected:
    void ActiveChanged() override { FBox.RefillList(); }
    void DataSetChanged() override { FBox.RefillList(); }
    void LayoutChanged() override { FBox.RefillList(); }
    void RecordChanged(TField*) override {}

private:
    TDBLookupComboboxEh& FBox;
};

TDBLookupComboboxEh::TDBLookupComboboxEh(QWidget* parent) : TDBComboBase(parent), FListLink(std::make_unique<TListLink>(*this))
{
    connect(this, &QComboBox::activated, this, [this](int index) { Chosen(index); });
    Refresh();
}

TDBLookupComboboxEh::~TDBLookupComboboxEh() = default;

TDataSource* TDBLookupComboboxEh::ListSource() const { return FListLink->DataSource(); }

void TDBLookupComboboxEh::SetListSource(TDataSource* source)
{
    FListLink->SetDataSource(source);
    RefillList();
}

void TDBLookupComboboxEh::SetKeyField(const QString& name)
{
    FKeyField = name;
    RefillList();
}

void TDBLookupComboboxEh::SetListField(const QString& name)
{
    FListField = name;
    RefillList();
}

TDataSet* TDBLookupComboboxEh::ListDataSet() const
{
    if (TDataSet* ds = FListLink->DataSet())
        return ds;
    const TField* f = Field();
    return f && f->Lookup() ? f->LookupDataSet() : nullptr;
}

QString TDBLookupComboboxEh::EffectiveKeyField() const
{
    const TField* f = Field();
    return !FKeyField.isEmpty() || !f || !f->Lookup() ? FKeyField : f->LookupKeyFields();
}

QString TDBLookupComboboxEh::EffectiveListField() const
{
    const TField* f = Field();
    return !FListField.isEmpty() || !f || !f->Lookup() ? FListField : f->LookupResultField();
}

QStringList TDBLookupComboboxEh::DataKeyFields() const
{
    const TField* f = Field();
    if (f && f->Lookup())
        return SplitFieldNames(f->KeyFields());
    return {DataField()};
}

void TDBLookupComboboxEh::RefillList()
{
    const QVariant key = KeyValue();
    {
        TLoadScope scope(*this);
        clear();
        TDataSet* list = ListDataSet();
        const QStringList keyNames = SplitFieldNames(EffectiveKeyField());
        const QString listField = EffectiveListField();
        if (list && list->Active() && !keyNames.isEmpty() && list->FindField(listField)) {
            for (int r = 0, n = list->Rows().DisplayRowCount(); r < n; ++r) {
                TDataSet::TRecordScope rowScope(*list, r);
                QVariantList keys;
                for (const QString& k : keyNames)
                    keys << list->FieldByName(k).Value();
                addItem(list->FieldByName(listField).DisplayText(), keys.size() == 1 ? keys.front() : QVariant(keys));
            }
        }
    }
    if (DataSource())
        Refresh();
    else
        SetKeyValue(key);
}

QVariant TDBLookupComboboxEh::KeyValue() const
{
    return currentIndex() >= 0 ? itemData(currentIndex()) : QVariant();
}

void TDBLookupComboboxEh::SetKeyValue(const QVariant& value)
{
    int found = -1;
    for (int i = 0; i < count() && found < 0 && !value.isNull(); ++i) {
        const QVariant key = itemData(i);
        if (key.typeId() == QMetaType::QVariantList ? key == value : FieldValuesEqual(key, value))
            found = i;
    }
    TLoadScope scope(*this);
    setCurrentIndex(found);
}

void TDBLookupComboboxEh::LoadFromField()
{
    TDataSet* ds = DataSet();
    if (!Field() || !ds) {
        setCurrentIndex(-1);
        return;
    }
    QVariantList keys;
    for (const QString& k : DataKeyFields())
        if (const TField* f = ds->FindField(k))
            keys << f->Value();
    SetKeyValue(keys.size() == 1 ? keys.front() : QVariant(keys));
}

bool TDBLookupComboboxEh::Blocked() const
{
    return DataSource() && (FReadOnlyShown || IsReadOnly());
}

void TDBLookupComboboxEh::Chosen(int index)
{
    if (Loading())
        return;
    if (!DataSource()) {
        NotifyChange();
        return;
    }
    if (Blocked() || !StartEdit()) {
        Refresh();
        return;
    }
    const QVariant key = index >= 0 ? itemData(index) : QVariant();
    const bool ok = Write([&] {
        const QStringList names = DataKeyFields();
        const QVariantList values = names.size() == 1 ? QVariantList{key} : key.toList();
        for (int i = 0; i < names.size(); ++i)
            DataSet()->FieldByName(names[i]).SetValue(values.value(i));
    });
    if (!ok)
        Refresh();
    NotifyChange();
}

void TDBLookupComboboxEh::keyPressEvent(QKeyEvent* event)
{
    if (!Blocked() && (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace)) {
        // Emptied, unless the field must have a value.
        const TField* f = Field();
        if (!(f && f->Required())) {
            {
                TLoadScope scope(*this);
                setCurrentIndex(-1);
            }
            Chosen(-1);
        }
        return;
    }
    TDBComboBase::keyPressEvent(event);
}


// ---------------------------------------------------------------- radio group

TDBRadioGroupEh::TDBRadioGroupEh(QWidget* parent) : QGroupBox(parent), TDBFieldControl(static_cast<QWidget&>(*this))
{
    FButtons = new QButtonGroup(this);
    new QGridLayout(this);
    connect(FButtons, &QButtonGroup::idClicked, this, [this](int id) { Clicked(id); });
    Refresh();
}

void TDBRadioGroupEh::SetItems(const QStringList& items, int columns)
{
    for (QAbstractButton* b : FButtons->buttons()) {
        FButtons->removeButton(b);
        delete b;
    }
    auto* grid = static_cast<QGridLayout*>(layout());
    columns = std::max(columns, 1);
    const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        FButtons->addButton(b, i);
        grid->addWidget(b, i % std::max(rows, 1), i / std::max(rows, 1));
    }
    FItemValues = items;
    Refresh();
}

QStringList TDBRadioGroupEh::Items() const
{
    QStringList items;
    for (int i = 0; FButtons->button(i); ++i)
        items << FButtons->button(i)->text();
    return items;
}

void TDBRadioGroupEh::SetValues(const QStringList& values)
{
    FValues = values;
    Refresh();
}

int TDBRadioGroupEh::ItemIndex() const
{
    return FButtons->checkedId();
}

QString TDBRadioGroupEh::ValueOf(int index) const
{
    return FValues.isEmpty() ? FItemValues.value(index) : FValues.value(index);
}

void TDBRadioGroupEh::LoadFromField()
{
    const TField* f = Field();
    int found = -1;
    for (int i = 0; f && !f->IsNull() && found < 0 && FButtons->button(i); ++i)
        if (f->Text() == ValueOf(i) || Matches(*f, ValueOf(i)))
            found = i;
    FButtons->setExclusive(false);
    for (QAbstractButton* b : FButtons->buttons())
        b->setChecked(FButtons->id(b) == found);
    FButtons->setExclusive(true);
}

void TDBRadioGroupEh::Clicked(int index)
{
    if (Loading())
        return;
    if (!StartEdit()) {
        Refresh(); // read-only: the click is taken back
        return;
    }
    if (!Write([&] { Field()->SetValue(ValueOf(index)); }))
        Refresh();
    NotifyChange();
}

// ---------------------------------------------------------------- label

TDBTextEh::TDBTextEh(QWidget* parent) : QLabel(parent), TDBFieldControl(static_cast<QWidget&>(*this))
{
    Refresh();
}

void TDBTextEh::LoadFromField()
{
    const TField* f = Field();
    setText(f ? f->DisplayText() : QString());
}
