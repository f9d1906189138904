#pragma once
// The nutrients in the database: their rows with their units and decimals,
// and the animal kinds each applies to. The nutrient model holds no SQL: it
// reads and writes through this store.
//
//   TQltStore store(db, tran);
//   for (const TQltRow& row : store.Items()) ...

#include <QString>
#include <QUuid>
#include <vector>

class TFbDatabase;
class TFbTransaction;

// A nutrient as stored (a null number reads 0, texts trimmed).
struct TQltRow {
    int ID = 0;
    int SequenceID = 0;
    int GroupID = 0;
    int MeasureID = 0;
    QString Name, ShortName, Name4Report, ShortName4Report, ExternalID;
    bool IsTraceElement = false;
    int RacionMeasureID = 0;
    int PremixMeasureID = 0;
    QUuid GUID;
    int RoundDigitsMF = 0;
    int RoundDigitsRacion = 0;
    int RoundDigitsPrmx = 0;
};

class TQltStore {
public:
    explicit TQltStore(TFbDatabase* db, TFbTransaction* tran = nullptr) : FDb(db), FTran(tran) {}

    // Every nutrient in its order.
    std::vector<TQltRow> Items() const;
    // The animal kinds the nutrient applies to.
    std::vector<int> Beasts(int qltID) const;

    // The row without its decimals and the ration's and premix's units.
    void WriteQlt(const TQltRow& row) const;
    // The whole row.
    void WriteItem(const TQltRow& row) const;
    void ReplaceBeasts(int qltID, const std::vector<int>& beastIDs) const;
    void DeleteQlt(int qltID) const;

private:
    TFbDatabase* FDb;
    TFbTransaction* FTran;
};
