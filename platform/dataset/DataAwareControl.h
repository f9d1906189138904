#pragma once
// A control that reaches its dataset through a data source of its own (the
// data-aware edits, the data-aware tree view). Windows bind such controls
// without knowing their kind.

class TDataSource;

class TDataAwareControl {
public:
    virtual ~TDataAwareControl() = default;
    virtual TDataSource* DataSource() const = 0;
    virtual void SetDataSource(TDataSource* source) = 0;
};
