#pragma once
// The print data module of a premix: its recipe, its quality certificate
// (two forms), the request, the agreement, the commercial proposal, the
// technological cards and the full list of nutrients. A premix's shares are
// tiny, so its lines print in grams per tonne: a line's input is its share
// x 10,000, its percentage the input x 0.0001 rounded to the setting
// "Prmx.PremixPctDigits".
//
// The components go into mdsTables in stages: 1 vitamin carriers, 2 the
// vitamin total and the mineral carriers, 3 the mineral total and the
// other lines, 4 the fillers, 5 the total of several fillers. The last row
// takes what rounding left, so that the percentages make 100.
//
//   auto& dm = dynamic_cast<TPrmxRcpDM&>(premix.RcpDM());
//   dm.isPrintQltCert = true;                      // "Качественное удостоверение"
//   premix.Print("acPrintRcp");

#include "recipes/print/AbstRcpDM.h"

class TPremixRaw;
class TRcpQlt;
class TPremixRcpData;

class TPrmxRcpDM : public TAbstRcpDM {
public:
    TPrmxRcpDM(TAbstRcpData& rcp, TRcpPrintEnv env);

    TPremixRcpData& PremixRcp() const;
    // The print the flags choose; a premix with a negative filler quantity
    // is refused (ERcpPrintRefused) before anything is prepared.
    void Print(const QString& callerSignature) override;
    // Every nutrient of the premix; `caption` names the export.
    void PrintAllQlt(const QString& caption) override;

    // ---- Print flags of the premix editors (each True for its command only)
    bool isPrintPrice = false;
    bool isPrintQltCert = false;
    bool isPrintQltCert2 = false;
    bool isPrintRequest = false;
    bool isPrintTechQuindel = false;
    bool isPrintTech = false;
    bool isPrintTech2 = false;
    bool isPrintTech14_9 = false;

    // ---- Tables
    TMemTableEh mdsQlt{QStringLiteral("mdsQlt")};
    TMemTableEh mdsTables{QStringLiteral("mdsTables")};
    TMemTableEh mdsFillers{QStringLiteral("mdsFillers")};
    TMemTableEh mdsQltGroups{QStringLiteral("mdsQltGroups")};
    TMemTableEh mdsQ4QltCert{QStringLiteral("mdsQ4QltCert")};
    TMemTableEh mdsRawGroups{QStringLiteral("mdsRawGroups")};
    TMemTableEh mdsR4QltCert{QStringLiteral("mdsR4QltCert")};
    TMemTableEh mdsQltCertSuppQlt{QStringLiteral("mdsQltCertSuppQlt")};

    // ---- The builders (the tests check what they make)
    // The nutrients of the certificate.
    void FillQlt();
    // Every nutrient (the printable ones only with `onlyPrintable`), and
    // the certificate's supplementary ones.
    void FillAllQlt(bool onlyPrintable);
    // The components of every stage with their totals, in print order;
    // false for a premix whose filler quantity is negative.
    bool FillTables();
    void FillFillers();
    // The certificate's two nutrient groups (vitamins, minerals).
    void FillQltGroups();
    // The raw groups of the certificate's other lines.
    void FillRawGroups();

protected:
    void SetReportVariables(IRcpReport& report) override;
    QString GetExtraTitle() override;
    void PrepareData(IRcpReport& report) override;
    std::vector<TRcpReportDataSet> DataSets() override;

private:
    struct TComponentRow;
    // The lines of a stage; the stage's share total (its cost total in `cost`).
    double FillComponents(int stage, double& cost);
    void AddComponentRow(const TComponentRow& row);
    // A total row of a stage: a vitamin or mineral total or the fillers'.
    void AddTotalRow(const QString& name, double input, double output, double price, double firstDose, double lastDose,
                     double cost, int stage);
    // The recipe's nutrient a line carries; none when the recipe has none.
    const TRcpQlt* PrimaryQlt(const TPremixRaw& line) const;
    bool InQltGroup(int qltID, int qltGroupID) const;
    QString RawGroupName(int rawGroupID) const;
    // The premix lines without a nutrient of their own, and the fillers.
    std::vector<TPremixRaw*> OtherLines() const;
    void QltGroupsAfterScroll();
    void RawGroupsAfterScroll();
    void SetTemplateVariables(IRcpReport& report);
    void EmptyTables();
    bool IsCertificate() const { return isPrintQltCert; }
    int PctDigits() const;

    bool FGroupRaws = false;
};
