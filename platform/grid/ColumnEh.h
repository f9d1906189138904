#pragma once
// The columns of the data grid: a column shows one field with its title,
// footers, width limits, look and the way a cell takes input.
//
// What a column says about the data (field, title text, read-only, check
// box, key and pick lists, display format, alignment, tag) lives in the
// grid's table model, so that the model and every view agree on it; what
// it says about the view (width, visibility, colours, fonts, buttons,
// footers) lives here. A column belongs to its grid: the grid makes and
// frees it, and a column pointer stays valid until the column is deleted
// or the columns are rebuilt from the fields.

#include "platform/grid/GridTypes.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TDBGridEh;
class TColumnEh;
class TField;
struct TDBGridColumn;

// The title of a column. A caption with "|" ("Рецепт 1|Процент") is drawn
// on several levels when the grid uses multi-level titles; neighbouring
// columns with the same upper parts share one upper cell.
class TColumnTitleEh {
public:
    explicit TColumnTitleEh(TColumnEh& column) : FColumn(column) {}
    // The caption; empty: the field's display label.
    QString Caption() const;
    void SetCaption(const QString& caption);
    const QString& Hint() const { return FHint; }
    void SetHint(const QString& hint) { FHint = hint; }
    // Invalid: the grid's title colour.
    const QColor& Color() const { return FColor; }
    void SetColor(const QColor& color);
    // The grid's title font unless set.
    QFont Font() const;
    void SetFont(const QFont& font);
    bool FontSet() const { return FFont.has_value(); }
    Qt::Alignment Alignment() const { return FAlignment; }
    void SetAlignment(Qt::Alignment alignment);
    // The title acts as a button (a click moves the sort marker).
    bool TitleButton() const { return FTitleButton; }
    void SetTitleButton(bool on) { FTitleButton = on; }
    TSortMarkerEh SortMarker() const { return FSortMarker; }
    // Setting a marker by code changes no other column and sorts nothing.
    void SetSortMarker(TSortMarkerEh marker);
    // A click moves the marker none, up, down, none; with DownFirst
    // none, down, up, none.
    bool DownFirst() const { return FDownFirst; }
    void SetDownFirst(bool on) { FDownFirst = on; }
    // The marker a click moves to from the current one.
    TSortMarkerEh NextSortMarker() const;

private:
    TColumnEh& FColumn;
    QString FHint;
    QColor FColor;
    std::optional<QFont> FFont;
    Qt::Alignment FAlignment = Qt::AlignCenter;
    bool FTitleButton = false;
    TSortMarkerEh FSortMarker = smNoneEh;
    bool FDownFirst = false;
};

// One footer cell of a column (one per footer row of the grid).
class TColumnFooterEh {
public:
    TColumnFooterEh(TColumnEh& column, int row) : FColumn(column), FRow(row) {}
    TFooterValueType ValueType() const { return FValueType; }
    void SetValueType(TFooterValueType type);
    // The text of a static footer.
    const QString& Value() const { return FValue; }
    void SetValue(const QString& value);
    // The field summed or averaged; empty: the column's field.
    const QString& FieldName() const { return FFieldName; }
    void SetFieldName(const QString& name);
    // The format of a sum or an average ("#,##0.00"); empty: the field's.
    const QString& DisplayFormat() const { return FDisplayFormat; }
    void SetDisplayFormat(const QString& format);
    // Invalid: the grid's footer colour / font.
    const QColor& Color() const { return FColor; }
    void SetColor(const QColor& color);
    QFont Font() const;
    void SetFont(const QFont& font);
    bool FontSet() const { return FFont.has_value(); }
    // None: numbers to the right, texts to the left.
    Qt::Alignment Alignment() const { return FAlignment; }
    void SetAlignment(Qt::Alignment alignment);
    // The text the footer shows now (sums are worked out when asked).
    QString DisplayText() const;

private:
    TColumnEh& FColumn;
    int FRow;
    TFooterValueType FValueType = fvtNon;
    QString FValue;
    QString FFieldName;
    QString FDisplayFormat;
    QColor FColor;
    std::optional<QFont> FFont;
    Qt::Alignment FAlignment = {};
};

using TColumnCellParamsEvent = std::function<void(TColumnEh* column, bool editMode, TColCellParamsEh& params)>;
// handled: the button did its work (the grid then does nothing more).
using TColumnButtonClickEvent = std::function<void(TDBGridEh* grid, TColumnEh* column, bool& handled)>;

class TColumnEh {
public:
    TColumnEh(TDBGridEh& grid, int index);
    ~TColumnEh();
    TColumnEh(const TColumnEh&) = delete;
    TColumnEh& operator=(const TColumnEh&) = delete;

    TDBGridEh* Grid() const { return &FGrid; }
    // Position in the grid's Columns (its logical index in the view).
    int Index() const { return FIndex; }

