#pragma once
// What a batch's certificate or label prints, as plain rows and values: the
// ingredient, filler, physical, nutrient, premix and label tables of the
// report and every variable of the template, built from the batch's
// analysis, the recipe, its product, the enterprise and the settings.
// No SQL and no report here: quality/storage reads the source, the print
// window hands the result to the template.
//
//   const TCertTables tables = BuildCertTables(source, mode);
//   for (const TCertVariable& v : CertReportVariables(source, tables, mode)) ...

#include "dictionaries/reference/ClientInfo.h"
#include "platform/base/Exceptions.h"
#include "quality/analyses/QltAnalysis.h"
#include "quality/certificates/CertPrintKinds.h"
#include "quality/certificates/CertTexts.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <map>
#include <optional>
#include <set>
#include <vector>

// A print that cannot be made (no batch, no nutrient rows, no product):
// the message says why, in the program's words.
PABULON_EXCEPTION_CLASS(ECertPrintRefused, EInputRefused)

// A nutrient of the recipe as the print reads it. Values in the base unit.
struct TCertNutrient {
    int QltID = 0;
    QString Name;
    QString ShortName;
    QString MeasureName;
    QString MeasureName4Report;
    int BaseMeasureID = 0;
    double BaseToCurrent = 1.0;
    int RoundDigits = 2;
    bool Printable = false;
    bool TraceElement = false;
    double Value = 0;
    double PureValue = 0;
    double ValuePremix = 0;
    double QltMin = 0;
    double QltMax = 0;
    // The guaranteed bounds from the recipe value (humidity's upper one is
    // the analysis row's maximum, else QltMax).
    double GuarantedMin = 0;
    double GuarantedMax = 0;
    bool DuplicateOfPaired = false;
    bool InPremixList = false;
    int SequenceID = 0;
    int OwnGroupID = 0;
    // Its group with every group above it.
    std::set<int> Groups;
};

// A line of the recipe.
struct TCertRcpLine {
    int RawID = 0;
    QString ReportName;
    QString ShortReportName;
    double RawPct = 0;
    double DozeInFeed = 0;
    bool IsPremix = false;
    bool IsFiller = false;
    bool InnerDoze = true;
    int PrimaryQltID = 0;
    int RoundDigits = 2;
    int SequenceID = 0;
    QString Comment;
    // A component of a premix recipe.
    bool PremixComponent = false;
    // The raw's group with every group above it, and its nutrient values
    // (base unit, the non-zero ones).
    std::set<int> RawGroups;
    std::map<int, double> QltValues;
};

// A nutrient row of the analysis (the main or the supplementary list) in
// the base unit, with the nutrient's short name.
struct TCertAnalysisRow {
    int QltID = 0;
    QString QltName;
    QString ShortName;
    QString MeasureName;
    double Value = 0;
    double Min = 0;
    double Max = 0;
    int RoundDigits = 1;
};

struct TCertSettings {
    bool PrintQltCertShod = false;
    bool ShowQltValueAtQltCert = false;
    bool ShowMakeDateInLabel = false;
    bool ShowISO9001InLabel = false;
    bool ShowSertSign = false;
    bool ShowBAVAtQltCert = false;
    bool PrintAllAddRawInPremix = false;
    bool CalcGuarantedQltRange = false;
    bool PrintFillerComposition = false;
    bool UseRawFullNameInReports = false;
    QString CertificationBody;
    QString EnterprisePhones;
    QString EntprsCountry;
    QString EntprsRailwayP;
};

