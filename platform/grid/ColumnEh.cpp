#include "platform/grid/ColumnEh.h"

#include "platform/base/Format.h"
#include "platform/dataset/DataSetTableModel.h"
#include "platform/grid/DBGridEh.h"

#include <algorithm>

// ---------------------------------------------------------------- title

QString TColumnTitleEh::Caption() const
{
    return FColumn.FGrid.Model()->headerData(FColumn.Index(), Qt::Horizontal).toString();
}

void TColumnTitleEh::SetCaption(const QString& caption)
{
    FColumn.Data().Title = caption;
    FColumn.FGrid.Model()->ColumnsChanged(FColumn.Index());
    FColumn.FGrid.updateGeometries(); // the number of title levels may change
}

void TColumnTitleEh::SetColor(const QColor& color)
{
    if (FColor == color)
        return;
    FColor = color;
    FColumn.Invalidate();
}

QFont TColumnTitleEh::Font() const
{
    return FFont.value_or(FColumn.FGrid.Titles().TitleFont());
}

void TColumnTitleEh::SetFont(const QFont& font)
{
    FFont = font;
    FColumn.Invalidate();
}

void TColumnTitleEh::SetAlignment(Qt::Alignment alignment)
{
    FAlignment = alignment;
    FColumn.Invalidate();
}

void TColumnTitleEh::SetSortMarker(TSortMarkerEh marker)
{
    if (FSortMarker == marker)
        return;
    FSortMarker = marker;
    auto& order = FColumn.FGrid.FSorting.FSortOrder;
    order.erase(std::remove(order.begin(), order.end(), &FColumn), order.end());
    if (marker != smNoneEh)
        order.push_back(&FColumn);
    FColumn.Invalidate();
}

TSortMarkerEh TColumnTitleEh::NextSortMarker() const
{
    const TSortMarkerEh first = FDownFirst ? smDownEh : smUpEh;
    const TSortMarkerEh second = FDownFirst ? smUpEh : smDownEh;
    if (FSortMarker == smNoneEh)
        return first;
    return FSortMarker == first ? second : smNoneEh;
}

// ---------------------------------------------------------------- footer

void TColumnFooterEh::SetValueType(TFooterValueType type)
{
    FValueType = type;
    FColumn.FGrid.Footer().RecalcFooters();
}

void TColumnFooterEh::SetValue(const QString& value)
{
    if (FValue == value)
        return;
    FValue = value;
    FColumn.Invalidate();
}

void TColumnFooterEh::SetFieldName(const QString& name)
{
    FFieldName = name;
    FColumn.FGrid.Footer().RecalcFooters();
}

void TColumnFooterEh::SetDisplayFormat(const QString& format)
{
    FDisplayFormat = format;
    FColumn.Invalidate();
}

void TColumnFooterEh::SetColor(const QColor& color)
{
    FColor = color;
    FColumn.Invalidate();
}

QFont TColumnFooterEh::Font() const
{
    return FFont.value_or(FColumn.FGrid.Footer().FooterFont());
}

void TColumnFooterEh::SetFont(const QFont& font)
{
    FFont = font;
    FColumn.Invalidate();
}

void TColumnFooterEh::SetAlignment(Qt::Alignment alignment)
{
    FAlignment = alignment;
    FColumn.Invalidate();
}

QString TColumnFooterEh::DisplayText() const
{
    switch (FValueType) {
    case fvtStaticText:
        return FValue;
    case fvtCount: {
        const QVariant v = FColumn.FGrid.Footer().FooterValue(FColumn.Index(), FRow);
        return v.isNull() ? QString() : QString::number(v.toLongLong());
    }
    case fvtSum:
    case fvtAvg: {
        const QVariant v = FColumn.FGrid.Footer().FooterValue(FColumn.Index(), FRow);
        if (v.isNull())
            return {};
        if (!FDisplayFormat.isEmpty())
            return FormatFloat(FDisplayFormat, v.toDouble());
        const TDataSet* ds = FColumn.FGrid.DataSet();
        const TField* f = ds ? ds->FindField(FFieldName.isEmpty() ? FColumn.FieldName() : FFieldName) : nullptr;
        if (f && !f->DisplayFormat().isEmpty())
            return FormatFloat(f->DisplayFormat(), v.toDouble());
        return FloatToStr(v.toDouble());
    }
    case fvtNon:
        break;
    }
    return {};
}

// ---------------------------------------------------------------- column

TColumnEh::TColumnEh(TDBGridEh& grid, int index) : FGrid(grid), FIndex(index) {}

TColumnEh::~TColumnEh()
{
    auto& order = FGrid.FSorting.FSortOrder;
    order.erase(std::remove(order.begin(), order.end(), this), order.end());
}

TDBGridColumn& TColumnEh::Data() const
{
    return FGrid.Model()->Column(FIndex);
}

void TColumnEh::DataChanged()
{
    FGrid.Model()->ColumnsChanged(FIndex);
    Invalidate();
}

void TColumnEh::Invalidate()
{
    FGrid.InvalidateAll();
}

QString TColumnEh::FieldName() const { return Data().FieldName; }

void TColumnEh::SetFieldName(const QString& name)
{
    Data().FieldName = name;
    DataChanged();
    FGrid.Footer().RecalcFooters();
}

TField* TColumnEh::Field() const { return FGrid.Model()->ColumnField(FIndex); }

bool TColumnEh::ReadOnly() const { return Data().ReadOnly; }

void TColumnEh::SetReadOnly(bool readOnly)
{
    Data().ReadOnly = readOnly;
    DataChanged();
}

