#pragma once
// The print data module of a compound feed and a concentrate (and, through
// TRacionRcpDM, of a ration): the recipe's lines, nutrients, premix
// contents and selling-price rows in tables the templates read, its main
// print (the compound feed, the concentrate, the recipe with concentrate,
// the commercial proposals and agreements the flags choose) and the seven
// single-template prints of the compound-feed editor (MixedFeedPrints.cpp).
//
// The main print is one document of the templates "Common/RcpHeader", the
// kind's header, the raw list, "MixedFeed/MixedFeedRcpQltAndPrice", the
// wide price calculation (a setting) and "Common/RcpFooter". After its
// preview the premixes nested in the feed may be printed too.

#include "recipes/print/AbstRcpDM.h"

#include <map>

class TMixedFeedRcpData;
class TRcpQlt;
class TRcpRaw;

class TMixedFeedRcpDM : public TAbstRcpDM {
public:
    TMixedFeedRcpDM(TAbstRcpData& rcp, TRcpPrintEnv env);

    TMixedFeedRcpData& MixedFeedRcp() const;

    void Print(const QString& callerSignature) override;
    void ClearPrintFlags() override;

    // ---- The single-template prints; `caption` is the command's, the
    // export's file name.
    // The premix that tops up a ration's concentrate.
    void PrintPremixRequest(const QString& caption);
    // The share of each line in each nutrient; nothing for a recipe that
    // is not calculated.
    void PrintQltAnalyze(const QString& caption);
    // The lines' values against the nutrient limits.
    void PrintRawComparison(const QString& caption);
    // The laboratory request.
    void PrintRequest(const QString& caption);
    // The technological card.
    void PrintTechCard(const QString& caption);
    // Every nutrient of the feed, or (isPrintAddrPremix) its additives only.
    void PrintTraceElements(const QString& caption);
    // The costing form ЗПП-118.
    void PrintZPP118(const QString& caption);

    // ---- Print flags of the compound feed
    bool isPrintPlainRcp = false;
    bool isPrintRacion = false;
    bool isPrintConc = false;
    bool isPrintWPremix = false;
    bool isPrintConcCommPropos = false;
    bool isPrintCommProposForQlt = false;
    bool isPrintAddrPremix = false;
    bool PrintQltRelations = false;
    bool PrintQltWOFmnt = false;
    int RawQltShowMode = 0;

    // ---- Tables
    TMemTableEh mdsRcpRaw{QStringLiteral("mdsRcpRaw")};
    TMemTableEh mdsGuarantedQlt{QStringLiteral("mdsGuarantedQlt")};
    TMemTableEh mdsSuppQlt{QStringLiteral("mdsSuppQlt")};
    TMemTableEh mdsRcpQlt{QStringLiteral("mdsRcpQlt")};
    TMemTableEh mdsPremix{QStringLiteral("mdsPremix")};
    TMemTableEh mdsPremixRequest{QStringLiteral("mdsPremixRequest")};
    TMemTableEh mdsPremixContent{QStringLiteral("mdsPremixContent")};
    TMemTableEh mdsPlanCalcRows{QStringLiteral("mdsPlanCalcRows")};
    TMemTableEh mdsPlanCalcColumns{QStringLiteral("mdsPlanCalcColumns")};
    TMemTableEh mdsOVPData{QStringLiteral("mdsOVPData")};

    // ---- The builders (the tests check what they make)
    // The lines the print kind selects; `crudeProtein`: the crude protein
    // in the names (the technological card).
    void FillRcpRaw(bool crudeProtein);
    // The guaranteed, supplementary, printed and premix nutrients.
    void FillQltTables();
    // The printed nutrients into mdsRcpQlt.
    void FillRcpQlt();
    // The ingredients of the lines that are premixes and concentrates bought as raws.
    void FillPremixContent();
    // The selling price of each product type and packing.
    void FillPlanCalc();
    // The premix request rows.
    void FillPremixRequest();
    // The nutrients of the full nutrient print.
    void FillTraceElements();
    // "RcpComposition" and "ConcComposition".
    void SetRcpContentParams(IRcpReport& report);
    // The additive block and the price switches.
    void SetQltAndPriceParams(IRcpReport& report);
    // The names of the lines by falling share, joined by ", ".
    QString BuildRawList(bool inConc) const;
    // The cells of the nutrient distribution and raw comparison prints.
    bool RawCompGetValue(const QString& name, QVariant& value);
    // The cells of the wide price calculation.
    bool WidePriceCalcGetValue(const QString& name, QVariant& value);
    // The ShowBAS value of the additive block.
    bool ShowBAS() const;

protected:
    void SetReportVariables(IRcpReport& report) override;
    QString GetExtraTitle() override;
    void PrepareData(IRcpReport& report) override;
    std::vector<TRcpReportDataSet> DataSets() override;

    // The ration's template of its raw list (a compound feed's otherwise).
    virtual QString RawListTemplate() const;
    // Prints the premixes the feed holds (after the preview).
    void TryPrintPremix();
    // A print on one template of the compound feed, shown at once.
    void PrintSingle(const QString& templateName, const QString& caption, const std::function<void(IRcpReport&)>& setup);

    // The size of the recipe's packing in kg, 0 without packing.
    int PackingSize() const;
    bool IsRacionRcp() const;

private:
    struct TRawRowArgs;
    void AddRawRows(bool premixes, bool crudeProtein);
    void AddRawRow(const TRcpRaw& line, const TRawRowArgs& args);
    void AddQltRow(TMemTableEh& table, const TRcpQlt& qlt, int id, const QString& name, double value, double qltMin,
                   double qltMax, double delta);
    void AppendQltRow(TMemTableEh& table, const TRcpQlt& qlt, int id, const QString& name, double value, double qltMin,
                      double qltMax, double delta);
    void FillGuaranteedQlt();
    void FillRelations();
    void FillPremixQlt();
    void SetMainVariables(IRcpReport& report, const QString& callerSignature);

    std::map<int, QString> FProdTypes;
    bool FIsCommProposition = false;
    bool FIsAgreement = false;
};
