#include "platform/grid/DBControls.h"

#include "platform/dataset/DataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/grid/GridTypes.h"

#include <QTimer>
#include <QWidget>

class TDBFieldControl::TLink : public TDataLink {
public:
    explicit TLink(TDBFieldControl& control) : FControl(control) {}

protected:
    void ActiveChanged() override { FControl.Refresh(); }
    void DataSetChanged() override { FControl.Refresh(); }
    void DataSetScrolled() override { FControl.Refresh(); }
    void LayoutChanged() override { FControl.Refresh(); }
    void EditingChanged() override { FControl.Refresh(); }
    void RecordChanged(TField* field) override
    {
        if (!field || field == FControl.Field())
            FControl.Refresh();
    }
    void UpdateData() override
    {
        // A post takes the control's pending input first; a refused value stops it.
        if (!FControl.UpdateRecord())
            Abort();
    }

private:
    TDBFieldControl& FControl;
};

TDBFieldControl::TDBFieldControl(QWidget& widget) : FWidget(widget), FLink(std::make_unique<TLink>(*this)) {}

TDBFieldControl::~TDBFieldControl() = default;

TDataSource* TDBFieldControl::DataSource() const { return FLink->DataSource(); }

void TDBFieldControl::SetDataSource(TDataSource* source)
{
    FLink->SetDataSource(source);
    Refresh();
}

void TDBFieldControl::SetDataField(const QString& name)
{
    FDataField = name;
    Refresh();
}

TDataSet* TDBFieldControl::DataSet() const { return FLink->DataSet(); }

TField* TDBFieldControl::Field() const
{
    TDataSet* ds = FLink->DataSet();
    return ds && FLink->Active() && !FDataField.isEmpty() ? ds->FindField(FDataField) : nullptr;
}

void TDBFieldControl::SetReadOnly(bool readOnly)
{
    FReadOnly = readOnly;
    ApplyReadOnly(IsReadOnly());
}

bool TDBFieldControl::IsReadOnly() const
{
    const TField* f = Field();
    const TDataSet* ds = FLink->DataSet();
    return FReadOnly || !f || f->ReadOnly() || f->Calculated() || !ds->CanModify();
}

void TDBFieldControl::Refresh()
{
    const TDataSet* ds = FLink->DataSet();
    // What the user is typing survives the dataset entering edit state.
    if (!(HasPending() && ds && ds->IsEditing())) {
        TLoadScope scope(*this);
        LoadFromField();
    }
    ApplyReadOnly(IsReadOnly());
}

bool TDBFieldControl::StartEdit()
{
    TDataSet* ds = FLink->DataSet();
    if (IsReadOnly() || !ds) {
        Refresh();
        return false;
    }
    if (ds->IsEditing() || RunReported([this] { FLink->DataSource()->Edit(); }, OnError))
        return true;
    Refresh();
    return false;
}

bool TDBFieldControl::Write(const std::function<void()>& write)
{
    return RunReported(write, OnError);
}

bool TDBFieldControl::UserInput(bool& modified)
{
    if (FLoading)
        return false;
    modified = true; // before the dataset enters edit state, so that the input survives it
    if (!StartEdit()) {
        modified = false;
        Refresh();
        return false;
    }
    NotifyChange();
    return true;
}

bool TDBFieldControl::UpdateRecord()
{
    TDataSet* ds = FLink->DataSet();
    if (!HasPending() || !Field() || !ds || !ds->IsEditing())
        return true;
    return Write([this] { WritePending(); });
}

void TDBFieldControl::NotifyChange()
{
    if (OnChange)
        OnChange(&FWidget);
}

void TDBFieldControl::Exited()
{
    if (!UpdateRecord() && KeepsFocusOnRefusal()) {
        // Back to the control with what was typed, so that it can be put right.
        QTimer::singleShot(0, &FWidget, [w = &FWidget] { w->setFocus(Qt::OtherFocusReason); });
    }
    if (OnExit)
        OnExit(&FWidget);
}
