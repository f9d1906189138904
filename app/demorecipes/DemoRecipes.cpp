// pabulon_demo_recipes <database file>
// Files one optimised recipe of each demo compound feed in the compound-feed
// archive of the database: the product's raws of the demo price list with
// its input norms and requirements, optimised at least cost, numbered and
// saved as the program saves a recipe; one premix of each demo premix
// product in the premix archive, composed of its carriers and the filler;
// and the demo dairy ration in the ration archive the same way, its amounts
// to grams, with the cow it was made for on its requirement page. A new
// user's archives are not empty, and the flocks of the demo farm are fed
// the demo recipes of their feeds.
// It also writes the economic worksheet templates the program delivers into
// their animal kinds (BEAST.ECONOMIC_TPL), made by the worksheet's own code.
// Copies of the broiler recipes then make the demo feed programme
// "Бройлеры 1000 т" (one flock batch: 100 t of starter, 300 t of grower,
// 600 t of finisher), made and saved by the programme's own editing module.

#include "app/ProcessContext.h"
#include "app/Subsystems.h"
#include "app/ThisApp.h"
#include "app/demorecipes/storage/DemoRecipesStore.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/OwnedDictionaries.h"
#include "dictionaries/raw/PriceListDct.h"
#include "dictionaries/raw/RawDictionaries.h"
#include "platform/base/Exceptions.h"
#include "platform/firebird/FbClient.h"
#include "platform/firebird/FbDatabase.h"
#include "programmes/MultiBlendDataModule.h"
#include "recipes/data/AppRcpContext.h"
#include "recipes/data/OVPTemplateList.h"
#include "recipes/data/RcpNumbering.h"
#include "recipes/data/RcpStorage.h"
#include "recipes/model/economics/EconomicTemplates.h"
#include "recipes/model/economics/SheetXlsx.h"
#include "recipes/model/PremixRcpData.h"
#include "recipes/model/RacionRcpData.h"
#include "recipes/model/RcpKinds.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRaw.h"
#include "technology/schema/TechDemoLine.h"
#include "technology/schema/TechSchemaText.h"
#include "technology/storage/TechSchemaStore.h"
#include "recipes/optimisation/OptimizeRecipe.h"
#include "recipes/optimisation/RacionOptimizer.h"
#include "recipes/optimisation/RcpIngredients.h"
#include "recipes/optimisation/SOptimizer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <map>

