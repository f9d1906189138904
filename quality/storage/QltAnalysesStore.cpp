/*
 * Keeps the quality analyses of recipes, their nutrient rows, the certificate details and the
 * safety templates with their protocols. An analysis is a RCP_ANALYSES row found by PKGEN_ID, and
 * its nutrients are RCP_ANALYSES_QLT rows under the same key. It starts with AddNewAnalysis or
 * CopyAnalysis, the fill methods bring nutrients over from the recipe's RCPCORRQ, and the update
 * methods then change single rows. The store works on a transaction it is given and doesn't
 * commit; TQltEditTransaction is a holder that rolls back whatever was not committed. Input is
 * checked before the statement that would write it.
 */
#include "quality/storage/QltAnalysesStore.h"

#include "core/database/QueryHelpers.h"
#include "localisation/LCStrings.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"
#include "quality/analyses/QltAnalysisInput.h"

#include <QVariant>
#include <cmath>

namespace {

// An empty optional or an invalid date becomes an empty QVariant, which is bound as NULL.
QVariant OrNull(const std::optional<int>& v) { return v ? QVariant(*v) : QVariant(); }
QVariant OrNull(const QDateTime& v) { return v.isValid() ? QVariant(v) : QVariant(); }

// The vitamins and minerals of the premix fill.
const int kPremixQlts[] = {82, 83, 84, 85, 86, 87, 88, 89, 95, 75, 72, 71, 74, 73};

// A product type missing from PRODTYPES leaves the analysis listed (with no type name).
const char kAnalysisColumns[] =
    "a.PKGEN_ID, a.RCP_ID, a.ANALYZE_ID, a.CLIENT_ID, c.CLIENT_NAME, a.MAKE_DATE, a.MEDIA_NUMS, a.WCYCLE, "
    "a.DIRECTION_NUM, a.VYBOI_DATE, a.PRODTYPE_ID, p.PRODTYPE_NAME, a.QNT, a.MMP, a.TN_VED_TS, a.PART_NO, a.STT_ID, "
    "a.PACK_UNIT_WEIGHT, a.SILOS_NUM, a.TECH_CARD_NO, a.LABEL_COLOR, a.MANAGER, e.EMP_NAME, a.PROH_1MM, a.PROH_2MM, "
    "a.SHOD_1_2MM, a.SHOD_2MM, a.SHOD_3MM, a.SHOD_4MM, a.SHOD_5MM, a.ENTIRE_GRAINS, a.MMP, a.GRAN_DIAMETER, "
    "a.GRAN_LENGTH, a.GRAN_CRASH from RCP_ANALYSES a left join PRODTYPES p on p.PRODTYPE_ID = a.PRODTYPE_ID "
    "left join CLIENTS_DICT c on c.CLIENT_ID = a.CLIENT_ID left join EMP_DCT e on e.EMP_ID = a.MANAGER ";
// The first of the measurement columns in the select above.
constexpr int kFirstMeasureColumn = 23;

// Keeps NULL apart from a stored 0, which a plain AsInteger would leave to the caller to tell.
std::optional<int> IntOrNone(const TFbField& f) { return f.IsNull() ? std::nullopt : std::optional<int>(f.AsInteger()); }

// Fields are read by position, so a column added to or moved in kAnalysisColumns shifts the
// numbers here. Column 13, the first MMP, is not read; the value is taken from its second place,
// among the measurements.
TQltAnalysis ReadAnalysis(const IGCFIBQuery& q)
{
    TQltAnalysis a;
    a.PkgenID = q->Fields(0).AsInteger();
    a.RcpID = q->Fields(1).AsInteger();
    a.AnalyzeID = q->Fields(2).AsInteger();
    if (!q->Fields(3).IsNull())
        a.ClientID = q->Fields(3).AsInteger();
    a.ClientName = q->Fields(4).AsString();
    if (!q->Fields(5).IsNull())
        a.MakeDate = q->Fields(5).AsDateTime();
    a.MediaNums = q->Fields(6).AsString();
    a.WCycle = q->Fields(7).AsInteger();
    a.DirectionNum = IntOrNone(q->Fields(8));
    if (!q->Fields(9).IsNull())
        a.VyboiDate = q->Fields(9).AsDateTime();
    a.ProdTypeID = q->Fields(10).AsInteger();
    a.ProdTypeName = q->Fields(11).AsString();
    // NULL is read as 0 here, and UpdateAnalysis writes that 0 back, so an edited analysis no
    // longer holds NULL.
    a.Qnt = q->Fields(12).IsNull() ? 0.0 : q->Fields(12).AsDouble();
    a.TnVedTs = q->Fields(14).AsString();
    a.PartNo = q->Fields(15).AsString();
    // A template number of 0 is treated like NULL: the analysis has no template.
    if (!q->Fields(16).IsNull() && q->Fields(16).AsInteger() != 0)
        a.SttID = q->Fields(16).AsInteger();
    a.PackUnitWeight = q->Fields(17).IsNull() ? 0.0 : q->Fields(17).AsDouble();
    a.SilosNum = IntOrNone(q->Fields(18));
    a.TechCardNo = q->Fields(19).AsString();
    a.LabelColor = q->Fields(20).AsString();
    a.Manager = IntOrNone(q->Fields(21));
    a.ManagerName = q->Fields(22).AsString();
    // Measures follows the select from column 23 on: index 0 is PROH_1MM and index 8 is column 31,
    // MMP. UpdateAnalysis names the same indexes through kQltMeasureFields, so both orders have to
    // agree.
    for (size_t i = 0; i < a.Measures.size(); ++i) {
        const auto& f = q->Fields(kFirstMeasureColumn + static_cast<int>(i));
        if (!f.IsNull())
            a.Measures[i] = f.AsDouble();
    }
    return a;
}

} // namespace

