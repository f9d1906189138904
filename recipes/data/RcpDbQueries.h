#pragma once
// The recipe's queries on the database (IRcpQueries, recipes/model/RcpQueries.h):
// each in the transaction it is given, on that transaction's database. A
// read on a transaction without a database finds nothing; a write raises
// ERcpStorageError.
//
//   TRcpDbQueries queries;                        // what the application's recipe context hands out
//   auto sections = queries.Sections(&tran, racionID);

#include "recipes/model/RcpQueries.h"

class TFbDatabase;
struct TRcpProdTypeProcessing;

class TRcpDbQueries : public IRcpQueries {
public:
    std::vector<TRcpRawQltRow> LineValues(TFbTransaction* tran, int storageID, bool ofFeedPrg) override;
    void WriteLineValue(const TAbstRcpData& rcp, TFbTransaction* tran, int rcpRepID, const TRcpRawQltRow& row) override;
    bool ProdTypeCharge(TFbTransaction* tran, int prodTypeID, QString& name, double& charge) override;
    std::optional<int> PremixSourceCount(TFbTransaction* tran, int qltID) override;
    std::vector<TPremixLineRow> PremixLines(TFbTransaction* tran, int rcpID) override;
    void WritePremixLines(const TAbstRcpData& rcp, const std::vector<TPremixLineValues>& lines) override;
    std::optional<int> PriceListCarrier(TFbTransaction* tran, int qltID, int hotRawListID) override;
    std::optional<int> LatestPremixCarrier(TFbTransaction* tran, int qltID, int rcpID, int hotRawListID,
                                           bool skipBlocked) override;
    std::vector<TPremixFiller> LatestPremixFillers(TFbTransaction* tran, int rcpID, int hotRawListID) override;
    std::vector<TSectionRow> Sections(TFbTransaction* tran, int racionID) override;
    void WriteSection(TFbTransaction* tran, TStateType state, const TSectionRow& section) override;
    std::vector<std::pair<int, QVariant>> AnimalOfProduct(TFbTransaction* tran, int prodID) override;
    bool FeedPrgOfRecipe(TFbTransaction* tran, int rcpID, QString& feedName) override;
    bool ReadClient(TFbTransaction* tran, int clientID, TClientInfo& client) override;
};

// Whether the recipe `rcpID` belongs to a feed programme, and the
// programme's name as shown ("<name> № <number>" in double quotes, empty
// when it belongs to none), read in `tran` on `db`.
bool IsRcpPartOfFeedPrg(TFbDatabase* db, int rcpID, TFbTransaction* tran, QString& feedName);
// Whether a recipe status (RCP_STATUS_LIST) exists, read in `tran`; true
// without a database.
bool StoredRcpStatusExists(TFbTransaction* tran, int statusID);
// The processing of a product type as stored (PRODTYPES), read in `tran`;
// false without a database or without such a type.
bool StoredProdTypeProcessing(TFbTransaction* tran, int prodTypeID, TRcpProdTypeProcessing& processing);
