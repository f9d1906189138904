/*
 * Fills the tables and report variables common to recipe prints and passes them to a report that
 * the environment makes. The constructor declares the table fields; NewReport opens what is still
 * closed, and ShowDocument ends the print. LoadEntprsAndClient has to run before
 * SetReportVariables, which points the header at the two firms it read. FRcp is read at each call,
 * so after SetRcp the firms must be loaded again. Without settings or a report maker the print is
 * refused where they are needed, while questions, notices and recipe numbers have a quiet
 * fallback.
 */
#include "recipes/print/AbstRcpDM.h"

#include "core/ProgramSettings.h"
#include "dictionaries/raw/Prod.h"
#include "localisation/LCReport.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "recipes/data/RcpNumbering.h"
#include "recipes/model/AbstRcpData.h"
#include "recipes/model/OVPCalculator.h"
#include "recipes/model/RcpQueries.h"
#include "recipes/print/RcpHeaderVariables.h"

#include <cmath>

void AddPrintField(TMemTableEh& table, const char* name, TFieldType type, int size)
{
    table.AddField(QString::fromLatin1(name), type, size);
}

// Without a prompt the answer is no, so a print that runs unattended does not go on as if the user
// had agreed.
bool TRcpPrintEnv::Confirm(const QString& question) const
{
    return Prompt && Prompt(question, CONFMSG_QUESTION, TMsgButtons::YesNo) == TMsgAnswer::Yes;
}

// Without a prompt the notice is dropped.
void TRcpPrintEnv::Inform(const QString& text) const
{
    if (Prompt)
        Prompt(text, CONFMSG_INFO, TMsgButtons::Ok);
}

TRcpNumberingSettings RcpNumberingSettingsFrom(const TProgramSettings& settings)
{
    TRcpNumberingSettings numbering;
    numbering.RcpCodeFormatStr = settings.RcpCodeFormatStr();
    numbering.RcpCodeFormat = settings.RcpCodeFormat();
    numbering.AutoNumberingPeriod = settings.AutoNumberingPeriod();
    numbering.AlwaysCalculateRcpNum = settings.AlwaysCalculateRcpNum();
    numbering.KHPCodeBy = settings.KHPCodeBy();
    numbering.FormatOfMode = &GetRcpNumFormatFromMode;
    return numbering;
}

// The settings are read through FEnv because `env` has been moved from. Without them FNumbering
// stays null, and RcpNum and StrNum return the stored STRNUM.
TAbstRcpDM::TAbstRcpDM(TAbstRcpData& rcp, TRcpPrintEnv env) : FRcp(&rcp), FEnv(std::move(env))
{
    if (FEnv.Settings)
        FNumbering = std::make_unique<TRcpNumbering>(RcpNumberingSettingsFrom(*FEnv.Settings));
    AddPrintField(mdsOVPAlg, "NAME", ftWideString, 64);
    AddPrintField(mdsOVPAlg, "PSUM", ftFloat);
    AddPrintField(mdsRcpAllQlt, "QLT_ID", ftInteger);
    AddPrintField(mdsRcpAllQlt, "QLT_NAME", ftWideString, 32);
    AddPrintField(mdsRcpAllQlt, "QLT_SHORT_NAME", ftWideString, 32);
    AddPrintField(mdsRcpAllQlt, "QLT_VAL", ftFloat);
    AddPrintField(mdsRcpAllQlt, "MEASURE_NAME", ftWideString, 16);
    AddPrintField(mdsRcpAllQlt, "SEQUENCE_ID", ftInteger);
    AddPrintField(mdsEmployees, "EMP_NAME", ftWideString, 64);
    AddPrintField(mdsEmployees, "EMP_TYPE_NAME", ftWideString, 64);
}

// Defined here because the header only forward-declares TRcpNumbering, and unique_ptr needs the
// complete type to delete it.
TAbstRcpDM::~TAbstRcpDM() = default;

void TAbstRcpDM::ClearPrintFlags()
{
    isPrintPHS = false;
    isPrintQHS = false;
    IsPrintWConc = false;
    IsPrintCommPropos2 = false;
    IsPrintCommPropos3 = false;
    IsPrintCommPropos = false;
}

