/*
 * Reads and writes the laboratory import's tables on the database and transaction the object was
 * built with. Two mapping tables turn a laboratory's own identifiers into the program's: LAB_QLT
 * leads to a QLT_ID, LAB_MEASURE to a MEASURE_ID. Analyses are stored by laboratory and analysis
 * identifier, and their values repeat that pair. Nothing is committed here: AllOrNothing guards a
 * run of calls with a savepoint, and the owner of the transaction decides whether the result
 * stays.
 */
#include "quality/storage/LabImportStore.h"

#include "core/database/QueryHelpers.h"
#include "platform/firebird/FbTransaction.h"

#include <QVariant>

std::optional<TLabRow> TLabImportStore::Laboratory(int labID)
{
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select lab_name, signature from laboratory where LAB_ID=?p"), {labID}, FTran);
    if (q->Eof())
        return std::nullopt;
    return TLabRow{q->Fields(0).AsString(), q->Fields(1).AsString()};
}

std::map<QString, TExtQltRec> TLabImportStore::ExtQlts(int labID)
{
    std::map<QString, TExtQltRec> result;
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select EXTERNAL_QLT_ID, QLT_ID, QOT_ID from LAB_QLT where LAB_ID=?p1"), {labID}, FTran);
    // Only a QOT_ID of 2 is kept as 2; another number, such as 3, is read as 1. Should an external
    // identifier come twice, the row read last wins.
    for (; !q->Eof(); q->Next())
        result[q->Fields(0).AsString()] = TExtQltRec{q->Fields(1).AsInteger(), q->Fields(2).AsInteger() == 2 ? 2 : 1};
    return result;
}

std::map<QString, int> TLabImportStore::Measures(int labID)
{
    std::map<QString, int> result;
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select EXTERNAL_MEASURE_ID, MEASURE_ID from LAB_MEASURE where LAB_ID = ?p1"), {labID}, FTran);
    for (; !q->Eof(); q->Next())
        result[q->Fields(0).AsString()] = q->Fields(1).AsInteger();
    return result;
}

void TLabImportStore::MapQlt(int labID, const QString& externalID, const TExtQltRec& rec)
{
    // With no MATCHING clause Firebird compares the primary key, so that key decides whether an
    // earlier mapping is overwritten or a row is added.
    ExecFIBSQL(FDb, QStringLiteral("update or insert into LAB_QLT ( LAB_ID, EXTERNAL_QLT_ID, QLT_ID, QOT_ID) VALUES(?p1, ?p2, ?p3, ?p4)"),
               {labID, externalID, rec.QltID, rec.QltOnType}, FTran);
}

void TLabImportStore::UnmapQlt(int labID, const QString& externalID)
{
    ExecFIBSQL(FDb, QStringLiteral("delete from LAB_QLT where LAB_ID=?p1 and EXTERNAL_QLT_ID=?p2"), {labID, externalID}, FTran);
}

void TLabImportStore::MapMeasure(int labID, const QString& externalID, int measureID)
{
    ExecFIBSQL(FDb, QStringLiteral("update or insert into LAB_MEASURE ( LAB_ID, EXTERNAL_MEASURE_ID, MEASURE_ID) VALUES(?p1, ?p2, ?p3)"),
               {labID, externalID, measureID}, FTran);
}

void TLabImportStore::UnmapMeasure(int labID, const QString& externalID)
{
    ExecFIBSQL(FDb, QStringLiteral("delete from LAB_MEASURE where LAB_ID=?p1 and EXTERNAL_MEASURE_ID=?p2 "), {labID, externalID}, FTran);
}

int TLabImportStore::BoundHotRaw(int labID, const QString& analyseID)
{
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("SELECT HOT_RAW_ID FROM LAB_ANALYSE WHERE LAB_ID=?p1 and ANALYSE_ID=?p2"),
                               {labID, analyseID}, FTran);
    // 0 stands both for an analysis not stored yet and for one stored without a hot raw.
    return q->Eof() || q->Fields(0).IsNull() ? 0 : q->Fields(0).AsInteger();
}

std::optional<int> TLabImportStore::RawOfHotRaw(int hotRawID)
{
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select RAW_ID from HOT_RAW_LIST where HOT_RAW_ID = ?"), {hotRawID}, FTran);
    if (q->Eof())
        return std::nullopt;
    return q->Fields(0).AsInteger();
}

void TLabImportStore::SaveAnalysis(int labID, const QString& analyseID, const QDateTime& date, int hotRawID)
{
    // 0 means no binding and is written as NULL, which BoundHotRaw turns back into 0.
    const QVariant hotRaw = hotRawID != 0 ? QVariant(hotRawID) : QVariant();
    IGCFIBQuery q = ExecFIBSQL(FDb,
                               QStringLiteral("select LAB_ID, ANALYSE_ID, ANALYSE_DATE, HOT_RAW_ID, SRC_DATA, SRC_PRINTABLE "
                                              "from LAB_ANALYSE where LAB_ID=? and ANALYSE_ID=?"),
                               {labID, analyseID}, FTran);
    // A repeated import changes the binding alone, and a hotRawID of 0 then clears it. A first
    // import with an invalid date stores NULL as the date.
    if (q->Eof())
        ExecFIBSQL(FDb,
                   QStringLiteral("insert into LAB_ANALYSE ( LAB_ID, ANALYSE_ID, ANALYSE_DATE, HOT_RAW_ID) "
                                  "values ( ?, ?, ?, ?)"),
                   {labID, analyseID, date.isValid() ? QVariant(date) : QVariant(), hotRaw}, FTran);
    else
        // The date of the first import and the sources stay as they are.
        ExecFIBSQL(FDb, QStringLiteral("update LAB_ANALYSE set HOT_RAW_ID = ? where LAB_ID = ? and ANALYSE_ID = ?"),
                   {hotRaw, labID, analyseID}, FTran);
}

void TLabImportStore::SaveValue(int labID, const QString& analyseID, int qltID, int measureID, double value)
{
    ExecFIBSQL(FDb,
               QStringLiteral("update or insert into LAB_ANALYSE_VALUES (LAB_ID, ANALYSE_ID, QLT_ID, MEA_ID, VAL) "
                              "values (?p1, ?p2, ?p3, ?p4, ?p5)"),
               {labID, analyseID, qltID, measureID, value}, FTran);
}

void TLabImportStore::AllOrNothing(const std::function<void()>& work)
{
    // The savepoint name is fixed, and Firebird replaces an earlier savepoint of the same name, so
    // work must not call AllOrNothing itself.
    ExecFIBSQL(FDb, QStringLiteral("savepoint LAB_IMPORT"), {}, FTran);
    try {
        work();
    } catch (...) {
        // Undoes what work did on this transaction but keeps the changes made before it; the
        // caller still gets the exception.
        ExecFIBSQL(FDb, QStringLiteral("rollback to savepoint LAB_IMPORT"), {}, FTran);
        throw;
    }
    ExecFIBSQL(FDb, QStringLiteral("release savepoint LAB_IMPORT only"), {}, FTran);
}
