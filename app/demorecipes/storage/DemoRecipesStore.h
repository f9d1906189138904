#pragma once
// The demo tool's own rows: the demo products by their external keys, the
// demo farm's flocks fed a recipe, the animal kinds' worksheet templates;
// and the one transaction every recipe of the demo set is written in.

#include <QByteArray>
#include <QString>
#include <memory>

class TFbDatabase;
class TFbTransaction;

class TDemoRecipesStore {
public:
    // Starts the transaction; freed uncommitted, it is rolled back.
    explicit TDemoRecipesStore(TFbDatabase& db);
    ~TDemoRecipesStore();
    TDemoRecipesStore(const TDemoRecipesStore&) = delete;
    TDemoRecipesStore& operator=(const TDemoRecipesStore&) = delete;

    TFbTransaction& Transaction() const { return *FTransaction; }
    // The product of the raw with that external key; 0 when there is none.
    int ProductOf(const QString& key) const;
    // The flocks of the product that have no recipe yet are fed this one.
    void FeedFlocks(int rcpID, int prodID);
    // The animal kind's economic worksheet template (BEAST.ECONOMIC_TPL).
    void WriteEconomicTemplate(int beastType, const QByteArray& workbook);
    // The demo laboratory's year of batch analyses of the demo recipes.
    void MakeDemoAnalyses();
    void Commit();

private:
    TFbDatabase& FDatabase;
    std::unique_ptr<TFbTransaction> FTransaction;
};