// Throws instead of returning defaults, so SetReportVariables stops before it sets a single
// variable.
const TProgramSettings& TAbstRcpDM::Settings() const
{
    if (!FEnv.Settings)
        throw ERcpPrintRefused(QStringLiteral("The recipe prints without the program settings"));
    return *FEnv.Settings;
}

TRcpPrintQueries RcpPrintQueriesOver(TFbTransaction* transaction) { return TRcpPrintQueries(transaction); }

// Made anew on each call from the current recipe's transaction, so it follows SetRcp. With no
// reader the queries get a null transaction.
TRcpPrintQueries TAbstRcpDM::Queries() const
{
    return FEnv.Reads ? FEnv.Reads(FRcp->Tran()) : TRcpPrintQueries(nullptr);
}

void TAbstRcpDM::Recreate(TMemTableEh& table)
{
    if (table.Active())
        table.EmptyTable();
    else
        table.CreateDataSet();
}

// Unlike Recreate, leaves a closed table closed.
void TAbstRcpDM::Empty(TMemTableEh& table)
{
    if (table.Active())
        table.EmptyTable();
}

QString TAbstRcpDM::RcpNum(int mode, bool isConc) const
{
    return FNumbering ? FNumbering->GetRcpNum(*FRcp, mode, isConc) : FRcp->Doc().STRNUM;
}

QString TAbstRcpDM::StrNum() const { return FNumbering ? FNumbering->GetSTRNUM(*FRcp) : FRcp->Doc().STRNUM; }

// NewReport uses this list both to open closed tables and to bind the report, so a table a derived
// class adds here gets both.
std::vector<TRcpReportDataSet> TAbstRcpDM::DataSets()
{
    return {{QStringLiteral("frdsEmployees"), &mdsEmployees}, {QStringLiteral("frdsOVPAlg"), &mdsOVPAlg}};
}

std::unique_ptr<IRcpReport> TAbstRcpDM::NewReport()
{
    if (!FEnv.NewReport)
        throw ERcpPrintRefused(QStringLiteral("The recipe prints without a report"));
    // The tables a print leaves closed are opened empty: a template may name them.
    for (const TRcpReportDataSet& ds : DataSets())
        if (auto* table = dynamic_cast<TMemTableEh*>(ds.DataSet); table && !table->Active())
            table->CreateDataSet();
    return FEnv.NewReport(DataSets());
}

void TAbstRcpDM::ShowDocument(IRcpReport& report, const QString& exportFileName)
{
    report.Show(exportFileName);
    // Told only after Show has returned; if Show throws, the program is not notified.
    if (FEnv.DocumentShown)
        FEnv.DocumentShown();
}

void TAbstRcpDM::LoadEntprsAndClient()
{
    // Cleared first because an ID of 0 is not read: otherwise the firm of the previous recipe
    // would stay.
    FEnterprise = TClientInfo();
    FClient = TClientInfo();
    IRcpQueries& queries = FRcp->Context().Queries();
    if (FRcp->Header().EnterpriseID() != 0)
        queries.ReadClient(FRcp->Tran(), FRcp->Header().EnterpriseID(), FEnterprise);
    if (FRcp->Header().CLIENT_ID() != 0)
        queries.ReadClient(FRcp->Tran(), FRcp->Header().CLIENT_ID(), FClient);
}

TEmployee TAbstRcpDM::EnterpriseResponsible(int responsibility) const
{
    return Queries().EnterpriseResponsible(FRcp->Header().EnterpriseID(), responsibility);
}

void TAbstRcpDM::OpenEmployees()
{
    Recreate(mdsEmployees);
    Queries().Employees(FRcp->Header().CLIENT_ID(), FRcp->Header().EnterpriseID(), mdsEmployees);
}

void TAbstRcpDM::OpenEmployeesOf(int clientID)
{
    Recreate(mdsEmployees);
    Queries().Employees(clientID, QVariant(), mdsEmployees);
}

