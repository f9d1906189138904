#pragma once
// One analysed batch of a recipe and the nutrient rows of an analysis, as
// the editor shows and saves them.

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <array>
#include <optional>

// The sieve, admixture and pellet measurements of a batch, by their
// columns, in the order the analysis grid shows them.
inline constexpr std::array<const char*, 12> kQltMeasureFields = {
    "PROH_1MM", "PROH_2MM", "SHOD_1_2MM", "SHOD_2MM", "SHOD_3MM", "SHOD_4MM", "SHOD_5MM", "ENTIRE_GRAINS", "MMP",
    "GRAN_DIAMETER", "GRAN_LENGTH", "GRAN_CRASH"};

struct TQltAnalysis {
    int PkgenID = 0;
    int RcpID = 0;
    int AnalyzeID = 0;
    std::optional<int> ClientID;
    QString ClientName;
    QDateTime MakeDate;
    QString MediaNums;
    int WCycle = 1;
    // None: no order number (shown empty).
    std::optional<int> DirectionNum;
    QDateTime VyboiDate;
    int ProdTypeID = 0;
    QString ProdTypeName;
    double Qnt = 0;
    QString TnVedTs;
    QString PartNo;
    std::optional<int> SttID;
    double PackUnitWeight = 0;
    std::optional<int> SilosNum;
    // Not measured: none.
    std::array<std::optional<double>, kQltMeasureFields.size()> Measures;
    // The premix operation sheet's columns.
    QString TechCardNo;
    QString LabelColor;
    std::optional<int> Manager;
    QString ManagerName;
};

struct TQltAnalysisRow {
    int QltID = 0;
    QString QltName;
    QString MeasureName;
    double Value = 0;
    double Min = 0;
    double Max = 0;
    bool Supplementary = false;
};

// A safety-control protocol row of a template.
struct TSafetyProtocol {
    int StID = 0;
    int SttID = 0;
    QString Name;
    QString Num;
    QDate Date;
};

// The certificate attributes of a recipe (one row per recipe).
struct TQltCertInfo {
    std::optional<int> FillerID;
    QString StorageTime;
    QString UsabilityPeriod;
    QString Okp;
    QString Comment;
};