    // ---- The data side (kept in the grid's table model)
    QString FieldName() const;
    void SetFieldName(const QString& name);
    // The bound field of the grid's dataset, or none.
    TField* Field() const;
    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);
    Qt::Alignment Alignment() const;
    void SetAlignment(Qt::Alignment alignment);
    // Check boxes: checked when the field holds the first key of the key
    // list (else true / 1), unchecked stores the second (else false / 0).
    bool Checkboxes() const;
    void SetCheckboxes(bool on);
    // With a key list the field holds keys and the cell shows the pick
    // text at the same position; a pick list alone offers values.
    QStringList KeyList() const;
    void SetKeyList(const QStringList& keys);
    QStringList PickList() const;
    void SetPickList(const QStringList& items);
    QString DisplayFormat() const;
    void SetDisplayFormat(const QString& format);
    int Tag() const;
    void SetTag(int tag);

    // ---- The view side
    TColumnTitleEh& Title() { return FTitle; }
    const TColumnTitleEh& Title() const { return FTitle; }
    int Width() const { return FWidth; }
    void SetWidth(int width);
    // 0: no limit. A minimum equal to the maximum fixes the width.
    int MinWidth() const { return FMinWidth; }
    void SetMinWidth(int width);
    int MaxWidth() const { return FMaxWidth; }
    void SetMaxWidth(int width);
    bool Visible() const { return FVisible; }
    void SetVisible(bool visible);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool on);
    // "…" at the end of a text that does not fit.
    bool EndEllipsis() const { return FEndEllipsis; }
    void SetEndEllipsis(bool on) { FEndEllipsis = on; }
    // A cell's full text as its tooltip when it does not fit.
    bool ToolTips() const { return FToolTips; }
    void SetToolTips(bool on) { FToolTips = on; }
    TColumnButtonStyleEh ButtonStyle() const { return FButtonStyle; }
    void SetButtonStyle(TColumnButtonStyleEh style);
    // The button shows on the current cell, not only while editing.
    bool AlwaysShowEditButton() const { return FAlwaysShowEditButton; }
    void SetAlwaysShowEditButton(bool on);
    // Invalid: the grid's colour / font.
    const QColor& Color() const { return FColor; }
    void SetColor(const QColor& color);
    QFont Font() const;
    void SetFont(const QFont& font);
    // Numbers typed into the cell must lie within the range (when Max > Min).
    double MinValue() const { return FMinValue; }
    double MaxValue() const { return FMaxValue; }
    void SetRange(double minValue, double maxValue) { FMinValue = minValue; FMaxValue = maxValue; }
    int DropDownRows() const { return FDropDownRows; }
    void SetDropDownRows(int rows) { FDropDownRows = rows; }

    // ---- Footers: one per footer row of the grid.
    TColumnFooterEh& Footer() { return Footers(0); }
    TColumnFooterEh& Footers(int row);
    int FooterCount() const { return static_cast<int>(FFooters.size()); }

    // The button of the cell: ellipsis, drop-down or none (Auto resolved).
    TColumnButtonStyleEh EffectiveButtonStyle() const;

    TColumnCellParamsEvent OnGetCellParams;
    TColumnButtonClickEvent OnEditButtonClick;
    // Set: an item chosen from the cell's drop-down list counts at once,
    // its value is written into the row before this runs (not only when
    // the cell is left).
    std::function<void(TDBGridEh* grid, TColumnEh* column)> OnListChoice;

private:
    friend class TDBGridEh;
    friend class TColumnsEh;
    friend class TColumnTitleEh;
    friend class TColumnFooterEh;
    TDBGridColumn& Data() const;
    void DataChanged();
    void Invalidate();
    int ClampWidth(int width) const;

    TDBGridEh& FGrid;
    int FIndex;
    TColumnTitleEh FTitle{*this};
    std::vector<std::unique_ptr<TColumnFooterEh>> FFooters;
    int FWidth = 64;
    int FMinWidth = 0;
    int FMaxWidth = 0;
    bool FVisible = true;
    bool FWordWrap = false;
    bool FEndEllipsis = true;
    bool FToolTips = true; // a cut text shows whole in its tooltip
    TColumnButtonStyleEh FButtonStyle = cbsAuto;
    bool FAlwaysShowEditButton = false;
    QColor FColor;
    std::optional<QFont> FFont;
    double FMinValue = 0;
    double FMaxValue = 0;
    int FDropDownRows = 16;
};

// The columns of a grid. Without columns added by code the grid shows one
// column per visible field (made again whenever the fields change); adding
// a column switches to the caller's columns.
class TColumnsEh {
public:
    explicit TColumnsEh(TDBGridEh& grid) : FGrid(grid) {}
    int Count() const { return static_cast<int>(FList.size()); }
    TColumnEh* operator[](int index) const { return FList.at(static_cast<size_t>(index)).get(); }
    TColumnEh* Items(int index) const { return (*this)[index]; }
    TColumnEh* Add(const QString& fieldName = {});
    TColumnEh* Insert(int position, const QString& fieldName = {});
    void Delete(int index);
    void Clear();
    // Back to one column per visible field.
    void RebuildFromFields();
    // The columns made from the fields become the caller's, so that adding
    // one keeps them.
    void Customize();
    // The first column bound to the field (case-insensitive), or none.
    TColumnEh* FindByField(const QString& fieldName) const;
    // Changes between the two repaint and re-lay the grid once.
    void BeginUpdate();
    void EndUpdate();
    auto begin() const { return FList.begin(); }
    auto end() const { return FList.end(); }

private:
    friend class TDBGridEh;
    TDBGridEh& FGrid;
    std::vector<std::unique_ptr<TColumnEh>> FList;
};