// The transaction belongs to this object and is read committed, so its queries see what others
// have committed in the meantime.
TQltEditTransaction::TQltEditTransaction(TFbDatabase* db) : FTran(CreateReadCommittedTransaction(db)) {}

TQltEditTransaction::~TQltEditTransaction()
{
    // An exception leaving a destructor would end the program, so a failing rollback stops here.
    // After Commit or Rollback the transaction is no longer active and nothing is left to do.
    try {
        if (FTran && FTran->Active())
            FTran->Rollback();
    } catch (const std::exception&) {
        // A connection already gone has nothing to roll back.
    }
}

bool TQltEditTransaction::Active() const { return FTran && FTran->Active(); }
void TQltEditTransaction::Commit() { FTran->Commit(); }
void TQltEditTransaction::Rollback() { FTran->Rollback(); }

// A blank STRNUM falls back to DOC_NUM: two spaces and 125 give "125". An unknown document gives
// an empty string.
QString TQltAnalysesStore::RcpNumber(int rcpID)
{
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select STRNUM, DOC_NUM from DOC_DCT where DOC_ID = ?"), {rcpID}, FTran);
    if (q->Eof())
        return {};
    const QString text = q->Fields(0).AsString().trimmed();
    return text.isEmpty() ? QString::number(q->Fields(1).AsInteger()) : text;
}

// A Firebird generator stands outside transactions: a rollback does not return the number, so keys
// may have gaps but are not handed out twice. RDB$DATABASE has exactly one row, hence no test for
// an empty result.
int TQltAnalysesStore::NewKey()
{
    return ExecFIBSQL(FDb, QStringLiteral("select gen_id(RCP_ANALYSES_GEN, 1) from RDB$DATABASE"), {}, FTran)
        ->Fields(0)
        .AsInteger();
}

int TQltAnalysesStore::NextAnalyzeID()
{
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select max(analyze_id) from rcp_analyses"), {}, FTran);
    // max over an empty table still returns one row, holding NULL, so the first number is 1. With
    // 41 as the highest, the next is 42. The count runs across all recipes, not within one.
    return (q->Fields(0).IsNull() ? 0 : q->Fields(0).AsInteger()) + 1;
}

// Stores the analysis without nutrients and returns its PKGEN_ID, which the fill methods need. The
// date is checked first, so a refused one uses up no key.
int TQltAnalysesStore::AddNewAnalysis(int rcpID, std::optional<int> clientID, const QDate& today)
{
    TQltAnalysisInput::CheckDate(today);
    IGCFIBQuery pt = ExecFIBSQL(FDb, QStringLiteral("select prodtype_id from rcplist where rcp_id = ?"), {rcpID}, FTran);
    int prodType = pt->Eof() || pt->Fields(0).IsNull() ? 0 : pt->Fields(0).AsInteger();
    // A recipe that is missing, or whose product type is NULL or 0, gets type 4.
    if (prodType == 0)
        prodType = 4;
    const int key = NewKey();
    ExecFIBSQL(FDb,
               QStringLiteral("insert into RCP_ANALYSES (PKGEN_ID, RCP_ID, ANALYZE_ID, CLIENT_ID, MAKE_DATE, WCYCLE, "
                              "PRODTYPE_ID) values (?, ?, ?, ?, ?, 1, ?)"),
               {key, rcpID, NextAnalyzeID(), OrNull(clientID), QDateTime(today, QTime(0, 0)), prodType}, FTran);
    return key;
}

