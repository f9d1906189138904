#include "dictionaries/reference/storage/QltStore.h"

#include "core/database/QueryHelpers.h"
#include "dictionaries/reference/RefDatabase.h"
#include "platform/base/Values.h"
#include "platform/firebird/FbQuery.h"

std::vector<TQltRow> TQltStore::Items() const
{
    std::vector<TQltRow> rows;
    IGCFIBQuery q = ExecFIBSQL(
        FDb,
        QStringLiteral("select qlt_id, qlt_name, qlt_short_name, qd.qlt_name_rpt, qd.qlt_short_name_rpt, qd.measure_id, "
                       "qd.external_id,qlt_group_id, qd.sequence_id, IS_TRACE_ELEMENT, measure_name, measure_name_rpt, "
                       "ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, racion_measure_id, premix_measure_id, "
                       "qd.guid from v_qlt_dict qd join v_mea_dict md on qd.measure_id = md.measure_id order by sequence_id"),
        {}, FTran);
    for (; !q->Eof(); q->Next()) {
        TFbQuery& row = *q;
        const auto integer = [&row](const char* name) { return IntColumn(row, name); };
        const auto text = [&row](const char* name) { return TrimmedText(row.FieldByName(QString::fromLatin1(name))); };
        TQltRow r;
        r.ID = integer("QLT_ID");
        r.SequenceID = integer("SEQUENCE_ID");
        r.GroupID = integer("QLT_GROUP_ID");
        r.MeasureID = integer("MEASURE_ID");
        r.Name = text("QLT_NAME");
        r.ShortName = text("QLT_SHORT_NAME");
        r.Name4Report = text("QLT_NAME_RPT");
        r.ShortName4Report = text("QLT_SHORT_NAME_RPT");
        r.ExternalID = text("EXTERNAL_ID");
        r.IsTraceElement = integer("IS_TRACE_ELEMENT") != 0;
        r.RacionMeasureID = integer("RACION_MEASURE_ID");
        r.PremixMeasureID = integer("PREMIX_MEASURE_ID");
        r.GUID = GuidOf(row.FieldByName(QStringLiteral("GUID")));
        r.RoundDigitsMF = integer("ROUND_DIGITS_MF");
        r.RoundDigitsRacion = integer("ROUND_DIGITS_RACION");
        r.RoundDigitsPrmx = integer("ROUND_DIGITS_PRMX");
        rows.push_back(std::move(r));
    }
    return rows;
}

std::vector<int> TQltStore::Beasts(int qltID) const
{
    std::vector<int> ids;
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select bst_id from qlt_beast where qlt_id = :p"), {qltID}, FTran);
    for (; !q->Eof(); q->Next())
        ids.push_back(q->Fields(0).AsInteger());
    return ids;
}

void TQltStore::WriteQlt(const TQltRow& r) const
{
    ExecFIBSQL(FDb,
               QStringLiteral(" update or insert into v_qlt_dict (qlt_id, qlt_name, qlt_short_name, measure_id, "
                              "external_id, qlt_group_id, sequence_id, IS_TRACE_ELEMENT, GUID) "
                              "VALUES(:p1, :p2, :p3, :p4, :p5, :p6, :p7, :p8, :p9) MATCHING(qlt_id)"),
               {r.ID, r.Name, r.ShortName, r.MeasureID, r.ExternalID, IntToVarOrNull(r.GroupID), r.SequenceID,
                r.IsTraceElement ? 1 : 0, GuidValue(r.GUID)},
               FTran);
}

void TQltStore::WriteItem(const TQltRow& r) const
{
    ExecFIBSQL(FDb,
               QStringLiteral(" update or insert into v_qlt_dict (qlt_id, qlt_name, qlt_short_name, measure_id, "
                              "external_id, qlt_group_id, sequence_id, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, "
                              "ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) "
                              "VALUES(:p1, :p2, :p3, :p4, :p5, :p6, :p7, :p8, :p9, :p10, :p11, :p12, :p13, :p14) "
                              "MATCHING(qlt_id)"),
               {r.ID, r.Name, r.ShortName, r.MeasureID, r.ExternalID, IntToVarOrNull(r.GroupID), r.SequenceID,
                r.IsTraceElement ? 1 : 0, r.RoundDigitsMF, r.RoundDigitsRacion, r.RoundDigitsPrmx, r.RacionMeasureID,
                r.PremixMeasureID, GuidValue(r.GUID)},
               FTran);
}

void TQltStore::ReplaceBeasts(int qltID, const std::vector<int>& beastIDs) const
{
    ExecFIBSQL(FDb, QStringLiteral("delete from qlt_beast where qlt_id=:p"), {qltID}, FTran);
    for (int beastID : beastIDs)
        ExecFIBSQL(FDb, QStringLiteral("insert into qlt_beast (qlt_id, bst_id) values(:p1, :p2)"), {qltID, beastID}, FTran);
}

void TQltStore::DeleteQlt(int qltID) const
{
    ExecFIBSQL(FDb, QStringLiteral("delete from v_qlt_dict where qlt_id = :p"), {qltID}, FTran);
}