// The header structure borrows the addresses of FEnterprise and FClient, so both must be loaded by
// now. A recipe without a product is allowed: the texts taken from the product are then empty.
void TAbstRcpDM::SetReportVariables(IRcpReport& report)
{
    const TProgramSettings& settings = Settings();
    const TProd* prod = FRcp->Header().CurrProd();
    const QString certif = prod ? prod->Certif() : QString();
    const QString okp = FRcp->Header().OKP();
    const QString destination = prod ? prod->ProdDestination4Report() : QString();
    TRcpHeaderVariables header;
    header.Enterprise = &FEnterprise;
    header.Client = &FClient;
    header.Certificate = certif.isEmpty() ? QString() : Fmt(LCReport("Декларация о соответствии: %s"), certif);
    header.CurrencyName = settings.CurrencyShortName();
    header.EnterprisePhones = settings.EnterprisePhones();
    header.NormativeDocument = prod ? prod->NormativeDocument() : QString();
    header.OKPCode = okp.isEmpty() ? QString() : Fmt(LCReport("Код ОКПД 2: %s"), okp);
    header.Comment = settings.ShowRcpComment() ? FRcp->Header().COMMENT() : QString();
    header.ClientName = FClient.ClientFName;
    header.RcpNumber = Fmt(QStringLiteral("%s %s"), LCReport("№"), StrNum());
    // Without a destination the variable is a single space, not an empty string.
    header.ProdDestination = destination.isEmpty() ? QStringLiteral(" ") : Fmt(LCReport("Для %s"), destination);
    header.ShowValidityPeriod = settings.ShowPeriodUsability();
    header.ProdName = GetExtraTitle();
    // Who agrees: the quality officer for a quality agreement (or every
    // header), the production officer for a production one.
    const bool headSogl = settings.RcpHeadSogl();
    // Quality wins when both flags are set, and the header setting chooses the quality officer
    // even for a production agreement. With none of the three set, Agreed is left as it was
    // created.
    if (isPrintQHS || headSogl)
        header.Agreed = &FClient.QResponsible;
    else if (isPrintPHS)
        header.Agreed = &FClient.PResponsible;
    if ((isPrintPHS && isPrintQHS) || headSogl)
        header.AgreementDate = QStringLiteral("\"__\" ___________ ") + QString::number(FEnv.CurrentDate().year()) + LCReport("г.");
    SetRcpHeaderVariables(report, header);
    report.SetVariable(QStringLiteral("BatchAmount"), FRcp->Header().ProdQnt());
    if (settings.PrintRcpBarCode()) {
        // The year of the recipe's date in two digits, the product, the number.
        const QString date = DateToStr(FRcp->Doc().RcpDate.date()).mid(8);
        const QString signature = FRcp->Context().Settings().ClientSignature;
        // One client signature uses the product's external code, provided there is a product. The
        // others use the ID without its sign, so -125 becomes 125.
        const QString prodCode = signature == QLatin1String("VARDEX") && prod
                                     ? prod->ExternalID()
                                     : QString::number(std::abs(FRcp->Header().ProdID()));
        // The parts are joined without separators or padding: year 24, product 125 and number 7
        // give 241257. It is set as a string so that it is not taken for a number.
        report.SetStrVariable(QStringLiteral("RcpBarCode"),
                              date + prodCode + QString::number(FRcp->Header().DOC_NUM()));
    } else {
        report.SetVariable(QStringLiteral("RcpBarCode"), QVariant());
    }
    report.SetVariable(QStringLiteral("isPrintTech"), false);
}

// Rebuilds the table from the rows printable in the current kind of print, so the flags must be
// set before the call. A commercial proposal or a quality agreement uses its own test of what is
// printable.
void TAbstRcpDM::SetOVPVariables(const TAbstOVPCalculator& sheet)
{
    Recreate(mdsOVPAlg);
    const bool commercial = IsPrintCommPropos || isPrintQHS;
    // Turns a price per tonne into one per kilogram: 15000 becomes 15.
    const double perKg = FRcp->Doc().PriceCalcPerKg ? 0.001 : 1.0;
    std::vector<std::vector<QVariant>> rows;
    for (const auto& item : sheet) {
        if (commercial ? !item->PrintableInCommPropos() : !item->Printable())
            continue;
        QString name = item->Naming();
        // A discount shows its rate after the name. The number is formatted to a width of ten and
        // then trimmed, so 5 reads as "5.00%".
        if (item->AlgTypeID() == oatDiscount)
            name += QLatin1Char(' ') + Fmt(QStringLiteral("%10.2f"), item->Argument()).trimmed() + QLatin1Char('%');
        rows.push_back({name, item->Value() * perKg});
    }
    mdsOVPAlg.AppendRows(std::move(rows));
}