// Takes over the recipe's printable nutrients, leaving out RCPCORRQ rows that have a second
// nutrient in QLT_ID_2. The "not exists" test skips nutrients the analysis already has, so a
// second call neither doubles rows nor overwrites edited values.
void TQltAnalysesStore::FillFromRcp(int pkgenID, int rcpID)
{
    ExecFIBSQL(FDb,
               QStringLiteral("insert into RCP_ANALYSES_QLT (PKGEN_ID, QLT_ID, QLT_VAL, QLT_MIN, QLT_MAX, IS_SUPPLEMENTARY) "
                              "select ?, c.QLT_ID, c.QLT_IN_CALC, c.QLT_MIN, c.QLT_MAX, 0 from RCPCORRQ c "
                              "where c.RCP_ID = ? and c.QLT_ID_2 is null and c.PRINTABLE = 1 and not exists "
                              "(select 1 from RCP_ANALYSES_QLT q where q.PKGEN_ID = ? and q.QLT_ID = c.QLT_ID)"),
               {pkgenID, rcpID, pkgenID}, FTran);
}

void TQltAnalysesStore::FillGuaranteedFromRcp(int pkgenID, int rcpID, const std::vector<int>& guaranteed,
                                               bool autoBuildSupp)
{
    // The guaranteed nutrients must go in first, because the statement below adds as supplementary
    // whatever printable nutrient is still absent. With 71 guaranteed and 71 and 72 printable, 71
    // lands in the main list and 72 in the supplementary one. A guaranteed nutrient whose
    // calculated value is 0 is skipped here, but still comes in as supplementary if it is
    // printable.
    AddAnalysisQlts(pkgenID, rcpID, QList<int>(guaranteed.begin(), guaranteed.end()), true);
    if (!autoBuildSupp)
        return;
    ExecFIBSQL(FDb,
               QStringLiteral("insert into RCP_ANALYSES_QLT (PKGEN_ID, QLT_ID, QLT_VAL, QLT_MIN, QLT_MAX, IS_SUPPLEMENTARY) "
                              "select ?, c.QLT_ID, c.QLT_IN_CALC, c.QLT_MIN, c.QLT_MAX, 1 from RCPCORRQ c "
                              "where c.RCP_ID = ? and c.QLT_ID_2 is null and c.PRINTABLE = 1 and not exists "
                              "(select 1 from RCP_ANALYSES_QLT q where q.PKGEN_ID = ? and q.QLT_ID = c.QLT_ID)"),
               {pkgenID, rcpID, pkgenID}, FTran);
}

void TQltAnalysesStore::FillPremixFromRcp(int pkgenID, int rcpID)
{
    QStringList ids;
    for (int id : kPremixQlts)
        ids << QString::number(id);
    // The numbers are put into the SQL text because one placeholder binds one value, not a list.
    // They come from the constant array above, not from input.
    const QString list = ids.join(QLatin1Char(','));
    IGCFIBQuery present = ExecFIBSQL(
        FDb, QStringLiteral("select count(*) from RCP_ANALYSES_QLT where PKGEN_ID = ? and QLT_ID in (%1)").arg(list),
        {pkgenID}, FTran);
    // One listed nutrient already present stops the whole fill, so the insert below needs no "not
    // exists" test of its own.
    if (present->Fields(0).AsInteger() > 0)
        return;
    // The value starts as the recipe's minimum, not as QLT_IN_CALC as in the other fills.
    // PRINTABLE plays no part here; the list and the dictionary groups 5 and 6 decide.
    ExecFIBSQL(FDb,
               QStringLiteral("insert into RCP_ANALYSES_QLT (PKGEN_ID, QLT_ID, QLT_VAL, QLT_MIN, QLT_MAX) "
                              "select ?, c.QLT_ID, c.QLT_MIN, c.QLT_MIN, c.QLT_MAX from RCPCORRQ c "
                              "join V_QLT_DICT d on d.QLT_ID = c.QLT_ID where c.RCP_ID = ? and c.QLT_ID_2 is null "
                              "and d.QLT_GROUP_ID in (5, 6) and c.QLT_ID in (%1)")
                   .arg(list),
               {pkgenID, rcpID}, FTran);
}

