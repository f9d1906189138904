/*
 * Connects the recipe archive to the package exchange, which saves recipes to a file and loads
 * them back. UpdateActions offers only what the exchange in the browser's context can do. Saving
 * collects ids and texts into a TDocumentsPackage and hands it to the shared archive helper;
 * loading goes straight to the exchange with the import kind and the target folder.
 */
#include "recipes/editors/forms/RcpArchivePackages.h"

#include "core/Types.h"
#include "dictionaries/framework/browsers/DctPackages.h"
#include "localisation/LCStrings.h"
#include "platform/dataset/DataSet.h"
#include "recipes/data/RcpArchiveStorage.h"
#include "recipes/editors/forms/AbstRcpBrowser.h"
#include "recipes/editors/forms/ArchiveListHelpers.h"

#include <QAction>

namespace {

// The root kind of a recipe package.
constexpr int kRecipePackage = 1;

} // namespace

TRcpArchivePackages::TRcpArchivePackages(TfmAbstRcpBrowser& browser) : QObject(&browser), FBrowser(browser)
{
    acSaveRcpToXML = new QAction(LC("Сохранить выделенный рецепт в файл"), &browser);
    acSaveRcpToXML->setObjectName(QStringLiteral("acSaveRcpToXML"));
    acSaveRecipesToXML = new QAction(LC("Сохранить выбранные рецепты в файл"), &browser);
    acSaveRecipesToXML->setObjectName(QStringLiteral("acSaveRecipesToXML"));
    acLoadRecipesFromXML = new QAction(LC("Загрузить рецепты из файла"), &browser);
    acLoadRecipesFromXML->setObjectName(QStringLiteral("acLoadRecipesFromXML"));
    // Shown by UpdateActions once the archive knows its kind (not while it is built).
    for (QAction* a : {acSaveRcpToXML, acSaveRecipesToXML, acLoadRecipesFromXML}) {
        browser.addAction(a);
        a->setVisible(false);
    }
}

// Turns the archive's document type into the exchange's import kind: 23 gives iotUIConcentrate,
// for example, and any type without a case is imported as a plain recipe.
int TRcpArchivePackages::ImportKind() const
{
    switch (FBrowser.DocType()) {
    case 22: return iotUIPremix;
    case 23: return iotUIConcentrate;
    case 24: return iotUIRacion;
    default: return iotUIRecipe;
    }
}

void TRcpArchivePackages::UpdateActions()
{
    const TDctPackageExchange& exchange = DctPackageExchangeOf(FBrowser.Context());
    // Writing is asked for by the package's root kind, the same for every archive, while reading
    // below depends on the archive's own kind. One can therefore be offered without the other.
    const bool writes = exchange.CanWriteDocuments(kRecipePackage);
    const bool hasRows = FBrowser.CurrentRcpID() != 0;
    for (QAction* a : {acSaveRcpToXML, acSaveRecipesToXML}) {
        a->setVisible(writes);
        // Saving needs a current row; loading does not, so an empty archive can still be filled
        // from a file.
        a->setEnabled(writes && hasRows);
    }
    const bool reads = exchange.CanImport(ImportKind());
    acLoadRecipesFromXML->setVisible(reads);
    acLoadRecipesFromXML->setEnabled(reads);
}

void TRcpArchivePackages::SaveToPackage(bool marked)
{
    TDocumentsPackage documents;
    documents.RootType = kRecipePackage;
    const int current = FBrowser.CurrentRcpID();
    // The id list may stay empty, with no marks or no current recipe; NothingChosen carries the
    // message for that case, so no test is made here.
    if (marked)
        documents.IDs = FBrowser.GetMarkedRcpIDs();
    else if (current != 0)
        documents.IDs.push_back(current);
    documents.KindSingular = FBrowser.GetNameProdType(false);
    documents.KindPlural = FBrowser.GetNameProdType(true);
    documents.NothingChosen = LC("Выберите рецепты для выгрузки в XML.");
    documents.DialogTitle = LC("Сохранить рецепты в файл");
    const TRcpArchiveStorage storage(FBrowser.Database(), FBrowser.fibtDct());
    // The callback holds `storage`, a local, by reference, so it may be called only while this
    // call runs and must not be kept for later.
    SaveArchiveDocumentsToPackage(DctPackageExchangeOf(FBrowser.Context()), &FBrowser, std::move(documents),
                                  [&storage](int id) { return storage.DocumentNumber(id); });
}

void TRcpArchivePackages::LoadFromPackage()
{
    const TDctPackageExchange& exchange = DctPackageExchangeOf(FBrowser.Context());
    // Asked again because the method can be called without the action, whose state may date from
    // an earlier UpdateActions.
    if (!exchange.CanImport(ImportKind()))
        return;
    exchange.Import(&FBrowser, ImportKind(), FBrowser.CurrentFolderOrRoot());
}
