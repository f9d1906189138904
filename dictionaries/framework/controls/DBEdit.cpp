/*
 * Keeps a line edit and one dataset field in step through a data link. Link notices reload the
 * text from the field, while typing marks the edit as modified and UpdateRecord carries the text
 * back. FModified guards typed text that is still to be written, and FLoading marks the changes
 * made by the code itself.
 */
#include "dictionaries/framework/controls/DBEdit.h"

#include "platform/dataset/DataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/ui/AppForms.h"

class TDBEdit::TLink : public TDataLink {
public:
    explicit TLink(TDBEdit& edit) : FEdit(edit) {}

protected:
    void ActiveChanged() override { FEdit.LoadFromField(); }
    void DataSetChanged() override { FEdit.LoadFromField(); }
    void DataSetScrolled() override { FEdit.LoadFromField(); }
    void LayoutChanged() override { FEdit.LoadFromField(); }
    void EditingChanged() override { FEdit.LoadFromField(); }
    void RecordChanged(TField* field) override
    {
        if (!field || field == FEdit.Field())
            FEdit.LoadFromField();
    }
    void UpdateData() override { FEdit.UpdateRecord(); }

private:
    TDBEdit& FEdit;
};

TDBEdit::TDBEdit(QWidget* parent) : QLineEdit(parent), FLink(std::make_unique<TLink>(*this))
{
    connect(this, &QLineEdit::textEdited, this, [this] { TextEdited(); });
    connect(this, &QLineEdit::editingFinished, this, [this] {
        try {
            UpdateRecord();
        } catch (const std::exception& e) {
            TAppForms::HandleException(e);
            LoadFromField();
        }
    });
    LoadFromField();
}

TDBEdit::~TDBEdit() = default;

TDataSource* TDBEdit::DataSource() const
{
    return FLink->DataSource();
}

void TDBEdit::SetDataSource(TDataSource* source)
{
    FLink->SetDataSource(source);
    LoadFromField();
}

void TDBEdit::SetDataField(const QString& name)
{
    FDataField = name;
    LoadFromField();
}

TField* TDBEdit::Field() const
{
    TDataSet* ds = FLink->DataSet();
    return ds && !FDataField.isEmpty() ? ds->FindField(FDataField) : nullptr;
}

void TDBEdit::LoadFromField()
{
    FLoading = true;
    TField* field = FLink->Active() ? Field() : nullptr;
    setText(field ? field->Text() : QString());
    TDataSet* ds = FLink->DataSet();
    // The test of field comes first: ds is dereferenced only when a field was found, which implies
    // a dataset.
    setReadOnly(!field || field->ReadOnly() || field->Calculated() || !ds->CanModify());
    FModified = false;
    FLoading = false;
}

void TDBEdit::TextEdited()
{
    if (FLoading)
        return;
    TDataSource* source = DataSource();
    if (source && source->DataSet() && !source->DataSet()->IsEditing()) {
        // Entering edit state reloads the row; the typed text survives it.
        const QString typed = text();
        const int cursor = cursorPosition();
        source->Edit();
        FLoading = true;
        setText(typed);
        setCursorPosition(cursor);
        FLoading = false;
    }
    // Set last, because the reload caused by Edit() clears the flag, and UpdateRecord would then
    // skip the typed text.
    FModified = true;
}

void TDBEdit::UpdateRecord()
{
    TField* field = Field();
    if (!FModified || !field || !FLink->DataSet()->IsEditing())
        return;
    // Cleared before the write: a notice sent by SetText may reload the edit. If SetText throws,
    // the editingFinished handler reports the error and shows the field's value again.
    FModified = false;
    field->SetText(text());
}
