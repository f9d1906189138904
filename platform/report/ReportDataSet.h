#pragma once
// Report data sets: a named adapter over one of our datasets, through
// which a template reaches its rows as <name."FIELD">. The report walks the
// dataset itself with First and Next, so its scroll events and the
// master-detail links of the program fire as the report goes; nothing is
// copied or cached.
//
// The adapters of a module belong to its owner (TfrxDataSetOwner), in the
// order they were made; loading a template into a report of that owner
// enables all of them.
//
//   TfrxDataSetOwner owner;
//   TfrxDBDataset frdsPrintRaw(&owner, "frdsPrintRaw", &mdsPrintRaw);
//   TfrxReport report(&owner);

#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

class TDataSet;
class TField;
class TfrxDBDataset;

class TfrxDataSetOwner {
public:
    TfrxDataSetOwner() = default;
    ~TfrxDataSetOwner();
    TfrxDataSetOwner(const TfrxDataSetOwner&) = delete;
    TfrxDataSetOwner& operator=(const TfrxDataSetOwner&) = delete;

    const std::vector<TfrxDBDataset*>& DataSets() const { return FDataSets; }

private:
    friend class TfrxDBDataset;
    std::vector<TfrxDBDataset*> FDataSets;
};

class TfrxDBDataset {
public:
    TfrxDBDataset(TfrxDataSetOwner* owner, const QString& userName, TDataSet* dataSet = nullptr);
    ~TfrxDBDataset();
    TfrxDBDataset(const TfrxDBDataset&) = delete;
    TfrxDBDataset& operator=(const TfrxDBDataset&) = delete;

    // The name templates use.
    const QString& UserName() const { return FUserName; }
    void SetUserName(const QString& name) { FUserName = name; }
    TDataSet* DataSet() const { return FDataSet; }
    void SetDataSet(TDataSet* dataSet) { FDataSet = dataSet; }

    // Raised when the report moves to the first row and to each next one.
    std::function<void(TfrxDBDataset* sender)> OnFirst;
    std::function<void(TfrxDBDataset* sender)> OnNext;

    // The walk the report does. A closed or missing dataset has no rows.
    void First();
    void Next();
    bool Eof() const;
    int RecordCount() const;
    // The field of that name; null when the dataset has none.
    TField* FindField(const QString& fieldName) const;
    QVariant Value(const QString& fieldName) const;
    // Runs f with the next row's values in the fields, without moving the
    // cursor or raising any event; false (f not run) at the last row.
    bool PeekNext(const std::function<void()>& f) const;

private:
    friend class TfrxDataSetOwner;
    TfrxDataSetOwner* FOwner;
    QString FUserName;
    TDataSet* FDataSet;
};
