/*
 * Creates, fills, reads and writes the in-place editors of the grid's cells, and hands painting,
 * checkbox toggles and special keys to the grid. The view first calls createEditor, which picks a
 * widget from the column and its field, then setEditorData, which loads the row's value and
 * remembers it as a property of the widget. setModelData later compares the widget with that
 * property and writes only a difference. It reads the editor into a plain struct first, because
 * the write itself may destroy the widget or the delegate.
 */
#include "platform/grid/GridDelegate.h"

#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "platform/grid/DBGridEh.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>

namespace {

// Dynamic property holding the editor's content as loaded or last written. Its presence also tells
// setEditorData that the editor has been filled already.
const char* const kInitialValue = "gridInitialValue";

bool IsDateType(TFieldType t)
{
    return t == ftDate || t == ftTime || t == ftDateTime || t == ftTimeStamp;
}

// What the editor holds now, in the form its written value is compared in.
QVariant EditorValue(QWidget* editor)
{
    // A fixed list yields the key stored with the chosen item, an editable one its text. With no
    // item chosen, or with an emptied date, the null value becomes an empty string on return.
    QVariant v;
    if (auto* date = qobject_cast<TGridDateEditor*>(editor))
        v = date->Value();
    else if (auto* combo = qobject_cast<QComboBox*>(editor))
        v = combo->isEditable() ? QVariant(combo->currentText())
                                : (combo->currentIndex() >= 0 ? combo->itemData(combo->currentIndex()) : QVariant());
    else if (auto* line = qobject_cast<QLineEdit*>(editor))
        v = line->text();
    // An empty value is a valid property too, so that it counts as set.
    return v.isNull() ? QVariant(QStringLiteral("")) : v;
}

} // namespace

// Returns the text to insert for a typed character: the same text, a replacement, or nothing when
// the key is refused. Text that is not exactly one character long passes unchanged. With a decimal
// comma in the format settings, "." in a float field becomes ",", while in an integer field it
// gives an empty result.
QString NumericKeyText(const QString& typed, bool isFloat)
{
    if (typed.size() != 1)
        return typed;
    const QChar c = typed[0];
    if (c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('+'))
        return typed;
    if (!isFloat)
        return {};
    if (c == QLatin1Char('.') || c == QLatin1Char(','))
        return QString(FormatSettings().DecimalSeparator);
    if (c == QLatin1Char('e') || c == QLatin1Char('E'))
        return typed;
    return {};
}

// True means the key has been dealt with, either dropped or passed on in a replaced form, and the
// caller must not handle it again. False means the original event should go its normal way.
bool FilterNumericKey(QKeyEvent* event, bool isFloat, const std::function<void(QKeyEvent*)>& passOn)
{
    const QString text = event->text();
    // Backspace and other control characters, as well as Ctrl and Alt combinations, are not typed
    // text and must stay usable for editing and shortcuts.
    if (text.size() != 1 || !text[0].isPrint() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const QString accepted = NumericKeyText(text, isFloat);
    if (accepted == text)
        return false;
    if (!accepted.isEmpty()) {
        // The replacement lives on the stack, so passOn has to use it before returning and must
        // not queue it.
        QKeyEvent replaced(event->type(), event->key(), event->modifiers(), accepted);
        passOn(&replaced);
    }
    return true;
}

// ---------------------------------------------------------------- editors

TGridLineEditor::TGridLineEditor(QWidget* parent, bool numeric, bool isFloat)
    : QLineEdit(parent), FNumeric(numeric), FFloat(isFloat)
{
    setFrame(false);
}

void TGridLineEditor::AddEllipsis(std::function<void()> onClick)
{
    FButton = new QToolButton(this);
    FButton->setText(QStringLiteral("…"));
    FButton->setCursor(Qt::ArrowCursor);
    // Clicking the button must not take the focus from the line, since losing focus can close an
    // in-place editor.
    FButton->setFocusPolicy(Qt::NoFocus);
    connect(FButton, &QToolButton::clicked, this, [onClick = std::move(onClick)] { onClick(); });
    // Keeps the text clear of the button, which is 17 pixels wide, with one pixel between them.
    setTextMargins(0, 0, 18, 0);
}

void TGridLineEditor::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    if (FButton)
        FButton->setGeometry(width() - 17, 0, 17, height());
}

