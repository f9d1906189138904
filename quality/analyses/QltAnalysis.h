#pragma once
// One analysed batch of a recipe and the nutrient rows of an analysis, as
// the editor shows and saves them.

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

struct TQltAnalysis {
    int PkgenID = 0;
    int RcpID = 0;
    int AnalyzeID = 0;
    std::optional<int> ClientID;
    QString ClientName;
    QDateTime MakeDate;
    QString MediaNums;
    int WCycle = 1;
    int DirectionNum = 0;
    QDateTime VyboiDate;
    int ProdTypeID = 0;
    QString ProdTypeName;
    double Qnt = 0;
    double Mmp = 0;
    QString TnVedTs;
    QString PartNo;
    std::optional<int> SttID;
    double PackUnitWeight = 0;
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