Qt::Alignment TColumnEh::Alignment() const { return Data().Alignment; }

void TColumnEh::SetAlignment(Qt::Alignment alignment)
{
    Data().Alignment = alignment;
    DataChanged();
}

bool TColumnEh::Checkboxes() const { return Data().CheckBox; }

void TColumnEh::SetCheckboxes(bool on)
{
    TDBGridColumn& d = Data();
    d.CheckBox = on;
    if (d.KeyList.size() >= 2) {
        d.CheckedValue = d.KeyList[0];
        d.UncheckedValue = d.KeyList[1];
    } else if (const TField* f = Field(); f && f->DataType() == ftBoolean) {
        d.CheckedValue = true;
        d.UncheckedValue = false;
    } else {
        d.CheckedValue = 1;
        d.UncheckedValue = 0;
    }
    DataChanged();
}

QStringList TColumnEh::KeyList() const { return Data().KeyList; }

void TColumnEh::SetKeyList(const QStringList& keys)
{
    Data().KeyList = keys;
    if (Data().CheckBox)
        SetCheckboxes(true); // the check values follow the keys
    DataChanged();
}

QStringList TColumnEh::PickList() const { return Data().PickList; }

void TColumnEh::SetPickList(const QStringList& items)
{
    Data().PickList = items;
    DataChanged();
}

QString TColumnEh::DisplayFormat() const { return Data().DisplayFormat; }

void TColumnEh::SetDisplayFormat(const QString& format)
{
    Data().DisplayFormat = format;
    DataChanged();
}

int TColumnEh::Tag() const { return Data().Tag; }

void TColumnEh::SetTag(int tag) { Data().Tag = tag; }

int TColumnEh::ClampWidth(int width) const
{
    if (FMaxWidth > 0)
        width = std::min(width, FMaxWidth);
    return std::max({width, FMinWidth, 0});
}

void TColumnEh::SetWidth(int width)
{
    FWidth = ClampWidth(width);
    FGrid.ApplyColumnGeometry(this);
}

void TColumnEh::SetMinWidth(int width)
{
    FMinWidth = std::max(width, 0);
    SetWidth(FWidth);
}

void TColumnEh::SetMaxWidth(int width)
{
    FMaxWidth = std::max(width, 0);
    SetWidth(FWidth);
}

void TColumnEh::SetVisible(bool visible)
{
    if (FVisible == visible)
        return;
    FVisible = visible;
    FGrid.ApplyColumnGeometry(this);
}

void TColumnEh::SetWordWrap(bool on)
{
    FWordWrap = on;
    Invalidate();
}

void TColumnEh::SetButtonStyle(TColumnButtonStyleEh style)
{
    FButtonStyle = style;
    Invalidate();
}

void TColumnEh::SetAlwaysShowEditButton(bool on)
{
    FAlwaysShowEditButton = on;
    Invalidate();
}

void TColumnEh::SetColor(const QColor& color)
{
    FColor = color;
    Invalidate();
}

QFont TColumnEh::Font() const
{
    return FFont.value_or(FGrid.font());
}

void TColumnEh::SetFont(const QFont& font)
{
    FFont = font;
    Invalidate();
}

TColumnFooterEh& TColumnEh::Footers(int row)
{
    row = std::max(row, 0);
    while (static_cast<int>(FFooters.size()) <= row)
        FFooters.push_back(std::make_unique<TColumnFooterEh>(*this, static_cast<int>(FFooters.size())));
    return *FFooters[static_cast<size_t>(row)];
}

TColumnButtonStyleEh TColumnEh::EffectiveButtonStyle() const
{
    if (FButtonStyle != cbsAuto)
        return FButtonStyle;
    const TField* f = Field();
    if (Checkboxes())
        return cbsNone;
    if (!KeyList().isEmpty() || !PickList().isEmpty() || (f && f->Lookup()))
        return cbsDropDown;
    return cbsNone;
}

// ---------------------------------------------------------------- collection

TColumnEh* TColumnsEh::Add(const QString& fieldName)
{
    return Insert(FGrid.Model()->HasOwnColumns() ? Count() : 0, fieldName);
}

TColumnEh* TColumnsEh::Insert(int position, const QString& fieldName)
{
    TDataSetTableModel* model = FGrid.Model();
    position = std::clamp(position, 0, model->HasOwnColumns() ? Count() : 0);
    model->InsertColumn(position, fieldName);
    // The grid made the column object when the model announced the column.
    TColumnEh* column = (*this)[position];
    column->SetWidth(column->Width());
    return column;
}

void TColumnsEh::Delete(int index)
{
    FGrid.Model()->RemoveColumn(index);
}

void TColumnsEh::Clear()
{
    TDataSetTableModel* model = FGrid.Model();
    while (model->columnCount() > 0 && model->HasOwnColumns())
        model->RemoveColumn(model->columnCount() - 1);
}

void TColumnsEh::RebuildFromFields()
{
    FGrid.Model()->ClearColumns();
}

void TColumnsEh::Customize()
{
    FGrid.Model()->KeepColumns();
}

TColumnEh* TColumnsEh::FindByField(const QString& fieldName) const
{
    for (const auto& c : FList)
        if (c->FieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
            return c.get();
    return nullptr;
}

void TColumnsEh::BeginUpdate()
{
    ++FGrid.FUpdateCount;
    FGrid.setUpdatesEnabled(false);
}

void TColumnsEh::EndUpdate()
{
    if (FGrid.FUpdateCount == 0 || --FGrid.FUpdateCount > 0)
        return;
    FGrid.setUpdatesEnabled(true);
    FGrid.ColumnsStructureChanged();
}
