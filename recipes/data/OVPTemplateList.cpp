/*
 * Holds the selling-price templates and the value names in memory for the application, and ties
 * them to its database and its dictionary registry. The factories at the end create both lists,
 * and the App functions find them in the context by the same keys. Each load or save asks for the
 * database anew, so a list follows the context when its main database changes. The template
 * storages live just for one call.
 */
#include "recipes/data/OVPTemplateList.h"

#include "core/database/QueryHelpers.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/raw/RawDictionaries.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"
#include "recipes/data/OVPTemplateDbStorage.h"

TOVPTemplateList::TOVPTemplateList(const TAppContext& app, std::function<TFbDatabase*()> database)
    : FDatabase(std::move(database)), FContext(app)
{
    // The context and the templates point at each other from here on, so the object must stay at
    // one address for its whole life.
    FContext.SetOVPTemplates(&FTemplates);
}

void TOVPTemplateList::Load()
{
    TOVPTemplateDbStorage storage(FDatabase());
    FTemplates.Load(storage);
}

void TOVPTemplateList::SaveTemplates()
{
    TOVPTemplateDbStorage storage(FDatabase());
    FTemplates.Save(storage);
}

std::vector<std::pair<int, QString>> TOVPTemplateList::StoredDocTypes() const
{
    std::vector<std::pair<int, QString>> types;
    try {
        // The request for the database stands inside the try because it may raise; that gives an
        // empty list as well.
        TFbDatabase* db = FDatabase();
        if (!db)
            return types;
        const auto tran = CreateReadCommittedTransaction(db);
        TFbQuery q(db, tran.get());
        q.SetSQL(QStringLiteral("select doc_type_id, doc_type_name from v_doc_types where doc_type_id > 0 order by doc_type_id"));
        q.ExecQuery();
        for (; !q.Eof(); q.Next())
            types.emplace_back(q.FieldByName(QStringLiteral("DOC_TYPE_ID")).AsInteger(),
                               q.FieldByName(QStringLiteral("DOC_TYPE_NAME")).AsString());
        tran->Commit();
    } catch (const std::exception&) {
        // Rows read before the failure are dropped, so the caller gets the whole list or none of
        // it.
        types.clear();
    }
    return types;
}

void TOVPNamingList::Load()
{
    // The old names are replaced after the new ones have been read: an error leaves them in place,
    // while a success makes pointers taken from Names() invalid.
    FNames = LoadedOVPNamingDict(FDatabase());
}

TOVPNamingList* AppOVPNamingList(const TAppContext& context)
{
    return context.Dct<TOVPNamingList>(OwnedDct::OVPNamingDict);
}

TOVPTemplateList* AppOVPTemplateList(const TAppContext& context)
{
    return context.Dct<TOVPTemplateList>(OwnedDct::OVPTemplates);
}

TOVPTemplates* AppOVPTemplates(const TAppContext& context)
{
    TOVPTemplateList* list = AppOVPTemplateList(context);
    return list ? &list->Templates() : nullptr;
}

void RegisterRecipeDictionaries(TOwnedDctRegistry& records)
{
    records.Register({.Key = OwnedDct::OVPTemplates,
                             .Factory = [](const TAppContext& ctx) {
                                 // The inner function holds the context by reference, so the
                                 // context must outlive the list.
                                 return std::make_unique<TOVPTemplateList>(ctx, [&ctx] { return ctx.MainDatabase(); });
                             },
                             .FreeOrder = 10});
    // Read second at every preparation, and again with the nutrients and
    // the raw materials; freed last.
    records.Register({.Key = OwnedDct::OVPNamingDict,
                             .Factory = [](const TAppContext& ctx) {
                                 return std::make_unique<TOVPNamingList>([&ctx] { return ctx.MainDatabase(); });
                             },
                             .LoadOrder = 20,
                             .StartupName = "Алгоритм расчета цены",
                             .DependsOn = {OwnedDct::QltDct, OwnedDct::RawDct},
                             .OnReloadOfBase = TOwnedDctReload::Load,
                             .ReloadOrder = 95,
                             .FreeOrder = 270});
}
