#include "platform/dataset/MemTable.h"

TMemTableEh::TMemTableEh(const QString& name) : TDataSet(name) {}

void TMemTableEh::DoInternalOpen()
{
    std::vector<TFieldDef> defs;
    for (const auto& f : Fields())
        if (f->FieldKind() == fkData)
            defs.push_back({f->FieldName(), f->DataType(), f->Size(), f->Required(), f->Precision(), 0});
    Records().SetFieldDefs(std::move(defs));
}

void TMemTableEh::EmptyTable()
{
    CheckActive();
    Cancel();
    ClearRows();
    DataEvent(deDataSetChange);
}

void TMemTableEh::Refresh()
{
    CheckActive();
    if (BeforeRefresh)
        BeforeRefresh(this);
    Filtering().RefreshFilter();
    if (AfterRefresh)
        AfterRefresh(this);
}

void TMemTableEh::AppendRows(const std::vector<std::vector<QVariant>>& rows)
{
    AppendRows(std::vector<std::vector<QVariant>>(rows));
}

void TMemTableEh::AppendRows(std::vector<std::vector<QVariant>>&& rows)
{
    CheckActive();
    CheckBrowseMode();
    const std::vector<TField*> dataFields = DataFieldsInDefOrder();
    Records().ReserveRows(static_cast<size_t>(RecordCount()) + rows.size());
    for (auto& row : rows) {
        row.resize(dataFields.size());
        for (size_t i = 0; i < dataFields.size(); ++i)
            if (!row[i].isNull())
                row[i] = dataFields[i]->Coerce(row[i]);
        Records().AddLoadedRow(std::move(row));
    }
    FinishBulkLoad();
}

std::vector<TField*> TMemTableEh::DataFieldsInDefOrder() const
{
    std::vector<TField*> dataFields(Records().FieldDefs().size(), nullptr);
    for (const auto& f : Fields())
        if (f->FieldKind() == fkData)
            for (size_t i = 0; i < Records().FieldDefs().size(); ++i)
                if (Records().FieldDefs()[i].Name == f->FieldName())
                    dataFields[i] = f.get();
    return dataFields;
}

void TMemTableEh::SyncRows(std::vector<std::vector<QVariant>> rows)
{
    CheckActive();
    CheckBrowseMode();
    if (Filtering().Filtered() || !Filtering().SortOrder().isEmpty())
        throw EDatabaseError(NamePrefix() + QStringLiteral("rows are matched by position only in an unfiltered, unsorted table"));
    const std::vector<TField*> dataFields = DataFieldsInDefOrder();
    const int current = Rows().CurrentDisplayRow();
    const int given = static_cast<int>(rows.size());
    const int common = std::min(given, Rows().DisplayRowCount());
    for (int r = 0; r < common; ++r) {
        std::vector<std::pair<const TField*, QVariant>> changes;
        {
            const TRecordScope scope(*this, r);
            auto& row = rows[static_cast<size_t>(r)];
            row.resize(dataFields.size());
            for (size_t i = 0; i < dataFields.size(); ++i) {
                if (!dataFields[i])
                    continue;
                const QVariant value = row[i].isNull() ? QVariant() : dataFields[i]->Coerce(row[i]);
                const QVariant stored = dataFields[i]->IsNull() ? QVariant() : dataFields[i]->Value();
                if (value.isNull() != stored.isNull() || (!value.isNull() && value != stored))
                    changes.emplace_back(dataFields[i], value);
            }
        }
        if (!changes.empty())
            Rows().SetRowValues(r, changes);
    }
    for (int r = Rows().DisplayRowCount() - 1; r >= given; --r) {
        Rows().MoveToDisplayRow(r);
        DropCurrentRecord();
    }
    if (given > Rows().DisplayRowCount())
        AppendRows(std::vector<std::vector<QVariant>>(std::make_move_iterator(rows.begin() + Rows().DisplayRowCount()),
                                                      std::make_move_iterator(rows.end())));
    if (current >= 0 && current < Rows().DisplayRowCount())
        Rows().MoveToDisplayRow(current);
}

void TMemTableEh::LoadFromDataSet(TDataSet& source, bool appendRows)
{
    if (!Active()) {
        if (FieldCount() == 0)
            for (const auto& f : source.Fields())
                if (f->FieldKind() == fkData) {
                    TField& nf = AddField(f->FieldName(), f->DataType(), f->Size());
                    nf.SetDisplayLabel(f->DisplayLabel() == f->FieldName() ? QString() : f->DisplayLabel());
                    nf.SetDisplayFormat(f->DisplayFormat());
                    nf.SetTag(f->Tag());
                }
        Open();
    } else if (!appendRows) {
        EmptyTable();
    }
    std::vector<TField*> from;
    for (const TFieldDef& def : Records().FieldDefs())
        from.push_back(source.FindField(def.Name));
    std::vector<std::vector<QVariant>> rows;
    rows.reserve(static_cast<size_t>(source.Rows().DisplayRowCount()));
    for (int r = 0; r < source.Rows().DisplayRowCount(); ++r) {
        TRecordScope scope(source, r);
        std::vector<QVariant> values(from.size());
        for (size_t i = 0; i < from.size(); ++i)
            if (from[i])
                values[i] = from[i]->Value();
        rows.push_back(std::move(values));
    }
    AppendRows(std::move(rows));
}

void TMemTableEh::FinishBulkLoad()
{
    InvalidateCalcFields();
    Filtering().RefreshFilter();
    First();
}
