/*
 * Reads a control chart's points and their details, one query per call, and keeps no results
 * between calls. The three reads over a period bind their arguments through the same helper, so
 * they start from the same procedure call and differ in their joins and columns. A row they return
 * can be passed back to get the date, number and recipe name behind that point.
 */
#include "quality/storage/ShuhartStore.h"

#include "core/database/QueryHelpers.h"
#include "platform/firebird/FbQuery.h"

#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

namespace {

// Keeps a database null apart from a stored 0: null becomes an empty optional, 0 stays 0.0.
// AnalysisInfo relies on this to recognise a row that lacks a value.
std::optional<double> ValueOf(TFbField& field)
{
    if (field.IsNull())
        return std::nullopt;
    return field.AsDouble();
}

// The procedure counts its first and last day whole.
QVariantList QueryParams(int bstID, int qltID, const QDate& first, const QDate& last)
{
    // Both days are bound at 00:00, so 1 to 31 March goes in as midnight of the 1st and midnight
    // of the 31st. The order must match the four placeholders of SP_SCHUHART_GET_QLT_VALUES in the
    // queries below.
    return {bstID, qltID, QDateTime(first, QTime(0, 0)), QDateTime(last, QTime(0, 0))};
}

} // namespace

TShuhartStore::TShuhartStore(TFbDatabase* db, TFbTransaction* tran) : FDb(db), FTran(tran) {}

// The query has no order by, so the rows come as the procedure yields them.
std::vector<TShuhartRow> TShuhartStore::QltValues(int bstID, int qltID, const QDate& first, const QDate& last)
{
    std::vector<TShuhartRow> rows;
    for (IGCFIBQuery q = ExecFIBSQL(FDb,
                                    QStringLiteral("select RCP_ID, QLT_VAL, QLT_IN_CALC, PKGEN_ID from "
                                                   "SP_SCHUHART_GET_QLT_VALUES(?, ?, ?, ?)"),
                                    QueryParams(bstID, qltID, first, last), FTran);
         !q->Eof(); q->Next()) {
        TShuhartRow row;
        row.RcpID = q->Fields(0).AsInteger();
        row.QltVal = ValueOf(q->Fields(1));
        row.QltInCalc = ValueOf(q->Fields(2));
        row.AnalysisID = q->Fields(3).AsInteger();
        rows.push_back(row);
    }
    return rows;
}

// The inner joins drop a point whose recipe is not in RCPLIST or whose product is not in RAW_DICT,
// so this may return fewer rows than QltValues for the same arguments. RAW_DICT supplies no column
// here and serves as a filter.
std::vector<TShuhartProductRow> TShuhartStore::QltValuesByProduct(int bstID, int qltID, const QDate& first,
                                                                  const QDate& last)
{
    std::vector<TShuhartProductRow> rows;
    for (IGCFIBQuery q = ExecFIBSQL(FDb,
                                    QStringLiteral("select sp.RCP_ID, sp.QLT_VAL, sp.QLT_IN_CALC, rl.PROD_ID, sp.PKGEN_ID from "
                                                   "SP_SCHUHART_GET_QLT_VALUES(?, ?, ?, ?) sp "
                                                   "join RCPLIST rl on rl.RCP_ID = sp.RCP_ID "
                                                   "join RAW_DICT rd on rd.RAW_ID = rl.PROD_ID"),
                                    QueryParams(bstID, qltID, first, last), FTran);
         !q->Eof(); q->Next()) {
        TShuhartProductRow row;
        row.Row.RcpID = q->Fields(0).AsInteger();
        row.Row.QltVal = ValueOf(q->Fields(1));
        row.Row.QltInCalc = ValueOf(q->Fields(2));
        row.ProdID = q->Fields(3).AsInteger();
        row.Row.AnalysisID = q->Fields(4).AsInteger();
        rows.push_back(row);
    }
    return rows;
}

// Distinct applies to the pair of id and name, so many batches of one product give one entry. The
// sort is by name, then by id where names are equal.
std::vector<TShuhartProduct> TShuhartStore::Products(int bstID, int qltID, const QDate& first, const QDate& last)
{
    std::vector<TShuhartProduct> products;
    for (IGCFIBQuery q = ExecFIBSQL(FDb,
                                    QStringLiteral("select distinct rl.PROD_ID, rd.RAW_NAME from "
                                                   "SP_SCHUHART_GET_QLT_VALUES(?, ?, ?, ?) sp "
                                                   "join RCPLIST rl on rl.RCP_ID = sp.RCP_ID "
                                                   "join V_RAW_DICT rd on rd.RAW_ID = rl.PROD_ID "
                                                   "order by 2, 1"),
                                    QueryParams(bstID, qltID, first, last), FTran);
         !q->Eof(); q->Next())
        products.push_back({q->Fields(0).AsInteger(), q->Fields(1).AsString()});
    return products;
}

std::optional<TShuhartAnalysisInfo> TShuhartStore::AnalysisInfo(const TShuhartRow& row)
{
    // Both values are dereferenced as parameters below, so this check has to come before the
    // query.
    if (!row.QltVal || !row.QltInCalc)
        return std::nullopt;
    // An analysis id above 0 is bound as it is, say 57; 0 or less goes in as null through an empty
    // QVariant.
    IGCFIBQuery q = ExecFIBSQL(FDb,
                               QStringLiteral("select CDATE, STRNUM, RCP_NAME from "
                                              "SP_SCHUHART_GET_RCP_FOR_ANALYS(?, ?, ?, ?)"),
                               {row.RcpID, *row.QltVal, *row.QltInCalc,
                                row.AnalysisID > 0 ? QVariant(row.AnalysisID) : QVariant()},
                               FTran);
    if (q->Eof())
        return std::nullopt;
    TShuhartAnalysisInfo info;
    // A null date leaves CDate as the info object was created with, and the number and name are
    // still returned.
    if (!q->Fields(0).IsNull())
        info.CDate = q->Fields(0).AsDateTime();
    info.StrNum = q->Fields(1).AsString();
    info.RcpName = q->Fields(2).AsString();
    return info;
}

QString TShuhartStore::AnimalKindName(int bstID)
{
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select NAME from V_BEAST where BST_ID = ?"), {bstID}, FTran);
    return q->Eof() ? QString() : q->Fields(0).AsString();
}

// A nutrient without a method row gets the coefficients as TMethodCoeffs creates them. Should
// there be several rows, the first one fetched counts.
TMethodCoeffs TShuhartStore::MethodCoeffs(int qltID)
{
    IGCFIBQuery q = ExecFIBSQL(
        FDb, QStringLiteral("select KCER, UKCER, CONVERGENCE_K1, CONVERGENCE_K2 from LIB_METHODS where QLT_ID = ?"),
        {qltID}, FTran);
    TMethodCoeffs coeffs;
    if (q->Eof())
        return coeffs;
    // A null column reads as 0.0, so a partly filled method row still yields its other
    // coefficients.
    const auto read = [&](int i) { return q->Fields(i).IsNull() ? 0.0 : q->Fields(i).AsDouble(); };
    coeffs.Kcer = read(0);
    coeffs.Ukcer = read(1);
    coeffs.ConvergenceK1 = read(2);
    coeffs.ConvergenceK2 = read(3);
    return coeffs;
}
