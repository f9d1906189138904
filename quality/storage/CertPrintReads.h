#pragma once
// What a batch's certificate or label prints, read on the editor's
// transaction: the batch and its nutrient rows, the recipe (loaded
// read-only) with its nutrients, lines and product, the cards of the
// batch's client, of the recipe's enterprise and of the laboratory's head,
// and the raws and groups the one-line texts read.

#include "quality/certificates/CertReport.h"

class IRcpContext;
class TFbDatabase;
class TFbTransaction;

struct TCertReadOptions {
    QString ClientSignature;
    TCertSettings Settings;
};

// Throws ECertPrintRefused for a batch that does not exist.
TCertPrintSource ReadCertPrintSource(IRcpContext& context, TFbDatabase* db, TFbTransaction* tran, int rcpID,
                                     int pkgenID, const TCertReadOptions& options);