void TGridLineEditor::keyPressEvent(QKeyEvent* event)
{
    if (FNumeric && FilterNumericKey(event, FFloat, [this](QKeyEvent* e) { QLineEdit::keyPressEvent(e); }))
        return;
    QLineEdit::keyPressEvent(event);
}

TGridDateEditor::TGridDateEditor(QWidget* parent, TKind kind) : QDateTimeEdit(parent), FKind(kind)
{
    setFrame(false);
    setMinimumDateTime(NullDateTime());
    // Qt shows this text instead of the date when the value equals the minimum, which is how an
    // empty value appears blank. It is a space because an empty text would switch the feature off.
    setSpecialValueText(QStringLiteral(" "));
    switch (kind) {
    case Date:
        setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        setCalendarPopup(true);
        break;
    case Time:
        setDisplayFormat(QStringLiteral("hh:mm:ss"));
        break;
    case DateTime:
        setDisplayFormat(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
        setCalendarPopup(true);
        break;
    }
}

// QDateTimeEdit has no null value of its own, so this moment stands for one. The minimum, Value(),
// SetValue() and the clearing keys all have to use the same moment, or an emptied editor would
// show or return a real date.
QDateTime TGridDateEditor::NullDateTime()
{
    return QDateTime(QDate(1752, 9, 14), QTime(0, 0));
}

QVariant TGridDateEditor::Value() const
{
    // Tested before the kind is looked at, so that an empty editor gives a null value for dates,
    // times and timestamps alike.
    if (dateTime() == NullDateTime())
        return {};
    switch (FKind) {
    case Date:
        return date();
    case Time:
        return time();
    case DateTime:
        return dateTime();
    }
    return {};
}

void TGridDateEditor::SetValue(const QVariant& value)
{
    if (value.isNull()) {
        setDateTime(NullDateTime());
        return;
    }
    // A time gets an arbitrary date later than the empty moment, so midnight becomes 2000-01-01
    // 00:00:00 and is not mistaken for no value. Value() drops the date again for the Time kind.
    if (value.typeId() == QMetaType::QTime)
        setDateTime(QDateTime(QDate(2000, 1, 1), value.toTime()));
    else if (value.typeId() == QMetaType::QDate)
        setDateTime(value.toDate().startOfDay());
    else
        setDateTime(value.toDateTime());
}

void TGridDateEditor::keyPressEvent(QKeyEvent* event)
{
    // Delete or Backspace over the whole text empties the value.
    if ((event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) && lineEdit()->selectedText() == text()) {
        setDateTime(NullDateTime());
        return;
    }
    QDateTimeEdit::keyPressEvent(event);
}

// ---------------------------------------------------------------- delegate

TGridCellDelegate::TGridCellDelegate(TDBGridEh* grid, QObject* parent) : QStyledItemDelegate(parent), FGrid(grid) {}

void TGridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    FGrid->PaintCell(painter, option.rect, index, option.state & QStyle::State_HasFocus);
}

QSize TGridCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // The height follows the grid's lines per row plus 6 pixels of padding: two lines of a font 16
    // pixels high give 2 * 16 + 6 = 38.
    return QSize(64, option.fontMetrics.height() * FGrid->RowLines() + 6);
}

