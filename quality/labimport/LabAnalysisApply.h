#pragma once
// An analysis applied to a price list's raw material: bound to the row
// (asking first when it was applied to another raw material before), stored
// with its mapped values, written into the raw's nutrient values in their
// base units (as received or on dry matter) and the raw's calculated
// nutrients recalculated by the formulas. Every mapped item is checked
// before anything is written, and the analysis is stored all or nothing:
// a refusal leaves the tables and the raw as they were.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class TAnalysis;
class TMeasureDct;
class TPriceListRaw;
class TQltDct;

struct TLabApplyEnv {
    TQltDct* Nutrients = nullptr;
    TMeasureDct* Measures = nullptr;
    // The formula book of the calculated nutrients.
    int CalcSystem = 0;
    // Yes / No to a question (No is the default).
    std::function<bool(const QString& question)> Confirm;
    // The short name of a raw material of the dictionary.
    std::function<QString(int rawID)> RawShortName;
};

struct TLabApplyOutcome {
    // False when the user kept the analysis on the raw it was applied to.
    bool Applied = false;
    // One line for each value that could not be written.
    QStringList Skipped;
    // The formulas that failed, for the user (empty: none).
    QString FormulaFaults;
};

// ELaboratoryError (with its item) for a nutrient without a unit; the
// store's failures pass on, nothing written.
TLabApplyOutcome ApplyAnalysisTo(TAnalysis& analysis, TPriceListRaw& raw, const TLabApplyEnv& env);
