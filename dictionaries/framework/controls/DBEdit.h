#pragma once
// A data-aware line edit: shows one field of the data source's current
// row and writes the typed text into it (on leaving the edit, and when the
// dataset posts). Typing puts the dataset into edit state.

#include "platform/grid/DataSourceAccess.h"

#include <QLineEdit>
#include <memory>

class TField;

class TDBEdit : public QLineEdit, public TDataAwareControl {
    Q_OBJECT
public:
    explicit TDBEdit(QWidget* parent = nullptr);
    ~TDBEdit() override;

    TDataSource* DataSource() const override;
    void SetDataSource(TDataSource* source) override;
    const QString& DataField() const { return FDataField; }
    void SetDataField(const QString& name);
    // The bound field of the current dataset, or none.
    TField* Field() const;
    // Typed text not yet written into the field.
    bool Modified() const { return FModified; }

    // Writes typed text into the field (the dataset must be editing).
    void UpdateRecord();

private:
    class TLink;
    void LoadFromField();
    void TextEdited();

    std::unique_ptr<TLink> FLink;
    QString FDataField;
    bool FModified = false;
    bool FLoading = false;
};
