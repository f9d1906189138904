#pragma once
// How a data grid draws and edits its cells: the delegate hands painting
// to the grid and makes the cell editor that suits the column and field
// (a line edit for texts and numbers, a date edit, a drop-down of a pick
// list, a key list or a lookup list, a "…" button). Internal to the grid.

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <functional>

class TDBGridEh;
class TColumnEh;
class QToolButton;

// Converts typed text for a number field: "." and "," become the decimal
// separator of the program's format settings; other characters that
// cannot be part of a number are refused (empty result).
QString NumericKeyText(const QString& typed, bool isFloat);
// A key typed into a number edit: true when it was refused, or passed on
// (to passOn) with its text changed; false when it goes on as it is.
bool FilterNumericKey(QKeyEvent* event, bool isFloat, const std::function<void(QKeyEvent*)>& passOn);

// The line editor of a cell; for number fields it takes only what a
// number may hold, with the decimal separator of the program's format.
class TGridLineEditor : public QLineEdit {
    Q_OBJECT
public:
    TGridLineEditor(QWidget* parent, bool numeric, bool isFloat);
    // A "…" button at the right end.
    void AddEllipsis(std::function<void()> onClick);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool FNumeric;
    bool FFloat;
    QToolButton* FButton = nullptr;
};

// The drop-down editor of a cell: pick-list texts, key-list texts with
// their keys as item data, or the rows of a lookup list.
class TGridComboEditor : public QComboBox {
    Q_OBJECT
public:
    explicit TGridComboEditor(QWidget* parent) : QComboBox(parent) {}
};

// The date, time or date-and-time editor of a cell; its lowest value
// stands for an empty (Null) cell.
class TGridDateEditor : public QDateTimeEdit {
    Q_OBJECT
public:
    enum TKind { Date, Time, DateTime };
    TGridDateEditor(QWidget* parent, TKind kind);
    static QDateTime NullDateTime();
    QVariant Value() const;
    void SetValue(const QVariant& value);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    TKind FKind;
};

class TGridCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    TGridCellDelegate(TDBGridEh* grid, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    // What an editor holds, read once before it is written: the write may
    // destroy the editor.
    struct TTypedValue {
        enum TKind { Text, Date, EditableList, List };
        QVariant Value;
        QVariant Initial; // the value it held when it opened (or was last written)
        TKind Kind = Text;
        bool Chosen = true; // a list editor with an item chosen
    };
    static TTypedValue ReadEditor(QWidget* editor);
    // Writes a typed value; false when the field refused it.
    bool WriteTyped(const TTypedValue& typed, const QModelIndex& index) const;
    TDBGridEh* FGrid;
    // A write is under way: the box that refuses it takes the focus from
    // the editor, and Qt commits the editor again on that focus change.
    mutable bool FWriting = false;
};
