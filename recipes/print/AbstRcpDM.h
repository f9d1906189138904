#pragma once
// The print data module every recipe owns (made by its kind, whose module the
// program registers): the report variables common to all recipe prints
// (the enterprise, the client, the recipe's number and product texts), the
// agreement block, the selling-price rows, the employees who sign and the
// print flags the editors set before they call the recipe's Print. The
// kinds add their tables and prints (MixedFeedRcpDM.h, RacionRcpDM.h,
// PrmxRcpDM.h).
//
//   auto& dm = dynamic_cast<TAbstRcpDM&>(rcp.RcpDM());
//   dm.isPrintQHS = true;              // the agreement on quality
//   rcp.Print("acPrintQHS");

#include "dictionaries/reference/ClientInfo.h"
#include "platform/dataset/MemTable.h"
#include "recipes/model/RcpPrintModule.h"
#include "recipes/print/RcpPrintEnv.h"
#include "recipes/print/storage/RcpPrintQueries.h"

#include <QString>
#include <memory>
#include <vector>

class TAbstOVPCalculator;
class TAbstRcpData;
class TRcpNumbering;

class TAbstRcpDM : public IRcpPrintModule {
public:
    TAbstRcpDM(TAbstRcpData& rcp, TRcpPrintEnv env);
    ~TAbstRcpDM() override;
    TAbstRcpDM(const TAbstRcpDM&) = delete;
    TAbstRcpDM& operator=(const TAbstRcpDM&) = delete;

    // The recipe this module prints (a ration's feed distribution list
    // points the module at the other rations of its programme in turn).
    TAbstRcpData& Rcp() const { return *FRcp; }
    const TRcpPrintEnv& Env() const { return FEnv; }

    // The main print of the recipe in the kind the flags choose; the
    // caller's signature goes to every template ("acPrintRcp", "unknown").
    void Print(const QString& callerSignature) override = 0;
    // Every nutrient of the recipe; `caption` names the export.
    virtual void PrintAllQlt(const QString& caption) {}
    // The flags a nested print starts from: no agreement, no proposal.
    virtual void ClearPrintFlags();

    // ---- The print flags (the editors set them before each print)
    bool isPrintPHS = false;
    bool isPrintQHS = false;
    bool isPrintRcp = false;
    bool IsPrintCommPropos = false;
    bool IsPrintCommPropos2 = false;
    bool IsPrintCommPropos3 = false;
    bool IsPrintWConc = false;
    bool IsPrintAgreement = false;

    // ---- Tables the templates read (public for the tests that check them)
    // Printed rows of the selling-price sheet.
    TMemTableEh mdsOVPAlg{QStringLiteral("mdsOVPAlg")};
    // Every nutrient of the recipe; the kinds add their fields.
    TMemTableEh mdsRcpAllQlt{QStringLiteral("mdsRcpAllQlt")};
    // The employees who sign recipes (responsibility 5).
    TMemTableEh mdsEmployees{QStringLiteral("mdsEmployees")};

protected:
    // The variables of every recipe print (the kinds add theirs after
    // calling this).
    virtual void SetReportVariables(IRcpReport& report);
    // The document's title (the variable "ProdName").
    virtual QString GetExtraTitle() { return {}; }
    // Loads the kind's own header template.
    virtual void PrepareData(IRcpReport& report) {}
    // The printed rows of a selling-price sheet into mdsOVPAlg.
    void SetOVPVariables(const TAbstOVPCalculator& sheet);
    // The employees of the recipe's client and enterprise.
    void OpenEmployees();
    // The employees of one firm only (its enterprise part Null).
    void OpenEmployeesOf(int clientID);
    // Reads the cards of the recipe's enterprise and client.
    void LoadEntprsAndClient();
    // The first employee of the enterprise with the responsibility; empty when none.
    TEmployee EnterpriseResponsible(int responsibility) const;

    // The tables of this module as the templates name them.
    virtual std::vector<TRcpReportDataSet> DataSets();
    // A report over the module's tables; ERcpPrintRefused without a
    // report to print through.
    std::unique_ptr<IRcpReport> NewReport();
    // Shows the document and tells the program it was shown.
    void ShowDocument(IRcpReport& report, const QString& exportFileName);

    // The recipe's printable number by a numbering mode (-1: the
    // settings' pattern), as a concentrate or not.
    QString RcpNum(int mode, bool isConc) const;
    // The stored printable number (or the computed one).
    QString StrNum() const;
    const TProgramSettings& Settings() const;
    // The reads beside the recipe the module's maker hands in (TRcpPrintEnv::Reads).
    TRcpPrintQueries Queries() const;
    // Opens the table empty (or empties it).
    static void Recreate(TMemTableEh& table);
    // Empties an open table.
    static void Empty(TMemTableEh& table);
    // Points the module at another recipe (the prints that walk several).
    void SetRcp(TAbstRcpData& rcp) { FRcp = &rcp; }

    TClientInfo FEnterprise;
    TClientInfo FClient;

private:
    TAbstRcpData* FRcp;
    TRcpPrintEnv FEnv;
    std::unique_ptr<TRcpNumbering> FNumbering;
};

// Adds a field to a table of a module (before it is opened).
void AddPrintField(TMemTableEh& table, const char* name, TFieldType type, int size = 0);

// A row appended to a table of a module, written field by field:
//   AppendRow(mdsFillers)("RAW_ID", 5)("RAW_NAME", name).Post();
// or, filled in steps, as a variable: TPrintRow row(mdsFillers);
class TPrintRow {
public:
    explicit TPrintRow(TMemTableEh& table) : FTable(table) { FTable.Append(); }
    TPrintRow& operator()(const char* field, const QVariant& value)
    {
        FTable.SetFieldValue(QString::fromLatin1(field), value);
        return *this;
    }
    void Post() { FTable.Post(); }

private:
    TMemTableEh& FTable;
};

// A statement cannot start with TPrintRow(table)(...): C++ reads it as the
// declaration of a variable named `table` (GCC does).
inline TPrintRow AppendRow(TMemTableEh& table)
{
    return TPrintRow(table);
}