// Returns how many rows were really inserted, which may be fewer than asked for. For 82, 82, 83,
// where 82 has a calculated value and 83 has 0, the first 82 is inserted, the second is found
// present and 83 is skipped, giving 1.
int TQltAnalysesStore::AddAnalysisQlts(int pkgenID, int rcpID, const QList<int>& qltIDs, bool mainList)
{
    int added = 0;
    for (int qltID : qltIDs) {
        // The try stands inside the loop so that a failure costs only its own nutrient and is not
        // counted.
        try {
            IGCFIBQuery has = ExecFIBSQL(
                FDb, QStringLiteral("select count(qlt_id) c from rcp_analyses_qlt where pkgen_id = ? and qlt_id = ?"),
                {pkgenID, qltID}, FTran);
            if (has->Fields(0).AsInteger() > 0)
                continue;
            IGCFIBQuery c = ExecFIBSQL(FDb,
                                       QStringLiteral("select qlt_min, qlt_max, qlt_in_calc from rcpcorrq where rcp_id "
                                                      "= ? and qlt_id_2 is null and qlt_id = ?"),
                                       {rcpID, qltID}, FTran);
            // A nutrient the recipe lacks, or whose calculated value is NULL or 0, is not added.
            if (c->Eof() || c->Fields(2).IsNull() || c->Fields(2).AsDouble() == 0.0)
                continue;
            ExecFIBSQL(FDb,
                       QStringLiteral("insert into RCP_ANALYSES_QLT (PKGEN_ID, QLT_ID, QLT_VAL, QLT_MIN, QLT_MAX, "
                                      "IS_SUPPLEMENTARY) values (?, ?, ?, ?, ?, ?)"),
                       {pkgenID, qltID, c->Fields(2).AsDouble(), c->Fields(0).AsDouble(), c->Fields(1).AsDouble(),
                        mainList ? 0 : 1},
                       FTran);
            ++added;
        } catch (const std::exception&) {
            // One nutrient that cannot be added leaves the others to be added.
        }
    }
    return added;
}

// Copies the analysis row within the database, replacing only PKGEN_ID and ANALYZE_ID; the making
// date and the template stay those of the source. The column list stands twice, for insert and
// select, and both have to keep the same order, so a new column belongs in both. The source must
// exist, since the key is returned even when the select finds no row.
int TQltAnalysesStore::CopyAnalysis(int pkgenID)
{
    const int key = NewKey();
    ExecFIBSQL(FDb,
               QStringLiteral(
                   "insert into RCP_ANALYSES (PKGEN_ID, RCP_ID, ANALYZE_ID, CLIENT_ID, MAKE_DATE, MEDIA_NUMS, WCYCLE, "
                   "DIRECTION_NUM, VYBOI_DATE, PRODTYPE_ID, QNT, MMP, TN_VED_TS, PART_NO, STT_ID, TECH_CARD_NO, "
                   "LABEL_COLOR, MANAGER, PROH_1MM, PROH_2MM, SHOD_1_2MM, SHOD_2MM, SHOD_3MM, SHOD_4MM, SHOD_5MM, "
                   "ENTIRE_GRAINS, GRAN_DIAMETER, GRAN_LENGTH, GRAN_CRASH, SILOS_NUM, PACK_UNIT_WEIGHT) "
                   "select ?, RCP_ID, ?, CLIENT_ID, MAKE_DATE, MEDIA_NUMS, WCYCLE, DIRECTION_NUM, VYBOI_DATE, "
                   "PRODTYPE_ID, QNT, MMP, TN_VED_TS, PART_NO, STT_ID, TECH_CARD_NO, LABEL_COLOR, MANAGER, PROH_1MM, "
                   "PROH_2MM, SHOD_1_2MM, SHOD_2MM, SHOD_3MM, SHOD_4MM, SHOD_5MM, ENTIRE_GRAINS, GRAN_DIAMETER, "
                   "GRAN_LENGTH, GRAN_CRASH, SILOS_NUM, PACK_UNIT_WEIGHT from RCP_ANALYSES where PKGEN_ID = ?"),
               {key, NextAnalyzeID(), pkgenID}, FTran);
    // The nutrient rows keep their values, limits and list, main or supplementary, under the new
    // key.
    ExecFIBSQL(FDb,
               QStringLiteral("insert into RCP_ANALYSES_QLT (PKGEN_ID, QLT_ID, QLT_VAL, QLT_MIN, QLT_MAX, IS_SUPPLEMENTARY) "
                              "select ?, QLT_ID, QLT_VAL, QLT_MIN, QLT_MAX, IS_SUPPLEMENTARY from RCP_ANALYSES_QLT "
                              "where PKGEN_ID = ?"),
               {key, pkgenID}, FTran);
    return key;
}

void TQltAnalysesStore::DeleteAnalysis(int pkgenID)
{
    ExecFIBSQL(FDb, QStringLiteral("delete from RCP_ANALYSES where PKGEN_ID = ?"), {pkgenID}, FTran);
}

