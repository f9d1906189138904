#pragma once
// The control chart's reads: the batch analyses of one nutrient with the
// value their recipe calculated, for the recipes of an animal kind over a
// period, and the nutrient's laboratory method coefficients. The period's
// dates are bound as parameters.

#include "quality/charts/ShuhartSource.h"

class TFbDatabase;
class TFbTransaction;

class TShuhartStore : public IShuhartSource {
public:
    // The transaction may be none: the database's default one is used.
    TShuhartStore(TFbDatabase* db, TFbTransaction* tran);

    std::vector<TShuhartRow> QltValues(int bstID, int qltID, const QDate& first, const QDate& last) override;
    TMethodCoeffs MethodCoeffs(int qltID) override;

private:
    TFbDatabase* FDb;
    TFbTransaction* FTran;
};
