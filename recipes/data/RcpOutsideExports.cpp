/*
 * Gathers a recipe's data for two outside receivers. For the grain plant, one query yields a row
 * per recipe line, which becomes a text line of twelve fields, and the lines are then joined and
 * encoded into the file's bytes; the reader class runs these reads in a transaction of its own.
 * For the production line, the recipe's rows in two tables are deleted and inserted again from the
 * archive tables by SQL alone. No file is written here: the caller gets the bytes.
 */
#include "recipes/data/RcpOutsideExports.h"

#include "core/database/DataSetHelpers.h"
#include "core/database/QueryHelpers.h"
#include "platform/base/Format.h"
#include "recipes/data/RcpArchiveStorage.h"

#include <cmath>

TGrainPlantSystem GrainPlantSystem(int rcpExportToProgramm)
{
    if (rcpExportToProgramm == 2)
        return {QStringLiteral("pk-zerno.txt"), QStringLiteral("ПК \"Зерно\"")};
    return {QStringLiteral("ais-khp.txt"), QStringLiteral("АИС КХП")};
}

// For example 0.0625 t is 62.5 kg and gives 63, and -0.0625 t gives -63.
qint64 PlannedKilograms(double tonnes) { return std::llround(tonnes * 1000.0); }

namespace {

// A field as the line holds it: a line break would end the line.
QString Field(QString text)
{
    // The CR LF pair goes first, so that it becomes one space and not two: "a\r\nb" gives "a b".
    // Single CR and LF characters are handled after it.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

} // namespace

QStringList GrainPlantLines(TFbDatabase* db, TFbTransaction* tran, int rcpID)
{
    // The recipe with its product and client, each line with its raw, the
    // raw's short name, the nested recipe and its product, and the line's
    // value of nutrient 7.
    static const QString sql = QStringLiteral(
        "select p.EXTERNAL_ID, d.STRNUM, r.EXTERNAL_ID, rr.RAW_PERCENT, c.EXTERNAL_ID, l.QNT, "
        "(select first 1 q.QLT_VAL from RCP_RAW_QLT q where q.RCPREP_ID = rr.RCPREP_ID and q.QLT_ID = 7), "
        "rr.RAW_PRICE, c.CLIENT_NAME, d.COMMENT, r.RAW_NAME, rw.RAW_SHORT_NAME, nd.STRNUM, np.KPROD, nd.DOC_NUM "
        "from DOC_DCT d join RCPLIST l on l.RCP_ID = d.DOC_ID "
        "left join RAW_DICT p on p.RAW_ID = l.PROD_ID "
        "join RCPREP rr on rr.RCP_ID = d.DOC_ID "
        "join V_RAW_DICT r on r.RAW_ID = rr.RAW_ID "
        "left join V_RAW_DICT_RAW rw on rw.RAW_ID = rr.RAW_ID "
        "left join CLIENTS_DICT c on c.CLIENT_ID = d.CLIENT_ID "
        "left join DOC_DCT nd on nd.DOC_ID = rr.DOC_ID "
        "left join V_PROD_DICT np on np.RAW_ID = rr.RAW_ID "
        "where d.DOC_ID = ? order by rr.RCPREP_ID");
    // RCPLIST and RCPREP are inner joins, so a recipe without lines gives an empty list. The
    // product, client and nested recipe are left joins: where they are absent the line is still
    // there, with nulls in their columns.
    QStringList lines;
    for (IGCFIBQuery q = ExecFIBSQL(db, sql, {rcpID}, tran); !q->Eof(); q->Next()) {
        // The short name has three sources in turn: the raw's own, the nested recipe's number
        // text, and last the product code with the document number, as in "K5 №12" for code K5 and
        // number 12.
        QString shortName = q->Fields(11).AsString();
        if (shortName.isEmpty())
            shortName = q->Fields(12).AsString(); // a nested recipe: its number text
        if (shortName.isEmpty() && !q->Fields(14).IsNull())
            shortName = q->Fields(13).AsString() + QStringLiteral(" №") + QString::number(q->Fields(14).AsInteger());
        // The order of this list is the order of the fields in the file. Columns 11 to 14 of the
        // query serve only the short name, which takes the twelfth place.
        const QStringList fields = {
            q->Fields(0).AsString(),
            q->Fields(1).AsString(),
            q->Fields(2).AsString(),
            Fmt(QStringLiteral("%2.7n"), q->Fields(3).AsDouble()),
            q->Fields(4).AsString(),
            QString::number(PlannedKilograms(q->Fields(5).AsDouble())),
            FloatToStr(q->Fields(6).AsDouble()),
            Fmt(QStringLiteral("%2.2n"), q->Fields(7).AsDouble()),
            q->Fields(8).AsString(),
            q->Fields(9).AsString(),
            q->Fields(10).AsString(),
            shortName,
        };
        QStringList written;
        for (const QString& f : fields)
            written << Field(f);
        lines << written.join(QLatin1Char(';'));
    }
    return lines;
}

QByteArray GrainPlantBytes(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return EncodeWin1251(text);
}

void ExportRcpToOutbound(TFbDatabase* db, TFbTransaction* tran, int rcpID)
{
    // Both deletes run before the inserts, so exporting a recipe again leaves one set of rows. The
    // line rows are removed before the recipe row and inserted after it, so they never stand
    // without it.
    ExecFIBSQL(db, QStringLiteral("delete from OUTBOUND_RCP_RAW where RCP_ID = ?"), {rcpID}, tran);
    ExecFIBSQL(db, QStringLiteral("delete from OUTBOUND_RCP where RCP_ID = ?"), {rcpID}, tran);
    ExecFIBSQL(db,
               QStringLiteral("insert into OUTBOUND_RCP (RCP_ID, RCP_DATE, RCP_NUM, PROD_ID, PROD_NAME, TOTAL_WEIGHT) "
                              "select l.RCP_ID, d.CDATE, substring(cast(d.DOC_NUM as varchar(16)) from 1 for 16), p.EXTERNAL_ID, p.RAW_NAME, l.QNT "
                              "from RCPLIST l join DOC_DCT d on d.DOC_ID = l.RCP_ID left join V_RAW_DICT p on p.RAW_ID = l.PROD_ID "
                              "where l.RCP_ID = ?"),
               {rcpID}, tran);
    ExecFIBSQL(db,
               QStringLiteral("insert into OUTBOUND_RCP_RAW (RCP_ID, RAW_ID, RAW_GUID, RAW_PCT, RAW_NAME, OVER100) "
                              "select rr.RCP_ID, rr.RAW_ID, r.GUID, coalesce(rr.RAW_PERCENT, 0), r.RAW_NAME, coalesce(rr.IS_OUTER_DOZE, 0) "
                              "from RCPREP rr join V_RAW_DICT r on r.RAW_ID = rr.RAW_ID where rr.RCP_ID = ?"),
               {rcpID}, tran);
}

void ExportRcpsToOutbound(TFbDatabase* db, const std::vector<int>& rcpIDs)
{
    std::unique_ptr<TFbTransaction> tran = CreateReadCommittedTransaction(db);
    try {
        // One failing recipe undoes the whole list, the ones already written included. An empty
        // list commits without writing anything.
        for (const int id : rcpIDs)
            ExportRcpToOutbound(db, tran.get(), id);
        tran->Commit();
    } catch (...) {
        tran->Rollback();
        throw;
    }
}

TGrainPlantReader::TGrainPlantReader(TFbDatabase* db) : FDb(db), FTran(CreateReadCommittedTransaction(db)) {}

// Defined here and not in the header, because unique_ptr needs the complete TFbTransaction type to
// delete it.
TGrainPlantReader::~TGrainPlantReader() = default;

std::vector<std::pair<int, QString>> TGrainPlantReader::MarkedRecipes(int docType) const
{
    return TRcpArchiveStorage(FDb, FTran.get()).MarkedRecipes(docType);
}

QStringList TGrainPlantReader::Lines(int rcpID) const
{
    return GrainPlantLines(FDb, FTran.get(), rcpID);
}

void TGrainPlantReader::Finish()
{
    FTran->Commit();
}
