#pragma once
// The parts of a recipe's document header that the recipe keeps for its
// archive, its prints and its exchanges but does not compute with: dates,
// the stored printable number, the client and enterprise, the templates of
// its price sheets, the economics worksheet, the ration parameters chosen.
// Storage reads and writes them as they are.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariantMap>
#include <map>

struct TRcpDocHeader {
    QDateTime RcpDate;
    // The printable number as stored; empty when it was never set.
    QString STRNUM;
    QString ExternalID;
    bool PriceCalcPerKg = false;
    bool IsEconomics = false;
    int EconomicType = 0;
    QByteArray EconomicData;
    int ClientID = 0;
    int EnterpriseID = 0;
    int OVPAlgTemplateID = 0;
    int ConcOVPAlgTemplateID = 0;
    int PackingTypeID = 0;
    double MixerVolume = 0;
    // The selling price per tonne as last saved (0: not calculated then).
    double ProdPrice = 0;
    bool IsContractedRcp = false;
    int UlvikMonthNumber = 0;
    QString SuppNumber;
    // The enzyme additivity matrix chosen for the recipe, 0 for none.
    int FermentAddMatrixID = 0;
    // The recipe this one was copied from, 0 for none.
    int BasedOn = 0;
    // The share of the concentrate part of a concentrate (document type 23).
    double ConcentratePercent = 0;
    // Ration parameter values, and the ids the user selected.
    std::map<int, double> ParamValues;
    std::map<int, double> SelectedParams;
};

// A kind's own columns of the recipe row (RCPLIST), by upper-case column
// name. A kind writes the columns it owns and reads them back from the row.
using TRcpKindColumns = QVariantMap;

// What storage remembers of the rows it last read or wrote for a recipe, so
// that a save writes only what changed. The recipe owns it and never copies it.
class TRcpStoredRows {
public:
    virtual ~TRcpStoredRows() = default;
};
