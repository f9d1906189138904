#pragma once
// The selling-price templates in the database (V_OVP_ALG_TEMPLATES and
// V_OVP_ALG_TEMPLATE_VALUES): what TOVPTemplates loads and saves.
//
//   TOVPTemplateDbStorage storage(db);
//   templates.Load(storage);
//   ...
//   templates.Save(storage); // one read-committed transaction

#include "recipes/model/OVPTemplates.h"

#include <QVariantList>

class TFbDatabase;
class TFbTransaction;

class TFbQuery;

// What the stored rows of every sheet share (templates' and recipes'): a
// row read from a query whose key column is `keyColumn`, and the values
// after the key and owner columns, in the order sequence_id, naming,
// argument, alg_type_id, val, round_digits, flag, expression, oavn_id.
TOVPItemRow ReadOVPItemRow(TFbQuery& q, const char* keyColumn);
QVariantList OVPItemValues(const TOVPItemRow& row);
// Deletes, in one statement, the rows of one sheet of `table` (those whose
// `ownerColumn` is `owner` and whose document type is `docTypeID`, both
// bound) that are not among `keep`, our own rows' keys in `keyColumn`.
void DeleteOVPRowsExcept(TFbDatabase* db, TFbTransaction* tran, const QString& table, const QString& keyColumn,
                         const QString& ownerColumn, const QVariant& owner, int docTypeID, const std::vector<int>& keep);

class TOVPTemplateDbStorage : public IOVPTemplateStorage {
public:
    explicit TOVPTemplateDbStorage(TFbDatabase* db) : FDb(db) {}

    std::vector<TOVPTemplateRow> LoadTemplates() override;
    void InTransaction(const std::function<void()>& work) override;
    void DeleteTemplate(int templateID) override;
    void SaveTemplate(const TOVPTemplateRow& header) override;
    std::vector<TOVPItemRow> LoadRows(const TAbstOVPCalculator& sheet) override;
    void DeleteRowsExcept(const TAbstOVPCalculator& sheet, const std::vector<int>& keep) override;
    void SaveRow(const TAbstOVPCalculator& sheet, const TOVPItem& row) override;

private:
    TFbDatabase* FDb;
    // The transaction of a save, none outside one.
    TFbTransaction* FTran = nullptr;
};
