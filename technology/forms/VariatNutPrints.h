#pragma once
// The amino-acid prints of the coefficient pages: the table each of the
// four prints walks (the digestibility coefficients of a raw group, its
// subgroups and their raws by animal kind; their regression coefficients;
// the raws' amino acids beside what the regression predicts from their
// protein; their digestible amino acids by the reference book and by the
// book shown), and the data a report is printed with.
//
//   TAACoeffsReportData data(*qltSystems, reads);
//   data.Build(TAAPrint::DigestCoeffs, bookID, groupID);
//   TfrxReport report(&data.Owner());
//   ... load "Dcts/AADigestCoeffs" ...; data.SetHeader(caption); data.Apply(report);

#include "platform/dataset/MemTable.h"
#include "platform/report/ReportPreviewData.h"
#include "technology/storage/TechDictStorage.h"

#include <functional>

class TQltSysDM;

enum class TAAPrint { DigestCoeffs, RegressionCoeffs, ValuesByRegression, DigestValuesByRegression };

class TAACoeffsReportData : public TReportPreviewData {
public:
    TAACoeffsReportData(TQltSysDM& systems, const TAACoeffReads& reads);

    // The rows of the print for the book and the group (with its subgroups
    // and their raws).
    void Build(TAAPrint print, int bookID, int groupID);
    // The template the print goes through.
    static QString TemplateOf(TAAPrint print);
    void SetHeader(const QString& header) { FHeader = header; }
    // The animal kinds the digestibility print shows (the signed-in user's
    // kinds when he has a list of them); unset: every kind of the book.
    void SetKindFilter(std::function<bool(int kindID)> shown) { FKindShown = std::move(shown); }
    void Apply(TfrxReport& report) override;

    TMemTableEh& Table() { return mdsQltRegression; }

private:
    void BuildDigestCoeffs(int bookID, int groupID);
    void BuildRegressionCoeffs(int bookID, int groupID);
    void BuildValuesByRegression(int bookID, int groupID, bool digestible);

    TQltSysDM& FSystems;
    const TAACoeffReads& FReads;
    TAAPrint FPrint = TAAPrint::DigestCoeffs;
    QString FHeader;
    std::function<bool(int kindID)> FKindShown;
    TMemTableEh mdsQltRegression{QStringLiteral("mdsQltRegression")};
    // Named as the print's template names it: "frdsDigestCoeffs" or "frdsRegressionCoeffs".
    TfrxDBDataset FRows{&FOwner, QStringLiteral("frdsDigestCoeffs"), &mdsQltRegression};
};
