/*
 * Turns category rows into owned objects and finds them by key, both in the dictionary and in a
 * selection that only borrows its pointers. Load passes the stored rows to Build, which drops the
 * old objects before it makes new ones. Pointers taken earlier, including those in a
 * TFermentCategoriesList, therefore dangle after a reload and must be fetched again.
 */
#include "dictionaries/reference/FermentCategory.h"

#include "dictionaries/reference/storage/RefListsStore.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/reference/ReferenceDictionaries.h"

#include <QStringList>

// ---------------------------------------------------------------------------
// TFermentCategoriesList

TFermentCategory* TFermentCategoriesList::GetByID(int id) const
{
    const int index = IndexOfID(id);
    return index < 0 ? nullptr : FItems[static_cast<size_t>(index)];
}

int TFermentCategoriesList::IndexOfID(int id) const
{
    // Add accepts repeats, so the first match decides: with keys 3, 2, 3 the key 3 gives position
    // 0.
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i]->ID() == id)
            return static_cast<int>(i);
    return -1;
}

std::vector<int> TFermentCategoriesList::IDs() const
{
    std::vector<int> ids;
    ids.reserve(FItems.size());
    for (const TFermentCategory* category : FItems)
        ids.push_back(category->ID());
    return ids;
}

QString TFermentCategoriesList::Names(const QString& separator) const
{
    QStringList names;
    for (const TFermentCategory* category : FItems)
        names << category->Name();
    return names.join(separator);
}

// ---------------------------------------------------------------------------
// TFermentCategoryDct

TFermentCategoryDct::TFermentCategoryDct(const TAppContext* context)
    : FContext(&RequiredContext(context, "A dictionary"))
{}

TFbDatabase* TFermentCategoryDct::Database() const
{
    return MainDatabaseOf(FContext);
}

void TFermentCategoryDct::Load()
{
    Build(TFermentCategoryStore(Database()).Rows());
}

void TFermentCategoryDct::Build(const std::vector<TFermentCategoryRow>& rows)
{
    // Emptied first because the GetByID test below finds repeats by searching FItems; categories
    // left from an earlier build would make their own rows look like duplicates.
    FItems.clear();
    for (const TFermentCategoryRow& row : rows) {
        // The recipe model indexes its sums by the key: any other key would
        // reach outside them.
        if (row.ID < MinFermentCategoryID || row.ID > MaxFermentCategoryID || GetByID(row.ID)) {
            LogSkippedRow(FContext, QStringLiteral("TFermentCategoryDct: category %1 \"%2\" left out (keys are 1 to 4, each once)")
                              .arg(row.ID)
                              .arg(row.Name));
            continue;
        }
        // The range was tested on the int, so this narrowing loses nothing; untested, a key of 257
        // would wrap to 1.
        FItems.push_back(
            std::make_unique<TFermentCategory>(static_cast<TFermentCategoryID>(row.ID), row.Name, row.NameRpt));
    }
}

TFermentCategory* TFermentCategoryDct::GetByID(int id) const
{
    for (const auto& category : FItems)
        if (category->ID() == id)
            return category.get();
    return nullptr;
}

TFermentCategory* TFermentCategoryDct::GetByID(TFermentCategoryID id) const
{
    // The cast selects the int overload; without it this method would call itself without end.
    return GetByID(static_cast<int>(id));
}

TFermentCategoryDct* AppFermentCategoryDct(const TAppContext& context)
{
    return context.Dct<TFermentCategoryDct>(OwnedDct::FermentCategoryDct);
}