namespace {

// The demo compound feeds by their keys, in archive order.
const char* const kDemoFeeds[] = {"BR_START", "BR_GROW", "BR_FIN", "LAYER_PEAK",
                                  "PIG_GROW", "PIG_FIN", "SOW_LACT", "DAIRY_CONC"};
// The demo premixes by their products' keys.
const char* const kDemoPremixes[] = {"PMX_BR_AA", "PMX_PIG_AA"};
constexpr int kDemoPriceList = 2;
constexpr int kCompoundFeed = 21;
constexpr int kCompoundFeedRoot = 2;
constexpr int kPremix = 22;
constexpr int kPremixRoot = 4;

// The demo programme: its recipes by key with their production quantities in tonnes.
const struct {
    const char* Key;
    double Tonnes;
} kDemoProgramme[] = {{"BR_START", 100}, {"BR_GROW", 300}, {"BR_FIN", 600}};
constexpr int kRacion = 24;
constexpr int kRacionRoot = 5;
// The demo line shipped with the database (a positive key: it comes with the program).
constexpr int kDemoLineID = 1;

int Fail(const QString& msg)
{
    std::fprintf(stderr, "pabulon_demo_recipes: %s\n", msg.toLocal8Bit().constData());
    return 1;
}

// The demo dairy ration: the product's requirements balanced, its feeds to
// grams, and the cow of the demo set (650 kg, 30 kg of milk of 3.8 % fat and
// 3.2 % protein) on its requirement page, whose factorial norms (equation
// system 1) are the product's own norms.
void MakeDemoRacion(TRacionRcpData& rcp)
{
    ComposeFromHotRawList(rcp, AppContext().Dct<TPriceListDct>(OwnedDct::PriceListDct), false);
    for (const auto& qlt : rcp.QltList())
        if (qlt->Visible() && (qlt->QltMin() != 0 || qlt->QltMax() != 0))
            qlt->SetBalanced(true);
    rcp.RebuildQltLists();
    for (const auto& line : rcp.RawList())
        line->SetRoundDigits(3);
    TRacionFactorialEngine& cow = rcp.FactorialEngine();
    cow.SetBeastType(rbtKorova);
    cow.SetCalcMethod(1);
    cow.SetBodyWeight(650);
    cow.SetUdoi(30);
    cow.SetMilkFat(3.8);
    cow.SetMilkProtein(3.2);
    rcp.Header().SetDaysOfFeeding(1);
    rcp.Header().SetHeadNumber(1);
}

// One template for each economic type, in the kind whose template it is.
void WriteEconomicTemplates(TDemoRecipesStore& store)
{
    for (const TEconomicType type : {etLayer, etBroiler, etPig, etCow}) {
        TSheetDocument sheet;
        BuildEconomicTemplate(sheet, type);
        store.WriteEconomicTemplate(EconomicTypeToBeastType(type), SaveSheetXlsx(sheet));
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication qapp(argc, argv);
    const QStringList args = qapp.arguments();
    if (args.size() != 2)
        return Fail(QStringLiteral("usage: pabulon_demo_recipes <database>"));
    QString error;
    TFbClient client;
    if (!client.Load({TFbClient::SystemLibraryName()}, &error))
        return Fail(QStringLiteral("cannot load the Firebird client library: ") + error);
    try {
        TFbDatabase db(client);
        db.SetDatabaseName(QFileInfo(args[1]).absoluteFilePath());
        db.Open();
        {
            // The dictionaries a recipe reads, as the program loads them.
            RegisterSubsystems();
            TAppContext context;
            context.Database = [&db] { return &db; };
            TOwnedDictionaries dictionaries(context, AppOwnedDictionaryRecords());
            context.Dictionaries = &dictionaries;
            SetAppContext(&context);
            dictionaries.LoadDictionaries({});
            // The selling-price templates, from which each recipe takes its
            // build-up sheet (and the archive lists its selling price).
            if (IOwnedDictionary* templates = dictionaries.Ensure(OwnedDct::OVPTemplates))
                templates->Load();
            TAppRcpContext rcpContext(context);
            rcpContext.SetOVPTemplates(AppOVPTemplates(context));

            TDemoRecipesStore demoStore(db);
            TFbTransaction& tran = demoStore.Transaction();
            int made = 0;
            std::map<QString, int> recipeOf;
            for (const char* key : kDemoFeeds) {
                const int prodID = demoStore.ProductOf(QString::fromLatin1(key));
                if (prodID == 0)
                    return Fail(QStringLiteral("no demo product ") + QString::fromLatin1(key));
                auto rcp = TAbstRcpData::CreateNewRecipe<TMixedFeedRcpData>(rcpContext, &tran, prodID, kCompoundFeed,
                                                                            kCompoundFeedRoot, 0, nullptr, kDemoPriceList);
                ComposeFromHotRawList(*rcp, AppContext().Dct<TPriceListDct>(OwnedDct::PriceListDct), false);
                rcp->RebuildQltLists();
                // The vitamins of every raw count, as the demo set was checked;
                // a new recipe of the product takes this over from its archive.
                rcp->Options().SetCalcNativeBAV(true);
                TSOptimizer opt(*rcp, {});
                if (!PerformOptimize(opt))
                    return Fail(QStringLiteral("%1 is not optimised: %2")
                                    .arg(QString::fromLatin1(key), rcp->Calc().StatusMsg().join(QLatin1Char(' '))));
                rcp->Header().SetDOC_NUM(TRcpNumbering::GetNextRcpNumber(&db, kCompoundFeed));
                TRcpStorage::Save(*rcp);
                recipeOf[QString::fromLatin1(key)] = rcp->RcpID();
                // The demo farm's flocks of this feed are fed this recipe.
                demoStore.FeedFlocks(rcp->RcpID(), prodID);
                ++made;
            }
            for (const char* key : kDemoPremixes) {
                const int prodID = demoStore.ProductOf(QString::fromLatin1(key));
                if (prodID == 0)
                    return Fail(QStringLiteral("no demo premix ") + QString::fromLatin1(key));
                auto premix = TAbstRcpData::CreateNewRecipe<TPremixRcpData>(rcpContext, &tran, prodID, kPremix,
                                                                           kPremixRoot, 0, nullptr, kDemoPriceList);
                if (!premix->ValidateErrorText().isEmpty())
                    return Fail(QStringLiteral("%1 is not composed: %2")
                                    .arg(QString::fromLatin1(key), premix->ValidateErrorText()));
                // The components are priced from the demo price list.
                premix->Header().ReloadRawPriceAndQltFromItsPriceList(prPrice, 0, 0, false);
                premix->CalcIntegrals();
                premix->Header().SetProdQnt(1);
                premix->Header().SetDOC_NUM(TRcpNumbering::GetNextRcpNumber(&db, kPremix));
                TRcpStorage::Save(*premix);
                ++made;
            }
            {
                // The programme holds copies of the broiler recipes, so that
                // the archive's own recipes stay open for editing (a recipe
                // of a programme opens read-only). Each copy keeps its raws
                // and limits (a copy takes no raw list), so that each alone
                // reaches its reference cost.
                TRcpDbStore store(rcpContext, tran);
                TMultiBlendHost host;
                host.Rcp = &rcpContext;
                TMultiBlendDM programme(host, &store);
                programme.CreateNewFeedProgram(TMultiBlendDM::fptCompoundFeed,
                                               TMultiBlendDM::RootGroupOf(TMultiBlendDM::fptCompoundFeed), 0);
                for (const auto& phase : kDemoProgramme) {
                    std::unique_ptr<TAbstRcpData> source =
                        store.Load(recipeOf.at(QString::fromLatin1(phase.Key)), false);
                    TMixedFeedRcpData* copy = programme.CopyRcp(dynamic_cast<TMixedFeedRcpData*>(source.get()));
                    if (!copy)
                        return Fail(QStringLiteral("%1 is not copied into the programme").arg(phase.Key));
                    copy->Header().SetDOC_NUM(TRcpNumbering::GetNextRcpNumber(&db, kCompoundFeed));
                    programme.SetRcpProdQnt(*copy, phase.Tonnes);
                }
                programme.SetMixName(QStringLiteral("Бройлеры 1000 т"));
                programme.SetHotRawListID(kDemoPriceList);
                programme.Save();
            }
            {
                const int prodID = demoStore.ProductOf(QStringLiteral("DAIRY_RATION"));
                if (prodID == 0)
                    return Fail(QStringLiteral("no demo product DAIRY_RATION"));
                auto rcp = TAbstRcpData::CreateNewRecipe<TRacionRcpData>(rcpContext, &tran, prodID, kRacion, kRacionRoot,
                                                                         0, nullptr, kDemoPriceList);
                MakeDemoRacion(*rcp);
                TRacionOptimizer opt(*rcp, {});
                if (!PerformOptimize(opt))
                    return Fail(QStringLiteral("DAIRY_RATION is not optimised: ")
                                + rcp->Calc().StatusMsg().join(QLatin1Char(' ')));
                rcp->Header().SetDOC_NUM(TRcpNumbering::GetNextRcpNumber(&db, kRacion));
                TRcpStorage::Save(*rcp);
                ++made;
            }
            WriteEconomicTemplates(demoStore);
            // The demo mill's line, active, so that every demo compound
            // feed can be loaded onto it.
            TTechSchemaStore::Save(&db, &tran, kDemoLineID, TTechDemoLine::kName,
                                   TTechSchemaText::Write(TTechDemoLine::Parts()));
            TTechSchemaStore::Activate(&db, &tran, kDemoLineID);
            demoStore.MakeDemoAnalyses();
            demoStore.Commit();
            dictionaries.FreeAll();
            SetAppContext(nullptr);
            std::printf("pabulon_demo_recipes: %d recipes, 1 feed programme, 4 economic templates, 1 technology line\n", made);
        }
        db.Close();
    } catch (const std::exception& e) {
        return Fail(ExceptionMessage(e));
    }
    return 0;
}
