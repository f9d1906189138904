#pragma once
// The variables of a document's header and agreement block, which every
// recipe print and the programme report set in the one way: the enterprise
// and the client, the document's number, product and certificate, and who
// agrees and approves it.
//
//   TRcpHeaderVariables header{.Enterprise = &enterprise, .Client = &client};
//   header.RcpNumber = Fmt(QStringLiteral("%s %s"), LC("№"), number);
//   SetRcpHeaderVariables(report, header);

#include "dictionaries/reference/ClientInfo.h"

#include <QString>

class IRcpReport;

struct TRcpHeaderVariables {
    // The cards of the enterprise and of the document's client (none: empty).
    const TClientInfo* Enterprise = nullptr;
    const TClientInfo* Client = nullptr;
    QString Certificate;
    QString CurrencyName;
    QString EnterprisePhones;
    QString NormativeDocument;
    QString OKPCode;
    QString Comment;
    // The client as the header and the agreement name it.
    QString ClientName;
    QString RcpNumber;
    QString ProdDestination;
    QString ProdName;
    bool ShowValidityPeriod = false;
    // The client's employee who agrees the document (none: the line stays blank).
    const TEmployee* Agreed = nullptr;
    QString AgreementDate;
};

void SetRcpHeaderVariables(IRcpReport& report, const TRcpHeaderVariables& header);