std::vector<TQltAnalysis> TQltAnalysesStore::Analyses(int rcpID)
{
    std::vector<TQltAnalysis> list;
    // ANALYZE_ID settles the order of analyses made on the same date.
    for (IGCFIBQuery q = ExecFIBSQL(FDb,
                                    QStringLiteral("select ") + QLatin1String(kAnalysisColumns)
                                        + QStringLiteral("where a.RCP_ID = ? order by a.MAKE_DATE, a.ANALYZE_ID"),
                                    {rcpID}, FTran);
         !q->Eof(); q->Next())
        list.push_back(ReadAnalysis(q));
    return list;
}

std::optional<TQltAnalysis> TQltAnalysesStore::Analysis(int pkgenID)
{
    IGCFIBQuery q = ExecFIBSQL(
        FDb, QStringLiteral("select ") + QLatin1String(kAnalysisColumns) + QStringLiteral("where a.PKGEN_ID = ?"),
        {pkgenID}, FTran);
    if (q->Eof())
        return std::nullopt;
    // Both readers use kAnalysisColumns, so one row reader serves the list and the single
    // analysis.
    return ReadAnalysis(q);
}

// Writes back the editable fields; the recipe and ANALYZE_ID are not among them. All checks come
// before the statement, so refused input leaves the row untouched.
void TQltAnalysesStore::UpdateAnalysis(const TQltAnalysis& a)
{
    TQltAnalysisInput::CheckWeight(a.Qnt);
    TQltAnalysisInput::CheckWeight(a.PackUnitWeight);
    // An empty measurement passes and is stored as NULL; NaN and infinity are refused.
    for (const std::optional<double>& m : a.Measures)
        if (m && !std::isfinite(*m))
            throw EInputRefused(LC("Значение должно быть конечным числом"));
    // CheckDate sees only dates that are set; an unset one goes to the table as NULL.
    if (a.MakeDate.isValid())
        TQltAnalysisInput::CheckDate(a.MakeDate.date());
    if (a.VyboiDate.isValid())
        TQltAnalysisInput::CheckDate(a.VyboiDate.date());
    // The parameters are bound by position, so these sixteen values must stay in the order of the
    // set list below.
    QVariantList params{OrNull(a.ClientID), OrNull(a.MakeDate), a.MediaNums,    a.WCycle,
                        OrNull(a.DirectionNum), OrNull(a.VyboiDate), a.ProdTypeID, a.Qnt,
                        a.TnVedTs,          a.PartNo,            OrNull(a.SttID), a.PackUnitWeight,
                        OrNull(a.SilosNum), a.TechCardNo,        a.LabelColor, OrNull(a.Manager)};
    QString sql = QStringLiteral("update RCP_ANALYSES set CLIENT_ID = ?, MAKE_DATE = ?, MEDIA_NUMS = ?, WCYCLE = ?, "
                                 "DIRECTION_NUM = ?, VYBOI_DATE = ?, PRODTYPE_ID = ?, QNT = ?, TN_VED_TS = ?, "
                                 "PART_NO = ?, STT_ID = ?, PACK_UNIT_WEIGHT = ?, SILOS_NUM = ?, TECH_CARD_NO = ?, "
                                 "LABEL_COLOR = ?, MANAGER = ?");
    // A column name cannot be a parameter, so it is added to the text while its value joins the
    // parameters in the same step. PKGEN_ID has to be pushed after the loop, as its placeholder
    // comes last.
    for (size_t i = 0; i < a.Measures.size(); ++i) {
        sql += QStringLiteral(", ") + QLatin1String(kQltMeasureFields[i]) + QStringLiteral(" = ?");
        params.push_back(a.Measures[i] ? QVariant(*a.Measures[i]) : QVariant());
    }
    params.push_back(a.PkgenID);
    ExecFIBSQL(FDb, sql + QStringLiteral(" where PKGEN_ID = ?"), params, FTran);
}

