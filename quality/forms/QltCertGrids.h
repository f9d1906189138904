#pragma once
// The analysis editors' tables on the program's grid: the analyses of the
// recipe and the nutrient rows of the current one as in-memory tables the
// editor fills from its store, with the grids' columns and captions.
// Numbers show and are typed in the program's format ("3,75"); what a cell
// refuses (a text that is no finite number, a negative weight, a date out
// of range) is refused where it is typed, before the row is posted.
//
//   TQltCertTables tables;
//   tables.FillAnalyses(store.Analyses(rcpID), key);
//   TQltCertTables::SetupAnalysisColumns(grid);

#include "platform/dataset/MemTable.h"
#include "quality/analyses/QltAnalysis.h"

#include <QString>
#include <functional>
#include <utility>
#include <vector>

class TDBGridEh;

class TQltCertTables {
public:
    TQltCertTables();
    ~TQltCertTables();
    TQltCertTables(const TQltCertTables&) = delete;
    TQltCertTables& operator=(const TQltCertTables&) = delete;

    TMemTableEh& Analyses() { return mdsAnalyses; }
    // The main list (false) or the supplementary one (true).
    TMemTableEh& Rows(bool supplementary) { return supplementary ? mdsSuppQlt : mdsAnalysisQlt; }
    TMemTableEh& ProdTypes() { return mdsProdTypes; }
    // The recipe's biologically active substances: shown, nothing stored.
    TMemTableEh& Bav() { return mdsBAV; }
    void FillBav(const std::vector<TQltAnalysisRow>& rows);
    // Shown units per base unit of a nutrient (0: not shown); none: every
    // value is shown as stored. Applies to the rows filled afterwards.
    void SetUnitFactors(std::function<double(int qltID)> factorOf) { FUnitFactor = std::move(factorOf); }

    // The rows become the given ones; the cursor goes to `selectKey` (else
    // to the first row).
    void FillAnalyses(const std::vector<TQltAnalysis>& analyses, int selectKey);
    void FillProdTypes(const std::vector<std::pair<int, QString>>& types);
    void FillRows(bool supplementary, const std::vector<TQltAnalysisRow>& rows, int selectQltID);
    // The key of the current analysis; 0 without one.
    int CurrentKey() const;
    int CurrentQltID(bool supplementary) const;
    // `stored` with the editable columns of the current row.
    TQltAnalysis CurrentAnalysis(TQltAnalysis stored) const;
    // The current nutrient row's value and limits.
    TQltAnalysisRow CurrentRow(bool supplementary) const;

    static void SetupAnalysisColumns(TDBGridEh* grid);
    static void SetupQltColumns(TDBGridEh* grid);

private:
    double UnitFactor(int qltID) const;

    std::function<double(int qltID)> FUnitFactor;
    TMemTableEh mdsAnalyses{QStringLiteral("fdsRcpAnalyses")};
    TMemTableEh mdsAnalysisQlt{QStringLiteral("fdsRcpAnalysesQlt")};
    TMemTableEh mdsSuppQlt{QStringLiteral("fdsSuppQlt")};
    TMemTableEh mdsProdTypes{QStringLiteral("fdsProdTypes")};
    TMemTableEh mdsBAV{QStringLiteral("fdsBAV")};
};
