#pragma once
// The selling-price sheets of a stored recipe (V_RCP_OVP): the rows of one
// recipe and document type, read and written in the recipe's transaction.

#include "recipes/model/OVPCalculator.h"

class TFbDatabase;
class TFbTransaction;
class TRcpStatements;

class TRcpOVPStorage : public IOVPSheetStorage {
public:
    // `reads`: the prepared statements of a load of many recipes, which the
    // rows are read through (none: prepared for this storage).
    TRcpOVPStorage(TFbDatabase* db, TFbTransaction* tran, int rcpID, TRcpStatements* reads = nullptr)
        : FDb(db), FTran(tran), FRcpID(rcpID), FReads(reads)
    {}

    std::vector<TOVPItemRow> LoadRows(const TAbstOVPCalculator& sheet) override;
    void DeleteRowsExcept(const TAbstOVPCalculator& sheet, const std::vector<int>& keep) override;
    void SaveRow(const TAbstOVPCalculator& sheet, const TOVPItem& row) override;

private:
    TFbDatabase* FDb;
    TFbTransaction* FTran;
    int FRcpID;
    TRcpStatements* FReads;
};
