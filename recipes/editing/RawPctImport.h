#pragma once
// Shares of the active recipe's raws from an .xlsx workbook: the first
// worksheet read from the identifier cell and the share cell down to the
// last used row, one raw a row, identifiers and shares paired by their
// place in the two ranges; an empty identifier ends the list. An
// identifier is a raw's external id (upper-cased both, blanks around it
// dropped); the share is in percent.
//
// Every row is checked before anything is written: a share that is not a
// number or lies outside 0..100, an identifier the raw dictionary does not
// know, or a workbook that cannot be read makes the plan refused, and the
// refused rows are listed. A plan that holds is applied as one step of the
// module's undo history: every line of the recipe at 0 %, the listed
// shares set, and in the adding mode the raws the recipe lacks added to
// every recipe of the module first.
//
//   TRawPctImportPlan plan = PlanRawPctImport(file, "A3", "B3", rcp, rawDct, false);
//   if (plan.Error.isEmpty()) ApplyRawPctImport(dm, rcp, plan); else show(plan.Report());

#include <QString>
#include <QStringList>
#include <vector>

class TAbstMultiBlendDM;
class TMixedFeedRcpData;
class TRawDct;
class TXlsxSheet;

struct TRawPctImportLine {
    int Row = 0; // the row of the identifier on the sheet
    QString ID;
    double Pct = 0;
    // The raw of the dictionary (0: unknown there, a line of the recipe).
    int RawID = 0;
};

struct TRawPctImportPlan {
    std::vector<TRawPctImportLine> Lines;
    // The refused rows, each "строка N (ID): why"; and the identifiers no
    // raw has, upper-cased, each once.
    QStringList Refused;
    QStringList Unmatched;
    // Why nothing is written; empty when the plan may be applied.
    QString Error;
    // What the user is shown about a refused plan.
    QString Report() const;
};

TRawPctImportPlan PlanRawPctImport(const QString& fileName, const QString& idCell, const QString& valueCell,
                                   const TMixedFeedRcpData& rcp, const TRawDct* raws, bool addMissing);
TRawPctImportPlan PlanRawPctImport(const TXlsxSheet& sheet, const QString& idCell, const QString& valueCell,
                                   const TMixedFeedRcpData& rcp, const TRawDct* raws, bool addMissing);

// Writes a plan without an error into the recipe of the module; one undo
// item (the recipes before and after). The count of shares set.
int ApplyRawPctImport(TAbstMultiBlendDM& dm, TMixedFeedRcpData& rcp, const TRawPctImportPlan& plan, bool addMissing);
