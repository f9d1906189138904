/*
 * Wraps a single transaction, started on construction and ended by Commit. The three writing
 * methods pass it to their statements, so flocks, templates and analyses are stored together with
 * the recipes the caller saves through it, or not at all. The product lookup passes no
 * transaction.
 */
#include "app/demorecipes/storage/DemoRecipesStore.h"

#include "core/database/QueryHelpers.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"

TDemoRecipesStore::TDemoRecipesStore(TFbDatabase& db)
    : FDatabase(db), FTransaction(std::make_unique<TFbTransaction>(&db))
{
    FTransaction->StartTransaction();
}

// Defined here, where TFbTransaction is a complete type, as the unique_ptr needs in order to
// delete it.
TDemoRecipesStore::~TDemoRecipesStore() = default;

int TDemoRecipesStore::ProductOf(const QString& key) const
{
    IGCFIBQuery q = ExecFIBSQL(&FDatabase, QStringLiteral("select p.RAW_ID from PROD_DICT p join RAW_DICT r on r.RAW_ID = p.RAW_ID "
                                                          "where r.EXTERNAL_ID = ?"),
                               {key});
    return q->Eof() ? 0 : q->Fields(0).AsInteger();
}

void TDemoRecipesStore::FeedFlocks(int rcpID, int prodID)
{
    // The null test lets the first recipe win: once 5 is set, a later call with 9 leaves those
    // flocks on 5.
    ExecFIBSQL(&FDatabase, QStringLiteral("update BIRD_GROUPS set RCP_ID = ? where RAW_ID = ? and RCP_ID is null"),
               {rcpID, prodID}, FTransaction.get());
}

void TDemoRecipesStore::WriteEconomicTemplate(int beastType, const QByteArray& workbook)
{
    ExecFIBSQL(&FDatabase, QStringLiteral("update BEAST set ECONOMIC_TPL = ? where BST_ID = ?"), {workbook, beastType},
               FTransaction.get());
}

void TDemoRecipesStore::MakeDemoAnalyses()
{
    ExecFIBSQL(&FDatabase, QStringLiteral("execute procedure SP_MAKE_DEMO_RCP_ANALYSES"), {}, FTransaction.get());
}

void TDemoRecipesStore::Commit() { FTransaction->Commit(); }
