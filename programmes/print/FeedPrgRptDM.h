#pragma once
// TFeedPrgRptDM: the report of a loaded feed programme. It fills the tables
// its templates read from the programme's recipes as they hold them and
// prepares the document section by section: the header with the recipes'
// quantities and costs, the composition of every recipe, their nutrients,
// when some recipe has a concentrate its composition, and the footer with
// the signatures of the client's and the enterprise's responsible employees.
//
//   TFeedPrgRptDM report(dm, env);
//   report.MakeReport(TFeedPrgRptDM::frtFull);   // ERcpPrintRefused: nothing shown
//
// The module shows nothing: a programme that cannot be printed and a
// missing template are raised, and the caller shows the message.

#include "platform/dataset/MemTable.h"
#include "recipes/print/RcpPrintEnv.h"

#include <vector>

class TMixedFeedRcpData;
class TMultiBlendDM;
class TRcpRaw;

class TFeedPrgRptDM {
public:
    // The kinds of the programme report.
    enum TReportType { frtFull = 0, frtConcCommPropos = 1, frtPrgCommPropos = 2 };

    TFeedPrgRptDM(TMultiBlendDM& dm, TRcpPrintEnv env);

    // Builds the tables and shows the document. A programme holding a recipe
    // that is not calculated is refused (but the concentrate's proposal,
    // which reads no results), as is a programme without recipes.
    void MakeReport(int reportType);

    // ---- The builders (the tests read what they make)
    void BuildTables(int reportType);
    // The values the templates ask of the programme ("ProgramCost", ...).
    bool GetValue(const QString& name, QVariant& value) const;

    // ---- Tables, one row per recipe, per recipe line and per nutrient
    TMemTableEh mdsRcpNamesForRpt{QStringLiteral("mdsRcpNamesForRpt")};
    TMemTableEh mdsRcpSummary{QStringLiteral("mdsRcpSummary")};
    TMemTableEh mdsRcpRaw{QStringLiteral("mdsRcpRaw")};
    TMemTableEh mdsConcentrate{QStringLiteral("mdsConcentrate")};
    TMemTableEh mdsRcpQlt{QStringLiteral("mdsRcpQlt")};
    TMemTableEh mdsEmployees{QStringLiteral("fdsEmp")};

private:
    void BuildSummary();
    void BuildRaw(int reportType);
    void BuildQlt();
    void BuildEmployees();
    void SetupReportVariables(IRcpReport& report) const;
    void CheckPrintable(int reportType) const;
    double ProgramCost() const;
    QString RcpNumber(const TMixedFeedRcpData& rcp) const;
    // The raw's report name, with the crude protein when the settings ask for it.
    QString RawName(const TRcpRaw& line, bool fullNames) const;
    std::vector<TRcpReportDataSet> DataSets();

    TMultiBlendDM& FDM;
    TRcpPrintEnv FEnv;
    bool FCommercial = false;
};
