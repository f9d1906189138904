#pragma once
// The control chart's reads: the batch analyses of one nutrient with the
// value their recipe calculated, for the recipes of an animal kind over a
// period, and the nutrient's laboratory method coefficients, through the
// database's procedures SP_SCHUHART_GET_QLT_VALUES and
// SP_SCHUHART_GET_RCP_FOR_ANALYS. The period's dates are bound as
// parameters.

#include "quality/charts/ShuhartChartSource.h"

#include <QString>

class TFbDatabase;
class TFbTransaction;

class TShuhartStore : public IShuhartChartSource {
public:
    // The transaction may be none: the database's default one is used.
    TShuhartStore(TFbDatabase* db, TFbTransaction* tran);

    std::vector<TShuhartRow> QltValues(int bstID, int qltID, const QDate& first, const QDate& last) override;
    TMethodCoeffs MethodCoeffs(int qltID) override;
    std::vector<TShuhartProductRow> QltValuesByProduct(int bstID, int qltID, const QDate& first,
                                                       const QDate& last) override;
    std::vector<TShuhartProduct> Products(int bstID, int qltID, const QDate& first, const QDate& last) override;
    std::optional<TShuhartAnalysisInfo> AnalysisInfo(const TShuhartRow& row) override;
    QString AnimalKindName(int bstID) override;
    // The animal kinds the chart's picker shows (the group tree of kinds).
    static QString AnimalKindsSql() { return QStringLiteral("select * from sp_sel_beast_groups(1, 0)"); }

private:
    TFbDatabase* FDb;
    TFbTransaction* FTran;
};