// Reads one of the two nutrient lists in dictionary order. The unit is not stored with the
// analysis but taken from the recipe's RCPCORRQ row. Both of those joins are left joins, so a
// nutrient the recipe no longer has is still listed, with an empty unit name, while one missing
// from V_QLT_DICT is left out.
std::vector<TQltAnalysisRow> TQltAnalysesStore::Rows(int pkgenID, bool supplementary)
{
    std::vector<TQltAnalysisRow> rows;
    for (IGCFIBQuery q = ExecFIBSQL(
             FDb,
             QStringLiteral("select q.QLT_ID, d.QLT_NAME, m.MEASURE_NAME, q.QLT_VAL, q.QLT_MIN, q.QLT_MAX, "
                            "q.IS_SUPPLEMENTARY from RCP_ANALYSES_QLT q join RCP_ANALYSES a on a.PKGEN_ID = q.PKGEN_ID "
                            "join V_QLT_DICT d on d.QLT_ID = q.QLT_ID "
                            "left join RCPCORRQ c on c.RCP_ID = a.RCP_ID and c.QLT_ID = q.QLT_ID and c.QLT_ID_2 is null "
                            "left join V_MEA_DICT m on m.MEASURE_ID = c.MEASURE_ID "
                            "where q.PKGEN_ID = ? and q.IS_SUPPLEMENTARY = ? order by d.SEQUENCE_ID, q.QLT_ID"),
             {pkgenID, supplementary ? 1 : 0}, FTran);
         !q->Eof(); q->Next()) {
        TQltAnalysisRow r;
        r.QltID = q->Fields(0).AsInteger();
        r.QltName = q->Fields(1).AsString();
        r.MeasureName = q->Fields(2).AsString();
        // NULL shows as 0, so a missing limit and a limit of 0 look alike in the result.
        r.Value = q->Fields(3).IsNull() ? 0.0 : q->Fields(3).AsDouble();
        r.Min = q->Fields(4).IsNull() ? 0.0 : q->Fields(4).AsDouble();
        r.Max = q->Fields(5).IsNull() ? 0.0 : q->Fields(5).AsDouble();
        r.Supplementary = q->Fields(6).AsInteger() == 1;
        rows.push_back(r);
    }
    return rows;
}

// Changes the value alone and leaves the limits. It does not insert: a nutrient that is not in the
// analysis stays absent, without an error.
void TQltAnalysesStore::SetValue(int pkgenID, int qltID, double value)
{
    if (!std::isfinite(value))
        throw EInputRefused(LC("Значение должно быть конечным числом"));
    ExecFIBSQL(FDb, QStringLiteral("update RCP_ANALYSES_QLT set QLT_VAL = ? where PKGEN_ID = ? and QLT_ID = ?"),
               {value, pkgenID, qltID}, FTran);
}

// Reads straight from the recipe, so no analysis is needed and the values are the calculated ones.
// PRINTABLE2 chooses the nutrients, not the PRINTABLE of the fills. The name is the short one
// unless that is empty or NULL.
std::vector<TQltAnalysisRow> TQltAnalysesStore::BavRows(int rcpID)
{
    std::vector<TQltAnalysisRow> rows;
    for (IGCFIBQuery q = ExecFIBSQL(
             FDb,
             QStringLiteral("select c.QLT_ID, coalesce(nullif(d.QLT_SHORT_NAME, ''), d.QLT_NAME), m.MEASURE_NAME, "
                            "c.QLT_IN_CALC, c.QLT_MIN, c.QLT_MAX from RCPCORRQ c join V_QLT_DICT d on d.QLT_ID = c.QLT_ID "
                            "left join V_QLT_GROUPS g on g.QLT_GROUP_ID = d.QLT_GROUP_ID "
                            "left join V_MEA_DICT m on m.MEASURE_ID = c.MEASURE_ID "
                            "where c.RCP_ID = ? and c.PRINTABLE2 = 1 and c.QLT_ID_2 is null "
                            "order by g.SEQUENCE_ID, d.SEQUENCE_ID, c.QLT_ID"),
             {rcpID}, FTran);
         !q->Eof(); q->Next()) {
        TQltAnalysisRow r;
        r.QltID = q->Fields(0).AsInteger();
        r.QltName = q->Fields(1).AsString();
        r.MeasureName = q->Fields(2).AsString();
        r.Value = q->Fields(3).IsNull() ? 0.0 : q->Fields(3).AsDouble();
        r.Min = q->Fields(4).IsNull() ? 0.0 : q->Fields(4).AsDouble();
        r.Max = q->Fields(5).IsNull() ? 0.0 : q->Fields(5).AsDouble();
        rows.push_back(r);
    }
    return rows;
}

void TQltAnalysesStore::SetRow(int pkgenID, int qltID, double value, double min, double max)
{
    // All three numbers are tested before the update, so one bad limit keeps the value from being
    // written too.
    for (double v : {value, min, max})
        if (!std::isfinite(v))
            throw EInputRefused(LC("Значение должно быть конечным числом"));
    ExecFIBSQL(FDb,
               QStringLiteral("update RCP_ANALYSES_QLT set QLT_VAL = ?, QLT_MIN = ?, QLT_MAX = ? where PKGEN_ID = ? and "
                              "QLT_ID = ?"),
               {value, min, max, pkgenID, qltID}, FTran);
}

namespace {

// Runs a query without parameters whose first column is a number and whose second is a text; the
// order of the list is that of the query.
std::vector<std::pair<int, QString>> Pairs(TFbDatabase* db, TFbTransaction* tran, const QString& sql)
{
    std::vector<std::pair<int, QString>> list;
    for (IGCFIBQuery q = ExecFIBSQL(db, sql, {}, tran); !q->Eof(); q->Next())
        list.emplace_back(q->Fields(0).AsInteger(), q->Fields(1).AsString());
    return list;
}

} // namespace