struct TCertPrintSource {
    QString ClientSignature;
    bool UseProdKindCaption = false;
    TCertSettings Settings;
    // The printed batch, its main and supplementary nutrient rows, its
    // safety-control protocol rows.
    TQltAnalysis Analysis;
    std::vector<TCertAnalysisRow> Rows;
    std::vector<TCertAnalysisRow> SuppRows;
    std::vector<TSafetyProtocol> Protocols;
    TQltCertInfo CertInfo;
    // The recipe.
    QString StrNum;
    QString RcpNum;
    QString Comment;
    bool IsPremix = false;
    bool IsBird = false;
    bool IsPig = false;
    bool IsCow = false;
    bool FmntInclusion = false;
    double Concentration = 1.0;
    double ConcentratePct = 0;
    int EnergyQltID = 0;
    // The recipe's supplements text with and without percentages.
    QString SuppRawComponents;
    QString SuppRawComponentsWOPct;
    std::vector<TCertNutrient> Nutrients;
    std::vector<TCertRcpLine> Lines;
    // The raws, groups and kinds the one-line texts read.
    TCertRecipe Texts;
    // The name and factor of the additives' unit (measure 20 from measure 4).
    QString AddRawMeasureName;
    double AddRawPctToMeasure = 10000;
    QString GrPerTonne = QStringLiteral("г/т");
    // The product (empty without one).
    bool HasProduct = false;
    QString Certif;
    QString NormativeDocument;
    QString AltProdKindName;
    QString ProdKindName;
    QString ProdReportName;
    QString ProdDestination;
    QString Okp;
    // The cards.
    TClientInfo Client;
    TClientInfo Enterprise;
    TEmployee LabHead;

    const TCertNutrient* Nutrient(int qltID) const;
    const TCertRcpLine* Line(int rawID) const;
};

struct TCertRawRow {
    int RawID = 0;
    int QltID = 0;
    QString RawName;
    QString Name;
    double Pct = 0;
    bool Flag = false;
    QString Comment;
};

struct TCertNamedValue {
    QString Name;
    QString MeaName;
    double Value = 0;
};

struct TCertQltRow {
    int QltID = 0;
    QString QltName;
    QString MeasureName;
    double Min = 0;
    double Max = 0;
    double Value = 0;
    int RoundDigits = 0;
    int SequenceID = 0;
};

struct TCertLabelRow {
    QString QltName1;
    QString Value1;
    QString QltName2;
    QString Value2;
};

struct TCertAmountRow {
    QString RawName;
    QString MeaName;
    double Value = 0;
    int SequenceID = 0;
};

struct TCertTwoColumnRow {
    QString QltName1;
    QString MeasureName1;
    QString Value1;
    QString QltName2;
    QString MeasureName2;
    QString Value2;
};

// The tables of one print.
struct TCertTables {
    std::vector<TCertRawRow> Raw;
    std::vector<std::pair<QString, QString>> Filler; // NAME, QNT
    std::vector<TCertNamedValue> TTX;
    std::vector<TCertQltRow> GuarantedQlt;
    std::vector<TCertQltRow> SuppQlt;
    std::vector<TCertQltRow> Qlt;
    std::vector<TCertQltRow> Premix;
    std::vector<TCertLabelRow> Label;
    // Only for the Solvane certificate: the vitamins and trace elements,
    // the other additives and the other nutrients in two columns.
    std::vector<TCertAmountRow> Vitamin;
    std::vector<TCertAmountRow> Microelements;
    std::vector<TCertAmountRow> AddRaw;
    std::vector<TCertTwoColumnRow> SolvaneQlt;
};

TCertTables BuildCertTables(const TCertPrintSource& source, const TCertPrintMode& mode);

// The per-ingredient values a template asks for ("IngInclusionRate",
// "Certificate", "OKP"); false for a name it does not know.
bool CertReportValue(const TCertPrintSource& source, const TCertPrintMode& mode, int rawID, const QString& name,
                     QVariant& value);

// A report variable: a text the template prints literally or a value.
struct TCertVariable {
    QString Name;
    QVariant Value;
    bool IsText = true;
};

// Every variable in the order it is set (a later one of the same name wins).
std::vector<TCertVariable> CertReportVariables(const TCertPrintSource& source, const TCertTables& tables,
                                               const TCertPrintMode& mode);

// The texts that need a batch to print: an analysis without a nutrient row
// prints nothing (false).
bool CertHasNutrientRows(const TCertPrintSource& source);

// The pieces of "A (B) C" by nesting brackets: 1 the head, 2 the bracketed
// part, 3 the tail; the whole text as part 1 without a bracket.
QString SplitBracketedText(const QString& text, int part);
