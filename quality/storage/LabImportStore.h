#pragma once
// The statements of the laboratory import, on the transaction it is handed
// (the import dialog's own): the laboratories, their mapping, the imported
// analyses and their values.

#include "quality/labimport/LabImportStore.h"

class TFbDatabase;
class TFbTransaction;

class TLabImportStore : public ILabImportStore {
public:
    TLabImportStore(TFbDatabase* db, TFbTransaction* tran) : FDb(db), FTran(tran) {}

    std::optional<TLabRow> Laboratory(int labID) override;
    std::map<QString, TExtQltRec> ExtQlts(int labID) override;
    std::map<QString, int> Measures(int labID) override;
    void MapQlt(int labID, const QString& externalID, const TExtQltRec& rec) override;
    void UnmapQlt(int labID, const QString& externalID) override;
    void MapMeasure(int labID, const QString& externalID, int measureID) override;
    void UnmapMeasure(int labID, const QString& externalID) override;
    int BoundHotRaw(int labID, const QString& analyseID) override;
    std::optional<int> RawOfHotRaw(int hotRawID) override;
    void SaveAnalysis(int labID, const QString& analyseID, const QDateTime& date, int hotRawID) override;
    void SaveValue(int labID, const QString& analyseID, int qltID, int measureID, double value) override;
    // Under a savepoint of the transaction.
    void AllOrNothing(const std::function<void()>& work) override;

private:
    TFbDatabase* FDb;
    TFbTransaction* FTran;
};
