/*
 * Copies the header structure into the report's variables, replacing missing cards and a missing
 * employee with empty texts. Call it after LoadTemplate, because loading a template replaces the
 * variables.
 */
#include "recipes/print/RcpHeaderVariables.h"

#include "localisation/LCReport.h"
#include "recipes/print/RcpReport.h"

void SetRcpHeaderVariables(IRcpReport& report, const TRcpHeaderVariables& header)
{
    // An empty card stands in for a null pointer, so the lines below can read either card without
    // a test.
    static const TClientInfo none;
    const TClientInfo& enterprise = header.Enterprise ? *header.Enterprise : none;
    const TClientInfo& client = header.Client ? *header.Client : none;
    report.SetStrVariable(QStringLiteral("Certificate"), header.Certificate);
    report.SetStrVariable(QStringLiteral("CurrencyName"), header.CurrencyName);
    // Set a second time as a script global, since the template's script and its variables are
    // filled through separate calls.
    report.SetScriptVariable(QStringLiteral("CurrencyName"), header.CurrencyName);
    report.SetStrVariable(QStringLiteral("EnterpriseAddress"), enterprise.Address);
    report.SetStrVariable(QStringLiteral("EnterprisePhones"), header.EnterprisePhones);
    report.SetStrVariable(QStringLiteral("Enterprise"), enterprise.ClientFName);
    report.SetStrVariable(QStringLiteral("NormativeDocument"), header.NormativeDocument);
    report.SetStrVariable(QStringLiteral("OKPCode"), header.OKPCode);
    report.SetStrVariable(QStringLiteral("Comment"), header.Comment);
    // The name comes from the header and only the address from the client's card, so a caller that
    // passes just the card prints an address without a name.
    report.SetStrVariable(QStringLiteral("Client"), header.ClientName);
    report.SetStrVariable(QStringLiteral("ClientNaming"), LCReport("Получатель"));
    report.SetStrVariable(QStringLiteral("ClientAddress"), client.Address);
    report.SetStrVariable(QStringLiteral("RcpNumber"), header.RcpNumber);
    report.SetStrVariable(QStringLiteral("ProdDestionation"), header.ProdDestination);
    // These two are blanked here, so a print that has values for them must set them after this
    // call.
    report.SetStrVariable(QStringLiteral("DailyFeedIntake"), QString());
    report.SetStrVariable(QStringLiteral("ProdTypeName"), QString());
    report.SetStrVariable(QStringLiteral("ClientAgr"), header.ClientName);
    report.SetVariable(QStringLiteral("ShowValidityPeriod"), header.ShowValidityPeriod);
    report.SetStrVariable(QStringLiteral("ProdName"), header.ProdName);
    // The agreement block: the client's employee beside the enterprise's head.
    const QString underscores10(10, QLatin1Char('_'));
    // The underscores are the signature line and are printed even when there is no employee; the
    // position then stays empty.
    report.SetStrVariable(QStringLiteral("ClientAgrEmp"), underscores10 + (header.Agreed ? header.Agreed->EmpName : QString()));
    report.SetStrVariable(QStringLiteral("ClientAgrEmpPosition"), header.Agreed ? header.Agreed->EmpTypeName : QString());
    report.SetStrVariable(QStringLiteral("AgreementDate"), header.AgreementDate);
    report.SetStrVariable(QStringLiteral("EnterpriseHeadPosition"), enterprise.Head.EmpTypeName);
    report.SetStrVariable(QStringLiteral("EnterpriseHead"), underscores10 + QStringLiteral("  ") + enterprise.Head.EmpName);
    report.SetStrVariable(QStringLiteral("EnterpriseShortName"), enterprise.ClientName);
}