// A recipe without a row gives the default info, the same as a row with nothing filled in;
// HasCertInfo tells the two apart.
TQltCertInfo TQltAnalysesStore::CertInfo(int rcpID)
{
    TQltCertInfo info;
    IGCFIBQuery q = ExecFIBSQL(FDb,
                               QStringLiteral("select filler_id, storage_time, usability_period, okp, qlt_cert_comment "
                                              "from rcp_qlt_cert_info where rcp_id = ?"),
                               {rcpID}, FTran);
    if (q->Eof())
        return info;
    // A filler number of 0 counts as no filler, like NULL.
    if (!q->Fields(0).IsNull() && q->Fields(0).AsInteger() != 0)
        info.FillerID = q->Fields(0).AsInteger();
    info.StorageTime = q->Fields(1).AsString();
    info.UsabilityPeriod = q->Fields(2).AsString();
    info.Okp = q->Fields(3).AsString();
    info.Comment = q->Fields(4).AsString();
    return info;
}

bool TQltAnalysesStore::HasCertInfo(int rcpID)
{
    return !ExecFIBSQL(FDb, QStringLiteral("select 1 from rcp_qlt_cert_info where rcp_id = ?"), {rcpID}, FTran)->Eof();
}

// MATCHING on rcp_id makes a second write replace the first, leaving one row per recipe. Long
// texts are cut, not refused: a storage time of 70 characters is stored as its first 64.
void TQltAnalysesStore::WriteCertInfo(int rcpID, const TQltCertInfo& info)
{
    ExecFIBSQL(FDb,
               QStringLiteral("update or insert into rcp_qlt_cert_info (rcp_id, filler_id, storage_time, "
                              "usability_period, okp, qlt_cert_comment) values (?, ?, ?, ?, ?, ?) matching (rcp_id)"),
               {rcpID, OrNull(info.FillerID), info.StorageTime.left(64), info.UsabilityPeriod.left(64), info.Okp.left(32),
                info.Comment.left(1000)},
               FTran);
}

std::vector<std::pair<int, QString>> TQltAnalysesStore::Fillers()
{
    // The inner join limits the list to raws that have a RAW_DICT_RAW row marked as filler.
    return Pairs(FDb, FTran,
                 QStringLiteral("select r.RAW_ID, r.RAW_NAME from V_RAW_DICT r join RAW_DICT_RAW w on w.RAW_ID = "
                                "r.RAW_ID where w.IS_FILLER = 1 order by w.RAW_SEQUENCE_ID, r.RAW_NAME"));
}

std::vector<std::pair<int, QString>> TQltAnalysesStore::ProdTypes()
{
    return Pairs(FDb, FTran, QStringLiteral("select PRODTYPE_ID, PRODTYPE_NAME from PRODTYPES order by PRODTYPE_NAME"));
}

std::vector<std::pair<int, QString>> TQltAnalysesStore::Clients()
{
    return Pairs(FDb, FTran, QStringLiteral("select client_id, client_name from clients_dict order by client_name"));
}

std::vector<std::pair<int, QString>> TQltAnalysesStore::Managers()
{
    // Only employees whose client_id is 1 are offered. ReadAnalysis joins EMP_DCT without this
    // condition, so an analysis can show a manager who is not in this list.
    return Pairs(FDb, FTran,
                 QStringLiteral("select EMP_ID, EMP_NAME from EMP_DCT where client_id = 1 order by SEQUENCE_ID, EMP_NAME"));
}

// Takes the nutrient out of whichever list it is in, as the supplementary flag is not part of the
// condition.
void TQltAnalysesStore::DeleteRow(int pkgenID, int qltID)
{
    ExecFIBSQL(FDb, QStringLiteral("delete from RCP_ANALYSES_QLT where PKGEN_ID = ? and QLT_ID = ?"), {pkgenID, qltID},
               FTran);
}

std::vector<std::pair<int, QString>> TQltAnalysesStore::Templates()
{
    std::vector<std::pair<int, QString>> list;
    for (IGCFIBQuery q = ExecFIBSQL(FDb,
                                    QStringLiteral("select stt_id, stt_name from safety_template_type order by stt_name"),
                                    {}, FTran);
         !q->Eof(); q->Next())
        list.emplace_back(q->Fields(0).AsInteger(), q->Fields(1).AsString());
    return list;
}