// The tests run from the most specific to the most general: key list, lookup field, pick list,
// date type, then a plain line. A column with both a key list and a pick list therefore gets a
// fixed list. A null result means that the cell has no editor.
QWidget* TGridCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    if (index.column() >= FGrid->Columns().Count())
        return nullptr;
    TColumnEh* column = FGrid->Columns()[index.column()];
    TField* f = column->Field();
    // Checkbox cells are toggled in editorEvent and never get a widget.
    if (!f || column->Checkboxes())
        return nullptr;
    QWidget* editor = nullptr;
    if (!column->KeyList().isEmpty()) {
        auto* combo = new TGridComboEditor(parent);
        const QStringList keys = column->KeyList(), picks = column->PickList();
        // The shown text falls back to the key when the pick list is shorter: keys 1, 2, 3 with
        // picks A, B give the items A, B and 3, carrying the data 1, 2 and 3.
        for (int i = 0; i < keys.size(); ++i)
            combo->addItem(picks.value(i, keys[i]), keys[i]);
        editor = combo;
    } else if (f->Lookup() && f->LookupDataSet()) {
        auto* combo = new TGridComboEditor(parent);
        TDataSet* list = f->LookupDataSet();
        const QStringList keyNames = SplitFieldNames(f->LookupKeyFields());
        // A closed lookup dataset leaves the list empty instead of failing on its rows.
        if (list->Active())
            for (int r = 0, n = list->Rows().DisplayRowCount(); r < n; ++r) {
                TDataSet::TRecordScope scope(*list, r);
                QVariantList keys;
                for (const QString& k : keyNames)
                    keys << list->FieldByName(k).Value();
                // A single key is stored as it is, several as a list, for example 7 or (7, 2).
                // setEditorData builds the row's current key in the same form, otherwise no item
                // would match.
                combo->addItem(list->FieldByName(f->LookupResultField()).DisplayText(),
                               keys.size() == 1 ? keys.front() : QVariant(keys));
            }
        editor = combo;
    } else if (!column->PickList().isEmpty()) {
        auto* combo = new TGridComboEditor(parent);
        combo->setEditable(true);
        combo->addItems(column->PickList());
        editor = combo;
    } else if (IsDateType(f->DataType())) {
        const auto kind = f->DataType() == ftDate ? TGridDateEditor::Date
            : f->DataType() == ftTime           ? TGridDateEditor::Time
                                                : TGridDateEditor::DateTime;
        editor = new TGridDateEditor(parent, kind);
    } else {
        const bool numeric = IsIntegerFieldType(f->DataType()) || IsFloatFieldType(f->DataType());
        // The key filter is left off when the field has its own OnSetText, because that handler
        // may accept text that is not a number.
        auto* line = new TGridLineEditor(parent, numeric && !f->OnSetText, IsFloatFieldType(f->DataType()));
        // The length limit applies only to string fields with a known size; blobs and fields of
        // size 0 stay unlimited.
        if (IsStringFieldType(f->DataType()) && f->Size() > 0 && !f->IsBlob())
            line->setMaxLength(f->Size());
        if (column->EffectiveButtonStyle() == cbsEllipsis) {
            QPointer<TDBGridEh> grid(FGrid);
            line->AddEllipsis([grid, column] {
                if (grid)
                    grid->EditButtonClicked(column);
            });
        }
        editor = line;
    }
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        combo->setFrame(false);
        // The list always has room for at least one item, even if the column asks for zero or
        // fewer rows.
        combo->setMaxVisibleItems(std::max(column->DropDownRows(), 1));
        if (column->OnListChoice && !combo->isEditable()) {
            QPointer<TDBGridEh> grid(FGrid);
            // activated is emitted only for a choice by the user, so the setCurrentIndex call in
            // setEditorData does not trigger a commit.
            connect(combo, &QComboBox::activated, combo, [grid, combo, column] {
                // The handler runs only if the grid still exists, this combo is still its open
                // editor and the commit succeeded. A refused value thus never reaches
                // OnListChoice.
                if (!grid || grid->InplaceEditor() != combo || !grid->CommitEditor())
                    return;
                // Written: leaving the cell later writes nothing more.
                combo->setProperty(kInitialValue, EditorValue(combo));
                if (column->OnListChoice)
                    column->OnListChoice(grid, column);
            });
        }
    }
    editor->setFont(column->Font());
    // Registers the editor with the grid, before the view calls setEditorData; destroyEditor is
    // the counterpart. The cast is needed because Qt declares createEditor const.
    FGrid->EditorOpened(editor, index, const_cast<TGridCellDelegate*>(this));
    return editor;
}

void TGridCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // Only when the editor opens: a later change of the row must not
    // overwrite what the user is typing.
    if (editor->property(kInitialValue).isValid())
        return;
    TDataSet* ds = FGrid->DataSet();
    // The model's row is not the dataset's display row, so it has to be mapped. Returning on a
    // negative result leaves the property unset, and a later call can still fill the editor.
    const int displayRow = FGrid->Model()->DisplayRowOf(index.row());
    if (!ds || displayRow < 0)
        return;
    TColumnEh* column = FGrid->Columns()[index.column()];
    TField* f = column->Field();
    TDataSet::TRecordScope scope(*ds, displayRow);
    if (auto* date = qobject_cast<TGridDateEditor*>(editor)) {
        date->SetValue(f->Value());
    } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        if (combo->isEditable()) {
            combo->setEditText(f->Text());
        } else {
            QVariant current;
            if (f->Lookup()) {
                QVariantList keys;
                for (const QString& k : SplitFieldNames(f->KeyFields()))
                    keys << ds->FieldByName(k).Value();
                // For a lookup field the row is matched by its key fields, not by the lookup
                // field's own value, in the same one-or-list form as the item data.
                current = keys.size() == 1 ? keys.front() : QVariant(keys);
            } else {
                current = f->Value();
            }
            int found = -1;
            for (int i = 0; i < combo->count() && found < 0; ++i) {
                const QVariant key = combo->itemData(i);
                // Both sides are coerced to the field's type, so a key kept as the text "1"
                // matches an integer 1. A key that cannot be converted throws and is passed over,
                // leaving the remaining items to be tried.
                try {
                    if (!current.isNull() && (f->Lookup() ? key == current : f->Coerce(key) == f->Coerce(current)))
                        found = i;
                } catch (const std::exception&) {
                }
            }
            // The first match wins. A null or unlisted value leaves -1, meaning nothing is chosen,
            // and WriteTyped then writes nothing.
            combo->setCurrentIndex(found);
        }
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(FGrid->Model()->ColumnEditText(index.column()));
        // With everything selected, the first typed character replaces the old text.
        line->selectAll();
    }
    // Has to come after the widget is filled. The starting value is read back from the widget
    // rather than taken from the field, so a difference in format or type alone does not count as
    // an edit.
    editor->setProperty(kInitialValue, EditorValue(editor));
}

// Gathers everything WriteTyped needs, so that the write does not depend on the widget staying
// alive.
TGridCellDelegate::TTypedValue TGridCellDelegate::ReadEditor(QWidget* editor)
{
    TTypedValue typed;
    typed.Value = EditorValue(editor);
    typed.Initial = editor->property(kInitialValue);
    if (qobject_cast<TGridDateEditor*>(editor)) {
        typed.Kind = TTypedValue::Date;
    } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        typed.Kind = combo->isEditable() ? TTypedValue::EditableList : TTypedValue::List;
        typed.Chosen = combo->currentIndex() >= 0;
    }
    return typed;
}

