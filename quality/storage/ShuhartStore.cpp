#include "quality/storage/ShuhartStore.h"

#include "core/database/QueryHelpers.h"
#include "platform/firebird/FbQuery.h"

#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

namespace {

std::optional<double> ValueOf(TFbField& field)
{
    if (field.IsNull())
        return std::nullopt;
    return field.AsDouble();
}

} // namespace

TShuhartStore::TShuhartStore(TFbDatabase* db, TFbTransaction* tran) : FDb(db), FTran(tran) {}

std::vector<TShuhartRow> TShuhartStore::QltValues(int bstID, int qltID, const QDate& first, const QDate& last)
{
    // The last day counts whole: up to the start of the next one.
    const QDateTime from(first, QTime(0, 0));
    const QDateTime to(last.addDays(1), QTime(0, 0));
    std::vector<TShuhartRow> rows;
    for (IGCFIBQuery q = ExecFIBSQL(
             FDb,
             QStringLiteral("select a.RCP_ID, q.QLT_VAL, (select first 1 c.QLT_IN_CALC from RCPCORRQ c where "
                            "c.RCP_ID = a.RCP_ID and c.QLT_ID = q.QLT_ID and c.QLT_ID_2 is null order by c.PKGEN_ID) "
                            "QLT_IN_CALC from RCP_ANALYSES a join RCPLIST r on r.RCP_ID = a.RCP_ID "
                            "join RCP_ANALYSES_QLT q on q.PKGEN_ID = a.PKGEN_ID and q.QLT_ID = ? "
                            "where r.BST_ID = ? and a.MAKE_DATE >= ? and a.MAKE_DATE < ? "
                            "order by a.MAKE_DATE, a.PKGEN_ID"),
             {qltID, bstID, from, to}, FTran);
         !q->Eof(); q->Next()) {
        TShuhartRow row;
        row.RcpID = q->Fields(0).AsInteger();
        row.QltVal = ValueOf(q->Fields(1));
        row.QltInCalc = ValueOf(q->Fields(2));
        rows.push_back(row);
    }
    return rows;
}

TMethodCoeffs TShuhartStore::MethodCoeffs(int qltID)
{
    IGCFIBQuery q = ExecFIBSQL(
        FDb, QStringLiteral("select KCER, UKCER, CONVERGENCE_K1, CONVERGENCE_K2 from LIB_METHODS where QLT_ID = ?"),
        {qltID}, FTran);
    TMethodCoeffs coeffs;
    if (q->Eof())
        return coeffs;
    const auto read = [&](int i) { return q->Fields(i).IsNull() ? 0.0 : q->Fields(i).AsDouble(); };
    coeffs.Kcer = read(0);
    coeffs.Ukcer = read(1);
    coeffs.ConvergenceK1 = read(2);
    coeffs.ConvergenceK2 = read(3);
    return coeffs;
}