// The key is fetched before the insert so that it can be returned. A name beyond 32 characters is
// cut.
int TQltAnalysesStore::AddTemplate(const QString& name)
{
    const int id = ExecFIBSQL(FDb, QStringLiteral("select gen_id(SAFETY_TEMPLATE_TYPE_GEN, 1) from RDB$DATABASE"), {},
                              FTran)
                       ->Fields(0)
                       .AsInteger();
    ExecFIBSQL(FDb, QStringLiteral("insert into safety_template_type (stt_id, stt_name) values (?, ?)"),
               {id, name.left(32)}, FTran);
    return id;
}

// Deletes a template that the analysis being edited may itself use. pkgenID is 0 or an analysis
// holding this very template, because a failed delete sets the analysis back to sttID. Template 0
// means none, and nothing happens.
void TQltAnalysesStore::RemoveTemplate(int sttID, int pkgenID)
{
    if (sttID == 0)
        return;
    // The analysis lets go of the template first; otherwise its own reference could be what stops
    // the delete.
    if (pkgenID != 0)
        SetAnalysisTemplate(pkgenID, 0);
    try {
        ExecFIBSQL(FDb, QStringLiteral("delete from safety_template_type where stt_id = ?"), {sttID}, FTran);
    } catch (const std::exception&) {
        // A failed statement undoes only itself in Firebird, so the transaction can go on and the
        // analysis gets its template back before the caller hears of the refusal.
        if (pkgenID != 0)
            SetAnalysisTemplate(pkgenID, sttID);
        throw ESafetyTemplateInUse(LC("Не удается удалить шаблон, поскольку он используется в других анализах"));
    }
}

void TQltAnalysesStore::SetAnalysisTemplate(int pkgenID, int sttID)
{
    // 0 is written as NULL, matching ReadAnalysis, which reads both as no template.
    ExecFIBSQL(FDb, QStringLiteral("update RCP_ANALYSES set STT_ID = ? where PKGEN_ID = ?"),
               {sttID == 0 ? QVariant() : QVariant(sttID), pkgenID}, FTran);
}

std::vector<TSafetyProtocol> TQltAnalysesStore::Protocols(int sttID)
{
    std::vector<TSafetyProtocol> list;
    // Ordering by st_id, a number from a rising generator, lists the protocols in the order they
    // were added.
    for (IGCFIBQuery q = ExecFIBSQL(FDb,
                                    QStringLiteral("select st_id, stt_id, st_name, st_num, st_date from safety_template "
                                                   "where stt_id = ? order by st_id"),
                                    {sttID}, FTran);
         !q->Eof(); q->Next()) {
        TSafetyProtocol p;
        p.StID = q->Fields(0).AsInteger();
        p.SttID = q->Fields(1).AsInteger();
        p.Name = q->Fields(2).AsString();
        p.Num = q->Fields(3).AsString();
        // A protocol fresh from AddProtocol has no date yet, so p.Date keeps its default.
        if (!q->Fields(4).IsNull())
            p.Date = q->Fields(4).AsDateTime().date();
        list.push_back(p);
    }
    return list;
}

// Adds a protocol with only its key and template; UpdateProtocol fills in name, number and date
// later. Without a chosen template the call is refused before a key is taken.
int TQltAnalysesStore::AddProtocol(int sttID)
{
    if (sttID == 0)
        throw EInputRefused(LC("Вначале выберите шаблон!"));
    const int id =
        ExecFIBSQL(FDb, QStringLiteral("select gen_id(SAFETY_TEMPLATE_GEN, 1) from RDB$DATABASE"), {}, FTran)
            ->Fields(0)
            .AsInteger();
    ExecFIBSQL(FDb, QStringLiteral("insert into safety_template (st_id, stt_id) values (?, ?)"), {id, sttID}, FTran);
    return id;
}

// Finds the protocol by StID alone and does not write SttID, so a protocol cannot be moved to
// another template this way. Name and number are cut to 48 and 32 characters, and an unset date is
// stored as NULL.
void TQltAnalysesStore::UpdateProtocol(const TSafetyProtocol& p)
{
    if (p.Date.isValid())
        TQltAnalysisInput::CheckDate(p.Date);
    ExecFIBSQL(FDb, QStringLiteral("update safety_template set st_name = ?, st_num = ?, st_date = ? where st_id = ?"),
               {p.Name.left(48), p.Num.left(32), p.Date.isValid() ? QVariant(p.Date) : QVariant(), p.StID}, FTran);
}

// Removes a single protocol; its template and the analyses using that template are not touched by
// this statement.
void TQltAnalysesStore::RemoveProtocol(int stID)
{
    ExecFIBSQL(FDb, QStringLiteral("delete from safety_template where st_id = ?"), {stID}, FTran);
}