// Returns true when the value was written or there was nothing to write, and false when it was
// refused.
bool TGridCellDelegate::WriteTyped(const TTypedValue& typed, const QModelIndex& index) const
{
    TDataSetTableModel* model = FGrid->Model();
    TColumnEh* column = FGrid->Columns()[index.column()];
    TField* f = column->Field();
    const QVariant& value = typed.Value;
    if (!f || value == typed.Initial)
        return true; // nothing typed: the row is left as it is
    switch (typed.Kind) {
    case TTypedValue::Date:
        // An emptied date arrives here as the empty string from EditorValue and is passed to the
        // model as a null value.
        return model->setData(index, value.typeId() == QMetaType::QString ? QVariant() : value, Qt::EditRole);
    case TTypedValue::EditableList:
        return model->setData(index, value, Qt::EditRole);
    case TTypedValue::List:
        if (!typed.Chosen)
            return true;
        // The data of a lookup item is the key rather than the displayed text, so it goes to the
        // model under a role of its own.
        return model->setData(index, value, f->Lookup() ? TDataSetTableModel::LookupKeyRole : Qt::EditRole);
    case TTypedValue::Text:
        break;
    }
    const QString text = value.toString();
    // Limits count only when the maximum is above the minimum, so equal bounds mean no limit, and
    // blank text is not checked. With bounds 1 and 10, "10" passes while "12" is reported and not
    // written.
    if (column->MaxValue() > column->MinValue() && !text.trimmed().isEmpty()) {
        try {
            const double v = f->Coerce(text).toDouble();
            if (v < column->MinValue() || v > column->MaxValue())
                throw EInputRefused(Fmt(GridText("Значение %s вне допустимого диапазона от %s до %s."), text,
                                         FloatToStr(column->MinValue()), FloatToStr(column->MaxValue())));
        } catch (const std::exception& e) {
            // Text that Coerce cannot convert ends up here too, so it is reported in the same way
            // as a value out of range.
            ReportDataError(model->OnEditError, e);
            return false;
        }
    }
    return model->setData(index, text, Qt::EditRole);
}

void TGridCellDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    if (FWriting)
        return; // one write, one box
    // The write may post the row, and a post or a question asked on the way
    // may close and destroy the editor, rebuild the rows or the frozen
    // columns (and this delegate with them): the editor is read before the
    // write, and nothing that may be gone is touched after it.
    const TTypedValue typed = ReadEditor(editor);
    const QPointer<QWidget> alive(editor);
    const QPointer<const TGridCellDelegate> self(this);
    const QPointer<TDBGridEh> grid(FGrid);
    FWriting = true;
    // Resets the flag on every way out, including an exception, but only if the delegate survived
    // the write.
    const auto writing = ScopeExit([self] {
        if (self)
            self->FWriting = false;
    });
    const bool ok = WriteTyped(typed, index);
    if (grid)
        grid->EditorWritten(ok);
    // After a failed write the old starting value stays, so the next attempt still sees a
    // difference and tries again instead of passing as unchanged.
    if (ok && alive) // what is written now is what a later write compares with
        alive->setProperty(kInitialValue, typed.Value);
}

void TGridCellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    editor->setGeometry(option.rect.adjusted(0, 0, 0, 0));
}

void TGridCellDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    // The grid is told first, while the widget still exists; the base class then disposes of it.
    FGrid->EditorReleased(editor);
    QStyledItemDelegate::destroyEditor(editor, index);
}

// Returning true marks the event as handled, which keeps the view from acting on it. Columns
// without checkboxes are left to the view's normal handling.
bool TGridCellDelegate::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                                    const QModelIndex& index)
{
    if (index.column() >= FGrid->Columns().Count() || !FGrid->Columns()[index.column()]->Checkboxes())
        return false;
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(event);
        // Only a left button released inside the cell toggles, so moving the mouse out before
        // letting go cancels the click.
        if (me->button() != Qt::LeftButton || !option.rect.contains(me->position().toPoint()))
            return false;
        FGrid->ToggleCheckBox(index);
        return true;
    }
    if (event->type() == QEvent::MouseButtonDblClick)
        return true; // a double click is two toggles, not an editor
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        FGrid->ToggleCheckBox(index);
        return true;
    }
    return false;
}

bool TGridCellDelegate::eventFilter(QObject* object, QEvent* event)
{
    // The grid sees each key press before the editor does, and a key it handles goes no further.
    if (event->type() == QEvent::KeyPress && FGrid->HandleKey(static_cast<QKeyEvent*>(event), true))
        return true;
    if (event->type() == QEvent::ShortcutOverride) {
        // Keys the grid handles while editing must reach it, not the window's shortcuts.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Delete
            || key == Qt::Key_Insert) {
            // Accepting the override makes Qt deliver the key as an ordinary key press, which then
            // comes back through the test above and reaches the grid.
            event->accept();
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
