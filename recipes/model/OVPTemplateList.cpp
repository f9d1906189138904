/*
 * Ties the templates to the program's main database and registers the list as an owned dictionary.
 */
#include "recipes/model/OVPTemplateList.h"

#include "dictionaries/framework/AppContext.h"
#include "recipes/model/OVPTemplateDbStorage.h"

TOVPTemplateList::TOVPTemplateList(std::function<TFbDatabase*()> database) : FDatabase(std::move(database))
{
    FContext.SetOVPTemplates(&FTemplates);
}

void TOVPTemplateList::Load()
{
    // The database is asked for at each call, so the storage lives no longer than this one read.
    TOVPTemplateDbStorage storage(FDatabase());
    FTemplates.Load(storage);
}

void TOVPTemplateList::SaveTemplates()
{
    TOVPTemplateDbStorage storage(FDatabase());
    FTemplates.Save(storage);
}

TOVPTemplateList* AppOVPTemplateList()
{
    return AppContext().Dct<TOVPTemplateList>(OwnedDct::OVPTemplates);
}

TOVPTemplates* AppOVPTemplates()
{
    TOVPTemplateList* list = AppOVPTemplateList();
    return list ? &list->Templates() : nullptr;
}

void RegisterRecipeDictionaries()
{
    RegisterOwnedDictionary({.Key = OwnedDct::OVPTemplates,
                             .Factory = [](const TAppContext& ctx) {
                                 // The context is captured by reference and must outlive the list,
                                 // because the database is looked up at load and save.
                                 return std::make_unique<TOVPTemplateList>([&ctx] { return ctx.MainDatabase(); });
                             },
                             .FreeOrder = 10});
}
