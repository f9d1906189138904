/*
 * Forwards the report's walk over rows to a dataset and keeps the links between adapters and their
 * owner valid, whichever is destroyed first. The walk and value methods test for a closed or
 * missing dataset themselves, so callers see no rows and null values instead of having to check.
 */
#include "platform/report/ReportDataSet.h"

#include "platform/dataset/DataSet.h"

#include <algorithm>

TfrxDataSetOwner::~TfrxDataSetOwner()
{
    // Adapters that outlive their owner forget it.
    for (TfrxDBDataset* ds : FDataSets)
        ds->FOwner = nullptr;
}

TfrxDBDataset::TfrxDBDataset(TfrxDataSetOwner* owner, const QString& userName, TDataSet* dataSet)
    : FOwner(owner), FUserName(userName), FDataSet(dataSet)
{
    if (FOwner)
        FOwner->FDataSets.push_back(this);
}

TfrxDBDataset::~TfrxDBDataset()
{
    if (FOwner) {
        auto& list = FOwner->FDataSets;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

void TfrxDBDataset::First()
{
    if (FDataSet && FDataSet->Active())
        FDataSet->First();
    // Raised after the move, so the handler sees the first row; unlike OnNext it is also raised
    // when there is no row.
    if (OnFirst)
        OnFirst(this);
}

void TfrxDBDataset::Next()
{
    if (FDataSet && FDataSet->Active())
        FDataSet->Next();
    if (OnNext && !Eof())
        OnNext(this);
}

bool TfrxDBDataset::Eof() const
{
    return !FDataSet || !FDataSet->Active() || FDataSet->Eof();
}

int TfrxDBDataset::RecordCount() const
{
    return FDataSet && FDataSet->Active() ? FDataSet->RecordCount() : 0;
}

TField* TfrxDBDataset::FindField(const QString& fieldName) const
{
    return FDataSet ? FDataSet->FindField(fieldName) : nullptr;
}

QVariant TfrxDBDataset::Value(const QString& fieldName) const
{
    TField* field = FindField(fieldName);
    // A field that was found implies a dataset, so Active needs no null test here.
    return field && FDataSet->Active() ? field->Value() : QVariant();
}

bool TfrxDBDataset::PeekNext(const std::function<void()>& f) const
{
    if (Eof())
        return false;
    const int next = FDataSet->Rows().CurrentDisplayRow() + 1;
    if (next >= FDataSet->Rows().DisplayRowCount())
        return false;
    // The next row's values hold only while this scope lives, so f must take what it needs before
    // it returns.
    const TDataSet::TRecordScope scope(*FDataSet, next);
    if (!scope.Valid())
        return false;
    f();
    return true;
}
