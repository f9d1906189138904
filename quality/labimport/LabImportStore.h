#pragma once
// What the laboratory import reads and writes of the database: the known
// laboratories, the mapping of a laboratory's parameter and unit names to
// the program's nutrients and units, the imported analyses and their
// values. quality/storage holds the statements (TLabImportStore); a test
// may hand a store of its own.

#include <QDateTime>
#include <QString>
#include <functional>
#include <map>
#include <optional>

// What a laboratory's parameter stands for: a nutrient, and whether the
// value is as received (1) or on dry matter (2).
struct TExtQltRec {
    int QltID = 0;
    int QltOnType = 1;
};

struct TLabRow {
    QString Name;
    QString Signature;
};

class ILabImportStore {
public:
    virtual ~ILabImportStore() = default;
    // The laboratory's name and signature, none when its row is missing.
    virtual std::optional<TLabRow> Laboratory(int labID) = 0;
    virtual std::map<QString, TExtQltRec> ExtQlts(int labID) = 0;
    virtual std::map<QString, int> Measures(int labID) = 0;
    virtual void MapQlt(int labID, const QString& externalID, const TExtQltRec& rec) = 0;
    virtual void UnmapQlt(int labID, const QString& externalID) = 0;
    virtual void MapMeasure(int labID, const QString& externalID, int measureID) = 0;
    virtual void UnmapMeasure(int labID, const QString& externalID) = 0;
    // The price-list row an analysis was applied to, 0 when none.
    virtual int BoundHotRaw(int labID, const QString& analyseID) = 0;
    // The raw material of a price-list row, none when the row is gone.
    virtual std::optional<int> RawOfHotRaw(int hotRawID) = 0;
    // Adds the analysis dated `date`, or binds the stored one (its date and
    // sources stay) to `hotRawID` (0: none).
    virtual void SaveAnalysis(int labID, const QString& analyseID, const QDateTime& date, int hotRawID) = 0;
    virtual void SaveValue(int labID, const QString& analyseID, int qltID, int measureID, double value) = 0;
    // Runs `work` so that a failure in it leaves the tables as they were
    // before it; the failure passes on.
    virtual void AllOrNothing(const std::function<void()>& work) = 0;
};
