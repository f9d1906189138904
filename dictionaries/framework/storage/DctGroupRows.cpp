/*
 * Reads group rows through a dataset that lives as long as the object, while the transaction is
 * made anew by Open.
 */
#include "dictionaries/framework/storage/DctGroupRows.h"

#include "platform/dataset/FIBDataSet.h"
#include "platform/firebird/FbTransaction.h"

TDctGroupRows::TDctGroupRows() : FRows(std::make_unique<TpFIBDataSet>(QStringLiteral("fdsGroups")))
{
    FRows->BeforeOpen = [this](TDataSet*) {
        if (TFIBParam* root = FRows->FindParam(QStringLiteral("pMixRoot")); root && FRoot)
            root->SetAsInteger(FRoot());
    };
}

// Members are destroyed in reverse order, so the transaction goes before the dataset; closing here
// ends the reading while both exist.
TDctGroupRows::~TDctGroupRows() { FRows->Close(); }

TDataSet& TDctGroupRows::Rows() const { return *FRows; }

void TDctGroupRows::Open(TFbDatabase* db, const QString& selectSQL, std::function<int()> root)
{
    if (!db)
        return;
    // Set before the dataset opens, because the BeforeOpen handler calls it.
    FRoot = std::move(root);
    FTransaction = StartOwnDctTransaction(db);
    FRows->SetDatabase(db);
    FRows->SetTransaction(FTransaction.get());
    FRows->SetSelectSQL(selectSQL);
    FRows->Open();
}

void TDctGroupRows::Close() { FRows->Close(); }
